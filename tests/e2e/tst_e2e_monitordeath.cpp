// The monitor server's process killed outright (SIGKILL) while the Monitor
// tab is open on the rig's screen, with the service's retry period at the
// program's own length: nothing is clicked after the kill. The tab is
// marked as not live and the status bar says why, the server is started
// again by the service itself and the link comes back (the figures are
// printed); a second death after that is met the same way.
#include "StatusHostTestSupport.h"

#include "KvTabWidget.h"
#include "LabelEx.h"
#include "MainWindow.h"
#include "MonitorHub.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProcessInitiation.h"
#include "ProgramFolder.h"
#include "RibbonTestSupport.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "StatusModelController.h"

#include <QGraphicsColorizeEffect>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

using namespace monitorhub;
using namespace StatusHostTest;

namespace {

// Upper bound of a wait on the program or its servers; no assertion on speed.
// Well short of the service's retry period: a new server within it is the
// watch's.
constexpr int Bound = 30000;
const QString ExitedText = QStringLiteral("监控服务已退出，正在重新启动。");

} // namespace

class TestE2eMonitorDeath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedWhileTheTabIsOpen();

private:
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
};

void TestE2eMonitorDeath::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_config.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_env.setUp());
    QVERIFY(m_folder.create());
    ProgramFolder::setPath(m_folder.path());
    QVERIFY(monitorServers().isEmpty());
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    // Longer than the whole test: a start after the kill is the watch's.
    QVERIFY(MonitorServiceController::serverRestartRetryMs() >= 60000);
}

void TestE2eMonitorDeath::cleanupTestCase()
{
    for (const ProcessEntry& entry : monitorServers())
        ProcessControl::terminate(entry.pid, 3000);
    m_server.kill();
    ProgramFolder::setPath(QString());
    SystemConfigManager::deleteInstance();
    ProcessInitiation::deleteInstance();
}

void TestE2eMonitorDeath::killedWhileTheTabIsOpen()
{
    MainWindow window(nullptr);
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
