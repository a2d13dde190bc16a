// Video-processor display control, test pattern, presets, front-panel keys
// and audio: every builder's fields and bytes, every parser on good and bad
// replies, the volume trace.

#include "ProcessorCatalogueTest.h"

#include <QLoggingCategory>

using namespace proctest;

namespace {

const Build readDisplay = [] { return TG::pryl_readsenderDisplayControl(S_ARGS); };
const Build readLoadState = [] { return TG::pryl_readsenderPresetLoadState(S_ARGS); };
const Build readSaveState = [] { return TG::pryl_readsenderPresetSaveState(S_ARGS); };
const Build readDeleteState = [] { return TG::pryl_readsenderPresetDeleteState(S_ARGS); };
const Build readFn1 = [] { return TG::pryl_readsenderFunctionofFn1(S_ARGS); };
const Build readFn2 = [] { return TG::pryl_readsenderFunctionofFn2(S_ARGS); };
const Build readAudioOn = [] { return TG::pryl_readsenderVoiceEnble(S_ARGS); };
const Build readVolume = [] { return TG::pryl_readsenderVolume(S_ARGS); };
const Build readVoiceMode = [] { return TG::pryl_readsenderVoiceMode(S_ARGS); };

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
    builderColumns();

    addRead("pryl_readsenderDisplayControl", readDisplay, block(0x50), 1);
    addWrite("pryl_writesenderDisplayControl",
             [] { return TG::pryl_writesenderDisplayControl(S_ARGS, static_cast<TG::DisplayControl>(2)); },
             block(0x50), hex("02"));

    // Test pattern.
    addWrite("pryl_writesenderTestPatternType", [] { return TG::pryl_writesenderTestPatternType(S_ARGS, 0x11); },
             block(0x51), hex("11"));
    addWrite("pryl_writesenderTheExactPattern", [] { return TG::pryl_writesenderTheExactPattern(S_ARGS, 0x22); },
             block(0x52), hex("22"));
    addWrite("pryl_writesenderBrightnessofTestPattern",
             [] { return TG::pryl_writesenderBrightnessofTestPattern(S_ARGS, 0x33); }, block(0x53), hex("33"));
    addWrite("pryl_writesenderIntervalofTestPattern",
             [] { return TG::pryl_writesenderIntervalofTestPattern(S_ARGS, 0x44); }, block(0x54), hex("44"));
    addWrite("pryl_writesenderSpeedofTestPattern",
             [] { return TG::pryl_writesenderSpeedofTestPattern(S_ARGS, 0x66); }, block(0x55), hex("66"));
    addWrite("pryl_writesenderTestPatternAllParas 2 5 128 10 3",
             [] { return TG::pryl_writesenderTestPatternAllParas(S_ARGS, 2, 5, 128, 10, 3); }, block(0x50),
             hex("030205800A03"));
    addWrite("pryl_writesenderTestPatternAllParas distinct values",
             [] { return TG::pryl_writesenderTestPatternAllParas(S_ARGS, 0x11, 0x22, 0x33, 0x44, 0x66); },
             block(0x50), hex("031122334466"));

    // Presets.
    addWrite("pryl_writesenderPresetLoad", [] { return TG::pryl_writesenderPresetLoad(S_ARGS, 7); }, block(0x70),
             hex("07"));
    addWrite("pryl_writesenderPresetSave", [] { return TG::pryl_writesenderPresetSave(S_ARGS, 8); }, block(0x71),
             hex("08"));
    addWrite("pryl_writesenderPresetDelete", [] { return TG::pryl_writesenderPresetDelete(S_ARGS, 9); },
             block(0x72), hex("09"));
    addRead("pryl_readsenderPresetLoadState", readLoadState, block(0x73), 1);
    addRead("pryl_readsenderPresetSaveState", readSaveState, block(0x74), 1);
    addRead("pryl_readsenderPresetDeleteState", readDeleteState, block(0x75), 1);

    // Front-panel keys.
    addRead("pryl_readsenderFunctionofFn1", readFn1, block(0x80), 1);
    addWrite("pryl_writesenderFunctionofFn1",
             [] { return TG::pryl_writesenderFunctionofFn1(S_ARGS, static_cast<TG::FunctionofFn>(11)); },
             block(0x80), hex("0B"));
    addRead("pryl_readsenderFunctionofFn2", readFn2, block(0x81), 1);
    addWrite("pryl_writesenderFunctionofFn2",
             [] { return TG::pryl_writesenderFunctionofFn2(S_ARGS, static_cast<TG::FunctionofFn>(5)); },
             block(0x81), hex("05"));

    // Audio.
    addRead("pryl_readsenderVoiceEnble", readAudioOn, block(0xA0), 1);
    addWrite("pryl_writesenderVoiceEnble true", [] { return TG::pryl_writesenderVoiceEnble(S_ARGS, true); },
             block(0xA0), hex("01"));
    addWrite("pryl_writesenderVoiceEnble false", [] { return TG::pryl_writesenderVoiceEnble(S_ARGS, false); },
             block(0xA0), hex("00"));
    addRead("pryl_readsenderVolume", readVolume, block(0xA1), 1);
    addWrite("pryl_writesenderVolume", [] { return TG::pryl_writesenderVolume(S_ARGS, 200); }, block(0xA1),
             hex("C8"));
    addRead("pryl_readsenderVoiceMode", readVoiceMode, block(0xA2), 1);
    addWrite("pryl_writesenderVoiceMode",
             [] { return TG::pryl_writesenderVoiceMode(S_ARGS, static_cast<TG::VoiceMode>(1)); }, block(0xA2),
             hex("01"));
}

void TestCatalogueProcessorDisplay::builders()
{
    checkBuilder();
}

void TestCatalogueProcessorDisplay::parsers_data()
{
    parserColumns();

    const Parse display = enumParser(&TG::pryl_parsereadsendeDisplayControl);
    addParse("display control 0", display, readDisplay, hex("00"), {0});
    addParse("display control 3", display, readDisplay, hex("03"), {3});
    addParse("display control 4 is out of range", display, readDisplay, hex("04"), {255});

    const Parse preset = enumParser(&TG::pryl_parsereadsendePresetState);
    addParse("load state 2 is finished", preset, readLoadState, hex("02"), {2});
    addParse("load state 0", preset, readLoadState, hex("00"), {3});
    addParse("load state 1", preset, readLoadState, hex("01"), {3});
    addParse("load state 3", preset, readLoadState, hex("03"), {3});
    addParse("save state 2 is finished", preset, readSaveState, hex("02"), {2});
    addParse("save state FF", preset, readSaveState, hex("FF"), {3});
    addParse("delete state 2 is finished", preset, readDeleteState, hex("02"), {2});
    addParse("delete state 1", preset, readDeleteState, hex("01"), {3});

    const Parse fn1 = enumParser(&TG::pryl_parsereadsendeFunctionofFn1);
    addParse("Fn1 0", fn1, readFn1, hex("00"), {0});
    addParse("Fn1 11", fn1, readFn1, hex("0B"), {11});
    addParse("Fn1 12 is out of range", fn1, readFn1, hex("0C"), {255});
    const Parse fn2 = enumParser(&TG::pryl_parsereadsendeFunctionofFn2);
    addParse("Fn2 11", fn2, readFn2, hex("0B"), {11});
    addParse("Fn2 12 is out of range", fn2, readFn2, hex("0C"), {255});

    const Parse audioOn = flagParser(&TG::pryl_parsereadsendeVoiceEnble);
    addParse("audio off", audioOn, readAudioOn, hex("00"), {0});
    addParse("audio on", audioOn, readAudioOn, hex("01"), {1});
    addParse("audio any other byte is on", audioOn, readAudioOn, hex("80"), {1});

    const Parse volume = byteParser(&TG::pryl_parsereadsendeVolume);
    addParse("volume 200", volume, readVolume, hex("C8"), {200});
    addParse("volume 0", volume, readVolume, hex("00"), {0});

    const Parse voiceMode = enumParser(&TG::pryl_parsereadsendeVoiceMode);
    addParse("voice mode 0", voiceMode, readVoiceMode, hex("00"), {0});
    addParse("voice mode 1", voiceMode, readVoiceMode, hex("01"), {1});
    addParse("voice mode 2 is out of range", voiceMode, readVoiceMode, hex("02"), {255});
}

void TestCatalogueProcessorDisplay::parsers()
{
    checkParser();
}

void TestCatalogueProcessorDisplay::badReplies_data()
{
    badReplyColumns();
    addBadReplies("pryl_parsereadsendeDisplayControl", enumParser(&TG::pryl_parsereadsendeDisplayControl),
                  readDisplay, {kEnumSentinel});
    addBadReplies("pryl_parsereadsendePresetState", enumParser(&TG::pryl_parsereadsendePresetState), readLoadState,
                  {kEnumSentinel});
    addBadReplies("pryl_parsereadsendeFunctionofFn1", enumParser(&TG::pryl_parsereadsendeFunctionofFn1), readFn1,
                  {kEnumSentinel});
    addBadReplies("pryl_parsereadsendeFunctionofFn2", enumParser(&TG::pryl_parsereadsendeFunctionofFn2), readFn2,
                  {kEnumSentinel});
    addBadReplies("pryl_parsereadsendeVoiceEnble", flagParser(&TG::pryl_parsereadsendeVoiceEnble), readAudioOn,
                  {kFlagSentinel});
    addBadReplies("pryl_parsereadsendeVolume", byteParser(&TG::pryl_parsereadsendeVolume), readVolume,
                  {kByteSentinel});
    addBadReplies("pryl_parsereadsendeVoiceMode", enumParser(&TG::pryl_parsereadsendeVoiceMode), readVoiceMode,
                  {kEnumSentinel});
}

void TestCatalogueProcessorDisplay::badReplies()
{
    checkBadReply();
}

void TestCatalogueProcessorDisplay::volumeTrace()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    const std::unique_ptr<PackageRequestReadData> package = reply(1, hex("C8"));
    QVERIFY(package);
    QTest::ignoreMessage(QtDebugMsg, "volume = 200");
    unsigned char volume = 0;
    QVERIFY(TG::pryl_parsereadsendeVolume(package.get(), volume));
    QCOMPARE(int(volume), 200);
}

QTEST_GUILESS_MAIN(TestCatalogueProcessorDisplay)
#include "tst_catalogue_processordisplay.moc"
