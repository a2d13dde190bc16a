// Cabinet geometry, grouping by port, port loads, releases and the device
// and backup lookups of the shared helper class.

#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "fixtures/CabinetGeometrySupport.h"

#include <QPointer>
#include <QtTest>

#include <memory>
#include <vector>

// Lets DeviceBase be a column type in backupPartner_data.
Q_DECLARE_METATYPE(DeviceBase)

using namespace geometrytest;

namespace {

} // namespace

// Cabinets are built through the support header's helper, whose add() takes port, chain position,
// x, y, width, height, angle and centre. Many tests fill their output arguments with odd values
// first, so that an untouched output can be told from one that was written.
class TestHwGeometry : public QObject
{
    Q_OBJECT

private slots:
    void turningAPoint();
    void rotatedOutlines_data();
    void rotatedOutlines();
    void rectanglesWithRotationUndoneOrIgnored();
    void zonesTruncate();
    void groupingKeysAndOrder();
    void rotatedPortsOfTheGroupings_data();
    void rotatedPortsOfTheGroupings();
    void releasingEmptiesTheCallersContainers();
    void portLoads_data();
    void portLoads();
    void readingOnePortsLoad();
    void deviceLookup_data();
    void deviceLookup();
    void backupPartner_data();
    void backupPartner();
    void slaveDevicesMatchNameAndIndex();
    void builtInModelLists();
};

void TestHwGeometry::turningAPoint()
{
    // Scene y grows downwards: +90 degrees takes (1, 0) to (0, 1) about the origin.
    const QPointF p = CommonFunction::calculatePositionAfterRotation(QPointF(11, 5), QPointF(10, 5), CommonFunction::Pi / 2);
    // The offset (1, 0) from the centre becomes (0, 1), giving (10, 6). The tolerance is needed
    // because the cosine of Pi / 2 is not exactly 0 in floating point.
    QVERIFY(std::abs(p.x() - 10) < 1e-12);
    QVERIFY(std::abs(p.y() - 6) < 1e-12);
}

void TestHwGeometry::rotatedOutlines_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QRectF>("expected");
    // The cabinet turns about its first corner (100, 50): the offset (128, 0) goes to (0, 128) and
    // (0, 64) to (-64, 0), so x spans 36 to 100 and y spans 50 to 178.
    QTest::newRow("90") << 90.0 << QRectF(36, 50, 64, 128);
    QTest::newRow("-270 normalises to 90") << -270.0 << QRectF(36, 50, 64, 128);
    QTest::newRow("180") << 180.0 << QRectF(-28, -14, 128, 64);
    QTest::newRow("unturned") << 0.0 << QRectF(100, 50, 128, 64);
}

void TestHwGeometry::rotatedOutlines()
{
    QFETCH(double, angle);
    QFETCH(QRectF, expected);
    Cabinets c;
    CabinetInfo* cabinet = c.add(0, 0, 100, 50, 128, 64, angle);
    const QRectF got = CommonFunction::getCabinetsRectRegion({cabinet});
    QVERIFY2(near(got, expected), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
    // An empty list gives a rectangle at (-1, -1), unlike the two variants tested below, which
    // give (0, 0).
    QCOMPARE(CommonFunction::getCabinetsRectRegion({}), QRectF(-1, -1, 0, 0));
}

void TestHwGeometry::rectanglesWithRotationUndoneOrIgnored()
{
    Cabinets c;
    // Unturned at (100, 50), 128 x 64, centre (164, 82); the editor keeps the
    // first corner where the turn by 90 degrees took it.
    const QPointF centre(164, 82);
    // The first corner lies (-64, -32) from the centre. The turn makes that (32, -64), so the
    // stored corner is (196, 18).
    const QPointF corner =
        CommonFunction::calculatePositionAfterRotation(QPointF(100, 50), centre, CommonFunction::Pi / 2);
    CabinetInfo* turned = c.add(0, 0, corner.x(), corner.y(), 128, 64, 90, centre);
    // Undoing the turn leads back to (100, 50), while the Normal variant ignores the angle and
    // puts the unturned size at the stored corner (196, 18).
    QVERIFY(near(CommonFunction::getCabinetsRectRegionWithoutRotation({turned}), QRectF(100, 50, 128, 64)));
    QVERIFY(near(CommonFunction::getCabinetsRectRegionNormal({turned}), QRectF(corner.x(), corner.y(), 128, 64)));

    // The maximum starts at 0: a screen left of 0 still reaches to 0.
    CabinetInfo* left = c.add(0, 1, -500, 20, 100, 50);
    // The cabinet ends at x = -400, but the right edge is taken as 0, so the width is 0 - (-500) =
    // 500. Vertically it spans 20 to 70, which gives the plain 50.
    QCOMPARE(CommonFunction::getCabinetsRectRegionNormal({left}), QRectF(-500, 20, 500, 50));
    QCOMPARE(CommonFunction::getCabinetsRectRegionNormal({}), QRectF(0, 0, 0, 0));
    QCOMPARE(CommonFunction::getCabinetsRectRegionWithoutRotation({}), QRectF(0, 0, 0, 0));
}

void TestHwGeometry::zonesTruncate()
{
    Cabinets c;
    // The second cabinet ends at 10.5 + 49.9 + 50 = 110.4, which is 99.9 from the origin. Rounding
    // would give 100, truncation gives 99.
    QList<CabinetInfo*> list{c.add(0, 0, 10.5, 20.25, 50, 40), c.add(0, 1, 10.5 + 49.9, 20.25, 50, 40)};
    QPointF origin;
    QSize size;
    QVERIFY(CommonFunction::getZoneNormal(&list, origin, size));
    QCOMPARE(origin, QPointF(10.5, 20.25));
    QCOMPARE(size, QSize(99, 40)); // 99.9 wide
    QList<CabinetInfo*> none;
    // An empty list counts as success and overwrites both outputs with zeros, replacing the values
    // left by the call above.
    QVERIFY(CommonFunction::getZone(&none, origin, size));
    QCOMPARE(origin, QPointF(0, 0));
    QCOMPARE(size, QSize(0, 0));
}

void TestHwGeometry::groupingKeysAndOrder()
{
    Cabinets c;
    CabinetInfo* a = c.add(2, 0, 0, 0);
    CabinetInfo* b = c.add(2, 1, 0, 0);
    CabinetInfo* b2 = c.add(2, 1, 0, 0);
    CabinetInfo* u = c.add(2, 0xFFFF, 0, 0);
    CabinetInfo* u2 = c.add(2, 0xFFFF, 0, 0);
    CabinetInfo* other = c.add(5, 3, 0, 0);
    CabinetInfo* other2 = c.add(5, 3, 0, 0);
    // Port -1 is stored as a byte, so this cabinet lands in group 0xFF.
    CabinetInfo* unwired = c.add(-1, 0, 0, 0);

    CommonFunction::PortGroups groups =
        CommonFunction::getCabinetGroupByPort({a, b, b2, u, u2, other, other2, unwired});
    QCOMPARE(groups.keys(), (QList<unsigned char>{2, 5, 0xFF}));
    // A reference into a map held by groups, so it must not be used after the release below.
    const QMap<unsigned short, CabinetInfo*>& port2 = *groups.value(2);
    QCOMPARE(port2.keys(), (QList<unsigned short>{0, 1, 0xFFFD, 0xFFFE, 0xFFFF}));
    // A taken chain position sends the newcomer to a spare key counting down: b2 gets 0xFFFE, u
    // keeps its real 0xFFFF, and u2 gets 0xFFFD. The map then lists them by key, not by input
    // order.
    QCOMPARE(port2.values(), (QList<CabinetInfo*>{a, b, u2, b2, u}));
    // The counter is shared by every port of the call.
    QCOMPARE(groups.value(5)->keys(), (QList<unsigned short>{3, 0xFFFC}));
    QCOMPARE(groups.value(5)->value(0xFFFC), other2);
    CommonFunction::deleteCabinetGroupByPort(groups);
    QVERIFY(groups.isEmpty());

    // A counter key a real chain position took does not push that cabinet out.
    CabinetInfo* high = c.add(1, 0xFFFE, 0, 0);
    CabinetInfo* one = c.add(1, 4, 0, 0);
    CabinetInfo* dup = c.add(1, 4, 0, 0);
    // dup finds position 4 taken and would get 0xFFFE, but high already sits there, so it moves on
    // to 0xFFFD and all three cabinets survive.
    groups = CommonFunction::getCabinetGroupByPort({high, one, dup});
    QCOMPARE(groups.value(1)->size(), 3);
    QCOMPARE(groups.value(1)->value(0xFFFE), high);
    QCOMPARE(groups.value(1)->value(0xFFFD), dup);
    CommonFunction::deleteCabinetGroupByPort(groups);
}

void TestHwGeometry::rotatedPortsOfTheGroupings_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("listed");  // the rotated-ports list counts every angle but 0
    QTest::addColumn<bool>("flagged"); // the flag ignores angles within 0.0001 of 0 and 360
    QTest::newRow("0") << 0.0 << false << false;
    QTest::newRow("90") << 90.0 << true << true;
    // The two overloads disagree here: 360 is not 0, so the port is listed, yet it is close enough
    // to 360 for the flag to stay false.
    QTest::newRow("360") << 360.0 << true << false;
    QTest::newRow("-0.00005") << -0.00005 << true << false;
    QTest::newRow("0.00009") << 0.00009 << true << false;
    // The angle is not normalised before the flag's test, so -360 is far from both 0 and 360 and
    // counts as rotated.
    QTest::newRow("-360") << -360.0 << true << true;
}

void TestHwGeometry::rotatedPortsOfTheGroupings()
{
    QFETCH(double, angle);
    QFETCH(bool, listed);
    QFETCH(bool, flagged);
    Cabinets c;
    // Port 4 is turned in each row and port 3 in none. Port 1 has two cabinets at the row's angle
    // but must be listed only once.
    QList<CabinetInfo*> list{c.add(3, 0, 0, 0), c.add(1, 0, 0, 0, 128, 128, angle), c.add(1, 1, 0, 0, 128, 128, angle),
                             c.add(4, 0, 0, 0, 128, 128, 45)};
    // The stale entries show that the call replaces the list's content instead of appending to it.
    QList<unsigned char> rotated{9, 9};
    CommonFunction::PortGroups groups = CommonFunction::getCabinetGroupByPort(list, rotated);
    QCOMPARE(rotated, listed ? (QList<unsigned char>{1, 4}) : (QList<unsigned char>{4}));
    CommonFunction::deleteCabinetGroupByPort(groups);

    // Starts as true so that a false result proves the call wrote it. The slice in the next call
    // leaves out port 4, whose 45 degrees would set the flag in each row. It regroups the same
    // cabinets, so the release above must have left them alive.
    bool any = true;
    groups = CommonFunction::getCabinetGroupByPort(list.mid(0, 3), any);
    QCOMPARE(any, flagged);
    CommonFunction::deleteCabinetGroupByPort(groups);
}

void TestHwGeometry::releasingEmptiesTheCallersContainers()
{
    Cabinets c;
    CommonFunction::PortGroups groups = CommonFunction::getCabinetGroupByPort({c.add(0, 0, 0, 0), c.add(1, 0, 0, 0)});
    CommonFunction::deleteCabinetGroupByPort(groups);
    QVERIFY(groups.isEmpty());
    CommonFunction::deleteCabinetGroupByPort(groups); // nothing left to free twice

    // QPointer turns null when its object is destroyed, which lets the test see the moment of
    // deletion without touching freed memory.
    QPointer<CabinetInfo> first = new CabinetInfo;
    QPointer<CabinetInfo> second = new CabinetInfo;
    QList<CabinetInfo*> list{first.data()};
    QMap<DeviceBaseInfo*, QList<CabinetInfo*>*> map;
    // The key lives on the stack, so releasing the map must not delete its keys.
    DeviceBaseInfo key;
    map.insert(&key, new QList<CabinetInfo*>{second.data()});
    CommonFunction::deleteCabinetList(list);
    CommonFunction::deleteCabinetMap(map);
    QVERIFY(list.isEmpty());
    QVERIFY(map.isEmpty());
    QVERIFY(first && second); // deferred
    // No event loop runs here, so pending deleteLater requests have to be delivered by hand. A
    // null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first && !second);
}

void TestHwGeometry::portLoads_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QSize>("load");
    // Not a bounding box and not a plain sum: the widths add up to 1800 and the heights to 600,
    // while the expected load is 1024 by 500.
    QTest::newRow("three rows") << QList<QSize>{{600, 100}, {600, 200}, {600, 300}} << 10.0 << QSize(1024, 500);
    // Turned cabinets ignore their positions: the widths add to 900 without the gap and the
    // tallest height, 150, counts.
    QTest::newRow("one row") << QList<QSize>{{500, 100}, {400, 150}} << 10.0 << QSize(900, 150);
    // Treated as unturned, these would give a zone of 500 + 100 + 400 = 1000 wide. The 900 shows
    // that 360 takes the turned path, although the grouping flag ignores it.
    QTest::newRow("360 counts as turned") << QList<QSize>{{500, 100}, {400, 150}} << 360.0 << QSize(900, 150);
    // Unturned: the port's zone, here two cabinets side by side with a gap.
    QTest::newRow("unturned zone") << QList<QSize>{{600, 100}, {600, 200}} << 0.0 << QSize(1300, 200);
}

void TestHwGeometry::portLoads()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(double, angle);
    QFETCH(QSize, load);
    Cabinets c;
    QList<CabinetInfo*> list;
    double x = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        list.append(c.add(6, i, x, 0, unsigned(sizes.at(i).width()), unsigned(sizes.at(i).height()), angle));
        x += sizes.at(i).width() + 100;
    }
    CommonFunction::PortGroups groups = CommonFunction::getCabinetGroupByPort(list);
    QMap<unsigned char, QSize*> loads = CommonFunction::getAllPortLoadSizeByCabinet(groups);
    QCOMPARE(loads.keys(), (QList<unsigned char>{6}));
    QCOMPARE(*loads.value(6), load);
    // The caller owns the sizes in the returned map, and releasing the groups does not cover them.
    qDeleteAll(loads);
    CommonFunction::deleteCabinetGroupByPort(groups);
}

void TestHwGeometry::readingOnePortsLoad()
{
    QSize big(1024, 500);
    QMap<unsigned char, QSize*> loads{{3, &big}};
    QSize out(7, 7);
    // The return value is the area, 1024 * 500, and the size itself comes back through the last
    // argument.
    QCOMPARE(CommonFunction::getPortLoading(loads, 3, out), 512000);
    QCOMPARE(out, big);
    out = QSize(7, 7);
    // A port without a load returns 0 and leaves the output as it was, so callers must check the
    // result before using the size.
    QCOMPARE(CommonFunction::getPortLoading(loads, 4, out), 0);
    QCOMPARE(out, QSize(7, 7));
    QCOMPARE(CommonFunction::getPortLoading(loads, 256 + 3, out), 512000); // taken as a byte
}

void TestHwGeometry::deviceLookup_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("sender");
    QTest::addColumn<bool>("found");
    QTest::newRow("first device") << "COM3" << 0 << true;
    QTest::newRow("index 200 is a byte, not -56") << "COM3" << 200 << true;
    QTest::newRow("other port") << "COM4" << 0 << false;
    QTest::newRow("unknown index") << "COM3" << 5 << false;
    // The list does hold a device on COM3 with index -1, which is 0xFF as a byte. A plain byte
    // comparison would find it, so the lookup has to reject this value explicitly.
    QTest::newRow("0xFF is no device") << "COM3" << 0xFF << false;
}

void TestHwGeometry::deviceLookup()
{
    QFETCH(QString, port);
    QFETCH(int, sender);
    QFETCH(bool, found);
    DeviceBaseInfo zero(0x1104, "COM3", 0, true, 4);
    // The index field is a signed char, so 200 is held as -56 and matches only when compared as a
    // byte.
    DeviceBaseInfo high(0x1104, "COM3", static_cast<signed char>(200), true, 4);
    DeviceBaseInfo unset(0x1104, "COM3", -1, true, 4);
    QCOMPARE(CommonFunction::deviceIsExit({&unset, &zero, &high}, address(port, sender)), found);
}

void TestHwGeometry::backupPartner_data()
{
    QTest::addColumn<DeviceBase>("master");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("slavePort");
    QTest::addColumn<int>("slaveIndex");
    QTest::addColumn<int>("slaveOutput");
    // An output of 0xFF matches the first pair with this master device, and the slave gets 0xFF
    // too instead of that pair's output 5.
    QTest::newRow("all outputs") << address("A", 1, 0xFF, 9) << true << "B" << 2 << 0xFF;
    QTest::newRow("matching output") << address("A", 1, 3, 9) << true << "B" << 2 << 5;
    QTest::newRow("second pair's output") << address("A", 1, 4, 9) << true << "C" << 6 << 0;
    QTest::newRow("no pair for the output") << address("A", 1, 7, 9) << false << "keep" << 77 << 77;
    // The pair stores both indices as signed bytes, -56 and -55. They must match and come back as
    // 200 and 201.
    QTest::newRow("index 200") << address("A", 200, 1, 9) << true << "D" << 201 << 2;
    QTest::newRow("unknown master") << address("Z", 1, 3, 9) << false << "keep" << 77 << 77;
}

void TestHwGeometry::backupPartner()
{
    QFETCH(DeviceBase, master);
    QFETCH(bool, found);
    QFETCH(QString, slavePort);
    QFETCH(int, slaveIndex);
    QFETCH(int, slaveOutput);
    const QList<BackInfo> pairs{pair("A", 1, 3, "B", 2, 5), pair("A", 1, 4, "C", 6, 0),
                                pair("A", int(qint8(200)), 1, "D", int(qint8(201)), 2)};
    // Filled with recognisable values because a failed search must leave the slave address
    // untouched.
    DeviceBase slave = address("keep", 77, 77, 77);
    QCOMPARE(CommonFunction::getBackupDeviceInfo(master, &slave, pairs), found);
    QCOMPARE(slave.portName, slavePort);
    QCOMPARE(int(slave.senderIndex), slaveIndex);
    QCOMPARE(int(slave.portIndex), slaveOutput);
    // The scanner index is not part of a pair. It is carried over from the master address, and
    // only when a partner was found.
    QCOMPARE(int(slave.scannerIndex), found ? 9 : 77);
}

void TestHwGeometry::slaveDevicesMatchNameAndIndex()
{
    DeviceBaseInfo a0(0x1104, "A", 0, true, 4);
    DeviceBaseInfo a1(0x1104, "A", 1, true, 4);
    DeviceBaseInfo b1(0x1104, "B", 1, true, 4);
    DeviceBaseInfo b2(0x1104, "B", 2, true, 4);
    BackInfo p1 = pair("A", 0, 0, "B", 1, 0);
    BackInfo p2 = pair("A", 0, 1, "B", 1, 1); // the same slave again
    BackInfo p3 = pair("A", 1, 0, "", 0, 0);   // read back without names: the list's port
    QList<BackInfo*> list{&p1, &p2, &p3};
    QMap<QString, QList<BackInfo*>*> pairs{{"A", &list}};
    // The result follows the order of the pairs, so b1 comes before a0, and b1 appears once
    // although two pairs name it. The third pair has no slave name, so the map key "A" stands in
    // and index 0 selects a0. b2 shares the port but not the index.
    QCOMPARE(CommonFunction::getSlvDeviceList(pairs, {&a0, &a1, &b1, &b2}), (QList<DeviceBaseInfo*>{&b1, &a0}));

    // Null entries are skipped, so three pointers give two copies.
    const QList<BackInfo> copies = CommonFunction::getDeviceBackupInfo({&p1, nullptr, &p3});
    QCOMPARE(copies.size(), 2);
    QCOMPARE(copies.at(0).SLVComName, QStringLiteral("B"));
    QCOMPARE(int(copies.at(0).SLVDevice), 1);
}

void TestHwGeometry::builtInModelLists()
{
    QVERIFY(CommonFunction::isDeviceSurpportRotation(0x1104));
    QVERIFY(!CommonFunction::isDeviceSurpportRotation(0x1103));
    QVERIFY(CommonFunction::isScannerSurpportFirmwareRead(0x4506));
    // The scanner lists are independent: 0x4506 supports reading firmware but not rotation.
    QVERIFY(!CommonFunction::isScannerSurpportRotation(0x4506));
    QVERIFY(CommonFunction::isScannerSurpportRotation(0x4187));
    DeviceBaseInfo tarnB(0x6103, "A", 0, true, 4);
    DeviceBaseInfo deep(0x6110, "A", 1, true, 4);
    DeviceBaseInfo plain(0x0101, "A", 2, true, 4);
    DeviceBaseInfo omni(0x7101, "A", 3, true, 4);
    DeviceBaseInfo velora(0x6101, "A", 4, true, 4);
    // Matches keep their input order. 0x6101 is accepted while 0x6103 and 0x6110 are not, so the
    // high byte alone does not decide.
    QCOMPARE(CommonFunction::getSupportSyncDevice({&tarnB, &omni, &deep, &plain, &velora}),
             (QList<DeviceBaseInfo*>{&omni, &velora}));
}

// Sets up a QCoreApplication, so the tests run without a display. The moc file is included after
// the class because its Q_OBJECT type is defined in this source file.
QTEST_GUILESS_MAIN(TestHwGeometry)
#include "tst_hw_geometry.moc"
