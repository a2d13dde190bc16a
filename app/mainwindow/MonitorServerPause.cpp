#include "MonitorServerPause.h"
#include "MainWindowLog.h"

#include "MonitorConfig.h"

#include <QLoggingCategory>

namespace {

bool writeMonitorCommand(const QString& command)
{
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    if (path.isEmpty() || !MonitorConfig::writeMonitorConfig(path, command)) {
        qCWarning(lcMainWindow).noquote() << "the monitor server's command file took no" << command;
        return false;
    }
    return true;
}

} // namespace

bool MonitorServerPause::hold(Holder holder)
{
    const bool first = m_holders == 0;
    m_holders |= unsigned(holder);
    return !first || writeMonitorCommand(QStringLiteral("StopMonitorDataSend"));
}

bool MonitorServerPause::release(Holder holder)
{
    if (!holds(holder))
        return true;
    m_holders &= ~unsigned(holder);
    return m_holders != 0 || writeMonitorCommand(QStringLiteral("ResumeMonitorDataSend"));
}
