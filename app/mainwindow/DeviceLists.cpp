#include "DeviceLists.h"

#include "AddOffLineDevicesDialog.h"
#include "BackInfo.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "DevicePlacement.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "BackupRecords.h"
#include "MainWindow.h"
#include "MainWindowPrivate.h"
#include "ModalSeam.h"
#include "SceneView.h"
#include "ScreenScene.h"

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

DeviceLists::DeviceLists(MainWindow& window, MainWindowPrivate& shared)
    : m_window(window)
    , m_shared(shared)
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
    m_shared.m_pBackup->roles().remove(const_cast<DeviceBaseInfo*>(device));
    m_shared.m_pBackup->pendingRoles().remove(const_cast<DeviceBaseInfo*>(device));
    for (auto it = m_shared.m_pBackup->onlineDevices().begin(); it != m_shared.m_pBackup->onlineDevices().end();) {
        if (it.value() == device)
            it = m_shared.m_pBackup->onlineDevices().erase(it);
        else
            ++it;
    }
    if (m_shared.m_pCurrentDevice == device)
        m_shared.m_pCurrentDevice = nullptr;
}

void DeviceLists::setProjectDevices(const QList<DeviceBaseInfo*>& devices)
{
    releaseProjectDevices(m_shared.m_deviceList);
    for (const DeviceBaseInfo* device : devices) {
        if (device)
            m_shared.m_deviceList.append(new DeviceBaseInfo(*device));
    }
}

void DeviceLists::mergeProjectDevices(const QList<DeviceBaseInfo*>& devices)
{
    setProjectDevicesOffline();
    for (const DeviceBaseInfo* device : devices) {
        if (!device)
            continue;
        const auto equal = std::find_if(m_shared.m_deviceList.begin(), m_shared.m_deviceList.end(),
                                        [device](const DeviceBaseInfo* own) { return *own == *device; });
        if (equal != m_shared.m_deviceList.end())
            (*equal)->setDevOnlineState(device->getDevOnlineState());
        else
            m_shared.m_deviceList.append(new DeviceBaseInfo(*device));
    }
}

void DeviceLists::setProjectDevicesOffline()
{
    for (DeviceBaseInfo* device : qAsConst(m_shared.m_deviceList))
        device->setDevOnlineState(0);
}

int DeviceLists::indexOfOnlineDevice(const DeviceBaseInfo* device) const
{
    if (!device)
        return -1;
    for (int i = 0; i < m_shared.m_onlineDeviceList.size(); ++i) {
        if (*m_shared.m_onlineDeviceList.at(i) == *device)
            return i;
    }
    return -1;
}

void DeviceLists::takeOnlineDevices(const QList<DeviceBaseInfo>& devices)
{
    bool same = devices.size() == m_shared.m_onlineDeviceList.size();
    for (int i = 0; same && i < devices.size(); ++i)
        same = devices.at(i) == *m_shared.m_onlineDeviceList.at(i)
               && devices.at(i).getDevOnlineState() == m_shared.m_onlineDeviceList.at(i)->getDevOnlineState()
               && devices.at(i).getPortCount() == m_shared.m_onlineDeviceList.at(i)->getPortCount();
    if (same)
        return;
    qDeleteAll(m_shared.m_onlineDeviceList);
    m_shared.m_onlineDeviceList.clear();
    for (const DeviceBaseInfo& device : devices)
        m_shared.m_onlineDeviceList.append(new DeviceBaseInfo(device));
}

void DeviceLists::syncDeviceDrawer()
{
    if (!m_shared.m_pDeviceDrawer)
        return;
    const QList<DrawerItem*> items = m_shared.m_pDeviceDrawer->drawerItemList();
    QList<DeviceBaseInfo*> added;
    for (DeviceBaseInfo* device : qAsConst(m_shared.m_deviceList)) {
        if (DrawerItem* item = m_window.findDrawerItem(device))
            m_window.updateDrawerItem(device, item, true);
        else
            added.append(device);
    }
    for (DrawerItem* item : items) {
        if (!m_window.projectDeviceOfDrawerItem(item))
            m_shared.m_pDeviceDrawer->removeDrawerItem(item);
    }
    for (DeviceBaseInfo* device : qAsConst(added))
        m_window.addDeviceDrawerItem(m_shared.m_pDeviceDrawer, device, false, false);
    // Drawer index i stands for device i: a list in another order than
    // the drawer's gets its items anew.
    bool inOrder = m_shared.m_pDeviceDrawer->drawerItemList().size() == m_shared.m_deviceList.size();
    for (int i = 0; inOrder && i < m_shared.m_deviceList.size(); ++i)
        inOrder
            = m_window.findDrawerItem(m_shared.m_deviceList.at(i)) == m_shared.m_pDeviceDrawer->drawerItemList().at(i);
    if (!inOrder) {
        m_shared.m_pDeviceDrawer->clearDrawerItems();
        for (DeviceBaseInfo* device : qAsConst(m_shared.m_deviceList))
            m_window.addDeviceDrawerItem(m_shared.m_pDeviceDrawer, device, false, false);
    }
    // The contents once for all items, not once per device.
    for (DrawerItem* item : m_shared.m_pDeviceDrawer->drawerItemList())
        m_window.fillDrawerItemPorts(item, item->getMoudelID());
    m_window.updateBackupPortItems();
    m_window.selectDeviceByIndex(m_shared.m_pDeviceDrawer->drawerItemList().size() - 1);
    m_window.updatePortLoads(false);
}

void DeviceLists::rebuildDeviceDrawer(const QList<DeviceBaseInfo*>& devices)
{
    if (!m_shared.m_pDeviceDrawer)
        return;
    m_shared.m_pDeviceDrawer->clearDrawerItems();
    setProjectDevices(devices);
    for (DeviceBaseInfo* device : qAsConst(m_shared.m_deviceList))
        m_window.addDeviceDrawerItem(m_shared.m_pDeviceDrawer, device, false, false);
    m_window.selectDeviceByIndex(m_shared.m_pDeviceDrawer->drawerItemList().size() - 1);
}

void DeviceLists::loadProjectDevices(bool online, const QList<DeviceBaseInfo*>& devices)
{
    setProjectDevices(devices);
    if (online)
        mergeProjectDevices(m_shared.m_onlineDeviceList);
    else
        setProjectDevicesOffline();
    syncDeviceDrawer();
}

void DeviceLists::slot_addOfflineDevices()
{
    delete m_pAddOffLineDevicesDialog;
    m_pAddOffLineDevicesDialog = new AddOffLineDevicesDialog(&m_window);
    m_pAddOffLineDevicesDialog->setExistingDeviceCount(
        m_shared.m_pDeviceDrawer ? m_shared.m_pDeviceDrawer->drawerItemList().size() : 0);
    int highest = 0;
    for (const DeviceBaseInfo* device : qAsConst(m_shared.m_deviceList))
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
            m_shared.m_deviceList.append(device);
            m_window.addDeviceDrawerItem(m_shared.m_pDeviceDrawer, device, false, false);
            m_shared.m_editedBesideUndo = true;
        }
    }
    if (!rows.isEmpty() && m_shared.m_pDeviceDrawer)
        m_window.selectDeviceByIndex(m_shared.m_pDeviceDrawer->drawerItemList().size() - 1);
}

void DeviceLists::on_deleteDeviceItem(DrawerItem* item)
{
    if (!item)
        return;
    const int answer =
        CustomMegBox::questionMessageBox(&m_window, MainWindow::tr("提示"), MainWindow::tr("是否要删除离线设备？"),
                                         MainWindow::tr("是"), MainWindow::tr("否"));
    if (answer == 1)
        deleteOfflineDevice(item);
}

void DeviceLists::slot_clearOfflineDevices()
{
    if (!m_shared.m_pDeviceDrawer)
        return;
    const QList<DrawerItem*> items = m_shared.m_pDeviceDrawer->drawerItemList();
    const bool anyOffline =
        std::any_of(items.begin(), items.end(), [](const DrawerItem* item) { return !item->getBOnline(); });
    if (!anyOffline)
        return;
    const int answer =
        CustomMegBox::questionMessageBox(&m_window, MainWindow::tr("提示"), MainWindow::tr("是否要删除所有离线设备？"),
                                         MainWindow::tr("是"), MainWindow::tr("否"));
    if (answer == 1)
        deleteAllOfflineDevices();
}

void DeviceLists::deleteAllOfflineDevices()
{
    if (!m_shared.m_pDeviceDrawer)
        return;
    const QList<DrawerItem*> items = m_shared.m_pDeviceDrawer->drawerItemList();
    for (DrawerItem* item : items) {
        if (!item->getBOnline())
            deleteOfflineDevice(item);
    }
}

void DeviceLists::deleteOfflineDevice(DrawerItem* item)
{
    if (!item)
        return;
    for (SceneView* view : qAsConst(m_shared.m_sceneViews))
        view->releaseDeviceCabinets(static_cast<quint8>(item->getSenderIndex()), item->getDevicePortName());
    removeDeviceItem(item);
    m_shared.m_editedBesideUndo = true;
    if (m_shared.m_deviceList.isEmpty()) {
        m_shared.m_structCabinet.deviceIndex = -1;
        m_shared.m_structCabinet.portIndex = -1;
        m_shared.m_currentPortIndex = -1;
        for (SceneView* view : qAsConst(m_shared.m_sceneViews))
            view->getScreenScene()->setCurrentPortInfo(m_shared.m_structCabinet, true);
    }
}

void DeviceLists::removeDeviceItem(DrawerItem* item)
{
    if (!item || !m_shared.m_pDeviceDrawer)
        return;
    const int index = m_shared.m_pDeviceDrawer->getItemIndexByDrawerItem(item);
    forgetDevice(m_window.projectDeviceOfDrawerItem(item));
    m_shared.m_pDeviceDrawer->removeDrawerItem(item);
    const int count = m_shared.m_pDeviceDrawer->drawerItemList().size();
    if (index > 0 && index <= count)
        m_window.selectDeviceByIndex(index - 1);
    else if (count > 0)
        m_window.selectDeviceByIndex(count - 1);
}

void DeviceLists::forgetDevice(DeviceBaseInfo* device)
{
    if (!device)
        return;
    m_shared.m_pBackup->roles().remove(device);
    m_shared.m_pBackup->pendingRoles().remove(device);
    if (QList<BackInfo*>* pairs = m_shared.m_pBackup->records().value(device->getCommPortName(), nullptr)) {
        for (int i = pairs->size() - 1; i >= 0; --i) {
            BackInfo* pair = pairs->at(i);
            if (!pair || pair->MSTDevice == device->getDeviceID() || pair->SLVDevice == device->getDeviceID()) {
                pairs->removeAt(i);
                delete pair;
            }
        }
        if (pairs->isEmpty()) {
            m_shared.m_pBackup->records().remove(device->getCommPortName());
            delete pairs;
        }
    }
    const QString port = device->getCommPortName();
    for (auto it = m_shared.m_pBackup->onlineDevices().begin(); it != m_shared.m_pBackup->onlineDevices().end();) {
        const DeviceBaseInfo* stored = it.value();
        if (it.value() == device
            || (it.key() == port && stored && stored->getDeviceID() == device->getDeviceID()
                && stored->getDevModelID() == device->getDevModelID()))
            it = m_shared.m_pBackup->onlineDevices().erase(it);
        else
            ++it;
    }
    m_shared.m_placement->removeDeviceOffsets(*device);
    dropDeviceReferences(device);
    m_shared.m_deviceList.removeOne(device);
    delete device;
}

QList<BackInfo> DeviceLists::backupPairsOfPort(const QString& portName) const
{
    QList<BackInfo> pairs;
    if (const QList<BackInfo*>* list = m_shared.m_pBackup->records().value(portName, nullptr)) {
        for (const BackInfo* pair : *list) {
            if (pair)
                pairs.append(*pair);
        }
    }
    return pairs;
}
