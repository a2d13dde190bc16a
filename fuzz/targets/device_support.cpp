// The device support list: the input is the file, loaded into a
// configuration that is then copied, assigned and assigned over, the way
// the program hands configurations on; every copy answers as the original.
#include "FuzzSupport.h"

#include "DeviceSupportConfig.h"
#include "DevicesSurpportRotation.h"
#include "ScannerSurpportRotation.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QList<bool> answersOf(const DeviceSupportConfig& config, int modelId)
{
    return {config.isDeviceRotationSupported(modelId), config.isScannerRotationSupported(modelId),
            config.isScannerFirmwareReadSupported(modelId), config.isSendcardCoaxialSupported(modelId)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir* scratch = new QTemporaryDir;
    const QString path = scratch->filePath(QStringLiteral("deviceSupport.xml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(fuzz::bytesOf(data, size)) != qint64(size))
            return 0;
    }
    auto* loaded = new DeviceSupportConfig;
    loaded->loadDeviceSupportFile(path);
    DeviceSupportConfig copy(*loaded);
    DeviceSupportConfig assigned;
    assigned = *loaded;
    *loaded = assigned;
    QList<int> models{0, 1, 5, 257, 24838, -1};
    for (const auto* entry : copy.getDevicesSurpportRotationList())
        models << entry->getDeviceID();
    for (const auto* entry : copy.getScannerSurpportRotationList())
        models << entry->getDeviceID();
    for (int model : models) {
        if (answersOf(copy, model) != answersOf(assigned, model) ||
            answersOf(*loaded, model) != answersOf(copy, model)) {
            std::fprintf(stderr, "a copy answers differently for model %d\n", model);
            std::abort();
        }
    }
    delete loaded;
    return 0;
}
