/*
 * Writes the new chain position on redo and the old one on undo, both through the document.
 */
#include "setConnectIDCommand.h"

#include "CabinetInfo.h"
#include "ScreenDocument.h"

setConnectIDCommand::setConnectIDCommand(ScreenDocument* document, CabinetId cabinet, unsigned short newConnect,
                                         QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_cabinet(cabinet)
    , m_newConnect(newConnect)
{
    // The old position is read here, so the command must be made before the position changes.
    // Without a record it stays 0xFFFF.
    if (const CabinetInfo* record = document ? document->cabinetRecord(cabinet) : nullptr)
        m_oldConnect = record->getUnConnectID();
}

setConnectIDCommand::~setConnectIDCommand() = default;

void setConnectIDCommand::redo()
{
    if (m_document)
        m_document->setCabinetConnect(m_cabinet, m_newConnect);
}

void setConnectIDCommand::undo()
{
    if (m_document)
        m_document->setCabinetConnect(m_cabinet, m_oldConnect);
}
