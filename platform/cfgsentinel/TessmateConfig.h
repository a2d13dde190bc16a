#pragma once

#include "cfgsentinel_export.h"

#include <QString>

// Names the main program's command file: the plug-in reports the end of its sends through it.
class CFGSENTINEL_EXPORT TessmateConfig
{
public:
    // Its path in the user's configuration folder; empty when that is refused.
    static QString getTessmateConfigFilePath();
    // Replaces the file's content by the command text whole (ConfigFile::writeText).
    static bool writeTessmateConfig(QString path, QString text);
};
