// The Colour page, as runs of operator actions: brightness, gamma, colour
// temperature and the custom red, green and blue typed into their boxes as
// a user types (a click, Ctrl+A, the value, Return), the page left for
// another tab and opened again. After every action the rig's whole state is
// Solidify on the edit tab, the screen switched off and on. After every
// action the rig's whole state is
// held against a model of what the operator chose: each typed value goes
// into the RAM of the screen's cards only, at its own bytes of the cards'
// colour block (and the gamma table with the gamma); a value typed again
// reads as the same bytes as the first time; the cards of the same chains
// that are not on the screen keep what they held; Solidify keeps every
// online card's RAM in its flash, and a power cycle leaves what flash holds.
//
// The normal pass runs 30 runs of 20 steps; TESSMATE_SEQUENCE_COUNT,
// _LENGTH and _SEED choose others (the long job: 300 of 30).

#include "../../fixtures/RigSequence.h"
#include "ColourPageBench.h"
#include "SendTestSupport.h"

#include "DoubleSpinBoxEx.h"
#include "EditToolWidget.h"
#include "KvToolButton.h"
#include "SpinBoxEx.h"
#include "ToolButtonCombine.h"

#include <QtTest>

using namespace colourbench;

namespace {

// The gamma table that goes with the gamma value.
constexpr quint32 GammaTable = 0x05000000;
constexpr int GammaTableLength = 512;

// A box of the page, the values a step types into it and the bytes of the
// colour block a value takes.
struct Field
{
    QString name;
    QStringList values;
    quint32 offset;
    quint32 length;
};

const QList<Field>& fields()
{
    static const QList<Field> all = {
        {QStringLiteral("brightness"), {QStringLiteral("200"), QStringLiteral("7")}, 1, 1},
        {QStringLiteral("gamma"), {QStringLiteral("2.2"), QStringLiteral("3.5")}, 0, 1},
        {QStringLiteral("temperature"), {QStringLiteral("6500"), QStringLiteral("7000")}, 2, 4},
        {QStringLiteral("red"), {QStringLiteral("200"), QStringLiteral("120")}, 2, 1},
        {QStringLiteral("green"), {QStringLiteral("100"), QStringLiteral("180")}, 3, 1},
        {QStringLiteral("blue"), {QStringLiteral("50"), QStringLiteral("240")}, 4, 1},
    };
    return all;
}

} // namespace

class ColourFamily : public RigSequence::Family
{
public:
    enum Action { Brightness, Gamma, Temperature, Red, Green, Blue, LeavePage, Solidify, PowerCycle, ActionCount };

    int shapeCount() const override { return 1; }
    QString shapeName(int) const override
    {
        return QStringLiteral("a screen of some cards of two outputs, cards of the same chains in no screen");
    }
    QStringList actionNames() const override
    {
        QStringList names;
        for (const Field& field : fields())
            names << QStringLiteral("type the ") + field.name;
        names << QStringLiteral("leave the page and open it again") << QStringLiteral("solidify")
              << QStringLiteral("power cycle");
        return names;
    }
    QString begin(int) override
    {
        if (!m_bench.start())
            return QStringLiteral("the window did not open on its Colour page");
        if (m_bench.rgb()->isHidden())
            Bench::click(m_bench.frame()->customColorTempButton());
        if (!m_bench.settle() || m_bench.rgb()->isHidden())
            return QStringLiteral("the custom colour panel did not open");
        m_model = RigSequence::Model(m_bench.snapshot());
        return QString();
    }
    bool enabled(int action) const override { return action >= 0 && action < ActionCount; }
    QString describe(const RigSequence::Step& step) const override
    {
        if (step.action >= LeavePage)
            return actionNames().value(step.action);
        return QStringLiteral("%1 %2").arg(actionNames().value(step.action), value(step));
    }
    QString perform(const RigSequence::Step& step) override
    {
        if (step.action == Solidify)
            return solidify();
        if (step.action == PowerCycle) {
            // The screen switched off and on: what is not in flash is gone.
            m_bench.rig()->powerCycle();
            m_model.powerCycle();
            return QString();
        }
        if (step.action == LeavePage) {
            TabBarRd* tabs = m_bench.window()->widgets().rightTabBar()->getTabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
            if (m_bench.window()->widgets().rightTabWidget()->currentIndex() != 0)
                return QStringLiteral("the other tab did not open");
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            if (m_bench.window()->widgets().rightTabWidget()->currentIndex() != 1)
                return QStringLiteral("the Colour page did not open again");
            return m_bench.settle() ? QString() : QStringLiteral("the page's reads did not end");
        }
        const Field& field = fields().at(step.action);
        QAbstractSpinBox* typed = box(step.action);
        Bench::type(typed, value(step));
        if (!m_bench.settle())
            return QStringLiteral("the write did not end");
        // The user goes on in another box, which writes nothing.
        Bench::clickInto(box(step.action == Brightness ? Gamma : Brightness));
        if (!m_bench.settle())
            return QStringLiteral("the write did not end");
        const RigSequence::Region region{field.name, Block + field.offset, field.length};
        for (const Place& place : OnScreen) {
            m_model.write(cardText(place), region, field.name + QLatin1Char(' ') + value(step));
            if (step.action == Gamma)
                m_model.write(cardText(place), {QStringLiteral("gamma table"), GammaTable, GammaTableLength},
                              value(step));
        }
        if (typed->text() != value(step))
            return QStringLiteral("the %1 box shows %2, not %3").arg(field.name, typed->text(), value(step));
        return QString();
    }
    QString check() override { return m_model.check(m_bench.snapshot()); }
    void end() override { m_bench.stop(); }

private:
    // The edit tab's Solidify: every online sending card and every card
    // behind it keeps its RAM.
    QString solidify()
    {
        sendtest::Boxes boxes;
        QAbstractButton* button = m_bench.window()->widgets().editToolWidget()->getSolidifyBtn();
        if (!button->isEnabled())
            return QStringLiteral("Solidify is not enabled");
        QTest::mouseClick(button, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return !boxes.texts().isEmpty(); }, Bound) || !m_bench.settle())
            return QStringLiteral("the solidify did not end");
        if (boxes.texts() != QStringList{QStringLiteral("固化成功！")})
            return QStringLiteral("the solidify said: ") + boxes.texts().join(QLatin1Char('|'));
        QStringList online;
        for (const DeviceBaseInfo* d : m_bench.window()->deviceList())
            online << QStringLiteral("%1|%2").arg(d->getCommPortName()).arg(int(d->getDeviceID()));
        for (const QString& target : m_model.targets()) {
            if (online.contains(target.section(QLatin1Char('|'), 0, 1)))
                m_model.save(target);
        }
        return QString();
    }
    static QString value(const RigSequence::Step& step)
    {
        const QStringList values = fields().value(step.action).values;
        return values.isEmpty() ? QString() : values.at(int(step.argument % quint32(values.size())));
    }
    QAbstractSpinBox* box(int action) const
    {
        switch (action) {
        case Brightness:
            return m_bench.frame()->brightnessSpinBox();
        case Gamma:
            return m_bench.frame()->gammaSpinBox();
        case Temperature:
            return m_bench.frame()->colorTempSpinBox();
        case Red:
            return m_bench.rgb()->spinBox(CustomAdjustBrightness::Red);
        case Green:
            return m_bench.rgb()->spinBox(CustomAdjustBrightness::Green);
        default:
            return m_bench.rgb()->spinBox(CustomAdjustBrightness::Blue);
        }
    }

    Bench m_bench;
    RigSequence::Model m_model;
};

class TestSequenceColour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Bench::prepare(m_env, m_config)); }
    void cleanupTestCase() { SystemConfigManager::deleteInstance(); }
    void runs()
    {
        ColourFamily family;
        RigSequence::Runner runner(&family);
        const RigSequence::Settings settings = RigSequence::Settings::fromEnvironment(0xC0101u, 30, 20);
        qint64 ms = 0;
        const QStringList failures = runner.runAll(settings, &ms);
        qInfo("%d runs of %d steps from seed 0x%x in %lld ms", settings.count, settings.length, settings.seed, ms);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0)));
    }

private:
    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
};

QTEST_MAIN(TestSequenceColour)
#include "tst_sequence_colour.moc"
