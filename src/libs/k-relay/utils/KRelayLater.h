#pragma once

#include <QObject>
#include <QThread>
#include <QTimer>

#include <utility>

namespace krelay {

// A delayed call owned by its context. QTimer::singleShot keeps the call in
// a timer object of the event dispatcher, which outlives the context and the
// library's unload: freeing it afterwards (when it fires, or at the exit of
// the main program) runs code of the unloaded library. Here the timer is a
// child of the context, so it goes when the context goes. A precise timer:
// a coarse one may fire early, and many of these delays are the least time a
// device needs before the next step.
template <typename Function>
void krelayLater(QObject* context, int ms, Function&& function)
{
    if (context->thread() != QThread::currentThread()) {
        QTimer::singleShot(ms, Qt::PreciseTimer, context, std::forward<Function>(function));
        return;
    }
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, context, [timer, f = std::forward<Function>(function)]() mutable {
        timer->deleteLater();
        f();
    });
    timer->start(ms);
}

} // namespace krelay
