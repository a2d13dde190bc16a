#pragma once

#include <QPointF>
#include <QPointer>
#include <QUndoCommand>

class CabinetControl;
class ScreenDocument;

// Places one cabinet item on the canvas; undo takes it out again. While it
// is out of the scene because of this command's undo, the command owns it
// and frees it when the stack lets the command go.
class AddCabinetCommand : public QUndoCommand
{
public:
    // `flag` is kept for the callers' sake and has no effect.
    AddCabinetCommand(CabinetControl* item, ScreenDocument* document, const QPointF& position, int flag = 0,
                      QPointF offset = QPointF(0, 0), QUndoCommand* parent = nullptr);
    ~AddCabinetCommand() override;

    void redo() override;
    void undo() override;

private:
    CabinetControl* m_item = nullptr;
    QPointer<CabinetControl> m_guard;  // tells whether the item still exists
    ScreenDocument* m_document = nullptr;
    QPointF m_position;
    QPointF m_offset;
    QPointF m_previousPos;  // where the item stood before the first redo
    bool m_placed = false;
    [[maybe_unused]] int m_flag = 0;
    bool m_holdsItemOut = false;
};
