#pragma once

#include "GroupGeometry.h"
#include "RecordIds.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QVector>

class CabinetControl;
class GroupControl;
class QGraphicsItem;
class ScreenDocument;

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
    // Around the command's first redo. Given the document, the frames of its
    // groups are kept as well: a step that takes members out of a group or
    // puts them back refits it, and its undo's refit about other members
    // need not give the frame it had.
    void before(ScreenDocument* document);
    // The cabinets among the items alone.
    void beforeCabinets(const ScreenDocument* document, const QList<QGraphicsItem*>& items);
    // The items and their groups: the groups' frames, and the records of
    // every member (a refit writes the group geometry into each).
    void before(ScreenDocument* document, const QList<QGraphicsItem*>& items);
    void after();
    // Instead of before() and after(): a step that reads each cabinet it
    // changes just before it changes it (in its own pass over them, not in
    // two more) keeps every cabinet it read.
    void capture(const ScreenDocument& document, CabinetControl* cabinet);
    // Room for that many captures at once (a whole screen's records are
    // large: grown one by one they are copied a dozen times).
    void reserveCaptures(int count);
    void keepCaptured();
    // At the end of the command's undo.
    void restore() const;
    // The same, given the items of exactly the kept cabinets in their order
    // (those restoresExactly() was asked about): none is looked up again.
    void restore(const QVector<CabinetControl*>& items) const;
    // Whether restore() puts back every one of these cabinets, in this
    // order, each still alive: then it alone gives their state before the
    // step, and undoing the step by rule first only does work it overwrites.
    bool restoresExactly(const QVector<CabinetId>& cabinets) const;
    // At the end of a later redo: what the first redo left, exactly (a
    // redo's refit about moved members may come out a rounding apart).
    void reapply() const;

private:
    struct Centre
    {
        CabinetId cabinet = 0;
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
    static Centre read(CabinetControl* cabinet, CabinetId id);

    GroupGeometry read(GroupControl* group) const;

    bool m_captured = false;
    // Reaches the cabinets and groups by their ids.
    const ScreenDocument* m_document = nullptr;
    // Whether a document was given with the groups: their knobs are placed
    // when their frames come back.
    bool m_placesKnobs = false;
    QVector<GroupGeometry> m_groups;
    // Every cabinet looked at before the first redo; after it, only those it
    // changed, by id, since the step may outlive some of them.
    void apply(const QVector<Centre>& centres, const QVector<GroupGeometry>& groups,
               const QVector<CabinetControl*>* items = nullptr) const;

    QVector<Centre> m_before;
    // What the first redo left of what it changed (same order as m_before).
    QVector<Centre> m_after;
    QVector<GroupGeometry> m_groupsAfter;
};
