// The window as the window of its device lists.

#include "MainWindowDeviceWindow.h"
#include "MainWindowPrivate.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetButton.h"
#include "DevicePlacement.h"
#include "Drawer.h"
#include "SceneView.h"
#include "ScreenScene.h"

MainWindowDeviceWindow::MainWindowDeviceWindow(MainWindowPrivate& shared)
    : d(shared)
{
}

DrawerItem* MainWindowDeviceWindow::findDrawerItem(const DeviceBaseInfo* device) const
{
    return d.q->findDrawerItem(device);
}

void MainWindowDeviceWindow::updateDrawerItem(DeviceBaseInfo* device, DrawerItem* item)
{
    d.q->updateDrawerItem(device, item, true);
}

void MainWindowDeviceWindow::updateBackupPortItems()
{
    d.q->updateBackupPortItems();
}

void MainWindowDeviceWindow::updatePortLoads(bool readBack)
{
    d.q->updatePortLoads(readBack);
}

BackupRecords& MainWindowDeviceWindow::backupRecords()
{
    return *d.m_pBackup;
}

Drawer* MainWindowDeviceWindow::deviceDrawer() const
{
    return d.m_pDeviceDrawer;
}

DeviceBaseInfo* MainWindowDeviceWindow::projectDeviceOfDrawerItem(const DrawerItem* item) const
{
    return d.q->projectDeviceOfDrawerItem(item);
}

void MainWindowDeviceWindow::addDrawerItem(DeviceBaseInfo* device)
{
    d.q->addDeviceDrawerItem(d.m_pDeviceDrawer, device, false, false);
}

void MainWindowDeviceWindow::fillDrawerItemPorts(DrawerItem* item, int modelId)
{
    d.q->fillDrawerItemPorts(item, modelId);
}

void MainWindowDeviceWindow::selectDeviceByIndex(int index)
{
    d.q->selectDeviceByIndex(index);
}

int MainWindowDeviceWindow::modelPortCount(int modelId) const
{
    return d.q->modelPortCount(modelId);
}

void MainWindowDeviceWindow::removeDeviceOffsets(const DeviceBaseInfo& device)
{
    d.m_placement->removeDeviceOffsets(device);
}

void MainWindowDeviceWindow::forgetCurrentDevice(const DeviceBaseInfo* device)
{
    if (d.m_pCurrentDevice == device)
        d.m_pCurrentDevice = nullptr;
}

void MainWindowDeviceWindow::clearCurrentPort()
{
    d.m_structCabinet.deviceIndex = -1;
    d.m_structCabinet.portIndex = -1;
    d.m_currentPortIndex = -1;
    for (SceneView* view : qAsConst(d.m_sceneViews))
        view->getScreenScene()->setCurrentPortInfo(d.m_structCabinet, true);
}

void MainWindowDeviceWindow::markEditedBesideUndo()
{
    d.m_editedBesideUndo = true;
}
