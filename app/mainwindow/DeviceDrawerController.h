#pragma once

#include "StructCabinet.h"

#include <QObject>
#include <QString>

class DeviceBaseInfo;
class DeviceCapability;
class DrawerItem;
class DrawerItemContent;
class MainWindow;
struct MainWindowPrivate;
class OfflinePortItemFrame;
class RowLineItem;

// The device drawer of the main window: one item per project device with
// its port rows (read-back rows online, plain entries offline), the device
// and port selection that the editor's current port follows, the states of
// the backup ports and the device tab's hardware tools.
class DeviceDrawerController : public QObject {
public:
    DeviceDrawerController(MainWindow& window, MainWindowPrivate& shared);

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

    MainWindow& m_window;
    // The window's shared state: its widgets, device lists and screens.
    MainWindowPrivate& m_shared;
    DeviceCapability* m_pSelectedDeviceCapability = nullptr;
    int m_portRowHeight = 74;
};
