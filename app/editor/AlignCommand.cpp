#include "AlignCommand.h"

#include "CabinetControl.h"
#include "ScreenDocument.h"

AlignCommand::AlignCommand(ScreenDocument* document, const QList<QGraphicsItem*>& items, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_cabinets(document ? document->idsOf(items) : QVector<CabinetId>())
{
    for (QGraphicsItem* item : items) {
        if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item))
            m_freeOnly = m_freeOnly && !cabinet->isInGroup();
    }
}

AlignCommand::~AlignCommand() = default;

// Every unit of an alignment moves on its own; the device frames of the
// aligned cabinets recompute once for all of them, not once per unit.

void AlignCommand::redo()
{
    if (m_document && m_freeOnly && !m_ownCentres.captured())
        m_ownCentres.beforeCabinets(m_document, m_document->itemsOf(m_cabinets));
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
    // Every aligned cabinet as it stood, its frame and lines following once:
    // moving each back by its own offset first would move, re-anchor and
    // redraw it only to be overwritten.
    if (m_document && m_freeOnly && m_document->restoresExactly(m_ownCentres, m_cabinets)) {
        m_document->putBackCabinets(m_cabinets, m_ownCentres);
        return;
    }
    if (m_document)
        m_document->holdDeviceFrames(m_cabinets, true);
    QUndoCommand::undo();
    if (m_document) {
        m_document->holdDeviceFrames(m_cabinets, false);
        m_document->fitLines(m_cabinets);
    }
}
