// The monitor server's process frozen (SIGSTOP), then killed outright
// (SIGKILL), while the Monitor tab is open on the rig's screen, with the
// service's retry period at the program's own length: nothing is clicked
// after the signal. The stored configuration refreshes every second.
// Frozen: the link stands and the server sends nothing; after two missed
// cycles the tab is greyed, and its tooltip and the status bar give the time
// of the last reading and why; SIGCONT makes it live again.
// Killed: the tab is marked as not live and the status bar says why, the
// server is started again by the service itself and the link comes back
// (the figures are printed); a second death after that is met the same way.
#include "fixtures/StatusHostTestSupport.h"

#include "KvTabWidget.h"
#include "LabelEx.h"
#include "MainWindow.h"
#include "MonitorConfigData.h"
#include "MonitorHub.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProcessInitiation.h"
#include "ProgramFolder.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "SerializeController.h"
#include "StatusModelController.h"
#include "fixtures/RibbonTestSupport.h"

#include <QDateTime>
#include <QGraphicsColorizeEffect>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace monitorhub;
using namespace StatusHostTest;

namespace {

// Upper bound of a wait on the program or its servers; no assertion on speed.
// Well short of the service's retry period: a new server within it is the
// watch's.
constexpr int Bound = 30000;
const QString ExitedText = QStringLiteral("监控服务已退出，正在重新启动。");
// The shortest cycle the server keeps.
constexpr int CycleMs = MonitorConfigData::MinRefreshCycle;

} // namespace

class TestE2eMonitorDeath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void frozenWhileTheTabIsOpen();
    void killedWhileTheTabIsOpen();

private:
    // The window with its Monitor tab open and live on the rig's screen.
    void openTheTab();

    QList<ProcessEntry> monitorServers() const
    {
        return ProcessControl::findByNameUnder(ProcessControl::executableName(QStringLiteral("statushost")),
                                               m_folder.path());
    }

    QTemporaryDir m_data;
    QTemporaryDir m_config;
    Environment m_env;
    ServerLink::ServerProcess m_server;
    HostFolder m_folder;
    std::unique_ptr<MainWindow> m_window;
};

void TestE2eMonitorDeath::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_config.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_env.setUp());
    QVERIFY(m_folder.create());
    // The saved configuration: refreshed by the server every cycle.
    {
        StatusModelController model;
        model.getMonitorConfigData()->setIsAutoRefresh(true);
        model.getMonitorConfigData()->setRefreshCycle(CycleMs);
        SerializeController serializer;
        serializer.modelController = &model;
        const QString path = MonitorServiceController::monitorConfigFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(serializer.serializeConfigData()) > 0);
    }
    ProgramFolder::setPath(m_folder.path());
    QVERIFY(monitorServers().isEmpty());
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    // Longer than the whole test: a start after the kill is the watch's.
    QVERIFY(MonitorServiceController::serverRestartRetryMs() >= 60000);
}

void TestE2eMonitorDeath::cleanupTestCase()
{
    m_window.reset();
    for (const ProcessEntry& entry : monitorServers()) {
        // One left frozen by a failed check ends too.
        ::kill(pid_t(entry.pid), SIGCONT);
        ProcessControl::terminate(entry.pid, 3000);
    }
    m_server.kill();
    ProgramFolder::setPath(QString());
    SystemConfigManager::deleteInstance();
    ProcessInitiation::deleteInstance();
}

void TestE2eMonitorDeath::openTheTab()
{
    if (m_window)
        return;
    m_window = std::make_unique<MainWindow>(nullptr);
    MainWindow& window = *m_window;
    window.resize(1600, 1000);
    window.show();
    window.setOnlineMode(true);
    QSignalSpy started(&window, &MainWindow::signal_monitorServiceStarted);
    KvTabWidget* tabs = window.widgets().toolTabWidget();
    tabs->setCurrentIndex(tabs->indexOf(window.widgets().monitorWidget()));
    MonitorHub* hub = window.widgets().monitorHub();
    QVERIFY(hub);
    LabelEx* hint = nullptr;
    for (LabelEx* label : hub->findChildren<LabelEx*>()) {
        if (label->text().contains(QStringLiteral("获取监控数据")))
            hint = label;
    }
    QVERIFY(hint);
    emit hint->signal_mouseclicked();
    QVERIFY(started.wait(MonitorServiceController::ServerStartBoundMs + Bound));
    MonitorServiceController* service = window.monitorService();
    StatusModelController* model = service->modelController();
    QTRY_VERIFY_WITH_TIMEOUT(
        model->getScreenModeData() && !model->getScreenModeData()->getListScreenUnitModelData().isEmpty(), Bound);
    QTRY_VERIFY_WITH_TIMEOUT(service->isLinkUp() && !hub->graphicsEffect(), Bound);
}

void TestE2eMonitorDeath::frozenWhileTheTabIsOpen()
{
    openTheTab();
    QVERIFY(m_window);
    MainWindow& window = *m_window;
    MonitorHub* hub = window.widgets().monitorHub();
    MonitorServiceController* service = window.monitorService();
    QCOMPARE(service->modelController()->getMonitorConfigData()->getRefreshCycle(), CycleMs);
    auto cabinetsShown = [service] {
        return service->modelController()
            ->getScreenModeData()
            ->getListScreenUnitModelData()
            .first()
            ->getListModelScanCardUnion()
            .size();
    };
    const int cabinets = cabinetsShown();
    QTime lastReading;
    int readings = 0;
    const QMetaObject::Connection noting
        = connect(service, &MonitorServiceController::answerReceived, this, [&](bool ok, enum_socket_cmd_Type cmd) {
              if (ok && cmd == Cmd_ScreenData) {
                  lastReading = QTime::currentTime();
                  ++readings;
              }
          });
    // A server that refreshes on its cycle keeps the tab live.
    bool greyedWhileLive = false;
    QVERIFY(QTest::qWaitFor(
        [&] {
            greyedWhileLive = greyedWhileLive || hub->graphicsEffect();
            return readings >= 3;
        },
        Bound));
    QVERIFY(!greyedWhileLive);

    const QList<ProcessEntry> servers = monitorServers();
    QCOMPARE(servers.size(), 1);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("no message from the server for \\d+ ms, more than 2 "
                                                           "refresh cycles of %1 ms")
                                                .arg(CycleMs)));
    QElapsedTimer sinceFreeze;
    sinceFreeze.start();
    QCOMPARE(::kill(pid_t(servers.first().pid), SIGSTOP), 0);
    QVERIFY(QTest::qWaitFor([&] { return qobject_cast<QGraphicsColorizeEffect*>(hub->graphicsEffect()); }, Bound));
    const QTime last = lastReading;
    qInfo("measured: greyed %lld ms after the freeze", sinceFreeze.elapsed());
    // Greyed, with the time of the last reading and why.
    const QRegularExpressionMatch told
        = QRegularExpression(QStringLiteral("^监控数据不是实时的，最后刷新于 (\\d\\d:\\d\\d:\\d\\d)。 "
                                            "监控服务已有 (\\d+) 秒没有送来数据（超过两个刷新周期）。$"))
              .match(hub->toolTip());
    QVERIFY2(told.hasMatch(), qPrintable(hub->toolTip()));
    const QTime shown = QTime::fromString(told.captured(1), QStringLiteral("HH:mm:ss"));
    QVERIFY2(qAbs(shown.secsTo(last)) <= 1, qPrintable(told.captured(1) + QLatin1Char('/') + last.toString()));
    QVERIFY(told.captured(2).toInt() >= 2 * CycleMs / 1000);
    QCOMPARE(window.statusText(), hub->toolTip());
    QVERIFY(!service->isLinkUp());
    // The server stands: nothing is started in its place, the canvas keeps
    // what it showed.
    QCOMPARE(monitorServers().size(), 1);
    QCOMPARE(cabinetsShown(), cabinets);

    // Live again once the server sends.
    const int before = readings;
    QCOMPARE(::kill(pid_t(servers.first().pid), SIGCONT), 0);
    QVERIFY(QTest::qWaitFor(
        [&] { return service->isLinkUp() && !hub->graphicsEffect() && hub->toolTip().isEmpty() && readings > before; },
        Bound));
    QCOMPARE(monitorServers().first().pid, servers.first().pid);
    disconnect(noting);
}

void TestE2eMonitorDeath::killedWhileTheTabIsOpen()
{
    openTheTab();
    QVERIFY(m_window);
    MainWindow& window = *m_window;
    MonitorHub* hub = window.widgets().monitorHub();
    MonitorServiceController* service = window.monitorService();

    for (const char* death : {"first death", "second death"}) {
        const QList<ProcessEntry> before = monitorServers();
        QCOMPARE(before.size(), 1);
        QStringList statusTexts;
        const QMetaObject::Connection noting = connect(service, &MonitorServiceController::statusMessage, this,
                                                       [&](const QString& text, bool) { statusTexts << text; });
        QElapsedTimer sinceDeath;
        sinceDeath.start();
        ::kill(pid_t(before.first().pid), SIGKILL);
        qint64 staleAt = -1;
        qint64 restartedAt = -1;
        const bool back = QTest::qWaitFor(
            [&] {
                if (staleAt < 0 && qobject_cast<QGraphicsColorizeEffect*>(hub->graphicsEffect()))
                    staleAt = sinceDeath.elapsed();
                const QList<ProcessEntry> now = monitorServers();
                if (restartedAt < 0 && now.size() == 1 && now.first().pid != before.first().pid)
                    restartedAt = sinceDeath.elapsed();
                return staleAt >= 0 && restartedAt >= 0;
            },
            Bound);
        qInfo("measured (%s): marked not live after %lld ms, a new server after %lld ms", death, staleAt, restartedAt);
        QVERIFY2(back, death);
        QVERIFY2(statusTexts.contains(ExitedText), qPrintable(statusTexts.join(QLatin1Char('|'))));
        QCOMPARE(service->watchedServerPid(), monitorServers().first().pid);
        // The link stands on the new server and the tab is live again.
        QTRY_VERIFY_WITH_TIMEOUT(service->isLinkUp() && !hub->graphicsEffect(), Bound);
        qInfo("measured (%s): live again after %lld ms", death, sinceDeath.elapsed());
        disconnect(noting);
    }
}

QTEST_MAIN(TestE2eMonitorDeath)
#include "tst_e2e_monitordeath.moc"
