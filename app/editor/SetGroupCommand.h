#pragma once

#include "GroupMembershipCommand.h"

// Makes a group of cabinets: redo puts the group into the screen with the
// cabinets as its members, undo takes it out again and lets them go. While
// the group is out of the screen because of this command (before the first
// redo and after an undo), the command holds it.
class SetGroupCommand : public GroupMembershipCommand
{
public:
    // fields: the new group's number, name, base colour and angle.
    SetGroupCommand(ScreenDocument* document, GroupId group, const QVector<CabinetId>& members,
                    const ScreenDocument::GroupFields& fields, QUndoCommand* parent = nullptr);

private:
    void applyRedo() override;
    void applyUndo() override;
};
