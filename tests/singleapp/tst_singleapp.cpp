/*
 * Exercises QtSingleApplication between real processes. The test program is one primary instance
 * itself, and it starts its own executable again with --peer to get senders and further primaries.
 * A peer reports by printing short lines, which the test reads back and compares. Because the
 * primary under test lives in this process, the test has to keep its event loop turning while a
 * peer runs, or messages would go unanswered. main() chooses between the two roles and gives the
 * run its own XDG_RUNTIME_DIR before an application object exists.
 */
#include "QtSingleApplication.h"

#include <QtTest>
#include <QLocalSocket>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>

// The test process is itself a primary instance, in a runtime folder of its
// own. The other instances are this same program run again as a peer:
//   --peer primary <id>                        primary that prints "ready" and each message as "got <text>"
//                                              (and ends on "quit")
//   --peer send <id> <percent-encoded text> <timeout ms>   prints "running=<0|1> sent=<0|1>"
static const char PrimaryId[] = "tst_singleapp primary";

namespace {

// Keeps the argument plain ASCII, so the text doesn't depend on how the command line is encoded;
// runPeer() undoes it. For example 程 travels as %E7%A8%8B.
QString percent(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

// Needs argc of at least 4, which main() checks. Exit code 3 means a would-be primary found
// another one, 2 an unknown mode or too few arguments. A sender exits with 0 even if its message
// wasn't delivered, because the outcome is in the printed line and send() takes a non-zero code as
// a broken peer.
int runPeer(int argc, char** argv)
{
    const QByteArray mode = argv[2];
    const QString id = QString::fromUtf8(argv[3]);
    QtSingleApplication app(id, argc, argv);
    if (mode == "primary") {
        if (app.isRunning()) {
            std::printf("running\n");
            return 3;
        }
        QObject::connect(&app, &QtSingleApplication::messageReceived, [&app](const QString& text) {
            std::printf("got %s\n", text.toUtf8().constData());
            // stdout is a pipe here and therefore block buffered; without the flush the waiting
            // test would see the line only when the peer ends.
            std::fflush(stdout);
            if (text == QLatin1String("quit"))
                app.quit();
        });
        std::printf("ready\n");
        std::fflush(stdout);
        return app.exec();
    }
    if (mode == "send" && argc >= 6) {
        // Taken before sending, so the line reports what the peer found at its start.
        const bool running = app.isRunning();
        const QString text = QString::fromUtf8(QByteArray::fromPercentEncoding(argv[4]));
        const bool sent = app.sendMessage(text, QByteArray(argv[5]).toInt());
        std::printf("running=%d sent=%d\n", int(running), int(sent));
        return 0;
    }
    return 2;
}

} // namespace

// QTest runs initTestCase() first and then the other slots in declaration order, once per row
// where a _data slot exists. They all share the one application object, so a test that sets an
// activation window clears it again at its end.
class tst_singleapp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void secondInstanceReachesPrimary_data();
    void secondInstanceReachesPrimary();
    void separateChannelsDoNotMeet_data();
    void separateChannelsDoNotMeet();
    void staleLockOfKilledPrimaryDoesNotBlock();
    void longRuntimeFolderStillMeets();
    void unansweredMessageFails_data();
    void unansweredMessageFails();
    void badFramesAreRefused_data();
    void badFramesAreRefused();

private:
    // The cast holds because main() constructs a QtSingleApplication before it runs the tests.
    static QtSingleApplication* app() { return static_cast<QtSingleApplication*>(qApp); }
    // Runs a sending peer while this process's event loop keeps serving; its output line.
    QString send(const QString& id, const QString& text, int timeoutMs,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
    // Starts a primary peer and waits for its first line.
    QString startPrimary(QProcess& process, const QString& id);
    static QByteArray frame(quint32 length, const QByteArray& body);
};

// Waits through a signal spy, whose wait() runs the event loop, and not through waitForFinished(),
// which would block this process and keep its primary from answering the peer. Returns a line such
// as "running=1 sent=1", or "peer failed" after 30 seconds, a crash or a non-zero exit code.
QString tst_singleapp::send(const QString& id, const QString& text, int timeoutMs, const QProcessEnvironment& env)
{
    QProcess peer;
    peer.setProcessEnvironment(env);
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QSignalSpy finished(&peer, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    peer.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--peer"), QStringLiteral("send"), id, percent(text), QString::number(timeoutMs)});
    if (!finished.wait(30000) || peer.exitStatus() != QProcess::NormalExit || peer.exitCode() != 0)
        return QStringLiteral("peer failed");
    return QString::fromUtf8(peer.readAllStandardOutput()).trimmed();
}

// Returns "ready" on success and "running" if the id is already taken. If the peer ends or stays
// silent for 30 seconds before completing a line, whatever it printed so far comes back. An
// environment must be set on the process beforehand; the process itself stays with the caller and
// goes on running.
QString tst_singleapp::startPrimary(QProcess& process, const QString& id)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peer"), QStringLiteral("primary"), id});
    QSignalSpy readable(&process, &QProcess::readyReadStandardOutput);
    // Output may arrive in pieces, so one readyRead doesn't guarantee a whole line.
    while (!process.canReadLine()) {
        if (process.state() == QProcess::NotRunning || !readable.wait(30000))
            return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    // Takes one line only; later "got ..." lines stay buffered for the caller.
    return QString::fromUtf8(process.readLine()).trimmed();
}

// Puts a 4-byte big-endian length before the body. The length is passed separately so that a test
// can state a wrong one: frame(10, "abc") gives 00 00 00 0A 61 62 63.
QByteArray tst_singleapp::frame(quint32 length, const QByteArray& body)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian<quint32>(length, bytes.data());
    return bytes + body;
}

void tst_singleapp::initTestCase()
{
    // QSignalSpy can record the arguments of QProcess::finished only if their types are known to
    // the meta-type system.
    qRegisterMetaType<QProcess::ExitStatus>();
    QCOMPARE(app()->id(), QString::fromLatin1(PrimaryId));
    QVERIFY(!app()->isRunning());
    QVERIFY(app()->serverName().startsWith(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QLatin1Char('/')));
    QVERIFY(!app()->sendMessage(QStringLiteral("to myself"), 1000));    // the primary has nobody to send to
}

void tst_singleapp::secondInstanceReachesPrimary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("minimised");    // else hidden
    QTest::addColumn<bool>("activate");

    QTest::newRow("minimised window restored") << QStringLiteral("raise_window_noop") << true << true;
    QTest::newRow("hidden window shown") << QStringLiteral("raise_window_noop") << false << true;
    // The message must still arrive in this row; only the window has to stay hidden.
    QTest::newRow("activation off") << QStringLiteral("raise_window_noop") << false << false;
    QTest::newRow("utf-8 text") << QStringLiteral("程序已启动。") << false << true;
}

void tst_singleapp::secondInstanceReachesPrimary()
{
    QFETCH(QString, text);
    QFETCH(bool, minimised);
    QFETCH(bool, activate);

    QWidget window;
    window.resize(200, 100);
    if (minimised) {
        window.showMinimized();
        QVERIFY(window.isMinimized());
    }
    app()->setActivationWindow(&window, activate);
    QCOMPARE(app()->activationWindow(), &window);
    QSignalSpy received(app(), &QtSingleApplication::messageReceived);

    QCOMPARE(send(QString::fromLatin1(PrimaryId), text, 5000), QStringLiteral("running=1 sent=1"));

    // No further wait is needed: the peer has already reported its message as sent, and the signal
    // must have been emitted by then.
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), text);
    if (activate) {
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
        // Activation is delivered through the event loop, so it is polled for, unlike visibility.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    } else {
        QVERIFY(!window.isVisible());
    }
    // The window is destroyed on return while the application lives on.
    app()->setActivationWindow(nullptr);
}

void tst_singleapp::separateChannelsDoNotMeet_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("ownRuntimeFolder");

    // Each row changes just one of the two things that separate instances: first the id in the
    // same folder, then the folder with the same id.
    QTest::newRow("other id") << QStringLiteral("tst_singleapp other") << false;
    QTest::newRow("other runtime folder") << QString::fromLatin1(PrimaryId) << true;
}

void tst_singleapp::separateChannelsDoNotMeet()
{
    QFETCH(QString, id);
    QFETCH(bool, ownRuntimeFolder);

    QTemporaryDir other;
    QVERIFY(other.isValid());
    QVERIFY(QFile::setPermissions(other.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (ownRuntimeFolder)
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), other.path());
    QSignalSpy received(app(), &QtSingleApplication::messageReceived);

    // The peer finds nobody, so it is a primary itself and has nobody to send to.
    QCOMPARE(send(id, QStringLiteral("raise_window_noop"), 2000, env), QStringLiteral("running=0 sent=0"));
    QCOMPARE(received.count(), 0);
}

void tst_singleapp::staleLockOfKilledPrimaryDoesNotBlock()
{
    const QString id = QStringLiteral("tst_singleapp stale");
    {
        QProcess crashed;
        QCOMPARE(startPrimary(crashed, id), QStringLiteral("ready"));
        crashed.kill();    // SIGKILL: the lock file and the socket stay behind
        // The killed process must be gone before the successor starts, otherwise its lock would
        // still belong to a live process.
        QVERIFY(crashed.waitForFinished(30000));
    }
    const QDir runtime(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")));
    QVERIFY2(!runtime.entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty(), "no lock file left behind");

    QProcess successor;
    QCOMPARE(startPrimary(successor, id), QStringLiteral("ready"));
    QCOMPARE(send(id, QStringLiteral("raise_window_noop"), 5000), QStringLiteral("running=1 sent=1"));
    QSignalSpy readable(&successor, &QProcess::readyReadStandardOutput);
    // The line may have arrived before the spy existed, so the buffer is checked before waiting.
    while (!successor.canReadLine())
        QVERIFY(readable.wait(30000));
    QCOMPARE(QString::fromUtf8(successor.readLine()).trimmed(), QStringLiteral("got raise_window_noop"));
    successor.kill();
    QVERIFY(successor.waitForFinished(30000));
}

// A runtime folder whose path leaves no room for a socket's name: the second
// start still finds the first and raises it.
void tst_singleapp::longRuntimeFolderStillMeets()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    // A Unix socket address holds only about 108 bytes of path on Linux, which these 150
    // characters exceed by themselves.
    const QString folder = base.path() + QLatin1Char('/') + QString(150, QLatin1Char('r'));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    const QString id = QStringLiteral("tst_singleapp long");

    QProcess primary;
    primary.setProcessEnvironment(env);
    QCOMPARE(startPrimary(primary, id), QStringLiteral("ready"));
    QCOMPARE(send(id, QStringLiteral("raise_window_noop"), 5000, env), QStringLiteral("running=1 sent=1"));
    QSignalSpy readable(&primary, &QProcess::readyReadStandardOutput);
    QVERIFY(primary.canReadLine() || readable.wait(5000));
    QCOMPARE(QString::fromUtf8(primary.readLine()).trimmed(), QStringLiteral("got raise_window_noop"));
    // This process, a primary of the same id in another runtime folder, is not met.
    QCOMPARE(send(id, QStringLiteral("raise_window_noop"), 2000), QStringLiteral("running=0 sent=0"));
    // Ended through its own exit, which takes its socket away.
    QCOMPARE(send(id, QStringLiteral("quit"), 5000, env), QStringLiteral("running=1 sent=1"));
    // It may have ended already while the sender ran.
    QVERIFY(primary.state() == QProcess::NotRunning || primary.waitForFinished(10000));
    // "quit" makes the peer's app.exec() return 0, so a crash or a kill would show up here.
    QCOMPARE(primary.exitStatus(), QProcess::NormalExit);
    QCOMPARE(primary.exitCode(), 0);
}

void tst_singleapp::unansweredMessageFails_data()
{
    QTest::addColumn<bool>("stoppedPrimary");
    QTest::newRow("nobody runs") << false;
    QTest::newRow("primary does not answer") << true;
}

// Without a primary the peer becomes one itself and reports running=0. With a stopped one it finds
// the instance but gets no answer within 500 ms, hence running=1 sent=0.
void tst_singleapp::unansweredMessageFails()
{
    QFETCH(bool, stoppedPrimary);

    const QString id = QStringLiteral("tst_singleapp silent");
    QProcess primary;
    if (stoppedPrimary) {
        QCOMPARE(startPrimary(primary, id), QStringLiteral("ready"));
        // It holds its lock and its socket takes connections, but it never reads.
        QCOMPARE(::kill(pid_t(primary.processId()), SIGSTOP), 0);
    }
    // Kept and compared only after the cleanup, because a failing QCOMPARE leaves the function at
    // once and would skip it.
    const QString result = send(id, QStringLiteral("raise_window_noop"), 500);
    if (stoppedPrimary) {
        ::kill(pid_t(primary.processId()), SIGCONT);
        primary.kill();
        QVERIFY(primary.waitForFinished(30000));
    }
    QCOMPARE(result, stoppedPrimary ? QStringLiteral("running=1 sent=0") : QStringLiteral("running=0 sent=0"));
}

void tst_singleapp::badFramesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");    // tells a refusal at once from a drop when the time is up

    const quint32 limit = QtSingleApplication::MaxMessageBytes;
    const QString refused = QStringLiteral("refusing a message that claims");
    const QString dropped = QStringLiteral("dropping a connection whose message stayed incomplete");
    QTest::newRow("absurd length") << frame(0xFFFFFFFFu, "raise_window_noop") << refused;
    QTest::newRow("one byte over the limit") << frame(limit + 1, QByteArray(64 * 1024, 'x')) << refused;
    // Seven of the ten announced bytes never come, so the primary can't reject the frame by its
    // length and has to give up waiting.
    QTest::newRow("body shorter than its length") << frame(10, "abc") << dropped;
    // The explicit size is needed because a plain C string would end at the first zero byte and
    // yield an empty array.
    QTest::newRow("half a header") << QByteArray("\0\0", 2) << dropped;
}

void tst_singleapp::badFramesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);

    // Must precede the write. It also works as a check: the test fails if no warning matching this
    // text appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    QWidget window;
    app()->setActivationWindow(&window, true);
    QSignalSpy received(app(), &QtSingleApplication::messageReceived);

    QLocalSocket raw;
    raw.connectToServer(app()->serverName());
    QVERIFY(raw.waitForConnected(5000));
    QSignalSpy disconnected(&raw, &QLocalSocket::disconnected);
    raw.write(bytes);
    raw.flush();
    // The primary is in this same process, so it reads the bytes and closes the connection only
    // while this wait runs the event loop.
    QVERIFY(disconnected.wait(30000));
    QCOMPARE(raw.readAll(), QByteArray());    // no acknowledgement
    QCOMPARE(received.count(), 0);
    QVERIFY(!window.isVisible());

    // The primary still serves the next sender.
    QCOMPARE(send(QString::fromLatin1(PrimaryId), QStringLiteral("raise_window_noop"), 5000),
             QStringLiteral("running=1 sent=1"));
    // Exactly one message in total: the valid one, with nothing counted for the bad frame.
    QCOMPARE(received.count(), 1);
    QVERIFY(window.isVisible());
    app()->setActivationWindow(nullptr);
}

int main(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--peer") == 0)
        return runPeer(argc, argv);

    // A runtime folder of this run's own, so that parallel runs never meet;
    // the peers inherit it.
    QTemporaryDir runtime;
    // The folder is declared before the application, so it is removed only after the application
    // has been destroyed.
    if (!runtime.isValid() || ::chmod(QFile::encodeName(runtime.path()).constData(), 0700) != 0)
        return 1;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Lets the windows work without a display; a platform already chosen in the environment is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QtSingleApplication app(QString::fromLatin1(PrimaryId), argc, argv);
    tst_singleapp test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleapp.moc"
