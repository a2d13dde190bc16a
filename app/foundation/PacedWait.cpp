/*
 * Sends both kinds of wait through one process-wide handler when one is set, and otherwise through
 * a Qt timer or a sleeping loop. block() can process events while it waits, so its callers must
 * expect slots to run in between.
 */
#include "PacedWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTimer>

namespace {

PacedWait::Handler& installedHandler()
{
    static PacedWait::Handler handler;
    return handler;
}

} // namespace

void PacedWait::after(int ms, QObject* context, std::function<void()> then, Qt::TimerType type)
{
    if (installedHandler()) {
        installedHandler()(ms, context, std::move(then));
        return;
    }
    QTimer::singleShot(ms, type, context, std::move(then));
}

void PacedWait::block(int ms)
{
    if (installedHandler()) {
        bool done = false;
        // The callback writes to a local by reference, so block() stays here until the handler has
        // run it.
        QObject context;
        installedHandler()(ms, &context, [&done]() { done = true; });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return;
    }
    // Short sleeps between event rounds: the step's own answers arrive
    // through the event loop.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // A wait of 120 ms sleeps about 50, 50 and 20; zero or less still processes events once.
        const qint64 left = ms - clock.elapsed();
        if (left <= 0)
            break;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(left, 50)));
    }
}

PacedWait::Handler PacedWait::setHandler(Handler handler)
{
    Handler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}
