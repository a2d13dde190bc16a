// A window's socket under peers that misbehave: one that stalls inside a
// frame is dropped once a send's time is up and its bytes freed, stalled
// peers that together hold more than the cap lose the one holding the most
// at once, and hundreds leaving at once hold up nobody; the other links to
// the window are answered meanwhile.

#include "RecordingWindow.h"
#include "SocketFolder.h"
#include "WireFormat.h"

#include <QLocalSocket>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace winmsg;
using namespace winmsgtest;

namespace {

constexpr int Bound = 30000;

// Asks the window over a link of its own for Double of 21; whether the
// right answer came within the bound.
bool askOver(QLocalSocket& link)
{
    WireRequest ask;
    ask.seq = 7;
    ask.message = Control;
    ask.wParam = Double;
    ask.lParam = 21;
    link.write(WireFormat::encode(ask));
    link.flush();
    QByteArray replies;
    WireReply reply;
    const bool answered = QTest::qWaitFor(
        [&] {
            QString why;
            replies += link.readAll();
            return WireFormat::take(replies, &reply, &why) == WireFormat::Take::Taken;
        },
        Bound);
    return answered && reply.seq == 7 && reply.result == 42;
}

} // namespace

class TestWinMsgStall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stalledFrameDropsItsLink();
    void stalledPeersOverTheCapLoseTheLargest();
    void manyLinksLeavingAtOnce();

private:
    QTemporaryDir m_runtime;
};

void TestWinMsgStall::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    QVERIFY(!privateFolder().isEmpty());
    setSendTimeout(300);
}

void TestWinMsgStall::stalledFrameDropsItsLink()
{
    // The stall's drop held off until the other link has its answer: the
    // answer cannot have waited for the stalled links to go.
    setSendTimeout(60000);
    const auto restore = qScopeGuard([] { setSendTimeout(300); });
    RecordingWindow window(QStringLiteral("tst_winmsg_stall-%1").arg(QCoreApplication::applicationPid()));
    QVERIFY(window.handle());
    const QString path = SocketFolder::socketPath(window.handle());
    WireRequest big;
    big.seq = 1;
    big.message = WM_COPYDATA;
    big.data = QByteArray(8 * 1024 * 1024, 'c');
    const QByteArray start = WireFormat::encode(big).left(64 * 1024);
    std::vector<std::unique_ptr<QLocalSocket>> stalled;
    for (int i = 0; i < 10; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(path);
        QVERIFY(socket->waitForConnected(Bound));
        socket->write(start);
        QVERIFY(socket->waitForBytesWritten(Bound));
        stalled.push_back(std::move(socket));
    }

    // Another link is answered while they stall.
    QLocalSocket other;
    other.connectToServer(path);
    QVERIFY(other.waitForConnected(Bound));
    QVERIFY(askOver(other));
    for (const auto& socket : stalled)
        QCOMPARE(socket->state(), QLocalSocket::ConnectedState);

    // The send's time up, each stalled link is gone; the other one stays.
    setSendTimeout(300);
    for (const auto& socket : stalled)
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QLocalSocket::UnconnectedState, Bound);
    QCOMPARE(other.state(), QLocalSocket::ConnectedState);
}

void TestWinMsgStall::stalledPeersOverTheCapLoseTheLargest()
{
    // The stall's own drop far off: only the cap can end a link here.
    setSendTimeout(60000);
    testing::setHeldBytesCap(4 * 1024 * 1024);
    const auto restore = qScopeGuard([] {
        testing::setHeldBytesCap(0);
        setSendTimeout(300);
    });
    RecordingWindow window(QStringLiteral("tst_winmsg_cap-%1").arg(QCoreApplication::applicationPid()));
    QVERIFY(window.handle());
    const QString path = SocketFolder::socketPath(window.handle());
    WireRequest big;
    big.seq = 1;
    big.message = WM_COPYDATA;
    big.data = QByteArray(16 * 1024 * 1024, 'c');
    const QByteArray frame = WireFormat::encode(big);
    const auto stallWith = [&](int bytes) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(path);
        if (!socket->waitForConnected(Bound))
            return std::unique_ptr<QLocalSocket>();
        socket->write(frame.left(bytes));
        while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(Bound)) {}
        return socket;
    };
    // Whenever the two hold more than 4 MiB together, the first holds the most.
    const std::unique_ptr<QLocalSocket> largest = stallWith(3 * 1024 * 1024);
    QVERIFY(largest);
    const std::unique_ptr<QLocalSocket> smaller = stallWith(2 * 1024 * 1024);
    QVERIFY(smaller);
    QTRY_COMPARE_WITH_TIMEOUT(largest->state(), QLocalSocket::UnconnectedState, Bound);
    QCOMPARE(smaller->state(), QLocalSocket::ConnectedState);

    // Under the cap again: the others are answered, the smaller one kept.
    QLocalSocket other;
    other.connectToServer(path);
    QVERIFY(other.waitForConnected(Bound));
    QVERIFY(askOver(other));
    QCOMPARE(smaller->state(), QLocalSocket::ConnectedState);
}

void TestWinMsgStall::manyLinksLeavingAtOnce()
{
    RecordingWindow window(QStringLiteral("tst_winmsg_leave-%1").arg(QCoreApplication::applicationPid()));
    QVERIFY(window.handle());
    const QString path = SocketFolder::socketPath(window.handle());
    QLocalSocket other;
    other.connectToServer(path);
    QVERIFY(other.waitForConnected(Bound));
    std::vector<std::unique_ptr<QLocalSocket>> leaving;
    for (int i = 0; i < 500; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(path);
        QVERIFY(socket->waitForConnected(Bound));
        leaving.push_back(std::move(socket));
    }
    leaving.clear();
    QVERIFY(askOver(other));
}

QTEST_MAIN(TestWinMsgStall)
#include "tst_winmsg_stall.moc"
