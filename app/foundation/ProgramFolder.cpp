#include "ProgramFolder.h"

#include "StoredSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The shell's pictures and style sheet are compiled into this static library,
// where nothing registers them on its own: register them when the library's
// dialogs are linked in (every dialog of the shell reaches this file).
static void registerShellResources()
{
    Q_INIT_RESOURCE(shell);
}
Q_CONSTRUCTOR_FUNCTION(registerShellResources)

QString& ProgramFolder::overridePath()
{
    static QString path;
    return path;
}

QString ProgramFolder::path()
{
    const QString& set = overridePath();
    return set.isEmpty() ? QCoreApplication::applicationDirPath() : set;
}

void ProgramFolder::setPath(const QString& path)
{
    overridePath() = path;
}

QString ProgramFolder::filePath(const QString& relative)
{
    QString name = relative;
    while (name.startsWith(QLatin1Char('/'))) {
        name.remove(0, 1);
    }
    return path() + QLatin1Char('/') + name;
}

bool ProgramFolder::isSupportQuen()
{
    const QString file = filePath(QStringLiteral("ManufactureSupport.ini"));
    if (!QFileInfo(file).isFile()) {
        return false;
    }
    return StoredSettings::flag(StoredSettings::SupportsQuen, file);
}
