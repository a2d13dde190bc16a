// Capability files as they lie in the capability folder: the input is the
// one file of a folder that both loaders read (the capability library's
// keeper and the hardware library's collection). Every record is used the
// way the program does, then both loaders are destroyed with everything
// they hold.
#include "FuzzSupport.h"

#include "DevXmlserialize.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

void use(DeviceCapability* record)
{
    record->initDataForVideoSourceInput();
    DeviceCapability copy;
    copy = *record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir folder;
    {
        QFile file(folder.filePath(QStringLiteral("Device.xml")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    {
        DevXmlserialize keeper;
        keeper.loadDevicesFromXML(folder.path());
        for (DeviceCapability* record : keeper.getDeviceCapMap())
            use(record);
    }
    {
        DeviceCapabilityCollection collection;
        collection.loadDevicesFromXML(folder.path());
        for (DeviceCapability* record : collection.getDeviceCapMap())
            use(record);
    }
    return 0;
}
