#pragma once

#include "CustomTableWidget.h"

#include <QList>
#include <QMap>
#include <QString>

class FirmwareVersionInfo;

namespace monitorhub {

// The rows of the version page's two tables, made from the version entries
// with no widget involved.
class VersionInfoRows
{
public:
    // The longest program name (UTF-16 units) over all entries; 0 for none.
    static int longestVersionName(const QList<FirmwareVersionInfo*>& entries);
    // "name" and the firmware right-aligned so that every firmware text of
    // the column starts at position longest + 4.
    static QString paddedVersion(const QString& name, const QString& firmware, int longest);
    // Device "name-(id+1)", comm port, main version, the program versions.
    static CustomTableRow sendingRow(const FirmwareVersionInfo& entry, int longest);
    // Card type name (or the model id), "(dev+1)-(port+1)-(connect+1)", main
    // version, "name firmware" per program.
    static CustomTableRow receivingRow(const FirmwareVersionInfo& entry, const QMap<int, QString>& cardNames);
    static QString position(const FirmwareVersionInfo& entry);
};

} // namespace monitorhub
