#pragma once

#include "MatchDeviceRow.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <utility>

class BackupRecords;
class CabinetInfo;
class DeviceBaseInfo;
class DeviceDrawerController;
class DevicePlacement;
class Drawer;
class JobHost;
struct StructCabinet;

// Device matching before an offline project is sent: whether there is
// anything to pair, the rows of the file devices and of the connected
// ports, the pairing the user chooses, and the project devices, screens,
// offsets and backup pairs moved onto the connected ports.
class DeviceMatching : public QObject {
public:
    // What the matching reads and changes of the window besides the drawer
    // and the placement.
    class Window
    {
    public:
        virtual ~Window() = default;
        // The project's sending devices, and those online now.
        virtual const QList<DeviceBaseInfo*>& projectDevices() const = 0;
        virtual const QList<DeviceBaseInfo*>& onlineDevices() const = 0;
        // The hot-backup pairs, which move with their port.
        virtual BackupRecords& backupRecords() = 0;
        virtual Drawer* deviceDrawer() const = 0;
        // The drawer's current device and port, and the index of the port
        // pressed last.
        virtual StructCabinet& currentPort() = 0;
        virtual int currentPortIndex() const = 0;
        // The drawer item at `index` now stands for a device on `portName`.
        virtual void updateDeviceDrawerItem(const QString& portName, int index, bool online) = 0;
        virtual void setOnlineMode(bool online) = 0;
        virtual void fillCabinetProperty(const QList<CabinetInfo*>& cabinets) = 0;
    };

    DeviceMatching(JobHost& host, Window& window, DeviceDrawerController& drawer, DevicePlacement& placement);

    // 0 nothing offline, 1 only offline items and no device, 2 offline
    // items to match, 3 no item and no device.
    int classifyDeviceMatching() const;
    // The operator's answer to the matching question before an offline send.
    enum class Answer { Match = 0, NoMatch = 1, Stop = 2 };
    int askDeviceMatching();
    bool matchDevicesBeforeSend();
    void collectFileDeviceRows();
    QList<MatchDeviceRow> buildMatchingPortRows() const;
    QList<MatchDeviceRow> fileDeviceRows() const { return m_fileDeviceRows; }
    void applyDeviceMatching(const QList<MatchDeviceRow>& fileRows, const QList<MatchDeviceRow>& onlineRows);
    void replaceMatchedDevice(const QString& onlineName, const QString& onlinePort, int index, const QString& fileName,
                              const QString& filePort);
    QStringList matchedPorts() const { return m_matchedPorts; }
    // The user's pairing holds until a screen is added or the devices are
    // sent; a match asks for a device refresh after the next send.
    bool isMatched() const { return m_matched; }
    void forgetMatch() { m_matched = false; }
    bool takeRefreshAfterSend() { return std::exchange(m_refreshAfterSend, false); }

private:
    JobHost& m_host;
    Window& m_window;
    DeviceDrawerController& m_drawer;
    DevicePlacement& m_placement;
    QStringList m_matchedPorts;
    QList<MatchDeviceRow> m_fileDeviceRows;
    QList<MatchDeviceRow> m_onlineDeviceChoices;
    bool m_matched = false;
    bool m_refreshAfterSend = false;
};
