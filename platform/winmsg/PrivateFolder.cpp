#include "PrivateFolder.h"

#include "WinMsgLog.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace winmsg {

namespace {

QMutex problemLock;
QString& lastProblem()
{
    static QString text;
    return text;
}

void setProblem(const QString& text)
{
    QMutexLocker lock(&problemLock);
    lastProblem() = text;
}

// Logs and keeps the reason of a refusal; always an empty path.
QString refuse(const QString& text)
{
    qCWarning(lcWinMsg, "winmsg: %s", qUtf8Printable(text));
    setProblem(text);
    return QString();
}

} // namespace

QString PrivateFolder::problem()
{
    QMutexLocker lock(&problemLock);
    return lastProblem();
}

QString PrivateFolder::resolve(const QString& leaf, const char* what)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/'))
        return resolveIn(QFile::decodeName(runtime), leaf, what);
    const QString shared = resolveIn(QStringLiteral("/tmp"), QStringLiteral("%1-%2").arg(leaf).arg(geteuid()), what);
    if (!shared.isEmpty())
        return shared;
    // Every user may make that name in /tmp first (another user's folder, an
    // open one, a link): refused at once, and the same folder in this user's
    // own cache folder serves instead, which every program of the user
    // picks alike.
    const QString refused = problem();
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    const QByteArray home = qgetenv("HOME");
    const QString base = cache.startsWith('/')  ? QFile::decodeName(cache)
                         : home.startsWith('/') ? QFile::decodeName(home) + QStringLiteral("/.cache")
                                                : QString();
    if (base.isEmpty() || !QDir().mkpath(base))
        return refuse(QStringLiteral("%1; no cache folder of this user to use instead").arg(refused));
    const QString own = resolveIn(base, QStringLiteral("tessmate-runtime"), what);
    const QString folder = own.isEmpty() ? QString() : resolveIn(own, leaf, what);
    if (folder.isEmpty())
        return refuse(QStringLiteral("%1; nor could %2 be used instead: %3").arg(refused, base, problem()));
    qCWarning(lcWinMsg, "winmsg: %s; using %s instead", qUtf8Printable(refused), qUtf8Printable(folder));
    return folder;
}

QString PrivateFolder::resolveIn(const QString& base, const QString& folderName, const char* what)
{
    const QString folder = base + QLatin1Char('/') + folderName;
    const QByteArray native = QFile::encodeName(folder);
    const QString name = QString::fromUtf8(what);

    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return refuse(QStringLiteral("cannot create the %1 %2: %3").arg(name, folder, QString::fromLocal8Bit(std::strerror(errno))));
    // lstat: a symbolic link planted in place of the folder is refused, not followed.
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return refuse(QStringLiteral("cannot inspect the %1 %2: %3").arg(name, folder, QString::fromLocal8Bit(std::strerror(errno))));
    if (!S_ISDIR(st.st_mode))
        return refuse(QStringLiteral("refusing the %1 %2: not a folder").arg(name, folder));
    if (st.st_uid != geteuid())
        return refuse(QStringLiteral("refusing the %1 %2: it belongs to uid %3").arg(name, folder).arg(st.st_uid));
    if (st.st_mode & 077)
        return refuse(QStringLiteral("refusing the %1 %2: mode %3 lets other users in")
                          .arg(name, folder)
                          .arg(unsigned(st.st_mode & 0777), 3, 8, QLatin1Char('0')));
    setProblem(QString());
    return folder;
}

} // namespace winmsg
