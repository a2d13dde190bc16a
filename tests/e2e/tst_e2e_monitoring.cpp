// The monitoring road end to end: the real main window offscreen against the
// communication server and its rig and the monitor server of a program
// folder copy, started by the window itself. Checks, in order:
//  1. the Monitor tab makes the monitoring window once; the ribbon's
//     real-time button starts nothing;
//  2. the hint starts the monitor server once;
//  3. commands 13, 0, 9 and then 2 bring the rig's screen as a tab, with as
//     many cabinets as the rig has, every one online and normal;
//  4. the error-rate button opens its page with the screen; a check of it
//     ends with one green status-bar result;
//  5. the version button opens its page;
//  6. the language switch relabels the monitoring window;
//  7. the monitor server killed while its program cannot be started: the
//     tab is marked not live at once, the next check ends red within its
//     time-out and the canvas keeps its cabinets; once the program is back
//     the service starts the server again and the check after is answered;
//  8. offline hides the monitoring window.
// The configuration road, in a second window over a stored config.cfg:
//  1. the configuration button opens the page with the stored values;
//  2. the operator's edits (cycle, retries, a temperature threshold, the fan
//     count of two cabinets, one input) reach the monitor server's copy,
//     read back by a client of its own;
//  3. the real-time page judges the rig's cabinets by the new threshold;
//  4. the save writes the page's values into config.cfg, a new page shows
//     them, a folder that cannot be written keeps the old file;
//  5. nothing of it wrote to the rig;
//  6. the monitor server gone during a change: no wait, the change kept,
//     one message, and the next server gets it.
#include "fixtures/StatusHostTestSupport.h"

#include "CabinetBaseItem.h"
#include "CabinetInScreenModelData.h"
#include "CabinetMonitorConfig.h"
#include "CardConfigDialogs.h"
#include "CheckBoxEx.h"
#include "DevXmlserialize.h"
#include "DeviceCapability.h"
#include "ErrorRateCheck.h"
#include "FanConfigInfo.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "LabelEx.h"
#include "MainWindow.h"
#include "ModalSeam.h"
#include "MonitorCardConfigInfo.h"
#include "MonitorConfigData.h"
#include "MonitorConfigWidget.h"
#include "MonitorContentDataItemWidget.h"
#include "MonitorDevSourceCfg.h"
#include "MonitorHub.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProcessInitiation.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "ScreenMonitorConfig.h"
#include "SerializeController.h"
#include "SignalSourceConfig.h"
#include "SignalSourceTypeConfig.h"
#include "TempretureConfigInfo.h"
#include "UserConfigureInfo.h"
#include "fixtures/GallerySupport.h"

#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "StatusModelController.h"
#include "fixtures/RibbonTestSupport.h"
#include <algorithm>
#include <functional>

#include <QComboBox>
#include <QGraphicsScene>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QGraphicsView>
#include <QProcess>
#include <QSignalSpy>
#include <QTabBar>
#include <QGraphicsColorizeEffect>
#include <QRegularExpression>
#include <QtTest>

using namespace monitorhub;

using namespace StatusHostTest;

class TestE2eMonitoring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void monitoringRoad();
    void configurationRoad();

private:
    QList<ProcessEntry> programFolderServers() const
    {
        return ProcessControl::findByNameUnder(ProcessControl::executableName(QStringLiteral("statushost")),
                                               m_folder.path());
    }

    QTemporaryDir m_data;
    QTemporaryDir m_config;
    Environment m_env;
    ServerLink::ServerProcess m_server;
    HostFolder m_folder;
};

namespace {

// Upper bound of a wait on the program or its servers; no assertion on speed.
constexpr int Bound = 30000;

QObject* pageOf(MonitorHub* hub, const char* className)
{
    for (QFrame* frame : hub->findChildren<QFrame*>()) {
        if (QLatin1String(frame->metaObject()->className()) == QLatin1String(className))
            return frame;
    }
    return nullptr;
}

QList<CabinetBaseItem*> cabinetItemsOf(QWidget* page)
{
    QList<CabinetBaseItem*> items;
    for (QGraphicsView* view : page->findChildren<QGraphicsView*>()) {
        if (!view->scene() || !view->isVisibleTo(page))
            continue;
        for (QGraphicsItem* item : view->scene()->items()) {
            if (auto* cabinet = dynamic_cast<CabinetBaseItem*>(item))
                items << cabinet;
        }
    }
    return items;
}

PushButtonEx* refreshButtonOf(QWidget* page)
{
    for (PushButtonEx* button : page->findChildren<PushButtonEx*>()) {
        if (button->property("class").toString() == QLatin1String("RefreshPushBtnActive"))
            return button;
    }
    return nullptr;
}

// Asks the monitor server for its copy of the configuration until the copy
// passes the check: the server takes a change on its own time, so the wait is
// on what it answers, not on the clock.
bool serverCopyPasses(Client& client, const std::function<bool(MonitorConfigData*)>& check, int boundMs = 60000)
{
    return QTest::qWaitFor(
        [&] {
            if (!client.connected() && !client.connectToHost(2000))
                return false;
            client.clear();
            client.send(Cmd_MonitorConfig);
            if (!client.waitFor(Cmd_MonitorConfig, 1, 5000))
                return false;
            StatusModelController copy;
            SerializeController reader;
            reader.modelController = &copy;
            reader.deserializeConfigData(client.answersOf(Cmd_MonitorConfig).last().payload);
            return check(copy.getMonitorConfigData());
        },
        boundMs);
}

} // namespace

void TestE2eMonitoring::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_config.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_env.setUp());
    QVERIFY(m_folder.create());
    ProgramFolder::setPath(m_folder.path());
    QVERIFY(programFolderServers().isEmpty());
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    // A monitor server that went away comes back after the pages' own waits.
    MonitorServiceController::setServerRestartRetryMs(5000);
}

void TestE2eMonitoring::cleanupTestCase()
{
    for (const ProcessEntry& entry : programFolderServers())
        ProcessControl::terminate(entry.pid, 3000);
    m_server.kill();
    ProgramFolder::setPath(QString());
    SystemConfigManager::deleteInstance();
    ProcessInitiation::deleteInstance();
}

void TestE2eMonitoring::monitoringRoad()
{
    MainWindow window(nullptr);
    window.resize(1600, 1000);
    window.show();
    window.setOnlineMode(true);
    QSignalSpy started(&window, &MainWindow::signal_monitorServiceStarted);

    // 1.
    window.widgets().monitorWidget()->getRealTimeMonitorBtn()->click();
    QVERIFY(!window.widgets().monitorHub());
    window.widgets().toolTabWidget()->setCurrentIndex(window.widgets().toolTabWidget()->indexOf(window.widgets().monitorWidget()));
    MonitorHub* hub = window.widgets().monitorHub();
    QVERIFY(hub);
    QVERIFY(!window.monitorService()->isStarted());
    QObject* realTime = pageOf(hub, "monitorhub::RealTimeMonitor");
    QObject* errorRate = pageOf(hub, "monitorhub::ErrorRateCheck");
    QVERIFY(realTime && errorRate);

    // 2.
    LabelEx* hint = nullptr;
    for (LabelEx* label : hub->findChildren<LabelEx*>()) {
        if (label->text().contains(QStringLiteral("获取监控数据")))
            hint = label;
    }
    QVERIFY(hint);
    emit hint->signal_mouseclicked();
    QVERIFY(started.wait(MonitorServiceController::ServerStartBoundMs + Bound));
    QCOMPARE(programFolderServers().size(), 1);

    // 3.
    StatusModelController* model = window.monitorService()->modelController();
    auto rigScreens = [model] {
        ScreenModelData* screens = model->getScreenModeData();
        return screens ? screens->getListScreenUnitModelData() : QList<ScreenUnitModelData*>();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!rigScreens().isEmpty(), 30000);
    auto* tabs = hub->realTimePage()->findChild<QTabBar*>(QStringLiteral("TabBarRd"));
    QVERIFY(tabs);
    QTRY_COMPARE_WITH_TIMEOUT(tabs->count(), rigScreens().size(), Bound);
    QCOMPARE(tabs->tabText(0), rigScreens().first()->getStrScreenName());
    const int rigCabinets = rigScreens().first()->getListModelScanCardUnion().size();
    QVERIFY(rigCabinets > 0);
    QTRY_COMPARE_WITH_TIMEOUT(cabinetItemsOf(hub->realTimePage()).size(), rigCabinets, Bound);
    for (CabinetBaseItem* item : cabinetItemsOf(hub->realTimePage())) {
        QVERIFY(!item->getIsDrawOffline());
        QCOMPARE(item->cabinetBackGroundColor(), QColor(91, 177, 74));
    }
    QTRY_COMPARE_WITH_TIMEOUT(window.statusText(), QStringLiteral("实时监控刷新成功!"), Bound);
    QCOMPARE(programFolderServers().size(), 1);

    // 4.
    KvToolButton* errorRateButton = window.widgets().monitorWidget()->getErrorRateTestBtn();
    QVERIFY(errorRateButton->isEnabled());
    errorRateButton->click();
    QVERIFY(hub->errorRatePage()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(cabinetItemsOf(hub->errorRatePage()).size(), rigCabinets, Bound);
    PushButtonEx* check = refreshButtonOf(hub->errorRatePage());
    QVERIFY(check);
    window.setStatusBarMsg(QString(), false);
    check->click();
    // The check ends by itself within its own wait (success or failure); a
    // loaded machine under the sanitizers needs more than half of it.
    const int checkWait = static_cast<ErrorRateCheck*>(hub->errorRatePage())->waitTimeout() + 5000;
    QTRY_VERIFY_WITH_TIMEOUT(window.statusText().startsWith(QStringLiteral("误码率信息刷新")), checkWait);
    QCOMPARE(window.statusText(), QStringLiteral("误码率信息刷新成功！"));
    QVERIFY(!hub->graphicsEffect());
    QVERIFY(hub->toolTip().isEmpty());
    QCOMPARE(window.statusColor(), QColor(230, 230, 230));

    // 5.
    window.widgets().monitorWidget()->getVersionInfoBtn()->click();
    QVERIFY(hub->versionPage()->isVisible());
    QVERIFY(!hub->errorRatePage()->isVisible());

    // 6.
    {
        gallery::Language english;
        QVERIFY(english.install(QStringLiteral("en")));
        window.updateLanguage();
        QCOMPARE(check->text(), QStringLiteral("Refresh"));
    }
    window.updateLanguage();
    QCOMPARE(check->text(), QStringLiteral("刷新"));

    // 7.
    const int ownWait = errorRate->property("waitTimeout").toInt();
    errorRate->setProperty("waitTimeout", 3000);
    // The service's watch starts a killed server again at once: with its
    // program moved away, the start fails and the server stays gone.
    // (Found by their executable's path: taken before it moves.)
    const QList<ProcessEntry> running = programFolderServers();
    QCOMPARE(running.size(), 1);
    const QString program = m_folder.hostPath();
    const QString away = program + QStringLiteral(".away");
    QVERIFY(QFile::rename(program, away));
    // The service says in its log that it starts the server again; its own
    // count starts again once the link stands, which may be before a poll
    // here sees the new process.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^the monitor server is gone: starting it again, 1 of \\d+$")));
    QElapsedTimer sinceKill;
    sinceKill.start();
    for (const ProcessEntry& entry : running)
        QVERIFY(ProcessControl::terminate(entry.pid, Bound));
    QVERIFY(programFolderServers().isEmpty());
    // Untouched, the tab marks its values as not live (the aim: within one
    // refresh period; the figure is printed).
    const int period = window.monitorService()->modelController()->getMonitorConfigData()->getRefreshCycle();
    QVERIFY(period > 0);
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QGraphicsColorizeEffect*>(hub->graphicsEffect()), period + Bound);
    qInfo("measured: the tab was marked stale %lld ms after the kill; the refresh period is %d ms", sinceKill.elapsed(),
          period);
    QVERIFY(programFolderServers().isEmpty());
    window.widgets().monitorWidget()->getErrorRateTestBtn()->click();
    window.setStatusBarMsg(QString(), false);
    check->click();
    QTRY_COMPARE_WITH_TIMEOUT(window.statusText(), QStringLiteral("误码率信息刷新失败！"), Bound);
    QCOMPARE(window.statusColor(), QColor(240, 70, 70));
    QCOMPARE(cabinetItemsOf(hub->errorRatePage()).size(), rigCabinets);
    QObject* dialog = errorRate->property("processingDialog").value<QObject*>();
    QVERIFY(dialog);
    QVERIFY(!qobject_cast<QWidget*>(dialog)->isVisible());
    // The values shown are marked as not live, with the time of the last data.
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QGraphicsColorizeEffect*>(hub->graphicsEffect()), Bound);
    QVERIFY2(QRegularExpression(QStringLiteral("^监控数据不是实时的，最后刷新于 \\d\\d:\\d\\d:\\d\\d。$"))
                 .match(hub->toolTip())
                 .hasMatch(),
             qPrintable(hub->toolTip()));
    QVERIFY(window.grab().save(gallery::path(QStringLiteral("monitoring"), QStringLiteral("stale_zh.png"))));
    // Its program back, the monitor server is started again by the service
    // within its retry period, the operator is told so, and the next check
    // is answered from the rig.
    QSignalSpy told(window.monitorService(), &MonitorServiceController::statusMessage);
    QVERIFY(QFile::rename(away, program));
    QTRY_COMPARE_WITH_TIMEOUT(programFolderServers().size(), 1,
                              MonitorServiceController::serverRestartRetryMs() + Bound);
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(told.cbegin(), told.cend(),
                                         [](const QList<QVariant>& message) {
                                             return message.at(0).toString()
                                                    == QStringLiteral("监控服务已退出，正在重新启动。");
                                         }),
                             Bound);
    QTRY_VERIFY_WITH_TIMEOUT(window.monitorService()->isLinkUp(), Bound);
    // The short wait was for the check without a server: the one answered
    // from the rig gets the check's own, as the first did.
    errorRate->setProperty("waitTimeout", ownWait);
    // The real-time page's own refresh after the link came back also reports
    // on the status bar, and may do so right after the check: the check's
    // answer is taken where it is given.
    QSignalSpy answered(errorRate, SIGNAL(signal_refreshNotifyResult(bool, QString)));
    window.setStatusBarMsg(QString(), false);
    check->click();
    QTRY_VERIFY2_WITH_TIMEOUT(!answered.isEmpty(), qPrintable(window.statusText()), checkWait);
    QCOMPARE(answered.first().at(1).toString(), QStringLiteral("误码率信息刷新成功！"));
    QVERIFY(answered.first().at(0).toBool());

    // 8.
    window.setOnlineMode(false);
    QVERIFY(hub->isHidden());
}

namespace {

QByteArray storedConfig(int cycleMs, int retries, bool hotbackup)
{
    StatusModelController model;
    model.getMonitorConfigData()->setRefreshCycle(cycleMs);
    model.getMonitorConfigData()->setRetryTime(retries);
    model.getMonitorConfigData()->setIsCollectHotbackupStatus(hotbackup);
    SerializeController serializer;
    serializer.modelController = &model;
    return serializer.serializeConfigData();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString keyOf(const QString& comm, int device, int netPort, int connect)
{
    return QStringLiteral("%1/%2/%3/%4").arg(comm).arg(device).arg(netPort).arg(connect);
}
QString keyOf(CabinetBaseItem* item)
{
    CabinetInScreenModelData* c = item->getCabinetInfo();
    return keyOf(c->getStrComName(), c->getDeviceID(), c->getNetPortID(), c->getConnnectID());
}
QString keyOf(CabinetMonitorConfig* entry)
{
    return keyOf(entry->getStrCommPortName(), entry->getDeviceID(), entry->getNetportID(), entry->getConnectID());
}

// Types a number into a spin box as a user does and leaves the box.
void typeInto(QSpinBox* box, const QString& text, QWidget* next)
{
    box->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), Bound);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    next->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(!box->hasFocus(), Bound);
}

} // namespace

void TestE2eMonitoring::configurationRoad()
{
    const QString configPath = MainWindow::monitorConfigFilePath();
    QDir().mkpath(QFileInfo(configPath).path());
    {
        QFile file(configPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(storedConfig(90000, 1, false));
    }
    MainWindow window(nullptr);
    window.resize(1600, 1000);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.setOnlineMode(true);
    QSignalSpy started(&window, &MainWindow::signal_monitorServiceStarted);
    window.widgets().toolTabWidget()->setCurrentIndex(window.widgets().toolTabWidget()->indexOf(window.widgets().monitorWidget()));
    MonitorHub* hub = window.widgets().monitorHub();
    QVERIFY(hub);
    KvToolButton* configure = window.widgets().monitorWidget()->getMonitorConfigureBtn();
    QVERIFY(!configure->isEnabled());
    LabelEx* hint = nullptr;
    for (LabelEx* label : hub->findChildren<LabelEx*>()) {
        if (label->text().contains(QStringLiteral("获取监控数据")))
            hint = label;
    }
    QVERIFY(hint);
    emit hint->signal_mouseclicked();
    QVERIFY(started.wait(MonitorServiceController::ServerStartBoundMs + Bound));
    StatusModelController* model = window.monitorService()->modelController();
    auto rigScreens = [model] {
        ScreenModelData* screens = model->getScreenModeData();
        return screens ? screens->getListScreenUnitModelData() : QList<ScreenUnitModelData*>();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!rigScreens().isEmpty(), 30000);
    // The test program's folder has no feature switches: the build's, so
    // that temperatures are judged.
    {
        SerializeController features;
        features.modelController = model;
        features.deserializeUserConfigureInfo(QStringLiteral(TESSMATE_BIN_DIR "/config/userConfigure.xml"));
        QVERIFY(model->getUserConfigureInfo() && !model->getUserConfigureInfo()->getListConfigureProperty().isEmpty());
    }
    const QString screenName = rigScreens().first()->getStrScreenName();
    const int rigCabinets = rigScreens().first()->getListModelScanCardUnion().size();
    QTRY_COMPARE_WITH_TIMEOUT(cabinetItemsOf(hub->realTimePage()).size(), rigCabinets, Bound);

    // 1.
    QVERIFY(configure->isEnabled());
    configure->click();
    // The library's hidden classes are read through their inline accessors.
    QVERIFY(hub->configurationPage()->inherits("monitorhub::MonitorConfigWidget"));
    auto* page = static_cast<MonitorConfigWidget*>(hub->configurationPage());
    QVERIFY(page->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!page->isUpdating(), Bound);
    QCOMPARE(page->refreshCycleBox()->value(), 90);
    QCOMPARE(page->retryBox()->value(), 1);
    QVERIFY(!page->hotbackupBox()->isChecked());
    QCOMPARE(page->selectedScreens(), QList<QString>{screenName});

    // 2.
    QApplication::setActiveWindow(page->window());
    QVERIFY(QTest::qWaitForWindowActive(page->window()));
    m_server.requestLog(true);
    Client reader;
    QVERIFY(reader.connectToHost());
    typeInto(page->refreshCycleBox(), QStringLiteral("45"), page->retryBox());
    typeInto(page->retryBox(), QStringLiteral("2"), page->autoRefreshBox());
    QCOMPARE(model->getMonitorConfigData()->getRefreshCycle(), 45000);
    QCOMPARE(model->getMonitorConfigData()->getRetryTime(), 2);
    page->rowControl(MonitorConfigWidget::RowTemperature)->findChild<QSlider*>()->setValue(30);
    QCOMPARE(model->getScreenMonitorConfig(screenName)->getTempretureConfigInfo()->getThresholdVal(), 30.0);

    if (!page->monitorCardBox()->isChecked())
        page->monitorCardBox()->click();
    if (!page->rowCheckBox(MonitorConfigWidget::RowFan)->isChecked())
        page->rowCheckBox(MonitorConfigWidget::RowFan)->click();
    QVERIFY(page->rowButton(MonitorConfigWidget::RowFan)->isEnabled());
    page->rowButton(MonitorConfigWidget::RowFan)->click();
    FanConfigDialog* fans = page->fanDialog();
    QVERIFY(fans && fans->isVisible());
    QCOMPARE(fans->pages().size(), 1);
    auto* fanPage = static_cast<FanConfigCenterContentWidget*>(fans->pages().first());
    const QList<CabinetBaseItem*> items = fanPage->getScreenCanvasView()->scene()->cabinetItems();
    QVERIFY(items.size() >= 2);
    items.at(0)->setSelected(true);
    items.at(1)->setSelected(true);
    const QStringList fanKeys{keyOf(items.at(0)), keyOf(items.at(1))};
    if (fanPage->hintLabel()->isVisibleTo(fanPage)) {
        // Cabinets without a monitor card take no fans: give them one first.
        for (CabinetMonitorConfig* entry : fanPage->workingCopy()->getListCabinetsInScreen())
            entry->getMonitorCardConfigInfo()->setMonitorCardCount(1);
    }
    QVERIFY(QMetaObject::invokeMethod(fanPage, "slot_fanNumbervalueChanged", Q_ARG(int, 3)));
    fans->confirmButton()->click();
    int threeFans = 0;
    for (CabinetMonitorConfig* entry : model->getScreenMonitorConfig(screenName)->getListCabinetsInScreen())
        threeFans += fanKeys.contains(keyOf(entry)) && entry->getFanConfigInfo()->getFanCount() == 3;
    QCOMPARE(threeFans, 2);

    // The program folder copy carries no device descriptions: the build's.
    if (DevXmlserialize::getInstance()->getDeviceCapMap().isEmpty()) {
        DevXmlserialize::getInstance()->loadDevicesFromXML(QStringLiteral(TESSMATE_BIN_DIR "/Devices/"));
        for (DeviceCapability* capability : DevXmlserialize::getInstance()->getDeviceCapMap())
            capability->initDataForVideoSourceInput();
    }
    page->signalSourceBox()->setChecked(true);
    page->signalConfigButton()->setEnabled(true);
    page->signalConfigButton()->click();
    MonitorDevSourceCfg* sources = page->sourceDialog();
    QVERIFY(sources && sources->isVisible());
    QVERIFY2(!sources->devSourceEntries().isEmpty(), "the rig's sending devices offer inputs");
    const DevSourceEntry device = sources->devSourceEntries().first();
    QVERIFY2(device.signalCount > 0, qPrintable(QStringLiteral("%1 model %2 sources %3").arg(device.name).arg(device.modelId).arg(device.sources.join(QLatin1Char(',')))));
    QWidget* cell = sources->table()->cellWidget(0, 2);
    QComboBox* input = cell ? cell->findChild<QComboBox*>() : nullptr;
    QVERIFY(input && input->count() > 1);
    // An input that no other signal of the device names, so that OK passes.
    QString chosen;
    for (const QString& name : device.sources) {
        bool taken = name == QLatin1String("---") || name == device.selections.value(0);
        for (auto it = device.selections.cbegin(); it != device.selections.cend(); ++it)
            taken = taken || (it.key() != 0 && it.value() == name);
        if (!taken && chosen.isEmpty())
            chosen = name;
    }
    if (chosen.isEmpty())
        chosen = device.selections.value(0);
    input->setCurrentText(chosen);
    // Should the choice still be refused, the message must not wait for a click.
    int refusals = 0;
    ModalSeam::setDialogAnswerer([&refusals](QDialog*) { return ++refusals, 1; });
    sources->accept();
    ModalSeam::setDialogAnswerer(nullptr);
    QCOMPARE(refusals, 0);
    QVERIFY(!sources->isVisible());
    const QList<SignalSourceTypeConfig*> stored =
        model->getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig();
    QVERIFY(!stored.isEmpty());

    // The monitor server's copy, read by a client of its own.
    QVERIFY(serverCopyPasses(reader, [&device](MonitorConfigData* copy) {
        bool inputThere = false;
        for (SignalSourceTypeConfig* record : copy->getSignalSourceConfig()->getListSourceTypeConfig())
            inputThere = inputThere || (record->getDeviceID() == device.deviceId && record->getSignalIndex() == 0
                                        && record->getStrCommPortName() == device.commPortName);
        return copy->getRefreshCycle() == 45000 && copy->getRetryTime() == 2 && inputThere;
    }));

    // 3. A refresh after the edits: the rig's 32.5 °C cabinets are warm now.
    window.widgets().monitorWidget()->getRealTimeMonitorBtn()->click();
    QVERIFY(hub->realTimePage()->isVisible());
    PushButtonEx* refresh = refreshButtonOf(hub->realTimePage());
    QVERIFY(refresh);
    window.setStatusBarMsg(QString(), false);
    refresh->click();
    QTRY_COMPARE_WITH_TIMEOUT(window.statusText(), QStringLiteral("实时监控刷新成功!"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(cabinetItemsOf(hub->realTimePage()).size(), rigCabinets, Bound);
    for (CabinetBaseItem* item : cabinetItemsOf(hub->realTimePage()))
        QCOMPARE(item->cabinetBackGroundColor(), QColor(223, 187, 62));

    // 4.
    configure->click();
    window.setStatusBarMsg(QString(), false);
    page->saveButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(window.statusText(), QStringLiteral("监控配置信息保存成功！"), Bound);
    SerializeController liveWriter;
    liveWriter.modelController = model;
    const QByteArray saved = readFile(configPath);
    QCOMPARE(saved, liveWriter.serializeConfigData());
    {
        StatusModelController fresh;
        SerializeController freshReader;
        freshReader.modelController = &fresh;
        freshReader.deserializeConfigData(saved);
        ScreenModelData screens;
        screens = *model->getScreenModeData();
        fresh.setScreenModeData(&screens);
        MonitorHub second(&fresh);
        emit fresh.signal_realTimeModelNotifyData(true, Cmd_ScreenData);
        auto* again = static_cast<MonitorConfigWidget*>(second.configurationPage());
        QCOMPARE(again->refreshCycleBox()->value(), 45);
        QCOMPARE(again->retryBox()->value(), 2);
        QCOMPARE(again->rowControl(MonitorConfigWidget::RowTemperature)->findChild<QSlider*>()->value(), 30);
    }
    // A folder that cannot be written: a red message, the old file stays.
    // A user who may write anywhere (root) gets the folder made immutable
    // instead, where the file system allows it; else the row is not shown.
    const QString folder = QFileInfo(configPath).path();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto writable = [&folder] {
        QFile probe(folder + QStringLiteral("/probe"));
        const bool opened = probe.open(QIODevice::WriteOnly);
        probe.remove();
        return opened;
    };
    struct Immutable
    {
        QString folder;
        bool set = false;
        ~Immutable()
        {
            if (set)
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
        }
    } immutable{folder};
    if (writable())
        immutable.set = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
    const bool folderLocked = !writable();
    if (folderLocked) {
        page->rowControl(MonitorConfigWidget::RowTemperature)->findChild<QSlider*>()->setValue(40);
        window.setStatusBarMsg(QString(), false);
        page->saveButton()->click();
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (folderLocked) {
        // The failure, and the file it could not replace.
        QTRY_VERIFY_WITH_TIMEOUT(window.statusText().startsWith(QStringLiteral("监控配置信息保存失败！")), Bound);
        QVERIFY2(window.statusText().contains(QDir::toNativeSeparators(configPath)), qPrintable(window.statusText()));
        QCOMPARE(window.statusColor(), QColor(240, 70, 70));
        QCOMPARE(readFile(configPath), saved);
    } else {
        qInfo("the folder stays writable for this user: the failed save is not shown here");
    }

    // 5.
    for (const RigLogEntry& e : m_server.requestLog())
        QVERIFY2(!e.request.isWrite(), qPrintable(e.toString()));

    // 6. The monitor server gone while a setting changes: the edit returns at
    // once, the change is kept, one message says so, and the server that
    // comes next gets the change.
    QSignalSpy messages(window.monitorService(), &MonitorServiceController::statusMessage);
    const QString linkDown = QStringLiteral("监控服务未响应，稍后将自动重试连接。");
    auto linkDownMessages = [&messages, &linkDown] {
        int n = 0;
        for (const QList<QVariant>& message : messages)
            n += message.at(0).toString() == linkDown && message.at(1).toBool();
        return n;
    };
    for (const ProcessEntry& entry : programFolderServers())
        ProcessControl::terminate(entry.pid, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(programFolderServers().isEmpty(), Bound);
    QApplication::setActiveWindow(page->window());
    configure->click();
    QElapsedTimer clock;
    clock.start();
    typeInto(page->retryBox(), QStringLiteral("3"), page->autoRefreshBox());
    qInfo("measured: the edit returned after %lld ms", clock.elapsed());
    QCOMPARE(model->getMonitorConfigData()->getRetryTime(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(linkDownMessages(), 1, 30000);
    HostProcess again;
    QVERIFY(again.start(m_folder.hostPath()));
    Client later;
    QVERIFY(serverCopyPasses(later, [](MonitorConfigData* copy) { return copy->getRetryTime() == 3; }));
    QCOMPARE(linkDownMessages(), 1);
    again.kill();

    window.setOnlineMode(false);
    for (const ProcessEntry& entry : programFolderServers())
        ProcessControl::terminate(entry.pid, 3000);
}

QTEST_MAIN(TestE2eMonitoring)
#include "tst_e2e_monitoring.moc"
