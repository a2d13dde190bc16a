// The window's device drawer, device list, refresh and matching functions:
// each hands its work to the job that keeps the state.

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
#include "DeviceDrawerController.h"
#include "DeviceLists.h"
#include "DeviceMatching.h"
#include "DevicePropertyData.h"
#include "DeviceRefresh.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "ModalSeam.h"
#include "SceneView.h"
#include "ScreenScene.h"

// ---- records ----------------------------------------------------------------

int MainWindow::modelPortCount(int modelId) const { return m_drawer->modelPortCount(modelId); }
int MainWindow::portKindOfModel(int modelId) const { return m_drawer->portKindOfModel(modelId); }
DeviceBaseInfo* MainWindow::createOfflineDevice(ushort modelId) const
{
    return m_deviceLists->createOfflineDevice(modelId);
}
DeviceBaseInfo* MainWindow::createDevice(ushort modelId, const QString& portName, signed char index, uchar online) const
{
    return m_deviceLists->createDevice(modelId, portName, index, online);
}
void MainWindow::setProjectDevices(const QList<DeviceBaseInfo*>& devices) { m_deviceLists->setProjectDevices(devices); }
void MainWindow::mergeProjectDevices(const QList<DeviceBaseInfo*>& devices)
{
    m_deviceLists->mergeProjectDevices(devices);
}
void MainWindow::setProjectDevicesOffline() { m_deviceLists->setProjectDevicesOffline(); }
void MainWindow::releaseProjectDevices(QList<DeviceBaseInfo*>& devices)
{
    m_deviceLists->releaseProjectDevices(devices);
}
int MainWindow::indexOfOnlineDevice(const DeviceBaseInfo* device) const
{
    return m_deviceLists->indexOfOnlineDevice(device);
}
void MainWindow::takeOnlineDevices(const QList<DeviceBaseInfo>& devices) { m_deviceLists->takeOnlineDevices(devices); }

// ---- device list and offline devices ----------------------------------------

void MainWindow::syncDeviceDrawer() { m_deviceLists->syncDeviceDrawer(); }
void MainWindow::rebuildDeviceDrawer(const QList<DeviceBaseInfo*>& devices)
{
    m_deviceLists->rebuildDeviceDrawer(devices);
}
void MainWindow::loadProjectDevices(bool online, const QList<DeviceBaseInfo*>& devices)
{
    m_deviceLists->loadProjectDevices(online, devices);
}
void MainWindow::slot_addOfflineDevices() { m_deviceLists->slot_addOfflineDevices(); }
void MainWindow::addOfflineDevicesFromRows(const QList<QStringList>& rows)
{
    m_deviceLists->addOfflineDevicesFromRows(rows);
}
void MainWindow::on_deleteDeviceItem(DrawerItem* item) { m_deviceLists->on_deleteDeviceItem(item); }
void MainWindow::slot_clearOfflineDevices() { m_deviceLists->slot_clearOfflineDevices(); }
void MainWindow::deleteAllOfflineDevices() { m_deviceLists->deleteAllOfflineDevices(); }
void MainWindow::deleteOfflineDevice(DrawerItem* item) { m_deviceLists->deleteOfflineDevice(item); }
void MainWindow::removeDeviceItem(DrawerItem* item) { m_deviceLists->removeDeviceItem(item); }
void MainWindow::forgetDevice(DeviceBaseInfo* device) { m_deviceLists->forgetDevice(device); }

// ---- drawer -----------------------------------------------------------------

DeviceBaseInfo* MainWindow::projectDeviceOfDrawerItem(const DrawerItem* item) const
{
    return m_drawer->projectDeviceOfDrawerItem(item);
}
DrawerItem* MainWindow::findDrawerItem(const DeviceBaseInfo* device) const { return m_drawer->findDrawerItem(device); }
void MainWindow::resizeDrawerForItem(DrawerItem* item) { m_drawer->resizeDrawerForItem(item); }
void MainWindow::fillDrawerItemPorts(DrawerItem* item, int modelId) { m_drawer->fillDrawerItemPorts(item, modelId); }
void MainWindow::updateDrawerItem(DeviceBaseInfo* device, DrawerItem* item, bool keepContent)
{
    m_drawer->updateDrawerItem(device, item, keepContent);
}
void MainWindow::selectDevice(DrawerItem* item, bool showFrames) { m_drawer->selectDevice(item, showFrames); }
void MainWindow::selectDeviceByIndex(int index) { m_drawer->selectDeviceByIndex(index); }
void MainWindow::highlightDrawerItem(int index) { m_drawer->highlightDrawerItem(index); }
void MainWindow::pressPortItem(int itemIndex, int portIndex) { m_drawer->pressPortItem(itemIndex, portIndex); }
int MainWindow::firstEnabledPortIndex() const { return m_drawer->firstEnabledPortIndex(); }
void MainWindow::setPortItemDisabled(int itemIndex, int portIndex, bool disabled)
{
    m_drawer->setPortItemDisabled(itemIndex, portIndex, disabled);
}
void MainWindow::updateBackupPortItems() { m_drawer->updateBackupPortItems(); }
void MainWindow::showCurrentDeviceFrames(bool selectCabinets) { m_drawer->showCurrentDeviceFrames(selectCabinets); }
void MainWindow::setHardwareToolsEnabled(bool enabled) { m_drawer->setHardwareToolsEnabled(enabled); }
bool MainWindow::allScreensEmpty() const { return m_drawer->allScreensEmpty(); }
void MainWindow::on_selectedCurrentItem(DrawerItem* item) { m_drawer->on_selectedCurrentItem(item); }
void MainWindow::on_itemContentPortItemPressed(DrawerItem* item, RowLineItem* row)
{
    m_drawer->on_itemContentPortItemPressed(item, row);
}
void MainWindow::slot_offlineItemContentPortItemPressed(DrawerItem* item, OfflinePortItemFrame* entry)
{
    m_drawer->slot_offlineItemContentPortItemPressed(item, entry);
}
void MainWindow::on_notifyChangedPortInfo(StructCabinet cabinet) { m_drawer->on_notifyChangedPortInfo(cabinet); }
void MainWindow::slot_selectPortChanged(const StructCabinet& port) { m_drawer->slot_selectPortChanged(port); }

// ---- refresh, reconnect and the cabinets' online state ------------------------

void MainWindow::slot_refreshClicked() { m_deviceRefresh->slot_refreshClicked(); }
void MainWindow::refreshAllDevices() { m_deviceRefresh->refreshAllDevices(); }
void MainWindow::slot_reconnectClicked() { m_deviceRefresh->slot_reconnectClicked(); }
void MainWindow::beginReconnect() { m_deviceRefresh->beginReconnect(); }
void MainWindow::slot_updateDeviceStart(void* sender, int index)
{
    m_deviceRefresh->slot_updateDeviceStart(sender, index);
}
void MainWindow::slot_updateDeviceCompleted(void* sender, int index)
{
    m_deviceRefresh->slot_updateDeviceCompleted(sender, index);
}
void MainWindow::slot_updateAllDeviceCompleted(void* sender) { m_deviceRefresh->slot_updateAllDeviceCompleted(sender); }
void MainWindow::fillPortRowsFromReadBack(int adapterIndex, DrawerItem* item, DeviceBaseInfo* device,
                                          const QMap<int, QList<ReadBackCabinetInfo>>& readBack)
{
    m_deviceRefresh->fillPortRowsFromReadBack(adapterIndex, item, device, readBack);
}
void MainWindow::on_timerUpdateCanbinet() { m_deviceRefresh->on_timerUpdateCanbinet(); }

// ---- device matching ----------------------------------------------------------

int MainWindow::classifyDeviceMatching() const { return m_deviceMatching->classifyDeviceMatching(); }
int MainWindow::askDeviceMatching() { return m_deviceMatching->askDeviceMatching(); }
bool MainWindow::matchDevicesBeforeSend() { return m_deviceMatching->matchDevicesBeforeSend(); }
void MainWindow::collectFileDeviceRows() { m_deviceMatching->collectFileDeviceRows(); }
QList<MatchDeviceRow> MainWindow::buildMatchingPortRows() const { return m_deviceMatching->buildMatchingPortRows(); }
QList<MatchDeviceRow> MainWindow::fileDeviceRows() const { return m_deviceMatching->fileDeviceRows(); }
void MainWindow::applyDeviceMatching(const QList<MatchDeviceRow>& fileRows, const QList<MatchDeviceRow>& onlineRows)
{
    m_deviceMatching->applyDeviceMatching(fileRows, onlineRows);
}
void MainWindow::replaceMatchedDevice(const QString& onlineName, const QString& onlinePort, int index,
                                      const QString& fileName, const QString& filePort)
{
    m_deviceMatching->replaceMatchedDevice(onlineName, onlinePort, index, fileName, filePort);
}
