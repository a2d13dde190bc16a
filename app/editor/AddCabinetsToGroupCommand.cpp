/*
 * Puts a filtered selection of cabinets into one group and takes the same ones out on undo. The
 * constructor reduces the items and the group to ids, and both directions work from those through
 * the document; without a document they do nothing.
 */
#include "AddCabinetsToGroupCommand.h"

#include "CabinetControl.h"
#include "ScreenDocument.h"

#include <QSet>

AddCabinetsToGroupCommand::AddCabinetsToGroupCommand(ScreenDocument* document, const QList<QGraphicsItem*>& items,
                                                     GroupControl* group, QUndoCommand* parent)
    : GeometryKeepingCommand(parent)
    , m_document(document)
    , m_group(document ? document->idOf(group) : 0)
{
    if (!document)
        return;
    QSet<QGraphicsItem*> taken;
    QList<QGraphicsItem*> joining;
    for (QGraphicsItem* item : items) {
        // A cabinet of a group would end up in two.
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        // The cast gives null for null and for other item types. Leaving out grouped cabinets also
        // means that undo removes no earlier member. From A, A and a grouped B, just A stays.
        if (cabinet && !cabinet->isInGroup() && !taken.contains(item)) {
            taken.insert(item);
            joining.append(item);
        }
    }
    m_cabinets = document->idsOf(joining);
}

void AddCabinetsToGroupCommand::applyRedo()
{
    if (m_document)
        m_document->joinGroup(m_cabinets, m_group);
}

void AddCabinetsToGroupCommand::applyUndo()
{
    if (m_document)
        m_document->leaveGroup(m_cabinets, m_group);
}

QList<QGraphicsItem*> AddCabinetsToGroupCommand::keptCabinets() const
{
    return m_document ? m_document->getCabinetItems() : QList<QGraphicsItem*>();
}
