#include "ClipboardKeeper.h"

#include "CabinetControl.h"

#include <QSet>

ClipboardKeeper::~ClipboardKeeper()
{
    const QList<CabinetControl*> doomed = m_retired;
    m_retired.clear();
    qDeleteAll(doomed);
}

void ClipboardKeeper::copiedHere(const QList<QGraphicsItem*>& clones)
{
    m_source = clones;
    m_shared = true;
}

void ClipboardKeeper::receivedFrom(const QList<QGraphicsItem*>& source)
{
    m_source = source;
}

void ClipboardKeeper::release(const QList<QGraphicsItem*>& clones, const QList<QGraphicsItem*>& keep)
{
    const QSet<QGraphicsItem*> kept(keep.cbegin(), keep.cend());
    for (QGraphicsItem* item : clones) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet)
            continue;
        if (m_shared || kept.contains(item))
            m_retired.append(cabinet);
        else
            delete cabinet;
    }
    m_shared = false;
}
