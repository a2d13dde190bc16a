#pragma once

#include "GroupMembershipCommand.h"

// Dissolves a group: redo lets every member go and takes the group out of
// the screen, undo gives it back its members, number, name, colour, angle
// and frame and puts it into the screen again. While the group is out of
// the screen because of this command's redo, the command holds it.
class UnGroupCommand : public GroupMembershipCommand
{
public:
    UnGroupCommand(ScreenDocument* document, GroupId group, const QVector<CabinetId>& members,
                   const ScreenDocument::GroupFields& fields, QUndoCommand* parent = nullptr);

private:
    void applyRedo() override;
    void applyUndo() override;
};
