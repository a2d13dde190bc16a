// Moving cabinets and device frames: the one move routine behind drags, key
// moves, position input, alignment and their undo; the turned bounding
// rectangle, the group refit and the refresh after an edit.

#include "ScreenScene.h"

#include "AlignCabinetCommand.h"
#include "AlignCommand.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetItemsRect.h"
#include "CabinetsSelectRectControl.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "LineControl.h"
#include "MoveCabinetsCommand.h"
#include "RotationCenterControl.h"
#include "RotationCentreKeeper.h"

#include <QGraphicsRectItem>
#include <QSignalBlocker>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace {

constexpr double CanvasExtent = CanvasSize;
constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;
constexpr double SamePointTolerance = 1e-12;

// Whether an angle (degrees) leaves a cabinet turned: its whole degrees are
// no multiple of 360.
bool isTurnedAngle(double degrees)
{
    if (!std::isfinite(degrees))
        return true;
    return static_cast<long long>(degrees) % 360 != 0;
}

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

// Turned bounding rectangle of the cabinet items; fills outlines (relative
// to the rectangle's top-left) when given.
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

// An item whose scene transform comes from its position, origin, rotation
// and scale alone: a stand-in item given the same yields the same transform.
bool hasPlainTransform(const QGraphicsItem* item)
{
    return !item->parentItem() && item->transform().isIdentity() && item->transformations().isEmpty()
        && !(item->flags() & QGraphicsItem::ItemIgnoresTransformations);
}

} // namespace

void ScreenScene::shiftCabinet(CabinetControl* cabinet, const QPointF& d)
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
    if (handle->isPressed() || handle->isChangeFinished() || !ownsHandle(cabinet, handle)) {
        handle->setCenterPosition(handlePos + d);
        return;
    }
    {
        const QSignalBlocker quiet(handle);
        handle->setCenterPosition(handlePos + d);
    }
    reanchorCabinetRotation(cabinet, handle);
}

QList<QGraphicsItem*> ScreenScene::selectedCabinetItems() const
{
    QList<QGraphicsItem*> cabinets;
    const QList<QGraphicsItem*> selection = selectedItems();
    cabinets.reserve(selection.size());
    for (QGraphicsItem* item : selection) {
        if (item->type() == CabinetControl::Type)
            cabinets.append(item);
    }
    m_document->sortInPlacingOrder(cabinets);
    return cabinets;
}

QList<DeviceControl*> ScreenScene::framesOf(const QList<QGraphicsItem*>& cabinets)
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

void ScreenScene::moveCabinets(QList<QGraphicsItem*> cabinets, QPointF offset, QPointF start, QPointF end,
                               bool isUndo, RotationCentreKeeper* capture)
{
    const QPointF d = isUndo ? -offset : offset;
    // Many items change at once: one update of the whole scene instead of
    // one region per item (the scene ignores further regions until it has
    // repainted).
    if (cabinets.size() > 64)
        update();

    QList<GroupControl*> groups;
    QList<CabinetControl*> freeCabinets;
    QSet<QGraphicsItem*> grouped;
    freeCabinets.reserve(cabinets.size());
    for (QGraphicsItem* item : qAsConst(cabinets)) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet)
            continue;
        // A cabinet marked as grouped whose group cannot be found moves on
        // its own rather than staying behind.
        if (cabinet->isInGroup() && getGroupOfItem(cabinet)) {
            collectGroupOfItem(cabinet, groups);
            grouped.insert(cabinet);
        } else {
            freeCabinets.append(cabinet);
        }
    }

    // Every moved cabinet announces its move to its device frame; the frames
    // recompute once for the whole step instead of once per cabinet.
    const QList<DeviceControl*> frames = framesOf(cabinets);
    for (DeviceControl* frame : frames)
        frame->beginCabinetMoves();

    if (capture)
        capture->reserveCaptures(freeCabinets.size());
    for (CabinetControl* cabinet : qAsConst(freeCabinets)) {
        if (capture)
            capture->capture(cabinet);
        shiftCabinet(cabinet, d);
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

        rotateGroup(group, 0.0, centre);
        group->resetTransform();
        if (movedMembers == members.size()) {
            for (QGraphicsItem* member : members) {
                CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(member);
                if (!cabinet)
                    continue;
                shiftCabinet(cabinet, d);
                if (RotationCenterControl* handle = cabinet->getRotationCenterControl())
                    cabinet->getCabinetInfo()->setRotationCenter(handle->scenePos());
            }
            group->updatePosition(group->getGroupRect().translated(d));
            rotateGroup(group, angle, centre);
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
            refitGroup(group);
            rotateGroup(group, angle, centre);
            slot_groupRotationCenterPosChanged(group->getRotationCenterControl(), false);
        }
    }

    for (DeviceControl* frame : frames)
        frame->endCabinetMoves();
}

void ScreenScene::slot_deviceCtrlMoveing(QList<QGraphicsItem*> cabinets, QPointF offset, QPointF start, QPointF end,
                                         bool isUndo)
{
    m_cabinetDrag.deviceFrameDragged = true;
    moveCabinets(cabinets, offset, start, end, isUndo);
    m_cabinetDrag.deviceFrameDragged = false;
}

void ScreenScene::moveDeviceCabinets(const QPointF& offset, const QList<QGraphicsItem*>& cabinets)
{
    if (std::abs(offset.x()) >= 1.0 || std::abs(offset.y()) >= 1.0) {
        m_document->undoStack()->beginMacro(QString());
        m_document->undoStack()->push(
            new MoveCabinetsCommand(cabinets, offset, m_document, QPointF(), QPointF(), false));
        m_document->undoStack()->endMacro();
        clearFocus();
    }
    emit signal_deviceOffsetChange(getCurrDeviceControl());
    updateScreenData();
}

void ScreenScene::setCabinetPos(double x, double y)
{
    const QList<QGraphicsItem*> cabinets = selectedCabinetItems();
    for (QGraphicsItem* item : cabinets) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        const CabinetInfo* info = cabinet->getCabinetInfo();
        const QPointF from(info->getPosX(), info->getPosY());
        const QPointF to(x, y);
        // One undo entry per cabinet, also for a cabinet already in place.
        m_document->undoStack()->push(new MoveCabinetsCommand({item}, to - from, m_document, from, to, false));
        updateScreenData();
        if (LineControl* line = qgraphicsitem_cast<LineControl*>(cabinet->getInLineItem()))
            line->updateLinePosition();
        if (LineControl* line = qgraphicsitem_cast<LineControl*>(cabinet->getOutLineItem()))
            line->updateLinePosition();
        if (m_deviceEditMode) {
            if (DeviceControl* frame = getCurrDeviceControl())
                emit signal_deviceOffsetChange(frame);
        }
    }
    if (cabinets.isEmpty())
        return;
    updateScreenData();
    clearFocus();
}

void ScreenScene::updateScreenData()
{
    // A held arrow key or a dragged device frame refreshes once at its end.
    if (m_keyHeld || !m_arrowKeysReleased || m_cabinetDrag.deviceFrameDragged)
        return;
    for (DeviceControl* frame : m_document->deviceFrames()) {
        DeviceBaseInfo* device = frame ? frame->getDeviceInfo() : nullptr;
        if (device && CommonFunction::isDeviceSurpportRotation(device->getDevModelID()))
            updateDeviceControlOffsetWhileRotatingCabinets(frame);
    }
    if (m_document->deviceFrames().isEmpty())
        m_currentDeviceControl = nullptr;
    else if (m_currentDeviceControl)
        m_currentDeviceControl->slot_recalculateInfoPos();
    emit signal_screenDataChanged();
}

void ScreenScene::updateDeviceControlOffsetWhileRotatingCabinets(DeviceControl* frame)
{
    if (!frame || m_deviceEditMode)
        return;
    const QList<QGraphicsItem*> cabinets = frame->getCabinetItems();
    bool anyCabinet = false;
    for (QGraphicsItem* item : cabinets)
        anyCabinet = anyCabinet || item->type() == CabinetControl::Type;
    if (!anyCabinet)
        return;
    DeviceBaseInfo* device = frame->getDeviceInfo();
    const bool turns = device && CommonFunction::isDeviceSurpportRotation(device->getDevModelID());
    const QRectF bounds = turns ? cabinetItemsRect(cabinets) : turnedItemsRect(cabinets, nullptr);
    const QRectF before = frame->sceneBoundingRect();
    frame->setDevicePosition(bounds.topLeft());
    // Setting the map position recomputes the frame rectangle from the new
    // device position.
    frame->setMapPosition(frame->getMapPosition());
    update(before.united(frame->sceneBoundingRect()));
}

QRectF ScreenScene::getRotatedItemsRect(const QList<QGraphicsItem*>& items) const
{
    return turnedItemsRect(items, &m_cabinetDrag.outlines);
}

void ScreenScene::refitGroup(GroupControl* group, bool announce)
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

void ScreenScene::refitGroupHeld(GroupControl* group, const QList<QGraphicsItem*>& members, double groupAngle,
                                 bool announce)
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

void ScreenScene::moveSelectionByKey(int key)
{
    moveSelectionByKey(key, m_selectionCache.selection());
}

void ScreenScene::moveSelectionByKey(int key, const QList<QGraphicsItem*>& selection)
{
    const double stepX = m_snapToGrid ? qMax(1, m_moveWidth) : 1;
    const double stepY = m_snapToGrid ? qMax(1, m_moveHeight) : 1;
    QPointF offset;
    switch (key) {
    case Qt::Key_Right:
        // In the back view the picture is mirrored: the keys follow the screen.
        offset.setX(m_frontView ? stepX : -stepX);
        break;
    case Qt::Key_Left:
        offset.setX(m_frontView ? -stepX : stepX);
        break;
    case Qt::Key_Up:
        offset.setY(-stepY);
        break;
    case Qt::Key_Down:
        offset.setY(stepY);
        break;
    default:
        return;
    }

    QList<QGraphicsItem*> cabinets;
    cabinets.reserve(selection.size());
    for (QGraphicsItem* item : selection) {
        if (item->type() == CabinetControl::Type)
            cabinets.append(item);
    }
    if (cabinets.isEmpty())
        return;
    const QRectF bounds = turnedItemsRect(cabinets, nullptr);

    if (m_deviceEditMode) {
        if (DeviceControl* frame = getCurrDeviceControl()) {
            const QRectF frameRect = frame->getFrameRect();
            if (key == Qt::Key_Left && frameRect.left() > bounds.left())
                return;
            if (key == Qt::Key_Up && frameRect.top() > bounds.top())
                return;
        }
    }

    const QRectF moved = bounds.translated(offset);
    if (moved.left() < 0.0 || moved.top() < 0.0 || moved.left() + moved.width() >= CanvasExtent
        || moved.top() + moved.height() >= CanvasExtent)
        return;

    m_document->undoStack()->beginMacro(QString());
    m_document->undoStack()->push(new MoveCabinetsCommand(cabinets, offset, m_document, QPointF(), QPointF(), false));
    m_document->undoStack()->endMacro();
}

void ScreenScene::prepareCabinetDrag(bool pressedOnCabinet, QGraphicsItem* pressedItem)
{
    // With Ctrl the press only toggles the selection.
    if (m_press.ctrlHeld)
        return;
    m_movingItems.clear();

    bool turned = false;
    QRectF bounds;
    CabinetControl* pressed = qgraphicsitem_cast<CabinetControl*>(pressedItem);
    if (pressed && !pressedOnCabinet) {
        // A press on a cabinet outside the selection drags that cabinet alone.
        if (pressed->isInGroup() || !pressed->isEnabled())
            return;
        clearSelection();
        pressed->setSelected(true);
        m_movingItems.append(pressed);
        turned = isTurnedAngle(pressed->getCabinetInfo()->getRotationAngle());
        bounds = getRotatedItemsRect(m_movingItems);
        m_cabinetDrag.frameInProgress = true;
    } else {
        m_movingItems = selectedCabinetItems();
        for (QGraphicsItem* item : qAsConst(m_movingItems)) {
            const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
            turned = turned || isTurnedAngle(static_cast<float>(cabinet->getCabinetInfo()->getRotationAngle()));
        }
        bounds = getRotatedItemsRect(m_movingItems);
        if (m_movingItems.isEmpty() || !pressedOnCabinet) {
            if (!m_cabinetDrag.frameInProgress)
                return;
        } else {
            m_cabinetDrag.frameInProgress = true;
        }
    }

    if (m_cabinetDrag.outlines.isEmpty())
        return;
    CabinetsSelectRectControl* frame = m_selectRectItem;
    if (!frame)
        return;
    if (m_deviceEditMode && !m_movingItems.isEmpty()) {
        if (DeviceControl* device = getCurrDeviceControl())
            frame->setLimitRect(device->getFrameRect());
    }
    m_cabinetDrag.frameStartPos = bounds.topLeft();
    frame->setPos(bounds.topLeft());
    frame->setFrameWidth(bounds.width());
    frame->setFrameHeight(bounds.height());
    // A turned cabinet does not snap: its outline is no rectangle.
    frame->setSnapSuppressed(turned);
    frame->setCabinetOutlines(m_cabinetDrag.outlines);
    frame->update();
    emit signal_movingCabinets(true);
}

// ---- alignment ----------------------------------------------------------------

namespace {

// Aligning more cabinets than this would take too long for one step.
constexpr int AlignmentLimit = 512;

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

void ScreenScene::alignSelectedCabinets(CabinetAlignMentType type)
{
    if (m_selectedItems.size() > AlignmentLimit) {
        emit updateStatusBarMessage(tr("选择箱体太多，对齐操作最多能操作512个箱体。"), false);
        return;
    }
    const QRectF selection = getRotatedItemsRect(m_selectedItems);

    // What alignment moves: the selected cabinets and the cabinets of the
    // selected groups.
    QList<QGraphicsItem*> moved = m_selectedItems;
    for (GroupControl* group : m_document->groups()) {
        if (group->isGroupSelected())
            moved += group->getItems();
    }
    m_geometryMacro.begin(moved);
    auto* parent = new AlignCommand(m_selectedItems);
    // A selected group moves as one unit, by its own rectangle.
    QSet<QGraphicsItem*> handled;
    for (GroupControl* group : m_document->groups()) {
        if (!group->isGroupSelected())
            continue;
        const QList<QGraphicsItem*> members = group->getItems();
        for (QGraphicsItem* member : members)
            handled.insert(member);
        const QRectF rect =
            group->getGroupAngle() <= 0.00001 ? group->getGroupRect() : getRotatedItemsRect(members);
        const QPointF offset = alignmentOffset(type, selection, rect);
        new AlignCabinetCommand(members, offset, m_document, QPointF(0.0, 0.0), offset, parent);
    }
    for (QGraphicsItem* item : qAsConst(m_selectedItems)) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet || handled.contains(item))
            continue;
        const QPointF p = cabinet->scenePos();
        const QRectF rect = cabinet->getCabinetInfo()->getRotationAngle() <= 0.00001
                                ? QRectF(p, QSizeF(cabinet->getWidth(), cabinet->getHeight()))
                                : getRotatedItemsRect({item});
        const QPointF offset = alignmentOffset(type, selection, rect);
        new AlignCabinetCommand({item}, offset, m_document, p, p + offset, parent);
    }
    m_document->undoStack()->push(parent);
    m_geometryMacro.end();
    updateScreenData();
    update();
}

// ---- rotation geometry ----------------------------------------------------------

QPointF ScreenScene::rotatePoint(const QPointF& p, const QPointF& centre, double radians)
{
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double dx = p.x() - centre.x();
    const double dy = p.y() - centre.y();
    return QPointF(centre.x() + dx * c - dy * s, centre.y() + dx * s + dy * c);
}

double ScreenScene::dragAngle(const QPointF& previousPoint, const QPointF& currentPoint, const QPointF& centre)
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

bool ScreenScene::isClockwiseTurn(const QPointF& a, const QPointF& b, const QPointF& centre)
{
    // Clockwise on the screen (y down): the cross product (A - C) x (B - C) is positive.
    return (a.x() - centre.x()) * (b.y() - centre.y()) - (a.y() - centre.y()) * (b.x() - centre.x()) > 0.0;
}
