/*
 * Turns version entries into table rows and keeps no state between calls. Sending rows take two
 * passes: longestVersionName() measures the program names over all entries, and its result goes
 * into sendingRow() for each entry so that the firmware texts line up. Receiving rows need no
 * measuring and take the card name from a map by model id. Both kinds share the helper that fills
 * columns 2 and 3.
 */
#include "VersionInfoRows.h"

#include "FirmwareVersionInfo.h"
#include "ProgramModelData.h"

namespace monitorhub {

namespace versionrows {

const QString noVersion = QStringLiteral("---");

CustomTableCell oneLine(int column, const QString& text, const QString& tooltip = QString())
{
    CustomTableCell cell;
    cell.column = column;
    cell.lines << CustomTableLine{text, tooltip};
    return cell;
}

// Columns 2 and 3: the first program's firmware, and every program.
void addVersions(CustomTableRow& row, const FirmwareVersionInfo& entry, int longest, bool padded)
{
    CustomTableCell main;
    main.column = 2;
    CustomTableCell subs;
    subs.column = 3;
    const QList<ProgramModelData*> programs = entry.getListProgramInfo();
    for (int i = 0; i < programs.size(); ++i) {
        const ProgramModelData* program = programs.at(i);
        const QString text = padded
            ? VersionInfoRows::paddedVersion(program->getVersionName(), program->getStrFrimware(), longest)
            : program->getVersionName() + QLatin1Char(' ') + program->getStrFrimware();
        subs.lines << CustomTableLine{text, program->getStrMark()};
        // Column 2 shows just the program at index 0; column 3 has a line for each program, that
        // one included.
        if (i == 0)
            main.lines << CustomTableLine{program->getStrFrimware(), program->getStrMark()};
    }
    // Without programs both cells still get one line, so neither column is left blank.
    if (programs.isEmpty()) {
        main.lines << CustomTableLine{noVersion, noVersion};
        subs.lines << CustomTableLine{noVersion, noVersion};
    }
    row << main << subs;
}

} // namespace versionrows

int VersionInfoRows::longestVersionName(const QList<FirmwareVersionInfo*>& entries)
{
    int longest = 0;
    for (const FirmwareVersionInfo* entry : entries) {
        if (!entry)
            continue;
        const QList<ProgramModelData*> programs = entry->getListProgramInfo();
        for (const ProgramModelData* program : programs)
            longest = qMax(longest, program->getVersionName().size());
    }
    return longest;
}

QString VersionInfoRows::paddedVersion(const QString& name, const QString& firmware, int longest)
{
    // arg() pads on the left up to this width. With name "AB", longest 5 and firmware "1.0.2" it
    // is 5 + 5 - 2 + 3 = 11: six spaces of padding follow the one in the pattern, and the firmware
    // starts at 2 + 1 + 6 = 9.
    const int width = longest + firmware.size() - name.size() + 3;
    return QStringLiteral("%1 %2").arg(name).arg(firmware, width);
}

CustomTableRow VersionInfoRows::sendingRow(const FirmwareVersionInfo& entry, int longest)
{
    CustomTableRow row;
    row << versionrows::oneLine(0, entry.getDeviceName() + QLatin1Char('-') + QString::number(entry.getIDeviceID() + 1));
    row << versionrows::oneLine(1, entry.getStrPortName());
    versionrows::addVersions(row, entry, longest, true);
    return row;
}

// Device, output and card count from 1 on each communication port: the
// port comes first, or the cards of two ports would share positions.
QString VersionInfoRows::position(const FirmwareVersionInfo& entry)
{
    // Ids 0, 1 and 4 on port "COM3" give "COM3 1-2-5".
    const QString place = QStringLiteral("%1-%2-%3")
                              .arg(entry.getIDeviceID() + 1)
                              .arg(entry.getINetPortID() + 1)
                              .arg(entry.getIConnectID() + 1);
    return entry.getStrPortName().isEmpty() ? place : entry.getStrPortName() + QLatin1Char(' ') + place;
}

CustomTableRow VersionInfoRows::receivingRow(const FirmwareVersionInfo& entry, const QMap<int, QString>& cardNames)
{
    CustomTableRow row;
    // value() gives an empty string for an id the map lacks, which leads to the hex form below:
    // 171 becomes "0x00ab".
    const QString name = cardNames.value(entry.getModeID());
    // A type the catalogue does not name shows its model id as the cards and
    // their files write it.
    row << versionrows::oneLine(0, name.isEmpty() ? QStringLiteral("0x%1").arg(entry.getModeID(), 4, 16, QLatin1Char('0'))
                                                  : name);
    row << versionrows::oneLine(1, position(entry));
    versionrows::addVersions(row, entry, 0, false);
    return row;
}

} // namespace monitorhub
