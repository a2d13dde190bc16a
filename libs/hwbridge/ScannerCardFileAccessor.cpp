#include "ScannerCardFileAccessor.h"

#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "HWBinDataBlockInfo.h"
#include "PortInfo.h"
#include "ScannerCardFileManager.h"

#include "IPaxServerBaseProxy.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "TGProtocolParser.h"
#include "VellCurrencyCommon.h"

#include <QLoggingCategory>
#include <QPair>
#include <QPointer>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace {

Q_LOGGING_CATEGORY(lcScannerCard, "tessmate.hwbridge.scannercard")

// Time-outs of the requests (ms).
constexpr int ShortTimeout = 3000;  // identity, layout, angle, module command, angle writes, data writes
constexpr int LongTimeout = 5000;   // module serials, program information, configuration reads

constexpr uchar AllPorts = 0xFF;
constexpr ushort AllCards = 0xFFFF;
constexpr int ProgramInfoSize = 256;
constexpr uchar BeaconOn = 0xA1;
constexpr uchar BeaconOff = 0x05;
constexpr uchar AllBeaconsFlagSet = 0x05;
constexpr uchar AllBeaconsFlagClear = 0x00;
constexpr uchar BaseInfoCommit = 0x05;
constexpr uchar SmartEnabled = 0x05;
constexpr int LayoutSize = 5;
// Payload of a smart-module block: the block less its 16-byte trailer.
constexpr int ModulePayload = ScannerCardFileAccessor::ModuleBlockSize - 16;

// What a slot needs of a reply; the package itself is freed at once.
struct Reply
{
    QString tag;
    bool success = false;
    QByteArray data;
    int serial = 0;
    void* token = nullptr;
};

Reply takeReply(PackageBase* package)
{
    Reply reply;
    reply.tag = package->getTag();
    reply.success = package->isPackageSuccess();
    if (auto* read = dynamic_cast<PackageRequestReadData*>(package))
        reply.data = read->data();
    reply.serial = package->getSerialNum();
    reply.token = package->getUserToken();
    PackageBase::clear(package);
    return reply;
}

QString hex32(quint32 value)
{
    return QStringLiteral("0x%1").arg(value, 8, 16, QLatin1Char('0'));
}

quint16 le16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

void putLe16(QByteArray* bytes, int at, qint64 value)
{
    qToLittleEndian<quint16>(quint16(quint64(value) & 0xFFFF), bytes->data() + at);
}

// A number of the record as whole units and hundredths. Hundredths are
// rounded half up (trunc(fraction + 0.005)); a fraction that rounds up to
// a whole unit carries, since the readers take a hundredths byte of 100 or
// more for thousandths.
struct Hundredths
{
    qint64 whole = 0;
    int hundredths = 0;
};

Hundredths splitHundredths(float value)
{
    double v = double(value);
    // Negative or not a number: nothing a cabinet can weigh or measure.
    if (!(v > 0.0))
        v = 0.0;
    v = qMin(v, 4294967295.0);
    Hundredths out;
    const double whole = std::trunc(v);
    out.whole = qint64(whole);
    out.hundredths = int(std::trunc((v - whole + 0.005) * 100.0));
    if (out.hundredths >= 100) {
        out.whole += 1;
        out.hundredths -= 100;
    }
    return out;
}

// A float as an integer, clamped into int's range (and 0 for NaN).
int toInt(double value)
{
    if (!(value == value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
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

QByteArray moduleOperCommand(int blockSize)
{
    QByteArray command(11, '\0');
    command[2] = char(0xFF);
    command[3] = char(0xFF);
    command[4] = char(0xFF);
    command[7] = char(0x20);
    putLe16(&command, 9, blockSize);
    return command;
}

} // namespace

const QString ScannerCardFileAccessor::TagCorrectionOn = QStringLiteral("CorrectionOn");
const QString ScannerCardFileAccessor::TagReadCorrectionOn = QStringLiteral("ReadCorrectionOn");
const QString ScannerCardFileAccessor::TagReadCorrectionOnSlv = QStringLiteral("ReadCorrectionOnSlv");
const QString ScannerCardFileAccessor::TagCorrectionOnSlv = QStringLiteral("CorrectionOnSlv");
const QString ScannerCardFileAccessor::TagBroadCastDevSendData = QStringLiteral("BroadCastDevSendData");
const QString ScannerCardFileAccessor::TagBroadCastPortSendData = QStringLiteral("BroadCastPortSendData");
const QString ScannerCardFileAccessor::TagSingleCabinetSendData = QStringLiteral("SingleCabinetSendData");
const QString ScannerCardFileAccessor::TagScannerBoardModelID = QStringLiteral("ScannerBoardModelID");
const QString ScannerCardFileAccessor::TagScannerBoardSerialNumber = QStringLiteral("ScannerBoardSerialNumber");
const QString ScannerCardFileAccessor::TagScannerSmartledEnabled = QStringLiteral("ScannerSmartledEnabled");
const QString ScannerCardFileAccessor::TagScannerSmartledNumbers = QStringLiteral("ScannerSmartledNumbers");
const QString ScannerCardFileAccessor::TagScannerSmartledSerialNumber = QStringLiteral("ScannerSmartledSerialNumber");
const QString ScannerCardFileAccessor::TagScannerSmartledCfgFileData = QStringLiteral("ScannerSmartledCfgFileData");
const QString ScannerCardFileAccessor::TagScannerBoardAngle = QStringLiteral("ScannerBoardAngle");
const QString ScannerCardFileAccessor::TagSendScannerBoardAngle = QStringLiteral("SendScannerBoardAngle");
const QString ScannerCardFileAccessor::TagScannerModuleOperCmd = QStringLiteral("ScannerModuleOperCmd");
const QString ScannerCardFileAccessor::TagCloseAllScannerBeacon = QStringLiteral("CloseAllScannerBeacon");
const QString ScannerCardFileAccessor::TagOpenAllScannerBeacon = QStringLiteral("OpenAllScannerBeacon");
const QString ScannerCardFileAccessor::TagCloseScannerBeacon = QStringLiteral("CloseScannerBeacon");
const QString ScannerCardFileAccessor::TagOpenScannerBeacon = QStringLiteral("OpenScannerBeacon");
const QString ScannerCardFileAccessor::TagMcuInfo = QStringLiteral("Mcu_info");
const QString ScannerCardFileAccessor::TagFpgaInfo = QStringLiteral("FPGA_Info");
const QString ScannerCardFileAccessor::TagScannerRecalculateCmd = QStringLiteral("scannerrecalculatecmd");

ScannerCardFileAccessor::ScannerCardFileAccessor(IPaxServerBaseProxy* proxy) : HardwareInteractBase(proxy) {}

ScannerCardFileAccessor::~ScannerCardFileAccessor()
{
    deleteReadBlockCfg();
    clearSendBlocks();
}

// ---- Requests -------------------------------------------------------------------------

bool ScannerCardFileAccessor::post(PackageRequestReadData* request, Slot slot, Qt::ConnectionType type)
{
    return post(request, true, slot, type);
}

bool ScannerCardFileAccessor::post(PackageRequestWriteData* request, Slot slot, Qt::ConnectionType type)
{
    return post(request, false, slot, type);
}

bool ScannerCardFileAccessor::post(PackageBase* request, bool read, Slot slot, Qt::ConnectionType type)
{
    int* const tracked = m_track;
    m_track = nullptr;
    if (tracked)
        *tracked = 0;
    // The catalogue has said why it built nothing.
    if (!request)
        return false;
    IPaxServerBaseProxy* proxy = serverProxy();
    if (!proxy) {
        qCWarning(lcScannerCard).noquote() << "no server proxy for the request" << request->getTag();
        PackageBase::clear(request);
        return false;
    }
    connect(request, &PackageBase::CompleteRequestEvent, this, slot, type);
    const int serial = request->getSerialNum();
    const QString tag = request->getTag();
    // Known before the hand-over: a proxy may complete at once.
    if (tracked)
        *tracked = serial;
    else
        m_standalone.insert(serial);
    const bool sent = read ? proxy->SendRequestReadData(static_cast<PackageRequestReadData*>(request))
                           : proxy->SendRequestWriteData(static_cast<PackageRequestWriteData*>(request));
    if (!sent) {
        if (tracked && *tracked == serial)
            *tracked = 0;
        m_standalone.remove(serial);
        PackageBase::clear(request);
        qCWarning(lcScannerCard).noquote() << "the server proxy refused the request" << tag;
        return false;
    }
    return true;
}

ScannerCardFileAccessor::Claim ScannerCardFileAccessor::claim(const PackageBase* reply, int* current)
{
    const int serial = reply->getSerialNum();
    if (current && *current != 0 && *current == serial) {
        *current = 0;
        return Claim::Current;
    }
    if (m_standalone.remove(serial))
        return Claim::Standalone;
    qCDebug(lcScannerCard).noquote() << "released a reply of a replaced run" << reply->getTag();
    return Claim::Stale;
}

// ---- Addresses -------------------------------------------------------------------------

bool ScannerCardFileAccessor::startAddress(const DeviceBaseInfo* device, const PortInfo* port,
                                           const CabinetInfo* cabinet, DeviceBase* out, const char* operation)
{
    if (!device || !port || !cabinet) {
        qCWarning(lcScannerCard, "%s: a device, a port and a cabinet are needed", operation);
        return false;
    }
    if (device->getCommPortName().isEmpty() || device->getDeviceID() < 0) {
        qCWarning(lcScannerCard, "%s: the device has no communication port or no index", operation);
        return false;
    }
    const uchar portIndex = port->getPortIndex();
    if (portIndex != AllPorts && portIndex >= device->getPortCount()) {
        qCWarning(lcScannerCard, "%s: output port %d is not one of the device's %d ports", operation, portIndex,
                  device->getPortCount());
        return false;
    }
    out->portName = device->getCommPortName();
    out->senderIndex = uchar(device->getDeviceID());
    out->portIndex = portIndex;
    out->scannerIndex = cabinet->getUnConnectID();
    return true;
}

bool ScannerCardFileAccessor::cabinetAddress(const CabinetInfo* cabinet, DeviceBase* out, const char* operation)
{
    if (!cabinet || !cabinet->getDeviceInfo()) {
        qCWarning(lcScannerCard, "%s: no cabinet", operation);
        return false;
    }
    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    if (device->getCommPortName().isEmpty() || device->getDeviceID() < 0) {
        qCWarning(lcScannerCard, "%s: the cabinet belongs to no device", operation);
        return false;
    }
    out->portName = device->getCommPortName();
    out->senderIndex = uchar(device->getDeviceID());
    out->portIndex = uchar(cabinet->getUnPortID());
    out->scannerIndex = cabinet->getUnConnectID();
    return true;
}

bool ScannerCardFileAccessor::deviceAddress(const DeviceBaseInfo* device, DeviceBase* out, const char* operation)
{
    if (!device || device->getCommPortName().isEmpty() || device->getDeviceID() < 0) {
        qCWarning(lcScannerCard, "%s: no device, or one without communication port or index", operation);
        return false;
    }
    out->portName = device->getCommPortName();
    out->senderIndex = uchar(device->getDeviceID());
    out->portIndex = AllPorts;
    out->scannerIndex = AllCards;
    return true;
}

bool ScannerCardFileAccessor::portAddress(const PortInfo* port, DeviceBase* out, const char* operation)
{
    if (!deviceAddress(port, out, operation))
        return false;
    if (port->getPortIndex() != AllPorts && port->getPortIndex() >= port->getPortCount()) {
        qCWarning(lcScannerCard, "%s: output port %d is not one of the device's %d ports", operation,
                  port->getPortIndex(), port->getPortCount());
        return false;
    }
    out->portIndex = port->getPortIndex();
    return true;
}

bool ScannerCardFileAccessor::entryAddress(const CabinetInDevice* entry, DeviceBase* out, const char* operation)
{
    if (!entry || entry->getCommPortName().isEmpty()) {
        qCWarning(lcScannerCard, "%s: no cabinet entry, or one without communication port", operation);
        return false;
    }
    if (entry->getDevID() > 0xFF || entry->getNetPort() > 0xFF || entry->getConnectID() > 0xFFFF) {
        qCWarning(lcScannerCard, "%s: device %u, port %u, card %u cannot be addressed", operation,
                  entry->getDevID(), entry->getNetPort(), entry->getConnectID());
        return false;
    }
    out->portName = entry->getCommPortName();
    out->senderIndex = uchar(entry->getDevID());
    out->portIndex = uchar(entry->getNetPort());
    out->scannerIndex = ushort(entry->getConnectID());
    return true;
}

// ---- Reads -------------------------------------------------------------------------------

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
    return post(TGProtocolParser::readScannerModeID(portName, deviceIndex, portIndex, cardIndex, timeout, tag),
                &ScannerCardFileAccessor::slot_completedReadScannerModeID, Qt::AutoConnection);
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
    return post(
        TGProtocolParser::readScannerSmartLedEnable(portName, deviceIndex, portIndex, cardIndex, timeout, tag),
        &ScannerCardFileAccessor::slot_completedReadScannerSmartLedEnable, Qt::AutoConnection);
}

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
    return post(
        TGProtocolParser::readScannerSmartLedNumber(portName, deviceIndex, portIndex, cardIndex, timeout, tag),
        &ScannerCardFileAccessor::slot_completedReadScannerSmartLedNumber, Qt::AutoConnection);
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
    if (m_moduleCount < 1 || m_moduleCount > MaxModuleRows * MaxModuleColumns) {
        qCWarning(lcScannerCard, "readScannerSmartLedSerialNumberData: %d modules cannot be read", m_moduleCount);
        m_track = nullptr;
        return false;
    }
    return post(TGProtocolParser::readScannerSmartLedSerialNumber(portName, deviceIndex, portIndex, cardIndex,
                                                                  m_moduleCount * m_moduleBlockSize, timeout, tag),
                &ScannerCardFileAccessor::slot_completedReadScannerSmartLedSerialNumber, Qt::AutoConnection);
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
    return post(TGProtocolParser::readScannerBoardAngle(portName, deviceIndex, portIndex, cardIndex, timeout, tag),
                &ScannerCardFileAccessor::slot_completedReadScannerBoardAngle, Qt::AutoConnection);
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
    return post(
        TGProtocolParser::readScannerSerialNumber(portName, deviceIndex, portIndex, cardIndex, timeout, tag),
        &ScannerCardFileAccessor::slot_completedReadScannerSerialNumber, Qt::AutoConnection);
}

bool ScannerCardFileAccessor::readModuleSerialNumber(DeviceBaseInfo* device, PortInfo* port, CabinetInfo* cabinet)
{
    DeviceBase a;
    if (!startAddress(device, port, cabinet, &a, "readModuleSerialNumber"))
        return false;
    m_moduleDevice = device;
    m_modulePort = port;
    m_moduleCabinet = cabinet;
    track(&m_moduleSerial);
    const bool sent = sendScannerModuleOperCmd(a.portName, a.senderIndex, a.portIndex, a.scannerIndex, ShortTimeout,
                                               TagScannerModuleOperCmd, false, moduleOperCommand(m_moduleBlockSize));
    m_track = nullptr;
    return sent;
}

bool ScannerCardFileAccessor::sendScannerModuleOperCmd(QString portName, uchar deviceIndex, uchar portIndex,
                                                       ushort cardIndex, int timeout, QString tag, bool broadcast,
                                                       QByteArray data)
{
    return post(TGProtocolParser::writeScannerMoudleOperCmd(portName, deviceIndex, portIndex, cardIndex, timeout,
                                                            tag, broadcast, data),
                &ScannerCardFileAccessor::slot_completedWriteScannerModuleOperCmd, Qt::BlockingQueuedConnection);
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
    if (request)
        request->setUserToken(cabinet);
    return post(request, &ScannerCardFileAccessor::slot_completedReadProgaemInfo, Qt::AutoConnection);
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

void ScannerCardFileAccessor::slot_completedReadScannerModeID(void*, PackageBase* package)
{
    if (!package)
        return;
    m_standalone.remove(package->getSerialNum());
    const Reply r = takeReply(package);
    if (r.success && r.tag != TagScannerBoardModelID)
        return;
    const bool ok = r.success && r.data.size() == 2;
    if (r.success && !ok)
        qCWarning(lcScannerCard, "model id: a reply of %d bytes", int(r.data.size()));
    m_modelId = ok ? int(le16(r.data, 0)) : -1;
    emit signal_completedReadScannerModeID(ok, m_modelId);
}

void ScannerCardFileAccessor::slot_completedReadScannerSerialNumber(void*, PackageBase* package)
{
    if (!package)
        return;
    m_standalone.remove(package->getSerialNum());
    const Reply r = takeReply(package);
    if (r.success && r.tag != TagScannerBoardSerialNumber)
        return;
    const bool ok = r.success && r.data.size() == 2;
    if (r.success && !ok)
        qCWarning(lcScannerCard, "serial number: a reply of %d bytes", int(r.data.size()));
    m_serialNumber = ok ? int(le16(r.data, 0)) : -1;
    emit signal_completedReadScannerSerialNumber(ok, m_serialNumber, m_moduleCabinet);
}

void ScannerCardFileAccessor::slot_completedReadScannerSmartLedEnable(void*, PackageBase* package)
{
    if (!package)
        return;
    m_standalone.remove(package->getSerialNum());
    const Reply r = takeReply(package);
    if (r.success && r.tag != TagScannerSmartledEnabled)
        return;
    const bool ok = r.success && r.data.size() == 1;
    if (r.success && !ok)
        qCWarning(lcScannerCard, "smart-module switch: a reply of %d bytes", int(r.data.size()));
    m_smartLedEnabled = ok && quint8(r.data.at(0)) == SmartEnabled;
    emit signal_completedReadScannerSmartLedEnable(ok, m_smartLedEnabled);
}

void ScannerCardFileAccessor::slot_completedReadScannerBoardAngle(void*, PackageBase* package)
{
    if (!package)
        return;
    m_standalone.remove(package->getSerialNum());
    const Reply r = takeReply(package);
    if (r.success && r.tag != TagScannerBoardAngle)
        return;
    const bool ok = r.success && r.data.size() == 1;
    if (r.success && !ok)
        qCWarning(lcScannerCard, "angle: a reply of %d bytes", int(r.data.size()));
    m_angle = ok ? quint8(r.data.at(0)) : 0;
    const int angle = m_angle;
    emit signal_completedReadScannerBoardAngle(ok, angle);
}

void ScannerCardFileAccessor::slot_completedReadProgaemInfo(void*, PackageBase* package)
{
    if (!package)
        return;
    m_standalone.remove(package->getSerialNum());
    const Reply r = takeReply(package);
    auto* cabinet = static_cast<CabinetInfo*>(r.token);
    const bool mcu = r.tag == TagMcuInfo;
    if (r.success && !mcu && r.tag != TagFpgaInfo)
        return;
    if (!r.success || r.data.size() != ProgramInfoSize) {
        if (r.success)
            qCWarning(lcScannerCard, "program information: a reply of %d bytes", int(r.data.size()));
        emit signal_completeReadProgramInfo(false, cabinet, QString(), QString());
        return;
    }
    const QString version = QStringLiteral("V") + VellCurrencyCommon::GetVerInfo(r.data.mid(4, 4));
    const QString remarks = VellCurrencyCommon::GetRemarks(r.data.mid(8));
    if (mcu)
        qCDebug(lcScannerCard).nospace().noquote() << "version:" << version << "  remarks:" << remarks;
    else
        qCDebug(lcScannerCard).nospace().noquote() << "version2:" << version << "  remarks2:" << remarks;
    emit signal_completeReadProgramInfo(true, cabinet, version, remarks);
}

// ---- Smart modules --------------------------------------------------------------------

void ScannerCardFileAccessor::endModules(bool success)
{
    if (!success)
        m_moduleSerialNumbers.clear();
    emit signal_completedReadScannerSmartLedSerialNumber(success, m_moduleSerialNumbers);
}

void ScannerCardFileAccessor::slot_completedWriteScannerModuleOperCmd(void*, PackageBase* package)
{
    if (!package)
        return;
    const Claim c = claim(package, &m_moduleSerial);
    const Reply r = takeReply(package);
    if (c != Claim::Current)
        return;
    if (!r.success || r.tag != TagScannerModuleOperCmd) {
        endModules(false);
        return;
    }
    track(&m_moduleSerial);
    const bool sent = readScannerSmartLedNumber(m_moduleDevice, m_modulePort, m_moduleCabinet);
    m_track = nullptr;
    if (!sent)
        endModules(false);
}

void ScannerCardFileAccessor::slot_completedReadScannerSmartLedNumber(void*, PackageBase* package)
{
    if (!package)
        return;
    const Claim c = claim(package, &m_moduleSerial);
    const Reply r = takeReply(package);
    if (c == Claim::Stale || (c == Claim::Standalone && r.success && r.tag != TagScannerSmartledNumbers))
        return;
    const bool inSequence = c == Claim::Current;
    const QByteArray& d = r.data;
    int rows = -1;
    int columns = -1;
    if (!r.success || r.tag != TagScannerSmartledNumbers) {
        // failed reply
    } else if (d.size() != LayoutSize) {
        qCWarning(lcScannerCard, "smart-module layout: a reply of %d bytes", int(d.size()));
    } else if (quint8(d.at(0)) != 0x02 || quint8(d.at(1)) != 0x05) {
        qCWarning(lcScannerCard).noquote() << "smart-module layout: no layout in" << d.toHex(' ');
    } else if (quint8(d.at(2)) < 1 || quint8(d.at(2)) > MaxModuleRows || quint8(d.at(3)) < 1
               || quint8(d.at(3)) > MaxModuleColumns) {
        qCWarning(lcScannerCard, "smart-module layout: %d x %d modules, 1 to %d x %d can be read",
                  quint8(d.at(2)), quint8(d.at(3)), MaxModuleRows, MaxModuleColumns);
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
    track(&m_moduleSerial);
    const bool sent = readScannerSmartLedSerialNumber(m_moduleDevice, m_modulePort, m_moduleCabinet);
    m_track = nullptr;
    if (!sent)
        endModules(false);
}

void ScannerCardFileAccessor::slot_completedReadScannerSmartLedSerialNumber(void*, PackageBase* package)
{
    if (!package)
        return;
    const Claim c = claim(package, &m_moduleSerial);
    const Reply r = takeReply(package);
    if (c == Claim::Stale || (c == Claim::Standalone && r.success && r.tag != TagScannerSmartledSerialNumber))
        return;
    const int expected = m_moduleCount * m_moduleBlockSize;
    if (!r.success || r.tag != TagScannerSmartledSerialNumber || r.data.size() != expected) {
        if (r.success)
            qCWarning(lcScannerCard, "smart-module serial numbers: %d bytes instead of %d", int(r.data.size()),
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

// ---- Angle --------------------------------------------------------------------------------

bool ScannerCardFileAccessor::sendScannerBoardAgnle(QList<CabinetInfo*> cabinets)
{
    if (cabinets.isEmpty()) {
        qCWarning(lcScannerCard, "sendScannerBoardAgnle: no cabinet");
        return false;
    }
    DeviceBase a;
    for (const CabinetInfo* cabinet : qAsConst(cabinets)) {
        if (!cabinetAddress(cabinet, &a, "sendScannerBoardAgnle"))
            return false;
    }
    m_angleCabinets = cabinets;
    m_angleWriteIndex = 0;
    return writeAngleStep();
}

bool ScannerCardFileAccessor::writeAngleStep()
{
    const CabinetInfo* cabinet = m_angleCabinets.value(m_angleWriteIndex);
    DeviceBase a;
    if (!cabinetAddress(cabinet, &a, "sendScannerBoardAgnle"))
        return false;
    track(&m_angleSerial);
    const bool sent = sendScannerBoardAngleData(a.portName, a.senderIndex, a.portIndex, a.scannerIndex, ShortTimeout,
                                                TagSendScannerBoardAngle, false,
                                                QByteArray(1, char(cabinet->getScannerAngle())));
    m_track = nullptr;
    return sent;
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
    return post(TGProtocolParser::writeScannerBoardAngle(portName, deviceIndex, portIndex, cardIndex, timeout, tag,
                                                         broadcast, data),
                &ScannerCardFileAccessor::slot_completedWriteScannerBoardAngle, Qt::BlockingQueuedConnection);
}

bool ScannerCardFileAccessor::sendRecalculateCmd(QString portName, uchar deviceIndex, uchar portIndex,
                                                 ushort cardIndex, int timeout, QString tag)
{
    return post(TGProtocolParser::writeScannerBoardRecalculateCmd(portName, deviceIndex, portIndex, cardIndex,
                                                                  timeout, tag),
                &ScannerCardFileAccessor::slot_completedSendRecalculateCmd, Qt::BlockingQueuedConnection);
}

void ScannerCardFileAccessor::slot_completedWriteScannerBoardAngle(void*, PackageBase* package)
{
    if (!package)
        return;
    const Claim c = claim(package, &m_angleSerial);
    const Reply r = takeReply(package);
    if (c == Claim::Stale)
        return;
    if (c == Claim::Standalone) {
        emit signal_completedSendScannerBoardAngle(r.success);
        return;
    }
    if (!r.success) {
        endAngle(false);
        return;
    }
    DeviceBase a;
    bool sent = false;
    if (cabinetAddress(m_angleCabinets.value(m_angleWriteIndex), &a, "sendScannerBoardAgnle")) {
        track(&m_angleSerial);
        sent = sendRecalculateCmd(a.portName, a.senderIndex, a.portIndex, a.scannerIndex, ShortTimeout,
                                  TagScannerRecalculateCmd);
        m_track = nullptr;
    }
    if (!sent)
        endAngle(false);
}

void ScannerCardFileAccessor::slot_completedSendRecalculateCmd(void*, PackageBase* package)
{
    if (!package)
        return;
    const Claim c = claim(package, &m_angleSerial);
    const Reply r = takeReply(package);
    if (c == Claim::Stale)
        return;
    if (c == Claim::Standalone) {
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
    if (!writeAngleStep())
        endAngle(false);
}

// ---- Beacons -------------------------------------------------------------------------------

bool ScannerCardFileAccessor::sendBeaconStatus(QList<CabinetInfo*> cabinets, bool on)
{
    if (cabinets.isEmpty()) {
        qCWarning(lcScannerCard, "sendBeaconStatus: no cabinet");
        return false;
    }
    QList<DeviceBase> targets;
    for (const CabinetInfo* cabinet : qAsConst(cabinets)) {
        DeviceBase a;
        if (!cabinetAddress(cabinet, &a, "sendBeaconStatus"))
            return false;
        targets << a;
    }
    m_cabinetBeacons.tag = on ? TagOpenScannerBeacon : TagCloseScannerBeacon;
    m_cabinetBeacons.data = QByteArray(1, char(on ? BeaconOn : BeaconOff));
    m_cabinetBeacons.slot = &ScannerCardFileAccessor::slot_completedWriteScannerBeacon;
    m_cabinetBeacons.done = &ScannerCardFileAccessor::signal_completeWriteScannerBeaconStatus;
    return startBeacons(m_cabinetBeacons, targets);
}

bool ScannerCardFileAccessor::setAllCabinetBeaconStatus(QList<DeviceBaseInfo*> devices, bool flag)
{
    if (devices.isEmpty()) {
        qCWarning(lcScannerCard, "setAllCabinetBeaconStatus: no device");
        return false;
    }
    QList<DeviceBase> targets;
    for (const DeviceBaseInfo* device : qAsConst(devices)) {
        DeviceBase a;
        if (!deviceAddress(device, &a, "setAllCabinetBeaconStatus"))
            return false;
        targets << a;
    }
    m_allBeacons.tag = flag ? TagCloseAllScannerBeacon : TagOpenAllScannerBeacon;
    m_allBeacons.data = QByteArray(1, char(flag ? AllBeaconsFlagSet : AllBeaconsFlagClear));
    m_allBeacons.slot = &ScannerCardFileAccessor::slot_completedWriteAllScannerBeacon;
    m_allBeacons.done = &ScannerCardFileAccessor::signal_completeWriteAllScannerBeaconStatus;
    return startBeacons(m_allBeacons, targets);
}

bool ScannerCardFileAccessor::startBeacons(BeaconRun& run, const QList<DeviceBase>& targets)
{
    run.pending = targets;
    if (!writeNextBeacon(run)) {
        run.pending.clear();
        return false;
    }
    return true;
}

bool ScannerCardFileAccessor::writeNextBeacon(BeaconRun& run)
{
    if (run.pending.isEmpty())
        return false;
    const DeviceBase a = run.pending.takeFirst();
    track(&run.serial);
    return post(TGProtocolParser::writeBeaconStatus(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                    m_writeTimeout, run.tag, run.data),
                run.slot, Qt::AutoConnection);
}

void ScannerCardFileAccessor::endBeacons(BeaconRun& run, bool success)
{
    run.pending.clear();
    emit(this->*run.done)(this, success);
}

void ScannerCardFileAccessor::continueBeacons(BeaconRun& run, PackageBase* package)
{
    if (!package)
        return;
    const Claim c = claim(package, &run.serial);
    const Reply r = takeReply(package);
    if (c != Claim::Current)
        return;
    if (!r.success) {
        endBeacons(run, false);
        return;
    }
    if (run.pending.isEmpty()) {
        endBeacons(run, true);
        return;
    }
    if (!writeNextBeacon(run))
        endBeacons(run, false);
}

void ScannerCardFileAccessor::slot_completedWriteScannerBeacon(void*, PackageBase* package)
{
    continueBeacons(m_cabinetBeacons, package);
}

void ScannerCardFileAccessor::slot_completedWriteAllScannerBeacon(void*, PackageBase* package)
{
    continueBeacons(m_allBeacons, package);
}

// ---- Cabinet base information ----------------------------------------------------------------

int ScannerCardFileAccessor::convertFloatToInt(float value)
{
    return toInt(std::trunc((double(value) + 0.005) * 100.0));
}

QByteArray ScannerCardFileAccessor::cabinetBaseInfoBytes(float weight, int power, int voltage, float width,
                                                         float height, int pixelWidth, int pixelHeight, float pitch)
{
    QByteArray bytes(CabinetBaseInfoSize, '\0');
    bytes.replace(0, 4, "KDCI");
    bytes[4] = char(0x01);
    bytes[5] = char(0x01);
    const Hundredths w = splitHundredths(weight);
    putLe16(&bytes, 6, w.whole);
    putLe16(&bytes, 8, w.hundredths);
    putLe16(&bytes, 10, power);
    putLe16(&bytes, 12, voltage);
    const Hundredths x = splitHundredths(width);
    putLe16(&bytes, 14, x.whole);
    putLe16(&bytes, 16, x.hundredths);
    const Hundredths y = splitHundredths(height);
    putLe16(&bytes, 18, y.whole);
    putLe16(&bytes, 20, y.hundredths);
    putLe16(&bytes, 22, pixelWidth);
    putLe16(&bytes, 24, pixelHeight);
    const Hundredths p = splitHundredths(pitch);
    bytes[26] = char(quint64(p.whole) & 0xFF);
    bytes[27] = char(p.hundredths);
    return bytes;
}

QByteArray ScannerCardFileAccessor::cabinetBaseInfoBytes(const CabinetInDevice& entry)
{
    return cabinetBaseInfoBytes(float(entry.getCabinetweight()), toInt(double(entry.getCabinetpower())),
                                entry.getCabinetVoltage(), float(entry.getCabinetsize()),
                                float(entry.getCabinetHsize()), int(entry.getWidth() & 0xFFFF),
                                int(entry.getHeight() & 0xFFFF), float(entry.getCabinetPointspace()));
}

bool ScannerCardFileAccessor::sendCabinetBaseInfo(QList<CabinetInDevice*> entries)
{
    if (entries.isEmpty()) {
        qCWarning(lcScannerCard, "sendCabinetBaseInfo: no cabinet entry");
        return false;
    }
    DeviceBase a;
    for (const CabinetInDevice* entry : qAsConst(entries)) {
        if (!entryAddress(entry, &a, "sendCabinetBaseInfo"))
            return false;
    }
    m_baseInfoEntries = entries;
    if (!writeNextBaseInfo()) {
        m_baseInfoEntries.clear();
        m_currentEntry = nullptr;
        return false;
    }
    return true;
}

bool ScannerCardFileAccessor::writeNextBaseInfo()
{
    if (m_baseInfoEntries.isEmpty())
        return false;
    m_currentEntry = m_baseInfoEntries.takeFirst();
    DeviceBase a;
    if (!entryAddress(m_currentEntry, &a, "sendCabinetBaseInfo"))
        return false;
    track(&m_baseInfoSerial);
    return post(TGProtocolParser::writeCabinetBaseInfo(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                       m_writeTimeout, QString(),
                                                       cabinetBaseInfoBytes(*m_currentEntry)),
                &ScannerCardFileAccessor::slot_completedCabinetBaseInfo, Qt::AutoConnection);
}

bool ScannerCardFileAccessor::sendCabinetBaseInfoFlag(CabinetInDevice* entry)
{
    DeviceBase a;
    if (!entryAddress(entry, &a, "sendCabinetBaseInfoFlag")) {
        m_track = nullptr;
        return false;
    }
    return post(TGProtocolParser::writeCabinetBaseInfoFlag(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                           m_writeTimeout, QString(),
                                                           QByteArray(1, char(BaseInfoCommit))),
                &ScannerCardFileAccessor::slot_completedCabinetBaseInfoFlag, Qt::AutoConnection);
}

void ScannerCardFileAccessor::endBaseInfo(bool success)
{
    m_baseInfoEntries.clear();
    m_currentEntry = nullptr;
    emit signal_completeWriteCainetBaseInfo(this, success);
}

void ScannerCardFileAccessor::slot_completedCabinetBaseInfo(void*, PackageBase* package)
{
    if (!package)
        return;
    const Claim c = claim(package, &m_baseInfoSerial);
    const Reply r = takeReply(package);
    if (c != Claim::Current)
        return;
    if (!r.success) {
        endBaseInfo(false);
        return;
    }
    track(&m_baseInfoSerial);
    const bool sent = sendCabinetBaseInfoFlag(m_currentEntry);
    m_track = nullptr;
    if (!sent)
        endBaseInfo(false);
}

void ScannerCardFileAccessor::slot_completedCabinetBaseInfoFlag(void*, PackageBase* package)
{
    if (!package)
        return;
    const Claim c = claim(package, &m_baseInfoSerial);
    const Reply r = takeReply(package);
    if (c == Claim::Stale)
        return;
    if (c == Claim::Standalone) {
        emit signal_completeWriteCainetBaseInfo(this, r.success);
        return;
    }
    if (!r.success) {
        endBaseInfo(false);
        return;
    }
    if (m_baseInfoEntries.isEmpty()) {
        endBaseInfo(true);
        return;
    }
    if (!writeNextBaseInfo())
        endBaseInfo(false);
}

// ---- Correction type -------------------------------------------------------------------------

bool ScannerCardFileAccessor::readCorrectionType(DeviceBaseInfo* device, PortInfo* port, CabinetInfo* cabinet)
{
    DeviceBase a;
    if (!startAddress(device, port, cabinet, &a, "readCorrectionType"))
        return false;
    m_correctionReadTarget = DeviceBase();
    m_correctionReadTarget.portName = a.portName;
    m_correctionReadTarget.senderIndex = a.senderIndex;
    m_correctionReadTarget.portIndex = uchar(cabinet->getUnPortID());
    m_correctionReadTarget.scannerIndex = cabinet->getUnConnectID();
    track(&m_correctionReadSerial);
    const bool sent = readCorrectionTypeData(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                             m_correctionTimeout, TagReadCorrectionOn);
    m_track = nullptr;
    return sent;
}

bool ScannerCardFileAccessor::readCorrectionTypeData(QString portName, uchar deviceIndex, uchar portIndex,
                                                     ushort cardIndex, int timeout, QString tag)
{
    return post(TGProtocolParser::readCorrectionType(portName, deviceIndex, portIndex, cardIndex, timeout, tag),
                &ScannerCardFileAccessor::slot_completedReadCorrectionTypeData, Qt::AutoConnection);
}

bool ScannerCardFileAccessor::retryCorrectionOnPartner()
{
    DeviceBase partner;
    if (!CommonFunction::getBackupDeviceInfo(m_correctionReadTarget, &partner, m_backInfos)) {
        qCDebug(lcScannerCard) << "correction type: the card has no hot-backup partner";
        return false;
    }
    if (!CommonFunction::deviceIsExit(m_deviceList, partner) || partner.portName.isEmpty()) {
        qCDebug(lcScannerCard) << "correction type: the hot-backup partner is not among the devices";
        return false;
    }
    m_correctionPartner = partner;
    track(&m_correctionReadSerial);
    const bool sent = readCorrectionTypeData(partner.portName, partner.senderIndex, partner.portIndex,
                                             partner.scannerIndex, m_correctionTimeout, TagReadCorrectionOnSlv);
    m_track = nullptr;
    return sent;
}

void ScannerCardFileAccessor::endCorrectionRead(bool success, int value)
{
    m_correctionValue = success ? value : -1;
    emit signal_completedCabinetCorrectionOn(success, m_correctionValue);
}

void ScannerCardFileAccessor::slot_completedReadCorrectionTypeData(void*, PackageBase* package)
{
    if (!package)
        return;
    const Claim c = claim(package, &m_correctionReadSerial);
    const Reply r = takeReply(package);
    if (c == Claim::Stale)
        return;
    const bool known = r.tag == TagReadCorrectionOn || r.tag == TagReadCorrectionOnSlv;
    if (r.success) {
        if (!known) {
            if (c == Claim::Current)
                endCorrectionRead(false, -1);
            return;
        }
        if (r.data.size() != 1) {
            qCWarning(lcScannerCard, "correction type: a reply of %d bytes", int(r.data.size()));
            endCorrectionRead(false, -1);
            return;
        }
        endCorrectionRead(true, qint8(r.data.at(0)));
        return;
    }
    if (c == Claim::Current && r.tag == TagReadCorrectionOn && retryCorrectionOnPartner())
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
    m_correctionWriteSerial = 0;
    if (m_correctionTargets.isEmpty() || data.isEmpty()) {
        qCWarning(lcScannerCard, "changeCorrectionType: no target or no value");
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
    if (!writeNextCorrection()) {
        endCorrectionWrite(false);
        return false;
    }
    return true;
}

bool ScannerCardFileAccessor::writeNextCorrection()
{
    if (m_correctionWriteIndex >= m_correctionWrites.size())
        return false;
    const CorrectionWrite write = m_correctionWrites.at(m_correctionWriteIndex);
    if (write.tag == TagCorrectionOnSlv)
        m_correctionPartner = write.target;
    else
        m_correctionWriteTarget = write.target;
    track(&m_correctionWriteSerial);
    return post(TGProtocolParser::writeCorrectionType(write.target.portName, write.target.senderIndex,
                                                      write.target.portIndex, write.target.scannerIndex,
                                                      m_correctionTimeout, write.tag, m_correctionData),
                &ScannerCardFileAccessor::slot_completedCabinetCorrectionOn, Qt::AutoConnection);
}

void ScannerCardFileAccessor::endCorrectionWrite(bool success)
{
    m_correctionWrites.clear();
    m_correctionWriteIndex = 0;
    if (!success)
        m_lastCorrectionWriteOk = false;
    emit signal_completedCabinetCorrectionOn(static_cast<void*>(this), success);
}

void ScannerCardFileAccessor::slot_completedCabinetCorrectionOn(void*, PackageBase* package)
{
    if (!package)
        return;
    const Claim c = claim(package, &m_correctionWriteSerial);
    const Reply r = takeReply(package);
    if (c != Claim::Current)
        return;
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
    if (!writeNextCorrection())
        endCorrectionWrite(false);
}

// ---- Configuration read-back ---------------------------------------------------------------

void ScannerCardFileAccessor::deleteReadBlockCfg()
{
    qDeleteAll(m_cfgBlocks);
    m_cfgBlocks.clear();
    m_cfgBlockIndex = 0;
    m_cfgReadSerial = 0;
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
        qCWarning(lcScannerCard, "readNextScannerBoardCfg: no read-back runs");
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
    PackageRequestReadData* request = TGProtocolParser::readspecialpack(
        a.portName, a.senderIndex, a.portIndex, a.scannerIndex, TGProtocolParser::DeviceType_ScanBoard, LongTimeout,
        TagScannerSmartledCfgFileData, quint32(block->Register), block->RealDataLength);
    if (request)
        request->setUserToken(cabinet);
    track(&m_cfgReadSerial);
    if (!post(request, &ScannerCardFileAccessor::slot_completedReadScannerCfgFileData, Qt::AutoConnection))
        endCfgRead(false);
}

void ScannerCardFileAccessor::endCfgRead(bool success)
{
    m_cfgReadSerial = 0;
    emit signal_completedReadScannerCfgFile(success, m_cfgBlocks);
}

void ScannerCardFileAccessor::slot_completedReadScannerCfgFileData(void*, PackageBase* package)
{
    if (!package)
        return;
    const Claim c = claim(package, &m_cfgReadSerial);
    const Reply r = takeReply(package);
    if (c != Claim::Current)
        return;
    HWBinDataBlockInfo* block = m_cfgBlocks.value(m_cfgBlockIndex);
    if (!block || !r.success || r.tag != TagScannerSmartledCfgFileData || r.data.size() != block->RealDataLength) {
        if (block && r.success)
            qCWarning(lcScannerCard).noquote() << "configuration read-back:" << r.data.size() << "bytes of register"
                                               << hex32(quint32(block->Register)) << "instead of"
                                               << block->RealDataLength;
        endCfgRead(false);
        return;
    }
    block->Data = r.data;
    ++m_cfgBlockIndex;
    readNextScannerBoardCfg(static_cast<CabinetInfo*>(r.token));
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
        qCWarning(lcScannerCard, "sendAllScannerDataPackage: no block or no target");
        return false;
    }
    QString why;
    for (const HWBinDataBlockInfo* block : qAsConst(blocks)) {
        if (!isSendableBlock(block, &why)) {
            qCWarning(lcScannerCard).noquote() << "sendAllScannerDataPackage: refused," << why;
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
    if (!sendStep()) {
        clearSendBlocks();
        m_sendDevices.clear();
        m_sendPorts.clear();
        m_sendCabinets.clear();
        return false;
    }
    return true;
}

bool ScannerCardFileAccessor::sendStep()
{
    track(&m_sendSerial);
    bool sent = false;
    switch (m_sendPhase) {
    case 0:
        sent = sendDataToRegisterAddrByDev(m_sendBlockIndex, m_sendTargetIndex);
        break;
    case 1:
        sent = sendDataToRegisterAddrByPort(m_sendBlockIndex, m_sendTargetIndex);
        break;
    default:
        sent = sendDataToRegisterAddrByCabinet(m_sendBlockIndex, m_sendTargetIndex);
        break;
    }
    m_track = nullptr;
    return sent;
}

bool ScannerCardFileAccessor::sendDataToRegisterAddr(QString portName, uchar deviceIndex, int reg,
                                                     uchar portIndex, ushort cardIndex, QString tag, QByteArray data)
{
    return post(TGProtocolParser::WriteScannerRegisterAddressData(portName, deviceIndex, reg, portIndex, cardIndex,
                                                                  ShortTimeout, tag, data),
                &ScannerCardFileAccessor::completeSendDataToRegisterAddr, Qt::BlockingQueuedConnection);
}

bool ScannerCardFileAccessor::sendDataToRegisterAddrByDev(int blockIndex, int targetIndex)
{
    const HWBinDataBlockInfo* block = m_sendBlocks.value(blockIndex);
    DeviceBase a;
    if (!block || !deviceAddress(m_sendDevices.value(targetIndex), &a, "sendDataToRegisterAddrByDev")) {
        m_track = nullptr;
        return false;
    }
    return sendDataToRegisterAddr(a.portName, a.senderIndex, block->Register, AllPorts, AllCards,
                                  TagBroadCastDevSendData, block->Data);
}

bool ScannerCardFileAccessor::sendDataToRegisterAddrByPort(int blockIndex, int targetIndex)
{
    const HWBinDataBlockInfo* block = m_sendBlocks.value(blockIndex);
    DeviceBase a;
    if (!block || !portAddress(m_sendPorts.value(targetIndex), &a, "sendDataToRegisterAddrByPort")) {
        m_track = nullptr;
        return false;
    }
    return sendDataToRegisterAddr(a.portName, a.senderIndex, block->Register, a.portIndex, AllCards,
                                  TagBroadCastPortSendData, block->Data);
}

bool ScannerCardFileAccessor::sendDataToRegisterAddrByCabinet(int blockIndex, int targetIndex)
{
    const HWBinDataBlockInfo* block = m_sendBlocks.value(blockIndex);
    DeviceBase a;
    if (!block || !cabinetAddress(m_sendCabinets.value(targetIndex), &a, "sendDataToRegisterAddrByCabinet")) {
        m_track = nullptr;
        return false;
    }
    return sendDataToRegisterAddr(a.portName, a.senderIndex, block->Register, a.portIndex, a.scannerIndex,
                                  TagSingleCabinetSendData, block->Data);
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

void ScannerCardFileAccessor::completeSendDataToRegisterAddr(void*, PackageBase* package)
{
    if (!package)
        return;
    const Claim c = claim(package, &m_sendSerial);
    const Reply r = takeReply(package);
    if (c == Claim::Stale)
        return;
    if (c == Claim::Standalone) {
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
    if (!sendStep())
        endSend(false);
}
