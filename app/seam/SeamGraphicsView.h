#pragma once

#include <QGraphicsView>

class SeamRectZoneViewWidget;

// The view of the zone scene: Ctrl with the wheel and the pinch gesture
// zoom through the owner's zoom steps.
class SeamGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit SeamGraphicsView(SeamRectZoneViewWidget* owner);
    ~SeamGraphicsView() override = default;

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    SeamRectZoneViewWidget* m_owner = nullptr;
    double m_lastPinchScale = 1.0;
};
