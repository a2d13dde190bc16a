// Register images, read-back and step tables of the MY-series chip
// configurations, made through the chip factory.

#include "ChipLayoutTestSupport.h"

using namespace chiptest;

namespace {

// The numbers passed to the factory, also found in byte 0 of each image: 18 is 0x12 for MY9268.
// Rows cast them to int because the type column holds an int and Qt Test checks the type of
// streamed values.
enum Type {
    MY9268 = 18,
    MY9266 = 24,
    MY9269 = 25,
    MY9163 = 34,
    MY9262 = 37,
    MY9366 = 50,
    MY9862 = 54,
    MY9862A = 73,
    MY9373 = 82,
};

// Red, green, blue and fourth gain. 127 has all its low bits set, so dropped bits show: it comes
// back as 124 when two are lost and as 120 when three are.
const Gains worked = {127, 128, 255, 0};

} // namespace

// The slots supply the rows and the shared check functions do the comparing, so a row must stream
// its values in the order of the columns added just before it.
class TestChipMy : public QObject
{
    Q_OBJECT

private slots:
    void factoryMakesChipClass_data()
    {
        addFactoryColumns();
        // Builds the class name from the row name, so MY9163 becomes ChipMY9163RegistorConfig.
        // Gain support and the 11-byte length are fixed here because they hold for all the chips
        // listed. The last four values are the step count, the default step, its current and its
        // gain.
        auto row = [](const char* name, int type, int count, int step, double current, int gain) {
            QTest::newRow(name) << type << QStringLiteral("Chip%1RegistorConfig").arg(QLatin1String(name))
                                << true << 11 << count << step << current << gain;
        };
        // With 256 steps each gain has a step of its own, so the default step 192 also has gain
        // 192.
        row("MY9163", MY9163, 256, 192, 1.015625, 192);
        // 64 steps are four gains wide and store the middle gain: 43 * 4 + 2 = 174.
        row("MY9262", MY9262, 64, 43, 1.015385, 174);
        row("MY9266", MY9266, 64, 42, 1.0, 170);
        row("MY9268", MY9268, 64, 32, 1.0, 130);
        row("MY9269", MY9269, 64, 42, 1.0, 170);
        row("MY9366", MY9366, 64, 63, 1.0, 254);
        // Reset to the last step (full current), the only sound one.
        row("MY9373", MY9373, 32, 31, 1.0, 252);
        row("MY9862", MY9862, 64, 32, 0.515625, 130);
        row("MY9862A", MY9862A, 64, 32, 0.515625, 130);
    }
    void factoryMakesChipClass() { checkFactory(); }

    // A row gives the gains to set, the exact image they must produce, and the gains read back
    // from it. The image holds the type, a fixed word and four channel words, low byte first.
    void imageAndReadBack_data()
    {
        addImageColumns();
        QTest::newRow("MY9163 worked") << int(MY9163) << worked
                                       << hex("22 FF 03 7F 00 80 00 FF 00 00 00") << Gains{127, 128, 255, 0};
        QTest::newRow("MY9163 keeps every bit, fourth too")
            << int(MY9163) << Gains{1, 2, 3, 254} << hex("22 FF 03 01 00 02 00 03 00 FE 00") << Gains{1, 2, 3, 254};
        // Six bits of gain go to bits 4 to 9 and bit 10 is set: 127 >> 2 = 31, 31 << 4 = 0x1F0,
        // plus 0x400 gives 0x5F0, stored as F0 05. Reading returns 31 * 4 = 124.
        QTest::newRow("MY9262 worked") << int(MY9262) << worked
                                       << hex("25 F0 03 F0 05 00 06 F0 07 00 04") << Gains{124, 128, 252, 0};
        // Gains 0 and 3 both leave just bit 10, stored as 00 04, and so both read back as 0.
        QTest::newRow("MY9262 bit 10 in every word")
            << int(MY9262) << Gains{255, 0, 3, 4} << hex("25 F0 03 F0 07 00 04 00 04 10 04") << Gains{252, 0, 0, 4};
        // The top six bits are moved down to bits 0 to 5: 127 >> 2 = 0x1F.
        QTest::newRow("MY9266 worked") << int(MY9266) << worked
                                       << hex("18 3F 00 1F 00 20 00 3F 00 00 00") << Gains{124, 128, 252, 0};
        // The top six bits stay in place and the low two are cleared: 127 becomes 0x7C, which is
        // 124 when read back.
        QTest::newRow("MY9268 worked") << int(MY9268) << worked
                                       << hex("12 FC 00 7C 00 80 00 FC 00 00 00") << Gains{124, 128, 252, 0};
        QTest::newRow("MY9268 low two bits dropped")
            << int(MY9268) << Gains{3, 4, 253, 2} << hex("12 FC 00 00 00 04 00 FC 00 00 00") << Gains{0, 4, 252, 0};
        QTest::newRow("MY9269 worked") << int(MY9269) << worked
                                       << hex("19 3F 00 1F 00 20 00 3F 00 00 00") << Gains{124, 128, 252, 0};
        QTest::newRow("MY9366 worked") << int(MY9366) << worked
                                       << hex("32 3F 00 1F 00 20 00 3F 00 00 00") << Gains{124, 128, 252, 0};
        // Five bits of gain sit in bits 1 to 5: 127 >> 3 = 15, doubled to 0x1E. Reading gives 15 *
        // 8 = 120.
        QTest::newRow("MY9373 worked") << int(MY9373) << worked
                                       << hex("52 3E 00 1E 00 20 00 3E 00 00 00") << Gains{120, 128, 248, 0};
        QTest::newRow("MY9373 low three bits dropped")
            << int(MY9373) << Gains{8, 7, 252, 0} << hex("52 3E 00 02 00 00 00 3E 00 00 00") << Gains{8, 0, 248, 0};
        QTest::newRow("MY9862 worked") << int(MY9862) << worked
                                       << hex("36 3F 01 1F 00 20 00 3F 00 00 00") << Gains{124, 128, 252, 0};
        // 73 is 0x49. The other ten bytes equal those of the MY9862 row above.
        QTest::newRow("MY9862A only its type byte differs")
            << int(MY9862A) << worked << hex("49 3F 01 1F 00 20 00 3F 00 00 00") << Gains{124, 128, 252, 0};
    }
    void imageAndReadBack() { checkImageAndReadBack(); }

    // These images carry bits that building never sets, which shows what the reader masks out of
    // each channel word.
    void readsCardImage_data()
    {
        addCardImageColumns();
        QTest::newRow("MY9163 high bytes ignored")
            << int(MY9163) << hex("22 FF 03 05 FF 06 FF 07 FF 08 FF") << Gains{5, 6, 7, 8};
        // Red 0x0400 has only bit 10 and reads 0. Green 0xFFF0 has bits 4 to 9 full, 63 * 4 = 252.
        // Blue 0x0010 is one unit, 4.
        QTest::newRow("MY9262 whole word, bit 10 alone is 0")
            << int(MY9262) << hex("25 F0 03 00 04 F0 FF 10 00 00 00") << Gains{0, 252, 4, 0};
        QTest::newRow("MY9268 low byte only")
            << int(MY9268) << hex("12 FC 00 FF 00 03 FF 80 00 00 00") << Gains{252, 0, 128, 0};
        QTest::newRow("MY9366 low byte only")
            << int(MY9366) << hex("32 3F 00 3F FF 00 FF 01 00 00 00") << Gains{252, 0, 4, 0};
        // Red 0x00FF keeps bits 1 to 5, 31 * 8 = 248. Green 0x0001 lies below the field and gives
        // 0, and blue 0x0002 is one unit, 8.
        QTest::newRow("MY9373 bits 1-5 only")
            << int(MY9373) << hex("52 3E 00 FF 00 01 00 02 00 3F FF") << Gains{248, 0, 8, 248};
        // Red 0x013F reads like 0x003F, and blue 0x0100 has nothing but the ignored bit, so it
        // gives 0.
        QTest::newRow("MY9862 bit 8 ignored")
            << int(MY9862) << hex("36 3F 01 3F 01 01 00 00 01 00 00") << Gains{252, 4, 0, 0};
    }
    void readsCardImage() { checkCardImage(); }

    // The base images are the worked ones from imageAndReadBack_data(), which their own chip
    // accepts as they stand. A change to a layout has to be made in both places.
    void refusesForeignImage_data()
    {
        addRefusalColumns();
        addRefusalRows("MY9163", MY9163, "22 FF 03 7F 00 80 00 FF 00 00 00");
        addRefusalRows("MY9262", MY9262, "25 F0 03 F0 05 00 06 F0 07 00 04");
        addRefusalRows("MY9266", MY9266, "18 3F 00 1F 00 20 00 3F 00 00 00");
        addRefusalRows("MY9268", MY9268, "12 FC 00 7C 00 80 00 FC 00 00 00");
        addRefusalRows("MY9269", MY9269, "19 3F 00 1F 00 20 00 3F 00 00 00");
        addRefusalRows("MY9366", MY9366, "32 3F 00 1F 00 20 00 3F 00 00 00");
        addRefusalRows("MY9373", MY9373, "52 3E 00 1E 00 20 00 3E 00 00 00");
        addRefusalRows("MY9862", MY9862, "36 3F 01 1F 00 20 00 3F 00 00 00");
        addRefusalRows("MY9862A", MY9862A, "49 3F 01 1F 00 20 00 3F 00 00 00");
        // The two chips share the layout, so byte 0, 0x36 against 0x49, is the only ground for
        // refusing this one.
        QTest::newRow("MY9862A under the MY9862 type")
            << int(MY9862A) << hex("36 3F 01 1F 00 20 00 3F 00 00 00");
        // With no bytes at all there is not even a type to compare.
        QTest::newRow("empty") << int(MY9163) << QByteArray();
    }
    void refusesForeignImage() { checkRefusal(); }

    void stepRows_data()
    {
        addStepColumns();
        // The step goes into the row name because one chip has several rows, which would otherwise
        // share a name.
        auto row = [](const char* name, int type, int step, double current, int gain) {
            QTest::addRow("%s step %d", name, step) << type << step << current << gain;
        };
        // The rows fit four ranges of 64 steps that start at 65/384, 65/192, 65/128 and 65/64.
        // Step 63 ends the first at 128/384 = 0.333333.
        row("MY9163", MY9163, 0, 0.169271, 0);
        row("MY9163", MY9163, 63, 0.333333, 63);
        row("MY9163", MY9163, 64, 0.338542, 64);
        row("MY9163", MY9163, 128, 0.507813, 128);
        row("MY9163", MY9163, 192, 1.015625, 192);
        row("MY9163", MY9163, 255, 2.0, 255);
        // The lower half fits (32 + 3n) / 256 and the upper half (33 + 3n) / 65 with n counted
        // from step 32. Step 63 has n = 31, so 126 / 65 = 1.938462.
        row("MY9262", MY9262, 0, 0.125, 2);
        row("MY9262", MY9262, 31, 0.488281, 126);
        row("MY9262", MY9262, 32, 0.507692, 130);
        row("MY9262", MY9262, 63, 1.938462, 254);
        // Two ranges a factor four apart, rising throughout.
        row("MY9266", MY9266, 0, 0.130952, 2);
        row("MY9266", MY9266, 31, 0.5, 126);
        // 11/21, four times the 11/84 of step 0. From here the current rises by 1/21 a step, which
        // puts 1.0 at step 42.
        row("MY9266", MY9266, 32, 0.523810, 130);
        row("MY9266", MY9266, 63, 2.0, 254);
        row("MY9269", MY9269, 0, 0.130952, 2);
        row("MY9269", MY9269, 31, 0.5, 126);
        row("MY9269", MY9269, 32, 0.523810, 130);
        row("MY9269", MY9269, 63, 2.0, 254);
        // The current is step / 32, so step 0 is a valid step with no current, yet it still stores
        // gain 2.
        row("MY9268", MY9268, 0, 0.0, 2);
        row("MY9268", MY9268, 63, 1.96875, 254);
        row("MY9366", MY9366, 0, 0.015625, 2);
        row("MY9366", MY9366, 31, 0.5, 126);
        // 32 steps are eight gains wide: the current is (step + 1) / 32 and the stored gain step *
        // 8 + 4, so step 15 has 0.5 and 124.
        row("MY9373", MY9373, 0, 0.03125, 4);
        row("MY9373", MY9373, 15, 0.5, 124);
        row("MY9373", MY9373, 31, 1.0, 252);
        row("MY9862", MY9862, 0, 0.015625, 2);
        row("MY9862", MY9862, 63, 1.0, 254);
        row("MY9862A", MY9862A, 63, 1.0, 254);
    }
    void stepRows() { checkStepRow(); }

    // Uses gains that are not the stored ones as well, to pin the edges of a step: each must fall
    // to the step whose band it lies in.
    void gainToCurrent_data()
    {
        addGainToCurrentColumns();
        auto row = [](const char* name, int type, int gain, int step, double current) {
            QTest::addRow("%s gain %d", name, gain) << type << gain << step << current;
        };
        row("MY9163", MY9163, 0, 0, 0.169271);
        row("MY9163", MY9163, 192, 192, 1.015625);
        row("MY9163", MY9163, 255, 255, 2.0);
        row("MY9262", MY9262, 3, 0, 0.125);
        row("MY9262", MY9262, 174, 43, 1.015385);
        row("MY9262", MY9262, 255, 63, 1.938462);
        // Gains 127 and 128 lie on either side of the border between the two current ranges, at
        // 127 / 4 = 31 and 128 / 4 = 32.
        row("MY9266", MY9266, 127, 31, 0.5);
        row("MY9266", MY9266, 128, 32, 0.523810);
        row("MY9266", MY9266, 170, 42, 1.0);
        row("MY9268", MY9268, 130, 32, 1.0);
        row("MY9269", MY9269, 131, 32, 0.523810);
        row("MY9366", MY9366, 254, 63, 1.0);
        // The divisor is 256 / 32 = 8, so 7 is the last gain of step 0 and 8 the first of step 1.
        row("MY9373", MY9373, 7, 0, 0.03125);
        row("MY9373", MY9373, 8, 1, 0.0625);
        row("MY9373", MY9373, 255, 31, 1.0);
        row("MY9862", MY9862, 130, 32, 0.515625);
        row("MY9862A", MY9862A, 255, 63, 1.0);
    }
    void gainToCurrent() { checkGainToCurrent(); }

    // The rows are listed by hand, so a chip added to Type is not covered until it gets a row
    // here.
    void everyStepGainSelectsItsStep_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("MY9163") << int(MY9163);
        QTest::newRow("MY9262") << int(MY9262);
        QTest::newRow("MY9266") << int(MY9266);
        QTest::newRow("MY9268") << int(MY9268);
        QTest::newRow("MY9269") << int(MY9269);
        QTest::newRow("MY9366") << int(MY9366);
        QTest::newRow("MY9373") << int(MY9373);
        QTest::newRow("MY9862") << int(MY9862);
        QTest::newRow("MY9862A") << int(MY9862A);
    }
    // Ties the table to the lookup: the gain stored for a step has to lead back to that step. For
    // MY9262, step 43 stores 174, and 174 / 4 is 43 again.
    void everyStepGainSelectsItsStep()
    {
        QFETCH(int, type);
        checkEveryStepGainSelectsItsStep(type);
    }
};

QTEST_GUILESS_MAIN(TestChipMy)
#include "tst_chip_my.moc"
