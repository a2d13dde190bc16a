/*
 * Walks the known devices one after the other and fills a property record for each. A device
 * passes through base information, EDID (on some layouts after a look at the source-type
 * register), the coaxial-port state for one model, and its receiving cards; the end of the card
 * walk starts the next device. A failed step still leads to the next one, so a bad device cannot
 * hold up the rest. Replies arrive later through the event loop, so the run number and the current
 * step decide whether a reply still counts. A run ends with the adapter's all-devices signal, also
 * when the link closes under it.
 */
#include "DeviceRefreshRun.h"

#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "DeviceInfo.h"
#include "DeviceLinkSupervisor.h"
#include "DevicePropertyData.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "RequestLane.h"
#include "ScanBoardMsg.h"
#include "ScannerAccessor.h"
#include "ScreenSendLog.h"
#include "SendCardAccessor.h"
#include "SendCardFields.h"
#include "TGProtocolParser.h"
#include "sendProperty.h"

#include <QTimer>

using namespace SendCardFields;

namespace {

constexpr int kCoaxialModel = 0x7302;
constexpr int kCoaxialTimeoutMs = 3000;
constexpr quint8 kCoaxialOn = 0x58;
// Limits only the walk over the receiving cards; the port count stored in the known devices may be
// higher.
constexpr int kMaxReadPorts = 32;
constexpr int kDefaultPortCount = 4;
const QString kTagCoaxial = QStringLiteral("ReadCoaxialportState");
constexpr int kEdidBankTimeoutMs = 3000;
const QString kTagEdidBank = QStringLiteral("readsenderSourceType");

} // namespace

DeviceRefreshRun::DeviceRefreshRun(DeviceDataAdapter* adapter, DeviceLinkSupervisor* link)
    : m_adapter(adapter), m_link(link)
{
    // The accessors the run reads through go with the link.
    connect(m_link, &DeviceLinkSupervisor::linkClosing, this, [this] {
        if (!m_runActive)
            return;
        qCWarning(lcScreenSend, "DeviceDataAdapter: the link closed during an update run; the run ends");
        // Ending the run sets its number to 0, so lane replies and posted failures still on their
        // way are turned away by isCurrentRunStep.
        finishRun();
    });
}

DeviceRefreshRun::~DeviceRefreshRun()
{
    // Both objects are made on first use and may still be null here, which delete accepts. The
    // adapter and the link are only borrowed.
    delete m_receivingCardBaseMessage;
    delete m_currentDevice;
}

// ---- run control ---------------------------------------------------------------

void DeviceRefreshRun::updateAllDevice()
{
    // Two runs would share the accessors and the current device: the running
    // one goes on and its end signal is the one the caller gets.
    if (m_runActive) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: an update run is going; the new one is refused");
        return;
    }
    // Each run gets a new number, so a late reply of an earlier run cannot pass for one of this
    // run. 0 stands for no run and for a lone coaxial read.
    m_run = ++m_lastRun;
    m_runActive = true;
    m_runStep = RunStep::None;
    m_updateIndex = 0;
    // Faults and cards of the run before must not mix with the new ones: failRead keeps the first
    // fault and addPortCabinet only appends. The steps create the records again as they need them.
    m_link->dropPropertyData();
    if (!m_currentDevice)
        m_currentDevice = new DeviceBaseInfo;
    updateNextDevice();
}

bool DeviceRefreshRun::isCurrentRunStep(quint64 run) const
{
    return m_runActive && run != 0 && run == m_run;
}

// Reports a failure from the event loop instead of inside the step that found it, so the step
// returns first and a row of failing devices does not nest ever deeper calls. The step must
// already be in m_runStep when this is called, or the check on arrival drops the report.
void DeviceRefreshRun::failStepLater(RunStep step, void (DeviceRefreshRun::*failed)())
{
    // Run and step are both compared on arrival: the link may have closed, a new run may have
    // begun or the step may have moved on. With this object as context, the call lapses if the
    // object is destroyed first.
    QTimer::singleShot(0, this, [this, step, failed, run = m_run] {
        if (isCurrentRunStep(run) && m_runStep == step)
            (this->*failed)();
    });
}

void DeviceRefreshRun::finishRun()
{
    // The state is cleared before the signal goes out, so a receiver may call updateAllDevice from
    // its slot without being refused.
    m_runActive = false;
    m_runStep = RunStep::None;
    m_run = 0;
    emit m_adapter->signals_updateAllDeviceCompleted(m_adapter);
}

void DeviceRefreshRun::updateNextDevice()
{
    if (!m_runActive)
        return;
    const QList<DeviceBaseInfo*>& devices = m_link->knownDevices();
    // The index is checked against the list as it is now, so a list that has become shorter ends
    // the run. With three devices the indexes 0 to 2 are read and 3 finishes; with none the
    // completion goes out before updateAllDevice returns.
    if (m_updateIndex >= devices.size()) {
        finishRun();
        return;
    }
    *m_currentDevice = *devices.at(m_updateIndex);
    // The values come from the run's own copy of the device, which stays valid through the later
    // steps even if the list of known devices is rebuilt.
    readSourceInfoOfDevice(m_currentDevice->getDevModelID(), m_currentDevice->getCommPortName(),
                           m_currentDevice->getDeviceID());
}

// While m_scannerStarting is set, an end reported from inside the starting call is ignored here; a
// refused start comes back through failStepLater once that call has returned.
void DeviceRefreshRun::CompleteOneDeviceScannerEventHandler()
{
    // Only the end of the run's own receiving-card read moves the run on.
    if (!m_runActive || m_runStep != RunStep::ReceivingCards || m_scannerStarting)
        return;
    // Clearing the step first makes a second end for the same device ineffective. The signal
    // carries the index of the finished device, so the index is raised only afterwards.
    m_runStep = RunStep::None;
    emit m_adapter->signals_updateDeviceCompleted(m_adapter, m_updateIndex);
    ++m_updateIndex;
    updateNextDevice();
}

void DeviceRefreshRun::noteScannerFailure()
{
    // Only a failure during the starting call is noted. Once the walk is under way, its end moves
    // the run on, whatever failed in between.
    if (m_scannerStarting)
        m_scannerStartRefused = true;
}

// ---- per device ----------------------------------------------------------------

DevicePropertyData* DeviceRefreshRun::propertyDataOfCurrentDevice()
{
    if (!m_currentDevice)
        return nullptr;
    // A record missing under this key is created, so a step can store its result even when the
    // steps before it stored nothing.
    return m_link->findOrCreatePropertyData(
        m_adapter->getDeviceKey(m_currentDevice->getCommPortName(), m_currentDevice->getDeviceID()));
}

void DeviceRefreshRun::readSourceInfoOfDevice(int model, const QString& portName, int deviceIndex)
{
    Q_UNUSED(model)
    emit m_adapter->signals_updateDeviceStart(m_adapter, m_updateIndex);
    // A receiver of the start signal may have closed the link, which ends the run; no read may be
    // started after that.
    if (!m_runActive)
        return;
    const DeviceBase address = deviceAddress(portName, quint8(deviceIndex));
    const DeviceCapability* capability = m_link->getDeviceCapability(address);
    SenderDataInfo set;
    set.multipleSourceLayout = hasSetInput(capability);
    // Lets the accessor tell a missing capability from one that is there but lacks the features
    // asked for in the other flags.
    set.spare0 = capability ? 1 : 0; // the capability is known
    set.eachSourceCanSet = false;
    set.spare1 = 0;
    set.readVideoOffset = capability && capability->IsSupport0220Address;
    // Set before the accessor is checked, because failStepLater delivers only while this step is
    // current.
    m_runStep = RunStep::BaseInfo;
    SendCardAccessor* accessor = m_link->sendCardAccessor();
    if (!accessor) {
        failStepLater(RunStep::BaseInfo, &DeviceRefreshRun::baseInfoReadFailed);
        return;
    }
    // Address and layout flags go in ahead of the read. The values read come back in the same kind
    // of set, fetched with SendCardDataInfo when success is reported.
    accessor->setWriteDevice(address);
    accessor->setSendCardDataInfo(set);
    accessor->ReadSourceInfo();
}

void DeviceRefreshRun::baseInfoReadSucceeded()
{
    m_runStep = RunStep::None;
    DevicePropertyData* record = propertyDataOfCurrentDevice();
    SendCardAccessor* accessor = m_link->sendCardAccessor();
    if (!record || !accessor) {
        baseInfoReadFailed();
        return;
    }
    const SenderDataInfo set = accessor->SendCardDataInfo();
    // The port type has to be stored before the receiving cards are read: updatePortCountOfModel
    // uses it to choose between the coaxial and the network port count.
    record->setPortTypeFromByte(set.baseInfoByte4C);

    DeviceSourceParam source;
    // The offsets are taken as signed 16-bit numbers: 0xFFFE becomes -2.
    source.setDviOffsetX(qint16(set.dviOffsetX));
    source.setDviOffsetY(qint16(set.dviOffsetY));
    source.setAudioSource(set.audioControlMode);
    source.setFixedSource(set.dviMode == FixedSourceTypeByte ? 1 : 0);
    // This code is both the current source and the key the video settings are filed under;
    // readEDIDOfDevice later picks the connector to read by it.
    const int code = DeviceSourceParam::sourceCodeFromInputSelect(set.dviSelectMode);
    source.setCurrentVideoSource(code);

    VideoSourceParam video;
    video.setContrast(set.contrast);
    video.setHue(set.hue);
    video.setSaturation(set.saturation);
    video.format().setBitDepth(set.hdEnableMode);
    video.format().setWidth(set.activeWidth);
    video.format().setHeight(set.activeHeight);
    // Both modes count as scaling, but only the first as automatic full screen. Crop and window
    // are stored whatever the mode, so they say nothing about whether scaling is on.
    video.setScalingOn(set.scalingMode == ScalingAutoFullScreen || set.scalingMode == ScalingCropAndWindow);
    video.setAutoFullScreen(set.scalingMode == ScalingAutoFullScreen);
    video.setInputCrop(cornersOf(set.inputCutX, set.inputCutY, set.inputCutWidth, set.inputCutHeight));
    video.setOutputWindow(cornersOf(set.windowX, set.windowY, set.windowWidth, set.windowHeight));
    source.setSourceParam(code, video);
    record->setSourceParam(source);

    record->setProgramVersion(set.mcuVersion);
    // Only the mode bytes 0x78 and 0x5A clear the flag; an unexpected value counts as standard
    // depth.
    record->setStandardDepth(!(set.hdEnableMode == 0x78 || set.hdEnableMode == 0x5A));
    readEDIDOfDevice(m_currentDevice->getDevModelID(), m_currentDevice->getCommPortName(),
                     m_currentDevice->getDeviceID());
}

// Notes the fault and goes on to the EDID. The source settings were not filled by this read, so
// the connector is chosen from what the record already holds, for a new record its defaults.
void DeviceRefreshRun::baseInfoReadFailed()
{
    m_runStep = RunStep::None;
    if (DevicePropertyData* record = propertyDataOfCurrentDevice())
        record->failRead(DevicePropertyData::ReadFault::BaseInfo);
    readEDIDOfDevice(m_currentDevice->getDevModelID(), m_currentDevice->getCommPortName(),
                     m_currentDevice->getDeviceID());
}

void DeviceRefreshRun::readEDIDOfDevice(int model, const QString& portName, int deviceIndex)
{
    Q_UNUSED(model)
    const DeviceBase address = deviceAddress(portName, quint8(deviceIndex));
    const DeviceCapability* capability = m_link->getDeviceCapability(address);
    SenderDataInfo set;
    set.multipleSourceLayout = hasSetInput(capability);

    const DevicePropertyData* record =
        m_link->findDevicePropertyData(m_adapter->getDeviceKey(portName, deviceIndex));
    // With both flags off the register check further down is skipped, and the read starts with the
    // source type a new set has by default.
    if (!record) {
        set.multipleSourceLayout = false;
        set.eachSourceCanSet = false;
    } else {
        switch (record->getSourceParam().getCurrentVideoSource()) {
        case VideoSourceDVI:
            set.edidSourceType = 0x10;
            break;
        case VideoSourceDualLinkDVI:
            set.edidSourceType = 0x50;
            // Two or more dual-link inputs turn the flag on and so bypass the register check; with
            // one input the check still applies if the device has a settable input.
            set.eachSourceCanSet = dualLinkInputCount(capability) > 1;
            break;
        case VideoSourceDP:
            set.edidSourceType = 0x30;
            break;
        case VideoSourceHDMI: {
            // Without a capability the model counts as 0, which gives HDMI the byte 0x20.
            const int capabilityModel = capability ? capability->modelID() : 0;
            set.edidSourceType = (capabilityModel == 0x1107 || capabilityModel == 0x1108) ? 0x60 : 0x20;
            break;
        }
        default:
            // SDI and the rest have no EDID to read.
            readReceivingCardsOfDevice(m_currentDevice->getDevModelID(), portName, deviceIndex);
            return;
        }
    }
    // Here several connectors share one EDID window, so the register is asked first which of them
    // the window shows.
    if (set.multipleSourceLayout && !set.eachSourceCanSet) {
        readEdidBank(address, set);
        return;
    }
    startEdidRead(address, set);
}

void DeviceRefreshRun::startEdidRead(const DeviceBase& address, const SenderDataInfo& set)
{
    m_runStep = RunStep::Edid;
    SendCardAccessor* accessor = m_link->sendCardAccessor();
    if (!accessor) {
        failStepLater(RunStep::Edid, &DeviceRefreshRun::edidReadFailed);
        return;
    }
    accessor->setWriteDevice(address);
    accessor->setSendCardDataInfo(set);
    accessor->ReadEDIDInfo();
}

void DeviceRefreshRun::readEdidBank(const DeviceBase& address, const SenderDataInfo& set)
{
    m_runStep = RunStep::EdidBank;
    IPaxServerBaseProxy* proxy = m_link->proxy();
    if (!proxy) {
        failStepLater(RunStep::EdidBank, &DeviceRefreshRun::edidBankStepFailed);
        return;
    }
    // The lane is kept from run to run. If the link has another proxy by now, the lane must get it
    // before the send, or the request would go out over the old one.
    if (!m_edidBankLane)
        m_edidBankLane = new RequestLane(proxy, this);
    else if (m_edidBankLane->proxy() != proxy)
        m_edidBankLane->setProxy(proxy);
    // The lane reports every send once: a reply, a refusal or its own time-out.
    m_edidBankLane->send(
        TGProtocolParser::readsenderSourceType(address.portName, address.senderIndex, kEdidBankTimeoutMs, kTagEdidBank),
        [this, run = m_run, address, set](const RequestReply& reply) {
            // The run number and copies of address and set travel with the request, since the
            // caller's references may be gone when the reply comes.
            edidBankRead(run, reply.package, address, set);
        },
        kTagEdidBank);
}

void DeviceRefreshRun::edidBankRead(quint64 run, PackageBase* package, const DeviceBase& address,
                                    const SenderDataInfo& set)
{
    // A reply that comes after the run has ended or moved on must not start another read.
    if (!isCurrentRunStep(run) || m_runStep != RunStep::EdidBank)
        return;
    // The cast gives null for a null package as well as for another type, and the test below then
    // stops before the package is touched.
    auto* reply = dynamic_cast<PackageRequestReadData*>(package);
    QByteArray bytes;
    if (!reply || !package->isPackageSuccess() || !TGProtocolParser::parsesenderSourceType(reply, &bytes)
        || bytes.isEmpty()) {
        qCWarning(lcScreenSend).noquote() << "DeviceDataAdapter: the source-type register of" << address.portName
                                          << int(address.senderIndex) << "could not be read; no EDID is read";
        edidBankStepFailed();
        return;
    }
    // HDMI on model 0x1107 expects 0x60. If the register holds 0x20, the EDID is skipped and the
    // cards are read next; that is no failure, so no fault is recorded.
    if (quint8(bytes.at(0)) != set.edidSourceType) {
        // The window shows another connector's EDID: the source keeps the
        // format of the base information.
        m_runStep = RunStep::None;
        readReceivingCardsOfCurrentDevice();
        return;
    }
    // The register names the source already: the EDID is read as it stands.
    SenderDataInfo direct(set);
    direct.multipleSourceLayout = false;
    startEdidRead(address, direct);
}

void DeviceRefreshRun::edidBankStepFailed()
{
    m_runStep = RunStep::None;
    edidReadFailed();
}

void DeviceRefreshRun::edidReadSucceeded()
{
    m_runStep = RunStep::None;
    DevicePropertyData* record = propertyDataOfCurrentDevice();
    SendCardAccessor* accessor = m_link->sendCardAccessor();
    if (!record || !accessor) {
        edidReadFailed();
        return;
    }
    const SenderDataInfo set = accessor->SendCardDataInfo();
    // The source byte in the accessor's set names the connector that was read, so the format is
    // filed under that source.
    storeReadFormat(record->sourceParam(), DeviceSourceParam::sourceCodeFromSourceByte(set.edidSourceType),
                    formatOfReadSet(set));

    // Only this model has the extra coaxial step. Passing the run number makes the read part of
    // the run; the receiving cards then wait for its reply.
    if (m_currentDevice->getDevModelID() == kCoaxialModel)
        startCoaxialRead(m_currentDevice, m_run);
    else
        readReceivingCardsOfCurrentDevice();
}

void DeviceRefreshRun::edidUnreadable()
{
    // The more exact fault must be recorded first: edidReadFailed adds the general Edid fault, and
    // failRead keeps the earlier one. A base-information fault from before outlasts both.
    if (DevicePropertyData* record = propertyDataOfCurrentDevice())
        record->failRead(DevicePropertyData::ReadFault::EdidTiming);
    edidReadFailed();
}

void DeviceRefreshRun::edidReadFailed()
{
    m_runStep = RunStep::None;
    if (DevicePropertyData* record = propertyDataOfCurrentDevice())
        record->failRead(DevicePropertyData::ReadFault::Edid);
    // Without an EDID the receiving cards can still be read, so the device goes on to its last
    // step.
    readReceivingCardsOfCurrentDevice();
}

// ---- coaxial-port state --------------------------------------------------------

void DeviceRefreshRun::readCoaxialportState(const DeviceBaseInfo* device)
{
    // Outside the run's own step this is a lone read: it never moves a run on.
    startCoaxialRead(device, 0);
}

void DeviceRefreshRun::startCoaxialRead(const DeviceBaseInfo* device, quint64 run)
{
    // A lone read, with run 0, leaves the step alone; otherwise it would knock a run in progress
    // out of its own step.
    if (run != 0)
        m_runStep = RunStep::Coaxial;
    IPaxServerBaseProxy* proxy = m_link->proxy();
    if (!device || !proxy) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: no device or no link for the coaxial-port read");
        if (run != 0)
            failStepLater(RunStep::Coaxial, &DeviceRefreshRun::coaxialStepFailed);
        return;
    }
    CoaxialRead read;
    read.run = run;
    read.deviceKey = m_adapter->getDeviceKey(device->getCommPortName(), device->getDeviceID());
    // Each read gets its own number, so a lone read and the run's read can be open together and
    // each reply finds its own entry. The number travels as a pointer-sized token and is never
    // dereferenced.
    const quintptr id = ++m_lastCoaxialRead;
    m_coaxialReads.insert(id, read);

    if (!m_coaxialLane)
        m_coaxialLane = new RequestLane(proxy, this);
    else if (m_coaxialLane->proxy() != proxy)
        m_coaxialLane->setProxy(proxy);
    // The lane reports every send once: a reply, a refusal or its own time-out.
    m_coaxialLane->send(
        TGProtocolParser::Read_coaxialportHWStateData(device->getCommPortName(), uchar(device->getDeviceID()),
                                                      kCoaxialTimeoutMs, kTagCoaxial),
        [this, id](const RequestReply& reply) {
            slot_CompletedOperDataForHW(reinterpret_cast<void*>(id), reply.package);
        },
        kTagCoaxial);
}

void DeviceRefreshRun::slot_CompletedOperDataForHW(void* token, PackageBase* package)
{
    // The token names the read; the package stays its sender's (the lane frees it).
    const quintptr id = reinterpret_cast<quintptr>(token);
    if (!m_coaxialReads.contains(id)) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: a coaxial-port reply of no known read is dropped");
        return;
    }
    // Taking the entry out means a second report with the same token finds nothing and is dropped.
    const CoaxialRead read = m_coaxialReads.take(id);
    auto* reply = dynamic_cast<PackageRequestReadData*>(package);
    if (reply && package->getTag() == kTagCoaxial && package->isPackageSuccess()) {
        QByteArray bytes;
        int count = 0;
        if (TGProtocolParser::Parse_coaxialportHWStateData(reply, &bytes, &count)) {
            // A lone read of a device the run has not reached yet gets a record of its own.
            DevicePropertyData* record = m_link->findOrCreatePropertyData(read.deviceKey);
            // A first byte of 0x58 sets the flag; another value, or a reply parsed without bytes,
            // clears it. If the parsing fails, the flag keeps its value.
            record->setCoaxial(!bytes.isEmpty() && quint8(bytes.at(0)) == kCoaxialOn);
        }
    } else {
        qCWarning(lcScreenSend).noquote() << "DeviceDataAdapter: the coaxial-port read of" << read.deviceKey
                                          << "failed; the flag stays";
    }
    // The run goes on after a failed read too, or it would wait in the coaxial step for good.
    if (read.run != 0)
        coaxialReadDone(read.run);
}

void DeviceRefreshRun::coaxialReadDone(quint64 run)
{
    if (!isCurrentRunStep(run) || m_runStep != RunStep::Coaxial)
        return;
    m_runStep = RunStep::None;
    readReceivingCardsOfCurrentDevice();
}

// ---- receiving cards -----------------------------------------------------------

int DeviceRefreshRun::updatePortCountOfModel(int model, const QString& portName, int deviceIndex)
{
    // The default of 4 holds when the record, the capability or its send properties are missing.
    // With a port type of 0 and a network count of 16 the result is 16; a count of 0 leaves 4.
    int count = kDefaultPortCount;
    const DevicePropertyData* record =
        m_link->findDevicePropertyData(m_adapter->getDeviceKey(portName, deviceIndex));
    const DeviceCapability* capability = m_link->capabilityOfModel(model);
    if (record && capability && capability->m_sendProperty) {
        const int given = record->getPortType() != 0 ? capability->m_sendProperty->getCoaxialCount()
                                                     : capability->m_sendProperty->getNetCount();
        // A count the description does not give keeps the default.
        if (given > 0)
            count = given;
    }
    // All known devices of the model take the count, although the port type was read from one of
    // them. The stored byte stops at 255 while the full count is returned.
    for (DeviceBaseInfo* device : m_link->knownDevices()) {
        if (device->getDevModelID() == model)
            device->setPortCount(uchar(qMin(count, 255)));
    }
    return count;
}

void DeviceRefreshRun::readReceivingCardsOfCurrentDevice()
{
    readReceivingCardsOfDevice(m_currentDevice->getDevModelID(), m_currentDevice->getCommPortName(),
                               m_currentDevice->getDeviceID());
}

void DeviceRefreshRun::readReceivingCardsOfDevice(int model, const QString& portName, int deviceIndex)
{
    // The walk covers at most 32 ports: a count of 40 is cut to 32 here, while the known devices
    // keep 40.
    const int ports = qMin(updatePortCountOfModel(model, portName, deviceIndex), kMaxReadPorts);
    // Set before the walk is started, because a card reported during the starting call is stored
    // only if this step is already current.
    m_runStep = RunStep::ReceivingCards;
    ScannerAccessor* accessor = m_link->scannerAccessor();
    bool refused = !accessor;
    if (accessor) {
        accessor->setDeviceMsg(DeviceInfo(uint8_t(ports), uint8_t(deviceIndex)));
        DeviceBase address = deviceAddress(portName, quint8(deviceIndex));
        address.readAllScanners = true;
        // A refused start is reported at once, and no end of the walk follows.
        m_scannerStarting = true;
        // Cleared before the call, so a refusal noted earlier is not taken for one of this start;
        // noteScannerFailure sets it while the call runs.
        m_scannerStartRefused = false;
        accessor->ReadCurrentDeviceOfScanner(address);
        m_scannerStarting = false;
        refused = m_scannerStartRefused;
        m_scannerStartRefused = false;
    }
    if (refused) {
        qCWarning(lcScreenSend).noquote() << "DeviceDataAdapter: the receiving cards of" << portName << deviceIndex
                                          << "could not be read";
        // A refused walk takes the road of a finished one: the device's completion signal goes out
        // and the next device follows. The record gets no read fault for it.
        failStepLater(RunStep::ReceivingCards, &DeviceRefreshRun::CompleteOneDeviceScannerEventHandler);
    }
}

void DeviceRefreshRun::CompleteReadOneScannerEventHandler(const ScanBoardMsg* set)
{
    // The set lives only while the signal is emitted: it is copied.
    if (!set || !m_runActive || m_runStep != RunStep::ReceivingCards)
        return;
    storeReadScanBoardMsg(*set);
}

void DeviceRefreshRun::storeReadScanBoardMsg(const ScanBoardMsg& set)
{
    // Only the first card ever reported is kept here; later cards and later runs do not replace
    // it.
    if (!m_receivingCardBaseMessage)
        m_receivingCardBaseMessage = new ScanBoardMsg(set);
    DevicePropertyData* record = propertyDataOfCurrentDevice();
    if (!record)
        return;
    // A card reported again replaces its parameters under the same key, but the port list below
    // only grows, so a repeated card would be counted twice in the cabinet sizes.
    record->setScanBoardParam(m_adapter->getCabinetKey(set.device.portIndex, set.device.scannerIndex),
                              ScanBoardParam::fromScanBoardMsg(set));
    record->addPortCabinet(ReadBackCabinetInfo::fromScanBoardMsg(set));
}
