#pragma once

#include <QPointF>
#include <QPointer>
#include <QUndoCommand>

class RotationCenterControl;

// A rotation centre handle the user (or the property panel) moved: redo and
// undo put it at its new or its previous place. The move is always reported
// (and applied by the scene), also when the handle already stands there.
class RotationCenterMoveCommand : public QUndoCommand
{
public:
    RotationCenterMoveCommand(RotationCenterControl* handle, QPointF previousPos, QUndoCommand* parent = nullptr);
    ~RotationCenterMoveCommand() override;

    void redo() override;
    void undo() override;

private:
    void moveTo(const QPointF& point);

    QPointer<RotationCenterControl> m_handle;
    QPointF m_previousPos;
    QPointF m_currentPos;
};
