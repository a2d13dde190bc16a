#pragma once

#include "DeviceMatching.h"
#include "DevicePlacement.h"

struct MainWindowPrivate;

// The window as the device matching's and the placement's Window: what
// they read and change of it, over its private state.
class MainWindowDeviceJobs final : public DeviceMatching::Window, public DevicePlacement::Window
{
public:
    explicit MainWindowDeviceJobs(MainWindowPrivate& d)
        : d(d)
    {
    }

    // Of both.
    const QList<DeviceBaseInfo*>& projectDevices() const override;
    Drawer* deviceDrawer() const override;

    // The matching's.
    BackupRecords& backupRecords() override;
    StructCabinet& currentPort() override;
    int currentPortIndex() const override;
    const QList<DeviceBaseInfo*>& onlineDevices() const override;
    void updateDeviceDrawerItem(const QString& portName, int index, bool online) override;
    void setOnlineMode(bool online) override;
    void fillCabinetProperty(const QList<CabinetInfo*>& cabinets) override;

    // The placement's.
    bool isOnlineMode() const override;
    SceneView* currentView() const override;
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
