#include "DeviceBaseInfo.h"

namespace krelay {

DeviceBaseInfo::DeviceBaseInfo() = default;

DeviceBaseInfo::DeviceBaseInfo(int modelId, QString portName, signed char deviceId, bool hasChildPort,
                               unsigned char portCount)
    : m_iModelId(modelId), m_strPortName(portName), m_cDeviceId(deviceId), m_bHasChildPort(hasChildPort),
      m_ucPortCount(portCount)
{
}

DeviceBaseInfo::DeviceBaseInfo(int modelId, QString portName, signed char deviceId, bool hasChildPort,
                               unsigned char portCount, QList<signed char> associated)
    : DeviceBaseInfo(modelId, portName, deviceId, hasChildPort, portCount)
{
    m_listAssociate = associated;
}

DeviceBaseInfo::DeviceBaseInfo(const DeviceBaseInfo& other)
    : QObject(nullptr), m_iModelId(other.m_iModelId), m_strPortName(other.m_strPortName),
      m_cDeviceId(other.m_cDeviceId), m_bHasChildPort(other.m_bHasChildPort), m_ucPortCount(other.m_ucPortCount),
      m_strDeviceName(other.m_strDeviceName), m_listAssociate(other.m_listAssociate)
{
}

DeviceBaseInfo& DeviceBaseInfo::operator=(const DeviceBaseInfo& other)
{
    if (this == &other)
        return *this;
    m_iModelId = other.m_iModelId;
    m_strPortName = other.m_strPortName;
    m_cDeviceId = other.m_cDeviceId;
    m_bHasChildPort = other.m_bHasChildPort;
    m_ucPortCount = other.m_ucPortCount;
    m_strDeviceName = other.m_strDeviceName;
    m_listAssociate = other.m_listAssociate;
    return *this;
}

DeviceBaseInfo::~DeviceBaseInfo() = default;

bool DeviceBaseInfo::operator==(const DeviceBaseInfo& other) const
{
    return m_iModelId == other.m_iModelId && m_strPortName == other.m_strPortName
           && m_cDeviceId == other.m_cDeviceId && m_listAssociate == other.m_listAssociate;
}

void DeviceBaseInfo::setDeviceIDAssociate(QList<signed char> ids)
{
    if (ids.isSharedWith(m_listAssociate))
        return;
    m_listAssociate = ids;
}

} // namespace krelay
