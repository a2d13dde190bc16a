#include "WiringStateCommand.h"

#include "ScreenScene.h"
#include "WiringState.h"

WiringStateCommand::WiringStateCommand(ScreenScene* scene, std::shared_ptr<WiringChange> change, Role role,
                                       QUndoCommand* parent)
    : QUndoCommand(parent), m_scene(scene), m_change(std::move(change)), m_role(role)
{
}

WiringStateCommand::~WiringStateCommand() = default;

void WiringStateCommand::redo()
{
    if (!m_scene || !m_change)
        return;
    if (!m_pushed) {
        // Pushed while the operation runs: the scene records the change
        // when the operation ends.
        m_pushed = true;
        return;
    }
    // The steps between Open and Close run in one frame batch: a frame
    // recomputes once for the whole step, before the wiring is settled.
    // Only what settleWiring does not set itself is kept of the screen.
    if (m_role == Role::Open) {
        m_change->scratch = m_scene->takeWiringSnapshotBesides(m_change->after);
        m_scene->beginFrameBatch();
    } else {
        m_scene->endFrameBatch();
        m_scene->settleWiring(*m_change, false);
    }
}

void WiringStateCommand::undo()
{
    if (!m_scene || !m_change)
        return;
    if (m_role == Role::Close) {
        m_change->scratch = m_scene->takeWiringSnapshotBesides(m_change->after);
        m_scene->beginFrameBatch();
    } else {
        m_scene->endFrameBatch();
        m_scene->settleWiring(*m_change, true);
    }
}
