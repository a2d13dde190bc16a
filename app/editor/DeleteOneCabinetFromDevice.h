#pragma once

#include "CabinetWiring.h"
#include "StructCabinet.h"

#include <QUndoCommand>

class CabinetControl;
class ScreenDocument;

// Unwires a cabinet from the port in `portData`; undo wires it again with
// the device record, port and chain position it had when the command was
// made (not chain position 0).
class DeleteOneCabinetFromDevice : public QUndoCommand
{
public:
    DeleteOneCabinetFromDevice(ScreenDocument* document, CabinetControl* item, const StructCabinet& portData,
                               QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    CabinetControl* m_item = nullptr;
    StructCabinet m_portData;
    signed char m_deviceIndex = -1;
    signed char m_portIndex = -1;
    // The wiring before the command, given back whole by undo.
    CabinetWiring m_oldWiring;
};
