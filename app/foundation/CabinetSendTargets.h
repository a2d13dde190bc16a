#pragma once

#include "PortInfo.h"

#include <QList>

#include <memory>
#include <vector>

class CabinetInfo;
class DeviceBaseInfo;

// The hardware targets that cover a set of cabinets: the devices and the
// ports written whole, and the single cabinets. The port records are made
// for these targets and go with them; the devices and the cabinets are the
// project's own.
struct CabinetSendTargets
{
    QList<DeviceBaseInfo*> devices;
    std::vector<std::unique_ptr<PortInfo>> portRecords;
    QList<CabinetInfo*> cabinets;

    // The port records as the senders take them.
    QList<PortInfo*> ports() const
    {
        QList<PortInfo*> list;
        list.reserve(int(portRecords.size()));
        for (const std::unique_ptr<PortInfo>& port : portRecords)
            list.append(port.get());
        return list;
    }
    bool isEmpty() const { return devices.isEmpty() && portRecords.empty() && cabinets.isEmpty(); }
};
