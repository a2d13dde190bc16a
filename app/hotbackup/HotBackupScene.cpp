/*
 * Runs the canvas on which device cards are placed, paired into groups and linked port to port.
 * Mouse events pick a slave and a master candidate, by dragging one card onto another or by a line
 * drawn from a card's arrow, and the release turns them into a group through createDeviceGroup.
 * Port links live in the shared netportTransportData, which slots here copy, change and write
 * back; its change signal updates the cards' splice buttons. Groups, roles and linked devices are
 * held apart from the items, so rebuildItems can make the items again after clearItems(true).
 */
#include "HotBackupScene.h"

#include "DeviceBaseInfo.h"
#include "HotBackupCloseItem.h"
#include "HotBackupDeviceWidget.h"
#include "HotBackupDeviceitem.h"
#include "HotBackupExchangeItem.h"
#include "HotBackupGeometry.h"
#include "HotBackupGroupItem.h"
#include "HotBackupLineItem.h"
#include "connectNetPortPublic.h"
#include "netportTransportData.h"
#include "netportitems.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>

namespace {

const QString PortNormal = QStringLiteral(":/Resource/Image/graphicsBackup/portnormal.png");
const QString DottedBox = QStringLiteral(":/Resource/Image/graphicsBackup/dotted box2x.png");
const QString BackupNormal = QStringLiteral(":/Resource/Image/graphicsBackup/netportBackupNormal.png");

// Tells whether one end of a link lies on device d. The device ID is narrowed to qint8 like the
// link's number, so an ID of 130 is compared as -126 on both sides. A null device matches nothing.
bool names(const QString& com, qint8 device, const DeviceBaseInfo* d)
{
    return d && com == d->getCommPortName() && device == qint8(d->getDeviceID());
}

} // namespace

HotBackupScene::HotBackupScene(QObject* parent) : QGraphicsScene(parent)
{
    // The item index stays on: lookups under the pointer stay cheap with
    // many cards.
    setSceneRect(0, 0, HotBackupGeometry::SceneSize, HotBackupGeometry::SceneSize);
    // One line serves the scene for its whole life. Its visibility doubles as the flag for link
    // mode, which the mouse handlers test.
    linkLine = new HotBackupLineItem;
    addItem(linkLine);
    linkLine->hide();
    connect(netportTransportData::getInstance(), &netportTransportData::signal_backInfoChanged, this,
            &HotBackupScene::slot_backInfoChanged);
}

HotBackupScene::~HotBackupScene()
{
    // The data is kept, so closing the scene emits no delete signals and leaves the shared link
    // list as it is.
    clearItems(true);
    removeItem(linkLine);
    delete linkLine;
}

HotBackupDeviceWidget* HotBackupScene::cardOf(const HotBackupDeviceitem* item)
{
    return item ? qobject_cast<HotBackupDeviceWidget*>(item->getWidget()) : nullptr;
}

DeviceBaseInfo* HotBackupScene::deviceOf(const HotBackupDeviceitem* item)
{
    const HotBackupDeviceWidget* card = cardOf(item);
    return card ? card->getDeviceBaseInfo() : nullptr;
}

HotBackupDeviceitem* HotBackupScene::itemOf(const DeviceBaseInfo* device) const
{
    for (HotBackupDeviceitem* item : deviceItems) {
        const DeviceBaseInfo* d = deviceOf(item);
        // Devices are compared by value, so another DeviceBaseInfo object equal to the card's
        // finds the same item. A null device finds none.
        if (d && device && *d == *device)
            return item;
    }
    return nullptr;
}

void HotBackupScene::placeOnGrid(HotBackupDeviceitem* item)
{
    // Must run before the item is appended, because the count so far is its slot: with three items
    // held, the new one gets gridPosition(3).
    item->setPos(HotBackupGeometry::gridPosition(deviceItems.size()));
}

// Takes over card. With follow the item hangs on the pointer as pendingItem until mousePressEvent
// drops or cancels it; otherwise it goes to the next grid slot at once. When the pending item
// already shows an equal device, card is deleted, so the caller must not use it afterwards.
void HotBackupScene::addDeviceItem(HotBackupDeviceWidget* card, bool follow)
{
    if (!card)
        return;
    if (pendingItem) {
        const DeviceBaseInfo* held = deviceOf(pendingItem);
        if (held && card->getDeviceBaseInfo() && *held == *card->getDeviceBaseInfo()) {
            delete card;
            return;
        }
        cancelPendingItem();
    }
    auto* item = new HotBackupDeviceitem(card);
    connect(card, &HotBackupDeviceWidget::signal_deleteDevice, this, &HotBackupScene::slot_deviceWidgetClosed);
    connect(item, &HotBackupDeviceitem::signal_rightArrowClicked, this, &HotBackupScene::slot_rightArrowClicked);
    connect(item, &HotBackupDeviceitem::signal_deleteLine, this, &HotBackupScene::slot_deleteline);
    if (follow) {
        pendingItem = item;
        item->setNoClamp(true);
        // Starts outside the scene rect until the first mouse move brings it to the pointer.
        // signal_itemAdded waits for the press that drops it.
        item->setPos(-1000, -1000);
        item->setOpacity(0.5);
    } else {
        placeOnGrid(item);
        item->setOpacity(double(0.8f));
        card->setArrowAllowed(true);
        emit signal_itemAdded(card->getDeviceBaseInfo());
    }
    deviceItems.append(item);
    addItem(item);
}

void HotBackupScene::cancelPendingItem()
{
    if (!pendingItem)
        return;
    HotBackupDeviceitem* item = pendingItem;
    // Cleared before the signal, so a slot that calls back into this method returns at once. The
    // signal goes out before the delete because the device is read through the item.
    pendingItem = nullptr;
    emit signal_itemAddCanceled(deviceOf(item));
    removeItem(item);
    deviceItems.removeAll(item);
    delete item;
}

// Maps a hit item to its device item. A card is embedded through a proxy that is a child of the
// device item, so a hit on the proxy is resolved through its parent. The type test is what makes
// the static casts valid.
HotBackupDeviceitem* HotBackupScene::deviceItemUnder(QGraphicsItem* item) const
{
    if (!item)
        return nullptr;
    if (item->type() == HotBackupDeviceitem::Type)
        return static_cast<HotBackupDeviceitem*>(item);
    QGraphicsItem* parent = item->parentItem();
    if (item->type() == QGraphicsProxyWidget::Type && parent && parent->type() == HotBackupDeviceitem::Type)
        return static_cast<HotBackupDeviceitem*>(parent);
    return nullptr;
}

// True when either device is an end of some link, even one that leads to a third device.
bool HotBackupScene::devicesHavePortLinks(const DeviceBaseInfo* a, const DeviceBaseInfo* b) const
{
    for (const BackInfo& l : netportTransportData::getInstance()->getBackInfoList()) {
        for (const DeviceBaseInfo* d : {a, b}) {
            if (names(l.MSTComName, l.MSTDevice, d) || names(l.SLVComName, l.SLVDevice, d))
                return true;
        }
    }
    return false;
}

// Decides whether slave may go under master: two different devices on the same communication port
// and of the same model, a master card that is not bound yet, and no port links on either side.
// Loaded ports of the slave are not tested here; createDeviceGroup does that.
bool HotBackupScene::pairAllowed(HotBackupDeviceitem* master, HotBackupDeviceitem* slave) const
{
    const HotBackupDeviceWidget* target = cardOf(master);
    const DeviceBaseInfo* m = deviceOf(master);
    const DeviceBaseInfo* s = deviceOf(slave);
    if (!target || !m || !s || master == slave || target->isBound() || *m == *s)
        return false;
    if (m->getCommPortName() != s->getCommPortName() || m->getDevModelID() != s->getDevModelID())
        return false;
    return !devicesHavePortLinks(m, s);
}

void HotBackupScene::setCandidates(HotBackupDeviceitem* master, HotBackupDeviceitem* slave)
{
    masterCandidate = master;
    slaveCandidate = slave;
}

// Handles three situations in turn: a plain press on a card, which may start a pairing drag; a
// press while the link line is shown, which picks the master; and the drop of a pending item,
// where the right button cancels and another button places it.
void HotBackupScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QList<QGraphicsItem*> under = items(event->scenePos(), Qt::ContainsItemShape, Qt::DescendingOrder);
    bool toBase = true;
    if (!under.isEmpty() && !slaveCandidate && !pendingItem) {
        QGraphicsItem* top = under.first();
        HotBackupDeviceitem* item =
            top->type() == QGraphicsProxyWidget::Type ? deviceItemUnder(top) : nullptr;
        if (item) {
            HotBackupDeviceWidget* card = cardOf(item);
            // A bound card starts no new pairing. When it belongs to a group the press is passed
            // on to the group, which createDeviceGroup connected to this signal.
            if (card && card->isBound()) {
                if (item->isInGroup())
                    emit item->signal_itemPressed();
            } else if (card && card->hasLoadedPort()) {
                // Such a device can only be master: no drag pairing from it.
            } else {
                slaveCandidate = item;
                // The base handler is called here because the return skips the call at the end; it
                // lets the item start moving under the pointer.
                QGraphicsScene::mousePressEvent(event);
                return;
            }
        }
    } else if (!under.isEmpty() && (slaveCandidate || pendingItem) && linkLine->isVisible()) {
        // The line's end follows the pointer, so the line is expected as the topmost hit and the
        // card's proxy as the second. With fewer than two hits there is no card below it, and the
        // press is ignored.
        if (under.size() < 2)
            return;
        HotBackupDeviceitem* target =
            under.at(1)->type() == QGraphicsProxyWidget::Type ? deviceItemUnder(under.at(1)) : nullptr;
        if (!target) {
            linkLine->hide();
        } else if (!pairAllowed(target, slaveCandidate)) {
            return;
        } else {
            // Hiding the line here lets mouseReleaseEvent go past its first test and build the
            // group from the two candidates.
            masterCandidate = target;
            linkLine->hide();
        }
    }
    if (pendingItem) {
        if (event->button() == Qt::RightButton) {
            cancelPendingItem();
        } else {
            HotBackupDeviceitem* item = pendingItem;
            // Cleared first, so that later moves no longer drag the item that has just been
            // dropped.
            pendingItem = nullptr;
            item->setOpacity(double(0.8f));
            item->setNoClamp(false);
            item->setPos(event->scenePos());
            if (HotBackupDeviceWidget* card = cardOf(item))
                card->setArrowAllowed(true);
            emit signal_itemAdded(deviceOf(item));
        }
    }
    if (toBase)
        QGraphicsScene::mousePressEvent(event);
    update();
}

void HotBackupScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The base handler moves the dragged card first, so the collision test below sees its new
    // position.
    QGraphicsScene::mouseMoveEvent(event);
    if (slaveCandidate && !masterCandidate) {
        // The colliding items also include proxies and lines, hence the type test before the cast.
        // The first card that pairAllowed accepts becomes the master, and the search rests while
        // one is set.
        for (QGraphicsItem* other : slaveCandidate->collidingItems(Qt::IntersectsItemShape)) {
            if (other->type() != HotBackupDeviceitem::Type)
                continue;
            auto* candidate = static_cast<HotBackupDeviceitem*>(other);
            if (pairAllowed(candidate, slaveCandidate)) {
                masterCandidate = candidate;
                break;
            }
        }
    }
    if (pendingItem)
        pendingItem->setPos(event->scenePos());
    if (linkLine->isVisible())
        linkLine->setLine(linkLineStart, event->scenePos());
    update();
}

void HotBackupScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // An accepted target hides the line at the press, so a line still visible here means that the
    // press settled none, and no group is made.
    if (linkLine->isVisible()) {
        linkLine->hide();
        QGraphicsScene::mouseReleaseEvent(event);
        update();
        return;
    }
    // The order matters. The group is built while both candidates are set, and they are cleared
    // before the base handler, because an arrow click delivered by it sets slaveCandidate for the
    // next link. groupJustMade stays true across that call, so the release that made a group does
    // not open a line as well.
    createDeviceGroup(false);
    masterCandidate = nullptr;
    slaveCandidate = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
    groupJustMade = false;
    clearSelection();
    update();
}

// Enters link mode from a card's arrow, with that card as the slave. A card that is already an end
// of a port link is refused, since pairAllowed would turn it down anyway.
void HotBackupScene::slot_rightArrowClicked(HotBackupDeviceitem* item)
{
    const DeviceBaseInfo* d = deviceOf(item);
    for (const BackInfo& l : netportTransportData::getInstance()->getBackInfoList()) {
        if (names(l.MSTComName, l.MSTDevice, d) || names(l.SLVComName, l.SLVDevice, d))
            return;
    }
    linkLineStart = item->scenePos() + QPointF(arrowAnchorX, arrowAnchorY);
    if (!linkLine->isVisible() && !groupJustMade) {
        // Starts with zero length at the arrow; mouseMoveEvent then stretches it from
        // linkLineStart to the pointer.
        linkLine->setLine(linkLineStart, linkLineStart);
        linkLine->show();
        slaveCandidate = item;
    }
}

// Turns the two candidates into a group: places the slave below the master, wires the group's
// signals, marks the cards and resets their port columns. Both candidates are null afterwards,
// also when a slave with loaded ports is turned down. With restoring the pair comes from
// deviceGroups and is not recorded again.
void HotBackupScene::createDeviceGroup(bool restoring)
{
    if (!masterCandidate || !slaveCandidate)
        return;
    HotBackupDeviceWidget* masterCard = cardOf(masterCandidate);
    HotBackupDeviceWidget* slaveCard = cardOf(slaveCandidate);
    if (slaveCard && slaveCard->hasLoadedPort()) {
        masterCandidate = slaveCandidate = nullptr;
        return;
    }
    auto* group = new HotBackupGroupItem;
    // For a master at y 100 with a height of 141 the slave goes to y 241 plus GroupGap. The 141
    // stands in when the item has no widget.
    const double below = masterCandidate->getWidget() ? masterCandidate->getWidget()->height() : 141;
    slaveCandidate->setPos(masterCandidate->scenePos().x(),
                           masterCandidate->scenePos().y() + below + HotBackupGeometry::GroupGap);
    masterCandidate->setPos(masterCandidate->scenePos());
    group->setDeviceItems(masterCandidate, slaveCandidate);
    connect(group, &HotBackupGroupItem::singal_closeItemClicked, this, &HotBackupScene::slot_groupDestroy);
    connect(group, &HotBackupGroupItem::singal_exchangeItemClicked, this, &HotBackupScene::slot_exchangePressed);
    connect(group->getExchangeItem(), &HotBackupExchangeItem::singal_refusedClicked, this,
            [this]() { HotBackupExchangeItem::tellRefusal(views().isEmpty() ? nullptr : views().first()->window()); });
    groupItems.append(group);
    addItem(group);
    connect(masterCandidate, &HotBackupDeviceitem::signal_itemPressed, group,
            &HotBackupGroupItem::slot_deviceItemPressed);
    connect(slaveCandidate, &HotBackupDeviceitem::signal_itemPressed, group,
            &HotBackupGroupItem::slot_deviceItemPressed);
    // The group's lines and buttons are added to the scene one by one, so destroyGroup and
    // clearItems have to take them out one by one too.
    for (HotBackupLineItem* line : group->getLineItems())
        addItem(line);
    addItem(group->getCloseItem());
    addItem(group->getExchangeItem());
    masterCandidate->setGroupUpper(true);
    masterCandidate->setGroupLower(false);
    slaveCandidate->setGroupLower(true);
    slaveCandidate->setGroupUpper(false);
    DeviceBaseInfo* m = deviceOf(masterCandidate);
    DeviceBaseInfo* s = deviceOf(slaveCandidate);
    if (masterCard)
        masterCard->setPairMode(true, s);
    if (slaveCard)
        slaveCard->setPairMode(false, m);
    // rebuildItems calls this while it iterates over deviceGroups, so the map must not be changed
    // then. groupJustMade is reset by a mouse release, and setting it without one would block the
    // next arrow click.
    if (!restoring) {
        groupJustMade = true;
        deviceGroups.insert(m, s);
    }
    dissolvedDevices.remove(m);
    dissolvedDevices.remove(s);
    for (auto [card, upper] : {std::make_pair(masterCard, PortNormal), std::make_pair(slaveCard, BackupNormal)}) {
        if (!card || !card->getDeviceBaseInfo())
            continue;
        const QList<netportitems*> columns = card->getPortItems();
        // Bounded by both counts, as a card may have more columns than its device has ports, or
        // fewer.
        for (int i = 0; i < columns.size() && i < card->getDeviceBaseInfo()->getPortCount(); ++i) {
            columns.at(i)->clearLine();
            columns.at(i)->setIconImages(upper, DottedBox);
            columns.at(i)->setLocked(true);
            columns.at(i)->getLowerPort()->setBackupText(QString());
        }
        card->paintPairPorts();
    }
    masterCandidate = slaveCandidate = nullptr;
}

// Swaps master and slave of a group. Both items stay in the same group object, so their signal
// connections remain valid; what changes is the map entry, the roles, the cards' pair mode and the
// positions.
void HotBackupScene::slot_exchangePressed(HotBackupGroupItem* group)
{
    HotBackupDeviceitem* a = group ? group->getMasterItem() : nullptr;
    HotBackupDeviceitem* b = group ? group->getSlaveItem() : nullptr;
    DeviceBaseInfo* da = deviceOf(a);
    DeviceBaseInfo* db = deviceOf(b);
    if (!a || !b || !deviceGroups.contains(da))
        return;
    const QPointF p = a->scenePos();
    // The map is keyed by the master, so the old entry has to go before the pair is stored the
    // other way round.
    deviceGroups.remove(da);
    deviceGroups.insert(db, da);
    group->setMasterItem(b);
    group->setSlaveItem(a);
    if (HotBackupDeviceWidget* card = cardOf(b))
        card->setPairMode(true, da);
    if (HotBackupDeviceWidget* card = cardOf(a))
        card->setPairMode(false, db);
    b->setGroupUpper(true);
    b->setGroupLower(false);
    a->setGroupLower(true);
    a->setGroupUpper(false);
    // The old master takes the slave's place first, and the slave then takes the saved point p.
    // With a at y 0 and b at y 200, a ends at 200 and b at 0.
    a->setPos(b->scenePos());
    b->setPos(p);
}

void HotBackupScene::slot_groupDestroy(HotBackupGroupItem* group)
{
    destroyGroup(group);
}

// Dissolves a group and leaves its two devices on the canvas as single cards. A group that is no
// longer in groupItems is ignored, so a second call for it does nothing.
void HotBackupScene::destroyGroup(HotBackupGroupItem* group)
{
    if (!group || !groupItems.contains(group))
        return;
    removeItem(group->getCloseItem());
    removeItem(group->getExchangeItem());
    for (HotBackupLineItem* line : group->getLineItems())
        removeItem(line);
    HotBackupDeviceitem* master = group->getMasterItem();
    HotBackupDeviceitem* slave = group->getSlaveItem();
    for (HotBackupDeviceitem* item : {master, slave}) {
        if (!item)
            continue;
        item->setGroupUpper(false);
        item->setGroupLower(false);
        item->setSelected(false);
        if (HotBackupDeviceWidget* card = cardOf(item))
            card->resetToSingle();
    }
    for (HotBackupDeviceitem* item : {master, slave}) {
        if (const DeviceBaseInfo* device = deviceOf(item))
            dissolvedDevices.insert(device);
    }
    deviceGroups.remove(deviceOf(master));
    groupItems.removeAll(group);
    removeItem(group);
    // Deleted later, because this also runs from the group's own close signal and the sender must
    // outlive its emission.
    group->deleteLater();
    update();
}

// Removes one port link, seen from its master. The text holds the slave's port counted from 1 and
// port the master's counted from 0: text "3" with port 0 matches MSTPort 0 and SLVPort 2. When no
// link matches or the slave's card is not on the canvas, the shared list stays unchanged.
void HotBackupScene::slot_deleteline(HotBackupDeviceitem* item, QString text, int port)
{
    const DeviceBaseInfo* d = deviceOf(item);
    QList<BackInfo> links = netportTransportData::getInstance()->getBackInfoList();
    int found = -1;
    for (int i = 0; i < links.size(); ++i) {
        const BackInfo& l = links.at(i);
        if (names(l.MSTComName, l.MSTDevice, d) && l.MSTPort == qint8(port) && l.SLVPort == qint8(text.toInt() - 1)) {
            found = i;
            break;
        }
    }
    if (found < 0)
        return;
    // Copied by value, since a reference into the list would not survive the removal.
    const BackInfo link = links.at(found);
    links.removeAt(found);
    HotBackupDeviceWidget* slaveCard = nullptr;
    for (HotBackupDeviceitem* other : qAsConst(deviceItems)) {
        HotBackupDeviceWidget* card = cardOf(other);
        if (!card || !names(link.SLVComName, link.SLVDevice, card->getDeviceBaseInfo()))
            continue;
        for (netportitems* column : card->getPortItems()) {
            if (column->getUpperNumber() != link.SLVPort + 1)
                continue;
            column->setPortType(0);
            column->setLocked(false);
            const QColor grey(153, 153, 153);
            column->getUpperPort()->setLabelColors(grey, grey);
            column->getUpperPort()->setDraggable(true);
            column->getUpperPort()->setIconImage(PortNormal, DottedBox);
            slaveCard = card;
            break;
        }
    }
    if (!slaveCard)
        return;
    netportTransportData::getInstance()->setBackInfoList(links);
    if (HotBackupDeviceWidget* card = cardOf(item))
        card->paintSplicePorts();
    // A card can back up its own port; it has then been repainted already.
    if (slaveCard != cardOf(item))
        slaveCard->paintSplicePorts();
}

// Frees the port at the end of link given by commPort, device and port, then drops the link from
// the shared list. Both halves of the port column are reset. The port counts from 0 and the
// column's number from 1, hence the + 1. Without a matching card and column the list is left
// alone.
void HotBackupScene::resetLinkEnd(const BackInfo& link, const QString& commPort, int device, int port)
{
    HotBackupDeviceWidget* last = nullptr;
    for (HotBackupDeviceitem* other : qAsConst(deviceItems)) {
        HotBackupDeviceWidget* card = cardOf(other);
        if (!card || !names(commPort, qint8(device), card->getDeviceBaseInfo()))
            continue;
        for (netportitems* column : card->getPortItems()) {
            if (column->getUpperNumber() != port + 1)
                continue;
            const QColor grey(153, 153, 153);
            column->setPortType(0);
            column->setLabelColors(grey, grey);
            column->setLocked(false);
            column->getUpperPort()->setDraggable(true);
            column->getLowerPort()->setToolTip(QString());
            column->clearLine();
            column->getLowerPort()->setBackupText(QString());
            column->setIconImages(PortNormal, DottedBox);
            last = card;
            break;
        }
    }
    if (!last)
        return;
    QList<BackInfo> links = netportTransportData::getInstance()->getBackInfoList();
    for (int i = 0; i < links.size(); ++i) {
        if (netportTransportData::sameLink(links.at(i), link)) {
            links.removeAt(i);
            break;
        }
    }
    netportTransportData::getInstance()->setBackInfoList(links);
    last->paintSplicePorts();
}

// Takes a device off the canvas: its links first, while its item can still be found, then its
// group, then the item.
void HotBackupScene::slot_deviceWidgetClosed(DeviceBaseInfo* device)
{
    // clearItems emits the same signal for its cards, and this slot must not touch the lists while
    // they are being emptied.
    if (clearing || !device)
        return;
    HotBackupDeviceitem* item = itemOf(device);
    QList<BackInfo> kept;
    for (const BackInfo& l : netportTransportData::getInstance()->getBackInfoList()) {
        if (names(l.MSTComName, l.MSTDevice, device)) {
            if (item)
                slot_deleteline(item, QString::number(l.SLVPort + 1), l.MSTPort);
        } else if (names(l.SLVComName, l.SLVDevice, device)) {
            resetLinkEnd(l, l.MSTComName, l.MSTDevice, l.MSTPort);
        } else {
            kept.append(l);
        }
    }
    // The two helpers above return early when the other end has no card. Writing kept drops the
    // closed device's links in that case too.
    netportTransportData::getInstance()->setBackInfoList(kept);
    if (!item)
        return;
    if (item->isInGroup()) {
        for (int i = groupItems.size() - 1; i >= 0; --i) {
            HotBackupGroupItem* g = groupItems.at(i);
            if (g->getMasterItem() == item || g->getSlaveItem() == item) {
                destroyGroup(g);
                break;
            }
        }
    }
    deviceItems.removeAll(item);
    // Parked instead of deleted, because this slot runs on a signal of the card that the item
    // holds. clearItems frees the parked items.
    closedItems.append(item);
    removeItem(item);
}

// Sets each card's splice button from the current pairs and links. A card in a pair, as key or as
// value of deviceGroups, has it hidden and on.
void HotBackupScene::slot_backInfoChanged()
{
    const QList<BackInfo> links = netportTransportData::getInstance()->getBackInfoList();
    for (HotBackupDeviceitem* item : qAsConst(deviceItems)) {
        HotBackupDeviceWidget* card = cardOf(item);
        DeviceBaseInfo* d = deviceOf(item);
        if (!card || !d)
            continue;
        bool paired = deviceGroups.contains(d);
        for (auto it = deviceGroups.constBegin(); it != deviceGroups.constEnd() && !paired; ++it)
            paired = it.value() == d;
        if (paired) {
            card->setSpliceButtonVisible(false);
            card->setSpliceButtonOn(true);
            continue;
        }
        bool any = false, oneEnd = false;
        for (const BackInfo& l : links) {
            const bool m = names(l.MSTComName, l.MSTDevice, d);
            const bool s = names(l.SLVComName, l.SLVDevice, d);
            any = any || m || s;
            // A link with one end on this card hides the button; a link between two of its own
            // ports has m and s both true and leaves it visible. Without links the button is
            // visible and off.
            oneEnd = oneEnd || (m != s);
        }
        card->setSpliceButtonVisible(!oneEnd);
        card->setSpliceButtonOn(any);
    }
}

HotBackupDeviceitem* HotBackupScene::addCard(DeviceBaseInfo* device)
{
    // A device gets one card, whatever lists it.
    if (HotBackupDeviceitem* held = itemOf(device))
        return held;
    addDeviceItem(new HotBackupDeviceWidget(device), false);
    // The test above has ruled out an item for this device, the pending one included, so
    // addDeviceItem keeps the new card and appends its item last.
    return deviceItems.isEmpty() ? nullptr : deviceItems.last();
}

// Makes the missing items from the kept data in three passes: linked devices, pairs, then single
// roles. Devices that already have an item are skipped, so an earlier pass wins and a repeated
// call adds no second card.
void HotBackupScene::rebuildItems()
{
    for (DeviceBaseInfo* device : qAsConst(linkedDevices)) {
        if (!device || itemOf(device))
            continue;
        HotBackupDeviceitem* item = addCard(device);
        QList<BackInfo> links;
        if (QList<BackInfo*>* held = portBackupInfo.value(device->getCommPortName()))
            for (const BackInfo* b : *held)
                if (b)
                    links.append(*b);
        if (HotBackupDeviceWidget* card = cardOf(item))
            card->setPendingBackInfoList(links);
    }
    for (auto it = deviceGroups.constBegin(); it != deviceGroups.constEnd(); ++it) {
        // A pair is restored when neither device has an item yet; a device already shown by the
        // first pass keeps its single card.
        if (!it.key() || !it.value() || itemOf(it.key()) || itemOf(it.value()))
            continue;
        masterCandidate = addCard(it.key());
        slaveCandidate = addCard(it.value());
        createDeviceGroup(true);
    }
    for (auto it = deviceRoles.constBegin(); it != deviceRoles.constEnd(); ++it) {
        if (!it.key() || itemOf(it.key()))
            continue;
        if (HotBackupDeviceWidget* card = cardOf(addCard(it.key())))
            card->setRole(it.value());
    }
}

// Rebuilds devicePortLinks from the cards' pending links and returns a copy. Cards in a group and
// cards without pending links are left out.
QMap<DeviceBaseInfo*, QList<BackInfo>> HotBackupScene::collectDevicePortLinks()
{
    devicePortLinks.clear();
    for (HotBackupDeviceitem* item : qAsConst(deviceItems)) {
        HotBackupDeviceWidget* card = cardOf(item);
        if (!card || item->isInGroup() || card->getPendingBackInfoList().isEmpty())
            continue;
        devicePortLinks.insert(card->getDeviceBaseInfo(), card->getPendingBackInfoList());
    }
    return devicePortLinks;
}

// Resets the canvas to single, unlinked cards. Ungrouped cards are reset here and grouped ones by
// destroyGroup, which also takes the group out of groupItems and so lets the loop end.
void HotBackupScene::clearGroups()
{
    for (HotBackupDeviceitem* item : qAsConst(deviceItems)) {
        if (!item->isInGroup())
            if (HotBackupDeviceWidget* card = cardOf(item))
                card->resetToSingle();
    }
    devicePortLinks.clear();
    while (!groupItems.isEmpty())
        destroyGroup(groupItems.first());
    deviceGroups.clear();
    netportTransportData::getInstance()->clearBackInfo();
}

// Removes the items from the scene. With keepData the pairs, roles and links stay for rebuildItems
// and no delete signal is sent; without it the groups and shared links are cleared first and
// listeners are told of each card.
void HotBackupScene::clearItems(bool keepData)
{
    masterCandidate = slaveCandidate = nullptr;
    clearing = true;
    if (!keepData)
        clearGroups();
    qDeleteAll(closedItems);
    closedItems.clear();
    while (!deviceItems.isEmpty()) {
        HotBackupDeviceitem* item = deviceItems.takeFirst();
        removeItem(item);
        if (!keepData)
            if (HotBackupDeviceWidget* card = cardOf(item))
                emit card->signal_deleteDevice(card->getDeviceBaseInfo());
        delete item;
    }
    // Has work to do with keepData; otherwise clearGroups has emptied the list already.
    for (HotBackupGroupItem* group : qAsConst(groupItems)) {
        removeItem(group->getCloseItem());
        removeItem(group->getExchangeItem());
        for (HotBackupLineItem* line : group->getLineItems())
            removeItem(line);
        removeItem(group);
        delete group;
    }
    groupItems.clear();
    dissolvedDevices.clear();
    // The pending item was in deviceItems and is deleted by now, so just the pointer is reset.
    pendingItem = nullptr;
    clearing = false;
}

void HotBackupScene::keyPressEvent(QKeyEvent* event)
{
    // Accepted without calling the base class, so keys reach no item or embedded widget through
    // the scene, and the view does not scroll on them.
    event->accept();
}

void HotBackupScene::drawBackground(QPainter* painter, const QRectF&)
{
    // Fills the whole scene rect whatever part is exposed; the area outside it keeps the view's
    // own ground.
    painter->fillRect(sceneRect(), QColor(91, 96, 106));
}
