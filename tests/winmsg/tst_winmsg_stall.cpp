// A window's socket under a peer that stalls inside a frame: once a send's
// time is up the link is dropped and its bytes freed, and the other links
// to the window are answered meanwhile.

#include "RecordingWindow.h"
#include "SocketFolder.h"
#include "WireFormat.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace winmsg;
using namespace winmsgtest;

class TestWinMsgStall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stalledFrameDropsItsLink();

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
    WireRequest ask;
    ask.seq = 7;
    ask.message = Control;
    ask.wParam = Double;
    ask.lParam = 21;
    QElapsedTimer clock;
    clock.start();
    other.write(WireFormat::encode(ask));
    other.flush();
    QByteArray replies;
    WireReply reply;
    bool answered = false;
    const auto take = [&] {
        QString why;
        replies += other.readAll();
        answered = answered || WireFormat::take(replies, &reply, &why) == WireFormat::Take::Taken;
        return answered;
    };
    QTRY_VERIFY_WITH_TIMEOUT(take(), 1000);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(reply.seq, quint64(7));
    QCOMPARE(reply.result, LRESULT(42));

    // The send's time up, each stalled link is gone; the other one stays.
    for (const auto& socket : stalled)
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QLocalSocket::UnconnectedState, 3000);
    QCOMPARE(other.state(), QLocalSocket::ConnectedState);
}

QTEST_MAIN(TestWinMsgStall)
#include "tst_winmsg_stall.moc"
