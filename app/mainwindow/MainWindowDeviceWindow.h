#pragma once

// The window as the device lists' window: over its drawer, its current
// port and its backup records.

#include "DeviceLists.h"

struct MainWindowPrivate;

class MainWindowDeviceWindow : public DeviceLists::Window
{
public:
    explicit MainWindowDeviceWindow(MainWindowPrivate& shared);

    DrawerItem* findDrawerItem(const DeviceBaseInfo* device) const override;
    void updateDrawerItem(DeviceBaseInfo* device, DrawerItem* item) override;
    void updateBackupPortItems() override;
    void updatePortLoads(bool readBack) override;
    BackupRecords& backupRecords() override;
    Drawer* deviceDrawer() const override;
    DeviceBaseInfo* projectDeviceOfDrawerItem(const DrawerItem* item) const override;
    void addDrawerItem(DeviceBaseInfo* device) override;
    void fillDrawerItemPorts(DrawerItem* item, int modelId) override;
    void selectDeviceByIndex(int index) override;
    int modelPortCount(int modelId) const override;
    void removeDeviceOffsets(const DeviceBaseInfo& device) override;
    void forgetCurrentDevice(const DeviceBaseInfo* device) override;
    void clearCurrentPort() override;
    void markEditedBesideUndo() override;

private:
    MainWindowPrivate& d;
};
