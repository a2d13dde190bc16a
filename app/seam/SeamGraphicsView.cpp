#include "SeamGraphicsView.h"

#include "SeamRectZoneViewWidget.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QWheelEvent>

SeamGraphicsView::SeamGraphicsView(SeamRectZoneViewWidget* owner)
    : QGraphicsView(static_cast<QWidget*>(nullptr))
    , m_owner(owner)
{
    grabGesture(Qt::PinchGesture);
}

bool SeamGraphicsView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture && m_owner) {
        auto* gestureEvent = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestureEvent->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                // Spreading the fingers enlarges the picture.
                const double scale = pinch->scaleFactor();
                if (scale > m_lastPinchScale)
                    m_owner->increaseZoom(2);
                else
                    m_owner->decreaseZoom(2);
                m_lastPinchScale = scale;
            }
        }
    } else if (event->type() == QEvent::FocusAboutToChange) {
        if (m_owner)
            m_owner->clearFocus();
        return false;
    }
    return QGraphicsView::event(event);
}

void SeamGraphicsView::wheelEvent(QWheelEvent* event)
{
    if ((event->modifiers() & Qt::ControlModifier) && m_owner) {
        if (event->angleDelta().y() < 0)
            m_owner->decreaseZoom(2);
        else
            m_owner->increaseZoom(2);
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}
