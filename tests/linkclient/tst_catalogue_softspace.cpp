// Software space, parameter saving, raw registers and special packets:
// every builder's fields and bytes, the refused arguments, the block parsers,
// the protocol version and the one-byte copy family.

#include "CatalogueTestSupport.h"

namespace {

using namespace CatalogueTest;

using BlockParser = std::function<bool(PackageRequestReadData*, QByteArray*, int)>;
using CopyParser = bool (*)(PackageRequestReadData*, QByteArray*);

// Builds the fake reply packages that the parser tests read. From the calls below, the arguments
// after the data are the communication state, the package state, the ack value and the announced
// length; leaving them out gives a reply that passes the check.
const ReplyLine reply(QStringLiteral("41,COM7,0,254,3,0,0,512,0,0,read,2345,T"));

// The ways a reply fails the check, each applied to otherwise good bytes.
enum class Fault { None, Ack, Comm, Pack, Announced };

// Turns data into a reply with at most one thing wrong, so a failing parser row points at a single
// check. Callers hand the result to a PackageGuard. Announced needs at least one byte, because it
// drops the last one while still announcing the full size: four bytes become three carried and
// four announced.
PackageRequestReadData* faulty(const QByteArray& data, Fault fault)
{
    switch (fault) {
    case Fault::None: return reply(data);
    case Fault::Ack: return reply(data, QStringLiteral("ok"), QStringLiteral("ok"), 1);
    case Fault::Comm: return reply(data, QStringLiteral("timeout"));
    case Fault::Pack: return reply(data, QStringLiteral("ok"), QStringLiteral("failure"));
    case Fault::Announced:
        // The expectation has to be set before the reply is built. QtTest also fails the test if
        // the message never arrives, so the warning itself is checked here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("announces")));
        return reply(data.left(data.size() - 1), QStringLiteral("ok"), QStringLiteral("ok"), 0, data.size());
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return nullptr;
}

} // namespace

// QFETCH and addColumn need these types known to the meta-type system. The macro must stand at
// global scope, which is why these lines follow the closing of the unnamed namespace.
Q_DECLARE_METATYPE(BlockParser)
Q_DECLARE_METATYPE(CopyParser)
Q_DECLARE_METATYPE(Fault)

class TestCatalogueSoftSpace : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds the private slots by name and runs each _data slot first, to fill the table for
    // the test of the same name.
    void builders_data();
    void builders();
    void refusedArguments_data();
    void refusedArguments();
    void blockParsers_data();
    void blockParsers();
    void communicationProtocol_data();
    void communicationProtocol();
    void oneByteCopyFamily_data();
    void oneByteCopyFamily();
};

// Each row pairs a closure that calls one builder with the package it should give. Closures that
// name their bool pass it on to the builder and expect Bc::Arg; the others leave it unnamed, being
// reads or writes that expect Bc::None.
void TestCatalogueSoftSpace::builders_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<Expect>("expect");

    using P = TGProtocolParser;
    // The closures run after this function has returned. Capturing with [=] copies the strings
    // behind these references, so nothing dangles.
    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto p = kPortIndex;
    const auto c = kCard;
    const auto t = kTimeout;

    // The offset is added to the base 0x05000000, so 0x1FF00 gives 0x0501FF00. The row with -1
    // tells a sum from a bitwise OR: the sum gives 0x04FFFFFF, an OR would give 0xFFFFFFFF.
    QTest::newRow("readSoftwareSpace 0,512")
        << Build([=](bool) { return P::readSoftwareSpace(port, d, t, tag, 0, 512); }) << readS(0x05000000, 512);
    QTest::newRow("readSoftwareSpace 0x1FF00")
        << Build([=](bool) { return P::readSoftwareSpace(port, d, t, tag, 0x1FF00, 256); }) << readS(0x0501FF00, 256);
    QTest::newRow("readSoftwareSpace 0x12345")
        << Build([=](bool) { return P::readSoftwareSpace(port, d, t, tag, 0x12345, 7); }) << readS(0x05012345, 7);
    // The sum is 32-bit: a negative offset reaches below the space.
    QTest::newRow("readSoftwareSpace -1")
        << Build([=](bool) { return P::readSoftwareSpace(port, d, t, tag, -1, 1); }) << readS(0x04FFFFFF, 1);
    QTest::newRow("writeSoftwareSpace whole array")
        << Build([=](bool bc) { return P::writeSoftwareSpace(port, d, t, tag, bc, 0x10, 4, ramp(4, 0xA0)); })
        << writeS(0x05000010, Bc::Arg, ramp(4, 0xA0));
    // The length argument decides how much is sent, not the array: with six bytes given and a
    // length of 2, only the first two are expected. An array shorter than the length is refused
    // instead, see refusedArguments_data.
    QTest::newRow("writeSoftwareSpace first bytes")
        << Build([=](bool bc) { return P::writeSoftwareSpace(port, d, t, tag, bc, 0x1FF00, 2, ramp(6, 0x31)); })
        << writeS(0x0501FF00, Bc::Arg, ramp(2, 0x31));
    // The caller supplies no data for the two save commands; the builder itself adds the single
    // zero byte.
    QTest::newRow("writeSaveSendCardsParameters")
        << Build([=](bool bc) { return P::writeSaveSendCardsParameters(port, d, t, tag, bc); })
        << writeS(0x01000001, Bc::Arg, QByteArray::fromHex("00"));
    QTest::newRow("writeSaveScanBoardParameters")
        << Build([=](bool bc) { return P::writeSaveScanBoardParameters(port, d, p, c, t, tag, bc); })
        << addressed(writeS(0x01000011, Bc::Arg, QByteArray::fromHex("00")), 1);
    // The register builders use the address as given, with no base added, unlike the software
    // space ones.
    QTest::newRow("ReadSenderRegisterAddressData")
        << Build([=](bool) { return P::ReadSenderRegisterAddressData(port, d, 0x12345678, t, tag, 6); })
        << readS(0x12345678, 6);
    QTest::newRow("WriteSenderRegisterAddressData 3 bytes")
        << Build([=](bool) {
               return P::WriteSenderRegisterAddressData(port, d, 0x12345678, t, tag, QByteArray::fromHex("0A0B0C"));
           })
        << writeS(0x12345678, Bc::None, QByteArray::fromHex("0A0B0C"));
    // With no separate length argument the array size is the length, so an empty array is a valid
    // write of zero bytes here. writeSoftwareSpace refuses an empty array when asked for one byte.
    QTest::newRow("WriteSenderRegisterAddressData empty")
        << Build([=](bool) { return P::WriteSenderRegisterAddressData(port, d, 0x12345678, t, tag, QByteArray()); })
        << writeS(0x12345678, Bc::None, QByteArray());
    QTest::newRow("WriteScannerRegisterAddressData")
        << Build([=](bool) {
               return P::WriteScannerRegisterAddressData(port, d, 0x0A000010, p, c, t, tag, ramp(5, 1));
           })
        << addressed(writeS(0x0A000010, Bc::None, ramp(5, 1)), 1);
    // A signed address keeps its bits: -2 is 0xFFFFFFFE.
    QTest::newRow("WriteScannerRegisterAddressData negative")
        << Build([=](bool) {
               return P::WriteScannerRegisterAddressData(port, d, -2, p, c, t, tag, QByteArray::fromHex("77"));
           })
        << addressed(writeS(0xFFFFFFFE, Bc::None, QByteArray::fromHex("77")), 1);
    QTest::newRow("SetSender_HardWareBackupInfos")
        << Build([=](bool bc) { return P::SetSender_HardWareBackupInfos(port, d, t, tag, bc, ramp(40, 9)); })
        << writeS(0x02300000, Bc::Arg, ramp(40, 9));
    QTest::newRow("readsenderReadAllParas")
        << Build([=](bool) { return P::readsenderReadAllParas(port, d, t, tag, 200); }) << readS(0x02200000, 200);
    QTest::newRow("readThresholdValueCorvaPX")
        << Build([=](bool) { return P::readThresholdValueCorvaPX(port, d, t, tag, 0x02200080, 12); })
        << readS(0x02200080, 12);
    // The length is fixed at 2, matching parsereadsenderCommunicationProtocol, which accepts
    // exactly two bytes.
    QTest::newRow("readsenderCommunicationProtocol")
        << Build([=](bool) { return P::readsenderCommunicationProtocol(port, d, t, tag); }) << readS(0x00000004, 2);
    QTest::newRow("readHWVersionFlag")
        << Build([=](bool) { return P::readHWVersionFlag(port, d, t, tag); }) << readS(0x00000044, 1);
    // The short form takes no device type, port index or card, so the expected package is not
    // wrapped in addressed.
    QTest::newRow("WriteupdateStartspecialpack short form")
        << Build([=](bool bc) {
               return P::WriteupdateStartspecialpack(port, d, t, tag, bc, 0x04001234u, ramp(16, 0x40));
           })
        << writeS(0x04001234, Bc::Arg, ramp(16, 0x40));
    // The number given to addressed follows the device type argument: 1 for DeviceType_ScanBoard,
    // 3 for DeviceType_PortDistribution and 0 for DeviceType_SenderCard. In this overload the type
    // comes before the port index and card, while readspecialpack takes it after them.
    QTest::newRow("WriteupdateStartspecialpack long form, receiving card")
        << Build([=](bool bc) {
               return P::WriteupdateStartspecialpack(port, d, P::DeviceType_ScanBoard, p, c, t, tag, bc,
                                                     0x0900ABCDu, ramp(3, 0xF0));
           })
        << addressed(writeS(0x0900ABCD, Bc::Arg, ramp(3, 0xF0)), 1);
    QTest::newRow("WriteupdateStartspecialpack long form, type 3")
        << Build([=](bool bc) {
               return P::WriteupdateStartspecialpack(port, d, P::DeviceType_PortDistribution, p, c, t, tag, bc,
                                                     0x04008000u, QByteArray::fromHex("01"));
           })
        << addressed(writeS(0x04008000, Bc::Arg, QByteArray::fromHex("01")), 3);
    QTest::newRow("readspecialpack")
        << Build([=](bool) {
               return P::readspecialpack(port, d, p, c, P::DeviceType_ScanBoard, t, tag, 0x0800F000u, 9);
           })
        << addressed(readS(0x0800F000, 9), 1);
    QTest::newRow("readspecialpack sending card")
        << Build([=](bool) {
               return P::readspecialpack(port, d, p, c, P::DeviceType_SenderCard, t, tag, 0x00000044u, 1);
           })
        << addressed(readS(0x00000044, 1), 0);
}

// Hands over the closure rather than a finished package, leaving the call and the value of its
// bool to verifyBuilder.
void TestCatalogueSoftSpace::builders()
{
    QFETCH(Build, build);
    QFETCH(Expect, expect);
    verifyBuilder(build, expect, ReadDataEmpty);
}

// Arguments that cannot make a valid command give null, with a warning,
// instead of sending stale memory or a length the package cannot carry.
void TestCatalogueSoftSpace::refusedArguments_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("warning");

    using P = TGProtocolParser;
    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto p = kPortIndex;
    const auto c = kCard;
    const auto t = kTimeout;
    // The address is 0x05000000 + 0x10, printed without its leading zero. The \W* lets spaces or
    // other punctuation stand between the 0x and the digits.
    const QString shortArray = QStringLiteral("refused write of 4 bytes at 0x\\W*5000010.*only 3 bytes");

    QTest::newRow("writeSoftwareSpace array shorter than length")
        << Build([=](bool) { return P::writeSoftwareSpace(port, d, t, tag, false, 0x10, 4, ramp(3, 1)); })
        << shortArray;
    QTest::newRow("writeSoftwareSpace empty array")
        << Build([=](bool) { return P::writeSoftwareSpace(port, d, t, tag, false, 0, 1, QByteArray()); })
        << QStringLiteral("refused write of 1 bytes");
    // Comparing sizes alone would let this through, as three bytes are more than -1, so the sign
    // needs its own check.
    QTest::newRow("writeSoftwareSpace negative length")
        << Build([=](bool) { return P::writeSoftwareSpace(port, d, t, tag, false, 0, -1, ramp(3, 1)); })
        << QStringLiteral("refused write of -1 bytes");
    QTest::newRow("readSoftwareSpace negative length")
        << Build([=](bool) { return P::readSoftwareSpace(port, d, t, tag, 0, -1); })
        << QStringLiteral("readSoftwareSpace.*refused: negative length");
    // 0x80000000 is one more than INT_MAX (0x7FFFFFFF) and would turn negative in a 32-bit int, so
    // it has to be caught although the literal is unsigned.
    QTest::newRow("ReadSenderRegisterAddressData length past INT_MAX")
        << Build([=](bool) { return P::ReadSenderRegisterAddressData(port, d, 0x100, t, tag, 0x80000000u); })
        << QStringLiteral("ReadSenderRegisterAddressData.*refused");
    QTest::newRow("readsenderReadAllParas negative length")
        << Build([=](bool) { return P::readsenderReadAllParas(port, d, t, tag, -5); })
        << QStringLiteral("readsenderReadAllParas.*refused");
    QTest::newRow("readThresholdValueCorvaPX negative length")
        << Build([=](bool) { return P::readThresholdValueCorvaPX(port, d, t, tag, 0x100, -1); })
        << QStringLiteral("readThresholdValueCorvaPX.*refused");
    QTest::newRow("readspecialpack negative length")
        << Build([=](bool) { return P::readspecialpack(port, d, p, c, P::DeviceType_ScanBoard, t, tag, 0, -1); })
        << QStringLiteral("readspecialpack.*refused");
}

void TestCatalogueSoftSpace::refusedArguments()
{
    QFETCH(Build, build);
    QFETCH(QString, warning);
    // Set before the build so that the warning is expected when it comes. A builder that returns
    // null silently fails the test too.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    PackageBase* package = build(false);
    // The guard takes the pointer before the check because QVERIFY leaves the function on failure,
    // which would otherwise lose a package returned by mistake.
    PackageGuard guard{package};
    QVERIFY(!package);
}

// Runs three parsers through the same nine rows. In "4 of 5" the caller asks for 4 bytes and the
// reply carries 5: a longer reply is refused just like a shorter one.
void TestCatalogueSoftSpace::blockParsers_data()
{
    QTest::addColumn<BlockParser>("parser");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("replyLength");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("ok");

    // This parser takes an unsigned length ahead of the output array, so a lambda reorders and
    // casts the arguments to fit BlockParser.
    const QList<QPair<const char*, BlockParser>> parsers = {
        {"parseSenderRegisterAddressData",
         [](PackageRequestReadData* r, QByteArray* out, int length) {
             return TGProtocolParser::parseSenderRegisterAddressData(r, static_cast<unsigned int>(length), out);
         }},
        {"parsereadsenderReadAllParas", &TGProtocolParser::parsereadsenderReadAllParas},
        {"parseThresholdValueCorvaPX", &TGProtocolParser::parseThresholdValueCorvaPX},
    };
    for (const auto& parser : parsers) {
        // Returns a pointer because a plain auto return type would drop the reference from
        // operator<< and try to copy the QTestData, which cannot be copied.
        auto row = [&](const char* what) {
            const QString name = QStringLiteral("%1 %2").arg(QLatin1String(parser.first), QLatin1String(what));
            return &(QTest::newRow(qPrintable(name)) << parser.second);
        };
        *row("4 of 4") << 4 << 4 << Fault::None << true;
        *row("200 of 200") << 200 << 200 << Fault::None << true;
        *row("4 of 5") << 4 << 5 << Fault::None << false;
        *row("4 of 3") << 4 << 3 << Fault::None << false;
        *row("1 of 0") << 1 << 0 << Fault::None << false;
        *row("ack 1") << 4 << 4 << Fault::Ack << false;
        *row("comm timeout") << 4 << 4 << Fault::Comm << false;
        *row("package failure") << 4 << 4 << Fault::Pack << false;
        *row("announces more than it carries") << 4 << 4 << Fault::Announced << false;
    }
}

void TestCatalogueSoftSpace::blockParsers()
{
    QFETCH(BlockParser, parser);
    QFETCH(int, length);
    QFETCH(int, replyLength);
    QFETCH(Fault, fault);
    QFETCH(bool, ok);

    // For Fault::Announced these are the bytes before faulty cuts the last one off.
    const QByteArray bytes = ramp(replyLength, 0x30);
    PackageRequestReadData* package = faulty(bytes, fault);
    PackageGuard guard{package};
    // A failed reply leaves the caller's array as it was.
    const QByteArray before = QByteArray::fromHex("DEADBEEF0102");
    QByteArray out = before;
    QCOMPARE(parser(package, &out, length), ok);
    // Success must replace the old contents, not append to them: the six bytes in before give way
    // to the reply. Comparing as hex makes a mismatch readable.
    QCOMPARE(out.toHex(' '), (ok ? bytes : before).toHex(' '));
    // On the rows with a good reply the null pointer is the only reason left to fail, so these
    // calls check the null handling by itself.
    QVERIFY(!parser(package, nullptr, length));
    QVERIFY(!parser(nullptr, &out, length));
}

void TestCatalogueSoftSpace::communicationProtocol_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("version");

    // Must equal the value communicationProtocol puts in out before parsing, as it stands for an
    // output left untouched.
    constexpr int kept = 0xBEEF;
    // The low byte comes first: 0x80 + 0x01 * 256 = 0x0180. The top bit of 0x80 is set on purpose
    // useful ground: sign-extended and then ORed with 0x0100 it would give 0xFF80.
    QTest::newRow("80 01") << QByteArray::fromHex("8001") << Fault::None << true << 0x0180;
    QTest::newRow("FF FF unsigned") << QByteArray::fromHex("FFFF") << Fault::None << true << 0xFFFF;
    QTest::newRow("one byte") << QByteArray::fromHex("80") << Fault::None << false << kept;
    QTest::newRow("three bytes") << QByteArray::fromHex("800102") << Fault::None << false << kept;
    QTest::newRow("ack 1") << QByteArray::fromHex("8001") << Fault::Ack << false << kept;
    QTest::newRow("comm timeout") << QByteArray::fromHex("8001") << Fault::Comm << false << kept;
    QTest::newRow("package failure") << QByteArray::fromHex("8001") << Fault::Pack << false << kept;
    QTest::newRow("announces 2 carries 1") << QByteArray::fromHex("8001") << Fault::Announced << false << kept;
}

void TestCatalogueSoftSpace::communicationProtocol()
{
    QFETCH(QByteArray, data);
    QFETCH(Fault, fault);
    QFETCH(bool, ok);
    QFETCH(int, version);

    PackageRequestReadData* package = faulty(data, fault);
    PackageGuard guard{package};
    // Starts as the marker that the failing rows expect back, so a parser that writes before it
    // has checked the reply is caught.
    unsigned short out = 0xBEEF;
    QCOMPARE(TGProtocolParser::parsereadsenderCommunicationProtocol(package, out), ok);
    QCOMPARE(int(out), version);
    QVERIFY(!TGProtocolParser::parsereadsenderCommunicationProtocol(nullptr, out));
}

void TestCatalogueSoftSpace::oneByteCopyFamily_data()
{
    QTest::addColumn<CopyParser>("parser");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("ok");

    // Every parser here must treat its reply alike, so they share one table. The cast on
    // parseDviSelect picks the overload that fills a QByteArray.
    const QList<QPair<const char*, CopyParser>> parsers = {
        {"parseSourceState", &TGProtocolParser::parseSourceState},
        {"parseMirrorFlip1_3", &TGProtocolParser::parseMirrorFlip1_3},
        {"parseMirrorFlip4_6", &TGProtocolParser::parseMirrorFlip4_6},
        {"parseOPTPortStatus", &TGProtocolParser::parseOPTPortStatus},
        {"parseCascadeModeofDVI", &TGProtocolParser::parseCascadeModeofDVI},
        {"parseMosaicorMultiSendersType", &TGProtocolParser::parseMosaicorMultiSendersType},
        {"parseSelfTestMode", &TGProtocolParser::parseSelfTestMode},
        {"parseSenderBKinfo", &TGProtocolParser::parseSenderBKinfo},
        {"parsereadsenderVideoscalingmode", &TGProtocolParser::parsereadsenderVideoscalingmode},
        {"parseHDEnable", &TGProtocolParser::parseHDEnable},
        {"parsesenderSourceType", &TGProtocolParser::parsesenderSourceType},
        {"parseDviSelect (bytes)", static_cast<CopyParser>(&TGProtocolParser::parseDviSelect)},
    };
    // Twelve parsers with eight rows each give 96 cases. The "00" row shows that a zero byte is a
    // value and not a failure, while "empty" must fail. In the last row faulty cuts the only byte,
    // leaving none carried and one announced.
    for (const auto& parser : parsers) {
        auto row = [&](const char* what) {
            const QString name = QStringLiteral("%1 %2").arg(QLatin1String(parser.first), QLatin1String(what));
            return &(QTest::newRow(qPrintable(name)) << parser.second);
        };
        *row("A8") << QByteArray::fromHex("A8") << Fault::None << true;
        *row("00") << QByteArray::fromHex("00") << Fault::None << true;
        *row("two bytes") << QByteArray::fromHex("A801") << Fault::None << false;
        *row("empty") << QByteArray() << Fault::None << false;
        *row("ack 1") << QByteArray::fromHex("A8") << Fault::Ack << false;
        *row("comm timeout") << QByteArray::fromHex("A8") << Fault::Comm << false;
        *row("package failure") << QByteArray::fromHex("A8") << Fault::Pack << false;
        *row("announces 1 carries 0") << QByteArray::fromHex("A8") << Fault::Announced << false;
    }
}

void TestCatalogueSoftSpace::oneByteCopyFamily()
{
    QFETCH(CopyParser, parser);
    QFETCH(QByteArray, data);
    QFETCH(Fault, fault);
    QFETCH(bool, ok);

    PackageRequestReadData* package = faulty(data, fault);
    PackageGuard guard{package};
    // Whatever the array held before, a good reply leaves exactly its byte.
    for (const QByteArray& before : {QByteArray(), QByteArray::fromHex("0102030405")}) {
        QByteArray out = before;
        QCOMPARE(parser(package, &out), ok);
        QCOMPARE(out.toHex(' '), (ok ? data : before).toHex(' '));
    }
    QVERIFY(!parser(package, nullptr));
    QByteArray out = QByteArray::fromHex("55");
    QVERIFY(!parser(nullptr, &out));
    QCOMPARE(out, QByteArray::fromHex("55"));
}

QTEST_GUILESS_MAIN(TestCatalogueSoftSpace)
#include "tst_catalogue_softspace.moc"
