#include "KRelayConfig.h"

#include "ConfigFile.h"

QString KRelayConfig::getKRelayConfigFilePath()
{
    return ConfigFile::filePath(QStringLiteral("KRelayConfig.cfg"));
}

bool KRelayConfig::writeKRelayConfig(QString path, QString text)
{
    return ConfigFile::writeText(path, text);
}
