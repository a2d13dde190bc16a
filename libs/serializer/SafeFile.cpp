#include "SafeFile.h"

#include "SerializerLogging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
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

// The toolkit sets no reason for a write the system cut short (it wrote
// part, then refused the rest): the file size limit or a full file system.
// Empty when neither is the case.
QString shortWriteCause(int fd)
{
    struct stat st;
    rlimit limit;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && rlim_t(st.st_size) >= limit.rlim_cur)
        return systemError(EFBIG);
    // The blocks kept for the administrator are root's to fill.
    struct statvfs fs;
    if (fd >= 0 && ::fstatvfs(fd, &fs) == 0 && (::geteuid() == 0 ? fs.f_bfree : fs.f_bavail) == 0)
        return systemError(ENOSPC);
    return QString();
}

// Why writing to file failed, never the toolkit's "Unknown error".
QString writeFailure(const QFileDevice& file, int fd)
{
    const QString unnamed = QCoreApplication::translate("QIODevice", "Unknown error");
    const QString told = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    if (!told.isEmpty() && told != unnamed)
        return told;
    const QString cause = shortWriteCause(fd);
    return cause.isEmpty() ? QStringLiteral("the content could not be written") : cause;
}

// A scratch copy of bytes, whole; false with the reason.
bool writeScratch(const QString& copy, const QByteArray& bytes, QString* why)
{
    QFile seed(copy);
    if (seed.open(QIODevice::WriteOnly) && seed.write(bytes) == bytes.size() && seed.flush())
        return true;
    *why = writeFailure(seed, seed.handle());
    return false;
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

// Where a save of path may go: *target is the regular file to replace (a
// link followed) or path itself when nothing is there; false with the
// reason when a save must not touch what is there. Only a regular file is
// ever replaced: renaming over a FIFO, a device or a socket (or over what a
// link names) would put a plain file in its place, and a link that names no
// file would have the save create one wherever the link points.
bool saveTarget(const QString& path, QString* target, struct stat* old, bool* exists, QString* why)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat entry;
    if (::lstat(name.constData(), &entry) != 0) {
        if (errno != ENOENT) {
            *why = systemError(errno);
            return false;
        }
        *target = path;
        *exists = false;
        return true;
    }
    if (S_ISLNK(entry.st_mode)) {
        if (::stat(name.constData(), old) != 0) {
            const int code = errno;
            *why = code == ENOENT ? QStringLiteral("a link to %1, which does not exist")
                                        .arg(QDir::toNativeSeparators(QFileInfo(path).symLinkTarget()))
                                  : QStringLiteral("a link that names no file: %1").arg(systemError(code));
            return false;
        }
        *target = finalTarget(path);
    } else {
        *old = entry;
        *target = path;
    }
    if (S_ISDIR(old->st_mode)) {
        *why = QStringLiteral("a folder has that name");
        return false;
    }
    if (!S_ISREG(old->st_mode)) {
        *why = S_ISLNK(entry.st_mode)
                   ? QStringLiteral("a link to %1, which is not a regular file").arg(QDir::toNativeSeparators(*target))
                   : QStringLiteral("not a regular file");
        return false;
    }
    *exists = true;
    return true;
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

// The names a stale-temporary sweep of target would look at (see
// isOurTemporaryOf and isQtTemporaryOf): the target each file of this shape
// would belong to.
void addCandidate(const QString& file, QHash<QString, QStringList>* candidates)
{
    const int size = file.size();
    const int ours = kTemporaryMark.size() + kTemporaryTail;
    if (size > ours) {
        const QString target = file.left(size - ours);
        if (isOurTemporaryOf(file, target))
            (*candidates)[target].append(file);
    }
    if (size > 7) {
        const QString target = file.left(size - 7);
        if (isQtTemporaryOf(file, target))
            (*candidates)[target].append(file);
    }
}

// Every folder this process wrote or read in: its one listing's possible
// temporaries by target name, and those the process wrote there since. A
// sweep of one target looks them up instead of listing the folder again,
// which made a library of a few hundred files quadratic to write.
struct FolderSweeps
{
    QMutex lock;
    QHash<QString, QHash<QString, QStringList>> folders;
};

FolderSweeps& folderSweeps()
{
    // Never destroyed: a save may still run while the program exits.
    static auto* sweeps = new FolderSweeps;
    return *sweeps;
}

QHash<QString, QStringList> listCandidates(const QString& folder)
{
    QHash<QString, QStringList> candidates;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return candidates;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_type == DT_DIR)
            continue;
        addCandidate(QFile::decodeName(entry->d_name), &candidates);
    }
    ::closedir(dir);
    return candidates;
}

// True when the entry at name is a stale temporary file to remove: no link
// nor folder, and unchanged for a minute (another program's save in
// progress is left alone). *gone when nothing is there any more.
bool isStale(const QByteArray& name, const struct timespec& now, bool* gone)
{
    struct stat st;
    *gone = ::lstat(name.constData(), &st) != 0;
    if (*gone || S_ISLNK(st.st_mode) || S_ISDIR(st.st_mode))
        return false;
    return st.st_mtim.tv_sec < now.tv_sec - 60
           || (st.st_mtim.tv_sec == now.tv_sec - 60 && st.st_mtim.tv_nsec <= now.tv_nsec);
}

// The stale temporaries of path, its folder listed at the first use in
// this process only.
int sweepOnce(const QString& path)
{
    const QFileInfo target(path);
    const QString name = target.fileName();
    if (name.isEmpty())
        return 0;
    const QString folder = target.absolutePath();
    FolderSweeps& sweeps = folderSweeps();
    QStringList candidates;
    {
        QMutexLocker locker(&sweeps.lock);
        auto known = sweeps.folders.find(folder);
        if (known == sweeps.folders.end())
            known = sweeps.folders.insert(folder, listCandidates(folder));
        candidates = known->take(name);
    }
    if (candidates.isEmpty())
        return 0;
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    int removed = 0;
    QStringList fresh;
    for (const QString& file : qAsConst(candidates)) {
        const QByteArray entry = QFile::encodeName(folder + QLatin1Char('/') + file);
        bool gone = false;
        if (isStale(entry, now, &gone)) {
            if (::unlink(entry.constData()) == 0)
                ++removed;
        } else if (!gone) {
            // Another save in progress, or a name not ours to remove: looked
            // at again at the next use.
            fresh.append(file);
        }
    }
    if (!fresh.isEmpty()) {
        QMutexLocker locker(&sweeps.lock);
        QStringList& again = sweeps.folders[folder][name];
        for (const QString& file : qAsConst(fresh)) {
            if (!again.contains(file))
                again.append(file);
        }
    }
    return removed;
}

// A file this process wrote whose name is a possible temporary of another
// target (never ours while we write it, but a user's or an old program's):
// the next sweep of that target must see it as if the folder were listed.
void noteWritten(const QString& path)
{
    const QFileInfo written(path);
    QHash<QString, QStringList> candidates;
    addCandidate(written.fileName(), &candidates);
    if (candidates.isEmpty())
        return;
    FolderSweeps& sweeps = folderSweeps();
    QMutexLocker locker(&sweeps.lock);
    auto known = sweeps.folders.find(written.absolutePath());
    if (known == sweeps.folders.end())
        return;
    for (auto it = candidates.cbegin(); it != candidates.cend(); ++it) {
        QStringList& list = (*known)[it.key()];
        for (const QString& file : it.value()) {
            if (!list.contains(file))
                list.append(file);
        }
    }
}

bool writeFile(const QString& path, const std::function<bool(QIODevice&)>& fill, QString* error, bool deferSync,
               QString* written, int* kept = nullptr);

} // namespace

namespace SafeFile {

bool write(const QString& path, const std::function<bool(QIODevice&)>& fill, QString* error)
{
    return writeFile(path, fill, error, false, nullptr);
}

} // namespace SafeFile

namespace {

// write(); with deferSync the file's data is only handed to the disk here
// (its sync is the batch's commit), and *written names the file replaced.
// With kept, the file's descriptor stays open for that sync and is handed
// over in *kept (-1 when the file was not written).
bool writeFile(const QString& path, const std::function<bool(QIODevice&)>& fill, QString* error, bool deferSync,
               QString* written, int* kept)
{
    if (kept)
        *kept = -1;
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no file name"));
        return false;
    }
    const QString shown = QDir::toNativeSeparators(path);
    QString target;
    QString refused;
    struct stat old;
    bool exists = false;
    if (!saveTarget(path, &target, &old, &exists, &refused)) {
        setError(error, QStringLiteral("%1: %2").arg(shown, refused));
        return false;
    }
    sweepOnce(target);
    const QByteArray targetName = QFile::encodeName(target);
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
        const QString why = writeFailure(out, fd);
        out.close();
        return giveUp(why);
    }
    out.close();
    if (deferSync) {
        // Written back from now on, so that the commit's syncs find little
        // left to do and the file system commits its journal once for all.
        (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    } else if (::fsync(fd) != 0) {
        return giveUp(systemError(errno));
    }
    // A descriptor kept for the batch's sync is closed there; the data was
    // handed over in full above, so a close could only report what the
    // sync reports again.
    if (!kept && ::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporaryName.constData());
        setError(error, QStringLiteral("%1: %2").arg(shown, systemError(code)));
        return false;
    }
    const auto refuse = [&](const QString& why) {
        if (kept)
            ::close(fd);
        ::unlink(temporaryName.constData());
        setError(error, QStringLiteral("%1: %2").arg(shown, why));
        return false;
    };
    // A FIFO or a link put in the file's place meanwhile is not replaced.
    struct stat now;
    if (::lstat(targetName.constData(), &now) == 0 && !S_ISREG(now.st_mode))
        return refuse(QStringLiteral("not a regular file"));
    if (::rename(temporaryName.constData(), targetName.constData()) != 0)
        return refuse(systemError(errno));
    noteWritten(target);
    if (written)
        *written = target;
    if (kept)
        *kept = fd;
    return true;
}

// Syncs what lies at name (a file or a folder); the reason when it failed.
QString syncEntry(const QString& name, bool folder)
{
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(name), systemError(errno));
    const bool synced = ::fsync(fd) == 0;
    const int code = errno;
    ::close(fd);
    return synced ? QString() : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(name), systemError(code));
}

} // namespace

namespace SafeFile {

SyncBatch::~SyncBatch()
{
    for (int fd : qAsConst(m_descriptors)) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool SyncBatch::write(const QString& path, const QByteArray& bytes, QString* error)
{
    QString target;
    int kept = -1;
    if (!writeFile(
            path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); }, error, true, &target,
            m_open < MaxOpenFiles ? &kept : nullptr))
        return false;
    if (kept >= 0)
        ++m_open;
    m_files.append(target);
    m_descriptors.append(kept);
    m_folders.insert(QFileInfo(target).absolutePath());
    return true;
}

bool SyncBatch::commit(QString* error)
{
    QString first;
    // Every file's write-back began at its write, and the first sync
    // commits the file system's journal for all of them: the later ones
    // find little left to do. The files before their folders: a folder
    // synced first could name a file whose content is not on disk yet.
    for (int i = 0; i < m_files.size(); ++i) {
        QString why;
        const int fd = m_descriptors.at(i);
        if (fd < 0) {
            why = syncEntry(m_files.at(i), false);
        } else {
            const bool synced = ::fsync(fd) == 0;
            const int code = errno;
            if (::close(fd) != 0 && synced)
                why = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_files.at(i)), systemError(errno));
            if (!synced)
                why = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_files.at(i)), systemError(code));
        }
        if (first.isEmpty())
            first = why;
    }
    for (const QString& folder : qAsConst(m_folders)) {
        const QString why = syncEntry(folder, true);
        if (first.isEmpty())
            first = why;
    }
    m_files.clear();
    m_descriptors.clear();
    m_open = 0;
    m_folders.clear();
    if (!first.isEmpty()) {
        setError(error, first);
        return false;
    }
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    return write(
        path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); }, error);
}

namespace {

// The settings edit makes, composed in a scratch copy seeded with old
// (empty: a new file). False when QSettings could not take the seed as
// settings (*broken) or could not write its result.
bool composeSettings(const QString& copy, const QByteArray& old, const std::function<void(QSettings&)>& edit,
                     const char* codec, QByteArray* bytes, bool* broken, QString* why)
{
    *broken = false;
    if (!old.isEmpty() && !writeScratch(copy, old, why))
        return false;
    {
        QSettings settings(copy, QSettings::IniFormat);
        if (codec)
            settings.setIniCodec(codec);
        // The sections are parsed at the first access: one that does not
        // parse shows in the status only then.
        settings.childGroups();
        if (settings.status() == QSettings::FormatError) {
            *broken = true;
            return false;
        }
        edit(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            *broken = settings.status() == QSettings::FormatError;
            *why = QStringLiteral("the settings could not be composed");
            return false;
        }
    }
    // QSettings takes a write cut short for a whole one: its copy would be
    // saved as the settings, missing their end.
    QFile composed(copy);
    if (composed.open(QIODevice::ReadOnly)) {
        const QString cause = shortWriteCause(composed.handle());
        if (!cause.isEmpty()) {
            *why = cause;
            return false;
        }
    }
    bytes->clear();
    return !QFileInfo::exists(copy) || read(copy, MaxSettingsBytes, bytes, why) == ReadStatus::Ok;
}

} // namespace

bool writeSettings(const QString& path, const std::function<void(QSettings&)>& edit, QString* error, const char* codec)
{
    const QString shown = QDir::toNativeSeparators(path);
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        setError(error, QStringLiteral("%1: no scratch folder: %2").arg(shown, scratch.errorString()));
        return false;
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat entry;
    const bool present = ::lstat(name.constData(), &entry) == 0;
    struct stat st;
    if (present && ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
        setError(error, QStringLiteral("%1: a folder has that name").arg(shown));
        return false;
    }
    QByteArray old;
    QString why;
    // Anything at path that is not a readable settings file of ours (a
    // link that names no file reads as missing) is broken.
    bool broken = present && read(path, MaxSettingsBytes, &old, &why) != ReadStatus::Ok;
    QByteArray bytes;
    if (!broken
        && !composeSettings(scratch.filePath(QStringLiteral("settings.ini")), old, edit, codec, &bytes, &broken,
                            &why)) {
        if (!broken) {
            setError(error, QStringLiteral("%1: %2").arg(shown, why));
            return false;
        }
        why = QStringLiteral("it does not parse as settings");
    }
    if (broken) {
        // Not ours to overwrite unseen, and no reason to refuse every save
        // for ever: the old file is kept aside and a fresh one written.
        QString moved;
        const QString aside = setAside(path, &moved);
        if (aside.isEmpty() && ::lstat(name.constData(), &entry) == 0) {
            setError(error, QStringLiteral("%1 cannot be used (%2) nor set aside: %3").arg(shown, why, moved));
            return false;
        }
        if (!aside.isEmpty()) {
            qCWarning(lcSerializer).noquote()
                << QStringLiteral("settings file %1 cannot be used (%2); kept as %3 and written afresh")
                       .arg(shown, why, QDir::toNativeSeparators(aside));
        }
        bool again = false;
        if (!composeSettings(scratch.filePath(QStringLiteral("fresh.ini")), QByteArray(), edit, codec, &bytes, &again,
                             &why)) {
            setError(error, QStringLiteral("%1: %2").arg(shown, why));
            return false;
        }
    }
    return write(path, bytes, error);
}

QString setAside(const QString& path, QString* error)
{
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n <= 1000; ++n) {
        const QString aside = n == 1 ? path + QStringLiteral(".bad") : path + QStringLiteral(".bad.%1").arg(n);
        const QByteArray to = QFile::encodeName(aside);
        // Never over an earlier copy, also when another process sets one
        // aside at the same time.
        int moved = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without the flag: the name is checked first.
            struct stat taken;
            if (::lstat(to.constData(), &taken) == 0)
                continue;
            moved = ::rename(from.constData(), to.constData());
        }
        if (moved == 0)
            return aside;
        if (errno != EEXIST) {
            setError(error, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), systemError(errno)));
            return QString();
        }
    }
    setError(error, QStringLiteral("%1: too many copies set aside").arg(QDir::toNativeSeparators(path)));
    return QString();
}

ReadStatus readSettings(const QString& path, const std::function<void(const QSettings&)>& look, QString* error,
                        const char* codec)
{
    QByteArray bytes;
    const ReadStatus status = read(path, MaxSettingsBytes, &bytes, error);
    if (status != ReadStatus::Ok)
        return status;
    const QString shown = QDir::toNativeSeparators(path);
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        setError(error, QStringLiteral("%1: no scratch folder: %2").arg(shown, scratch.errorString()));
        return ReadStatus::Unreadable;
    }
    const QString copy = scratch.filePath(QStringLiteral("read.ini"));
    QString why;
    if (!writeScratch(copy, bytes, &why)) {
        setError(error, QStringLiteral("%1: no scratch copy: %2").arg(shown, why));
        return ReadStatus::Unreadable;
    }
    QSettings settings(copy, QSettings::IniFormat);
    if (codec)
        settings.setIniCodec(codec);
    // The sections are parsed at the first access.
    settings.childGroups();
    if (settings.status() != QSettings::NoError) {
        setError(error, QStringLiteral("%1: it does not parse as settings").arg(shown));
        return ReadStatus::Unreadable;
    }
    look(settings);
    return ReadStatus::Ok;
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
    sweepOnce(path);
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
