/*
 * Redo dissolves the group and then marks it as held out; undo restores it from the same members
 * and fields and clears that mark. Without a document both do nothing.
 */
#include "UnGroupCommand.h"

UnGroupCommand::UnGroupCommand(ScreenDocument* document, GroupId group, const QVector<CabinetId>& members,
                               const ScreenDocument::GroupFields& fields, QUndoCommand* parent)
    : GroupMembershipCommand(document, group, members, fields, false, parent)
{
}

void UnGroupCommand::applyRedo()
{
    if (!m_document)
        return;
    m_document->dissolveGroup(m_group, m_members, m_fields);
    holdGroupOut(true);
}

void UnGroupCommand::applyUndo()
{
    if (!m_document)
        return;
    m_document->restoreGroup(m_group, m_members, m_fields);
    holdGroupOut(false);
}
