// Sending-card picture options, the input backup table and U-disk playback:
// every builder's fields and bytes, every parser on good, failed and
// edge-case replies, and the bounds of the backup table.

#include "CatalogueTestSupport.h"

using namespace CatalogueTest;
using P = TGProtocolParser;

namespace {

const ReplyLine reply(QStringLiteral("63,COM7,0,254,3,0,0,512,0,0,read,2345,T"));

// Turns a list into a byte array so that it can be joined to other bytes and compared as hex text.
// The cast keeps the bit pattern of codes above 0x7F, which matters for the 0xFF entries.
QByteArray bytesOf(const QList<unsigned char>& list)
{
    QByteArray bytes;
    for (unsigned char c : list)
        bytes.append(static_cast<char>(c));
    return bytes;
}

// The table of the worked example: on, two entries (01, 03) and (12, 24).
QByteArray exampleTable()
{
    // Byte 0 is the switch, byte 1 the count, and 14 zeros lead up to byte 16, where the entries
    // start. An entry takes four bytes: first source, its number, second source, its number, with
    // numbers counted from 1. The sizes add up to 2 + 14 + 8 + 232 = 256.
    return hex("5B02") + zeros(14) + hex("0101 0301 1202 2402") + zeros(232);
}

// A table of n entries whose sources are k % 5 (first) and 0x10 + k % 5
// (second), all valid codes.
QByteArray fullTable(int entries, unsigned char announced)
{
    // The announced count is separate from the entries really stored, so a test can build a table
    // that claims more than it holds.
    QByteArray table = zeros(256);
    table[0] = static_cast<char>(0x5B);
    table[1] = static_cast<char>(announced);
    // The bound keeps the last byte of an entry inside the table. For k = 59 that byte is 16 + 236
    // + 3 = 255, so 60 entries fit exactly and k = 60 would end at 259.
    for (int k = 0; k < entries && 16 + 4 * k + 3 < 256; ++k) {
        // For k = 59 the four bytes are 04 3C 14 3C: 59 % 5 = 4, and the entry number is 60.
        table[16 + 4 * k] = static_cast<char>(k % 5);
        table[17 + 4 * k] = static_cast<char>(k + 1);
        table[18 + 4 * k] = static_cast<char>(0x10 + k % 5);
        table[19 + 4 * k] = static_cast<char>(k + 1);
    }
    return table;
}

// Gives the first sources in the same pattern as fullTable(), and the two have to change together.
// It has no bound of 60, so the writer tests can pass lists longer than the table. A shorter list
// is a prefix of a longer one, which lets a cut-off write be compared with a smaller table.
QList<unsigned char> firstsOf(int entries)
{
    QList<unsigned char> list;
    for (int k = 0; k < entries; ++k)
        list.append(static_cast<unsigned char>(k % 5));
    return list;
}

// Counterpart for the second sources. The 0x10 offset keeps them apart from the first ones, so
// exchanged lists cannot pass unnoticed.
QList<unsigned char> secondsOf(int entries)
{
    QList<unsigned char> list;
    for (int k = 0; k < entries; ++k)
        list.append(static_cast<unsigned char>(0x10 + k % 5));
    return list;
}

} // namespace

class TestCatalogueSenderPicture : public QObject
{
    Q_OBJECT

private slots:
    // A _data slot feeds the test of the same name, one run per row. The three tests without one,
    // hdEnableReadsAreEqual(), shortArraysAreRefused() and failedRepliesKeepOutputs(), run once
    // and loop over their cases where they have several.
    void builders_data();
    void builders();
    void hdEnableReadsAreEqual();
    void shortArraysAreRefused();

    void leftFirstThenRight_data();
    void leftFirstThenRight();
    void threeDModel_data();
    void threeDModel();
    void zeroFrameDelay_data();
    void zeroFrameDelay();
    void videoAllParas_data();
    void videoAllParas();
    void inputSourceSave_data();
    void inputSourceSave();
    void inputSourceSaveBoundsTheCount_data();
    void inputSourceSaveBoundsTheCount();
    void writeInputSourceSaveBoundsTheCount_data();
    void writeInputSourceSaveBoundsTheCount();
    void failedRepliesKeepOutputs();
    void getIsInputsource_data();
    void getIsInputsource();
};

// The lambdas are stored here and called later by builders(), so they capture by copy. Those that
// ignore their bool belong to builders without such a parameter; their writes expect Bc::None.
void TestCatalogueSenderPicture::builders_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<Expect>("expect");

    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto t = kTimeout;

    QTest::newRow("readsenderLeftFirstThenRight")
        << Build([=](bool) { return P::readsenderLeftFirstThenRight(port, d, t, tag); }) << readS(0x02000041, 1);
    // True is sent as 0x32, not as 1. The parser accepts just this value as true, so writer and
    // reader have to keep the same code.
    QTest::newRow("writesenderLeftFirstThenRight true")
        << Build([=](bool) { return P::writesenderLeftFirstThenRight(port, d, t, tag, true); })
        << writeS(0x02000041, Bc::None, hex("32"));
    QTest::newRow("writesenderLeftFirstThenRight false")
        << Build([=](bool) { return P::writesenderLeftFirstThenRight(port, d, t, tag, false); })
        << writeS(0x02000041, Bc::None, hex("00"));
    QTest::newRow("readsenderThreeDModel")
        << Build([=](bool) { return P::readsenderThreeDModel(port, d, t, tag); }) << readS(0x02000042, 1);
    // The enum value itself is the wire byte: 24 is 0x18.
    QTest::newRow("writesenderThreeDModel 24")
        << Build([=](bool) { return P::writesenderThreeDModel(port, d, t, tag, P::Model3D_24); })
        << writeS(0x02000042, Bc::None, hex("18"));
    QTest::newRow("writesenderThreeDModel 8")
        << Build([=](bool) { return P::writesenderThreeDModel(port, d, t, tag, P::Model3D_8); })
        << writeS(0x02000042, Bc::None, hex("08"));
    // A value outside the enum is not refused but cut to its low byte, so 0x118 becomes 0x18.
    QTest::newRow("writesenderThreeDModel low byte of 0x118")
        << Build([=](bool) { return P::writesenderThreeDModel(port, d, t, tag, static_cast<P::Model3D>(0x118)); })
        << writeS(0x02000042, Bc::None, hex("18"));
    QTest::newRow("readMirrorFlip1_3")
        << Build([=](bool) { return P::readMirrorFlip1_3(port, d, t, tag); }) << readS(0x0200003A, 1);
    QTest::newRow("writeMirrorFlip1_3")
        << Build([=](bool bc) { return P::writeMirrorFlip1_3(port, d, t, tag, bc, hex("A1")); })
        << writeS(0x0200003A, Bc::Arg, hex("A1"));
    // The surplus byte B2 is dropped. The array may be longer than the register but not shorter:
    // shortArraysAreRefused() covers the empty one.
    QTest::newRow("writeMirrorFlip1_3, first of two bytes")
        << Build([=](bool bc) { return P::writeMirrorFlip1_3(port, d, t, tag, bc, hex("A1B2")); })
        << writeS(0x0200003A, Bc::Arg, hex("A1"));
    QTest::newRow("readMirrorFlip4_6")
        << Build([=](bool) { return P::readMirrorFlip4_6(port, d, t, tag); }) << readS(0x02000087, 1);
    QTest::newRow("writeMirrorFlip4_6")
        << Build([=](bool bc) { return P::writeMirrorFlip4_6(port, d, t, tag, bc, hex("C3")); })
        << writeS(0x02000087, Bc::Arg, hex("C3"));
    QTest::newRow("readZeroFrameDelay")
        << Build([=](bool) { return P::readZeroFrameDelay(port, d, t, tag); }) << readS(0x02000074, 1);
    // The writer passes the caller's byte through. It is the reader, parseZeroFrameDelay(), that
    // tells 0x78 from other values.
    QTest::newRow("writeZeroFrameDelay")
        << Build([=](bool bc) { return P::writeZeroFrameDelay(port, d, t, tag, bc, hex("78")); })
        << writeS(0x02000074, Bc::Arg, hex("78"));
    QTest::newRow("readsenderVideoAllParas")
        << Build([=](bool) { return P::readsenderVideoAllParas(port, d, t, tag); }) << readS(0x13050001, 6);
    // Six bytes: a leading 00, the three values 0A 14 1E, then a signed 16-bit number, low byte
    // first. -2 is 0xFFFE and leaves as FE FF.
    QTest::newRow("writesenderVideoAllParas 10 20 30 -2")
        << Build([=](bool) { return P::writesenderVideoAllParas(port, d, t, tag, 10, 20, 30, -2); })
        << writeS(0x13050001, Bc::None, hex("000A141EFEFF"));
    // The two halves of 0x1234 differ, so this row settles the byte order of the last field: 34
    // 12.
    QTest::newRow("writesenderVideoAllParas 1 2 3 0x1234")
        << Build([=](bool) { return P::writesenderVideoAllParas(port, d, t, tag, 1, 2, 3, 0x1234); })
        << writeS(0x13050001, Bc::None, hex("000102033412"));
    QTest::newRow("readHDEnablePrestore")
        << Build([=](bool) { return P::readHDEnablePrestore(port, d, t, tag); }) << readS(0x03100109, 1);
    QTest::newRow("readHDEnable")
        << Build([=](bool) { return P::readHDEnable(port, d, t, tag); }) << readS(0x03100109, 1);
    // Writes the same register that readHDEnable reads, without a bool argument.
    QTest::newRow("setHDEnable")
        << Build([=](bool) { return P::setHDEnable(port, d, t, tag, hex("01")); })
        << writeS(0x03100109, Bc::None, hex("01"));
    // The command takes an array but sends one byte: 77 is dropped.
    QTest::newRow("setHoldTime")
        << Build([=](bool) { return P::setHoldTime(port, d, t, tag, hex("1E77")); })
        << writeS(0x02000021, Bc::None, hex("1E"));
    QTest::newRow("readInputSourceSave")
        << Build([=](bool) { return P::readInputSourceSave(port, d, t, tag); }) << readS(0x13120000, 256);
    QTest::newRow("ReadSender_InputBackupInfo")
        << Build([=](bool) { return P::ReadSender_InputBackupInfo(port, d, t, tag); }) << readS(0x13120000, 256);
    // The two lists are interleaved: index 0 of both gives 01 01 03 01, index 1 gives 12 02 24 02.
    // The request covers the full 256 bytes, so unused entries are overwritten with zeros.
    QTest::newRow("writeInputSourceSave worked example")
        << Build([=](bool) {
               return P::writeInputSourceSave(port, d, t, tag, true, 2, {0x01, 0x12}, {0x03, 0x24});
           })
        << writeS(0x13120000, Bc::None, exampleTable());
    // Codes are written as given; the source test is the reader's.
    QTest::newRow("writeInputSourceSave off, codes as given")
        << Build([=](bool) { return P::writeInputSourceSave(port, d, t, tag, false, 1, {0xFE}, {0x58}); })
        << writeS(0x13120000, Bc::None, hex("0001") + zeros(14) + hex("FE015801") + zeros(236));
    // The count decides, not the lists: with 0 asked, the codes 01 and 02 do not reach the table.
    QTest::newRow("writeInputSourceSave no entries")
        << Build([=](bool) { return P::writeInputSourceSave(port, d, t, tag, true, 0, {0x01}, {0x02}); })
        << writeS(0x13120000, Bc::None, hex("5B00") + zeros(254));
    // 60 is the largest count that fits, and the last entry ends on the last byte of the table.
    QTest::newRow("writeInputSourceSave 60 entries fill the table")
        << Build([=](bool) {
               return P::writeInputSourceSave(port, d, t, tag, true, 60, firstsOf(60), secondsOf(60));
           })
        << writeS(0x13120000, Bc::None, fullTable(60, 60));
    QTest::newRow("writesender_UdiskPlayControl")
        << Build([=](bool) { return P::writesender_UdiskPlayControl(port, d, t, tag, 0x07); })
        << writeS(0x02200100, Bc::None, hex("07"));
    QTest::newRow("writesender_UDiskPlaySound true")
        << Build([=](bool) { return P::writesender_UDiskPlaySound(port, d, t, tag, true); })
        << writeS(0x02200110, Bc::None, hex("01"));
    QTest::newRow("writesender_UDiskPlaySound false")
        << Build([=](bool) { return P::writesender_UDiskPlaySound(port, d, t, tag, false); })
        << writeS(0x02200110, Bc::None, hex("00"));
    QTest::newRow("writesender_UDiskPlayVolume")
        << Build([=](bool) { return P::writesender_UDiskPlayVolume(port, d, t, tag, 0x63); })
        << writeS(0x02200111, Bc::None, hex("63"));
    QTest::newRow("writesender_UDiskPlayRoundMode")
        << Build([=](bool) { return P::writesender_UDiskPlayRoundMode(port, d, t, tag, 0x02); })
        << writeS(0x02200114, Bc::None, hex("02"));
    // The sense is reversed compared with writesender_UDiskPlaySound: true sends 00 and false
    // sends 01.
    QTest::newRow("writesender_UDiskInterfaceChoose true")
        << Build([=](bool) { return P::writesender_UDiskInterfaceChoose(port, d, t, tag, true); })
        << writeS(0x02200115, Bc::None, hex("00"));
    QTest::newRow("writesender_UDiskInterfaceChoose false")
        << Build([=](bool) { return P::writesender_UDiskInterfaceChoose(port, d, t, tag, false); })
        << writeS(0x02200115, Bc::None, hex("01"));
}

void TestCatalogueSenderPicture::builders()
{
    QFETCH(Build, build);
    QFETCH(Expect, expect);
    verifyBuilder(build, expect, AddressAsHex | RequestNotEmpty);
}

// Each pair has two names for one request. The table above checks them against fixed numbers; here
// the two built packages are compared with each other, so a change made to one name alone is
// noticed.
void TestCatalogueSenderPicture::hdEnableReadsAreEqual()
{
    verifySameFields(P::readHDEnable(kPort, kDevice, kTimeout, kTag),
                     P::readHDEnablePrestore(kPort, kDevice, kTimeout, kTag));
    verifySameFields(P::ReadSender_InputBackupInfo(kPort, kDevice, kTimeout, kTag),
                     P::readInputSourceSave(kPort, kDevice, kTimeout, kTag));
}

void TestCatalogueSenderPicture::shortArraysAreRefused()
{
    // These commands send a single byte, so an empty array is the one length that is too short.
    const QByteArray empty;
    const QList<std::function<PackageBase*()>> builders{
        [&] { return P::writeMirrorFlip1_3(kPort, kDevice, kTimeout, kTag, true, empty); },
        [&] { return P::writeMirrorFlip4_6(kPort, kDevice, kTimeout, kTag, false, empty); },
        [&] { return P::writeZeroFrameDelay(kPort, kDevice, kTimeout, kTag, true, empty); },
        [&] { return P::setHDEnable(kPort, kDevice, kTimeout, kTag, empty); },
        [&] { return P::setHoldTime(kPort, kDevice, kTimeout, kTag, empty); },
    };
    for (int i = 0; i < builders.size(); ++i) {
        // Has to come before the build, and once per builder, as a refusal is expected from each
        // call in the loop.
        expectRefusal();
        PackageBase* package = builders.at(i)();
        PackageGuard guard{package};
        // The index names the failing builder in the output, since the lambdas have no names of
        // their own.
        QVERIFY2(!package, qPrintable(QString::number(i)));
    }
}

// 0x32 alone means true. 01 and 33 check that neither a plain 1 nor any other non-zero byte is
// taken for it.
void TestCatalogueSenderPicture::leftFirstThenRight_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("leftFirst");
    QTest::newRow("32") << hex("32") << true;
    QTest::newRow("01") << hex("01") << false;
    QTest::newRow("00") << hex("00") << false;
    QTest::newRow("33") << hex("33") << false;
}

void TestCatalogueSenderPicture::leftFirstThenRight()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, leftFirst);
    // Both start values are tried because a parser that wrote its output in one direction only
    // would pass with the other start value.
    for (bool before : {true, false}) {
        PackageRequestReadData* package = reply(data);
        PackageGuard guard{package};
        bool out = before;
        QVERIFY(P::parsereadsenderLeftFirstThenRight(package, out));
        QCOMPARE(out, leftFirst);
    }
}

// Known codes map to 24 and 8. An unknown one, such as 0x10 = 16, gives model 0 and not the raw
// number.
void TestCatalogueSenderPicture::threeDModel_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("model");
    QTest::newRow("0x18") << hex("18") << 24;
    QTest::newRow("0x08") << hex("08") << 8;
    QTest::newRow("0x10") << hex("10") << 0;
    QTest::newRow("0x00") << hex("00") << 0;
    QTest::newRow("0xFF") << hex("FF") << 0;
}

void TestCatalogueSenderPicture::threeDModel()
{
    QFETCH(QByteArray, data);
    QFETCH(int, model);
    PackageRequestReadData* package = reply(data);
    PackageGuard guard{package};
    // 99 is not an expected result, so an output left unwritten is noticed. The parser must return
    // true even for an unknown code: success says that the reply was good, not that the model was
    // recognised.
    auto out = static_cast<P::Model3D>(99);
    QVERIFY(P::parsereadsenderThreeDModel(package, out));
    QCOMPARE(int(out), model);
}

// 0x78 = 120 is the one value that counts as a delay. Its neighbour 0x79 and the plain 01 both
// become 0, with the parse still successful.
void TestCatalogueSenderPicture::zeroFrameDelay_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("delay");
    QTest::newRow("0x78") << hex("78") << 120;
    QTest::newRow("0x01") << hex("01") << 0;
    QTest::newRow("0x00") << hex("00") << 0;
    QTest::newRow("0x79") << hex("79") << 0;
}

void TestCatalogueSenderPicture::zeroFrameDelay()
{
    QFETCH(QByteArray, data);
    QFETCH(int, delay);
    PackageRequestReadData* package = reply(data);
    PackageGuard guard{package};
    auto out = static_cast<P::ZeroFrameDelay>(55);
    QVERIFY(P::parseZeroFrameDelay(package, out));
    QCOMPARE(int(out), delay);
}

// Bytes 0 to 3 come back as they are, bytes 4 and 5 form a signed number, low byte first. 00 80 is
// 0x8000 = -32768 and FF 7F is 0x7FFF = 32767, the two ends of a short.
void TestCatalogueSenderPicture::videoAllParas_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("hue");
    QTest::newRow("worked example") << hex("000A141EFEFF") << hex("000A141E") << -2;
    QTest::newRow("most negative") << hex("0506070800 80") << hex("05060708") << -32768;
    QTest::newRow("most positive") << hex("FFFEFDFCFF7F") << hex("FFFEFDFC") << 32767;
}

void TestCatalogueSenderPicture::videoAllParas()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, bytes);
    QFETCH(int, hue);
    PackageRequestReadData* package = reply(data);
    PackageGuard guard{package};
    // None of the rows contains 0x99 or gives 0x5555, so an output the parser skipped cannot match
    // by chance.
    unsigned char a = 0x99, b = 0x99, c = 0x99, d = 0x99;
    short h = 0x5555;
    QVERIFY(P::parsereadsenderVideoAllParas(package, a, b, c, d, h));
    QCOMPARE(bytesOf({a, b, c, d}).toHex(' '), bytes.toHex(' '));
    QCOMPARE(int(h), hue);
}

void TestCatalogueSenderPicture::inputSourceSave_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("firsts");
    QTest::addColumn<QByteArray>("seconds");

    QTest::newRow("worked example") << exampleTable() << true << 2 << hex("0112") << hex("0324");
    {
        QByteArray table = exampleTable();
        // Byte 20 is the first source of the second entry: 16 + 4 * 1. GetIsInputsource() refuses
        // 0x58, so the parser gives 0xFF in its place and keeps the entry. The count stays 2 and
        // the two lists remain aligned by index.
        table[20] = static_cast<char>(0x58);
        QTest::newRow("0x58 in place of 0x12") << table << true << 2 << hex("01FF") << hex("0324");
    }
    {
        QByteArray table = exampleTable();
        // Byte 18 is the second source of the first entry. Replacing it must not affect the first
        // source of the same entry.
        table[18] = static_cast<char>(0x05);
        QTest::newRow("0x05 in place of the second source 0x03")
            << table << true << 2 << hex("0112") << hex("FF24");
    }
    {
        QByteArray table = exampleTable();
        // 0x5A is one below the on value, so the switch reads as off. The entries are still
        // parsed, and 0xB0 at byte 22, the second source of the second entry, becomes 0xFF.
        table[0] = static_cast<char>(0x5A);
        table[22] = static_cast<char>(0xB0);
        QTest::newRow("off, second source refused") << table << false << 2 << hex("0112") << hex("03FF");
    }
    // The bytes at 16 to 19 look like a valid entry, but the count is 0, so nothing may be added
    // to the lists.
    QTest::newRow("no entries") << (hex("5B00") + zeros(14) + hex("01010301") + zeros(236)) << true << 0
                                << QByteArray() << QByteArray();
    QTest::newRow("60 entries") << fullTable(60, 60) << true << 60 << bytesOf(firstsOf(60))
                                << bytesOf(secondsOf(60));
}

void TestCatalogueSenderPicture::inputSourceSave()
{
    QFETCH(QByteArray, table);
    QFETCH(bool, on);
    QFETCH(int, count);
    QFETCH(QByteArray, firsts);
    QFETCH(QByteArray, seconds);

    PackageRequestReadData* package = reply(table);
    PackageGuard guard{package};
    // The outputs start with the opposite switch, a count that no row uses and one element in each
    // list. This shows that switch and count are overwritten while the lists grow, so a caller
    // that wants just the new entries has to pass empty lists.
    bool outOn = !on;
    unsigned char outCount = 0xEE;
    QList<unsigned char> first{0xAB};
    QList<unsigned char> second{0xCD};
    QVERIFY(P::parseInputSourceSave(package, outOn, outCount, first, second));
    QCOMPARE(outOn, on);
    QCOMPARE(int(outCount), count);
    // Appended to what the lists held.
    QCOMPARE(bytesOf(first).toHex(' '), (hex("AB") + firsts).toHex(' '));
    QCOMPARE(bytesOf(second).toHex(' '), (hex("CD") + seconds).toHex(' '));
}

void TestCatalogueSenderPicture::inputSourceSaveBoundsTheCount_data()
{
    QTest::addColumn<int>("announced");
    // 61 is the first count that does not fit and 255 the largest that the count byte can hold.
    QTest::newRow("61") << 61;
    QTest::newRow("255") << 255;
}

void TestCatalogueSenderPicture::inputSourceSaveBoundsTheCount()
{
    // A count past the 60 entries the table holds gives the 60 entries and
    // no phantom ones read from beyond the table.
    QFETCH(int, announced);
    PackageRequestReadData* package = reply(fullTable(60, static_cast<unsigned char>(announced)));
    PackageGuard guard{package};
    bool on = false;
    unsigned char count = 0;
    QList<unsigned char> first;
    QList<unsigned char> second;
    // The warning must name the announced number. It has to be registered before the parse, and
    // the test fails if it does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("parseInputSourceSave.*%1").arg(announced)));
    QVERIFY(P::parseInputSourceSave(package, on, count, first, second));
    QVERIFY(on);
    QCOMPARE(int(count), 60);
    QCOMPARE(first, firstsOf(60));
    QCOMPARE(second, secondsOf(60));
}

void TestCatalogueSenderPicture::writeInputSourceSaveBoundsTheCount_data()
{
    // The written column is the smallest of the count, the two list sizes and 60. For 3 asked with
    // lists of 2 and 3, that is 2; for 255 asked with lists of 80, it is 60.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firsts");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("written");

    QTest::newRow("61 entries asked, 60 fit") << 61 << 61 << 61 << 60;
    QTest::newRow("255 entries asked") << 255 << 80 << 80 << 60;
    QTest::newRow("first list short") << 3 << 2 << 3 << 2;
    QTest::newRow("second list short") << 3 << 3 << 1 << 1;
    // With nothing to store, the table is still sent, with the switch on and a count of 0.
    QTest::newRow("both lists empty") << 2 << 0 << 0 << 0;
}

void TestCatalogueSenderPicture::writeInputSourceSaveBoundsTheCount()
{
    QFETCH(int, count);
    QFETCH(int, firsts);
    QFETCH(int, seconds);
    QFETCH(int, written);

    // All rows ask for more than can be written, so a warning is due in each: the third row must
    // say that it writes 2 of the 3.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("writeInputSourceSave.*writes %1 of the %2")
                                                              .arg(written)
                                                              .arg(count)));
    PackageBase* package = P::writeInputSourceSave(kPort, kDevice, kTimeout, kTag, true,
                                                   static_cast<unsigned char>(count), firstsOf(firsts),
                                                   secondsOf(seconds));
    // The table announces only the entries it holds.
    verifyPackage(package, writeS(0x13120000, Bc::None, fullTable(written, static_cast<unsigned char>(written))),
                  false, AddressAsHex | RequestNotEmpty);
}

void TestCatalogueSenderPicture::failedRepliesKeepOutputs()
{
    // Pairs the exact reply length with a parser call. The lambdas hide the different output
    // types, so one loop can run all five parsers.
    struct Case
    {
        int length;
        std::function<bool(PackageRequestReadData*)> parse;
    };

    // The start values differ from what a reset would leave: true, non-zero numbers and lists with
    // one element. They are captured by reference and shared by all the calls below.
    bool leftFirst = true;
    auto model = static_cast<P::Model3D>(8);
    auto delay = static_cast<P::ZeroFrameDelay>(120);
    unsigned char a = 1, b = 2, c = 3, d = 4;
    short hue = -7;
    bool on = true;
    unsigned char count = 9;
    QList<unsigned char> first{0xAB};
    QList<unsigned char> second{0xCD};

    const QList<Case> cases{
        {1, [&](PackageRequestReadData* r) { return P::parsereadsenderLeftFirstThenRight(r, leftFirst); }},
        {1, [&](PackageRequestReadData* r) { return P::parsereadsenderThreeDModel(r, model); }},
        {1, [&](PackageRequestReadData* r) { return P::parseZeroFrameDelay(r, delay); }},
        {6, [&](PackageRequestReadData* r) { return P::parsereadsenderVideoAllParas(r, a, b, c, d, hue); }},
        {256, [&](PackageRequestReadData* r) { return P::parseInputSourceSave(r, on, count, first, second); }},
    };
    for (const Case& cs : cases) {
        // Replies are made for the length of the case at hand, so that a reply meant to be wrong
        // really is wrong for this parser.
        for (const BadReply& bad : badReplies(cs.length)) {
            PackageRequestReadData* package = reply.bad(bad);
            PackageGuard guard{package};
            QVERIFY2(!cs.parse(package), qPrintable(QStringLiteral("%1 (%2 bytes)").arg(bad.name).arg(cs.length)));
        }
        // Two more refusals per parser: a request from unanswered() and a null pointer.
        PackageRequestReadData* never = unanswered(cs.length);
        PackageGuard guard{never};
        QVERIFY(!cs.parse(never));
        QVERIFY(!cs.parse(nullptr));
    }
    // Checked once, after all the failures. A parser that changed an output on any of them would
    // show here, unless a later call put the old value back.
    QCOMPARE(leftFirst, true);
    QCOMPARE(int(model), 8);
    QCOMPARE(int(delay), 120);
    QCOMPARE(bytesOf({a, b, c, d}), hex("01020304"));
    QCOMPARE(int(hue), -7);
    QCOMPARE(on, true);
    QCOMPARE(int(count), 9);
    // The lists must be neither cleared nor extended, which matters because a successful parse
    // appends to them.
    QCOMPARE(first, QList<unsigned char>{0xAB});
    QCOMPARE(second, QList<unsigned char>{0xCD});
}

// The accepted codes have a low hex digit from 0 to 4 and a high digit up to A. The refused ones
// have a low digit of 5 or more, or a high digit of B or more: 0x04 passes and 0x05 does not, 0xA4
// passes and 0xB4 does not. parseInputSourceSave() replaces codes such as 0x05, 0x58 and 0xB0 with
// 0xFF.
void TestCatalogueSenderPicture::getIsInputsource_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("accepted");
    for (int code : {0x00, 0x04, 0x10, 0x44, 0x61, 0x90, 0xA0, 0xA4})
        QTest::addRow("0x%02X accepted", code) << code << true;
    for (int code : {0x05, 0x0F, 0x15, 0x58, 0x5F, 0xB0, 0xB4, 0xC0, 0xFF})
        QTest::addRow("0x%02X refused", code) << code << false;
}

void TestCatalogueSenderPicture::getIsInputsource()
{
    QFETCH(int, code);
    QFETCH(bool, accepted);
    QCOMPARE(P::GetIsInputsource(static_cast<unsigned char>(code)), accepted);
}

// No GUI is needed to run these tests. The .moc include has to stay at the end, after the class
// whose Q_OBJECT code it supplies.
QTEST_GUILESS_MAIN(TestCatalogueSenderPicture)
#include "tst_catalogue_senderpicture.moc"
