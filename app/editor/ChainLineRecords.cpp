/*
 * Holds lines through QPointers, so a line freed elsewhere reads as null instead of dangling. Half
 * lines and cut lines are deleted here only while they are in no scene; names and sides merely
 * point at lines and never free them.
 */
#include "ChainLineRecords.h"

#include "CabinetControl.h"
#include "LineControl.h"

#include <QGraphicsScene>

ChainLineRecords::~ChainLineRecords()
{
    QList<QPointer<LineControl>> doomed = m_detached;
    m_detached.clear();
    for (const QPointer<LineControl>& line : qAsConst(m_cut))
        doomed.append(line);
    m_cut.clear();
    // A line kept in both lists is deleted once: the first delete nulls its other QPointer.
    for (const QPointer<LineControl>& line : doomed) {
        if (line && !line->scene())
            delete line.data();
    }
}

void ChainLineRecords::keepDetached(LineControl* line)
{
    if (!line)
        return;
    // Lines freed elsewhere since leave their slot.
    m_detached.removeAll(QPointer<LineControl>());
    if (!m_detached.contains(line))
        m_detached.append(line);
}

void ChainLineRecords::keepCut(LineId key, LineControl* line)
{
    if (line)
        m_cut.insert(key, line);
}

LineControl* ChainLineRecords::takeCut(LineId key)
{
    // The entry goes with the call, so the caller now answers for the line; an unknown key gives
    // null.
    return m_cut.take(key).data();
}

void ChainLineRecords::dropCut(LineId key)
{
    LineControl* line = takeCut(key);
    if (line && !line->scene())
        delete line;
}

void ChainLineRecords::markReversed(QGraphicsItem* line, QGraphicsItem* before, QGraphicsItem* after)
{
    m_reversed.remove(before);
    m_reversed.remove(after);
    m_reversed.insert(line);
}

void ChainLineRecords::name(LineId key, LineControl* line)
{
    if (line)
        m_named.insert(key, line);
}

LineControl* ChainLineRecords::named(LineId key) const
{
    return m_named.value(key).data();
}

const ChainLineRecords::Sides& ChainLineRecords::keepSides(LineId key, CabinetControl* oldStart, CabinetControl* oldEnd,
                                                           CabinetControl* first, CabinetControl* second)
{
    // A redo meets sides that other steps may have rewritten; recording those would make the undo
    // restore the wrong lines, so the first record wins.
    const auto kept = m_sides.constFind(key);
    if (kept != m_sides.constEnd())
        return kept.value();
    const auto lineOf = [](QGraphicsItem* item) { return qgraphicsitem_cast<LineControl*>(item); };
    Sides sides;
    if (oldStart)
        sides.startOut = lineOf(oldStart->getOutLineItem());
    if (oldEnd)
        sides.endIn = lineOf(oldEnd->getInLineItem());
    if (first)
        sides.firstOut = lineOf(first->getOutLineItem());
    if (second)
        sides.secondIn = lineOf(second->getInLineItem());
    return m_sides.insert(key, sides).value();
}

const ChainLineRecords::Sides* ChainLineRecords::keptSides(LineId key) const
{
    const auto kept = m_sides.constFind(key);
    return kept != m_sides.constEnd() ? &kept.value() : nullptr;
}

void ChainLineRecords::forgetStep(LineId key)
{
    // A line kept by keepCut stays: dropCut decides separately whether it is freed.
    m_named.remove(key);
    m_sides.remove(key);
}
