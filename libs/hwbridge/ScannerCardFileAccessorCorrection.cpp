// The correction type of cards: read from a card or its hot-backup partner,
// and written to a list of targets and their partners.

#include "ScannerCardFileAccessor.h"

#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "HwBridgeLog.h"
#include "PortInfo.h"

#include "IPaxServerBaseProxy.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

bool ScannerCardFileAccessor::readCorrectionType(DeviceBaseInfo* device, PortInfo* port, CabinetInfo* cabinet)
{
    DeviceBase a;
    if (!startAddress(device, port, cabinet, &a, "readCorrectionType"))
        return false;
    m_correctionReadTarget = address(a.portName, a.senderIndex, uchar(cabinet->getUnPortID()),
                                     cabinet->getUnConnectID());
    return readCorrection(a, m_correctionTimeout, TagReadCorrectionOn, Sequence::CorrectionRead, Step::First);
}

bool ScannerCardFileAccessor::readCorrectionTypeData(QString portName, uchar deviceIndex, uchar portIndex,
                                                     ushort cardIndex, int timeout, QString tag)
{
    return readCorrection(address(portName, deviceIndex, portIndex, cardIndex), timeout, tag, Sequence::Single,
                          Step::First);
}

bool ScannerCardFileAccessor::readCorrection(const DeviceBase& a, int timeout, const QString& tag,
                                             Sequence sequence, Step step)
{
    return post(sequence, step,
                TGProtocolParser::readCorrectionType(a.portName, a.senderIndex, a.portIndex, a.scannerIndex, timeout,
                                                     tag),
                [this, sequence](const RequestReply& reply) {
                    slot_completedReadCorrectionTypeData(sequence, reply);
                });
}

bool ScannerCardFileAccessor::retryCorrectionOnPartner()
{
    DeviceBase partner;
    if (!CommonFunction::getBackupDeviceInfo(m_correctionReadTarget, &partner, m_backInfos)) {
        qCDebug(lcHwBridge) << "correction type: the card has no hot-backup partner";
        return false;
    }
    if (!CommonFunction::deviceIsExit(m_deviceList, partner) || partner.portName.isEmpty()) {
        qCDebug(lcHwBridge) << "correction type: the hot-backup partner is not among the devices";
        return false;
    }
    m_correctionPartner = partner;
    return readCorrection(partner, m_correctionTimeout, TagReadCorrectionOnSlv, Sequence::CorrectionRead,
                          Step::Next);
}

void ScannerCardFileAccessor::endCorrectionRead(bool success, int value)
{
    m_correctionValue = success ? value : -1;
    emit signal_completedCabinetCorrectionOn(success, m_correctionValue);
}

void ScannerCardFileAccessor::slot_completedReadCorrectionTypeData(Sequence sequence, const RequestReply& reply)
{
    const Reply r = replyOf(reply);
    const bool inSequence = sequence == Sequence::CorrectionRead;
    const bool known = r.tag == TagReadCorrectionOn || r.tag == TagReadCorrectionOnSlv;
    if (r.success) {
        if (!known) {
            if (inSequence)
                endCorrectionRead(false, -1);
            return;
        }
        if (r.data.size() != 1) {
            qCWarning(lcHwBridge, "correction type: a reply of %d bytes", int(r.data.size()));
            endCorrectionRead(false, -1);
            return;
        }
        endCorrectionRead(true, qint8(r.data.at(0)));
        return;
    }
    if (inSequence && r.tag == TagReadCorrectionOn && retryCorrectionOnPartner())
        return;
    endCorrectionRead(false, -1);
}

void ScannerCardFileAccessor::setListDeviceBase(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports,
                                                QList<CabinetInfo*> cabinets)
{
    m_correctionTargets.clear();
    DeviceBase a;
    for (const DeviceBaseInfo* device : qAsConst(devices)) {
        if (deviceAddress(device, &a, "setListDeviceBase"))
            m_correctionTargets.append(a);
    }
    for (const PortInfo* port : qAsConst(ports)) {
        if (portAddress(port, &a, "setListDeviceBase"))
            m_correctionTargets.append(a);
    }
    for (const CabinetInfo* cabinet : qAsConst(cabinets)) {
        if (cabinetAddress(cabinet, &a, "setListDeviceBase"))
            m_correctionTargets.append(a);
    }
}

void ScannerCardFileAccessor::setDeviceList(QList<DeviceBaseInfo*> devices)
{
    m_deviceList = devices;
}

void ScannerCardFileAccessor::setSysBackInfoList(QList<BackInfo*> pairs)
{
    m_backInfos = CommonFunction::getDeviceBackupInfo(pairs);
}

bool ScannerCardFileAccessor::changeCorrectionType(QByteArray data)
{
    // Every call starts afresh: an earlier failure says nothing about this one.
    m_lastCorrectionWriteOk = true;
    m_correctionWrites.clear();
    m_correctionWriteIndex = 0;
    // Whatever an earlier switch still has out is no longer waited for.
    m_lanes[size_t(Sequence::CorrectionWrite)]->newRun();
    if (m_correctionTargets.isEmpty() || data.isEmpty()) {
        qCWarning(lcHwBridge, "changeCorrectionType: no target or no value");
        endCorrectionWrite(false);
        return false;
    }
    m_correctionData = data.left(1);
    for (const DeviceBase& target : qAsConst(m_correctionTargets))
        m_correctionWrites.append({target, TagCorrectionOn});
    for (const DeviceBase& target : qAsConst(m_correctionTargets)) {
        DeviceBase partner;
        if (CommonFunction::getBackupDeviceInfo(target, &partner, m_backInfos)
            && CommonFunction::deviceIsExit(m_deviceList, partner) && partner.portIndex != AllPorts)
            m_correctionWrites.append({partner, TagCorrectionOnSlv});
    }
    if (!writeNextCorrection(Step::First)) {
        endCorrectionWrite(false);
        return false;
    }
    return true;
}

bool ScannerCardFileAccessor::writeNextCorrection(Step step)
{
    if (m_correctionWriteIndex >= m_correctionWrites.size())
        return false;
    const CorrectionWrite write = m_correctionWrites.at(m_correctionWriteIndex);
    if (write.tag == TagCorrectionOnSlv)
        m_correctionPartner = write.target;
    else
        m_correctionWriteTarget = write.target;
    return post(Sequence::CorrectionWrite, step,
                TGProtocolParser::writeCorrectionType(write.target.portName, write.target.senderIndex,
                                                      write.target.portIndex, write.target.scannerIndex,
                                                      m_correctionTimeout, write.tag, m_correctionData),
                [this](const RequestReply& reply) { slot_completedCabinetCorrectionOn(reply); });
}

void ScannerCardFileAccessor::endCorrectionWrite(bool success)
{
    m_correctionWrites.clear();
    m_correctionWriteIndex = 0;
    if (!success)
        m_lastCorrectionWriteOk = false;
    emit signal_completedCabinetCorrectionOn(static_cast<void*>(this), success);
}

void ScannerCardFileAccessor::slot_completedCabinetCorrectionOn(const RequestReply& reply)
{
    const Reply r = replyOf(reply);
    m_lastCorrectionWriteOk = r.success;
    if (!r.success) {
        endCorrectionWrite(false);
        return;
    }
    ++m_correctionWriteIndex;
    if (m_correctionWriteIndex >= m_correctionWrites.size()) {
        endCorrectionWrite(true);
        return;
    }
    if (!writeNextCorrection(Step::Next))
        endCorrectionWrite(false);
}
