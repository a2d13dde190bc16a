#pragma once

#include <QString>

class DeviceModelData;

// A sending device as the hardware knows it: communication port and index.
// The pollers keep this across requests, never a record pointer, because the
// model may be replaced between two completions.
struct PollDeviceKey
{
    QString port;
    int device = -1;

    bool isValid() const { return device >= 0; }
    bool operator==(const PollDeviceKey& o) const { return device == o.device && port == o.port; }
    bool operator!=(const PollDeviceKey& o) const { return !(*this == o); }
    bool operator<(const PollDeviceKey& o) const { return port != o.port ? port < o.port : device < o.device; }
};
