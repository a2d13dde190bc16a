// The firmware package description: the input is read as a description
// file into the package records, the records are written out again, read
// back, copied and reordered as a load would.
#include "FuzzSupport.h"

#include "DataPackage.h"
#include "PackageDescription.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir folder;
    static const QString file = folder.filePath(QStringLiteral("Config.xml"));

    Kv::NLoad::DataPackage package;
    if (!Kv::NLoad::PackageDescription::loadConfig(fuzz::bytesOf(data, size), &package))
        return 0;
    if (!Kv::NLoad::PackageDescription::saveConfig(&package, file))
        return 0;
    Kv::NLoad::DataPackage again;
    Kv::NLoad::PackageDescription::loadConfig(file, &again);
    Kv::NLoad::DataPackage copy(again);
    copy.adjustCommandOrder();
    return 0;
}
