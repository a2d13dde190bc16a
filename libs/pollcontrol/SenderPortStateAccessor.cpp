/*
 * Reads link and redundancy flags for a list of sending devices, block by block, and collects them
 * per device in m_result. setDeviceList copies what is needed, startReadRedundancy begins with the
 * first device, and from then on each reply either requests the next block or closes the device
 * and moves on, until the whole map is emitted. m_current, m_redundant and m_link belong to the
 * device being read, which works because only one block is requested at a time. The device list
 * should not be replaced during a read, since m_index counts into it.
 */
#include "SenderPortStateAccessor.h"

#include "DeviceModelData.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

namespace {

const QString BlockTags[] = {QStringLiteral("RedundantStatus1_4"), QStringLiteral("RedundantStatus5_8"),
                             QStringLiteral("RedundantStatus9_16")};
const QString ResetTag = QStringLiteral("ResetDev");
// The first block may wait on a card that is busy switching over.
constexpr int BlockTimeouts[] = {5000, 3000, 3000};
// Ports a device has before the next block is needed.
constexpr int BlockEnds[] = {4, 8, 16};

} // namespace

SenderPortStateAccessor::SenderPortStateAccessor() : SenderPortStateAccessor(nullptr) {}

SenderPortStateAccessor::SenderPortStateAccessor(IPaxServerBaseProxy* proxy)
    : m_proxy(proxy), m_lane(new RequestLane(proxy, this))
{
}

SenderPortStateAccessor::~SenderPortStateAccessor() = default;

void SenderPortStateAccessor::setDeviceList(const QList<DeviceModelData*>& devices)
{
    // The new list replaces the old one. Null devices are left out, so a list of nothing but nulls
    // counts as empty when the read is started.
    m_devices.clear();
    for (const DeviceModelData* d : devices) {
        if (!d)
            continue;
        Target t;
        t.key.port = d->getStrCommPortName();
        t.key.device = d->getDeviceId();
        t.netPorts = d->getNetportCount();
        m_devices.append(t);
    }
}

bool SenderPortStateAccessor::startReadRedundancy()
{
    if (m_devices.isEmpty())
        return false;
    m_index = 0;
    m_result.clear();
    // If no device has a net port, the final signal is emitted inside this call, before true is
    // returned. Connect to it before starting.
    readNextDevice();
    return true;
}

QMap<int, SenderPortStateAccessor::LinkBKinfo> SenderPortStateAccessor::assemble(const QList<bool>& redundant,
                                                                                 const QList<bool>& link,
                                                                                 int netPorts)
{
    QMap<int, LinkBKinfo> ports;
    // Ports are keyed from 0, and only positions present in both lists are used, so a shorter list
    // limits the result instead of being read past its end.
    for (int i = 0; i < redundant.size() && i < link.size(); ++i) {
        LinkBKinfo info;
        info.Result = link.at(i) ? 1 : 0;
        info.IsRedundant = redundant.at(i);
        ports.insert(i, info);
    }
    // Blocks carry more ports than a device may have. With 8 flags read and 6 net ports, keys 7
    // and 6 are removed and 0 to 5 remain; a count of 0 empties the map.
    while (!ports.isEmpty() && ports.lastKey() >= netPorts)
        ports.remove(ports.lastKey());
    return ports;
}

void SenderPortStateAccessor::readNextDevice()
{
    // A loop, not a recursion, over devices without ports.
    while (m_index < m_devices.size()) {
        // The index already points at the next device from here on, so success and failure can
        // both continue by calling readNextDevice.
        m_current = m_devices.at(m_index++);
        m_redundant.clear();
        m_link.clear();
        // A device without net ports is skipped entirely: it gets no entry in the result and no
        // signal_dealNextDev.
        if (m_current.netPorts > 0) {
            readBlock(0);
            return;
        }
    }
    // The slots receive a reference to the member itself, which the next start clears; a receiver
    // that needs the map for longer has to copy it.
    emit signal_allPortMesReturn(m_result);
}

void SenderPortStateAccessor::readBlock(int block)
{
    const QString& port = m_current.key.port;
    const unsigned char device = static_cast<unsigned char>(m_current.key.device);
    PackageRequestReadData* request = nullptr;
    switch (block) {
    case 0: request = TGProtocolParser::readsenderLinkRedundantStatus1_4(port, device, BlockTimeouts[0], BlockTags[0]); break;
    case 1: request = TGProtocolParser::readsenderLinkRedundantStatus5_8(port, device, BlockTimeouts[1], BlockTags[1]); break;
    default: request = TGProtocolParser::readsenderLinkRedundantStatus9_16(port, device, BlockTimeouts[2], BlockTags[2]); break;
    }
    // The block number goes into the callback, since it selects the parser and decides whether
    // another block follows.
    m_lane->send(request, [this, block](const RequestReply& reply) { blockReplied(block, reply); });
}

void SenderPortStateAccessor::blockReplied(int block, const RequestReply& reply)
{
    // The package is touched only for a completed reply. In every other case read stays null and
    // the device is treated as failed.
    auto* read = reply.completed() ? dynamic_cast<PackageRequestReadData*>(reply.package) : nullptr;
    bool parsed = false;
    if (read && reply.succeeded()) {
        switch (block) {
        case 0: parsed = TGProtocolParser::parsereadsenderLinkRedundantStatus1_4(read, m_redundant, m_link); break;
        case 1: parsed = TGProtocolParser::parsereadsenderLinkRedundantStatus5_8(read, m_redundant, m_link); break;
        default: parsed = TGProtocolParser::parsereadsenderLinkRedundantStatus9_16(read, m_redundant, m_link); break;
        }
    }
    if (!parsed) {
        // The device is given up; it does not enter the result.
        m_redundant.clear();
        m_link.clear();
        // Signalled for a device that was given up as well, so listeners can count devices with
        // it, but not successes.
        emit signal_dealNextDev();
        readNextDevice();
        return;
    }
    // Asks for another block only while ports are still uncovered. 4 ports need one block, as 4 >
    // 4 is false; 6 ports need two, as 6 > 4 but not 6 > 8; 16 ports need all three. The lists are
    // not cleared in between, because the map is assembled from all blocks together.
    if (block < 2 && m_current.netPorts > BlockEnds[block]) {
        readBlock(block + 1);
        return;
    }
    m_result.insert(m_current.key, assemble(m_redundant, m_link, m_current.netPorts));
    m_redundant.clear();
    m_link.clear();
    emit sigCompletedReadNetworkReadRedundance();
    emit signal_dealNextDev();
    readNextDevice();
}

void SenderPortStateAccessor::resetDevice(DeviceModelData* device)
{
    if (!device) {
        // A null device is answered at once with a failure, so the caller gets its signal in this
        // case too.
        emit signal_resetDevResult(false);
        return;
    }
    PackageRequestWriteData* request = TGProtocolParser::Set_ReturnFactoryValuesData(
        device->getStrCommPortName(), static_cast<unsigned char>(device->getDeviceId()), 0xFF, 0xFFFF, 3000,
        ResetTag, false);
    // Goes through the same lane as the port reads. The result tells only whether the request
    // succeeded; nothing is read back from the device.
    m_lane->send(request, [this](const RequestReply& reply) { emit signal_resetDevResult(reply.succeeded()); });
}
