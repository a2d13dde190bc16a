#pragma once

#include <QList>
#include <QPair>
#include <QString>

class CabinetControl;
class CabinetInfo;
class QGraphicsItem;

// Between a screen file's records and the screen's cabinets: the cabinet
// made from a record, the name the records give their screen, the records
// written, and the chain counter and links a loaded screen takes from its
// cabinets' numbers. None of it places or draws an item.
namespace ScreenFileRecords {

// A cabinet item made from a record, with the values the record's copy
// and assignment leave out (supply voltage, model id, port name).
CabinetControl* cabinetFromRecord(const CabinetInfo* record);

// The name the records give their screen: the last one's, as each names it
// in turn; `any` tells whether there was a record at all.
QString lastRecordName(const QList<CabinetInfo*>& records, bool* any);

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
