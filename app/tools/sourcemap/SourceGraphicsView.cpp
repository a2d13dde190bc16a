#include "SourceGraphicsView.h"

#include "SourceView.h"

#include <QWheelEvent>

SourceGraphicsView::SourceGraphicsView(SourceView* frame, QWidget* parent)
    : QGraphicsView(parent)
    , m_frame(frame)
{
    // Areas move over a background that changes only with its settings or
    // the zoom: the view keeps it painted.
    setCacheMode(QGraphicsView::CacheBackground);
}

void SourceGraphicsView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        if (m_frame) {
            if (event->angleDelta().y() < 1)
                m_frame->zoomOut(2);
            else
                m_frame->zoomIn(2);
        }
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}
