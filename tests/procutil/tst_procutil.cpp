#include "ProcessControl.h"
#include "ProcessWatch.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Blocks, without the event loop, until pid has ended or boundMs have
// passed; whether it ended. The process's pidfd reads ready once it has;
// one gone already has no pidfd to open. Without pidfds (kernels before
// 5.3) the end is looked for as ProcessWatch looks then.
bool endsWithoutEvents(qint64 pid, int boundMs)
{
    int fd = -1;
    errno = ENOSYS;
#ifdef SYS_pidfd_open
    fd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
#endif
    if (fd < 0 && errno == ESRCH)
        return true;
    if (fd >= 0) {
        pollfd entry{fd, POLLIN, 0};
        int ready = 0;
        do
            ready = ::poll(&entry, 1, boundMs);
        while (ready < 0 && errno == EINTR);
        ::close(fd);
        return ready > 0;
    }
    return QTest::qWaitFor([pid] { return !ProcessControl::isRunning(pid); }, boundMs);
}

} // namespace

// Sibling programs are stood in for by copies of sleep under the names the
// system looks for, in a program folder of the test's own and outside it.
class tst_procutil : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void findByNameFindsEveryCopy();
    void findByNameUnderOnlyInside();
    void findsLongNamesWhole();
    void findsProgramWhoseFileWasReplaced();
    void terminateStopsInsideOnly();
    void terminateKillsWhatIgnoresTerm();
    void terminateReapsOurChild();
    void startDetachedRestartsFromPath();
    void startDetachedRefusesNonPrograms();
    void terminateRefuses_data();
    void terminateRefuses();
    void otherUsersProcessesAreNoneOfOurs();
    void otherSessionsProcessesAreNoneOfOurs();
    void watchReportsTheWatchedEndOnly();
    void startPathTellsALinkFromItsTarget();

private:
    QString copySleep(const QString& folder, const QString& name);
    qint64 start(const QString& path);
    qint64 startIgnoringTerm(const QString& path);
    static bool running(qint64 pid);
    static bool runs(qint64 pid, const QString& exe);
    static QList<qint64> pids(const QList<ProcessEntry>& entries);

    QTemporaryDir m_root;
    QTemporaryDir m_elsewhere;
    QString m_programDir;
    QString m_insideTuner;
    QString m_statushost;
    QString m_longName;
    QString m_prefixTuner;    // in "<program folder>x": a string prefix, not inside
    QString m_outsideTuner;
    qint64 m_insidePid = 0;
    qint64 m_statushostPid = 0;
    qint64 m_longNamePid = 0;
    qint64 m_prefixPid = 0;
    qint64 m_outsidePid = 0;
    QList<qint64> m_started;
};

static const char LongName[] = "LumaTunerSupervisor";   // longer than the kernel's 15-char comm

QString tst_procutil::copySleep(const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name;
    if (!QFile::copy(QStringLiteral("/bin/sleep"), path))
        return QString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(path).canonicalFilePath();
}

qint64 tst_procutil::start(const QString& path)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(path, {QStringLiteral("60")}, QString(), &pid))
        return 0;
    m_started.append(pid);
    return pid;
}

// An ignored SIGTERM survives exec: the copy itself ignores it.
qint64 tst_procutil::startIgnoringTerm(const QString& path)
{
    qint64 pid = 0;
    const QString script = QStringLiteral("trap '' TERM; exec \"$0\" 60");
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, path}, QString(), &pid))
        return 0;
    m_started.append(pid);
    return pid;
}

// Started means forked. The exe link turns to the new file early in the
// exec; the arguments and the environment (the start path, the runtime
// folder) are in place only as it ends.
bool tst_procutil::runs(qint64 pid, const QString& exe)
{
    if (ProcessControl::exePath(pid) != exe)
        return false;
    QFile env(QStringLiteral("/proc/%1/environ").arg(pid));
    return env.open(QIODevice::ReadOnly) && !env.read(1).isEmpty();
}

bool tst_procutil::running(qint64 pid)
{
    if (::kill(pid_t(pid), 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close > 0 && line.size() > close + 2 && line.at(close + 2) != 'Z';
}

QList<qint64> tst_procutil::pids(const QList<ProcessEntry>& entries)
{
    QList<qint64> result;
    for (const ProcessEntry& entry : entries)
        result.append(entry.pid);
    return result;
}

void tst_procutil::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(m_elsewhere.isValid());
    QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("prog")));
    QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("progx")));
    m_programDir = QFileInfo(m_root.path() + QStringLiteral("/prog")).canonicalFilePath();

    m_insideTuner = copySleep(m_programDir, ProcessControl::executableName(QStringLiteral("LumaTuner")));
    m_statushost = copySleep(m_programDir, ProcessControl::executableName(QStringLiteral("statushost")));
    m_longName = copySleep(m_programDir, QLatin1String(LongName));
    m_prefixTuner = copySleep(m_root.path() + QStringLiteral("/progx"), QStringLiteral("LumaTuner"));
    m_outsideTuner = copySleep(m_elsewhere.path(), QStringLiteral("LumaTuner"));
    for (const QString& path : {m_insideTuner, m_statushost, m_longName, m_prefixTuner, m_outsideTuner})
        QVERIFY(!path.isEmpty());

    m_insidePid = start(m_insideTuner);
    m_statushostPid = start(m_statushost);
    m_longNamePid = start(m_longName);
    m_prefixPid = start(m_prefixTuner);
    m_outsidePid = start(m_outsideTuner);
    for (qint64 pid : {m_insidePid, m_statushostPid, m_longNamePid, m_prefixPid, m_outsidePid})
        QVERIFY(pid > 0);
    QTRY_VERIFY(runs(m_insidePid, m_insideTuner));
    QTRY_VERIFY(runs(m_statushostPid, m_statushost));
    QTRY_VERIFY(runs(m_longNamePid, m_longName));
    QTRY_VERIFY(runs(m_prefixPid, m_prefixTuner));
    QTRY_VERIFY(runs(m_outsidePid, m_outsideTuner));
}

void tst_procutil::cleanupTestCase()
{
    // Only what still runs one of our copies: an id may have been reused.
    for (qint64 pid : qAsConst(m_started)) {
        const QString exe = ProcessControl::exePath(pid);
        if (exe.startsWith(m_root.path()) || exe.startsWith(m_elsewhere.path()))
            ::kill(pid_t(pid), SIGKILL);
    }
}

void tst_procutil::findByNameFindsEveryCopy()
{
    const QList<ProcessEntry> found = ProcessControl::findByName(QStringLiteral("LumaTuner"));
    const QList<qint64> ids = pids(found);
    QVERIFY(ids.contains(m_insidePid));
    QVERIFY(ids.contains(m_prefixPid));
    QVERIFY(ids.contains(m_outsidePid));
    QVERIFY(!ids.contains(m_statushostPid));
    QVERIFY(std::is_sorted(ids.begin(), ids.end()));
    for (const ProcessEntry& entry : found) {
        if (entry.pid == m_outsidePid)
            QCOMPARE(entry.exePath, m_outsideTuner);
    }

    // The name is the whole file name, not a part of it.
    QVERIFY(!pids(ProcessControl::findByName(QStringLiteral("LumaTune"))).contains(m_insidePid));
    QVERIFY(!pids(ProcessControl::findByName(QStringLiteral("lumatuner"))).contains(m_insidePid));
    QVERIFY(ProcessControl::findByName(QString()).isEmpty());
}

void tst_procutil::findByNameUnderOnlyInside()
{
    const QList<ProcessEntry> inside = ProcessControl::findByNameUnder(QStringLiteral("LumaTuner"), m_programDir);
    QCOMPARE(pids(inside), QList<qint64>{m_insidePid});
    QCOMPARE(inside.first().exePath, m_insideTuner);

    // The same folder written otherwise is the same folder.
    QCOMPARE(pids(ProcessControl::findByNameUnder(QStringLiteral("LumaTuner"), m_programDir + QStringLiteral("/../prog/"))),
             QList<qint64>{m_insidePid});
    // A folder above holds it too, and both copies below it.
    const QList<qint64> above = pids(ProcessControl::findByNameUnder(QStringLiteral("LumaTuner"), m_root.path()));
    QVERIFY(above.contains(m_insidePid) && above.contains(m_prefixPid) && !above.contains(m_outsidePid));

    QCOMPARE(pids(ProcessControl::findByNameUnder(QStringLiteral("statushost"), m_programDir)),
             QList<qint64>{m_statushostPid});
    QVERIFY(ProcessControl::findByNameUnder(QStringLiteral("LumaTuner"), m_root.path() + QStringLiteral("/nothing")).isEmpty());
    QVERIFY(ProcessControl::findByNameUnder(QStringLiteral("LumaTuner"), QString()).isEmpty());
}

void tst_procutil::findsLongNamesWhole()
{
    const QString name = QLatin1String(LongName);
    QCOMPARE(pids(ProcessControl::findByNameUnder(name, m_programDir)), QList<qint64>{m_longNamePid});
    QVERIFY(pids(ProcessControl::findByName(name)).contains(m_longNamePid));
    // What /proc/<pid>/comm would have said.
    QVERIFY(ProcessControl::findByNameUnder(name.left(15), m_programDir).isEmpty());
}

void tst_procutil::findsProgramWhoseFileWasReplaced()
{
    const QString path = copySleep(m_programDir, QStringLiteral("Replaced"));
    QVERIFY(!path.isEmpty());
    const qint64 pid = start(path);
    QVERIFY(pid > 0);
    QTRY_VERIFY(runs(pid, path));
    QVERIFY(QFile::remove(path));

    // The kernel now marks the link " (deleted)"; the program is still ours.
    QCOMPARE(ProcessControl::exePath(pid), path);
    QCOMPARE(pids(ProcessControl::findByName(QStringLiteral("Replaced"))), QList<qint64>{pid});
    QCOMPARE(pids(ProcessControl::findByNameUnder(QStringLiteral("Replaced"), m_programDir)), QList<qint64>{pid});
    QVERIFY(ProcessControl::terminate(pid, 1000));
}

void tst_procutil::terminateStopsInsideOnly()
{
    QVERIFY(ProcessControl::terminate(m_insidePid, 1000));
    QVERIFY(!running(m_insidePid));
    QVERIFY(ProcessControl::findByNameUnder(QStringLiteral("LumaTuner"), m_programDir).isEmpty());

    QVERIFY(running(m_outsidePid));
    QVERIFY(running(m_prefixPid));
    QVERIFY(running(m_statushostPid));
    QVERIFY(pids(ProcessControl::findByName(QStringLiteral("LumaTuner"))).contains(m_outsidePid));
}

void tst_procutil::terminateKillsWhatIgnoresTerm()
{
    const QString path = copySleep(m_programDir, QStringLiteral("Stubborn"));
    const qint64 pid = startIgnoringTerm(path);
    QVERIFY(pid > 0);
    QTRY_VERIFY(runs(pid, path));

    QVERIFY(ProcessControl::terminate(pid, 50));
    QVERIFY(!running(pid));
}

void tst_procutil::terminateReapsOurChild()
{
    const QString path = copySleep(m_programDir, QStringLiteral("OwnChild"));
    const QByteArray file = QFile::encodeName(path);
    char* const argv[] = {const_cast<char*>(file.constData()), const_cast<char*>("60"), nullptr};
    pid_t child = 0;
    QCOMPARE(::posix_spawn(&child, file.constData(), nullptr, nullptr, argv, environ), 0);
    QTRY_VERIFY(runs(child, path));

    QVERIFY(ProcessControl::terminate(child, 1000));
    // Reaped: neither running nor left as a zombie for us to collect.
    int status = 0;
    QCOMPARE(::waitpid(child, &status, WNOHANG), pid_t(-1));
    QCOMPARE(errno, ECHILD);
}

void tst_procutil::startDetachedRestartsFromPath()
{
    QTRY_VERIFY(ProcessControl::findByNameUnder(QStringLiteral("LumaTuner"), m_programDir).isEmpty());
    qint64 pid = 0;
    QVERIFY(ProcessControl::startDetached(m_insideTuner, {QStringLiteral("60")}, &pid));
    QVERIFY(pid > 0);
    m_started.append(pid);

    QTRY_VERIFY(runs(pid, m_insideTuner));
    QCOMPARE(pids(ProcessControl::findByNameUnder(QStringLiteral("LumaTuner"), m_programDir)), QList<qint64>{pid});
    // It runs in its own folder, so that its relative paths mean its folder.
    QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(pid)), m_programDir);
    QVERIFY(ProcessControl::terminate(pid, 1000));
}

void tst_procutil::startDetachedRefusesNonPrograms()
{
    const QString plain = m_programDir + QStringLiteral("/readme.txt");
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qint64 pid = -1;
    QVERIFY(!ProcessControl::startDetached(plain, {}, &pid));
    QVERIFY(!ProcessControl::startDetached(m_programDir + QStringLiteral("/missing"), {}, &pid));
    QVERIFY(!ProcessControl::startDetached(m_programDir, {}, &pid));
    QCOMPARE(pid, qint64(-1));
}

void tst_procutil::terminateRefuses_data()
{
    QTest::addColumn<qint64>("pid");
    QTest::newRow("init") << qint64(1);
    QTest::newRow("zero") << qint64(0);
    QTest::newRow("negative") << qint64(-1);
    QTest::newRow("ourselves") << qint64(::getpid());
}

void tst_procutil::terminateRefuses()
{
    QFETCH(qint64, pid);
    QVERIFY(!ProcessControl::terminate(pid, 0));
    QVERIFY(running(::getpid()));
    QVERIFY(running(1));
}

void tst_procutil::otherUsersProcessesAreNoneOfOurs()
{
    if (::getuid() != 0)
        QSKIP("needs root to run a process as another user");
    const uid_t nobody = 65534;
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (::setgid(nobody) == 0 && ::setuid(nobody) == 0)
            ::execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    QTRY_VERIFY(runs(child, QFileInfo(QStringLiteral("/bin/sleep")).canonicalFilePath()));

    const QString name = QFileInfo(QFileInfo(QStringLiteral("/bin/sleep")).canonicalFilePath()).fileName();
    QVERIFY(!pids(ProcessControl::findByName(name)).contains(child));
    QVERIFY(!ProcessControl::terminate(child, 0));
    QVERIFY(running(child));

    ::kill(child, SIGKILL);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
}

void tst_procutil::otherSessionsProcessesAreNoneOfOurs()
{
    // A copy started with another runtime folder belongs to another session
    // (or to another test run of its own): it is neither found nor stopped
    // as a sibling, wherever it lies.
    QTemporaryDir otherRuntime;
    QVERIFY(otherRuntime.isValid());
    QProcess launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path());
    launcher.setProcessEnvironment(env);
    launcher.setProgram(m_insideTuner);
    launcher.setArguments({QStringLiteral("60")});
    qint64 other = 0;
    QVERIFY(launcher.startDetached(&other));
    m_started.append(other);
    const qint64 ours = start(m_insideTuner);
    QVERIFY(ours > 0);
    QTRY_VERIFY(runs(other, m_insideTuner));
    QTRY_VERIFY(runs(ours, m_insideTuner));

    const QList<qint64> under = pids(ProcessControl::findByNameUnder(QStringLiteral("LumaTuner"), m_programDir));
    QVERIFY(!under.contains(other));
    QVERIFY(under.contains(ours));
    QVERIFY(!pids(ProcessControl::findByName(QStringLiteral("LumaTuner"))).contains(other));
}

// Only the process watched last is reported, once, whoever started it; a
// process let go of (another watched, or stop()) is not.
void tst_procutil::watchReportsTheWatchedEndOnly()
{
    ProcessWatch watch;
    QSignalSpy exited(&watch, &ProcessWatch::exited);
    QVERIFY(!watch.watch(0));
    QVERIFY(!watch.isAlive());

    const qint64 first = start(m_longName);
    const qint64 second = start(m_longName);
    const qint64 third = start(m_longName);
    QVERIFY(first > 0 && second > 0 && third > 0);
    QTRY_VERIFY(runs(third, m_longName));

    QVERIFY(watch.watch(first));
    QVERIFY(watch.watch(second));
    QCOMPARE(watch.pid(), second);
    QVERIFY(watch.isAlive());
    ::kill(pid_t(first), SIGKILL);
    QTRY_VERIFY(!running(first));
    // Asked at once, before the event loop hears of it.
    ::kill(pid_t(second), SIGKILL);
    QVERIFY(endsWithoutEvents(second, 30000));
    QVERIFY(watch.isWatching());
    QVERIFY(!watch.isAlive());
    QVERIFY(exited.wait(30000));
    QCoreApplication::processEvents();
    QCOMPARE(exited.size(), 1);
    QCOMPARE(exited.first().first().toLongLong(), second);
    QVERIFY(!watch.isWatching());

    // An ended process cannot be watched; one let go of is not reported.
    QVERIFY(!watch.watch(second));
    QVERIFY(watch.watch(third));
    watch.stop();
    QVERIFY(ProcessControl::terminate(third, 1000));
    QCoreApplication::processEvents();
    QCOMPARE(exited.size(), 1);
}

// Started through a link to its folder, a program runs the same file as one
// started from the folder itself: only the path it was started by differs.
void tst_procutil::startPathTellsALinkFromItsTarget()
{
    const QString link = m_root.filePath(QStringLiteral("linked"));
    QVERIFY(QFile::link(m_programDir, link));
    const QString through = link + QLatin1Char('/') + QFileInfo(m_insideTuner).fileName();
    const qint64 linked = start(through);
    const qint64 direct = start(m_insideTuner);
    QVERIFY(linked > 0 && direct > 0);
    QTRY_VERIFY(runs(linked, m_insideTuner));
    QTRY_VERIFY(runs(direct, m_insideTuner));
    QCOMPARE(ProcessControl::startPath(linked), through);
    QCOMPARE(ProcessControl::startPath(direct), m_insideTuner);
    QVERIFY(ProcessControl::startPath(0).isEmpty());
    QVERIFY(ProcessControl::terminate(linked, 2000));
    QVERIFY(ProcessControl::terminate(direct, 2000));
    QVERIFY(ProcessControl::startPath(linked).isEmpty());
}

QTEST_GUILESS_MAIN(tst_procutil)
#include "tst_procutil.moc"
