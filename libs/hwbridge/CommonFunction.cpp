#include "CommonFunction.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double RegionStart = 30000;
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
    const float angle = static_cast<float>(cabinet->getRotationAngle());
    return std::fabs(angle) > 0.0001f && std::fabs(angle - 360.0f) > 0.0001f;
}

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

bool zoneOf(const QRectF& rect, QPointF& origin, QSize& size)
{
    origin = rect.topLeft();
    size = QSize(static_cast<int>(std::trunc(rect.width())), static_cast<int>(std::trunc(rect.height())));
    return true;
}

bool sameByte(qint8 a, unsigned char b)
{
    return static_cast<unsigned char>(a) == b;
}

} // namespace

CommonFunction::CommonFunction() = default;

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

void CommonFunction::deleteCabinetGroupByPort(PortGroups&& groups)
{
    deleteCabinetGroupByPort(groups);
}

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
            load = total != 0 ? QSize(int(LoadRowLimit + 1), int(total)) : QSize(int(rowWidth), int(rowHeight));
        }
        delete loads.value(it.key(), nullptr);
        loads.insert(it.key(), new QSize(load));
    }
    return loads;
}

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
    for (const DeviceBaseInfo* device : devices) {
        if (device && device->getCommPortName() == address.portName
            && sameByte(device->getDeviceID(), address.senderIndex))
            return true;
    }
    return false;
}

bool CommonFunction::getBackupDeviceInfo(DeviceBase master, DeviceBase* slave, QList<BackInfo> pairs)
{
    for (const BackInfo& pair : pairs) {
        if (pair.MSTComName != master.portName || !sameByte(pair.MSTDevice, master.senderIndex))
            continue;
        DeviceBase found = slave ? *slave : DeviceBase();
        found.portName = pair.SLVComName;
        found.senderIndex = static_cast<uint8_t>(pair.SLVDevice);
        found.scannerIndex = master.scannerIndex;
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

constexpr int RotatingSenders[] = {0x1104};
constexpr int RotatingScanners[] = {0x4584, 0x450A, 0x4585, 0x4509, 0x4186, 0x4187};
constexpr int FirmwareReadScanners[] = {0x4586, 0x4506, 0x4587, 0x4508, 0x4584,
                                        0x450A, 0x4585, 0x4509, 0x4186, 0x4187};
constexpr int SyncSenders[] = {0x6101, 0x6102, 0x6104, 0x6105, 0x6106, 0x6107,
                               0x6108, 0x6109, 0x6112, 0x6113, 0x7101};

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
