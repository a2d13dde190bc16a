#include "MonitorDeviceitem.h"

#include "DeviceWidget.h"

namespace monitorhub {

MonitorDeviceitem::MonitorDeviceitem(DeviceWidget* widget)
    : QObject(nullptr)
    , QGraphicsRectItem(nullptr)
    , m_widget(widget)
{
    setAcceptDrops(false);
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    m_proxy = new GraphicsProxyWidget<DeviceWidget>(10.0, 10.0, widget, this);
    m_proxy->setWidget(widget);
    if (widget) {
        m_width = widget->width();
        m_height = widget->height();
    }
    setZValue(2.0);
}

int MonitorDeviceitem::type() const
{
    return Type;
}

QRectF MonitorDeviceitem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

QPainterPath MonitorDeviceitem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void MonitorDeviceitem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The picture reaches the scene through the proxy child.
}

void MonitorDeviceitem::fitToWidget(DeviceWidget* widget)
{
    if (!widget)
        return;
    prepareGeometryChange();
    m_width = widget->width();
    m_height = widget->height();
    m_proxy->setSize(m_width, m_height);
    widget->resize(m_width, m_height);
    update();
}

void MonitorDeviceitem::setItemWidth(int width)
{
    prepareGeometryChange();
    m_width = width;
    update();
}

void MonitorDeviceitem::setItemHeight(int height)
{
    prepareGeometryChange();
    m_height = height;
    update();
}

int MonitorDeviceitem::itemWidth() const
{
    return m_width;
}

int MonitorDeviceitem::itemHeight() const
{
    return m_height;
}

DeviceWidget* MonitorDeviceitem::deviceWidget() const
{
    return m_widget;
}

} // namespace monitorhub
