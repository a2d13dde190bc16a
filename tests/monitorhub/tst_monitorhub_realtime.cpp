// The real-time page: when the screens or the sending devices count as
// changed, the first-use flow, the tab chosen again after a rebuild, the
// device pane's collapse, and waits that always end.
#include "DeviceFixture.h"
#include "ScreenFixture.h"

#include "ButtonWithLine.h"
#include "DeviceMonitorInfoWidget.h"
#include "DeviceMonitorWidget.h"
#include "Dialog_Processing.h"
#include "KvTabWidget.h"
#include "LabelEx.h"
#include "AppointRefreshModel.h"
#include "ErrorRateCheck.h"
#include "ErrorRateModelData.h"
#include "MonitorComparisons.h"
#include "MonitorHub.h"
#include "CabinetBaseItem.h"
#include "ScreenCanvasScene.h"
#include "MonitorGraphicsView.h"
#include "ScreenCanvasView.h"
#include "RealTimeMonitor.h"
#include "ScreenMonitorRules.h"
#include "ScreenMonitorWidget.h"

#include <QSignalSpy>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

using namespace monitorhub;

using screenfixture::Screen;
using screenfixture::waitTimerStopped;

// QtTest runs a test once for each row of the slot with the same name plus _data. Every test that
// needs a controller makes its own, so no state passes from one row or test to the next.
class TestMonitorHubRealTime : public QObject
{
    Q_OBJECT
private slots:
    void layoutComparison_data();
    void layoutComparison();
    void deviceComparison_data();
    void deviceComparison();
    void firstHintClickStartsTheService();
    void rebuildKeepsTheChosenTab();
    void tabsAreBuiltWhenFirstShown();
    void rebuildPaintsTheViewOnce();
    void notificationRunsNoNestedEvents();
    void sendCardNotification_data();
    void sendCardNotification();
    void paneCollapse();
    void waitsEnd_data();
    void waitsEnd();
    void hubShowsOnePage_data();
    void hubShowsOnePage();
    void hubReloadFlags();
    void hubRelaysOnce_data();
    void hubRelaysOnce();
};

namespace {

// Makes a screen model from names and X positions. The place in the list is the cabinet's
// connection number: {0.0, 128.0} gives cabinet 0 at 0 and cabinet 1 at 128. The caller owns the
// returned model.
ScreenModelData* screensOf(const QList<QPair<QString, QList<double>>>& screens)
{
    auto* model = new ScreenModelData;
    QList<ScreenUnitModelData*> units;
    for (const auto& s : screens) {
        auto* unit = new ScreenUnitModelData;
        unit->setStrScreenName(s.first);
        QList<CabinetInScreenModelData*> cabinets;
        for (int i = 0; i < s.second.size(); ++i) {
            auto* cabinet = new CabinetInScreenModelData;
            cabinet->setStrComName(QStringLiteral("COM3"));
            cabinet->setConnnectID(static_cast<unsigned short>(i));
            cabinet->setWidth(128);
            cabinet->setHeight(128);
            cabinet->setXPos(s.second.at(i));
            cabinets << cabinet;
        }
        unit->setListModelScanCardUnion(cabinets);
        units << unit;
    }
    model->setListScreenUnitModelData(units, false);
    return model;
}

using Screens = QList<QPair<QString, QList<double>>>;

} // namespace

// addColumn and QFETCH need the type known to the meta-type system. The macro must stand at global
// scope, before the first use, and the alias is needed because commas in a template type would
// split the macro's argument.
Q_DECLARE_METATYPE(Screens)

void TestMonitorHubRealTime::layoutComparison_data()
{
    QTest::addColumn<Screens>("last");
    QTest::addColumn<Screens>("now");
    QTest::addColumn<bool>("changed");
    // The base for the rows below: one screen with two cabinets side by side. Each row alters one
    // thing, so a failure points at a single rule.
    const Screens one{{QStringLiteral("A"), {0.0, 128.0}}};
    QTest::newRow("same") << one << one << false;
    // Positions are compared with a tolerance of 1e-6, and 5e-7 lies under it.
    QTest::newRow("5e-7 apart: equal") << one << Screens{{QStringLiteral("A"), {0.0, 128.0 + 5e-7}}} << false;
    QTest::newRow("2e-6 apart: changed") << one << Screens{{QStringLiteral("A"), {0.0, 128.0 + 2e-6}}} << true;
    // The limit itself counts as changed. The first cabinet is moved because 1e-6 against 0.0 is
    // an exact difference, while 128.0 + 1e-6 would be rounded and might fall on either side.
    QTest::newRow("exactly 1e-6 apart: changed") << one << Screens{{QStringLiteral("A"), {1e-6, 128.0}}} << true;
    // The same set of positions is not enough. Cabinet 0 goes from 0 to 128 and cabinet 1 from 128
    // to 0, so each is compared with its own earlier place.
    QTest::newRow("positions swapped: changed") << one << Screens{{QStringLiteral("A"), {128.0, 0.0}}} << true;
    QTest::newRow("another name") << one << Screens{{QStringLiteral("B"), {0.0, 128.0}}} << true;
    QTest::newRow("a cabinet more") << one << Screens{{QStringLiteral("A"), {0.0, 128.0, 256.0}}} << true;
    // The added screen has no cabinets, so the number of screens must count by itself.
    QTest::newRow("a screen more") << one << Screens{{QStringLiteral("A"), {0.0, 128.0}}, {QStringLiteral("B"), {}}} << true;
    // Two empty models count as changed although nothing differs between them, so code that calls
    // the comparison can't take true as proof of a difference.
    QTest::newRow("both empty") << Screens{} << Screens{} << true;
}

void TestMonitorHubRealTime::layoutComparison()
{
    QFETCH(Screens, last);
    QFETCH(Screens, now);
    QFETCH(bool, changed);
    std::unique_ptr<ScreenModelData> a(screensOf(last));
    std::unique_ptr<ScreenModelData> b(screensOf(now));
    QCOMPARE(MonitorComparisons::screenLayoutChanged(a.get(), b.get()), changed);
    // With no earlier model there is nothing to compare with, and the answer is changed, whatever
    // the row says.
    QVERIFY(MonitorComparisons::screenLayoutChanged(nullptr, b.get()));
}

void TestMonitorHubRealTime::deviceComparison_data()
{
    using devicefixture::Device;
    QTest::addColumn<QList<int>>("lastIds");
    QTest::addColumn<QList<int>>("nowIds");
    QTest::addColumn<int>("nowModel");
    QTest::addColumn<QString>("nowComm");
    QTest::addColumn<bool>("changed");
    QTest::newRow("same devices") << QList<int>{0, 1} << QList<int>{0, 1} << 0x6106 << "COM3" << false;
    // Within one port the order of arrival doesn't matter: {0, 1} and {1, 0} are the same devices.
    // Screens differ here, as their order of positions does count.
    QTest::newRow("reordered within the port") << QList<int>{0, 1} << QList<int>{1, 0} << 0x6106 << "COM3" << false;
    QTest::newRow("a device more") << QList<int>{0, 1} << QList<int>{0, 1, 2} << 0x6106 << "COM3" << true;
    QTest::newRow("another model") << QList<int>{0, 1} << QList<int>{0, 1} << 0x6107 << "COM3" << true;
    QTest::newRow("another port") << QList<int>{0, 1} << QList<int>{0, 1} << 0x6106 << "COM4" << true;
}

void TestMonitorHubRealTime::deviceComparison()
{
    QFETCH(QList<int>, lastIds);
    QFETCH(QList<int>, nowIds);
    QFETCH(int, nowModel);
    QFETCH(QString, nowComm);
    QFETCH(bool, changed);
    // One controller for each side, so that delivering the new devices leaves the old ones in
    // place for the comparison.
    StatusModelController a, b;
    QList<devicefixture::Device> last, now;
    for (int id : lastIds) {
        // Only the index is set, so the old side has the fixture's default model. The rows that
        // expect no change with 0x6106 rely on that default being the same number.
        devicefixture::Device d;
        d.index = id;
        last << d;
    }
    for (int id : nowIds) {
        devicefixture::Device d;
        d.index = id;
        d.model = nowModel;
        now << d;
    }
    devicefixture::deliver(&a, QStringLiteral("COM3"), last, {});
    devicefixture::deliver(&b, nowComm, now, {});
    QCOMPARE(MonitorComparisons::sendDevicesChanged(a.getSendCardModelData(), b.getSendCardModelData()), changed);
}

void TestMonitorHubRealTime::firstHintClickStartsTheService()
{
    StatusModelController controller;
    RealTimeMonitor page(&controller);
    QVERIFY(page.isFirstRefreshPending());
    QCOMPARE(page.screenTabs()->getStackWidget()->indexOf(page.placeholderPage()) >= 0, true);
    // The two spies separate the two ways a refresh can go: the page's own signal that starts the
    // service, and the controller's signal that carries a command.
    QSignalSpy started(&page, &RealTimeMonitor::signal_startService);
    QSignalSpy requests(&controller, &StatusModelController::signal_notiftyRefreshCommand);
    emit page.hintLabel()->signal_mouseclicked();
    // The first use only starts the service. A command sent at this point as well would show in
    // the second spy, which must stay at 0.
    QCOMPARE(started.count(), 1);
    QCOMPARE(requests.count(), 0);
    QVERIFY(page.hintLabel()->isHidden());
    // The placeholder leaves the stack as soon as the service is started, not when the first data
    // arrive.
    QCOMPARE(page.screenTabs()->getStackWidget()->indexOf(page.placeholderPage()), -1);
    QVERIFY(page.waitDialog()->isVisible());
    // The hint no longer answers; the pane's button asks for screen data.
    emit page.hintLabel()->signal_mouseclicked();
    QCOMPARE(requests.count(), 0);
    // From the second refresh on, the page sends a Cmd_ScreenData command through the controller.
    // The start signal stays at 1, since the first-use flow is over.
    page.slot_refreshRealTimeData();
    QCOMPARE(started.count(), 1);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().first().value<enum_socket_cmd_Type>(), Cmd_ScreenData);

    // Without a controller a refresh must do nothing: no start signal, and above all no wait
    // dialog, since no answer could come to close it.
    RealTimeMonitor alone(nullptr);
    QSignalSpy aloneStarted(&alone, &RealTimeMonitor::signal_startService);
    alone.slot_refreshRealTimeData();
    QCOMPARE(aloneStarted.count(), 0);
    QVERIFY(!alone.waitDialog()->isVisible());
}

void TestMonitorHubRealTime::rebuildKeepsTheChosenTab()
{
    StatusModelController controller;
    RealTimeMonitor page(&controller);
    screenfixture::deliver(&controller, {screenfixture::Cabinet(), screenfixture::Cabinet()});
    // The second screen gives the page two tabs, without which there would be no choice to keep.
    screenfixture::addScreen(controller, QStringLiteral("Hall"));
    QSignalSpy results(&page, &RealTimeMonitor::signal_refreshNotifyResult);
    page.slot_realTimeModelNotifyData(true, Cmd_ScreenData);
    QCOMPARE(page.screenTabs()->count(), 2);
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.first().at(1).toString(), QStringLiteral("实时监控刷新成功!"));
    // The first change after a rebuild into two tabs goes unremembered.
    page.screenTabs()->setCurrentIndex(1);
    QVERIFY(page.currentScreenName() != QStringLiteral("Hall"));
    // Going to 0 and back makes a second change to "Hall", and that one is remembered.
    page.screenTabs()->setCurrentIndex(0);
    page.screenTabs()->setCurrentIndex(1);
    QCOMPARE(page.currentScreenName(), QStringLiteral("Hall"));
    // The widget pointers serve as the test for a rebuild: an equal list means the same widgets
    // were kept, a different one that new widgets were made.
    const QList<ScreenMonitorWidget*> built = page.screenWidgets();

    // Unchanged: the same widgets, refreshed.
    page.slot_realTimeModelNotifyData(true, Cmd_ScreenData);
    QCOMPARE(page.screenWidgets(), built);

    // A cabinet moved: rebuilt, and "Lobby" chosen again (the newest tab
    // would be current otherwise).
    page.screenTabs()->setCurrentIndex(0);
    QCOMPARE(page.currentScreenName(), Screen);
    // This moves the cabinet in the very model the controller holds, so the page can notice it
    // only against a state it kept from the last notification.
    controller.getScreenModeData()->getListScreenUnitModelData().first()->getListModelScanCardUnion().first()->setXPos(3.0);
    page.slot_realTimeModelNotifyData(true, Cmd_ScreenData);
    QVERIFY(page.screenWidgets() != built);
    QCOMPARE(page.screenTabs()->currentIndex(), 0);
    QCOMPARE(page.screenTabs()->tabText(page.screenTabs()->currentIndex()), Screen);
    // The tab bar and the stack are checked separately: the right tab could be marked while the
    // page of another is shown.
    QCOMPARE(page.screenTabs()->currentWidget(), page.screenWidgets().first());
}

// A tab's canvas view is made when the tab is first shown; the rebuild makes
// the chosen tab's only, also when it chose another than the newest.
void TestMonitorHubRealTime::tabsAreBuiltWhenFirstShown()
{
    StatusModelController controller;
    RealTimeMonitor page(&controller);
    page.resize(1000, 700);
    page.show();
    // Views are made when a tab is shown, so the page must really be on screen before anything is
    // delivered.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    screenfixture::Cabinet warm;
    warm.temperature = 70.0;
    screenfixture::deliver(&controller, {screenfixture::Cabinet(), warm});
    screenfixture::addScreen(controller, QStringLiteral("Hall"));
    screenfixture::addScreen(controller, QStringLiteral("Gate"));
    page.slot_realTimeModelNotifyData(true, Cmd_ScreenData);
    QCoreApplication::processEvents();
    // Gives the indices of the tabs whose canvas has its view, in rising order, so the result can
    // be compared with a fixed list.
    auto builtTabs = [&] {
        QList<int> built;
        for (int i = 0; i < page.screenWidgets().size(); ++i) {
            if (page.screenWidgets().at(i)->canvas()->isBuilt())
                built << i;
        }
        return built;
    };
    QCOMPARE(page.screenTabs()->count(), 3);
    // With no earlier choice the newest tab is current: three screens, so index 2.
    QCOMPARE(page.screenTabs()->currentIndex(), 2);
    QCOMPARE(page.screenTabs()->currentWidget(), page.screenWidgets().at(2));
    QCOMPARE(builtTabs(), QList<int>{2});
    // The scene and its two items exist for every tab, shown or not. Only the view waits, which is
    // why a canvas not yet built has no child widgets.
    for (ScreenMonitorWidget* widget : page.screenWidgets()) {
        QCOMPARE(widget->canvas()->scene()->cabinetItems().size(), 2);
        if (!widget->canvas()->isBuilt())
            QVERIFY(widget->canvas()->findChildren<QWidget*>().isEmpty());
    }
    QVERIFY(page.screenWidgets().at(2)->canvas()->view()->isVisible());

    // Brought up: made then, laid out and coloured as the notification said.
    page.screenTabs()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    // Tab 2 keeps its view after it is left, so views add up as tabs are visited.
    QCOMPARE(builtTabs(), (QList<int>{0, 2}));
    ScreenMonitorWidget* first = page.screenWidgets().at(0);
    QVERIFY(first->canvas()->view()->isVisible());
    // Both views fill the same place in the stack, so a late view with another size would mean its
    // layout was not finished.
    QCOMPARE(first->canvas()->view()->size(), page.screenWidgets().at(2)->canvas()->view()->size());
    // The comparison adds 1 for each item in the warning colour. Of the two cabinets only the one
    // at 70.0 should have it, though its data came before this view existed.
    int warmItems = 0;
    for (CabinetBaseItem* item : first->cabinetItems())
        warmItems += item->cabinetBackGroundColor() == ScreenMonitorRules::fillColour(ScreenMonitorRules::Warning);
    QCOMPARE(warmItems, 1);

    // Rebuilt with "Hall" chosen: only its page is made.
    page.screenTabs()->setCurrentIndex(1);
    QCOMPARE(page.currentScreenName(), QStringLiteral("Hall"));
    // The move is in the first screen while the second is chosen. One changed screen rebuilds all
    // tabs, and the choice must still hold.
    controller.getScreenModeData()->getListScreenUnitModelData().first()->getListModelScanCardUnion().first()->setXPos(3.0);
    page.slot_realTimeModelNotifyData(true, Cmd_ScreenData);
    QCoreApplication::processEvents();
    QCOMPARE(page.screenTabs()->currentIndex(), 1);
    QCOMPARE(page.screenTabs()->currentWidget(), page.screenWidgets().at(1));
    // Tabs 0 and 2 had views before the rebuild. Had the newest tab been current even for a moment
    // while shown, index 2 would be in this list too.
    QCOMPARE(builtTabs(), QList<int>{1});
    QVERIFY(page.screenWidgets().at(1)->isVisible());
}

void TestMonitorHubRealTime::rebuildPaintsTheViewOnce()
{
    // Inside a window's layout, as in the hub: the new tabs and page change
    // the sizes up to the window.
    StatusModelController controller;
    QWidget window;
    window.resize(1200, 800);
    auto* layout = new QVBoxLayout(&window);
    auto* page = new RealTimeMonitor(&controller, &window);
    layout->addWidget(page);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<screenfixture::Cabinet> cabinets;
    for (int i = 0; i < 12; ++i)
        cabinets << screenfixture::Cabinet();
    screenfixture::deliver(&controller, cabinets);
    screenfixture::addScreen(controller, QStringLiteral("Hall"));
    screenfixture::addScreen(controller, QStringLiteral("Gate"));

    // Notes the size of the widget at each paint event. Returning false lets the event go on, so
    // the painting itself is not disturbed. The cast holds because the filter is installed only on
    // a widget.
    struct Paints : QObject
    {
        QList<QSize> sizes;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                sizes << static_cast<QWidget*>(watched)->size();
            return false;
        }
    } paints;
    page->slot_realTimeModelNotifyData(true, Cmd_ScreenData);
    // The viewport is created by the rebuild, so the filter can go in only after the notification.
    // It must still go in before the events are processed below, where the queued painting
    // happens.
    QWidget* viewport = page->screenWidgets().last()->canvas()->view()->viewport();
    viewport->installEventFilter(&paints);
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents();
    // Once, at the size it keeps: painted before its layout was done, it was
    // painted again at the new sizes.
    QCOMPARE(paints.sizes.size(), 1);
    // The size at the paint is compared with the size now, after all rounds, so a later change of
    // size would show.
    QCOMPARE(paints.sizes.first(), viewport->size());
    // Keeps the test from passing with a view that was painted once but stayed at a small starting
    // size in the 1200 wide window.
    QVERIFY(viewport->width() > 600);
}

void TestMonitorHubRealTime::notificationRunsNoNestedEvents()
{
    StatusModelController controller;
    RealTimeMonitor page(&controller);
    QList<screenfixture::Cabinet> cabinets;
    for (int i = 0; i < 40; ++i)
        cabinets << screenfixture::Cabinet();
    screenfixture::deliver(&controller, cabinets);
    // The first notification builds the tabs. The second, with the same data, then goes through
    // the comparison of all 40 cabinets.
    page.slot_realTimeModelNotifyData(true, Cmd_ScreenData);
    // A notification queued meanwhile (it would rebuild what the comparison
    // walks) must wait until the comparison is over.
    bool ranInside = false;
    bool inside = true;
    // A queued call runs only when events are processed. If the notification below did that, the
    // call would run while inside is still true and set ranInside.
    QMetaObject::invokeMethod(
        &page, [&] { ranInside = inside; }, Qt::QueuedConnection);
    page.slot_realTimeModelNotifyData(true, Cmd_ScreenData);
    inside = false;
    QVERIFY(!ranInside);
    // Now the queued call is delivered, with inside already false and while the locals it refers
    // to still exist.
    QCoreApplication::processEvents();
}

void TestMonitorHubRealTime::sendCardNotification_data()
{
    QTest::addColumn<QList<int>>("nextIds");
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("same devices: in place") << QList<int>{0, 1} << false;
    QTest::newRow("reordered: in place") << QList<int>{1, 0} << false;
    QTest::newRow("a device more: rebuilt") << QList<int>{0, 1, 2} << true;
}

void TestMonitorHubRealTime::sendCardNotification()
{
    QFETCH(QList<int>, nextIds);
    QFETCH(bool, rebuilt);
    StatusModelController controller;
    RealTimeMonitor page(&controller);
    // Makes devices that differ only in their index, so the rows vary nothing but the set and its
    // order.
    auto devices = [](const QList<int>& ids) {
        QList<devicefixture::Device> list;
        for (int id : ids) {
            devicefixture::Device d;
            d.index = id;
            list << d;
        }
        return list;
    };
    devicefixture::deliver(&controller, QStringLiteral("COM3"), devices({0, 1}), {});
    page.slot_realTimeModelNotifyData(true, Cmd_SendCardRefresh);
    // Taken after the first notification has filled the pane, as the state the second delivery is
    // measured against.
    const QList<ButtonWithLine*> before = page.devicePane()->deviceRows()->deviceButtons();
    QCOMPARE(before.size(), 2);
    devicefixture::deliver(&controller, QStringLiteral("COM3"), devices(nextIds), {});
    page.slot_realTimeModelNotifyData(true, Cmd_SendCardRefresh);
    const QList<ButtonWithLine*> after = page.devicePane()->deviceRows()->deviceButtons();
    QCOMPARE(after.size(), nextIds.size());
    // Lists of pointers are compared. For {1, 0} the same buttons must stand in the same order, so
    // a mere reordering neither makes new buttons nor moves them.
    QCOMPARE(after != before, rebuilt);
}

void TestMonitorHubRealTime::paneCollapse()
{
    StatusModelController controller;
    RealTimeMonitor page(&controller);
    page.resize(1200, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The page asks 180 for the pane; the pane's own minimum while expanded
    // (200) holds over it.
    const int expanded = qMax(180, DeviceMonitorWidget::expandedHeight);
    QCOMPARE(page.splitter()->sizes().at(1), expanded);
    page.devicePane()->shrinkButton()->click();
    // Collapsed, the pane has a fixed 30 and its splitter handle is disabled, so it can't be
    // dragged open past the button's own state.
    QCOMPARE(page.splitter()->sizes().at(1), 30);
    QVERIFY(!page.splitter()->handle(1)->isEnabled());
    page.devicePane()->shrinkButton()->click();
    // The same button opens it again. The height must return to the full value, not stay at what
    // the splitter held while collapsed.
    QCOMPARE(page.splitter()->sizes().at(1), expanded);
    QVERIFY(page.splitter()->handle(1)->isEnabled());
}

void TestMonitorHubRealTime::waitsEnd_data()
{
    QTest::addColumn<int>("answer"); // -1 silence, else the notification's type
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("emptyScreens");
    QTest::addColumn<bool>("result");
    QTest::newRow("silence: the time-out") << -1 << false << false << false;
    QTest::newRow("failed screen answer") << int(Cmd_ScreenData) << false << false << false;
    QTest::newRow("failed device answer") << int(Cmd_SendCardRefresh) << false << false << false;
    // A good answer is not enough: with an empty screen model the refresh still counts as failed,
    // and the wait must end all the same.
    QTest::newRow("no screens") << int(Cmd_ScreenData) << true << true << false;
    QTest::newRow("screens") << int(Cmd_ScreenData) << true << false << true;
}

void TestMonitorHubRealTime::waitsEnd()
{
    QFETCH(int, answer);
    QFETCH(bool, ok);
    QFETCH(bool, emptyScreens);
    QFETCH(bool, result);
    StatusModelController controller;
    RealTimeMonitor page(&controller);
    // 50 milliseconds, so the silent row reaches its time-out quickly. Set before the refresh that
    // starts the wait.
    page.setWaitTimeout(50);
    if (!emptyScreens)
        screenfixture::deliver(&controller, {screenfixture::Cabinet()});
    else
        controller.setScreenModeData(std::unique_ptr<ScreenModelData>(new ScreenModelData).get());
    QSignalSpy results(&page, &RealTimeMonitor::signal_refreshNotifyResult);
    page.slot_refreshRealTimeData(); // the first: starts the service
    QVERIFY(page.waitDialog()->isVisible());
    if (answer >= 0)
        controller.slot_receiveMPNotifyData(ok, enum_socket_cmd_Type(answer));
    // Waits while processing events, without which the time-out could not fire in the row with no
    // answer.
    QTRY_COMPARE(results.count(), 1);
    // No second result: the time-out that could bring one is stopped.
    QVERIFY(waitTimerStopped(page));
    // Counted again after the timer has stopped: an answer and the time-out together must give one
    // result, not two.
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.first().at(0).toBool(), result);
    QCOMPARE(results.first().at(1).toString(),
             result ? QStringLiteral("实时监控刷新成功!") : QStringLiteral("实时监控刷新失败!"));
    // Success, failure and time-out must all close the dialog, or the user would be left waiting
    // behind it.
    QVERIFY(!page.waitDialog()->isVisible());
}

void TestMonitorHubRealTime::hubShowsOnePage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("visible"); // index into the pages, -1 none
    QTest::newRow("0 real time") << 0 << 0;
    QTest::newRow("1 versions") << 1 << 1;
    QTest::newRow("2 error rate") << 2 << 2;
    QTest::newRow("3 configuration") << 3 << 3;
    // 7 is no page's type. No page may stay visible then, not even the one shown before.
    QTest::newRow("7 nothing") << 7 << -1;
}

void TestMonitorHubRealTime::hubShowsOnePage()
{
    QFETCH(int, type);
    QFETCH(int, visible);
    StatusModelController controller;
    MonitorHub hub(&controller);
    hub.resize(1200, 800);
    // isVisible() is false for every child of a hidden window, so without this the check of the
    // chosen page would fail.
    hub.show();
    // The order must match the visible column: 0 real time, 1 versions, 2 error rate, 3
    // configuration.
    const QList<QWidget*> pages{hub.realTimePage(), hub.versionPage(), hub.errorRatePage(), hub.configurationPage()};
    for (QWidget* page : pages)
        QCOMPARE(page->property("class").toString(), QStringLiteral("centralFrame"));
    hub.setCurrentMonitorType(MonitorType(type));
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(pages.at(i)->isVisible(), i == visible);
    QVERIFY(hub.styleSheet().contains(QLatin1String("centralFrame")));
}

void TestMonitorHubRealTime::hubReloadFlags()
{
    StatusModelController controller;
    screenfixture::deliver(&controller, {screenfixture::Cabinet()});
    // The error reading is marked valid and the number set before the hub exists, so initData()
    // finds them in the controller.
    controller.getScreenModeData()->getListScreenUnitModelData().first()->getListModelScanCardUnion().first()
        ->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData()->setIsValid(true);
    controller.getAppointRefreshModel()->setCheckErrorRateNum(2);
    MonitorHub hub(&controller);
    hub.initData();
    // The signal is emitted directly, without a request, just to let the real-time page build its
    // one screen.
    emit controller.signal_realTimeModelNotifyData(true, Cmd_ScreenData);
    auto* errorRate = qobject_cast<ErrorRateCheck*>(hub.errorRatePage());
    QVERIFY(errorRate);
    QCOMPARE(errorRate->views().size(), 1);
    // Both helpers fetch the item afresh at each call. A reload may replace the items, and a
    // pointer kept from before would then dangle.
    auto screenState = [&] { return hub.screenPage()->cabinetItems().first()->cabinetBackGroundColor(); };
    auto errorState = [&] { return errorRate->views().first()->scene()->cabinetItems().first()->cabinetBackGroundColor(); };
    const QColor realTimeBefore = screenState();
    const QColor errorBefore = errorState();

    // The model changes without a notification, as after the configuration
    // page: a hot cabinet with a high error reading.
    auto change = [&](double temperature, int reading) {
        CabinetInScreenModelData* cabinet =
            controller.getScreenModeData()->getListScreenUnitModelData().first()->getListModelScanCardUnion().first();
        // The temperature is set for the scanner and for the monitor card below, so the cabinet is
        // hot whichever of the two a page reads.
        MonitorDataModel* card = cabinet->getMonitorDataModel()->scannerMonitorData();
        card->getTemperatureModelData()->setDTempearature(temperature);
        card->getErrorRateModelData()->setFirstErrorCount(reading);
        card->getErrorRateModelData()->setSecondErrorCount(reading);
        for (MonitorDataModel* other : {cabinet->getMonitorDataModel()->monitorCardMonitorData()})
            other->getTemperatureModelData()->setDTempearature(temperature);
    };
    change(90.0, 255);
    // Showing a page is not by itself a reason to reload: both pages must keep their old colours
    // although the model has changed.
    hub.setCurrentMonitorType(MonitorType_RealTime);
    QCOMPARE(screenState(), realTimeBefore);
    hub.setCurrentMonitorType(MonitorType_ErrorRate);
    QCOMPARE(errorState(), errorBefore);

    // Only a visit to the configuration page marks both pages for a reload. The versions page in
    // between must clear neither mark.
    hub.setCurrentMonitorType(MonitorType_MonitorConfig);
    QVERIFY(hub.isRealTimeReloadPending());
    QVERIFY(hub.isErrorRateReloadPending());
    hub.setCurrentMonitorType(MonitorType_VersionInfo);
    QVERIFY(hub.isRealTimeReloadPending());
    QVERIFY(hub.isErrorRateReloadPending());
    // The reload happens when the marked page is shown, and clears that page's mark. The
    // error-rate page gets its turn at its own showing below.
    hub.setCurrentMonitorType(MonitorType_RealTime);
    QVERIFY(!hub.isRealTimeReloadPending());
    QVERIFY(screenState() != realTimeBefore);
    // Kept as the new reference: the last part checks against this colour, not against the one
    // before the reload.
    const QColor reloaded = screenState();
    hub.setCurrentMonitorType(MonitorType_ErrorRate);
    QVERIFY(!hub.isErrorRateReloadPending());
    QCOMPARE(errorState(), QColor(223, 187, 62));

    // Once: without the configuration page in between, nothing reloads.
    change(40.0, 0);
    // The model now says 40.0 and 0. A mark left over would reload the page and the colour would
    // move away from the one kept.
    hub.setCurrentMonitorType(MonitorType_RealTime);
    QCOMPARE(screenState(), reloaded);
    hub.setCurrentMonitorType(MonitorType_ErrorRate);
    QCOMPARE(errorState(), QColor(223, 187, 62));
}

void TestMonitorHubRealTime::hubRelaysOnce_data()
{
    // The number picks both the request made and the command answered in hubRelaysOnce().
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    // The texts are compared exactly. This one ends in a narrow exclamation mark, the two below in
    // a wide one.
    QTest::newRow("real time") << 0 << QStringLiteral("实时监控刷新失败!");
    QTest::newRow("versions") << 1 << QStringLiteral("版本信息刷新失败！");
    QTest::newRow("error rate") << 2 << QStringLiteral("误码率信息刷新失败！");
}

void TestMonitorHubRealTime::hubRelaysOnce()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    StatusModelController controller;
    MonitorHub hub(&controller);
    QSignalSpy results(&hub, &MonitorHub::signal_refreshNotifyResult);
    QSignalSpy started(&hub, &MonitorHub::signal_startService);
    QSignalSpy saved(&hub, &MonitorHub::signal_monitorConfigSaveBtnClicked);
    // The page's own request, then a failed answer of the monitor server, as
    // the link marks it.
    if (page == 0) {
        // The slot is called by name, which needs no more than a QWidget pointer. invokeMethod()
        // returns false if there is no such slot, so a renamed one fails here.
        QVERIFY(QMetaObject::invokeMethod(hub.realTimePage(), "slot_refreshRealTimeData"));
        QCOMPARE(started.count(), 1);
        // The first call only starts the service. The second is the real request that the failed
        // answer below belongs to.
        QVERIFY(QMetaObject::invokeMethod(hub.realTimePage(), "slot_refreshRealTimeData"));
    } else if (page == 1) {
        QVERIFY(QMetaObject::invokeMethod(hub.versionPage(), "slot_refreshVersionInfo"));
    } else {
        // The error-rate page gets a screen with a cabinet before it is asked to refresh. The
        // count of 0 then shows that the request itself reports nothing, so the result counted
        // later comes from the answer.
        screenfixture::deliver(&controller, {screenfixture::Cabinet()});
        hub.initData();
        QVERIFY(QMetaObject::invokeMethod(hub.errorRatePage(), "slot_refreshErrorRate"));
        QCOMPARE(results.count(), 0);
    }
    // Ordered by page number: page 1 is answered with Cmd_AllVersion, for example.
    const QList<enum_socket_cmd_Type> commands{Cmd_ScreenData, Cmd_AllVersion, Cmd_ErrorRateData};
    controller.slot_receiveMPNotifyData(false, commands.at(page));
    // The hub's pages share one controller, so the answer can reach several of them. Only one
    // result may leave the hub, with the text of the page that asked.
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.first().at(0).toBool(), false);
    QCOMPARE(results.first().at(1).toString(), text);
    // Only the real-time page has the first-use flow. Its two refreshes give one start signal, the
    // other pages none.
    QCOMPARE(started.count(), page == 0 ? 1 : 0);
    // A signal can be invoked by name like a slot. The hub must pass it on once; a double
    // connection would count 2.
    QVERIFY(QMetaObject::invokeMethod(hub.configurationPage(), "signal_monitorConfigSaveBtnClicked"));
    QCOMPARE(saved.count(), 1);
}

QTEST_MAIN(TestMonitorHubRealTime)
#include "tst_monitorhub_realtime.moc"
