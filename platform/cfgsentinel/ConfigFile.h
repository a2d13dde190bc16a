#pragma once

#include "cfgsentinel_export.h"

#include <QString>

// Where the shared command files lie and how a command gets into one. The
// files live in a folder of the user's own (mode 0700, see
// winmsg::PrivateFolder), so no other user can forge or read a command.
class CFGSENTINEL_EXPORT ConfigFile
{
public:
    // The folder of the command files, created on first use; empty when it
    // is refused (not a folder, another owner, open to other users).
    static QString folder();
    // folder() + "/" + fileName; empty when the folder is refused.
    static QString filePath(const QString& fileName);

    // Replaces the file's content by the text (UTF-8) in one step: a reader
    // sees the old command or the new one, never a part. False when nothing
    // was written; the old content then stays.
    static bool writeText(const QString& path, const QString& text);
    // The file's text without surrounding white space; empty when it cannot
    // be read. Texts longer than MaxTextBytes are refused (empty).
    static QString readText(const QString& path);

    // No command comes near this; a bigger file is none of ours.
    static constexpr qint64 MaxTextBytes = 64 * 1024;
};
