// A window's socket under peers that misbehave: one that stalls inside a
// frame is dropped once a send's time is up and its bytes freed, stalled
// peers that together hold more than the cap lose the one holding the most
// at once, and hundreds leaving at once hold up nobody; the other links to
// the window are answered within a second meanwhile.

#include "RecordingWindow.h"
#include "SocketFolder.h"
#include "WireFormat.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace winmsg;
using namespace winmsgtest;

namespace {

// Asks the window over a link of its own for Double of 21; the time to the
// answer in ms, -1 without one within a second.
qint64 askOver(QLocalSocket& link)
{
    WireRequest ask;
    ask.seq = 7;
    ask.message = Control;
    ask.wParam = Double;
    ask.lParam = 21;
    QElapsedTimer clock;
    clock.start();
    link.write(WireFormat::encode(ask));
    link.flush();
    QByteArray replies;
    WireReply reply;
    bool answered = false;
    while (!answered && !clock.hasExpired(1000)) {
        QTest::qWait(2);
        QString why;
        replies += link.readAll();
        answered = WireFormat::take(replies, &reply, &why) == WireFormat::Take::Taken;
    }
    return answered && reply.seq == 7 && reply.result == 42 ? clock.elapsed() : -1;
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
        QVERIFY(socket->waitForConnected(2000));
        socket->write(start);
        QVERIFY(socket->waitForBytesWritten(2000));
        stalled.push_back(std::move(socket));
    }

    // Another link is answered while they stall.
    QLocalSocket other;
    other.connectToServer(path);
    QVERIFY(other.waitForConnected(2000));
    const qint64 answered = askOver(other);
    QVERIFY2(answered >= 0 && answered < 1000, qPrintable(QString::number(answered)));

    // The send's time up, each stalled link is gone; the other one stays.
    for (const auto& socket : stalled)
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QLocalSocket::UnconnectedState, 3000);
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
        if (!socket->waitForConnected(2000))
            return std::unique_ptr<QLocalSocket>();
        socket->write(frame.left(bytes));
        while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(2000)) {}
        return socket;
    };
    // Whenever the two hold more than 4 MiB together, the first holds the most.
    const std::unique_ptr<QLocalSocket> largest = stallWith(3 * 1024 * 1024);
    QVERIFY(largest);
    const std::unique_ptr<QLocalSocket> smaller = stallWith(2 * 1024 * 1024);
    QVERIFY(smaller);
    QTRY_COMPARE_WITH_TIMEOUT(largest->state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(smaller->state(), QLocalSocket::ConnectedState);

    // Under the cap again: the others are answered, the smaller one kept.
    QLocalSocket other;
    other.connectToServer(path);
    QVERIFY(other.waitForConnected(2000));
    const qint64 answered = askOver(other);
    QVERIFY2(answered >= 0 && answered < 1000, qPrintable(QString::number(answered)));
    QCOMPARE(smaller->state(), QLocalSocket::ConnectedState);
}

void TestWinMsgStall::manyLinksLeavingAtOnce()
{
    RecordingWindow window(QStringLiteral("tst_winmsg_leave-%1").arg(QCoreApplication::applicationPid()));
    QVERIFY(window.handle());
    const QString path = SocketFolder::socketPath(window.handle());
    QLocalSocket other;
    other.connectToServer(path);
    QVERIFY(other.waitForConnected(2000));
    std::vector<std::unique_ptr<QLocalSocket>> leaving;
    for (int i = 0; i < 500; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(path);
        QVERIFY(socket->waitForConnected(2000));
        leaving.push_back(std::move(socket));
    }
    leaving.clear();
    const qint64 answered = askOver(other);
    QVERIFY2(answered >= 0 && answered < 1000, qPrintable(QString::number(answered)));
}

QTEST_MAIN(TestWinMsgStall)
#include "tst_winmsg_stall.moc"
