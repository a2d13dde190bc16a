/*
 * Turns lists of cabinets into bounding rectangles, per-port chains and port loads, expands
 * port-load screens into cabinets, and matches devices against backup pairs. Expansion runs in two
 * passes: planWalk checks each port load and records a PortWalk, and only then does placeCabinets
 * create the cabinets. Load figures build on the grouping: getCabinetGroupByPort makes the chains,
 * getAllPortLoadSizeByCabinet measures them and getPortLoading reads one result. Nothing is kept
 * between calls, so the caller holds the groups and sizes and has to release them. The model lists
 * at the end are built only without TESSMATE_MAIN_BUILD.
 */
#include "CommonFunction.h"

#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "HwBridgeLog.h"
#include "OnePortLoadInfo.h"
#include "ScreenDataInSoftSpace.h"

#include "VellEnumDefine.h"

#include <algorithm>
#include <cmath>

namespace {

// Starting value of the minimum search in unturnedRegion: a coordinate has to lie below it to be
// taken, so the reported left and top are never greater than this.
constexpr double RegionStart = 30000;
// Widest row that stays open when a port with rotated cabinets is measured: a running width of
// 1023 still fits, 1024 closes the row.
constexpr unsigned int LoadRowLimit = 1023;

double toRadians(double degrees)
{
    return degrees * CommonFunction::Pi / 180.0;
}

// Negative angles become their positive equivalent; an exact negative
// multiple of 360 becomes 360.
double normalisedDegrees(double angle)
{
    double k = std::trunc(angle / 360.0);
    if (angle < 0)
        k -= 1;
    return angle - 360.0 * k;
}

// Rotated for the port loads: more than 0.00001 away from 0 (360 counts).
bool rotatedForLoad(const CabinetInfo* cabinet)
{
    return std::fabs(cabinet->getRotationAngle()) > 0.00001;
}

// Rotated for a grouping: away from both 0 and 360, in single precision.
bool rotatedWithTolerance(const CabinetInfo* cabinet)
{
    // Floats near 360 lie about 0.00003 apart, so the tolerance spans a few steps and absorbs the
    // rounding of this cast. An angle of 359.95 counts as rotated, 359.99995 does not.
    const float angle = static_cast<float>(cabinet->getRotationAngle());
    return std::fabs(angle) > 0.0001f && std::fabs(angle - 360.0f) > 0.0001f;
}

// The two builds disagree on angles such as 360 or 0.00005: the exact test here lists the port,
// the tolerant one does not.
bool rotatedForPortList(const CabinetInfo* cabinet)
{
#ifdef TESSMATE_MAIN_BUILD
    return rotatedWithTolerance(cabinet);
#else
    return cabinet->getRotationAngle() != 0.0;
#endif
}

// Grouping of all three overloads; each cabinet is reported to `seen`.
template <typename Seen>
CommonFunction::PortGroups groupByPort(const QList<CabinetInfo*>& cabinets, Seen seen)
{
    CommonFunction::PortGroups groups;
    // One counter serves all ports of the call, so substitute keys keep falling from port to port.
    // If port 0 and then port 1 each repeat position 3, the later cabinets go under 0xFFFE on port
    // 0 and 0xFFFD on port 1.
    unsigned short counter = 0xFFFF;
    for (CabinetInfo* cabinet : cabinets) {
        if (!cabinet)
            continue;
        const auto port = static_cast<unsigned char>(cabinet->getUnPortID());
        QMap<unsigned short, CabinetInfo*>* chain = groups.value(port, nullptr);
        if (!chain) {
            chain = new QMap<unsigned short, CabinetInfo*>;
            groups.insert(port, chain);
        }
        // QMap iterates in key order, so walking a chain later gives the cabinets by position,
        // with the substitute keys normally at its end.
        unsigned short key = cabinet->getUnConnectID();
        if (chain->contains(key)) {
            // A counter key a real chain position already took would drop
            // that cabinet: go on to the next free one.
            do {
                --counter;
            } while (chain->contains(counter) && counter != 0);
            key = counter;
        }
        chain->insert(key, cabinet);
        seen(cabinet, port);
    }
    return groups;
}

// Shared by the two public regions that differ only in undoRotation. Nulls are dropped first, so a
// list of nothing but nulls gives the same zero rectangle as an empty one, not the search's
// starting values.
QRectF unturnedRegion(const QList<CabinetInfo*>& cabinets, bool undoRotation)
{
    QList<const CabinetInfo*> present;
    for (const CabinetInfo* cabinet : cabinets) {
        if (cabinet)
            present.append(cabinet);
    }
    if (present.isEmpty())
        return QRectF(0, 0, 0, 0);
    double minX = RegionStart;
    double minY = RegionStart;
    double maxX = 0;
    double maxY = 0;
    for (const CabinetInfo* cabinet : present) {
        QPointF q(cabinet->getPosX(), cabinet->getPosY());
        if (undoRotation) {
            // The negated angle turns the stored corner back to where it sat before rotation.
            // Width and height are then added unturned, which is right only for that restored
            // corner.
            q = CommonFunction::calculatePositionAfterRotation(q, cabinet->getRotationCenter(),
                                                               -toRadians(cabinet->getRotationAngle()));
        }
        if (q.x() < minX)
            minX = q.x();
        if (q.y() < minY)
            minY = q.y();
        if (q.x() + cabinet->getWidth() > maxX)
            maxX = q.x() + cabinet->getWidth();
        if (q.y() + cabinet->getHeight() > maxY)
            maxY = q.y() + cabinet->getHeight();
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

// Cuts the fraction off instead of rounding as QSizeF::toSize would: a width of 127.9 gives 127.
// The constant result lets both getZone variants return it directly.
bool zoneOf(const QRectF& rect, QPointF& origin, QSize& size)
{
    origin = rect.topLeft();
    size = QSize(static_cast<int>(std::trunc(rect.width())), static_cast<int>(std::trunc(rect.height())));
    return true;
}

// Without the cast both operands would be promoted to int, and a stored -1 would not equal 255
// although they are the same byte.
bool sameByte(qint8 a, unsigned char b)
{
    return static_cast<unsigned char>(a) == b;
}

// Stored positions are unsigned 16-bit.
constexpr qint64 PositionLimit = 65535;

// Where the chain of one port load starts, which way it runs first and
// where it goes at each turn.
struct PortWalk
{
    // Borrowed from the screen's port load list, which must outlive the walk.
    const OnePortLoadInfo* load = nullptr;
    bool alongRows = true;
    bool startRight = false;
    bool startBottom = false;
    bool forward = true;       // rightwards or downwards first
    bool nextIncreases = true; // the row or column change at each turn
    // Bounds in pixels, with left and top inside the rectangle and right and bottom just past it.
    // The last column therefore starts at right minus one cabinet width.
    qint64 left = 0;
    qint64 right = 0;
    qint64 top = 0;
    qint64 bottom = 0;
    qint64 count = 0;
};

// Translates the line type into start corner, first direction and turn direction.
// LeftBottom_Horizontal, for example, starts bottom left, runs rightwards and moves up a row at
// each turn. An unknown type returns false and leaves the walk untouched.
bool pathOf(int lineType, PortWalk* walk)
{
    struct Path
    {
        bool alongRows, startRight, startBottom, forward, nextIncreases;
    };
    Path path{};
    switch (lineType) {
    case OnePortLoadInfo::LeftTop_Horizontal: path = {true, false, false, true, true}; break;
    case OnePortLoadInfo::LeftBottom_Horizontal: path = {true, false, true, true, false}; break;
    case OnePortLoadInfo::RightTop_Horizontal: path = {true, true, false, false, true}; break;
    case OnePortLoadInfo::RightBottom_Horizontal: path = {true, true, true, false, false}; break;
    case OnePortLoadInfo::LeftTop_Vertical: path = {false, false, false, true, true}; break;
    case OnePortLoadInfo::LeftBottom_Vertical: path = {false, false, true, false, true}; break;
    case OnePortLoadInfo::RightTop_Vertical: path = {false, true, false, true, false}; break;
    case OnePortLoadInfo::RightBottom_Vertical: path = {false, true, true, false, false}; break;
    default: return false;
    }
    walk->alongRows = path.alongRows;
    walk->startRight = path.startRight;
    walk->startBottom = path.startBottom;
    walk->forward = path.forward;
    walk->nextIncreases = path.nextIncreases;
    return true;
}

// The walk of one port load over cabinets of w x h; empty when it can be
// walked, else why not.
QString planWalk(const OnePortLoadInfo* load, qint64 w, qint64 h, PortWalk* walk)
{
    if (!load)
        return QStringLiteral("is missing");
    if (w <= 0 || h <= 0)
        return QStringLiteral("has cabinets of %1 x %2").arg(w).arg(h);
    if (load->getEndCabCol() < load->getStartCabCol() || load->getEndCabRow() < load->getStartCabRow())
        return QStringLiteral("ends before it starts");
    if (!pathOf(int(load->getLineType()), walk))
        return QStringLiteral("has the unknown line type %1").arg(int(load->getLineType()));
    walk->load = load;
    // End columns and rows are inclusive, hence the + 1. Columns 2 to 4 of 128 pixel cabinets give
    // left 256 and right 640. Widening to 64 bits before multiplying keeps large indexes from
    // overflowing ahead of the limit check below.
    walk->left = qint64(load->getStartCabCol()) * w;
    walk->right = (qint64(load->getEndCabCol()) + 1) * w;
    walk->top = qint64(load->getStartCabRow()) * h;
    walk->bottom = (qint64(load->getEndCabRow()) + 1) * h;
    walk->count = (qint64(load->getEndCabRow()) - load->getStartCabRow() + 1)
                  * (qint64(load->getEndCabCol()) - load->getStartCabCol() + 1);
    // Tests where the last column and row start, not where they end, because only start positions
    // are stored.
    if (walk->right - w > PositionLimit || walk->bottom - h > PositionLimit)
        return QStringLiteral("reaches beyond position %1").arg(PositionLimit);
    return QString();
}

// Expects a walk that planWalk accepted. With 3 x 2 cabinets of 128 x 64 from the top left, x runs
// 0, 128, 256 at y = 0, then 256, 128, 0 at y = 64.
void placeCabinets(const PortWalk& walk, qint64 w, qint64 h, const DeviceBaseInfo* device,
                   ScreenDataInSoftSpace* screen)
{
    qint64 x = walk.startRight ? walk.right - w : walk.left;
    qint64 y = walk.startBottom ? walk.bottom - h : walk.top;
    bool forward = walk.forward;
    const qint64 turn = walk.nextIncreases ? 1 : -1;
    for (qint64 k = 0; k < walk.count; ++k) {
        auto* cabinet = new CabinetInDevice;
        cabinet->setDevID(screen->getDeviceID());
        cabinet->setNetPort(walk.load->getPort());
        // Restarts at 0 for each walk, so a chain position is unique only together with its port.
        cabinet->setConnectID(static_cast<uint>(k));
        cabinet->setXPos(static_cast<uint>(x));
        cabinet->setYPos(static_cast<uint>(y));
        cabinet->setWidth(static_cast<uint>(w));
        cabinet->setHeight(static_cast<uint>(h));
        // The device serves only as a switch and is never read. The type changes once a cabinet is
        // placed, after which expandPortLoadScreen turns the screen down, as it accepts only
        // Simply.
        if (device) {
            cabinet->setRotationAngle(walk.load->getRotationAngle());
            cabinet->setRotationCenterX(walk.load->getRotationCenterX());
            cabinet->setRotationCenterY(walk.load->getRotationCenterY());
            screen->setScrType(ScreenDataInSoftSpace::Complex);
        }
        screen->cabinetInDeviceList.append(cabinet);

        if (walk.alongRows) {
            x += forward ? w : -w;
            // Stepping past the edge puts x back on the last column and reverses the run, so the
            // next row begins right below the cabinet just placed. A single column turns at every
            // step and simply moves from row to row. The step after the last cabinet may leave the
            // rectangle, but the count ends the loop before it is used.
            if (x >= walk.right) {
                x = walk.right - w;
                forward = false;
                y += turn * h;
            } else if (x < walk.left) {
                x = walk.left;
                forward = true;
                y += turn * h;
            }
        } else {
            y += forward ? h : -h;
            if (y >= walk.bottom) {
                y = walk.bottom - h;
                forward = false;
                x += turn * w;
            } else if (y < walk.top) {
                y = walk.top;
                forward = true;
                x += turn * w;
            }
        }
    }
}

} // namespace

CommonFunction::CommonFunction() = default;

bool CommonFunction::expandPortLoadScreen(ScreenDataInSoftSpace* screen, const DeviceBaseInfo* device,
                                          BadPortLoad badPortLoad)
{
    if (!screen || screen->getScrType() != ScreenDataInSoftSpace::Simply)
        return false;
    const qint64 w = screen->getCabinetWidth();
    const qint64 h = screen->getCabinetHeight();
    const qint64 grid = qint64(screen->getCabinetCol()) * screen->getCabinetRow();
    // A grid with no columns or rows sets no bound of its own, leaving only the fixed maximum.
    const qint64 limit = grid > 0 ? std::min<qint64>(grid, MaxPortLoadCabinets) : MaxPortLoadCabinets;
    // Only the loads that exist are read, however many ports the screen announces.
    const qint64 used = std::min<qint64>(screen->onePortLoadInfoList.size(),
                                         qint64(screen->getPortCols()) * screen->getPortRows());

    // Every port load is planned before the screen's cabinets are replaced.
    QList<PortWalk> walks;
    qint64 total = 0;
    for (int i = 0; i < used; ++i) {
        const OnePortLoadInfo* load = screen->onePortLoadInfoList.at(i);
        PortWalk walk;
        QString why = planWalk(load, w, h, &walk);
        // Counts accepted ports only. On a 4 x 3 grid the limit is 12: after a port of 8, one of 6
        // is rejected, yet a later one of 4 still fits because the skipped port added nothing.
        if (why.isEmpty() && total + walk.count > limit)
            why = QStringLiteral("would take the screen past %1 cabinets").arg(limit);
        if (!why.isEmpty()) {
            const bool refuse = badPortLoad == BadPortLoad::RefuseScreen;
            // The last three texts go into a single arg call, which replaces them in one pass, so
            // a percent sign inside the screen's identifier is not taken for a placeholder.
            qCWarning(lcHwBridge).noquote()
                << QStringLiteral("port load %1 (port %2) of screen %3 %4; %5")
                       .arg(i)
                       .arg(load ? QString::number(load->getPort()) : QStringLiteral("?"))
                       .arg(screen->getUUID(), why,
                            refuse ? QStringLiteral("the screen is left as stored")
                                   : QStringLiteral("the port is skipped"));
            // Leaving here, ahead of the deletion below, is what keeps the stored cabinets intact.
            if (refuse)
                return false;
            continue;
        }
        total += walk.count;
        walks.append(walk);
    }

    // Reached even when no port could be walked: the screen then ends up without cabinets and the
    // result is still true. The old cabinets are destroyed at once, so pointers to them must not
    // be held across this call.
    qDeleteAll(screen->cabinetInDeviceList);
    screen->cabinetInDeviceList.clear();
    for (const PortWalk& walk : qAsConst(walks))
        placeCabinets(walk, w, h, device, screen);
    return true;
}

// Takes radians, unlike the cabinets' own angles. Turning (10, 0) about the origin by Pi / 2 gives
// (0, 10), up to rounding.
QPointF CommonFunction::calculatePositionAfterRotation(const QPointF& point, const QPointF& centre,
                                                       const double& radians)
{
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return QPointF(centre.x() + dx * c - dy * s, centre.y() + dx * s + dy * c);
}

QRectF CommonFunction::getCabinetsRectRegion(QList<CabinetInfo*> cabinets)
{
    double minX = -1;
    double minY = -1;
    double maxX = -1;
    double maxY = -1;
    for (const CabinetInfo* cabinet : cabinets) {
        if (!cabinet)
            continue;
        const QPointF p(cabinet->getPosX(), cabinet->getPosY());
        const double w = cabinet->getWidth();
        const double h = cabinet->getHeight();
        // Each outline turns about the cabinet's own stored corner, not its rotation centre,
        // because that corner already is the turned position. A 100 x 50 cabinet at (200, 100)
        // turned by 90 covers (150, 100) to (200, 200).
        const double radians = toRadians(normalisedDegrees(cabinet->getRotationAngle()));
        const QPointF corners[4] = {p, calculatePositionAfterRotation(p + QPointF(w, 0), p, radians),
                                    calculatePositionAfterRotation(p + QPointF(w, h), p, radians),
                                    calculatePositionAfterRotation(p + QPointF(0, h), p, radians)};
        for (const QPointF& corner : corners) {
            if (minX == -1 || corner.x() <= minX)
                minX = corner.x();
            if (minY == -1 || corner.y() <= minY)
                minY = corner.y();
            if (corner.x() >= maxX)
                maxX = corner.x();
            if (corner.y() >= maxY)
                maxY = corner.y();
        }
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

QRectF CommonFunction::getCabinetsRectRegionWithoutRotation(QList<CabinetInfo*> cabinets)
{
    return unturnedRegion(cabinets, true);
}

QRectF CommonFunction::getCabinetsRectRegionNormal(QList<CabinetInfo*> cabinets)
{
    return unturnedRegion(cabinets, false);
}

// A null list is treated like an empty one: origin (0, 0), size 0 x 0, and still true. The result
// therefore does not tell whether there were cabinets.
bool CommonFunction::getZone(QList<CabinetInfo*>* cabinets, QPointF& origin, QSize& size)
{
    return zoneOf(cabinets ? getCabinetsRectRegionWithoutRotation(*cabinets) : QRectF(0, 0, 0, 0), origin, size);
}

bool CommonFunction::getZoneNormal(QList<CabinetInfo*>* cabinets, QPointF& origin, QSize& size)
{
    return zoneOf(cabinets ? getCabinetsRectRegionNormal(*cabinets) : QRectF(0, 0, 0, 0), origin, size);
}

CommonFunction::PortGroups CommonFunction::getCabinetGroupByPort(QList<CabinetInfo*> cabinets)
{
    return groupByPort(cabinets, [](const CabinetInfo*, unsigned char) {});
}

CommonFunction::PortGroups CommonFunction::getCabinetGroupByPort(QList<CabinetInfo*> cabinets,
                                                                 QList<unsigned char>& rotatedPorts)
{
    // Cleared first, so the list describes this call alone and entries from an earlier one do not
    // linger.
    rotatedPorts.clear();
    return groupByPort(cabinets, [&rotatedPorts](const CabinetInfo* cabinet, unsigned char port) {
        if (rotatedForPortList(cabinet) && !rotatedPorts.contains(port))
            rotatedPorts.append(port);
    });
}

CommonFunction::PortGroups CommonFunction::getCabinetGroupByPort(QList<CabinetInfo*> cabinets, bool& anyRotated)
{
    anyRotated = false;
    return groupByPort(cabinets, [&anyRotated](const CabinetInfo* cabinet, unsigned char) {
        if (rotatedWithTolerance(cabinet))
            anyRotated = true;
    });
}

void CommonFunction::deleteCabinetGroupByPort(PortGroups& groups)
{
    for (auto* chain : qAsConst(groups))
        delete chain;
    groups.clear();
}

// Lets a temporary be passed. Inside, the named parameter is an lvalue, so the call picks the
// overload above and does not recurse.
void CommonFunction::deleteCabinetGroupByPort(PortGroups&& groups)
{
    deleteCabinetGroupByPort(groups);
}

// Only reads the groups, which the caller still has to free. A chain without cabinets yields a 0 x
// 0 entry, whereas a null chain yields no entry.
QMap<unsigned char, QSize*> CommonFunction::getAllPortLoadSizeByCabinet(PortGroups groups)
{
    QMap<unsigned char, QSize*> loads;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (!it.value())
            continue;
        QList<CabinetInfo*> cabinets;
        for (CabinetInfo* cabinet : *it.value()) {
            if (cabinet)
                cabinets.append(cabinet);
        }
        QSize load;
        // A single rotated cabinet switches the whole port from the bounding rectangle to the row
        // layout, which goes by chain order and ignores positions.
        if (std::none_of(cabinets.cbegin(), cabinets.cend(), rotatedForLoad)) {
            QPointF origin;
            getZoneNormal(&cabinets, origin, load);
        } else {
            unsigned int rowWidth = 0;
            unsigned int rowHeight = 0;
            unsigned int total = 0;
            for (const CabinetInfo* cabinet : cabinets) {
                rowWidth += cabinet->getWidth();
                rowHeight = std::max(rowHeight, cabinet->getHeight());
                if (rowWidth > LoadRowLimit) {
                    total += rowHeight;
                    rowWidth = cabinet->getWidth();
                    rowHeight = 0;
                }
            }
            // The last, unfinished row is loaded too: leaving its height out
            // would let an overloaded port pass the load check.
            load = total != 0 ? QSize(int(LoadRowLimit + 1), int(total + rowHeight))
                              : QSize(int(rowWidth), int(rowHeight));
        }
        delete loads.value(it.key(), nullptr);
        loads.insert(it.key(), new QSize(load));
    }
    return loads;
}

// The port is narrowed to a byte to match the map's keys. A load of 600 x 200 returns 120000. A 0
// can also come from a port that is present with an empty size, in which case load is written.
int CommonFunction::getPortLoading(QMap<unsigned char, QSize*> loads, int port, QSize& load)
{
    const QSize* found = loads.value(static_cast<unsigned char>(port), nullptr);
    if (!found)
        return 0;
    load = *found;
    return found->width() * found->height();
}

void CommonFunction::deleteCabinetList(QList<CabinetInfo*>& cabinets)
{
    for (CabinetInfo* cabinet : qAsConst(cabinets)) {
        if (cabinet)
            cabinet->deleteLater();
    }
    cabinets.clear();
}

void CommonFunction::deleteCabinetList(QList<CabinetInfo*>&& cabinets)
{
    deleteCabinetList(cabinets);
}

// Only the lists and their cabinets are released. The devices used as keys are left alone.
void CommonFunction::deleteCabinetMap(QMap<DeviceBaseInfo*, QList<CabinetInfo*>*>& map)
{
    for (QList<CabinetInfo*>* list : qAsConst(map)) {
        if (!list)
            continue;
        deleteCabinetList(*list);
        delete list;
    }
    map.clear();
}

void CommonFunction::deleteCabinetMap(QMap<DeviceBaseInfo*, QList<CabinetInfo*>*>&& map)
{
    deleteCabinetMap(map);
}

bool CommonFunction::deviceIsExit(QList<DeviceBaseInfo*> devices, DeviceBase address)
{
    // 0xFF is the unset index, never a device.
    if (address.senderIndex == 0xFF)
        return false;
    // Both parts have to match, since the same index can occur on different ports.
    for (const DeviceBaseInfo* device : devices) {
        if (device && device->getCommPortName() == address.portName
            && sameByte(device->getDeviceID(), address.senderIndex))
            return true;
    }
    return false;
}

// With a null slave this only answers whether a partner exists.
bool CommonFunction::getBackupDeviceInfo(DeviceBase master, DeviceBase* slave, QList<BackInfo> pairs)
{
    for (const BackInfo& pair : pairs) {
        if (pair.MSTComName != master.portName || !sameByte(pair.MSTDevice, master.senderIndex))
            continue;
        // Works on a copy, so a pair rejected further down leaves the caller's address as it was.
        // Starting from *slave keeps whatever other fields it already had.
        DeviceBase found = slave ? *slave : DeviceBase();
        found.portName = pair.SLVComName;
        found.senderIndex = static_cast<uint8_t>(pair.SLVDevice);
        found.scannerIndex = master.scannerIndex;
        // 0xFF asks for the device as a whole, and the first pair of that device answers.
        // Otherwise the port must match too: for master port 2, a pair for port 0 is passed over
        // and a pair 2 to 5 gives slave port 5.
        if (master.portIndex == 0xFF) {
            found.portIndex = 0xFF;
        } else if (sameByte(pair.MSTPort, master.portIndex)) {
            found.portIndex = static_cast<uint8_t>(pair.SLVPort);
        } else {
            continue;
        }
        if (slave)
            *slave = found;
        return true;
    }
    return false;
}

// The copies are independent of the source pairs, which stay with their owner. Nulls are dropped,
// so indexes may not line up with the input. Fields are copied by name: one added to BackInfo has
// to be added here as well.
QList<BackInfo> CommonFunction::getDeviceBackupInfo(QList<BackInfo*> pairs)
{
    QList<BackInfo> copies;
    for (const BackInfo* pair : pairs) {
        if (!pair)
            continue;
        BackInfo copy;
        copy.MSTComName = pair->MSTComName;
        copy.MSTDevice = pair->MSTDevice;
        copy.MSTPort = pair->MSTPort;
        copy.SLVComName = pair->SLVComName;
        copy.SLVDevice = pair->SLVDevice;
        copy.SLVPort = pair->SLVPort;
        copies.append(copy);
    }
    return copies;
}

// Slave ports are not compared, so several port pairs leading to one device still list it once.
// Map keys are visited in sorted order, which with the pair and device order decides the result's
// order.
QList<DeviceBaseInfo*> CommonFunction::getSlvDeviceList(QMap<QString, QList<BackInfo*>*> pairs,
                                                        QList<DeviceBaseInfo*> devices)
{
    QList<DeviceBaseInfo*> slaves;
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        if (!it.value())
            continue;
        for (const BackInfo* pair : *it.value()) {
            if (!pair)
                continue;
            // Pairs read back from a card may leave the slave's port name
            // empty: the slave then sits on the port the list is kept under.
            const QString slavePort = pair->SLVComName.isEmpty() ? it.key() : pair->SLVComName;
            for (DeviceBaseInfo* device : devices) {
                if (device && device->getCommPortName() == slavePort
                    && sameByte(pair->SLVDevice, static_cast<unsigned char>(device->getDeviceID()))
                    && !slaves.contains(device))
                    slaves.append(device);
            }
        }
    }
    return slaves;
}

#ifndef TESSMATE_MAIN_BUILD

namespace {

constexpr int RotatingSenders[] = {VellEnumDefine::CorvaW};
constexpr int RotatingScanners[] = {0x4584, 0x450A, 0x4585, 0x4509, 0x4186, 0x4187};
// Contains each model of RotatingScanners plus four more. Nothing enforces this, so a model added
// to one list has to be considered for the other.
constexpr int FirmwareReadScanners[] = {0x4586, 0x4506, 0x4587, 0x4508, 0x4584,
                                        0x450A, 0x4585, 0x4509, 0x4186, 0x4187};
constexpr int SyncSenders[] = {VellEnumDefine::VeloraHD, VellEnumDefine::VantaA, VellEnumDefine::TarnC,
                               VellEnumDefine::PrylA,    VellEnumDefine::PrylB,  VellEnumDefine::PrylD,
                               VellEnumDefine::TarnA,    VellEnumDefine::PrylC,  VellEnumDefine::KelpA,
                               VellEnumDefine::KelpB,    VellEnumDefine::OmniA};

// The array is taken by reference so that its length is deduced and a list can grow without a
// separate count. A model that is not found counts as unsupported.
template <size_t N>
bool listed(const int (&models)[N], int modelId)
{
    return std::find(std::begin(models), std::end(models), modelId) != std::end(models);
}

} // namespace

bool CommonFunction::isDeviceSurpportRotation(int modelId)
{
    return listed(RotatingSenders, modelId);
}

bool CommonFunction::isScannerSurpportRotation(int modelId)
{
    return listed(RotatingScanners, modelId);
}

bool CommonFunction::isScannerSurpportFirmwareRead(int modelId)
{
    return listed(FirmwareReadScanners, modelId);
}

// Keeps the input order and skips nulls. The devices are the same objects as in the input, not
// copies.
QList<DeviceBaseInfo*> CommonFunction::getSupportSyncDevice(QList<DeviceBaseInfo*> devices)
{
    QList<DeviceBaseInfo*> result;
    for (DeviceBaseInfo* device : devices) {
        if (device && listed(SyncSenders, device->getDevModelID()))
            result.append(device);
    }
    return result;
}

#endif
