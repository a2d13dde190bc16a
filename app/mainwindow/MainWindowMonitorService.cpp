// The main window's side of the monitor service: the real-time button
// starts it, its texts reach the status bar, its start enables the
// monitoring tools. The service itself is MonitorServiceController.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "Dialog_Processing.h"
#include "KvToolButton.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"

namespace {

const QString MonitorImageFolder = QStringLiteral(":/Resource/Image/monitorTab/");

} // namespace

void MainWindow::initMonitorService()
{
    d->m_pMonitorService = new MonitorServiceController(this);
    checkConnection(connect(d->m_pMonitorService, &MonitorServiceController::statusMessage, this,
                            &MainWindow::setStatusBarMsg),
                    "monitorService.statusMessage");
    checkConnection(connect(d->m_pMonitorService, &MonitorServiceController::serviceStarted, this,
                            [this](bool serverAnswered) {
                                enableMonitorButtons();
                                emit signal_monitorServiceStarted(serverAnswered);
                            }),
                    "monitorService.serviceStarted");
    // The real-time page asks for the service the first time it needs data.
    checkConnection(connect(d->m_pMonitorWidget, &MonitorWidget::signal_realTimeMonitorClicked, this,
                            &MainWindow::slot_startService),
                    "monitorWidget.realTimeMonitorClicked");
}

void MainWindow::releaseMonitorService()
{
    delete d->m_pMonitorService;
    d->m_pMonitorService = nullptr;
}

QString MainWindow::monitorConfigFilePath()
{
    return MonitorServiceController::monitorConfigFilePath();
}

// Starts the monitor service once; never blocks, ends with
// signal_monitorServiceStarted. Further calls do nothing.
void MainWindow::slot_startService()
{
    d->m_pMonitorService->start();
}

void MainWindow::loadDeviceCapabilities()
{
    d->m_pMonitorService->loadDeviceCapabilities();
}

void MainWindow::loadMonitorConfig()
{
    d->m_pMonitorService->loadMonitorConfig();
}

// Writes the live monitoring configuration and reports the outcome in the
// status bar.
void MainWindow::slot_saveMonitorConfigXML()
{
    const bool saved = d->m_pMonitorService->saveConfig();
    if (d->m_pProcessingDialog && d->m_pProcessingDialog->isVisible())
        d->m_pProcessingDialog->hide();
    if (saved)
        slot_refreshNotifyResult(true, tr("监控配置信息保存成功！"));
    else
        slot_refreshNotifyResult(false, tr("监控配置信息保存失败！"));
}

void MainWindow::enableMonitorButtons()
{
    // Each tool gets its pictures again. The pages behind them belong to the
    // monitoring window, which this window does not hold yet: the tools stay
    // disabled and keep saying why.
    const QList<QPair<KvToolButton*, QString>> tools{
        {d->m_pMonitorWidget->getErrorRateTestBtn(), QStringLiteral("btn_ErrorRateTest")},
        {d->m_pMonitorWidget->getVersionInfoBtn(), QStringLiteral("btn_VersionInfo")},
        {d->m_pMonitorWidget->getMonitorConfigureBtn(), QStringLiteral("btn_MonitorConfigure")},
        {d->m_pMonitorWidget->getIntelligentControlBtn(), QStringLiteral("btn_IntelligentControl")},
        {d->m_pMonitorWidget->getEmailWarningBtn(), QStringLiteral("btn_EmailWarning")}};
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
    d->m_pMonitorService->takeServerAnswer(ok, cmd);
}

void MainWindow::slot_receiveRefreshCommand(enum_socket_cmd_Type cmd)
{
    d->m_pMonitorService->relayCommand(cmd);
}

void MainWindow::slot_notiftyMonitorDataProcess(enum_socket_cmd_Type cmd)
{
    d->m_pMonitorService->reportRefreshProgress(cmd);
}

StatusModelController* MainWindow::statusModelController() const
{
    return d->m_pMonitorService->modelController();
}

MonitorClientProxy* MainWindow::monitorClientProxy() const
{
    return d->m_pMonitorService->client();
}

bool MainWindow::isMonitorServiceStarted() const
{
    return d->m_pMonitorService->isStarted();
}

bool MainWindow::holdMonitoringPause(MonitorPause holder)
{
    return d->m_monitorPause.hold(holder);
}

bool MainWindow::releaseMonitoringPause(MonitorPause holder)
{
    return d->m_monitorPause.release(holder);
}

bool MainWindow::holdsMonitoringPause(MonitorPause holder) const
{
    return d->m_monitorPause.holds(holder);
}

bool MainWindow::isMonitoringPaused() const
{
    return d->m_monitorPause.isPaused();
}
