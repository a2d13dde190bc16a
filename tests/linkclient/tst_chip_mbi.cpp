// Register images, read-back and step tables of the MBI and DM13H chip
// configurations, one row per chip model.

#include "ChipRegistorConfigBase.h"
#include "GainCaculatorAccessor.h"

#include <QScopedPointer>
#include <QtTest>

namespace {

// What one chip model is expected to do. A new row here is picked up by the image, read-back,
// refusal and step-table tests; gainToCurrent has its own list.
struct ChipRow
{
    const char* chip;
    int type;
    const char* className;
    char table;  // 'A', 'B', 'C' or 0 for none
    // Table A chips expect step 43 (current 1.015385), except MBI5030 with 42 (0.969231). Tables B
    // and C expect the step whose current is 1.0, which is 32 and 3.
    int defaultStep;
    // Images for gains all 0, all 255, and red 33 green 34 blue 63 fourth 64,
    // each with the four gains that image reads back as into an object whose
    // gains were all 7.
    const char* zeroImage;
    // Read-back need not equal the input, because a gain is stored as a coarser step. On the
    // 64-step chips 33 is stored as 33 / 4 = 8 and comes back as 8 * 4 = 32.
    const char* zeroBack;
    const char* fullImage;
    const char* fullBack;
    // On the 64-step chips 33 and 34 share step 8, while 63 ends step 15 and 64 begins step 16, so
    // rounding up instead of cutting down would show. On MBI5224 the four gains become 0, 1, 1 and
    // 2.
    const char* mixedImage;
    const char* mixedBack;
};

// An image is eleven bytes: the chip type, two bytes that stay the same whatever the gains, then a
// two-byte word, low byte first, for red, green, blue and fourth. Where the step sits in its word
// differs by chip. Gain 64 is step 16: MBI5036 stores it as 10 00, MBI5040 shifts it by one bit to
// 20 and sets the high byte to C4, MBI5030 shifts it by four to 00 01, and MBI5042 adds 0x0400 to
// that, giving 00 05. MBI5037 stores no gains, so read-back leaves the 7s.
const ChipRow chipRows[] = {
    { "MBI5030", 0x02, "ChipMBI5030RegistorConfig", 'A', 42,
      "02 F0 03 00 00 00 00 00 00 00 00", "0 0 0 0",
      "02 F0 03 F0 03 F0 03 F0 03 F0 03", "252 252 252 252",
      "02 F0 03 80 00 80 00 F0 00 00 01", "32 32 60 64" },
    { "MBI5036", 0x03, "ChipMBI5036RegistorConfig", 'A', 43,
      "03 3F C0 00 00 00 00 00 00 00 00", "0 0 0 0",
      "03 3F C0 3F 00 3F 00 3F 00 3F 00", "252 252 252 252",
      "03 3F C0 08 00 08 00 0F 00 10 00", "32 32 60 64" },
    { "MBI5040", 0x04, "ChipMBI5040RegistorConfig", 'B', 32,
      "04 7E 03 00 C4 00 C4 00 C4 00 C4", "0 0 0 0",
      "04 7E 03 7E C4 7E C4 7E C4 7E C4", "252 252 252 252",
      "04 7E 03 10 C4 10 C4 1E C4 20 C4", "32 32 60 64" },
    { "MBI5042", 0x05, "ChipMBI5042RegistorConfig", 'A', 43,
      "05 F0 03 00 04 00 04 00 04 00 04", "0 0 0 0",
      "05 F0 03 F0 07 F0 07 F0 07 F0 07", "252 252 252 252",
      "05 F0 03 80 04 80 04 F0 04 00 05", "32 32 60 64" },
    { "MBI5050", 0x06, "ChipMBI5050RegistorConfig", 'A', 43,
      "06 3F 00 00 00 00 00 00 00 00 00", "0 0 0 0",
      "06 3F 00 3F 00 3F 00 3F 00 3F 00", "252 252 252 252",
      "06 3F 00 08 00 08 00 0F 00 10 00", "32 32 60 64" },
    { "DM13H", 0x08, "ChipDM13HRegistorConfig", 'B', 32,
      "08 F4 03 00 00 00 00 00 00 00 00", "0 0 0 0",
      "08 F4 03 F0 03 F0 03 F0 03 F0 03", "252 252 252 252",
      "08 F4 03 80 00 80 00 F0 00 00 01", "32 32 60 64" },
    { "MBI5034", 0x0D, "ChipMBI5034RegistorConfig", 'A', 43,
      "0D 3F 00 00 00 00 00 00 00 00 00", "0 0 0 0",
      "0D 3F 00 3F 00 3F 00 3F 00 3F 00", "252 252 252 252",
      "0D 3F 00 08 00 08 00 0F 00 10 00", "32 32 60 64" },
    { "MBI5037", 0x10, "ChipMBI5037RegistorConfig", '0', 0,
      "10 00 C0 00 00 00 00 00 00 00 00", "7 7 7 7",
      "10 00 C0 00 00 00 00 00 00 00 00", "7 7 7 7",
      "10 00 C0 00 00 00 00 00 00 00 00", "7 7 7 7" },
    { "MBI5039", 0x11, "ChipMBI5039RegistorConfig", 'A', 43,
      "11 3F C0 00 00 00 00 00 00 00 00", "0 0 0 0",
      "11 3F C0 3F 00 3F 00 3F 00 3F 00", "252 252 252 252",
      "11 3F C0 08 00 08 00 0F 00 10 00", "32 32 60 64" },
    { "MBI5224", 0x14, "ChipMBI5224RegistorConfig", 'C', 3,
      "14 03 00 00 00 00 00 00 00 00 00", "31 31 31 31",
      "14 03 00 03 00 03 00 03 00 03 00", "255 255 255 255",
      "14 03 00 00 00 01 00 01 00 02 00", "31 63 63 95" },
    { "MBI5051", 0x15, "ChipMBI5051RegistorConfig", 'A', 43,
      "15 3F 00 00 00 00 00 00 00 00 00", "0 0 0 0",
      "15 3F 00 3F 00 3F 00 3F 00 3F 00", "252 252 252 252",
      "15 3F 00 08 00 08 00 0F 00 10 00", "32 32 60 64" },
    { "MBI5052", 0x16, "ChipMBI5052RegistorConfig", 'A', 43,
      "16 3F 00 00 00 00 00 00 00 00 00", "0 0 0 0",
      "16 3F 00 3F 00 3F 00 3F 00 3F 00", "252 252 252 252",
      "16 3F 00 08 00 08 00 0F 00 10 00", "32 32 60 64" },
    { "MBI5053", 0x17, "ChipMBI5053RegistorConfig", 'A', 43,
      "17 3F 00 00 00 00 00 00 00 00 00", "0 0 0 0",
      "17 3F 00 3F 00 3F 00 3F 00 3F 00", "252 252 252 252",
      "17 3F 00 08 00 08 00 0F 00 10 00", "32 32 60 64" },
    { "MBI5042B", 0x1A, "ChipMBI5042BRegistorConfig", 'A', 43,
      "1A F0 03 00 84 00 84 00 84 00 84", "0 0 0 0",
      "1A F0 03 F0 87 F0 87 F0 87 F0 87", "252 252 252 252",
      "1A F0 03 80 84 80 84 F0 84 00 85", "32 32 60 64" },
    { "MBI5045", 0x1B, "ChipMBI5045RegistorConfig", 'A', 43,
      "1B F0 03 00 84 00 84 00 84 00 84", "0 0 0 0",
      "1B F0 03 F0 87 F0 87 F0 87 F0 87", "252 252 252 252",
      "1B F0 03 80 84 80 84 F0 84 00 85", "32 32 60 64" },
    { "MBI5152", 0x1D, "ChipMBI5152RegistorConfig", 'A', 43,
      "1D 3F 00 00 00 00 00 00 00 00 00", "0 0 0 0",
      "1D 3F 00 3F 00 3F 00 3F 00 3F 00", "252 252 252 252",
      "1D 3F 00 08 00 08 00 0F 00 10 00", "32 32 60 64" },
    { "MBI5151", 0x20, "ChipMBI5151RegistorConfig", 'A', 43,
      "20 3F 00 00 00 00 00 00 00 00 00", "0 0 0 0",
      "20 3F 00 3F 00 3F 00 3F 00 3F 00", "252 252 252 252",
      "20 3F 00 08 00 08 00 0F 00 10 00", "32 32 60 64" },
    { "MBI5153", 0x21, "ChipMBI5153RegistorConfig", 'A', 43,
      "21 3F 00 00 00 00 00 00 00 00 00", "0 0 0 0",
      "21 3F 00 3F 00 3F 00 3F 00 3F 00", "252 252 252 252",
      "21 3F 00 08 00 08 00 0F 00 10 00", "32 32 60 64" },
    { "MBI5155", 0x2E, "ChipMBI5155RegistorConfig", 'A', 43,
      "2E 3F 00 00 00 00 00 00 00 00 00", "0 0 0 0",
      "2E 3F 00 3F 00 3F 00 3F 00 3F 00", "252 252 252 252",
      "2E 3F 00 08 00 08 00 0F 00 10 00", "32 32 60 64" },
    { "MBI5252", 0x33, "ChipMBI5252RegistorConfig", 'A', 43,
      "33 3F 00 00 00 00 00 00 00 00 00", "0 0 0 0",
      "33 3F 00 3F 00 3F 00 3F 00 3F 00", "252 252 252 252",
      "33 3F 00 08 00 08 00 0F 00 10 00", "32 32 60 64" },
    { "MBI5043", 0x34, "ChipMBI5043RegistorConfig", 'A', 43,
      "34 F0 03 00 00 00 00 00 00 00 00", "0 0 0 0",
      "34 F0 03 F0 03 F0 03 F0 03 F0 03", "252 252 252 252",
      "34 F0 03 80 00 80 00 F0 00 00 01", "32 32 60 64" },
    { "MBIA043", 0x35, "ChipMBIA043RegistorConfig", 'A', 43,
      "35 F0 03 00 00 00 00 00 00 00 00", "0 0 0 0",
      "35 F0 03 F0 03 F0 03 F0 03 F0 03", "252 252 252 252",
      "35 F0 03 80 00 80 00 F0 00 00 01", "32 32 60 64" },
    { "MBI5041B", 0x37, "ChipMBI5041BRegistorConfig", 'A', 43,
      "37 F0 03 00 00 00 00 00 00 00 00", "0 0 0 0",
      "37 F0 03 F0 03 F0 03 F0 03 F0 03", "252 252 252 252",
      "37 F0 03 80 00 80 00 F0 00 00 01", "32 32 60 64" },
    { "MBI5038", 0x39, "ChipMBI5038RegistorConfig", 'A', 43,
      "39 3F 3C 00 00 00 00 00 00 00 00", "0 0 0 0",
      "39 3F 3C 3F 00 3F 00 3F 00 3F 00", "252 252 252 252",
      "39 3F 3C 08 00 08 00 0F 00 10 00", "32 32 60 64" },
};

// fromHex skips characters that are not hex digits, so a typing slip in a table gives a shorter or
// shifted image and not an error.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Expects single spaces: a double space would make an empty part, which toInt turns into an extra
// 0.
QVector<int> gains(const char* text)
{
    QVector<int> values;
    const QList<QByteArray> parts = QByteArray(text).split(' ');
    for (const QByteArray& part : parts)
        values.append(part.toInt());
    return values;
}

QVector<int> gainsOf(const ChipRegistorConfigBase& config)
{
    return {config.redGain, config.greenGain, config.blueGain, config.fourthGain};
}

// Sets the fields only; buildRegisterData has to be called for the image to follow. Values outside
// 0 to 255 would wrap in the cast, 256 becoming 0.
void setGains(ChipRegistorConfigBase& config, int red, int green, int blue, int fourth)
{
    config.redGain = quint8(red);
    config.greenGain = quint8(green);
    config.blueGain = quint8(blue);
    config.fourthGain = quint8(fourth);
}

// The caller owns the new object. The tests hold it in a QScopedPointer, so it is freed even when
// a failed check returns early.
ChipRegistorConfigBase* create(int type)
{
    return GainCaculatorAccessor::CreateRegistorConfig(VellEnumDefine::ChipType(type));
}

struct StepRow
{
    int step;
    // Table A has two slopes, about 0.0117 a step up to step 31 and about 0.0462 a step from 32
    // on. Its rows for 31 and 32 pin the place where they meet.
    float current;
    int gain;
};

// Telling rows of the three step tables.
const StepRow tableARows[] = {
    {0, 0.125f, 2}, {1, 0.136719f, 6}, {31, 0.488281f, 126}, {32, 0.507692f, 130},
    {42, 0.969231f, 170}, {43, 1.015385f, 174}, {44, 1.061538f, 178}, {63, 1.938462f, 254},
};
// A straight line, step / 32: step 1 gives 0.03125 and step 32 gives 1.0.
const StepRow tableBRows[] = {
    {0, 0.0f, 2}, {1, 0.03125f, 6}, {31, 0.96875f, 126}, {32, 1.0f, 130}, {63, 1.96875f, 254},
};
// The whole table, not a sample. The current does not rise evenly: after 0.375 it jumps to 1.0.
const StepRow tableCRows[] = {
    {0, 0.125f, 31}, {1, 0.25f, 63}, {2, 0.375f, 95}, {3, 1.0f, 255},
};

// The expected currents are written to six decimals, so they may be off by half a unit in the last
// one. The limit is absolute because a relative one, as QCOMPARE uses for floats, leaves no room
// at table B's 0.0.
bool nearlyEqual(float a, float b)
{
    return qAbs(a - b) < 1e-6f;
}

} // namespace

class TestChipMbi : public QObject
{
    Q_OBJECT

private slots:
    void buildsImage_data();
    void buildsImage();
    void readsImageBack_data();
    void readsImageBack();
    void refusesForeignImage_data();
    void refusesForeignImage();
    void stepTable_data();
    void stepTable();
    void gainToCurrent_data();
    void gainToCurrent();

private:
    static void addChipColumns();
};

// Passes the index into chipRows and not the row itself, so ChipRow needs no metatype declaration.
// Being no slot, this function is not run as a test.
void TestChipMbi::addChipColumns()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(sizeof chipRows / sizeof chipRows[0]); ++i)
        QTest::newRow(chipRows[i].chip) << i;
}

void TestChipMbi::buildsImage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QVector<int>>("input");
    QTest::addColumn<QByteArray>("image");

    for (const ChipRow& row : chipRows) {
        const QByteArray name(row.chip);
        QTest::newRow(name + " all 0") << row.type << QString(row.className)
                                       << QVector<int>{0, 0, 0, 0} << hex(row.zeroImage);
        QTest::newRow(name + " all 255") << row.type << QString(row.className)
                                         << QVector<int>{255, 255, 255, 255} << hex(row.fullImage);
        QTest::newRow(name + " 33/34/63/64") << row.type << QString(row.className)
                                             << QVector<int>{33, 34, 63, 64} << hex(row.mixedImage);
    }
    // 128 / 4 = 32 (20 hex), 132 / 4 = 33 (21 hex) and 200 / 4 = 50 (32 hex). Multiples of four
    // lose nothing, so readsImageBack expects the same gains from this image.
    QTest::newRow("MBI5036 128/132/200/0") << 3 << "ChipMBI5036RegistorConfig"
                                           << QVector<int>{128, 132, 200, 0}
                                           << hex("03 3F C0 20 00 21 00 32 00 00 00");
    // Pins a border between codes: 95 still gives 2 and 96 gives 3. The mixed image pins the
    // others: 33 gives 0 and 34 gives 1, 63 gives 1 and 64 gives 2.
    QTest::newRow("MBI5224 95/96/1/255") << 20 << "ChipMBI5224RegistorConfig"
                                         << QVector<int>{95, 96, 1, 255}
                                         << hex("14 03 00 02 00 03 00 00 00 03 00");
    QTest::newRow("MBI5037 ignores gains") << 16 << "ChipMBI5037RegistorConfig"
                                           << QVector<int>{17, 130, 200, 255}
                                           << hex("10 00 C0 00 00 00 00 00 00 00 00");
}

void TestChipMbi::buildsImage()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    QFETCH(QVector<int>, input);
    QFETCH(QByteArray, image);

    QScopedPointer<ChipRegistorConfigBase> config(create(type));
    // Shows that the factory picked the class for this type. className() names the nearest class
    // with Q_OBJECT, so a config class without the macro would report its base and fail here.
    QCOMPARE(QString(config->metaObject()->className()), className);
    QVERIFY(config->chipInfo);
    QVERIFY(config->chipInfo->supportsGain);
    QCOMPARE(config->chipInfo->chipType, type);

    setGains(*config, input[0], input[1], input[2], input[3]);
    config->buildRegisterData();
    QCOMPARE(config->registerData.toHex(' '), image.toHex(' '));
    // One type byte, two fixed bytes and four two-byte words: 1 + 2 + 4 * 2 = 11.
    QCOMPARE(config->registerLength, 11);
    // Building leaves the gains as they were.
    QCOMPARE(gainsOf(*config), input);
}

void TestChipMbi::readsImageBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QVector<int>>("expected");

    for (const ChipRow& row : chipRows) {
        const QByteArray name(row.chip);
        QTest::newRow(name + " all 0") << row.type << hex(row.zeroImage) << gains(row.zeroBack);
        QTest::newRow(name + " all 255") << row.type << hex(row.fullImage) << gains(row.fullBack);
        QTest::newRow(name + " 33/34/63/64") << row.type << hex(row.mixedImage) << gains(row.mixedBack);
    }
    QTest::newRow("MBI5036 128/132/200/0") << 3 << hex("03 3F C0 20 00 21 00 32 00 00 00")
                                           << QVector<int>{128, 132, 200, 0};
    // Words read from a card may carry bits outside the gain field.
    QTest::newRow("MBI5050 foreign bits") << 6 << hex("06 00 00 FF FF C1 FF 40 00 00 80")
                                          << QVector<int>{252, 4, 0, 0};
    // The step sits in bits 1 to 6 here: 0xFF81 has them clear and reads as 0, 0x0002 is step 1
    // and reads as 4. Bytes 1 and 2 are 00, unlike in a built image, so parsing must not insist on
    // them.
    QTest::newRow("MBI5040 foreign bits") << 4 << hex("04 00 00 FF FF 81 FF 02 00 00 80")
                                          << QVector<int>{252, 0, 4, 0};
    // The step sits in bits 4 to 9: 0xFC0F has them clear and gives 0, 0x0010 is step 1 and gives
    // 4.
    QTest::newRow("MBI5043 foreign bits") << 52 << hex("34 00 00 FF FF 0F FC 10 00 0F 00")
                                          << QVector<int>{252, 0, 4, 0};
    // The low two bits alone count: FC is 0, FE is 2, FD is 1 and FF is 3, which read back as 31,
    // 95, 63 and 255.
    QTest::newRow("MBI5224 foreign bits") << 20 << hex("14 00 00 FC FF FE 00 FD 00 FF FF")
                                          << QVector<int>{31, 95, 63, 255};
}

void TestChipMbi::readsImageBack()
{
    QFETCH(int, type);
    QFETCH(QByteArray, image);
    QFETCH(QVector<int>, expected);

    QScopedPointer<ChipRegistorConfigBase> config(create(type));
    // 7 is not a gain that these images read back as: the results are multiples of four, or 31,
    // 63, 95 and 255. A field the parser skipped therefore shows, and for MBI5037 the 7s must
    // remain.
    setGains(*config, 7, 7, 7, 7);
    config->registerData = image;
    QVERIFY(config->parseRegisterData());
    QCOMPARE(gainsOf(*config), expected);

    // What was read back builds an image that reads back the same, so a read
    // followed by a write keeps the card's setting. MBI5037 has nothing to
    // read back.
    if (type == 16)
        return;
    // A gain already cut to its step survives another pass: 32 is stored as step 8, and step 8
    // reads as 32.
    config->buildRegisterData();
    QScopedPointer<ChipRegistorConfigBase> again(create(type));
    again->registerData = config->registerData;
    QVERIFY(again->parseRegisterData());
    QCOMPARE(gainsOf(*again), expected);
}

void TestChipMbi::refusesForeignImage_data()
{
    addChipColumns();
}

// Parsing is all or nothing: a refused image returns false and leaves the four gains untouched.
// MBI5037 is held to this too, although it takes no gains from an image.
void TestChipMbi::refusesForeignImage()
{
    QFETCH(int, row);
    const ChipRow& chip = chipRows[row];
    const QByteArray good = hex(chip.mixedImage);

    QByteArray otherType = good;
    otherType[0] = char(chip.type == 3 ? 17 : 3);  // MBI5039 shares MBI5036's whole layout
    QByteArray highBit = good;
    // For type 3 this is 0x83, which a parser that ignored the top bit would accept.
    highBit[0] = char(chip.type | 0x80);
    // The length must be exactly 11. The longer images begin with a complete good one, so a check
    // for at least 11 bytes would let them in.
    const QList<QPair<QByteArray, QByteArray>> images = {
        {"empty", QByteArray()},
        {"10 bytes", good.left(10)},
        {"12 bytes", good + '\0'},
        {"17 bytes", good + QByteArray(6, '\0')},
        {"other type", otherType},
        {"type with high bit", highBit},
    };
    for (const auto& image : images) {
        QScopedPointer<ChipRegistorConfigBase> config(create(chip.type));
        setGains(*config, 9, 8, 7, 6);
        config->registerData = image.second;
        QVERIFY2(!config->parseRegisterData(), image.first.constData());
        // The extra parentheses keep the commas inside the braces from being read as macro
        // arguments.
        QCOMPARE(gainsOf(*config), (QVector<int>{9, 8, 7, 6}));
    }
}

void TestChipMbi::stepTable_data()
{
    addChipColumns();
}

void TestChipMbi::stepTable()
{
    QFETCH(int, row);
    const ChipRow& chip = chipRows[row];
    QScopedPointer<ChipRegistorConfigBase> config(create(chip.type));
    QCOMPARE(config->defaultStep(), chip.defaultStep);

    const CurrentGainStepInfo table(config->chipInfo->stepInfo);
    const StepRow* rows = nullptr;
    int rowCount = 0;
    int stepCount = 0;
    // A character other than A, B and C leaves rows null and both counts 0, so the chip must have
    // an empty table; MBI5037 takes this path.
    switch (chip.table) {
    case 'A': rows = tableARows; rowCount = int(sizeof tableARows / sizeof *tableARows); stepCount = 64; break;
    case 'B': rows = tableBRows; rowCount = int(sizeof tableBRows / sizeof *tableBRows); stepCount = 64; break;
    case 'C': rows = tableCRows; rowCount = int(sizeof tableCRows / sizeof *tableCRows); stepCount = 4; break;
    default: break;
    }
    QCOMPARE(table.stepCount, stepCount);
    QCOMPARE(table.steps.size(), stepCount);
    for (int i = 0; i < rowCount; ++i) {
        // Checked first because value() returns a default-made step for a missing key, which would
        // then look like a wrong current.
        QVERIFY2(table.steps.contains(rows[i].step), QByteArray::number(rows[i].step).constData());
        const CurrentGainStep step = table.steps.value(rows[i].step);
        QVERIFY2(nearlyEqual(step.current, rows[i].current),
                 QByteArray::number(rows[i].step) + ": " + QByteArray::number(step.current, 'f', 6));
        QCOMPARE(int(step.gain), rows[i].gain);
    }
    // For example, step 8 covers gains 32 to 35 and lists 34. Table C does not follow this rule;
    // its gains are 31, 63, 95 and 255.
    if (stepCount == 64) {
        // Every 64-step row's gain is the middle of the four gains of its step.
        for (int i = 0; i < 64; ++i)
            QCOMPARE(int(table.steps.value(i).gain), 4 * i + 2);
    }
}

// The step is the gain in whole division, by 4 on the 64-step tables (127 gives 31, 130 gives 32)
// and by 64 on MBI5224.
void TestChipMbi::gainToCurrent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("step");
    QTest::addColumn<float>("current");

    QTest::newRow("MBI5036 0") << 3 << 0 << 0 << 0.125f;
    QTest::newRow("MBI5036 3") << 3 << 3 << 0 << 0.125f;
    QTest::newRow("MBI5036 4") << 3 << 4 << 1 << 0.136719f;
    QTest::newRow("MBI5036 127") << 3 << 127 << 31 << 0.488281f;
    QTest::newRow("MBI5036 130") << 3 << 130 << 32 << 0.507692f;
    QTest::newRow("MBI5036 174") << 3 << 174 << 43 << 1.015385f;
    QTest::newRow("MBI5036 255") << 3 << 255 << 63 << 1.938462f;
    QTest::newRow("MBI5030 170") << 2 << 170 << 42 << 0.969231f;
    QTest::newRow("DM13H 128") << 8 << 128 << 32 << 1.0f;
    QTest::newRow("MBI5040 128") << 4 << 128 << 32 << 1.0f;
    QTest::newRow("MBI5040 3") << 4 << 3 << 0 << 0.0f;
    // 63 / 64 is 0. These steps are not the codes an image holds: gain 64 is step 1 here, while
    // buildsImage expects code 2 for it.
    QTest::newRow("MBI5224 63") << 20 << 63 << 0 << 0.125f;
    QTest::newRow("MBI5224 64") << 20 << 64 << 1 << 0.25f;
    QTest::newRow("MBI5224 191") << 20 << 191 << 2 << 0.375f;
    QTest::newRow("MBI5224 255") << 20 << 255 << 3 << 1.0f;
    // 256 / 64 = 4 lies outside steps 0 to 3. The step is still reported as computed, and the
    // current is 0 because the table has no such entry.
    QTest::newRow("MBI5224 256 past the table") << 20 << 256 << 4 << 0.0f;
    // Without a table the step is -1 whether the gain is 128 or 0, which keeps it apart from a
    // real step 0.
    QTest::newRow("MBI5037 no table") << 16 << 128 << -1 << 0.0f;
    QTest::newRow("MBI5037 gain 0") << 16 << 0 << -1 << 0.0f;
}

void TestChipMbi::gainToCurrent()
{
    QFETCH(int, type);
    QFETCH(int, gain);
    QFETCH(int, step);
    QFETCH(float, current);

    QScopedPointer<ChipRegistorConfigBase> config(create(type));
    // No row expects -100, so an output left unwritten fails. Starting from -1 and 0 would hide
    // that for MBI5037, which returns just those.
    int gotStep = -100;
    float gotCurrent = -100.0f;
    config->gainToCurrent(gain, gotStep, gotCurrent);
    QCOMPARE(gotStep, step);
    QVERIFY2(nearlyEqual(gotCurrent, current), QByteArray::number(gotCurrent, 'f', 6).constData());
}

QTEST_GUILESS_MAIN(TestChipMbi)
#include "tst_chip_mbi.moc"
