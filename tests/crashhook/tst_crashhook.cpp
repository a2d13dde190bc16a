#include "CrashDumpHook.h"
#include "LogFolder.h"

#include <QtTest>

#include <chrono>
#include <future>
#include <tuple>
#include <utility>

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Initialises an array, so the build has to define the macro as a quoted string literal.
const char ChildPath[] = CRASHHOOK_CHILD_PATH;
// The script writes these files into its own folder, and the tests find them there through the
// same constants.
const char ReporterArgsFile[] = "reporter-args";
const char ReportCopyFile[] = "report-at-start";
const char HeldFile[] = "held-descriptor";
// Gets one line appended per start of the script, so its content tells how often the reporter ran.
const char RunsFile[] = "reporter-runs";
// The sanitizer runtime keeps its hands off the crash signals in the child,
// which is what the hook is there for.
const char ChildAsanOptions[] = "handle_segv=0:handle_abort=0:handle_sigbus=0:handle_sigfpe=0:"
                                "handle_sigill=0:allow_user_segv_handler=1";
// A bound on a run that should take milliseconds, so that a hung child
// fails the test instead of blocking it.
constexpr int ChildBoundMs = 60000;

// status is the raw value from waitpid, to be read with WIFSIGNALED and WTERMSIG. Check ended
// first: after a failed start status is still 0, which reads like a normal exit with code 0.
struct ChildEnd
{
    bool ended = false;
    int status = 0;
};

// A file that cannot be opened reads as an empty text, so an absent file shows up in the caller's
// comparison and not here.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// A child program installs the hook with a program folder and a dump folder
// of the test's own and crashes; the reporter in the program folder is a
// script that records its arguments and a copy of the report it was given.
class tst_crashhook : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void crashWritesReportAndRunsReporter_data();
    void crashWritesReportAndRunsReporter();
    void missingDumpFolderRunsNoReporter();
    void missingReporterStillDiesBySignal_data();
    void missingReporterStillDiesBySignal();
    void crashWhileReportingEndsAtOnce();
    void settersAndDefaults();
    void userReportFolder_data();
    void userReportFolder();
    void reportFolderIsOwnerOnly();

private:
    void writeReporter(int exitCode, bool crashParent = false);
    ChildEnd runChild(const QStringList& arguments);
    QStringList reportFiles() const;

    // Owns the folder tree: destroying the QTemporaryDir deletes everything below it.
    QScopedPointer<QTemporaryDir> m_root;
    QString m_programFolder;
    QString m_dumpFolder;
};

void tst_crashhook::init()
{
    // QtTest calls init() again for each data row, so a row starts with an empty dump folder. The
    // checks for exactly one report depend on that.
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    m_programFolder = m_root->filePath(QStringLiteral("program"));
    // The dump folder lies inside the program folder, so the mkpath below makes both.
    m_dumpFolder = m_programFolder + QStringLiteral("/log");
    QVERIFY(QDir().mkpath(m_dumpFolder));
}

void tst_crashhook::cleanup()
{
    m_root.reset();
}

// The reporter script records its arguments, a copy of the report it was
// given and whether descriptor 50 of the crashed child reached it; with
// crashParent it sends the crashed child, which waits for it, a SIGSEGV.
void tst_crashhook::writeReporter(int exitCode, bool crashParent)
{
    // The name the hook looks for by default in the program folder; settersAndDefaults() checks
    // that same path.
    const QString path = m_programFolder + QStringLiteral("/faultreporter");
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Each arg() call fills the lowest markers still left: the first takes %1 and %2, the exit
    // code takes %3, the last takes %4 to %6. The shell's own %s is no marker, as no digit follows
    // it. The order of the script's lines matters too: the report is copied first, the arguments
    // appear under their final name only when complete, and the run is noted before the optional
    // kill.
    script.write(QStringLiteral(
        "#!/bin/sh\n"
        "here=$(dirname \"$0\")\n"
        "cp \"$1\" \"$here/%1\"\n"
        "if [ -e /proc/$$/fd/50 ]; then echo open; else echo closed; fi > \"$here/%4\"\n"
        "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$here/%2.part\"\n"
        "mv \"$here/%2.part\" \"$here/%2\"\n"
        "echo run >> \"$here/%5\"\n"
        "%6"
        "exit %3\n")
        .arg(QLatin1String(ReportCopyFile), QLatin1String(ReporterArgsFile)).arg(exitCode).arg(QLatin1String(HeldFile), QLatin1String(RunsFile),
             crashParent ? QStringLiteral("kill -SEGV $PPID\n") : QString()).toUtf8());
    // Closing writes out what is buffered, and Linux refuses to execute a file that is still open
    // for writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Starts the child and returns how it ended. A failed start or an overrun of the bound comes back
// with ended false and a warning in the test log, so callers verify ended before they look at the
// signal.
ChildEnd tst_crashhook::runChild(const QStringList& arguments)
{
    ChildEnd end;
    QList<QByteArray> argv{QByteArray(ChildPath)};
    for (const QString& argument : arguments)
        argv.append(QFile::encodeName(argument));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // Options set by the caller are kept and ours are appended, because the sanitizer lets the
    // later of two equal options win: "handle_segv=1" becomes "handle_segv=1:handle_segv=0:..."
    // and ends as 0.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan.isEmpty() ? QString::fromLatin1(ChildAsanOptions)
                                      : asan + QLatin1Char(':') + QLatin1String(ChildAsanOptions));
    QList<QByteArray> envp;
    for (const QString& entry : environment.toStringList())
        envp.append(entry.toLocal8Bit());

    // These pointers lead into the byte arrays of argv and envp, so the loops go by reference and
    // neither list may change before the spawn. Both pointer arrays need the closing null.
    QVector<char*> argvPointers;
    for (QByteArray& a : argv)
        argvPointers.append(a.data());
    argvPointers.append(nullptr);
    QVector<char*> envPointers;
    for (QByteArray& e : envp)
        envPointers.append(e.data());
    envPointers.append(nullptr);

    pid_t pid = 0;
    // Returns the error number itself and does not report through errno, hence strerror(spawned)
    // below.
    const int spawned = ::posix_spawn(&pid, ChildPath, nullptr, nullptr, argvPointers.data(), envPointers.data());
    if (spawned != 0) {
        qWarning("cannot start %s: %s", ChildPath, strerror(spawned));
        return end;
    }
    // Reaped by a waiter of its own, so that the end is waited for itself
    // and the bound stays a limit.
    std::future<std::pair<bool, int>> reaped = std::async(std::launch::async, [pid] {
        int status = 0;
        // An interrupted wait is repeated. Any other failure leaves done at -1, which makes the
        // first half of the pair false.
        pid_t done = -1;
        do
            done = ::waitpid(pid, &status, 0);
        while (done < 0 && errno == EINTR);
        return std::make_pair(done == pid, status);
    });
    if (reaped.wait_for(std::chrono::milliseconds(ChildBoundMs)) != std::future_status::ready) {
        ::kill(pid, SIGKILL);
        // The killed child still has to be reaped, or it would stay a zombie. ended remains false,
        // so the caller fails even though a status is filled in.
        reaped.wait();
        qWarning("the child did not end within %d ms", ChildBoundMs);
        end.status = reaped.get().second;
        return end;
    }
    // get() may be called once per future; the branch above returns before reaching this one.
    std::tie(end.ended, end.status) = reaped.get();
    return end;
}

QStringList tst_crashhook::reportFiles() const
{
    // Only regular files ending in .dmp count as reports; anything else in the folder is passed
    // over.
    return QDir(m_dumpFolder).entryList({QStringLiteral("*.dmp")}, QDir::Files);
}

void tst_crashhook::crashWritesReportAndRunsReporter_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("signalName");
    QTest::addColumn<QStringList>("options");
    // The expected text as the hook formats it: "a,b" on the child's command line becomes "{a,b}",
    // while a child given no arguments is expected to report nothing at all, not "{}".
    QTest::addColumn<QString>("argumentsText");
    QTest::addColumn<QString>("extraText");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("reporterExit");

    const QStringList none;
    QTest::newRow("null write") << "segv" << SIGSEGV << "SIGSEGV" << none << "" << "" << "" << 0;
    QTest::newRow("abort") << "abort" << SIGABRT << "SIGABRT" << none << "" << "" << "" << 0;
    QTest::newRow("integer division") << "fpe" << SIGFPE << "SIGFPE" << none << "" << "" << "" << 0;
    QTest::newRow("SIGBUS") << "bus" << SIGBUS << "SIGBUS" << none << "" << "" << "" << 0;
    QTest::newRow("SIGILL") << "ill" << SIGILL << "SIGILL" << none << "" << "" << "" << 0;
    QTest::newRow("second thread") << "thread-segv" << SIGSEGV << "SIGSEGV" << none << "" << "" << "" << 0;
    QTest::newRow("stack overflow") << "overflow" << SIGSEGV << "SIGSEGV" << none << "" << "" << "" << 0;
    QTest::newRow("texts set after install")
        << "segv" << SIGSEGV << "SIGSEGV"
        << QStringList{"--arguments", "a,b", "--extra", "extra text", "--version", "2.5.1"}
        << "{a,b}" << "extra text" << "2.5.1" << 0;
    // The reporter's failure must not change how the child dies: still SIGABRT, with only the
    // report's last line differing.
    QTest::newRow("reporter fails") << "abort" << SIGABRT << "SIGABRT" << none << "" << "" << "" << 3;
}

void tst_crashhook::crashWritesReportAndRunsReporter()
{
    QFETCH(QString, how);
    QFETCH(int, signal);
    QFETCH(QString, signalName);
    QFETCH(QStringList, options);
    QFETCH(QString, argumentsText);
    QFETCH(QString, extraText);
    QFETCH(QString, version);
    QFETCH(int, reporterExit);
    writeReporter(reporterExit);

    // Whole seconds, so the checks against before and after include both ends; a crash within the
    // same second as before has to pass.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const ChildEnd end = runChild(QStringList{how, m_programFolder, m_dumpFolder} + options);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QVERIFY(end.ended);
    // A child that survives returns 3, which arrives here as status 768 (3 times 256) and is no
    // death by signal.
    QVERIFY2(WIFSIGNALED(end.status), qPrintable(QStringLiteral("status %1").arg(end.status)));
    QCOMPARE(WTERMSIG(end.status), signal);

    // One report, named by a unique id.
    const QStringList reports = reportFiles();
    QCOMPARE(reports.size(), 1);
    // Three groups of digits joined by dashes, as in 12-345-6.dmp.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+-\\d+-\\d+\\.dmp$")).match(reports.first()).hasMatch(),
             qPrintable(reports.first()));
    const QString reportPath = m_dumpFolder + QLatin1Char('/') + reports.first();
    const QString report = readText(reportPath);
    // The hook is expected to name the program with symbolic links resolved, so the built path is
    // resolved before comparing.
    const QString childPath = QFileInfo(QString::fromLocal8Bit(ChildPath)).canonicalFilePath();
    // The line breaks on both sides tie the match to a whole line: a SIGSEGV must read "signal: 11
    // SIGSEGV" with nothing before or after it.
    QVERIFY2(report.contains(QStringLiteral("\nsignal: %1 %2\n").arg(signal).arg(signalName)), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("\nprogram: %1\n").arg(childPath)), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("\nversion: %1\n").arg(version)), qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("\narguments: %1\n").arg(argumentsText)));
    const QRegularExpressionMatch time = QRegularExpression(QStringLiteral("\ntime: (\\d+)\n")).match(report);
    QVERIFY(time.hasMatch());
    QVERIFY(time.captured(1).toLongLong() >= before && time.captured(1).toLongLong() <= after);

    // A backtrace: frames of the crashed program, then the reporter's outcome.
    const int backtraceAt = report.indexOf(QStringLiteral("\nbacktrace:\n"));
    const int outcomeAt = report.indexOf(QStringLiteral("\nreporter: "));
    // indexOf() gives -1 for a section that is not there, which fails here before the positions
    // are used for cutting.
    QVERIFY(backtraceAt > 0);
    QVERIFY(outcomeAt > backtraceAt);
    // 12 is the length of "\nbacktrace:\n". With the backtrace at 100 and the outcome at 400, the
    // 288 characters from 112 on are the frames.
    const QStringList frames = report.mid(backtraceAt + 12, outcomeAt - backtraceAt - 12)
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(frames.size() >= 3, qPrintable(report));
    for (const QString& frame : frames)
        QVERIFY2(frame.contains(QStringLiteral("[0x")), qPrintable(frame));
    QVERIFY2(report.contains(QStringLiteral("crashhook_child")), qPrintable(report));
    // The outcome has to be the very last line, and exit code 0 is the one tested here as handled.
    QVERIFY(report.endsWith(reporterExit == 0 ? QStringLiteral("\nreporter: handled\n")
                                              : QStringLiteral("\nreporter: not handled\n")));

    // The reporter found the whole report in place when it started.
    const QString seen = readText(m_programFolder + QLatin1Char('/') + QLatin1String(ReportCopyFile));
    // The script's copy must be a beginning of the final report, so the hook may only append after
    // starting the reporter. The backtrace is asked for as well because an empty copy would also
    // count as a beginning.
    QVERIFY2(seen.contains(QStringLiteral("\nbacktrace:\n")) && report.startsWith(seen), qPrintable(seen));

    // Nothing the crashed program held open reached the reporter.
    QCOMPARE(readText(m_programFolder + QLatin1Char('/') + QLatin1String(HeldFile)), QStringLiteral("closed\n"));

    // Seven arguments, in the hook's order.
    QStringList lines = readText(m_programFolder + QLatin1Char('/') + QLatin1String(ReporterArgsFile))
                            .split(QLatin1Char('\n'));
    // The script ends every line with a line break, so splitting leaves one empty piece at the
    // end. Empty pieces before it are real arguments, such as an unset version, and must stay.
    QCOMPARE(lines.takeLast(), QString());
    // The script's argument count comes first; value() also copes with a list left empty when the
    // reporter never ran.
    QCOMPARE(lines.value(0), QStringLiteral("7"));
    const QStringList arguments = lines.mid(1);
    QCOMPARE(arguments.size(), 7);
    QCOMPARE(arguments.at(0), reportPath);
    bool ok = false;
    // The second argument is the start time in seconds since the epoch.
    const qint64 start = arguments.at(1).toLongLong(&ok);
    QVERIFY(ok);
    QVERIFY(start >= before && start <= after);
    // The bare program name here, against the full path in the last argument.
    QCOMPARE(arguments.at(2), QStringLiteral("crashhook_child"));
    QCOMPARE(arguments.at(3), version);
    QCOMPARE(arguments.at(4), argumentsText);
    QCOMPARE(arguments.at(5), extraText);
    QCOMPARE(arguments.at(6), childPath);
}

void tst_crashhook::missingDumpFolderRunsNoReporter()
{
    // A working reporter is in place, so its silence can only come from the dump folder that does
    // not exist.
    writeReporter(0);
    const QString missing = m_programFolder + QStringLiteral("/nolog");
    const ChildEnd end = runChild({QStringLiteral("segv"), m_programFolder, missing});
    QVERIFY(end.ended);
    QVERIFY(WIFSIGNALED(end.status));
    QCOMPARE(WTERMSIG(end.status), SIGSEGV);
    QVERIFY(!QFileInfo::exists(m_programFolder + QLatin1Char('/') + QLatin1String(ReporterArgsFile)));
    QVERIFY(!QFileInfo::exists(missing));   // not created by the hook
}

void tst_crashhook::missingReporterStillDiesBySignal_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("signal");
    QTest::newRow("null write") << "segv" << SIGSEGV;
    QTest::newRow("abort") << "abort" << SIGABRT;
}

void tst_crashhook::missingReporterStillDiesBySignal()
{
    QFETCH(QString, how);
    QFETCH(int, signal);
    // No writeReporter() before this: init() leaves the program folder without one. The report
    // must still be written, and it ends like that of a reporter that failed.
    const ChildEnd end = runChild({how, m_programFolder, m_dumpFolder});
    QVERIFY(end.ended);
    QVERIFY(WIFSIGNALED(end.status));
    QCOMPARE(WTERMSIG(end.status), signal);
    const QStringList reports = reportFiles();
    QCOMPARE(reports.size(), 1);
    QVERIFY(readText(m_dumpFolder + QLatin1Char('/') + reports.first())
                .endsWith(QStringLiteral("\nreporter: not handled\n")));
}

// A second crash signal while the first one is being reported ends the
// process at once: no second report, no second reporter.
void tst_crashhook::crashWhileReportingEndsAtOnce()
{
    writeReporter(0, true);
    const ChildEnd end = runChild({QStringLiteral("abort"), m_programFolder, m_dumpFolder});
    QVERIFY(end.ended);
    QVERIFY(WIFSIGNALED(end.status));
    // The child aborts and then receives SIGSEGV from the script while it waits, so either signal
    // may be the one that ends it.
    QVERIFY2(WTERMSIG(end.status) == SIGSEGV || WTERMSIG(end.status) == SIGABRT,
             qPrintable(QString::number(WTERMSIG(end.status))));
    QCOMPARE(reportFiles().size(), 1);
    // A second reporter would have added another "run" line.
    QCOMPARE(readText(m_programFolder + QLatin1Char('/') + QLatin1String(RunsFile)), QStringLiteral("run\n"));
}

void tst_crashhook::settersAndDefaults()
{
    QProcess child;
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    child.start(QString::fromLocal8Bit(ChildPath),
                {QStringLiteral("facts"), m_programFolder, m_dumpFolder, QStringLiteral("--arguments"),
                 QStringLiteral("x,y,z"), QStringLiteral("--extra"), QStringLiteral("more"),
                 QStringLiteral("--reporter"), QStringLiteral("/elsewhere/reporter")});
    QVERIFY(child.waitForFinished(ChildBoundMs));
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("reporter=") + m_programFolder + QStringLiteral("/faultreporter"),
                                          QStringLiteral("arguments="), QStringLiteral("extra=")}));
    QCOMPARE(lines.mid(4, 3), (QStringList{QStringLiteral("reporter=/elsewhere/reporter"),
                                          QStringLiteral("arguments={x,y,z}"), QStringLiteral("extra=more")}));
    // Both are start lines: the start time must not move when the setters are called.
    QCOMPARE(lines.value(3), lines.value(7));
    // Skips the six characters of "start=".
    const qint64 start = lines.value(3).mid(6).toLongLong();
    QVERIFY(start >= before && start <= after);
}

// The reports go to the user's state folder, whatever the program folder is.
void tst_crashhook::userReportFolder_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("stateHome");
    QTest::addColumn<bool>("testMode");
    // <home> stands for the row's home folder, which is not known yet: QtTest runs this function
    // before init() makes the temporary folder.
    QTest::addColumn<QString>("expected");
    QTest::newRow("set") << true << QStringLiteral("/srv/state/") << false
                         << QStringLiteral("/srv/state/tessmate/crash");
    QTest::newRow("unset") << false << QString() << false << QStringLiteral("<home>/.local/state/tessmate/crash");
    QTest::newRow("empty") << true << QString() << false << QStringLiteral("<home>/.local/state/tessmate/crash");
    QTest::newRow("relative, ignored") << true << QStringLiteral("state") << false
                                       << QStringLiteral("<home>/.local/state/tessmate/crash");
    // Beside the logs: a test's reports never land in the user's own folder.
    QTest::newRow("test mode") << true << QStringLiteral("/srv/state/") << true
                               << QStringLiteral("<home>/.qttest/state/tessmate/crash");
}

void tst_crashhook::userReportFolder()
{
    QFETCH(bool, set);
    QFETCH(QString, stateHome);
    QFETCH(bool, testMode);
    QFETCH(QString, expected);
    const QByteArray oldHome = qgetenv("HOME");
    // qgetenv() returns an empty value for an unset variable too, so whether it was set is
    // remembered separately for the restoring.
    const bool hadState = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    const QString home = m_root->filePath(QStringLiteral("home"));
    qputenv("HOME", QFile::encodeName(home));
    if (set)
        qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome));
    else
        qunsetenv("XDG_STATE_HOME");
    QStandardPaths::setTestModeEnabled(testMode);
    // Both paths are taken under the same environment and test mode, or they could not be compared
    // with each other.
    const QString folder = CrashDumpHook::userReportFolder(QStringLiteral("tessmate"));
    const QString logs = LogFolder::path();
    // Everything is put back before the first comparison, because a failing QCOMPARE returns at
    // once and would leave the changed HOME to the tests that follow.
    QStandardPaths::setTestModeEnabled(false);
    qputenv("HOME", oldHome);
    if (hadState)
        qputenv("XDG_STATE_HOME", oldState);
    else
        qunsetenv("XDG_STATE_HOME");
    // The replacing works in place, so it is done on a copy of the expected text.
    QCOMPARE(folder, QString(expected).replace(QStringLiteral("<home>"), home));
    // Ties the two classes together: the reports belong in "crash" directly below the log folder.
    QCOMPARE(logs + QStringLiteral("/crash"), folder);
}

// Made at start with every missing level owner-only; an existing folder is
// narrowed; something else in its place is no folder to write to.
void tst_crashhook::reportFolderIsOwnerOnly()
{
    // None of the three levels exists yet, so the call has to make them all.
    const QString state = m_root->filePath(QStringLiteral("state"));
    const QString folder = state + QStringLiteral("/tessmate/crash");
    QVERIFY(CrashDumpHook::makeReportFolder(folder));
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const QString& level : {state, state + QStringLiteral("/tessmate"), folder}) {
        QVERIFY2(QFileInfo(level).isDir(), qPrintable(level));
        // Qt also reports what the current user may do, in the User flags. With those masked out,
        // any right left to group or others makes the comparison fail.
        QCOMPARE(QFileInfo(level).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), ownerOnly);
    }
    // Widens the folder from 0700 to 0755, so that the second call has something to narrow.
    QVERIFY(QFile::setPermissions(folder,
                                  ownerOnly | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(CrashDumpHook::makeReportFolder(folder));
    QCOMPARE(QFileInfo(folder).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), ownerOnly);

    const QString taken = m_root->filePath(QStringLiteral("taken"));
    QFile file(taken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(!CrashDumpHook::makeReportFolder(taken));
    // A folder cannot be made below a regular file either.
    QVERIFY(!CrashDumpHook::makeReportFolder(taken + QStringLiteral("/crash")));
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_crashhook)
#include "tst_crashhook.moc"
