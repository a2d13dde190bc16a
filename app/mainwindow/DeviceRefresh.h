#pragma once

#include "CabinetModelCount.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class BackupRecords;
class CabinetInfo;
class DeviceBaseInfo;
class DeviceDataAdapter;
class DeviceLists;
class DevicePropertyData;
class DrawerItem;
class DrawerItemContent;
class JobHost;
class QTimer;
class ReadBackCabinetInfo;
class ScreenInfPublisher;

// The devices' refresh through the device data adapter (the drawer's
// read-back rows, the coaxial backup pairs, the 8-bit flags and the
// frames' resolutions follow it), the reconnect of all controllers with
// its guard timer, and the cabinets' online state, coalesced on the
// window's 100 ms timer.
//
// The device records are the lists'; what the refresh shows goes through
// its host; the drawer through DrawerView; the screens' follow-up and the
// window's link state through Window.
class DeviceRefresh : public QObject {
public:
    // The device drawer as the refresh fills it: an item per device, its
    // port rows from the read-back, the backup ports' marks.
    class DrawerView
    {
    public:
        virtual ~DrawerView() = default;
        virtual DrawerItem* findDrawerItem(const DeviceBaseInfo* device) const = 0;
        // The item's name and online mark follow the device; its port rows stay.
        virtual void updateDrawerItem(DeviceBaseInfo* device, DrawerItem* item) = 0;
        virtual DrawerItemContent* newPortRows(DrawerItem* item) = 0;
        virtual void showPortRows(DrawerItem* item, DrawerItemContent* content, int rows) = 0;
        virtual void updateBackupPortItems() = 0;
        // The selected item's current port (or its first usable one) pressed again.
        virtual void pressSelectedPort() = 0;
    };

    // What the refresh reads and asks of the window besides its host and
    // the drawer: the device lists' state and what follows them, and the
    // link to the server.
    class Window
    {
    public:
        virtual ~Window() = default;
        // The ribbon's refresh button, off while a refresh the user started runs.
        virtual void setRefreshEnabled(bool enabled) = 0;
        // The window works on the hardware, not on an offline design.
        virtual bool isOnlineMode() const = 0;
        // The hot-backup pairs, as the project and the hardware hold them.
        virtual BackupRecords& backupRecords() = 0;

        // What follows the devices just read.
        virtual void readBackupFromSoftSpace() = 0;
        virtual bool allScreensEmpty() const = 0;
        virtual void applyAllDeviceResolutions() = 0;
        // A shown seam window is closed after a refresh unless the user keeps it.
        virtual bool askCloseSeamAfterRefresh() = 0;
        virtual void refreshAllDeviceControls() = 0;
        virtual void updatePortLoads(bool readBack) = 0;
        // The Colour page shows the current screen's read-back values.
        virtual void refreshColourPage() = 0;

        // The reconnect: the window's edit state let go, its link to the server.
        virtual void prepareReconnect() = 0;
        virtual void updateActions() = 0;
        virtual void hideHoverBar() = 0;
        virtual bool isReconnecting() const = 0;
        virtual void setReconnecting(bool busy) = 0;
        virtual bool isServerConnected() const = 0;
        virtual void setServerConnected(bool connected) = 0;
        // The start window's road that starts a dead server and registers
        // again; empty without a start window.
        virtual std::function<bool()> serverReviver() const = 0;
        // The publisher of the server's screens and devices; null without one.
        virtual ScreenInfPublisher* publisher() const = 0;
        // A shown online window offers the hardware's screens after a reconnect.
        virtual bool isShown() const = 0;
        virtual void checkOnlineDevicesAndUpdate() = 0;
    };

    DeviceRefresh(JobHost& host, DrawerView& drawer, Window& window, DeviceLists& lists);

    // The adapter of the moment and the publisher reach the refresh.
    void initDeviceListConnections();
    void slot_refreshClicked();
    void refreshAllDevices();
    // The next refresh that finds online devices reads their backup tables,
    // roles and port states, also when it finds no new device (a project
    // that starts online).
    void readBackupAfterNextRefresh() { m_backupReadPending = true; }
    void slot_updateDeviceStart(void* sender, int index);
    void slot_updateDeviceCompleted(void* sender, int index);
    // The status line of a device whose read failed: which device, and why.
    static QString readFailureText(const DeviceBaseInfo* device, const DevicePropertyData* record);
    void slot_updateAllDeviceCompleted(void* sender);
    void fillPortRowsFromReadBack(int adapterIndex, DrawerItem* item, DeviceBaseInfo* device,
                                  const QMap<int, QList<ReadBackCabinetInfo>>& readBack);

    void slot_reconnectClicked();
    void beginReconnect();

    // Set by whatever changes the cabinets' online state; the 100 ms timer
    // refreshes it once.
    void requestCabinetRefresh() { m_cabinetRefreshPending = true; }
    bool isCabinetRefreshPending() const { return m_cabinetRefreshPending; }
    void on_timerUpdateCanbinet();
    // The cabinets of one device that a read-back card serves, by their
    // position in the list: per output port, each card at most once.
    static QList<int> matchReadBackCabinets(const QList<const CabinetInfo*>& cabinets,
                                            const QMap<int, QList<ReadBackCabinetInfo>>& readBack);
    int cabinetRefreshCount() const { return m_cabinetRefreshCount; }
    // Property records of the devices read in this refresh; the adapter owns them.
    QList<DevicePropertyData*> devicePropertyList() const { return m_devicePropertyList; }
    QTimer* reconnectTimer() const { return m_pReconnectTimer; }
    // The server's devices after a refresh become the online list.
    void takeAdapterDevices();

private:
    void refreshCabinetOnlineState();
    void finishReconnect(bool succeeded);
    void slot_reconnectTimedOut();
    void slot_publisherDevicesChanged(void* publisher, void* tag, bool loaded, bool reloaded);
    void storeCoaxialBackupPair(DeviceBaseInfo* device, const DevicePropertyData* record);
    QString serverProgramPath() const;

    JobHost& m_host;
    DrawerView& m_drawer;
    Window& m_window;
    DeviceLists& m_lists;
    QPointer<DeviceDataAdapter> m_pDeviceAdapter;
    QTimer* m_pReconnectTimer = nullptr;
    int m_cabinetRefreshCount = 0;
    bool m_cabinetRefreshPending = false;
    QList<DevicePropertyData*> m_devicePropertyList;
    QMap<int, QList<CabinetModelCount>> m_portCabinetModels;
    bool m_backupReadPending = false;
};
