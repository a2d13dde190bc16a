#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class AddOffLineDevicesDialog;
class BackInfo;
class BackupRecords;
class DeviceBaseInfo;
class Drawer;
class DrawerItem;
class JobHost;

// The main window's device records: the project's devices and the online
// ones as the server reports them, the drawer kept in line with the
// project's list, and the offline devices that the user adds and deletes.
// A device that goes takes with it what the window derived from it: roles,
// backup pairs, online entries and offsets.
//
// The two lists are the window's and live as long as this; the drawer's
// items and the rest of what the lists touch are reached through Window.
class DeviceLists : public QObject {
public:
    // What the lists ask of the window besides what the host shows.
    class Window
    {
    public:
        virtual ~Window() = default;
        // The device drawer, null until it is made.
        virtual Drawer* deviceDrawer() const = 0;
        virtual DrawerItem* findDrawerItem(const DeviceBaseInfo* device) const = 0;
        virtual DeviceBaseInfo* projectDeviceOfDrawerItem(const DrawerItem* item) const = 0;
        // A collapsed, unpressed item for the device at the drawer's end.
        virtual void addDrawerItem(DeviceBaseInfo* device) = 0;
        // The item's name and online mark follow the device; its port rows stay.
        virtual void updateDrawerItem(DeviceBaseInfo* device, DrawerItem* item) = 0;
        virtual void fillDrawerItemPorts(DrawerItem* item, int modelId) = 0;
        virtual void selectDeviceByIndex(int index) = 0;
        virtual void updateBackupPortItems() = 0;
        virtual void updatePortLoads(bool readBack) = 0;
        virtual int modelPortCount(int modelId) const = 0;
        // The hot-backup pairs and roles, as the project and the hardware hold them.
        virtual BackupRecords& backupRecords() = 0;
        // The device's input offsets on the screens go with it.
        virtual void removeDeviceOffsets(const DeviceBaseInfo& device) = 0;
        // The drawer's current device is no longer this one.
        virtual void forgetCurrentDevice(const DeviceBaseInfo* device) = 0;
        // No device is left: no port is current, in the window and the screens.
        virtual void clearCurrentPort() = 0;
        // An edit that is no undo step: the project counts as modified.
        virtual void markEditedBesideUndo() = 0;
    };

    DeviceLists(JobHost& host, Window& window, QList<DeviceBaseInfo*>& projectDevices,
                QList<DeviceBaseInfo*>& onlineDevices);

    const QList<DeviceBaseInfo*>& projectDevices() const { return m_deviceList; }
    const QList<DeviceBaseInfo*>& onlineDevices() const { return m_onlineDeviceList; }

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
    JobHost& m_host;
    Window& m_window;
    QList<DeviceBaseInfo*>& m_deviceList;
    QList<DeviceBaseInfo*>& m_onlineDeviceList;
    AddOffLineDevicesDialog* m_pAddOffLineDevicesDialog = nullptr;
};
