#pragma once

#include "GraphicsProxyWidget.h"

#include <QGraphicsRectItem>
#include <QObject>

namespace monitorhub {

class DeviceWidget;

// The scene item that carries one device picture through its proxy child.
class MonitorDeviceitem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    enum { Type = QGraphicsItem::UserType + 34 };

    explicit MonitorDeviceitem(DeviceWidget* widget);

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void fitToWidget(DeviceWidget* widget);
    void setItemWidth(int width);
    void setItemHeight(int height);
    int itemWidth() const;
    int itemHeight() const;
    DeviceWidget* deviceWidget() const;
    GraphicsProxyWidget<DeviceWidget>* proxy() const { return m_proxy; }

private:
    int m_width = 600;
    int m_height = 128;
    DeviceWidget* m_widget = nullptr;
    GraphicsProxyWidget<DeviceWidget>* m_proxy = nullptr;
};

} // namespace monitorhub
