// The main program's monitor link against a small server in the test: the
// start-up requests wait for a server that is not up yet and go out in
// order, answers reach the model controller, and a broken frame length is
// survived by reconnecting, an unfinished frame by the next link. Against
// hostile servers the link backs off, is reported down until a valid answer
// comes, and what waits to be handed on stays bounded.
#include "fixtures/HostileMonitorServer.h"
#include "fixtures/PeakResident.h"

#include "MonitorClientProxy.h"
#include "ProcessInitiation.h"

#include "MonitorConfig.h"
#include "MonitorConfigData.h"
#include "MonitorFrameBuffer.h"
#include "MonitorMsgSocketClient.h"
#include "MonitorSocketName.h"
#include "ProcessControl.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "SerializeController.h"
#include "SocketPackageData.h"
#include "StatusModelController.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int Bound = 30000;

// Takes frames from every client and answers with what the test gives it.
class FakeMonitorServer : public QObject
{
public:
    bool listen()
    {
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = m_server.nextPendingConnection()) {
                m_clients.append(socket);
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                    m_buffer.append(socket->readAll());
                    QByteArray body;
                    while (m_buffer.take(&body) == MonitorFrameBuffer::Take::Frame)
                        bodies.append(body);
                });
            }
        });
        return m_server.listen(MonitorSocketName::path());
    }

    void sendRaw(const QByteArray& bytes)
    {
        for (QLocalSocket* socket : qAsConst(m_clients))
            socket->write(bytes);
    }

    void answer(enum_socket_cmd_Type command, const QByteArray& payload)
    {
        sendRaw(MonitorFrameBuffer::frame(SocketPackageData::forPayload(uchar(command), payload).packSendRequest(uchar(command))));
    }

    int clients() const { return m_clients.size(); }
    void sendToNewest(const QByteArray& bytes)
    {
        if (!m_clients.isEmpty())
            m_clients.last()->write(bytes);
    }
    void hangUp()
    {
        for (QLocalSocket* socket : qAsConst(m_clients)) {
            socket->flush();
            socket->disconnectFromServer();
        }
    }

    QList<QByteArray> bodies;

private:
    QLocalServer m_server;
    QList<QLocalSocket*> m_clients;
    MonitorFrameBuffer m_buffer;
};

// A runaway monitor server on a thread of its own: small answer frames
// written as fast as the socket takes them, until the client drops the
// connection or the budget is spent; then it waits for the client's next
// connection and ends.
class FloodingMonitorServer
{
public:
    explicit FloodingMonitorServer(qint64 budget) : m_budget(budget) {}
    ~FloodingMonitorServer()
    {
        // A client that never comes back must not hold the thread in accept().
        if (m_listener >= 0)
            ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }

    bool listen()
    {
        const QByteArray path = QFile::encodeName(MonitorSocketName::path());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path))
            return false;
        qstrcpy(address.sun_path, path.constData());
        ::unlink(path.constData());
        m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
            || ::listen(m_listener, 4) != 0)
            return false;
        m_thread = std::thread([this] { run(); });
        return true;
    }

    qint64 sent() const { return m_sent; }
    bool dropped() const { return m_dropped; }
    bool reconnected() const { return m_reconnected; }

private:
    void run()
    {
        SocketPackageData answer = SocketPackageData::forPayload(uchar(Cmd_RefreshResult),
                                                                 QByteArray("{\"MonitorRefreshResultMode\":[]}"));
        QByteArray chunk;
        while (chunk.size() < 64 * 1024)
            chunk += MonitorFrameBuffer::frame(answer.packSendRequest(answer.OffsetCode));
        const int first = ::accept(m_listener, nullptr, nullptr);
        if (first < 0)
            return;
        while (m_sent < m_budget) {
            const ssize_t n = ::send(first, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL);
            if (n <= 0) {
                m_dropped = true;
                break;
            }
            m_sent += n;
        }
        ::close(first);
        const int second = ::accept(m_listener, nullptr, nullptr);
        m_reconnected = second >= 0;
        if (second >= 0)
            ::close(second);
    }

    const qint64 m_budget;
    int m_listener = -1;
    std::thread m_thread;
    std::atomic<qint64> m_sent{0};
    std::atomic<bool> m_dropped{false};
    std::atomic<bool> m_reconnected{false};
};

int commandOf(const QByteArray& body)
{
    SocketPackageData parsed;
    return parsed.unPackageReply(body) ? parsed.OffsetCode : -1;
}

} // namespace

class TestShellMonitorLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void socketIsPrivate();
    void startUpRequestsWaitForTheServer();
    void answersReachTheController();
    void brokenLengthReconnects();
    void floodingServerIsDropped();
    void hostileServerIsMetWithBackOff_data();
    void hostileServerIsMetWithBackOff();
    void largeAnswersWaitOnePerKind();
    void newerAnswerReplacesTheWaitingOne();
    void fullReplyQueueIsALinkFault();
    void unfinishedFrameEndsWithItsLink();
    void findsProcessesByExactName();
    void startEndsAPauseLeftBehind();

private:
    QTemporaryDir m_runtime;
};

void TestShellMonitorLink::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
}

void TestShellMonitorLink::socketIsPrivate()
{
    QCOMPARE(MonitorSocketName::path(), m_runtime.path() + QStringLiteral("/vellCareSver2.0"));
}

void TestShellMonitorLink::startUpRequestsWaitForTheServer()
{
    StatusModelController controller;
    controller.getMonitorConfigData()->setRefreshCycle(7000);
    MonitorClientProxy proxy;
    proxy.setModelController(&controller);
    QSignalSpy reported(&proxy, &MonitorClientProxy::linkStateChanged);
    proxy.sendCmd(Cmd_UserConfigure);
    proxy.sendCmd(Cmd_MonitorConfig);
    proxy.sendCmd(Cmd_ReconnectDevice);
    // No server: nothing is lost while the ticks go by (a tick found none
    // and said so).
    QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 1, Bound);
    QVERIFY(!proxy.isLinkLive());
    QCOMPARE(proxy.queuedRequests(), 3);

    FakeMonitorServer server;
    QVERIFY(server.listen());
    QTRY_COMPARE_WITH_TIMEOUT(server.bodies.size(), 3, Bound);
    QCOMPARE(proxy.queuedRequests(), 0);
    QCOMPARE(commandOf(server.bodies.at(0)), int(Cmd_UserConfigure));
    QCOMPARE(commandOf(server.bodies.at(1)), int(Cmd_MonitorConfig));
    QCOMPARE(commandOf(server.bodies.at(2)), int(Cmd_ReconnectDevice));
    // 13 carries nothing: the 17 bytes of an empty request.
    QCOMPARE(server.bodies.at(0), QByteArray::fromHex("00000200000000" "0d" "00" "00000000") + "%!!%");
    SerializeController serializer;
    serializer.modelController = &controller;
    QCOMPARE(server.bodies.at(1),
             SocketPackageData::forPayload(0, serializer.serializeConfigData()).packSendRequest(0));
    QVERIFY(server.bodies.at(1).contains("\"RefreshCycle\":7000"));
    QVERIFY(server.bodies.at(2).contains("Sendcard_Data_Model_Name"));
}

void TestShellMonitorLink::answersReachTheController()
{
    FakeMonitorServer server;
    QVERIFY(server.listen());
    StatusModelController controller;
    MonitorClientProxy proxy;
    proxy.setModelController(&controller);
    QSignalSpy announced(&proxy, &MonitorClientProxy::singal_sendToModel);
    proxy.sendCmd(Cmd_MonitorData);
    QTRY_COMPARE_WITH_TIMEOUT(server.clients(), 1, Bound);

    StatusModelController serverModel;
    serverModel.getMonitorConfigData()->setRefreshCycle(5000);
    serverModel.getMonitorConfigData()->setIsAutoRefresh(false);
    SerializeController serverSide;
    serverSide.modelController = &serverModel;
    // A body that is no frame body first: dropped, the next one still comes.
    server.sendRaw(MonitorFrameBuffer::frame(QByteArray("\x01garbage")));
    server.answer(Cmd_MonitorConfig, serverSide.serializeServerMonitorData(Cmd_MonitorConfig));
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, Bound);
    QCOMPARE(announced.first().at(0).toBool(), true);
    QCOMPARE(announced.first().at(1).value<enum_socket_cmd_Type>(), Cmd_MonitorConfig);
    QCOMPARE(controller.getMonitorConfigData()->getRefreshCycle(), 5000);
    QCOMPARE(controller.getMonitorConfigData()->getIsAutoRefresh(), false);

    // A byte that names no command is dropped, never announced as one.
    SocketPackageData unknown = SocketPackageData::forPayload(80, QByteArray("{}"));
    server.sendRaw(MonitorFrameBuffer::frame(unknown.packSendRequest(unknown.OffsetCode)));
    // The answer of a command the server could not carry out is announced as failed.
    SocketPackageData failed = SocketPackageData::forPayload(uchar(Cmd_SenderVersion), QByteArray("{}"));
    failed.PackageACK = 1;
    server.sendRaw(MonitorFrameBuffer::frame(failed.packSendRequest(failed.OffsetCode)));
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 2, Bound);
    QCOMPARE(announced.at(1).at(0).toBool(), false);
    QCOMPARE(announced.at(1).at(1).value<enum_socket_cmd_Type>(), Cmd_SenderVersion);

    // A failed answer's body is what the failed pass left: the model keeps
    // the last good values, so that a page redrawn meanwhile shows them.
    serverModel.getMonitorConfigData()->setRefreshCycle(9000);
    auto* screen = new ScreenUnitModelData;
    screen->setStrScreenName(QStringLiteral("half read"));
    QList<ScreenUnitModelData*> screens{screen};
    serverModel.getScreenModeData()->setListScreenUnitModelData(screens, false);
    QVERIFY(controller.getScreenModeData()->getListScreenUnitModelData().isEmpty());
    for (enum_socket_cmd_Type command : {Cmd_MonitorConfig, Cmd_ErrorRateData, Cmd_ScreenData}) {
        SocketPackageData answer = SocketPackageData::forPayload(uchar(command), serverSide.serializeServerMonitorData(command));
        answer.PackageACK = 1;
        server.sendRaw(MonitorFrameBuffer::frame(answer.packSendRequest(answer.OffsetCode)));
    }
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 5, Bound);
    for (int i = 2; i < 5; ++i)
        QCOMPARE(announced.at(i).at(0).toBool(), false);
    QCOMPARE(controller.getMonitorConfigData()->getRefreshCycle(), 5000);
    QVERIFY(controller.getScreenModeData()->getListScreenUnitModelData().isEmpty());
    // The same bodies answered as done are taken.
    server.answer(Cmd_MonitorConfig, serverSide.serializeServerMonitorData(Cmd_MonitorConfig));
    server.answer(Cmd_ScreenData, serverSide.serializeServerMonitorData(Cmd_ScreenData));
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 7, Bound);
    QCOMPARE(controller.getMonitorConfigData()->getRefreshCycle(), 9000);
    QCOMPARE(controller.getScreenModeData()->getListScreenUnitModelData().size(), 1);
    QCOMPARE(controller.getScreenModeData()->getListScreenUnitModelData().first()->getStrScreenName(),
             QStringLiteral("half read"));
}

void TestShellMonitorLink::brokenLengthReconnects()
{
    FakeMonitorServer server;
    QVERIFY(server.listen());
    StatusModelController controller;
    MonitorClientProxy proxy;
    proxy.setModelController(&controller);
    QSignalSpy announced(&proxy, &MonitorClientProxy::singal_sendToModel);
    proxy.sendCmd(Cmd_MonitorData);
    QTRY_COMPARE_WITH_TIMEOUT(server.clients(), 1, Bound);
    server.sendRaw(QByteArray::fromHex("ffffff7f") + QByteArray(64, 'x'));
    // The client drops the connection and comes back on a new one.
    QTRY_COMPARE_WITH_TIMEOUT(server.clients(), 2, Bound);
    proxy.sendCmd(Cmd_MonitorData);
    QTRY_COMPARE_WITH_TIMEOUT(server.bodies.size(), 2, Bound);
    server.answer(Cmd_RefreshResult, QByteArray("{\"MonitorRefreshResultMode\":[{\"Refreshing\":true}]}"));
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, Bound);
}

// A server that sends answers faster than they are taken (one per tick)
// costs the client at most about one frame of the largest length: the
// connection is dropped and made again, nothing aborts.
void TestShellMonitorLink::floodingServerIsDropped()
{
    const qint64 budget = 3 * MonitorMsgSocketClient::BacklogLimit;
    FloodingMonitorServer server(budget);
    QVERIFY(server.listen());
    const qint64 before = peakResident();
    {
        StatusModelController controller;
        MonitorClientProxy proxy;
        proxy.setModelController(&controller);
        proxy.sendCmd(Cmd_MonitorData);
        QTRY_VERIFY_WITH_TIMEOUT(server.reconnected() || server.sent() >= budget, 60000);
        QVERIFY2(server.dropped(), qPrintable(QStringLiteral("%1 bytes taken in").arg(server.sent())));
        QTRY_VERIFY_WITH_TIMEOUT(server.reconnected(), 60000);
    }
    const qint64 grown = peakResident() - before;
    qInfo("flooded with %lld bytes; the peak resident size grew by %lld bytes", server.sent(), grown);
    // Under the address sanitizer freed memory stays in its quarantine (a
    // quarter of a gigabyte): only the drop is checked there.
    if (!peakIncludesQuarantine())
        QVERIFY2(grown < 3 * MonitorMsgSocketClient::BacklogLimit, qPrintable(QString::number(grown)));
}

namespace {

QByteArray answerFrame(enum_socket_cmd_Type command, const QByteArray& payload, uchar ack = 0)
{
    SocketPackageData body = SocketPackageData::forPayload(uchar(command), payload);
    body.PackageACK = ack;
    return MonitorFrameBuffer::frame(body.packSendRequest(body.OffsetCode));
}

// By number: bytes that name no command are sent as well.
QByteArray answerBody(int command, const QByteArray& payload)
{
    return SocketPackageData::forPayload(uchar(command), payload).packSendRequest(uchar(command));
}

// A JSON object of about `bytes`: the readers skip the blanks.
QByteArray paddedPayload(const QByteArray& json, int bytes)
{
    QByteArray padded = json;
    padded.insert(1, QByteArray(qMax(0, bytes - json.size()), ' '));
    return padded;
}

// Answers of each kind a flood hands on before its queue is judged.
constexpr int FloodRounds = 2;

} // namespace

void TestShellMonitorLink::hostileServerIsMetWithBackOff_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("repeat");
    QTest::addColumn<bool>("hangUp");
    QTest::newRow("endless 64 MiB frame") << HostileMonitorServer::lengthField(MonitorFrameBuffer::MaxFrameLength)
                                          << QByteArray(1024 * 1024, 'x') << false;
    QTest::newRow("broken lengths") << QByteArray() << QByteArray(64 * 1024, '\xff') << false;
    // Framed, but no answer inside: the link never delivers.
    QTest::newRow("4 MiB frames of junk")
        << QByteArray() << MonitorFrameBuffer::frame(QByteArray(4 * 1024 * 1024, 'j')) << false;
    QTest::newRow("hangs up at once") << QByteArray() << QByteArray() << true;
}

// Every connection of a server that never delivers a valid answer costs a
// wait that doubles: the third connection no earlier than the first two
// waits allow, not hundreds in that time, and the link is reported down
// from there on, never up.
void TestShellMonitorLink::hostileServerIsMetWithBackOff()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, repeat);
    QFETCH(bool, hangUp);
    HostileMonitorServer server;
    server.prefix = prefix;
    server.repeat = repeat;
    server.hangUp = hangUp;
    server.setLoose();
    QVERIFY(server.listen());
    resetPeakResident();
    const qint64 before = peakResident();
    int made = 0;
    {
        StatusModelController controller;
        MonitorClientProxy proxy;
        proxy.setModelController(&controller);
        QSignalSpy reported(&proxy, &MonitorClientProxy::linkStateChanged);
        // Started before the first connection: the waits all lie after it.
        QElapsedTimer clock;
        clock.start();
        proxy.sendCmd(Cmd_MonitorConfig);
        // The faults, however long reading up to each takes on a loaded
        // machine (64 MiB of the endless frame).
        QTRY_VERIFY_WITH_TIMEOUT(!proxy.isLinkLive(), 4 * Bound);
        bool liveAgain = false;
        const bool third = QTest::qWaitFor(
            [&] {
                liveAgain = liveAgain || proxy.isLinkLive();
                return server.connections() >= 3;
            },
            4 * Bound);
        const qint64 took = clock.elapsed();
        made = server.connections();
        qInfo("%d connections in %lld ms; %lld bytes sent", made, took, server.sent());
        QVERIFY2(third, qPrintable(QString::number(made)));
        QVERIFY2(made <= 5, qPrintable(QString::number(made)));
        // A wait of the first's length before the second, of twice it before the third.
        QVERIFY2(took >= 3 * MonitorMsgSocketClient::RetryFirstMs, qPrintable(QString::number(took)));
        QVERIFY(!liveAgain);
        QVERIFY(!reported.isEmpty());
        for (const QList<QVariant>& change : reported)
            QCOMPARE(change.at(0).toBool(), false);
    }
    const qint64 grown = peakResident() - before;
    qInfo("the peak resident size grew by %lld bytes", grown);
    if (!peakIncludesQuarantine())
        QVERIFY2(grown < 3 * MonitorMsgSocketClient::BacklogLimit, qPrintable(QString::number(grown)));
}

// A server answering with 4 MiB frames of four kinds as fast as it can: no
// more waits to be handed on than one answer of each kind, and the program
// holds about what its link's buffers hold.
void TestShellMonitorLink::largeAnswersWaitOnePerKind()
{
    const int frameBytes = 4 * 1024 * 1024;
    QByteArray answers;
    for (enum_socket_cmd_Type command : {Cmd_MonitorData, Cmd_ErrorRateData, Cmd_RefreshResult, Cmd_SenderVersion})
        answers += answerFrame(command, paddedPayload("{}", frameBytes));
    HostileMonitorServer server;
    server.repeat = answers;
    server.setLoose();
    QVERIFY(server.listen());
    resetPeakResident();
    const qint64 before = peakResident();
    {
        StatusModelController controller;
        MonitorClientProxy proxy;
        proxy.setModelController(&controller);
        QSignalSpy announced(&proxy, &MonitorClientProxy::singal_sendToModel);
        proxy.sendCmd(Cmd_MonitorData);
        QTRY_VERIFY_WITH_TIMEOUT(server.connections() >= 1, Bound);
        // Watched until the flood has handed on a few answers of each kind.
        int mostWaiting = 0;
        const bool handedOn = QTest::qWaitFor(
            [&] {
                mostWaiting = qMax(mostWaiting, proxy.queuedReplies());
                return announced.size() >= 4 * FloodRounds;
            },
            Bound);
        QVERIFY2(handedOn, qPrintable(QString::number(announced.size())));
        qInfo("%d connections, %lld bytes sent, %d answers handed on, at most %d waiting (%lld bytes)",
              server.connections(), server.sent(), int(announced.size()), mostWaiting, proxy.peakQueuedReplyBytes());
        QVERIFY(mostWaiting <= 4);
        QVERIFY2(proxy.peakQueuedReplyBytes() <= 4 * qint64(answers.size() / 4),
                 qPrintable(QString::number(proxy.peakQueuedReplyBytes())));
        QVERIFY(proxy.peakQueuedReplyBytes() <= MonitorClientProxy::MaxQueuedReplyBytes);
        QVERIFY(!announced.isEmpty());
        QVERIFY(server.connections() <= 5);
    }
    const qint64 grown = peakResident() - before;
    qInfo("the peak resident size grew by %lld bytes", grown);
    if (!peakIncludesQuarantine())
        QVERIFY2(grown < 3 * MonitorMsgSocketClient::BacklogLimit, qPrintable(QString::number(grown)));
}

// Answers that came faster than they are handed on: of each kind only the
// newest waits, behind what came after the older one.
void TestShellMonitorLink::newerAnswerReplacesTheWaitingOne()
{
    StatusModelController controller;
    MonitorClientProxy proxy;
    proxy.setModelController(&controller);
    QSignalSpy announced(&proxy, &MonitorClientProxy::singal_sendToModel);
    StatusModelController serverModel;
    SerializeController serverSide;
    serverSide.modelController = &serverModel;
    for (int i = 0; i < 20; ++i) {
        serverModel.getMonitorConfigData()->setRefreshCycle(1000 + i);
        proxy.slot_receiveMsg(answerBody(Cmd_MonitorConfig, serverSide.serializeServerMonitorData(Cmd_MonitorConfig)));
        if (i == 10)
            proxy.slot_receiveMsg(answerBody(Cmd_RefreshResult, "{\"MonitorRefreshResultMode\":[]}"));
    }
    // No answer, and no command: never waits.
    proxy.slot_receiveMsg(QByteArray("\x01garbage"));
    proxy.slot_receiveMsg(answerBody(80, "{}"));
    QCOMPARE(proxy.queuedReplies(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 2, Bound);
    // Nothing else waits to be handed on.
    QCOMPARE(proxy.queuedReplies(), 0);
    QCOMPARE(announced.size(), 2);
    QCOMPARE(announced.at(0).at(1).value<enum_socket_cmd_Type>(), Cmd_RefreshResult);
    QCOMPARE(announced.at(1).at(1).value<enum_socket_cmd_Type>(), Cmd_MonitorConfig);
    QCOMPARE(controller.getMonitorConfigData()->getRefreshCycle(), 1019);
    QVERIFY(proxy.isLinkLive());
}

// More bytes waiting than the bound: the link is down, what it delivered is
// dropped, and the next valid answer brings it back.
void TestShellMonitorLink::fullReplyQueueIsALinkFault()
{
    StatusModelController controller;
    MonitorClientProxy proxy;
    proxy.setModelController(&controller);
    QSignalSpy reported(&proxy, &MonitorClientProxy::linkStateChanged);
    QSignalSpy announced(&proxy, &MonitorClientProxy::singal_sendToModel);
    const int third = int(MonitorClientProxy::MaxQueuedReplyBytes / 3) + 1024;
    proxy.slot_receiveMsg(answerBody(Cmd_MonitorData, paddedPayload("{}", third)));
    proxy.slot_receiveMsg(answerBody(Cmd_ErrorRateData, paddedPayload("{}", third)));
    QCOMPARE(proxy.queuedReplies(), 2);
    QVERIFY(reported.isEmpty());
    proxy.slot_receiveMsg(answerBody(Cmd_SenderVersion, paddedPayload("{}", third)));
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().at(0).toBool(), false);
    QVERIFY(!proxy.isLinkLive());
    QCOMPARE(proxy.queuedReplies(), 0);
    QCOMPARE(proxy.queuedReplyBytes(), 0);
    QVERIFY(proxy.peakQueuedReplyBytes() <= MonitorClientProxy::MaxQueuedReplyBytes);
    QVERIFY(announced.isEmpty());
    proxy.slot_receiveMsg(answerBody(Cmd_RefreshResult, "{\"MonitorRefreshResultMode\":[]}"));
    QCOMPARE(reported.size(), 2);
    QCOMPARE(reported.last().at(0).toBool(), true);
    QVERIFY(proxy.isLinkLive());
    // The next answer is the first handed on: nothing of what was dropped came before it.
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, Bound);
    QCOMPARE(announced.first().at(1).value<enum_socket_cmd_Type>(), Cmd_RefreshResult);
    QCOMPARE(proxy.queuedReplies(), 0);
}

// A server that goes in the middle of a frame: the whole answers before it
// are handed on, and the next server's first answer is not taken for the
// rest of the frame that never came.
void TestShellMonitorLink::unfinishedFrameEndsWithItsLink()
{
    FakeMonitorServer server;
    QVERIFY(server.listen());
    StatusModelController controller;
    MonitorClientProxy proxy;
    proxy.setModelController(&controller);
    QSignalSpy announced(&proxy, &MonitorClientProxy::singal_sendToModel);
    proxy.sendCmd(Cmd_MonitorConfig);
    QTRY_COMPARE_WITH_TIMEOUT(server.bodies.size(), 1, Bound);
    server.sendRaw(answerFrame(Cmd_RefreshResult, "{\"MonitorRefreshResultMode\":[]}")
                   + HostileMonitorServer::lengthField(1000) + QByteArray(10, 'x'));
    server.hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, Bound);
    QCOMPARE(announced.first().at(1).value<enum_socket_cmd_Type>(), Cmd_RefreshResult);
    // The configuration goes again on the next link, and its answer comes.
    QTRY_COMPARE_WITH_TIMEOUT(server.bodies.size(), 2, Bound);
    QCOMPARE(server.clients(), 2);
    StatusModelController serverModel;
    serverModel.getMonitorConfigData()->setRefreshCycle(4321);
    SerializeController serverSide;
    serverSide.modelController = &serverModel;
    server.sendToNewest(answerFrame(Cmd_MonitorConfig, serverSide.serializeServerMonitorData(Cmd_MonitorConfig)));
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 2, Bound);
    QCOMPARE(announced.at(1).at(1).value<enum_socket_cmd_Type>(), Cmd_MonitorConfig);
    QCOMPARE(controller.getMonitorConfigData()->getRefreshCycle(), 4321);
    QVERIFY(proxy.isLinkLive());
}

void TestShellMonitorLink::findsProcessesByExactName()
{
    ProcessInitiation* starter = ProcessInitiation::getInstance();
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY(starter->findProcess(self));
    QVERIFY(!starter->findProcess(self.toUpper()));
    QVERIFY(!starter->findProcess(QStringLiteral("no-such-program-here")));
    // Running already: nothing is started and there is no wait (the wait
    // would run what is queued here).
    starter->setStartWaitRounds(1000);
    QObject context;
    bool ranMeanwhile = false;
    QTimer::singleShot(0, &context, [&ranMeanwhile] { ranMeanwhile = true; });
    QVERIFY(starter->startZizezizAderod(self));
    QVERIFY(!ranMeanwhile);
    ProcessInitiation::deleteInstance();
}

void TestShellMonitorLink::startEndsAPauseLeftBehind()
{
    // A main program that died while monitoring was paused.
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    QVERIFY(!path.isEmpty());
    QVERIFY(MonitorConfig::writeMonitorConfig(path, QStringLiteral("StopMonitorDataSend")));
    ProcessInitiation* starter = ProcessInitiation::getInstance();
    QVERIFY(starter->startZizezizAderod(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("ResumeMonitorDataSend"));
    ProcessInitiation::deleteInstance();
}

QTEST_GUILESS_MAIN(TestShellMonitorLink)
#include "tst_shell_monitorlink.moc"
