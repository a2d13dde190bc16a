#pragma once

#include <QList>

class CabinetControl;
class QGraphicsItem;
class ScreenDocument;

// What a scene's clipboard needs besides its clones: the list they were
// last made from, and old clones that another screen may still read; and
// how the clones are made, copied and received. The scene holds the list
// of clones (never shown; it owns them) and passes it in.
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

    // A clipboard clone of a cabinet: the record whole (also the values the
    // record's copy leaves out) and the stacking value.
    static CabinetControl* cloneOf(const CabinetControl* source);
    // Pasting stacks the clones in clipboard order: by their stacking value.
    static void sortByStacking(QList<QGraphicsItem*>& clones);
    // Replaces the clones (they belong to this screen alone: a receiver made
    // its own) with clones of the selected cabinets, in the document's
    // placing order (the toolkit's selection has none of its own), and
    // starts the paste offset anew.
    void copy(QList<QGraphicsItem*>& clones, QList<QGraphicsItem*> selected, const ScreenDocument& document);
    // Takes another screen's clipboard: clones of its items, unless they are
    // this screen's own list (the screen that copied gets it back).
    void receive(QList<QGraphicsItem*>& clones, const QList<QGraphicsItem*>& items);
    // Whether the clones are copies of the items (they are the clones, or
    // the list they were last received from); pointer values only.
    bool holdsCopiesOf(const QList<QGraphicsItem*>& clones, const QList<QGraphicsItem*>& items) const;

private:
    QList<CabinetControl*> m_retired;
    QList<QGraphicsItem*> m_source;
    bool m_shared = false;
};
