#pragma once

#include <functional>

class QObject;

// The waits of the seam queue: the pacing between area records and the
// hold before a solidify, close or correction switch reports success.
// The default runs them on single-shot timers of the GUI thread; tests put
// a clock of their own in to see the waits and run them at once.
class SeamQueueClock
{
public:
    virtual ~SeamQueueClock() = default;
    // Calls `then` after `ms` on the context's thread, unless the context is gone.
    virtual void wait(int ms, QObject* context, std::function<void()> then);
};
