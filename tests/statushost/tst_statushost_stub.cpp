// The server stub between the socket and the engine, in-process over a real
// local socket: which request frames become commands, and what a client
// that sends a command byte that is no request gets back.

#include "AnswerOutcome.h"
#include "MonitorFrameBuffer.h"
#include "ServerStub.h"
#include "SocketPackageData.h"
#include "StatusModelController.h" // the command's metatype
#include "TCPConnectionServer.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A peer of the socket that keeps every answer it reads.
class Peer
{
public:
    explicit Peer(const QString& path)
    {
        QObject::connect(&m_socket, &QLocalSocket::readyRead, [this] {
            m_buffer.append(m_socket.readAll());
            QByteArray body;
            while (m_buffer.take(&body) == MonitorFrameBuffer::Take::Frame) {
                SocketPackageData answer;
                QVERIFY(answer.unPackageReply(body));
                answers.append(answer);
            }
        });
        m_socket.connectToServer(path);
    }

    bool connected() { return m_socket.state() == QLocalSocket::ConnectedState || m_socket.waitForConnected(2000); }
    void send(uchar command, const QByteArray& payload = QByteArray())
    {
        m_socket.write(MonitorFrameBuffer::frame(SocketPackageData::forPayload(command, payload).packSendRequest(command)));
        m_socket.flush();
    }

    QList<SocketPackageData> answers;

private:
    QLocalSocket m_socket;
    MonitorFrameBuffer m_buffer;
};

} // namespace

class TestServerStub : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void requestsBecomeCommands_data();
    void requestsBecomeCommands();
    void unknownCommandIsRefusedToItsSender();
};

void TestServerStub::initTestCase()
{
    qputenv("TESSMATE_STATUSHOST_CUT_MS", "10");
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
}

void TestServerStub::requestsBecomeCommands_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("request");
    for (int known : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13})
        QTest::newRow(qPrintable(QStringLiteral("request %1").arg(known))) << known << true;
    // 8 and 14 are unused, 15 and 16 are the server's own answers.
    for (int unknown : {8, 14, 15, 16, 17, 31, 32, 80, 127, 128, 255})
        QTest::newRow(qPrintable(QStringLiteral("no request %1").arg(unknown))) << unknown << false;
}

void TestServerStub::requestsBecomeCommands()
{
    QFETCH(int, byte);
    QFETCH(bool, request);
    ServerStub stub;
    QSignalSpy commands(&stub, &ServerStub::signal_notifyCmd);
    auto* record = new SocketPackageData;
    record->OffsetCode = uchar(byte);
    record->PackageData = QByteArray("{}");
    stub.slot_notifyPack(record);
    QCOMPARE(commands.size(), request ? 1 : 0);
    if (request) {
        QCOMPARE(int(commands.first().at(0).value<enum_socket_cmd_Type>()), byte);
        QCOMPARE(commands.first().at(1).toByteArray(), QByteArray("{}"));
    }
}

void TestServerStub::unknownCommandIsRefusedToItsSender()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("monitor"));
    ServerStub stub;
    TCPConnectionServer::getInstance()->setServerPath(path);
    QVERIFY(stub.startServer());
    QSignalSpy commands(&stub, &ServerStub::signal_notifyCmd);

    Peer bystander(path);
    Peer sender(path);
    QVERIFY(bystander.connected() && sender.connected());
    QTRY_COMPARE(TCPConnectionServer::getInstance()->clientCount(), 2);

    sender.send(80, "{}");
    QTRY_COMPARE(sender.answers.size(), 1);
    const SocketPackageData refusal = sender.answers.first();
    QCOMPARE(int(refusal.OffsetCode), 80);
    QCOMPARE(refusal.PackageACK, FailedAnswerAck);
    QVERIFY(refusal.PackageData.isEmpty());
    QCOMPARE(commands.size(), 0);

    // The connection stays: its next request is a command as any other.
    sender.send(Cmd_UserConfigure);
    QTRY_COMPARE(commands.size(), 1);
    QCOMPARE(commands.first().at(0).value<enum_socket_cmd_Type>(), Cmd_UserConfigure);
    QCOMPARE(TCPConnectionServer::getInstance()->clientCount(), 2);
    // The refusal is the sender's alone; answers still go to everyone.
    stub.slot_readInfoResult(Cmd_UserConfigure, QByteArray(), AnswerOutcome::Succeeded);
    QTRY_COMPARE(bystander.answers.size(), 1);
    QCOMPARE(int(bystander.answers.first().OffsetCode), int(Cmd_UserConfigure));
    QTRY_COMPARE(sender.answers.size(), 2);
}

QTEST_GUILESS_MAIN(TestServerStub)
#include "tst_statushost_stub.moc"
