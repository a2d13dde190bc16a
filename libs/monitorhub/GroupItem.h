#pragma once

#include <QGraphicsItemGroup>
#include <QLineF>
#include <QList>
#include <QObject>

namespace monitorhub {

class LineItem;
class MonitorDeviceitem;

// The frame of a master and backup device pair and the geometry of the port
// lines between them. It makes the line items; the scene that shows them
// deletes them before the group.
class GroupItem : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    enum { Type = QGraphicsItem::UserType + 32 };

    GroupItem();

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setPortCount(int count);
    void bindItems(QGraphicsItem* upper, QGraphicsItem* lower);
    void setOrigin(const qreal& x, const qreal& y);
    QList<LineItem*> lineItems() const;
    // The port lines relative to the origin, the connector segments after them.
    QList<QLineF> lineGeometry() const { return m_lines; }
    int portCount() const { return m_portCount; }

private:
    qreal m_frameWidth = 550.0;
    qreal m_frameHeight = 285.0;
    qreal m_margin = 10.0;
    qreal m_lineSpan = 482.0;
    qreal m_x = 0.0;
    qreal m_y = 0.0;
    MonitorDeviceitem* m_upper = nullptr;
    MonitorDeviceitem* m_lower = nullptr;
    int m_portCount = 16;
    int m_lineItemCount = 0;
    QList<QLineF> m_lines;
    QList<LineItem*> m_lineItems;
};

} // namespace monitorhub
