#pragma once

#include "CabinetWiring.h"
#include "RecordIds.h"
#include "StructCabinet.h"

#include <QUndoCommand>

class ScreenDocument;

// Unwires a cabinet from the port in `portData`; undo wires it again with
// the device record, port and chain position it had when the command was
// made (not chain position 0).
class DeleteOneCabinetFromDevice : public QUndoCommand
{
public:
    DeleteOneCabinetFromDevice(ScreenDocument* document, CabinetId cabinet, const StructCabinet& portData,
                               QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    CabinetId m_cabinet = 0;
    StructCabinet m_portData;
    signed char m_deviceIndex = -1;
    signed char m_portIndex = -1;
    // The wiring before the command, given back whole by undo.
    CabinetWiring m_oldWiring;
};
