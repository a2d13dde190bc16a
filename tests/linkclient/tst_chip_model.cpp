// The shared chip register model: step tables, chip descriptions, the plain
// base configuration, the factory and the step lookup.

#include "ChipInfo.h"
#include "ChipRegistorConfigBase.h"
#include "CurrentGainStepInfo.h"
#include "GainCaculatorAccessor.h"

#include <QScopedPointer>
#include <QtTest>

namespace {

// Chip types that have a configuration class of their own.
const QMap<int, QString> classNames = {
    {2, "ChipMBI5030RegistorConfig"},   {3, "ChipMBI5036RegistorConfig"},
    {4, "ChipMBI5040RegistorConfig"},   {5, "ChipMBI5042RegistorConfig"},
    {6, "ChipMBI5050RegistorConfig"},   {8, "ChipDM13HRegistorConfig"},
    {11, "ChipP2510RegistorConfig"},    {12, "ChipRFT3630RegistorConfig"},
    {13, "ChipMBI5034RegistorConfig"},  {14, "ChipSUM2018RegistorConfig"},
    {15, "ChipSUM2030RegistorConfig"},  {16, "ChipMBI5037RegistorConfig"},
    {17, "ChipMBI5039RegistorConfig"},  {18, "ChipMY9268RegistorConfig"},
    {19, "ChipSCL8060RegistorConfig"},  {20, "ChipMBI5224RegistorConfig"},
    {21, "ChipMBI5051RegistorConfig"},  {22, "ChipMBI5052RegistorConfig"},
    {23, "ChipMBI5053RegistorConfig"},  {24, "ChipMY9266RegistorConfig"},
    {25, "ChipMY9269RegistorConfig"},   {26, "ChipMBI5042BRegistorConfig"},
    {27, "ChipMBI5045RegistorConfig"},  {28, "ChipSUM2032RegistorConfig"},
    {29, "ChipMBI5152RegistorConfig"},  {32, "ChipMBI5151RegistorConfig"},
    {33, "ChipMBI5153RegistorConfig"},  {34, "ChipMY9163RegistorConfig"},
    {37, "ChipMY9262RegistorConfig"},   {38, "ChipSM16136RegistorConfig"},
    {40, "ChipSUM2028RegistorConfig"},  {43, "ChipSM16158RegistorConfig"},
    {44, "ChipTLC5929RegistorConfig"},  {46, "ChipMBI5155RegistorConfig"},
    {50, "ChipMY9366RegistorConfig"},   {51, "ChipMBI5252RegistorConfig"},
    {52, "ChipMBI5043RegistorConfig"},  {53, "ChipMBIA043RegistorConfig"},
    {54, "ChipMY9862RegistorConfig"},   {55, "ChipMBI5041BRegistorConfig"},
    {57, "ChipMBI5038RegistorConfig"},  {60, "ChipSM16027RegistorConfig"},
    {61, "ChipSM16159RegistorConfig"},  {67, "ChipSUM2017TRegistorConfig"},
    {68, "ChipSUM2033RegistorConfig"},  {70, "ChipSUM2130RegistorConfig"},
    {71, "ChipSUM2131RegistorConfig"},  {73, "ChipMY9862ARegistorConfig"},
    {82, "ChipMY9373RegistorConfig"},
};

// Has a class of its own, so factory() still checks its name and base state, then returns before
// the part that builds an image.
const int sum2017t = 67;  // builds no image of its own
// The one type factory() expects to start with a register length of 17 rather than 11.
const int scl8060 = 19;

// Step i gets the current (i + 1) / 8 and the gain i. Eighths are exact in a float, so an expected
// value such as 0.375f for step 2 carries no rounding error.
CurrentGainStepInfo tableOf(int count)
{
    CurrentGainStepInfo table;
    for (int i = 0; i < count; ++i)
        table.addStep(i, float(i + 1) / 8.0f, quint16(i));
    return table;
}

// A chip with a step table of a chosen size, and access to the image helpers
// every chip class builds on.
class ProbeConfig : public ChipRegistorConfigBase
{
public:
    // A virtual call made inside the base constructor would not reach the override below, so
    // createChipInfo() is called here, once the table member has been initialised.
    ProbeConfig(int type, const CurrentGainStepInfo& table)
        : ChipRegistorConfigBase(VellEnumDefine::ChipType(type))
        , table(table)
    {
        createChipInfo(VellEnumDefine::ChipType(type));
    }
    // Reads the table member, so it gives an empty or unset table if called before the constructor
    // has filled it. The new ChipInfo is handed straight to setChipInfo() and is not deleted here.
    void createChipInfo(VellEnumDefine::ChipType type) override
    {
        setChipInfo(new ChipInfo(type, true, table));
    }

    using ChipRegistorConfigBase::beginImage;
    using ChipRegistorConfigBase::channelWord;
    using ChipRegistorConfigBase::gainOf;
    using ChipRegistorConfigBase::imageMatchesChip;
    using ChipRegistorConfigBase::putChannelWord;
    using ChipRegistorConfigBase::putWord;
    using ChipRegistorConfigBase::setGainOf;
    using ChipRegistorConfigBase::wordAt;

    // Held by value because callers pass the temporary returned by tableOf(), which is gone after
    // the declaration that uses it.
    CurrentGainStepInfo table;
};

} // namespace

// Qt Test runs the private slots as test functions and takes the rows for a slot from the one with
// the same name plus _data. Renaming one of a pair without the other cuts the test off from its
// rows.
class TestChipModel : public QObject
{
    Q_OBJECT

private slots:
    void stepInfoCopies();
    void chipInfoCopies();
    void factory_data();
    void factory();
    void plainBaseRefusesEverything_data();
    void plainBaseRefusesEverything();
    void stepTableOutlivesConfig();
    void gainToCurrent_data();
    void gainToCurrent();
    void imageHelpers();
};

// A copied or assigned table has to hold its own steps: it must survive its source, and changing
// it must not show in the table it came from.
void TestChipModel::stepInfoCopies()
{
    const CurrentGainStepInfo empty;
    QCOMPARE(empty.stepCount, 0);
    QVERIFY(empty.steps.isEmpty());
    QVERIFY(!empty.parent());

    CurrentGainStepInfo* original = new CurrentGainStepInfo(tableOf(3));
    CurrentGainStepInfo copy(*original);
    CurrentGainStepInfo assigned;
    assigned = *original;
    // The source goes away before the comparisons, so a copy that merely pointed into it could not
    // pass by reading steps that are still alive.
    delete original;
    for (const CurrentGainStepInfo* table : {&copy, &assigned}) {
        QCOMPARE(table->stepCount, 3);
        QCOMPARE(table->steps.size(), 3);
        QCOMPARE(table->steps.value(2).current, 0.375f);
        QCOMPARE(int(table->steps.value(2).gain), 2);
    }

    // A change to the copy stays in the copy.
    CurrentGainStepInfo changed(copy);
    // Step 7 leaves a gap after step 2, yet the count goes from 3 to 4: stepCount is the number of
    // entries, not the highest step plus one.
    changed.addStep(7, 9.0f, 99);
    QCOMPARE(changed.stepCount, 4);
    QCOMPARE(copy.stepCount, 3);
    QVERIFY(!copy.steps.contains(7));

    CurrentGainStepInfo& self = copy;
    // Self-assignment through a reference. An assignment that cleared its target before copying
    // would lose the three steps here.
    copy = self;
    QCOMPARE(copy.stepCount, 3);
    QCOMPARE(copy.steps.value(0).current, 0.125f);
}

void TestChipModel::chipInfoCopies()
{
    const ChipInfo bare(44, true);
    QCOMPARE(bare.chipType, 44);
    QVERIFY(bare.supportsGain);
    QCOMPARE(bare.stepInfo.stepCount, 0);

    CurrentGainStepInfo* table = new CurrentGainStepInfo(tableOf(4));
    ChipInfo* withTable = new ChipInfo(5, false, *table);
    // The table is deleted before withTable is copied, so ChipInfo must already have steps of its
    // own at this point.
    delete table;
    ChipInfo copy(*withTable);
    // Starts with values that differ from the source in type, gain flag and step count, so a field
    // missed by the assignment shows up below.
    ChipInfo assigned(0, true);
    assigned = *withTable;
    delete withTable;
    for (const ChipInfo* info : {&copy, &assigned}) {
        QCOMPARE(info->chipType, 5);
        QVERIFY(!info->supportsGain);
        QCOMPARE(info->stepInfo.stepCount, 4);
        QCOMPARE(info->stepInfo.steps.value(3).current, 0.5f);
    }
}

void TestChipModel::factory_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");

    // Covers each number from 0 to 83. A type missing from classNames takes the default passed to
    // value(), which is the plain base class.
    for (int type = 0; type <= 83; ++type)
        QTest::addRow("%d", type) << type << classNames.value(type, "ChipRegistorConfigBase");
    QTest::newRow("UnknownChip") << 255 << "ChipRegistorConfigBase";
    QTest::newRow("200") << 200 << "ChipRegistorConfigBase";
    // The first number after the loop, next to 200 and 255 which lie further out. All three must
    // fall back to the base class rather than give a null pointer.
    QTest::newRow("84") << 84 << "ChipRegistorConfigBase";
}

// Checks the state shared by all fresh objects first, then splits three ways: the plain base stops
// after its empty table, type 67 stops before building, and the rest go through a build and a
// read-back.
void TestChipModel::factory()
{
    QFETCH(int, type);
    QFETCH(QString, className);

    // The scoped pointer frees the object on the early returns too, including those a failed
    // QVERIFY or QCOMPARE makes.
    QScopedPointer<ChipRegistorConfigBase> config(
        GainCaculatorAccessor::CreateRegistorConfig(VellEnumDefine::ChipType(type)));
    QVERIFY(config);
    // The meta object names the real class behind the base pointer. A subclass without Q_OBJECT
    // would report the name of its nearest base that has it.
    QCOMPARE(QString(config->metaObject()->className()), className);
    // With no parent, nothing but the caller deletes the object, which is what lets the scoped
    // pointer own it.
    QVERIFY(!config->parent());
    QVERIFY(config->chipInfo);
    QCOMPARE(config->chipInfo->chipType, type);
    QCOMPARE(int(config->redGain) + config->greenGain + config->blueGain + config->fourthGain, 0);
    QVERIFY(config->registerData.isEmpty());
    // SCL8060 carries an image of its own, longer layout.
    QCOMPARE(config->registerLength, type == scl8060 ? 17 : 11);

    if (className == "ChipRegistorConfigBase") {
        QVERIFY(!config->chipInfo->supportsGain);
        QCOMPARE(config->chipInfo->stepInfo.stepCount, 0);
        QCOMPARE(config->defaultStep(), -1);
        return;
    }
    if (type == sum2017t)
        return;

    // An image built by a chip class reads back through the same object.
    QVERIFY(config->chipInfo->supportsGain);
    config->redGain = 128;
    config->greenGain = 64;
    config->blueGain = 255;
    config->buildRegisterData();
    QCOMPARE(config->registerData.size(), config->registerLength);
    // Byte 0 carries the chip type and is read as unsigned, since a plain char may be signed.
    QCOMPARE(int(quint8(config->registerData.at(0))), type);
    // Only acceptance is checked here. The gains may come back changed, because many chips keep
    // fewer than eight bits.
    QVERIFY(config->parseRegisterData());
}

void TestChipModel::plainBaseRefusesEverything_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("MBI5028") << 1;
    QTest::newRow("SM16017S") << 83;
    QTest::newRow("UnknownChip") << 255;
    QTest::newRow("200") << 200;
}

void TestChipModel::plainBaseRefusesEverything()
{
    QFETCH(int, type);
    QScopedPointer<ChipRegistorConfigBase> config(
        GainCaculatorAccessor::CreateRegistorConfig(VellEnumDefine::ChipType(type)));
    QCOMPARE(QString(config->metaObject()->className()), QString("ChipRegistorConfigBase"));
    QVERIFY(!config->chipInfo->supportsGain);
    QCOMPARE(config->defaultStep(), -1);

    // A gain other than 0 serves twice: it shows that an empty image is not due to an unset gain,
    // and that the refused read below leaves it alone.
    config->redGain = 100;
    config->buildRegisterData();
    QVERIFY(config->registerData.isEmpty());

    // Even an image that looks like its own is not read.
    QByteArray image(11, '\0');
    // Length and type byte both match the object, so neither can be the cause of the refusal.
    image[0] = char(type);
    image[3] = 0x20;
    config->registerData = image;
    QVERIFY(!config->parseRegisterData());
    QCOMPARE(int(config->redGain), 100);

    // Values the lookup cannot return for this row, so both outputs are shown to be written even
    // when there is no table.
    int step = -100;
    float current = -100.0f;
    config->gainToCurrent(128, step, current);
    QCOMPARE(step, -1);
    QCOMPARE(current, 0.0f);
}

void TestChipModel::stepTableOutlivesConfig()
{
    ChipRegistorConfigBase* config = GainCaculatorAccessor::CreateRegistorConfig(VellEnumDefine::Chip_MBI5036);
    QCOMPARE(config->chipInfo->chipType, 3);
    QVERIFY(config->chipInfo->supportsGain);
    // The copy has to be taken before the delete, as chipInfo is reached through config.
    const CurrentGainStepInfo copy(config->chipInfo->stepInfo);
    delete config;
    QCOMPARE(copy.stepCount, 64);
    QCOMPARE(copy.steps.size(), 64);
    // The 64 steps are four gains wide and store the middle one: 63 * 4 + 2 = 254.
    QCOMPARE(int(copy.steps.value(63).gain), 254);
}

// The expected step is gain / (256 / steps) in integer division. With 64 steps the divisor is 4,
// so gain 130 gives step 32 and the current 33 / 8 = 4.125.
void TestChipModel::gainToCurrent_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("step");
    QTest::addColumn<float>("current");

    // tableOf(n) gives step i the current (i + 1) / 8.
    QTest::newRow("64 steps, gain 0") << 64 << 0 << 0 << 0.125f;
    QTest::newRow("64 steps, gain 3") << 64 << 3 << 0 << 0.125f;
    QTest::newRow("64 steps, gain 130") << 64 << 130 << 32 << 4.125f;
    QTest::newRow("64 steps, gain 255") << 64 << 255 << 63 << 8.0f;
    // Integer division rounds towards zero, so -3 / 4 is still step 0, while -4 / 4 gives -1 and
    // finds nothing.
    QTest::newRow("64 steps, gain -3") << 64 << -3 << 0 << 0.125f;
    QTest::newRow("64 steps, gain -4") << 64 << -4 << -1 << 0.0f;
    // A step outside the table is reported as computed, here 256 / 4 = 64, with the current 0.
    QTest::newRow("64 steps, gain 256") << 64 << 256 << 64 << 0.0f;
    QTest::newRow("4 steps, gain 63") << 4 << 63 << 0 << 0.125f;
    QTest::newRow("4 steps, gain 64") << 4 << 64 << 1 << 0.25f;
    // 256 / 3 is cut to 85, which leaves gain 255 at 255 / 85 = 3, one past the last step.
    QTest::newRow("3 steps, divisor 85") << 3 << 170 << 2 << 0.375f;
    QTest::newRow("3 steps, gain 255 past the table") << 3 << 255 << 3 << 0.0f;
    QTest::newRow("1 step") << 1 << 255 << 0 << 0.125f;
    QTest::newRow("256 steps") << 256 << 200 << 200 << 25.125f;
    QTest::newRow("no steps") << 0 << 128 << -1 << 0.0f;
    // More than 256 steps would make the divisor 0, so the lookup gives step -1 as it does for an
    // empty table.
    QTest::newRow("257 steps") << 257 << 1 << -1 << 0.0f;
    QTest::newRow("300 steps") << 300 << 128 << -1 << 0.0f;
}

void TestChipModel::gainToCurrent()
{
    QFETCH(int, steps);
    QFETCH(int, gain);
    QFETCH(int, step);
    QFETCH(float, current);

    ProbeConfig config(120, tableOf(steps));
    int gotStep = -100;
    float gotCurrent = -100.0f;
    config.gainToCurrent(gain, gotStep, gotCurrent);
    QCOMPARE(gotStep, step);
    // QCOMPARE on floats allows a small relative error, but an expected 0 is matched by nothing
    // except 0.
    QCOMPARE(gotCurrent, current);
}

void TestChipModel::imageHelpers()
{
    // Type 200 has its top bit set: byte 0 must compare as unsigned.
    ProbeConfig config(200, tableOf(0));
    // Set before beginImage(), which makes the image as long as registerLength.
    config.registerLength = 17;
    config.beginImage(0xC03F);
    QCOMPARE(config.registerData.toHex(' '),
             QByteArray("c8 3f c0 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    QVERIFY(config.imageMatchesChip());

    // Words are stored low byte first and the channel words start at byte 3, so the fourth lies at
    // 3 + 2 * 3 = 9 and 0x1234 appears as 34 12.
    config.putChannelWord(ChipRegistorConfigBase::FourthChannel, 0x1234);
    // The last offset with room for a whole word in 17 bytes: it fills bytes 15 and 16.
    config.putWord(15, 0xBEEF);
    config.putWord(16, 0xFFFF);   // would run past the end
    // Negative offsets and channels outside 0 to 3 are ignored as well. The dump below proves that
    // no byte was touched.
    config.putWord(-1, 0xFFFF);
    config.putChannelWord(4, 0xFFFF);
    config.putChannelWord(-1, 0xFFFF);
    QCOMPARE(config.registerData.toHex(' '),
             QByteArray("c8 3f c0 00 00 00 00 00 00 34 12 00 00 00 00 ef be"));
    QCOMPARE(int(config.channelWord(ChipRegistorConfigBase::FourthChannel)), 0x1234);
    QCOMPARE(int(config.wordAt(1)), 0xC03F);
    QCOMPARE(int(config.wordAt(15)), 0xBEEF);
    QCOMPARE(int(config.wordAt(16)), 0);
    QCOMPARE(int(config.channelWord(4)), 0);

    config.registerLength = 11;
    QVERIFY(!config.imageMatchesChip());
    // Cutting the data keeps byte 0, so length and type agree again.
    config.registerData.resize(11);
    QVERIFY(config.imageMatchesChip());
    // 0x48 is 0xC8 with the top bit cleared, which isolates the type comparison while the length
    // still fits.
    config.registerData[0] = char(0x48);
    QVERIFY(!config.imageMatchesChip());

    for (int channel = 0; channel < 4; ++channel)
        config.setGainOf(channel, quint8(10 + channel));
    // Channel 4 does not exist: the write is dropped, and gainOf(4) below reads 0.
    config.setGainOf(4, 99);
    QCOMPARE(int(config.redGain), 10);
    QCOMPARE(int(config.greenGain), 11);
    QCOMPARE(int(config.blueGain), 12);
    QCOMPARE(int(config.fourthGain), 13);
    QCOMPARE(int(config.gainOf(2)), 12);
    QCOMPARE(int(config.gainOf(4)), 0);
}

// Supplies a main() with no GUI application. The moc output is included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestChipModel)
#include "tst_chip_model.moc"
