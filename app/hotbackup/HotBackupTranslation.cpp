/*
 * Splits per-port backup entries into device pairs, linked devices and leftover entries, and
 * builds entries again from an edited state. On the way in, devices are first grouped by port
 * name, and device indexes are then resolved within the port's own group. On the way out, pairs,
 * links and kept entries all pass through one duplicate check, so these sources may overlap.
 * Reading shares the caller's records by pointer, while writing allocates fresh lists and records.
 */
#include "HotBackupTranslation.h"

#include "BackInfo.h"
#include "DeviceBaseInfo.h"

namespace HotBackupTranslation {

// The GUID takes no part, so a newly built entry can equal one that came from elsewhere. Direction
// counts: device 0 backed up by 1 differs from 1 backed up by 0.
bool sameEntry(const BackInfo& a, const BackInfo& b)
{
    return a.MSTComName == b.MSTComName && a.MSTDevice == b.MSTDevice && a.MSTPort == b.MSTPort
        && a.SLVComName == b.SLVComName && a.SLVDevice == b.SLVDevice && a.SLVPort == b.SLVPort;
}

// Null devices are left out, so a list's size can serve as the port's device count.
QMap<QString, QList<DeviceBaseInfo*>> groupDevicesByPort(const QList<DeviceBaseInfo*>& devices)
{
    QMap<QString, QList<DeviceBaseInfo*>> out;
    for (DeviceBaseInfo* d : devices) {
        if (d)
            out[d->getCommPortName()].append(d);
    }
    return out;
}

DeviceBaseInfo* findDeviceById(const QList<DeviceBaseInfo*>& devices, int index)
{
    for (DeviceBaseInfo* d : devices) {
        // Both sides are narrowed to a signed byte because entries store indexes that way: a
        // device ID of 200 becomes -56 and still matches an entry holding -56.
        if (d && int(qint8(d->getDeviceID())) == int(qint8(index)))
            return d;
    }
    return nullptr;
}

QSet<DeviceBaseInfo*> markUsedDeviceStrips(const QList<DeviceBaseInfo*>& devices,
                                           const QMap<QString, QList<DeviceBaseInfo*>>& devicesByPort,
                                           const QMap<QString, QList<BackInfo*>>& entries)
{
    QSet<DeviceBaseInfo*> used;
    for (DeviceBaseInfo* d : devices) {
        if (!d)
            continue;
        const QString port = d->getCommPortName();
        const int i = qint8(d->getDeviceID());
        const int k = devicesByPort.value(port).size();
        for (const BackInfo* b : entries.value(port)) {
            // Both ends must lie below the device count, not just the one that matches. With two
            // devices on the port, an entry from 0 to 2 marks neither.
            if (b && (b->MSTDevice == i || b->SLVDevice == i) && b->MSTDevice < k && b->SLVDevice < k) {
                used.insert(d);
                break;
            }
        }
    }
    return used;
}

namespace {

// True only if each output below ports has an entry to the same output of s. With four ports,
// entries for 0, 1 and 3 alone fail at u = 2.
bool isGroup(const QList<BackInfo*>& list, int m, int s, int ports)
{
    // Without this, a device with no ports would pass, as the loop would find nothing missing.
    if (ports <= 0)
        return false;
    for (int u = 0; u < ports; ++u) {
        bool found = false;
        for (const BackInfo* b : list) {
            if (b && b->MSTDevice == m && b->SLVDevice == s && b->MSTPort == u && b->SLVPort == u) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace

Derived deriveBackupStructures(const QMap<QString, QList<DeviceBaseInfo*>>& devicesByPort,
                               const QMap<QString, QList<BackInfo*>>& entries)
{
    Derived out;
    // The copy shares the records but not the map, so entries can be taken out of it while the
    // loop below still iterates over the original.
    out.remaining = entries;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const QString& port = it.key();
        const QList<DeviceBaseInfo*> devices = devicesByPort.value(port);
        if (devices.isEmpty())
            continue;
        // Candidate pairs in the order they first show up on equal ports
        // between two devices.
        QList<QPair<int, int>> pairs;
        for (const BackInfo* b : it.value()) {
            if (!b || b->MSTDevice == b->SLVDevice || b->MSTPort != b->SLVPort)
                continue;
            // Both ends must name the port being walked, so an entry that crosses ports cannot
            // propose a pair.
            if (b->MSTComName != port || b->SLVComName != port)
                continue;
            const QPair<int, int> pair(b->MSTDevice, b->SLVDevice);
            if (!pairs.contains(pair))
                pairs.append(pair);
        }
        QSet<DeviceBaseInfo*> grouped;
        for (const auto& pair : qAsConst(pairs)) {
            DeviceBaseInfo* master = findDeviceById(devices, pair.first);
            DeviceBaseInfo* slave = findDeviceById(devices, pair.second);
            // A device joins at most one pair, as master or slave, and the earlier candidate wins:
            // after 0 to 1 is accepted, 1 to 2 is passed over and its entries stay behind.
            if (!master || !slave || grouped.contains(master) || grouped.contains(slave))
                continue;
            if (!isGroup(it.value(), pair.first, pair.second, master->getPortCount()))
                continue;
            grouped.insert(master);
            grouped.insert(slave);
            out.deviceGroups.insert(master, slave);
            QList<BackInfo*> rest;
            for (BackInfo* b : out.remaining.value(port)) {
                // Equal outputs within the master's port count leave together, repeats included.
                // For a four-port master, 0:1 to 1:1 goes, while a crossed 0:1 to 1:2 stays as a
                // link.
                const bool member = b && b->MSTDevice == pair.first && b->SLVDevice == pair.second
                    && b->MSTPort == b->SLVPort && b->MSTPort < master->getPortCount();
                if (!member)
                    rest.append(b);
            }
            if (rest.isEmpty())
                out.remaining.remove(port);
            else
                out.remaining.insert(port, rest);
        }
    }
    // Runs after all pairs are taken out, so a paired device counts as linked only if some other
    // entry still names it.
    for (auto it = out.remaining.constBegin(); it != out.remaining.constEnd(); ++it) {
        const QList<DeviceBaseInfo*> devices = devicesByPort.value(it.key());
        for (const BackInfo* b : it.value()) {
            if (!b)
                continue;
            DeviceBaseInfo* master = findDeviceById(devices, b->MSTDevice);
            DeviceBaseInfo* slave = findDeviceById(devices, b->SLVDevice);
            if (master && slave) {
                out.linkedDevices.insert(master);
                out.linkedDevices.insert(slave);
            }
        }
    }
    return out;
}

namespace {

// Expects no null in the list, which holds because the lists are filled only here. The caller's
// entry keeps its GUID; just the copy loses it.
void appendOnce(QList<BackInfo*>* list, const BackInfo& entry)
{
    for (const BackInfo* b : qAsConst(*list)) {
        if (sameEntry(*b, entry))
            return;
    }
    auto* copy = new BackInfo(entry);
    copy->GUID.clear();
    list->append(copy);
}

// The reference points into the map itself, so a list created here is stored under the port at
// once. Calling it without using the result just makes the port present.
QList<BackInfo*>* listOf(QMap<QString, QList<BackInfo*>*>& map, const QString& port)
{
    QList<BackInfo*>*& list = map[port];
    if (!list)
        list = new QList<BackInfo*>();
    return list;
}

} // namespace

Applied applyBackupData(const DeviceGroups& groups, const QList<BackInfo>& links, const QList<Card>& cards,
                        const QStringList& previousPorts, const QList<BackInfo>& kept)
{
    Applied out;
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        DeviceBaseInfo* master = it.key();
        DeviceBaseInfo* slave = it.value();
        if (!master || !slave)
            continue;
        const QString port = master->getCommPortName();
        QList<BackInfo*>* list = listOf(out.backup, port);
        // A master with two ports yields 0 to 0 and 1 to 1. The slave is written under the
        // master's port name, so both must be on the same port.
        for (int p = 0; p < master->getPortCount(); ++p) {
            BackInfo b;
            b.MSTComName = port;
            b.MSTDevice = qint8(master->getDeviceID());
            b.MSTPort = qint8(p);
            b.SLVComName = port;
            b.SLVDevice = qint8(slave->getDeviceID());
            b.SLVPort = qint8(p);
            appendOnce(list, b);
        }
    }
    for (const BackInfo& l : links)
        appendOnce(listOf(out.backup, l.MSTComName), l);
    for (const BackInfo& k : kept)
        appendOnce(listOf(out.backup, k.MSTComName), k);
    for (const Card& c : cards) {
        if (!c.device)
            continue;
        // If a device appears on two cards, the later card's role replaces the earlier one.
        out.roles.insert(c.device, c.role);
        listOf(out.backup, c.device->getCommPortName());
    }
    for (const QString& port : previousPorts)
        listOf(out.backup, port);
    return out;
}

} // namespace HotBackupTranslation
