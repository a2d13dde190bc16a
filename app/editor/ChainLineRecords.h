#pragma once

#include "RecordIds.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>

class LineControl;
class QGraphicsItem;

// What chain edits remember of lines besides the scene's items: half lines
// they took out of the scene, the lines an undo or redo took out (the same
// item comes back, so that what names it still finds it), and the lines a
// single-line reversal turned.
class ChainLineRecords
{
public:
    ChainLineRecords() = default;
    ChainLineRecords(const ChainLineRecords&) = delete;
    ChainLineRecords& operator=(const ChainLineRecords&) = delete;
    // Frees the kept half lines that are in no scene; those that went back
    // into a scene are freed with it.
    ~ChainLineRecords();

    // A half line (a line lacking a cabinet) taken out of the scene without
    // undo: a command may still point at it, so it lives as long as this.
    void keepDetached(LineControl* line);

    // The line of a step, taken out of the scene by it, which may put it
    // back; null for none kept (never, or freed since).
    void keepCut(LineId key, LineControl* line);
    LineControl* takeCut(LineId key);
    // The step went: its line is freed unless it went back into a scene.
    void dropCut(LineId key);

    // The turned line of a single-line reversal, as opposed to the lines
    // beside it: its deletion exchanges the two numbers, also when an older
    // reversal is undone or redone after a newer one. Marking it unmarks
    // the lines before and after it.
    void markReversed(QGraphicsItem* line, QGraphicsItem* before, QGraphicsItem* after);
    bool isReversed(QGraphicsItem* line) const { return m_reversed.contains(line); }

private:
    QList<QPointer<LineControl>> m_detached;
    QHash<LineId, QPointer<LineControl>> m_cut;
    QSet<QGraphicsItem*> m_reversed;
};
