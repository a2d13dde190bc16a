#include "MonitorDaraAccessor.h"

#include "HostSettings.h"
#include "KvThread.h"
#include "StatusHostLog.h"

#include "DevRegistry.h"
#include "InstanceServer.h"
#include "MonitorConfig.h"
#include "MonitorWatcher.h"
#include "PaxServerMessageProxy.h"

#include "AppointRefreshModel.h"
#include "CabinetInScreenModelData.h"
#include "ErrorRateModelData.h"
#include "MonitorConfigData.h"
#include "MonitorDataModel.h"
#include "MonitorRefreshResultMode.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "SendCardPortModelData.h"
#include "SerializeController.h"
#include "StatusModelController.h"
#include "StatusModelDataSet.h"

#include "DeviceSourceStateControllrt.h"
#include "HotbackStatusController.h"
#include "RefreshDevVersion.h"
#include "ScannerAndMonitorCardDataCOntroller.h"
#include "ScannerBoardErrorRate.h"
#include "ScannerBoardVersionController.h"
#include "SenderCardInfoController.h"
#include "SoftwareSpaceController.h"

#include <QTimer>

namespace {

// A signal of the proxy's thread, handed to the engine's slot on the engine's
// thread without its record.
template <typename Args>
void relayToEngine(PaxServerMessageProxy* proxy, void (IPaxServerBaseProxy::*signal)(void*, Args*),
                   MonitorDaraAccessor* engine, void (MonitorDaraAccessor::*slot)(void*, Args*))
{
    QObject::connect(
        proxy, signal, engine,
        [engine, slot](void*, Args*) {
            QMetaObject::invokeMethod(
                engine, [engine, slot] { (engine->*slot)(nullptr, nullptr); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

} // namespace

MonitorDaraAccessor::MonitorDaraAccessor(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<en_dev_Factory_Type>("en_dev_Factory_Type");
    qRegisterMetaType<AnswerOutcome>("AnswerOutcome");

    connectProxy();
    m_watcher = new MonitorWatcher(this);
    connect(m_watcher, &MonitorWatcher::siganl_stopMonitor, this, &MonitorDaraAccessor::slot_isStopMonitor);

    m_model = new StatusModelController;
    m_serializer = new SerializeController;
    m_serializer->modelController = m_model;

    IPaxServerBaseProxy* proxy = InstanceServer::getInstance();
    adoptPoller(en_Factory_HotbackStatus, new HotbackStatusController(proxy, en_Factory_HotbackStatus));
    adoptPoller(en_Factory_SoftwareSpace, new SoftwareSpaceController(proxy, en_Factory_SoftwareSpace));
    adoptPoller(en_Factory_ScannerAndMonitorCard,
                new ScannerAndMonitorCardDataCOntroller(proxy, en_Factory_ScannerAndMonitorCard));
    adoptPoller(en_Factory_ScannerBoardVersion,
                new ScannerBoardVersionController(proxy, en_Factory_ScannerBoardVersion));
    adoptPoller(en_Factory_SenderCardInfo, new SenderCardInfoController(proxy, en_Factory_SenderCardInfo));
    adoptPoller(en_Factory_RefreshDevVersion, new RefreshDevVersion(proxy, en_Factory_RefreshDevVersion));
    adoptPoller(en_Factory_ScannerBoardErrorRate, new ScannerBoardErrorRate(proxy, en_Factory_ScannerBoardErrorRate));
    adoptPoller(en_Factory_DeviceSourceState, new DeviceSourceStateControllrt(proxy, en_Factory_DeviceSourceState));

    m_ticker = new Kv::COMFUN::KvThread;
    m_ticker->setInterval(HostSettings::dispatchTickMs());
    connect(m_ticker, &Kv::COMFUN::KvThread::doInfo, this, &MonitorDaraAccessor::sendReadCmdThread,
            Qt::QueuedConnection);
    m_ticker->start(QThread::InheritPriority);

    m_refreshTimer = new QTimer(this);
    connect(m_refreshTimer, &QTimer::timeout, this, &MonitorDaraAccessor::timeoutRefresh);

    m_passWatchdog = new QTimer(this);
    m_passWatchdog->setSingleShot(true);
    connect(m_passWatchdog, &QTimer::timeout, this, &MonitorDaraAccessor::passTimedOut);

    m_watcher->watcherFile(MonitorConfig::getMonitorConfigFilePath());
}

MonitorDaraAccessor::~MonitorDaraAccessor()
{
    m_ticker->stop();
    delete m_ticker;
    m_ticker = nullptr;
    m_refreshTimer->stop();
    m_passWatchdog->stop();
    delete m_serializer;
    // The pollers first: their lanes may still report into the model.
    qDeleteAll(m_pollers);
    m_pollers.clear();
    delete m_model;
    qDeleteAll(m_stagedPorts);
    m_stagedPorts.clear();
}

void MonitorDaraAccessor::connectProxy()
{
    // The proxy emits on its own thread with records that live only while it
    // emits; the engine reads nothing of them, so only the fact crosses over.
    PaxServerMessageProxy* proxy = InstanceServer::getInstance();
    relayToEngine(proxy, &IPaxServerBaseProxy::CompleteConnectAllController, this,
                  &MonitorDaraAccessor::slot_CompleteConnectAllController);
    relayToEngine(proxy, &IPaxServerBaseProxy::EquipmentChangeEvent, this,
                  &MonitorDaraAccessor::slot_completeChangeDevice);
    relayToEngine(proxy, &IPaxServerBaseProxy::NotifyRegisterErrEvent, this,
                  &MonitorDaraAccessor::slot_notifyRegisterErrEvent);
    connect(DevRegistry::getInstance(), &DevRegistry::signal_registered, this,
            &MonitorDaraAccessor::slot_registeredAgain);
}

void MonitorDaraAccessor::adoptPoller(en_dev_Factory_Type type, HWDataControllerBase* poller)
{
    poller->modelController = m_model;
    connect(poller, &HWDataControllerBase::signal_completedReadData, this,
            &MonitorDaraAccessor::slot_completedReadData);
    connect(poller, &HWDataControllerBase::signal_resultProcess, this, &MonitorDaraAccessor::slot_resultProcess);
    m_pollers.insert(type, poller);
}

void MonitorDaraAccessor::setPoller(en_dev_Factory_Type type, HWDataControllerBase* poller)
{
    delete m_pollers.take(type);
    if (poller)
        adoptPoller(type, poller);
}

QList<enum_socket_cmd_Type> MonitorDaraAccessor::queuedCommands() const
{
    QMutexLocker lock(&m_queueMutex);
    return m_queue;
}

void MonitorDaraAccessor::readInfoResult(enum_socket_cmd_Type answer, AnswerOutcome outcome)
{
    emit signal_readInfoResult(answer, m_serializer->serializeServerMonitorData(answer), outcome);
}

void MonitorDaraAccessor::addCmd(enum_socket_cmd_Type cmd)
{
    int size = 0;
    {
        QMutexLocker lock(&m_queueMutex);
        // One full refresh waiting is enough: the timer and the clients would
        // otherwise pile them up during a pause or a slow refresh.
        if (cmd == Cmd_ScreenData && m_queue.contains(Cmd_ScreenData)) {
            qCDebug(lcStatusHost) << "a full refresh is already queued";
            return;
        }
        m_queue.append(cmd);
        size = m_queue.size();
    }
    qCDebug(lcStatusHost) << "HHHHHHHHHHH  1" << size << (m_busy ? "true" : "false") << int(cmd);
}

void MonitorDaraAccessor::slot_notifyCmd(enum_socket_cmd_Type cmd, QByteArray payload)
{
    if (m_registrationError) {
        m_registrationError = false;
        if (!DevRegistry::getInstance()->reRegister())
            m_registrationError = true;
        // The command is carried out all the same: whatever the registration
        // gave, the client waits for its answer.
    }
    m_serializer->deserializeServerMonitorData(cmd, payload);
    // The window asks for the reconnect as the command arrives, and a pass
    // still running holds the command in the queue: its answer is owed from
    // now on, or a connect that completes first would leave it unanswered.
    if (cmd == Cmd_ReconnectDevice)
        m_reconnectPending = true;
    addCmd(cmd);
}

void MonitorDaraAccessor::sortCmdList()
{
    QMutexLocker lock(&m_queueMutex);
    QList<enum_socket_cmd_Type> others;
    QList<enum_socket_cmd_Type> refreshes;
    for (enum_socket_cmd_Type cmd : qAsConst(m_queue))
        (cmd == Cmd_ScreenData ? refreshes : others).append(cmd);
    m_queue = others + refreshes;
}

void MonitorDaraAccessor::removeHead()
{
    QMutexLocker lock(&m_queueMutex);
    if (!m_queue.isEmpty())
        m_queue.removeFirst();
}

void MonitorDaraAccessor::clearScreens()
{
    m_model->getScreenModeData()->deleteScreenUnitModelDataList();
}

void MonitorDaraAccessor::sendReadCmdThread(bool finished)
{
    if (finished)
        return;
    if (m_paused) {
        if (m_pausedFor.isValid() && m_pausedFor.elapsed() > HostSettings::pauseLimitMs()) {
            qCWarning(lcStatusHost, "statushost: a pause outlived its limit of %d ms; polling resumes",
                      HostSettings::pauseLimitMs());
            slot_isStopMonitor(false);
            return;
        }
        readInfoResult(Cmd_MonitorStopped);
        qCDebug(lcStatusHost) << "stop monitor";
        return;
    }
    {
        QMutexLocker lock(&m_queueMutex);
        if (m_queue.isEmpty() || m_busy)
            return;
    }
    m_busy = true;
    if (m_devicesChanged) {
        m_devicesChanged = false;
        updateSendCardModel();
    }
    sortCmdList();
    int size = 0;
    {
        QMutexLocker lock(&m_queueMutex);
        m_currentCmd = m_queue.first();
        size = m_queue.size();
    }
    qCDebug(lcStatusHost) << " send Cmd:" << int(m_currentCmd) << "     " << size;

    switch (m_currentCmd) {
    case Cmd_MonitorConfig:
        applyRefreshSetting();
        readInfoResult(Cmd_MonitorConfig);
        removeHead();
        m_busy = false;
        return;
    case Cmd_ScreenData:
        m_retries = 0;
        clearScreens();
        removeHead();
        startController(en_Factory_DeviceSourceState);
        return;
    case Cmd_ErrorRateData:
        m_errorRateReads = 1;
        removeHead();
        startController(en_Factory_ScannerBoardErrorRate);
        return;
    case Cmd_SenderVersion:
    case Cmd_AllVersion:
        m_model->deleteListFirmwareVersionInfo();
        removeHead();
        startController(en_Factory_SenderCardInfo);
        return;
    case Cmd_ScannerVersion:
        qCDebug(lcStatusHost) << "m_StatusModel::  " << m_model->getListFirmwareVersionInfo().size();
        m_model->deleteListFirmwareVersionInfo();
        qCDebug(lcStatusHost) << "m_StatusModel:: 11 " << m_model->getListFirmwareVersionInfo().size();
        removeHead();
        startController(en_Factory_ScannerBoardVersion);
        return;
    case Cmd_ReconnectDevice:
        // Owed since it arrived (slot_notifyCmd); the next connect answers it.
        break;
    case Cmd_UserConfigure:
        readInfoResult(Cmd_UserConfigure);
        break;
    default:
        break;
    }
    removeHead();
    m_busy = false;
}

bool MonitorDaraAccessor::startController(en_dev_Factory_Type type)
{
    HWDataControllerBase* poller = m_pollers.value(type);
    if (!poller) {
        // A command left waiting for a pass that never starts would hold the engine.
        if (m_busy && !passRunning())
            failCommand();
        return false;
    }
    m_expectedKind = int(type);
    m_passWatchdog->start(HostSettings::passWatchdogMs());
    poller->readDeviceInfo(type);
    return true;
}

void MonitorDaraAccessor::passTimedOut()
{
    if (!passRunning())
        return;
    qCWarning(lcStatusHost, "statushost: poller %d did not end its pass within %d ms; the command fails",
              m_expectedKind, HostSettings::passWatchdogMs());
    slot_completedReadData(false, en_dev_Factory_Type(m_expectedKind));
}

void MonitorDaraAccessor::slot_resultProcess(enum_socket_cmd_Type readType)
{
    Q_UNUSED(readType)
    readInfoResult(Cmd_RefreshResult);
}

void MonitorDaraAccessor::finishCommand()
{
    m_busy = false;
}

void MonitorDaraAccessor::failCommand()
{
    MonitorRefreshResultMode* result = m_model->getRefreshResult();
    result->setReadType(m_currentCmd);
    result->setRefreshSuccessfull(false);
    result->setRefreshing(false);
    readInfoResult(Cmd_RefreshResult);
    finishCommand();
    switch (m_currentCmd) {
    case Cmd_ScreenData:
        readInfoResult(Cmd_SendCardRefresh, AnswerOutcome::Failed);
        readInfoResult(Cmd_ScreenData, AnswerOutcome::Failed);
        break;
    case Cmd_ErrorRateData:
    case Cmd_SenderVersion:
    case Cmd_ScannerVersion:
    case Cmd_AllVersion:
        // The pages that asked wait for this answer, not for the refresh result.
        readInfoResult(m_currentCmd, AnswerOutcome::Failed);
        break;
    default:
        break;
    }
}

void MonitorDaraAccessor::slot_completedReadData(bool ok, en_dev_Factory_Type type)
{
    qCDebug(lcStatusHost) << "QQQQQQQQQQQQQQQQQQ" << (ok ? "true" : "false") << "  " << int(type);
    if (!passRunning() || int(type) != m_expectedKind) {
        // A pass the current command does not wait for: one the watchdog gave
        // up on, or a poller run by another road.
        qCDebug(lcStatusHost) << "ignoring the end of a pass of poller" << int(type);
        return;
    }
    m_passWatchdog->stop();
    m_expectedKind = NoPass;

    if (!ok) {
        if (m_currentCmd == Cmd_ScreenData && canRetryRefresh()) {
            ++m_retries;
            // The failed attempt's screens go: poller 1 reads them anew.
            clearScreens();
            startController(en_Factory_DeviceSourceState);
            return;
        }
        failCommand();
        return;
    }

    switch (type) {
    case en_Factory_DeviceSourceState:
        startController(en_Factory_HotbackStatus);
        break;
    case en_Factory_HotbackStatus:
        startController(en_Factory_SoftwareSpace);
        break;
    case en_Factory_SoftwareSpace:
        startController(en_Factory_ScannerAndMonitorCard);
        break;
    case en_Factory_ScannerAndMonitorCard:
        finishCommand();
        readInfoResult(Cmd_SendCardRefresh);
        readInfoResult(Cmd_ScreenData);
        break;
    case en_Factory_SenderCardInfo:
        if (m_currentCmd == Cmd_AllVersion) {
            startController(en_Factory_ScannerBoardVersion);
        } else {
            finishCommand();
            readInfoResult(Cmd_SenderVersion);
        }
        break;
    case en_Factory_ScannerBoardVersion:
        finishCommand();
        readInfoResult(m_currentCmd == Cmd_AllVersion ? Cmd_AllVersion : Cmd_ScannerVersion);
        break;
    case en_Factory_ScannerBoardErrorRate:
        if (getCheckErrorRateNum() > m_errorRateReads) {
            ++m_errorRateReads;
            startController(en_Factory_ScannerBoardErrorRate);
            return;
        }
        finishErrorRateCheck();
        break;
    default:
        finishCommand();
        break;
    }
}

void MonitorDaraAccessor::finishErrorRateCheck()
{
    for (ScreenUnitModelData* screen : m_model->getScreenModeData()->getListScreenUnitModelData()) {
        for (CabinetInScreenModelData* cabinet : screen->getListModelScanCardUnion()) {
            StatusModelDataSet* set = cabinet->getMonitorDataModel();
            MonitorDataModel* card = set ? set->scannerMonitorData() : nullptr;
            ErrorRateModelData* record = card ? card->getErrorRateModelData() : nullptr;
            if (!record)
                continue;
            const QList<int> readings = record->getErrorRateList();
            const int n = readings.size();
            if (n >= 1)
                record->setFirstErrorCount(readings.at(0));
            if (n >= 2)
                record->setSecondErrorCount(readings.at(1));
            if (n >= 3)
                record->setThirdErrorCount(readings.at(2));
            if (n >= 4)
                record->setFourthErrorCount(readings.at(3));
            if (n == 5)
                record->setFifthErrorCount(readings.at(4));
            if (n >= 1)
                record->setIsValid(true);
            record->setErrorRateList(QList<int>());
        }
    }
    QList<AppointRefreshModel*> appointed = m_model->getAppointRefreshList();
    for (int i = 0; i < appointed.size(); ++i) {
        if (appointed.at(i)->selectType() == appointRefreshScreen) {
            // The controller frees the entry that leaves its list.
            appointed.removeAt(i);
            m_model->setAppointRefreshList(appointed);
            break;
        }
    }
    finishCommand();
    readInfoResult(Cmd_ErrorRateData);
}

void MonitorDaraAccessor::timeoutRefresh()
{
    qCDebug(lcStatusHost) << "timeoutRefresh::::::<<<<<<<<<<<<<<<<<<<";
    addCmd(Cmd_ScreenData);
}

void MonitorDaraAccessor::applyRefreshSetting()
{
    const MonitorConfigData* config = m_model->getMonitorConfigData();
    if (config->getIsAutoRefresh()) {
        // A cycle of 0 would queue a refresh on every turn of the event loop.
        m_refreshTimer->setInterval(qMax(config->getRefreshCycle(), HostSettings::MinRefreshCycleMs));
        m_refreshTimer->start();
    } else {
        m_refreshTimer->stop();
    }
}

bool MonitorDaraAccessor::canRetryRefresh() const
{
    const int allowed = qBound(0, m_model->getMonitorConfigData()->getRetryTime(), HostSettings::MaxRetryTime);
    return m_retries < allowed;
}

// The count the user chose for the check, also before the first
// configuration save gives the server its screens.
int MonitorDaraAccessor::getCheckErrorRateNum() const
{
    for (const AppointRefreshModel* appointed : m_model->getAppointRefreshList()) {
        if (appointed->selectType() == appointRefreshScreen)
            return qBound(HostSettings::MinErrorRateReads, appointed->getCheckErrorRateNum(),
                          HostSettings::MaxErrorRateReads);
    }
    return HostSettings::MinErrorRateReads;
}

void MonitorDaraAccessor::slot_isStopMonitor(bool stop)
{
    m_paused = stop;
    if (stop) {
        m_pausedFor.start();
        return;
    }
    m_pausedFor.invalidate();
    readInfoResult(Cmd_MonitorResumed);
}

void MonitorDaraAccessor::slot_CompleteConnectAllController(void* sender, EventArgs* args)
{
    Q_UNUSED(sender)
    Q_UNUSED(args)
    qCDebug(lcStatusHost) << "slot_CompleteConnectAllController<<<<<<<<<<<<<<<<<<<";
    if (m_reconnectPending) {
        readInfoResult(Cmd_ReconnectDevice);
        m_reconnectPending = false;
        qCDebug(lcStatusHost) << "notify<<<<<<<<<<<<<<<<<<<";
    }
    refreshDeviceList();
}

void MonitorDaraAccessor::slot_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args)
{
    Q_UNUSED(sender)
    Q_UNUSED(args)
    qCWarning(lcStatusHost, "statushost: the communication server reported a registration error");
    m_registrationError = true;
    refreshDeviceList();
    // A running pass still ends (its requests fail) and ends its command.
    if (!passRunning())
        m_busy = false;
}

void MonitorDaraAccessor::slot_completeChangeDevice(void* sender, EventArgs* args)
{
    Q_UNUSED(sender)
    Q_UNUSED(args)
}

void MonitorDaraAccessor::slot_registeredAgain()
{
    m_registrationError = false;
}
