#include "AlignCommand.h"

#include "CabinetControl.h"
#include "DeviceControl.h"
#include "LineControl.h"

AlignCommand::AlignCommand(QList<QGraphicsItem*> items, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_items(std::move(items))
{
}

AlignCommand::~AlignCommand() = default;

namespace {

// Every unit of an alignment moves on its own; the device frames of the
// aligned cabinets recompute once for all of them, not once per unit.
QList<DeviceControl*> framesOf(const QList<QGraphicsItem*>& items)
{
    QList<DeviceControl*> frames;
    for (QGraphicsItem* item : items) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        DeviceControl* frame = cabinet ? cabinet->getDeviceControl() : nullptr;
        if (frame && !frames.contains(frame))
            frames.append(frame);
    }
    return frames;
}

} // namespace

void AlignCommand::redo()
{
    const QList<DeviceControl*> frames = framesOf(m_items);
    for (DeviceControl* frame : frames)
        frame->beginCabinetMoves();
    QUndoCommand::redo();
    for (DeviceControl* frame : frames)
        frame->endCabinetMoves();
    updateLines();
}

void AlignCommand::undo()
{
    const QList<DeviceControl*> frames = framesOf(m_items);
    for (DeviceControl* frame : frames)
        frame->beginCabinetMoves();
    QUndoCommand::undo();
    for (DeviceControl* frame : frames)
        frame->endCabinetMoves();
    updateLines();
}

void AlignCommand::updateLines()
{
    for (QGraphicsItem* item : qAsConst(m_items)) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet) {
            continue;
        }
        if (LineControl* in = qgraphicsitem_cast<LineControl*>(cabinet->getInLineItem())) {
            in->updateLinePosition();
        }
        if (LineControl* out = qgraphicsitem_cast<LineControl*>(cabinet->getOutLineItem())) {
            out->updateLinePosition();
        }
    }
}
