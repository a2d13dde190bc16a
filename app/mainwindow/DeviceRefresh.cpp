#include "DeviceRefresh.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "DeviceLists.h"
#include "DevicePropertyData.h"
#include "Dialog_Processing.h"
#include "DrawerItem.h"
#include "DrawerItemContent.h"
#include "EditorCommonFunction.h"
#include "JobHost.h"
#include "MonitorServerPause.h"
#include "ProcessControl.h"
#include "ProgramFolder.h"
#include "ReadBackCabinetInfo.h"
#include "SceneView.h"
#include "ScreenInfPublisher.h"
#include "ScreenScene.h"
#include "sendProperty.h"

#include <QCoreApplication>
#include <QMap>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int RefreshBackupModel = 0x7302;
constexpr int ReconnectGuardMs = 40000;

} // namespace

DeviceRefresh::DeviceRefresh(JobHost& host, DrawerView& drawer, Window& window, DeviceLists& lists)
    : m_host(host)
    , m_drawer(drawer)
    , m_window(window)
    , m_lists(lists)
    , m_pReconnectTimer(new QTimer(this))
{
    m_pReconnectTimer->setSingleShot(true);
}

void DeviceRefresh::initDeviceListConnections()
{
    m_host.checkConnection(connect(m_pReconnectTimer, &QTimer::timeout, this, &DeviceRefresh::slot_reconnectTimedOut),
                           "reconnectTimer.timeout");
    if (ScreenInfPublisher* publisher = m_window.publisher())
        m_host.checkConnection(connect(publisher, &ScreenInfPublisher::signal_DataChanged, this,
                                       &DeviceRefresh::slot_publisherDevicesChanged),
                               "publisher.signal_DataChanged(devices)");
    m_pDeviceAdapter = DeviceDataAdapter::getInstance();
    DeviceDataAdapter* adapter = m_pDeviceAdapter.data();
    m_host.checkConnection(
        connect(adapter, &DeviceDataAdapter::signals_updateDeviceStart, this, &DeviceRefresh::slot_updateDeviceStart),
        "adapter.signals_updateDeviceStart");
    m_host.checkConnection(connect(adapter, &DeviceDataAdapter::signals_updateDeviceCompleted, this,
                                   &DeviceRefresh::slot_updateDeviceCompleted),
                           "adapter.signals_updateDeviceCompleted");
    m_host.checkConnection(connect(adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted, this,
                                   &DeviceRefresh::slot_updateAllDeviceCompleted),
                           "adapter.signals_updateAllDeviceCompleted");
}

QString DeviceRefresh::serverProgramPath() const
{
    return ProgramFolder::path() + QLatin1Char('/') + DeviceDataAdapter::serverProgramName() + QLatin1Char('/')
           + ProcessControl::executableName(DeviceDataAdapter::serverProgramName());
}

void DeviceRefresh::slot_refreshClicked()
{
    if (m_lists.onlineDevices().isEmpty())
        return;
    m_window.setRefreshEnabled(false);
    m_host.monitorPause().hold(MonitorServerPause::Holder::Refresh);
    refreshAllDevices();
}

void DeviceRefresh::refreshAllDevices()
{
    m_devicePropertyList.clear();
    DeviceDataAdapter* adapter = m_pDeviceAdapter.data();
    if (!adapter || adapter->isUpdating()) {
        // A run already going ends with its own completion; without an
        // adapter nothing would end this one.
        if (!adapter)
            slot_updateAllDeviceCompleted(nullptr);
        return;
    }
    adapter->updateAllDevice();
}

// The server's devices after a refresh: the online list, and in an online
// project the project's devices and their drawer items.
void DeviceRefresh::takeAdapterDevices()
{
    DeviceDataAdapter* adapter = m_pDeviceAdapter.data();
    if (!adapter)
        return;
    QList<DeviceBaseInfo> devices;
    for (int i = 0; DeviceBaseInfo* device = adapter->getDevice(i); ++i)
        devices.append(*device);
    m_lists.takeOnlineDevices(devices);
}

void DeviceRefresh::slot_updateDeviceStart(void* sender, int index)
{
    Q_UNUSED(sender)
    DeviceDataAdapter* adapter = m_pDeviceAdapter.data();
    const DeviceBaseInfo* device = adapter ? adapter->getDevice(index) : nullptr;
    DrawerItem* item = m_drawer.findDrawerItem(device);
    if (!item)
        return;
    item->setDevicePortName(QCoreApplication::translate("MainWindow", "设备正在刷新中，请稍等"), false);
    Dialog_Processing* wait = m_host.waitDialog();
    if (wait && !wait->isVisible()) {
        wait->setTextLabelValue(QCoreApplication::translate("MainWindow", "正在读取硬件信息..."), false);
        wait->showNormal();
    }
}

// The backup model uses its second port as the backup of its first when
// its coaxial ports say so. Only this device's pairs are touched, and only
// after a read that succeeded.
void DeviceRefresh::storeCoaxialBackupPair(DeviceBaseInfo* device, const DevicePropertyData* record)
{
    if (!device || !record || !record->isReadOk())
        return;
    const QString port = device->getCommPortName();
    BackupRecords& backup = m_window.backupRecords();
    QList<BackInfo*>* pairs = backup.records().value(port, nullptr);
    if (pairs) {
        for (int i = pairs->size() - 1; i >= 0; --i) {
            BackInfo* pair = pairs->at(i);
            if (pair && pair->MSTComName == port && pair->MSTDevice == device->getDeviceID() && pair->MSTPort == 0
                && pair->SLVComName == port && pair->SLVDevice == device->getDeviceID() && pair->SLVPort == 1) {
                pairs->removeAt(i);
                delete pair;
            }
        }
    }
    if (record->isCoaxial()) {
        if (!pairs) {
            pairs = new QList<BackInfo*>;
            backup.records().insert(port, pairs);
        }
        pairs->append(BackupRecords::newOwnPortPair(port, device));
    } else if (pairs && pairs->isEmpty()) {
        backup.records().remove(port);
        delete pairs;
    }
}

QString DeviceRefresh::readFailureText(const DeviceBaseInfo* device, const DevicePropertyData* record)
{
    const QString failed = QCoreApplication::translate("MainWindow", "刷新设备数据失败！");
    using Fault = DevicePropertyData::ReadFault;
    const Fault fault = record ? record->readFault() : Fault::None;
    QString why;
    if (fault == Fault::BaseInfo)
        why = QCoreApplication::translate("MainWindow", "设备基本信息未读到");
    else if (fault == Fault::Edid)
        why = QCoreApplication::translate("MainWindow", "EDID未读到");
    else if (fault == Fault::EdidTiming)
        why = QCoreApplication::translate("MainWindow", "EDID的第一个详细时序没有总数，得不出刷新率");
    if (why.isEmpty())
        return failed;
    return failed + QLatin1Char(' ')
           + QCoreApplication::translate("MainWindow", "%1 设备%2：%3")
                 .arg(device->getCommPortName())
                 .arg(device->getDeviceID() + 1)
                 .arg(why);
}

void DeviceRefresh::slot_updateDeviceCompleted(void* sender, int index)
{
    Q_UNUSED(sender)
    DeviceDataAdapter* adapter = m_pDeviceAdapter.data();
    if (!adapter)
        return;
    DevicePropertyData* record = nullptr;
    adapter->getDevicePropertyData(index, record);
    DeviceBaseInfo* known = adapter->getDevice(index);
    if (!known)
        return;
    // The project's own record of the device, when it has one: what the
    // window derives is keyed by it, not by the adapter's list.
    DeviceBaseInfo* device = known;
    for (DeviceBaseInfo* own : m_lists.projectDevices()) {
        if (*own == *known) {
            device = own;
            break;
        }
    }
    DrawerItem* item = m_drawer.findDrawerItem(device);
    if (device->getDevModelID() == RefreshBackupModel)
        storeCoaxialBackupPair(device, record);
    if (item)
        m_drawer.updateDrawerItem(device, item);
    if (!record || !record->isReadOk()) {
        m_host.showStatus(readFailureText(device, record), true);
        return;
    }
    m_devicePropertyList.append(record);
    m_portCabinetModels.clear();
    record->getPortCabinetModels(m_portCabinetModels);
    if (item)
        fillPortRowsFromReadBack(index, item, device, record->getPortCabinets());
}

void DeviceRefresh::fillPortRowsFromReadBack(int adapterIndex, DrawerItem* item, DeviceBaseInfo* device,
                                             const QMap<int, QList<ReadBackCabinetInfo>>& readBack)
{
    if (!item || !device)
        return;
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    const DeviceCapability* capability =
        collection ? collection->getDeviceCapMap().value(device->getDevModelID(), nullptr) : nullptr;
    if (!capability)
        return;
    DrawerItemContent* content = m_drawer.newPortRows(item);
    content->setIndex(0);
    const sendProperty* send = capability->m_sendProperty;
    int kind = 3;
    int count = 0;
    if (send && send->getNetCount() != -1) {
        kind = 0;
        count = send->getNetCount();
    } else if (send && send->getCoaxialCount() != -1) {
        kind = 1;
        count = send->getCoaxialCount();
    } else if (send && send->getFibreCount() != -1) {
        kind = 2;
        count = send->getFibreCount();
    }
    for (int port = 0; port < count; ++port) {
        QList<StructCabinet> cabinets;
        const QList<CabinetModelCount> sizes = m_portCabinetModels.value(port);
        const QList<ReadBackCabinetInfo> cards = readBack.value(port);
        for (const CabinetModelCount& size : sizes) {
            for (const ReadBackCabinetInfo& card : cards) {
                if (card.getWidth() != size.getWidth() || card.getHeight() != size.getHeight())
                    continue;
                StructCabinet cabinet;
                cabinet.cabinetWidth = size.getWidth();
                cabinet.cabinetHeight = size.getHeight();
                cabinet.cabinetCount = size.getCount();
                cabinet.deviceName = device->getDeviceName();
                cabinet.portName = device->getCommPortName();
                cabinet.deviceType = device->getDevModelID();
                cabinet.deviceIndex = card.getSenderIndex();
                cabinet.portIndex = card.getPortIndex();
                cabinet.intValue1 = card.getScannerIndex();
                cabinet.intValue3 = adapterIndex;
                cabinet.onlineState = 0;
                cabinets.append(cabinet);
                break;
            }
        }
        content->addRowLineItem(port + 1, static_cast<ItemType>(kind), cabinets);
    }
    m_drawer.showPortRows(item, content, count);
}

// The end of a refresh: the online list and the project's devices follow
// the server, and every step that paused something resumes it.
void DeviceRefresh::slot_updateAllDeviceCompleted(void* sender)
{
    Q_UNUSED(sender)
    m_window.setRefreshEnabled(true);
    if (Dialog_Processing* wait = m_host.waitDialog(); wait && wait->isVisible())
        wait->hide();
    takeAdapterDevices();
    if (m_window.isOnlineMode()) {
        bool changed = false;
        for (const DeviceBaseInfo* online : m_lists.onlineDevices()) {
            const DeviceBaseInfo* own = nullptr;
            for (const DeviceBaseInfo* each : m_lists.projectDevices()) {
                if (*each == *online)
                    own = each;
            }
            if (!own || own->getDevOnlineState() != online->getDevOnlineState() || !m_drawer.findDrawerItem(own))
                changed = true;
        }
        for (const DeviceBaseInfo* own : m_lists.projectDevices()) {
            if (own->getDevOnlineState() != 0 && m_lists.indexOfOnlineDevice(own) < 0)
                changed = true;
        }
        if (changed) {
            m_lists.mergeProjectDevices(m_lists.onlineDevices());
            m_lists.syncDeviceDrawer();
            // The read-back rows of the devices just read.
            if (DeviceDataAdapter* adapter = m_pDeviceAdapter.data()) {
                for (int i = 0; DeviceBaseInfo* known = adapter->getDevice(i); ++i) {
                    DevicePropertyData* record = nullptr;
                    adapter->getDevicePropertyData(i, record);
                    DeviceBaseInfo* own = nullptr;
                    for (DeviceBaseInfo* each : m_lists.projectDevices()) {
                        if (*each == *known)
                            own = each;
                    }
                    DrawerItem* item = m_drawer.findDrawerItem(own);
                    if (!record || !record->isReadOk() || !item)
                        continue;
                    m_portCabinetModels.clear();
                    record->getPortCabinetModels(m_portCabinetModels);
                    fillPortRowsFromReadBack(i, item, own, record->getPortCabinets());
                }
                m_drawer.updateBackupPortItems();
            }
        }
        // The backup tables, roles and port states of the devices just
        // found, so that the project holds what the hardware does.
        if ((changed || m_backupReadPending) && !m_lists.onlineDevices().isEmpty())
            m_window.readBackupFromSoftSpace();
        m_backupReadPending = false;
    }
    requestCabinetRefresh();
    m_drawer.pressSelectedPort();
    if (!m_window.allScreensEmpty()) {
        m_window.applyAllDeviceResolutions();
        requestCabinetRefresh();
    }
    // The screens changed under a shown seam window: "否" keeps it and
    // ends here, the refresh's own pause released all the same.
    if (!m_window.askCloseSeamAfterRefresh()) {
        m_host.monitorPause().release(MonitorServerPause::Holder::Refresh);
        return;
    }
    m_window.refreshAllDeviceControls();
    for (DeviceBaseInfo* device : m_lists.projectDevices()) {
        for (const DevicePropertyData* record : qAsConst(m_devicePropertyList)) {
            const QString key = record->getDeviceKey();
            const int dash = key.lastIndexOf(QLatin1Char('-'));
            if (dash < 0)
                continue;
            bool ok = false;
            const int index = key.mid(dash + 1).toInt(&ok);
            if (ok && key.left(dash) == device->getCommPortName()
                && static_cast<signed char>(index) == device->getDeviceID())
                device->setIsEnabled8BitLoad(record->isStandardDepth());
        }
    }
    // The 8-bit flags just read change the ports' capacity.
    m_window.updatePortLoads(true);
    // Monitoring resumes on every path that paused it; a send that runs
    // meanwhile holds its own pause until it ends.
    m_host.monitorPause().release(MonitorServerPause::Holder::Refresh);
}

void DeviceRefresh::slot_reconnectClicked()
{
    m_window.prepareReconnect();
    beginReconnect();
    m_window.updateActions();
}

void DeviceRefresh::beginReconnect()
{
    if (m_window.isReconnecting())
        return;
    m_window.hideHoverBar();
    // A server that went away is started and registered again first: the
    // controllers can only be connected over a live link. It goes through the
    // start window's road when there is one, so that its state and the watch
    // of the next exit follow; the cached equipment table of a dead server
    // says nothing.
    DeviceDataAdapter* adapter = m_pDeviceAdapter.data();
    // A server process that ended counts as gone before its end is reported.
    const bool serverGone = !m_window.isServerConnected() || (adapter && !adapter->isServerRunning());
    if (const std::function<bool()> revive = m_window.serverReviver()) {
        if (serverGone)
            m_window.setServerConnected(revive());
    } else if (adapter && (serverGone || !adapter->isServerConnected())) {
        m_window.setServerConnected(adapter->reconnectServer(serverProgramPath()));
    }
    if (Dialog_Processing* wait = m_host.waitDialog()) {
        wait->setTextLabelValue(QCoreApplication::translate("MainWindow", "正在重新连接设备..."), false);
        wait->showNormal();
        wait->raise();
    }
    m_window.setReconnecting(true);
    m_pReconnectTimer->setInterval(ReconnectGuardMs);
    m_pReconnectTimer->start();
    if (ScreenInfPublisher* publisher = m_window.publisher())
        publisher->refreshScreenInfo(this);
    else
        finishReconnect(false);
}

void DeviceRefresh::slot_reconnectTimedOut()
{
    if (!m_window.isReconnecting())
        return;
    finishReconnect(false);
}

void DeviceRefresh::finishReconnect(bool succeeded)
{
    if (!m_window.isReconnecting())
        return;
    m_window.setReconnecting(false);
    m_pReconnectTimer->stop();
    if (Dialog_Processing* wait = m_host.waitDialog(); wait && wait->isVisible())
        wait->hide();
    if (!succeeded) {
        m_host.showStatus(QCoreApplication::translate("MainWindow", "重新连接设备失败！"), true);
        return;
    }
    m_host.showStatus(QCoreApplication::translate("MainWindow", "重新连接设备成功。"), false);
    // A shown online window offers the hardware's screens and reads the
    // devices again; otherwise the devices are only read. The drawer
    // follows them once they are read.
    if (m_window.isOnlineMode() && m_window.isShown())
        m_window.checkOnlineDevicesAndUpdate();
    else
        refreshAllDevices();
}

// The publisher's data: the online devices are taken, and the answer to the
// window's own reconnect ends it. Data the window did not ask for changes
// nothing else yet: the notice bar that would offer it is not wired.
void DeviceRefresh::slot_publisherDevicesChanged(void* publisher, void* tag, bool loaded, bool reloaded)
{
    Q_UNUSED(publisher)
    Q_UNUSED(loaded)
    Q_UNUSED(reloaded)
    ScreenInfPublisher* source = m_window.publisher();
    if (!source)
        return;
    m_lists.takeOnlineDevices(source->getDeviceList());
    if (tag == this && m_window.isReconnecting())
        finishReconnect(!source->lastCycleFailed());
}

void DeviceRefresh::on_timerUpdateCanbinet()
{
    if (!m_cabinetRefreshPending)
        return;
    m_cabinetRefreshPending = false;
    refreshCabinetOnlineState();
}

QList<int> DeviceRefresh::matchReadBackCabinets(const QList<const CabinetInfo*>& cabinets,
                                                const QMap<int, QList<ReadBackCabinetInfo>>& readBack)
{
    // Keyed "port-connect", in text order; a later card with the same key
    // replaces an earlier one.
    QMap<QString, ReadBackCabinetInfo> cards;
    for (auto port = readBack.constBegin(); port != readBack.constEnd(); ++port) {
        for (const ReadBackCabinetInfo& card : port.value())
            cards.insert(QString::number(card.getPortIndex()) + QLatin1Char('-')
                             + QString::number(card.getScannerIndex()),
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

void DeviceRefresh::refreshCabinetOnlineState()
{
    ++m_cabinetRefreshCount;
    const QList<SceneView*> views = m_host.sceneViews();
    for (SceneView* view : views)
        view->setAllCabinetsOnline(false);
    DeviceDataAdapter* adapter = m_pDeviceAdapter.data();
    if (!adapter)
        return;
    for (DeviceBaseInfo* device : m_lists.projectDevices()) {
        if (device->getDevOnlineState() == 0)
            continue;
        // By the device's key: the adapter's list is in server order and
        // holds no offline device.
        DevicePropertyData* record = nullptr;
        adapter->getDevicePropertyData(device, record);
        if (!record)
            continue;
        const QList<CabinetControl*> items = EditorCommonFunction::deviceCabinetItems(views, device);
        QList<const CabinetInfo*> cabinets;
        for (const CabinetControl* item : items)
            cabinets.append(item->getCabinetInfo());
        if (items.isEmpty())
            continue;
        for (int i : matchReadBackCabinets(cabinets, record->getPortCabinets()))
            items.at(i)->setOnLine(true);
    }
    // The Colour page shows the first online cabinet's read-back values.
    m_window.refreshColourPage();
}
