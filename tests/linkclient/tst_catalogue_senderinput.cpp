// Sending-card DVI, EDID and input commands: every builder's fields and
// bytes, the DVI geometry block, refused short arrays, and the parsers with
// their different rules for a failed reply.

#include "CatalogueTestSupport.h"

namespace {

using namespace CatalogueTest;

using ShortBuild = std::function<PackageBase*(const QByteArray& data)>;
using ArrayParser = bool (*)(PackageRequestReadData*, QByteArray*);
using ArrayLengthParser = bool (*)(PackageRequestReadData*, QByteArray*, int*);
using OneByteParser = bool (*)(PackageRequestReadData*, int*);

// Called with a payload, this gives a request that looks answered; reply.bad() does the same from
// a BadReply row. The tests put the package under a PackageGuard straight away, because a failing
// QVERIFY or QCOMPARE returns from the slot at once.
const ReplyLine reply(QStringLiteral("52,COM7,0,254,3,0,0,512,38,0,read,2345,T"));

// Replies every parser of the group must refuse, for a command of n bytes.
QList<BadReply> inputBadReplies(int n)
{
    // The first five rows break one condition each: payload size, ack, or one of the two state
    // strings. The last row announces n bytes but carries n-1, so a parser that trusts the
    // announced length alone is caught. For n = 1 the short rows ask ramp() for 0 bytes, so
    // one-byte parsers meet an empty payload here.
    return {
        {"one short", ramp(n - 1, 0x40), QStringLiteral("ok"), QStringLiteral("ok"), 0, -1},
        {"one long", ramp(n + 1, 0x40), QStringLiteral("ok"), QStringLiteral("ok"), 0, -1},
        {"ack 1", ramp(n, 0x40), QStringLiteral("ok"), QStringLiteral("ok"), 1, -1},
        {"comm crcErr", ramp(n, 0x40), QStringLiteral("crcErr"), QStringLiteral("ok"), 0, -1},
        {"package timeOut", ramp(n, 0x40), QStringLiteral("ok"), QStringLiteral("timeOut"), 0, -1},
        {"announces n carries n-1", ramp(n - 1, 0x40), QStringLiteral("ok"), QStringLiteral("ok"), 0, n},
    };
}

} // namespace

// QTest::addColumn and QFETCH carry values through the Qt meta-type system, so these aliases have
// to be declared to it. The macro specialises a Qt template and must therefore stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(ShortBuild)
Q_DECLARE_METATYPE(ArrayParser)
Q_DECLARE_METATYPE(ArrayLengthParser)
Q_DECLARE_METATYPE(OneByteParser)

class TestCatalogueSenderInput : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order and pairs a test with its rows by name:
    // builders_data() fills the table, then builders() runs once per row. Renaming one without the
    // other breaks the pair. A slot without a _data partner runs once.
    void builders_data();
    void builders();
    void fixedWritesRefuseShortArrays_data();
    void fixedWritesRefuseShortArrays();
    void dviOf4KBlockCoversTheChannelRegisters();
    void parseDVIInfo();
    void oneByteParsers_data();
    void oneByteParsers();
    void interlacedFlag_data();
    void interlacedFlag();
    void keepingArrayParsers_data();
    void keepingArrayParsers();
    void clearingArrayParsers_data();
    void clearingArrayParsers();
};

// Each row pairs a lambda that calls one builder with the request it must produce. A lambda that
// passes its bool on expects Bc::Arg; one that ignores it calls a builder without such a parameter
// and expects a read or Bc::None.
void TestCatalogueSenderInput::builders_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<Expect>("expect");

    using P = TGProtocolParser;
    // These names keep the rows short. Because the lambdas capture with [=], they copy the string
    // behind the reference. They are called from builders(), after this function has returned, so
    // a capture by reference to a local here would dangle.
    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto t = kTimeout;

    QTest::newRow("readDviMode") << Build([=](bool) { return P::readDviMode(port, d, t, tag); })
                                 << readS(0x02000022, 1);
    // The value is an int but one byte goes out: 0x102 is cut to its low byte 0x02, without a
    // refusal.
    QTest::newRow("writeDviMode 0x102") << Build([=](bool bc) { return P::writeDviMode(port, d, t, tag, bc, 0x102); })
                                        << writeS(0x02000022, Bc::Arg, QByteArray::fromHex("02"));
    QTest::newRow("readDviSelect") << Build([=](bool) { return P::readDviSelect(port, d, t, tag); })
                                   << readS(0x02000023, 1);
    // Same cut as for the mode: 0x1C3 leaves as 0xC3.
    QTest::newRow("writeDviSelect 0x1C3")
        << Build([=](bool bc) { return P::writeDviSelect(port, d, t, tag, bc, 0x1C3); })
        << writeS(0x02000023, Bc::Arg, QByteArray::fromHex("C3"));
    // The read starts at 0x02000026, two bytes after the address writeDVIInfo starts from, and
    // takes 8 bytes where the write sends 10. The extra leading word of the write is therefore not
    // part of what is read back.
    QTest::newRow("readDVIInfo") << Build([=](bool) { return P::readDVIInfo(port, d, t, tag); })
                                 << readS(0x02000026, 8);
    // Five little-endian words: width rounded up to a multiple of 8, height, offset X, offset Y,
    // exact width. Here 1366 / 8 = 170.75, so the first word is 171 * 8 = 1368 = 0x0558, sent as
    // 58 05, while the last keeps 1366 = 0x0556 as 56 05.
    QTest::newRow("writeDVIInfo 1366,768,0,0")
        << Build([=](bool bc) { return P::writeDVIInfo(port, d, t, tag, bc, 1366, 768, 0, 0); })
        << writeS(0x02000024, Bc::Arg, QByteArray::fromHex("58050003000000005605"));
    // 1920 is already a multiple of 8, so the first and last words agree (80 07). The offsets have
    // different high and low bytes, which shows the byte order: 0x0102 leaves as 02 01.
    QTest::newRow("writeDVIInfo 1920,1080,0x0102,0x0304")
        << Build([=](bool bc) { return P::writeDVIInfo(port, d, t, tag, bc, 1920, 1080, 0x0102, 0x0304); })
        << writeS(0x02000024, Bc::Arg, QByteArray::fromHex("80073804020104038007"));
    // The smallest non-zero width rounds up to 8, not down to 0. Four different small numbers also
    // show a swapped pair of fields.
    QTest::newRow("writeDVIInfo 1,2,3,4")
        << Build([=](bool bc) { return P::writeDVIInfo(port, d, t, tag, bc, 1, 2, 3, 4); })
        << writeS(0x02000024, Bc::Arg, QByteArray::fromHex("08000200030004000100"));
    // Zero stays zero: the rounding must not turn an empty width into 8.
    QTest::newRow("writeDVIInfo 0,0,0,0")
        << Build([=](bool bc) { return P::writeDVIInfo(port, d, t, tag, bc, 0, 0, 0, 0); })
        << writeS(0x02000024, Bc::Arg, QByteArray::fromHex("00000000000000000000"));
    // The single width goes to 0x0200002C, which is 6 bytes into the block readDVIInfo reads, and
    // is sent unrounded. The rounded word at 0x02000024 is not touched by this command.
    QTest::newRow("writeDVIWidth 1366") << Build([=](bool bc) { return P::writeDVIWidth(port, d, t, tag, bc, 1366); })
                                        << writeS(0x0200002C, Bc::Arg, QByteArray::fromHex("5605"));
    // The height is the first word of the block that readDVIInfo reads, hence the shared address
    // 0x02000026.
    QTest::newRow("writeDVIHeight 768") << Build([=](bool bc) { return P::writeDVIHeight(port, d, t, tag, bc, 768); })
                                        << writeS(0x02000026, Bc::Arg, QByteArray::fromHex("0003"));
    QTest::newRow("readDviOffsetX") << Build([=](bool) { return P::readDviOffsetX(port, d, t, tag); })
                                    << readS(0x02000028, 2);
    // The offset setters take raw bytes instead of a number, so the caller has to put them in wire
    // order. 34 12 goes out unchanged and stands for 0x1234 in the order parseDVIInfo() uses.
    QTest::newRow("writeDviOffsetX")
        << Build([=](bool bc) { return P::writeDviOffsetX(port, d, t, tag, bc, QByteArray::fromHex("3412")); })
        << writeS(0x02000028, Bc::Arg, QByteArray::fromHex("3412"));
    QTest::newRow("readDviOffsetY") << Build([=](bool) { return P::readDviOffsetY(port, d, t, tag); })
                                    << readS(0x0200002A, 2);
    QTest::newRow("writeDviOffsetY")
        << Build([=](bool bc) { return P::writeDviOffsetY(port, d, t, tag, bc, QByteArray::fromHex("7856")); })
        << writeS(0x0200002A, Bc::Arg, QByteArray::fromHex("7856"));
    QTest::newRow("readsenderEdidinterlacedflag")
        << Build([=](bool) { return P::readsenderEdidinterlacedflag(port, d, t, tag); }) << readS(0x0200004B, 1);
    QTest::newRow("readsenderChannelDVI") << Build([=](bool) { return P::readsenderChannelDVI(port, d, t, tag); })
                                          << readS(0x02000178, 4);
    // ramp(4, 0x11) gives bytes that rise by one from the start value: 11 12 13 14. A dropped,
    // repeated or shifted byte therefore shows up in the comparison.
    QTest::newRow("writesenderChannelDVI")
        << Build([=](bool bc) { return P::writesenderChannelDVI(port, d, t, tag, bc, ramp(4, 0x11)); })
        << writeS(0x02000178, Bc::Arg, QByteArray::fromHex("11121314"));
    QTest::newRow("readsenderDVI1") << Build([=](bool) { return P::readsenderDVI1(port, d, t, tag); })
                                    << readS(0x0200017C, 10);
    QTest::newRow("writesenderDVI1")
        << Build([=](bool bc) { return P::writesenderDVI1(port, d, t, tag, bc, ramp(10, 0x21)); })
        << writeS(0x0200017C, Bc::Arg, QByteArray::fromHex("2122232425262728292A"));
    QTest::newRow("readsenderDVI2") << Build([=](bool) { return P::readsenderDVI2(port, d, t, tag); })
                                    << readS(0x02000186, 10);
    QTest::newRow("writesenderDVI2")
        << Build([=](bool bc) { return P::writesenderDVI2(port, d, t, tag, bc, ramp(10, 0x31)); })
        << writeS(0x02000186, Bc::Arg, QByteArray::fromHex("3132333435363738393A"));
    QTest::newRow("readsenderSourceType") << Build([=](bool) { return P::readsenderSourceType(port, d, t, tag); })
                                          << readS(0x020001A5, 1);
    QTest::newRow("writesenderSourceType")
        << Build([=](bool bc) { return P::writesenderSourceType(port, d, t, tag, bc, QByteArray::fromHex("A7")); })
        << writeS(0x020001A5, Bc::Arg, QByteArray::fromHex("A7"));
    // The block starts at the same address as readsenderChannelDVI but takes 47 bytes, up to and
    // including 0x020001A6. It therefore overlaps the channel, DVI 1, DVI 2 and source-type
    // commands above, and a write here replaces what those commands set.
    QTest::newRow("ReadDviOf4KInfo") << Build([=](bool) { return P::ReadDviOf4KInfo(port, d, t, tag); })
                                     << readS(0x02000178, 47);
    QTest::newRow("WriteDviOf4KInfo")
        << Build([=](bool bc) { return P::WriteDviOf4KInfo(port, d, t, tag, bc, ramp(47, 0x50)); })
        << writeS(0x02000178, Bc::Arg, ramp(47, 0x50));
    QTest::newRow("readDisplayMode") << Build([=](bool) { return P::readDisplayMode(port, d, t, tag); })
                                     << readS(0x03100101, 1);
    QTest::newRow("writeHDEnable")
        << Build([=](bool bc) { return P::writeHDEnable(port, d, t, tag, bc, QByteArray::fromHex("01")); })
        << writeS(0x03100109, Bc::Arg, QByteArray::fromHex("01"));
    QTest::newRow("readSenderEDIDSpace") << Build([=](bool) { return P::readSenderEDIDSpace(port, d, t, tag); })
                                         << readS(0x08000000, 256);
    QTest::newRow("writeSenderEDIDSpace")
        << Build([=](bool bc) { return P::writeSenderEDIDSpace(port, d, t, tag, bc, ramp(256, 0x80)); })
        << writeS(0x08000000, Bc::Arg, ramp(256, 0x80));
    QTest::newRow("ReadSender_InputEDIDInfo")
        << Build([=](bool) { return P::ReadSender_InputEDIDInfo(port, d, t, tag); }) << readS(0x13014000, 256);
    // This setter has no bool and no fixed length: 128 and 256 bytes both go out whole, where
    // writeSenderEDIDSpace insists on 256. The expectation is built with writeAt() and Shape::All
    // in place of writeS().
    QTest::newRow("SetSender_InputEDIDInfo 128 bytes")
        << Build([=](bool) { return P::SetSender_InputEDIDInfo(port, d, t, tag, ramp(128, 0x01)); })
        << writeAt(0, Shape::All,0x13014000, Bc::None, ramp(128, 0x01));
    QTest::newRow("SetSender_InputEDIDInfo 256 bytes")
        << Build([=](bool) { return P::SetSender_InputEDIDInfo(port, d, t, tag, ramp(256, 0x02)); })
        << writeAt(0, Shape::All,0x13014000, Bc::None, ramp(256, 0x02));
    QTest::newRow("ReadSender_InputEDIDCmdInfo")
        << Build([=](bool) { return P::ReadSender_InputEDIDCmdInfo(port, d, t, tag); }) << readS(0x13014200, 1);
    // The command byte lies 0x200 past the start of the input EDID block, outside the 256 bytes
    // that a full block covers.
    QTest::newRow("SetSender_InputEDIDCmdInfo")
        << Build([=](bool) { return P::SetSender_InputEDIDCmdInfo(port, d, t, tag, QByteArray::fromHex("A5")); })
        << writeAt(0, Shape::All,0x13014200, Bc::None, QByteArray::fromHex("A5"));
}

void TestCatalogueSenderInput::builders()
{
    QFETCH(Build, build);
    QFETCH(Expect, expect);
    // The lambda is handed over uncalled, so that verifyBuilder() chooses the bool and can hold
    // the result against the Bc value of the row.
    verifyBuilder(build, expect, RequestNotEmpty);
}

// A fixed-length write sends exactly its length: the first bytes of a longer
// array, nothing (null and a warning) for a shorter one.
void TestCatalogueSenderInput::fixedWritesRefuseShortArrays_data()
{
    // The length column is the exact number of bytes the command sends. SetSender_InputEDIDInfo
    // has no row because it takes more than one length. The bool is fixed to true here, as these
    // rows are about the array alone.
    QTest::addColumn<ShortBuild>("build");
    QTest::addColumn<int>("length");

    using P = TGProtocolParser;
    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto t = kTimeout;

    QTest::newRow("writeDviOffsetX")
        << ShortBuild([=](const QByteArray& a) { return P::writeDviOffsetX(port, d, t, tag, true, a); }) << 2;
    QTest::newRow("writeDviOffsetY")
        << ShortBuild([=](const QByteArray& a) { return P::writeDviOffsetY(port, d, t, tag, true, a); }) << 2;
    QTest::newRow("writesenderChannelDVI")
        << ShortBuild([=](const QByteArray& a) { return P::writesenderChannelDVI(port, d, t, tag, true, a); }) << 4;
    QTest::newRow("writesenderDVI1")
        << ShortBuild([=](const QByteArray& a) { return P::writesenderDVI1(port, d, t, tag, true, a); }) << 10;
    QTest::newRow("writesenderDVI2")
        << ShortBuild([=](const QByteArray& a) { return P::writesenderDVI2(port, d, t, tag, true, a); }) << 10;
    QTest::newRow("writesenderSourceType")
        << ShortBuild([=](const QByteArray& a) { return P::writesenderSourceType(port, d, t, tag, true, a); }) << 1;
    QTest::newRow("WriteDviOf4KInfo")
        << ShortBuild([=](const QByteArray& a) { return P::WriteDviOf4KInfo(port, d, t, tag, true, a); }) << 47;
    QTest::newRow("writeHDEnable")
        << ShortBuild([=](const QByteArray& a) { return P::writeHDEnable(port, d, t, tag, true, a); }) << 1;
    QTest::newRow("writeSenderEDIDSpace")
        << ShortBuild([=](const QByteArray& a) { return P::writeSenderEDIDSpace(port, d, t, tag, true, a); }) << 256;
}

void TestCatalogueSenderInput::fixedWritesRefuseShortArrays()
{
    QFETCH(ShortBuild, build);
    QFETCH(int, length);

    // The pattern contains the length, so a refusal that reports another size does not match.
    // ignoreMessage() covers one message and fails the test if that message does not come, which
    // is why it is set again before the second call.
    const QRegularExpression refused(QStringLiteral("refused write of %1 bytes").arg(length));
    QTest::ignoreMessage(QtWarningMsg, refused);
    // One byte too few is the tightest refused case. For the commands of length 1 this is already
    // an empty array, the same case as the call below.
    QVERIFY(!build(ramp(length - 1, 0x61)));
    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(!build(QByteArray()));

    // Three surplus bytes must be cut off. For length 2 the input is 61 62 63 64 65 and the
    // request may carry just 61 62.
    PackageBase* longer = build(ramp(length + 3, 0x61));
    PackageGuard guard{longer};
    QVERIFY(longer);
    // The cast is unchecked, so a row added to this table must use a builder that really returns a
    // PackageRequestWriteData.
    auto* write = static_cast<PackageRequestWriteData*>(longer);
    QCOMPARE(write->dataLength(), length);
    QCOMPARE(write->data(), ramp(length, 0x61));
}

// The 4K block spans the channel, DVI 1, DVI 2 and source-type registers:
// byte 0 is the first channel byte, byte 45 the source type.
void TestCatalogueSenderInput::dviOf4KBlockCoversTheChannelRegisters()
{
    // Takes over the package: it joins the two 16-bit halves of the address and then deletes the
    // package, so the argument must not be used afterwards. High 0x0200 and low 0x0178 give
    // 0x02000178.
    auto address = [](PackageBase* p) {
        const quint32 a = p ? (quint32(p->getHighAddr()) << 16) | p->getLowAddr() : 0;
        TGProtocolParser::DeletcPackage(p);
        return a;
    };
    const quint32 block = address(TGProtocolParser::ReadDviOf4KInfo(kPort, kDevice, kTimeout, kTag));
    // The differences are the byte offsets inside the block: 0x17C - 0x178 = 4, 0x186 - 0x178 = 14
    // and 0x1A5 - 0x178 = 45. The arithmetic is unsigned, so a register that moved below the block
    // would give a huge number and fail.
    QCOMPARE(address(TGProtocolParser::readsenderChannelDVI(kPort, kDevice, kTimeout, kTag)) - block, 0u);
    QCOMPARE(address(TGProtocolParser::readsenderDVI1(kPort, kDevice, kTimeout, kTag)) - block, 4u);
    QCOMPARE(address(TGProtocolParser::readsenderDVI2(kPort, kDevice, kTimeout, kTag)) - block, 14u);
    QCOMPARE(address(TGProtocolParser::readsenderSourceType(kPort, kDevice, kTimeout, kTag)) - block, 45u);

    // Two marked bytes among zeros show that the parser copies the block without moving anything:
    // the offsets worked out above also hold in the array the caller gets.
    QByteArray bytes(47, '\0');
    bytes[0] = char(0x11);
    bytes[45] = char(0x42);
    PackageRequestReadData* package = reply(bytes);
    PackageGuard guard{package};
    QByteArray out;
    QVERIFY(TGProtocolParser::parseDviOf4KInfo(package, &out));
    QCOMPARE(out.size(), 47);
    QCOMPARE(int(quint8(out.at(0))), 0x11);
    QCOMPARE(int(quint8(out.at(45))), 0x42);
}

void TestCatalogueSenderInput::parseDVIInfo()
{
    // Height 768, offset X 0x1234, offset Y 0x5678, width 1366.
    {
        // The reply order differs from the parameter order: height comes first and width last on
        // the wire, while width is the first out-parameter. All words are little-endian, so 00 03
        // is 0x0300 = 768.
        PackageRequestReadData* package = reply(QByteArray::fromHex("0003341278565605"));
        PackageGuard guard{package};
        unsigned short width = 1, height = 2, offsetX = 3, offsetY = 4;
        QVERIFY(TGProtocolParser::parseDVIInfo(package, width, height, offsetX, offsetY));
        QCOMPARE(int(width), 1366);
        QCOMPARE(int(height), 768);
        QCOMPARE(int(offsetX), 0x1234);
        QCOMPARE(int(offsetY), 0x5678);
    }
    {
        // Values at the edges of the range. The bytes 0xFE, 0xFF and 0x80 have their top bit set,
        // so a parser that widened them as signed chars would get 0x7FFE or 0x8000 wrong.
        PackageRequestReadData* package = reply(QByteArray::fromHex("FFFF0080FE7F0100"));
        PackageGuard guard{package};
        unsigned short width = 0, height = 0, offsetX = 0, offsetY = 0;
        QVERIFY(TGProtocolParser::parseDVIInfo(package, width, height, offsetX, offsetY));
        QCOMPARE(int(height), 0xFFFF);
        QCOMPARE(int(offsetX), 0x8000);
        QCOMPARE(int(offsetY), 0x7FFE);
        QCOMPARE(int(width), 1);
    }
    // The out-parameters are untouched when the check fails.
    for (const BadReply& bad : inputBadReplies(8)) {
        PackageRequestReadData* package = reply.bad(bad);
        PackageGuard guard{package};
        // Four different start values, so that a write to any of the outputs, or a swap between
        // them, is noticed.
        unsigned short width = 1, height = 2, offsetX = 3, offsetY = 4;
        QVERIFY2(!TGProtocolParser::parseDVIInfo(package, width, height, offsetX, offsetY), bad.name);
        QCOMPARE(int(width), 1);
        QCOMPARE(int(height), 2);
        QCOMPARE(int(offsetX), 3);
        QCOMPARE(int(offsetY), 4);
    }
    // A null package is refused like a failed reply, and the width keeps its value.
    unsigned short w = 9, h = 9, x = 9, y = 9;
    QVERIFY(!TGProtocolParser::parseDVIInfo(nullptr, w, h, x, y));
    QCOMPARE(int(w), 9);
}

void TestCatalogueSenderInput::oneByteParsers_data()
{
    QTest::addColumn<OneByteParser>("parser");
    QTest::newRow("parseDviMode") << OneByteParser(&TGProtocolParser::parseDviMode);
    QTest::newRow("parseDisplayMode") << OneByteParser(&TGProtocolParser::parseDisplayMode);
}

void TestCatalogueSenderInput::oneByteParsers()
{
    QFETCH(OneByteParser, parser);
    {
        // 0xE9 is above 127, so it must come back as 233; read as a signed char it would be -23.
        PackageRequestReadData* package = reply(QByteArray::fromHex("E9"));
        PackageGuard guard{package};
        int value = -1;
        QVERIFY(parser(package, &value));
        QCOMPARE(value, 0xE9);
    }
    // With length 1 the parser has to insist on exactly one byte: an empty payload and a two-byte
    // payload are both refused. The -7 shows that the output is left alone.
    for (const BadReply& bad : inputBadReplies(1)) {
        PackageRequestReadData* package = reply.bad(bad);
        PackageGuard guard{package};
        int value = -7;
        QVERIFY2(!parser(package, &value), bad.name);
        QCOMPARE(value, -7);
    }
}

void TestCatalogueSenderInput::interlacedFlag_data()
{
    // The flag is true for the byte 1 alone, not for any non-zero byte: 02 and FF parse
    // successfully and give false. The last two rows fail on the payload size, and their expected
    // false comes from the reset rather than from the data.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("interlaced");

    QTest::newRow("1 interlaced") << QByteArray::fromHex("01") << true << true;
    QTest::newRow("0 progressive") << QByteArray::fromHex("00") << true << false;
    QTest::newRow("2 is not 1") << QByteArray::fromHex("02") << true << false;
    QTest::newRow("FF is not 1") << QByteArray::fromHex("FF") << true << false;
    QTest::newRow("two bytes") << QByteArray::fromHex("0101") << false << false;
    QTest::newRow("empty") << QByteArray() << false << false;
}

void TestCatalogueSenderInput::interlacedFlag()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QFETCH(bool, interlaced);

    PackageRequestReadData* package = reply(data);
    PackageGuard guard{package};
    // The flag is reset before the check, so a failure never leaves true.
    bool flag = true;
    QCOMPARE(TGProtocolParser::parsesenderEdidinterlacedflag(package, flag), ok);
    QCOMPARE(flag, interlaced);

    // The payload is a valid 01 and both states are ok; the ack value 3 is all that is wrong.
    // Setting the flag to true again is needed to see the reset, since the call above may have
    // left it false.
    PackageRequestReadData* failed = reply(QByteArray::fromHex("01"), QStringLiteral("ok"), QStringLiteral("ok"), 3);
    PackageGuard g2{failed};
    flag = true;
    QVERIFY(!TGProtocolParser::parsesenderEdidinterlacedflag(failed, flag));
    QCOMPARE(flag, false);
}

void TestCatalogueSenderInput::keepingArrayParsers_data()
{
    // These parsers leave the caller's array as it was when they refuse a reply, unlike those in
    // clearingArrayParsers_data(). A new parser belongs in the table that matches its behaviour on
    // failure.
    QTest::addColumn<ArrayParser>("parser");
    QTest::addColumn<int>("length");

    QTest::newRow("parseDviOffsetY") << ArrayParser(&TGProtocolParser::parseDviOffsetY) << 2;
    QTest::newRow("parseDviOffsetX") << ArrayParser(&TGProtocolParser::parseDviOffsetX) << 2;
    QTest::newRow("parsesenderChannelDVI") << ArrayParser(&TGProtocolParser::parsesenderChannelDVI) << 4;
    QTest::newRow("parsesenderDVI2") << ArrayParser(&TGProtocolParser::parsesenderDVI2) << 10;
    QTest::newRow("parsesenderDVI1") << ArrayParser(&TGProtocolParser::parsesenderDVI1) << 10;
    QTest::newRow("parseDviOf4KInfo") << ArrayParser(&TGProtocolParser::parseDviOf4KInfo) << 47;
    QTest::newRow("parseSenderEDIDSpace") << ArrayParser(&TGProtocolParser::parseSenderEDIDSpace) << 256;
}

void TestCatalogueSenderInput::keepingArrayParsers()
{
    QFETCH(ArrayParser, parser);
    QFETCH(int, length);
    const QByteArray before = QByteArray::fromHex("CAFE");
    {
        // The array starts with CA FE, so success has to replace the contents; appending would
        // leave those two bytes in front. A null destination is refused even though the reply is
        // good.
        PackageRequestReadData* package = reply(ramp(length, 0x90));
        PackageGuard guard{package};
        QByteArray out = before;
        QVERIFY(parser(package, &out));
        QCOMPARE(out, ramp(length, 0x90));
        QVERIFY(!parser(package, nullptr));
    }
    // The old bytes must survive every bad reply, and a null package below as well. A caller can
    // therefore keep showing its last good value, but has to use the return value to know that it
    // is old.
    for (const BadReply& bad : inputBadReplies(length)) {
        PackageRequestReadData* package = reply.bad(bad);
        PackageGuard guard{package};
        QByteArray out = before;
        QVERIFY2(!parser(package, &out), bad.name);
        QCOMPARE(out, before);
    }
    QByteArray out = before;
    QVERIFY(!parser(nullptr, &out));
    QCOMPARE(out, before);
}

void TestCatalogueSenderInput::clearingArrayParsers_data()
{
    // This parser type has an extra int pointer. The length column is the payload size the parser
    // demands, not a value it reports.
    QTest::addColumn<ArrayLengthParser>("parser");
    QTest::addColumn<int>("length");

    QTest::newRow("ParseSender_InputEDIDInfo") << ArrayLengthParser(&TGProtocolParser::ParseSender_InputEDIDInfo)
                                               << 256;
    QTest::newRow("ParseSender_InputBackupInfo")
        << ArrayLengthParser(&TGProtocolParser::ParseSender_InputBackupInfo) << 256;
    QTest::newRow("ParseSender_InputEDIDCmdInfo")
        << ArrayLengthParser(&TGProtocolParser::ParseSender_InputEDIDCmdInfo) << 1;
}

void TestCatalogueSenderInput::clearingArrayParsers()
{
    QFETCH(ArrayLengthParser, parser);
    QFETCH(int, length);
    const QByteArray before = QByteArray::fromHex("CAFE");
    {
        PackageRequestReadData* package = reply(ramp(length, 0x05));
        PackageGuard guard{package};
        QByteArray out = before;
        // The count keeps its -3 even on success, so callers must take the size from the array. A
        // null pointer is accepted for it, as the last call of this block shows.
        int count = -3;
        QVERIFY(parser(package, &out, &count));
        QCOMPARE(out, ramp(length, 0x05));
        QCOMPARE(count, -3); // not written
        QVERIFY(parser(package, &out, nullptr));
    }
    // A failed reply leaves the array empty.
    for (const BadReply& bad : inputBadReplies(length)) {
        // The array starts filled so that the clearing is visible. The same bad replies leave the
        // array alone in keepingArrayParsers(), so the two kinds of parser cannot be exchanged
        // without checking their callers.
        PackageRequestReadData* package = reply.bad(bad);
        PackageGuard guard{package};
        QByteArray out = before;
        int count = -3;
        QVERIFY2(!parser(package, &out, &count), bad.name);
        QVERIFY(out.isEmpty());
        QCOMPARE(count, -3);
    }
    QByteArray out = before;
    // The array is emptied for a null package too, so the clearing must not depend on having a
    // package to look at.
    QVERIFY(!parser(nullptr, &out, nullptr));
    QVERIFY(out.isEmpty());
}

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include below it is
// required because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestCatalogueSenderInput)
#include "tst_catalogue_senderinput.moc"
