// The window's device drawer, device list, refresh and matching functions:
// each hands its work to the job that keeps the state.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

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

int MainWindow::modelPortCount(int modelId) const { return d->m_drawer->modelPortCount(modelId); }
// Count and kind come from the same controller, so a caller that needs both gets answers that
// belong together. The window keeps no port table of its own.
int MainWindow::portKindOfModel(int modelId) const { return d->m_drawer->portKindOfModel(modelId); }
DeviceBaseInfo* MainWindow::createOfflineDevice(ushort modelId) const
{
    return d->m_deviceLists->createOfflineDevice(modelId);
}
// The index is a signed char, so it holds -128 to 127; a sender number kept elsewhere as 255
// arrives here as -1. The comparisons between drawer items and devices cast to the same type for
// that reason.
DeviceBaseInfo* MainWindow::createDevice(ushort modelId, const QString& portName, signed char index, uchar online) const
{
    return d->m_deviceLists->createDevice(modelId, portName, index, online);
}
void MainWindow::setProjectDevices(const QList<DeviceBaseInfo*>& devices) { d->m_deviceLists->setProjectDevices(devices); }
void MainWindow::mergeProjectDevices(const QList<DeviceBaseInfo*>& devices)
{
    d->m_deviceLists->mergeProjectDevices(devices);
}
void MainWindow::setProjectDevicesOffline() { d->m_deviceLists->setProjectDevicesOffline(); }
// The list comes by non-const reference, so the job can change the caller's own list. Pass the
// variable that holds the devices, not a temporary copy, or the caller will not see the change.
void MainWindow::releaseProjectDevices(QList<DeviceBaseInfo*>& devices)
{
    d->m_deviceLists->releaseProjectDevices(devices);
}
int MainWindow::indexOfOnlineDevice(const DeviceBaseInfo* device) const
{
    return d->m_deviceLists->indexOfOnlineDevice(device);
}
// These entries are objects, not pointers as in the project's lists, so the caller passes on no
// ownership with them.
void MainWindow::takeOnlineDevices(const QList<DeviceBaseInfo>& devices) { d->m_deviceLists->takeOnlineDevices(devices); }

// ---- device list and offline devices ----------------------------------------

void MainWindow::syncDeviceDrawer() { d->m_deviceLists->syncDeviceDrawer(); }
void MainWindow::rebuildDeviceDrawer(const QList<DeviceBaseInfo*>& devices)
{
    d->m_deviceLists->rebuildDeviceDrawer(devices);
}
void MainWindow::loadProjectDevices(bool online, const QList<DeviceBaseInfo*>& devices)
{
    d->m_deviceLists->loadProjectDevices(online, devices);
}
// Reached from the drawer's button through the connection in
// MainWindowDeviceWindow::connectActions. addOfflineDevicesFromRows is the entry for callers that
// already have the rows.
void MainWindow::slot_addOfflineDevices() { d->m_deviceLists->slot_addOfflineDevices(); }
void MainWindow::addOfflineDevicesFromRows(const QList<QStringList>& rows)
{
    d->m_deviceLists->addOfflineDevicesFromRows(rows);
}
// Connected to each drawer item's signal_deleteItem in connectDrawerItem, so the item passed in is
// the one that sent the signal. Code that runs after this call should not count on the item still
// being there.
void MainWindow::on_deleteDeviceItem(DrawerItem* item) { d->m_deviceLists->on_deleteDeviceItem(item); }
void MainWindow::slot_clearOfflineDevices() { d->m_deviceLists->slot_clearOfflineDevices(); }
void MainWindow::deleteAllOfflineDevices() { d->m_deviceLists->deleteAllOfflineDevices(); }
void MainWindow::deleteOfflineDevice(DrawerItem* item) { d->m_deviceLists->deleteOfflineDevice(item); }
void MainWindow::removeDeviceItem(DrawerItem* item) { d->m_deviceLists->removeDeviceItem(item); }
void MainWindow::forgetDevice(DeviceBaseInfo* device) { d->m_deviceLists->forgetDevice(device); }

// ---- drawer -----------------------------------------------------------------

DeviceBaseInfo* MainWindow::projectDeviceOfDrawerItem(const DrawerItem* item) const
{
    return d->m_drawer->projectDeviceOfDrawerItem(item);
}
DrawerItem* MainWindow::findDrawerItem(const DeviceBaseInfo* device) const { return d->m_drawer->findDrawerItem(device); }
void MainWindow::resizeDrawerForItem(DrawerItem* item) { d->m_drawer->resizeDrawerForItem(item); }
void MainWindow::fillDrawerItemPorts(DrawerItem* item, int modelId) { d->m_drawer->fillDrawerItemPorts(item, modelId); }
// The device lists and the refresh come here through MainWindowDeviceWindow, which passes true for
// keepContent. Other callers choose for themselves.
void MainWindow::updateDrawerItem(DeviceBaseInfo* device, DrawerItem* item, bool keepContent)
{
    d->m_drawer->updateDrawerItem(device, item, keepContent);
}
void MainWindow::selectDevice(DrawerItem* item, bool showFrames) { d->m_drawer->selectDevice(item, showFrames); }
void MainWindow::selectDeviceByIndex(int index) { d->m_drawer->selectDeviceByIndex(index); }
void MainWindow::highlightDrawerItem(int index) { d->m_drawer->highlightDrawerItem(index); }
// Both indices count from 0, while port rows number their ports from 1: the row of port 3 is
// pressed with portIndex 2. pressSelectedPort falls back on firstEnabledPortIndex when no port is
// current.
void MainWindow::pressPortItem(int itemIndex, int portIndex) { d->m_drawer->pressPortItem(itemIndex, portIndex); }
int MainWindow::firstEnabledPortIndex() const { return d->m_drawer->firstEnabledPortIndex(); }
void MainWindow::setPortItemDisabled(int itemIndex, int portIndex, bool disabled)
{
    d->m_drawer->setPortItemDisabled(itemIndex, portIndex, disabled);
}
void MainWindow::updateBackupPortItems() { d->m_drawer->updateBackupPortItems(); }
void MainWindow::showCurrentDeviceFrames(bool selectCabinets) { d->m_drawer->showCurrentDeviceFrames(selectCabinets); }
void MainWindow::setHardwareToolsEnabled(bool enabled) { d->m_drawer->setHardwareToolsEnabled(enabled); }
bool MainWindow::allScreensEmpty() const { return d->m_drawer->allScreensEmpty(); }
void MainWindow::on_selectedCurrentItem(DrawerItem* item) { d->m_drawer->on_selectedCurrentItem(item); }
// Serves the rows shown online. The offline entries are another type and have their own slot
// below, so a change to what a press does has to be made for both.
void MainWindow::on_itemContentPortItemPressed(DrawerItem* item, RowLineItem* row)
{
    d->m_drawer->on_itemContentPortItemPressed(item, row);
}
void MainWindow::slot_offlineItemContentPortItemPressed(DrawerItem* item, OfflinePortItemFrame* entry)
{
    d->m_drawer->slot_offlineItemContentPortItemPressed(item, entry);
}
// Takes its StructCabinet by value, so the window's current port can change during the call
// without altering the argument. slot_selectPortChanged takes a reference instead.
void MainWindow::on_notifyChangedPortInfo(StructCabinet cabinet) { d->m_drawer->on_notifyChangedPortInfo(cabinet); }
void MainWindow::slot_selectPortChanged(const StructCabinet& port) { d->m_drawer->slot_selectPortChanged(port); }

// ---- refresh, reconnect and the cabinets' online state ------------------------

void MainWindow::slot_refreshClicked() { d->m_deviceRefresh->slot_refreshClicked(); }
void MainWindow::refreshAllDevices() { d->m_deviceRefresh->refreshAllDevices(); }
void MainWindow::slot_reconnectClicked() { d->m_deviceRefresh->slot_reconnectClicked(); }
void MainWindow::beginReconnect() { d->m_deviceRefresh->beginReconnect(); }
// The sender is an untyped pointer that passes through unread in this slot and the two completion
// slots. Its type is a matter between the signal's source and the refresh job.
void MainWindow::slot_updateDeviceStart(void* sender, int index)
{
    d->m_deviceRefresh->slot_updateDeviceStart(sender, index);
}
void MainWindow::slot_updateDeviceCompleted(void* sender, int index)
{
    d->m_deviceRefresh->slot_updateDeviceCompleted(sender, index);
}
void MainWindow::slot_updateAllDeviceCompleted(void* sender) { d->m_deviceRefresh->slot_updateAllDeviceCompleted(sender); }
void MainWindow::fillPortRowsFromReadBack(int adapterIndex, DrawerItem* item, DeviceBaseInfo* device,
                                          const QMap<int, QList<ReadBackCabinetInfo>>& readBack)
{
    d->m_deviceRefresh->fillPortRowsFromReadBack(adapterIndex, item, device, readBack);
}
// Runs at each timeout of the cabinet timer, connected in MainWindowDeviceWindow::connectActions.
void MainWindow::on_timerUpdateCanbinet() { d->m_deviceRefresh->on_timerUpdateCanbinet(); }
void MainWindow::updateDeviceList()
{
    // With no project device there is no cabinet to ask about, so no request goes out.
    if (!d->m_deviceList.isEmpty())
        d->m_deviceRefresh->requestCabinetRefresh();
}
void MainWindow::updateDeviceInfo(const StructCabinet& entry)
{
    Q_UNUSED(entry)
}

// ---- device matching ----------------------------------------------------------

int MainWindow::classifyDeviceMatching() const { return d->m_deviceMatching->classifyDeviceMatching(); }
int MainWindow::askDeviceMatching() { return d->m_deviceMatching->askDeviceMatching(); }
// The answer goes back unchanged; nothing is sent or held back here, so the caller must act on the
// result.
bool MainWindow::matchDevicesBeforeSend() { return d->m_deviceMatching->matchDevicesBeforeSend(); }
void MainWindow::collectFileDeviceRows() { d->m_deviceMatching->collectFileDeviceRows(); }
QList<MatchDeviceRow> MainWindow::buildMatchingPortRows() const
{
    return d->m_deviceMatching->buildMatchingPortRows();
}
void MainWindow::applyDeviceMatching(const QList<MatchDeviceRow>& fileRows, const QList<MatchDeviceRow>& onlineRows)
{
    d->m_deviceMatching->applyDeviceMatching(fileRows, onlineRows);
}
void MainWindow::replaceMatchedDevice(const QString& onlineName, const QString& onlinePort, int index,
                                      const QString& fileName, const QString& filePort)
{
    d->m_deviceMatching->replaceMatchedDevice(onlineName, onlinePort, index, fileName, filePort);
}

// The list is a copy, so a caller can walk it while the window changes its own. The pointers in it
// are the window's devices, though, and are valid just as long as those devices exist; do not keep
// them across a deletion.
QList<DeviceBaseInfo*> MainWindow::deviceList() const
{
    return d->m_deviceList;
}

QList<CabinetButton*> MainWindow::controlBoardCabinetButtons() const
{
    return d->m_cabinetButtons;
}

// Kept apart from the project's devices: a pointer from one list should not be looked up in the
// other by address.
QList<DeviceBaseInfo*> MainWindow::onlineDeviceList() const
{
    return d->m_onlineDeviceList;
}

bool MainWindow::isReconnecting() const
{
    return d->m_reconnecting;
}

// A copy of the port at this moment; later presses do not change it. After clearCurrentPort its
// deviceIndex and portIndex are -1 while the other fields still hold old values.
StructCabinet MainWindow::currentPortInfo() const
{
    return d->m_structCabinet;
}

// Counts from 0, so the row of port 1 gives 0; -1 means that no port is current.
int MainWindow::currentPortIndex() const
{
    return d->m_currentPortIndex;
}

// Can be null, for instance after forgetCurrentDevice has dropped a device about to go, so check
// it before use.
DeviceBaseInfo* MainWindow::currentDevice() const
{
    return d->m_pCurrentDevice;
}

// The window's private state keeps ownership, here and in the three getters below. Callers borrow
// the pointer and must not delete it or hold it longer than the window lives.
DeviceLists* MainWindow::deviceLists() const
{
    return d->m_deviceLists.get();
}

DeviceDrawerController* MainWindow::drawer() const
{
    return d->m_drawer.get();
}

DeviceRefresh* MainWindow::deviceRefresh() const
{
    return d->m_deviceRefresh.get();
}

DeviceMatching* MainWindow::deviceMatching() const
{
    return d->m_deviceMatching.get();
}
