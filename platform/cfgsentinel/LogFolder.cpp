#include "LogFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString LogFolder::path()
{
    return stateHome() + QStringLiteral("/tessmate");
}

QString LogFolder::stateHome()
{
    // A relative XDG_STATE_HOME is invalid and ignored, as the other XDG
    // variables are.
    const bool testMode = QStandardPaths::isTestModeEnabled();
    const QString base = testMode ? QString() : QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (base.isEmpty() || QDir::isRelativePath(base))
        return QDir::homePath() + (testMode ? QStringLiteral("/.qttest/state") : QStringLiteral("/.local/state"));
    return QDir::cleanPath(base);
}
