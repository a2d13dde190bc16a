// The monitor socket under peers that misbehave: one that stalls inside a
// frame is dropped once the frame's time is up and its bytes go with it,
// and hundreds of clients leaving at once hold up nobody; meanwhile the
// other clients are answered.

#include "fixtures/PeakResident.h"

#include "AnswerOutcome.h"
#include "MonitorFrameBuffer.h"
#include "ServerStub.h"
#include "SocketPackageData.h"
#include "StatusModelController.h" // the command's metatype
#include "TCPConnectionServer.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int Bound = 30000;

// A client that sends a request no server takes and counts the refusals.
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
    int answers = 0;

private:
    QLocalSocket m_socket;
    MonitorFrameBuffer m_buffer;
};

} // namespace

class TestStatusHostLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stalledFrameDropsItsConnection();
    void manyClientsLeavingAtOnce();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ServerStub> m_stub;
    QString m_path;
};

void TestStatusHostLinks::initTestCase()
{
    qputenv("TESSMATE_STATUSHOST_CUT_MS", "10");
    qputenv("TESSMATE_STATUSHOST_FRAME_MS", "300");
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    QVERIFY(m_dir.isValid());
}

void TestStatusHostLinks::init()
{
    static int n = 0;
    m_path = m_dir.filePath(QStringLiteral("monitor%1").arg(++n));
    m_stub = std::make_unique<ServerStub>();
    TCPConnectionServer::getInstance()->setServerPath(m_path);
    QVERIFY(m_stub->startServer());
}

void TestStatusHostLinks::cleanup()
{
    m_stub.reset();
    TCPConnectionServer::deleteInstance();
}

void TestStatusHostLinks::stalledFrameDropsItsConnection()
{
    Asker other(m_path);
    QVERIFY(other.connected());
    resetPeakResident();
    const qint64 before = peakResident();
    // Ten peers announce frames of 60 MiB and stall after the first MiB,
    // all of them taken in first: the frames' time runs from there.
    std::vector<std::unique_ptr<QLocalSocket>> stalled;
    for (int i = 0; i < 10; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(m_path);
        QVERIFY(socket->waitForConnected(Bound));
        stalled.push_back(std::move(socket));
    }
    QTRY_COMPARE_WITH_TIMEOUT(TCPConnectionServer::getInstance()->clientCount(), 11, Bound);
    QByteArray start(4, '\0');
    qToLittleEndian<quint32>(60u * 1024 * 1024, reinterpret_cast<uchar*>(start.data()));
    start.append(QByteArray(1024 * 1024, 'x'));
    for (const auto& socket : stalled) {
        socket->write(start);
        socket->flush();
    }
    QVERIFY(other.ask());
    // The frame's time is up: every stalled link goes, the other stays.
    QTRY_COMPARE_WITH_TIMEOUT(TCPConnectionServer::getInstance()->clientCount(), 1, Bound);
    for (const auto& socket : stalled)
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QLocalSocket::UnconnectedState, Bound);
    QVERIFY(other.ask());
    // What was sent (and the peers' own buffers, in this process too), never
    // the frames announced.
    const qint64 grown = peakResident() - before;
    qInfo("10 stalled frames of 60 MiB, 1 MiB sent each: the peak grew by %lld KiB", grown / 1024);
    if (!peakIncludesQuarantine())
        QVERIFY2(grown < 64 * 1024 * 1024, qPrintable(QString::number(grown)));
}

void TestStatusHostLinks::manyClientsLeavingAtOnce()
{
    Asker other(m_path);
    QVERIFY(other.connected());
    resetPeakResident();
    const qint64 before = peakResident();
    std::vector<std::unique_ptr<QLocalSocket>> leaving;
    // In batches the listening queue can hold; the server accepts between them.
    for (int i = 0; i < 500; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(m_path);
        leaving.push_back(std::move(socket));
        if (leaving.size() % 25 == 0)
            QTRY_COMPARE_WITH_TIMEOUT(TCPConnectionServer::getInstance()->clientCount(), int(leaving.size()) + 1,
                                      Bound);
    }
    leaving.clear();
    QVERIFY(other.ask());
    QTRY_COMPARE_WITH_TIMEOUT(TCPConnectionServer::getInstance()->clientCount(), 1, Bound);
    const qint64 grown = peakResident() - before;
    qInfo("500 clients come and gone: the peak grew by %lld KiB", grown / 1024);
    if (!peakIncludesQuarantine())
        QVERIFY2(grown < 32 * 1024 * 1024, qPrintable(QString::number(grown)));
}

QTEST_GUILESS_MAIN(TestStatusHostLinks)
#include "tst_statushost_links.moc"
