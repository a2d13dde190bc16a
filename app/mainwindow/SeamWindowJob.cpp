/*
 * Keeps one seam adjustment window at a time and ties the monitor server's pause to its life.
 * Opening replaces a window still there, takes the pause and hands the window a release callback
 * that gives it back. A lost server link drops the pause at once and marks the cards as owed; the
 * link's return either takes the pause again or ends the hidden window.
 */
#include "SeamWindowJob.h"

#include "JobHost.h"
#include "MonitorServerPause.h"
#include "ScreenSendJob.h"

#include "CardAnswerCheck.h"
#include "CustomMegBox.h"
#include "SeamAdjustMainWidget.h"

#include <QTimer>

SeamWindowJob::SeamWindowJob(Window& window, JobHost& host, const ScreenSendJob& sendJob)
    : m_mainWindow(window)
    , m_host(host)
    , m_sendJob(sendJob)
{
}

SeamWindowJob::~SeamWindowJob()
{
    // The window goes before the main window's parts that its release
    // would reach; the pause, which outlives this job, goes all the same.
    if (m_window) {
        // The callback captures this job and the host, so it is emptied before the delete; the
        // pause is released below instead.
        m_window->setMonitorRelease([] {});
        delete m_window;
    }
    m_host.monitorPause().release(MonitorServerPause::Holder::SeamWindow);
}

void SeamWindowJob::open()
{
    if (!m_mainWindow.checkHardwareScreens())
        return;
    const QMap<QString, QString> names = m_mainWindow.screenNameMap();
    if (m_window) {
        // The old window must not run its callback while it is deleted: that would clear m_opened
        // and release the pause. The hold that follows is for the new window.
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
    m_opened = true;
    m_owed = false;
    window->setMonitorRelease([this, mainWindow, host] {
        m_opened = false;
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
    // Answer 0 keeps the window and returns false, 1 closes it and returns true; another value
    // returns true and leaves it open.
    const int answer = CustomMegBox::questionMessageBox(m_host.dialogParent(), tr("提示"),
                                                        tr("显示屏已变更，是否关闭当前调节界面？"), tr("是"), tr("否"));
    if (answer == 0)
        return false;
    if (answer == 1)
        m_window->close();
    return true;
}

void SeamWindowJob::serverConnectionChanged(bool connected)
{
    if (!m_window || !m_opened)
        return;
    if (!connected) {
        m_owed = true;
        m_host.monitorPause().release(MonitorServerPause::Holder::SeamWindow);
        return;
    }
    if (!m_owed)
        return;
    // After the reconnection's own handling, which emitted this.
    QTimer::singleShot(0, this, [this] {
        // The flags are tested again because the window can close between the posting of this call
        // and its run.
        if (!m_owed || !m_window || !m_opened)
            return;
        m_owed = false;
        if (m_window->isVisible()) {
            // Still in use: its own close gives the tables back.
            m_host.monitorPause().hold(MonitorServerPause::Holder::SeamWindow);
            return;
        }
        // The guarded pointer turns null if the window is deleted during endAfterServerLoss(), so
        // deleteLater() is not called on a dead object.
        QPointer<SeamAdjustMainWidget> window = m_window;
        const QStringList late = window->endAfterServerLoss();
        if (window)
            window->deleteLater();
        if (!late.isEmpty())
            CustomMegBox::informationMessageBox(
                m_host.dialogParent(), tr("提示"),
                tr("通讯服务恢复后，%1张接收卡未能恢复原Gamma表，仍为亮暗线调节时的Gamma（%2）")
                    .arg(late.size())
                    .arg(CardAnswerCheck::namesText(late)),
                tr("确定"));
    });
}
