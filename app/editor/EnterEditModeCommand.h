#pragma once

#include <QList>
#include <QPointer>
#include <QUndoCommand>

class CabinetControl;
class QGraphicsItem;
class ScreenDocument;

// Switches the edit mode of the device frame of the listed cabinets: redo to
// isSetting, undo back. The frame is looked up at every redo and undo (the
// first listed cabinet that has one decides), because a frame left empty by
// another step is made anew when its cabinets come back. Without a framed
// cabinet in the list the command does nothing.
class EnterEditModeCommand : public QUndoCommand
{
public:
    EnterEditModeCommand(ScreenDocument* document, QList<QGraphicsItem*> items, bool isSetting,
                         QUndoCommand* parent = nullptr);
    ~EnterEditModeCommand() override;

    void redo() override;
    void undo() override;

private:
    void apply(bool enter);

    ScreenDocument* m_document = nullptr;
    // Guarded: a cabinet freed by a command dropped from the stack must not
    // be reached through this one.
    QList<QPointer<CabinetControl>> m_cabinets;
    bool m_isSetting = false;
};
