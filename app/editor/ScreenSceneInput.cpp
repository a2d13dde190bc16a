// Mouse and keyboard input of the screen scene: what a press hit, the
// per-mode gesture, and the commit of the edit at the release.

#include "ScreenScene.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetRotateCommand.h"
#include "CabinetsSelectRectControl.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceBtnItem.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "GroupRotateCommand.h"
#include "LeverRotateCommand.h"
#include "LineControl.h"
#include "OpacityControl.h"
#include "RotationCenterControl.h"
#include "RotationCenterMoveCommand.h"
#include "RotationCentreKeeper.h"
#include "RotationControl.h"
#include "RotationLeverControl.h"
#include "SetCabinetDataCommand.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QUndoStack>

#include <cmath>

namespace {

constexpr double SamePointTolerance = 1e-12;

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

// Items whose release refreshes the selected-item list.
bool isAuxiliaryItem(int type)
{
    switch (type) {
    case DeviceControl::Type:
    case GroupControl::Type:
    case RotationControl::Type:
    case RotationCenterControl::Type:
    case RotationLeverControl::Type:
    case CabinetsSelectRectControl::Type:
    case DeviceBtnItemType:
    case QGraphicsTextItem::Type:
        return true;
    default:
        return false;
    }
}

bool onSamePort(const CabinetInfo* a, const CabinetInfo* b)
{
    const DeviceBaseInfo* da = a->getDeviceInfo();
    const DeviceBaseInfo* db = b->getDeviceInfo();
    if (!da || !db)
        return false;
    return da->getDeviceID() == db->getDeviceID() && a->getUnPortID() == b->getUnPortID()
           && da->getCommPortName() == db->getCommPortName();
}

} // namespace

bool ScreenScene::isOnCurrentPort(CabinetControl* cabinet) const
{
    const CabinetInfo* info = cabinet->getCabinetInfo();
    const DeviceBaseInfo* device = info->getDeviceInfo();
    return device && device->getDeviceID() == m_currentDeviceIndex && info->getUnPortID() == m_currentPortIndex
           && device->getCommPortName() == (m_currentDevice ? m_currentDevice->getCommPortName() : QString());
}

void ScreenScene::requestMode(SceneMode mode)
{
    setMode(mode);
    emit changSceneMode(mode);
}

QGraphicsItem* ScreenScene::itemUnderPress(const QPointF& scenePos) const
{
    const QList<QGraphicsItem*> under = items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    for (QGraphicsItem* item : under) {
        if (item->type() != DeviceControl::Type)
            return item;
    }
    return nullptr;
}

QGraphicsItem* ScreenScene::topItemAt(const QPointF& scenePos) const
{
    const QList<QGraphicsItem*> under = items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    return under.isEmpty() ? nullptr : under.first();
}

void ScreenScene::releaseStaleGrab()
{
    if (QGraphicsItem* grabber = mouseGrabberItem())
        grabber->ungrabMouse();
}

void ScreenScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    emit updateStatusBarMessage(QString(), false);
    // The view drags by hand.
    if (m_sceneMode == PanMode)
        return;

    m_selectedItems.clear();
    const QPointF pos = event->scenePos();
    QGraphicsItem* hit = itemUnderPress(pos);
    const int hitType = hit ? hit->type() : 0;

    if (hitType == RotationCenterControl::Type) {
        // The handle drags itself.
        QGraphicsScene::mousePressEvent(event);
        m_press.ctrlHeld = false;
        return;
    }

    bool pressedOnSelection = false;
    QGraphicsItem* pressedItem = nullptr;
    CabinetControl* hitCabinet = qgraphicsitem_cast<CabinetControl*>(hit);
    if (hitCabinet) {
        const QList<QGraphicsItem*> selection = selectedItems();
        if (selection.isEmpty()) {
            hitCabinet->setSelected(true);
            collectSelectedItems(false);
            for (QGraphicsItem* item : qAsConst(m_selectedItems)) {
                item->setSelected(true);
                CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
                if (cabinet && cabinet->getRotationCenterControl())
                    cabinet->getRotationCenterControl()->setHandlesVisible(false);
            }
            if (m_press.ctrlHeld) {
                hitCabinet->setSelected(false);
                pressedItem = hitCabinet;
            }
            pressedOnSelection = true;
        } else {
            for (QGraphicsItem* item : selection) {
                if (item->type() != CabinetControl::Type)
                    continue;
                if (item == hitCabinet)
                    pressedOnSelection = true;
                m_selectedItems.append(item);
            }
            pressedItem = hitCabinet;
        }
    } else {
        m_press.ctrlHeld = false;
    }

    emit signal_clickedInScene();

    if (event->button() != Qt::LeftButton) {
        if (m_press.buttonDown)
            return;
        if (!pressedOnSelection) {
            m_selectedItems.clear();
            clearSelection();
        }
        if (m_sceneMode == AddLineMode) {
            m_lineStartCabinet = nullptr;
            abandonPendingLine();
        }
        QGraphicsScene::mousePressEvent(event);
        return;
    }

    m_selectedItems.clear();
    m_press.buttonDown = true;
    m_press.pos = pos;
    // Whatever the press records (port assignment, link) is one undo step.
    m_wiring.begin();
    CabinetControl* markCabinet = hitType == CabinetCenterControl::Type ? CabinetCenterControl::cabinetOfMark(hit) : nullptr;
    if (!hit) {
        requestMode(SelectMode);
        clearSelection();
    } else if (markCabinet) {
        pressOnCentreMark(markCabinet);
    } else if (RotationControl* handle = qgraphicsitem_cast<RotationControl*>(hit)) {
        pressOnRotationHandle(handle);
    }

    // The mode as the press left it.
    switch (m_sceneMode) {
    case SelectMode:
        prepareCabinetDrag(pressedOnSelection, pressedItem);
        break;
    case AddCabinetMode:
        if (m_canvasItem) {
            recountCabinets();
            m_canvasItem->show();
            m_canvasItem->update();
            m_canvasItem->setOrigin(pos);
            if (m_canvasItem->isRowAddMode())
                emit signal_opControlPosChanged(m_canvasItem->scenePos());
        }
        break;
    case AddLineMode:
        if (markCabinet && !m_lineStartCabinet && !m_pendingLine) {
            m_lineStartCabinet = markCabinet;
            if (!markCabinet->hasLine() && !isOnCurrentPort(markCabinet))
                assignCurrentPortUndoable(markCabinet);
            if (!markCabinet->hasOutLine()) {
                m_pendingLine = new LineControl(markCabinet, pos);
                putItemIntoScene(m_pendingLine, true);
            } else {
                m_lineStartCabinet = nullptr;
            }
        } else if (!markCabinet) {
            m_lineStartCabinet = nullptr;
        }
        break;
    default:
        break;
    }
    m_wiring.end();

    if (hitCabinet && !hitCabinet->isInGroup())
        updateSelection();
    if (m_sceneMode != AddCabinetMode)
        QGraphicsScene::mousePressEvent(event);
}

void ScreenScene::pressOnCentreMark(CabinetControl* cabinet)
{
    if (m_currentDeviceIndex < 0 || m_currentPortIndex < 0 || m_deviceEditMode) {
        requestMode(SelectMode);
        return;
    }
    CabinetInfo* info = cabinet->getCabinetInfo();
    if (!cabinet->getDeviceControl()) {
        const QString portName = m_currentDevice ? m_currentDevice->getCommPortName() : QString();
        const qint8 deviceIndex = static_cast<qint8>(m_currentDeviceIndex);
        const qint8 port = static_cast<qint8>(m_currentPortIndex);
        const int next = nextConnectIndex(cabinet, deviceIndex, port, portName);
        // The port assignment and the link behind the port's last cabinet are
        // one undo step.
        m_wiring.begin();
        m_wiring.push(new SetCabinetDataCommand(cabinet, m_document, makeCurrentPortRecord(), m_currentDevice, false,
                                                true, true));
        if (next > 0) {
            QList<QGraphicsItem*> onPort;
            getPortCabinetItems(portName, static_cast<quint8>(deviceIndex), static_cast<quint8>(port), onPort);
            CabinetControl* previous = nullptr;
            for (QGraphicsItem* item : qAsConst(onPort)) {
                CabinetControl* other = qgraphicsitem_cast<CabinetControl*>(item);
                if (!other || other == cabinet || !other->getDeviceControl())
                    continue;
                const CabinetInfo* otherInfo = other->getCabinetInfo();
                const DeviceBaseInfo* device = otherInfo->getDeviceInfo();
                if (device && m_currentDevice && *device == *m_currentDevice && otherInfo->getUnPortID() == port
                    && otherInfo->getUnConnectID() == next - 1) {
                    previous = other;
                    break;
                }
            }
            if (previous)
                linkCabinets(previous, cabinet, true, false);
        }
        m_wiring.end();
        updateScreenData();
    } else if (!cabinet->hasOutLine()) {
        // Drawing on from a wired cabinet makes its port the current one.
        const DeviceBaseInfo* device = info->getDeviceInfo();
        StructCabinet port;
        if (device) {
            port.portName = device->getCommPortName();
            port.deviceType = device->getDevModelID();
            port.deviceIndex = device->getDeviceID();
        }
        port.portIndex = info->getUnPortID();
        m_currentDeviceIndex = port.deviceIndex;
        m_currentPortIndex = port.portIndex;
        emit signal_selectPortChanged(port);
    }
    requestMode(AddLineMode);
}

void ScreenScene::pressOnRotationHandle(RotationControl* handle)
{
    requestMode(RotateMode);
    m_leverDrag.press(handle, m_press.pos);
    // What the turn may change, as the press finds it: the selected cabinets
    // and groups, with every group they are in.
    QList<QGraphicsItem*> turning = selectedCabinetItems();
    for (GroupControl* group : m_document->groups()) {
        if (group->isGroupSelected())
            turning += group->getItems();
    }
    auto geometry = std::make_shared<RotationCentreKeeper>();
    geometry->before(m_document, turning);
    m_leverDrag.keepGeometry(geometry);
    QList<QGraphicsItem*> groupMembers;
    for (GroupControl* group : m_document->groups()) {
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
            if (!centre || centre->scenePos() == group->getGroupCenter())
                continue;
            // The release records this move with the turn.
            m_leverDrag.keepMovedHandle(centre, centre->scenePos());
            centre->setCenterPosition(group->getGroupCenter());
        }
    }
    m_selectedItems = selectedCabinetItems();
    for (QGraphicsItem* item : qAsConst(m_selectedItems)) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        cabinet->setPressAngle(cabinet->getCabinetInfo()->getRotationAngle());
    }
    for (QGraphicsItem* item : qAsConst(groupMembers)) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        cabinet->setPressAngle(cabinet->getCabinetInfo()->getRotationAngle());
    }
}

void ScreenScene::abandonPendingLine()
{
    if (!m_pendingLine)
        return;
    LineControl* line = m_pendingLine;
    CabinetControl* start = qgraphicsitem_cast<CabinetControl*>(line->getStartItem());
    // A wired chain head keeps its device frame; anything else is unhooked
    // the way an undo command takes a line out.
    const bool keep = start && !start->hasInLine() && start->getDeviceControl()
                      && start->getCabinetInfo()->getUnConnectID() != 0xFFFF;
    if (!keep)
        removeItemNoUndo(line, line->scene() == this);
    else if (line->scene() == this)
        removeItem(line);
    // The start cabinet never keeps a pointer to the deleted line.
    if (start && start->getOutLineItem() == line)
        start->removeLines(false, true);
    if (start && start->getCabinetCenterControl())
        start->getCabinetCenterControl()->updateSize(false);
    m_pendingLine = nullptr;
    m_lineEndCabinet = nullptr;
    delete line;
}

void ScreenScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (m_press.buttonDown)
        m_press.dragged = true;
    const QPointF pos = event->scenePos();

    switch (m_sceneMode) {
    case SelectMode:
        // During a frame drag the cabinets stay where they are until the
        // release, so their lines have nothing to follow.
        if (m_press.buttonDown && !m_cabinetDrag.frameInProgress) {
            const QList<QGraphicsItem*> cabinets = selectedCabinetItems();
            for (QGraphicsItem* item : cabinets) {
                CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
                emit cabinet->cabinetPositionChanged(cabinet);
            }
        }
        break;
    case AddCabinetMode:
        if (m_canvasItem) {
            if (m_press.buttonDown) {
                addCabinetsInArea(m_press.pos, pos, false);
            } else {
                m_canvasItem->setOrigin(pos);
                m_canvasItem->setGridSize(1, 1, 0);
                m_canvasItem->show();
            }
            m_canvasItem->update();
        }
        break;
    case AddLineMode:
        if (m_pendingLine)
            sweepPendingLine(pos);
        break;
    case RotateMode:
        rotateByLever(m_leverDrag.moveTo(pos), false);
        break;
    default:
        break;
    }
}

void ScreenScene::sweepPendingLine(const QPointF& scenePos)
{
    m_pendingLine->setLineStyle(1);
    m_pendingLine->setEndPoint(scenePos);

    const QList<QGraphicsItem*> under = items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    if (under.isEmpty()) {
        m_lineStartCabinet = nullptr;
        return;
    }
    bool taken = false;
    for (QGraphicsItem* item : under) {
        CabinetControl* target = CabinetCenterControl::cabinetOfMark(item);
        CabinetControl* start = m_pendingLine ? qgraphicsitem_cast<CabinetControl*>(m_pendingLine->getStartItem())
                                              : nullptr;
        if (!target || !start || target == start)
            continue;
        // Cabinets of a device frame are wired by their own chains.
        if (target->getDeviceControl())
            break;

        // One link of the sweep, with its port assignments, is one undo step.
        m_wiring.begin();
        if (!start->hasInLine() && !isOnCurrentPort(start))
            assignCurrentPortUndoable(start);
        if (!target->hasLine() && !isOnCurrentPort(target))
            assignCurrentPortUndoable(target);
        const CabinetInfo* startInfo = start->getCabinetInfo();
        if (startInfo->isBelongDevice() && onSamePort(startInfo, target->getCabinetInfo())) {
            CabinetControl* tail = qgraphicsitem_cast<CabinetControl*>(getLastCabinetOfPort(start));
            if (tail && tail != start && tail != m_lineStartCabinet && !tail->hasOutLine())
                linkCabinets(tail, start, true, false);
            linkCabinets(start, target, true, false);
            updateSelection();
            updateScreenData();
        }
        m_wiring.end();

        if (!target->hasOutLine()) {
            m_pendingLine->setStartItem(target);
            m_lineStartCabinet = nullptr;
            target->removeLines(false, true);
            m_pendingLine->setEndPoint(scenePos);
            taken = true;
        }
    }
    if (!taken)
        m_lineStartCabinet = nullptr;
}

void ScreenScene::finishFrameDrag()
{
    CabinetsSelectRectControl* frame = m_selectRectItem;
    const QPointF end = frame ? frame->pos() : m_cabinetDrag.frameStartPos;
    commitCabinetMove(m_cabinetDrag.frameStartPos, end);
    if (frame) {
        frame->setSnapSuppressed(false);
        frame->setPos(-10000, -10000);
        frame->clearCabinetOutlines();
    }
    m_cabinetDrag.frameInProgress = false;
    m_cabinetDrag.frameStartPos = QPointF();
    emit signal_movingCabinets(false);
    if (m_deviceEditMode) {
        if (DeviceControl* device = getCurrDeviceControl()) {
            emit signal_deviceOffsetChange(device);
            updateSelection();
            updateScreenData();
        }
    }
}

void ScreenScene::commitLeverRotation()
{
    requestMode(SelectMode);
    if (RotationControl* lever = m_leverDrag.lever())
        lever->placeOnLever();
    // The marked groups turned with their cabinets; the selected cabinets
    // turned on their own.
    QList<GroupControl*> groups;
    QList<CabinetControl*> turned;
    QSet<CabinetControl*> seen;
    for (GroupControl* group : m_document->groups()) {
        if (!group->isGroupSelected())
            continue;
        groups.append(group);
        for (QGraphicsItem* member : group->getItems()) {
            CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(member);
            if (cabinet && !seen.contains(cabinet)) {
                seen.insert(cabinet);
                turned.append(cabinet);
            }
        }
    }
    for (QGraphicsItem* item : qAsConst(m_selectedItems)) {
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (cabinet && !seen.contains(cabinet)) {
            seen.insert(cabinet);
            turned.append(cabinet);
        }
    }
    if (!turned.isEmpty() || !groups.isEmpty()) {
        // One step: the rotation centres the press moved, the groups' angles
        // (from the angle each had at the press) and every cabinet's angle.
        auto* step = new LeverRotateCommand(m_document, groups);
        for (const auto& moved : m_leverDrag.movedHandles())
            new RotationCenterMoveCommand(moved.first, moved.second, step);
        for (GroupControl* group : qAsConst(groups))
            new GroupRotateCommand(m_document, group, group->getGroupCenter(), group->getGroupAngle(), true, step);
        for (CabinetControl* cabinet : qAsConst(turned)) {
            new CabinetRotateCommand(m_document, cabinet, cabinet->getRotationCenter(),
                                     cabinet->getCabinetInfo()->getRotationAngle(), cabinet->getPressAngle(), step,
                                     false);
        }
        const std::shared_ptr<RotationCentreKeeper> geometry = m_leverDrag.takeGeometry();
        m_document->undoStack()->beginMacro(QString());
        m_document->undoStack()->push(step);
        m_document->undoStack()->endMacro();
        if (geometry) {
            geometry->after();
            step->keepGeometry(geometry);
        }
    }
    m_leverDrag.release();
    updateScreenData();
}

void ScreenScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QGraphicsScene::mouseReleaseEvent(event);
        collectSelectedItems(true);
        updateSelection();
        return;
    }

    if (m_cabinetDrag.frameInProgress)
        finishFrameDrag();

    const QPointF pos = event->scenePos();
    switch (m_sceneMode) {
    case AddLineMode:
        if (!m_pendingLine)
            requestMode(SelectMode);
        break;
    case RotateMode:
        commitLeverRotation();
        break;
    case AddCabinetMode:
        if (!m_press.dragged) {
            if (!(m_canvasItem && m_canvasItem->isRowAddMode()))
                addCabinetAtPoint(pos);
        } else {
            if (std::abs(pos.x() - m_press.pos.x()) > SamePointTolerance
                || std::abs(pos.y() - m_press.pos.y()) > SamePointTolerance)
                addCabinetsInArea(m_press.pos, pos, true);
            updateScreenData();
        }
        break;
    default:
        break;
    }

    m_press.pos = QPointF();
    for (GroupControl* group : m_document->groups()) {
        const QList<QGraphicsItem*> members = group->getItems();
        for (QGraphicsItem* member : members) {
            if (!member->isSelected()) {
                group->setGroupSelected(false);
                break;
            }
        }
    }

    bool passedOn = false;
    QGraphicsItem* top = topItemAt(pos);
    const int topType = top ? top->type() : 0;
    CabinetControl* topCabinet = qgraphicsitem_cast<CabinetControl*>(top);
    if (!top) {
        QGraphicsScene::mouseReleaseEvent(event);
        passedOn = true;
        collectSelectedItems(false);
        updateSelection();
    } else if (topType == CabinetCenterControl::Type) {
        if (m_press.dragged)
            collectSelectedItems(false);
        else
            m_selectedItems.clear();
        updateSelection();
    } else if (topCabinet && !m_press.doubleClicked) {
        QGraphicsScene::mouseReleaseEvent(event);
        passedOn = true;
        collectSelectedItems(false);
        updateSelection();
    } else if (topCabinet) {
        if (topCabinet->isInGroup()) {
            QGraphicsScene::mouseReleaseEvent(event);
            passedOn = true;
            // The double-clicked cabinet of a group is taken on its own.
            for (QGraphicsItem* item : qAsConst(m_selectedItems)) {
                if (item != topCabinet)
                    item->setSelected(false);
            }
            m_selectedItems.clear();
            m_selectedItems.append(topCabinet);
            topCabinet->setSelected(true);
            const DeviceBaseInfo* device = topCabinet->getCabinetInfo()->getDeviceInfo();
            if (topCabinet->getDeviceControl() && m_deviceEditMode && device
                && CommonFunction::isDeviceSurpportRotation(device->getDevModelID())
                && topCabinet->getRotationCenterControl())
                topCabinet->getRotationCenterControl()->setHandlesVisible(true);
            updateSelection();
        } else if (m_sceneMode == AddLineMode) {
            endAddLine();
        }
        m_press.doubleClicked = false;
    } else {
        QGraphicsScene::mouseReleaseEvent(event);
        passedOn = true;
        if (isAuxiliaryItem(topType)) {
            collectSelectedItems(false);
            updateSelection();
        }
    }

    if (m_canvasItem && m_canvasItem->isRowAddMode()) {
        setAddRowMode(false);
        for (QGraphicsItem* item : qAsConst(m_lastLoad.addedItems))
            item->setSelected(true);
    }

    m_press.dragged = false;
    m_press.buttonDown = false;
    if (!m_deviceEditMode) {
        updateSelection();
        updateScreenData();
    } else {
        emit signal_deviceOffsetChange(getCurrDeviceControl());
        updateSelection();
    }
    // A release kept from the toolkit would leave its implicit grab behind,
    // and the next press would go to the old grabber.
    if (!passedOn && event->buttons() == Qt::NoButton)
        releaseStaleGrab();
    update();
}

void ScreenScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_sceneMode == PanMode || event->button() == Qt::RightButton)
        return;
    if (m_sceneMode == SelectMode || m_sceneMode == AddLineMode)
        m_press.doubleClicked = true;
    else if (m_sceneMode == AddCabinetMode || m_sceneMode == RotateMode)
        requestMode(SelectMode);
    QGraphicsScene::mouseDoubleClickEvent(event);
}

void ScreenScene::keyPressEvent(QKeyEvent* event)
{
    if (m_press.buttonDown)
        return;
    const int key = event->key();
    if (event->modifiers() == Qt::ControlModifier) {
        m_press.ctrlHeld = true;
        if (m_sceneMode == AddLineMode)
            endAddLine();
        if (key == Qt::Key_X)
            cutCabinets();
    }
    if (key == Qt::Key_Escape && m_sceneMode == AddLineMode)
        endAddLine();
    if (key == Qt::Key_Space) {
        // Holding Space repeats the press: the mode is already set.
        if (event->isAutoRepeat() && m_sceneMode == PanMode)
            return;
        if (m_sceneMode == AddLineMode)
            endAddLine();
        m_sceneMode = PanMode;
        emit changSceneMode(PanMode);
        emit signal_keySpaceOperate();
        return;
    }
    // The selection is read once: a key move does not change it.
    const QList<QGraphicsItem*> selection = m_selectionCache.selection();
    if (isArrowKey(key)) {
        m_keyHeld = true;
        m_arrowKeysReleased = false;
        moveSelectionByKey(key, selection);
    }
    updateSelection();
    updateScreenData();
    if (selection.isEmpty())
        QGraphicsScene::keyPressEvent(event);
}

void ScreenScene::keyReleaseEvent(QKeyEvent* event)
{
    if (m_press.buttonDown)
        return;
    // A held key repeats as release and press pairs; only the real release
    // ends the key move (and brings the screen data update).
    if (event->isAutoRepeat())
        return;
    m_keyHeld = false;
    const int key = event->key();
    if (key == Qt::Key_Space) {
        m_sceneMode = SelectMode;
        emit changSceneMode(SelectMode);
        emit signal_keySpaceOperate();
        return;
    }
    if (isArrowKey(key))
        m_arrowKeysReleased = true;
    if (m_deviceEditMode) {
        if (DeviceControl* device = getCurrDeviceControl())
            emit signal_deviceOffsetChange(device);
    }
    updateSelection();
    updateScreenData();
    m_press.ctrlHeld = false;
    if (m_selectionCache.selection().isEmpty())
        QGraphicsScene::keyReleaseEvent(event);
}
