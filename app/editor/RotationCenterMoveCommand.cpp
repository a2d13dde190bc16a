#include "RotationCenterMoveCommand.h"

#include "RotationCenterControl.h"

#include <QSignalBlocker>

RotationCenterMoveCommand::RotationCenterMoveCommand(RotationCenterControl* handle, QPointF previousPos,
                                                     QUndoCommand* parent)
    : QUndoCommand(parent), m_handle(handle), m_previousPos(previousPos)
{
    if (handle)
        m_currentPos = handle->scenePos();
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
    if (!m_handle)
        return;
    {
        // The step through the origin only makes the real move a change; the
        // owner applies the real move alone, not a detour through (0, 0).
        const QSignalBlocker quiet(m_handle.data());
        m_handle->setCenterPosition(QPointF(0, 0));
    }
    m_handle->setCenterPosition(point);
}
