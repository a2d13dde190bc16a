/*
 * Moves one cabinet out of its group and back, naming both by id so that each run looks up the
 * current items. The group's number, name and colour are read at construction and handed over on
 * undo.
 */
#include "removeCabinetFromGroupCommand.h"

#include "CabinetControl.h"
#include "GroupControl.h"
#include "ScreenDocument.h"

removeCabinetFromGroupCommand::removeCabinetFromGroupCommand(ScreenDocument* document, GroupControl* group,
                                                             CabinetControl* item, QUndoCommand* parent)
    : GeometryKeepingCommand(parent)
    , m_document(document)
{
    // Without a document both ids stay 0, and redo and undo do nothing.
    if (document) {
        m_group = document->idOf(group);
        m_cabinet = document->idOf(item);
    }
    if (group) {
        m_groupId = group->getGroupId();
        m_color = group->getGroupColor();
        m_name = group->getGroupName();
    }
}

void removeCabinetFromGroupCommand::applyRedo()
{
    if (m_document)
        m_document->takeOutOfGroup(m_cabinet, m_group);
}

void removeCabinetFromGroupCommand::applyUndo()
{
    if (m_document)
        m_document->putBackIntoGroup(m_cabinet, m_group, m_groupId, m_name, m_color);
}

QList<QGraphicsItem*> removeCabinetFromGroupCommand::keptCabinets() const
{
    // The cabinet and the group it leaves: the rest of the scene stays.
    QList<QGraphicsItem*> touched;
    if (!m_document)
        return touched;
    if (GroupControl* group = m_document->groupItem(m_group))
        touched = group->getItems();
    QGraphicsItem* cabinet = m_document->cabinetItem(m_cabinet);
    // While the cabinet is still a member it is already in the list; once taken out it has to be
    // added, and this check prevents a duplicate.
    if (cabinet && !touched.contains(cabinet))
        touched.append(cabinet);
    return touched;
}
