// Register images, read-back and step tables of the P2510, RFT3630,
// TLC5929, SUM-series, SCL8060 and SM-series chip configurations, made
// through the chip factory.

#include "ChipLayoutTestSupport.h"

using namespace chiptest;

namespace {

// The values double as factory argument and as byte 0 of the image, such as 11 and 0x0B for P2510.
enum Type {
    P2510 = 11,
    RFT3630 = 12,
    SUM2018 = 14,
    SUM2030 = 15,
    SCL8060 = 19,
    SUM2032 = 28,
    SM16136 = 38,
    SUM2028 = 40,
    SM16158 = 43,
    TLC5929 = 44,
    SM16027 = 60,
    SM16159 = 61,
    SUM2017T = 67,
    SUM2033 = 68,
    SUM2130 = 70,
    SUM2131 = 71,
};

// 127 and 128 lie on either side of the top bit and 255 fills all eight, so the same gains show
// shifting, dropped bits and clamping in the various layouts.
const Gains worked = {127, 128, 255, 0};

// Pairs a row name with its type so that one list can feed a data function in a loop.
struct Named
{
    // Not owned: it points at a string literal, which lives as long as the program.
    const char* name;
    int type;
};

// Every chip here whose gain can be set.
const Named gainChips[] = {
    {"P2510", P2510},     {"RFT3630", RFT3630}, {"TLC5929", TLC5929}, {"SUM2018", SUM2018},
    {"SUM2028", SUM2028}, {"SUM2030", SUM2030}, {"SUM2032", SUM2032}, {"SUM2033", SUM2033},
    {"SUM2130", SUM2130}, {"SUM2131", SUM2131}, {"SCL8060", SCL8060}, {"SM16027", SM16027},
    {"SM16136", SM16136}, {"SM16158", SM16158}, {"SM16159", SM16159},
};

} // namespace

// Covers chips with differing layouts, among them one that offers no gain and one with a 17-byte
// image. The data slots carry these differences, while the check slots stay the same for all
// types.
class TestChipOthers : public QObject
{
    Q_OBJECT

private slots:
    void factoryMakesChipClass_data()
    {
        addFactoryColumns();
        // Gain support and image length are parameters here, since SUM2017T has no gain and
        // SCL8060 a length of 17.
        auto row = [](const char* name, int type, bool gain, int length, int count, int step, double current,
                      int stepGain) {
            QTest::newRow(name) << type << QStringLiteral("Chip%1RegistorConfig").arg(QLatin1String(name)) << gain
                                << length << count << step << current << stepGain;
        };
        // The stored gain is the middle of a band four wide: 32 * 4 + 2 = 130.
        row("P2510", P2510, true, 11, 64, 32, 1.0, 130);
        row("RFT3630", RFT3630, true, 11, 64, 42, 15.995, 170);
        // 128 steps with gain equal to step. The default is the last one, 127 * 0.008 = 1.016.
        row("TLC5929", TLC5929, true, 11, 128, 127, 1.016, 127);
        // No register layout for its gain: not offered, nothing sent.
        row("SUM2017T", SUM2017T, false, 11, 32, 31, 1.0, 252);
        row("SUM2018", SUM2018, true, 11, 64, 42, 0.982104, 170);
        // With 32 steps the band is eight gains wide: 11 * 8 + 4 = 92.
        row("SUM2028", SUM2028, true, 11, 32, 11, 0.5, 92);
        row("SUM2030", SUM2030, true, 11, 64, 42, 0.982104, 170);
        row("SUM2032", SUM2032, true, 11, 64, 42, 0.982104, 170);
        row("SUM2033", SUM2033, true, 11, 64, 63, 1.0, 254);
        row("SUM2130", SUM2130, true, 11, 64, 43, 1.029908, 174);
        row("SUM2131", SUM2131, true, 11, 64, 63, 1.0, 254);
        // Expects its own 17-byte images before it has built one.
        row("SCL8060", SCL8060, true, 17, 64, 32, 1.0, 130);
        row("SM16027", SM16027, true, 11, 32, 31, 1.875, 252);
        row("SM16136", SM16136, true, 11, 64, 63, 1.938462, 254);
        row("SM16158", SM16158, true, 11, 64, 63, 1.938462, 254);
        row("SM16159", SM16159, true, 11, 64, 63, 1.9375, 254);
    }
    void factoryMakesChipClass() { checkFactory(); }

    void imageAndReadBack_data()
    {
        addImageColumns();
        // What is left of the worked gains when a layout keeps just the top six bits: 127 becomes
        // 124 and 255 becomes 252.
        const Gains topSix = {124, 128, 252, 0};
        QTest::newRow("P2510 worked") << int(P2510) << worked << hex("0B 3F 00 1F 00 20 00 3F 00 00 00") << topSix;
        // The six bits go to bits 4 to 9, with no marker bit: 127 >> 2 = 31, and 31 << 4 = 0x1F0
        // is stored as F0 01.
        QTest::newRow("RFT3630 worked") << int(RFT3630) << worked << hex("0C F0 03 F0 01 00 02 F0 03 00 00") << topSix;
        QTest::newRow("RFT3630 gain 3 is word 0")
            << int(RFT3630) << Gains{3, 4, 0, 0} << hex("0C F0 03 00 00 10 00 00 00 00 00") << Gains{0, 4, 0, 0};
        // Gains of 128 and more are held at the field's top, 127.
        QTest::newRow("TLC5929 worked") << int(TLC5929) << worked << hex("2C FF FF 7F 00 7F 00 7F 00 00 00")
                                        << Gains{127, 127, 127, 0};
        // Only 200 is changed. 126 and 1 are below the limit and are stored as they are, with no
        // shift.
        QTest::newRow("TLC5929 200 held at 127")
            << int(TLC5929) << Gains{200, 0, 1, 126} << hex("2C FF FF 7F 00 00 00 01 00 7E 00") << Gains{127, 0, 1, 126};
        QTest::newRow("SUM2018 worked") << int(SUM2018) << worked << hex("0E 3F 00 1F 00 20 00 3F 00 00 00") << topSix;
        // The fourth gain has a word of its own, bytes 9 and 10, and loses its low two bits like
        // the others: 255 is stored as 0x3F and read as 252.
        QTest::newRow("SUM2018 fourth word")
            << int(SUM2018) << Gains{3, 4, 252, 255} << hex("0E 3F 00 00 00 01 00 3F 00 3F 00") << Gains{0, 4, 252, 252};
        QTest::newRow("SUM2030 worked") << int(SUM2030) << worked << hex("0F 3F 00 1F 00 20 00 3F 00 00 00") << topSix;
        QTest::newRow("SUM2032 worked") << int(SUM2032) << worked << hex("1C 3F 00 1F 00 20 00 3F 00 00 00") << topSix;
        QTest::newRow("SUM2033 worked") << int(SUM2033) << worked << hex("44 3F 00 1F 00 20 00 3F 00 00 00") << topSix;
        QTest::newRow("SUM2130 worked") << int(SUM2130) << worked << hex("46 3F 00 1F 00 20 00 3F 00 00 00") << topSix;
        QTest::newRow("SUM2131 worked") << int(SUM2131) << worked << hex("47 3F 00 1F 00 20 00 3F 00 00 00") << topSix;
        // Five bits in bits 4 to 8: 127 >> 3 = 15 gives 0x0F0, and 128 >> 3 = 16 gives 0x100,
        // which crosses into the high byte as 00 01.
        QTest::newRow("SUM2028 worked") << int(SUM2028) << worked << hex("28 F0 01 F0 00 00 01 F0 01 00 00")
                                        << Gains{120, 128, 248, 0};
        QTest::newRow("SUM2028 low three bits dropped")
            << int(SUM2028) << Gains{255, 7, 8, 0} << hex("28 F0 01 F0 01 00 00 10 00 00 00") << Gains{248, 0, 8, 0};
        // Two bits of gain land in bits 8 and 9, so the low byte stays 0: 127 >> 6 = 1 is stored
        // as 00 01 and read back as 64.
        QTest::newRow("SM16027 worked") << int(SM16027) << worked << hex("3C 00 1F 00 01 00 02 00 03 00 00")
                                        << Gains{64, 128, 192, 0};
        // 63 is the largest gain that becomes 0 and 64 the smallest that does not. 200 >> 6 = 3
        // reads back as 192.
        QTest::newRow("SM16027 top two bits only")
            << int(SM16027) << Gains{200, 63, 64, 255} << hex("3C 00 1F 00 03 00 00 00 01 00 03")
            << Gains{192, 0, 64, 192};
        // The channel words are those of RFT3630 with bit 10 set as well, so an unset fourth gain
        // is stored as 00 04.
        QTest::newRow("SM16136 worked") << int(SM16136) << worked << hex("26 F0 03 F0 05 00 06 F0 07 00 04") << topSix;
        QTest::newRow("SM16158 worked") << int(SM16158) << worked << hex("2B 3F 00 1F 00 20 00 3F 00 00 00") << topSix;
        QTest::newRow("SM16159 worked") << int(SM16159) << worked << hex("3D 3F 00 1F 00 20 00 3F 00 00 00") << topSix;
        // The fourth gain reads back from the red copy; it never enters the image.
        QTest::newRow("SCL8060 worked")
            << int(SCL8060) << worked << hex("13 FC 00 FC C0 FC 00 FC 00 7C 20 80 0C FC 90 7C 20")
            << Gains{124, 128, 252, 124};
        // Red is in byte 9 and again in byte 15, green in 11 and blue in 13. The fourth gain of
        // 200 appears nowhere, and reading byte 15 gives 124, the red value.
        QTest::newRow("SCL8060 fourth has no place")
            << int(SCL8060) << Gains{127, 128, 255, 200} << hex("13 FC 00 FC C0 FC 00 FC 00 7C 20 80 0C FC 90 7C 20")
            << Gains{124, 128, 252, 124};
        // The low bytes of the colour words fall to 0 while their high bytes 20, 0C, 90 and 20
        // stay, so these do not depend on the gains.
        QTest::newRow("SCL8060 low two bits dropped")
            << int(SCL8060) << Gains{3, 1, 2, 0} << hex("13 FC 00 FC C0 FC 00 FC 00 00 20 00 0C 00 90 00 20")
            << Gains{0, 0, 0, 0};
    }
    void imageAndReadBack() { checkImageAndReadBack(); }

    void readsCardImage_data()
    {
        addCardImageColumns();
        // Red 0x03F0 fills the field and reads 252. Green 0x000F lies below it and blue 0x0400
        // above it, so both read 0.
        QTest::newRow("RFT3630 whole word, bits 4-9 only")
            << int(RFT3630) << hex("0C F0 03 F0 03 0F 00 00 04 00 00") << Gains{252, 0, 0, 0};
        // Reading masks where building clamps: 0x80 has no bit in the field and reads 0, although
        // a gain of 128 is built as 127. Blue 0xFF48 keeps 0x48 = 72.
        QTest::newRow("TLC5929 low seven bits only")
            << int(TLC5929) << hex("2C FF FF FF 00 80 00 48 FF 00 00") << Gains{127, 0, 72, 0};
        // Red 0xFFFF gives 31 * 8 = 248 and green 0x0010 one unit of 8. Blue 0x000F and fourth
        // 0x0200 lie on either side of the field and give 0.
        QTest::newRow("SUM2028 bits 4-8 only")
            << int(SUM2028) << hex("28 F0 01 FF FF 10 00 0F 00 00 02") << Gains{248, 8, 0, 0};
        QTest::newRow("SUM2131 low byte only")
            << int(SUM2131) << hex("47 3F 00 3F FF 00 FF 01 00 00 00") << Gains{252, 0, 4, 0};
        // Reading takes six bits although building fills just the top two of them. Green 0x00F0
        // holds 15 and so reads 15 * 4 = 60, a gain that no image built here gives.
        QTest::newRow("SM16027 bits 4-9")
            << int(SM16027) << hex("3C 00 1F 00 03 F0 00 00 01 00 00") << Gains{192, 60, 64, 0};
        // Bit 10 is set in each word that is built but is not part of the gain, so 0x0400 reads 0.
        QTest::newRow("SM16136 bit 10 alone is 0")
            << int(SM16136) << hex("26 F0 03 00 04 F0 FF 10 00 00 00") << Gains{0, 252, 4, 0};
        // A fresh object reads a card's 17-byte image by its own layout.
        QTest::newRow("SCL8060 fresh object")
            << int(SCL8060) << hex("13 FC 00 FC C0 FC 00 FC 00 7F 20 81 0C FE 90 40 20") << Gains{124, 128, 252, 64};
    }
    void readsCardImage() { checkCardImage(); }

    // The valid images are the worked ones from imageAndReadBack_data() and have to change
    // together with them.
    void refusesForeignImage_data()
    {
        addRefusalColumns();
        addRefusalRows("P2510", P2510, "0B 3F 00 1F 00 20 00 3F 00 00 00");
        addRefusalRows("RFT3630", RFT3630, "0C F0 03 F0 01 00 02 F0 03 00 00");
        addRefusalRows("TLC5929", TLC5929, "2C FF FF 7F 00 7F 00 7F 00 00 00");
        addRefusalRows("SUM2018", SUM2018, "0E 3F 00 1F 00 20 00 3F 00 00 00");
        addRefusalRows("SUM2028", SUM2028, "28 F0 01 F0 00 00 01 F0 01 00 00");
        addRefusalRows("SUM2030", SUM2030, "0F 3F 00 1F 00 20 00 3F 00 00 00");
        addRefusalRows("SUM2032", SUM2032, "1C 3F 00 1F 00 20 00 3F 00 00 00");
        addRefusalRows("SUM2033", SUM2033, "44 3F 00 1F 00 20 00 3F 00 00 00");
        addRefusalRows("SUM2130", SUM2130, "46 3F 00 1F 00 20 00 3F 00 00 00");
        addRefusalRows("SUM2131", SUM2131, "47 3F 00 1F 00 20 00 3F 00 00 00");
        addRefusalRows("SM16027", SM16027, "3C 00 1F 00 01 00 02 00 03 00 00");
        addRefusalRows("SM16136", SM16136, "26 F0 03 F0 05 00 06 F0 07 00 04");
        addRefusalRows("SM16158", SM16158, "2B 3F 00 1F 00 20 00 3F 00 00 00");
        addRefusalRows("SM16159", SM16159, "3D 3F 00 1F 00 20 00 3F 00 00 00");
        // Uses the full 17 bytes, as this chip takes its own length and not the usual 11.
        addRefusalRows("SCL8060", SCL8060, "13 FC 00 FC C0 FC 00 FC 00 7C 20 80 0C FC 90 7C 20");
        // An 11-byte image has no room for the SCL8060 colour words.
        QTest::newRow("SCL8060 11-byte image") << int(SCL8060) << hex("13 FC 00 7C 20 80 0C FC 90 7C 20");
        // Nothing decodes a SUM2017T gain, not even an image of its type.
        QTest::newRow("SUM2017T own type") << int(SUM2017T) << hex("43 3F 00 1F 00 20 00 3F 00 00 00");
        // Byte 0 is 0x0E, type 14, while SUM2017T is 67 or 0x43. Together with the row above, both
        // a matching and a foreign type are refused.
        QTest::newRow("SUM2017T other type") << int(SUM2017T) << hex("0E 3F 00 1F 00 20 00 3F 00 00 00");
    }
    void refusesForeignImage() { checkRefusal(); }

    // A chip without a register layout must leave its image empty when asked to build, and must
    // keep the gains and the register length it had.
    void unsupportedChipBuildsNothing()
    {
        const Config config = create(SUM2017T);
        // Gains are set first, so the empty image cannot be put down to having nothing to store.
        setGains(*config, worked);
        config->buildRegisterData();
        QVERIFY(config->registerData.isEmpty());
        QCOMPARE(config->registerLength, 11);
        // A refused build does not reset or round the gains: 127 is still 127, not 124.
        QCOMPARE(gainsOf(*config), worked);
    }

    // Checks single entries of the tables, chosen mostly at the first and last step and where a
    // range changes. Values in between follow from the slope of their range.
    void stepRows_data()
    {
        addStepColumns();
        auto row = [](const char* name, int type, int step, double current, int gain) {
            QTest::addRow("%s step %d", name, step) << type << step << current << gain;
        };
        // The current is step / 32, so the table starts at 0 and ends at 63 / 32 = 1.96875.
        row("P2510", P2510, 0, 0.0, 2);
        row("P2510", P2510, 31, 0.96875, 126);
        row("P2510", P2510, 32, 1.0, 130);
        row("P2510", P2510, 63, 1.96875, 254);
        // The lower half rises by 0.225 a step from 0.22: step 31 has 0.22 + 31 * 0.225 = 7.195.
        row("RFT3630", RFT3630, 0, 0.22, 2);
        row("RFT3630", RFT3630, 1, 0.445, 6);
        row("RFT3630", RFT3630, 31, 7.195, 126);
        // The current falls back here from 7.195 to 0.445, the same value as step 1, then rises by
        // 1.555 a step. The table is not in order of current, so a current does not name a single
        // step.
        row("RFT3630", RFT3630, 32, 0.445, 130);
        row("RFT3630", RFT3630, 33, 2.0, 134);
        row("RFT3630", RFT3630, 42, 15.995, 170);
        row("RFT3630", RFT3630, 63, 48.65, 254);
        // One gain per step at 0.008 each, with no offset: step 63 has 63 * 0.008 = 0.504.
        row("TLC5929", TLC5929, 0, 0.0, 0);
        row("TLC5929", TLC5929, 1, 0.008, 1);
        row("TLC5929", TLC5929, 63, 0.504, 63);
        row("TLC5929", TLC5929, 127, 1.016, 127);
        // The step table exists even though the chip offers no gain, and these two rows match
        // those of SUM2028.
        row("SUM2017T", SUM2017T, 0, 0.225, 4);
        row("SUM2017T", SUM2017T, 31, 1.0, 252);
        // Rises by 0.025 a step from 0.225: step 11 has 0.225 + 0.275 = 0.5.
        row("SUM2028", SUM2028, 0, 0.225, 4);
        row("SUM2028", SUM2028, 11, 0.5, 92);
        row("SUM2028", SUM2028, 31, 1.0, 252);
        row("SUM2018", SUM2018, 0, 0.126015, 2);
        row("SUM2018", SUM2018, 31, 0.496499, 126);
        // The upper half is four times the lower: 4 * 0.126015 = 0.504060 here, and 4 * 0.496499 =
        // 1.985996 at step 63.
        row("SUM2018", SUM2018, 32, 0.504060, 130);
        row("SUM2018", SUM2018, 63, 1.985996, 254);
        row("SUM2030", SUM2030, 31, 0.496499, 126);
        row("SUM2032", SUM2032, 63, 1.985996, 254);
        row("SUM2130", SUM2130, 32, 0.504060, 130);
        // An even rise of 1/84 a step from 0.25 to 1.0. SUM2131 shows the same line at step 42,
        // 0.25 + 42 / 84 = 0.75.
        row("SUM2033", SUM2033, 0, 0.25, 2);
        row("SUM2033", SUM2033, 63, 1.0, 254);
        row("SUM2131", SUM2131, 42, 0.75, 170);
        row("SCL8060", SCL8060, 0, 0.0, 2);
        row("SCL8060", SCL8060, 63, 1.96875, 254);
        // The rows fit ranges of eight steps that double each time. Step 7 has 0.125 + 7 / 64,
        // step 8 starts the next range at 0.25, and step 31 ends the fourth at 1 + 7 / 8 = 1.875.
        row("SM16027", SM16027, 0, 0.125, 4);
        row("SM16027", SM16027, 7, 0.234375, 60);
        row("SM16027", SM16027, 8, 0.25, 68);
        row("SM16027", SM16027, 31, 1.875, 252);
        row("SM16136", SM16136, 0, 0.125, 2);
        row("SM16136", SM16136, 32, 0.507692, 130);
        row("SM16158", SM16158, 31, 0.488281, 126);
        // Same doubling with sixteen steps to a range: the first rises by 1/128, so step 15 has
        // 0.125 + 15 / 128 = 0.2421875 and step 16 begins at 0.25.
        row("SM16159", SM16159, 0, 0.125, 2);
        row("SM16159", SM16159, 4, 0.15625, 18);
        row("SM16159", SM16159, 8, 0.1875, 34);
        row("SM16159", SM16159, 12, 0.21875, 50);
        row("SM16159", SM16159, 15, 0.2421875, 62);
        row("SM16159", SM16159, 16, 0.25, 66);
        row("SM16159", SM16159, 63, 1.9375, 254);
    }
    void stepRows() { checkStepRow(); }

    void gainToCurrent_data()
    {
        addGainToCurrentColumns();
        auto row = [](const char* name, int type, int gain, int step, double current) {
            QTest::addRow("%s gain %d", name, gain) << type << gain << step << current;
        };
        // A current of 0 is the real entry of step 0 here. A gain that finds no entry differs by
        // its step, as in the TLC5929 row for -1.
        row("P2510", P2510, 3, 0, 0.0);
        row("P2510", P2510, 130, 32, 1.0);
        row("RFT3630", RFT3630, 4, 1, 0.445);
        row("RFT3630", RFT3630, 170, 42, 15.995);
        // One step per gain, gains above the table held at its top.
        row("TLC5929", TLC5929, 1, 1, 0.008);
        // The general rule 256 / 128 = 2 would give step 31 for gain 63, so this chip needs a
        // lookup of its own that takes the gain as the step.
        row("TLC5929", TLC5929, 63, 63, 0.504);
        row("TLC5929", TLC5929, 127, 127, 1.016);
        row("TLC5929", TLC5929, 128, 127, 1.016);
        row("TLC5929", TLC5929, 200, 127, 1.016);
        // Only the top is held. A negative gain is not raised to step 0 but reported as -1 with no
        // current.
        row("TLC5929", TLC5929, -1, -1, 0.0);
        // The lookup needs just the table, so it works for this chip too: 252 / 8 = 31.
        row("SUM2017T", SUM2017T, 252, 31, 1.0);
        row("SUM2028", SUM2028, 92, 11, 0.5);
        row("SUM2028", SUM2028, 255, 31, 1.0);
        row("SUM2018", SUM2018, 170, 42, 0.982104);
        row("SUM2030", SUM2030, 0, 0, 0.126015);
        row("SUM2032", SUM2032, 255, 63, 1.985996);
        row("SUM2130", SUM2130, 174, 43, 1.029908);
        row("SUM2033", SUM2033, 254, 63, 1.0);
        row("SUM2131", SUM2131, 3, 0, 0.25);
        row("SCL8060", SCL8060, 130, 32, 1.0);
        // The first gain of the second range: 64 / 8 = 8, where the current reaches 0.25.
        row("SM16027", SM16027, 64, 8, 0.25);
        row("SM16027", SM16027, 252, 31, 1.875);
        row("SM16136", SM16136, 254, 63, 1.938462);
        row("SM16158", SM16158, 0, 0, 0.125);
        row("SM16159", SM16159, 17, 4, 0.15625);
        row("SM16159", SM16159, 254, 63, 1.9375);
    }
    void gainToCurrent() { checkGainToCurrent(); }

    void everyStepGainSelectsItsStep_data()
    {
        QTest::addColumn<int>("type");
        // The loop takes the chips from gainChips, which leaves out SUM2017T. A new chip has to be
        // added to that list to be covered.
        for (const Named& chip : gainChips)
            QTest::newRow(chip.name) << chip.type;
    }
    void everyStepGainSelectsItsStep()
    {
        QFETCH(int, type);
        checkEveryStepGainSelectsItsStep(type);
    }
};

// The generated main() needs no display. The moc file must follow the class, as it refers to its
// full definition.
QTEST_GUILESS_MAIN(TestChipOthers)
#include "tst_chip_others.moc"
