#pragma once

#include <QList>

class QGraphicsItem;

// What deleting a selection takes, and in which order.
namespace DeletionOrder {

// The selected cabinets, highest chain position first (unwired ones first
// of all: what is left of a chain is renumbered least), then the selected
// groups (each goes with its cabinets); nothing else.
QList<QGraphicsItem*> cabinetsAndGroups(const QList<QGraphicsItem*>& selection);
// The cabinets deleting one item takes: the cabinet itself, or the cabinets
// of a group (the last one's deletion dissolves the group).
QList<QGraphicsItem*> cabinetsOf(QGraphicsItem* item);
// The selected lines, in selection order.
QList<QGraphicsItem*> lines(const QList<QGraphicsItem*>& selection);

} // namespace DeletionOrder
