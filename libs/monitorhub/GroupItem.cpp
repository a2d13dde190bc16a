/*
 * Draws the dash-dot frame around two device pictures and works out the port lines between them.
 * setPortCount has to run before bindItems, which reads the count, measures the pictures and makes
 * one line item per port. The geometry is kept relative to the origin, and setOrigin shifts it
 * into place on the items. Nothing here adds the line items to a scene; a caller gets them from
 * lineItems.
 */
#include "GroupItem.h"

#include "DevicePictureRules.h"
#include "DeviceWidget.h"
#include "LineItem.h"
#include "MonitorDeviceitem.h"

#include <QPainter>
#include <QPen>

namespace monitorhub {

GroupItem::GroupItem()
    : QObject(nullptr)
    , QGraphicsItemGroup(nullptr)
{
    // A group takes its children's events by default; turning this off lets each child receive its
    // own.
    setHandlesChildEvents(false);
    setZValue(1.0);
}

int GroupItem::type() const
{
    return Type;
}

QRectF GroupItem::boundingRect() const
{
    return DevicePictureRules::groupBounds(m_x, m_y);
}

QPainterPath GroupItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void GroupItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPen pen = painter->pen();
    pen.setColor(Qt::white);
    pen.setStyle(Qt::DashDotLine);
    painter->setPen(pen);
    painter->drawRect(DevicePictureRules::groupFrame(m_x, m_y));
}

void GroupItem::setPortCount(int count)
{
    m_portCount = count;
}

void GroupItem::bindItems(QGraphicsItem* upper, QGraphicsItem* lower)
{
    // The type check makes the static_cast valid; a null or different item is stored as null.
    m_upper = upper && upper->type() == MonitorDeviceitem::Type ? static_cast<MonitorDeviceitem*>(upper) : nullptr;
    m_lower = lower && lower->type() == MonitorDeviceitem::Type ? static_cast<MonitorDeviceitem*>(lower) : nullptr;
    m_lines.clear();
    // Without an upper picture the lines have no height to hang from.
    if (!m_upper || !m_upper->deviceWidget())
        return;
    const int w1 = m_upper->deviceWidget()->width();
    const int h1 = m_upper->deviceWidget()->height();
    const int count = qMax(0, m_portCount);
    for (int i = 0; i < count; ++i) {
        const qreal x = DevicePictureRules::portLineX(i, count);
        // Each line is vertical and 24 long: below a picture 100 high it runs from 103 to 127.
        m_lines << QLineF(x, h1 + 3, x, h1 + 27);
    }
    const QPointF origin = m_upper->pos();
    // Connector segments, kept for a later frame drawing; no items show them.
    const QLineF upperStub(w1 - 8, h1 / 2, w1 + 20, h1 / 2);
    // Without a lower picture this stays a null line at zero, yet it is still appended, so m_lines
    // holds count + 4 entries.
    QLineF lowerStub;
    if (m_lower && m_lower->deviceWidget()) {
        const int w2 = m_lower->deviceWidget()->width();
        const int h2 = m_lower->deviceWidget()->height();
        const qreal y = 3 * h2 / 2 + origin.y() + 30;
        lowerStub = QLineF(w2 + origin.x() - 8, y, w2 + origin.x() + 20, y);
    }
    const qreal middle = (h1 / 2 + lowerStub.y1()) / 2;
    m_lines << upperStub << lowerStub << QLineF(w1 + 20, h1 / 2, w1 + 20, middle)
            << QLineF(w1 + 20, middle, lowerStub.x2(), lowerStub.y2());
    m_lineItemCount = count;
    for (int i = 0; i < count; ++i)
        m_lineItems << new LineItem;
    // Comes last because it positions the line items from the geometry just filled in.
    setOrigin(origin.x(), origin.y());
}

void GroupItem::setOrigin(const qreal& x, const qreal& y)
{
    prepareGeometryChange();
    m_x = x;
    m_y = y;
    // The item count ends the loop before the connector segments, which have no items. With the
    // origin at (10, 20), a line from (40, 103) to (40, 127) is set to (50, 123) and (50, 147).
    for (int i = 0; i < m_lineItemCount && i < m_lineItems.size() && i < m_lines.size(); ++i)
        m_lineItems.at(i)->setPoints(m_lines.at(i).p1() + QPointF(x, y), m_lines.at(i).p2() + QPointF(x, y));
    update();
}

QList<LineItem*> GroupItem::lineItems() const
{
    return m_lineItems;
}

} // namespace monitorhub
