#include "ConfigFile.h"

#include "CfgSentinelLog.h"
#include "PrivateFolder.h"

#include "SafeFile.h"

#include <QFile>

QString ConfigFile::folder()
{
    // Resolved at each use: the checks are a few system calls, and a folder
    // removed while the programs run is made again.
    return winmsg::PrivateFolder::resolve(QStringLiteral("tessmate-config"), "configuration folder");
}

QString ConfigFile::filePath(const QString& fileName)
{
    const QString base = folder();
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + fileName;
}

bool ConfigFile::writeText(const QString& path, const QString& text)
{
    if (path.isEmpty()) {
        qCWarning(lcCfgSentinel, "cfgsentinel: no file to write \"%s\" into", qUtf8Printable(text));
        return false;
    }
    QString why;
    if (!SafeFile::write(path, text.toUtf8(), &why)) {
        qCWarning(lcCfgSentinel, "cfgsentinel: cannot write %s", qUtf8Printable(why));
        return false;
    }
    return true;
}

QString ConfigFile::readText(const QString& path)
{
    QByteArray bytes;
    QString why;
    const SafeFile::ReadStatus status = SafeFile::read(path, MaxTextBytes, &bytes, &why);
    if (status == SafeFile::ReadStatus::NotRegular || status == SafeFile::ReadStatus::TooLarge) {
        qCWarning(lcCfgSentinel, "cfgsentinel: ignoring %s", qUtf8Printable(why));
        return QString();
    }
    return QString::fromUtf8(bytes).trimmed();
}
