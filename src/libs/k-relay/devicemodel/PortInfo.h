#pragma once

#include "DeviceBaseInfo.h"

namespace krelay {

// One output port of a video processor: its device identity and the port index.
class KRELAY_EXPORT PortInfo : public DeviceBaseInfo
{
    Q_OBJECT

public:
    PortInfo();
    PortInfo(int modelId, QString portName, signed char deviceId, bool hasChildPort, unsigned char portCount,
             unsigned char portIndex);
    ~PortInfo() override;

    unsigned char getPortIndex() const { return m_ucPortIndex; }
    void setPortIndex(const unsigned char& index) { m_ucPortIndex = index; }

private:
    unsigned char m_ucPortIndex = 0;
};

} // namespace krelay
