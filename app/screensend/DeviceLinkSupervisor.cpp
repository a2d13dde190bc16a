#include "DeviceLinkSupervisor.h"

#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "EquipmentInfo.h"
#include "EventArgs.h"
#include "InstanceServer.h"
#include "LinkSettings.h"
#include "NotifyRegisterErrorEventArgs.h"
#include "PaxServerMessageProxy.h"
#include "ProcessControl.h"
#include "ProcessWatch.h"
#include "ResultDataOfDevice.h"
#include "ScannerAccessor.h"
#include "ScreenSendLog.h"
#include "SendCardAccessor.h"
#include "WinMsg.h"
#include "sendProperty.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kWaitPassMs = 100;
constexpr int kPollMs = 10;

} // namespace

DeviceLinkSupervisor::DeviceLinkSupervisor(DeviceDataAdapter* adapter)
    : m_adapter(adapter)
    , m_serverWatch(new ProcessWatch(this))
{
    connect(m_serverWatch, &ProcessWatch::exited, this, &DeviceLinkSupervisor::serverProcessEnded);
}

DeviceLinkSupervisor::~DeviceLinkSupervisor()
{
    for (const QPointer<ResultDataOfDevice>& result : qAsConst(m_releasedResults))
        delete result.data();
    m_releasedResults.clear();
    qDeleteAll(m_capabilities);
    qDeleteAll(m_propertyData);
    qDeleteAll(m_knownDevices);
}

QString DeviceLinkSupervisor::serverProgramName()
{
    return QStringLiteral("HalvServerProvider");
}

QString DeviceLinkSupervisor::toolProgramName()
{
    return QStringLiteral("LumaTuner");
}

QString DeviceLinkSupervisor::monitorProgramName()
{
    return QStringLiteral("statushost");
}

// ---- link --------------------------------------------------------------------

QString DeviceLinkSupervisor::programFolderOf(const QString& serverPath)
{
    if (serverPath.isEmpty())
        return QString();
    QDir folder = QFileInfo(serverPath).absoluteDir();
    if (!folder.cdUp())
        return QString();
    return folder.absolutePath();
}

bool DeviceLinkSupervisor::initServerLink(const QString& serverPath)
{
    m_programFolder = programFolderOf(serverPath);
    restartServerProgram(serverPath);
    waitUntil(m_waits.afterRestartMs, [this] { return serverWindowAnswers(); });
    const bool registered = startServerLink();
    createAccessors();
    return registered;
}

bool DeviceLinkSupervisor::reconnectServer(const QString& serverPath)
{
    m_programFolder = programFolderOf(serverPath);
    restartServerProgram(serverPath);
    waitUntil(m_waits.inReconnectMs, [this] { return serverWindowAnswers(); });
    return registerServer();
}

bool DeviceLinkSupervisor::startServerLink()
{
    // From here the adapter runs over a link of its own: a proxy handed in is let go.
    if (m_proxy && !ownsLink())
        unRegisterServer();
    if (!m_linkThread) {
        m_linkThread = new QThread;
        m_linkThread->setObjectName(QStringLiteral("DeviceDataAdapter link"));
    }
    PaxServerMessageProxy* link = InstanceServer::getInstance();
    // A repeated start keeps the thread and the proxy it already carries.
    if (link->thread() != m_linkThread) {
        if (link->thread() == QThread::currentThread()) {
            link->moveToThread(m_linkThread);
        } else {
            qCWarning(lcScreenSend, "DeviceDataAdapter: the server proxy lives on a foreign thread; no link");
            return false;
        }
    }
    m_proxy = link;
    connectProxyRelays();
    if (!m_linkThread->isRunning())
        m_linkThread->start(QThread::InheritPriority);
    link->Initalize();
    waitUntil(m_waits.afterInitalizeMs, [this] { return proxyWindowExists(); });
    return registerServer();
}

bool DeviceLinkSupervisor::registerServer()
{
    if (!m_proxy)
        return false;
    QString version;
    const bool registered = m_proxy->Register(QString(), &version);
    qCDebug(lcScreenSend).noquote() << "res =" << (registered ? "true" : "false");
    if (registered) {
        // A server that was running before the link (not started here) is watched from its registration.
        if (ownsLink() && !m_serverWatch->isAlive())
            watchServer(0);
        m_proxy->ConnectController();
    }
    return registered;
}

void DeviceLinkSupervisor::unRegisterServer()
{
    IPaxServerBaseProxy* link = m_proxy;
    if (link)
        link->UnRegister();
    if (!ownsLink()) {
        // A proxy handed in stays its owner's to end; the accessors stay over it.
        m_proxy = nullptr;
        return;
    }
    // A link closed on purpose reports nothing of its server any more.
    m_serverWatch->stop();
    if (link) {
        if (m_waits.unregisterMs > 0)
            QThread::msleep(ulong(m_waits.unregisterMs));
        link->Terminate();
    }
    // The proxy lives on the link thread: the thread ends before the proxy goes.
    m_linkThread->quit();
    m_linkThread->wait();
    delete m_linkThread;
    m_linkThread = nullptr;
    if (link) {
        m_proxy = nullptr;
        InstanceServer::deleteInstance();
        // The accessors were made over that proxy: the next link makes its own.
        releaseAccessors();
    }
}

void DeviceLinkSupervisor::releaseAccessors()
{
    emit linkClosing();
    for (QObject* accessor : {static_cast<QObject*>(m_scannerAccessor), static_cast<QObject*>(m_sendCardAccessor)}) {
        if (!accessor)
            continue;
        disconnect(accessor, nullptr, m_adapter, nullptr);
        // Their lanes may still hold requests in flight: they go from the event loop.
        accessor->deleteLater();
    }
    m_scannerAccessor = nullptr;
    m_sendCardAccessor = nullptr;
}

bool DeviceLinkSupervisor::ConnectController()
{
    return m_proxy && m_proxy->ConnectController();
}

bool DeviceLinkSupervisor::isServerConnected() const
{
    return m_proxy && !m_proxy->EquipmentTable().isEmpty();
}

bool DeviceLinkSupervisor::isServerRunning() const
{
    if (!ownsLink())
        return true;
    if (m_serverWatch->isWatching())
        return m_serverWatch->isAlive();
    return !m_programFolder.isEmpty()
           && !ProcessControl::findByNameUnder(ProcessControl::executableName(serverProgramName()), m_programFolder)
                   .isEmpty();
}

void DeviceLinkSupervisor::watchServer(qint64 startedPid)
{
    if (startedPid > 0 && m_serverWatch->watch(startedPid))
        return;
    m_serverWatch->stop();
    if (m_programFolder.isEmpty())
        return;
    // The newest of them: an older one still there is on its way out.
    const QList<ProcessEntry> running
        = ProcessControl::findByNameUnder(ProcessControl::executableName(serverProgramName()), m_programFolder);
    for (int i = running.size() - 1; i >= 0; --i) {
        if (m_serverWatch->watch(running.at(i).pid))
            break;
    }
}

void DeviceLinkSupervisor::serverProcessEnded(qint64 pid)
{
    qCWarning(lcScreenSend).noquote() << "DeviceDataAdapter: the communication server (pid" << pid << ") has ended";
    if (!ownsLink() || !m_proxy)
        return;
    // The devices it served are gone with it, now and not at the next handshake.
    if (auto* link = qobject_cast<PaxServerMessageProxy*>(m_proxy))
        link->serverProcessEnded();
    NotifyRegisterErrorEventArgs ended(QStringLiteral("ServerProviderExited"));
    m_adapter->slot_notifyRegisterErrEvent(m_proxy, &ended);
}

void DeviceLinkSupervisor::setServerProxyForTest(IPaxServerBaseProxy* testProxy)
{
    if (!testProxy) {
        if (!ownsLink())
            m_proxy = nullptr;
        return;
    }
    if (m_proxy)
        unRegisterServer();
    m_proxy = testProxy;
    connectProxyRelays();
    createAccessors();
}

void DeviceLinkSupervisor::connectProxyRelays()
{
    // The proxy's records live only while it emits, on its own thread: the
    // relay takes a copy there and hands the copy on in the GUI thread.
    // Made anew on every start, so that a repeated start never doubles them.
    DeviceDataAdapter* adapter = m_adapter;
    disconnect(m_proxy, &IPaxServerBaseProxy::CompleteConnectAllController, adapter, nullptr);
    disconnect(m_proxy, &IPaxServerBaseProxy::NotifyRegisterErrEvent, adapter, nullptr);
    connect(
        m_proxy, &IPaxServerBaseProxy::CompleteConnectAllController, adapter,
        [adapter](void* sender, EventArgs* args) {
            EventArgs copy = args ? *args : EventArgs();
            QMetaObject::invokeMethod(
                adapter, [adapter, sender, copy]() mutable { adapter->on_completeConnectAllController(sender, &copy); },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(
        m_proxy, &IPaxServerBaseProxy::NotifyRegisterErrEvent, adapter,
        [adapter](void* sender, NotifyRegisterErrorEventArgs* args) {
            NotifyRegisterErrorEventArgs copy = args ? *args : NotifyRegisterErrorEventArgs();
            QMetaObject::invokeMethod(
                adapter, [adapter, sender, copy]() mutable { adapter->slot_notifyRegisterErrEvent(sender, &copy); },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void DeviceLinkSupervisor::createAccessors()
{
    // The accessors' results reach the adapter's slots, which tell their
    // sender apart (sender()).
    if (!m_scannerAccessor) {
        m_scannerAccessor = new ScannerAccessor(m_proxy);
        connect(m_scannerAccessor, &ScannerAccessor::CompleteReadScannerEventHandler, m_adapter,
                &DeviceDataAdapter::CompleteReadOneScannerEventHandler);
        connect(m_scannerAccessor, &ScannerAccessor::CompleteAllScannerEventHandler, m_adapter,
                &DeviceDataAdapter::CompleteOneDeviceScannerEventHandler);
        connect(m_scannerAccessor, &ScannerAccessor::OnNotifyCompletedEvent, m_adapter,
                &DeviceDataAdapter::NotifyCompletedEvent);
        connect(m_scannerAccessor, &ScannerAccessor::signal_scannerSaveParamCompleted, m_adapter,
                &DeviceDataAdapter::signal_scannerSaveParamCompleted);
    }
    if (!m_sendCardAccessor) {
        m_sendCardAccessor = new SendCardAccessor(m_proxy);
        connect(m_sendCardAccessor, &SendCardAccessor::OnNotifyCompletedEvent, m_adapter,
                &DeviceDataAdapter::NotifyCompletedEvent);
        connect(m_sendCardAccessor, &SendCardAccessor::signal_curMirrorData, m_adapter,
                &DeviceDataAdapter::slot_completedMirrorData);
        connect(m_sendCardAccessor, &SendCardAccessor::signal_curPortMirrorEnd, m_adapter,
                &DeviceDataAdapter::slot_completedCurPortEnd);
    }
}

// ---- waits -------------------------------------------------------------------

bool DeviceLinkSupervisor::waitUntil(int ms, const std::function<bool()>& ready)
{
    const QDeadlineTimer deadline(qMax(ms, 0));
    for (;;) {
        if (ready())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
        QThread::msleep(ulong(qMin<qint64>(kPollMs, qMax<qint64>(deadline.remainingTime(), 0))));
    }
}

bool DeviceLinkSupervisor::serverWindowAnswers() const
{
    return winmsg::FindWindowW(LinkSettings::serverWindowTitle()) != 0;
}

bool DeviceLinkSupervisor::proxyWindowExists() const
{
    return m_proxy && m_proxy->hasLinkWindow();
}

int DeviceLinkSupervisor::waitPasses(int ms)
{
    return qMax(ms, 0) / kWaitPassMs + 1;
}

void DeviceLinkSupervisor::waitMs(int ms)
{
    const int passes = waitPasses(ms);
    for (int i = 0; i < passes; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(kWaitPassMs);
    }
}

// ---- sibling programs ----------------------------------------------------------

bool DeviceLinkSupervisor::restartServerProgram(const QString& serverPath)
{
    // The siblings stopped are those under the folder of the server started.
    if (!serverPath.isEmpty())
        m_programFolder = programFolderOf(serverPath);
    // The server stopped here is no death to report.
    m_serverWatch->stop();
    QString toolPath;
    QString monitorPath;
    QString serverFound;
    const bool toolWasRunning = killProcessByName(ProcessControl::executableName(toolProgramName()), &toolPath);
    const bool monitorWasRunning =
        killProcessByName(ProcessControl::executableName(monitorProgramName()), &monitorPath);
    killProcessByName(ProcessControl::executableName(serverProgramName()), &serverFound);

    qint64 started = 0;
    startProgramDetached(serverPath, serverArguments(serverPath), &started);
    // From its start: a death while the link opens is seen as well.
    watchServer(started);
    waitUntil(m_waits.inRestartMs, [this] { return serverWindowAnswers(); });

    if (toolWasRunning)
        startProgramDetached(toolPath);
    if (monitorWasRunning)
        startProgramDetached(monitorPath);
    return false;
}

bool DeviceLinkSupervisor::killProcessByName(const QString& name, QString* path)
{
    // Only our own programs: the current user's, running from the program folder.
    if (m_programFolder.isEmpty() || name.isEmpty())
        return false;
    bool found = false;
    const QList<ProcessEntry> entries = ProcessControl::findByNameUnder(name, m_programFolder);
    for (const ProcessEntry& entry : entries) {
        if (path)
            *path = entry.exePath;
        if (!ProcessControl::terminate(entry.pid, m_waits.stopGraceMs))
            qCWarning(lcScreenSend).noquote() << "DeviceDataAdapter: could not stop" << name << "pid" << entry.pid;
        found = true;
    }
    return found;
}

QStringList DeviceLinkSupervisor::serverArguments(const QString& serverPath)
{
    QString warning;
    const QStringList arguments = LinkSettings::rigArguments(QFileInfo(serverPath).absolutePath(), &warning);
    if (!warning.isEmpty())
        qCWarning(lcScreenSend).noquote() << warning;
    else if (!arguments.isEmpty())
        qCInfo(lcScreenSend).noquote() << "DeviceDataAdapter: the server starts with the rig" << arguments.last();
    return arguments;
}

void DeviceLinkSupervisor::startProgramDetached(const QString& path, const QStringList& arguments, qint64* pid)
{
    if (path.isEmpty()) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: no path to start a program from");
        return;
    }
    if (!ProcessControl::startDetached(path, arguments, pid))
        qCWarning(lcScreenSend).noquote() << "DeviceDataAdapter: could not start" << path;
}

// ---- known devices, capabilities, property data ---------------------------------

void DeviceLinkSupervisor::updateDeviceList(QList<DeviceBaseInfo*>* out)
{
    qDeleteAll(m_knownDevices);
    m_knownDevices.clear();
    if (!isServerConnected())
        return;

    const EquipmentTableMap table = m_proxy->EquipmentTable();
    for (auto port = table.constBegin(); port != table.constEnd(); ++port) {
        const EquipmentInfo* info = port.value().data();
        if (!info)
            continue;
        const int moduleId = info->moduleID();
        const int count = info->equipTypeCount();

        DeviceBaseInfo model;
        bool matched = false;
        for (auto it = m_capabilities.constBegin(); it != m_capabilities.constEnd(); ++it) {
            const DeviceCapability* capability = it.value();
            if (!capability || !capability->m_sendProperty || (capability->modelID() & 0xFFFF) != moduleId)
                continue;
            model.setDevModelID(moduleId);
            const sendProperty* send = capability->m_sendProperty;
            if (send->getNetCount() != -1)
                model.setPortCount(uchar(send->getNetCount()));
            else if (send->getCoaxialCount() != -1)
                model.setPortCount(uchar(send->getCoaxialCount()));
            else if (send->getFibreCount() != -1)
                model.setPortCount(uchar(send->getFibreCount()));
            matched = true;
            break;
        }
        if (!matched)
            continue;
        for (int i = 0; i < count; ++i) {
            auto* device = new DeviceBaseInfo;
            *device = model;
            device->setCommPortName(port.key());
            device->setDeviceID(static_cast<signed char>(i));
            device->setDevConnectCount(uchar(count));
            device->setDevOnlineState(1);
            m_knownDevices.append(device);
        }
    }
    if (!out)
        return;
    for (const DeviceBaseInfo* device : qAsConst(m_knownDevices))
        out->append(new DeviceBaseInfo(*device));
}

DeviceBaseInfo* DeviceLinkSupervisor::getDevice(int index) const
{
    return index >= 0 && index < m_knownDevices.size() ? m_knownDevices.at(index) : nullptr;
}

int DeviceLinkSupervisor::indexOfDevice(const DeviceBaseInfo& device) const
{
    for (int i = 0; i < m_knownDevices.size(); ++i) {
        const DeviceBaseInfo* known = m_knownDevices.at(i);
        if (known->getDevModelID() == device.getDevModelID() && known->getCommPortName() == device.getCommPortName()
            && known->getDeviceID() == device.getDeviceID())
            return i;
    }
    return -1;
}

DevicePropertyData* DeviceLinkSupervisor::findDevicePropertyData(const QString& deviceKey) const
{
    return m_propertyData.value(deviceKey, nullptr);
}

DevicePropertyData* DeviceLinkSupervisor::findOrCreatePropertyData(const QString& deviceKey)
{
    DevicePropertyData* record = m_propertyData.value(deviceKey, nullptr);
    if (!record) {
        record = new DevicePropertyData;
        record->setDeviceKey(deviceKey);
        m_propertyData.insert(deviceKey, record);
    }
    return record;
}

void DeviceLinkSupervisor::dropPropertyData()
{
    for (DevicePropertyData* record : qAsConst(m_propertyData))
        record->deleteLater();
    m_propertyData.clear();
}

void DeviceLinkSupervisor::setDeviceCapabilityMap(const QMap<int, DeviceCapability*>& map)
{
    // A caller may still hold a copy handed out before.
    for (DeviceCapability* old : qAsConst(m_capabilities)) {
        if (old)
            old->deleteLater();
    }
    m_capabilities.clear();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!it.value())
            continue;
        auto* copy = new DeviceCapability;
        *copy = *it.value();
        m_capabilities.insert(it.key(), copy);
    }
}

DeviceCapability* DeviceLinkSupervisor::getDeviceCapability(const DeviceBase& address) const
{
    int type = 0;
    for (const DeviceBaseInfo* device : qAsConst(m_knownDevices)) {
        if (device->getCommPortName() == address.portName
            && quint8(device->getDeviceID()) == quint8(address.senderIndex)) {
            type = device->getDevModelID();
            break;
        }
    }
    return m_capabilities.value(type, nullptr);
}

// ---- result records --------------------------------------------------------------

void DeviceLinkSupervisor::releaseResult(ResultDataOfDevice* result)
{
    static const char Released[] = "tessmateReleased";
    if (!result || result->property(Released).toBool())
        return;
    result->setProperty(Released, true);
    QPointer<ResultDataOfDevice> pending(result);
    m_releasedResults.append(pending);
    // A receiver that freed the record meanwhile leaves nothing to free.
    QTimer::singleShot(0, this, [this, pending] {
        m_releasedResults.removeAll(pending);
        delete pending.data();
    });
}

void DeviceLinkSupervisor::emitCompletion(ResultDataOfDevice* result)
{
    QPointer<ResultDataOfDevice> guard(result);
    emit m_adapter->signals_NotifyCompletedEvent(m_adapter, result);
    // Receivers that free the record themselves still may; otherwise it
    // goes once every receiver has seen it.
    if (guard)
        releaseResult(result);
}
