/*
 * On a read, collects the backup pairs of the port from the device's table and from the role and
 * bank bytes, drops those without a cable, and marks the remaining outputs of the device in the
 * data returned. Nothing is cached: the pairs are worked out again on each read, so changed
 * registers, wiring or faults show at once. The stored registers are not altered here.
 */
#include "RigPortRedundancy.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigRequest.h"
#include "RigTopology.h"

#include <QSet>

namespace {

struct FieldByte
{
    // Register with four two-bit fields; firstOutput has the lowest two bits, the next output the
    // two above.
    quint32 address;
    int firstOutput;
};

constexpr FieldByte FieldBytes[] = {{0x0200001E, 0}, {0x0200009E, 4}, {0x02000120, 8}, {0x02000121, 12}};
constexpr quint32 BackupTable = 0x02300000;
constexpr quint8 TableMarker = 0x9A;
constexpr quint32 BackupRole = 0x0200009D;
constexpr int MaxOutputs = 16;

// One end of a pair: device and output of the port.
using End = QPair<int, int>;
// Both ends belong to the same port, so neither carries a port.
struct Pair
{
    End master;
    End backup;
};

quint32 bankAddress(int output)
{
    // The bank bytes lie in three separate runs: output 5 is at 0x02000099 and output 9 at
    // 0x02000101.
    return output < 4 ? 0x02000018 + quint32(output) : output < 8 ? 0x02000098 + quint32(output - 4)
                                                                  : 0x02000100 + quint32(output - 8);
}

QByteArray ramOf(RigTopology& topology, int port, int device, quint32 address, int length)
{
    const RigStore* store = topology.deviceStore(port, device, 0, false);
    // A device without a store reads as zeros of the length asked, so callers can index the
    // result, and zeros match neither the table marker nor a role byte.
    return store ? store->ram.read(address, length) : QByteArray(length, '\0');
}

// The hardware table of a device: 0x9A, count (16-bit LE), per device its
// offset (16-bit LE) and pair count, then 4 bytes per pair.
void tablePairs(RigTopology& topology, int port, int device, QVector<Pair>* out)
{
    const QByteArray head = ramOf(topology, port, device, BackupTable, 3);
    if (quint8(head.at(0)) != TableMarker)
        return;
    const int count = quint8(head.at(1)) | (quint8(head.at(2)) << 8);
    if (count <= 0 || count > 255)
        return;
    const QByteArray index = ramOf(topology, port, device, BackupTable + 3, 3 * count);
    for (int d = 0; d < count; ++d) {
        // The offset counts from the start of the table, not from the end of the index. With two
        // devices the index ends at byte 9, so an entry 09 00 01 reads one pair from 0x02300009.
        const int offset = quint8(index.at(3 * d)) | (quint8(index.at(3 * d + 1)) << 8);
        const int pairs = quint8(index.at(3 * d + 2));
        const QByteArray bytes = ramOf(topology, port, device, BackupTable + quint32(offset), 4 * pairs);
        // Pairs of every device in the table are added, not just those of the device being read;
        // reading() picks out the ones that concern it.
        for (int i = 0; i < pairs; ++i)
            out->append({{quint8(bytes.at(4 * i)), quint8(bytes.at(4 * i + 1))},
                         {quint8(bytes.at(4 * i + 2)), quint8(bytes.at(4 * i + 3))}});
    }
}

// Slave outputs (bank byte 0x80 on a 0xA5 device) and the same outputs of
// the port's master device.
void bankPairs(RigTopology& topology, int port, QVector<Pair>* out)
{
    const int devices = topology.deviceCount(port);
    int master = -1;
    // The first device with the master role wins and ends the search; without one the banks give
    // no pairs.
    for (int d = 0; d < devices && master < 0; ++d) {
        if (quint8(ramOf(topology, port, d, BackupRole, 1).at(0)) == 0x5A)
            master = d;
    }
    if (master < 0)
        return;
    for (int d = 0; d < devices; ++d) {
        if (d == master || quint8(ramOf(topology, port, d, BackupRole, 1).at(0)) != 0xA5)
            continue;
        const RigModel* model = topology.deviceModel(port, d);
        // A device without a model contributes no outputs.
        const int outputs = model ? qMin(model->outputs, MaxOutputs) : 0;
        for (int o = 0; o < outputs; ++o) {
            // With master device 0, a slave output 2 on device 1 gives the pair (0, 2) and (1, 2).
            if (quint8(ramOf(topology, port, d, bankAddress(o), 1).at(0)) == 0x80)
                out->append({{master, o}, {d, o}});
        }
    }
}

// The master's chain has a backup route from the backup end, and no fault
// takes the cable away.
bool cableExists(const RigTopology& topology, int port, const Pair& pair)
{
    const RigTopology::Port& p = topology.ports().at(port);
    // The device number may come straight from a table byte, up to 255, so it is checked before it
    // is used as an index.
    if (pair.master.first >= p.devices.size())
        return false;
    for (const RigTopology::Chain& c : p.devices.at(pair.master.first).chains) {
        if (c.output != pair.master.second || !c.hasBackup)
            continue;
        // An empty backup port means the chain's own port. The first chain with this output and a
        // backup decides: if its route ends elsewhere, the pair has no cable.
        if ((!c.backupPort.isEmpty() && c.backupPort != p.name) || c.backupDevice != pair.backup.first
            || c.backupOutput != pair.backup.second)
            return false;
        // The key has to match the "port|device|output" form of the fault's target exactly, or the
        // armed fault would have no effect here.
        const QString chain = QStringLiteral("%1|%2|%3").arg(p.name).arg(pair.master.first).arg(c.output);
        return !topology.overlay().backupMissing.contains(chain);
    }
    return false;
}

} // namespace

RigPortRedundancy::RigPortRedundancy()
    : RigBehaviour(QStringLiteral("portRedundancy"), RigModel::SendingDevices, 0, 0x0200001E, 0x02000121)
{
}

void RigPortRedundancy::reading(RigBehaviourContext& context, QByteArray& data)
{
    const RigRequest& request = context.request();
    RigTopology& topology = context.topology();
    const int port = topology.portIndex(context.target().port);
    // The port number is used as an index in cableExists, so an unknown port leaves the data as it
    // is.
    if (port < 0)
        return;
    const int device = context.target().device;
    QVector<Pair> pairs;
    tablePairs(topology, port, device, &pairs);
    bankPairs(topology, port, &pairs);
    // A set, because one output can turn up in several pairs or in both sources.
    QSet<int> redundant;
    for (const Pair& pair : qAsConst(pairs)) {
        if (!cableExists(topology, port, pair))
            continue;
        // Two separate tests rather than an either-or: a pair may have both ends on this device,
        // and then both outputs are marked.
        if (pair.master.first == device)
            redundant.insert(pair.master.second);
        if (pair.backup.first == device)
            redundant.insert(pair.backup.second);
    }
    for (const FieldByte& field : FieldBytes) {
        // As the subtraction is unsigned, a field below the range read has to be skipped first.
        if (field.address < request.address)
            continue;
        const quint32 at = field.address - request.address;
        if (at >= quint32(data.size()))
            continue;
        quint8 byte = quint8(data.at(int(at)));
        for (int i = 0; i < 4; ++i) {
            const int shift = 2 * i;
            const int output = field.firstOutput + i;
            // Only a zero field is filled in. For output 2 the shift is 4, so 0x00 becomes 0x20,
            // while a stored 0x10 already has a value there and stays.
            if (((byte >> shift) & 0x3) == 0 && output < context.model().outputs && redundant.contains(output))
                byte |= quint8(2 << shift);
        }
        data[int(at)] = char(byte);
    }
}
