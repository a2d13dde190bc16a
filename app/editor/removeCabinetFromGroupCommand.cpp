#include "removeCabinetFromGroupCommand.h"

#include "CabinetControl.h"
#include "CabinetRotation.h"
#include "GroupControl.h"
#include "GroupRecord.h"
#include "RotationCenterControl.h"
#include "ScreenDocument.h"

removeCabinetFromGroupCommand::removeCabinetFromGroupCommand(ScreenDocument* document, GroupControl* group,
                                                             CabinetControl* item, QUndoCommand* parent)
    : GeometryKeepingCommand(parent)
    , m_document(document)
    , m_group(group)
    , m_item(item)
{
    if (group) {
        m_groupId = group->getGroupId();
        m_color = group->getGroupColor();
        m_name = group->getGroupName();
    }
}

void removeCabinetFromGroupCommand::applyRedo()
{
    if (!m_group || !m_item || !m_document) {
        return;
    }
    m_group->removeItem(m_item);
    grouprecord::leave(m_item, m_group->getBaseColor());
    CabinetRotation::applyRotatePoint(m_item, RotateCenter);
    grouprecord::storePosition(m_item);
    m_document->refitGroup(m_group);
    m_document->clearSelection();
    m_document->redraw();
}

void removeCabinetFromGroupCommand::applyUndo()
{
    if (!m_group || !m_item || !m_document) {
        return;
    }
    m_group->addItem(m_item);
    grouprecord::join(m_item, m_groupId, m_name, m_color, m_group->getGroupAngle());
    const QPointF centre = m_group->getGroupCenter();
    if (RotationCenterControl* handle = m_item->getRotationCenterControl()) {
        handle->setCenterPosition(centre);
    }
    grouprecord::storePosition(m_item);
    m_document->refitGroup(m_group);
    grouprecord::setCentre(m_item, centre);
    m_document->clearSelection();
    m_document->redraw();
}

QList<QGraphicsItem*> removeCabinetFromGroupCommand::keptCabinets() const
{
    // The cabinet and the group it leaves: the rest of the scene stays.
    QList<QGraphicsItem*> touched;
    if (m_group)
        touched = m_group->getItems();
    if (m_item && !touched.contains(m_item))
        touched.append(m_item);
    return touched;
}
