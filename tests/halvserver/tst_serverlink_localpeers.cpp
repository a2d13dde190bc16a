// The server program's window socket under local peers that misbehave: ten
// that stall inside a large frame and five hundred that leave at once. The
// server's peak memory stays within a bound, it answers the others within
// a second all the while, and it keeps running.

#include "../fixtures/PeakResident.h"
#include "ServerLinkSupport.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QtEndian>

#include <memory>
#include <vector>

using namespace ServerLink;

namespace {

constexpr int AnswerBoundMs = 1000;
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
    // A request the server answers at once, through its control window; the
    // time to the answer in ms, -1 without one.
    qint64 askTimed();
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

qint64 TestServerLinkLocalPeers::askTimed()
{
    QElapsedTimer clock;
    clock.start();
    const qint64 answer = m_server.control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("waiting")}});
    return answer < 0 ? -1 : clock.elapsed();
}

void TestServerLinkLocalPeers::stalledFramesCostABoundedAmount()
{
    const QString path = socketOf(m_server.handle());
    QVERIFY(askTimed() >= 0);
    resetPeakResident(m_server.process().processId());
    const qint64 before = serverPeak();
    QVERIFY(before > 0);
    // Each peer announces a copy of 48 MiB, sends its first MiB and stalls.
    const QByteArray start = copyDataStart(quint32(48 * MiB), int(MiB));
    std::vector<std::unique_ptr<QLocalSocket>> stalled;
    for (int i = 0; i < 10; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(path);
        QVERIFY(socket->waitForConnected(2000));
        socket->write(start);
        while (socket->bytesToWrite() > 0)
            QVERIFY(socket->waitForBytesWritten(2000));
        stalled.push_back(std::move(socket));
    }
    qint64 worst = 0;
    for (int i = 0; i < 3; ++i) {
        const qint64 answered = askTimed();
        QVERIFY2(answered >= 0 && answered < AnswerBoundMs, qPrintable(QString::number(answered)));
        worst = qMax(worst, answered);
    }
    const qint64 grown = serverPeak() - before;
    qInfo("10 stalled frames of 48 MiB, 1 MiB sent each: the server's peak grew by %lld KiB; answered within %lld ms",
          grown / 1024, worst);
    // What was sent, and room for the reading; never the frames announced.
    if (!peakIncludesQuarantine())
        QVERIFY2(grown < 40 * MiB, qPrintable(QString::number(grown)));
    QCOMPARE(m_server.process().state(), QProcess::Running);
}

void TestServerLinkLocalPeers::manyLinksLeavingAtOnce()
{
    const QString path = socketOf(m_server.handle());
    QVERIFY(askTimed() >= 0);
    resetPeakResident(m_server.process().processId());
    const qint64 before = serverPeak();
    std::vector<std::unique_ptr<QLocalSocket>> leaving;
    for (int i = 0; i < 500; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(path);
        QVERIFY(socket->waitForConnected(2000));
        leaving.push_back(std::move(socket));
    }
    // Every link taken in before they go.
    const qint64 taken = askTimed();
    QVERIFY2(taken >= 0 && taken < AnswerBoundMs, qPrintable(QString::number(taken)));
    leaving.clear();
    qint64 worst = 0;
    for (int i = 0; i < 3; ++i) {
        const qint64 answered = askTimed();
        QVERIFY2(answered >= 0 && answered < AnswerBoundMs, qPrintable(QString::number(answered)));
        worst = qMax(worst, answered);
    }
    const qint64 grown = serverPeak() - before;
    qInfo("500 links come and gone: the server's peak grew by %lld KiB; answered within %lld ms", grown / 1024, worst);
    if (!peakIncludesQuarantine())
        QVERIFY2(grown < 32 * MiB, qPrintable(QString::number(grown)));
    QCOMPARE(m_server.process().state(), QProcess::Running);
}

QTEST_MAIN(TestServerLinkLocalPeers)
#include "tst_serverlink_localpeers.moc"
