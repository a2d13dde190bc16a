/*
 * Drives a keeper shared by two marks: it looks at the opening mark's first redo, records at the
 * closing mark's first redo, reapplies at the closing mark's later redos and restores when the
 * opening mark is undone.
 */
#include "GeometryMarkCommand.h"

#include "ScreenDocument.h"

GeometryMarkCommand::GeometryMarkCommand(ScreenDocument* document, std::shared_ptr<RotationCentreKeeper> keeper,
                                         Role role, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_keeper(std::move(keeper))
    , m_role(role)
{
}

// Has to be called before the command is pushed, because the push already runs the first redo().
void GeometryMarkCommand::limitTo(const QList<QGraphicsItem*>& cabinets)
{
    m_cabinets = m_document ? m_document->idsOf(cabinets) : QVector<CabinetId>();
    m_limited = true;
}

void GeometryMarkCommand::redo()
{
    if (!m_keeper)
        return;
    if (m_done) {
        if (m_role == Closing)
            m_keeper->reapply();
        return;
    }
    m_done = true;
    if (m_role == Opening && m_limited)
        m_keeper->before(m_document, m_document ? m_document->itemsOf(m_cabinets) : QList<QGraphicsItem*>());
    else if (m_role == Opening)
        m_keeper->before(m_document);
    else
        m_keeper->after();
}

void GeometryMarkCommand::undo()
{
    if (m_role == Opening && m_keeper)
        m_keeper->restore();
}
