// The edit tab and its advanced dialog: the six view options go from the
// settings record into the dialog and back only on OK; every other way out
// changes nothing and announces nothing. The tab's buttons become its
// signals, and the main window's switches reach the right controls.
#include "AdvancedDialog.h"
#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "EditToolWidget.h"
#include "RadioButtonEx.h"
#include "TitleBar.h"
#include "WidgetControllBoard.h"
#include "fixtures/RibbonTestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// The six options in the record's order: OnlineStates, ReciveInfo,
// AutoLine, ShowGird, SnapGird, SnapCabinet.
using Options = QList<bool>;

// The order of this list is the contract between recordOptions, setRecordOptions, dialogOptions
// and clickTo. Whole lists are compared with each other, so an option added or moved in one of the
// four has to move in the others too.
Options recordOptions(const SystemConfig* c)
{
    return {c->getOnlineStates(), c->getReciveInfo(), c->getAutoLine(), c->getShowGird(), c->getSnapGird(),
            c->getSnapCabinet()};
}

// Writes by position and expects six values, since at() does not accept an index past the end.
// Indexes 4 and 5 are set independently, which lets a row store a pair of snap modes that the
// dialog's radio buttons cannot show, such as both on.
void setRecordOptions(SystemConfig* c, const Options& o)
{
    c->setOnlineStates(o.at(0));
    c->setReciveInfo(o.at(1));
    c->setAutoLine(o.at(2));
    c->setShowGird(o.at(3));
    c->setSnapGird(o.at(4));
    c->setSnapCabinet(o.at(5));
}

// Reads the controls' checked states, which works whether or not the dialog is on screen.
Options dialogOptions(const AdvancedDialog* d)
{
    return {d->onlineStateCheckBox()->isChecked(), d->reciveInfoCheckBox()->isChecked(),
            d->autoLineCheckBox()->isChecked(),    d->gridCheckBox()->isChecked(),
            d->snapToGridRadio()->isChecked(),     d->snapToCabinetRadio()->isChecked()};
}

// Brings the dialog's controls to the options by clicking them as a user would.
void clickTo(AdvancedDialog* d, const Options& o)
{
    // The boxes stand in the order of options 0 to 3, so the loop's index serves both lists.
    const QList<CheckBoxEx*> boxes{d->onlineStateCheckBox(), d->reciveInfoCheckBox(), d->autoLineCheckBox(),
                                   d->gridCheckBox()};
    for (int i = 0; i < boxes.size(); ++i) {
        // A click toggles a check box, so a box that already has the wanted state must be left
        // alone.
        if (boxes.at(i)->isChecked() != o.at(i))
            boxes.at(i)->click();
    }
    // Radio buttons are clicked on but not off. With options 4 and 5 both false nothing is clicked
    // and the mode shown on opening stays, which the row "no snap mode kept" relies on. With both
    // true, the grid would win.
    if (o.at(4))
        d->snapToGridRadio()->click();
    else if (o.at(5))
        d->snapToCabinetRadio()->click();
}

// Gives null, with a warning in the log, when another kind of dialog was run. The callers that
// test for null then answer 0, which is QDialog's rejected code.
AdvancedDialog* advancedDialogOf(QDialog* dialog)
{
    auto* advanced = qobject_cast<AdvancedDialog*>(dialog);
    if (!advanced)
        qWarning("a dialog other than the advanced one was run");
    return advanced;
}

} // namespace

Q_DECLARE_METATYPE(Options)

class TestMainWindowEditTab : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so one row's
    // stored options do not reach the next.
    void init();
    void cleanupTestCase() { SystemConfigManager::deleteInstance(); }

    void dialogOpensWithTheRecord();
    void okRoundTripsTheOptions_data();
    void okRoundTripsTheOptions();
    void everyOtherCloseChangesNothing_data();
    void everyOtherCloseChangesNothing();
    void snapModesExcludeEachOther();
    void offlineKeepsTheOnlineState();

    void buttonsBecomeSignals();
    void toolsInTheirOrder();
    void hardwareToolsSwitch();
    void onlineSwitch();

private:
    // One folder serves the whole run; init() has the record in it renewed.
    QTemporaryDir m_configFolder;
    // Set again by init() and not deleted through this pointer; cleanupTestCase() disposes of the
    // manager's instance after the last test.
    SystemConfig* m_config = nullptr;
};

void TestMainWindowEditTab::init()
{
    // The tests count on the defaults being back. everyOtherCloseChangesNothing, for one, clicks
    // the exact opposite of the defaults and sets no start values itself.
    m_config = ribbon::freshSystemConfig(m_configFolder);
    QVERIFY(m_config);
}

void TestMainWindowEditTab::dialogOpensWithTheRecord()
{
    // The record's defaults: online state, card numbers and grid on, no
    // automatic wiring, snapping to cabinet edges.
    QCOMPARE(recordOptions(m_config), Options({true, true, false, true, false, true}));
    // The dialog is neither shown nor run here, so its construction alone has to load the record.
    AdvancedDialog dialog;
    QCOMPARE(dialogOptions(&dialog), recordOptions(m_config));
    QCOMPARE(dialog.size(), QSize(395, 334));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("高级"));
    // isVisibleTo() tells whether the button would show once the dialog does; isVisible() would be
    // false for every child of a dialog that is not shown.
    QVERIFY(dialog.okButton()->isVisibleTo(&dialog));
    QVERIFY(dialog.cancelButton()->isVisibleTo(&dialog));
    QVERIFY(!dialog.titleBar()->titleButton(TessmateSpace::TitleBar::LogoButton)->isVisibleTo(&dialog));
    QCOMPARE(dialog.titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton)->toolTip(), QStringLiteral("关闭"));
}

// Each row holds what is put into the record, what is clicked in the dialog and what the record
// must hold after OK.
void TestMainWindowEditTab::okRoundTripsTheOptions_data()
{
    QTest::addColumn<Options>("start");
    QTest::addColumn<Options>("chosen");
    QTest::addColumn<Options>("stored");
    const Options defaults{true, true, false, true, false, true};
    // OK without a change still has to announce itself: the test expects one signal for every row,
    // this one included.
    QTest::newRow("unchanged") << defaults << defaults << defaults;
    // All six values flip against the defaults, so an option that is not stored, or is stored in
    // another's place, shows up.
    QTest::newRow("every option turned")
        << defaults << Options({false, false, true, false, true, false}) << Options({false, false, true, false, true, false});
    QTest::newRow("back to cabinet edges")
        << Options({false, false, true, false, true, false}) << Options({true, false, true, false, false, true})
        << Options({true, false, true, false, false, true});
    // From an edited file: neither snap mode; OK without a choice keeps neither.
    QTest::newRow("no snap mode kept")
        << Options({true, true, false, true, false, false}) << Options({true, true, false, true, false, false})
        << Options({true, true, false, true, false, false});
    // Both modes: the dialog shows edges only and OK stores that.
    QTest::newRow("both snap modes")
        << Options({true, true, false, true, true, true}) << Options({true, true, false, true, false, true})
        << Options({true, true, false, true, false, true});
}

void TestMainWindowEditTab::okRoundTripsTheOptions()
{
    QFETCH(Options, start);
    QFETCH(Options, chosen);
    QFETCH(Options, stored);
    setRecordOptions(m_config, start);
    EditToolWidget tab;
    QSignalSpy changed(&tab, &EditToolWidget::signal_viewConfigChange);
    Options shown;
    // The lambda receives the dialog that the tab runs and works its controls. It captures locals
    // by reference, so those are declared before the answerer and outlive it.
    ribbon::Answerer answerer([&](QDialog* dialog) {
        AdvancedDialog* advanced = advancedDialogOf(dialog);
        if (!advanced)
            return 0;
        // Taken before clickTo(), because afterwards the controls no longer show what the dialog
        // loaded.
        shown = dialogOptions(advanced);
        clickTo(advanced, chosen);
        advanced->okButton()->click();
        // Passes on the result that the OK click has set, so the tab sees the same code as after a
        // real close.
        return advanced->result();
    });
    tab.getAdvancedBtn()->click();
    // Without this count, a dialog that did not open, or opened twice, would show up later as a
    // confusing difference in the options.
    QCOMPARE(answerer.asked, 1);
    const bool bothOn = start.at(4) && start.at(5);
    // The two radio buttons exclude each other, so a start of {1,1,0,1,1,1} must be shown as
    // {1,1,0,1,0,1}. Any other start is shown as it is.
    QCOMPARE(shown, bothOn ? Options({start.at(0), start.at(1), start.at(2), start.at(3), false, true}) : start);
    QCOMPARE(recordOptions(m_config), stored);
    QCOMPARE(changed.count(), 1);
}

void TestMainWindowEditTab::everyOtherCloseChangesNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << QStringLiteral("cancel");
    QTest::newRow("title bar close") << QStringLiteral("close");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close code 255") << QStringLiteral("255");
}

void TestMainWindowEditTab::everyOtherCloseChangesNothing()
{
    QFETCH(QString, way);
    // Read after init(), so these are the defaults.
    const Options before = recordOptions(m_config);
    EditToolWidget tab;
    QSignalSpy changed(&tab, &EditToolWidget::signal_viewConfigChange);
    {
        // The inner block ends this answerer's life before the second one is set up further down.
        ribbon::Answerer answerer([&](QDialog* dialog) {
            AdvancedDialog* advanced = advancedDialogOf(dialog);
            if (!advanced)
                return 0;
            // The opposite of the defaults in all six places, so a way of closing that stored even
            // one option would be noticed.
            clickTo(advanced, {false, false, true, false, true, false});
            if (way == QLatin1String("cancel")) {
                advanced->cancelButton()->click();
            } else if (way == QLatin1String("close")) {
                advanced->titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton)->click();
            } else if (way == QLatin1String("escape")) {
                // Shown first so that Escape goes to a visible dialog, as it does in use.
                advanced->show();
                QTest::keyClick(advanced, Qt::Key_Escape);
            } else {
                // A code that is neither accepted (1) nor rejected (0). A tab that took every
                // nonzero code for OK would store the clicked options and fail here.
                return 255;
            }
            return advanced->result();
        });
        tab.getAdvancedBtn()->click();
        QCOMPARE(answerer.asked, 1);
    }
    // The tab keeps its dialog after closing, so controls left over from the last opening could
    // reappear. The second opening below checks for that.
    QVERIFY(!tab.getAdvancedDialog()->isVisible());
    QCOMPARE(recordOptions(m_config), before);
    QCOMPARE(changed.count(), 0);

    // The next opening shows the record again, not what was left in the controls.
    Options shown;
    ribbon::Answerer again([&](QDialog* dialog) {
        shown = dialogOptions(advancedDialogOf(dialog));
        return 0;
    });
    tab.getAdvancedBtn()->click();
    QCOMPARE(shown, before);
}

void TestMainWindowEditTab::snapModesExcludeEachOther()
{
    AdvancedDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.snapToCabinetRadio()->isChecked());
    // Clicks near the left edge, because mouseClick() aims at the centre by default and a
    // QRadioButton wider than its caption does not react there.
    QTest::mouseClick(dialog.snapToGridRadio(), Qt::LeftButton, {}, QPoint(8, 10));
    QVERIFY(dialog.snapToGridRadio()->isChecked());
    QVERIFY(!dialog.snapToCabinetRadio()->isChecked());
    QTest::mouseClick(dialog.snapToCabinetRadio(), Qt::LeftButton, {}, QPoint(8, 10));
    QVERIFY(!dialog.snapToGridRadio()->isChecked());
    QVERIFY(dialog.snapToCabinetRadio()->isChecked());
    dialog.hide();
}

void TestMainWindowEditTab::offlineKeepsTheOnlineState()
{
    // Starts from false, so if the click on the disabled box got through, the record would turn to
    // true.
    m_config->setOnlineStates(false);
    EditToolWidget tab;
    tab.setOnlineStateCheckDisabled(true);
    bool enabledInDialog = true;
    ribbon::Answerer answerer([&](QDialog* dialog) {
        AdvancedDialog* advanced = advancedDialogOf(dialog);
        enabledInDialog = advanced->onlineStateCheckBox()->isEnabled();
        advanced->onlineStateCheckBox()->click(); // refused: the box is disabled
        // The grid goes from its default true to false. This proves that OK did store the options
        // and that the online state was kept rather than the whole dialog ignored.
        advanced->gridCheckBox()->click();
        advanced->okButton()->click();
        return advanced->result();
    });
    // Nothing is checked inside the answerer; the enabled state is carried out in a variable and
    // verified once the click has returned.
    tab.getAdvancedBtn()->click();
    QVERIFY(!enabledInDialog);
    QCOMPARE(m_config->getOnlineStates(), false);
    QCOMPARE(m_config->getShowGird(), false);
    // Online work offers the option again.
    tab.setOnlineStateCheckDisabled(false);
    QVERIFY(tab.getAdvancedDialog()->onlineStateCheckBox()->isEnabled());
}

void TestMainWindowEditTab::buttonsBecomeSignals()
{
    EditToolWidget tab;
    QSignalSpy breakSpy(&tab, &EditToolWidget::signal_breakConnectionClicked);
    QSignalSpy sendSpy(&tab, &EditToolWidget::signal_sendClicked);
    QSignalSpy solidifySpy(&tab, &EditToolWidget::signal_solidifyClicked);
    QSignalSpy viewSpy(&tab, &EditToolWidget::signal_viewConfigChange);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QTest::mouseClick(tab.getBreakConnectionBtn(), Qt::LeftButton);
    QTest::mouseClick(tab.getSendBtn(), Qt::LeftButton);
    QTest::mouseClick(tab.getSendBtn(), Qt::LeftButton);
    QTest::mouseClick(tab.getSolidifyBtn(), Qt::LeftButton);
    // Send was clicked twice so that its count differs from its neighbours'. The zero shows that
    // none of these buttons passes for a change of the view options.
    QCOMPARE(QList<int>({breakSpy.count(), sendSpy.count(), solidifySpy.count(), viewSpy.count()}),
             QList<int>({1, 2, 1, 0}));

    // The view button opens the view list; the choice itself is the list's.
    tab.getViewComboBox()->addImageItem(QStringLiteral(":/Resource/Image/editTab/btn_FrontView_normal.png"),
                                        QStringLiteral("front"));
    // The entry added above matters, as a QComboBox without entries opens no popup.
    QTest::mouseClick(tab.getViewBtn(), Qt::LeftButton);
    // Polls, because the popup need not be up by the time the click returns.
    QTRY_VERIFY(QApplication::activePopupWidget());
    tab.getViewComboBox()->hidePopup();
    QCOMPARE(viewSpy.count(), 0);
}

void TestMainWindowEditTab::toolsInTheirOrder()
{
    EditToolWidget tab;
    tab.resize(1600, 90);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    const QList<QWidget*> order{tab.getCabinetBoard(), tab.getCabinetLineGroup(), tab.getBreakConnectionBtn(),
                                tab.getAdvancedBtn(), tab.getViewBtn(), tab.getSendBtn(), tab.getSolidifyBtn()};
    // Starts at -1 so that the first tool may begin at 0.
    int right = -1;
    for (QWidget* tool : order) {
        // Mapped into the tab's coordinates, since the tools need not share a parent.
        const QRect place(tool->mapTo(&tab, QPoint(0, 0)), tool->size());
        // QRect::right() is left + width - 1. A tool 230 wide at 0 ends at 229, so the next may
        // begin at 230 and touch it, but not overlap it.
        QVERIFY2(place.left() > right, qPrintable(tool->metaObject()->className()));
        QVERIFY(place.bottom() < 90);
        right = place.right();
    }
    QCOMPARE(tab.getCabinetBoard()->size(), QSize(230, 70));
    QCOMPARE(tab.getCabinetLineGroup()->size(), QSize(430, 70));
    // The view button: the design's width, its caption's line below the box.
    QCOMPARE(tab.getViewBtn()->width(), 66);
    QVERIFY(tab.getViewBtn()->height() >= 70);
}

void TestMainWindowEditTab::hardwareToolsSwitch()
{
    EditToolWidget tab;
    QList<QToolButton*> wiring;
    for (int i = 0; i < 9; ++i) {
        auto* button = new QToolButton;
        wiring.append(button);
        tab.addCabinetLineWidget(button);
        // Adding a button makes it a child of the group, so the group deletes it and passes its
        // own enabled state down to it.
        QCOMPARE(button->parentWidget(), tab.getCabinetLineGroup());
    }
    QSignalSpy breakSpy(&tab, &EditToolWidget::signal_breakConnectionClicked);
    tab.setBreakConnectionBtnEnabled(false);
    tab.setCabinetLineGroupEnabled(false);
    tab.setCabinetBoardEnabled(false);
    QCOMPARE(ribbon::shownImage(tab.getBreakConnectionBtn()),
             QStringLiteral(":/Resource/Image/editTab/btn_Disconnect_disableDouble.png"));
    // click() on a disabled button does nothing, so the signal count has to stay at zero.
    tab.getBreakConnectionBtn()->click();
    QCOMPARE(breakSpy.count(), 0);
    QVERIFY(!tab.getCabinetLineGroup()->isEnabled());
    // The buttons are not switched themselves; they follow the group that is now their parent, and
    // come back with it below.
    for (QToolButton* button : wiring)
        QVERIFY(!button->isEnabled());
    // The advanced, view, send and solidify controls stay usable.
    for (QWidget* tool : std::initializer_list<QWidget*>{tab.getAdvancedBtn(), tab.getViewBtn(), tab.getSendBtn(),
                                                         tab.getSolidifyBtn()})
        QVERIFY(tool->isEnabled());

    tab.setBreakConnectionBtnEnabled(true);
    tab.setCabinetLineGroupEnabled(true);
    QCOMPARE(ribbon::shownImage(tab.getBreakConnectionBtn()),
             QStringLiteral(":/Resource/Image/editTab/btn_Disconnect_normalDouble.png"));
    for (QToolButton* button : wiring)
        QVERIFY(button->isEnabled());
    // The solidify button's disabled picture carries two underscores.
    tab.setSolidifyBtnEnabled(false);
    QCOMPARE(ribbon::shownImage(tab.getSolidifyBtn()),
             QStringLiteral(":/Resource/Image/editTab/btn_Solidify__disableDouble.png"));
}

void TestMainWindowEditTab::onlineSwitch()
{
    EditToolWidget tab;
    // What the main window's online/offline switch calls, offline first.
    tab.setOnlineStateCheckDisabled(true);
    tab.setSolidifyBtnVisible(false);
    // The tab is not shown in this test, so visibility is asked relative to it.
    QVERIFY(!tab.getSolidifyBtn()->isVisibleTo(&tab));
    QVERIFY(!tab.getAdvancedDialog()->onlineStateCheckBox()->isEnabled());
    tab.setOnlineStateCheckDisabled(false);
    tab.setSolidifyBtnVisible(true);
    QVERIFY(tab.getSolidifyBtn()->isVisibleTo(&tab));
    QVERIFY(tab.getAdvancedDialog()->onlineStateCheckBox()->isEnabled());
}

// Provides main() with a QApplication and runs the private slots in their declared order. The moc
// include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMainWindowEditTab)
#include "tst_mainwindow_edittab.moc"
