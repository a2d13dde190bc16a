#pragma once

#include <QGraphicsLineItem>
#include <QObject>

namespace monitorhub {

// One port link line between a master picture and its backup picture.
class LineItem : public QObject, public QGraphicsLineItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    enum { Type = QGraphicsItem::UserType + 33 };

    LineItem();

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setPoints(const QPointF& p1, const QPointF& p2);
};

} // namespace monitorhub
