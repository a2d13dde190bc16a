#include "MonitorConfig.h"

#include "ConfigFile.h"

QString MonitorConfig::getMonitorConfigFilePath()
{
    return ConfigFile::filePath(QStringLiteral("MonitorConfig.cfg"));
}

bool MonitorConfig::writeMonitorConfig(QString path, QString text)
{
    return ConfigFile::writeText(path, text);
}
