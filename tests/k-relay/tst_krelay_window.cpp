// The plug-in window's bars and main widget offscreen, without a server:
// the status bar's clear timer, colours and prefix; the tool bar's buttons
// by the online flag, their setters and the model's own buttons, buttons
// sized by caption and drawn by the global rules the bar holds for them; the
// language labels of a folder; the main widget handing the selection to its
// panes, its shrink buttons and the keys.
#include "BrowseDeviceTreeWidget.h"
#include "BrowseDeviceWidget.h"
#include "BrowseInfoWidget.h"
#include "BrowsePropertyWidget.h"
#include "BrowseViewWidget.h"
#include "DeviceBaseInfo.h"
#include "SystemProperty.h"
#include "MonitorProperty.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "GUserDataLogUtils.h"
#include "KRelayGlobals.h"
#include "KRelayMainWindow.h"
#include "KRelayPanelSupport.h"
#include "KRelayTimeScale.h"
#include "KvToolButton.h"
#include "MainBrowseWidget.h"
#include "MainStatusBar.h"
#include "MainToolBar.h"
#include "MainWindow.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace krelay;

// Lets the spies' recorded arguments be read back with value<DeviceSendCardAssociateBase*>(). The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(DeviceSendCardAssociateBase*)

namespace {

// The clear timer's 20 s, as a hundredth.
constexpr double Scale = 0.01;
// 20 000 ms times 0.01. If Scale changes, this has to change with it, because the status bar test
// starts a timer of exactly this length.
constexpr int ClearMs = 200;

} // namespace

// Builds the real widgets and drives them through their setters, signals and buttons. The online
// flag, the time scale and the user log are shared by the whole process, so tests that depend on
// the flag set it before building a widget. QtTest runs the slots in the order they are declared
// here, which is why the closing test stands at the end.
class tst_krelay_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void statusBarClearsTwentySecondsAfterItsFirstResult();
    void statusBarColoursAndPrefix_data();
    void statusBarColoursAndPrefix();
    void toolBarFollowsTheOnlineFlag_data();
    void toolBarFollowsTheOnlineFlag();
    void modelDecidesTheToolButtons_data();
    void modelDecidesTheToolButtons();
    void toolButtonsAreSizedByCaption_data();
    void toolButtonsAreSizedByCaption();
    void rulesNamingAnObject_data();
    void rulesNamingAnObject();
    void toolButtonsTakeTheGlobalRules_data();
    void toolButtonsTakeTheGlobalRules();
    void languageLabelsOfAFolder_data();
    void languageLabelsOfAFolder();
    void selectionReachesEveryPane();
    void shrinkButtons_data();
    void shrinkButtons();
    void keysReachTheDeviceList();
    // Last: the stand-alone close asks the application to quit.
    void closeHidesHostedAndEndsStandalone();
};

void tst_krelay_window::initTestCase()
{
    // QSignalSpy can record arguments of this pointer type only once it is registered, so this
    // comes before the first spy.
    qRegisterMetaType<DeviceSendCardAssociateBase*>();
    // Moves the standard settings and data folders to test locations, away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    KRelayTimeScale::setFactor(Scale);
}

void tst_krelay_window::cleanupTestCase()
{
    // Puts the process-wide state back: real time, the online flag on, and no adapter instance
    // left behind.
    KRelayTimeScale::setFactor(1.0);
    KRelayGlobals::setOnline(true);
    DeviceDataAdapterForKrelay::deleteInstance();
}

void tst_krelay_window::statusBarClearsTwentySecondsAfterItsFirstResult()
{
    KRelayGlobals::setOnline(true);
    // The bar is built after the flag is set and already shows a text with its clear timer
    // running, so the first check needs no call to a setter.
    MainStatusBar bar(800, 25);
    // The first text, grey, cleared by itself.
    QCOMPARE(bar.text(), QStringLiteral("设备未就绪"));
    QCOMPARE(bar.textColor(), QStringLiteral("#e6e6e6"));
    QVERIFY(bar.isClearTimerRunning());
    // The clear is due after about 200 ms. The 30 s are an upper limit for a slow machine and are
    // not waited out when all goes well.
    QTRY_VERIFY_WITH_TIMEOUT(bar.text().isEmpty(), 30000);
    // A second result while the first one's timer runs goes with that timer:
    // a timer as long, started after the first result, runs out after the
    // clear (timers of one length fire in the order they were started).
    bar.setStatusBarMsgResult(QStringLiteral("刷新设备-成功"), false);
    QTimer reference;
    reference.setSingleShot(true);
    // A text the bar never shows, which tells a reference timer that has not fired from one that
    // fired and found the bar empty.
    QString atReference = QStringLiteral("(not run out)");
    connect(&reference, &QTimer::timeout, this, [&] { atReference = bar.text(); });
    // Started between the two results. Had the second result restarted the clear timer, the clear
    // would come after this timer, and atReference would hold 参数固化-成功 instead of an empty text.
    reference.start(ClearMs);
    bar.setStatusBarMsgResult(QStringLiteral("参数固化-成功"), false);
    QCOMPARE(bar.text(), QStringLiteral("参数固化-成功"));
    QTRY_VERIFY_WITH_TIMEOUT(!reference.isActive(), 30000);
    // Checks the text at the moment the reference ran out, not some time later, when even a
    // restarted timer could have cleared the bar.
    QCOMPARE(atReference, QString());
    QVERIFY(bar.text().isEmpty());
}

void tst_krelay_window::statusBarColoursAndPrefix_data()
{
    // The four rows are all the combinations of online and failed. Red needs both, and the prefix
    // depends on online alone.
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("colour");
    // Online the result follows the operation that began, a failure in red.
    QTest::newRow("online failure") << true << true << QStringLiteral("正在刷新：刷新设备-失败") << "#f04646";
    QTest::newRow("online success") << true << false << QStringLiteral("正在刷新：刷新设备-成功") << "#e6e6e6";
    // Offline nothing begins: no prefix, and a failure stays grey.
    QTest::newRow("offline failure") << false << true << QStringLiteral("刷新设备-失败") << "#e6e6e6";
    QTest::newRow("offline success") << false << false << QStringLiteral("刷新设备-成功") << "#e6e6e6";
}

void tst_krelay_window::statusBarColoursAndPrefix()
{
    // The clear timer stays out of the way.
    KRelayTimeScale::setFactor(1.0);
    // A guard, not a plain call at the end, because a failed check returns early and would leave
    // the later tests running in real time.
    const auto scaleBack = qScopeGuard([] { KRelayTimeScale::setFactor(Scale); });
    QFETCH(bool, online);
    QFETCH(bool, failed);
    QFETCH(QString, shown);
    QFETCH(QString, colour);
    // Set before the bar is built, since its first text and the handling of an operation are
    // checked against it.
    KRelayGlobals::setOnline(online);
    MainStatusBar bar(800, 25);
    bar.setStatusBarMsgOperation(QStringLiteral("正在刷新"));
    // Offline the operation is ignored and the bar keeps its first text. That is why the offline
    // results have no prefix.
    QCOMPARE(bar.text(), online ? QStringLiteral("正在刷新") : QStringLiteral("设备未就绪"));
    // The result through the user log, as every operation reports it.
    GUserDataLogUtils::writeUserResultLog(failed ? QStringLiteral("刷新设备-失败") : QStringLiteral("刷新设备-成功"), failed);
    // The bar is not called directly here, the text arrives by way of the log, so the check keeps
    // the event loop running until it does. Online the operation, a full-width colon and the
    // result are joined: 正在刷新 and 刷新设备-失败 become 正在刷新：刷新设备-失败.
    QTRY_COMPARE(bar.text(), shown);
    QCOMPARE(bar.textColor(), colour);
}

void tst_krelay_window::toolBarFollowsTheOnlineFlag_data()
{
    // The two flags are independent, so all four combinations are run. A device command that
    // followed the model's flag, or a model button that followed the online flag, would fail in
    // one of the mixed rows.
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("capabilities");
    QTest::newRow("online") << true << false;
    QTest::newRow("offline") << false << false;
    QTest::newRow("offline, the model's buttons on") << false << true;
    QTest::newRow("online, the model's buttons on") << true << true;
}

void tst_krelay_window::toolBarFollowsTheOnlineFlag()
{
    QFETCH(bool, online);
    QFETCH(bool, capabilities);
    // Comes before the bar is built, so the bar starts out in the state under test.
    KRelayGlobals::setOnline(online);
    MainToolBar bar(1280, 70);
    bar.resize(1280, 70);
    bar.show();
    // Mirror/flip starts hidden; backup and restore go together.
    QVERIFY(!bar.mirrorFlipButton()->isVisible());
    bar.setMonitorThresholdVisible(capabilities);
    bar.setMirrorFlipVisible(capabilities);
    bar.setBackupRestoreVisible(capabilities);
    bar.updateWidgetUI();
    // Hiding and showing buttons only marks the layout as outdated. Activating it places the
    // buttons at once, so the positions read below are current without a turn of the event loop.
    bar.layout()->activate();
    for (QWidget* deviceCommand : std::initializer_list<QWidget*>{bar.reconnectButton(), bar.refreshButton(),
                                                                  bar.factoryButton(), bar.solidifyButton(),
                                                                  bar.selfTestButton(), bar.languageButton()})
        QCOMPARE(deviceCommand->isVisible(), online);
    // Saving is the opposite of the device commands and is offered offline.
    QCOMPARE(bar.saveButton()->isVisible(), !online);
    QVERIFY(bar.firmwareButton()->isVisible());
    for (QWidget* modelButton : std::initializer_list<QWidget*>{bar.thresholdButton(), bar.mirrorFlipButton(),
                                                                bar.backupButton(), bar.restoreButton()})
        QCOMPARE(modelButton->isVisible(), capabilities);
    // Hidden buttons take no room: the shown ones stay 20 apart.
    QList<QWidget*> shown;
    // Direct children only, as the labels inside a button would otherwise count as widgets of the
    // bar.
    for (QWidget* child : bar.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            shown << child;
    }
    // findChildren gives the order in the object tree, which need not be the order on screen, so
    // the widgets are sorted from left to right.
    std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    // With fewer than two widgets shown, the loop below would compare no gap and pass.
    QVERIFY(shown.size() >= 2);
    QCOMPARE(shown.first()->x(), 12);
    // QRect::right() is x + width - 1, hence the extra 1. A button at 12 that is 42 wide has its
    // right edge at 53, so the next must start at 74: 74 - 53 - 1 = 20.
    for (int i = 1; i < shown.size(); ++i)
        QCOMPARE(shown.at(i)->x() - shown.at(i - 1)->geometry().right() - 1, 20);
}

void tst_krelay_window::modelDecidesTheToolButtons_data()
{
    // The first three columns describe the model, the last three say which buttons must show. The
    // threshold button needs temperature or voltage, the mirror button follows mirror mode, and
    // backup and restore show for 0x1107 but not for 0x6105 in these rows.
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("mirrorMode");
    QTest::addColumn<int>("monitor"); // -1 none, else 1 temperature, 2 voltage, 0 neither
    QTest::addColumn<bool>("threshold");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<bool>("backup");
    QTest::newRow("0x1107, no mirror mode, temperature") << 0x1107 << false << 1 << true << false << true;
    QTest::newRow("0x6105, mirror mode, voltage") << 0x6105 << true << 2 << true << true << false;
    QTest::newRow("0x6105, neither watched") << 0x6105 << false << 0 << false << false << false;
    // Without monitoring properties the threshold button keeps its state.
    QTest::newRow("0x1107, no monitoring properties") << 0x1107 << true << -1 << true << true << true;
}

// The top window's initData shows the model's own tool buttons.
void tst_krelay_window::modelDecidesTheToolButtons()
{
    QFETCH(int, model);
    QFETCH(bool, mirrorMode);
    QFETCH(int, monitor);
    QFETCH(bool, threshold);
    QFETCH(bool, mirror);
    QFETCH(bool, backup);
    KRelayGlobals::setOnline(false);
    // Built with false as its second argument, the hosted kind that the closing test uses as well.
    KRelayMainWindow window({}, false, nullptr);
    window.resize(1280, 800);
    window.show();
    MainToolBar* bar = window.centralWindow()->getToolBar();
    // Shown beforehand on purpose. The row with neither value watched then proves that initData
    // hides the button, and the row without monitoring properties proves that it leaves the button
    // alone.
    bar->setMonitorThresholdVisible(true);
    DeviceCapability capability;
    capability.ModelID = quint16(model);
    capability.m_systemProperty->MirrorMode = mirrorMode;
    if (monitor >= 0) {
        // At most one of the two is set: 1 gives temperature, 2 gives voltage and 0 gives neither.
        capability.m_monitorProperty->Temperature = monitor == 1;
        capability.m_monitorProperty->Voltage = monitor == 2;
    } else {
        // Makes a model without monitoring properties. The pointer is cleared right after the
        // delete, so initData sees null and not a dead object.
        delete capability.m_monitorProperty;
        capability.m_monitorProperty = nullptr;
    }
    window.initData(&capability);
    QCOMPARE(bar->thresholdButton()->isVisible(), threshold);
    QCOMPARE(bar->mirrorFlipButton()->isVisible(), mirror);
    QCOMPARE(bar->backupButton()->isVisible(), backup);
    QCOMPARE(bar->restoreButton()->isVisible(), backup);
    // A call without a model must not crash and must leave the backup button as the last model set
    // it.
    window.initData(nullptr);
    QCOMPARE(bar->backupButton()->isVisible(), backup);
    KRelayGlobals::setOnline(true);
}

void tst_krelay_window::toolButtonsAreSizedByCaption_data()
{
    // The width column is the button's whole width. It comes out 4 pixels above the limit named in
    // the row: 38 gives 42 and 240 gives 244.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut");
    QTest::newRow("narrower than 38") << QStringLiteral("刷新") << 42 << false;
    // The bar's buttons take their caption's width up to 240 pixels.
    QTest::newRow("wider than 240") << QStringLiteral("Reconnect every device of the rig, then read all of them again")
                                    << 244 << true;
}

// Gives one button a short and a very long caption and checks its width, its height, the shown
// text and the tool tip. The button is never shown, so its size must be right as soon as the
// caption is set.
void tst_krelay_window::toolButtonsAreSizedByCaption()
{
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(bool, cut);
    MainToolBar bar(1280, 70);
    KvToolButton* button = bar.refreshButton();
    button->setStrDownText(caption);
    QCOMPARE(button->width(), width);
    // At least the design's height, more for the caption's line as the font
    // draws it (its descenders).
    QVERIFY(button->height() >= 54);
    // The label is found by the text the button reports, which for a long caption is already the
    // shortened one.
    QLabel* line = nullptr;
    for (QLabel* label : button->findChildren<QLabel*>()) {
        if (label->text() == button->strDownText())
            line = label;
    }
    QVERIFY(line);
    QVERIFY(line->height() >= line->fontMetrics().height());
    // The caption's last pixel row must lie inside the button, or the bottom of the letters would
    // be cut off.
    QVERIFY(line->geometry().bottom() < button->height());
    // strDownText gives the text as shown, so a shortened caption ends in three dots. The full
    // caption is then in the tool tip, which stays empty when nothing was cut.
    QCOMPARE(button->strDownText().endsWith(QStringLiteral("...")), cut);
    QCOMPARE(button->toolTip(), cut ? caption : QString());
    // The bar's own buttons are sized by their captions, not left at 38.
    for (KvToolButton* own : {bar.reconnectButton(), bar.factoryButton(), bar.solidifyButton(), bar.thresholdButton()})
        QVERIFY2(own->width() >= 42 && own->width() <= 100, qPrintable(QString::number(own->width())));
}

void tst_krelay_window::rulesNamingAnObject_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("rules");
    // A rule that must survive unchanged. Several rows surround it with rules to be dropped, so
    // they also show that dropping a neighbour does not damage it.
    const QString a = QStringLiteral("QToolButton#Btn{border:1px;}");
    QTest::newRow("comments and other names dropped")
        << QStringLiteral("/* look */\nQLabel#Other{color:red;}\n") + a + QStringLiteral("\n/* end */") << a;
    QTest::newRow("states and lists of the name kept")
        << QStringLiteral("QToolButton#Btn:hover{a:b;}QToolButton#Btn:checked, QToolButton#Btn:pressed{c:d;}")
        << QStringLiteral("QToolButton#Btn:hover{a:b;}QToolButton#Btn:checked, QToolButton#Btn:pressed{c:d;}");
    // A rule is kept only if every selector in its list names the object. Here QComboBox is in the
    // list too, and keeping the rule would restyle other widgets.
    QTest::newRow("a list reaching other widgets dropped")
        << QStringLiteral("QToolButton#Btn, QComboBox{x:y;}") + a << a;
    QTest::newRow("general rules dropped") << QStringLiteral("QComboBox{x:y;}QCheckBox:disabled{z:w;}") << QString();
    // The name has to match as a whole. BtnMore and Btn-2 both begin with Btn but are names of
    // their own.
    QTest::newRow("a longer name is another") << QStringLiteral("QToolButton#BtnMore{x:y;}#Btn-2{z:w;}") + a << a;
}

void tst_krelay_window::rulesNamingAnObject()
{
    QFETCH(QString, sheet);
    QFETCH(QString, rules);
    // Compared as exact text, so the kept rules come out in their old order, with comments and
    // line breaks between rules gone.
    QCOMPARE(KRelayPanelSupport::rulesNaming(sheet, QStringLiteral("Btn")), rules);
}

void tst_krelay_window::toolButtonsTakeTheGlobalRules_data()
{
    // A disabled button keeps the normal background, and only the checked one is darker.
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QRgb>("background");
    QTest::newRow("normal") << false << true << qRgb(48, 50, 56);
    QTest::newRow("checked") << true << true << qRgb(26, 26, 26);
    QTest::newRow("disabled") << false << false << qRgb(48, 50, 56);
}

// Draws a button in a real bar and reads pixels from the picture, which shows that the rules take
// effect and not merely that a style sheet was set.
void tst_krelay_window::toolButtonsTakeTheGlobalRules()
{
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(QRgb, background);
    // On a white bar, so that the bar's own colour cannot pass for the button's.
    QWidget host;
    host.setStyleSheet(QStringLiteral("#MainToolBar{background:white;}"));
    auto* bar = new MainToolBar(1280, 70, &host);
    host.resize(1280, 70);
    KvToolButton* button = bar->refreshButton();
    // Must come before setChecked, which does nothing on a button that is not checkable.
    button->setCheckable(true);
    button->setChecked(checked);
    button->setEnabled(enabled);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage picture = button->grab().toImage();
    // Inside the 1 px border, beside the picture and under the caption's top.
    QCOMPARE(QColor(picture.pixel(3, picture.height() / 2)).rgb(), QColor(background).rgb());
    // A second spot near the top right corner, so that a background covering just part of the
    // button fails. Going through QColor drops the alpha value, and only red, green and blue are
    // compared.
    QCOMPARE(QColor(picture.pixel(picture.width() - 4, 2)).rgb(), QColor(background).rgb());
}

void tst_krelay_window::languageLabelsOfAFolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("labels");
    // One label per file, Chinese first, then the menu's order.
    QTest::newRow("four files")
        << QStringList{"K-Relay_zh_CN.qm", "K-Relay_en.qm", "K-Relay_fr.qm", "K-Relay_de.qm"}
        << QStringList{"中文(zh-cn)", "English(en)", "français(fr)", "Deutsch(de)"};
    QTest::newRow("six files")
        << QStringList{"K-Relay_zh_CN.qm", "K-Relay_en.qm", "K-Relay_fr.qm", "K-Relay_de.qm", "K-Relay_es.qm",
                       "K-Relay_ru.qm"}
        << QStringList{"中文(zh-cn)", "English(en)", "français(fr)", "Deutsch(de)", "español(es)", "русский(ru)"};
    // None of the three counts: another program's prefix, a .ts file where a .qm is wanted, and a
    // language the menu does not have.
    QTest::newRow("other programs' files") << QStringList{"Other_en.qm", "K-Relay_en.ts", "K-Relay_it.qm"}
                                           << QStringList{};
}

// Creates the files in a fresh folder and compares the whole list, order included. The files stay
// empty, so the labels must come from the names alone.
void tst_krelay_window::languageLabelsOfAFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, labels);
    QTemporaryDir dir;
    for (const QString& name : qAsConst(files)) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The folder is passed with its closing slash, which QTemporaryDir::path() does not give.
    QCOMPARE(KRelayMainWindow::loadLanguageFile(dir.path() + QLatin1Char('/')), labels);
}

// Emits the device list's own signal in place of a click and checks that the main widget passes
// the same handle on to itself, the tabs, the information panel and the view.
void tst_krelay_window::selectionReachesEveryPane()
{
    KRelayGlobals::setOnline(true);
    MainBrowseWidget browse(1280, 600);
    QSignalSpy own(&browse, &MainBrowseWidget::sigCurrentDeviceChange);
    QSignalSpy tabs(browse.propertyWidget(), &BrowsePropertyWidget::sigCurrentDeviceChange);
    QSignalSpy info(browse.infoWidget(), &BrowseInfoWidget::sigCurrentDeviceChange);
    QSignalSpy view(browse.viewWidget(), &BrowseViewWidget::sigCurrentDeviceChange);
    QSignalSpy failed(&browse, &MainBrowseWidget::sigCurrentDeviceChangeFailed);
    // Declared before the handle that points to it, so it is still alive when the handle is
    // destroyed.
    DeviceSendCardParas paras(DeviceBaseInfo(0x6105, QStringLiteral("COM5"), 0, true, 4), false);
    DeviceSendCardAssociateBase handle;
    handle.setParas(&paras);
    emit browse.deviceWidget()->sigCurrentDeviceChange(&handle);
    // Once per pane: a count of 2 would mean a doubled connection, a count of 0 a missing one.
    for (QSignalSpy* spy : {&own, &tabs, &info, &view}) {
        QCOMPARE(spy->count(), 1);
        QCOMPARE(spy->first().first().value<DeviceSendCardAssociateBase*>(), &handle);
    }
    QCOMPARE(failed.count(), 0);
    emit browse.deviceWidget()->sigCurrentDeviceChangeFailed(&handle);
    QCOMPARE(failed.count(), 1);
    // A failed change is reported by the main widget but must not reach the tabs as a new
    // selection, so their count stays at 1.
    QCOMPARE(tabs.count(), 1);
}

void tst_krelay_window::shrinkButtons_data()
{
    // The number is also the first argument of setShrinkState: 0 for the device list, 1 for the
    // information panel, 2 for the property tabs.
    QTest::addColumn<int>("pane");
    QTest::newRow("device list") << 0;
    QTest::newRow("information panel") << 1;
    QTest::newRow("property tabs") << 2;
}

// A click on an arrow is checked by the signal it sends, and the test then sets the state itself
// through setShrinkState. Collapsed, a frame keeps a narrow strip so that its arrow can still be
// reached.
void tst_krelay_window::shrinkButtons()
{
    QFETCH(int, pane);
    MainBrowseWidget browse(1280, 600);
    browse.resize(1280, 600);
    browse.show();
    QSignalSpy left(&browse, &MainBrowseWidget::signal_leftShrink);
    QSignalSpy down(&browse, &MainBrowseWidget::signal_downShrink);
    QSignalSpy right(&browse, &MainBrowseWidget::signal_rightShrink);
    switch (pane) {
    case 0:
        browse.leftButton()->click();
        QCOMPARE(left.count(), 1);
        browse.setShrinkState(0, true);
        QVERIFY(!browse.deviceWidget()->isVisible());
        // The frame goes from 340 to 18 wide and back, and the arrow turns to point to where the
        // pane will move next.
        QCOMPARE(browse.deviceFrame()->width(), 18);
        QVERIFY(browse.leftButton()->styleSheet().contains(QStringLiteral("arrow_right_normal.png")));
        browse.setShrinkState(0, false);
        QVERIFY(browse.deviceWidget()->isVisible());
        QCOMPARE(browse.deviceFrame()->width(), 340);
        QVERIFY(browse.leftButton()->styleSheet().contains(QStringLiteral("arrow_left_normal.png")));
        break;
    case 1:
        browse.downButton()->click();
        QCOMPARE(down.count(), 1);
        browse.setShrinkState(1, true);
        QVERIFY(!browse.infoWidget()->isVisible());
        // This pane collapses downwards, so its height is what changes: 30 collapsed and 240 open.
        QCOMPARE(browse.infoFrame()->height(), 30);
        QVERIFY(browse.downButton()->styleSheet().contains(QStringLiteral("arrow_up_normal.png")));
        browse.setShrinkState(1, false);
        QVERIFY(browse.infoWidget()->isVisible());
        QCOMPARE(browse.infoFrame()->height(), 240);
        break;
    default:
        // The tabs collapse from their own button; the arrow brings them back.
        QVERIFY(!browse.rightButton()->isVisible());
        // Unlike the other two panes, the main widget collapses this one by itself when the tabs'
        // signal arrives, without a call to setShrinkState.
        emit browse.propertyWidget()->signal_rightShrink();
        QVERIFY(browse.rightButton()->isVisible());
        QVERIFY(!browse.propertyWidget()->isVisible());
        QCOMPARE(browse.propertyFrame()->width(), 16);
        // The click is counted as a request. Opening the tabs again is done by the setShrinkState
        // call below, which also hides the arrow.
        browse.rightButton()->click();
        QCOMPARE(right.count(), 1);
        browse.setShrinkState(2, false);
        QVERIFY(browse.propertyWidget()->isVisible());
        QVERIFY(!browse.rightButton()->isVisible());
        QCOMPARE(browse.propertyFrame()->width(), 400);
        break;
    }
    // Every arrow's pictures are in the resources.
    for (const QString& arrow : {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("up"), QStringLiteral("down")})
        QVERIFY2(QFile::exists(QStringLiteral(":/resource/image/shrink/arrow_%1_normal.png").arg(arrow)), qPrintable(arrow));
}

// The main widget's key signals must come out of the device list's signals once each, with the
// same key code.
void tst_krelay_window::keysReachTheDeviceList()
{
    MainBrowseWidget browse(1280, 600);
    QSignalSpy pressed(browse.deviceWidget(), &BrowseDeviceWidget::sigKeyPress);
    QSignalSpy released(browse.deviceWidget(), &BrowseDeviceWidget::sigKeyRelease);
    emit browse.sigKeyPress(Qt::Key_Control);
    emit browse.sigKeyRelease(Qt::Key_Control);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first().first().toInt(), int(Qt::Key_Control));
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.first().first().toInt(), int(Qt::Key_Control));
}

// Closes one window of each kind and looks at what is left: a hosted one hidden and usable again,
// a stand-alone one closed with the exit command recorded on the application.
void tst_krelay_window::closeHidesHostedAndEndsStandalone()
{
    KRelayGlobals::setOnline(false);
    {
        // Hosted: a close hides the window and keeps it for the next open.
        KRelayMainWindow hosted({}, false, nullptr);
        hosted.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hosted));
        // QWidget::close() returns false when the window refuses the close event. The window is
        // hidden all the same, which the next line checks.
        QVERIFY(!hosted.close());
        QVERIFY(!hosted.isVisible());
        // The property belongs to the whole application, so this has to be checked before the
        // stand-alone window below sets it.
        QVERIFY(!qApp->property("ExitCmd").isValid());
        hosted.show();
        QVERIFY(hosted.isVisible());
    }
    // Stand-alone: a close ends the program and says how.
    KRelayMainWindow standalone({}, true, nullptr);
    standalone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&standalone));
    // Here the close event is accepted and the window asks the application to quit, so a test
    // placed after this one could find its event loop ending early.
    QVERIFY(standalone.close());
    QCOMPARE(qApp->property("ExitCmd").toString(), QStringLiteral("-ExitKRelay"));
    KRelayGlobals::setOnline(true);
}

// Provides a full QApplication, which the widgets need.
QTEST_MAIN(tst_krelay_window)
#include "tst_krelay_window.moc"
