/*
 * Pairs a QGraphicsLineItem with QObject, which lets the handle hold it in a QPointer that turns
 * null when the line is deleted.
 */
#pragma once

#include <QColor>
#include <QGraphicsLineItem>
#include <QObject>
#include <QPointF>

// Dotted line from a rotation centre to its rotation handle.
class RotationLeverControl : public QObject, public QGraphicsLineItem
{
    Q_OBJECT

public:
    // Differs from the handle's UserType + 12, so qgraphicsitem_cast can tell the two apart.
    enum { Type = QGraphicsItem::UserType + 13 };

    RotationLeverControl(QPointF from, QPointF to);

    void setEnds(QPointF from, QPointF to);
    void setColor(QColor color);
    QColor color() const { return m_color; }
    // Hides QGraphicsItem::setScale(): it stores the view's scale and leaves the item's own
    // transform alone.
    void setScale(double scale);
    double viewScale() const { return m_scale; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

private:
    int m_penWidth = 2;
    double m_scale = 1.0;
    QColor m_color = QColor(255, 162, 0);
};
