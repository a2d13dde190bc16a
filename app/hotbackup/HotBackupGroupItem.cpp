/*
 * Lays out and runs the frame around a pair of device items. setDeviceItems() computes offsets
 * from the master's top-left corner once, and setGroupPos() adds the current position to them each
 * time the followed device reports a move. Clicks on the two buttons come in as their signals and
 * go out again with the group as argument, so the receiver knows which pair is meant. The pair
 * itself is not exchanged here.
 */
#include "HotBackupGroupItem.h"

#include "DeviceBaseInfo.h"
#include "HotBackupCloseItem.h"
#include "HotBackupDeviceWidget.h"
#include "HotBackupDeviceitem.h"
#include "HotBackupExchangeItem.h"
#include "HotBackupGeometry.h"
#include "HotBackupLineItem.h"

#include <QPainter>
#include <QPen>

namespace {

HotBackupDeviceWidget* cardOf(const HotBackupDeviceitem* item)
{
    return item ? qobject_cast<HotBackupDeviceWidget*>(item->getWidget()) : nullptr;
}

} // namespace

HotBackupGroupItem::HotBackupGroupItem()
{
    // Child items get their own events instead of the group taking them.
    setHandlesChildEvents(false);
    setZValue(1.0);
    // The buttons and lines get no parent item, so nothing moves them along; setGroupPos() has to
    // place them.
    closeItem = new HotBackupCloseItem;
    connect(closeItem, &HotBackupCloseItem::singal_itemClicked, this, &HotBackupGroupItem::slot_closeItemClicked);
    exchangeItem = new HotBackupExchangeItem;
    connect(exchangeItem, &HotBackupExchangeItem::singal_itemClicked, this,
            &HotBackupGroupItem::slot_exchangeItemClicked);
}

HotBackupGroupItem::~HotBackupGroupItem()
{
    // Deleting an item also takes it out of its scene. The two device items are only referenced
    // here and are left alone.
    delete closeItem;
    delete exchangeItem;
    qDeleteAll(lineItems);
}

bool HotBackupGroupItem::masterHasLoadedPort() const
{
    const HotBackupDeviceWidget* card = cardOf(masterItem);
    return card && card->hasLoadedPort();
}

void HotBackupGroupItem::setDeviceItems(QGraphicsItem* master, QGraphicsItem* slave)
{
    // type() is checked before the cast, so an item of another kind is treated as absent.
    masterItem = master && master->type() == HotBackupDeviceitem::Type ? static_cast<HotBackupDeviceitem*>(master)
                                                                        : nullptr;
    slaveItem = slave && slave->type() == HotBackupDeviceitem::Type ? static_cast<HotBackupDeviceitem*>(slave)
                                                                     : nullptr;
    if (!masterItem)
        return;
    connect(masterItem, &HotBackupDeviceitem::signal_itemPosChanged, this, &HotBackupGroupItem::slot_posChanged);
    if (masterHasLoadedPort())
        exchangeItem->setItemEnabled(false);
    const HotBackupDeviceWidget* card = cardOf(masterItem);
    const DeviceBaseInfo* device = card ? card->getDeviceBaseInfo() : nullptr;
    // A model without a capability record is taken not to back up alone.
    const bool alone = device && HotBackupDeviceWidget::supportsBackupAlone(device->getDevModelID());
    const QWidget* w1 = masterItem->getWidget();
    // Without a slave its size falls back to the master's, so the frame can still be computed.
    const QWidget* w2 = slaveItem ? slaveItem->getWidget() : w1;
    const int width1 = w1 ? w1->width() : 506, height1 = w1 ? w1->height() : 141;
    const int width2 = w2 ? w2->width() : width1, height2 = w2 ? w2->height() : height1;
    const HotBackupGeometry::GroupLines g = HotBackupGeometry::groupLines(device ? device->getPortCount() : 0, alone,
                                                                          width1, height1, width2, height2);
    // The order matters: setGroupPos() pairs lineItems with lineOffsets by index. Without a device
    // the port count is 0 and only the four bracket lines remain.
    lineOffsets = g.portLines;
    lineOffsets << g.a << g.b << g.c << g.d;
    exchangeOffset = g.exchange;
    // The old lines die here, so pointers taken from getLineItems() before this call must not be
    // used after it.
    qDeleteAll(lineItems);
    lineItems.clear();
    for (int i = 0; i < lineOffsets.size(); ++i)
        lineItems.append(new HotBackupLineItem);
    setGroupPos(masterItem->pos().x(), masterItem->pos().y());
}

void HotBackupGroupItem::setGroupPos(double x, double y)
{
    // boundingRect() is derived from m_groupPos while pos() stays put, so the scene must be told
    // before the value changes or its index goes stale.
    prepareGeometryChange();
    m_groupPos = QPointF(x, y);
    closeItem->setPos(x + groupWidth, y);
    for (int i = 0; i < lineItems.size() && i < lineOffsets.size(); ++i)
        lineItems.at(i)->setLine(m_groupPos + lineOffsets.at(i).p1(), m_groupPos + lineOffsets.at(i).p2());
    exchangeItem->setPos(m_groupPos + exchangeOffset);
    update();
}

QRectF HotBackupGroupItem::boundingRect() const
{
    // A group at (100, 100) covers (90, 90) with a size of 570 x 334; paint() draws the frame
    // without the margin.
    return QRectF(m_groupPos.x() - frameMargin, m_groupPos.y() - frameMargin, groupWidth + 2 * frameMargin,
                  groupHeight + 2 * frameMargin);
}

QPainterPath HotBackupGroupItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void HotBackupGroupItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(Qt::white);
    pen.setStyle(Qt::DashDotLine);
    painter->setPen(pen);
    painter->drawRect(QRectF(m_groupPos, QSizeF(groupWidth, groupHeight)));
    painter->restore();
}

void HotBackupGroupItem::slot_closeItemClicked()
{
    emit singal_closeItemClicked(this);
}

void HotBackupGroupItem::refreshExchangeState()
{
    // This works one way only: the button is not enabled again when the ports lose their load.
    if (masterHasLoadedPort())
        exchangeItem->setItemEnabled(false);
}

void HotBackupGroupItem::slot_exchangeItemClicked()
{
    if (masterHasLoadedPort()) {
        // Never a silent click: the button turns disabled and says why.
        exchangeItem->setItemEnabled(false);
        emit exchangeItem->singal_refusedClicked();
        return;
    }
    if (!masterItem || !slaveItem)
        return;
    // The slave is about to become the master, so the group follows it from now on. This is done
    // before the signal because setMasterItem() and setSlaveItem() only store pointers and touch
    // no connection.
    disconnect(masterItem, &HotBackupDeviceitem::signal_itemPosChanged, this, &HotBackupGroupItem::slot_posChanged);
    connect(slaveItem, &HotBackupDeviceitem::signal_itemPosChanged, this, &HotBackupGroupItem::slot_posChanged);
    emit singal_exchangeItemClicked(this);
}

void HotBackupGroupItem::slot_deviceItemPressed()
{
    if (masterItem)
        masterItem->setSelected(true);
    if (slaveItem)
        slaveItem->setSelected(true);
}

void HotBackupGroupItem::slot_posChanged(double x, double y)
{
    setGroupPos(x, y);
    update(QRectF(x, y, groupWidth + 2 * frameMargin, groupHeight + 2 * frameMargin));
}
