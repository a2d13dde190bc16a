/*
 * Runs a subclass's execute() on its own thread, turns an escaping exception into a logged report,
 * and stops by request and wait.
 */
#include "GThread.h"

#include "Loger/Loger.h"

#include <exception>

namespace krelay {

namespace {
// The thread is named after its class, without the namespace.
QString className(const QObject* object)
{
    // In "krelay::GThread" the last colon is at 7, so the name starts at 8; without a colon, -1 +
    // 1 keeps the whole name.
    const QString name = QString::fromLatin1(object->metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}
} // namespace

GThread::GThread(QObject* parent)
    : QThread(parent)
{
}

GThread::~GThread()
{
    stopThread();
}

void GThread::initThreadName()
{
    setObjectName(className(this));
}

void GThread::run()
{
    try {
        initThreadName();
        execute();
    } catch (...) {
        // The object name is still empty if initThreadName itself threw.
        const QString name = objectName().isEmpty() ? className(this) : objectName();
        m_crashReport = QStringLiteral("线程执行崩溃") + QLatin1Char(' ') + name;
        KRELAY_LOG(m_crashReport);
    }
}

bool GThread::stopThread(int timeoutMs)
{
    if (!isRunning())
        return true;
    // The interruption flag reaches work that polls it, while quit() ends an event loop started
    // with exec().
    requestInterruption();
    quit();
    return timeoutMs < 0 ? wait() : wait(ulong(timeoutMs));
}

} // namespace krelay
