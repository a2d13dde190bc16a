/*
 * Computes mirror bytes for hot-backup links and tests whether links can be drawn, working on
 * plain maps without any widget. mirrorTransfer first replays the written links on its own copy of
 * the data, then goes through the snapshot for links that are gone; a single mode is changed by
 * unpacking a device's two bytes, editing the list and packing it again. Later steps see what
 * earlier ones stored in that copy. hasNonGraphical is a separate read-only check.
 */
#include "HotBackupEntries.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "DeviceBaseInfo.h"

namespace {

// Unpacks six 2-bit modes, three to a byte, lowest bits first: 0xC9 as the first byte gives modes
// 1, 2, 0. The top two bits of a byte are ignored, and a missing byte reads as 0.
QList<int> decodeMirror(const QList<quint8>& bytes)
{
    QList<int> modes;
    for (int p = 0; p < 6; ++p) {
        const quint8 byte = bytes.value(p / 3);
        modes.append((byte >> (2 * (p % 3))) & 0x3);
    }
    return modes;
}

QList<quint8> encodeMirror(const QList<int>& modes)
{
    // The top two bits of both bytes are set whatever the modes are, so six zeros pack to 0xC0,
    // 0xC0; decodeMirror drops those bits again.
    QList<quint8> bytes{0xC0, 0xC0};
    for (int p = 0; p < 6; ++p)
        bytes[p / 3] = quint8(bytes[p / 3] | ((modes.value(p) & 0x3) << (2 * (p % 3))));
    return bytes;
}

} // namespace

namespace HotBackupEntries {

QMap<QString, QMap<quint8, QList<quint8>>> mirrorTransfer(QMap<QString, QMap<quint8, QList<quint8>>> data,
                                                          const QMap<QString, QList<BackInfo*>*>& written,
                                                          const QMap<QString, QList<BackInfo*>*>& snapshot)
{
    QMap<QString, QMap<quint8, QList<quint8>>> out;
    for (auto it = written.constBegin(); it != written.constEnd(); ++it) {
        QMap<quint8, QList<quint8>> r;
        for (const BackInfo* b : it.value() ? *it.value() : QList<BackInfo*>()) {
            if (!b || b->MSTPort < 0 || b->MSTPort > 5 || b->SLVPort < 0 || b->SLVPort > 5)
                continue;
            // Both devices are looked up in the map of the master's port; the link changes nothing
            // when either has no bytes there.
            r = data.value(b->MSTComName);
            const quint8 m = quint8(b->MSTDevice);
            const quint8 s = quint8(b->SLVDevice);
            if (!r.contains(m) || !r.contains(s))
                continue;
            const QList<int> master = decodeMirror(r.value(m));
            QList<int> backup = decodeMirror(r.value(s));
            backup[b->SLVPort] = master.value(b->MSTPort);
            r[s] = encodeMirror(backup);
            // Stored back so that the next link builds on this one: two links with backup ports on
            // one device keep both modes.
            data[b->MSTComName] = r;
        }
        out[it.key()] = r;
    }
    for (auto it = snapshot.constBegin(); it != snapshot.constEnd(); ++it) {
        const QList<BackInfo*> old = it.value() ? *it.value() : QList<BackInfo*>();
        if (written.contains(it.key())) {
            const QList<BackInfo*> now = written.value(it.key()) ? *written.value(it.key()) : QList<BackInfo*>();
            for (const BackInfo* o : old) {
                if (!o || o->SLVPort < 0 || o->SLVPort > 5)
                    continue;
                bool kept = false;
                for (const BackInfo* n : now) {
                    if (n && n->MSTComName == o->MSTComName && n->MSTDevice == o->MSTDevice
                        && n->SLVDevice == o->SLVDevice && n->MSTPort == o->MSTPort && n->SLVPort == o->SLVPort)
                        kept = true;
                }
                if (kept)
                    continue;
                QMap<quint8, QList<quint8>> r = data.value(o->SLVComName);
                const quint8 s = quint8(o->SLVDevice);
                if (!r.contains(s))
                    continue;
                QList<int> modes = decodeMirror(r.value(s));
                // Only this backup port's mode goes to 0; the device's other five stay as they
                // are.
                modes[o->SLVPort] = 0;
                r[s] = encodeMirror(modes);
                data[o->SLVComName] = r;
                out[it.key()] = r;
            }
        } else if (!old.isEmpty() && old.first()) {
            QMap<quint8, QList<quint8>> r2;
            r2.insert(quint8(old.first()->MSTDevice), {0xC0, 0xC0});
            data[old.first()->MSTComName] = r2;
            out[it.key()] = r2;
        }
    }
    return out;
}

bool hasNonGraphical(const QList<DeviceBaseInfo*>& devices, const QMap<QString, QList<BackInfo*>*>& records)
{
    const QMap<QString, QList<DeviceBaseInfo*>> byPort = BackupRecords::devicesByCommPort(devices);
    // IDs are narrowed to a signed byte before the comparison, so an ID of 200 matches an index of
    // -56.
    const auto find = [](const QList<DeviceBaseInfo*>& onPort, int index) -> DeviceBaseInfo* {
        for (DeviceBaseInfo* device : onPort) {
            if (device && int(qint8(device->getDeviceID())) == index)
                return device;
        }
        return nullptr;
    };
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        if (!it.value())
            continue;
        for (const BackInfo* b : qAsConst(*it.value())) {
            if (!b)
                continue;
            const DeviceBaseInfo* master = find(byPort.value(it.key()), b->MSTDevice);
            const DeviceBaseInfo* slave = find(byPort.value(it.key()), b->SLVDevice);
            // The null checks come before the port counts are read. Ports are 0-based, so a device
            // with 4 outputs allows 0 to 3.
            if (b->MSTComName != it.key() || b->SLVComName != it.key() || !master || !slave || b->MSTPort < 0
                || b->MSTPort >= master->getPortCount() || b->SLVPort < 0 || b->SLVPort >= slave->getPortCount())
                return true;
        }
    }
    return false;
}

} // namespace HotBackupEntries
