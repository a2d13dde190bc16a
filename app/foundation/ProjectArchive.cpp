/*
 * Packs a folder into a zip archive and unpacks one under size and name rules. extract() checks
 * the whole entry list with isSafeEntryName() and entryLimit() before it writes, then streams each
 * entry through copyEntry(). pack() writes a temporary archive beside the target, has verify()
 * read it back and only then renames it into place. Failures come back as Error values, which
 * describe() turns into text for the user.
 */
#include "ProjectArchive.h"
#include "FoundationLog.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Entries are streamed in pieces of this size, so memory use does not grow with the file.
constexpr qint64 ChunkBytes = 256 * 1024;

// Works on a folder as well as a file, since a read-only descriptor is enough for fsync; pack()
// uses it for both.
bool syncFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Every file below `folder`, folders first as their own entries, in a
// stable order. Links are not followed: the working folder holds none.
void collectEntries(const QString& folder, QStringList* dirs, QStringList* files)
{
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir root(folder);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Tested first because isDir() and isFile() look through a link at its target.
        if (info.isSymLink())
            continue;
        // Below /w, the file /w/Device/a.xml becomes "Device/a.xml" and its folder becomes
        // "Device/"; the final slash marks a folder entry.
        const QString relative = root.relativeFilePath(info.absoluteFilePath());
        if (info.isDir())
            dirs->append(relative + QLatin1Char('/'));
        else if (info.isFile())
            files->append(relative);
    }
    // The file system lists in no fixed order. Sorting also puts a parent before its children, as
    // "Device/" is a prefix of "Device/sub/".
    dirs->sort();
    files->sort();
}

// Reads one open entry to its end, into `out` when given, refusing more
// bytes than `limit`.
ProjectArchive::Error copyEntry(QuaZipFile& entry, QFile* out, qint64 limit)
{
    QByteArray buffer;
    qint64 total = 0;
    for (;;) {
        buffer.resize(int(ChunkBytes));
        const qint64 got = entry.read(buffer.data(), ChunkBytes);
        if (got < 0)
            return ProjectArchive::Error::BadEntry;
        if (got == 0)
            break;
        total += got;
        // Checked before the write, so the chunk that crosses the limit never reaches the file; a
        // total equal to the limit passes.
        if (total > limit)
            return ProjectArchive::Error::TooLarge;
        if (out && out->write(buffer.constData(), got) != got)
            return ProjectArchive::Error::WriteFailed;
    }
    return ProjectArchive::Error::None;
}

} // namespace

// Judges the name as text, without touching the disk. "a/../b" is refused although it would stay
// inside the folder, because no ".." part is accepted.
bool ProjectArchive::isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    if (name.startsWith(QLatin1Char('/')))
        return false;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    // "Device/" splits into "Device" and an empty last part and passes; "a//b" has an empty part
    // in the middle and is refused.
    const QStringList parts = name.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return false;
        // Only a folder entry ends in "/": its last part is empty.
        if (part.isEmpty() && i != parts.size() - 1)
            return false;
    }
    return true;
}

// The first matching rule decides and MaxEntryBytes is the fallback. "Device/a.xml" gets the
// device limit, but "Other/BackInfo.xml" gets the fallback because the backup rule wants the exact
// top-level name. Only the cabinet type rule ignores the case of the suffix.
qint64 ProjectArchive::entryLimit(Content content, const QString& name)
{
    const bool topLevel = !name.contains(QLatin1Char('/'));
    if (content == Content::CabinetType)
        return topLevel && name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) ? MaxTypeDescriptionBytes
                                                                                      : MaxEntryBytes;
    if (topLevel && name.endsWith(QLatin1String(".kdcfg")))
        return MaxProjectRecordBytes;
    if (name == QLatin1String("BackInfo.xml"))
        return MaxBackupFileBytes;
    if (name == QLatin1String("colorcfg.xml"))
        return MaxColourFileBytes;
    if (name.startsWith(QLatin1String("Device/")) && name.endsWith(QLatin1String(".xml")))
        return MaxDeviceFileBytes;
    return MaxEntryBytes;
}

// `files` is filled only on success. A failure midway leaves the entries extracted so far in the
// folder, so the caller should unpack into a folder it can discard.
ProjectArchive::Error ProjectArchive::extract(const QString& archive, const QString& folder, QStringList* files,
                                              Content content, QString* refused)
{
    if (files)
        files->clear();
    if (refused)
        refused->clear();
    // Records the entry's name so that describe() can quote its limit. Exceeding the total below
    // names no entry.
    const auto tooLarge = [&](const QString& name) {
        qCWarning(lcFoundation).noquote() << "archive" << archive << "refused: entry" << name << "beyond"
                                          << entryLimit(content, name) << "bytes";
        if (refused)
            *refused = name;
        return Error::TooLarge;
    };
    QuaZip zip(archive);
    if (!QFileInfo(archive).isFile() || !zip.open(QuaZip::mdUnzip)) {
        qCWarning(lcFoundation) << "cannot open archive" << archive << zip.getZipError();
        return Error::CannotOpen;
    }
    const QList<QuaZipFileInfo64> entries = zip.getFileInfoList64();
    if (zip.getZipError() != UNZ_OK)
        return Error::CannotOpen;
    if (entries.isEmpty())
        return Error::Empty;
    if (entries.size() > MaxEntries)
        return Error::TooManyEntries;

    // Every entry is checked before anything is written.
    qint64 declared = 0;
    for (const QuaZipFileInfo64& info : entries) {
        if (!isSafeEntryName(info.name)) {
            qCWarning(lcFoundation).noquote() << "archive" << archive << "refused: entry" << info.name;
            return Error::UnsafeName;
        }
        if (info.isSymbolicLink()) {
            qCWarning(lcFoundation).noquote() << "archive" << archive << "refused: link entry" << info.name;
            return Error::SymbolicLink;
        }
        // Compared as unsigned, so a huge declared size cannot turn negative and slip under the
        // limit; past this test the cast below keeps its value.
        if (info.uncompressedSize > quint64(entryLimit(content, info.name)))
            return tooLarge(info.name);
        declared += qint64(info.uncompressedSize);
        if (declared > MaxTotalBytes)
            return Error::TooLarge;
    }

    const QString root = QDir(folder).absolutePath();
    QStringList written;
    qint64 total = 0;
    int index = 0;
    // The index advances in the loop header so that `continue` on a folder entry keeps it in step
    // with the archive's current file.
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile(), ++index) {
        const QuaZipFileInfo64& info = entries.at(index);
        // A second check on the resolved path. The slash in the prefix matters: with root /w, a
        // path such as /work/a must not count as inside.
        const QString target = QDir::cleanPath(root + QLatin1Char('/') + info.name);
        if (!target.startsWith(root + QLatin1Char('/')))
            return Error::UnsafeName;
        if (info.name.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(target))
                return Error::WriteFailed;
            continue;
        }
        // An archive may hold a file without an entry for its folder.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return Error::WriteFailed;
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly))
            return Error::BadEntry;
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return Error::WriteFailed;
        // The declared size may lie: the real one is held to the same limits.
        const qint64 limit = qMin<qint64>(qint64(info.uncompressedSize), MaxTotalBytes - total);
        const Error copied = copyEntry(entry, &out, limit);
        entry.close();
        if (copied != Error::None)
            return copied;
        // The checksum is compared when the entry is closed, so the error is read after close().
        if (entry.getZipError() != UNZ_OK)
            return Error::BadEntry;
        // Forces buffered bytes out, so that a full disk shows up here and not in the unchecked
        // close().
        if (!out.flush())
            return Error::WriteFailed;
        total += out.size();
        out.close();
        written.append(target);
    }
    // goToNextFile() returns false both at the end and on an error; the error code tells them
    // apart.
    if (zip.getZipError() != UNZ_OK)
        return Error::BadEntry;
    if (files)
        *files = written;
    return Error::None;
}

// Reads each file entry to its end and discards the bytes, which exposes checksum errors. Names
// are not judged here, and the one size limit is MaxEntryBytes.
ProjectArchive::Error ProjectArchive::verify(const QString& archive, QStringList* names)
{
    if (names)
        names->clear();
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip))
        return Error::CannotOpen;
    QStringList seen;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return Error::BadEntry;
        // Folder entries are listed too, since pack() compares the count with folders plus files.
        seen.append(info.name);
        if (info.name.endsWith(QLatin1Char('/')))
            continue;
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly))
            return Error::BadEntry;
        const Error read = copyEntry(entry, nullptr, MaxEntryBytes);
        entry.close();
        if (read != Error::None)
            return read;
        if (entry.getZipError() != UNZ_OK)
            return Error::BadEntry;
    }
    if (zip.getZipError() != UNZ_OK)
        return Error::BadEntry;
    if (names)
        *names = seen;
    return Error::None;
}

// The target is untouched until the rename, so a failure before it keeps the previous archive.
ProjectArchive::Error ProjectArchive::pack(const QString& folder, const QString& target)
{
    const QFileInfo targetInfo(target);
    const QString targetPath = targetInfo.absoluteFilePath();
    // A file its owner made read-only is not replaced behind their back:
    // the rename below would get past the mode bits. The mode bits only,
    // not the current user's access, which root always has.
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (targetInfo.exists() && !(QFile::permissions(targetPath) & anyWrite)) {
        qCWarning(lcFoundation) << "not replacing the read-only file" << targetPath;
        return Error::WriteFailed;
    }
    // A rename replaces a file only within one file system, hence the target's own folder. For
    // show.zip the name is ".show.zip." plus six characters chosen by Qt.
    QTemporaryFile temporary(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        qCWarning(lcFoundation) << "cannot write beside" << targetPath << temporary.errorString();
        return Error::WriteFailed;
    }
    const QString temporaryPath = temporary.fileName();
    // Closed so that QuaZip can write to it by name. Auto-removal stays on and deletes it at each
    // early return.
    temporary.close();

    QStringList dirs;
    QStringList files;
    collectEntries(folder, &dirs, &files);
    {
        QuaZip zip(temporaryPath);
        // Screen names may be Chinese: names are flagged as UTF-8.
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate))
            return Error::WriteFailed;
        const QDir root(folder);
        for (const QString& dir : qAsConst(dirs)) {
            QuaZipFile entry(&zip);
            if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(dir, root.filePath(dir))))
                return Error::WriteFailed;
            entry.close();
            if (entry.getZipError() != ZIP_OK)
                return Error::WriteFailed;
        }
        for (const QString& name : qAsConst(files)) {
            QFile in(root.filePath(name));
            if (!in.open(QIODevice::ReadOnly))
                return Error::WriteFailed;
            QuaZipFile entry(&zip);
            if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name, in.fileName())))
                return Error::WriteFailed;
            QByteArray buffer;
            for (;;) {
                buffer = in.read(ChunkBytes);
                if (buffer.isEmpty())
                    break;
                if (entry.write(buffer) != buffer.size())
                    return Error::WriteFailed;
            }
            // read() gives an empty array both at the end and on failure, so a truncated copy is
            // caught here.
            const bool readAll = in.atEnd() && in.error() == QFileDevice::NoError;
            entry.close();
            if (!readAll || entry.getZipError() != ZIP_OK)
                return Error::WriteFailed;
        }
        // Closing writes the archive's central directory, so its result counts as much as that of
        // the entries.
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return Error::WriteFailed;
    }

    // The new archive replaces the old one only when it reads back whole.
    QStringList names;
    // With 2 folders and 5 files, exactly 7 names must come back.
    if (verify(temporaryPath, &names) != Error::None || names.size() != dirs.size() + files.size()) {
        // What was just written does not read back: the write did not land
        // (a full disk, a file size limit), whatever the writes returned.
        qCWarning(lcFoundation) << "archive" << temporaryPath << "does not read back; the old one is kept";
        return Error::WriteFailed;
    }
    // A temporary file is created for its owner alone; a new archive becomes readable by others,
    // and a replaced one keeps its mode.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (targetInfo.exists())
        permissions = QFile::permissions(targetPath);
    QFile::setPermissions(temporaryPath, permissions);
    // The data must be on disk before the rename, or a power cut could leave the target's name on
    // incomplete content.
    if (!syncFile(temporaryPath))
        return Error::WriteFailed;
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(targetPath).constData()) != 0) {
        qCWarning(lcFoundation) << "cannot replace" << targetPath << "errno" << errno;
        return Error::WriteFailed;
    }
    // The temporary name is gone after the rename, so nothing is left to remove under it.
    temporary.setAutoRemove(false);
    // Makes the rename itself durable. The result is ignored because the new archive is already in
    // place.
    syncFile(targetInfo.absolutePath());
    return Error::None;
}

// `content` must be the value given to extract(), or the limit shown is not the one applied;
// 1048576 bytes read as 1024 KB.
QString ProjectArchive::describe(Error error, const QString& refused, Content content)
{
    if (error == Error::TooLarge && !refused.isEmpty())
        return QCoreApplication::translate("ProjectArchive", "压缩文件中的条目 %1 过大：这类条目最多 %2 KB。")
            .arg(refused)
            .arg(entryLimit(content, refused) / 1024);
    switch (error) {
    case Error::None:
        return QString();
    case Error::CannotOpen:
        return QCoreApplication::translate("ProjectArchive", "文件不存在或不是有效的压缩文件。");
    case Error::Empty:
        return QCoreApplication::translate("ProjectArchive", "压缩文件是空的。");
    case Error::UnsafeName:
        return QCoreApplication::translate("ProjectArchive", "压缩文件中有指向目标文件夹以外的条目。");
    case Error::SymbolicLink:
        return QCoreApplication::translate("ProjectArchive", "压缩文件中有符号链接条目。");
    case Error::TooLarge:
        return QCoreApplication::translate("ProjectArchive", "压缩文件中的条目过大。");
    case Error::TooManyEntries:
        return QCoreApplication::translate("ProjectArchive", "压缩文件中的条目过多。");
    case Error::BadEntry:
        return QCoreApplication::translate("ProjectArchive", "压缩文件已损坏。");
    case Error::WriteFailed:
        return QCoreApplication::translate("ProjectArchive", "文件无法写入。");
    }
    return QString();
}
