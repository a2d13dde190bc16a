#include "SeamQueueClock.h"

#include <QTimer>

void SeamQueueClock::wait(int ms, QObject* context, std::function<void()> then)
{
    // A coarse timer may fire a few percent late: after a 46 ms wait that
    // misses the link's next send tick and costs every record a whole tick.
    QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(then));
}
