/*
 * Groups the selected cabinets by device key and output port, then takes out whole devices, whole
 * ports and finally what is left. Each pass removes what it has covered from the grouping, so a
 * cabinet goes into one kind of target only. The key from makeDeviceKey ties together the devices,
 * their card places and the selection, so these must agree on port name and device index.
 */
#include "SendTargetManager.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "PortInfo.h"

// Null entries are skipped. Two devices with the same key share one entry, and the later one in
// the list replaces the earlier.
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

// Frees only the two outer maps; the devices and the count maps they point to belong to the
// caller.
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

// Drops places given earlier for the device, because placesOf prefers them and would otherwise
// hide the new counts. The later of the two calls therefore decides.
void SendTargetManager::addDevicePortCabinets(DeviceBaseInfo* device, QMap<int, int>* portCounts)
{
    if (device && portCounts) {
        const QString key = makeDeviceKey(device);
        m_portCounts->insert(key, portCounts);
        m_portPlaces.remove(key);
    }
}

void SendTargetManager::addDevicePortPlaces(DeviceBaseInfo* device, const QMap<int, QSet<int>>& portPlaces)
{
    if (device)
        m_portPlaces.insert(makeDeviceKey(device), portPlaces);
}

// Explicit places win over counts, even when they are an empty map. A count of 3 on port 1 becomes
// port 1 with places 0, 1 and 2; a count of 0 leaves the port in the map with an empty set, which
// getSendTargets treats as no cards.
QMap<int, QSet<int>> SendTargetManager::placesOf(const QString& key) const
{
    if (m_portPlaces.contains(key))
        return m_portPlaces.value(key);
    QMap<int, QSet<int>> places;
    const QMap<int, int>* counts = m_portCounts->value(key, nullptr);
    if (!counts)
        return places;
    for (auto it = counts->cbegin(); it != counts->cend(); ++it) {
        QSet<int>& port = places[it.key()];
        for (int place = 0; place < it.value(); ++place)
            port.insert(place);
    }
    return places;
}

void SendTargetManager::getSendTargets(QList<DeviceBaseInfo*>* devices, QList<PortInfo*>* ports,
                                       QList<CabinetInfo*>* cabinets)
{
    if (!m_cabinets || !m_devices || m_devices->isEmpty())
        return;

    // Device key -> output port -> selected cabinets, and the places selected on each port.
    QMap<QString, QMap<int, QList<CabinetInfo*>>> grouping;
    // Kept apart from grouping because it stays complete while grouping shrinks: the device pass
    // iterates over it and the port pass still looks up the chosen places in it.
    QMap<QString, QMap<int, QSet<int>>> selected;
    for (CabinetInfo* cabinet : qAsConst(*m_cabinets)) {
        if (!cabinet || !cabinet->isBelongDevice())
            continue;
        const QString key = makeDeviceKey(cabinet->getDeviceInfo());
        const int port = int(cabinet->getUnPortID());
        grouping[key][port].append(cabinet);
        selected[key][port].insert(int(cabinet->getUnConnectID()));
    }
    // Whole when the port has read-back cards and each of them is selected.
    const auto covers = [](const QSet<int>& cards, const QSet<int>& chosen) {
        if (cards.isEmpty())
            return false;
        for (int place : cards) {
            if (!chosen.contains(place))
                return false;
        }
        return true;
    };

    // Device pass. With cards at port 0 places 0 and 1 and at port 1 place 0, selecting all three
    // makes the device whole; leaving out port 1 place 0 ends the loop with whole false, and port
    // 0 is left for the port pass.
    for (auto it = selected.cbegin(); it != selected.cend(); ++it) {
        if (!m_devices->contains(it.key()))
            continue;
        const QMap<int, QSet<int>> places = placesOf(it.key());
        bool whole = false;
        for (auto port = places.cbegin(); port != places.cend(); ++port) {
            // A port without cards neither makes nor prevents a whole device; if all ports are
            // empty, whole keeps its initial false.
            if (port.value().isEmpty())
                continue;
            whole = covers(port.value(), it.value().value(port.key()));
            if (!whole)
                break;
        }
        if (whole) {
            if (devices)
                devices->append(m_devices->value(it.key()));
            // Happens even when the caller passed no device list, so covered cabinets do not come
            // back as ports or single cabinets.
            grouping.remove(it.key());
        }
    }

    for (auto it = grouping.begin(); it != grouping.end(); ++it) {
        DeviceBaseInfo* device = m_devices->value(it.key(), nullptr);
        // Cabinets whose device is not in the constructor's list stay in the grouping and end up
        // among the single cabinets.
        if (!device)
            continue;
        const QMap<int, QSet<int>> places = placesOf(it.key());
        const QMap<int, QSet<int>> chosen = selected.value(it.key());
        for (auto port = it.value().begin(); port != it.value().end();) {
            if (covers(places.value(port.key()), chosen.value(port.key()))) {
                if (ports) {
                    auto* target = new PortInfo;
                    target->setCommPortName(device->getCommPortName());
                    target->setDeviceID(device->getDeviceID());
                    target->setPortIndex(static_cast<unsigned char>(port.key()));
                    // The port is addressed on its device: its writers check the index against the count.
                    target->setPortCount(device->getPortCount());
                    ports->append(target);
                }
                // erase returns the next port, which is why the loop header has no increment.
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
