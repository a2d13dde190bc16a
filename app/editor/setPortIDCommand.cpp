/*
 * Writes the new port on redo and the old one on undo, both through the document.
 */
#include "setPortIDCommand.h"

#include "CabinetInfo.h"
#include "ScreenDocument.h"

setPortIDCommand::setPortIDCommand(ScreenDocument* document, CabinetId cabinet, signed char newPort,
                                   QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_cabinet(cabinet)
    , m_newPort(newPort)
{
    // Read before the first redo overwrites it; without a record the old port stays -1, meaning
    // none.
    if (const CabinetInfo* record = document ? document->cabinetRecord(cabinet) : nullptr)
        m_oldPort = record->getUnPortID();
}

setPortIDCommand::~setPortIDCommand() = default;

void setPortIDCommand::redo()
{
    if (m_document)
        m_document->setCabinetPort(m_cabinet, m_newPort);
}

void setPortIDCommand::undo()
{
    if (m_document)
        m_document->setCabinetPort(m_cabinet, m_oldPort);
}
