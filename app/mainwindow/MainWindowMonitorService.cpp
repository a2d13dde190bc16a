// The monitor service of the main window: starting the monitor server and
// the link to it, the relay of commands between the model controller and
// the link, the refresh progress in the status bar, and the monitoring
// configuration file.

#include "MainWindow.h"

#include "DevXmlserialize.h"
#include "DeviceCapability.h"
#include "Dialog_Processing.h"
#include "KvToolButton.h"
#include "MonitorClientProxy.h"
#include "MonitorRefreshResultMode.h"
#include "MonitorSocketName.h"
#include "MonitorWidget.h"
#include "ProcessControl.h"
#include "ProcessInitiation.h"
#include "ProgramFolder.h"
#include "SerializeController.h"
#include "ShellLog.h"
#include "StatusModelController.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr int ProbeIntervalMs = 100;
// Far beyond any configuration the pages can make; a larger file is no
// configuration of ours and is not parsed.
constexpr qint64 MaxMonitorConfigBytes = 8 * 1024 * 1024;
const QString MonitorImageFolder = QStringLiteral(":/Resource/Image/monitorTab/");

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

} // namespace

void MainWindow::initMonitorService()
{
    m_pStatusModelController = new StatusModelController;
    // The real-time page asks for the service the first time it needs data.
    checkConnection(connect(m_pMonitorWidget, &MonitorWidget::signal_realTimeMonitorClicked, this,
                            &MainWindow::slot_startService),
                    "monitorWidget.realTimeMonitorClicked");
}

void MainWindow::releaseMonitorService()
{
    // The link first: its ticks use the controller.
    delete m_pMonitorClientProxy;
    m_pMonitorClientProxy = nullptr;
    delete m_pSerializeController;
    m_pSerializeController = nullptr;
    delete m_pStatusModelController;
    m_pStatusModelController = nullptr;
}

SerializeController* MainWindow::monitorSerializer()
{
    // Lives until the window goes, bound to the window's model controller.
    if (!m_pSerializeController) {
        m_pSerializeController = new SerializeController;
        m_pSerializeController->modelController = m_pStatusModelController;
    }
    return m_pSerializeController;
}

QString MainWindow::monitorConfigFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config.cfg");
}

QString MainWindow::monitorServerProgram()
{
    return ProgramFolder::path() + QLatin1Char('/') + ProcessInitiation::monitorServerPath();
}

void MainWindow::slot_startService()
{
    if (m_monitorServiceState != MonitorServiceState::Idle)
        return;
    m_monitorServiceState = MonitorServiceState::Starting;
    // No pause is ended here: one left behind by an earlier main program
    // ended when this one started, and one held now belongs to a hardware
    // action of this window that is still running.

    // Only a server of this program folder counts as ours; the server keeps
    // itself to one instance per user session, so a second start there ends
    // at once.
    const QString program = monitorServerProgram();
    const QString name = QFileInfo(program).fileName();
    if (ProcessControl::findByNameUnder(name, ProgramFolder::path()).isEmpty()) {
        // The program receives its own full path as argument.
        if (!ProcessControl::startDetached(program, {program})) {
            qCWarning(lcShell) << "cannot start the monitor server" << program;
            QTimer::singleShot(0, this, [this] { finishServiceStart(false); });
            return;
        }
    }
    // Waits on the server's socket, not on the clock: the window stays
    // responsive and goes on as soon as the server listens. The result
    // always comes after this returns, also when the server runs already.
    m_monitorServerWaitStart = monotonicMs();
    QTimer::singleShot(0, this, &MainWindow::probeMonitorServer);
}

void MainWindow::probeMonitorServer()
{
    auto* probe = new QLocalSocket(this);
    connect(probe, &QLocalSocket::connected, this, [this, probe] {
        probe->disconnect(this);
        probe->abort();
        probe->deleteLater();
        finishServiceStart(true);
    });
    connect(probe, &QLocalSocket::errorOccurred, this, [this, probe](QLocalSocket::LocalSocketError) {
        probe->disconnect(this);
        probe->deleteLater();
        if (m_monitorServiceState != MonitorServiceState::Starting)
            return;
        if (monotonicMs() - m_monitorServerWaitStart >= MonitorServerStartBoundMs) {
            finishServiceStart(false);
            return;
        }
        QTimer::singleShot(ProbeIntervalMs, this, &MainWindow::probeMonitorServer);
    });
    probe->connectToServer(MonitorSocketName::path());
}

void MainWindow::finishServiceStart(bool serverAnswered)
{
    if (m_monitorServiceState != MonitorServiceState::Starting)
        return;
    if (!serverAnswered) {
        // The link keeps its requests and connects once the server listens.
        qCWarning(lcShell) << "the monitor server did not answer within" << MonitorServerStartBoundMs << "ms";
        setStatusBarMsg(tr("监控服务未响应，稍后将自动重试连接。"), true);
    }
    monitorSerializer()->deserializeDeviceScanCard();
    loadDeviceCapabilities();
    loadMonitorConfig();
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    startMonitorLink();
    enableMonitorButtons();
    m_monitorServiceState = MonitorServiceState::Started;
    emit signal_monitorServiceStarted(serverAnswered);
}

void MainWindow::loadDeviceCapabilities()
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

void MainWindow::loadMonitorConfig()
{
    QFile file(monitorConfigFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcShell) << "file open error" << file.fileName();
        return;
    }
    const QByteArray text = file.read(MaxMonitorConfigBytes + 1);
    file.close();
    if (text.size() > MaxMonitorConfigBytes) {
        qCWarning(lcShell) << "the monitoring configuration" << file.fileName() << "is larger than"
                           << MaxMonitorConfigBytes << "bytes: the defaults stay";
        return;
    }
    monitorSerializer()->deserializeConfigData(text);
}

void MainWindow::slot_saveMonitorConfigXML()
{
    const QByteArray text = monitorSerializer()->serializeConfigData();
    const QString path = monitorConfigFilePath();
    QDir().mkpath(QFileInfo(path).path());
    // Written whole or not at all: a short write or a full disk keeps the
    // earlier file.
    QSaveFile file(path);
    bool saved = file.open(QIODevice::WriteOnly | QIODevice::Text);
    if (saved)
        saved = file.write(text) == text.size() && file.commit();
    if (!saved) {
        qCDebug(lcShell) << "file open error" << path << file.errorString();
        file.cancelWriting();
    }
    if (m_pProcessingDialog && m_pProcessingDialog->isVisible())
        m_pProcessingDialog->hide();
    if (saved)
        slot_refreshNotifyResult(true, tr("监控配置信息保存成功！"));
    else
        slot_refreshNotifyResult(false, tr("监控配置信息保存失败！"));
}

void MainWindow::startMonitorLink()
{
    monitorSerializer()->deserializeUserConfigureInfo();
    m_pMonitorClientProxy = new MonitorClientProxy;
    m_pMonitorClientProxy->setModelController(m_pStatusModelController);
    checkConnection(connect(m_pMonitorClientProxy, &MonitorClientProxy::singal_sendToModel, this,
                            &MainWindow::slot_sendToModel, Qt::QueuedConnection),
                    "monitorClient.sendToModel");
    checkConnection(connect(m_pMonitorClientProxy, &MonitorClientProxy::singal_sendToModel,
                            m_pStatusModelController, &StatusModelController::slot_receiveMPNotifyData,
                            Qt::QueuedConnection),
                    "monitorClient.sendToModel -> modelController");
    checkConnection(connect(m_pStatusModelController, &StatusModelController::signal_notiftyRefreshCommand, this,
                            &MainWindow::slot_receiveRefreshCommand, Qt::QueuedConnection),
                    "modelController.notiftyRefreshCommand");
    checkConnection(connect(m_pStatusModelController, &StatusModelController::signal_notiftyMonitorDataProcess,
                            this, &MainWindow::slot_notiftyMonitorDataProcess),
                    "modelController.notiftyMonitorDataProcess");
    m_pMonitorClientProxy->sendCmd(Cmd_UserConfigure);
    m_pMonitorClientProxy->sendCmd(Cmd_MonitorConfig);
    m_pMonitorClientProxy->sendCmd(Cmd_ReconnectDevice);
}

void MainWindow::enableMonitorButtons()
{
    // Each tool gets its pictures again. The pages behind them belong to the
    // monitoring window, which this window does not hold yet: the tools stay
    // disabled and keep saying why.
    const QList<QPair<KvToolButton*, QString>> tools{
        {m_pMonitorWidget->getErrorRateTestBtn(), QStringLiteral("btn_ErrorRateTest")},
        {m_pMonitorWidget->getVersionInfoBtn(), QStringLiteral("btn_VersionInfo")},
        {m_pMonitorWidget->getMonitorConfigureBtn(), QStringLiteral("btn_MonitorConfigure")},
        {m_pMonitorWidget->getIntelligentControlBtn(), QStringLiteral("btn_IntelligentControl")},
        {m_pMonitorWidget->getEmailWarningBtn(), QStringLiteral("btn_EmailWarning")}};
    for (const auto& tool : tools)
        tool.first->setUpLabelImg(MonitorImageFolder + tool.second + QStringLiteral("_normalDouble.png"),
                                  MonitorImageFolder + tool.second + QStringLiteral("_disableDouble.png"));
}

void MainWindow::slot_refreshNotifyResult(bool ok, QString text)
{
    setStatusBarMsg(text, !ok);
}

void MainWindow::slot_sendToModel(bool ok, enum_socket_cmd_Type cmd)
{
    Q_UNUSED(ok)
    if (!m_pMonitorClientProxy)
        return;
    // The server has connected the devices again: a full refresh.
    if (cmd == Cmd_ReconnectDevice)
        m_pMonitorClientProxy->sendCmd(Cmd_ScreenData);
}

void MainWindow::slot_receiveRefreshCommand(enum_socket_cmd_Type cmd)
{
    if (m_pMonitorClientProxy && isRelayedCommand(cmd))
        m_pMonitorClientProxy->sendCmd(cmd);
}

void MainWindow::slot_notiftyMonitorDataProcess(enum_socket_cmd_Type cmd)
{
    if (cmd != Cmd_RefreshResult || !m_pStatusModelController)
        return;
    const MonitorRefreshResultMode* step = m_pStatusModelController->getRefreshResult();
    if (!step)
        return;
    QString text = tr("正在刷新：") + tr("通信口") + QStringLiteral(" - ") + step->strComName() + QStringLiteral(", ")
        + tr("设备序号") + QStringLiteral(" - ") + QString::number(step->deviceId() + 1) + QStringLiteral(", ");
    if (step->getCurrentTypes() == 1) {
        text += tr("输出口序号") + QStringLiteral(" - ") + QString::number(step->netIndex() + 1) + QStringLiteral(", ")
            + tr("接收卡序号") + QStringLiteral(" - ") + QString::number(step->connectIndex() + 1);
    }
    setStatusBarMsg(text, false);
}
