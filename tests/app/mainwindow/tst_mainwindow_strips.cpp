// The ribbon's strips: the group frame, the project, help, tools and
// monitoring tabs and the combined tool button. Clicks become the strips'
// signals; the monitoring tab's buttons exclude each other and start as the
// main window expects them before its monitor service runs; every picture a
// strip names is in the resources; captions follow the language.
#include "CombineToolBtnWidget.h"
#include "ComboBoxEx.h"
#include "CommomToolWidget.h"
#include "CopyRightInfo.h"
#include "DeviceToolWidget.h"
#include "EditToolWidget.h"
#include "HelpToolWidget.h"
#include "LabelEx.h"
#include "MonitorWidget.h"
#include "ProjectToolWidget.h"
#include "RibbonTools.h"
#include "ToolMenuWidget.h"
#include "fixtures/RibbonTestSupport.h"

#include "fixtures/GallerySupport.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs the test over the buttons and returns the answers in the same order, so one QCOMPARE checks
// a whole row of buttons at once and a mismatch points to the index of the button that differs.
QList<bool> states(const QList<KvToolButton*>& buttons, const std::function<bool(KvToolButton*)>& test)
{
    QList<bool> out;
    for (KvToolButton* button : buttons)
        out.append(test(button));
    return out;
}

} // namespace

// Each test builds its own strips on the stack. What outlives a test is the SystemConfigManager
// singleton and the installed language, so the tests that set either one put it back at their end.
class TestMainWindowStrips : public QObject
{
    Q_OBJECT

private slots:
    // A failed QVERIFY or QCOMPARE returns from the test at once and skips the deleteInstance() at
    // its end; this call removes the singleton in that case too.
    void cleanupTestCase() { SystemConfigManager::deleteInstance(); }

    void groupFrame();
    void projectStrip();
    void helpStrip_data();
    void helpStrip();
    void toolsStrip();
    void monitorStartsWaitingForTheService();
    void monitorButtonsExcludeEachOther();
    void combinedButton();
    void everyNamedPictureExists();
    void captionsFollowTheLanguage();

private:
    // Used by captionsFollowTheLanguage alone, which is declared last. Slots run in declaration
    // order by default, so the tests before it see the source captions.
    gallery::Language m_language;
};

void TestMainWindowStrips::groupFrame()
{
    QWidget holder;
    auto* group = new CommomToolWidget(&holder);
    QCOMPARE(group->objectName(), QStringLiteral("CommomToolWidget"));
    // Made without a parent on purpose: addWidget has to take the buttons over, which the
    // parentWidget check below proves. From then on they are deleted with the group and its
    // holder.
    auto* first = new QToolButton;
    auto* second = new QToolButton;
    group->addWidget(first);
    group->addWidget(second);
    QCOMPARE(first->parentWidget(), group);
    // Index 1 for the second button means the row keeps the order of the addWidget calls and has
    // nothing of its own, such as a spacer, ahead of the buttons.
    QCOMPARE(group->toolLayout()->indexOf(second), 1);
    // The buttons line up at the top; a caption on two lines makes its button taller below.
    QCOMPARE(group->toolLayout()->itemAt(0)->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // A new frame shows its tool row alone.
    holder.show();
    // isVisible() is false for every child of a hidden window, so the three checks below say
    // something only once the holder is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QVERIFY(!group->captionLabel()->isVisible());
    QVERIFY(!group->hLine()->isVisible());
    QVERIFY(!group->vLine()->isVisible());
    // The setters run while the holder is shown, so the parts have to appear at once, without
    // another show().
    group->setCaptionText(QStringLiteral("caption"));
    group->setCaptionVisible(true);
    group->setHLineVisible(true);
    group->setVLineVisible(true);
    QVERIFY(group->captionLabel()->isVisible());
    QCOMPARE(group->captionLabel()->text(), QStringLiteral("caption"));
    QVERIFY(group->hLine()->isVisible());
    QVERIFY(group->vLine()->isVisible());
}

void TestMainWindowStrips::projectStrip()
{
    ProjectToolWidget strip;
    // The order matters: button i belongs to spy i in the list below.
    const QList<KvToolButton*> buttons{strip.getNewBtn(), strip.getOpenBtn(), strip.getSaveBtn(),
                                       strip.getSaveasBtn(), strip.getExportBtn()};
    // QSignalSpy is a QObject and cannot be copied, so the vector holds pointers to the spies.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    spies.emplace_back(new QSignalSpy(&strip, &ProjectToolWidget::signal_fileNew));
    spies.emplace_back(new QSignalSpy(&strip, &ProjectToolWidget::signal_fileOpen));
    spies.emplace_back(new QSignalSpy(&strip, &ProjectToolWidget::signal_fileSave));
    spies.emplace_back(new QSignalSpy(&strip, &ProjectToolWidget::signal_fileSaveas));
    spies.emplace_back(new QSignalSpy(&strip, &ProjectToolWidget::signal_fileExport));
    for (int i = 0; i < buttons.size(); ++i) {
        buttons.at(i)->click();
        // After click i the spies 0 to i have counted one signal and the later ones none; after
        // the third click (i = 2) the counts are 1, 1, 1, 0, 0. A button wired to another signal,
        // or one that reports twice, fails at its own click.
        for (int j = 0; j < int(spies.size()); ++j)
            QCOMPARE(spies.at(j)->count(), j <= i ? 1 : 0);
    }
    // The test asks for an empty caption, so five times false means that all five buttons have
    // one.
    QCOMPARE(states(buttons, [](KvToolButton* b) { return b->strDownText().isEmpty(); }),
             QList<bool>({false, false, false, false, false}));
    QCOMPARE(ribbon::shownImage(strip.getNewBtn()), QStringLiteral(":/Resource/Image/projectTab/btn_Create_normalDouble.png"));

    // The language selector: the list on its button, marked for the style sheet.
    ComboBoxEx* list = strip.getLanguageComboBox();
    QVERIFY(list);
    QCOMPARE(list->parentWidget(), strip.getLanguageBtn());
    // A property that was never set reads as an invalid QVariant, whose toBool() is false, so a
    // missing mark fails here as well.
    QVERIFY(list->property("isLanguageComboBox").toBool());
    QCOMPARE(list->size(), QSize(64, 42));
    QCOMPARE(list->focusPolicy(), Qt::NoFocus);
    // At least the ribbon's button size; wider or taller where its caption needs it.
    QVERIFY2(
        strip.getLanguageBtn()->width() >= 66 && strip.getLanguageBtn()->height() >= 70,
        qPrintable(QStringLiteral("%1x%2").arg(strip.getLanguageBtn()->width()).arg(strip.getLanguageBtn()->height())));
    // Gives the list a row to show before the click opens it.
    list->addImageItem(QString(), QStringLiteral("English"));
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QTest::mouseClick(strip.getLanguageBtn(), Qt::LeftButton);
    // Polled, because the popup need not be up when mouseClick returns. It is closed afterwards,
    // since an open popup takes the mouse input of the whole application and would disturb the
    // tests that follow.
    QTRY_VERIFY(QApplication::activePopupWidget());
    list->hidePopup();
}

void TestMainWindowStrips::helpStrip_data()
{
    QTest::addColumn<int>("branding"); // -1 no record, 0 plain, 1 custom
    QTest::addColumn<bool>("guideShown");
    QTest::newRow("no branding record") << -1 << true;
    QTest::newRow("plain record") << 0 << true;
    QTest::newRow("custom branding") << 1 << false;
}

// Runs once for each row of helpStrip_data. The branding is put in place before the strip is
// built, because the visibility checks follow the constructor directly with no update call between
// them.
void TestMainWindowStrips::helpStrip()
{
    QFETCH(int, branding);
    QFETCH(bool, guideShown);
    // Starts without a singleton, so the row with -1 has no record even if an earlier test left
    // one behind.
    SystemConfigManager::deleteInstance();
    if (branding >= 0) {
        // Loading from an empty folder still has to yield a record, as the next line uses it at
        // once. The folder is gone at the end of this block, before the strip is built, so only
        // the record in memory is left to go by.
        QTemporaryDir empty;
        SystemConfigManager::getInstance()->loadCopyRightInfo(empty.path());
        SystemConfigManager::getInstance()->getCopyRightInfo()->setISCustom(branding == 1);
    }
    HelpToolWidget strip;
    // isVisibleTo() tells whether the button would show if the strip did, so it can be asked
    // before show(); isVisible() would be false for all three here.
    QCOMPARE(strip.getUserGuideBtn()->isVisibleTo(&strip), guideShown);
    QVERIFY(strip.getTestToolBtn()->isVisibleTo(&strip));
    QVERIFY(strip.getAboutBtn()->isVisibleTo(&strip));
    // Test tool comes first.
    strip.resize(600, 90);
    // The x positions compared below are those of the layout, which is applied when the strip is
    // shown.
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QVERIFY(strip.getTestToolBtn()->x() < strip.getAboutBtn()->x());

    QSignalSpy test(&strip, &HelpToolWidget::signal_toolVellTestClicked);
    QSignalSpy guide(&strip, &HelpToolWidget::signal_helpUserGuideClicked);
    QSignalSpy about(&strip, &HelpToolWidget::signal_helpAboutClicked);
    strip.getTestToolBtn()->click();
    // click() is stopped by a disabled button but not by a hidden one, so the guide counts one
    // signal in the custom branding row too.
    strip.getUserGuideBtn()->click();
    strip.getAboutBtn()->click();
    // The second click sets the about count apart from the other two: a swap with either of them
    // would show in the 1, 1, 2 below.
    strip.getAboutBtn()->click();
    QCOMPARE(QList<int>({test.count(), guide.count(), about.count()}), QList<int>({1, 1, 2}));
    SystemConfigManager::deleteInstance();
}

// Both counts are compared after each click, so crossed connections show at the first one: it
// would give 0, 1 instead of 1, 0.
void TestMainWindowStrips::toolsStrip()
{
    ToolMenuWidget strip;
    QSignalSpy calc(&strip, &ToolMenuWidget::signal_toolCalcuClicked);
    QSignalSpy test(&strip, &ToolMenuWidget::signal_toolVellTestClicked);
    strip.getCalculatorBtn()->click();
    QCOMPARE(QList<int>({calc.count(), test.count()}), QList<int>({1, 0}));
    strip.getTestToolBtn()->click();
    QCOMPARE(QList<int>({calc.count(), test.count()}), QList<int>({1, 1}));
}

void TestMainWindowStrips::monitorStartsWaitingForTheService()
{
    MonitorWidget strip;
    const QList<KvToolButton*> buttons{strip.getRealTimeMonitorBtn(),    strip.getErrorRateTestBtn(),
                                       strip.getVersionInfoBtn(),        strip.getMonitorConfigureBtn(),
                                       strip.getIntelligentControlBtn(), strip.getEmailWarningBtn()};
    // Parallel to the buttons above: names.at(i) is the part of the picture's file name that
    // belongs to buttons.at(i).
    const QStringList names{QStringLiteral("RealTimeMonitor"), QStringLiteral("ErrorRateTest"),
                            QStringLiteral("VersionInfo"),     QStringLiteral("MonitorConfigure"),
                            QStringLiteral("IntelligentControl"), QStringLiteral("EmailWarning")};
    QCOMPARE(states(buttons, [&](KvToolButton* b) { return b->isVisibleTo(&strip); }),
             QList<bool>({true, true, true, true, false, false}));
    QCOMPARE(states(buttons, [](KvToolButton* b) { return b->isEnabled(); }),
             QList<bool>({true, false, false, false, false, false}));
    QCOMPARE(states(buttons, [](KvToolButton* b) { return b->isChecked(); }),
             QList<bool>({true, false, false, false, false, false}));
    for (int i = 0; i < buttons.size(); ++i) {
        // Only the first button starts enabled. Index 0 gives
        // btn_RealTimeMonitor_normalDouble.png, index 1 gives btn_ErrorRateTest_disableDouble.png.
        // The first is also checked and still shows its normal picture.
        const QString expected = QStringLiteral(":/Resource/Image/monitorTab/btn_%1_%2Double.png")
                                     .arg(names.at(i), i == 0 ? QStringLiteral("normal") : QStringLiteral("disable"));
        QCOMPARE(ribbon::shownImage(buttons.at(i)), expected);
    }
    // A click on a disabled button reaches nothing.
    QSignalSpy errorRate(&strip, &MonitorWidget::signal_errorRateTestClicked);
    strip.getErrorRateTestBtn()->click();
    QCOMPARE(errorRate.count(), 0);

    // The main window's service start-up step: enabled, and the pictures set again.
    for (int i = 1; i < buttons.size(); ++i) {
        // Starts at index 1, as the real-time button is enabled from the beginning. The button is
        // enabled before its pair of pictures is set, and the normal one has to show afterwards.
        buttons.at(i)->setEnabled(true);
        buttons.at(i)->setUpLabelImg(RibbonTools::normalImage(QStringLiteral("monitorTab"), names.at(i)),
                                      RibbonTools::disabledImage(QStringLiteral("monitorTab"), names.at(i)));
    }
    for (int i = 1; i < 4; ++i)
        QVERIFY(ribbon::shownImage(buttons.at(i)).endsWith(QLatin1String("_normalDouble.png")));
    // Enabling must not bring the last two buttons into view: they stay hidden although they are
    // enabled now.
    QVERIFY(!strip.getIntelligentControlBtn()->isVisibleTo(&strip));
    QVERIFY(!strip.getEmailWarningBtn()->isVisibleTo(&strip));
    QVERIFY(strip.getIntelligentControlBtn()->isEnabled());
}

void TestMainWindowStrips::monitorButtonsExcludeEachOther()
{
    MonitorWidget strip;
    const QList<KvToolButton*> buttons{strip.getRealTimeMonitorBtn(), strip.getErrorRateTestBtn(),
                                       strip.getVersionInfoBtn(), strip.getMonitorConfigureBtn()};
    // All but the first start disabled, and a disabled button ignores the mouse, so the clicks
    // below would do nothing without this.
    for (KvToolButton* button : buttons)
        button->setBtnEnabled(true);
    QSignalSpy realTime(&strip, &MonitorWidget::signal_realTimeMonitorClicked);
    QSignalSpy errorRate(&strip, &MonitorWidget::signal_errorRateTestClicked);
    QSignalSpy version(&strip, &MonitorWidget::signal_versionInfoClicked);
    QSignalSpy configure(&strip, &MonitorWidget::signal_monitorConfigureClicked);
    // mouseClick aims at the centre of the button, so the strip is shown and laid out first.
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));

    QTest::mouseClick(strip.getErrorRateTestBtn(), Qt::LeftButton);
    QCOMPARE(states(buttons, [](KvToolButton* b) { return b->isChecked(); }), QList<bool>({false, true, false, false}));
    QTest::mouseClick(strip.getMonitorConfigureBtn(), Qt::LeftButton);
    QCOMPARE(states(buttons, [](KvToolButton* b) { return b->isChecked(); }), QList<bool>({false, false, false, true}));
    // The checked button stays checked and reports again.
    QTest::mouseClick(strip.getMonitorConfigureBtn(), Qt::LeftButton);
    QCOMPARE(states(buttons, [](KvToolButton* b) { return b->isChecked(); }), QList<bool>({false, false, false, true}));
    QTest::mouseClick(strip.getVersionInfoBtn(), Qt::LeftButton);
    QTest::mouseClick(strip.getRealTimeMonitorBtn(), Qt::LeftButton);
    // Five clicks give five signals, two of them from the configure button. A button that loses
    // its check reports nothing: error rate was checked and then unchecked, yet counts 1.
    QCOMPARE(QList<int>({realTime.count(), errorRate.count(), version.count(), configure.count()}),
             QList<int>({1, 1, 1, 2}));
    QCOMPARE(states(buttons, [](KvToolButton* b) { return b->isChecked(); }), QList<bool>({true, false, false, false}));
}

void TestMainWindowStrips::combinedButton()
{
    CombineToolBtnWidget widget;
    QToolButton* button = widget.toolButton();
    QVERIFY(button->styleSheet().isEmpty());
    // Empty names are kept as url() rather than dropped, and the whole text is compared, so a
    // change to any colour or to the order of the four rules shows here.
    widget.setBtnStyleSheet(QString(), QString(), QString(), QString());
    QCOMPARE(button->styleSheet(),
             QStringLiteral("QToolButton{background:#565656;border-radius:3;border-image:url();}"
                            "QToolButton:hover{background:#454545;border-image:url();border:0px solid rgb(96,96,96);}"
                            "QToolButton:Pressed{background:#262626;border-image:url();border:0px solid rgb(64,64,64);}"
                            "QToolButton:disabled{background:#565656;border-image:url();}"));
    widget.setBtnStyleSheet(QStringLiteral("n.png"), QStringLiteral("h.png"), QStringLiteral("p.png"),
                            QStringLiteral("d.png"));
    // #454545 occurs in the hover rule alone, so finding it next to h.png proves that the second
    // argument lands there.
    QVERIFY(button->styleSheet().contains(QLatin1String("background:#454545;border-image:url(h.png)")));
    // The plain rule has the same background, but border-radius follows it, so this ending can
    // only be the disabled rule, fed by the fourth argument.
    QVERIFY(button->styleSheet().endsWith(QLatin1String("background:#565656;border-image:url(d.png);}")));

    QVERIFY(widget.label()->styleSheet().isEmpty());
    // The label gets its 40 pixels before the text, so the long caption meets a width it cannot
    // fit.
    widget.setLabelFixedSize(40, 16);
    widget.setLabelText(QStringLiteral("a caption far wider than the label"));
    QCOMPARE(widget.label()->styleSheet(), QStringLiteral("color:#e6e6e6;"));
    QCOMPARE(widget.label()->text(), QStringLiteral("a caption far wider than the label"));
    // The qualified call reads what QLabel itself holds and draws, while text() on the LabelEx
    // gives back the full caption.
    QVERIFY(widget.label()->QLabel::text() != widget.label()->text()); // shown shortened

    widget.setToolBtnFixedSize(30, 30);
    QCOMPARE(button->size(), QSize(30, 30));
    QSignalSpy clicked(&widget, &CombineToolBtnWidget::signal_toolBtnClicked);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    widget.setToolBtnEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    // Still 1: the click on the disabled button added nothing.
    QCOMPARE(clicked.count(), 1);
    widget.setToolBtnEnabled(true);
    widget.setToolBtnVisible(false);
    // The widget itself is still shown, so the button is invisible because of its own setting and
    // not because of a hidden parent.
    QVERIFY(!button->isVisible());
}

void TestMainWindowStrips::everyNamedPictureExists()
{
    // Declared before the holder and therefore destroyed after it, so the folder outlives the
    // strips.
    QTemporaryDir configFolder;
    QVERIFY(ribbon::freshSystemConfig(configFolder));
    // Never shown; it owns the strips and lets one findChildren call, which searches all levels,
    // collect their buttons.
    QWidget holder;
    new ProjectToolWidget(&holder);
    new HelpToolWidget(&holder);
    new ToolMenuWidget(&holder);
    new MonitorWidget(&holder);
    auto* edit = new EditToolWidget(&holder);
    auto* device = new DeviceToolWidget(&holder);
    QStringList pictures;
    for (KvToolButton* button : holder.findChildren<KvToolButton*>()) {
        const QString shown = ribbon::shownImage(button);
        QVERIFY2(!shown.isEmpty(), qPrintable(button->strDownText()));
        pictures << shown;
        // Both pictures of the pair, whatever the button shows now.
        button->setBtnEnabled(!button->isEnabled());
        pictures << ribbon::shownImage(button);
    }
    // These nine are named directly, in addition to what the buttons report.
    pictures << QStringLiteral(":/Resource/Image/projectTab/btn_ArrowDown_normalDouble.png")
             << QStringLiteral(":/Resource/Image/projectTab/btn_ArrowUp_normalDouble.png")
             << QStringLiteral(":/Resource/Image/projectTab/btn_ArrowDown_disableDouble.png")
             << QStringLiteral(":/Resource/Image/projectTab/Languages/btn_Language_normalDouble.png")
             << QStringLiteral(":/Resource/Image/commentToolWidget/gradationHLineLarge.png")
             << QStringLiteral(":/Resource/Image/commentToolWidget/line_v.png")
             << QStringLiteral(":/Resource/Image/editTab/btn_FrontView_normal.png")
             << QStringLiteral(":/Resource/Image/editTab/btn_BackView_normal.png")
             << QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png");
    for (int i = 0; i < 12; ++i)
        pictures << QStringLiteral(":/Resource/Image/deviceTab/testImage/%1.png").arg(i);
    // 29 buttons with two pictures each make 58, and the 9 named above plus the 12 numbered ones
    // make 21, so 79 in all. The list keeps duplicates, so a button added to or taken from a strip
    // changes the count and this sum has to follow. It also guards against a search that finds too
    // few buttons.
    QCOMPARE(pictures.size(), 2 * (5 + 3 + 2 + 6 + 4 + 9) + 21);
    // QImage stays null, with width 0, both when the resource is missing and when it cannot be
    // decoded, so one check covers the two cases.
    for (const QString& picture : qAsConst(pictures))
        QVERIFY2(QImage(picture).width() > 0, qPrintable(picture));
    Q_UNUSED(edit)
    Q_UNUSED(device)
    SystemConfigManager::deleteInstance();
}

// The strips are built before the language is installed, so their captions start in the source
// language and updateLanguage() has to replace them.
void TestMainWindowStrips::captionsFollowTheLanguage()
{
    QTemporaryDir configFolder;
    QVERIFY(ribbon::freshSystemConfig(configFolder));
    ProjectToolWidget project;
    MonitorWidget monitor;
    DeviceToolWidget device;
    QVERIFY(m_language.install(QStringLiteral("en")));
    project.updateLanguage();
    monitor.updateLanguage();
    device.updateLanguage();
    // translate() returns the source text when it finds no translation, so this comparison alone
    // would pass with no English at all; the next line rules that out.
    QCOMPARE(project.getSaveasBtn()->strDownText(), QCoreApplication::translate("ProjectToolWidget", "另存为"));
    QVERIFY(project.getSaveasBtn()->strDownText() != QStringLiteral("另存为"));
    QVERIFY(monitor.getErrorRateTestBtn()->strDownText() != QStringLiteral("误码率检测"));
    QVERIFY(device.getRefreshBtn()->strDownText() != QStringLiteral("刷新设备"));
    // "Mapping" is the same in every language.
    QCOMPARE(device.getMappingBtn()->strDownText(), QStringLiteral("Mapping"));
    // An empty name goes back to the source language, and the caption has to follow in this
    // direction too.
    m_language.install(QString());
    project.updateLanguage();
    QCOMPARE(project.getSaveasBtn()->strDownText(), QStringLiteral("另存为"));
    SystemConfigManager::deleteInstance();
}

// Creates the QApplication the widgets need and runs the slots. The class with Q_OBJECT sits in
// this source file, so its moc output is included below.
QTEST_MAIN(TestMainWindowStrips)
#include "tst_mainwindow_strips.moc"
