#pragma once

#include "RecordIds.h"

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QUndoCommand>

class GroupControl;
class ScreenDocument;

// Turns a group and its cabinets to a new angle about a centre. The cabinets
// turn by the difference between the new angle and the group's angle when
// the command was made, so a command made after a live turn (the group
// already at the new angle) leaves the cabinets' own angles alone.
class GroupRotateCommand : public QUndoCommand
{
public:
    // fromRotationStart: the old angle is the one the group noted when the
    // interactive turn began, not its angle now.
    GroupRotateCommand(ScreenDocument* document, GroupControl* group, QPointF newCentre, double newAngle,
                       bool fromRotationStart, QUndoCommand* parent = nullptr);
    ~GroupRotateCommand() override;

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    GroupId m_group = 0;
    QPointF m_newCentre;
    QPointF m_oldCentre;
    double m_newAngle = 0;
    double m_oldAngle = 0;
    double m_angleAtConstruction = 0;
    // The cabinets' record angles before and after the turn: a float sum and
    // difference need not give them back (0 came back as 360).
    QHash<CabinetId, double> m_anglesBefore;
    QHash<CabinetId, double> m_anglesAfter;
    // The group's frame before the first redo: the undo's refit about the
    // old centre need not give it back.
    QRectF m_rectBefore;
    bool m_rectKept = false;
};
