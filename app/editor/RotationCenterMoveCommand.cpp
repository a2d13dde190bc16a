/*
 * Moves a rotation centre by passing the new or the previous point to the document, which finds
 * the cabinet or group by its id.
 */
#include "RotationCenterMoveCommand.h"

#include "ScreenDocument.h"

RotationCenterMoveCommand::RotationCenterMoveCommand(ScreenDocument* document, CabinetId cabinet, GroupId group,
                                                     QPointF previousPos, QPointF currentPos, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_cabinet(cabinet)
    , m_group(group)
    , m_previousPos(previousPos)
    , m_currentPos(currentPos)
{
}

RotationCenterMoveCommand::~RotationCenterMoveCommand() = default;

void RotationCenterMoveCommand::redo()
{
    moveTo(m_currentPos);
}

void RotationCenterMoveCommand::undo()
{
    moveTo(m_previousPos);
}

void RotationCenterMoveCommand::moveTo(const QPointF& point)
{
    if (!m_document)
        return;
    // An id of 0 names none. The cabinet goes first if both ids are set, and nothing happens if
    // neither is.
    if (m_cabinet)
        m_document->placeRotationCentre(m_cabinet, point, true);
    else if (m_group)
        m_document->placeGroupRotationCentre(m_group, point, true);
}
