#include "updateCabinetLineCommand.h"

#include "CabinetControl.h"
#include "LineControl.h"

updateCabinetLineCommand::updateCabinetLineCommand(CabinetControl* item, bool clearIncoming, bool clearOutgoing,
                                                   QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_item(item)
    , m_clearIncoming(clearIncoming)
    , m_clearOutgoing(clearOutgoing)
{
    if (m_item) {
        m_inLine = qgraphicsitem_cast<LineControl*>(m_item->getInLineItem());
        m_outLine = qgraphicsitem_cast<LineControl*>(m_item->getOutLineItem());
    }
}

updateCabinetLineCommand::~updateCabinetLineCommand() = default;

void updateCabinetLineCommand::redo()
{
    if (m_item) {
        m_item->removeLines(m_clearIncoming, m_clearOutgoing);
    }
}

void updateCabinetLineCommand::undo()
{
    if (!m_item) {
        return;
    }
    // Only the sides redo cleared: the other side may hold a line of the
    // chain that this command never touched.
    m_item->setLines(m_clearIncoming ? m_inLine : nullptr, m_clearOutgoing ? m_outLine : nullptr);
}
