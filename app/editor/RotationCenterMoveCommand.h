#pragma once

#include "RecordIds.h"

#include <QPointF>
#include <QUndoCommand>

class ScreenDocument;

// A rotation centre of a cabinet or a group that the user (or the property
// panel) moved: redo and undo put it at its new or its previous place. The
// move is always reported (and applied by the scene), also when the handle
// already stands there.
class RotationCenterMoveCommand : public QUndoCommand
{
public:
    RotationCenterMoveCommand(ScreenDocument* document, CabinetId cabinet, GroupId group, QPointF previousPos,
                              QPointF currentPos, QUndoCommand* parent = nullptr);
    ~RotationCenterMoveCommand() override;

    void redo() override;
    void undo() override;

private:
    void moveTo(const QPointF& point);

    ScreenDocument* m_document = nullptr;
    CabinetId m_cabinet = 0;
    GroupId m_group = 0;
    QPointF m_previousPos;
    QPointF m_currentPos;
};
