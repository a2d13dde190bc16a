#include "ScreenDataConvertor.h"

#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "HWScreenDataAccessor.h"
#include "HwBridgeLog.h"
#include "OnePortLoadInfo.h"
#include "ScreenDataInEditZone.h"
#include "ScreenDataInSoftSpace.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

constexpr double PositionLimit = 65535;
// Turning a corner by a right angle leaves noise in the last bits
// (35.99999999 for 36); it must not cost a whole pixel.
constexpr double TruncationSlack = 1e-7;

// One edited screen to cut up: identity, cabinets and where its origin on
// each device comes from.
struct ScreenToCut
{
    QUuid uuid;
    QList<CabinetInfo*> cabinets;
    QMap<DeviceBaseInfo*, QPoint>* points = nullptr; // null: origin (0, 0)
    bool onlineOnly = true;
};

bool cutIntoDevices(const QList<ScreenToCut>& screens, ScreenDataConvertor::DeviceMap* deviceMap)
{
    ScreenDataConvertor::DeviceMap result;
    QMap<QString, DeviceBaseInfo*> byKey;
    bool ok = true;
    for (const ScreenToCut& screen : screens) {
        for (CabinetInfo* cabinet : screen.cabinets) {
            if (!cabinet)
                continue;
            DeviceBaseInfo* copy = nullptr;
            const QString key = ScreenDataConvertor::getSavedDevInfoString(cabinet->getDeviceInfo(), copy);
            if (screen.onlineOnly && copy->getDevOnlineState() == 0) {
                delete copy;
                continue;
            }
            DeviceBaseInfo* device = byKey.value(key, nullptr);
            if (!device) {
                device = copy;
                byKey.insert(key, device);
                result.insert(device, new QList<ScreenDataInSoftSpace*>);
            } else {
                delete copy;
            }
            QList<ScreenDataInSoftSpace*>* list = result.value(device);
            if (list->isEmpty() || list->last()->uuid != screen.uuid) {
                auto* stored = new ScreenDataInSoftSpace;
                stored->uuid = screen.uuid;
                stored->setUUID(screen.uuid.toString());
                stored->setScrType(ScreenDataInSoftSpace::Complex);
                stored->setVirMode(ScreenDataInSoftSpace::Disable);
                const QPoint origin = ScreenDataConvertor::GetDevivePoint(screen.points, cabinet->getDeviceInfo());
                stored->setScrX(origin.x());
                stored->setScrY(origin.y());
                list->append(stored);
            }
            ScreenDataInSoftSpace* stored = list->last();
            auto* record = new CabinetInDevice;
            stored->cabinetInDeviceList.append(record);
            if (!ScreenDataConvertor::getCabinet(cabinet, QPoint(stored->getScrX(), stored->getScrY()), record)) {
                ok = false;
                break;
            }
        }
        if (!ok)
            break;
    }
    if (!ok) {
        qCWarning(lcHwBridge) << "ScreenDataConvertor: a cabinet cannot be stored; no screen was converted";
        ScreenDataConvertor::deleteObject(&result);
        return false;
    }
    for (auto it = result.cbegin(); it != result.cend(); ++it)
        deviceMap->insert(it.key(), it.value());
    return true;
}

} // namespace

ScreenDataConvertor::ScreenDataConvertor() = default;

QString ScreenDataConvertor::getSavedDevInfoString(DeviceBaseInfo* device, DeviceBaseInfo*& copy)
{
    if (!device) {
        copy = nullptr;
        return QString();
    }
    copy = new DeviceBaseInfo;
    *copy = *device;
    return device->getCommPortName() + QLatin1Char('-') + QString::number(int(device->getDeviceID()));
}

void ScreenDataConvertor::getCabinet(CabinetInDevice* stored, DeviceBaseInfo* device, QPoint* origin,
                                     CabinetInfo* cabinet)
{
    if (!stored || !device || !cabinet)
        return;
    DeviceBaseInfo owner;
    owner = *device;
    owner.setDeviceID(static_cast<signed char>(stored->getDevID()));
    cabinet->setDeviceinfo(&owner);

    const QPoint at = origin ? *origin : QPoint(0, 0);
    cabinet->setPositionX(double(stored->getXPos()) + at.x());
    cabinet->setPositionY(double(stored->getYPos()) + at.y());
    cabinet->setUnPortID(static_cast<signed char>(stored->getNetPort()));
    cabinet->setUnConnectID(static_cast<unsigned short>(stored->getConnectID()));
    cabinet->setWidth(stored->getWidth());
    cabinet->setHeight(stored->getHeight());
    cabinet->setRotationCenter(static_cast<float>(stored->getRotationCenterX()),
                               static_cast<float>(stored->getRotationCenterY()));
    cabinet->setRotationAngle(static_cast<float>(stored->getRotationAngle()));
    cabinet->setGroupID(stored->getGroupID());
    cabinet->setGroupName(stored->getGroupName());
    cabinet->setGroupColor(stored->getGroupColor());
    cabinet->setGroupAngle(stored->getGroupAngle());
    cabinet->setGroupCenterX(stored->getGroupCenterX());
    cabinet->setGroupCenterY(stored->getGroupCenterY());
    cabinet->setGroupPosX(stored->getGroupX());
    cabinet->setGroupPosY(stored->getGroupY());
    cabinet->setGroupWidth(stored->getGroupWidth());
    cabinet->setGroupHeight(stored->getGroupHeihgt());
    cabinet->setCabinetsize(stored->getCabinetsize());
    cabinet->setCabinetHsize(stored->getCabinetHsize());
    cabinet->setCabinetweight(stored->getCabinetweight());
    cabinet->setCabinetpower(stored->getCabinetpower());
    cabinet->setCabinetPointspace(stored->getCabinetPointspace());
    cabinet->setScreenName(stored->getScreenName());
    cabinet->setFactory(stored->getCabinetFactory());
    cabinet->setCabinetName(stored->getCabinetName());
    cabinet->setCabinetConfigPath(stored->getCabinetConfigFilePath());
#ifdef TESSMATE_MAIN_BUILD
    // What only this build stores comes back with the cabinet.
    cabinet->setOffsetX(stored->getScreenOffsetX());
    cabinet->setOffsetY(stored->getScreenOffsetY());
    cabinet->setCabinetVoltage(stored->getCabinetVoltage());
#endif
}

bool ScreenDataConvertor::getCabinet(CabinetInfo* cabinet, QPoint origin, CabinetInDevice* stored)
{
    if (!cabinet || !stored)
        return false;
    // The first corner where it lay before it was turned. Taken directly, not
    // from a region whose starting bounds would cut it off at 30000.
    const QPointF corner = CommonFunction::calculatePositionAfterRotation(
        QPointF(cabinet->getPosX(), cabinet->getPosY()), cabinet->getRotationCenter(),
        -(cabinet->getRotationAngle() * CommonFunction::Pi / 180.0));
#ifdef TESSMATE_MAIN_BUILD
    // Nearest pixel (qRound: halves up), also left of or above the origin,
    // where truncating after adding a half would move it a pixel right.
    const double dx = corner.x() - origin.x();
    const double dy = corner.y() - origin.y();
    const auto fits = [](double v) { return v >= -32768.5 && v < 65535.5; };
    if (!fits(dx) || !fits(dy)) {
        qCWarning(lcHwBridge) << "ScreenDataConvertor: cabinet" << cabinet->getUnConnectID() << "of port"
                              << int(static_cast<unsigned char>(cabinet->getUnPortID())) << "lies at" << corner
                              << ", beyond 16 bits from the screen origin" << origin;
        return false;
    }
    const int x = qRound(dx);
    const int y = qRound(dy);
#else
    const double dx = corner.x() - origin.x() + TruncationSlack;
    const double dy = corner.y() - origin.y() + TruncationSlack;
    if (!(dx >= 0 && dx < PositionLimit + 1 && dy >= 0 && dy < PositionLimit + 1)) {
        qCWarning(lcHwBridge) << "ScreenDataConvertor: cabinet" << cabinet->getUnConnectID() << "of port"
                              << int(static_cast<unsigned char>(cabinet->getUnPortID())) << "lies at" << corner
                              << ", outside 0..65535 from the screen origin" << origin;
        return false;
    }
    const double x = std::trunc(dx);
    const double y = std::trunc(dy);
#endif
    stored->setDevID(static_cast<unsigned char>(cabinet->getDeviceInfo()->getDeviceID()));
    stored->setNetPort(static_cast<unsigned char>(cabinet->getUnPortID()));
    stored->setConnectID(cabinet->getUnConnectID());
#ifdef TESSMATE_MAIN_BUILD
    stored->setXPos(uint(quint16(x)));
    stored->setYPos(uint(quint16(y)));
#else
    stored->setXPos(static_cast<uint>(x));
    stored->setYPos(static_cast<uint>(y));
#endif
    qCDebug(lcHwBridge).noquote() << QStringLiteral("Cabinet:%1-%2%3## X,Y:%4-%5")
                              .arg(stored->getDevID())
                              .arg(stored->getNetPort())
                              .arg(stored->getConnectID())
                              .arg(stored->getXPos())
                              .arg(stored->getYPos());
    stored->setWidth(cabinet->getWidth());
    stored->setHeight(cabinet->getHeight());
    const QPointF centre = cabinet->getRotationCenter();
    stored->setRotationCenterX(centre.x());
    stored->setRotationCenterY(centre.y());
    stored->setRotationAngle(cabinet->getRotationAngle());
    stored->setGroupID(cabinet->getGroupID());
    stored->setGroupName(cabinet->getGroupName());
    stored->setGroupColor(cabinet->getGroupColor());
    stored->setGroupAngle(cabinet->getGroupAngle());
    stored->setGroupCenterX(cabinet->getGroupCenterX());
    stored->setGroupCenterY(cabinet->getGroupCenterY());
    stored->setGroupX(cabinet->getGroupPosX());
    stored->setGroupY(cabinet->getGroupPosY());
    stored->setGroupWidth(cabinet->getGroupWidth());
    stored->setGroupHeihgt(cabinet->getGroupHeight());
    stored->setCabinetsize(static_cast<CabinetInDevice::SizeDatum>(cabinet->getCabinetsize()));
    stored->setCabinetHsize(static_cast<CabinetInDevice::SizeDatum>(cabinet->getCabinetHsize()));
    stored->setCabinetweight(static_cast<CabinetInDevice::SizeDatum>(cabinet->getCabinetweight()));
    stored->setCabinetpower(static_cast<CabinetInDevice::PowerDatum>(cabinet->getCabinetpower()));
    stored->setCabinetPointspace(static_cast<CabinetInDevice::SizeDatum>(cabinet->getCabinetPointspace()));
    stored->setScreenName(cabinet->getScreenName());
    stored->setCabinetFactory(cabinet->getFactory());
    stored->setCabinetName(cabinet->getCabinetName());
    stored->setCabinetConfigFilePath(cabinet->getCabinetConfigPath());
#ifdef TESSMATE_MAIN_BUILD
    stored->setCommPortName(cabinet->getDeviceInfo()->getCommPortName());
    stored->setCabinetVoltage(cabinet->getCabinetVoltage());
    stored->setDeviceModelId(int(quint16(cabinet->getModelId())));
    stored->setScreenOffsetX(cabinet->getOffsetX());
    stored->setScreenOffsetY(cabinet->getOffsetY());
#endif
    return true;
}

QPoint ScreenDataConvertor::GetDevivePoint(QMap<DeviceBaseInfo*, QPoint>* points, DeviceBaseInfo* device)
{
    if (!points || !device)
        return QPoint(0, 0);
    for (auto it = points->cbegin(); it != points->cend(); ++it) {
        if (it.key() && *it.key() == *device)
            return it.value();
    }
    return QPoint(0, 0);
}

#ifdef TESSMATE_MAIN_BUILD
namespace {

// How one port record is walked: the outer lines (rows for line types 0 to
// 3, columns for 4 to 7) from its start to its end, each line across the
// whole screen, the first one in the given direction.
struct SimplyWalk
{
    OnePortLoadInfo* port = nullptr;
    bool byRows = true;
    int start = 0;
    int end = 0;
    int step = 1;
    bool firstForward = true;
    int lines() const { return (end - start) * step + 1; }
};

bool simplyWalkOf(OnePortLoadInfo* port, SimplyWalk* walk)
{
    if (!port)
        return false;
    const int lineType = int(port->getLineType());
    if (lineType < 0 || lineType > 7)
        return false;
    walk->port = port;
    walk->byRows = lineType < 4;
    walk->start = int(walk->byRows ? port->getStartCabRow() : port->getStartCabCol());
    walk->end = int(walk->byRows ? port->getEndCabRow() : port->getEndCabCol());
    static const int steps[] = {1, -1, 1, -1, 1, 1, -1, -1};
    static const bool forwards[] = {true, true, false, false, true, false, true, false};
    walk->step = steps[lineType];
    walk->firstForward = forwards[lineType];
    return (walk->end - walk->start) * walk->step >= 0;
}

} // namespace

bool ScreenDataConvertor::parseCabinetsForSimplyScreen(ScreenDataInSoftSpace* screen, DeviceBaseInfo* device)
{
    if (!screen || screen->getScrType() != ScreenDataInSoftSpace::Simply)
        return false;
    const qint64 rows = screen->getCabinetRow();
    const qint64 columns = screen->getCabinetCol();
    const qint64 width = screen->getCabinetWidth();
    const qint64 height = screen->getCabinetHeight();

    // Planned first: a record that would overrun the positions or the
    // cabinet bound leaves the screen as stored.
    QList<SimplyWalk> walks;
    qint64 total = 0;
    for (OnePortLoadInfo* port : qAsConst(screen->onePortLoadInfoList)) {
        SimplyWalk walk;
        if (!simplyWalkOf(port, &walk))
            continue;
        const qint64 across = walk.byRows ? columns : rows;
        const qint64 farLine = qMax(walk.start, walk.end);
        const qint64 lastX = (walk.byRows ? across - 1 : farLine) * width;
        const qint64 lastY = (walk.byRows ? farLine : across - 1) * height;
        total += walk.lines() * across;
        if (total > MaxGeneratedCabinets || lastX > PositionLimit || lastY > PositionLimit) {
            qCWarning(lcHwBridge).noquote()
                << QStringLiteral("ScreenDataConvertor: port %1 of screen %2 reaches beyond %3 cabinets or position "
                                  "65535; the screen is left as stored")
                       .arg(port->getPort())
                       .arg(screen->getUUID())
                       .arg(MaxGeneratedCabinets);
            return false;
        }
        walks.append(walk);
    }

    qDeleteAll(screen->cabinetInDeviceList);
    screen->cabinetInDeviceList.clear();
    for (const SimplyWalk& walk : qAsConst(walks)) {
        const int across = int(walk.byRows ? columns : rows);
        int index = 0;
        bool forward = walk.firstForward;
        for (int line = walk.start;; line += walk.step) {
            for (int k = 0; k < across; ++k) {
                const int at = forward ? k : across - 1 - k;
                if (walk.byRows)
                    createSimplyScreenCabinet(screen, line, at, index++, walk.port, device);
                else
                    createSimplyScreenCabinet(screen, at, line, index++, walk.port, device);
            }
            forward = !forward;
            if (line == walk.end)
                break;
        }
    }
    return true;
}

void ScreenDataConvertor::createSimplyScreenCabinet(ScreenDataInSoftSpace* screen, int row, int column, int index,
                                                    OnePortLoadInfo* port, DeviceBaseInfo* device)
{
    if (!screen || !port)
        return;
    auto* cabinet = new CabinetInDevice;
    cabinet->setDevID(screen->getDeviceID());
    cabinet->setNetPort(port->getPort());
    cabinet->setConnectID(uint(index));
    cabinet->setXPos(uint(column) * screen->getCabinetWidth());
    cabinet->setYPos(uint(row) * screen->getCabinetHeight());
    cabinet->setWidth(screen->getCabinetWidth());
    cabinet->setHeight(screen->getCabinetHeight());
    if (device) {
        cabinet->setRotationCenterX(port->getRotationCenterX());
        cabinet->setRotationCenterY(port->getRotationCenterY());
        cabinet->setRotationAngle(port->getRotationAngle());
        screen->setScrType(ScreenDataInSoftSpace::Complex);
    }
    screen->cabinetInDeviceList.append(cabinet);
}
#else
bool ScreenDataConvertor::parseCabinetsForSimplyScreen(ScreenDataInSoftSpace* screen, DeviceBaseInfo* device)
{
    // What a card holds is either read as it is described or not at all.
    return CommonFunction::expandPortLoadScreen(screen, device, CommonFunction::BadPortLoad::RefuseScreen);
}
#endif

#ifdef TESSMATE_MAIN_BUILD
namespace {

QString firstScreenName(const ScreenDataInEditZone* zone)
{
    return zone->cabinets.isEmpty() ? QString() : zone->cabinets.first()->getScreenName();
}

void nameScreen(ScreenDataInEditZone* zone, const QString& name)
{
    for (CabinetInfo* cabinet : qAsConst(zone->cabinets))
        cabinet->setScreenName(name);
}

// A new name never repeats one that a screen of the pass already bears: the
// counter moves on past it.
QString freeName(const QList<ScreenDataInEditZone*>& zones, int* counter, const QString& prefix)
{
    for (;;) {
        const QString name = prefix + QString::number(++*counter) + QLatin1Char(')');
        const bool taken = std::any_of(zones.cbegin(), zones.cend(), [&name](const ScreenDataInEditZone* zone) {
            return firstScreenName(zone) == name;
        });
        if (!taken)
            return name;
    }
}

} // namespace

bool ScreenDataConvertor::getScreenDataInEditZone(DeviceMap* deviceMap, QList<ScreenDataInEditZone*>* zones)
{
    if (!deviceMap || !zones)
        return false;
    QMap<QString, ScreenDataInEditZone*> byUuid;
    QList<ScreenDataInEditZone*> created;
    // The map is keyed by address, which changes with every read: the
    // devices go in port order, as the monitor server's reader takes them,
    // so that the screens come and are named the same way every time.
    for (DeviceBaseInfo* device : HWScreenDataAccessor::orderedDevices(deviceMap->keys())) {
        const QList<ScreenDataInSoftSpace*>* stored = deviceMap->value(device);
        if (!device || !stored)
            continue;
        for (ScreenDataInSoftSpace* screen : *stored) {
            if (!screen)
                continue;
            if (screen->getScrType() == ScreenDataInSoftSpace::Simply && screen->cabinetInDeviceList.isEmpty()) {
                parseCabinetsForSimplyScreen(
                    screen, CommonFunction::isDeviceSurpportRotation(device->getDevModelID()) ? device : nullptr);
            }
            ScreenDataInEditZone* zone = byUuid.value(screen->getUUID(), nullptr);
            if (!zone) {
                zone = new ScreenDataInEditZone;
                zone->uuid = QUuid(screen->getUUID());
                byUuid.insert(screen->getUUID(), zone);
                zones->append(zone);
                created.append(zone);
            }
            QPoint origin(screen->getScrX(), screen->getScrY());
            for (CabinetInDevice* stored : qAsConst(screen->cabinetInDeviceList)) {
                if (!stored)
                    continue;
                auto* cabinet = new CabinetInfo;
                getCabinet(stored, device, &origin, cabinet);
                zone->cabinets.append(cabinet);
            }
            if (!zone->cabinets.isEmpty()) {
                DeviceBaseInfo* first = zone->cabinets.first()->getDeviceInfo();
                if (!zone->devicePoints.contains(first))
                    zone->devicePoints.insert(first, origin);
            }
        }
    }

    // Only the screens made here are named; what the list held before is the caller's.
    int counter = 0;
    for (ScreenDataInEditZone* zone : qAsConst(created)) {
        if (zone->cabinets.isEmpty())
            continue;
        const QString name = firstScreenName(zone);
        if (name.isEmpty()) {
            nameScreen(zone, freeName(created, &counter, QStringLiteral("Screen (S-")));
            continue;
        }
        for (ScreenDataInEditZone* other : qAsConst(created)) {
            if (other == zone || other->cabinets.isEmpty() || firstScreenName(other) != name)
                continue;
            nameScreen(other, freeName(created, &counter, name + QStringLiteral("(S-")));
        }
    }
    return true;
}
#else
bool ScreenDataConvertor::getScreenDataInEditZone(DeviceMap* deviceMap, QList<ScreenDataInEditZone*>* zones)
{
    if (!deviceMap || !zones)
        return false;
    QMap<QString, ScreenDataInEditZone*> byUuid;
    // The map is keyed by address, which changes with every read: the
    // devices go in port order, as the monitor server's reader takes them,
    // so that the screens come and are named the same way every time.
    for (DeviceBaseInfo* device : HWScreenDataAccessor::orderedDevices(deviceMap->keys())) {
        const QList<ScreenDataInSoftSpace*>* stored = deviceMap->value(device);
        if (!device || !stored)
            continue;
        for (ScreenDataInSoftSpace* screen : *stored) {
            if (!screen)
                continue;
            if (screen->getScrType() == ScreenDataInSoftSpace::Simply && screen->cabinetInDeviceList.isEmpty()) {
                parseCabinetsForSimplyScreen(
                    screen, CommonFunction::isDeviceSurpportRotation(device->getDevModelID()) ? device : nullptr);
            }
            ScreenDataInEditZone* zone = byUuid.value(screen->getUUID(), nullptr);
            if (!zone) {
                zone = new ScreenDataInEditZone;
                zone->uuid = QUuid(screen->getUUID());
                byUuid.insert(screen->getUUID(), zone);
                zones->append(zone);
            }
            QPoint origin(screen->getScrX(), screen->getScrY());
            DeviceBaseInfo* firstOfDevice = nullptr;
            for (CabinetInDevice* stored : qAsConst(screen->cabinetInDeviceList)) {
                if (!stored)
                    continue;
                auto* cabinet = new CabinetInfo;
                getCabinet(stored, device, &origin, cabinet);
                zone->cabinets.append(cabinet);
                if (!firstOfDevice)
                    firstOfDevice = cabinet->getDeviceInfo();
            }
            // Each device of the screen keeps its own origin, under a record
            // that lives as long as the screen's cabinets.
            if (firstOfDevice) {
                bool known = false;
                for (auto p = zone->devicePoints.cbegin(); p != zone->devicePoints.cend() && !known; ++p)
                    known = *p.key() == *firstOfDevice;
                if (!known)
                    zone->devicePoints.insert(firstOfDevice, origin);
            }
        }
    }
    return true;
}

#endif

bool ScreenDataConvertor::getScreenDataInSoftSpace(QList<ScreenDataInEditZone*>* zones, DeviceMap* deviceMap)
{
    if (!zones || !deviceMap)
        return false;
    QList<ScreenToCut> screens;
    for (ScreenDataInEditZone* zone : *zones) {
        if (!zone)
            continue;
        ScreenToCut screen;
        screen.uuid = zone->uuid;
        screen.cabinets = zone->cabinets;
        screen.points = &zone->devicePoints;
        screens.append(screen);
    }
    return cutIntoDevices(screens, deviceMap);
}

bool ScreenDataConvertor::getScreenCabinetDataInSoftSpace(QList<CabinetInfo*>* cabinets, DeviceMap* deviceMap)
{
    if (!cabinets || !deviceMap)
        return false;
    ScreenToCut screen;
    screen.uuid = QUuid::createUuid();
    screen.cabinets = *cabinets;
    screen.onlineOnly = false;
    return cutIntoDevices({screen}, deviceMap);
}

void ScreenDataConvertor::deleteObject(DeviceMap* deviceMap)
{
    if (!deviceMap)
        return;
    while (!deviceMap->isEmpty()) {
        auto first = deviceMap->begin();
        DeviceBaseInfo* device = first.key();
        QList<ScreenDataInSoftSpace*>* screens = first.value();
        deviceMap->erase(first);
        if (screens) {
            for (ScreenDataInSoftSpace* screen : qAsConst(*screens)) {
                if (!screen)
                    continue;
                screen->clearChildLists();
                delete screen;
            }
            delete screens;
        }
        delete device;
    }
}
