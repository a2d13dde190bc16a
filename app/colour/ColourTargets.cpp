#include "ColourTargets.h"

#include "DeviceDataAdapter.h"

void ColourTargets::setDeviceList(const QList<DeviceBaseInfo*>& devices)
{
    if (devices == m_devices)
        return;
    m_devices = devices;
    m_sent.clear();
}

void ColourTargets::setPortList(const QList<PortInfo*>& ports)
{
    if (ports == m_ports)
        return;
    m_ports = ports;
    m_sent.clear();
}

void ColourTargets::setCabinetList(const QList<CabinetInfo*>& cabinets)
{
    if (cabinets == m_cabinets)
        return;
    m_cabinets = cabinets;
    m_sent.clear();
}

DeviceDataAdapter* ColourTargets::adapter()
{
    return DeviceDataAdapter::getInstance();
}

ColourTargets::Outcome ColourTargets::send(const QString& key, const QVariant& value,
                                           const std::function<bool(DeviceDataAdapter*)>& call)
{
    const auto last = m_sent.constFind(key);
    if (last != m_sent.constEnd() && *last == value)
        return Outcome::Unchanged;
    DeviceDataAdapter* device = adapter();
    if (!device)
        return Outcome::Refused;
    device->setListDeviceBase(m_devices, m_ports, m_cabinets);
    if (!call(device)) {
        m_sent.remove(key);
        return Outcome::Refused;
    }
    m_sent.insert(key, value);
    return Outcome::Sent;
}
