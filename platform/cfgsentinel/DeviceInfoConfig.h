#pragma once

#include "cfgsentinel_export.h"

#include <QString>

// Names the device-information file, in which the main program names the device it is about to send to.
class CFGSENTINEL_EXPORT DeviceInfoConfig
{
public:
    // Its path in the user's configuration folder; empty when that is refused.
    static QString getDeviceInfoFilePath();
    // Replaces the file's content by the command text whole (ConfigFile::writeText).
    static bool writeMonitorConfig(QString path, QString text);
};
