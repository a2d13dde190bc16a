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
    d->checkConnection(
        connect(d->m_pMonitorService, &MonitorServiceController::statusMessage, this, &MainWindow::setStatusBarMsg),
        "monitorService.statusMessage");
    d->checkConnection(connect(d->m_pMonitorService, &MonitorServiceController::serviceStarted, this,
                               [this](bool serverAnswered) {
                                   d->enableMonitorButtons();
                                   emit signal_monitorServiceStarted(serverAnswered);
                               }),
                       "monitorService.serviceStarted");
    // The real-time page asks for the service the first time it needs data.
    d->checkConnection(connect(d->m_pMonitorWidget, &MonitorWidget::signal_realTimeMonitorClicked, this,
                               &MainWindow::slot_startService),
                       "monitorWidget.realTimeMonitorClicked");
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

void MainWindowPrivate::enableMonitorButtons()
{
    // Each tool gets its pictures again. The pages behind them belong to the
    // monitoring window, which q window does not hold yet: the tools stay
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

MonitorServiceController* MainWindow::monitorService() const
{
    return d->m_pMonitorService;
}

MonitorServerPause& MainWindow::monitorPause() const
{
    return d->m_monitorPause;
}
