#pragma once

#include "StructCabinet.h"

#include <QList>
#include <QObject>
#include <QString>

class BackupRecords;
class DeviceBaseInfo;
class DeviceCapability;
class DeviceToolWidget;
class Drawer;
class DrawerItem;
class DrawerItemContent;
class JobHost;
class OfflinePortItemFrame;
class RowLineItem;
class SceneView;
class ScreenScene;

// The device drawer of the main window: one item per project device with
// its port rows (read-back rows online, plain entries offline), the device
// and port selection that the editor's current port follows, the states of
// the backup ports and the device tab's hardware tools.
class DeviceDrawerController : public QObject {
public:
    // What the drawer reads and changes of the window besides its host.
    class Window
    {
    public:
        virtual ~Window() = default;
        // The project's sending devices.
        virtual const QList<DeviceBaseInfo*>& projectDevices() const = 0;
        // The window works on the hardware: port rows, not plain entries.
        virtual bool isOnlineMode() const = 0;
        // The hot-backup pairs, whose backup ports are disabled.
        virtual BackupRecords& backupRecords() = 0;
        virtual Drawer* deviceDrawer() const = 0;
        virtual DeviceToolWidget* deviceTools() const = 0;
        virtual SceneView* currentView() const = 0;
        // The drawer's current device and port, which the editor reads, and
        // the index of the port pressed last.
        virtual StructCabinet& currentPort() = 0;
        virtual int currentPortIndex() const = 0;
        virtual void setCurrentPortIndex(int index) = 0;
        virtual DeviceBaseInfo* currentDevice() const = 0;
        virtual void setCurrentDevice(DeviceBaseInfo* device) = 0;
        // A new project's first selection presses its first port; true once.
        virtual bool takeNewProject() = 0;
        // The drawer's height for a device of so many ports.
        virtual void resizeDeviceDrawer(int ports) = 0;
        virtual void onSelectionChanged(ScreenScene* scene) = 0;
        // An item's and its port rows' signals to the window's slots.
        virtual void connectDrawerItem(DrawerItem* item) = 0;
        virtual void connectPortRows(DrawerItemContent* content) = 0;
    };

    DeviceDrawerController(JobHost& host, Window& window);

    // Output ports of a model: the count and kind (0 Ethernet, 1 coaxial,
    // 2 fibre, 3 none) from its capability; 255 ports for a model without
    // any; -1 for both without a capability. Model 0x7302 takes its port
    // count from the first project device of that model.
    int modelPortCount(int modelId) const;
    int portKindOfModel(int modelId) const;

    void connectDrawerItem(DrawerItem* item);
    DeviceBaseInfo* projectDeviceOfDrawerItem(const DrawerItem* item) const;
    DrawerItem* findDrawerItem(const DeviceBaseInfo* device) const;
    void resizeDrawerForItem(DrawerItem* item);
    void fillDrawerItemPorts(DrawerItem* item, int modelId);
    void updateDrawerItem(DeviceBaseInfo* device, DrawerItem* item, bool keepContent);
    // An item's online port rows: new and wired, then shown (at most four
    // rows high, the rest scrolls).
    DrawerItemContent* newPortRows(DrawerItem* item);
    void showPortRows(DrawerItem* item, DrawerItemContent* content, int rows);
    // "<model name>-<device index + 1>".
    static QString drawerItemName(const DeviceBaseInfo* device);
    // A video processor's entry keeps its settings button offline: the
    // plug-in edits the processor's parameters for an offline design (and
    // says so where the model cannot be set offline).
    static bool settingsWhileOffline(int modelId);

    void selectDevice(DrawerItem* item, bool showFrames);
    void selectDeviceByIndex(int index);
    void highlightDrawerItem(int index);
    void pressPortItem(int itemIndex, int portIndex);
    int firstEnabledPortIndex() const;
    void setPortItemDisabled(int itemIndex, int portIndex, bool disabled);
    void updateBackupPortItems();
    void showCurrentDeviceFrames(bool selectCabinets);
    void setHardwareToolsEnabled(bool enabled);
    bool allScreensEmpty() const;
    void on_selectedCurrentItem(DrawerItem* item);
    void on_itemContentPortItemPressed(DrawerItem* item, RowLineItem* row);
    void slot_offlineItemContentPortItemPressed(DrawerItem* item, OfflinePortItemFrame* entry);
    void on_notifyChangedPortInfo(StructCabinet cabinet);
    void slot_selectPortChanged(const StructCabinet& port);

    int portRowHeight() const { return m_portRowHeight; }

private:
    void takePressedPort(const DrawerItem* item, int portIndex);

    JobHost& m_host;
    Window& m_window;
    DeviceCapability* m_pSelectedDeviceCapability = nullptr;
    int m_portRowHeight = 74;
};
