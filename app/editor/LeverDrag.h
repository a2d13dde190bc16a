#pragma once

#include <QList>
#include <QPair>
#include <QPointF>

#include <memory>

class QGraphicsItem;
class RotationCenterControl;
class RotationCentreKeeper;
class RotationControl;
class ScreenDocument;

// The drag of a rotation lever, from the press to the release: the lever
// follows the pointer, and each move turns the selection by the angle the
// pointer swept about the lever's centre.
class LeverDrag
{
public:
    // The press on a lever at `at`. Moved handles of an earlier drag are
    // forgotten.
    void press(RotationControl* lever, const QPointF& at);
    // The pointer moved to `to`: moves the lever along and returns the
    // angle (degrees, clockwise positive) swept since the last move.
    double moveTo(const QPointF& to);
    // Lets the lever go; the moved handles are forgotten.
    void release();

    // What the turn pressed on may change: the selected cabinets and the
    // marked groups with all their members. Keeps their geometry, moves the
    // marked groups' members' rotation centres to the group centre (kept for
    // the release) and notes every angle the turn starts from.
    void takeTurning(ScreenDocument* document, const QList<QGraphicsItem*>& selectedCabinets);
    // The release: the lever back on its place and the turn of the marked
    // groups and the selected cabinets as one undo step; then release().
    void commit(ScreenDocument* document, const QList<QGraphicsItem*>& selectedCabinets);

    RotationControl* lever() const { return m_lever; }
    // Rotation-centre handles the press moved, with their places before:
    // the release records those moves with the turn.
    void keepMovedHandle(RotationCenterControl* handle, const QPointF& was);
    const QList<QPair<RotationCenterControl*, QPointF>>& movedHandles() const { return m_movedHandles; }
    // The geometry as the press found it, for the release's step to give
    // back on undo (null once taken or released).
    void keepGeometry(std::shared_ptr<RotationCentreKeeper> keeper) { m_geometry = std::move(keeper); }
    std::shared_ptr<RotationCentreKeeper> takeGeometry() { return std::move(m_geometry); }

private:
    RotationControl* m_lever = nullptr;
    QPointF m_centre;
    QPointF m_previous;
    QList<QPair<RotationCenterControl*, QPointF>> m_movedHandles;
    std::shared_ptr<RotationCentreKeeper> m_geometry;
};
