#pragma once

#include "GeometryKeepingCommand.h"
#include "RecordIds.h"
#include "ScreenDocument.h"

#include <QVector>

// What making and dissolving a group share: the group and its cabinets by
// id, its fields, and whether the step holds the group out of the screen.
// A step that goes while it holds the group out frees the group's item.
class GroupMembershipCommand : public GeometryKeepingCommand
{
public:
    ~GroupMembershipCommand() override;

protected:
    GroupMembershipCommand(ScreenDocument* document, GroupId group, QVector<CabinetId> members,
                           ScreenDocument::GroupFields fields, bool holdsGroupOut, QUndoCommand* parent);

    void holdGroupOut(bool out) { m_holdsGroupOut = out; }
    QList<QGraphicsItem*> keptCabinets() const override;
    const ScreenDocument* keeperDocument() const override { return m_document; }

    ScreenDocument* m_document = nullptr;
    GroupId m_group = 0;
    QVector<CabinetId> m_members;
    ScreenDocument::GroupFields m_fields;

private:
    bool m_holdsGroupOut = false;
};
