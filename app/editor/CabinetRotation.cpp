#include "CabinetRotation.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetRotateCommand.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "GeometryMacro.h"
#include "GroupControl.h"
#include "GroupRotateCommand.h"
#include "RotationCenterControl.h"
#include "RotationControl.h"
#include "ScreenDocument.h"

#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace CabinetRotation {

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

// Whether every corner lies on the canvas (0 to CanvasSize in x and y).
bool cornersOnCanvas(const QVector<QPointF>& corners)
{
    for (const QPointF& p : corners) {
        if (p.x() < 0.0 || p.y() < 0.0 || p.x() > CanvasSize || p.y() > CanvasSize)
            return false;
    }
    return true;
}

// The handle moves to the typed point as a final move (one undo step),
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

// One live lever step of a cabinet about its own rotation origin.
void turnCabinetBy(CabinetControl* cabinet, double step)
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

} // namespace

// ---- maths ---------------------------------------------------------------------------

QPointF rotatePoint(const QPointF& p, const QPointF& centre, double radians)
{
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double dx = p.x() - centre.x();
    const double dy = p.y() - centre.y();
    return QPointF(centre.x() + dx * c - dy * s, centre.y() + dx * s + dy * c);
}

double dragAngle(const QPointF& previousPoint, const QPointF& currentPoint, const QPointF& centre)
{
    const auto squared = [](const QPointF& a, const QPointF& b) {
        const double dx = a.x() - b.x();
        const double dy = a.y() - b.y();
        return dx * dx + dy * dy;
    };
    const double ac = squared(previousPoint, centre);
    const double bc = squared(currentPoint, centre);
    if (ac < 0.000001 || bc < 0.000001)
        return 0.0;
    const double ab = squared(previousPoint, currentPoint);
    // Rounding can put the cosine a hair outside [-1, 1], where acos gives NaN.
    const double cosine = std::max(-1.0, std::min(1.0, (ac + bc - ab) / (2.0 * std::sqrt(ac) * std::sqrt(bc))));
    const double degrees = std::acos(cosine) * 180.0 / M_PI;
    return isClockwiseTurn(previousPoint, currentPoint, centre) ? degrees : -degrees;
}

bool isClockwiseTurn(const QPointF& a, const QPointF& b, const QPointF& centre)
{
    // Clockwise on the screen (y down): the cross product (A - C) x (B - C) is positive.
    return (a.x() - centre.x()) * (b.y() - centre.y()) - (a.y() - centre.y()) * (b.x() - centre.x()) > 0.0;
}

QList<DeviceControl*> framesOf(const QList<QGraphicsItem*>& cabinets)
{
    QList<DeviceControl*> frames;
    for (QGraphicsItem* item : cabinets) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        DeviceControl* frame = cabinet ? cabinet->getDeviceControl() : nullptr;
        if (frame && !frames.contains(frame))
            frames.append(frame);
    }
    return frames;
}

QList<GroupControl*> groupsOf(const ScreenDocument& document, const QList<QGraphicsItem*>& cabinets)
{
    QList<GroupControl*> groups;
    for (QGraphicsItem* item : cabinets)
        document.collectGroupOfItem(item, groups);
    return groups;
}

// ---- permissions -------------------------------------------------------------------

bool deviceTurns(const CabinetControl* cabinet)
{
    const CabinetInfo* info = cabinet ? cabinet->getCabinetInfo() : nullptr;
    const DeviceBaseInfo* device = info ? info->getDeviceInfo() : nullptr;
    return device && CommonFunction::isDeviceSurpportRotation(device->getDevModelID());
}

bool cabinetsTurn(const QList<QGraphicsItem*>& items)
{
    for (QGraphicsItem* item : items) {
        const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet)
            continue;
        if (!cabinet->getDeviceControl() || !deviceTurns(cabinet))
            return false;
    }
    return true;
}

bool canReorient(const QList<QGraphicsItem*>& cabinets)
{
    if (cabinets.isEmpty())
        return false;
    for (QGraphicsItem* item : cabinets) {
        const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!CommonFunction::isScannerSurpportRotation(cabinet->getCabinetInfo()->getModelId()))
            return false;
    }
    return true;
}

void reorient(const QList<QGraphicsItem*>& cabinets)
{
    for (QGraphicsItem* item : cabinets) {
        CabinetInfo* info = qgraphicsitem_cast<CabinetControl*>(item)->getCabinetInfo();
        if (!CommonFunction::isScannerSurpportRotation(info->getModelId()))
            continue;
        // Quarter turns 0..3; an out-of-range code starts again at 0.
        const unsigned char code = info->getScannerAngle();
        info->setScannerAngle(static_cast<unsigned char>(code >= 3 ? 0 : code + 1));
    }
}

// ---- turning items and groups ------------------------------------------------------------

void rotateItemAbout(QGraphicsItem* item, double angle, const QPointF& origin)
{
    if (!item)
        return;
    CabinetControl::moveTransformOrigin(item, origin);
    item->setRotation(angle);
}

void rotateGroup(GroupControl* group, double angle, const QPointF& centre)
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

void placeRotationHandle(QGraphicsItem* item)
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

GroupGeometry groupGeometry(const GroupControl* group, GroupId id)
{
    return {id,
            group->getGroupRect(),
            group->getGroupCenter(),
            group->transformOriginPoint(),
            group->getGroupAngle(),
            group->rotation()};
}

void restoreGroupFrame(GroupControl* group, const GroupGeometry& kept, bool withHandle)
{
    group->setGroupAngle(kept.angle);
    group->setGroupCenter(kept.centre);
    group->setTransformOriginPoint(kept.origin);
    group->setRotation(kept.rotation);
    group->updatePosition(kept.rect);
    if (withHandle)
        placeRotationHandle(group);
}

void reanchorCabinet(CabinetControl* cabinet, RotationCenterControl* handle)
{
    if (!cabinet || !handle)
        return;
    CabinetInfo* info = cabinet->getCabinetInfo();
    // A key step re-anchors every selected cabinet: its scene position is
    // read once where nothing can have moved it.
    const bool plain = CabinetControl::isPlainTopLevel(cabinet);
    const QPointF before = plain ? cabinet->pos() : cabinet->scenePos();
    const QPointF h = CabinetControl::plainScenePos(handle);
    const double angle = info->getRotationAngle();
    QPointF pos;
    if (angle != 0.0 || cabinet->rotation() != 0.0) {
        const QPointF p = cabinet->scenePos();
        const QPointF q = rotatePoint(p, h, -angle * DegToRad);
        cabinet->setRotation(0.0);
        cabinet->setPos(q);
        cabinet->setRotationCenter(h);
        rotateItemAbout(cabinet, angle, cabinet->getRotationCenter());
        pos = CabinetControl::plainScenePos(cabinet);
    } else {
        // Unturned, the origin of the turn moves and nothing else does (a
        // move step that took the handle along leaves it where it was).
        cabinet->setRotationCenterAt(h, before);
        // Compared exactly (QPointF's own comparison is fuzzy).
        const QPointF origin = cabinet->transformOriginPoint();
        const QPointF centre = cabinet->getRotationCenter();
        if (origin.x() != centre.x() || origin.y() != centre.y())
            cabinet->setTransformOriginPoint(centre);
        // The origin moves only a turned, scaled or transformed item.
        pos = plain ? before : CabinetControl::plainScenePos(cabinet);
    }
    info->setPositionX(pos.x());
    info->setPositionY(pos.y());
    // The turn keeps the scene position; only a real change is announced
    // (each announcement makes the cabinet's frame measure all its cabinets).
    if (pos != before)
        cabinet->notifyPositionChanged();
}

void reanchorGroup(GroupControl* group, RotationCenterControl* handle)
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

// ---- rotation points and centres ---------------------------------------------------------

void applyRotatePoint(QGraphicsItem* item, enumRotatePoint point)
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
        frame = frameOfGroup(group);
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

void applyCabinetsRotatePoint(const QList<QGraphicsItem*>& cabinets, enumRotatePoint point)
{
    for (QGraphicsItem* item : cabinets) {
        if (deviceTurns(qgraphicsitem_cast<CabinetControl*>(item)))
            applyRotatePoint(item, point);
    }
}

DeviceControl* frameOfGroup(GroupControl* group)
{
    const QList<QGraphicsItem*> members = group->getItems();
    CabinetControl* first = members.isEmpty() ? nullptr : qgraphicsitem_cast<CabinetControl*>(members.first());
    return first ? first->getDeviceControl() : nullptr;
}

void holdHandleInFrame(RotationCenterControl* handle, const QRectF& frame)
{
    const QPointF p = handle->scenePos();
    const QPointF held(std::max(p.x(), frame.left()), std::max(p.y(), frame.top()));
    if (held != p) {
        handle->setPos(held);
        handle->setHeld(true);
    } else if (handle->isHeld()) {
        handle->setHeld(false);
    }
}

void setCabinetsRotationCenter(const QList<QGraphicsItem*>& cabinets, double x, double y)
{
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
}

void setSelectedGroupsRotationCenter(const QList<GroupControl*>& groups, double x, double y)
{
    for (GroupControl* group : groups) {
        if (!group->isGroupSelected())
            continue;
        RotationCenterControl* handle = group->getRotationCenterControl();
        DeviceControl* frame = frameOfGroup(group);
        if (!handle || !frame)
            break;
        moveHandleByValue(handle, frame->getFrameRect(), x, y, nullptr);
    }
}

// ---- rotation by value and by the lever -------------------------------------------------

bool rotateCabinets(ScreenDocument& document, GeometryMacro& macro, const QList<QGraphicsItem*>& selected, double angle,
                    bool relative)
{
    QList<CabinetControl*> cabinets;
    QVector<double> angles;
    QVector<QPointF> corners;
    for (QGraphicsItem* item : selected) {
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
        return false;
    // A turn that would take a cabinet off the canvas is refused whole.
    if (!cornersOnCanvas(corners))
        return false;
    macro.begin();
    for (int i = 0; i < cabinets.size(); ++i) {
        CabinetControl* cabinet = cabinets.at(i);
        document.undoStack()->push(new CabinetRotateCommand(&document, document.idOf(cabinet),
                                                            cabinet->getRotationCenter(), angles.at(i),
                                                            cabinet->getCabinetInfo()->getRotationAngle()));
    }
    macro.end();
    return true;
}

bool rotateGroups(ScreenDocument& document, GeometryMacro& macro, const QList<GroupControl*>& groups, double angle,
                  bool relative)
{
    if (groups.isEmpty())
        return false;
    QVector<double> angles;
    QVector<QPointF> corners;
    for (GroupControl* group : groups) {
        const double target = CabinetRotateCommand::normalizeAngle(relative ? group->getGroupAngle() + angle : angle);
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
        return false;
    macro.begin();
    for (int i = 0; i < groups.size(); ++i) {
        GroupControl* group = groups.at(i);
        document.undoStack()->push(
            new GroupRotateCommand(&document, group, group->getGroupCenter(), angles.at(i), false));
    }
    macro.end();
    return true;
}

bool leverStep(const QList<GroupControl*>& allGroups, const QList<QGraphicsItem*>& selected, double step, bool revert,
               const std::function<void(const QList<GroupControl*>& turned)>& done)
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
    QList<QGraphicsItem*> touched = selected;
    for (GroupControl* group : allGroups) {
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

    for (GroupControl* group : allGroups) {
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
            cabinets.append(
                {cabinet, static_cast<float>(cabinet->getCabinetInfo()->getRotationAngle()), cabinet->rotation()});
            turned.append(cabinet);
            turnCabinetBy(cabinet, step);
        }
    }
    for (QGraphicsItem* item : selected) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet || cabinet->inWalk(walk) || !deviceTurns(cabinet))
            continue;
        cabinet->markWalk(walk);
        cabinets.append(
            {cabinet, static_cast<float>(cabinet->getCabinetInfo()->getRotationAngle()), cabinet->rotation()});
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
            return false;
        }
    }

    QList<GroupControl*> turnedGroups;
    turnedGroups.reserve(groups.size());
    for (const GroupWas& was : qAsConst(groups))
        turnedGroups.append(was.group);
    done(turnedGroups);
    return true;
}

} // namespace CabinetRotation
