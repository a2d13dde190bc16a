#pragma once

#include "GeometryKeepingCommand.h"

#include <QList>
#include <QPointer>

class GroupControl;
class QColor;
class QGraphicsItem;
class ScreenDocument;

// What making and dissolving a group share: the group, its cabinets, who
// owns the group while it is out of the scene, and the two halves each
// direction ends with. While the group is out of the scene because of this
// command, the command owns it.
class GroupMembershipCommand : public GeometryKeepingCommand
{
public:
    ~GroupMembershipCommand() override;

protected:
    GroupMembershipCommand(ScreenDocument* document, GroupControl* group, QList<QGraphicsItem*> items,
                           bool holdsGroupOut, QUndoCommand* parent);

    // Lets a member go: out of the group's list, its record without a group
    // (base colour) and at its scene position.
    void releaseMember(QGraphicsItem* item, const QColor& base);
    // The group into the screen, or out of it (the command then owns it);
    // either way the selection is cleared and the screen redrawn.
    void putGroupIn();
    void takeGroupOut();
    QList<QGraphicsItem*> keptCabinets() const override;
    const ScreenDocument* keeperDocument() const override { return m_document; }

    ScreenDocument* m_document = nullptr;
    QPointer<GroupControl> m_group;
    QList<QGraphicsItem*> m_items;

private:
    bool m_holdsGroupOut = false;
};
