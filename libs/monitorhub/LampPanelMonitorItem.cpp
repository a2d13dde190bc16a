/*
 * Draws one panel of fixed size, its colours chosen by state, selection and style flags. setState
 * only stores the number and asks for a repaint; paint then picks border, fill and dots from it.
 */
#include "LampPanelMonitorItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace monitorhub {

LampPanelMonitorItem::LampPanelMonitorItem(int width, int height)
    : m_width(width)
    , m_height(height)
{
    setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

QRectF LampPanelMonitorItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

QPainterPath LampPanelMonitorItem::shape() const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The hit area ends one pixel short of the bounds on the right and at the bottom.
    path.addRect(0, 0, m_width - 1, m_height - 1);
    return path;
}

void LampPanelMonitorItem::setState(int state)
{
    m_state = state;
    update();
}

void LampPanelMonitorItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget);
    QColor border(84, 84, 84);
    QColor fill;
    QColor dots;
    if (m_state == 0) {
        fill = QColor(146, 199, 132);
        dots = QColor(110, 178, 99);
        // Selection changes the look in state 0 only; the dots keep their colour.
        if (isSelected()) {
            border = QColor(48, 172, 19);
            fill = QColor(107, 215, 88);
        }
    } else if (m_state == 1) {
        fill = QColor(49, 148, 229);
        dots = QColor(37, 111, 219);
        // Any style flag, be it enabled, hover or selected, gives the grey border; with none the
        // border matches the fill.
        border = option->state != QStyle::State_None ? QColor(84, 84, 84) : QColor(49, 148, 229);
    }
    painter->save();
    painter->setPen(QPen(border, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->strokePath(shape(), painter->pen());
    painter->fillPath(shape(), fill);
    // Drawn after the fill, which would cover its inner half, and before the dot brush is set,
    // which would fill the whole rectangle.
    painter->drawRect(QRectF(0, 0, m_width, m_height));
    painter->setPen(Qt::NoPen);
    painter->setBrush(dots);
    // Odd rows are shifted by 4, giving a staggered pattern. A 34 by 34 panel gets 8 rows of 4
    // dots, at x 1, 9, 17, 25 and then 5, 13, 21, 29.
    for (int i = 0; i < (m_width - 2) / 4; ++i) {
        for (int k = 0; k < (m_height - 2) / 8; ++k)
            painter->drawRect(QRectF(i % 2 == 0 ? 8 * k + 1 : 8 * k + 5, 4 * i + 1, 2, 2));
    }
    painter->restore();
}

} // namespace monitorhub
