#include "PackageDescription.h"

#include "BeforeStartCmd.h"
#include "CommandConfig.h"
#include "DataPackage.h"
#include "EndSendCmd.h"
#include "FileInfo.h"
#include "FwLoaderLog.h"

#include "SerializeToXML.h"

#include "SafeFile.h"
#include <QFile>
#include <QFileInfo>

namespace {
// A package description lists a few files: far below this.
constexpr qint64 MaxDescriptionBytes = 16 * 1024 * 1024;
} // namespace

namespace Kv {
namespace NLoad {

namespace {

const QString CommandConfigName = QStringLiteral("CommandConfig");

// Copies of every command below `holder`, at any depth, in tree order.
void appendCommandsBelow(const QObject* holder, CommandGroup* into)
{
    const QList<CommandConfig*> found = holder->findChildren<CommandConfig*>(CommandConfigName);
    for (const CommandConfig* command : found)
        into->appendCommandCopy(*command);
}

} // namespace

Serializer::ObjectFactory PackageDescription::objectFactory()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("DataPackage"), [] { return new DataPackage; });
    factory.insert(QStringLiteral("EndSendCmd"), [] { return new EndSendCmd; });
    factory.insert(QStringLiteral("BeforeStartCmd"), [] { return new BeforeStartCmd; });
    factory.insert(QStringLiteral("FileInfo"), [] { return new FileInfo; });
    factory.insert(CommandConfigName, [] { return new CommandConfig; });
    return factory;
}

bool PackageDescription::loadConfig(const QString& path, DataPackage* target, QString* error)
{
    if (!target)
        return false;
    *target = DataPackage();
    QFile file(path);
    QString refused;
    if (SafeFile::check(path, MaxDescriptionBytes, &refused) != SafeFile::ReadStatus::Ok || !file.open(QIODevice::ReadOnly)) {
        const QString why = QStringLiteral("the package description %1 cannot be read: %2")
                                .arg(path, refused.isEmpty() ? file.errorString() : refused);
        qCWarning(lcFwLoader).noquote() << why;
        if (error)
            *error = why;
        return false;
    }
    const QByteArray xml = file.readAll();
    QString why;
    if (!loadConfig(xml, target, &why)) {
        why = QStringLiteral("the package description %1 %2").arg(path, why);
        qCWarning(lcFwLoader).noquote() << why;
        if (error)
            *error = why;
        return false;
    }
    return true;
}

bool PackageDescription::loadConfig(const QByteArray& xml, DataPackage* target, QString* error)
{
    if (!target)
        return false;
    *target = DataPackage();
    // The load root's own groups stay out of its object tree, so that every
    // group element of the file becomes an object of its own.
    DataPackage root;
    root.beforeStartCmd()->setParent(nullptr);
    root.endSendCmd()->setParent(nullptr);
    SerializeToXML serializer;
    if (!serializer.loadXml(&root, xml, objectFactory())) {
        if (error)
            *error = QStringLiteral("is not a well-formed description (see the serialiser's message)");
        return false;
    }
    fillFromLoadTree(root, target);
    return true;
}

void PackageDescription::fillFromLoadTree(const DataPackage& root, DataPackage* target)
{
    DataPackage result;
    result.copyPropertiesFrom(root);

    if (const EndSendCmd* end = root.findChild<EndSendCmd*>(QStringLiteral("EndSendCmd")))
        appendCommandsBelow(end, result.endSendCmd());
    if (const BeforeStartCmd* before = root.findChild<BeforeStartCmd*>(QStringLiteral("BeforeStartCmd")))
        appendCommandsBelow(before, result.beforeStartCmd());

    const QList<FileInfo*> files = root.findChildren<FileInfo*>(QStringLiteral("FileInfo"));
    for (const FileInfo* loaded : files) {
        auto* file = new FileInfo;
        file->copyPropertiesFrom(*loaded);
        appendCommandsBelow(loaded, file);
        result.appendFile(file);
    }
    *target = result;
}

bool PackageDescription::saveConfig(DataPackage* package, const QString& path, QString* error)
{
    if (!package)
        return false;
    package->adoptChildren();
    SerializeToXML serializer;
    if (!serializer.saveXml(package, path, QStringList(), false, true)) {
        const QString why = QStringLiteral("the package description %1 cannot be written").arg(path);
        qCWarning(lcFwLoader).noquote() << why;
        if (error)
            *error = why;
        return false;
    }
    return true;
}

} // namespace NLoad
} // namespace Kv
