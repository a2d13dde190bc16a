#include "UnGroupCommand.h"

#include "CabinetControl.h"
#include "GroupControl.h"
#include "GroupRecord.h"
#include "RotationCenterControl.h"
#include "ScreenDocument.h"

#include <utility>

UnGroupCommand::UnGroupCommand(ScreenDocument* document, GroupControl* group, QList<QGraphicsItem*> items,
                               QUndoCommand* parent)
    : GroupMembershipCommand(document, group, std::move(items), false, parent)
{
    if (group) {
        m_groupId = group->getGroupId();
        m_angle = group->getGroupAngle();
        m_rect = group->getGroupRect();
        m_name = group->getGroupName();
        m_color = group->getGroupColor();
    }
}

void UnGroupCommand::applyRedo()
{
    if (!m_group || !m_document) {
        return;
    }
    const QColor base = m_group->getBaseColor();
    const QList<QGraphicsItem*> members = m_group->getItems();
    for (QGraphicsItem* item : members) {
        releaseMember(item, base);
        if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item)) {
            emit cabinet->cabinetPositionChanged(cabinet);
        }
    }
    m_group->setGroupName(QString());
    m_group->setGroupColor(base);
    takeGroupOut();
}

void UnGroupCommand::applyUndo()
{
    if (!m_group || !m_document) {
        return;
    }
    const QPointF centre = m_group->getGroupCenter();
    for (QGraphicsItem* item : qAsConst(m_items)) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet) {
            continue;
        }
        grouprecord::join(item, m_groupId, m_name, m_color, m_angle);
        if (RotationCenterControl* handle = cabinet->getRotationCenterControl()) {
            handle->setCenterPosition(centre);
        }
        grouprecord::storePosition(item);
        grouprecord::setCentre(item, centre);
    }
    m_group->setCabinets(m_items);
    m_group->setGroupId(m_groupId);
    m_group->setGroupName(m_name);
    m_group->setGroupColor(m_color);
    m_group->setGroupAngle(m_angle);
    m_group->updatePosition(m_rect);
    putGroupIn();
}
