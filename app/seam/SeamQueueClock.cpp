#include "SeamQueueClock.h"

#include "PacedWait.h"

void SeamQueueClock::wait(int ms, QObject* context, std::function<void()> then)
{
    // A coarse timer may fire a few percent late: after a 46 ms wait that
    // misses the link's next send tick and costs every record a whole tick.
    PacedWait::after(ms, context, std::move(then), Qt::PreciseTimer);
}
