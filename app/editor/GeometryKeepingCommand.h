#pragma once

#include "RotationCentreKeeper.h"

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;

// A step whose undo gives back exactly the rotation centres and group
// geometry its first redo changed (see RotationCentreKeeper).
class GeometryKeepingCommand : public QUndoCommand
{
public:
    using QUndoCommand::QUndoCommand;

    void redo() final;
    void undo() final;

protected:
    virtual void applyRedo() = 0;
    virtual void applyUndo() = 0;
    // The cabinets the step may change, looked at before its first redo.
    virtual QList<QGraphicsItem*> keptCabinets() const = 0;
    // The document whose records the kept cabinets are.
    virtual const ScreenDocument* keeperDocument() const = 0;

private:
    RotationCentreKeeper m_centres;
};
