/*
 * Rounds waits up to whole rounds: 250 ms becomes 300.
 */
#include "MultiBatchWait.h"

#include "PacedWait.h"

void MultiBatchWait::wait(int ms, QObject* context, std::function<void()> then)
{
    PacedWait::after(rounds(ms) * RoundMs, context, std::move(then));
}
