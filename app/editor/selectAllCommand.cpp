/*
 * Redo selects whatever touches the rectangle stored at construction, even partly, and a later
 * change of the scene's size does not alter it; undo clears the whole selection.
 */
#include "selectAllCommand.h"

#include <QGraphicsScene>

selectAllCommand::selectAllCommand(QGraphicsScene* scene, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_scene(scene)
{
    if (m_scene) {
        m_path.addRect(m_scene->sceneRect());
    }
}

selectAllCommand::~selectAllCommand() = default;

void selectAllCommand::redo()
{
    if (!m_scene) {
        return;
    }
    m_scene->setSelectionArea(m_path, Qt::IntersectsItemShape);
    m_scene->update();
}

void selectAllCommand::undo()
{
    if (!m_scene) {
        return;
    }
    m_scene->clearSelection();
    m_scene->update();
}
