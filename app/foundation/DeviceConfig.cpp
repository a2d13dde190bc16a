/*
 * Creates the device record and makes it a child, so it is deleted with this object.
 */
#include "DeviceConfig.h"

#include "DeviceBaseInfo.h"

DeviceConfig::DeviceConfig(QObject* parent)
    : QObject(parent)
    , m_deviceBaseInfo(new DeviceBaseInfo)
{
    m_deviceBaseInfo->setParent(this);
}

DeviceConfig::~DeviceConfig() = default;
