// The main program's answers to the model questions of CommonFunction: they
// come from the device-support configuration of the program folder and the
// capability map, where the hardware bridge library keeps built-in lists.

#include "CommonFunction.h"

#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"

namespace {

// Looks the configuration up anew on each call and gives null when there is no control. The
// callers below turn null into false, so a model counts as unsupported while no configuration is
// available.
const DeviceSupportConfig* supportConfig()
{
    DeviceSupportControl* control = DeviceSupportControl::getInstance();
    return control ? control->getDeviceSupportConfig() : nullptr;
}

} // namespace

bool CommonFunction::isDeviceSurpportRotation(int modelId)
{
    const DeviceSupportConfig* config = supportConfig();
    return config && config->isDeviceRotationSupported(modelId);
}

bool CommonFunction::isScannerSurpportRotation(int modelId)
{
    const DeviceSupportConfig* config = supportConfig();
    return config && config->isScannerRotationSupported(modelId);
}

bool CommonFunction::isScannerSurpportFirmwareRead(int modelId)
{
    const DeviceSupportConfig* config = supportConfig();
    return config && config->isScannerFirmwareReadSupported(modelId);
}

bool CommonFunction::isSendcardSurpportCoaxial(int modelId)
{
    const DeviceSupportConfig* config = supportConfig();
    return config && config->isSendcardCoaxialSupported(modelId);
}

// Filters the given devices by the capability map. The result holds the same pointers in the same
// order, repeated ones included, and owns nothing; without a collection it is empty.
QList<DeviceBaseInfo*> CommonFunction::getSupportSyncDevice(QList<DeviceBaseInfo*> devices)
{
    QList<DeviceBaseInfo*> result;
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    if (!collection)
        return result;
    const QMap<int, DeviceCapability*> capabilities = collection->getDeviceCapMap();
    for (DeviceBaseInfo* device : qAsConst(devices)) {
        if (!device)
            continue;
        // value() gives null for a model the map does not hold, so an unknown model is left out
        // instead of being added to the map.
        const DeviceCapability* capability = capabilities.value(device->getDevModelID());
        // Of the known models, only records whose DeviceType is 1 pass.
        if (capability && capability->DeviceType == 1)
            result.append(device);
    }
    return result;
}
