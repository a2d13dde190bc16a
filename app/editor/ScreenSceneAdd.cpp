// Adding cabinets: the template and the current port, the cabinet limit, the
// dragged block, the chain position on a port, and the placing of items.
#include "ScreenScene.h"

#include "AddCabinetCommand.h"
#include "AddLineCommand.h"
#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "ChainNumbering.h"
#include "DeviceControl.h"
#include "LineControl.h"
#include "OpacityControl.h"
#include "RotationCenterControl.h"
#include "RotationControl.h"
#include "SetCabinetDataCommand.h"
#include "setConnectIDCommand.h"

#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace {

constexpr double SceneExtent = CanvasSize;
constexpr quint16 Unconnected = 0xFFFF;

CabinetControl* asCabinet(QGraphicsItem* item)
{
    return qgraphicsitem_cast<CabinetControl*>(item);
}

// A maker or type name that is safe inside a file name of the cabinet folder.
bool isSafeNamePart(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':'))
        || name.contains(QLatin1String(".."))) {
        return false;
    }
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

} // namespace

// ---- template, current port and limit ------------------------------------------

void ScreenScene::setAddCabinetFlag(bool flag)
{
    m_addCabinetFlag = flag;
    m_lastAddedCabinet = nullptr;
}

void ScreenScene::setAddCabinetSize(const QSize& size, int quota)
{
    m_addCabinetSize = size;
    if (m_canvasItem) {
        if (m_canvasItem->isRowAddMode()) {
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
    m_currentPortInfo = entry;
    setAddCabinetSize(QSize(entry.cabinetWidth, entry.cabinetHeight), entry.cabinetCount);
    m_lastAddedCabinet = nullptr;
}

bool ScreenScene::isCabinetLimitExceeded(int adding)
{
    // 32-bit sum: a block of 256 x 256 must not wrap to a small number.
    const qint64 sum = qint64(m_cabinetCount) + qint64(std::max(adding, 0));
    if (sum <= qint64(m_maxCabinetNum)) {
        m_cabinetCount = quint16(sum);
        return false;
    }
    const QString message = tr("当前已经添加") + QString::number(sum) + tr("个箱体,") + tr("单屏最多只能添加")
                            + QString::number(m_maxCabinetNum) + tr("个箱体,") + tr("最后一次添加箱体操作撤销。");
    emit updateStatusBarMessage(message, true);
    return true;
}

void ScreenScene::recountCabinets()
{
    m_cabinetCount = quint16(std::min<int>(cabinetsInScene().size(), 0xFFFF));
}

int ScreenScene::computeDragBlock(QPointF& start, QPointF& end, int& rows, int& cols, const QSize& cell) const
{
    end.setX(std::min(std::max(end.x(), 0.0), SceneExtent));
    end.setY(std::min(std::max(end.y(), 0.0), SceneExtent));
    const int w = cell.width();
    const int h = cell.height();
    if (w <= 0 || h <= 0) {
        // No cell to count in: one cabinet at the press point.
        rows = 1;
        cols = 1;
        return 0;
    }
    const double sx = start.x();
    const double sy = start.y();
    const double ex = end.x();
    const double ey = end.y();
    const int dx = int(std::abs(sx - ex));
    const int dy = int(std::abs(sy - ey));
    cols = dx / w + (dx % w ? 1 : 0);
    rows = dy / h + (dy % h ? 1 : 0);
    const int hw = w / 2;
    const int hh = h / 2;
    const bool left = ex <= sx - hw;
    const bool right = ex >= sx + hw;
    const bool up = ey <= sy - hh;
    const bool down = ey >= sy + hh;

    if (left && up) {
        start = QPointF(sx - double(w) * cols, sy - double(h) * rows);
        end = QPointF(sx + hw, sy + hh);
        return 1;
    }
    if (left && down) {
        start = QPointF(sx - double(w) * cols + hw, sy - hh);
        end = QPointF(sx + hw, sy + hh + double(h) * rows);
        return 3;
    }
    if (left) {
        rows = 1;
        start = QPointF(sx - double(w) * cols, sy - h);
        end = QPointF(sx + hw, sy + hh);
        return 1;
    }
    if (right && up) {
        start = QPointF(sx - hw, sy + double(h) * rows);
        end = QPointF(sx + hw + double(w) * cols, sy + hh);
        return 2;
    }
    if (right && !down) {
        rows = 1;
        end = QPointF(sx + hw + double(w) * cols, sy + hh);
        return 0;
    }
    if (right) {
        end = QPointF(sx + hw + double(w) * cols, sy + hh + double(h) * rows);
        return 0;
    }
    if (down) {
        cols = 1;
        end = QPointF(sx + hw, sy + hh + double(h) * rows);
        return 0;
    }
    if (up) {
        cols = 1;
        start = QPointF(sx - w, sy - double(h) * rows);
        end = QPointF(sx + hw, sy + hh);
        return 1;
    }
    return 0;
}

void ScreenScene::setAddRowMode(bool on)
{
    if (!m_canvasItem) {
        return;
    }
    m_canvasItem->setVisible(on);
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
    StructCabinet port;
    port.cabinetWidth = -1;
    port.cabinetHeight = -1;
    port.deviceIndex = m_currentDeviceIndex;
    port.portIndex = m_currentPortIndex;
    if (m_currentDevice) {
        port.portName = m_currentDevice->getCommPortName();
        port.deviceType = m_currentDevice->getDevModelID();
        port.onlineState = m_currentDevice->getDevOnlineState();
    }
    return port;
}

void ScreenScene::applyCurrentPort(CabinetControl* cabinet)
{
    if (!cabinet) {
        return;
    }
    CabinetInfo* info = cabinet->getCabinetInfo();
    if (m_currentDevice) {
        info->setDeviceinfo(m_currentDevice);
    }
    info->setUnPortID(static_cast<signed char>(m_currentPortIndex));
}

void ScreenScene::applyPortRecord(CabinetControl* cabinet, const StructCabinet& entry)
{
    if (!cabinet) {
        return;
    }
    CabinetInfo* info = cabinet->getCabinetInfo();
    DeviceBaseInfo* device = info->getDeviceInfo();
    device->setCommPortName(entry.portName);
    device->setDeviceID(static_cast<signed char>(entry.deviceIndex));
    device->setDevModelID(entry.deviceType);
    device->setHasChildPort(true);
    info->setUnPortID(static_cast<signed char>(entry.portIndex));
}

int ScreenScene::nextConnectIndex(CabinetControl* except, qint8 deviceIndex, qint8 port,
                                  const QString& portName) const
{
    return ChainNumbering::nextConnectIndex(*m_document, this, except, deviceIndex, port, portName);
}

void ScreenScene::assignCabinetToPort(CabinetControl* cabinet, DeviceBaseInfo* device, bool withChain, bool restore,
                                      qint8 oldDeviceIndex, qint8 port, quint16 oldConnect, qint8 deviceIndex)
{
    if (!cabinet) {
        return;
    }
    CabinetInfo* info = cabinet->getCabinetInfo();
    if (restore) {
        info->getDeviceInfo()->setDeviceID(oldDeviceIndex);
        info->setUnPortID(port);
        info->setUnConnectID(oldConnect);
        if (!withChain) {
            info->getDeviceInfo()->setDeviceID(-1);
            info->setUnConnectID(Unconnected);
        }
    } else {
        if (device) {
            info->setDeviceinfo(device);
        }
        info->getDeviceInfo()->setDeviceID(deviceIndex);
        info->setUnPortID(port);
        if (withChain) {
            const QString portName = device ? device->getCommPortName() : info->getDeviceInfo()->getCommPortName();
            info->setUnConnectID(quint16(nextConnectIndex(cabinet, deviceIndex, port, portName)));
        }
    }
    emit addHaveDeviceCabinet(m_currentPortInfo);
}

QGraphicsItem* ScreenScene::nextInChain(CabinetControl* cabinet, const QList<QGraphicsItem*>& items) const
{
    if (!cabinet) {
        return nullptr;
    }
    const quint16 connect = cabinet->getCabinetInfo()->getUnConnectID();
    if (connect == Unconnected) {
        return nullptr;
    }
    const quint16 wanted = quint16(connect + 1);
    for (QGraphicsItem* item : items) {
        CabinetControl* other = asCabinet(item);
        if (other && other->getCabinetInfo()->getUnConnectID() == wanted) {
            return item;
        }
    }
    return nullptr;
}

int ScreenScene::lineNextConnect(QGraphicsItem* item) const
{
    LineControl* line = qgraphicsitem_cast<LineControl*>(item);
    if (!line) {
        return -1;
    }
    CabinetControl* start = asCabinet(line->getStartItem());
    if (!start) {
        return 1;
    }
    return int(start->getCabinetInfo()->getUnConnectID()) + 1;
}

// ---- placing items -----------------------------------------------------------------

QString ScreenScene::cabinetFilePath(const QString& factory, const QString& name, int width, int height)
{
    // Names come from cabinet type files and screen files: one that could
    // leave the cabinet folder gives no path at all.
    if (!isSafeNamePart(factory) || !isSafeNamePart(name)) {
        return QString();
    }
    return QStringLiteral("/Cabinets/")
           + QStringLiteral("%1_%2_%3x%4.rcfgx").arg(factory, name, QString::number(width), QString::number(height));
}

double ScreenScene::leverLengthFor(double itemHeight)
{
    return itemHeight < 256.0 ? itemHeight / 2.0 + 30.0 : 100.0;
}

CabinetControl* ScreenScene::createCabinetOfCurrentType()
{
    auto* item = new CabinetControl(0, nullptr);
    const int w = m_addCabinetSize.width();
    const int h = m_addCabinetSize.height();
    item->setWidth(w);
    item->setHeight(h);
    if (CabinetCenterControl* centre = item->getCabinetCenterControl()) {
        centre->setCabinetSize(w, h);
    }
    CabinetInfo* info = item->getCabinetInfo();
    info->setFactory(m_addFactory);
    info->setCabinetName(m_addCabinetName);
    info->setCabinetsize(m_currentPortInfo.cabinetsize);
    info->setCabinetHsize(m_currentPortInfo.cabinetHsize);
    info->setCabinetweight(m_currentPortInfo.cabinetweight);
    info->setCabinetpower(m_currentPortInfo.cabinetpower);
    info->setCabinetVoltage(m_currentPortInfo.cabinetVoltage);
    info->setCabinetPointspace(m_currentPortInfo.cabinetPointspace);
    info->setCabinetConfigPath(m_addCabinetFilePath);
    info->setWidth(uint(std::max(w, 0)));
    info->setHeight(uint(std::max(h, 0)));
    if (m_currentDevice) {
        info->setDeviceinfo(m_currentDevice);
    }
    info->setUnPortID(static_cast<signed char>(m_currentPortIndex));
    info->getDeviceInfo()->setDeviceID(static_cast<signed char>(m_currentDeviceIndex));
    return item;
}

QPoint ScreenScene::blockOrigin(int anchor, const QPointF& press, const QPointF& current, int rows, int cols,
                                LineConnectType* pattern) const
{
    const int w = m_addCabinetSize.width();
    const int h = m_addCabinetSize.height();
    QPointF origin;
    switch (anchor) {
    case 1:
        origin = QPointF(current.x() - double(w) * cols, current.y() - double(h) * rows);
        *pattern = RightBottomToLeftTop;
        break;
    case 2:
        origin = QPointF(press.x(), current.y() - double(h) * rows);
        *pattern = BottomLeftToTopRight;
        break;
    case 3:
        origin = QPointF(current.x() - double(w) * cols, press.y());
        *pattern = TopRightToBottomLeft;
        break;
    default:
        origin = QPointF(press.x() - w / 2, press.y() - h / 2);
        *pattern = LeftTopToRightBottom;
        break;
    }
    return QPoint(int(origin.x()), int(origin.y()));
}

bool ScreenScene::placeCabinetItem(CabinetControl* item, int x, int y, bool fromRecord, bool inBatch)
{
    if (!item) {
        return true;
    }
    CabinetInfo* info = item->getCabinetInfo();
    info->setPositionX(x);
    info->setPositionY(y);
    item->setPos(x, y);
    info->setPositionX(item->scenePos().x());
    info->setPositionY(item->scenePos().y());

    item->setScale(m_viewScale);
    info->setCabinetConfigPath(
        cabinetFilePath(info->getFactory(), info->getCabinetName(), int(info->getWidth()), int(info->getHeight())));
    if (!m_document->screenName().isEmpty()) {
        info->setScreenName(m_document->screenName());
    }
    item->slot_sysLanguageChanged(nullptr, QStringLiteral("English(en)"));
    registerCabinetItem(item);

    const QPointF rotationCentre = info->getRotationCenter();
    const double angle = info->getRotationAngle();
    const double lever = leverLengthFor(item->getHeight());
    RotationCenterControl* handle = item->getRotationCenterControl();
    RotationControl* leverHandle = handle ? handle->rotationControl() : nullptr;
    if (leverHandle) {
        leverHandle->setLeverLength(lever);
    }

    if (!fromRecord) {
        const QPointF centre = item->scenePos() + QPointF(item->getWidth() / 2.0, item->getHeight() / 2.0);
        if (handle) {
            handle->setCenterPosition(centre);
        }
        if (leverHandle) {
            leverHandle->setCenter(centre);
            leverHandle->setAngle(0.0);
            leverHandle->placeOnLever();
        }
        applyRotatePoint(item, static_cast<enumRotatePoint>(info->getRotateCenterType()));
        m_wiring.push(new AddCabinetCommand(item, m_document, QPointF(x, y)));
        if (m_currentDevice) {
            info->setDeviceinfo(m_currentDevice);
        }
        info->setUnPortID(static_cast<signed char>(m_currentPortIndex));
    } else {
        if (info->getDeviceInfo()->getDeviceID() == -1) {
            info->setUnPortID(-1);
            info->setUnConnectID(Unconnected);
        }
        putItemIntoScene(item, true);
        addCabinetToDeviceFrame(item);
        if (!inBatch) {
            applyRotatePoint(item, static_cast<enumRotatePoint>(info->getRotateCenterType()));
        }
        if (std::abs(angle) > 0.00001) {
            item->setTransformOriginPoint(item->mapFromScene(rotationCentre));
            item->setRotation(angle);
            // The record keeps the turned top-left corner; saving turns it back.
            const QPointF corner = item->mapToScene(QPointF(0, 0));
            info->setPositionX(corner.x());
            info->setPositionY(corner.y());
            placeRotationHandle(item);
            if (handle) {
                handle->setCenterPosition(rotationCentre);
            }
        } else {
            applyRotatePoint(item, RotateCenter);
        }
    }

    bool detached = false;
    if (m_canvasItem && m_canvasItem->isRowAddMode()) {
        info->setUnPortID(-1);
        info->setUnConnectID(Unconnected);
        DeviceBaseInfo none;
        info->setDeviceinfo(&none);
        detached = true;
    }

    if (!fromRecord && !detached && m_currentDeviceIndex >= 0 && m_currentPortIndex >= 0 && !inBatch
        && m_autoLined) {
        if (info->getDeviceInfo()->getDeviceID() != -1) {
            QGraphicsItem* tail = getLastCabinetOfPort(item);
            bool portHasOthers = tail != nullptr;
            if (!portHasOthers) {
                const DeviceBaseInfo* device = info->getDeviceInfo();
                for (CabinetControl* other : cabinetsInScene()) {
                    const CabinetInfo* o = other->getCabinetInfo();
                    if (other != item && o->getDeviceInfo()->getDeviceID() == device->getDeviceID()
                        && o->getUnPortID() == info->getUnPortID()
                        && o->getDeviceInfo()->getCommPortName() == device->getCommPortName()) {
                        portHasOthers = true;
                        break;
                    }
                }
            }
            CabinetControl* tailCabinet = asCabinet(tail);
            m_lastAddedCabinet = tailCabinet;
            if (!portHasOthers) {
                StructCabinet port = makeCurrentPortRecord();
                m_wiring.push(new setConnectIDCommand(m_document, item, 0));
                m_wiring.push(new SetCabinetDataCommand(item, m_document, port, m_currentDevice, false, true, true));
                m_currentPortInfo.portIndex = m_currentPortIndex;
            } else if (tailCabinet) {
                m_wiring.push(new AddLineCommand(m_document, new LineControl(tailCabinet, item), false));
            }
        } else if (m_lastAddedCabinet && m_lastAddedCabinet != item) {
            m_wiring.push(new AddLineCommand(m_document, new LineControl(m_lastAddedCabinet, item), false));
        }
        m_lastAddedCabinet = item;
    }

    connectCabinetSignals(item);
    if (!fromRecord) {
        emit addCabinetsSignal();
    }
    item->sendinfoVisableChanged(m_showSendInfo);
    item->receiveInfoVisableChanged(m_showReciveInfo);
    item->netportInfoVisableChanged(m_showNetPortInfo);
    item->setShowOnlineState(m_showOnlineState);
    item->setSnaptoGrid(m_snapToGrid);
    item->setSnaptoCabinet(m_snapToCabinet);
    item->setSetpofGrid(m_moveStep);
    item->setWidthOfGrid(m_moveWidth);
    item->setHeightOfGrid(m_moveHeight);
    return true;
}

bool ScreenScene::addCabinetGrid(int rows, int columns, bool autoConnect, LineConnectType pattern, int x0, int y0)
{
    if (m_addCabinetQuota != -1 && m_currentPortInfo.cabinetCount <= 0) {
        return true;
    }
    const int w = m_addCabinetSize.width();
    const int h = m_addCabinetSize.height();
    const bool inBatch = rows > 1 || columns > 1;
    QList<QGraphicsItem*> added;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (m_addCabinetFlag && m_currentPortInfo.cabinetCount <= 0) {
                m_sceneMode = SelectMode;
                emit changSceneMode(SelectMode);
                break;
            }
            CabinetControl* item = createCabinetOfCurrentType();
            if (m_addCabinetQuota != -1) {
                --m_currentPortInfo.cabinetCount;
            }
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
    QPointF start = press;
    QPointF end = current;
    int rows = 0;
    int cols = 0;
    const int anchor = computeDragBlock(start, end, rows, cols, m_addCabinetSize);
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    if (!commit) {
        if (m_canvasItem) {
            m_canvasItem->setGridSize(cols, rows, anchor);
        }
        return;
    }
    if (isCabinetLimitExceeded(rows * cols)) {
        return;
    }
    LineConnectType pattern = LeftTopToRightBottom;
    const QPoint origin = blockOrigin(anchor, start, end, rows, cols, &pattern);
    m_wiring.begin();
    addCabinetGrid(rows, cols, m_autoLined, pattern, origin.x(), origin.y());
    m_wiring.end();
}

void ScreenScene::addCabinetAtPoint(const QPointF& point)
{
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
    if (m_addCabinetQuota != -1) {
        --m_currentPortInfo.cabinetCount;
    }
    const int halfWidth = m_addCabinetSize.width() / 2;
    const int halfHeight = m_addCabinetSize.height() / 2;
    placeCabinetItem(item, int(point.x() - halfWidth), int(point.y() - halfHeight), false, false);
    m_wiring.end();
    updateScreenData();
}
