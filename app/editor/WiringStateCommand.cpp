#include "WiringStateCommand.h"

#include "ScreenDocument.h"
#include "WiringState.h"

WiringStateCommand::WiringStateCommand(ScreenDocument* document, std::shared_ptr<WiringChange> change, Role role,
                                       QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_change(std::move(change))
    , m_role(role)
{
}

WiringStateCommand::~WiringStateCommand() = default;

void WiringStateCommand::redo()
{
    if (!m_document || !m_change)
        return;
    if (!m_pushed) {
        // Pushed while the operation runs: the scene records the change
        // when the operation ends.
        m_pushed = true;
        return;
    }
    // The steps between Open and Close run as one edit: a frame recomputes
    // once for the whole step, before the wiring is settled.
    // Only what settleWiring does not set itself is kept of the screen.
    if (m_role == Role::Open) {
        m_change->scratch = m_document->takeWiringSnapshotBesides(m_change->after);
        m_document->beginEdit();
    } else {
        m_document->endEdit();
        m_document->settleWiring(*m_change, false);
    }
}

void WiringStateCommand::undo()
{
    if (!m_document || !m_change)
        return;
    if (m_role == Role::Close) {
        m_change->scratch = m_document->takeWiringSnapshotBesides(m_change->after);
        m_document->beginEdit();
    } else {
        m_document->endEdit();
        m_document->settleWiring(*m_change, true);
    }
}
