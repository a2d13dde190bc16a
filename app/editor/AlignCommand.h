#pragma once

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;

// Parent of the alignment moves; after its children it lets the lines of
// its cabinets recompute their end points.
class AlignCommand : public QUndoCommand
{
public:
    explicit AlignCommand(QList<QGraphicsItem*> items, QUndoCommand* parent = nullptr);
    ~AlignCommand() override;

    void redo() override;
    void undo() override;

private:
    void updateLines();

    QList<QGraphicsItem*> m_items;
};
