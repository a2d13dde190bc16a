/*
 * Reads port states device by device through one request lane. A run goes from startReadRedundancy
 * to slot_ondealNextDev, which takes the next device and asks for its groups in turn; each reply
 * fills that group's flags and asks for the next. After the last group the flags are merged into
 * the result map under the current device, and signal_dealNextDev moves the run on until the list
 * is used up and the map is emitted. The flag lists and the current device are shared by these
 * steps, so one device is in work at a time.
 */
#include "SenderPortStateAccessor.h"

#include "DeviceBaseInfo.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

namespace {

// These three tables are indexed by group number, 0 to 2, and must stay in step with each other
// and with the switches below.
const QString Tags[3] = {QStringLiteral("RedundantStatus1_4"), QStringLiteral("RedundantStatus5_8"),
                         QStringLiteral("RedundantStatus9_16")};
const QString ResetTag = QStringLiteral("ResetDev");
constexpr int Timeouts[3] = {5000, 3000, 3000};
// Zero-based index of the group's first port: ports 5-8 are stored under keys 4 to 7.
constexpr int GroupBase[3] = {0, 4, 8};

} // namespace

SenderPortStateAccessor::SenderPortStateAccessor(IPaxServerBaseProxy* proxy)
    : HardwareInteractBase(proxy), m_lane(new RequestLane(proxy, this))
{
}

SenderPortStateAccessor::~SenderPortStateAccessor() = default;

void SenderPortStateAccessor::setGraceMs(int ms)
{
    m_lane->setGraceMs(ms);
}

void SenderPortStateAccessor::setDeviceList(const QList<DeviceBaseInfo*>& devices)
{
    m_deviceList.clear();
    for (DeviceBaseInfo* d : devices) {
        Target t;
        t.key = d;
        // A null device keeps its place with a null key and no ports; the run later passes over
        // it.
        if (d) {
            t.port = d->getCommPortName();
            t.device = static_cast<unsigned char>(d->getDeviceID());
            t.portCount = d->getPortCount();
        }
        m_deviceList.append(t);
    }
}

int SenderPortStateAccessor::groupCount(int portCount)
{
    if (portCount <= 0)
        return 0;
    if (portCount < 8)
        return 1;
    // So 4 ports give 1 group, 8 give 2 and 16 give 3.
    return portCount == 16 ? 3 : 2;
}

void SenderPortStateAccessor::mergeGroup(QMap<int, LinkBKinfo>* ports, int base, const QList<bool>& redundant,
                                         const QList<bool>& link)
{
    // The redundancy list sets how many ports are stored; a port missing from a shorter link list
    // counts as without link. With base 4, redundant {false, true} and link {true}, port 4 has
    // link and port 5 is redundant without link.
    for (int i = 0; i < redundant.size(); ++i) {
        LinkBKinfo info;
        info.Result = i < link.size() && link.at(i) ? portBKLink : portBKNoLink;
        info.IsRedundant = redundant.at(i);
        ports->insert(base + i, info);
    }
}

void SenderPortStateAccessor::startReadRedundancy()
{
    if (m_deviceList.isEmpty())
        return;
    // Unique, because a second start on this object would otherwise run the slot twice per
    // emission and skip devices.
    connect(this, &SenderPortStateAccessor::signal_dealNextDev, this, &SenderPortStateAccessor::slot_ondealNextDev,
            Qt::UniqueConnection);
    connect(this, &SenderPortStateAccessor::sigCompletedReadNetworkReadRedundance, this,
            &SenderPortStateAccessor::slot_CompletedReadNetworkReadRedundance, Qt::UniqueConnection);
    slot_ondealNextDev();
}

void SenderPortStateAccessor::slot_ondealNextDev()
{
    if (m_deviceIndex >= m_deviceList.size()) {
        emit signal_allPortMesReturn(m_portStateMap);
        return;
    }
    m_currentDevice = m_deviceList.at(m_deviceIndex++);
    clearFlags();
    if (groupCount(m_currentDevice.portCount) == 0 || !m_currentDevice.key) {
        // Told from the event loop: a long list of port-less devices never
        // nests one emission in the next.
        QMetaObject::invokeMethod(this, [this] { giveUpDevice(); }, Qt::QueuedConnection);
        return;
    }
    readGroup(0);
}

void SenderPortStateAccessor::readGroup(int group)
{
    const Target& t = m_currentDevice;
    PackageRequestReadData* package = nullptr;
    switch (group) {
    case 0: package = TGProtocolParser::readsenderLinkRedundantStatus1_4(t.port, t.device, Timeouts[0], Tags[0]); break;
    case 1: package = TGProtocolParser::readsenderLinkRedundantStatus5_8(t.port, t.device, Timeouts[1], Tags[1]); break;
    default: package = TGProtocolParser::readsenderLinkRedundantStatus9_16(t.port, t.device, Timeouts[2], Tags[2]); break;
    }
    m_lane->send(package, [this, group](const RequestReply& reply) { groupReplied(group, reply); });
}

void SenderPortStateAccessor::groupReplied(int group, const RequestReply& reply)
{
    auto* read = reply.completed() ? dynamic_cast<PackageRequestReadData*>(reply.package) : nullptr;
    // One failed group drops the whole device: if the third request of a 16-port device fails, its
    // first two groups are discarded too.
    if (!read || !reply.succeeded()) {
        giveUpDevice();
        return;
    }
    m_redundantFlags[group].clear();
    m_linkFlags[group].clear();
    bool decoded = false;
    switch (group) {
    case 0: decoded = TGProtocolParser::parsereadsenderLinkRedundantStatus1_4(read, m_redundantFlags[0], m_linkFlags[0]); break;
    case 1: decoded = TGProtocolParser::parsereadsenderLinkRedundantStatus5_8(read, m_redundantFlags[1], m_linkFlags[1]); break;
    default: decoded = TGProtocolParser::parsereadsenderLinkRedundantStatus9_16(read, m_redundantFlags[2], m_linkFlags[2]); break;
    }
    if (!decoded) {
        giveUpDevice();
        return;
    }
    // With 8 ports there are 2 groups: after group 0, 1 < 2 reads group 1; after group 1, 2 < 2 is
    // false and the device is complete.
    if (group + 1 < groupCount(m_currentDevice.portCount)) {
        readGroup(group + 1);
        return;
    }
    // The order matters: the first signal stores the flags under the current device, the second
    // replaces that device.
    emit sigCompletedReadNetworkReadRedundance();
    emit signal_dealNextDev();
}

void SenderPortStateAccessor::slot_CompletedReadNetworkReadRedundance()
{
    QMap<int, LinkBKinfo> ports;
    // Groups that were not read have empty lists and add nothing, so an 8-port device gets no keys
    // from 8 up.
    for (int g = 0; g < 3; ++g)
        mergeGroup(&ports, GroupBase[g], m_redundantFlags[g], m_linkFlags[g]);
    m_portStateMap.insert(m_currentDevice.key, ports);
    clearFlags();
}

// The device gets no entry in the result map, which is how a receiver tells it from one that was
// read.
void SenderPortStateAccessor::giveUpDevice()
{
    clearFlags();
    emit signal_dealNextDev();
}

void SenderPortStateAccessor::clearFlags()
{
    for (int g = 0; g < 3; ++g) {
        m_redundantFlags[g].clear();
        m_linkFlags[g].clear();
    }
}

void SenderPortStateAccessor::resetDevice(DeviceBaseInfo* device)
{
    if (!device) {
        // Queued, so that the answer comes after this call has returned.
        QMetaObject::invokeMethod(this, [this] { emit signal_resetDevResult(false); }, Qt::QueuedConnection);
        return;
    }
    m_lane->send(TGProtocolParser::Set_ReturnFactoryValuesData(device->getCommPortName(),
                                                               static_cast<unsigned char>(device->getDeviceID()),
                                                               0xFF, 0xFFFF, 3000, ResetTag, false),
                 [this](const RequestReply& reply) { emit signal_resetDevResult(reply.succeeded()); });
}
