#pragma once

#include "RecordIds.h"

#include <QList>
#include <QUndoCommand>
#include <QVector>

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
    EnterEditModeCommand(ScreenDocument* document, const QList<QGraphicsItem*>& items, bool isSetting,
                         QUndoCommand* parent = nullptr);
    ~EnterEditModeCommand() override;

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    // By id: a cabinet freed by a command dropped from the stack is not
    // reached through this one.
    QVector<CabinetId> m_cabinets;
    bool m_isSetting = false;
};
