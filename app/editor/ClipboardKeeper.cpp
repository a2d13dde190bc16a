#include "ClipboardKeeper.h"

#include "CabinetControl.h"
#include "EditorState.h"
#include "ScreenDocument.h"
#include "ScreenFileDraft.h"

#include <QSet>

#include <algorithm>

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

CabinetControl* ClipboardKeeper::cloneOf(const CabinetControl* source)
{
    CabinetControl* clone = source->clone();
    ScreenFileDraft::copyUncopiedFields(clone->getCabinetInfo(), source->getCabinetInfo());
    clone->setZValue(source->zValue());
    return clone;
}

void ClipboardKeeper::sortByStacking(QList<QGraphicsItem*>& clones)
{
    std::stable_sort(clones.begin(), clones.end(),
                     [](QGraphicsItem* a, QGraphicsItem* b) { return a->zValue() < b->zValue(); });
}

void ClipboardKeeper::copy(QList<QGraphicsItem*>& clones, QList<QGraphicsItem*> selected,
                           const ScreenDocument& document)
{
    const auto cabinet = [](QGraphicsItem* item) { return qgraphicsitem_cast<CabinetControl*>(item); };
    std::stable_sort(selected.begin(), selected.end(), [&](QGraphicsItem* a, QGraphicsItem* b) {
        return document.placingIndexOf(cabinet(a)) < document.placingIndexOf(cabinet(b));
    });
    const QList<QGraphicsItem*> old = clones;
    clones.clear();
    for (QGraphicsItem* item : old) {
        delete cabinet(item);
    }
    for (QGraphicsItem* item : qAsConst(selected)) {
        clones.append(cloneOf(cabinet(item)));
    }
    sortByStacking(clones);
    copiedHere(clones);
    EditorState::setPasteOffset(QPointF(0, 0));
}

void ClipboardKeeper::receive(QList<QGraphicsItem*>& clones, const QList<QGraphicsItem*>& items)
{
    if (items != clones) {
        QList<QGraphicsItem*> received;
        for (QGraphicsItem* item : items) {
            if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item)) {
                received.append(cloneOf(cabinet));
            }
        }
        const QList<QGraphicsItem*> old = clones;
        clones.clear();
        release(old, items);
        clones = received;
        receivedFrom(items);
    }
    sortByStacking(clones);
    EditorState::setPasteOffset(QPointF(0, 0));
}

bool ClipboardKeeper::holdsCopiesOf(const QList<QGraphicsItem*>& clones, const QList<QGraphicsItem*>& items) const
{
    return !items.isEmpty() && !clones.isEmpty() && (items == clones || isSource(items));
}
