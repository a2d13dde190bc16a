#include "AddCabinetsToGroupCommand.h"

#include "CabinetControl.h"
#include "GroupControl.h"
#include "GroupRecord.h"
#include "ScreenDocument.h"

#include <QSet>

AddCabinetsToGroupCommand::AddCabinetsToGroupCommand(ScreenDocument* document, QList<QGraphicsItem*> items,
                                                     GroupControl* group, QUndoCommand* parent)
    : GeometryKeepingCommand(parent)
    , m_document(document)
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
    if (!m_group || !m_document) {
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
    m_document->addCabinetsToGroup(m_items, m_group);
}

void AddCabinetsToGroupCommand::applyUndo()
{
    if (!m_group || !m_document) {
        return;
    }
    for (QGraphicsItem* item : qAsConst(m_items)) {
        grouprecord::leave(item, m_group->getBaseColor());
        grouprecord::storePosition(item);
    }
    m_document->removeCabinetsFromGroup(m_items, m_group);
}

QList<QGraphicsItem*> AddCabinetsToGroupCommand::keptCabinets() const
{
    return m_document ? m_document->getCabinetItems() : QList<QGraphicsItem*>();
}
