#include "SliderEx.h"

#include <QEvent>
#include <QMouseEvent>

SliderEx::SliderEx(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    installEventFilter(this);
}

void SliderEx::setWheelEventEffective(bool effective)
{
    m_wheelEffective = effective;
}

bool SliderEx::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel)
        return !m_wheelEffective;
    return QSlider::eventFilter(watched, event);
}

void SliderEx::mouseReleaseEvent(QMouseEvent* event)
{
    // Owners commit the value on release; tell them before the base ends the drag.
    emit sliderMouseRealse();
    QSlider::mouseReleaseEvent(event);
}
