/*
 * Paints a unit square at the item's origin in one colour; a later colour change takes effect
 * through a scheduled repaint.
 */
#include "SeamPixelItem.h"

#include <QPainter>

SeamPixelItem::SeamPixelItem(const QColor& colour, QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , m_colour(colour)
{
}

QRectF SeamPixelItem::boundingRect() const
{
    return QRectF(0, 0, 1, 1);
}

void SeamPixelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(boundingRect(), m_colour);
}

void SeamPixelItem::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}
