#include "AlignCabinetCommand.h"

#include "ScreenDocument.h"

AlignCabinetCommand::AlignCabinetCommand(QList<QGraphicsItem*> items, const QPointF& ptOffset, ScreenDocument* document,
                                         const QPointF& ptStart, const QPointF& ptEnd, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_items(std::move(items))
    , m_offset(ptOffset)
    , m_document(document)
    , m_start(ptStart)
    , m_end(ptEnd)
{
}

AlignCabinetCommand::~AlignCabinetCommand() = default;

void AlignCabinetCommand::redo()
{
    if (m_document) {
        m_document->moveCabinets(m_items, m_offset, m_start, m_end, false);
    }
}

void AlignCabinetCommand::undo()
{
    if (m_document) {
        m_document->moveCabinets(m_items, m_offset, m_start, m_end, true);
    }
}
