#pragma once

#include "RecordIds.h"

#include <QList>
#include <QPointF>
#include <QUndoCommand>
#include <QVector>

class QGraphicsItem;
class ScreenDocument;

// One alignment move of cabinets through ScreenDocument::moveCabinets; a child
// of an AlignCommand.
class AlignCabinetCommand : public QUndoCommand
{
public:
    AlignCabinetCommand(const QList<QGraphicsItem*>& items, const QPointF& ptOffset, ScreenDocument* document,
                        const QPointF& ptStart, const QPointF& ptEnd, QUndoCommand* parent = nullptr);
    ~AlignCabinetCommand() override;

    void redo() override;
    void undo() override;

private:
    QVector<CabinetId> m_cabinets;
    QPointF m_offset;
    ScreenDocument* m_document = nullptr;
    QPointF m_start;
    QPointF m_end;
};
