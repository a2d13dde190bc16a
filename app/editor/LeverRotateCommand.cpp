#include "LeverRotateCommand.h"

#include "GroupControl.h"
#include "RotationCentreKeeper.h"
#include "ScreenScene.h"

LeverRotateCommand::LeverRotateCommand(ScreenScene* scene, QList<GroupControl*> groups, QUndoCommand* parent)
    : QUndoCommand(parent), m_scene(scene)
{
    for (GroupControl* group : groups)
        m_groups.append(group);
}

LeverRotateCommand::~LeverRotateCommand() = default;

void LeverRotateCommand::redo()
{
    QUndoCommand::redo();
    refit();
}

void LeverRotateCommand::undo()
{
    QUndoCommand::undo();
    refit();
    if (m_geometry)
        m_geometry->restore();
}

void LeverRotateCommand::refit()
{
    if (!m_scene)
        return;
    for (const QPointer<GroupControl>& group : qAsConst(m_groups)) {
        if (group)
            m_scene->refitGroup(group.data());
    }
}
