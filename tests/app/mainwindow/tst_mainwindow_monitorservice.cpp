// The main window's monitor service against the communication server and its
// rig: the monitoring window's first request for data (the hint of its
// real-time page, not the ribbon's real-time button) starts the monitor
// server of the program folder once, without holding the window and without ending a pause a hardware
// action holds, and the link brings the rig's screen into the window's
// model controller. The
// monitoring configuration goes to its own file whole and comes back.

#include "fixtures/FullDisk.h"
#include "fixtures/StatusHostTestSupport.h"

#include "CabinetInScreenModelData.h"
#include "Dialog_Processing.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "LabelEx.h"
#include "MainWindow.h"
#include "MonitorClientProxy.h"
#include "MonitorConfig.h"
#include "MonitorHub.h"
#include "MonitorRefreshResultMode.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProcessInitiation.h"
#include "ProgramFolder.h"
#include "ScreenCanvasView.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "StatusModelController.h"
#include "Ui_MainWindow.h"
#include "fixtures/RibbonTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QRegularExpression>

using namespace monitorhub;

using namespace StatusHostTest;

namespace {

QList<ProcessEntry> serversUnder(const QString& folder)
{
    return ProcessControl::findByNameUnder(ProcessControl::executableName(QStringLiteral("statushost")), folder);
}

// Once what was asked of the service so far has been taken up and no start
// of it is under way: a start those asks made has ended by then.
bool noStartUnderWay(const MonitorServiceController* service)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return QTest::qWaitFor([service] { return service->state() != MonitorServiceController::State::Starting; },
                           MonitorServiceController::ServerStartBoundMs + 30000);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every key of a JSON value, at any depth.
void collectKeys(const QJsonValue& value, QStringList* keys)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            keys->append(it.key());
            collectKeys(it.value(), keys);
        }
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            collectKeys(item, keys);
    }
}

} // namespace

class TestMainWindowMonitorService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void startEndsWithoutAServer_data();
    void startEndsWithoutAServer();
    void startsTheServerOnceAndReceivesTheModel();
    void configurationRoundTrip();
    void failedSaveIsReported();
    void saveButtonOnAFullDiskKeepsTheFile();
    void storedConfiguration_data();
    void storedConfiguration();
    void refreshProgressText_data();
    void refreshProgressText();
    void monitorTabShowsTheHub_data();
    void monitorTabShowsTheHub();
    void pageButtons_data();
    void pageButtons();
    void screenAnswerRedrawsTheHub();
    void hubFollowsLanguageAndMode();

private:
    MonitorConfigData* liveConfig(MainWindow* window) const
    {
        return window->monitorService()->modelController()->getMonitorConfigData();
    }

    // The monitor servers the window started from the program folder.
    QList<ProcessEntry> programFolderServers() const { return serversUnder(m_folder.path()); }

    Environment m_env;
    ServerLink::ServerProcess m_server;
    // A program folder of the test's own with the build's monitor server, so
    // that one a program of the build left running does not count.
    HostFolder m_folder;
    QTemporaryDir m_data;
    QTemporaryDir m_config;
};

void TestMainWindowMonitorService::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_config.isValid());
    // A data folder of the test's own: the configuration file is looked for there.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_env.setUp());
    QVERIFY(m_folder.create());
    ProgramFolder::setPath(m_folder.path());
    QVERIFY(QFileInfo(m_folder.hostPath()).isExecutable());
    QVERIFY(programFolderServers().isEmpty());
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
}

void TestMainWindowMonitorService::cleanupTestCase()
{
    // The monitor servers the window started, by their ids.
    for (const ProcessEntry& entry : programFolderServers())
        ProcessControl::terminate(entry.pid, 3000);
    m_server.kill();
    ProgramFolder::setPath(QString());
    SystemConfigManager::deleteInstance();
    ProcessInitiation::deleteInstance();
}

void TestMainWindowMonitorService::cleanup()
{
    QFile::remove(MainWindow::monitorConfigFilePath());
    QDir().rmdir(MainWindow::monitorConfigFilePath());
}

void TestMainWindowMonitorService::startEndsWithoutAServer_data()
{
    QTest::addColumn<bool>("withProgram");
    QTest::newRow("no program") << false;
    // A program by that name that ends at once and never listens.
    QTest::newRow("program never listens") << true;
}

// The start still ends, with its result, and goes on with what it has: the
// link keeps its requests for a server that comes later.
void TestMainWindowMonitorService::startEndsWithoutAServer()
{
    QFETCH(bool, withProgram);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (withProgram) {
        const QString program = folder.filePath(ProcessInitiation::monitorServerPath());
        QVERIFY(QDir().mkpath(QFileInfo(program).path()));
        QVERIFY(QFile::copy(QStringLiteral("/bin/false"), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    }
    ProgramFolder::setPath(folder.path());
    MainWindow window(nullptr);
    QSignalSpy started(&window, &MainWindow::signal_monitorServiceStarted);
    window.slot_startService();
    QCOMPARE(started.count(), 0);
    const bool ended = started.wait(MonitorServiceController::ServerStartBoundMs + 5000);
    ProgramFolder::setPath(m_folder.path());
    QVERIFY(ended);
    QCOMPARE(started.first().at(0).toBool(), false);
    QVERIFY(window.monitorService()->isStarted());
    QVERIFY(window.monitorService()->client());
    QCOMPARE(window.statusText(), QStringLiteral("监控服务未响应，稍后将自动重试连接。"));
    QCOMPARE(window.statusColor(), QColor(240, 70, 70));
    QVERIFY(serversUnder(folder.path()).isEmpty());
}

void TestMainWindowMonitorService::startsTheServerOnceAndReceivesTheModel()
{
    // A hardware action of the window holds the monitor server paused.
    const QString pauseFile = MonitorConfig::getMonitorConfigFilePath();
    QVERIFY(MonitorConfig::writeMonitorConfig(pauseFile, QStringLiteral("StopMonitorDataSend")));

    MainWindow window(nullptr);
    QSignalSpy started(&window, &MainWindow::signal_monitorServiceStarted);
    KvToolButton* realTime = window.widgets().monitorWidget()->getRealTimeMonitorBtn();
    QVERIFY(realTime->isEnabled());
    QVERIFY(realTime->toolTip().isEmpty());
    QVERIFY(!window.widgets().monitorWidget()->getErrorRateTestBtn()->isEnabled());
    QVERIFY(!window.monitorService()->isStarted());
    // Also after a language switch, which relabels every tool.
    window.updateLanguage();
    QVERIFY(realTime->isEnabled());

    // The ribbon's real-time button chooses a page and starts nothing.
    realTime->click();
    QVERIFY(noStartUnderWay(window.monitorService()));
    QVERIFY(!window.monitorService()->isStarted());
    QVERIFY(!window.widgets().monitorHub());

    // The Monitor tab makes the monitoring window; the hint of its real-time
    // page asks for the service.
    window.widgets().toolTabWidget()->setCurrentIndex(window.widgets().toolTabWidget()->indexOf(window.widgets().monitorWidget()));
    QVERIFY(window.widgets().monitorHub());
    LabelEx* hint = nullptr;
    for (LabelEx* label : window.widgets().monitorHub()->findChildren<LabelEx*>()) {
        if (label->text().contains(QStringLiteral("请点击“刷新”获取监控数据")))
            hint = label;
    }
    QVERIFY(hint);
    emit hint->signal_mouseclicked();
    // Back before the server could answer: the window is not held while the
    // server comes up.
    QVERIFY(!window.monitorService()->isStarted());
    QCOMPARE(started.count(), 0);
    QSignalSpy steps(window.monitorService(), &MonitorServiceController::progressMessage);
    QVERIFY(started.wait(MonitorServiceController::ServerStartBoundMs + 5000));
    QCOMPARE(started.first().at(0).toBool(), true);
    // The tools of the pages are usable, the configuration page's too, and
    // they stay so across a language change.
    QVERIFY(window.widgets().monitorWidget()->getErrorRateTestBtn()->isEnabled());
    QVERIFY(window.widgets().monitorWidget()->getVersionInfoBtn()->isEnabled());
    QVERIFY(window.widgets().monitorWidget()->getMonitorConfigureBtn()->isEnabled());
    QVERIFY(window.widgets().monitorWidget()->getMonitorConfigureBtn()->toolTip().isEmpty());
    window.updateLanguage();
    QVERIFY(window.widgets().monitorWidget()->getErrorRateTestBtn()->isEnabled());
    QVERIFY(window.widgets().monitorWidget()->getMonitorConfigureBtn()->isEnabled());
    // The start leaves that pause alone; the action's end resumes.
    QCOMPARE(readAll(pauseFile), QByteArray("StopMonitorDataSend"));
    QVERIFY(MonitorConfig::writeMonitorConfig(pauseFile, QStringLiteral("ResumeMonitorDataSend")));
    QVERIFY(window.monitorService()->isStarted());
    QVERIFY(window.monitorService()->client());

    const QList<ProcessEntry> servers = programFolderServers();
    QCOMPARE(servers.size(), 1);
    QCOMPARE(QFileInfo(servers.first().exePath).canonicalFilePath(),
             QFileInfo(m_folder.hostPath()).canonicalFilePath());

    // Answer 9 asks for a full refresh; its answer fills the model: the
    // rig's screen with its six cabinets, every one answering.
    StatusModelController* model = window.monitorService()->modelController();
    const auto screenCabinets = [model](int* online) {
        const QList<ScreenUnitModelData*> screens = model->getScreenModeData()->getListScreenUnitModelData();
        if (screens.size() != 1)
            return -1;
        int count = 0;
        *online = 0;
        for (CabinetInScreenModelData* cabinet : screens.first()->getListModelScanCardUnion()) {
            ++count;
            *online += cabinet->getIsOnline() ? 1 : 0;
        }
        return count;
    };
    int online = 0;
    QTRY_COMPARE_WITH_TIMEOUT(screenCabinets(&online), 6, 30000);
    QCOMPARE(online, 6);
    // The refresh steps reached the status bar, and then the real-time
    // page's result, with the rig's screen as a tab.
    const auto progressShown = [&steps] {
        for (const QList<QVariant>& step : steps) {
            if (step.first().toString().startsWith(QStringLiteral("正在刷新：通信口 - COM3, 设备序号 - 1, ")))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(progressShown(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(window.statusText(), QStringLiteral("实时监控刷新成功!"), 30000);
    QCOMPARE(window.statusColor(), QColor(230, 230, 230));
    QCOMPARE(window.widgets().monitorHub()->realTimePage()->findChildren<QTabBar*>(QStringLiteral("TabBarRd")).value(0)->count(), 1);

    // Further asks start nothing more.
    MonitorClientProxy* link = window.monitorService()->client();
    realTime->click();
    emit window.widgets().monitorHub()->signal_startService();
    window.slot_startService();
    QVERIFY(noStartUnderWay(window.monitorService()));
    QCOMPARE(started.count(), 1);
    QCOMPARE(window.monitorService()->client(), link);
    QCOMPARE(programFolderServers().size(), 1);

    // A second window (the program started again) finds the server running.
    {
        MainWindow again(nullptr);
        QSignalSpy againStarted(&again, &MainWindow::signal_monitorServiceStarted);
        again.slot_startService();
        QVERIFY(againStarted.wait(MonitorServiceController::ServerStartBoundMs + 5000));
        QCOMPARE(againStarted.first().at(0).toBool(), true);
        QCOMPARE(programFolderServers().size(), 1);
        QCOMPARE(programFolderServers().first().pid, servers.first().pid);
    }
}

void TestMainWindowMonitorService::configurationRoundTrip()
{
    QByteArray written;
    {
        MainWindow window(nullptr);
        MonitorConfigData* config = liveConfig(&window);
        config->setRefreshCycle(7000);
        config->setIsAutoRefresh(false);
        config->setRetryTime(3);
        config->setIsCollectHotbackupStatus(false);
        window.processingDialog()->show();
        window.slot_saveMonitorConfigXML();
        QVERIFY(!window.processingDialog()->isVisible());
        QCOMPARE(window.statusText(), QStringLiteral("监控配置信息保存成功！"));
        QCOMPARE(window.statusColor(), QColor(230, 230, 230));

        written = readAll(MainWindow::monitorConfigFilePath());
        SerializeController serializer;
        serializer.modelController = window.monitorService()->modelController();
        QCOMPARE(written, serializer.serializeConfigData());
    }
    // Beside the application's own configuration folder, not inside it.
    QCOMPARE(QFileInfo(MainWindow::monitorConfigFilePath()).fileName(), QStringLiteral("config.cfg"));
    QVERIFY(!MainWindow::monitorConfigFilePath().contains(QStringLiteral("/Datas/")));

    // The record holds no sign-in data that would lie in the file in clear.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(written, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QStringList keys;
    collectKeys(document.object(), &keys);
    QVERIFY(keys.contains(QStringLiteral("RefreshCycle")));
    const QRegularExpression secret(QStringLiteral("pass|pwd|mail|smtp|user|secret|token"),
                                    QRegularExpression::CaseInsensitiveOption);
    QCOMPARE(keys.filter(secret), QStringList());
    // No temporary file of the whole-file write stays behind.
    const QStringList left = QDir(QFileInfo(MainWindow::monitorConfigFilePath()).path()).entryList(QDir::Files);
    QCOMPARE(left.filter(QStringLiteral("config.cfg")), QStringList{QStringLiteral("config.cfg")});

    // The next window reads it back.
    MainWindow next(nullptr);
    QCOMPARE(liveConfig(&next)->getRefreshCycle(), 60000);
    next.loadMonitorConfig();
    QCOMPARE(liveConfig(&next)->getRefreshCycle(), 7000);
    QCOMPARE(liveConfig(&next)->getIsAutoRefresh(), false);
    QCOMPARE(liveConfig(&next)->getRetryTime(), 3);
    QCOMPARE(liveConfig(&next)->getIsCollectHotbackupStatus(), false);
}

void TestMainWindowMonitorService::failedSaveIsReported()
{
    // A folder where the file should be: nothing can be written there.
    QVERIFY(QDir().mkpath(MainWindow::monitorConfigFilePath()));
    MainWindow window(nullptr);
    window.processingDialog()->show();
    window.slot_saveMonitorConfigXML();
    QVERIFY(!window.processingDialog()->isVisible());
    // The failure names the file and why.
    QVERIFY2(window.statusText().startsWith(QStringLiteral("监控配置信息保存失败！ "))
                 && window.statusText().contains(QDir::toNativeSeparators(MainWindow::monitorConfigFilePath())),
             qPrintable(window.statusText()));
    QCOMPARE(window.statusColor(), QColor(240, 70, 70));
    QVERIFY(QFileInfo(MainWindow::monitorConfigFilePath()).isDir());
    QVERIFY(QDir(MainWindow::monitorConfigFilePath()).isEmpty());
}

// The configuration page's Save, reached by the ribbon's button, while
// every write fails: the status line says why, and the file saved before is
// byte for byte kept.
void TestMainWindowMonitorService::saveButtonOnAFullDiskKeepsTheFile()
{
    MainWindow window(nullptr);
    window.resize(1600, 1000);
    window.show();
    window.widgets().toolTabWidget()->setCurrentIndex(
        window.widgets().toolTabWidget()->indexOf(window.widgets().monitorWidget()));
    MonitorHub* hub = window.widgets().monitorHub();
    QVERIFY(hub);
    window.slot_monitorConfigureClicked();
    QVERIFY(hub->configurationPage()->isVisible());
    QPushButton* save = nullptr;
    for (QPushButton* button : hub->configurationPage()->findChildren<QPushButton*>()) {
        if (button->property("class").toString() == QLatin1String("RefreshPushBtnActive")
            && button->text() == QStringLiteral("保存"))
            save = button;
    }
    QVERIFY(save);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(window.statusText(), QStringLiteral("监控配置信息保存成功！"));
    const QByteArray before = readAll(MainWindow::monitorConfigFilePath());
    QVERIFY(!before.isEmpty());

    liveConfig(&window)->setRefreshCycle(9000);
    QVERIFY(FullDisk::whileWritesFail([save] { QTest::mouseClick(save, Qt::LeftButton); }));
    QVERIFY2(window.statusText().startsWith(QStringLiteral("监控配置信息保存失败！ ")),
             qPrintable(window.statusText()));
    QCOMPARE(window.statusColor(), QColor(240, 70, 70));
    QCOMPARE(readAll(MainWindow::monitorConfigFilePath()), before);
}

void TestMainWindowMonitorService::storedConfiguration_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("refreshCycle");
    QTest::addColumn<QString>("trace");
    const QByteArray valid = configPayload(9000);
    const QString notJson = QStringLiteral("is not JSON.*the defaults stay");
    const QString noRecord = QStringLiteral("holds no configuration record: the defaults stay");
    QTest::newRow("first start: no file") << QByteArray() << false << 60000 << QString();
    QTest::newRow("saved before") << valid << true << 9000 << QString();
    QTest::newRow("not JSON") << QByteArray("RefreshCycle=9000") << true << 60000 << notJson;
    QTest::newRow("truncated") << valid.left(valid.size() / 2) << true << 60000 << notJson;
    QTest::newRow("hostile: wrong types") << QByteArray("{\"Monitor_Config_Data_Name\":7,\"RefreshCycle\":1}")
                                          << true << 60000 << noRecord;
    QTest::newRow("hostile: an array") << QByteArray("[{\"RefreshCycle\":9000}]") << true << 60000 << noRecord;
    // Valid JSON past the size guard: only the guard keeps it out.
    QByteArray oversized = valid;
    oversized.append(QByteArray(8 * 1024 * 1024, ' '));
    QTest::newRow("larger than any configuration")
        << oversized << true << 60000 << QStringLiteral("is larger than 8388608 bytes: the defaults stay");
    QByteArray justFits = valid;
    justFits.append(QByteArray(8 * 1024 * 1024 - valid.size(), ' '));
    QTest::newRow("exactly at the guard") << justFits << true << 9000 << QString();
}

// Whatever the file holds, the start goes on with what could be read.
void TestMainWindowMonitorService::storedConfiguration()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QFETCH(int, refreshCycle);
    QFETCH(QString, trace);
    if (!trace.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(trace));
    if (present) {
        QVERIFY(QDir().mkpath(QFileInfo(MainWindow::monitorConfigFilePath()).path()));
        QFile file(MainWindow::monitorConfigFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
    }
    MainWindow window(nullptr);
    window.loadMonitorConfig();
    QCOMPARE(liveConfig(&window)->getRefreshCycle(), refreshCycle);
}

void TestMainWindowMonitorService::refreshProgressText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("shown");
    const QString before;
    QTest::newRow("sending card") << 0 << int(Cmd_RefreshResult) << QStringLiteral("正在刷新：通信口 - COM3, 设备序号 - 1, ");
    QTest::newRow("receiving card") << 1 << int(Cmd_RefreshResult)
                                    << QStringLiteral("正在刷新：通信口 - COM3, 设备序号 - 1, 输出口序号 - 2, 接收卡序号 - 5");
    QTest::newRow("other kind") << 2 << int(Cmd_RefreshResult) << QStringLiteral("正在刷新：通信口 - COM3, 设备序号 - 1, ");
    QTest::newRow("not a progress report") << 1 << int(Cmd_ScreenData) << before;
    // 0xFF and 0xFFFF name no output and no card.
    QTest::newRow("no output, no card") << 1 << int(Cmd_RefreshResult) << QStringLiteral("正在刷新：通信口 - COM3, 设备序号 - 1, ");
    QTest::newRow("output, no card") << 1 << int(Cmd_RefreshResult)
                                     << QStringLiteral("正在刷新：通信口 - COM3, 设备序号 - 1, 输出口序号 - 2");
    // A result on show stays: the progress line does not overwrite it.
    QTest::newRow("a result on show") << 1 << int(Cmd_RefreshResult) << QStringLiteral("固件程序文件夹为空");
}

// A refresh step of the monitor server in the status bar, in the normal colour.
void TestMainWindowMonitorService::refreshProgressText()
{
    QFETCH(int, kind);
    QFETCH(int, command);
    QFETCH(QString, shown);
    MainWindow window(nullptr);
    MonitorRefreshResultMode* step = window.monitorService()->modelController()->getRefreshResult();
    QVERIFY(step);
    step->setCurrentTypes(kind);
    step->setStrComName(QStringLiteral("COM3"));
    step->setDeviceId(0);
    step->setNetIndex(QTest::currentDataTag() == QLatin1String("no output, no card") ? 0xFF : 1);
    step->setConnectIndex(QTest::currentDataTag() == QLatin1String("receiving card") ? 4 : 0xFFFF);
    if (QTest::currentDataTag() == QLatin1String("a result on show"))
        window.setStatusBarMsg(shown, false);
    window.slot_notiftyMonitorDataProcess(enum_socket_cmd_Type(command));
    QCOMPARE(window.statusText(), shown);
    QCOMPARE(window.statusColor(), QColor(230, 230, 230));
}

void TestMainWindowMonitorService::monitorTabShowsTheHub_data()
{
    QTest::addColumn<bool>("folded");
    QTest::newRow("ribbon unfolded") << false;
    QTest::newRow("ribbon folded") << true;
}

void TestMainWindowMonitorService::monitorTabShowsTheHub()
{
    QFETCH(bool, folded);
    MainWindow window(nullptr);
    window.resize(1600, 1000);
    window.show();
    if (folded)
        window.widgets().toolBarFoldButton()->click();
    QCOMPARE(window.widgets().toolTabStack()->isVisible(), !folded);
    Ui_MainWindow* form = window.widgets().ui();
    QVERIFY(!window.widgets().monitorHub());
    const int monitorTab = window.widgets().toolTabWidget()->indexOf(window.widgets().monitorWidget());
    QVERIFY(monitorTab >= 0);
    window.widgets().toolTabWidget()->setCurrentIndex(monitorTab);
    MonitorHub* hub = window.widgets().monitorHub();
    QVERIFY(hub);
    QVERIFY(window.widgets().toolTabStack()->isVisible());
    QVERIFY(hub->isVisible());
    QCOMPARE(hub->parentWidget(), form->monitorHub);
    // Placed after frame_right, in the form's row of frames.
    QCOMPARE(form->horizontalLayout->indexOf(hub), form->horizontalLayout->indexOf(form->frame_right) + 1);
    for (QWidget* frame : {form->frame_center, form->frame_left, form->frame_right})
        QVERIFY(frame->isHidden());
    QVERIFY(hub->realTimePage()->isVisible());
    QVERIFY(!hub->errorRatePage()->isVisible());

    window.widgets().toolTabWidget()->setCurrentIndex(2);
    QVERIFY(hub->isHidden());
    for (QWidget* frame : {form->frame_center, form->frame_left, form->frame_right})
        QVERIFY(!frame->isHidden());
    window.widgets().toolTabWidget()->setCurrentIndex(monitorTab);
    QCOMPARE(window.widgets().monitorHub(), hub);
    QVERIFY(hub->isVisible());
    QCOMPARE(window.findChildren<MonitorHub*>().size(), 1);
}

void TestMainWindowMonitorService::pageButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("page"); // real time, versions, error rate, configuration
    QTest::newRow("real time") << 0 << 0;
    QTest::newRow("error rate") << 1 << 2;
    QTest::newRow("versions") << 2 << 1;
    QTest::newRow("configuration") << 3 << 3;
}

void TestMainWindowMonitorService::pageButtons()
{
    QFETCH(int, button);
    QFETCH(int, page);
    MainWindow window(nullptr);
    window.resize(1600, 1000);
    window.show();
    const QList<void (MainWindow::*)()> handlers{&MainWindow::slot_realTimeMonitorClicked, &MainWindow::slot_errorRateTestClicked,
                                             &MainWindow::slot_versionInfoClicked, &MainWindow::slot_monitorConfigureClicked};
    // Before the monitoring window exists: nothing.
    (window.*handlers.at(button))();
    window.slot_intelligentControlClicked();
    window.slot_emailWarningClicked();
    QVERIFY(!window.widgets().monitorHub());
    window.widgets().toolTabWidget()->setCurrentIndex(window.widgets().toolTabWidget()->indexOf(window.widgets().monitorWidget()));
    MonitorHub* hub = window.widgets().monitorHub();
    QVERIFY(hub);
    (window.*handlers.at(button))();
    const QList<QWidget*> pages{hub->realTimePage(), hub->versionPage(), hub->errorRatePage(), hub->configurationPage()};
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(pages.at(i)->isVisible(), i == page);
}

void TestMainWindowMonitorService::screenAnswerRedrawsTheHub()
{
    MainWindow window(nullptr);
    window.widgets().toolTabWidget()->setCurrentIndex(window.widgets().toolTabWidget()->indexOf(window.widgets().monitorWidget()));
    MonitorHub* hub = window.widgets().monitorHub();
    QVERIFY(hub);
    StatusModelController* model = window.monitorService()->modelController();
    ScreenModelData screens;
    auto* screen = new ScreenUnitModelData;
    screen->setStrScreenName(QStringLiteral("Lobby"));
    auto* cabinet = new CabinetInScreenModelData;
    cabinet->setWidth(128);
    cabinet->setHeight(128);
    QList<CabinetInScreenModelData*> cabinets{cabinet};
    screen->setListModelScanCardUnion(cabinets);
    QList<ScreenUnitModelData*> units{screen};
    screens.setListScreenUnitModelData(units, false);
    model->setScreenModeData(&screens);
    QVERIFY(hub->errorRatePage()->findChildren<ScreenCanvasView*>().isEmpty());
    window.slot_sendToModel(true, Cmd_SendCardRefresh);
    QVERIFY(hub->errorRatePage()->findChildren<ScreenCanvasView*>().isEmpty());
    window.slot_sendToModel(true, Cmd_ScreenData);
    QCOMPARE(hub->errorRatePage()->findChildren<ScreenCanvasView*>().size(), 1);
}

void TestMainWindowMonitorService::hubFollowsLanguageAndMode()
{
    MainWindow window(nullptr);
    window.resize(1600, 1000);
    window.show();
    window.setOnlineMode(true);
    window.widgets().toolTabWidget()->setCurrentIndex(window.widgets().toolTabWidget()->indexOf(window.widgets().monitorWidget()));
    MonitorHub* hub = window.widgets().monitorHub();
    QVERIFY(hub);
    LabelEx* hint = nullptr;
    for (LabelEx* label : hub->findChildren<LabelEx*>()) {
        if (label->text().contains(QStringLiteral("获取监控数据")))
            hint = label;
    }
    QVERIFY(hint);
    const QString text = hint->text();
    hint->setText(QStringLiteral("stale"));
    window.updateLanguage();
    QCOMPARE(hint->text(), text);

    window.setOnlineMode(false);
    QCOMPARE(window.widgets().toolTabWidget()->indexOf(window.widgets().monitorWidget()), -1);
    QVERIFY(hub->isHidden());
    QVERIFY(!window.widgets().ui()->frame_center->isHidden());
}

QTEST_MAIN(TestMainWindowMonitorService)
#include "tst_mainwindow_monitorservice.moc"
