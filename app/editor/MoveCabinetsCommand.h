#pragma once

#include <QList>
#include <QPointF>
#include "GeometryKeepingCommand.h"

#include <QUndoCommand>
#include <QVector>

class CabinetControl;
class QGraphicsItem;
class ScreenScene;

// Moves cabinets by an offset through ScreenScene::moveCabinets. With
// skipFirstRedo the first redo (the one push runs) does nothing because the
// move was already shown live.
class MoveCabinetsCommand : public GeometryKeepingCommand
{
public:
    MoveCabinetsCommand(QList<QGraphicsItem*> items, const QPointF& ptOffset, ScreenScene* scene,
                        const QPointF& ptStart, const QPointF& ptEnd, bool skipFirstRedo,
                        QUndoCommand* parent = nullptr);
    ~MoveCabinetsCommand() override;

private:
    void applyRedo() override;
    void applyUndo() override;
    QList<QGraphicsItem*> keptCabinets() const override;

private:
    void move(bool isUndo);

    QList<QGraphicsItem*> m_items;
    QVector<CabinetControl*> m_cabinets;  // the cabinet items of m_items, cast once
    QPointF m_offset;
    ScreenScene* m_scene = nullptr;
    QPointF m_start;
    QPointF m_end;
    int m_skipFirstRedo = 0;
    // No cabinet in a group: the move changes its own cabinets only, and
    // keeps them itself as it moves them (the base keeps none).
    bool m_freeOnly = true;
    RotationCentreKeeper m_ownCentres;
};
