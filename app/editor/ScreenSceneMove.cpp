// The scene's side of moving cabinets and device frames: the undo steps of
// drags, key moves, position input and alignment, and the refresh after an
// edit; the moving itself is CabinetMoves'.

#include "ScreenScene.h"

#include "AlignCommand.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetMoves.h"
#include "CabinetRotation.h"
#include "CabinetsSelectRectControl.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "LineControl.h"
#include "MoveCabinetsCommand.h"
#include "RotationCentreKeeper.h"

#include <QUndoStack>

#include <cmath>

// Puts drags, arrow keys, typed positions and alignment on the document's undo stack as commands,
// and moves the scene's items when the document signals a move. followDocumentMoves makes those
// connections; most of them bracket the device frames so that a step of many cabinets counts as
// one change. updateScreenData is the shared refresh after an edit and returns early while a key
// is held or a device frame is dragged. getRotatedItemsRect hands out the outline list in
// m_cabinetDrag, which prepareCabinetDrag and alignSelectedCabinets use right after it.
QList<QGraphicsItem*> ScreenScene::selectedCabinetItems() const
{
    QList<QGraphicsItem*> cabinets = CabinetMoves::cabinetItems(selectedItems());
    // Qt returns selected items in no particular order; sorting them gives callers such as
    // setCabinetPos a repeatable order for their undo entries.
    m_document->sortInPlacingOrder(cabinets);
    return cabinets;
}

QList<DeviceControl*> ScreenScene::framesOf(const QList<QGraphicsItem*>& cabinets)
{
    return CabinetRotation::framesOf(cabinets);
}

void ScreenScene::moveCabinets(QList<QGraphicsItem*> cabinets, QPointF offset, QPointF start, QPointF end,
                               bool isUndo, RotationCentreKeeper* capture)
{
    // Many items change at once: one update of the whole scene instead of
    // one region per item (the scene ignores further regions until it has
    // repainted).
    if (cabinets.size() > 64)
        update();
    // The hooks capture this scene and let the move ask back for two things it cannot decide
    // itself: who owns a rotation handle, and what follows when a group's centre has moved.
    CabinetMoves::MoveHooks hooks;
    hooks.ownsHandle
        = [this](CabinetControl* cabinet, RotationCenterControl* handle) { return ownsHandle(cabinet, handle); };
    // Passing false takes the re-anchoring branch of the slot. With true, every move of a group
    // would push a rotation centre command of its own in the middle of the move.
    hooks.groupCentreMoved
        = [this](RotationCenterControl* handle) { slot_groupRotationCenterPosChanged(handle, false); };
    CabinetMoves::moveCabinets(*m_document, cabinets, offset, start, end, isUndo, capture, hooks);
}

namespace {

QList<QGraphicsItem*> movedItemList(const QVector<CabinetControl*>& cabinets)
{
    // A vector of cabinet pointers does not convert to a list of base item pointers, so the
    // pointers are copied one by one in the same order.
    QList<QGraphicsItem*> items;
    items.reserve(cabinets.size());
    for (CabinetControl* cabinet : cabinets)
        items.append(cabinet);
    return items;
}

// The device frames of the cabinets, each once.
QVector<DeviceControl*> movedFramesOf(const QVector<CabinetControl*>& cabinets)
{
    QVector<DeviceControl*> frames;
    for (CabinetControl* cabinet : cabinets) {
        DeviceControl* frame = cabinet->getDeviceControl();
        // Cabinets without a frame are skipped, and the order is that of first appearance: frames
        // A, A, none, B give A, B. A frame listed twice would get its begin and end calls twice.
        if (frame && !frames.contains(frame))
            frames.append(frame);
    }
    return frames;
}

} // namespace

// Call this once per document. Connections to lambdas cannot be made unique, so a second call
// would run each handler twice and apply each offset twice.
void ScreenScene::followDocumentMoves()
{
    connect(m_document, &ScreenDocument::cabinetsMoved, this,
            [this](const QVector<CabinetId>& ids, const QPointF& offset, const QPointF& start, const QPointF& end,
                   bool isUndo, RotationCentreKeeper* capture, ScreenDocument::MoveBatch batch) {
                // This path neither brackets the frames nor holds announcements, so each cabinet's
                // move takes effect on its own.
                if (batch == ScreenDocument::MoveBatch::PerCabinet) {
                    moveCabinets(m_document->itemsOf(ids), offset, start, end, isUndo, capture);
                    return;
                }
                const QVector<CabinetControl*> cabinets = m_document->cabinetItems(ids);
                // The moved cabinets and their announcements reach each device
                // frame as one batch: a frame recomputes once per step, not once
                // per cabinet.
                const QVector<DeviceControl*> frames = movedFramesOf(cabinets);
                // The frames are collected before the move and the same list is used for the end
                // calls, so begin and end stay paired whatever the move changes.
                for (DeviceControl* frame : frames)
                    frame->beginCabinetMoves();
                // The hold is one switch for the whole class, not per cabinet. It has to be
                // released on every way out, and the collected announcement follows only after the
                // release but still before the frames end their batch.
                CabinetControl::holdPositionAnnouncements(true);
                moveCabinets(movedItemList(cabinets), offset, start, end, isUndo, capture);
                CabinetControl::holdPositionAnnouncements(false);
                CabinetControl::announceMoved(cabinets);
                for (DeviceControl* frame : frames)
                    frame->endCabinetMoves();
            });
    connect(m_document, &ScreenDocument::cabinetsPutBack, this,
            [this](const QVector<CabinetId>& ids, const RotationCentreKeeper& keeper) {
                // Batched as a move: each frame recomputes once, each line is
                // redrawn once, from the places put back.
                const QVector<CabinetControl*> cabinets = m_document->cabinetItems(ids);
                const QVector<DeviceControl*> frames = movedFramesOf(cabinets);
                for (DeviceControl* frame : frames)
                    frame->beginCabinetMoves();
                // The restore does not pass through moveCabinets, so its threshold is repeated
                // here. The request comes before the items change, as there.
                if (cabinets.size() > 64)
                    redraw();
                CabinetControl::holdPositionAnnouncements(true);
                keeper.restore(cabinets);
                CabinetControl::holdPositionAnnouncements(false);
                CabinetControl::announceMoved(cabinets);
                for (DeviceControl* frame : frames)
                    frame->endCabinetMoves();
            });
    // Hold and release arrive as separate signals, and the frames are looked up afresh for each.
    // The two only balance if both carry ids that lead to the same frames.
    connect(m_document, &ScreenDocument::deviceFramesHeld, this, [this](const QVector<CabinetId>& ids, bool hold) {
        for (DeviceControl* frame : movedFramesOf(m_document->cabinetItems(ids))) {
            if (hold)
                frame->beginCabinetMoves();
            else
                frame->endCabinetMoves();
        }
    });
    connect(m_document, &ScreenDocument::linesFitted, this, [this](const QVector<CabinetId>& ids) {
        for (CabinetControl* cabinet : m_document->cabinetItems(ids)) {
            // The cast gives null for a missing line as well as for an item of another type, so a
            // cabinet at the end of a chain needs no separate check.
            if (LineControl* in = qgraphicsitem_cast<LineControl*>(cabinet->getInLineItem()))
                in->updateLinePosition();
            if (LineControl* out = qgraphicsitem_cast<LineControl*>(cabinet->getOutLineItem()))
                out->updateLinePosition();
        }
    });
    connect(m_document, &ScreenDocument::groupGeometryPlaced, this, [this](const QVector<GroupGeometry>& groups) {
        for (const GroupGeometry& kept : groups) {
            // A group that the document no longer finds under its id is passed over; the others
            // still get their frames back.
            if (GroupControl* group = m_document->groupItem(kept.group))
                CabinetRotation::restoreGroupFrame(group, kept);
        }
    });
}

void ScreenScene::slot_deviceCtrlMoveing(QList<QGraphicsItem*> cabinets, QPointF offset, QPointF start, QPointF end,
                                         bool isUndo)
{
    // While the flag is set, updateScreenData returns at once. It is a plain bool and not a
    // counter, so a nested call would lift it too early.
    m_cabinetDrag.deviceFrameDragged = true;
    moveCabinets(cabinets, offset, start, end, isUndo);
    m_cabinetDrag.deviceFrameDragged = false;
}

void ScreenScene::moveDeviceCabinets(const QPointF& offset, const QList<QGraphicsItem*>& cabinets)
{
    // Less than one unit on both axes counts as no move: (0.4, 0.9) leaves no undo entry, (1, 0)
    // does. The signal and the refresh below run in either case.
    if (std::abs(offset.x()) >= 1.0 || std::abs(offset.y()) >= 1.0) {
        m_document->undoStack()->beginMacro(QString());
        // The stack takes ownership of the command and runs its redo within push, so the cabinets
        // have been handled by the time the macro closes.
        m_document->undoStack()->push(
            new MoveCabinetsCommand(cabinets, offset, m_document, QPointF(), QPointF(), false));
        m_document->undoStack()->endMacro();
        clearFocus();
    }
    emit signal_deviceOffsetChange(getCurrDeviceControl());
    updateScreenData();
}

// Every selected cabinet gets the same target, so several selected cabinets end up at one
// position, each with its own undo entry.
void ScreenScene::setCabinetPos(double x, double y)
{
    const QList<QGraphicsItem*> cabinets = selectedCabinetItems();
    for (QGraphicsItem* item : cabinets) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        const CabinetInfo* info = cabinet->getCabinetInfo();
        // The start is the position stored in the cabinet's info, and the offset is derived from
        // it: from (100, 50) to (300, 50) gives (200, 0).
        const QPointF from(info->getPosX(), info->getPosY());
        const QPointF to(x, y);
        // One undo entry per cabinet, also for a cabinet already in place.
        m_document->undoStack()->push(new MoveCabinetsCommand({item}, to - from, m_document, from, to, false));
        updateScreenData();
        // The push above has already run the move, so the lines are redrawn from the new position.
        if (LineControl* line = qgraphicsitem_cast<LineControl*>(cabinet->getInLineItem()))
            line->updateLinePosition();
        if (LineControl* line = qgraphicsitem_cast<LineControl*>(cabinet->getOutLineItem()))
            line->updateLinePosition();
        if (m_deviceEditMode) {
            if (DeviceControl* frame = getCurrDeviceControl())
                emit signal_deviceOffsetChange(frame);
        }
    }
    // With nothing selected, neither the refresh nor the loss of focus takes place.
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
    // Only frames whose model supports rotation are fitted, and only the area reported by a
    // successful fit is repainted. In the device edit mode the frames keep their size.
    for (DeviceControl* frame : m_document->deviceFrames()) {
        DeviceBaseInfo* device = frame ? frame->getDeviceInfo() : nullptr;
        QRectF dirty;
        // Outside the device edit mode a frame follows its cabinets.
        if (device && CommonFunction::isDeviceSurpportRotation(device->getDevModelID()) && !m_deviceEditMode
            && CabinetMoves::fitFrameToCabinets(frame, &dirty))
            update(dirty);
    }
    // Without frames there can be no current one; clearing the pointer keeps later calls from
    // using a frame that has gone.
    if (m_document->deviceFrames().isEmpty())
        m_currentDeviceControl = nullptr;
    else if (m_currentDeviceControl)
        m_currentDeviceControl->slot_recalculateInfoPos();
    emit signal_screenDataChanged();
}

QRectF ScreenScene::getRotatedItemsRect(const QList<QGraphicsItem*>& items) const
{
    return CabinetMoves::turnedItemsRect(items, &m_cabinetDrag.outlines);
}

void ScreenScene::refitGroup(GroupControl* group, bool announce)
{
    CabinetMoves::refitGroup(group, announce);
}

void ScreenScene::moveSelectionByKey(int key)
{
    moveSelectionByKey(key, m_selectionCache.selection());
}

void ScreenScene::moveSelectionByKey(int key, const QList<QGraphicsItem*>& selection)
{
    // The grid width counts only while snapping, and never below 1: a width of 16 steps by 16, a
    // width of 0 or snapping off steps by 1.
    const double stepX = m_snapToGrid ? qMax(1, m_moveWidth) : 1;
    const double stepY = m_snapToGrid ? qMax(1, m_moveHeight) : 1;
    // A key that yields no step leaves here, before anything reaches the undo stack.
    const std::optional<QPointF> offset = CabinetMoves::keyStep(key, stepX, stepY, m_frontView);
    if (!offset)
        return;
    const QList<QGraphicsItem*> cabinets = CabinetMoves::cabinetItems(selection);
    if (cabinets.isEmpty())
        return;
    DeviceControl* device = m_deviceEditMode ? getCurrDeviceControl() : nullptr;
    // The frame bounds the step only in the device edit mode; otherwise null is passed. The null
    // outline argument below leaves the outlines of the drag alone.
    const QRectF frameRect = device ? device->getFrameRect() : QRectF();
    if (!CabinetMoves::keyStepFits(key, CabinetMoves::turnedItemsRect(cabinets, nullptr), *offset,
                                   device ? &frameRect : nullptr))
        return;
    // The macro makes each key step an undo entry of its own: a command pushed first in a macro
    // has no predecessor to merge with.
    m_document->undoStack()->beginMacro(QString());
    m_document->undoStack()->push(new MoveCabinetsCommand(cabinets, *offset, m_document, QPointF(), QPointF(), false));
    m_document->undoStack()->endMacro();
}

void ScreenScene::prepareCabinetDrag(bool pressedOnCabinet, QGraphicsItem* pressedItem)
{
    // With Ctrl the press only toggles the selection.
    if (m_press.ctrlHeld)
        return;
    // Cleared only after the Ctrl check, so a Ctrl press keeps the earlier list, while a press on
    // a grouped or disabled cabinet leaves it empty.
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
        turned = CabinetMoves::isTurnedAngle(pressed->getCabinetInfo()->getRotationAngle());
        bounds = getRotatedItemsRect(m_movingItems);
        m_cabinetDrag.frameInProgress = true;
    } else {
        m_movingItems = selectedCabinetItems();
        turned = CabinetMoves::anyTurned(m_movingItems);
        bounds = getRotatedItemsRect(m_movingItems);
        if (m_movingItems.isEmpty() || !pressedOnCabinet) {
            // Without a press on a selected cabinet, the frame is set up again only if one is
            // already in progress.
            if (!m_cabinetDrag.frameInProgress)
                return;
        } else {
            m_cabinetDrag.frameInProgress = true;
        }
    }

    // The outlines come from the getRotatedItemsRect calls above, so this test has to follow them.
    if (m_cabinetDrag.outlines.isEmpty() || !m_selectRectItem)
        return;
    if (m_deviceEditMode && !m_movingItems.isEmpty()) {
        if (DeviceControl* device = getCurrDeviceControl())
            m_selectRectItem->setLimitRect(device->getFrameRect());
    }
    m_cabinetDrag.frameStartPos = bounds.topLeft();
    CabinetMoves::fitDragFrame(m_selectRectItem, bounds, turned, m_cabinetDrag.outlines);
    emit signal_movingCabinets(true);
}

void ScreenScene::alignSelectedCabinets(CabinetAlignMentType type)
{
    // Aligning more cabinets than this would take too long for one step.
    constexpr int AlignmentLimit = 512;
    // The limit itself is allowed: 512 items are aligned, 513 only bring up the message.
    if (m_selectedItems.size() > AlignmentLimit) {
        emit updateStatusBarMessage(tr("选择箱体太多，对齐操作最多能操作512个箱体。"), false);
        return;
    }
    // Measured before the push, because the push runs the alignment at once and the old bounds
    // would be lost. The same call also prepares the outlines passed on below.
    const QRectF selection = getRotatedItemsRect(m_selectedItems);
    m_geometryMacro.begin(CabinetMoves::alignedCabinets(*m_document, m_selectedItems));
    m_document->undoStack()->push(
        CabinetMoves::alignment(*m_document, m_selectedItems, selection, type, &m_cabinetDrag.outlines));
    m_geometryMacro.end();
    updateScreenData();
    update();
}
