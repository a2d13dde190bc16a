#pragma once

#include <QList>
#include <QPointer>
#include "GeometryKeepingCommand.h"

#include <QUndoCommand>

class GroupControl;
class QGraphicsItem;
class ScreenScene;

// Adds cabinets to an existing group (ScreenScene::addCabinetsToGroup) and,
// on undo, takes them out again (ScreenScene::removeCabinetsFromGroup).
// Holds nothing out of the scene.
class AddCabinetsToGroupCommand : public GeometryKeepingCommand
{
public:
    AddCabinetsToGroupCommand(ScreenScene* scene, QList<QGraphicsItem*> items, GroupControl* group,
                              QUndoCommand* parent = nullptr);

private:
    void applyRedo() override;
    void applyUndo() override;
    QList<QGraphicsItem*> keptCabinets() const override;

private:
    ScreenScene* m_scene = nullptr;
    QList<QGraphicsItem*> m_items;
    QPointer<GroupControl> m_group;
};
