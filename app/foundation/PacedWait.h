#pragma once

#include <Qt>
#include <functional>

class QObject;

// The timed waits the program makes on devices: a card's settle time after
// a reset, the pause between two seam records, the rounds of a coefficient
// run, the pacing of a send. They all go through here, so that a test puts
// one handler in to see every wait and to run it at once.
class PacedWait
{
public:
    // Decides when `then` runs after a wait of `ms`; `then` must run on the
    // context's thread, and not at all once the context is gone.
    using Handler = std::function<void(int ms, QObject* context, std::function<void()> then)>;

    // Calls `then` after `ms` on the context's thread, unless the context is gone.
    static void after(int ms, QObject* context, std::function<void()> then, Qt::TimerType type = Qt::CoarseTimer);
    // Waits `ms` while the event loop runs, for a step that cannot return
    // to it midway.
    static void block(int ms);
    // An empty handler restores the real waits. Returns the one before.
    static Handler setHandler(Handler handler);
};
