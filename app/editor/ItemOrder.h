#pragma once

#include <QList>

class CabinetControl;
class QGraphicsItem;

// Orders of item lists (strict less-than; equal keys are not less) and the
// stacking of cabinets with their lines.
namespace ItemOrder {

bool lessByPort(CabinetControl* a, CabinetControl* b);
bool greaterByConnect(QGraphicsItem* a, QGraphicsItem* b);
bool lessByX(QGraphicsItem* a, QGraphicsItem* b);
bool greaterByX(QGraphicsItem* a, QGraphicsItem* b);
bool lessByY(QGraphicsItem* a, QGraphicsItem* b);
bool greaterByY(QGraphicsItem* a, QGraphicsItem* b);
bool lessByZ(QGraphicsItem* a, QGraphicsItem* b);

// A cabinet at z with its lines one step above it; a group at z; any
// other item keeps its place.
void setZ(QGraphicsItem* item, double z, double step);
// setZ for each item, each cabinet then announcing its place; each device
// frame of the cabinets recomputes once for all of them, not per cabinet.
void stackAt(const QList<QGraphicsItem*>& items, double z, double step);

} // namespace ItemOrder
