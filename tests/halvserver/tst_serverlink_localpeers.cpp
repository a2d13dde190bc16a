// The server program's window socket under local peers that misbehave: ten
// that stall inside a large frame and five hundred that leave at once. The
// server's peak memory stays within a bound, it answers the others all the
// while, and it keeps running.

#include "fixtures/PeakResident.h"
#include "fixtures/ServerLinkSupport.h"

#include <QLocalSocket>
#include <QtEndian>

#include <memory>
#include <vector>

using namespace ServerLink;

namespace {

constexpr int Bound = 30000;
constexpr qint64 MiB = 1024 * 1024;

// The socket of a window of this user, as the window-message layer names it.
QString socketOf(HWND window)
{
    return privateFolder() + QStringLiteral("/%1.win").arg(window, 16, 16, QLatin1Char('0'));
}

// The start of a well-formed copy-data request of `size` bytes (the
// layer's frame: a little-endian length, then kind, sequence number,
// message, wParam, lParam, dwData and the byte count), cut after `sent`
// bytes of its data.
QByteArray copyDataStart(quint32 size, int sent)
{
    QByteArray bytes;
    const auto put = [&bytes](auto value) {
        char raw[sizeof(value)];
        qToLittleEndian(value, raw);
        bytes.append(raw, int(sizeof(value)));
    };
    put(quint32(1 + 8 + 4 + 8 + 8 + 8 + 4 + size));
    put(quint8(1));
    put(quint64(1));
    put(quint32(WM_COPYDATA));
    put(quint64(0));
    put(qint64(0));
    put(quint64(0));
    put(size);
    return bytes + QByteArray(sent, 'c');
}

} // namespace

class TestServerLinkLocalPeers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stalledFramesCostABoundedAmount();
    void manyLinksLeavingAtOnce();

private:
    // A request the server answers at once, through its control window;
    // whether the answer came (within the link's bound of a send).
    bool answers();
    qint64 serverPeak() { return peakResident(m_server.process().processId()); }

    Environment m_env;
    ServerProcess m_server;
};

void TestServerLinkLocalPeers::initTestCase()
{
    QVERIFY(m_env.setUp());
}

void TestServerLinkLocalPeers::init()
{
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
}

void TestServerLinkLocalPeers::cleanup()
{
    QVERIFY(m_server.terminate());
}

bool TestServerLinkLocalPeers::answers()
{
    return m_server.control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("waiting")}}) >= 0;
}

void TestServerLinkLocalPeers::stalledFramesCostABoundedAmount()
{
    const QString path = socketOf(m_server.handle());
    QVERIFY(answers());
    resetPeakResident(m_server.process().processId());
    const qint64 before = serverPeak();
    QVERIFY(before > 0);
    // Each peer announces a copy of 48 MiB, sends its first MiB and stalls.
    const QByteArray start = copyDataStart(quint32(48 * MiB), int(MiB));
    std::vector<std::unique_ptr<QLocalSocket>> stalled;
    for (int i = 0; i < 10; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(path);
        QVERIFY(socket->waitForConnected(Bound));
        socket->write(start);
        while (socket->bytesToWrite() > 0)
            QVERIFY(socket->waitForBytesWritten(Bound));
        stalled.push_back(std::move(socket));
    }
    for (int i = 0; i < 3; ++i)
        QVERIFY(answers());
    const qint64 grown = serverPeak() - before;
    qInfo("10 stalled frames of 48 MiB, 1 MiB sent each: the server's peak grew by %lld KiB", grown / 1024);
    // What was sent, and room for the reading; never the frames announced.
    if (!peakIncludesQuarantine())
        QVERIFY2(grown < 40 * MiB, qPrintable(QString::number(grown)));
    QCOMPARE(m_server.process().state(), QProcess::Running);
}

void TestServerLinkLocalPeers::manyLinksLeavingAtOnce()
{
    const QString path = socketOf(m_server.handle());
    QVERIFY(answers());
    resetPeakResident(m_server.process().processId());
    const qint64 before = serverPeak();
    std::vector<std::unique_ptr<QLocalSocket>> leaving;
    for (int i = 0; i < 500; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(path);
        QVERIFY(socket->waitForConnected(Bound));
        leaving.push_back(std::move(socket));
    }
    // Every link taken in before they go.
    QVERIFY(answers());
    leaving.clear();
    for (int i = 0; i < 3; ++i)
        QVERIFY(answers());
    const qint64 grown = serverPeak() - before;
    qInfo("500 links come and gone: the server's peak grew by %lld KiB", grown / 1024);
    if (!peakIncludesQuarantine())
        QVERIFY2(grown < 32 * MiB, qPrintable(QString::number(grown)));
    QCOMPARE(m_server.process().state(), QProcess::Running);
}

QTEST_MAIN(TestServerLinkLocalPeers)
#include "tst_serverlink_localpeers.moc"
