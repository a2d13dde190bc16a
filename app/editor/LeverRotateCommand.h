#pragma once

#include "RecordIds.h"

#include <QList>
#include <QUndoCommand>

#include <memory>

class GroupControl;
class RotationCentreKeeper;
class ScreenDocument;

// One turn by the rotation lever: its child commands put the moved rotation
// centres, the groups and the cabinets at their places; then the turned
// groups are refitted once each, in both directions, instead of once per
// turned cabinet.
class LeverRotateCommand : public QUndoCommand
{
public:
    LeverRotateCommand(ScreenDocument* document, const QList<GroupControl*>& groups, QUndoCommand* parent = nullptr);
    ~LeverRotateCommand() override;

    void redo() override;
    void undo() override;
    // The geometry before the drag: the undo gives it back after its refit,
    // which measures the groups anew about their members.
    void keepGeometry(std::shared_ptr<RotationCentreKeeper> keeper) { m_geometry = std::move(keeper); }

private:
    ScreenDocument* m_document = nullptr;
    QList<GroupId> m_groups;
    std::shared_ptr<RotationCentreKeeper> m_geometry;
};
