// The seam adjustment window on the in-process rig: its start state, the
// slider's snapping, the busy message from seven targets, the correction
// type's byte, the export's refusals, the access word, the test pattern's
// marks, blink and hint, and the working folders it refuses.

#include "fixtures/FullDisk.h"
#include "fixtures/ModalLook.h"
#include "fixtures/ProxySettle.h"
#include "fixtures/RigStateDiff.h"

#include "AdjustRectZone.h"
#include "SeamAccessWord.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustMainWidget.h"
#include "SeamAreaRecord.h"
#include "SeamDataControl.h"
#include "SeamDataPreviewer.h"
#include "SeamDataWidget.h"
#include "SeamRectZoneViewWidget.h"
#include "SeamSlider.h"
#include "SeamSpinBox.h"
#include "SeamWorkFolders.h"
#include "fixtures/SeamFixtures.h"

#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "Dialog_Processing.h"
#include "LinkSettings.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "Rig.h"
#include "RigCoefficientAreas.h"
#include "ScreenDataInEditZone.h"
#include "TableWidgetEx.h"
#include "fixtures/RecordingRigProxy.h"
#include "fixtures/RigRequests.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <vector>

using Seam = SeamAdjustDataInLine;

namespace {

// The rig built in init(), the cabinets made in open() and the card addresses the tests compare
// against are all given this port. They have to agree, or a test looks at a card the window does
// not write to.
const QString Port = QStringLiteral("COM3");
// Upper limit in milliseconds for the waits. A wait returns as soon as its condition holds, so a
// large bound costs time only when a test is about to fail.
constexpr int Bound = 30000;
const QUuid ScreenId(QStringLiteral("{5eaa0001-0000-4000-8000-0000000000f1}"));

// Records the last text of every modal box and answers 1.
class Boxes
{
public:
    // The installed answerer captures this object, so it must not outlive it: the constructor
    // keeps the answerer it replaced and the destructor puts that one back. Two objects alive at
    // once would have to go in reverse order, which plain local variables do by themselves.
    Boxes()
    {
        m_previous = ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            QString text;
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    text = label->text();
            // One entry per box, even when no label has text, so the size of the list is the
            // number of boxes shown. Among several labels the last one with text wins. The 1
            // returned equals QDialog::Accepted, so questions are answered with consent.
            texts << text;
            return 1;
        });
    }
    ~Boxes() { ModalSeam::setDialogAnswerer(m_previous); }
    // In the order the boxes appeared. Tests clear it just before an action and then compare the
    // whole list, which proves that one box came and no second one. Waits that use contains() need
    // the same clearing, or an old text ends them at once.
    QStringList texts;

private:
    ModalSeam::DialogAnswerer m_previous;
};

} // namespace

// Qt Test calls init() and cleanup() around each test and each data row, so every row gets a new
// rig and emptied working folders. Most tests then follow one path: open() builds the window over
// that rig, opened() waits until its start traffic is over, an action is played through the
// widgets, idle() or settled() waits for the cards, and the rig's memory or request log is
// compared.
class TestSeamWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void escapeLeavesItOpen();
    void sliderSnapping_data();
    void sliderSnapping();
    void busyMessageFromSevenTargets_data();
    void busyMessageFromSevenTargets();
    void correctionTypeBytes_data();
    void correctionTypeBytes();
    void exportRefusals();
    void exportOnAFullDiskKeepsTheFile();
    void workingCopiesOnAFullDiskAreSaid_data();
    void workingCopiesOnAFullDiskAreSaid();
    void accessWord_data();
    void accessWord();
    void autoRepeatAndEmptyChord();
    void markCoordinatesAndBlink();
    void hintOnASmallWindow();
    void extendedDisplayIsTheNextScreen();
    void foldersRefuseALink();
    void twoScreens();
    void areaLoadsReportTheCards_data();
    void areaLoadsReportTheCards();
    void modifyAllWritesItsValue();
    void typedFactorIsWritten_data();
    void typedFactorIsWritten();
    void unreadFactorsAreNoStart();
    void openingCutShortGivesTheValueBack();
    void largeScreenOpensWithoutReadingItsCards();
    void typedFactorCutsTheRead();
    void dialogsOpenAboveThePattern_data();
    void dialogsOpenAboveThePattern();

private:
    // Stores the new window in m_window and returns a plain pointer, so the fixture stays the
    // owner and cleanup() closes it. The default of two cabinets on one screen gives two zones
    // with eight edges in total.
    SeamAdjustMainWidget* open(int cabinets = 2, int screens = 1);
    bool opened();
    bool idle();
    bool settled();
    // Valid only while m_proxy is set. A pointer taken from here dangles once a test replaces the
    // proxy, as the large-screen test does before it opens its window.
    Rig* rig() const { return m_proxy->rig(); }

    // Declared before the cabinets and the window because members are destroyed in reverse order:
    // should cleanup() not have run, the window still goes first and the objects it points to go
    // after it.
    std::unique_ptr<RecordingRigProxy> m_proxy;
    std::vector<std::unique_ptr<CabinetInfo>> m_cabinets;
    std::unique_ptr<SeamAdjustMainWidget> m_window;
    // The initialisation answers of each screen's control since open().
    std::vector<std::unique_ptr<QSignalSpy>> m_inits;
    InstantWaits m_clock;
    QTemporaryDir m_home;
};

void TestSeamWindow::initTestCase()
{
    // Moves the standard paths to Qt's test locations, so a run leaves the user's own settings
    // alone. It has to come before the store() below, which would otherwise write to the real
    // place.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(SeamAccessWord::store(QString()));
}

void TestSeamWindow::init()
{
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    // Pairs of output and number of cards: output 0 and output 1 carry two cards each. That is
    // enough for open() with its defaults and for open(2, 2), where the second screen sits on
    // output 1.
    m_proxy = SeamFixtures::rigProxy(SeamFixtures::senderRig(Port, {{0, 2}, {1, 2}}));
    QVERIFY(m_proxy);
    SeamWorkFolders folders;
    QVERIFY(folders.prepare());
    // These folders lie outside the fixture and outlive a test. Files left by an earlier test
    // would break checks that count them, such as the one that expects a single working copy after
    // the first send.
    for (const QString& folder : {folders.sendFolder(), folders.modelFolder(), folders.hwDataFolder()})
        for (const QString& file : folders.files(folder))
            QFile::remove(file);
}

void TestSeamWindow::cleanup()
{
    // Closing a window with sent but unsolidified values asks a question, which would block the
    // run with nobody to answer. The temporary answerer returns 0 to whatever is asked. Tests that
    // never called open() have no window here.
    if (m_window) {
        ModalSeam::setDialogAnswerer([](QDialog*) { return 0; });
        m_window->close();
        ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    }
    // The order matters: the spies watch controls of the window, and the window was given raw
    // pointers to the cabinets and the proxy, so spies go first, then the window, then what it
    // pointed to.
    m_inits.clear();
    m_window.reset();
    m_cabinets.clear();
    m_proxy.reset();
    // A row of accessWord() may have stored its own word, and that setting outlives the window.
    // Without this reset the tests that type the default word afterwards would not reach
    // administrator mode.
    SeamAccessWord::store(QString());
}

// Cabinets of 256 x 256 side by side on output 0, cards 0 and 1.
// A second screen has its own cabinets on output 1 (card 0 and 1).
SeamAdjustMainWidget* TestSeamWindow::open(int cabinets, int screens)
{
    // Plain locals, used only to hand the cabinets over through initScreens(). The cabinets
    // themselves are owned by m_cabinets and stay alive until cleanup().
    ScreenDataInEditZone first;
    ScreenDataInEditZone second;
    first.uuid = ScreenId;
    second.uuid = QUuid(QStringLiteral("{5eaa0001-0000-4000-8000-0000000000f2}"));
    for (int s = 0; s < screens; ++s) {
        for (int i = 0; i < cabinets; ++i) {
            // The screen number serves as the output and the running number as the card, so
            // cabinet i of screen s answers as card i on output s. The position depends on i
            // alone: with two cabinets they stand at x 0 and 256, and a second screen starts at x
            // 0 again.
            m_cabinets.push_back(SeamFixtures::cabinet(256, 256, 0, 0, Port, 0, s, i));
            m_cabinets.back()->setPositionX(double(i * 256));
            m_cabinets.back()->setPositionY(0.0);
            (s == 0 ? first : second).cabinets << m_cabinets.back().get();
        }
    }
    m_window = std::make_unique<SeamAdjustMainWidget>();
    // The proxy and the monitor release have to be in place before initScreens(), which starts the
    // opening and its requests. The release installed here does nothing.
    m_window->setServerProxy(m_proxy.get());
    m_window->setMonitorRelease([] {});
    QList<ScreenDataInEditZone*> list{&first};
    if (screens > 1)
        list << &second;
    m_window->initScreens(&list);
    // The answers come from the event loop, never inside initScreens.
    m_inits.clear();
    for (int s = 0; s < screens; ++s)
        m_inits.push_back(
            std::make_unique<QSignalSpy>(m_window->control(s), &SeamDataControl::signal_initializeFinished));
    // Emptied before the two locals are destroyed, so that nothing in them still points at
    // cabinets which belong to m_cabinets.
    first.cabinets.clear();
    second.cabinets.clear();
    return m_window.get();
}

// Every screen's opening is over: the gamma read, then the switch and its
// parameters, two answers (a failure ends it early). A command started before
// would cut its last steps off.
bool TestSeamWindow::opened()
{
    return QTest::qWaitFor(
        [this] {
            // The second argument of the signal tells success. No answer yet, or one successful
            // answer, keeps the wait going; one failed answer or two answers of either kind end
            // it. A true result therefore means the opening is over, not that it worked, which is
            // why tests also ask isInitialized().
            for (const auto& spy : m_inits)
                if (spy->count() < 2 && (spy->isEmpty() || spy->last().at(1).toBool()))
                    return false;
            return true;
        },
        Bound);
}

// The value controls are back (the send is over) and the rig is done.
bool TestSeamWindow::idle()
{
    // The box is disabled in the same call that changes its value, so idle() can follow setValue()
    // directly without seeing the state from before the send. If the box does not come back in
    // time, settled() is not run at all.
    return QTest::qWaitFor([this] { return m_window->spinBox()->isEnabled(); }, Bound) && settled();
}

// The rig has answered everything it was given, and the answers were handled.
bool TestSeamWindow::settled()
{
    return ProxySettle::settle(m_proxy.get(), Bound);
}

void TestSeamWindow::startState()
{
    // A window of its own, without proxy or screens, so what is checked is the state set by the
    // constructor alone. m_window stays empty and cleanup() has nothing to close.
    SeamAdjustMainWidget window;
    QVERIFY(window.toolButton(QStringLiteral("selectAllButton"))->isChecked());
    QVERIFY(!window.toolButton(QStringLiteral("selectRowButton"))->isChecked());
    QVERIFY(!window.toolButton(QStringLiteral("selectColButton"))->isChecked());
    QVERIFY(window.toolButton(QStringLiteral("twoSideButton"))->isChecked());
    QVERIFY(!window.toolButton(QStringLiteral("oneSideButton"))->isChecked());
    for (const char* step : {"stepFstButton", "stepSecButton", "stepThirButton", "stepFourButton"})
        QVERIFY2(!window.toolButton(QLatin1String(step))->isChecked(), step);
    // The slider counts in thousandths of the factor: 1000 here is 1.000 in the box.
    QCOMPARE(window.slider()->value(), 1000);
    QCOMPARE(window.spinBox()->text(), QStringLiteral("1.000"));
    QVERIFY(!window.isAdministratorMode());
    // isHidden() is used because this window is never shown: isVisible() would be false for every
    // child and prove nothing, while isHidden() tells whether the button itself was hidden.
    for (const char* hidden : {"solidToUserButton", "solidToFactoryButton", "recoverToUserButton",
                               "recoverToFactoryButton", "closeAdjustButton"})
        QVERIFY2(window.bottomButton(QLatin1String(hidden))->isHidden(), hidden);
    QVERIFY(window.leaveAdminButton()->isHidden());
    QVERIFY(window.legend()->isHidden());
    QCOMPARE(window.minimumSize(), QSize(1100, 660));
    QVERIFY(window.windowTitle() == QStringLiteral("亮暗线调节"));
}

void TestSeamWindow::escapeLeavesItOpen()
{
    SeamAdjustMainWidget* window = open();
    QVERIFY(window->isVisible());
    // Escape is the key that rejects a QDialog by default, so a stray press could end an
    // adjustment with values still unsolidified. The window has to stay shown.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(window->isVisible());
}

void TestSeamWindow::sliderSnapping_data()
{
    QTest::addColumn<bool>("realTime");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("spin");
    // With real time off, the slider goes up to the next multiple of 5 and not to the nearest one:
    // 1002 would be nearer to 1000 and 1006 nearer to 1005, yet they end at 1005 and 1010. A
    // multiple such as 1005 is left alone.
    QTest::newRow("1002 snaps up to 1005") << false << 1002 << 1005 << QStringLiteral("1.005");
    QTest::newRow("1006 snaps to 1010") << false << 1006 << 1010 << QStringLiteral("1.010");
    QTest::newRow("1005 stays") << false << 1005 << 1005 << QStringLiteral("1.005");
    QTest::newRow("1009 snaps to 1010") << false << 1009 << 1010 << QStringLiteral("1.010");
    QTest::newRow("real time: 1002 stays") << true << 1002 << 1002 << QStringLiteral("1.002");
}

void TestSeamWindow::sliderSnapping()
{
    QFETCH(bool, realTime);
    QFETCH(int, position);
    QFETCH(int, slider);
    QFETCH(QString, spin);
    SeamAdjustMainWidget* window = open();
    // Real time is on after opening, so for the last row the call below changes nothing, while the
    // other rows really switch it off.
    QVERIFY(window->realTimeBox()->isChecked());
    window->realTimeBox()->setChecked(realTime);
    // The window corrects the slider from within this call, so the value read back on the next
    // line is already the snapped one and no wait is needed.
    window->slider()->setValue(position);
    QCOMPARE(window->slider()->value(), slider);
    QCOMPARE(window->spinBox()->text(), spin);
}

void TestSeamWindow::busyMessageFromSevenTargets_data()
{
    QTest::addColumn<int>("targets");
    QTest::addColumn<bool>("busy");
    // The two rows sit on either side of the limit: six targets send without a message, the
    // seventh brings it up.
    QTest::newRow("6 targets") << 6 << false;
    QTest::newRow("7 targets") << 7 << true;
}

void TestSeamWindow::busyMessageFromSevenTargets()
{
    QFETCH(int, targets);
    QFETCH(bool, busy);
    SeamAdjustMainWidget* window = open();
    // opened() also returns true after a failed opening, so this check is the one that proves the
    // control came up.
    QVERIFY(QTest::qWaitFor([window] { return window->control(0)->isInitialized(); }, Bound));
    QVERIFY(opened());
    const QList<AdjustRectZone*> zones = window->model(0)->getRectZoneList();
    const Seam::SeamType edges[4] = {Seam::LeftBorder, Seam::TopBorder, Seam::RightBorder, Seam::BottomBorder};
    // Fills one zone's four edges before going on to the next. Six targets are four on zone 0 plus
    // left and top of zone 1; the seventh adds zone 1's right edge. Two cabinets allow eight at
    // most.
    for (int i = 0; i < targets; ++i)
        zones.at(i / 4)->setSeamTarget(edges[i % 4]);
    int counted = 0;
    // Counts what the model really holds, since the test is worthless if setting one edge added or
    // dropped another target. The number must be the row's own before the value is sent.
    for (const AdjustRectZone* zone : zones)
        counted += zone->getTargetSeamList().size();
    QCOMPARE(counted, targets);
    SeamDataWidget* pattern = window->previewer(0)->getSeamDataWidget();
    // Changing the value starts the send at once. The checks down to the disabled box run before
    // the event loop does, so they see the window while it is sending.
    window->spinBox()->setValue(1.02);
    QCOMPARE(window->targetCount(), targets);
    QCOMPARE(!pattern->messageLabelWidget()->isHidden(), busy);
    if (busy) {
        QCOMPARE(pattern->messageLabelWidget()->text(), QStringLiteral("提示：正在发送，请稍候。"));
        QVERIFY(!pattern->loadingLabelWidget()->isHidden());
    }
    QVERIFY(!window->spinBox()->isEnabled());
    QVERIFY(idle());
    QVERIFY(pattern->messageLabelWidget()->isHidden());
}

void TestSeamWindow::correctionTypeBytes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("byte");
    QTest::newRow("关闭校正") << 0 << 0x00;
    QTest::newRow("色度校正") << 1 << 0x01;
    // The byte is not the index: the third entry is written as 0x03, so passing the index through
    // would fail in this row only.
    QTest::newRow("亮度校正") << 2 << 0x03;
}

void TestSeamWindow::correctionTypeBytes()
{
    QFETCH(int, index);
    QFETCH(int, byte);
    SeamAdjustMainWidget* window = open();
    QVERIFY(QTest::qWaitFor([window] { return window->control(0)->isInitialized(); }, Bound));
    QVERIFY(opened());
    // The opening may write this same register, so the log is emptied once the opening is over.
    // What is found afterwards comes from the choice made below.
    rig()->clearLog();
    Boxes boxes;
    // Emits the combo's own signal with the entry's index instead of opening the list with the
    // mouse, so the test does not depend on how the popup is drawn.
    emit window->correctionCombo()->signal_clickedItem(index);
    QVERIFY(QTest::qWaitFor([this] { return !rigRequests(rig(), 0x02000051).isEmpty(); }, Bound));
    const QList<RigRequest> writes = rigRequests(rig(), 0x02000051);
    QCOMPARE(writes.first().tag, QStringLiteral("CorrectionOn"));
    QCOMPARE(writes.first().data, QByteArray(1, char(byte)));
}

void TestSeamWindow::exportRefusals()
{
    SeamAdjustMainWidget* window = open();
    QVERIFY(QTest::qWaitFor([window] { return window->control(0)->isInitialized(); }, Bound));
    Boxes boxes;
    bool asked = false;
    // Stands in for the file dialog and notes that it was asked. The refusal must come before the
    // user picks a name, so the flag has to stay false; the empty answer would count for nothing
    // chosen.
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion&) {
        asked = true;
        return QString();
    });
    QTest::mouseClick(window->bottomButton(QStringLiteral("saveButton")), Qt::LeftButton);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("保存失败，请先固化亮暗线调节参数。")});
    QVERIFY(!asked);
    QVERIFY(!window->session()->isSaved(0));
    // A solidify into the factory area alone does not allow the export.
    for (QChar letter : QStringLiteral("QORVY"))
        QTest::keyClick(window, Qt::Key(letter.unicode()));
    QVERIFY(window->isAdministratorMode());
    boxes.texts.clear();
    QTest::mouseClick(window->bottomButton(QStringLiteral("solidToFactoryButton")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return boxes.texts.contains(QStringLiteral("固化至工厂区成功！")); }, Bound));
    // Solidifying to the factory area succeeds and still does not count as the solidify that the
    // export demands, so the second click on save gets the same refusal as the first.
    QVERIFY(!window->isSolidRequested());
    boxes.texts.clear();
    QTest::mouseClick(window->bottomButton(QStringLiteral("saveButton")), Qt::LeftButton);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("保存失败，请先固化亮暗线调节参数。")});
    // The answerer refers to a local variable of this test, so it has to be taken out before the
    // function ends.
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
}

// "Save" after a send and a solidify, over an earlier ".saj" on a full disk:
// the failure is shown and the earlier file is byte for byte kept.
void TestSeamWindow::exportOnAFullDiskKeepsTheFile()
{
    FullDisk disk;
    QVERIFY(disk.isValid());
    SeamAdjustMainWidget* window = open();
    QVERIFY(QTest::qWaitFor([window] { return window->control(0)->isInitialized(); }, Bound));
    QVERIFY(opened());
    // A value is sent for selected seams, so one edge is chosen first.
    window->model(0)->getRectZoneList().first()->setSeamTarget(Seam::TopBorder);
    window->spinBox()->setValue(1.04);
    QVERIFY(idle());
    Boxes boxes;
    QTest::mouseClick(window->bottomButton(QStringLiteral("solidButton")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return boxes.texts.contains(QStringLiteral("固化成功！")); }, Bound));
    const QString target = disk.filePath(QStringLiteral("screen.saj"));
    ModalSeam::setFileAnswerer([&target](const ModalSeam::FileQuestion&) { return target; });
    boxes.texts.clear();
    QTest::mouseClick(window->bottomButton(QStringLiteral("saveButton")), Qt::LeftButton);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("亮暗线调节数据保存成功。")});
    const QByteArray before = FullDisk::bytesOf(target);
    // Guards the comparison at the end: if the first export had written next to nothing, finding
    // the same bytes again would say little about a kept file.
    QVERIFY(before.size() > 100);

    // Another value sent and solidified, then saved over the first file.
    window->spinBox()->setValue(1.08);
    QVERIFY(idle());
    boxes.texts.clear();
    QTest::mouseClick(window->bottomButton(QStringLiteral("solidButton")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return boxes.texts.contains(QStringLiteral("固化成功！")); }, Bound));
    boxes.texts.clear();
    // The disk is full only for this one click. The send and the solidify before it need room for
    // their own files, and the space is given back before the results are read.
    disk.fill();
    QTest::mouseClick(window->bottomButton(QStringLiteral("saveButton")), Qt::LeftButton);
    disk.release();
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    QCOMPARE(boxes.texts.size(), 1);
    // Only the start is compared because more text may follow the sentence. The size check above
    // has already made sure that it is the one box shown.
    QVERIFY2(boxes.texts.first().startsWith(QStringLiteral("亮暗线调节数据保存失败。")),
             qPrintable(boxes.texts.first()));
    QVERIFY(!window->session()->isSaved(0));
    QCOMPARE(FullDisk::bytesOf(target), before);
    // A failed save may leave no partial or temporary file beside the kept one.
    QCOMPARE(disk.leftovers(disk.path()), QStringList());
}

void TestSeamWindow::workingCopiesOnAFullDiskAreSaid_data()
{
    QTest::addColumn<bool>("solidified");
    // A value sent: the copy of what the cards hold.
    QTest::newRow("value sent") << false;
    // Solidify: the copy of what the cards keep.
    QTest::newRow("solidified") << true;
}

// The window's working copies written while every write fails: the box
// says the copy was not saved, and the copy before is byte for byte kept.
void TestSeamWindow::workingCopiesOnAFullDiskAreSaid()
{
    QFETCH(bool, solidified);
    SeamAdjustMainWidget* window = open();
    QVERIFY(QTest::qWaitFor([window] { return window->control(0)->isInitialized(); }, Bound));
    QVERIFY(opened());
    window->model(0)->getRectZoneList().first()->setSeamTarget(Seam::TopBorder);
    Boxes boxes;
    // One full round for the row: send the value and, for the solidified row, press solidify and
    // wait for its message. A QVERIFY that fails in here leaves only the lambda, though the test
    // is marked as failed.
    const auto act = [&](double value) {
        window->spinBox()->setValue(value);
        QVERIFY(idle());
        if (solidified) {
            QTest::mouseClick(window->bottomButton(QStringLiteral("solidButton")), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return boxes.texts.contains(QStringLiteral("固化成功！")); }, Bound));
        }
    };
    act(1.04);
    SeamWorkFolders folders;
    QVERIFY(folders.prepare());
    // The two rows look in different folders: after a plain send the copy lies in the
    // hardware-data folder, after a solidify in the send folder. Exactly one file is expected
    // since init() emptied both.
    const QStringList copies = folders.files(solidified ? folders.sendFolder() : folders.hwDataFolder());
    QCOMPARE(copies.size(), 1);
    const QByteArray before = FullDisk::bytesOf(copies.first());
    QVERIFY(!before.isEmpty());
    QCOMPARE(boxes.texts.filter(QStringLiteral("保存失败")), QStringList());

    // The success text of the first round must go. Otherwise, in the solidified row, the wait
    // inside act() would find it and return before the second solidify had finished.
    boxes.texts.clear();
    QVERIFY(FullDisk::whileWritesFail([&] { act(1.08); }));
    // Exactly one box may report the failure. Other boxes, such as the one for the successful
    // solidify, are filtered out here.
    const QStringList said = boxes.texts.filter(QStringLiteral("亮暗线调节数据保存失败。"));
    QVERIFY2(said.size() == 1, qPrintable(boxes.texts.join(QLatin1Char('/'))));
    QCOMPARE(FullDisk::bytesOf(copies.first()), before);
    // The same list as before means that no second copy and no temporary file was left in the
    // folder.
    QCOMPARE(folders.files(QFileInfo(copies.first()).path()), copies);
}

void TestSeamWindow::accessWord_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("administrator");
    QTest::newRow("the default word") << QString() << QStringLiteral("QORVY") << true;
    QTest::newRow("typed in lower case") << QString() << QStringLiteral("qorvy") << true;
    // The X matches nothing and the count starts again, so the five letters after it make the
    // whole word.
    QTest::newRow("a wrong letter, then the whole word") << QString() << QStringLiteral("QOXQORVY") << true;
    // The second Q is wrong as a second letter and is not taken as a new first one. The match
    // restarts after it, finds O, R, V and Y, and none of them begins the word.
    QTest::newRow("a wrong letter equal to the first") << QString() << QStringLiteral("QQORVY") << false;
    QTest::newRow("part of the word") << QString() << QStringLiteral("QORV") << false;
    // The stored word is compared without regard to case as well: Lamps is reached by typing
    // LAMPS.
    QTest::newRow("a configured word") << QStringLiteral("Lamps") << QStringLiteral("LAMPS") << true;
    QTest::newRow("the default no longer") << QStringLiteral("Lamps") << QStringLiteral("QORVY") << false;
}

void TestSeamWindow::accessWord()
{
    QFETCH(QString, configured);
    QFETCH(QString, typed);
    QFETCH(bool, administrator);
    // Stored before the window is built, so the word is in place whenever the window comes to read
    // it. cleanup() puts the default back.
    if (!configured.isEmpty())
        QVERIFY(SeamAccessWord::store(configured));
    SeamAdjustMainWidget* window = open();
    // A key code exists for the upper-case letter only, so the case of the typed letter travels in
    // the Shift modifier.
    for (QChar letter : typed)
        QTest::keyClick(window, Qt::Key(letter.toUpper().unicode()),
                        letter.isLower() ? Qt::NoModifier : Qt::ShiftModifier);
    QCOMPARE(window->isAdministratorMode(), administrator);
    // The ordinary solidify button is hidden exactly when the mode is on and must be back after
    // leaving it.
    QCOMPARE(window->bottomButton(QStringLiteral("solidButton"))->isHidden(), administrator);
    if (administrator) {
        QTest::mouseClick(window->leaveAdminButton(), Qt::LeftButton);
        QVERIFY(!window->isAdministratorMode());
        QVERIFY(!window->bottomButton(QStringLiteral("solidButton"))->isHidden());
    }
}

void TestSeamWindow::autoRepeatAndEmptyChord()
{
    SeamAdjustMainWidget* window = open();
    QVERIFY(QTest::qWaitFor([window] { return window->control(0)->isInitialized(); }, Bound));
    QVERIFY(opened());
    int splitAsked = 0;
    // Counts the dialogs and declines each with 0, so the split is asked for but not carried out.
    ModalSeam::setDialogAnswerer([&](QDialog*) {
        ++splitAsked;
        return 0;
    });
    // The mode chord "2" asks for the panel split once; an auto-repeated
    // press and release do nothing.
    QTest::keyClick(window, Qt::Key_2);
    QCOMPARE(splitAsked, 1);
    // The last argument marks the event as an auto-repeat. QTest::keyClick() has no way to set
    // that, so press and release are built by hand and sent directly. A key held down must not
    // open the dialog again and again.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QString(), true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_2, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(window, &press);
    QCoreApplication::sendEvent(window, &release);
    QCOMPARE(splitAsked, 1);
    // A release with no key recorded is no chord.
    QKeyEvent stray(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &stray);
    QCOMPARE(splitAsked, 1);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
}

void TestSeamWindow::markCoordinatesAndBlink()
{
    // A zone whose window position is (10, 20): the screen starts at
    // (0, 0) with a cabinet there, the zone's cabinet at (10, 20).
    std::unique_ptr<CabinetInfo> origin = SeamFixtures::cabinet(64, 64, 0, 0, Port, 0, 0, 0);
    std::unique_ptr<CabinetInfo> cabinet = SeamFixtures::cabinet(64, 32, 10, 20, Port, 0, 0, 1);
    origin->setPositionX(0.0);
    origin->setPositionY(0.0);
    cabinet->setPositionX(10.0);
    cabinet->setPositionY(20.0);
    SeamAdjustDataModel model({origin.get(), cabinet.get()}, {});
    model.resetRectZones();
    SeamDataPreviewer previewer(&model);
    previewer.setDashLineShown(true);
    SeamDataWidget* window = previewer.getSeamDataWidget();
    // Zone 1 is the cabinet at (10, 20); zone 0 belongs to the cabinet that pins the screen's
    // origin.
    AdjustRectZone* zone = model.getRectZoneList().at(1);
    QCOMPARE(zone->wholeEdgeEnd(Seam::LeftBorder), 29);
    zone->setSeamTarget(Seam::LeftBorder);
    QCOMPARE(window->keptMarks().size(), 1);
    const SeamTargetMark mark = window->keptMarks().first();
    // The mark is a bracket inside the left edge. The zone covers rows 20 to 51, and the mark runs
    // from four rows below the first (24) to four above the last (47). Two upright strokes of
    // length 6 stand at x 13, three columns in, and two short ones lead from x 11 to them.
    QCOMPARE(SeamDataWidget::markLine(mark, 0), QLineF(13, 24, 13, 30));
    QCOMPARE(SeamDataWidget::markLine(mark, 1), QLineF(13, 41, 13, 47));
    QCOMPARE(SeamDataWidget::markLine(mark, 2), QLineF(11, 24, 13, 24));
    QCOMPARE(SeamDataWidget::markLine(mark, 3), QLineF(11, 47, 13, 47));
    // Set twice: one kept mark; drawn black at once.
    emit model.signal_seamSetTarget(&model, zone, Seam::LeftBorder, 0, 29);
    QCOMPARE(window->keptMarks().size(), 1);
    // Pixel (13, 26) lies on the first upright stroke, which runs from y 24 to 30 at x 13. The
    // same pixel is read after each step below to tell a drawn mark from a painted-over one.
    QCOMPARE(QColor(window->image()->pixel(13, 26)), QColor(Qt::black));
    const QColor screen = window->getScreenColor(3);
    // Blink: one tick in the screen colour, the next black again.
    window->blinkTick();
    QCOMPARE(QColor(window->image()->pixel(13, 26)), screen);
    window->blinkTick();
    QCOMPARE(QColor(window->image()->pixel(13, 26)), QColor(Qt::black));
    // Cancelled: no kept mark, painted over.
    zone->cancelSeamTarget(Seam::LeftBorder);
    QCOMPARE(window->keptMarks().size(), 0);
    QCOMPARE(QColor(window->image()->pixel(13, 26)), screen);
}

void TestSeamWindow::hintOnASmallWindow()
{
    // The limit is a width of 320. At 319 the hint cannot be switched on even when asked for; at
    // 320 it is shown from the start and can be switched off.
    std::unique_ptr<CabinetInfo> narrow = SeamFixtures::cabinet(319, 128, 0, 0, Port, 0, 0, 0);
    SeamAdjustDataModel small({narrow.get()}, {});
    SeamDataPreviewer smallPreviewer(&small);
    QCOMPARE(smallPreviewer.getAdjustWidgetRect().size(), QSize(319, 128));
    smallPreviewer.setHintVisible(true);
    QVERIFY(!smallPreviewer.isHintVisible());
    std::unique_ptr<CabinetInfo> wide = SeamFixtures::cabinet(320, 128, 0, 0, Port, 0, 0, 0);
    SeamAdjustDataModel large({wide.get()}, {});
    SeamDataPreviewer largePreviewer(&large);
    QVERIFY(largePreviewer.isHintVisible());
    largePreviewer.setHintVisible(false);
    QVERIFY(!largePreviewer.isHintVisible());
    // Two line breaks, so the hint has three lines.
    QCOMPARE(largePreviewer.getSeamDataWidget()->hintLabelWidget()->text().count(QLatin1Char('\n')), 2);
    QVERIFY(largePreviewer.getSeamDataWidget()->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(largePreviewer.getSeamDataWidget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestSeamWindow::extendedDisplayIsTheNextScreen()
{
    std::unique_ptr<CabinetInfo> cabinet = SeamFixtures::cabinet(128, 128, 0, 0, Port, 0, 0, 0);
    SeamAdjustDataModel model({cabinet.get()}, {});
    SeamDataPreviewer previewer(&model);
    QCOMPARE(previewer.desktopPosition(false), QPoint(0, 0));
    QScreen* primary = QGuiApplication::primaryScreen();
    QVERIFY(primary);
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With one display the position lies just beyond its right edge. QRect::right() is the last
    // column inside, so one is added: a display of 1920 columns starting at 0 has right() 1919 and
    // gives 1920.
    const QPoint expected = screens.size() > 1 ? screens.at(1)->geometry().topLeft()
                                               : QPoint(primary->geometry().right() + 1, 0);
    QCOMPARE(previewer.desktopPosition(true), expected);
}

void TestSeamWindow::foldersRefuseALink()
{
    QTemporaryDir root;
    QTemporaryDir elsewhere;
    // QFile::link() takes the target first and the link's name second. The link stands where the
    // working folder would be created, so following it would put the files into a directory
    // somewhere else.
    QVERIFY(QFile::link(elsewhere.path(), root.filePath(QStringLiteral("Seam"))));
    SeamWorkFolders linked(root.path());
    QVERIFY(!linked.prepare());
    QVERIFY(linked.files(linked.modelFolder()).isEmpty());
    SeamWorkFolders own(elsewhere.path());
    QVERIFY(own.prepare());
    // The folder's mode may grant no reading to the group or to others.
    QCOMPARE(QFileInfo(own.modelFolder()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QFile planted(own.modelFolder() + QStringLiteral("/x.saj"));
    // The same rule one level down: an entry that is a link is neither readable nor listed, even
    // with the right extension.
    QVERIFY(QFile::link(elsewhere.path(), own.modelFolder() + QStringLiteral("/link.saj")));
    QVERIFY(!own.readable(own.modelFolder() + QStringLiteral("/link.saj")));
    QVERIFY(own.files(own.modelFolder()).isEmpty());
}

void TestSeamWindow::twoScreens()
{
    SeamAdjustMainWidget* window = open(2, 2);
    QCOMPARE(window->screenTabs()->count(), 2);
    QCOMPARE(window->screenTabs()->tabText(0), QStringLiteral("屏幕1"));
    QCOMPARE(window->screenTabs()->tabText(1), QStringLiteral("屏幕2"));
    // Names are assigned by screen id and not by tab position. Only the second id is in the map,
    // so the first tab keeps its default name.
    const QString secondId = window->zoneView(1)->getScreenId();
    window->updateScreenNames({{secondId, QStringLiteral("East")}});
    QCOMPARE(window->screenTabs()->tabText(0), QStringLiteral("屏幕1"));
    QCOMPARE(window->screenTabs()->tabText(1), QStringLiteral("East"));
    QVERIFY(QTest::qWaitFor(
        [window] { return window->control(0)->isInitialized() && window->control(1)->isInitialized(); }, Bound));
    QVERIFY(opened());

    // Each screen's hardware-data file; a solidify of screen 1 removes only its own.
    SeamWorkFolders* folders = window->folders();
    for (int i = 0; i < 2; ++i) {
        // A one-byte file written by hand stands in for each screen's working copy; only its
        // presence is tested. The QFile closes at the end of each pass, so both files are complete
        // before the button is pressed.
        QFile file(SeamWorkFolders::fileIn(folders->hwDataFolder(), window->zoneView(i)->getScreenId()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    Boxes boxes;
    // The button acts on the current tab, which is still the first screen.
    QTest::mouseClick(window->bottomButton(QStringLiteral("solidButton")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return boxes.texts.contains(QStringLiteral("固化成功！")); }, Bound));
    QVERIFY(!QFile::exists(SeamWorkFolders::fileIn(folders->hwDataFolder(), window->zoneView(0)->getScreenId())));
    QVERIFY(QFile::exists(SeamWorkFolders::fileIn(folders->hwDataFolder(), secondId)));

    // Screen 2 has no sent copy of its own: its export says so and writes
    // nothing.
    window->screenTabs()->setCurrentIndex(1);
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("second.saj"));
    // A usable path is given, so the missing file further down is due to the refusal and not to a
    // cancelled dialog.
    ModalSeam::setFileAnswerer([&target](const ModalSeam::FileQuestion&) { return target; });
    boxes.texts.clear();
    QTest::mouseClick(window->bottomButton(QStringLiteral("saveButton")), Qt::LeftButton);
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("无亮暗线调节参数，保存失败。")});
    QVERIFY(!QFile::exists(target));

    // Screen 2 sent and not solidified; closing from screen 1 still asks.
    window->screenTabs()->setCurrentIndex(1);
    window->model(1)->getRectZoneList().first()->setSeamTarget(Seam::TopBorder);
    window->spinBox()->setValue(1.04);
    QVERIFY(idle());
    QVERIFY(window->session()->isSent(1));
    // Back to the screen with nothing pending, so the question on closing appears only if the
    // window looks at both screens and not just at the current tab.
    window->screenTabs()->setCurrentIndex(0);
    boxes.texts.clear();
    // Takes the place of the answerer from Boxes because this question needs the answer 255
    // instead of 1. The texts still go into the same list.
    ModalSeam::setDialogAnswerer([&](QDialog* dialog) {
        QString text;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                text = label->text();
        boxes.texts << text;
        return 255; // closed from its title bar
    });
    window->close();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("发送数据未固化，固化至用户区还是工厂区？")});
    QVERIFY(window->isVisible());
    // The close was called off and the window turned to the screen whose values are not
    // solidified, so the user sees what the question was about.
    QCOMPARE(window->screenTabs()->currentIndex(), 1);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
}

void TestSeamWindow::areaLoadsReportTheCards_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("refuse");
    QTest::addColumn<QString>("text");
    // An empty second column means that no request is refused. The refused rows name the tag of
    // the load request itself and expect the failure text for the same area.
    QTest::newRow("user") << QStringLiteral("recoverToUserButton") << QString() << QStringLiteral("加载用户区成功！");
    QTest::newRow("user refused") << QStringLiteral("recoverToUserButton") << QStringLiteral("RecoverToUser")
                                  << QStringLiteral("加载用户区失败！");
    QTest::newRow("factory") << QStringLiteral("recoverToFactoryButton") << QString()
                             << QStringLiteral("加载工厂区成功！");
    QTest::newRow("factory refused") << QStringLiteral("recoverToFactoryButton") << QStringLiteral("RecoverToFactory")
                                     << QStringLiteral("加载工厂区失败！");
}

void TestSeamWindow::areaLoadsReportTheCards()
{
    QFETCH(QString, button);
    QFETCH(QString, refuse);
    QFETCH(QString, text);
    SeamAdjustMainWidget* window = open();
    QVERIFY(QTest::qWaitFor([window] { return window->control(0)->isInitialized(); }, Bound));
    QVERIFY(opened());
    // The area buttons are hidden outside the administrator mode, so the word is typed first.
    for (QChar letter : QStringLiteral("QORVY"))
        QTest::keyClick(window, Qt::Key(letter.unicode()));
    Boxes boxes;
    // Set after the opening is over, so the refusal can meet only requests that follow from the
    // click below. It covers every card asked, yet the user may see one box and not one per card.
    m_proxy->refuseTag = refuse;
    QTest::mouseClick(window->bottomButton(button), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, Bound));
    // Every card has answered: a second box would have come by now.
    QVERIFY(settled());
    QCOMPARE(boxes.texts, QStringList{text});
    QVERIFY(!window->waitDialog()->isVisible());
    m_proxy->refuseTag.clear();
}

void TestSeamWindow::modifyAllWritesItsValue()
{
    SeamAdjustMainWidget* window = open();
    QVERIFY(QTest::qWaitFor([window] { return window->control(0)->isInitialized(); }, Bound));
    QVERIFY(opened());
    rig()->clearLog();
    window->model(0)->getRectZoneList().first()->setSeamTarget(Seam::RightBorder);
    // Calls the slot directly with 1.1 while the value box still shows 1.000. The records must
    // carry the value passed in, not the one shown.
    window->slot_ModifyValueToAllLine(1.1);
    QVERIFY(idle());
    const QList<RigRequest> records = rigRequests(rig(), 0x01000024);
    QVERIFY(!records.isEmpty());
    // Coefficient 2048 x 1.1 in every record, not 2048.
    for (const RigRequest& r : records) {
        // The coefficient is stored low byte first at offsets 9 and 10. 2048 x 1.1 is 2252.8, cut
        // to 2252 or 0x08CC: low byte 0xCC (204), high byte 0x08, and 204 + 8 x 256 gives 2252.
        // Without the quint8 casts a signed char would turn 0xCC into -52.
        const int coefficient = quint8(r.data.at(9)) | (quint8(r.data.at(10)) << 8);
        QCOMPARE(coefficient, 2252);
    }
    QVERIFY(window->session()->isSent(0));
}

// A factor typed into the value box as a user types it (a click into the
// box, Ctrl+A with the Ctrl key pressed on its own first, the digits, then
// Enter or Tab) reaches the selected seam's card like a step, and nothing
// else on the rig changes. The keys typed are text: no shortcut (the
// digit 2 is the mode chord) switches the view or drops the selection.
void TestSeamWindow::typedFactorIsWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("end");
    QTest::newRow("1.02 and Enter") << QStringLiteral("1.02") << int(Qt::Key_Return);
    QTest::newRow("0.95 and Tab") << QStringLiteral("0.95") << int(Qt::Key_Tab);
    QTest::newRow("0.872 and keypad Enter") << QStringLiteral("0.872") << int(Qt::Key_Enter);
    // The factor the box already shows, typed again: the operator's choice
    // for the seam all the same (here over the card's base, 0.9995).
    QTest::newRow("the shown 1.000 again and Enter") << QStringLiteral("1.000") << int(Qt::Key_Return);
    QTest::newRow("the shown 1.000 again and keypad Enter") << QStringLiteral("1.000") << int(Qt::Key_Enter);
}

void TestSeamWindow::typedFactorIsWritten()
{
    QFETCH(QString, typed);
    QFETCH(int, end);
    SeamAdjustMainWidget* window = open();
    QVERIFY(opened());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The arrow key selects a seam; with nothing chosen before, it is the top edge of the first
    // cabinet, as the card checks at the end require.
    QTest::keyClick(window, Qt::Key_Down);
    AdjustRectZone* first = window->model(0)->getRectZoneList().first();
    const int targets = first->getTargetSeamList().size();
    QVERIFY(targets > 0);
    // Selecting a seam makes the window read its card, and that read leaves traces in the card's
    // memory. The snapshot is taken after it, so only the effect of the typing shows in the
    // comparison.
    QVERIFY(settled());
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    Boxes boxes;

    SeamSpinBox* box = window->spinBox();
    // A quarter of the width left of the centre: that hits the text and keeps clear of the arrows
    // at the right, which would step the value.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center() - QPoint(box->width() / 4, 0));
    QCOMPARE(QApplication::focusWidget(), box);
    // The keyboard types into whatever holds the focus.
    const auto type = [](int key, Qt::KeyboardModifiers modifiers, bool press, bool release) {
        // The focus is looked up again for the release because the press can move it: Tab hands it
        // to another widget, and a real keyboard would send the release there.
        QWidget* focus = QApplication::focusWidget();
        if (press)
            QTest::keyPress(focus, Qt::Key(key), modifiers);
        if (release)
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key(key), modifiers);
    };
    type(Qt::Key_Control, Qt::ControlModifier, true, false);
    type(Qt::Key_A, Qt::ControlModifier, true, true);
    type(Qt::Key_Control, Qt::NoModifier, false, true);
    // The point is handled apart because digitValue() gives -1 for it. A digit is added to Key_0,
    // so 9 becomes Key_9.
    for (QChar c : typed)
        type(c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + c.digitValue(), Qt::NoModifier, true, true);
    // Key_Enter is the key on the number pad and arrives with the keypad modifier in real input;
    // Key_Return does not.
    type(end, end == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, true, true);
    QVERIFY(idle());

    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(!window->session()->isPanelMode());
    QCOMPARE(first->getTargetSeamList().size(), targets);
    // The box shows three decimals, so the typed text is filled up to five characters: 1.02
    // becomes 1.020, while 0.872 and 1.000 stay as they are.
    QCOMPARE(box->text(), typed.leftJustified(5, QLatin1Char('0')));
    const RigTarget card = RigTarget::cardSpace(Port, 0, 0, 0);
    const int coefficient = SeamAreaRecord::coefficient(typed.toFloat());
    const QVector<RigCoefficientAreas::Area> held = RigCoefficientAreas::areas(*rig(), card);
    QVERIFY(!held.isEmpty());
    for (const RigCoefficientAreas::Area& area : held) {
        // The coefficient of the typed factor must stand in the card's area, and that area must be
        // one row high at the top: the selected seam and not the whole cabinet.
        QCOMPARE(int(area.matrix[0]), coefficient);
        QCOMPARE(area.rect.top(), 0);
        QCOMPARE(area.rect.height(), 1);
    }
    // The top seam's card alone, in RAM: nothing in flash, no other card.
    RigStateDiff::Expect expect;
    // What must() names has to have changed, what may() names is allowed to, and any other
    // difference is reported in the returned text. In the 1.000 rows this also catches a value
    // dropped because the box already showed it.
    expect.must(card.toString(), RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
    expect.may(card.toString(), RigCoefficientAreas::AreaRegister, 64);
    expect.may(card.toString(), RigCoefficientAreas::AdjustStateAt, 1);
    const QString why = RigStateDiff::check(before, RigStateDiff::take(*rig()), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY(window->session()->isSent(0));
}

// The cards' factors of the selected seam cannot be read back (the
// average read refused): the opening stands, the LED screen says so once
// the seam is selected, and nothing steps from a value nobody knows: 1+Up
// and the box's arrow leave every card as it was; a typed factor still
// goes, to the seam's card alone.
void TestSeamWindow::unreadFactorsAreNoStart()
{
    // Set before open(), so that no average can be read at any time. The refusal must not spoil
    // the opening: no box appears and the control still comes up.
    m_proxy->refuseTag = QStringLiteral("ReadAverMatrix");
    Boxes boxes;
    SeamAdjustMainWidget* window = open();
    QVERIFY(opened());
    QVERIFY(idle());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(window->control(0)->isInitialized());
    const QLabel* message = window->previewer(0)->getSeamDataWidget()->messageLabelWidget();
    QTest::keyClick(window, Qt::Key_Down);
    QVERIFY(window->hasTargetSeams());
    // A refused read also has to end. If the window stayed in its reading state, this wait would
    // run into its bound.
    QVERIFY(QTest::qWaitFor([window] { return !window->isReadingSelection(); }, Bound));
    QVERIFY(settled());
    QVERIFY(!message->isHidden());
    QCOMPARE(message->text(), QStringLiteral("提示：读取接收卡的边缝系数失败，请输入调节值。"));
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());

    // The chord is 1 held down while Up is pressed, so the presses overlap and Up is let go first.
    QTest::keyPress(window, Qt::Key_1);
    QTest::keyPress(window, Qt::Key_Up);
    QTest::keyRelease(window, Qt::Key_Up);
    QTest::keyRelease(window, Qt::Key_1);
    SeamSpinBox* box = window->spinBox();
    // The style knows where the up arrow is drawn, but it needs a filled option, and the spin
    // box's own function for that is protected. The option is therefore put together here, with
    // both arrows enabled, just to find the rectangle to click.
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.buttonSymbols = box->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = box->hasFrame();
    const QRect up = box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, up.center());
    QVERIFY(idle());
    QCOMPARE(box->text(), QStringLiteral("1.000"));
    QCOMPARE(message->text(), QStringLiteral("提示：接收卡的边缝系数未知，请输入调节值。"));
    // An expectation without entries allows no difference at all: neither the chord nor the arrow
    // may have touched a card.
    QString why = RigStateDiff::check(before, RigStateDiff::take(*rig()), RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));

    // A typed factor does not depend on the old one, so it goes even though the card's value is
    // unknown.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center() - QPoint(box->width() / 4, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0.95"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(idle());
    const RigTarget card = RigTarget::cardSpace(Port, 0, 0, 0);
    const QVector<RigCoefficientAreas::Area> held = RigCoefficientAreas::areas(*rig(), card);
    QVERIFY(!held.isEmpty());
    for (const RigCoefficientAreas::Area& area : held)
        QCOMPARE(int(area.matrix[0]), SeamAreaRecord::coefficient(0.95f));
    RigStateDiff::Expect expect;
    expect.must(card.toString(), RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
    expect.may(card.toString(), RigCoefficientAreas::AreaRegister, 64);
    expect.may(card.toString(), RigCoefficientAreas::AdjustStateAt, 1);
    why = RigStateDiff::check(before, RigStateDiff::take(*rig()), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    m_proxy->refuseTag.clear();
}

// "启用Gamma" ticked while the opening still runs cuts it short: the value
// controls come back all the same (nothing waits for the opening's end); a
// seam selected then is read from its card, and 1+Up steps from the card's
// 1.000 on that card alone; a typed factor goes.
void TestSeamWindow::openingCutShortGivesTheValueBack()
{
    SeamAdjustMainWidget* window = open();
    // The click comes as the gamma tables are read, with the switch on its way.
    QMetaObject::Connection cut = connect(window->control(0), &SeamDataControl::signal_initializeFinished, this,
                                          [&cut, window](QObject*, bool) {
                                              QObject::disconnect(cut);
                                              QTest::mouseClick(window->gammaBox(), Qt::LeftButton);
                                          });
    QVERIFY(QTest::qWaitFor([window] { return window->gammaBox()->isChecked(); }, Bound));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(idle());
    // hasOpened() is asked here and not isInitialized(), because this opening was cut off before
    // its second part could finish.
    QVERIFY(window->control(0)->hasOpened());
    QVERIFY(window->slider()->isEnabled());
    QTest::keyClick(window, Qt::Key_Down);
    QVERIFY(window->hasTargetSeams());
    QVERIFY(QTest::qWaitFor([window] { return !window->isReadingSelection(); }, Bound));
    QVERIFY(settled());
    QVERIFY(window->spinBox()->isSteppingAllowed());
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    QTest::keyPress(window, Qt::Key_1);
    QTest::keyPress(window, Qt::Key_Up);
    QTest::keyRelease(window, Qt::Key_Up);
    QTest::keyRelease(window, Qt::Key_1);
    QVERIFY(idle());
    // One step of the chord is 0.005, so 1.000 becomes 1.005.
    QCOMPARE(window->spinBox()->text(), QStringLiteral("1.005"));
    const RigTarget first = RigTarget::cardSpace(Port, 0, 0, 0);
    for (const RigCoefficientAreas::Area& area : RigCoefficientAreas::areas(*rig(), first))
        QCOMPARE(int(area.matrix[0]), SeamAreaRecord::coefficient(1.005f));
    RigStateDiff::Expect stepped;
    stepped.must(first.toString(), RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
    stepped.may(first.toString(), RigCoefficientAreas::AreaRegister, 64);
    stepped.may(first.toString(), RigCoefficientAreas::AdjustStateAt, 1);
    QString why = RigStateDiff::check(before, RigStateDiff::take(*rig()), stepped);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    SeamSpinBox* box = window->spinBox();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center() - QPoint(box->width() / 4, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1.01"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(idle());
    for (const RigCoefficientAreas::Area& area :
         RigCoefficientAreas::areas(*rig(), RigTarget::cardSpace(Port, 0, 0, 0)))
        QCOMPARE(int(area.matrix[0]), SeamAreaRecord::coefficient(1.01f));
    // The loop above would pass without comparing anything if the card held no area, so the area's
    // existence is checked as well.
    QVERIFY(!RigCoefficientAreas::areas(*rig(), RigTarget::cardSpace(Port, 0, 0, 0)).isEmpty());
}

// A screen of 300 cabinets, one card each: the opening reads back nothing
// of what the cards hold (no area averaged, no average read), and changes
// only the switch and the parameter byte of each card. A seam selected
// then costs reads of its own card's edges only, and selected again, none:
// what was read is kept for the session.
void TestSeamWindow::largeScreenOpensWithoutReadingItsCards()
{
    constexpr int Cabinets = 300;
    // Replaces the rig from init(), which has two cards per output, by one with 300 cards on
    // output 0. No window exists yet that could still use the old proxy.
    m_proxy = SeamFixtures::rigProxy(SeamFixtures::senderRig(Port, {{0, Cabinets}}));
    QVERIFY(m_proxy);
    const auto card = [](int index) { return RigTarget::cardSpace(Port, 0, 0, index).toString(); };
    // Taken before open(), unlike in the other tests, because here the changes made by the opening
    // are themselves what is checked.
    RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    SeamAdjustMainWidget* window = open(Cabinets);
    QVERIFY(opened());
    QVERIFY(idle());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->model(0)->getRectZoneList().size(), Cabinets);
    const auto averages = [this] { return rigRequests(rig(), RigCoefficientAreas::AverageAt); };
    const auto areaOps = [this] { return rigRequests(rig(), RigCoefficientAreas::AreaRegister); };
    QCOMPARE(averages().size(), 0);
    QCOMPARE(areaOps().size(), 0);
    RigStateDiff::Expect opening;
    for (int i = 0; i < Cabinets; ++i) {
        opening.may(card(i), 0x02000051, 1);
        opening.may(card(i), 0x01000011, 1);
    }
    QString why = RigStateDiff::check(before, RigStateDiff::take(*rig()), opening);
    QVERIFY2(why.isEmpty(), qPrintable(why));

    // The seam selected: its card's edges, each averaged and read once.
    before = RigStateDiff::take(*rig());
    QTest::keyClick(window, Qt::Key_Down);
    QVERIFY(window->hasTargetSeams());
    QVERIFY(QTest::qWaitFor([window] { return !window->isReadingSelection(); }, Bound));
    QVERIFY(settled());
    QSet<int> selectedCards;
    int selectedSeams = 0;
    // Counts edges, not targets: several targets on the same edge of a zone share one type and so
    // need one read. A seam between two cabinets has an edge on each side, hence two cards at
    // most.
    for (const AdjustRectZone* zone : window->model(0)->getRectZoneList()) {
        QSet<int> types;
        for (const SeamAdjustDataInLine* target : zone->getTargetSeamList())
            types.insert(int(target->Type));
        if (!types.isEmpty())
            selectedCards.insert(zone->getCabinetInfo()->getUnConnectID());
        selectedSeams += types.size();
    }
    QVERIFY(selectedSeams > 0);
    QVERIFY(selectedCards.size() <= 2);
    const QList<RigRequest> read = averages();
    // One averaging and one read per selected edge. The log was not cleared after the opening,
    // which is fine because both counts were 0 then.
    QCOMPARE(read.size(), selectedSeams);
    QCOMPARE(areaOps().size(), selectedSeams);
    RigStateDiff::Expect averaged;
    for (const RigRequest& request : read + areaOps()) {
        QVERIFY2(selectedCards.contains(request.cardIndex), qPrintable(QString::number(request.cardIndex)));
        averaged.may(card(request.cardIndex), RigCoefficientAreas::AreaRegister, 64);
        averaged.may(card(request.cardIndex), RigCoefficientAreas::AverageAt, RigCoefficientAreas::AverageSize);
    }
    why = RigStateDiff::check(before, RigStateDiff::take(*rig()), averaged);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY(window->spinBox()->isSteppingAllowed());
    QCOMPARE(window->spinBox()->text(), QStringLiteral("1.000"));

    // Away and back to the same seam: nothing more is read on the way back.
    const auto targets = [window] {
        // A selection is described by zone and edge type, so two selections can be compared by
        // value after moving away and back.
        QList<QPair<const AdjustRectZone*, int>> list;
        for (const AdjustRectZone* zone : window->model(0)->getRectZoneList())
            for (const SeamAdjustDataInLine* target : zone->getTargetSeamList())
                list << qMakePair(zone, int(target->Type));
        return list;
    };
    const auto chosen = targets();
    QTest::keyClick(window, Qt::Key_Down);
    // The step must have reached another seam; otherwise going back would prove nothing about kept
    // values.
    QVERIFY(targets() != chosen);
    QVERIFY(QTest::qWaitFor([window] { return !window->isReadingSelection(); }, Bound));
    QVERIFY(settled());
    // The neighbouring seam may have cost reads of its own, so the count is taken after it. Only
    // the way back has to be free.
    const int away = averages().size();
    QTest::keyClick(window, Qt::Key_Up);
    QCOMPARE(targets(), chosen);
    QVERIFY(QTest::qWaitFor([window] { return !window->isReadingSelection(); }, Bound));
    QVERIFY(settled());
    QCOMPARE(averages().size(), away);
    QVERIFY(window->spinBox()->isSteppingAllowed());
}

// A factor typed while the selected seam's card is still being read goes
// at once: the read is dropped, the value reaches the seam's card alone,
// the box keeps what was typed (no late read overwrites it), the controls
// come back and the next step starts from the typed value.
void TestSeamWindow::typedFactorCutsTheRead()
{
    SeamAdjustMainWidget* window = open();
    QVERIFY(opened());
    QVERIFY(idle());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Taken before the seam is selected, as the read is still running when the value is typed. The
    // expectation further down therefore also allows the area of the average to change.
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    QTest::keyClick(window, Qt::Key_Down);
    QVERIFY(window->hasTargetSeams());
    // The area averaged; its average not read yet.
    QVERIFY(
        QTest::qWaitFor([this] { return !rigRequests(rig(), RigCoefficientAreas::AreaRegister).isEmpty(); }, Bound));
    // The situation under test: the card has been asked to average and its answer is not in yet.
    // Had the read finished by now, the typing would cut nothing off.
    QVERIFY(window->isReadingSelection());
    SeamSpinBox* box = window->spinBox();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center() - QPoint(box->width() / 4, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0.97"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(idle());
    QVERIFY(!window->isReadingSelection());
    QCOMPARE(box->text(), QStringLiteral("0.970"));
    QVERIFY(box->isSteppingAllowed());
    const RigTarget card = RigTarget::cardSpace(Port, 0, 0, 0);
    const QVector<RigCoefficientAreas::Area> held = RigCoefficientAreas::areas(*rig(), card);
    QVERIFY(!held.isEmpty());
    for (const RigCoefficientAreas::Area& area : held)
        QCOMPARE(int(area.matrix[0]), SeamAreaRecord::coefficient(0.97f));
    RigStateDiff::Expect expect;
    expect.must(card.toString(), RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
    expect.may(card.toString(), RigCoefficientAreas::AreaRegister, 64);
    expect.may(card.toString(), RigCoefficientAreas::AdjustStateAt, 1);
    expect.may(card.toString(), RigCoefficientAreas::AverageAt, RigCoefficientAreas::AverageSize);
    const QString why = RigStateDiff::check(before, RigStateDiff::take(*rig()), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));

    QTest::keyPress(window, Qt::Key_1);
    QTest::keyPress(window, Qt::Key_Up);
    QTest::keyRelease(window, Qt::Key_Up);
    QTest::keyRelease(window, Qt::Key_1);
    QVERIFY(idle());
    // The step starts from the typed 0.970 and not from anything the dropped read might have
    // brought: 0.970 + 0.005 is 0.975.
    QCOMPARE(box->text(), QStringLiteral("0.975"));
    for (const RigCoefficientAreas::Area& area : RigCoefficientAreas::areas(*rig(), card))
        QCOMPARE(int(area.matrix[0]), SeamAreaRecord::coefficient(0.975f));
}

// Each dialog the window opens, through the control a user uses, while
// the test pattern (always on top) covers the LED screen's desktop: the
// modal dialog that runs is the window's own, transient for the window and
// not for the pattern, kept on top and centred on the window (as far as the
// screen allows). Escape closes it.
void TestSeamWindow::dialogsOpenAboveThePattern_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("kind");
    // The second column is the class name of the dialog that has to be the one running, so a
    // different box appearing in its place fails the row.
    QTest::newRow("area split, panel mode")
        << QStringLiteral("panelModeButton") << QStringLiteral("SpliteCabinetFrame");
    QTest::newRow("shortcut keys") << QStringLiteral("shortCutKeyButton") << QStringLiteral("SeamShortCutKeyDialog");
    QTest::newRow("screen colour") << QStringLiteral("testScreenButton") << QStringLiteral("TestScreenDialog");
    QTest::newRow("question, erase all") << QStringLiteral("brushButton") << QStringLiteral("CustomMessageBox");
}

void TestSeamWindow::dialogsOpenAboveThePattern()
{
    QFETCH(QString, button);
    QFETCH(QString, kind);
    SeamAdjustMainWidget* window = open();
    QVERIFY(opened());
    QVERIFY(idle());
    QWidget* pattern = window->previewer(0)->getSeamDataWidget();
    QVERIFY(pattern->isVisible());
    QVERIFY(pattern->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // A modal dialog blocks inside the click until it is closed, so it has to be examined while
    // the click is still running. The click is handed over as a function and the findings come
    // back once the dialog is gone.
    const ModalLook::Seen seen
        = ModalLook::during([&] { QTest::mouseClick(window->toolButton(button), Qt::LeftButton); }, window);
    QCOMPARE(seen.kind, kind);
    QCOMPARE(seen.parent, static_cast<QWidget*>(window));
    // Checked before the comparison, because two null pointers would compare as equal and hide a
    // dialog without any transient parent.
    QVERIFY(seen.transientParent);
    QCOMPARE(seen.transientParent, window->windowHandle());
    QVERIFY(seen.transientParent != pattern->windowHandle());
    QVERIFY(seen.onTop);
    const QString placed = ModalLook::centredOn(seen, window);
    QVERIFY2(placed.isEmpty(), qPrintable(placed));
    // The window takes its keys again.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == window, Bound);
}

// Supplies main() with the application object and runs the private slots. The class with Q_OBJECT
// is defined in this source file and not in a header, so its generated meta-object code has to be
// included below it.
QTEST_MAIN(TestSeamWindow)
#include "tst_seam_window.moc"
