// crashhook_child <how> <program folder> <dump folder> [options]
// Installs the crash hook with the two folders, then ends as <how> says:
//   segv, abort, fpe, bus, ill     by that signal (a null write, abort(), an
//                                  integer division where it traps, raise)
//   thread-segv                    a null write on a second thread
//   overflow                       a stack overflow (the handler needs its own stack)
//   facts                          prints what the getters return and exits 0
// Options: --arguments a,b (setArguments), --extra text (setExtraText),
// --version v (setApplicationVersion after the hook is installed),
// --reporter path (setReporterPath). Before crashing it holds a file open
// without close-on-exec as descriptor HeldDescriptor.

#include "CrashDumpHook.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

const int HeldDescriptor = 50;

// Past the sanitizers' checks: the point is the fault itself.
__attribute__((noinline, no_sanitize("address", "undefined"))) void writeThroughNull()
{
    volatile int* volatile target = nullptr;
    *target = 1;
}

__attribute__((noinline, no_sanitize("undefined"))) int divide(int dividend, int divisor)
{
    return dividend / divisor;
}

__attribute__((noinline)) int recurse(volatile char* previous, long depth)
{
    volatile char frame[4096];
    frame[0] = char(depth);
    frame[sizeof frame - 1] = *previous;
    if (depth > 0)
        return recurse(frame, depth - 1) + frame[100];
    return frame[0];
}

void printFacts()
{
    std::printf("reporter=%s\n", qPrintable(CrashDumpHook::reporterPath()));
    std::printf("arguments=%s\n", qPrintable(CrashDumpHook::argumentsText()));
    std::printf("extra=%s\n", qPrintable(CrashDumpHook::extraText()));
    std::printf("start=%lld\n", CrashDumpHook::startTime().toSecsSinceEpoch());
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: crashhook_child <how> <program folder> <dump folder> [options]\n");
        return 2;
    }
    const QString how = args.at(1);
    CrashDumpHook hook(args.at(2), args.at(3));
    if (how == QLatin1String("facts"))
        printFacts();
    for (int i = 4; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--arguments"))
            CrashDumpHook::setArguments(args.at(i + 1).split(QLatin1Char(','), Qt::SkipEmptyParts));
        else if (args.at(i) == QLatin1String("--extra"))
            CrashDumpHook::setExtraText(args.at(i + 1));
        else if (args.at(i) == QLatin1String("--version"))
            QCoreApplication::setApplicationVersion(args.at(i + 1));
        else if (args.at(i) == QLatin1String("--reporter"))
            CrashDumpHook::setReporterPath(args.at(i + 1));
    }
    std::fflush(stdout);
    const int held = ::open(QFile::encodeName(args.at(2) + QStringLiteral("/held")).constData(),
                            O_WRONLY | O_CREAT, 0600);
    if (held < 0 || ::dup2(held, HeldDescriptor) < 0) {
        std::fprintf(stderr, "crashhook_child: cannot hold a file open\n");
        return 2;
    }

    if (how == QLatin1String("facts")) {
        printFacts();
        return 0;
    }
    if (how == QLatin1String("segv")) {
        writeThroughNull();
    } else if (how == QLatin1String("abort")) {
        std::abort();
    } else if (how == QLatin1String("fpe")) {
#if defined(__x86_64__) || defined(__i386__)
        volatile int zero = 0;
        volatile int quotient = divide(1, zero);
        (void)quotient;
#else
        // Integer division does not trap here.
        std::raise(SIGFPE);
#endif
    } else if (how == QLatin1String("bus")) {
        std::raise(SIGBUS);
    } else if (how == QLatin1String("ill")) {
        std::raise(SIGILL);
    } else if (how == QLatin1String("thread-segv")) {
        QThread* thread = QThread::create(writeThroughNull);
        thread->start();
        thread->wait();
    } else if (how == QLatin1String("overflow")) {
        volatile char seed = 1;
        return recurse(&seed, LONG_MAX);
    }
    std::fprintf(stderr, "crashhook_child: did not crash (%s)\n", qPrintable(how));
    return 3;
}
