#pragma once

#include "CabinetWiring.h"
#include "RecordIds.h"
#include "StructCabinet.h"

#include <QUndoCommand>

class ScreenDocument;

// Wires a cabinet as the first cabinet (chain position 0) of the port in
// `portData`; undo takes it out of the device frame and gives back the
// wiring it had when the command was made (unwired, as a rule).
class AddOneCabinetToDevice : public QUndoCommand
{
public:
    AddOneCabinetToDevice(ScreenDocument* document, CabinetId cabinet, const StructCabinet& portData,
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
