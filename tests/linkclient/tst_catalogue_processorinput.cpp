// Video-processor input sources and picture-in-picture: every builder's
// fields and bytes, the video-source test, every parser on good and bad
// replies.

#include "ProcessorCatalogueTest.h"

#include <QLoggingCategory>

using namespace proctest;

namespace {

TG::InputVedioSourceType source(int value)
{
    return static_cast<TG::InputVedioSourceType>(value);
}

const Build readSource = [] { return TG::pryl_readsenderVideoSource(S_ARGS); };
const Build readPipOn = [] { return TG::pryl_readsenderPIPOnOff(S_ARGS); };
const Build readSourceB = [] { return TG::pryl_readsenderInputVedioSourceofCHB(S_ARGS); };
const Build readTransparency = [] { return TG::pryl_readsenderVideoPIPTransparency(S_ARGS); };
const Build readWindowWidth = [] { return TG::pryl_readsenderVideoPIPWindowWidth(S_ARGS); };
const Build readWindowHeight = [] { return TG::pryl_readsenderVideoPIPWindowHeight(S_ARGS); };
const Build readWindowX = [] { return TG::pryl_readsenderVideoPIPWindowOffsetX(S_ARGS); };
const Build readWindowY = [] { return TG::pryl_readsenderVideoPIPWindowOffsetY(S_ARGS); };
const Build readCropOn = [] { return TG::pryl_readsenderPIPCropEnableOrDisable(S_ARGS); };
const Build readCropWidth = [] { return TG::pryl_readsenderVideoPIPCropWidth(S_ARGS); };
const Build readCropHeight = [] { return TG::pryl_readsenderVideoPIPCropHeight(S_ARGS); };
const Build readCropX = [] { return TG::pryl_readsenderVideoPIPCropOffsetX(S_ARGS); };
const Build readCropY = [] { return TG::pryl_readsenderVideoPIPCropOffsetY(S_ARGS); };
const Build readLayout = [] { return TG::pryl_readsenderVideoPIPLayout(S_ARGS); };

} // namespace

class TestCatalogueProcessorInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builders_data();
    void builders();
    void isVideoSource_data();
    void isVideoSource();
    void videoSourceCodeCount();
    void parsers_data();
    void parsers();
    void badReplies_data();
    void badReplies();
};

void TestCatalogueProcessorInput::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestCatalogueProcessorInput::builders_data()
{
    builderColumns();

    addRead("pryl_readsenderVideoSource", readSource, block(0x2D), 1);
    addWrite("pryl_writesenderVideoSource DVI3",
             [] { return TG::pryl_writesenderVideoSource(S_ARGS, source(0x13)); }, block(0x2D), hex("13"));
    addWrite("pryl_writesenderVideoSource low 8 bits",
             [] { return TG::pryl_writesenderVideoSource(S_ARGS, source(0x1A4)); }, block(0x2D), hex("A4"));
    addRead("pryl_readsenderPIPOnOff", readPipOn, block(0x30), 1);
    addWrite("pryl_writesenderPIPOnOff true", [] { return TG::pryl_writesenderPIPOnOff(S_ARGS, true); },
             block(0x30), hex("01"));
    addWrite("pryl_writesenderPIPOnOff false", [] { return TG::pryl_writesenderPIPOnOff(S_ARGS, false); },
             block(0x30), hex("00"));
    addRead("pryl_readsenderInputVedioSourceofCHB", readSourceB, block(0x31), 1);
    addWrite("pryl_writesenderInputVedioSourceofCHB",
             [] { return TG::pryl_writesenderInputVedioSourceofCHB(S_ARGS, source(0x94)); }, block(0x31),
             hex("94"));
    addRead("pryl_readsenderVideoPIPTransparency", readTransparency, block(0x32), 1);
    addWrite("pryl_writesenderVideoPIPTransparency",
             [] { return TG::pryl_writesenderVideoPIPTransparency(S_ARGS, 0xC8); }, block(0x32), hex("C8"));

    // Window.
    addRead("pryl_readsenderVideoPIPWindowWidth", readWindowWidth, block(0x33), 2);
    addWrite("pryl_writesenderVideoPIPWindowWidth",
             [] { return TG::pryl_writesenderVideoPIPWindowWidth(S_ARGS, 0x0102); }, block(0x33), hex("0201"));
    addRead("pryl_readsenderVideoPIPWindowHeight", readWindowHeight, block(0x35), 2);
    addWrite("pryl_writesenderVideoPIPWindowHeight",
             [] { return TG::pryl_writesenderVideoPIPWindowHeight(S_ARGS, 0x0304); }, block(0x35), hex("0403"));
    addRead("pryl_readsenderVideoPIPWindowOffsetX", readWindowX, block(0x37), 2);
    addWrite("pryl_writesenderVideoPIPWindowOffsetX",
             [] { return TG::pryl_writesenderVideoPIPWindowOffsetX(S_ARGS, 0x0506); }, block(0x37), hex("0605"));
    addRead("pryl_readsenderVideoPIPWindowOffsetY", readWindowY, block(0x39), 2);
    addWrite("pryl_writesenderVideoPIPWindowOffsetY unsigned",
             [] { return TG::pryl_writesenderVideoPIPWindowOffsetY(S_ARGS, 0xF708); }, block(0x39), hex("08F7"));
    addWrite("pryl_writesenderVideoPIPWindowRect",
             [] { return TG::pryl_writesenderVideoPIPWindowRect(S_ARGS, 0x1112, 0x1314, 0x1516, 0x1718); },
             block(0x33), hex("1211" "1413" "1615" "1817"));

    // Crop.
    addRead("pryl_readsenderPIPCropEnableOrDisable", readCropOn, block(0x3B), 1);
    addWrite("pryl_writesenderPIPCropEnableOrDisable true",
             [] { return TG::pryl_writesenderPIPCropEnableOrDisable(S_ARGS, true); }, block(0x3B), hex("01"));
    addWrite("pryl_writesenderPIPCropEnableOrDisable false",
             [] { return TG::pryl_writesenderPIPCropEnableOrDisable(S_ARGS, false); }, block(0x3B), hex("00"));
    addRead("pryl_readsenderVideoPIPCropWidth", readCropWidth, block(0x3C), 2);
    addWrite("pryl_writesenderVideoPIPCropWidth",
             [] { return TG::pryl_writesenderVideoPIPCropWidth(S_ARGS, 0x2122); }, block(0x3C), hex("2221"));
    addRead("pryl_readsenderVideoPIPCropHeight", readCropHeight, block(0x3E), 2);
    addWrite("pryl_writesenderVideoPIPCropHeight",
             [] { return TG::pryl_writesenderVideoPIPCropHeight(S_ARGS, 0x2324); }, block(0x3E), hex("2423"));
    addRead("pryl_readsenderVideoPIPCropOffsetX", readCropX, block(0x40), 2);
    addWrite("pryl_writesenderVideoPIPCropOffsetX",
             [] { return TG::pryl_writesenderVideoPIPCropOffsetX(S_ARGS, 0x2526); }, block(0x40), hex("2625"));
    addRead("pryl_readsenderVideoPIPCropOffsetY", readCropY, block(0x42), 2);
    addWrite("pryl_writesenderVideoPIPCropOffsetY",
             [] { return TG::pryl_writesenderVideoPIPCropOffsetY(S_ARGS, 0x2728); }, block(0x42), hex("2827"));
    addWrite("pryl_writesenderVideoPIPCropRect off 100x50 at 10,20",
             [] { return TG::pryl_writesenderVideoPIPCropRect(S_ARGS, false, 100, 50, 10, 20); }, block(0x3B),
             hex("00" "6400" "3200" "0A00" "1400"));
    addWrite("pryl_writesenderVideoPIPCropRect on, distinct values",
             [] { return TG::pryl_writesenderVideoPIPCropRect(S_ARGS, true, 0x3132, 0x3334, 0x3536, 0x3738); },
             block(0x3B), hex("01" "3231" "3433" "3635" "3837"));

    // Layout and swap.
    addRead("pryl_readsenderVideoPIPLayout", readLayout, block(0x44), 1);
    addWrite("pryl_writesenderVideoPIPLayout",
             [] { return TG::pryl_writesenderVideoPIPLayout(S_ARGS, static_cast<TG::PIPLayout>(7)); }, block(0x44),
             hex("07"));
    addWrite("pryl_writesenderWindowSwap", [] { return TG::pryl_writesenderWindowSwap(S_ARGS); }, block(0xEE),
             hex("00"));
}

void TestCatalogueProcessorInput::builders()
{
    checkBuilder();
}

void TestCatalogueProcessorInput::isVideoSource_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("accepted");

    // Kind in the high four bits (VGA 0x0 to USB 0xB), instance 0 to 4.
    for (int code : {0x00, 0x04, 0x14, 0x94, 0xB4, 0x40, 0xA2})
        QTest::addRow("0x%02X", code) << code << true;
    // Instance 5 and above, HDBaseT, unknown kinds.
    for (int code : {0x05, 0x0F, 0x15, 0xB5, 0xC0, 0xC4, 0xD0, 0xFF})
        QTest::addRow("0x%02X", code) << code << false;
}

void TestCatalogueProcessorInput::isVideoSource()
{
    QFETCH(int, code);
    QFETCH(bool, accepted);
    QCOMPARE(TG::IsVideoSource(static_cast<unsigned char>(code)), accepted);
}

void TestCatalogueProcessorInput::videoSourceCodeCount()
{
    int count = 0;
    for (int code = 0; code < 256; ++code)
        count += TG::IsVideoSource(static_cast<unsigned char>(code)) ? 1 : 0;
    QCOMPARE(count, 60);
}

void TestCatalogueProcessorInput::parsers_data()
{
    parserColumns();

    const Parse mainSource = enumParser(&TG::pryl_parsereadsenderVideoSource);
    addParse("main source DVI3", mainSource, readSource, hex("13"), {0x13});
    addParse("main source VGA", mainSource, readSource, hex("00"), {0x00});
    addParse("main source USB4", mainSource, readSource, hex("B4"), {0xB4});
    addParse("main source instance 5", mainSource, readSource, hex("05"), {255});
    addParse("main source HDBaseT", mainSource, readSource, hex("C0"), {255});

    const Parse sourceB = enumParser(&TG::pryl_parsereadsenderInputVedioSourceofCHB);
    addParse("channel B DVI3", sourceB, readSourceB, hex("13"), {0x13});
    addParse("channel B DP4", sourceB, readSourceB, hex("94"), {0x94});
    addParse("channel B HDBaseT", sourceB, readSourceB, hex("C0"), {255});
    addParse("channel B FF", sourceB, readSourceB, hex("FF"), {255});

    const Parse pipOn = flagParser(&TG::pryl_parsereadsenderPIPOnOff);
    addParse("PIP off", pipOn, readPipOn, hex("00"), {0});
    addParse("PIP on", pipOn, readPipOn, hex("01"), {1});
    addParse("PIP any other byte is on", pipOn, readPipOn, hex("02"), {1});

    const Parse cropOn = flagParser(&TG::pryl_parsereadsenderPIPCropEnableOrDisable);
    addParse("crop off", cropOn, readCropOn, hex("00"), {0});
    addParse("crop on", cropOn, readCropOn, hex("01"), {1});
    addParse("crop any other byte is on", cropOn, readCropOn, hex("FF"), {1});

    const Parse transparency = byteParser(&TG::pryl_parsereadsenderVideoPIPTransparency);
    addParse("transparency 200", transparency, readTransparency, hex("C8"), {200});
    addParse("transparency 0", transparency, readTransparency, hex("00"), {0});

    addParse("window width 255", wordParser(&TG::pryl_parsereadsenderVideoPIPWindowWidth), readWindowWidth,
             hex("FF00"), {255});
    addParse("window width 1920", wordParser(&TG::pryl_parsereadsenderVideoPIPWindowWidth), readWindowWidth,
             hex("8007"), {1920});
    addParse("window height", wordParser(&TG::pryl_parsereadsenderVideoPIPWindowHeight), readWindowHeight,
             hex("3804"), {1080});
    addParse("window offset X unsigned", wordParser(&TG::pryl_parsereadsenderVideoPIPWindowOffsetX), readWindowX,
             hex("FFFF"), {65535});
    addParse("window offset Y", wordParser(&TG::pryl_parsereadsenderVideoPIPWindowOffsetY), readWindowY,
             hex("3412"), {0x1234});
    addParse("crop width", wordParser(&TG::pryl_parsereadsenderVideoPIPCropWidth), readCropWidth, hex("0201"),
             {0x0102});
    addParse("crop height", wordParser(&TG::pryl_parsereadsenderVideoPIPCropHeight), readCropHeight, hex("0403"),
             {0x0304});
    addParse("crop offset X", wordParser(&TG::pryl_parsereadsenderVideoPIPCropOffsetX), readCropX, hex("0605"),
             {0x0506});
    addParse("crop offset Y", wordParser(&TG::pryl_parsereadsenderVideoPIPCropOffsetY), readCropY, hex("0880"),
             {0x8008});

    const Parse layout = enumParser(&TG::pryl_parsereadsenderVideoPIPLayout);
    addParse("layout 0", layout, readLayout, hex("00"), {0});
    addParse("layout 7", layout, readLayout, hex("07"), {7});
    addParse("layout 8 is out of range", layout, readLayout, hex("08"), {255});
}

void TestCatalogueProcessorInput::parsers()
{
    checkParser();
}

void TestCatalogueProcessorInput::badReplies_data()
{
    badReplyColumns();
    addBadReplies("pryl_parsereadsenderVideoSource", enumParser(&TG::pryl_parsereadsenderVideoSource), readSource,
                  {kEnumSentinel});
    addBadReplies("pryl_parsereadsenderInputVedioSourceofCHB",
                  enumParser(&TG::pryl_parsereadsenderInputVedioSourceofCHB), readSourceB, {kEnumSentinel});
    addBadReplies("pryl_parsereadsenderPIPOnOff", flagParser(&TG::pryl_parsereadsenderPIPOnOff), readPipOn,
                  {kFlagSentinel});
    addBadReplies("pryl_parsereadsenderPIPCropEnableOrDisable",
                  flagParser(&TG::pryl_parsereadsenderPIPCropEnableOrDisable), readCropOn, {kFlagSentinel});
    addBadReplies("pryl_parsereadsenderVideoPIPTransparency",
                  byteParser(&TG::pryl_parsereadsenderVideoPIPTransparency), readTransparency, {kByteSentinel});
    addBadReplies("pryl_parsereadsenderVideoPIPWindowWidth",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPWindowWidth), readWindowWidth, {kWordSentinel});
    addBadReplies("pryl_parsereadsenderVideoPIPWindowHeight",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPWindowHeight), readWindowHeight, {kWordSentinel});
    addBadReplies("pryl_parsereadsenderVideoPIPWindowOffsetX",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPWindowOffsetX), readWindowX, {kWordSentinel});
    addBadReplies("pryl_parsereadsenderVideoPIPWindowOffsetY",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPWindowOffsetY), readWindowY, {kWordSentinel});
    addBadReplies("pryl_parsereadsenderVideoPIPCropWidth", wordParser(&TG::pryl_parsereadsenderVideoPIPCropWidth),
                  readCropWidth, {kWordSentinel});
    addBadReplies("pryl_parsereadsenderVideoPIPCropHeight",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPCropHeight), readCropHeight, {kWordSentinel});
    addBadReplies("pryl_parsereadsenderVideoPIPCropOffsetX",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPCropOffsetX), readCropX, {kWordSentinel});
    addBadReplies("pryl_parsereadsenderVideoPIPCropOffsetY",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPCropOffsetY), readCropY, {kWordSentinel});
    addBadReplies("pryl_parsereadsenderVideoPIPLayout", enumParser(&TG::pryl_parsereadsenderVideoPIPLayout),
                  readLayout, {kEnumSentinel});
}

void TestCatalogueProcessorInput::badReplies()
{
    checkBadReply();
}

QTEST_GUILESS_MAIN(TestCatalogueProcessorInput)
#include "tst_catalogue_processorinput.moc"
