// Adding cabinets: the template and the current port, the cabinet limit and
// the placing of items (the records and chains: CabinetPlacement).
#include "ScreenScene.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetPlacement.h"
#include "ChainNumbering.h"
#include "DeviceControl.h"
#include "OpacityControl.h"

#include <algorithm>

// ---- template, current port and limit ------------------------------------------

void ScreenScene::setAddCabinetFlag(bool flag)
{
    // Starting or ending an adding round forgets the last placed cabinet, which placeCabinetItem
    // hands to linkAdded. Without this, the first cabinet of a new round would be offered the
    // previous round's last one as its neighbour.
    m_addCabinetFlag = flag;
    m_lastAddedCabinet = nullptr;
}

// Sets the size of the cabinets to come and the quota, where -1 means that no remainder is kept.
// The remainder itself lives in m_currentPortInfo.cabinetCount and isn't touched here.
void ScreenScene::setAddCabinetSize(const QSize& size, int quota)
{
    m_addCabinetSize = size;
    if (m_canvasItem) {
        if (m_canvasItem->isRowAddMode()) {
            // In row adding the canvas cells keep a fixed 150 by 150, whatever the cabinet size.
            m_canvasItem->setCellSize(150, 150);
        } else {
            m_canvasItem->setCellSize(size.width(), size.height());
        }
    }
    m_addCabinetQuota = quota;
    if (!findDeviceControl(m_currentDevice)) {
        emit signal_deviceSelectChanged(OperateNoDevice);
    }
}

void ScreenScene::setAddHavedCabinet(const StructCabinet& entry, bool flag)
{
    m_addCabinetFlag = flag;
    // The entry's cabinetCount becomes the running remainder that createCabinetOfCurrentType
    // lowers. The same number passed as quota below stays unchanged and only tells whether
    // counting applies.
    m_currentPortInfo = entry;
    setAddCabinetSize(QSize(entry.cabinetWidth, entry.cabinetHeight), entry.cabinetCount);
    m_lastAddedCabinet = nullptr;
}

// Not a plain query: when the sum fits, it is stored as the new count, so call this once per
// addition and only when the cabinets are about to be placed. With a maximum of 16, a sum of 16 is
// accepted and stored; 17 is refused with a status bar message and the old count stays.
bool ScreenScene::isCabinetLimitExceeded(int adding)
{
    const qint64 sum = CabinetPlacement::countAfter(m_cabinetCount, adding);
    if (sum <= qint64(m_maxCabinetNum)) {
        m_cabinetCount = quint16(sum);
        return false;
    }
    emit updateStatusBarMessage(CabinetPlacement::limitMessage(sum, m_maxCabinetNum), true);
    return true;
}

void ScreenScene::recountCabinets()
{
    // Capped before the cast, since 65536 cabinets would otherwise wrap round to a count of 0.
    m_cabinetCount = quint16(std::min<int>(cabinetsInScene().size(), 0xFFFF));
}

void ScreenScene::setAddRowMode(bool on)
{
    if (!m_canvasItem) {
        return;
    }
    m_canvasItem->setVisible(on);
    // placeCabinetItem reads this mode back from the canvas item and detaches new cabinets while
    // it is on.
    m_canvasItem->setRowAddMode(on);
}

void ScreenScene::setCanvasItemVisible(bool on)
{
    if (!m_canvasItem) {
        return;
    }
    m_canvasItem->setVisible(on);
    m_canvasItem->update();
}

// While adding is active, the centre controls ignore hovering. Leaving the mode restores hovering
// but doesn't show the canvas item again; setCanvasItemVisible or setAddRowMode does that.
void ScreenScene::setAddModeActive(bool on)
{
    for (CabinetControl* cabinet : cabinetsInScene()) {
        if (CabinetCenterControl* centre = cabinet->getCabinetCenterControl()) {
            centre->setAcceptHoverEvents(!on);
        }
    }
    if (on && m_canvasItem) {
        m_canvasItem->hide();
    }
}

StructCabinet ScreenScene::makeCurrentPortRecord() const
{
    return CabinetPlacement::portRecord(m_currentDevice, m_currentDeviceIndex, m_currentPortIndex);
}

int ScreenScene::nextConnectIndex(CabinetControl* except, qint8 deviceIndex, qint8 port,
                                  const QString& portName) const
{
    return ChainNumbering::nextConnectIndex(*m_document, this, except, deviceIndex, port, portName);
}

// ---- placing items -----------------------------------------------------------------

CabinetControl* ScreenScene::createCabinetOfCurrentType()
{
    // The remainder drops before the cabinet is made, so the port info passed on already holds the
    // lowered count. There is no check for zero here; callers test the remainder first.
    if (m_addCabinetQuota != -1) {
        --m_currentPortInfo.cabinetCount;
    }
    return CabinetPlacement::makeCabinet({m_addCabinetSize, m_addFactory, m_addCabinetName, m_addCabinetFilePath,
                                          m_currentPortInfo, m_currentDevice, m_currentDeviceIndex,
                                          m_currentPortIndex});
}

void ScreenScene::applyDisplaySettings(CabinetControl* item)
{
    item->sendinfoVisableChanged(m_showSendInfo);
    item->receiveInfoVisableChanged(m_showReciveInfo);
    item->netportInfoVisableChanged(m_showNetPortInfo);
    item->setShowOnlineState(m_showOnlineState);
    item->setSnaptoGrid(m_snapToGrid);
    item->setSnaptoCabinet(m_snapToCabinet);
    item->setSetpofGrid(m_moveStep);
    item->setWidthOfGrid(m_moveWidth);
    item->setHeightOfGrid(m_moveHeight);
}

// Places one cabinet, either from a saved record or as a new one. A null item is skipped and still
// reported as success.
bool ScreenScene::placeCabinetItem(CabinetControl* item, int x, int y, bool fromRecord, bool inBatch)
{
    if (!item) {
        return true;
    }
    CabinetPlacement::placeRecord(item, x, y, m_viewScale, m_document->screenName());
    registerCabinetItem(item);
    if (fromRecord) {
        CabinetPlacement::addRecorded(*m_document, item, inBatch);
    } else {
        CabinetPlacement::addNew(*m_document, m_wiring, item, QPointF(x, y), m_currentDevice, m_currentPortIndex);
    }
    const bool detached = m_canvasItem && m_canvasItem->isRowAddMode();
    if (detached) {
        CabinetPlacement::detach(item);
    }
    // Only a single new cabinet with a device and port chosen is linked here. Cabinets of a batch
    // are left to addCabinetGrid, which connects them together once all are placed.
    if (!fromRecord && !detached && m_currentDeviceIndex >= 0 && m_currentPortIndex >= 0 && !inBatch
        && m_autoLined) {
        if (CabinetPlacement::linkAdded(*m_document, m_wiring, cabinetsInScene(), item, m_lastAddedCabinet,
                                        makeCurrentPortRecord(), m_currentDevice)) {
            m_currentPortInfo.portIndex = m_currentPortIndex;
        }
        // Updated even when linkAdded returns false, so the next single cabinet is always offered
        // the latest one placed.
        m_lastAddedCabinet = item;
    }
    connectCabinetSignals(item);
    if (!fromRecord) {
        emit addCabinetsSignal();
    }
    // Gives the newcomer the scene's present display, snap and move settings, which it would
    // otherwise lack.
    applyDisplaySettings(item);
    return true;
}

bool ScreenScene::addCabinetGrid(int rows, int columns, bool autoConnect, LineConnectType pattern, int x0, int y0)
{
    if (m_addCabinetQuota != -1 && m_currentPortInfo.cabinetCount <= 0) {
        return true;
    }
    const int w = m_addCabinetSize.width();
    const int h = m_addCabinetSize.height();
    // A 1 by 1 grid isn't a batch, so its cabinet takes the single linking path in
    // placeCabinetItem, and the test for more than one item below skips it.
    const bool inBatch = rows > 1 || columns > 1;
    QList<QGraphicsItem*> added;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Tested before each cabinet. With 5 left and a grid of 2 rows by 3 columns, the first
            // row takes 3, the second takes 2, and the sixth cell switches to select mode instead.
            if (m_addCabinetFlag && m_currentPortInfo.cabinetCount <= 0) {
                m_sceneMode = SelectMode;
                emit changSceneMode(SelectMode);
                break;
            }
            CabinetControl* item = createCabinetOfCurrentType();
            // Cells touch without gaps: with x0 at 100 and a width of 128, column 2 starts at 356.
            placeCabinetItem(item, x0 + c * w, y0 + r * h, false, inBatch);
            added.append(item);
        }
    }
    if (autoConnect && added.size() > 1) {
        connectCabinets(pattern, added);
    }
    emit addCabinetsSignal();
    return true;
}

void ScreenScene::addCabinetsInArea(const QPointF& press, const QPointF& current, bool commit)
{
    const CabinetPlacement::Block block = CabinetPlacement::blockOf(press, current, m_addCabinetSize);
    // While the drag goes on, only the canvas preview follows it; neither the count nor the
    // document changes.
    if (!commit) {
        if (m_canvasItem) {
            m_canvasItem->setGridSize(block.cols, block.rows, block.anchor);
        }
        return;
    }
    // The block is judged as a whole, so going over the limit places none of it.
    if (isCabinetLimitExceeded(block.rows * block.cols)) {
        return;
    }
    // One begin and end pair encloses both the placing and the connecting, as both may change the
    // wiring.
    m_wiring.begin();
    addCabinetGrid(block.rows, block.cols, m_autoLined, block.pattern, block.origin.x(), block.origin.y());
    m_wiring.end();
}

void ScreenScene::addCabinetAtPoint(const QPointF& point)
{
    // A device without a port, or the reverse, counts as neither, so both indices are cleared
    // together and no linking follows.
    if (m_currentDeviceIndex < 0 || m_currentPortIndex < 0) {
        m_currentDeviceIndex = -1;
        m_currentPortIndex = -1;
    }
    // Checked before the limit, which counts the cabinet in when it accepts.
    if (m_addCabinetQuota != -1 && m_currentPortInfo.cabinetCount <= 0) {
        return;
    }
    if (isCabinetLimitExceeded(1)) {
        return;
    }
    m_wiring.begin();
    CabinetControl* item = createCabinetOfCurrentType();
    const QPoint at = CabinetPlacement::centredOn(point, m_addCabinetSize);
    placeCabinetItem(item, at.x(), at.y(), false, false);
    m_wiring.end();
    updateScreenData();
}

// Makes the scene's items follow the document's signals. Call it once per document, as a second
// call would connect every handler again and run each twice.
void ScreenScene::followDocumentCabinets()
{
    const auto rotateAbout = [](CabinetControl* cabinet, double angle, const QPointF& origin) {
        cabinet->setTransformOriginPoint(origin);
        cabinet->setRotation(angle);
    };
    // A new cabinet in or out of the screen, at its place; the view reset.
    const auto placeAt = [this](CabinetId id, const QPointF& at, bool in) {
        if (CabinetControl* cabinet = m_document->cabinetItem(id)) {
            if (in)
                putItemIntoScene(cabinet, true);
            else
                removeItemNoUndo(cabinet, true);
            cabinet->setPos(at);
        }
        clearSelection();
        update();
    };
    connect(m_document, &ScreenDocument::cabinetPlaced, this,
            [placeAt](CabinetId id, const QPointF& at) { placeAt(id, at, true); });
    connect(m_document, &ScreenDocument::cabinetUnplaced, this,
            [placeAt](CabinetId id, const QPointF& back) { placeAt(id, back, false); });
    // The undo puts a deleted cabinet back unturned, then turns it again.
    connect(m_document, &ScreenDocument::cabinetUnturning, this, [this, rotateAbout](CabinetId id) {
        if (CabinetControl* cabinet = m_document->cabinetItem(id)) {
            // Unturned before its position is read, because scenePos includes rotation. A 100 by
            // 100 item at (0, 0), turned 90 degrees about (50, 50), would report (100, 0).
            rotateAbout(cabinet, 0.0, cabinet->getRotationCenter());
            m_heldCabinets.insert(id, HeldCabinet{cabinet->scenePos(), cabinet->getRotationCenter()});
        }
    });
    connect(m_document, &ScreenDocument::cabinetRemoved, this, [this](CabinetId id) {
        if (CabinetControl* cabinet = m_document->cabinetItem(id))
            removeItemNoUndo(cabinet, true);
    });
    connect(m_document, &ScreenDocument::cabinetReturning, this, [this](CabinetId id) {
        CabinetControl* cabinet = m_document->cabinetItem(id);
        // Only looked up, not taken: the rotation centre in the same entry is still needed by the
        // cabinetReturned handler.
        const auto held = m_heldCabinets.constFind(id);
        if (cabinet && held != m_heldCabinets.constEnd())
            cabinet->setPos(held->position);
    });
    connect(m_document, &ScreenDocument::cabinetShown, this, [this](CabinetId id) {
        if (CabinetControl* cabinet = m_document->cabinetItem(id))
            putItemIntoScene(cabinet, true);
    });
    // Its handle gave it a turn's origin as it came in; the kept one counts.
    connect(m_document, &ScreenDocument::cabinetReturned, this, [this, rotateAbout](CabinetId id) {
        CabinetControl* cabinet = m_document->cabinetItem(id);
        // Taken before the null test, so the entry goes even when the cabinet no longer exists.
        const HeldCabinet held = m_heldCabinets.take(id);
        if (!cabinet)
            return;
        cabinet->setRotationCenter(CabinetControl::plainScenePos(cabinet) + held.rotationCentre);
        // The angle comes from the cabinet's info, since the item's own rotation was set to 0 on
        // unturning.
        rotateAbout(cabinet, cabinet->getCabinetInfo()->getRotationAngle(), cabinet->getRotationCenter());
    });
    connect(m_document, &ScreenDocument::cabinetDropped, this, [this](CabinetId id) {
        m_heldCabinets.remove(id);
        CabinetControl* cabinet = m_document->cabinetItem(id);
        // A cabinet still in a scene belongs to that scene, which deletes it; one outside has no
        // such owner and is deleted here.
        if (cabinet && !cabinet->scene())
            delete cabinet;
    });
}
