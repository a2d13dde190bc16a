/*
 * An undo step that switches a cabinet between two chain positions, the new one passed in and the
 * old one read at construction; the cabinet is held by id.
 */
#pragma once

#include "RecordIds.h"

#include <QUndoCommand>

class ScreenDocument;

// Sets a cabinet's chain position (Connect).
class setConnectIDCommand : public QUndoCommand
{
public:
    setConnectIDCommand(ScreenDocument* document, CabinetId cabinet, unsigned short newConnect,
                        QUndoCommand* parent = nullptr);
    ~setConnectIDCommand() override;

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    CabinetId m_cabinet = 0;
    unsigned short m_newConnect = 0xFFFF;
    unsigned short m_oldConnect = 0xFFFF;
};
