#pragma once

#include "kvthread_export.h"

#include <QThread>

#include <atomic>

namespace Kv {
namespace COMFUN {

// A worker that only paces: it emits doInfo(false) every interval until it
// is stopped, then doInfo(true) once. Receivers on the GUI thread get the
// ticks as queued calls, so the work itself runs there.
class KVTHREAD_EXPORT KvThread : public QThread
{
    Q_OBJECT

public:
    explicit KvThread(QObject* parent = nullptr);
    // Stops and waits for the body to end: a running thread is never
    // destroyed.
    ~KvThread() override;

    void setInterval(int milliseconds) { m_interval = milliseconds; }
    int interval() const { return m_interval; }
    // Spin the worker's event processing instead of sleeping between ticks.
    void setPumpMode(bool pump) { m_pumpMode = pump; }
    bool pumpMode() const { return m_pumpMode; }

    // Asks the loop to end after the cycle in progress.
    void requestStop() { m_stop.store(true); }
    bool stopRequested() const { return m_stop.load(); }
    // requestStop(), then waits until the body has returned (at most one
    // more cycle) and the event loop is asked to exit.
    void stop();

signals:
    void doInfo(bool finished);
    void begionRunEvent();

protected:
    void run() override;

private:
    std::atomic<bool> m_stop{false};
    int m_interval = 10;
    bool m_pumpMode = false;
};

} // namespace COMFUN
} // namespace Kv
