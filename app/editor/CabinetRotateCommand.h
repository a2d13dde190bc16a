#pragma once

#include "RecordIds.h"

#include <QPointF>
#include <QUndoCommand>

class ScreenDocument;

// Turns one cabinet's record to a new angle; the item that shows it turns
// about an origin (item coordinates).
class CabinetRotateCommand : public QUndoCommand
{
public:
    CabinetRotateCommand(ScreenDocument* document, CabinetId cabinet, QPointF origin, double newAngle, double oldAngle,
                         QUndoCommand* parent = nullptr, bool refitsGroup = true);
    ~CabinetRotateCommand() override;

    void redo() override;
    void undo() override;

    // The angle in [0, 360): 370 -> 10, -10 -> 350, 360 and -360 -> 0; a NaN
    // or infinite angle gives 0.
    static double normalizeAngle(double angle);

private:
    ScreenDocument* m_document = nullptr;
    CabinetId m_cabinet = 0;
    QPointF m_origin;
    double m_newAngle = 0;
    double m_oldAngle = 0;
    QPointF m_oldCenter;  // the record's rotation centre before the turn
    // Off where the enclosing step refits the group once for all its cabinets.
    bool m_refitsGroup = true;
};
