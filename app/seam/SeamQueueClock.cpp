#include "SeamQueueClock.h"

#include <QTimer>

void SeamQueueClock::wait(int ms, QObject* context, std::function<void()> then)
{
    QTimer::singleShot(ms, context, std::move(then));
}
