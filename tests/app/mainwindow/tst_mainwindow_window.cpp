// The main window itself: its start state and connections, the side-panel
// state machine, screen numbering (a 257th screen refused), the add-row
// placement at the canvas end, relative angles of several cabinets, the
// keys it handles, the status bar's clearing, the device tab offline, the
// clipboard after a screen is removed, the outside programs and the
// retranslation of every area.

#include "fixtures/FullDisk.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/ShellTestSupport.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetButton.h"
#include "CabinetControl.h"
#include "CabinetData.h"
#include "CabinetInfo.h"
#include "CabinetPropertyFrame.h"
#include "CanvasPropertyFrame.h"
#include "ComboBoxEx.h"
#include "DeviceToolWidget.h"
#include "EditToolWidget.h"
#include "HelpToolWidget.h"
#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "LineEditEx.h"
#include "MainWindow.h"
#include "MonitorWidget.h"
#include "ProjectToolWidget.h"
#include "SceneInfo.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "SpinBoxEx.h"
#include "TableWidgetEx.h"
#include "Ui_MainWindow.h"
#include "fixtures/GallerySupport.h"

#include <kvwidgets/TitleBar.h>

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Reads the captions through the tab bar in index order, so one comparison covers the number of
// tabs, their texts and their order. A widget without tabs gives an empty list.
QStringList tabTexts(KvTabWidget* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->getTabBar()->tabText(i);
    return texts;
}

// Places the records on the scene as one step and gives back their items.
QList<CabinetControl*> placeRecords(ScreenScene* scene, const QList<CabinetInfo*>& records)
{
    scene->addCabinetInfos(records);
    // The helper owns the records from here on and frees them, so a caller passes fresh ones from
    // record() and must not touch those pointers afterwards.
    qDeleteAll(records);
    // This takes every cabinet on the scene, not only the ones just placed. On a scene that was
    // empty before, the two lists match.
    QList<CabinetControl*> items = scene->cabinetsInScene();
    // Sorting by X gives the tests fixed indexes whatever order the scene returns: records at 1000
    // and 1300 come back as items 0 and 1. Records with the same X would have no defined order, so
    // the tests place theirs at different X values.
    std::sort(items.begin(), items.end(), [](CabinetControl* a, CabinetControl* b) {
        return a->getCabinetInfo()->getPositionX() < b->getCabinetInfo()->getPositionX();
    });
    return items;
}

// Makes a square cabinet on the heap, 100 by 100 unless a size is given. The caller owns it;
// placeRecords() takes that ownership over.
CabinetInfo* record(int x, int y, int size = 100)
{
    auto* cabinet = new CabinetInfo(static_cast<unsigned>(size), static_cast<unsigned>(size));
    cabinet->setPositionX(x);
    cabinet->setPositionY(y);
    return cabinet;
}

// Records what the window would start, instead of starting it.
struct StartedPrograms
{
    // The starter is swapped while the members are initialised: setProgramStarter() returns the
    // one in force, which is kept for the destructor. The lambda holds this object's address, so
    // the object must not be copied or moved while it is installed.
    StartedPrograms()
        : previous(MainWindow::setProgramStarter([this](const QString& program, const QStringList& arguments) {
              // Program and arguments become one list, so a tool started with the letter e is
              // recorded as {path, "e"}. Returning true tells the window that the start succeeded.
              started << (QStringList{program} + arguments);
              return true;
          }))
    {
    }
    // Putting the earlier starter back keeps later tests from calling into a destroyed object,
    // also when a failed check leaves the test early.
    ~StartedPrograms() { MainWindow::setProgramStarter(previous); }
    // Declared before the previous starter and therefore constructed first, so the list exists by
    // the time the recording lambda is installed.
    QList<QStringList> started;
    MainWindow::ProgramStarter previous;
};

} // namespace

// Each test function, and each row of a data-driven one, gets its own window from init(). The
// configuration singleton, the two temporary folders, the environment and files in the program
// folder outlive a test, so a test that changes them has to put back what a later one depends on.
// Qt Test runs the slots in the order declared here.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startState();
    void everyConnectionIsMade();
    void panels_data();
    void panels();
    void shrinkSceneAndRibbonFolding();
    void screenNumbersAndNames();
    void twoHundredFiftySeventhScreenIsRefused();
    void rowPlacement_data();
    void rowPlacement();
    void severalCabinetsTurnByTheTypedAngle();
    void selectionSwitchesThePane();
    void escapeAndShiftKeys();
    void statusMessageClearsAfterTwentySeconds();
    void deviceTabOfflineShowsOnlyHotBackup();
    void clipboardSurvivesTheRemovalOfItsScreen();
    void removalQuestionClosedKeepsTheScreen();
    void testToolGetsTheLanguageLetter_data();
    void testToolGetsTheLanguageLetter();
    void missingProgramsAreReported();
    void userGuide();
    void languageSwitchRelabelsEveryArea();
    void languageCombo();
    void closeOnAFullDiskSaysTheSettingsStayed();

private:
    // Holds the configuration file for the whole run; closeOnAFullDiskSaysTheSettingsStayed()
    // reads config.cfg from it directly.
    QTemporaryDir m_config;
    // Stands in for the whole search path in missingProgramsAreReported(). It must be empty until
    // that test puts its calculator there.
    QTemporaryDir m_program;
    // Filled by init() and emptied by cleanup(), so it is valid only while a test runs.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindow::initTestCase()
{
    // Test mode sends the standard paths to separate test locations. It has to be on before
    // anything asks for such a path, or the run could touch the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_config.isValid());
    QVERIFY(m_program.isValid());
    // Comes after the validity checks because it works inside the folder, and before init() builds
    // the first window.
    QVERIFY(ribbon::freshSystemConfig(m_config));
}

// Runs before every data row too, so each row of panels() begins with left and right shown, bottom
// collapsed and all three locked.
void TestMainWindow::init()
{
    m_window = std::make_unique<MainWindow>(nullptr);
}

void TestMainWindow::cleanup()
{
    m_window.reset();
    // Objects given to deleteLater() wait for an event loop, and none is sure to run between two
    // tests. Delivering the deferred deletes here, for all receivers, keeps leftovers of one
    // window out of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMainWindow::cleanupTestCase()
{
    // The singleton goes last, when cleanup() has already destroyed the last window.
    SystemConfigManager::deleteInstance();
}

void TestMainWindow::startState()
{
    MainWindow* w = m_window.get();
    QCOMPARE(w->minimumSize(), QSize(1200, 700));
    QCOMPARE(w->windowTitle(), QStringLiteral("Tessmate"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w->objectName(), QStringLiteral("MainWindow"));
    // The ribbon: five pages, Edit current, unfolded.
    QCOMPARE(tabTexts(w->widgets().toolTabWidget()),
             (QStringList{"工程", "设备", "编辑", "监控", "帮助"}));
    // Indexes count from 0, so 2 is the third page, 编辑.
    QCOMPARE(w->widgets().toolTabWidget()->currentIndex(), 2);
    QVERIFY(w->isToolBarExpanded());
    // The right pages and their heights.
    QCOMPARE(tabTexts(w->widgets().rightTabWidget()).mid(1), (QStringList{"颜色", "高级"}));
    QCOMPARE(w->colourTabHeight(), 919);
    QCOMPARE(w->widgets().colourTabContent()->height(), 919);
    QCOMPARE(w->widgets().propertyTabContent()->height(), 900);
    QCOMPARE(w->prestorePictureFrameHeight(), 523);
    // The open pre-stored picture panel: as tall as its rows need (a row
    // too wide for the panel stacks its parts), at least the design's 523.
    QWidget* prestore = w->widgets().advanceScrollArea()->widget();
    // If the rows need 600 pixels, 600 is expected; if they need 480, the 523 holds. The check
    // therefore survives fonts that make the rows taller.
    QCOMPARE(prestore->height(), qMax(523, prestore->layout()->minimumSize().height()));
    // Panels: left and right shown, bottom collapsed, all locked.
    QVERIFY(w->isLeftPanelShown());
    QVERIFY(w->isRightPanelShown());
    QVERIFY(!w->isBottomPanelShown());
    QVERIFY(w->isLeftPanelLocked() && w->isRightPanelLocked() && w->isBottomPanelLocked());
    // The window is never shown in this test, so isVisible() would be false for every child.
    // isHidden() looks at the widget's own hidden state and works without a shown window.
    QVERIFY(w->widgets().ui()->frame_hoverBar->isHidden());
    // No screen, an empty status line (no placeholder), both timers running.
    QCOMPARE(w->screenCount(), 0);
    QCOMPARE(w->statusText(), QString());
    QVERIFY(w->widgets().statusBarTimer()->isActive());
    QCOMPARE(w->widgets().cabinetUpdateTimer()->interval(), 100);
    QVERIFY(w->widgets().cabinetUpdateTimer()->isActive());
    // The combos of the pages.
    QCOMPARE(w->widgets().testDisplayCombo()->count(), 12);
    // Index 11 is the last of the 12 entries, so this also pins the end of the list.
    QCOMPARE(w->widgets().testDisplayCombo()->getItemText(11), QStringLiteral("黑屏"));
    QCOMPARE(w->widgets().viewCombo()->count(), 2);
    QCOMPARE(w->widgets().lineButtons().size(), 9);
    // The form keeps its fixed sizes.
    QCOMPARE(w->widgets().ui()->frame_leftTable->maximumWidth(), 274);
    QCOMPARE(w->widgets().ui()->frame_rightTable->maximumWidth(), 332);
    QCOMPARE(w->widgets().ui()->frame_tools->maximumHeight(), 121);
    QCOMPARE(w->widgets().ui()->label_info->text(),
             QStringLiteral("设备已变更，请重新连接，重新连接请单击此处，取消请关闭。"));
    // Refresh, reconnect, send and solidify work; later actions stay
    // disabled and say why.
    QVERIFY(w->widgets().deviceToolWidget()->getRefreshBtn()->isEnabled());
    QVERIFY(w->widgets().deviceToolWidget()->getReconnectBtn()->isEnabled());
    QVERIFY(w->widgets().editToolWidget()->getSendBtn()->isEnabled());
    QVERIFY(w->widgets().editToolWidget()->getSolidifyBtn()->isEnabled());
    QVERIFY(w->widgets().deviceToolWidget()->getHotBackBtn()->isEnabled());
    QVERIFY(w->widgets().deviceToolWidget()->getMultiBatchBtn()->isEnabled());
    QVERIFY(w->widgets().deviceToolWidget()->getApertureBtn()->isEnabled());
    // The list has a single button for now. Any button added to it is held to the same two rules:
    // disabled, and with a tool tip.
    for (QWidget* later : std::initializer_list<QWidget*>{w->widgets().monitorWidget()->getErrorRateTestBtn()}) {
        QVERIFY(!later->isEnabled());
        QVERIFY(!later->toolTip().isEmpty());
    }
    // The button is found by its object name, and exactly one may carry it; a second match would
    // leave open which one is being checked.
    const QList<QPushButton*> firmware =
        w->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame()->findChildren<QPushButton*>(
            QStringLiteral("rightTabUploadBtn"));
    QCOMPARE(firmware.size(), 1);
    // The receiving-card firmware actions are there.
    QVERIFY(firmware.first()->isEnabled());
}

void TestMainWindow::everyConnectionIsMade()
{
    MainWindow* w = m_window.get();
    QVERIFY2(w->failedConnections().isEmpty(), qPrintable(w->failedConnections().join(", ")));
    // Taken before any screen exists. Adding a screen makes further connections, and the
    // difference from this number isolates that screen's share.
    const int frameConnections = w->connectionCount();
    // A lower bound, not the exact count, so a new connection does not break the test while losing
    // a whole group of them does.
    QVERIFY(frameConnections >= 50);
    QVERIFY(w->addDefaultScreen());
    QVERIFY2(w->failedConnections().isEmpty(), qPrintable(w->failedConnections().join(", ")));
    QVERIFY(w->connectionCount() - frameConnections >= 20);

    // The form's buttons are bound by name, exactly once each.
    w->widgets().ui()->pushButton_shrinkDown->click();
    // A slot bound twice would toggle twice on one click and leave the panel as it was, so this
    // check catches a double binding as well as a missing one.
    QVERIFY(w->isBottomPanelShown());
    w->widgets().ui()->pushButton_shrinkDown->click();
    QVERIFY(!w->isBottomPanelShown());
    w->widgets().ui()->frame_hoverBar->show();
    // The bar was shown by hand just before because it starts hidden; otherwise the check after
    // the click would pass without the button doing anything.
    w->widgets().ui()->toolButton_close->click();
    QVERIFY(w->widgets().ui()->frame_hoverBar->isHidden());
}

// Steps: L/R/B toggle a panel, l/r/b toggle its lock, c a click into the scene.
void TestMainWindow::panels_data()
{
    QTest::addColumn<QString>("steps");
    // The letters must stand in the order L, R, B, and in the next column l, r, b, since panels()
    // builds its result in that order and compares the strings whole.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("locked");
    // The arguments of signal_shrinkChecked in the order sent: true when no panel is left open,
    // false when one is opened. An empty list means the signal must not come at all.
    QTest::addColumn<QList<bool>>("shrinkSignals");
    QTest::newRow("locked panels ignore a click") << "c" << "LR" << "lrb" << QList<bool>{};
    // Unlocking the right panel is enough to collapse it. The left one is still open, so nothing
    // is reported.
    QTest::newRow("unlocking collapses at once") << "r" << "L" << "lb" << QList<bool>{};
    QTest::newRow("a click leaves an unlocked panel collapsed") << "r c" << "L" << "lb" << QList<bool>{};
    // After L the right panel is still open and no signal comes; after R none is open, the bottom
    // having started collapsed, and true is sent once.
    QTest::newRow("the second collapse reports all collapsed") << "L R" << "" << "lrb" << QList<bool>{true};
    QTest::newRow("showing one again reports it") << "L R B" << "B" << "lrb" << QList<bool>{true, false};
    // Opening the bottom sends false even though left and right were already open. The click then
    // collapses it without a signal, because two panels remain.
    QTest::newRow("unlocked bottom collapses on a click") << "B b c" << "LR" << "lr" << QList<bool>{false};
}

void TestMainWindow::panels()
{
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    QFETCH(QString, locked);
    QFETCH(QList<bool>, shrinkSignals);
    MainWindow* w = m_window.get();
    // Created after the window, so signals sent during construction are not counted, and before
    // the first step, so none of those is missed.
    QSignalSpy spy(w, &MainWindow::signal_shrinkChecked);
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        // Only the first character of a step counts, and a letter the chain below does not know is
        // passed over silently; a typing error in a row shows up only in the final state.
        const QChar c = step.at(0);
        if (c == 'L')
            w->slot_leftShrinkPushBtnClicked();
        else if (c == 'R')
            w->slot_rightShrinkPushBtnClicked();
        else if (c == 'B')
            w->widgets().ui()->pushButton_shrinkDown->click();
        else if (c == 'l')
            w->slot_leftLockPushBtnClicked();
        else if (c == 'r')
            w->slot_rightLockPushBtnClicked();
        else if (c == 'b')
            w->widgets().ui()->pushButton_downLock->click();
        else if (c == 'c')
            w->slot_clickedInScene();
    }
    // The state is put into letters in a fixed order, so a failure prints the whole picture, for
    // example "L" against "LR".
    QString nowShown;
    if (w->isLeftPanelShown())
        nowShown += 'L';
    if (w->isRightPanelShown())
        nowShown += 'R';
    if (w->isBottomPanelShown())
        nowShown += 'B';
    QString nowLocked;
    if (w->isLeftPanelLocked())
        nowLocked += 'l';
    if (w->isRightPanelLocked())
        nowLocked += 'r';
    if (w->isBottomPanelLocked())
        nowLocked += 'b';
    QCOMPARE(nowShown, shown);
    QCOMPARE(nowLocked, locked);
    // The payloads are gathered into a list so that the number of signals and their order are
    // compared at once.
    QList<bool> seen;
    for (const QList<QVariant>& call : qAsConst(spy))
        seen << call.at(0).toBool();
    QCOMPARE(seen, shrinkSignals);
    // A collapsed side leaves its 16-pixel strip.
    QCOMPARE(w->widgets().ui()->frame_leftTable->isHidden(), !w->isLeftPanelShown());
    // The strip is the counterpart of the table: exactly one of the two is hidden at any time.
    QCOMPARE(w->widgets().ui()->frame_lefteShrink->isHidden(), w->isLeftPanelShown());
    QCOMPARE(w->widgets().ui()->frame_rightTable->isHidden(), !w->isRightPanelShown());
    QCOMPARE(w->widgets().ui()->frame_presetWorkSpace->isHidden(), !w->isBottomPanelShown());
}

void TestMainWindow::shrinkSceneAndRibbonFolding()
{
    MainWindow* w = m_window.get();
    // The first call collapses whatever is open and folds the ribbon with it; the call further
    // down undoes this.
    w->slot_shrinkScence();
    QVERIFY(!w->isLeftPanelShown() && !w->isRightPanelShown() && !w->isBottomPanelShown());
    QVERIFY(w->widgets().toolTabStack()->isHidden());
    QVERIFY(!w->isToolBarExpanded());
    // The button shows its state through the picture named in its style sheet, so the file name
    // tells whether it now offers to unfold.
    QVERIFY(w->widgets().toolBarFoldButton()->styleSheet().contains("btn_unfold_normal.png"));
    // Folding the ribbon with its own button brings no panel back.
    w->widgets().toolBarFoldButton()->click();
    QVERIFY(w->isToolBarExpanded());
    QVERIFY(!w->widgets().toolTabStack()->isHidden());
    QVERIFY(!w->isLeftPanelShown() && !w->isRightPanelShown());
    // The ribbon was just opened by hand. Folding it again restores the fully collapsed state from
    // which the second command has to bring everything back.
    w->widgets().toolBarFoldButton()->click();
    // The command again: ribbon, left and right back; bottom stays collapsed.
    w->slot_shrinkScence();
    QVERIFY(w->isLeftPanelShown() && w->isRightPanelShown() && !w->isBottomPanelShown());
    QVERIFY(w->isToolBarExpanded());
    QVERIFY(w->widgets().toolBarFoldButton()->styleSheet().contains("btn_fold_normal.png"));
}

void TestMainWindow::screenNumbersAndNames()
{
    MainWindow* w = m_window.get();
    TableWidgetEx* tabs = w->widgets().screenTabWidget();
    for (int i = 0; i < 3; ++i)
        QVERIFY(w->addDefaultScreen());
    QCOMPARE(tabs->tabText(0), QStringLiteral("屏幕 1"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("屏幕 3"));
    QCOMPARE(w->sceneViews().at(1)->getScreenScene()->getScreenName(), QStringLiteral("屏幕 2"));
    // The screen records keep the whole number.
    QCOMPARE(w->sceneViews().at(2)->getScreenScene()->getSceneInfo()->getScnenIndex(), 3);

    // Renaming screen 2 frees number 2; the add button takes it again.
    tabs->setCurrentIndex(1);
    // The rename acts on the current tab, which is why the tab is chosen first.
    w->slot_changeScreenName(QStringLiteral("Hall"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Hall"));
    QVERIFY(!w->isScreenNumberUsed(2));
    // Sends the signal the window takes for a press of the add button, so the whole path through
    // the window is tested and not just addDefaultScreen().
    emit tabs->notifyAddTable(0);
    // Numbers 1 and 3 are taken, so the lowest free one is 2. The new tab still goes to the end,
    // at index 3, and becomes the current one, on which the next renames work.
    QCOMPARE(tabs->tabText(3), QStringLiteral("屏幕 2"));
    QVERIFY(w->isScreenNumberUsed(2));

    // A name another tab has is ignored; blanks keep the title.
    w->slot_changeScreenName(QStringLiteral("屏幕 1"));
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("屏幕 2"));
    w->slot_changeScreenName(QStringLiteral("   "));
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("屏幕 2"));

    // Typing the default name of screen 7 reserves number 7.
    tabs->setCurrentIndex(1);
    w->slot_changeScreenName(QStringLiteral("屏幕 7"));
    QVERIFY(w->isScreenNumberUsed(7));

    int number = 0;
    // The accepted range is 1 to 256, and the blank between word and number is required: 257, 0
    // and the form without a blank are turned down below.
    QVERIFY(w->parseDefaultScreenName(QStringLiteral("屏幕 256"), &number));
    QCOMPARE(number, 256);
    QVERIFY(!w->parseDefaultScreenName(QStringLiteral("屏幕 257"), &number));
    QVERIFY(!w->parseDefaultScreenName(QStringLiteral("屏幕 0"), &number));
    QVERIFY(!w->parseDefaultScreenName(QStringLiteral("屏幕2"), &number));
}

void TestMainWindow::twoHundredFiftySeventhScreenIsRefused()
{
    MainWindow* w = m_window.get();
    for (int i = 0; i < MainWindow::MaxScreenCount; ++i)
        QVERIFY(w->addDefaultScreen());
    QCOMPARE(w->widgets().screenTabWidget()->tabText(255), QStringLiteral("屏幕 256"));
    QCOMPARE(w->sceneViews().at(255)->getScreenScene()->getSceneInfo()->getScnenIndex(), 256);
    QVERIFY(w->isScreenNumberUsed(256));
    // With all numbers taken there is no free one, and -1 says so.
    QCOMPARE(w->firstFreeScreenNumber(), -1);

    // Must exist before the signal is sent: the refusal opens a modal dialog, which would
    // otherwise wait for an answer that never comes.
    shelltest::ModalRecorder modal(1);
    emit w->widgets().screenTabWidget()->notifyAddTable(0);
    QCOMPARE(w->screenCount(), 256);
    QCOMPARE(modal.count(), 1);
    QVERIFY(modal.saw(QStringLiteral("最多只能创建256个屏幕。")));
    // A named screen takes no number, but the count still holds.
    QVERIFY(!w->createScreenTab(-1, QStringLiteral("Extra"), false));
    QCOMPARE(w->screenCount(), 256);

    // Renaming screen 256 frees its number for the next one.
    w->widgets().screenTabWidget()->setCurrentIndex(255);
    w->slot_changeScreenName(QStringLiteral("Last"));
    // The result counts from 0 while the titles count from 1: numbers 1 to 255 are still taken,
    // and 255 stands for the freed 屏幕 256. With -1 for none, a caller has to add 1 to get the
    // number in the title.
    QCOMPARE(w->firstFreeScreenNumber(), 255);
}

void TestMainWindow::rowPlacement_data()
{
    // All rows use cabinets of 500 by 500, and their expected values fit a canvas that ends at
    // 30000 in both directions.
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QPoint>("first");
    // Each coordinate is rounded to the nearest whole number: 1000.4 becomes 1000 and 200.6
    // becomes 201.
    QTest::newRow("inside") << QPointF(1000.4, 200.6) << 5 << 2 << QPoint(1000, 201);
    // The fifth cabinet would start at 29000 + 4 * 500 = 31000, past the end. The row then runs
    // the other way from the drop point, so its first cabinet is at 29000 - 2000 = 27000.
    QTest::newRow("last cabinet past the end turns back") << QPointF(29000, 0) << 5 << 1 << QPoint(27000, 0);
    // The fifth cabinet starts at 29800, still on the canvas, but ends at 30300. The row keeps its
    // direction and moves back by the 300 it hangs over, to 27500.
    QTest::newRow("overhang without a turn is pulled in") << QPointF(27800, 0) << 5 << 1 << QPoint(27500, 0);
    // Three rows need 1500, so the first can start no lower than 28500; the rows then stand at
    // 28500, 29000 and 29500 and end exactly at 30000.
    QTest::newRow("rows at the bottom") << QPointF(0, 29900) << 1 << 3 << QPoint(0, 28500);
    // 61 cabinets are 30500 wide and cannot fit. The start is held at 0 instead of going negative,
    // and the row runs over the far end.
    QTest::newRow("never before 0") << QPointF(29990, 0) << 61 << 1 << QPoint(0, 0);
}

void TestMainWindow::rowPlacement()
{
    QFETCH(QPointF, pos);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QPoint, first);
    CabinetData model;
    model.setWidth(500);
    model.setheight(500);
    model.setFactory(QStringLiteral("Bolt"));
    model.setCabinet(QStringLiteral("P4"));
    ScreenCreateParam param;
    // The list holds the address of the local model, which therefore has to outlive the call to
    // buildRowCabinets().
    param.cabinetList = {&model};
    param.columnCount = static_cast<quint16>(columns);
    param.rowCount = static_cast<quint16>(rows);
    // A static function, so the placement is tested without a screen or a scene.
    const QList<CabinetInfo*> cabinets = MainWindow::buildRowCabinets(param, pos);
    QCOMPARE(cabinets.size(), columns * rows);
    QCOMPARE(QPoint(cabinets.first()->getPositionX(), cabinets.first()->getPositionY()), first);
    // The cabinets stand edge to edge, and the list ends with the one in the last column and last
    // row. For the first data row that is 1000 + 4 * 500 = 3000.
    QCOMPARE(cabinets.last()->getPositionX(), first.x() + (columns - 1) * 500);
    QCOMPARE(cabinets.last()->getPositionY(), first.y() + (rows - 1) * 500);
    QCOMPARE(cabinets.first()->getFactory(), QStringLiteral("Bolt"));
    QCOMPARE(cabinets.first()->getCabinetName(), QStringLiteral("P4"));
    // The returned records belong to the caller.
    qDeleteAll(cabinets);
    // A default parameter set has no model in its list; the result is then an empty list.
    QVERIFY(MainWindow::buildRowCabinets(ScreenCreateParam(), pos).isEmpty());
}

void TestMainWindow::severalCabinetsTurnByTheTypedAngle()
{
    MainWindow* w = m_window.get();
    QVERIFY(w->addDefaultScreen());
    ScreenScene* scene = w->currentScene();
    const QList<CabinetControl*> items = placeRecords(scene, {record(1000, 1000), record(1300, 1000)});
    QCOMPARE(items.size(), 2);
    scene->clearSelection();
    items.at(0)->setSelected(true);
    // The two cabinets get different angles, 10 and 20, each turned while selected alone. Equal
    // start angles could not show whether the typed value is added to each cabinet's own angle.
    scene->rotateSelectedCabinets(10, false);
    scene->clearSelection();
    items.at(1)->setSelected(true);
    scene->rotateSelectedCabinets(20, false);
    // setSelected() does not drop the other selection, so from here both cabinets are selected.
    items.at(0)->setSelected(true);
    // Lets events queued by the selection change run, so the window knows how many cabinets are
    // selected before the angle arrives.
    QCoreApplication::processEvents();

    // The pane's angle box: 30 adds to each of the two.
    emit w->widgets().cabinetPropertyFrame()->signals_mappingPositionAngleValueChanged(30);
    // 10 + 30 = 40 for the first and 20 + 30 = 50 for the second. Rounding keeps small
    // floating-point differences out of the comparison.
    QCOMPARE(qRound(items.at(0)->getCabinetInfo()->getRotationAngle()), 40);
    QCOMPARE(qRound(items.at(1)->getCabinetInfo()->getRotationAngle()), 50);
    scene->getUndoStack()->undo();
    QCOMPARE(qRound(items.at(0)->getCabinetInfo()->getRotationAngle()), 10);

    // With one cabinet the value stands as it is.
    scene->clearSelection();
    items.at(0)->setSelected(true);
    QCoreApplication::processEvents();
    emit w->widgets().cabinetPropertyFrame()->signals_mappingPositionAngleValueChanged(30);
    // Undo had brought this cabinet back to 10. The result is 30 and not 40, so the value replaces
    // the angle here.
    QCOMPARE(qRound(items.at(0)->getCabinetInfo()->getRotationAngle()), 30);
}

void TestMainWindow::selectionSwitchesThePane()
{
    MainWindow* w = m_window.get();
    QVERIFY(w->addDefaultScreen());
    ScreenScene* scene = w->currentScene();
    const QList<CabinetControl*> items = placeRecords(scene, {record(100, 100), record(200, 100), record(300, 100)});
    CabinetPropertyFrame* pane = w->widgets().cabinetPropertyFrame();
    // Asks for visibility relative to the page's content, because the window itself is not shown.
    // The group is asked first, then the cabinet, then the canvas, so the first visible pane names
    // the state.
    const auto shownPane = [&]() -> QString {
        if (pane->getGroupPropertyWidget()->isVisibleTo(w->widgets().propertyTabContent()))
            return QStringLiteral("group");
        if (pane->getCabinetPropertyWidget()->isVisibleTo(w->widgets().propertyTabContent()))
            return QStringLiteral("cabinet");
        if (w->widgets().canvasPropertyFrame()->isVisibleTo(w->widgets().propertyTabContent()))
            return QStringLiteral("canvas");
        return QStringLiteral("none");
    };
    scene->clearSelection();
    QCoreApplication::processEvents();
    QCOMPARE(shownPane(), QStringLiteral("canvas"));
    // The first right tab changes its caption with the selection, from 画布 to 属性, which is why
    // startState() compares only the tabs after it.
    QCOMPARE(w->widgets().rightTabWidget()->getTabBar()->tabText(0), QStringLiteral("画布"));

    items.at(0)->setSelected(true);
    QCoreApplication::processEvents();
    QCOMPARE(shownPane(), QStringLiteral("cabinet"));
    QCOMPARE(w->widgets().rightTabWidget()->getTabBar()->tabText(0), QStringLiteral("属性"));
    // Item 0 is the leftmost cabinet thanks to the sorting in placeRecords(), hence 100.
    QCOMPARE(pane->getCabinetPositionX(), 100);
    // Offline the test display and the receiving-card sections never show.
    QVERIFY(!pane->getTestDisplayWidget()->isVisibleTo(w->widgets().propertyTabContent()));

    // Two cabinets: no common mapping position to edit (the pane shows the
    // "---" it is given as 0).
    items.at(1)->setSelected(true);
    QCoreApplication::processEvents();
    QCOMPARE(shownPane(), QStringLiteral("cabinet"));
    QCOMPARE(pane->getMappingPositionXSpinBox()->value(), 0);
    QVERIFY(!pane->getMappingPositionXSpinBox()->isEnabled());

    // A group.
    scene->setSelectAll();
    scene->setGroup();
    scene->clearSelection();
    items.at(0)->setSelected(true);
    // A click on a member selects its group.
    scene->slot_setGroupProperty(scene->getGroupOfItem(items.at(0)));
    QCoreApplication::processEvents();
    QCOMPARE(shownPane(), QStringLiteral("group"));
    // Only the start of the name is compared; what follows it is left open.
    QVERIFY(pane->controls().groupName->text().startsWith(QStringLiteral("Group")));

    scene->clearSelection();
    QCoreApplication::processEvents();
    QCOMPARE(shownPane(), QStringLiteral("canvas"));
}

void TestMainWindow::escapeAndShiftKeys()
{
    MainWindow* w = m_window.get();
    // No screen: nothing but the default handling.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(w->addDefaultScreen());
    SceneView* view = w->currentView();
    view->setSceneMode(AddCabinetMode);
    QCOMPARE(w->currentScene()->getMode(), AddCabinetMode);
    // Escape leaves the adding mode and returns to selecting.
    QTest::keyClick(w, Qt::Key_Escape);
    QCOMPARE(w->currentScene()->getMode(), SelectMode);
    // A screen whose editing is disabled stays in its mode.
    view->setEnableView(true);
    QTest::keyClick(w, Qt::Key_Escape);
    // Passing true to setEnableView() is what disables editing here: the scene is in PanMode
    // afterwards, and Escape does not change that.
    QCOMPARE(w->currentScene()->getMode(), PanMode);
    // Editing is allowed again and the scene is back in SelectMode, which the last check of this
    // test relies on.
    view->setEnableView(false);

    // Shift+F1 and Shift+H on the Property page change nothing.
    const QString status = w->statusText();
    QTest::keyClick(w, Qt::Key_H, Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(w->widgets().rightTabWidget()->currentIndex(), 0);
    QCOMPARE(w->statusText(), status);
    QCOMPARE(w->currentScene()->getMode(), SelectMode);
}

void TestMainWindow::statusMessageClearsAfterTwentySeconds()
{
    MainWindow* w = m_window.get();
    QTimer* timer = w->widgets().statusBarTimer();
    // Here the second argument true marks an error, shown in red. Compare slot_notifyToStatusBar()
    // at the end of this test, where true means success.
    w->setStatusBarMsg(QStringLiteral("first"), true);
    QCOMPARE(w->statusText(), QStringLiteral("first"));
    QCOMPARE(w->statusColor(), QColor(240, 70, 70));
    // A result stays until the operator acts: no clock runs for it.
    QVERIFY(!timer->isActive());
    // The next message replaces it at once, white again.
    w->setStatusBarMsg(QStringLiteral("second"));
    QCOMPARE(w->statusText(), QStringLiteral("second"));
    QCOMPARE(w->statusColor(), QColor(230, 230, 230));
    QVERIFY(!timer->isActive());
    // A press in the window: the result has been seen and has its 20 s.
    QTest::mouseClick(w->statusBar(), Qt::LeftButton);
    // The press, not the message, starts the clock. Until then a result could stand for any length
    // of time.
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), MainWindow::StatusMessageMs);
    QCOMPARE(MainWindow::StatusMessageMs, 20000);
    // Shows that the clock started afresh with the press; one second is left for a slow machine.
    QVERIFY(timer->remainingTime() > 19000);
    QCOMPARE(w->statusText(), QStringLiteral("second"));
    // The clock of the test: the same timer run out early.
    timer->start(1);
    // Runs the event loop and repeats the comparison until the text is gone, since the timer can
    // fire only while events are handled.
    QTRY_COMPARE(w->statusText(), QString());
    QVERIFY(!timer->isActive());
    // True stands for a good result in this slot, so the text comes in white and not in the red
    // that setStatusBarMsg() uses for true.
    w->slot_notifyToStatusBar(QStringLiteral("ok"), true);
    QCOMPARE(w->statusColor(), QColor(230, 230, 230));
}

void TestMainWindow::deviceTabOfflineShowsOnlyHotBackup()
{
    MainWindow* w = m_window.get();
    DeviceToolWidget* page = w->widgets().deviceToolWidget();
    w->setOnlineMode(false);
    QStringList shown;
    // The search goes through all levels below the page, so a button that stays visible inside a
    // nested frame is counted too.
    for (KvToolButton* button : page->findChildren<KvToolButton*>()) {
        // Visibility is measured against the page and not the screen, because this page is not the
        // current one of the ribbon.
        if (button->isVisibleTo(page))
            shown << button->objectName() + button->toolTip();
    }
    QCOMPARE(shown.size(), 1);
    QVERIFY(page->getHotBackBtn()->isVisibleTo(page));
    QVERIFY(!page->getTestDisplayBtn()->isVisibleTo(page));
    // Offline: four ribbon tabs, two right pages, the add-devices button.
    QCOMPARE(tabTexts(w->widgets().toolTabWidget()), (QStringList{"工程", "设备", "编辑", "帮助"}));
    // 监控 stood at index 3, behind the current page, so its removal leaves 编辑 at index 2 while 帮助
    // moves from 4 to 3.
    QCOMPARE(w->widgets().toolTabWidget()->currentIndex(), 2);
    QCOMPARE(w->widgets().rightTabWidget()->count(), 2);
    QVERIFY(w->widgets().addOfflineDevicesButton()->isVisibleTo(w));
    QVERIFY(!w->widgets().editToolWidget()->getSolidifyBtn()->isVisibleTo(w->widgets().editToolWidget()));
    // The locate button of the cabinet pane needs connected devices.
    CabinetPropertyFrame* pane = w->widgets().cabinetPropertyFrame();
    QWidget* testDisplay = pane->getTestDisplayWidget();
    QVERIFY(!pane->controls().beacon->isVisibleTo(testDisplay));
    // Without the locate row the section is 49 high; online it is 89, so the hidden row gives back
    // its 40 pixels.
    QCOMPARE(testDisplay->height(), 49);

    // Going online again must restore everything the offline mode took away: the tab, the third
    // right page, the buttons and the locate row.
    w->setOnlineMode(true);
    QCOMPARE(tabTexts(w->widgets().toolTabWidget()), (QStringList{"工程", "设备", "编辑", "监控", "帮助"}));
    QCOMPARE(w->widgets().rightTabWidget()->count(), 3);
    QVERIFY(page->getRefreshBtn()->isVisibleTo(page));
    QVERIFY(!w->widgets().addOfflineDevicesButton()->isVisibleTo(w));
    QVERIFY(pane->controls().beacon->isVisibleTo(testDisplay));
    QVERIFY(pane->controls().beaconCaption->isVisibleTo(testDisplay));
    QCOMPARE(testDisplay->height(), 89);
}

// The clipboard is the clones one screen holds; removing that screen must
// leave no pointer to them, and a paste on another screen still works.
void TestMainWindow::clipboardSurvivesTheRemovalOfItsScreen()
{
    MainWindow* w = m_window.get();
    QVERIFY(w->addDefaultScreen());
    QVERIFY(w->addDefaultScreen());
    TableWidgetEx* tabs = w->widgets().screenTabWidget();
    // A new screen becomes the current one, so the first has to be chosen again before anything is
    // copied from it.
    tabs->setCurrentIndex(0);
    ScreenScene* first = w->currentScene();
    const QList<CabinetControl*> items = placeRecords(first, {record(100, 100), record(200, 100)});
    for (CabinetControl* item : items)
        item->setSelected(true);
    w->slot_copyToolButtonClicked();
    QVERIFY(!w->copiedItems().isEmpty());

    // The answer 1 confirms the removal; removalQuestionClosedKeepsTheScreen() shows that other
    // answers do not.
    shelltest::ModalRecorder modal(1);
    emit tabs->signals_removeTable(0);
    QCOMPARE(modal.count(), 1);
    QVERIFY(modal.saw(QStringLiteral("是否要删除屏幕 1 ?")));
    QCOMPARE(w->screenCount(), 1);
    QVERIFY(!w->isScreenNumberUsed(1));
    // type() is a virtual call, so it reads each item itself. A pointer to a clone that went away
    // with the screen would be likely to crash here and not pass unnoticed.
    for (QGraphicsItem* item : w->copiedItems())
        QVERIFY(item->type() > 0);

    // The first scene was removed with its screen and its pointer must no longer be used; the
    // current scene is now that of the remaining screen.
    ScreenScene* second = w->currentScene();
    QCOMPARE(second->cabinetsInScene().size(), 0);
    w->slot_pasteToolButtonClicked();
    // Both copied cabinets arrive on a screen that was empty, so the clipboard kept its content as
    // well as being free of dead pointers.
    QCOMPARE(second->cabinetsInScene().size(), 2);
    // The last screen is never removed.
    emit tabs->signals_removeTable(0);
    // The recorder is still in place and would say yes to a question, so the screen stays because
    // the window refuses, not because of the answer.
    QCOMPARE(w->screenCount(), 1);
}

void TestMainWindow::removalQuestionClosedKeepsTheScreen()
{
    MainWindow* w = m_window.get();
    QVERIFY(w->addDefaultScreen());
    QVERIFY(w->addDefaultScreen());
    // Only 1 confirms. The other values stand for a question that was closed or answered
    // differently, and each of them must leave both screens.
    for (int answer : {0, 2, 255}) {
        // A new recorder in each round starts its count at 0, so the check proves that the
        // question came every time.
        shelltest::ModalRecorder modal(answer);
        emit w->widgets().screenTabWidget()->signals_removeTable(1);
        QCOMPARE(modal.count(), 1);
        QCOMPARE(w->screenCount(), 2);
    }
}

void TestMainWindow::testToolGetsTheLanguageLetter_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("letter");
    QTest::newRow("chinese") << "中文(zh-cn)" << "z";
    QTest::newRow("english") << "English(en)" << "e";
    QTest::newRow("french") << "français(fr)" << "f";
    QTest::newRow("german") << "Deutsch(de)" << "d";
    // The letter is not always the first of the language code: es gives s.
    QTest::newRow("spanish") << "español(es)" << "s";
    QTest::newRow("russian") << "русский(ru)" << "r";
    // A language without a letter of its own falls back to z, the same as Chinese.
    QTest::newRow("unknown") << "Klingon(tlh)" << "z";
}

void TestMainWindow::testToolGetsTheLanguageLetter()
{
    QFETCH(QString, language);
    QFETCH(QString, letter);
    QCOMPARE(MainWindow::testToolLetter(language), letter);

    // The tool by its path in the program folder, the letter its one argument.
    const QString path = m_window->testToolPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile tool(path);
    // An empty file with the execute permission is enough to pass for the tool, since
    // StartedPrograms keeps it from being run.
    QVERIFY(tool.open(QIODevice::WriteOnly));
    tool.close();
    QVERIFY(tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner));
    // The letter is taken from the configured language at the moment of the click, so the language
    // is set before the signal is sent.
    SystemConfigManager::getInstance()->getSystemConfig()->setLangType(language);
    StartedPrograms programs;
    emit m_window->widgets().helpToolWidget()->signal_toolVellTestClicked();
    // Comparing the whole list proves that there was exactly one start and that the letter was the
    // only argument.
    QCOMPARE(programs.started, (QList<QStringList>{{path, letter}}));
    // The file has to go: missingProgramsAreReported() requires that no tool lies at this path.
    QVERIFY(QFile::remove(path));
}

void TestMainWindow::missingProgramsAreReported()
{
    StartedPrograms programs;
    shelltest::ModalRecorder modal(1);
    // No test tool in the program folder.
    QVERIFY(!QFileInfo::exists(m_window->testToolPath()));
    m_window->slot_toolVellTestAction();
    QVERIFY(modal.saw(QStringLiteral("测试工具不存在!")));
    // No calculator on an empty search path.
    const QByteArray path = qgetenv("PATH");
    // The search path now consists of one empty folder, so no calculator installed on the machine
    // can be found.
    qputenv("PATH", m_program.path().toUtf8());
    m_window->slot_toolCalcuAction();
    // The variable belongs to the whole process. It is restored before the checks, because a
    // failing check returns at once and would leave the wrong path to the later tests.
    qputenv("PATH", path);
    QVERIFY(modal.saw(QStringLiteral("没有找到计算器程序!")));
    QVERIFY(programs.started.isEmpty());
    // A calculator on the path is started without arguments.
    const QString calculator = m_program.filePath(QStringLiteral("xcalc"));
    // xcalc is one of the names the window looks for. As with the test tool, an empty executable
    // file is enough.
    QFile file(calculator);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    qputenv("PATH", m_program.path().toUtf8());
    m_window->slot_toolCalcuAction();
    qputenv("PATH", path);
    // This is the only entry, so neither of the two failed attempts above started anything.
    QCOMPARE(programs.started, (QList<QStringList>{{calculator}}));
}

// Receives the addresses that would otherwise open in a desktop program. QDesktopServices calls
// the slot by its name, so the class must be a QObject and the slot must keep the name open and
// its QUrl parameter.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

void TestMainWindow::userGuide()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/Document/en/");
    // Clears what an interrupted run may have left, since the first check needs the folder to be
    // missing.
    QDir(folder).removeRecursively();
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    shelltest::ModalRecorder modal(1);
    m_window->setCurrentLanguage(QStringLiteral("English(en)"));
    m_window->slot_helpUserGuideAction();
    QVERIFY(modal.saw(QStringLiteral("帮助文档不存在!")));

    // An extension in capitals is no guide.
    QVERIFY(QDir().mkpath(folder));
    QFile upper(folder + QStringLiteral("Guide.PDF"));
    QVERIFY(upper.open(QIODevice::WriteOnly));
    upper.close();
    // Without this the message from the first attempt would still be recorded, and the next check
    // would pass by itself.
    modal.clear();
    m_window->slot_helpUserGuideAction();
    QVERIFY(modal.saw(QStringLiteral("帮助文档不存在!")));

    QFile guide(folder + QStringLiteral("Guide.pdf"));
    QVERIFY(guide.open(QIODevice::WriteOnly));
    guide.close();
    modal.clear();
    m_window->slot_helpUserGuideAction();
    QCOMPARE(modal.count(), 0);
    // Both files are in the folder by now, so this also shows that the one with the small
    // extension is chosen.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(folder + QStringLiteral("Guide.pdf"))});
    // The handler points to a local object and has to be removed before that object goes out of
    // scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/Document")).removeRecursively();
}

void TestMainWindow::languageSwitchRelabelsEveryArea()
{
    MainWindow* w = m_window.get();
    QVERIFY(w->addDefaultScreen());
    gallery::Language english;
    QVERIFY(english.install(QStringLiteral("en")));
    // The captions are set again by this call, so it has to follow the installation of the
    // translation.
    w->updateLanguage();
    // Every area of the table: the form, the combos, the side tabs, the
    // buttons, the status bar, the board, the ribbon, the title bar, the
    // correction row.
    QCOMPARE(w->widgets().ui()->label_info->text(),
             QCoreApplication::translate("MainWindow", "设备已变更，请重新连接，重新连接请单击此处，取消请关闭。"));
    // If the translation were missing, translate() would return its Chinese source and the
    // comparison above would hold with both sides unchanged. This check rules that out.
    QVERIFY(!w->widgets().ui()->label_info->text().contains(QStringLiteral("设备")));
    // Paired by index with the list of shown texts below: entry i is the Chinese caption that must
    // no longer stand in area i. A new area needs an entry at the same place in both.
    const QStringList chinese{"正常显示", "正视图", "设备", "属性",     "颜色",     "工程",    "编辑",
                              "帮助",     "最小化", "关闭", "校正类型", "关闭校正", "带载正常"};
    const QStringList shown{
        w->widgets().testDisplayCombo()->getItemText(0),
        w->widgets().viewCombo()->getItemText(0),
        w->widgets().leftTabWidget()->getTabBar()->tabText(0),
        w->widgets().rightTabWidget()->getTabBar()->tabText(0),
        w->widgets().rightTabWidget()->getTabBar()->tabText(1),
        w->widgets().toolTabWidget()->getTabBar()->tabText(0),
        w->widgets().toolTabWidget()->getTabBar()->tabText(2),
        w->widgets().toolTabWidget()->getTabBar()->tabText(4),
        w->getTitleBar()->titleButton(1)->toolTip(),
        w->getTitleBar()->titleButton(4)->toolTip(),
        w->widgets().correctionTypeCombo()->parentWidget()->findChild<QLabel*>()->text(),
        w->widgets().correctionTypeCombo()->getItemText(0),
        w->widgets().ui()->label_beyondCount->text(),
    };
    for (int i = 0; i < chinese.size(); ++i) {
        QVERIFY2(shown.at(i) != chinese.at(i), qPrintable(QStringLiteral("still Chinese: ") + chinese.at(i)));
        QVERIFY2(!shown.at(i).isEmpty(), qPrintable(QStringLiteral("empty: ") + chinese.at(i)));
    }
    QCOMPARE(w->widgets().testDisplayCombo()->getItemText(11), QCoreApplication::translate("MainWindow", "黑屏"));
    // The title of an existing screen is its name, not a caption, and stays as it was created.
    QCOMPARE(w->widgets().screenTabWidget()->tabText(0), QStringLiteral("屏幕 1"));

    // The way back is tested as well: after this call and another update the Chinese captions
    // return.
    english.install(QString());
    w->updateLanguage();
    QCOMPARE(w->widgets().toolTabWidget()->getTabBar()->tabText(0), QStringLiteral("工程"));
    QCOMPARE(w->widgets().testDisplayCombo()->getItemText(0), QStringLiteral("正常显示"));
}

void TestMainWindow::languageCombo()
{
    MainWindow* w = m_window.get();
    QSignalSpy spy(w, &MainWindow::signal_languageChanged);
    w->fillLanguageCombo({"中文(zh-cn)", "Klingon(tlh)", "English(en)", "русский(ru)"});
    // Klingon is left out because it is not a language the window offers. The others keep their
    // order, which puts English at index 1 and Russian at 2.
    QCOMPARE(w->widgets().languageCombo()->count(), 3);
    QCOMPARE(w->widgets().languageCombo()->getItemText(1), QStringLiteral("English(en)"));
    QCOMPARE(spy.count(), 0);
    w->selectLanguageItem(QStringLiteral("русский(ru)"));
    QCOMPARE(w->widgets().languageCombo()->currentIndex(), 2);
    // Neither filling the list nor selecting from code reports a change; only a pick in the combo
    // does, as the next step shows.
    QCOMPARE(spy.count(), 0);
    w->widgets().languageCombo()->setCurrentIndex(1);
    QCOMPARE(spy.count(), 1);
    // The second argument of the signal carries the text of the entry.
    QCOMPARE(spy.first().at(1).toString(), QStringLiteral("English(en)"));
    QCOMPARE(SystemConfigManager::getInstance()->getSystemConfig()->getLangType(), QStringLiteral("English(en)"));
    // A language the choice does not offer (set in the language file) shows
    // no entry: picking English, which the choice showed before, changes it.
    w->selectLanguageItem(QStringLiteral("Deutsch(de)"));
    QCOMPARE(w->widgets().languageCombo()->currentIndex(), -1);
    QCOMPARE(spy.count(), 1);
    // Index 1 was the last one picked. Had the combo stayed there, setting it again would be no
    // change and no signal would come; from -1 it is one.
    w->widgets().languageCombo()->setCurrentIndex(1);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(1).toString(), QStringLiteral("English(en)"));
    w->fillLanguageCombo({});
    QCOMPARE(w->widgets().languageCombo()->count(), 0);
    // An index that no longer exists in the emptied list is ignored, and the count stays at 2.
    w->slot_languageChange(0);
    QCOMPARE(spy.count(), 2);
}

// Closed by its title bar's ✕ on a full disk: the window says that its
// settings were not saved, and config.cfg stays as it was.
void TestMainWindow::closeOnAFullDiskSaysTheSettingsStayed()
{
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    // Writes a good file first, whose bytes are the reference for the comparison at the end.
    QVERIFY(manager->saveSystemConfig());
    QFile file(m_config.filePath(QStringLiteral("config.cfg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // An empty reference would prove nothing, since an emptied file would match it.
    QVERIFY(!before.isEmpty());
    // Makes the settings differ from the file, so a save that did get through would change its
    // bytes.
    manager->getSystemConfig()->setLangType(QStringLiteral("changed"));
    m_window->show();
    QStringList asked;
    // Collects the text of every label in each dialog and then answers with 1, so the closing can
    // go on without an operator.
    ribbon::Answerer answerer([&asked](QDialog* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            asked << label->text();
        return 1;
    });
    // Only the click runs while writes fail; the comparison afterwards reads the disk under normal
    // conditions.
    QVERIFY(FullDisk::whileWritesFail([&] {
            m_window->getTitleBar()->titleButton(4)->click();
    }));
    // Several texts may have been collected. One that begins with the failure message is enough,
    // and what follows the colon is left open.
    bool shown = false;
    for (const QString& text : asked)
        shown = shown || text.startsWith(QStringLiteral("配置保存失败："));
    QVERIFY2(shown, qPrintable(asked.join(QLatin1Char('/'))));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old content must be there byte for byte: a failed save may neither empty the file nor
    // leave it half written.
    QCOMPARE(file.readAll(), before);
    // The singleton still holds the language "changed", so a fresh configuration is set up before
    // anything else uses it.
    QVERIFY(ribbon::freshSystemConfig(m_config));
}

// Supplies main() with the application object the widgets need. The include after it brings in the
// meta-object code, required because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow_window.moc"
