#pragma once

#include "serializer_export.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class QSettings;

// Whole-file writes and capped reads of the suite's own files.
//
// A write goes to a temporary file beside the target and replaces the
// target only when every write, the final flush and the sync to disk
// succeeded (a full disk or a file size limit must never rename a short file
// over a good one). A write replaces a regular file or creates one where
// there is nothing: a link to a regular file is followed (the link stays,
// the file it names gets the new content, its temporary file lies beside
// that file), while a FIFO, a device, a socket or a folder, a link to one
// and a link that names no file are refused before anything is created. A
// replaced file keeps its mode. Temporary files left by a save that was
// killed (named after the target, so the next use always knows them) are
// removed by the next write or read of the same file: a folder is listed
// once a process, at its first write or read there, and what the process
// writes there afterwards it knows without listing again.
//
// A read refuses what is not a regular file (a FIFO, a device, a link to
// one) before reading from it, and a file larger than the limit its caller
// gives for that kind of file, so that a hostile or broken file can neither
// hang nor exhaust the program.
namespace SafeFile {

// Writes bytes in place of path; false with the reason in *error when the
// old file was kept.
SERIALIZER_EXPORT bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Same, with the content produced by fill (a picture's save, a stream);
// fill returns false to give up, and the old file stays.
SERIALIZER_EXPORT bool write(const QString& path, const std::function<bool(QIODevice&)>& fill,
                           QString* error = nullptr);

// An INI file changed by edit and written through write(): QSettings::sync()
// writes through QSaveFile without checking its flush, so the settings are
// composed in a private scratch copy and the result written here. Entries
// edit does not touch are kept. An old file that cannot be taken as
// settings (it does not parse, is larger than MaxSettingsBytes, cannot be
// read, is no regular file or a link to none) is set aside (setAside()) and
// a fresh file holding only what edit sets is written; a folder of that name
// is refused.
SERIALIZER_EXPORT bool writeSettings(const QString& path, const std::function<void(QSettings&)>& edit,
                                   QString* error = nullptr, const char* codec = "UTF-8");

enum class ReadStatus {
    Ok,
    Missing,     // no such file
    NotRegular,  // a FIFO, a device, a folder, or a link to one
    TooLarge,    // larger than the limit
    Unreadable,  // no access, or a read error
};

// Reads the whole file if it is a regular file of at most limit bytes.
SERIALIZER_EXPORT ReadStatus read(const QString& path, qint64 limit, QByteArray* bytes, QString* error = nullptr);

// Reads the INI file at path as read() does (at most MaxSettingsBytes) and
// hands its settings to look, parsed from a private copy, so that QSettings
// never opens what lies at path. A file that does not parse as settings is
// Unreadable, with the reason in *error.
SERIALIZER_EXPORT ReadStatus readSettings(const QString& path, const std::function<void(const QSettings&)>& look,
                                          QString* error = nullptr, const char* codec = "UTF-8");

// True when path names a regular file (after links) of at most limit bytes:
// for readers that must open the file themselves (a parser taking a path).
SERIALIZER_EXPORT ReadStatus check(const QString& path, qint64 limit, QString* error = nullptr);

// Moves what lies at path out of the way, to "<path>.bad" or, when that
// name is taken, "<path>.bad.2", "<path>.bad.3" and so on: the entry itself
// (a link, a FIFO), never what a link names, and never over an earlier
// copy. The new name; empty with the reason in *error when it stays.
SERIALIZER_EXPORT QString setAside(const QString& path, QString* error = nullptr);

// Settings files are small; one larger than this is not ours.
constexpr qint64 MaxSettingsBytes = 4 * 1024 * 1024;

// Removes the temporary files beside path that a killed save left behind
// (older than a minute, so that another program's save in progress is left
// alone), listing the folder afresh. Returns how many were removed.
SERIALIZER_EXPORT int removeStaleTemporaries(const QString& path);

// Many files written as write() does (each to a temporary file, renamed into
// place once complete), whose sync to disk is done once for all of them by
// commit(): the files and then their folders. A crash before commit()
// returned true may lose any of them, so nothing that names them (an index)
// is written before. For one thread; a batch never committed leaves its
// files in place, unsynced.
class SERIALIZER_EXPORT SyncBatch
{
public:
    SyncBatch() = default;
    ~SyncBatch();
    SyncBatch(const SyncBatch&) = delete;
    SyncBatch& operator=(const SyncBatch&) = delete;

    bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);
    // Syncs what was written since the last commit; false with the first
    // reason in *error when any file or folder could not be synced.
    bool commit(QString* error = nullptr);
    // The files written and not yet committed (links followed).
    QStringList pending() const { return m_files; }

private:
    // A batch keeps at most this many files open between their write and
    // the commit (a file's sync then needs no second open); the rest are
    // opened again.
    static constexpr int MaxOpenFiles = 256;

    QStringList m_files;
    // Parallel to m_files: the open descriptor of the file, or -1.
    QList<int> m_descriptors;
    int m_open = 0;
    QSet<QString> m_folders;
};

} // namespace SafeFile
