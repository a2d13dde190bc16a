#pragma once

#include "hwbridge_export.h"

#include <QList>
#include <QMap>
#include <QString>

class CabinetInfo;
class DeviceBaseInfo;
class PortInfo;

// Sorts a selection of cabinets into the fewest hardware targets that cover
// it: whole sending devices whose every cabinet is selected, then whole
// output ports whose every cabinet is selected, then the single cabinets
// left. A device counts as whole only when its complete port counts are
// known and not empty.
//
// Use: construct with the screen's devices, addDevicePortCabinets per
// device (the complete cabinet count of each output port), setCabinetList,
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

    // Appends to the caller's lists: devices from the constructor's list,
    // new PortInfo records that the caller frees, and the caller's cabinets.
    void getSendTargets(QList<DeviceBaseInfo*>* devices, QList<PortInfo*>* ports, QList<CabinetInfo*>* cabinets);

private:
    QMap<QString, DeviceBaseInfo*>* m_devices = nullptr;
    QMap<QString, QMap<int, int>*>* m_portCounts = nullptr;
    QList<CabinetInfo*>* m_cabinets = nullptr;
};
