/*
 * Keeps one proxy, made on demand, behind a mutex; both ways of removing it go through the same
 * two steps.
 */
#include "InstanceServer.h"

#include "PaxServerMessageProxy.h"

#include <QMutex>

namespace {

QBasicMutex g_mutex;
PaxServerMessageProxy* g_instance = nullptr;

} // namespace

InstanceServer::InstanceServer() = default;

InstanceServer::~InstanceServer()
{
    PaxServerMessageProxy* instance;
    {
        QMutexLocker lock(&g_mutex);
        instance = g_instance;
        g_instance = nullptr;
    }
    delete instance;
}

PaxServerMessageProxy* InstanceServer::getInstance()
{
    QMutexLocker lock(&g_mutex);
    if (!g_instance)
        g_instance = new PaxServerMessageProxy;
    return g_instance;
}

void InstanceServer::deleteInstance()
{
    PaxServerMessageProxy* instance;
    {
        // The pointer is taken out under the lock but deleted after it is released, so the proxy's
        // destructor runs without holding the mutex.
        QMutexLocker lock(&g_mutex);
        instance = g_instance;
        g_instance = nullptr;
    }
    delete instance;
}
