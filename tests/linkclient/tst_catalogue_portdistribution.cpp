// Port distribution and rotation commands: every builder's fields and bytes,
// the index checks that keep a write inside its table, the rotation mask,
// the parsers that recover port and place from the reply's register, and
// the two byte-array helpers.

#include "CatalogueTestSupport.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CatalogueTest;

namespace {

// What a parser left in its out-parameters.
struct Outs
{
    bool ok = false;
    int port = 0;
    int second = 0; // place or card type
    int value = 0;
};

} // namespace

using Parse = std::function<Outs(PackageRequestReadData*)>;
Q_DECLARE_METATYPE(Parse)

namespace {

constexpr Head kDistribution{3, kPortIndex, kCard};
constexpr Head senderPort(int port) { return {0, port, 0}; }

// Out-parameter values a parser must overwrite or leave alone.
constexpr int kStalePort = 5;
constexpr int kStaleSecond = 3;
constexpr int kStaleValue = -7;

// Records the lists point at.
TG::PortInfo portA{true, 1, 2, 3, 4};
TG::PortInfo portB{false, 0x0102, 0x0304, 0x0506, 0x0708};
const QByteArray kPortA = hex("000300040001000200");
const QByteArray kPortB = hex("010605080702010403");

QSize loadA(256, 128);
QSize loadB(16, 1);
const QByteArray kLoads = hex("0001800010000100");

QPointF centre(1.5, 2);
QPointF position(0, -0.25);
QPointF origin(0, 0);
QSize cabinet(64, 32);
QSize emptySlot(128, 128);
const QByteArray kCabinet = hex("5a23" "983a0000" "204e0000" "00000000" "3cf6ffff" "40002000") + zeros(10);
const QByteArray kEmptySlot = hex("0000" "00000000" "00000000" "00000000" "00000000" "80008000") + zeros(10);

const ReplyAt reply(kSender);

quint32 addressOf(const PackageBase* package)
{
    return (static_cast<quint32>(package->getHighAddr()) << 16) | package->getLowAddr();
}

Outs parseCount(PackageRequestReadData* r)
{
    Outs outs{false, kStalePort, kStaleSecond, kStaleValue};
    auto type = static_cast<TG::CardType>(kStaleSecond);
    outs.ok = TG::parseNumberOfCardOrScanBoardInPort(r, outs.port, type, &outs.value);
    outs.second = type;
    return outs;
}

Outs parseX(PackageRequestReadData* r)
{
    Outs outs{false, kStalePort, kStaleSecond, kStaleValue};
    outs.ok = TG::parseDistributeEthernetPortScannerX(r, outs.port, outs.second, &outs.value);
    return outs;
}

Outs parseY(PackageRequestReadData* r)
{
    Outs outs{false, kStalePort, kStaleSecond, kStaleValue};
    outs.ok = TG::parseDistributeEthernetPortScannerY(r, outs.port, outs.second, &outs.value);
    return outs;
}

Outs parseDistributionCount(PackageRequestReadData* r)
{
    Outs outs{false, kStalePort, kStaleSecond, kStaleValue};
    auto type = static_cast<TG::CardType>(kStaleSecond);
    outs.ok = TG::parseDistributeNumberOfCardOrScanBoardInPort(r, outs.port, type, &outs.value);
    outs.second = type;
    return outs;
}

} // namespace

class TestCataloguePortDistribution : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builders_data();
    void builders();
    void refusedBuilders_data();
    void refusedBuilders();
    void rotationMask_data();
    void rotationMask();
    void valueParsers_data();
    void valueParsers();
    void valueParsersRefuseBadReplies_data();
    void valueParsersRefuseBadReplies();
    void parsersInvertTheBuilders();
    void nullOutParameters();
    void tableFileParser_data();
    void tableFileParser();
    void portLocations_data();
    void portLocations();
    void int32Bytes_data();
    void int32Bytes();

private:
    QTemporaryDir m_dir;
    QString m_tableFile; // 100 bytes, for the write-file rows
};

void TestCataloguePortDistribution::initTestCase()
{
    // The reply check's reasons are asserted in the frame test; here they
    // would only bury the results.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QVERIFY(m_dir.isValid());
    m_tableFile = m_dir.filePath(QStringLiteral("table.bin"));
    QFile file(m_tableFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(100, '\x5A')), qint64(100));
}

void TestCataloguePortDistribution::builders_data()
{
    builderRowColumns();

    const QString table = m_tableFile;

    // Port records: the tag comes last in the readers.
    addRead("readsenderPortDataInFirst4Port 1-3",
            [] { return TG::readsenderPortDataInFirst4Port(kPort, kDevice, kTimeout, 1, 3, kTag); }, kSender,
            0x02000059, 27);
    addRead("readsenderPortDataInFirst4Port 0-0",
            [] { return TG::readsenderPortDataInFirst4Port(kPort, kDevice, kTimeout, 0, 0, kTag); }, kSender,
            0x02000050, 9);
    addRead("readsenderPortDataIn5To8Port 4-4",
            [] { return TG::readsenderPortDataIn5To8Port(kPort, kDevice, kTimeout, 4, 4, kTag); }, kSender,
            0x020000B0, 9);
    addRead("readsenderPortDataIn5To8Port 5-7",
            [] { return TG::readsenderPortDataIn5To8Port(kPort, kDevice, kTimeout, 5, 7, kTag); }, kSender,
            0x020000B9, 27);
    addRead("readsenderPortDataIn9To16Port 15-15",
            [] { return TG::readsenderPortDataIn9To16Port(kPort, kDevice, kTimeout, 15, 15, kTag); }, kSender,
            0x0200016F, 9);
    addRead("readsenderPortDataIn9To16Port 9-12",
            [] { return TG::readsenderPortDataIn9To16Port(kPort, kDevice, kTimeout, 9, 12, kTag); }, kSender,
            0x02000139, 36);
    addWrite("writesenderPortDataInFirst4Port from 2, two records",
             [](bool bc) {
                 QList<TG::PortInfo*> ports{&portA, &portB};
                 return TG::writesenderPortDataInFirst4Port(S_ARGS, bc, 2, &ports);
             },
             kSender, 0x02000062, kPortA + kPortB);
    addWrite("writesenderPortDataInFirst4Port from 0, four records",
             [](bool bc) {
                 QList<TG::PortInfo*> ports{&portB, &portA, &portA, &portB};
                 return TG::writesenderPortDataInFirst4Port(S_ARGS, bc, 0, &ports);
             },
             kSender, 0x02000050, kPortB + kPortA + kPortA + kPortB);
    addWrite("writesenderPortDataIn5To8Port from 7, one record",
             [](bool bc) {
                 QList<TG::PortInfo*> ports{&portB};
                 return TG::writesenderPortDataIn5To8Port(S_ARGS, bc, 7, &ports);
             },
             kSender, 0x020000CB, kPortB);
    addWrite("writesenderPortDataIn9To16Port from 8, empty list",
             [](bool bc) {
                 QList<TG::PortInfo*> ports;
                 return TG::writesenderPortDataIn9To16Port(S_ARGS, bc, 8, &ports);
             },
             kSender, 0x02000130, QByteArray());
    addWrite("writesenderPortDataIn9To16Port from 14, two records",
             [](bool bc) {
                 QList<TG::PortInfo*> ports{&portA, &portB};
                 return TG::writesenderPortDataIn9To16Port(S_ARGS, bc, 14, &ports);
             },
             kSender, 0x02000166, kPortA + kPortB);

    // Card counts: ports 8-15 lie 0x100 further on.
    addRead("readNumberOfCardOrScanBoardInPort port 7",
            [] { return TG::readNumberOfCardOrScanBoardInPort(S_ARGS, 7, TG::CardType_ScanBoard); }, kSender,
            0x031000E0, 2);
    addRead("readNumberOfCardOrScanBoardInPort port 8",
            [] { return TG::readNumberOfCardOrScanBoardInPort(S_ARGS, 8, TG::CardType_ScanBoard); }, kSender,
            0x03100200, 2);
    addRead("readNumberOfCardOrScanBoardInPort port 9 type 1",
            [] { return TG::readNumberOfCardOrScanBoardInPort(S_ARGS, 9, static_cast<TG::CardType>(1)); },
            kSender, 0x03100222, 2);
    addRead("readNumberOfCardOrScanBoardInPort port 15 type 15",
            [] { return TG::readNumberOfCardOrScanBoardInPort(S_ARGS, 15, static_cast<TG::CardType>(15)); },
            kSender, 0x031002FE, 2);
    addWrite("writeNumberOfCardOrScanBoardInPort port 7 count 12",
             [](bool bc) {
                 return TG::writeNumberOfCardOrScanBoardInPort(S_ARGS, bc, 7, TG::CardType_ScanBoard, 12);
             },
             kSender, 0x031000E0, hex("0c00"));
    addWrite("writeNumberOfCardOrScanBoardInPort port 8 count 12",
             [](bool bc) {
                 return TG::writeNumberOfCardOrScanBoardInPort(S_ARGS, bc, 8, TG::CardType_ScanBoard, 12);
             },
             kSender, 0x03100200, hex("0c00"));
    addWrite("writeNumberOfCardOrScanBoardInPort port 2 type 3",
             [](bool bc) {
                 return TG::writeNumberOfCardOrScanBoardInPort(S_ARGS, bc, 2, static_cast<TG::CardType>(3),
                                                               0x1234);
             },
             kSender, 0x03100046, hex("3412"));

    // Per-card tables: the package's port field is the table's port.
    addWrite("writeEthernetPortScannerBoardLoad port 3 place 5",
             [](bool bc) {
                 QList<QSize*> sizes{&loadA, &loadB};
                 return TG::writeEthernetPortScannerBoardLoad(kPort, kDevice, 3, &sizes, kTimeout, kTag, bc, 5);
             },
             senderPort(3), 0x03203014, kLoads);
    addWrite("writeEthernetPortScannerBoardLoad null list",
             [](bool bc) {
                 return TG::writeEthernetPortScannerBoardLoad(kPort, kDevice, 2, nullptr, kTimeout, kTag, bc, 0);
             },
             senderPort(2), 0x03202000, QByteArray());
    addWrite("writeEthernetPortScannerBoardLoad last two places of port 15",
             [](bool bc) {
                 QList<QSize*> sizes{&loadA, &loadB};
                 return TG::writeEthernetPortScannerBoardLoad(kPort, kDevice, 15, &sizes, kTimeout, kTag, bc,
                                                              1022);
             },
             senderPort(15), 0x0320FFF8, kLoads);
    addWrite("writeEthernetPortZoneCount port 5 count 3",
             [](bool bc) { return TG::writeEthernetPortZoneCount(kPort, kDevice, 5, 3, kTimeout, kTag, bc); },
             senderPort(5), 0x0270020A, hex("0300"));
    addWrite("writeEthernetPortZoneCount port 15",
             [](bool bc) {
                 return TG::writeEthernetPortZoneCount(kPort, kDevice, 15, 0x0A0B, kTimeout, kTag, bc);
             },
             senderPort(15), 0x0270021E, hex("0b0a"));
    addWrite("writeEthernetPortScannerBoardRotate port 1 place 2",
             [](bool bc) {
                 QList<float> angles{90.5f};
                 QList<QPointF*> firsts{&centre};
                 QList<QPointF*> seconds{&position};
                 QList<QSize*> sizes{&cabinet};
                 return TG::writeEthernetPortScannerBoardRotate(kPort, kDevice, 1, &angles, &firsts, &seconds,
                                                                &sizes, kTimeout, kTag, bc, 2);
             },
             senderPort(1), 0x02703040, kCabinet);
    addWrite("writeEthernetPortScannerBoardRotate port 0 place 0, no cabinets",
             [](bool bc) {
                 return TG::writeEthernetPortScannerBoardRotate(kPort, kDevice, 0, nullptr, nullptr, nullptr,
                                                                nullptr, kTimeout, kTag, bc, 0);
             },
             senderPort(0), 0x02701000, QByteArray());
    addWrite("writeEthernetPortScannerBoardRotate last two places of port 15",
             [](bool bc) {
                 QList<float> angles{90.5f, 0.0f};
                 QList<QPointF*> firsts{&centre, &origin};
                 QList<QPointF*> seconds{&position, &origin};
                 QList<QSize*> sizes{&cabinet, &emptySlot};
                 return TG::writeEthernetPortScannerBoardRotate(kPort, kDevice, 15, &angles, &firsts, &seconds,
                                                                &sizes, kTimeout, kTag, bc, 254);
             },
             senderPort(15), 0x02720FC0, kCabinet + kEmptySlot);

    // Rotation control: never broadcast.
    addWriteNoBc("writeSenderGlobalRotationControl on",
                 [] { return TG::writeSenderGlobalRotationControl(S_ARGS, true); }, kSender, 0x02700000,
                 hex("a8"));
    addWriteNoBc("writeSenderGlobalRotationControl off",
                 [] { return TG::writeSenderGlobalRotationControl(S_ARGS, false); }, kSender, 0x02700000,
                 hex("00"));
    addWriteNoBc("writeSenderPortRotateControl 0 3 9",
                 [] { return TG::writeSenderPortRotateControl(S_ARGS, {0, 3, 9}); }, kSender, 0x02700001,
                 hex("0902") + zeros(29));
    addWriteNoBc("writeSenderRecalculateRotate", [] { return TG::writeSenderRecalculateRotate(S_ARGS); }, kSender,
                 0x02700004, hex("a8"));
    addRead("readRotationData", [] { return TG::readRotationData(S_ARGS, 0x130, 192); }, kSender, 0x02700130, 192);
    addWriteNoBc("writeRotationData takes length bytes",
                 [] { return TG::writeRotationData(S_ARGS, 0x200, 4, hex("0102030405")); }, kSender, 0x02700200,
                 hex("01020304"));

    // Distribution tables: device type 3 with the caller's port and card.
    addRead("readDistributeEthernetPortScannerX port 2 place 3",
            [] { return TG::readDistributeEthernetPortScannerX(R_ARGS, 2, 3); }, kDistribution, 0x0400200E, 2);
    addRead("readDistributeEthernetPortScannerX port 7 place 1023",
            [] { return TG::readDistributeEthernetPortScannerX(R_ARGS, 7, 1023); }, kDistribution, 0x04007FFE, 2);
    addRead("readDistributeEthernetPortScannerY port 2 place 3",
            [] { return TG::readDistributeEthernetPortScannerY(R_ARGS, 2, 3); }, kDistribution, 0x04002010, 2);
    addRead("readDistributeEthernetPortScannerY port 7 place 1022",
            [] { return TG::readDistributeEthernetPortScannerY(R_ARGS, 7, 1022); }, kDistribution, 0x04007FFC, 2);
    addWrite("writeDistributeEthernetPortScannerY port 6 place 7",
             [](bool bc) { return TG::writeDistributeEthernetPortScannerY(R_ARGS, bc, 6, 7, 0x0ABC); },
             kDistribution, 0x04006020, hex("bc0a"));
    addReadFile("readDistributeEthernetPortScannerXY port 4",
                [table] { return TG::readDistributeEthernetPortScannerXY(R_ARGS, 4, table); }, kDistribution,
                0x04004000, 4096, table);
    addWriteFile("writeDistributeEthernetPortScannerXY port 7",
                 [table](bool bc) { return TG::writeDistributeEthernetPortScannerXY(R_ARGS, bc, 7, table, 16); },
                 kDistribution, 0x04007000, 100, table, 16);
    addRead("readDistributeNumberOfCardOrScanBoardInPort port 13 type 1",
            [] {
                return TG::readDistributeNumberOfCardOrScanBoardInPort(R_ARGS, 13, static_cast<TG::CardType>(1));
            },
            kDistribution, 0x04009022, 2);
    addRead("readDistributeNumberOfCardOrScanBoardInPort port 2 type 3",
            [] {
                return TG::readDistributeNumberOfCardOrScanBoardInPort(R_ARGS, 2, static_cast<TG::CardType>(3));
            },
            kDistribution, 0x04008046, 2);
    addRead("readDistributeNumberOfCardOrScanBoardInPort port 8 is port 0",
            [] { return TG::readDistributeNumberOfCardOrScanBoardInPort(R_ARGS, 8, TG::CardType_ScanBoard); },
            kDistribution, 0x04008000, 2);
    addWrite("writeDistributeNumberOfCardOrScanBoardInPort port 13 type 1",
             [](bool bc) {
                 return TG::writeDistributeNumberOfCardOrScanBoardInPort(R_ARGS, bc, 13,
                                                                         static_cast<TG::CardType>(1), 0x0201);
             },
             kDistribution, 0x04009022, hex("0102"));
    addWrite("writeDistributeNumberOfCardOrScanBoardInPort port 7 type 15",
             [](bool bc) {
                 return TG::writeDistributeNumberOfCardOrScanBoardInPort(R_ARGS, bc, 7,
                                                                         static_cast<TG::CardType>(15), 40);
             },
             kDistribution, 0x0400907E, hex("2800"));
}

void TestCataloguePortDistribution::builders()
{
    verifyBuilderRow(WriteResultOk);
}

void TestCataloguePortDistribution::refusedBuilders_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<int>("warnings");

    // Port record groups.
    QTest::newRow("read first 4: first after last")
        << Make([] { return TG::readsenderPortDataInFirst4Port(kPort, kDevice, kTimeout, 3, 1, kTag); }) << 1;
    QTest::newRow("read first 4: last beyond port 3")
        << Make([] { return TG::readsenderPortDataInFirst4Port(kPort, kDevice, kTimeout, 2, 4, kTag); }) << 1;
    QTest::newRow("read 5 to 8: first before port 4")
        << Make([] { return TG::readsenderPortDataIn5To8Port(kPort, kDevice, kTimeout, 3, 5, kTag); }) << 1;
    QTest::newRow("read 5 to 8: last beyond port 7")
        << Make([] { return TG::readsenderPortDataIn5To8Port(kPort, kDevice, kTimeout, 6, 8, kTag); }) << 1;
    QTest::newRow("read 9 to 16: first before port 8")
        << Make([] { return TG::readsenderPortDataIn9To16Port(kPort, kDevice, kTimeout, 7, 9, kTag); }) << 1;
    QTest::newRow("read 9 to 16: last beyond port 15")
        << Make([] { return TG::readsenderPortDataIn9To16Port(kPort, kDevice, kTimeout, 15, 16, kTag); }) << 1;
    QTest::newRow("write first 4: 2 + 3 records > 4") << Make([] {
        QList<TG::PortInfo*> ports{&portA, &portB, &portA};
        return TG::writesenderPortDataInFirst4Port(S_ARGS, true, 2, &ports);
    }) << 1;
    QTest::newRow("write first 4: start 4") << Make([] {
        QList<TG::PortInfo*> ports;
        return TG::writesenderPortDataInFirst4Port(S_ARGS, true, 4, &ports);
    }) << 1;
    QTest::newRow("write first 4: no list")
        << Make([] { return TG::writesenderPortDataInFirst4Port(S_ARGS, true, 0, nullptr); }) << 1;
    QTest::newRow("write 5 to 8: start 3") << Make([] {
        QList<TG::PortInfo*> ports{&portA};
        return TG::writesenderPortDataIn5To8Port(S_ARGS, true, 3, &ports);
    }) << 1;
    QTest::newRow("write 5 to 8: 7 + 2 records > 8") << Make([] {
        QList<TG::PortInfo*> ports{&portA, &portB};
        return TG::writesenderPortDataIn5To8Port(S_ARGS, true, 7, &ports);
    }) << 1;
    QTest::newRow("write 5 to 8: no list")
        << Make([] { return TG::writesenderPortDataIn5To8Port(S_ARGS, true, 4, nullptr); }) << 1;
    QTest::newRow("write 9 to 16: start 16") << Make([] {
        QList<TG::PortInfo*> ports;
        return TG::writesenderPortDataIn9To16Port(S_ARGS, true, 16, &ports);
    }) << 1;
    QTest::newRow("write 9 to 16: 15 + 2 records > 16") << Make([] {
        QList<TG::PortInfo*> ports{&portA, &portB};
        return TG::writesenderPortDataIn9To16Port(S_ARGS, true, 15, &ports);
    }) << 1;
    QTest::newRow("write 9 to 16: a null record") << Make([] {
        QList<TG::PortInfo*> ports{&portA, nullptr};
        return TG::writesenderPortDataIn9To16Port(S_ARGS, true, 8, &ports);
    }) << 2;

    // Count table: 16 ports of 16 counters.
    QTest::newRow("read count: port 16")
        << Make([] { return TG::readNumberOfCardOrScanBoardInPort(S_ARGS, 16, TG::CardType_ScanBoard); }) << 1;
    QTest::newRow("read count: port -1")
        << Make([] { return TG::readNumberOfCardOrScanBoardInPort(S_ARGS, -1, TG::CardType_ScanBoard); }) << 1;
    QTest::newRow("read count: type 16")
        << Make([] { return TG::readNumberOfCardOrScanBoardInPort(S_ARGS, 0, static_cast<TG::CardType>(16)); }) << 1;
    QTest::newRow("write count: port 16") << Make(
        [] { return TG::writeNumberOfCardOrScanBoardInPort(S_ARGS, false, 16, TG::CardType_ScanBoard, 1); }) << 1;
    QTest::newRow("write count: type 16 (next port's counters)") << Make([] {
        return TG::writeNumberOfCardOrScanBoardInPort(S_ARGS, false, 3, static_cast<TG::CardType>(16), 1);
    }) << 1;
    QTest::newRow("write count: type -1") << Make([] {
        return TG::writeNumberOfCardOrScanBoardInPort(S_ARGS, false, 3, static_cast<TG::CardType>(-1), 1);
    }) << 1;

    // Per-card tables: 1024 load entries, 256 rotation records per port.
    QTest::newRow("load: port 16") << Make([] {
        QList<QSize*> sizes{&loadA};
        return TG::writeEthernetPortScannerBoardLoad(kPort, kDevice, 16, &sizes, kTimeout, kTag, false, 0);
    }) << 1;
    QTest::newRow("load: place 1024, no list") << Make([] {
        return TG::writeEthernetPortScannerBoardLoad(kPort, kDevice, 0, nullptr, kTimeout, kTag, false, 1024);
    }) << 1;
    QTest::newRow("load: places 1023-1024") << Make([] {
        QList<QSize*> sizes{&loadA, &loadB};
        return TG::writeEthernetPortScannerBoardLoad(kPort, kDevice, 0, &sizes, kTimeout, kTag, false, 1023);
    }) << 1;
    QTest::newRow("zone count: port 16")
        << Make([] { return TG::writeEthernetPortZoneCount(kPort, kDevice, 16, 1, kTimeout, kTag, false); }) << 1;
    QTest::newRow("rotate: port 16") << Make([] {
        QList<float> angles{1.0f};
        QList<QPointF*> points{&origin};
        QList<QSize*> sizes{&emptySlot};
        return TG::writeEthernetPortScannerBoardRotate(kPort, kDevice, 16, &angles, &points, &points, &sizes,
                                                       kTimeout, kTag, false, 0);
    }) << 1;
    QTest::newRow("rotate: place 256, no cabinets") << Make([] {
        return TG::writeEthernetPortScannerBoardRotate(kPort, kDevice, 0, nullptr, nullptr, nullptr, nullptr,
                                                       kTimeout, kTag, false, 256);
    }) << 1;
    QTest::newRow("rotate: places 255-256") << Make([] {
        QList<float> angles{1.0f, 2.0f};
        QList<QPointF*> points{&origin, &origin};
        QList<QSize*> sizes{&emptySlot, &emptySlot};
        return TG::writeEthernetPortScannerBoardRotate(kPort, kDevice, 0, &angles, &points, &points, &sizes,
                                                       kTimeout, kTag, false, 255);
    }) << 1;
    QTest::newRow("rotate: fewer angles than cabinets") << Make([] {
        QList<float> angles;
        QList<QPointF*> points{&origin};
        QList<QSize*> sizes{&emptySlot};
        return TG::writeEthernetPortScannerBoardRotate(kPort, kDevice, 0, &angles, &points, &points, &sizes,
                                                       kTimeout, kTag, false, 0);
    }) << 2;
    QTest::newRow("rotation data read: negative length")
        << Make([] { return TG::readRotationData(S_ARGS, 0, -1); }) << 1;
    QTest::newRow("rotation data read: negative offset")
        << Make([] { return TG::readRotationData(S_ARGS, -4, 4); }) << 1;
    QTest::newRow("rotation data write: array shorter than length")
        << Make([] { return TG::writeRotationData(S_ARGS, 0x200, 4, hex("010203")); }) << 1;
    QTest::newRow("rotation data write: negative offset")
        << Make([] { return TG::writeRotationData(S_ARGS, -1, 1, hex("01")); }) << 1;

    // Distribution tables: 8 ports of 4096 bytes.
    QTest::newRow("X: port 8") << Make([] { return TG::readDistributeEthernetPortScannerX(R_ARGS, 8, 0); }) << 1;
    QTest::newRow("X: place 1024") << Make([] { return TG::readDistributeEthernetPortScannerX(R_ARGS, 0, 1024); }) << 1;
    QTest::newRow("Y: port 8") << Make([] { return TG::readDistributeEthernetPortScannerY(R_ARGS, 8, 0); }) << 1;
    QTest::newRow("Y: place 1023 (next port's table)")
        << Make([] { return TG::readDistributeEthernetPortScannerY(R_ARGS, 0, 1023); }) << 1;
    QTest::newRow("write Y: port 8")
        << Make([] { return TG::writeDistributeEthernetPortScannerY(R_ARGS, true, 8, 0, 1); }) << 1;
    QTest::newRow("write Y: place 1023")
        << Make([] { return TG::writeDistributeEthernetPortScannerY(R_ARGS, true, 1, 1023, 1); }) << 1;
    QTest::newRow("XY read: port 8") << Make([] {
        return TG::readDistributeEthernetPortScannerXY(R_ARGS, 8, QStringLiteral("/tmp/unused.bin"));
    }) << 1;
    QTest::newRow("XY read: port -1") << Make([] {
        return TG::readDistributeEthernetPortScannerXY(R_ARGS, -1, QStringLiteral("/tmp/unused.bin"));
    }) << 1;
    QTest::newRow("XY write: port 8") << Make([] {
        return TG::writeDistributeEthernetPortScannerXY(R_ARGS, true, 8, QStringLiteral("/tmp/unused.bin"), 0);
    }) << 1;
    QTest::newRow("distribution count read: port -1") << Make(
        [] { return TG::readDistributeNumberOfCardOrScanBoardInPort(R_ARGS, -1, TG::CardType_ScanBoard); }) << 1;
    QTest::newRow("distribution count read: type 16") << Make([] {
        return TG::readDistributeNumberOfCardOrScanBoardInPort(R_ARGS, 1, static_cast<TG::CardType>(16));
    }) << 1;
    QTest::newRow("distribution count write: type 16") << Make([] {
        return TG::writeDistributeNumberOfCardOrScanBoardInPort(R_ARGS, true, 1, static_cast<TG::CardType>(16), 1);
    }) << 1;
}

void TestCataloguePortDistribution::refusedBuilders()
{
    QFETCH(Make, make);
    QFETCH(int, warnings);
    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    std::unique_ptr<PackageBase> package(make());
    QVERIFY(!package);
}

void TestCataloguePortDistribution::rotationMask_data()
{
    QTest::addColumn<QList<unsigned char>>("ports");
    QTest::addColumn<QByteArray>("mask");

    QTest::newRow("0 3 9") << QList<unsigned char>{0, 3, 9} << hex("0902");
    QTest::newRow("empty") << QList<unsigned char>{} << hex("0000");
    QTest::newRow("port named twice sets one bit") << QList<unsigned char>{3, 3} << hex("0800");
    QTest::newRow("1 2 1") << QList<unsigned char>{1, 2, 1} << hex("0600");
    QTest::newRow("port 15") << QList<unsigned char>{15} << hex("0080");
    QTest::newRow("ports beyond 15 are ignored") << QList<unsigned char>{16, 200, 255, 7} << hex("8000");
    QTest::newRow("all ports") << QList<unsigned char>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}
                               << hex("ffff");
}

void TestCataloguePortDistribution::rotationMask()
{
    QFETCH(QList<unsigned char>, ports);
    QFETCH(QByteArray, mask);
    std::unique_ptr<PackageRequestWriteData> package(TG::writeSenderPortRotateControl(S_ARGS, ports));
    QVERIFY(package);
    QCOMPARE(package->dataLength(), 31);
    QCOMPARE(package->data().toHex(' '), (mask + zeros(29)).toHex(' '));
}

void TestCataloguePortDistribution::valueParsers_data()
{
    QTest::addColumn<Parse>("parse");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("value");

    const Parse count = parseCount;
    QTest::newRow("count: port 7 type 0") << count << 0x031000E0u << hex("0c00") << true << 7 << 0 << 12;
    QTest::newRow("count: port 9 type 1") << count << 0x03100222u << hex("3412") << true << 9 << 1 << 0x1234;
    QTest::newRow("count: port 8 type 0") << count << 0x03100200u << hex("0100") << true << 8 << 0 << 1;
    QTest::newRow("count: port 0 type 15 unsigned")
        << count << 0x0310001Eu << hex("ffff") << true << 0 << 15 << 65535;
    QTest::newRow("count: port 15 type 15") << count << 0x031002FEu << hex("0200") << true << 15 << 15 << 2;
    // Not count registers: the gap between the halves holds other settings.
    QTest::newRow("count: display-mode area")
        << count << 0x03100101u << hex("0100") << false << 0 << 0 << kStaleValue;
    QTest::newRow("count: below the table")
        << count << 0x030FFFFEu << hex("0100") << false << 0 << 0 << kStaleValue;
    QTest::newRow("count: above the table")
        << count << 0x03100300u << hex("0100") << false << 0 << 0 << kStaleValue;

    const Parse x = parseX;
    QTest::newRow("X: port 2 place 3") << x << 0x0400200Eu << hex("3412") << true << 2 << 3 << 0x1234;
    QTest::newRow("X: port 7 place 1023") << x << 0x04007FFEu << hex("ff00") << true << 7 << 1023 << 255;
    QTest::newRow("X: a Y address") << x << 0x04002010u << hex("3412") << false << 0 << 0 << kStaleValue;
    QTest::newRow("X: count table") << x << 0x04008002u << hex("3412") << false << 0 << 0 << kStaleValue;

    const Parse y = parseY;
    QTest::newRow("Y: port 2 place 3") << y << 0x04002010u << hex("0100") << true << 2 << 3 << 1;
    QTest::newRow("Y: port 0 place 0") << y << 0x04000004u << hex("0080") << true << 0 << 0 << 0x8000;
    QTest::newRow("Y: an X address") << y << 0x0400200Eu << hex("0100") << false << 0 << 0 << kStaleValue;
    QTest::newRow("Y: start of a port's table")
        << y << 0x04003000u << hex("0100") << false << 0 << 0 << kStaleValue;

    const Parse dcount = parseDistributionCount;
    QTest::newRow("distribution count: port 5 type 1")
        << dcount << 0x04009022u << hex("0102") << true << 5 << 1 << 0x0201;
    QTest::newRow("distribution count: port 2 type 3")
        << dcount << 0x04008046u << hex("2800") << true << 2 << 3 << 40;
    QTest::newRow("distribution count: port 7 type 15")
        << dcount << 0x0400907Eu << hex("0000") << true << 7 << 15 << 0;
    QTest::newRow("distribution count: between the halves")
        << dcount << 0x04008080u << hex("0100") << false << 0 << 0 << kStaleValue;
}

void TestCataloguePortDistribution::valueParsers()
{
    QFETCH(Parse, parse);
    QFETCH(quint32, address);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, port);
    QFETCH(int, second);
    QFETCH(int, value);

    if (!ok)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside")));
    auto package = reply(address, bytes, 2);
    QVERIFY(package);
    const Outs outs = parse(package.get());
    QCOMPARE(outs.ok, ok);
    QCOMPARE(outs.port, port);
    QCOMPARE(outs.second, second);
    QCOMPARE(outs.value, value);
}

void TestCataloguePortDistribution::valueParsersRefuseBadReplies_data()
{
    QTest::addColumn<Parse>("parse");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("variant");

    const struct
    {
        const char* name;
        Parse parse;
        quint32 address;
    } parsers[] = {
        {"count", parseCount, 0x03100222},
        {"X", parseX, 0x0400200E},
        {"Y", parseY, 0x04002010},
        {"distribution count", parseDistributionCount, 0x04009022},
    };
    const char* const variants[] = {"one byte", "three bytes", "empty", "comm timeout", "ack 1",
                                    "package failure", "announced bytes missing", "null reply"};
    for (const auto& p : parsers) {
        for (int v = 0; v < int(sizeof(variants) / sizeof(variants[0])); ++v) {
            const QByteArray name = QByteArray(p.name) + ": " + variants[v];
            QTest::newRow(name.constData()) << p.parse << p.address << v;
        }
    }
}

void TestCataloguePortDistribution::valueParsersRefuseBadReplies()
{
    QFETCH(Parse, parse);
    QFETCH(quint32, address);
    QFETCH(int, variant);

    std::unique_ptr<PackageRequestReadData> package;
    switch (variant) {
    case 0: package = reply(address, hex("01"), 2); break;
    case 1: package = reply(address, hex("010203"), 2); break;
    case 2: package = reply(address, QByteArray(), 2); break;
    case 3: package = reply(address, hex("0102"), 2, 0, "timeout"); break;
    case 4: package = reply(address, hex("0102"), 2, 1); break;
    case 5: package = reply(address, hex("0102"), 2, 0, "ok", "failure"); break;
    case 6:
        // Length announced, bytes not there: the parser must not read them.
        package.reset(new PackageRequestReadData(kPort, 0xFE, kDevice, 0, 0, 0, address >> 16, address & 0xFFFF,
                                                 0, kTimeout, kTag, 2));
        package->setData(hex("01"));
        package->setCommResult(CommResults::ok);
        break;
    default: break;
    }
    if (variant != 7)
        QVERIFY(package);
    const Outs outs = parse(package.get());
    QVERIFY(!outs.ok);
    QCOMPARE(outs.port, 0);
    QCOMPARE(outs.second, 0);
    QCOMPARE(outs.value, kStaleValue);
}

void TestCataloguePortDistribution::parsersInvertTheBuilders()
{
    // Every count register the builder can address comes back as its port
    // and type.
    for (int port = 0; port < 16; ++port) {
        for (int type : {0, 1, 7, 15}) {
            std::unique_ptr<PackageRequestReadData> request(
                TG::readNumberOfCardOrScanBoardInPort(S_ARGS, port, static_cast<TG::CardType>(type)));
            QVERIFY(request);
            auto package = reply(addressOf(request.get()), hex("0500"), 2);
            QVERIFY(package);
            const Outs outs = parseCount(package.get());
            QVERIFY(outs.ok);
            QCOMPARE(outs.port, port);
            QCOMPARE(outs.second, type);
            QCOMPARE(outs.value, 5);
        }
    }
    for (unsigned port = 0; port < 8; ++port) {
        for (unsigned place : {0u, 1u, 500u, 1022u}) {
            std::unique_ptr<PackageRequestReadData> xRequest(TG::readDistributeEthernetPortScannerX(R_ARGS, port,
                                                                                                    place));
            std::unique_ptr<PackageRequestReadData> yRequest(TG::readDistributeEthernetPortScannerY(R_ARGS, port,
                                                                                                    place));
            QVERIFY(xRequest && yRequest);
            auto xReply = reply(addressOf(xRequest.get()), hex("0900"), 2);
            auto yReply = reply(addressOf(yRequest.get()), hex("0a00"), 2);
            QVERIFY(xReply && yReply);
            const Outs xOuts = parseX(xReply.get());
            const Outs yOuts = parseY(yReply.get());
            QVERIFY(xOuts.ok && yOuts.ok);
            QCOMPARE(xOuts.port, int(port));
            QCOMPARE(xOuts.second, int(place));
            QCOMPARE(xOuts.value, 9);
            QCOMPARE(yOuts.port, int(port));
            QCOMPARE(yOuts.second, int(place));
            QCOMPARE(yOuts.value, 10);
        }
    }
    // The distribution counts keep only the port modulo 8.
    for (int port = 0; port < 16; ++port) {
        std::unique_ptr<PackageRequestReadData> request(
            TG::readDistributeNumberOfCardOrScanBoardInPort(R_ARGS, port, static_cast<TG::CardType>(2)));
        QVERIFY(request);
        auto package = reply(addressOf(request.get()), hex("0300"), 2);
        QVERIFY(package);
        const Outs outs = parseDistributionCount(package.get());
        QVERIFY(outs.ok);
        QCOMPARE(outs.port, port % 8);
        QCOMPARE(outs.second, 2);
        QCOMPARE(outs.value, 3);
    }
}

void TestCataloguePortDistribution::nullOutParameters()
{
    auto package = reply(0x031000E0, hex("0c00"), 2);
    QVERIFY(package);
    int port = kStalePort;
    auto type = static_cast<TG::CardType>(kStaleSecond);
    QVERIFY(!TG::parseNumberOfCardOrScanBoardInPort(package.get(), port, type, nullptr));
    QCOMPARE(port, 0);
    int place = kStaleSecond;
    QVERIFY(!TG::parseDistributeEthernetPortScannerX(package.get(), port, place, nullptr));
    QVERIFY(!TG::parseDistributeEthernetPortScannerY(package.get(), port, place, nullptr));
    QVERIFY(!TG::parseDistributeNumberOfCardOrScanBoardInPort(package.get(), port, type, nullptr));
    QCOMPARE(place, 0);
    QString file = QStringLiteral("stale");
    QVERIFY(!TG::parseDistributeEthernetPortScannerXY(nullptr, port, file));
    QVERIFY(file.isEmpty());
}

void TestCataloguePortDistribution::tableFileParser_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("fileSize"); // -1: no file
    QTest::addColumn<bool>("ok");

    QTest::newRow("port 4, whole table") << 4 << 4096 << true;
    QTest::newRow("port 0, whole table") << 0 << 4096 << true;
    QTest::newRow("port 7, whole table") << 7 << 4096 << true;
    QTest::newRow("one byte short") << 4 << 4095 << false;
    QTest::newRow("one byte long") << 4 << 4097 << false;
    QTest::newRow("empty file") << 4 << 0 << false;
    QTest::newRow("no file") << 4 << -1 << false;
}

void TestCataloguePortDistribution::tableFileParser()
{
    QFETCH(int, port);
    QFETCH(int, fileSize);
    QFETCH(bool, ok);

    const QString path = m_dir.filePath(QStringLiteral("xy-%1-%2.bin").arg(port).arg(fileSize));
    if (fileSize >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(fileSize, '\x11')), qint64(fileSize));
    }
    std::unique_ptr<PackageRequestReadFile> package(TG::readDistributeEthernetPortScannerXY(R_ARGS, port, path));
    QVERIFY(package);
    int gotPort = kStalePort;
    QString gotFile = QStringLiteral("stale");
    QCOMPARE(TG::parseDistributeEthernetPortScannerXY(package.get(), gotPort, gotFile), ok);
    QCOMPARE(gotPort, ok ? port : 0);
    QCOMPARE(gotFile, ok ? path : QString());
}

void TestCataloguePortDistribution::portLocations_data()
{
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("two points") << QList<QPoint>{{1, 2}, {300, 4}} << QByteArray() << true
                                << hex("010002002c010400");
    QTest::newRow("clears what the array held") << QList<QPoint>{{0x1234, 0x0102}} << hex("ffeedd") << true
                                                << hex("34120201");
    QTest::newRow("negative coordinates keep their low 16 bits") << QList<QPoint>{{-1, -2}} << QByteArray() << true
                                                                 << hex("fffffeff");
    QTest::newRow("empty list keeps the array") << QList<QPoint>{} << hex("aabb") << false << hex("aabb");
}

void TestCataloguePortDistribution::portLocations()
{
    QFETCH(QList<QPoint>, points);
    QFETCH(QByteArray, before);
    QFETCH(bool, ok);
    QFETCH(QByteArray, after);

    QByteArray out = before;
    QCOMPARE(TG::CombinePortLocData(&out, points), ok);
    QCOMPARE(out.toHex(' '), after.toHex(' '));
    QVERIFY(!TG::CombinePortLocData(nullptr, points));
}

void TestCataloguePortDistribution::int32Bytes_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("after"); // the array held "AB" before

    QTest::newRow("two of four") << 0x12345678u << 2 << true << QByteArray("AB") + hex("7856");
    QTest::newRow("all four") << 0x12345678u << 4 << true << QByteArray("AB") + hex("78563412");
    QTest::newRow("one") << 0xFFu << 1 << true << QByteArray("AB") + hex("ff");
    QTest::newRow("none") << 0x12345678u << 0 << true << QByteArray("AB");
    QTest::newRow("more than a 32-bit value holds") << 0x12345678u << 5 << false << QByteArray("AB");
}

void TestCataloguePortDistribution::int32Bytes()
{
    QFETCH(uint, value);
    QFETCH(int, count);
    QFETCH(bool, ok);
    QFETCH(QByteArray, after);

    if (!ok)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    QByteArray out("AB");
    QCOMPARE(TG::ConvertInt32ToByte(&out, value, static_cast<uchar>(count)), ok);
    QCOMPARE(out.toHex(' '), after.toHex(' '));
    QVERIFY(!TG::ConvertInt32ToByte(nullptr, value, 1));
}

QTEST_GUILESS_MAIN(TestCataloguePortDistribution)
#include "tst_catalogue_portdistribution.moc"
