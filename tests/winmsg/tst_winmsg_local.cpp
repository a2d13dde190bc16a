// Window messages between threads of one process: direct delivery on the
// window's own thread, routing to the owning thread, re-entrant delivery
// during a send, and a window's end.

#include "fixtures/FullDisk.h"

#include "RecordingWindow.h"
#include "SocketFolder.h"
#include "WindowThread.h"

#include <QDir>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using namespace winmsg;
using namespace winmsgtest;

namespace {

// The process id keeps test programs running at once apart and the counter keeps the windows of
// one run apart: process 1234 gets tst_winmsg_local-1234-1, then -2. The counter is not locked, so
// call this from the test thread only.
QString uniqueTitle()
{
    static int counter = 0;
    return QStringLiteral("tst_winmsg_local-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

} // namespace

class TestWinMsgLocal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void sameThreadSendIsDirect();
    void otherThreadWindowRunsOnItsThread_data();
    void otherThreadWindowRunsOnItsThread();
    void threadsSendingToEachOther();
    void closedWindowIsGoneAtOnce_data();
    void closedWindowIsGoneAtOnce();
    void titleDecidesTheLookup();
    void aTitleThatCannotBeWrittenKeepsTheOldOne();
    void badSendsFailCleanly_data();
    void badSendsFailCleanly();
    void handlesAreDistinctAndFitAnInt();

private:
    QTemporaryDir m_runtime;
};

void TestWinMsgLocal::initTestCase()
{
    // A runtime folder of our own: tests running side by side never meet.
    QVERIFY(m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    QVERIFY(!privateFolder().isEmpty());
}

void TestWinMsgLocal::init()
{
    // Qt Test runs this before each test function and each data row, so a flag raised by one test
    // is down again for the next.
    setSendTimeout(10000);
    queuedCallRan = false;
}

void TestWinMsgLocal::sameThreadSendIsDirect()
{
    RecordingWindow window(uniqueTitle());
    QVERIFY(window.handle());

    QCOMPARE(SendMessageW(window.handle(), Control, Double, -21), LRESULT(-42));
    QCOMPARE(lastError(), SendError::None);

    // The length is given because the text has a zero inside: without it the array would stop
    // after abc. All 8 bytes must arrive, and the window answers 8 + 1000 = 1008.
    QByteArray payload("abc\0def", 8);
    COPYDATASTRUCT copyData{0x1122334455667788ull, quint32(payload.size()), payload.data()};
    QCOMPARE(SendMessageW(window.handle(), WM_COPYDATA, 9, reinterpret_cast<LPARAM>(&copyData)), LRESULT(1008));

    // Not handled: 0, whatever the window left in the result.
    QCOMPARE(SendMessageW(window.handle(), WM_USER + 1, 0, 0), LRESULT(0));
    // The window wrote 99 and returned false; a message nobody handles is still a delivered one,
    // so no error is set.
    QCOMPARE(lastError(), SendError::None);

    // The window records a message before it decides on an answer, so the unhandled one counts
    // too: three in all.
    const QVector<Received> got = window.received();
    QCOMPARE(got.size(), 3);
    for (const Received& r : got) {
        QCOMPARE(r.eventType, QByteArray("windows_generic_MSG"));
        QCOMPARE(r.hwnd, window.handle());
        QCOMPARE(r.thread, QThread::currentThread());
    }
    QCOMPARE(got[1].message, WM_COPYDATA);
    QCOMPARE(got[1].wParam, WPARAM(9));
    QCOMPARE(got[1].dwData, 0x1122334455667788ull);
    QCOMPARE(got[1].cbData, quint32(8));
    QCOMPARE(got[1].bytes, payload);
    QCOMPARE(got[2].message, WM_USER + 1);
}

void TestWinMsgLocal::otherThreadWindowRunsOnItsThread_data()
{
    QTest::addColumn<bool>("moved");
    QTest::newRow("created there") << false;
    QTest::newRow("moved there") << true;
}

void TestWinMsgLocal::otherThreadWindowRunsOnItsThread()
{
    QFETCH(bool, moved);
    WindowThread worker;
    RecordingWindow* window;
    if (moved) {
        window = new RecordingWindow(uniqueTitle());
        // A QObject can only be pushed away by the thread it lives on, so the window is made and
        // moved here. From then on it belongs to the worker and must be deleted there.
        window->moveToThread(worker.thread());
    } else {
        window = worker.createWindow(uniqueTitle());
    }
    QVERIFY(window->handle());

    // 0x40000000000 is 2^42 and its double 2^43. Neither fits in 32 bits, so a cut of lParam or of
    // the result on the way between threads would show.
    QCOMPARE(SendMessageW(window->handle(), Control, Double, 0x40000000000ll), LRESULT(0x80000000000ll));
    QCOMPARE(lastError(), SendError::None);

    // Seven bytes: the accented letter takes two in UTF-8 and the closing zero is counted, so the
    // answer is 1007.
    QByteArray payload = QByteArray("h\xc3\xa9llo") + '\0';
    COPYDATASTRUCT copyData{window->handle(), quint32(payload.size()), payload.data()};
    QCOMPARE(SendMessageW(window->handle(), WM_COPYDATA, 3, reinterpret_cast<LPARAM>(&copyData)),
             LRESULT(1000 + payload.size()));

    const QVector<Received> got = window->received();
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[0].thread, worker.thread());
    QCOMPARE(got[1].thread, worker.thread());
    QCOMPARE(got[1].bytes, payload);
    QCOMPARE(got[1].dwData, window->handle());
    // Carried by value: the receiver reads its own copy, never the sender's memory.
    QVERIFY(got[1].lpData != static_cast<const void*>(payload.constData()));
    // Deletes the window on its own thread, and before the worker's destructor stops the event
    // loop that has to run the deletion.
    worker.destroy(window);
}

// Two threads send to each other at once. The worker's window sends 21 to ours, gets 42 back and
// answers 43.
void TestWinMsgLocal::threadsSendingToEachOther()
{
    RecordingWindow here(uniqueTitle());
    WindowThread worker;
    RecordingWindow* there = worker.createWindow(uniqueTitle());

    // Queued work of this thread must wait until the send is over.
    QMetaObject::invokeMethod(this, [] { queuedCallRan = true; }, Qt::QueuedConnection);

    // The worker's window, while handling our message, sends to ours; it
    // must reach us while we wait, or both sends would end in the time-out.
    QCOMPARE(SendMessageW(there->handle(), Control, CallBack, LPARAM(here.handle())), LRESULT(43));
    QCOMPARE(lastError(), SendError::None);

    const QVector<Received> got = here.received();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].wParam, Double);
    QCOMPARE(got[0].thread, QThread::currentThread());
    QVERIFY(!got[0].queuedCallRan);
    QVERIFY(!queuedCallRan);
    // The call posted before the send runs only now, which shows that it was held back and not
    // lost.
    QCoreApplication::processEvents();
    QVERIFY(queuedCallRan);
    worker.destroy(there);
}

void TestWinMsgLocal::closedWindowIsGoneAtOnce_data()
{
    QTest::addColumn<bool>("onWorker");
    QTest::newRow("this thread") << false;
    QTest::newRow("worker thread") << true;
}

void TestWinMsgLocal::closedWindowIsGoneAtOnce()
{
    QFETCH(bool, onWorker);
    WindowThread worker;
    const QString title = uniqueTitle();
    RecordingWindow* window = onWorker ? worker.createWindow(title) : new RecordingWindow(title);
    const HWND handle = window->handle();
    const QDir folder(privateFolder());
    // Listed while the window still exists, so the checks at the end prove that the files went
    // away and not merely that they were never there. QDir::System is needed because Qt counts
    // sockets among the system files.
    const QStringList files = folder.entryList(QDir::System | QDir::Files);
    QVERIFY(IsWindow(handle));
    QCOMPARE(FindWindowW(title), handle);

    if (onWorker)
        worker.destroy(window);
    else
        delete window;

    QVERIFY(!IsWindow(handle));
    QCOMPARE(FindWindowW(title), HWND(0));
    QCOMPARE(SendMessageW(handle, Control, Double, 1), LRESULT(0));
    QCOMPARE(lastError(), SendError::InvalidWindow);
    // Its socket and title file are gone too, so other programs stop seeing it.
    const QString name = QStringLiteral("%1").arg(handle, 16, 16, QLatin1Char('0'));
    // Both files are named after the handle as 16 hex digits with leading zeros: handle 0x2a would
    // give 000000000000002a.win and .title.
    QVERIFY(files.contains(name + ".win"));
    QVERIFY(files.contains(name + ".title"));
    QVERIFY(!folder.exists(name + ".win"));
    QVERIFY(!folder.exists(name + ".title"));
}

void TestWinMsgLocal::titleDecidesTheLookup()
{
    const QString first = uniqueTitle();
    const QString second = uniqueTitle();
    RecordingWindow older(first);
    RecordingWindow untitled;
    QVERIFY(untitled.handle());
    QCOMPARE(FindWindowW(first), older.handle());
    // A title must match as a whole; one character less finds nothing.
    QCOMPARE(FindWindowW(first.left(first.size() - 1)), HWND(0));
    // An empty title finds nothing, although an untitled window exists at this moment.
    QCOMPARE(FindWindowW(QString()), HWND(0));

    {
        // Of two windows with the same title the newer one is found. When it ends with this block,
        // the lookup falls back to the older one.
        RecordingWindow newer(first);
        QCOMPARE(FindWindowW(first), newer.handle());
    }
    QCOMPARE(FindWindowW(first), older.handle());

    older.setTitle(second);
    QCOMPARE(older.title(), second);
    QCOMPARE(FindWindowW(first), HWND(0));
    QCOMPARE(FindWindowW(second), older.handle());
    // Taking the title away hides the window from lookups by title but does not end it: its handle
    // stays valid.
    older.setTitle(QString());
    QCOMPARE(FindWindowW(second), HWND(0));
    QVERIFY(IsWindow(older.handle()));
}

// On a full disk the published title, what other programs look windows up
// by, stays whole: the old title, never half a new one.
void TestWinMsgLocal::aTitleThatCannotBeWrittenKeepsTheOldOne()
{
    const QString first = uniqueTitle();
    RecordingWindow window(first);
    const QString path = SocketFolder::titlePath(window.handle());
    const QByteArray before = FullDisk::bytesOf(path);
    // The file holds the bare UTF-8 bytes of the title, with no terminator or header. This also
    // makes sure that there is an old title to keep.
    QCOMPARE(before, first.toUtf8());
    // Must be armed before the write. Qt Test also fails the test if the warning never comes, so
    // this checks that the failure is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot publish the title")));
    QVERIFY(FullDisk::whileWritesFail([&] { window.setTitle(uniqueTitle() + QStringLiteral(" and a longer one")); }));
    QCOMPARE(FullDisk::bytesOf(path), before);
}

void TestWinMsgLocal::badSendsFailCleanly_data()
{
    QTest::addColumn<int>("target"); // 0 none, 1 a window of this thread, 2 a handle nobody has
    QTest::addColumn<UINT>("message");
    QTest::addColumn<int>("copyData"); // 0 none, 1 no descriptor, 2 bytes counted but no pointer
    QTest::addColumn<SendError>("error");

    QTest::newRow("no window") << 0 << Control << 0 << SendError::InvalidWindow;
    QTest::newRow("unknown handle") << 2 << Control << 0 << SendError::InvalidWindow;
    QTest::newRow("copy data without descriptor") << 1 << WM_COPYDATA << 1 << SendError::InvalidParameter;
    QTest::newRow("copy data without bytes") << 1 << WM_COPYDATA << 2 << SendError::InvalidParameter;
}

void TestWinMsgLocal::badSendsFailCleanly()
{
    QFETCH(int, target);
    QFETCH(UINT, message);
    QFETCH(int, copyData);
    QFETCH(SendError, error);

    RecordingWindow window(uniqueTitle());
    // The largest int stands for a handle nobody has. It lies in the range real handles use, so it
    // is turned down for being unknown and not for its size.
    const HWND handle = target == 0 ? 0 : target == 1 ? window.handle() : 0x7FFFFFFF;
    // Counts 5 bytes but points to none, the case of column value 2.
    COPYDATASTRUCT descriptor{1, 5, nullptr};
    // Values 0 and 1 both give a zero lParam. For a control message that is an ordinary value, for
    // WM_COPYDATA it means that the descriptor is missing.
    const LPARAM lParam = copyData == 2 ? reinterpret_cast<LPARAM>(&descriptor) : 0;

    // Only the rows with a bad parameter expect a warning; arming it for the others would fail
    // them, as an expected message that never comes is an error.
    if (error == SendError::InvalidParameter)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without usable copy data"));
    QCOMPARE(SendMessageW(handle, message, 1, lParam), LRESULT(0));
    QCOMPARE(lastError(), error);
    // The window must not see the bad message even in the rows that are addressed to it.
    QVERIFY(window.received().isEmpty());
}

void TestWinMsgLocal::handlesAreDistinctAndFitAnInt()
{
    // Handles travel in int parameters of the control messages.
    std::vector<std::unique_ptr<RecordingWindow>> windows;
    // Equal handles would fall together in the set, so a size of 20 proves that all differ. The
    // vector keeps the windows alive meanwhile, so all 20 handles are in use at once.
    QSet<HWND> handles;
    for (int i = 0; i < 20; ++i) {
        windows.emplace_back(new RecordingWindow);
        const HWND handle = windows.back()->handle();
        QVERIFY(handle > 0 && handle <= HWND(std::numeric_limits<int>::max()));
        handles.insert(handle);
    }
    QCOMPARE(handles.size(), 20);
}

// Gives the tests a QCoreApplication without a GUI; processEvents() and the queued calls depend on
// it.
QTEST_GUILESS_MAIN(TestWinMsgLocal)
#include "tst_winmsg_local.moc"
