#include "MsgThread.h"

#include <QDeadlineTimer>

namespace {
// A tick the receiver never takes (it was destroyed, or its thread hangs)
// must not hold the worker for good.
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

void MsgThread::setNormalWake(NormalWake wake)
{
    QMutexLocker lock(&m_mutex);
    m_normalWake = wake;
    m_wakeUp.wakeAll();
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
    m_outstanding = false;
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
        m_outstanding = true;
        m_work = false;
        lock.unlock();
        emit doInfo(false);
        lock.relock();
        if (m_highSpeed) {
            const QDeadlineTimer taken(kTickTakenBoundMs);
            while (!m_stop && m_highSpeed && m_outstanding && !taken.hasExpired())
                m_wakeUp.wait(&m_mutex, taken);
            if (!m_stop && m_highSpeed && !m_work)
                m_wakeUp.wait(&m_mutex, QDeadlineTimer(m_interval));
        } else {
            // Work ends the wait only once the last tick was taken, so that
            // ticks never pile up in the receiver's queue.
            const QDeadlineTimer next(m_interval);
            while (!m_stop && !m_highSpeed && !next.hasExpired()
                   && !(m_normalWake == NormalWake::IntervalOrWork && m_work && !m_outstanding))
                m_wakeUp.wait(&m_mutex, next);
        }
    }
    lock.unlock();
    emit doInfo(true);
}
