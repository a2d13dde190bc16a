/*
 * Turns a device, port, cabinet or cabinet entry into the address of a request, and sends requests
 * through lanes, one for each kind of sequence. The address helpers that take objects check them
 * first, and log a warning with the operation's name when they refuse. post picks the lane and
 * settles whether a refusal is told by the return value or through the handler, so that it is not
 * told both ways. replyOf reduces what comes back to a tag, two flags and the data read.
 */
#include "ScannerCardFileAccessor.h"

#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "HwBridgeLog.h"
#include "PortInfo.h"

#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "IPaxServerBaseProxy.h"
#include "RequestLane.h"

// replyOf copies the tag into the Reply, so these texts must differ from one another for replies
// to be told apart by them.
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
// The spelling of the tags is not uniform and QString compares case-sensitively, so compare with
// the constants rather than with retyped text.
const QString ScannerCardFileAccessor::TagMcuInfo = QStringLiteral("Mcu_info");
const QString ScannerCardFileAccessor::TagFpgaInfo = QStringLiteral("FPGA_Info");
const QString ScannerCardFileAccessor::TagScannerRecalculateCmd = QStringLiteral("scannerrecalculatecmd");

ScannerCardFileAccessor::ScannerCardFileAccessor(IPaxServerBaseProxy* proxy) : HardwareInteractBase(proxy)
{
    // The lanes free themselves once their owner is gone and nothing is left with the proxy.
    for (RequestLane*& lane : m_lanes)
        lane = new RequestLane(proxy, this);
}

// The blocks read and the blocks to send are released here; the lanes are left out because they
// see to their own end.
ScannerCardFileAccessor::~ScannerCardFileAccessor()
{
    deleteReadBlockCfg();
    clearSendBlocks();
}

// ---- Requests -------------------------------------------------------------------------

bool ScannerCardFileAccessor::post(Sequence sequence, Step step, PackageBase* request, Handler handler)
{
    // The enum value is the index, so m_lanes needs an entry for every Sequence, Single included.
    RequestLane* lane = m_lanes[size_t(sequence)];
    // Every post outside Single begins a new run, also for Step::Next, so such a sequence has one
    // request at a time whose reply counts. Requests of Single do not displace each other.
    if (sequence != Sequence::Single)
        lane->newRun();
    Handler deliver = std::move(handler);
    // Only a first step is wrapped: its caller still holds the return value and learns of a
    // refusal there. Replies of any other kind pass on to the handler.
    if (step == Step::First) {
        // The start says false for a request that did not go out; nothing else may.
        deliver = [inner = std::move(deliver)](const RequestReply& reply) {
            if (reply.kind != RequestReply::Kind::Refused && reply.kind != RequestReply::Kind::Unbuilt)
                inner(reply);
        };
    }
    const bool taken = lane->send(request, std::move(deliver));
    // A refused first step returns false and its handler stays silent. A refused next step returns
    // true, and the handler gets the refusal as a reply and has to end the sequence.
    return taken || step == Step::Next;
}

ScannerCardFileAccessor::Reply ScannerCardFileAccessor::replyOf(const RequestReply& reply)
{
    Reply out;
    // Without a package the tag kept in the reply itself is used, so a request that was never
    // built can still be named.
    out.tag = reply.package ? reply.package->getTag() : reply.tag;
    out.refused = reply.kind == RequestReply::Kind::Refused || reply.kind == RequestReply::Kind::Unbuilt;
    // Completion alone is not success: the package must exist and report success too. A refused
    // request therefore has refused set and success not set.
    out.success = reply.completed() && reply.package && reply.package->isPackageSuccess();
    if (reply.completed()) {
        // Data is filled for completed reads whether or not they succeeded, so check success
        // before using it. For other packages, or none, the cast gives null and data stays empty.
        if (auto* read = dynamic_cast<const PackageRequestReadData*>(reply.package))
            out.data = read->data();
    }
    return out;
}

// ---- Addresses -------------------------------------------------------------------------

DeviceBase ScannerCardFileAccessor::address(const QString& portName, uchar deviceIndex, uchar portIndex,
                                            ushort cardIndex)
{
    DeviceBase a;
    a.portName = portName;
    a.senderIndex = deviceIndex;
    a.portIndex = portIndex;
    a.scannerIndex = cardIndex;
    return a;
}

// The address is written only after all checks, so a false leaves out as it was.
bool ScannerCardFileAccessor::startAddress(const DeviceBaseInfo* device, const PortInfo* port,
                                           const CabinetInfo* cabinet, DeviceBase* out, const char* operation)
{
    if (!device || !port || !cabinet) {
        qCWarning(lcHwBridge, "%s: a device, a port and a cabinet are needed", operation);
        return false;
    }
    // A negative index must stop here, because the cast to uchar below would turn -1 into 255.
    if (device->getCommPortName().isEmpty() || device->getDeviceID() < 0) {
        qCWarning(lcHwBridge, "%s: the device has no communication port or no index", operation);
        return false;
    }
    const uchar portIndex = port->getPortIndex();
    // Ports count from zero: with 4 ports, 0 to 3 pass and 4 is refused. AllPorts is let through
    // without being compared with the count.
    if (portIndex != AllPorts && portIndex >= device->getPortCount()) {
        qCWarning(lcHwBridge, "%s: output port %d is not one of the device's %d ports", operation, portIndex,
                  device->getPortCount());
        return false;
    }
    out->portName = device->getCommPortName();
    out->senderIndex = uchar(device->getDeviceID());
    out->portIndex = portIndex;
    out->scannerIndex = cabinet->getUnConnectID();
    return true;
}

// Device, port and card all come from the cabinet itself, so the cabinet must already be assigned
// to a device.
bool ScannerCardFileAccessor::cabinetAddress(const CabinetInfo* cabinet, DeviceBase* out, const char* operation)
{
    if (!cabinet || !cabinet->getDeviceInfo()) {
        qCWarning(lcHwBridge, "%s: no cabinet", operation);
        return false;
    }
    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    if (device->getCommPortName().isEmpty() || device->getDeviceID() < 0) {
        qCWarning(lcHwBridge, "%s: the cabinet belongs to no device", operation);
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
        qCWarning(lcHwBridge, "%s: no device, or one without communication port or index", operation);
        return false;
    }
    out->portName = device->getCommPortName();
    out->senderIndex = uchar(device->getDeviceID());
    // The address starts out as wide as possible, every port and every card; portAddress builds on
    // this and narrows only the port.
    out->portIndex = AllPorts;
    out->scannerIndex = AllCards;
    return true;
}

bool ScannerCardFileAccessor::portAddress(const PortInfo* port, DeviceBase* out, const char* operation)
{
    // The port is passed as its own device, which fills in port name, sender and AllCards. As out
    // is written before the port check, callers must go by the return value and not by the content
    // of out.
    if (!deviceAddress(port, out, operation))
        return false;
    if (port->getPortIndex() != AllPorts && port->getPortIndex() >= port->getPortCount()) {
        qCWarning(lcHwBridge, "%s: output port %d is not one of the device's %d ports", operation,
                  port->getPortIndex(), port->getPortCount());
        return false;
    }
    out->portIndex = port->getPortIndex();
    return true;
}

bool ScannerCardFileAccessor::entryAddress(const CabinetInDevice* entry, DeviceBase* out, const char* operation)
{
    if (!entry || entry->getCommPortName().isEmpty()) {
        qCWarning(lcHwBridge, "%s: no cabinet entry, or one without communication port", operation);
        return false;
    }
    // The entry's numbers are wider than the address fields. Without this check device 256 would
    // be cut to 0 and the request would go to another device; 255 and card 65535 still fit.
    if (entry->getDevID() > 0xFF || entry->getNetPort() > 0xFF || entry->getConnectID() > 0xFFFF) {
        qCWarning(lcHwBridge, "%s: device %u, port %u, card %u cannot be addressed", operation,
                  entry->getDevID(), entry->getNetPort(), entry->getConnectID());
        return false;
    }
    out->portName = entry->getCommPortName();
    out->senderIndex = uchar(entry->getDevID());
    out->portIndex = uchar(entry->getNetPort());
    out->scannerIndex = ushort(entry->getConnectID());
    return true;
}
