/*
 * Writes settings to sending and receiving cards and copies written values into the cached device
 * records. setListDeviceBase fixes the targets; sending-card setters address the first online one,
 * receiving-card commands the whole list. The values sent stay in m_sendCardData and
 * m_lastScanBoardMsg, from which the cache updates read, so these must still belong to the write
 * being answered. For that reason setters given during a chain of requests wait in a queue, and
 * receiving-card commands given during a send are refused. Saving to flash works on lists passed
 * by the caller, not on the stored targets.
 */
#include "CardSettingsWriter.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "DeviceLinkSupervisor.h"
#include "DevicePropertyData.h"
#include "DeviceRefreshRun.h"
#include "PackageBase.h"
#include "PackageRequestWriteData.h"
#include "PortInfo.h"
#include "RequestLane.h"
#include "ScannerAccessor.h"
#include "ScreenSendLog.h"
#include "SendCardAccessor.h"
#include "SendCardFields.h"
#include "TGProtocolParser.h"

#include <QStringList>
#include <QTimer>

namespace {

constexpr quint8 kAllPorts = 0xFF;
constexpr quint16 kAllCards = 0xFFFF;
// Marks a byte that has no value. The two source tables return it for a code they do not list, and
// the cache update after an EDID write takes it to mean the current source.
constexpr quint8 kUnknownByte = 0xFF;
constexpr int kSaveTimeoutMs = 3000;
constexpr int kSyncControlTimeoutMs = 3000;
const QString kTagSaveSendCards = QStringLiteral("writeSaveSendCardsParameters");
const QString kTagSyncControl = QStringLiteral("WriteSyncControlInfo");
// Upper bound of a chain that later setters wait for: its steps each end
// by their time-out (5000 ms and the link's grace at most), and it has fewer
// than ten of them.
constexpr int kChainBoundMs = 60000;

// Split modes whose parts lie in one column of four.
bool isColumnSplit(int splitMode)
{
    // Modes 1, 3 and 6 give four rows of one column; the cache update treats the other modes as
    // two rows of two.
    return splitMode == 1 || splitMode == 3 || splitMode == 6;
}

// Self-test marks: a value of 255 selects that part alone.
constexpr int kSelfTestOnly = 255;

// The whole device: every output port, every receiving card.
DeviceBase wholeDevice(const DeviceBaseInfo* device)
{
    return SendCardFields::deviceAddress(device->getCommPortName(), quint8(device->getDeviceID()), kAllPorts,
                                         kAllCards);
}

// Both pointers are dereferenced unchecked, so callers test the cabinet and its device first.
DeviceBase cabinetAddress(const CabinetInfo* cabinet, const DeviceBaseInfo* device)
{
    return SendCardFields::deviceAddress(device->getCommPortName(), quint8(device->getDeviceID()),
                                         quint8(cabinet->getUnPortID()), cabinet->getUnConnectID());
}

// The source byte the sending card takes for a video source code.
quint8 sourceByteOf(int code)
{
    // updateSendCardWriteResult later turns this byte back into a source code, so a new source
    // needs its entry in both directions.
    switch (code) {
    case VideoSourceDVI: return 0x10;
    case VideoSourceSDI: return 0x40;
    case VideoSourceDualLinkDVI: return 0x50;
    case VideoSourceDP: return 0x30;
    case VideoSourceHDMI: return 0x20;
    default: return kUnknownByte;
    }
}

// The input-select byte of a fixed source.
quint8 inputSelectByteOf(int code)
{
    // These bytes are unrelated to those of sourceByteOf: HDMI, for example, is 0x05 here and 0x20
    // there. setSourceType needs them only when the source is fixed.
    switch (code) {
    case VideoSourceDVI: return 0x58;
    case VideoSourceSDI: return 0x01;
    case VideoSourceDualLinkDVI: return 0x61;
    case VideoSourceDP: return 0x5F;
    case VideoSourceHDMI: return 0x05;
    default: return kUnknownByte;
    }
}

bool hasDatabit12(const DeviceCapability* capability)
{
    return capability && capability->m_inputProperty && capability->m_inputProperty->Databit12;
}

// The online devices among devices, as whole-device addresses.
QList<DeviceBase> onlineDevices(const QList<DeviceBaseInfo*>& devices)
{
    // Null entries and devices whose state is not 1 are left out without a message, so the result
    // can be shorter than the input or empty.
    QList<DeviceBase> addresses;
    for (const DeviceBaseInfo* device : devices) {
        if (device && device->getDevOnlineState() == 1)
            addresses.append(wholeDevice(device));
    }
    return addresses;
}

} // namespace

// The timer belongs to the writer and fires once per start. It takes the same way out as an
// arriving result, so setters queued behind a chain that gives no result are still run.
CardSettingsWriter::CardSettingsWriter(DeviceDataAdapter* adapter, DeviceLinkSupervisor* link,
                                       const DeviceRefreshRun* run)
    : m_adapter(adapter), m_link(link), m_run(run), m_chainBound(new QTimer(this))
{
    m_chainBound->setSingleShot(true);
    m_chainBound->setInterval(kChainBoundMs);
    connect(m_chainBound, &QTimer::timeout, this, [this]() {
        qCWarning(lcScreenSend, "DeviceDataAdapter: a sending-card chain did not end in time; the waiting setters go");
        sendCardChainEnded();
    });
}

// ---- target selection ---------------------------------------------------------

void CardSettingsWriter::setListDeviceBase(const QList<DeviceBaseInfo*>& devices, const QList<PortInfo*>& ports,
                                           const QList<CabinetInfo*>& cabinets)
{
    // A panel may still hold a pointer handed out before; they go later.
    for (DeviceBaseInfo* device : qAsConst(m_onlineTargets))
        device->deleteLater();
    for (PortInfo* port : qAsConst(m_targetPorts))
        port->deleteLater();
    for (CabinetInfo* cabinet : qAsConst(m_targetCabinets))
        cabinet->deleteLater();
    // Emptied at once, as the old copies are deleted when control returns to the event loop and
    // must not be reached through these lists any more.
    m_onlineTargets.clear();
    m_targetPorts.clear();
    m_targetCabinets.clear();

    // The copies are the writer's children, so none outlives the adapter.
    for (DeviceBaseInfo* device : devices) {
        if (!device || device->getDevOnlineState() != 1)
            continue;
        // A copy keeps the target as it was when chosen; later changes to the caller's object,
        // such as its online state, do not reach it.
        auto* copy = new DeviceBaseInfo(*device);
        copy->setParent(this);
        m_onlineTargets.append(copy);
    }
    for (PortInfo* port : ports) {
        if (!port)
            continue;
        auto* copy = new PortInfo(port->getDevModelID(), port->getCommPortName(), port->getDeviceID(),
                                  port->isHasChildPort(), port->getPortCount(), port->getPortIndex());
        copy->setParent(this);
        m_targetPorts.append(copy);
    }
    for (CabinetInfo* cabinet : cabinets) {
        if (!cabinet)
            continue;
        auto* copy = new CabinetInfo(this);
        *copy = *cabinet;
        m_targetCabinets.append(copy);
    }
}

void CardSettingsWriter::setSysBackInfoList(const QList<BackInfo*>& records)
{
    // Keeps the caller's pointers, not copies, so the records have to stay alive until another
    // list replaces them.
    if (records != m_backupRecords)
        m_backupRecords = records;
}

// Lists devices, then ports, then cabinets, without merging overlaps. One online device, its port
// 2 and card 5 on that port give three addresses, as port/card: 0xFF/0xFFFF, 2/0xFFFF and 2/5. A
// cabinet without a device is skipped.
QList<DeviceBase> CardSettingsWriter::buildWriteDeviceList() const
{
    QList<DeviceBase> addresses;
    for (const DeviceBaseInfo* device : m_onlineTargets)
        addresses.append(wholeDevice(device));
    for (const PortInfo* port : m_targetPorts)
        addresses.append(
            SendCardFields::deviceAddress(port->getCommPortName(), quint8(port->getDeviceID()),
                                          port->getPortIndex(), kAllCards));
    for (const CabinetInfo* cabinet : m_targetCabinets) {
        if (const DeviceBaseInfo* device = cabinet->getDeviceInfo())
            addresses.append(cabinetAddress(cabinet, device));
    }
    return addresses;
}

// Returns values, so the list stays usable when the records go. The GUID is emptied in the copy
// alone; the stored record keeps its own.
QList<BackInfo> CardSettingsWriter::getSysBackInfoList() const
{
    QList<BackInfo> pairs;
    for (const BackInfo* record : m_backupRecords) {
        if (!record)
            continue;
        BackInfo pair(*record);
        pair.GUID.clear();
        pairs.append(pair);
    }
    return pairs;
}

// With no online target the result is an address with an empty port name and device 0, not an
// error. Setters that need a capability look it up with this address.
DeviceBase CardSettingsWriter::currentWriteDevice() const
{
    if (m_onlineTargets.isEmpty())
        return SendCardFields::deviceAddress(QString(), 0, kAllPorts, kAllCards);
    return wholeDevice(m_onlineTargets.first());
}

// ---- sending-card setters -----------------------------------------------------

const DeviceCapability* CardSettingsWriter::writableCapability() const
{
    // A null result covers both a missing server connection and a target for which no capability
    // is found; the setters answer either one with false.
    if (!m_link->isServerConnected())
        return nullptr;
    return m_link->getDeviceCapability(currentWriteDevice());
}

// True means that the setter was accepted, which includes waiting in the queue. Whether the card
// took the value shows only in the later result.
bool CardSettingsWriter::startSendCardSetter(const SenderDataInfo& set, void (SendCardAccessor::*operation)())
{
    if (!m_link->sendCardAccessor())
        return false;
    // The address is taken now, so a setter that waits still goes to the device chosen when it was
    // given, even if setListDeviceBase changes the targets meanwhile.
    const PendingSetter setter{set, operation, currentWriteDevice()};
    // A running chain reads the accessor's card and parameters at every
    // step: a setter given meanwhile waits for its end, with its own target.
    if (m_chainRunning) {
        m_waitingSetters.append(setter);
        return true;
    }
    runSendCardSetter(setter);
    return true;
}

void CardSettingsWriter::runSendCardSetter(const PendingSetter& setter)
{
    // Asked for again, because a waiting setter runs long after startSendCardSetter made its own
    // check.
    SendCardAccessor* accessor = m_link->sendCardAccessor();
    if (!accessor)
        return;
    // Recorded before the request goes out, since updateSendCardWriteResult fills the cache from
    // this copy. The accessor's card and parameters must also be in place before the operation,
    // which takes no arguments.
    m_sendCardData = setter.set;
    accessor->setWriteDevice(setter.address);
    accessor->setSendCardDataInfo(setter.set);
    // The EDID and the source-type chains go over several requests; the
    // others are built whole at their start.
    m_chainRunning = setter.operation == &SendCardAccessor::SetEDID
                     || setter.operation == &SendCardAccessor::SetSourceType;
    // Flag and timer are set before the operation is called, so a result delivered during that
    // very call would still end the chain.
    if (m_chainRunning)
        m_chainBound->start();
    (accessor->*setter.operation)();
}

// Ends the chain on an EDID or source-type result; other kinds leave it running. The cache update
// for the same result has to come before this call, because ending the chain may start a waiting
// setter, and that replaces m_sendCardData.
void CardSettingsWriter::sendCardResultArrived(const ResultOperationFlags& kinds)
{
    if (m_chainRunning && (kinds.edidWritten || kinds.sourceTypeSet))
        sendCardChainEnded();
}

void CardSettingsWriter::sendCardChainEnded()
{
    // The timer is stopped and the flag cleared before the loop, as the next setter may start a
    // chain of its own and set both again. With contrast, EDID and hue waiting, contrast and EDID
    // run now, and hue stays queued until the EDID chain ends.
    m_chainBound->stop();
    m_chainRunning = false;
    // Each waiting setter runs in turn; a chain among them holds the rest again.
    while (!m_chainRunning && !m_waitingSetters.isEmpty())
        runSendCardSetter(m_waitingSetters.takeFirst());
}

bool CardSettingsWriter::setSourceType(bool fixedSource, int videoSource)
{
    const DeviceCapability* capability = writableCapability();
    if (!capability)
        return false;
    SenderDataInfo set;
    // Without a fixed source both mode bytes are 0xFF, while the source byte is still sent. A
    // fixed HDMI source gives 0x05 as input select and 0x20 as source byte.
    set.dviMode = fixedSource ? SendCardFields::FixedSourceTypeByte : kUnknownByte;
    set.dviSelectMode = fixedSource ? inputSelectByteOf(videoSource) : kUnknownByte;
    set.edidSourceType = sourceByteOf(videoSource);
    // The inputs can be set one by one only for dual-link DVI on a card with more than one such
    // input; setEDID uses the same test.
    set.eachSourceCanSet = videoSource == VideoSourceDualLinkDVI && SendCardFields::dualLinkInputCount(capability) > 1;
    set.multipleSourceLayout = SendCardFields::hasSetInput(capability);
    return startSendCardSetter(set, &SendCardAccessor::SetSourceType);
}

bool CardSettingsWriter::setAudioControlMode(int audioMode)
{
    if (!writableCapability())
        return false;
    SenderDataInfo set;
    // The mode travels as one byte, so it has to lie between 0 and 255.
    set.audioControlMode = quint8(audioMode);
    return startSendCardSetter(set, &SendCardAccessor::SetAudioControlMode);
}

bool CardSettingsWriter::setEDID(int videoSource, const SourceFormatParam& format)
{
    const DeviceCapability* capability = writableCapability();
    if (!capability)
        return false;
    SenderDataInfo set;
    set.hdEnableMode = quint8(format.getBitDepth());
    set.edidSourceType = sourceByteOf(videoSource);
    set.refreshRate = format.getRefreshRate();
    // For an undivided input the active and the total size are the same. The branch below reduces
    // the active size alone when the input is split.
    set.activeWidth = format.getWidth();
    set.activeHeight = format.getHeight();
    set.totalWidth4K = format.getWidth();
    set.totalHeight4K = format.getHeight();
    // In a split input the active size is that of one part and the total size that of the whole. A
    // 3840x2160 format whose first region covers 0 to 1919 and 0 to 1079 gives an active size of
    // 1920x1080. Without regions the active size stays the whole input.
    if (videoSource == VideoSourceDualLinkDVI && SendCardFields::dualLinkInputCount(capability) > 1) {
        set.eachSourceCanSet = true;
        set.layout4K = quint8(format.getSplitMode());
        const QList<QRect>& regions = format.getSplitRegions();
        if (!regions.isEmpty()) {
            const QRect first = regions.first();
            // QRect's right() is the last column inside the rectangle, not the one after it, so
            // the width needs the 1 added; the same holds for bottom() and the height.
            set.activeWidth = first.right() - first.left() + 1;
            set.activeHeight = first.bottom() - first.top() + 1;
        }
        set.sourceRects = regions;
    }
    set.multipleSourceLayout = SendCardFields::hasSetInput(capability);
    set.hdEnableSupported = hasDatabit12(capability);
    return startSendCardSetter(set, &SendCardAccessor::SetEDID);
}

bool CardSettingsWriter::setIntercept(int videoSource, bool scalingOn, bool autoFullScreen, const QRect& inputCrop,
                                      const QRect& outputWindow)
{
    if (!writableCapability())
        return false;
    SenderDataInfo set;
    // Scaling off wins over the full-screen flag. The crop and the window are filled in for all
    // three modes, so the cache gets them whichever mode was written.
    set.scalingMode = !scalingOn       ? SendCardFields::ScalingOff
                      : autoFullScreen ? SendCardFields::ScalingAutoFullScreen
                                       : SendCardFields::ScalingCropAndWindow;
    set.inputCutX = inputCrop.left();
    set.inputCutY = inputCrop.top();
    // A crop with left 100 and width 800 has right() 899, and 899 - 100 + 1 gives 800 again. The
    // cache update rebuilds the corners from these origins and sizes.
    set.inputCutWidth = inputCrop.right() - inputCrop.left() + 1;
    set.inputCutHeight = inputCrop.bottom() - inputCrop.top() + 1;
    set.windowX = outputWindow.left();
    set.windowY = outputWindow.top();
    set.windowWidth = outputWindow.right() - outputWindow.left() + 1;
    set.windowHeight = outputWindow.bottom() - outputWindow.top() + 1;
    set.edidSourceType = sourceByteOf(videoSource);
    return startSendCardSetter(set, &SendCardAccessor::SetIntercept);
}

// Common path of hue, contrast and saturation. The member pointer picks the field to fill and the
// operation the request that sends it, so the two must belong together. The other fields keep
// their defaults; the cache update reads only the one its result flag names.
bool CardSettingsWriter::setPictureValue(int videoSource, int32_t SenderDataInfo::*field, int value,
                                         void (SendCardAccessor::*operation)())
{
    if (!writableCapability())
        return false;
    SenderDataInfo set;
    set.*field = value;
    set.edidSourceType = sourceByteOf(videoSource);
    return startSendCardSetter(set, operation);
}

bool CardSettingsWriter::setHue(int videoSource, int hue)
{
    return setPictureValue(videoSource, &SenderDataInfo::hue, hue, &SendCardAccessor::SetHue);
}

bool CardSettingsWriter::setContrast(int videoSource, int contrast)
{
    return setPictureValue(videoSource, &SenderDataInfo::contrast, contrast, &SendCardAccessor::SetContrast);
}

bool CardSettingsWriter::setSaturation(int videoSource, int saturation)
{
    return setPictureValue(videoSource, &SenderDataInfo::saturation, saturation, &SendCardAccessor::SetSaturation);
}

// Works without startSendCardSetter: it changes one field in the accessor's own parameters and
// sends the offset directly. m_sendCardData is not touched, which is why the cache update takes
// the offsets from the accessor.
bool CardSettingsWriter::SetDviOffsetX(int offset)
{
    SendCardAccessor* accessor = m_link->sendCardAccessor();
    if (!m_link->isServerConnected() || !accessor)
        return false;
    const DeviceBase address = currentWriteDevice();
    SenderDataInfo set = accessor->SendCardDataInfo();
    set.dviOffsetX = offset;
    accessor->setSendCardDataInfo(set);
    accessor->SetDviOffsetX(address, offset, false);
    return true;
}

bool CardSettingsWriter::SetDviOffsetY(int offset)
{
    SendCardAccessor* accessor = m_link->sendCardAccessor();
    if (!m_link->isServerConnected() || !accessor)
        return false;
    const DeviceBase address = currentWriteDevice();
    // Starting from the accessor's present parameters keeps the X offset and the other fields as
    // they are.
    SenderDataInfo set = accessor->SendCardDataInfo();
    set.dviOffsetY = offset;
    accessor->setSendCardDataInfo(set);
    accessor->SetDviOffsetY(address, offset, false);
    return true;
}

// Addresses the device passed in, not the stored target. True means that the accessor was called.
bool CardSettingsWriter::setVideoScreenOffset(const DeviceBaseInfo* device, short x, short y)
{
    SendCardAccessor* accessor = m_link->sendCardAccessor();
    if (!device || !accessor)
        return false;
    accessor->setVideoScreenOffset(device->getCommPortName(), uchar(device->getDeviceID()), x, y);
    return true;
}

// Null when no record exists under the key made from port name and device index; callers check for
// that.
DevicePropertyData* CardSettingsWriter::propertyDataOf(const QString& portName, int deviceIndex) const
{
    return m_link->findDevicePropertyData(m_adapter->getDeviceKey(portName, deviceIndex));
}

// Copies the values of a finished write into the cached record of the first online target. The
// branches exclude each other, so one call handles one kind of result: if several flags are set,
// the first one tested wins.
void CardSettingsWriter::updateSendCardWriteResult(const ResultOperationFlags& kinds)
{
    if (m_onlineTargets.isEmpty())
        return;
    const DeviceBaseInfo* target = m_onlineTargets.first();
    DevicePropertyData* record = propertyDataOf(target->getCommPortName(), target->getDeviceID());
    if (!record)
        return;
    DeviceSourceParam& source = record->sourceParam();
    const int current = source.getCurrentVideoSource();
    SendCardAccessor* accessor = m_link->sendCardAccessor();
    const SenderDataInfo& sent = m_sendCardData;

    if (kinds.contrastSet) {
        // A picture value is stored only if the current source already has an entry.
        if (source.hasSourceParam(current))
            source.sourceParam(current).setContrast(sent.contrast);
    } else if (kinds.hueSet) {
        if (source.hasSourceParam(current))
            source.sourceParam(current).setHue(sent.hue);
    } else if (kinds.saturationSet) {
        if (source.hasSourceParam(current))
            source.sourceParam(current).setSaturation(sent.saturation);
    } else if (kinds.audioControlSet) {
        source.setAudioSource(sent.audioControlMode);
    } else if (kinds.sourceTypeSet) {
        // The source written becomes the current one, as a source code.
        source.setCurrentVideoSource(DeviceSourceParam::sourceCodeFromSourceByte(sent.edidSourceType));
        // The written mode byte tells whether the source was fixed, as setSourceType puts
        // FixedSourceTypeByte there only in that case.
        source.setFixedSource(sent.dviMode == SendCardFields::FixedSourceTypeByte ? 1 : 0);
        // The write ends with a source-information read of that source.
        const SenderDataInfo read = accessor ? accessor->SendCardDataInfo() : sent;
        SendCardFields::storeReadFormat(source, DeviceSourceParam::sourceCodeFromSourceByte(read.edidSourceType),
                        SendCardFields::formatOfReadSet(read));
    } else if (kinds.dviOffsetXWritten) {
        // The offset setters leave m_sendCardData alone, so the value written is found in the
        // accessor's parameters.
        const SenderDataInfo set = accessor ? accessor->SendCardDataInfo() : sent;
        source.setDviOffsetX(qint16(set.dviOffsetX));
    } else if (kinds.dviOffsetYWritten) {
        const SenderDataInfo set = accessor ? accessor->SendCardDataInfo() : sent;
        source.setDviOffsetY(qint16(set.dviOffsetY));
    } else if (kinds.scalingWritten) {
        VideoSourceParam& entry = source.sourceParam(current);
        // Automatic full screen sets both flags, crop and window sets only the scaling flag, and
        // off clears both.
        entry.setScalingOn(sent.scalingMode == SendCardFields::ScalingAutoFullScreen
                           || sent.scalingMode == SendCardFields::ScalingCropAndWindow);
        entry.setAutoFullScreen(sent.scalingMode == SendCardFields::ScalingAutoFullScreen);
        entry.setInputCrop(
            SendCardFields::cornersOf(sent.inputCutX, sent.inputCutY, sent.inputCutWidth, sent.inputCutHeight));
        entry.setOutputWindow(
            SendCardFields::cornersOf(sent.windowX, sent.windowY, sent.windowWidth, sent.windowHeight));
    } else if (kinds.edidWritten) {
        // The format belongs to the source it was written for.
        const int code = sent.edidSourceType == kUnknownByte
                             ? current
                             : DeviceSourceParam::sourceCodeFromSourceByte(sent.edidSourceType);
        SourceFormatParam format;
        format.setSplitMode(sent.layout4K);
        format.setRefreshRate(SendCardFields::roundedRate(sent.refreshRate));
        format.setBitDepth(sent.hdEnableMode);
        // The whole input; for a split input the parts follow below.
        format.setWidth(sent.totalWidth4K);
        format.setHeight(sent.totalHeight4K);
        const int width = sent.activeWidth;
        const int height = sent.activeHeight;
        // Rebuilds the parts from the size of one part, row by row from the top left. Parts of
        // 1920x1080 in two rows of two start at (0,0), (1920,0), (0,1080) and (1920,1080); four
        // parts of 3840x540 in one column start at heights 0, 540, 1080 and 1620. The first region
        // therefore has the part size, which is what setEDID reads from it.
        const int rows = isColumnSplit(sent.layout4K) ? 4 : 2;
        const int columns = isColumnSplit(sent.layout4K) ? 1 : 2;
        QList<QRect> regions;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                regions.append(SendCardFields::cornersOf(c * width, r * height, width, height));
        }
        format.setSplitRegions(regions);
        source.sourceParam(code).setFormat(format);
    }
}

// ---- receiving-card commands --------------------------------------------------

bool CardSettingsWriter::sendReceivingCardCommand(const ScanBoardMsg& message,
                                                  void (ScannerAccessor::*operation)(ScanBoardMsg),
                                                  ReceivingCardCommand kind)
{
    ScannerAccessor* accessor = m_link->scannerAccessor();
    if (!m_link->isServerConnected() || !accessor)
        return false;
    // The accessor refuses a second send while one runs; taking this one's
    // message as lastScanBoardMsg would let the running send's result
    // update the cache with the wrong values.
    if (accessor->isSending()) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: a receiving-card send is running; the command is refused");
        return false;
    }
    // Built for each command, so it reflects the targets chosen last.
    const QList<DeviceBase> addresses = buildWriteDeviceList();
    // Pattern commands leave the last message alone: the cache holds none of their fields, and
    // their default values must not replace those of the last setting.
    if (kind == ReceivingCardCommand::Setting) {
        m_lastScanBoardMsg = message;
        accessor->setSysBackupInfoList(getSysBackInfoList());
    }
    // The operation is given only the message, so the accessor must know the addresses before it
    // is called.
    accessor->setWriteDeviceList(addresses);
    (accessor->*operation)(message);
    return true;
}

// Null without a server connection or without a card read back. Gamma and gain need such a card to
// start from and return false without one.
const ScanBoardMsg* CardSettingsWriter::readBackCard() const
{
    return m_link->isServerConnected() ? m_run->receivingCardBaseMessage() : nullptr;
}

// Like the other single-value commands, fills one field and leaves the rest at their defaults.
// That does not disturb the cache, because refreshScanBoardParamCache copies only the fields named
// by the result flags.
bool CardSettingsWriter::SendGlobalBrightness(int brightness)
{
    ScanBoardMsg message;
    message.globalBrightness = quint8(brightness);
    return sendReceivingCardCommand(message, &ScannerAccessor::SendGlobalBrightness, ReceivingCardCommand::Setting);
}

bool CardSettingsWriter::SendRBrightness(int value)
{
    ScanBoardMsg message;
    message.redBrightness = quint8(value);
    return sendReceivingCardCommand(message, &ScannerAccessor::SendRBrightness, ReceivingCardCommand::Setting);
}

bool CardSettingsWriter::SendGBrightness(int value)
{
    ScanBoardMsg message;
    message.greenBrightness = quint8(value);
    return sendReceivingCardCommand(message, &ScannerAccessor::SendGBrightness, ReceivingCardCommand::Setting);
}

bool CardSettingsWriter::SendBBrightness(int value)
{
    ScanBoardMsg message;
    message.blueBrightness = quint8(value);
    return sendReceivingCardCommand(message, &ScannerAccessor::SendBBrightness, ReceivingCardCommand::Setting);
}

bool CardSettingsWriter::SendALLBrightness(uchar value)
{
    // All three colours carry the same value, so the cache update can take them from the message
    // when the three written flags arrive together.
    ScanBoardMsg message;
    message.redBrightness = value;
    message.greenBrightness = value;
    message.blueBrightness = value;
    return sendReceivingCardCommand(message, &ScannerAccessor::SendALLBrightness, ReceivingCardCommand::Setting);
}

bool CardSettingsWriter::SendenableBitCmd(int value)
{
    ScanBoardMsg message;
    message.bitMode18 = value != 0;
    return sendReceivingCardCommand(message, &ScannerAccessor::SendenableBitCmd, ReceivingCardCommand::Setting);
}

bool CardSettingsWriter::SendBitCrispViewCmd(int mode, int value)
{
    ScanBoardMsg message;
    message.crispViewOn = mode != 0;
    message.crispViewLevel = value;
    return sendReceivingCardCommand(message, &ScannerAccessor::SendBitCrispViewCmd, ReceivingCardCommand::Setting);
}

bool CardSettingsWriter::SendGammaValue(int gamma)
{
    const ScanBoardMsg* base = readBackCard();
    if (!base)
        return false;
    // Starts from the card read back, so the message carries its present values in the other
    // fields instead of defaults.
    ScanBoardMsg message(*base);
    message.gammaValue = quint8(gamma);
    return sendReceivingCardCommand(message, &ScannerAccessor::SendGammaValue, ReceivingCardCommand::Setting);
}

bool CardSettingsWriter::SendGainValue(int redGain, int greenGain, int blueGain)
{
    const ScanBoardMsg* base = readBackCard();
    if (!base)
        return false;
    ScanBoardMsg message(*base);
    // The gains are 16 bits wide, unlike the 8-bit brightnesses, so values above 255 fit. The rest
    // of the message again comes from the card read back.
    message.redGain = quint16(redGain);
    message.greenGain = quint16(greenGain);
    message.blueGain = quint16(blueGain);
    return sendReceivingCardCommand(message, &ScannerAccessor::SendGainValue, ReceivingCardCommand::Setting);
}

bool CardSettingsWriter::sendColorTempValue(int temperature, int red, int green, int blue)
{
    ScanBoardMsg message;
    // The temperature travels in spareValue; refreshScanBoardParamCache reads it from there when
    // the colour temperature flags are set.
    message.spareValue = quint32(temperature);
    message.redBrightness = quint8(red);
    message.greenBrightness = quint8(green);
    message.blueBrightness = quint8(blue);
    return sendReceivingCardCommand(message, &ScannerAccessor::sendColorTempValue, ReceivingCardCommand::Setting);
}

bool CardSettingsWriter::SendSelfTestCmd(int pattern, int second, int third)
{
    if (!m_link->isServerConnected())
        return false;
    // Pattern, black screen and freeze; a 255 picks its part alone.
    ScanBoardMsg message;
    message.selfTestModeValue = quint8(pattern);
    message.killModeValue = quint8(second);
    message.lockModeValue = quint8(third);
    // Chooses which parts are sent. Second 255 with third 0 sends black screen alone, 255 for both
    // sends black screen and freeze, and 0 with 255 sends freeze alone. With 0 for both, pattern,
    // black screen and freeze all go out, so choosing a pattern also sends 0 for the other two.
    if (second == kSelfTestOnly) {
        message.sendKillMode = true;
        message.sendLockMode = third == kSelfTestOnly;
    } else if (third == kSelfTestOnly) {
        message.sendLockMode = true;
    } else if (second == 0 && third == 0) {
        message.sendSelfTestMode = true;
        message.sendKillMode = true;
        message.sendLockMode = true;
    }
    return sendReceivingCardCommand(message, &ScannerAccessor::SendSelfTestCmd, ReceivingCardCommand::Pattern);
}

bool CardSettingsWriter::SendMappingCmd(bool on)
{
    ScanBoardMsg message;
    // The flag says that the mapping part is sent and mappingOn carries its state, so switching
    // off is a command too.
    message.sendMapping = true;
    message.mappingOn = on;
    return sendReceivingCardCommand(message, &ScannerAccessor::SendMappingCmd, ReceivingCardCommand::Pattern);
}

// Changes only the cache and sends nothing to a card. The state goes through a fresh last message
// because refreshScanBoardParamCache takes its values from there; the null flags keep it from
// touching brightness, gamma or gain.
bool CardSettingsWriter::updateCorrectionState(int state)
{
    m_lastScanBoardMsg = ScanBoardMsg();
    m_lastScanBoardMsg.correctionType = state;
    refreshScanBoardParamCache(nullptr, CacheOnlyField::CalibrationState);
    return true;
}

// Cache only, like updateCorrectionState; a state other than 0 is stored as 1.
bool CardSettingsWriter::updateColorSwitchState(int state)
{
    m_lastScanBoardMsg = ScanBoardMsg();
    m_lastScanBoardMsg.colorRestoreOn = state != 0;
    refreshScanBoardParamCache(nullptr, CacheOnlyField::ColorSwitch);
    return true;
}

void CardSettingsWriter::updateScanBoardParamCacheOfTargets(const ResultOperationFlags* kinds)
{
    refreshScanBoardParamCache(kinds, CacheOnlyField::None);
}

// Applies the last message to the cached cards of the stored targets. With result flags it copies
// what was written; with a field given it sets that one value. Records or cards missing from the
// cache are skipped, not created.
void CardSettingsWriter::refreshScanBoardParamCache(const ResultOperationFlags* kinds, CacheOnlyField field)
{
    const ScanBoardMsg& sent = m_lastScanBoardMsg;
    auto update = [&](ScanBoardParam& entry) {
        if (kinds) {
            const bool red = kinds->redBrightnessWritten;
            const bool green = kinds->greenBrightnessWritten;
            const bool blue = kinds->blueBrightnessWritten;
            // The combined cases are tested before the single colours. A colour temperature counts
            // only when all its four flags are set, and three brightnesses written together must
            // not end in the branch for blue, which would store one colour and drop the other two.
            if (kinds->colorTempRedWritten && kinds->colorTempVRedWritten && kinds->colorTempGreenWritten
                && kinds->colorTempBlueWritten) {
                entry.setColorTemperature(int(sent.spareValue));
                entry.setRedBrightness(sent.redBrightness);
                entry.setGreenBrightness(sent.greenBrightness);
                entry.setBlueBrightness(sent.blueBrightness);
            } else if (red && green && blue) {
                // All three brightnesses were written together.
                entry.setRedBrightness(sent.redBrightness);
                entry.setGreenBrightness(sent.greenBrightness);
                entry.setBlueBrightness(sent.blueBrightness);
            } else if (blue) {
                entry.setBlueBrightness(sent.blueBrightness);
            } else if (kinds->gainWritten) {
                entry.setRedGain(sent.redGain);
                entry.setGreenGain(sent.greenGain);
                entry.setBlueGain(sent.blueGain);
            } else if (green) {
                entry.setGreenBrightness(sent.greenBrightness);
            } else if (kinds->gammaWritten) {
                entry.setGamma(sent.gammaValue);
            } else if (kinds->globalBrightnessWritten) {
                entry.setGlobalBrightness(sent.globalBrightness);
            } else if (red) {
                entry.setRedBrightness(sent.redBrightness);
            }
        }
        // A brightness write says nothing about calibration or the colour
        // switch: only their own cache-only updates change them.
        if (field == CacheOnlyField::CalibrationState)
            entry.setCalibrationState(sent.correctionType);
        else if (field == CacheOnlyField::ColorSwitch)
            entry.setColorSwitch(sent.colorRestoreOn ? 1 : 0);
    };

    // A device target covers every card entry in its record.
    for (const DeviceBaseInfo* device : qAsConst(m_onlineTargets)) {
        DevicePropertyData* record = propertyDataOf(device->getCommPortName(), device->getDeviceID());
        if (!record)
            continue;
        for (auto it = record->scanBoardParams().begin(); it != record->scanBoardParams().end(); ++it)
            update(it.value());
    }
    for (const PortInfo* port : qAsConst(m_targetPorts)) {
        DevicePropertyData* record = propertyDataOf(port->getCommPortName(), port->getDeviceID());
        if (!record)
            continue;
        const QString portPart = QString::number(port->getPortIndex());
        for (auto it = record->scanBoardParams().begin(); it != record->scanBoardParams().end(); ++it) {
            // Compares the whole part of the key before the first dash. Port 1 thus matches a key
            // such as "1-5" but not "12-5", which a plain prefix test would also accept.
            if (it.key().section(QLatin1Char('-'), 0, 0) == portPart)
                update(it.value());
        }
    }
    for (const CabinetInfo* cabinet : qAsConst(m_targetCabinets)) {
        const DeviceBaseInfo* device = cabinet->getDeviceInfo();
        if (!device)
            continue;
        DevicePropertyData* record = propertyDataOf(device->getCommPortName(), device->getDeviceID());
        if (!record)
            continue;
        // Looks up without inserting, so a cabinet that has no entry yet does not get one with
        // default values.
        auto it = record->scanBoardParams().find(
            m_adapter->getCabinetKey(cabinet->getUnPortID(), cabinet->getUnConnectID()));
        if (it != record->scanBoardParams().end())
            update(it.value());
    }
}

// ---- saving and the synchronisation control block ---------------------------

void CardSettingsWriter::saveParametersToHW(const QList<DeviceBaseInfo*>& devices,
                                            const QList<CabinetInfo*>& cabinets)
{
    // Two independent saves: a missing accessor for one kind of card does not stop the other.
    saveSendCardParameters(devices);
    saveScanBoardParameters(devices, cabinets);
}

void CardSettingsWriter::saveSendCardParameters(const QList<DeviceBaseInfo*>& devices)
{
    if (SendCardAccessor* accessor = m_link->sendCardAccessor())
        accessor->SaveParameter(onlineDevices(devices));
}

void CardSettingsWriter::saveParametersToHW(const QList<DeviceBaseInfo*>& senders,
                                            const QList<DeviceBaseInfo*>& wholeDevices, const QList<PortInfo*>& ports,
                                            const QList<CabinetInfo*>& cabinets)
{
    // Sending cards and whole devices come as separate lists, so a device's own parameters can be
    // saved without saving every receiving card behind it.
    saveSendCardParameters(senders);
    saveScanBoardParameters(wholeDevices, cabinets, ports);
}

void CardSettingsWriter::saveScanBoardParameters(const QList<DeviceBaseInfo*>& devices,
                                                 const QList<CabinetInfo*>& cabinets, const QList<PortInfo*>& ports)
{
    ScannerAccessor* accessor = m_link->scannerAccessor();
    if (!accessor)
        return;
    // Offline devices, and cabinets behind them, are left out; a port is taken without a state
    // check. The addresses are handed to the accessor before the save call, which has no argument
    // for them.
    QList<DeviceBase> addresses = onlineDevices(devices);
    for (const PortInfo* port : ports) {
        if (port)
            addresses.append(SendCardFields::deviceAddress(port->getCommPortName(), quint8(port->getDeviceID()),
                                                           port->getPortIndex(), kAllCards));
    }
    for (const CabinetInfo* cabinet : cabinets) {
        const DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        if (device && device->getDevOnlineState() == 1)
            addresses.append(cabinetAddress(cabinet, device));
    }
    accessor->setWriteDeviceList(addresses);
    accessor->SaveScanBoardParameter();
}

void CardSettingsWriter::sendScannerSaveCmd(const QList<CabinetInfo*>& cabinets)
{
    sendScannerSaveCmd({}, {}, cabinets);
}

void CardSettingsWriter::sendScannerSaveCmd(const QList<DeviceBaseInfo*>& devices, const QList<PortInfo*>& ports,
                                            const QList<CabinetInfo*>& cabinets)
{
    // Exactly the cards written, addressed as the write addressed them: a
    // save to every card of the port would also put into flash what other
    // roads left unsaved on cards outside the update, behind other sending
    // devices of the port too.
    QList<DeviceBase> addresses;
    // Drops an address that equals a known one in all four parts, so a cabinet listed twice is
    // saved once. A port address with card 0xFFFF and a single card on that port differ, and both
    // stay.
    const auto add = [&addresses](const DeviceBase& address) {
        for (const DeviceBase& known : qAsConst(addresses)) {
            if (known.portName == address.portName && known.senderIndex == address.senderIndex
                && known.portIndex == address.portIndex && known.scannerIndex == address.scannerIndex)
                return;
        }
        addresses.append(address);
    };
    for (const DeviceBaseInfo* device : devices) {
        if (device)
            add(wholeDevice(device));
    }
    for (const PortInfo* port : ports) {
        if (port)
            add(SendCardFields::deviceAddress(port->getCommPortName(), quint8(port->getDeviceID()),
                                              port->getPortIndex(), kAllCards));
    }
    for (const CabinetInfo* cabinet : cabinets) {
        if (const DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr)
            add(cabinetAddress(cabinet, device));
    }
    ScannerAccessor* accessor = m_link->scannerAccessor();
    if (!accessor || addresses.isEmpty()) {
        // Nothing to save: the caller still hears the end, from the event loop.
        QTimer::singleShot(0, this, [this]() {
            // The accessor passed on can be null, since a missing accessor is one of the reasons
            // for coming here.
            emit m_adapter->signal_scannerSaveParamCompleted(m_link->scannerAccessor());
        });
        return;
    }
    // The second argument is true for the last address alone: three addresses give false, false,
    // true. The list is not empty here, so one call does carry it.
    for (int i = 0; i < addresses.size(); ++i)
        accessor->sendScannerSaveCmd(addresses.at(i), i == addresses.size() - 1);
}

bool CardSettingsWriter::sendCardOperationRequest(PackageBase* request, const QString& tag)
{
    if (!request)
        return false;
    IPaxServerBaseProxy* proxy = m_link->proxy();
    // The lane is created at the first request and kept as the writer's child. If the link has
    // another proxy by then, the lane is switched to it before sending.
    if (!m_cardLane)
        m_cardLane = new RequestLane(proxy, this);
    else if (m_cardLane->proxy() != proxy)
        m_cardLane->setProxy(proxy);
    // The return value tells only whether the request was taken; the reply comes later to
    // reportSaveOutcome, for saves and sync control requests alike.
    return m_cardLane->send(
        request, [this](const RequestReply& reply) { reportSaveOutcome(reply); }, tag);
}

void CardSettingsWriter::reportSaveOutcome(const RequestReply& reply)
{
    // A request the proxy refused was already false to its caller.
    if (reply.kind == RequestReply::Kind::Refused || reply.kind == RequestReply::Kind::Unbuilt)
        return;
    // Logged before the success test, so a reply without a package also leaves a trace. A success
    // ends here without a completion being sent.
    logSaveOutcome(reply.package);
    if (reply.succeeded())
        return;
    // A card that did not keep its parameters loses them at the next power
    // cycle: the caller hears it as a failed sending-card save.
    auto* result = new ResultDataOfDevice;
    result->setResultType(ResultRequestFailed);
    result->setAckResult(reply.ack);
    result->setCommResult(reply.comm);
    result->setPackageResult(reply.pack);
    result->setIsWrite(true);
    result->operationFlags.senderParamsSaved = true;
    m_link->emitCompletion(result);
}

// True means that the request is on its way, not that the flash was written. A later failure
// arrives as a completion through the link.
bool CardSettingsWriter::sendSaveFlashCommand(const DeviceBaseInfo* device)
{
    if (!m_link->proxy() || !device)
        return false;
    return sendCardOperationRequest(
        TGProtocolParser::writeSaveSendCardsParameters(device->getCommPortName(), uchar(device->getDeviceID()),
                                                       kSaveTimeoutMs, kTagSaveSendCards, false),
        kTagSaveSendCards);
}

bool CardSettingsWriter::sendSyncControlInfo(const DeviceBaseInfo* device, bool enable, int first, int second)
{
    if (!m_link->proxy() || !device)
        return false;
    // The flag, then the two values as 16-bit little-endian numbers whose high bytes are 0.
    QByteArray data(5, '\0');
    // Byte 0 is the flag, bytes 1 and 2 hold the first value, bytes 3 and 4 the second. On with 10
    // and 200 gives 01 0A 00 C8 00. Only the low byte of each value is used, so both must lie
    // between 0 and 255.
    data[0] = char(enable ? 1 : 0);
    data[1] = char(first & 0xFF);
    data[3] = char(second & 0xFF);
    return sendCardOperationRequest(
        TGProtocolParser::WriteApplyScreenInfoFlag(device->getCommPortName(), uchar(device->getDeviceID()),
                                                   kSyncControlTimeoutMs, false, kTagSyncControl, data),
        kTagSyncControl);
}

void CardSettingsWriter::logSaveOutcome(PackageBase* package)
{
    // The request lane owns and frees the package; only its outcome is logged.
    if (!package)
        qCWarning(lcScreenSend, "DeviceDataAdapter: a save or sync control request got no reply");
    else if (!package->isPackageSuccess())
        qCWarning(lcScreenSend).noquote() << "DeviceDataAdapter: the request" << package->getTag() << "failed";
}
