#pragma once

#include "fwloader_export.h"

#include "Serializer.h"

#include <QByteArray>
#include <QString>

namespace Kv {
namespace NLoad {

class DataPackage;

// The description file of a firmware package ("...Config.xml") in the
// serialiser's XML form: the DataPackage properties, one BeforeStartCmd and
// one EndSendCmd element of CommandConfig elements, and one FileInfo
// element per program file with its properties and CommandConfig elements.
class FWLOADER_EXPORT PackageDescription
{
public:
    // Creates a default record for "DataPackage", "EndSendCmd",
    // "BeforeStartCmd", "FileInfo" and "CommandConfig".
    static Serializer::ObjectFactory objectFactory();

    // Fills target from the file. A file that cannot be read or is not
    // well-formed leaves target with the defaults (no files, no commands,
    // ModuleID "0"), returns false and says why in error.
    static bool loadConfig(const QString& path, DataPackage* target, QString* error = nullptr);
    // The same from the text of a description.
    static bool loadConfig(const QByteArray& xml, DataPackage* target, QString* error = nullptr);

    // Writes the package as a description file; false (the file as it was)
    // when it cannot be written.
    static bool saveConfig(DataPackage* package, const QString& path, QString* error = nullptr);

private:
    static void fillFromLoadTree(const DataPackage& root, DataPackage* target);
};

} // namespace NLoad
} // namespace Kv
