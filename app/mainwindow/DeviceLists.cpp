#include "DeviceLists.h"

#include "AddOffLineDevicesDialog.h"
#include "BackInfo.h"
#include "BackupRecords.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "JobHost.h"
#include "ModalSeam.h"
#include "SceneView.h"
#include "ScreenScene.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

bool hasCapability(int modelId)
{
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    return collection && collection->getDeviceCapMap().contains(modelId);
}

// The number after the first "A" of an offline port name, 0 when there is none.
int offlinePortNumber(const QString& portName)
{
    const int letter = portName.indexOf(QLatin1Char('A'));
    if (letter < 0)
        return 0;
    bool ok = false;
    const int number = portName.mid(letter + 1).toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

DeviceLists::DeviceLists(JobHost& host, Window& window, QList<DeviceBaseInfo*>& projectDevices,
                         QList<DeviceBaseInfo*>& onlineDevices)
    : m_host(host)
    , m_window(window)
    , m_deviceList(projectDevices)
    , m_onlineDeviceList(onlineDevices)
{
}

DeviceBaseInfo* DeviceLists::createOfflineDevice(ushort modelId) const
{
    return createDevice(modelId, QStringLiteral("A1"), 0, 0);
}

DeviceBaseInfo* DeviceLists::createDevice(ushort modelId, const QString& portName, signed char index,
                                          uchar online) const
{
    if (!hasCapability(modelId))
        return nullptr;
    return new DeviceBaseInfo(modelId, portName, index, true, static_cast<uchar>(m_window.modelPortCount(modelId)), 1,
                              online);
}

void DeviceLists::releaseProjectDevices(QList<DeviceBaseInfo*>& devices)
{
    while (!devices.isEmpty()) {
        DeviceBaseInfo* device = devices.takeFirst();
        dropDeviceReferences(device);
        device->deleteLater();
    }
}

// Nothing derived from the device list may keep a record that goes.
void DeviceLists::dropDeviceReferences(const DeviceBaseInfo* device)
{
    if (!device)
        return;
    BackupRecords& backup = m_window.backupRecords();
    backup.roles().remove(const_cast<DeviceBaseInfo*>(device));
    backup.pendingRoles().remove(const_cast<DeviceBaseInfo*>(device));
    for (auto it = backup.onlineDevices().begin(); it != backup.onlineDevices().end();) {
        if (it.value() == device)
            it = backup.onlineDevices().erase(it);
        else
            ++it;
    }
    m_window.forgetCurrentDevice(device);
}

void DeviceLists::setProjectDevices(const QList<DeviceBaseInfo*>& devices)
{
    releaseProjectDevices(m_deviceList);
    for (const DeviceBaseInfo* device : devices) {
        if (device)
            m_deviceList.append(new DeviceBaseInfo(*device));
    }
}

void DeviceLists::mergeProjectDevices(const QList<DeviceBaseInfo*>& devices)
{
    setProjectDevicesOffline();
    for (const DeviceBaseInfo* device : devices) {
        if (!device)
            continue;
        const auto equal = std::find_if(m_deviceList.begin(), m_deviceList.end(),
                                        [device](const DeviceBaseInfo* own) { return *own == *device; });
        if (equal != m_deviceList.end())
            (*equal)->setDevOnlineState(device->getDevOnlineState());
        else
            m_deviceList.append(new DeviceBaseInfo(*device));
    }
}

void DeviceLists::setProjectDevicesOffline()
{
    for (DeviceBaseInfo* device : qAsConst(m_deviceList))
        device->setDevOnlineState(0);
}

int DeviceLists::indexOfOnlineDevice(const DeviceBaseInfo* device) const
{
    if (!device)
        return -1;
    for (int i = 0; i < m_onlineDeviceList.size(); ++i) {
        if (*m_onlineDeviceList.at(i) == *device)
            return i;
    }
    return -1;
}

void DeviceLists::takeOnlineDevices(const QList<DeviceBaseInfo>& devices)
{
    bool same = devices.size() == m_onlineDeviceList.size();
    for (int i = 0; same && i < devices.size(); ++i)
        same = devices.at(i) == *m_onlineDeviceList.at(i)
               && devices.at(i).getDevOnlineState() == m_onlineDeviceList.at(i)->getDevOnlineState()
               && devices.at(i).getPortCount() == m_onlineDeviceList.at(i)->getPortCount();
    if (same)
        return;
    qDeleteAll(m_onlineDeviceList);
    m_onlineDeviceList.clear();
    for (const DeviceBaseInfo& device : devices)
        m_onlineDeviceList.append(new DeviceBaseInfo(device));
}

void DeviceLists::syncDeviceDrawer()
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!drawer)
        return;
    const QList<DrawerItem*> items = drawer->drawerItemList();
    QList<DeviceBaseInfo*> added;
    for (DeviceBaseInfo* device : qAsConst(m_deviceList)) {
        if (DrawerItem* item = m_window.findDrawerItem(device))
            m_window.updateDrawerItem(device, item);
        else
            added.append(device);
    }
    for (DrawerItem* item : items) {
        if (!m_window.projectDeviceOfDrawerItem(item))
            drawer->removeDrawerItem(item);
    }
    for (DeviceBaseInfo* device : qAsConst(added))
        m_window.addDrawerItem(device);
    // Drawer index i stands for device i: a list in another order than
    // the drawer's gets its items anew.
    bool inOrder = drawer->drawerItemList().size() == m_deviceList.size();
    for (int i = 0; inOrder && i < m_deviceList.size(); ++i)
        inOrder = m_window.findDrawerItem(m_deviceList.at(i)) == drawer->drawerItemList().at(i);
    if (!inOrder) {
        drawer->clearDrawerItems();
        for (DeviceBaseInfo* device : qAsConst(m_deviceList))
            m_window.addDrawerItem(device);
    }
    // The contents once for all items, not once per device; an item added
    // above got its contents as it was added.
    if (inOrder) {
        const QList<DrawerItem*> now = drawer->drawerItemList();
        for (DrawerItem* item : now) {
            if (items.contains(item))
                m_window.fillDrawerItemPorts(item, item->getMoudelID());
        }
    }
    m_window.updateBackupPortItems();
    m_window.selectDeviceByIndex(drawer->drawerItemList().size() - 1);
    m_window.updatePortLoads(false);
}

void DeviceLists::rebuildDeviceDrawer(const QList<DeviceBaseInfo*>& devices)
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!drawer)
        return;
    drawer->clearDrawerItems();
    setProjectDevices(devices);
    for (DeviceBaseInfo* device : qAsConst(m_deviceList))
        m_window.addDrawerItem(device);
    m_window.selectDeviceByIndex(drawer->drawerItemList().size() - 1);
}

void DeviceLists::loadProjectDevices(bool online, const QList<DeviceBaseInfo*>& devices)
{
    setProjectDevices(devices);
    if (online)
        mergeProjectDevices(m_onlineDeviceList);
    else
        setProjectDevicesOffline();
    syncDeviceDrawer();
}

void DeviceLists::slot_addOfflineDevices()
{
    delete m_pAddOffLineDevicesDialog;
    m_pAddOffLineDevicesDialog = new AddOffLineDevicesDialog(m_host.dialogParent());
    const Drawer* drawer = m_window.deviceDrawer();
    m_pAddOffLineDevicesDialog->setExistingDeviceCount(drawer ? drawer->drawerItemList().size() : 0);
    int highest = 0;
    for (const DeviceBaseInfo* device : qAsConst(m_deviceList))
        highest = qMax(highest, offlinePortNumber(device->getCommPortName()));
    AddOffLineDevicesDialog::setDeviceNameIndex(highest);
    if (ModalSeam::exec(m_pAddOffLineDevicesDialog) != QDialog::Accepted)
        return;
    addOfflineDevicesFromRows(m_pAddOffLineDevicesDialog->getTableRows());
}

void DeviceLists::addOfflineDevicesFromRows(const QList<QStringList>& rows)
{
    for (const QStringList& row : rows) {
        if (row.size() < 4)
            continue;
        const QString portName = row.at(0);
        bool modelOk = false;
        bool countOk = false;
        const int modelId = row.at(2).toInt(&modelOk, 10);
        const int count = row.at(3).toInt(&countOk, 10);
        if (!modelOk || !countOk || modelId < 0 || modelId > 0xFFFF)
            continue;
        for (int i = 0; i < count && i <= 127; ++i) {
            DeviceBaseInfo* device =
                createDevice(static_cast<ushort>(modelId), portName, static_cast<signed char>(i), 0);
            if (!device)
                continue;
            m_deviceList.append(device);
            m_window.addDrawerItem(device);
            m_window.markEditedBesideUndo();
        }
    }
    if (!rows.isEmpty() && m_window.deviceDrawer())
        m_window.selectDeviceByIndex(m_window.deviceDrawer()->drawerItemList().size() - 1);
}

void DeviceLists::on_deleteDeviceItem(DrawerItem* item)
{
    if (!item)
        return;
    const int answer = CustomMegBox::questionMessageBox(
        m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
        QCoreApplication::translate("MainWindow", "是否要删除离线设备？"),
        QCoreApplication::translate("MainWindow", "是"), QCoreApplication::translate("MainWindow", "否"));
    if (answer == 1)
        deleteOfflineDevice(item);
}

void DeviceLists::slot_clearOfflineDevices()
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!drawer)
        return;
    const QList<DrawerItem*> items = drawer->drawerItemList();
    const bool anyOffline =
        std::any_of(items.begin(), items.end(), [](const DrawerItem* item) { return !item->getBOnline(); });
    if (!anyOffline)
        return;
    const int answer = CustomMegBox::questionMessageBox(
        m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
        QCoreApplication::translate("MainWindow", "是否要删除所有离线设备？"),
        QCoreApplication::translate("MainWindow", "是"), QCoreApplication::translate("MainWindow", "否"));
    if (answer == 1)
        deleteAllOfflineDevices();
}

void DeviceLists::deleteAllOfflineDevices()
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!drawer)
        return;
    const QList<DrawerItem*> items = drawer->drawerItemList();
    for (DrawerItem* item : items) {
        if (!item->getBOnline())
            deleteOfflineDevice(item);
    }
}

void DeviceLists::deleteOfflineDevice(DrawerItem* item)
{
    if (!item)
        return;
    for (SceneView* view : m_host.sceneViews())
        view->releaseDeviceCabinets(static_cast<quint8>(item->getSenderIndex()), item->getDevicePortName());
    removeDeviceItem(item);
    m_window.markEditedBesideUndo();
    if (m_deviceList.isEmpty()) {
        m_window.clearCurrentPort();
    }
}

void DeviceLists::removeDeviceItem(DrawerItem* item)
{
    Drawer* drawer = m_window.deviceDrawer();
    if (!item || !drawer)
        return;
    const int index = drawer->getItemIndexByDrawerItem(item);
    forgetDevice(m_window.projectDeviceOfDrawerItem(item));
    drawer->removeDrawerItem(item);
    const int count = drawer->drawerItemList().size();
    if (index > 0 && index <= count)
        m_window.selectDeviceByIndex(index - 1);
    else if (count > 0)
        m_window.selectDeviceByIndex(count - 1);
}

void DeviceLists::forgetDevice(DeviceBaseInfo* device)
{
    if (!device)
        return;
    BackupRecords& backup = m_window.backupRecords();
    backup.roles().remove(device);
    backup.pendingRoles().remove(device);
    if (QList<BackInfo*>* pairs = backup.records().value(device->getCommPortName(), nullptr)) {
        for (int i = pairs->size() - 1; i >= 0; --i) {
            BackInfo* pair = pairs->at(i);
            if (!pair || pair->MSTDevice == device->getDeviceID() || pair->SLVDevice == device->getDeviceID()) {
                pairs->removeAt(i);
                delete pair;
            }
        }
        if (pairs->isEmpty()) {
            backup.records().remove(device->getCommPortName());
            delete pairs;
        }
    }
    const QString port = device->getCommPortName();
    for (auto it = backup.onlineDevices().begin(); it != backup.onlineDevices().end();) {
        const DeviceBaseInfo* stored = it.value();
        if (it.value() == device
            || (it.key() == port && stored && stored->getDeviceID() == device->getDeviceID()
                && stored->getDevModelID() == device->getDevModelID()))
            it = backup.onlineDevices().erase(it);
        else
            ++it;
    }
    m_window.removeDeviceOffsets(*device);
    dropDeviceReferences(device);
    m_deviceList.removeOne(device);
    delete device;
}

QList<BackInfo> DeviceLists::backupPairsOfPort(const QString& portName) const
{
    QList<BackInfo> pairs;
    if (const QList<BackInfo*>* list = m_window.backupRecords().records().value(portName, nullptr)) {
        for (const BackInfo* pair : *list) {
            if (pair)
                pairs.append(*pair);
        }
    }
    return pairs;
}
