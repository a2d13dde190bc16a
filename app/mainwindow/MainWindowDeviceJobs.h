#pragma once

#include "DeviceDrawerController.h"
#include "DeviceMatching.h"
#include "DevicePlacement.h"

struct MainWindowPrivate;

// The window as the device drawer's, the device matching's and the
// placement's Window: what they read and change of it, over its private
// state.
class MainWindowDeviceJobs final : public DeviceDrawerController::Window,
                                   public DeviceMatching::Window,
                                   public DevicePlacement::Window
{
public:
    explicit MainWindowDeviceJobs(MainWindowPrivate& d)
        : d(d)
    {
    }

    // Of all three.
    const QList<DeviceBaseInfo*>& projectDevices() const override;
    Drawer* deviceDrawer() const override;
    // Of the drawer and the matching.
    BackupRecords& backupRecords() override;
    StructCabinet& currentPort() override;
    int currentPortIndex() const override;
    // Of the drawer and the placement.
    bool isOnlineMode() const override;
    SceneView* currentView() const override;

    // The drawer's.
    DeviceToolWidget* deviceTools() const override;
    void setCurrentPortIndex(int index) override;
    DeviceBaseInfo* currentDevice() const override;
    void setCurrentDevice(DeviceBaseInfo* device) override;
    bool takeNewProject() override;
    void resizeDeviceDrawer(int ports) override;
    void onSelectionChanged(ScreenScene* scene) override;
    void connectDrawerItem(DrawerItem* item) override;
    void connectPortRows(DrawerItemContent* content) override;

    // The matching's.
    const QList<DeviceBaseInfo*>& onlineDevices() const override;
    void updateDeviceDrawerItem(const QString& portName, int index, bool online) override;
    void setOnlineMode(bool online) override;
    void fillCabinetProperty(const QList<CabinetInfo*>& cabinets) override;

    // The placement's.
    QList<CabinetButton*>& cabinetButtons() override;
    void addCabinetButton(CabinetData* cabinet) override;
    ProjectConfig* projectConfig() const override;
    WidgetControllBoard* controlBoard() const override;
    CabinetPropertyFrame* cabinetPropertyFrame() const override;
    EditToolWidget* editTools() const override;
    void refreshPendingCabinets() override;
    void showCurrentDeviceFrames(bool selectCabinets) override;
    void setHardwareToolsEnabled(bool enabled) override;
    QPoint updateDeviceScreenOffset(DeviceControl* frame) override;
    void answerCurrentResolution(const QSize& size) override;

private:
    MainWindowPrivate& d;
};
