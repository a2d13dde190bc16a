// Receiving-card parameter commands: every builder's fields and bytes, the
// CrispView and 18-bit encodings, the irregular argument orders, the
// one-byte parser family and the block parsers.

#include "CatalogueTestSupport.h"

#include <climits>

namespace {

using namespace CatalogueTest;

using OneByteParser = bool (*)(PackageRequestReadData*, int*);
using BlockParser = bool (*)(PackageRequestReadData*, QByteArray*);

const ReplyLine reply(QStringLiteral("41,COM7,1,254,3,5,258,512,0,0,read,2345,T"));

} // namespace

Q_DECLARE_METATYPE(OneByteParser)
Q_DECLARE_METATYPE(BlockParser)

class TestCatalogueScannerParameters : public QObject
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();
    void irregularArgumentOrders();
    void onePackageOfWholeBlockEqualsScannerBase();
    void angleRefusesEmptyArray();
    void oneByteParsers_data();
    void oneByteParsers();
    void blockParsers_data();
    void blockParsers();
};

void TestCatalogueScannerParameters::builders_data()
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

    QTest::newRow("readGamma") << Build([=](bool) { return P::readGamma(port, d, p, c, t, tag); })
                               << readR(0x02000000, 1);
    QTest::newRow("writeGamma 0x1FF") << Build([=](bool bc) { return P::writeGamma(port, d, p, c, t, tag, bc, 0x1FF); })
                                      << writeR(0x02000000, Bc::Arg, QByteArray::fromHex("FF"));
    QTest::newRow("readGlobalBrightness")
        << Build([=](bool) { return P::readGlobalBrightness(port, d, p, c, t, tag); }) << readR(0x02000001, 1);
    QTest::newRow("writeGlobalBrightness 128")
        << Build([=](bool bc) { return P::writeGlobalBrightness(port, d, p, c, t, tag, bc, 128); })
        << writeR(0x02000001, Bc::Arg, QByteArray::fromHex("80"));
    QTest::newRow("readRedBrightness") << Build([=](bool) { return P::readRedBrightness(port, d, p, c, t, tag); })
                                       << readR(0x02000002, 1);
    QTest::newRow("readGreenBrightness")
        << Build([=](bool) { return P::readGreenBrightness(port, d, p, c, t, tag); }) << readR(0x02000003, 1);
    QTest::newRow("readBlueBrightness") << Build([=](bool) { return P::readBlueBrightness(port, d, p, c, t, tag); })
                                        << readR(0x02000004, 1);
    QTest::newRow("readRgain") << Build([=](bool) { return P::readRgain(port, d, p, c, t, tag); })
                               << readR(0x0200005D, 1);
    QTest::newRow("writeRgain 300") << Build([=](bool bc) { return P::writeRgain(port, d, p, c, t, tag, bc, 300); })
                                    << writeR(0x0200005D, Bc::Arg, QByteArray::fromHex("2C"));
    QTest::newRow("readGgain") << Build([=](bool) { return P::readGgain(port, d, p, c, t, tag); })
                               << readR(0x0200005E, 1);
    QTest::newRow("writeGgain 0x47") << Build([=](bool bc) { return P::writeGgain(port, d, p, c, t, tag, bc, 0x47); })
                                     << writeR(0x0200005E, Bc::Arg, QByteArray::fromHex("47"));
    QTest::newRow("readBgain") << Build([=](bool) { return P::readBgain(port, d, p, c, t, tag); })
                               << readR(0x0200005F, 1);
    QTest::newRow("writeBgain -1") << Build([=](bool bc) { return P::writeBgain(port, d, p, c, t, tag, bc, -1); })
                                   << writeR(0x0200005F, Bc::Arg, QByteArray::fromHex("FF"));
    QTest::newRow("readScannerBase") << Build([=](bool) { return P::readScannerBase(port, d, p, c, t, tag); })
                                     << readR(0x02000000, 512);
    QTest::newRow("writeScannerBase 512")
        << Build([=](bool bc) { return P::writeScannerBase(port, d, p, c, t, tag, bc, ramp(512, 7)); })
        << writeR(0x02000000, Bc::Arg, ramp(512, 7));
    QTest::newRow("writeScannerBase 3 (data size)")
        << Build([=](bool bc) { return P::writeScannerBase(port, d, p, c, t, tag, bc, QByteArray::fromHex("0A0B0C")); })
        << writeR(0x02000000, Bc::Arg, QByteArray::fromHex("0A0B0C"));
    QTest::newRow("ReadOnePackageSBParameters 300")
        << Build([=](bool) { return P::ReadOnePackageSBParameters(port, d, t, p, c, tag, 300); })
        << readR(0x02000000, 300);
    QTest::newRow("readScannerModeID") << Build([=](bool) { return P::readScannerModeID(port, d, p, c, t, tag); })
                                       << readR(0x00000000, 2);
    QTest::newRow("readScannerSerialNumber")
        << Build([=](bool) { return P::readScannerSerialNumber(port, d, p, c, t, tag); }) << readR(0x0200008B, 2);
    QTest::newRow("readColorRestoreInfo")
        << Build([=](bool) { return P::readColorRestoreInfo(port, d, p, c, t, tag); }) << readR(0x12009000, 256);
    QTest::newRow("readColorRestoreSwitch")
        << Build([=](bool) { return P::readColorRestoreSwitch(port, d, p, c, t, tag); }) << readR(0x02000130, 1);
    QTest::newRow("readScannerSmartLedEnable")
        << Build([=](bool) { return P::readScannerSmartLedEnable(port, d, p, c, t, tag); }) << readR(0x020000F3, 1);
    QTest::newRow("readScannerSmartLedNumber")
        << Build([=](bool) { return P::readScannerSmartLedNumber(port, d, p, c, t, tag); }) << readR(0x03002000, 5);
    {
        // The length comes before the time-out.
        Expect e = readR(0x16000000, 777);
        e.timeout = 5000;
        QTest::newRow("readScannerSmartLedSerialNumber 777/5000")
            << Build([=](bool) { return P::readScannerSmartLedSerialNumber(port, d, p, c, 777, 5000, tag); }) << e;
    }
    QTest::newRow("readScannerBoardAngle")
        << Build([=](bool) { return P::readScannerBoardAngle(port, d, p, c, t, tag); }) << readR(0x0200009B, 1);
    QTest::newRow("writeScannerBoardAngle")
        << Build([=](bool bc) {
               return P::writeScannerBoardAngle(port, d, p, c, t, tag, bc, QByteArray::fromHex("5A"));
           })
        << writeR(0x0200009B, Bc::Arg, QByteArray::fromHex("5A"));
    QTest::newRow("readScannerMCUinfo") << Build([=](bool) { return P::readScannerMCUinfo(port, d, p, c, t, tag); })
                                        << readR(0x09000000, 256);
    QTest::newRow("readScannerFPGAInfo")
        << Build([=](bool) { return P::readScannerFPGAInfo(port, d, p, c, t, tag); }) << readR(0x08000000, 256);
    // The bool of these two is a switch, never a broadcast flag.
    QTest::newRow("writeScanner18BitEnable true")
        << Build([=](bool) { return P::writeScanner18BitEnable(port, d, p, c, t, tag, true); })
        << writeR(0x0200019C, Bc::None, QByteArray::fromHex("05"));
    QTest::newRow("writeScanner18BitEnable false")
        << Build([=](bool) { return P::writeScanner18BitEnable(port, d, p, c, t, tag, false); })
        << writeR(0x0200019C, Bc::None, QByteArray::fromHex("00"));
    QTest::newRow("setCrispViewInfo false,128,0")
        << Build([=](bool) { return P::setCrispViewInfo(port, d, p, c, t, tag, false, 128, 0); })
        << writeR(0x0200019D, Bc::None, QByteArray::fromHex("008000"));
    QTest::newRow("setCrispViewInfo true,58,35")
        << Build([=](bool) { return P::setCrispViewInfo(port, d, p, c, t, tag, true, 58, 35); })
        << writeR(0x0200019D, Bc::None, QByteArray::fromHex("053A23"));
    QTest::newRow("setCrispViewInfo true,176,-24")
        << Build([=](bool) { return P::setCrispViewInfo(port, d, p, c, t, tag, true, 176, -24); })
        << writeR(0x0200019D, Bc::None, QByteArray::fromHex("05B098"));
    QTest::newRow("setCrispViewInfo true,0x1FF,-127")
        << Build([=](bool) { return P::setCrispViewInfo(port, d, p, c, t, tag, true, 0x1FF, -127); })
        << writeR(0x0200019D, Bc::None, QByteArray::fromHex("05FFFF"));
    QTest::newRow("setCrispViewInfo false,-1,127")
        << Build([=](bool) { return P::setCrispViewInfo(port, d, p, c, t, tag, false, -1, 127); })
        << writeR(0x0200019D, Bc::None, QByteArray::fromHex("00FF7F"));
    // The magnitude of the lowest int is 2^31; its low byte is 0.
    QTest::newRow("setCrispViewInfo true,0,INT_MIN")
        << Build([=](bool) { return P::setCrispViewInfo(port, d, p, c, t, tag, true, 0, INT_MIN); })
        << writeR(0x0200019D, Bc::None, QByteArray::fromHex("050080"));
    QTest::newRow("ReadAllStatus") << Build([=](bool) { return P::ReadAllStatus(port, d, t, p, c, tag); })
                                   << readR(0x0A000000, 82);
    QTest::newRow("ReadDoubleVoltageStatus")
        << Build([=](bool) { return P::ReadDoubleVoltageStatus(port, d, t, p, c, tag); }) << readR(0x14000420, 4);
    QTest::newRow("ReadBitErrorRateData")
        << Build([=](bool) { return P::ReadBitErrorRateData(port, d, t, p, c, tag); }) << readR(0x0200014B, 2);
}

void TestCatalogueScannerParameters::builders()
{
    QFETCH(Build, build);
    QFETCH(Expect, expect);
    verifyBuilder(build, expect, RequestNotEmpty);
}

// Callers that mean every port and card pass 0xFF and 0xFFFF; the irregular
// orders must still put each value into its own field.
void TestCatalogueScannerParameters::irregularArgumentOrders()
{
    {
        PackageRequestReadData* p =
            TGProtocolParser::ReadOnePackageSBParameters(kPort, 9, 3000, 0xFF, 0xFFFF, QStringLiteral("A"), 64);
        PackageGuard guard{p};
        QVERIFY(p);
        QCOMPARE(int(p->getDesAddr()), 9);
        QCOMPARE(p->getTimeout(), 3000);
        QCOMPARE(int(p->getPortAddr()), 0xFF);
        QCOMPARE(p->getScanBoardAddr(), 0xFFFF);
        QCOMPARE(p->getReplyDataLength(), 64);
    }
    {
        PackageRequestReadData* p =
            TGProtocolParser::readScannerSmartLedSerialNumber(kPort, 9, 2, 7, 40, 5000, QStringLiteral("S"));
        PackageGuard guard{p};
        QVERIFY(p);
        QCOMPARE(p->getReplyDataLength(), 40);
        QCOMPARE(p->getTimeout(), 5000);
        QCOMPARE(int(p->getPortAddr()), 2);
        QCOMPARE(p->getScanBoardAddr(), 7);
    }
}

void TestCatalogueScannerParameters::onePackageOfWholeBlockEqualsScannerBase()
{
    PackageRequestReadData* one = TGProtocolParser::ReadOnePackageSBParameters(kPort, kDevice, kTimeout, kPortIndex,
                                                                               kCard, kTag, 512);
    PackageRequestReadData* base = TGProtocolParser::readScannerBase(kPort, kDevice, kPortIndex, kCard, kTimeout, kTag);
    PackageGuard g1{one};
    PackageGuard g2{base};
    QVERIFY(one && base);
    QVERIFY(one->getSerialNum() != base->getSerialNum());
    // Equal lines apart from the serial number, the first field.
    QStringList a = one->makePackageRequest().split(QLatin1Char(','));
    QStringList b = base->makePackageRequest().split(QLatin1Char(','));
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    a.removeFirst();
    b.removeFirst();
    QCOMPARE(a, b);
}

// The angle is one byte; an empty array has none to send.
void TestCatalogueScannerParameters::angleRefusesEmptyArray()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused write of 1 bytes at 0x\\W*200009b")));
    QVERIFY(!TGProtocolParser::writeScannerBoardAngle(kPort, kDevice, kPortIndex, kCard, kTimeout, kTag, false,
                                                      QByteArray()));

    PackageRequestWriteData* longer = TGProtocolParser::writeScannerBoardAngle(kPort, kDevice, kPortIndex, kCard,
                                                                               kTimeout, kTag, false,
                                                                               QByteArray::fromHex("B4FF"));
    PackageGuard guard{longer};
    QVERIFY(longer);
    QCOMPARE(longer->dataLength(), 1);
    QCOMPARE(longer->data(), QByteArray::fromHex("B4"));
}

void TestCatalogueScannerParameters::oneByteParsers_data()
{
    QTest::addColumn<OneByteParser>("parser");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("comm");
    QTest::addColumn<QString>("pack");
    QTest::addColumn<int>("ack");
    QTest::addColumn<int>("announced");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");

    const QList<QPair<const char*, OneByteParser>> parsers = {
        {"parseDviSelect", &TGProtocolParser::parseDviSelect},
        {"parseGamma", &TGProtocolParser::parseGamma},
        {"parseGlobalBrightness", &TGProtocolParser::parseGlobalBrightness},
        {"parseRedBrightness", &TGProtocolParser::parseRedBrightness},
        {"parseGreenBrightness", &TGProtocolParser::parseGreenBrightness},
        {"parseBlueBrightness", &TGProtocolParser::parseBlueBrightness},
        {"parseRgain", &TGProtocolParser::parseRgain},
        {"parseGgain", &TGProtocolParser::parseGgain},
        {"parseBgain", &TGProtocolParser::parseBgain},
    };
    // A failed reply leaves the caller's value (-7) as it was.
    constexpr int kept = -7;
    for (const auto& parser : parsers) {
        auto row = [&](const char* what) {
            const QString name = QStringLiteral("%1 %2").arg(QLatin1String(parser.first), QLatin1String(what));
            return &(QTest::newRow(qPrintable(name)) << parser.second);
        };
        *row("C8") << QByteArray::fromHex("C8") << "ok" << "ok" << 0 << -1 << true << 200;
        *row("FF unsigned") << QByteArray::fromHex("FF") << "ok" << "ok" << 0 << -1 << true << 255;
        *row("00") << QByteArray::fromHex("00") << "ok" << "ok" << 0 << -1 << true << 0;
        *row("two bytes") << QByteArray::fromHex("C801") << "ok" << "ok" << 0 << -1 << false << kept;
        *row("empty") << QByteArray() << "ok" << "ok" << 0 << -1 << false << kept;
        *row("ack 1") << QByteArray::fromHex("C8") << "ok" << "ok" << 1 << -1 << false << kept;
        *row("comm timeout") << QByteArray::fromHex("C8") << "timeout" << "ok" << 0 << -1 << false << kept;
        *row("package failure") << QByteArray::fromHex("C8") << "ok" << "failure" << 0 << -1 << false << kept;
        *row("announces 1 carries 0") << QByteArray() << "ok" << "ok" << 0 << 1 << false << kept;
    }
}

void TestCatalogueScannerParameters::oneByteParsers()
{
    QFETCH(OneByteParser, parser);
    QFETCH(QByteArray, data);
    QFETCH(QString, comm);
    QFETCH(QString, pack);
    QFETCH(int, ack);
    QFETCH(int, announced);
    QFETCH(bool, ok);
    QFETCH(int, value);

    if (announced >= 0 && announced != data.size())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("announces")));
    PackageRequestReadData* package = reply(data, comm, pack, ack, announced);
    PackageGuard guard{package};
    int out = -7;
    QCOMPARE(parser(package, &out), ok);
    QCOMPARE(out, value);
    QVERIFY(!parser(nullptr, &out));
    QVERIFY(!parser(package, nullptr));
}

void TestCatalogueScannerParameters::blockParsers_data()
{
    QTest::addColumn<BlockParser>("parser");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("replyLength");
    QTest::addColumn<bool>("ok");

    const QList<QPair<const char*, QPair<BlockParser, int>>> parsers = {
        {"parseScannerBase", {&TGProtocolParser::parseScannerBase, 512}},
        {"ParseBitErrorRateData", {&TGProtocolParser::ParseBitErrorRateData, 2}},
    };
    for (const auto& parser : parsers) {
        const QString name = QLatin1String(parser.first);
        const int n = parser.second.second;
        QTest::newRow(qPrintable(name + QStringLiteral(" whole"))) << parser.second.first << n << n << true;
        QTest::newRow(qPrintable(name + QStringLiteral(" one short"))) << parser.second.first << n << n - 1 << false;
        QTest::newRow(qPrintable(name + QStringLiteral(" one long"))) << parser.second.first << n << n + 1 << false;
        QTest::newRow(qPrintable(name + QStringLiteral(" empty"))) << parser.second.first << n << 0 << false;
    }
}

void TestCatalogueScannerParameters::blockParsers()
{
    QFETCH(BlockParser, parser);
    QFETCH(int, length);
    QFETCH(int, replyLength);
    QFETCH(bool, ok);

    const QByteArray bytes = ramp(replyLength, 0x30);
    PackageRequestReadData* package = reply(bytes);
    PackageGuard guard{package};
    const QByteArray before = QByteArray::fromHex("DEADBEEF");
    QByteArray out = before;
    QCOMPARE(parser(package, &out), ok);
    // A failed reply leaves the caller's array untouched.
    QCOMPARE(out, ok ? bytes : before);
    if (ok)
        QCOMPARE(out.size(), length);

    // A package that was never answered holds no bytes.
    PackageRequestReadData* unanswered = TGProtocolParser::readScannerBase(kPort, kDevice, kPortIndex, kCard,
                                                                           kTimeout, kTag);
    PackageGuard g2{unanswered};
    out = before;
    QVERIFY(!parser(unanswered, &out));
    QCOMPARE(out, before);
}

QTEST_GUILESS_MAIN(TestCatalogueScannerParameters)
#include "tst_catalogue_scannerparameters.moc"
