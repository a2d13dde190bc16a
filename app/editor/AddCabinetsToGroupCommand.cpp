#include "AddCabinetsToGroupCommand.h"

#include "CabinetControl.h"
#include "GroupControl.h"
#include "GroupRecord.h"
#include "ScreenScene.h"

#include <QSet>

AddCabinetsToGroupCommand::AddCabinetsToGroupCommand(ScreenScene* scene, QList<QGraphicsItem*> items,
                                                     GroupControl* group, QUndoCommand* parent)
    : GeometryKeepingCommand(parent)
    , m_scene(scene)
    , m_group(group)
{
    QSet<QGraphicsItem*> taken;
    for (QGraphicsItem* item : qAsConst(items)) {
        // A cabinet of a group would end up in two.
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (cabinet && !cabinet->isInGroup() && !taken.contains(item)) {
            taken.insert(item);
            m_items.append(item);
        }
    }
}

void AddCabinetsToGroupCommand::applyRedo()
{
    if (!m_group || !m_scene) {
        return;
    }
    const QPointF centre = m_group->getGroupCenter();
    for (QGraphicsItem* item : qAsConst(m_items)) {
        grouprecord::join(item, m_group->getGroupId(), m_group->getGroupName(), m_group->getGroupColor(),
                          m_group->getGroupAngle());
        // A group is rebuilt from its first member's record when the screen
        // is loaded again: every member carries the centre.
        grouprecord::setCentre(item, centre);
        grouprecord::storePosition(item);
    }
    m_scene->addCabinetsToGroup(m_items, m_group);
}

void AddCabinetsToGroupCommand::applyUndo()
{
    if (!m_group || !m_scene) {
        return;
    }
    for (QGraphicsItem* item : qAsConst(m_items)) {
        grouprecord::leave(item, m_group->getBaseColor());
        grouprecord::storePosition(item);
    }
    m_scene->removeCabinetsFromGroup(m_items, m_group);
}

QList<QGraphicsItem*> AddCabinetsToGroupCommand::keptCabinets() const
{
    return m_scene ? m_scene->getCabinetItems() : QList<QGraphicsItem*>();
}
