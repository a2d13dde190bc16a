#include "SetGroupCommand.h"

#include <QSet>

namespace {

QVector<CabinetId> distinct(const QVector<CabinetId>& ids)
{
    QVector<CabinetId> out;
    out.reserve(ids.size());
    QSet<CabinetId> seen;
    for (CabinetId id : ids) {
        if (id && !seen.contains(id)) {
            seen.insert(id);
            out.append(id);
        }
    }
    return out;
}

} // namespace

SetGroupCommand::SetGroupCommand(ScreenDocument* document, GroupId group, const QVector<CabinetId>& members,
                                 const ScreenDocument::GroupFields& fields, QUndoCommand* parent)
    : GroupMembershipCommand(document, group, distinct(members), fields, true, parent)
{
}

void SetGroupCommand::applyRedo()
{
    if (!m_document)
        return;
    m_document->makeGroup(m_group, m_members, m_fields);
    holdGroupOut(false);
}

void SetGroupCommand::applyUndo()
{
    if (!m_document)
        return;
    m_document->unmakeGroup(m_group, m_members, m_fields);
    holdGroupOut(true);
}
