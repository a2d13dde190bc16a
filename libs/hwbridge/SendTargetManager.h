#pragma once

#include "hwbridge_export.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

class CabinetInfo;
class DeviceBaseInfo;
class PortInfo;

// Sorts a selection of cabinets into the fewest hardware targets that cover
// it: whole sending devices whose every card is selected, then whole output
// ports whose every card is selected, then the single cabinets left. "Every
// card" means every receiving card read back from the device, each by its
// port and its place on the port: a write to a whole device or port reaches
// every card there, so a selection that merely counts as many cabinets
// (other ports, places the hardware does not have) is no whole. A device or
// port without read-back cards is never whole.
//
// Use: construct with the screen's devices, addDevicePortCabinets per
// device (the cards of each output port: a count n stands for the places
// 0..n-1, addDevicePortPlaces gives the places themselves), setCabinetList,
// getSendTargets. The devices, the port-count maps and the cabinet list stay
// the caller's and must outlive the manager.
class HWBRIDGE_EXPORT SendTargetManager
{
public:
    explicit SendTargetManager(QList<DeviceBaseInfo*>* devices);
    ~SendTargetManager();
    SendTargetManager(const SendTargetManager&) = delete;
    SendTargetManager& operator=(const SendTargetManager&) = delete;

    // "<communication port name>-<device index as a signed byte>".
    static QString makeDeviceKey(DeviceBaseInfo* device);
    static int sumPortCounts(QMap<int, int>* counts);

    void setCabinetList(QList<CabinetInfo*>* cabinets);
    // Output port -> cabinet count; ignored unless both are given.
    void addDevicePortCabinets(DeviceBaseInfo* device, QMap<int, int>* portCounts);
    // Output port -> the places of its read-back cards; replaces the counts
    // given for the device. Kept as a copy.
    void addDevicePortPlaces(DeviceBaseInfo* device, const QMap<int, QSet<int>>& portPlaces);

    // Appends to the caller's lists: devices from the constructor's list,
    // new PortInfo records that the caller frees, and the caller's cabinets.
    void getSendTargets(QList<DeviceBaseInfo*>* devices, QList<PortInfo*>* ports, QList<CabinetInfo*>* cabinets);

private:
    // The read-back places of the device's ports; empty when none are known.
    QMap<int, QSet<int>> placesOf(const QString& key) const;

    QMap<QString, DeviceBaseInfo*>* m_devices = nullptr;
    QMap<QString, QMap<int, int>*>* m_portCounts = nullptr;
    QList<CabinetInfo*>* m_cabinets = nullptr;
    QMap<QString, QMap<int, QSet<int>>> m_portPlaces;
};
