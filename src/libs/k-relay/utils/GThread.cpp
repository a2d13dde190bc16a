#include "GThread.h"

#include "Loger/Loger.h"

#include <exception>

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
    setObjectName(QString::fromLatin1(metaObject()->className()));
}

void GThread::run()
{
    try {
        initThreadName();
        execute();
    } catch (...) {
        const QString name = objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
        m_crashReport = QStringLiteral("线程执行崩溃") + QLatin1Char(' ') + name;
        KRELAY_LOG(m_crashReport);
    }
}

bool GThread::stopThread(int timeoutMs)
{
    if (!isRunning())
        return true;
    requestInterruption();
    quit();
    return timeoutMs < 0 ? wait() : wait(ulong(timeoutMs));
}
