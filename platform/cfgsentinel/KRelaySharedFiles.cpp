#include "KRelaySharedFiles.h"

#include "CfgSentinelLog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

QString KRelaySharedFiles::folder()
{
    // Under QStandardPaths' test mode every test program keeps a folder of
    // its own (the programs sharing one run in one process there).
    const QString base = QStandardPaths::writableLocation(QStandardPaths::isTestModeEnabled()
                                                              ? QStandardPaths::AppDataLocation
                                                              : QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return QString();
    const QString path = base + QStringLiteral("/Tessmate/Application");
    if (!QDir().mkpath(path))
        return QString();
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // lstat: a link planted in place of the folder is refused, not followed.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        qCWarning(lcCfgSentinel, "cfgsentinel: refusing the shared folder %s", native.constData());
        return QString();
    }
    if ((st.st_mode & 077) && ::chmod(native.constData(), 0700) != 0) {
        qCWarning(lcCfgSentinel, "cfgsentinel: cannot close the shared folder %s", native.constData());
        return QString();
    }
    return path;
}

namespace {
QString inFolder(const QString& name)
{
    const QString base = KRelaySharedFiles::folder();
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + name;
}
} // namespace

QString KRelaySharedFiles::parameterFilePath()
{
    return inFolder(parameterFileName());
}

QString KRelaySharedFiles::deviceUpdateIniPath()
{
    return inFolder(QStringLiteral("DeviceUpdate.ini"));
}

QString KRelaySharedFiles::languageIniPath()
{
    return inFolder(QStringLiteral("Language.ini"));
}
