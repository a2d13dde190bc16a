// The monitoring configuration page, its selector, its row controls, the
// three-handle slider and its dialogs, over a controller fed as the monitor
// link does. What the page wrote is read from the live configuration's JSON.
#include "ConfigPageFixture.h"

#include "CardConfigDialogs.h"
#include "CheckBoxEx.h"
#include "ConfigCabinetItem.h"
#include "DataSourceDialogs.h"
#include "KvTabWidget.h"
#include "LabelEx.h"
#include "ModalSeam.h"
#include "MonitorContentDataItemWidget.h"
#include "MonitorDevSourceCfg.h"
#include "MultiSlider.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "ScreenBoxSelecte.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "SignalSourceConfig.h"
#include "SignalSourceTypeConfig.h"
#include "fixtures/GallerySupport.h"

#include <kvwidgets/TitleBar.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

using namespace monitorhub;

using namespace configfixture;

// Runs as a Qt Test program in which each private slot is a test and a slot ending in _data
// supplies the rows for the test of the same name. The page tests share one path: screens are
// delivered to a StatusModelController, the page is attached to it, and notify makes the page load
// them. A test then clicks boxes, moves sliders or opens dialogs, and compares the controller's
// records, or their JSON taken before and after, with what the widgets show. Controllers, pages
// and dialogs are built anew inside each test, so no test depends on another's edits. The dialog
// answerer in ModalSeam is process-wide instead, and the test that sets it must clear it.
class TestMonitorHubConfig : public QObject
{
    Q_OBJECT
private slots:
    void sliderKeepsHandleOrder_data();
    void sliderKeepsHandleOrder();
    void rowControlModes();
    void selectorStates();
    void selectorHalfStateLooksPartial();
    void selectorWidensForLongNames();
    void cycleShown_data();
    void cycleShown();
    void returnShowsWithoutWriting();
    void defaultsWhenNothingSelected();
    void buttonRules_data();
    void buttonRules();
    void monitorCardSwitch();
    void showingWritesNothing();
    void selectionSurvivesPoll();
    void pageShowsTheScreenTheOperatorIsOn();
    void screenWithoutCabinets();
    void errorRateUnitFollowsLanguage();
    void speedAndSecondsInTheUsersLanguage_data();
    void speedAndSecondsInTheUsersLanguage();
    void editsReachSelectedScreensOnly();
    void saveCopiesIntoTemporary();
    void sourceDialogTable();
    void sourceDialogRevertsLastSource();
    void sourceDialogRefusesDuplicates();
    void sourceChoicesStored();
    void voltageDialogHeight_data();
    void voltageDialogHeight();
    void dataSourceWrittenToTickedScreens();
    void powerNormalisesWorkingCopy();
    void powerCountPerSource();
    void monitorCardUncheckedCountsZero();
    void fanCountNeedsMonitorCard();
    void dialogCancelKeepsLive_data();
    void dialogCancelKeepsLive();
    void goldenFile();
    void brokenFilesKeepDefaults_data();
    void brokenFilesKeepDefaults();

private:
    // Bundles a controller and a page that already shows its screens, so a test can start with an
    // edit. Without an argument it holds the fixture's single screen.
    struct Page
    {
        // Declared before the page on purpose of lifetime: members are destroyed in reverse order,
        // so the page goes first and never outlives the controller it points to.
        StatusModelController controller;
        MonitorConfigWidget page;
        explicit Page(const QStringList& screens = {screenfixture::Screen})
        {
            // The order matters: the screens must be in the controller before the page is attached
            // and told to load, or the first load would find none and select none.
            deliverScreens(controller, screens);
            page.setModelController(&controller);
            notify(controller);
        }
    };
};

// ---- MultiSlider -----------------------------------------------------------

void TestMonitorHubConfig::sliderKeepsHandleOrder_data()
{
    // pressAt and moveTo are track values, not pixels. dragged is the handle index, 0 for lower, 1
    // for current and 2 for upper, and values lists the three results in that order.
    QTest::addColumn<double>("pressAt");
    QTest::addColumn<double>("moveTo");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<QVector<double>>("values");
    // Track 0..12 over 200 px (handles at 2, 6, 10).
    QTest::newRow("lower toward current stops at it") << 2.0 << 9.0 << 0 << QVector<double>{6, 6, 10};
    // The press at 10 takes the upper handle. Moving it to 1 would pass the current handle at 6,
    // so it stops there and the lower handle keeps its 2.
    QTest::newRow("upper below current stops at it") << 10.0 << 1.0 << 2 << QVector<double>{2, 6, 6};
    // 6.5 lies nearest to the handle at 6, so the current handle moves. Its target 11.5 is beyond
    // the upper handle, which holds it at 10.
    QTest::newRow("current stays between") << 6.5 << 11.5 << 1 << QVector<double>{2, 10, 10};
    // The target -5 lies left of the track. The lower handle has no neighbour on that side, so the
    // range minimum 0 is what stops it.
    QTest::newRow("lower to the track's start") << 1.0 << -5.0 << 0 << QVector<double>{0, 6, 10};
    QTest::newRow("upper past the end") << 11.0 << 30.0 << 2 << QVector<double>{2, 6, 12};
}

// Drags one handle with real mouse events and checks three things: the handles never cross, the
// moved handle alone reports, and a disabled slider ignores the mouse.
void TestMonitorHubConfig::sliderKeepsHandleOrder()
{
    QFETCH(double, pressAt);
    QFETCH(double, moveTo);
    QFETCH(int, dragged);
    QFETCH(QVector<double>, values);
    MultiSlider slider;
    // A width of 212 leaves the 200 px track the rows count on, so one unit is 200 / 12, about
    // 16.7 px, and one pixel is 0.06 units.
    slider.resize(212, 20);
    slider.setMinRange(0);
    slider.setMaxRange(12);
    slider.setCurRange(6);
    slider.setMinValue(2);
    slider.setMaxValue(10);
    slider.setCurValue(6);
    // The spies are attached after the setters above, so the setup's own changes are not counted
    // as reports of the drag.
    QSignalSpy lower(&slider, &MultiSlider::minValueChanged);
    QSignalSpy current(&slider, &MultiSlider::curValueChanged);
    QSignalSpy upper(&slider, &MultiSlider::maxValueChanged);
    // Checks the hit test by itself before the drag relies on it. If the wrong handle were picked,
    // this line fails rather than the less telling value comparisons below.
    QCOMPARE(int(slider.nearestHandle(slider.positionOf(float(pressAt)))), dragged);
    const int y = slider.height() / 2;
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(qRound(slider.positionOf(float(pressAt))), y));
    // positionOf gets a value inside the track, and the part of moveTo outside it is added as 16
    // px per unit. For -5 that is the start minus 80 px, for 30 the end plus 18 * 16 = 288 px. The
    // left button is set as held, which makes the move a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(slider.positionOf(float(qBound(0.0, moveTo, 12.0))) + (moveTo - qBound(0.0, moveTo, 12.0)) * 16, y),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &move);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, move.pos());
    // Mouse positions are whole pixels, so a value can be off by some hundredths. Doubling,
    // rounding and halving snaps it to the nearest 0.5, for example 6.03 to 12 / 2 = 6.0.
    QCOMPARE(qRound(slider.minValue() * 2) / 2.0, values[0]);
    QCOMPARE(qRound(slider.curValue() * 2) / 2.0, values[1]);
    QCOMPARE(qRound(slider.maxValue() * 2) / 2.0, values[2]);
    // The order is checked on the raw values too, since the rounding above would hide a crossing
    // of a few hundredths.
    QVERIFY(slider.minValue() <= slider.curValue() && slider.curValue() <= slider.maxValue());
    // Only the dragged handle reported, and it reported its last value.
    QSignalSpy* spies[3] = {&lower, &current, &upper};
    // A spy must be empty exactly when its index is not the dragged one, so this catches a silent
    // dragged handle as well as a neighbour that reports without having moved.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(spies[i]->isEmpty(), i != dragged);
    // The last report is compared with the getter unrounded: a listener that only follows the
    // signals must end up with the very value the slider holds.
    const float last = spies[dragged]->last().at(0).toFloat();
    QCOMPARE(last, dragged == 0 ? slider.minValue() : dragged == 1 ? slider.curValue() : slider.maxValue());

    // The program's changes report too; the same value again reports nothing.
    lower.clear();
    // The lower value is 6, 2, 2, 0 or 2 at this point, depending on the row. None of them is 1,
    // so the first call is a change in every row and the second is not.
    slider.setMinValue(1);
    slider.setMinValue(1);
    QCOMPARE(lower.size(), 1);
    slider.setMultiSliderDisabled(true);
    QVERIFY(!slider.isEnabled());
    // The count stays at 1, so a press near the left end of a disabled slider must not pull the
    // lower handle there.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(1, y));
    QCOMPARE(lower.size(), 1);
}

// Walks one row through its display modes. At each step the plain slider, the three-handle slider
// and the default label are checked together, so that two of them never show at once.
void TestMonitorHubConfig::rowControlModes()
{
    // isVisible is true only when the ancestors are shown as well, so the row needs a host on
    // screen before its children can be tested this way.
    QWidget host;
    auto* row = new MonitorContentDataItemWidget(&host);
    host.show();
    QVERIFY(row->valueSlider()->isVisible());
    QVERIFY(!row->multiSlider()->isVisible() && !row->defaultConfigLabel()->isVisible());
    QCOMPARE(row->labelCombination()->firstLabelText(), QStringLiteral("----"));
    // The spy is in place before setRange, so the single report counted below also means that
    // changing the range announced nothing.
    QSignalSpy value(row, &MonitorContentDataItemWidget::signal_monitorValueChange);
    row->valueSlider()->setRange(0, 100);
    row->valueSlider()->setValue(12);
    row->valueSlider()->setValue(12);
    QCOMPARE(value.size(), 1);
    row->setMultiSliderMode(true);
    QVERIFY(row->multiSlider()->isVisible() && !row->valueSlider()->isVisible());
    QSignalSpy current(row, &MonitorContentDataItemWidget::signal_curValueChanged);
    // The handle's change must travel from the inner slider out through the row's own signal,
    // which is what users of the row listen to.
    row->multiSlider()->setCurValue(70.5f);
    QCOMPARE(current.size(), 1);
    row->setMultiSliderMode(false);
    QVERIFY(!row->multiSlider()->isVisible() && row->valueSlider()->isVisible());
    row->setDefaultConfigMode(true);
    QVERIFY(row->defaultConfigLabel()->isVisible() && !row->valueSlider()->isVisible());
    // Leaving the default mode brings back neither slider. The row stays empty until a slider mode
    // is set, so code that switches back must not expect the former slider to return by itself.
    row->setDefaultConfigMode(false);
    QVERIFY(!row->defaultConfigLabel()->isVisible() && !row->valueSlider()->isVisible()
            && !row->multiSlider()->isVisible());
    // Both sliders are hidden here, yet both must be disabled, so the state already holds
    // whichever of them is shown next.
    row->setSlidersDisabled(true);
    QVERIFY(!row->valueSlider()->isEnabled() && !row->multiSlider()->isEnabled());
}

// ---- selector --------------------------------------------------------------

void TestMonitorHubConfig::selectorStates()
{
    // The state codes run against intuition: 0 means all checked, 1 none and 2 some. The clicks
    // below pass through 2, 2, 0 and end at 1.
    ScreenBoxSelecte selector;
    selector.setScreenList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QSignalSpy items(&selector, &ScreenBoxSelecte::signal_selectedItem);
    QSignalSpy all(&selector, &ScreenBoxSelecte::signal_selectedAllScreen);
    QList<QCheckBox*> boxes = selector.screenBoxes();
    QCOMPARE(boxes.size(), 3);
    // A name without a box leaves the clicks working.
    selector.selectScreen(QStringLiteral("nobody"));
    QCOMPARE(items.size(), 0);
    boxes[0]->click();
    QCOMPARE(selector.selectAllState(), 2);
    // The class property carries the partial look to the style, so it has to change together with
    // the state code.
    QCOMPARE(selector.selectAllBox()->property("class").toString(), QStringLiteral("isHalfSelectCheckBox"));
    boxes[2]->click();
    QCOMPARE(selector.selectAllState(), 2);
    // Two boxes are checked now, and the current screen is the one checked last, not the first in
    // the list.
    QCOMPARE(selector.currentScreen(), QStringLiteral("C"));
    boxes[1]->click();
    QCOMPARE(selector.selectAllState(), 0);
    QCOMPARE(items.size(), 3);
    // The boxes were clicked in the order A, C, B, but the signal carries the names in list order.
    // Receivers may therefore rely on the screens' order, not on the click order.
    QCOMPARE(items.last().at(0).value<QList<QString>>(),
             (QList<QString>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    boxes[2]->click();
    boxes[1]->click();
    // With C and then B unchecked, the current screen falls back to A, the one box still checked.
    // It must never name an unchecked screen.
    QCOMPARE(selector.currentScreen(), QStringLiteral("A"));
    // Select all while some are checked: all off, state 1.
    selector.selectAllBox()->click();
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first().at(0).toBool(), false);
    QCOMPARE(selector.selectAllState(), 1);
    // With nothing checked the current screen is an empty name, which callers must be ready to
    // get.
    QVERIFY(selector.currentScreen().isEmpty());
    for (QCheckBox* box : boxes)
        QVERIFY(!box->isChecked());
}

// Some screens checked must not look like all checked: the select-all box
// draws three different indicators for none, some and all.
void TestMonitorHubConfig::selectorHalfStateLooksPartial()
{
    // Two screens are enough: one checked gives the partial state, and one more click leads
    // straight to all.
    ScreenBoxSelecte selector;
    selector.setScreenList({QStringLiteral("A"), QStringLiteral("B")});
    selector.resize(200, 200);
    selector.show();
    // Wait for the window to be exposed, so all three pictures are taken from a widget that is
    // shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QCheckBox* all = selector.selectAllBox();
    // Grabs the box as it is really painted. Comparing pixels catches a style that ignores the
    // state, which a check of the state code or the property would let through.
    auto picture = [all] { return all->grab().toImage(); };
    const QImage none = picture();
    selector.selectScreen(QStringLiteral("A"));
    QCOMPARE(selector.selectAllState(), 2);
    const QImage some = picture();
    selector.screenBoxes().at(1)->click();
    QCOMPARE(selector.selectAllState(), 0);
    const QImage every = picture();
    QVERIFY2(some != every, "the partly-selected state looks like all selected");
    QVERIFY(some != none);
    QVERIFY(every != none);
}

// Measures a name that just fails to fit the normal box and checks that the box grows for it,
// while a short name keeps the standard width.
void TestMonitorHubConfig::selectorWidensForLongNames()
{
    ScreenBoxSelecte selector;
    QCheckBox probe;
    // The name is measured in the selector's font, because a width taken in another font would not
    // tell whether the text fits its box.
    probe.setFont(selector.font());
    const QFontMetrics metrics(probe.font());
    // Wider than the box's 72 pixels of text room by one pixel, and a short one.
    QString wide = QStringLiteral("W");
    // Growing the name by a narrow letter stops it just past the limit, whatever font the machine
    // has. A fixed text could fit on one machine and not on another.
    while (metrics.horizontalAdvance(wide) < 73)
        wide += QLatin1Char('i');
    QVERIFY(metrics.horizontalAdvance(wide) >= 73);
    selector.setScreenList({wide, QStringLiteral("Lo")});
    // The long name widens its box and shows whole: two screens whose names
    // begin alike never read the same.
    QCheckBox* longer = selector.screenBoxes().at(0);
    QCOMPARE(longer->text(), wide);
    QVERIFY(longer->toolTip().isEmpty());
    QVERIFY(longer->width() > 100);
    // The box also keeps the name in a property, which must hold the full text, since that is what
    // identifies the screen.
    QCOMPARE(longer->property("checkBoxData").toString(), wide);
    QVERIFY(selector.screenBoxes().at(1)->toolTip().isEmpty());
    QCOMPARE(selector.screenBoxes().at(1)->text(), QStringLiteral("Lo"));
    QCOMPARE(selector.screenBoxes().at(1)->width(), 100);
}

// ---- global settings -------------------------------------------------------

void TestMonitorHubConfig::cycleShown_data()
{
    // stored is in milliseconds as the model keeps it, shown in seconds as the spin box displays
    // it, with 30 as the lowest value the box can show.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    // 29999 / 1000 gives 29, which is below the box's minimum, so 30 is shown.
    QTest::newRow("below 30 s") << 29999 << 30;
    QTest::newRow("whole minute") << 60000 << 60;
    // 61500 / 1000 gives 61. The half second is dropped and not rounded up to 62.
    QTest::newRow("seconds truncated") << 61500 << 61;
    QTest::newRow("model minimum") << 1000 << 30;
}

// Changes the model behind the page's back and lets notify bring the new values in, the same way a
// poll would.
void TestMonitorHubConfig::cycleShown()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    Page p;
    p.controller.getMonitorConfigData()->setRefreshCycle(stored);
    p.controller.getMonitorConfigData()->setRetryTime(2);
    notify(p.controller);
    QCOMPARE(p.page.refreshCycleBox()->value(), shown);
    QCOMPARE(p.page.retryBox()->value(), 2);
}

// Return must only tidy the text in the box. Writing and announcing happen when the focus leaves
// it, so a value confirmed with Return and then left is sent once and not twice.
void TestMonitorHubConfig::returnShowsWithoutWriting()
{
    Page p;
    p.page.show();
    // Focus events reach a widget only in the active window. Without this the write on leaving the
    // box would never be triggered.
    QApplication::setActiveWindow(&p.page);
    QVERIFY(QTest::qWaitForWindowActive(&p.page));
    QSignalSpy refresh(&p.controller, &StatusModelController::signal_notiftyRefreshCommand);
    const QByteArray before = configJson(p.controller);
    QSpinBox* cycle = p.page.refreshCycleBox();
    cycle->setFocus();
    QTRY_VERIFY(cycle->hasFocus());
    // Selecting the old text first makes the typed digit replace it rather than join it.
    cycle->selectAll();
    QTest::keyClicks(cycle, QStringLiteral("5"));
    QTest::keyClick(cycle, Qt::Key_Return);
    // 5 is below the minimum, so Return corrects the text to 30 while the model stays untouched.
    QCOMPARE(cycle->text(), QStringLiteral("30"));
    QCOMPARE(refresh.size(), 0);
    QCOMPARE(configJson(p.controller), before);
    // Leaving the box writes, and announces once.
    p.page.retryBox()->setFocus();
    QTRY_VERIFY(!cycle->hasFocus());
    // The box holds seconds and the model milliseconds: the corrected 30 is stored as 30 * 1000.
    // The typed 5 must never arrive here.
    QCOMPARE(p.controller.getMonitorConfigData()->getRefreshCycle(), 30000);
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(refresh.first().at(0).value<enum_socket_cmd_Type>(), Cmd_MonitorConfig);
    // Return in the retry box writes nothing either.
    QSpinBox* retry = p.page.retryBox();
    retry->selectAll();
    QTest::keyClicks(retry, QStringLiteral("3"));
    // Key_Enter is the keypad's key, Key_Return above the main one. Both need the same treatment.
    QTest::keyClick(retry, Qt::Key_Enter);
    QCOMPARE(retry->text(), QStringLiteral("3"));
    QCOMPARE(p.controller.getMonitorConfigData()->getRetryTime(), 0);
    QCOMPARE(refresh.size(), 1);
    p.page.autoRefreshBox()->setFocus();
    // Focus changes can arrive later through the event loop, so the stored value is polled for
    // instead of being read once.
    QTRY_COMPARE(p.controller.getMonitorConfigData()->getRetryTime(), 3);
    QCOMPARE(refresh.size(), 2);
}

// With no screen checked the page has no record to show. It must fall back to default values and
// lock everything that belongs to a screen, so that no edit is made that has nowhere to go.
void TestMonitorHubConfig::defaultsWhenNothingSelected()
{
    Page p;
    p.page.show();
    p.page.screenSelector()->selectAllBox()->click(); // every screen was checked: all off
    QVERIFY(p.page.selectedScreens().isEmpty());
    // Returns one of a row's three label texts: 0 is the first, 1 the second and any other number
    // the third.
    auto label = [&p](int row, int which = 0) {
        MultiLabelCombination* l = p.page.rowControl(row)->labelCombination();
        return which == 0 ? l->firstLabelText() : which == 1 ? l->secondLabelText() : l->thirdLabelText();
    };
    QCOMPARE(label(MonitorConfigWidget::RowTemperature), QStringLiteral("66 °C"));
    QCOMPARE(label(MonitorConfigWidget::RowHumidity), QStringLiteral("100%"));
    // The voltage and power rows both show three limits, one for each handle of the three-handle
    // slider, and share the same defaults.
    for (int row : {int(MonitorConfigWidget::RowVoltage), int(MonitorConfigWidget::RowPower)}) {
        QCOMPARE(label(row, 0), QStringLiteral("3.40 V"));
        QCOMPARE(label(row, 1), QStringLiteral("3.80 V"));
        QCOMPARE(label(row, 2), QStringLiteral("5.50 V"));
    }
    QCOMPARE(label(MonitorConfigWidget::RowFan), QStringLiteral("1000 转/分"));
    QVERIFY(label(MonitorConfigWidget::RowErrorRate).startsWith(QStringLiteral("25 ")));
    QVERIFY(!p.page.monitorCardBox()->isChecked() && !p.page.hubBox()->isChecked()
            && !p.page.smartModuleBox()->isChecked());
    QVERIFY(!p.page.itemTable()->isEnabled());
    QVERIFY(!p.page.monitorCardBox()->isEnabled());
    // Runs over every row up to RowCount, so a row added later is covered without a change here.
    for (int row = 0; row < MonitorConfigWidget::RowCount; ++row)
        QVERIFY(!p.page.rowCheckBox(row)->isEnabled());
    // The global settings stay editable.
    QVERIFY(p.page.refreshCycleBox()->isEnabled() && p.page.autoRefreshBox()->isEnabled());
    QVERIFY(p.page.screenSelector()->selectAllBox()->isEnabled());
}

void TestMonitorHubConfig::buttonRules_data()
{
    // m, h and s are the wanted states of the monitor card, HUB and smart module boxes. The last
    // three columns tell whether the button of that row is offered.
    QTest::addColumn<bool>("m");
    QTest::addColumn<bool>("h");
    QTest::addColumn<bool>("s");
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<bool>("humidity");
    QTest::addColumn<bool>("voltage");
    QTest::newRow("none") << false << false << false << false << false << false;
    // In these rows HUB alone offers temperature and voltage but not humidity, which appears once
    // the lamp panel is on.
    QTest::newRow("HUB") << false << true << false << true << false << true;
    // The monitor card alone adds only the voltage button; temperature needs HUB or the lamp panel
    // here.
    QTest::newRow("monitor card") << true << false << false << false << false << true;
    QTest::newRow("HUB and lamp panel") << false << true << true << true << true << true;
    QTest::newRow("monitor card and lamp panel") << true << false << true << true << true << true;
}

// Brings the three boxes into the row's state by clicking, then checks the record and the buttons,
// so the path from box to model and the display rule are tested together.
void TestMonitorHubConfig::buttonRules()
{
    QFETCH(bool, m);
    QFETCH(bool, h);
    QFETCH(bool, s);
    Page p;
    p.page.show();
    ScreenMonitorConfig* screen = screenConfig(p.controller, screenfixture::Screen);
    // The casts give all three pairs one type, which the braced list in the loop needs.
    for (auto pair : {qMakePair(static_cast<QCheckBox*>(p.page.monitorCardBox()), m),
                      qMakePair(static_cast<QCheckBox*>(p.page.hubBox()), h),
                      qMakePair(static_cast<QCheckBox*>(p.page.smartModuleBox()), s)}) {
        // A click toggles, so a box that already has the wanted state must be left alone or it
        // would end up the wrong way round.
        if (pair.first->isChecked() != pair.second)
            pair.first->click();
    }
    QCOMPARE(screen->getIsCollectMonitorCardInfo(), m);
    QCOMPARE(screen->getIsCollectHubCardInfo(), h);
    QCOMPARE(screen->getIsCollectSmartModuleInfo(), s);
    // The humidity row itself stays hidden; its button follows the rule.
    QTEST(!p.page.rowButton(MonitorConfigWidget::RowTemperature)->isHidden(), "temperature");
    // isHidden reads the button's own flag. isVisible would be false for every button inside a
    // hidden row and could not tell the rule's result.
    QTEST(!p.page.rowButton(MonitorConfigWidget::RowHumidity)->isHidden(), "humidity");
    QTEST(!p.page.rowButton(MonitorConfigWidget::RowVoltage)->isHidden(), "voltage");
    // The fan button needs the monitor card and the fan collected.
    QCOMPARE(p.page.rowButton(MonitorConfigWidget::RowFan)->isEnabled(),
             m && p.page.rowCheckBox(MonitorConfigWidget::RowFan)->isChecked());
}

// Turns the monitor card on and off again. What depends on the card must go with it, in the model
// as well as on the page.
void TestMonitorHubConfig::monitorCardSwitch()
{
    Page p;
    p.page.show();
    ScreenMonitorConfig* screen = screenConfig(p.controller, screenfixture::Screen);
    p.page.monitorCardBox()->click();
    QVERIFY(screen->getIsCollectMonitorCardInfo());
    QVERIFY(p.page.monitorCardButton()->isEnabled());
    QVERIFY(p.page.rowCheckBox(MonitorConfigWidget::RowFan)->isEnabled());
    // Turning the card on starts humidity collection by itself, without a click on the humidity
    // row.
    QVERIFY(screen->getHumidityConfigInfo()->getIsCollect());
    // Fan and door are clicked while the card is on, so the off step has to deal with rows the
    // operator has handled, not just with untouched ones.
    p.page.rowCheckBox(MonitorConfigWidget::RowFan)->click();
    p.page.rowCheckBox(MonitorConfigWidget::RowDoor)->click();
    p.page.monitorCardBox()->click();
    QVERIFY(!screen->getIsCollectMonitorCardInfo());
    // All the flags that rely on the card are cleared in the record too. If only the boxes were
    // cleared, collection would go on for a card that is no longer read.
    QVERIFY(!screen->getIsCollectFan() && !screen->getIsCollectGateStatus() && !screen->getIsCollectFogStatus());
    QVERIFY(!screen->getHumidityConfigInfo()->getIsCollect());
    for (int row : {int(MonitorConfigWidget::RowFan), int(MonitorConfigWidget::RowDoor),
                    int(MonitorConfigWidget::RowSmoke), int(MonitorConfigWidget::RowHumidity)}) {
        QVERIFY(!p.page.rowCheckBox(row)->isEnabled());
        QVERIFY(!p.page.rowCheckBox(row)->isChecked());
    }
    // Without this check an empty cabinet list would let the loop below pass without testing
    // anything.
    QVERIFY(!screen->getListCabinetsInScreen().isEmpty());
    for (CabinetMonitorConfig* cabinet : screen->getListCabinetsInScreen())
        QCOMPARE(cabinet->getVoltageExConfigInfo()->getCollectType(), 5);
    QVERIFY(!p.page.monitorCardButton()->isEnabled());
}

void TestMonitorHubConfig::showingWritesNothing()
{
    // One screen with monitor cards and fans collected beside one without:
    // loading and showing either must leave both records as they are.
    StatusModelController controller;
    // The two screens must differ in the monitor card flag. Showing Hall unchecks the card box,
    // and if that ran the same code as an operator's click, Lobby's fan and door flags would be
    // cleared along with it.
    deliverScreens(controller, {QStringLiteral("Lobby"), QStringLiteral("Hall")});
    ScreenMonitorConfig* lobby = screenConfig(controller, QStringLiteral("Lobby"));
    // The flags are set on the records directly, before a page exists, so the page meets them as
    // loaded data and not as its own edits.
    lobby->setIsCollectMonitorCardInfo(true);
    lobby->setIsCollectFan(true);
    lobby->setIsCollectGateStatus(true);
    screenConfig(controller, QStringLiteral("Hall"))->setIsCollectMonitorCardInfo(false);
    // Taken before the page is built, so a write during attaching or first loading would be
    // noticed as well.
    const QByteArray before = configJson(controller);
    MonitorConfigWidget page;
    page.setModelController(&controller);
    notify(controller);
    // The second notify brings an unchanged screen list and must be just as free of writes as the
    // first.
    notify(controller);
    QCOMPARE(page.selectedScreens(), (QList<QString>{QStringLiteral("Lobby"), QStringLiteral("Hall")}));
    page.screenSelector()->screenBoxes().at(1)->click(); // Lobby alone
    page.screenSelector()->screenBoxes().at(1)->click(); // Hall back: shown
    // The JSON covers both records at once, so a change to any stored field of either screen shows
    // here.
    QCOMPARE(configJson(controller), before);
    QVERIFY(lobby->getIsCollectFan());
}

// The model is polled again and again while the operator works. A poll with the same screens must
// keep the selection, or the next edit would go to screens the operator had unchecked.
void TestMonitorHubConfig::selectionSurvivesPoll()
{
    Page p({QStringLiteral("Lobby"), QStringLiteral("Hall")});
    p.page.show();
    ScreenBoxSelecte* selector = p.page.screenSelector();
    selector->screenBoxes().at(1)->click();
    QCOMPARE(p.page.selectedScreens(), QList<QString>{QStringLiteral("Lobby")});
    // The pointer is kept to show that the poll leaves the very same box in place instead of
    // making an equal new one.
    QCheckBox* box = selector->screenBoxes().at(0);
    notify(p.controller);
    // The same boxes, the same selection: the next edit goes to Lobby only.
    QCOMPARE(selector->screenBoxes().at(0), box);
    QCOMPARE(p.page.selectedScreens(), QList<QString>{QStringLiteral("Lobby")});
    QCOMPARE(selector->selectAllState(), 2);
    p.page.rowControl(MonitorConfigWidget::RowTemperature)->valueSlider()->setValue(30);
    QCOMPARE(screenConfig(p.controller, QStringLiteral("Lobby"))->getTempretureConfigInfo()->getThresholdVal(), 30.0);
    // Hall was unchecked before the poll, so it still holds the default of 66.
    QCOMPARE(screenConfig(p.controller, QStringLiteral("Hall"))->getTempretureConfigInfo()->getThresholdVal(), 66.0);
    // A new screen list rebuilds and selects every screen again.
    deliverScreens(p.controller, {QStringLiteral("Lobby"), QStringLiteral("Hall"), QStringLiteral("Roof")});
    notify(p.controller);
    QCOMPARE(selector->screenBoxes().size(), 3);
    // Hall had been unchecked, yet after the list changed all three are selected. Lobby alone as
    // the selection lasts only as long as the list stays the same.
    QCOMPARE(p.page.selectedScreens().size(), 3);
    QCOMPARE(selector->selectAllState(), 0);
}

// Ticked screens may hold different values and the page shows one of them:
// the topmost when the page loads, then the one the operator ticks, kept
// over "全选" and over a poll.
void TestMonitorHubConfig::pageShowsTheScreenTheOperatorIsOn()
{
    const QStringList names{QStringLiteral("Lobby"), QStringLiteral("Hall"), QStringLiteral("Roof")};
    StatusModelController controller;
    deliverScreens(controller, names);
    // Gives the screens 10, 20 and 30, so the number in the label tells which screen the page is
    // showing.
    for (int i = 0; i < names.size(); ++i)
        screenConfig(controller, names.at(i))->setThresholdErrorRate(10 * (i + 1));
    MonitorConfigWidget page;
    page.setModelController(&controller);
    notify(controller);
    page.show();
    auto rate
        = [&page] { return page.rowControl(MonitorConfigWidget::RowErrorRate)->labelCombination()->firstLabelText(); };
    ScreenBoxSelecte* selector = page.screenSelector();
    // The boxes are fetched once and used across the notify below, which works because a poll with
    // the same names does not rebuild them.
    const QList<QCheckBox*> boxes = selector->screenBoxes();
    QCOMPARE(rate(), QStringLiteral("10 个"));
    boxes.at(0)->click(); // Lobby off: the topmost ticked one
    QCOMPARE(rate(), QStringLiteral("20 个"));
    boxes.at(0)->click(); // Lobby back: shown
    QCOMPARE(rate(), QStringLiteral("10 个"));
    boxes.at(2)->click();
    boxes.at(2)->click(); // Roof back: shown
    QCOMPARE(rate(), QStringLiteral("30 个"));
    notify(controller);
    // The topmost ticked screen is Lobby with 10. Still seeing 30 shows that the poll keeps the
    // operator's screen and does not start over.
    QCOMPARE(rate(), QStringLiteral("30 个"));
    selector->selectAllBox()->click(); // none: the defaults
    QCOMPARE(rate(), QStringLiteral("25 个"));
    selector->selectAllBox()->click(); // all again: Roof still
    QCOMPARE(page.selectedScreens().size(), 3);
    QCOMPARE(rate(), QStringLiteral("30 个"));
    // An edit still goes to every ticked screen.
    page.rowControl(MonitorConfigWidget::RowErrorRate)->valueSlider()->setValue(7);
    // The three held different values before the edit. Showing Roof does not narrow the edit to
    // Roof.
    for (const QString& name : names)
        QCOMPARE(screenConfig(controller, name)->getThresholdErrorRate(), 7);
}

// Power limits live in the cabinets, not in the screen's own record, so a screen without cabinets
// leaves the power row nothing to read or write. The page has to show the defaults and accept
// edits without effect.
void TestMonitorHubConfig::screenWithoutCabinets()
{
    StatusModelController controller;
    deliverScreens(controller, {screenfixture::Screen});
    ScreenMonitorConfig* screen = screenConfig(controller, screenfixture::Screen);
    QList<CabinetMonitorConfig*> none;
    // The old list is kept, and the cabinets are deleted only after the screen has let go of them,
    // so the record never holds dangling pointers.
    QList<CabinetMonitorConfig*> old = screen->getListCabinetsInScreen();
    screen->setListCabinetsInScreen(none, false);
    qDeleteAll(old);
    MonitorConfigWidget page;
    page.setModelController(&controller);
    notify(controller);
    // The screen is still selected, so the defaults below come from the missing cabinets and not
    // from an empty selection.
    QCOMPARE(page.selectedScreens(), QList<QString>{screenfixture::Screen});
    MultiLabelCombination* power = page.rowControl(MonitorConfigWidget::RowPower)->labelCombination();
    QCOMPARE(power->firstLabelText(), QStringLiteral("3.40 V"));
    QCOMPARE(power->thirdLabelText(), QStringLiteral("5.50 V"));
    // Power edits have no cabinet to go to, and nothing breaks.
    page.rowControl(MonitorConfigWidget::RowPower)->multiSlider()->setMinValue(3.0f);
    QVERIFY(screen->getListCabinetsInScreen().isEmpty());
}

// The label joins a number with a translated unit, so a language change has to build it again from
// the value. It is checked in both directions.
void TestMonitorHubConfig::errorRateUnitFollowsLanguage()
{
    Page p;
    p.page.rowControl(MonitorConfigWidget::RowErrorRate)->valueSlider()->setValue(7);
    MultiLabelCombination* label = p.page.rowControl(MonitorConfigWidget::RowErrorRate)->labelCombination();
    QCOMPARE(label->firstLabelText(), QStringLiteral("7 个"));
    QCOMPARE(screenConfig(p.controller, screenfixture::Screen)->getThresholdErrorRate(), 7);
    {
        // The block limits how long English is installed. When it ends the translation is gone,
        // and the page follows at its next updateLanguage.
        gallery::Language english;
        QVERIFY(english.install(QStringLiteral("en")));
        p.page.updateLanguage();
        QCOMPARE(label->firstLabelText(), QStringLiteral("7 errors"));
        QCOMPARE(p.page.saveButton()->text(), QStringLiteral("Save"));
    }
    p.page.updateLanguage();
    QCOMPARE(label->firstLabelText(), QStringLiteral("7 个"));
}

void TestMonitorHubConfig::speedAndSecondsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("speed");
    QTest::newRow("zh") << QString() << QString::fromUtf8("秒") << QString::fromUtf8("1000 转/分");
    QTest::newRow("en") << "en"
                        << "s"
                        << "1000 RPM";
    QTest::newRow("fr") << "fr"
                        << "s"
                        << "1000 tr/min";
    QTest::newRow("de") << "de"
                        << "s"
                        << "1000 U/min";
    QTest::newRow("es") << "es"
                        << "s"
                        << "1000 r/min";
    QTest::newRow("ru") << "ru" << QString::fromUtf8("с") << QString::fromUtf8("1000 об/мин");
}

// The unit beside the refresh cycle and the fan row's speed, as a user of
// each language reads them: from the page shown in that language, and
// after the language changes under the open page.
void TestMonitorHubConfig::speedAndSecondsInTheUsersLanguage()
{
    // The language is tested in two orders, because a text set while building the page and a text
    // renewed by updateLanguage can come from different places in the code.
    QFETCH(QString, language);
    QFETCH(QString, seconds);
    QFETCH(QString, speed);
    for (const bool changedWhileOpen : {false, true}) {
        // Declared before the page, so in each pass the page is destroyed first and the
        // translation removed after it.
        gallery::Language installed;
        if (!changedWhileOpen)
            QVERIFY(installed.install(language));
        Page p;
        p.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        if (changedWhileOpen) {
            QVERIFY(installed.install(language));
            p.page.updateLanguage();
        }
        // The label right of the cycle box.
        QSpinBox* cycle = p.page.refreshCycleBox();
        QLabel* unit = nullptr;
        // The unit label is found by position: among the labels beside the cycle box it is the
        // leftmost visible one that starts at or after the box's right edge. Hidden labels and
        // those on the left are passed over.
        for (QLabel* label : cycle->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->isVisible() && label->x() >= cycle->geometry().right() && (!unit || label->x() < unit->x()))
                unit = label;
        }
        // If the layout changes so that no label stands there, the test fails here instead of
        // reading through a null pointer.
        QVERIFY(unit);
        QCOMPARE(unit->text(), seconds);
        QCOMPARE(p.page.rowControl(MonitorConfigWidget::RowFan)->labelCombination()->firstLabelText(), speed);
        // A move of the handle writes the speed in the same language.
        p.page.rowControl(MonitorConfigWidget::RowFan)->valueSlider()->setValue(1000 + 200);
        // The expected text is taken from the same row of data, so \"1000 tr/min\" becomes \"1200
        // tr/min\" and the unit has to survive the move.
        QCOMPARE(p.page.rowControl(MonitorConfigWidget::RowFan)->labelCombination()->firstLabelText(),
                 QString(speed).replace(QStringLiteral("1000"), QStringLiteral("1200")));
    }
}

// Makes one edit of each kind: a plain slider, a three-handle slider, the power row that writes to
// cabinets, and a check box. Each must reach Lobby and Roof and leave Hall, which lies between
// them, alone.
void TestMonitorHubConfig::editsReachSelectedScreensOnly()
{
    Page p({QStringLiteral("Lobby"), QStringLiteral("Hall"), QStringLiteral("Roof")});
    p.page.show();
    p.page.screenSelector()->screenBoxes().at(1)->click(); // Hall off
    const QList<QString> others{QStringLiteral("Lobby"), QStringLiteral("Roof")};
    p.page.rowControl(MonitorConfigWidget::RowFan)->valueSlider()->setValue(3000);
    p.page.rowControl(MonitorConfigWidget::RowVoltage)->multiSlider()->setMaxValue(11.0f);
    p.page.rowControl(MonitorConfigWidget::RowPower)->multiSlider()->setMinValue(1.5f);
    p.page.rowCheckBox(MonitorConfigWidget::RowCable)->click();
    for (const QString& name : {QStringLiteral("Lobby"), QStringLiteral("Hall"), QStringLiteral("Roof")}) {
        ScreenMonitorConfig* screen = screenConfig(p.controller, name);
        const bool edited = others.contains(name);
        // For Hall each comparison expects the default, so an edit that leaks to an unticked
        // screen fails just as one that misses a ticked screen does.
        QCOMPARE(screen->getThresholdPaulsNum(), edited ? 3000 : 1000);
        QCOMPARE(screen->getVoltageConfigInfo()->getThresholdWarningValMax(), edited ? 11.0 : 5.5);
        // Cable collection is on by default, so the single click turns it off for the ticked
        // screens and it stays on for Hall.
        QCOMPARE(screen->getIsCollectCableStatus(), !edited);
        // The power row's lower handle is stored in every cabinet of the screen, not once for the
        // screen, so each cabinet is checked.
        for (CabinetMonitorConfig* cabinet : screen->getListCabinetsInScreen())
            QCOMPARE(cabinet->getVoltageExConfigInfo()->getThresholdErrorValue(), edited ? 1.5 : 4.6);
    }
    QCOMPARE(p.page.rowControl(MonitorConfigWidget::RowFan)->labelCombination()->firstLabelText(),
             QStringLiteral("3000 转/分"));
    QCOMPARE(p.page.rowControl(MonitorConfigWidget::RowVoltage)->labelCombination()->thirdLabelText(),
             QStringLiteral("11.00 V"));
}

// Save copies the live configuration into the controller's temporary one and announces it. The two
// are compared as JSON, so all stored fields count and not just the edited one.
void TestMonitorHubConfig::saveCopiesIntoTemporary()
{
    Page p;
    QSignalSpy saved(&p.page, &MonitorConfigWidget::signal_monitorConfigSaveBtnClicked);
    p.page.rowControl(MonitorConfigWidget::RowTemperature)->valueSlider()->setValue(45);
    p.page.saveButton()->click();
    QCOMPARE(saved.size(), 1);
    StatusModelController copy;
    // configJson reads a controller's live configuration, so the temporary one is placed in a
    // second controller to be written out the same way.
    copy.setMonitorConfigData(p.controller.getTempMonitorConfigData());
    QCOMPARE(configJson(copy), configJson(p.controller));
    // Without a model nothing is copied and nothing is announced.
    MonitorConfigWidget bare;
    QSignalSpy bareSaved(&bare, &MonitorConfigWidget::signal_monitorConfigSaveBtnClicked);
    bare.saveButton()->click();
    QCOMPARE(bareSaved.size(), 0);
}

// ---- input-signal dialog ---------------------------------------------------

namespace {

// Builds a device for the dialog tests. Signals without a given choice get \"---\", meaning no
// source: entry(0, 5, {DVI}) has DVI on signal 0 and \"---\" on signals 1 to 4.
DevSourceEntry entry(quint8 device, int signalCount, const QStringList& choices)
{
    DevSourceEntry e;
    e.deviceId = device;
    e.modelId = 4357;
    e.name = QStringLiteral("VX");
    e.commPortName = QStringLiteral("COM3");
    e.signalCount = signalCount;
    e.sources = QStringList{QStringLiteral("---"), QStringLiteral("DVI"), QStringLiteral("HDMI")};
    for (int i = 0; i < signalCount; ++i)
        e.selections.insert(i, choices.value(i, QStringLiteral("---")));
    return e;
}

} // namespace

// Checks the layout for devices with different numbers of signals. The table is as wide as the
// largest device needs, and smaller devices have no combo box in the surplus cells.
void TestMonitorHubConfig::sourceDialogTable()
{
    MonitorDevSourceCfg dialog;
    dialog.setDevSourceEntries({entry(0, 5, {QStringLiteral("DVI")}), entry(1, 2, {QStringLiteral("HDMI")})});
    QTableWidget* table = dialog.table();
    // Two leading columns plus one for each signal of the larger device: 2 + 5 = 7.
    QCOMPARE(table->columnCount(), 7);
    for (int c = 2; c < 7; ++c) {
        QCOMPARE(table->columnWidth(c), 140);
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(c), QHeaderView::Fixed);
    }
    QCOMPARE(table->columnWidth(0), 140);
    QCOMPARE(table->columnWidth(1), 205);
    // The number shown counts from 1, so the device with id 1 appears as VX-2.
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("VX-2"));
    // The second device has two signals, so index 1 has a combo box, while index 2 gives null.
    // Callers of comboAt must check for that.
    QVERIFY(dialog.comboAt(1, 1) && !dialog.comboAt(1, 2));
    QCOMPARE(dialog.comboAt(0, 0)->currentText(), QStringLiteral("DVI"));
    // Signal indexes start at 0 after the two leading columns, so column 6 is index 4, and its
    // heading counts from 1 and says 5.
    QCOMPARE(table->horizontalHeaderItem(6)->text(), QStringLiteral("信号源5"));
    // Filling changed no entry.
    QCOMPARE(dialog.devSourceEntries().at(0), entry(0, 5, {QStringLiteral("DVI")}));

    MonitorDevSourceCfg empty;
    empty.setDevSourceEntries({entry(0, 0, {})});
    // A device without signals still gets one signal column, 2 + 1 = 3, with a blank heading.
    QCOMPARE(empty.table()->columnCount(), 3);
    QCOMPARE(empty.table()->horizontalHeaderItem(2)->text(), QStringLiteral(" "));
}

// A device must keep at least one chosen source. Clearing the last one is undone at once; as soon
// as another signal has a source, the same step is accepted.
void TestMonitorHubConfig::sourceDialogRevertsLastSource()
{
    MonitorDevSourceCfg dialog;
    dialog.setDevSourceEntries({entry(0, 2, {QStringLiteral("DVI"), QStringLiteral("---")})});
    QComboBox* first = dialog.comboAt(0, 0);
    first->setCurrentText(QStringLiteral("---"));
    QCOMPARE(first->currentText(), QStringLiteral("DVI"));
    // The entry is checked beside the combo box, since undoing the display alone would leave the
    // device without a source in the data.
    QCOMPARE(dialog.devSourceEntries().at(0).selections.value(0), QStringLiteral("DVI"));
    dialog.comboAt(0, 1)->setCurrentText(QStringLiteral("HDMI"));
    first->setCurrentText(QStringLiteral("---"));
    QCOMPARE(dialog.devSourceEntries().at(0).selections.value(0), QStringLiteral("---"));
    QCOMPARE(dialog.devSourceEntries().at(0).selections.value(1), QStringLiteral("HDMI"));
}

// Accepting with a source chosen twice on one device must be refused: one message, no signal, and
// the dialog stays open for correction.
void TestMonitorHubConfig::sourceDialogRefusesDuplicates()
{
    QStringList texts;
    // Answers the message box without a user, so the test does not hang in it. Only labels with
    // the duplicate error are collected, so other message boxes would not count.
    ModalSeam::setDialogAnswerer([&texts](QDialog* box) {
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text().contains(QStringLiteral("信号源选择错误")))
                texts << label->text();
        return 1;
    });
    MonitorDevSourceCfg dialog;
    QSignalSpy changed(&dialog, &MonitorDevSourceCfg::signal_sourceSignalChanged);
    // Device 0 has two duplicate pairs but may be named only once. Device 1 also uses DVI, which
    // is allowed, because duplicates are judged within one device.
    dialog.setDevSourceEntries({entry(0, 4, {QStringLiteral("DVI"), QStringLiteral("DVI"), QStringLiteral("HDMI"),
                                             QStringLiteral("HDMI")}),
                                entry(1, 2, {QStringLiteral("DVI"), QStringLiteral("---")})});
    dialog.show();
    dialog.accept();
    // Cleared before the first check, because the lambda refers to the local list and a failing
    // check returns from the function at once. Left installed, it would write into a list that no
    // longer exists.
    ModalSeam::setDialogAnswerer(nullptr);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().count(QStringLiteral("VX-1")), 1);
    QVERIFY(!texts.first().contains(QStringLiteral("VX-2")));
    QCOMPARE(changed.size(), 0);
    QVERIFY(dialog.isVisible());
}

// Follows the choices from the dialog into the stored list, where a cleared signal loses its
// record and a newly chosen one gains one.
void TestMonitorHubConfig::sourceChoicesStored()
{
    Page p;
    SignalSourceConfig* config = p.controller.getMonitorConfigData()->getSignalSourceConfig();
    QList<SignalSourceTypeConfig*> stored;
    auto* record = new SignalSourceTypeConfig;
    // Device, model, port and signal index match the entry built below, so this record is the
    // stored choice of the dialog's signal 0.
    record->setDeviceID(0);
    record->setDevModelID(4357);
    record->setStrCommPortName(QStringLiteral("COM3"));
    record->setSignalIndex(0);
    record->setVideoSourceType(12);
    stored << record;
    config->setListSourceTypeConfig(stored, false);
    QSignalSpy refresh(&p.controller, &StatusModelController::signal_notiftyRefreshCommand);
    // Qt ignores click on a disabled button, so it is enabled first whatever the page decided for
    // this controller.
    p.page.signalConfigButton()->setEnabled(true);
    p.page.signalConfigButton()->click();
    MonitorDevSourceCfg* dialog = p.page.sourceDialog();
    QVERIFY(dialog);
    // Signal 0 had a choice and gets "---"; signal 1 gets a new one.
    dialog->setDevSourceEntries({entry(0, 2, {QStringLiteral("DVI"), QStringLiteral("---")})});
    // The new source is set before the old one is cleared. The other way round, DVI would be the
    // device's last source and clearing it would be undone.
    dialog->comboAt(0, 1)->setCurrentText(QStringLiteral("HDMI"));
    dialog->comboAt(0, 0)->setCurrentText(QStringLiteral("---"));
    dialog->accept();
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(refresh.first().at(0).value<enum_socket_cmd_Type>(), Cmd_MonitorConfig);
    const QList<SignalSourceTypeConfig*> after = config->getListSourceTypeConfig();
    // One record remains: the old one for index 0 is gone instead of being kept with an empty
    // choice.
    QCOMPARE(after.size(), 1);
    QCOMPARE(int(after.first()->getSignalIndex()), 1);
    // No capability description knows "HDMI" for this model here.
    QCOMPARE(after.first()->getVideoSourceType(), 255);
}

// ---- data-source dialogs ---------------------------------------------------

void TestMonitorHubConfig::voltageDialogHeight_data()
{
    QTest::addColumn<bool>("m");
    QTest::addColumn<bool>("h");
    QTest::addColumn<bool>("s");
    QTest::addColumn<int>("buttons");
    // The receiving card is always offered, and each of the three flags adds one button, so the
    // count is 1 + m + h + s.
    QTest::newRow("receiving card only") << false << false << false << 1;
    QTest::newRow("with monitor card") << true << false << false << 2;
    QTest::newRow("with HUB and lamp panel") << false << true << true << 3;
    QTest::newRow("all four") << true << true << true << 4;
}

// The dialog's height follows the number of sources on offer, so the flags are set on the record
// before the dialog is given its screens.
void TestMonitorHubConfig::voltageDialogHeight()
{
    QFETCH(bool, m);
    QFETCH(bool, h);
    QFETCH(bool, s);
    QFETCH(int, buttons);
    Page p;
    ScreenMonitorConfig* screen = screenConfig(p.controller, screenfixture::Screen);
    screen->setIsCollectMonitorCardInfo(m);
    screen->setIsCollectHubCardInfo(h);
    screen->setIsCollectSmartModuleInfo(s);
    VoltageConfigDialog dialog(&p.controller, nullptr);
    dialog.setScreens({screenfixture::Screen}, screenfixture::Screen);
    int visible = 0;
    // The dialog is never shown here, so isVisible would be false for every button. isVisibleTo
    // asks whether a button would show together with the dialog.
    for (QRadioButton* button : dialog.sourceButtons())
        visible += button->isVisibleTo(&dialog);
    QCOMPARE(visible, buttons);
    const int titleBar = dialog.titleBar()->sizeHint().height();
    // Below the title bar there are 87 px of fixed height and 36 px for each offered button: 87 +
    // 72 = 159 with two, 87 + 144 = 231 with four.
    QCOMPARE(dialog.height(), titleBar + 87 + 36 * buttons);
    QCOMPARE(dialog.width(), 390);
}

// A confirmed data source goes to every ticked screen, not only to the one the page is showing,
// and leaves the unticked one alone.
void TestMonitorHubConfig::dataSourceWrittenToTickedScreens()
{
    Page p({QStringLiteral("Lobby"), QStringLiteral("Hall"), QStringLiteral("Roof"), QStringLiteral("Yard")});
    p.page.show();
    p.page.screenSelector()->screenBoxes().at(3)->click(); // Yard off
    for (const QString& name : {QStringLiteral("Lobby"), QStringLiteral("Hall"), QStringLiteral("Roof")})
        screenConfig(p.controller, name)->setIsCollectHubCardInfo(true);
    p.page.hubBox()->setChecked(true);
    // The button is made visible and enabled by hand, so this test depends on the dialog's writing
    // and not on the button rules, which buttonRules covers.
    p.page.rowButton(MonitorConfigWidget::RowTemperature)->setVisible(true);
    p.page.rowButton(MonitorConfigWidget::RowTemperature)->setEnabled(true);
    p.page.rowButton(MonitorConfigWidget::RowTemperature)->click();
    TemperatureConfigDialog* dialog = p.page.temperatureDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->currentValue(), 1);
    // The position in the button list is not the stored code: the button at index 3 is stored as
    // 0.
    dialog->sourceButtons().at(3)->click(); // average
    dialog->confirmButton()->click();
    QVERIFY(!dialog->isVisible());
    for (const QString& name : {QStringLiteral("Lobby"), QStringLiteral("Hall"), QStringLiteral("Roof")})
        QCOMPARE(screenConfig(p.controller, name)->getTempretureConfigInfo()->getCollectType(), 0);
    QCOMPARE(screenConfig(p.controller, QStringLiteral("Yard"))->getTempretureConfigInfo()->getCollectType(), 1);
}

// ---- card dialogs ----------------------------------------------------------

namespace {

// Returns the dialog's first page as the wanted type, or null when there is no page or it has
// another type. Page is the template parameter here, not the struct in the test class.
template <typename Page>
Page* firstPage(CardConfigDialog* dialog)
{
    return dialog->pages().isEmpty() ? nullptr : qobject_cast<Page*>(dialog->pages().first());
}

// Lists the drawn cabinets of a page. The static_cast is unchecked and relies on these scenes
// holding ConfigCabinetItem objects, and the tests use one index for both an item and its cabinet
// in the working copy.
QList<ConfigCabinetItem*> itemsOf(CardConfigPage* page)
{
    QList<ConfigCabinetItem*> items;
    for (CabinetBaseItem* item : page->getScreenCanvasView()->scene()->cabinetItems())
        items << static_cast<ConfigCabinetItem*>(item);
    return items;
}

// Replaces the selection on a page, which decides the cabinets its controls act on. Clearing comes
// first so that nothing selected earlier is edited too; every index must exist in the list.
void selectOnly(CardConfigPage* page, const QList<int>& indexes)
{
    const QList<ConfigCabinetItem*> items = itemsOf(page);
    page->getScreenCanvasView()->scene()->clearSelection();
    for (int i : indexes)
        items.at(i)->setSelected(true);
}

} // namespace

// The power dialog corrects impossible counts on the way in, but in its own copy. Merely opening
// it must not alter the live record; only OK may store the correction.
void TestMonitorHubConfig::powerNormalisesWorkingCopy()
{
    Page p;
    ScreenMonitorConfig* screen = screenConfig(p.controller, screenfixture::Screen);
    screen->setIsCollectMonitorCardInfo(true);
    VoltageConfigInfo* power = screen->getListCabinetsInScreen().at(0)->getVoltageExConfigInfo();
    // Source 1 is the receiving card, which allows at most 4 power supplies, so the stored 7 has
    // to be cut to 4.
    power->setCollectType(1);
    power->setPowerSupplyCount(7);
    const QByteArray before = configJson(p.controller);
    PowerConfigDialog dialog(&p.controller, nullptr);
    dialog.setScreenNames({screenfixture::Screen});
    auto* page = firstPage<PowerConfigCenterContentWidget>(&dialog);
    QVERIFY(page);
    QCOMPARE(itemsOf(page).at(0)->number(), 4);
    QCOMPARE(int(page->workingCopy()->getListCabinetsInScreen().at(0)->getVoltageExConfigInfo()->getPowerSupplyCount()), 4);
    // Cancel leaves the live record as it was.
    dialog.rejectButton()->click();
    QCOMPARE(configJson(p.controller), before);
    QCOMPARE(int(power->getPowerSupplyCount()), 7);
    // OK stores the normalised count.
    PowerConfigDialog again(&p.controller, nullptr);
    again.setScreenNames({screenfixture::Screen});
    // Nothing is edited before OK, so the 4 found afterwards comes from the correction on opening
    // alone.
    again.confirmButton()->click();
    // The cabinet is looked up again after OK rather than through the pointer taken at the start,
    // so the check sees what the screen holds now.
    QCOMPARE(int(screen->getListCabinetsInScreen().at(0)->getVoltageExConfigInfo()->getPowerSupplyCount()), 4);
}

// The limit on the count belongs to each cabinet's own source: 8 for the monitor card in this
// setup, 4 for the receiving card. One edit on a mixed selection can therefore store different
// numbers.
void TestMonitorHubConfig::powerCountPerSource()
{
    Page p;
    ScreenMonitorConfig* screen = screenConfig(p.controller, screenfixture::Screen);
    screen->setIsCollectMonitorCardInfo(true);
    QList<CabinetMonitorConfig*> cabinets = screen->getListCabinetsInScreen();
    // Cabinet 0 uses source 2, the monitor card, with one card connected. Cabinet 1 uses source 1,
    // the receiving card, and starts with 3.
    cabinets.at(0)->getVoltageExConfigInfo()->setCollectType(2);
    cabinets.at(0)->getMonitorCardConfigInfo()->setMonitorCardCount(1);
    cabinets.at(1)->getVoltageExConfigInfo()->setCollectType(1);
    cabinets.at(1)->getVoltageExConfigInfo()->setPowerSupplyCount(3);
    PowerConfigDialog dialog(&p.controller, nullptr);
    dialog.setScreenNames({screenfixture::Screen});
    auto* page = firstPage<PowerConfigCenterContentWidget>(&dialog);
    selectOnly(page, {0});
    QCOMPARE(page->countBox()->maximum(), 8);
    QVERIFY(page->monitorCardRadio()->isChecked());
    // Which of two selected cabinets leads the panel is the scene's choice:
    // the count goes to both either way.
    selectOnly(page, {0, 1});
    // Calling the slot directly passes 6 whatever maximum the box has at this moment, since that
    // depends on the cabinet leading the panel.
    page->slot_powerNumbervalueChanged(6);
    QList<CabinetMonitorConfig*> working = page->workingCopy()->getListCabinetsInScreen();
    QCOMPARE(int(working.at(0)->getVoltageExConfigInfo()->getPowerSupplyCount()), 6);
    // The same 6 is cut to 4 here, because this cabinet's source allows no more.
    QCOMPARE(int(working.at(1)->getVoltageExConfigInfo()->getPowerSupplyCount()), 4);
    QCOMPARE(itemsOf(page).at(0)->number(), 6);
    QCOMPARE(itemsOf(page).at(1)->number(), 4);
    // The receiving-card source keeps 3 and limits 6 to 4.
    selectOnly(page, {1});
    page->scannerCardRadio()->click();
    QCOMPARE(page->countBox()->value(), 4);
    // Unknown disables the box and keeps the count.
    page->unknownRadio()->click();
    QVERIFY(!page->countBox()->isEnabled());
    // Unknown is stored as collect type 5, the value the cabinets also get when the monitor card
    // is switched off on the page.
    QCOMPARE(int(working.at(1)->getVoltageExConfigInfo()->getCollectType()), 5);
    QCOMPARE(itemsOf(page).at(1)->number(), 4);
}

// Unticking the connection must also set the card count to 0. The two are stored separately, and a
// leftover count would make other pages treat the cabinet as having a card.
void TestMonitorHubConfig::monitorCardUncheckedCountsZero()
{
    Page p;
    MonitorCardConfigDialog dialog(&p.controller, nullptr);
    dialog.setScreenNames({screenfixture::Screen});
    auto* page = firstPage<MonitorConfigCenterContentWidget>(&dialog);
    QVERIFY(page);
    QVERIFY(page->hintLabel()->isVisibleTo(page));
    // Cabinets 0 and 2 are chosen with 1 left out between them, so an edit that spreads to a
    // neighbour is noticed.
    selectOnly(page, {0, 2});
    QVERIFY(!page->hintLabel()->isVisibleTo(page));
    page->connectedBox()->click();
    QVERIFY(!page->countBox()->isEnabled());
    QList<CabinetMonitorConfig*> working = page->workingCopy()->getListCabinetsInScreen();
    for (int i : {0, 2}) {
        QVERIFY(!working.at(i)->getMonitorCardConfigInfo()->getIsConnect());
        QCOMPARE(int(working.at(i)->getMonitorCardConfigInfo()->getMonitorCardCount()), 0);
        QCOMPARE(itemsOf(page).at(i)->number(), 0);
        QVERIFY(!itemsOf(page).at(i)->isConfigured());
    }
    // The cabinet that was not selected keeps its one card.
    QCOMPARE(int(working.at(1)->getMonitorCardConfigInfo()->getMonitorCardCount()), 1);
    dialog.confirmButton()->click();
    ScreenMonitorConfig* live = screenConfig(p.controller, screenfixture::Screen);
    QCOMPARE(int(live->getListCabinetsInScreen().at(2)->getMonitorCardConfigInfo()->getMonitorCardCount()), 0);
}

// Fan settings apply only to cabinets with a monitor card. A cabinet without one keeps its stored
// fan count but is drawn as not configured and offers nothing to edit.
void TestMonitorHubConfig::fanCountNeedsMonitorCard()
{
    Page p({QStringLiteral("Lobby"), QStringLiteral("Hall")});
    ScreenMonitorConfig* lobby = screenConfig(p.controller, QStringLiteral("Lobby"));
    lobby->getListCabinetsInScreen().at(3)->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    FanConfigDialog dialog(&p.controller, nullptr);
    dialog.setScreenNames({QStringLiteral("Lobby"), QStringLiteral("Hall")});
    // The dialog has one page per screen, in the given order, so the first page used below belongs
    // to Lobby.
    QCOMPARE(dialog.pages().size(), 2);
    auto* page = firstPage<FanConfigCenterContentWidget>(&dialog);
    QVERIFY(!itemsOf(page).at(3)->isConfigured());
    QCOMPARE(itemsOf(page).at(3)->number(), 2);
    selectOnly(page, {0, 1});
    QCOMPARE(page->fanCountBox()->value(), 2);
    // Both selected cabinets are written at once. The comparison with cabinet 2 further down shows
    // that the others keep their 2 fans.
    page->fanCountBox()->setValue(3);
    page->pulseBox()->setValue(5);
    QList<CabinetMonitorConfig*> working = page->workingCopy()->getListCabinetsInScreen();
    QCOMPARE(int(working.at(0)->getFanConfigInfo()->getFanCount()), 3);
    QCOMPARE(int(working.at(1)->getFanConfigInfo()->getFanCount()), 3);
    QCOMPARE(working.at(1)->getFanConfigInfo()->getPaulsNum(), 5);
    QCOMPARE(int(working.at(2)->getFanConfigInfo()->getFanCount()), 2);
    page->fanCountBox()->setValue(0);
    // A count of 0 also makes a cabinet look not configured, even though it has a monitor card.
    QVERIFY(!itemsOf(page).at(0)->isConfigured());
    // A cabinet without monitor card shows the hint instead of the boxes.
    selectOnly(page, {3});
    QVERIFY(page->hintLabel()->isVisibleTo(page));
    QVERIFY(!page->fanCountBox()->isVisibleTo(page));
}

void TestMonitorHubConfig::dialogCancelKeepsLive_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("viaTitleBar");
    // The position in this list is the kind number that the switch in dialogCancelKeepsLive
    // handles, so the two must keep the same order.
    const char* names[] = {"source", "temperature", "humidity", "voltage", "fan", "power", "monitor card"};
    // Each of the seven dialogs is left in two ways, by cancelling and through the title bar,
    // which gives 14 rows.
    for (int kind = 0; kind < 7; ++kind) {
        QTest::newRow(qPrintable(QStringLiteral("%1 cancel").arg(QLatin1String(names[kind])))) << kind << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 close").arg(QLatin1String(names[kind])))) << kind << true;
    }
}

// Opens a dialog from its button, changes something in it and leaves without confirming. The live
// configuration must stay the same byte for byte and nothing may be announced.
void TestMonitorHubConfig::dialogCancelKeepsLive()
{
    QFETCH(int, kind);
    QFETCH(bool, viaTitleBar);
    Page p;
    ScreenMonitorConfig* screen = screenConfig(p.controller, screenfixture::Screen);
    // Sources that the power dialog would normalise on the way in.
    screen->setIsCollectMonitorCardInfo(false);
    screen->getListCabinetsInScreen().at(0)->getVoltageExConfigInfo()->setCollectType(1);
    screen->getListCabinetsInScreen().at(0)->getVoltageExConfigInfo()->setPowerSupplyCount(7);
    // Taken after the setup above, so the difference looked for is what the dialog alone might
    // cause.
    const QByteArray before = configJson(p.controller);
    QSignalSpy refresh(&p.controller, &StatusModelController::signal_notiftyRefreshCommand);
    Kv::Widgets::EdgelessDialog* dialog = nullptr;
    switch (kind) {
    case 0:
        p.page.signalConfigButton()->setEnabled(true);
        p.page.signalConfigButton()->click();
        p.page.sourceDialog()->setDevSourceEntries({entry(0, 2, {QStringLiteral("DVI"), QStringLiteral("HDMI")})});
        // Leaves DVI on both signals, an edit the dialog would refuse on OK. Leaving without OK
        // must still work and drop it.
        p.page.sourceDialog()->comboAt(0, 1)->setCurrentText(QStringLiteral("DVI"));
        dialog = p.page.sourceDialog();
        break;
    case 1:
    case 2:
    case 3: {
        PushButtonEx* button = p.page.rowButton(kind == 1 ? MonitorConfigWidget::RowTemperature
                                                          : kind == 2 ? MonitorConfigWidget::RowHumidity
                                                                      : MonitorConfigWidget::RowVoltage);
        button->setEnabled(true);
        button->click();
        auto* sources = kind == 1 ? static_cast<DataSourceConfigDialog*>(p.page.temperatureDialog())
                        : kind == 2 ? static_cast<DataSourceConfigDialog*>(p.page.humidityDialog())
                                    : static_cast<DataSourceConfigDialog*>(p.page.voltageDialog());
        // Clicks a source without confirming, so the choice stays inside the dialog and has to
        // vanish with it.
        sources->sourceButtons().last()->click();
        dialog = sources;
        break;
    }
    default: {
        PushButtonEx* button = kind == 4 ? p.page.rowButton(MonitorConfigWidget::RowFan)
                               : kind == 5 ? p.page.rowButton(MonitorConfigWidget::RowPower)
                                           : p.page.monitorCardButton();
        button->setEnabled(true);
        button->click();
        CardConfigDialog* cards = kind == 4 ? static_cast<CardConfigDialog*>(p.page.fanDialog())
                                  : kind == 5 ? static_cast<CardConfigDialog*>(p.page.powerDialog())
                                              : static_cast<CardConfigDialog*>(p.page.monitorCardDialog());
        QCOMPARE(cards->pages().size(), 1);
        CardConfigPage* page = cards->pages().first();
        // All four cabinets are selected before the boxes change, so a page that edited live
        // records would damage every one of them.
        selectOnly(page, {0, 1, 2, 3});
        // Every spin box on the page is set to its minimum, which serves the fan, power and
        // monitor card pages without naming their boxes.
        for (QSpinBox* box : page->findChildren<QSpinBox*>())
            box->setValue(box->minimum());
        dialog = cards;
        break;
    }
    }
    QVERIFY(dialog && dialog->isVisible());
    // Button code 4 is the title bar's close. The signal is emitted directly, so the dialog's
    // reaction is tested without finding the button's position.
    if (viaTitleBar)
        emit dialog->titleBar()->signal_titleButtonClicked(4);
    else
        dialog->reject();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(configJson(p.controller), before);
    // Other parts act on this signal, so a cancelled dialog must not send it even if the data is
    // unchanged.
    QCOMPARE(refresh.size(), 0);
}

// ---- stored files ----------------------------------------------------------

namespace {

const QString GoldenPath = QStringLiteral(TESSMATE_FIXTURES "/monitorconfig/golden_config.cfg");

// What the page shows, one line per control, to compare two pages.
QStringList pageState(MonitorConfigWidget& page)
{
    // Seven lines for the global settings and the three source boxes come first, then one line per
    // row with its three label texts and its tick as 0 or 1. The order is fixed, so two lists can
    // be compared line by line.
    QStringList state{QString::number(page.refreshCycleBox()->value()), QString::number(page.retryBox()->value()),
                      QString::number(page.autoRefreshBox()->isChecked()), QString::number(page.hotbackupBox()->isChecked()),
                      QString::number(page.monitorCardBox()->isChecked()), QString::number(page.hubBox()->isChecked()),
                      QString::number(page.smartModuleBox()->isChecked())};
    for (int row = 0; row < MonitorConfigWidget::RowCount; ++row) {
        MultiLabelCombination* labels = page.rowControl(row)->labelCombination();
        state << labels->firstLabelText() + QLatin1Char('|') + labels->secondLabelText() + QLatin1Char('|')
                     + labels->thirdLabelText() + QLatin1Char('|') + QString::number(page.rowCheckBox(row)->isChecked());
    }
    return state;
}

} // namespace

void TestMonitorHubConfig::goldenFile()
{
    // A fixed edit sequence on the fixture's screen.
    Page p;
    p.page.show();
    p.page.monitorCardBox()->click();
    p.page.hubBox()->click();
    p.page.rowControl(MonitorConfigWidget::RowTemperature)->valueSlider()->setValue(30);
    p.page.rowControl(MonitorConfigWidget::RowVoltage)->multiSlider()->setMaxValue(6.5f);
    p.page.rowControl(MonitorConfigWidget::RowFan)->valueSlider()->setValue(2400);
    p.page.rowControl(MonitorConfigWidget::RowErrorRate)->valueSlider()->setValue(7);
    p.page.rowCheckBox(MonitorConfigWidget::RowDoor)->click();
    p.page.hotbackupBox()->click();
    p.page.refreshCycleBox()->setValue(45);
    // setValue changes only the box. The slot is called by hand to do what leaving the box does
    // for an operator, and stores 45 s as 45000 ms.
    p.page.slot_refreshTimeValueSpinBox();
    p.page.retryBox()->setValue(2);
    p.page.slot_retryTimeSpinBox();
    // The golden file is written by hand (see its README), never by the
    // program: a fault in the writer must not slip into the expectation.
    const QByteArray written = configJson(p.controller);
    QFile golden(GoldenPath);
    QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(GoldenPath));
    const QByteArray expected = golden.readAll();
    // Compared byte for byte, so the order of keys and the format of numbers count as well as the
    // values.
    QCOMPARE(written, expected);

    // Reloaded into a fresh controller, the page shows the same.
    StatusModelController fresh;
    SerializeController reader;
    // The reader fills the controller it is given here, so this has to be set before anything is
    // read.
    reader.modelController = &fresh;
    reader.deserializeConfigData(expected);
    // Screens and user settings are not read from the configuration file, so they are taken from
    // the first controller. Without them the new page would have no screens to show.
    fresh.setScreenModeData(p.controller.getScreenModeData());
    fresh.setUserConfigureInfo(p.controller.getUserConfigureInfo());
    MonitorConfigWidget again;
    again.setModelController(&fresh);
    notify(fresh);
    QCOMPARE(pageState(again), pageState(p.page));
    // Checked after the page has loaded and shown the data, so this also proves that neither
    // reading nor showing changes what would be written.
    QCOMPARE(configJson(fresh), expected);
}

void TestMonitorHubConfig::brokenFilesKeepDefaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QFile golden(GoldenPath);
    // The truncated row is cut from the golden file, so without that file there is no usable row
    // and the check stops here.
    QVERIFY(golden.open(QIODevice::ReadOnly));
    const QByteArray whole = golden.readAll();
    // Half of a valid file, as an interrupted write would leave it: it begins correctly and then
    // breaks off.
    QTest::newRow("truncated") << whole.left(whole.size() / 2);
    QTest::newRow("not JSON") << QByteArray("\x00\xff<config>");
    // This one is valid JSON, with text where a number belongs and a number where a list belongs,
    // so the parser accepts it and the reader has to cope field by field.
    QTest::newRow("wrong types") << QByteArray("{\"RefreshCycle\":\"soon\",\"LsScreenConfigData\":7}");
    QTest::newRow("empty") << QByteArray();
}

// A file that cannot be read must leave the controller as if no file had been read, and the page
// must still come up on it.
void TestMonitorHubConfig::brokenFilesKeepDefaults()
{
    QFETCH(QByteArray, bytes);
    StatusModelController defaults;
    // The expectation comes from an untouched controller, so it follows the defaults when these
    // change.
    const QByteArray expected = configJson(defaults);
    StatusModelController controller;
    SerializeController reader;
    reader.modelController = &controller;
    reader.deserializeConfigData(bytes);
    // The row with wrong types does parse, so only the screen list is required to be empty. The
    // other rows must leave the whole configuration equal to the defaults.
    if (QTest::currentDataTag() == QLatin1String("wrong types"))
        QCOMPARE(controller.getMonitorConfigData()->getLsScreenConfigData().size(), 0);
    else
        QCOMPARE(configJson(controller), expected);
    MonitorConfigWidget page;
    page.setModelController(&controller);
    notify(controller);
    // Holds as long as the stored cycle is at least 30 s, since the box would show 30 for anything
    // lower.
    QCOMPARE(page.refreshCycleBox()->value(), controller.getMonitorConfigData()->getRefreshCycle() / 1000);
}

// Supplies main with an application object and runs the slots. The moc file has to be included
// after the class, because a Q_OBJECT class defined in a source file gets its meta-object code
// that way.
QTEST_MAIN(TestMonitorHubConfig)
#include "tst_monitorhub_config.moc"
