/*
 * Passes Ctrl + wheel and pinch input on to the SceneView as zoom steps, and leaves wheel turns
 * without Ctrl to the base class.
 */
#include "GraphicsView.h"

#include "SceneView.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QWheelEvent>

GraphicsView::GraphicsView(SceneView* sceneView, QWidget* parent)
    : QGraphicsView(parent)
    , m_sceneView(sceneView)
{
}

GraphicsView::~GraphicsView() = default;

void GraphicsView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || m_sceneView == nullptr) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    if (event->angleDelta().y() < 1) {
        m_sceneView->zoomOut(2);
    } else {
        m_sceneView->zoomIn(2);
    }
    m_sceneView->setFitLimited(false);
    // Accepted, so the event does not go on to the parent widget.
    event->accept();
}

bool GraphicsView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture && m_sceneView != nullptr) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            // A pinch also reports changes of angle and centre; only a change of scale may zoom.
            // The factor is relative to the previous step, so 1.05 zooms in and 0.95 zooms out.
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                if (pinch->scaleFactor() >= 1.0) {
                    m_sceneView->zoomIn(2);
                } else {
                    m_sceneView->zoomOut(2);
                }
            }
        }
    } else if (event->type() == QEvent::FocusAboutToChange && m_sceneView != nullptr) {
        m_sceneView->clearFocus();
        return false;
    }
    return QGraphicsView::event(event);
}
