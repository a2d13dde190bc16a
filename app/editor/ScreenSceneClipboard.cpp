// The clipboard (copy, cut, paste across screens), deleting the selection or
// the whole screen, and a port's cabinet record dropped onto a cabinet.
#include "ScreenScene.h"

#include "AddCabinetCommand.h"
#include "AppConstants.h"
#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "EditorState.h"
#include "GroupControl.h"
#include "LineControl.h"
#include "OpacityControl.h"
#include "PastePlacement.h"
#include "ReplaceCabinetInfo.h"
#include "RotationCenterControl.h"
#include "RotationControl.h"
#include "ScreenFileDraft.h"

#include <QAction>
#include <QSet>

#include <algorithm>

namespace {

constexpr quint16 Unconnected = 0xFFFF;
constexpr int DroppedTypeCount = 1024;

CabinetControl* asCabinet(QGraphicsItem* item)
{
    return item ? qgraphicsitem_cast<CabinetControl*>(item) : nullptr;
}

quint16 connectOf(QGraphicsItem* item)
{
    CabinetControl* cabinet = asCabinet(item);
    return cabinet && cabinet->getCabinetInfo() ? cabinet->getCabinetInfo()->getUnConnectID() : Unconnected;
}

// A clipboard clone of a cabinet: the record whole (also the values the
// record's copy leaves out) and the stacking value.
CabinetControl* makeClipboardClone(const CabinetControl* source)
{
    CabinetControl* clone = source->clone();
    ScreenFileDraft::copyUncopiedFields(clone->getCabinetInfo(), source->getCabinetInfo());
    // Pasting stacks the clones in clipboard order, sorted by this value.
    clone->setZValue(source->zValue());
    return clone;
}

// Whether a cabinet is wired to the port (device index, port, port name).
bool isOnPort(const CabinetControl* cabinet, const StructCabinet& port)
{
    const CabinetInfo* info = cabinet ? cabinet->getCabinetInfo() : nullptr;
    const DeviceBaseInfo* device = info ? info->getDeviceInfo() : nullptr;
    return device && device->getDeviceID() == static_cast<signed char>(port.deviceIndex)
           && info->getUnPortID() == static_cast<signed char>(port.portIndex)
           && device->getCommPortName() == port.portName;
}

} // namespace

// ---- the clipboard -----------------------------------------------------------------

void ScreenScene::releaseClipboard(const QList<QGraphicsItem*>& keep)
{
    const QList<QGraphicsItem*> old = m_copiedItems;
    m_copiedItems.clear();
    m_clipboard.release(old, keep);
}

void ScreenScene::copyCabinets()
{
    QList<QGraphicsItem*> selected = getSelectedCabinetItems();
    // Copying nothing would only throw the clipboard away.
    if (selected.isEmpty()) {
        return;
    }
    // Placing order: the toolkit's selection has none of its own.
    std::stable_sort(selected.begin(), selected.end(), [this](QGraphicsItem* a, QGraphicsItem* b) {
        return m_document->placingIndexOf(asCabinet(a)) < m_document->placingIndexOf(asCabinet(b));
    });

    // The old clones belong to this screen alone: a receiver made its own.
    const QList<QGraphicsItem*> old = m_copiedItems;
    m_copiedItems.clear();
    for (QGraphicsItem* item : old) {
        delete asCabinet(item);
    }
    for (QGraphicsItem* item : qAsConst(selected)) {
        m_copiedItems.append(makeClipboardClone(asCabinet(item)));
    }
    sortCopiedItems();
    m_clipboard.copiedHere(m_copiedItems);
    EditorState::setPasteOffset(QPointF(0, 0));
    emit signal_itemCopied(m_copiedItems);
}

void ScreenScene::receiveCopiedItems(const QList<QGraphicsItem*>& items)
{
    // The screen that copied gets its own list back: it holds it already.
    if (items != m_copiedItems) {
        QList<QGraphicsItem*> clones;
        for (QGraphicsItem* item : items) {
            if (CabinetControl* cabinet = asCabinet(item)) {
                clones.append(makeClipboardClone(cabinet));
            }
        }
        releaseClipboard(items);
        m_copiedItems = clones;
        m_clipboard.receivedFrom(items);
    }
    if (m_menus.actPaste) {
        m_menus.actPaste->setEnabled(!m_copiedItems.isEmpty());
    }
    sortCopiedItems();
    EditorState::setPasteOffset(QPointF(0, 0));
}

bool ScreenScene::holdsCopiesOf(const QList<QGraphicsItem*>& items) const
{
    return !items.isEmpty() && !m_copiedItems.isEmpty() && (items == m_copiedItems || m_clipboard.isSource(items));
}

void ScreenScene::sortCopiedItems()
{
    std::stable_sort(m_copiedItems.begin(), m_copiedItems.end(), &ScreenScene::lessByZ);
}

void ScreenScene::cutCabinets()
{
    if (m_deviceEditMode) {
        return;
    }
    const QList<QGraphicsItem*> selected = getSelectedCabinetItems();
    if (selected.isEmpty()) {
        return;
    }
    copyCabinets();
    // The copy makes no undo entry: the deletion is the cut's one step. Its
    // undo gives the groups the cut took members from their frames back
    // exactly, not measured anew around the members put back.
    m_geometryMacro.begin();
    m_wiring.begin();
    for (QGraphicsItem* item : cabinetsToDelete(selected)) {
        deleteItem(item);
    }
    m_wiring.end();
    m_geometryMacro.end();
    emit signal_cutItemsFlagChanged(true);
    updateScreenData();
}

void ScreenScene::pasteCabinets()
{
    // A refused paste keeps the cut clipboard for another try.
    if (pasteCopiedItems()) {
        emit signal_cutItemsFlagChanged(false);
    }
}

QList<QPointF> ScreenScene::pastePositions()
{
    return PastePlacement::positions(m_copiedItems, m_contextPos);
}

void ScreenScene::preparePastedClone(CabinetControl* clone)
{
    CabinetInfo* info = clone->getCabinetInfo();
    if (CabinetCenterControl* centre = clone->getCabinetCenterControl()) {
        centre->setCabinetSize(qRound(clone->getWidth()), qRound(clone->getHeight()));
    }
    info->setRotationCenter(QPointF(0, 0));
    applyRotatePoint(clone, RotateCenter);

    // No device, port, port name or model: a paste is never wired.
    StructCabinet none;
    none.deviceIndex = -1;
    none.portIndex = -1;
    none.deviceType = -1;
    none.onlineState = 0;
    clone->setPortInfo(none, Unconnected);
    info->setModelId(-1);
    info->setStrCommPortName(QString());
    // The device frame's offsets went with the wiring.
    info->setOffsetX(0);
    info->setOffsetY(0);
    // No group item holds the clone; a kept group id would put it into that
    // group (or a group of that number on another screen) at the next load.
    info->setGroupID(0);
    info->setGroupName(QString());
    info->setGroupCenterX(0.0);
    info->setGroupCenterY(0.0);
    if (!m_document->screenName().isEmpty()) {
        info->setScreenName(m_document->screenName());
    }

    clone->slot_sysLanguageChanged(nullptr, m_canvasItem ? m_canvasItem->languageName() : AppConstants::LangZhCN);
    connectCabinetSignals(clone);
    clone->sendinfoVisableChanged(m_showSendInfo);
    clone->receiveInfoVisableChanged(m_showReciveInfo);
    clone->netportInfoVisableChanged(m_showNetPortInfo);
    clone->setShowOnlineState(m_showOnlineState);
    clone->setSnaptoGrid(m_snapToGrid);
    clone->setSnaptoCabinet(m_snapToCabinet);
    clone->setSetpofGrid(m_moveStep);
    clone->setWidthOfGrid(m_moveWidth);
    clone->setHeightOfGrid(m_moveHeight);
    clone->setScale(m_viewScale);
}

bool ScreenScene::pasteCopiedItems()
{
    if (m_copiedItems.isEmpty()) {
        return false;
    }
    recountCabinets();
    if (isCabinetLimitExceeded(m_copiedItems.size())) {
        return false;
    }
    const QList<QPointF> positions = pastePositions();

    QList<CabinetControl*> clones;
    m_wiring.begin();
    for (int i = 0; i < m_copiedItems.size(); ++i) {
        CabinetControl* clone = makeClipboardClone(asCabinet(m_copiedItems.at(i)));
        CabinetInfo* info = clone->getCabinetInfo();
        const QPointF position = positions.at(i);
        clone->setPos(position);
        info->setPositionX(clone->scenePos().x());
        info->setPositionY(clone->scenePos().y());
        preparePastedClone(clone);
        clone->setTransformOriginPoint(clone->getRotationCenter());
        clone->setRotation(info->getRotationAngle());
        // The rotation handle on the clone's rotation centre, as for a loaded
        // cabinet: adding the clone takes the record's centre from it.
        if (RotationCenterControl* handle = clone->getRotationCenterControl()) {
            if (RotationControl* lever = handle->rotationControl()) {
                lever->setLeverLength(leverLengthFor(clone->getHeight()));
            }
            handle->setCenterPosition(clone->mapToScene(clone->getRotationCenter()));
        }
        placeRotationHandle(clone);
        registerCabinetItem(clone);

        emit addCabinetsSignal();
        m_wiring.push(new AddCabinetCommand(clone, m_document, position, 0, QPointF(0, 0)));
        // Above everything placed before.
        m_topZValue += 0.001;
        setItemZValue(clone, m_topZValue);
        clones.append(clone);
    }
    clearSelection();
    m_selectedItems.clear();
    for (CabinetControl* clone : qAsConst(clones)) {
        clone->setSelected(true);
        m_selectedItems.append(clone);
    }
    m_wiring.end();

    m_contextPos = QPointF(0, 0);
    emit sceneHasChangedSignal(this);
    requestMode(SelectMode);
    update();
    emit signal_cabinetPaste();
    return true;
}

// ---- deletion ------------------------------------------------------------------------

QList<QGraphicsItem*> ScreenScene::cabinetsToDelete(const QList<QGraphicsItem*>& selection) const
{
    QList<QGraphicsItem*> cabinets;
    QList<QGraphicsItem*> groups;
    for (QGraphicsItem* item : selection) {
        if (asCabinet(item)) {
            cabinets.append(item);
        } else if (qgraphicsitem_cast<GroupControl*>(item)) {
            groups.append(item);
        }
    }
    // Tails first: what is left of a chain is renumbered least.
    std::stable_sort(cabinets.begin(), cabinets.end(),
                     [](QGraphicsItem* a, QGraphicsItem* b) { return connectOf(a) > connectOf(b); });
    return cabinets + groups;
}

void ScreenScene::deleteItem(QGraphicsItem* item)
{
    if (CabinetControl* cabinet = asCabinet(item)) {
        if (cabinet->scene() == this) {
            deleteCabinetItem(cabinet);
        }
        return;
    }
    // A group goes with its cabinets; the last one's deletion dissolves it.
    if (GroupControl* group = qgraphicsitem_cast<GroupControl*>(item)) {
        const QList<QGraphicsItem*> members = group->getItems();
        for (QGraphicsItem* member : members) {
            if (asCabinet(member) && member->scene() == this) {
                deleteCabinetItem(member);
            }
        }
    }
}

void ScreenScene::deleteSomethings()
{
    if (m_sceneMode == AddLineMode) {
        endAddLine();
    }
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.isEmpty()) {
        return;
    }
    QList<QGraphicsItem*> cabinetsAndGroups;
    QList<QGraphicsItem*> lines;
    for (QGraphicsItem* item : selection) {
        const int type = item->type();
        if (type == CabinetControl::Type || type == GroupControl::Type) {
            cabinetsAndGroups.append(item);
        } else if (type == LineControl::Type) {
            lines.append(item);
        }
    }

    m_wiring.begin();
    if (cabinetsAndGroups.isEmpty()) {
        for (QGraphicsItem* line : qAsConst(lines)) {
            // Deleting a line takes the lines below it along.
            if (line->scene() == this) {
                unlinkItem(line, false, false);
            }
        }
    } else {
        // The cabinets' lines go with them.
        for (QGraphicsItem* item : cabinetsToDelete(cabinetsAndGroups)) {
            deleteItem(item);
        }
    }
    m_wiring.end();
    updateScreenData();
    update();
}

void ScreenScene::clearScreen()
{
    if (m_sceneMode == AddLineMode) {
        endAddLine();
    }
    m_wiring.begin();
    m_selectedItems.clear();
    setSelectAll();
    for (QGraphicsItem* item : cabinetsToDelete(getSelectedCabinetItems())) {
        deleteItem(item);
    }
    m_wiring.end();
    updateScreenData();
}

// ---- menu actions --------------------------------------------------------------------

void ScreenScene::cabinetCopyAction()
{
    copyCabinets();
}

void ScreenScene::cabinetCutAction()
{
    cutCabinets();
}

void ScreenScene::cabinetDeleteAction()
{
    deleteSomethings();
}

void ScreenScene::pasteAction()
{
    pasteCabinets();
}

void ScreenScene::deleteAllAction()
{
    const int answer =
        CustomMegBox::questionMessageBox(m_messageParent, tr("提示"), tr("是否清空当前屏幕?"), tr("是"), tr("否"));
    if (answer == 1) {
        clearScreen();
    }
}

// ---- a port's cabinet record dropped onto a cabinet ------------------------------------

CabinetControl* ScreenScene::portTailForDrop(const StructCabinet& port, const QList<QGraphicsItem*>& chain) const
{
    const QSet<QGraphicsItem*> skipped(chain.cbegin(), chain.cend());
    CabinetControl* tail = nullptr;
    for (CabinetControl* candidate : cabinetsInScene()) {
        if (skipped.contains(candidate) || !isOnPort(candidate, port)) {
            continue;
        }
        const quint16 connect = candidate->getCabinetInfo()->getUnConnectID();
        if (connect != Unconnected && (!tail || connect > tail->getCabinetInfo()->getUnConnectID())) {
            tail = candidate;
        }
    }
    // The chain's real end: a cabinet with a line out is no tail, whatever
    // its number says.
    QSet<CabinetControl*> seen;
    while (tail && !seen.contains(tail)) {
        seen.insert(tail);
        LineControl* out = qgraphicsitem_cast<LineControl*>(tail->getOutLineItem());
        CabinetControl* next = out ? asCabinet(out->getEndItem()) : nullptr;
        if (!next || skipped.contains(next) || seen.contains(next)) {
            break;
        }
        tail = next;
    }
    return tail;
}

void ScreenScene::disposeDropEvent(QGraphicsItem* target, StructCabinet dropped)
{
    CabinetControl* cabinet = asCabinet(target);
    if (!cabinet || cabinet->scene() != this || !cabinet->getCabinetInfo()) {
        return;
    }
    const CabinetInfo* info = cabinet->getCabinetInfo();
    if (int(info->getWidth()) != dropped.cabinetWidth || int(info->getHeight()) != dropped.cabinetHeight) {
        emit updateStatusBarMessage(tr("箱体规格不同，不能置换。"), false);
        return;
    }

    if (m_currentDevice) {
        m_currentDevice->setDevOnlineState(1);
    }
    dropped.onlineState = 1;
    setCurrentPortInfo(dropped, false);
    dropped.cabinetCount = DroppedTypeCount;
    setAddHavedCabinet(dropped, m_addCabinetFlag);

    m_wiring.begin();
    if (cabinet->hasLine()) {
        QList<QGraphicsItem*> chain = getPreviousCabinets(cabinet);
        chain.append(getNextCabinets(cabinet));
        chain.append(cabinet);
        bool portInChain = false;
        for (QGraphicsItem* item : qAsConst(chain)) {
            portInChain = portInChain || isOnPort(asCabinet(item), dropped);
        }
        CabinetControl* predecessor = portInChain ? nullptr : portTailForDrop(dropped, chain);

        sortByConnect(chain);
        for (QGraphicsItem* item : qAsConst(chain)) {
            m_wiring.push(new ReplaceCabinetInfo(m_document, asCabinet(item), m_currentDevice, 0, m_currentPortInfo));
        }
        // Behind the port's last cabinet; the link renumbers the chain.
        if (predecessor && !chain.isEmpty()) {
            linkCabinets(predecessor, asCabinet(chain.first()), false, false);
        }
    }
    for (CabinetControl* other : cabinetsInScene()) {
        other->setKeepDragStatus(false);
        other->setDragStatus(false);
    }
    emit HaveDeviceCabinetCountChanged();
    updateScreenData();
    m_wiring.end();
}
