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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.read(MaxTextBytes + 1);
    if (bytes.size() > MaxTextBytes) {
        qCWarning(lcCfgSentinel, "cfgsentinel: ignoring %s: larger than %lld bytes", qUtf8Printable(path),
                  static_cast<long long>(MaxTextBytes));
        return QString();
    }
    return QString::fromUtf8(bytes).trimmed();
}
