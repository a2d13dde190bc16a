// The screen page: its rules as tables (cabinet checks, colours, statistics
// column, pie spans), the page over a controller, and the faults of a
// notification that arrives while the page refreshes.
#include "ScreenFixture.h"
#include "DeviceFixture.h"

#include "CabinetBaseItem.h"
#include "CabinetMonitorWidget.h"
#include "FanMonitorWidget.h"
#include "LampPanelMonitorWidget.h"
#include "PowerMonitorWidget.h"
#include "PowerScannerCardWidget.h"
#include "ScrollWidget.h"
#include "ScrollWidgetContent.h"
#include "WindingMonitorWidget.h"
#include "CabinetsItemToolTipWidget.h"
#include "LabelEx.h"
#include "MonitorHubStyle.h"
#include "MonitorRules.h"
#include "ScreenCanvasScene.h"
#include "MonitorGraphicsView.h"
#include "ScreenCanvasView.h"
#include "ScreenMonitorPieChart.h"
#include "ScreenMonitorRules.h"
#include "ScreenMonitorWidget.h"
#include "DeviceSourceAndPortInfoWidget.h"
#include "DeviceScene.h"
#include "DeviceWidget.h"
#include "MonitorHub.h"

#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace monitorhub;

using namespace screenfixture;

namespace {

// Finds the page's item for a cabinet by connect id and net port together, since connect ids start
// again on the next port. Returns null when no item has that pair; most callers use the result
// unchecked, so ask for a pair the fixture has delivered.
CabinetBaseItem* itemAt(ScreenMonitorWidget* page, int connect, int netport = 0)
{
    for (CabinetBaseItem* item : page->cabinetItems()) {
        if (item->getCabinetInfo()->getConnnectID() == connect && item->getCabinetInfo()->getNetPortID() == netport)
            return item;
    }
    return nullptr;
}

CabinetBaseItem* itemAt(ScreenMonitorWidget& page, int connect, int netport = 0)
{
    return itemAt(&page, connect, netport);
}

// Turns an item's look into a word the tests can compare. The offline flag is read before the
// colours, so an offline item reports "offline" whatever its fill is.
QString stateOf(CabinetBaseItem* item)
{
    if (item->getIsDrawOffline())
        return QStringLiteral("offline");
    const QColor fill = item->cabinetBackGroundColor();
    // Fill and hover colour must both belong to the same state. The state also indexes the list of
    // words, which relies on Normal, Warning and Error being 0, 1 and 2.
    for (auto state : {ScreenMonitorRules::Normal, ScreenMonitorRules::Warning, ScreenMonitorRules::Error}) {
        if (fill == ScreenMonitorRules::fillColour(state) && item->getCabinetHoverColor() == ScreenMonitorRules::hoverColour(state))
            return QStringList{"normal", "warning", "error"}.at(state);
    }
    // A fill and hover pair that fits no state comes back as the colour's name, so a failed
    // comparison prints the colour that was found.
    return fill.name();
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row, so the two names must stay in
// step.
class TestMonitorhubScreen : public QObject
{
    Q_OBJECT

private slots:
    void sheetParses();
    void pieSpans_data();
    void pieSpans();
    void statisticsHeight_data();
    void statisticsHeight();
    void cabinetColours();
    void cabinetChecks_data();
    void cabinetChecks();
    void fanPulses_data();
    void fanPulses();

    void pageColoursAndPanels();
    void recordsFoundByKey_data();
    void recordsFoundByKey();
    void statisticsColumn_data();
    void statisticsColumn();
    void shrink();
    void hiddenPageShowsCurrentData();
    void doubleClick();
    void notificationDuringUpdate();
    void hubHostsOneScreen();
    void onlyTheHubIsExported_data();
    void onlyTheHubIsExported();
};

namespace {
// Kept at file scope because a Qt message handler is a plain function pointer and cannot capture a
// local list.
QStringList sheetWarnings;
// Keeps the style sheet parser's complaints and drops other messages for as long as it is
// installed.
void collectSheetWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("Could not parse stylesheet")))
        sheetWarnings << message;
}
} // namespace

void TestMonitorhubScreen::sheetParses()
{
    // One rule the style sheet parser rejects drops the whole sheet, and
    // with it every class of the library.
    const QString sheet = MonitorHubStyle::readSheet();
    // An empty sheet would parse without a warning, so the text is first shown to hold a known
    // class.
    QVERIFY(sheet.contains(QLatin1String("MonitorLeftShrinkBtn")));
    sheetWarnings.clear();
    // The previous handler goes back in before the final check. A failing check returns from the
    // function at once and would otherwise leave the collector installed for the tests that
    // follow.
    const QtMessageHandler previous = qInstallMessageHandler(collectSheetWarnings);
    QWidget widget;
    widget.setStyleSheet(sheet);
    QToolButton button(&widget);
    // The button carries a class from the sheet, so that the rules are matched against a real
    // child widget as well as parsed.
    MonitorHubStyle::setStyleClass(&button, QStringLiteral("MonitorRightShrinkBtn"));
    // Neither widget is shown, so polishing is forced here. That has the style sheet applied while
    // the collector is still listening.
    widget.ensurePolished();
    button.ensurePolished();
    qInstallMessageHandler(previous);
    QVERIFY2(sheetWarnings.isEmpty(), qPrintable(sheetWarnings.join(QLatin1Char('\n'))));
}

// Angles are in QPainter's sixteenths of a degree: 5760 is the full circle and 1440 is twelve
// o'clock. For [1,9,0] the total is 10, so the first slice spans 5760 * 1 / 10 = 576 and the
// second starts at 1440 + 576 = 2016 and spans 5184. The index is the value's place in the list,
// kept even when zeros before it give no slice.
void TestMonitorhubScreen::pieSpans_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QString>("slices"); // index:start+span, * labelled
    QTest::newRow("[1,9,0]") << QList<int>{1, 9, 0} << "0:1440+576* 1:2016+5184*";
    // Spans are cut down to whole units: 5760 / 11 gives 523 and 57600 / 11 gives 5236, one unit
    // short of the circle together. The slice of 523 has no label while the one of 576 in the row
    // above has, so the limit for a label lies between them.
    QTest::newRow("[1,10,0]") << QList<int>{1, 10, 0} << "0:1440+523 1:1963+5236*";
    QTest::newRow("[0,7,0] full") << QList<int>{0, 7, 0} << "1:1440+5760*";
    QTest::newRow("[0,5,5] halves") << QList<int>{0, 5, 5} << "1:1440+2880* 2:4320+2880*";
    // A total of zero must give no slices, as there is nothing to divide by.
    QTest::newRow("[0,0,0] white disc") << QList<int>{0, 0, 0} << "";
    QTest::newRow("empty") << QList<int>{} << "";
}

void TestMonitorhubScreen::pieSpans()
{
    QFETCH(QList<int>, values);
    QFETCH(QString, slices);
    // The slices are written in the table's notation, so one string comparison covers number,
    // order, angles and labels.
    QStringList out;
    for (const ScreenMonitorPieChart::Slice& s : ScreenMonitorPieChart::slices(values))
        out << QStringLiteral("%1:%2+%3%4").arg(s.index).arg(s.start).arg(s.span).arg(s.labelled ? "*" : "");
    QCOMPARE(out.join(QLatin1Char(' ')), slices);

    ScreenMonitorPieChart chart;
    QCOMPARE(chart.size(), QSize(120, 120));
    // The colours follow the order of the values and equal the page's fills for warning, normal
    // and error. Three are passed even when the list of values is empty.
    chart.setData(values, {QColor(223, 187, 62), QColor(91, 177, 74), QColor(243, 101, 101)});
    const QImage picture = chart.grab().toImage();
    // Top middle of the pie is the first drawn slice, or white.
    const QColor top = picture.pixelColor(60, 14);
    if (slices.isEmpty())
        QCOMPARE(top, QColor(Qt::white));
    else
        QVERIFY(top != QColor(Qt::white));
}

// A column of n charts is 170 * n + 32 high: three charts give 510 + 32 = 542, and none leaves the
// bare 32.
void TestMonitorhubScreen::statisticsHeight_data()
{
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("height");
    QTest::newRow("empty list") << 0 << 32;
    QTest::newRow("connection only") << 1 << 202;
    QTest::newRow("three") << 3 << 542;
    QTest::newRow("all eight") << 8 << 1392;
}

void TestMonitorhubScreen::statisticsHeight()
{
    QFETCH(int, visible);
    QFETCH(int, height);
    QCOMPARE(ScreenMonitorRules::statisticsHeight(visible), height);
    QCOMPARE(ScreenMonitorRules::statisticsHeight(visible), 170 * visible + 32);
    // The starting height does not follow the formula, which gives 1222 for seven charts and 1392
    // for eight. It is a constant of its own, and statisticsColumn() checks that a new page has it
    // until its first update.
    QCOMPARE(ScreenMonitorRules::initialStatisticsHeight(), 1362);
}

// The colours are written out as numbers here because stateOf() compares items with these same
// functions and would follow a changed colour without failing.
void TestMonitorhubScreen::cabinetColours()
{
    QCOMPARE(ScreenMonitorRules::fillColour(ScreenMonitorRules::Error), QColor(243, 101, 101));
    QCOMPARE(ScreenMonitorRules::hoverColour(ScreenMonitorRules::Error), QColor(255, 150, 150));
    QCOMPARE(ScreenMonitorRules::fillColour(ScreenMonitorRules::Warning), QColor(223, 187, 62));
    QCOMPARE(ScreenMonitorRules::hoverColour(ScreenMonitorRules::Warning), QColor(255, 218, 85));
    QCOMPARE(ScreenMonitorRules::fillColour(ScreenMonitorRules::Normal), QColor(91, 177, 74));
    QCOMPARE(ScreenMonitorRules::hoverColour(ScreenMonitorRules::Normal), QColor(110, 220, 90));
    QCOMPARE(ScreenMonitorRules::fillColour(ScreenMonitorRules::Offline), QColor(153, 153, 153));
}

// Each row puts one reading or fault into an otherwise default cabinet and names the text row to
// look at, the text expected there and the state of the whole cabinet. A source of -1 leaves the
// fixture's data sources as they are.
void TestMonitorhubScreen::cabinetChecks_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("source"); // temperature or voltage data source; -1 default
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("state");
    // These values are the case numbers of the switch in cabinetChecks(), which spells them as
    // plain digits. Add new entries at the end, or renumber the cases as well.
    enum { Voltage, VoltageInvalid, Temperature, TemperatureInvalid, FanSpeed, Supply, SupplyState, Door, Smoke, Cable,
           NoMonitorCard, FeaturesOff };
    const int V = ScreenMonitorRules::Voltage;
    const int T = ScreenMonitorRules::Temperature;
    // The error bound is exclusive and the warning bounds are inclusive: 3.3 is an error, 3.4 is
    // exactly E and only a warning, and 3.8 and 5.5 still warn on the bounds themselves. A normal
    // reading leaves its text empty.
    QTest::newRow("3.3 V below E") << int(Voltage) << 3.3 << -1 << V << "3.3V" << "error";
    QTest::newRow("3.4 V at E") << int(Voltage) << 3.4 << -1 << V << "3.4V" << "warning";
    QTest::newRow("3.8 V at Wmin") << int(Voltage) << 3.8 << -1 << V << "3.8V" << "warning";
    QTest::newRow("3.9 V") << int(Voltage) << 3.9 << -1 << V << "" << "normal";
    QTest::newRow("5.5 V at Wmax") << int(Voltage) << 5.5 << -1 << V << "5.5V" << "warning";
    // 4.8 V lies between the warning bounds, so the error comes from the invalid flag alone. The
    // reading is still shown.
    QTest::newRow("voltage invalid") << int(VoltageInvalid) << 4.8 << -1 << V << "4.8V" << "error";
    QTest::newRow("66.0 °C") << int(Temperature) << 66.0 << -1 << T << "" << "normal";
    QTest::newRow("66.5 °C") << int(Temperature) << 66.5 << -1 << T << "66.5°C" << "warning";
    QTest::newRow("70 °C on the monitor card") << int(Temperature) << 70.0 << 2 << T << "70°C" << "warning";
    // An invalid temperature is a warning with "N/A" in place of the number, unlike an invalid
    // voltage, which is an error and keeps its number.
    QTest::newRow("temperature invalid") << int(TemperatureInvalid) << 40.0 << -1 << T << "N/A" << "warning";
    // This case also marks the temperature invalid. With the monitor card as source and no card
    // present, the check stays silent instead of reporting "N/A".
    QTest::newRow("monitor-card temperature, no card") << int(NoMonitorCard) << 40.0 << 2 << T << "" << "normal";
    QTest::newRow("average source never N/A") << int(TemperatureInvalid) << 40.0 << 0 << T << "" << "normal";
    // The division is in whole numbers: 2999 / 2 is 1499 and falls under 1500, while 3000 / 2 is
    // exactly 1500 and passes. The second fan turns at 4000 / 2 = 2000, so the first one decides.
    QTest::newRow("fan 2999/2 under 1500") << int(FanSpeed) << 2999.0 << -1 << int(ScreenMonitorRules::Fan) << "告警"
                                          << "warning";
    QTest::newRow("fan 3000/2 at 1500") << int(FanSpeed) << 3000.0 << -1 << int(ScreenMonitorRules::Fan) << ""
                                       << "normal";
    // The other supply delivers 4.9 V, so one poor supply is enough to set the row. As with
    // voltage, below E is a fault, and E, Wmin and Wmax themselves are warnings.
    QTest::newRow("supply 4.5 under E 4.6") << int(Supply) << 4.5 << -1 << int(ScreenMonitorRules::Power) << "故障"
                                           << "error";
    QTest::newRow("supply at E") << int(Supply) << 4.6 << -1 << int(ScreenMonitorRules::Power) << "告警" << "warning";
    QTest::newRow("supply at Wmin") << int(Supply) << 4.7 << -1 << int(ScreenMonitorRules::Power) << "告警"
                                   << "warning";
    QTest::newRow("supply at Wmax") << int(Supply) << 5.5 << -1 << int(ScreenMonitorRules::Power) << "告警"
                                   << "warning";
    // Zero volts counts as a reading below E, not as a supply that is absent.
    QTest::newRow("supply 0 V") << int(Supply) << 0.0 << -1 << int(ScreenMonitorRules::Power) << "故障" << "error";
    // The fault comes from the card's supply state and not from a measured voltage. The value
    // column is not used here.
    QTest::newRow("receiving-card supply fault") << int(SupplyState) << 1.0 << 1 << int(ScreenMonitorRules::Power)
                                                << "故障" << "error";
    QTest::newRow("door open") << int(Door) << 1.0 << -1 << int(ScreenMonitorRules::Door) << "开启" << "warning";
    QTest::newRow("smoke") << int(Smoke) << 1.0 << -1 << int(ScreenMonitorRules::Smoke) << "告警" << "warning";
    QTest::newRow("cable OE failed") << int(Cable) << 1.0 << -1 << int(ScreenMonitorRules::Cable) << "告警"
                                    << "warning";
    // 3.0 V would be an error by the first row's bound, so a normal result shows that the switch
    // turns the check off.
    QTest::newRow("features off") << int(FeaturesOff) << 3.0 << -1 << V << "" << "normal";
}

void TestMonitorhubScreen::cabinetChecks()
{
    QFETCH(int, field);
    QFETCH(double, value);
    QFETCH(int, source);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, state);
    Cabinet c;
    Thresholds t;
    // The numbers are the positions in the enum of cabinetChecks_data(), from 0 for Voltage to 11
    // for FeaturesOff.
    switch (field) {
    case 0:
        c.voltage = value;
        break;
    case 1:
        c.voltageValid = false;
        c.voltage = value;
        break;
    case 2:
        c.temperature = value;
        break;
    case 3:
        c.temperatureValid = false;
        break;
    case 4:
        // The second fan stays well above the threshold, so the table's value alone decides the
        // result.
        c.fans = {int(value), 4000};
        c.pulses = 2;
        t.fanThreshold = 1500;
        break;
    case 5:
        c.supplies = {4.9, value};
        break;
    case 6:
        c.supplyState = 1;
        t.powerSource = 1;
        break;
    case 7:
        c.doorOpen = true;
        break;
    case 8:
        c.smoke = true;
        break;
    case 9:
        c.cableOk = false;
        break;
    case 10:
        c.monitorCards = 0;
        c.temperatureValid = false;
        break;
    case 11:
        c.voltage = value;
        break;
    }
    // Both sources are set whichever reading the row is about; the other reading keeps its default
    // value.
    if (source >= 0) {
        t.temperatureSource = source;
        t.voltageSource = source;
    }
    StatusModelController controller;
    deliver(&controller, {c}, t);
    // The features are switched on the controller after the delivery, so the check runs with the
    // low voltage present and the features off.
    if (field == 11)
        switchFeatures(&controller, false);
    ScreenUnitModelData* screen = controller.getScreenUnitModelData(Screen);
    CabinetInScreenModelData* cabinet = screen->getListModelScanCardUnion().first();
    // The rule is called directly with the controller's own configurations, so no widget takes
    // part.
    const ScreenMonitorRules::CabinetCheck check = ScreenMonitorRules::checkCabinet(
        &controller, controller.getScreenMonitorConfig(Screen), controller.getCabinetMonitorConfig(cabinet), cabinet);
    QCOMPARE(check.texts[row], text);
    // The state covers the whole cabinet, so a row that wrongly raised a second check would show
    // here even when its text matches.
    QCOMPARE(QStringList({"normal", "warning", "error"}).at(check.state()), state);
    // No row of the table produces a humidity text.
    QVERIFY(check.texts[ScreenMonitorRules::Humidity].isEmpty());
}

// Speed is the velocity divided by the pulses and cut to a whole number, so 2999 / 2 gives 1499.
// Zero or negative pulses return false and leave the result at 0.
void TestMonitorhubScreen::fanPulses_data()
{
    QTest::addColumn<int>("velocity");
    QTest::addColumn<int>("pulses");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<int>("rpm");
    QTest::newRow("2999/2") << 2999 << 2 << true << 1499;
    QTest::newRow("2400/2") << 2400 << 2 << true << 1200;
    QTest::newRow("0 pulses") << 2400 << 0 << false << 0;
    QTest::newRow("negative pulses") << 2400 << -3 << false << 0;
}

void TestMonitorhubScreen::fanPulses()
{
    // The page's fan row divides through this rule: no pulses, no division.
    QFETCH(int, velocity);
    QFETCH(int, pulses);
    QFETCH(bool, speed);
    QFETCH(int, rpm);
    int got = 0;
    QCOMPARE(MonitorRules::fanSpeed(velocity, pulses, &got), speed);
    QCOMPARE(got, rpm);
}

// One page goes through a first update, the panels, a hover, a language change and a recovery. The
// steps build on one another, so their order matters.
void TestMonitorhubScreen::pageColoursAndPanels()
{
    StatusModelController controller;
    Cabinet normal;
    Cabinet warm;
    warm.temperature = 70.0;
    Cabinet low;
    low.voltage = 3.0;
    warm.doorOpen = true;
    Cabinet offline;
    offline.online = false;
    // A cabinet's place in this list becomes its connect id: 0 normal, 1 warm with its door open,
    // 2 low voltage, 3 offline.
    deliver(&controller, {normal, warm, low, offline});
    ScreenMonitorWidget page(&controller);
    page.resize(900, 600);
    // The screen's name comes first, because updateData() refreshes the screen that has been set
    // on the page.
    page.setScreenName(Screen);
    page.updateData(Screen);
    QCOMPARE(page.cabinetItems().size(), 4);
    QCOMPARE(stateOf(itemAt(page, 0)), QStringLiteral("normal"));
    QCOMPARE(stateOf(itemAt(page, 1)), QStringLiteral("warning"));
    QCOMPARE(stateOf(itemAt(page, 2)), QStringLiteral("error"));
    QCOMPARE(stateOf(itemAt(page, 3)), QStringLiteral("offline"));
    // The offline cabinet keeps its background; its panel says only "故障".
    QCOMPARE(itemAt(page, 3)->cabinetBackGroundColor(), QColor(153, 153, 153));
    // toolTipFor() fills the panel for the item it is given. The panel is shared, so read it
    // before asking for another item's.
    CabinetsItemToolTipWidget* offlineTip = page.toolTipFor(itemAt(page, 3));
    QVERIFY(offlineTip);
    QCOMPARE(offlineTip->height(), 25);
    QCOMPARE(offlineTip->property("class").toString(), QStringLiteral("CabinetsItemToolTipWidget"));
    QCOMPARE(offlineTip->parentWidget(), page.canvas());
    QCOMPARE(offlineTip->valueLabel(CabinetsItemToolTipWidget::Connect)->text(), QStringLiteral("故障"));
    QCOMPARE(page.toolTipFor(itemAt(page, 0))->height(), 25);
    // Two lines and the hint: temperature and door.
    QCOMPARE(page.toolTipFor(itemAt(page, 1))->height(), MonitorRules::toolTipHeight(3));
    // Low voltage is a single line, and the hint makes two.
    QCOMPARE(page.toolTipFor(itemAt(page, 2))->height(), MonitorRules::toolTipHeight(2));
    // One panel at a time, none made by the updates.
    QCOMPARE(page.canvas()->findChildren<CabinetsItemToolTipWidget*>().size(), 1);

    // Hover shows the hovered cabinet's panel only.
    page.show();
    // isVisible() is true only when the ancestors are shown too, so the page has to be on screen
    // before the hover checks.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The item's signal is emitted directly, so the test does not depend on where the mouse
    // pointer is.
    emit itemAt(page, 1)->signal_itemHoverEnter(QPointF(192, 64));
    QVERIFY(page.hoverPanel() && page.hoverPanel()->isVisible());
    QCOMPARE(itemAt(page, 1)->getWidget(), page.hoverPanel());
    QCOMPARE(page.hoverPanel()->height(), MonitorRules::toolTipHeight(3));
    QVERIFY(!page.hoverPanel()->valueLabel(CabinetsItemToolTipWidget::Temperature)->text().isEmpty());
    QCOMPARE(page.canvas()->findChildren<CabinetsItemToolTipWidget*>().size(), 1);
    emit itemAt(page, 1)->signal_itemHoverLeave();
    QVERIFY(!page.hoverPanel()->isVisible());

    // After a language change the offline cabinet takes the error colours.
    page.updateLanguage();
    // The raw fill is compared because stateOf() looks at the offline flag before any colour.
    QCOMPARE(itemAt(page, 3)->cabinetBackGroundColor(), QColor(243, 101, 101));
    QCOMPARE(stateOf(itemAt(page, 1)), QStringLiteral("warning"));

    // The next notification: all well again.
    deliver(&controller, {normal, normal, normal, normal});
    page.updateData(Screen);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(stateOf(itemAt(page, i)), QStringLiteral("normal"));
}

// Each item takes the record of its connection, device, port and connect id
// from the next notification, whatever the order of the records: the first
// record of a key counts, and another connection's record of the same place
// is not the item's.
void TestMonitorhubScreen::recordsFoundByKey_data()
{
    QTest::addColumn<QList<int>>("order");       // fixture index of each record, in list order
    QTest::addColumn<QList<double>>("readings"); // its temperature
    QTest::addColumn<int>("foreign");            // a record of COM4 at this index's place, first; -1 none
    QTest::addColumn<QList<double>>("expected"); // temperature shown by connect id 0..3

    QTest::newRow("in order") << QList<int>{0, 1, 2, 3} << QList<double>{51, 52, 53, 54} << -1
                              << QList<double>{51, 52, 53, 54};
    QTest::newRow("reversed") << QList<int>{3, 2, 1, 0} << QList<double>{54, 53, 52, 51} << -1
                              << QList<double>{51, 52, 53, 54};
    QTest::newRow("shuffled") << QList<int>{2, 0, 3, 1} << QList<double>{53, 51, 54, 52} << -1
                              << QList<double>{51, 52, 53, 54};
    // The second record of key 1 reads 99 and must be passed over, so connect id 1 shows 52.
    QTest::newRow("a key twice") << QList<int>{0, 1, 1, 2, 3} << QList<double>{51, 52, 99, 53, 54} << -1
                                 << QList<double>{51, 52, 53, 54};
    // The same with the two records apart: 52 comes second in the list and 99 fourth, and the
    // earlier one still counts.
    QTest::newRow("a key twice, out of order") << QList<int>{3, 1, 0, 1, 2} << QList<double>{54, 52, 51, 99, 53} << -1
                                               << QList<double>{51, 52, 53, 54};
    // The COM4 record reads 77 and stands ahead of the others at the place of connect id 1.
    // Matching without the connection name would take it; the item must show 52.
    QTest::newRow("another connection") << QList<int>{0, 1, 2, 3} << QList<double>{51, 52, 53, 54} << 1
                                        << QList<double>{51, 52, 53, 54};
    // A record missing keeps the item's last reading.
    QTest::newRow("one missing") << QList<int>{0, 2, 3} << QList<double>{51, 53, 54} << -1
                                 << QList<double>{51, 42, 53, 54};
}

void TestMonitorhubScreen::recordsFoundByKey()
{
    QFETCH(QList<int>, order);
    QFETCH(QList<double>, readings);
    QFETCH(int, foreign);
    QFETCH(QList<double>, expected);

    StatusModelController controller;
    QList<Cabinet> cabinets;
    for (int i = 0; i < 4; ++i) {
        cabinets << Cabinet();
        // The first readings are 41 to 44 and appear in no later record, so an item that missed
        // its refresh can be told from one that took a wrong record.
        cabinets.last().temperature = 41 + i;
    }
    deliver(&controller, cabinets);
    ScreenMonitorWidget page(&controller);
    page.setScreenName(Screen);
    page.updateData(Screen);

    QList<CabinetInScreenModelData*> records;
    // The foreign record goes in first, so a search that ignored the connection would meet it
    // before the right one.
    if (foreign >= 0) {
        Cabinet other;
        other.temperature = 77;
        records << makeCabinet(foreign, other);
        records.last()->setStrComName(QStringLiteral("COM4"));
    }
    for (int i = 0; i < order.size(); ++i) {
        Cabinet reading;
        reading.temperature = readings.at(i);
        records << makeCabinet(order.at(i), reading);
    }
    // The model is put together by hand because the order, the doubled keys and the foreign
    // connection have to be exactly those of the table.
    ScreenModelData model;
    auto* unit = new ScreenUnitModelData;
    unit->setStrScreenName(Screen);
    unit->setListModelScanCardUnion(records);
    QList<ScreenUnitModelData*> units{unit};
    model.setListScreenUnitModelData(units, false);
    controller.setScreenModeData(&model);
    page.updateData(Screen);

    for (int connect = 0; connect < 4; ++connect) {
        CabinetBaseItem* item = itemAt(page, connect);
        QVERIFY(item);
        QCOMPARE(item->getCabinetInfo()->monitorData()->scannerMonitorData()->getTemperatureModelData()->getDTempearature(),
                 expected.at(connect));
    }
    // The page's copies stay apart from the model: a new notification frees
    // the records, and the items keep what they read.
    deliver(&controller, {Cabinet(), Cabinet(), Cabinet(), Cabinet()});
    QCOMPARE(itemAt(page, 0)->getCabinetInfo()->monitorData()->scannerMonitorData()->getTemperatureModelData()->getDTempearature(),
             expected.at(0));
}

// Row 2 stays hidden even with cabinets online, which leaves eight charts and 170 * 8 + 32 = 1392.
// With all cabinets offline the connection chart stands alone, at 202. An empty list gives the
// bare height of 32 although the connection chart is not marked hidden.
void TestMonitorhubScreen::statisticsColumn_data()
{
    QTest::addColumn<int>("online");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("shown");
    QTest::newRow("online cabinets") << 2 << false << 1392 << "0 1 3 4 5 6 7 8";
    QTest::newRow("all offline") << 0 << false << 202 << "0";
    QTest::newRow("empty list") << 2 << true << 32 << "0";
}

void TestMonitorhubScreen::statisticsColumn()
{
    QFETCH(int, online);
    QFETCH(bool, empty);
    QFETCH(int, height);
    QFETCH(QString, shown);
    QList<Cabinet> cabinets = QVector<Cabinet>(3).toList();
    // The first cabinets in the list are online and the rest offline; with online = 2 only the
    // third is offline.
    for (int i = 0; i < cabinets.size(); ++i)
        cabinets[i].online = i < online;
    StatusModelController controller;
    deliver(&controller, cabinets, Thresholds(), empty);
    ScreenMonitorWidget page(&controller);
    // The size before any update is the fixed starting one, not one worked out from visible
    // charts.
    QCOMPARE(page.statisticsColumn()->size(), QSize(205, 1362));
    page.setScreenName(Screen);
    page.updateData(Screen);
    QCOMPARE(page.statisticsColumn()->height(), height);
    QStringList rows;
    for (int row = 0; row < ScreenMonitorWidget::StatisticsRowCount; ++row) {
        // The page is never shown, so isVisible() would be false for every chart. isHidden() tells
        // what the page itself decided.
        if (!page.chart(row)->isHidden())
            rows << QString::number(row);
        QCOMPARE(page.chart(row)->isHidden(), page.chartTitle(row)->isHidden());
    }
    QCOMPARE(rows.join(QLatin1Char(' ')), shown);
    // The values follow the order warning, normal, error. Two of three online give {0, 2, 1}, and
    // all offline gives {0, 0, 3}.
    if (!empty)
        QCOMPARE(page.chart(0)->values(), (QList<int>{0, online, 3 - online}));
    QCOMPARE(page.chartTitle(ScreenMonitorWidget::RowConnection)->text(), QStringLiteral("连接状态统计"));
}

void TestMonitorhubScreen::shrink()
{
    // Folding the statistics away needs no controller. The page starts folded, so the first click
    // opens it.
    ScreenMonitorWidget page(nullptr);
    QVERIFY(page.getShrink());
    QVERIFY(page.statisticsArea()->isHidden());
    QCOMPARE(page.shrinkButton()->size(), QSize(16, 29));
    QCOMPARE(MonitorHubStyle::styleClass(page.shrinkButton()), QStringLiteral("MonitorLeftShrinkBtn"));
    page.slot_shrinkBtnClicked();
    QVERIFY(!page.getShrink());
    QVERIFY(!page.statisticsArea()->isHidden());
    QCOMPARE(page.statisticsArea()->width(), 225);
    QCOMPARE(page.statisticsColumn()->width(), 205);
    QCOMPARE(MonitorHubStyle::styleClass(page.shrinkButton()), QStringLiteral("MonitorRightShrinkBtn"));
    QVERIFY(page.shrinkButton()->styleSheet().contains(QLatin1String("MonitorRightShrinkBtn")));
    page.setShrink(true);
    // Folding again works through a maximum width of zero, which can be read without a shown
    // window or a finished layout.
    QCOMPARE(page.statisticsArea()->maximumWidth(), 0);
    QCOMPARE(page.statisticsColumn()->maximumWidth(), 0);
    // Without a controller nothing else happens.
    page.setScreenName(Screen);
    page.updateData(Screen);
    page.updateLanguage();
    QVERIFY(page.cabinetItems().isEmpty());
}

// A page whose canvas is made at its first show, updated while hidden, then
// shown: the same as a page shown from the start and updated the same way.
void TestMonitorhubScreen::hiddenPageShowsCurrentData()
{
    StatusModelController controller;
    Cabinet normal;
    Cabinet warm;
    warm.temperature = 70.0;
    Cabinet low;
    low.voltage = 3.0;
    Cabinet offline;
    offline.online = false;
    deliver(&controller, {normal, warm, normal, offline, normal, normal});
    ScreenMonitorWidget shown(&controller);
    ScreenMonitorWidget hidden(&controller);
    for (ScreenMonitorWidget* page : {&shown, &hidden})
        page->resize(900, 600);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    for (ScreenMonitorWidget* page : {&shown, &hidden}) {
        page->setScreenName(Screen);
        page->updateData(Screen);
    }
    // Five of the six places keep or change their state in a different way from before, so
    // anything left over from the first update would show in the comparisons. Connect ids 0, 1 and
    // 3 and the fifth cabinet all change.
    deliver(&controller, {warm, low, normal, normal, offline, normal});
    for (ScreenMonitorWidget* page : {&shown, &hidden})
        page->updateData(Screen);
    QCoreApplication::processEvents();
    QVERIFY(shown.canvas()->isBuilt());
    // updateData() must not build the canvas of a page that has not been shown, and no widgets may
    // appear under it.
    QVERIFY(!hidden.canvas()->isBuilt());
    QVERIFY(hidden.canvas()->findChildren<QWidget*>().isEmpty());

    hidden.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hidden));
    QVERIFY(hidden.canvas()->isBuilt());
    QCOMPARE(hidden.canvas()->view()->transform(), shown.canvas()->view()->transform());
    QCOMPARE(hidden.canvas()->scaleText(), shown.canvas()->scaleText());
    QCOMPARE(hidden.shrinkButton()->styleSheet(), shown.shrinkButton()->styleSheet());
    QCOMPARE(hidden.cabinetItems().size(), 6);
    for (int i = 0; i < 6; ++i) {
        // The fixture puts four cabinets on each port, so index i is connect id i % 4 on port i /
        // 4: index 4 is connect id 0 on port 1.
        QCOMPARE(stateOf(itemAt(hidden, i % 4, i / 4)), stateOf(itemAt(shown, i % 4, i / 4)));
        // Each page has a panel of its own, so filling the hidden page's panel does not disturb
        // the one it is compared with.
        CabinetsItemToolTipWidget* want = shown.toolTipFor(itemAt(shown, i % 4, i / 4));
        CabinetsItemToolTipWidget* got = hidden.toolTipFor(itemAt(hidden, i % 4, i / 4));
        QVERIFY(want && got);
        QCOMPARE(got->height(), want->height());
        for (int line = 0; line < CabinetsItemToolTipWidget::LineCount; ++line) {
            const auto l = CabinetsItemToolTipWidget::Line(line);
            QCOMPARE(got->valueLabel(l)->text(), want->valueLabel(l)->text());
        }
    }
    // These two compare with fixed words, so two pages that agree on the same wrong state do not
    // pass.
    QCOMPARE(stateOf(itemAt(hidden, 0)), QStringLiteral("warning"));
    QCOMPARE(stateOf(itemAt(hidden, 0, 1)), QStringLiteral("offline"));
    // The pictures can match pixel for pixel only because both pages were given the same size at
    // the start.
    QVERIFY(hidden.grab().toImage() == shown.grab().toImage());
}

void TestMonitorhubScreen::doubleClick()
{
    StatusModelController controller;
    Cabinet offline;
    offline.online = false;
    deliver(&controller, {Cabinet(), offline});
    ScreenMonitorWidget page(&controller);
    page.setScreenName(Screen);
    page.updateData(Screen);
    page.show();
    QSignalSpy opened(&page, &ScreenMonitorWidget::signal_doubleClicked);
    QSignalSpy left(&page, &ScreenMonitorWidget::signal_returnToolBtnClicked);
    // A double click on an offline cabinet is still announced, but the page stays on the screen
    // view.
    emit itemAt(page, 1)->signal_itemDoubleClick();
    QCOMPARE(opened.count(), 1);
    QVERIFY(page.screenPage()->isVisible());
    emit itemAt(page, 0)->signal_itemDoubleClick();
    QCOMPARE(opened.count(), 2);
    // The second argument is true for the online cabinet, whose detail view opens.
    QCOMPARE(opened.last().at(1).toBool(), true);
    QVERIFY(!page.screenPage()->isVisible());
    QVERIFY(page.detailWidget()->isVisible());
    QCOMPARE(page.getDoubleClickedItem(), itemAt(page, 0));
    // Returning from the detail view is passed on by the page with false, and the screen view
    // comes back.
    emit page.detailWidget()->signal_returnToolBtnClicked();
    QCOMPARE(left.count(), 1);
    QCOMPARE(left.first().at(0).toBool(), false);
    QVERIFY(page.screenPage()->isVisible());
    // Reopening a cabinet by its record passes over offline matches.
    std::unique_ptr<CabinetInScreenModelData> record(new CabinetInScreenModelData(*itemAt(page, 1)->getCabinetInfo()));
    // The record is a copy of the offline item's, so the lookup is by content and not by the
    // item's own pointer.
    page.showCabinetDetail(record.get());
    QVERIFY(page.screenPage()->isVisible());
    *record = *itemAt(page, 0)->getCabinetInfo();
    page.showCabinetDetail(record.get());
    QVERIFY(page.detailWidget()->isVisible());
    // The scene rebuilt: the remembered item is gone, not dangling.
    page.setScreenName(Screen);
    QCOMPARE(page.getDoubleClickedItem(), nullptr);
    // An update straight after the rebuild must work with no remembered item.
    page.updateData(Screen);
}

void TestMonitorhubScreen::notificationDuringUpdate()
{
    // The real-time page rebuilds its screen widgets on a notification. One
    // that is waiting while a refresh runs must not run inside it: it
    // deletes the items the refresh walks.
    StatusModelController controller;
    QList<Cabinet> cabinets = QVector<Cabinet>(12).toList();
    deliver(&controller, cabinets);
    ScreenMonitorWidget page(&controller);
    page.setScreenName(Screen);
    page.show();
    int rebuilt = 0;
    // The queued connection makes the rebuild wait in the event queue. A direct one would run it
    // inside the emit, before the refresh under test has begun.
    connect(&controller, &StatusModelController::signal_realTimeModelNotifyData, &page,
            [&](bool, enum_socket_cmd_Type) {
                QList<Cabinet> fresh = QVector<Cabinet>(12).toList();
                // Index 5 is connect id 1 on port 1, the item that must read "error" at the end.
                fresh[5].voltage = 3.0;
                deliver(&controller, fresh);
                page.setScreenName(Screen);
                page.updateData(Screen);
                ++rebuilt;
            },
            Qt::QueuedConnection);
    emit controller.signal_realTimeModelNotifyData(true, Cmd_ScreenData);
    // Hover and repaint requests are waiting as well.
    for (CabinetBaseItem* item : page.cabinetItems())
        QMetaObject::invokeMethod(item, "signal_itemHoverEnter", Qt::QueuedConnection, Q_ARG(QPointF, QPointF(64, 64)));
    page.updateData(Screen);
    // Nothing has run yet, which shows that updateData() did not process the event queue on its
    // way.
    QCOMPARE(rebuilt, 0);
    // This runs the event loop until the waiting rebuild has been carried out, exactly once.
    QTRY_COMPARE(rebuilt, 1);
    QCOMPARE(page.cabinetItems().size(), 12);
    QCOMPARE(stateOf(itemAt(page, 1, 1)), QStringLiteral("error"));
    QCOMPARE(stateOf(itemAt(page, 0)), QStringLiteral("normal"));
}

void TestMonitorhubScreen::hubHostsOneScreen()
{
    // The hub's real-time page shows the screens and the pane's detail page
    // the device clicked, refreshed by the controller's notifications.
    StatusModelController controller;
    deliver(&controller, {Cabinet(), Cabinet()});
    // The device goes into the same controller as the screen, under the connection the later
    // clicks name.
    devicefixture::deliver(&controller, QStringLiteral("COM3"), {devicefixture::Device{}}, {});
    MonitorHub hub(&controller);
    QVERIFY(!hub.styleSheet().isEmpty());
    hub.initData();
    // initData() alone makes no screen page; the first screen notification does.
    QVERIFY(!hub.screenPage());
    emit controller.signal_realTimeModelNotifyData(true, Cmd_ScreenData);
    QVERIFY(hub.screenPage());
    QCOMPARE(hub.screenPage()->getScreenName(), Screen);
    QCOMPARE(hub.screenPage()->cabinetItems().size(), 2);
    emit controller.signal_realTimeModelNotifyData(true, Cmd_SendCardRefresh);
    // The slot is called by its name as text, so renaming it still compiles. The checks after the
    // call are what notice that it did not run.
    QMetaObject::invokeMethod(hub.devicePage()->parentWidget(), "slot_buttonWithLineClicked",
                              Q_ARG(QString, QStringLiteral("COM3")), Q_ARG(int, 0));
    QCOMPARE(hub.devicePage()->displayType(), 1);
    QCOMPARE(hub.devicePage()->currentDevice()->getStrCommPortName(), QStringLiteral("COM3"));

    // Notifications refresh what is shown.
    Cabinet warm;
    warm.temperature = 80;
    deliver(&controller, {warm, Cabinet()});
    emit controller.signal_realTimeModelNotifyData(true, Cmd_ScreenData);
    QCOMPARE(stateOf(itemAt(hub.screenPage(), 0)), QStringLiteral("warning"));
    devicefixture::Device role;
    role.role = 0;
    devicefixture::deliver(&controller, QStringLiteral("COM3"), {role}, {});
    emit controller.signal_realTimeModelNotifyData(true, Cmd_SendCardRefresh);
    // The device is clicked again after the refresh, and the changed role now leads to another
    // kind of page: 4 instead of 1.
    QMetaObject::invokeMethod(hub.devicePage()->parentWidget(), "slot_buttonWithLineClicked",
                              Q_ARG(QString, QStringLiteral("COM3")), Q_ARG(int, 0));
    QCOMPARE(hub.devicePage()->displayType(), 4);
    hub.updateLanguage();

    // A hub without a controller must get through initData() and simply has no screen page.
    MonitorHub bare;
    bare.initData();
    QVERIFY(!bare.screenPage());
}

// The symbols are mangled C++ names, which spell out namespace, class and parameter types. When a
// constructor's parameters change, change its row too: a name that no longer exists is absent from
// the library in any case, and a false row would then prove nothing.
void TestMonitorhubScreen::onlyTheHubIsExported_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("exported");
    QTest::newRow("MonitorHub(QWidget*)") << "_ZN10monitorhub10MonitorHubC1EP7QWidget" << true;
    QTest::newRow("MonitorHub meta-object") << "_ZN10monitorhub10MonitorHub16staticMetaObjectE" << true;
    QTest::newRow("connectNetPortPublic") << "_ZN10monitorhub20connectNetPortPublicC1EP7QWidget" << false;
    QTest::newRow("connectNetPortPublic meta-object")
        << "_ZN10monitorhub20connectNetPortPublic16staticMetaObjectE" << false;
    QTest::newRow("netportitems") << "_ZN10monitorhub12netportitemsC1EP7QWidget" << false;
    QTest::newRow("SourceTypeDisplay") << "_ZN10monitorhub17SourceTypeDisplayC1E7QStringS1_S1_iiP7QWidget" << false;
    QTest::newRow("DeviceWidget") << "_ZN10monitorhub12DeviceWidgetC1EP21StatusModelControlleriP7QWidget" << false;
    QTest::newRow("ScreenMonitorWidget") << "_ZN10monitorhub19ScreenMonitorWidgetC1EP21StatusModelControllerP7QWidget"
                                         << false;
}

void TestMonitorhubScreen::onlyTheHubIsExported()
{
    // The main program's hot-backup area and the plug-in carry classes of
    // these names; only the hub may be found in the library. Read from its
    // dynamic symbol table: loading it beside these objects would define
    // every name twice.
    QFETCH(QString, symbol);
    QFETCH(bool, exported);
    const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
    if (nm.isEmpty())
        QSKIP("no nm to read the symbol table with");
    QProcess reader;
    // The -D option reads the dynamic table, and --defined-only leaves out names the library
    // merely imports.
    reader.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                      QStringLiteral(TESSMATE_BIN_DIR "/libmonitorhub.so")});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    QSet<QString> names;
    for (const QByteArray& line : reader.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A defined symbol is printed as address, type and name. Lines with another number of
        // fields are not symbols and are skipped.
        if (fields.size() == 3)
            names.insert(QString::fromLatin1(fields.at(2)));
    }
    // With an empty or misread table each false row would pass, so a fair number of names must
    // have been found first.
    QVERIFY(names.size() > 10);
    QCOMPARE(names.contains(symbol), exported);
}

// Creates the QApplication the widgets need and runs the slots. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestMonitorhubScreen)
#include "tst_monitorhub_screen.moc"
