#pragma once

#include "RecordIds.h"

#include <QUndoCommand>

class DeviceBaseInfo;
class ScreenDocument;

// Adds a connection line between its start and end cabinet and renumbers
// the chain (unless keepNumbering); undo takes the line out again and gives
// both ends the device record and chain position they had.
class AddLineCommand : public QUndoCommand
{
public:
    AddLineCommand(ScreenDocument* document, CabinetId start, CabinetId end, bool keepNumbering,
                   QUndoCommand* parent = nullptr);
    ~AddLineCommand() override;

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    CabinetId m_start = 0;
    CabinetId m_end = 0;
    bool m_keepNumbering = false;
    LineId m_line = 0;
    // Whether this command's undo took the line out, for nobody else to
    // put back.
    bool m_holdsLineOut = false;
    DeviceBaseInfo* m_startDevice = nullptr;  // own copy
    DeviceBaseInfo* m_endDevice = nullptr;    // own copy
    unsigned short m_startConnect = 0xFFFF;
    unsigned short m_endConnect = 0xFFFF;
};
