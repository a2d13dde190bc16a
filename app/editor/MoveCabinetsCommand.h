#pragma once

#include "GeometryKeepingCommand.h"
#include "RecordIds.h"
#include "ScreenDocument.h"

#include <QList>
#include <QPointF>
#include <QUndoCommand>
#include <QVector>

class QGraphicsItem;

// Moves cabinets by an offset through ScreenDocument::moveCabinets. With
// skipFirstRedo the first redo (the one push runs) does nothing because the
// move was already shown live.
class MoveCabinetsCommand : public GeometryKeepingCommand
{
public:
    MoveCabinetsCommand(const QList<QGraphicsItem*>& items, const QPointF& ptOffset, ScreenDocument* document,
                        const QPointF& ptStart, const QPointF& ptEnd, bool skipFirstRedo,
                        QUndoCommand* parent = nullptr);
    ~MoveCabinetsCommand() override;

private:
    void applyRedo() override;
    void applyUndo() override;
    QList<QGraphicsItem*> keptCabinets() const override;
    const ScreenDocument* keeperDocument() const override { return m_document; }

private:
    void move(bool isUndo);
    void keepGroups();

    QVector<CabinetId> m_cabinets;
    QPointF m_offset;
    ScreenDocument* m_document = nullptr;
    QPointF m_start;
    QPointF m_end;
    int m_skipFirstRedo = 0;
    // No cabinet in a group: the move changes its own cabinets only, and
    // keeps them itself as it moves them (the base keeps none).
    bool m_freeOnly = true;
    RotationCentreKeeper m_ownCentres;
    // The groups of the moved cabinets as the first redo found them. A group
    // moved in part is refitted about a centre the move shifted, so its undo
    // would refit it to another frame: it gives back these instead.
    QVector<GroupGeometry> m_groups;
    bool m_groupsKept = false;
    // The same groups as the first redo left them.
    QVector<GroupGeometry> m_groupsAfter;
    bool m_afterKept = false;
    QVector<GroupGeometry> currentGroups() const;
};
