/*
 * Writes a port assignment into a cabinet's record and keeps a snapshot of that wiring for undo.
 * The snapshot copies the device when it is taken, so later changes to the record don't reach it,
 * and restore hands the values back.
 */
#include "CabinetWiring.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "StructCabinet.h"

void putCabinetOnPort(CabinetInfo* info, const StructCabinet& port, unsigned short connect)
{
    // A record without a device still gets its port and chain position; info itself must not be
    // null.
    if (DeviceBaseInfo* device = info->getDeviceInfo()) {
        device->setDeviceID(static_cast<signed char>(port.deviceIndex));
        device->setCommPortName(port.portName);
        device->setDevModelID(port.deviceType);
        device->setDevOnlineState(static_cast<unsigned char>(port.onlineState));
    }
    info->setUnPortID(static_cast<signed char>(port.portIndex));
    info->setUnConnectID(connect);
}

CabinetWiring::CabinetWiring(const CabinetInfo* info)
{
    if (!info)
        return;
    if (const DeviceBaseInfo* device = info->getDeviceInfo())
        m_device = std::make_shared<const DeviceBaseInfo>(*device);
    m_port = info->getUnPortID();
    m_connect = info->getUnConnectID();
    m_modelId = info->getModelId();
    m_offsetX = info->getOffsetX();
    m_offsetY = info->getOffsetY();
}

void CabinetWiring::restore(CabinetInfo* info, ChainPosition chain) const
{
    if (!info)
        return;
    // The record copies the device's values; the kept copy stays as it is.
    if (m_device)
        info->setDeviceinfo(const_cast<DeviceBaseInfo*>(m_device.get()));
    info->setUnPortID(m_port);
    // With Keep, the chain position already in the record stays, whatever number the snapshot
    // holds.
    if (chain == ChainPosition::Restore)
        info->setUnConnectID(m_connect);
    info->setModelId(m_modelId);
    info->setOffsetX(m_offsetX);
    info->setOffsetY(m_offsetY);
}
