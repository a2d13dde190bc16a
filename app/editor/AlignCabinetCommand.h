#pragma once

#include <QList>
#include <QMap>
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class ScreenDocument;

// One alignment move of cabinets through ScreenDocument::moveCabinets; a child
// of an AlignCommand.
class AlignCabinetCommand : public QUndoCommand
{
public:
    AlignCabinetCommand(QList<QGraphicsItem*> items, const QPointF& ptOffset, ScreenDocument* document,
                        const QPointF& ptStart, const QPointF& ptEnd, QUndoCommand* parent = nullptr);
    ~AlignCabinetCommand() override;

    void redo() override;
    void undo() override;

private:
    QList<QGraphicsItem*> m_items;
    QPointF m_offset;
    ScreenDocument* m_document = nullptr;
    QPointF m_start;
    QPointF m_end;
    [[maybe_unused]] int m_value = 0;
    QMap<QGraphicsItem*, QPointF> m_positions;
};
