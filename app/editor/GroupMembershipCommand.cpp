/*
 * Keeps a group and its members by id rather than by pointer, and ties the lifetime of a held-out
 * group to the step.
 */
#include "GroupMembershipCommand.h"

#include <utility>

GroupMembershipCommand::GroupMembershipCommand(ScreenDocument* document, GroupId group, QVector<CabinetId> members,
                                               ScreenDocument::GroupFields fields, bool holdsGroupOut,
                                               QUndoCommand* parent)
    : GeometryKeepingCommand(parent)
    , m_document(document)
    , m_group(group)
    , m_members(std::move(members))
    , m_fields(std::move(fields))
    , m_holdsGroupOut(holdsGroupOut)
{
}

GroupMembershipCommand::~GroupMembershipCommand()
{
    // While the group is on the screen the flag is false, and deleting the step leaves it alone.
    if (m_holdsGroupOut && m_document)
        m_document->dropGroup(m_group);
}

QList<QGraphicsItem*> GroupMembershipCommand::keptCabinets() const
{
    return m_document ? m_document->getCabinetItems() : QList<QGraphicsItem*>();
}
