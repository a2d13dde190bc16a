#include "SetGroupCommand.h"

#include "CabinetControl.h"
#include "CabinetRotation.h"
#include "GroupControl.h"
#include "GroupRecord.h"
#include "RotationCenterControl.h"
#include "ScreenDocument.h"

SetGroupCommand::SetGroupCommand(ScreenDocument* document, GroupControl* group, QList<QGraphicsItem*> items,
                                 QUndoCommand* parent)
    : GroupMembershipCommand(document, group, {}, true, parent)
{
    for (QGraphicsItem* item : qAsConst(items)) {
        if (qgraphicsitem_cast<CabinetControl*>(item) && !m_items.contains(item)) {
            m_items.append(item);
        }
    }
    if (group) {
        m_groupId = group->getGroupId();
        m_groupName = group->getGroupName();
    }
}

void SetGroupCommand::applyRedo()
{
    if (!m_group || !m_document) {
        return;
    }
    const QColor base = m_group->getBaseColor();
    for (QGraphicsItem* item : qAsConst(m_items)) {
        m_group->addItem(item);
        grouprecord::join(item, m_groupId, m_groupName, base, m_group->getGroupAngle());
        grouprecord::storePosition(item);
    }
    // The frame first, so that a new group's centre (taken from its first
    // rectangle) is the one written into the records.
    m_group->updatePosition(m_document->getRotatedItemsRect(m_items));
    const QPointF centre = m_group->getGroupCenter();
    for (QGraphicsItem* item : qAsConst(m_items)) {
        grouprecord::setCentre(item, centre);
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (RotationCenterControl* handle = cabinet->getRotationCenterControl()) {
            handle->setCenterPosition(centre);
        }
    }
    putGroupIn();
}

void SetGroupCommand::applyUndo()
{
    if (!m_group || !m_document) {
        return;
    }
    const QColor base = m_group->getBaseColor();
    for (QGraphicsItem* item : qAsConst(m_items)) {
        releaseMember(item, base);
        CabinetRotation::applyRotatePoint(item, RotateCenter);
    }
    takeGroupOut();
}
