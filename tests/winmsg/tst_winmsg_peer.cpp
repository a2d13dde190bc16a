// Window messages between processes, against the winmsg_peer program:
// lookups over a peer's life, results and copy data across the process
// border, re-entrant delivery, time-outs, a vanishing peer, broken frames,
// the private folder and peers of another user.

#include "RecordingWindow.h"
#include "WindowThread.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace winmsg;
using namespace winmsgtest;

namespace {

// What the peer does with a control message, by wParam (see winmsg_peer.cpp).
constexpr WPARAM PeerEcho = 1;
constexpr WPARAM PeerCallBack = 2;
// The peer gives no answer until its standard input is closed, which is how silentPeerTimesOut
// releases it.
constexpr WPARAM PeerHang = 3;
constexpr WPARAM PeerDie = 4;
constexpr WPARAM PeerQuit = 5;
// The answer includes the counting message itself: after one echo it is 2.
constexpr WPARAM PeerCount = 6;
// ... and with copy data.
constexpr WPARAM PeerEchoBytes = 1;
// Not a request to the peer: it is the wParam of the copy data that the peer sends back to the
// test's window.
constexpr WPARAM PeerEchoedBytes = 2;
constexpr WPARAM PeerAnswerDwData = 3;

// The uid used for another user. Giving it a folder or running the peer under it takes root, so
// those rows are skipped otherwise.
constexpr uid_t Nobody = 65534;

// Owns one peer process for the length of a test. A failed check returns from the test function
// early, so the destructor is what keeps a peer from outliving its test.
class Peer
{
public:
    ~Peer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Starts the peer and waits for its "ready <handle>" line.
    bool open(const QString& title, const QStringList& more = {})
    {
        run(QStringList{"--title", title} + more);
        const QByteArray line = readLine();
        // An empty line, which readLine() gives after a time-out or the peer's early end, fails
        // here as well.
        if (!line.startsWith("ready ")) {
            qWarning("peer did not open its window: %s %s", line.constData(),
                     m_process.readAllStandardError().constData());
            return false;
        }
        // Skips the six characters of "ready ": "ready 123" gives 123. Text that is no number
        // gives 0, which is never a window and so counts as a failure.
        handle = line.mid(6).toULongLong();
        return handle != 0;
    }

    // The default environment is read anew at each call, so peers inherit the XDG_RUNTIME_DIR that
    // initTestCase() has set. A failed start is not reported here; it shows up as an empty line or
    // a failed finish().
    void run(const QStringList& arguments, const QProcessEnvironment& environment =
                                               QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(WINMSG_PEER_PATH), arguments);
        m_process.waitForStarted();
    }

    QByteArray readLine()
    {
        // The 20 seconds apply to each wait for more output, not to the whole line. The wait also
        // ends when the process does, so a dead peer does not hold the test up for long.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(20000))
                return QByteArray();
        }
        return m_process.readLine().trimmed();
    }

    // A crash counts as a failure, but the exit code is not looked at; callers that care compare
    // it themselves.
    bool finish()
    {
        return m_process.waitForFinished(20000) && m_process.exitStatus() == QProcess::NormalExit;
    }

    void kill()
    {
        // Waits for the end, so that the caller can expect the window to be gone as soon as this
        // returns.
        m_process.kill();
        m_process.waitForFinished();
    }

    QProcess& process() { return m_process; }

    HWND handle = 0;

private:
    QProcess m_process;
};

QString uniqueTitle()
{
    static int counter = 0;
    return QStringLiteral("tst_winmsg_peer-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

// Takes the count apart from the bytes, so that a test decides whether a closing zero is sent. A
// count of 0 goes with a null pointer, which is allowed, unlike a null pointer with a count above
// 0. The bytes are not copied here and must live until the send returns.
LRESULT sendCopyData(HWND window, WPARAM wParam, quint64 dwData, const QByteArray& bytes, quint32 count)
{
    COPYDATASTRUCT copyData{dwData, count, count ? const_cast<char*>(bytes.constData()) : nullptr};
    return SendMessageW(window, WM_COPYDATA, wParam, reinterpret_cast<LPARAM>(&copyData));
}

// Puts the body's length in front as four little-endian bytes; the length does not count itself. A
// body of 29 bytes starts with 1d 00 00 00.
QByteArray frame(const QByteArray& body)
{
    QByteArray out(4, '\0');
    qToLittleEndian<quint32>(quint32(body.size()), out.data());
    return out + body;
}

// Writes the value in the full width of T, lowest byte first: le<quint32>(1) gives 01 00 00 00.
// Callers name T explicitly, because a plain literal would be taken as an int and change the
// layout.
template <typename T>
QByteArray le(T value)
{
    QByteArray out(int(sizeof(T)), '\0');
    qToLittleEndian<T>(value, out.data());
    return out;
}

// The head of a well-formed request: kind 1, a 64-bit number, the message, wParam and lParam, 1 +
// 8 + 4 + 8 + 8 = 29 bytes. For copy data, dwData and the byte count follow, then the bytes. The
// broken frames below are made by bending this.
QByteArray requestBody(UINT message, quint64 wParam = 0, qint64 lParam = 0)
{
    return le<quint8>(1) + le<quint64>(1) + le<quint32>(message) + le<quint64>(wParam) + le<qint64>(lParam);
}

} // namespace

class TestWinMsgPeer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lookupFollowsPeerLife_data();
    void lookupFollowsPeerLife();
    void restartedPeerGetsNewHandle();
    void controlResultCrossesOver_data();
    void controlResultCrossesOver();
    void copyDataArrivesExactly_data();
    void copyDataArrivesExactly();
    void copyDataKeepsDwData();
    void nestedSendReachesWaitingThread();
    void concurrentSendersGetTheirOwnResults();
    void silentPeerTimesOut();
    void vanishingPeerEndsSendAtOnce();
    void brokenFrameDropsOnlyItsLink_data();
    void brokenFrameDropsOnlyItsLink();
    void privateFolderIsOurs();
    void unsafeFolderIsRefused_data();
    void unsafeFolderIsRefused();
    void otherUsersWindowIsNotReached_data();
    void otherUsersWindowIsNotReached();
    void otherUsersSendIsRefused_data();
    void otherUsersSendIsRefused();

private:
    QTemporaryDir m_runtime;
};

void TestWinMsgPeer::initTestCase()
{
    // A runtime folder of our own, inherited by the peers: tests running
    // side by side never see each other's windows.
    QVERIFY(m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    QVERIFY(!privateFolder().isEmpty());
}

void TestWinMsgPeer::init()
{
    // Some tests shorten the time-out or change the trusted uid, and a failed check leaves them
    // before they can put it back. Restoring all of it here keeps one failure from spreading to
    // the next test.
    setSendTimeout(10000);
    testing::resetTrustedPeerUid();
    queuedCallRan = false;
}

void TestWinMsgPeer::lookupFollowsPeerLife_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("clean exit") << false;
    QTest::newRow("killed") << true;
}

void TestWinMsgPeer::lookupFollowsPeerLife()
{
    QFETCH(bool, killed);
    const QString title = uniqueTitle();
    Peer peer;
    QVERIFY(peer.open(title));

    QCOMPARE(FindWindowW(title), peer.handle);
    // Neither a longer nor a shorter title may match, so the lookup compares the whole of it.
    QCOMPARE(FindWindowW(title + "x"), HWND(0));
    QCOMPARE(FindWindowW(title.left(title.size() - 1)), HWND(0));
    QVERIFY(IsWindow(peer.handle));

    if (killed) {
        peer.kill(); // leaves its socket and title file behind
    } else {
        // The peer answers 1 before it goes, so the send ends as a normal one and the exit
        // follows.
        QCOMPARE(SendMessageW(peer.handle, Control, PeerQuit, 0), LRESULT(1));
        QVERIFY(peer.finish());
        QCOMPARE(peer.process().exitCode(), 0); // also: its I/O thread ended cleanly
    }
    // From here both rows expect the same. After a kill the files are still there, so a window
    // must not be taken as alive just because they exist.
    QVERIFY(!IsWindow(peer.handle));
    QCOMPARE(FindWindowW(title), HWND(0));
    QCOMPARE(SendMessageW(peer.handle, Control, PeerEcho, 5), LRESULT(0));
    QCOMPARE(lastError(), SendError::InvalidWindow);
}

void TestWinMsgPeer::restartedPeerGetsNewHandle()
{
    const QString title = uniqueTitle();
    HWND first;
    {
        Peer peer;
        QVERIFY(peer.open(title));
        first = peer.handle;
        QCOMPARE(FindWindowW(title), first);
        QCOMPARE(SendMessageW(first, Control, PeerQuit, 0), LRESULT(1));
        // The first peer must have ended before the second starts, or two windows would share the
        // title.
        QVERIFY(peer.finish());
    }
    Peer again;
    QVERIFY(again.open(title));
    // A new handle for the same title means that a handle kept from before cannot reach the new
    // process by mistake.
    QVERIFY(again.handle != first);
    QCOMPARE(FindWindowW(title), again.handle);
    QVERIFY(!IsWindow(first));
}

void TestWinMsgPeer::controlResultCrossesOver_data()
{
    QTest::addColumn<qint64>("value");
    QTest::newRow("zero") << qint64(0);
    QTest::newRow("one") << qint64(1);
    QTest::newRow("minus one") << qint64(-1);
    // 0x123456789A needs 37 bits, so a value cut to 32 bits would come back as 0x3456789A.
    QTest::newRow("above 32 bits") << qint64(0x123456789All);
    // The two ends of the range work because the peer returns the value as it is; doubling it, as
    // the test window does, would overflow.
    QTest::newRow("largest") << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min();
}

void TestWinMsgPeer::controlResultCrossesOver()
{
    QFETCH(qint64, value);
    Peer peer;
    QVERIFY(peer.open(uniqueTitle()));
    QCOMPARE(SendMessageW(peer.handle, Control, PeerEcho, value), LRESULT(value));
    QCOMPARE(lastError(), SendError::None);
    // The peer counts both: so wParam arrived as sent and nothing was lost.
    QCOMPARE(SendMessageW(peer.handle, Control, PeerCount, 0), LRESULT(2));
}

void TestWinMsgPeer::copyDataArrivesExactly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("count");

    const QByteArray text = QStringLiteral("Grüße, 世界").toUtf8();
    // The same text with and without its closing zero: the receiver must get exactly the counted
    // bytes, with no zero added or dropped.
    QTest::newRow("text with counted zero") << text + '\0' << quint32(text.size() + 1);
    QTest::newRow("text without zero") << text << quint32(text.size());
    // Four rounds of all 256 values, 1024 bytes, so zeros and line ends inside the data are
    // covered too.
    QByteArray binary;
    for (int round = 0; round < 4; ++round)
        for (int b = 0; b < 256; ++b)
            binary.append(char(b));
    QTest::newRow("every byte value") << binary << quint32(binary.size());
    QTest::newRow("nothing") << QByteArray() << quint32(0);
    QByteArray large(3 * 1024 * 1024, '\0');
    // The fixed seed gives the same bytes in each run, so a failure can be repeated. The fill
    // works in 32-bit words, 786432 of them, which is why the size must be a multiple of 4.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(large.data()), large.size() / 4);
    QTest::newRow("3 MiB") << large << quint32(large.size());
}

void TestWinMsgPeer::copyDataArrivesExactly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, count);
    // Must live on this thread: the peer sends the bytes back before it answers, and they are
    // handled here while the send is still waiting.
    RecordingWindow window(uniqueTitle());
    Peer peer;
    QVERIFY(peer.open(uniqueTitle()));

    // The peer sends the bytes back to the window in dwData while we wait.
    QCOMPARE(sendCopyData(peer.handle, PeerEchoBytes, window.handle(), bytes, count), LRESULT(count));
    QCOMPARE(lastError(), SendError::None);

    const QVector<Received> got = window.received();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].message, WM_COPYDATA);
    QCOMPARE(got[0].wParam, PeerEchoedBytes);
    // The peer names itself in dwData of what it sends back, just as the test named its window on
    // the way there.
    QCOMPARE(got[0].dwData, quint64(peer.handle));
    QCOMPARE(got[0].cbData, count);
    QVERIFY(got[0].bytes == bytes.left(int(count)));
}

void TestWinMsgPeer::copyDataKeepsDwData()
{
    Peer peer;
    QVERIFY(peer.open(uniqueTitle()));
    // All eight bytes differ and the top bit is set, so a swapped order, a cut to 32 bits or a
    // lost sign bit would show. As an LRESULT the value is negative; both sides are converted
    // alike.
    QCOMPARE(sendCopyData(peer.handle, PeerAnswerDwData, 0xFEDCBA9876543210ull, "x", 1),
             LRESULT(0xFEDCBA9876543210ull));
}

void TestWinMsgPeer::nestedSendReachesWaitingThread()
{
    RecordingWindow window(uniqueTitle());
    Peer peer;
    QVERIFY(peer.open(uniqueTitle()));
    // Posted before the send, so it is waiting in this thread's queue the whole time the send
    // lasts.
    QMetaObject::invokeMethod(this, [] { queuedCallRan = true; }, Qt::QueuedConnection);

    // While handling ours, the peer sends (Control, Double, 777) to our window;
    // it is answered during our wait with 1554, and the peer answers 1555.
    QCOMPARE(SendMessageW(peer.handle, Control, PeerCallBack, LPARAM(window.handle())), LRESULT(1555));
    QCOMPARE(lastError(), SendError::None);

    const QVector<Received> got = window.received();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].wParam, Double);
    QCOMPARE(got[0].thread, QThread::currentThread());
    // Only messages are delivered during a send, not the thread's queued work.
    QVERIFY(!got[0].queuedCallRan);
    // Now the event loop may run, and the call that was held back is carried out.
    QCoreApplication::processEvents();
    QVERIFY(queuedCallRan);
}

void TestWinMsgPeer::concurrentSendersGetTheirOwnResults()
{
    Peer peer;
    QVERIFY(peer.open(uniqueTitle()));
    std::atomic<int> wrong{0};
    std::vector<std::thread> senders;
    for (int t = 0; t < 8; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                // No two sends share a value: thread 3 in step 7 sends 3007. A result handed to
                // the wrong sender is therefore always noticed.
                const LPARAM value = t * 1000 + i;
                if (SendMessageW(peer.handle, Control, PeerEcho, value) != value || lastError() != SendError::None)
                    ++wrong;
            }
        });
    }
    // The threads use the peer and the counter by reference, so they must have ended before either
    // is read for the last time or goes away.
    for (std::thread& sender : senders)
        sender.join();
    QCOMPARE(wrong.load(), 0);
    // 8 threads with 25 sends make 200, and the count request itself is number 201: no message was
    // lost or delivered twice.
    QCOMPARE(SendMessageW(peer.handle, Control, PeerCount, 0), LRESULT(8 * 25 + 1));
}

void TestWinMsgPeer::silentPeerTimesOut()
{
    Peer peer;
    QVERIFY(peer.open(uniqueTitle()));
    // Short, because the whole time is waited out here; the peer does not answer until it is
    // released below.
    setSendTimeout(300);
    QCOMPARE(SendMessageW(peer.handle, Control, PeerHang, 0), LRESULT(0));
    QCOMPARE(lastError(), SendError::TimedOut);

    // Released, the peer takes the next message; the late answer goes nowhere.
    setSendTimeout(10000);
    // Closes the peer's standard input, which ends its hang. Its answer to the first message then
    // comes too late, and the 8 below shows that it is not taken for the answer to the echo.
    peer.process().closeWriteChannel();
    QCOMPARE(SendMessageW(peer.handle, Control, PeerEcho, 8), LRESULT(8));
    QCOMPARE(lastError(), SendError::None);
}

void TestWinMsgPeer::vanishingPeerEndsSendAtOnce()
{
    Peer peer;
    QVERIFY(peer.open(uniqueTitle()));
    // Ended by the broken link, not by the time-out.
    QCOMPARE(SendMessageW(peer.handle, Control, PeerDie, 0), LRESULT(0));
    // The time-out is still the 10 seconds from init(), and running into it would give TimedOut.
    // PeerGone tells the two ends apart.
    QCOMPARE(lastError(), SendError::PeerGone);
    QVERIFY(peer.process().waitForFinished());
    QVERIFY(!IsWindow(peer.handle));
}

void TestWinMsgPeer::brokenFrameDropsOnlyItsLink_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Read as a little-endian length this is 4294967295, so the frame must be refused on its
    // length alone, without waiting for a body.
    QTest::newRow("length beyond the limit") << QByteArray("\xff\xff\xff\xff", 4);
    QTest::newRow("zero length") << QByteArray(4, '\0');
    // mid(1) takes the kind off a good request and 9 goes in its place, so the kind is the only
    // thing wrong.
    QTest::newRow("unknown kind") << frame(le<quint8>(9) + requestBody(Control).mid(1));
    // A reply is kind 2 and has a body of 1 + 8 + 1 + 8 = 18 bytes. It is well formed, but a
    // window's socket takes requests only.
    QTest::newRow("reply sent to a window") << frame(le<quint8>(2) + le<quint64>(1) + le<quint8>(0) + le<qint64>(5));
    // The length in front is right for all 33 bytes; what is wrong is the four bytes after the 29
    // that a control message has.
    QTest::newRow("control message too long") << frame(requestBody(Control, PeerEcho, 1) + "tail");
    // The body ends after 9 of the 29 bytes, before the message number.
    QTest::newRow("short head") << frame(le<quint8>(1) + le<quint64>(1));
    // The descriptor counts 100 bytes but only 5 follow, so trusting the count would read past the
    // end of the frame.
    QTest::newRow("copy-data count too large")
        << frame(requestBody(WM_COPYDATA, PeerAnswerDwData) + le<quint64>(1) + le<quint32>(100) + "abcde");
    // Stops after the 29 bytes of the head, where dwData and the count should begin.
    QTest::newRow("copy data without descriptor") << frame(requestBody(WM_COPYDATA, PeerAnswerDwData));
    QByteArray noise(256, '\0');
    QRandomGenerator(11).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    QTest::newRow("noise") << noise;
}

void TestWinMsgPeer::brokenFrameDropsOnlyItsLink()
{
    QFETCH(QByteArray, bytes);
    Peer peer;
    QVERIFY(peer.open(uniqueTitle()));

    QLocalSocket socket;
    // Connects to the window's socket directly, because SendMessageW only writes well-formed
    // frames.
    socket.connectToServer(testing::windowSocketPath(peer.handle));
    QVERIFY(socket.waitForConnected(10000));
    socket.write(bytes);
    QVERIFY(socket.waitForBytesWritten(10000));
    // The peer drops the link (with a warning on its side) and lives on.
    QVERIFY(socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(20000));
    QCOMPARE(SendMessageW(peer.handle, Control, PeerEcho, 12), LRESULT(12));
    // The echo and this request make 2, so the broken frame never reached the window as a message.
    QCOMPARE(SendMessageW(peer.handle, Control, PeerCount, 0), LRESULT(2));
}

void TestWinMsgPeer::privateFolderIsOurs()
{
    const QString folder = privateFolder();
    QCOMPARE(folder, m_runtime.path() + "/tessmate-winmsg");
    struct stat st;
    // lstat does not follow a symbolic link, so a link put in the folder's place would fail the
    // next check.
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    // The mask drops the file type and leaves the permission bits, which must be exactly those of
    // the owner.
    QCOMPARE(st.st_mode & 0777, mode_t(0700));
    QCOMPARE(st.st_uid, geteuid());
}

void TestWinMsgPeer::unsafeFolderIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("refused");
    QTest::newRow("made fresh") << "none" << false;
    QTest::newRow("ours, private") << "0700" << false;
    QTest::newRow("open to the group") << "0750" << true;
    QTest::newRow("open to all") << "0777" << true;
    QTest::newRow("symbolic link") << "link" << true;
    QTest::newRow("a plain file") << "file" << true;
    QTest::newRow("another user's") << "owner" << true;
}

void TestWinMsgPeer::unsafeFolderIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, refused);
    if (kind == "owner" && geteuid() != 0)
        QSKIP("needs root to give a folder away");

    QTemporaryDir runtime;
    const QString folder = runtime.path() + "/tessmate-winmsg";
    const QByteArray native = QFile::encodeName(folder);
    if (kind == "link") {
        QVERIFY(QDir(runtime.path()).mkdir("elsewhere"));
        QVERIFY(QFile::link(runtime.path() + "/elsewhere", folder));
    } else if (kind == "file") {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind != "none") {
        QVERIFY(QDir(runtime.path()).mkdir("tessmate-winmsg"));
        // The row's name for the mode is read as an octal number, so "0750" becomes mode 0750.
        // Setting it with chmod makes the result independent of the umask.
        QCOMPARE(::chmod(native.constData(), kind == "owner" ? 0700 : kind.toUInt(nullptr, 8)), 0);
        if (kind == "owner")
            QCOMPARE(::chown(native.constData(), Nobody, Nobody), 0);
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Changed for the peer only; the test program keeps its own runtime folder.
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    Peer peer;
    peer.run({"--print-folder"}, environment);
    QVERIFY(peer.finish());
    if (refused) {
        QCOMPARE(peer.process().exitCode(), 2);
        QVERIFY(peer.process().readAllStandardError().contains("refusing the socket folder"));
        return;
    }
    QCOMPARE(peer.process().exitCode(), 0);
    // Output written before the peer ended is still buffered in QProcess, so it can be read after
    // finish().
    QCOMPARE(peer.readLine(), native);
    struct stat st;
    QCOMPARE(::lstat(native.constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0700));
}

// In the row "other uid expected" the peer runs as our own user and the expected uid is changed
// instead, so a refusal can be tested without root. The last row uses a real second user.
void TestWinMsgPeer::otherUsersWindowIsNotReached_data()
{
    QTest::addColumn<QString>("who");
    QTest::newRow("same user") << "same";
    QTest::newRow("other uid expected") << "injected";
    QTest::newRow("other user") << "other";
}

void TestWinMsgPeer::otherUsersWindowIsNotReached()
{
    QFETCH(QString, who);
    if (who == "other" && geteuid() != 0)
        QSKIP("needs root to run the peer as another user");

    const QString title = uniqueTitle();
    Peer peer;
    QVERIFY(peer.open(title, who == "other" ? QStringList{"--foreign-uid", QString::number(Nobody)} : QStringList()));
    // Only after open(), and only in this process: the peer starts as usual, and its unchanged uid
    // no longer matches what we expect.
    if (who == "injected")
        testing::setTrustedPeerUid(geteuid() + 1);

    if (who == "same") {
        QCOMPARE(FindWindowW(title), peer.handle);
        QVERIFY(IsWindow(peer.handle));
        QCOMPARE(SendMessageW(peer.handle, Control, PeerEcho, 4), LRESULT(4));
        QCOMPARE(lastError(), SendError::None);
    } else {
        // Each ignoreMessage covers one warning, and each of the three calls below logs its own,
        // so it is armed anew every time.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused window .* runs as uid"));
        QCOMPARE(FindWindowW(title), HWND(0));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused window .* runs as uid"));
        QVERIFY(!IsWindow(peer.handle));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused window .* runs as uid"));
        QCOMPARE(SendMessageW(peer.handle, Control, PeerEcho, 4), LRESULT(0));
        // The send tells a window that exists but belongs to someone else from one that is gone,
        // which would be InvalidWindow.
        QCOMPARE(lastError(), SendError::Refused);
    }

    // Trusting the peer's uid for a moment: it got exactly the messages it should have.
    testing::setTrustedPeerUid(who == "other" ? Nobody : geteuid());
    // For the same user the echo and this request make 2. For the others it is 1: the refused
    // lookup, check and send left nothing with the peer.
    QCOMPARE(SendMessageW(peer.handle, Control, PeerCount, 0), LRESULT(who == "same" ? 2 : 1));
}

void TestWinMsgPeer::otherUsersSendIsRefused_data()
{
    // The same three cases, now with the peer as the sender and our window as the one that
    // refuses.
    otherUsersWindowIsNotReached_data();
}

void TestWinMsgPeer::otherUsersSendIsRefused()
{
    QFETCH(QString, who);
    if (who == "other" && geteuid() != 0)
        QSKIP("needs root to run the peer as another user");

    // On a thread of its own, so the window answers while we wait for the peer.
    WindowThread worker;
    const QString title = uniqueTitle();
    RecordingWindow* window = worker.createWindow(title);
    // The peer looks the window up by title and sends it Double with 21, then prints the result
    // and the error: "sent 42 None" when all goes well.
    QStringList arguments{"--send-title", title, "--wparam", QString::number(Double), "--lparam", "21"};
    if (who == "other")
        arguments << "--foreign-uid" << QString::number(Nobody);
    // Must come before the peer starts, as its first link is already to be refused.
    if (who == "injected")
        testing::setTrustedPeerUid(geteuid() + 1);

    if (who != "same") {
        // One for the peer's lookup, one for its send.
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused a link to window .* runs as uid"));
    }
    Peer peer;
    peer.run(arguments);
    QVERIFY(peer.finish());
    QCOMPARE(peer.process().exitCode(), 0);
    const QByteArray line = peer.readLine();
    // The link is over and its result is in hand, so the expected uid can go back to normal before
    // the last checks.
    testing::resetTrustedPeerUid();

    // A message of ours queues behind anything the peer's link could have brought.
    QCOMPARE(SendMessageW(window->handle(), Control, Double, 1), LRESULT(2));
    const QVector<Received> got = window->received();
    if (who == "same") {
        QCOMPARE(line, QByteArray("sent 42 None"));
        // The peer's message and our own.
        QCOMPARE(got.size(), 2);
    } else {
        // The peer found the window, but the link was closed before a byte was read.
        QCOMPARE(line, QByteArray("sent 0 PeerGone"));
        // Only our own; nothing from the refused links was delivered.
        QCOMPARE(got.size(), 1);
    }
    // The window belongs to the worker's thread and must be deleted there while its event loop
    // still runs.
    worker.destroy(window);
}

QTEST_GUILESS_MAIN(TestWinMsgPeer)
#include "tst_winmsg_peer.moc"
