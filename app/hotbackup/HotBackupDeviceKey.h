#pragma once

#include <QMetaType>
#include <QString>

class DeviceBaseInfo;

// A sending device by value: its communication port and index. The hot
// backup runs and the canvas keep these, never a device pointer, so that a
// refresh of the main window's device list leaves no dangling key.
struct HotBackupDeviceKey
{
    QString port;
    int device = -1;

    static HotBackupDeviceKey of(const DeviceBaseInfo* device);
    bool isValid() const { return device >= 0 && !port.isEmpty(); }
    bool operator==(const HotBackupDeviceKey& o) const { return device == o.device && port == o.port; }
    bool operator!=(const HotBackupDeviceKey& o) const { return !(*this == o); }
    bool operator<(const HotBackupDeviceKey& o) const { return port != o.port ? port < o.port : device < o.device; }
};

Q_DECLARE_METATYPE(HotBackupDeviceKey)
