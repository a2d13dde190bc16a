#include "MsgThread.h"

#include <QDeadlineTimer>

namespace {
// In high-speed mode a tick the receiver never takes (it was destroyed, or
// its thread hangs) must not hold the worker for good.
constexpr int kTickTakenBoundMs = 1000;
} // namespace

MsgThread::MsgThread(int interval)
    : QThread(nullptr)
    , m_interval(qMax(1, interval))
{
}

MsgThread::~MsgThread()
{
    setStop(true);
    wait();
}

bool MsgThread::stop() const
{
    QMutexLocker lock(&m_mutex);
    return m_stop;
}

void MsgThread::setStop(bool stop)
{
    QMutexLocker lock(&m_mutex);
    m_stop = stop;
    m_wakeUp.wakeAll();
}

int MsgThread::interval() const
{
    QMutexLocker lock(&m_mutex);
    return m_interval;
}

void MsgThread::setInterval(int interval)
{
    QMutexLocker lock(&m_mutex);
    m_interval = qMax(1, interval);
    m_wakeUp.wakeAll();
}

void MsgThread::IsHighSpeed(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_highSpeed = on;
    m_wakeUp.wakeAll();
}

bool MsgThread::isHighSpeed() const
{
    QMutexLocker lock(&m_mutex);
    return m_highSpeed;
}

void MsgThread::wake()
{
    QMutexLocker lock(&m_mutex);
    m_work = true;
    m_wakeUp.wakeAll();
}

void MsgThread::tickDone(bool moreWork)
{
    QMutexLocker lock(&m_mutex);
    if (m_outstanding > 0)
        --m_outstanding;
    if (moreWork)
        m_work = true;
    m_wakeUp.wakeAll();
}

void MsgThread::on_BegionRunEvent()
{
    emit begionRunEvent();
}

void MsgThread::run()
{
    emit begionRunEvent();
    QMutexLocker lock(&m_mutex);
    while (!m_stop) {
        ++m_outstanding;
        m_work = false;
        lock.unlock();
        emit doInfo(false);
        lock.relock();
        if (m_highSpeed) {
            const QDeadlineTimer taken(kTickTakenBoundMs);
            while (!m_stop && m_highSpeed && m_outstanding > 0 && !taken.hasExpired())
                m_wakeUp.wait(&m_mutex, taken);
            if (!m_stop && m_highSpeed && !m_work)
                m_wakeUp.wait(&m_mutex, QDeadlineTimer(m_interval));
        } else {
            // The interval counts from the moment the receiver has taken the
            // tick (its command has left by then), so two ticks' work is
            // never closer than the interval, however late the receiver's
            // thread takes them, and ticks never pile up in its queue.
            while (!m_stop && !m_highSpeed && m_outstanding > 0)
                m_wakeUp.wait(&m_mutex);
            const QDeadlineTimer next(m_interval, Qt::PreciseTimer);
            while (!m_stop && !m_highSpeed && !next.hasExpired())
                m_wakeUp.wait(&m_mutex, next);
        }
    }
    lock.unlock();
    emit doInfo(true);
}
