// The monitoring road end to end: the communication server with the
// monitoring rig (a 16-port card with its port backup table, a master and
// backup card pair, a video processor with dual-link DVI), the monitor
// server started from a copy of the program folder, and the main program's
// monitor link feeding a model controller. Rig values are set through the
// server's control window; every check compares what the controller holds,
// and what the monitoring window's hub shows on it (cabinet colours, hover
// panels, statistics, the cabinet page's tiles and fan and supply rows, the
// device picture's port pairs), with what the rig was told. The hub is the
// shared library's one exported class; its pages are reached through their
// inline accessors and the canvas library's classes, the pane's rows by a
// click on their buttons. Every check is listed (qInfo).

#include "fixtures/RigFileSupport.h"
#include "fixtures/StatusHostTestSupport.h"

#include "BackInfoModelData.h"
#include "CabinetMonitorConfig.h"
#include "DeviceModelData.h"
#include "FansModelData.h"
#include "GateModelData.h"
#include "LinkMessageTypes.h"
#include "MonitorClientProxy.h"
#include "MonitorConfigData.h"
#include "MonitorDataModel.h"
#include "MonitorStatisticsModelData.h"
#include "NetPortHotBackupStatus.h"
#include "ScreenMonitorConfig.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "SignalSourceModelData.h"
#include "StatusModelDataSet.h"
#include "TemperatureModelData.h"
#include "UserConfigureInfo.h"
#include "VoltageConfigInfo.h"
#include "VoltageExpModelData.h"

#include "CabinetBaseItem.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"

#include "CabinetMonitorWidget.h"
#include "CabinetsItemToolTipWidget.h"
#include "ButtonWithLine.h"
#include "CheckBoxEx.h"
#include "DeviceMonitorInfoWidget.h"
#include "DeviceSourceAndPortInfoWidget.h"
#include "DeviceWidget.h"
#include "FanMonitorWidget.h"
#include "GraphicsProxyWidget.h"
#include "LampPanelMonitorWidget.h"
#include "MonitorConfigWidget.h"
#include "MonitorHub.h"
#include "PowerMonitorWidget.h"
#include "PowerScannerCardWidget.h"
#include "ProgressBarItem.h"
#include "ScreenMonitorPieChart.h"
#include "ScreenBoxSelecte.h"
#include "ScreenMonitorWidget.h"
#include "ScrollWidget.h"
#include "ScrollWidgetContent.h"
#include "ScrollWidgetContentItem.h"
#include "WindingMonitorWidget.h"
#include "connectNetPortPublic.h"
#include "netportitems.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QTabWidget>
#include <QGraphicsView>
#include <QToolButton>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace monitorhub;

namespace {

const QString Card16 = QStringLiteral("COM5");
const QString Pair = QStringLiteral("COM6");
const QString Processor = QStringLiteral("net/192.168.0.10,5200");
constexpr int RefreshBoundMs = 60000;

void check(const char* what)
{
    qInfo("check: %s", what);
}

// The monitoring rig as the build lays it out, its blobs named by absolute
// paths, enumerating quickly.
QByteArray monitorRigText()
{
    return RigFileSupport::textWithBlobPaths(QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/rigs/"),
                                             QStringLiteral("monitor.json"), 50);
}

CabinetInScreenModelData* findCabinet(StatusModelController& model, const QString& port, int device, int output,
                                      int connect)
{
    for (ScreenUnitModelData* screen : model.getScreenModeData()->getListScreenUnitModelData()) {
        for (CabinetInScreenModelData* c : screen->getListModelScanCardUnion()) {
            if (c->getStrComName() == port && c->getDeviceID() == device && c->getNetPortID() == output
                && c->getConnnectID() == connect)
                return c;
        }
    }
    return nullptr;
}

ScreenUnitModelData* screenOf(StatusModelController& model, const QString& port)
{
    for (ScreenUnitModelData* screen : model.getScreenModeData()->getListScreenUnitModelData()) {
        const QList<CabinetInScreenModelData*> cabinets = screen->getListModelScanCardUnion();
        if (!cabinets.isEmpty() && cabinets.first()->getStrComName() == port)
            return screen;
    }
    return nullptr;
}

// Item -> (warning, no warning, error) of a screen.
QMap<int, QVector<int>> statisticsOf(ScreenUnitModelData* screen)
{
    QMap<int, QVector<int>> out;
    if (!screen)
        return out;
    for (MonitorStatisticsModelData* s : screen->getListMonitorStatisticsModelData())
        out.insert(s->getCollectType(), {s->getWarningData(), s->getNoWarningData(), s->getErrorData()});
    return out;
}

QList<DeviceModelData*> devicesOf(StatusModelController& model, const QString& port)
{
    const QMap<QString, SendCardPortModelData*> ports = model.getSendCardModelData()->getMapModelSendCardPort();
    SendCardPortModelData* record = ports.value(port);
    return record ? record->getListModelSendCardUnit() : QList<DeviceModelData*>();
}

QList<QVector<int>> linksOf(StatusModelController& model, const QString& port)
{
    QList<QVector<int>> out;
    const QMap<QString, SendCardPortModelData*> ports = model.getSendCardModelData()->getMapModelSendCardPort();
    if (SendCardPortModelData* record = ports.value(port)) {
        for (const BackInfoModelData* link : record->getListModelSendCardRedundancy())
            out.append({link->getMstDevice(), link->getMstPort(), link->getSlvDevice(), link->getSlvPort()});
    }
    return out;
}

// Fill colours of the screen page, by state.
const QColor Normal(91, 177, 74);
const QColor Warning(223, 187, 62);
const QColor Error(243, 101, 101);

// A screen page's cabinet items by (output, connect).
QMap<QPair<int, int>, CabinetBaseItem*> itemsOf(ScreenMonitorWidget* page)
{
    QMap<QPair<int, int>, CabinetBaseItem*> out;
    ScreenCanvasScene* scene = page ? page->canvas()->scene() : nullptr;
    if (!scene)
        return out;
    for (CabinetBaseItem* item : scene->cabinetItems()) {
        if (CabinetInScreenModelData* c = item->getCabinetInfo())
            out.insert({c->getNetPortID(), c->getConnnectID()}, item);
    }
    return out;
}

QMap<QPair<int, int>, CabinetBaseItem*> itemsOf(MonitorHub* hub)
{
    return itemsOf(hub->screenPage());
}

// The real-time page of the screen on a port (the class is read through its
// inline accessors).
ScreenMonitorWidget* screenPageOf(MonitorHub* hub, const QString& port)
{
    for (QWidget* w : hub->findChildren<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), "monitorhub::ScreenMonitorWidget") != 0)
            continue;
        auto* page = static_cast<ScreenMonitorWidget*>(w);
        const QMap<QPair<int, int>, CabinetBaseItem*> items = itemsOf(page);
        if (!items.isEmpty() && items.first()->getCabinetInfo()->getStrComName() == port)
            return page;
    }
    return nullptr;
}

// The hover panel's text of a line; empty for an item without a panel.
QString tipText(CabinetBaseItem* item, CabinetsItemToolTipWidget::Line line)
{
    // The page makes the panel when the cabinet is hovered and hands it to the item.
    if (item)
        emit item->signal_itemHoverEnter(item->sceneBoundingRect().center());
    QWidget* tip = item ? item->getWidget() : nullptr;
    if (!tip || qstrcmp(tip->metaObject()->className(), "monitorhub::CabinetsItemToolTipWidget") != 0)
        return QString();
    return static_cast<CabinetsItemToolTipWidget*>(tip)->valueLabel(line)->text();
}

// The device pictures the hub's device page shows.
QList<DeviceWidget*> picturesOf(MonitorHub* hub)
{
    QList<DeviceWidget*> out;
    QGraphicsView* view = hub->devicePage()->view();
    if (!view || !view->scene())
        return out;
    for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder)) {
        // The scene keeps a picture per display type; the current ones are shown.
        if (item->type() != GraphicsProxyWidget<DeviceWidget>::Type || !item->isVisible())
            continue;
        if (DeviceWidget* picture = static_cast<GraphicsProxyWidget<DeviceWidget>*>(item)->proxiedWidget())
            out.append(picture);
    }
    return out;
}

// Opens the sending-device pane's first row, as a click on its button does;
// true once the device page holds that device.
bool openFirstDevice(MonitorHub* hub, const QString& port)
{
    QToolButton* first = nullptr;
    for (QWidget* w : hub->findChildren<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), "monitorhub::DeviceMonitorInfoWidget") != 0)
            continue;
        const QList<ButtonWithLine*> buttons = static_cast<DeviceMonitorInfoWidget*>(w)->deviceButtons();
        if (!buttons.isEmpty() && buttons.first())
            first = buttons.first()->toolButton();
        break;
    }
    if (!first)
        return false;
    first->click();
    // The click is queued: the page takes the row's device a moment later.
    return QTest::qWaitFor(
        [hub, port] {
            return hub->devicePage() && hub->devicePage()->currentDevice()
                && hub->devicePage()->currentDevice()->getStrCommPortName() == port;
        },
        5000);
}

// Makes the tab of the hub's first screen the current one: the page
// refreshes its open cabinet page only while it is shown.
void showFirstScreen(MonitorHub* hub)
{
    ScreenMonitorWidget* page = hub->screenPage();
    for (QTabWidget* tabs : hub->findChildren<QTabWidget*>()) {
        for (int i = 0; page && i < tabs->count(); ++i) {
            if (tabs->widget(i) == page || tabs->widget(i)->isAncestorOf(page))
                tabs->setCurrentIndex(i);
        }
    }
}

QStringList rowTexts(MonitorChannelPanel* panel)
{
    QStringList out;
    if (!panel)
        return out;
    for (ProgressBarItem* row : panel->rows()) {
        if (!row->isHidden())
            out.append(row->valueLabel()->text());
    }
    return out;
}

} // namespace

class TestEndToEndMonitorViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theRigAsDescribed();
    void valuesToldToTheRig();
    void theScreenPageShowsThem();
    void theCabinetPageShowsThem();
    void theDevicePictureShowsThePairs();
    void fansAreWatchedAsTheConfigurationShowsThem();
    void aReceivingCardFallsSilent();
    void aMonitorCardGoes();
    void aDeviceGoes();
    void theShownDeviceGoes();

private:
    // Asks the monitor server for a full refresh through the controller, as a
    // page does; true once both the sending-card and the screen data came.
    bool refresh();
    bool refreshOnce();
    // Asks the monitor server to connect the devices again, as the main
    // program does at its start; true once it answered.
    bool reconnect(int boundMs = RefreshBoundMs);
    bool status(const QString& target, const QJsonObject& values);
    // Package writes the rig's request log holds.
    QStringList writesInLog() const;

    StatusHostTest::Environment m_env;
    StatusHostTest::HostFolder m_folder;
    ServerLink::ServerProcess m_server;
    StatusHostTest::HostProcess m_host;
    StatusModelController m_model;
    std::unique_ptr<MonitorClientProxy> m_client;
    // A second client: the server sends every answer to every client.
    std::unique_ptr<StatusHostTest::Client> m_listener;
    std::unique_ptr<MonitorHub> m_hub;
    QString m_logPath;
};

void TestEndToEndMonitorViews::initTestCase()
{
    QVERIFY(m_env.setUp());
    const QByteArray rig = monitorRigText();
    QVERIFY(!rig.isEmpty());
    QVERIFY(m_env.writeRig(rig));
    QVERIFY(m_folder.create());
    m_logPath = m_env.filePath(QStringLiteral("requests.log"));
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset"), QStringLiteral("--log"), m_logPath}));
    QVERIFY(m_host.start(m_folder.hostPath()));
    m_listener = std::make_unique<StatusHostTest::Client>();
    QVERIFY(m_listener->connectToHost());

    // The main program's link, wired as its monitor service wires it.
    SerializeController reader;
    reader.modelController = &m_model;
    reader.deserializeUserConfigureInfo(QStringLiteral(TESSMATE_BIN_DIR "/config/userConfigure.xml"));
    QVERIFY(m_model.getIsSupportType(userConfigTemperature));
    m_client = std::make_unique<MonitorClientProxy>();
    m_client->setModelController(&m_model);
    connect(m_client.get(), &MonitorClientProxy::singal_sendToModel, &m_model,
            &StatusModelController::slot_receiveMPNotifyData, Qt::QueuedConnection);
    connect(&m_model, &StatusModelController::signal_notiftyRefreshCommand, m_client.get(),
            [this](enum_socket_cmd_Type cmd) { m_client->sendCmd(cmd); }, Qt::QueuedConnection);
    m_client->sendCmd(Cmd_UserConfigure);
    m_client->sendCmd(Cmd_MonitorConfig);
    QVERIFY(refresh());

    // The screen of the 16-port card collects what its monitor cards report,
    // door and smoke included, as its configuration page would set it.
    ScreenUnitModelData* screen = screenOf(m_model, Card16);
    QVERIFY(screen);
    ScreenMonitorConfig* config = m_model.getScreenMonitorConfig(screen->getStrScreenName());
    QVERIFY(config);
    config->setIsCollectMonitorCardInfo(true);
    config->setIsCollectGateStatus(true);
    config->setIsCollectFogStatus(true);
    m_client->sendCmd(Cmd_MonitorConfig);

    // The monitoring window as the main window embeds it.
    m_hub = std::make_unique<MonitorHub>(&m_model);
    m_hub->resize(1400, 900);
    m_hub->setCurrentMonitorType(MonitorType_RealTime);
    m_hub->show();
    m_hub->initData();
    QVERIFY(QTest::qWaitForWindowExposed(m_hub.get()));
}

void TestEndToEndMonitorViews::cleanupTestCase()
{
    // The frames as the server sent them, for the views' fuzz target: the
    // fan pulse count, the screen payload's length in three bytes, the
    // screen payload, then the sending-card payload.
    const QString seeds = qEnvironmentVariable("TESSMATE_E2E_SEED_DIR");
    if (!seeds.isEmpty() && m_listener) {
        const QList<StatusHostTest::Answer> screens = m_listener->answersOf(Cmd_ScreenData);
        const QList<StatusHostTest::Answer> cards = m_listener->answersOf(Cmd_SendCardRefresh);
        for (int i = 0; i < qMin(screens.size(), cards.size()); ++i) {
            const QByteArray screen = screens.at(i).payload;
            QByteArray seed;
            seed.append(char(1));
            seed.append(char(screen.size() & 0xFF)).append(char((screen.size() >> 8) & 0xFF)).append(char(screen.size() >> 16));
            seed.append(screen).append(cards.at(i).payload);
            QFile out(QDir(seeds).filePath(QStringLiteral("e2e_refresh_%1").arg(i)));
            if (out.open(QIODevice::WriteOnly))
                out.write(seed);
        }
    }
    m_hub.reset();
    m_listener.reset();
    m_client.reset();
    if (QTest::currentTestFailed() || qEnvironmentVariableIsSet("TESSMATE_STATUSHOST_LOG"))
        qInfo().noquote() << m_host.output();
    m_host.kill();
    m_server.kill();
}

bool TestEndToEndMonitorViews::refresh()
{
    // A pass that was running when the request came answers first, with what
    // it read before; the request's own pass follows it. A second request
    // after the first answers joins the first when that is still to run, so
    // the second answers are read after the request in any case.
    return refreshOnce() && refreshOnce();
}

bool TestEndToEndMonitorViews::refreshOnce()
{
    QSignalSpy spy(&m_model, &StatusModelController::signal_realTimeModelNotifyData);
    m_model.refreshData(Cmd_ScreenData);
    const auto came = [&spy](enum_socket_cmd_Type type) {
        for (const QList<QVariant>& args : spy) {
            if (args.at(0).toBool() && args.at(1).value<enum_socket_cmd_Type>() == type)
                return true;
        }
        return false;
    };
    return QTest::qWaitFor([&] { return came(Cmd_SendCardRefresh) && came(Cmd_ScreenData); }, RefreshBoundMs);
}

bool TestEndToEndMonitorViews::status(const QString& target, const QJsonObject& values)
{
    return m_server.control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("status")},
                                        {QStringLiteral("target"), target},
                                        {QStringLiteral("status"), values}})
        == 1;
}

QStringList TestEndToEndMonitorViews::writesInLog() const
{
    QFile file(m_logPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("the request log cannot be read")};
    // "<time> in  <client> <message id> <line>"
    const QRegularExpression incoming(QStringLiteral("^\\S+ in  \\S+ (\\d+) "));
    QStringList writes;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QRegularExpressionMatch m = incoming.match(QString::fromUtf8(line));
        if (!m.hasMatch())
            continue;
        const int id = m.captured(1).toInt();
        if (id == MessageIDs::writeData || id == MessageIDs::writeFile || id == MessageIDs::writeMemData)
            writes.append(QString::fromUtf8(line.left(200)));
    }
    return writes;
}

// What the description alone puts into the model: the screens of the two
// card ports, the 16-port card's backup table, the card pair and its
// roles, the video processor's dual-link DVI input, the cabinets with and
// without monitor cards.
void TestEndToEndMonitorViews::theRigAsDescribed()
{
    check("the 16-port card: one device of 16 ports, its table pairs port p with p + 8");
    const QList<DeviceModelData*> card16 = devicesOf(m_model, Card16);
    QCOMPARE(card16.size(), 1);
    QCOMPARE(card16.first()->getModelID(), 0x6106);
    QCOMPARE(card16.first()->getNetportCount(), 16);
    QList<QVector<int>> expected;
    for (int p = 0; p < 8; ++p)
        expected.append({0, p, 0, p + 8});
    QCOMPARE(linksOf(m_model, Card16), expected);
    QCOMPARE(card16.first()->getLsNetPortRedundancyStatus().size(), 16);

    check("the card pair: device 0 master, device 1 backup, outputs paired one to one");
    const QList<DeviceModelData*> pair = devicesOf(m_model, Pair);
    QCOMPARE(pair.size(), 2);
    QCOMPARE(int(pair.at(0)->getDevHotBackupType()), int(deviceHotBackupMaster));
    QCOMPARE(int(pair.at(1)->getDevHotBackupType()), int(deviceHotBackupSlave));
    QCOMPARE(linksOf(m_model, Pair), (QList<QVector<int>>{{0, 0, 1, 0}, {0, 1, 1, 1}, {0, 2, 1, 2}, {0, 3, 1, 3}}));

    check("the video processor: dual-link DVI with sub-inputs 1 and 3 carrying a signal");
    const QList<DeviceModelData*> processor = devicesOf(m_model, Processor);
    QCOMPARE(processor.size(), 1);
    QCOMPARE(processor.first()->getModelID(), 0x1103);
    QCOMPARE(processor.first()->getSignalSource()->getVideoSource(), 80);
    QCOMPARE(int(processor.first()->getSignalSource()->getIDviFlagFor4K()), 0x14);
    QCOMPARE(processor.first()->getSignalSource()->getIStatusSignal(), int(videoSignalPresent));

    check("cabinets: 8 on the 16-port card, 4 on the pair's master; monitor cards where described");
    QCOMPARE(screenOf(m_model, Card16) ? screenOf(m_model, Card16)->getListModelScanCardUnion().size() : 0, 8);
    QCOMPARE(screenOf(m_model, Pair) ? screenOf(m_model, Pair)->getListModelScanCardUnion().size() : 0, 4);
    CabinetInScreenModelData* withCard = findCabinet(m_model, Pair, 0, 0, 1);
    CabinetInScreenModelData* without = findCabinet(m_model, Pair, 0, 1, 0);
    QVERIFY(withCard && without);
    QVERIFY(withCard->getIsOnline() && without->getIsOnline());
    QVERIFY(withCard->getMonitorDataModel()->monitorCardMonitorData()->getIsOnline());
    QVERIFY(!without->getMonitorDataModel()->monitorCardMonitorData()->getIsOnline());
}

void TestEndToEndMonitorViews::valuesToldToTheRig()
{
    QVERIFY(status(Card16 + QStringLiteral("|0|0|0"), {{QStringLiteral("temperature"), 70}}));
    QVERIFY(status(Card16 + QStringLiteral("|0|1|0"),
                   {{QStringLiteral("monitorCard"), QJsonObject{{QStringLiteral("fans"), QJsonArray{0, 1500, 1500, 1500}}}}}));
    QVERIFY(status(Card16 + QStringLiteral("|0|2|0"),
                   {{QStringLiteral("monitorCard"), QJsonObject{{QStringLiteral("door"), true}}}}));
    QVERIFY(status(Card16 + QStringLiteral("|0|3|0"),
                   {{QStringLiteral("monitorCard"),
                     QJsonObject{{QStringLiteral("supplies"), QJsonArray{4.5, 5, 5, 5, 5, 5, 5, 5}}}}}));
    QVERIFY(status(Card16 + QStringLiteral("|0"),
                   {{QStringLiteral("signal"), false}, {QStringLiteral("redundant"), QJsonArray{2}}}));
    // The supply's error value is the cabinet's own setting in the main program.
    CabinetInScreenModelData* supplyCabinet = findCabinet(m_model, Card16, 0, 3, 0);
    QVERIFY(supplyCabinet);
    CabinetMonitorConfig* supplyConfig = m_model.getCabinetMonitorConfig(supplyCabinet);
    QVERIFY(supplyConfig);
    supplyConfig->getVoltageExConfigInfo()->setThresholdErrorValue(4.6);
    m_client->sendCmd(Cmd_MonitorConfig);
    QVERIFY(refresh());

    check("a cabinet at 70 degrees: the receiving card's valid temperature");
    CabinetInScreenModelData* hot = findCabinet(m_model, Card16, 0, 0, 0);
    QVERIFY(hot && hot->getIsOnline());
    TemperatureModelData* t = hot->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData();
    QVERIFY(t->getIsValid());
    QCOMPARE(t->getDTempearature(), 70.0);

    check("a stopped fan: fan 0 of the monitor card valid at 0, the others at 1500");
    CabinetInScreenModelData* fanCabinet = findCabinet(m_model, Card16, 0, 1, 0);
    QVERIFY(fanCabinet);
    const QList<FansModelData*> fans = fanCabinet->getMonitorDataModel()->monitorCardMonitorData()->getListFanInfo();
    FansModelData* stopped = m_model.getFansModelData(0, fans);
    QVERIFY(stopped && stopped->getIsValid());
    QCOMPARE(stopped->getFanVeloty(), 0);
    QCOMPARE(m_model.getFansModelData(1, fans)->getFanVeloty(), 1500);

    check("an open door");
    CabinetInScreenModelData* doorCabinet = findCabinet(m_model, Card16, 0, 2, 0);
    QVERIFY(doorCabinet);
    QVERIFY(doorCabinet->getMonitorDataModel()->monitorCardMonitorData()->getGateModelData()->getStatusGate());

    check("a supply at 4.5 V against the cabinet's error value 4.6");
    supplyCabinet = findCabinet(m_model, Card16, 0, 3, 0);
    QVERIFY(supplyCabinet);
    VoltageExpModelData* supply = m_model.getPowerModelData(
        0, supplyCabinet->getMonitorDataModel()->monitorCardMonitorData()->getListVoltageExp());
    QVERIFY(supply && supply->getIsValid());
    // Read in steps of 0.1 V through a float.
    QVERIFY2(qAbs(supply->getVoltageExtValue() - 4.5) < 1e-6, qPrintable(QString::number(supply->getVoltageExtValue())));
    QCOMPARE(m_model.getCabinetMonitorConfig(supplyCabinet)->getVoltageExConfigInfo()->getThresholdErrorValue(), 4.6);

    check("the screen's statistics: one warm, one fan, one door warning; one supply error");
    const QMap<int, QVector<int>> stats = statisticsOf(screenOf(m_model, Card16));
    QCOMPARE(stats.value(collectOnline), (QVector<int>{0, 8, 0}));
    QCOMPARE(stats.value(collectTemperature).value(0), 1);
    QCOMPARE(stats.value(collectFans).value(0), 1);
    QCOMPARE(stats.value(collectGate).value(0), 1);
    QCOMPARE(stats.value(collectPowerSupply).value(2), 1);

    check("an input without signal and a redundant port: the 16-port card's status");
    DeviceModelData* card = devicesOf(m_model, Card16).value(0);
    QVERIFY(card);
    QCOMPARE(card->getSignalSource()->getIStatusSignal(), int(videoSignalNone));
    const QList<NetPortHotBackupStatus*> ports = card->getLsNetPortRedundancyStatus();
    QCOMPARE(ports.size(), 16);
    for (int p = 0; p < ports.size(); ++p)
        QVERIFY2(ports.at(p)->getIsRedundant() == (p == 2), qPrintable(QString::number(p)));
    QCOMPARE(int(card->getDeviceStatus()), int(deviceStatusRedundantNoSignal));

    check("the rig's request log holds no write");
    QCOMPARE(writesInLog(), QStringList());
}

// The screen page over the same model: the 16-port card's screen is the
// first, so the hub shows it.
void TestEndToEndMonitorViews::theScreenPageShowsThem()
{
    showFirstScreen(m_hub.get());
    const QMap<QPair<int, int>, CabinetBaseItem*> items = itemsOf(m_hub.get());
    QCOMPARE(items.size(), 8);
    for (CabinetBaseItem* item : items)
        QCOMPARE(item->getCabinetInfo()->getStrComName(), Card16);

    check("colours: warm, stopped fan and open door in warning, the weak supply in error, the rest normal");
    const QMap<int, QColor> expected = {{0, Warning}, {1, Warning}, {2, Warning}, {3, Error}};
    for (int output = 0; output < 8; ++output) {
        CabinetBaseItem* item = items.value({output, 0});
        QVERIFY(item);
        QVERIFY(!item->getIsDrawOffline());
        QCOMPARE(item->cabinetBackGroundColor(), expected.value(output, Normal));
    }

    check("hover panels: 70°C, the fan's and the door's warning, the supply's fault");
    QCOMPARE(tipText(items.value({0, 0}), CabinetsItemToolTipWidget::Temperature), QStringLiteral("70°C"));
    QCOMPARE(tipText(items.value({1, 0}), CabinetsItemToolTipWidget::Fan), QStringLiteral("告警"));
    QCOMPARE(tipText(items.value({2, 0}), CabinetsItemToolTipWidget::Door), QStringLiteral("开启"));
    QCOMPARE(tipText(items.value({3, 0}), CabinetsItemToolTipWidget::Power), QStringLiteral("故障"));
    QCOMPARE(tipText(items.value({4, 0}), CabinetsItemToolTipWidget::Temperature), QString());

    check("statistics: warning, normal and error counts of each pie");
    ScreenMonitorWidget* page = m_hub->screenPage();
    QCOMPARE(page->chart(ScreenMonitorWidget::RowConnection)->values(), (QList<int>{0, 8, 0}));
    QCOMPARE(page->chart(ScreenMonitorWidget::RowTemperature)->values(), (QList<int>{1, 7, 0}));
    QCOMPARE(page->chart(ScreenMonitorWidget::RowFan)->values(), (QList<int>{1, 7, 0}));
    QCOMPARE(page->chart(ScreenMonitorWidget::RowDoor)->values(), (QList<int>{1, 7, 0}));
    QCOMPARE(page->chart(ScreenMonitorWidget::RowPower)->values(), (QList<int>{0, 7, 1}));
}

// The cabinet pages a double-click opens: tiles, fan rows, supply rows.
void TestEndToEndMonitorViews::theCabinetPageShowsThem()
{
    ScreenMonitorWidget* page = m_hub->screenPage();
    const QMap<QPair<int, int>, CabinetBaseItem*> items = itemsOf(m_hub.get());

    emit items.value({0, 0})->signal_itemDoubleClick();
    CabinetMonitorWidget* detail = page->detailWidget();
    QVERIFY(detail);
    QTRY_VERIFY(!detail->isHidden());
    check("the warm cabinet's temperature tile: 70°C");
    ScrollWidgetContentItem* tile = detail->statusTiles()->tile(ScrollWidgetContent::TemperatureTile);
    QVERIFY(tile);
    QCOMPARE(tile->valueLabel()->text(), QStringLiteral("70°C"));
    detail->returnButton()->click();
    QTRY_VERIFY(detail->isHidden());

    emit items.value({1, 0})->signal_itemDoubleClick();
    QTRY_VERIFY(!page->detailWidget()->isHidden());
    check("the stopped fan's rows: 0 RPM, then 1500 RPM three times");
    QCOMPARE(rowTexts(page->detailWidget()->fanWidget()),
             (QStringList{QStringLiteral("0 转/分"), QStringLiteral("1500 转/分"), QStringLiteral("1500 转/分"),
                          QStringLiteral("1500 转/分")}));
    page->detailWidget()->returnButton()->click();

    emit items.value({3, 0})->signal_itemDoubleClick();
    QTRY_VERIFY(!page->detailWidget()->isHidden());
    check("the weak supply's rows: 4.5V, then 5V");
    const QStringList supplies = rowTexts(page->detailWidget()->powerWidget());
    QVERIFY2(!supplies.isEmpty(), "no supply rows");
    QCOMPARE(supplies.first(), QStringLiteral("4.5V"));
    for (int i = 1; i < supplies.size(); ++i)
        QCOMPARE(supplies.at(i), QStringLiteral("5V"));
    page->detailWidget()->returnButton()->click();
    QTRY_VERIFY(page->detailWidget()->isHidden());
}

// The device page shows the first sending device, the 16-port card, on its
// backup page: ports paired p with p + 8.
void TestEndToEndMonitorViews::theDevicePictureShowsThePairs()
{
    QVERIFY(openFirstDevice(m_hub.get(), Card16));
    const QList<DeviceWidget*> pictures = picturesOf(m_hub.get());
    QCOMPARE(pictures.size(), 1);
    DeviceWidget* picture = pictures.first();
    check("the 16-port card on its backup page: 16 ports in 8 pairs, 1 over 9 to 8 over 16");
    QCOMPARE(picture->displayType(), 2);
    QCOMPARE(picture->netportCount(), 16);
    const QList<netportitems*> pairs = picture->pairWidgets();
    QCOMPARE(pairs.size(), 8);
    for (int p = 0; p < 8; ++p) {
        QCOMPARE(pairs.at(p)->upperWidget()->upperNumber()->text(), QString::number(p + 1));
        QCOMPARE(pairs.at(p)->lowerWidget()->lowerNumber()->text(), QString::number(p + 9));
    }
}

// The card pair's screen keeps the default configuration: no monitor cards
// collected, fans collected in the record. One of its cabinets has no monitor
// card; another one's fan stops.
void TestEndToEndMonitorViews::fansAreWatchedAsTheConfigurationShowsThem()
{
    const QString pairScreen = screenOf(m_model, Pair) ? screenOf(m_model, Pair)->getStrScreenName() : QString();
    QVERIFY(!pairScreen.isEmpty());
    QVERIFY(status(Pair + QStringLiteral("|0|0|1"),
                   {{QStringLiteral("monitorCard"), QJsonObject{{QStringLiteral("fans"), QJsonArray{0, 1500, 1500, 1500}}}}}));
    QVERIFY(refresh());
    ScreenMonitorWidget* realTime = screenPageOf(m_hub.get(), Pair);
    QVERIFY(realTime);
    QMap<QPair<int, int>, CabinetBaseItem*> items = itemsOf(realTime);
    CabinetBaseItem* without = items.value({1, 0});
    CabinetBaseItem* stopped = items.value({0, 1});
    QVERIFY(without && stopped);

    check("by default a cabinet without monitor card raises no fan or supply alarm");
    QCOMPARE(tipText(without, CabinetsItemToolTipWidget::Fan), QString());
    QCOMPARE(tipText(without, CabinetsItemToolTipWidget::Power), QString());
    QCOMPARE(without->cabinetBackGroundColor(), Normal);

    m_hub->setCurrentMonitorType(MonitorType_MonitorConfig);
    QVERIFY(m_hub->configurationPage()->inherits("monitorhub::MonitorConfigWidget"));
    auto* config = static_cast<MonitorConfigWidget*>(m_hub->configurationPage());
    QTRY_VERIFY(config->isVisible() && !config->isUpdating() && config->screenSelector()->screenBoxes().size() == 2);
    // Only the pair's screen selected, as the user leaves it ticked alone;
    // the boxes stand in the configuration's screen order.
    const QList<ScreenMonitorConfig*> screens = m_model.getMonitorConfigData()->getLsScreenConfigData();
    const QList<QCheckBox*> boxes = config->screenSelector()->screenBoxes();
    for (int i = 0; i < boxes.size(); ++i) {
        if (boxes.at(i)->isChecked() != (screens.value(i) && screens.at(i)->getStrScreenName() == pairScreen))
            boxes.at(i)->click();
    }
    QTRY_COMPARE(config->selectedScreens(), QList<QString>{pairScreen});

    check("the configuration page: monitor cards off, so fans shown off; and none is judged");
    QVERIFY(!config->monitorCardBox()->isChecked());
    QVERIFY(!config->rowCheckBox(MonitorConfigWidget::RowFan)->isChecked());
    QVERIFY(!config->rowCheckBox(MonitorConfigWidget::RowFan)->isEnabled());
    m_hub->setCurrentMonitorType(MonitorType_RealTime);
    QVERIFY(refresh());
    QCOMPARE(tipText(stopped, CabinetsItemToolTipWidget::Fan), QString());
    QVERIFY(!realTime->chart(ScreenMonitorWidget::RowFan)->isVisibleTo(realTime));
    check("the stopped fan's cabinet page: its fan rows not watched either");
    emit stopped->signal_itemDoubleClick();
    QTRY_VERIFY(realTime->detailWidget() && !realTime->detailWidget()->isHidden());
    QVERIFY(!realTime->detailWidget()->fanWidget()->isEnabled());
    QVERIFY(realTime->detailWidget()->fanWidget()->blinkKinds().isEmpty());
    realTime->detailWidget()->returnButton()->click();
    QTRY_VERIFY(realTime->detailWidget()->isHidden());

    check("monitor cards ticked on the page: fans shown on, and the stopped one raises its alarm");
    m_hub->setCurrentMonitorType(MonitorType_MonitorConfig);
    config->monitorCardBox()->click();
    QVERIFY(config->rowCheckBox(MonitorConfigWidget::RowFan)->isChecked());
    QVERIFY(config->rowCheckBox(MonitorConfigWidget::RowFan)->isEnabled());
    m_hub->setCurrentMonitorType(MonitorType_RealTime);
    QVERIFY(refresh());
    QCOMPARE(tipText(stopped, CabinetsItemToolTipWidget::Fan), QStringLiteral("告警"));
    QCOMPARE(tipText(without, CabinetsItemToolTipWidget::Fan), QString());
    emit stopped->signal_itemDoubleClick();
    QTRY_VERIFY(!realTime->detailWidget()->isHidden());
    QVERIFY(realTime->detailWidget()->fanWidget()->isEnabled());
    QVERIFY(!realTime->detailWidget()->fanWidget()->blinkKinds().isEmpty());
    realTime->detailWidget()->returnButton()->click();
    QTRY_VERIFY(realTime->detailWidget()->isHidden());

    // As it was for the tests after this one.
    m_hub->setCurrentMonitorType(MonitorType_MonitorConfig);
    config->monitorCardBox()->click();
    m_hub->setCurrentMonitorType(MonitorType_RealTime);
    QVERIFY(status(Pair + QStringLiteral("|0|0|1"),
                   {{QStringLiteral("monitorCard"), QJsonObject{{QStringLiteral("fans"), QJsonArray{1500, 1500, 1500, 1500}}}}}));
    QVERIFY(refresh());
}

void TestEndToEndMonitorViews::aReceivingCardFallsSilent()
{
    const qint64 fault = m_server.arm(R"({"kind":"dead","select":{"target":"COM5|0|4|0"}})");
    QVERIFY(fault > 0);
    QVERIFY(refresh());
    check("a silent receiving card: its cabinet offline, the others online");
    CabinetInScreenModelData* silent = findCabinet(m_model, Card16, 0, 4, 0);
    QVERIFY(silent);
    QVERIFY(!silent->getIsOnline());
    QCOMPARE(statisticsOf(screenOf(m_model, Card16)).value(collectOnline), (QVector<int>{0, 7, 1}));
    check("the screen page draws it offline, its hover panel says 故障");
    CabinetBaseItem* item = itemsOf(m_hub.get()).value({4, 0});
    QVERIFY(item);
    QVERIFY(item->getIsDrawOffline());
    QCOMPARE(tipText(item, CabinetsItemToolTipWidget::Connect), QStringLiteral("故障"));
    QCOMPARE(m_hub->screenPage()->chart(ScreenMonitorWidget::RowConnection)->values(), (QList<int>{0, 7, 1}));

    QCOMPARE(m_server.control({{QStringLiteral("cmd"), QStringLiteral("disarm")}, {QStringLiteral("id"), fault}}), 1);
    QVERIFY(refresh());
    check("the card answers again: its cabinet online at the next refresh, and so drawn");
    QVERIFY(findCabinet(m_model, Card16, 0, 4, 0)->getIsOnline());
    QVERIFY(!itemsOf(m_hub.get()).value({4, 0})->getIsDrawOffline());
    QCOMPARE(itemsOf(m_hub.get()).value({4, 0})->cabinetBackGroundColor(), Normal);
}

void TestEndToEndMonitorViews::aMonitorCardGoes()
{
    // Its cabinet page is open, and shown, when the card goes.
    showFirstScreen(m_hub.get());
    ScreenMonitorWidget* page = m_hub->screenPage();
    emit itemsOf(m_hub.get()).value({5, 0})->signal_itemDoubleClick();
    QTRY_VERIFY(page->detailWidget() && !page->detailWidget()->isHidden());
    QCOMPARE(page->detailWidget()->monitorCardIcon()->property("class").toString(), QStringLiteral("NormalMonitorCard"));
    QCOMPARE(rowTexts(page->detailWidget()->fanWidget()).value(0), QStringLiteral("1500 转/分"));

    QVERIFY(status(Card16 + QStringLiteral("|0|5|0"), {{QStringLiteral("monitorCard"), false}}));
    QVERIFY(refresh());
    check("the open cabinet page follows: the monitor card abnormal, its fans without a reading");
    QVERIFY(!page->detailWidget()->isHidden());
    QCOMPARE(page->detailWidget()->monitorCardIcon()->property("class").toString(),
             QStringLiteral("RedundancyMonitorCard"));
    QCOMPARE(rowTexts(page->detailWidget()->fanWidget()).value(0), QStringLiteral("N/A"));
    page->detailWidget()->returnButton()->click();
    QTRY_VERIFY(page->detailWidget()->isHidden());
    check("the monitor card gone: the cabinet online, its monitor card not");
    CabinetInScreenModelData* cabinet = findCabinet(m_model, Card16, 0, 5, 0);
    QVERIFY(cabinet);
    QVERIFY(cabinet->getIsOnline());
    QVERIFY(!cabinet->getMonitorDataModel()->monitorCardMonitorData()->getIsOnline());
    QVERIFY(findCabinet(m_model, Card16, 0, 6, 0)->getMonitorDataModel()->monitorCardMonitorData()->getIsOnline());
}

void TestEndToEndMonitorViews::aDeviceGoes()
{
    const qint64 fault = m_server.arm(R"({"kind":"dead","select":{"target":"COM6|1"}})");
    QVERIFY(fault > 0);
    // The monitor server takes the new device list at the next connect, which
    // the main program asks for with a reconnect; a full refresh follows.
    QVERIFY(reconnect());
    QVERIFY(refresh());
    check("the backup device gone: the pair's port lists its master only");
    QCOMPARE(devicesOf(m_model, Pair).size(), 1);
    QCOMPARE(devicesOf(m_model, Pair).first()->getDeviceId(), 0);
    QCOMPARE(devicesOf(m_model, Card16).size(), 1);

    QCOMPARE(m_server.control({{QStringLiteral("cmd"), QStringLiteral("disarm")}, {QStringLiteral("id"), fault}}), 1);
    // The table change may itself bring a connect before the reconnect is
    // asked for; the reconnect then waits for the next one.
    QVERIFY(QTest::qWaitFor(
        [this] {
            reconnect(10000);
            return refresh() && devicesOf(m_model, Pair).size() == 2;
        },
        RefreshBoundMs * 2));
    check("the device back: both again");
    QCOMPARE(writesInLog(), QStringList());
}

// The 16-port card, whose picture the device page shows, leaves the table:
// the next notifications show the pair's master instead, first with its
// device-level role, then, the roles cleared on the rig, above its backup.
void TestEndToEndMonitorViews::theShownDeviceGoes()
{
    QCOMPARE(picturesOf(m_hub.get()).value(0) ? picturesOf(m_hub.get()).first()->netportCount() : -1, 16);
    const qint64 fault = m_server.arm(R"({"kind":"dead","select":{"target":"COM5|0"}})");
    QVERIFY(fault > 0);
    QVERIFY(reconnect());
    QVERIFY(refresh());
    QVERIFY(devicesOf(m_model, Card16).isEmpty());
    check("the device page shows the pair's master with its role: one picture of 4 ports");
    if (!m_hub->devicePage()->currentDevice() || m_hub->devicePage()->currentDevice()->getStrCommPortName() != Pair)
        QVERIFY(openFirstDevice(m_hub.get(), Pair));
    QCOMPARE(m_hub->devicePage()->currentDevice()->getDeviceId(), 0);
    QList<DeviceWidget*> pictures = picturesOf(m_hub.get());
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first()->displayType(), 4);
    QCOMPARE(pictures.first()->portWidgets().size(), 4);
    check("the screen page keeps drawing what it holds, without a crash");
    for (CabinetBaseItem* item : itemsOf(m_hub.get()))
        QVERIFY(item->getCabinetInfo());

    QVERIFY(status(Pair + QStringLiteral("|0"), {{QStringLiteral("backupRole"), QStringLiteral("none")}}));
    QVERIFY(status(Pair + QStringLiteral("|1"), {{QStringLiteral("backupRole"), QStringLiteral("none")}}));
    // Passes queued by the device change may still answer with what they
    // read before; a later one brings the roles.
    QVERIFY(QTest::qWaitFor(
        [this] {
            return refreshOnce() && devicesOf(m_model, Pair).size() == 2
                && devicesOf(m_model, Pair).at(0)->getDevHotBackupType() == deviceHotBackupNone
                && devicesOf(m_model, Pair).at(1)->getDevHotBackupType() == deviceHotBackupNone;
        },
        RefreshBoundMs));
    check("without roles: master above backup, two pictures of 4 ports");
    QCOMPARE(m_hub->devicePage()->displayType(), 3);
    pictures = picturesOf(m_hub.get());
    QCOMPARE(pictures.size(), 2);
    for (DeviceWidget* picture : pictures) {
        QCOMPARE(picture->displayType(), 3);
        QCOMPARE(picture->portWidgets().size(), 4);
    }
    QCOMPARE(writesInLog(), QStringList());
}

bool TestEndToEndMonitorViews::reconnect(int boundMs)
{
    QSignalSpy spy(m_client.get(), &MonitorClientProxy::singal_sendToModel);
    m_client->sendCmd(Cmd_ReconnectDevice);
    const bool ok = QTest::qWaitFor(
        [&spy] {
            for (const QList<QVariant>& args : spy) {
                if (args.at(1).value<enum_socket_cmd_Type>() == Cmd_ReconnectDevice)
                    return true;
            }
            return false;
        },
        boundMs);
    return ok;
}

QTEST_MAIN(TestEndToEndMonitorViews)
#include "tst_e2e_monitorviews.moc"
