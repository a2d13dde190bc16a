#include "SeamWindowJob.h"

#include "JobHost.h"
#include "MonitorServerPause.h"
#include "ScreenSendJob.h"

#include "CustomMegBox.h"
#include "SeamAdjustMainWidget.h"

SeamWindowJob::SeamWindowJob(Window& window, JobHost& host, const ScreenSendJob& sendJob)
    : m_mainWindow(window)
    , m_host(host)
    , m_sendJob(sendJob)
{
}

SeamWindowJob::~SeamWindowJob()
{
    // The window goes before the main window's parts that its release
    // would reach.
    if (m_window) {
        m_window->setMonitorRelease([] {});
        delete m_window;
    }
}

void SeamWindowJob::createHiddenWindow()
{
    m_window = new SeamAdjustMainWidget(m_host.dialogParent());
    m_window->setMonitorRelease([] {});
    m_window->hide();
    m_window->updateLanguage();
}

void SeamWindowJob::open()
{
    if (!m_mainWindow.checkHardwareScreens())
        return;
    const QMap<QString, QString> names = m_mainWindow.screenNameMap();
    if (m_window) {
        m_window->setMonitorRelease([] {});
        delete m_window;
    }
    m_host.monitorPause().hold(MonitorServerPause::Holder::SeamWindow);
    QWidget* parent = m_host.dialogParent();
    auto* window = new SeamAdjustMainWidget(parent);
    m_window = window;
    // The window's close releases the pause through the main window, so a
    // send running meanwhile keeps its own.
    QPointer<QWidget> mainWindow(parent);
    JobHost* host = &m_host;
    window->setMonitorRelease([mainWindow, host] {
        if (mainWindow)
            host->monitorPause().release(MonitorServerPause::Holder::SeamWindow);
    });
    window->setServerProxy(m_mainWindow.serverProxy());
    window->updateLanguage();
    window->setWindowModality(Qt::ApplicationModal);
    window->initScreens(m_sendJob.sentScreenData());
    window->updateScreenNames(names);
    window->show();
}

void SeamWindowJob::retranslateUi()
{
    if (m_window)
        m_window->updateLanguage();
}

bool SeamWindowJob::askCloseAfterRefresh()
{
    if (!m_window || !m_window->isVisible())
        return true;
    const int answer = CustomMegBox::questionMessageBox(m_host.dialogParent(), tr("提示"),
                                                        tr("显示屏已变更，是否关闭当前调节界面？"), tr("是"), tr("否"));
    if (answer == 0)
        return false;
    if (answer == 1)
        m_window->close();
    return true;
}
