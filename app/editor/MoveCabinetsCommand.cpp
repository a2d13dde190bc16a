#include "MoveCabinetsCommand.h"

#include "CabinetControl.h"

MoveCabinetsCommand::MoveCabinetsCommand(const QList<QGraphicsItem*>& items, const QPointF& ptOffset,
                                         ScreenDocument* document, const QPointF& ptStart, const QPointF& ptEnd,
                                         bool skipFirstRedo, QUndoCommand* parent)
    : GeometryKeepingCommand(parent)
    , m_offset(ptOffset)
    , m_document(document)
    , m_start(ptStart)
    , m_end(ptEnd)
    , m_skipFirstRedo(skipFirstRedo ? 1 : 0)
{
    if (!document)
        return;
    m_cabinets = document->idsOf(items);
    for (QGraphicsItem* item : items) {
        if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item))
            m_freeOnly = m_freeOnly && !cabinet->isInGroup();
    }
}

MoveCabinetsCommand::~MoveCabinetsCommand() = default;

void MoveCabinetsCommand::applyRedo()
{
    if (m_skipFirstRedo) {
        m_skipFirstRedo = 0;
        m_groupsAfter = currentGroups();
        m_afterKept = true;
        return;
    }
    if (!m_groupsKept)
        keepGroups();
    move(false);
    // A later redo refits the groups about their moved members, which can
    // come out a rounding apart from the first: it gives back the first's.
    if (!m_afterKept) {
        m_groupsAfter = currentGroups();
        m_afterKept = true;
    } else if (m_document) {
        m_document->placeGroupGeometry(m_groupsAfter);
    }
}

void MoveCabinetsCommand::applyUndo()
{
    if (!m_document)
        return;
    // The first redo kept every moved cabinet as it stood before: putting
    // that back is the whole undo. Shifting them back by rule first would
    // move, re-anchor and redraw each once more only to be overwritten.
    if (m_freeOnly && m_document->restoresExactly(m_ownCentres, m_cabinets)) {
        m_document->putBackCabinets(m_cabinets, m_ownCentres);
        return;
    }
    move(true);
    m_document->placeGroupGeometry(m_groups);
    m_ownCentres.restore();
}

void MoveCabinetsCommand::keepGroups()
{
    m_groupsKept = true;
    m_groups = currentGroups();
}

QVector<GroupGeometry> MoveCabinetsCommand::currentGroups() const
{
    if (m_freeOnly || !m_document)
        return {};
    return m_document->groupGeometry(m_cabinets);
}

void MoveCabinetsCommand::move(bool isUndo)
{
    if (!m_document)
        return;
    RotationCentreKeeper* capture = !isUndo && m_freeOnly && !m_ownCentres.captured() ? &m_ownCentres : nullptr;
    m_document->moveCabinets(m_cabinets, m_offset, m_start, m_end, isUndo, capture,
                             ScreenDocument::MoveBatch::WholeStep);
    if (capture)
        capture->keepCaptured();
}

QList<QGraphicsItem*> MoveCabinetsCommand::keptCabinets() const
{
    if (m_freeOnly)
        return QList<QGraphicsItem*>();
    return m_document ? m_document->getCabinetItems() : QList<QGraphicsItem*>();
}
