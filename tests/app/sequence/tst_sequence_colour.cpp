// The Colour page, as runs of operator actions: brightness, gamma, colour
// temperature and the custom red, green and blue typed into their boxes as
// a user types (a click, Ctrl+A, the value, Return) or stepped on their
// sliders with the keyboard (the arrow keys and Page Up and Down on the
// slider), the page left for another tab and opened again, Solidify on the
// edit tab, the screen switched off and on, the project saved, the window
// closed by its title bar and the project opened again, the program
// restarted. After every action the rig's whole state is held against a
// model of what the operator chose: each value typed or stepped to goes
// into the RAM of the screen's cards only, at its own bytes of the cards'
// colour block (and the gamma table with the gamma); a value reads as the
// same bytes whichever road chose it, and a slider step that shows another
// brightness, gamma or channel value changes those bytes; the cards of the
// same chains that are not on the screen keep what they held; Solidify
// keeps every online card's RAM in its flash, a power cycle leaves what
// flash holds, and saving, closing, reopening and restarting write nothing.
//
// The normal pass runs 30 runs of 20 steps; TESSMATE_SEQUENCE_COUNT,
// _LENGTH and _SEED choose others (the long job: 300 of 30), and
// TESSMATE_SEQUENCE_KNOWN=1 draws the actions of the known faults too.

#include "fixtures/ColourPageBench.h"
#include "fixtures/RigSequence.h"
#include "fixtures/SendTestSupport.h"

#include "DoubleSpinBoxEx.h"
#include "EditToolWidget.h"
#include "KvToolButton.h"
#include "ModalSeam.h"
#include "ProjectToolWidget.h"
#include "SliderEx.h"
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

// The keys a slider step presses on the slider, and by how much each moves
// it (a page of a plain slider is ten single steps).
struct SliderKey
{
    Qt::Key key;
    const char* name;
    int singleSteps;
    int pages;
};
const SliderKey SliderKeys[] = {{Qt::Key_Right, "Right", 1, 0},
                                {Qt::Key_Left, "Left", -1, 0},
                                {Qt::Key_PageUp, "Page Up", 0, 1},
                                {Qt::Key_PageDown, "Page Down", 0, -1}};
constexpr quint32 SliderKeyCount = quint32(sizeof(SliderKeys) / sizeof(SliderKeys[0]));
// The boxes that have a slider: all of them.
constexpr quint32 FieldCount = 6;

// The actions of this family with known faults, not drawn in the normal
// runs; the table empties as they are mended.
QMap<QString, QString> knownColourFaults()
{
    return {};
}

} // namespace

Q_DECLARE_METATYPE(QVector<RigSequence::Step>)

class ColourFamily : public RigSequence::Family
{
public:
    enum Action {
        Brightness,
        Gamma,
        Temperature,
        Red,
        Green,
        Blue,
        LeavePage,
        Solidify,
        PowerCycle,
        Slide,
        SaveProject,
        Reopen,
        Restart,
        ActionCount
    };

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
              << QStringLiteral("power cycle") << QStringLiteral("step a slider with a key")
              << QStringLiteral("save the project") << QStringLiteral("close by the title bar and reopen")
              << QStringLiteral("restart and reopen");
        return names;
    }
    QMap<QString, QString> knownFaults() const override { return knownColourFaults(); }
    // A new window costs as much as a run's start, many steps: drawn less often.
    int weight(int action) const override { return action == Reopen || action == Restart ? 1 : 6; }
    QString begin(int) override
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_project = m_folder->filePath(QStringLiteral("colour.srcx"));
        m_saved = false;
        m_freshChannels.clear();
        ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion&) { return m_project; });
        if (!m_bench.start())
            return QStringLiteral("the window did not open on its Colour page");
        const QString custom = openCustomPanel();
        if (!custom.isEmpty())
            return custom;
        m_model = RigSequence::Model(m_bench.snapshot());
        return QString();
    }
    bool enabled(int action) const override
    {
        if (action == Reopen || action == Restart)
            return m_saved;
        return action >= 0 && action < ActionCount;
    }
    QString describe(const RigSequence::Step& step) const override
    {
        if (step.action == Slide) {
            const SliderKey& key = SliderKeys[(step.argument / FieldCount) % SliderKeyCount];
            return QStringLiteral("%1: %2 on the %3 slider")
                .arg(actionNames().value(step.action), QLatin1String(key.name),
                     fields().at(int(step.argument % FieldCount)).name);
        }
        if (step.action >= LeavePage)
            return actionNames().value(step.action);
        return QStringLiteral("%1 %2").arg(actionNames().value(step.action), value(step));
    }
    QString perform(const RigSequence::Step& step) override
    {
        if (step.action == Slide)
            return slide(step.argument);
        if (step.action == SaveProject)
            return saveProject();
        if (step.action == Reopen || step.action == Restart)
            return reopen(step.action == Restart);
        if (step.action == Solidify)
            return solidify();
        if (step.action == PowerCycle) {
            // The screen switched off and on: what is not in flash is gone.
            m_bench.rig()->powerCycle();
            m_model.powerCycle();
            m_freshChannels.clear();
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
        wrote(step.action);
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
    void end() override
    {
        if (m_bench.window())
            m_bench.window()->markProjectSaved();
        m_bench.stop();
        ModalSeam::setFileAnswerer({});
        m_folder.reset();
    }

private:
    QString openCustomPanel()
    {
        if (m_bench.rgb()->isHidden())
            Bench::click(m_bench.frame()->customColorTempButton());
        if (!m_bench.settle() || m_bench.rgb()->isHidden())
            return QStringLiteral("the custom colour panel did not open");
        return QString();
    }

    // A key pressed on a slider of the page: the slider and the box beside
    // it show where the key took it, and the screen's cards hold that value.
    QString slide(quint32 argument)
    {
        const int field = int(argument % FieldCount);
        const SliderKey& key = SliderKeys[(argument / FieldCount) % SliderKeyCount];
        QAbstractSpinBox* shown = box(field);
        SliderEx* moved = slider(field);
        // The steps of a slider as the operator knows them: one unit of the
        // box (a tenth of a gamma, a hundred kelvin), a page ten of them.
        const bool isGamma = field == Gamma;
        const int unit = field == Temperature ? 100 : 1;
        const QString before = shown->text();
        const int from = isGamma ? int(before.toDouble() * 10.0 + 0.5) : before.toInt();
        const int low = isGamma ? 10 : field == Temperature ? moved->minimum() : 0;
        const int high = isGamma ? 40 : field == Temperature ? moved->maximum() : 255;
        const int to = qBound(low, from + (key.singleSteps + 10 * key.pages) * unit, high);
        const QString chosen = isGamma ? QString::number(to / 10.0, 'f', 1) : QString::number(to);
        const Field& f = fields().at(field);
        const RigSequence::Region region{f.name, Block + f.offset, f.length};
        const RigStateDiff::Snapshot start = m_bench.snapshot();
        moved->setFocus(Qt::TabFocusReason);
        QTest::keyClick(moved, key.key);
        if (!m_bench.settle())
            return QStringLiteral("the write did not end");
        if (shown->text() != chosen)
            return QStringLiteral("%1 on the %2 slider: the box shows %3, not %4")
                .arg(QLatin1String(key.name), f.name, shown->text(), chosen);
        // A key that leaves the slider at its end chooses nothing.
        if (to == from)
            return QString();
        const QString name = f.name + QLatin1Char(' ') + chosen;
        // A value the cards held by name before, other than the one chosen, is
        // other bytes there: the step must change them. Not after the cards
        // lost RAM (the page may show what they no longer hold), nor for a
        // channel the temperature wrote over since, nor for the temperature
        // (its white may be the same for two temperatures).
        const bool known = field != Temperature && (field < Red || m_freshChannels.contains(field));
        const QString held = m_model.value(cardText(OnScreen.first()), f.name, RigStore::Ram);
        const bool mustChange = known && !held.isEmpty() && held != name;
        wrote(field);
        for (const Place& place : OnScreen) {
            m_model.write(cardText(place), region, name);
            if (isGamma)
                m_model.write(cardText(place), {QStringLiteral("gamma table"), GammaTable, GammaTableLength}, chosen);
        }
        if (!mustChange)
            return QString();
        const RigStateDiff::Snapshot now = m_bench.snapshot();
        for (const Place& place : OnScreen) {
            const QString card = cardText(place);
            const QByteArray was = start.stores.value(card).ram.read(region.address, int(region.length));
            if (now.stores.value(card).ram.read(region.address, int(region.length)) == was)
                return QStringLiteral("%1 on the %2 slider shows %3, but %4 still holds \"%5\"")
                    .arg(QLatin1String(key.name), f.name, chosen, card, held);
        }
        return QString();
    }

    // The channels the temperature shares its bytes with hold their own value
    // once written, until the temperature or a power cycle takes them over.
    void wrote(int field)
    {
        if (field == Temperature)
            m_freshChannels.clear();
        else if (field >= Red)
            m_freshChannels.insert(field);
    }

    // The project tool's Save: the first time the window asks where.
    QString saveProject()
    {
        sendtest::Boxes boxes;
        m_bench.window()->widgets().projectToolWidget()->getSaveBtn()->click();
        if (!QFileInfo(m_project).isFile())
            return QStringLiteral("no project at %1 (%2)").arg(m_project, boxes.texts().join(QLatin1Char('|')));
        if (!boxes.texts().isEmpty())
            return QStringLiteral("the save said: ") + boxes.texts().join(QLatin1Char('|'));
        m_saved = true;
        return m_bench.settle() ? QString() : QStringLiteral("the save did not end");
    }

    // The title bar's close, a change since the save not saved ("不保存"):
    // the project opened again is the one saved.
    QString reopen(bool restart)
    {
        {
            sendtest::Boxes boxes;
            boxes.answer([](const QString&, QDialog*) { return 1; });
            QAbstractButton* close = sendtest::titleBarClose(m_bench.window());
            if (!close)
                return QStringLiteral("the window has no close button in its title bar");
            QTest::mouseClick(close, Qt::LeftButton);
            if (m_bench.window()->isVisible())
                return QStringLiteral("the window stayed: ") + boxes.texts().join(QLatin1Char('|'));
        }
        sendtest::Boxes boxes;
        if (!m_bench.reopen(m_project, restart))
            return QStringLiteral("the project did not open again on its Colour page: ")
                   + boxes.texts().join(QLatin1Char('|'));
        return openCustomPanel();
    }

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
    SliderEx* slider(int field) const
    {
        switch (field) {
        case Brightness:
            return m_bench.frame()->brightnessSlider();
        case Gamma:
            return m_bench.frame()->gammaSlider();
        case Temperature:
            return m_bench.frame()->colorTempSlider();
        case Red:
            return m_bench.rgb()->slider(CustomAdjustBrightness::Red);
        case Green:
            return m_bench.rgb()->slider(CustomAdjustBrightness::Green);
        default:
            return m_bench.rgb()->slider(CustomAdjustBrightness::Blue);
        }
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
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_project;
    bool m_saved = false;
    QSet<int> m_freshChannels;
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
    void fixedRuns_data();
    void fixedRuns()
    {
        QFETCH(QString, fault);
        QFETCH(QVector<RigSequence::Step>, steps);
        ColourFamily family;
        RigSequence::verifyFixedRun(family, 0, steps, fault);
    }

private:
    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
};

// Runs that showed a fault, kept as they were shrunk; a row of the family's
// table of known faults is expected to fail until the fault is mended.
void TestSequenceColour::fixedRuns_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QVector<RigSequence::Step>>("steps");
    using A = ColourFamily;
    // Shrunk from seed 0xc0101: a slider moved by its keys showed the value
    // and wrote nothing.
    QTest::newRow("the brightness slider stepped with Right")
        << QString() << QVector<RigSequence::Step>{{A::Brightness, 0}, {A::Slide, 0}};
    QTest::newRow("the gamma slider stepped with Page Up")
        << QString() << QVector<RigSequence::Step>{{A::Gamma, 0}, {A::Slide, 1 + 6 * 2}};
    QTest::newRow("the red slider stepped with Left")
        << QString() << QVector<RigSequence::Step>{{A::Red, 0}, {A::Slide, 3 + 6 * 1}};
    // Shrunk from seed 0xc011a: Page Up left the temperature where it was.
    QTest::newRow("the temperature slider stepped with Page Up")
        << QString() << QVector<RigSequence::Step>{{A::Slide, 2 + 6 * 2}};
}

QTEST_MAIN(TestSequenceColour)
#include "tst_sequence_colour.moc"
