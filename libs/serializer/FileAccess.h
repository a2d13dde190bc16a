#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes of the file forms through SafeFile, with a
// warning on failure. Internal to the library.
class FileAccess
{
public:
    // The largest file a record form reads (the cabinet library index of a
    // few hundred types is well under 1 MiB); a larger one is not ours.
    static constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;

    // Replaces the old file only when every byte was written, so that a
    // failed write leaves the old file whole.
    static bool write(const QString& file, const QByteArray& bytes);
    // Refuses a FIFO, a device and a file over MaxFileBytes without reading.
    static bool read(const QString& file, QByteArray* bytes);
};
