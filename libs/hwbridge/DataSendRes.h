#pragma once

#include "hwbridge_export.h"

#include <QMetaType>
#include <QString>

// One failed device or step of a multi-device software-space operation.
// errorType: 6 a software-space read did not start or failed, 3 a write
// failed, 4 the screen parameters of a device failed; 0, 1 and 2 belong to
// the backup data (redundancy settings, backup table write and read).
// Created on the heap and owned by the accessor that collects it.
class HWBRIDGE_EXPORT DataSendRes
{
public:
    DataSendRes() = default;
    DataSendRes(int errorType, const QString& portName, bool sendFlag = false);

    int errorType = 0;
    QString portName;
    bool sendFlag = false;
};

Q_DECLARE_METATYPE(DataSendRes*)
