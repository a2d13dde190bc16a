/*
 * Turns Ctrl+wheel and pinch gestures into the zoom slots of the page and hands other input to
 * QGraphicsView. The view does not scale itself: the slots get a direction and no amount. The page
 * is used without a null check, so it must be valid whenever input arrives.
 */
#include "MultiBatchGraphicsView.h"

#include "MultiBatchViewContentWidget.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QWheelEvent>

MultiBatchGraphicsView::MultiBatchGraphicsView(MultiBatchViewContentWidget* page)
    : QGraphicsView()
    , m_page(page)
{
    setRenderHint(QPainter::Antialiasing, true);
    setDragMode(QGraphicsView::RubberBandDrag);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // When the transformation changes, the scene point under the mouse stays where it is.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // Without this call no pinch gesture reaches event().
    grabGesture(Qt::PinchGesture);
}

bool MultiBatchGraphicsView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        auto* gesture = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gesture->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                if (pinch->scaleFactor() > m_lastPinch)
                    m_page->slot_zoominToolButtonClicked();
                else
                    m_page->slot_zoomoutToolButtonClicked();
                m_lastPinch = pinch->scaleFactor();
            }
        }
    }
    return QGraphicsView::event(event);
}

void MultiBatchGraphicsView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->angleDelta().y() > 0)
            m_page->slot_zoominToolButtonClicked();
        else
            m_page->slot_zoomoutToolButtonClicked();
        // Accepting and returning here keeps the same wheel turn from scrolling the view as well.
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}
