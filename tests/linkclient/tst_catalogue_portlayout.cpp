// Byte tables of the port and cabinet commands: port records, port sizes,
// cabinet rotation entries, zone counts and port offsets.

#include "TGProtocolParser.h"

#include <QtTest>

#include <functional>
#include <memory>

using TG = TGProtocolParser;
using Fill = std::function<bool(QByteArray*)>;
Q_DECLARE_METATYPE(Fill)

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

// Owns the records that the lists point to.
struct Cabinets
{
    QList<float> angles;
    QList<QPointF*> first;
    QList<QPointF*> second;
    QList<QSize*> sizes;
    std::vector<std::unique_ptr<QPointF>> points;
    std::vector<std::unique_ptr<QSize>> sizeStore;

    void add(float angle, QPointF a, QPointF b, QSize size)
    {
        angles << angle;
        points.emplace_back(new QPointF(a));
        first << points.back().get();
        points.emplace_back(new QPointF(b));
        second << points.back().get();
        sizeStore.emplace_back(new QSize(size));
        sizes << sizeStore.back().get();
    }
};

} // namespace

class TestCataloguePortLayout : public QObject
{
    Q_OBJECT

private slots:
    void portRecords_data();
    void portRecords();
    void portRecordsAppend();
    void tables_data();
    void tables();
    void refusals_data();
    void refusals();
};

void TestCataloguePortLayout::portRecords_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("record");
    // enabled (inverted), width, height, x, y.
    QTest::newRow("enabled") << true << 1 << 2 << 3 << 4 << hex("00 0300 0400 0100 0200");
    QTest::newRow("not enabled") << false << 1 << 2 << 3 << 4 << hex("01 0300 0400 0100 0200");
    QTest::newRow("16-bit values") << true << 0x1234 << 0xFFFF << 1920 << 0x0100
                                   << hex("00 8007 0001 3412 FFFF");
}

void TestCataloguePortLayout::portRecords()
{
    QFETCH(bool, enabled);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QByteArray, record);

    TG::PortInfo port;
    port.enabled = enabled;
    port.x = static_cast<unsigned short>(x);
    port.y = static_cast<unsigned short>(y);
    port.width = static_cast<unsigned short>(width);
    port.height = static_cast<unsigned short>(height);
    QList<TG::PortInfo*> ports{&port};
    QByteArray out;
    QVERIFY(TG::PortInfoToPortData(&ports, &out));
    QCOMPARE(out.toHex(' '), record.toHex(' '));
}

void TestCataloguePortLayout::portRecordsAppend()
{
    TG::PortInfo a;
    a.enabled = true;
    a.x = 10;
    a.width = 0x0203;
    TG::PortInfo b;
    b.y = 0x0405;
    b.height = 7;
    QList<TG::PortInfo*> ports{&a, &b};

    // The only layout that appends: earlier bytes stay in front.
    QByteArray out = hex("EEEE");
    QVERIFY(TG::PortInfoToPortData(&ports, &out));
    QCOMPARE(out.toHex(' '), hex("EEEE 00 0302 0000 0A00 0000 01 0000 0700 0000 0504").toHex(' '));

    QList<TG::PortInfo*> none;
    QVERIFY(TG::PortInfoToPortData(&none, &out));
    QCOMPARE(out.size(), 2 + 18);
}

void TestCataloguePortLayout::tables_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QByteArray>("table");

    QTest::newRow("sizes 256x128, 16x1") << Fill([](QByteArray* out) {
        QSize a(256, 128), b(16, 1);
        QList<QSize*> sizes{&a, &b};
        return TG::CombinePortSizeData(out, &sizes);
    }) << hex("0001 8000 1000 0100");
    QTest::newRow("no sizes") << Fill([](QByteArray* out) {
        QList<QSize*> sizes;
        return TG::CombinePortSizeData(out, &sizes);
    }) << QByteArray();

    // angle x100 (int16), first point, second point (x10000, int32), size, ten zero bytes.
    QTest::newRow("rotation entry") << Fill([](QByteArray* out) {
        Cabinets c;
        c.add(90.5f, QPointF(1.5, 2), QPointF(0, -0.25), QSize(64, 32));
        return TG::CombineCabRotateData(out, &c.angles, &c.first, &c.second, &c.sizes);
    }) << hex("5A23 983A0000 204E0000 00000000 3CF6FFFF 4000 2000") + zeros(10);
    QTest::newRow("rotation truncates toward zero") << Fill([](QByteArray* out) {
        Cabinets c;
        c.add(-0.019f, QPointF(-0.00019, 0.00019), QPointF(-1.99999, 3.00009), QSize(128, 128));
        return TG::CombineCabRotateData(out, &c.angles, &c.first, &c.second, &c.sizes);
    }) << hex("FFFF FFFFFFFF 01000000 E1B1FFFF 30750000 8000 8000") + zeros(10);
    QTest::newRow("rotation of two cabinets in list order") << Fill([](QByteArray* out) {
        Cabinets c;
        c.add(0.0f, QPointF(0, 0), QPointF(0, 0), QSize(128, 128));
        c.add(-90.0f, QPointF(1, 0), QPointF(0, 1), QSize(1, 2));
        return TG::CombineCabRotateData(out, &c.angles, &c.first, &c.second, &c.sizes);
    }) << zeros(18) + hex("8000 8000") + zeros(10) + hex("D8DC 10270000 00000000 00000000 10270000 0100 0200")
              + zeros(10);
    QTest::newRow("rotation of no cabinets") << Fill([](QByteArray* out) {
        QList<QPointF*> first;
        return TG::CombineCabRotateData(out, nullptr, &first, nullptr, nullptr);
    }) << QByteArray();

    QTest::newRow("zone counts {3: 288}") << Fill([](QByteArray* out) {
        return TG::CombinePortZoneCountData(out, {{3, 288}});
    }) << zeros(6) + hex("2001") + zeros(24);
    QTest::newRow("zone counts of ports 0 and 15, port 16 ignored") << Fill([](QByteArray* out) {
        return TG::CombinePortZoneCountData(out, {{0, 1}, {15, 0xABCD}, {16, 9}});
    }) << hex("0100") + zeros(28) + hex("CDAB");

    // width, height, offset x, offset y (x10000) per port 0 to 15.
    QTest::newRow("offset of port 15 only") << Fill([](QByteArray* out) {
        QPointF offset(0.5, 1);
        QSize size(64, 32);
        return TG::CombinePortOffsetData(out, {{15, &offset}}, {{15, &size}});
    }) << zeros(180) + hex("4000 2000 88130000 10270000");
    QTest::newRow("offsets of ports 0 and 2") << Fill([](QByteArray* out) {
        QPointF a(1.5, -2), b(0, 0.0001);
        QSize sa(256, 128), sb(1, 1);
        QSize unused(9, 9);
        return TG::CombinePortOffsetData(out, {{0, &a}, {2, &b}}, {{0, &sa}, {1, &unused}, {2, &sb}});
    }) << hex("0001 8000 983A0000 E0B1FFFF") + zeros(12) + hex("0100 0100 00000000 01000000") + zeros(13 * 12);
}

void TestCataloguePortLayout::tables()
{
    QFETCH(Fill, fill);
    QFETCH(QByteArray, table);
    // Every table but the port records replaces what the array held.
    QByteArray out = QByteArray("stale bytes");
    QVERIFY(fill(&out));
    QCOMPARE(out.toHex(' '), table.toHex(' '));
}

void TestCataloguePortLayout::refusals_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<bool>("warns");

    QTest::newRow("port records without a list")
        << Fill([](QByteArray* out) { return TG::PortInfoToPortData(nullptr, out); }) << false;
    QTest::newRow("port records without an array") << Fill([](QByteArray*) {
        QList<TG::PortInfo*> ports;
        return TG::PortInfoToPortData(&ports, nullptr);
    }) << false;
    QTest::newRow("port records with a null record") << Fill([](QByteArray* out) {
        TG::PortInfo port;
        QList<TG::PortInfo*> ports{&port, nullptr};
        return TG::PortInfoToPortData(&ports, out);
    }) << true;

    QTest::newRow("sizes without a list") << Fill([](QByteArray* out) { return TG::CombinePortSizeData(out, nullptr); }) << false;
    QTest::newRow("sizes without an array") << Fill([](QByteArray*) {
        QList<QSize*> sizes;
        return TG::CombinePortSizeData(nullptr, &sizes);
    }) << false;

    QTest::newRow("rotation without first points") << Fill([](QByteArray* out) {
        Cabinets c;
        c.add(1.0f, QPointF(), QPointF(), QSize());
        return TG::CombineCabRotateData(out, &c.angles, nullptr, &c.second, &c.sizes);
    }) << false;
    QTest::newRow("rotation without an array") << Fill([](QByteArray*) {
        Cabinets c;
        c.add(1.0f, QPointF(), QPointF(), QSize());
        return TG::CombineCabRotateData(nullptr, &c.angles, &c.first, &c.second, &c.sizes);
    }) << false;
    // Entry i reads element i of every list: a short list has no value to give.
    QTest::newRow("rotation with fewer angles") << Fill([](QByteArray* out) {
        Cabinets c;
        c.add(1.0f, QPointF(), QPointF(), QSize());
        c.add(2.0f, QPointF(), QPointF(), QSize());
        c.angles.removeLast();
        return TG::CombineCabRotateData(out, &c.angles, &c.first, &c.second, &c.sizes);
    }) << true;
    QTest::newRow("rotation with fewer sizes") << Fill([](QByteArray* out) {
        Cabinets c;
        c.add(1.0f, QPointF(), QPointF(), QSize());
        c.sizes.clear();
        return TG::CombineCabRotateData(out, &c.angles, &c.first, &c.second, &c.sizes);
    }) << true;
    QTest::newRow("rotation without second points") << Fill([](QByteArray* out) {
        Cabinets c;
        c.add(1.0f, QPointF(), QPointF(), QSize());
        return TG::CombineCabRotateData(out, &c.angles, &c.first, nullptr, &c.sizes);
    }) << true;

    QTest::newRow("zone counts of an empty map")
        << Fill([](QByteArray* out) { return TG::CombinePortZoneCountData(out, {}); }) << false;
    QTest::newRow("zone counts without an array")
        << Fill([](QByteArray*) { return TG::CombinePortZoneCountData(nullptr, {{1, 1}}); }) << false;

    QTest::newRow("offsets of an empty map") << Fill([](QByteArray* out) {
        QSize size(1, 1);
        return TG::CombinePortOffsetData(out, {}, {{0, &size}});
    }) << false;
    QTest::newRow("offsets without an array") << Fill([](QByteArray*) {
        QPointF offset;
        QSize size;
        return TG::CombinePortOffsetData(nullptr, {{0, &offset}}, {{0, &size}});
    }) << false;
    QTest::newRow("offset of a port without a size") << Fill([](QByteArray* out) {
        QPointF a, b;
        QSize size(4, 4);
        return TG::CombinePortOffsetData(out, {{0, &a}, {5, &b}}, {{0, &size}});
    }) << true;
}

void TestCataloguePortLayout::refusals()
{
    QFETCH(Fill, fill);
    QFETCH(bool, warns);
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    QByteArray out = hex("0102");
    QVERIFY(!fill(&out));
    QCOMPARE(out, hex("0102"));
}

QTEST_GUILESS_MAIN(TestCataloguePortLayout)
#include "tst_catalogue_portlayout.moc"
