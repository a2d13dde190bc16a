#pragma once

#include <QString>

// One row of the device matching: communication port name, device name,
// model id and device count of a port; file row i is paired with online
// row i.
struct MatchDeviceRow
{
    QString portName;
    QString deviceName;
    int modelId = -1;
    int deviceCount = 0;
};
