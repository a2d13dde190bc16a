#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes of the file forms, with a warning on failure.
// Internal to the library.
class FileAccess
{
public:
    // Through a temporary file that replaces the old one only when every byte
    // was written, so that a failed write leaves the old file whole.
    static bool write(const QString& file, const QByteArray& bytes);
    static bool read(const QString& file, QByteArray* bytes);
};
