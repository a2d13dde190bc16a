// The grid builder of new screens: cell orders of the wiring patterns, the
// records it makes, the split of a screen over devices and ports (in columns
// or in rows, as the wiring pattern runs), and the refusal of inputs that
// cannot give a complete grid.
#include "CabinetData.h"
#include "CabinetGridBuilder.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"

#include <QLoggingCategory>
#include <QMap>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

// The values serve only as map keys. They must stay distinct and must not become 0 or 0x7777,
// because the tests use those two for models that the map does not hold.
const int kNetModel = 0x1101;
const int kOnePortModel = 0x1102;
const int kNoPortModel = 0x1103;

// A capability map with three models: 4 network ports, 1 port, none.
class Capabilities
{
public:
    // The map owns its entries and the destructor frees them. Each test declares this object
    // before the builder, so the entries outlive the builder that was given the map.
    Capabilities()
    {
        add(kNetModel, 4);
        add(kOnePortModel, 1);
        // This model is present in the map with a count of -1, which is a different input from an
        // id that is absent; the refusal test has a row for each.
        add(kNoPortModel, -1);
    }
    ~Capabilities() { qDeleteAll(m_map); }
    const QMap<int, DeviceCapability*>& map() const { return m_map; }

private:
    void add(int model, int ports)
    {
        auto* capability = new DeviceCapability;
        capability->setModelID(model);
        capability->m_sendProperty->setNetCount(ports);
        m_map.insert(model, capability);
    }
    QMap<int, DeviceCapability*> m_map;
};

// The caller owns the result and hands the raw pointer to the builder, so it has to stay in a
// variable while builds use it. The default maker and name reappear in the configuration path, as
// in M_X_160x90.
std::unique_ptr<CabinetData> cabinetType(int width, int height, const QString& maker = "M",
                                         const QString& name = "X")
{
    auto data = std::make_unique<CabinetData>();
    data->setFactory(maker);
    data->setCabinet(name);
    data->setWidth(width);
    data->setheight(height);
    return data;
}

// "(c,r)" cells as one text, in list order.
QString cellsText(const QList<QPoint>& cells)
{
    QStringList parts;
    for (const QPoint& cell : cells) {
        parts << QString("(%1,%2)").arg(cell.x()).arg(cell.y());
    }
    // An empty list gives an empty text, which compares equal to the QString() expected for
    // patterns that have no cell order.
    return parts.join(' ');
}

// "device:port:rows:columns:x:y" per region, in split order.
QString regionsText(const QList<PortRegion>& regions)
{
    QStringList parts;
    for (const PortRegion& region : regions) {
        // For example 0:1:5:3:1024:0 is device 0, port 1, 5 rows by 3 columns, starting 1024
        // pixels right of the origin, which is 8 cabinets of 128. Rows come before columns here,
        // the reverse of the plan calls.
        parts << QString("%1:%2:%3:%4:%5:%6")
                     .arg(region.deviceNumber)
                     .arg(region.portIndex)
                     .arg(region.rows)
                     .arg(region.columns)
                     .arg(region.x)
                     .arg(region.y);
    }
    return parts.join(' ');
}

// The ids are not sorted, because the order in which the devices are made is part of what the
// split tests compare.
QString deviceOrder(const QList<DeviceBaseInfo*>& devices)
{
    QStringList parts;
    for (const DeviceBaseInfo* device : devices) {
        parts << QString::number(device->getDeviceID());
    }
    return parts.join(' ');
}

// Every port chain (device index, port) numbered 0, 1, 2 ... in list order
// and each step going to a neighbouring cell; every cell of the grid exactly
// once. Returns an empty text when all holds.
QString checkChains(const QList<CabinetInfo*>& cabinets, int columns, int rows, int width, int height)
{
    QSet<QPair<int, int>> cells;
    // Holds the latest record of each chain, so chains of several ports may be mixed in the list
    // and are still followed one by one.
    QMap<QPair<int, int>, CabinetInfo*> lastOfPort;
    for (CabinetInfo* info : cabinets) {
        const int c = (info->getPositionX() - 500) / width;
        const int r = (info->getPositionY() - 500) / height;
        if (c < 0 || c >= columns || r < 0 || r >= rows) {
            return QString("cabinet outside the grid at %1,%2").arg(info->getPositionX()).arg(info->getPositionY());
        }
        if (cells.contains({c, r})) {
            return QString("cell %1,%2 twice").arg(c).arg(r);
        }
        cells.insert({c, r});
        // The key is the device id, not the pointer, since a record does not point to the caller's
        // device. The check therefore needs distinct ids: blocks without a known device share the
        // id -1 and their chains would run together.
        const QPair<int, int> port(info->getDeviceInfo()->getDeviceID(), info->getUnPortID());
        CabinetInfo* previous = lastOfPort.value(port, nullptr);
        const int expected = previous ? previous->getUnConnectID() + 1 : 0;
        if (info->getUnConnectID() != expected) {
            return QString("port %1/%2: position %3, expected %4")
                .arg(port.first).arg(port.second).arg(info->getUnConnectID()).arg(expected);
        }
        if (previous) {
            // The two distances in cells must add up to 1. A step from column 7 to column 8 in one
            // row passes; a jump from column 7 to column 0 of the next row gives 7 + 1 = 8 and
            // fails.
            const int dx = qAbs(previous->getPositionX() - info->getPositionX()) / width;
            const int dy = qAbs(previous->getPositionY() - info->getPositionY()) / height;
            if (dx + dy != 1) {
                return QString("port %1/%2 jumps at position %3").arg(port.first).arg(port.second).arg(expected);
            }
        }
        lastOfPort.insert(port, info);
    }
    // Every counted cell lies inside the grid and occurs once, so reaching the full number, 200
    // for 20 x 10, proves that none is left out.
    if (cells.size() != columns * rows) {
        return QString("%1 of %2 cells").arg(cells.size()).arg(columns * rows);
    }
    return QString();
}

// The splits of 20 x 10 cabinets of 128 x 128 over devices of 1920 x 1080
// with 4 ports: 40 cabinets per port, 15 columns and 8 rows per device,
// 2 x 2 device blocks.
const QString kColumnRegions = "0:0:5:8:0:0 0:1:5:3:1024:0 2:0:5:8:0:640 2:1:5:3:1024:640 "
                               "1:0:5:8:1408:0 1:1:5:1:2432:0 3:0:5:8:1408:640 3:1:5:1:2432:640";
// Here a full port takes 4 rows of 10 cabinets. Devices 0 and 1 use 2 more rows on port 1, so the
// lower devices start at 6 * 128 = 768. Both texts add up to 200 cabinets: 4 * 40 + 2 * 20 here, 4
// * 40 + 2 * 15 + 2 * 5 above.
const QString kRowRegions = "0:0:4:10:0:0 0:1:2:10:0:512 1:0:4:10:1280:0 1:1:2:10:1280:512 "
                            "2:0:4:10:0:768 3:0:4:10:1280:768";

// The regions that built records cover, per (device, port) in the order the
// records come, as regionsText writes them (offsets from the grid origin).
QString regionsOfRecords(const QList<CabinetInfo*>& cabinets, int width, int height)
{
    // A QMap iterates by key, which would turn the device order 0 2 1 3 into 0 1 2 3, so the order
    // of first appearance is kept separately.
    QList<QPair<int, int>> order;
    QMap<QPair<int, int>, QRect> cells;
    for (const CabinetInfo* info : cabinets) {
        const QPair<int, int> port(info->getDeviceInfo()->getDeviceID(), info->getUnPortID());
        const QRect cell((info->getPositionX() - CabinetGridBuilder::kOrigin) / width,
                         (info->getPositionY() - CabinetGridBuilder::kOrigin) / height, 1, 1);
        if (!cells.contains(port)) {
            order << port;
            cells.insert(port, cell);
        } else {
            // The union is the bounding rectangle of the port's cells, so a hole inside it would
            // not show here; checkChains is the test of full coverage.
            cells[port] |= cell;
        }
    }
    QList<PortRegion> regions;
    for (const auto& port : qAsConst(order)) {
        const QRect r = cells.value(port);
        PortRegion region;
        region.deviceNumber = port.first;
        region.portIndex = port.second;
        region.rows = r.height();
        region.columns = r.width();
        region.x = r.x() * width;
        region.y = r.y() * height;
        regions << region;
    }
    return regionsText(regions);
}

} // namespace

// The slots share no members: each one makes its own capabilities, builder and lists, so they can
// be run alone or in another order. A slot with a _data partner runs once per row of it.
class TestGridBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cellOrder_data();
    void cellOrder();
    void unwiredGridAndRecordFields();
    void split_data();
    void split();
    void patternChoosesTheSplit_data();
    void patternChoosesTheSplit();
    void offlineBuildCoversTheGridInChains_data();
    void offlineBuildCoversTheGridInChains();
    void onlineBuildWithTooFewDevices();
    void onlineBuildWithoutDevices();
    void portShortfallIsReported();
    void impossibleInputsAreRefused_data();
    void impossibleInputsAreRefused();
};

void TestGridBuilder::initTestCase()
{
    QLoggingCategory::setFilterRules("tessmate.editor.debug=false");
}

void TestGridBuilder::cellOrder_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("cells");
    // Grid placement of the pattern; values outside 0..7 are placed like 0.
    QTest::addColumn<QString>("placed");
    const QString zero = "(0,0) (1,0) (2,0) (2,1) (1,1) (0,1)";
    QTest::newRow("0") << 0 << zero << zero;
    // Entry i belongs to pattern i + 1. Even patterns step along a row first, odd ones along a
    // column: 0 and 5 both start at the top left, but 0 goes on to (1,0) and 5 to (0,1). The sides
    // 3 and 2 differ, so swapped columns and rows would change the text.
    const QStringList orders = {
        "(2,0) (2,1) (1,1) (1,0) (0,0) (0,1)", "(2,1) (1,1) (0,1) (0,0) (1,0) (2,0)",
        "(0,1) (0,0) (1,0) (1,1) (2,1) (2,0)", "(2,0) (1,0) (0,0) (0,1) (1,1) (2,1)",
        "(0,0) (0,1) (1,1) (1,0) (2,0) (2,1)", "(0,1) (1,1) (2,1) (2,0) (1,0) (0,0)",
        "(2,1) (2,0) (1,0) (1,1) (0,1) (0,0)"};
    for (int pattern = 1; pattern <= 7; ++pattern) {
        QTest::newRow(qPrintable(QString::number(pattern))) << pattern << orders.at(pattern - 1)
                                                            << orders.at(pattern - 1);
    }
    // Outside 0..7 the two results part: cellOrder returns no cells, while the grid is still
    // placed like pattern 0. This is why the table has two text columns.
    QTest::newRow("8") << 8 << QString() << zero;
    QTest::newRow("-1") << -1 << QString() << zero;
}

void TestGridBuilder::cellOrder()
{
    QFETCH(int, pattern);
    QFETCH(QString, cells);
    QFETCH(QString, placed);
    QCOMPARE(cellsText(CabinetGridBuilder::cellOrder(3, 2, pattern)), cells);

    // The records come out in the same order, numbered along it.
    Capabilities capabilities;
    CabinetGridBuilder builder(capabilities.map());
    const auto type = cabinetType(100, 50);
    DeviceBaseInfo device;
    device.setDeviceID(3);
    device.setCommPortName("COM4");
    QList<CabinetInfo*> cabinets;
    // The numbers after the type are rows, columns and port, so this is 2 rows, 3 columns, port 2;
    // cellOrder takes columns first. The origin (10, 20) differs in x and y to expose a swap.
    builder.createCabinetGrid(type.get(), 2, 3, 2, true, pattern, 10, 20, &device, cabinets);
    QList<QPoint> seen;
    for (int i = 0; i < cabinets.size(); ++i) {
        const CabinetInfo* info = cabinets.at(i);
        seen << QPoint((info->getPositionX() - 10) / 100, (info->getPositionY() - 20) / 50);
        QCOMPARE(int(info->getUnConnectID()), i);
        QCOMPARE(int(info->getUnPortID()), 2);
        // The record must carry device information of its own, so the values are compared and not
        // the pointer.
        QVERIFY(info->getDeviceInfo() != &device);
        QCOMPARE(int(info->getDeviceInfo()->getDeviceID()), 3);
        QCOMPARE(info->getDeviceInfo()->getCommPortName(), QString("COM4"));
    }
    QCOMPARE(cellsText(seen), placed);
    qDeleteAll(cabinets);
}

void TestGridBuilder::unwiredGridAndRecordFields()
{
    Capabilities capabilities;
    CabinetGridBuilder builder(capabilities.map());
    const auto square = cabinetType(128, 128);
    auto* kept = new CabinetInfo;
    QList<CabinetInfo*> cabinets{kept};
    QVERIFY(builder.buildUnwiredGrid(square.get(), 2, 2, cabinets));
    // Appended: what the list held stays.
    QCOMPARE(cabinets.size(), 5);
    QCOMPARE(cabinets.first(), kept);
    // A set, because the order of the unwired records is not part of what is checked.
    QSet<QPair<int, int>> corners;
    for (int i = 0; i < 4; ++i) {
        const CabinetInfo* info = cabinets.at(i + 1);
        corners.insert({info->getPositionX(), info->getPositionY()});
        QCOMPARE(int(info->getUnPortID()), -1);
        QCOMPARE(int(info->getUnConnectID()), 0xFFFF);
        QVERIFY(!info->isBelongDevice());
    }
    // Cabinets start at 500 and the next one follows at 500 + 128 = 628. The outer parentheses
    // keep the commas of the template from splitting the macro argument.
    QCOMPARE(corners, (QSet<QPair<int, int>>{{500, 500}, {628, 500}, {500, 628}, {628, 628}}));
    qDeleteAll(cabinets);
    // The pointers are already freed, and the size check after the next call expects exactly one
    // record.
    cabinets.clear();

    // Every value of the template reaches the record.
    const auto type = cabinetType(160, 90, "M", "X");
    // The values all differ from one another, so a setter wired to the wrong field of the record
    // would be noticed.
    type->setcabinetweight(7.5f);
    type->setcabinetpower(450);
    type->setcabinetPointspace(2.5f);
    type->setcabinetVoltage(110);
    type->setcabinetsize(640.f);
    type->setcabinetHsize(360.f);
    // With the wiring flag false the connect number stays 0xFFFF although port 0 is passed, and no
    // device is needed.
    builder.createCabinetGrid(type.get(), 1, 1, 0, false, 0, 0, 0, nullptr, cabinets);
    QCOMPARE(cabinets.size(), 1);
    const CabinetInfo* info = cabinets.first();
    QCOMPARE(info->getCabinetConfigPath(), QString("/Cabinets/M_X_160x90.rcfgx"));
    QCOMPARE(info->getFactory(), QString("M"));
    QCOMPARE(info->getCabinetName(), QString("X"));
    QCOMPARE(info->getWidth(), 160u);
    QCOMPARE(info->getHeight(), 90u);
    QCOMPARE(info->getCabinetweight(), 7.5f);
    QCOMPARE(info->getCabinetpower(), 450);
    QCOMPARE(info->getCabinetPointspace(), 2.5f);
    QCOMPARE(info->getCabinetVoltage(), 110);
    QCOMPARE(info->getCabinetsize(), 640.f);
    QCOMPARE(info->getCabinetHsize(), 360.f);
    QCOMPARE(int(info->getUnConnectID()), 0xFFFF);
    QVERIFY(!info->parent());
    qDeleteAll(cabinets);
}

void TestGridBuilder::split_data()
{
    QTest::addColumn<bool>("columnWise");
    QTest::addColumn<QString>("regions");
    QTest::addColumn<QString>("devices");
    // Ids count the blocks row by row, 0 and 1 on top, 2 and 3 below, while the column-wise split
    // walks down each block column. So device 2 is made before device 1.
    QTest::newRow("column-wise") << true << kColumnRegions << "0 2 1 3";
    QTest::newRow("row-wise") << false << kRowRegions << "0 1 2 3";
}

void TestGridBuilder::split()
{
    QFETCH(bool, columnWise);
    QFETCH(QString, regions);
    QFETCH(QString, devices);
    Capabilities capabilities;
    CabinetGridBuilder builder(capabilities.map());
    QList<DeviceBaseInfo*> generated;
    QList<PortRegion> split;
    // Planning makes devices and regions but no cabinet records. The devices belong to the caller,
    // which frees them at the end.
    const bool ok = columnWise
        ? builder.planColumnPorts(kNetModel, 0, 128, 128, 20, 10, generated, split, 1920, 1080)
        : builder.planRowPorts(kNetModel, 0, 128, 128, 20, 10, generated, split, 1920, 1080);
    QVERIFY2(ok, qPrintable(builder.lastError()));
    QCOMPARE(regionsText(split), regions);
    QCOMPARE(deviceOrder(generated), devices);
    QCOMPARE(builder.missingCabinetCount(), 0);
    for (const DeviceBaseInfo* device : qAsConst(generated)) {
        QCOMPARE(device->getDevModelID(), kNetModel);
        QCOMPARE(int(device->getPortCount()), 4);
        QCOMPARE(device->getCommPortName(), QString("A1"));
    }
    // A region only points to its device in the generated list, so it must not be used for that
    // once the devices are deleted.
    for (const PortRegion& region : qAsConst(split)) {
        QCOMPARE(int(region.device->getDeviceID()), region.deviceNumber);
    }
    qDeleteAll(generated);
}

void TestGridBuilder::patternChoosesTheSplit_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("regions");
    QTest::addColumn<QString>("devices");
    // Patterns that run in columns give every port whole columns, the others whole rows.
    for (int pattern = 0; pattern <= 7; ++pattern) {
        const bool columnWise = pattern % 2 == 1;
        QTest::newRow(qPrintable(QString("%1 %2").arg(pattern).arg(columnWise ? "column-wise" : "row-wise")))
            << pattern << (columnWise ? kColumnRegions : kRowRegions) << (columnWise ? "0 2 1 3" : "0 1 2 3");
    }
}

void TestGridBuilder::patternChoosesTheSplit()
{
    QFETCH(int, pattern);
    QFETCH(QString, regions);
    QFETCH(QString, devices);
    Capabilities capabilities;
    CabinetGridBuilder builder(capabilities.map());
    const auto type = cabinetType(128, 128);
    QList<CabinetInfo*> cabinets;
    QList<DeviceBaseInfo*> generated;
    QVERIFY2(builder.buildGridForModel(type.get(), kNetModel, 0, 20, 10, pattern, cabinets, generated, 1920, 1080),
             qPrintable(builder.lastError()));
    QCOMPARE(regionsOfRecords(cabinets, 128, 128), regions);
    QCOMPARE(deviceOrder(generated), devices);
    // The list keeps its freed pointers and goes into the next build like this. That works because
    // a build replaces the list's content without deleting the old records.
    qDeleteAll(cabinets);
    qDeleteAll(generated);

    // The online road splits the same way over known devices.
    DeviceBaseInfo known[4];
    // The list holds pointers into the array, so the array has to outlive the build. Four devices
    // match the four blocks, hence no shortage is expected.
    QList<DeviceBaseInfo*> listed;
    for (int i = 0; i < 4; ++i) {
        known[i] = DeviceBaseInfo(kNetModel, "COM3", static_cast<signed char>(i), false, 4);
        listed << &known[i];
    }
    bool notEnough = false;
    QVERIFY2(builder.buildGridForDevices(type.get(), listed, 0, 20, 10, pattern, cabinets, &notEnough, 1920, 1080),
             qPrintable(builder.lastError()));
    QVERIFY(!notEnough);
    QCOMPARE(regionsOfRecords(cabinets, 128, 128), regions);
    qDeleteAll(cabinets);
}

void TestGridBuilder::offlineBuildCoversTheGridInChains_data()
{
    QTest::addColumn<int>("pattern");
    for (int pattern = 0; pattern <= 7; ++pattern) {
        QTest::newRow(qPrintable(QString::number(pattern))) << pattern;
    }
}

void TestGridBuilder::offlineBuildCoversTheGridInChains()
{
    QFETCH(int, pattern);
    Capabilities capabilities;
    CabinetGridBuilder builder(capabilities.map());
    const auto type = cabinetType(128, 128);
    QList<CabinetInfo*> cabinets;
    QList<DeviceBaseInfo*> devices;
    QVERIFY2(builder.buildGridForModel(type.get(), kNetModel, 0, 20, 10, pattern, cabinets, devices, 1920, 1080),
             qPrintable(builder.lastError()));
    QCOMPARE(devices.size(), 4);
    QCOMPARE(cabinets.size(), 200);
    QCOMPARE(builder.missingCabinetCount(), 0);
    // Device ids are distinct in an offline build, which the chain check relies on.
    const QString fault = checkChains(cabinets, 20, 10, 128, 128);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    qDeleteAll(cabinets);
    qDeleteAll(devices);
}

void TestGridBuilder::onlineBuildWithTooFewDevices()
{
    Capabilities capabilities;
    CabinetGridBuilder builder(capabilities.map());
    const auto type = cabinetType(128, 128);
    DeviceBaseInfo first(kNetModel, "COM3", 0, false, 4);
    DeviceBaseInfo second(kNetModel, "COM3", 1, false, 4);
    // The build drops this record from the list but does not free it, so the test does. It is
    // freed only after the build: otherwise a new record could get the same address and the
    // contains check would fail for no reason.
    auto* stale = new CabinetInfo;
    QList<CabinetInfo*> cabinets{stale};
    bool notEnough = false;
    QVERIFY2(builder.buildGridForDevices(type.get(), {&first, &second}, 0, 20, 10, 1, cabinets, &notEnough, 1920,
                                         1080),
             qPrintable(builder.lastError()));
    delete stale;
    QVERIFY(notEnough);
    QCOMPARE(cabinets.size(), 200);
    QVERIFY(!cabinets.contains(stale));
    int withoutDevice = 0;
    for (const CabinetInfo* info : qAsConst(cabinets)) {
        const int id = info->getDeviceInfo()->getDeviceID();
        // Pattern 1 splits in columns, so the upper blocks are 5 rows high and the lower ones
        // begin at 500 + 5 * 128 = 1140.
        if (info->getPositionY() < 500 + 640) {
            // Blocks 0 and 1 (the top row) have known devices.
            QVERIFY(id == 0 || id == 1);
            QCOMPARE(info->getDeviceInfo()->getCommPortName(), QString("COM3"));
        } else {
            // Records of a block without a device still have a device information object, with the
            // id -1. There are 5 rows of 20 of them, 100 in all.
            QCOMPARE(id, -1);
            ++withoutDevice;
        }
    }
    QCOMPARE(withoutDevice, 100);
    // The block-2 region of port 0 (8 columns, 5 rows at y 640) is placed like pattern 0.
    QList<const CabinetInfo*> region;
    for (const CabinetInfo* info : qAsConst(cabinets)) {
        // Block 3 also has id -1 and a port 0, but begins at 500 + 1408 = 1908. The limit 1524 =
        // 500 + 8 * 128 keeps just the 8 columns of block 2.
        if (info->getDeviceInfo()->getDeviceID() == -1 && info->getUnPortID() == 0 && info->getPositionX() < 1524) {
            region << info;
        }
    }
    QCOMPARE(region.size(), 40);
    QCOMPARE(QPoint(region.at(0)->getPositionX(), region.at(0)->getPositionY()), QPoint(500, 1140));
    QCOMPARE(QPoint(region.at(1)->getPositionX(), region.at(1)->getPositionY()), QPoint(628, 1140));
    // After 8 cabinets to the right the chain turns, so number 8 sits below number 7: x = 500 + 7
    // * 128 = 1396, y = 1140 + 128 = 1268.
    QCOMPARE(QPoint(region.at(8)->getPositionX(), region.at(8)->getPositionY()), QPoint(1396, 1268));
    QCOMPARE(int(region.at(8)->getUnConnectID()), 8);
    qDeleteAll(cabinets);
}

void TestGridBuilder::onlineBuildWithoutDevices()
{
    // No device: model 0, which the map does not hold.
    Capabilities capabilities;
    CabinetGridBuilder builder(capabilities.map());
    const auto type = cabinetType(128, 128);
    QList<CabinetInfo*> cabinets;
    bool notEnough = false;
    QVERIFY(!builder.buildGridForDevices(type.get(), {}, 0, 4, 4, 0, cabinets, &notEnough, 1920, 1080));
    QVERIFY(cabinets.isEmpty());
    QVERIFY(!builder.lastError().isEmpty());
    // Pattern -1 belongs to the unwired grid.
    DeviceBaseInfo device(kNetModel, "COM3", 0, false, 4);
    QVERIFY(!builder.buildGridForDevices(type.get(), {&device}, 0, 4, 4, -1, cabinets, &notEnough, 1920, 1080));
    QVERIFY(cabinets.isEmpty());
}

void TestGridBuilder::portShortfallIsReported()
{
    // One port per device where each block needs two: per block only the
    // first port's 8 x 5 cabinets are made, 40 of the 200 are missing.
    Capabilities capabilities;
    CabinetGridBuilder builder(capabilities.map());
    const auto type = cabinetType(128, 128);
    QList<CabinetInfo*> cabinets;
    QList<DeviceBaseInfo*> devices;
    QVERIFY(builder.buildGridForModel(type.get(), kOnePortModel, 0, 20, 10, 1, cabinets, devices, 1920, 1080));
    QCOMPARE(cabinets.size(), 160);
    // The missing ones are the second port's regions, 15 + 15 + 5 + 5 = 40. The build still
    // returns true, so a caller has to read this count to learn of the gap.
    QCOMPARE(builder.missingCabinetCount(), 40);
    for (const CabinetInfo* info : qAsConst(cabinets)) {
        QCOMPARE(int(info->getUnPortID()), 0);
    }
    qDeleteAll(cabinets);
    qDeleteAll(devices);
    // A complete build clears the count again.
    QVERIFY(builder.buildGridForModel(type.get(), kNetModel, 0, 20, 10, 1, cabinets, devices, 1920, 1080));
    QCOMPARE(builder.missingCabinetCount(), 0);
    qDeleteAll(cabinets);
    qDeleteAll(devices);
}

void TestGridBuilder::impossibleInputsAreRefused_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("maxHeight");
    QTest::newRow("unknown model") << 0x7777 << 128 << 128 << 4 << 4 << 1920 << 1080;
    QTest::newRow("model without ports") << kNoPortModel << 128 << 128 << 4 << 4 << 1920 << 1080;
    QTest::newRow("zero width") << kNetModel << 0 << 128 << 4 << 4 << 1920 << 1080;
    QTest::newRow("zero height") << kNetModel << 128 << 0 << 4 << 4 << 1920 << 1080;
    QTest::newRow("wider than the device") << kNetModel << 2000 << 100 << 4 << 4 << 1920 << 1080;
    QTest::newRow("taller than the device") << kNetModel << 100 << 1100 << 4 << 4 << 1920 << 1080;
    QTest::newRow("device of size zero") << kNetModel << 128 << 128 << 4 << 4 << 0 << 0;
    // A cabinet of this size fits the device, but its 1,000,000 pixels exceed one port, which is
    // full with 40 cabinets of 128 x 128, or 655,360 pixels.
    QTest::newRow("one cabinet beyond a port") << kNetModel << 1000 << 1000 << 2 << 2 << 1920 << 1080;
    // 200 x 200: 16 per port, but blocks of 20 rows or 20 columns.
    QTest::newRow("port below one line") << kNetModel << 200 << 200 << 20 << 20 << 4000 << 4000;
    QTest::newRow("no columns") << kNetModel << 128 << 128 << 0 << 4 << 1920 << 1080;
    QTest::newRow("no rows") << kNetModel << 128 << 128 << 4 << 0 << 1920 << 1080;
    // A device 128 pixels wide holds one column, so 128 columns would need 128 devices, one more
    // than allowed.
    QTest::newRow("more than 127 devices") << kNetModel << 128 << 128 << 128 << 1 << 128 << 1080;
}

void TestGridBuilder::impossibleInputsAreRefused()
{
    QFETCH(int, model);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, maxWidth);
    QFETCH(int, maxHeight);
    Capabilities capabilities;
    CabinetGridBuilder builder(capabilities.map());
    // Both directions must refuse the input and leave fresh lists empty, so that a caller has
    // nothing to free after a failure.
    for (bool columnWise : {true, false}) {
        QList<DeviceBaseInfo*> devices;
        QList<PortRegion> regions;
        const bool ok = columnWise
            ? builder.planColumnPorts(model, 0, width, height, columns, rows, devices, regions, maxWidth, maxHeight)
            : builder.planRowPorts(model, 0, width, height, columns, rows, devices, regions, maxWidth, maxHeight);
        QVERIFY(!ok);
        QVERIFY(!builder.lastError().isEmpty());
        QVERIFY(devices.isEmpty());
        QVERIFY(regions.isEmpty());
    }
    const auto type = cabinetType(width, height);
    QList<CabinetInfo*> cabinets;
    QList<DeviceBaseInfo*> devices;
    QVERIFY(!builder.buildGridForModel(type.get(), model, 0, columns, rows, 5, cabinets, devices, maxWidth,
                                       maxHeight));
    QVERIFY(cabinets.isEmpty());
    QVERIFY(devices.isEmpty());
    // The unwired grid takes neither a model nor a device size, so rows that fail on those say
    // nothing about it. It is tried only where a cabinet side or a count is zero.
    if (width <= 0 || height <= 0 || columns <= 0 || rows <= 0) {
        QVERIFY(!builder.buildUnwiredGrid(type.get(), columns, rows, cabinets));
        QVERIFY(cabinets.isEmpty());
    }
}

// The builder needs no window system, so a core application is enough. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestGridBuilder)
#include "tst_editor_gridbuilder.moc"
