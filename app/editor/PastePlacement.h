#pragma once

#include <QList>
#include <QPointF>

class QGraphicsItem;

namespace PastePlacement {

// Where the clones of the copied cabinets go when pasted: at the context
// menu's point (not null) with the set's top-left corner there, else one
// paste step on from the last plain paste. The set keeps its shape and
// stays on the canvas. Steps the editor's paste offset on as a paste does.
QList<QPointF> positions(const QList<QGraphicsItem*>& copied, const QPointF& contextPos);

} // namespace PastePlacement
