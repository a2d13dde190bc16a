// The window as the Window of its device matching: its reads and changes of
// the window's state.

#include "MainWindowDeviceJobs.h"

#include "MainWindowPrivate.h"

const QList<DeviceBaseInfo*>& MainWindowDeviceJobs::projectDevices() const
{
    return d.m_deviceList;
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
