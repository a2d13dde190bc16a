// DVI inputs of the sending card: input selection, source rectangles, port
// selection, cascade and mosaic, genlock and the source signal state. Every
// builder's fields and bytes, and every parser on good, failed and edge-case
// replies.

#include "CatalogueTestSupport.h"

using namespace CatalogueTest;
using P = TGProtocolParser;

namespace {

const ReplyLine reply(QStringLiteral("63,COM7,0,254,3,0,0,512,0,0,read,2345,T"));

P::DviSelectMode mode(int value)
{
    return static_cast<P::DviSelectMode>(value);
}

// The 46-byte block from 0x02000020 with the fields the parser reads.
QByteArray sourceInfoBlock(unsigned char genlock, unsigned char select, unsigned char selected,
                           const QByteArray& geometry, unsigned char state)
{
    QByteArray block = ramp(46, 0x80); // bytes the parser must not read
    block[0] = static_cast<char>(genlock);
    block[2] = static_cast<char>(select);
    block[3] = static_cast<char>(selected);
    block.replace(6, geometry.size(), geometry);
    block[45] = static_cast<char>(state);
    return block;
}

// A multi-source record: x, y, width, height, fifth value in tenths.
QByteArray multiRecord(quint16 x, quint16 y, quint16 w, quint16 h, quint16 tenths)
{
    QByteArray record;
    for (quint16 v : {x, y, w, h, tenths}) {
        record.append(static_cast<char>(v & 0xFF));
        record.append(static_cast<char>(v >> 8));
    }
    return record;
}

using SignalMap = QMap<unsigned char, bool>;

} // namespace

class TestCatalogueDviLayout : public QObject
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();

    void modeAndSelect_data();
    void modeAndSelect();
    void dviAllParas();
    void dviSignal_data();
    void dviSignal();
    void genlock_data();
    void genlock();
    void sourceInfoAndScreen_data();
    void sourceInfoAndScreen();
    void sourceInfoKeepsOtherKeys();
    void multiSourceParameters();
    void fourDvi();
    void portSelDvi_data();
    void portSelDvi();
    void coaxialPortState();
    void failedRepliesKeepOutputs();
    void isSourceSignal_data();
    void isSourceSignal();
};

void TestCatalogueDviLayout::builders_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<Expect>("expect");

    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto t = kTimeout;

    QTest::newRow("readsenderModeAndSelect")
        << Build([=](bool) { return P::readsenderModeAndSelect(port, d, t, tag); }) << readS(0x02000022, 2);
    QTest::newRow("writesenderModeAndSelect on 0x05")
        << Build([=](bool) { return P::writesenderModeAndSelect(port, d, t, tag, true, mode(0x05)); })
        << writeS(0x02000022, Bc::None, hex("5A05"));
    QTest::newRow("writesenderModeAndSelect off")
        << Build([=](bool) { return P::writesenderModeAndSelect(port, d, t, tag, false, mode(0x05)); })
        << writeS(0x02000022, Bc::None, hex("0000"));
    QTest::newRow("writesenderModeAndSelect on, low byte of 0x161")
        << Build([=](bool) { return P::writesenderModeAndSelect(port, d, t, tag, true, mode(0x161)); })
        << writeS(0x02000022, Bc::None, hex("5A61"));
    QTest::newRow("readsenderDviAllParas")
        << Build([=](bool) { return P::readsenderDviAllParas(port, d, t, tag); }) << readS(0x02000024, 10);
    QTest::newRow("readsenderIsHasDVISignal")
        << Build([=](bool) { return P::readsenderIsHasDVISignal(port, d, t, tag); }) << readS(0x02000017, 1);
    QTest::newRow("readsenderGenlockSycnSignal")
        << Build([=](bool) { return P::readsenderGenlockSycnSignal(port, d, t, tag); }) << readS(0x02000020, 1);
    QTest::newRow("writesenderGenlockSycnSignal on")
        << Build([=](bool) { return P::writesenderGenlockSycnSignal(port, d, t, tag, true); })
        << writeS(0x02000020, Bc::None, hex("20"));
    QTest::newRow("writesenderGenlockSycnSignal off")
        << Build([=](bool) { return P::writesenderGenlockSycnSignal(port, d, t, tag, false); })
        << writeS(0x02000020, Bc::None, hex("00"));
    QTest::newRow("readsenderSourceInfoAndScreenInfo")
        << Build([=](bool) { return P::readsenderSourceInfoAndScreenInfo(port, d, t, tag); })
        << readS(0x02000020, 46);
    QTest::newRow("readSourceSingalState")
        << Build([=](bool) { return P::readSourceSingalState(port, d, t, tag); }) << readS(0x0200004D, 1);
    QTest::newRow("readsendersourcemutiparas")
        << Build([=](bool) { return P::readsendersourcemutiparas(port, d, t, tag); }) << readS(0x02000178, 44);
    QTest::newRow("readsenderCascadeModeofDVI")
        << Build([=](bool) { return P::readsenderCascadeModeofDVI(port, d, t, tag); }) << readS(0x020001A4, 1);
    QTest::newRow("writesenderCascadeModeofDVI low byte of 0x102")
        << Build([=](bool) {
               return P::writesenderCascadeModeofDVI(port, d, t, tag, static_cast<P::CascadeModeofDVI>(0x102));
           })
        << writeS(0x020001A4, Bc::None, hex("02"));
    QTest::newRow("readSenderMosaicorMultiSendersType")
        << Build([=](bool) { return P::readSenderMosaicorMultiSendersType(port, d, t, tag); })
        << readS(0x020001A6, 1);
    QTest::newRow("writesenderMosaicorMultiSendersType on")
        << Build([=](bool) { return P::writesenderMosaicorMultiSendersType(port, d, t, tag, true); })
        << writeS(0x020001A6, Bc::None, hex("A8"));
    QTest::newRow("writesenderMosaicorMultiSendersType off")
        << Build([=](bool) { return P::writesenderMosaicorMultiSendersType(port, d, t, tag, false); })
        << writeS(0x020001A6, Bc::None, hex("00"));
    QTest::newRow("readsenderFourDvi")
        << Build([=](bool) { return P::readsenderFourDvi(port, d, t, tag); }) << readS(0x020001A7, 32);
    // width, height, x, y, then the source: the record of source i lies 8 x i
    // bytes into the four rectangles.
    QTest::newRow("writesenderDVISingelSource source 0")
        << Build([=](bool) { return P::writesenderDVISingelSource(port, d, t, tag, 1920, 1080, 0x0102, 0x0304, 0); })
        << writeS(0x020001A7, Bc::None, hex("8007380402010403"));
    QTest::newRow("writesenderDVISingelSource source 3")
        << Build([=](bool) { return P::writesenderDVISingelSource(port, d, t, tag, 0x0A0B, 0x0C0D, 7, 0x100, 3); })
        << writeS(0x020001BF, Bc::None, hex("0B0A0D0C07000001"));
    // The port comes before the time-out in the read.
    QTest::newRow("readsenderPortSelDvi port 2")
        << Build([=](bool) { return P::readsenderPortSelDvi(port, d, 2, t, tag); }) << readS(0x020001C9, 1);
    QTest::newRow("readsenderPortSelDvi port 15")
        << Build([=](bool) { return P::readsenderPortSelDvi(port, d, 15, t, tag); }) << readS(0x020001D6, 1);
    QTest::newRow("writesenderPortSelDvi DVI 3 on port 2")
        << Build([=](bool) { return P::writesenderPortSelDvi(port, d, t, tag, static_cast<P::PortSelDvi>(3), 2); })
        << writeS(0x020001C9, Bc::None, hex("03"));
    QTest::newRow("writesenderPortSelDvi none on port 0")
        << Build([=](bool) {
               return P::writesenderPortSelDvi(port, d, t, tag, static_cast<P::PortSelDvi>(255), 0);
           })
        << writeS(0x020001C7, Bc::None, hex("FF"));
    QTest::newRow("Read_coaxialportHWStateData")
        << Build([=](bool) { return P::Read_coaxialportHWStateData(port, d, t, tag); }) << readS(0x02200116, 1);
}

void TestCatalogueDviLayout::builders()
{
    QFETCH(Build, build);
    QFETCH(Expect, expect);
    verifyBuilder(build, expect, AddressAsHex | RequestNotEmpty);
}

void TestCatalogueDviLayout::modeAndSelect_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("inputs");

    // The list is appended to, never cleared; the mode is kept when off.
    QTest::newRow("on, 0x61") << hex("5A61") << true << 0x61 << hex("11");
    QTest::newRow("off, 00 05") << hex("0005") << false << 0x33 << hex("115F055801");
    QTest::newRow("off, any first byte but 5A") << hex("5B61") << false << 0x33 << hex("115F055801");
}

void TestCatalogueDviLayout::modeAndSelect()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, on);
    QFETCH(int, mode);
    QFETCH(QByteArray, inputs);

    PackageRequestReadData* package = reply(data);
    PackageGuard guard{package};
    bool outOn = !on;
    P::DviSelectMode outMode = ::mode(0x33);
    QList<unsigned char> list{0x11};
    QVERIFY(P::parsereadsenderModeAndSelect(package, outOn, outMode, list));
    QCOMPARE(outOn, on);
    QCOMPARE(int(outMode), mode);
    QByteArray got;
    for (unsigned char c : list)
        got.append(static_cast<char>(c));
    QCOMPARE(got.toHex(' '), inputs.toHex(' '));
}

void TestCatalogueDviLayout::dviAllParas()
{
    // width rounded up 0x0780, height 0x0438, offset X 400, offset Y 32,
    // exact width 0x0781.
    PackageRequestReadData* package = reply(hex("8007380490012000 8107"));
    PackageGuard guard{package};
    QRect rect;
    unsigned short width = 0;
    QVERIFY(P::parsereadsenderDviAllParas(package, rect, width));
    QCOMPARE(rect, QRect(400, 32, 1920, 1080));
    QCOMPARE(rect.right(), 400 + 1920 - 1);
    QCOMPARE(rect.bottom(), 32 + 1080 - 1);
    QCOMPARE(int(width), 0x0781);
}

void TestCatalogueDviLayout::dviSignal_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("present");
    QTest::newRow("1") << hex("01") << true;
    QTest::newRow("0") << hex("00") << false;
    QTest::newRow("2") << hex("02") << false;
    QTest::newRow("FF") << hex("FF") << false;
}

void TestCatalogueDviLayout::dviSignal()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, present);
    for (bool before : {true, false}) {
        PackageRequestReadData* package = reply(data);
        PackageGuard guard{package};
        bool out = before;
        QVERIFY(P::parsereadsenderIsHasDVISignal(package, out));
        QCOMPARE(out, present);
    }
}

void TestCatalogueDviLayout::genlock_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::newRow("20 sets") << hex("20") << false << true;
    QTest::newRow("00 clears") << hex("00") << true << false;
    QTest::newRow("07 keeps true") << hex("07") << true << true;
    QTest::newRow("07 keeps false") << hex("07") << false << false;
    QTest::newRow("21 keeps false") << hex("21") << false << false;
}

void TestCatalogueDviLayout::genlock()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, before);
    QFETCH(bool, after);
    PackageRequestReadData* package = reply(data);
    PackageGuard guard{package};
    bool flag = before;
    QVERIFY(P::parsereadsenderGenlockSycnSignal(package, flag));
    QCOMPARE(flag, after);
}

void TestCatalogueDviLayout::sourceInfoAndScreen_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("genlock");
    QTest::addColumn<bool>("selectOn");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("inputs");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<SignalMap>("signalMap");

    const QByteArray fullHd = hex("3804 0000 0000 8007"); // height, offset X, offset Y, width
    // State 0x43: bits 0, 1 and 6.
    QTest::newRow("worked example")
        << sourceInfoBlock(0x20, 0x5A, 0x05, fullHd, 0x43) << true << true << 0x05 << hex("AA")
        << QRect(0, 0, 1920, 1080)
        << SignalMap{{0x01, true}, {0x05, true}, {0x58, false}, {0x5F, true}, {0x61, false}};
    QTest::newRow("offset X 400")
        << sourceInfoBlock(0x20, 0x5A, 0x05, hex("3804 9001 0000 8007"), 0x43) << true << true << 0x05
        << hex("AA") << QRect(400, 0, 1920, 1080)
        << SignalMap{{0x01, true}, {0x05, true}, {0x58, false}, {0x5F, true}, {0x61, false}};
    // Not selected: the list is replaced, the mode kept.
    QTest::newRow("selection off, genlock off")
        << sourceInfoBlock(0x00, 0x00, 0x61, hex("0003 2000 1000 0004"), 0x00) << false << false << 0x33
        << hex("015F0558") << QRect(0x20, 0x10, 0x400, 0x300)
        << SignalMap{{0x01, false}, {0x05, false}, {0x58, false}, {0x5F, false}, {0x61, false}};
    QTest::newRow("genlock byte 0x21 is off")
        << sourceInfoBlock(0x21, 0x5A, 0x58, fullHd, 0x00) << false << true << 0x58 << hex("AA")
        << QRect(0, 0, 1920, 1080)
        << SignalMap{{0x01, false}, {0x05, false}, {0x58, false}, {0x5F, false}, {0x61, false}};
    // Any of bits 2 to 5 stands for the input 0x61.
    for (int bit = 2; bit <= 5; ++bit) {
        QTest::addRow("bit %d: input 0x61", bit)
            << sourceInfoBlock(0x20, 0x5A, 0x61, fullHd, static_cast<unsigned char>(1 << bit)) << true << true
            << 0x61 << hex("AA") << QRect(0, 0, 1920, 1080)
            << SignalMap{{0x01, false}, {0x05, false}, {0x58, false}, {0x5F, false}, {0x61, true}};
    }
    QTest::newRow("all bits")
        << sourceInfoBlock(0x20, 0x5A, 0x01, fullHd, 0xFF) << true << true << 0x01 << hex("AA")
        << QRect(0, 0, 1920, 1080)
        << SignalMap{{0x01, true}, {0x05, true}, {0x58, false}, {0x5F, true}, {0x61, true}};
}

void TestCatalogueDviLayout::sourceInfoAndScreen()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, genlock);
    QFETCH(bool, selectOn);
    QFETCH(int, mode);
    QFETCH(QByteArray, inputs);
    QFETCH(QRect, screen);
    QFETCH(SignalMap, signalMap);

    PackageRequestReadData* package = reply(block);
    PackageGuard guard{package};
    bool outGenlock = !genlock;
    bool outSelect = !selectOn;
    P::DviSelectMode outMode = ::mode(0x33);
    QList<unsigned char> list{0xAA};
    // A map from an earlier poll that saw every input with a signal: every
    // input key must be rewritten, none may stay stale.
    SignalMap signalsOut{{0x01, true}, {0x05, true}, {0x58, true}, {0x5F, true}, {0x61, true}};
    QRect outScreen(1, 2, 3, 4);
    QVERIFY(P::parsesenderSourceInfoAndScreenInfo(package, outGenlock, outSelect, outMode, list, signalsOut,
                                                  outScreen));
    QCOMPARE(outGenlock, genlock);
    QCOMPARE(outSelect, selectOn);
    QCOMPARE(int(outMode), mode);
    QByteArray got;
    for (unsigned char c : list)
        got.append(static_cast<char>(c));
    QCOMPARE(got.toHex(' '), inputs.toHex(' '));
    QCOMPARE(outScreen, screen);
    QCOMPARE(signalsOut, signalMap);
}

void TestCatalogueDviLayout::sourceInfoKeepsOtherKeys()
{
    // The map is not cleared: keys of other inputs stay as they were.
    PackageRequestReadData* package = reply(sourceInfoBlock(0x20, 0x5A, 0x05, hex("3804000000008007"), 0x01));
    PackageGuard guard{package};
    bool genlock = false;
    bool selectOn = false;
    P::DviSelectMode mode = ::mode(0);
    QList<unsigned char> list;
    SignalMap map{{0x77, true}, {0x61, true}};
    QRect screen;
    QVERIFY(P::parsesenderSourceInfoAndScreenInfo(package, genlock, selectOn, mode, list, map, screen));
    QCOMPARE(map.value(0x77), true);
    QCOMPARE(map.value(0x61), false); // a lost signal never stays "present"
    QCOMPARE(map.value(0x01), true);
    QCOMPARE(map.size(), 6);
    QVERIFY(list.isEmpty());
}

void TestCatalogueDviLayout::multiSourceParameters()
{
    QByteArray data = hex("0201 0403");
    data += multiRecord(0, 0, 1920, 1080, 599);       // 59.9 Hz reads as 59
    data += multiRecord(0x10, 0x20, 0x30, 0x40, 600);  // 60
    data += multiRecord(1, 2, 3, 4, 9);                // 0.9 reads as 0
    data += multiRecord(0xFFFF, 5, 6, 7, 0xFFFF);      // 6553.5 reads as 6553
    QCOMPARE(data.size(), 44);

    PackageRequestReadData* package = reply(data);
    PackageGuard guard{package};
    unsigned short first = 0;
    unsigned short second = 0;
    QList<float> values{-1.0f};
    QList<QRect> rects{QRect(9, 9, 9, 9)};
    QVERIFY(P::parsereadsendersourcemutiparas(package, first, second, values, rects));
    QCOMPARE(int(first), 0x0102);
    QCOMPARE(int(second), 0x0304);
    // Appended to what the lists held.
    QCOMPARE(values, (QList<float>{-1.0f, 59.0f, 60.0f, 0.0f, 6553.0f}));
    QCOMPARE(rects, (QList<QRect>{QRect(9, 9, 9, 9), QRect(0, 0, 1920, 1080), QRect(0x10, 0x20, 0x30, 0x40),
                                  QRect(1, 2, 3, 4), QRect(0xFFFF, 5, 6, 7)}));
}

void TestCatalogueDviLayout::fourDvi()
{
    QByteArray data = hex("8007380400000000");      // source 0: 1920 x 1080 at 0, 0
    data += hex("0004 0003 9001 2000");              // source 1: 1024 x 768 at 400, 32
    data += hex("0100 0200 0300 0400");              // source 2: 1 x 2 at 3, 4
    data += hex("FFFF 0100 0000 FFFF");              // source 3
    QCOMPARE(data.size(), 32);

    PackageRequestReadData* package = reply(data);
    PackageGuard guard{package};
    QMap<unsigned char, QRect> rects{{1, QRect(5, 5, 5, 5)}, {7, QRect(7, 7, 7, 7)}};
    QVERIFY(P::parsereadsenderFourDvi(package, rects));
    QCOMPARE(rects.size(), 5);
    QCOMPARE(rects.value(0), QRect(0, 0, 1920, 1080));
    QCOMPARE(rects.value(1), QRect(400, 32, 1024, 768));
    QCOMPARE(rects.value(2), QRect(3, 4, 1, 2));
    QCOMPARE(rects.value(3), QRect(0, 0xFFFF, 0xFFFF, 1));
    QCOMPARE(rects.value(7), QRect(7, 7, 7, 7)); // untouched
}

void TestCatalogueDviLayout::portSelDvi_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("value");
    QTest::newRow("1") << hex("01") << 1;
    QTest::newRow("2") << hex("02") << 2;
    QTest::newRow("3") << hex("03") << 3;
    QTest::newRow("0 is none") << hex("00") << 255;
    QTest::newRow("4 is none") << hex("04") << 255;
    QTest::newRow("FF is none") << hex("FF") << 255;
}

void TestCatalogueDviLayout::portSelDvi()
{
    QFETCH(QByteArray, data);
    QFETCH(int, value);
    PackageRequestReadData* package = reply(data);
    PackageGuard guard{package};
    auto out = static_cast<P::PortSelDvi>(77);
    QVERIFY(P::parsereadsenderPortSelDvi(package, out));
    QCOMPARE(int(out), value);
}

void TestCatalogueDviLayout::coaxialPortState()
{
    {
        PackageRequestReadData* package = reply(hex("5C"));
        PackageGuard guard{package};
        QByteArray out = hex("0102");
        int count = -3;
        QVERIFY(P::Parse_coaxialportHWStateData(package, &out, &count));
        QCOMPARE(out, hex("5C"));
        QCOMPARE(count, 1);
        // Without somewhere to put the results the parser refuses.
        QVERIFY(!P::Parse_coaxialportHWStateData(package, nullptr, &count));
        out = hex("0102");
        QVERIFY(!P::Parse_coaxialportHWStateData(package, &out, nullptr));
        QVERIFY(out.isEmpty());
    }
    // The array is cleared first, also when the reply then fails; the count
    // is left alone.
    QList<BadReply> bad = badReplies(1);
    bad.append({"two bytes", hex("5C5D"), QStringLiteral("ok"), QStringLiteral("ok"), 0, -1});
    for (const BadReply& b : bad) {
        PackageRequestReadData* package = reply.bad(b);
        PackageGuard guard{package};
        QByteArray out = hex("0102");
        int count = -3;
        QVERIFY2(!P::Parse_coaxialportHWStateData(package, &out, &count), b.name);
        QVERIFY2(out.isEmpty(), b.name);
        QCOMPARE(count, -3);
    }
    QByteArray out = hex("0102");
    int count = -3;
    QVERIFY(!P::Parse_coaxialportHWStateData(nullptr, &out, &count));
    QVERIFY(out.isEmpty());
    QCOMPARE(count, -3);
}

void TestCatalogueDviLayout::failedRepliesKeepOutputs()
{
    struct Case
    {
        int length;
        std::function<bool(PackageRequestReadData*)> parse;
    };

    // Sentinels every parser must leave as they are.
    bool on = true;
    P::DviSelectMode mode = ::mode(0x33);
    QList<unsigned char> inputs{0xAA};
    QRect rect(1, 2, 3, 4);
    unsigned short width = 0x1234;
    bool flag = true;
    bool genlock = true;
    SignalMap signalMap{{0x61, true}};
    unsigned short first = 0x1111;
    unsigned short second = 0x2222;
    QList<float> values{1.5f};
    QList<QRect> rects{QRect(5, 6, 7, 8)};
    QMap<unsigned char, QRect> four{{0, QRect(1, 1, 1, 1)}};
    auto portSel = static_cast<P::PortSelDvi>(2);

    const QList<Case> cases{
        {2, [&](PackageRequestReadData* r) { return P::parsereadsenderModeAndSelect(r, on, mode, inputs); }},
        {10, [&](PackageRequestReadData* r) { return P::parsereadsenderDviAllParas(r, rect, width); }},
        {1, [&](PackageRequestReadData* r) { return P::parsereadsenderIsHasDVISignal(r, flag); }},
        {1, [&](PackageRequestReadData* r) { return P::parsereadsenderGenlockSycnSignal(r, genlock); }},
        {46,
         [&](PackageRequestReadData* r) {
             return P::parsesenderSourceInfoAndScreenInfo(r, genlock, on, mode, inputs, signalMap, rect);
         }},
        {44,
         [&](PackageRequestReadData* r) {
             return P::parsereadsendersourcemutiparas(r, first, second, values, rects);
         }},
        {32, [&](PackageRequestReadData* r) { return P::parsereadsenderFourDvi(r, four); }},
        {1, [&](PackageRequestReadData* r) { return P::parsereadsenderPortSelDvi(r, portSel); }},
    };

    for (const Case& c : cases) {
        QList<BadReply> bad = badReplies(c.length);
        for (const BadReply& b : bad) {
            PackageRequestReadData* package = reply.bad(b);
            PackageGuard guard{package};
            QVERIFY2(!c.parse(package), qPrintable(QStringLiteral("%1 (%2 bytes)").arg(b.name).arg(c.length)));
        }
        PackageRequestReadData* never = unanswered(c.length);
        PackageGuard guard{never};
        QVERIFY(!c.parse(never));
        QVERIFY(!c.parse(nullptr));
    }

    QCOMPARE(on, true);
    QCOMPARE(int(mode), 0x33);
    QCOMPARE(inputs, QList<unsigned char>{0xAA});
    QCOMPARE(rect, QRect(1, 2, 3, 4));
    QCOMPARE(int(width), 0x1234);
    QCOMPARE(flag, true);
    QCOMPARE(genlock, true);
    QCOMPARE(signalMap, (SignalMap{{0x61, true}}));
    QCOMPARE(int(first), 0x1111);
    QCOMPARE(int(second), 0x2222);
    QCOMPARE(values, QList<float>{1.5f});
    QCOMPARE(rects, QList<QRect>{QRect(5, 6, 7, 8)});
    QCOMPARE(four, (QMap<unsigned char, QRect>{{0, QRect(1, 1, 1, 1)}}));
    QCOMPARE(int(portSel), 2);
}

void TestCatalogueDviLayout::isSourceSignal_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("present");
    QTest::newRow("0x43 has 0x03") << 0x43 << 0x03 << true;
    QTest::newRow("0x41 lacks bit 1") << 0x41 << 0x03 << false;
    QTest::newRow("0x40 has 0x40") << 0x40 << 0x40 << true;
    QTest::newRow("0x3C has 0x3C") << 0x3C << 0x3C << true;
    QTest::newRow("0x04 lacks 0x3C") << 0x04 << 0x3C << false;
    QTest::newRow("empty mask") << 0x00 << 0x00 << true;
}

void TestCatalogueDviLayout::isSourceSignal()
{
    QFETCH(int, state);
    QFETCH(int, mask);
    QFETCH(bool, present);
    QCOMPARE(P::isSourceSignal(static_cast<unsigned char>(state), static_cast<unsigned char>(mask)), present);
}

QTEST_GUILESS_MAIN(TestCatalogueDviLayout)
#include "tst_catalogue_dvilayout.moc"
