/*
 * Turns a press, a drag or a stored record into cabinets on the screen, with their handles, record
 * fields and wiring. For a drag, blockOf sizes the block through dragBlock and picks a wiring
 * pattern that starts at the pressed cell. A new cabinet is built by makeCabinet; placeRecord must
 * position it before addNew, which derives the rotation centre from its scene position. linkAdded
 * reads the device and port from the cabinet's record, so those have to be set before it runs.
 * Cabinets that come from a record go through addRecorded instead, which pushes no command itself.
 * The only state kept between calls is the last path in filePath, one per thread.
 */
#include "CabinetPlacement.h"

#include "AddCabinetCommand.h"
#include "AddLineCommand.h"
#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetRotation.h"
#include "ChainNumbering.h"
#include "DeviceBaseInfo.h"
#include "LineControl.h"
#include "RotationCenterControl.h"
#include "RotationControl.h"
#include "ScreenDocument.h"
#include "SetCabinetDataCommand.h"
#include "WiringOperation.h"
#include "setConnectIDCommand.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace CabinetPlacement {

namespace {

constexpr double SceneExtent = CanvasSize;
// Connect id of a cabinet that is in no chain. Zero cannot serve for this, because linkAdded gives
// 0 to the cabinet that heads a port's chain.
constexpr quint16 Unconnected = 0xFFFF;

// A maker or type name that is safe inside a file name of the cabinet folder.
bool isSafeNamePart(const QString& name)
{
    // Only a double dot is refused, so a name with a decimal point such as P2.5 still passes.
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

// Whether another cabinet than `item` is on the item's port.
bool portHasOthers(const QList<CabinetControl*>& cabinets, CabinetControl* item)
{
    const CabinetInfo* info = item->getCabinetInfo();
    const DeviceBaseInfo* device = info->getDeviceInfo();
    for (CabinetControl* other : cabinets) {
        const CabinetInfo* o = other->getCabinetInfo();
        // All three keys must match: a cabinet with the same device and port numbers but another
        // communication port name counts as being on a different port.
        if (other != item && o->getDeviceInfo()->getDeviceID() == device->getDeviceID()
            && o->getUnPortID() == info->getUnPortID()
            && o->getDeviceInfo()->getCommPortName() == device->getCommPortName()) {
            return true;
        }
    }
    return false;
}

// An unturned cabinet turns about its rotation centre, which the scene took
// from the handle as the cabinet came in: the origin a first move would
// re-anchor it to, given here so that no move or undo changes it later.
void anchorTurnOrigin(CabinetControl* item)
{
    if (item->rotation() == 0.0)
        CabinetControl::moveTransformOrigin(item, item->getRotationCenter());
}

} // namespace

QString filePath(const QString& factory, const QString& name, int width, int height)
{
    // A screen's cabinets are mostly of one type: the last answer is kept,
    // and every record of that type shares its text.
    struct Last
    {
        QString factory;
        QString name;
        int width = -1;
        int height = -1;
        QString path;
        bool valid = false;
    };
    // One entry per thread, so no lock is needed. A refused name is remembered too, with its empty
    // path, and the valid flag keeps the initial entry from matching a real request.
    static thread_local Last last;
    if (last.valid && last.width == width && last.height == height && last.factory == factory && last.name == name)
        return last.path;
    QString path;
    if (isSafeNamePart(factory) && isSafeNamePart(name)) {
        // The four values go into one arg call, which replaces all places in a single pass; with
        // chained calls, a "%3" inside a maker's name would be taken for a place to fill.
        path
            = QStringLiteral("/Cabinets/")
              + QStringLiteral("%1_%2_%3x%4.rcfgx").arg(factory, name, QString::number(width), QString::number(height));
    }
    last = Last{factory, name, width, height, path, true};
    return path;
}

double leverLength(double itemHeight)
{
    // The length grows with the cabinet up to a height of 256 and is fixed from there on: a height
    // of 128 gives 94, a height of 512 gives 100.
    return itemHeight < 256.0 ? itemHeight / 2.0 + 30.0 : 100.0;
}

int dragBlock(QPointF& start, QPointF& end, int& rows, int& cols, const QSize& cell)
{
    // Only the moving end is clamped; the press point is used as given.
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
    // A started cell counts as a whole one: 250 across cells of 100 gives 3 columns. No movement
    // at all gives 0, which blockOf raises to 1.
    cols = dx / w + (dx % w ? 1 : 0);
    rows = dy / h + (dy % h ? 1 : 0);
    const int hw = w / 2;
    const int hh = h / 2;
    // A direction counts only once the pointer is at least half a cell away from the press, that
    // is, outside a cabinet centred on it. Below that on both axes no branch applies and the
    // result is anchor 0.
    const bool left = ex <= sx - hw;
    const bool right = ex >= sx + hw;
    const bool up = ey <= sy - hh;
    const bool down = ey >= sy + hh;

    // The diagonal cases must come before the single-axis ones, which test less and would catch
    // them. Example with cells of 100: a press at (500, 500) dragged to (250, 380) gives 3 columns
    // and 2 rows, start (200, 300), end (550, 550) and anchor 1.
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
    // A mostly horizontal drag stays one row high, even if the pointer drifted a little up or
    // down. It shares anchor 1 with the up-left drag, so the wiring runs from the pressed cell to
    // the left.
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

Block blockOf(const QPointF& press, const QPointF& current, const QSize& cell)
{
    Block block;
    QPointF start = press;
    QPointF end = current;
    // Works on copies, since dragBlock rewrites both points and the meaning of the rewritten
    // points depends on the anchor it returns.
    block.anchor = dragBlock(start, end, block.rows, block.cols, cell);
    block.rows = std::max(block.rows, 1);
    block.cols = std::max(block.cols, 1);
    const int rows = block.rows;
    const int cols = block.cols;
    const int w = cell.width();
    const int h = cell.height();
    QPointF origin;
    // In all four cases the pressed cell stays centred on the press point and the block grows away
    // from it. In the up-left example above, end (550, 550) less 3 x 100 and 2 x 100 gives the
    // origin (250, 350), so the pressed cell spans 450 to 550 both ways. For anchor 0 the start is
    // still the press point itself.
    switch (block.anchor) {
    case 1:
        origin = QPointF(end.x() - double(w) * cols, end.y() - double(h) * rows);
        block.pattern = RightBottomToLeftTop;
        break;
    case 2:
        origin = QPointF(start.x(), end.y() - double(h) * rows);
        block.pattern = BottomLeftToTopRight;
        break;
    case 3:
        origin = QPointF(end.x() - double(w) * cols, start.y());
        block.pattern = TopRightToBottomLeft;
        break;
    default:
        origin = QPointF(start.x() - w / 2, start.y() - h / 2);
        block.pattern = LeftTopToRightBottom;
        break;
    }
    block.origin = QPoint(int(origin.x()), int(origin.y()));
    return block;
}

QPoint centredOn(const QPointF& point, const QSize& size)
{
    // Half the size is an integer division: a width of 125 centred on x = 1000 starts at 938.
    return QPoint(int(point.x() - size.width() / 2), int(point.y() - size.height() / 2));
}

qint64 countAfter(quint16 count, int adding)
{
    // A negative addition counts as none. 60000 plus 65536 gives 125536 here, where 16 bits would
    // give 60000 again and pass a limit check.
    return qint64(count) + qint64(std::max(adding, 0));
}

QString limitMessage(qint64 count, quint16 limit)
{
    // The scene's texts, translated as they always were.
    return QCoreApplication::translate("ScreenScene", "当前已经添加") + QString::number(count)
           + QCoreApplication::translate("ScreenScene", "个箱体,")
           + QCoreApplication::translate("ScreenScene", "单屏最多只能添加") + QString::number(limit)
           + QCoreApplication::translate("ScreenScene", "个箱体,")
           + QCoreApplication::translate("ScreenScene", "最后一次添加箱体操作撤销。");
}

CabinetControl* makeCabinet(const Template& from)
{
    auto* item = new CabinetControl(0, nullptr);
    const int w = from.size.width();
    const int h = from.size.height();
    item->setWidth(w);
    item->setHeight(h);
    if (CabinetCenterControl* centre = item->getCabinetCenterControl()) {
        centre->setCabinetSize(w, h);
    }
    // Its centre at its own size (the constructor's is the record default's),
    // while no scene has to hear of it.
    CabinetControl::moveTransformOrigin(item, QPointF(w / 2.0, h / 2.0));
    CabinetInfo* info = item->getCabinetInfo();
    info->setFactory(from.factory);
    info->setCabinetName(from.name);
    info->setCabinetsize(from.entry.cabinetsize);
    info->setCabinetHsize(from.entry.cabinetHsize);
    info->setCabinetweight(from.entry.cabinetweight);
    info->setCabinetpower(from.entry.cabinetpower);
    info->setCabinetVoltage(from.entry.cabinetVoltage);
    info->setCabinetPointspace(from.entry.cabinetPointspace);
    info->setCabinetConfigPath(from.filePath);
    // A default QSize is -1 x -1, and -1 converted to unsigned would become a huge width, so
    // negatives are stored as 0.
    info->setWidth(uint(std::max(w, 0)));
    info->setHeight(uint(std::max(h, 0)));
    if (from.device) {
        info->setDeviceinfo(from.device);
    }
    // An index of -1, for no port or no device, survives the narrowing to signed char. The device
    // index is written after the device is set, so it lands on the device info the cabinet ends up
    // with.
    info->setUnPortID(static_cast<signed char>(from.portIndex));
    info->getDeviceInfo()->setDeviceID(static_cast<signed char>(from.deviceIndex));
    return item;
}

StructCabinet portRecord(const DeviceBaseInfo* device, int deviceIndex, int portIndex)
{
    StructCabinet port;
    // The -1 sizes mark a record that stands for a port and not for a cabinet. Without a device
    // the name, type and online state keep their defaults.
    port.cabinetWidth = -1;
    port.cabinetHeight = -1;
    port.deviceIndex = deviceIndex;
    port.portIndex = portIndex;
    if (device) {
        port.portName = device->getCommPortName();
        port.deviceType = device->getDevModelID();
        port.onlineState = device->getDevOnlineState();
    }
    return port;
}

void placeRecord(CabinetControl* item, int x, int y, double scale, const QString& screenName)
{
    CabinetInfo* info = item->getCabinetInfo();
    info->setPositionX(x);
    info->setPositionY(y);
    item->setPos(x, y);
    // Read back from the item, so the record holds where it really landed. This has to precede
    // setScale: scenePos maps the item's corner, and at scale 0.5 about its centre a cabinet 100
    // wide would report x 25 too far right.
    info->setPositionX(item->scenePos().x());
    info->setPositionY(item->scenePos().y());

    item->setScale(scale);
    info->setCabinetConfigPath(
        filePath(info->getFactory(), info->getCabinetName(), int(info->getWidth()), int(info->getHeight())));
    if (!screenName.isEmpty()) {
        info->setScreenName(screenName);
    }
    item->slot_sysLanguageChanged(nullptr, QStringLiteral("English(en)"));

    RotationCenterControl* handle = item->getRotationCenterControl();
    if (RotationControl* lever = handle ? handle->rotationControl() : nullptr) {
        lever->setLeverLength(leverLength(item->getHeight()));
    }
}

void addNew(ScreenDocument& document, WiringOperation& wiring, CabinetControl* item, const QPointF& at,
            DeviceBaseInfo* device, int portIndex)
{
    CabinetInfo* info = item->getCabinetInfo();
    RotationCenterControl* handle = item->getRotationCenterControl();
    RotationControl* lever = handle ? handle->rotationControl() : nullptr;
    // Half the unscaled size is added to the scene position, so the item must already stand in its
    // place.
    const QPointF centre = item->scenePos() + QPointF(item->getWidth() / 2.0, item->getHeight() / 2.0);
    if (handle) {
        handle->setCenterPosition(centre);
    }
    if (lever) {
        lever->setCenter(centre);
        lever->setAngle(0.0);
        lever->placeOnLever();
    }
    CabinetRotation::applyRotatePoint(item, static_cast<enumRotatePoint>(info->getRotateCenterType()));
    wiring.push(new AddCabinetCommand(document.idOf(item), &document, at));
    // Has to follow the push, because the rotation centre it reads is taken over as the cabinet
    // enters the scene.
    anchorTurnOrigin(item);
    if (device) {
        info->setDeviceinfo(device);
    }
    info->setUnPortID(static_cast<signed char>(portIndex));
}

void addRecorded(ScreenDocument& document, CabinetControl* item, bool inBatch)
{
    CabinetInfo* info = item->getCabinetInfo();
    // Both values are copied before anything below moves the item or its handle, so the turn at
    // the end uses what was recorded.
    const QPointF rotationCentre = info->getRotationCenter();
    const double angle = info->getRotationAngle();
    // A record without a device may still carry a port and a chain position; they are cleared so
    // that it is not taken for part of a chain.
    if (info->getDeviceInfo()->getDeviceID() == -1) {
        info->setUnPortID(-1);
        info->setUnConnectID(Unconnected);
    }
    const CabinetId id = document.idOf(item);
    document.showCabinet(id);
    // Joining the frame comes before applyRotatePoint, which does nothing for a cabinet that has
    // no device frame.
    document.joinDeviceFrame(id);
    if (!inBatch) {
        CabinetRotation::applyRotatePoint(item, static_cast<enumRotatePoint>(info->getRotateCenterType()));
    }
    // Written as a negated comparison so that a NaN angle also counts as unturned.
    if (!(std::abs(angle) > 0.00001)) {
        // An unturned cabinet turns about its centre, as a placed one does,
        // also while it is in no device frame (a new design's grid): its
        // record then holds the centre it holds once saved and opened again.
        if (RotationCenterControl* handle = item->getRotationCenterControl()) {
            handle->setCenterPosition(item->scenePos() + QPointF(item->getWidth() / 2.0, item->getHeight() / 2.0));
        }
        CabinetRotation::applyRotatePoint(item, RotateCenter);
        anchorTurnOrigin(item);
        return;
    }
    // The origin is mapped while the item is still unturned. Example at scale 1: a 100 x 100
    // cabinet at (100, 100) with centre (150, 150) gets the origin (50, 50); turned by 90 degrees,
    // its top-left corner stands at (200, 100), and that is what the record receives.
    item->setTransformOriginPoint(item->mapFromScene(rotationCentre));
    item->setRotation(angle);
    // The record keeps the turned top-left corner; saving turns it back.
    const QPointF corner = item->mapToScene(QPointF(0, 0));
    info->setPositionX(corner.x());
    info->setPositionY(corner.y());
    CabinetRotation::placeRotationHandle(item);
    if (RotationCenterControl* handle = item->getRotationCenterControl()) {
        handle->setCenterPosition(rotationCentre);
    }
}

void detach(CabinetControl* item)
{
    CabinetInfo* info = item->getCabinetInfo();
    info->setUnPortID(-1);
    info->setUnConnectID(Unconnected);
    DeviceBaseInfo none;
    info->setDeviceinfo(&none);
}

bool linkAdded(ScreenDocument& document, WiringOperation& wiring, const QList<CabinetControl*>& cabinets,
               CabinetControl* item, CabinetControl* lastAdded, const StructCabinet& port, DeviceBaseInfo* device)
{
    if (item->getCabinetInfo()->getDeviceInfo()->getDeviceID() == -1) {
        // Cabinets without a device are chained in the order they were added; the first one has no
        // predecessor and gets no line.
        if (lastAdded && lastAdded != item) {
            wiring.push(new AddLineCommand(&document, document.idOf(lastAdded), document.idOf(item), false));
        }
        return false;
    }
    QGraphicsItem* tailItem = ChainNumbering::lastCabinetOfPort(cabinets, item, {});
    // Both tests are needed: a port can hold cabinets although no chain end was found, and the new
    // cabinet must not then become a head with position 0.
    if (!tailItem && !portHasOthers(cabinets, item)) {
        wiring.push(new setConnectIDCommand(&document, document.idOf(item), 0));
        wiring.push(new SetCabinetDataCommand(document.idOf(item), &document, port, device, false, true, true));
        return true;
    }
    if (CabinetControl* tail = ChainNumbering::asCabinet(tailItem)) {
        wiring.push(new AddLineCommand(&document, document.idOf(tail), document.idOf(item), false));
    }
    return false;
}

} // namespace CabinetPlacement
