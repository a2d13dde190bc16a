// The Colour page typed into as a user types (a click into the box, Ctrl+A,
// the digits, Return, then a click into another box), over the default rig
// answering at a serial line's pace, so that the window's refreshes come
// while a write is on its way. Every box of the page: its value reaches the
// screen's cards once, at its own addresses, and nothing else on the rig
// changes; the box shows what was typed. Twenty temperatures typed in a row
// at a user's pace, the window refreshing the page between the keys, each
// reach the cards as typed. The colour temperature box after a custom red,
// green and blue, or after one channel changed, shows the temperature of the
// white the cards hold, also after a refresh; the gamut row shows the choice
// that was sent.

#include "fixtures/ColourPageBench.h"

#include "CheckBoxEx.h"
#include "DoubleSpinBoxEx.h"
#include "MultiFunctionButton.h"
#include "SpinBoxEx.h"
#include "ToolButtonCombine.h"

#include <QtTest>

#include <iterator>

using namespace colourbench;

namespace {

enum class Box { Brightness, Gamma, Temperature, Red, Green, Blue, Level };

// Each request takes this long on the rig: a write to three cards spans the
// window's 100 ms cabinet refresh.
constexpr int SerialPaceMs = 40;
// The gamma table that goes with the gamma value.
constexpr quint32 GammaTable = 0x05000000;
constexpr int GammaTableLength = 512;

} // namespace

Q_DECLARE_METATYPE(Box)

class TestColourTyping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void typedValueWrittenOnce_data();
    void typedValueWrittenOnce();
    void temperatureAfterCustomRgb();
    void typedTemperatureAtUsersPace();
    void temperatureFollowsOneChannel();
    void gamutRowShowsTheSentChoice();

private:
    QAbstractSpinBox* box(Box which) const;
    // The custom area open, CrispView ticked, as a user opens them.
    bool openAll();
    QString unexpected(const RigStateDiff::Snapshot& before, const RigStateDiff::Expect& expect) const
    {
        return RigStateDiff::check(before, m_bench.snapshot(), expect);
    }
    static bool pressed(const MultiFunctionButton* button)
    {
        return button->contentButton()->property("pressedContentBtn").toBool();
    }

    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
    Bench m_bench;
};

void TestColourTyping::initTestCase()
{
    QVERIFY(Bench::prepare(m_env, m_config));
    QVERIFY(m_bench.start(SerialPaceMs));
    QVERIFY(openAll());
}

void TestColourTyping::cleanupTestCase()
{
    m_bench.stop();
    SystemConfigManager::deleteInstance();
}

QAbstractSpinBox* TestColourTyping::box(Box which) const
{
    switch (which) {
    case Box::Brightness:
        return m_bench.frame()->brightnessSpinBox();
    case Box::Gamma:
        return m_bench.frame()->gammaSpinBox();
    case Box::Temperature:
        return m_bench.frame()->colorTempSpinBox();
    case Box::Red:
        return m_bench.rgb()->spinBox(CustomAdjustBrightness::Red);
    case Box::Green:
        return m_bench.rgb()->spinBox(CustomAdjustBrightness::Green);
    case Box::Blue:
        return m_bench.rgb()->spinBox(CustomAdjustBrightness::Blue);
    case Box::Level:
        return m_bench.options()->levelSpinBox();
    }
    return nullptr;
}

bool TestColourTyping::openAll()
{
    if (m_bench.rgb()->isHidden())
        Bench::click(m_bench.frame()->customColorTempButton());
    if (!m_bench.options()->crispViewBox()->isChecked())
        Bench::tick(m_bench.options()->crispViewBox());
    const bool settled = m_bench.settle();
    return settled && !m_bench.rgb()->isHidden() && m_bench.options()->crispViewBox()->isChecked()
           && m_bench.options()->levelSpinBox()->isVisible();
}

void TestColourTyping::typedValueWrittenOnce_data()
{
    QTest::addColumn<Box>("which");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("bytes");
    // Each row's value differs from what the cards hold after the row before.
    QTest::newRow("gamma 2.2") << Box::Gamma << "2.2"
                               << "2.2" << Block << QByteArray::fromHex("16");
    QTest::newRow("temperature 6500") << Box::Temperature << "6500"
                                      << "6500" << Block + 2 << QByteArray::fromHex("fefefefe");
    QTest::newRow("brightness 200") << Box::Brightness << "200"
                                    << "200" << Block + 1 << QByteArray::fromHex("c8");
    QTest::newRow("gamma 3.5") << Box::Gamma << "3.5"
                               << "3.5" << Block << QByteArray::fromHex("23");
    // The delivered table's white of 7000 K, red again at 0x02000005.
    QTest::newRow("temperature 7000") << Box::Temperature << "7000"
                                      << "7000" << Block + 2 << QByteArray::fromHex("e9ecfee9");
    QTest::newRow("brightness 7") << Box::Brightness << "7"
                                  << "7" << Block + 1 << QByteArray::fromHex("07");
    // A temperature is cut down to its whole hundred.
    QTest::newRow("temperature 5050") << Box::Temperature << "5050"
                                      << "5000" << Block + 2 << QByteArray::fromHex("feebabfe");
    QTest::newRow("red 200") << Box::Red << "200"
                             << "200" << Block + 2 << QByteArray::fromHex("c8");
    QTest::newRow("green 100") << Box::Green << "100"
                               << "100" << Block + 3 << QByteArray::fromHex("64");
    QTest::newRow("blue 50") << Box::Blue << "50"
                             << "50" << Block + 4 << QByteArray::fromHex("32");
    // CrispView on: 05, the level's byte and its strength.
    QTest::newRow("level -3") << Box::Level << "-3"
                              << "-3" << Block + 0x19D << QByteArray::fromHex("055c12");
    QTest::newRow("level 4") << Box::Level << "4"
                             << "4" << Block + 0x19D << QByteArray::fromHex("05a090");
}

void TestColourTyping::typedValueWrittenOnce()
{
    QFETCH(Box, which);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(quint32, address);
    QFETCH(QByteArray, bytes);
    QVERIFY(openAll());
    QAbstractSpinBox* typedBox = box(which);
    // Then the user goes on in another box of the page.
    QAbstractSpinBox* next = box(which == Box::Brightness ? Box::Gamma : Box::Brightness);
    m_bench.rig()->clearLog();
    const RigStateDiff::Snapshot before = m_bench.snapshot();

    Bench::type(typedBox, typed);
    QVERIFY(m_bench.settle());
    QCOMPARE(typedBox->text(), shown);
    Bench::clickInto(next);
    QVERIFY(m_bench.settle());

    // Exactly these bytes on the screen's cards, each written once; nothing
    // else anywhere on the rig.
    RigStateDiff::Expect expect;
    for (const Place& place : OnScreen) {
        expect.must(cardText(place), address, quint32(bytes.size()));
        if (which == Box::Gamma)
            expect.may(cardText(place), GammaTable, GammaTableLength);
    }
    const QString why = unexpected(before, expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    for (const Place& place : OnScreen) {
        QCOMPARE(m_bench.held(place, address, bytes.size()).toHex(), bytes.toHex());
        QCOMPARE(m_bench.writesAt(place, address), 1);
    }
    // The box shows what was typed, after the window's refreshes too.
    QCOMPARE(typedBox->text(), shown);
    QCOMPARE(typedBox->hasFocus(), false);
}

// A custom red, green and blue after a temperature: the temperature box
// shows the temperature of the white they mix to (as the custom panel
// reports it: 4300 K for 255, 200, 150 with the delivered primaries), and
// keeps it over the window's refreshes; leaving it writes nothing.
void TestColourTyping::temperatureAfterCustomRgb()
{
    QVERIFY(openAll());
    QAbstractSpinBox* temperature = box(Box::Temperature);
    Bench::type(temperature, "6500");
    QVERIFY(m_bench.settle());
    QCOMPARE(temperature->text(), QStringLiteral("6500"));

    const struct
    {
        Box which;
        const char* typed;
        quint32 address;
    } steps[] = {{Box::Red, "255", Block + 2}, {Box::Green, "200", Block + 3}, {Box::Blue, "150", Block + 4}};
    for (const auto& step : steps) {
        const RigStateDiff::Snapshot before = m_bench.snapshot();
        Bench::type(box(step.which), QLatin1String(step.typed));
        QVERIFY(m_bench.settle());
        // The user clicks into the temperature box and on into the next channel's.
        Bench::clickInto(temperature);
        QVERIFY(m_bench.settle());
        Bench::clickInto(box(Box::Brightness));
        QVERIFY(m_bench.settle());
        RigStateDiff::Expect expect;
        for (const Place& place : OnScreen)
            expect.must(cardText(place), step.address, 1);
        const QString why = unexpected(before, expect);
        QVERIFY2(why.isEmpty(), qPrintable(step.typed + QStringLiteral(": ") + why));
    }
    for (const Place& place : OnScreen)
        QCOMPARE(m_bench.held(place, Block + 2, 4).toHex(), QByteArray("ffc896fe"));
    QCOMPARE(temperature->text(), QStringLiteral("4300"));
    // A refresh of the page, as a Ctrl press in the page brings one, shows the same.
    QTest::keyClick(box(Box::Brightness)->findChild<QLineEdit*>(), Qt::Key_Control);
    QVERIFY(m_bench.settle());
    QCOMPARE(temperature->text(), QStringLiteral("4300"));
}

// Twenty temperatures typed one after another at a user's pace, the window
// showing the cards' values between the keys: each reaches the screen's
// cards as typed, once, and nothing else changes; from Return on the box
// shows what was typed, also while the rig answers and after leaving it.
void TestColourTyping::typedTemperatureAtUsersPace()
{
    QVERIFY(openAll());
    QSpinBox* temperature = m_bench.frame()->colorTempSpinBox();
    // The delivered table's whites: red, green, blue at 0x02000002, red
    // again at 0x02000005.
    const struct
    {
        const char* typed;
        const char* bytes;
    } whites[] = {{"6500", "fefefefe"}, {"4000", "fed26efe"}, {"7000", "e9ecfee9"}, {"9400", "afbafeaf"},
                  {"5500", "fef3c9fe"}, {"5000", "feebabfe"}, {"8000", "cad2feca"}, {"4500", "fee08dfe"}};
    constexpr int Typings = 20;
    bool returned = false;
    QStringList shownAfterReturn;
    // Ends with the test, however it ends.
    QObject watch;
    connect(temperature, QOverload<int>::of(&QSpinBox::valueChanged), &watch, [&](int value) {
        if (returned)
            shownAfterReturn << QString::number(value);
    });
    for (int i = 0; i < Typings; ++i) {
        const auto& white = whites[i % int(std::size(whites))];
        const QString typed = QLatin1String(white.typed);
        const QByteArray bytes = QByteArray::fromHex(white.bytes);
        const QString step = QStringLiteral("typing %1 (%2): ").arg(i + 1).arg(typed);
        m_bench.rig()->clearLog();
        const RigStateDiff::Snapshot before = m_bench.snapshot();
        returned = false;
        shownAfterReturn.clear();

        m_bench.typeAtUsersPace(temperature, typed);
        returned = true;
        QVERIFY(m_bench.settle());
        Bench::clickInto(box(Box::Brightness));
        QVERIFY(m_bench.settle());

        RigStateDiff::Expect expect;
        for (const Place& place : OnScreen)
            expect.must(cardText(place), Block + 2, quint32(bytes.size()));
        const QString why = unexpected(before, expect);
        QVERIFY2(why.isEmpty(), qPrintable(step + why));
        for (const Place& place : OnScreen) {
            QVERIFY2(m_bench.held(place, Block + 2, bytes.size()) == bytes,
                     qPrintable(step + m_bench.held(place, Block + 2, bytes.size()).toHex()));
            QVERIFY2(m_bench.writesAt(place, Block + 2) == 1,
                     qPrintable(step + QString::number(m_bench.writesAt(place, Block + 2)) + " writes"));
        }
        QVERIFY2(temperature->text() == typed, qPrintable(step + temperature->text()));
        for (const QString& shown : qAsConst(shownAfterReturn))
            QVERIFY2(shown == typed, qPrintable(step + QStringLiteral("the box showed ") + shown));
    }
}

// A change of one channel of the custom area shows the temperature of the
// white the cards then hold: 5500 K typed, then red 200, shows 6700 K (the
// white of 200, 243, 201 with the delivered primaries is 6759 K, cut to its
// hundred); red back at 254 shows 5500 K again. Each channel's write is the
// only change on the rig; the window's refreshes and leaving the
// temperature box write nothing and keep the box.
void TestColourTyping::temperatureFollowsOneChannel()
{
    QVERIFY(openAll());
    QAbstractSpinBox* temperature = box(Box::Temperature);
    const RigStateDiff::Snapshot start = m_bench.snapshot();
    Bench::type(temperature, "5500");
    QVERIFY(m_bench.settle());
    RigStateDiff::Expect white;
    for (const Place& place : OnScreen)
        white.must(cardText(place), Block + 2, 4);
    QString why = unexpected(start, white);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    for (const Place& place : OnScreen)
        QCOMPARE(m_bench.held(place, Block + 2, 4).toHex(), QByteArray("fef3c9fe"));
    QCOMPARE(temperature->text(), QStringLiteral("5500"));

    const struct
    {
        const char* red;
        const char* held;
        const char* shown;
    } steps[] = {{"200", "c8f3c9fe", "6700"}, {"254", "fef3c9fe", "5500"}};
    for (const auto& step : steps) {
        const QString what = QStringLiteral("red %1: ").arg(QLatin1String(step.red));
        const RigStateDiff::Snapshot before = m_bench.snapshot();
        Bench::type(box(Box::Red), QLatin1String(step.red));
        QVERIFY(m_bench.settle());
        QVERIFY2(temperature->text() == QLatin1String(step.shown), qPrintable(what + temperature->text()));
        // The user looks into the temperature box and goes on; the window refreshes.
        Bench::clickInto(temperature);
        QVERIFY(m_bench.settle());
        Bench::clickInto(box(Box::Brightness));
        QVERIFY(m_bench.settle());
        m_bench.refresh();
        QVERIFY(m_bench.settle());
        RigStateDiff::Expect expect;
        for (const Place& place : OnScreen)
            expect.must(cardText(place), Block + 2, 1);
        why = unexpected(before, expect);
        QVERIFY2(why.isEmpty(), qPrintable(what + why));
        for (const Place& place : OnScreen)
            QCOMPARE(m_bench.held(place, Block + 2, 4).toHex(), QByteArray(step.held));
        QVERIFY2(temperature->text() == QLatin1String(step.shown), qPrintable(what + temperature->text()));
        QCOMPARE(box(Box::Red)->text(), QLatin1String(step.red));
        QCOMPARE(box(Box::Green)->text(), QStringLiteral("243"));
        QCOMPARE(box(Box::Blue)->text(), QStringLiteral("201"));
    }
}

// PAL, NTSC and "不启用" clicked in turn: each reaches the screen's cards
// only (the record at 0x12009000 and the matrix with its switch at
// 0x02000130), and the row shows the choice, also after a refresh.
void TestColourTyping::gamutRowShowsTheSentChoice()
{
    ColourGamutWidget* gamut = m_bench.gamut();
    const QStringList names{QStringLiteral("PAL"), QStringLiteral("NTSC"), QStringLiteral("不启用")};
    for (const QString& name : names) {
        MultiFunctionButton* chosen = gamut->gamutButton(name);
        QVERIFY(chosen);
        const RigStateDiff::Snapshot before = m_bench.snapshot();
        Bench::click(chosen);
        QVERIFY(m_bench.settle());
        RigStateDiff::Expect expect;
        for (const Place& place : OnScreen) {
            // "不启用" keeps the record and turns the switch off.
            if (name != QStringLiteral("不启用"))
                expect.must(cardText(place), 0x12009000, 256);
            expect.must(cardText(place), 0x02000130, 10);
        }
        const QString why = unexpected(before, expect);
        QVERIFY2(why.isEmpty(), qPrintable(name + QStringLiteral(": ") + why));
        QTest::keyClick(box(Box::Brightness)->findChild<QLineEdit*>(), Qt::Key_Control);
        QVERIFY(m_bench.settle());
        for (const QString& other : names)
            QVERIFY2(pressed(gamut->gamutButton(other)) == (other == name),
                     qPrintable(name + QLatin1Char('/') + other));
    }
}

QTEST_MAIN(TestColourTyping)
#include "tst_colour_typing.moc"
