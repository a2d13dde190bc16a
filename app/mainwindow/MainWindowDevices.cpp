// The project's device records and the online ones, the device list with
// its offline devices, the device matching and the cabinets' online state.

#include "MainWindow.h"

#include "AddOffLineDevicesDialog.h"
#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "ModalSeam.h"
#include "SceneView.h"
#include "ScreenScene.h"

#include <QMap>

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

// ---- records -----------------------------------------------------------------------

DeviceBaseInfo* MainWindow::createOfflineDevice(ushort modelId) const
{
    return createDevice(modelId, QStringLiteral("A1"), 0, 0);
}

DeviceBaseInfo* MainWindow::createDevice(ushort modelId, const QString& portName, signed char index,
                                         uchar online) const
{
    if (!hasCapability(modelId))
        return nullptr;
    return new DeviceBaseInfo(modelId, portName, index, true, static_cast<uchar>(modelPortCount(modelId)), 1, online);
}

void MainWindow::releaseProjectDevices(QList<DeviceBaseInfo*>& devices)
{
    while (!devices.isEmpty()) {
        DeviceBaseInfo* device = devices.takeFirst();
        dropDeviceReferences(device);
        device->deleteLater();
    }
}

// Nothing derived from the device list may keep a record that goes.
void MainWindow::dropDeviceReferences(const DeviceBaseInfo* device)
{
    if (!device)
        return;
    m_pBackup->roles().remove(const_cast<DeviceBaseInfo*>(device));
    m_pBackup->pendingRoles().remove(const_cast<DeviceBaseInfo*>(device));
    for (auto it = m_pBackup->onlineDevices().begin(); it != m_pBackup->onlineDevices().end();) {
        if (it.value() == device)
            it = m_pBackup->onlineDevices().erase(it);
        else
            ++it;
    }
    if (m_pCurrentDevice == device)
        m_pCurrentDevice = nullptr;
}

void MainWindow::setProjectDevices(const QList<DeviceBaseInfo*>& devices)
{
    releaseProjectDevices(m_deviceList);
    for (const DeviceBaseInfo* device : devices) {
        if (device)
            m_deviceList.append(new DeviceBaseInfo(*device));
    }
}

void MainWindow::mergeProjectDevices(const QList<DeviceBaseInfo*>& devices)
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

void MainWindow::setProjectDevicesOffline()
{
    for (DeviceBaseInfo* device : qAsConst(m_deviceList))
        device->setDevOnlineState(0);
}

int MainWindow::indexOfOnlineDevice(const DeviceBaseInfo* device) const
{
    if (!device)
        return -1;
    for (int i = 0; i < m_onlineDeviceList.size(); ++i) {
        if (*m_onlineDeviceList.at(i) == *device)
            return i;
    }
    return -1;
}

void MainWindow::takeOnlineDevices(const QList<DeviceBaseInfo>& devices)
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

// ---- the drawer in line with the device list --------------------------------------------

void MainWindow::syncDeviceDrawer()
{
    if (!m_pDeviceDrawer)
        return;
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    QList<DeviceBaseInfo*> added;
    for (DeviceBaseInfo* device : qAsConst(m_deviceList)) {
        if (DrawerItem* item = findDrawerItem(device))
            updateDrawerItem(device, item, true);
        else
            added.append(device);
    }
    for (DrawerItem* item : items) {
        if (!projectDeviceOfDrawerItem(item))
            m_pDeviceDrawer->removeDrawerItem(item);
    }
    for (DeviceBaseInfo* device : qAsConst(added))
        addDeviceDrawerItem(m_pDeviceDrawer, device, false, false);
    // Drawer index i stands for device i: a list in another order than
    // the drawer's gets its items anew.
    bool inOrder = m_pDeviceDrawer->drawerItemList().size() == m_deviceList.size();
    for (int i = 0; inOrder && i < m_deviceList.size(); ++i)
        inOrder = findDrawerItem(m_deviceList.at(i)) == m_pDeviceDrawer->drawerItemList().at(i);
    if (!inOrder) {
        m_pDeviceDrawer->clearDrawerItems();
        for (DeviceBaseInfo* device : qAsConst(m_deviceList))
            addDeviceDrawerItem(m_pDeviceDrawer, device, false, false);
    }
    // The contents once for all items, not once per device.
    for (DrawerItem* item : m_pDeviceDrawer->drawerItemList())
        fillDrawerItemPorts(item, item->getMoudelID());
    updateBackupPortItems();
    selectDeviceByIndex(m_pDeviceDrawer->drawerItemList().size() - 1);
    updatePortLoads(false);
}

void MainWindow::rebuildDeviceDrawer(const QList<DeviceBaseInfo*>& devices)
{
    if (!m_pDeviceDrawer)
        return;
    m_pDeviceDrawer->clearDrawerItems();
    setProjectDevices(devices);
    for (DeviceBaseInfo* device : qAsConst(m_deviceList))
        addDeviceDrawerItem(m_pDeviceDrawer, device, false, false);
    selectDeviceByIndex(m_pDeviceDrawer->drawerItemList().size() - 1);
}

void MainWindow::loadProjectDevices(bool online, const QList<DeviceBaseInfo*>& devices)
{
    setProjectDevices(devices);
    if (online)
        mergeProjectDevices(m_onlineDeviceList);
    else
        setProjectDevicesOffline();
    syncDeviceDrawer();
}

// ---- offline devices -----------------------------------------------------------------

void MainWindow::slot_addOfflineDevices()
{
    delete m_pAddOffLineDevicesDialog;
    m_pAddOffLineDevicesDialog = new AddOffLineDevicesDialog(this);
    m_pAddOffLineDevicesDialog->setExistingDeviceCount(m_pDeviceDrawer ? m_pDeviceDrawer->drawerItemList().size()
                                                                       : 0);
    int highest = 0;
    for (const DeviceBaseInfo* device : qAsConst(m_deviceList))
        highest = qMax(highest, offlinePortNumber(device->getCommPortName()));
    AddOffLineDevicesDialog::setDeviceNameIndex(highest);
    if (ModalSeam::exec(m_pAddOffLineDevicesDialog) != QDialog::Accepted)
        return;
    addOfflineDevicesFromRows(m_pAddOffLineDevicesDialog->getTableRows());
}

void MainWindow::addOfflineDevicesFromRows(const QList<QStringList>& rows)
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
            DeviceBaseInfo* device = createDevice(static_cast<ushort>(modelId), portName, static_cast<signed char>(i), 0);
            if (!device)
                continue;
            m_deviceList.append(device);
            addDeviceDrawerItem(m_pDeviceDrawer, device, false, false);
        }
    }
    if (!rows.isEmpty() && m_pDeviceDrawer)
        selectDeviceByIndex(m_pDeviceDrawer->drawerItemList().size() - 1);
}

void MainWindow::on_deleteDeviceItem(DrawerItem* item)
{
    if (!item)
        return;
    const int answer =
        CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否要删除离线设备？"), tr("是"), tr("否"));
    if (answer == 1)
        deleteOfflineDevice(item);
}

void MainWindow::slot_clearOfflineDevices()
{
    if (!m_pDeviceDrawer)
        return;
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    const bool anyOffline = std::any_of(items.begin(), items.end(), [](const DrawerItem* item) {
        return !item->getBOnline();
    });
    if (!anyOffline)
        return;
    const int answer =
        CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否要删除所有离线设备？"), tr("是"), tr("否"));
    if (answer == 1)
        deleteAllOfflineDevices();
}

void MainWindow::deleteAllOfflineDevices()
{
    if (!m_pDeviceDrawer)
        return;
    const QList<DrawerItem*> items = m_pDeviceDrawer->drawerItemList();
    for (DrawerItem* item : items) {
        if (!item->getBOnline())
            deleteOfflineDevice(item);
    }
}

void MainWindow::deleteOfflineDevice(DrawerItem* item)
{
    if (!item)
        return;
    for (SceneView* view : qAsConst(m_sceneViews))
        view->releaseDeviceCabinets(static_cast<quint8>(item->getSenderIndex()), item->getDevicePortName());
    removeDeviceItem(item);
    if (m_deviceList.isEmpty()) {
        m_structCabinet.deviceIndex = -1;
        m_structCabinet.portIndex = -1;
        m_currentPortIndex = -1;
        for (SceneView* view : qAsConst(m_sceneViews))
            view->getScreenScene()->setCurrentPortInfo(m_structCabinet, true);
    }
}

void MainWindow::removeDeviceItem(DrawerItem* item)
{
    if (!item || !m_pDeviceDrawer)
        return;
    const int index = m_pDeviceDrawer->getItemIndexByDrawerItem(item);
    forgetDevice(projectDeviceOfDrawerItem(item));
    m_pDeviceDrawer->removeDrawerItem(item);
    const int count = m_pDeviceDrawer->drawerItemList().size();
    if (index > 0 && index <= count)
        selectDeviceByIndex(index - 1);
    else if (count > 0)
        selectDeviceByIndex(count - 1);
}

void MainWindow::forgetDevice(DeviceBaseInfo* device)
{
    if (!device)
        return;
    m_pBackup->roles().remove(device);
    m_pBackup->pendingRoles().remove(device);
    if (QList<BackInfo*>* pairs = m_pBackup->records().value(device->getCommPortName(), nullptr)) {
        for (int i = pairs->size() - 1; i >= 0; --i) {
            BackInfo* pair = pairs->at(i);
            if (!pair || pair->MSTDevice == device->getDeviceID() || pair->SLVDevice == device->getDeviceID()) {
                pairs->removeAt(i);
                delete pair;
            }
        }
        if (pairs->isEmpty()) {
            m_pBackup->records().remove(device->getCommPortName());
            delete pairs;
        }
    }
    const QString port = device->getCommPortName();
    for (auto it = m_pBackup->onlineDevices().begin(); it != m_pBackup->onlineDevices().end();) {
        const DeviceBaseInfo* stored = it.value();
        if (it.value() == device
            || (it.key() == port && stored && stored->getDeviceID() == device->getDeviceID()
                && stored->getDevModelID() == device->getDevModelID()))
            it = m_pBackup->onlineDevices().erase(it);
        else
            ++it;
    }
    removeDeviceOffsets(*device);
    dropDeviceReferences(device);
    m_deviceList.removeOne(device);
    delete device;
}

QList<BackInfo> MainWindow::backupPairsOfPort(const QString& portName) const
{
    QList<BackInfo> pairs;
    if (const QList<BackInfo*>* list = m_pBackup->records().value(portName, nullptr)) {
        for (const BackInfo* pair : *list) {
            if (pair)
                pairs.append(*pair);
        }
    }
    return pairs;
}

// ---- device matching -------------------------------------------------------------------

void MainWindow::applyDeviceMatching(const QList<MatchDeviceRow>& fileRows, const QList<MatchDeviceRow>& onlineRows)
{
    bool moved = false;
    const int pairs = qMin(fileRows.size(), onlineRows.size());
    for (int p = 0; p < pairs; ++p) {
        const MatchDeviceRow& file = fileRows.at(p);
        const MatchDeviceRow& online = onlineRows.at(p);
        if (file.deviceCount <= 0)
            continue;
        const int connected = qMin(file.deviceCount, online.deviceCount);
        // The list changes under the loop (records are replaced in the
        // screens, not in the list): walk a snapshot.
        const QList<DeviceBaseInfo*> devices = m_deviceList;
        for (int a = 0; a < devices.size(); ++a) {
            DeviceBaseInfo* device = devices.at(a);
            if (device->getDeviceName() != file.deviceName || device->getCommPortName() != file.portName
                || device->getDeviceID() >= file.deviceCount)
                continue;
            const bool isOnline = device->getDeviceID() < connected;
            updateDeviceDrawerItem(online.portName, a, isOnline);
            replaceMatchedDevice(online.deviceName, online.portName, device->getDeviceID(), file.deviceName,
                                 file.portName);
            const DeviceBaseInfo before(*device);
            device->setCommPortName(online.portName);
            device->setDevOnlineState(isOnline ? 1 : 0);
            device->setDevConnectCount(static_cast<uchar>(online.deviceCount));
            moveDeviceOffsets(before, *device);
            moved = true;
        }
        if (file.portName != online.portName) {
            if (QList<BackInfo*>* entry = m_pBackup->records().take(file.portName)) {
                for (BackInfo* pair : qAsConst(*entry)) {
                    pair->MSTComName = online.portName;
                    pair->SLVComName = online.portName;
                }
                // An entry already under the online port keeps its pairs.
                if (QList<BackInfo*>* existing = m_pBackup->records().value(online.portName, nullptr)) {
                    existing->append(*entry);
                    delete entry;
                } else {
                    m_pBackup->records().insert(online.portName, entry);
                }
            }
        }
    }
    if (!moved)
        return;
    setOnlineMode(true);
    for (DrawerItem* item : m_pDeviceDrawer->drawerItemList())
        fillDrawerItemPorts(item, item->getMoudelID());
    updateBackupPortItems();
    pressPortItem(m_pDeviceDrawer->getSelectItem(), m_structCabinet.portIndex);
    const int selected = m_pDeviceDrawer->getSelectItem();
    if (selected >= 0) {
        DrawerItem* item = m_pDeviceDrawer->drawerItemList().at(selected);
        selectDevice(item, false);
        item->setWorkSpaceisShow(false);
        item->setWorkSpaceisShow(true);
    }
    if (ScreenScene* scene = currentScene())
        fillCabinetProperty(scene->getSelectedCabinetInfos());
    m_refreshDevicesAfterSend = true;
}

void MainWindow::replaceMatchedDevice(const QString& onlineName, const QString& onlinePort, int index,
                                      const QString& fileName, const QString& filePort)
{
    QList<DeviceBaseInfo*> from;
    for (const DeviceBaseInfo* device : qAsConst(m_deviceList)) {
        if (device->getDeviceName() == fileName && device->getCommPortName() == filePort
            && device->getDeviceID() == index)
            from.append(new DeviceBaseInfo(*device));
    }
    QList<DeviceBaseInfo*> to;
    int lentModel = -1;
    for (const DeviceBaseInfo* device : qAsConst(m_onlineDeviceList)) {
        if (device->getDeviceName() != onlineName || device->getCommPortName() != onlinePort)
            continue;
        if (device->getDeviceID() == index) {
            to.append(new DeviceBaseInfo(*device));
            m_matchedPorts.append(onlinePort);
        } else {
            lentModel = device->getDevModelID();
        }
    }
    if (to.isEmpty()) {
        auto* record = new DeviceBaseInfo;
        record->setCommPortName(onlinePort);
        record->setDeviceName(onlineName);
        record->setDevModelID(lentModel);
        record->setDeviceID(static_cast<signed char>(index));
        record->setDevOnlineState(0);
        to.append(record);
        m_matchedPorts.append(onlinePort);
    }
    for (SceneView* view : qAsConst(m_sceneViews)) {
        for (int i = 0; i < from.size() && i < to.size(); ++i)
            view->getScreenScene()->replaceDevice(from.at(i), to.at(i));
    }
    qDeleteAll(from);
    qDeleteAll(to);
    if (m_pDeviceDrawer && m_pDeviceDrawer->getSelectItem() >= 0)
        pressPortItem(m_pDeviceDrawer->getSelectItem(), m_currentPortIndex);
}

// ---- cabinets' online state -----------------------------------------------------------

void MainWindow::on_timerUpdateCanbinet()
{
    if (!m_cabinetRefreshPending)
        return;
    m_cabinetRefreshPending = false;
    refreshCabinetOnlineState();
}

QList<int> MainWindow::matchReadBackCabinets(const QList<const CabinetInfo*>& cabinets,
                                             const QMap<int, QList<ReadBackCabinetInfo>>& readBack)
{
    // Keyed "port-connect", in text order; a later card with the same key
    // replaces an earlier one.
    QMap<QString, ReadBackCabinetInfo> cards;
    for (auto port = readBack.constBegin(); port != readBack.constEnd(); ++port) {
        for (const ReadBackCabinetInfo& card : port.value())
            cards.insert(QString::number(card.getPortIndex()) + QLatin1Char('-') + QString::number(card.getScannerIndex()),
                         card);
    }
    QList<int> order;
    for (int i = 0; i < cabinets.size(); ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(), [&cabinets](int a, int b) {
        return cabinets.at(a)->getUnConnectID() < cabinets.at(b)->getUnConnectID();
    });
    QList<int> online;
    for (int i : qAsConst(order)) {
        const CabinetInfo* cabinet = cabinets.at(i);
        if (!cabinet->isConnected())
            continue;
        const QString port = QString::number(int(cabinet->getUnPortID()));
        for (auto card = cards.begin(); card != cards.end(); ++card) {
            if (card.key().section(QLatin1Char('-'), 0, 0) != port)
                continue;
            if (uint(card.value().getWidth()) != cabinet->getWidth()
                || uint(card.value().getHeight()) != cabinet->getHeight())
                continue;
            online.append(i);
            cards.erase(card);
            break;
        }
    }
    std::sort(online.begin(), online.end());
    return online;
}

void MainWindow::refreshCabinetOnlineState()
{
    ++m_cabinetRefreshCount;
    for (SceneView* view : qAsConst(m_sceneViews))
        view->setAllCabinetsOnline(false);
    DeviceDataAdapter* adapter = m_pDeviceAdapter.data();
    if (!adapter)
        return;
    for (DeviceBaseInfo* device : qAsConst(m_deviceList)) {
        if (device->getDevOnlineState() == 0)
            continue;
        // By the device's key: the adapter's list is in server order and
        // holds no offline device.
        DevicePropertyData* record = nullptr;
        adapter->getDevicePropertyData(device, record);
        if (!record)
            continue;
        QList<CabinetControl*> items;
        QList<const CabinetInfo*> cabinets;
        for (SceneView* view : qAsConst(m_sceneViews)) {
            DeviceControl* frame = view->deviceControl(device);
            if (!frame)
                continue;
            for (QGraphicsItem* graphics : frame->getCabinetItems()) {
                auto* cabinet = dynamic_cast<CabinetControl*>(graphics);
                if (cabinet && cabinet->getCabinetInfo()) {
                    items.append(cabinet);
                    cabinets.append(cabinet->getCabinetInfo());
                }
            }
        }
        if (items.isEmpty())
            continue;
        for (int i : matchReadBackCabinets(cabinets, record->getPortCabinets()))
            items.at(i)->setOnLine(true);
    }
}
