/*
 * Turns pinches and Control + wheel into zoom steps of the owning canvas, which keeps the zoom
 * level and sets this view's transform. Other input goes on to QGraphicsView.
 */
#include "MonitorGraphicsView.h"

#include "ScreenCanvasView.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QWheelEvent>

MonitorGraphicsView::MonitorGraphicsView(ScreenCanvasView* owner, QWidget* parent)
    : QGraphicsView(parent)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("GraphicsView"));
}

double MonitorGraphicsView::lastPinchScale() const
{
    return m_lastPinchScale;
}

bool MonitorGraphicsView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                // Only the direction against the last factor counts, not the amount: 1.0, 1.2, 1.1
                // zooms in once, then out once.
                if (pinch->scaleFactor() > m_lastPinchScale)
                    m_owner->slot_zoomIn();
                else
                    m_owner->slot_zoomOut();
                m_lastPinchScale = pinch->scaleFactor();
            }
        }
        return QGraphicsView::event(event);
    }
    if (event->type() == QEvent::FocusAboutToChange) {
        m_owner->clearFocus();
        // The base class does not see this event.
        return false;
    }
    return QGraphicsView::event(event);
}

void MonitorGraphicsView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // One step per wheel event, however large its delta; returning early keeps the view from
        // scrolling as well.
        if (event->angleDelta().y() > 0)
            m_owner->slot_zoomIn();
        else
            m_owner->slot_zoomOut();
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}
