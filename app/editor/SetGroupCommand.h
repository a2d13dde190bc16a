#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include "GeometryKeepingCommand.h"

#include <QUndoCommand>

class GroupControl;
class QGraphicsItem;
class ScreenScene;

// Makes a group of cabinets: redo puts the group into the scene with the
// cabinets as its members, undo takes it out again and lets them go. While
// the group is out of the scene because of this command (before the first
// redo and after an undo), the command owns it.
class SetGroupCommand : public GeometryKeepingCommand
{
public:
    SetGroupCommand(ScreenScene* scene, GroupControl* group, QList<QGraphicsItem*> items,
                    QUndoCommand* parent = nullptr);
    ~SetGroupCommand() override;

private:
    void applyRedo() override;
    void applyUndo() override;
    QList<QGraphicsItem*> keptCabinets() const override;

private:
    ScreenScene* m_scene = nullptr;
    QPointer<GroupControl> m_group;
    QList<QGraphicsItem*> m_items;
    int m_groupId = 0;
    QString m_groupName;
    bool m_holdsGroupOut = true;
};
