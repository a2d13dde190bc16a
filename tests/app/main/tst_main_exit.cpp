// The main program's exit as its user takes it: the start window closed
// the way the desktop closes a window (Alt+F4, a window list's close). The
// servers this start brought up end with it; a monitor server another
// program started stays, and the communication server it works with too.

#include "fixtures/MainTestSupport.h"

#include "ProcessControl.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Sends the window manager's close (WM_DELETE_WINDOW) to every shown
// top-level window of pid; how many got it, -1 without a display.
int closeWindowsOf(qint64 pid)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return -1;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Window root = DefaultRootWindow(display);
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    int sent = 0;
    if (XQueryTree(display, root, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            const bool owned = XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                                  &format, &items, &after, &data)
                                   == Success
                               && data && items == 1 && qint64(*reinterpret_cast<unsigned long*>(data)) == pid;
            if (data)
                XFree(data);
            XWindowAttributes attributes;
            if (!owned || !XGetWindowAttributes(display, children[i], &attributes)
                || attributes.map_state != IsViewable)
                continue;
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = children[i];
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = long(deleteWindow);
            event.xclient.data.l[1] = CurrentTime;
            if (XSendEvent(display, children[i], False, NoEventMask, &event))
                ++sent;
        }
        if (children)
            XFree(children);
    }
    XCloseDisplay(display);
    return sent;
}

} // namespace

#undef Bool
#undef None
#undef Status
#undef Unsorted

namespace {

const QString ProgramFolder = QFileInfo(QStringLiteral(TESSMATE_PROGRAM)).absolutePath();
const QString MonitorServer
    = ProgramFolder + QStringLiteral("/zizezizAderod/") + ProcessControl::executableName(QStringLiteral("statushost"));

QList<qint64> running(const QString& baseName)
{
    QList<qint64> pids;
    for (const ProcessEntry& entry :
         ProcessControl::findByNameUnder(ProcessControl::executableName(baseName), ProgramFolder))
        pids << entry.pid;
    return pids;
}

} // namespace

class TestMainExit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exitEndsTheServersItStarted_data();
    void exitEndsTheServersItStarted();

private:
    QTemporaryDir m_runtime;
};

void TestMainExit::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the desktop's close of a window needs an X server");
    QVERIFY(QFileInfo(QStringLiteral(TESSMATE_PROGRAM)).isExecutable());
    QVERIFY(QFileInfo(MonitorServer).isExecutable());
    QVERIFY(MainTest::setUpProcess(&m_runtime));
}

void TestMainExit::exitEndsTheServersItStarted_data()
{
    // A monitor server already running when the program starts is one the
    // program's start of the communication server restarts, so its own.
    QTest::addColumn<bool>("monitorOfAnother");
    QTest::newRow("servers of this start") << false;
    QTest::newRow("a monitor server of another program") << true;
}

void TestMainExit::exitEndsTheServersItStarted()
{
    QFETCH(bool, monitorOfAnother);
    MainTest::Run run;
    QVERIFY(run.isValid());
    QVERIFY(run.storeLanguage(QStringLiteral("中文(zh-cn)")));

    qint64 othersMonitor = 0;
    if (!monitorOfAnother)
        QVERIFY(ProcessControl::startDetached(MonitorServer, {MonitorServer}));
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    run.start(&program, {});
    QByteArray output;
    const bool shown = MainTest::waitForLine(&program, "start window shown", &output);
    if (shown && monitorOfAnother)
        ProcessControl::startDetached(MonitorServer, {MonitorServer}, &othersMonitor);
    // Both running, the monitor server past its exec.
    (void)QTest::qWaitFor([] { return running(QStringLiteral("statushost")).size() == 1; }, MainTest::ProcessBoundMs);
    const QList<qint64> servers = running(QStringLiteral("HalvServerProvider"));
    const QList<qint64> monitors = running(QStringLiteral("statushost"));
    const int closed = shown ? closeWindowsOf(program.processId()) : 0;
    const bool ended = program.waitForFinished(MainTest::ProcessBoundMs);
    output += program.readAll();
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    // What runs once the program has gone, then the rest ended for the next row.
    const QList<qint64> serversAfter = running(QStringLiteral("HalvServerProvider"));
    const QList<qint64> monitorsAfter = running(QStringLiteral("statushost"));
    for (const qint64 pid : monitorsAfter)
        ProcessControl::terminate(pid, 5000);
    MainTest::quitServer();
    QTRY_VERIFY_WITH_TIMEOUT(!MainTest::serverRunning(), MainTest::ProcessBoundMs);

    QVERIFY2(shown, output.right(4000).constData());
    QCOMPARE(servers.size(), 1);
    QCOMPARE(monitors.size(), 1);
    QVERIFY2(closed > 0, "no shown window of the program");
    QVERIFY2(ended, output.right(4000).constData());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    if (monitorOfAnother) {
        QCOMPARE(monitors.first(), othersMonitor);
        QCOMPARE(monitorsAfter, monitors);
        QCOMPARE(serversAfter, servers);
    } else {
        QCOMPARE(monitorsAfter, QList<qint64>());
        QCOMPARE(serversAfter, QList<qint64>());
    }
}

QTEST_MAIN(TestMainExit)
#include "tst_main_exit.moc"
