#pragma once

#include "hwbridge_export.h"

#include "DeviceBaseInfo.h"

// One output port of a sending device: the device record and a port index.
// It declares no properties of its own, so in files it is a device record.
// Copies carry the device's address along with the port index, and two
// records are equal when all their fields are.
class HWBRIDGE_EXPORT PortInfo : public DeviceBaseInfo
{
public:
    PortInfo();
    PortInfo(int modelId, QString portName, signed char deviceId, bool hasChildPort, unsigned char portCount,
             unsigned char portIndex);
    PortInfo(const PortInfo& other);
    PortInfo& operator=(const PortInfo& other);
    ~PortInfo() override;

    bool operator==(const PortInfo& other) const;
    bool operator!=(const PortInfo& other) const { return !(*this == other); }

    unsigned char getPortIndex() const { return m_portIndex; }
    void setPortIndex(const unsigned char& portIndex);

private:
    unsigned char m_portIndex = 0;
};
