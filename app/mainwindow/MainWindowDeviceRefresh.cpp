// The devices' refresh through the device data adapter, the reconnect of
// all controllers and the end of a refresh.

#include "MainWindow.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetButton.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "DeviceToolWidget.h"
#include "Dialog_Processing.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "DrawerItemContent.h"
#include "ProcessControl.h"
#include "ProgramFolder.h"
#include "ReadBackCabinetInfo.h"
#include "RowLineItem.h"
#include "SceneView.h"
#include "ScreenInfPublisher.h"
#include "ScreenScene.h"
#include "Ui_MainWindow.h"
#include "WidgetControllBoard.h"
#include "sendProperty.h"

#include <QAbstractButton>
#include <QFrame>
#include <QTimer>

namespace {

constexpr int BackupModel = 0x7302;
constexpr int ReconnectGuardMs = 40000;
constexpr int MaxVisibleRows = 4;

} // namespace

void MainWindow::initDeviceListConnections()
{
    checkConnection(connect(m_pDeviceToolWidget, &DeviceToolWidget::signal_refreshClicked, this,
                            &MainWindow::slot_refreshClicked),
                    "deviceTool.signal_refreshClicked");
    checkConnection(connect(m_pDeviceToolWidget, &DeviceToolWidget::signal_reconnectClicked, this,
                            &MainWindow::slot_reconnectClicked),
                    "deviceTool.signal_reconnectClicked");
    checkConnection(connect(m_pAddOfflineDevicesButton, &QAbstractButton::clicked, this,
                            &MainWindow::slot_addOfflineDevices),
                    "addOfflineDevices.clicked");
    checkConnection(connect(m_pClearOfflineDevicesButton, &QAbstractButton::clicked, this,
                            &MainWindow::slot_clearOfflineDevices),
                    "clearOfflineDevices.clicked");
    checkConnection(connect(m_pCabinetUpdateTimer, &QTimer::timeout, this, &MainWindow::on_timerUpdateCanbinet),
                    "cabinetUpdateTimer.timeout");
    checkConnection(connect(m_pReconnectTimer, &QTimer::timeout, this, &MainWindow::slot_reconnectTimedOut),
                    "reconnectTimer.timeout");
    if (m_pScreenInfPublisher)
        checkConnection(connect(m_pScreenInfPublisher, &ScreenInfPublisher::signal_DataChanged, this,
                                &MainWindow::slot_publisherDevicesChanged),
                        "publisher.signal_DataChanged(devices)");
    m_pDeviceAdapter = DeviceDataAdapter::getInstance();
    DeviceDataAdapter* adapter = m_pDeviceAdapter.data();
    checkConnection(connect(adapter, &DeviceDataAdapter::signals_updateDeviceStart, this,
                            &MainWindow::slot_updateDeviceStart),
                    "adapter.signals_updateDeviceStart");
    checkConnection(connect(adapter, &DeviceDataAdapter::signals_updateDeviceCompleted, this,
                            &MainWindow::slot_updateDeviceCompleted),
                    "adapter.signals_updateDeviceCompleted");
    checkConnection(connect(adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted, this,
                            &MainWindow::slot_updateAllDeviceCompleted),
                    "adapter.signals_updateAllDeviceCompleted");
}

QString MainWindow::serverProgramPath() const
{
    return ProgramFolder::path() + QLatin1Char('/') + DeviceDataAdapter::serverProgramName() + QLatin1Char('/')
           + ProcessControl::executableName(DeviceDataAdapter::serverProgramName());
}

// ---- refresh -----------------------------------------------------------------------

void MainWindow::slot_refreshClicked()
{
    if (m_onlineDeviceList.isEmpty())
        return;
    m_pDeviceToolWidget->setRefreshBtnEnabled(false);
    holdMonitoringPause(MonitorPause::Refresh);
    refreshAllDevices();
}

void MainWindow::refreshAllDevices()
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
void MainWindow::takeAdapterDevices()
{
    DeviceDataAdapter* adapter = m_pDeviceAdapter.data();
    if (!adapter)
        return;
    QList<DeviceBaseInfo> devices;
    for (int i = 0; DeviceBaseInfo* device = adapter->getDevice(i); ++i)
        devices.append(*device);
    takeOnlineDevices(devices);
}

void MainWindow::slot_updateDeviceStart(void* sender, int index)
{
    Q_UNUSED(sender)
    DeviceDataAdapter* adapter = m_pDeviceAdapter.data();
    const DeviceBaseInfo* device = adapter ? adapter->getDevice(index) : nullptr;
    DrawerItem* item = findDrawerItem(device);
    if (!item)
        return;
    item->setDevicePortName(tr("设备正在刷新中，请稍等"), false);
    if (m_pProcessingDialog && !m_pProcessingDialog->isVisible()) {
        m_pProcessingDialog->setTextLabelValue(tr("正在读取硬件信息..."), false);
        m_pProcessingDialog->showNormal();
    }
}

// The backup model uses its second port as the backup of its first when
// its coaxial ports say so. Only this device's pairs are touched, and only
// after a read that succeeded.
void MainWindow::storeCoaxialBackupPair(DeviceBaseInfo* device, const DevicePropertyData* record)
{
    if (!device || !record || !record->isReadOk())
        return;
    const QString port = device->getCommPortName();
    QList<BackInfo*>* pairs = m_pBackup->records().value(port, nullptr);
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
            m_pBackup->records().insert(port, pairs);
        }
        pairs->append(BackupRecords::newOwnPortPair(port, device));
    } else if (pairs && pairs->isEmpty()) {
        m_pBackup->records().remove(port);
        delete pairs;
    }
}

void MainWindow::slot_updateDeviceCompleted(void* sender, int index)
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
    for (DeviceBaseInfo* own : qAsConst(m_deviceList)) {
        if (*own == *known) {
            device = own;
            break;
        }
    }
    DrawerItem* item = findDrawerItem(device);
    if (device->getDevModelID() == BackupModel)
        storeCoaxialBackupPair(device, record);
    if (item)
        updateDrawerItem(device, item, true);
    if (!record || !record->isReadOk()) {
        setStatusBarMsg(tr("刷新设备数据失败！"), true);
        return;
    }
    m_devicePropertyList.append(record);
    m_portCabinetModels.clear();
    record->getPortCabinetModels(m_portCabinetModels);
    if (item)
        fillPortRowsFromReadBack(index, item, device, record->getPortCabinets());
}

void MainWindow::updateDrawerItem(DeviceBaseInfo* device, DrawerItem* item, bool keepContent)
{
    if (!item || !device)
        return;
    item->setDevicePortName(device->getCommPortName(), false);
    item->setMoudelID(device->getDevModelID());
    item->setSenderIndex(device->getDeviceID());
    item->setBOnline(device->getDevOnlineState() == 1);
    if (!keepContent && m_pDeviceDrawer) {
        for (DrawerItem* each : m_pDeviceDrawer->drawerItemList())
            fillDrawerItemPorts(each, each->getMoudelID());
        updateBackupPortItems();
    }
    item->setDeviceName(drawerItemName(device));
}

QString MainWindow::drawerItemName(const DeviceBaseInfo* device)
{
    QString name;
    if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance()) {
        if (const DeviceCapability* capability = collection->getDeviceCapMap().value(device->getDevModelID(), nullptr))
            name = capability->Name;
    }
    return name + QLatin1Char('-') + QString::number(int(device->getDeviceID()) + 1);
}

void MainWindow::fillPortRowsFromReadBack(int adapterIndex, DrawerItem* item, DeviceBaseInfo* device,
                                          const QMap<int, QList<ReadBackCabinetInfo>>& readBack)
{
    if (!item || !device)
        return;
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    const DeviceCapability* capability =
        collection ? collection->getDeviceCapMap().value(device->getDevModelID(), nullptr) : nullptr;
    if (!capability)
        return;
    auto* content = new DrawerItemContent(nullptr);
    checkConnection(connect(content, &DrawerItemContent::signal_ItemContentPortItemPressed, item,
                            &DrawerItem::on_itemContentPortItemPressed),
                    "drawerContent.signal_ItemContentPortItemPressed");
    checkConnection(connect(content, &DrawerItemContent::signal_notifyChangedPortInfo, this,
                            &MainWindow::on_notifyChangedPortInfo),
                    "drawerContent.signal_notifyChangedPortInfo");
    checkConnection(connect(content, &DrawerItemContent::signal_notifyAddBeenTakenCabinetModel, this,
                            &MainWindow::on_notifyAddBeenTakenCabinetModel),
                    "drawerContent.signal_notifyAddBeenTakenCabinetModel");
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
    content->setToolTipText(tr("鼠标滚动可操作"));
    item->addItem(content);
    item->setScrollAreaHeight(count <= MaxVisibleRows ? count * m_portRowHeight : MaxVisibleRows * m_portRowHeight);
}

// The end of a refresh: the online list and the project's devices follow
// the server, and every step that paused something resumes it.
void MainWindow::slot_updateAllDeviceCompleted(void* sender)
{
    Q_UNUSED(sender)
    m_pDeviceToolWidget->setRefreshBtnEnabled(true);
    if (m_pProcessingDialog && m_pProcessingDialog->isVisible())
        m_pProcessingDialog->hide();
    takeAdapterDevices();
    if (m_isOnline) {
        bool changed = false;
        for (const DeviceBaseInfo* online : qAsConst(m_onlineDeviceList)) {
            const DeviceBaseInfo* own = nullptr;
            for (const DeviceBaseInfo* each : qAsConst(m_deviceList)) {
                if (*each == *online)
                    own = each;
            }
            if (!own || own->getDevOnlineState() != online->getDevOnlineState() || !findDrawerItem(own))
                changed = true;
        }
        for (const DeviceBaseInfo* own : qAsConst(m_deviceList)) {
            if (own->getDevOnlineState() != 0 && indexOfOnlineDevice(own) < 0)
                changed = true;
        }
        if (changed) {
            mergeProjectDevices(m_onlineDeviceList);
            syncDeviceDrawer();
            // The read-back rows of the devices just read.
            if (DeviceDataAdapter* adapter = m_pDeviceAdapter.data()) {
                for (int i = 0; DeviceBaseInfo* known = adapter->getDevice(i); ++i) {
                    DevicePropertyData* record = nullptr;
                    adapter->getDevicePropertyData(i, record);
                    DeviceBaseInfo* own = nullptr;
                    for (DeviceBaseInfo* each : qAsConst(m_deviceList)) {
                        if (*each == *known)
                            own = each;
                    }
                    DrawerItem* item = findDrawerItem(own);
                    if (!record || !record->isReadOk() || !item)
                        continue;
                    m_portCabinetModels.clear();
                    record->getPortCabinetModels(m_portCabinetModels);
                    fillPortRowsFromReadBack(i, item, own, record->getPortCabinets());
                }
                updateBackupPortItems();
            }
        }
    }
    m_cabinetRefreshPending = true;
    const int selected = m_pDeviceDrawer ? m_pDeviceDrawer->getSelectItem() : -1;
    if (selected >= 0) {
        pressPortItem(selected, m_currentPortIndex >= 0 ? m_currentPortIndex : firstEnabledPortIndex());
        updateBackupPortItems();
    }
    if (!allScreensEmpty()) {
        applyAllDeviceResolutions();
        m_cabinetRefreshPending = true;
    }
    // There is no seam adjustment window yet, so there is none to ask
    // about closing when the screens changed.
    refreshAllDeviceControls();
    for (DeviceBaseInfo* device : qAsConst(m_deviceList)) {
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
    updatePortLoads(true);
    // Monitoring resumes on every path that paused it; a send that runs
    // meanwhile holds its own pause until it ends.
    releaseMonitoringPause(MonitorPause::Refresh);
}

// ---- reconnect --------------------------------------------------------------------

void MainWindow::slot_reconnectClicked()
{
    m_copiedItems.clear();
    m_deviceOffsets.clear();
    setHardwareToolsEnabled(true);
    beginReconnect();
    updateActions();
}

void MainWindow::beginReconnect()
{
    if (m_reconnecting)
        return;
    m_pUi->frame_hoverBar->hide();
    // A server that went away is started and registered again first: the
    // controllers can only be connected over a live link.
    DeviceDataAdapter* adapter = m_pDeviceAdapter.data();
    if (adapter && (!m_serverConnected || !adapter->isServerConnected()))
        m_serverConnected = adapter->reconnectServer(serverProgramPath());
    if (m_pProcessingDialog) {
        m_pProcessingDialog->setTextLabelValue(tr("正在重新连接设备..."), false);
        m_pProcessingDialog->showNormal();
        m_pProcessingDialog->raise();
    }
    m_reconnecting = true;
    m_pReconnectTimer->setInterval(ReconnectGuardMs);
    m_pReconnectTimer->start();
    if (m_pScreenInfPublisher)
        m_pScreenInfPublisher->refreshScreenInfo(this);
    else
        finishReconnect(false);
}

void MainWindow::slot_reconnectTimedOut()
{
    if (!m_reconnecting)
        return;
    finishReconnect(false);
}

void MainWindow::finishReconnect(bool succeeded)
{
    if (!m_reconnecting)
        return;
    m_reconnecting = false;
    m_pReconnectTimer->stop();
    if (m_pProcessingDialog && m_pProcessingDialog->isVisible())
        m_pProcessingDialog->hide();
    if (!succeeded) {
        setStatusBarMsg(tr("重新连接设备失败！"), true);
        return;
    }
    setStatusBarMsg(tr("重新连接设备成功。"), false);
    // A shown online window offers the hardware's screens and reads the
    // devices again; otherwise the devices are only read. The drawer
    // follows them once they are read.
    if (m_isOnline && isVisible())
        checkOnlineDevicesAndUpdate();
    else
        refreshAllDevices();
}

// The publisher's data: the online devices are taken, and the answer to the
// window's own reconnect ends it. Data the window did not ask for changes
// nothing else yet: the notice bar that would offer it is not wired.
void MainWindow::slot_publisherDevicesChanged(void* publisher, void* tag, bool loaded, bool reloaded)
{
    Q_UNUSED(publisher)
    Q_UNUSED(loaded)
    Q_UNUSED(reloaded)
    if (!m_pScreenInfPublisher)
        return;
    takeOnlineDevices(m_pScreenInfPublisher->getDeviceList());
    if (tag == this && m_reconnecting)
        finishReconnect(!m_pScreenInfPublisher->lastCycleFailed());
}
