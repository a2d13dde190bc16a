/*
 * Turns a window handle into the paths of its socket and title file, and a title file's name back
 * into the handle. Title files lie in the folder that path() resolves; sockets lie there too,
 * unless their paths would pass 107 bytes, when they move to a short folder under /tmp. Both
 * choices are made on first use and kept for the process, while problem() works them out afresh.
 */
#include "SocketFolder.h"

#include "PrivateFolder.h"

#include "WinMsgLog.h"

#include <QCryptographicHash>
#include <QFile>

#include <unistd.h>

namespace winmsg {

namespace {

QString fileName(HWND window, const char* suffix)
{
    // Padded to 16 digits, so handle 0x1a2b gives 0000000000001a2b.win; handleOfTitleFile() counts
    // on that fixed length.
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

namespace {

// A local socket's address holds at most 107 bytes.
constexpr int MaxSocketPathBytes = 107;

int longestSocketPath(const QString& folder)
{
    // Counted in encoded bytes, as the limit is. The name adds 21 (slash, 16 digits, .win), so a
    // folder of up to 86 bytes fits.
    return QFile::encodeName(folder + QLatin1Char('/') + fileName(~HWND(0), "win")).size();
}

// Where the window sockets of the socket folder lie: in it, or, when its
// path leaves no room for a socket's name, in a short private folder of
// this user named after it, which every program of the user picks alike
// (the title files stay in the socket folder). Empty when neither serves.
QString resolveSocketsOf(const QString& folder, QString* why)
{
    if (folder.isEmpty())
        return QString();
    const int longest = longestSocketPath(folder);
    if (longest <= MaxSocketPathBytes)
        return folder;
    const QString tooLong
        = QStringLiteral("the socket folder %1 is too long for local sockets (%2 bytes to a socket, at most %3)")
              .arg(folder)
              .arg(longest)
              .arg(MaxSocketPathBytes);
    const QString shortBase = PrivateFolder::resolveIn(
        QStringLiteral("/tmp"), QStringLiteral("tessmate-sockets-%1").arg(geteuid()), "short socket folder");
    // The hash keeps the sockets of different socket folders apart under a name of fixed length:
    // for uid 1000 the folder takes 43 bytes and a socket's path 64.
    const QString own
        = shortBase.isEmpty()
              ? QString()
              : PrivateFolder::resolveIn(
                  shortBase,
                  QString::fromLatin1(
                      QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256).toHex().left(16)),
                  "short socket folder");
    if (own.isEmpty() || longestSocketPath(own) > MaxSocketPathBytes) {
        *why = tooLong + QStringLiteral(", and no short socket folder could be had: ") + PrivateFolder::problem();
        qCWarning(lcWinMsg, "winmsg: %s", qUtf8Printable(*why));
        return QString();
    }
    qCInfo(lcWinMsg, "winmsg: %s: the sockets lie in %s", qUtf8Printable(tooLong), qUtf8Printable(own));
    return own;
}

struct Sockets
{
    QString folder;
    QString problem;
};

const Sockets& sockets()
{
    static const Sockets resolved = [] {
        Sockets s;
        s.folder = resolveSocketsOf(SocketFolder::path(), &s.problem);
        return s;
    }();
    return resolved;
}

} // namespace

QString SocketFolder::problem()
{
    // Calls resolve() rather than path(), so a folder repaired since the first use is seen here,
    // though path() keeps its first answer.
    const QString folder = resolve();
    if (folder.isEmpty())
        return PrivateFolder::problem();
    QString why;
    if (resolveSocketsOf(folder, &why).isEmpty())
        return why;
    return QString();
}

QString SocketFolder::socketPath(HWND window)
{
    // When no short folder could be had, the overlong path is still returned, and toAddress() then
    // rejects it with ENAMETOOLONG.
    const QString& folder = sockets().folder;
    return (folder.isEmpty() ? path() : folder) + QLatin1Char('/') + fileName(window, "win");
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
