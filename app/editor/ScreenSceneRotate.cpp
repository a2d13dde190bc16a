// The scene's side of turning cabinets and groups: the rotation handles in
// the scene, their signals and the undo steps; the turning itself is
// CabinetRotation's.
#include "ScreenScene.h"

#include "CabinetControl.h"
#include "CabinetRotation.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "RotationCenterControl.h"
#include "RotationCenterMoveCommand.h"
#include "RotationControl.h"
#include "RotationLeverControl.h"

#include <QSignalBlocker>
#include <QUndoStack>

// ---- handles in the scene ----------------------------------------------------------

void ScreenScene::attachRotationHandles(QGraphicsItem* item)
{
    RotationCenterControl* handle = nullptr;
    if (GroupControl* group = qgraphicsitem_cast<GroupControl*>(item)) {
        handle = group->getRotationCenterControl();
        if (!handle)
            return;
        // The sender here is the handle itself, so the uniqueness check stays short, unlike for
        // the scale signal below, whose sender is the scene.
        connect(handle, &RotationCenterControl::signal_rotationCenterChanged, this,
                &ScreenScene::slot_groupRotationCenterPosChanged, Qt::UniqueConnection);
    } else if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item)) {
        handle = cabinet->getRotationCenterControl();
        if (!handle)
            return;
        // Lets cabinetOfHandle find the owner without a walk over the cabinets. Inserting again
        // for the same handle replaces the entry, so attaching twice does no harm.
        m_handleOwners.insert(handle, cabinet);
        connect(handle, &RotationCenterControl::signal_rotationCenterChanged, this,
                &ScreenScene::slot_cabinetRotationCenterPosChanged, Qt::UniqueConnection);
    } else {
        return;
    }
    // An item put into the scene again (undo, redo) is not connected twice. The
    // handle remembers it: a unique connection would search the scene's list
    // of every handle connected before, once per cabinet.
    if (!handle->isScaleLinked()) {
        connect(this, &ScreenScene::signal_viewScaleChanged, handle, &RotationCenterControl::slot_setCurrScale);
        handle->setScaleLinked(true);
    }
    // The signal reports only later changes, so a handle attached while the view is already zoomed
    // has to be told the current scale here.
    handle->slot_setCurrScale(m_viewScale);
    RotationControl* knob = handle->rotationControl();
    RotationLeverControl* lever = knob ? knob->lever() : nullptr;
    // A cabinet's handle stays out of the scene until it is shown (most never
    // are): the scene then adds and removes one item per cabinet, not four.
    const bool deferred = qgraphicsitem_cast<CabinetControl*>(item) != nullptr;
    // Cabinet handles remember the scene they belong to so that they can enter it later; group
    // handles are added right away below and get null.
    handle->setHomeScene(deferred ? this : nullptr);
    // A part still in another scene is taken out of it first. For a cabinet it ends there; for a
    // group the part also joins this scene. Null parts and parts already here are left alone.
    const auto adopt = [this, deferred, handle](QGraphicsItem* part) {
        if (!part || part->scene() == this)
            return;
        if (part->scene())
            part->scene()->removeItem(part);
        if (!deferred) {
            // detachRotationHandles reads this mark and skips the removal for handles that were
            // never put into a scene.
            handle->setMayBeInScene();
            addItem(part);
        }
    };
    adopt(handle);
    adopt(knob);
    adopt(lever);
    if (knob)
        knob->setZValue(item->zValue());
    // The lever lies just below its knob: for an item at z 5 the knob is at 5 and the lever at
    // 4.9999, so the knob is drawn on top where they overlap.
    if (lever)
        lever->setZValue(item->zValue() - 0.0001);
    // Attaching never shows the handles; they stay hidden until something asks for them.
    handle->setHandlesVisible(false);
    if (knob)
        knob->update();
}

void ScreenScene::detachRotationHandles(QGraphicsItem* item)
{
    RotationCenterControl* handle = nullptr;
    if (GroupControl* group = qgraphicsitem_cast<GroupControl*>(item))
        handle = group->getRotationCenterControl();
    else if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item))
        handle = cabinet->getRotationCenterControl();
    if (!handle)
        return;
    // The connections stay: an owner held out of the scene by an undo command
    // still follows the moves of its handle.
    handle->setHandlesVisible(false);
    // Cleared before the early return below, so that a handle that never entered the scene also
    // forgets it.
    handle->setHomeScene(nullptr);
    if (!handle->mayBeInScene())
        return;
    RotationControl* knob = handle->rotationControl();
    RotationLeverControl* lever = knob ? knob->lever() : nullptr;
    // Each part is checked on its own, because a part may be null or may already have left this
    // scene.
    const auto drop = [this](QGraphicsItem* part) {
        if (part && part->scene() == this)
            takeOutOfScene(part);
    };
    drop(lever);
    drop(knob);
    drop(handle);
}

CabinetControl* ScreenScene::cabinetOfHandle(RotationCenterControl* handle) const
{
    // The map may hold a stale pointer, so the entry is only a hint. The test for being placed
    // comes first and compares the pointer; the cabinet is dereferenced only after it.
    CabinetControl* cabinet = m_handleOwners.value(handle);
    // A cabinet destroyed since has left the document's list; one built at the same
    // address owns another handle.
    if (cabinet && m_document->isPlaced(cabinet) && cabinet->getRotationCenterControl() == handle)
        return cabinet;
    // Slow path for handles the map does not know or whose entry failed the test: a walk over the
    // cabinets in the scene.
    for (CabinetControl* candidate : cabinetsInScene()) {
        if (candidate && candidate->getRotationCenterControl() == handle)
            return candidate;
    }
    return nullptr;
}

// Gives the same answer as comparing with cabinetOfHandle, but avoids the walk when the cabinet
// and its handle match. A null cabinet yields true if no owner is found for the handle.
bool ScreenScene::ownsHandle(CabinetControl* cabinet, RotationCenterControl* handle) const
{
    // Each cabinet builds its own handle: the walk of cabinetOfHandle finds
    // the cabinet exactly when it is listed and in this scene.
    if (!cabinet || !handle || cabinet->getRotationCenterControl() != handle)
        return cabinetOfHandle(handle) == cabinet;
    // A negative index means that the document does not list the cabinet, and such a cabinet owns
    // nothing here.
    if (m_document->placingIndexOf(cabinet) < 0)
        return false;
    // The map entry covers a listed cabinet that is not in this scene at the moment but was
    // attached earlier.
    return cabinet->scene() == this || m_handleOwners.value(handle) == cabinet;
}

// ---- forwarders to CabinetRotation -----------------------------------------------------

bool ScreenScene::canRotateItems(const QList<QGraphicsItem*>& items) const
{
    // Both conditions must hold: outside the device edit mode the answer is false whatever the
    // items are.
    return CabinetRotation::cabinetsTurn(items) && m_deviceEditMode;
}

bool ScreenScene::canRotateSelection() const
{
    return canRotateItems(selectedItems());
}

bool ScreenScene::isSelectionReorientable() const
{
    return CabinetRotation::canReorient(selectedCabinetItems());
}

void ScreenScene::reorientSelectedCabinets()
{
    CabinetRotation::reorient(selectedCabinetItems());
}

void ScreenScene::reanchorCabinetRotation(CabinetControl* cabinet, RotationCenterControl* handle)
{
    CabinetRotation::reanchorCabinet(cabinet, handle);
}

void ScreenScene::reanchorGroupRotation(GroupControl* group, RotationCenterControl* handle)
{
    CabinetRotation::reanchorGroup(group, handle);
}

void ScreenScene::rotateItemAbout(QGraphicsItem* item, double angle, const QPointF& origin)
{
    CabinetRotation::rotateItemAbout(item, angle, origin);
}

void ScreenScene::applyRotatePoint(QGraphicsItem* item, enumRotatePoint point)
{
    CabinetRotation::applyRotatePoint(item, point);
}

void ScreenScene::setCabinetRotatePoint(enumRotatePoint point)
{
    CabinetRotation::applyCabinetsRotatePoint(selectedCabinetItems(), point);
}

void ScreenScene::setGroupRotatePoint(enumRotatePoint point)
{
    // Works on the groups of the selected cabinets, so selecting a member is enough to reach its
    // group.
    for (GroupControl* group : CabinetRotation::groupsOf(*m_document, selectedCabinetItems()))
        CabinetRotation::applyRotatePoint(group, point);
}

// ---- the items follow the document ------------------------------------------------------

void ScreenScene::followDocumentTurns()
{
    connect(m_document, &ScreenDocument::cabinetTurned, this,
            [this](CabinetId key, double angle, const QPointF& origin, bool refitsGroup) {
                // The signals carry keys instead of pointers. A key without an item yields null,
                // and the handler then does nothing.
                CabinetControl* cabinet = m_document->cabinetItem(key);
                if (!cabinet)
                    return;
                // The origin is set before the angle so that the item turns about the new point at
                // once, without first turning about the old one.
                cabinet->setTransformOriginPoint(origin);
                cabinet->setRotation(angle);
                if (refitsGroup) {
                    if (GroupControl* group = m_document->getGroupOfItem(cabinet))
                        refitGroup(group);
                }
                // The handle is placed only after the turn and the group's refit, and the
                // announcement comes last, so its receivers find everything in its final place.
                CabinetRotation::placeRotationHandle(cabinet);
                emit cabinet->cabinetPositionChanged(cabinet);
            });
    connect(m_document, &ScreenDocument::rotationCentrePlaced, this,
            [this](CabinetId cabinetKey, GroupId groupKey, const QPointF& point, bool always) {
                RotationCenterControl* handle = nullptr;
                // The cabinet key is tried first, the group key only if it finds nothing. The
                // slots at the end pass 0 for the key that does not apply.
                if (CabinetControl* cabinet = m_document->cabinetItem(cabinetKey))
                    handle = cabinet->getRotationCenterControl();
                else if (GroupControl* group = m_document->groupItem(groupKey))
                    handle = group->getRotationCenterControl();
                if (!handle)
                    return;
                if (always) {
                    // The step through the origin only makes the real move a
                    // change; the owner applies the real move alone, not a
                    // detour through (0, 0).
                    const QSignalBlocker quiet(handle);
                    // Placing a centre at (300, 200) where it already lies would be no change;
                    // going through the origin first turns the second call into one. The blocker
                    // ends with this block, so that second call is heard again.
                    handle->setCenterPosition(QPointF(0, 0));
                }
                handle->setCenterPosition(point);
            });
    connect(m_document, &ScreenDocument::groupTurning, this, [this](GroupId key, double angle, const QPointF& centre) {
        GroupControl* group = m_document->groupItem(key);
        if (!group)
            return;
        // The group turns first; then the handles of its members move to the same centre, since
        // during a group turn they all share it.
        CabinetRotation::rotateGroup(group, angle, centre);
        for (QGraphicsItem* item : group->getItems()) {
            CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
            RotationCenterControl* handle = cabinet ? cabinet->getRotationCenterControl() : nullptr;
            if (handle)
                handle->setCenterPosition(centre);
        }
    });
    connect(m_document, &ScreenDocument::groupTurned, this,
            [this](GroupId key, const QVector<CabinetId>& members, const QVector<double>& angles) {
                GroupControl* group = m_document->groupItem(key);
                if (!group)
                    return;
                // The angles run parallel to the members: members 3 and 7 with angles 90 and 45
                // turn 3 by the first and 7 by the second. A list that is not empty must therefore
                // be as long as the members. An empty one means no turning, only handles and
                // announcements.
                for (int i = 0; i < members.size(); ++i) {
                    CabinetControl* cabinet = m_document->cabinetItem(members.at(i));
                    if (!cabinet)
                        continue;
                    if (!angles.isEmpty())
                        CabinetRotation::rotateItemAbout(cabinet, angles.at(i), cabinet->getRotationCenter());
                    CabinetRotation::placeRotationHandle(cabinet);
                    emit cabinet->cabinetPositionChanged(cabinet);
                }
                // Refitted once after the loop, because the group's bounds depend on the places of
                // all its members.
                refitGroup(group);
            });
    connect(m_document, &ScreenDocument::groupsRefitted, this, [this](const QList<GroupId>& keys) {
        for (GroupId key : keys) {
            if (GroupControl* group = m_document->groupItem(key))
                refitGroup(group);
        }
    });
    connect(m_document, &ScreenDocument::groupFramePlaced, this, [this](GroupId key, const QRectF& frame) {
        // The frame comes ready from the document and is applied as it is, whereas the handler
        // above has it worked out from the members.
        if (GroupControl* group = m_document->groupItem(key))
            group->updatePosition(frame);
    });
}

// ---- rotation by value and by the lever -------------------------------------------------

void ScreenScene::rotateSelectedCabinets(double angle, bool relative)
{
    // A false result ends the call without a refresh or a repaint.
    if (!CabinetRotation::rotateCabinets(*m_document, m_geometryMacro, selectedCabinetItems(), angle, relative))
        return;
    updateScreenData();
    update();
}

void ScreenScene::rotateSelectedGroups(double angle, bool relative)
{
    const QList<GroupControl*> groups = CabinetRotation::groupsOf(*m_document, selectedCabinetItems());
    if (!CabinetRotation::rotateGroups(*m_document, m_geometryMacro, groups, angle, relative))
        return;
    update();
    updateScreenData();
}

void ScreenScene::rotateByLever(double step, bool revert)
{
    // The callback receives the groups that were turned and refits them without announcing it. A
    // property signal follows in two cases only: one group turned with nothing selected, or one
    // item selected and no group turned. Any other mix, such as two groups, just repaints.
    CabinetRotation::leverStep(m_document->groups(), m_selectedItems, step, revert,
                               [this](const QList<GroupControl*>& groups) {
                                   // Only the turned groups change their frames.
                                   for (GroupControl* group : groups)
                                       refitGroup(group, false);
                                   update();
                                   if (m_selectedItems.isEmpty() && groups.size() == 1)
                                       emit signal_showGroupProperty(groups.first());
                                   else if (m_selectedItems.size() == 1 && groups.isEmpty())
                                       emit sceneHasChangedSignal(this);
                               });
}

// ---- rotation centres ----------------------------------------------------------------

void ScreenScene::setCabinetRotationCenter(double x, double y)
{
    CabinetRotation::setCabinetsRotationCenter(selectedCabinetItems(), x, y);
    update();
}

void ScreenScene::setGroupRotationCenter(double x, double y)
{
    CabinetRotation::setSelectedGroupsRotationCenter(m_document->groups(), x, y);
    update();
}

// A move of the handle passes through here in one of three states: still pressed, moved but not
// finished, or finished. Only the finished one leaves an undo entry.
void ScreenScene::slot_cabinetRotationCenterPosChanged(RotationCenterControl* centerControl, bool finished)
{
    RotationCenterControl* handle = centerControl;
    CabinetControl* cabinet = handle ? cabinetOfHandle(handle) : nullptr;
    if (!cabinet)
        return;
    // During the drag the handle is merely kept inside the device frame. The cabinet is not
    // re-anchored yet, so its info can still supply the old centre for the undo step.
    if (handle->isPressed()) {
        if (DeviceControl* frame = cabinet->getDeviceControl())
            CabinetRotation::holdHandleInFrame(handle, frame->getFrameRect());
        return;
    }
    if (!finished) {
        CabinetRotation::reanchorCabinet(cabinet, handle);
        return;
    }
    m_document->undoStack()->beginMacro(QString());
    // The marks are reset before the push, because push runs the command at once and the handle
    // should no longer count as finished or held by then.
    handle->setChangeFinished(false);
    handle->setHeld(false);
    // The old centre comes from the cabinet's info, the new one from where the handle now stands
    // in the scene.
    m_document->undoStack()->push(new RotationCenterMoveCommand(
        m_document, m_document->idOf(cabinet), 0, cabinet->getCabinetInfo()->getRotationCenter(), handle->scenePos()));
    m_document->undoStack()->endMacro();
}

void ScreenScene::slot_groupRotationCenterPosChanged(RotationCenterControl* centerControl,
                                                     bool isMovingCenterManually)
{
    RotationCenterControl* handle = centerControl;
    // Plays the part that finished has in the cabinet slot. The move hook passes false, so a group
    // that is merely moved gets re-anchored and no command.
    const bool finished = isMovingCenterManually;
    GroupControl* group = nullptr;
    // The owner map holds cabinets only, so a group is found by walking the document's groups.
    for (GroupControl* candidate : m_document->groups()) {
        if (candidate->getRotationCenterControl() == handle) {
            group = candidate;
            break;
        }
    }
    if (!group || !handle)
        return;
    if (handle->isPressed()) {
        if (DeviceControl* frame = CabinetRotation::frameOfGroup(group))
            CabinetRotation::holdHandleInFrame(handle, frame->getFrameRect());
        return;
    }
    if (finished) {
        m_document->undoStack()->beginMacro(QString());
        handle->setChangeFinished(false);
        handle->setHeld(false);
        // Here the cabinet key is 0 and the group's id is given, the reverse of the cabinet slot.
        m_document->undoStack()->push(new RotationCenterMoveCommand(m_document, 0, m_document->idOf(group),
                                                                    group->getGroupCenter(), handle->scenePos()));
        m_document->undoStack()->endMacro();
    } else {
        CabinetRotation::reanchorGroup(group, handle);
    }
    // A hidden handle means that the group's properties are not asked for; a plain move of the
    // group stays quiet here.
    if (handle->isVisible())
        emit signal_showGroupProperty(group);
    // Reached by both the finished and the re-anchoring path, but not while the handle is pressed,
    // so a drag does not refresh everything at each mouse move.
    updateScreenData();
    update();
}
