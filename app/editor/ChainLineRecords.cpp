#include "ChainLineRecords.h"

#include "LineControl.h"

#include <QGraphicsScene>

ChainLineRecords::~ChainLineRecords()
{
    QList<QPointer<LineControl>> doomed = m_detached;
    m_detached.clear();
    for (const QPointer<LineControl>& line : qAsConst(m_cut))
        doomed.append(line);
    m_cut.clear();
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
