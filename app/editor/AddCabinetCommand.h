#pragma once

#include "RecordIds.h"

#include <QPointF>
#include <QUndoCommand>

class ScreenDocument;

// Places one new cabinet on the screen; undo takes it out again. While it
// is out of the screen because of this command's undo, the command's going
// frees it.
class AddCabinetCommand : public QUndoCommand
{
public:
    // `flag` is kept for the callers' sake and has no effect.
    AddCabinetCommand(CabinetId cabinet, ScreenDocument* document, const QPointF& position, int flag = 0,
                      QPointF offset = QPointF(0, 0), QUndoCommand* parent = nullptr);
    ~AddCabinetCommand() override;

    void redo() override;
    void undo() override;

private:
    CabinetId m_cabinet = 0;
    ScreenDocument* m_document = nullptr;
    QPointF m_position;
    QPointF m_offset;
    QPointF m_previousPos; // where the cabinet stood before the first redo
    bool m_placed = false;
    [[maybe_unused]] int m_flag = 0;
    bool m_holdsItemOut = false;
};
