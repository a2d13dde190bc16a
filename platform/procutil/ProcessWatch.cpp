#include "ProcessWatch.h"

#include "ProcUtilLog.h"
#include "ProcessControl.h"

#include <QSocketNotifier>
#include <QTimer>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int pidfdOpen(qint64 pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
#else
    Q_UNUSED(pid)
    return -1;
#endif
}

// A pidfd reads as ready once its process has ended.
bool pidfdEnded(int fd)
{
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR));
}

} // namespace

ProcessWatch::ProcessWatch(QObject* parent)
    : QObject(parent)
{
}

ProcessWatch::~ProcessWatch()
{
    stop();
}

bool ProcessWatch::watch(qint64 pid)
{
    stop();
    if (!ProcessControl::isRunning(pid))
        return false;
    m_pid = pid;
    m_exePath = ProcessControl::exePath(pid);
    m_fd = pidfdOpen(pid);
    if (m_fd >= 0) {
        // Opened after the check above: a process that ended in between
        // reads as ended at once.
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &ProcessWatch::check);
    } else {
        m_poll = new QTimer(this);
        m_poll->setInterval(PollMs);
        connect(m_poll, &QTimer::timeout, this, &ProcessWatch::check);
        m_poll->start();
    }
    if (!isAlive()) {
        // Ended between the check and the watch: told from the event loop all the same.
        QTimer::singleShot(0, this, &ProcessWatch::check);
    }
    return true;
}

void ProcessWatch::stop()
{
    delete m_notifier;
    m_notifier = nullptr;
    delete m_poll;
    m_poll = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_pid = 0;
    m_exePath.clear();
}

bool ProcessWatch::isAlive() const
{
    if (m_pid <= 0)
        return false;
    if (m_fd >= 0)
        return !pidfdEnded(m_fd);
    if (!ProcessControl::isRunning(m_pid))
        return false;
    // Another program under the same pid is not the one watched.
    return m_exePath.isEmpty() || ProcessControl::exePath(m_pid) == m_exePath;
}

void ProcessWatch::check()
{
    if (m_pid <= 0 || isAlive())
        return;
    const qint64 ended = m_pid;
    stop();
    qCInfo(lcProcUtil) << "watched pid" << ended << "has ended";
    emit exited(ended);
}
