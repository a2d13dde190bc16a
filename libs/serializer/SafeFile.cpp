#include "SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Our temporary file: the target's name, ".tmp-" and six random letters
// or digits. A killed save leaves it behind, and the next use of the target
// must always know it for ours.
const QLatin1String kTemporaryMark(".tmp-");
constexpr int kTemporaryTail = 6;

bool isOurTemporaryOf(const QString& candidate, const QString& target)
{
    if (candidate.size() != target.size() + kTemporaryMark.size() + kTemporaryTail || !candidate.startsWith(target)
        || candidate.midRef(target.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (const QChar c : candidate.midRef(target.size() + kTemporaryMark.size())) {
        const ushort u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')))
            return false;
    }
    return true;
}

// The names QSaveFile gave its temporary file (earlier saves used it): the
// target's name, a dot and six random ASCII letters. Words (all one case,
// or capitalised like ".Backup") are taken for a user's own files and left
// alone.
bool isQtTemporaryOf(const QString& candidate, const QString& target)
{
    if (candidate.size() != target.size() + 7 || !candidate.startsWith(target) || candidate.at(target.size()) != '.')
        return false;
    const QStringRef tail = candidate.midRef(target.size() + 1);
    int upper = 0;
    for (const QChar c : tail) {
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            ++upper;
        else if (!(c.unicode() >= 'a' && c.unicode() <= 'z'))
            return false;
    }
    const bool capitalised = upper == 1 && tail.at(0).isUpper();
    return upper > 0 && upper < tail.size() && !capitalised;
}

// The file a save replaces: a link is followed, so that the link stays and
// the file it names gets the new content.
QString finalTarget(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// Creates a new temporary file beside target; -1 with errno set when none
// could be made.
int createTemporary(const QString& target, QString* name, mode_t mode)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString candidate = target + kTemporaryMark;
        for (int i = 0; i < kTemporaryTail; ++i)
            candidate += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

namespace SafeFile {

bool write(const QString& path, const std::function<bool(QIODevice&)>& fill, QString* error)
{
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no file name"));
        return false;
    }
    const QString shown = QDir::toNativeSeparators(path);
    const QString target = finalTarget(path);
    removeStaleTemporaries(target);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old;
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        setError(error, QStringLiteral("%1: a folder has that name").arg(shown));
        return false;
    }
    if (exists && ::access(targetName.constData(), W_OK) != 0) {
        setError(error, QStringLiteral("%1: %2").arg(shown, systemError(errno)));
        return false;
    }
    // A new file gets what the umask allows; a replaced one keeps its mode.
    // Until then, no one else may open the temporary file.
    QString temporary;
    const int fd = createTemporary(target, &temporary, exists ? 0600 : 0666);
    if (fd < 0) {
        setError(error, QStringLiteral("%1: %2").arg(shown, systemError(errno)));
        return false;
    }
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const auto giveUp = [&](const QString& why) {
        ::close(fd);
        ::unlink(temporaryName.constData());
        setError(error, QStringLiteral("%1: %2").arg(shown, why));
        return false;
    };
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0)
        return giveUp(systemError(errno));
    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return giveUp(out.errorString());
    // Every write and the final flush are checked: a full disk or a file
    // size limit must never rename a short file over a good one.
    const bool filled = fill(out);
    if (!filled || out.error() != QFileDevice::NoError || !out.flush() || out.error() != QFileDevice::NoError) {
        const QString why = out.error() != QFileDevice::NoError ? out.errorString()
                                                                : QStringLiteral("the content could not be written");
        out.close();
        return giveUp(why);
    }
    out.close();
    if (::fsync(fd) != 0)
        return giveUp(systemError(errno));
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporaryName.constData());
        setError(error, QStringLiteral("%1: %2").arg(shown, systemError(code)));
        return false;
    }
    if (::rename(temporaryName.constData(), targetName.constData()) != 0) {
        const int code = errno;
        ::unlink(temporaryName.constData());
        setError(error, QStringLiteral("%1: %2").arg(shown, systemError(code)));
        return false;
    }
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    return write(
        path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); }, error);
}

bool writeSettings(const QString& path, const std::function<void(QSettings&)>& edit, QString* error,
                   const char* codec)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        setError(error, QStringLiteral("%1: no scratch folder: %2")
                            .arg(QDir::toNativeSeparators(path), scratch.errorString()));
        return false;
    }
    const QString copy = scratch.filePath(QStringLiteral("settings.ini"));
    if (QFileInfo::exists(path)) {
        QByteArray old;
        // Settings files are small; one larger than this is not ours.
        if (read(path, 4 * 1024 * 1024, &old, error) != ReadStatus::Ok)
            return false;
        QFile seed(copy);
        if (!seed.open(QIODevice::WriteOnly) || seed.write(old) != old.size() || !seed.flush()) {
            setError(error, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), seed.errorString()));
            return false;
        }
    }
    QByteArray bytes;
    {
        QSettings settings(copy, QSettings::IniFormat);
        if (codec)
            settings.setIniCodec(codec);
        edit(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            setError(error, QStringLiteral("%1: the settings could not be composed").arg(QDir::toNativeSeparators(path)));
            return false;
        }
    }
    if (QFileInfo::exists(copy) && read(copy, 4 * 1024 * 1024, &bytes, error) != ReadStatus::Ok)
        return false;
    return write(path, bytes, error);
}

ReadStatus check(const QString& path, qint64 limit, QString* error)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &st) != 0) {
        const int code = errno;
        setError(error, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), systemError(code)));
        return code == ENOENT || code == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        setError(error, QStringLiteral("%1: not a regular file").arg(QDir::toNativeSeparators(path)));
        return ReadStatus::NotRegular;
    }
    if (st.st_size > limit) {
        setError(error, QStringLiteral("%1: larger than %2 bytes").arg(QDir::toNativeSeparators(path)).arg(limit));
        return ReadStatus::TooLarge;
    }
    return ReadStatus::Ok;
}

ReadStatus read(const QString& path, qint64 limit, QByteArray* bytes, QString* error)
{
    if (bytes)
        bytes->clear();
    removeStaleTemporaries(path);
    const QString shown = QDir::toNativeSeparators(path);
    // Opened without blocking, then looked at through the open descriptor:
    // a FIFO put in the file's place would otherwise hold the open, and the
    // check and the read concern the same file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        setError(error, QStringLiteral("%1: %2").arg(shown, systemError(code)));
        return code == ENOENT || code == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
    }
    struct stat st;
    ReadStatus status = ReadStatus::Ok;
    if (::fstat(fd, &st) != 0) {
        setError(error, QStringLiteral("%1: %2").arg(shown, systemError(errno)));
        status = ReadStatus::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        setError(error, QStringLiteral("%1: not a regular file").arg(shown));
        status = ReadStatus::NotRegular;
    } else if (st.st_size > limit) {
        setError(error, QStringLiteral("%1: larger than %2 bytes").arg(shown).arg(limit));
        status = ReadStatus::TooLarge;
    }
    QByteArray content;
    if (status == ReadStatus::Ok) {
        content.reserve(int(st.st_size));
        char chunk[65536];
        for (;;) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                setError(error, QStringLiteral("%1: %2").arg(shown, systemError(errno)));
                status = ReadStatus::Unreadable;
                break;
            }
            if (got == 0)
                break;
            // The file may grow while it is read: the limit holds all the same.
            if (content.size() + got > limit) {
                setError(error, QStringLiteral("%1: larger than %2 bytes").arg(shown).arg(limit));
                status = ReadStatus::TooLarge;
                break;
            }
            content.append(chunk, int(got));
        }
    }
    ::close(fd);
    if (status == ReadStatus::Ok && bytes)
        *bytes = content;
    return status;
}

int removeStaleTemporaries(const QString& path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QString name = target.fileName();
    if (name.isEmpty())
        return 0;
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-60);
    int removed = 0;
    const QFileInfoList entries
        = folder.entryInfoList({name + QStringLiteral(".??????"), name + kTemporaryMark + QStringLiteral("??????")},
                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString file = entry.fileName();
        if (!(isOurTemporaryOf(file, name) || isQtTemporaryOf(file, name)) || entry.isSymLink()
            || entry.lastModified().toUTC() > stale)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace SafeFile
