/*
 * Turns a device pointer into a value key: the ID is wrapped to 0..255, and null gives an invalid
 * key.
 */
#include "HotBackupDeviceKey.h"

#include "DeviceBaseInfo.h"

HotBackupDeviceKey HotBackupDeviceKey::of(const DeviceBaseInfo* device)
{
    if (!device)
        return {};
    return {device->getCommPortName(), int(quint8(device->getDeviceID()))};
}
