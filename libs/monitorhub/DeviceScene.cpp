/*
 * Keeps one picture per display type in the scene and shows the one asked for, filled with the
 * device passed in. initItems has to run first, since showDevice draws nothing without the items.
 * Type 2 also reads the links from setBackupLinks and type 3 the device from setSlaveDevice, so
 * both are set before showDevice. The frame and port lines of a pair are thrown away and built
 * anew on each showDevice, then hidden unless type 3 is drawn.
 */
#include "DeviceScene.h"

#include "BackInfoModelData.h"
#include "DeviceModelData.h"
#include "DeviceWidget.h"
#include "GroupItem.h"
#include "LineItem.h"
#include "MonitorDeviceitem.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "StatusModelController.h"

#include <QPainter>

namespace monitorhub {

namespace {

// Compares by content, because a link record may be a new object holding the same link.
bool sameLink(const BackInfoModelData& a, const BackInfoModelData& b)
{
    return a.getMstComName() == b.getMstComName() && a.getMstDevice() == b.getMstDevice()
        && a.getMstPort() == b.getMstPort() && a.getSlvComName() == b.getSlvComName()
        && a.getSlvDevice() == b.getSlvDevice() && a.getSlvPort() == b.getSlvPort();
}

} // namespace

DeviceScene::DeviceScene(StatusModelController* controller)
    : QGraphicsScene(nullptr)
    , m_controller(controller)
{
}

DeviceScene::~DeviceScene()
{
    // The group goes before clear(), which deletes all items still in the scene and would leave
    // m_group dangling.
    removeGroup();
    clear();
}

void DeviceScene::initItems()
{
    // The first item doubles as the sign that the scene is filled, so a second call adds nothing.
    if (m_items[0])
        return;
    for (int type : {0, 1, 2, 4}) {
        m_pictures[type] = new DeviceWidget(m_controller, type);
        m_items[type] = new MonitorDeviceitem(m_pictures[type]);
        m_items[type]->setPos(195, 5);
    }
    m_pictures[3] = new DeviceWidget(m_controller, 3);
    m_items[3] = new MonitorDeviceitem(m_pictures[3]);
    m_items[3]->setPos(195, 5);
    // Type 3 needs two pictures, master above and backup below. The lower position set here is
    // provisional, as updateGroupItem moves it on each drawing.
    m_lowerPicture = new DeviceWidget(m_controller, 3);
    m_lowerItem = new MonitorDeviceitem(m_lowerPicture);
    m_lowerItem->setPos(195, 105);
    for (MonitorDeviceitem* item : m_items)
        addItem(item);
    addItem(m_lowerItem);
}

DeviceWidget* DeviceScene::picture(int displayType) const
{
    return displayType >= 0 && displayType < 5 ? m_pictures[displayType] : nullptr;
}

MonitorDeviceitem* DeviceScene::item(int displayType) const
{
    return displayType >= 0 && displayType < 5 ? m_items[displayType] : nullptr;
}

// A null device keeps the backup set before. Later calls assign into the same object, so its
// address stays the same.
void DeviceScene::setSlaveDevice(DeviceModelData* device)
{
    if (!device)
        return;
    if (!m_backupDevice)
        m_backupDevice = std::make_unique<DeviceModelData>();
    *m_backupDevice = *device;
}

void DeviceScene::setBackupLinks(QList<BackInfoModelData*> links)
{
    // The copies are replaced only if the count or some link differs. A null entry counts as a
    // difference and is then left out of the copies.
    bool same = int(m_backupLinks.size()) == links.size();
    for (int i = 0; same && i < links.size(); ++i)
        same = links.at(i) && sameLink(*m_backupLinks.at(i), *links.at(i));
    if (same)
        return;
    m_backupLinks.clear();
    for (BackInfoModelData* link : links) {
        if (link)
            m_backupLinks.push_back(std::make_unique<BackInfoModelData>(*link));
    }
}

void DeviceScene::updateLanguage()
{
    for (DeviceWidget* picture : m_pictures) {
        if (picture)
            picture->updateLanguage();
    }
    if (m_lowerPicture)
        m_lowerPicture->updateLanguage();
}

// Fills the whole scene rectangle, not just the exposed part.
void DeviceScene::drawBackground(QPainter* painter, const QRectF&)
{
    painter->fillRect(sceneRect(), QBrush(QColor(48, 50, 56), Qt::SolidPattern));
}

void DeviceScene::hideDeviceItems()
{
    // Picks out device items by type; the group and its lines are hidden separately in showDevice.
    for (QGraphicsItem* item : items()) {
        if (item->type() == MonitorDeviceitem::Type)
            item->hide();
    }
}

void DeviceScene::removeGroup()
{
    if (!m_group)
        return;
    // The lines are scene items of their own, and removeItem passes ownership back to the caller,
    // so each is deleted here before the group.
    for (LineItem* line : m_group->lineItems()) {
        removeItem(line);
        delete line;
    }
    removeItem(m_group);
    delete m_group;
    m_group = nullptr;
}

void DeviceScene::updateGroupItem()
{
    MonitorDeviceitem* upper = m_items[3];
    if (!upper || !m_lowerItem)
        return;
    // The old group must go first, or its items would stay in the scene once m_group is
    // overwritten.
    removeGroup();
    m_group = new GroupItem;
    if (m_backupDevice)
        m_group->setPortCount(m_backupDevice->getNetportCount());
    m_group->bindItems(upper, m_lowerItem);
    // Leaves 30 pixels between the pictures: with the upper one at y 5 and 127 high, the lower one
    // starts at 162.
    m_lowerItem->setPos(upper->x(), upper->y() + upper->deviceWidget()->height() + 30);
    addItem(m_group);
    for (LineItem* line : m_group->lineItems())
        addItem(line);
}

void DeviceScene::showDevice(int displayType, DeviceModelData* device)
{
    // The rebuild comes before the hiding, because a graphics item is visible until told
    // otherwise. In the other order a new frame could show behind a single picture.
    updateGroupItem();
    hideDeviceItems();
    if (m_group) {
        m_group->hide();
        for (LineItem* line : m_group->lineItems())
            line->hide();
    }
    // An unknown type, or a call before initItems, leaves every picture hidden.
    if (displayType < 0 || displayType > 4 || !m_items[0])
        return;
    switch (displayType) {
    case 0: {
        m_items[0]->show();
        m_pictures[0]->showInputSources(device);
        m_items[0]->fitToWidget(m_pictures[0]);
        m_items[0]->setItemWidth(m_pictures[0]->width());
        // The scene grows when many sources make the picture wider than the view. It isn't
        // narrowed here; the caller resets the rectangle before drawing.
        if (m_pictures[0]->width() > sceneRect().width()) {
            setSceneRect(0, 0, m_pictures[0]->width(), sceneRect().height());
            m_items[0]->setPos(195, 5);
        }
        break;
    }
    case 1:
        m_items[1]->show();
        m_pictures[1]->showNetPorts(device);
        m_items[1]->fitToWidget(m_pictures[1]);
        break;
    case 2: {
        m_items[2]->show();
        QList<BackInfoModelData*> links;
        for (const auto& link : m_backupLinks)
            links << link.get();
        // The links go in first, since showPortPairs forms its pairs from them. The picture makes
        // its own copies, so lending raw pointers is enough.
        m_pictures[2]->setBackupLinks(links);
        m_pictures[2]->showPortPairs(device);
        m_items[2]->fitToWidget(m_pictures[2]);
        break;
    }
    case 4:
        m_items[4]->show();
        m_pictures[4]->showHotBackupDevice(device);
        m_items[4]->fitToWidget(m_pictures[4]);
        break;
    case 3: {
        m_items[3]->show();
        m_lowerItem->show();
        // Line i is shown when i is the zero-based master port of a link on this comm port: master
        // ports 0 and 2 show the first and third line.
        QList<int> ports;
        if (device && m_controller && m_controller->getSendCardModelData()) {
            SendCardPortModelData* port =
                m_controller->getSendCardModelData()->getMapModelSendCardPort().value(device->getStrCommPortName());
            if (port) {
                for (BackInfoModelData* link : port->getListModelSendCardRedundancy()) {
                    if (link)
                        ports << link->getMstPort();
                }
            }
        }
        if (m_group) {
            m_group->show();
            const QList<LineItem*> lines = m_group->lineItems();
            for (int i = 0; i < lines.size(); ++i)
                lines.at(i)->setVisible(ports.contains(i));
        }
        // Both pictures get both devices with the roles swapped, as a port's look can depend on
        // the state at the other end.
        m_pictures[3]->showPairDevice(device, m_backupDevice.get(), true);
        m_items[3]->fitToWidget(m_pictures[3]);
        m_lowerPicture->showPairDevice(m_backupDevice.get(), device, false);
        m_lowerItem->fitToWidget(m_lowerPicture);
        // Only the height is set; the width stays as the caller chose it.
        setSceneRect(0, 0, sceneRect().width(), m_pairHeight);
        break;
    }
    default:
        break;
    }
}

} // namespace monitorhub
