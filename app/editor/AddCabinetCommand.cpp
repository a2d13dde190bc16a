#include "AddCabinetCommand.h"

#include "ScreenDocument.h"

AddCabinetCommand::AddCabinetCommand(CabinetId cabinet, ScreenDocument* document, const QPointF& position, int flag,
                                     QPointF offset, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_cabinet(cabinet)
    , m_document(document)
    , m_position(position)
    , m_offset(offset)
    , m_flag(flag)
{
}

AddCabinetCommand::~AddCabinetCommand()
{
    // Only a cabinet this command's undo took out, and that nobody put back.
    if (m_holdsItemOut && m_document)
        m_document->dropCabinet(m_cabinet);
}

void AddCabinetCommand::redo()
{
    if (!m_document) {
        return;
    }
    if (!m_placed) {
        m_previousPos = m_document->cabinetPosition(m_cabinet);
        m_placed = true;
    }
    if (!m_document->placeCabinet(m_cabinet, m_position + m_offset)) {
        return;
    }
    m_holdsItemOut = false;
}

void AddCabinetCommand::undo()
{
    // Out of the screen the cabinet also gets its old place back.
    if (!m_document || !m_document->unplaceCabinet(m_cabinet, m_previousPos)) {
        return;
    }
    m_holdsItemOut = true;
}
