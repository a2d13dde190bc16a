/*
 * Builds and copies an entry holding one device id; the ordinary constructor sets the object name,
 * copying leaves it empty and assigning leaves the target's as it was.
 */
#include "DeviceSupportRealTime.h"

DeviceSupportRealTime::DeviceSupportRealTime(QObject* parent)
    : QObject(parent)
{
    setObjectName(QLatin1String(ElementName));
}

DeviceSupportRealTime::DeviceSupportRealTime(const DeviceSupportRealTime& other)
    : QObject(nullptr)
    , m_deviceID(other.m_deviceID)
{
}

DeviceSupportRealTime& DeviceSupportRealTime::operator=(const DeviceSupportRealTime& other)
{
    if (this != &other) {
        m_deviceID = other.m_deviceID;
    }
    return *this;
}

DeviceSupportRealTime::~DeviceSupportRealTime() = default;
