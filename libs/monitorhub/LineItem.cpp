/*
 * Draws a plain line in a fixed colour at z value 3; bounds and hit shape come from
 * QGraphicsLineItem and so follow the item's own pen, which paint() does not use.
 */
#include "LineItem.h"

#include <QPainter>
#include <QPen>

namespace monitorhub {

LineItem::LineItem()
    : QObject(nullptr)
    , QGraphicsLineItem(nullptr)
{
    setZValue(3.0);
}

int LineItem::type() const
{
    return Type;
}

QRectF LineItem::boundingRect() const
{
    return QGraphicsLineItem::boundingRect();
}

QPainterPath LineItem::shape() const
{
    return QGraphicsLineItem::shape();
}

void LineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(QPen(QColor(80, 180, 168)));
    painter->drawLine(line());
}

void LineItem::setPoints(const QPointF& p1, const QPointF& p2)
{
    setLine(QLineF(p1, p2));
}

} // namespace monitorhub
