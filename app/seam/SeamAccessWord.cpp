#include "SeamAccessWord.h"

#include "SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace SeamAccessWord {

QString settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/seam.ini");
}

QString settingsKey()
{
    return QStringLiteral("Seam/AccessWord");
}

QString defaultWord()
{
    return QStringLiteral("Qorvy");
}

QString configured()
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    const QString word = settings.value(settingsKey()).toString().trimmed();
    return word.isEmpty() ? defaultWord() : word;
}

bool store(const QString& word)
{
    QDir().mkpath(QFileInfo(settingsPath()).path());
    return SafeFile::writeSettings(
        settingsPath(),
        [&word](QSettings& settings) {
            if (word.trimmed().isEmpty())
                settings.remove(settingsKey());
            else
                settings.setValue(settingsKey(), word.trimmed());
        },
        nullptr, nullptr);
}

} // namespace SeamAccessWord
