#include "setPortIDCommand.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "ScreenScene.h"

setPortIDCommand::setPortIDCommand(ScreenScene* scene, CabinetControl* item, signed char newPort,
                                   QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_scene(scene)
    , m_item(item)
    , m_newPort(newPort)
{
    if (m_item) {
        m_oldPort = m_item->getCabinetInfo()->getUnPortID();
    }
}

setPortIDCommand::~setPortIDCommand() = default;

void setPortIDCommand::redo()
{
    apply(m_newPort);
}

void setPortIDCommand::undo()
{
    apply(m_oldPort);
}

void setPortIDCommand::apply(signed char port)
{
    if (!m_item) {
        return;
    }
    m_item->getCabinetInfo()->setUnPortID(port);
    m_item->update();
    if (m_scene) {
        m_scene->clearSelection();
        m_scene->update();
    }
}
