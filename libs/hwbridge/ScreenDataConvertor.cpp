#include "ScreenDataConvertor.h"

#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "HwBridgeLog.h"
#include "ScreenDataInEditZone.h"
#include "ScreenDataInSoftSpace.h"

#include <QDebug>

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
    stored->setDevID(static_cast<unsigned char>(cabinet->getDeviceInfo()->getDeviceID()));
    stored->setNetPort(static_cast<unsigned char>(cabinet->getUnPortID()));
    stored->setConnectID(cabinet->getUnConnectID());
    stored->setXPos(static_cast<uint>(x));
    stored->setYPos(static_cast<uint>(y));
    qDebug().noquote() << QStringLiteral("Cabinet:%1-%2%3## X,Y:%4-%5")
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

bool ScreenDataConvertor::parseCabinetsForSimplyScreen(ScreenDataInSoftSpace* screen, DeviceBaseInfo* device)
{
    // What a card holds is either read as it is described or not at all.
    return CommonFunction::expandPortLoadScreen(screen, device, CommonFunction::BadPortLoad::RefuseScreen);
}

bool ScreenDataConvertor::getScreenDataInEditZone(DeviceMap* deviceMap, QList<ScreenDataInEditZone*>* zones)
{
    if (!deviceMap || !zones)
        return false;
    QMap<QString, ScreenDataInEditZone*> byUuid;
#ifdef TESSMATE_MAIN_BUILD
    QList<ScreenDataInEditZone*> created; // named below
#endif
    for (auto it = deviceMap->cbegin(); it != deviceMap->cend(); ++it) {
        DeviceBaseInfo* device = it.key();
        if (!device || !it.value())
            continue;
        for (ScreenDataInSoftSpace* screen : *it.value()) {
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
#ifdef TESSMATE_MAIN_BUILD
                created.append(zone);
#endif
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
#ifdef TESSMATE_MAIN_BUILD
    int number = 0;
    for (ScreenDataInEditZone* zone : qAsConst(created)) {
        bool named = false;
        for (const CabinetInfo* cabinet : qAsConst(zone->cabinets))
            named = named || !cabinet->getScreenName().isEmpty();
        if (named || zone->cabinets.isEmpty())
            continue;
        const QString name = QStringLiteral("Screen (S-%1)").arg(++number);
        for (CabinetInfo* cabinet : qAsConst(zone->cabinets))
            cabinet->setScreenName(name);
    }
#endif
    return true;
}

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
