#include "AddCabinetCommand.h"

#include "CabinetControl.h"
#include "ScreenDocument.h"

AddCabinetCommand::AddCabinetCommand(CabinetControl* item, ScreenDocument* document, const QPointF& position, int flag,
                                     QPointF offset, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_item(item)
    , m_guard(item)
    , m_document(document)
    , m_position(position)
    , m_offset(offset)
    , m_flag(flag)
{
}

AddCabinetCommand::~AddCabinetCommand()
{
    // Only an item this command's undo took out, and that nobody put back.
    if (m_holdsItemOut && m_guard && !m_guard->scene()) {
        delete m_guard.data();
    }
}

void AddCabinetCommand::redo()
{
    if (!m_item || !m_document) {
        return;
    }
    if (!m_placed) {
        m_previousPos = m_item->pos();
        m_placed = true;
    }
    m_document->putItemIntoScene(m_item, true);
    m_item->setPos(m_position + m_offset);
    m_holdsItemOut = false;
    m_document->clearSelection();
    m_document->redraw();
}

void AddCabinetCommand::undo()
{
    if (!m_item || !m_document) {
        return;
    }
    m_document->removeItemNoUndo(m_item, true);
    // Out of the scene the item also gets its old place (and record) back.
    m_item->setPos(m_previousPos);
    m_holdsItemOut = true;
    m_document->clearSelection();
    m_document->redraw();
}
