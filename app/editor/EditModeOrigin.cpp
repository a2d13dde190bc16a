/*
 * Remembers one corner between entering and leaving the edit mode and turns its drift into an undo
 * step.
 */
#include "EditModeOrigin.h"

#include "MoveCabinetsCommand.h"
#include "ScreenDocument.h"

#include <cmath>

namespace {

constexpr double KeptOriginTolerance = 0.00001;

} // namespace

bool EditModeOrigin::take(QPointF* origin)
{
    // Both coordinates must be near zero to count as nothing kept; (0, 50) is still taken.
    if (std::abs(m_origin.x()) < KeptOriginTolerance && std::abs(m_origin.y()) < KeptOriginTolerance)
        return false;
    *origin = m_origin;
    m_origin = QPointF(0, 0);
    return true;
}

QUndoCommand* EditModeOrigin::follow(ScreenDocument& document, const QList<QGraphicsItem*>& cabinets, bool enter,
                                     const std::function<QPointF()>& topLeft)
{
    if (enter) {
        keep(topLeft());
        return nullptr;
    }
    QPointF kept;
    if (!take(&kept))
        return nullptr;
    const QPointF now = topLeft();
    // Kept (100, 50) and now (90, 60) give the offset (10, -10).
    return new MoveCabinetsCommand(cabinets, kept - now, &document, now, kept, false);
}
