// The monitor server under faults and load, one row each, as a process of
// its own against HalvServerProvider: it neither crashes nor hangs, keeps
// serving the other clients, and its peak memory stays bounded.

#include "fixtures/StatusHostTestSupport.h"

#include "fixtures/MonitorPeers.h"

#include "MonitorConfig.h"
#include "ScreenMonitorConfig.h"

#include <QRandomGenerator>

#include <linux/sockios.h>
#include <sys/ioctl.h>

using namespace StatusHostTest;

namespace {

constexpr int Bound = 30000;

// Bytes the client wrote that the server has not read yet; -1 when unknown.
int unreadByServer(QLocalSocket& socket)
{
    int bytes = 0;
    if (socket.bytesToWrite() > 0)
        return int(socket.bytesToWrite());
    return ::ioctl(int(socket.socketDescriptor()), SIOCOUTQ, &bytes) == 0 ? bytes : -1;
}

// The lines of the server's log that say so.
int linesSaying(HostProcess& host, const char* text)
{
    return host.output().count(text);
}

// Far above what the server needs for the default rig, far below what an
// unchecked length or an unbounded backlog would take.
constexpr qint64 PeakRssBoundKiB = 400 * 1024;

} // namespace

class TestStatusHostFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void garbageDropsOnlyThatClient();
    void hugeLengthDropsTheConnection();
    void frameInSingleBytes();
    void clientThatNeverReads();
    void twentyClientsAtOnce();
    void communicationServerRestarted();
    void pauseLeftByADeadMainProgram();

private:
    // The server still answers a client of its own.
    bool stillServes();

    Programs m_programs;
    ServerLink::ServerProcess& m_server = m_programs.server;
    HostProcess& m_host = m_programs.host;
};

void TestStatusHostFaults::initTestCase()
{
    QProcessEnvironment extra;
    // A never-reading client is dropped early, and a pause ends by itself soon.
    extra.insert(QStringLiteral("TESSMATE_STATUSHOST_BACKLOG"), QStringLiteral("65536"));
    extra.insert(QStringLiteral("TESSMATE_STATUSHOST_PAUSE_MS"), QStringLiteral("4000"));
    QVERIFY2(m_programs.start(extra), m_host.output().constData());
}

void TestStatusHostFaults::cleanupTestCase()
{
    m_programs.stop();
}

void TestStatusHostFaults::init()
{
    QVERIFY2(m_host.running(), m_host.output().constData());
}

void TestStatusHostFaults::cleanup()
{
    QVERIFY2(m_host.running(), m_host.output().constData());
    const qint64 peak = peakRssKiB(m_host.pid());
    QVERIFY(peak > 0);
    QVERIFY2(peak < PeakRssBoundKiB, qPrintable(QStringLiteral("peak RSS %1 KiB").arg(peak)));
}

bool TestStatusHostFaults::stillServes()
{
    Client probe;
    if (!probe.connectToHost())
        return false;
    probe.send(Cmd_UserConfigure);
    return probe.waitFor(Cmd_UserConfigure, 1, 5000);
}

void TestStatusHostFaults::garbageDropsOnlyThatClient()
{
    Client bystander;
    QVERIFY(bystander.connectToHost());
    Client garbage;
    QVERIFY(garbage.connectToHost());
    QByteArray noise(4096, '\0');
    QRandomGenerator random(17);
    for (char& c : noise)
        c = char(random.bounded(256));
    // A length of 1 to 12: too short for any body.
    noise[0] = 7;
    noise[1] = noise[2] = noise[3] = 0;
    garbage.writeRaw(noise);
    QTRY_VERIFY_WITH_TIMEOUT(!garbage.connected(), 5000);
    bystander.send(Cmd_UserConfigure);
    QVERIFY(bystander.waitFor(Cmd_UserConfigure, 1, 5000));
}

void TestStatusHostFaults::hugeLengthDropsTheConnection()
{
    for (const QByteArray& length : {QByteArray::fromHex("ffffff7f"), QByteArray::fromHex("00000005"),
                                     QByteArray::fromHex("ffffffff")}) {
        Client client;
        QVERIFY(client.connectToHost());
        client.writeRaw(length + QByteArray(1024, 'x'));
        QTRY_VERIFY_WITH_TIMEOUT(!client.connected(), 5000);
    }
    QVERIFY(stillServes());
}

void TestStatusHostFaults::frameInSingleBytes()
{
    Client client;
    QVERIFY(client.connectToHost());
    const QByteArray frame = Client::frameOf(Cmd_UserConfigure) + Client::frameOf(Cmd_UserConfigure);
    for (char byte : frame) {
        client.writeRaw(QByteArray(1, byte));
        // Read by the server before the next one goes: it gets them one by one.
        QVERIFY(QTest::qWaitFor([&] { return unreadByServer(client.socket()) == 0; }, Bound));
    }
    // Both frames, each cut once whole.
    QVERIFY(client.waitFor(Cmd_UserConfigure, 2, Bound));
    // Whatever those bytes made is answered before a command sent after them.
    client.send(Cmd_MonitorConfig, configPayload(60000, 0, false));
    QVERIFY(client.waitFor(Cmd_MonitorConfig, 1, Bound));
    QCOMPARE(client.count(Cmd_UserConfigure), 2);
}

void TestStatusHostFaults::clientThatNeverReads()
{
    // A configuration of many screens: every answer 0 echoes it (about 0.5 MB).
    const QByteArray payload = manyScreensConfig(400);
    QVERIFY(payload.size() > 100000);

    Client sleeper(false);
    QVERIFY(sleeper.connectToHost());
    Client reader;
    QVERIFY(reader.connectToHost());
    for (int round = 0; round < 8; ++round) {
        reader.send(Cmd_MonitorConfig, payload);
        QVERIFY2(reader.waitFor(Cmd_MonitorConfig, round + 1, 10000), m_host.output().constData());
    }
    // Its backlog outgrew the bound: the server let it go, the reader got everything.
    QTRY_VERIFY_WITH_TIMEOUT(m_host.output().contains("does not read its answers"), 10000);
    reader.send(Cmd_ScreenData);
    QVERIFY(reader.waitFor(Cmd_ScreenData, 1, 30000));
    reader.send(Cmd_MonitorConfig, configPayload(60000, 0, false));
    QVERIFY(reader.waitFor(Cmd_MonitorConfig, 9, 10000));
    QVERIFY(stillServes());
}

void TestStatusHostFaults::twentyClientsAtOnce()
{
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < 20; ++i) {
        clients.push_back(std::make_unique<Client>());
        QVERIFY(clients.back()->connectToHost());
    }
    for (auto& client : clients)
        client->send(Cmd_ScreenData);
    // One full refresh waits at most: they are answered together.
    for (auto& client : clients) {
        QVERIFY2(client->waitFor(Cmd_ScreenData, 1, 60000), m_host.output().constData());
        QCOMPARE(screensOf(client->answersOf(Cmd_ScreenData).last()).value(0).cabinets, 6);
    }
    // A refresh left queued shows no sign of itself before it runs: time for
    // more to show, which on a slower machine can only show fewer.
    QTest::qWait(2000);
    for (auto& client : clients)
        QVERIFY(client->count(Cmd_ScreenData) <= 3);
}

void TestStatusHostFaults::communicationServerRestarted()
{
    Client client;
    QVERIFY(client.connectToHost());
    const char* const lost = "the communication server reported a registration error";
    const int lostBefore = linesSaying(m_host, lost);
    m_server.kill();
    // The link notices the silence (handshakes of 250 ms) and reports it.
    QVERIFY(QTest::qWaitFor([&] { return linesSaying(m_host, lost) > lostBefore; }, Bound));
    QVERIFY(m_server.start(m_programs.env));
    // Registered again in the background; a full refresh then answers with data.
    const bool refreshed = QTest::qWaitFor(
        [&] {
            if (client.count(Cmd_ScreenData) > 0 && client.answersOf(Cmd_ScreenData).last().ack == 0
                && screensOf(client.answersOf(Cmd_ScreenData).last()).value(0).online == 6)
                return true;
            if (client.count(Cmd_ScreenData) == 0 || client.answersOf(Cmd_ScreenData).last().ack != 0)
                client.send(Cmd_ScreenData);
            return false;
        },
        40000);
    QVERIFY2(refreshed, m_host.output().constData());
    QVERIFY(stillServes());
}

void TestStatusHostFaults::pauseLeftByADeadMainProgram()
{
    Client client;
    QVERIFY(client.connectToHost());
    const char* const outlived = "a pause outlived its limit";
    const int outlivedBefore = linesSaying(m_host, outlived);
    // The main program paused monitoring and died before it resumed.
    QVERIFY(MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(),
                                              QStringLiteral("StopMonitorDataSend")));
    QVERIFY(client.waitFor(Cmd_MonitorStopped, 1, Bound));
    // The pause ends by itself after its limit (4 s here) ...
    QVERIFY(client.waitFor(Cmd_MonitorResumed, 1, Bound));
    QVERIFY(QTest::qWaitFor([&] { return linesSaying(m_host, outlived) == outlivedBefore + 1; }, Bound));
    client.send(Cmd_ScreenData);
    QVERIFY(client.waitFor(Cmd_ScreenData, 1, Bound));

    // ... and at once when the next main program starts (it writes a resume):
    // by that, not by the limit, which the server's log would name.
    const int stopped = client.count(Cmd_MonitorStopped);
    QVERIFY(MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(),
                                              QStringLiteral("StopMonitorDataSend")));
    QVERIFY(client.waitFor(Cmd_MonitorStopped, stopped + 1, Bound));
    QVERIFY(MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(),
                                              QStringLiteral("ResumeMonitorDataSend")));
    QVERIFY(client.waitFor(Cmd_MonitorResumed, 2, Bound));
    // The log written before the resume's answer is read by the time a later
    // answer has come.
    QVERIFY(stillServes());
    QCOMPARE(linesSaying(m_host, outlived), outlivedBefore + 1);
}

QTEST_GUILESS_MAIN(TestStatusHostFaults)
#include "tst_statushost_faults.moc"
