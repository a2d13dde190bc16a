#include "SocketFolder.h"

#include "PrivateFolder.h"

#include <QFile>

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
    return PrivateFolder::resolve(QStringLiteral("tessmate-winmsg"), "socket folder");
}

QString SocketFolder::problem()
{
    const QString folder = resolve();
    if (folder.isEmpty())
        return PrivateFolder::problem();
    // A local socket's address holds at most 107 bytes.
    const int longest = QFile::encodeName(folder + QLatin1Char('/') + fileName(~HWND(0), "win")).size();
    if (longest > 107)
        return QStringLiteral("the socket folder %1 is too long for local sockets (%2 bytes to a socket, at most 107)")
            .arg(folder)
            .arg(longest);
    return QString();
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
