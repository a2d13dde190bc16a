// Sending-card video window, 3D, audio, backup state, sync and totals,
// hot-backup table and controller information: every builder's fields and
// bytes, the refused short arrays, and every parser on good and bad replies.

#include "CatalogueTestSupport.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>

using namespace CatalogueTest;

using ParseBytes = std::function<bool(PackageRequestReadData*, QByteArray*)>;
// QtTest carries row values in a QVariant, so this callable type must be a known metatype before
// addColumn<ParseBytes> and QFETCH can use it. The macro has to stay at global scope, outside the
// namespace below.
Q_DECLARE_METATYPE(ParseBytes)

namespace {

const ReplyAt reply(kSender);

// One parser that hands its payload back as raw bytes. Parsers that decode into a bool or an enum
// have tests of their own further down.
struct ByteParser
{
    const char* name;
    ParseBytes parse;
    quint32 address;
    int length;
    bool clears; // empties the array before its check
};

// Feeds both the good-reply and the bad-reply test, so a parser added here is covered by both. Its
// clears flag must be true if a failure leaves the caller's array empty, and false if it leaves
// the old bytes alone.
QList<ByteParser> allByteParsers()
{
    return {
        {"parsereadsenderVideoscreenoffset", TG::parsereadsenderVideoscreenoffset, 0x02200001, 4, false},
        {"parsereadsenderVideowindowrect", TG::parsereadsenderVideowindowrect, 0x0220000D, 8, false},
        {"parsereadsenderVideoinputcut", TG::parsereadsenderVideoinputcut, 0x02200005, 8, false},
        {"parsereadsenderVideosValue", TG::parsereadsenderVideosValue, 0x02200000, 256, false},
        {"parseSenderThreeDPerSpace", TG::parseSenderThreeDPerSpace, 0x02000041, 2, false},
        {"Parse_AudioControl", TG::Parse_AudioControl, 0x0200000B, 1, true},
        {"Parse_ControllerBaseInfo", TG::Parse_ControllerBaseInfo, 0x02000000, 256, true},
    };
}

} // namespace

// QtTest pairs a test slot with its rows by name, the same name plus _data, so the two have to be
// renamed together.
class TestCatalogueVideoWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builders_data();
    void builders();
    void refusedBuilders_data();
    void refusedBuilders();
    void byteParsers_data();
    void byteParsers();
    void byteParsersRefuseBadReplies_data();
    void byteParsersRefuseBadReplies();
    void enable3D_data();
    void enable3D();
    void threeDParameters_data();
    void threeDParameters();
    void audioControl_data();
    void audioControl();
    void valueParsersKeepOutputsOnBadReplies_data();
    void valueParsersKeepOutputsOnBadReplies();
};

// Debug output is switched off, but warnings must still get through: refusedBuilders waits for one
// and fails if it does not arrive.
void TestCatalogueVideoWindow::initTestCase()
{
    // The reply check's reasons are asserted in the frame test; here they
    // would only bury the results.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestCatalogueVideoWindow::builders_data()
{
    builderRowColumns();

    // The lambdas below copy this array, since they may run after this function has returned and
    // its locals are gone.
    const QByteArray eight = hex("8081828384858687");

    addRead("readsenderVideoscalingmode", [] { return TG::readsenderVideoscalingmode(S_ARGS); }, kSender, 0x02200000,
            1);
    addWrite("writesenderVideoscalingmode",
             [](bool bc) { return TG::writesenderVideoscalingmode(S_ARGS, bc, 0x07); }, kSender, 0x02200000, hex("07"));
    // The 256-byte read starts at the address of the one-byte scaling mode and spans its
    // neighbours: counted from 0x02200000, the screen offset is at 1 to 4, the input cut at 5 to
    // 12 and the window at 13 (0x0D) to 20.
    addRead("readsenderVideosValue", [] { return TG::readsenderVideosValue(S_ARGS); }, kSender, 0x02200000, 256);
    addRead("readsenderVideoscreenoffset", [] { return TG::readsenderVideoscreenoffset(S_ARGS); }, kSender, 0x02200001,
            4);
    // Never broadcast.
    addWriteNoBc("writesenderVideoscreenoffset",
                 [] { return TG::writesenderVideoscreenoffset(S_ARGS, hex("11223344")); }, kSender, 0x02200001,
                 hex("11223344"));
    // A longer array is cut to the field size and not refused: the fifth byte, 55, must not spill
    // into the input cut at 0x02200005. Arrays that are too short are refused, see
    // refusedBuilders_data.
    addWriteNoBc("writesenderVideoscreenoffset sends four of five bytes",
                 [] { return TG::writesenderVideoscreenoffset(S_ARGS, hex("1122334455")); }, kSender, 0x02200001,
                 hex("11223344"));
    addRead("readsenderVideoinputcut", [] { return TG::readsenderVideoinputcut(S_ARGS); }, kSender, 0x02200005, 8);
    addWrite("writesenderVideoinputcut",
             [eight](bool bc) { return TG::writesenderVideoinputcut(S_ARGS, bc, eight); }, kSender, 0x02200005, eight);
    addRead("readsenderVideowindowrect", [] { return TG::readsenderVideowindowrect(S_ARGS); }, kSender, 0x0220000D, 8);
    addWrite("writesenderVideowindowrect",
             [eight](bool bc) { return TG::writesenderVideowindowrect(S_ARGS, bc, eight); }, kSender, 0x0220000D,
             eight);
    addWrite("writesenderVideowindowrect sends eight of nine bytes",
             [eight](bool bc) { return TG::writesenderVideowindowrect(S_ARGS, bc, eight + hex("ff")); }, kSender,
             0x0220000D, eight);
    addRead("readSenderEnable3DStateSpace", [] { return TG::readSenderEnable3DStateSpace(S_ARGS); }, kSender,
            0x02000039,
            1);
    // On is sent as A8, not as 01; enable3D checks that the parser takes the same value for on.
    addWrite("writeSenderEnable3DStateSpace on",
             [](bool bc) { return TG::writeSenderEnable3DStateSpace(S_ARGS, bc, true); }, kSender, 0x02000039,
             hex("a8"));
    addWrite("writeSenderEnable3DStateSpace off",
             [](bool bc) { return TG::writeSenderEnable3DStateSpace(S_ARGS, bc, false); }, kSender, 0x02000039,
             hex("00"));
    addRead("readSenderThreeDPerSpace", [] { return TG::readSenderThreeDPerSpace(S_ARGS); }, kSender, 0x02000041, 2);
    addWrite("writeSenderThreeDPerSpace",
             [](bool bc) { return TG::writeSenderThreeDPerSpace(S_ARGS, bc, hex("3218")); }, kSender, 0x02000041,
             hex("3218"));
    addRead("Read_AudioControl", [] { return TG::Read_AudioControl(S_ARGS); }, kSender, 0x0200000B, 1);
    addWrite("Set_AudioControl", [](bool bc) { return TG::Set_AudioControl(S_ARGS, bc, hex("01")); }, kSender,
             0x0200000B,
             hex("01"));
    addRead("readSenderBKinfo", [] { return TG::readSenderBKinfo(S_ARGS); }, kSender, 0x0200009D, 1);
    addWrite("writeSenderBKinfo", [](bool bc) { return TG::writeSenderBKinfo(S_ARGS, bc, hex("03")); }, kSender,
             0x0200009D,
             hex("03"));
    // Five bytes go out: the flag, then both numbers as 16-bit words, low byte first, so 128
    // (0x0080) becomes 80 00. The numbers are sent even when the flag is off.
    addWrite("setSender_EnableSyncAndTotalData off 128 128",
             [](bool bc) { return TG::setSender_EnableSyncAndTotalData(S_ARGS, bc, false, 128, 128); }, kSender,
             0x020000D4, hex("0080008000"));
    // 1920 is 0x0780 and goes out as 80 07, 1080 is 0x0438 and goes out as 38 04. Two different
    // numbers also show their order, which the row above cannot.
    addWrite("setSender_EnableSyncAndTotalData on 1920 1080",
             [](bool bc) { return TG::setSender_EnableSyncAndTotalData(S_ARGS, bc, true, 1920, 1080); }, kSender,
             0x020000D4, hex("0180073804"));
    addRead("Read_ControllerBaseInfo", [] { return TG::Read_ControllerBaseInfo(S_ARGS); }, kSender, 0x02000000, 256);
    // The address sent is base plus offset: 0x05065000 + 8 = 0x05065008.
    addRead("readHotBackUpInfo base 0x05065000 offset 8",
            [] { return TG::readHotBackUpInfo(S_ARGS, 0x05065000, 8, 34); }, kSender, 0x05065008, 34);
    addWrite("writeHotBackUpInfo takes length bytes",
             [](bool bc) { return TG::writeHotBackUpInfo(S_ARGS, bc, 0x05065000, 0x10, 3, hex("0a0b0c0d")); }, kSender,
             0x05065010, hex("0a0b0c"));
    // The sum carries into the high half.
    addWrite("writeHotBackUpInfo offset crosses 64 KiB",
             [](bool bc) { return TG::writeHotBackUpInfo(S_ARGS, bc, 0x0506FFF0, 0x20, 2, hex("5566")); }, kSender,
             0x05070010, hex("5566"));
}

void TestCatalogueVideoWindow::builders()
{
    verifyBuilderRow(WriteResultOk);
}

void TestCatalogueVideoWindow::refusedBuilders_data()
{
    QTest::addColumn<Make>("make");

    // Make is spelled out because streaming into a row takes the type from the argument, and a
    // bare lambda would not match the column.
    QTest::newRow("screen offset: three bytes")
        << Make([] { return TG::writesenderVideoscreenoffset(S_ARGS, hex("112233")); });
    QTest::newRow("input cut: seven bytes")
        << Make([] { return TG::writesenderVideoinputcut(S_ARGS, true, pattern(7)); });
    QTest::newRow("window: empty") << Make([] { return TG::writesenderVideowindowrect(S_ARGS, false, {}); });
    QTest::newRow("audio control: empty") << Make([] { return TG::Set_AudioControl(S_ARGS, true, {}); });
    QTest::newRow("backup state: empty") << Make([] { return TG::writeSenderBKinfo(S_ARGS, false, {}); });
    QTest::newRow("hot backup write: four bytes for length 5")
        << Make([] { return TG::writeHotBackUpInfo(S_ARGS, true, 0x05065000, 0, 5, pattern(4)); });
    // A check for too few bytes alone would let this through, since 4 is not less than -1; the
    // negative length needs a check of its own.
    QTest::newRow("hot backup write: negative length")
        << Make([] { return TG::writeHotBackUpInfo(S_ARGS, true, 0x05065000, 0, -1, pattern(4)); });
    QTest::newRow("hot backup read: negative length")
        << Make([] { return TG::readHotBackUpInfo(S_ARGS, 0x05065000, 0, -1); });
}

void TestCatalogueVideoWindow::refusedBuilders()
{
    QFETCH(Make, make);
    // Has to be set before the builder runs. The test also fails if no matching warning comes, so
    // a silent refusal does not pass.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    // Takes ownership, so a package built against expectation is still freed when the check below
    // fails.
    std::unique_ptr<PackageBase> package(make());
    QVERIFY(!package);
}

void TestCatalogueVideoWindow::byteParsers_data()
{
    QTest::addColumn<ParseBytes>("parse");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("length");
    for (const ByteParser& p : allByteParsers())
        QTest::newRow(p.name) << p.parse << p.address << p.length;
}

void TestCatalogueVideoWindow::byteParsers()
{
    QFETCH(ParseBytes, parse);
    QFETCH(quint32, address);
    QFETCH(int, length);

    auto package = reply(address, pattern(length), length);
    QVERIFY(package);
    QByteArray out = hex("0102030405"); // replaced, whatever its size
    QVERIFY(parse(package.get(), &out));
    QCOMPARE(out.toHex(' '), pattern(length).toHex(' '));
    // The reply is still the good one, so the null output alone must make the parser return false.
    QVERIFY(!parse(package.get(), nullptr));
}

// Crosses the parser list with the kinds from badKinds and names each row after both, so a failure
// tells which pair broke.
void TestCatalogueVideoWindow::byteParsersRefuseBadReplies_data()
{
    QTest::addColumn<ParseBytes>("parse");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("clears");
    QTest::addColumn<Bad>("bad");
    for (const ByteParser& p : allByteParsers()) {
        for (const auto& b : badKinds()) {
            const QByteArray name = QByteArray(p.name) + ": " + b.name;
            QTest::newRow(name.constData()) << p.parse << p.address << p.length << p.clears << b.bad;
        }
    }
}

void TestCatalogueVideoWindow::byteParsersRefuseBadReplies()
{
    QFETCH(ParseBytes, parse);
    QFETCH(quint32, address);
    QFETCH(int, length);
    QFETCH(bool, clears);
    QFETCH(Bad, bad);

    auto package = reply.bad(bad, address, length);
    // Kind Null may yield no package, and the parser then gets a null pointer. For the other kinds
    // a missing package would quietly turn the row into that same null case, so it is ruled out
    // first.
    if (bad != Bad::Null)
        QVERIFY(package);
    // Three known bytes tell the outcomes apart: an emptied array, an untouched one, and a partly
    // copied payload that matches neither.
    QByteArray out = hex("aabbcc");
    QVERIFY(!parse(package.get(), &out));
    QCOMPARE(out.toHex(' '), clears ? QByteArray() : QByteArray("aa bb cc"));
}

void TestCatalogueVideoWindow::enable3D_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("A8") << hex("a8") << true;
    // Of the bytes tried here A8 alone means on; 01 and FF parse successfully but count as off.
    QTest::newRow("01") << hex("01") << false;
    QTest::newRow("00") << hex("00") << false;
    QTest::newRow("FF") << hex("ff") << false;
}

void TestCatalogueVideoWindow::enable3D()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, enabled);
    auto package = reply(0x02000039, bytes, 1);
    QVERIFY(package);
    // Run from both starting values: if got already held the expected one, a parser that returned
    // true without writing it would pass.
    for (bool stale : {true, false}) {
        bool got = stale;
        QVERIFY(TG::parseSenderEnable3DStateSpace(package.get(), got));
        QCOMPARE(got, enabled);
    }
}

// The first byte is the on flag, with 32 hex as its on value, and the second is the model: 18
// gives 24, 08 gives 8, and the other values tried (10, 00 and FF) give 0.
void TestCatalogueVideoWindow::threeDParameters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("model");
    QTest::newRow("32 18") << hex("3218") << true << 24;
    QTest::newRow("20 10") << hex("2010") << false << 0;
    QTest::newRow("32 08") << hex("3208") << true << 8;
    QTest::newRow("32 00") << hex("3200") << true << 0;
    // The two bytes are judged apart: 33 turns the flag off, yet the model is still read as 24.
    QTest::newRow("33 18") << hex("3318") << false << 24;
    QTest::newRow("32 FF") << hex("32ff") << true << 0;
    QTest::newRow("00 00") << hex("0000") << false << 0;
}

void TestCatalogueVideoWindow::threeDParameters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, enabled);
    QFETCH(int, model);
    auto package = reply(0x02000041, bytes, 2);
    QVERIFY(package);
    bool gotEnabled = !enabled;
    // Starts away from the expected value so that an unwritten output shows: a row expecting 8
    // starts from Model3D_24, the rows expecting 24 or 0 start from Model3D_8.
    TG::Model3D gotModel = model == 8 ? TG::Model3D_24 : TG::Model3D_8;
    QVERIFY(TG::parseSenderThreeDPerSpaceOther(package.get(), gotEnabled, gotModel));
    QCOMPARE(gotEnabled, enabled);
    QCOMPARE(int(gotModel), model);
}

void TestCatalogueVideoWindow::audioControl_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("control");
    QTest::newRow("00") << hex("00") << 0;
    QTest::newRow("01") << hex("01") << 1;
    // An unknown byte is not a failure: the parser still returns true and reports 255, so a caller
    // has to look at the value as well as the result.
    QTest::newRow("02 is unknown") << hex("02") << 255;
    QTest::newRow("FF is unknown") << hex("ff") << 255;
}

void TestCatalogueVideoWindow::audioControl()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, control);
    auto package = reply(0x0200000B, bytes, 1);
    QVERIFY(package);
    // Starts on 0 when 1 is expected and on 1 otherwise, so an output left unwritten cannot pass.
    auto got = static_cast<TG::AudioControl>(control == 1 ? 0 : 1);
    QVERIFY(TG::Parse_AudioControlOther(package.get(), got));
    QCOMPARE(int(got), control);
}

void TestCatalogueVideoWindow::valueParsersKeepOutputsOnBadReplies_data()
{
    QTest::addColumn<Bad>("bad");
    for (const auto& b : badKinds())
        QTest::newRow(b.name) << b.bad;
}

// When these parsers return false they must leave their outputs as they were, so a caller keeps
// the setting it already had.
void TestCatalogueVideoWindow::valueParsersKeepOutputsOnBadReplies()
{
    QFETCH(Bad, bad);

    // Both starting values are needed: with one of them, a parser that wrote that same value on
    // failure would go unnoticed.
    for (bool stale : {true, false}) {
        auto package = reply.bad(bad, 0x02000039, 1);
        bool enabled = stale;
        QVERIFY(!TG::parseSenderEnable3DStateSpace(package.get(), enabled));
        QCOMPARE(enabled, stale);
    }
    {
        auto package = reply.bad(bad, 0x02000041, 2);
        bool enabled = true;
        TG::Model3D model = TG::Model3D_8;
        QVERIFY(!TG::parseSenderThreeDPerSpaceOther(package.get(), enabled, model));
        QCOMPARE(enabled, true);
        QCOMPARE(model, TG::Model3D_8);
    }
    {
        auto package = reply.bad(bad, 0x0200000B, 1);
        TG::AudioControl control = TG::AudioControl_1;
        QVERIFY(!TG::Parse_AudioControlOther(package.get(), control));
        QCOMPARE(control, TG::AudioControl_1);
    }
}

// Runs under QCoreApplication, so no display is needed. The moc include after it supplies the
// meta-object code that a Q_OBJECT class defined in a .cpp file needs to link.
QTEST_GUILESS_MAIN(TestCatalogueVideoWindow)
#include "tst_catalogue_videowindow.moc"
