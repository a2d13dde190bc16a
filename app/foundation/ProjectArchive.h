#pragma once

#include <QString>
#include <QStringList>

// Zip archives of the main window: project archives (".srcx") and cabinet
// type files (".rcfgx"). Both come from outside, so an archive is unpacked
// only after every entry has been checked: a name that would leave the
// target folder, an absolute name, a symbolic link or a declared size
// beyond what the program ever writes refuses the whole archive before a
// byte is written. Packing writes a temporary file beside the target,
// reads every entry of it back and only then renames it over the target,
// so a failed or interrupted save leaves the previous archive as it was.
// A target without any write permission is refused, never replaced.
class ProjectArchive
{
public:
    // A screen of 25,000 cabinets is about 40 MB of XML; ten times that is
    // still no file of ours.
    static constexpr qint64 MaxEntryBytes = 512LL * 1024 * 1024;
    static constexpr qint64 MaxTotalBytes = 1024LL * 1024 * 1024;
    static constexpr int MaxEntries = 20000;

    // What an archive holds; the limit of each entry follows from it.
    enum class Content { Project, CabinetType };
    // The records the readers parse whole into a document get limits that
    // fit what the program writes, with ample room; a document costs some
    // 300 times its size when its elements are small. A project record is
    // about 500 bytes a cabinet type and 150 a screen, a device file a few
    // KB, a backup file 300 bytes a pair, a colour file 400 bytes a screen,
    // a type description a few values.
    static constexpr qint64 MaxProjectRecordBytes = 1024LL * 1024;
    static constexpr qint64 MaxDeviceFileBytes = 256LL * 1024;
    static constexpr qint64 MaxBackupFileBytes = 2048LL * 1024;
    static constexpr qint64 MaxColourFileBytes = 256LL * 1024;
    static constexpr qint64 MaxTypeDescriptionBytes = 256LL * 1024;

    enum class Error {
        None,
        CannotOpen,     // missing, unreadable, not a zip or truncated
        Empty,          // no entry at all
        UnsafeName,     // "../x", an absolute name, a drive letter, a backslash
        SymbolicLink,
        TooLarge,       // declared or actual size beyond the limits
        TooManyEntries,
        BadEntry,       // an entry that cannot be read back (CRC, truncated)
        WriteFailed,    // the target folder or file cannot be written
    };

    // Unpacks `archive` into the existing folder `folder`. On success the
    // unpacked files (absolute paths, in archive order) are in *files. An
    // entry beyond the limit of its kind refuses the archive (TooLarge)
    // before anything is written; its name is then in *refused.
    static Error extract(const QString& archive, const QString& folder, QStringList* files = nullptr,
                         Content content = Content::Project, QString* refused = nullptr);
    // The most bytes the entry `name` may hold in an archive of `content`.
    static qint64 entryLimit(Content content, const QString& name);
    // Packs everything below `folder` (sub-folders included, names relative
    // to it) into `target`, replacing it only once the new archive has been
    // read back whole.
    static Error pack(const QString& folder, const QString& target);
    // Reads every entry through (sizes and CRC); the entry names in *names.
    static Error verify(const QString& archive, QStringList* names = nullptr);

    // Whether an entry name stays inside the folder it is unpacked into.
    static bool isSafeEntryName(const QString& name);
    // A text for the user, in the window's language; with the entry that
    // broke its kind's limit when one did.
    static QString describe(Error error, const QString& refused = QString(), Content content = Content::Project);
};
