#pragma once

#include "MatchDeviceRow.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <utility>

class MainWindow;
struct MainWindowPrivate;

// Device matching before an offline project is sent: whether there is
// anything to pair, the rows of the file devices and of the connected
// ports, the pairing the user chooses, and the project devices, screens,
// offsets and backup pairs moved onto the connected ports.
class DeviceMatching : public QObject {
public:
    DeviceMatching(MainWindow& window, MainWindowPrivate& shared);

    // 0 nothing offline, 1 only offline items and no device, 2 offline
    // items to match, 3 no item and no device.
    int classifyDeviceMatching() const;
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
    MainWindow& m_window;
    // The window's shared state: its widgets, device lists and screens.
    MainWindowPrivate& m_shared;
    QStringList m_matchedPorts;
    QList<MatchDeviceRow> m_fileDeviceRows;
    QList<MatchDeviceRow> m_onlineDeviceChoices;
    bool m_matched = false;
    bool m_refreshAfterSend = false;
};
