/*
 * Follows a lever drag and records its result as one undo step. press() fixes the centre and the
 * first pointer position, takeTurning() stores the state before the turn, moveTo() returns the
 * angle of each move, and commit() builds commands from the stored and the present state.
 * takeTurning() has to come after press(), which clears the moved handles and the geometry it
 * fills in. Turning the items during the moves is left to the caller; release() drops the shared
 * state at the end.
 */
#include "LeverDrag.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetRotateCommand.h"
#include "CabinetRotation.h"
#include "GroupControl.h"
#include "GroupRotateCommand.h"
#include "LeverRotateCommand.h"
#include "RotationCenterControl.h"
#include "RotationCenterMoveCommand.h"
#include "RotationCentreKeeper.h"
#include "RotationControl.h"
#include "ScreenDocument.h"

#include <QHash>
#include <QSet>
#include <QUndoStack>

void LeverDrag::press(RotationControl* lever, const QPointF& at)
{
    m_lever = lever;
    m_previous = at;
    m_centre = lever ? lever->center() : QPointF();
    m_movedHandles.clear();
    m_geometry.reset();
}

double LeverDrag::moveTo(const QPointF& to)
{
    // Measured from the last position, not from the press: a sweep of 10 degrees and then 5 more
    // returns 10 and 5, not 10 and 15. m_previous must therefore change after this line.
    const double step = CabinetRotation::dragAngle(m_previous, to, m_centre);
    if (m_lever) {
        const QPointF delta = to - m_previous;
        m_lever->moveBy(delta.x(), delta.y());
    }
    m_previous = to;
    return step;
}

void LeverDrag::keepMovedHandle(RotationCenterControl* handle, const QPointF& was)
{
    m_movedHandles.append(qMakePair(handle, was));
}

void LeverDrag::release()
{
    m_movedHandles.clear();
    m_geometry.reset();
    if (m_lever)
        m_lever->setPressed(false);
    m_lever = nullptr;
}

void LeverDrag::takeTurning(ScreenDocument* document, const QList<QGraphicsItem*>& selectedCabinets)
{
    QList<QGraphicsItem*> turning = selectedCabinets;
    for (GroupControl* group : document->groups()) {
        if (group->isGroupSelected())
            turning += group->getItems();
    }
    auto geometry = std::make_shared<RotationCentreKeeper>();
    // Has to run before the loop below moves a centre, or the kept geometry would already hold the
    // moved places.
    geometry->before(document, turning);
    keepGeometry(geometry);
    QList<QGraphicsItem*> groupMembers;
    for (GroupControl* group : document->groups()) {
        // Noted for unmarked groups too. For the marked ones commit() has the group command read
        // it as the old angle.
        group->setRotationStartAngle(group->getGroupAngle());
        if (!group->isGroupSelected())
            continue;
        const QList<QGraphicsItem*> members = group->getItems();
        for (QGraphicsItem* member : members) {
            CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(member);
            if (!cabinet)
                continue;
            groupMembers.append(cabinet);
            RotationCenterControl* centre = cabinet->getRotationCenterControl();
            // A handle already on the group's centre is not listed, so it gets no move command at
            // the release.
            if (!centre || centre->scenePos() == group->getGroupCenter())
                continue;
            // The release records this move with the turn.
            keepMovedHandle(centre, centre->scenePos());
            centre->setCenterPosition(group->getGroupCenter());
        }
    }
    for (QGraphicsItem* item : selectedCabinets + groupMembers) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        cabinet->setPressAngle(cabinet->getCabinetInfo()->getRotationAngle());
    }
}

void LeverDrag::commit(ScreenDocument* document, const QList<QGraphicsItem*>& selectedCabinets)
{
    if (m_lever)
        m_lever->placeOnLever();
    // The marked groups turned with their cabinets; the selected cabinets
    // turned on their own.
    QList<GroupControl*> groups;
    QList<CabinetControl*> turned;
    // A cabinet that is both selected and in a marked group gets a single rotate command.
    QSet<CabinetControl*> seen;
    const auto add = [&](QGraphicsItem* item) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (cabinet && !seen.contains(cabinet)) {
            seen.insert(cabinet);
            turned.append(cabinet);
        }
    };
    for (GroupControl* group : document->groups()) {
        if (!group->isGroupSelected())
            continue;
        groups.append(group);
        for (QGraphicsItem* member : group->getItems())
            add(member);
    }
    for (QGraphicsItem* item : selectedCabinets)
        add(item);
    // With no cabinet and no group to record, nothing goes on the undo stack.
    if (!turned.isEmpty() || !groups.isEmpty()) {
        // One step: the rotation centres the press moved, the groups' angles
        // (from the angle each had at the press) and every cabinet's angle.
        auto* step = new LeverRotateCommand(document, groups);
        // The moved handles are those of turned group members.
        QHash<RotationCenterControl*, CabinetControl*> owners;
        for (CabinetControl* cabinet : qAsConst(turned)) {
            if (RotationCenterControl* handle = cabinet->getRotationCenterControl())
                owners.insert(handle, cabinet);
        }
        // The children redo in the order they are made here, centres, groups, cabinets, and undo
        // in reverse.
        for (const auto& moved : qAsConst(m_movedHandles)) {
            if (CabinetControl* owner = owners.value(moved.first))
                new RotationCenterMoveCommand(document, document->idOf(owner), 0, moved.second, moved.first->scenePos(),
                                              step);
        }
        // The true makes 10 the old angle of a group pressed at 10 and released at 55. Its
        // cabinets' own angles are left to the commands below.
        for (GroupControl* group : qAsConst(groups))
            new GroupRotateCommand(document, group, group->getGroupCenter(), group->getGroupAngle(), true, step);
        for (CabinetControl* cabinet : qAsConst(turned)) {
            new CabinetRotateCommand(document, document->idOf(cabinet), cabinet->getRotationCenter(),
                                     cabinet->getCabinetInfo()->getRotationAngle(), cabinet->getPressAngle(), step,
                                     false);
        }
        const std::shared_ptr<RotationCentreKeeper> geometry = takeGeometry();
        document->undoStack()->beginMacro(QString());
        document->undoStack()->push(step);
        document->undoStack()->endMacro();
        // Null when no geometry was kept for this drag. The push has already run redo, so after()
        // is called on the state the step leaves.
        if (geometry) {
            geometry->after();
            step->keepGeometry(geometry);
        }
    }
    // Also reached when nothing was recorded, so the lever is let go in either case.
    release();
}
