#include "UnGroupCommand.h"

#include "CabinetControl.h"
#include "GroupControl.h"
#include "GroupRecord.h"
#include "RotationCenterControl.h"
#include "ScreenScene.h"

#include <utility>

UnGroupCommand::UnGroupCommand(ScreenScene* scene, GroupControl* group, QList<QGraphicsItem*> items,
                               QUndoCommand* parent)
    : GeometryKeepingCommand(parent)
    , m_scene(scene)
    , m_group(group)
    , m_items(std::move(items))
{
    if (group) {
        m_groupId = group->getGroupId();
        m_angle = group->getGroupAngle();
        m_rect = group->getGroupRect();
        m_name = group->getGroupName();
        m_color = group->getGroupColor();
    }
}

UnGroupCommand::~UnGroupCommand()
{
    if (m_holdsGroupOut && m_group && !m_group->scene()) {
        delete m_group.data();
    }
}

void UnGroupCommand::applyRedo()
{
    if (!m_group || !m_scene) {
        return;
    }
    const QColor base = m_group->getBaseColor();
    const QList<QGraphicsItem*> members = m_group->getItems();
    for (QGraphicsItem* item : members) {
        m_group->removeItem(item);
        grouprecord::leave(item, base);
        grouprecord::storePosition(item);
        if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item)) {
            emit cabinet->cabinetPositionChanged(cabinet);
        }
    }
    m_group->setGroupName(QString());
    m_group->setGroupColor(base);
    m_scene->removeItemNoUndo(m_group, true);
    m_holdsGroupOut = true;
    m_scene->clearSelection();
    m_scene->update();
}

void UnGroupCommand::applyUndo()
{
    if (!m_group || !m_scene) {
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
    m_scene->putItemIntoScene(m_group, true);
    m_holdsGroupOut = false;
    m_scene->clearSelection();
    m_scene->update();
}

QList<QGraphicsItem*> UnGroupCommand::keptCabinets() const
{
    return m_scene ? m_scene->getCabinetItems() : QList<QGraphicsItem*>();
}
