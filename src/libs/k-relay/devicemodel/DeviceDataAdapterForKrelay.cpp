#include "DeviceDataAdapterForKrelay.h"
#include "KRelayLater.h"

#include "TessmateConfig.h"

#include "AdapterSettingThread.h"
#include "DeviceBase.h"
#include "DeviceCapability.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "EventArgs.h"
#include "KRelayGlobals.h"
#include "KRelayLog.h"
#include "KRelayTimeScale.h"
#include "LinkSettings.h"
#include "NotifyRegisterErrorEventArgs.h"
#include "PaxServerMessageProxy.h"
#include "PipParas.h"
#include "ProcessControl.h"
#include "ProcessWatch.h"
#include "ScalingParas.h"
#include "SendCardAccessOperation.h"
#include "SendCardforKrelayAccessor.h"
#include "ServerRoad.h"
#include "WinMsg.h"
#include "outputParas.h"
#include "templateParas.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace krelay {

DeviceDataAdapterForKrelay* DeviceDataAdapterForKrelay::s_instance = nullptr;

namespace {

constexpr int PollMs = 20;
constexpr int UnregisterMs = 100;

const QString ToolProgram = QStringLiteral("LumaTuner");
const QString MonitorProgram = QStringLiteral("VellMonitorManager");

} // namespace

DeviceDataAdapterForKrelay* DeviceDataAdapterForKrelay::getInstance()
{
    if (!s_instance)
        s_instance = new DeviceDataAdapterForKrelay;
    return s_instance;
}

void DeviceDataAdapterForKrelay::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

bool DeviceDataAdapterForKrelay::hasInstance()
{
    return s_instance != nullptr;
}

QString DeviceDataAdapterForKrelay::serverProgramName()
{
    return QStringLiteral("HalvServerProvider");
}

DeviceDataAdapterForKrelay::DeviceDataAdapterForKrelay() = default;

DeviceDataAdapterForKrelay::~DeviceDataAdapterForKrelay()
{
    teardown();
    qDeleteAll(m_listTargetDevice);
    qDeleteAll(m_listTargetPort);
    delete m_pCurrentParas;
}

void DeviceDataAdapterForKrelay::teardown()
{
    // A link closed on purpose reports nothing of its server any more.
    if (m_pServerWatch)
        m_pServerWatch->stop();
    endReconnectWatch();
    if (m_pSettingTimer) {
        m_pSettingTimer->stop();
        delete m_pSettingTimer;
        m_pSettingTimer = nullptr;
    }
    // The worker first: a running setting is cancelled before its accessor goes.
    delete m_pSettingThread;
    m_pSettingThread = nullptr;
    SendCardAccessOperation::releaseInstance();
    delete m_pAccessor;
    m_pAccessor = nullptr;
    if (m_pServerProxy) {
        // The unregister goes out with the link's next send tick, before it stops.
        m_pServerProxy->UnRegister();
        QThread::msleep(UnregisterMs);
        m_pServerProxy->Terminate();
    }
    // The proxy lives on its thread: the thread ends (joined) before the proxy goes.
    if (m_pProxyThread) {
        m_pProxyThread->quit();
        m_pProxyThread->wait();
    }
    delete m_pServerProxy;
    m_pServerProxy = nullptr;
    delete m_pProxyThread;
    m_pProxyThread = nullptr;
}

bool DeviceDataAdapterForKrelay::isRegistered() const
{
    return m_pServerProxy && m_pServerProxy->isRegisted();
}

bool DeviceDataAdapterForKrelay::waitUntil(int ms, const std::function<bool()>& ready)
{
    const QDeadlineTimer deadline(qMax(ms, 0));
    for (;;) {
        if (ready())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, PollMs);
        QThread::msleep(ulong(qMin<qint64>(PollMs, qMax<qint64>(deadline.remainingTime(), 0))));
    }
}

// ---- link ----------------------------------------------------------------------------

void DeviceDataAdapterForKrelay::initServerLink(QString serverPath, bool standaloneStart)
{
    if (m_pServerProxy)
        return;
    m_strServerPath = serverPath;
    m_bStandaloneStart = standaloneStart;
    if (!m_pServerWatch) {
        m_pServerWatch = new ProcessWatch(this);
        connect(m_pServerWatch, &ProcessWatch::exited, this, &DeviceDataAdapterForKrelay::serverProcessEnded);
    }
    if (standaloneStart)
        startOwnServerUnlessShared(serverPath);
    setupServerLink();
}

namespace {

// A program's path with the folders above its own folder resolved, its own
// folder and file as named: the plug-in's server folder may be a link to
// the main program's, and only the path a server was started by then tells
// whose it is.
QString startIdentity(const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isAbsolute())
        return QString();
    const QFileInfo folder(file.absolutePath());
    const QString above = QFileInfo(folder.absolutePath()).canonicalFilePath();
    if (above.isEmpty())
        return QDir::cleanPath(file.absoluteFilePath());
    return QDir::cleanPath(above + QLatin1Char('/') + folder.fileName() + QLatin1Char('/') + file.fileName());
}

} // namespace

void DeviceDataAdapterForKrelay::serversOf(const QString& serverPath, QList<ProcessEntry>* own,
                                           QList<ProcessEntry>* others)
{
    const QFileInfo server(serverPath);
    const QString mine = startIdentity(server.absoluteFilePath());
    for (const ProcessEntry& entry : ProcessControl::findByNameUnder(server.fileName(), server.absolutePath())) {
        // One whose start path cannot be read is taken for another's.
        const QString started = startIdentity(ProcessControl::startPath(entry.pid));
        ((!mine.isEmpty() && started == mine) ? own : others)->append(entry);
    }
}

bool DeviceDataAdapterForKrelay::sharedServerRuns(const QString& serverPath) const
{
    QList<ProcessEntry> own;
    QList<ProcessEntry> others;
    serversOf(serverPath, &own, &others);
    if (!others.isEmpty())
        return true;
    return own.isEmpty() && winmsg::FindWindowW(LinkSettings::serverWindowTitle()) != 0;
}

void DeviceDataAdapterForKrelay::startOwnServerUnlessShared(const QString& serverPath)
{
    // The main program of this user already runs a server under the same
    // title, or one from the program file the plug-in's server folder links
    // to: ending it would cut the main program off, and a second one would
    // take the title over, so the plug-in registers with that one.
    if (sharedServerRuns(serverPath)) {
        qCInfo(lcKRelay, "K-Relay: the running communication server of this user is shared");
        return;
    }
    restartServerProgram(serverPath);
}

void DeviceDataAdapterForKrelay::setupServerLink()
{
    m_pSelectedParas = nullptr;
    m_pSettingThread = new AdapterSettingThread;
    connect(m_pSettingThread, &AdapterSettingThread::sig_compltedExcuteAdapter, this,
            &DeviceDataAdapterForKrelay::slot_compltedExcuteAdapter, Qt::DirectConnection);
    connect(m_pSettingThread, &AdapterSettingThread::signal_NotifyCompletedApply, this,
            &DeviceDataAdapterForKrelay::slot_NotifyCompletedApply, Qt::DirectConnection);

    m_pProxyThread = new QThread;
    m_pProxyThread->setObjectName(QStringLiteral("K-Relay link"));
    m_pServerProxy = new PaxServerMessageProxy;
    m_pServerProxy->moveToThread(m_pProxyThread);

    m_pAccessor = new SendCardforKrelayAccessor(m_pServerProxy);
    m_pAccessor->setCapabilityMap(m_mapDeviceCapability);
    m_pAccessor->setParasLookup([this](const QString& port, int device) {
        return m_mapDeviceSendCardParas.value(port).value(device, nullptr);
    });
    // The accessor brings the proxy's events to this thread; from here on direct.
    connect(m_pAccessor, &IKrelayAccessor::signal_NotifyCompletedApply, this,
            &DeviceDataAdapterForKrelay::slot_NotifyCompletedApply, Qt::DirectConnection);
    connect(m_pAccessor, &SendCardforKrelayAccessor::sig_notifyRegisterErrEvent, this,
            &DeviceDataAdapterForKrelay::sig_notifyRegisterErrEvent, Qt::DirectConnection);
    connect(m_pAccessor, &SendCardforKrelayAccessor::sig_completeConnectAllController, this,
            &DeviceDataAdapterForKrelay::slot_completeConnectAllController, Qt::DirectConnection);
    // The accessor tells the loss once per registration.
    connect(
        m_pAccessor, &SendCardforKrelayAccessor::sig_notifyRegisterErrEvent, this,
        [this] { setLinkFailure(m_bEverRegistered ? LinkFailure::Exited : LinkFailure::NotConnected); },
        Qt::DirectConnection);

    m_pProxyThread->start(QThread::InheritPriority);
    m_pServerProxy->Initalize();
    waitUntil(KRelayTimeScale::scaled(m_waits.afterInitalizeMs), [this] { return m_pServerProxy->hasLinkWindow(); });

    m_pSettingTimer = new QTimer(this);
    m_pSettingTimer->setInterval(KRelayTimeScale::scaled(m_waits.stepMs));
    connect(m_pSettingTimer, &QTimer::timeout, this, &DeviceDataAdapterForKrelay::slotAdapterSettingThread);
    m_pSettingTimer->start();

    m_pSettingThread->setParas(m_pAccessor, m_mapDeviceSendCardParas, m_listDeviceInfo);
    registerServer(true);
}

bool DeviceDataAdapterForKrelay::registerServer(bool connectAll)
{
    if (!m_pServerProxy)
        return false;
    // Without the server's window nothing can answer: the link is shown down
    // at once instead of after the registration's passes on this thread.
    if (winmsg::FindWindowW(LinkSettings::serverWindowTitle()) == 0) {
        qCWarning(lcKRelay, "K-Relay: no communication server to register with");
        setLinkFailure(LinkFailure::NotConnected);
        return false;
    }
    QString info;
    const bool registered = m_pServerProxy->Register(QString(), &info);
    qCDebug(lcKRelay) << "res =" << (registered ? "true" : "false");
    // Queued first: the link sends one command a tick, and looking the
    // server's process up below can outlast the time to the next one.
    if (registered && connectAll)
        m_pServerProxy->ConnectController();
    if (registered && m_pAccessor)
        m_pAccessor->serverLinkRestored();
    // A server that was running before (not started here) is watched from its registration.
    if (registered && m_pServerWatch && !m_pServerWatch->isAlive())
        watchServer(0);
    m_bEverRegistered = m_bEverRegistered || registered;
    setLinkFailure(registered ? LinkFailure::None : LinkFailure::NotConnected);
    return registered;
}

void DeviceDataAdapterForKrelay::setLinkFailure(LinkFailure failure)
{
    if (failure == m_eLinkFailure)
        return;
    m_eLinkFailure = failure;
    if (failure != LinkFailure::None)
        qCWarning(lcKRelay).noquote() << "K-Relay: the communication server link is down:" << linkFailureText(failure);
    emit sig_linkFailureChanged(failure);
}

QString DeviceDataAdapterForKrelay::linkFailureText(LinkFailure failure)
{
    switch (failure) {
    case LinkFailure::NotConnected:
        return tr("服务未连接");
    case LinkFailure::Exited:
        return SendCardforKrelayAccessor::tr("服务退出");
    case LinkFailure::None:
        break;
    }
    return QString();
}

void DeviceDataAdapterForKrelay::slot_completeConnectAllController(void* sender, EventArgs* args)
{
    QList<DeviceBaseInfo> devices;
    if (m_pAccessor)
        m_pAccessor->readDeviceBaseInfoList(devices);
    if (m_pSettingThread)
        m_pSettingThread->setParas(m_pAccessor, m_mapDeviceSendCardParas, devices);
    emit sig_completeConnectAllController(sender, args);
}

void DeviceDataAdapterForKrelay::slot_NotifyCompletedApply(ST_OperationRes result)
{
    if (m_pSettingThread && result.m_bUpdateProgress)
        m_pSettingThread->notifyProgress(result.m_eTag);
    emit signal_NotifyCompletedApply(result);
}

// ---- reconnection --------------------------------------------------------------------

void DeviceDataAdapterForKrelay::reportReconnect(bool success, bool inProgress, const QString& message)
{
    ST_OperationRes result;
    result.m_eTag = Tag_ReconnectDevice;
    result.m_bSuccess = success;
    result.m_bInProgress = inProgress;
    result.m_strMessage = message;
    emit signal_NotifyCompletedApply(result);
}

void DeviceDataAdapterForKrelay::endReconnectWatch()
{
    if (m_pAccessor)
        disconnect(m_pAccessor, &IKrelayAccessor::sig_compltedExcuteAdapter, this,
                   &DeviceDataAdapterForKrelay::slot_compltedExcuteAdapterReconnect);
    if (m_pReconnectTimer) {
        m_pReconnectTimer->disconnect(this);
        m_pReconnectTimer->stop();
        m_pReconnectTimer->deleteLater();
        m_pReconnectTimer = nullptr;
    }
    m_bReconnecting = false;
}

void DeviceDataAdapterForKrelay::reconnectServer()
{
    reportReconnect(true, true);
    endReconnectWatch();
    if (!m_pServerProxy || !m_pAccessor) {
        reportReconnect(false, false, tr("服务未连接"));
        return;
    }
    if (m_bStandaloneStart)
        startOwnServerUnlessShared(m_strServerPath);
    else if (winmsg::FindWindowW(LinkSettings::serverWindowTitle()) == 0)
        // Hosted, the server is the main program's: its own road brings it back.
        ServerRoad::start();
    if (!registerServer(false)) {
        reportReconnect(false, false, tr("注册服务失败"));
        return;
    }
    m_bReconnecting = true;
    m_pReconnectTimer = new QTimer(this);
    m_pReconnectTimer->setSingleShot(true);
    m_pReconnectTimer->setInterval(KRelayTimeScale::scaled(m_waits.watchdogMs));
    connect(m_pReconnectTimer, &QTimer::timeout, this, &DeviceDataAdapterForKrelay::slotReconnectDeviceTimer);
    m_pReconnectTimer->start();
    connect(m_pAccessor, &IKrelayAccessor::sig_compltedExcuteAdapter, this,
            &DeviceDataAdapterForKrelay::slot_compltedExcuteAdapterReconnect, Qt::UniqueConnection);
    m_pAccessor->connectAllControllers();
}

void DeviceDataAdapterForKrelay::slot_compltedExcuteAdapterReconnect(enum_TagApply tag, bool success)
{
    // Another operation's end is not the reconnection's: the watch goes on.
    if (tag != Tag_ReconnectDevice || !m_bReconnecting)
        return;
    const bool noDevice = !m_pServerProxy || m_pServerProxy->equipmentTable().isEmpty();
    if (success && noDevice && m_iReconnectCount < MaxReconnectRetries) {
        ++m_iReconnectCount;
        endReconnectWatch();
        m_bReconnecting = true;
        krelayLater(this, KRelayTimeScale::scaled(m_waits.retryMs), [this] { slot_ReconnectTimeout(); });
        return;
    }
    endReconnectWatch();
    if (!success) {
        reportReconnect(false, false, tr("连接控制器失败"));
        return;
    }
    if (noDevice) {
        reportReconnect(false, false, tr("未找到设备"));
        return;
    }
    reportReconnect(true, false);
    krelayLater(this, KRelayTimeScale::scaled(m_waits.autoUpdateMs), [this] { emit sig_autoUpdateController(); });
}

void DeviceDataAdapterForKrelay::slot_ReconnectTimeout()
{
    if (!m_bReconnecting)
        return;
    m_bReconnecting = false;
    reconnectServer();
}

void DeviceDataAdapterForKrelay::slotReconnectDeviceTimer()
{
    endReconnectWatch();
    if (m_pAccessor)
        m_pAccessor->stopConnecting();
    reportReconnect(false, false, tr("超时"));
}

// ---- server program ------------------------------------------------------------------

void DeviceDataAdapterForKrelay::restartServerProgram(const QString& serverPath)
{
    if (serverPath.isEmpty())
        return;
    // Only this user's programs running from the server's own folder.
    const QString serverFolder = QFileInfo(serverPath).absolutePath();
    QString toolPath;
    QString monitorPath;
    const bool toolRan = stopProcessesByName(ProcessControl::executableName(ToolProgram), serverFolder, &toolPath);
    const bool monitorRan =
        stopProcessesByName(ProcessControl::executableName(MonitorProgram), serverFolder, &monitorPath);
    // Only the plug-in's own: another program's server is never ended here.
    QList<ProcessEntry> own;
    QList<ProcessEntry> others;
    serversOf(serverPath, &own, &others);
    // The server stopped here is no death to report.
    if (m_pServerWatch)
        m_pServerWatch->stop();
    for (const ProcessEntry& entry : qAsConst(own)) {
        if (!ProcessControl::terminate(entry.pid, m_waits.stopGraceMs))
            qCWarning(lcKRelay).noquote() << "K-Relay: could not stop" << entry.exePath << entry.pid;
    }
    QString warning;
    const QStringList rigArguments = LinkSettings::rigArguments(serverFolder, &warning);
    if (!warning.isEmpty())
        qCWarning(lcKRelay).noquote() << "K-Relay:" << warning;
    // Not scaled: the wait ends as soon as the window is there, and a shorter
    // bound only loses the registration to a server that starts slowly. A
    // server that could not be started has no window to wait for.
    qint64 started = 0;
    if (startProgramDetached(serverPath, rigArguments, &started)) {
        // From its start: a death while the link opens is seen as well.
        watchServer(started);
        waitUntil(m_waits.afterRestartMs, [] { return winmsg::FindWindowW(LinkSettings::serverWindowTitle()) != 0; });
    }
    if (toolRan)
        startProgramDetached(toolPath);
    if (monitorRan)
        startProgramDetached(monitorPath);
}

bool DeviceDataAdapterForKrelay::stopProcessesByName(const QString& name, const QString& folder, QString* path)
{
    bool found = false;
    for (const ProcessEntry& entry : ProcessControl::findByNameUnder(name, folder)) {
        if (path)
            *path = entry.exePath;
        if (!ProcessControl::terminate(entry.pid, m_waits.stopGraceMs))
            qCWarning(lcKRelay).noquote() << "K-Relay: could not stop" << name << entry.pid;
        found = true;
    }
    return found;
}

bool DeviceDataAdapterForKrelay::startProgramDetached(const QString& path, const QStringList& arguments, qint64* pid)
{
    if (ProcessControl::startDetached(path, QStringList{path} + arguments, pid))
        return true;
    qCWarning(lcKRelay).noquote() << "K-Relay: could not start" << path;
    return false;
}

void DeviceDataAdapterForKrelay::watchServer(qint64 startedPid)
{
    if (!m_pServerWatch || (startedPid > 0 && m_pServerWatch->watch(startedPid)))
        return;
    m_pServerWatch->stop();
    if (m_strServerPath.isEmpty())
        return;
    QList<ProcessEntry> running;
    serversOf(m_strServerPath, &running, &running);
    // The newest of them: an older one still there is on its way out.
    std::sort(running.begin(), running.end(),
              [](const ProcessEntry& a, const ProcessEntry& b) { return a.pid < b.pid; });
    for (int i = running.size() - 1; i >= 0; --i) {
        if (m_pServerWatch->watch(running.at(i).pid))
            break;
    }
}

void DeviceDataAdapterForKrelay::serverProcessEnded(qint64 pid)
{
    qCWarning(lcKRelay, "K-Relay: the communication server (pid %lld) has ended", pid);
    if (!m_pServerProxy || !m_pAccessor)
        return;
    m_pServerProxy->serverProcessEnded();
    NotifyRegisterErrorEventArgs ended(QStringLiteral("ServerProviderExited"));
    m_pAccessor->slot_notifyRegisterErrEvent(m_pServerProxy, &ended);
}

// ---- device list and aggregates ----------------------------------------------------------

void DeviceDataAdapterForKrelay::readDeviceBaseInfoList(QList<DeviceBaseInfo>* out)
{
    if (m_pAccessor && out)
        m_pAccessor->readDeviceBaseInfoList(*out);
}

DeviceCapability* DeviceDataAdapterForKrelay::capabilityOfModel(int modelId) const
{
    DeviceCapability* found = nullptr;
    for (auto it = m_mapDeviceCapability.constBegin(); it != m_mapDeviceCapability.constEnd(); ++it) {
        if (it.value() && it.key().second == modelId)
            found = it.value();
    }
    return found;
}

void DeviceDataAdapterForKrelay::getDeviceSendCardParasMap(ParasMap& map)
{
    const auto reportIfNone = [this](const ParasMap& m) {
        for (const auto& port : m) {
            for (DeviceSendCardParas* paras : port) {
                if (paras)
                    return;
            }
        }
        m_pSelectedParas = nullptr;
        emit sigGetSendDeviceParasListAcheived(nullptr);
    };
    if ((!m_pAccessor || !m_pAccessor->hasEquipment()) && KRelayGlobals::isOnline()) {
        // Nothing to fill from; the map is still the list's: records it no
        // longer holds (freed once the event loop is back) leave the
        // adapter's map and the apply worker's with it.
        m_mapDeviceSendCardParas = map;
        if (m_pSettingThread)
            m_pSettingThread->setParas(m_pAccessor, m_mapDeviceSendCardParas, m_listDeviceInfo);
        reportIfNone(map);
        return;
    }
    readDeviceBaseInfoList(&m_listDeviceInfo);
    if (map.isEmpty()) {
        QList<DeviceBaseInfo> devices;
        readDeviceBaseInfoList(&devices);
        if (devices.isEmpty())
            return;
        for (const DeviceBaseInfo& device : qAsConst(devices)) {
            QMap<int, DeviceSendCardParas*>& port = map[device.getCommPortName()];
            if (!port.value(device.getDeviceID(), nullptr))
                port.insert(device.getDeviceID(), new DeviceSendCardParas(device, false));
        }
    }
    m_mapDeviceSendCardParas = map;
    attachDeviceCapabilities();
    if (m_pSettingThread)
        m_pSettingThread->setParas(m_pAccessor, m_mapDeviceSendCardParas, m_listDeviceInfo);
}

void DeviceDataAdapterForKrelay::setDeviceSendCardParasMap(ParasMap map)
{
    m_mapDeviceSendCardParas = map;
    bool any = false;
    for (const auto& port : qAsConst(m_mapDeviceSendCardParas)) {
        for (DeviceSendCardParas* paras : port)
            any = any || paras;
    }
    if (!any) {
        m_pSelectedParas = nullptr;
        emit sigGetSendDeviceParasListAcheived(nullptr);
        return;
    }
    emit sigGetSendDeviceParasListAcheived(m_pSelectedParas);
}

void DeviceDataAdapterForKrelay::attachDeviceCapabilities()
{
    for (auto& port : m_mapDeviceSendCardParas) {
        for (DeviceSendCardParas* paras : port) {
            if (!paras)
                continue;
            if (DeviceCapability* cap = capabilityOfModel(paras->getDeviceBaseInfo().getDevModelID()))
                paras->setDeviceCapability(cap);
        }
    }
}

void DeviceDataAdapterForKrelay::setDeviceCapabilityMap(CapabilityMap map)
{
    m_mapDeviceCapability = map;
    if (m_pAccessor)
        m_pAccessor->setCapabilityMap(m_mapDeviceCapability);
}

void DeviceDataAdapterForKrelay::replaceCurrentParas(DeviceSendCardParas* paras)
{
    // Settings and panels hold guarded pointers: the old aggregate goes from
    // the event loop, never under a caller still using it.
    if (m_pCurrentParas)
        m_pCurrentParas->deleteLater();
    m_pCurrentParas = paras;
}

void DeviceDataAdapterForKrelay::setCurrentDevice(DeviceBaseInfo device)
{
    if (!m_pCurrentParas || !(m_pCurrentParas->getDeviceBaseInfo() == device))
        replaceCurrentParas(new DeviceSendCardParas(device, true));
    if (DeviceCapability* cap = capabilityOfModel(device.getDevModelID()))
        m_pCurrentParas->setDeviceCapability(cap);
}

void DeviceDataAdapterForKrelay::setDeviceList(QList<DeviceBaseInfo> devices)
{
    m_listDevice = devices;
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo& first = devices.first();
    if (m_pCurrentParas && m_pCurrentParas->getDeviceBaseInfo() == first)
        return;
    auto* paras = new DeviceSendCardParas(first, true);
    const int width = int(KRelayGlobals::screenWidth());
    const int height = int(KRelayGlobals::screenHeight());
    ScalingParas* scaling = paras->getOutputParas()->getScalingParas();
    PipParas* pip = paras->getOutputParas()->getPipParas();
    const QSignalBlocker quietScaling(scaling);
    const QSignalBlocker quietPip(pip);
    scaling->setWindowWidth(nullptr, width);
    scaling->setWindowHeight(nullptr, height);
    pip->setIPWindowWidth(nullptr, width);
    pip->setIPWindowHeight(nullptr, height);
    replaceCurrentParas(paras);
}

void DeviceDataAdapterForKrelay::selectDevice(QList<DeviceBaseInfo> devices, DeviceSendCardAssociateBase* association)
{
    Q_UNUSED(devices)
    m_pSelectedParas = nullptr;
    if (!association || !association->getParas())
        return;
    // The association names the aggregate itself: no look-up by index under
    // some other port.
    DeviceSendCardParas* paras = association->getParas();
    m_pSelectedParas = paras;
    m_selectedDevice = paras->getDeviceBaseInfo();
    m_selectedDevice.setDeviceIDAssociate(association->m_listDeviceId);
    if (KRelayGlobals::isOnline()) {
        ST_AdapterSetting setting;
        setting.m_eTagApply = Tag_RefreshDevice;
        setting.m_eRollbackType = Rollback_None;
        setting.m_pDeviceParas = paras;
        setting.m_device = m_selectedDevice;
        queueAdapterSetting(setting);
        return;
    }
    emit sigGetSendDeviceParasListAcheived(paras);
}

void DeviceDataAdapterForKrelay::restoreSelectedParas(DeviceSendCardParas* paras, QList<signed char> ids)
{
    m_pSelectedParas = paras;
    m_selectedDevice = paras ? paras->getDeviceBaseInfo() : DeviceBaseInfo();
    m_selectedDevice.setDeviceIDAssociate(ids);
}

DeviceCapability* DeviceDataAdapterForKrelay::getDeviceCapability(const DeviceBase& target) const
{
    int modelId = 0;
    for (const DeviceBaseInfo& device : m_listDeviceInfo) {
        if (device.getCommPortName() == target.portName && quint8(device.getDeviceID()) == target.senderIndex) {
            modelId = device.getDevModelID();
            break;
        }
    }
    return capabilityOfModel(modelId);
}

// ---- setting queue ---------------------------------------------------------------------

bool DeviceDataAdapterForKrelay::queueAdapterSetting(ST_AdapterSetting setting)
{
    if (!m_pSettingThread || !m_pAccessor || !m_pAccessor->hasEquipment())
        return false;
    if (setting.m_device.getCommPortName().isEmpty()) {
        if (!m_pSelectedParas)
            return false;
        setting.m_device = m_selectedDevice;
    }
    if (!m_pSettingThread->addAdapterSetting(setting))
        return false;
    m_pSettingThread->setParas(m_pAccessor, m_mapDeviceSendCardParas, m_listDeviceInfo);
    m_pSettingThread->runAdapterSetting();
    return true;
}

void DeviceDataAdapterForKrelay::slotAdapterSettingThread()
{
    if (m_pSettingThread)
        m_pSettingThread->runAdapterSetting();
}

void DeviceDataAdapterForKrelay::slot_compltedExcuteAdapter(ST_AdapterSetting setting, bool success)
{
    // The success report comes from the setting worker, after the read-back.
    // A preset result goes to the preset record of the device it was for,
    // with its slot, so that no other device or slot is marked.
    const enum_TagApply tag = setting.m_eTagApply;
    if ((tag == Tag_LoadTemplate || tag == Tag_SaveTemplate || tag == Tag_DeleteTemplate) && setting.m_pDeviceParas) {
        if (templateParas* presets = setting.m_pDeviceParas->getTemplateParas()) {
            if (tag == Tag_LoadTemplate)
                emit presets->sigLoadTemplate(success);
            else if (tag == Tag_SaveTemplate)
                emit presets->sigSaveTemplate(success);
            else
                emit presets->sigDeleteTemplate(success);
            emit presets->sigTemplateResult(int(tag), setting.m_iValue, success);
        }
    }
    if (!success && setting.m_pDeviceParas && setting.m_pDeviceParas == m_pSelectedParas)
        emit sigGetSendDeviceParasListAcheivedFailed(setting.m_pDeviceParas);
    else if (success && setting.m_eTagApply == Tag_RefreshDevice)
        emit sigGetSendDeviceParasListAcheived(setting.m_pDeviceParas);
}

bool DeviceDataAdapterForKrelay::applyDevices(const QList<DeviceSendCardParas*>& devices)
{
    m_listApply.clear();
    for (DeviceSendCardParas* p : devices) {
        if (p)
            m_listApply.append(p);
    }
    return applyNextDevice();
}

void DeviceDataAdapterForKrelay::removeFirstApplyDevice()
{
    if (!m_listApply.isEmpty())
        m_listApply.removeFirst();
}

bool DeviceDataAdapterForKrelay::applyNextDevice()
{
    DeviceSendCardParas* next = m_listApply.isEmpty() ? nullptr : m_listApply.first();
    ST_AdapterSetting setting;
    setting.m_eTagApply = Tag_ApplyConfigFile;
    setting.m_eRollbackType = Rollback_None;
    setting.m_pDeviceParas = next;
    if (next)
        setting.m_device = next->getDeviceBaseInfo();
    if (next && queueAdapterSetting(setting))
        return true;
    // The main program waits for one of its two texts: it must not wait for ever.
    m_listApply.clear();
    TessmateConfig::writeTessmateConfig(TessmateConfig::getTessmateConfigFilePath(),
                                        QStringLiteral("KRelaySendFail"));
    return false;
}

} // namespace krelay
