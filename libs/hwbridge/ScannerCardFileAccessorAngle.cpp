// The rotation angle of cabinets: the angle write and the recalculate
// command, cabinet after cabinet.

#include "ScannerCardFileAccessor.h"

#include "CabinetInfo.h"
#include "HwBridgeLog.h"

#include "IPaxServerBaseProxy.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

bool ScannerCardFileAccessor::sendScannerBoardAgnle(QList<CabinetInfo*> cabinets)
{
    if (cabinets.isEmpty()) {
        qCWarning(lcHwBridge, "sendScannerBoardAgnle: no cabinet");
        return false;
    }
    DeviceBase a;
    for (const CabinetInfo* cabinet : qAsConst(cabinets)) {
        if (!cabinetAddress(cabinet, &a, "sendScannerBoardAgnle"))
            return false;
    }
    m_angleCabinets = cabinets;
    m_angleWriteIndex = 0;
    return writeAngleStep(Step::First);
}

bool ScannerCardFileAccessor::writeAngleStep(Step step)
{
    const CabinetInfo* cabinet = m_angleCabinets.value(m_angleWriteIndex);
    DeviceBase a;
    if (!cabinetAddress(cabinet, &a, "sendScannerBoardAgnle"))
        return false;
    return writeAngle(a, ShortTimeout, TagSendScannerBoardAngle, false,
                      QByteArray(1, char(cabinet->getScannerAngle())), Sequence::Angle, step);
}

void ScannerCardFileAccessor::endAngle(bool success)
{
    m_angleCabinets.clear();
    m_angleWriteIndex = 0;
    emit signal_completedSendScannerBoardAngle(success);
}

bool ScannerCardFileAccessor::sendScannerBoardAngleData(QString portName, uchar deviceIndex, uchar portIndex,
                                                        ushort cardIndex, int timeout, QString tag, bool broadcast,
                                                        QByteArray data)
{
    return writeAngle(address(portName, deviceIndex, portIndex, cardIndex), timeout, tag, broadcast, data,
                      Sequence::Single, Step::First);
}

bool ScannerCardFileAccessor::sendRecalculateCmd(QString portName, uchar deviceIndex, uchar portIndex,
                                                 ushort cardIndex, int timeout, QString tag)
{
    return writeRecalculate(address(portName, deviceIndex, portIndex, cardIndex), timeout, tag, Sequence::Single,
                            Step::First);
}

bool ScannerCardFileAccessor::writeAngle(const DeviceBase& a, int timeout, const QString& tag, bool broadcast,
                                         const QByteArray& data, Sequence sequence, Step step)
{
    return post(sequence, step,
                TGProtocolParser::writeScannerBoardAngle(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                         timeout, tag, broadcast, data),
                [this, sequence](const RequestReply& reply) {
                    slot_completedWriteScannerBoardAngle(sequence, reply);
                });
}

bool ScannerCardFileAccessor::writeRecalculate(const DeviceBase& a, int timeout, const QString& tag,
                                               Sequence sequence, Step step)
{
    return post(sequence, step,
                TGProtocolParser::writeScannerBoardRecalculateCmd(a.portName, a.senderIndex, a.portIndex,
                                                                  a.scannerIndex, timeout, tag),
                [this, sequence](const RequestReply& reply) { slot_completedSendRecalculateCmd(sequence, reply); });
}

void ScannerCardFileAccessor::slot_completedWriteScannerBoardAngle(Sequence sequence, const RequestReply& reply)
{
    const Reply r = replyOf(reply);
    if (sequence == Sequence::Single) {
        emit signal_completedSendScannerBoardAngle(r.success);
        return;
    }
    if (!r.success) {
        endAngle(false);
        return;
    }
    DeviceBase a;
    if (!cabinetAddress(m_angleCabinets.value(m_angleWriteIndex), &a, "sendScannerBoardAgnle")
        || !writeRecalculate(a, ShortTimeout, TagScannerRecalculateCmd, Sequence::Angle, Step::Next))
        endAngle(false);
}

void ScannerCardFileAccessor::slot_completedSendRecalculateCmd(Sequence sequence, const RequestReply& reply)
{
    const Reply r = replyOf(reply);
    if (sequence == Sequence::Single) {
        emit signal_completedSendScannerBoardAngle(r.success);
        return;
    }
    if (!r.success) {
        endAngle(false);
        return;
    }
    ++m_angleWriteIndex;
    if (m_angleWriteIndex >= m_angleCabinets.size()) {
        endAngle(true);
        return;
    }
    if (!writeAngleStep(Step::Next))
        endAngle(false);
}
