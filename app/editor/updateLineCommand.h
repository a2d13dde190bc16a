#pragma once

#include <QUndoCommand>

class CabinetControl;
class LineControl;
class QGraphicsItem;

// Gives a line new end cabinets (a null cabinet leaves that end as it is);
// undo gives it back its old ends and gives every cabinet it touched the
// line pointers it had when the command was made.
class updateLineCommand : public QUndoCommand
{
public:
    updateLineCommand(LineControl* line, CabinetControl* first, CabinetControl* second,
                      QUndoCommand* parent = nullptr);
    ~updateLineCommand() override;

    void redo() override;
    void undo() override;

private:
    LineControl* m_line = nullptr;
    CabinetControl* m_first = nullptr;
    CabinetControl* m_second = nullptr;
    CabinetControl* m_oldStart = nullptr;
    CabinetControl* m_oldEnd = nullptr;
    // Line pointers at construction of the sides a redo or undo sets.
    QGraphicsItem* m_firstInLine = nullptr;
    QGraphicsItem* m_secondOutLine = nullptr;
    QGraphicsItem* m_firstOutLine = nullptr;
    QGraphicsItem* m_secondInLine = nullptr;
    QGraphicsItem* m_oldStartOutLine = nullptr;
    QGraphicsItem* m_oldEndInLine = nullptr;
};
