#include "MonitorPauseHolders.h"

#include "CfgSentinelLog.h"
#include "ConfigFile.h"
#include "MonitorConfig.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

struct Holders
{
    QMutex mutex;
    QSet<QString> names;
    QString lastCommand;
};

Holders& holders()
{
    static Holders state;
    return state;
}

// Called with the mutex held, so that a stop and a resume of two threads
// reach the file in the order of their holders.
bool writeCommand(Holders& state, const QString& command)
{
    state.lastCommand = command;
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    if (path.isEmpty() || !MonitorConfig::writeMonitorConfig(path, command)) {
        qCWarning(lcCfgSentinel).noquote() << "the monitor server's command file took no" << command;
        return false;
    }
    return true;
}

} // namespace

bool MonitorPauseHolders::hold(const QString& holder)
{
    Holders& state = holders();
    QMutexLocker lock(&state.mutex);
    const bool first = state.names.isEmpty();
    state.names.insert(holder);
    return !first || writeCommand(state, QStringLiteral("StopMonitorDataSend"));
}

bool MonitorPauseHolders::release(const QString& holder)
{
    Holders& state = holders();
    QMutexLocker lock(&state.mutex);
    if (!state.names.remove(holder))
        return true;
    if (!state.names.isEmpty() || writeCommand(state, QStringLiteral("ResumeMonitorDataSend")))
        return true;
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    return path.isEmpty() || ConfigFile::readText(path) != QLatin1String("StopMonitorDataSend");
}

void MonitorPauseHolders::drop(const QString& holder)
{
    Holders& state = holders();
    QMutexLocker lock(&state.mutex);
    state.names.remove(holder);
}

bool MonitorPauseHolders::holds(const QString& holder)
{
    Holders& state = holders();
    QMutexLocker lock(&state.mutex);
    return state.names.contains(holder);
}

bool MonitorPauseHolders::isPaused()
{
    Holders& state = holders();
    QMutexLocker lock(&state.mutex);
    return !state.names.isEmpty();
}

QString MonitorPauseHolders::lastCommand()
{
    Holders& state = holders();
    QMutexLocker lock(&state.mutex);
    return state.lastCommand;
}
