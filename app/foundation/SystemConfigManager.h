#pragma once

#include <QString>

class CopyRightInfo;
class SystemConfig;

// Owns the user's settings and the about-box texts for the whole process and
// reads and writes "config.cfg". Every path is absolute: the process's
// current directory is never changed. A settings file that cannot be parsed
// is kept aside as "config.cfg.bad" (numbered when that name is taken) and
// the settings load as before, so the next write cannot overwrite it unseen.
// One that cannot be read (no access, a read error) stays in place, since the
// fault may pass, and the settings start from the defaults; a write sets it
// aside first (as it does with any file it finds unreadable), or is refused
// when it cannot.
class SystemConfigManager
{
public:
    static SystemConfigManager* getInstance();
    // Destroys the instance with the records it handed out.
    static void deleteInstance();

    SystemConfig* getSystemConfig() const { return m_systemConfig; }
    CopyRightInfo* getCopyRightInfo() const { return m_copyRightInfo; }

    // Fills the settings (created with the defaults on the first call) from
    // `folder`/`fileName`. False only when the folder can be neither found
    // nor created. A missing file keeps the current values.
    bool loadSystemConfig(const QString& fileName, const QString& folder);
    // Writes the settings, the picture settings and the recent projects in
    // one replacement of the file; false when nothing was written.
    bool writeSystemConfig(const QString& fileName, const QString& folder);
    // Writes back to where the last successful load read from; false before
    // any load (there is no place to write to) or when the write fails.
    bool saveSystemConfig();
    // The about-box texts from the first ".xml" file of the program folder's
    // "Resource"; false when there is none.
    bool loadCopyRightInfo();
    bool loadCopyRightInfo(const QString& resourceFolder);

    // The file a load could not read and why, once: the caller tells the
    // user that the settings started from the defaults. Empty when every
    // load read its file (or found none).
    QString takeUnreadAtLoad(QString* why = nullptr);

    // Why the last write failed (the file and the system's reason).
    QString lastError() const { return m_lastError; }

    QString configName() const { return m_configName; }
    QString configPath() const { return m_configPath; }

    // Recent projects last used more than this many days ago are dropped on load.
    static constexpr int RecentProjectDays = 60;
    // config.cfg holds the settings and a few dozen recent projects: a few KiB.
    static constexpr qint64 MaxConfigBytes = 4 * 1024 * 1024;

private:
    SystemConfigManager() = default;
    ~SystemConfigManager();
    SystemConfigManager(const SystemConfigManager&) = delete;
    SystemConfigManager& operator=(const SystemConfigManager&) = delete;

    static bool ensureFolder(const QString& folder);
    static void setAside(const QString& file, const QString& why);
    // Before a write to path: an unreadable file there (or one the last
    // load could not read) is set aside; false with the reason in *why
    // when it cannot be.
    bool keepUnread(const QString& path, QString* why);

    static SystemConfigManager* s_instance;

    SystemConfig* m_systemConfig = nullptr;
    CopyRightInfo* m_copyRightInfo = nullptr;
    QString m_configName;
    QString m_configPath;
    QString m_lastError;
    // The file the last load of its path could not read, and why.
    QString m_unreadPath;
    QString m_unreadReason;
    // The same, kept past the write that sets the file aside, until told.
    QString m_untoldPath;
    QString m_untoldReason;
};
