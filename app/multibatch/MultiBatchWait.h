#pragma once

#include <functional>

class QObject;

// The waits of the coefficient runs: the receiving card needs time to
// compute an average or to take a written matrix. A wait of t ms runs as
// t / 100 + 1 rounds of 100 ms, without blocking the event loop; tests put
// one handler in through PacedWait to see the waits and run them at once.
class MultiBatchWait
{
public:
    static constexpr int RoundMs = 100;

    static int rounds(int ms) { return ms / RoundMs + 1; }
    // Continues with `then` on the context's thread, unless the context is gone.
    static void wait(int ms, QObject* context, std::function<void()> then);
};
