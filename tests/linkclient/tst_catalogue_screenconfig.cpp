// Screen configuration and port layout: every builder's fields and bytes,
// the irregular argument orders, the port-record and position addresses, the
// refused indices and the four parsers.

#include "CatalogueTestSupport.h"

#include <memory>

namespace {

using namespace CatalogueTest;

Expect onPort(Expect e, int port)
{
    e.portIndex = port;
    return e;
}

using Records = QList<TGProtocolParser::PortInfo*>;

struct RecordsGuard
{
    Records& records;
    ~RecordsGuard() { qDeleteAll(records); }
};

const ReplyLine reply(QStringLiteral("41,COM7,0,254,3,0,0,528,0,0,read,2345,T"));

enum class Fault { None, Ack, Comm, Pack, Announced, Unanswered };

PackageRequestReadData* faulty(const QByteArray& data, Fault fault)
{
    switch (fault) {
    case Fault::None: return reply(data);
    case Fault::Ack: return reply(data, QStringLiteral("ok"), QStringLiteral("ok"), 1);
    case Fault::Comm: return reply(data, QStringLiteral("crcErr"));
    case Fault::Pack: return reply(data, QStringLiteral("ok"), QStringLiteral("timeOut"));
    case Fault::Announced:
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("announces")));
        return reply(data.left(data.size() - 1), QStringLiteral("ok"), QStringLiteral("ok"), 0, data.size());
    case Fault::Unanswered:
        // A request never answered: its length is the one asked, its data empty.
        return new PackageRequestReadData(kPort, 0xFE, kDevice, 0, 0, 0, 0x0200, 0x0050, 0, kTimeout, kTag,
                                          data.size());
    }
    return nullptr;
}

TGProtocolParser::PortInfo portInfo(bool enabled, unsigned short x, unsigned short y, unsigned short w,
                                    unsigned short h)
{
    TGProtocolParser::PortInfo info;
    info.enabled = enabled;
    info.x = x;
    info.y = y;
    info.width = w;
    info.height = h;
    return info;
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestCatalogueScreenConfig : public QObject
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();
    void refusedArguments_data();
    void refusedArguments();
    void hardwareScreenConfig_data();
    void hardwareScreenConfig();
    void complexScreenFlag_data();
    void complexScreenFlag();
    void scanBoardSize_data();
    void scanBoardSize();
    void portData_data();
    void portData();
    void portDataFailures_data();
    void portDataFailures();
    void portRecordRoundTrip();
};

void TestCatalogueScreenConfig::builders_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<Expect>("expect");

    using P = TGProtocolParser;
    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto p = kPortIndex;
    const auto c = kCard;
    const auto t = kTimeout;

    QTest::newRow("readHardwareScreenConfig")
        << Build([=](bool) { return P::readHardwareScreenConfig(port, d, t, tag); }) << readS(0x02100000, 15);
    QTest::newRow("readHardwareScreenConfigFlag")
        << Build([=](bool) { return P::readHardwareScreenConfigFlag(port, d, t, tag); }) << readS(0x02100000, 2);
    // Broadcast before the time-out.
    QTest::newRow("WriteHardwareScreenConfigFlag 55 00")
        << Build([=](bool bc) { return P::WriteHardwareScreenConfigFlag(port, d, 0x55, 0x00, bc, t, tag); })
        << writeS(0x02100000, Bc::Arg, QByteArray::fromHex("5500"));
    QTest::newRow("WriteHardwareScreenConfigFlag 01 55")
        << Build([=](bool bc) { return P::WriteHardwareScreenConfigFlag(port, d, 0x01, 0x55, bc, t, tag); })
        << writeS(0x02100000, Bc::Arg, QByteArray::fromHex("0155"));
    QTest::newRow("readComplexScreenFlag")
        << Build([=](bool) { return P::readComplexScreenFlag(port, d, t, tag); }) << readS(0x0200004A, 1);
    // Flag, time-out, broadcast, tag.
    QTest::newRow("WriteComplexScreenFlag true")
        << Build([=](bool bc) { return P::WriteComplexScreenFlag(port, d, true, t, bc, tag); })
        << writeS(0x0200004A, Bc::Arg, QByteArray::fromHex("01"));
    QTest::newRow("WriteComplexScreenFlag false")
        << Build([=](bool bc) { return P::WriteComplexScreenFlag(port, d, false, t, bc, tag); })
        << writeS(0x0200004A, Bc::Arg, QByteArray::fromHex("00"));
    QTest::newRow("WriteApplyScreenInfoFlag")
        << Build([=](bool bc) {
               return P::WriteApplyScreenInfoFlag(port, d, t, bc, tag, QByteArray::fromHex("0102030405"));
           })
        << writeS(0x020000D4, Bc::Arg, QByteArray::fromHex("0102030405"));
    QTest::newRow("WriteApplyScreenInfoFlag longer array")
        << Build([=](bool bc) {
               return P::WriteApplyScreenInfoFlag(port, d, t, bc, tag, QByteArray::fromHex("A1A2A3A4A5A6A7"));
           })
        << writeS(0x020000D4, Bc::Arg, QByteArray::fromHex("A1A2A3A4A5"));
    QTest::newRow("readScanBoardSize")
        << Build([=](bool) { return P::readScanBoardSize(port, d, p, c, t, tag); })
        << addressed(readS(0x02000017, 4), 1);
    QTest::newRow("writeScanBoardSize 384x192")
        << Build([=](bool bc) { return P::writeScanBoardSize(port, d, p, c, t, tag, bc, 384, 192); })
        << addressed(writeS(0x02000017, Bc::Arg, QByteArray::fromHex("8001C000")), 1);
    QTest::newRow("writeScanBoardSize 65535x1")
        << Build([=](bool bc) { return P::writeScanBoardSize(port, d, p, c, t, tag, bc, 0xFFFF, 1); })
        << addressed(writeS(0x02000017, Bc::Arg, QByteArray::fromHex("FFFF0100")), 1);
    QTest::newRow("writeRotateTpFlag 0x0102")
        << Build([=](bool) { return P::writeRotateTpFlag(port, d, t, tag, 0x0102); })
        << writeS(0x020001DB, Bc::None, QByteArray::fromHex("0201"));

    // Port records: three groups of 9-byte records.
    const QList<QPair<int, quint32>> records = {{0, 0x02000050}, {3, 0x0200006B}, {4, 0x020000B0},
                                                {5, 0x020000B9}, {7, 0x020000CB}, {8, 0x02000130},
                                                {9, 0x02000139}, {15, 0x0200016F}};
    for (const auto& record : records) {
        const auto n = static_cast<unsigned char>(record.first);
        QTest::newRow(qPrintable(QStringLiteral("readsenderPortData %1").arg(n)))
            << Build([=](bool) { return P::readsenderPortData(port, d, t, n, tag); }) << readS(record.second, 9);
        QTest::newRow(qPrintable(QStringLiteral("writesenderPortData %1").arg(n)))
            << Build([=](bool bc) { return P::writesenderPortData(port, d, t, tag, bc, n, portInfo(true, 1, 2, 3, 4)); })
            << writeS(record.second, Bc::Arg, QByteArray::fromHex("000300040001000200"));
    }
    QTest::newRow("writesenderPortData disabled")
        << Build([=](bool bc) {
               return P::writesenderPortData(port, d, t, tag, bc, 2, portInfo(false, 0x1234, 0x0A0B, 1920, 1080));
           })
        << writeS(0x02000062, Bc::Arg, QByteArray::fromHex("01800738043412") + QByteArray::fromHex("0B0A"));

    QTest::newRow("writeEthernetPortDistribute port 2 place 3")
        << Build([=](bool bc) {
               return P::writeEthernetPortDistribute(port, d, 2, {QPoint(1, 2), QPoint(300, 4)}, t, tag, bc, 3);
           })
        << onPort(writeS(0x0300200C, Bc::Arg, QByteArray::fromHex("010002002C010400")), 2);
    QTest::newRow("writeEthernetPortDistribute last place of port 15")
        << Build([=](bool bc) {
               return P::writeEthernetPortDistribute(port, d, 15, {QPoint(0xFFFF, 7)}, t, tag, bc, 1023);
           })
        << onPort(writeS(0x0300FFFC, Bc::Arg, QByteArray::fromHex("FFFF0700")), 15);
    QTest::newRow("writeEthernetPortDistribute no points")
        << Build([=](bool bc) { return P::writeEthernetPortDistribute(port, d, 1, {}, t, tag, bc, 0); })
        << onPort(writeS(0x03001000, Bc::Arg, QByteArray()), 1);

    const QMap<unsigned char, unsigned short> oneCount{{3, 288}};
    QTest::newRow("writeEthernetPortZoneCount {3: 288}")
        << Build([=](bool bc) { return P::writeEthernetPortZoneCount(port, d, oneCount, t, tag, bc); })
        << writeS(0x02700200, Bc::Arg, zeros(6) + QByteArray::fromHex("2001") + zeros(24));
    // Ports beyond the table have no entry.
    const QMap<unsigned char, unsigned short> edgeCounts{{0, 1}, {15, 0x0A0B}, {20, 5}};
    QTest::newRow("writeEthernetPortZoneCount ports 0, 15, 20")
        << Build([=](bool bc) { return P::writeEthernetPortZoneCount(port, d, edgeCounts, t, tag, bc); })
        << writeS(0x02700200, Bc::Arg, QByteArray::fromHex("0100") + zeros(28) + QByteArray::fromHex("0B0A"));
    QTest::newRow("writeEthernetPortZoneCount empty map")
        << Build([=](bool bc) { return P::writeEthernetPortZoneCount(port, d, {}, t, tag, bc); })
        << writeS(0x02700200, Bc::Arg, QByteArray());

    // Shared by the rows below; the builders copy what they read.
    static QPointF offset0(1.5, -0.25), offset1(0, 2);
    static QSize size0(64, 32), size1(128, 128);
    const QMap<unsigned char, QPointF*> offsets{{0, &offset0}, {1, &offset1}};
    const QMap<unsigned char, QSize*> sizes{{0, &size0}, {1, &size1}};
    QTest::newRow("writesenderPortOffsetDataForRotate ports 0 and 1")
        << Build([=](bool bc) { return P::writesenderPortOffsetDataForRotate(port, d, t, tag, bc, offsets, sizes); })
        << writeS(0x02700130, Bc::Arg,
                  QByteArray::fromHex("40002000983A00003CF6FFFF") + QByteArray::fromHex("8000800000000000204E0000")
                      + zeros(14 * 12));
    QTest::newRow("writesenderPortOffsetDataForRotate empty offsets")
        << Build([=](bool bc) { return P::writesenderPortOffsetDataForRotate(port, d, t, tag, bc, {}, sizes); })
        << writeS(0x02700130, Bc::Arg, QByteArray());
}

void TestCatalogueScreenConfig::builders()
{
    QFETCH(Build, build);
    QFETCH(Expect, expect);
    verifyBuilder(build, expect, AddressAsHex);
}

// Indices past the tables would write into the next port's table or into
// other settings; short arrays would send stale memory.
void TestCatalogueScreenConfig::refusedArguments_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("warning");

    using P = TGProtocolParser;
    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto t = kTimeout;

    QTest::newRow("readsenderPortData 16")
        << Build([=](bool) { return P::readsenderPortData(port, d, t, 16, tag); })
        << QStringLiteral("readsenderPortData.*refused");
    QTest::newRow("writesenderPortData 16")
        << Build([=](bool) { return P::writesenderPortData(port, d, t, tag, false, 16, portInfo(true, 0, 0, 1, 1)); })
        << QStringLiteral("writesenderPortData.*refused");
    QTest::newRow("writesenderPortData 255")
        << Build([=](bool) { return P::writesenderPortData(port, d, t, tag, false, 255, portInfo(true, 0, 0, 1, 1)); })
        << QStringLiteral("writesenderPortData.*refused");
    QTest::newRow("writeEthernetPortDistribute port 16")
        << Build([=](bool) { return P::writeEthernetPortDistribute(port, d, 16, {QPoint(1, 1)}, t, tag, false, 0); })
        << QStringLiteral("writeEthernetPortDistribute.*refused");
    QTest::newRow("writeEthernetPortDistribute place 1024")
        << Build([=](bool) { return P::writeEthernetPortDistribute(port, d, 0, {QPoint(1, 1)}, t, tag, false, 1024); })
        << QStringLiteral("writeEthernetPortDistribute.*refused");
    QTest::newRow("writeEthernetPortDistribute runs past the port")
        << Build([=](bool) {
               return P::writeEthernetPortDistribute(port, d, 0, {QPoint(1, 1), QPoint(2, 2)}, t, tag, false, 1023);
           })
        << QStringLiteral("writeEthernetPortDistribute.*refused");
    QTest::newRow("WriteApplyScreenInfoFlag 4 bytes")
        << Build([=](bool) { return P::WriteApplyScreenInfoFlag(port, d, t, false, tag, QByteArray::fromHex("01020304")); })
        << QStringLiteral("refused write of 5 bytes at 0x\\W*20000d4.*only 4 bytes");
    static QPointF offset(1, 1);
    QTest::newRow("writesenderPortOffsetDataForRotate offset without size")
        << Build([=](bool) {
               QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("CombinePortOffsetData refused")));
               return P::writesenderPortOffsetDataForRotate(port, d, t, tag, false, {{2, &offset}}, {});
           })
        << QStringLiteral("writesenderPortOffsetDataForRotate.*refused");
}

void TestCatalogueScreenConfig::refusedArguments()
{
    QFETCH(Build, build);
    QFETCH(QString, warning);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    PackageBase* package = build(false);
    PackageGuard guard{package};
    QVERIFY(!package);
}

void TestCatalogueScreenConfig::hardwareScreenConfig_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("ok");
    // state, marker, x, y, cabinet w, h, columns, rows, per port, wiring
    QTest::addColumn<QList<int>>("values");

    const QList<int> kept{0xEE, 0xEE, 0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE, 0xEE};
    const QByteArray example = QByteArray::fromHex("01550000100080004000030402" "0C00");
    QTest::newRow("example") << example << Fault::None << true
                             << QList<int>{1, 0x55, 0, 16, 128, 64, 4, 3, 12, 2};
    QTest::newRow("every field distinct")
        << QByteArray::fromHex("0255" "3412" "7856" "0001" "8002" "0A0B" "07" "3103") << Fault::None << true
        << QList<int>{2, 0x55, 0x1234, 0x5678, 0x0100, 0x0280, 0x0B, 0x0A, 0x0331, 7};
    QTest::newRow("14 bytes") << example.left(14) << Fault::None << false << kept;
    QTest::newRow("16 bytes") << example + QByteArray(1, '\0') << Fault::None << false << kept;
    QTest::newRow("ack 1") << example << Fault::Ack << false << kept;
    QTest::newRow("comm crcErr") << example << Fault::Comm << false << kept;
    QTest::newRow("package timeOut") << example << Fault::Pack << false << kept;
    QTest::newRow("announces 15 carries 14") << example << Fault::Announced << false << kept;
    QTest::newRow("unanswered") << example << Fault::Unanswered << false << kept;
}

void TestCatalogueScreenConfig::hardwareScreenConfig()
{
    QFETCH(QByteArray, data);
    QFETCH(Fault, fault);
    QFETCH(bool, ok);
    QFETCH(QList<int>, values);

    PackageRequestReadData* package = faulty(data, fault);
    PackageGuard guard{package};
    unsigned char state = 0xEE, marker = 0xEE, wiring = 0xEE;
    unsigned short x = 0xEEEE, y = 0xEEEE, w = 0xEEEE, h = 0xEEEE, columns = 0xEEEE, rows = 0xEEEE,
                   perPort = 0xEEEE;
    QCOMPARE(TGProtocolParser::parseHardwareScreenConfig(package, &state, &marker, &x, &y, &w, &h, &columns, &rows,
                                                         &perPort, &wiring),
             ok);
    const QList<int> got{state, marker, x, y, w, h, columns, rows, perPort, wiring};
    QCOMPARE(got, values);
    QVERIFY(!TGProtocolParser::parseHardwareScreenConfig(package, &state, &marker, &x, &y, &w, &h, &columns, &rows,
                                                         &perPort, nullptr));
}

void TestCatalogueScreenConfig::complexScreenFlag_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("initial");
    QTest::addColumn<bool>("flag");

    QTest::newRow("01") << QByteArray::fromHex("01") << Fault::None << true << false << true;
    QTest::newRow("02 is not set") << QByteArray::fromHex("02") << Fault::None << true << true << false;
    QTest::newRow("FF is not set") << QByteArray::fromHex("FF") << Fault::None << true << true << false;
    QTest::newRow("00") << QByteArray::fromHex("00") << Fault::None << true << true << false;
    QTest::newRow("two bytes keeps true") << QByteArray::fromHex("0101") << Fault::None << false << true << true;
    QTest::newRow("empty keeps false") << QByteArray() << Fault::None << false << false << false;
    QTest::newRow("ack 1 keeps false") << QByteArray::fromHex("01") << Fault::Ack << false << false << false;
    QTest::newRow("comm keeps true") << QByteArray::fromHex("00") << Fault::Comm << false << true << true;
    QTest::newRow("package failure") << QByteArray::fromHex("01") << Fault::Pack << false << false << false;
}

void TestCatalogueScreenConfig::complexScreenFlag()
{
    QFETCH(QByteArray, data);
    QFETCH(Fault, fault);
    QFETCH(bool, ok);
    QFETCH(bool, initial);
    QFETCH(bool, flag);

    PackageRequestReadData* package = faulty(data, fault);
    PackageGuard guard{package};
    bool out = initial;
    QCOMPARE(TGProtocolParser::parseComplexScreenFlag(package, &out), ok);
    QCOMPARE(out, flag);
    QVERIFY(!TGProtocolParser::parseComplexScreenFlag(package, nullptr));
}

void TestCatalogueScreenConfig::scanBoardSize_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("384x192") << QByteArray::fromHex("8001C000") << Fault::None << true << 384 << 192;
    QTest::newRow("unsigned") << QByteArray::fromHex("FFFF0080") << Fault::None << true << 0xFFFF << 0x8000;
    QTest::newRow("3 bytes") << QByteArray::fromHex("8001C0") << Fault::None << false << 7 << 9;
    QTest::newRow("5 bytes") << QByteArray::fromHex("8001C00000") << Fault::None << false << 7 << 9;
    QTest::newRow("ack 1") << QByteArray::fromHex("8001C000") << Fault::Ack << false << 7 << 9;
    QTest::newRow("announces 4 carries 3") << QByteArray::fromHex("8001C000") << Fault::Announced << false << 7 << 9;
}

void TestCatalogueScreenConfig::scanBoardSize()
{
    QFETCH(QByteArray, data);
    QFETCH(Fault, fault);
    QFETCH(bool, ok);
    QFETCH(int, width);
    QFETCH(int, height);

    PackageRequestReadData* package = faulty(data, fault);
    PackageGuard guard{package};
    unsigned short w = 7, h = 9;
    QCOMPARE(TGProtocolParser::parseScanBoardSize(package, w, h), ok);
    QCOMPARE(int(w), width);
    QCOMPARE(int(h), height);
}

void TestCatalogueScreenConfig::portData_data()
{
    QTest::addColumn<QByteArray>("data");
    // enabled, width, height, x, y per record
    QTest::addColumn<QList<QList<int>>>("records");

    QTest::newRow("two records")
        << QByteArray::fromHex("00" "8001" "C000" "0000" "1000" "01" "0300" "0400" "0100" "0200")
        << QList<QList<int>>{{1, 384, 192, 0, 16}, {0, 3, 4, 1, 2}};
    QTest::newRow("byte 0 other than 0 is disabled")
        << QByteArray::fromHex("02" "0100" "0100" "0100" "0100") << QList<QList<int>>{{0, 1, 1, 1, 1}};
    // The bytes past the end of a short last record count as 0.
    QTest::newRow("partial last record")
        << QByteArray::fromHex("00" "0A00" "0B00" "0C00" "0D00" "00" "80")
        << QList<QList<int>>{{1, 10, 11, 12, 13}, {1, 0x80, 0, 0, 0}};
    QTest::newRow("one byte") << QByteArray::fromHex("01") << QList<QList<int>>{{0, 0, 0, 0, 0}};
}

void TestCatalogueScreenConfig::portData()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<QList<int>>, records);

    PackageRequestReadData* package = reply(data);
    PackageGuard guard{package};
    // New records follow what the list already holds.
    Records list{new TGProtocolParser::PortInfo};
    RecordsGuard recordsGuard{list};
    QVERIFY(TGProtocolParser::parsesenderPortData(package, &list));
    QCOMPARE(list.size(), records.size() + 1);
    for (int i = 0; i < records.size(); ++i) {
        const TGProtocolParser::PortInfo* r = list.at(i + 1);
        const QList<int> got{r->enabled ? 1 : 0, r->width, r->height, r->x, r->y};
        QCOMPARE(got, records.at(i));
    }
}

void TestCatalogueScreenConfig::portDataFailures_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("debug");

    const QByteArray record = QByteArray::fromHex("000100020003000400");
    QTest::newRow("no data") << QByteArray() << Fault::None << QString();
    QTest::newRow("comm crcErr") << record << Fault::Comm << QStringLiteral("CommResults::not ok");
    QTest::newRow("ack 1") << record << Fault::Ack << QStringLiteral("AckResults::not ok");
    QTest::newRow("package timeOut") << record << Fault::Pack << QString();
    // The bytes must be those the reply announces: no record from a
    // reply that lost bytes on the way.
    QTest::newRow("announces 9 carries 8") << record << Fault::Announced << QString();
    QTest::newRow("unanswered") << record << Fault::Unanswered << QString();
}

void TestCatalogueScreenConfig::portDataFailures()
{
    QFETCH(QByteArray, data);
    QFETCH(Fault, fault);
    QFETCH(QString, debug);

    PackageRequestReadData* package = faulty(data, fault);
    PackageGuard guard{package};
    // The parser's trace lines are debug output of its category, off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("tessmate.linkclient.debug=true"));
    if (!debug.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
    Records list;
    RecordsGuard recordsGuard{list};
    QVERIFY(!TGProtocolParser::parsesenderPortData(package, &list));
    QVERIFY(list.isEmpty());
    QVERIFY(!TGProtocolParser::parsesenderPortData(package, nullptr));
}

// What writesenderPortData sends comes back as the same record.
void TestCatalogueScreenConfig::portRecordRoundTrip()
{
    const TGProtocolParser::PortInfo info = portInfo(false, 640, 360, 1280, 720);
    PackageRequestWriteData* write = TGProtocolParser::writesenderPortData(kPort, kDevice, kTimeout, kTag, false,
                                                                           11, info);
    PackageGuard writeGuard{write};
    QVERIFY(write);
    PackageRequestReadData* read = TGProtocolParser::readsenderPortData(kPort, kDevice, kTimeout, 11, kTag);
    PackageGuard readGuard{read};
    QVERIFY(read);
    QCOMPARE(read->getHighAddr(), write->getHighAddr());
    QCOMPARE(read->getLowAddr(), write->getLowAddr());

    PackageRequestReadData* answer = reply(write->data());
    PackageGuard answerGuard{answer};
    Records list;
    RecordsGuard recordsGuard{list};
    QVERIFY(TGProtocolParser::parsesenderPortData(answer, &list));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0)->enabled, false);
    QCOMPARE(int(list.at(0)->x), 640);
    QCOMPARE(int(list.at(0)->y), 360);
    QCOMPARE(int(list.at(0)->width), 1280);
    QCOMPARE(int(list.at(0)->height), 720);
}

QTEST_GUILESS_MAIN(TestCatalogueScreenConfig)
#include "tst_catalogue_screenconfig.moc"
