#pragma once

#include <QList>

class CabinetControl;
class QGraphicsItem;

// What a scene's clipboard needs besides its clones: the list they were
// last made from, and old clones that another screen may still read.
class ClipboardKeeper
{
public:
    ClipboardKeeper() = default;
    ClipboardKeeper(const ClipboardKeeper&) = delete;
    ClipboardKeeper& operator=(const ClipboardKeeper&) = delete;
    // Frees the retired clones, after everything the scene freed itself.
    ~ClipboardKeeper();

    // The clones were copied here and handed to the other screens.
    void copiedHere(const QList<QGraphicsItem*>& clones);
    // The clones were made from another screen's list.
    void receivedFrom(const QList<QGraphicsItem*>& source);
    // Whether the items are the list the clones were last made from (only
    // the pointer values are compared).
    bool isSource(const QList<QGraphicsItem*>& items) const { return m_source == items; }
    // Frees the clones, except those handed round by a copy here or listed
    // in `keep`: their readers may still hold them, so they are retired and
    // live as long as this. The clipboard is no longer shared afterwards.
    void release(const QList<QGraphicsItem*>& clones, const QList<QGraphicsItem*>& keep);

private:
    QList<CabinetControl*> m_retired;
    QList<QGraphicsItem*> m_source;
    bool m_shared = false;
};
