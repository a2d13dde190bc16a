// Video-control commands of the sending card (0x13xx): every builder's
// fields and bytes, every parser on good, short, long and failed replies,
// the EDID addresses and the refused inputs.

#include "CatalogueTestSupport.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

using namespace CatalogueTest;

using Parse = std::function<bool(PackageRequestReadData*, QByteArray*, int*)>;
// QtTest keeps row values by metatype, so a callable needs this before it can be a column. The one
// signature fits every parser: each lambda ignores the out-parameters its own parser does not
// have.
Q_DECLARE_METATYPE(Parse)

namespace {

// Four bytes for the writes. Most builders are expected to send them unchanged, whatever length
// the matching read asks for. The fixed-length commands keep only the front, for example 11 for
// saturation and 1122 for hue.
const QByteArray kData = QByteArray::fromHex("11223344");

// What a parser does with its int out-parameter.
enum class IntOut { None, ReadLength, Value, ValueZeroOnFailure, Untouched };

} // namespace

// ReadLength expects the length of the reply, and Value the number held in the reply byte.
// ValueZeroOnFailure is the same but expects 0 after a refusal. Untouched marks a parser that
// takes the int and leaves it alone, None one that is never handed it. The macro specialises a
// template at global scope, which is why the unnamed namespace is closed around it.
Q_DECLARE_METATYPE(IntOut)

namespace {

// Every parser row takes its replies from this one head, whichever register the parser is for.
// What the parser tests vary is length, bytes and result codes, not the address.
const ReplyLine reply(replyHead(9, kPortAndCard, 0x13000001));

} // namespace

// QtTest runs the private slots in the order they are declared and calls each test once per row of
// the slot with the same name plus _data. A renamed test must take its _data slot with it, or it
// runs without rows.
class TestCatalogueVideoControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builders_data();
    void builders();
    void refusedBuilders_data();
    void refusedBuilders();
    void edidAddress_data();
    void edidAddress();
    void parserAcceptsItsReply_data();
    void parserAcceptsItsReply();
    void parserRefusesBadReplies_data();
    void parserRefusesBadReplies();
    void askedLengthParsers_data();
    void askedLengthParsers();
};

// Only debug output of the default category is switched off. Warnings have to stay on, because
// refusedBuilders waits for one in every row.
void TestCatalogueVideoControl::initTestCase()
{
    // The reply check's reasons are asserted in the frame test; here they
    // would only bury the results.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

// A read row gives the destination, the address and the number of bytes asked for; a write row
// gives the expected bytes in place of the length. Addresses and lengths are written out as plain
// numbers, so the builders' own arithmetic is checked against something independent of it.
void TestCatalogueVideoControl::builders_data()
{
    // The columns must exist before the first row is added, since QtTest checks each value against
    // them.
    builderRowColumns();

    // Control bytes.
    addRead("Read_VideoControlFPGAStatusData", [] { return TG::Read_VideoControlFPGAStatusData(R_ARGS); },
            kPortAndCard, 0x13000000, 1);
    // The write lambdas take the bc flag as a parameter, so the support code chooses its value and
    // the row does not fix it.
    addWrite("Set_VideoControlFPGAStatusData",
             [](bool bc) { return TG::Set_VideoControlFPGAStatusData(R_ARGS, bc, kData); }, kPortAndCard, 0x13000000,
             kData);
    addRead("Read_VideoControlEffectData", [] { return TG::Read_VideoControlEffectData(R_ARGS); }, kPortAndCard,
            0x13000001, 1);
    addWrite("Set_VideoControlEffectData", [](bool bc) { return TG::Set_VideoControlEffectData(R_ARGS, bc, kData); },
             kPortAndCard, 0x13000001, kData);
    addRead("Read_VideoControlSwitchTimeData", [] { return TG::Read_VideoControlSwitchTimeData(R_ARGS); },
            kPortAndCard, 0x13000002, 2);
    addWrite("Set_VideoControlSwitchTimeData",
             [](bool bc) { return TG::Set_VideoControlSwitchTimeData(R_ARGS, bc, kData); }, kPortAndCard, 0x13000002,
             kData);
    addRead("Read_VideoControlDisplayModeData", [] { return TG::Read_VideoControlDisplayModeData(R_ARGS); },
            kPortAndCard, 0x13000004, 1);
    addWrite("Set_VideoControlDisplayModeData",
             [](bool bc) { return TG::Set_VideoControlDisplayModeData(R_ARGS, bc, kData); }, kPortAndCard, 0x13000004,
             kData);
    // Same address and length as the display mode above: the two command names reach one register,
    // so a write through either changes what the other reads.
    addRead("Read_VideoControlTestPatternData", [] { return TG::Read_VideoControlTestPatternData(R_ARGS); },
            kPortAndCard, 0x13000004, 1);
    addWrite("Set_VideoControlTestPatternData",
             [](bool bc) { return TG::Set_VideoControlTestPatternData(R_ARGS, bc, kData); }, kPortAndCard, 0x13000004,
             kData);
    // 24 bytes from 0x13000006 end at 0x1300001D, directly below the cut-logo register at
    // 0x1300001E. A longer read would run into it.
    addRead("Read_VideoControlCommunicationData", [] { return TG::Read_VideoControlCommunicationData(R_ARGS); },
            kPortAndCard, 0x13000006, 24);
    addWrite("Set_VideoControlCommunicationData",
             [](bool bc) { return TG::Set_VideoControlCommunicationData(R_ARGS, bc, kData); }, kPortAndCard,
             0x13000006, kData);
    addRead("Read_VideoControlCutLogoData", [] { return TG::Read_VideoControlCutLogoData(R_ARGS); }, kPortAndCard,
            0x1300001E, 1);
    addWrite("Set_VideoControlCutLogoData",
             [](bool bc) { return TG::Set_VideoControlCutLogoData(R_ARGS, bc, kData); }, kPortAndCard, 0x1300001E,
             kData);
    addRead("Read_VideoControlSwitchOSDData", [] { return TG::Read_VideoControlSwitchOSDData(R_ARGS); },
            kPortAndCard,
            0x1300001F, 1);
    addWrite("Set_VideoControlSwitchOSDData",
             [](bool bc) { return TG::Set_VideoControlSwitchOSDData(R_ARGS, bc, kData); }, kPortAndCard, 0x1300001F,
             kData);
    addRead("Read_VideoControlSwitchScenesData", [] { return TG::Read_VideoControlSwitchScenesData(R_ARGS); },
            kPortAndCard, 0x13000020, 1);
    addWrite("Set_VideoControlSwitchScenesData",
             [](bool bc) { return TG::Set_VideoControlSwitchScenesData(R_ARGS, bc, kData); }, kPortAndCard, 0x13000020,
             kData);
    // Read back where the write goes (not the window records at 0x13020001).
    addRead("Read_VideoControlPresetData", [] { return TG::Read_VideoControlPresetData(R_ARGS); }, kPortAndCard,
            0x1300003E, 2);
    addWrite("Set_VideoControlPresetData", [](bool bc) { return TG::Set_VideoControlPresetData(R_ARGS, bc, kData); },
             kPortAndCard, 0x1300003E, kData);

    // Inputs and EDID.
    addRead("Read_VideoControlInputResolutionData count 3",
            [] { return TG::Read_VideoControlInputResolutionData(R_ARGS, 3); }, kPortAndCard, 0x13010000, 96);
    // The write takes no count and starts at the head of the table. The read above scales with its
    // count: 3 records of 32 bytes make 96.
    addWrite("Set_VideoControlInputResolutionData",
             [](bool bc) { return TG::Set_VideoControlInputResolutionData(R_ARGS, bc, kData); }, kPortAndCard,
             0x13010000, kData);
    // Each source has its own base: DVI 0x13014000, HDMI 0x13015000, VGA 0x13016000. A block adds
    // 0x100 to the address, and the read length is (block + 1) x 256.
    addRead("Read_VideoControlEDIDData DVI 0",
            [] { return TG::Read_VideoControlEDIDData(R_ARGS, QStringLiteral("DVI"), 0); }, kPortAndCard, 0x13014000,
            256);
    addRead("Read_VideoControlEDIDData DVI 1",
            [] { return TG::Read_VideoControlEDIDData(R_ARGS, QStringLiteral("DVI"), 1); }, kPortAndCard, 0x13014100,
            512);
    // Block 2 of HDMI: 0x13015000 + 2 x 0x100 = 0x13015200, and 3 x 256 = 768 bytes.
    addRead("Read_VideoControlEDIDData HDMI 2",
            [] { return TG::Read_VideoControlEDIDData(R_ARGS, QStringLiteral("HDMI"), 2); }, kPortAndCard, 0x13015200,
            768);
    addRead("Read_VideoControlEDIDData VGA 0",
            [] { return TG::Read_VideoControlEDIDData(R_ARGS, QStringLiteral("VGA"), 0); }, kPortAndCard, 0x13016000,
            256);
    addWrite("Set_VideoControlEDIDData VGA 1",
             [](bool bc) { return TG::Set_VideoControlEDIDData(R_ARGS, bc, kData, QStringLiteral("VGA"), 1); },
             kPortAndCard, 0x13016100, kData);
    // For a write, block -1 is valid and means the base address itself. The read with block -1 is
    // refused, because its length would come out as 0.
    addWrite("Set_VideoControlEDIDData HDMI -1",
             [](bool bc) { return TG::Set_VideoControlEDIDData(R_ARGS, bc, kData, QStringLiteral("HDMI"), -1); },
             kPortAndCard, 0x13015000, kData);

    // Windows, crops, screens, output resolution.
    addRead("Read_VideoControlFrmTotalData", [] { return TG::Read_VideoControlFrmTotalData(R_ARGS); }, kPortAndCard,
            0x13020000, 1);
    addWrite("Set_VideoControlFrmTotalData",
             [](bool bc) { return TG::Set_VideoControlFrmTotalData(R_ARGS, bc, kData); }, kPortAndCard, 0x13020000,
             kData);
    // A window record is 47 bytes, so 2 of them make 94. The records start one byte after the
    // total at 0x13020000.
    addRead("Read_VideoControlFrmData count 2", [] { return TG::Read_VideoControlFrmData(R_ARGS, 2); },
            kPortAndCard,
            0x13020001, 94);
    addWrite("Set_VideoControlFrmData", [](bool bc) { return TG::Set_VideoControlFrmData(R_ARGS, bc, kData); },
             kPortAndCard, 0x13020001, kData);
    addRead("Read_VideoControlFrmInputSourceCropTotalData",
            [] { return TG::Read_VideoControlFrmInputSourceCropTotalData(R_ARGS); }, kPortAndCard, 0x13024000, 1);
    addWrite("Set_VideoControlFrmInputSourceCropTotalData",
             [](bool bc) { return TG::Set_VideoControlFrmInputSourceCropTotalData(R_ARGS, bc, kData); }, kPortAndCard,
             0x13024000, kData);
    // A crop record is 175 bytes, so 3 make 525. Here too the table follows its one-byte total
    // directly.
    addRead("Read_VideoControlFrmInputSourceCropData count 3",
            [] { return TG::Read_VideoControlFrmInputSourceCropData(R_ARGS, 3); }, kPortAndCard, 0x13024001, 525);
    addWrite("Set_VideoControlFrmInputSourceCropData",
             [](bool bc) { return TG::Set_VideoControlFrmInputSourceCropData(R_ARGS, bc, kData); }, kPortAndCard,
             0x13024001, kData);
    addRead("Read_VideoControlScreenTotalData", [] { return TG::Read_VideoControlScreenTotalData(R_ARGS); },
            kPortAndCard, 0x13030000, 16);
    addWrite("Set_VideoControlScreenTotalData",
             [](bool bc) { return TG::Set_VideoControlScreenTotalData(R_ARGS, bc, kData); }, kPortAndCard, 0x13030000,
             kData);
    // A screen record is 12 bytes, so 4 make 48. The table starts at 0x13030010, right behind the
    // 16 bytes read as the screen total.
    addRead("Read_VideoControlScreenData count 4", [] { return TG::Read_VideoControlScreenData(R_ARGS, 4); },
            kPortAndCard, 0x13030010, 48);
    addWrite("Set_VideoControlScreenData", [](bool bc) { return TG::Set_VideoControlScreenData(R_ARGS, bc, kData); },
             kPortAndCard, 0x13030010, kData);
    addRead("Read_VideoControlResolutionData", [] { return TG::Read_VideoControlResolutionData(R_ARGS); },
            kPortAndCard, 0x13040000, 256);
    addWrite("Set_VideoControlResolutionData",
             [](bool bc) { return TG::Set_VideoControlResolutionData(R_ARGS, bc, kData); }, kPortAndCard, 0x13040000,
             kData);

    // Picture quality; the contrast, saturation and hue commands are shape S.
    addRead("Read_VideoControlImageQualityAdjustmentData count 5",
            [] { return TG::Read_VideoControlImageQualityAdjustmentData(R_ARGS, 5); }, kPortAndCard, 0x13050000, 80);
    addWrite("Set_VideoControlImageQualityAdjustmentData",
             [](bool bc) { return TG::Set_VideoControlImageQualityAdjustmentData(R_ARGS, bc, kData); }, kPortAndCard,
             0x13050000, kData);
    // From here the rows expect kSender as destination instead of kPortAndCard. The addresses
    // still lie inside the first 16-byte record of the quality table at 0x13050000, so both ways
    // of writing touch the same bytes.
    addRead("Read_VideoContrastData", [] { return TG::Read_VideoContrastData(S_ARGS); }, kSender, 0x13050002,
            1);
    // Surplus bytes are cut and not refused: of A1B2C3 only A1 goes out. Too few bytes are
    // refused, see refusedBuilders_data.
    addWrite("Set_VideoContrastData three bytes",
             [](bool bc) { return TG::Set_VideoContrastData(S_ARGS, bc, QByteArray::fromHex("A1B2C3")); }, kSender,
             0x13050002, QByteArray::fromHex("A1"));
    // Starts at the contrast address but asks for 32 bytes, so the reply also holds saturation at
    // offset 2 and hue at offsets 3 and 4.
    addRead("Read_VideoAllData", [] { return TG::Read_VideoAllData(S_ARGS); }, kSender, 0x13050002, 32);
    addRead("Read_VideoSaturationData", [] { return TG::Read_VideoSaturationData(S_ARGS); }, kSender,
            0x13050004,
            1);
    addWrite("Set_VideoSaturationData", [](bool bc) { return TG::Set_VideoSaturationData(S_ARGS, bc, kData); },
             kSender, 0x13050004, QByteArray::fromHex("11"));
    addRead("Read_VideoHueData", [] { return TG::Read_VideoHueData(S_ARGS); }, kSender, 0x13050005, 2);
    // Hue is two bytes wide, so 11223344 is cut to 1122.
    addWrite("Set_VideoHueData four bytes", [](bool bc) { return TG::Set_VideoHueData(S_ARGS, bc, kData); },
             kSender, 0x13050005, QByteArray::fromHex("1122"));

    // On-screen display and logos share one register.
    addRead("Read_VideoControlOSDData", [] { return TG::Read_VideoControlOSDData(R_ARGS); }, kPortAndCard,
            0x13070000,
            48);
    // The length is optional. The row above relies on the default of 48, this one checks that a
    // given length replaces it.
    addRead("Read_VideoControlOSDData length 40", [] { return TG::Read_VideoControlOSDData(R_ARGS, 40); },
            kPortAndCard,
            0x13070000, 40);
    addWrite("Set_VideoControlOSDData", [](bool bc) { return TG::Set_VideoControlOSDData(R_ARGS, bc, kData); },
             kPortAndCard, 0x13070000, kData);
    // Differs from the on-screen display read only in its default length, 32 instead of 48.
    addRead("Read_VideoControlLoadLogoData", [] { return TG::Read_VideoControlLoadLogoData(R_ARGS); }, kPortAndCard,
            0x13070000, 32);
    addRead("Read_VideoControlLoadLogoData length 20", [] { return TG::Read_VideoControlLoadLogoData(R_ARGS, 20); },
            kPortAndCard, 0x13070000, 20);
    addWrite("Set_VideoControlLoadLogoData",
             [](bool bc) { return TG::Set_VideoControlLoadLogoData(R_ARGS, bc, kData); }, kPortAndCard, 0x13070000,
             kData);

    // Scenes.
    addRead("Read_VideoControlScenesStateData", [] { return TG::Read_VideoControlScenesStateData(R_ARGS); },
            kPortAndCard, 0x13100000, 32);
    addWrite("Set_VideoControlScenesStateData",
             [](bool bc) { return TG::Set_VideoControlScenesStateData(R_ARGS, bc, kData); }, kPortAndCard, 0x13100000,
             kData);
    // Uses the address of the scene state block but asks for its first byte alone, where the state
    // read takes all 32.
    addRead("Read_VideoControlSolidifyScenesData", [] { return TG::Read_VideoControlSolidifyScenesData(R_ARGS); },
            kPortAndCard, 0x13100000, 1);
    addWrite("Set_VideoControlSolidifyScenesData",
             [](bool bc) { return TG::Set_VideoControlSolidifyScenesData(R_ARGS, bc, kData); }, kPortAndCard,
             0x13100000, kData);
    // The scene data begins at 0x13100020, which is 32 bytes after the state block and so directly
    // behind it. 255 is the default length.
    addRead("Read_VideoControlScenesData", [] { return TG::Read_VideoControlScenesData(R_ARGS); }, kPortAndCard,
            0x13100020, 255);
    addRead("Read_VideoControlScenesData length 100", [] { return TG::Read_VideoControlScenesData(R_ARGS, 100); },
            kPortAndCard, 0x13100020, 100);
    addWrite("Set_VideoControlScenesData", [](bool bc) { return TG::Set_VideoControlScenesData(R_ARGS, bc, kData); },
             kPortAndCard, 0x13100020, kData);
    addRead("Read_VideoControlTimeTableOfScenesData",
            [] { return TG::Read_VideoControlTimeTableOfScenesData(R_ARGS); }, kPortAndCard, 0x13110000, 128);
    addWrite("Set_VideoControlTimeTableOfScenesData",
             [](bool bc) { return TG::Set_VideoControlTimeTableOfScenesData(R_ARGS, bc, kData); }, kPortAndCard,
             0x13110000, kData);
    // This builder has no bc parameter and goes to all ports, hence the separate helper.
    addWriteNoBc("SetSender_InputBackupInfo", [] { return TG::SetSender_InputBackupInfo(S_ARGS, kData); },
                 kAllPorts, 0x13120000, kData);

    // Scene and input-source names.
    addRead("Read_VideoControlReNameScenesStateData",
            [] { return TG::Read_VideoControlReNameScenesStateData(R_ARGS); }, kPortAndCard, 0x13200000, 32);
    // A scene's name lies at 0x13201000 + scene x 0x1000, so scene 3 gives 0x13204000. The read is
    // 256 bytes for any scene, although the entries are 4096 apart.
    addRead("Read_VideoControlReNameScenesDontHaveCharacterLibraryData scene 0",
            [] { return TG::Read_VideoControlReNameScenesDontHaveCharacterLibraryData(R_ARGS, 0); }, kPortAndCard,
            0x13201000, 256);
    addRead("Read_VideoControlReNameScenesDontHaveCharacterLibraryData scene 3",
            [] { return TG::Read_VideoControlReNameScenesDontHaveCharacterLibraryData(R_ARGS, 3); }, kPortAndCard,
            0x13204000, 256);
    // The highest scene allowed: 254 gives 0x132FF000. One more step would reach 0x13300000, where
    // the input-source names begin.
    addRead("Read_VideoControlReNameScenesDontHaveCharacterLibraryData scene 254",
            [] { return TG::Read_VideoControlReNameScenesDontHaveCharacterLibraryData(R_ARGS, 254); }, kPortAndCard,
            0x132FF000, 256);
    // The write uses the same address rule as the read: scene 2 gives 0x13203000.
    addWrite("Set_VideoControlReNameScenesData scene 2",
             [](bool bc) { return TG::Set_VideoControlReNameScenesData(R_ARGS, bc, 2, kData); }, kPortAndCard,
             0x13203000, kData);
    // The caller passes no data; the builder supplies the single byte C5 itself. Its address is
    // the last one before the name of scene 0.
    addWrite("Set_VideoControlReNameScenesEndData",
             [](bool bc) { return TG::Set_VideoControlReNameScenesEndData(R_ARGS, bc); }, kPortAndCard, 0x13200FFF,
             QByteArray::fromHex("C5"));
    // Names are 128 bytes apart: first 2 gives 0x13300000 + 2 x 0x80 = 0x13300100, and 3 names
    // make 384 bytes.
    addRead("Read_VideoControlReNameInputSourceData first 2 count 3",
            [] { return TG::Read_VideoControlReNameInputSourceData(R_ARGS, 2, 3); }, kPortAndCard, 0x13300100, 384);
    addRead("Read_VideoControlReNameInputSourceData first 0 count 1",
            [] { return TG::Read_VideoControlReNameInputSourceData(R_ARGS, 0, 1); }, kPortAndCard, 0x13300000, 128);
    // Unlike the read, the write has no index and goes to the first name.
    addWrite("Set_VideoControlReNameInputSourceData",
             [](bool bc) { return TG::Set_VideoControlReNameInputSourceData(R_ARGS, bc, kData); }, kPortAndCard,
             0x13300000, kData);
}

void TestCatalogueVideoControl::builders()
{
    // The comparison of a row's fields and bytes sits in the shared helper, so a new command needs
    // a row above and no code here.
    verifyBuilderRow(Unsent);
}

// Each row holds one builder call that must yield a null package. The read lambdas take the bool
// only to fit the Build type and ignore it.
void TestCatalogueVideoControl::refusedBuilders_data()
{
    QTest::addColumn<Build>("build");

    // Writes of fewer bytes than the command's fixed length.
    QTest::newRow("Set_VideoContrastData empty")
        << Build([](bool bc) { return TG::Set_VideoContrastData(S_ARGS, bc, QByteArray()); });
    QTest::newRow("Set_VideoSaturationData empty")
        << Build([](bool bc) { return TG::Set_VideoSaturationData(S_ARGS, bc, QByteArray()); });
    // One byte short of the two that hue needs. The builder must not pad the value or send half of
    // it.
    QTest::newRow("Set_VideoHueData one byte")
        << Build([](bool bc) { return TG::Set_VideoHueData(S_ARGS, bc, QByteArray(1, '\x7F')); });

    // EDID of a source the card does not know (no fallback to DVI).
    QTest::newRow("Read_VideoControlEDIDData hdmi")
        << Build([](bool) { return TG::Read_VideoControlEDIDData(R_ARGS, QStringLiteral("hdmi"), 2); });
    QTest::newRow("Read_VideoControlEDIDData SDI")
        << Build([](bool) { return TG::Read_VideoControlEDIDData(R_ARGS, QStringLiteral("SDI"), 0); });
    // The length of a write comes from its data, so nothing but the source name can cause the
    // refusal in this row and the next.
    QTest::newRow("Set_VideoControlEDIDData empty source")
        << Build([](bool bc) { return TG::Set_VideoControlEDIDData(R_ARGS, bc, kData, QString(), 0); });
    QTest::newRow("Set_VideoControlEDIDData DP")
        << Build([](bool bc) { return TG::Set_VideoControlEDIDData(R_ARGS, bc, kData, QStringLiteral("DP"), 1); });
    // (block + 1) x 256 bytes: nothing to read for block -1.
    QTest::newRow("Read_VideoControlEDIDData block -1")
        << Build([](bool) { return TG::Read_VideoControlEDIDData(R_ARGS, QStringLiteral("VGA"), -1); });

    // Counts and lengths that give no valid read length.
    QTest::newRow("Read_VideoControlFrmData count 0")
        << Build([](bool) { return TG::Read_VideoControlFrmData(R_ARGS, 0); });
    // A negative count must be caught as well as zero, since its product with the record size
    // would be a negative length.
    QTest::newRow("Read_VideoControlFrmData count -1")
        << Build([](bool) { return TG::Read_VideoControlFrmData(R_ARGS, -1); });
    // INT_MAX x 175 does not fit in an int. Wrapped to 32 bits it would give 2147483473, which is
    // positive, so a check of the product's sign alone would let it through.
    QTest::newRow("Read_VideoControlFrmInputSourceCropData count INT_MAX")
        << Build([](bool) { return TG::Read_VideoControlFrmInputSourceCropData(R_ARGS, INT_MAX); });
    QTest::newRow("Read_VideoControlScreenData count 0")
        << Build([](bool) { return TG::Read_VideoControlScreenData(R_ARGS, 0); });
    QTest::newRow("Read_VideoControlImageQualityAdjustmentData count -3")
        << Build([](bool) { return TG::Read_VideoControlImageQualityAdjustmentData(R_ARGS, -3); });
    QTest::newRow("Read_VideoControlInputResolutionData count 0")
        << Build([](bool) { return TG::Read_VideoControlInputResolutionData(R_ARGS, 0); });
    // An explicit 0 is refused and does not fall back to the default length of 48.
    QTest::newRow("Read_VideoControlOSDData length 0")
        << Build([](bool) { return TG::Read_VideoControlOSDData(R_ARGS, 0); });
    QTest::newRow("Read_VideoControlLoadLogoData length -1")
        << Build([](bool) { return TG::Read_VideoControlLoadLogoData(R_ARGS, -1); });
    QTest::newRow("Read_VideoControlScenesData length 0")
        << Build([](bool) { return TG::Read_VideoControlScenesData(R_ARGS, 0); });
    // First index 1 is valid, so the refusal can only come from the count.
    QTest::newRow("Read_VideoControlReNameInputSourceData count 0")
        << Build([](bool) { return TG::Read_VideoControlReNameInputSourceData(R_ARGS, 1, 0); });

    // Indices that would address another table: scene -1 is the name
    // state block, scene 255 the input-source names, source -1 a scene name.
    QTest::newRow("Read_VideoControlReNameScenesDontHaveCharacterLibraryData scene -1")
        << Build([](bool) { return TG::Read_VideoControlReNameScenesDontHaveCharacterLibraryData(R_ARGS, -1); });
    // 0x13201000 + 255 x 0x1000 = 0x13300000, exactly the first input-source name. Scene -1 in the
    // row above would give 0x13200000.
    QTest::newRow("Read_VideoControlReNameScenesDontHaveCharacterLibraryData scene 255")
        << Build([](bool) { return TG::Read_VideoControlReNameScenesDontHaveCharacterLibraryData(R_ARGS, 255); });
    // The same limits for the write, where a wrong index would overwrite the other table and not
    // merely read it.
    QTest::newRow("Set_VideoControlReNameScenesData scene -1")
        << Build([](bool bc) { return TG::Set_VideoControlReNameScenesData(R_ARGS, bc, -1, kData); });
    QTest::newRow("Set_VideoControlReNameScenesData scene 255")
        << Build([](bool bc) { return TG::Set_VideoControlReNameScenesData(R_ARGS, bc, 255, kData); });
    // 0x13300000 - 0x80 = 0x132FFF80, which still belongs to the 4096 bytes of scene 254.
    QTest::newRow("Read_VideoControlReNameInputSourceData first -1")
        << Build([](bool) { return TG::Read_VideoControlReNameInputSourceData(R_ARGS, -1, 2); });
}

// A refusal has two parts, a null result and a warning that contains "refused"; a builder that
// returns null silently fails the test.
void TestCatalogueVideoControl::refusedBuilders()
{
    QFETCH(Build, build);
    // Has to be registered before the builder runs. QtTest then swallows the matching warning, and
    // fails the row if none arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    // Owning the result at once frees a package that was built against expectation, because
    // QVERIFY leaves the function when it fails.
    std::unique_ptr<PackageBase> package(build(true));
    QVERIFY(!package);
}

// Checks the address rule on its own, without a builder around it. An expected 0 means that the
// source has no address.
void TestCatalogueVideoControl::edidAddress_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("block");
    QTest::addColumn<quint32>("address");
    QTest::newRow("HDMI 2") << "HDMI" << 2 << quint32(0x13015200);
    // A negative block does not reach below the base: VGA -1 gives 0x13016000 and not 0x13015F00,
    // which would be among the HDMI addresses.
    QTest::newRow("VGA -1 keeps the base") << "VGA" << -1 << quint32(0x13016000);
    QTest::newRow("DVI 0") << "DVI" << 0 << quint32(0x13014000);
    // 0x13014000 + 3 x 0x100 = 0x13014300.
    QTest::newRow("DVI 3") << "DVI" << 3 << quint32(0x13014300);
    QTest::newRow("VGA 1") << "VGA" << 1 << quint32(0x13016100);
    // Unknown sources give no address instead of the DVI block.
    QTest::newRow("hdmi is case-sensitive") << "hdmi" << 2 << quint32(0);
    QTest::newRow("Dvi") << "Dvi" << 0 << quint32(0);
    QTest::newRow("empty") << "" << 0 << quint32(0);
    // Begins with a known name, so the whole string has to match and not just its start.
    QTest::newRow("HDMI2.0") << "HDMI2.0" << 0 << quint32(0);
}

void TestCatalogueVideoControl::edidAddress()
{
    QFETCH(QString, source);
    QFETCH(int, block);
    QFETCH(quint32, address);
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(quint32(TG::GetEdidAddress(source, block)), address);
}

namespace {

// Shared by the three parser tests. The order must match the order in which the row lambdas below
// stream their values.
void parserColumns()
{
    QTest::addColumn<Parse>("parse");
    QTest::addColumn<int>("length");
    // False for parsers that return only a number. The tests then expect the byte array to be left
    // as it was.
    QTest::addColumn<bool>("hasArray");
    QTest::addColumn<IntOut>("intOut");
}

// Parsers that check the reply against a length of their own.
void addFixedParsers()
{
    // Taking the parser as a Parse converts each lambda to std::function before it is streamed. A
    // bare lambda would not match the type of the column.
    auto row = [](const char* name, Parse parse, int length, bool hasArray, IntOut intOut) {
        QTest::newRow(name) << parse << length << hasArray << intOut;
    };
    // The one byte of the reply is returned as a number, and there is no array. After a refusal
    // the caller's int keeps its old value.
    row("Parse_VideoControlFrmTotalData",
        [](PackageRequestReadData* r, QByteArray*, int* i) { return TG::Parse_VideoControlFrmTotalData(r, i); }, 1,
        false, IntOut::Value);
    // Same shape as the window total, but a refusal sets the int to 0. Code that handles both
    // totals cannot treat a failed parse alike.
    row("Parse_VideoControlFrmInputSourceCropTotalData",
        [](PackageRequestReadData* r, QByteArray*, int* i) {
            return TG::Parse_VideoControlFrmInputSourceCropTotalData(r, i);
        },
        1, false, IntOut::ValueZeroOnFailure);
    // The count is passed to the parser, which must arrive at the same size as the builder: 2 x 47
    // = 94.
    row("Parse_VideoControlFrmData count 2",
        [](PackageRequestReadData* r, QByteArray* o, int*) { return TG::Parse_VideoControlFrmData(r, 2, o); }, 94,
        true, IntOut::None);
    // 2 records of 175 bytes, the record size that the crop read uses.
    row("Parse_VideoControlFrmInputSourceCropData count 2",
        [](PackageRequestReadData* r, QByteArray* o, int*) {
            return TG::Parse_VideoControlFrmInputSourceCropData(r, 2, o);
        },
        350, true, IntOut::None);
    row("Parse_VideoControlScreenTotalData",
        [](PackageRequestReadData* r, QByteArray* o, int*) { return TG::Parse_VideoControlScreenTotalData(r, o); },
        16, true, IntOut::None);
    // 3 records of 12 bytes.
    row("Parse_VideoControlScreenData count 3",
        [](PackageRequestReadData* r, QByteArray* o, int*) { return TG::Parse_VideoControlScreenData(r, 3, o); },
        36, true, IntOut::None);
    row("Parse_VideoControlResolutionData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) { return TG::Parse_VideoControlResolutionData(r, o, i); },
        256, true, IntOut::ReadLength);
    // 4 records of 16 bytes.
    row("Parse_VideoControlImageQualityAdjustmentData count 4",
        [](PackageRequestReadData* r, QByteArray* o, int*) {
            return TG::Parse_VideoControlImageQualityAdjustmentData(r, 4, o);
        },
        64, true, IntOut::None);
    row("Parse_VideoControlInputResolutionData count 2",
        [](PackageRequestReadData* r, QByteArray* o, int*) {
            return TG::Parse_VideoControlInputResolutionData(r, 2, o);
        },
        64, true, IntOut::None);
    row("Parse_VideoAllData",
        [](PackageRequestReadData* r, QByteArray* o, int*) { return TG::Parse_VideoAllData(r, o); }, 32, true,
        IntOut::None);
    row("Parse_VideoContrastData",
        [](PackageRequestReadData* r, QByteArray* o, int*) { return TG::Parse_VideoContrastData(r, o); }, 1, true,
        IntOut::None);
    row("Parse_VideoSaturationData",
        [](PackageRequestReadData* r, QByteArray* o, int*) { return TG::Parse_VideoSaturationData(r, o); }, 1, true,
        IntOut::None);
    row("Parse_VideoHueData",
        [](PackageRequestReadData* r, QByteArray* o, int*) { return TG::Parse_VideoHueData(r, o); }, 2, true,
        IntOut::None);
    row("Parse_VideoControlOSDData length 48",
        [](PackageRequestReadData* r, QByteArray* o, int* i) { return TG::Parse_VideoControlOSDData(r, o, 48, i); },
        48, true, IntOut::ReadLength);
    // Takes an int like the OSD parser but never writes it, not even on success. A caller has to
    // use the array's size for the length.
    row("Parse_VideoControlLoadLogoData length 32",
        [](PackageRequestReadData* r, QByteArray* o, int* i) {
            return TG::Parse_VideoControlLoadLogoData(r, o, 32, i);
        },
        32, true, IntOut::Untouched);
    row("Parse_VideoControlCommunicationData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) {
            return TG::Parse_VideoControlCommunicationData(r, o, i);
        },
        24, true, IntOut::ReadLength);
    row("Parse_VideoControlSwitchTimeData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) { return TG::Parse_VideoControlSwitchTimeData(r, o, i); },
        2, true, IntOut::ReadLength);
    row("Parse_VideoControlPresetData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) { return TG::Parse_VideoControlPresetData(r, o, i); }, 2,
        true, IntOut::ReadLength);
    row("Parse_VideoControlSwitchScenesData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) {
            return TG::Parse_VideoControlSwitchScenesData(r, o, i);
        },
        1, true, IntOut::ReadLength);
    row("Parse_VideoControlSolidifyScenesData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) {
            return TG::Parse_VideoControlSolidifyScenesData(r, o, i);
        },
        1, true, IntOut::ReadLength);
    row("Parse_VideoControlDisplayModeData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) {
            return TG::Parse_VideoControlDisplayModeData(r, o, i);
        },
        1, true, IntOut::ReadLength);
    row("Parse_VideoControlFPGAStatusData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) { return TG::Parse_VideoControlFPGAStatusData(r, o, i); },
        1, true, IntOut::ReadLength);
    row("Parse_VideoControlCutLogoData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) { return TG::Parse_VideoControlCutLogoData(r, o, i); },
        1, true, IntOut::ReadLength);
    row("Parse_VideoControlTestPatternData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) {
            return TG::Parse_VideoControlTestPatternData(r, o, i);
        },
        1, true, IntOut::ReadLength);
    row("Parse_VideoControlEffectData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) { return TG::Parse_VideoControlEffectData(r, o, i); }, 1,
        true, IntOut::ReadLength);
    row("Parse_VideoControlSwitchOSDData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) { return TG::Parse_VideoControlSwitchOSDData(r, o, i); },
        1, true, IntOut::ReadLength);
    // Leaves its int alone as the logo parser does, unlike the scene state parser below.
    row("Parse_VideoControlScenesData length 255",
        [](PackageRequestReadData* r, QByteArray* o, int* i) {
            return TG::Parse_VideoControlScenesData(r, o, 255, i);
        },
        255, true, IntOut::Untouched);
    row("Parse_VideoControlScenesStateData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) {
            return TG::Parse_VideoControlScenesStateData(r, o, i);
        },
        32, true, IntOut::ReadLength);
    row("Parse_VideoControlReNameScenesStateData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) {
            return TG::Parse_VideoControlReNameScenesStateData(r, o, i);
        },
        32, true, IntOut::ReadLength);
    row("Parse_VideoControlTimeTableOfScenesData",
        [](PackageRequestReadData* r, QByteArray* o, int* i) {
            return TG::Parse_VideoControlTimeTableOfScenesData(r, o, i);
        },
        128, true, IntOut::ReadLength);
    // The argument is a number of blocks, while the builder takes a block index: the reply to a
    // read of block 2 is parsed with 3, both 768 bytes.
    row("Parse_VideoControlEDIDData blocks 3",
        [](PackageRequestReadData* r, QByteArray* o, int*) { return TG::Parse_VideoControlEDIDData(r, o, 3); }, 768,
        true, IntOut::None);
    row("Parse_VideoControlReNameScenesDontHaveCharacterLibraryData",
        [](PackageRequestReadData* r, QByteArray* o, int*) {
            return TG::Parse_VideoControlReNameScenesDontHaveCharacterLibraryData(r, o);
        },
        256, true, IntOut::None);
    // Here the int out-parameter comes before the count, so the two are easily swapped. 3 names of
    // 128 bytes make 384.
    row("Parse_VideoControlReNameInputSourceData count 3",
        [](PackageRequestReadData* r, QByteArray* o, int* i) {
            return TG::Parse_VideoControlReNameInputSourceData(r, o, i, 3);
        },
        384, true, IntOut::ReadLength);
}

// The by-value overloads get an empty, unanswered package for "no reply".
PackageRequestReadData byValue(PackageRequestReadData* reply)
{
    // A null pointer cannot be passed by value, so it is turned into a default package. This lets
    // the null check in parserRefusesBadReplies run on these overloads too.
    return reply ? *reply : PackageRequestReadData();
}

// The overloads without a length: they take the length the request asked for.
void addAskedLengthParsers(int length)
{
    // All these parsers fill an array, so hasArray is fixed to true. The length is captured by the
    // lambda because it is the same for every row.
    auto row = [length](const char* name, Parse parse, IntOut intOut) {
        QTest::newRow(name) << parse << length << true << intOut;
    };
    row("Parse_VideoControlOSDData by value",
        [](PackageRequestReadData* r, QByteArray* o,
           int* i) { return TG::Parse_VideoControlOSDData(byValue(r), o, i); },
        IntOut::ReadLength);
    row("Parse_VideoControlLoadLogoData by value",
        [](PackageRequestReadData* r, QByteArray* o, int* i) {
            return TG::Parse_VideoControlLoadLogoData(byValue(r), o, i);
        },
        IntOut::Untouched);
    // Takes a pointer, unlike the two above, but like them finds the expected length in the
    // package.
    row("Parse_VideoControlScenesData without length",
        [](PackageRequestReadData* r, QByteArray* o, int* i) { return TG::Parse_VideoControlScenesData(r, o, i); },
        IntOut::Untouched);
}

// Neither a length nor a byte value can be negative, so an int that still holds -7 was not
// written. It must not be 0, or the parsers that zero their int on failure could not be told from
// those that leave it.
constexpr int kSentinel = -7;

} // namespace

void TestCatalogueVideoControl::parserAcceptsItsReply_data()
{
    parserColumns();
    addFixedParsers();
    // 48 is just a sample here, as these parsers have no length of their own.
    addAskedLengthParsers(48);
}

// The good case: asked length and delivered bytes agree. The parser must return true, copy the
// bytes exactly and treat its int as the row says.
void TestCatalogueVideoControl::parserAcceptsItsReply()
{
    QFETCH(Parse, parse);
    QFETCH(int, length);
    QFETCH(bool, hasArray);
    QFETCH(IntOut, intOut);

    const QByteArray bytes = pattern(length);
    auto good = reply.asked(length, bytes);
    QVERIFY(good);
    // The array starts filled, so a parser that appends to it or only overwrites the front is
    // caught.
    QByteArray out = QByteArray("stale bytes of another size");
    int value = kSentinel;
    QVERIFY(parse(good.get(), &out, &value));
    // Compared as spaced hex so that a failure shows readable bytes.
    if (hasArray)
        QCOMPARE(out.toHex(' '), bytes.toHex(' '));
    switch (intOut) {
    case IntOut::ReadLength:
        QCOMPARE(value, length);
        break;
    case IntOut::Value:
    case IntOut::ValueZeroOnFailure:
        // The value is above 127 on purpose of the check: read through a signed char it would come
        // out as -56.
        QCOMPARE(value, 200); // the byte C8
        break;
    // For Untouched this proves that the parser left the int alone; for None the lambda never
    // passes it on.
    case IntOut::None:
    case IntOut::Untouched:
        QCOMPARE(value, kSentinel);
        break;
    }
}

// Uses the same rows as the accepting test, so a parser added to the lists is checked both ways.
void TestCatalogueVideoControl::parserRefusesBadReplies_data()
{
    parserColumns();
    addFixedParsers();
    addAskedLengthParsers(48);
}

void TestCatalogueVideoControl::parserRefusesBadReplies()
{
    QFETCH(Parse, parse);
    QFETCH(int, length);
    QFETCH(bool, hasArray);
    QFETCH(IntOut, intOut);

    // Holds one bad reply together with the text that names it in a failure message, since all
    // variants run within a single row.
    struct Variant
    {
        const char* what;
        std::unique_ptr<PackageRequestReadData> package;
    };
    // Each entry spoils one thing and leaves the rest good, so every check is tested by itself.
    // For parsers of length 1, "one byte short" is the same as "empty". The last entry is a
    // request as built, with no reply put into it. A plain array is used because the packages are
    // move-only.
    Variant variants[] = {
        {"one byte short", reply.asked(length, pattern(length - 1))},
        {"one byte long", reply.asked(length, pattern(length + 1))},
        {"empty", reply.asked(length, QByteArray())},
        {"acknowledge code 1", reply.asked(length, pattern(length), 1)},
        {"communication time-out", reply.asked(length, pattern(length), 0, QStringLiteral("timeout"))},
        {"package result failure",
         reply.asked(length, pattern(length), 0, QStringLiteral("ok"), QStringLiteral("failure"))},
        {"not answered", std::unique_ptr<PackageRequestReadData>(TG::Read_VideoControlOSDData(R_ARGS, length))},
    };
    for (Variant& v : variants) {
        QVERIFY2(v.package, v.what);
        // Both outputs are set afresh for each variant, so that one result cannot hide the next.
        QByteArray out = QByteArray("stale");
        int value = kSentinel;
        QVERIFY2(!parse(v.package.get(), &out, &value), v.what);
        // A refusal must empty the array, so stale bytes cannot pass for a reply. Parsers without
        // an array must not touch it.
        if (hasArray)
            QVERIFY2(out.isEmpty(), v.what);
        else
            QCOMPARE(out, QByteArray("stale"));
        // The row's kind decides what a failed parse leaves behind: 0 for the crop total, the old
        // value for all others.
        QCOMPARE(value, intOut == IntOut::ValueZeroOnFailure ? 0 : kSentinel);
    }

    // A reply whose bytes disagree with its announced count never reaches
    // the copy (the sanitizer build catches a read past the data).
    PackageRequestReadData forged(kPort, 0xFE, kDevice, 0, kPortIndex, kCard, 0x1300, 0, 0, kTimeout, kTag, length);
    forged.setCommResult(CommResults::ok);
    // Half the bytes under a full count: with length 94 there are 47 bytes announced as 94, and
    // with length 1 there are none.
    forged.setData(pattern(length > 1 ? length / 2 : 0));
    // Set after the data, so this is the count that stands when the parser runs.
    forged.setDataLength(uint(length));
    QByteArray out;
    int value = kSentinel;
    QVERIFY(!parse(&forged, &out, &value));
    // The array started empty, so this line holds for parsers with and without an array alike.
    QVERIFY(out.isEmpty());

    QVERIFY(!parse(nullptr, &out, &value));
    // The int is not reset between the two calls, so this one check covers both the forged reply
    // and the null pointer.
    QCOMPARE(value, intOut == IntOut::ValueZeroOnFailure ? 0 : kSentinel);
}

void TestCatalogueVideoControl::askedLengthParsers_data()
{
    parserColumns();
    // The 7 only fills the length column. The test does not fetch it and goes through lengths of
    // its own.
    addAskedLengthParsers(7);
}

void TestCatalogueVideoControl::askedLengthParsers()
{
    QFETCH(Parse, parse);
    QFETCH(IntOut, intOut);

    // Any length the request asked for, as long as the reply carries it.
    for (int length : {1, 7, 300}) {
        // Asked and delivered length move together: 1 is the smallest that counts, and 300 is more
        // than a single byte can express.
        auto good = reply.asked(length, pattern(length));
        QByteArray out;
        int value = kSentinel;
        QVERIFY(parse(good.get(), &out, &value));
        QCOMPARE(out, pattern(length));
        // These rows are either ReadLength or Untouched, so anything but ReadLength means the
        // sentinel must survive.
        QCOMPARE(value, intOut == IntOut::ReadLength ? length : kSentinel);
    }

    // A request for nothing is no reply to accept.
    auto nothing = reply.asked(0, QByteArray());
    // Asked and delivered length are both 0 here, so a plain comparison of the two would accept
    // the reply. The parser has to refuse a zero length separately.
    QVERIFY(nothing);
    QByteArray out = QByteArray("stale");
    int value = kSentinel;
    QVERIFY(!parse(nothing.get(), &out, &value));
    QVERIFY(out.isEmpty());
    // Holds for every row here, as none of these parsers zeroes its int on failure.
    QCOMPARE(value, kSentinel);
}

// The guiless main starts a QCoreApplication only, so the test needs no display. The moc file is
// included below it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestCatalogueVideoControl)
#include "tst_catalogue_videocontrol.moc"
