#pragma once

#include "ScreenFileDraft.h"

#include <QByteArray>
#include <QPointF>
#include <QString>

class QObject;

// Writes a screen file from records, as text in the form the serialiser's
// XML writer gives (one element per line, one space of indent per level): a
// document tree or a stream writer of thousands of cabinets costs more than
// the file itself.
class ScreenFileWriter
{
public:
    ScreenFileWriter(int screenIndex, const QString& screenName, int expectedCabinets = 0);

    // The next cabinet, in file order (topmost first), under the screen's
    // name whatever its record says. An unconnected one is written without
    // its device.
    void addCabinet(const CabinetInfo& record);
    // With the position the file keeps (the scene's record holds the turned
    // corner, the file the corner with the rotation undone).
    void addCabinet(const CabinetInfo& record, const QPointF& position);
    QByteArray bytes() const;

    // The whole file of a draft.
    static QByteArray write(const ScreenFileDraft& draft);
    // One write through a save file: a failed write leaves the old file.
    static bool saveFile(const QString& path, const QByteArray& bytes, QString* why);

    // One record in the serialiser's element form (keys in character-code
    // order, child records nested at their key's place), in UTF-8.
    static void writeRecord(QByteArray& out, const QObject* record, bool skipEmpty, int depth);

private:
    void append(const CabinetInfo& record, const QPointF* position);

    // The file so far in UTF-8, closed as a whole file after every record.
    QByteArray m_text;
    // Every cabinet of the file names the screen as its record does.
    QString m_screenName;
};
