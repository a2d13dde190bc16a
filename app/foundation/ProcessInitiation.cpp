#include "ProcessInitiation.h"

#include "FoundationLog.h"

#include "MonitorConfig.h"
#include "ProcessControl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

ProcessInitiation* ProcessInitiation::s_instance = nullptr;

ProcessInitiation* ProcessInitiation::getInstance()
{
    if (!s_instance)
        s_instance = new ProcessInitiation;
    return s_instance;
}

void ProcessInitiation::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

QString ProcessInitiation::monitorServerPath()
{
    return QStringLiteral("zizezizAderod/") + ProcessControl::executableName(QStringLiteral("statushost"));
}

bool ProcessInitiation::startZizezizAderod(const QString& relativePath)
{
    const QString fullPath = QCoreApplication::applicationDirPath() + QLatin1Char('/') + relativePath;
    resetMonitorPause();
    if (findProcess(QFileInfo(fullPath).fileName()))
        return true;
    if (!ProcessControl::startDetached(fullPath, {fullPath}))
        qCWarning(lcFoundation) << "cannot start the monitor server" << fullPath;
    // Keeps the window alive while the server comes up; callers must bear
    // re-entrant events.
    for (int i = 0; i < m_waitRounds; ++i) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
    return true;
}

bool ProcessInitiation::resetMonitorPause()
{
    // A main program that died between its stop and its resume left the
    // monitor server paused; this start holds no hardware work yet.
    return MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(),
                                             QStringLiteral("ResumeMonitorDataSend"));
}

bool ProcessInitiation::findProcess(const QString& name)
{
    return !ProcessControl::findByName(name).isEmpty();
}
