#include "ScreenScene.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetPlacement.h"
#include "CabinetRelay.h"
#include "CabinetTemplate.h"
#include "CabinetsSelectRectControl.h"
#include "ChainHighlight.h"
#include "DeviceCabinets.h"
#include "DeviceControl.h"
#include "DeviceEditMode.h"
#include "GroupControl.h"
#include "LineControl.h"
#include "MoveCabinetsCommand.h"
#include "OpacityControl.h"
#include "RotationCenterControl.h"
#include "SceneGrid.h"
#include "SceneInfo.h"
#include "SceneSelection.h"
#include "ScreenTeardown.h"

#include <QGraphicsRectItem>
#include <QPainter>
#include <QTimer>
#include <QUndoStack>

#include <cmath>

namespace {

constexpr int SceneExtent = CanvasSize;
constexpr quint16 Unconnected = 0xFFFF;

CabinetControl* itemAsCabinet(QGraphicsItem* item)
{
    return qgraphicsitem_cast<CabinetControl*>(item);
}

// Undo takes items out in the reverse order of their coming: look from the
// end, so that taking thousands out one by one stays linear.
template <typename T>
void removeFromBack(QList<T>& list, const T& value)
{
    const int at = list.lastIndexOf(value);
    if (at >= 0)
        list.removeAt(at);
}

} // namespace

// ---- construction and destruction ------------------------------------------

ScreenScene::ScreenScene(unsigned char screenIndex, const QString& screenFilePath)
    : QGraphicsScene(nullptr)
    , m_document(new ScreenDocument(this))
{
    // No index: items move all the time and the scene holds thousands of them.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    // The canvas is fixed; without a rect the scene measures all its items
    // after every change to grow its bounds.
    setSceneRect(0, 0, CanvasSize, CanvasSize);
    connect(this, &QGraphicsScene::selectionChanged, this, [this]() {
        if (m_selectionBatchDepth > 0)
            m_selectionBatchChanged = true;
    });
    m_document->setScreenIndex(screenIndex);
    initScene(screenFilePath);
    clearSelection();
    m_selectedItems.clear();
    // Created after the load: loading never reads the current device.
    m_currentDevice = new DeviceBaseInfo();
}

ScreenScene::~ScreenScene()
{
    // A locate still running ends with its status while every record is
    // alive, so the receiving cards can be switched back.
    if (isBeaconRunning() || !m_beaconCabinets.isEmpty())
        stopBeacon();
    // Nobody outside hears about the rest of the teardown.
    blockSignals(true);
    m_pendingLine = nullptr;
    m_lineStartCabinet = nullptr;
    m_lineEndCabinet = nullptr;
    m_lastAddedCabinet = nullptr;
    releaseBeaconTimer();
    m_lastLoad.cabinets.clear();
    m_lastLoad.addedItems.clear();
    m_selectedItems.clear();
    m_movingItems.clear();
    m_beaconCabinets.clear();

    // Commands first, while everything they point at still exists: each one
    // frees what it holds out of the scene, and destroyed cabinets leave the
    // cabinet list through forgetCabinetObject.
    if (m_document)
        m_document->clearUndo();

    m_menus.destroy();

    // Lists that would point at freed items go first.
    const QList<QGraphicsItem*> clipboard = m_copiedItems;
    m_copiedItems.clear();
    m_selectedGroups.clear();
    ScreenTeardown::freeOwnedItems(*m_document, this, clipboard);
    m_currentDeviceControl = nullptr;
    ScreenTeardown::freeIfOutOf(m_canvasItem, this);
    m_canvasItem = nullptr;
    ScreenTeardown::freeIfOutOf(m_selectRectItem, this);
    m_selectRectItem = nullptr;
    delete m_currentDevice;
    m_currentDevice = nullptr;

    // Cabinets, lines, frames, groups and handles still in the scene, while
    // this class still exists, so no item reaches a half-destroyed scene.
    clear();
    delete m_document;
    m_document = nullptr;
}

void ScreenScene::initScene(const QString& screenFilePath)
{
    m_document->sceneInfo()->setScnenIndex(m_document->screenIndex());

    m_currentResolution = QSize(1920, 1080);
    m_document->setUuid(QUuid::createUuid());

    createMenus();

    relayToCabinets();
    connect(m_document, &ScreenDocument::changed, this, &ScreenScene::undoStackChangedSlot);
    connect(m_document, &ScreenDocument::selectionClearRequested, this, &ScreenScene::clearSelection);
    connect(m_document, &ScreenDocument::redrawRequested, this, &ScreenScene::redraw);
    connect(m_document, &ScreenDocument::viewResetRequested, this, [this]() {
        // The whole scene first: each item the clear deselects then finds it
        // to be repainted already instead of queueing a rectangle of its own.
        update();
        clearSelection();
    });
    connect(m_document, &ScreenDocument::editBegan, this, &ScreenScene::beginFrameBatch);
    connect(m_document, &ScreenDocument::editEnded, this, &ScreenScene::endFrameBatch);
    followDocumentTurns();
    followDocumentMoves();
    followDocumentGroups();
    followDocumentWiring();
    followDocumentLines();
    followDocumentFrames();
    followDocumentCabinets();
    m_selectedGroups.clear();

    m_canvasItem = new OpacityControl(QPointF(0, 0), 1, 1, QSizeF(64, 64));
    putItemIntoScene(m_canvasItem, true);
    m_canvasItem->hide();
    m_canvasItem->setAutoConnectPreview(m_autoLined);
    connect(this, &ScreenScene::signal_sysLanguageChanged, m_canvasItem, &OpacityControl::slot_sysLanguageChanged);

    m_selectRectItem = new CabinetsSelectRectControl();
    m_selectRectItem->setPos(-1000, -1000);
    putItemIntoScene(m_selectRectItem, true);

    m_copiedItems.clear();
    m_selectedItems.clear();
    m_contextPos = QPointF(0, 0);

    loadInitialScreenFile(screenFilePath);

    m_blink.makeTimer();
    connect(&m_blink, &LocateBlink::statusChanged, this, &ScreenScene::signal_setBeaconStatus);
    connect(&m_blink, &LocateBlink::redraw, this, [this]() { update(); });
    m_showLines = true;
}

void ScreenScene::loadInitialScreenFile(const QString& screenFilePath)
{
    // The view is not connected yet: no changSceneMode.
    m_sceneMode = SelectMode;
    if (!screenFilePath.isEmpty())
        loadScreenXml(screenFilePath);
}

void ScreenScene::registerCabinetItem(QGraphicsItem* item)
{
    if (!m_document->registerCabinet(item)) {
        return;
    }
    // A command that frees a cabinet it held out of the scene must not leave
    // a dangling entry behind.
    connect(itemAsCabinet(item), &QObject::destroyed, this, &ScreenScene::forgetCabinetObject);
}

void ScreenScene::forgetCabinetObject(QObject* object)
{
    QGraphicsItem* item = nullptr;
    CabinetControl* cabinet = nullptr;
    if (!m_document->forgetCabinet(object, item, cabinet)) {
        return;
    }
    // Only the pointer values are compared from here on: the object is half destroyed.
    removeFromBack(m_lastLoad.cabinets, cabinet);
    removeFromBack(m_lastLoad.addedItems, item);
    removeFromBack(m_selectedItems, item);
    removeFromBack(m_movingItems, item);
    removeFromBack(m_beaconCabinets, cabinet);
    if (m_lastAddedCabinet == cabinet) {
        m_lastAddedCabinet = nullptr;
    }
    if (m_lineStartCabinet == cabinet) {
        m_lineStartCabinet = nullptr;
    }
    if (m_lineEndCabinet == cabinet) {
        m_lineEndCabinet = nullptr;
    }
}

QList<CabinetControl*> ScreenScene::cabinetsInScene() const
{
    QList<CabinetControl*> result;
    const QList<QGraphicsItem*>& placed = m_document->placingSlots();
    result.reserve(placed.size());
    for (QGraphicsItem* item : placed) {
        if (item && item->scene() == this)
            result.append(static_cast<CabinetControl*>(item));
    }
    return result;
}

QList<QGraphicsItem*> ScreenScene::itemsTopmostFirst() const
{
    // The rectangle form sorts by the toolkit's own stacking rules; this
    // rectangle holds any item the editor can place.
    return items(QRectF(-1.0e7, -1.0e7, 2.0e7, 2.0e7), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
}

// ---- plain state --------------------------------------------------------------

void ScreenScene::setScreenName(const QString& name)
{
    m_document->setScreenName(name);
    for (CabinetControl* cabinet : cabinetsInScene())
        cabinet->getCabinetInfo()->setScreenName(name);
}

void ScreenScene::setAutoLined(bool on)
{
    m_autoLined = on;
    if (m_canvasItem)
        m_canvasItem->setAutoConnectPreview(on);
}

void ScreenScene::setCanvasInfoText(const QString& line1, const QString& line2, const QString& line3)
{
    if (m_canvasItem)
        m_canvasItem->setInfoTexts(line1, line2, line3);
}

void ScreenScene::showProperty()
{
    emit showPropertySignal(m_gridColor, m_sceneMode == PanMode, m_moveWidth, m_moveHeight);
}

void ScreenScene::restoreView()
{
    emit restoreViewSignal();
}

void ScreenScene::enableScene(bool enable)
{
    emit enableViewSignal(enable);
}

void ScreenScene::showLineCtrl(bool show)
{
    m_showLines = show;
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* item : all) {
        if (item->type() == LineControl::Type)
            item->setVisible(show);
    }
}

void ScreenScene::showSendInfo(bool show)
{
    m_showSendInfo = show;
    emit sendInfoVisableChanged(show);
}

void ScreenScene::showReciveInfo(bool show)
{
    m_showReciveInfo = show;
    emit receiveInfoVisableChanged(show);
}

void ScreenScene::showNetPortInfo(bool show)
{
    m_showNetPortInfo = show;
    emit netportInfoVisableChanged(show);
}

void ScreenScene::slot_shrinkageScence()
{
    emit signal_shrinkageScence();
}

void ScreenScene::showOnlineState(bool show)
{
    m_showOnlineState = show;
    emit onlineStateVisableChanged(show);
    update();
}

void ScreenScene::setShowType(SceneShowType type)
{
    m_showType = type;
}

void ScreenScene::setMode(SceneMode mode)
{
    m_sceneMode = mode;
}

void ScreenScene::enterAddLineMode(QGraphicsItem* item)
{
    m_sceneMode = AddLineMode;
    emit changSceneMode(AddLineMode);
    CabinetControl* picked = itemAsCabinet(item);
    if (!m_lineStartCabinet) {
        m_lineStartCabinet = picked;
        return;
    }
    const CabinetInfo* start = m_lineStartCabinet->getCabinetInfo();
    if (start->getDeviceInfo()->getDeviceID() != -1 && picked
        && !DeviceCabinets::onSamePort(picked->getCabinetInfo(), start)) {
        m_lineStartCabinet = picked;
        return;
    }
    m_lineEndCabinet = picked;
}

void ScreenScene::undoStackChangedSlot(int)
{
    if (m_addCabinetQuota != -1 && m_addCabinetQuota >= m_currentPortInfo.cabinetCount)
        emit addHaveDeviceCabinet(m_currentPortInfo);
}

void ScreenScene::slot_cutItemChanged(bool cut)
{
    if (m_cutPending) {
        // Emptying the clipboard hands the clones to the scene's own list.
        for (QGraphicsItem* item : qAsConst(m_copiedItems))
            registerCabinetItem(item);
        m_copiedItems.clear();
    }
    m_cutPending = cut;
}

void ScreenScene::slot_setCurrDeviceResolution(const QSize& resolution)
{
    m_currentResolution = resolution;
}

CabinetInfo* ScreenScene::singleSelectedRecord(const QString& refusal)
{
    const QList<CabinetInfo*> records = getSelectedCabinetInfos();
    if (records.size() > 1)
        emit updateStatusBarMessage(refusal, true);
    return records.size() == 1 ? records.first() : nullptr;
}

void ScreenScene::slot_readCabinetPara()
{
    if (CabinetInfo* record = singleSelectedRecord(tr("接收卡参数回读只支持单个箱体操作。")))
        emit signal_readScannerConfigFile(record);
}

void ScreenScene::slot_readCabinetFirmware()
{
    if (CabinetInfo* record = singleSelectedRecord(tr("接收卡固件程序回读只支持单个箱体操作。")))
        emit signal_readScannerFirmware(record);
}

void ScreenScene::cabinetPosChanged() {}

// ---- item bookkeeping of the undo commands ----------------------------------

void ScreenScene::cancelAddLine()
{
    if (m_sceneMode == AddLineMode)
        endAddLine();
}

void ScreenScene::endAddLine()
{
    m_lineStartCabinet = nullptr;
    if (m_pendingLine) {
        LineControl* line = m_pendingLine;
        m_pendingLine = nullptr;
        CabinetControl* start = itemAsCabinet(line->getStartItem());
        // A wired chain head keeps its device; any other start cabinet left
        // without lines leaves its frame, as when a line is taken out.
        const bool keep = start && !start->hasInLine() && start->getDeviceControl()
                          && start->getCabinetInfo()->getUnConnectID() != Unconnected;
        if (line->scene() == this)
            takeOutOfScene(line);
        if (start) {
            // The drawing line is normally not linked; never unlink a real one.
            if (start->getOutLineItem() == line)
                start->removeLines(false, true);
            if (!keep && !start->hasInLine() && !start->hasOutLine())
                detachCabinetFromDevice(start);
            if (CabinetCenterControl* centre = start->getCabinetCenterControl())
                centre->updateSize(false);
        }
        m_lineEndCabinet = nullptr;
        delete line;
    }
    m_sceneMode = SelectMode;
    emit changSceneMode(SelectMode);
}

void ScreenScene::removeItemNoUndo(QGraphicsItem* item, bool removeFromScene)
{
    if (!item) {
        return;
    }
    // The rotation handles came into the scene after their owner: they
    // leave first, so that an undo taking items out newest first takes each
    // off the end of the scene's list (see takeOutOfScene).
    if (itemAsCabinet(item) || qgraphicsitem_cast<GroupControl*>(item)) {
        detachRotationHandles(item);
    }
    if (removeFromScene && item->scene() == this) {
        takeOutOfScene(item);
    }
    if (CabinetControl* cabinet = itemAsCabinet(item)) {
        if (cabinet == m_lineStartCabinet) {
            m_lineStartCabinet = nullptr;
        }
        if (cabinet == m_lineEndCabinet) {
            m_lineEndCabinet = nullptr;
        }
        removeFromBack(m_selectedItems, item);
        if (!cabinet->hasLine() && cabinet->getDeviceControl()) {
            detachCabinetFromDevice(cabinet);
        }
        return;
    }
    if (LineControl* line = qgraphicsitem_cast<LineControl*>(item)) {
        if (CabinetControl* start = itemAsCabinet(line->getStartItem())) {
            start->removeLines(false, true);
            if (!start->hasInLine()) {
                detachCabinetFromDevice(start);
            }
        }
        if (CabinetControl* end = itemAsCabinet(line->getEndItem())) {
            if (end == m_lineStartCabinet) {
                m_lineStartCabinet = nullptr;
            }
            end->removeLines(true, false);
            if (!end->hasOutLine()) {
                detachCabinetFromDevice(end);
            }
        }
        return;
    }
    if (GroupControl* group = qgraphicsitem_cast<GroupControl*>(item)) {
        m_document->removeGroup(group);
    }
}

void ScreenScene::takeOutOfScene(QGraphicsItem* item)
{
    // The toolkit finds a top-level item it takes out by a search from the
    // front of its list once the list is in stacking order (after any query
    // of the items at a place) or has a gap; in insertion order without gaps
    // it takes the newest off the end at once. Adding an item puts the list
    // back in that order: an item added and taken out again, once per turn
    // of the event loop (each one leaves an entry in the toolkit's polish
    // list until then), so that an undo taking items out newest first takes
    // each off the end while no gap comes between.
    if (!m_insertionOrderRestored) {
        m_insertionOrderRestored = true;
        QGraphicsRectItem marker;
        addItem(&marker);
        removeItem(&marker);
        QTimer::singleShot(0, this, [this]() { m_insertionOrderRestored = false; });
    }
    removeItem(item);
}

void ScreenScene::detachCabinetFromDevice(QGraphicsItem* item)
{
    CabinetControl* cabinet = itemAsCabinet(item);
    if (!cabinet) {
        return;
    }
    CabinetInfo* info = cabinet->getCabinetInfo();
    info->setModelId(-1);
    if (info->getDeviceInfo()->getDeviceID() == -1) {
        return;
    }
    emit HaveDeviceCabinetCountChanged();
    DeviceControl* frame = cabinet->getDeviceControl();
    if (!frame || !m_document->hasDeviceFrame(frame)) {
        frame = findDeviceControl(info->getDeviceInfo());
    }
    if (!frame) {
        return;
    }
    leaveDeviceFrame(cabinet, frame);
}

void ScreenScene::leaveDeviceFrame(CabinetControl* cabinet, DeviceControl* frame)
{
    frame->removeCabinetItem(cabinet);
    cabinet->setDeviceControl(nullptr);
    if (!frame->getCabinetItems().isEmpty()) {
        return;
    }
    m_wiring.keepDroppedFrameOffset(frame->getDeviceBaseInfo(), frame->getMapPosition());
    emit signal_removeDeviceControl(m_document->screenName(), DeviceBaseInfo(*frame->getDeviceBaseInfo()));
    destroyDeviceFrame(frame);
}

void ScreenScene::destroyDeviceFrame(DeviceControl* frame)
{
    disconnect(frame, &DeviceControl::signal_deviceCtrlMoving, this, &ScreenScene::slot_deviceCtrlMoveing);
    disconnect(frame, &DeviceControl::signal_deviceCtrlMoveStop, this, &ScreenScene::slot_currDeviceMoved);
    m_document->removeDeviceFrame(frame);
    // The scene must not keep the frame it frees.
    if (m_currentDeviceControl == frame) {
        m_currentDeviceControl = nullptr;
    }
    if (frame->scene() == this) {
        takeOutOfScene(frame);
        // A frame usually sits among older items: its leaving leaves a gap,
        // which the next removal closes before it searches (see
        // takeOutOfScene).
        m_insertionOrderRestored = false;
    }
    delete frame;
}

void ScreenScene::connectCabinetSignals(CabinetControl* cabinet)
{
    // Once per cabinet; the scene's broadcasts reach the cabinets through
    // relayToCabinets instead of one connection per cabinet and signal (a
    // signal with thousands of connections makes every further connect slow).
    // The mark is a member, not a dynamic property: a property gives every
    // cabinet's object an extra block of its own. The position signal is
    // left unconnected: the scene has nothing to do on it, and a connected
    // signal costs a call per cabinet and step of every move.
    if (!cabinet || cabinet->isConnectedToScene())
        return;
    cabinet->setConnectedToScene();
    connect(cabinet, &CabinetControl::cabinetLineHightLight, this, &ScreenScene::heightLight);
    connect(cabinet, &CabinetControl::cabinetCenterPress, this, &ScreenScene::enterAddLineMode);
    connect(cabinet, &CabinetControl::cabinetDragEnterSignal, this, &ScreenScene::updateDragStatus);
    connect(cabinet, &CabinetControl::cabinetDropSignal, this, &ScreenScene::disposeDropEvent);
    connect(cabinet, &CabinetControl::cabinetDBClick, this, &ScreenScene::groupCabinetHaveDBClick);
}

void ScreenScene::relayToCabinets()
{
    const CabinetRelay* relay = &m_relay;
    connect(this, &ScreenScene::sendInfoVisableChanged, relay, &CabinetRelay::sendInfo);
    connect(this, &ScreenScene::receiveInfoVisableChanged, relay, &CabinetRelay::receiveInfo);
    connect(this, &ScreenScene::netportInfoVisableChanged, relay, &CabinetRelay::netPortInfo);
    connect(this, &ScreenScene::setSnaptoGrid, relay, &CabinetRelay::snapToGrid);
    connect(this, &ScreenScene::setSnaptoCabinet, relay, &CabinetRelay::snapToCabinet);
    connect(this, &ScreenScene::setMoveStep, relay, &CabinetRelay::moveStep);
    connect(this, &ScreenScene::setMoveWidth, relay, &CabinetRelay::moveWidth);
    connect(this, &ScreenScene::setMoveHeight, relay, &CabinetRelay::moveHeight);
    connect(this, &ScreenScene::onlineStateVisableChanged, relay, &CabinetRelay::onlineState);
    connect(this, &ScreenScene::signal_viewScaleChanged, relay, &CabinetRelay::scale);
    connect(this, &ScreenScene::signal_sysLanguageChanged, relay, &CabinetRelay::language);
    connect(this, &ScreenScene::signal_movingCabinets, relay, &CabinetRelay::moving);
}

// ---- device frames and stacking order ----------------------------------------

DeviceControl* ScreenScene::getCurrDeviceControl()
{
    if (m_document->deviceFrames().isEmpty())
        m_currentDeviceControl = nullptr;
    return m_currentDeviceControl;
}

void ScreenScene::slot_currDeviceMoved(DeviceControl* frame, QPointF displacement, QPointF p1, QPointF p2)
{
    if (!frame)
        return;
    const QList<QGraphicsItem*> cabinets = frame->getCabinetItems();
    if (cabinets.isEmpty() || (std::abs(displacement.x()) < 1.0 && std::abs(displacement.y()) < 1.0))
        return;
    m_document->undoStack()->beginMacro(QString());
    m_document->undoStack()->push(new MoveCabinetsCommand(cabinets, displacement, m_document, p1, p2, true));
    m_document->undoStack()->endMacro();
}

void ScreenScene::bringToTop(DeviceControl* frame)
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    m_topZValue += m_zStep;
    if (frame)
        frame->setZValue(m_topZValue);
    m_topZValue += m_zStep;
    // Each frame recomputes once for the whole selection, not per cabinet.
    ItemOrder::stackAt(selected, m_topZValue, m_zStep);
    m_topZValue += m_zStep;
}

void ScreenScene::beginSelectionBatch()
{
    ++m_selectionBatchDepth;
}

void ScreenScene::endSelectionBatch()
{
    if (m_selectionBatchDepth <= 0 || --m_selectionBatchDepth > 0)
        return;
    if (m_selectionBatchChanged) {
        m_selectionBatchChanged = false;
        emit selectionChanged();
    }
}

void ScreenScene::selectionIs(const QList<QGraphicsItem*>& items)
{
    if (m_selectionBatchDepth == 0)
        m_selectionCache.take(items, false);
}

void ScreenScene::beginFrameBatch()
{
    if (m_frameBatchDepth++ > 0)
        return;
    // Frames made while the batch is open recompute as usual.
    m_batchedFrames.clear();
    m_batchedFrames.reserve(m_document->deviceFrames().size());
    for (DeviceControl* frame : m_document->deviceFrames()) {
        frame->beginCabinetMoves();
        m_batchedFrames.append(frame);
    }
}

void ScreenScene::endFrameBatch()
{
    if (m_frameBatchDepth <= 0 || --m_frameBatchDepth > 0)
        return;
    const QList<QPointer<DeviceControl>> frames = std::move(m_batchedFrames);
    m_batchedFrames.clear();
    for (const QPointer<DeviceControl>& frame : frames) {
        if (frame)
            frame->endCabinetMoves();
    }
}

void ScreenScene::bringToTop()
{
    bringToTop(nullptr);
}

void ScreenScene::sendToBottom()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    m_bottomZValue -= m_zStep;
    ItemOrder::stackAt(selected, m_bottomZValue, m_zStep);
    m_bottomZValue -= m_zStep;
}

void ScreenScene::commitCabinetMove(const QPointF& from, const QPointF& to)
{
    const QPointF offset = to - from;
    if (std::abs(offset.x()) >= 1.0 || std::abs(offset.y()) >= 1.0) {
        m_document->undoStack()->beginMacro(QString());
        m_document->undoStack()->push(new MoveCabinetsCommand(m_movingItems, offset, m_document, from, to, false));
        m_document->undoStack()->endMacro();
    }
    for (QGraphicsItem* item : qAsConst(m_movingItems)) {
        item->setSelected(true);
        CabinetControl* cabinet = itemAsCabinet(item);
        if (cabinet && m_deviceEditMode)
            DeviceEditMode::showTurnHandle(cabinet, this);
    }
    m_movingItems.clear();
}

// ---- background, grid and view scale -------------------------------------------

void ScreenScene::setShowGrid(bool on)
{
    m_showGrid = on;
    update();
}

void ScreenScene::setGridColor(const QColor& color)
{
    m_gridColor = color;
    update();
}

void ScreenScene::applySnapToGrid(bool on)
{
    m_snapToGrid = on;
    if (m_selectRectItem)
        m_selectRectItem->setSnapToGrid(on);
    emit setSnaptoGrid(on);
}

void ScreenScene::applySnapToCabinet(bool on)
{
    m_snapToCabinet = on;
    if (m_selectRectItem)
        m_selectRectItem->setSnapToCabinet(on);
    emit setSnaptoCabinet(on);
}

void ScreenScene::applyMoveStep(int step)
{
    m_moveStep = step;
    if (m_selectRectItem)
        m_selectRectItem->setMoveStep(step);
    update();
    emit setMoveStep(step);
}

void ScreenScene::applyMoveWidth(int width)
{
    m_moveWidth = width;
    if (m_selectRectItem)
        m_selectRectItem->setMoveWidth(width);
    update();
    emit setMoveWidth(width);
}

void ScreenScene::applyMoveHeight(int height)
{
    m_moveHeight = height;
    if (m_selectRectItem)
        m_selectRectItem->setMoveHeight(height);
    update();
    emit setMoveHeight(height);
}

void ScreenScene::viewScaleChanged(double scale)
{
    if (m_showGrid)
        m_gridVisibleAtScale = SceneGrid::visibleAtScale(m_moveWidth, m_moveHeight, scale);
    m_menus.followScale(scale);
    if (DeviceControl* frame = getCurrDeviceControl())
        frame->layoutInfoItems();
}

void ScreenScene::setViewScale(double scale)
{
    m_viewScale = scale;
    emit signal_viewScaleChanged(scale);
    for (DeviceControl* frame : m_document->deviceFrames())
        frame->setScale(scale);
    // A line's box grows with its arrow when zoomed out: each line hears the
    // new zoom through its start cabinet.
    for (CabinetControl* cabinet : cabinetsInScene()) {
        if (auto* line = qgraphicsitem_cast<LineControl*>(cabinet->getOutLineItem()))
            line->setScale(scale);
    }
}

void ScreenScene::setFrontView(bool front)
{
    m_frontView = front;
    update();
    if (DeviceControl* frame = getCurrDeviceControl())
        frame->layoutInfoItems();
}

void ScreenScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, QColor(91, 96, 106));
    if (m_showGrid && m_gridVisibleAtScale)
        SceneGrid::draw(painter, rect, m_gridColor, SceneExtent + m_gridExtentMargin, m_moveWidth, m_moveHeight);
}

// ---- device frames of wired cabinets, edit mode ------------------------------

void ScreenScene::addCabinetToDeviceFrame(QGraphicsItem* item)
{
    CabinetControl* cabinet = itemAsCabinet(item);
    if (!cabinet)
        return;
    cabinet->setZValue(m_topZValue);
    CabinetInfo* info = cabinet->getCabinetInfo();
    DeviceBaseInfo* device = info->getDeviceInfo();
    if (device->getDeviceID() == -1) {
        emit signal_cabinetsInDeviceChanged(nullptr);
        return;
    }
    DeviceControl* frame = findDeviceControl(device);
    if (!frame) {
        frame = new DeviceControl(quint16(m_document->deviceFrames().size() + 1), device, QString());
        if (m_currentDevice)
            frame->setVisible(*frame->getDeviceBaseInfo() == *m_currentDevice);
        connect(frame, &DeviceControl::signal_deviceCtrlMoving, this, &ScreenScene::slot_deviceCtrlMoveing);
        connect(frame, &DeviceControl::signal_selectCabinetsInDevice, this,
                &ScreenScene::slot_selectCabinetsInDevice);
        connect(frame, &DeviceControl::signal_enterEditMode, this, &ScreenScene::slot_enterEditMode);
        connect(frame, &DeviceControl::signal_setDefaultCursor, this, &ScreenScene::signal_setViewDefaultCursor);
        connect(frame, &DeviceControl::signal_deviceCtrlMoveStop, this, &ScreenScene::slot_currDeviceMoved);
        frame->setMapPosition(m_wiring.droppedFrameOffset(device, QPoint(info->getOffsetX(), info->getOffsetY())));
        moveCabinetToFrame(cabinet, frame);
        frame->setScale(m_viewScale);
        m_document->addDeviceFrame(frame);
        addItem(frame);
        emit AddDeviceControlSignal(frame);
        m_currentDeviceControl = frame;
        emit signal_deviceSelectChanged(DeviceEditMode::operationOf(device));
        bringToTop(frame);
        frame->slot_recalculateInfoPos();
        emit HaveDeviceCabinetCountChanged();
    } else {
        moveCabinetToFrame(cabinet, frame);
        emit HaveDeviceCabinetCountChanged();
    }
    emit signal_cabinetsInDeviceChanged(frame);
}

void ScreenScene::moveCabinetToFrame(CabinetControl* cabinet, DeviceControl* frame)
{
    if (DeviceCabinets::joinFrame(cabinet, frame))
        followDeviceEditMode(cabinet);
}

void ScreenScene::putItemIntoScene(QGraphicsItem* item, bool addToScene)
{
    if (!item) {
        return;
    }
    if (addToScene && item->scene() != this) {
        addItem(item);
    }
    if (CabinetControl* cabinet = itemAsCabinet(item)) {
        attachRotationHandles(cabinet);
        if (RotationCenterControl* handle = cabinet->getRotationCenterControl()) {
            if (handle->homeScene() == this || handle->scene() == this) {
                cabinet->setRotationCenter(handle->scenePos());
            }
        }
        followDeviceEditMode(cabinet);
        return;
    }
    if (LineControl* line = qgraphicsitem_cast<LineControl*>(item)) {
        line->setScale(m_viewScale);
        if (line != m_pendingLine) {
            line->setZValue(m_topZValue + 0.001);
            addCabinetToDeviceFrame(line->getStartItem());
            addCabinetToDeviceFrame(line->getEndItem());
        }
        followDeviceEditMode(line);
        return;
    }
    if (GroupControl* group = qgraphicsitem_cast<GroupControl*>(item)) {
        m_document->addGroup(group);
        attachRotationHandles(group);
    }
}

void ScreenScene::applyDeviceEditMode(DeviceControl* frame, bool enter)
{
    if (!frame)
        return;
    m_deviceEditMode = enter;
    emit signal_enterEditMode(frame, enter);
    if (enter)
        clearSelection();
    emit signal_editModeChanged(DeviceEditMode::dressButton(frame, enter));
    DeviceEditMode::applyToCabinets(cabinetsInScene(), frame, enter);
    clearSelection();
    m_selectedItems.clear();
    frame->update();
    update();
}

// ---- selection, highlighting, current port -----------------------------------

void ScreenScene::updateSelection()
{
    emit sceneHasChangedSignal(this);
    if (m_keyHeld || !m_arrowKeysReleased)
        return;
    SceneSelection::markWholeGroups(m_selectionCache.selection(), m_selectedItems, *m_document);
}

void ScreenScene::heightLight(QGraphicsItem* item)
{
    CabinetControl* cabinet = itemAsCabinet(item);
    if (!cabinet)
        return;
    m_selectedItems.clear();
    QList<QGraphicsItem*> chain = getPreviousCabinets(cabinet);
    chain.append(cabinet);
    chain.append(getNextCabinets(cabinet));
    ChainHighlight::select(chain, m_selectedItems);
}

void ScreenScene::updateDragStatus(QGraphicsItem* item, bool entered, int)
{
    CabinetControl* cabinet = itemAsCabinet(item);
    if (entered && cabinet) {
        QList<QGraphicsItem*> chain = getPreviousCabinets(cabinet);
        chain.append(getNextCabinets(cabinet));
        ChainHighlight::dragEntered(cabinet, chain);
        return;
    }
    ChainHighlight::dragLeft(cabinet, [this]() { return cabinetsInScene(); });
}

void ScreenScene::slot_selectCabinetsInDevice(DeviceControl* frame)
{
    if (!frame)
        return;
    bringToTop(frame);
    m_selectedItems = frame->getCabinetItems();
    updateSelection();
}

void ScreenScene::selectPortCabinets(const StructCabinet& port)
{
    clearSelection();
    m_selectedItems.clear();
    getPortCabinetItems(port.portName, quint8(port.deviceIndex), quint8(port.portIndex), m_selectedItems);
    for (QGraphicsItem* item : qAsConst(m_selectedItems))
        item->setSelected(true);
    bringToTop();
    updateSelection();
}

void ScreenScene::setCurrentPortInfo(const StructCabinet& port, bool keepModeAndSelection)
{
    if (!m_currentDevice)
        m_currentDevice = new DeviceBaseInfo();
    DeviceCabinets::setFromPort(*m_currentDevice, port);
    m_currentPortIndex = qint16(port.portIndex);
    m_currentDeviceIndex = qint16(port.deviceIndex);
    if (!keepModeAndSelection) {
        selectPortCabinets(port);
        m_sceneMode = SelectMode;
        emit changSceneMode(SelectMode);
    }
}

bool ScreenScene::setAddCabinetInfo(const QString& factory, const QString& cabinetName, float physicalWidth,
                                    float physicalHeight, float weight, int power, int voltage, float pixelPitch)
{
    if (!CabinetTemplate::acceptNames(factory, cabinetName)) {
        emit updateStatusBarMessage(tr("箱体厂家或型号名称无效。"), true);
        return false;
    }
    m_addFactory = factory;
    m_addCabinetName = cabinetName;
    CabinetTemplate::setPhysical(m_currentPortInfo, physicalWidth, physicalHeight, weight, power, voltage, pixelPitch);
    m_addCabinetFilePath
        = CabinetPlacement::filePath(factory, cabinetName, m_addCabinetSize.width(), m_addCabinetSize.height());
    return true;
}
