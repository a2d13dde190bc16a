// Mouse and keyboard input of the screen scene: what a press hit, the
// per-mode gesture, and the commit of the edit at the release.

#include "ScreenScene.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "ChainEditor.h"
#include "DeviceBaseInfo.h"
#include "KeyCommands.h"
#include "LineControl.h"
#include "LineDrawing.h"
#include "OpacityControl.h"
#include "PointerGestures.h"
#include "RotationCenterControl.h"
#include "RotationControl.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

// Turns mouse and key events into edits of the scene. A press finds the item under the pointer,
// may switch the mode, and then acts by the mode it has left in m_sceneMode; moves and the release
// go by that mode and by what the press stored in m_press. Links being drawn live in
// m_pendingLine, while frame drags and lever turns keep their state in m_cabinetDrag and
// m_leverDrag until the release commits them. Changes of wiring run between m_wiring.begin() and
// m_wiring.end(). Key events are dropped while the left button is down, so a key cannot change the
// mode in mid-gesture.
bool ScreenScene::isOnCurrentPort(CabinetControl* cabinet) const
{
    return PointerGestures::isOnPort(cabinet->getCabinetInfo(), m_currentDeviceIndex, m_currentPortIndex,
                                     m_currentDevice ? m_currentDevice->getCommPortName() : QString());
}

// The signal goes out after setMode, so a directly connected slot runs when the switch has been
// made. It is emitted on each call, even if the mode asked for is already in force.
void ScreenScene::requestMode(SceneMode mode)
{
    setMode(mode);
    emit changSceneMode(mode);
}

void ScreenScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    emit updateStatusBarMessage(QString(), false);
    // The view drags by hand.
    if (m_sceneMode == PanMode)
        return;

    m_selectedItems.clear();
    const QPointF pos = event->scenePos();
    QGraphicsItem* hit = PointerGestures::itemUnderPress(*this, pos);
    // The mark of a selected, wired cabinet fills much of it (more so while
    // hovered or zoomed out): there a press in select mode grabs the
    // selection to move it, as anywhere else on the cabinet; a link starts
    // from the mark of an unselected cabinet or in line mode.
    if (m_sceneMode == SelectMode && event->button() == Qt::LeftButton) {
        CabinetControl* marked = CabinetCenterControl::cabinetOfMark(hit);
        if (marked && marked->isSelected() && marked->getDeviceControl())
            hit = marked;
    }
    // Qt's own item types start at 1 and custom ones are meant to start at UserType (65536), which
    // leaves 0 free to stand for an empty spot.
    const int hitType = hit ? hit->type() : 0;

    // This branch returns before buttonDown is set and before a wiring step is opened, so moving
    // the handle does not count as a drag of the scene.
    if (hitType == RotationCenterControl::Type) {
        // The handle drags itself.
        QGraphicsScene::mousePressEvent(event);
        m_press.ctrlHeld = false;
        return;
    }

    PointerGestures::CabinetPress press;
    CabinetControl* hitCabinet = qgraphicsitem_cast<CabinetControl*>(hit);
    if (hitCabinet) {
        // The callback rereads the scene's selection when the helper asks for it, which may be
        // after the helper has changed that selection. Its write to m_selectedItems is only a
        // passing one, since press.selected replaces the list.
        press = PointerGestures::pressOnCabinet(hitCabinet, selectedItems(), m_press.ctrlHeld, [this] {
            collectSelectedItems(false);
            return m_selectedItems;
        });
        m_selectedItems = press.selected;
    } else {
        // keyPressEvent can only raise this flag, so a press away from the cabinets has to lower
        // it.
        m_press.ctrlHeld = false;
    }

    emit signal_clickedInScene();

    if (event->button() != Qt::LeftButton) {
        // Another button pressed during a left-button gesture stops here: it can neither drop the
        // pending line nor reach the toolkit.
        if (m_press.buttonDown)
            return;
        // A press on the selection keeps it, so that the context menu can act on all of it; a
        // press elsewhere drops it first.
        if (!press.onSelection) {
            m_selectedItems.clear();
            clearSelection();
        }
        // In line mode such a press throws away the link being drawn. The mode itself is left
        // afterwards, in contextMenuEvent.
        if (m_sceneMode == AddLineMode) {
            m_lineStartCabinet = nullptr;
            abandonPendingLine();
        }
        QGraphicsScene::mousePressEvent(event);
        return;
    }

    // The list filled from press.selected served the listeners of signal_clickedInScene. From here
    // it is built anew, by a press on a rotation handle or at the release.
    m_selectedItems.clear();
    m_press.buttonDown = true;
    m_press.pos = pos;
    // Whatever the press records (port assignment, link) is one undo step.
    m_wiring.begin();
    // hitType was read after the swap above. A select-mode press on the mark of a selected, wired
    // cabinet therefore gives null here and goes on to prepareCabinetDrag instead of starting a
    // link.
    CabinetControl* markCabinet = hitType == CabinetCenterControl::Type ? CabinetCenterControl::cabinetOfMark(hit) : nullptr;
    if (!hit) {
        requestMode(SelectMode);
        clearSelection();
    } else if (markCabinet) {
        pressOnCentreMark(markCabinet);
    } else if (RotationControl* handle = qgraphicsitem_cast<RotationControl*>(hit)) {
        requestMode(RotateMode);
        m_leverDrag.press(handle, m_press.pos);
        // The list taken here is the one m_leverDrag.commit gets at the release, so nothing may
        // rebuild m_selectedItems during the turn.
        m_selectedItems = selectedCabinetItems();
        m_leverDrag.takeTurning(m_document, m_selectedItems);
    }

    // The mode as the press left it.
    switch (m_sceneMode) {
    case SelectMode:
        prepareCabinetDrag(press.onSelection, press.pressedItem);
        break;
    case AddCabinetMode:
        if (m_canvasItem) {
            recountCabinets();
            m_canvasItem->show();
            m_canvasItem->update();
            // The press point is the fixed corner of the area: later moves pass it to
            // addCabinetsInArea as m_press.pos.
            m_canvasItem->setOrigin(pos);
            if (m_canvasItem->isRowAddMode())
                emit signal_opControlPosChanged(m_canvasItem->scenePos());
        }
        break;
    case AddLineMode:
        // A new line starts only if none is under way. A cabinet carries one outgoing link, so in
        // a chain A to B a press on A's mark creates no line, while a press on B's mark starts one
        // from B.
        if (markCabinet && !m_lineStartCabinet && !m_pendingLine) {
            m_lineStartCabinet = markCabinet;
            // A cabinet without lines takes the current port before the line is made; one that
            // already has a line keeps the port of its chain.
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
    // Pairs with begin() above. A return added anywhere between the two would leave the undo step
    // open.
    m_wiring.end();

    if (hitCabinet && !hitCabinet->isInGroup())
        updateSelection();
    // In AddCabinetMode the press draws cabinets, and the toolkit would let an item under the
    // pointer take it. In the other modes it comes last, when mode and wiring are settled.
    if (m_sceneMode != AddCabinetMode)
        QGraphicsScene::mousePressEvent(event);
}

// Must run inside the wiring step that mousePressEvent opens. Without a chosen port (an index
// below 0) or in device edit mode the press falls back to selecting. Otherwise an unwired cabinet
// joins the current port, and the end of a chain makes its own port current: with port 1 current,
// a press on a chain end of port 2 makes it 2, so the cabinets linked next follow that chain.
void ScreenScene::pressOnCentreMark(CabinetControl* cabinet)
{
    if (m_currentDeviceIndex < 0 || m_currentPortIndex < 0 || m_deviceEditMode) {
        requestMode(SelectMode);
        return;
    }
    if (!cabinet->getDeviceControl()) {
        ChainEditor chains = chainEditor();
        LineDrawing::joinCurrentPort(chains, m_wiring, m_document, this, cabinet, makeCurrentPortRecord(),
                                     m_currentDevice, static_cast<qint8>(m_currentDeviceIndex),
                                     static_cast<qint8>(m_currentPortIndex));
        updateScreenData();
    } else if (!cabinet->hasOutLine()) {
        // Drawing on from a wired cabinet makes its port the current one.
        const StructCabinet port = PointerGestures::portOf(cabinet->getCabinetInfo());
        m_currentDeviceIndex = port.deviceIndex;
        m_currentPortIndex = port.portIndex;
        emit signal_selectPortChanged(port);
    }
    requestMode(AddLineMode);
}

// The order matters: the start cabinet is read from the line while it is still hooked, the line
// leaves the scene, the cabinet lets go of it, the members are cleared, and only then is it
// deleted. Without a pending line this does nothing.
void ScreenScene::abandonPendingLine()
{
    if (!m_pendingLine)
        return;
    LineControl* line = m_pendingLine;
    CabinetControl* start = qgraphicsitem_cast<CabinetControl*>(line->getStartItem());
    // A wired chain head keeps its device frame; anything else is unhooked
    // the way an undo command takes a line out.
    if (!PointerGestures::dropKeepsFrame(start))
        removeItemNoUndo(line, line->scene() == this);
    else if (line->scene() == this)
        removeItem(line);
    LineDrawing::unhookStart(start, line);
    m_pendingLine = nullptr;
    m_lineEndCabinet = nullptr;
    delete line;
}

void ScreenScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The toolkit moves the dragged items first, so the lines told to follow below find the new
    // positions.
    QGraphicsScene::mouseMoveEvent(event);
    // Any move with the button down counts, however short. The release in AddCabinetMode therefore
    // also asks movedAway before it adds an area.
    if (m_press.buttonDown)
        m_press.dragged = true;
    const QPointF pos = event->scenePos();

    switch (m_sceneMode) {
    case SelectMode:
        // During a frame drag the cabinets stay where they are until the
        // release, so their lines have nothing to follow.
        if (m_press.buttonDown && !m_cabinetDrag.frameInProgress)
            CabinetDrag::announceMoved(selectedCabinetItems());
        break;
    case AddCabinetMode:
        if (m_canvasItem) {
            if (m_press.buttonDown) {
                // The last argument is false while the area is still being drawn; the release
                // makes the same call with true.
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
        // There is no test of the button here: the open end follows the pointer whether or not it
        // is held.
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

// Links each mark under the pointer and moves the start of the pending line on to it. Sweeping
// from A over B and then C links A to B, lets the line start from B, and then links B to C.
void ScreenScene::sweepPendingLine(const QPointF& scenePos)
{
    m_pendingLine->setLineStyle(1);
    m_pendingLine->setEndPoint(scenePos);

    bool taken = false;
    const QList<CabinetControl*> marks = PointerGestures::marksAt(*this, scenePos);
    for (CabinetControl* target : marks) {
        // Read anew for each mark, because a link taken in the round before has moved the start to
        // that target.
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
        ChainEditor chains = chainEditor();
        // Looked up after the port assignments, so that the tail belongs to the port that start
        // has now.
        CabinetControl* tail = qgraphicsitem_cast<CabinetControl*>(getLastCabinetOfPort(start));
        if (LineDrawing::linkSwept(chains, start, target, tail, m_lineStartCabinet)) {
            updateSelection();
            updateScreenData();
        }
        m_wiring.end();

        // A target that already leads on cannot carry the open end, so the line then stays with
        // its old start.
        if (!target->hasOutLine()) {
            m_pendingLine->setStartItem(target);
            m_lineStartCabinet = nullptr;
            target->removeLines(false, true);
            m_pendingLine->setEndPoint(scenePos);
            taken = true;
        }
    }
    // With the reset in the loop, m_lineStartCabinet is null whenever this method ends. linkSwept
    // thus gets the pressed cabinet only in the first sweep after the press, and there only up to
    // the first mark taken.
    if (!taken)
        m_lineStartCabinet = nullptr;
}

void ScreenScene::finishFrameDrag()
{
    // frameEnd has to be read before endFrame closes the drag.
    commitCabinetMove(m_cabinetDrag.frameStartPos, m_cabinetDrag.frameEnd(m_selectRectItem));
    m_cabinetDrag.endFrame(m_selectRectItem);
    emit signal_movingCabinets(false);
    if (DeviceControl* device = m_deviceEditMode ? getCurrDeviceControl() : nullptr) {
        emit signal_deviceOffsetChange(device);
        updateSelection();
        updateScreenData();
    }
}

// Only the left button ends a gesture. The order is: commit a frame drag, finish the mode's own
// edit, work out what the click means for the selection, then lift the press and refresh the data.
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
        requestMode(SelectMode);
        // Has to come before the selection is collected below, since it needs the list taken at
        // the press.
        m_leverDrag.commit(m_document, m_selectedItems);
        updateScreenData();
        break;
    case AddCabinetMode:
        if (m_press.dragged) {
            if (PointerGestures::movedAway(m_press.pos, pos))
                addCabinetsInArea(m_press.pos, pos, true);
            updateScreenData();
        } else if (!(m_canvasItem && m_canvasItem->isRowAddMode())) {
            addCabinetAtPoint(pos);
        }
        break;
    default:
        break;
    }

    m_press.pos = QPointF();
    PointerGestures::unmarkPartlySelected(m_document->groups());

    using PointerGestures::Release;
    QGraphicsItem* top = PointerGestures::topItemAt(*this, pos);
    // m_sceneMode is read after the switch above, so a release that has just ended a rotation is
    // judged by the mode requested there, not as RotateMode.
    const Release meaning = PointerGestures::releaseAt(top, m_press.doubleClicked, m_sceneMode);
    const bool passedOn = PointerGestures::passesOn(meaning);
    // The toolkit settles the selection of a plain click in its release handling, so the list may
    // be collected only afterwards.
    if (passedOn)
        QGraphicsScene::mouseReleaseEvent(event);
    switch (meaning) {
    case Release::PassOnAndCollect:
    case Release::CentreMark:
        // A click on a centre mark leaves no working selection.
        if (meaning == Release::CentreMark && !m_press.dragged)
            m_selectedItems.clear();
        else
            collectSelectedItems(false);
        updateSelection();
        break;
    case Release::GroupMemberAlone:
        m_selectedItems
            = PointerGestures::takeAlone(qgraphicsitem_cast<CabinetControl*>(top), m_selectedItems, m_deviceEditMode);
        updateSelection();
        break;
    case Release::EndLine:
        endAddLine();
        break;
    default:
        break;
    }
    if (PointerGestures::endsDoubleClick(meaning))
        m_press.doubleClicked = false;

    // A click in row mode adds nothing in the switch above. Here the mode ends and the cabinets of
    // m_lastLoad become the selection, in time for updateSelection below.
    if (m_canvasItem && m_canvasItem->isRowAddMode()) {
        setAddRowMode(false);
        for (QGraphicsItem* item : qAsConst(m_lastLoad.addedItems))
            item->setSelected(true);
    }

    m_press.lift();
    // Kept in a local so that both tests agree even if a slot of the signal changes the edit mode.
    const bool frameEdited = m_deviceEditMode;
    if (frameEdited)
        emit signal_deviceOffsetChange(getCurrDeviceControl());
    updateSelection();
    if (!frameEdited)
        updateScreenData();
    // A release kept from the toolkit would leave its implicit grab behind,
    // and the next press would go to the old grabber.
    if (!passedOn && event->buttons() == Qt::NoButton && mouseGrabberItem())
        mouseGrabberItem()->ungrabMouse();
    update();
}

// Qt delivers the second press of a double click here and not to mousePressEvent, so buttonDown
// stays unset. The doubleClicked mark waits for the release that follows.
void ScreenScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    const PointerGestures::DoubleClick meaning = PointerGestures::doubleClickIn(m_sceneMode, event->button());
    if (meaning == PointerGestures::DoubleClick::Ignore)
        return;
    if (meaning == PointerGestures::DoubleClick::Mark)
        m_press.doubleClicked = true;
    else if (meaning == PointerGestures::DoubleClick::BackToSelect)
        requestMode(SelectMode);
    QGraphicsScene::mouseDoubleClickEvent(event);
}

void ScreenScene::keyPressEvent(QKeyEvent* event)
{
    if (m_press.buttonDown)
        return;
    const KeyCommands::Press step
        = KeyCommands::onPress(event->key(), event->modifiers(), event->isAutoRepeat(), m_sceneMode);
    // Or-ed in, so that a further key pressed while Ctrl is down does not lower the flag.
    m_press.ctrlHeld |= step.ctrlHeld;
    if (step.endLine)
        endAddLine();
    if (step.cut)
        cutCabinets();
    if (step.repeatInPan)
        return;
    if (step.enterPan) {
        // Set directly, without setMode. The release of Space does the same and goes to
        // SelectMode, whatever mode was active before.
        m_sceneMode = PanMode;
        emit changSceneMode(PanMode);
        emit signal_keySpaceOperate();
        return;
    }
    // The selection is read once: a key move does not change it.
    const QList<QGraphicsItem*> selection = m_selectionCache.selection();
    if (step.arrowMove) {
        // Both flags are set before the move, so code it calls can tell that a key move is under
        // way.
        m_keyHeld = true;
        m_arrowKeysReleased = false;
        moveSelectionByKey(event->key(), selection);
    }
    updateSelection();
    updateScreenData();
    // With nothing selected the toolkit may hand the key to its focus item; otherwise the key ends
    // here.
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
    // Raised before the updates below, which then see the key move as ended.
    if (KeyCommands::isArrowKey(key))
        m_arrowKeysReleased = true;
    if (DeviceControl* device = m_deviceEditMode ? getCurrDeviceControl() : nullptr)
        emit signal_deviceOffsetChange(device);
    updateSelection();
    updateScreenData();
    m_press.ctrlHeld = false;
    if (m_selectionCache.selection().isEmpty())
        QGraphicsScene::keyReleaseEvent(event);
}
