/*
 * Turns pinches, Control with the wheel, and loss of focus into calls on the owner widget, and
 * leaves other events to QGraphicsView. The owner is a plain pointer used without a null check, so
 * it must be valid whenever such an event arrives.
 */
#include "CEIEBaseGraphicsView.h"

#include "CEIEGraphicsView.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QWheelEvent>

CEIEBaseGraphicsView::CEIEBaseGraphicsView(CEIEGraphicsView* owner, QWidget* parent)
    : QGraphicsView(parent)
    , m_owner(owner)
{
}

double CEIEBaseGraphicsView::lastPinchScale() const
{
    return m_lastPinchScale;
}

bool CEIEBaseGraphicsView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            // Angle or centre changes of the same pinch must not zoom.
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                // Fingers moving apart enlarge the diagram, as everywhere else.
                if (pinch->scaleFactor() > m_lastPinchScale)
                    m_owner->zoomIn(2);
                else
                    m_owner->zoomOut(2);
                // The next change is compared with this value: from 1.0 a factor of 1.2 zooms in,
                // a following 1.1 zooms out.
                m_lastPinchScale = pinch->scaleFactor();
            }
        }
        return QGraphicsView::event(event);
    }
    if (event->type() == QEvent::FocusOut) {
        m_owner->clearFocus();
        return false;
    }
    return QGraphicsView::event(event);
}

void CEIEBaseGraphicsView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->angleDelta().y() < 0)
            m_owner->zoomOut(2);
        else
            m_owner->zoomIn(2);
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}
