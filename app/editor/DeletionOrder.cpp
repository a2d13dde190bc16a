/*
 * Turns a selection into ordered lists for deletion, only reading the items it is given. Anything
 * that is neither a cabinet, a group nor a line falls out of the results.
 */
#include "DeletionOrder.h"

#include "ChainNumbering.h"
#include "GroupControl.h"
#include "LineControl.h"

#include <algorithm>

namespace DeletionOrder {

QList<QGraphicsItem*> cabinetsAndGroups(const QList<QGraphicsItem*>& selection)
{
    QList<QGraphicsItem*> cabinets;
    QList<QGraphicsItem*> groups;
    for (QGraphicsItem* item : selection) {
        if (ChainNumbering::asCabinet(item)) {
            cabinets.append(item);
        } else if (qgraphicsitem_cast<GroupControl*>(item)) {
            groups.append(item);
        }
    }
    // The sort is stable, so cabinets at equal positions stay in selection order. Positions 2, 0,
    // 5 come out as 5, 2, 0.
    std::stable_sort(cabinets.begin(), cabinets.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
        return ChainNumbering::connectOf(a) > ChainNumbering::connectOf(b);
    });
    return cabinets + groups;
}

// A group is searched one level deep: a member that is not itself a cabinet is passed over, and an
// item of another kind gives an empty list.
QList<QGraphicsItem*> cabinetsOf(QGraphicsItem* item)
{
    if (ChainNumbering::asCabinet(item)) {
        return {item};
    }
    QList<QGraphicsItem*> cabinets;
    if (GroupControl* group = qgraphicsitem_cast<GroupControl*>(item)) {
        const QList<QGraphicsItem*> members = group->getItems();
        for (QGraphicsItem* member : members) {
            if (ChainNumbering::asCabinet(member)) {
                cabinets.append(member);
            }
        }
    }
    return cabinets;
}

QList<QGraphicsItem*> lines(const QList<QGraphicsItem*>& selection)
{
    QList<QGraphicsItem*> result;
    for (QGraphicsItem* item : selection) {
        if (item->type() == LineControl::Type) {
            result.append(item);
        }
    }
    return result;
}

} // namespace DeletionOrder
