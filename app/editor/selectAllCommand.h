#pragma once

#include <QPainterPath>
#include <QUndoCommand>

class QGraphicsScene;

// Selects every item within the scene rectangle taken at construction.
class selectAllCommand : public QUndoCommand
{
public:
    explicit selectAllCommand(QGraphicsScene* scene, QUndoCommand* parent = nullptr);
    ~selectAllCommand() override;

    void redo() override;
    void undo() override;

private:
    QGraphicsScene* m_scene = nullptr;
    QPainterPath m_path;
};
