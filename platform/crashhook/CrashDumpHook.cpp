#include "CrashDumpHook.h"

#include "CrashHookLog.h"
#include "LogFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifdef Q_OS_WIN
const QString CrashDumpHook::ReporterName = QStringLiteral("faultreporter.exe");
#else
const QString CrashDumpHook::ReporterName = QStringLiteral("faultreporter");
#endif

namespace {

constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
// Room for the handler, the unwinder and the reporter start, also under the
// sanitizers, whose frames are larger.
constexpr size_t AltStackSize = 256 * 1024;
constexpr int MaxFrames = 64;
constexpr size_t PathCapacity = 4096 + 64;
// Distinct report names tried when one is taken.
constexpr unsigned MaxNameAttempts = 100;

// A C string that the signal handler may read at any moment. It is replaced
// whole and the old copy is kept (a handler on another thread may still be
// reading it); copies stay reachable, so leak checkers see no leak.
class SharedCString
{
public:
    void set(const QByteArray& bytes)
    {
        std::unique_ptr<char[]> copy(new char[size_t(bytes.size()) + 1]);
        std::memcpy(copy.get(), bytes.constData(), size_t(bytes.size()));
        copy[size_t(bytes.size())] = '\0';
        QMutexLocker lock(&m_mutex);
        m_text.store(copy.get(), std::memory_order_release);
        m_copies.push_back(std::move(copy));
    }
    const char* get() const { return m_text.load(std::memory_order_acquire); }

private:
    std::atomic<const char*> m_text{""};
    QMutex m_mutex;
    std::vector<std::unique_ptr<char[]>> m_copies;
};

// Process-wide: the handler gets no context pointer.
struct HookState
{
    // What the handler reads.
    SharedCString dumpFolder;
    SharedCString reporterPath;
    SharedCString startSeconds;
    SharedCString applicationName;
    SharedCString applicationVersion;
    SharedCString argumentsText;
    SharedCString extraText;
    SharedCString executablePath;

    // What the getters return.
    QMutex mutex;
    QString argumentsTextValue;
    QString extraTextValue;
    QString reporterPathValue;
    QDateTime startTimeValue;
    bool followsApplication = false;
};

// Never destroyed: a crash in a static destructor at exit still finds it.
HookState* const g_state = new HookState;
// Thread id of the thread that is reporting a crash; 0 while none is.
std::atomic<long> g_reportingThread{0};
std::atomic<unsigned> g_nameCounter{0};

// Text assembled into a fixed buffer, written to fd whenever it fills (when
// there is one), with no call of the C library's formatting functions: they
// may allocate or take locks that the crashed code holds.
class SignalSafeText
{
public:
    SignalSafeText(char* buffer, size_t capacity, int fd = -1)
        : m_buffer(buffer), m_capacity(capacity), m_fd(fd)
    {
        m_buffer[0] = '\0';
    }

    SignalSafeText& add(const char* text)
    {
        for (; *text; ++text)
            addChar(*text);
        return *this;
    }

    SignalSafeText& addChar(char c)
    {
        if (m_length + 1 >= m_capacity && !flush()) {
            m_overflow = true;
            return *this;
        }
        m_buffer[m_length++] = c;
        m_buffer[m_length] = '\0';
        return *this;
    }

    SignalSafeText& addDecimal(unsigned long long value)
    {
        char digits[24];
        int count = 0;
        do {
            digits[count++] = char('0' + value % 10);
            value /= 10;
        } while (value);
        while (count)
            addChar(digits[--count]);
        return *this;
    }

    SignalSafeText& addSigned(long long value)
    {
        if (value < 0) {
            addChar('-');
            return addDecimal(0ULL - static_cast<unsigned long long>(value));
        }
        return addDecimal(static_cast<unsigned long long>(value));
    }

    SignalSafeText& addHex(unsigned long long value)
    {
        static const char Digits[] = "0123456789abcdef";
        char digits[20];
        int count = 0;
        do {
            digits[count++] = Digits[value & 0xF];
            value >>= 4;
        } while (value);
        add("0x");
        while (count)
            addChar(digits[--count]);
        return *this;
    }

    // Writes out what is buffered; false without a file or on a write error.
    bool flush()
    {
        if (m_fd < 0)
            return false;
        size_t done = 0;
        while (done < m_length) {
            const ssize_t n = ::write(m_fd, m_buffer + done, m_length - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += size_t(n);
        }
        m_length = 0;
        m_buffer[0] = '\0';
        return true;
    }

    bool overflow() const { return m_overflow; }

private:
    char* m_buffer;
    size_t m_capacity;
    int m_fd;
    size_t m_length = 0;
    bool m_overflow = false;
};

const char* signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "unknown";
    }
}

// fork without the fork handlers of the C library and its locks, which the
// crashed code may hold.
pid_t forkInSignalHandler()
{
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 34)
    return ::_Fork();
#else
    return pid_t(::syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0));
#endif
}

// Ends the process by sig with its default action.
[[noreturn]] void dieBy(int sig)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(sig, &action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, sig);
    ::pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
    ::raise(sig);
    // Only reached when the signal is held off some other way.
    ::_exit(128 + sig);
}

// Opens a new report "<folder>/<id>.dmp" under a name no other report has
// (O_EXCL), and leaves the id in id and the path in path. -1 when the folder
// is missing or not writable.
int openReport(char* id, size_t idCapacity, char* path, size_t pathCapacity)
{
    const char* folder = g_state->dumpFolder.get();
    if (!*folder)
        return -1;
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    for (unsigned attempt = 0; attempt < MaxNameAttempts; ++attempt) {
        SignalSafeText idText(id, idCapacity);
        idText.addSigned(now.tv_sec).addChar('-').addDecimal(unsigned(::getpid())).addChar('-')
            .addDecimal(g_nameCounter.fetch_add(1));
        SignalSafeText pathText(path, pathCapacity);
        pathText.add(folder).addChar('/').add(id).add(".dmp");
        if (idText.overflow() || pathText.overflow())
            return -1;
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST && errno != EINTR)
            return -1;
    }
    return -1;
}

void writeReport(int fd, int sig, const siginfo_t* info)
{
    char buffer[512];
    SignalSafeText text(buffer, sizeof buffer, fd);
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    text.add("crash report\n");
    text.add("signal: ").addDecimal(unsigned(sig)).addChar(' ').add(signalName(sig)).addChar('\n');
    if (info) {
        text.add("code: ").addSigned(info->si_code).addChar('\n');
        text.add("address: ").addHex(reinterpret_cast<quintptr>(info->si_addr)).addChar('\n');
    }
    text.add("time: ").addSigned(now.tv_sec).addChar('\n');
    text.add("start time: ").add(g_state->startSeconds.get()).addChar('\n');
    text.add("pid: ").addDecimal(unsigned(::getpid())).addChar('\n');
    text.add("thread: ").addSigned(::syscall(SYS_gettid)).addChar('\n');
    text.add("application: ").add(g_state->applicationName.get()).addChar('\n');
    text.add("version: ").add(g_state->applicationVersion.get()).addChar('\n');
    text.add("program: ").add(g_state->executablePath.get()).addChar('\n');
    text.add("arguments: ").add(g_state->argumentsText.get()).addChar('\n');
    text.add("extra: ").add(g_state->extraText.get()).addChar('\n');
    text.add("backtrace:\n");
    text.flush();
    void* frames[MaxFrames];
    const int count = ::backtrace(frames, MaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
}

void appendReporterOutcome(const char* path, bool handled)
{
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return;
    char buffer[64];
    SignalSafeText text(buffer, sizeof buffer, fd);
    text.add("reporter: ").add(handled ? "handled" : "not handled").addChar('\n');
    text.flush();
    ::close(fd);
}

void crashHandler(int sig, siginfo_t* info, void*)
{
    const long self = ::syscall(SYS_gettid);
    long reporting = 0;
    if (!g_reportingThread.compare_exchange_strong(reporting, self)) {
        // A crash inside the handler itself: no second report.
        if (reporting == self)
            dieBy(sig);
        // Another thread is reporting and will end the process.
        for (;;)
            ::pause();
    }

    char id[96] = "";
    char path[PathCapacity] = "";
    const int fd = openReport(id, sizeof id, path, sizeof path);
    if (fd >= 0) {
        writeReport(fd, sig, info);
        ::close(fd);
    }
    const bool handled = CrashDumpHook::onMinidumpWritten(g_state->dumpFolder.get(), id, fd >= 0);
    if (fd >= 0)
        appendReporterOutcome(path, handled);
    dieBy(sig);
}

void installAlternateStack()
{
    stack_t current;
    std::memset(&current, 0, sizeof current);
    if (::sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)
        && current.ss_size >= AltStackSize)
        return;
    // Never unmapped: the handler stays installed until the process ends.
    void* memory = ::mmap(nullptr, AltStackSize, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (memory == MAP_FAILED) {
        qCWarning(lcCrashHook) << "no alternate signal stack:" << ::strerror(errno);
        return;
    }
    stack_t stack;
    std::memset(&stack, 0, sizeof stack);
    stack.ss_sp = memory;
    stack.ss_size = AltStackSize;
    if (::sigaltstack(&stack, nullptr) != 0) {
        qCWarning(lcCrashHook) << "no alternate signal stack:" << ::strerror(errno);
        ::munmap(memory, AltStackSize);
    }
}

void installHandlers()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = crashHandler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int sig : CrashSignals) {
        if (::sigaction(sig, &action, nullptr) != 0)
            qCWarning(lcCrashHook) << "cannot handle signal" << sig << ::strerror(errno);
    }
}

QString runningExecutable()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// The handler cannot ask the toolkit, so the name and version are copied now
// and again whenever the application changes them.
void copyApplicationFacts()
{
    g_state->applicationName.set(QCoreApplication::applicationName().toUtf8());
    g_state->applicationVersion.set(QCoreApplication::applicationVersion().toUtf8());
}

void followApplication()
{
    QCoreApplication* app = QCoreApplication::instance();
    {
        QMutexLocker lock(&g_state->mutex);
        if (!app || g_state->followsApplication)
            return;
        g_state->followsApplication = true;
    }
    QObject::connect(app, &QCoreApplication::applicationNameChanged, app, copyApplicationFacts,
                     Qt::DirectConnection);
    QObject::connect(app, &QCoreApplication::applicationVersionChanged, app, copyApplicationFacts,
                     Qt::DirectConnection);
}

} // namespace

CrashDumpHook::CrashDumpHook(const QString& programFolder, const QString& dumpFolder)
{
    // The first backtrace loads the unwinder (dlopen, malloc): done here, not
    // in a crashed process.
    void* frame[1];
    ::backtrace(frame, 1);

    const QDateTime start = QDateTime::currentDateTime();
    {
        QMutexLocker lock(&g_state->mutex);
        g_state->startTimeValue = start;
    }
    g_state->startSeconds.set(QByteArray::number(start.toSecsSinceEpoch()));
    g_state->dumpFolder.set(QFile::encodeName(dumpFolder));
    g_state->executablePath.set(QFile::encodeName(runningExecutable()));
    copyApplicationFacts();
    followApplication();
    setReporterPath(programFolder + QLatin1Char('/') + ReporterName);

    installAlternateStack();
    installHandlers();
    qCDebug(lcCrashHook) << "crash reports go to" << dumpFolder << "reporter" << reporterPath();
}

CrashDumpHook::~CrashDumpHook() = default;

void CrashDumpHook::setArguments(const QStringList& list)
{
    const QString text = QLatin1Char('{') + list.join(QLatin1Char(',')) + QLatin1Char('}');
    g_state->argumentsText.set(text.toUtf8());
    QMutexLocker lock(&g_state->mutex);
    g_state->argumentsTextValue = text;
}

void CrashDumpHook::setExtraText(const QString& text)
{
    g_state->extraText.set(text.toUtf8());
    QMutexLocker lock(&g_state->mutex);
    g_state->extraTextValue = text;
}

void CrashDumpHook::setReporterPath(const QString& path)
{
    g_state->reporterPath.set(QFile::encodeName(path));
    QMutexLocker lock(&g_state->mutex);
    g_state->reporterPathValue = path;
}

QString CrashDumpHook::userReportFolder(const QString& program)
{
    return QDir::cleanPath(LogFolder::stateHome() + QLatin1Char('/') + program + QStringLiteral("/crash"));
}

bool CrashDumpHook::makeReportFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    for (const QString& part : parts) {
        path += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(path);
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
            qCWarning(lcCrashHook) << "cannot make" << path << ::strerror(errno);
            return false;
        }
    }
    const QByteArray name = QFile::encodeName(clean);
    struct stat info;
    if (::stat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    if ((info.st_mode & 07777) != 0700 && ::chmod(name.constData(), 0700) != 0) {
        qCWarning(lcCrashHook) << "cannot make" << clean << "owner-only:" << ::strerror(errno);
        return false;
    }
    return true;
}

QString CrashDumpHook::argumentsText()
{
    QMutexLocker lock(&g_state->mutex);
    return g_state->argumentsTextValue;
}

QString CrashDumpHook::extraText()
{
    QMutexLocker lock(&g_state->mutex);
    return g_state->extraTextValue;
}

QString CrashDumpHook::reporterPath()
{
    QMutexLocker lock(&g_state->mutex);
    return g_state->reporterPathValue;
}

QDateTime CrashDumpHook::startTime()
{
    QMutexLocker lock(&g_state->mutex);
    return g_state->startTimeValue;
}

bool CrashDumpHook::onMinidumpWritten(const char* dumpFolder, const char* dumpId, bool succeeded)
{
    if (!succeeded || !dumpFolder || !dumpId)
        return false;
    char path[PathCapacity];
    SignalSafeText pathText(path, sizeof path);
    pathText.add(dumpFolder).addChar('/').add(dumpId).add(".dmp");
    const char* reporter = g_state->reporterPath.get();
    if (pathText.overflow() || !*reporter)
        return false;

    const char* arguments[] = {
        reporter,
        path,
        g_state->startSeconds.get(),
        g_state->applicationName.get(),
        g_state->applicationVersion.get(),
        g_state->argumentsText.get(),
        g_state->extraText.get(),
        g_state->executablePath.get(),
        nullptr,
    };
    const pid_t child = forkInSignalHandler();
    if (child < 0)
        return false;
    if (child == 0) {
        // The crash signal is blocked in the handler; the reporter must not
        // inherit that.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
#ifdef SYS_close_range
        // Nothing of the crashed program (sockets, locked files) stays open
        // while the reporter runs.
        ::syscall(SYS_close_range, 3U, ~0U, 0U);
#endif
        ::execv(reporter, const_cast<char* const*>(arguments));
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
