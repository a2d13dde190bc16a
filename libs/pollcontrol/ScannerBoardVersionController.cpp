/*
 * Collects a firmware entry per receiving card through a chain of three dependent requests: model
 * id, then FPGA block, then MCU block. Each good reply stores its part in m_modelId or m_pending
 * and sends the next request; only the MCU reply publishes the entry to the model. m_walk holds
 * the cabinet, m_route the link its requests take and m_step whether the backup has been tried,
 * and all three must stay put while a request is open. Every way out of a cabinet leads back to
 * readNextCabinet, which finishes the pass when the walk finds no further one.
 */
#include "ScannerBoardVersionController.h"

#include "CabinetInScreenModelData.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceModelData.h"
#include "FirmwareVersionInfo.h"
#include "PackageRequestReadData.h"
#include "PollControlLog.h"
#include "ProgramModelData.h"
#include "StatusModelController.h"
#include "TGProtocolParser.h"
#include "VideoControlDataConversion.h"

namespace {

const QString ModelTag = QStringLiteral("MODEL_info");
const QString FpgaTag = QStringLiteral("FPGA_Info");
const QString McuTag = QStringLiteral("Mcu_info");
constexpr int ProgramBlockSize = 256;

} // namespace

ScannerBoardVersionController::ScannerBoardVersionController(en_dev_Factory_Type kind) : HWDataControllerBase(kind)
{
}

ScannerBoardVersionController::ScannerBoardVersionController(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind)
    : HWDataControllerBase(proxy, kind)
{
}

// Only the base is copied. The walk, the route and a half-built entry start fresh, and m_pending
// could not be copied anyway, being a unique_ptr.
ScannerBoardVersionController::ScannerBoardVersionController(const ScannerBoardVersionController& other)
    : HWDataControllerBase(other)
{
}

// Defined here because the header only forward-declares FirmwareVersionInfo, and the unique_ptr
// needs the complete type to delete it.
ScannerBoardVersionController::~ScannerBoardVersionController() = default;

void ScannerBoardVersionController::readDeviceInfo(en_dev_Factory_Type kind)
{
    if (kind != this->kind())
        return;
    m_walk.restart();
    readNextCabinet();
}

CabinetInScreenModelData* ScannerBoardVersionController::getCabinet() const
{
    return m_walk.current(modelController);
}

void ScannerBoardVersionController::getDeviceNameAndModelID(const QString& portName, int device, QString& name,
                                                            int& modelId) const
{
    DeviceModelData* found = findDevice(PollDeviceKey{portName, device});
    if (!found)
        return;
    const QMap<int, DeviceCapability*> caps = DeviceCapabilityCollection::getInstance()
                                                  ? DeviceCapabilityCollection::getInstance()->getDeviceCapMap()
                                                  : QMap<int, DeviceCapability*>();
    // A model id without a capability entry leaves name as it was, while modelId is still set
    // below.
    if (const DeviceCapability* cap = caps.value(found->getModelID()))
        name = cap->Name;
    modelId = found->getModelID();
}

void ScannerBoardVersionController::readNextCabinet()
{
    const CabinetWalk::Stop stop = m_walk.seek(modelController);
    if (stop != CabinetWalk::Stop::Cabinet) {
        finishPass(CabinetWalk::passSucceeded(stop, true));
        return;
    }
    // 0 means the cabinet's own link is in use, 1 that its one retry has been spent.
    m_step = 0;
    // The route is kept for the whole cabinet, so once the backup has been chosen the FPGA and MCU
    // requests take it too.
    m_route = CabinetWalk::linkOf(getCabinet());
    sendRequest(Request::Model);
    sendProcessResult();
}

void ScannerBoardVersionController::sendRequest(Request request)
{
    const CabinetInScreenModelData* cabinet = getCabinet();
    if (!cabinet) {
        cabinetDone();
        return;
    }
    // The card number comes from the cabinet on either link; only port, device and output follow
    // the route.
    const unsigned short card = cabinet->getConnnectID();
    PackageRequestReadData* package = nullptr;
    switch (request) {
    case Request::Model:
        package = TGProtocolParser::readScannerModeID(m_route.port, m_route.device, m_route.output, card, Timeout, ModelTag);
        break;
    case Request::Fpga:
        package = TGProtocolParser::readScannerFPGAInfo(m_route.port, m_route.device, m_route.output, card, Timeout, FpgaTag);
        break;
    case Request::Mcu:
        package = TGProtocolParser::readScannerMCUinfo(m_route.port, m_route.device, m_route.output, card, Timeout, McuTag);
        break;
    }
    // The request kind travels in the callback, which is how the reply handler knows which of the
    // three answers it holds.
    send(package, [this, request](const RequestReply& reply) { replied(request, reply); });
}

void ScannerBoardVersionController::replied(Request request, const RequestReply& reply)
{
    const CabinetInScreenModelData* cabinet = getCabinet();
    if (!cabinet) {
        cabinetDone();
        return;
    }
    PackageRequestReadData* read = readReply(reply);
    if (!read || !reply.succeeded()) {
        if (m_step == 0) {
            // Set before the backup is looked up, so a second failure takes the other branch and
            // cannot start another retry.
            m_step = 1;
            CabinetWalk::Backup backup;
            if (CabinetWalk::findBackup(modelController, cabinet, &backup)) {
                m_route = backup;
                // The retry starts over with the model id, whichever request failed. If the MCU
                // read fails on the main link, the backup reads model, FPGA and MCU again, and the
                // FPGA reply replaces the half-built entry.
                sendRequest(Request::Model);
                return;
            }
            // Without a backup the walk leaves the whole group, so the cabinets after this one on
            // the chain are not asked either.
            m_walk.nextGroup();
            readNextCabinet();
        } else {
            // A failure after the retry gives up this cabinet only; the next one starts on its own
            // link with a fresh retry.
            cabinetDone();
        }
        return;
    }
    const QByteArray data = read->data();
    switch (request) {
    case Request::Model: {
        // A reply that arrives with the wrong length is not a link failure: the cabinet is given
        // up without trying the backup. The same holds for a program block that does not parse.
        if (data.size() != 2) {
            cabinetDone();
            return;
        }
        int next = 0;
        m_modelId = VideoControlDataConversion::GetVauleFromBytes(data, 0, 2, &next);
        sendRequest(Request::Fpga);
        return;
    }
    case Request::Fpga: {
        QString version;
        QString remark;
        if (!parseProgramBlock(data, &version, &remark)) {
            cabinetDone();
            return;
        }
        // Also discards an entry left over from a cabinet whose MCU read failed. An MCU request is
        // sent only after this point, so it always meets the entry of its own cabinet.
        m_pending.reset(new FirmwareVersionInfo);
        m_pending->setIConnectID(cabinet->getConnnectID());
        m_pending->setDeviceType(deviceTypeScanner);
        m_pending->setIDeviceID(cabinet->getDeviceID());
        m_pending->setINetPortID(cabinet->getNetPortID());
        m_pending->setStePortName(cabinet->getStrComName());
        // This is the receiving card's id from the first reply. The sending device's model id,
        // fetched below along with the name, is not stored.
        m_pending->setModeID(m_modelId);
        QString name;
        int deviceModel = 0;
        getDeviceNameAndModelID(cabinet->getStrComName(), cabinet->getDeviceID(), name, deviceModel);
        m_pending->setDeviceName(name);
        m_pending->setListProgramInfo({new ProgramModelData(QStringLiteral("FPGA"), version, remark)});
        sendRequest(Request::Mcu);
        return;
    }
    case Request::Mcu: {
        QString version;
        QString remark;
        // A card whose MCU block does not parse gets no entry at all, even though its FPGA block
        // was read.
        if (m_pending && parseProgramBlock(data, &version, &remark) && modelController) {
            QList<ProgramModelData*> programs = m_pending->getListProgramInfo();
            programs.append(new ProgramModelData(QStringLiteral("MCU"), version, remark));
            m_pending->setListProgramInfo(programs);
            QList<FirmwareVersionInfo*> list = modelController->getListFirmwareVersionInfo();
            // The model's list gets its own copy, so m_pending can be released right after.
            list.append(new FirmwareVersionInfo(*m_pending));
            modelController->setListFirmwareVersionInfo(list, false);
            m_pending.reset();
        }
        cabinetDone();
        return;
    }
    }
}

void ScannerBoardVersionController::cabinetDone()
{
    m_walk.nextCabinet();
    m_step = 0;
    readNextCabinet();
}

// Called from readNextCabinet only, so progress is reported once per cabinet and not again for the
// follow-up requests or a retry.
void ScannerBoardVersionController::sendProcessResult()
{
    if (const CabinetInScreenModelData* cabinet = getCabinet())
        publishProgress(Cmd_ScannerVersion, deviceTypeScanner, cabinet->getStrComName(), cabinet->getDeviceID(),
                        cabinet->getNetPortID(), cabinet->getConnnectID(), true);
}
