#include "InitSystemCfgFile.h"

#include "ConfigWatcher.h"
#include "GUserDataLogUtils.h"
#include "KRelaySharedFiles.h"
#include "Loger/Loger.h"

#include "SafeFile.h"
#include "StoredSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace krelay {

InitSystemCfgFile::InitSystemCfgFile(QObject* parent)
    : QObject(parent)
    , m_fsWatcher_language(new ConfigWatcher(this))
    , m_fsWatcher_device(new ConfigWatcher(this))
{
    connect(m_fsWatcher_language, &ConfigWatcher::signal_dataChanged, this,
            [this](const QString&) { slot_LanguageFileChanged(m_strLanguagePath); });
    connect(m_fsWatcher_device, &ConfigWatcher::signal_dataChanged, this,
            [this](const QString&) { slot_DeviceFileChanged(m_strDevicePath); });
}

InitSystemCfgFile::~InitSystemCfgFile() = default;

bool InitSystemCfgFile::LoadIni()
{
    const QString folder = KRelaySharedFiles::folder();
    if (folder.isEmpty() || !CreateCfgFile(folder)) {
        Loger::GetLoger()->WriteLog(0u, __FILE__, __func__, __LINE__, QStringLiteral("获取INI配置文件失败!") + folder);
        return false;
    }
    // A file without a language (the main program starts it empty) opens
    // the plug-in in the default one.
    QString language;
    if (!ReadIni(QStringLiteral("Language"), language, QStringLiteral("General"), m_strLanguagePath))
        language = defaultLanguage();
    emit signalNotifyChangeLanguage(language);
    slot_DeviceFileChanged(QString());
    return true;
}

bool InitSystemCfgFile::CreateCfgFile(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        KRELAY_LOG(QStringLiteral("创建目录失败请检查!") + folder);
        return false;
    }
    // The shared folder is the command files' own: the names come from one place.
    m_strLanguagePath = KRelaySharedFiles::languageIniPath();
    m_strDevicePath = KRelaySharedFiles::deviceUpdateIniPath();
    if (m_strLanguagePath.isEmpty() || m_strDevicePath.isEmpty()
        || QFileInfo(m_strLanguagePath).absolutePath() != QFileInfo(folder).absoluteFilePath()) {
        KRELAY_LOG(QStringLiteral("创建目录失败请检查!") + folder);
        return false;
    }
    // What cannot be taken as settings (too large, no regular file, does
    // not parse) is set aside, and the file starts again from its default.
    setAsideIfBroken(QStringLiteral("Language"), m_strLanguagePath);
    setAsideIfBroken(QStringLiteral("Device"), m_strDevicePath);
    // A file that cannot be written leaves the plug-in on its defaults,
    // not without a window.
    if (!QFileInfo(m_strLanguagePath).isFile()
        && !WriteIni(QStringLiteral("Language"), defaultLanguage(), QStringLiteral("General"), m_strLanguagePath))
        KRELAY_LOG(QStringLiteral("创建配置文件-写语言初始值失败!") + m_strLanguagePath);
    m_fsWatcher_language->watcherFile(m_strLanguagePath);
    QString why;
    if (!QFileInfo(m_strDevicePath).isFile() && !SafeFile::write(m_strDevicePath, QByteArray(), &why))
        KRELAY_LOG(QStringLiteral("创建配置文件失败请检查!") + why);
    m_fsWatcher_device->watcherFile(m_strDevicePath);
    return true;
}

bool InitSystemCfgFile::WriteIni(const QString& key, const QString& value, const QString& section, const QString& path,
                                 QString* why)
{
    Q_UNUSED(section)
    if (path.isEmpty())
        return false;
    QString reason;
    if (!StoredSettings::write(StoredSettings::declared(key), value, &reason, path)) {
        KRELAY_LOG(QStringLiteral("配置文件写入失败: ") + reason);
        if (why)
            *why = reason;
        return false;
    }
    return true;
}

bool InitSystemCfgFile::ReadIni(const QString& key, QString& value, const QString& section, const QString& path,
                                QString* why)
{
    Q_UNUSED(section)
    value.clear();
    if (path.isEmpty())
        return false;
    // Read capped, from a private copy: a FIFO or a huge file in the file's
    // place neither hangs nor exhausts the plug-in.
    QString reason;
    value = StoredSettings::text(StoredSettings::declared(key), path, &reason);
    if (why)
        *why = reason;
    return !value.isEmpty();
}

bool InitSystemCfgFile::setAsideIfBroken(const QString& key, const QString& path)
{
    if (path.isEmpty())
        return false;
    QString why;
    StoredSettings::text(StoredSettings::declared(key), path, &why);
    if (why.isEmpty())
        return false;
    QString failed;
    const QString aside = SafeFile::setAside(path, &failed);
    if (aside.isEmpty()) {
        KRELAY_LOG(QStringLiteral("settings file %1 cannot be used (%2) nor set aside (%3); the defaults are used")
                       .arg(path, why, failed));
        return false;
    }
    KRELAY_LOG(QStringLiteral("settings file %1 cannot be used (%2); kept as %3 and the defaults are used")
                   .arg(path, why, aside));
    return true;
}

void InitSystemCfgFile::slot_LanguageFileChanged(QString path)
{
    Q_UNUSED(path)
    QString value;
    QString why;
    if (ReadIni(QStringLiteral("Language"), value, QStringLiteral("General"), m_strLanguagePath, &why)) {
        emit signalNotifyChangeLanguage(value);
    } else if (!why.isEmpty() && setAsideIfBroken(QStringLiteral("Language"), m_strLanguagePath)) {
        // Broken while the plug-in ran: the default takes its place (and
        // the watch reports it).
        if (WriteIni(QStringLiteral("Language"), defaultLanguage(), QStringLiteral("General"), m_strLanguagePath))
            emit signalNotifyChangeLanguage(defaultLanguage());
    }
}

void InitSystemCfgFile::slot_DeviceFileChanged(QString path)
{
    Q_UNUSED(path)
    QString value;
    QString why;
    if (ReadIni(QStringLiteral("Device"), value, QStringLiteral("General"), m_strDevicePath, &why))
        emit signalNotifyDeviceAdd(value);
    else if (!why.isEmpty() && setAsideIfBroken(QStringLiteral("Device"), m_strDevicePath))
        SafeFile::write(m_strDevicePath, QByteArray());
}

void InitSystemCfgFile::slot_WriteCurNewLanguage(QString language)
{
    // Writing the language that is already there would only echo back.
    QString current;
    ReadIni(QStringLiteral("Language"), current, QStringLiteral("General"), m_strLanguagePath);
    if (current == language)
        return;
    QString why;
    if (!WriteIni(QStringLiteral("Language"), language, QStringLiteral("General"), m_strLanguagePath, &why)) {
        KRELAY_LOG(QStringLiteral("更新配置文件-写语言失败!") + m_strLanguagePath);
        // The window shows the new language, but the next start would not.
        GUserDataLogUtils::writeUserResultLog(tr("语言设置保存失败：%1").arg(why), true);
    }
}

} // namespace krelay
