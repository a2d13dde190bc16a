#pragma once

#include "screencanvas_export.h"

#include <QGraphicsView>

class ScreenCanvasView;

// The graphics view of the screen canvas: Control + wheel and pinches zoom its
// owner; a focus change clears the owner's focus.
class SCREENCANVAS_EXPORT MonitorGraphicsView : public QGraphicsView
{
public:
    explicit MonitorGraphicsView(ScreenCanvasView* owner, QWidget* parent = nullptr);

    double lastPinchScale() const;

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    ScreenCanvasView* m_owner;
    double m_lastPinchScale = 1.0;
};
