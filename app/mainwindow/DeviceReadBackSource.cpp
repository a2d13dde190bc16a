/*
 * Tells the editor whether a device's port has read-back cabinets, asking the adapter afresh on
 * each call.
 */
#include "DeviceReadBackSource.h"

#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "EditorState.h"

DeviceReadBackSource::DeviceReadBackSource(QObject* parent)
    : QObject(parent)
{
}

DeviceReadBackSource::~DeviceReadBackSource()
{
    // A different source set meanwhile stays registered.
    if (EditorState::readBackSource() == this)
        EditorState::setReadBackSource(nullptr);
}

bool DeviceReadBackSource::hasReadBackCabinets(DeviceBaseInfo* device, int port) const
{
    DevicePropertyData* data = nullptr;
    DeviceDataAdapter::getInstance()->getDevicePropertyData(device, data);
    // A record still null after the lookup answers false.
    return data && !data->getPortCabinetList(port).isEmpty();
}
