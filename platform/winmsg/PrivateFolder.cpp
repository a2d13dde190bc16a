#include "PrivateFolder.h"

#include "WinMsgLog.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace winmsg {

QString PrivateFolder::resolve(const QString& leaf, const char* what)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString folder = runtime.startsWith('/')
        ? QFile::decodeName(runtime) + QLatin1Char('/') + leaf
        : QStringLiteral("/tmp/%1-%2").arg(leaf).arg(geteuid());
    const QByteArray native = QFile::encodeName(folder);

    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        qCWarning(lcWinMsg, "winmsg: cannot create the %s %s: %s", what, native.constData(), std::strerror(errno));
        return QString();
    }
    // lstat: a symbolic link planted in place of the folder is refused, not followed.
    struct stat st;
    if (::lstat(native.constData(), &st) != 0) {
        qCWarning(lcWinMsg, "winmsg: cannot inspect the %s %s: %s", what, native.constData(), std::strerror(errno));
        return QString();
    }
    if (!S_ISDIR(st.st_mode)) {
        qCWarning(lcWinMsg, "winmsg: refusing the %s %s: not a folder", what, native.constData());
        return QString();
    }
    if (st.st_uid != geteuid()) {
        qCWarning(lcWinMsg, "winmsg: refusing the %s %s: it belongs to uid %u", what, native.constData(),
                  unsigned(st.st_uid));
        return QString();
    }
    if (st.st_mode & 077) {
        qCWarning(lcWinMsg, "winmsg: refusing the %s %s: mode %03o lets other users in", what,
                  native.constData(),
                  unsigned(st.st_mode & 0777));
        return QString();
    }
    return folder;
}

} // namespace winmsg
