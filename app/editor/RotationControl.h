#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include "RotationLeverControl.h"

// The disc the user drags around the rotation centre to turn a cabinet or a
// group; it sits on a lever at a fixed distance in the direction of the
// angle. Owns the lever. The scene turns drags into rotations.
class RotationControl : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum { Type = QGraphicsItem::UserType + 12 };

    RotationControl();
    ~RotationControl() override;

    void setAngle(const double& angle) { m_angle = angle; }
    double angle() const { return m_angle; }
    void setCenter(QPointF center) { m_center = center; }
    QPointF center() const { return m_center; }
    void setLeverLength(const double& length) { m_leverLength = length; }
    double leverLength() const { return m_leverLength; }
    void placeOnLever();
    void updateLever();
    // Follows a moved centre: placed at once when shown, else when next
    // shown (a hidden knob and lever need not move with every step).
    void followCenter(QPointF center);
    void setScale(double scale);
    double viewScale() const { return m_scale; }
    void setColor(QColor color);
    QColor color() const { return m_color; }
    void setHandleVisible(bool visible);
    void setPressed(bool pressed) { m_pressed = pressed; }
    bool isPressed() const { return m_pressed; }
    RotationLeverControl* lever() const { return m_lever; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void updateDiameters();

    QPointF m_center;
    // Guarded: a scene that clears its items may free the lever first.
    QPointer<RotationLeverControl> m_lever;
    double m_diameter = 12.0;
    double m_outlineWidth = 2.0;
    double m_drawnDiameter = 12.0;
    double m_shapeDiameter = 14.0;
    double m_boundingDiameter = 16.0;
    double m_angle = 0.0;
    double m_scale = 1.0;
    QColor m_color = QColor(255, 190, 34);
    bool m_pressed = false;
    bool m_placementPending = false;
    double m_leverLength = 100.0;
};
