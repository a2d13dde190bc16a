#pragma once

#include "RecordIds.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>

class CabinetControl;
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

    // A line a reversal step gives new ends, under the step's name: the
    // ends' own line pointers are rewritten by the steps before it, so the
    // step cannot find its line through them.
    void name(LineId key, LineControl* line);
    LineControl* named(LineId key) const;

    // The line pointers of the cabinet sides a reversal step sets, as they
    // were before its first run: its undo gives each side exactly these.
    // A side the step does not set stays null.
    struct Sides
    {
        QPointer<LineControl> startOut;
        QPointer<LineControl> endIn;
        QPointer<LineControl> firstOut;
        QPointer<LineControl> secondIn;
    };
    // Kept at the step's first run; later runs find them kept.
    const Sides& keepSides(LineId key, CabinetControl* oldStart, CabinetControl* oldEnd, CabinetControl* first,
                           CabinetControl* second);
    const Sides* keptSides(LineId key) const;
    // The step went: its name and sides with it.
    void forgetStep(LineId key);

private:
    QList<QPointer<LineControl>> m_detached;
    QHash<LineId, QPointer<LineControl>> m_cut;
    QSet<QGraphicsItem*> m_reversed;
    QHash<LineId, QPointer<LineControl>> m_named;
    QHash<LineId, Sides> m_sides;
};
