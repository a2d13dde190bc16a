#include "CabinetMoves.h"

#include "AlignCabinetCommand.h"
#include "AlignCommand.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetItemsRect.h"
#include "CabinetRotation.h"
#include "CabinetsSelectRectControl.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "RotationCenterControl.h"
#include "RotationCentreKeeper.h"
#include "ScreenDocument.h"

#include <QGraphicsRectItem>
#include <QSet>
#include <QSignalBlocker>

#include <cmath>

namespace CabinetMoves {

namespace {

constexpr double CanvasExtent = CanvasSize;
constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;
constexpr double SamePointTolerance = 1e-12;

// Scene point of an item's local origin; a plain top-level item needs no
// scene transform for it.
QPointF sceneOrigin(const QGraphicsItem* item)
{
    return CabinetControl::plainScenePos(item);
}

// Extremes of the turned outlines of cabinets, each from the scene point of
// its local origin, its size and its angle (degrees).
class TurnedExtent
{
public:
    // The corners of one outline, turned; appended to outline when given.
    void add(const QPointF& p, double w, double h, double angle, QPolygonF* outline)
    {
        const double radians = angle * DegreesToRadians;
        const double c = angle == 0.0 ? 1.0 : std::cos(radians);
        const double s = angle == 0.0 ? 0.0 : std::sin(radians);
        const QPointF corners[4] = {QPointF(0.0, 0.0), QPointF(w, 0.0), QPointF(w, h), QPointF(0.0, h)};
        for (const QPointF& corner : corners) {
            const QPointF turned(p.x() + corner.x() * c - corner.y() * s, p.y() + corner.x() * s + corner.y() * c);
            if (!m_haveCorner) {
                m_minX = m_maxX = turned.x();
                m_minY = m_maxY = turned.y();
                m_haveCorner = true;
            } else {
                m_minX = qMin(m_minX, turned.x());
                m_minY = qMin(m_minY, turned.y());
                m_maxX = qMax(m_maxX, turned.x());
                m_maxY = qMax(m_maxY, turned.y());
            }
            if (outline)
                outline->append(turned);
        }
    }
    bool isEmpty() const { return !m_haveCorner; }
    QPointF topLeft() const { return QPointF(m_minX, m_minY); }
    QRectF rect() const
    {
        if (!m_haveCorner)
            return QRectF(-1.0, -1.0, 0.0, 0.0);
        return QRectF(m_minX, m_minY, m_maxX - m_minX, m_maxY - m_minY);
    }

private:
    // The extremes start from the first corner, so that any coordinate (also
    // -1 or a negative one) counts.
    bool m_haveCorner = false;
    double m_minX = -1.0;
    double m_minY = -1.0;
    double m_maxX = -1.0;
    double m_maxY = -1.0;
};

// An item whose scene transform comes from its position, origin, rotation
// and scale alone: a stand-in item given the same yields the same transform.
bool hasPlainTransform(const QGraphicsItem* item)
{
    return !item->parentItem() && item->transform().isIdentity() && item->transformations().isEmpty()
           && !(item->flags() & QGraphicsItem::ItemIgnoresTransformations);
}

// Moves one cabinet by d and its rotation-centre handle along with it.
void shiftCabinet(CabinetControl* cabinet, const QPointF& d, const MoveHooks& hooks)
{
    RotationCenterControl* handle = cabinet->getRotationCenterControl();
    // A top-level handle's position is its scene position (and cheaper).
    const QPointF handlePos = !handle ? QPointF() : handle->parentItem() ? handle->scenePos() : handle->pos();
    cabinet->setPos(cabinet->pos() + d);
    if (!handle)
        return;
    // The moved handle re-anchors the cabinet's turn: done here as the
    // scene's answer to the handle's signal would do it, without a signal
    // per cabinet. A pressed handle or a final placement takes the signal's
    // road, as does a handle whose cabinet the scene does not know.
    if (handle->isPressed() || handle->isChangeFinished() || !hooks.ownsHandle(cabinet, handle)) {
        handle->setCenterPosition(handlePos + d);
        return;
    }
    {
        const QSignalBlocker quiet(handle);
        handle->setCenterPosition(handlePos + d);
    }
    CabinetRotation::reanchorCabinet(cabinet, handle);
}

// refitGroup while the cabinets' announcements are held.
void refitGroupHeld(GroupControl* group, const QList<QGraphicsItem*>& members, double groupAngle, bool announce)
{
    // With the announcements held, turning a cabinet to the group's frame
    // and back leaves nothing but its record's position, taken at its own
    // angle. So each is measured on a stand-in item given its position,
    // origin and scale at the group-relative angle (the toolkit's own
    // transform, bit for bit), and only a cabinet whose rotation is not its
    // record's angle yet is turned.
    QGraphicsRectItem standIn;
    TurnedExtent extent;
    QVector<CabinetControl*> cabinets;
    cabinets.reserve(members.size());
    for (QGraphicsItem* member : members) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(member);
        if (!cabinet)
            continue;
        cabinets.append(cabinet);
        CabinetInfo* info = cabinet->getCabinetInfo();
        const double angle = info->getRotationAngle();
        const double relative = angle - groupAngle;
        CabinetControl::moveTransformOrigin(cabinet, cabinet->getRotationCenter());
        // The record's angle as the frame sees it, as it reads back.
        const double measured = static_cast<float>(relative);
        QPointF p;
        if (hasPlainTransform(cabinet)) {
            standIn.setPos(cabinet->pos());
            standIn.setTransformOriginPoint(cabinet->transformOriginPoint());
            standIn.setScale(cabinet->scale());
            standIn.setRotation(relative);
            p = relative == 0.0 && cabinet->scale() == 1.0 ? cabinet->pos() : standIn.scenePos();
            // Back at the record's angle as a single float holds it.
            info->setRotationAngle(static_cast<float>(angle));
            const double own = info->getRotationAngle();
            if (cabinet->rotation() != own) {
                cabinet->setRotation(own);
            } else if (relative != own) {
                // The turn there and back rewrote the record's position.
                const QPointF at = cabinet->scenePos();
                info->setPositionX(at.x());
                info->setPositionY(at.y());
            }
        } else {
            cabinet->setRotation(relative);
            info->setRotationAngle(static_cast<float>(relative));
            p = sceneOrigin(cabinet);
            info->setRotationAngle(static_cast<float>(angle));
            cabinet->setRotation(info->getRotationAngle());
        }
        extent.add(p, cabinet->getWidth(), cabinet->getHeight(), measured, nullptr);
    }
    group->updatePosition(extent.rect());
    if (announce) {
        for (CabinetControl* cabinet : qAsConst(cabinets))
            emit cabinet->cabinetPositionChanged(cabinet);
    }
}

// How far a unit with the bounding rectangle r moves to line up with the
// selection's rectangle s.
QPointF alignmentOffset(CabinetAlignMentType type, const QRectF& s, const QRectF& r)
{
    switch (type) {
    case AlignmentLeft:
        return QPointF(s.x() - r.x(), 0.0);
    case AlignmentRight:
        return QPointF((s.x() + s.width()) - (r.x() + r.width()), 0.0);
    case AlignmentTop:
        return QPointF(0.0, s.y() - r.y());
    case AlignmentBottom:
        return QPointF(0.0, (s.y() + s.height()) - (r.y() + r.height()));
    case AlignmentVerCenter:
        return QPointF(0.0, (s.y() + s.height() / 2.0) - r.y() - r.height() / 2.0);
    case AlignmentHorCenter:
        return QPointF((s.x() + s.width() / 2.0) - r.x() - r.width() / 2.0, 0.0);
    }
    return QPointF();
}

} // namespace

QList<QGraphicsItem*> cabinetItems(const QList<QGraphicsItem*>& items)
{
    QList<QGraphicsItem*> cabinets;
    cabinets.reserve(items.size());
    for (QGraphicsItem* item : items) {
        if (item->type() == CabinetControl::Type)
            cabinets.append(item);
    }
    return cabinets;
}

QRectF turnedItemsRect(const QList<QGraphicsItem*>& items, QList<QPolygonF>* outlines)
{
    if (outlines)
        outlines->clear();
    TurnedExtent extent;
    for (QGraphicsItem* item : items) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet)
            continue;
        const CabinetInfo* info = cabinet->getCabinetInfo();
        const double angle = info ? info->getRotationAngle() : 0.0;
        QPolygonF outline;
        if (outlines)
            outline.reserve(4);
        extent.add(sceneOrigin(cabinet), cabinet->getWidth(), cabinet->getHeight(), angle,
                   outlines ? &outline : nullptr);
        if (outlines)
            outlines->append(outline);
    }
    if (extent.isEmpty())
        return extent.rect();
    if (outlines) {
        const QPointF corner = extent.topLeft();
        for (QPolygonF& outline : *outlines)
            outline.translate(-corner.x(), -corner.y());
    }
    return extent.rect();
}

void moveCabinets(const ScreenDocument& document, const QList<QGraphicsItem*>& cabinets, QPointF offset, QPointF start,
                  QPointF end, bool isUndo, RotationCentreKeeper* capture, const MoveHooks& hooks)
{
    const QPointF d = isUndo ? -offset : offset;
    QList<GroupControl*> groups;
    QList<CabinetControl*> freeCabinets;
    QSet<QGraphicsItem*> grouped;
    freeCabinets.reserve(cabinets.size());
    for (QGraphicsItem* item : cabinets) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet)
            continue;
        // A cabinet marked as grouped whose group cannot be found moves on
        // its own rather than staying behind.
        if (cabinet->isInGroup() && document.getGroupOfItem(cabinet)) {
            document.collectGroupOfItem(cabinet, groups);
            grouped.insert(cabinet);
        } else {
            freeCabinets.append(cabinet);
        }
    }

    // Every moved cabinet announces its move to its device frame; the frames
    // recompute once for the whole step instead of once per cabinet.
    const QList<DeviceControl*> frames = CabinetRotation::framesOf(cabinets);
    for (DeviceControl* frame : frames)
        frame->beginCabinetMoves();

    if (capture)
        capture->reserveCaptures(freeCabinets.size());
    for (CabinetControl* cabinet : qAsConst(freeCabinets)) {
        if (capture)
            capture->capture(document, cabinet);
        shiftCabinet(cabinet, d, hooks);
    }

    for (GroupControl* group : qAsConst(groups)) {
        const double angle = group->getGroupAngle();
        const QPointF centre = group->getGroupCenter();
        const QList<QGraphicsItem*> members = group->getItems();
        int movedMembers = 0;
        for (QGraphicsItem* member : members) {
            if (grouped.contains(member))
                ++movedMembers;
        }

        CabinetRotation::rotateGroup(group, 0.0, centre);
        group->resetTransform();
        if (movedMembers == members.size()) {
            for (QGraphicsItem* member : members) {
                CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(member);
                if (!cabinet)
                    continue;
                shiftCabinet(cabinet, d, hooks);
                if (RotationCenterControl* handle = cabinet->getRotationCenterControl())
                    cabinet->getCabinetInfo()->setRotationCenter(handle->scenePos());
            }
            group->updatePosition(group->getGroupRect().translated(d));
            CabinetRotation::rotateGroup(group, angle, centre);
            group->moveGroupCenter(centre.x() + d.x(), centre.y() + d.y());
        } else {
            // Part of the group moves: by the drag of the points when there
            // is one, else by the offset; the group's centre stays.
            QPointF shift = isUndo ? start - end : end - start;
            if (std::abs(end.x() - start.x()) <= SamePointTolerance
                && std::abs(end.y() - start.y()) <= SamePointTolerance)
                shift = d;
            for (QGraphicsItem* member : members) {
                if (grouped.contains(member))
                    member->setPos(member->pos() + shift);
            }
            refitGroup(group, true);
            CabinetRotation::rotateGroup(group, angle, centre);
            hooks.groupCentreMoved(group->getRotationCenterControl());
        }
    }

    for (DeviceControl* frame : frames)
        frame->endCabinetMoves();
}

void refitGroup(GroupControl* group, bool announce)
{
    if (!group)
        return;
    const double groupAngle = group->getGroupAngle();
    const QList<QGraphicsItem*> members = group->getItems();
    if (CabinetControl::positionAnnouncementsHeld()) {
        refitGroupHeld(group, members, groupAngle, announce);
        return;
    }
    // Measure the cabinets as the unturned group sees them, then turn them
    // back to their own angles. Those are kept here, not in the press angle:
    // a lever drag refits at every move and needs the angle of its press.
    QVector<double> angles;
    angles.reserve(members.size());
    for (QGraphicsItem* member : members) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(member);
        if (!cabinet)
            continue;
        CabinetInfo* info = cabinet->getCabinetInfo();
        const double angle = info->getRotationAngle();
        angles.append(angle);
        CabinetControl::moveTransformOrigin(cabinet, cabinet->getRotationCenter());
        cabinet->setRotation(angle - groupAngle);
        info->setRotationAngle(static_cast<float>(angle - groupAngle));
    }
    // The rectangle alone: the outlines serve a drag, which measures anew.
    group->updatePosition(turnedItemsRect(members, nullptr));
    int next = 0;
    for (QGraphicsItem* member : members) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(member);
        if (!cabinet)
            continue;
        CabinetInfo* info = cabinet->getCabinetInfo();
        info->setRotationAngle(static_cast<float>(angles.at(next++)));
        CabinetControl::moveTransformOrigin(cabinet, cabinet->getRotationCenter());
        cabinet->setRotation(info->getRotationAngle());
        if (announce)
            emit cabinet->cabinetPositionChanged(cabinet);
    }
}

bool fitFrameToCabinets(DeviceControl* frame, QRectF* dirty)
{
    const QList<QGraphicsItem*> cabinets = frame->getCabinetItems();
    bool anyCabinet = false;
    for (QGraphicsItem* item : cabinets)
        anyCabinet = anyCabinet || item->type() == CabinetControl::Type;
    if (!anyCabinet)
        return false;
    DeviceBaseInfo* device = frame->getDeviceInfo();
    const bool turns = device && CommonFunction::isDeviceSurpportRotation(device->getDevModelID());
    const QRectF bounds = turns ? cabinetItemsRect(cabinets) : turnedItemsRect(cabinets, nullptr);
    const QRectF before = frame->sceneBoundingRect();
    frame->setDevicePosition(bounds.topLeft());
    // Setting the map position recomputes the frame rectangle from the new
    // device position.
    frame->setMapPosition(frame->getMapPosition());
    *dirty = before.united(frame->sceneBoundingRect());
    return true;
}

std::optional<QPointF> keyStep(int key, double stepX, double stepY, bool frontView)
{
    switch (key) {
    case Qt::Key_Right:
        // In the back view the picture is mirrored: the keys follow the screen.
        return QPointF(frontView ? stepX : -stepX, 0.0);
    case Qt::Key_Left:
        return QPointF(frontView ? -stepX : stepX, 0.0);
    case Qt::Key_Up:
        return QPointF(0.0, -stepY);
    case Qt::Key_Down:
        return QPointF(0.0, stepY);
    default:
        return std::nullopt;
    }
}

bool keyStepFits(int key, const QRectF& bounds, const QPointF& offset, const QRectF* deviceFrame)
{
    if (deviceFrame) {
        if (key == Qt::Key_Left && deviceFrame->left() > bounds.left())
            return false;
        if (key == Qt::Key_Up && deviceFrame->top() > bounds.top())
            return false;
    }
    const QRectF moved = bounds.translated(offset);
    return !(moved.left() < 0.0 || moved.top() < 0.0 || moved.left() + moved.width() >= CanvasExtent
             || moved.top() + moved.height() >= CanvasExtent);
}

bool isTurnedAngle(double degrees)
{
    // Its whole degrees are no multiple of 360.
    if (!std::isfinite(degrees))
        return true;
    return static_cast<long long>(degrees) % 360 != 0;
}

bool anyTurned(const QList<QGraphicsItem*>& cabinets)
{
    bool turned = false;
    for (QGraphicsItem* item : cabinets) {
        const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        turned = turned || isTurnedAngle(static_cast<float>(cabinet->getCabinetInfo()->getRotationAngle()));
    }
    return turned;
}

void fitDragFrame(CabinetsSelectRectControl* frame, const QRectF& bounds, bool turned, const QList<QPolygonF>& outlines)
{
    frame->setPos(bounds.topLeft());
    frame->setFrameWidth(bounds.width());
    frame->setFrameHeight(bounds.height());
    // A turned cabinet does not snap: its outline is no rectangle.
    frame->setSnapSuppressed(turned);
    frame->setCabinetOutlines(outlines);
    frame->update();
}

QList<QGraphicsItem*> alignedCabinets(const ScreenDocument& document, const QList<QGraphicsItem*>& selected)
{
    QList<QGraphicsItem*> moved = selected;
    for (GroupControl* group : document.groups()) {
        if (group->isGroupSelected())
            moved += group->getItems();
    }
    return moved;
}

AlignCommand* alignment(ScreenDocument& document, const QList<QGraphicsItem*>& selected, const QRectF& selection,
                        CabinetAlignMentType type, QList<QPolygonF>* outlines)
{
    auto* parent = new AlignCommand(&document, selected);
    QSet<QGraphicsItem*> handled;
    for (GroupControl* group : document.groups()) {
        if (!group->isGroupSelected())
            continue;
        const QList<QGraphicsItem*> members = group->getItems();
        for (QGraphicsItem* member : members)
            handled.insert(member);
        const QRectF rect
            = group->getGroupAngle() <= 0.00001 ? group->getGroupRect() : turnedItemsRect(members, outlines);
        const QPointF offset = alignmentOffset(type, selection, rect);
        new AlignCabinetCommand(members, offset, &document, QPointF(0.0, 0.0), offset, parent);
    }
    for (QGraphicsItem* item : selected) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet || handled.contains(item))
            continue;
        const QPointF p = cabinet->scenePos();
        const QRectF rect = cabinet->getCabinetInfo()->getRotationAngle() <= 0.00001
                                ? QRectF(p, QSizeF(cabinet->getWidth(), cabinet->getHeight()))
                                : turnedItemsRect({item}, outlines);
        const QPointF offset = alignmentOffset(type, selection, rect);
        new AlignCabinetCommand({item}, offset, &document, p, p + offset, parent);
    }
    return parent;
}

} // namespace CabinetMoves
