#include "SingleSenderRedunantAccessor.h"

#include "DeviceModelData.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

namespace {

const QString BackupTag = QStringLiteral("readSenderBKinfoSpace");
const QString BackupWriteTag = QStringLiteral("writeSenderBKinfoSpace");
const QString SaveTag = QStringLiteral("SaveParameters");

} // namespace

SingleSenderRedunantAccessor::SingleSenderRedunantAccessor(IPaxServerBaseProxy* proxy)
    : m_proxy(proxy), m_lane(new RequestLane(proxy, this))
{
}

SingleSenderRedunantAccessor::~SingleSenderRedunantAccessor() = default;

void SingleSenderRedunantAccessor::setDeviceList(const QList<DeviceModelData*>& devices)
{
    m_devices.clear();
    m_netPorts.clear();
    for (const DeviceModelData* d : devices) {
        if (!d)
            continue;
        const PollDeviceKey key{d->getStrCommPortName(), d->getDeviceId()};
        m_devices.append(key);
        m_netPorts.insert(key, d->getNetportCount());
    }
}

enumDevMStypeReult SingleSenderRedunantAccessor::roleOfByte(unsigned char byte)
{
    return byte == 0x5A ? devMaster : byte == 0xA5 ? devSlave : devNone;
}

unsigned char SingleSenderRedunantAccessor::registerByte(enumDevMStypeReult role)
{
    return role == devMaster ? 0x5A : role == devSlave ? 0xA5 : 0xFF;
}

bool SingleSenderRedunantAccessor::startRead()
{
    if (m_devices.isEmpty())
        return false;
    m_index = 0;
    m_roles.clear();
    readNextDeviceData();
    return true;
}

void SingleSenderRedunantAccessor::readNextDeviceData()
{
    if (m_index >= m_devices.size()) {
        emit signal_allMesReturn(m_roles);
        return;
    }
    m_current = m_devices.at(m_index++);
    m_lane->send(TGProtocolParser::readSenderBKinfo(m_current.port, static_cast<unsigned char>(m_current.device),
                                                    5000, BackupTag),
                 [this](const RequestReply& reply) { roleRead(reply); });
}

void SingleSenderRedunantAccessor::roleRead(const RequestReply& reply)
{
    auto* read = reply.completed() ? dynamic_cast<PackageRequestReadData*>(reply.package) : nullptr;
    QByteArray byte;
    // A device that does not answer keeps its role; the others are still read.
    if (read && reply.succeeded() && TGProtocolParser::parseSenderBKinfo(read, &byte) && byte.size() == 1)
        m_roles.insert(m_current, roleOfByte(static_cast<unsigned char>(byte.at(0))));
    readNextDeviceData();
}

void SingleSenderRedunantAccessor::setDevMStypeMap(const RoleMap& roles)
{
    m_roles = roles;
    m_writePosition = 0;
    m_writeResults.clear();
}

void SingleSenderRedunantAccessor::writeNextDeviceData()
{
    if (m_writePosition >= m_roles.size()) {
        emit signal_allSetMesReturn(m_writeResults);
        return;
    }
    const auto entry = std::next(m_roles.constBegin(), m_writePosition++);
    m_current = entry.key();
    const enumDevMStypeReult role = entry.value();
    const unsigned char device = static_cast<unsigned char>(m_current.device);
    const int netPorts = m_netPorts.value(m_current, 0);
    const bool master = portsAreMaster(role);
    // The port roles and the save go first; only the register write is awaited.
    const auto ignore = [](const RequestReply&) {};
    m_lane->send(TGProtocolParser::setMasterOrSlaveForDevMaster(m_current.port, device, 3000, QString(), false, 0, master),
                 ignore);
    if (netPorts > 4)
        m_lane->send(TGProtocolParser::setMasterOrSlaveForDevMaster(m_current.port, device, 3000, QString(), false, 4,
                                                                    master),
                     ignore);
    if (netPorts > 8)
        m_lane->send(TGProtocolParser::setMasterOrSlaveForDevMaster(m_current.port, device, 3000, QString(), false, 8,
                                                                    master),
                     ignore);
    m_lane->send(TGProtocolParser::writeSaveSendCardsParameters(m_current.port, device, 3000, SaveTag, false), ignore);
    m_lane->send(TGProtocolParser::writeSenderBKinfo(m_current.port, device, 3000, BackupWriteTag, false,
                                                     QByteArray(1, char(registerByte(role)))),
                 [this](const RequestReply& reply) { roleWritten(reply); });
}

void SingleSenderRedunantAccessor::roleWritten(const RequestReply& reply)
{
    m_writeResults.insert(m_current, reply.succeeded());
    if (!reply.succeeded()) {
        emit signal_allSetMesReturn(m_writeResults);
        return;
    }
    writeNextDeviceData();
}
