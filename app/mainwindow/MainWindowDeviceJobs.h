#pragma once

#include "DeviceMatching.h"

struct MainWindowPrivate;

// The window as the device matching's Window: what it reads and changes of
// it, over its private state.
class MainWindowDeviceJobs final : public DeviceMatching::Window
{
public:
    explicit MainWindowDeviceJobs(MainWindowPrivate& d)
        : d(d)
    {
    }

    const QList<DeviceBaseInfo*>& projectDevices() const override;
    Drawer* deviceDrawer() const override;
    BackupRecords& backupRecords() override;
    StructCabinet& currentPort() override;
    int currentPortIndex() const override;

    const QList<DeviceBaseInfo*>& onlineDevices() const override;
    void updateDeviceDrawerItem(const QString& portName, int index, bool online) override;
    void setOnlineMode(bool online) override;
    void fillCabinetProperty(const QList<CabinetInfo*>& cabinets) override;

private:
    MainWindowPrivate& d;
};
