// DeviceDataAdapter: the update run that reads every known sending device in
// turn (base information, source format, the coaxial-port state of one model,
// the receiving cards) into the device's property data.

#include "DeviceDataAdapter.h"

#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceInfo.h"
#include "DualDVIInput.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "RequestLane.h"
#include "ScannerAccessor.h"
#include "ScreenSendLog.h"
#include "SendCardAccessor.h"
#include "TGProtocolParser.h"
#include "inputProperty.h"
#include "sendProperty.h"

#include <QTimer>

#include <cmath>

namespace {

// Checked once the EDID read has succeeded: devices of this model go through the coaxial-port step
// before their receiving cards are read. After a failed or skipped EDID read the run goes straight
// to the cards.
constexpr int kCoaxialModel = 0x7302;
constexpr int kCoaxialTimeoutMs = 3000;
constexpr quint8 kCoaxialOn = 0x58;
// Caps the port count handed to the receiving-card walk. The count stored on the known devices is
// not cut to this value.
constexpr int kMaxReadPorts = 32;
constexpr int kDefaultPortCount = 4;
constexpr quint8 kFixedSourceTypeByte = 0x5A;
constexpr quint8 kEdidSizesMode = 0xA8;
// Used when the EDID step meets a source that has no entry yet. An entry that exists keeps the bit
// depth it already holds.
constexpr int kNewSourceBitDepth = 5;
const QString kTagCoaxial = QStringLiteral("ReadCoaxialportState");

// Scaling-mode byte of the card.
enum ScalingMode : quint8 { ScalingCropAndWindow = 1, ScalingAutoFullScreen = 2 };

// Adds a half and cuts off the fraction, so 59.94 becomes 60.44 and then 60. NaN, infinities and
// values beyond the int range give 0, because converting those to int is undefined.
int roundedRate(double rate)
{
    const double value = rate + 0.5;
    return std::isfinite(value) && std::fabs(value) < 2147483647.0 ? int(value) : 0;
}

// QRect built from two points counts both corners as inside, hence the -1. For 0, 0, 1920, 1080
// the far corner is (1919, 1079) and width() gives 1920 again. A width of 0 puts the right edge
// left of x, which Qt treats as an empty rectangle.
QRect cornersOf(int x, int y, int width, int height)
{
    return QRect(QPoint(x, y), QPoint(x + width - 1, y + height - 1));
}

// The index is narrowed to eight bits. Fields not set here keep what DeviceBase gives them.
DeviceBase addressOf(const QString& portName, int deviceIndex)
{
    DeviceBase address;
    address.portName = portName;
    address.senderIndex = quint8(deviceIndex);
    return address;
}

// A device without a known capability, or one whose description has no input part, counts as
// having no settable input.
bool hasSetInput(const DeviceCapability* capability)
{
    return capability && capability->m_inputProperty && capability->m_inputProperty->SetInput;
}

int dualLinkInputCount(const DeviceCapability* capability)
{
    return capability && capability->m_dualDviInput ? capability->m_dualDviInput->Number : 0;
}

} // namespace

// ---- run control ---------------------------------------------------------------

void DeviceDataAdapter::updateAllDevice()
{
    // Two runs would share the accessors and the current device: the running
    // one goes on and its end signal is the one the caller gets.
    if (m_runActive) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: an update run is going; the new one is refused");
        return;
    }
    // A fresh number per run lets a deferred callback from an earlier run be recognised and
    // ignored. 0 is kept for "no run", which is also how a lone coaxial read is marked.
    m_run = ++m_lastRun;
    m_runActive = true;
    m_runStep = RunStep::None;
    updateIndex = 0;
    // A panel may still hold a record handed out before.
    for (DevicePropertyData* record : qAsConst(propertyData))
        record->deleteLater();
    // deleteLater leaves the old records alive until control is back in the event loop. Emptying
    // the map now keeps the new run from finding and filling one that is about to go.
    propertyData.clear();
    // One working copy, created once and overwritten with the values of the device whose turn it
    // is. Changes made later to the entries in knownDevices therefore do not show up in it.
    if (!currentDevice)
        currentDevice = new DeviceBaseInfo;
    // With no known devices the run ends inside this call, so the completion signal is emitted
    // before updateAllDevice returns.
    updateNextDevice();
}

// Tells whether the given run is still going. It does not look at the step, so callers compare
// m_runStep themselves.
bool DeviceDataAdapter::isCurrentRunStep(quint64 run) const
{
    return m_runActive && run != 0 && run == m_run;
}

// The state is reset before the signal goes out, so a slot that calls updateAllDevice from it
// starts a new run and is not refused.
void DeviceDataAdapter::finishRun()
{
    m_runActive = false;
    m_runStep = RunStep::None;
    m_run = 0;
    emit signals_updateAllDeviceCompleted(this);
}

void DeviceDataAdapter::updateNextDevice()
{
    if (!m_runActive)
        return;
    // The size is read afresh for every device, so a list that became shorter between two devices
    // ends the run instead of being indexed past its end.
    if (updateIndex >= knownDevices.size()) {
        finishRun();
        return;
    }
    *currentDevice = *knownDevices.at(updateIndex);
    readSourceInfoOfDevice(currentDevice->getDevModelID(), currentDevice->getCommPortName(),
                           currentDevice->getDeviceID());
}

// An end reported while ReadCurrentDeviceOfScanner is still on the stack is ignored here. For a
// refused start, readReceivingCardsOfDevice posts its own call, which arrives once
// m_scannerStarting is down again.
void DeviceDataAdapter::CompleteOneDeviceScannerEventHandler(void* sender)
{
    Q_UNUSED(sender)
    // Only the end of the run's own receiving-card read moves the run on.
    if (!m_runActive || m_runStep != RunStep::ReceivingCards || m_scannerStarting)
        return;
    // Cleared first, so a second end report for the same device fails the check above and cannot
    // advance the index twice.
    m_runStep = RunStep::None;
    emit signals_updateDeviceCompleted(this, updateIndex);
    // Raised after the signal, which thus carries the index of the device just finished.
    ++updateIndex;
    updateNextDevice();
}

// ---- per device ----------------------------------------------------------------

DevicePropertyData* DeviceDataAdapter::findOrCreatePropertyData(const QString& deviceKey)
{
    // The run and a lone coaxial read of the same device share one record through this key.
    // Records get no parent; the map holds them until the next run hands them to deleteLater.
    DevicePropertyData* record = propertyData.value(deviceKey, nullptr);
    if (!record) {
        record = new DevicePropertyData;
        record->setDeviceKey(deviceKey);
        propertyData.insert(deviceKey, record);
    }
    return record;
}

DevicePropertyData* DeviceDataAdapter::propertyDataOfCurrentDevice()
{
    if (!currentDevice)
        return nullptr;
    return findOrCreatePropertyData(getDeviceKey(currentDevice->getCommPortName(), currentDevice->getDeviceID()));
}

void DeviceDataAdapter::readSourceInfoOfDevice(int model, QString portName, int deviceIndex)
{
    Q_UNUSED(model)
    emit signals_updateDeviceStart(this, updateIndex);
    // Directly connected slots run inside the emit, so the run state is checked again before a
    // read is started.
    if (!m_runActive)
        return;
    const DeviceBase address = addressOf(portName, deviceIndex);
    const DeviceCapability* capability = getDeviceCapability(address);
    SenderDataInfo set;
    set.multipleSourceLayout = hasSetInput(capability);
    set.spare0 = capability ? 1 : 0; // the capability is known
    set.eachSourceCanSet = false;
    set.spare1 = 0;
    set.readVideoOffset = capability && capability->IsSupport0220Address;
    if (!sendCardAccessor) {
        m_runStep = RunStep::BaseInfo;
        // The failure is posted, not called directly. A direct call would lead through the later
        // steps into the next device and deepen the stack with each one. The run number and step
        // are checked again because both may have changed by the time it fires.
        QTimer::singleShot(0, this, [this, run = m_run] {
            if (isCurrentRunStep(run) && m_runStep == RunStep::BaseInfo)
                baseInfoReadFailed();
        });
        return;
    }
    // Set before the read starts, so that an answer arriving during the call already meets the
    // right step and the step is not overwritten afterwards.
    m_runStep = RunStep::BaseInfo;
    sendCardAccessor->setWriteDevice(address);
    sendCardAccessor->setSendCardDataInfo(set);
    sendCardAccessor->ReadSourceInfo();
}

void DeviceDataAdapter::baseInfoReadSucceeded()
{
    m_runStep = RunStep::None;
    DevicePropertyData* record = propertyDataOfCurrentDevice();
    if (!record || !sendCardAccessor) {
        baseInfoReadFailed();
        return;
    }
    const SenderDataInfo set = sendCardAccessor->SendCardDataInfo();
    // The port type decides later, in updatePortCountOfModel, whether the coaxial or the network
    // port count applies.
    record->setPortTypeFromByte(set.baseInfoByte4C);

    DeviceSourceParam source;
    // The offsets are read as signed 16-bit values: 0xFFFE becomes -2.
    source.setDviOffsetX(qint16(set.dviOffsetX));
    source.setDviOffsetY(qint16(set.dviOffsetY));
    source.setAudioSource(set.audioControlMode);
    source.setFixedSource(set.dviMode == kFixedSourceTypeByte ? 1 : 0);
    // This code is both the current source, which selects the EDID read that follows, and the key
    // under which the video settings are stored below.
    const int code = DeviceSourceParam::sourceCodeFromInputSelect(set.dviSelectMode);
    source.setCurrentVideoSource(code);

    VideoSourceParam video;
    video.setContrast(set.contrast);
    video.setHue(set.hue);
    video.setSaturation(set.saturation);
    video.format().setBitDepth(set.hdEnableMode);
    video.format().setWidth(set.activeWidth);
    video.format().setHeight(set.activeHeight);
    // Mode 1 turns scaling on without full screen, mode 2 turns on both, and other values leave
    // both off.
    video.setScalingOn(set.scalingMode == ScalingAutoFullScreen || set.scalingMode == ScalingCropAndWindow);
    video.setAutoFullScreen(set.scalingMode == ScalingAutoFullScreen);
    video.setInputCrop(cornersOf(set.inputCutX, set.inputCutY, set.inputCutWidth, set.inputCutHeight));
    video.setOutputWindow(cornersOf(set.windowX, set.windowY, set.windowWidth, set.windowHeight));
    source.setSourceParam(code, video);
    record->setSourceParam(source);

    record->setProgramVersion(set.mcuVersion);
    record->setStandardDepth(!(set.hdEnableMode == 0x78 || set.hdEnableMode == 0x5A));
    readEDIDOfDevice(currentDevice->getDevModelID(), currentDevice->getCommPortName(), currentDevice->getDeviceID());
}

// A failed base read marks the record but does not stop the device: the EDID step still runs, with
// the current source the record already holds.
void DeviceDataAdapter::baseInfoReadFailed()
{
    m_runStep = RunStep::None;
    if (DevicePropertyData* record = propertyDataOfCurrentDevice())
        record->setReadOk(false);
    readEDIDOfDevice(currentDevice->getDevModelID(), currentDevice->getCommPortName(), currentDevice->getDeviceID());
}

void DeviceDataAdapter::readEDIDOfDevice(int model, QString portName, int deviceIndex)
{
    Q_UNUSED(model)
    const DeviceBase address = addressOf(portName, deviceIndex);
    const DeviceCapability* capability = getDeviceCapability(address);
    SenderDataInfo set;
    set.multipleSourceLayout = hasSetInput(capability);

    const DevicePropertyData* record = findDevicePropertyData(getDeviceKey(portName, deviceIndex));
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
            // One dual-link input gives false, two give true. edidReadSucceeded looks at this flag
            // when it chooses between the total and the active picture size.
            set.eachSourceCanSet = dualLinkInputCount(capability) > 1;
            break;
        case VideoSourceDP:
            set.edidSourceType = 0x30;
            break;
        case VideoSourceHDMI: {
            // An unknown capability counts as model 0 and so takes the 0x20 branch.
            const int capabilityModel = capability ? capability->modelID() : 0;
            set.edidSourceType = (capabilityModel == 0x1107 || capabilityModel == 0x1108) ? 0x60 : 0x20;
            break;
        }
        default:
            // SDI and the rest have no EDID to read.
            readReceivingCardsOfDevice(currentDevice->getDevModelID(), portName, deviceIndex);
            return;
        }
    }
    m_runStep = RunStep::Edid;
    if (!sendCardAccessor) {
        QTimer::singleShot(0, this, [this, run = m_run] {
            if (isCurrentRunStep(run) && m_runStep == RunStep::Edid)
                edidReadFailed();
        });
        return;
    }
    sendCardAccessor->setWriteDevice(address);
    sendCardAccessor->setSendCardDataInfo(set);
    sendCardAccessor->ReadEDIDInfo();
}

void DeviceDataAdapter::edidReadSucceeded()
{
    m_runStep = RunStep::None;
    DevicePropertyData* record = propertyDataOfCurrentDevice();
    if (!record || !sendCardAccessor) {
        edidReadFailed();
        return;
    }
    const SenderDataInfo set = sendCardAccessor->SendCardDataInfo();
    SourceFormatParam format;
    if (quint8(set.mosaicMode) == kEdidSizesMode) {
        format.setSplitMode(kEdidSizesMode);
        format.setEdidSizes(set.sourceSizes);
    } else {
        format.setSplitMode(set.layout4K);
    }
    format.setSplitRegions(set.sourceRects);
    format.setWidth(set.eachSourceCanSet ? set.totalWidth4K : set.activeWidth);
    format.setHeight(set.eachSourceCanSet ? set.totalHeight4K : set.activeHeight);
    format.setRefreshRate(roundedRate(set.refreshRate));
    // The entry to fill is found from the source byte of the EDID data, not from the record's
    // current source, so it may not exist yet.
    const int code = DeviceSourceParam::sourceCodeFromSourceByte(set.edidSourceType);

    DeviceSourceParam& source = record->sourceParam();
    if (source.hasSourceParam(code)) {
        VideoSourceParam& entry = source.sourceParam(code);
        // setFormat replaces the whole format, so the bit depth from the base information is
        // carried over first. Contrast, crop and the other settings of the entry stay as they are.
        format.setBitDepth(entry.getFormat().getBitDepth());
        entry.setFormat(format);
    } else {
        VideoSourceParam entry;
        format.setBitDepth(kNewSourceBitDepth);
        entry.setFormat(format);
        source.setSourceParam(code, entry);
    }

    if (currentDevice->getDevModelID() == kCoaxialModel)
        startCoaxialRead(currentDevice, m_run);
    else
        readReceivingCardsOfDevice(currentDevice->getDevModelID(), currentDevice->getCommPortName(),
                                   currentDevice->getDeviceID());
}

void DeviceDataAdapter::edidReadFailed()
{
    m_runStep = RunStep::None;
    if (DevicePropertyData* record = propertyDataOfCurrentDevice())
        record->setReadOk(false);
    readReceivingCardsOfDevice(currentDevice->getDevModelID(), currentDevice->getCommPortName(),
                               currentDevice->getDeviceID());
}

// ---- coaxial-port state --------------------------------------------------------

void DeviceDataAdapter::readCoaxialportState(DeviceBaseInfo* device)
{
    // Outside the run's own step this is a lone read: it never moves a run on.
    startCoaxialRead(device, 0);
}

void DeviceDataAdapter::startCoaxialRead(const DeviceBaseInfo* device, quint64 run)
{
    if (run != 0)
        m_runStep = RunStep::Coaxial;
    if (!device || !proxy) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: no device or no link for the coaxial-port read");
        if (run != 0) {
            QTimer::singleShot(0, this, [this, run] {
                if (isCurrentRunStep(run) && m_runStep == RunStep::Coaxial)
                    coaxialReadDone(run);
            });
        }
        return;
    }
    CoaxialRead read;
    read.run = run;
    // The key is taken now, so the reply is credited to the right device even if currentDevice has
    // moved on by then.
    read.deviceKey = getDeviceKey(device->getCommPortName(), device->getDeviceID());
    const quintptr id = ++m_lastCoaxialRead;
    // Entered before the send, so a reply delivered during that call finds its read.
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
            // The id travels as a pointer value and is turned back into a number by the slot; it
            // is not dereferenced.
            slot_CompletedOperDataForHW(reinterpret_cast<void*>(id), reply.package);
        },
        kTagCoaxial);
}

void DeviceDataAdapter::slot_CompletedOperDataForHW(void* token, PackageBase* package)
{
    // The token names the read; the package stays its sender's (the lane frees it).
    const quintptr id = reinterpret_cast<quintptr>(token);
    if (!m_coaxialReads.contains(id)) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: a coaxial-port reply of no known read is dropped");
        return;
    }
    // Taking the entry out means a second reply with the same id is dropped by the check above.
    const CoaxialRead read = m_coaxialReads.take(id);
    auto* reply = dynamic_cast<PackageRequestReadData*>(package);
    // The cast yields null for a null package or another type, so testing reply first also guards
    // the calls on package.
    if (reply && package->getTag() == kTagCoaxial && package->isPackageSuccess()) {
        QByteArray bytes;
        int count = 0;
        if (TGProtocolParser::Parse_coaxialportHWStateData(reply, &bytes, &count)) {
            // A lone read of a device the run has not reached yet gets a record of its own.
            DevicePropertyData* record = findOrCreatePropertyData(read.deviceKey);
            record->setCoaxial(!bytes.isEmpty() && quint8(bytes.at(0)) == kCoaxialOn);
        }
    } else {
        qCWarning(lcScreenSend).noquote() << "DeviceDataAdapter: the coaxial-port read of" << read.deviceKey
                                          << "failed; the flag stays";
    }
    // Success, failed parsing and failed reads all come through here, so a run moves on whatever
    // the port answered.
    if (read.run != 0)
        coaxialReadDone(read.run);
}

void DeviceDataAdapter::coaxialReadDone(quint64 run)
{
    if (!isCurrentRunStep(run) || m_runStep != RunStep::Coaxial)
        return;
    m_runStep = RunStep::None;
    readReceivingCardsOfDevice(currentDevice->getDevModelID(), currentDevice->getCommPortName(),
                               currentDevice->getDeviceID());
}

// ---- receiving cards -----------------------------------------------------------

int DeviceDataAdapter::updatePortCountOfModel(int model, QString portName, int deviceIndex)
{
    int count = kDefaultPortCount;
    const DevicePropertyData* record = findDevicePropertyData(getDeviceKey(portName, deviceIndex));
    const DeviceCapability* capability = capabilities.value(model, nullptr);
    if (record && capability && capability->m_sendProperty) {
        const int given = record->getPortType() != 0 ? capability->m_sendProperty->getCoaxialCount()
                                                     : capability->m_sendProperty->getNetCount();
        // A count the description does not give keeps the default.
        if (given > 0)
            count = given;
    }
    // The count goes to every known device of this model, not just the one at this address. It is
    // stored in a uchar, so 300 is kept as 255, while the returned value stays 300.
    for (DeviceBaseInfo* device : qAsConst(knownDevices)) {
        if (device->getDevModelID() == model)
            device->setPortCount(uchar(qMin(count, 255)));
    }
    return count;
}

void DeviceDataAdapter::readReceivingCardsOfDevice(int model, QString portName, int deviceIndex)
{
    // With a count of 40 the walk covers 32 ports, and the devices keep 40.
    const int ports = qMin(updatePortCountOfModel(model, portName, deviceIndex), kMaxReadPorts);
    // Set before the start call, because cards reported while it is still running are dropped
    // unless this step is active.
    m_runStep = RunStep::ReceivingCards;
    const quint64 run = m_run;
    bool refused = !scannerAccessor;
    if (scannerAccessor) {
        scannerAccessor->setDeviceMsg(DeviceInfo(uint8_t(ports), uint8_t(deviceIndex)));
        DeviceBase address = addressOf(portName, deviceIndex);
        address.readAllScanners = true;
        // A refused start is reported at once, and no end of the walk follows.
        m_scannerStarting = true;
        // Lowered before the start, so a refusal left from an earlier call is not mistaken for one
        // of this start.
        m_scannerStartRefused = false;
        scannerAccessor->ReadCurrentDeviceOfScanner(address);
        m_scannerStarting = false;
        refused = m_scannerStartRefused;
        m_scannerStartRefused = false;
    }
    if (refused) {
        qCWarning(lcScreenSend).noquote() << "DeviceDataAdapter: the receiving cards of" << portName << deviceIndex
                                          << "could not be read";
        // Stands in for the end of the walk, so the device is reported as completed and the run
        // goes on to the next one.
        QTimer::singleShot(0, this, [this, run] {
            if (isCurrentRunStep(run) && m_runStep == RunStep::ReceivingCards)
                CompleteOneDeviceScannerEventHandler(scannerAccessor);
        });
    }
}

void DeviceDataAdapter::CompleteReadOneScannerEventHandler(void* sender, ScanBoardMsg* set)
{
    Q_UNUSED(sender)
    // The set lives only while the signal is emitted: it is copied.
    if (!set || !m_runActive || m_runStep != RunStep::ReceivingCards)
        return;
    storeReadScanBoardMsg(*set);
}

void DeviceDataAdapter::storeReadScanBoardMsg(const ScanBoardMsg& set)
{
    // Keeps a copy of the first card read as the base message. Later cards do not replace it, and
    // starting a new run does not clear it.
    if (!receivingCardBaseMessage)
        receivingCardBaseMessage = new ScanBoardMsg(set);
    // The card is filed under the current device, which fits because cards are accepted only
    // during that device's own receiving-card step.
    DevicePropertyData* record = propertyDataOfCurrentDevice();
    if (!record)
        return;
    record->setScanBoardParam(getCabinetKey(set.device.portIndex, set.device.scannerIndex),
                              ScanBoardParam::fromScanBoardMsg(set));
    record->addPortCabinet(ReadBackCabinetInfo::fromScanBoardMsg(set));
}
