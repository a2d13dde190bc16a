#include "PortInfo.h"

namespace krelay {

PortInfo::PortInfo() = default;

PortInfo::PortInfo(int modelId, QString portName, signed char deviceId, bool hasChildPort, unsigned char portCount,
                   unsigned char portIndex)
    : DeviceBaseInfo(modelId, portName, deviceId, hasChildPort, portCount), m_ucPortIndex(portIndex)
{
}

PortInfo::~PortInfo() = default;

} // namespace krelay
