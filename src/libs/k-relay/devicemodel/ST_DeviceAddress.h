#pragma once

#include "ST_TargetAddress.h"

#include <QString>

namespace krelay {

// The device accessor's target: the own (backup) index of the current
// device and the destination index that every other request carries.
struct ST_DeviceAddress
{
    unsigned char backupDeviceIndex = 0;
    unsigned char deviceIndex = 0;
    unsigned char outputPort = 0xFF;
    unsigned short receivingCard = 0xFFFF;
    QString portName;

    // The same target as the EDID accessor names it.
    ST_TargetAddress toTargetAddress() const
    {
        ST_TargetAddress target;
        target.deviceIndex = backupDeviceIndex;
        target.desAddr = deviceIndex;
        target.portAddr = outputPort;
        target.scanBoardAddr = receivingCard;
        target.portName = portName;
        return target;
    }
};

} // namespace krelay
