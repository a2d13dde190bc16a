#pragma once

#include <QColor>
#include <QString>

// One sending device in the connection table of the device picture.
struct DeviceConnectionRow
{
    QString commPortName;
    int deviceIndex = 0; // 0-based; shown plus one
    QString deviceName;
    QColor color;
};
