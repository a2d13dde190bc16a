/*
 * Paints the line with its own one-pixel pen, ignoring the item's pen and the style option's
 * selection state.
 */
#include "HotBackupLineItem.h"

#include <QPainter>
#include <QPen>

HotBackupLineItem::HotBackupLineItem()
{
    setZValue(3);
}

void HotBackupLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setPen(QPen(QColor(80, 180, 168), 1, Qt::SolidLine));
    painter->drawLine(line());
    painter->restore();
}
