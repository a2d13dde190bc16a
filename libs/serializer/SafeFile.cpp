#include "SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

// The names QSaveFile gives its temporary file where it cannot use an
// unnamed one: the target's name, a dot and six random ASCII letters. Words
// (all one case, or capitalised like ".Backup") are taken for a user's own
// files and left alone; a temporary file looks like one now and then and is
// then only left over.
bool isTemporaryOf(const QString& candidate, const QString& target)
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

} // namespace

namespace SafeFile {

bool write(const QString& path, const std::function<bool(QIODevice&)>& fill, QString* error)
{
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no file name"));
        return false;
    }
    removeStaleTemporaries(path);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        setError(error, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), out.errorString()));
        return false;
    }
    // Every write and the final flush are checked here: commit() would not
    // see a flush that failed.
    const bool filled = fill(out);
    if (!filled || out.error() != QFileDevice::NoError || !out.flush() || out.error() != QFileDevice::NoError) {
        const QString why = out.error() != QFileDevice::NoError ? out.errorString()
                                                                : QStringLiteral("the content could not be written");
        setError(error, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why));
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        setError(error, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), out.errorString()));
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
    const QFileInfoList entries =
        folder.entryInfoList({name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (!isTemporaryOf(entry.fileName(), name) || entry.isSymLink() || entry.lastModified().toUTC() > stale)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace SafeFile
