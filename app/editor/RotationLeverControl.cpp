/*
 * Draws a dotted line between two points and answers for its bounds and hit area; the ends live in
 * the base class's line, while colour and view scale affect the painting alone.
 */
#include "RotationLeverControl.h"

#include <QPainter>
#include <QPainterPath>

RotationLeverControl::RotationLeverControl(QPointF from, QPointF to) : QObject(nullptr), QGraphicsLineItem(nullptr)
{
    setLine(QLineF(from, to));
}

void RotationLeverControl::setEnds(QPointF from, QPointF to)
{
    setLine(QLineF(from, to));
}

void RotationLeverControl::setColor(QColor color)
{
    m_color = color;
    update();
}

void RotationLeverControl::setScale(double scale)
{
    m_scale = scale;
    update();
}

QRectF RotationLeverControl::boundingRect() const
{
    const QLineF l = line();
    // pen() is the base class's pen, not the one paint() builds; at its default width of 1 the
    // margin is 10.5.
    const double e = (pen().widthF() + 20) / 2;
    return QRectF(l.p1(), l.p2()).normalized().adjusted(-e, -e, e, e);
}

QPainterPath RotationLeverControl::shape() const
{
    QPainterPath path = QGraphicsLineItem::shape();
    const QLineF l = line();
    // For a slanted line the hit area also takes in the rectangle spanned by its ends.
    path.addRect(QRectF(l.p1(), l.p2()).normalized());
    return path;
}

void RotationLeverControl::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const double scale = m_scale > 0.000001 ? m_scale : 1.0;
    painter->setPen(QPen(m_color, static_cast<int>(m_penWidth / scale), Qt::DotLine));
    painter->drawLine(line());
    painter->restore();
}
