#include "MonitorServiceController.h"

#include "DevXmlserialize.h"
#include "DeviceCapability.h"
#include "MonitorClientProxy.h"
#include "MonitorRefreshResultMode.h"
#include "MonitorSocketName.h"
#include "MonitoringLog.h"
#include "ProcessControl.h"
#include "ProcessInitiation.h"
#include "ProcessWatch.h"
#include "ProgramFolder.h"
#include "SerializeController.h"
#include "StatusModelController.h"

#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr int ServerProbeIntervalMs = 100;
// Far beyond any configuration the pages can make; a larger file is no
// configuration of ours and is not parsed.
constexpr qint64 MaxMonitorConfigBytes = 8 * 1024 * 1024;

// The status texts are the main window's: they keep its translation context.
struct MonitorTexts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// Milliseconds on the monotonic clock.
qint64 monotonicMs()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

bool isRelayedCommand(enum_socket_cmd_Type cmd)
{
    switch (cmd) {
    case Cmd_MonitorConfig:
    case Cmd_MonitorData:
    case Cmd_ScreenData:
    case Cmd_ErrorRateData:
    case Cmd_SenderVersion:
    case Cmd_ScannerVersion:
    case Cmd_AllVersion:
    case Cmd_ReconnectDevice:
    case Cmd_SendCardRefresh:
    case Cmd_SendCardData:
        return true;
    default:
        return false;
    }
}

int& restartRetryMs()
{
    static int ms = 60000;
    return ms;
}

} // namespace

int MonitorServiceController::serverRestartRetryMs()
{
    return restartRetryMs();
}

void MonitorServiceController::setServerRestartRetryMs(int ms)
{
    restartRetryMs() = ms;
}

MonitorServiceController::MonitorServiceController(QObject* parent)
    : QObject(parent)
    , m_pModelController(new StatusModelController)
    , m_serverWatch(new ProcessWatch(this))
{
    connect(m_serverWatch, &ProcessWatch::exited, this, &MonitorServiceController::serverEnded);
}

MonitorServiceController::~MonitorServiceController()
{
    // The link first: its ticks use the controller.
    delete m_pClient;
    delete m_pSerializer;
    delete m_pModelController;
}

void MonitorServiceController::checkConnection(const QMetaObject::Connection& connection, const char* name)
{
    if (!connection)
        m_failedConnections.append(QString::fromLatin1(name));
}

SerializeController* MonitorServiceController::serializer()
{
    // Lives as long as the service, bound to its model controller.
    if (!m_pSerializer) {
        m_pSerializer = new SerializeController;
        m_pSerializer->modelController = m_pModelController;
    }
    return m_pSerializer;
}

QString MonitorServiceController::monitorConfigFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config.cfg");
}

QString MonitorServiceController::serverProgram()
{
    return ProgramFolder::path() + QLatin1Char('/') + ProcessInitiation::monitorServerPath();
}

void MonitorServiceController::start()
{
    if (m_state != State::Idle)
        return;
    m_state = State::Starting;
    // No pause is ended here: one left behind by an earlier main program
    // ended when this one started, and one held now belongs to a hardware
    // action of the window that is still running.

    // Only a server of this program folder counts as ours; the server keeps
    // itself to one instance per user session, so a second start there ends
    // at once.
    if (!startServerProgram()) {
        QTimer::singleShot(0, this, [this] { finishStart(false); });
        return;
    }
    // Waits on the server's socket, not on the clock: the window stays
    // responsive and goes on as soon as the server listens.
    m_waitStart = monotonicMs();
    QTimer::singleShot(0, this, &MonitorServiceController::probeServer);
}

bool MonitorServiceController::startServerProgram()
{
    const QString program = serverProgram();
    const QString name = QFileInfo(program).fileName();
    if (!ProcessControl::findByNameUnder(name, ProgramFolder::path()).isEmpty()) {
        watchServer();
        return true;
    }
    // The program receives its own full path as argument.
    qint64 started = 0;
    if (!ProcessControl::startDetached(program, {program}, &started)) {
        qCWarning(lcMonitoring) << "cannot start the monitor server" << program;
        return false;
    }
    watchServer(started);
    return true;
}

qint64 MonitorServiceController::watchedServerPid() const
{
    return m_serverWatch->pid();
}

void MonitorServiceController::watchServer(qint64 startedPid)
{
    if (m_serverWatch->isAlive() && (startedPid <= 0 || m_serverWatch->pid() == startedPid))
        return;
    if (startedPid > 0 && m_serverWatch->watch(startedPid))
        return;
    m_serverWatch->stop();
    // The newest of them: an older one still there is on its way out.
    const QList<ProcessEntry> running
        = ProcessControl::findByNameUnder(QFileInfo(serverProgram()).fileName(), ProgramFolder::path());
    for (int i = running.size() - 1; i >= 0; --i) {
        if (m_serverWatch->watch(running.at(i).pid))
            break;
    }
}

// Seen as it happens, whatever the pages do: the values are no longer live,
// and the server is started again by the road of the service's start.
void MonitorServiceController::serverEnded(qint64 pid)
{
    qCWarning(lcMonitoring) << "the monitor server (pid" << pid << ") has ended";
    if (m_state != State::Started) {
        // The start's own wait for the socket decides.
        watchServer();
        return;
    }
    // Another one of this folder may have taken its place (the
    // communication server's restart starts it again).
    watchServer();
    if (m_pClient)
        m_pClient->serverEnded();
    else
        reportLinkDown();
    if (m_serverWatch->isAlive())
        return;
    startServerAgain();
}

// Both roads that find the server gone start it here: at most
// MaxServerRestarts times per outage, and the operator is told of each
// start. False once the outage had its starts.
bool MonitorServiceController::startServerAgain()
{
    if (m_restarts >= MaxServerRestarts) {
        qCWarning(lcMonitoring) << "the monitor server was started" << m_restarts << "times and is gone again";
        return false;
    }
    ++m_restarts;
    qCWarning(lcMonitoring) << "the monitor server is gone: starting it again," << m_restarts << "of"
                            << MaxServerRestarts;
    if (startServerProgram())
        emit statusMessage(MonitorTexts::tr("监控服务已退出，正在重新启动。"), true);
    return true;
}

// While the link stays down and no server of this folder runs, the server is
// started again by the road of the service's start; the link connects on its
// own once the server listens.
void MonitorServiceController::restartServerIfGone()
{
    m_restartPending = false;
    if (!m_linkDownReported || m_state != State::Started)
        return;
    const QString name = QFileInfo(serverProgram()).fileName();
    if (ProcessControl::findByNameUnder(name, ProgramFolder::path()).isEmpty()) {
        // Past the bound the server stays down, and is no longer looked for.
        if (!startServerAgain())
            return;
    } else {
        watchServer();
    }
    m_restartPending = true;
    QTimer::singleShot(serverRestartRetryMs(), this, &MonitorServiceController::restartServerIfGone);
}

void MonitorServiceController::probeServer()
{
    auto* probe = new QLocalSocket(this);
    connect(probe, &QLocalSocket::connected, this, [this, probe] {
        probe->disconnect(this);
        probe->abort();
        probe->deleteLater();
        finishStart(true);
    });
    connect(probe, &QLocalSocket::errorOccurred, this, [this, probe](QLocalSocket::LocalSocketError) {
        probe->disconnect(this);
        probe->deleteLater();
        if (m_state != State::Starting)
            return;
        if (monotonicMs() - m_waitStart >= ServerStartBoundMs) {
            finishStart(false);
            return;
        }
        QTimer::singleShot(ServerProbeIntervalMs, this, &MonitorServiceController::probeServer);
    });
    probe->connectToServer(MonitorSocketName::path());
}

void MonitorServiceController::finishStart(bool serverAnswered)
{
    if (m_state != State::Starting)
        return;
    if (!serverAnswered) {
        // The link keeps its requests and connects once the server listens.
        qCWarning(lcMonitoring) << "the monitor server did not answer within" << ServerStartBoundMs << "ms";
        reportLinkDown();
    }
    serializer()->deserializeDeviceScanCard();
    loadDeviceCapabilities();
    loadMonitorConfig();
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    startMonitorLink();
    m_state = State::Started;
    emit serviceStarted(serverAnswered);
}

void MonitorServiceController::reportLinkDown()
{
    // One message while the server stays away, however many requests wait.
    if (m_linkDownReported)
        return;
    m_linkDownReported = true;
    emit statusMessage(MonitorTexts::tr("监控服务未响应，稍后将自动重试连接。"), true);
}

QString MonitorServiceController::notLiveReason() const
{
    // A link that went down had its own status text already.
    if (!m_linkDownReported || !m_pClient || !m_pClient->isServerSilent())
        return QString();
    return MonitorTexts::tr("监控服务已有 %1 秒没有送来数据（超过两个刷新周期）。")
        .arg(m_pClient->silentForMs() / 1000);
}

void MonitorServiceController::loadDeviceCapabilities()
{
    const QString folder = ProgramFolder::path() + QStringLiteral("/Devices/");
    DevXmlserialize::getInstance()->loadDevicesFromXML(folder);
    // A copy of the map shares the capability records.
    const auto capabilities = DevXmlserialize::getInstance()->getDeviceCapMap();
    for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it) {
        if (it.value())
            it.value()->initDataForVideoSourceInput();
    }
}

void MonitorServiceController::loadMonitorConfig()
{
    QFile file(monitorConfigFilePath());
    QByteArray text;
    QString why;
    switch (SafeFile::read(file.fileName(), MaxMonitorConfigBytes, &text, &why)) {
    case SafeFile::ReadStatus::Ok:
        break;
    case SafeFile::ReadStatus::Missing:
        qCDebug(lcMonitoring) << "no monitoring configuration" << file.fileName();
        return;
    case SafeFile::ReadStatus::TooLarge:
        qCWarning(lcMonitoring) << "the monitoring configuration" << file.fileName() << "is larger than"
                                << MaxMonitorConfigBytes << "bytes: the defaults stay";
        return;
    default:
        qCWarning(lcMonitoring).noquote() << "the monitoring configuration is not used:" << why
                                          << "- the defaults stay";
        return;
    }
    // The reader skips what it cannot take; the trace says why the defaults
    // stay, so that a broken file is found.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcMonitoring) << "the monitoring configuration" << file.fileName() << "is not JSON ("
                                << error.errorString() << "at byte" << error.offset << "): the defaults stay";
    } else if (!document.isObject() || !document.object().value(QStringLiteral("Monitor_Config_Data_Name")).isArray()
               || !document.object().value(QStringLiteral("Monitor_Config_Data_Name")).toArray().at(0).isObject()) {
        qCWarning(lcMonitoring) << "the monitoring configuration" << file.fileName()
                                << "holds no configuration record: the defaults stay";
    }
    serializer()->deserializeConfigData(text);
}

bool MonitorServiceController::saveConfig()
{
    const QByteArray text = serializer()->serializeConfigData();
    const QString path = monitorConfigFilePath();
    QDir().mkpath(QFileInfo(path).path());
    // Written whole or not at all: a short write or a full disk keeps the
    // earlier file.
    QString why;
    const bool saved = SafeFile::write(path, text, &why);
    m_lastSaveError.clear();
    if (!saved) {
        qCWarning(lcMonitoring).noquote() << "monitoring configuration not saved:" << why;
        m_lastSaveError = why;
    }
    return saved;
}

void MonitorServiceController::startMonitorLink()
{
    // The program folder's feature switches, as every other file the service reads there.
    serializer()->deserializeUserConfigureInfo(ProgramFolder::filePath(QStringLiteral("config/userConfigure.xml")));
    m_pClient = new MonitorClientProxy;
    m_pClient->setModelController(m_pModelController);
    checkConnection(connect(m_pClient, &MonitorClientProxy::singal_sendToModel, this,
                            &MonitorServiceController::takeServerAnswer, Qt::QueuedConnection),
                    "monitorClient.sendToModel");
    checkConnection(connect(m_pClient, &MonitorClientProxy::singal_sendToModel, m_pModelController,
                            &StatusModelController::slot_receiveMPNotifyData, Qt::QueuedConnection),
                    "monitorClient.sendToModel -> modelController");
    // Queued after the controller's, so that its listeners see the model as
    // the controller left it.
    checkConnection(connect(m_pClient, &MonitorClientProxy::singal_sendToModel, this,
                            &MonitorServiceController::answerReceived, Qt::QueuedConnection),
                    "monitorClient.sendToModel -> answerReceived");
    checkConnection(connect(m_pModelController, &StatusModelController::signal_notiftyRefreshCommand, this,
                            [this](enum_socket_cmd_Type cmd) {
                                if (cmd != Cmd_MonitorConfig)
                                    relayCommand(cmd);
                            },
                            Qt::QueuedConnection),
                    "modelController.notiftyRefreshCommand");
    // A configuration is packed as the edit is made, before an answer of the
    // server still waiting to be read can replace it in the model.
    checkConnection(connect(m_pModelController, &StatusModelController::signal_notiftyRefreshCommand, this,
                            [this](enum_socket_cmd_Type cmd) {
                                if (cmd == Cmd_MonitorConfig)
                                    relayCommand(cmd);
                            }),
                    "modelController.notiftyRefreshCommand (configuration)");
    checkConnection(connect(m_pModelController, &StatusModelController::signal_notiftyMonitorDataProcess, this,
                            &MonitorServiceController::reportRefreshProgress),
                    "modelController.notiftyMonitorDataProcess");
    checkConnection(connect(m_pClient, &MonitorClientProxy::linkStateChanged, this,
                            [this](bool up) {
                                if (up) {
                                    m_linkDownReported = false;
                                    m_restarts = 0;
                                    // The server that answers is the one watched.
                                    watchServer();
                                    emit linkLive(true);
                                    return;
                                }
                                if (m_pClient->isServerSilent())
                                    // The window's mark says why; the retry
                                    // text would not fit a server that stands.
                                    m_linkDownReported = true;
                                else
                                    reportLinkDown();
                                emit linkLive(false);
                                // Requests of the moment end by their own
                                // time-outs first; then the server is looked for.
                                if (!m_restartPending) {
                                    m_restartPending = true;
                                    QTimer::singleShot(serverRestartRetryMs(), this,
                                                       &MonitorServiceController::restartServerIfGone);
                                }
                            }),
                    "monitorClient.linkStateChanged");
    m_pClient->sendCmd(Cmd_UserConfigure);
    m_pClient->sendCmd(Cmd_MonitorConfig);
    m_pClient->sendCmd(Cmd_ReconnectDevice);
}

void MonitorServiceController::takeServerAnswer(bool ok, enum_socket_cmd_Type cmd)
{
    Q_UNUSED(ok)
    if (!m_pClient)
        return;
    // The server has connected the devices again: a full refresh.
    if (cmd == Cmd_ReconnectDevice)
        m_pClient->sendCmd(Cmd_ScreenData);
}

void MonitorServiceController::relayCommand(enum_socket_cmd_Type cmd)
{
    if (m_pClient && isRelayedCommand(cmd))
        m_pClient->sendCmd(cmd);
}

QString MonitorServiceController::refreshProgressText(const MonitorRefreshResultMode& step)
{
    const QString separator = QStringLiteral(", ");
    const QString dash = QStringLiteral(" - ");
    QString text = MonitorTexts::tr("正在刷新：") + MonitorTexts::tr("通信口") + dash + step.strComName() + separator +
                   MonitorTexts::tr("设备序号") + dash + QString::number(step.deviceId() + 1) + separator;
    // 0xFF and 0xFFFF name no output and no card: nothing is counted from them.
    if (step.getCurrentTypes() == 1 && step.netIndex() >= 0 && step.netIndex() < 0xFF) {
        text += MonitorTexts::tr("输出口序号") + dash + QString::number(step.netIndex() + 1);
        if (step.connectIndex() >= 0 && step.connectIndex() < 0xFFFF)
            text += separator + MonitorTexts::tr("接收卡序号") + dash + QString::number(step.connectIndex() + 1);
    }
    return text;
}

void MonitorServiceController::reportRefreshProgress(enum_socket_cmd_Type cmd)
{
    if (cmd != Cmd_RefreshResult)
        return;
    if (const MonitorRefreshResultMode* step = m_pModelController->getRefreshResult())
        emit progressMessage(refreshProgressText(*step));
}
