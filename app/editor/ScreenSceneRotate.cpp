// Rotation of cabinets and groups, the rotation handles and points.
#include "ScreenScene.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetRotateCommand.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "GroupRotateCommand.h"
#include "RotationCenterControl.h"
#include "RotationCenterMoveCommand.h"
#include "RotationControl.h"
#include "RotationLeverControl.h"

#include <QUndoStack>

#include <cmath>

namespace {

constexpr double DegToRad = M_PI / 180.0;
// How far a rotation centre may lie left of or above its device frame.
constexpr double FrameSlack = 0.1;

// The scene corners of a cabinet: top-left, top-right, bottom-right, bottom-left.
void appendCorners(const CabinetControl* cabinet, QVector<QPointF>& corners)
{
    const double w = cabinet->getWidth();
    const double h = cabinet->getHeight();
    corners << cabinet->mapToScene(QPointF(0, 0)) << cabinet->mapToScene(QPointF(w, 0))
            << cabinet->mapToScene(QPointF(w, h)) << cabinet->mapToScene(QPointF(0, h));
}

// The point of an outline (corners in the order above) that a rotation point names.
QPointF outlinePoint(const QPointF c[4], enumRotatePoint point)
{
    const auto mid = [](const QPointF& a, const QPointF& b) { return (a + b) / 2.0; };
    switch (point) {
    case RotateTopLeft:
        return c[0];
    case RotateTopCenter:
        return mid(c[0], c[1]);
    case RotateTopRight:
        return c[1];
    case RotateLeftCenter:
        return mid(c[0], c[3]);
    case RotateRightCenter:
        return mid(c[1], c[2]);
    case RotateBottomLeft:
        return c[3];
    case RotateBottomCenter:
        return mid(c[3], c[2]);
    case RotateBottomRight:
        return c[2];
    case RotateCenter:
    default:
        return mid(c[0], c[2]);
    }
}

// The point clamped onto the frame's left and top edges; `clamped` tells
// whether it had to move.
QPointF clampToFrameTopLeft(const QPointF& p, const QRectF& frame, bool* clamped)
{
    const QPointF q(std::max(p.x(), frame.left()), std::max(p.y(), frame.top()));
    *clamped = q != p;
    return q;
}

// Whether the cabinet's sending device can turn its cabinets.
bool deviceTurns(const CabinetControl* cabinet)
{
    const CabinetInfo* info = cabinet ? cabinet->getCabinetInfo() : nullptr;
    const DeviceBaseInfo* device = info ? info->getDeviceInfo() : nullptr;
    return device && CommonFunction::isDeviceSurpportRotation(device->getDevModelID());
}

// Whether every corner lies on the canvas (0 to CanvasSize in x and y).
bool cornersOnCanvas(const QVector<QPointF>& corners)
{
    for (const QPointF& p : corners) {
        if (p.x() < 0.0 || p.y() < 0.0 || p.x() > CanvasSize || p.y() > CanvasSize)
            return false;
    }
    return true;
}

} // namespace

// ---- handles in the scene ----------------------------------------------------------

void ScreenScene::attachRotationHandles(QGraphicsItem* item)
{
    RotationCenterControl* handle = nullptr;
    if (GroupControl* group = qgraphicsitem_cast<GroupControl*>(item)) {
        handle = group->getRotationCenterControl();
        if (!handle)
            return;
        connect(handle, &RotationCenterControl::signal_rotationCenterChanged, this,
                &ScreenScene::slot_groupRotationCenterPosChanged, Qt::UniqueConnection);
    } else if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item)) {
        handle = cabinet->getRotationCenterControl();
        if (!handle)
            return;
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
    handle->slot_setCurrScale(m_viewScale);
    RotationControl* knob = handle->rotationControl();
    RotationLeverControl* lever = knob ? knob->lever() : nullptr;
    // A cabinet's handle stays out of the scene until it is shown (most never
    // are): the scene then adds and removes one item per cabinet, not four.
    const bool deferred = qgraphicsitem_cast<CabinetControl*>(item) != nullptr;
    handle->setHomeScene(deferred ? this : nullptr);
    const auto adopt = [this, deferred](QGraphicsItem* part) {
        if (!part || part->scene() == this)
            return;
        if (part->scene())
            part->scene()->removeItem(part);
        if (!deferred)
            addItem(part);
    };
    adopt(handle);
    adopt(knob);
    adopt(lever);
    if (knob)
        knob->setZValue(item->zValue());
    if (lever)
        lever->setZValue(item->zValue() - 0.0001);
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
    handle->setHomeScene(nullptr);
    RotationControl* knob = handle->rotationControl();
    RotationLeverControl* lever = knob ? knob->lever() : nullptr;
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
    CabinetControl* cabinet = m_handleOwners.value(handle);
    // A cabinet destroyed since has left the document's list; one built at the same
    // address owns another handle.
    if (cabinet && m_document->isPlaced(cabinet) && cabinet->getRotationCenterControl() == handle)
        return cabinet;
    for (CabinetControl* candidate : cabinetsInScene()) {
        if (candidate && candidate->getRotationCenterControl() == handle)
            return candidate;
    }
    return nullptr;
}

bool ScreenScene::ownsHandle(CabinetControl* cabinet, RotationCenterControl* handle) const
{
    // Each cabinet builds its own handle: the walk of cabinetOfHandle finds
    // the cabinet exactly when it is listed and in this scene.
    if (!cabinet || !handle || cabinet->getRotationCenterControl() != handle)
        return cabinetOfHandle(handle) == cabinet;
    if (m_document->placingIndexOf(cabinet) < 0)
        return false;
    return cabinet->scene() == this || m_handleOwners.value(handle) == cabinet;
}

// ---- permissions -------------------------------------------------------------------

bool ScreenScene::canRotateItems(const QList<QGraphicsItem*>& items) const
{
    for (QGraphicsItem* item : items) {
        const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet)
            continue;
        if (!cabinet->getDeviceControl() || !deviceTurns(cabinet))
            return false;
    }
    return m_deviceEditMode;
}

bool ScreenScene::canRotateSelection() const
{
    return canRotateItems(selectedItems());
}

bool ScreenScene::isSelectionReorientable() const
{
    const QList<QGraphicsItem*> cabinets = selectedCabinetItems();
    if (cabinets.isEmpty())
        return false;
    for (QGraphicsItem* item : cabinets) {
        const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!CommonFunction::isScannerSurpportRotation(cabinet->getCabinetInfo()->getModelId()))
            return false;
    }
    return true;
}

void ScreenScene::reorientSelectedCabinets()
{
    const QList<QGraphicsItem*> cabinets = selectedCabinetItems();
    for (QGraphicsItem* item : cabinets) {
        CabinetInfo* info = qgraphicsitem_cast<CabinetControl*>(item)->getCabinetInfo();
        if (!CommonFunction::isScannerSurpportRotation(info->getModelId()))
            continue;
        // Quarter turns 0..3; an out-of-range code starts again at 0.
        const unsigned char code = info->getScannerAngle();
        info->setScannerAngle(static_cast<unsigned char>(code >= 3 ? 0 : code + 1));
    }
}

// ---- a cabinet's rotation centre -----------------------------------------------------

namespace {

// A rotation centre typed in a panel: a non-zero x or y replaces the
// handle's, and the handle moves there as a final move (one undo step),
// unless that lies left of or above the device frame. True when it moved.
bool moveHandleByValue(RotationCenterControl* handle, const QRectF& frame, double x, double y, QPointF* moved)
{
    QPointF point = handle->scenePos();
    if (x != 0.0)
        point.setX(x);
    if (y != 0.0)
        point.setY(y);
    if (point.x() < frame.left() - FrameSlack || point.y() < frame.top() - FrameSlack)
        return false;
    // A handle already there would report no change and keep its final mark
    // for some later, unrelated move.
    if (point == handle->scenePos())
        return false;
    handle->setChangeFinished(true);
    handle->setCenterPosition(point);
    // Also when setPos saw no change (its comparison is fuzzy).
    handle->setChangeFinished(false);
    if (moved)
        *moved = point;
    return true;
}

} // namespace

void ScreenScene::setCabinetRotationCenter(double x, double y)
{
    const QList<QGraphicsItem*> cabinets = selectedCabinetItems();
    for (QGraphicsItem* item : cabinets) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        RotationCenterControl* handle = cabinet->getRotationCenterControl();
        DeviceControl* frame = cabinet->getDeviceControl();
        if (!handle || !frame || !deviceTurns(cabinet))
            continue;
        QPointF point;
        if (moveHandleByValue(handle, frame->getFrameRect(), x, y, &point))
            cabinet->getCabinetInfo()->setRotationCenter(point);
    }
    update();
}

void ScreenScene::slot_cabinetRotationCenterPosChanged(RotationCenterControl* centerControl, bool finished)
{
    RotationCenterControl* handle = centerControl;
    CabinetControl* cabinet = handle ? cabinetOfHandle(handle) : nullptr;
    if (!cabinet)
        return;
    if (handle->isPressed()) {
        DeviceControl* frame = cabinet->getDeviceControl();
        if (!frame)
            return;
        bool clamped = false;
        const QPointF held = clampToFrameTopLeft(handle->scenePos(), frame->getFrameRect(), &clamped);
        if (clamped) {
            handle->setPos(held);
            handle->setHeld(true);
        } else if (handle->isHeld()) {
            handle->setHeld(false);
        }
        return;
    }
    if (!finished) {
        reanchorCabinetRotation(cabinet, handle);
        return;
    }
    m_document->undoStack()->beginMacro(QString());
    handle->setChangeFinished(false);
    handle->setHeld(false);
    m_document->undoStack()->push(
        new RotationCenterMoveCommand(handle, cabinet->getCabinetInfo()->getRotationCenter()));
    m_document->undoStack()->endMacro();
}

void ScreenScene::reanchorCabinetRotation(CabinetControl* cabinet, RotationCenterControl* handle)
{
    if (!cabinet || !handle)
        return;
    CabinetInfo* info = cabinet->getCabinetInfo();
    const QPointF before = CabinetControl::plainScenePos(cabinet);
    const QPointF h = CabinetControl::plainScenePos(handle);
    const double angle = info->getRotationAngle();
    if (angle != 0.0 || cabinet->rotation() != 0.0) {
        const QPointF p = cabinet->scenePos();
        const QPointF q = rotatePoint(p, h, -angle * DegToRad);
        cabinet->setRotation(0.0);
        cabinet->setPos(q);
        cabinet->setRotationCenter(h);
        rotateItemAbout(cabinet, angle, cabinet->getRotationCenter());
    } else {
        // Unturned, the origin of the turn moves and nothing else does (a
        // move step that took the handle along leaves it where it was).
        cabinet->setRotationCenter(h);
        // Compared exactly (QPointF's own comparison is fuzzy).
        const QPointF origin = cabinet->transformOriginPoint();
        const QPointF centre = cabinet->getRotationCenter();
        if (origin.x() != centre.x() || origin.y() != centre.y())
            cabinet->setTransformOriginPoint(centre);
    }
    const QPointF pos = CabinetControl::plainScenePos(cabinet);
    info->setPositionX(pos.x());
    info->setPositionY(pos.y());
    // The turn keeps the scene position; only a real change is announced
    // (each announcement makes the cabinet's frame measure all its cabinets).
    if (pos != before)
        cabinet->notifyPositionChanged();
}

// ---- turning items and groups ------------------------------------------------------------

void ScreenScene::rotateItemAbout(QGraphicsItem* item, double angle, const QPointF& origin)
{
    if (!item)
        return;
    CabinetControl::moveTransformOrigin(item, origin);
    item->setRotation(angle);
}

void ScreenScene::rotateGroup(GroupControl* group, double angle, const QPointF& centre)
{
    if (!group)
        return;
    group->setTransformOriginPoint(centre);
    group->setRotation(angle);
    group->setGroupAngle(angle);
    group->setGroupCenter(centre);
    const QList<QGraphicsItem*> members = group->getItems();
    for (QGraphicsItem* item : members) {
        if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item))
            cabinet->getCabinetInfo()->setGroupAngle(angle);
    }
    placeRotationHandle(group);
}

void ScreenScene::reanchorGroupRotation(GroupControl* group, RotationCenterControl* handle)
{
    if (!group || !handle)
        return;
    const QPointF p = group->getGroupPos();
    const QPointF c = group->getGroupCenter();
    const double angle = group->getGroupAngle();
    const double r = angle * DegToRad;
    const QPointF h = handle->scenePos();
    // Turned by the angle about h, the new corner lands where p, turned about
    // c, stood. With the centre unchanged the corner stays exactly.
    const QPointF q = h == c ? p : rotatePoint(rotatePoint(p, c, r), h, -r);
    group->setTransformOriginPoint(c);
    group->setRotation(0.0);
    group->resetTransform();
    QRectF rect = group->getGroupRect();
    rect.moveTopLeft(q);
    group->updatePosition(rect);
    rotateGroup(group, angle, h);
    const QList<QGraphicsItem*> members = group->getItems();
    // Each device frame recomputes once for the whole group, not once per
    // member it holds.
    const QList<DeviceControl*> frames = framesOf(members);
    for (DeviceControl* frame : frames)
        frame->beginCabinetMoves();
    for (QGraphicsItem* item : members) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet)
            continue;
        if (RotationCenterControl* own = cabinet->getRotationCenterControl())
            own->setCenterPosition(h);
        CabinetInfo* info = cabinet->getCabinetInfo();
        info->setRotationCenter(h);
        const QPointF pos = cabinet->scenePos();
        info->setPositionX(pos.x());
        info->setPositionY(pos.y());
        cabinet->notifyPositionChanged();
    }
    for (DeviceControl* frame : frames)
        frame->endCabinetMoves();
}

void ScreenScene::placeRotationHandle(QGraphicsItem* item)
{
    RotationControl* knob = nullptr;
    double angle = 0.0;
    QPointF centre;
    if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item)) {
        RotationCenterControl* handle = cabinet->getRotationCenterControl();
        knob = handle ? handle->rotationControl() : nullptr;
        angle = cabinet->getCabinetInfo()->getRotationAngle();
        if (handle)
            centre = handle->scenePos();
    } else if (GroupControl* group = qgraphicsitem_cast<GroupControl*>(item)) {
        RotationCenterControl* handle = group->getRotationCenterControl();
        knob = handle ? handle->rotationControl() : nullptr;
        angle = group->getGroupAngle();
        centre = group->getGroupCenter();
    }
    if (!knob)
        return;
    knob->setAngle(angle);
    // On the lever at the new angle; a hidden knob is placed when shown.
    if (!knob->isPressed())
        knob->followCenter(centre);
    knob->update();
}

// ---- rotation by value and by the lever -------------------------------------------------

void ScreenScene::rotateSelectedCabinets(double angle, bool relative)
{
    QList<CabinetControl*> cabinets;
    QVector<double> angles;
    QVector<QPointF> corners;
    for (QGraphicsItem* item : selectedCabinetItems()) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        const double current = cabinet->getCabinetInfo()->getRotationAngle();
        const double target = CabinetRotateCommand::normalizeAngle(relative ? current + angle : angle);
        cabinets << cabinet;
        angles << target;
        // Where the corners will stand: the item keeps its position and turns
        // about its rotation origin.
        const QPointF o = cabinet->getRotationCenter();
        const QPointF base = cabinet->pos() + o;
        const double w = cabinet->getWidth();
        const double h = cabinet->getHeight();
        for (const QPointF& local : {QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)})
            corners << rotatePoint(base + (local - o), base, target * DegToRad);
    }
    if (cabinets.isEmpty())
        return;
    // A turn that would take a cabinet off the canvas is refused whole.
    if (!cornersOnCanvas(corners))
        return;
    m_geometryMacro.begin();
    for (int i = 0; i < cabinets.size(); ++i) {
        CabinetControl* cabinet = cabinets.at(i);
        m_document->undoStack()->push(new CabinetRotateCommand(m_document, cabinet, cabinet->getRotationCenter(),
                                                               angles.at(i),
                                                               cabinet->getCabinetInfo()->getRotationAngle()));
    }
    m_geometryMacro.end();
    updateScreenData();
    update();
}

void ScreenScene::rotateSelectedGroups(double angle, bool relative)
{
    QList<GroupControl*> groups;
    for (QGraphicsItem* item : selectedCabinetItems())
        collectGroupOfItem(item, groups);
    if (groups.isEmpty())
        return;
    QVector<double> angles;
    QVector<QPointF> corners;
    for (GroupControl* group : qAsConst(groups)) {
        const double target =
            CabinetRotateCommand::normalizeAngle(relative ? group->getGroupAngle() + angle : angle);
        angles << target;
        // The cabinets turn by the difference about the group's centre.
        const QPointF c = group->getGroupCenter();
        const double turn = (target - group->getGroupAngle()) * DegToRad;
        QVector<QPointF> now;
        for (QGraphicsItem* item : group->getItems()) {
            if (const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item))
                appendCorners(cabinet, now);
        }
        for (const QPointF& p : qAsConst(now))
            corners << rotatePoint(p, c, turn);
    }
    if (!cornersOnCanvas(corners))
        return;
    m_geometryMacro.begin();
    for (int i = 0; i < groups.size(); ++i) {
        GroupControl* group = groups.at(i);
        m_document->undoStack()->push(
            new GroupRotateCommand(m_document, group, group->getGroupCenter(), angles.at(i), false));
    }
    m_geometryMacro.end();
    update();
    updateScreenData();
}

void ScreenScene::turnCabinetBy(CabinetControl* cabinet, double step)
{
    CabinetInfo* info = cabinet->getCabinetInfo();
    const double angle = CabinetRotateCommand::normalizeAngle(info->getRotationAngle() + step);
    rotateItemAbout(cabinet, angle, cabinet->getRotationCenter());
    info->setRotationAngle(static_cast<float>(angle));
    const QPointF pos = cabinet->scenePos();
    info->setPositionX(pos.x());
    info->setPositionY(pos.y());
    placeRotationHandle(cabinet);
}

void ScreenScene::rotateByLever(double step, bool revert)
{
    // What the step changes, to be put back exactly when it must be refused.
    struct GroupWas
    {
        GroupControl* group;
        double angle;
        double rotation;
    };
    struct CabinetWas
    {
        CabinetControl* cabinet;
        float angle;
        double rotation;
    };
    QVector<GroupWas> groups;
    QVector<CabinetWas> cabinets;
    // Each cabinet turns once, also when listed twice.
    const quint64 walk = CabinetControl::nextWalk();
    // The turned cabinets announce their places once, after the step (the
    // refit turns them twice more), each line redrawn once.
    QVector<CabinetControl*> turned;
    CabinetControl::holdPositionAnnouncements(true);
    struct AnnouncedOnce
    {
        const QVector<CabinetControl*>& cabinets;
        ~AnnouncedOnce()
        {
            CabinetControl::holdPositionAnnouncements(false);
            CabinetControl::announceMoved(cabinets);
        }
    };

    // The device frames of the turned cabinets recompute once for the step,
    // not once per cabinet.
    QList<QGraphicsItem*> touched = m_selectedItems;
    for (GroupControl* group : m_document->groups()) {
        if (group->isGroupSelected())
            touched += group->getItems();
    }
    const QList<DeviceControl*> frames = framesOf(touched);
    for (DeviceControl* frame : frames)
        frame->beginCabinetMoves();
    struct FramesDone
    {
        const QList<DeviceControl*>& frames;
        ~FramesDone()
        {
            for (DeviceControl* frame : frames)
                frame->endCabinetMoves();
        }
    } framesDone{frames};
    // Declared after the frames: the announcements reach them still batched.
    const AnnouncedOnce announced{turned};

    for (GroupControl* group : m_document->groups()) {
        if (!group->isGroupSelected())
            continue;
        groups.append({group, group->getGroupAngle(), group->rotation()});
        const double angle = CabinetRotateCommand::normalizeAngle(group->getGroupAngle() + step);
        rotateItemAbout(group, angle, group->getGroupCenter());
        group->setGroupAngle(angle);
        placeRotationHandle(group);
        // The group's cabinets turn with it, about its centre: the press on
        // the lever moved their rotation centres there.
        for (QGraphicsItem* item : group->getItems()) {
            CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
            if (!cabinet || cabinet->inWalk(walk))
                continue;
            cabinet->markWalk(walk);
            cabinets.append({cabinet, static_cast<float>(cabinet->getCabinetInfo()->getRotationAngle()),
                             cabinet->rotation()});
            turned.append(cabinet);
            turnCabinetBy(cabinet, step);
        }
    }
    for (QGraphicsItem* item : qAsConst(m_selectedItems)) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet || cabinet->inWalk(walk) || !deviceTurns(cabinet))
            continue;
        cabinet->markWalk(walk);
        cabinets.append({cabinet, static_cast<float>(cabinet->getCabinetInfo()->getRotationAngle()),
                         cabinet->rotation()});
        turned.append(cabinet);
        turnCabinetBy(cabinet, step);
    }

    if (!revert) {
        QVector<QPointF> corners;
        corners.reserve(cabinets.size() * 4);
        for (const CabinetWas& was : qAsConst(cabinets))
            appendCorners(was.cabinet, corners);
        if (!cornersOnCanvas(corners)) {
            // Back as it was, bit for bit; nothing is left off the canvas.
            for (const CabinetWas& was : qAsConst(cabinets)) {
                CabinetInfo* info = was.cabinet->getCabinetInfo();
                was.cabinet->setRotation(was.rotation);
                info->setRotationAngle(was.angle);
                const QPointF pos = was.cabinet->scenePos();
                info->setPositionX(pos.x());
                info->setPositionY(pos.y());
                placeRotationHandle(was.cabinet);
            }
            for (const GroupWas& was : qAsConst(groups)) {
                was.group->setRotation(was.rotation);
                was.group->setGroupAngle(was.angle);
                placeRotationHandle(was.group);
            }
            return;
        }
    }

    // Only the turned groups change their frames.
    for (const GroupWas& was : qAsConst(groups))
        refitGroup(was.group, false);
    update();

    if (m_selectedItems.isEmpty() && groups.size() == 1)
        emit signal_showGroupProperty(groups.first().group);
    else if (m_selectedItems.size() == 1 && groups.isEmpty())
        emit sceneHasChangedSignal(this);
}

// ---- rotation points ---------------------------------------------------------------------

void ScreenScene::applyRotatePoint(QGraphicsItem* item, enumRotatePoint point)
{
    QPointF corners[4];
    RotationCenterControl* handle = nullptr;
    DeviceControl* frame = nullptr;
    if (GroupControl* group = qgraphicsitem_cast<GroupControl*>(item)) {
        const QRectF rect = group->getGroupRect();
        const QPointF c = group->getGroupCenter();
        const double r = group->getGroupAngle() * DegToRad;
        corners[0] = rotatePoint(rect.topLeft(), c, r);
        corners[1] = rotatePoint(rect.topRight(), c, r);
        corners[2] = rotatePoint(rect.bottomRight(), c, r);
        corners[3] = rotatePoint(rect.bottomLeft(), c, r);
        handle = group->getRotationCenterControl();
        const QList<QGraphicsItem*> members = group->getItems();
        if (!members.isEmpty()) {
            if (CabinetControl* first = qgraphicsitem_cast<CabinetControl*>(members.first()))
                frame = first->getDeviceControl();
        }
    } else if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item)) {
        const QPointF p = cabinet->scenePos();
        const double w = cabinet->getWidth();
        const double h = cabinet->getHeight();
        const double r = cabinet->getCabinetInfo()->getRotationAngle() * DegToRad;
        corners[0] = p;
        corners[1] = rotatePoint(p + QPointF(w, 0), p, r);
        corners[2] = rotatePoint(p + QPointF(w, h), p, r);
        corners[3] = rotatePoint(p + QPointF(0, h), p, r);
        handle = cabinet->getRotationCenterControl();
        frame = cabinet->getDeviceControl();
    } else {
        return;
    }
    if (!handle || !frame)
        return;
    const QPointF chosen = outlinePoint(corners, point);
    const QRectF rect = frame->getFrameRect();
    if (chosen.x() >= rect.left() - FrameSlack && chosen.y() >= rect.top() - FrameSlack)
        handle->setCenterPosition(chosen);
}

void ScreenScene::setCabinetRotatePoint(enumRotatePoint point)
{
    for (QGraphicsItem* item : selectedCabinetItems()) {
        if (deviceTurns(qgraphicsitem_cast<CabinetControl*>(item)))
            applyRotatePoint(item, point);
    }
}

void ScreenScene::setGroupRotatePoint(enumRotatePoint point)
{
    QList<GroupControl*> groups;
    for (QGraphicsItem* item : selectedCabinetItems())
        collectGroupOfItem(item, groups);
    for (GroupControl* group : qAsConst(groups))
        applyRotatePoint(group, point);
}

// ---- a group's rotation centre --------------------------------------------------------

void ScreenScene::setGroupRotationCenter(double x, double y)
{
    const QList<GroupControl*> groups = m_document->groups();
    for (GroupControl* group : groups) {
        if (!group->isGroupSelected())
            continue;
        RotationCenterControl* handle = group->getRotationCenterControl();
        const QList<QGraphicsItem*> members = group->getItems();
        CabinetControl* first = members.isEmpty() ? nullptr : qgraphicsitem_cast<CabinetControl*>(members.first());
        DeviceControl* frame = first ? first->getDeviceControl() : nullptr;
        if (!handle || !frame)
            break;
        moveHandleByValue(handle, frame->getFrameRect(), x, y, nullptr);
    }
    update();
}

void ScreenScene::slot_groupRotationCenterPosChanged(RotationCenterControl* centerControl,
                                                     bool isMovingCenterManually)
{
    RotationCenterControl* handle = centerControl;
    const bool finished = isMovingCenterManually;
    GroupControl* group = nullptr;
    for (GroupControl* candidate : m_document->groups()) {
        if (candidate->getRotationCenterControl() == handle) {
            group = candidate;
            break;
        }
    }
    if (!group || !handle)
        return;
    if (handle->isPressed()) {
        const QList<QGraphicsItem*> members = group->getItems();
        CabinetControl* first = members.isEmpty() ? nullptr : qgraphicsitem_cast<CabinetControl*>(members.first());
        DeviceControl* frame = first ? first->getDeviceControl() : nullptr;
        if (!frame)
            return;
        bool clamped = false;
        const QPointF held = clampToFrameTopLeft(handle->scenePos(), frame->getFrameRect(), &clamped);
        if (clamped) {
            handle->setPos(held);
            handle->setHeld(true);
        } else if (handle->isHeld()) {
            handle->setHeld(false);
        }
        return;
    }
    if (finished) {
        m_document->undoStack()->beginMacro(QString());
        handle->setChangeFinished(false);
        handle->setHeld(false);
        m_document->undoStack()->push(new RotationCenterMoveCommand(handle, group->getGroupCenter()));
        m_document->undoStack()->endMacro();
    } else {
        reanchorGroupRotation(group, handle);
    }
    if (handle->isVisible())
        emit signal_showGroupProperty(group);
    updateScreenData();
    update();
}
