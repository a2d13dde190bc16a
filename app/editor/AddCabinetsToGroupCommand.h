#pragma once

#include <QList>
#include <QPointer>
#include "RotationCentreKeeper.h"

#include <QUndoCommand>

class GroupControl;
class QGraphicsItem;
class ScreenScene;

// Adds cabinets to an existing group (ScreenScene::addCabinetsToGroup) and,
// on undo, takes them out again (ScreenScene::removeCabinetsFromGroup).
// Holds nothing out of the scene.
class AddCabinetsToGroupCommand : public QUndoCommand
{
public:
    AddCabinetsToGroupCommand(ScreenScene* scene, QList<QGraphicsItem*> items, GroupControl* group,
                              QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    void applyRedo();
    void applyUndo();
    RotationCentreKeeper m_centres;

private:
    ScreenScene* m_scene = nullptr;
    QList<QGraphicsItem*> m_items;
    QPointer<GroupControl> m_group;
};
