// The monitor server as a process of its own, against HalvServerProvider
// and its rig: full models on request and on the timer, the pause commands
// of the main program, the single instance.

#include "fixtures/StatusHostTestSupport.h"

#include "MonitorConfig.h"

using namespace StatusHostTest;

namespace {

constexpr int Bound = 30000;

// Whether a full refresh has begun and not yet ended in what the client got:
// one begins with its first progress report (sent with its first request)
// and ends with its screens, also when it fails.
bool refreshRunning(const Client& client)
{
    const QList<Answer> answers = client.answers();
    for (auto it = answers.crbegin(); it != answers.crend(); ++it) {
        if (it->number == Cmd_ScreenData)
            return false;
        if (it->number == Cmd_RefreshResult)
            return true;
    }
    return false;
}

} // namespace

class TestStatusHostProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void fullModelOnCommandTwo();
    void fullModelOnTheTimer();
    void pauseAndResume();
    void answersGoToEveryClient();
    void secondStartRaisesTheFirst();

private:
    Programs m_programs;
    HostFolder& m_folder = m_programs.folder;
    HostProcess& m_host = m_programs.host;
};

void TestStatusHostProcess::initTestCase()
{
    // The first full refresh runs by itself once the controllers are connected.
    QVERIFY2(m_programs.start(), m_host.output().constData());
}

void TestStatusHostProcess::cleanupTestCase()
{
    m_programs.stop();
}

void TestStatusHostProcess::init()
{
    QVERIFY2(m_host.running(), m_host.output().constData());
    MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(), QStringLiteral("ResumeMonitorDataSend"));
}

void TestStatusHostProcess::fullModelOnCommandTwo()
{
    Client client;
    QVERIFY(client.connectToHost());
    client.send(Cmd_ScreenData);
    QVERIFY2(client.waitFor(Cmd_ScreenData, 1, 30000), m_host.output().constData());
    const Answer answer = client.answersOf(Cmd_ScreenData).last();
    QCOMPARE(answer.ack, 0);
    // The sending-card data come first, then the screens.
    QVERIFY(client.count(Cmd_SendCardRefresh) >= 1);
    const QList<ScreenSummary> screens = screensOf(answer);
    QCOMPARE(screens.size(), 1);
    // The rig's six cabinets, every one answering.
    QCOMPARE(screens.first().cabinets, 6);
    QCOMPARE(screens.first().online, 6);
    // Progress reports came before the end.
    QVERIFY(client.count(Cmd_RefreshResult) >= 4);
}

void TestStatusHostProcess::fullModelOnTheTimer()
{
    Client client;
    QVERIFY(client.connectToHost());
    client.send(Cmd_MonitorConfig, configPayload(1500));
    QVERIFY(client.waitFor(Cmd_MonitorConfig));
    // Three refreshes that nobody asked for.
    QVERIFY2(client.waitFor(Cmd_ScreenData, 3, 30000), m_host.output().constData());
    for (const Answer& a : client.answersOf(Cmd_ScreenData))
        QCOMPARE(screensOf(a).value(0).cabinets, 6);
    client.send(Cmd_MonitorConfig, configPayload(60000, 0, false));
    QVERIFY(client.waitFor(Cmd_MonitorConfig, 2));
}

void TestStatusHostProcess::pauseAndResume()
{
    Client client;
    QVERIFY(client.connectToHost());
    client.send(Cmd_MonitorConfig, configPayload(1000));
    QVERIFY(client.waitFor(Cmd_MonitorConfig));
    QVERIFY(client.waitFor(Cmd_ScreenData, 1, 30000));

    QVERIFY(MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(),
                                              QStringLiteral("StopMonitorDataSend")));
    // Within a tick or two of the watcher's report.
    QVERIFY(client.waitFor(Cmd_MonitorStopped, 1, Bound));
    // A refresh already running may still end; then nothing more is polled
    // (no refresh begins on a paused tick).
    QVERIFY(QTest::qWaitFor([&] { return !refreshRunning(client); }, Bound));
    const int refreshesBefore = client.count(Cmd_ScreenData);
    const int stoppedBefore = client.count(Cmd_MonitorStopped);
    client.send(Cmd_ScreenData);
    // Answer 15 on every tick, and twenty ticks go by without the refresh
    // asked for.
    QVERIFY(client.waitFor(Cmd_MonitorStopped, stoppedBefore + 20, Bound));
    QCOMPARE(client.count(Cmd_ScreenData), refreshesBefore);

    QVERIFY(MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(),
                                              QStringLiteral("ResumeMonitorDataSend")));
    QVERIFY(client.waitFor(Cmd_MonitorResumed, 1, Bound));
    QCOMPARE(client.count(Cmd_MonitorResumed), 1);
    // The queued refresh and the timer's go on.
    QVERIFY(client.waitFor(Cmd_ScreenData, refreshesBefore + 1, Bound));
    const int stoppedAtEnd = client.count(Cmd_MonitorStopped);
    // No answer 15 on the ticks since: a command is answered on one of them.
    const int configured = client.count(Cmd_UserConfigure);
    client.send(Cmd_UserConfigure);
    QVERIFY(client.waitFor(Cmd_UserConfigure, configured + 1, Bound));
    QCOMPARE(client.count(Cmd_MonitorStopped), stoppedAtEnd);
    client.send(Cmd_MonitorConfig, configPayload(60000, 0, false));
    QVERIFY(client.waitFor(Cmd_MonitorConfig, 2));
}

void TestStatusHostProcess::answersGoToEveryClient()
{
    Client asking;
    Client listening;
    QVERIFY(asking.connectToHost());
    QVERIFY(listening.connectToHost());
    asking.send(Cmd_UserConfigure);
    QVERIFY(asking.waitFor(Cmd_UserConfigure));
    QVERIFY(listening.waitFor(Cmd_UserConfigure));
}

void TestStatusHostProcess::secondStartRaisesTheFirst()
{
    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(m_folder.hostPath(), {});
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_host.output().contains("raise_window_noop"), 5000);
    // The first one goes on serving.
    QVERIFY(m_host.running());
    Client client;
    QVERIFY(client.connectToHost());
    client.send(Cmd_UserConfigure);
    QVERIFY(client.waitFor(Cmd_UserConfigure));
}

QTEST_GUILESS_MAIN(TestStatusHostProcess)
#include "tst_statushost_process.moc"
