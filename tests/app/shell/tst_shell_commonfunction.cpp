// The main program's build of the shared cabinet helpers: geometry, zones,
// grouping and port loads as the main build computes them, the lookups in
// device lists and hot-backup pairs, and the model questions answered from
// the device-support file and the capability map.

#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "fixtures/CabinetGeometrySupport.h"

#include "fixtures/DeviceSupportTestFile.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using namespace geometrytest;

namespace {

// One cabinet of a rectangle case: x, y, width, height, angle.
struct Placed
{
    // The rows fill these fields by position, so their order must stay: {100, 50, 128, 64, 90} is
    // a cabinet at (100, 50), 128 wide and 64 high, turned by 90 degrees.
    double x, y;
    unsigned w, h;
    double angle;
};

// Selects the function a row calls: the region with the turns applied, with the turns undone, or
// with the angles ignored.
enum class Region { Rotated, WithoutRotation, Normal };

// Spells out the computed rectangle for the failure message of rectangles().
QString text(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// Both types travel through table columns, so they must be known to the meta-type system before
// addColumn and QFETCH use them.
Q_DECLARE_METATYPE(QList<Placed>)
Q_DECLARE_METATYPE(Region)

class TestShellCommonFunction : public QObject
{
    Q_OBJECT

private slots:
    // Each slot builds its own cabinets and devices. Only the last two touch shared singletons,
    // and both put them back, so the slots do not depend on their order.
    void rectangles_data();
    void rectangles();
    void zonesTruncateAndEmptyListsAreNull();
    void groupingKeysAndTheRotationTolerance_data();
    void groupingKeysAndTheRotationTolerance();
    void portLoads_data();
    void portLoads();
    void releasesEmptyTheCallersContainers();
    void deviceAndBackupLookupsCompareBytesUnsigned();
    void slaveDevicesMatchPortNameAndIndex();
    void modelQuestionsFollowTheLoadedSupportFile();
    void syncDevicesAreTheCapabilityType1Devices();
};

void TestShellCommonFunction::rectangles_data()
{
    QTest::addColumn<Region>("region");
    QTest::addColumn<QList<Placed>>("cabinets");
    QTest::addColumn<QRectF>("expected");
    // The cabinet turns about its own corner (100, 50): its width of 128 now runs down and its
    // height of 64 runs to the left, so x goes from 36 to 100 and y from 50 to 178.
    QTest::newRow("turned by 90") << Region::Rotated << QList<Placed>{{100, 50, 128, 64, 90}} << QRectF(36, 50, 64, 128);
    // -270 + 360 = 90, so the result is the same as in the row above.
    QTest::newRow("-270 normalises to 90")
        << Region::Rotated << QList<Placed>{{100, 50, 128, 64, -270}} << QRectF(36, 50, 64, 128);
    QTest::newRow("-360 becomes 360") << Region::Rotated << QList<Placed>{{100, 50, 128, 64, -360}}
                                      << QRectF(100, 50, 128, 64);
    // With no cabinets the start values come back as they are: a corner at (-1, -1) and no size.
    // The other two functions answer an empty list with (0, 0) instead, as the last two rows show.
    QTest::newRow("rotated, empty") << Region::Rotated << QList<Placed>{} << QRectF(-1, -1, 0, 0);
    // Both builds keep the start values: a corner exactly at -1 counts as unset.
    QTest::newRow("corner at x = -1") << Region::Rotated << QList<Placed>{{-1, 0, 10, 10, 0}, {5, 0, 10, 10, 0}}
                                      << QRectF(5, 0, 10, 10);
    // ... and the maximum starts at 0.
    QTest::newRow("left of 0") << Region::Normal << QList<Placed>{{-500, 20, 100, 50, 0}} << QRectF(-500, 20, 500, 50);
    // The union of the plain rectangles: x from 10 to 300 and y from 20 to 80, hence 290 x 60.
    QTest::newRow("normal ignores the angle")
        << Region::Normal << QList<Placed>{{10, 20, 100, 50, 90}, {200, 30, 100, 50, 45}} << QRectF(10, 20, 290, 60);
    QTest::newRow("normal, empty") << Region::Normal << QList<Placed>{} << QRectF(0, 0, 0, 0);
    QTest::newRow("undone, empty") << Region::WithoutRotation << QList<Placed>{} << QRectF(0, 0, 0, 0);
}

void TestShellCommonFunction::rectangles()
{
    QFETCH(Region, region);
    QFETCH(QList<Placed>, cabinets);
    QFETCH(QRectF, expected);
    // Holds the cabinets made by add(). The list only borrows the pointers, so this object has to
    // outlive every use of the list.
    Cabinets c;
    QList<CabinetInfo*> list;
    for (const Placed& p : qAsConst(cabinets))
        list.append(c.add(0, list.size(), p.x, p.y, p.w, p.h, p.angle));
    QRectF got;
    switch (region) {
    case Region::Rotated: got = CommonFunction::getCabinetsRectRegion(list); break;
    case Region::WithoutRotation: got = CommonFunction::getCabinetsRectRegionWithoutRotation(list); break;
    case Region::Normal: got = CommonFunction::getCabinetsRectRegionNormal(list); break;
    }
    // The corners come from floating-point arithmetic, so they are compared by nearness and not
    // for equality.
    QVERIFY2(near(got, expected), qPrintable(text(got)));
}

void TestShellCommonFunction::zonesTruncateAndEmptyListsAreNull()
{
    Cabinets c;
    // Turned by 90 about (164, 82): with the rotation undone the first corner
    // is back at (100, 50).
    const QPointF centre(164, 82);
    // The centre is (100 + 64, 50 + 32). The corner lies (-64, -32) from it, a quarter turn makes
    // that (32, -64), and so the corner lands at (196, 18).
    const QPointF corner =
        CommonFunction::calculatePositionAfterRotation(QPointF(100, 50), centre, CommonFunction::Pi / 2);
    // The cosine of Pi / 2 is not exactly 0 in a double, so a tiny difference has to be allowed.
    QVERIFY(std::abs(corner.x() - 196) < 1e-9 && std::abs(corner.y() - 18) < 1e-9);
    QList<CabinetInfo*> turned{c.add(0, 0, corner.x(), corner.y(), 128, 64, 90, centre)};
    QVERIFY(near(CommonFunction::getCabinetsRectRegionWithoutRotation(turned), QRectF(100, 50, 128, 64)));
    QPointF origin;
    QSize size;
    // The second cabinet ends at 138.5 + 128 = 266.5; less the left edge at 10.75 this leaves
    // 255.75. The origin keeps its fraction, only the size is cut to whole numbers.
    QList<CabinetInfo*> unturned{c.add(0, 0, 10.75, 3, 128, 64, 0, centre), c.add(0, 1, 138.5, 3, 128, 64)};
    QVERIFY(CommonFunction::getZone(&unturned, origin, size));
    QCOMPARE(origin, QPointF(10.75, 3));
    QCOMPARE(size, QSize(255, 64)); // 255.75 wide

    // 1919.6 x 1080.2 truncates to 1919 x 1080; 99.9 to 99.
    QList<CabinetInfo*> wide{c.add(0, 0, 0.4, 0, 960, 540), c.add(0, 1, 960, 540.2, 960, 540)};
    QVERIFY(CommonFunction::getZoneNormal(&wide, origin, size));
    QCOMPARE(origin, QPointF(0.4, 0));
    // Rounding would give 1920 here; the fraction is dropped instead, so the zone never claims
    // more than it covers.
    QCOMPARE(size, QSize(1919, 1080));
    // The right edge is 60.4 + 50 = 110.4, and 110.4 - 10.5 = 99.9.
    QList<CabinetInfo*> narrow{c.add(0, 0, 10.5, 20.25, 50, 40), c.add(0, 1, 60.4, 20.25, 50, 40)};
    QVERIFY(CommonFunction::getZoneNormal(&narrow, origin, size));
    QCOMPARE(size, QSize(99, 40));

    QList<CabinetInfo*> none;
    // Values that no right answer contains, so the checks below prove that the function writes
    // both outputs for an empty list and does not just leave them alone.
    origin = QPointF(7, 7);
    size = QSize(7, 7);
    // An empty list is not an error: the call still returns true, with a zone of nothing at (0,
    // 0).
    QVERIFY(CommonFunction::getZone(&none, origin, size));
    QCOMPARE(origin, QPointF(0, 0));
    QCOMPARE(size, QSize(0, 0));
    QVERIFY(CommonFunction::getZoneNormal(&none, origin, size));
    QCOMPARE(size, QSize(0, 0));
}

// Angles within a small tolerance of 0, and exactly 360, count as unturned. -360 is not brought
// into range first and so counts as a turn.
void TestShellCommonFunction::groupingKeysAndTheRotationTolerance_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("rotated");
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("360") << 360.0 << false;
    QTest::newRow("-0.00005") << -0.00005 << false;
    QTest::newRow("0.00009") << 0.00009 << false;
    QTest::newRow("-360") << -360.0 << true;
    QTest::newRow("90") << 90.0 << true;
}

// Covers the keys that cabinets get within a port, and which ports are reported as turned.
// Repeated and unset indices are included on purpose, since a plain insert under the same key
// would lose a cabinet.
void TestShellCommonFunction::groupingKeysAndTheRotationTolerance()
{
    QFETCH(double, angle);
    QFETCH(bool, rotated);
    Cabinets c;
    CabinetInfo* a = c.add(2, 0, 0, 0, 128, 128, angle);
    CabinetInfo* b = c.add(2, 1, 0, 0, 128, 128, angle);
    CabinetInfo* b2 = c.add(2, 1, 0, 0, 128, 128, angle);
    // 0xFFFF is also the value from which substitute keys are counted down, so these two cabinets
    // test an index that meets that range.
    CabinetInfo* u = c.add(2, 0xFFFF, 0, 0, 128, 128, angle);
    CabinetInfo* u2 = c.add(2, 0xFFFF, 0, 0, 128, 128, angle);
    CabinetInfo* other = c.add(5, 3, 0, 0, 128, 128);
    CabinetInfo* other2 = c.add(5, 3, 0, 0, 128, 128, 45);
    const QList<CabinetInfo*> list{a, b, b2, u, u2, other, other2};

    // The 9 has to be gone afterwards: the function replaces the caller's list and does not append
    // to it.
    QList<unsigned char> rotatedPorts{9};
    CommonFunction::PortGroups groups = CommonFunction::getCabinetGroupByPort(list, rotatedPorts);
    // The main build lists a port only for a real turn, unlike the bridge's
    // own build, which lists every angle but 0.
    QCOMPARE(rotatedPorts, rotated ? (QList<unsigned char>{2, 5}) : (QList<unsigned char>{5}));
    QCOMPARE(groups.keys(), (QList<unsigned char>{2, 5}));
    const QMap<unsigned short, CabinetInfo*>& port2 = *groups.value(2);
    // In list order: a and b take 0 and 1. b2 finds 1 taken and gets 0xFFFE. u takes its own index
    // 0xFFFF, which is still free, and u2 finds that taken and gets 0xFFFD.
    QCOMPARE(port2.keys(), (QList<unsigned short>{0, 1, 0xFFFD, 0xFFFE, 0xFFFF}));
    // QMap returns its values in key order, so u2 comes before b2 although it was added later.
    QCOMPARE(port2.values(), (QList<CabinetInfo*>{a, b, u2, b2, u}));
    // One counter for the whole call.
    QCOMPARE(groups.value(5)->keys(), (QList<unsigned short>{3, 0xFFFC}));
    QCOMPARE(groups.value(5)->value(0xFFFC), other2);
    // Releases the maps inside the groups but not the cabinets, which are used again in the next
    // call.
    CommonFunction::deleteCabinetGroupByPort(groups);

    // Starts as the opposite of the expected answer, so the flag has to be written in both cases.
    // Only the first five cabinets are passed, because other2 with its 45 degrees would make every
    // row count as turned.
    bool anyRotated = !rotated;
    groups = CommonFunction::getCabinetGroupByPort(list.mid(0, 5), anyRotated);
    QCOMPARE(anyRotated, rotated);
    CommonFunction::deleteCabinetGroupByPort(groups);
}

// For turned cabinets the widths are added up until a row passes 1024. The cabinet that passes it
// still belongs to the row, which then counts as 1024 wide and as high as its highest cabinet. The
// heights of the rows are added.
void TestShellCommonFunction::portLoads_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QSize>("load");
    // 600 + 600 passes 1024 and closes a row of height 200. The third cabinet is left in a row of
    // its own with height 300, so the load is 1024 x 500.
    QTest::newRow("three rows") << QList<QSize>{{600, 100}, {600, 200}, {600, 300}} << 10.0 << QSize(1024, 500);
    // 500 + 400 = 900 stays below 1024, so no row is closed and the load keeps its true width.
    QTest::newRow("one row") << QList<QSize>{{500, 100}, {400, 150}} << 10.0 << QSize(900, 150);
    // 360 is a turn for the load, though the grouping ignores it.
    QTest::newRow("all at 360") << QList<QSize>{{500, 100}, {400, 150}} << 360.0 << QSize(900, 150);
    // The unfinished last row (300 x 50 after the row that closed at 200)
    // is loaded too.
    QTest::newRow("last row counts") << QList<QSize>{{600, 100}, {600, 200}, {300, 50}} << 10.0 << QSize(1024, 250);
    // 1000 + 100 closes the first row at height 80. 500 + 300 stays open with height 70, and 80 +
    // 70 = 150.
    QTest::newRow("last row of two") << QList<QSize>{{1000, 80}, {100, 40}, {500, 60}, {300, 70}} << 90.0
                                     << QSize(1024, 150);
    // Unturned: the zone of the port, gaps included.
    QTest::newRow("unturned zone") << QList<QSize>{{600, 100}, {600, 200}} << 0.0 << QSize(1300, 200);
}

void TestShellCommonFunction::portLoads()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(double, angle);
    QFETCH(QSize, load);
    Cabinets c;
    QList<CabinetInfo*> list;
    double x = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        list.append(c.add(6, i, x, 0, unsigned(sizes.at(i).width()), unsigned(sizes.at(i).height()), angle));
        // Leaves a gap of 100 between neighbours. Turned loads add up widths and do not see it,
        // but an unturned port counts it: the second cabinet of 600 starts at 700, and the zone is
        // 1300 wide.
        x += sizes.at(i).width() + 100;
    }
    QList<unsigned char> rotatedPorts;
    CommonFunction::PortGroups groups = CommonFunction::getCabinetGroupByPort(list, rotatedPorts);
    // The sizes in the map are allocated for the caller, who frees them with qDeleteAll below.
    QMap<unsigned char, QSize*> loads = CommonFunction::getAllPortLoadSizeByCabinet(groups);
    QCOMPARE(loads.keys(), (QList<unsigned char>{6}));
    QCOMPARE(*loads.value(6), load);
    QSize out(7, 7);
    // Returns the area and hands out the size as well: 1024 x 500 gives 512000.
    QCOMPARE(CommonFunction::getPortLoading(loads, 6, out), load.width() * load.height());
    QCOMPARE(out, load);
    // Set to a marker again, to show that a port without an entry returns 0 and leaves the
    // caller's size alone.
    out = QSize(7, 7);
    QCOMPARE(CommonFunction::getPortLoading(loads, 1, out), 0);
    QCOMPARE(out, QSize(7, 7));
    qDeleteAll(loads);
    CommonFunction::deleteCabinetGroupByPort(groups);
}

void TestShellCommonFunction::releasesEmptyTheCallersContainers()
{
    Cabinets c;
    CommonFunction::PortGroups groups =
        CommonFunction::getCabinetGroupByPort({c.add(0, 0, 0, 0, 8, 8), c.add(1, 0, 0, 0, 8, 8)});
    CommonFunction::deleteCabinetGroupByPort(groups);
    QVERIFY(groups.isEmpty());
    CommonFunction::deleteCabinetGroupByPort(groups); // nothing is freed twice

    // Made with plain new and not through Cabinets, because the release functions take over these
    // objects. A QPointer turns null once its object is destroyed, which makes the moment of
    // deletion visible.
    QPointer<CabinetInfo> inList = new CabinetInfo;
    QPointer<CabinetInfo> inMap = new CabinetInfo;
    QList<CabinetInfo*> list{inList.data()};
    DeviceBaseInfo device;
    // The list in the map is on the heap and is released with its cabinets. The key is a device on
    // the stack, so the release must leave the keys alone.
    QMap<DeviceBaseInfo*, QList<CabinetInfo*>*> map{{&device, new QList<CabinetInfo*>{inMap.data()}}};
    CommonFunction::deleteCabinetList(list);
    CommonFunction::deleteCabinetMap(map);
    QVERIFY(list.isEmpty());
    QVERIFY(map.isEmpty());
    // A second call on the emptied map has nothing left to release.
    CommonFunction::deleteCabinetMap(map);
    QVERIFY(inList && inMap); // deferred to the event loop
    // Delivers the deletions posted by deleteLater at once, since no event loop runs inside this
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!inList && !inMap);
}

// Sender indices are kept as signed bytes in the devices but as unsigned ones in the addresses, so
// indices above 127 need care on both sides.
void TestShellCommonFunction::deviceAndBackupLookupsCompareBytesUnsigned()
{
    DeviceBaseInfo zero(0x1104, QStringLiteral("COM3"), 0, true, 4);
    // Stored as -56 in a signed char. The lookup has to see the byte as 200 again, or this device
    // could not be found.
    DeviceBaseInfo high(0x1104, QStringLiteral("COM3"), static_cast<signed char>(200), true, 4);
    DeviceBaseInfo unset(0x1104, QStringLiteral("COM3"), -1, true, 4);
    const QList<DeviceBaseInfo*> devices{&unset, &zero, &high};
    QVERIFY(CommonFunction::deviceIsExit(devices, address(QStringLiteral("COM3"), 0, 0, 0)));
    QVERIFY(CommonFunction::deviceIsExit(devices, address(QStringLiteral("COM3"), 200, 0, 0)));
    QVERIFY(!CommonFunction::deviceIsExit(devices, address(QStringLiteral("COM4"), 0, 0, 0)));
    // An index of -1 has the byte value 0xFF, yet the unset device must not be found under it.
    QVERIFY(!CommonFunction::deviceIsExit(devices, address(QStringLiteral("COM3"), 0xFF, 0, 0)));

    // Each pair gives port name, sender and output of the main side first, then the same three for
    // its backup.
    const QList<BackInfo> pairs{pair(QStringLiteral("A"), 1, 3, QStringLiteral("B"), 2, 5),
                                pair(QStringLiteral("A"), 200, 1, QStringLiteral("D"), 201, 2)};
    DeviceBase slave = address(QStringLiteral("keep"), 77, 77, 77);
    // Output 0xFF matches any pair with this name and sender, and is passed on as 0xFF instead of
    // the pair's 5. The scanner index 9 is taken over from the address asked for.
    QVERIFY(CommonFunction::getBackupDeviceInfo(address(QStringLiteral("A"), 1, 0xFF, 9), &slave, pairs));
    QCOMPARE(slave.portName, QStringLiteral("B"));
    QCOMPARE(int(slave.senderIndex), 2);
    QCOMPARE(int(slave.portIndex), 0xFF);
    QCOMPARE(int(slave.scannerIndex), 9);
    // With a real output the pair's own backup output is used: 1 becomes 2. Sender 200 again tests
    // a byte above 127.
    QVERIFY(CommonFunction::getBackupDeviceInfo(address(QStringLiteral("A"), 200, 1, 4), &slave, pairs));
    QCOMPARE(slave.portName, QStringLiteral("D"));
    QCOMPARE(int(slave.senderIndex), 201);
    QCOMPARE(int(slave.portIndex), 2);
    // Name and index match but no pair serves the output: false, and the
    // out address is left as it was.
    slave = address(QStringLiteral("keep"), 77, 77, 77);
    // The pair for A and sender 1 serves output 3, not 7.
    QVERIFY(!CommonFunction::getBackupDeviceInfo(address(QStringLiteral("A"), 1, 7, 9), &slave, pairs));
    QCOMPARE(slave.portName, QStringLiteral("keep"));
    QCOMPARE(int(slave.senderIndex), 77);
    QCOMPARE(int(slave.portIndex), 77);
    QCOMPARE(int(slave.scannerIndex), 77);
}

void TestShellCommonFunction::slaveDevicesMatchPortNameAndIndex()
{
    // Every device shares a port name or an index with a pair; only the
    // named slaves are taken, each once, in the order first met.
    DeviceBaseInfo a0(0x1104, QStringLiteral("A"), 0, true, 4);
    DeviceBaseInfo a1(0x1104, QStringLiteral("A"), 1, true, 4);
    DeviceBaseInfo b1(0x1104, QStringLiteral("B"), 1, true, 4);
    DeviceBaseInfo b2(0x1104, QStringLiteral("B"), 2, true, 4);
    DeviceBaseInfo c1(0x1104, QStringLiteral("C"), 1, true, 4);
    DeviceBaseInfo b200(0x1104, QStringLiteral("B"), static_cast<signed char>(200), true, 4);
    BackInfo p1 = pair(QStringLiteral("A"), 0, 0, QStringLiteral("B"), 2, 0);
    BackInfo p2 = pair(QStringLiteral("A"), 0, 1, QStringLiteral("B"), 2, 1);
    BackInfo p3 = pair(QStringLiteral("A"), 1, 0, QStringLiteral("B"), 200, 0);
    // p1 and p2 name the same backup device B 2, so it must appear only once in the result.
    QList<BackInfo*> list{&p1, &p2, &p3};
    QMap<QString, QList<BackInfo*>*> pairs{{QStringLiteral("A"), &list}};
    // b1 shares only the name and c1 only an index with a pair, so both stay out. The result
    // follows the order of the pairs: b2 comes first although b200 stands before it in the device
    // list.
    QCOMPARE(CommonFunction::getSlvDeviceList(pairs, {&a0, &a1, &b1, &c1, &b200, &b2}),
             (QList<DeviceBaseInfo*>{&b2, &b200}));
    QVERIFY(CommonFunction::getSlvDeviceList({}, {&a0, &b2}).isEmpty());
}

void TestShellCommonFunction::modelQuestionsFollowTheLoadedSupportFile()
{
    DeviceSupportControl* control = DeviceSupportControl::getInstance();
    QVERIFY(control);
    // Kept so that the shared control can be given back its own configuration at the end.
    DeviceSupportConfig* initial = control->getDeviceSupportConfig();
    QVERIFY(initial);
    // Nothing loaded yet: every question is answered no.
    for (int id : {0x1103, 0x1104, 0x4584, 0x4586, 0x6106}) {
        QVERIFY(!CommonFunction::isDeviceSurpportRotation(id));
        QVERIFY(!CommonFunction::isSendcardSurpportCoaxial(id));
        QVERIFY(!CommonFunction::isScannerSurpportRotation(id));
        QVERIFY(!CommonFunction::isScannerSurpportFirmwareRead(id));
    }

    QTemporaryDir dir;
    {
        // Loading makes this object the control's current configuration, as the comparison below
        // shows. It lives on the stack, so the control has to be pointed elsewhere before the
        // block ends.
        DeviceSupportConfig config;
        config.loadDeviceSupportFile(writeDeviceSupportFile(dir,
            "<Devices_Surpport_Rotation><DeviceID>4356</DeviceID></Devices_Surpport_Rotation>\n"
            "<Sendcard_Surpport_Coaxial><DeviceID>24838</DeviceID></Sendcard_Surpport_Coaxial>\n"
            "<Scanner_Surpport_Rotation><DeviceID>17796</DeviceID></Scanner_Surpport_Rotation>\n"
            "<Scanner_Firmware_Surpport_Read><DeviceID>17798</DeviceID></Scanner_Firmware_Surpport_Read>\n"));
        QCOMPARE(control->getDeviceSupportConfig(), &config);
        // The support file lists the models in decimal, the questions use hexadecimal: 4356 is
        // 0x1104, 24838 is 0x6106, 17796 is 0x4584 and 17798 is 0x4586.
        QVERIFY(!CommonFunction::isDeviceSurpportRotation(0x1103));
        QVERIFY(CommonFunction::isDeviceSurpportRotation(0x1104));
        QVERIFY(CommonFunction::isSendcardSurpportCoaxial(0x6106));
        QVERIFY(!CommonFunction::isSendcardSurpportCoaxial(0x1104));
        QVERIFY(CommonFunction::isScannerSurpportRotation(0x4584));
        QVERIFY(!CommonFunction::isScannerSurpportRotation(0x4586));
        QVERIFY(CommonFunction::isScannerSurpportFirmwareRead(0x4586));
        // The two scanner questions read separate sections: 0x4584 is listed for rotation only and
        // 0x4586 for firmware reading only, so each gets opposite answers.
        QVERIFY(!CommonFunction::isScannerSurpportFirmwareRead(0x4584));

        // Without a configuration every answer is no.
        control->setDeviceSupportConfig(nullptr);
        QVERIFY(!CommonFunction::isDeviceSurpportRotation(0x1104));
        QVERIFY(!CommonFunction::isSendcardSurpportCoaxial(0x6106));
        QVERIFY(!CommonFunction::isScannerSurpportRotation(0x4584));
        QVERIFY(!CommonFunction::isScannerSurpportFirmwareRead(0x4586));
    }
    // The control is shared by the whole process, so the slots that follow must find the
    // configuration it began with.
    control->setDeviceSupportConfig(initial);
}

void TestShellCommonFunction::syncDevicesAreTheCapabilityType1Devices()
{
    // An empty list is answered before this test has created the capability collection.
    QVERIFY(CommonFunction::getSupportSyncDevice({}).isEmpty());
    // The fixture folder: 0x1103 is of DeviceType 1, 0x0101 and 0x6106 of 0.
    QVERIFY(DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_FIXTURES "/Devices")));
    DeviceBaseInfo plain(0x0101, QStringLiteral("A"), 0, true, 4);
    DeviceBaseInfo first(0x1103, QStringLiteral("A"), 1, true, 4);
    DeviceBaseInfo coaxial(0x6106, QStringLiteral("A"), 2, true, 4);
    // A model the result leaves out, like those of type 0, without disturbing the devices around
    // it.
    DeviceBaseInfo unknown(0x7777, QStringLiteral("A"), 3, true, 4);
    DeviceBaseInfo second(0x1103, QStringLiteral("B"), 0, true, 4);
    // The result keeps the order of the input, with second before first, and holds the caller's
    // own pointers, not copies.
    QCOMPARE(CommonFunction::getSupportSyncDevice({&second, &plain, &unknown, &first, &coaxial}),
             (QList<DeviceBaseInfo*>{&second, &first}));
    // Drops the shared collection so that the fixture's models do not remain after this slot.
    DeviceCapabilityCollection::deleteInstance();
}

// Creates a QCoreApplication only: no window is needed, but the posted deletions above do need an
// application object.
QTEST_GUILESS_MAIN(TestShellCommonFunction)
#include "tst_shell_commonfunction.moc"
