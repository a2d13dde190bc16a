#include "SendTargetManager.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "PortInfo.h"

SendTargetManager::SendTargetManager(QList<DeviceBaseInfo*>* devices)
    : m_devices(new QMap<QString, DeviceBaseInfo*>), m_portCounts(new QMap<QString, QMap<int, int>*>)
{
    if (!devices)
        return;
    for (DeviceBaseInfo* device : *devices) {
        if (device)
            m_devices->insert(makeDeviceKey(device), device);
    }
}

SendTargetManager::~SendTargetManager()
{
    delete m_devices;
    delete m_portCounts;
}

QString SendTargetManager::makeDeviceKey(DeviceBaseInfo* device)
{
    if (!device)
        return QString();
    return device->getCommPortName() + QLatin1Char('-') + QString::number(int(device->getDeviceID()));
}

int SendTargetManager::sumPortCounts(QMap<int, int>* counts)
{
    int sum = 0;
    if (counts) {
        for (int count : qAsConst(*counts))
            sum += count;
    }
    return sum;
}

void SendTargetManager::setCabinetList(QList<CabinetInfo*>* cabinets)
{
    m_cabinets = cabinets;
}

void SendTargetManager::addDevicePortCabinets(DeviceBaseInfo* device, QMap<int, int>* portCounts)
{
    if (device && portCounts)
        m_portCounts->insert(makeDeviceKey(device), portCounts);
}

void SendTargetManager::getSendTargets(QList<DeviceBaseInfo*>* devices, QList<PortInfo*>* ports,
                                       QList<CabinetInfo*>* cabinets)
{
    if (!m_cabinets || !m_devices || m_devices->isEmpty())
        return;

    // Device key -> output port -> selected cabinets, and the selected count per key.
    QMap<QString, QMap<int, QList<CabinetInfo*>>> grouping;
    QMap<QString, int> selected;
    for (CabinetInfo* cabinet : qAsConst(*m_cabinets)) {
        if (!cabinet || !cabinet->isBelongDevice())
            continue;
        const QString key = makeDeviceKey(cabinet->getDeviceInfo());
        grouping[key][int(cabinet->getUnPortID())].append(cabinet);
        selected[key] += 1;
    }

    for (auto it = selected.cbegin(); it != selected.cend(); ++it) {
        QMap<int, int>* counts = m_portCounts->value(it.key(), nullptr);
        // Without the complete counts a device can never be known whole.
        if (!counts || counts->isEmpty() || !m_devices->contains(it.key()))
            continue;
        if (sumPortCounts(counts) <= it.value()) {
            if (devices)
                devices->append(m_devices->value(it.key()));
            grouping.remove(it.key());
        }
    }

    for (auto it = grouping.begin(); it != grouping.end(); ++it) {
        QMap<int, int>* counts = m_portCounts->value(it.key(), nullptr);
        DeviceBaseInfo* device = m_devices->value(it.key(), nullptr);
        if (!counts || counts->isEmpty() || !device)
            continue;
        for (auto port = it.value().begin(); port != it.value().end();) {
            if (counts->contains(port.key()) && port.value().size() >= counts->value(port.key())) {
                if (ports) {
                    auto* target = new PortInfo;
                    target->setCommPortName(device->getCommPortName());
                    target->setDeviceID(device->getDeviceID());
                    target->setPortIndex(static_cast<unsigned char>(port.key()));
                    // The port is addressed on its device: its writers check the index against the count.
                    target->setPortCount(device->getPortCount());
                    ports->append(target);
                }
                port = it.value().erase(port);
            } else {
                ++port;
            }
        }
    }

    if (cabinets) {
        for (const auto& portMap : qAsConst(grouping)) {
            for (const QList<CabinetInfo*>& list : portMap)
                cabinets->append(list);
        }
    }
}
