// The smart modules of a card: the module operation command, the layout and
// the serial numbers, read one after the other.

#include "ScannerCardFileAccessor.h"

#include "HwBridgeLog.h"

#include "IPaxServerBaseProxy.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"
#include "VellCurrencyCommon.h"

#include <QPointer>
#include <QtEndian>

namespace {

constexpr int LayoutSize = 5;
// Payload of a smart-module block: the block less its 16-byte trailer.
constexpr int ModulePayload = ScannerCardFileAccessor::ModuleBlockSize - 16;

QByteArray moduleOperCommand(int blockSize)
{
    QByteArray command(11, '\0');
    command[2] = char(0xFF);
    command[3] = char(0xFF);
    command[4] = char(0xFF);
    command[7] = char(0x20);
    qToLittleEndian<quint16>(quint16(blockSize & 0xFFFF), command.data() + 9);
    return command;
}

} // namespace

bool ScannerCardFileAccessor::readScannerSmartLedNumber(DeviceBaseInfo* device, PortInfo* port,
                                                        CabinetInfo* cabinet)
{
    DeviceBase a;
    if (!startAddress(device, port, cabinet, &a, "readScannerSmartLedNumber"))
        return false;
    return readScannerSmartLedNumberData(a.portName, a.senderIndex, a.portIndex, a.scannerIndex, ShortTimeout,
                                         TagScannerSmartledNumbers);
}

bool ScannerCardFileAccessor::readScannerSmartLedNumberData(QString portName, uchar deviceIndex, uchar portIndex,
                                                            ushort cardIndex, int timeout, QString tag)
{
    return readModuleLayout(address(portName, deviceIndex, portIndex, cardIndex), timeout, tag, Sequence::Single,
                            Step::First);
}

bool ScannerCardFileAccessor::readScannerSmartLedSerialNumber(DeviceBaseInfo* device, PortInfo* port,
                                                              CabinetInfo* cabinet)
{
    DeviceBase a;
    if (!startAddress(device, port, cabinet, &a, "readScannerSmartLedSerialNumber"))
        return false;
    return readScannerSmartLedSerialNumberData(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                               LongTimeout, TagScannerSmartledSerialNumber);
}

bool ScannerCardFileAccessor::readScannerSmartLedSerialNumberData(QString portName, uchar deviceIndex,
                                                                  uchar portIndex, ushort cardIndex, int timeout,
                                                                  QString tag)
{
    if (!moduleCountReadable())
        return false;
    return readModuleSerials(address(portName, deviceIndex, portIndex, cardIndex), timeout, tag, Sequence::Single,
                             Step::First);
}

bool ScannerCardFileAccessor::moduleCountReadable() const
{
    if (m_moduleCount < 1 || m_moduleCount > MaxModuleRows * MaxModuleColumns) {
        qCWarning(lcHwBridge, "readScannerSmartLedSerialNumberData: %d modules cannot be read", m_moduleCount);
        return false;
    }
    return true;
}

bool ScannerCardFileAccessor::readModuleSerialNumber(DeviceBaseInfo* device, PortInfo* port, CabinetInfo* cabinet)
{
    DeviceBase a;
    if (!startAddress(device, port, cabinet, &a, "readModuleSerialNumber"))
        return false;
    m_moduleDevice = device;
    m_modulePort = port;
    m_moduleCabinet = cabinet;
    return writeModuleOperCmd(a, ShortTimeout, TagScannerModuleOperCmd, false, moduleOperCommand(m_moduleBlockSize),
                              Sequence::Modules, Step::First);
}

bool ScannerCardFileAccessor::sendScannerModuleOperCmd(QString portName, uchar deviceIndex, uchar portIndex,
                                                       ushort cardIndex, int timeout, QString tag, bool broadcast,
                                                       QByteArray data)
{
    return writeModuleOperCmd(address(portName, deviceIndex, portIndex, cardIndex), timeout, tag, broadcast, data,
                              Sequence::Single, Step::First);
}

bool ScannerCardFileAccessor::writeModuleOperCmd(const DeviceBase& a, int timeout, const QString& tag,
                                                 bool broadcast, const QByteArray& data, Sequence sequence,
                                                 Step step)
{
    Handler handler;
    // On its own the command reports nothing: it only prepares the reads.
    if (sequence == Sequence::Modules)
        handler = [this](const RequestReply& reply) { slot_completedWriteScannerModuleOperCmd(reply); };
    else
        handler = [](const RequestReply&) {};
    return post(sequence, step,
                TGProtocolParser::writeScannerMoudleOperCmd(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                            timeout, tag, broadcast, data),
                std::move(handler));
}

bool ScannerCardFileAccessor::readModuleLayout(const DeviceBase& a, int timeout, const QString& tag,
                                               Sequence sequence, Step step)
{
    return post(sequence, step,
                TGProtocolParser::readScannerSmartLedNumber(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                            timeout, tag),
                [this, sequence](const RequestReply& reply) {
                    slot_completedReadScannerSmartLedNumber(sequence, reply);
                });
}

bool ScannerCardFileAccessor::readModuleSerials(const DeviceBase& a, int timeout, const QString& tag,
                                                Sequence sequence, Step step)
{
    return post(sequence, step,
                TGProtocolParser::readScannerSmartLedSerialNumber(a.portName, a.senderIndex, a.portIndex,
                                                                  a.scannerIndex, m_moduleCount * m_moduleBlockSize,
                                                                  timeout, tag),
                [this, sequence](const RequestReply& reply) {
                    slot_completedReadScannerSmartLedSerialNumber(sequence, reply);
                });
}

bool ScannerCardFileAccessor::isCheckOK(QByteArray block)
{
    if (block.size() < ModulePayload + 4)
        return false;
    const int stored = int(quint8(block.at(ModulePayload))) + 256 * int(quint8(block.at(ModulePayload + 1)));
    return (getCheck(block.left(ModulePayload)) & 0xFFFF) == stored && quint8(block.at(ModulePayload + 2)) == 0x5A
           && quint8(block.at(ModulePayload + 3)) == 0xA5;
}

int ScannerCardFileAccessor::getCheck(QByteArray bytes)
{
    int sum = 0;
    for (const char byte : qAsConst(bytes))
        sum += quint8(byte);
    return sum;
}

void ScannerCardFileAccessor::endModules(bool success)
{
    if (!success)
        m_moduleSerialNumbers.clear();
    emit signal_completedReadScannerSmartLedSerialNumber(success, m_moduleSerialNumbers);
}

void ScannerCardFileAccessor::slot_completedWriteScannerModuleOperCmd(const RequestReply& reply)
{
    const Reply r = replyOf(reply);
    if (!r.success || r.tag != TagScannerModuleOperCmd) {
        endModules(false);
        return;
    }
    DeviceBase a;
    if (!startAddress(m_moduleDevice, m_modulePort, m_moduleCabinet, &a, "readScannerSmartLedNumber")
        || !readModuleLayout(a, ShortTimeout, TagScannerSmartledNumbers, Sequence::Modules, Step::Next))
        endModules(false);
}

void ScannerCardFileAccessor::slot_completedReadScannerSmartLedNumber(Sequence sequence, const RequestReply& reply)
{
    const Reply r = replyOf(reply);
    const bool inSequence = sequence == Sequence::Modules;
    if (!inSequence && r.success && r.tag != TagScannerSmartledNumbers)
        return;
    // A layout read that never went out ends the sequence without a layout report.
    if (inSequence && r.refused) {
        endModules(false);
        return;
    }
    const QByteArray& d = r.data;
    int rows = -1;
    int columns = -1;
    if (!r.success || r.tag != TagScannerSmartledNumbers) {
        // failed reply
    } else if (d.size() != LayoutSize) {
        qCWarning(lcHwBridge, "smart-module layout: a reply of %d bytes", int(d.size()));
    } else if (quint8(d.at(0)) != 0x02 || quint8(d.at(1)) != 0x05) {
        qCWarning(lcHwBridge).noquote() << "smart-module layout: no layout in" << d.toHex(' ');
    } else if (quint8(d.at(2)) < 1 || quint8(d.at(2)) > MaxModuleRows || quint8(d.at(3)) < 1
               || quint8(d.at(3)) > MaxModuleColumns) {
        qCWarning(lcHwBridge, "smart-module layout: %d x %d modules, 1 to %d x %d can be read", quint8(d.at(2)),
                  quint8(d.at(3)), MaxModuleRows, MaxModuleColumns);
    } else {
        rows = quint8(d.at(2));
        columns = quint8(d.at(3));
    }
    m_moduleRows = rows;
    m_moduleColumns = columns;
    if (rows < 0) {
        emit signal_completedReadScannerSmartLedNumber(false, m_moduleRows, m_moduleColumns);
        if (inSequence)
            endModules(false);
        return;
    }
    m_moduleCount = rows * columns;
    QPointer<ScannerCardFileAccessor> self(this);
    emit signal_completedReadScannerSmartLedNumber(true, m_moduleRows, m_moduleColumns);
    if (!self || !inSequence)
        return;
    DeviceBase a;
    if (!startAddress(m_moduleDevice, m_modulePort, m_moduleCabinet, &a, "readScannerSmartLedSerialNumber")
        || !moduleCountReadable()
        || !readModuleSerials(a, LongTimeout, TagScannerSmartledSerialNumber, Sequence::Modules, Step::Next))
        endModules(false);
}

void ScannerCardFileAccessor::slot_completedReadScannerSmartLedSerialNumber(Sequence sequence,
                                                                             const RequestReply& reply)
{
    const Reply r = replyOf(reply);
    if (sequence == Sequence::Single && r.success && r.tag != TagScannerSmartledSerialNumber)
        return;
    const int expected = m_moduleCount * m_moduleBlockSize;
    if (!r.success || r.tag != TagScannerSmartledSerialNumber || r.data.size() != expected) {
        if (r.success)
            qCWarning(lcHwBridge, "smart-module serial numbers: %d bytes instead of %d", int(r.data.size()),
                      expected);
        endModules(false);
        return;
    }
    m_moduleSerialNumbers.clear();
    for (int j = 0; j < m_moduleCount; ++j) {
        const QByteArray block = r.data.mid(j * m_moduleBlockSize, m_moduleBlockSize);
        m_moduleSerialNumbers.insert(j, isCheckOK(block) ? VellCurrencyCommon::GetRemarks(block)
                                                         : QStringLiteral("----"));
    }
    endModules(true);
}
