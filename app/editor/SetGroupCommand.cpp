#include "SetGroupCommand.h"

#include "CabinetControl.h"
#include "GroupControl.h"
#include "GroupRecord.h"
#include "RotationCenterControl.h"
#include "ScreenScene.h"

SetGroupCommand::SetGroupCommand(ScreenScene* scene, GroupControl* group, QList<QGraphicsItem*> items,
                                 QUndoCommand* parent)
    : GeometryKeepingCommand(parent)
    , m_scene(scene)
    , m_group(group)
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

SetGroupCommand::~SetGroupCommand()
{
    if (m_holdsGroupOut && m_group && !m_group->scene()) {
        delete m_group.data();
    }
}

void SetGroupCommand::applyRedo()
{
    if (!m_group || !m_scene) {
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
    m_group->updatePosition(m_scene->getRotatedItemsRect(m_items));
    const QPointF centre = m_group->getGroupCenter();
    for (QGraphicsItem* item : qAsConst(m_items)) {
        grouprecord::setCentre(item, centre);
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (RotationCenterControl* handle = cabinet->getRotationCenterControl()) {
            handle->setCenterPosition(centre);
        }
    }
    m_scene->putItemIntoScene(m_group, true);
    m_holdsGroupOut = false;
    m_scene->clearSelection();
    m_scene->update();
}

void SetGroupCommand::applyUndo()
{
    if (!m_group || !m_scene) {
        return;
    }
    const QColor base = m_group->getBaseColor();
    for (QGraphicsItem* item : qAsConst(m_items)) {
        m_group->removeItem(item);
        grouprecord::leave(item, base);
        grouprecord::storePosition(item);
        m_scene->applyRotatePoint(item, RotateCenter);
    }
    m_scene->removeItemNoUndo(m_group, true);
    m_holdsGroupOut = true;
    m_scene->clearSelection();
    m_scene->update();
}

QList<QGraphicsItem*> SetGroupCommand::keptCabinets() const
{
    return m_scene ? m_scene->getCabinetItems() : QList<QGraphicsItem*>();
}
