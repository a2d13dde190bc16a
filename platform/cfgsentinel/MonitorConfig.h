#pragma once

#include "cfgsentinel_export.h"

#include <QString>

// Names the monitor server's command file: the main program pauses and resumes its polling through it.
class CFGSENTINEL_EXPORT MonitorConfig
{
public:
    // Its path in the user's configuration folder; empty when that is refused.
    static QString getMonitorConfigFilePath();
    // Replaces the file's content by the command text whole (ConfigFile::writeText).
    static bool writeMonitorConfig(QString path, QString text);
};
