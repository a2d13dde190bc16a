#pragma once

#include <QGraphicsLineItem>
#include <QObject>

// A straight link line of the hot-backup scene, drawn above the device
// items in the editor's line colour.
class HotBackupLineItem : public QObject, public QGraphicsLineItem
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 33 };

    HotBackupLineItem();

    int type() const override { return Type; }
    void setLine(const QPointF& start, const QPointF& end) { QGraphicsLineItem::setLine(QLineF(start, end)); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
