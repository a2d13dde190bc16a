#pragma once

// The window as the device lists' window and the refresh's drawer and
// window: over its drawer, its current port, its link to the server and the
// steps that follow a refresh.

#include "DeviceLists.h"
#include "DeviceRefresh.h"

struct MainWindowPrivate;

class MainWindowDeviceWindow : public DeviceLists::Window,
                               public DeviceRefresh::DrawerView,
                               public DeviceRefresh::Window
{
public:
    explicit MainWindowDeviceWindow(MainWindowPrivate& shared);

    // The ribbon's device buttons, the drawer's offline buttons and the
    // cabinet timer reach the window's slots.
    void connectActions();

    // Both jobs.
    DrawerItem* findDrawerItem(const DeviceBaseInfo* device) const override;
    void updateDrawerItem(DeviceBaseInfo* device, DrawerItem* item) override;
    void updateBackupPortItems() override;
    void updatePortLoads(bool readBack) override;
    BackupRecords& backupRecords() override;

    // The device lists.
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

    // The refresh.
    void setRefreshEnabled(bool enabled) override;
    bool isOnlineMode() const override;
    DrawerItemContent* newPortRows(DrawerItem* item) override;
    void showPortRows(DrawerItem* item, DrawerItemContent* content, int rows) override;
    void pressSelectedPort() override;
    void readBackupFromSoftSpace() override;
    bool allScreensEmpty() const override;
    void applyAllDeviceResolutions() override;
    bool askCloseSeamAfterRefresh() override;
    void refreshAllDeviceControls() override;
    void refreshColourPage() override;
    void prepareReconnect() override;
    void updateActions() override;
    void hideHoverBar() override;
    bool isReconnecting() const override;
    void setReconnecting(bool busy) override;
    bool isServerConnected() const override;
    void setServerConnected(bool connected) override;
    std::function<bool()> serverReviver() const override;
    ScreenInfPublisher* publisher() const override;
    bool isShown() const override;
    void checkOnlineDevicesAndUpdate() override;

private:
    MainWindowPrivate& d;
};
