#include "SliderExMouse.h"

#include <QMouseEvent>
#include <QtMath>

SliderExMouse::SliderExMouse(QWidget* parent)
    : SliderEx(parent)
{
    setPageStep(0);
    setSingleStep(0);
}

void SliderExMouse::mouseReleaseEvent(QMouseEvent* event)
{
    // The release is taken over completely: neither the base slider nor SliderEx sees it.
    if (event->button() != Qt::LeftButton || width() <= 0)
        return;

    const int x = qRound(event->localPos().x());
    double target = minimum() + double(maximum() - minimum()) * x / width();
    // A release beyond either end lands on that end (and keeps the cast defined).
    target = qBound(double(minimum()), target, double(maximum()));
    const int value = static_cast<int>(target);
    if (value == sliderPosition())
        return;
    setValue(value);
    emit sliderMouseRealse();
}
