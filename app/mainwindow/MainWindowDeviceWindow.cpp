// The window as the window of its device lists and of the refresh.

#include "MainWindowDeviceWindow.h"
#include "MainWindowPrivate.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetButton.h"
#include "CabinetControl.h"
#include "ColourPage.h"
#include "DeviceDrawerController.h"
#include "DevicePlacement.h"
#include "DeviceToolWidget.h"
#include "Drawer.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "Ui_MainWindow.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

// Stands between the device lists, the refresh and the main window, so that those two jobs see
// interfaces instead of the window itself. Calls go one of two ways: to a MainWindow function
// through d.q, or straight to the shared private state d. Whatever one job writes here, such as
// the reconnect flag or the cleared port, the window and the other job read from the same fields.
// The object keeps a reference to that shared state and no copy, so the state must outlive it.
MainWindowDeviceWindow::MainWindowDeviceWindow(MainWindowPrivate& shared)
    : d(shared)
{
}

// Run this once, after the widgets and the timer exist. A second run would connect everything
// again and one click would call its slot twice. QObject::connect gives an invalid connection for
// a null sender; that result goes to checkConnection with the name of the signal.
void MainWindowDeviceWindow::connectActions()
{
    MainWindow* window = d.q;
    d.checkConnection(QObject::connect(d.m_pDeviceToolWidget, &DeviceToolWidget::signal_refreshClicked, window,
                                       &MainWindow::slot_refreshClicked),
                      "deviceTool.signal_refreshClicked");
    d.checkConnection(QObject::connect(d.m_pDeviceToolWidget, &DeviceToolWidget::signal_reconnectClicked, window,
                                       &MainWindow::slot_reconnectClicked),
                      "deviceTool.signal_reconnectClicked");
    d.checkConnection(QObject::connect(d.m_pAddOfflineDevicesButton, &QAbstractButton::clicked, window,
                                       &MainWindow::slot_addOfflineDevices),
                      "addOfflineDevices.clicked");
    d.checkConnection(QObject::connect(d.m_pClearOfflineDevicesButton, &QAbstractButton::clicked, window,
                                       &MainWindow::slot_clearOfflineDevices),
                      "clearOfflineDevices.clicked");
    d.checkConnection(
        QObject::connect(d.m_pCabinetUpdateTimer, &QTimer::timeout, window, &MainWindow::on_timerUpdateCanbinet),
        "cabinetUpdateTimer.timeout");
}

DrawerItem* MainWindowDeviceWindow::findDrawerItem(const DeviceBaseInfo* device) const
{
    return d.q->findDrawerItem(device);
}

// Passes true for keepContent, so neither the device lists nor the refresh can ask for an update
// without it through this interface.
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

// Returns a reference, so there is no way to answer "none": m_pBackup must be set before either
// job asks for the records.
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

// Call this before a device is deleted, or m_pCurrentDevice would go on pointing at it. Another
// current device stays as it is, and the current port is untouched; clearCurrentPort does that
// part.
void MainWindowDeviceWindow::forgetCurrentDevice(const DeviceBaseInfo* device)
{
    if (d.m_pCurrentDevice == device)
        d.m_pCurrentDevice = nullptr;
}

void MainWindowDeviceWindow::clearCurrentPort()
{
    // -1 stands for no device and no port. The remaining fields of m_structCabinet keep their last
    // values, so test the two indices before using the others.
    d.m_structCabinet.deviceIndex = -1;
    d.m_structCabinet.portIndex = -1;
    d.m_currentPortIndex = -1;
    // Each view's scene is told, with true as the second argument. A port press in the drawer
    // tells just the current scene and passes false.
    for (SceneView* view : qAsConst(d.m_sceneViews))
        view->getScreenScene()->setCurrentPortInfo(d.m_structCabinet, true);
}

void MainWindowDeviceWindow::markEditedBesideUndo()
{
    d.m_editedBesideUndo = true;
}

void MainWindowDeviceWindow::setRefreshEnabled(bool enabled)
{
    d.m_pDeviceToolWidget->setRefreshBtnEnabled(enabled);
}

bool MainWindowDeviceWindow::isOnlineMode() const
{
    return d.m_isOnline;
}

DrawerItemContent* MainWindowDeviceWindow::newPortRows(DrawerItem* item)
{
    return d.m_drawer->newPortRows(item);
}

void MainWindowDeviceWindow::showPortRows(DrawerItem* item, DrawerItemContent* content, int rows)
{
    d.m_drawer->showPortRows(item, content, rows);
}

void MainWindowDeviceWindow::pressSelectedPort()
{
    // Without a drawer or a selected device there is nothing to press, and the update of the
    // backup ports at the end is skipped too.
    const int selected = d.m_pDeviceDrawer ? d.m_pDeviceDrawer->getSelectItem() : -1;
    if (selected < 0)
        return;
    // Pressing the port shows the device's frame with all its cabinets
    // selected; the operator's own selection stays, so that the next
    // command on it (a second parameter update) goes to the same cards.
    QList<QPair<ScreenScene*, QList<QPointer<CabinetControl>>>> kept;
    for (SceneView* view : qAsConst(d.m_sceneViews)) {
        ScreenScene* scene = view ? view->getScreenScene() : nullptr;
        if (!scene)
            continue;
        // QPointer turns null when its cabinet is deleted, so a cabinet that goes away during the
        // press is noticed below instead of being used.
        QList<QPointer<CabinetControl>> cabinets;
        for (QGraphicsItem* item : scene->selectedItems()) {
            if (auto* cabinet = dynamic_cast<CabinetControl*>(item))
                cabinets.append(cabinet);
        }
        // A scene without selected cabinets is not remembered, so whatever the press selects there
        // stays. With three cabinets selected in one scene and none in a second, the first alone
        // is restored.
        if (!cabinets.isEmpty())
            kept.append(qMakePair(scene, cabinets));
    }
    // A current port of 2 is pressed again as 2; at -1 the first enabled port takes its place. If
    // no port is enabled either, the index is still -1 and pressPortItem returns without pressing.
    d.q->pressPortItem(selected, d.m_currentPortIndex >= 0 ? d.m_currentPortIndex : d.q->firstEnabledPortIndex());
    for (const auto& entry : qAsConst(kept)) {
        entry.first->clearSelection();
        for (const QPointer<CabinetControl>& cabinet : entry.second) {
            // A cabinet that moved to another scene meanwhile is left out, since its selection
            // belongs to a scene that was not cleared here.
            if (cabinet && cabinet->scene() == entry.first)
                cabinet->setSelected(true);
        }
    }
    d.q->updateBackupPortItems();
}

void MainWindowDeviceWindow::readBackupFromSoftSpace()
{
    d.q->readBackupFromSoftSpace();
}

bool MainWindowDeviceWindow::allScreensEmpty() const
{
    return d.q->allScreensEmpty();
}

void MainWindowDeviceWindow::applyAllDeviceResolutions()
{
    d.q->applyAllDeviceResolutions();
}

bool MainWindowDeviceWindow::askCloseSeamAfterRefresh()
{
    return d.m_seamWindowJob.askCloseAfterRefresh();
}

void MainWindowDeviceWindow::refreshAllDeviceControls()
{
    d.q->refreshAllDeviceControls();
}

void MainWindowDeviceWindow::refreshColourPage()
{
    if (!d.m_pColourPage)
        return;
    if (ScreenScene* scene = d.q->currentScene())
        d.m_pColourPage->refreshColourPanels(scene);
}

// Copied items and offsets from before the reconnect are dropped first. The tools are then enabled
// through MainWindow, which keeps a tool disabled if its tooltip says it is not available yet.
void MainWindowDeviceWindow::prepareReconnect()
{
    d.m_copiedItems.clear();
    d.m_placement->clearOffsets();
    d.q->setHardwareToolsEnabled(true);
}

void MainWindowDeviceWindow::updateActions()
{
    d.q->updateActions();
}

void MainWindowDeviceWindow::hideHoverBar()
{
    d.m_pUi->frame_hoverBar->hide();
}

bool MainWindowDeviceWindow::isReconnecting() const
{
    return d.m_reconnecting;
}

void MainWindowDeviceWindow::setReconnecting(bool busy)
{
    d.m_reconnecting = busy;
}

bool MainWindowDeviceWindow::isServerConnected() const
{
    return d.m_serverConnected;
}

void MainWindowDeviceWindow::setServerConnected(bool connected)
{
    d.m_serverConnected = connected;
}

// Hands out the function by value. Calling an empty std::function throws std::bad_function_call,
// so test the result before the call.
std::function<bool()> MainWindowDeviceWindow::serverReviver() const
{
    return d.m_reviveServer;
}

ScreenInfPublisher* MainWindowDeviceWindow::publisher() const
{
    return d.m_pScreenInfPublisher;
}

// Qt counts a minimised or covered window as visible, so this turns false when the window is
// hidden, not when the user merely cannot see it.
bool MainWindowDeviceWindow::isShown() const
{
    return d.q->isVisible();
}

void MainWindowDeviceWindow::checkOnlineDevicesAndUpdate()
{
    d.q->checkOnlineDevicesAndUpdate();
}
