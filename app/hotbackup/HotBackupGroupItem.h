#pragma once

#include <QGraphicsItemGroup>
#include <QLineF>
#include <QList>
#include <QObject>
#include <QPointF>

class HotBackupCloseItem;
class HotBackupDeviceitem;
class HotBackupExchangeItem;
class HotBackupLineItem;

// The frame of one device pair: master card above, slave below, a line per
// output port between them, a bracket with the exchange button on the
// right and the close button at the top-right corner. The group stays at
// the scene origin and follows the master through its position signal; its
// buttons and lines are scene items of their own that it owns.
class HotBackupGroupItem : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 32 };

    HotBackupGroupItem();
    ~HotBackupGroupItem() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setDeviceItems(QGraphicsItem* master, QGraphicsItem* slave);
    void setGroupPos(double x, double y);
    QPointF groupPos() const { return m_groupPos; }
    HotBackupDeviceitem* getMasterItem() const { return masterItem; }
    HotBackupDeviceitem* getSlaveItem() const { return slaveItem; }
    void setMasterItem(HotBackupDeviceitem* item) { masterItem = item; }
    void setSlaveItem(HotBackupDeviceitem* item) { slaveItem = item; }
    HotBackupCloseItem* getCloseItem() const { return closeItem; }
    HotBackupExchangeItem* getExchangeItem() const { return exchangeItem; }
    QList<HotBackupLineItem*> getLineItems() const { return lineItems; }
    // Disables the exchange button once the master's ports carry cabinets
    // (they may be known only after the pair was drawn).
    void refreshExchangeState();

signals:
    void singal_closeItemClicked(HotBackupGroupItem* group);
    void singal_exchangeItemClicked(HotBackupGroupItem* group);

public slots:
    void slot_closeItemClicked();
    void slot_exchangeItemClicked();
    void slot_deviceItemPressed();
    void slot_posChanged(double x, double y);

private:
    bool masterHasLoadedPort() const;

    double groupWidth = 550;
    double groupHeight = 314;
    double frameMargin = 10;
    QPointF m_groupPos;
    QPointF exchangeOffset;
    HotBackupDeviceitem* masterItem = nullptr;
    HotBackupDeviceitem* slaveItem = nullptr;
    HotBackupCloseItem* closeItem = nullptr;
    HotBackupExchangeItem* exchangeItem = nullptr;
    QList<HotBackupLineItem*> lineItems;
    QList<QLineF> lineOffsets;
};
