#include "StartedServers.h"

#include "DeviceLinkSupervisor.h"
#include "ProcessControl.h"
#include "ShellLog.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Long enough for the communication server to save its state on SIGTERM.
constexpr int StopGraceMs = 5000;

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The other running programs of the session, among names, from this
// program's folder; "name (pid)" each.
QStringList othersRunning(const QStringList& names)
{
    const QString folder = QCoreApplication::applicationDirPath();
    const qint64 self = QCoreApplication::applicationPid();
    QStringList found;
    for (const QString& name : names) {
        for (const ProcessEntry& entry : ProcessControl::findByNameUnder(name, folder)) {
            if (entry.pid != self)
                found << QStringLiteral("%1 (%2)").arg(name).arg(entry.pid);
        }
    }
    return found;
}

void endOne(const ProcessEntry& server, const QStringList& users)
{
    const QString name = fileName(server.exePath);
    if (!users.isEmpty()) {
        qCInfo(lcShell, "%s (pid %lld) stays: %s still use it", qUtf8Printable(name), server.pid,
               qUtf8Printable(users.join(QStringLiteral(", "))));
        return;
    }
    if (ProcessControl::terminate(server.pid, StopGraceMs))
        qCInfo(lcShell, "%s (pid %lld), started by this program, has ended", qUtf8Printable(name), server.pid);
    else
        qCWarning(lcShell, "%s (pid %lld) could not be ended", qUtf8Printable(name), server.pid);
}

} // namespace

void StartedServers::endUnused()
{
    const QString monitor = ProcessControl::executableName(DeviceLinkSupervisor::monitorProgramName());
    const QString server = ProcessControl::executableName(DeviceLinkSupervisor::serverProgramName());
    // The main program by its own name (a test build has another) and by the shipped one.
    QStringList mainPrograms{fileName(QCoreApplication::applicationFilePath()),
                             ProcessControl::executableName(QStringLiteral("Tessmate"))};
    mainPrograms.removeDuplicates();

    QList<ProcessEntry> monitors;
    QList<ProcessEntry> servers;
    for (const ProcessEntry& entry : ProcessControl::startedHere()) {
        if (fileName(entry.exePath) == monitor)
            monitors << entry;
        else if (fileName(entry.exePath) == server)
            servers << entry;
    }
    for (const ProcessEntry& entry : qAsConst(monitors))
        endOne(entry, othersRunning(mainPrograms));
    // A monitor server still running (not this program's, or not ended) is a client.
    const QStringList clients
        = mainPrograms
          + QStringList{ProcessControl::executableName(QStringLiteral("K-Relay")),
                        ProcessControl::executableName(DeviceLinkSupervisor::toolProgramName()), monitor};
    for (const ProcessEntry& entry : qAsConst(servers))
        endOne(entry, othersRunning(clients));
}
