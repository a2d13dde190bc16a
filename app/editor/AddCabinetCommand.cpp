#include "AddCabinetCommand.h"

#include "CabinetControl.h"
#include "ScreenScene.h"

AddCabinetCommand::AddCabinetCommand(CabinetControl* item, ScreenScene* scene, const QPointF& position, int flag,
                                     QPointF offset, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_item(item)
    , m_guard(item)
    , m_scene(scene)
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
    if (!m_item || !m_scene) {
        return;
    }
    if (!m_placed) {
        m_previousPos = m_item->pos();
        m_placed = true;
    }
    m_scene->putItemIntoScene(m_item, true);
    m_item->setPos(m_position + m_offset);
    m_holdsItemOut = false;
    m_scene->clearSelection();
    m_scene->update();
}

void AddCabinetCommand::undo()
{
    if (!m_item || !m_scene) {
        return;
    }
    m_scene->removeItemNoUndo(m_item, true);
    // Out of the scene the item also gets its old place (and record) back.
    m_item->setPos(m_previousPos);
    m_holdsItemOut = true;
    m_scene->clearSelection();
    m_scene->update();
}
