#pragma once

#include <QList>
#include <QVector>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSize>

class CabinetControl;
class QGraphicsItem;
class ScreenScene;

// The rotation centre of a cabinet lives in four places that follow its
// handle: the handle, the item (origin and position of the turn), and the
// record; its group geometry lives in the record as well. Group, move and
// rotation steps change them as a side effect, and their undo sets them back
// by rule (rotation point 4, the group's centre, a refit), which need not be
// what they were. A step keeps what its first redo changed and puts exactly
// that back after its undo: a command for itself, or a pair of marks
// (GeometryMarkCommand) around a whole macro.
class RotationCentreKeeper
{
public:
    bool captured() const { return m_captured; }
    // Around the command's first redo.
    void before(const ScreenScene* scene);
    void before(const QList<QGraphicsItem*>& items);
    void after();
    // Instead of before() and after(): a step that reads each cabinet it
    // changes just before it changes it (in its own pass over them, not in
    // two more) keeps every cabinet it read.
    void capture(CabinetControl* cabinet);
    void keepCaptured();
    // At the end of the command's undo.
    void restore() const;

private:
    struct Centre
    {
        CabinetControl* cabinet = nullptr;
        QPointF handle;
        QPointF pos;
        QPointF origin;
        QPointF relative;
        QPointF record;
        QPointF recordPos;
        QPoint recordScenePos;
        // The group geometry of the record: an undone step gives it back by
        // rule (a refit, a leave), which need not be the values it had.
        double groupAngle = 0.0;
        QPointF groupCentre;
        QPointF groupPos;
        QSize groupSize;
        bool operator==(const Centre& o) const;
    };
    static Centre read(CabinetControl* cabinet);

    bool m_captured = false;
    // Every cabinet looked at before the first redo; after it, only those it
    // changed, each with a guard, since the step may outlive some of them.
    QVector<Centre> m_before;
    QVector<QPointer<CabinetControl>> m_guards;
};
