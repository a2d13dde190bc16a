// Video-processor picture processing, system settings, network addresses
// and front panel: every builder's fields and bytes, the refused inputs,
// every parser on good and bad replies.

#include "CatalogueTestSupport.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <cmath>
#include <limits>

using namespace CatalogueTest;

namespace {

// These read requests are named because each is used in three tables: on its own in builders_data,
// and together with its parser in parsers_data and badReplies_data.
const Make readEffect = [] { return TG::pryl_readsenderVideoChannelEffect(S_ARGS); };
const Make readLanguage = [] { return TG::pryl_readsenderLanguageCode(S_ARGS); };
const Make readDmx = [] { return TG::pryl_readsenderDMX(S_ARGS); };
const Make readPriority = [] { return TG::pryl_readsenderCommunicationPriority(S_ARGS); };
const Make readNoiseReduction = [] { return TG::pryl_readsender3DSet(S_ARGS); };
const Make readSmartGrey = [] { return TG::pryl_readsenderSmartGrey(S_ARGS); };
const Make readDeInterlace = [] { return TG::pryl_readsenderDeInterlace(S_ARGS); };
const Make readSync = [] { return TG::pryl_readsenderVedioSync(S_ARGS); };
const Make readLcdLock = [] { return TG::pryl_readsenderHardwareLCDLockUnlock(S_ARGS); };

// NaN needs a case of its own: every ordered comparison with it is false, so a check written as
// "below the minimum or above the maximum" would let it through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

} // namespace

// The slots work in pairs: a _data slot fills a table and the test of the same name runs once for
// each row. Refused inputs have their own table because they expect no package at all, so there
// are no fields or bytes to compare.
class TestCatalogueProcessorSystem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builders_data();
    void builders();
    void refusedBuilders_data();
    void refusedBuilders();
    void parsers_data();
    void parsers();
    void badReplies_data();
    void badReplies();
};

void TestCatalogueProcessorSystem::initTestCase()
{
    // Only debug output of the default category is turned off. refusedBuilders waits for a warning
    // and fails if none arrives, so a rule that also silenced that warning would break it.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestCatalogueProcessorSystem::builders_data()
{
    // Declares the table's columns and so has to come before any row is added.
    builderRowColumns();

    addRead("pryl_readsenderVideoChannelEffect", readEffect, kSender, block(0x29), 1);
    // 7 is the highest effect that the parser rows below accept; 8 already counts as out of range
    // there.
    addWriteNoBc("pryl_writesenderVideoChannelEffect",
             [] { return TG::pryl_writesenderVideoChannelEffect(S_ARGS, static_cast<TG::ChannelEffect>(7)); }, kSender,
             block(0x29), hex("07"));
    addRead("pryl_readsenderLanguageCode", readLanguage, kSender, block(0x2C), 1);
    addWriteNoBc("pryl_writesenderLanguageCode",
             [] { return TG::pryl_writesenderLanguageCode(S_ARGS, static_cast<TG::LanguageCode>(1)); }, kSender,
             block(0x2C),
             hex("01"));
    // DMX is a 16-bit word, so the request asks for two bytes, and the write below sends 0x1234
    // low byte first as 34 12.
    addRead("pryl_readsenderDMX", readDmx, kSender, block(0x2E), 2);
    addWriteNoBc("pryl_writesenderDMX", [] { return TG::pryl_writesenderDMX(S_ARGS, 0x1234); }, kSender, block(0x2E),
             hex("3412"));
    // Priority takes the single byte at 0xC0, directly before the four address bytes that start at
    // 0xC1.
    addRead("pryl_readsenderCommunicationPriority", readPriority, kSender, block(0xC0), 1);
    addWriteNoBc("pryl_writesenderCommunicationPriority",
             [] {
                 return TG::pryl_writesenderCommunicationPriority(S_ARGS, static_cast<TG::CommunicationPriority>(1));
             }, kSender,
             block(0xC0), hex("01"));

    // Network: four bytes in the caller's order.
    addWriteNoBc("pryl_writesenderIpAddress 10.0.0.2",
             [] { return TG::pryl_writesenderIpAddress(S_ARGS, QByteArray("\x0A\x00\x00\x02", 4)); }, kSender,
             block(0xC1),
             hex("0A000002"));
    // Six bytes go in and four must come out. The address occupies 0xC1 to 0xC4, so the extra FF
    // EE would otherwise land on the subnet mask at 0xC5.
    addWriteNoBc("pryl_writesenderIpAddress longer array sends its first four bytes",
             [] { return TG::pryl_writesenderIpAddress(S_ARGS, hex("C0A80164FFEE")); }, kSender, block(0xC1),
             hex("C0A80164"));
    // Unlike the 16-bit registers, the mask is not byte-swapped: FF FF FE 00 travels exactly as
    // given.
    addWriteNoBc("pryl_writesenderSubnet1Mask",
             [] { return TG::pryl_writesenderSubnet1Mask(S_ARGS, hex("FFFFFE00")); }, kSender, block(0xC5),
             hex("FFFFFE00"));
    // The gateway follows the mask's four bytes, at 0xC5 + 4 = 0xC9.
    addWriteNoBc("pryl_writesenderGateway", [] { return TG::pryl_writesenderGateway(S_ARGS, hex("0A000001")); },
                 kSender,
             block(0xC9), hex("0A000001"));

    // Limits: the upper one first.
    addWriteNoBc("pryl_writesenderLimitforTemperatureMonitor 85.9 -20.5",
             [] { return TG::pryl_writesenderLimitforTemperatureMonitor(S_ARGS, 85.9, -20.5); }, kSender, block(0xE4),
             hex("5500ECFF"));
    // Both limits become 0. Rounding to nearest would give 1 and -1, and rounding down would turn
    // -0.9 into -1, sent as FF FF, so this row pins down plain truncation.
    addWriteNoBc("pryl_writesenderLimitforTemperatureMonitor truncates toward zero",
             [] { return TG::pryl_writesenderLimitforTemperatureMonitor(S_ARGS, 0.9, -0.9); }, kSender, block(0xE4),
             hex("00000000"));
    // The fraction is dropped before the value has to fit: 32767.9 becomes 32767 (FF 7F) and
    // -32768.9 becomes -32768 (00 80). A range check against exactly 32767 and -32768 on the
    // untruncated values would wrongly refuse both.
    addWriteNoBc("pryl_writesenderLimitforTemperatureMonitor 16-bit ends",
             [] { return TG::pryl_writesenderLimitforTemperatureMonitor(S_ARGS, 32767.9, -32768.9); }, kSender,
             block(0xE4),
             hex("FF7F0080"));
    // Voltages travel in tenths: 5.25 is 52.5 tenths and goes out as 53 (0x35), 4.75 is 47.5 and
    // goes out as 48 (0x30). Truncation would give 52 and 47, and rounding halves to even would
    // give 52 for the first.
    addWriteNoBc("pryl_writesenderLimitforVoltageMonitor 5.25 4.75",
             [] { return TG::pryl_writesenderLimitforVoltageMonitor(S_ARGS, 5.25, 4.75); }, kSender, block(0xE8),
             hex("35003000"));
    // 12.04 is 120.4 tenths and becomes 120 (0x78), so values below the half go down; always
    // rounding up would give 121.
    addWriteNoBc("pryl_writesenderLimitforVoltageMonitor rounds to tenths",
             [] { return TG::pryl_writesenderLimitforVoltageMonitor(S_ARGS, 12.04, 0.0); }, kSender, block(0xE8),
             hex("78000000"));
    // 6553.5 is 65535 tenths and just fits. 6553.6 is 65536, or 0x10000, whose low 16 bits are
    // zero. Voltage therefore wraps here, while a temperature outside 16 bits is refused.
    addWriteNoBc("pryl_writesenderLimitforVoltageMonitor keeps the low 16 bits",
             [] { return TG::pryl_writesenderLimitforVoltageMonitor(S_ARGS, 6553.5, 6553.6); }, kSender, block(0xE8),
             hex("FFFF0000"));

    // Commands of one zero byte.
    addWriteNoBc("pryl_writesenderVGAautio", [] { return TG::pryl_writesenderVGAautio(S_ARGS); }, kSender, block(0xEF),
             hex("00"));
    // The caller passes no value for this command; the single zero byte at its own address is the
    // whole payload.
    addWriteNoBc("pryl_writesenderADC", [] { return TG::pryl_writesenderADC(S_ARGS); }, kSender, block(0xF0),
                 hex("00"));
    addWriteNoBc("pryl_writesenderHardwareFactoryReset",
                 [] { return TG::pryl_writesenderHardwareFactoryReset(S_ARGS); }, kSender,
             block(0xF8), hex("00"));

    // Picture processing and front panel.
    addRead("pryl_readsender3DSet", readNoiseReduction, kSender, block(0xF1), 1);
    // 5 is the highest setting that the parser rows below still accept.
    addWriteNoBc("pryl_writesender3DSet",
             [] { return TG::pryl_writesender3DSet(S_ARGS, static_cast<TG::NoiseReductionSetting>(5)); }, kSender,
             block(0xF1), hex("05"));
    addRead("pryl_readsenderSmartGrey", readSmartGrey, kSender, block(0xF2), 1);
    addWriteNoBc("pryl_writesenderSmartGrey true", [] { return TG::pryl_writesenderSmartGrey(S_ARGS, true); }, kSender,
             block(0xF2), hex("01"));
    // Switching off must still send a byte: the write carries an explicit 00 instead of being left
    // out.
    addWriteNoBc("pryl_writesenderSmartGrey false", [] { return TG::pryl_writesenderSmartGrey(S_ARGS, false); },
                 kSender,
             block(0xF2), hex("00"));
    addRead("pryl_readsenderDeInterlace", readDeInterlace, kSender, block(0xF3), 1);
    addWriteNoBc("pryl_writesenderDeInterlace true", [] { return TG::pryl_writesenderDeInterlace(S_ARGS, true); },
                 kSender,
             block(0xF3), hex("01"));
    addWriteNoBc("pryl_writesenderDeInterlace false", [] { return TG::pryl_writesenderDeInterlace(S_ARGS, false); },
                 kSender,
             block(0xF3), hex("00"));
    addRead("pryl_readsenderVedioSync", readSync, kSender, block(0xF4), 1);
    addWriteNoBc("pryl_writesenderVedioSync true", [] { return TG::pryl_writesenderVedioSync(S_ARGS, true); }, kSender,
             block(0xF4), hex("01"));
    addWriteNoBc("pryl_writesenderVedioSync false", [] { return TG::pryl_writesenderVedioSync(S_ARGS, false); },
                 kSender,
             block(0xF4), hex("00"));
    addRead("pryl_readsenderHardwareLCDLockUnlock", readLcdLock, kSender, block(0xF7), 1);
    // Locking sends 01, the one state that the LCD parser rows below report as locked.
    addWriteNoBc("pryl_writesenderHardwareLCDLockUnlock lock",
             [] { return TG::pryl_writesenderHardwareLCDLockUnlock(S_ARGS, true); }, kSender, block(0xF7), hex("01"));
    addWriteNoBc("pryl_writesenderHardwareLCDLockUnlock unlock",
             [] { return TG::pryl_writesenderHardwareLCDLockUnlock(S_ARGS, false); }, kSender, block(0xF7), hex("00"));
}

void TestCatalogueProcessorSystem::builders()
{
    verifyBuilderRow(Unsent);
}

void TestCatalogueProcessorSystem::refusedBuilders_data()
{
    // The column holds exactly the type Make. Streaming into a row deduces the type from the
    // value, so each lambda is wrapped in Make to match the column.
    QTest::addColumn<Make>("build");

    // An address shorter than its four bytes would send memory past the array.
    QTest::newRow("pryl_writesenderIpAddress three bytes")
        << Make([] { return TG::pryl_writesenderIpAddress(S_ARGS, hex("0A0000")); });
    // The empty array is the extreme of the short input, with not even a first byte to read.
    QTest::newRow("pryl_writesenderIpAddress empty")
        << Make([] { return TG::pryl_writesenderIpAddress(S_ARGS, QByteArray()); });
    // The mask builder has to check the length as well; two bytes would fill only half of the
    // register block.
    QTest::newRow("pryl_writesenderSubnet1Mask two bytes")
        << Make([] { return TG::pryl_writesenderSubnet1Mask(S_ARGS, hex("FFFF")); });
    QTest::newRow("pryl_writesenderGateway empty")
        << Make([] { return TG::pryl_writesenderGateway(S_ARGS, QByteArray()); });

    // Limits no 16-bit register value stands for.
    QTest::newRow("temperature upper not a number")
        << Make([] { return TG::pryl_writesenderLimitforTemperatureMonitor(S_ARGS, kNaN, 0); });
    // The upper limit of 80 is valid, so the refusal can only come from the lower one. Both
    // arguments need the check.
    QTest::newRow("temperature lower infinite")
        << Make([] { return TG::pryl_writesenderLimitforTemperatureMonitor(S_ARGS, 80, -kInfinity); });
    // 32768.0 is the first upper value to be refused; 32767.9 in the builder rows still passes
    // because it truncates to 32767.
    QTest::newRow("temperature upper 32768")
        << Make([] { return TG::pryl_writesenderLimitforTemperatureMonitor(S_ARGS, 32768.0, 0); });
    // The lower end mirrors this: -32769.0 is refused, while -32768.9 still truncates to a value
    // that fits.
    QTest::newRow("temperature lower -32769")
        << Make([] { return TG::pryl_writesenderLimitforTemperatureMonitor(S_ARGS, 80, -32769.0); });
    QTest::newRow("voltage upper not a number")
        << Make([] { return TG::pryl_writesenderLimitforVoltageMonitor(S_ARGS, kNaN, 4.5); });
    QTest::newRow("voltage lower infinite")
        << Make([] { return TG::pryl_writesenderLimitforVoltageMonitor(S_ARGS, 5.5, kInfinity); });
    // 1e12 volts is 1e13 tenths, more than a 32-bit integer can hold, and is refused. This differs
    // from 6553.6 in the builder rows, which is accepted and cut to its low 16 bits.
    QTest::newRow("voltage upper 1e12")
        << Make([] { return TG::pryl_writesenderLimitforVoltageMonitor(S_ARGS, 1e12, 4.5); });
}

void TestCatalogueProcessorSystem::refusedBuilders()
{
    QFETCH(Make, build);
    // The expectation has to be set before the builder runs, and the test fails if no matching
    // warning arrives. The pattern makes the quotes optional, so both tag "T") and tag T) match.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(R"(tag "?T"?\))")));
    // The pointer owns whatever comes back, so a package built by mistake is still deleted when
    // QVERIFY leaves the function early.
    std::unique_ptr<PackageBase> package(build());
    QVERIFY(!package);
}

void TestCatalogueProcessorSystem::parsers_data()
{
    processorParserColumns();

    const ProcessorParse effect = enumParser(&TG::pryl_parsereadsenderVideoChannelEffect);
    addProcessorParse("channel effect 0", effect, readEffect, hex("00"), {0});
    addProcessorParse("channel effect 7", effect, readEffect, hex("07"), {7});
    // Reading an unknown effect as 255 keeps it apart from the valid values 0 to 7; the raw 8 must
    // not come through.
    addProcessorParse("channel effect 8 is out of range", effect, readEffect, hex("08"), {255});

    const ProcessorParse language = enumParser(&TG::pryl_parsereadsendeLanguageCode);
    addProcessorParse("language 0", language, readLanguage, hex("00"), {0});
    addProcessorParse("language 1", language, readLanguage, hex("01"), {1});
    addProcessorParse("language 2 is out of range", language, readLanguage, hex("02"), {255});

    const ProcessorParse dmx = wordParser(&TG::pryl_parsereadsenderDMX);
    addProcessorParse("DMX 0x1234", dmx, readDmx, hex("3412"), {0x1234});
    // With FF in the low byte and 01 in the high byte, this row catches both a parser that swaps
    // the bytes and one that sign-extends the low byte.
    addProcessorParse("DMX 0x01FF", dmx, readDmx, hex("FF01"), {0x01FF});
    // The highest word has to stay 65535; read as signed it would be -1.
    addProcessorParse("DMX unsigned", dmx, readDmx, hex("FFFF"), {0xFFFF});

    const ProcessorParse priority = enumParser(&TG::pryl_parsereadsendeCommunicationPriority);
    addProcessorParse("priority 0", priority, readPriority, hex("00"), {0});
    addProcessorParse("priority 1", priority, readPriority, hex("01"), {1});
    addProcessorParse("priority 2 is out of range", priority, readPriority, hex("02"), {255});

    const ProcessorParse noise = enumParser(&TG::pryl_parsereadsende3DSet);
    addProcessorParse("noise reduction 0", noise, readNoiseReduction, hex("00"), {0});
    addProcessorParse("noise reduction 5", noise, readNoiseReduction, hex("05"), {5});
    // 5 is still a setting and 6 is the first value past the end, so these two rows fix the upper
    // bound.
    addProcessorParse("noise reduction 6 is out of range", noise, readNoiseReduction, hex("06"), {255});

    const ProcessorParse smartGrey = flagParser(&TG::pryl_parsereadsendeSmartGrey);
    addProcessorParse("smart grey off", smartGrey, readSmartGrey, hex("00"), {0});
    // This flag is a test for non-zero: 2 reads as on and is reported as 1.
    addProcessorParse("smart grey 2 is on", smartGrey, readSmartGrey, hex("02"), {1});
    const ProcessorParse deInterlace = flagParser(&TG::pryl_parsereadsendeDeInterlace);
    addProcessorParse("de-interlacing off", deInterlace, readDeInterlace, hex("00"), {0});
    addProcessorParse("de-interlacing on", deInterlace, readDeInterlace, hex("01"), {1});
    const ProcessorParse sync = flagParser(&TG::pryl_parsereadsenderVedioSync);
    addProcessorParse("video sync off", sync, readSync, hex("00"), {0});
    // Sync follows the non-zero rule too, unlike the LCD lock below.
    addProcessorParse("video sync 2 is on", sync, readSync, hex("02"), {1});

    // Only a state of exactly 1 is locked.
    const ProcessorParse lcd = flagParser(&TG::pryl_parsereadsendeHardwareLCDLockUnlock);
    addProcessorParse("LCD 1 is locked", lcd, readLcdLock, hex("01"), {1});
    addProcessorParse("LCD 0 is unlocked", lcd, readLcdLock, hex("00"), {0});
    // 2 tells the two flag rules apart: a non-zero test would call it locked, the comparison with
    // 1 does not.
    addProcessorParse("LCD 2 is unlocked", lcd, readLcdLock, hex("02"), {0});
    addProcessorParse("LCD FF is unlocked", lcd, readLcdLock, hex("FF"), {0});
}

void TestCatalogueProcessorSystem::parsers()
{
    checkProcessorParser();
}

void TestCatalogueProcessorSystem::badReplies_data()
{
    processorBadReplyColumns();
    // A rejected reply must leave the enum output at its sentinel. That differs from an
    // out-of-range byte in a good reply, which does write the output and sets it to 255.
    addProcessorBadReplies("pryl_parsereadsenderVideoChannelEffect",
                           enumParser(&TG::pryl_parsereadsenderVideoChannelEffect),
                  readEffect, {kEnumSentinel});
    addProcessorBadReplies("pryl_parsereadsendeLanguageCode", enumParser(&TG::pryl_parsereadsendeLanguageCode),
                           readLanguage,
                  {kEnumSentinel});
    addProcessorBadReplies("pryl_parsereadsenderDMX", wordParser(&TG::pryl_parsereadsenderDMX), readDmx,
                           {kWordSentinel});
    addProcessorBadReplies("pryl_parsereadsendeCommunicationPriority",
                  enumParser(&TG::pryl_parsereadsendeCommunicationPriority), readPriority, {kEnumSentinel});
    addProcessorBadReplies("pryl_parsereadsende3DSet", enumParser(&TG::pryl_parsereadsende3DSet), readNoiseReduction,
                  {kEnumSentinel});
    // Flag outputs have a sentinel of their own, so a parser that cleared its flag before checking
    // the reply would be noticed.
    addProcessorBadReplies("pryl_parsereadsendeSmartGrey", flagParser(&TG::pryl_parsereadsendeSmartGrey), readSmartGrey,
                  {kFlagSentinel});
    addProcessorBadReplies("pryl_parsereadsendeDeInterlace", flagParser(&TG::pryl_parsereadsendeDeInterlace),
                  readDeInterlace, {kFlagSentinel});
    addProcessorBadReplies("pryl_parsereadsenderVedioSync", flagParser(&TG::pryl_parsereadsenderVedioSync), readSync,
                  {kFlagSentinel});
    addProcessorBadReplies("pryl_parsereadsendeHardwareLCDLockUnlock",
                  flagParser(&TG::pryl_parsereadsendeHardwareLCDLockUnlock), readLcdLock, {kFlagSentinel});
}

void TestCatalogueProcessorSystem::badReplies()
{
    checkProcessorBadReply();
}

QTEST_GUILESS_MAIN(TestCatalogueProcessorSystem)
#include "tst_catalogue_processorsystem.moc"
