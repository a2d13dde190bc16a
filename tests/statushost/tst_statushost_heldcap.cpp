// The monitor socket under many peers that stall inside large frames: what
// they hold together stays under the server's cap long before their frames
// time out (the peers holding the most go first), and a good client is
// answered all along. Peers that ask and never read leave no more of the
// answers sent to everyone unread than the server's cap on that, and a good
// client gets every answer.

#include "fixtures/MonitorPeers.h"
#include "fixtures/PeakResident.h"

#include "MonitorFrameBuffer.h"
#include "MonitorSocketName.h"
#include "ServerStub.h"
#include "SocketPackageData.h"
#include "StatusModelController.h" // the command's metatype
#include "TCPConnectionServer.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int Bound = 30000;
constexpr qint64 HeldCap = 8 * 1024 * 1024;
constexpr qint64 UnsentCap = 1024 * 1024;

// A client that asks and counts the answers (a command no engine takes is
// answered by the stub at once).
class Asker
{
public:
    explicit Asker(const QString& path)
    {
        QObject::connect(&m_socket, &QLocalSocket::readyRead, [this] {
            m_buffer.append(m_socket.readAll());
            QByteArray body;
            while (m_buffer.take(&body) == MonitorFrameBuffer::Take::Frame)
                ++answers;
        });
        m_socket.connectToServer(path);
    }
    bool connected() { return m_socket.state() == QLocalSocket::ConnectedState || m_socket.waitForConnected(2000); }
    // Asks and waits for the answer; whether it came within the bound.
    bool ask()
    {
        const int before = answers;
        m_socket.write(MonitorFrameBuffer::frame(SocketPackageData::forPayload(80, "{}").packSendRequest(80)));
        m_socket.flush();
        return QTest::qWaitFor([&] { return answers > before; }, Bound);
    }
    // Waits until the server has sent the nth answer.
    bool waitForAnswers(int n)
    {
        return QTest::qWaitFor([&] { return answers >= n; }, Bound);
    }
    bool connected() const { return m_socket.state() == QLocalSocket::ConnectedState; }
    void send(int command)
    {
        m_socket.write(MonitorFrameBuffer::frame(
            SocketPackageData::forPayload(uchar(command), "{}").packSendRequest(uchar(command))));
        m_socket.flush();
    }
    int answers = 0;

private:
    QLocalSocket m_socket;
    MonitorFrameBuffer m_buffer;
};

} // namespace

class TestStatusHostHeldCap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stalledPeersShareTheCap();
    void silentPeersShareTheUnsentCap();

private:
    QTemporaryDir m_dir;
};

void TestStatusHostHeldCap::initTestCase()
{
    qputenv("TESSMATE_STATUSHOST_CUT_MS", "10");
    // The frames' own time-out stays far beyond the test: only the cap acts.
    qputenv("TESSMATE_STATUSHOST_FRAME_MS", "60000");
    qputenv("TESSMATE_STATUSHOST_HELD", QByteArray::number(HeldCap));
    // Far beyond the test: only the cap on all connections together acts.
    qputenv("TESSMATE_STATUSHOST_BACKLOG", QByteArray::number(64 * 1024 * 1024));
    qputenv("TESSMATE_STATUSHOST_UNSENT", QByteArray::number(UnsentCap));
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    QVERIFY(m_dir.isValid());
}

// Thirty peers announce frames of 60 MiB and stall after 4 MiB each: four times
// the cap, seven times over.
void TestStatusHostHeldCap::stalledPeersShareTheCap()
{
    const QString path = m_dir.filePath(QStringLiteral("monitor"));
    ServerStub stub;
    TCPConnectionServer* server = TCPConnectionServer::getInstance();
    server->setServerPath(path);
    QVERIFY(stub.startServer());
    Asker good(path);
    QVERIFY(good.connected());
    QTRY_COMPARE(server->clientCount(), 1);

    const int peers = 30;
    const int partial = 4 * 1024 * 1024;
    QByteArray start(4, '\0');
    qToLittleEndian<quint32>(60u * 1024 * 1024, reinterpret_cast<uchar*>(start.data()));
    start.append(QByteArray(partial, 'x'));
    resetPeakResident();
    const qint64 before = peakResident();
    std::vector<std::unique_ptr<StalledMonitorPeer>> stalled;
    for (int i = 0; i < peers; ++i) {
        stalled.push_back(std::make_unique<StalledMonitorPeer>(path));
        QVERIFY(stalled.back()->connected());
    }
    QTRY_COMPARE_WITH_TIMEOUT(server->clientCount(), peers + 1, Bound);

    qint64 mostHeld = 0;
    // The server reads between the pushes.
    const bool sent = QTest::qWaitFor(
        [&] {
            bool all = true;
            for (const auto& peer : stalled) {
                peer->push(start);
                all = all && peer->done(start);
            }
            QCoreApplication::processEvents();
            mostHeld = qMax(mostHeld, server->heldBytes());
            return all;
        },
        Bound);
    QVERIFY(sent);
    // What is still on its way in is read too.
    QVERIFY(QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            mostHeld = qMax(mostHeld, server->heldBytes());
            return std::all_of(stalled.cbegin(), stalled.cend(), [](const auto& peer) { return peer->taken(); });
        },
        Bound));
    QVERIFY(good.ask());

    int dropped = 0;
    for (const auto& peer : stalled)
        dropped += peer->dropped() ? 1 : 0;
    const qint64 grown = peakResident() - before;
    qInfo("%d of %d stalled peers dropped; the server held at most %lld bytes; the peak grew by %lld KiB", dropped,
          peers, mostHeld, grown / 1024);
    QVERIFY2(mostHeld <= HeldCap, qPrintable(QString::number(mostHeld)));
    // At most as many stay as fit under the cap with what they sent.
    QVERIFY2(peers - dropped <= HeldCap / partial, qPrintable(QString::number(dropped)));
    QCOMPARE(server->clientCount(), 1 + peers - dropped);
    if (!peakIncludesQuarantine())
        QVERIFY2(grown < 4 * HeldCap, qPrintable(QString::number(grown)));

    // The good client stays, and is still answered.
    QVERIFY(good.ask());
}

// Four peers ask once and never read; a good client asks twelve times. The
// engine's answers of 256 KiB each go to every client, as the stub sends
// them: unread they would add up to sixteen answers per silent peer.
void TestStatusHostHeldCap::silentPeersShareTheUnsentCap()
{
    const QString path = m_dir.filePath(QStringLiteral("monitor-unsent"));
    ServerStub stub;
    TCPConnectionServer* server = TCPConnectionServer::getInstance();
    server->setServerPath(path);
    QVERIFY(stub.startServer());
    const QByteArray answer(256 * 1024, 'a');
    qint64 mostUnsent = 0;
    int answered = 0;
    // The engine's part: every command answered at once, to all.
    connect(&stub, &ServerStub::signal_notifyCmd, this, [&](enum_socket_cmd_Type command, const QByteArray&) {
        stub.slot_readInfoResult(command, answer, AnswerOutcome::Succeeded);
        ++answered;
        mostUnsent = qMax(mostUnsent, server->unsentBytes());
    });
    Asker good(path);
    QVERIFY(good.connected());
    QTRY_COMPARE(server->clientCount(), 1);

    const int peers = 4;
    const QByteArray request = MonitorFrameBuffer::frame(
        SocketPackageData::forPayload(Cmd_UserConfigure, "{}").packSendRequest(Cmd_UserConfigure));
    std::vector<std::unique_ptr<StalledMonitorPeer>> silent;
    for (int i = 0; i < peers; ++i) {
        silent.push_back(std::make_unique<StalledMonitorPeer>(path));
        QVERIFY(silent.back()->connected());
        QVERIFY(silent.back()->push(request) && silent.back()->done(request));
    }
    QVERIFY(QTest::qWaitFor([&] { return answered == peers; }, Bound));
    QVERIFY(good.waitForAnswers(peers));
    for (int round = 1; round <= 12; ++round) {
        good.send(Cmd_UserConfigure);
        QVERIFY2(good.waitForAnswers(peers + round), qPrintable(QString::number(good.answers)));
    }

    int dropped = 0;
    for (const auto& peer : silent)
        dropped += peer->closedAfterReading() ? 1 : 0;
    qInfo("%d of %d silent peers dropped; the answers left unread came to at most %lld bytes", dropped, peers,
          mostUnsent);
    QVERIFY2(mostUnsent <= UnsentCap, qPrintable(QString::number(mostUnsent)));
    QCOMPARE(dropped, peers);
    QCOMPARE(server->clientCount(), 1);
    // The good client has read everything, and missed nothing.
    QVERIFY(good.connected());
    QCOMPARE(good.answers, peers + 12);
    QCOMPARE(server->unsentBytes(), qint64(0));
}

QTEST_GUILESS_MAIN(TestStatusHostHeldCap)
#include "tst_statushost_heldcap.moc"
