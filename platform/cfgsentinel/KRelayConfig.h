#pragma once

#include "cfgsentinel_export.h"

#include <QString>

// Names the video-processor plug-in's command file.
class CFGSENTINEL_EXPORT KRelayConfig
{
public:
    // Its path in the user's configuration folder; empty when that is refused.
    static QString getKRelayConfigFilePath();
    // Replaces the file's content by the command text whole (ConfigFile::writeText).
    static bool writeKRelayConfig(QString path, QString text);
};
