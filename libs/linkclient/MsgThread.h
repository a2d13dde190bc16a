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
// Normal mode: the next tick follows interval milliseconds after the
// receiver has taken the last one (tickDone), never earlier: at most one
// tick's work per interval. High-speed mode: the next tick follows as soon
// as the receiver has taken the last one while there is work (tickDone(true)
// or wake()); without work the worker waits on a condition for at most
// interval milliseconds, so it never spins a core. Stopping wakes it at once.
class LINKCLIENT_EXPORT MsgThread : public QThread
{
    Q_OBJECT

public:
    explicit MsgThread(int interval);
    ~MsgThread() override;

    bool stop() const;
    void setStop(bool stop);
    int interval() const;
    void setInterval(int interval);
    void IsHighSpeed(bool on);
    bool isHighSpeed() const;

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
    bool m_work = false;
    int m_outstanding = 0; // ticks emitted and not yet taken
};

#endif // MSGTHREAD_H
