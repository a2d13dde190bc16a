#pragma once

#include "hwbridge_export.h"

#include <QMetaType>
#include <QString>

// One failed device or step of a multi-device software-space operation.
// Created on the heap and owned by the accessor that collects it.
class HWBRIDGE_EXPORT DataSendRes
{
public:
    // The values travel as plain integers (errorType), so they stay unscoped.
    enum ErrorType : int {
        RedundancySettingsFailed = 0, // backup data: the redundancy settings
        BackupTableWriteFailed = 1,   // backup data: the backup table write
        BackupTableReadFailed = 2,    // backup data: the backup table read
        SoftSpaceWriteFailed = 3,     // a software-space write failed
        ScreenParametersFailed = 4,   // the screen parameters of a device failed
        SoftSpaceReadFailed = 6       // a software-space read did not start or failed
    };

    DataSendRes() = default;
    DataSendRes(int errorType, const QString& portName, bool sendFlag = false);

    int errorType = 0;
    QString portName;
    bool sendFlag = false;
};

Q_DECLARE_METATYPE(DataSendRes*)
