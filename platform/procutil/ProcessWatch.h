#pragma once

#include "procutil_export.h"

#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

// Tells when one process ends, whoever started it. A pidfd held on the
// process wakes the event loop the moment it ends (and a reused pid cannot
// pass for it); without pidfds the pid is polled every PollMs, its
// executable compared so that a newcomer under the same pid does not count.
//
// exited() comes once per watched process, from the event loop of the
// watch's thread; watching another pid, or stop(), drops what was pending.
class PROCUTIL_EXPORT ProcessWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int PollMs = 250;

    explicit ProcessWatch(QObject* parent = nullptr);
    ~ProcessWatch() override;

    // Watches pid from now on, in place of the one watched before. False
    // (and nothing watched) when pid is not a running process.
    bool watch(qint64 pid);
    void stop();

    qint64 pid() const { return m_pid; }
    bool isWatching() const { return m_pid > 0; }
    // Asked now, not at the next wake: whether the watched process still
    // runs. False when nothing is watched.
    bool isAlive() const;

signals:
    void exited(qint64 pid);

private:
    void check();

    qint64 m_pid = 0;
    QString m_exePath;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_poll = nullptr;
};
