#include "LogFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString LogFolder::path()
{
    // Under QStandardPaths' test mode below ~/.qttest, as the toolkit keeps
    // its own folders there. A relative XDG_STATE_HOME is invalid and
    // ignored, as the other XDG variables are.
    QString base = QStandardPaths::isTestModeEnabled() ? QString() : QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath()
               + (QStandardPaths::isTestModeEnabled() ? QStringLiteral("/.qttest/state")
                                                      : QStringLiteral("/.local/state"));
    return QDir::cleanPath(base) + QStringLiteral("/tessmate");
}
