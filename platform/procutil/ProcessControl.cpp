#include "ProcessControl.h"

#include "ProcUtilLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <csignal>
#include <dirent.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

const QString ProcessControl::ExecutableSuffix = QString();

namespace {

// What the kernel appends to the exe link of a program whose file was
// replaced or removed while it runs (an updated sibling still counts).
const QString DeletedMark = QStringLiteral(" (deleted)");

// After SIGKILL the process only has to be torn down; this is a bound, not a
// wait that is expected to run out.
constexpr int KillWaitMs = 2000;
constexpr int PollStepMs = 5;

// What startDetached started, for the starter's own end (its servers).
QMutex startedLock;
QList<ProcessEntry> startedPrograms;

QString procPath(qint64 pid, const char* entry)
{
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry));
}

// Through syscall(): the C library's wrappers are younger than the calls.
int pidfdOpen(pid_t pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

int pidfdSendSignal(int fd, int sig)
{
    return int(::syscall(SYS_pidfd_send_signal, fd, sig, nullptr, 0));
}

bool validPid(qint64 pid)
{
    return pid > 0 && pid <= INT_MAX;
}

// Whether the real uid of pid is ours. Read from status rather than the
// owner of /proc/<pid>: the kernel shows a process that is not dumpable as
// root's, whoever runs it.
bool ownedByUs(qint64 pid)
{
    QFile file(procPath(pid, "status"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray status = file.read(4096);
    const int at = status.startsWith("Uid:") ? 0 : status.indexOf("\nUid:");
    if (at < 0)
        return false;
    const int start = status.indexOf(':', at) + 1;
    const int end = status.indexOf('\n', start);
    // "Uid:\treal\teffective\tsaved\tfs"
    const QList<QByteArray> ids = status.mid(start, end < 0 ? -1 : end - start).simplified().split(' ');
    bool ok = false;
    const qulonglong real = ids.value(0).toULongLong(&ok);
    return ok && real == qulonglong(::getuid());
}

bool processExists(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A zombie has ended; only its parent's bookkeeping is left.
bool isZombie(qint64 pid)
{
    QFile file(procPath(pid, "stat"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = file.read(512);
    // "pid (comm) S ...": comm may hold spaces and parentheses, the state
    // follows the last ')'.
    const int close = stat.lastIndexOf(')');
    if (close < 0 || close + 2 >= stat.size())
        return false;
    const char state = stat.at(close + 2);
    return state == 'Z' || state == 'X';
}

// Reaps pid when it is our own ended child, so that it does not linger.
void reapIfOurChild(qint64 pid)
{
    int status = 0;
    ::waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
}

bool gone(qint64 pid)
{
    reapIfOurChild(pid);
    return !processExists(pid) || isZombie(pid);
}

// argv[0] of the process, for when its exe link cannot be read.
QString commandName(qint64 pid)
{
    QFile file(procPath(pid, "cmdline"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray cmdline = file.read(PATH_MAX + 1);
    const int end = cmdline.indexOf('\0');
    return QFile::decodeName(end < 0 ? cmdline : cmdline.left(end));
}

// Ascending ids of the processes of the current user.
QList<qint64> ourProcesses()
{
    QList<qint64> pids;
    DIR* dir = ::opendir("/proc");
    if (!dir) {
        qCWarning(lcProcUtil) << "cannot read /proc:" << ::strerror(errno);
        return pids;
    }
    while (const dirent* entry = ::readdir(dir)) {
        bool ok = false;
        const qint64 pid = QByteArray(entry->d_name).toLongLong(&ok);
        if (ok && validPid(pid) && ownedByUs(pid))
            pids.append(pid);
    }
    ::closedir(dir);
    std::sort(pids.begin(), pids.end());
    return pids;
}

// The path the process runs from: its exe link, or argv[0] when that link is
// unreadable. /proc/<pid>/comm is no help: the kernel cuts it to 15 chars.
QString executableOf(qint64 pid)
{
    const QString exe = ProcessControl::exePath(pid);
    return exe.isEmpty() ? commandName(pid) : exe;
}

// The runtime folder a process was started with ("" when none): the
// programs of one session meet over sockets there, so a copy started in
// another folder (another session, or a test of its own) is no sibling.
bool sameRuntimeFolder(qint64 pid)
{
    // This process belongs to its own session, whatever it set since.
    if (pid == qint64(::getpid()))
        return true;
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!environ.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray key("XDG_RUNTIME_DIR=");
    QByteArray theirs;
    for (const QByteArray& entry : environ.readAll().split('\0')) {
        if (entry.startsWith(key)) {
            theirs = entry.mid(key.size());
            break;
        }
    }
    return theirs == qgetenv("XDG_RUNTIME_DIR");
}

QList<ProcessEntry> matching(const QString& name, const QString& canonicalFolder)
{
    QList<ProcessEntry> found;
    if (name.isEmpty())
        return found;
    const QString folderPrefix = canonicalFolder.endsWith(QLatin1Char('/'))
                                     ? canonicalFolder
                                     : canonicalFolder + QLatin1Char('/');
    for (qint64 pid : ourProcesses()) {
        const QString path = executableOf(pid);
        if (path.isEmpty() || QFileInfo(path).fileName() != name || !sameRuntimeFolder(pid))
            continue;
        if (!canonicalFolder.isEmpty()) {
            // The folder of the file, as a program whose file was replaced
            // or removed has none. A string prefix is not enough: "/a/bc"
            // does not lie under "/a/b".
            const QFileInfo file(path);
            const QString canonicalDir = file.isAbsolute() ? QFileInfo(file.absolutePath()).canonicalFilePath() : QString();
            if (canonicalDir.isEmpty() || !(canonicalDir + QLatin1Char('/')).startsWith(folderPrefix))
                continue;
        }
        found.append(ProcessEntry{pid, path});
    }
    return found;
}

// Waits up to ms for the process behind fd (a pidfd) to end.
bool waitPidfd(int fd, qint64 pid, int ms)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const int left = int(qMax<qint64>(0, ms - timer.elapsed()));
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, left);
        if (ready > 0) {
            reapIfOurChild(pid);
            return true;
        }
        if (ready == 0 || errno != EINTR)
            return gone(pid);
    }
}

bool waitPolling(qint64 pid, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!gone(pid)) {
        if (timer.elapsed() >= ms)
            return false;
        QThread::msleep(PollStepMs);
    }
    return true;
}

} // namespace

QString ProcessControl::executableName(const QString& baseName)
{
    return baseName + ExecutableSuffix;
}

QString ProcessControl::exePath(qint64 pid)
{
    if (!validPid(pid))
        return QString();
    const QByteArray link = QFile::encodeName(procPath(pid, "exe"));
    char buffer[PATH_MAX + 1];
    const ssize_t length = ::readlink(link.constData(), buffer, sizeof buffer - 1);
    if (length <= 0)
        return QString();
    QString path = QFile::decodeName(QByteArray(buffer, int(length)));
    if (path.endsWith(DeletedMark))
        path.chop(DeletedMark.size());
    return path;
}

QString ProcessControl::startPath(qint64 pid)
{
    return validPid(pid) ? commandName(pid) : QString();
}

QList<ProcessEntry> ProcessControl::findByName(const QString& name)
{
    return matching(name, QString());
}

QList<ProcessEntry> ProcessControl::findByNameUnder(const QString& name, const QString& folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (folder.isEmpty() || canonicalFolder.isEmpty() || !QFileInfo(canonicalFolder).isDir())
        return {};
    return matching(name, canonicalFolder);
}

bool ProcessControl::isRunning(qint64 pid)
{
    return validPid(pid) && !gone(pid);
}

bool ProcessControl::terminate(qint64 pid, int graceMs)
{
    if (!validPid(pid) || pid <= 1 || pid == qint64(::getpid())) {
        qCWarning(lcProcUtil) << "refusing to terminate pid" << pid;
        return false;
    }
    graceMs = qMax(0, graceMs);
    const pid_t target = static_cast<pid_t>(pid);

    // A pidfd holds on to this very process: should it end and its id be
    // reused meanwhile, the signals cannot reach the newcomer.
    const int fd = pidfdOpen(target);
    if (fd < 0 && errno == ESRCH)
        return true;
    if (fd >= 0) {
        // The owner read while the pidfd still reaches a live process is
        // that process's owner.
        const bool ours = ownedByUs(pid);
        if (pidfdSendSignal(fd, 0) != 0) {
            ::close(fd);
            return errno == ESRCH;
        }
        if (!ours) {
            ::close(fd);
            qCWarning(lcProcUtil) << "refusing to terminate pid" << pid << "of another user";
            return false;
        }
        const auto reachable = [fd](int sig) { return pidfdSendSignal(fd, sig) == 0 || errno != ESRCH; };
        bool ended = !reachable(SIGTERM) || waitPidfd(fd, pid, graceMs);
        if (!ended) {
            qCInfo(lcProcUtil) << "pid" << pid << "did not end within" << graceMs << "ms; killing it";
            ended = !reachable(SIGKILL) || waitPidfd(fd, pid, KillWaitMs);
        }
        ::close(fd);
        return ended;
    }

    // Kernels without pidfds.
    if (!ownedByUs(pid)) {
        if (!processExists(pid))
            return true;
        qCWarning(lcProcUtil) << "refusing to terminate pid" << pid << "of another user";
        return false;
    }
    if (::kill(target, SIGTERM) != 0)
        return errno == ESRCH;
    if (waitPolling(pid, graceMs))
        return true;
    qCInfo(lcProcUtil) << "pid" << pid << "did not end within" << graceMs << "ms; killing it";
    if (ownedByUs(pid) && ::kill(target, SIGKILL) != 0)
        return errno == ESRCH;
    return waitPolling(pid, KillWaitMs);
}

bool ProcessControl::startDetached(const QString& path, const QStringList& arguments, qint64* pid)
{
    const QFileInfo program(path);
    if (path.isEmpty() || !program.isFile() || !program.isExecutable()) {
        qCWarning(lcProcUtil) << "cannot start" << path << ": not an executable file";
        return false;
    }
    // A detached server outlives its starter: it must not hold the starter's
    // output open (a pipe read to its end would wait for the server too).
    QProcess process;
    process.setProgram(program.absoluteFilePath());
    process.setArguments(arguments);
    process.setWorkingDirectory(program.absolutePath());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 started = 0;
    if (!process.startDetached(&started)) {
        qCWarning(lcProcUtil) << "cannot start" << path;
        return false;
    }
    if (pid)
        *pid = started;
    // The program's path, not the pid's exe link: the child may not have
    // reached its exec yet.
    QMutexLocker lock(&startedLock);
    startedPrograms.append(ProcessEntry{started, program.canonicalFilePath()});
    return true;
}

QList<ProcessEntry> ProcessControl::startedHere()
{
    QList<ProcessEntry> entries;
    {
        QMutexLocker lock(&startedLock);
        entries = startedPrograms;
    }
    QList<ProcessEntry> running;
    for (const ProcessEntry& entry : qAsConst(entries)) {
        if (isRunning(entry.pid) && exePath(entry.pid) == entry.exePath)
            running.append(entry);
    }
    return running;
}
