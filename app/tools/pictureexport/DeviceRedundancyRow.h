#pragma once

#include <QMap>
#include <QString>

// One sending device in the redundancy table of its communication port:
// the backup-pair label of each of its output ports that has one.
struct DeviceRedundancyRow
{
    QString commPortName;
    int deviceIndex = 0; // 0-based; shown plus one
    QString deviceName;
    int portCount = 0;
    QMap<int, QString> portTexts;
};
