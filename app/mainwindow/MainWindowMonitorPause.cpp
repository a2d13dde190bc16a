// The monitor server's pause, shared by the window's long hardware actions.

#include "MainWindow.h"

#include "MonitorConfig.h"

#include <QLoggingCategory>

namespace {

// Keeps the monitor server paused while at least one holder needs it. Holders are bits in one
// shared mask, and only its change from empty or back to empty writes a command.
Q_LOGGING_CATEGORY(lcMonitorPause, "tessmate.mainwindow.monitorpause")

bool writeMonitorCommand(const QString& command)
{
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    if (path.isEmpty() || !MonitorConfig::writeMonitorConfig(path, command)) {
        qCWarning(lcMonitorPause).noquote() << "the monitor server's command file took no" << command;
        return false;
    }
    return true;
}

} // namespace

bool MainWindow::holdMonitoringPause(MonitorPause holder)
{
    const bool first = m_monitorPauseHolders == 0;
    // The bit is set before the write and stays set if that fails. With bits 1 and 2 the mask goes
    // 0, 1, 3 on holding, and only the first step writes.
    m_monitorPauseHolders |= unsigned(holder);
    return !first || writeMonitorCommand(QStringLiteral("StopMonitorDataSend"));
}

bool MainWindow::releaseMonitoringPause(MonitorPause holder)
{
    if (!holdsMonitoringPause(holder))
        return true;
    m_monitorPauseHolders &= ~unsigned(holder);
    return m_monitorPauseHolders != 0 || writeMonitorCommand(QStringLiteral("ResumeMonitorDataSend"));
}

bool MainWindow::holdsMonitoringPause(MonitorPause holder) const
{
    return (m_monitorPauseHolders & unsigned(holder)) != 0;
}
