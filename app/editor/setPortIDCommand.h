/*
 * An undo step that switches a cabinet between two output ports, the new one passed in and the old
 * one read at construction; the cabinet is held by id.
 */
#pragma once

#include "RecordIds.h"

#include <QUndoCommand>

class ScreenDocument;

// Sets a cabinet's output port (Port; -1 = none).
class setPortIDCommand : public QUndoCommand
{
public:
    setPortIDCommand(ScreenDocument* document, CabinetId cabinet, signed char newPort, QUndoCommand* parent = nullptr);
    ~setPortIDCommand() override;

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    CabinetId m_cabinet = 0;
    signed char m_newPort = -1;
    signed char m_oldPort = -1;
};
