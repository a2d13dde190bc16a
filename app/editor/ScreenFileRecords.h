#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class CabinetControl;
class CabinetInfo;
class QGraphicsItem;
struct ScreenFileDraft;

// Between a screen file's records and the screen's cabinets: the file read,
// the cabinet made from a record, the name the records give their screen,
// the records written, and the chain counter and links a loaded screen
// takes from its cabinets' numbers. None of it places or draws an item (the
// caller places what makeCabinets makes).
namespace ScreenFileRecords {

// A cabinet item made from a record, with the values the record's copy
// and assignment leave out (supply voltage, model id, port name).
CabinetControl* cabinetFromRecord(const CabinetInfo* record);

// A cabinet made from each record (cabinetFromRecord), handed to `place`
// with its record; with bottomUp from the last record up. The cabinets in
// the records' order.
QList<CabinetControl*> makeCabinets(const QList<CabinetInfo*>& records, bool bottomUp,
                                    const std::function<void(CabinetControl*, const CabinetInfo*)>& place);

// The name the records give their screen: the last one's, as each names it
// in turn; `any` tells whether there was a record at all.
QString lastRecordName(const QList<CabinetInfo*>& records, bool* any);

// Reads a screen file into a draft; false, logged, with the message the
// user sees, for a malformed, truncated or impossible file.
bool read(const QString& path, ScreenFileDraft* draft, QString* error);

// The name a loaded screen takes: the records' (lastRecordName) where
// there was a record, else `otherwise`; with emptyIsNone an empty record
// name counts as none.
QString loadedName(const QList<CabinetInfo*>& records, const QString& otherwise, bool emptyIsNone);

// The cabinets among the items, in their order.
QList<CabinetControl*> cabinetsAmong(const QList<QGraphicsItem*>& items);

// Writes the screen file of the cabinets among `items` (topmost first), one
// record each at its corner with the rotation undone. False, logged, when
// the file cannot be written.
bool save(const QString& path, int screenIndex, const QString& name, int expectedCount,
          const QList<QGraphicsItem*>& items);

// The pseudo-port counter of device-less chains that loaded cabinets
// imply; false (counter untouched) for no cabinets.
bool pseudoPortCounter(const QList<CabinetControl*>& cabinets, int* counter);

// The lines the cabinets' numbers ask for: by device and output port, each
// run in ascending chain position, a link for each two cabinets next in
// position; a chain ends at its first gap.
QList<QPair<CabinetControl*, CabinetControl*>> chainLinks(const QList<CabinetControl*>& cabinets);

} // namespace ScreenFileRecords
