#include "SocketFolder.h"

#include "WinMsgLog.h"

#include <QDebug>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace winmsg {

namespace {

QString fileName(HWND window, const char* suffix)
{
    return QStringLiteral("%1.%2").arg(window, 16, 16, QLatin1Char('0')).arg(QLatin1String(suffix));
}

} // namespace

QString SocketFolder::path()
{
    static const QString folder = resolve();
    return folder;
}

QString SocketFolder::resolve()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString folder = runtime.startsWith('/')
        ? QFile::decodeName(runtime) + QStringLiteral("/tessmate-winmsg")
        : QStringLiteral("/tmp/tessmate-winmsg-%1").arg(geteuid());
    const QByteArray native = QFile::encodeName(folder);

    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        qCWarning(lcWinMsg, "winmsg: cannot create the socket folder %s: %s", native.constData(), std::strerror(errno));
        return QString();
    }
    // lstat: a symbolic link planted in place of the folder is refused, not followed.
    struct stat st;
    if (::lstat(native.constData(), &st) != 0) {
        qCWarning(lcWinMsg, "winmsg: cannot inspect the socket folder %s: %s", native.constData(),
                  std::strerror(errno));
        return QString();
    }
    if (!S_ISDIR(st.st_mode)) {
        qCWarning(lcWinMsg, "winmsg: refusing the socket folder %s: not a folder", native.constData());
        return QString();
    }
    if (st.st_uid != geteuid()) {
        qCWarning(lcWinMsg, "winmsg: refusing the socket folder %s: it belongs to uid %u", native.constData(),
                            unsigned(st.st_uid));
        return QString();
    }
    if (st.st_mode & 077) {
        qCWarning(lcWinMsg, "winmsg: refusing the socket folder %s: mode %03o lets other users in", native.constData(),
                            unsigned(st.st_mode & 0777));
        return QString();
    }
    return folder;
}

QString SocketFolder::socketPath(HWND window)
{
    return path() + QLatin1Char('/') + fileName(window, "win");
}

QString SocketFolder::titlePath(HWND window)
{
    return path() + QLatin1Char('/') + fileName(window, "title");
}

HWND SocketFolder::handleOfTitleFile(const QString& name)
{
    static const QLatin1String suffix(".title");
    if (name.size() != 16 + suffix.size() || !name.endsWith(suffix))
        return 0;
    bool ok = false;
    const HWND window = name.leftRef(16).toULongLong(&ok, 16);
    return ok ? window : 0;
}

void SocketFolder::removeStale(HWND window)
{
    QFile::remove(titlePath(window));
    QFile::remove(socketPath(window));
}

} // namespace winmsg
