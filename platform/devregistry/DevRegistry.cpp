#include "DevRegistry.h"

#include "DevRegistryLog.h"
#include "EnvSettings.h"

#include "InstanceServer.h"
#include "PaxServerMessageProxy.h"
#include "ProcessControl.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

DevRegistry* DevRegistry::s_instance = nullptr;

DevRegistry* DevRegistry::getInstance()
{
    if (!s_instance)
        s_instance = new DevRegistry;
    return s_instance;
}

void DevRegistry::deleteInstance()
{
    DevRegistry* instance = s_instance;
    s_instance = nullptr;
    delete instance;
}

DevRegistry::DevRegistry()
{
    m_retry = new QTimer(this);
    m_retry->setSingleShot(true);
    connect(m_retry, &QTimer::timeout, this, &DevRegistry::retryRegistration);
}

DevRegistry::~DevRegistry()
{
    m_retry->stop();
    if (!m_started) {
        // Made on this thread by whoever asked for it, never started.
        InstanceServer::deleteInstance();
        return;
    }
    PaxServerMessageProxy* link = InstanceServer::getInstance();
    link->UnRegister();
    link->Terminate();
    // The proxy lives on the link thread: the thread ends before the proxy goes.
    m_linkThread->quit();
    m_linkThread->wait();
    delete m_linkThread;
    m_linkThread = nullptr;
    InstanceServer::deleteInstance();
}

int DevRegistry::retryMs()
{
    return EnvSettings::number("TESSMATE_DEVREGISTRY_RETRY_MS");
}

bool DevRegistry::initProcess()
{
    if (m_started)
        return isRegistered();
    PaxServerMessageProxy* link = InstanceServer::getInstance();
    if (link->thread() != QThread::currentThread()) {
        qCWarning(lcDevRegistry, "devregistry: the server proxy lives on a foreign thread; no link");
        return false;
    }
    m_linkThread = new QThread;
    m_linkThread->setObjectName(QStringLiteral("statushost link"));
    link->moveToThread(m_linkThread);
    m_linkThread->start(QThread::InheritPriority);
    link->Initalize();
    m_started = true;
    return reRegister();
}

int DevRegistry::closeProcess(QString executableName)
{
    if (executableName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        executableName.chop(4);
    const QString name = ProcessControl::executableName(executableName);
    int stopped = 0;
    for (const ProcessEntry& entry : ProcessControl::findByName(name)) {
        if (entry.pid == QCoreApplication::applicationPid())
            continue;
        if (ProcessControl::terminate(entry.pid))
            ++stopped;
        else
            qCWarning(lcDevRegistry).noquote() << "devregistry: could not stop" << name << "pid" << entry.pid;
    }
    return stopped;
}

bool DevRegistry::reconnectdev()
{
    if (!m_started)
        return false;
    return InstanceServer::getInstance()->ConnectController();
}

bool DevRegistry::reRegister()
{
    if (!m_started)
        return false;
    const bool registered = registerOnce();
    if (!registered && !m_retry->isActive())
        m_retry->start(retryMs());
    return registered;
}

bool DevRegistry::isRegistered() const
{
    return m_started && InstanceServer::getInstance()->isRegisted();
}

bool DevRegistry::registerOnce()
{
    PaxServerMessageProxy* link = InstanceServer::getInstance();
    QString version;
    const bool registered = link->Register(QString(), &version);
    qCInfo(lcDevRegistry).noquote() << "devregistry: registration" << (registered ? "accepted, server" : "refused")
                                    << version;
    if (registered) {
        m_retry->stop();
        link->ConnectController();
    }
    return registered;
}

void DevRegistry::retryRegistration()
{
    if (!m_started || isRegistered())
        return;
    if (registerOnce())
        emit signal_registered();
    else
        m_retry->start(retryMs());
}
