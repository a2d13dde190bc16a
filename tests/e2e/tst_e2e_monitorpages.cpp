// The monitoring pages of the real main window against a scripted rig: the
// communication server with the default rig, the monitor server started by
// the window from a program folder copy. The rig is told its values through
// the server's control window (a hot cabinet, a stopped fan, a weak supply,
// no input signal, a redundant output, versions, bit errors read 51, 52 and
// 255 in turn), and each check compares the pages with what the rig was
// told: the screen page's colours and hover panels, the device pane's
// status class and tool tip, the error-rate chart's readings, the version
// cells; a real-time refresh after a check leaves each cabinet its own
// readings, also where the card's two outputs repeat the connect indices.
// Then every refresh of the three pages (full refresh, error-rate
// check, version refresh) meets each fault: a silent sending card, a silent
// receiving card, a failure code, a refresh while a send holds the
// monitoring pause, the communication server killed, the monitor server
// killed. Each ends with one result, red on failure, its wait dialog gone
// within its time-out and, on failure, the earlier values kept; once the
// fault ends, a full refresh and then the page's own work again. Every check
// is listed (qInfo), and every row's outcome.
#include "fixtures/StatusHostTestSupport.h"

#include "CabinetBaseItem.h"
#include "CabinetInScreenModelData.h"
#include "CabinetMonitorConfig.h"
#include "ErrorRateCabinetItem.h"
#include "KvTabWidget.h"
#include "LabelEx.h"
#include "MainWindow.h"
#include "MonitorCardConfigInfo.h"
#include "MonitorClientProxy.h"
#include "MonitorConfig.h"
#include "MonitorServerPause.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProcessInitiation.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "ScreenModelData.h"
#include "ScreenMonitorConfig.h"
#include "ScreenUnitModelData.h"
#include "SerializeController.h"
#include "StatusModelController.h"
#include "UserConfigureInfo.h"
#include "VoltageConfigInfo.h"
#include "fixtures/RibbonTestSupport.h"

#include "ButtonWithLine.h"
#include "CabinetsItemToolTipWidget.h"
#include "CustomTableWidget.h"
#include "DeviceMonitorInfoWidget.h"
#include "DeviceMonitorWidget.h"
#include "ErrorRateCheck.h"
#include "LineChartWidget.h"
#include "MonitorHub.h"
#include "RealTimeMonitor.h"
#include "ScreenMonitorWidget.h"
#include "VersionInfo.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

using namespace monitorhub;

using namespace StatusHostTest;

namespace {

const QString Port = QStringLiteral("COM3");
const QString Processor = QStringLiteral("net/192.168.0.10,5200");
const QColor Normal(91, 177, 74);
const QColor Warning(223, 187, 62);
const QColor Error(243, 101, 101);
const QColor Red(240, 70, 70);
// A page's wait in the fault rows; a failing refresh ends by then.
constexpr int WaitMs = 3000;
constexpr int RecoveryBoundMs = 60000;
// Upper bound of a wait on the program or its servers; no assertion on speed.
constexpr int Bound = 30000;

// The monitoring command file as it stands.
QString monitorCommand()
{
    QFile file(MonitorConfig::getMonitorConfigFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The default rig with a backup pair on the card: output 1 backed up by
// output 3 over a cable, in the card's hardware table, so that output 1 can
// be told redundant.
QByteArray rigWithBackupPair()
{
    QJsonObject rig = QJsonDocument::fromJson(rigText()).object();
    QJsonArray ports = rig.value(QStringLiteral("ports")).toArray();
    QJsonObject com3 = ports.at(0).toObject();
    QJsonArray devices = com3.value(QStringLiteral("devices")).toArray();
    QJsonObject card = devices.at(0).toObject();
    QJsonArray chains = card.value(QStringLiteral("chains")).toArray();
    QJsonObject second = chains.at(1).toObject();
    second.insert(QStringLiteral("backup"), QJsonObject{{QStringLiteral("device"), 0}, {QStringLiteral("out"), 3}});
    chains.replace(1, second);
    card.insert(QStringLiteral("chains"), chains);
    devices.replace(0, card);
    com3.insert(QStringLiteral("devices"), devices);
    ports.replace(0, com3);
    rig.insert(QStringLiteral("ports"), ports);
    // Marker, one device; its pairs at offset 6, one pair: device 0 output 1 with device 0 output 3.
    QJsonArray blobs = rig.value(QStringLiteral("blobs")).toArray();
    blobs.append(QJsonObject{{QStringLiteral("target"), QStringLiteral("COM3|0")},
                             {QStringLiteral("addr"), QStringLiteral("0x02300000")},
                             {QStringLiteral("hex"), QStringLiteral("9a0100" "060001" "00010003")}});
    rig.insert(QStringLiteral("blobs"), blobs);
    return QJsonDocument(rig).toJson();
}

void check(const char* what)
{
    qInfo("check: %s", what);
}

enum Page { RealTime, ErrorRate, Versions };
enum Fault { SilentSender, SilentReceiver, FailureCode, PausedBySend, ServerKilled, HostKilled };

QString successText(int page)
{
    static const QStringList texts{QStringLiteral("实时监控刷新成功!"), QStringLiteral("误码率信息刷新成功！"),
                                   QStringLiteral("版本信息刷新成功！")};
    return texts.at(page);
}

QString failureText(int page)
{
    static const QStringList texts{QStringLiteral("实时监控刷新失败!"), QStringLiteral("误码率信息刷新失败！"),
                                   QStringLiteral("版本信息刷新失败！")};
    return texts.at(page);
}

// The screen page's cabinets by (output, connect).
QMap<QPair<int, int>, CabinetBaseItem*> screenItems(MonitorHub* hub)
{
    QMap<QPair<int, int>, CabinetBaseItem*> out;
    ScreenMonitorWidget* page = hub->screenPage();
    if (!page)
        return out;
    for (CabinetBaseItem* item : page->canvas()->scene()->cabinetItems()) {
        if (CabinetInScreenModelData* c = item->getCabinetInfo())
            out.insert({c->getNetPortID(), c->getConnnectID()}, item);
    }
    return out;
}

QMap<QPair<int, int>, QColor> screenColours(MonitorHub* hub)
{
    QMap<QPair<int, int>, QColor> out;
    const auto items = screenItems(hub);
    for (auto it = items.constBegin(); it != items.constEnd(); ++it)
        out.insert(it.key(), it.value()->getIsDrawOffline() ? QColor(Qt::gray) : it.value()->cabinetBackGroundColor());
    return out;
}

QString tipText(CabinetBaseItem* item, CabinetsItemToolTipWidget::Line line)
{
    if (!item)
        return QStringLiteral("<no item>");
    emit item->signal_itemHoverEnter(item->sceneBoundingRect().center());
    QWidget* tip = item->getWidget();
    emit item->signal_itemHoverLeave();
    if (!tip || qstrcmp(tip->metaObject()->className(), "monitorhub::CabinetsItemToolTipWidget") != 0)
        return QString();
    return static_cast<CabinetsItemToolTipWidget*>(tip)->valueLabel(line)->text();
}

RealTimeMonitor* realTimeOf(MonitorHub* hub)
{
    return static_cast<RealTimeMonitor*>(hub->realTimePage());
}

ErrorRateCheck* errorRateOf(MonitorHub* hub)
{
    return static_cast<ErrorRateCheck*>(hub->errorRatePage());
}

VersionInfo* versionsOf(MonitorHub* hub)
{
    return static_cast<VersionInfo*>(hub->versionPage());
}

QWidget* pageWidget(MonitorHub* hub, int page)
{
    return page == RealTime ? hub->realTimePage() : page == ErrorRate ? hub->errorRatePage() : hub->versionPage();
}

QWidget* waitDialogOf(MonitorHub* hub, int page)
{
    return qobject_cast<QWidget*>(pageWidget(hub, page)->property("processingDialog").value<QObject*>());
}

ButtonWithLine* deviceButton(MonitorHub* hub, const QString& port)
{
    for (QWidget* w : hub->findChildren<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), "monitorhub::DeviceMonitorInfoWidget") != 0)
            continue;
        for (ButtonWithLine* button : static_cast<DeviceMonitorInfoWidget*>(w)->deviceButtons()) {
            if (button && button->getStrComName() == port)
                return button;
        }
    }
    return nullptr;
}

// The error-rate page's cabinets by (output, connect) on its current tab.
QMap<QPair<int, int>, CabinetBaseItem*> errorRateItems(MonitorHub* hub)
{
    QMap<QPair<int, int>, CabinetBaseItem*> out;
    ErrorRateCheck* page = errorRateOf(hub);
    auto* view = page->tabWidget() ? static_cast<ScreenCanvasView*>(page->tabWidget()->currentWidget()) : nullptr;
    if (!view || !page->views().contains(view))
        return out;
    for (CabinetBaseItem* item : view->scene()->cabinetItems()) {
        if (CabinetInScreenModelData* c = item->getCabinetInfo())
            out.insert({c->getNetPortID(), c->getConnnectID()}, item);
    }
    return out;
}

// The readings a cabinet's chart shows; none without a chart.
QList<int> chartReadings(CabinetBaseItem* item)
{
    if (!item || item->type() != ErrorRateCabinetItem::Type)
        return {};
    QWidget* popup = static_cast<ErrorRateCabinetItem*>(item)->getWidget();
    if (!popup || qstrcmp(popup->metaObject()->className(), "monitorhub::LineChartWidget") != 0)
        return {};
    return static_cast<LineChartWidget*>(popup)->getListChartData();
}

QMap<QPair<int, int>, QList<int>> allReadings(MonitorHub* hub)
{
    QMap<QPair<int, int>, QList<int>> out;
    const auto items = errorRateItems(hub);
    for (auto it = items.constBegin(); it != items.constEnd(); ++it)
        out.insert(it.key(), chartReadings(it.value()));
    return out;
}

QStringList lineTexts(const CustomTableCell& cell)
{
    QStringList out;
    for (const CustomTableLine& line : cell.lines)
        out << line.text;
    return out;
}

QStringList lineTips(const CustomTableCell& cell)
{
    QStringList out;
    for (const CustomTableLine& line : cell.lines)
        out << line.tooltip;
    return out;
}

// A table's cells as text, a row per line: "cell | cell | ...".
QStringList tableTexts(CustomTableWidget* table)
{
    QStringList out;
    for (const CustomTableRow& row : table->tableData()) {
        QStringList cells;
        for (const CustomTableCell& cell : row)
            cells << lineTexts(cell).join(QLatin1Char('/'));
        out << cells.join(QStringLiteral(" | "));
    }
    return out;
}

CustomTableRow rowAt(CustomTableWidget* table, int column, const QString& text)
{
    for (const CustomTableRow& row : table->tableData()) {
        for (const CustomTableCell& cell : row) {
            if (cell.column == column && lineTexts(cell) == QStringList{text})
                return row;
        }
    }
    return {};
}

CustomTableCell cellAt(const CustomTableRow& row, int column)
{
    for (const CustomTableCell& cell : row) {
        if (cell.column == column)
            return cell;
    }
    return {};
}

} // namespace

class TestE2eMonitorPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void thePagesShowWhatTheRigWasTold();
    void readingsStayWithTheirCabinetsOverARealTimeRefresh();
    void eachRefreshEndsOnEachFault_data();
    void eachRefreshEndsOnEachFault();

private:
    QList<ProcessEntry> programFolderServers() const
    {
        return ProcessControl::findByNameUnder(ProcessControl::executableName(QStringLiteral("statushost")),
                                               m_folder.path());
    }
    bool status(const QString& target, const QJsonObject& values)
    {
        return m_server.control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("status")},
                                            {QStringLiteral("target"), target},
                                            {QStringLiteral("status"), values}})
            == 1;
    }
    // Clicks the page's refresh and waits for its first result, at most
    // boundMs; the results of that wait, in order.
    QList<QPair<bool, QString>> refresh(int page, int boundMs);
    // Refreshes until one succeeds.
    bool refreshUntilItWorks(int page, int boundMs = RecoveryBoundMs);
    void tellTheMonitorServer();

    qint64 m_lastWaitMs = 0;
    QTemporaryDir m_data;
    QTemporaryDir m_config;
    Environment m_env;
    ServerLink::ServerProcess m_server;
    HostFolder m_folder;
    std::unique_ptr<MainWindow> m_window;
    MonitorHub* m_hub = nullptr;
    StatusModelController* m_model = nullptr;
};

void TestE2eMonitorPages::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_config.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_env.setUp());
    // Silent cards given up in a quarter of their time, also by the monitor server.
    qputenv("TESSMATE_TIME_SCALE", "0.25");
    QVERIFY(m_env.writeRig(rigWithBackupPair()));
    QVERIFY(m_folder.create());
    ProgramFolder::setPath(m_folder.path());
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));

    m_window = std::make_unique<MainWindow>(nullptr);
    m_window->resize(1600, 1000);
    m_window->show();
    m_window->setOnlineMode(true);
    QSignalSpy started(m_window.get(), &MainWindow::signal_monitorServiceStarted);
    m_window->widgets().toolTabWidget()->setCurrentIndex(
        m_window->widgets().toolTabWidget()->indexOf(m_window->widgets().monitorWidget()));
    m_hub = m_window->widgets().monitorHub();
    QVERIFY(m_hub);
    emit realTimeOf(m_hub)->hintLabel()->signal_mouseclicked();
    QVERIFY(started.wait(MonitorServiceController::ServerStartBoundMs + Bound));
    m_model = m_window->monitorService()->modelController();
    QTRY_VERIFY_WITH_TIMEOUT(m_model->getScreenModeData()
                                 && !m_model->getScreenModeData()->getListScreenUnitModelData().isEmpty(),
                             30000);
    QTRY_VERIFY_WITH_TIMEOUT(!screenItems(m_hub).isEmpty(), Bound);
    QTRY_VERIFY_WITH_TIMEOUT(deviceButton(m_hub, Port), Bound);
    tellTheMonitorServer();
}

// The screen collects what monitor cards report and checks error rates; the
// supply's error value is the cabinet's own setting, as the configuration
// page would set them.
void TestE2eMonitorPages::tellTheMonitorServer()
{
    // The program folder's feature switches: the test program's own folder has none.
    SerializeController reader;
    reader.modelController = m_model;
    reader.deserializeUserConfigureInfo(QStringLiteral(TESSMATE_BIN_DIR "/config/userConfigure.xml"));
    QVERIFY(m_model->getIsSupportType(userConfigTemperature));
    m_window->monitorService()->client()->sendCmd(Cmd_UserConfigure);
    ScreenUnitModelData* screen = m_model->getScreenModeData()->getListScreenUnitModelData().first();
    ScreenMonitorConfig* config = m_model->getScreenMonitorConfig(screen->getStrScreenName());
    QVERIFY(config);
    config->setIsCollectMonitorCardInfo(true);
    config->setIsCollectErrorRate(true);
    config->setThresholdErrorRate(100);
    for (CabinetInScreenModelData* cabinet : screen->getListModelScanCardUnion()) {
        if (CabinetMonitorConfig* c = m_model->getCabinetMonitorConfig(cabinet)) {
            c->getVoltageExConfigInfo()->setThresholdErrorValue(4.6);
            // The rig's cards had no monitor card when their entries were
            // made; the test fits one to each, as the monitor-card dialog
            // then states.
            c->getMonitorCardConfigInfo()->setMonitorCardCount(1);
        }
    }
    m_window->monitorService()->client()->sendCmd(Cmd_MonitorConfig);
}

void TestE2eMonitorPages::cleanupTestCase()
{
    m_hub = nullptr;
    m_window.reset();
    for (const ProcessEntry& entry : programFolderServers())
        ProcessControl::terminate(entry.pid, 3000);
    m_server.kill();
    ProgramFolder::setPath(QString());
    SystemConfigManager::deleteInstance();
    ProcessInitiation::deleteInstance();
}

QList<QPair<bool, QString>> TestE2eMonitorPages::refresh(int page, int boundMs)
{
    // The page's own results: the hub relays every page's.
    QSignalSpy results(pageWidget(m_hub, page), SIGNAL(signal_refreshNotifyResult(bool,QString)));
    QAbstractButton* button = nullptr;
    if (page == RealTime) {
        m_window->widgets().monitorWidget()->getRealTimeMonitorBtn()->click();
        button = realTimeOf(m_hub)->devicePane()->refreshButton();
    } else if (page == ErrorRate) {
        m_window->widgets().monitorWidget()->getErrorRateTestBtn()->click();
        button = errorRateOf(m_hub)->refreshButton();
    } else {
        m_window->widgets().monitorWidget()->getVersionInfoBtn()->click();
        button = versionsOf(m_hub)->refreshAllButton();
    }
    QElapsedTimer clock;
    clock.start();
    button->click();
    results.wait(boundMs);
    m_lastWaitMs = clock.elapsed();
    QList<QPair<bool, QString>> out;
    for (const QList<QVariant>& args : results)
        out.append({args.at(0).toBool(), args.at(1).toString()});
    return out;
}

bool TestE2eMonitorPages::refreshUntilItWorks(int page, int boundMs)
{
    // Each try ends with the page's result; one that failed is tried again
    // once the service's link stands.
    return QTest::qWaitFor(
        [&] {
            if (!m_window->monitorService()->isLinkUp())
                return false;
            const QList<QPair<bool, QString>> got = refresh(page, boundMs);
            return !got.isEmpty() && got.first().first;
        },
        boundMs);
}

void TestE2eMonitorPages::thePagesShowWhatTheRigWasTold()
{
    // First the card with its input signal and without the backup cable:
    // nothing redundant, the card normal.
    const qint64 noCable = m_server.arm(R"({"kind":"backupMissing","select":{"target":"COM3|0|1"}})");
    QVERIFY(noCable > 0);
    QVERIFY(status(Port + QStringLiteral("|0"), {{QStringLiteral("signal"), true}}));
    QVERIFY(QTest::qWaitFor(
        [this] {
            refresh(RealTime, 30000);
            return deviceButton(m_hub, Port)->toolButton()->property("class").toString()
                == QLatin1String("DeviceNormalStatus");
        },
        RecoveryBoundMs));
    check("the device pane: the card with a signal and no redundant output normal, its tip the bare hint");
    // The buttons widen for the longest model's name: shown whole, the tip is the bare hint.
    QCOMPARE(deviceButton(m_hub, Port)->toolButton()->toolTip(), QStringLiteral("单击查看详情"));
    // The cable back: output 1 runs over its backup from now on.
    QCOMPARE(m_server.control({{QStringLiteral("cmd"), QStringLiteral("disarm")}, {QStringLiteral("id"), noCable}}), 1);

    // Every cabinet has a monitor card with four fans at 1500 RPM and eight
    // supplies at 5 V: the screen collects what they report.
    const QJsonObject healthy{{QStringLiteral("fans"), QJsonArray{1500, 1500, 1500, 1500}},
                              {QStringLiteral("supplies"), QJsonArray{5, 5, 5, 5, 5, 5, 5, 5}}};
    for (const char* card : {"|0|0|0", "|0|0|1", "|0|0|2", "|0|0|3", "|0|1|0", "|0|1|1"})
        QVERIFY(status(Port + QLatin1String(card), {{QStringLiteral("monitorCard"), healthy}}));
    QVERIFY(status(Port + QStringLiteral("|0|0|0"), {{QStringLiteral("temperature"), 70}}));
    QVERIFY(status(Port + QStringLiteral("|0|0|1"),
                   {{QStringLiteral("monitorCard"), QJsonObject{{QStringLiteral("fans"), QJsonArray{0, 1500, 1500, 1500}}}}}));
    QVERIFY(status(Port + QStringLiteral("|0|0|2"),
                   {{QStringLiteral("monitorCard"),
                     QJsonObject{{QStringLiteral("supplies"), QJsonArray{4.5, 5, 5, 5, 5, 5, 5, 5}}}}}));
    QVERIFY(status(Port + QStringLiteral("|0"), {{QStringLiteral("signal"), false}}));
    QVERIFY(status(Port + QStringLiteral("|0|1|0"),
                   {{QStringLiteral("fpga"), QJsonObject{{QStringLiteral("version"), QStringLiteral("02.03.00.1b")},
                                                         {QStringLiteral("remark"), QStringLiteral("Lobby")}}},
                    {QStringLiteral("mcu"), QJsonObject{{QStringLiteral("version"), QStringLiteral("05.01.00.02")},
                                                        {QStringLiteral("remark"), QStringLiteral("M")}}}}));
    QVERIFY(status(Processor + QStringLiteral("|0"),
                   {{QStringLiteral("programs"),
                     QJsonArray{QJsonObject{{QStringLiteral("addr"), QStringLiteral("0x04000000")},
                                            {QStringLiteral("version"), QStringLiteral("01.02.03.04")},
                                            {QStringLiteral("remark"), QStringLiteral("main")}},
                                QJsonObject{{QStringLiteral("addr"), QStringLiteral("0x04100000")},
                                            {QStringLiteral("version"), QStringLiteral("04.01")},
                                            {QStringLiteral("remark"), QStringLiteral("logic")}}}}}));

    // A pass that was running when the request came answers first with what
    // it read before; the request's own pass follows.
    const QMap<QPair<int, int>, QColor> told{{{0, 0}, Warning}, {{0, 1}, Warning}, {{0, 2}, Error}};
    const auto shown = [this] {
        QStringList out;
        const auto colours = screenColours(m_hub);
        for (auto it = colours.constBegin(); it != colours.constEnd(); ++it)
            out << QStringLiteral("%1/%2 %3").arg(it.key().first).arg(it.key().second).arg(it.value().name());
        return out.join(QStringLiteral(", "));
    };
    QVERIFY2(QTest::qWaitFor(
        [&] {
            refresh(RealTime, 30000);
            const auto colours = screenColours(m_hub);
            for (auto it = colours.constBegin(); it != colours.constEnd(); ++it) {
                if (it.value() != told.value(it.key(), Normal))
                    return false;
            }
            // A pass running while the rig was told reads some values before
            // and some after: the hot cabinet's own reading comes last.
            return !colours.isEmpty()
                && tipText(screenItems(m_hub).value({0, 0}), CabinetsItemToolTipWidget::Temperature)
                == QStringLiteral("70°C");
        },
        RecoveryBoundMs),
        qPrintable(shown()));
    check("the screen page: the hot cabinet and the stopped fan amber, the weak supply red, the rest green");
    const auto items = screenItems(m_hub);
    QCOMPARE(items.size(), m_model->getScreenModeData()->getListScreenUnitModelData().first()->getListModelScanCardUnion().size());
    check("hover panels: 70°C, the fan's warning, the supply's fault; an untouched cabinet lists no temperature");
    QCOMPARE(tipText(items.value({0, 0}), CabinetsItemToolTipWidget::Temperature), QStringLiteral("70°C"));
    QCOMPARE(tipText(items.value({0, 1}), CabinetsItemToolTipWidget::Fan), QStringLiteral("告警"));
    QCOMPARE(tipText(items.value({0, 2}), CabinetsItemToolTipWidget::Power), QStringLiteral("故障"));
    QCOMPARE(tipText(items.value({1, 0}), CabinetsItemToolTipWidget::Temperature), QString());

    check("the device pane: the card without signal and with a redundant output in warning, both in its tip");
    QTRY_COMPARE_WITH_TIMEOUT(deviceButton(m_hub, Port)->toolButton()->property("class").toString(),
                              QStringLiteral("DeviceWarning"), Bound);
    // Both states make the warning; a pass that read one before the other
    // was told shows the warning with one line, the next pass both.
    QTRY_COMPARE_WITH_TIMEOUT(deviceButton(m_hub, Port)->toolButton()->toolTip(),
                              QStringLiteral("冗余生效\n\n信号源无信号\n\n单击查看详情"), Bound);

    // Three reads: the card whose counter was told a list answers one value per read.
    QVERIFY(status(Port + QStringLiteral("|0|0|3"), {{QStringLiteral("bitErrors"), QJsonArray{51, 52, 255}}}));
    QVERIFY(status(Port + QStringLiteral("|0|1|1"), {{QStringLiteral("bitErrors"), 20}}));
    m_window->widgets().monitorWidget()->getErrorRateTestBtn()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!errorRateItems(m_hub).isEmpty(), Bound);
    errorRateOf(m_hub)->readCountBox()->setValue(3);
    const QList<QPair<bool, QString>> checked = refresh(ErrorRate, 30000);
    QCOMPARE(checked.size(), 1);
    QCOMPARE(checked.first(), qMakePair(true, successText(ErrorRate)));
    QCOMPARE(m_window->statusText(), successText(ErrorRate));
    check("the error-rate chart of the listed card: 51, 52, 255, plotted 25, 26, 127");
    const auto readings = allReadings(m_hub);
    QCOMPARE(readings.value({0, 3}), (QList<int>{51, 52, 255}));
    // A reading plots as its low byte halved.
    QList<int> plotted;
    for (int r : readings.value({0, 3}))
        plotted << (r & 0xFF) / 2;
    QCOMPARE(plotted, (QList<int>{25, 26, 127}));
    QCOMPARE(readings.value({1, 1}), (QList<int>{20, 20, 20}));
    QCOMPARE(readings.value({0, 0}), (QList<int>{0, 0, 0}));
    check("colours: 127 over the threshold 100 amber, the others green");
    const auto errorItems = errorRateItems(m_hub);
    for (auto it = errorItems.constBegin(); it != errorItems.constEnd(); ++it)
        QCOMPARE(it.value()->cabinetBackGroundColor(), it.key() == qMakePair(0, 3) ? Warning : Normal);

    const QList<QPair<bool, QString>> versions = refresh(Versions, 30000);
    QCOMPARE(versions.size(), 1);
    QCOMPARE(versions.first(), qMakePair(true, successText(Versions)));
    VersionInfo* page = versionsOf(m_hub);
    check("versions: the card told its versions, FPGA then MCU, remarks as tips");
    const CustomTableRow card = rowAt(page->receivingTable(), 1, Port + QStringLiteral(" 1-2-1"));
    QVERIFY2(!card.isEmpty(), qPrintable(tableTexts(page->receivingTable()).join(QLatin1Char('\n'))));
    QCOMPARE(lineTexts(cellAt(card, 2)), QStringList{QStringLiteral("V2.3.0.1b")});
    QCOMPARE(lineTexts(cellAt(card, 3)), (QStringList{QStringLiteral("FPGA V2.3.0.1b"), QStringLiteral("MCU V5.1.0.2")}));
    QCOMPARE(lineTips(cellAt(card, 3)), (QStringList{QStringLiteral("Lobby"), QStringLiteral("M")}));
    check("versions: an untouched card keeps the model's V1.0.0.7 and V4.6.1.0");
    const CustomTableRow other = rowAt(page->receivingTable(), 1, Port + QStringLiteral(" 1-1-1"));
    QCOMPARE(lineTexts(cellAt(other, 3)), (QStringList{QStringLiteral("FPGA V1.0.0.7"), QStringLiteral("MCU V4.6.1.0")}));
    int cabinets = 0;
    for (ScreenUnitModelData* screen : m_model->getScreenModeData()->getListScreenUnitModelData())
        cabinets += screen->getListModelScanCardUnion().size();
    QCOMPARE(page->receivingTable()->rowCount(), cabinets);
    check("versions: the video processor's programs, MCU first, names aligned");
    const CustomTableRow processor = rowAt(page->sendingTable(), 1, Processor);
    QVERIFY2(!processor.isEmpty(), qPrintable(tableTexts(page->sendingTable()).join(QLatin1Char('\n'))));
    QCOMPARE(lineTexts(cellAt(processor, 2)), QStringList{QStringLiteral("V1.2.3.4")});
    QCOMPARE(lineTexts(cellAt(processor, 3)),
             (QStringList{QStringLiteral("MCU     V1.2.3.4"), QStringLiteral("FPGA    V4.1.0.0")}));
    QCOMPARE(lineTips(cellAt(processor, 3)), (QStringList{QStringLiteral("main"), QStringLiteral("logic")}));
    check("versions: the sending card's programs from its capability file, as the rig holds them");
    const CustomTableRow sender = rowAt(page->sendingTable(), 1, Port);
    QVERIFY2(!sender.isEmpty(), qPrintable(tableTexts(page->sendingTable()).join(QLatin1Char('\n'))));
    QCOMPARE(lineTexts(cellAt(sender, 2)), QStringList{QStringLiteral("V3.1.0.2")});
    QCOMPARE(lineTexts(cellAt(sender, 3)),
             (QStringList{QStringLiteral("MCU     V3.1.0.2"), QStringLiteral("FPGA    V3.2.0.5")}));
    QCOMPARE(lineTips(cellAt(sender, 3)), (QStringList{QStringLiteral("SC MCU"), QStringLiteral("SC FPGA")}));
}

// The connect index starts again on every output: the card's two outputs
// both have cabinets 0 and 1. A real-time refresh keeps the error counts of
// the last check, each with its own cabinet.
void TestE2eMonitorPages::readingsStayWithTheirCabinetsOverARealTimeRefresh()
{
    // (output, connect) -> the count its card answers.
    const QMap<QPair<int, int>, int> told{{{0, 0}, 0}, {{0, 1}, 33}, {{1, 0}, 9}, {{1, 1}, 20}};
    for (auto it = told.constBegin(); it != told.constEnd(); ++it) {
        const QString card = QStringLiteral("|0|%1|%2").arg(it.key().first).arg(it.key().second);
        QVERIFY(status(Port + card, {{QStringLiteral("bitErrors"), it.value()}}));
    }
    m_window->widgets().monitorWidget()->getErrorRateTestBtn()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!errorRateItems(m_hub).isEmpty(), Bound);
    errorRateOf(m_hub)->readCountBox()->setValue(3);
    const QList<QPair<bool, QString>> checked = refresh(ErrorRate, 30000);
    QCOMPARE(checked.size(), 1);
    QCOMPARE(checked.first(), qMakePair(true, successText(ErrorRate)));
    check("the check: each cabinet's chart its own card's count, three times");
    const auto readings = allReadings(m_hub);
    for (auto it = told.constBegin(); it != told.constEnd(); ++it)
        QCOMPARE(readings.value(it.key()), (QList<int>{it.value(), it.value(), it.value()}));

    QVERIFY(refreshUntilItWorks(RealTime));
    // The error-rate page is redrawn from the screen data the refresh brought.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    m_window->widgets().monitorWidget()->getErrorRateTestBtn()->click();
    check("after a real-time refresh: every chart as the check left it, none another output's");
    const auto errorItems = errorRateItems(m_hub);
    for (auto it = told.constBegin(); it != told.constEnd(); ++it)
        QCOMPARE(chartReadings(errorItems.value(it.key())), (QList<int>{it.value(), it.value(), it.value()}));
    QCOMPARE(allReadings(m_hub), readings);

    // As the rows after this one found them.
    for (const char* card : {"|0|0|1", "|0|1|0"})
        QVERIFY(status(Port + QLatin1String(card), {{QStringLiteral("bitErrors"), 0}}));
}

void TestE2eMonitorPages::eachRefreshEndsOnEachFault_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("fault");
    // 1 the refresh succeeds, 0 it fails, -1 either, as the timing falls: the
    // monitor server's retries of a refresh may outlast the page's wait.
    QTest::addColumn<int>("outcome");
    const QStringList pages{QStringLiteral("full refresh"), QStringLiteral("error-rate check"),
                            QStringLiteral("version refresh")};
    struct Row
    {
        int fault;
        const char* name;
        int outcome[3];
    };
    // The server killed rows go last but one, the monitor server's last:
    // its program is moved away first, so that the service's own restart of
    // a killed server fails and it stays gone.
    const Row rows[] = {
        {SilentSender, "a silent sending card", {-1, -1, 1}},
        {SilentReceiver, "a silent receiving card", {1, 1, 1}},
        {FailureCode, "a failure code", {-1, -1, 1}},
        {PausedBySend, "a send holds the pause", {0, 0, 0}},
        {ServerKilled, "the communication server killed", {0, -1, -1}},
        {HostKilled, "the monitor server killed", {0, 0, 0}},
    };
    for (const Row& row : rows) {
        for (int page = 0; page < 3; ++page) {
            QTest::addRow("%s, %s", qPrintable(pages.at(page)), row.name)
                << page << row.fault << row.outcome[page];
        }
    }
}

void TestE2eMonitorPages::eachRefreshEndsOnEachFault()
{
    QFETCH(int, page);
    QFETCH(int, fault);
    QFETCH(int, outcome);
    // A row that must succeed ends on the answer: it gets a long wait, so
    // that a slow machine does not turn it into a time-out.
    const int waitMs = outcome == 1 ? 5 * WaitMs : WaitMs;
    for (int p = 0; p < 3; ++p)
        pageWidget(m_hub, p)->setProperty("waitTimeout", waitMs);

    // What the page shows before.
    const auto coloursBefore = screenColours(m_hub);
    const auto readingsBefore = allReadings(m_hub);
    const QStringList sendingBefore = tableTexts(versionsOf(m_hub)->sendingTable());
    const QStringList receivingBefore = tableTexts(versionsOf(m_hub)->receivingTable());

    qint64 armed = 0;
    switch (fault) {
    case SilentSender:
        armed = m_server.arm(R"({"kind":"dead","select":{"target":"COM3|0"}})");
        break;
    case SilentReceiver:
        armed = m_server.arm(R"({"kind":"dead","select":{"target":"COM3|0|1|1"}})");
        break;
    case FailureCode:
        armed = m_server.arm(R"({"kind":"reply","ack":3,"select":{"target":"COM3|0|0|0"}})");
        break;
    case PausedBySend:
        QVERIFY(m_window->monitorPause().hold(MonitorServerPause::Holder::Send));
        QCOMPARE(monitorCommand(), QStringLiteral("StopMonitorDataSend"));
        break;
    case ServerKilled:
        m_server.kill();
        break;
    case HostKilled: {
        // Found by their executable's path: taken before it moves.
        const QList<ProcessEntry> running = programFolderServers();
        const QString program = m_folder.hostPath();
        if (QFile::exists(program))
            QVERIFY(QFile::rename(program, program + QStringLiteral(".away")));
        for (const ProcessEntry& entry : running)
            QVERIFY(ProcessControl::terminate(entry.pid, Bound));
        QVERIFY(programFolderServers().isEmpty());
        break;
    }
    }
    if (fault <= FailureCode)
        QVERIFY(armed > 0);

    m_window->setStatusBarMsg(QString(), false);
    // A silent card costs its requests' time-outs: the page's own wait ends
    // it (a loaded machine may run its timer late).
    const QList<QPair<bool, QString>> results = refresh(page, waitMs + Bound);
    check("one result, the page's own wait ending it at the latest");
    QCOMPARE(results.size(), 1);
    const bool ok = results.first().first;
    qInfo("outcome: %s after %lld ms", ok ? "succeeded" : "failed", m_lastWaitMs);
    if (outcome >= 0)
        QCOMPARE(int(ok), outcome);
    QCOMPARE(results.first().second, ok ? successText(page) : failureText(page));
    check("the status bar says so, red on failure; the wait dialog is gone");
    QCOMPARE(m_window->statusText(), results.first().second);
    QCOMPARE(m_window->statusColor() == Red, !ok);
    QVERIFY(!waitDialogOf(m_hub, page)->isVisible());

    if (!ok) {
        check("the earlier values are kept");
        if (page == RealTime)
            QCOMPARE(screenColours(m_hub), coloursBefore);
        if (page == ErrorRate)
            QCOMPARE(allReadings(m_hub), readingsBefore);
        if (page == Versions) {
            QCOMPARE(tableTexts(versionsOf(m_hub)->sendingTable()), sendingBefore);
            QCOMPARE(tableTexts(versionsOf(m_hub)->receivingTable()), receivingBefore);
        }
    } else if (fault == SilentReceiver && page == RealTime) {
        check("the silent receiving card's cabinet drawn offline");
        QCOMPARE(screenColours(m_hub).value({1, 1}), QColor(Qt::gray));
    }

    // The fault ends.
    switch (fault) {
    case SilentSender:
    case SilentReceiver:
    case FailureCode:
        QCOMPARE(m_server.control({{QStringLiteral("cmd"), QStringLiteral("disarm")}, {QStringLiteral("id"), armed}}), 1);
        break;
    case PausedBySend:
        QVERIFY(m_window->monitorPause().release(MonitorServerPause::Holder::Send));
        check("the send's end writes ResumeMonitorDataSend");
        QCOMPARE(monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
        break;
    case ServerKilled:
        QVERIFY(m_server.start(m_env));
        break;
    case HostKilled:
        return;
    }
    check("the next refresh works: a full refresh, then the page's");
    QVERIFY(refreshUntilItWorks(RealTime));
    if (page != RealTime)
        QVERIFY(refreshUntilItWorks(page));
}

QTEST_MAIN(TestE2eMonitorPages)
#include "tst_e2e_monitorpages.moc"
