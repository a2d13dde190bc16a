#include "EditModeOrigin.h"

#include <cmath>

namespace {

constexpr double KeptOriginTolerance = 0.00001;

} // namespace

bool EditModeOrigin::take(QPointF* origin)
{
    if (std::abs(m_origin.x()) < KeptOriginTolerance && std::abs(m_origin.y()) < KeptOriginTolerance)
        return false;
    *origin = m_origin;
    m_origin = QPointF(0, 0);
    return true;
}
