#include "ConfigWatcher.h"

#include "CfgSentinelLog.h"
#include "ConfigFile.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <sys/stat.h>

bool ConfigWatcher::Stamp::operator==(const Stamp& other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && seconds == other.seconds
           && nanoseconds == other.nanoseconds && size == other.size;
}

ConfigWatcher::ConfigWatcher(QObject* parent)
    : QObject(parent)
{
}

ConfigWatcher::~ConfigWatcher() = default;

bool ConfigWatcher::watcherFile(QString path)
{
    delete m_watcher;
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &ConfigWatcher::slot_changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &ConfigWatcher::slot_changed);
    m_path = path;
    m_stamp = stampOf(path);
    if (path.isEmpty())
        return false;
    const bool folderWatched = m_watcher->addPath(QFileInfo(path).absolutePath());
    rewatchFile();
    const bool fileWatched = m_watcher->files().contains(path);
    if (!folderWatched && !fileWatched) {
        qCWarning(lcCfgSentinel, "cfgsentinel: cannot watch %s", qUtf8Printable(path));
        return false;
    }
    return true;
}

int ConfigWatcher::stopStateOf(const QString& command)
{
    if (command.startsWith(QLatin1String("Stop")))
        return 1;
    if (command.startsWith(QLatin1String("Resume")))
        return 0;
    return -1;
}

void ConfigWatcher::slot_changed()
{
    rewatchFile();
    const Stamp now = stampOf(m_path);
    if (now == m_stamp)
        return;
    m_stamp = now;
    // A removed file carries no command.
    if (!now.exists)
        return;
    const QString text = ConfigFile::readText(m_path);
    emit signal_dataChanged(text);
    const int stop = stopStateOf(text);
    if (stop >= 0)
        emit siganl_stopMonitor(stop == 1);
}

ConfigWatcher::Stamp ConfigWatcher::stampOf(const QString& path)
{
    Stamp stamp;
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.seconds = qint64(st.st_mtim.tv_sec);
    stamp.nanoseconds = qint64(st.st_mtim.tv_nsec);
    stamp.size = qint64(st.st_size);
    return stamp;
}

void ConfigWatcher::rewatchFile()
{
    // The watch of a replaced file ends with the old file; the new one is
    // taken up here (a missing file is watched through its folder only).
    if (m_watcher && !m_path.isEmpty() && !m_watcher->files().contains(m_path) && QFile::exists(m_path))
        m_watcher->addPath(m_path);
}
