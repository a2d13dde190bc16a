// The seam window's state without the window: the factor's rules, the
// keyboard's chords and access word, the questions closing asks, the
// working copies across two runs (and a failing write told once), and a
// send from the screen shown, read back from the in-process rig's cards.

#include "fixtures/ProxySettle.h"

#include "AdjustRectZone.h"
#include "CabinetAdjustKeeper.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustDataSentModel.h"
#include "SeamAdjustSession.h"
#include "SeamAdjustValue.h"
#include "SeamAreaRecord.h"
#include "SeamDataControl.h"
#include "SeamDataSerializer.h"
#include "SeamKeyState.h"
#include "SeamWorkFolders.h"
#include "fixtures/SeamFixtures.h"

#include "KeyLineEditType.h"
#include "LinkSettings.h"
#include "Rig.h"
#include "RigCoefficientAreas.h"
#include "RigTarget.h"
#include "ScreenDataInEditZone.h"
#include "fixtures/RecordingRigProxy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

using Seam = SeamAdjustDataInLine;
using Question = SeamAdjustSession::CloseQuestion;

namespace {

// The one port name the rig, the cabinets and every RigTarget here share. A cabinet on another
// name would address a card the rig does not have.
const QString Port = QStringLiteral("COM3");
// Where the gamma test plants a table on a card and later reads it back.
constexpr quint32 GammaRegister = 0x05000000;
// The longest wait, in milliseconds, for a signal or a settled rig. A passing wait returns as soon
// as its condition holds, so the size costs time only on failure; the gamma test also uses it to
// tell an answered write-back from one that ran into its limit.
constexpr int Bound = 30000;

// Gives a table that can be recognised by its seed: entry i is seed + 7i, cut to one byte. Seeds 3
// and 4 start 3, 10, 17 and 4, 11, 18, so they differ at every index and a table that ended up on
// the wrong card shows.
QByteArray tableOf(char seed)
{
    QByteArray table(SeamAreaRecord::GammaTableSize, '\0');
    for (int i = 0; i < table.size(); ++i)
        table[i] = char(seed + i * 7);
    return table;
}

// The default keys: mode "2", directions the arrows, steps "1" held with
// Up or Down, erase F1 and F12.
SeamKeyBindings defaultBindings()
{
    // The inner key is the number of the action inside its group: for the directions 0 to 3 are
    // up, down, left, right, for the steps 0 is up and 1 is down. The step chords contain the same
    // arrows as the plain directions, so the key state must tell them apart by what else is held.
    ShortcutKeyMap map;
    map[KeyModeSelect][0] = {Qt::Key_2};
    map[KeySeamSelect] = {{0, {Qt::Key_Up}}, {1, {Qt::Key_Down}}, {2, {Qt::Key_Left}}, {3, {Qt::Key_Right}}};
    map[KeySeamAdjust] = {{0, {Qt::Key_1, Qt::Key_Up}}, {1, {Qt::Key_1, Qt::Key_Down}}};
    map[KeyClearSelectedSeam][0] = {Qt::Key_F1};
    map[KeyClearAllSeams][0] = {Qt::Key_F12};
    SeamKeyBindings bindings;
    bindings.set(map, {{Qt::Key_F1, QStringLiteral("F1")}, {Qt::Key_F12, QStringLiteral("F12")}});
    return bindings;
}

// Turns a key name of the event strings into its Qt key. A name missing from the table gives 0,
// which keys() treats as a mistake in the row; a row using a new key needs an entry here first.
int keyNamed(const QString& name)
{
    static const QMap<QString, int> keys{{QStringLiteral("1"), Qt::Key_1},       {QStringLiteral("2"), Qt::Key_2},
                                         {QStringLiteral("3"), Qt::Key_3},       {QStringLiteral("Up"), Qt::Key_Up},
                                         {QStringLiteral("Down"), Qt::Key_Down}, {QStringLiteral("Left"), Qt::Key_Left},
                                         {QStringLiteral("F1"), Qt::Key_F1},     {QStringLiteral("F12"), Qt::Key_F12}};
    return keys.value(name);
}

} // namespace

// Runs a SeamAdjustSession against an in-process rig. Qt Test calls init() and cleanup() around
// every data row, so each row starts with a new rig and no working copies. Tests take a session
// from open(), run initialised() on it when the cards matter, act through the session and then
// check its state, its files or the rig's memory.
class TestSeamSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void snapping_data();
    void snapping();
    void steps_data();
    void steps();
    void chordStepStopsAtTheLimits_data();
    void chordStepStopsAtTheLimits();
    void correctionTypes();
    void keys_data();
    void keys();
    void accessWordAndToggles();
    void dashedFrameHiddenWhileAValueGoesOut();
    void closeQuestions_data();
    void closeQuestions();
    void workingCopiesAcrossRuns_data();
    void workingCopiesAcrossRuns();
    void failingWorkingCopyToldOnce();
    void exportOfTheSentCopy_data();
    void exportOfTheSentCopy();
    void sendReachesTheShownScreensCards();
    void solidifyCountsWhenEveryCardAnswered_data();
    void solidifyCountsWhenEveryCardAnswered();
    void gammaWrittenBackOnClosing_data();
    void gammaWrittenBackOnClosing();

private:
    // Direct access to the rig's memory, to plant or read values without going through the
    // session. Valid only between init() and cleanup(), as the proxy is replaced for every row.
    Rig* rig() const { return m_proxy->rig(); }
    // Screens of cabinets 256 x 256 side by side, screen s on output s,
    // card i the i-th cabinet; identities fixed so that two runs match.
    // lastCard: the card of the first screen's last cabinet, when given.
    std::unique_ptr<SeamAdjustSession> open(int screens, int cabinets = 2, bool loadCopies = false, int lastCard = -1);
    // Initialises every screen of the session to its end.
    bool initialised(SeamAdjustSession* session);
    // The rig has answered everything it was given, and the answers and what
    // they left queued were handled.
    bool settled() { return ProxySettle::settle(m_proxy.get(), Bound); }
    // Marks one border of a zone as a target, which applyToTargets() and sendSelected() then work
    // on. A QVERIFY failing in here only leaves this helper: the test is marked failed, but its
    // caller carries on with the next statement.
    static void select(SeamAdjustDataModel* model, int zone, Seam::SeamType seam)
    {
        QVERIFY(model->getRectZoneList().at(zone)->setSeamTarget(seam));
    }

    // One folder for the whole run, shared by all tests. That is what lets two sessions of a test
    // find each other's files, and why cleanup() has to empty it.
    QTemporaryDir m_root;
    // Sessions are given a plain pointer to it, so it has to outlive them. It does, because each
    // session is a local of its test function and is gone before cleanup() resets the proxy.
    std::unique_ptr<RecordingRigProxy> m_proxy;
    // Owns the cabinets that open() builds. It keeps growing with each open() of a test; the
    // two-run test clears it between its runs.
    std::vector<std::unique_ptr<CabinetInfo>> m_cabinets;
    InstantWaits m_clock;
};

// Qt Test skips the test function when a check in here fails, so no test runs without its folder
// or its rig.
void TestSeamSession::init()
{
    QVERIFY(m_root.isValid());
    // Short link timeouts, so that a card which never answers is given up quickly. The row with a
    // cabinet on a missing card depends on such a timeout to finish well within Bound.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    // Outputs 0 and 1 with two cards each. This matches the default of open(): screen s on output
    // s, its two cabinets on cards 0 and 1. A third screen has no output here, so only tests that
    // never talk to the cards may open one.
    m_proxy = SeamFixtures::rigProxy(SeamFixtures::senderRig(Port, {{0, 2}, {1, 2}}));
    QVERIFY(m_proxy);
}

void TestSeamSession::cleanup()
{
    m_cabinets.clear();
    m_proxy.reset();
    // Without this the next row would find the zone files of the last one, and the check that a
    // first run has no working copies would fail.
    QDir(m_root.path() + QStringLiteral("/Seam")).removeRecursively();
}

// Builds the sources, hands them to the session and then creates a model and a control for each
// screen, in that order. It does not initialise anything on the cards; that is left to
// initialised().
std::unique_ptr<SeamAdjustSession> TestSeamSession::open(int screens, int cabinets, bool loadCopies, int lastCard)
{
    auto session = std::make_unique<SeamAdjustSession>(m_root.path());
    session->setServerProxy(m_proxy.get());
    // Sized once, before the loop, because the list keeps pointers to its elements. Growing the
    // vector inside the loop could move them and leave those pointers dangling.
    std::vector<ScreenDataInEditZone> sources(static_cast<size_t>(screens));
    QList<ScreenDataInEditZone*> list;
    for (int s = 0; s < screens; ++s) {
        // The screen number fills the last digit of the uuid, so it must stay below 10: two digits
        // would make the text too long for a uuid. The working copies test spells out the uuid of
        // screen 0, so a change here has to be made there too.
        sources[size_t(s)].uuid = QUuid(QStringLiteral("{5eaa0002-0000-4000-8000-00000000000%1}").arg(s));
        for (int i = 0; i < cabinets; ++i) {
            // Only the last cabinet of screen 0 can be moved. With two cabinets and lastCard 5,
            // cabinet 0 stays on card 0 and cabinet 1 goes to card 5; -1 leaves each cabinet on
            // the card of its own index.
            const int card = s == 0 && i == cabinets - 1 && lastCard >= 0 ? lastCard : i;
            m_cabinets.push_back(SeamFixtures::cabinet(256, 256, i * 256, 0, Port, 0, s, card));
            // A fixed name of the form cabinet-screen-index. Zones read from a file are matched to
            // cabinets by it, so a second run must give the same names again.
            m_cabinets.back()->setStrUuid(QStringLiteral("cabinet-%1-%2").arg(s).arg(i));
            sources[size_t(s)].cabinets << m_cabinets.back().get();
        }
        list << &sources[size_t(s)];
    }
    session->takeScreens(list);
    // Has to come before the models are built, since the models a test gets back already contain
    // what the files held.
    session->setLoadWorkingCopies(loadCopies);
    for (int s = 0; s < session->screenCount(); ++s) {
        session->buildModel(s);
        session->buildControl(s);
    }
    for (auto& source : sources)
        source.cabinets.clear(); // the session holds copies
    return session;
}

// Starts the initialisation and runs the event loop until every screen has reported twice, or
// Bound is over. At the end it looks at the state of screen 0 alone, so tests with two screens
// check control(1) themselves.
bool TestSeamSession::initialised(SeamAdjustSession* session)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // The spies are in place before initialize() is called, so an answer that comes at once is
    // counted too.
    for (int s = 0; s < session->screenCount(); ++s)
        spies.push_back(std::make_unique<QSignalSpy>(session->control(s), &SeamDataControl::signal_initializeFinished));
    // The return value is the number of screens started. If one did not start, waiting for its two
    // signals could only end at the limit, so the helper gives up here.
    if (session->initialize() != session->screenCount())
        return false;
    // Read, then the switch and its parameters: two answers each.
    return QTest::qWaitFor(
               [&] {
                   // One screen short of two reports keeps the wait going. Counting per screen
                   // matters: a sum over both would also be reached by one screen reporting more
                   // often than the other.
                   for (const auto& spy : spies)
                       if (spy->count() < 2)
                           return false;
                   return true;
               },
               Bound)
           && session->control(0)->isInitialized();
}

// --- the factor ----------------------------------------------------------

void TestSeamSession::snapping_data()
{
    // Positions are thousandths of the factor, so 1005 stands for 1.005. The last digit decides: 0
    // and 5 stay, 1 to 4 go up to 5, 6 to 9 go up to the next ten. Nothing is ever rounded down.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("snapped");
    QTest::newRow("on a ten") << 1000 << 1000;
    QTest::newRow("1 goes up to 5") << 1001 << 1005;
    QTest::newRow("4 goes up to 5") << 1014 << 1015;
    QTest::newRow("5 stays") << 1005 << 1005;
    QTest::newRow("6 goes to the next ten") << 1006 << 1010;
    QTest::newRow("9 goes to the next ten") << 309 << 310;
    // 1200 is the factor 1.2, the upper limit that the chord steps respect as well.
    QTest::newRow("the top stays") << 1200 << 1200;
}

void TestSeamSession::snapping()
{
    QFETCH(int, position);
    QFETCH(int, snapped);
    QCOMPARE(SeamAdjustValue::snappedPosition(position), snapped);
    // The way to a factor and back must give the same position. Factors such as 1.005 have no
    // exact binary form, so a conversion that cut off instead of rounding could come back one
    // position short.
    QCOMPARE(SeamAdjustValue::sliderPosition(SeamAdjustValue::valueAt(snapped)), snapped);
}

void TestSeamSession::steps_data()
{
    // The button's number gives its step, not in order of size: 0.005, 0.001, 0.01, 0.002. An
    // unknown number falls back to the step of button 0.
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("spin");
    QTest::addColumn<int>("slider");
    QTest::newRow("first") << 0 << 0.005 << 5;
    QTest::newRow("second") << 1 << 0.001 << 1;
    QTest::newRow("third") << 2 << 0.01 << 10;
    QTest::newRow("fourth") << 3 << 0.002 << 2;
    QTest::newRow("none such: the first") << 4 << 0.005 << 5;
}

void TestSeamSession::steps()
{
    QFETCH(int, button);
    QFETCH(double, spin);
    QFETCH(int, slider);
    const SeamAdjustValue::Step step = SeamAdjustValue::precisionStep(button);
    QCOMPARE(step.spin, spin);
    QCOMPARE(step.slider, slider);
    // The slider moves by the same amount as the spin box.
    QCOMPARE(SeamAdjustValue::sliderPosition(step.spin), step.slider);
}

void TestSeamSession::chordStepStopsAtTheLimits_data()
{
    // Limits are 0.3 and 1.2, with a step of 0.005. At a limit only the way back is open: from 1.2
    // down gives 1.195, while up reports no move. In rows that do not move, the last column is a
    // filler and is never compared.
    QTest::addColumn<double>("before");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<double>("after");
    QTest::newRow("up from 1") << 1.0 << 1 << true << 1.005;
    QTest::newRow("down from 1") << 1.0 << -1 << true << 0.995;
    QTest::newRow("up at the top") << 1.2 << 1 << false << 0.0;
    QTest::newRow("down at the top") << 1.2 << -1 << true << 1.195;
    QTest::newRow("down at the bottom") << 0.3 << -1 << false << 0.0;
    QTest::newRow("up at the bottom") << 0.3 << 1 << true << 0.305;
    QTest::newRow("no direction") << 1.0 << 0 << false << 0.0;
}

void TestSeamSession::chordStepStopsAtTheLimits()
{
    QFETCH(double, before);
    QFETCH(int, direction);
    QFETCH(bool, moves);
    QFETCH(double, after);
    double stepped = 0.0;
    QCOMPARE(SeamAdjustValue::chordStep(before, direction, 0.005, stepped), moves);
    // QCOMPARE allows doubles a tiny relative difference, which is needed here: 1.2 - 0.005 need
    // not be the very same bits as 1.195.
    if (moves)
        QCOMPARE(stepped, after);
}

void TestSeamSession::correctionTypes()
{
    // The index is not the byte: index 2 gives 3, so the index must not be sent in its place.
    // Index 0 gives an array holding one zero byte, which is something else than the empty array
    // for an index out of range.
    QCOMPARE(SeamAdjustValue::correctionType(0), QByteArray(1, '\x00'));
    QCOMPARE(SeamAdjustValue::correctionType(1), QByteArray(1, '\x01'));
    QCOMPARE(SeamAdjustValue::correctionType(2), QByteArray(1, '\x03'));
    QVERIFY(SeamAdjustValue::correctionType(3).isEmpty());
    QVERIFY(SeamAdjustValue::correctionType(-1).isEmpty());
}

// --- the keyboard ----------------------------------------------------------

void TestSeamSession::keys_data()
{
    // "+key" a press, "-key" a release; each event's actions in order.
    QTest::addColumn<QString>("events");
    // The timing matters as much as the actions. A direction, an erase and the start of a step
    // chord come with the press; the step itself and the mode chord come with the release.
    QTest::addColumn<QString>("actions");
    QTest::newRow("a direction alone") << "+Up -Up"
                                       << "direction";
    QTest::newRow("directions one after the other") << "+Up -Up +Left -Left"
                                                    << "direction direction";
    // An extra key held down blocks the action, even though the arrow alone is bound. The mode and
    // erase rows with key 3 check the same rule for their keys.
    QTest::newRow("a direction while 3 is held") << "+3 +Up -Up -3"
                                                 << "";
    // With 1 held, Up is no longer a direction. Pressing it gives nothing, releasing it gives the
    // step, and releasing 1 then ends the step mode.
    QTest::newRow("step up") << "+1 +Up -Up -1"
                             << "stepKey step+1 stepKeyUp";
    QTest::newRow("step down") << "+1 +Down -Down -1"
                               << "stepKey step-1 stepKeyUp";
    // Up is pressed first, so it counts as a direction at once. Adding 1 afterwards starts and
    // ends the step mode but makes no step: the step key has to be down before the arrow.
    QTest::newRow("step keys the wrong way round") << "+Up +1 -1 -Up"
                                                   << "direction stepKey stepKeyUp";
    QTest::newRow("mode chord") << "+2 -2"
                                << "mode";
    QTest::newRow("mode chord with another key") << "+2 +3 -3 -2"
                                                 << "";
    QTest::newRow("erase selected") << "+F1 -F1"
                                    << "eraseSelected";
    QTest::newRow("erase all") << "+F12 -F12"
                               << "eraseAll";
    QTest::newRow("erase while 3 is held") << "+3 +F1 -F1 +F12 -F12 -3"
                                           << "";
    QTest::newRow("a held step key counts again after its release") << "+1 +Up -Up -1 +1 +Up -Up -1"
                                                                    << "stepKey step+1 stepKeyUp stepKey step+1 "
                                                                       "stepKeyUp";
}

// Plays the events of a row into a fresh key state and collects the names of the actions reported.
// If one event reports several, they are listed in the order of the checks below, which the rows
// have to follow.
void TestSeamSession::keys()
{
    QFETCH(QString, events);
    QFETCH(QString, actions);
    SeamKeyState keys;
    keys.setBindings(defaultBindings());
    QStringList seen;
    for (const QString& event : events.split(QLatin1Char(' '))) {
        const int key = keyNamed(event.mid(1));
        QVERIFY2(key != 0, qPrintable(event));
        if (event.startsWith(QLatin1Char('+'))) {
            const SeamKeyState::Press press = keys.press(key);
            if (press.stepKey)
                seen << QStringLiteral("stepKey");
            if (press.direction)
                seen << QStringLiteral("direction");
            if (press.eraseSelected)
                seen << QStringLiteral("eraseSelected");
            if (press.eraseAll)
                seen << QStringLiteral("eraseAll");
            // No access word was set, so no key may ever report it as entered.
            QVERIFY(!press.administrator);
        } else {
            const SeamKeyState::Release release = keys.release(key);
            if (release.step != 0)
                seen << (release.step > 0 ? QStringLiteral("step+1") : QStringLiteral("step-1"));
            if (release.modeChord)
                seen << QStringLiteral("mode");
            if (release.stepKey)
                seen << QStringLiteral("stepKeyUp");
        }
    }
    // An empty text would split into a list with one empty entry, which never equals the empty
    // list of a row without actions. Skipping empty parts avoids that.
    QCOMPARE(seen, actions.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

void TestSeamSession::accessWordAndToggles()
{
    SeamKeyState keys;
    keys.setBindings(defaultBindings());
    // Key codes carry no case, so the capital in the word must not matter: the plain keys Q, O, R
    // are enough to enter it.
    keys.setAccessWord(QStringLiteral("qoR"));
    // Returns how many presses completed the word, not whether one did, so reporting it twice for
    // one entry would fail. All calls work on the same key state, so each also checks that the one
    // before left nothing behind.
    const auto type = [&keys](const QList<int>& typed) {
        int entered = 0;
        for (int key : typed)
            entered += keys.press(key).administrator ? 1 : 0;
        return entered;
    };
    QCOMPARE(type({Qt::Key_Q, Qt::Key_O, Qt::Key_R}), 1);
    // Shift for a capital is no letter; a wrong letter starts again.
    QCOMPARE(type({Qt::Key_Q, Qt::Key_Shift, Qt::Key_O, Qt::Key_R}), 1);
    // X throws away the Q before it, and the O and R that follow cannot complete the word. In the
    // next line a whole new Q, O, R after the X does.
    QCOMPARE(type({Qt::Key_Q, Qt::Key_X, Qt::Key_O, Qt::Key_R}), 0);
    QCOMPARE(type({Qt::Key_Q, Qt::Key_O, Qt::Key_X, Qt::Key_Q, Qt::Key_O, Qt::Key_R}), 1);
    keys.setAccessWord(QString());
    QCOMPARE(type({Qt::Key_Q, Qt::Key_O, Qt::Key_R}), 0);

    // The erase keys warn first and act on the second press; Shift+E goes
    // to the extended display first.
    QCOMPARE(keys.secondEraseSelectedPress(), false);
    // Each erase key has its own warning. This first press on erase all comes between the two on
    // erase selected, and neither takes over the other's count.
    QCOMPARE(keys.secondEraseAllPress(), false);
    QCOMPARE(keys.secondEraseSelectedPress(), true);
    // Acting uses up the warning, so the third press is a first one again.
    QCOMPARE(keys.secondEraseSelectedPress(), false);
    QCOMPARE(keys.secondEraseAllPress(), true);
    // Alternates between 1 and 0 from a start where the next position is 1.
    QCOMPARE(keys.nextScreenPosition(), 1);
    QCOMPARE(keys.nextScreenPosition(), 0);
    QCOMPARE(keys.nextScreenPosition(), 1);
}

// Needs no proxy or screens: these flags belong to the session alone. toggleDashLine() both
// changes the state and returns the result, so every check here also moves the state on and their
// order cannot be changed.
void TestSeamSession::dashedFrameHiddenWhileAValueGoesOut()
{
    SeamAdjustSession session(m_root.path());
    QVERIFY(session.isPatternShown());
    QVERIFY(session.toggleDashLine());
    // A send hides the frame once; its toggle stays, so the button's next
    // press hides it for good and the one after shows it.
    session.hideDashLineOnce();
    // After the single hide the calls give false, false, true. Without it the first of them would
    // have no reason to differ from an ordinary switch between the two states.
    QVERIFY(!session.toggleDashLine());
    QVERIFY(!session.toggleDashLine());
    QVERIFY(session.toggleDashLine());
    // A new selection shows it whatever it was.
    session.setDashLineShown(false);
    QVERIFY(session.toggleDashLine());
    // Leaves a single hide pending on purpose, together with the pattern off and the numbers on.
    // resetPattern() must clear all three: the toggle at the end gives true, where the same call
    // straight after a hide gave false before.
    session.hideDashLineOnce();
    session.setPatternShown(false);
    session.setNumbersShown(true);
    session.resetPattern();
    QVERIFY(session.isPatternShown());
    QVERIFY(!session.areNumbersShown());
    QVERIFY(session.toggleDashLine());
}

// --- closing -----------------------------------------------------------------

void TestSeamSession::closeQuestions_data()
{
    // Per screen "a" adjusted, "t" sent, "s" solidified, "v" exported;
    // the questions as "screen:question".
    QTest::addColumn<QStringList>("screens");
    // The shown screen decides the order of the questions: it is asked about first, the others
    // follow by number. The row with screens "a" and "at" and screen 1 shown therefore expects 1
    // before 0.
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("realTime");
    QTest::addColumn<QStringList>("questions");
    QTest::newRow("untouched") << QStringList{""} << 0 << false << QStringList{};
    QTest::newRow("adjusted, not sent") << QStringList{"a"} << 0 << false << QStringList{"0:NotSent"};
    QTest::newRow("sent, not solidified") << QStringList{"at"} << 0 << false << QStringList{"0:NotSolidified"};
    QTest::newRow("solidified, not exported") << QStringList{"ats"} << 0 << false << QStringList{"0:NotSaved"};
    QTest::newRow("exported") << QStringList{"atsv"} << 0 << false << QStringList{};
    // A screen solidified without any adjustment still leads to the question about saving, so that
    // question depends on the solidified and exported flags only.
    QTest::newRow("solidified without a send") << QStringList{"s"} << 0 << false << QStringList{"0:NotSaved"};
    // In real time only a screen that was sent but not solidified leads to a question. One that
    // was adjusted but not sent is passed over, and so is one that was solidified but not
    // exported.
    QTest::newRow("real time: sent, not solidified")
        << QStringList{"at"} << 0 << true << QStringList{"0:SolidifyWhere"};
    QTest::newRow("real time: adjusted, not sent") << QStringList{"a"} << 0 << true << QStringList{};
    QTest::newRow("real time: solidified") << QStringList{"ats"} << 0 << true << QStringList{};
    QTest::newRow("the shown screen first")
        << QStringList{"a", "at"} << 1 << false << QStringList{"1:NotSolidified", "0:NotSent"};
    // Screen 1 is shown but has nothing to ask, so the list starts with screen 0.
    QTest::newRow("real time: each screen")
        << QStringList{"at", "", "at"} << 1 << true << QStringList{"0:SolidifyWhere", "2:SolidifyWhere"};
}

void TestSeamSession::closeQuestions()
{
    QFETCH(QStringList, screens);
    QFETCH(int, shown);
    QFETCH(bool, realTime);
    QFETCH(QStringList, questions);
    std::unique_ptr<SeamAdjustSession> session = open(screens.size(), 1);
    for (int s = 0; s < screens.size(); ++s) {
        const QString& state = screens.at(s);
        // applyToTargets() works on the current screen, so the screen has to be made current
        // before its seam is selected and adjusted.
        session->setCurrent(s);
        if (state.contains(QLatin1Char('a'))) {
            select(session->model(s), 0, Seam::RightBorder);
            QCOMPARE(session->applyToTargets(0.9), 1);
        }
        // The flags are written straight into the session instead of going through a send, so that
        // a row can build combinations such as "s" alone. Writing false as well as true puts all
        // three in a known state after the adjustment.
        session->setSent(s, state.contains(QLatin1Char('t')));
        session->setSolidified(s, state.contains(QLatin1Char('s')));
        session->setSaved(s, state.contains(QLatin1Char('v')));
    }
    session->setCurrent(shown);
    // Indexed by the number of the enum value, so the names must stay in the order in which
    // CloseQuestion declares them. A value added to the enum needs its name here, or the lookup
    // runs past the end.
    const char* const names[] = {"NotSent", "NotSolidified", "NotSaved", "SolidifyWhere"};
    QStringList asked;
    for (const SeamAdjustSession::CloseCheck& check : session->closeChecks(realTime))
        asked << QStringLiteral("%1:%2").arg(check.screen).arg(QLatin1String(names[int(check.question)]));
    QCOMPARE(asked, questions);
}

// --- working copies ----------------------------------------------------------

void TestSeamSession::workingCopiesAcrossRuns_data()
{
    // Only the zones taken over differ between the rows. In every row the second run sees that
    // files exist, even when it was told not to load them.
    QTest::addColumn<bool>("load");
    QTest::addColumn<QString>("cabinetOfTheFile");
    QTest::addColumn<bool>("adjusted");
    QTest::newRow("loaded") << true << QString() << true;
    QTest::newRow("not loaded") << false << QString() << false;
    QTest::newRow("the file's cabinet is gone") << true << QStringLiteral("cabinet-other") << false;
}

void TestSeamSession::workingCopiesAcrossRuns()
{
    QFETCH(bool, load);
    QFETCH(QString, cabinetOfTheFile);
    QFETCH(bool, adjusted);
    {
        // The inner block ends the first session before the second is opened, as two runs of the
        // program would; only the file carries anything across.
        std::unique_ptr<SeamAdjustSession> first = open(1);
        QVERIFY(!first->hasWorkingCopies());
        select(first->model(0), 1, Seam::LeftBorder);
        QCOMPARE(first->applyToTargets(0.9), 1);
        first->writeZoneFile();
        QVERIFY(first->hasWorkingCopies());
    }
    // The first session is gone, so the path is put together by hand from the folder and the fixed
    // uuid of screen 0.
    const QString zoneFile = SeamWorkFolders::fileIn(m_root.path() + QStringLiteral("/Seam/Model"),
                                                     QStringLiteral("{5eaa0002-0000-4000-8000-000000000000}"));
    QVERIFY(QFile::exists(zoneFile));
    m_cabinets.clear();
    if (!cabinetOfTheFile.isEmpty()) {
        // The same file, its zones on a cabinet this screen no longer has.
        QByteArray json;
        QString name;
        QVERIFY(SeamDataSerializer::readSajFile(zoneFile, json, name));
        // Changes the name inside the unpacked text and writes the file again. The file stays
        // readable but names a cabinet that the second run does not have, so its adjusted seam
        // must be dropped rather than put on some other cabinet.
        json.replace("cabinet-0-1", cabinetOfTheFile.toUtf8());
        QVERIFY(SeamDataSerializer::writeSajFile(json, zoneFile));
    }

    std::unique_ptr<SeamAdjustSession> second = open(1, 2, load);
    QVERIFY(second->hasWorkingCopies());
    const QList<AdjustRectZone*> zones = second->model(0)->getRectZoneList();
    QCOMPARE(zones.size(), 2);
    int seams = 0;
    QStringList covered;
    for (const AdjustRectZone* zone : zones) {
        // Each zone carries a cabinet of this run, with its addressing.
        const CabinetInfo* cabinet = zone->getCabinetInfo();
        // Looks up the cabinet of this run by its name. Comparing the addressing next shows that
        // the zone does not go on with old addresses from the file, which would send its values to
        // the wrong card.
        const CabinetInfo* current = nullptr;
        for (const CabinetInfo* candidate : second->model(0)->getCabinetList())
            if (candidate->getStrUuid() == cabinet->getStrUuid())
                current = candidate;
        QVERIFY(current);
        QCOMPARE(cabinet->getUnConnectID(), current->getUnConnectID());
        QCOMPARE(cabinet->getUnPortID(), current->getUnPortID());
        covered << cabinet->getStrUuid();
        for (const SeamAdjustDataInLine* seam : zone->getAdjustSeamList()) {
            QCOMPARE(seam->Type, Seam::LeftBorder);
            // Compared as a float widened to double: 0.9f is about 0.899999976, too far from the
            // double 0.9 for QCOMPARE to call them equal.
            QCOMPARE(double(seam->AdjustValue), double(0.9f));
            QCOMPARE(zone->getCabinetInfo()->getStrUuid(), QStringLiteral("cabinet-0-1"));
            ++seams;
        }
    }
    QCOMPARE(seams, adjusted ? 1 : 0);
    // Every cabinet of the screen has its zone, also one the file missed.
    covered.sort();
    // Sorted first, because the order of zones after loading is not part of what is promised here.
    // Both names must appear exactly once.
    QCOMPARE(covered, (QStringList{QStringLiteral("cabinet-0-0"), QStringLiteral("cabinet-0-1")}));

    // Closing removes the zone files: the next run finds none.
    second->removeWorkingCopies();
    QVERIFY(!second->hasWorkingCopies());
}

void TestSeamSession::failingWorkingCopyToldOnce()
{
    std::unique_ptr<SeamAdjustSession> session = open(1);
    // Counts how often a failure is told, not how often a write fails: two failures give 1, a
    // success in between leaves it at 1, and the next failure makes it 2.
    QSignalSpy failures(session.get(), &SeamAdjustSession::workingCopyFailed);
    const QString zoneFile = SeamWorkFolders::fileIn(session->folders()->modelFolder(), session->screenIdOf(0));
    // A folder in the file's place: no write can replace it.
    QVERIFY(QDir().mkpath(zoneFile));
    session->writeZoneFile();
    session->writeZoneFile();
    QCOMPARE(failures.count(), 1);
    QVERIFY(!failures.first().first().toString().isEmpty());
    // A success ends the run of failures; the next failure is told again.
    QVERIFY(QDir(zoneFile).removeRecursively());
    session->writeZoneFile();
    QVERIFY(QFileInfo(zoneFile).isFile());
    QCOMPARE(failures.count(), 1);
    QVERIFY(QFile::remove(zoneFile));
    QVERIFY(QDir().mkpath(zoneFile));
    session->writeZoneFile();
    QCOMPARE(failures.count(), 2);
}

void TestSeamSession::exportOfTheSentCopy_data()
{
    // Which screen's sent copy a solidify left (-1 none), whether a seam was
    // sent before it, the screen exported, and the target a folder (no file
    // can replace it).
    QTest::addColumn<int>("solidified");
    // Tells whether the sent model holds a seam when the copy is stored. Without one, storing
    // still takes place, but the export must answer as if there were no copy.
    QTest::addColumn<bool>("seamSent");
    QTest::addColumn<int>("exported");
    QTest::addColumn<bool>("targetIsAFolder");
    // The expected result as an int, so that a plain column can carry the enum value without
    // registering the type with Qt.
    QTest::addColumn<int>("result");
    using Result = SeamAdjustSession::ExportResult;
    QTest::newRow("the screen's copy") << 1 << true << 1 << false << int(Result::Exported);
    QTest::newRow("nothing solidified") << -1 << true << 0 << false << int(Result::NoSentCopy);
    QTest::newRow("only the other screen's copy") << 0 << true << 1 << false << int(Result::NoSentCopy);
    QTest::newRow("the target cannot be written") << 1 << true << 1 << true << int(Result::Failed);
    // A copy of no seam: the restore would refuse a file of it.
    QTest::newRow("the screen's copy holds no seam") << 1 << false << 1 << false << int(Result::NoSentCopy);
}

void TestSeamSession::exportOfTheSentCopy()
{
    QFETCH(int, solidified);
    QFETCH(bool, seamSent);
    QFETCH(int, exported);
    QFETCH(bool, targetIsAFolder);
    QFETCH(int, result);
    std::unique_ptr<SeamAdjustSession> session = open(2);
    if (solidified >= 0) {
        if (seamSent) {
            // The top seam of the screen's first cabinet, as a write leaves it.
            SeamAdjustDataSentModel* sent = session->control(solidified)->getSeamAdjustDataSentModel();
            auto* keeper = new CabinetAdjustKeeper(
                session->model(solidified)->getRectZoneList().first()->getCabinetInfo(), sent);
            // A rectangle over the full width of the cabinet and one pixel high, with the factor
            // 1.1. It is put into the model directly, so this test needs neither initialisation
            // nor a send.
            keeper->appendRectData({AdjustRectData::fromArea(QRect(0, 0, 256, 1), 1.1f)});
            sent->insertKeeper(keeper);
        }
        session->storeSolidified(solidified);
    }
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("screen.saj"));
    // Made before the export, so the failing row gets an existing sent copy and still cannot write
    // it.
    if (targetIsAFolder)
        QVERIFY(QDir().mkpath(target));
    QString why;
    QCOMPARE(int(session->exportSentCopy(exported, target, &why)), result);
    if (result == int(SeamAdjustSession::ExportResult::Exported)) {
        QFile copy(target);
        QFile sent(session->sentCopyOf(exported));
        QVERIFY(copy.open(QIODevice::ReadOnly) && sent.open(QIODevice::ReadOnly));
        const QByteArray bytes = copy.readAll();
        // The export has to match the stored copy byte for byte. Reading it as a seam file
        // afterwards also shows that the copy itself carries the right screen's id.
        QCOMPARE(bytes, sent.readAll());
        // A seam file of the screen.
        QByteArray json;
        QString name;
        QVERIFY(SeamDataSerializer::readSajFile(target, json, name));
        QCOMPARE(name, session->screenIdOf(exported));
    } else {
        // A refused or failed export leaves the target as it was: the folder is still a folder,
        // and otherwise no file has appeared.
        QCOMPARE(QFileInfo(target).isDir(), targetIsAFolder);
        QCOMPARE(QFileInfo(target).isFile(), false);
        // The reason is filled only when writing failed. A missing copy is told by the result
        // alone, with the text left empty.
        QCOMPARE(why.isEmpty(), result != int(SeamAdjustSession::ExportResult::Failed));
    }
}

// --- the cards ---------------------------------------------------------------

void TestSeamSession::sendReachesTheShownScreensCards()
{
    std::unique_ptr<SeamAdjustSession> session = open(2);
    QVERIFY(initialised(session.get()));
    QVERIFY(session->control(1)->isInitialized());

    // The second screen shown, the right edge of its first cabinet selected.
    session->setCurrent(1);
    // Nothing is selected on a newly opened screen, so the selection checked below can only come
    // from select().
    QVERIFY(!session->hasTargetSeams());
    select(session->model(1), 0, Seam::RightBorder);
    QVERIFY(session->hasTargetSeams());
    QCOMPARE(session->applyToTargets(0.9), 1);
    // Set up before the send, so that the end of the apply cannot be missed.
    QSignalSpy applied(session->control(1), &SeamDataControl::signal_applyFinished);
    QVERIFY(session->sendSelected(0.9));
    // Names the screen a send is running for. It is still 1 after the cards have answered, and
    // goes back to -1 only with sendEnded() at the end of the test.
    QCOMPARE(session->sendingScreen(), 1);
    QVERIFY(applied.wait(Bound));
    QVERIFY(applied.first().at(1).toBool());
    QVERIFY(session->isSent(1));
    QVERIFY(!session->isSent(0));
    QVERIFY(!session->isSolidified(1));

    // Read back from the cards: output 1 card 0 holds a rectangle on its
    // right edge with the factor; the first screen's cards hold none.
    const auto areas = [this](int out, int card) {
        return RigCoefficientAreas::areas(*rig(), RigTarget::cardSpace(Port, 0, out, card));
    };
    const QVector<RigCoefficientAreas::Area> written = areas(1, 0);
    QVERIFY(!written.isEmpty());
    bool factor = false;
    for (const RigCoefficientAreas::Area& area : written) {
        // QRect::right() is left + width - 1, so the last column of a cabinet 256 wide is 255.
        // Every rectangle written has to touch that edge, but the factor need only appear in one
        // of them.
        QCOMPARE(area.rect.right(), 255);
        factor = factor || area.matrix[0] == 1843; // trunc(2048 x 0.9)
    }
    QVERIFY(factor);
    QVERIFY(areas(0, 0).isEmpty());
    QVERIFY(areas(0, 1).isEmpty());

    // The saved copy of the screen now holds the cabinet.
    session->writeSavedCopy(1);
    QVERIFY(QFile::exists(SeamWorkFolders::fileIn(session->folders()->hwDataFolder(), session->screenIdOf(1))));
    session->sendEnded();
    QCOMPARE(session->sendingScreen(), -1);
}

void TestSeamSession::solidifyCountsWhenEveryCardAnswered_data()
{
    // The cases differ in three ways: the card of the last cabinet, the request the proxy refuses,
    // and the answer handed to finishSolidify(). An outcome of -1 means that solidify() must
    // refuse to start at all.
    QTest::addColumn<int>("lastCard");
    QTest::addColumn<QString>("refuse");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("unanswered");
    using Outcome = SeamAdjustSession::SolidifyOutcome;
    QTest::newRow("every card answers") << 1 << QString() << true << int(Outcome::Stored) << QStringList{};
    // The chain has two cards: a cabinet on a sixth is not there to save.
    QTest::newRow("a card missing") << 5 << QString() << true << int(Outcome::CardsUnanswered)
                                    << QStringList{QStringLiteral("COM3 1-1-6")};
    // The queue's answer: the save failed.
    QTest::newRow("the save failed") << 1 << QString() << false << int(Outcome::Failed) << QStringList{};
    // Refused at once: it never starts, and nothing is solidified.
    QTest::newRow("the save refused") << 1 << QStringLiteral("SaveToFlash") << false << -1 << QStringList{};
}

void TestSeamSession::solidifyCountsWhenEveryCardAnswered()
{
    QFETCH(int, lastCard);
    QFETCH(QString, refuse);
    QFETCH(bool, answer);
    QFETCH(int, outcome);
    QFETCH(QStringList, unanswered);
    std::unique_ptr<SeamAdjustSession> session = open(1, 2, false, lastCard);
    QVERIFY(initialised(session.get()));
    const QString sentCopy = SeamWorkFolders::fileIn(session->folders()->sendFolder(), session->screenIdOf(0));
    const QString savedCopy = SeamWorkFolders::fileIn(session->folders()->hwDataFolder(), session->screenIdOf(0));

    // A value on the first cabinet's right edge, on the cards.
    select(session->model(0), 0, Seam::RightBorder);
    QCOMPARE(session->applyToTargets(0.9), 1);
    QSignalSpy applied(session->control(0), &SeamDataControl::signal_applyFinished);
    QVERIFY(session->sendSelected(0.9));
    QVERIFY(applied.wait(Bound));
    session->writeSavedCopy(0);
    QVERIFY(QFile::exists(savedCopy));
    const RigTarget card = RigTarget::cardSpace(Port, 0, 0, 0);
    QVERIFY(!RigCoefficientAreas::areas(*rig(), card).isEmpty());
    // The send has changed the card's working memory but not its flash. Areas found in flash later
    // on must therefore come from the save.
    QVERIFY(RigCoefficientAreas::areas(*rig(), card, RigStore::Flash).isEmpty());

    // Set only after the send, so the refusal meets the save and nothing before it. The proxy is
    // new for each row, so it does not carry over.
    m_proxy->refuseTag = refuse;
    QSignalSpy saved(session->control(0), &SeamDataControl::signal_saveToFlashFinished);
    if (outcome < 0) {
        QVERIFY(!session->solidify(false));
        QVERIFY(!session->isSolidified(0));
        QVERIFY(RigCoefficientAreas::areas(*rig(), card, RigStore::Flash).isEmpty());
        return;
    }
    QVERIFY(session->solidify(false));
    // The screen counts as solidified as soon as the save has started. finishSolidify() takes that
    // back when the outcome is anything but Stored, which is checked further down.
    QVERIFY(session->isSolidified(0));
    QVERIFY(saved.wait(Bound));
    QVERIFY(saved.first().at(1).toBool());
    // The rig's own save has succeeded at this point in every row. The failing row only hands over
    // false here, which is why flash holds the areas even though the outcome is Failed.
    const bool ok = answer;
    int reports = 0;
    int got = -1;
    QStringList names;
    // The report may come after the call has returned, since every card is asked first. The
    // callback writes to locals of this function, so the test must not leave before the report has
    // arrived.
    session->finishSolidify(0, ok, [&](SeamAdjustSession::SolidifyOutcome result, const QStringList& cards) {
        ++reports;
        got = int(result);
        names = cards;
    });
    QTRY_COMPARE_WITH_TIMEOUT(reports, 1, Bound);
    QCOMPARE(got, outcome);
    QCOMPARE(names, unanswered);

    const bool stored = outcome == int(SeamAdjustSession::SolidifyOutcome::Stored);
    // Only a save that counts leaves the screen solidified, keeps the sent
    // copy and is done with the saved one.
    QCOMPARE(session->isSolidified(0), stored);
    QCOMPARE(QFile::exists(sentCopy), stored);
    QCOMPARE(QFile::exists(savedCopy), !stored);
    // Read back: the save reached the card's flash.
    QVERIFY(!RigCoefficientAreas::areas(*rig(), card, RigStore::Flash).isEmpty());
    // The cards' check is over: a second report would have come by now.
    QVERIFY(settled());
    QCOMPARE(reports, 1);
}

void TestSeamSession::gammaWrittenBackOnClosing_data()
{
    // Without initialisation the session has never read the cards' tables. It must then write
    // nothing and leave them alone, and not overwrite them with a table it does not have.
    QTest::addColumn<bool>("initialised");
    QTest::newRow("initialised screens") << true;
    QTest::newRow("never initialised") << false;
}

void TestSeamSession::gammaWrittenBackOnClosing()
{
    QFETCH(bool, initialised);
    // One write target per screen: output 0 and output 1.
    const RigTarget cards[2] = {RigTarget::cardSpace(Port, 0, 0, 0), RigTarget::cardSpace(Port, 0, 1, 0)};
    // Planted before the session is opened, since initialising is when it can learn the tables it
    // later has to restore. Each screen gets its own seed, so tables swapped between the screens
    // would be noticed.
    for (int s = 0; s < 2; ++s)
        QVERIFY(rig()->poke(cards[s], GammaRegister, tableOf(char(s + 3))));
    std::unique_ptr<SeamAdjustSession> session = open(2);
    if (initialised) {
        // The fetched column has the same name as the helper and hides it, hence the explicit
        // this.
        QVERIFY(this->initialised(session.get()));
        QVERIFY(session->control(1)->isInitialized());
        // Gamma on: the cards take the linear table.
        QSignalSpy written(session->control(1), &SeamDataControl::signal_writeGammaTableFinished);
        session->setGammaEnabled(true);
        QVERIFY(written.wait(Bound));
        // Makes sure the card's table really was replaced. Otherwise the comparison at the end
        // would pass without anything having been written back.
        QCOMPARE(rig()->peek(cards[1], GammaRegister, SeamAreaRecord::GammaTableSize),
                 SeamAreaRecord::linearGammaTable());
    }

    int waits = 0;
    QElapsedTimer clock;
    clock.start();
    // The callback counts how often the session starts to wait: once for both screens together,
    // and not at all when there is nothing to write back. The result is 0 in both cases.
    QCOMPARE(session->writeBackGamma(Bound, [&waits] { ++waits; }), 0);
    // Back with the answers, not at its limit.
    QVERIFY(clock.elapsed() < Bound);
    QCOMPARE(waits, initialised ? 1 : 0);
    // Each card holds the table it had before the window opened.
    for (int s = 0; s < 2; ++s)
        QCOMPARE(rig()->peek(cards[s], GammaRegister, SeamAreaRecord::GammaTableSize), tableOf(char(s + 3)));
}

// Provides main() with an application object, whose event loop the signal waits above need. The
// moc file is included because the class with Q_OBJECT is declared in this source file and not in
// a header.
QTEST_MAIN(TestSeamSession)
#include "tst_seam_session.moc"
