#pragma once

#include "RecordIds.h"

#include <QUndoCommand>

class ScreenDocument;

// Gives a line new end cabinets (0 leaves that end as it is); undo gives it
// back its old ends and gives every cabinet side it set the line pointer it
// had before the first run. The line is named by its step: the scene named
// its item so when the step was made.
class updateLineCommand : public QUndoCommand
{
public:
    updateLineCommand(ScreenDocument* document, LineId line, CabinetId oldStart, CabinetId oldEnd, CabinetId first,
                      CabinetId second, QUndoCommand* parent = nullptr);
    ~updateLineCommand() override;

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    LineId m_line = 0;
    CabinetId m_oldStart = 0;
    CabinetId m_oldEnd = 0;
    CabinetId m_first = 0;
    CabinetId m_second = 0;
};
