#include "AlignCabinetCommand.h"

#include "ScreenDocument.h"

AlignCabinetCommand::AlignCabinetCommand(const QList<QGraphicsItem*>& items, const QPointF& ptOffset,
                                         ScreenDocument* document, const QPointF& ptStart, const QPointF& ptEnd,
                                         QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_cabinets(document ? document->idsOf(items) : QVector<CabinetId>())
    , m_offset(ptOffset)
    , m_document(document)
    , m_start(ptStart)
    , m_end(ptEnd)
{
}

AlignCabinetCommand::~AlignCabinetCommand() = default;

void AlignCabinetCommand::redo()
{
    if (m_document)
        m_document->moveCabinets(m_cabinets, m_offset, m_start, m_end, false, nullptr,
                                 ScreenDocument::MoveBatch::PerCabinet);
}

void AlignCabinetCommand::undo()
{
    if (m_document)
        m_document->moveCabinets(m_cabinets, m_offset, m_start, m_end, true, nullptr,
                                 ScreenDocument::MoveBatch::PerCabinet);
}
