#include "TessmateConfig.h"

#include "ConfigFile.h"

QString TessmateConfig::getTessmateConfigFilePath()
{
    return ConfigFile::filePath(QStringLiteral("TessmateConfig.cfg"));
}

bool TessmateConfig::writeTessmateConfig(QString path, QString text)
{
    return ConfigFile::writeText(path, text);
}
