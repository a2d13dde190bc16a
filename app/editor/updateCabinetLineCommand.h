#pragma once

#include "RecordIds.h"

#include <QUndoCommand>

class ScreenDocument;

// Clears a cabinet's incoming and/or outgoing line pointer; undo gives back
// exactly the pointers it cleared and leaves the other side alone.
class updateCabinetLineCommand : public QUndoCommand
{
public:
    updateCabinetLineCommand(ScreenDocument* document, CabinetId cabinet, bool clearIncoming, bool clearOutgoing,
                             QUndoCommand* parent = nullptr);
    ~updateCabinetLineCommand() override;

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    // Names what the scene keeps of the cleared sides.
    LineId m_step = 0;
    CabinetId m_cabinet = 0;
    bool m_clearIncoming = false;
    bool m_clearOutgoing = false;
};
