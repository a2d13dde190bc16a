#pragma once

// A bounded wait for a signal with the event loop running: the one form of
// the waits that must keep the program responsive until hardware answers.

#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

namespace SignalWait {

// No bound: for a sender that ends on its own (its every read has a time-out).
constexpr int NoBound = -1;

namespace detail {

inline bool noStart()
{
    return true;
}

template<typename Sender, typename Signal, typename Handler>
int waitFor(const QList<Sender*>& senders, Signal signal, int ms, const std::function<bool()>& start,
            Handler&& onSignal)
{
    int remaining = senders.size();
    if (remaining == 0)
        return 0;
    QEventLoop loop;
    for (Sender* sender : senders) {
        // The loop is the context: the connections end with the wait.
        onSignal(sender, &loop);
        QObject::connect(sender, signal, &loop, [&remaining, &loop] {
            if (--remaining == 0)
                loop.quit();
        });
    }
    if (ms >= 0)
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (!(start ? start() : noStart()))
        return remaining;
    if (remaining > 0)
        loop.exec();
    return remaining;
}

} // namespace detail

// Runs the event loop until `sender` emits `signal` or `ms` pass (NoBound:
// no time limit). `start`, run once the wait listens and its bound runs,
// begins what emits; a signal it emits at once ends the wait before the
// loop runs, and a false from it ends the wait at once (nothing began).
// True when the signal came.
template<typename Sender, typename Signal>
bool waitFor(Sender* sender, Signal signal, int ms, const std::function<bool()>& start = {})
{
    return detail::waitFor(QList<Sender*>{sender}, signal, ms, start, [](Sender*, QObject*) {}) == 0;
}

// The same, with `onSignal` taking the signal's arguments before the wait ends.
template<typename Sender, typename Signal, typename Handler>
bool waitFor(Sender* sender, Signal signal, int ms, const std::function<bool()>& start, Handler onSignal)
{
    return detail::waitFor(QList<Sender*>{sender}, signal, ms, start,
                           [signal, &onSignal](Sender* from, QObject* context) {
                               QObject::connect(from, signal, context, onSignal);
                           })
           == 0;
}

// Waits for as many emissions of `signal` as there are senders, from any of
// them, or until `ms` pass; returns how many are still missing. Without a
// sender it returns 0 at once and `start` does not run.
template<typename Sender, typename Signal>
int waitForAll(const QList<Sender*>& senders, Signal signal, int ms, const std::function<bool()>& start = {})
{
    return detail::waitFor(senders, signal, ms, start, [](Sender*, QObject*) {});
}

} // namespace SignalWait
