#pragma once

#include <QUndoCommand>

class CabinetControl;
class LineControl;

// Clears a cabinet's incoming and/or outgoing line pointer; undo gives back
// exactly the pointers it cleared and leaves the other side alone.
class updateCabinetLineCommand : public QUndoCommand
{
public:
    updateCabinetLineCommand(CabinetControl* item, bool clearIncoming, bool clearOutgoing,
                             QUndoCommand* parent = nullptr);
    ~updateCabinetLineCommand() override;

    void redo() override;
    void undo() override;

private:
    CabinetControl* m_item = nullptr;
    bool m_clearIncoming = false;
    bool m_clearOutgoing = false;
    LineControl* m_inLine = nullptr;
    LineControl* m_outLine = nullptr;
};
