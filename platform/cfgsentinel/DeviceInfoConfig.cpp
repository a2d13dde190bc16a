#include "DeviceInfoConfig.h"

#include "ConfigFile.h"

QString DeviceInfoConfig::getDeviceInfoFilePath()
{
    return ConfigFile::filePath(QStringLiteral("DeviceInfo.cfg"));
}

bool DeviceInfoConfig::writeMonitorConfig(QString path, QString text)
{
    return ConfigFile::writeText(path, text);
}
