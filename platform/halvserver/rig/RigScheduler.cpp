/*
 * Runs queued requests one at a time per port and delivers their replies when they fall due. Other
 * threads only add to the queues under the mutex and call kick, which posts pump to the thread
 * this object lives on. pump starts requests on idle ports, delivers due events and arms the timer
 * for the next one. The processor, the callbacks and the tasks run there with the mutex released.
 */
#include "RigScheduler.h"

#include <QTimer>

#include <algorithm>

#include <cmath>

RigScheduler::RigScheduler(Processor processor, std::function<double()> scale)
    : m_processor(std::move(processor)), m_scale(std::move(scale)), m_timer(new QTimer(this))
{
    m_clock.start();
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &RigScheduler::pump);
}

RigScheduler::~RigScheduler() = default;

void RigScheduler::enqueue(const RigRequest& request, Callback callback)
{
    {
        QMutexLocker lock(&m_mutex);
        Waiting w;
        w.request = request;
        w.callback = std::move(callback);
        // Numbered under the lock, so seq gives one arrival order across all ports.
        w.seq = ++m_seq;
        m_ports[request.portName].waiting.push_back(std::move(w));
    }
    kick();
}

QVector<RigScheduler::Waiting> RigScheduler::takeWaiting(const QString& port, qint64 client)
{
    QVector<Waiting> taken;
    QMutexLocker lock(&m_mutex);
    for (auto it = m_ports.begin(); it != m_ports.end(); ++it) {
        if (!port.isEmpty() && it.key() != port)
            continue;
        std::deque<Waiting>& q = it.value().waiting;
        for (auto w = q.begin(); w != q.end();) {
            // Requests already started are no longer in these queues and still get their replies.
            // The caller receives the callbacks of the taken ones, which have not been called.
            if (client < 0 || w->request.clientId == client) {
                taken.append(std::move(*w));
                w = q.erase(w);
            } else {
                ++w;
            }
        }
    }
    // The hash yields ports in no useful order, so arrival order is restored by seq.
    std::sort(taken.begin(), taken.end(), [](const Waiting& a, const Waiting& b) { return a.seq < b.seq; });
    return taken;
}

void RigScheduler::deliver(const Callback& callback, const QVector<RigReply>& replies)
{
    {
        QMutexLocker lock(&m_mutex);
        Event e;
        e.replies = replies;
        e.callback = callback;
        // Due at once but still queued, so the callback does not run inside the caller; no port is
        // released by it.
        m_events.emplace(m_clock.nsecsElapsed(), std::move(e));
    }
    kick();
}

void RigScheduler::runLater(qint64 realDelayMs, std::function<void()> task)
{
    {
        QMutexLocker lock(&m_mutex);
        Event e;
        e.task = std::move(task);
        // This delay is real time and is not multiplied by m_scale.
        m_events.emplace(m_clock.nsecsElapsed() + qMax<qint64>(0, realDelayMs) * 1000000, std::move(e));
    }
    kick();
}

int RigScheduler::pendingCount() const
{
    QMutexLocker lock(&m_mutex);
    // Events include replies of requests in flight, direct deliveries and delayed tasks.
    int n = int(m_events.size());
    for (const PortQueue& q : m_ports)
        n += int(q.waiting.size());
    return n;
}

int RigScheduler::waitingCount() const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (const PortQueue& q : m_ports)
        n += int(q.waiting.size());
    return n;
}

void RigScheduler::kick()
{
    // While one pump is posted, further kicks add no second one.
    if (!m_kickPending.exchange(true))
        QMetaObject::invokeMethod(this, &RigScheduler::pump, Qt::QueuedConnection);
}

void RigScheduler::pump()
{
    // Cleared before the queues are read, so a request added during the loop posts another pump
    // instead of being missed.
    m_kickPending = false;
    while (dispatchOne() || deliverOne()) {
    }
    armTimer();
}

bool RigScheduler::dispatchOne()
{
    Waiting w;
    {
        QMutexLocker lock(&m_mutex);
        PortQueue* next = nullptr;
        for (PortQueue& q : m_ports) {
            // Among idle ports the oldest front request goes first: with fronts 5 and 3, the port
            // holding 3 starts.
            if (!q.busy && !q.waiting.empty() && (!next || q.waiting.front().seq < next->waiting.front().seq))
                next = &q;
        }
        if (!next)
            return false;
        w = std::move(next->waiting.front());
        next->waiting.pop_front();
        next->busy = true;
    }
    const RigOutcome outcome = m_processor(w.request);
    // Milliseconds to scaled nanoseconds: 20 ms at a scale of 0.5 become 10,000,000 ns.
    const double realNs = double(outcome.delayMs) * m_scale() * 1.0e6;
    Event e;
    e.port = w.request.portName;
    e.releasesPort = true;
    e.replies = outcome.replies;
    e.callback = std::move(w.callback);
    QMutexLocker lock(&m_mutex);
    m_events.emplace(m_clock.nsecsElapsed() + qint64(realNs), std::move(e));
    return true;
}

bool RigScheduler::deliverOne()
{
    Event e;
    {
        QMutexLocker lock(&m_mutex);
        if (m_events.empty() || m_events.begin()->first > m_clock.nsecsElapsed())
            return false;
        e = std::move(m_events.begin()->second);
        m_events.erase(m_events.begin());
    }
    // The event has left the map and the lock is free, so a callback may call enqueue or runLater
    // without deadlock.
    if (e.task)
        e.task();
    if (e.callback) {
        for (const RigReply& reply : e.replies)
            e.callback(reply);
    }
    // Freed only after all replies are out, so the port's next request cannot start before them.
    if (e.releasesPort) {
        QMutexLocker lock(&m_mutex);
        m_ports[e.port].busy = false;
    }
    return true;
}

void RigScheduler::armTimer()
{
    QMutexLocker lock(&m_mutex);
    if (m_events.empty()) {
        m_timer->stop();
        return;
    }
    const qint64 waitNs = m_events.begin()->first - m_clock.nsecsElapsed();
    // Rounded up, so 1,200,000 ns wait 2 ms and the timer does not fire just before the event is
    // due. The one-day cap keeps the value within int; pump arms the timer again if nothing is due
    // yet.
    m_timer->start(int(qBound<qint64>(0, (waitNs + 999999) / 1000000, 24 * 3600 * 1000)));
}
