// Video-processor input sources and picture-in-picture: every builder's
// fields and bytes, the video-source test, every parser on good and bad
// replies.

#include "CatalogueTestSupport.h"

#include <QLoggingCategory>

using namespace CatalogueTest;

namespace {

TG::InputVedioSourceType source(int value)
{
    return static_cast<TG::InputVedioSourceType>(value);
}

const Make readSource = [] { return TG::pryl_readsenderVideoSource(S_ARGS); };
const Make readPipOn = [] { return TG::pryl_readsenderPIPOnOff(S_ARGS); };
const Make readSourceB = [] { return TG::pryl_readsenderInputVedioSourceofCHB(S_ARGS); };
const Make readTransparency = [] { return TG::pryl_readsenderVideoPIPTransparency(S_ARGS); };
const Make readWindowWidth = [] { return TG::pryl_readsenderVideoPIPWindowWidth(S_ARGS); };
const Make readWindowHeight = [] { return TG::pryl_readsenderVideoPIPWindowHeight(S_ARGS); };
const Make readWindowX = [] { return TG::pryl_readsenderVideoPIPWindowOffsetX(S_ARGS); };
const Make readWindowY = [] { return TG::pryl_readsenderVideoPIPWindowOffsetY(S_ARGS); };
const Make readCropOn = [] { return TG::pryl_readsenderPIPCropEnableOrDisable(S_ARGS); };
const Make readCropWidth = [] { return TG::pryl_readsenderVideoPIPCropWidth(S_ARGS); };
const Make readCropHeight = [] { return TG::pryl_readsenderVideoPIPCropHeight(S_ARGS); };
const Make readCropX = [] { return TG::pryl_readsenderVideoPIPCropOffsetX(S_ARGS); };
const Make readCropY = [] { return TG::pryl_readsenderVideoPIPCropOffsetY(S_ARGS); };
const Make readLayout = [] { return TG::pryl_readsenderVideoPIPLayout(S_ARGS); };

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
    builderRowColumns();

    addRead("pryl_readsenderVideoSource", readSource, kSender, block(0x2D), 1);
    addWriteNoBc("pryl_writesenderVideoSource DVI3",
             [] { return TG::pryl_writesenderVideoSource(S_ARGS, source(0x13)); }, kSender, block(0x2D), hex("13"));
    addWriteNoBc("pryl_writesenderVideoSource low 8 bits",
             [] { return TG::pryl_writesenderVideoSource(S_ARGS, source(0x1A4)); }, kSender, block(0x2D), hex("A4"));
    addRead("pryl_readsenderPIPOnOff", readPipOn, kSender, block(0x30), 1);
    addWriteNoBc("pryl_writesenderPIPOnOff true", [] { return TG::pryl_writesenderPIPOnOff(S_ARGS, true); }, kSender,
             block(0x30), hex("01"));
    addWriteNoBc("pryl_writesenderPIPOnOff false", [] { return TG::pryl_writesenderPIPOnOff(S_ARGS, false); }, kSender,
             block(0x30), hex("00"));
    addRead("pryl_readsenderInputVedioSourceofCHB", readSourceB, kSender, block(0x31), 1);
    addWriteNoBc("pryl_writesenderInputVedioSourceofCHB",
             [] { return TG::pryl_writesenderInputVedioSourceofCHB(S_ARGS, source(0x94)); }, kSender, block(0x31),
             hex("94"));
    addRead("pryl_readsenderVideoPIPTransparency", readTransparency, kSender, block(0x32), 1);
    addWriteNoBc("pryl_writesenderVideoPIPTransparency",
             [] { return TG::pryl_writesenderVideoPIPTransparency(S_ARGS, 0xC8); }, kSender, block(0x32), hex("C8"));

    // Window.
    addRead("pryl_readsenderVideoPIPWindowWidth", readWindowWidth, kSender, block(0x33), 2);
    addWriteNoBc("pryl_writesenderVideoPIPWindowWidth",
             [] { return TG::pryl_writesenderVideoPIPWindowWidth(S_ARGS, 0x0102); }, kSender, block(0x33), hex("0201"));
    addRead("pryl_readsenderVideoPIPWindowHeight", readWindowHeight, kSender, block(0x35), 2);
    addWriteNoBc("pryl_writesenderVideoPIPWindowHeight",
             [] { return TG::pryl_writesenderVideoPIPWindowHeight(S_ARGS, 0x0304); }, kSender, block(0x35),
             hex("0403"));
    addRead("pryl_readsenderVideoPIPWindowOffsetX", readWindowX, kSender, block(0x37), 2);
    addWriteNoBc("pryl_writesenderVideoPIPWindowOffsetX",
             [] { return TG::pryl_writesenderVideoPIPWindowOffsetX(S_ARGS, 0x0506); }, kSender, block(0x37),
             hex("0605"));
    addRead("pryl_readsenderVideoPIPWindowOffsetY", readWindowY, kSender, block(0x39), 2);
    addWriteNoBc("pryl_writesenderVideoPIPWindowOffsetY unsigned",
             [] { return TG::pryl_writesenderVideoPIPWindowOffsetY(S_ARGS, 0xF708); }, kSender, block(0x39),
             hex("08F7"));
    addWriteNoBc("pryl_writesenderVideoPIPWindowRect",
             [] { return TG::pryl_writesenderVideoPIPWindowRect(S_ARGS, 0x1112, 0x1314, 0x1516, 0x1718); }, kSender,
             block(0x33), hex("1211" "1413" "1615" "1817"));

    // Crop.
    addRead("pryl_readsenderPIPCropEnableOrDisable", readCropOn, kSender, block(0x3B), 1);
    addWriteNoBc("pryl_writesenderPIPCropEnableOrDisable true",
             [] { return TG::pryl_writesenderPIPCropEnableOrDisable(S_ARGS, true); }, kSender, block(0x3B), hex("01"));
    addWriteNoBc("pryl_writesenderPIPCropEnableOrDisable false",
             [] { return TG::pryl_writesenderPIPCropEnableOrDisable(S_ARGS, false); }, kSender, block(0x3B), hex("00"));
    addRead("pryl_readsenderVideoPIPCropWidth", readCropWidth, kSender, block(0x3C), 2);
    addWriteNoBc("pryl_writesenderVideoPIPCropWidth",
             [] { return TG::pryl_writesenderVideoPIPCropWidth(S_ARGS, 0x2122); }, kSender, block(0x3C), hex("2221"));
    addRead("pryl_readsenderVideoPIPCropHeight", readCropHeight, kSender, block(0x3E), 2);
    addWriteNoBc("pryl_writesenderVideoPIPCropHeight",
             [] { return TG::pryl_writesenderVideoPIPCropHeight(S_ARGS, 0x2324); }, kSender, block(0x3E), hex("2423"));
    addRead("pryl_readsenderVideoPIPCropOffsetX", readCropX, kSender, block(0x40), 2);
    addWriteNoBc("pryl_writesenderVideoPIPCropOffsetX",
             [] { return TG::pryl_writesenderVideoPIPCropOffsetX(S_ARGS, 0x2526); }, kSender, block(0x40), hex("2625"));
    addRead("pryl_readsenderVideoPIPCropOffsetY", readCropY, kSender, block(0x42), 2);
    addWriteNoBc("pryl_writesenderVideoPIPCropOffsetY",
             [] { return TG::pryl_writesenderVideoPIPCropOffsetY(S_ARGS, 0x2728); }, kSender, block(0x42), hex("2827"));
    addWriteNoBc("pryl_writesenderVideoPIPCropRect off 100x50 at 10,20",
             [] { return TG::pryl_writesenderVideoPIPCropRect(S_ARGS, false, 100, 50, 10, 20); }, kSender, block(0x3B),
             hex("00" "6400" "3200" "0A00" "1400"));
    addWriteNoBc("pryl_writesenderVideoPIPCropRect on, distinct values",
             [] { return TG::pryl_writesenderVideoPIPCropRect(S_ARGS, true, 0x3132, 0x3334, 0x3536, 0x3738); }, kSender,
             block(0x3B), hex("01" "3231" "3433" "3635" "3837"));

    // Layout and swap.
    addRead("pryl_readsenderVideoPIPLayout", readLayout, kSender, block(0x44), 1);
    addWriteNoBc("pryl_writesenderVideoPIPLayout",
             [] { return TG::pryl_writesenderVideoPIPLayout(S_ARGS, static_cast<TG::PIPLayout>(7)); }, kSender,
             block(0x44),
             hex("07"));
    addWriteNoBc("pryl_writesenderWindowSwap", [] { return TG::pryl_writesenderWindowSwap(S_ARGS); }, kSender,
                 block(0xEE),
             hex("00"));
}

void TestCatalogueProcessorInput::builders()
{
    verifyBuilderRow(Unsent);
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
    processorParserColumns();

    const ProcessorParse mainSource = enumParser(&TG::pryl_parsereadsenderVideoSource);
    addProcessorParse("main source DVI3", mainSource, readSource, hex("13"), {0x13});
    addProcessorParse("main source VGA", mainSource, readSource, hex("00"), {0x00});
    addProcessorParse("main source USB4", mainSource, readSource, hex("B4"), {0xB4});
    addProcessorParse("main source instance 5", mainSource, readSource, hex("05"), {255});
    addProcessorParse("main source HDBaseT", mainSource, readSource, hex("C0"), {255});

    const ProcessorParse sourceB = enumParser(&TG::pryl_parsereadsenderInputVedioSourceofCHB);
    addProcessorParse("channel B DVI3", sourceB, readSourceB, hex("13"), {0x13});
    addProcessorParse("channel B DP4", sourceB, readSourceB, hex("94"), {0x94});
    addProcessorParse("channel B HDBaseT", sourceB, readSourceB, hex("C0"), {255});
    addProcessorParse("channel B FF", sourceB, readSourceB, hex("FF"), {255});

    const ProcessorParse pipOn = flagParser(&TG::pryl_parsereadsenderPIPOnOff);
    addProcessorParse("PIP off", pipOn, readPipOn, hex("00"), {0});
    addProcessorParse("PIP on", pipOn, readPipOn, hex("01"), {1});
    addProcessorParse("PIP any other byte is on", pipOn, readPipOn, hex("02"), {1});

    const ProcessorParse cropOn = flagParser(&TG::pryl_parsereadsenderPIPCropEnableOrDisable);
    addProcessorParse("crop off", cropOn, readCropOn, hex("00"), {0});
    addProcessorParse("crop on", cropOn, readCropOn, hex("01"), {1});
    addProcessorParse("crop any other byte is on", cropOn, readCropOn, hex("FF"), {1});

    const ProcessorParse transparency = byteParser(&TG::pryl_parsereadsenderVideoPIPTransparency);
    addProcessorParse("transparency 200", transparency, readTransparency, hex("C8"), {200});
    addProcessorParse("transparency 0", transparency, readTransparency, hex("00"), {0});

    addProcessorParse("window width 255", wordParser(&TG::pryl_parsereadsenderVideoPIPWindowWidth), readWindowWidth,
             hex("FF00"), {255});
    addProcessorParse("window width 1920", wordParser(&TG::pryl_parsereadsenderVideoPIPWindowWidth), readWindowWidth,
             hex("8007"), {1920});
    addProcessorParse("window height", wordParser(&TG::pryl_parsereadsenderVideoPIPWindowHeight), readWindowHeight,
             hex("3804"), {1080});
    addProcessorParse("window offset X unsigned", wordParser(&TG::pryl_parsereadsenderVideoPIPWindowOffsetX),
                      readWindowX,
             hex("FFFF"), {65535});
    addProcessorParse("window offset Y", wordParser(&TG::pryl_parsereadsenderVideoPIPWindowOffsetY), readWindowY,
             hex("3412"), {0x1234});
    addProcessorParse("crop width", wordParser(&TG::pryl_parsereadsenderVideoPIPCropWidth), readCropWidth, hex("0201"),
             {0x0102});
    addProcessorParse("crop height", wordParser(&TG::pryl_parsereadsenderVideoPIPCropHeight), readCropHeight,
                      hex("0403"),
             {0x0304});
    addProcessorParse("crop offset X", wordParser(&TG::pryl_parsereadsenderVideoPIPCropOffsetX), readCropX, hex("0605"),
             {0x0506});
    addProcessorParse("crop offset Y", wordParser(&TG::pryl_parsereadsenderVideoPIPCropOffsetY), readCropY, hex("0880"),
             {0x8008});

    const ProcessorParse layout = enumParser(&TG::pryl_parsereadsenderVideoPIPLayout);
    addProcessorParse("layout 0", layout, readLayout, hex("00"), {0});
    addProcessorParse("layout 7", layout, readLayout, hex("07"), {7});
    addProcessorParse("layout 8 is out of range", layout, readLayout, hex("08"), {255});
}

void TestCatalogueProcessorInput::parsers()
{
    checkProcessorParser();
}

void TestCatalogueProcessorInput::badReplies_data()
{
    processorBadReplyColumns();
    addProcessorBadReplies("pryl_parsereadsenderVideoSource", enumParser(&TG::pryl_parsereadsenderVideoSource),
                           readSource,
                  {kEnumSentinel});
    addProcessorBadReplies("pryl_parsereadsenderInputVedioSourceofCHB",
                  enumParser(&TG::pryl_parsereadsenderInputVedioSourceofCHB), readSourceB, {kEnumSentinel});
    addProcessorBadReplies("pryl_parsereadsenderPIPOnOff", flagParser(&TG::pryl_parsereadsenderPIPOnOff), readPipOn,
                  {kFlagSentinel});
    addProcessorBadReplies("pryl_parsereadsenderPIPCropEnableOrDisable",
                  flagParser(&TG::pryl_parsereadsenderPIPCropEnableOrDisable), readCropOn, {kFlagSentinel});
    addProcessorBadReplies("pryl_parsereadsenderVideoPIPTransparency",
                  byteParser(&TG::pryl_parsereadsenderVideoPIPTransparency), readTransparency, {kByteSentinel});
    addProcessorBadReplies("pryl_parsereadsenderVideoPIPWindowWidth",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPWindowWidth), readWindowWidth, {kWordSentinel});
    addProcessorBadReplies("pryl_parsereadsenderVideoPIPWindowHeight",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPWindowHeight), readWindowHeight, {kWordSentinel});
    addProcessorBadReplies("pryl_parsereadsenderVideoPIPWindowOffsetX",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPWindowOffsetX), readWindowX, {kWordSentinel});
    addProcessorBadReplies("pryl_parsereadsenderVideoPIPWindowOffsetY",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPWindowOffsetY), readWindowY, {kWordSentinel});
    addProcessorBadReplies("pryl_parsereadsenderVideoPIPCropWidth",
                           wordParser(&TG::pryl_parsereadsenderVideoPIPCropWidth),
                  readCropWidth, {kWordSentinel});
    addProcessorBadReplies("pryl_parsereadsenderVideoPIPCropHeight",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPCropHeight), readCropHeight, {kWordSentinel});
    addProcessorBadReplies("pryl_parsereadsenderVideoPIPCropOffsetX",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPCropOffsetX), readCropX, {kWordSentinel});
    addProcessorBadReplies("pryl_parsereadsenderVideoPIPCropOffsetY",
                  wordParser(&TG::pryl_parsereadsenderVideoPIPCropOffsetY), readCropY, {kWordSentinel});
    addProcessorBadReplies("pryl_parsereadsenderVideoPIPLayout", enumParser(&TG::pryl_parsereadsenderVideoPIPLayout),
                  readLayout, {kEnumSentinel});
}

void TestCatalogueProcessorInput::badReplies()
{
    checkProcessorBadReply();
}

QTEST_GUILESS_MAIN(TestCatalogueProcessorInput)
#include "tst_catalogue_processorinput.moc"
