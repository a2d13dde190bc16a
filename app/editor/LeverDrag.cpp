#include "LeverDrag.h"

#include "CabinetRotation.h"
#include "RotationCentreKeeper.h"
#include "RotationControl.h"

void LeverDrag::press(RotationControl* lever, const QPointF& at)
{
    m_lever = lever;
    m_previous = at;
    m_centre = lever ? lever->center() : QPointF();
    m_movedHandles.clear();
    m_geometry.reset();
}

double LeverDrag::moveTo(const QPointF& to)
{
    const double step = CabinetRotation::dragAngle(m_previous, to, m_centre);
    if (m_lever) {
        const QPointF delta = to - m_previous;
        m_lever->moveBy(delta.x(), delta.y());
    }
    m_previous = to;
    return step;
}

void LeverDrag::keepMovedHandle(RotationCenterControl* handle, const QPointF& was)
{
    m_movedHandles.append(qMakePair(handle, was));
}

void LeverDrag::release()
{
    m_movedHandles.clear();
    m_geometry.reset();
    if (m_lever)
        m_lever->setPressed(false);
    m_lever = nullptr;
}
