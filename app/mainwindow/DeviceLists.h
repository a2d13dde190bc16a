#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class AddOffLineDevicesDialog;
class BackInfo;
class DeviceBaseInfo;
class DrawerItem;
class MainWindow;
struct MainWindowPrivate;

// The main window's device records: the project's devices (m_deviceList)
// and the online ones as the server reports them (m_onlineDeviceList), the
// drawer kept in line with the project's list, and the offline devices
// that the user adds and deletes. A device that goes takes with it what
// the window derived from it: roles, backup pairs, online entries and
// offsets.
class DeviceLists : public QObject {
public:
    DeviceLists(MainWindow& window, MainWindowPrivate& shared);

    // New records owned by the caller; null without a capability.
    DeviceBaseInfo* createOfflineDevice(ushort modelId) const;
    DeviceBaseInfo* createDevice(ushort modelId, const QString& portName, signed char index, uchar online) const;
    void setProjectDevices(const QList<DeviceBaseInfo*>& devices);
    void mergeProjectDevices(const QList<DeviceBaseInfo*>& devices);
    void setProjectDevicesOffline();
    // Takes every record out of the list; each is deleted later.
    void releaseProjectDevices(QList<DeviceBaseInfo*>& devices);
    int indexOfOnlineDevice(const DeviceBaseInfo* device) const;
    // The online devices as the server reports them now (copies, owned).
    void takeOnlineDevices(const QList<DeviceBaseInfo>& devices);

    void syncDeviceDrawer();
    void rebuildDeviceDrawer(const QList<DeviceBaseInfo*>& devices);
    void loadProjectDevices(bool online, const QList<DeviceBaseInfo*>& devices);

    void slot_addOfflineDevices();
    void addOfflineDevicesFromRows(const QList<QStringList>& rows);
    void on_deleteDeviceItem(DrawerItem* item);
    void slot_clearOfflineDevices();
    void deleteAllOfflineDevices();
    void deleteOfflineDevice(DrawerItem* item);
    void removeDeviceItem(DrawerItem* item);
    void forgetDevice(DeviceBaseInfo* device);
    // Copies of the hot-backup pairs kept for a communication port.
    QList<BackInfo> backupPairsOfPort(const QString& portName) const;
    // Nothing derived from the device list may keep a record that goes.
    void dropDeviceReferences(const DeviceBaseInfo* device);

private:
    MainWindow& m_window;
    // The window's shared state: its widgets, device lists and screens.
    MainWindowPrivate& m_shared;
    AddOffLineDevicesDialog* m_pAddOffLineDevicesDialog = nullptr;
};
