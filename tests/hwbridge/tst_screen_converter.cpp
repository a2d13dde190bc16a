// Edited screens cut into the screens every device stores, and joined again
// from what the devices store.

#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "OnePortLoadInfo.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInEditZone.h"
#include "ScreenDataInSoftSpace.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Keys from getSavedDevInfoString are this name, a hyphen and the device's third constructor
// value, so the two member devices of the test class are found as Port + "-0" and Port + "-1".
const QString Port = QStringLiteral("net/10.0.0.9,1");

// An edited screen that owns its cabinets.
struct Zone
{
    ScreenDataInEditZone zone;
    // Frees what add() created, so a test must not delete such a cabinet itself or put this zone
    // into a ZonesOwner, which would free everything a second time.
    ~Zone() { qDeleteAll(zone.cabinets); }

    CabinetInfo* add(DeviceBaseInfo* device, int port, int connect, double x, double y, unsigned w = 128,
                     unsigned h = 128)
    {
        auto* cabinet = new CabinetInfo;
        cabinet->setDeviceinfo(device);
        cabinet->setUnPortID(static_cast<signed char>(port));
        cabinet->setUnConnectID(static_cast<unsigned short>(connect));
        cabinet->setPositionX(x);
        cabinet->setPositionY(y);
        cabinet->setWidth(w);
        cabinet->setHeight(h);
        zone.cabinets.append(cabinet);
        return cabinet;
    }
};

struct DeviceMapOwner
{
    ScreenDataConvertor::DeviceMap map;
    ~DeviceMapOwner() { ScreenDataConvertor::deleteObject(&map); }

    // Looks a device up by its key text, since the map is keyed by pointers the test does not
    // know. The scan is linear and the first match wins. The returned list still belongs to the
    // map and dies with it; nullptr means the device has no entry, which
    // offlineDevicesAndFlatLists expects for COM4.
    QList<ScreenDataInSoftSpace*>* screensOf(const QString& key) const
    {
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            DeviceBaseInfo* copy = nullptr;
            const QString k = ScreenDataConvertor::getSavedDevInfoString(it.key(), copy);
            // The second argument hands out a new copy of the device. It has to be deleted in each
            // round, before the return can leave the loop.
            delete copy;
            if (k == key)
                return it.value();
        }
        return nullptr;
    }
};

struct ZonesOwner
{
    QList<ScreenDataInEditZone*> zones;
    ~ZonesOwner()
    {
        for (ScreenDataInEditZone* zone : zones) {
            qDeleteAll(zone->cabinets);
            delete zone;
        }
    }
};

// Builds a Simply screen, in which one load entry stands for the cabinets. With 3 columns and 2
// rows the load covers columns 0 to 2 and rows 0 to 1, so six cabinets on port 3 of device 2. Both
// counts must be at least 1: they are unsigned, and 0 - 1 would wrap to a huge end index. The
// caller owns the result.
ScreenDataInSoftSpace* portLoadScreen(uint lineType, uint columns, uint rows, uint w, uint h)
{
    auto* screen = new ScreenDataInSoftSpace;
    screen->setScrType(ScreenDataInSoftSpace::Simply);
    screen->setCabinetWidth(w);
    screen->setCabinetHeight(h);
    screen->setCabinetCol(columns);
    screen->setCabinetRow(rows);
    screen->setPortCols(1);
    screen->setPortRows(1);
    screen->setDeviceID(2);
    auto* load = new OnePortLoadInfo;
    load->setLineType(OnePortLoadInfo::LineConnectType(lineType));
    load->setPort(3);
    load->setStartCabCol(0);
    load->setEndCabCol(columns - 1);
    load->setStartCabRow(0);
    load->setEndCabRow(rows - 1);
    // This rotation belongs to the port load. parseCabinetsForSimplyScreen gives it to the
    // cabinets when a device is passed in; with a null device they come out at angle 0.
    load->setRotationAngle(30);
    load->setRotationCenterX(7);
    load->setRotationCenterY(8);
    screen->onePortLoadInfoList.append(load);
    return screen;
}

QList<QPoint> positions(const ScreenDataInSoftSpace* screen)
{
    QList<QPoint> out;
    for (const CabinetInDevice* c : screen->cabinetInDeviceList)
        out << QPoint(int(c->getXPos()), int(c->getYPos()));
    return out;
}

} // namespace

class TestScreenConverter : public QObject
{
    Q_OBJECT

private slots:
    void deviceKeyAndPoints();
    void roundTripAcrossTwoDevices();
    void offlineDevicesAndFlatLists();
    void twoScreensOnOneDevice();
    void positionsThatDoNotFitAreRefused_data();
    void positionsThatDoNotFitAreRefused();
    void portLoadScreens_data();
    void portLoadScreens();
    void malformedPortLoadsAreLeftAlone_data();
    void malformedPortLoadsAreLeftAlone();
    void readingExpandsPortLoadScreens();

private:
    DeviceBaseInfo m_d0{0x1103, Port, 0, true, 4, 1, 1};
    DeviceBaseInfo m_d1{0x1103, Port, 1, true, 4, 1, 1};
};

void TestScreenConverter::deviceKeyAndPoints()
{
    DeviceBaseInfo* copy = nullptr;
    QCOMPARE(ScreenDataConvertor::getSavedDevInfoString(&m_d1, copy), Port + QStringLiteral("-1"));
    QVERIFY(copy && copy != &m_d1 && *copy == m_d1);
    delete copy;
    DeviceBaseInfo unset(0x1103, Port, -1, true, 4);
    QVERIFY(ScreenDataConvertor::getSavedDevInfoString(&unset, copy).endsWith(QStringLiteral("--1")));
    delete copy;
    // copy still points at the device deleted just before. The call with a null device must
    // therefore both return an empty key and reset the pointer, or the next check would fail.
    QVERIFY(ScreenDataConvertor::getSavedDevInfoString(nullptr, copy).isEmpty());
    QVERIFY(!copy);

    QMap<DeviceBaseInfo*, QPoint> points{{&m_d0, QPoint(3, 4)}, {&m_d1, QPoint(5, 6)}};
    // lookAlike is equal to m_d1 but is not the pointer in the map, so finding (5, 6) shows that
    // devices are compared by value. A device without an entry and a null map both give (0, 0),
    // which a caller cannot tell from a stored origin of (0, 0).
    DeviceBaseInfo lookAlike(m_d1);
    QCOMPARE(ScreenDataConvertor::GetDevivePoint(&points, &lookAlike), QPoint(5, 6));
    DeviceBaseInfo stranger(0x1104, Port, 1, true, 4);
    QCOMPARE(ScreenDataConvertor::GetDevivePoint(&points, &stranger), QPoint(0, 0));
    QCOMPARE(ScreenDataConvertor::GetDevivePoint(nullptr, &lookAlike), QPoint(0, 0));
}

void TestScreenConverter::roundTripAcrossTwoDevices()
{
    // Two devices with two cabinets each form one screen. The origins are (100, 50) and (900, 60),
    // and a stored position is the edited one minus the origin of its device: the cabinet at x 228
    // is stored at 228 - 100 = 128.
    Zone edited;
    edited.zone.uuid = QUuid::createUuid();
    CabinetInfo* a = edited.add(&m_d0, 0, 0, 100, 50);
    CabinetInfo* b = edited.add(&m_d0, 0, 1, 228, 50, 100, 64);
    b->setGroupName(QStringLiteral("left"));
    b->setFactory(QStringLiteral("F"));
    b->setCabinetName(QStringLiteral("N"));
    b->setCabinetConfigPath(QStringLiteral("/cfg/n.rcfgx"));
    b->setScreenName(QStringLiteral("Hall"));
    b->setGroupPosX(12.5);
    b->setCabinetpower(30);
    CabinetInfo* c = edited.add(&m_d1, 2, 0, 900, 60);
    // Turned by 90 degrees about its centre; it is stored where it lay unturned.
    const QPointF centre(964, 124);
    // The corner (900, 60) lies 64 left of and 64 above the centre. Turned by 90 degrees it comes
    // to (1028, 60), and that is where the edited cabinet is put. The converter has to turn it
    // back to (900, 60) before it subtracts the origin, which is why both cabinets of this device
    // are stored at (0, 0).
    const QPointF corner = CommonFunction::calculatePositionAfterRotation(QPointF(900, 60), centre, CommonFunction::Pi / 2);
    CabinetInfo* d = edited.add(&m_d1, 2, 1, corner.x(), corner.y());
    d->setRotationAngle(90.0f);
    d->setRotationCenter(centre);
    edited.zone.devicePoints.insert(a->getDeviceInfo(), QPoint(100, 50));
    edited.zone.devicePoints.insert(c->getDeviceInfo(), QPoint(900, 60));

    DeviceMapOwner stored;
    QList<ScreenDataInEditZone*> zones{&edited.zone};
    QVERIFY(ScreenDataConvertor::getScreenDataInSoftSpace(&zones, &stored.map));
    QCOMPARE(stored.map.size(), 2);
    QList<ScreenDataInSoftSpace*>* first = stored.screensOf(Port + "-0");
    QList<ScreenDataInSoftSpace*>* second = stored.screensOf(Port + "-1");
    QVERIFY(first && second);
    QCOMPARE(first->size(), 1);
    QCOMPARE(second->size(), 1);
    const ScreenDataInSoftSpace* s0 = first->first();
    const ScreenDataInSoftSpace* s1 = second->first();
    QCOMPARE(s0->getUUID(), edited.zone.uuid.toString());
    QCOMPARE(s1->uuid, edited.zone.uuid);
    QCOMPARE(QPoint(s0->getScrX(), s0->getScrY()), QPoint(100, 50));
    QCOMPARE(QPoint(s1->getScrX(), s1->getScrY()), QPoint(900, 60));
    QCOMPARE(s0->getScrType(), ScreenDataInSoftSpace::Complex);
    QCOMPARE(positions(s0), (QList<QPoint>{{0, 0}, {128, 0}}));
    QCOMPARE(positions(s1), (QList<QPoint>{{0, 0}, {0, 0}}));
    const CabinetInDevice* storedB = s0->cabinetInDeviceList.at(1);
    QCOMPARE(storedB->getDevID(), 0u);
    QCOMPARE(storedB->getConnectID(), 1u);
    QCOMPARE(storedB->getWidth(), 100u);
    QCOMPARE(storedB->getCabinetFactory(), QStringLiteral("F"));
    QCOMPARE(storedB->getCabinetConfigFilePath(), QStringLiteral("/cfg/n.rcfgx"));
    const CabinetInDevice* storedD = s1->cabinetInDeviceList.at(1);
    QCOMPARE(storedD->getDevID(), 1u);
    QCOMPARE(storedD->getNetPort(), 2u);
    QCOMPARE(storedD->getRotationAngle(), 90.0);
    QCOMPARE(storedD->getRotationCenterX(), 964.0);

    ZonesOwner read;
    // Both devices stored their part under the same uuid, and that is what joins the two parts
    // into a single zone with four cabinets.
    QVERIFY(ScreenDataConvertor::getScreenDataInEditZone(&stored.map, &read.zones));
    QCOMPARE(read.zones.size(), 1);
    ScreenDataInEditZone* back = read.zones.first();
    QCOMPARE(back->uuid, edited.zone.uuid);
    QCOMPARE(back->cabinets.size(), 4);
    // Every device of the screen keeps its own origin.
    QCOMPARE(back->devicePoints.size(), 2);
    QCOMPARE(ScreenDataConvertor::GetDevivePoint(&back->devicePoints, &m_d0), QPoint(100, 50));
    QCOMPARE(ScreenDataConvertor::GetDevivePoint(&back->devicePoints, &m_d1), QPoint(900, 60));

    // The turned cabinet is left out, because it comes back at (900, 60) and not at the corner it
    // was edited at. The others are searched for in the whole list, so nothing depends on the
    // order in which the devices are read.
    QList<CabinetInfo*> original{a, b, c};
    for (CabinetInfo* expected : original) {
        bool matched = false;
        for (CabinetInfo* got : back->cabinets)
            matched = matched || *got == *expected;
        QVERIFY2(matched, qPrintable(QStringLiteral("cabinet %1 of port %2 did not come back")
                                         .arg(expected->getUnConnectID())
                                         .arg(int(expected->getUnPortID()))));
    }
    CabinetInfo* turned = nullptr;
    for (CabinetInfo* got : back->cabinets) {
        if (got->getRotationAngle() == 90.0)
            turned = got;
    }
    QVERIFY(turned);
    QCOMPARE(QPointF(turned->getPosX(), turned->getPosY()), QPointF(900, 60));
    QCOMPARE(turned->getRotationCenter(), centre);
    QVERIFY(*turned->getDeviceInfo() == m_d1);

    // Written again from what was read: every device keeps its origin, and
    // the unturned cabinets their stored positions. (A turned cabinet comes
    // back at its unturned corner, which the editor turns again.)
    DeviceMapOwner again;
    QVERIFY(ScreenDataConvertor::getScreenDataInSoftSpace(&read.zones, &again.map));
    QList<ScreenDataInSoftSpace*>* againFirst = again.screensOf(Port + "-0");
    QList<ScreenDataInSoftSpace*>* againSecond = again.screensOf(Port + "-1");
    QVERIFY(againFirst && againSecond);
    QCOMPARE(QPoint(againFirst->first()->getScrX(), againFirst->first()->getScrY()), QPoint(100, 50));
    QCOMPARE(QPoint(againSecond->first()->getScrX(), againSecond->first()->getScrY()), QPoint(900, 60));
    QCOMPARE(positions(againFirst->first()), positions(s0));
    QCOMPARE(positions(againSecond->first()).first(), QPoint(0, 0));
}

void TestScreenConverter::offlineDevicesAndFlatLists()
{
    // The last value is 0 here and 1 for m_d0. Converting whole zones leaves such a device out,
    // although its cabinet belongs to the zone; converting a flat cabinet list includes it.
    DeviceBaseInfo offline(0x1103, QStringLiteral("COM4"), 0, true, 4, 1, 0);
    Zone edited;
    edited.zone.uuid = QUuid::createUuid();
    edited.add(&m_d0, 0, 0, 10, 20);
    edited.add(&offline, 0, 0, 300, 20);

    DeviceMapOwner stored;
    QList<ScreenDataInEditZone*> zones{&edited.zone};
    QVERIFY(ScreenDataConvertor::getScreenDataInSoftSpace(&zones, &stored.map));
    QCOMPARE(stored.map.size(), 1);
    QVERIFY(!stored.screensOf(QStringLiteral("COM4-0")));
    // No origin recorded for the device: the screen starts at (0, 0) there.
    QCOMPARE(positions(stored.screensOf(Port + "-0")->first()), (QList<QPoint>{{10, 20}}));

    DeviceMapOwner flat;
    // A flat list brings no uuid along. The converter makes up one for the call and gives it to
    // the screens of both devices, which marks them as parts of one screen.
    QVERIFY(ScreenDataConvertor::getScreenCabinetDataInSoftSpace(&edited.zone.cabinets, &flat.map));
    QCOMPARE(flat.map.size(), 2);
    const ScreenDataInSoftSpace* onOffline = flat.screensOf(QStringLiteral("COM4-0"))->first();
    QCOMPARE(positions(onOffline), (QList<QPoint>{{300, 20}}));
    QCOMPARE(onOffline->uuid, flat.screensOf(Port + "-0")->first()->uuid);
    QVERIFY(onOffline->uuid != edited.zone.uuid && !onOffline->uuid.isNull());
}

void TestScreenConverter::twoScreensOnOneDevice()
{
    Zone one;
    Zone two;
    one.zone.uuid = QUuid::createUuid();
    two.zone.uuid = QUuid::createUuid();
    // Both zones end up in the same device entry, whose list keeps the order of the zones list. On
    // reading back, their differing uuids keep them two zones although the device is the same.
    one.add(&m_d0, 0, 0, 0, 0);
    two.add(&m_d0, 1, 0, 0, 200);
    two.add(&m_d0, 1, 1, 128, 200);
    DeviceMapOwner stored;
    QList<ScreenDataInEditZone*> zones{&one.zone, &two.zone};
    QVERIFY(ScreenDataConvertor::getScreenDataInSoftSpace(&zones, &stored.map));
    QList<ScreenDataInSoftSpace*>* screens = stored.screensOf(Port + "-0");
    QCOMPARE(screens->size(), 2);
    QCOMPARE(screens->at(0)->uuid, one.zone.uuid);
    QCOMPARE(screens->at(1)->uuid, two.zone.uuid);
    QCOMPARE(screens->at(1)->cabinetInDeviceList.size(), 2);

    ZonesOwner read;
    QVERIFY(ScreenDataConvertor::getScreenDataInEditZone(&stored.map, &read.zones));
    QCOMPARE(read.zones.size(), 2);
}

void TestScreenConverter::positionsThatDoNotFitAreRefused_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("stored");
    QTest::newRow("at the origin") << QPointF(1000, 1000) << 0.0 << true;
    // The limit is on the difference, not on the edited coordinate: 66535 - 1000 = 65535 still
    // fits, 66536 - 1000 = 65536 does not, and 999 - 1000 = -1 fails at the other end.
    QTest::newRow("65535 from the origin") << QPointF(1000 + 65535, 1000) << 0.0 << true;
    QTest::newRow("left of the origin") << QPointF(999, 1000) << 0.0 << false;
    QTest::newRow("above the origin") << QPointF(1000, 500) << 0.0 << false;
    QTest::newRow("beyond 65535") << QPointF(1000 + 65536, 1000) << 0.0 << false;
    // Turned by 90 degrees about (1000, 1000): unturned it starts 128 left of it.
    QTest::newRow("turned corner left of the origin") << QPointF(1000, 872) << 90.0 << false;
}

void TestScreenConverter::positionsThatDoNotFitAreRefused()
{
    QFETCH(QPointF, at);
    QFETCH(double, angle);
    QFETCH(bool, stored);
    Zone edited;
    edited.zone.uuid = QUuid::createUuid();
    edited.add(&m_d0, 0, 0, 1000, 1000);
    CabinetInfo* probe = edited.add(&m_d0, 0, 1, at.x(), at.y());
    // In the turned row the corner lies (0, -128) from the centre. Turned back by 90 degrees that
    // becomes (-128, 0), so the stored x would be 872 - 1000 = -128.
    probe->setRotationAngle(float(angle));
    probe->setRotationCenter(QPointF(1000, 1000));
    edited.zone.devicePoints.insert(&m_d0, QPoint(1000, 1000));

    DeviceMapOwner map;
    // An entry for a device that neither cabinet uses. It has to survive in both cases: the map
    // grows from 1 to 2 when the screen is stored and stays at 1 when it is refused, even though
    // the first cabinet alone would have fitted. The map's owner frees it.
    DeviceBaseInfo* kept = new DeviceBaseInfo(m_d1);
    map.map.insert(kept, new QList<ScreenDataInSoftSpace*>);
    QList<ScreenDataInEditZone*> zones{&edited.zone};
    // Announced for refused rows only: QtTest fails a test whose announced message does not
    // arrive.
    if (!stored)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside 0..65535"));
    QCOMPARE(ScreenDataConvertor::getScreenDataInSoftSpace(&zones, &map.map), stored);
    QCOMPARE(map.map.size(), stored ? 2 : 1); // all or nothing
    QVERIFY(map.map.contains(kept));
    if (stored) {
        const QList<QPoint> got = positions(map.screensOf(Port + "-0")->first());
        QCOMPARE(got.last(), (at - QPointF(1000, 1000)).toPoint());
    }
}

void TestScreenConverter::portLoadScreens_data()
{
    QTest::addColumn<uint>("lineType");
    QTest::addColumn<QList<QPoint>>("expected");
    // Cabinets are 100 wide and 50 high. Line type 0 runs along the top row to the right and comes
    // back along the lower one, so each cabinet touches the one wired before it. The listed order
    // is the wiring order, not the reading order of the grid.
    QTest::newRow("left top, rows") << 0u
                                    << QList<QPoint>{{0, 0}, {100, 0}, {200, 0}, {200, 50}, {100, 50}, {0, 50}};
    QTest::newRow("left bottom, rows") << 1u
                                       << QList<QPoint>{{0, 50}, {100, 50}, {200, 50}, {200, 0}, {100, 0}, {0, 0}};
    QTest::newRow("right top, rows") << 2u
                                     << QList<QPoint>{{200, 0}, {100, 0}, {0, 0}, {0, 50}, {100, 50}, {200, 50}};
    QTest::newRow("left top, columns") << 4u
                                       << QList<QPoint>{{0, 0}, {0, 50}, {100, 50}, {100, 0}, {200, 0}, {200, 50}};
    QTest::newRow("right bottom, columns")
        << 7u << QList<QPoint>{{200, 50}, {200, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}};
}

void TestScreenConverter::portLoadScreens()
{
    QFETCH(uint, lineType);
    QFETCH(QList<QPoint>, expected);
    std::unique_ptr<ScreenDataInSoftSpace> screen(portLoadScreen(lineType, 3, 2, 100, 50));
    screen->cabinetInDeviceList.append(new CabinetInDevice); // replaced
    QVERIFY(ScreenDataConvertor::parseCabinetsForSimplyScreen(screen.get(), nullptr));
    QCOMPARE(positions(screen.get()), expected);
    QCOMPARE(screen->getScrType(), ScreenDataInSoftSpace::Simply);
    for (int i = 0; i < screen->cabinetInDeviceList.size(); ++i) {
        const CabinetInDevice* c = screen->cabinetInDeviceList.at(i);
        QCOMPARE(c->getConnectID(), uint(i));
        QCOMPARE(c->getNetPort(), 3u);
        QCOMPARE(c->getDevID(), 2u);
        QCOMPARE(c->getWidth(), 100u);
        QCOMPARE(c->getRotationAngle(), 0.0);
    }

    // On a device that turns cabinets: the port's rotation, and a cabinet screen.
    QVERIFY(ScreenDataConvertor::parseCabinetsForSimplyScreen(screen.get(), &m_d0));
    QCOMPARE(screen->getScrType(), ScreenDataInSoftSpace::Complex);
    QVERIFY(!ScreenDataConvertor::parseCabinetsForSimplyScreen(screen.get(), &m_d0)); // no longer a port-load screen
    QCOMPARE(screen->cabinetInDeviceList.size(), 6);
    QCOMPARE(screen->cabinetInDeviceList.last()->getRotationAngle(), 30.0);
    QCOMPARE(screen->cabinetInDeviceList.last()->getRotationCenterY(), 8.0);
    screen->clearChildLists();
}

void TestScreenConverter::malformedPortLoadsAreLeftAlone_data()
{
    QTest::addColumn<int>("fault");
    // The numbers select a case in the switch of the test below. A row whose number has no case
    // there would run with a valid screen.
    QTest::newRow("end before start") << 0;
    QTest::newRow("more cabinets than the grid") << 2;
    QTest::newRow("positions beyond 65535") << 3;
    QTest::newRow("cabinets without size") << 4;
}

void TestScreenConverter::malformedPortLoadsAreLeftAlone()
{
    QFETCH(int, fault);
    std::unique_ptr<ScreenDataInSoftSpace> screen(portLoadScreen(0, 3, 2, 100, 50));
    OnePortLoadInfo* load = screen->onePortLoadInfoList.first();
    // The valid load is 3 x 2. Case 2 shrinks the grid to two columns while the load still ends at
    // column 2; case 3 widens it to 700 columns of 100, so the last one would start at 69900,
    // beyond 65535.
    switch (fault) {
    case 0: load->setStartCabCol(2); load->setEndCabCol(1); break;
    case 2: screen->setCabinetCol(2); break;
    case 3: screen->setCabinetCol(700); load->setEndCabCol(699); break;
    case 4: screen->setCabinetHeight(0); break;
    }
    auto* kept = new CabinetInDevice;
    screen->cabinetInDeviceList.append(kept);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left as stored"));
    QVERIFY(!ScreenDataConvertor::parseCabinetsForSimplyScreen(screen.get(), nullptr));
    // Pointers are compared, so the list must still hold the very same object: the old cabinets
    // may not be dropped before the load has been checked.
    QCOMPARE(screen->cabinetInDeviceList, (QList<CabinetInDevice*>{kept}));
    screen->clearChildLists();
}

void TestScreenConverter::readingExpandsPortLoadScreens()
{
    DeviceMapOwner stored;
    auto* turning = new DeviceBaseInfo(0x1104, Port, 2, true, 4, 1, 1);
    // 0x1103 is also the model of m_d0, with which a direct call to parseCabinetsForSimplyScreen
    // made the screen Complex. Reading leaves this screen Simply, so that call alone does not
    // decide by model.
    auto* plain = new DeviceBaseInfo(0x1103, Port, 3, true, 4, 1, 1);
    ScreenDataInSoftSpace* onTurning = portLoadScreen(0, 3, 2, 100, 50);
    ScreenDataInSoftSpace* onPlain = portLoadScreen(0, 3, 2, 100, 50);
    onTurning->setScrX(40);
    stored.map.insert(turning, new QList<ScreenDataInSoftSpace*>{onTurning});
    stored.map.insert(plain, new QList<ScreenDataInSoftSpace*>{onPlain});
    ZonesOwner read;
    QVERIFY(ScreenDataConvertor::getScreenDataInEditZone(&stored.map, &read.zones));
    QCOMPARE(read.zones.size(), 2);
    // Reading works on the stored screens themselves: the one on the turning device gets its
    // cabinet list filled in and changes its type inside the map. Whoever keeps the map sees these
    // changes.
    QCOMPARE(onTurning->getScrType(), ScreenDataInSoftSpace::Complex);
    QCOMPARE(onPlain->getScrType(), ScreenDataInSoftSpace::Simply);
    QCOMPARE(onTurning->cabinetInDeviceList.size(), 6);
    for (ScreenDataInEditZone* zone : read.zones) {
        QCOMPARE(zone->cabinets.size(), 6);
        if (zone->uuid == onTurning->uuid) {
            // The second cabinet of the load lies at x 100, and the screen's own start of 40 is
            // added: 40 + 100 = 140.
            QCOMPARE(zone->cabinets.at(1)->getPosX(), 140.0);
            QCOMPARE(zone->cabinets.at(1)->getRotationAngle(), 30.0);
        }
    }
    ScreenDataConvertor::deleteObject(&stored.map);
    QVERIFY(stored.map.isEmpty());
}

QTEST_GUILESS_MAIN(TestScreenConverter)
#include "tst_screen_converter.moc"
