#include "AlignCommand.h"

#include "CabinetControl.h"
#include "LineControl.h"

AlignCommand::AlignCommand(QList<QGraphicsItem*> items, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_items(std::move(items))
{
}

AlignCommand::~AlignCommand() = default;

void AlignCommand::redo()
{
    QUndoCommand::redo();
    updateLines();
}

void AlignCommand::undo()
{
    QUndoCommand::undo();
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
