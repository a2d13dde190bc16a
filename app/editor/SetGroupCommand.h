#pragma once

#include "GroupMembershipCommand.h"

#include <QList>
#include <QString>

class GroupControl;
class QGraphicsItem;
class ScreenDocument;

// Makes a group of cabinets: redo puts the group into the scene with the
// cabinets as its members, undo takes it out again and lets them go. While
// the group is out of the scene because of this command (before the first
// redo and after an undo), the command owns it.
class SetGroupCommand : public GroupMembershipCommand
{
public:
    SetGroupCommand(ScreenDocument* document, GroupControl* group, QList<QGraphicsItem*> items,
                    QUndoCommand* parent = nullptr);

private:
    void applyRedo() override;
    void applyUndo() override;

    int m_groupId = 0;
    QString m_groupName;
};
