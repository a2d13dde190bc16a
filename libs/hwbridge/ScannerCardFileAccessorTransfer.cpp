// The card configuration: read back block after block from a cabinet's
// card, and sent from blocks to devices, ports and cabinets.

#include "ScannerCardFileAccessor.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "HWBinDataBlockInfo.h"
#include "HwBridgeLog.h"
#include "PortInfo.h"
#include "ScannerCardFileManager.h"

#include "IPaxServerBaseProxy.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include <QPair>

namespace {

QString hex32(quint32 value)
{
    return QStringLiteral("0x%1").arg(value, 8, 16, QLatin1Char('0'));
}

// (register, length) of every block of the standard configuration.
const QList<QPair<int, int>>& standardRegisters()
{
    static const QList<QPair<int, int>> registers = [] {
        QList<QPair<int, int>> out;
        const QList<HWBinDataBlockInfo*> blocks = ScannerCardFileManager::standardBlockList();
        for (HWBinDataBlockInfo* block : blocks) {
            out.append({block->Register, block->RealDataLength});
            delete block;
        }
        return out;
    }();
    return registers;
}

} // namespace

// ---- Configuration read-back ---------------------------------------------------------------

void ScannerCardFileAccessor::deleteReadBlockCfg()
{
    qDeleteAll(m_cfgBlocks);
    m_cfgBlocks.clear();
    m_cfgBlockIndex = 0;
    // A read-back still running has lost its blocks: its reply is not waited for.
    m_lanes[size_t(Sequence::CfgRead)]->newRun();
}

void ScannerCardFileAccessor::readScannerBoardCfgFile(CabinetInfo* cabinet)
{
    DeviceBase a;
    if (!cabinetAddress(cabinet, &a, "readScannerBoardCfgFile")) {
        emit signal_completedReadScannerCfgFile(false, QList<HWBinDataBlockInfo*>());
        return;
    }
    deleteReadBlockCfg();
    m_cfgBlocks = ScannerCardFileManager::standardBlockList();
    readNextScannerBoardCfg(cabinet);
}

void ScannerCardFileAccessor::readNextScannerBoardCfg(CabinetInfo* cabinet)
{
    if (m_cfgBlocks.isEmpty()) {
        qCWarning(lcHwBridge, "readNextScannerBoardCfg: no read-back runs");
        endCfgRead(false);
        return;
    }
    // The one-byte blocks are presets, never read.
    while (m_cfgBlockIndex < m_cfgBlocks.size() && m_cfgBlocks.at(m_cfgBlockIndex)->RealDataLength < 2)
        ++m_cfgBlockIndex;
    if (m_cfgBlockIndex >= m_cfgBlocks.size()) {
        endCfgRead(true);
        return;
    }
    DeviceBase a;
    if (!cabinetAddress(cabinet, &a, "readNextScannerBoardCfg")) {
        endCfgRead(false);
        return;
    }
    const HWBinDataBlockInfo* block = m_cfgBlocks.at(m_cfgBlockIndex);
    // Reported through the signal either way: a read that does not go out ends the read-back in the handler.
    post(Sequence::CfgRead, Step::Next,
         TGProtocolParser::readspecialpack(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                           TGProtocolParser::DeviceType_ScanBoard, LongTimeout,
                                           TagScannerSmartledCfgFileData, quint32(block->Register),
                                           block->RealDataLength),
         [this, cabinet](const RequestReply& reply) { slot_completedReadScannerCfgFileData(cabinet, reply); });
}

void ScannerCardFileAccessor::endCfgRead(bool success)
{
    emit signal_completedReadScannerCfgFile(success, m_cfgBlocks);
}

void ScannerCardFileAccessor::slot_completedReadScannerCfgFileData(CabinetInfo* cabinet, const RequestReply& reply)
{
    const Reply r = replyOf(reply);
    HWBinDataBlockInfo* block = m_cfgBlocks.value(m_cfgBlockIndex);
    if (!block || !r.success || r.tag != TagScannerSmartledCfgFileData || r.data.size() != block->RealDataLength) {
        if (block && r.success)
            qCWarning(lcHwBridge).noquote() << "configuration read-back:" << r.data.size() << "bytes of register"
                                            << hex32(quint32(block->Register)) << "instead of"
                                            << block->RealDataLength;
        endCfgRead(false);
        return;
    }
    block->Data = r.data;
    ++m_cfgBlockIndex;
    readNextScannerBoardCfg(cabinet);
}

// ---- Configuration send ----------------------------------------------------------------------

bool ScannerCardFileAccessor::isSendableBlock(const HWBinDataBlockInfo* block, QString* why)
{
    QString reason;
    if (!block)
        reason = QStringLiteral("no block");
    else if (block->Type != 1)
        reason = QStringLiteral("the block of register %1 is of Type %2").arg(hex32(quint32(block->Register)))
                     .arg(int(block->Type));
    else if (!standardRegisters().contains({block->Register, block->RealDataLength}))
        reason = QStringLiteral("register %1 with %2 bytes is no register of the card configuration")
                     .arg(hex32(quint32(block->Register)))
                     .arg(block->RealDataLength);
    else if (block->Data.size() != block->RealDataLength)
        reason = QStringLiteral("the block of register %1 carries %2 of its %3 bytes")
                     .arg(hex32(quint32(block->Register)))
                     .arg(block->Data.size())
                     .arg(block->RealDataLength);
    if (why)
        *why = reason;
    return reason.isEmpty();
}

void ScannerCardFileAccessor::clearSendBlocks()
{
    qDeleteAll(m_sendBlocks);
    m_sendBlocks.clear();
}

bool ScannerCardFileAccessor::sendAllScannerDataPackage(QList<HWBinDataBlockInfo*> blocks,
                                                        QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports,
                                                        QList<CabinetInfo*> cabinets)
{
    if (blocks.isEmpty() || (devices.isEmpty() && ports.isEmpty() && cabinets.isEmpty())) {
        qCWarning(lcHwBridge, "sendAllScannerDataPackage: no block or no target");
        return false;
    }
    QString why;
    for (const HWBinDataBlockInfo* block : qAsConst(blocks)) {
        if (!isSendableBlock(block, &why)) {
            qCWarning(lcHwBridge).noquote() << "sendAllScannerDataPackage: refused," << why;
            return false;
        }
    }
    DeviceBase a;
    for (const DeviceBaseInfo* device : qAsConst(devices)) {
        if (!deviceAddress(device, &a, "sendAllScannerDataPackage"))
            return false;
    }
    for (const PortInfo* port : qAsConst(ports)) {
        if (!portAddress(port, &a, "sendAllScannerDataPackage"))
            return false;
    }
    for (const CabinetInfo* cabinet : qAsConst(cabinets)) {
        if (!cabinetAddress(cabinet, &a, "sendAllScannerDataPackage"))
            return false;
    }
    clearSendBlocks();
    for (const HWBinDataBlockInfo* block : qAsConst(blocks))
        m_sendBlocks.append(block->clone());
    m_sendDevices = devices;
    m_sendPorts = ports;
    m_sendCabinets = cabinets;
    m_sendTargetIndex = 0;
    m_sendBlockIndex = 0;
    m_sendPhase = !devices.isEmpty() ? 0 : !ports.isEmpty() ? 1 : 2;
    if (!sendStep(Step::First)) {
        clearSendBlocks();
        m_sendDevices.clear();
        m_sendPorts.clear();
        m_sendCabinets.clear();
        return false;
    }
    return true;
}

bool ScannerCardFileAccessor::sendStep(Step step)
{
    return sendBlock(m_sendPhase, m_sendBlockIndex, m_sendTargetIndex, Sequence::Send, step);
}

bool ScannerCardFileAccessor::sendDataToRegisterAddr(QString portName, uchar deviceIndex, int reg,
                                                     uchar portIndex, ushort cardIndex, QString tag, QByteArray data)
{
    return writeRegisterData(address(portName, deviceIndex, portIndex, cardIndex), reg, tag, data,
                             Sequence::Single, Step::First);
}

bool ScannerCardFileAccessor::sendDataToRegisterAddrByDev(int blockIndex, int targetIndex)
{
    return sendBlock(0, blockIndex, targetIndex, Sequence::Single, Step::First);
}

bool ScannerCardFileAccessor::sendDataToRegisterAddrByPort(int blockIndex, int targetIndex)
{
    return sendBlock(1, blockIndex, targetIndex, Sequence::Single, Step::First);
}

bool ScannerCardFileAccessor::sendDataToRegisterAddrByCabinet(int blockIndex, int targetIndex)
{
    return sendBlock(2, blockIndex, targetIndex, Sequence::Single, Step::First);
}

bool ScannerCardFileAccessor::sendBlock(int phase, int blockIndex, int targetIndex, Sequence sequence, Step step)
{
    const HWBinDataBlockInfo* block = m_sendBlocks.value(blockIndex);
    DeviceBase a;
    QString tag;
    bool addressed = false;
    switch (phase) {
    case 0:
        addressed = block && deviceAddress(m_sendDevices.value(targetIndex), &a, "sendDataToRegisterAddrByDev");
        a.portIndex = AllPorts;
        a.scannerIndex = AllCards;
        tag = TagBroadCastDevSendData;
        break;
    case 1:
        addressed = block && portAddress(m_sendPorts.value(targetIndex), &a, "sendDataToRegisterAddrByPort");
        a.scannerIndex = AllCards;
        tag = TagBroadCastPortSendData;
        break;
    default:
        addressed =
            block && cabinetAddress(m_sendCabinets.value(targetIndex), &a, "sendDataToRegisterAddrByCabinet");
        tag = TagSingleCabinetSendData;
        break;
    }
    if (!addressed)
        return false;
    return writeRegisterData(a, block->Register, tag, block->Data, sequence, step);
}

bool ScannerCardFileAccessor::writeRegisterData(const DeviceBase& a, int reg, const QString& tag,
                                                const QByteArray& data, Sequence sequence, Step step)
{
    return post(sequence, step,
                TGProtocolParser::WriteScannerRegisterAddressData(a.portName, a.senderIndex, reg, a.portIndex,
                                                                  a.scannerIndex, ShortTimeout, tag, data),
                [this, sequence](const RequestReply& reply) { completeSendDataToRegisterAddr(sequence, reply); });
}

void ScannerCardFileAccessor::endSend(bool success)
{
    clearSendBlocks();
    m_sendDevices.clear();
    m_sendPorts.clear();
    m_sendCabinets.clear();
    m_sendTargetIndex = 0;
    m_sendBlockIndex = 0;
    emit sendScannerBinDataToRegisterAddrComplete(success);
}

void ScannerCardFileAccessor::completeSendDataToRegisterAddr(Sequence sequence, const RequestReply& reply)
{
    const Reply r = replyOf(reply);
    if (sequence == Sequence::Single) {
        emit sendScannerBinDataToRegisterAddrComplete(r.success);
        return;
    }
    if (!r.success) {
        endSend(false);
        return;
    }
    const auto targetsOf = [this](int phase) {
        return phase == 0 ? m_sendDevices.size() : phase == 1 ? m_sendPorts.size() : m_sendCabinets.size();
    };
    if (++m_sendBlockIndex >= m_sendBlocks.size()) {
        m_sendBlockIndex = 0;
        if (++m_sendTargetIndex >= targetsOf(m_sendPhase)) {
            m_sendTargetIndex = 0;
            do {
                ++m_sendPhase;
            } while (m_sendPhase <= 2 && targetsOf(m_sendPhase) == 0);
            if (m_sendPhase > 2) {
                endSend(true);
                return;
            }
        }
    }
    if (!sendStep(Step::Next))
        endSend(false);
}
