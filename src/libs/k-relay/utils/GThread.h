#pragma once

#include "k-relay_export.h"

#include <QThread>

namespace krelay {

// A thread that names itself and survives whatever its work throws. It is
// never terminated: stopThread asks the work to end (isInterruptionRequested)
// and waits for it.
class KRELAY_EXPORT GThread : public QThread
{
    Q_OBJECT

public:
    explicit GThread(QObject* parent = nullptr);
    ~GThread() override;

    // Requests the end and waits up to timeoutMs (negative: without limit);
    // whether the thread has ended.
    bool stopThread(int timeoutMs = -1);
    // The report of the last crash ("线程执行崩溃" and the thread's name), empty when none.
    QString crashReport() const { return m_crashReport; }

protected:
    virtual void execute() = 0;
    virtual void initThreadName();
    void run() override;

private:
    QString m_crashReport;
};

} // namespace krelay
