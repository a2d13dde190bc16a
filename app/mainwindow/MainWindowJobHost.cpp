// The window as the host of its jobs: what they show goes to its status
// line and wait dialog, their questions to the window; and as the window
// of the send, real-time and seam window jobs and the colour page, over its
// device lists, backup pairs, matching, placement, screens and panes.

#include "MainWindowPrivate.h"

#include "BackupRecords.h"
#include "CabinetSendTargets.h"
#include "DeviceDataAdapter.h"
#include "DeviceMatching.h"
#include "DevicePlacement.h"
#include "DeviceRefresh.h"
#include "TableWidgetEx.h"
#include "Ui_MainWindow.h"

#include <QPoint>

// Passes the jobs' requests on to the main window behind q, to the matching, placement and refresh
// helpers, or to a member of this object. Nothing is cached on the way, so a job that asks again
// gets the state of that moment. The returned widgets, scenes and devices remain the window's, and
// a job must not delete them.
QWidget* MainWindowPrivate::dialogParent() const
{
    return q;
}

void MainWindowPrivate::showStatus(const QString& text, bool error)
{
    q->setStatusBarMsg(text, error);
}

void MainWindowPrivate::showProgress(const QString& text)
{
    q->showProgressText(text);
}

Dialog_Processing* MainWindowPrivate::waitDialog() const
{
    return m_pProcessingDialog;
}

MonitorServerPause& MainWindowPrivate::monitorPause()
{
    return m_monitorPause;
}

ScreenScene* MainWindowPrivate::currentScene() const
{
    return q->currentScene();
}

// Returns a copy of the list, so a loop over it is not disturbed when views are added or removed;
// the views themselves are not kept alive by it.
QList<SceneView*> MainWindowPrivate::sceneViews() const
{
    return m_sceneViews;
}

// A reference to the live list: clearProject empties it and deletes its devices, so a job must not
// carry its pointers over a project change.
const QList<DeviceBaseInfo*>& MainWindowPrivate::projectDevices() const
{
    return m_deviceList;
}

const QList<DeviceBaseInfo*>& MainWindowPrivate::onlineDevices() const
{
    return m_onlineDeviceList;
}

bool MainWindowPrivate::isOnlineMode() const
{
    return m_isOnline;
}

void MainWindowPrivate::setReconnecting(bool busy)
{
    m_reconnecting = busy;
}

// Dereferenced without a test, so the backup records must have been created before a job first
// asks.
BackupRecords& MainWindowPrivate::backupRecords()
{
    return *m_pBackup;
}

bool MainWindowPrivate::matchDevicesBeforeSend()
{
    return q->matchDevicesBeforeSend();
}

bool MainWindowPrivate::devicesMatched() const
{
    return m_deviceMatching->isMatched();
}

void MainWindowPrivate::forgetDeviceMatch()
{
    m_deviceMatching->forgetMatch();
}

bool MainWindowPrivate::takeRefreshAfterSend()
{
    return m_deviceMatching->takeRefreshAfterSend();
}

void MainWindowPrivate::refreshAllDevices()
{
    q->refreshAllDevices();
}

QPoint MainWindowPrivate::updateDeviceScreenOffset(DeviceControl* frame)
{
    return q->updateDeviceScreenOffset(frame);
}

void MainWindowPrivate::sendDviOffset(int x, int y, DeviceBaseInfo* device)
{
    q->sendDviOffset(x, y, device);
}

CabinetSendTargets MainWindowPrivate::getCabinetSendTargets(const QList<CabinetInfo*>& cabinets,
                                                            DeviceDataAdapter* adapter)
{
    return q->getCabinetSendTargets(cabinets, adapter);
}

// Can be null until the parameters have been made; makeColourParams has the window create them.
ScreenColorParamConfig* MainWindowPrivate::colourParams() const
{
    return m_pScreenColorParamConfig;
}

void MainWindowPrivate::makeColourParams()
{
    q->initScreenColorParamConfig();
}

// The unique connection lets several jobs ask for results without the window's slot running twice
// for one completion.
void MainWindowPrivate::connectResults(DeviceDataAdapter* adapter)
{
    QObject::connect(adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent, q,
                     &MainWindow::on_notifyfyCompletedEvent, Qt::UniqueConnection);
}

// Cuts every connection from the adapter to the window, not only the one made by connectResults.
// Any other signal between these two has to be connected again afterwards.
void MainWindowPrivate::disconnectResults(DeviceDataAdapter* adapter)
{
    QObject::disconnect(adapter, nullptr, q, nullptr);
}

DeviceBaseInfo* MainWindowPrivate::currentDevice() const
{
    return m_pCurrentDevice;
}

QPoint MainWindowPrivate::storedDeviceOffset(DeviceBaseInfo* device) const
{
    return m_placement->storedDeviceOffset(device);
}

// Passes true, unlike createNewProject, which calls the window's method with false.
void MainWindowPrivate::updatePortLoads()
{
    q->updatePortLoads(true);
}

void MainWindowPrivate::requestCabinetRefresh()
{
    m_deviceRefresh->requestCabinetRefresh();
}

void MainWindowPrivate::setPlacementHardwareTools(bool enabled)
{
    m_placement->setPlacementHardwareTools(enabled);
}

// Takes the frame's maximum width, which does not change when the layout squeezes or hides the
// frame, as its current width could.
int MainWindowPrivate::colourPageWidth() const
{
    return m_pUi->frame_rightTable->maximumWidth();
}

// The send job keeps this state, so asking here and asking the job give the same answer.
bool MainWindowPrivate::colourParamsPending() const
{
    return m_sendJob.isColorParamsPending();
}

ScannerCardFileAccessor* MainWindowPrivate::scannerCardFileAccessor()
{
    return q->scannerCardFileAccessor();
}

// Without a tab the current index is -1, for which a Qt tab widget returns an empty text.
QString MainWindowPrivate::currentScreenTabText() const
{
    return m_pScreenTabWidget->tabText(m_pScreenTabWidget->currentIndex());
}

CabinetPropertyFrame* MainWindowPrivate::cabinetPane() const
{
    return m_pCabinetPropertyFrame;
}

CanvasPropertyFrame* MainWindowPrivate::canvasPane() const
{
    return m_pCanvasPropertyFrame;
}

CabinetsAlignmentDialog* MainWindowPrivate::alignmentDialog() const
{
    return m_pAlignmentDialog;
}

DeviceToolWidget* MainWindowPrivate::deviceTools() const
{
    return m_pDeviceToolWidget;
}

bool MainWindowPrivate::checkHardwareScreens()
{
    return q->checkHardwareScreens();
}

QMap<QString, QString> MainWindowPrivate::screenNameMap() const
{
    return q->screenNameMap();
}

// The same proxy that newGraphicalHotBackup gives to the graphical editor, so jobs and editor talk
// to one server object.
IPaxServerBaseProxy* MainWindowPrivate::serverProxy() const
{
    return q->hotBackupProxy();
}
