#pragma once

#include "RigCore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <deque>
#include <functional>
#include <map>

class QTimer;

// The rig's timing, on the rig's thread: one request in flight per
// communication port, first come first served across clients, ports in
// parallel; a reply is delivered when its outcome's delay has passed and only
// then may the port's next request go.
class RigScheduler : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(const RigReply&)>;
    using Processor = std::function<RigOutcome(const RigRequest&)>;
    struct Waiting
    {
        RigRequest request;
        Callback callback;
        quint64 seq = 0;
    };

    RigScheduler(Processor processor, std::function<double()> scale);
    ~RigScheduler() override;

    // These may be called from any thread.
    void enqueue(const RigRequest& request, Callback callback);
    // Requests not yet sent, of one port (empty: all) and one client (-1: all), in arrival order.
    QVector<Waiting> takeWaiting(const QString& port, qint64 client);
    // Runs the callback with each reply on the rig's thread, at once.
    void deliver(const Callback& callback, const QVector<RigReply>& replies);
    void runLater(qint64 realDelayMs, std::function<void()> task);
    int pendingCount() const;
    // Requests queued behind their port's request in flight.
    int waitingCount() const;

private:
    struct PortQueue
    {
        std::deque<Waiting> waiting;
        bool busy = false;
    };
    struct Event
    {
        QString port;
        bool releasesPort = false;
        QVector<RigReply> replies;
        Callback callback;
        std::function<void()> task;
    };

    void kick();
    void pump();
    bool dispatchOne();
    bool deliverOne();
    void armTimer();

    Processor m_processor;
    std::function<double()> m_scale;
    mutable QMutex m_mutex;
    QHash<QString, PortQueue> m_ports;
    std::multimap<qint64, Event> m_events; // by due time on m_clock (ns); equal times keep their order
    quint64 m_seq = 0;
    QElapsedTimer m_clock;
    QTimer* m_timer = nullptr;
    std::atomic<bool> m_kickPending{false};
};
