/*
 * Carries one device id through construction, copying and assignment; assigning changes the id
 * alone, so DeviceSupportConfig can fill a freshly named entry without losing its name.
 */
#include "DevicesSurpportRotation.h"

DevicesSurpportRotation::DevicesSurpportRotation(QObject* parent)
    : QObject(parent)
{
    setObjectName(QLatin1String(ElementName));
}

DevicesSurpportRotation::DevicesSurpportRotation(const DevicesSurpportRotation& other)
    : QObject(nullptr)
    , m_deviceID(other.m_deviceID)
{
}

DevicesSurpportRotation& DevicesSurpportRotation::operator=(const DevicesSurpportRotation& other)
{
    if (this != &other) {
        m_deviceID = other.m_deviceID;
    }
    return *this;
}

DevicesSurpportRotation::~DevicesSurpportRotation() = default;
