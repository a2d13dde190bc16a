// The window as the Window of its device matching and placement: their
// reads and changes of the window's state.

#include "MainWindowDeviceJobs.h"

#include "MainWindowPrivate.h"

#include <QPoint>
#include <QSize>

const QList<DeviceBaseInfo*>& MainWindowDeviceJobs::projectDevices() const
{
    return d.m_deviceList;
}

bool MainWindowDeviceJobs::isOnlineMode() const
{
    return d.m_isOnline;
}

Drawer* MainWindowDeviceJobs::deviceDrawer() const
{
    return d.m_pDeviceDrawer;
}

BackupRecords& MainWindowDeviceJobs::backupRecords()
{
    return *d.m_pBackup;
}

StructCabinet& MainWindowDeviceJobs::currentPort()
{
    return d.m_structCabinet;
}

int MainWindowDeviceJobs::currentPortIndex() const
{
    return d.m_currentPortIndex;
}

SceneView* MainWindowDeviceJobs::currentView() const
{
    return d.q->currentView();
}

const QList<DeviceBaseInfo*>& MainWindowDeviceJobs::onlineDevices() const
{
    return d.m_onlineDeviceList;
}

void MainWindowDeviceJobs::updateDeviceDrawerItem(const QString& portName, int index, bool online)
{
    d.q->updateDeviceDrawerItem(portName, index, online);
}

void MainWindowDeviceJobs::setOnlineMode(bool online)
{
    d.q->setOnlineMode(online);
}

void MainWindowDeviceJobs::fillCabinetProperty(const QList<CabinetInfo*>& cabinets)
{
    d.q->fillCabinetProperty(cabinets);
}

QList<CabinetButton*>& MainWindowDeviceJobs::cabinetButtons()
{
    return d.m_cabinetButtons;
}

void MainWindowDeviceJobs::addCabinetButton(CabinetData* cabinet)
{
    d.q->addCabinetButton(cabinet);
}

ProjectConfig* MainWindowDeviceJobs::projectConfig() const
{
    return d.m_pProjectConfig;
}

WidgetControllBoard* MainWindowDeviceJobs::controlBoard() const
{
    return d.m_pControlBoard;
}

CabinetPropertyFrame* MainWindowDeviceJobs::cabinetPropertyFrame() const
{
    return d.m_pCabinetPropertyFrame;
}

EditToolWidget* MainWindowDeviceJobs::editTools() const
{
    return d.m_pEditToolWidget;
}

void MainWindowDeviceJobs::refreshPendingCabinets()
{
    d.q->on_timerUpdateCanbinet();
}

void MainWindowDeviceJobs::showCurrentDeviceFrames(bool selectCabinets)
{
    d.q->showCurrentDeviceFrames(selectCabinets);
}

void MainWindowDeviceJobs::setHardwareToolsEnabled(bool enabled)
{
    d.q->setHardwareToolsEnabled(enabled);
}

QPoint MainWindowDeviceJobs::updateDeviceScreenOffset(DeviceControl* frame)
{
    return d.q->updateDeviceScreenOffset(frame);
}

void MainWindowDeviceJobs::answerCurrentResolution(const QSize& size)
{
    emit d.q->signal_setCurrResolution(size);
}
