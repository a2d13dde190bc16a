/*
 * Reads and writes the master or slave role of sending devices, one request at a time through one
 * lane. Reading walks the device list and collects a role per device, going on past a failed one.
 * Writing takes its devices from the same role map, which setDevMStypeMap replaces, and runs a
 * chain of numbered steps for each; there the first failure ends the whole run. Each run reports
 * its map in a closing signal.
 */
#include "SingleSenderRedunantAccessor.h"

#include "DeviceBaseInfo.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

namespace {

constexpr int ReadTimeoutMs = 5000;
constexpr int WriteTimeoutMs = 3000;

} // namespace

SingleSenderRedunantAccessor::SingleSenderRedunantAccessor(IPaxServerBaseProxy* proxy)
    : HardwareInteractBase(proxy)
    , m_tagBKinfo(QStringLiteral("readSenderBKinfoSpace"))
    , m_tagWriteBKinfo(QStringLiteral("writeSenderBKinfoSpace"))
    , m_tagSaveParameters(QStringLiteral("SaveParameters"))
    , m_lane(new RequestLane(proxy, this))
{
}

SingleSenderRedunantAccessor::~SingleSenderRedunantAccessor() = default;

void SingleSenderRedunantAccessor::setGraceMs(int ms)
{
    m_lane->setGraceMs(ms);
}

// Copies what the requests need, so later steps do not touch the device object; the pointer is
// kept as the key of the results.
SingleSenderRedunantAccessor::Target SingleSenderRedunantAccessor::targetOf(DeviceBaseInfo* d)
{
    Target t;
    t.key = d;
    if (d) {
        t.port = d->getCommPortName();
        t.device = static_cast<unsigned char>(d->getDeviceID());
        t.portCount = d->getPortCount();
    }
    return t;
}

enumDevMStypeReult SingleSenderRedunantAccessor::roleOfByte(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return devNone;
    // Plain char may be signed: 0xA5 would then be -91 and never equal 165.
    const auto b = static_cast<unsigned char>(bytes.at(0));
    return b == 0x5A ? devMaster : b == 0xA5 ? devSlave : devNone;
}

unsigned char SingleSenderRedunantAccessor::roleByte(enumDevMStypeReult role)
{
    // Any other role becomes 0xFF, which roleOfByte reads back as devNone.
    return role == devMaster ? 0x5A : role == devSlave ? 0xA5 : 0xFF;
}

// Zero-based first port of each bank: 4 ports give {0}, 6 give {0, 4}, 16 give {0, 4, 8}. The
// list's size also sets how many bank steps a write has.
QList<int> SingleSenderRedunantAccessor::bankPorts(int portCount)
{
    if (portCount <= 4)
        return {0};
    if (portCount <= 8)
        return {0, 4};
    return {0, 4, 8};
}

void SingleSenderRedunantAccessor::setDeviceList(const QList<DeviceBaseInfo*>& devices)
{
    m_deviceList.clear();
    for (DeviceBaseInfo* d : devices)
        m_deviceList.append(targetOf(d));
}

void SingleSenderRedunantAccessor::startRead()
{
    // An empty list ends without a signal, unlike startWrite, which answers even when there is
    // nothing to write.
    if (m_deviceList.isEmpty())
        return;
    readNextDeviceData();
}

void SingleSenderRedunantAccessor::readNextDeviceData()
{
    if (m_deviceIndex >= m_deviceList.size()) {
        emit signal_allMesReturn(m_devMStypeMap);
        return;
    }
    m_currentDevice = m_deviceList.at(m_deviceIndex++);
    m_lane->send(TGProtocolParser::readSenderBKinfo(m_currentDevice.port, m_currentDevice.device, ReadTimeoutMs,
                                                    m_tagBKinfo),
                 [this](const RequestReply& reply) { CompletedReadBkInfos(reply); });
}

void SingleSenderRedunantAccessor::CompletedReadBkInfos(const RequestReply& reply)
{
    auto* read = reply.completed() ? dynamic_cast<PackageRequestReadData*>(reply.package) : nullptr;
    QByteArray bytes;
    if (read && TGProtocolParser::parseSenderBKinfo(read, &bytes)) {
        m_readData = bytes;
        m_devMStypeMap.insert(m_currentDevice.key, roleOfByte(bytes));
    } else {
        // Only this device is lost: the ones after it are still read, and
        // the mark keeps a later apply from clearing a role nobody saw.
        m_devMStypeMap.insert(m_currentDevice.key, devUnknown);
    }
    readNextDeviceData();
}

void SingleSenderRedunantAccessor::setDevMStypeMap(const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles)
{
    m_devMStypeMap = roles;
}

void SingleSenderRedunantAccessor::startWrite()
{
    m_writeList.clear();
    m_writeIndex = 0;
    for (auto it = m_devMStypeMap.constBegin(); it != m_devMStypeMap.constEnd(); ++it) {
        // An unknown role must not reach roleByte, which would turn it into 0xFF and overwrite the
        // card's role. devNone is a real choice and is written.
        if (!it.key() || it.value() == devUnknown)
            continue;
        // The device pointers must still be valid here, since they are read now and not when the
        // map was set.
        Target t = targetOf(it.key());
        t.role = it.value();
        m_writeList.append(t);
    }
    if (m_writeList.isEmpty()) {
        // Emitted before startWrite returns, so the receiver has to be connected beforehand.
        emit signal_allSetMesReturn(m_setResultMap);
        return;
    }
    writeNextDeviceData();
}

void SingleSenderRedunantAccessor::writeNextDeviceData()
{
    if (m_writeIndex >= m_writeList.size()) {
        emit signal_allSetMesReturn(m_setResultMap);
        return;
    }
    m_currentDevice = m_writeList.at(m_writeIndex++);
    writeStep(0);
}

// Steps of one device: its banks, the backup byte, the save (when asked for).
void SingleSenderRedunantAccessor::writeStep(int step)
{
    const Target& t = m_currentDevice;
    // For 8 ports, steps 0 and 1 write the banks, step 2 the backup byte and step 3 the save,
    // which comes last so that it follows the values it is to keep.
    const QList<int> banks = bankPorts(t.portCount);
    PackageBase* package = nullptr;
    if (step < banks.size())
        package = TGProtocolParser::setMasterOrSlaveForDevMaster(t.port, t.device, WriteTimeoutMs, QString(), false,
                                                                 banks.at(step), bankFlag(t.role));
    else if (step == banks.size())
        package = TGProtocolParser::writeSenderBKinfo(t.port, t.device, WriteTimeoutMs, m_tagWriteBKinfo, false,
                                                      QByteArray(1, char(roleByte(t.role))));
    else
        package = TGProtocolParser::writeSaveSendCardsParameters(t.port, t.device, WriteTimeoutMs,
                                                                 m_tagSaveParameters, false);
    m_lane->send(package, [this, step](const RequestReply& reply) { stepWritten(step, reply); });
}

void SingleSenderRedunantAccessor::stepWritten(int step, const RequestReply& reply)
{
    // The devices still waiting are not written and get no entry from this run; the failed one is
    // marked false, though its earlier steps may already have taken effect.
    if (!reply.succeeded()) {
        ++m_failedRequests;
        m_setResultMap.insert(m_currentDevice.key, false);
        emit signal_allSetMesReturn(m_setResultMap);
        return;
    }
    // The index of the last step, not a count: 8 ports give 2 without the save and 3 with it.
    const int lastStep = bankPorts(m_currentDevice.portCount).size() + (m_saveAfterWrite ? 1 : 0);
    if (step < lastStep) {
        writeStep(step + 1);
        return;
    }
    // Success is recorded once all steps of the device have been answered well.
    m_setResultMap.insert(m_currentDevice.key, true);
    writeNextDeviceData();
}
