#include "MonitorSocketName.h"

#include "StatusModelLog.h"

#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

const QString MonitorSocketName::ServerName = QStringLiteral("vellCareSver2.0");

QString MonitorSocketName::path()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        qCWarning(lcStatusModel) << "monitor socket: no runtime folder";
        return QString();
    }
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 077) != 0) {
        qCWarning(lcStatusModel) << "monitor socket: refusing the runtime folder" << folder
                                 << "(not a folder of mode 0700 owned by this user)";
        return QString();
    }
    return folder + QLatin1Char('/') + ServerName;
}
