// DeviceDataAdapter: the link to the communication server, the restart of
// the server and its sibling programs, the device list, keys, lookups, the
// relays of the proxy's signals and the dispatch of the accessors' results.

#include "DeviceDataAdapter.h"

#include <QPointer>
#include <QTimer>

#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "EventArgs.h"
#include "EquipmentInfo.h"
#include "InstanceServer.h"
#include "LinkSettings.h"
#include "NotifyRegisterErrorEventArgs.h"
#include "PaxServerMessageProxy.h"
#include "ProcessControl.h"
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

DeviceDataAdapter* DeviceDataAdapter::s_instance = nullptr;

namespace {

constexpr int kWaitPassMs = 100;
constexpr int kPollMs = 10;

} // namespace

QString DeviceDataAdapter::serverProgramName()
{
    return QStringLiteral("HalvServerProvider");
}

QString DeviceDataAdapter::toolProgramName()
{
    return QStringLiteral("LumaTuner");
}

QString DeviceDataAdapter::monitorProgramName()
{
    return QStringLiteral("statushost");
}

DeviceDataAdapter* DeviceDataAdapter::getInstance()
{
    if (!s_instance)
        s_instance = new DeviceDataAdapter;
    return s_instance;
}

void DeviceDataAdapter::deleteInstance()
{
    DeviceDataAdapter* instance = s_instance;
    s_instance = nullptr;
    delete instance;
}

DeviceDataAdapter::DeviceDataAdapter() = default;

DeviceDataAdapter::~DeviceDataAdapter()
{
    unRegisterServer();
    releaseAccessors();
    for (const QPointer<ResultDataOfDevice>& result : qAsConst(m_releasedResults))
        delete result.data();
    m_releasedResults.clear();
    qDeleteAll(capabilities);
    capabilities.clear();
    qDeleteAll(propertyData);
    propertyData.clear();
    qDeleteAll(knownDevices);
    knownDevices.clear();
    delete receivingCardBaseMessage;
    receivingCardBaseMessage = nullptr;
    delete currentDevice;
    currentDevice = nullptr;
    // The target copies are children of the adapter and go with it.
}

// ---- link --------------------------------------------------------------------

QString DeviceDataAdapter::programFolderOf(const QString& serverPath)
{
    if (serverPath.isEmpty())
        return QString();
    QDir folder = QFileInfo(serverPath).absoluteDir();
    if (!folder.cdUp())
        return QString();
    return folder.absolutePath();
}

bool DeviceDataAdapter::initServerLink(QString serverPath)
{
    m_programFolder = programFolderOf(serverPath);
    restartServerProgram(serverPath);
    waitUntil(m_waits.afterRestartMs, [this] { return serverWindowAnswers(); });
    const bool registered = startServerLink();
    createScannerAccessor();
    createSendCardAccessor();
    return registered;
}

bool DeviceDataAdapter::reconnectServer(QString serverPath)
{
    m_programFolder = programFolderOf(serverPath);
    restartServerProgram(serverPath);
    waitUntil(m_waits.inReconnectMs, [this] { return serverWindowAnswers(); });
    return registerServer();
}

bool DeviceDataAdapter::startServerLink()
{
    // From here the adapter runs over a link of its own: a proxy handed in is let go.
    if (proxy && !ownsLink())
        unRegisterServer();
    if (!linkThread) {
        linkThread = new QThread;
        linkThread->setObjectName(QStringLiteral("DeviceDataAdapter link"));
    }
    PaxServerMessageProxy* link = InstanceServer::getInstance();
    // A repeated start keeps the thread and the proxy it already carries.
    if (link->thread() != linkThread) {
        if (link->thread() == QThread::currentThread()) {
            link->moveToThread(linkThread);
        } else {
            qCWarning(lcScreenSend, "DeviceDataAdapter: the server proxy lives on a foreign thread; no link");
            return false;
        }
    }
    proxy = link;
    connectProxyRelays();
    if (!linkThread->isRunning())
        linkThread->start(QThread::InheritPriority);
    link->Initalize();
    waitUntil(m_waits.afterInitalizeMs, [this] { return proxyWindowExists(); });
    return registerServer();
}

bool DeviceDataAdapter::registerServer()
{
    if (!proxy)
        return false;
    QString version;
    const bool registered = proxy->Register(QString(), &version);
    qCDebug(lcScreenSend).noquote() << "res =" << (registered ? "true" : "false");
    if (registered)
        proxy->ConnectController();
    return registered;
}

void DeviceDataAdapter::unRegisterServer()
{
    IPaxServerBaseProxy* link = proxy;
    if (link)
        link->UnRegister();
    if (!ownsLink()) {
        // A proxy handed in stays its owner's to end; the accessors stay over it.
        proxy = nullptr;
        return;
    }
    if (link) {
        if (m_waits.unregisterMs > 0)
            QThread::msleep(ulong(m_waits.unregisterMs));
        link->Terminate();
    }
    // The proxy lives on the link thread: the thread ends before the proxy goes.
    if (linkThread) {
        linkThread->quit();
        linkThread->wait();
        delete linkThread;
        linkThread = nullptr;
    }
    if (link) {
        proxy = nullptr;
        InstanceServer::deleteInstance();
        // The accessors were made over that proxy: the next link makes its own.
        releaseAccessors();
    }
}

void DeviceDataAdapter::releaseAccessors()
{
    if (m_runActive) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: the link closed during an update run; the run ends");
        finishRun();
    }
    for (QObject* accessor : {static_cast<QObject*>(scannerAccessor), static_cast<QObject*>(sendCardAccessor)}) {
        if (!accessor)
            continue;
        disconnect(accessor, nullptr, this, nullptr);
        // Their lanes may still hold requests in flight: they go from the event loop.
        accessor->deleteLater();
    }
    scannerAccessor = nullptr;
    sendCardAccessor = nullptr;
}

bool DeviceDataAdapter::ConnectController()
{
    return proxy && proxy->ConnectController();
}

bool DeviceDataAdapter::isServerConnected()
{
    return proxy && !proxy->EquipmentTable().isEmpty();
}

void DeviceDataAdapter::setServerProxyForTest(IPaxServerBaseProxy* testProxy)
{
    if (!testProxy) {
        if (!ownsLink())
            proxy = nullptr;
        return;
    }
    if (proxy)
        unRegisterServer();
    proxy = testProxy;
    connectProxyRelays();
    createScannerAccessor();
    createSendCardAccessor();
}

void DeviceDataAdapter::connectProxyRelays()
{
    // The proxy's records live only while it emits, on its own thread: the
    // relay takes a copy there and hands the copy on in the GUI thread.
    // Made anew on every start, so that a repeated start never doubles them.
    disconnect(proxy, &IPaxServerBaseProxy::CompleteConnectAllController, this, nullptr);
    disconnect(proxy, &IPaxServerBaseProxy::NotifyRegisterErrEvent, this, nullptr);
    connect(
        proxy, &IPaxServerBaseProxy::CompleteConnectAllController, this,
        [this](void* sender, EventArgs* args) {
            EventArgs copy = args ? *args : EventArgs();
            QMetaObject::invokeMethod(
                this, [this, sender, copy]() mutable { on_completeConnectAllController(sender, &copy); },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(
        proxy, &IPaxServerBaseProxy::NotifyRegisterErrEvent, this,
        [this](void* sender, NotifyRegisterErrorEventArgs* args) {
            NotifyRegisterErrorEventArgs copy = args ? *args : NotifyRegisterErrorEventArgs();
            QMetaObject::invokeMethod(
                this, [this, sender, copy]() mutable { slot_notifyRegisterErrEvent(sender, &copy); },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void DeviceDataAdapter::createScannerAccessor()
{
    if (scannerAccessor)
        return;
    scannerAccessor = new ScannerAccessor(proxy);
    connect(scannerAccessor, &ScannerAccessor::CompleteReadScannerEventHandler, this,
            &DeviceDataAdapter::CompleteReadOneScannerEventHandler);
    connect(scannerAccessor, &ScannerAccessor::CompleteAllScannerEventHandler, this,
            &DeviceDataAdapter::CompleteOneDeviceScannerEventHandler);
    connect(scannerAccessor, &ScannerAccessor::OnNotifyCompletedEvent, this, &DeviceDataAdapter::NotifyCompletedEvent);
    connect(scannerAccessor, &ScannerAccessor::signal_scannerSaveParamCompleted, this,
            &DeviceDataAdapter::signal_scannerSaveParamCompleted);
}

void DeviceDataAdapter::createSendCardAccessor()
{
    if (sendCardAccessor)
        return;
    sendCardAccessor = new SendCardAccessor(proxy);
    connect(sendCardAccessor, &SendCardAccessor::OnNotifyCompletedEvent, this,
            &DeviceDataAdapter::NotifyCompletedEvent);
    connect(sendCardAccessor, &SendCardAccessor::signal_curMirrorData, this,
            &DeviceDataAdapter::slot_completedMirrorData);
    connect(sendCardAccessor, &SendCardAccessor::signal_curPortMirrorEnd, this,
            &DeviceDataAdapter::slot_completedCurPortEnd);
}

// ---- waits -------------------------------------------------------------------

bool DeviceDataAdapter::waitUntil(int ms, const std::function<bool()>& ready)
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

bool DeviceDataAdapter::serverWindowAnswers() const
{
    return winmsg::FindWindowW(LinkSettings::serverWindowTitle()) != 0;
}

bool DeviceDataAdapter::proxyWindowExists() const
{
    return proxy && proxy->hasLinkWindow();
}

int DeviceDataAdapter::waitPasses(int ms)
{
    return qMax(ms, 0) / kWaitPassMs + 1;
}

void DeviceDataAdapter::waitMs(int ms)
{
    const int passes = waitPasses(ms);
    for (int i = 0; i < passes; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(kWaitPassMs);
    }
}

// ---- sibling programs ----------------------------------------------------------

bool DeviceDataAdapter::restartServerProgram(QString serverPath)
{
    // The siblings stopped are those under the folder of the server started.
    if (!serverPath.isEmpty())
        m_programFolder = programFolderOf(serverPath);
    QString toolPath;
    QString monitorPath;
    QString serverFound;
    const bool toolWasRunning = killProcessByName(ProcessControl::executableName(toolProgramName()), &toolPath);
    const bool monitorWasRunning =
        killProcessByName(ProcessControl::executableName(monitorProgramName()), &monitorPath);
    killProcessByName(ProcessControl::executableName(serverProgramName()), &serverFound);

    startProgramDetached(serverPath);
    waitUntil(m_waits.inRestartMs, [this] { return serverWindowAnswers(); });

    if (toolWasRunning)
        startProgramDetached(toolPath);
    if (monitorWasRunning)
        startProgramDetached(monitorPath);
    return false;
}

bool DeviceDataAdapter::killProcessByName(QString name, QString* path)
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

QString DeviceDataAdapter::getProcessPath(qint64 pid)
{
    return ProcessControl::exePath(pid);
}

void DeviceDataAdapter::startProgramDetached(QString path)
{
    if (path.isEmpty()) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: no path to start a program from");
        return;
    }
    if (!ProcessControl::startDetached(path))
        qCWarning(lcScreenSend).noquote() << "DeviceDataAdapter: could not start" << path;
}

// ---- device list and lookups ---------------------------------------------------

void DeviceDataAdapter::updateDeviceList(QList<DeviceBaseInfo*>* out)
{
    qDeleteAll(knownDevices);
    knownDevices.clear();
    if (!isServerConnected())
        return;

    const QMap<QString, EquipmentInfo*> table = proxy->EquipmentTable();
    for (auto port = table.constBegin(); port != table.constEnd(); ++port) {
        const EquipmentInfo* info = port.value();
        if (!info)
            continue;
        const int moduleId = info->moduleID();
        const int count = info->equipTypeCount();

        DeviceBaseInfo model;
        bool matched = false;
        for (auto it = capabilities.constBegin(); it != capabilities.constEnd(); ++it) {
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
            knownDevices.append(device);
        }
    }
    if (!out)
        return;
    for (const DeviceBaseInfo* device : qAsConst(knownDevices))
        out->append(new DeviceBaseInfo(*device));
}

DeviceBaseInfo* DeviceDataAdapter::getDevice(int index)
{
    return index >= 0 && index < knownDevices.size() ? knownDevices.at(index) : nullptr;
}

void DeviceDataAdapter::getDevicePropertyData(int index, DevicePropertyData*& out)
{
    out = nullptr;
    const DeviceBaseInfo* device = getDevice(index);
    if (!device)
        return;
    out = findDevicePropertyData(getDeviceKey(device->getCommPortName(), device->getDeviceID()));
}

void DeviceDataAdapter::getDevicePropertyData(DeviceBaseInfo* device, DevicePropertyData*& out)
{
    out = nullptr;
    if (!device)
        return;
    for (int i = 0; i < knownDevices.size(); ++i) {
        const DeviceBaseInfo* known = knownDevices.at(i);
        if (known->getDevModelID() == device->getDevModelID() && known->getCommPortName() == device->getCommPortName()
            && known->getDeviceID() == device->getDeviceID()) {
            getDevicePropertyData(i, out);
            return;
        }
    }
}

DevicePropertyData* DeviceDataAdapter::findDevicePropertyData(QString deviceKey)
{
    return propertyData.value(deviceKey, nullptr);
}

QString DeviceDataAdapter::getDeviceKey(QString commPort, int deviceIndex)
{
    return commPort + QLatin1Char('-') + QString::number(int(static_cast<signed char>(deviceIndex)));
}

QString DeviceDataAdapter::getCabinetKey(int port, int connectIndex)
{
    return QString::number(port) + QLatin1Char('-') + QString::number(connectIndex);
}

void DeviceDataAdapter::setDeviceCapabilityMap(QMap<int, DeviceCapability*> map)
{
    // A caller may still hold a copy handed out before.
    for (DeviceCapability* old : qAsConst(capabilities)) {
        if (old)
            old->deleteLater();
    }
    capabilities.clear();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!it.value())
            continue;
        auto* copy = new DeviceCapability;
        *copy = *it.value();
        capabilities.insert(it.key(), copy);
    }
}

DeviceCapability* DeviceDataAdapter::getDeviceCapability(DeviceBase address)
{
    int type = 0;
    for (const DeviceBaseInfo* device : qAsConst(knownDevices)) {
        if (device->getCommPortName() == address.portName && quint8(device->getDeviceID()) == quint8(address.senderIndex)) {
            type = device->getDevModelID();
            break;
        }
    }
    return capabilities.value(type, nullptr);
}

// ---- relays and the result dispatch --------------------------------------------

void DeviceDataAdapter::on_completeConnectAllController(void* sender, EventArgs* args)
{
    emit signals_completeConnectAllController(sender, args);
}

void DeviceDataAdapter::slot_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args)
{
    emit signals_notifyRegisterErrEvent(sender, args);
}

void DeviceDataAdapter::NotifyCompletedEvent(ResultDataBase* result)
{
    if (!result)
        return;
    auto* deviceResult = qobject_cast<ResultDataOfDevice*>(result);
    if (!deviceResult) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: a result without operation kinds is dropped");
        result->deleteLater();
        return;
    }
    // Copied first: a receiver of the signal may free the result.
    const ResultOperationFlags kinds = deviceResult->operationFlags;
    const bool isWrite = deviceResult->isWrite();
    const bool fromScanner = sender() && sender() == scannerAccessor;
    // The run's steps are told apart from other operations by the step awaited.
    const bool baseInfoStep =
        m_runActive && m_runStep == RunStep::BaseInfo && !isWrite && kinds.deviceInfoRead && !fromScanner;
    const bool edidStep = m_runActive && m_runStep == RunStep::Edid && !isWrite && kinds.edidRead && !fromScanner;

    if (deviceResult->resultType() != ResultSuccess) {
        if (fromScanner && m_scannerStarting)
            m_scannerStartRefused = true;
        if (baseInfoStep) {
            emitCompletion(deviceResult);
            baseInfoReadFailed();
            return;
        }
        if (edidStep) {
            emitCompletion(deviceResult);
            edidReadFailed();
            return;
        }
        cardOperationFailed(*deviceResult);
        emitCompletion(deviceResult);
        return;
    }

    if (isWrite) {
        const bool sendCardWrite = kinds.edidWritten || kinds.sourceTypeSet || kinds.audioControlSet || kinds.hueSet
                                   || kinds.saturationSet || kinds.contrastSet || kinds.scalingWritten
                                   || kinds.dviOffsetXWritten || kinds.dviOffsetYWritten;
        const bool receivingCardWrite =
            kinds.globalBrightnessWritten || kinds.redBrightnessWritten || kinds.greenBrightnessWritten
            || kinds.blueBrightnessWritten || kinds.gainWritten || kinds.gammaWritten
            || (kinds.colorTempRedWritten && kinds.colorTempVRedWritten && kinds.colorTempGreenWritten
                && kinds.colorTempBlueWritten);
        if (sendCardWrite && !fromScanner)
            updateSendCardWriteResult(kinds);
        else if (receivingCardWrite)
            updateScanBoardParamCacheOfTargets(&kinds);
        emitCompletion(deviceResult);
        return;
    }

    // The result goes out before the run moves on, so that it precedes the run's end signal.
    emitCompletion(deviceResult);
    if (baseInfoStep)
        baseInfoReadSucceeded();
    else if (edidStep)
        edidReadSucceeded();
}

void DeviceDataAdapter::releaseResult(ResultDataOfDevice* result)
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

void DeviceDataAdapter::emitCompletion(ResultDataOfDevice* result)
{
    QPointer<ResultDataOfDevice> guard(result);
    emit signals_NotifyCompletedEvent(this, result);
    // Receivers that free the record themselves still may; otherwise it
    // goes once every receiver has seen it.
    if (guard)
        releaseResult(result);
}
