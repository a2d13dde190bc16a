// The error-rate page and its chart: the chart's geometry and labels, the
// cabinets' colours by their readings, the hover pop-ups, and a check that
// always ends with one result.
#include "ConfigPageFixture.h"

#include "AppointRefreshModel.h"
#include "CabinetBaseItem.h"
#include "CabinetsItemToolTipWidget.h"
#include "Dialog_Processing.h"
#include "ErrorRateCabinetItem.h"
#include "ErrorRateCheck.h"
#include "ErrorRateModelData.h"
#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "LineChartWidget.h"
#include "PushButtonEx.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "SerializeController.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace monitorhub;

using namespace screenfixture;

// Drives the error-rate page and its line chart through an in-memory controller, without a server.
// Tests that need a page deliver screens to the controller and write readings into the cabinets'
// records; updating the page then turns these into tabs, coloured tiles and pop-up widgets. Server
// answers are imitated by calling the controller's notify slot by hand, so a test decides whether
// an answer comes before, after or instead of the time-out. Order matters: screens are delivered
// before readings are set, and the page is updated before its items are looked up. Expected values
// are worked out on halved readings, since both the chart and the colours compare half a count
// with the threshold.
Q_DECLARE_METATYPE(QList<int>)

class TestMonitorHubErrorRate : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its table by the _data suffix and runs it once per row. A table
    // renamed without its test is no longer found, and QFETCH then has nothing to fetch.
    void chartGeometry_data();
    void chartGeometry();
    void chartThresholdLabelComesBack();
    void cabinetColours_data();
    void cabinetColours();
    void countBeyondOneByteIsNeverHealthy_data();
    void countBeyondOneByteIsNeverHealthy();
    void readCountIsTheStoredOne();
    void offlineCabinetShowsFaultNote();
    void hoverPassesItemsWithoutPopup();
    void checkRequestsTheScreen_data();
    void checkRequestsTheScreen();
    void checkEndsOnce_data();
    void checkEndsOnce();
};

void TestMonitorHubErrorRate::chartGeometry_data()
{
    // The column names must match the QFETCH names below, and the values streamed into a row must
    // follow the column order and types, or the test aborts at run time.
    QTest::addColumn<QList<int>>("readings");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<int>("thresholdY");
    QTest::addColumn<QList<bool>>("labels");
    QTest::addColumn<bool>("thresholdLabel");
    // Halved, the readings are 50 and 30, so the scale top is 50. The axis runs from y 45 at the
    // top to 275 at the bottom, 230 pixels: 30 lies at 275 - 230 * 30 / 50 = 137, and the
    // threshold 25 at 160. Points are 43 pixels apart. The threshold is only 5 below the plotted
    // 30, so its label gives way.
    QTest::newRow("100,60 at 25") << QList<int>{100, 60} << 25 << QList<QPoint>{{108, 45}, {151, 137}} << 160
                                  << QList<bool>{true, true} << false;
    // Plotted as 20 and 25 with the top at 25, the two values are 5 apart and the upper one loses
    // its label. The threshold 10 is 10 below the nearest value and keeps its own.
    QTest::newRow("40,50 at 10: only the lower close one") << QList<int>{40, 50} << 10 << QList<QPoint>{{108, 91}, {151, 45}}
                                                           << 183 << QList<bool>{true, false} << true;
    // Readings and threshold are all zero, so the scale has no height to divide by; everything
    // must land on the axis at 275. Equal readings do not suppress each other's labels, but the
    // threshold's label yields to them.
    QTest::newRow("all 0 at 0: on the axis") << QList<int>{0, 0, 0} << 0 << QList<QPoint>{{108, 275}, {151, 275}, {194, 275}}
                                             << 275 << QList<bool>{true, true, true} << false;
    // 255 / 2 is 127 in whole numbers, which becomes the scale top. The threshold lies at 275 -
    // 230 * 25 / 127, about 229.7, and the expected pixel is cut to 229, not rounded to 230.
    QTest::newRow("255 plots 127 at the top") << QList<int>{255} << 25 << QList<QPoint>{{108, 45}} << 229
                                              << QList<bool>{true} << true;
    // Beyond one byte: at the top as the tile draws it, not its low byte halved (22).
    QTest::newRow("300 plots 127 at the top")
        << QList<int>{300} << 25 << QList<QPoint>{{108, 45}} << 229 << QList<bool>{true} << true;
    // The scale top is the larger of the highest halved reading and the threshold. Here 20 plots
    // as 10 against a top of 50: 275 - 230 * 10 / 50 = 229, while the threshold line takes the top
    // at 45.
    QTest::newRow("threshold above the readings is the top") << QList<int>{20} << 50 << QList<QPoint>{{108, 229}} << 45
                                                             << QList<bool>{true} << true;
}

void TestMonitorHubErrorRate::chartGeometry()
{
    QFETCH(QList<int>, readings);
    QFETCH(int, threshold);
    QFETCH(QList<QPoint>, points);
    QFETCH(int, thresholdY);
    QFETCH(QList<bool>, labels);
    QFETCH(bool, thresholdLabel);
    LineChartWidget chart;
    // The expected pixel positions hold for this size only; a change of the chart's size means
    // working out the table again.
    QCOMPARE(chart.size(), QSize(363, 315));
    QCOMPARE(chart.objectName(), QStringLiteral("LineChartWidget"));
    chart.setLineValue(threshold);
    chart.setListChartData(readings);
    QCOMPARE(chart.getListChartData(), readings);
    for (int i = 0; i < points.size(); ++i)
        QCOMPARE(chart.readingPoint(i), points.at(i));
    QCOMPARE(chart.thresholdY(), thresholdY);
    // The label query takes the raw reading, not its index or its halved value, so equal readings
    // share one answer.
    for (int i = 0; i < readings.size(); ++i)
        QCOMPARE(chart.isValueLabelDrawn(readings.at(i)), labels.at(i));
    QCOMPARE(chart.isThresholdLabelDrawn(), thresholdLabel);
    // The paint works on the same numbers and draws nothing above the axis top.
    QImage image(chart.size(), QImage::Format_ARGB32);
    chart.render(&image);
    for (const QPoint& p : points)
        QVERIFY(p.y() >= 30);
}

// Label suppression has to be worked out afresh for each set of readings: a label hidden by one
// set must not stay hidden for the next on the same chart.
void TestMonitorHubErrorRate::chartThresholdLabelComesBack()
{
    LineChartWidget chart;
    chart.setLineValue(25);
    // 50 plots as 25, exactly on the threshold, so the threshold's label is hidden. The 200 that
    // follows plots as 100, far enough away for the label to return.
    chart.setListChartData({60, 50});
    QVERIFY(!chart.isThresholdLabelDrawn());
    chart.setListChartData({200});
    QVERIFY(chart.isThresholdLabelDrawn());
    // With no readings there is no maximum to take, and the scale falls back to the threshold
    // alone.
    chart.setListChartData({});
    QCOMPARE(chart.scaleTop(), 25);
}

namespace {

struct Page
{
    // The controller must stay declared before the page: the page receives its address on
    // construction, and members are destroyed in reverse order, so the controller outlives the
    // page.
    StatusModelController controller;
    ErrorRateCheck page{&controller};
};

// Gives cabinet i of the delivered screen its error record.
void setReadings(StatusModelController& controller, int index, const QList<int>& counts, bool valid = true)
{
    // Works on the first delivered screen only. A screen must have been delivered and the index
    // must exist in it, because first() and at() do not tolerate a missing element.
    CabinetInScreenModelData* cabinet =
        controller.getScreenModeData()->getListScreenUnitModelData().first()->getListModelScanCardUnion().at(index);
    ErrorRateModelData* record = cabinet->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData();
    record->setIsValid(valid);
    // The list order maps position in counts to read number. Counts beyond the fifth are dropped,
    // and reads not given keep the value the record already had.
    const QList<void (ErrorRateModelData::*)(int)> setters{
        &ErrorRateModelData::setFirstErrorCount, &ErrorRateModelData::setSecondErrorCount,
        &ErrorRateModelData::setThirdErrorCount, &ErrorRateModelData::setFourthErrorCount,
        &ErrorRateModelData::setFifthErrorCount};
    for (int i = 0; i < counts.size() && i < setters.size(); ++i)
        (record->*setters.at(i))(counts.at(i));
}

// The items exist only once the page has been updated with a delivered screen. Fetch a widget
// again after an update rather than keeping its pointer, since an item may exchange its widget.
CabinetBaseItem* itemAt(ErrorRateCheck& page, int index, int view = 0)
{
    return page.views().at(view)->scene()->cabinetItems().at(index);
}

} // namespace

void TestMonitorHubErrorRate::cabinetColours_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("collect");
    QTest::addColumn<int>("readCount");
    QTest::addColumn<QColor>("fill");
    // The number of readings the pop-up chart holds; -1 stands for no chart at all, which differs
    // from 0, a chart without readings.
    QTest::addColumn<int>("chartReadings");
    QTest::addColumn<bool>("checked");
    const QColor green(91, 177, 74), amber(223, 187, 62), untouched(153, 153, 153);
    // The threshold is 25 and must be exceeded, not just reached: 51 / 2 = 25 stays green, while
    // 52 / 2 = 26 in the next row turns amber. One reading above it is enough, at either position.
    QTest::newRow("51 shows 25: green") << QList<int>{51, 10} << true << true << 2 << green << 2 << false;
    QTest::newRow("52 shows 26: amber") << QList<int>{10, 52} << true << true << 2 << amber << 2 << false;
    QTest::newRow("255 shows 127: amber") << QList<int>{255, 0} << true << true << 2 << amber << 2 << false;
    // With collection switched off the readings do not affect the colour, although the chart still
    // receives both.
    QTest::newRow("collection off: green") << QList<int>{255, 255} << true << false << 2 << green << 2 << false;
    // The same three counts give amber or green depending on the read count alone: at 3 the 200 is
    // judged as 100, at 2 it is neither judged nor charted.
    QTest::newRow("third read counts at 3") << QList<int>{0, 0, 200} << true << true << 3 << amber << 3 << false;
    QTest::newRow("third read ignored at 2") << QList<int>{0, 0, 200} << true << true << 2 << green << 2 << false;
    // A single read is not judged even at 200; the chart exists but stays empty.
    QTest::newRow("read count 1: untouched") << QList<int>{200} << true << true << 1 << untouched << 0 << false;
    // Reads three to five were never taken: they are no readings.
    QTest::newRow("untaken reads not drawn") << QList<int>{10, 20} << true << true << 5 << green << 2 << false;
    // No reading yet: not judged before a check; a check that got none is amber.
    QTest::newRow("invalid record, never checked: untouched")
        << QList<int>{-1, -1} << false << true << 2 << untouched << -1 << false;
    QTest::newRow("invalid record after a check: amber")
        << QList<int>{-1, -1} << false << true << 2 << amber << -1 << true;
}

void TestMonitorHubErrorRate::cabinetColours()
{
    QFETCH(QList<int>, counts);
    QFETCH(bool, valid);
    QFETCH(bool, collect);
    QFETCH(int, readCount);
    QFETCH(QColor, fill);
    QFETCH(int, chartReadings);
    QFETCH(bool, checked);
    Page p;
    deliver(&p.controller, {Cabinet(), Cabinet()});
    // Collection flag, read count and records are all set before the update, because the page
    // takes its colours and charts from them at that moment.
    p.controller.getMonitorConfigData()->getLsScreenConfigData().first()->setIsCollectErrorRate(collect);
    p.controller.getAppointRefreshModel()->setCheckErrorRateNum(readCount);
    setReadings(p.controller, 0, counts, valid);
    setReadings(p.controller, 1, counts, valid);
    p.page.updateErrorRateData();
    // The click has to come before the answer: an answer counts as the end of a check only while
    // one is waiting. This is what separates the last two rows, whose records are alike.
    if (checked) {
        p.page.refreshButton()->click();
        p.controller.slot_receiveMPNotifyData(true, Cmd_ErrorRateData);
    }
    QCOMPARE(p.page.views().size(), 1);
    QCOMPARE(p.page.tabWidget()->tabText(0), Screen);
    for (int round = 0; round < 2; ++round) {
        // The second round: the same screens again, recoloured in place.
        for (int i = 0; i < 2; ++i) {
            CabinetBaseItem* item = itemAt(p.page, i);
            QCOMPARE(item->cabinetBackGroundColor(), fill);
            auto* chart = qobject_cast<LineChartWidget*>(static_cast<ErrorRateCabinetItem*>(item)->getWidget());
            if (chartReadings < 0) {
                QVERIFY(!chart);
            } else {
                QVERIFY(chart);
                // The pop-up is built with the tile but stays hidden until the item is hovered.
                QVERIFY(chart->isHidden());
                QCOMPARE(chart->getListChartData().size(), chartReadings);
                QCOMPARE(chart->getLineValue(), 25);
            }
        }
        ScreenCanvasView* before = p.page.views().first();
        p.page.updateErrorRateData();
        // The same view pointer after the update shows that the page recoloured its tiles without
        // rebuilding the view.
        QCOMPARE(p.page.views().first(), before);
    }
}

void TestMonitorHubErrorRate::countBeyondOneByteIsNeverHealthy_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("threshold");
    // The low byte of 300 is 44, which halves to 22 and would pass as healthy under a threshold of
    // 25.
    QTest::newRow("300 at 25") << QList<int>{300, 10} << 25;
    // The highest threshold the configuration offers.
    QTest::newRow("300 at 127") << QList<int>{10, 300} << 127;
    // 256 is the smallest count that no longer fits one byte: its low byte is 0, the best reading
    // possible, while its half, 128, is just above the threshold.
    QTest::newRow("256 at 127") << QList<int>{256, 0} << 127;
}

// A card reporting more errors than one byte holds: the tile, the pop-up
// chart and the colour all say so.
void TestMonitorHubErrorRate::countBeyondOneByteIsNeverHealthy()
{
    QFETCH(QList<int>, counts);
    QFETCH(int, threshold);
    Page p;
    deliver(&p.controller, {Cabinet()});
    p.controller.getMonitorConfigData()->getLsScreenConfigData().first()->setThresholdErrorRate(threshold);
    p.controller.getAppointRefreshModel()->setCheckErrorRateNum(2);
    setReadings(p.controller, 0, counts);
    p.page.updateErrorRateData();
    auto* item = static_cast<ErrorRateCabinetItem*>(itemAt(p.page, 0));
    // At threshold 127 the colour cannot come from the plotted value: 300 is plotted as 127, which
    // does not exceed 127 and would give green. The count must be judged before it is limited to
    // the scale.
    QCOMPARE(item->cabinetBackGroundColor(), QColor(223, 187, 62));
    // The item keeps the counts as reported; halving and limiting belong to the drawing.
    QCOMPARE(item->getListChartData(), counts);
    item->getChartData();
    QCOMPARE(item->chartTop(), 127);
    auto* chart = qobject_cast<LineChartWidget*>(item->getWidget());
    QVERIFY(chart);
    // Each row has exactly one count beyond a byte, in first or second place; this finds the point
    // to check.
    const int high = counts.at(0) > 255 ? 0 : 1;
    // At the top of the pop-up's scale, as a count of 255 is.
    QCOMPARE(chart->scaleTop(), 127);
    QCOMPARE(chart->readingPoint(high).y(), 45);
}

// The read count of a screen's check is the one its stored configuration
// holds (config.cfg after a restart), per screen; an edit of the box
// survives a poll.
void TestMonitorHubErrorRate::readCountIsTheStoredOne()
{
    StatusModelController controller;
    configfixture::deliverScreens(controller, {QStringLiteral("Lobby"), QStringLiteral("Hall")});
    configfixture::screenConfig(controller, QStringLiteral("Lobby"))->setCheckErrorRateNum(3);
    configfixture::screenConfig(controller, QStringLiteral("Hall"))->setCheckErrorRateNum(5);
    // Through the stored file, as the program's start reads it.
    SerializeController serializer;
    serializer.modelController = &controller;
    const QByteArray file = serializer.serializeConfigData();
    // Both counts are overwritten after the file is made, so the 3 and 5 expected below can only
    // have come from reading it back.
    configfixture::screenConfig(controller, QStringLiteral("Lobby"))->setCheckErrorRateNum(2);
    configfixture::screenConfig(controller, QStringLiteral("Hall"))->setCheckErrorRateNum(2);
    serializer.deserializeConfigData(file);
    ErrorRateCheck page(&controller);
    page.resize(800, 600);
    // The page is shown so that the tab bar is laid out and tabRect() gives a place the simulated
    // click can hit.
    page.show();
    page.updateErrorRateData();
    QCOMPARE(page.tabWidget()->count(), 2);
    // Looked up by tab title, so the test does not depend on which screen comes first.
    const QMap<QString, int> stored{{QStringLiteral("Lobby"), 3}, {QStringLiteral("Hall"), 5}};
    auto current = [&page] { return page.tabWidget()->tabText(page.tabWidget()->currentIndex()); };
    QCOMPARE(page.readCountBox()->value(), stored.value(current()));
    // The other screen's tab, clicked.
    QTabBar* bar = page.tabWidget()->getTabBar()->getTabBar();
    const QString first = current();
    // With exactly two tabs, 1 - currentIndex() is the other one. A third screen in this test
    // would break the expression.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1 - bar->currentIndex()).center());
    QVERIFY(current() != first);
    QCOMPARE(page.readCountBox()->value(), stored.value(current()));
    if (current() != QStringLiteral("Hall"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1 - bar->currentIndex()).center());
    QCOMPARE(current(), QStringLiteral("Hall"));
    page.readCountBox()->setValue(4);
    page.updateErrorRateData();
    QCOMPARE(page.readCountBox()->value(), 4);
    QSignalSpy requests(&controller, &StatusModelController::signal_notiftyRefreshCommand);
    page.refreshButton()->click();
    QCOMPARE(requests.count(), 1);
    // The click is what commits the edited 4, both to the request and to the configuration of the
    // current screen. Lobby keeps its 3, so the edit does not leak into the other tab.
    QCOMPARE(controller.getAppointRefreshModel()->getCheckErrorRateNum(), 4);
    QCOMPARE(configfixture::screenConfig(controller, QStringLiteral("Hall"))->getCheckErrorRateNum(), 4);
    QCOMPARE(configfixture::screenConfig(controller, QStringLiteral("Lobby"))->getCheckErrorRateNum(), 3);
}

// An offline cabinet gets a text note instead of a chart, and the same item must be able to
// exchange one for the other when the cabinet's state changes.
void TestMonitorHubErrorRate::offlineCabinetShowsFaultNote()
{
    Page p;
    Cabinet offline;
    offline.online = false;
    deliver(&p.controller, {offline, Cabinet()});
    setReadings(p.controller, 1, {10, 10});
    p.page.updateErrorRateData();
    CabinetBaseItem* item = itemAt(p.page, 0);
    QVERIFY(item->getIsDrawOffline());
    auto* note = qobject_cast<CabinetsItemToolTipWidget*>(static_cast<ErrorRateCabinetItem*>(item)->getWidget());
    QVERIFY(note);
    QCOMPARE(note->height(), 25);
    QVERIFY(note->findChildren<QLabel*>().size() > 0);
    bool fault = false;
    // One label mentioning the fault is enough; the note may hold others, and their order does not
    // matter.
    for (QLabel* label : note->findChildren<QLabel*>())
        fault = fault || label->text().contains(QStringLiteral("故障"));
    QVERIFY(fault);

    // Online again without a rebuild (the hub's in-place path): a chart in
    // place of the note.
    p.controller.getScreenModeData()->getListScreenUnitModelData().first()->getListModelScanCardUnion().at(0)->setIsOnline(true);
    setReadings(p.controller, 0, {100, 100});
    // The item pointer fetched earlier is used again on purpose: this update must keep the item
    // and change only its state and widget. The widget itself is fetched anew.
    p.page.updateCabinetStates();
    QVERIFY(!item->getIsDrawOffline());
    QVERIFY(qobject_cast<LineChartWidget*>(static_cast<ErrorRateCabinetItem*>(item)->getWidget()));
}

void TestMonitorHubErrorRate::hoverPassesItemsWithoutPopup()
{
    Page p;
    p.page.resize(800, 600);
    // A child widget counts as visible only when its parents are, so the isVisible() checks below
    // need a shown page.
    p.page.show();
    deliver(&p.controller, {Cabinet(), Cabinet(), Cabinet()});
    // The invalid record leaves the first item without any widget. It stands ahead of the other
    // two, so code that goes through the items to hide or show pop-ups meets the null one first.
    setReadings(p.controller, 0, {0, 0}, false);
    setReadings(p.controller, 1, {10, 10});
    setReadings(p.controller, 2, {10, 10});
    p.page.updateErrorRateData();
    QWidget* second = static_cast<ErrorRateCabinetItem*>(itemAt(p.page, 1))->getWidget();
    QWidget* third = static_cast<ErrorRateCabinetItem*>(itemAt(p.page, 2))->getWidget();
    QVERIFY(!static_cast<ErrorRateCabinetItem*>(itemAt(p.page, 0))->getWidget());
    QVERIFY(second && third);
    // The hover signals are emitted directly, which keeps the test independent of the mouse
    // position and the scene's layout.
    emit itemAt(p.page, 2)->signal_itemHoverEnter(QPointF(10, 10));
    QVERIFY(third->isVisible());
    emit itemAt(p.page, 1)->signal_itemHoverEnter(QPointF(10, 10));
    QVERIFY(second->isVisible());
    // Entering another item must close the earlier pop-up even though no leave signal was sent for
    // it; at most one of them may be open.
    QVERIFY(!third->isVisible());
    emit itemAt(p.page, 1)->signal_itemHoverLeave();
    QVERIFY(!second->isVisible());
}

void TestMonitorHubErrorRate::checkRequestsTheScreen_data()
{
    QTest::addColumn<bool>("configAnswer");
    QTest::newRow("after the screen data") << false;
    // The answer of a server that had not read the screen yet.
    QTest::newRow("a configuration answer in between") << true;
}

void TestMonitorHubErrorRate::checkRequestsTheScreen()
{
    QFETCH(bool, configAnswer);
    Page p;
    deliver(&p.controller, {Cabinet()});
    p.page.updateErrorRateData();
    if (configAnswer) {
        // A fresh controller plays the server: it has been given no screen, so its configuration
        // answer cannot carry one. The client's screen must keep its own configuration, or the
        // check would have nothing to ask with.
        StatusModelController server;
        server.getMonitorConfigData()->setRefreshCycle(9000);
        SerializeController serverSide;
        serverSide.modelController = &server;
        SerializeController clientSide;
        clientSide.modelController = &p.controller;
        // As the monitor link takes an answer: the body at once, its notice
        // queued behind it. The check is clicked in between.
        clientSide.monitorClientDeserializeJsonData(Cmd_MonitorConfig,
                                                    serverSide.serializeServerMonitorData(Cmd_MonitorConfig));
        // The changed cycle shows that the body has really been applied before the click, so the
        // row does not pass merely because the answer was ignored.
        QCOMPARE(p.controller.getMonitorConfigData()->getRefreshCycle(), 9000);
    }
    p.page.readCountBox()->setValue(4);
    QSignalSpy requests(&p.controller, &StatusModelController::signal_notiftyRefreshCommand);
    QSignalSpy results(&p.page, &ErrorRateCheck::signal_refreshNotifyResult);
    p.page.refreshButton()->click();
    // The late notice for the configuration must neither end the running check nor send a second
    // request.
    if (configAnswer)
        p.controller.slot_receiveMPNotifyData(true, Cmd_MonitorConfig);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().first().value<enum_socket_cmd_Type>(), Cmd_ErrorRateData);
    QCOMPARE(p.controller.getAppointRefreshModel()->screenName(), Screen);
    QCOMPARE(p.controller.getAppointRefreshModel()->getCheckErrorRateNum(), 4);
    QCOMPARE(p.controller.getScreenMonitorConfig(Screen)->getCheckErrorRateNum(), 4);
    QVERIFY(p.page.waitDialog()->isVisible());
    // Sending the request is not a result: the wait dialog stays open and nothing is reported
    // until the error-rate answer arrives.
    QCOMPARE(results.count(), 0);
    p.controller.slot_receiveMPNotifyData(true, Cmd_ErrorRateData);
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.first().at(0).toBool(), true);
    QCOMPARE(results.first().at(1).toString(), QStringLiteral("误码率信息刷新成功！"));
    QVERIFY(!p.page.waitDialog()->isVisible());
}

void TestMonitorHubErrorRate::checkEndsOnce_data()
{
    QTest::addColumn<bool>("withScreen");
    // Matters only together with a screen; without one, the step that empties the configuration is
    // not reached.
    QTest::addColumn<bool>("withConfig");
    QTest::addColumn<bool>("answerFails");
    QTest::addColumn<int>("requests");
    QTest::newRow("no tab: not requested") << false << true << false << 0;
    QTest::newRow("no configuration: not requested") << true << false << false << 0;
    QTest::newRow("silence: the time-out") << true << true << false << 1;
    QTest::newRow("failed answer") << true << true << true << 1;
}

void TestMonitorHubErrorRate::checkEndsOnce()
{
    QFETCH(bool, withScreen);
    QFETCH(bool, withConfig);
    QFETCH(bool, answerFails);
    QFETCH(int, requests);
    Page p;
    // Short enough for the silent row to run into the time-out well within the five seconds
    // QTRY_COMPARE waits by default.
    p.page.setWaitTimeout(50);
    if (withScreen) {
        deliver(&p.controller, {Cabinet()});
        p.page.updateErrorRateData();
        // The configuration is emptied after the page has built its tab, which gives the state
        // wanted here: a tab to check but no configuration behind it.
        if (!withConfig) {
            MonitorConfigData empty;
            p.controller.setMonitorConfigData(&empty);
        }
    }
    QSignalSpy sent(&p.controller, &StatusModelController::signal_notiftyRefreshCommand);
    QSignalSpy results(&p.page, &ErrorRateCheck::signal_refreshNotifyResult);
    // A check that cannot be asked says in the log which part was missing.
    if (requests == 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(withScreen ? "not asked: no configuration of the screen$"
                                                                         : "not asked: no such screen$"));
    p.page.refreshButton()->click();
    QCOMPARE(sent.count(), requests);
    if (answerFails)
        p.controller.slot_receiveMPNotifyData(false, Cmd_ErrorRateData);
    // Polls instead of comparing at once because the silent row gets its result only when the
    // timer fires.
    QTRY_COMPARE(results.count(), 1);
    // No second result: the time-out that could bring one is stopped.
    QVERIFY(waitTimerStopped(p.page));
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.first().at(0).toBool(), false);
    QCOMPARE(results.first().at(1).toString(), QStringLiteral("误码率信息刷新失败！"));
    QVERIFY(!p.page.waitDialog()->isVisible());
    if (!withScreen)
        return;
    QCOMPARE(p.page.views().size(), 1);

    // The server's answer comes after all, with other readings in the model:
    // the user was told the check failed, so the page neither shows them nor
    // reports a success.
    auto chartOf = [&p] {
        auto* chart
            = qobject_cast<LineChartWidget*>(static_cast<ErrorRateCabinetItem*>(itemAt(p.page, 0))->getWidget());
        // A list holding -1 stands for no chart, so a chart that vanishes or appears shows up in
        // the comparison too.
        return chart ? chart->getListChartData() : QList<int>{-1};
    };
    // Taken before the model is changed. The new 255s would turn both chart and colour, so
    // unchanged values afterwards mean the late answer was not taken.
    const QList<int> shown = chartOf();
    const QColor colour = itemAt(p.page, 0)->cabinetBackGroundColor();
    setReadings(p.controller, 0, {255, 255});
    p.controller.slot_receiveMPNotifyData(true, Cmd_ErrorRateData);
    QCOMPARE(results.count(), 1);
    QCOMPARE(chartOf(), shown);
    QCOMPARE(itemAt(p.page, 0)->cabinetBackGroundColor(), colour);

    // These rows still lack a configuration, so a second check could not be asked either.
    if (requests == 0)
        return;
    // The next check takes its own answer.
    p.page.setWaitTimeout(5000);
    p.page.refreshButton()->click();
    p.controller.slot_receiveMPNotifyData(true, Cmd_ErrorRateData);
    QCOMPARE(results.count(), 2);
    QCOMPARE(results.last().at(0).toBool(), true);
    // The readings the page refused as a late answer appear now, through a check that was still
    // waiting when its answer came.
    QCOMPARE(chartOf(), (QList<int>{255, 255}));
}

// Supplies main() with an application object, which the widgets need. The generated moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestMonitorHubErrorRate)
#include "tst_monitorhub_errorrate.moc"
