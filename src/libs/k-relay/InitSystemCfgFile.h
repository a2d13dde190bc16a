#pragma once

#include "k-relay_export.h"

#include <QObject>
#include <QString>

class ConfigWatcher;

namespace krelay {

// The two settings files the plug-in shares with the main program:
// "Language.ini" (key "Language", the label of the chosen language) and
// "DeviceUpdate.ini" (key "Device", the device list the main program hands
// over). Both lie in the per-user shared folder (KRelaySharedFiles). Every
// change of either file, by any program and also after a file was replaced
// whole, is reported once through the matching signal.
class KRELAY_EXPORT InitSystemCfgFile : public QObject
{
    Q_OBJECT

public:
    explicit InitSystemCfgFile(QObject* parent = nullptr);
    ~InitSystemCfgFile() override;

    // Prepares both files and their watches and reports the current values
    // once. False when the shared folder or a file cannot be prepared.
    bool LoadIni();
    bool CreateCfgFile(const QString& folder);
    // The section is always the top-level group ("General").
    static bool WriteIni(const QString& key, const QString& value, const QString& section, const QString& path,
                         QString* why = nullptr);
    // False for a missing key; a file that cannot be read as settings (too
    // large, no regular file, does not parse) gives the reason in *why.
    static bool ReadIni(const QString& key, QString& value, const QString& section, const QString& path,
                        QString* why = nullptr);
    // Sets a file the plug-in cannot take as settings of the key aside
    // (logged); true when it was set aside.
    static bool setAsideIfBroken(const QString& key, const QString& path);

    QString languageFilePath() const { return m_strLanguagePath; }
    QString deviceFilePath() const { return m_strDevicePath; }

    static QString defaultLanguage() { return QStringLiteral("中文(zh-cn)"); }

signals:
    void signalNotifyChangeLanguage(QString language);
    void signalNotifyDeviceAdd(QString devices);

public slots:
    void slot_LanguageFileChanged(QString path);
    void slot_DeviceFileChanged(QString path);
    void slot_WriteCurNewLanguage(QString language);

private:
    ConfigWatcher* m_fsWatcher_language = nullptr;
    ConfigWatcher* m_fsWatcher_device = nullptr;
    QString m_strLanguagePath;
    QString m_strDevicePath;
    QString m_strLastLanguage;
};

} // namespace krelay
