#ifndef MSGTHREAD_H
#define MSGTHREAD_H

#include "linkclient_export.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// A worker that only paces: it emits doInfo(false) once per tick, and
// doInfo(true) once when it stops. The receiver does the work on its own
// thread (queued connection).
//
// Normal mode: a tick every interval milliseconds. High-speed mode: the
// next tick follows as soon as the receiver has taken the last one
// (tickDone) while there is work (tickDone(true) or wake()); without work
// the worker waits on a condition for at most interval milliseconds, so it
// never spins a core. Stopping wakes it at once.
//
// A worker whose work must not wait for the next tick can be told to tick
// on wake() in normal mode too, once the receiver has taken the last tick;
// the interval stays the upper bound between ticks.
class LINKCLIENT_EXPORT MsgThread : public QThread
{
    Q_OBJECT

public:
    // What ends the wait between two ticks in normal mode.
    enum class NormalWake { IntervalOnly, IntervalOrWork };

    explicit MsgThread(int interval);
    ~MsgThread() override;

    bool stop() const;
    void setStop(bool stop);
    int interval() const;
    void setInterval(int interval);
    void IsHighSpeed(bool on);
    bool isHighSpeed() const;
    void setNormalWake(NormalWake wake);

    // Any thread: work has arrived for the receiver.
    void wake();
    // Any thread: the receiver has handled a tick; moreWork when it left
    // work for another one.
    void tickDone(bool moreWork);

signals:
    void doInfo(bool last);
    void begionRunEvent();

public slots:
    void on_BegionRunEvent();

protected:
    void run() override;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_wakeUp;
    bool m_stop = false;
    int m_interval;
    bool m_highSpeed = false;
    NormalWake m_normalWake = NormalWake::IntervalOnly;
    bool m_work = false;
    bool m_outstanding = false;
};

#endif // MSGTHREAD_H
