#pragma once

#include "CabinetModelCount.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class CabinetInfo;
class DeviceBaseInfo;
class DeviceDataAdapter;
class DevicePropertyData;
class DrawerItem;
class MainWindow;
struct MainWindowPrivate;
class QTimer;
class ReadBackCabinetInfo;

// The devices' refresh through the device data adapter (the drawer's
// read-back rows, the coaxial backup pairs, the 8-bit flags and the
// frames' resolutions follow it), the reconnect of all controllers with
// its guard timer, and the cabinets' online state, coalesced on the
// window's 100 ms timer.
class DeviceRefresh : public QObject {
public:
    DeviceRefresh(MainWindow& window, MainWindowPrivate& shared);

    void initDeviceListConnections();
    void slot_refreshClicked();
    void refreshAllDevices();
    // The next refresh that finds online devices reads their backup tables,
    // roles and port states, also when it finds no new device (a project
    // that starts online).
    void readBackupAfterNextRefresh() { m_backupReadPending = true; }
    void slot_updateDeviceStart(void* sender, int index);
    void slot_updateDeviceCompleted(void* sender, int index);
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

    MainWindow& m_window;
    // The window's shared state: its widgets, device lists and screens.
    MainWindowPrivate& m_shared;
    QPointer<DeviceDataAdapter> m_pDeviceAdapter;
    QTimer* m_pReconnectTimer = nullptr;
    int m_cabinetRefreshCount = 0;
    bool m_cabinetRefreshPending = false;
    QList<DevicePropertyData*> m_devicePropertyList;
    QMap<int, QList<CabinetModelCount>> m_portCabinetModels;
    bool m_backupReadPending = false;
};
