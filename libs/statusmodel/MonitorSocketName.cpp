/*
 * Works out the file path of the monitor's local socket, from the user's runtime folder or, when
 * that path is too long, from a short folder under /tmp. The result depends only on the user and
 * the runtime folder, so separate processes arrive at the same path. An empty string means that no
 * usable folder was found, and the reason is logged.
 */
#include "MonitorSocketName.h"

#include "StatusModelLog.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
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
    // The order matters: st holds meaningful values only if stat succeeded. The mask picks the
    // group and other bits, so mode 0700 passes and 0750 is refused.
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 077) != 0) {
        qCWarning(lcStatusModel) << "monitor socket: refusing the runtime folder" << folder
                                 << "(not a folder of mode 0700 owned by this user)";
        return QString();
    }
    const QString path = folder + QLatin1Char('/') + ServerName;
    // A local socket's address holds at most 107 bytes: past that the socket
    // lies in a short private folder of this user, named after the path, so
    // that the server and its clients pick the same.
    constexpr int MaxSocketPathBytes = 107;
    // The limit counts encoded bytes, not QString characters. ServerName takes 15 bytes and the
    // slash one, so a folder of 91 bytes still fits and one of 92 does not.
    const QByteArray native = QFile::encodeName(path);
    if (native.size() <= MaxSocketPathBytes)
        return path;
    const QString shortFolder = QStringLiteral("/tmp/tessmate-sockets-%1").arg(::geteuid());
    const QByteArray shortNative = QFile::encodeName(shortFolder);
    // An existing folder is no error, since an earlier run or another process may have made it;
    // the check below decides whether it is used.
    if (::mkdir(shortNative.constData(), 0700) != 0 && errno != EEXIST) {
        qCWarning(lcStatusModel).noquote()
            << "monitor socket:" << path << "is too long for a local socket (" << native.size() << "bytes, at most"
            << MaxSocketPathBytes << ") and the short folder" << shortFolder << "cannot be made";
        return QString();
    }
    // lstat: a folder or link another user planted there is refused.
    if (::lstat(shortNative.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 077) != 0) {
        qCWarning(lcStatusModel).noquote()
            << "monitor socket:" << path << "is too long for a local socket (" << native.size() << "bytes, at most"
            << MaxSocketPathBytes << ") and the short folder" << shortFolder
            << "is not a folder of mode 0700 owned by this user";
        return QString();
    }
    // Hashing the full path keeps different runtime folders apart at a fixed length: for user id
    // 1000 the short path has 67 bytes.
    const QString shortPath
        = shortFolder + QLatin1Char('/')
          + QString::fromLatin1(QCryptographicHash::hash(native, QCryptographicHash::Sha256).toHex().left(32))
          + QStringLiteral(".monitor");
    qCInfo(lcStatusModel).noquote() << "monitor socket:" << path << "is too long for a local socket (" << native.size()
                                    << "bytes, at most" << MaxSocketPathBytes << "); it lies at" << shortPath;
    return shortPath;
}
