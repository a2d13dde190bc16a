#pragma once

#include <QList>
#include <QMap>
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class ScreenScene;

// One alignment move of cabinets through ScreenScene::moveCabinets; a child
// of an AlignCommand.
class AlignCabinetCommand : public QUndoCommand
{
public:
    AlignCabinetCommand(QList<QGraphicsItem*> items, const QPointF& ptOffset, ScreenScene* scene,
                        const QPointF& ptStart, const QPointF& ptEnd, QUndoCommand* parent = nullptr);
    ~AlignCabinetCommand() override;

    void redo() override;
    void undo() override;

private:
    QList<QGraphicsItem*> m_items;
    QPointF m_offset;
    ScreenScene* m_scene = nullptr;
    QPointF m_start;
    QPointF m_end;
    [[maybe_unused]] int m_value = 0;
    QMap<QGraphicsItem*, QPointF> m_positions;
};
