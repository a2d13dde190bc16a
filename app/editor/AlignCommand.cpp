#include "AlignCommand.h"

#include "ScreenDocument.h"

AlignCommand::AlignCommand(ScreenDocument* document, const QList<QGraphicsItem*>& items, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_cabinets(document ? document->idsOf(items) : QVector<CabinetId>())
{
}

AlignCommand::~AlignCommand() = default;

// Every unit of an alignment moves on its own; the device frames of the
// aligned cabinets recompute once for all of them, not once per unit.

void AlignCommand::redo()
{
    if (m_document)
        m_document->holdDeviceFrames(m_cabinets, true);
    QUndoCommand::redo();
    if (m_document) {
        m_document->holdDeviceFrames(m_cabinets, false);
        m_document->fitLines(m_cabinets);
    }
}

void AlignCommand::undo()
{
    if (m_document)
        m_document->holdDeviceFrames(m_cabinets, true);
    QUndoCommand::undo();
    if (m_document) {
        m_document->holdDeviceFrames(m_cabinets, false);
        m_document->fitLines(m_cabinets);
    }
}
