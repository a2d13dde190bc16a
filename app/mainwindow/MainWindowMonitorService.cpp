// The main window's side of the monitoring: the Monitor tab shows the
// monitoring window (made on first use) in place of the editing frames, the
// window's first request for data starts the monitor service, the service's
// texts and the pages' results reach the status bar, its start enables the
// monitoring tools. The service itself is MonitorServiceController.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "Dialog_Processing.h"
#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "MonitorHub.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "Ui_MainWindow.h"

#include <QGraphicsColorizeEffect>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

namespace {

const QString MonitorImageFolder = QStringLiteral(":/Resource/Image/monitorTab/");

} // namespace

void MainWindow::initMonitorService()
{
    d->m_pMonitorService = new MonitorServiceController(this);
    // The service's own news (gone, restarting) is no result of an action:
    // newer news replaces it.
    d->checkConnection(connect(d->m_pMonitorService, &MonitorServiceController::statusMessage, this,
                               [this](const QString& text, bool error) {
                                   d->showStatusLine(text, error, StatusLineRule::Kind::Periodic);
                               }),
                       "monitorService.statusMessage");
    d->checkConnection(connect(d->m_pMonitorService, &MonitorServiceController::progressMessage, this,
                               &MainWindow::showStatusProgress),
                       "monitorService.progressMessage");
    d->checkConnection(connect(d->m_pMonitorService, &MonitorServiceController::serviceStarted, this,
                               [this](bool serverAnswered) {
                                   d->enableMonitorButtons();
                                   emit signal_monitorServiceStarted(serverAnswered);
                               }),
                       "monitorService.serviceStarted");
    // Screen data arrived: the monitoring window aligns its configuration
    // and redraws the error-rate page.
    d->checkConnection(connect(d->m_pMonitorService, &MonitorServiceController::answerReceived, this,
                               [this](bool ok, enum_socket_cmd_Type cmd) {
                                   if (ok && (cmd == Cmd_ScreenData || cmd == Cmd_MonitorData))
                                       d->m_lastMonitorData = QDateTime::currentDateTime();
                                   if (cmd == Cmd_ScreenData && d->m_pMonitorHub)
                                       d->m_pMonitorHub->initData();
                               }),
                       "monitorService.answerReceived");
    // Values of a monitor server that went away are not live: the pages are
    // greyed and the status bar says when they were read.
    d->checkConnection(connect(d->m_pMonitorService, &MonitorServiceController::linkLive, this,
                               [this](bool live) { showMonitorValuesLive(live); }),
                       "monitorService.linkLive");
    const QList<QPair<void (MonitorWidget::*)(), void (MainWindow::*)()>> buttons{
        {&MonitorWidget::signal_realTimeMonitorClicked, &MainWindow::slot_realTimeMonitorClicked},
        {&MonitorWidget::signal_errorRateTestClicked, &MainWindow::slot_errorRateTestClicked},
        {&MonitorWidget::signal_versionInfoClicked, &MainWindow::slot_versionInfoClicked},
        {&MonitorWidget::signal_monitorConfigureClicked, &MainWindow::slot_monitorConfigureClicked},
        {&MonitorWidget::signal_intelligentControlClicked, &MainWindow::slot_intelligentControlClicked},
        {&MonitorWidget::signal_emailWarningClicked, &MainWindow::slot_emailWarningClicked}};
    for (const auto& button : buttons)
        d->checkConnection(connect(d->m_pMonitorWidget, button.first, this, button.second), "monitorWidget.button");
    d->checkConnection(connect(d->m_pToolTabWidget->getTabBar()->getTabBar(), &QTabBar::currentChanged, this,
                               &MainWindow::slot_currentChanged),
                       "toolTab.currentChanged");
}

void MainWindow::showMonitorValuesLive(bool live)
{
    if (!d->m_pMonitorHub)
        return;
    if (live) {
        d->m_pMonitorHub->setGraphicsEffect(nullptr);
        d->m_pMonitorHub->setToolTip(QString());
        return;
    }
    auto* grey = new QGraphicsColorizeEffect;
    grey->setColor(QColor(128, 128, 128));
    grey->setStrength(1.0);
    d->m_pMonitorHub->setGraphicsEffect(grey);
    const QString when = d->m_lastMonitorData.isValid() ? d->m_lastMonitorData.toString(QStringLiteral("HH:mm:ss"))
                                                        : QStringLiteral("--");
    QString text = tr("监控数据不是实时的，最后刷新于 %1。").arg(when);
    const QString why = d->m_pMonitorService->notLiveReason();
    if (!why.isEmpty())
        text += QLatin1Char(' ') + why;
    // The status bar's text gives way to the next result; the window keeps it.
    d->m_pMonitorHub->setToolTip(text);
    d->showStatusLine(text, true, StatusLineRule::Kind::Periodic);
}

void MainWindow::slot_currentChanged(int)
{
    if (!d->m_toolBarExpanded) {
        d->m_toolBarExpanded = true;
        d->m_pToolTabStack->show();
        d->setFoldImages(false);
    }
    Ui_MainWindow* form = d->m_pUi;
    if (d->m_pToolTabWidget->currentWidget() != d->m_pMonitorWidget) {
        form->frame_center->show();
        form->frame_left->show();
        form->frame_right->show();
        if (d->m_pMonitorHub)
            d->m_pMonitorHub->hide();
        return;
    }
    form->frame_center->hide();
    form->frame_left->hide();
    form->frame_right->hide();
    if (d->m_pMonitorHub) {
        d->m_pMonitorHub->show();
        return;
    }
    d->m_pMonitorHub = new monitorhub::MonitorHub(d->m_pMonitorService->modelController(), this);
    form->horizontalLayout->addWidget(d->m_pMonitorHub);
    d->m_pMonitorHub->show();
    d->m_pMonitorHub->setCurrentMonitorType(monitorhub::MonitorType_RealTime);
    d->m_pMonitorHub->updateLanguage();
    d->checkConnection(connect(d->m_pMonitorHub, &monitorhub::MonitorHub::signal_refreshNotifyResult, this,
                               &MainWindow::slot_refreshNotifyResult),
                       "monitorHub.refreshNotifyResult");
    d->checkConnection(connect(d->m_pMonitorHub, &monitorhub::MonitorHub::signal_monitorConfigSaveBtnClicked, this,
                               &MainWindow::slot_saveMonitorConfigXML),
                       "monitorHub.monitorConfigSaveBtnClicked");
    // The monitoring window asks for the service the first time it needs data.
    d->checkConnection(
        connect(d->m_pMonitorHub, &monitorhub::MonitorHub::signal_startService, this, &MainWindow::slot_startService),
        "monitorHub.startService");
}

void MainWindow::slot_realTimeMonitorClicked()
{
    if (d->m_pMonitorHub)
        d->m_pMonitorHub->setCurrentMonitorType(monitorhub::MonitorType_RealTime);
}

void MainWindow::slot_versionInfoClicked()
{
    if (d->m_pMonitorHub)
        d->m_pMonitorHub->setCurrentMonitorType(monitorhub::MonitorType_VersionInfo);
}

void MainWindow::slot_errorRateTestClicked()
{
    if (d->m_pMonitorHub)
        d->m_pMonitorHub->setCurrentMonitorType(monitorhub::MonitorType_ErrorRate);
}

void MainWindow::slot_monitorConfigureClicked()
{
    if (d->m_pMonitorHub)
        d->m_pMonitorHub->setCurrentMonitorType(monitorhub::MonitorType_MonitorConfig);
}

void MainWindow::slot_intelligentControlClicked() {}

void MainWindow::slot_emailWarningClicked() {}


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
        setStatusBarMsg(tr("监控配置信息保存成功！"), false);
    else
        setStatusBarMsg(tr("监控配置信息保存失败！") + QLatin1Char(' ') + d->m_pMonitorService->lastSaveError(), true);
}

void MainWindowPrivate::enableMonitorButtons()
{
    // Each tool gets its pictures again; the two hidden tools are enabled
    // and stay hidden.
    const QList<QPair<KvToolButton*, QString>> tools{
        {m_pMonitorWidget->getErrorRateTestBtn(), QStringLiteral("btn_ErrorRateTest")},
        {m_pMonitorWidget->getVersionInfoBtn(), QStringLiteral("btn_VersionInfo")},
        {m_pMonitorWidget->getMonitorConfigureBtn(), QStringLiteral("btn_MonitorConfigure")},
        {m_pMonitorWidget->getIntelligentControlBtn(), QStringLiteral("btn_IntelligentControl")},
        {m_pMonitorWidget->getEmailWarningBtn(), QStringLiteral("btn_EmailWarning")}};
    m_monitorToolsEnabled = true;
    for (const auto& tool : tools) {
        tool.first->setBtnEnabled(true);
        tool.first->setToolTip(QString());
        tool.first->setUpLabelImg(MonitorImageFolder + tool.second + QStringLiteral("_normalDouble.png"),
                                  MonitorImageFolder + tool.second + QStringLiteral("_disableDouble.png"));
    }
}

void MainWindow::slot_refreshNotifyResult(bool ok, QString text)
{
    // The pages report every pass of the monitor server, asked for or not.
    d->showStatusLine(text, !ok, StatusLineRule::Kind::Periodic);
}

void MainWindow::slot_sendToModel(bool ok, enum_socket_cmd_Type cmd)
{
    d->m_pMonitorService->takeServerAnswer(ok, cmd);
    if (cmd == Cmd_ScreenData && d->m_pMonitorHub)
        d->m_pMonitorHub->initData();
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
