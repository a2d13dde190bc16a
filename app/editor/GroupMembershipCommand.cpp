#include "GroupMembershipCommand.h"

#include "GroupControl.h"
#include "GroupRecord.h"
#include "ScreenDocument.h"

#include <utility>

GroupMembershipCommand::GroupMembershipCommand(ScreenDocument* document, GroupControl* group,
                                               QList<QGraphicsItem*> items, bool holdsGroupOut, QUndoCommand* parent)
    : GeometryKeepingCommand(parent)
    , m_document(document)
    , m_group(group)
    , m_items(std::move(items))
    , m_holdsGroupOut(holdsGroupOut)
{
}

GroupMembershipCommand::~GroupMembershipCommand()
{
    if (m_holdsGroupOut && m_group && !m_group->scene()) {
        delete m_group.data();
    }
}

void GroupMembershipCommand::releaseMember(QGraphicsItem* item, const QColor& base)
{
    m_group->removeItem(item);
    grouprecord::leave(item, base);
    grouprecord::storePosition(item);
}

void GroupMembershipCommand::putGroupIn()
{
    m_document->putItemIntoScene(m_group, true);
    m_holdsGroupOut = false;
    m_document->clearSelection();
    m_document->redraw();
}

void GroupMembershipCommand::takeGroupOut()
{
    m_document->removeItemNoUndo(m_group, true);
    m_holdsGroupOut = true;
    m_document->clearSelection();
    m_document->redraw();
}

QList<QGraphicsItem*> GroupMembershipCommand::keptCabinets() const
{
    return m_document ? m_document->getCabinetItems() : QList<QGraphicsItem*>();
}
