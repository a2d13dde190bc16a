// Video-processor display control, test pattern, presets, front-panel keys
// and audio: every builder's fields and bytes, every parser on good and bad
// replies, the volume trace.

#include "CatalogueTestSupport.h"

#include <QLoggingCategory>

using namespace CatalogueTest;

namespace {

const Make readDisplay = [] { return TG::pryl_readsenderDisplayControl(S_ARGS); };
const Make readLoadState = [] { return TG::pryl_readsenderPresetLoadState(S_ARGS); };
const Make readSaveState = [] { return TG::pryl_readsenderPresetSaveState(S_ARGS); };
const Make readDeleteState = [] { return TG::pryl_readsenderPresetDeleteState(S_ARGS); };
const Make readFn1 = [] { return TG::pryl_readsenderFunctionofFn1(S_ARGS); };
const Make readFn2 = [] { return TG::pryl_readsenderFunctionofFn2(S_ARGS); };
const Make readAudioOn = [] { return TG::pryl_readsenderVoiceEnble(S_ARGS); };
const Make readVolume = [] { return TG::pryl_readsenderVolume(S_ARGS); };
const Make readVoiceMode = [] { return TG::pryl_readsenderVoiceMode(S_ARGS); };

} // namespace

class TestCatalogueProcessorDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void builders_data();
    void builders();
    void parsers_data();
    void parsers();
    void badReplies_data();
    void badReplies();
    void volumeTrace();
};

void TestCatalogueProcessorDisplay::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestCatalogueProcessorDisplay::cleanup()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestCatalogueProcessorDisplay::builders_data()
{
    builderRowColumns();

    addRead("pryl_readsenderDisplayControl", readDisplay, kSender, block(0x50), 1);
    addWriteNoBc("pryl_writesenderDisplayControl",
             [] { return TG::pryl_writesenderDisplayControl(S_ARGS, static_cast<TG::DisplayControl>(2)); }, kSender,
             block(0x50), hex("02"));

    // Test pattern.
    addWriteNoBc("pryl_writesenderTestPatternType", [] { return TG::pryl_writesenderTestPatternType(S_ARGS, 0x11); },
                 kSender,
             block(0x51), hex("11"));
    addWriteNoBc("pryl_writesenderTheExactPattern", [] { return TG::pryl_writesenderTheExactPattern(S_ARGS, 0x22); },
                 kSender,
             block(0x52), hex("22"));
    addWriteNoBc("pryl_writesenderBrightnessofTestPattern",
             [] { return TG::pryl_writesenderBrightnessofTestPattern(S_ARGS, 0x33); }, kSender, block(0x53), hex("33"));
    addWriteNoBc("pryl_writesenderIntervalofTestPattern",
             [] { return TG::pryl_writesenderIntervalofTestPattern(S_ARGS, 0x44); }, kSender, block(0x54), hex("44"));
    addWriteNoBc("pryl_writesenderSpeedofTestPattern",
             [] { return TG::pryl_writesenderSpeedofTestPattern(S_ARGS, 0x66); }, kSender, block(0x55), hex("66"));
    addWriteNoBc("pryl_writesenderTestPatternAllParas 2 5 128 10 3",
             [] { return TG::pryl_writesenderTestPatternAllParas(S_ARGS, 2, 5, 128, 10, 3); }, kSender, block(0x50),
             hex("030205800A03"));
    addWriteNoBc("pryl_writesenderTestPatternAllParas distinct values",
             [] { return TG::pryl_writesenderTestPatternAllParas(S_ARGS, 0x11, 0x22, 0x33, 0x44, 0x66); }, kSender,
             block(0x50), hex("031122334466"));

    // Presets.
    addWriteNoBc("pryl_writesenderPresetLoad", [] { return TG::pryl_writesenderPresetLoad(S_ARGS, 7); }, kSender,
                 block(0x70),
             hex("07"));
    addWriteNoBc("pryl_writesenderPresetSave", [] { return TG::pryl_writesenderPresetSave(S_ARGS, 8); }, kSender,
                 block(0x71),
             hex("08"));
    addWriteNoBc("pryl_writesenderPresetDelete", [] { return TG::pryl_writesenderPresetDelete(S_ARGS, 9); }, kSender,
             block(0x72), hex("09"));
    addRead("pryl_readsenderPresetLoadState", readLoadState, kSender, block(0x73), 1);
    addRead("pryl_readsenderPresetSaveState", readSaveState, kSender, block(0x74), 1);
    addRead("pryl_readsenderPresetDeleteState", readDeleteState, kSender, block(0x75), 1);

    // Front-panel keys.
    addRead("pryl_readsenderFunctionofFn1", readFn1, kSender, block(0x80), 1);
    addWriteNoBc("pryl_writesenderFunctionofFn1",
             [] { return TG::pryl_writesenderFunctionofFn1(S_ARGS, static_cast<TG::FunctionofFn>(11)); }, kSender,
             block(0x80), hex("0B"));
    addRead("pryl_readsenderFunctionofFn2", readFn2, kSender, block(0x81), 1);
    addWriteNoBc("pryl_writesenderFunctionofFn2",
             [] { return TG::pryl_writesenderFunctionofFn2(S_ARGS, static_cast<TG::FunctionofFn>(5)); }, kSender,
             block(0x81), hex("05"));

    // Audio.
    addRead("pryl_readsenderVoiceEnble", readAudioOn, kSender, block(0xA0), 1);
    addWriteNoBc("pryl_writesenderVoiceEnble true", [] { return TG::pryl_writesenderVoiceEnble(S_ARGS, true); },
                 kSender,
             block(0xA0), hex("01"));
    addWriteNoBc("pryl_writesenderVoiceEnble false", [] { return TG::pryl_writesenderVoiceEnble(S_ARGS, false); },
                 kSender,
             block(0xA0), hex("00"));
    addRead("pryl_readsenderVolume", readVolume, kSender, block(0xA1), 1);
    addWriteNoBc("pryl_writesenderVolume", [] { return TG::pryl_writesenderVolume(S_ARGS, 200); }, kSender, block(0xA1),
             hex("C8"));
    addRead("pryl_readsenderVoiceMode", readVoiceMode, kSender, block(0xA2), 1);
    addWriteNoBc("pryl_writesenderVoiceMode",
             [] { return TG::pryl_writesenderVoiceMode(S_ARGS, static_cast<TG::VoiceMode>(1)); }, kSender, block(0xA2),
             hex("01"));
}

void TestCatalogueProcessorDisplay::builders()
{
    verifyBuilderRow(Unsent);
}

void TestCatalogueProcessorDisplay::parsers_data()
{
    processorParserColumns();

    const ProcessorParse display = enumParser(&TG::pryl_parsereadsendeDisplayControl);
    addProcessorParse("display control 0", display, readDisplay, hex("00"), {0});
    addProcessorParse("display control 3", display, readDisplay, hex("03"), {3});
    addProcessorParse("display control 4 is out of range", display, readDisplay, hex("04"), {255});

    const ProcessorParse preset = enumParser(&TG::pryl_parsereadsendePresetState);
    addProcessorParse("load state 2 is finished", preset, readLoadState, hex("02"), {2});
    addProcessorParse("load state 0", preset, readLoadState, hex("00"), {3});
    addProcessorParse("load state 1", preset, readLoadState, hex("01"), {3});
    addProcessorParse("load state 3", preset, readLoadState, hex("03"), {3});
    addProcessorParse("save state 2 is finished", preset, readSaveState, hex("02"), {2});
    addProcessorParse("save state FF", preset, readSaveState, hex("FF"), {3});
    addProcessorParse("delete state 2 is finished", preset, readDeleteState, hex("02"), {2});
    addProcessorParse("delete state 1", preset, readDeleteState, hex("01"), {3});

    const ProcessorParse fn1 = enumParser(&TG::pryl_parsereadsendeFunctionofFn1);
    addProcessorParse("Fn1 0", fn1, readFn1, hex("00"), {0});
    addProcessorParse("Fn1 11", fn1, readFn1, hex("0B"), {11});
    addProcessorParse("Fn1 12 is out of range", fn1, readFn1, hex("0C"), {255});
    const ProcessorParse fn2 = enumParser(&TG::pryl_parsereadsendeFunctionofFn2);
    addProcessorParse("Fn2 11", fn2, readFn2, hex("0B"), {11});
    addProcessorParse("Fn2 12 is out of range", fn2, readFn2, hex("0C"), {255});

    const ProcessorParse audioOn = flagParser(&TG::pryl_parsereadsendeVoiceEnble);
    addProcessorParse("audio off", audioOn, readAudioOn, hex("00"), {0});
    addProcessorParse("audio on", audioOn, readAudioOn, hex("01"), {1});
    addProcessorParse("audio any other byte is on", audioOn, readAudioOn, hex("80"), {1});

    const ProcessorParse volume = byteParser(&TG::pryl_parsereadsendeVolume);
    addProcessorParse("volume 200", volume, readVolume, hex("C8"), {200});
    addProcessorParse("volume 0", volume, readVolume, hex("00"), {0});

    const ProcessorParse voiceMode = enumParser(&TG::pryl_parsereadsendeVoiceMode);
    addProcessorParse("voice mode 0", voiceMode, readVoiceMode, hex("00"), {0});
    addProcessorParse("voice mode 1", voiceMode, readVoiceMode, hex("01"), {1});
    addProcessorParse("voice mode 2 is out of range", voiceMode, readVoiceMode, hex("02"), {255});
}

void TestCatalogueProcessorDisplay::parsers()
{
    checkProcessorParser();
}

void TestCatalogueProcessorDisplay::badReplies_data()
{
    processorBadReplyColumns();
    addProcessorBadReplies("pryl_parsereadsendeDisplayControl", enumParser(&TG::pryl_parsereadsendeDisplayControl),
                  readDisplay, {kEnumSentinel});
    addProcessorBadReplies("pryl_parsereadsendePresetState", enumParser(&TG::pryl_parsereadsendePresetState),
                           readLoadState,
                  {kEnumSentinel});
    addProcessorBadReplies("pryl_parsereadsendeFunctionofFn1", enumParser(&TG::pryl_parsereadsendeFunctionofFn1),
                           readFn1,
                  {kEnumSentinel});
    addProcessorBadReplies("pryl_parsereadsendeFunctionofFn2", enumParser(&TG::pryl_parsereadsendeFunctionofFn2),
                           readFn2,
                  {kEnumSentinel});
    addProcessorBadReplies("pryl_parsereadsendeVoiceEnble", flagParser(&TG::pryl_parsereadsendeVoiceEnble), readAudioOn,
                  {kFlagSentinel});
    addProcessorBadReplies("pryl_parsereadsendeVolume", byteParser(&TG::pryl_parsereadsendeVolume), readVolume,
                  {kByteSentinel});
    addProcessorBadReplies("pryl_parsereadsendeVoiceMode", enumParser(&TG::pryl_parsereadsendeVoiceMode), readVoiceMode,
                  {kEnumSentinel});
}

void TestCatalogueProcessorDisplay::badReplies()
{
    checkProcessorBadReply();
}

void TestCatalogueProcessorDisplay::volumeTrace()
{
    QLoggingCategory::setFilterRules(QStringLiteral("tessmate.linkclient.debug=true"));
    const std::unique_ptr<PackageRequestReadData> package = processorReply(1, hex("C8"));
    QVERIFY(package);
    QTest::ignoreMessage(QtDebugMsg, "volume = 200");
    unsigned char volume = 0;
    QVERIFY(TG::pryl_parsereadsendeVolume(package.get(), volume));
    QCOMPARE(int(volume), 200);
}

QTEST_GUILESS_MAIN(TestCatalogueProcessorDisplay)
#include "tst_catalogue_processordisplay.moc"
