#pragma once

#include "ScreenFileDraft.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Reads a screen file into a draft: bytes in, records or a clear reason out.
// A malformed, truncated or impossible file is refused as a whole (the draft
// is left empty); nothing here touches a scene or an item.
class ScreenFileReader
{
    // The reasons are shown to the user after the editor's own prefix.
    Q_DECLARE_TR_FUNCTIONS(ScreenFileReader)

public:
    // Far above what a screen of 65535 cabinets takes (about 2 KiB each).
    static constexpr qint64 MaxFileBytes = 256LL * 1024 * 1024;
    static constexpr int MaxCabinetRecords = 0xFFFF;

    static bool readFile(const QString& path, ScreenFileDraft* draft, QString* why);
    static bool read(const QByteArray& bytes, ScreenFileDraft* draft, QString* why);
};
