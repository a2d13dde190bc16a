#pragma once

#include "RecordIds.h"
#include "ScreenDocument.h"

#include <QUndoCommand>

// Takes one cabinet off the screen (its lines and group membership are
// handled by the commands pushed beside it). While the cabinet is out of
// the screen because of this command's redo, the command's going frees it.
class deleteCabinetCommand : public QUndoCommand
{
public:
    deleteCabinetCommand(ScreenDocument* document, CabinetId cabinet, QUndoCommand* parent = nullptr);
    ~deleteCabinetCommand() override;

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    CabinetId m_cabinet = 0;
    // The device's type as the command was made.
    int m_deviceType = -1;
    ScreenDocument::RemovedCabinet m_kept;
    bool m_holdsItemOut = false;
};
