// The one-register reads of a card (model id, serial number, smart-module
// switch, angle) and its program information.

#include "ScannerCardFileAccessor.h"

#include "CabinetInfo.h"
#include "HwBridgeLog.h"

#include "PackageRequestReadData.h"
#include "IPaxServerBaseProxy.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"
#include "VellCurrencyCommon.h"

#include <QtEndian>

namespace {

constexpr int ProgramInfoSize = 256;
constexpr uchar SmartEnabled = 0x05;

quint16 le16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

bool ScannerCardFileAccessor::readScannerBoardModelID(DeviceBaseInfo* device, PortInfo* port, CabinetInfo* cabinet)
{
    DeviceBase a;
    if (!startAddress(device, port, cabinet, &a, "readScannerBoardModelID"))
        return false;
    return readScannerBoardModelIDData(a.portName, a.senderIndex, a.portIndex, a.scannerIndex, ShortTimeout,
                                       TagScannerBoardModelID);
}

bool ScannerCardFileAccessor::readScannerBoardModelIDData(QString portName, uchar deviceIndex, uchar portIndex,
                                                          ushort cardIndex, int timeout, QString tag)
{
    return readRegister(RegisterRead::ModelId, address(portName, deviceIndex, portIndex, cardIndex), timeout,
                        tag);
}

bool ScannerCardFileAccessor::readScannerSmartLedEnable(DeviceBaseInfo* device, PortInfo* port,
                                                        CabinetInfo* cabinet)
{
    DeviceBase a;
    if (!startAddress(device, port, cabinet, &a, "readScannerSmartLedEnable"))
        return false;
    return readScannerSmartLedEnableData(a.portName, a.senderIndex, a.portIndex, a.scannerIndex, ShortTimeout,
                                         TagScannerSmartledEnabled);
}

bool ScannerCardFileAccessor::readScannerSmartLedEnableData(QString portName, uchar deviceIndex, uchar portIndex,
                                                            ushort cardIndex, int timeout, QString tag)
{
    return readRegister(RegisterRead::SmartLedEnabled, address(portName, deviceIndex, portIndex, cardIndex),
                        timeout, tag);
}

bool ScannerCardFileAccessor::readScannerBoardAngle(DeviceBaseInfo* device, PortInfo* port, CabinetInfo* cabinet)
{
    DeviceBase a;
    if (!startAddress(device, port, cabinet, &a, "readScannerBoardAngle"))
        return false;
    return readScannerBoardAngleData(a.portName, a.senderIndex, a.portIndex, a.scannerIndex, ShortTimeout,
                                     TagScannerBoardAngle);
}

bool ScannerCardFileAccessor::readScannerBoardAngleData(QString portName, uchar deviceIndex, uchar portIndex,
                                                        ushort cardIndex, int timeout, QString tag)
{
    return readRegister(RegisterRead::BoardAngle, address(portName, deviceIndex, portIndex, cardIndex), timeout,
                        tag);
}

bool ScannerCardFileAccessor::readScannerBoardSerialNumber(CabinetInfo* cabinet)
{
    DeviceBase a;
    if (!cabinetAddress(cabinet, &a, "readScannerBoardSerialNumber"))
        return false;
    m_moduleCabinet = cabinet;
    return readScannerBoardSerialNumberData(a.portName, a.senderIndex, a.portIndex, a.scannerIndex, ShortTimeout,
                                            TagScannerBoardSerialNumber);
}

bool ScannerCardFileAccessor::readScannerBoardSerialNumberData(QString portName, uchar deviceIndex,
                                                               uchar portIndex, ushort cardIndex, int timeout,
                                                               QString tag)
{
    return readRegister(RegisterRead::SerialNumber, address(portName, deviceIndex, portIndex, cardIndex),
                        timeout, tag);
}

bool ScannerCardFileAccessor::readRegister(RegisterRead read, const DeviceBase& a, int timeout, const QString& tag)
{
    PackageRequestReadData* request = nullptr;
    switch (read) {
    case RegisterRead::ModelId:
        request = TGProtocolParser::readScannerModeID(a.portName, a.senderIndex, a.portIndex, a.scannerIndex, timeout,
                                                      tag);
        break;
    case RegisterRead::SerialNumber:
        request = TGProtocolParser::readScannerSerialNumber(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                            timeout, tag);
        break;
    case RegisterRead::SmartLedEnabled:
        request = TGProtocolParser::readScannerSmartLedEnable(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                              timeout, tag);
        break;
    case RegisterRead::BoardAngle:
        request = TGProtocolParser::readScannerBoardAngle(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                          timeout, tag);
        break;
    }
    return post(Sequence::Single, Step::First, request,
                [this, read](const RequestReply& reply) { slot_completedReadScannerRegister(read, reply); });
}

void ScannerCardFileAccessor::slot_completedReadScannerRegister(RegisterRead read, const RequestReply& reply)
{
    // What tells the reads apart: the tag they answer, the bytes they carry,
    // and what they keep and report.
    struct Shape
    {
        const QString* tag;
        int size;
        const char* what;
        void (*take)(ScannerCardFileAccessor* self, bool ok, const QByteArray& data);
    };
    static const Shape shapes[] = {
        {&TagScannerBoardModelID, 2, "model id",
         [](ScannerCardFileAccessor* self, bool ok, const QByteArray& data) {
             self->m_modelId = ok ? int(le16(data, 0)) : -1;
             emit self->signal_completedReadScannerModeID(ok, self->m_modelId);
         }},
        {&TagScannerBoardSerialNumber, 2, "serial number",
         [](ScannerCardFileAccessor* self, bool ok, const QByteArray& data) {
             self->m_serialNumber = ok ? int(le16(data, 0)) : -1;
             emit self->signal_completedReadScannerSerialNumber(ok, self->m_serialNumber, self->m_moduleCabinet);
         }},
        {&TagScannerSmartledEnabled, 1, "smart-module switch",
         [](ScannerCardFileAccessor* self, bool ok, const QByteArray& data) {
             self->m_smartLedEnabled = ok && quint8(data.at(0)) == SmartEnabled;
             emit self->signal_completedReadScannerSmartLedEnable(ok, self->m_smartLedEnabled);
         }},
        {&TagScannerBoardAngle, 1, "angle",
         [](ScannerCardFileAccessor* self, bool ok, const QByteArray& data) {
             self->m_angle = ok ? quint8(data.at(0)) : 0;
             const int angle = self->m_angle;
             emit self->signal_completedReadScannerBoardAngle(ok, angle);
         }},
    };
    const Shape& shape = shapes[int(read)];
    const Reply r = replyOf(reply);
    if (r.success && r.tag != *shape.tag)
        return;
    const bool ok = r.success && r.data.size() == shape.size;
    if (r.success && !ok)
        qCWarning(lcHwBridge, "%s: a reply of %d bytes", shape.what, int(r.data.size()));
    shape.take(this, ok, r.data);
}

bool ScannerCardFileAccessor::readScannerBoardProgramInfo(CabinetInfo* cabinet, ScannerDataType type)
{
    DeviceBase a;
    if (!cabinetAddress(cabinet, &a, "readScannerBoardProgramInfo"))
        return false;
    m_programType = type;
    PackageRequestReadData* request =
        type == ScannerMcuInfo
            ? TGProtocolParser::readScannerMCUinfo(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                   LongTimeout, TagMcuInfo)
            : TGProtocolParser::readScannerFPGAInfo(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                    LongTimeout, TagFpgaInfo);
    return post(Sequence::Single, Step::First, request,
                [this, cabinet](const RequestReply& reply) { slot_completedReadProgaemInfo(cabinet, reply); });
}

void ScannerCardFileAccessor::slot_completedReadProgaemInfo(CabinetInfo* cabinet, const RequestReply& reply)
{
    const Reply r = replyOf(reply);
    const bool mcu = r.tag == TagMcuInfo;
    if (r.success && !mcu && r.tag != TagFpgaInfo)
        return;
    if (!r.success || r.data.size() != ProgramInfoSize) {
        if (r.success)
            qCWarning(lcHwBridge, "program information: a reply of %d bytes", int(r.data.size()));
        emit signal_completeReadProgramInfo(false, cabinet, QString(), QString());
        return;
    }
    const QString version = QStringLiteral("V") + VellCurrencyCommon::GetVerInfo(r.data.mid(4, 4));
    const QString remarks = VellCurrencyCommon::GetRemarks(r.data.mid(8));
    if (mcu)
        qCDebug(lcHwBridge).nospace().noquote() << "version:" << version << "  remarks:" << remarks;
    else
        qCDebug(lcHwBridge).nospace().noquote() << "version2:" << version << "  remarks2:" << remarks;
    emit signal_completeReadProgramInfo(true, cabinet, version, remarks);
}
