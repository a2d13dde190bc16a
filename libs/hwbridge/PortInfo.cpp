/*
 * Adds a port index to the device record and leaves copying and comparing of all other fields to
 * DeviceBaseInfo.
 */
#include "PortInfo.h"

PortInfo::PortInfo() = default;

PortInfo::PortInfo(int modelId, QString portName, signed char deviceId, bool hasChildPort, unsigned char portCount,
                   unsigned char portIndex)
    : DeviceBaseInfo(modelId, portName, deviceId, hasChildPort, portCount), m_portIndex(portIndex)
{
}

// The base copy carries the device fields; a new member here has to be added to the copy, the
// assignment and the comparison.
PortInfo::PortInfo(const PortInfo& other) : DeviceBaseInfo(other), m_portIndex(other.m_portIndex) {}

PortInfo& PortInfo::operator=(const PortInfo& other)
{
    if (this == &other)
        return *this;
    DeviceBaseInfo::operator=(other);
    m_portIndex = other.m_portIndex;
    return *this;
}

PortInfo::~PortInfo() = default;

bool PortInfo::operator==(const PortInfo& other) const
{
    return m_portIndex == other.m_portIndex && allDeviceFieldsEqual(other);
}

void PortInfo::setPortIndex(const unsigned char& portIndex)
{
    m_portIndex = portIndex;
}
