/*
 * Appends user operations to a dated log file and passes result texts on as signals. The static
 * writers of GUserDataLogUtils hand over to the single manager object, which does the file work
 * under a mutex. Results come back through signal connections to the GUserDataLogUtils object,
 * where listeners connect.
 */
#include "GUserDataLogUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QStandardPaths>

namespace krelay {

GUserDataLogUtilsMangerment* GUserDataLogUtilsMangerment::getInstance()
{
    // Objects, not pointers: the library is unloaded with the host still running.
    static GUserDataLogUtilsMangerment instance;
    return &instance;
}

void GUserDataLogUtilsMangerment::setLogFolder(const QString& folder)
{
    QMutexLocker lock(&m_mutex);
    m_folder = folder;
    // Dropping the cached path makes the next logFilePath() build it from the new folder.
    m_path.clear();
}

QString GUserDataLogUtilsMangerment::logFilePath()
{
    QMutexLocker lock(&m_mutex);
    // The path is built once and then kept, so a process that runs past midnight goes on writing
    // to the file of the day it was first asked for.
    if (m_path.isEmpty()) {
        const QString folder = m_folder.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/KRelayRC/log")
            : m_folder;
        QDir().mkpath(folder);
        m_path = folder + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                 + QStringLiteral("_user.log");
    }
    return m_path;
}

void GUserDataLogUtilsMangerment::uploadUserTraceInfo(const UserTraceInfo& info)
{
    // Fetch the path before taking the lock: logFilePath() locks the same non-recursive mutex, and
    // calling it with the lock held would deadlock.
    const QString path = logFilePath();
    // The arguments go in through one arg() call per template, which replaces the markers in a
    // single pass. A "%2" typed in the remarks therefore stays as it is.
    const QString line = QStringLiteral("[%1]%2\r\n")
                             .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")),
                                  QStringLiteral("operation=%1 remarks=%2 modular=%3")
                                      .arg(info.operation, info.remarks, info.modular));
    QMutexLocker lock(&m_mutex);
    QFile file(path);
    // If the file can't be opened, the entry is dropped without a report to the caller.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(line.toUtf8());
    file.close();
}

void GUserDataLogUtilsMangerment::uploadManualTraceInfo(const QString& operation, const QString& remarks,
                                                        const QString& modular)
{
    uploadUserTraceInfo(UserTraceInfo{operation, remarks, modular});
}

void GUserDataLogUtilsMangerment::uploadUserResultTraceInfo(const QString& text, bool failed)
{
    emit sigUserDataResultLogOut(text, failed);
}

GUserDataLogUtils::GUserDataLogUtils()
{
    // One relay for the process: a result reaches each listener once.
    GUserDataLogUtilsMangerment* manager = GUserDataLogUtilsMangerment::getInstance();
    // Signal-to-signal connections forward the texts unchanged. The manager is completed inside
    // this constructor, so of the two static objects it is destroyed last.
    connect(manager, &GUserDataLogUtilsMangerment::sigUserDataLogOut, this, &GUserDataLogUtils::sigUserDataLogOut);
    connect(manager, &GUserDataLogUtilsMangerment::sigUserDataResultLogOut, this,
            &GUserDataLogUtils::sigUserDataResultLogOut);
}

GUserDataLogUtils* GUserDataLogUtils::getInstance()
{
    static GUserDataLogUtils instance;
    return &instance;
}

void GUserDataLogUtils::writeUserOperationLog(const QString& operation, const QString& remarks, const QString& modular)
{
    writeUserTraceInfo(UserTraceInfo{operation, remarks, modular});
}

void GUserDataLogUtils::writeUserTraceInfo(const UserTraceInfo& info)
{
    getInstance();
    GUserDataLogUtilsMangerment::getInstance()->uploadUserTraceInfo(info);
}

void GUserDataLogUtils::writeUserResultLog(const QString& text, bool failed)
{
    // Called for its effect: it creates the relay and its connections before the manager emits,
    // otherwise the first result would not be forwarded.
    getInstance();
    GUserDataLogUtilsMangerment::getInstance()->uploadUserResultTraceInfo(text, failed);
}

} // namespace krelay
