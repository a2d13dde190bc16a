// DeviceDataAdapter: the sending-card and receiving-card settings of the
// panels, saving, the mirror and flip walks and the gain conversions.

#include "DeviceDataAdapter.h"

#include "CabinetInfo.h"
#include "ChipRegistorConfigBase.h"
#include "CurrentGainStepInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DevicePropertyData.h"
#include "DualDVIInput.h"
#include "GainCaculatorAccessor.h"
#include "LinkSettings.h"
#include "PackageBase.h"
#include "PackageRequestWriteData.h"
#include "PortInfo.h"
#include "RequestLane.h"
#include "ScannerAccessor.h"
#include "ScreenSendLog.h"
#include "SendCardAccessor.h"
#include "TGProtocolParser.h"
#include "inputProperty.h"

#include <QTimer>

#include <cmath>

#include <memory>

namespace {

// These two wildcards widen an address: a whole device has both set, an output port keeps its own
// port number and sets only the card part, and a single cabinet sets neither.
constexpr quint8 kAllPorts = 0xFF;
constexpr quint16 kAllCards = 0xFFFF;
// Used by the receiving cards' save alone, which addresses every sender on a communication port at
// once instead of one device.
constexpr quint8 kAllSenders = 0xFF;
// Stands for "no value" in the source bytes. The mapping functions return it for codes they do not
// list, setSourceType() sends it when no source is fixed, and the cache update reads it in
// edidSourceType as "the source that is current".
constexpr quint8 kUnknownByte = 0xFF;
// Goes into dviMode when a source is fixed. The cache update compares with the same constant to
// store the fixed-source flag as 1 or 0, so writing and caching must keep using one value.
constexpr quint8 kFixedSourceTypeByte = 0x5A;
// The depth given to a source that has no cached entry yet, because a source-information read
// brings none.
constexpr int kDefaultBitDepth = SourceFormatParam::BitDepth8;
constexpr int kSaveTimeoutMs = 3000;
constexpr int kSyncControlTimeoutMs = 3000;
const QString kTagSaveSendCards = QStringLiteral("writeSaveSendCardsParameters");
const QString kTagSyncControl = QStringLiteral("WriteSyncControlInfo");

// Scaling-mode byte of the card.
enum ScalingMode : quint8 { ScalingOff = 0, ScalingCropAndWindow = 1, ScalingAutoFullScreen = 2 };
// Split modes whose parts lie in one column of four.
bool isColumnSplit(int splitMode)
{
    // These modes give four rows of one column when the cached regions are rebuilt; every other
    // mode is laid out there as two rows of two.
    return splitMode == 1 || splitMode == 3 || splitMode == 6;
}

// Time-out of each mirror request of the sending-card accessor, and what
// the walk's watchdog allows beyond the two requests of a step.
constexpr int kMirrorRequestTimeoutMs = 3000;
constexpr int kMirrorWatchdogSlackMs = 1000;

// Self-test marks: a value of 255 selects that part alone.
constexpr int kSelfTestOnly = 255;

// Sender and port are both quint8 and stand side by side, so swapping them compiles without a
// word. The order is sender, port, card, and only the card number has 16 bits.
DeviceBase addressOf(const QString& portName, quint8 sender, quint8 port, quint16 card)
{
    DeviceBase address;
    address.portName = portName;
    address.senderIndex = sender;
    address.portIndex = port;
    address.scannerIndex = card;
    return address;
}

// The source byte the sending card takes for a video source code.
quint8 sourceByteOf(int code)
{
    // The cache update turns this byte back into a code with
    // DeviceSourceParam::sourceCodeFromSourceByte(). A source added here must be known there as
    // well, or its written values are cached under another source.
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
    // A different code set from sourceByteOf(): DVI is 0x58 here and 0x10 there. The two bytes
    // travel in separate fields and must not be exchanged.
    switch (code) {
    case VideoSourceDVI: return 0x58;
    case VideoSourceSDI: return 0x01;
    case VideoSourceDualLinkDVI: return 0x61;
    case VideoSourceDP: return 0x5F;
    case VideoSourceHDMI: return 0x05;
    default: return kUnknownByte;
    }
}

int dualLinkInputCount(const DeviceCapability* capability)
{
    // A missing capability or missing dual-link description counts as 0 inputs, so callers can
    // test for more than one without checking pointers first.
    return capability && capability->m_dualDviInput ? capability->m_dualDviInput->Number : 0;
}

bool hasSetInput(const DeviceCapability* capability)
{
    // Each missing link of the chain reads as "not supported", so a half-filled capability cannot
    // cause a null access.
    return capability && capability->m_inputProperty && capability->m_inputProperty->SetInput;
}

bool hasDatabit12(const DeviceCapability* capability)
{
    return capability && capability->m_inputProperty && capability->m_inputProperty->Databit12;
}

// Card rectangles are x, y, width, height; the cache keeps inclusive corners.
QRect cornersOf(int x, int y, int width, int height)
{
    // The inclusive corner is one less than the sum: x 0 and width 1920 give a right edge of 1919.
    // The setters undo this with right - left + 1, so both sides must keep the same convention or
    // a size drifts by one on each write.
    return QRect(QPoint(x, y), QPoint(x + width - 1, y + height - 1));
}

int roundedRate(double rate)
{
    // Adds a half and cuts off the fraction: 59.94 becomes 60.44 and then 60, 23.976 becomes
    // 24.476 and then 24. A rate that is not finite or does not fit an int gives 0, since
    // converting such a double is undefined in C++.
    const double value = rate + 0.5;
    return std::isfinite(value) && std::fabs(value) < 2147483647.0 ? int(value) : 0;
}

// The format the accessor's parameter set holds after a source-information read.
SourceFormatParam formatOfReadSet(const SenderDataInfo& set)
{
    // Fills the split mode, regions, size and refresh rate. The bit depth is left out on purpose
    // of the caller, which must set it before the format goes into the cache.
    SourceFormatParam format;
    // With an EDID per input the mode comes from mosaicMode and the sizes of the parts are carried
    // along; otherwise layout4K holds the split mode itself.
    if (set.mosaicMode == SourceFormatParam::SplitModePerInputEdid) {
        format.setSplitMode(SourceFormatParam::SplitModePerInputEdid);
        format.setEdidSizes(set.sourceSizes);
    } else {
        format.setSplitMode(set.layout4K);
    }
    format.setSplitRegions(set.sourceRects);
    // When the parts can be set one by one, the active size is that of a part, as setEDID() fills
    // it, so the size of the whole input has to come from the totals.
    if (set.eachSourceCanSet) {
        format.setWidth(set.totalWidth4K);
        format.setHeight(set.totalHeight4K);
    } else {
        format.setWidth(set.activeWidth);
        format.setHeight(set.activeHeight);
    }
    format.setRefreshRate(roundedRate(set.refreshRate));
    return format;
}

} // namespace

// ---- target selection ---------------------------------------------------------

void DeviceDataAdapter::setListDeviceBase(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports,
                                          QList<CabinetInfo*> cabinets)
{
    // A panel may still hold a pointer handed out before; they go later.
    for (DeviceBaseInfo* device : qAsConst(onlineTargets))
        device->deleteLater();
    for (PortInfo* port : qAsConst(targetPorts))
        port->deleteLater();
    for (CabinetInfo* cabinet : qAsConst(targetCabinets))
        cabinet->deleteLater();
    // The lists are emptied in the same pass that schedules the deletions, so no later call can
    // reach an object that is about to go, and no object is scheduled twice.
    onlineTargets.clear();
    targetPorts.clear();
    targetCabinets.clear();

    // The copies are the adapter's children, so none outlives it.
    for (DeviceBaseInfo* device : qAsConst(devices)) {
        // Offline devices are dropped here, which is why the other methods can treat each entry of
        // onlineTargets as a card to write to. Ports and cabinets are checked for null only.
        if (!device || device->getDevOnlineState() != 1)
            continue;
        auto* copy = new DeviceBaseInfo(*device);
        copy->setParent(this);
        onlineTargets.append(copy);
    }
    for (PortInfo* port : qAsConst(ports)) {
        if (!port)
            continue;
        // The port is rebuilt from its getters, so only the values passed here reach the copy.
        // Anything else a target port should carry has to be added to this call.
        auto* copy = new PortInfo(port->getDevModelID(), port->getCommPortName(), port->getDeviceID(),
                                  port->isHasChildPort(), port->getPortCount(), port->getPortIndex());
        copy->setParent(this);
        targetPorts.append(copy);
    }
    for (CabinetInfo* cabinet : qAsConst(cabinets)) {
        if (!cabinet)
            continue;
        // Given its parent on construction and filled by assignment afterwards, unlike the device,
        // which is copy-constructed and then given its parent.
        auto* copy = new CabinetInfo(this);
        *copy = *cabinet;
        targetCabinets.append(copy);
    }
}

// Keeps the caller's pointers, not copies. They are read again at each later receiving-card
// setting, so the records must stay alive until another list is set. The comparison is by pointer
// too: records edited in place count as the same list.
void DeviceDataAdapter::setSysBackInfoList(QList<BackInfo*> records)
{
    if (records != backupRecords)
        backupRecords = records;
}

// Turns the three target lists into addresses, devices first, then ports, then cabinets. For
// sender 0, the device gives port 0xFF and card 0xFFFF, its port 2 gives port 2 and card 0xFFFF,
// and a cabinet there gives port 2 and its own connect index. Overlapping targets are not merged.
QList<DeviceBase> DeviceDataAdapter::buildWriteDeviceList()
{
    QList<DeviceBase> addresses;
    for (DeviceBaseInfo* device : qAsConst(onlineTargets))
        addresses.append(addressOf(device->getCommPortName(), quint8(device->getDeviceID()), kAllPorts, kAllCards));
    for (PortInfo* port : qAsConst(targetPorts))
        addresses.append(
            addressOf(port->getCommPortName(), quint8(port->getDeviceID()), port->getPortIndex(), kAllCards));
    for (CabinetInfo* cabinet : qAsConst(targetCabinets)) {
        const DeviceBaseInfo* device = cabinet->getDeviceInfo();
        // Without a device there is no communication port and no sender number to build an address
        // from, so the cabinet is left out.
        if (!device)
            continue;
        addresses.append(addressOf(device->getCommPortName(), quint8(device->getDeviceID()),
                                   quint8(cabinet->getUnPortID()), cabinet->getUnConnectID()));
    }
    return addresses;
}

QList<BackInfo> DeviceDataAdapter::getSysBackInfoList()
{
    QList<BackInfo> pairs;
    for (const BackInfo* record : qAsConst(backupRecords)) {
        if (!record)
            continue;
        BackInfo pair(*record);
        // Clears the GUID of the copy alone; the record that the caller handed in keeps its own.
        pair.GUID.clear();
        pairs.append(pair);
    }
    return pairs;
}

// The sending-card setters act on one device, the first online target, even when several are
// selected. With no target the result has an empty port name and sender 0, and most setters then
// go on only if a capability is found for that address.
DeviceBase DeviceDataAdapter::currentWriteDevice()
{
    if (onlineTargets.isEmpty())
        return addressOf(QString(), 0, kAllPorts, kAllCards);
    const DeviceBaseInfo* device = onlineTargets.first();
    return addressOf(device->getCommPortName(), quint8(device->getDeviceID()), kAllPorts, kAllCards);
}

// ---- sending-card setters -----------------------------------------------------

bool DeviceDataAdapter::startSendCardSetter(const SenderDataInfo& set, void (SendCardAccessor::*operation)())
{
    // Common end of the setters that pass a full parameter set. True means the operation was
    // started, not that the card took the value; the cache changes later, in
    // updateSendCardWriteResult().
    if (!sendCardAccessor)
        return false;
    const DeviceBase address = currentWriteDevice();
    // Remembers what was asked for, because the result flags say which setting was written but not
    // its value. It has to be stored before the operation starts, so that the completion finds it.
    sendCardData = set;
    // The operation is called without arguments and works from what the accessor holds, so both
    // the address and the parameter set must be in place before it runs.
    sendCardAccessor->setWriteDevice(address);
    sendCardAccessor->setSendCardDataInfo(set);
    (sendCardAccessor->*operation)();
    return true;
}

bool DeviceDataAdapter::setSourceType(bool fixedSource, int videoSource)
{
    if (!isServerConnected())
        return false;
    // Looked up for the current target, since the number of dual-link inputs and the set-input
    // ability change what is sent. A device without a known capability is refused.
    const DeviceCapability* capability = getDeviceCapability(currentWriteDevice());
    if (!capability)
        return false;
    SenderDataInfo set;
    set.dviMode = fixedSource ? kFixedSourceTypeByte : kUnknownByte;
    // A fixed HDMI source gives dviMode 0x5A, select byte 0x05 and source byte 0x20. Without
    // fixing, the first two are 0xFF and the source byte stays 0x20, so the chosen source is named
    // either way.
    set.dviSelectMode = fixedSource ? inputSelectByteOf(videoSource) : kUnknownByte;
    set.edidSourceType = sourceByteOf(videoSource);
    // Separate settings per part need both the dual-link source and a card with more than one such
    // input; either one alone is not enough.
    set.eachSourceCanSet = videoSource == VideoSourceDualLinkDVI && dualLinkInputCount(capability) > 1;
    set.multipleSourceLayout = hasSetInput(capability);
    return startSendCardSetter(set, &SendCardAccessor::SetSourceType);
}

bool DeviceDataAdapter::setAudioControlMode(int audioMode)
{
    if (!isServerConnected())
        return false;
    // Only the existence of the capability matters here; nothing in it changes the audio request.
    if (!getDeviceCapability(currentWriteDevice()))
        return false;
    SenderDataInfo set;
    // The mode is cut to one byte, and the cache later stores this byte and not the caller's int.
    set.audioControlMode = quint8(audioMode);
    return startSendCardSetter(set, &SendCardAccessor::SetAudioControlMode);
}

// Writes the wanted input format for one source. The set is also what the cached format is rebuilt
// from once the write is reported, so each field that the cache needs must be filled here.
bool DeviceDataAdapter::setEDID(int videoSource, SourceFormatParam format)
{
    if (!isServerConnected())
        return false;
    const DeviceCapability* capability = getDeviceCapability(currentWriteDevice());
    if (!capability)
        return false;
    SenderDataInfo set;
    set.hdEnableMode = quint8(format.getBitDepth());
    set.edidSourceType = sourceByteOf(videoSource);
    set.refreshRate = format.getRefreshRate();
    // Active and total size start out equal. Only a split dual-link input makes them differ below.
    set.activeWidth = format.getWidth();
    set.activeHeight = format.getHeight();
    set.totalWidth4K = format.getWidth();
    set.totalHeight4K = format.getHeight();
    if (videoSource == VideoSourceDualLinkDVI && dualLinkInputCount(capability) > 1) {
        set.eachSourceCanSet = true;
        set.layout4K = quint8(format.getSplitMode());
        const QList<QRect>& regions = format.getSplitRegions();
        // The active size becomes that of the first part while the totals keep the whole input:
        // 3840 x 2160 in four equal parts gives an active size of 1920 x 1080. Without regions the
        // active size stays the whole input.
        if (!regions.isEmpty()) {
            const QRect first = regions.first();
            set.activeWidth = first.right() - first.left() + 1;
            set.activeHeight = first.bottom() - first.top() + 1;
        }
        set.sourceRects = regions;
    }
    set.multipleSourceLayout = hasSetInput(capability);
    set.hdEnableSupported = hasDatabit12(capability);
    return startSendCardSetter(set, &SendCardAccessor::SetEDID);
}

bool DeviceDataAdapter::setIntercept(int videoSource, bool scalingOn, bool autoFullScreen, QRect inputCrop,
                                     QRect outputWindow)
{
    if (!isServerConnected())
        return false;
    if (!getDeviceCapability(currentWriteDevice()))
        return false;
    SenderDataInfo set;
    // Scaling off wins over the full-screen flag. With scaling on, the flag chooses between
    // automatic full screen and the given crop and window.
    set.scalingMode = !scalingOn ? ScalingOff : (autoFullScreen ? ScalingAutoFullScreen : ScalingCropAndWindow);
    // Crop and window are filled in every mode, because the cache update copies them whatever the
    // mode was.
    set.inputCutX = inputCrop.left();
    set.inputCutY = inputCrop.top();
    // QRect::right() is the last column inside the rectangle, so a crop from 100 with right edge
    // 1379 is 1280 wide. Leaving out the + 1 would lose one column here and one row in the height.
    set.inputCutWidth = inputCrop.right() - inputCrop.left() + 1;
    set.inputCutHeight = inputCrop.bottom() - inputCrop.top() + 1;
    set.windowX = outputWindow.left();
    set.windowY = outputWindow.top();
    set.windowWidth = outputWindow.right() - outputWindow.left() + 1;
    set.windowHeight = outputWindow.bottom() - outputWindow.top() + 1;
    set.edidSourceType = sourceByteOf(videoSource);
    return startSendCardSetter(set, &SendCardAccessor::SetIntercept);
}

// Takes all three picture values but sends the hue alone; the others keep the defaults of a new
// set. The cache update does the same and copies only the hue.
bool DeviceDataAdapter::setHue(int videoSource, int contrast, int hue, int saturation)
{
    Q_UNUSED(contrast)
    Q_UNUSED(saturation)
    if (!isServerConnected())
        return false;
    if (!getDeviceCapability(currentWriteDevice()))
        return false;
    SenderDataInfo set;
    set.hue = hue;
    set.edidSourceType = sourceByteOf(videoSource);
    return startSendCardSetter(set, &SendCardAccessor::SetHue);
}

// Counterpart of setHue() for the contrast: the other two values are accepted and ignored, and the
// cached ones stay.
bool DeviceDataAdapter::setContrast(int videoSource, int contrast, int hue, int saturation)
{
    Q_UNUSED(hue)
    Q_UNUSED(saturation)
    if (!isServerConnected())
        return false;
    if (!getDeviceCapability(currentWriteDevice()))
        return false;
    SenderDataInfo set;
    set.contrast = contrast;
    set.edidSourceType = sourceByteOf(videoSource);
    return startSendCardSetter(set, &SendCardAccessor::SetContrast);
}

// Counterpart of setHue() for the saturation, with the same rule for the values it ignores.
bool DeviceDataAdapter::setSaturation(int videoSource, int contrast, int hue, int saturation)
{
    Q_UNUSED(contrast)
    Q_UNUSED(hue)
    if (!isServerConnected())
        return false;
    if (!getDeviceCapability(currentWriteDevice()))
        return false;
    SenderDataInfo set;
    set.saturation = saturation;
    set.edidSourceType = sourceByteOf(videoSource);
    return startSendCardSetter(set, &SendCardAccessor::SetSaturation);
}

// Changes one field in the set that the accessor already holds instead of starting from a new one,
// so the offset of the other axis and the remaining values survive. sendCardData is not touched,
// which is why the cache update reads the offset back from the accessor.
bool DeviceDataAdapter::SetDviOffsetX(int offset)
{
    if (!isServerConnected() || !sendCardAccessor)
        return false;
    const DeviceBase address = currentWriteDevice();
    SenderDataInfo set = sendCardAccessor->SendCardDataInfo();
    set.dviOffsetX = offset;
    sendCardAccessor->setSendCardDataInfo(set);
    sendCardAccessor->SetDviOffsetX(address, offset, false);
    return true;
}

// Same path as SetDviOffsetX(), with the horizontal offset kept from the accessor's set.
bool DeviceDataAdapter::SetDviOffsetY(int offset)
{
    if (!isServerConnected() || !sendCardAccessor)
        return false;
    const DeviceBase address = currentWriteDevice();
    SenderDataInfo set = sendCardAccessor->SendCardDataInfo();
    set.dviOffsetY = offset;
    sendCardAccessor->setSendCardDataInfo(set);
    sendCardAccessor->SetDviOffsetY(address, offset, false);
    return true;
}

// Addresses the device passed in, not the current target, and leaves the target lists and the
// remembered set alone.
bool DeviceDataAdapter::setVideoScreenOffset(DeviceBaseInfo* device, short x, short y)
{
    if (!device || !sendCardAccessor)
        return false;
    sendCardAccessor->setVideoScreenOffset(device->getCommPortName(), uchar(device->getDeviceID()), x, y);
    return true;
}

// Finds the cache record of the device that currentWriteDevice() addresses, so a result is booked
// where the write went. Null when there is no target or no record for it.
DevicePropertyData* DeviceDataAdapter::propertyDataOfFirstOnlineTarget()
{
    if (onlineTargets.isEmpty())
        return nullptr;
    const DeviceBaseInfo* device = onlineTargets.first();
    return findDevicePropertyData(getDeviceKey(device->getCommPortName(), device->getDeviceID()));
}

// Moves a reported sending-card write into the cache of the first online target. The flags are
// tested as one chain, so a result updates the first kind that is set and no other. It relies on
// the target and the remembered set still being those of the write.
void DeviceDataAdapter::updateSendCardWriteResult(const ResultOperationFlags& kinds)
{
    DevicePropertyData* record = propertyDataOfFirstOnlineTarget();
    if (!record)
        return;
    DeviceSourceParam& source = record->sourceParam();
    const int current = source.getCurrentVideoSource();

    if (kinds.contrastSet) {
        // Only an existing entry is changed. A value for a source that has no entry is not cached,
        // whereas the format branches below create one.
        if (source.hasSourceParam(current))
            source.sourceParam(current).setContrast(sendCardData.contrast);
    } else if (kinds.hueSet) {
        if (source.hasSourceParam(current))
            source.sourceParam(current).setHue(sendCardData.hue);
    } else if (kinds.saturationSet) {
        if (source.hasSourceParam(current))
            source.sourceParam(current).setSaturation(sendCardData.saturation);
    } else if (kinds.audioControlSet) {
        source.setAudioSource(sendCardData.audioControlMode);
    } else if (kinds.sourceTypeSet) {
        // The source written becomes the current one, as a source code.
        source.setCurrentVideoSource(DeviceSourceParam::sourceCodeFromSourceByte(sendCardData.edidSourceType));
        // Compares with the mark that setSourceType() put into dviMode: 0x5A gives 1, and the
        // unknown byte used for a source that is not fixed gives 0.
        source.setFixedSource(sendCardData.dviMode == kFixedSourceTypeByte ? 1 : 0);
        // The write ends with a source-information read of that source.
        const SenderDataInfo read = sendCardAccessor ? sendCardAccessor->SendCardDataInfo() : sendCardData;
        // The format is filed under the source that the read reports, taken from the accessor's
        // set and not from the one that was sent.
        const int code = DeviceSourceParam::sourceCodeFromSourceByte(read.edidSourceType);
        SourceFormatParam format = formatOfReadSet(read);
        if (source.hasSourceParam(code)) {
            VideoSourceParam& entry = source.sourceParam(code);
            // The read brings no bit depth, so the cached one is carried over. Without this line
            // each source change would reset the depth.
            format.setBitDepth(entry.getFormat().getBitDepth());
            entry.setFormat(format);
        } else {
            format.setBitDepth(kDefaultBitDepth);
            source.sourceParam(code).setFormat(format);
        }
    } else if (kinds.dviOffsetXWritten) {
        // The offset setters store their value only in the accessor's set, so it is looked up
        // there; sendCardData may still belong to an earlier setting.
        const SenderDataInfo set = sendCardAccessor ? sendCardAccessor->SendCardDataInfo() : sendCardData;
        source.setDviOffsetX(qint16(set.dviOffsetX));
    } else if (kinds.dviOffsetYWritten) {
        const SenderDataInfo set = sendCardAccessor ? sendCardAccessor->SendCardDataInfo() : sendCardData;
        source.setDviOffsetY(qint16(set.dviOffsetY));
    } else if (kinds.scalingWritten) {
        VideoSourceParam& entry = source.sourceParam(current);
        // Both active modes count as scaling on, and only the full-screen one sets the second
        // flag. This reverses the choice made in setIntercept().
        entry.setScalingOn(sendCardData.scalingMode == ScalingAutoFullScreen
                           || sendCardData.scalingMode == ScalingCropAndWindow);
        entry.setAutoFullScreen(sendCardData.scalingMode == ScalingAutoFullScreen);
        // Gives back the rectangle that the setter was called with: left 100 and width 1280 become
        // the right edge 1379 again.
        entry.setInputCrop(cornersOf(sendCardData.inputCutX, sendCardData.inputCutY, sendCardData.inputCutWidth,
                                     sendCardData.inputCutHeight));
        entry.setOutputWindow(cornersOf(sendCardData.windowX, sendCardData.windowY, sendCardData.windowWidth,
                                        sendCardData.windowHeight));
    } else if (kinds.edidWritten) {
        // The format belongs to the source it was written for.
        const int code = sendCardData.edidSourceType == kUnknownByte
                             ? current
                             : DeviceSourceParam::sourceCodeFromSourceByte(sendCardData.edidSourceType);
        // Rebuilt from the values sent, since nothing is read back after this write.
        SourceFormatParam format;
        format.setSplitMode(sendCardData.layout4K);
        format.setRefreshRate(roundedRate(sendCardData.refreshRate));
        format.setBitDepth(sendCardData.hdEnableMode);
        // The whole input; for a split input the parts follow below.
        format.setWidth(sendCardData.totalWidth4K);
        format.setHeight(sendCardData.totalHeight4K);
        // For a split input these are the size of one part, and the grid below is made of equal
        // parts of that size.
        const int width = sendCardData.activeWidth;
        const int height = sendCardData.activeHeight;
        const int rows = isColumnSplit(sendCardData.layout4K) ? 4 : 2;
        const int columns = isColumnSplit(sendCardData.layout4K) ? 1 : 2;
        QList<QRect> regions;
        // Parts are listed row by row. Four of 1920 x 1080 start at (0,0), (1920,0), (0,1080) and
        // (1920,1080); in a column mode, parts 540 high start at y 0, 540, 1080 and 1620.
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                regions.append(cornersOf(c * width, r * height, width, height));
        }
        format.setSplitRegions(regions);
        source.sourceParam(code).setFormat(format);
    }
}

// ---- receiving-card commands --------------------------------------------------

bool DeviceDataAdapter::sendReceivingCardCommand(const ScanBoardMsg& message,
                                                 void (ScannerAccessor::*operation)(ScanBoardMsg),
                                                 ReceivingCardCommand kind)
{
    // Every receiving-card command passes here. True means the send was started; what the cards
    // answered comes later as a result.
    if (!isServerConnected() || !scannerAccessor)
        return false;
    // The accessor refuses a second send while one runs; taking this one's
    // message as lastScanBoardMsg would let the running send's result
    // update the cache with the wrong values.
    if (scannerAccessor->isSending()) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: a receiving-card send is running; the command is refused");
        return false;
    }
    // Built anew for each command, so a changed selection takes effect with the next send.
    const QList<DeviceBase> addresses = buildWriteDeviceList();
    // Only settings are remembered for the cache and take the backup records along. Self-test and
    // mapping commands leave lastScanBoardMsg as it was, because they show something on the screen
    // without changing a cached value.
    if (kind == ReceivingCardCommand::Setting) {
        lastScanBoardMsg = message;
        scannerAccessor->setSysBackupInfoList(getSysBackInfoList());
    }
    // The operation receives the message but not the targets, so the address list has to be set
    // before the call.
    scannerAccessor->setWriteDeviceList(addresses);
    (scannerAccessor->*operation)(message);
    return true;
}

bool DeviceDataAdapter::SendGlobalBrightness(int brightness)
{
    ScanBoardMsg message;
    // The value is cut to one byte: 255 is the largest that survives, and 300 would arrive as 44.
    // The same holds for the colour brightnesses below.
    message.globalBrightness = quint8(brightness);
    return sendReceivingCardCommand(message, &ScannerAccessor::SendGlobalBrightness, ReceivingCardCommand::Setting);
}

bool DeviceDataAdapter::SendRBrightness(int value)
{
    ScanBoardMsg message;
    message.redBrightness = quint8(value);
    return sendReceivingCardCommand(message, &ScannerAccessor::SendRBrightness, ReceivingCardCommand::Setting);
}

bool DeviceDataAdapter::SendGBrightness(int value)
{
    ScanBoardMsg message;
    message.greenBrightness = quint8(value);
    return sendReceivingCardCommand(message, &ScannerAccessor::SendGBrightness, ReceivingCardCommand::Setting);
}

bool DeviceDataAdapter::SendBBrightness(int value)
{
    ScanBoardMsg message;
    message.blueBrightness = quint8(value);
    return sendReceivingCardCommand(message, &ScannerAccessor::SendBBrightness, ReceivingCardCommand::Setting);
}

// Sends one value for all three colours in a single command. The cache update has its own case for
// three colours written together, which keeps the result from being booked as one colour.
bool DeviceDataAdapter::SendALLBrightness(uchar value)
{
    ScanBoardMsg message;
    message.redBrightness = value;
    message.greenBrightness = value;
    message.blueBrightness = value;
    return sendReceivingCardCommand(message, &ScannerAccessor::SendALLBrightness, ReceivingCardCommand::Setting);
}

bool DeviceDataAdapter::SendenableBitCmd(int value)
{
    ScanBoardMsg message;
    // Any value other than 0 switches the mode on.
    message.bitMode18 = value != 0;
    return sendReceivingCardCommand(message, &ScannerAccessor::SendenableBitCmd, ReceivingCardCommand::Setting);
}

bool DeviceDataAdapter::SendBitCrispViewCmd(int mode, int value)
{
    ScanBoardMsg message;
    // The mode is only a switch, while the value is passed on unchanged as the level.
    message.crispViewOn = mode != 0;
    message.crispViewLevel = value;
    return sendReceivingCardCommand(message, &ScannerAccessor::SendBitCrispViewCmd, ReceivingCardCommand::Setting);
}

// Needs a card that has been read before, and is refused without one even when the link is up.
bool DeviceDataAdapter::SendGammaValue(int gamma)
{
    if (!isServerConnected())
        return false;
    // The gamma table is computed from the parameters of a card read back.
    if (!receivingCardBaseMessage)
        return false;
    // Works on a copy, so the parameters read from the card stay as they were for the next gamma
    // or gain command.
    ScanBoardMsg message(*receivingCardBaseMessage);
    message.gammaValue = quint8(gamma);
    return sendReceivingCardCommand(message, &ScannerAccessor::SendGammaValue, ReceivingCardCommand::Setting);
}

// Starts from the card read back, like SendGammaValue(), and replaces only the three gains, so the
// other parameters go along as read.
bool DeviceDataAdapter::SendGainValue(int redGain, int greenGain, int blueGain)
{
    if (!isServerConnected())
        return false;
    if (!receivingCardBaseMessage)
        return false;
    ScanBoardMsg message(*receivingCardBaseMessage);
    // The gains are cut to 16 bits without a range check, and -1 would turn into 65535. Callers
    // must therefore not pass on the "not found" result of lookupGainStep().
    message.redGain = quint16(redGain);
    message.greenGain = quint16(greenGain);
    message.blueGain = quint16(blueGain);
    return sendReceivingCardCommand(message, &ScannerAccessor::SendGainValue, ReceivingCardCommand::Setting);
}

bool DeviceDataAdapter::sendColorTempValue(int temperature, int red, int green, int blue)
{
    ScanBoardMsg message;
    // The temperature travels in spareValue, and the cache update takes it from there again, so
    // both places must keep using this field. The three brightnesses are the colour mix that
    // belongs to it.
    message.spareValue = quint32(temperature);
    message.redBrightness = quint8(red);
    message.greenBrightness = quint8(green);
    message.blueBrightness = quint8(blue);
    return sendReceivingCardCommand(message, &ScannerAccessor::sendColorTempValue, ReceivingCardCommand::Setting);
}

bool DeviceDataAdapter::SendSelfTestCmd(int pattern, int second, int third)
{
    if (!isServerConnected())
        return false;
    // Pattern, black screen and freeze; a 255 picks its part alone.
    ScanBoardMsg message;
    message.selfTestModeValue = quint8(pattern);
    message.killModeValue = quint8(second);
    message.lockModeValue = quint8(third);
    // The second value is tested first. (0, 255, 0) marks the black-screen part alone, (0, 255,
    // 255) adds the freeze part, and (0, 0, 255) marks the freeze part alone.
    if (second == kSelfTestOnly) {
        message.sendKillMode = true;
        message.sendLockMode = third == kSelfTestOnly;
    } else if (third == kSelfTestOnly) {
        // Reached only when the second value is not 255, so the freeze part goes out by itself.
        message.sendLockMode = true;
    } else if (second == 0 && third == 0) {
        // With both at 0 all three parts are marked: (3, 0, 0) shows pattern 3 and sends 0 for
        // black screen and freeze in the same command.
        message.sendSelfTestMode = true;
        message.sendKillMode = true;
        message.sendLockMode = true;
    }
    return sendReceivingCardCommand(message, &ScannerAccessor::SendSelfTestCmd, ReceivingCardCommand::Pattern);
}

bool DeviceDataAdapter::SendMappingCmd(bool on)
{
    ScanBoardMsg message;
    // Marks the mapping part as present, apart from the on or off value, so that switching it off
    // is still a command of its own.
    message.sendMapping = true;
    message.mappingOn = on;
    return sendReceivingCardCommand(message, &ScannerAccessor::SendMappingCmd, ReceivingCardCommand::Pattern);
}

// Sends nothing to a card. The state is passed through lastScanBoardMsg because the cache refresh
// takes its values from there, and the null flags skip all the branches for written values.
bool DeviceDataAdapter::updateCorrectionState(int state)
{
    lastScanBoardMsg = ScanBoardMsg();
    lastScanBoardMsg.correctionType = state;
    refreshScanBoardParamCache(nullptr, CacheOnlyField::CalibrationState);
    return true;
}

// Same path as updateCorrectionState(), with the colour switch as the only field that reaches the
// cache.
bool DeviceDataAdapter::updateColorSwitchState(int state)
{
    lastScanBoardMsg = ScanBoardMsg();
    lastScanBoardMsg.colorRestoreOn = state != 0;
    refreshScanBoardParamCache(nullptr, CacheOnlyField::ColorSwitch);
    return true;
}

// Entry for reported writes. With the field set to None, the calibration state and the colour
// switch stay as they are.
void DeviceDataAdapter::updateScanBoardParamCacheOfTargets(const ResultOperationFlags* kinds)
{
    refreshScanBoardParamCache(kinds, CacheOnlyField::None);
}

// Applies one change to the cached cards of all targets. The flags describe a reported write, the
// field a change of the cache alone; each caller uses one of the two.
void DeviceDataAdapter::refreshScanBoardParamCache(const ResultOperationFlags* kinds, CacheOnlyField field)
{
    const ScanBoardMsg& sent = lastScanBoardMsg;
    auto update = [&](ScanBoardParam& entry) {
        if (kinds) {
            const bool red = kinds->redBrightnessWritten;
            const bool green = kinds->greenBrightnessWritten;
            const bool blue = kinds->blueBrightnessWritten;
            // The combined cases must stand before the single colours. If blue were tested first,
            // a write of all three colours would store blue and leave red and green with their old
            // values.
            if (kinds->colorTempRedWritten && kinds->colorTempVRedWritten && kinds->colorTempGreenWritten
                && kinds->colorTempBlueWritten) {
                // A colour temperature also sets the brightnesses it was mixed from, so the cache
                // takes all four values together.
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

    // A device target covers all its cards, so each cached entry of its record is changed.
    for (const DeviceBaseInfo* device : qAsConst(onlineTargets)) {
        DevicePropertyData* record =
            findDevicePropertyData(getDeviceKey(device->getCommPortName(), device->getDeviceID()));
        if (!record)
            continue;
        for (auto it = record->scanBoardParams().begin(); it != record->scanBoardParams().end(); ++it)
            update(it.value());
    }
    for (const PortInfo* port : qAsConst(targetPorts)) {
        DevicePropertyData* record = findDevicePropertyData(getDeviceKey(port->getCommPortName(), port->getDeviceID()));
        if (!record)
            continue;
        const QString portPart = QString::number(port->getPortIndex());
        for (auto it = record->scanBoardParams().begin(); it != record->scanBoardParams().end(); ++it) {
            // Entries are keyed with the port before the first dash. Comparing that whole part
            // keeps port 1 from matching an entry such as "12-3", which a test on the first
            // character would let through.
            if (it.key().section(QLatin1Char('-'), 0, 0) == portPart)
                update(it.value());
        }
    }
    for (const CabinetInfo* cabinet : qAsConst(targetCabinets)) {
        const DeviceBaseInfo* device = cabinet->getDeviceInfo();
        if (!device)
            continue;
        DevicePropertyData* record =
            findDevicePropertyData(getDeviceKey(device->getCommPortName(), device->getDeviceID()));
        if (!record)
            continue;
        // Looked up with find(), so a card that has no cached entry is skipped and no empty entry
        // is made for it.
        auto it = record->scanBoardParams().find(getCabinetKey(cabinet->getUnPortID(), cabinet->getUnConnectID()));
        if (it != record->scanBoardParams().end())
            update(it.value());
    }
}

// ---- saving and the synchronisation control block ---------------------------

void DeviceDataAdapter::saveParametersToHW(QList<DeviceBaseInfo*> devices, QList<CabinetInfo*> cabinets)
{
    saveSendCardParameters(devices);
    saveScanBoardParameters(devices, cabinets);
}

// Offline and null devices are left out. The list may end up empty and is handed over all the
// same.
void DeviceDataAdapter::saveSendCardParameters(QList<DeviceBaseInfo*> devices)
{
    if (!sendCardAccessor)
        return;
    QList<DeviceBase> addresses;
    for (const DeviceBaseInfo* device : qAsConst(devices)) {
        if (device && device->getDevOnlineState() == 1)
            addresses.append(
                addressOf(device->getCommPortName(), quint8(device->getDeviceID()), kAllPorts, kAllCards));
    }
    sendCardAccessor->SaveParameter(addresses);
}

// Gathers whole devices and single cabinets into one address list. A cabinet counts as reachable
// when the device it hangs on is online.
void DeviceDataAdapter::saveScanBoardParameters(QList<DeviceBaseInfo*> devices, QList<CabinetInfo*> cabinets)
{
    if (!scannerAccessor)
        return;
    QList<DeviceBase> addresses;
    for (const DeviceBaseInfo* device : qAsConst(devices)) {
        if (device && device->getDevOnlineState() == 1)
            addresses.append(
                addressOf(device->getCommPortName(), quint8(device->getDeviceID()), kAllPorts, kAllCards));
    }
    for (const CabinetInfo* cabinet : qAsConst(cabinets)) {
        const DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        if (device && device->getDevOnlineState() == 1)
            addresses.append(addressOf(device->getCommPortName(), quint8(device->getDeviceID()),
                                       quint8(cabinet->getUnPortID()), cabinet->getUnConnectID()));
    }
    // Replaces the accessor's target list. That does not disturb later settings, because
    // sendReceivingCardCommand() sets the list again before each send.
    scannerAccessor->setWriteDeviceList(addresses);
    scannerAccessor->SaveScanBoardParameter();
}

// Sends one save per communication port, addressed with wildcards for sender, port and card, so
// the cabinets only decide which ports are used.
void DeviceDataAdapter::sendScannerSaveCmd(QList<CabinetInfo*> cabinets)
{
    QStringList portNames;
    for (const CabinetInfo* cabinet : qAsConst(cabinets)) {
        const DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        // Each port name is kept once, in order of first appearance; a second command for it would
        // repeat the same save.
        if (device && !portNames.contains(device->getCommPortName()))
            portNames.append(device->getCommPortName());
    }
    if (!scannerAccessor || portNames.isEmpty()) {
        // Nothing to save: the caller still hears the end, from the event loop.
        QTimer::singleShot(0, this, [this]() { emit signal_scannerSaveParamCompleted(scannerAccessor); });
        return;
    }
    // The last argument marks the final command. Cabinets on COM3, COM3 and COM4 give two
    // commands, false for COM3 and true for COM4.
    for (int i = 0; i < portNames.size(); ++i)
        scannerAccessor->sendScannerSaveCmd(addressOf(portNames.at(i), kAllSenders, kAllPorts, kAllCards),
                                            i == portNames.size() - 1);
}

// Common way out for the requests that this class builds itself. The result says whether the lane
// took the request; the outcome comes through the callback into CompletedSaveFlash().
bool DeviceDataAdapter::sendCardOperationRequest(PackageBase* request, const QString& tag)
{
    if (!request)
        return false;
    // The lane is made at the first request and kept. It is pointed at the present proxy before
    // each send, since a request on a replaced proxy would go over a link that is no longer used.
    if (!m_cardLane)
        m_cardLane = new RequestLane(proxy, this);
    else if (m_cardLane->proxy() != proxy)
        m_cardLane->setProxy(proxy);
    return m_cardLane->send(
        request, [this](const RequestReply& reply) { CompletedSaveFlash(nullptr, reply.package); }, tag);
}

// False without a link or a device, and otherwise what the lane answered. The tag goes both into
// the package and to the lane, and the package's tag names the request in the log when it fails.
bool DeviceDataAdapter::sendSaveFlashCommand(DeviceBaseInfo* device)
{
    if (!proxy || !device)
        return false;
    return sendCardOperationRequest(
        TGProtocolParser::writeSaveSendCardsParameters(device->getCommPortName(), uchar(device->getDeviceID()),
                                                       kSaveTimeoutMs, kTagSaveSendCards, false),
        kTagSaveSendCards);
}

bool DeviceDataAdapter::sendSyncControlInfo(DeviceBaseInfo* device, bool enable, int first, int second)
{
    if (!proxy || !device)
        return false;
    // The flag, then the two values as 16-bit little-endian numbers whose high bytes are 0.
    QByteArray data(5, '\0');
    // Five bytes in all: enable with 5 and 10 gives 01 05 00 0A 00. Only the low byte of each
    // value is sent, so both must lie between 0 and 255.
    data[0] = char(enable ? 1 : 0);
    data[1] = char(first & 0xFF);
    data[3] = char(second & 0xFF);
    return sendCardOperationRequest(
        TGProtocolParser::WriteApplyScreenInfoFlag(device->getCommPortName(), uchar(device->getDeviceID()),
                                                   kSyncControlTimeoutMs, false, kTagSyncControl, data),
        kTagSyncControl);
}

void DeviceDataAdapter::CompletedSaveFlash(void* token, PackageBase* package)
{
    Q_UNUSED(token)
    // The request lane owns and frees the package; only its outcome is logged.
    if (!package)
        qCWarning(lcScreenSend, "DeviceDataAdapter: a save or sync control request got no reply");
    else if (!package->isPackageSuccess())
        qCWarning(lcScreenSend).noquote() << "DeviceDataAdapter: the request" << package->getTag() << "failed";
}

// ---- mirror and flip walks ----------------------------------------------------

void DeviceDataAdapter::readMirrorData(QMap<QString, QList<DeviceBaseInfo*>> devices)
{
    // The walks share their positions and the accessor's mirror steps: a
    // second walk would take over the replies of the running one.
    if (m_mirrorWalk != MirrorWalk::None) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: a mirror walk is running; the read is refused");
        // Emitted before this call returns, so a caller has to connect to the signal before
        // starting the walk. The running walk is not touched.
        emit signal_readMirrorEnd(false);
        return;
    }
    // The map is copied but the devices in it are not. They must stay alive until
    // signal_readMirrorEnd, since each step reads its device again.
    if (mirrorReadMap != devices)
        mirrorReadMap = devices;
    mirrorWalkPort = 0;
    mirrorWalkDevice = 0;
    // Set before the first request, because the reply slot drops anything that arrives while no
    // read walk is marked.
    m_mirrorWalk = MirrorWalk::Read;
    readMirrorAtWalkPosition();
}

// Does one step and returns; the reply advances the position and calls this again. With COM1
// holding A and B, COM2 empty and COM3 holding C, the reads go A, B, C in key order, then the walk
// ends with true. An empty map ends at once, also with true.
void DeviceDataAdapter::readMirrorAtWalkPosition()
{
    const QStringList ports = mirrorReadMap.keys();
    // Ports without devices have nothing to read.
    while (mirrorWalkPort < ports.size() && mirrorWalkDevice >= mirrorReadMap.value(ports.at(mirrorWalkPort)).size()) {
        ++mirrorWalkPort;
        mirrorWalkDevice = 0;
    }
    if (mirrorWalkPort >= ports.size()) {
        finishMirrorRead(true);
        return;
    }
    const QString port = ports.at(mirrorWalkPort);
    const DeviceBaseInfo* device = mirrorReadMap.value(port).at(mirrorWalkDevice);
    if (!device || !sendCardAccessor) {
        qCWarning(lcScreenSend).noquote() << "DeviceDataAdapter: no device at" << port << mirrorWalkDevice
                                          << "- the mirror read ends";
        finishMirrorRead(false);
        return;
    }
    // Armed before the request goes out. If the walk ended inside that call, arming afterwards
    // would leave a timer running for a walk that is already over.
    armMirrorWatchdog();
    sendCardAccessor->ReadMirrorFlip1_3(port, uchar(device->getDeviceID()));
}

// Receives both halves of a device's mirror state, stores them under port and device number, and
// moves the walk on.
void DeviceDataAdapter::slot_completedMirrorData(quint8 ports1to3, quint8 ports4to6)
{
    // Replies that come after the walk has ended, for instance after a time-out, are dropped, so
    // they cannot move the position of a later write walk.
    if (m_mirrorWalk != MirrorWalk::Read)
        return;
    const QStringList ports = mirrorReadMap.keys();
    if (mirrorWalkPort < ports.size()) {
        const QString port = ports.at(mirrorWalkPort);
        const QList<DeviceBaseInfo*> devices = mirrorReadMap.value(port);
        if (mirrorWalkDevice < devices.size() && devices.at(mirrorWalkDevice))
            mirrorResult[port][quint8(devices.at(mirrorWalkDevice)->getDeviceID())] = {ports1to3, ports4to6};
    }
    // Moves on by one device; stepping over to the next port is left to
    // readMirrorAtWalkPosition().
    ++mirrorWalkDevice;
    readMirrorAtWalkPosition();
}

// Starting a running timer restarts it, so the limit holds for each step and not for the whole
// walk, however many devices that has.
void DeviceDataAdapter::armMirrorWatchdog()
{
    if (!m_mirrorWatchdog) {
        m_mirrorWatchdog = new QTimer(this);
        m_mirrorWatchdog->setSingleShot(true);
        connect(m_mirrorWatchdog, &QTimer::timeout, this, &DeviceDataAdapter::mirrorWalkTimedOut);
    }
    // A step is two requests, each ended by its lane at its time-out plus
    // the link's margin and the lane's grace: only a lost report is later.
    const int request = qMax(kMirrorRequestTimeoutMs, LinkSettings::timeoutFloorMs())
                        + LinkSettings::timeoutMarginMs() + RequestLane::DefaultGraceMs;
    // With a floor of at most 3000 ms, a margin of m and a grace of g, this is 2 x (3000 + m + g)
    // + 1000, or 7000 + 2m + 2g ms. A shorter limit could end a step whose requests are still
    // within their own time.
    m_mirrorWatchdog->start(2 * request + kMirrorWatchdogSlackMs);
}

void DeviceDataAdapter::mirrorWalkTimedOut()
{
    // A time-out already under way when the walk ends must not report a second end.
    if (m_mirrorWalk == MirrorWalk::None)
        return;
    qCWarning(lcScreenSend, "DeviceDataAdapter: a mirror walk step got no answer; the walk ends");
    if (m_mirrorWalk == MirrorWalk::Read)
        finishMirrorRead(false);
    else
        finishMirrorWrite(false);
}

void DeviceDataAdapter::finishMirrorRead(bool ok)
{
    if (m_mirrorWatchdog)
        m_mirrorWatchdog->stop();
    // Cleared before the signals, so that a receiver may start the next walk from its slot of the
    // end signal; with the old state still set it would be refused.
    m_mirrorWalk = MirrorWalk::None;
    // Sent after a failure too, with the devices read up to then, and before the end signal, so
    // that receivers have the data when they learn the outcome.
    emit signal_allMirrorData(mirrorResult);
    emit signal_readMirrorEnd(ok);
}

// All entries are checked before the first one is sent, so a bad entry for the last device cannot
// leave the earlier ones already written.
void DeviceDataAdapter::writeMirrorData(QMap<QString, QMap<quint8, QList<quint8>>> values)
{
    if (m_mirrorWalk != MirrorWalk::None) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: a mirror walk is running; the write is refused");
        emit signal_writeMirrorEnd(false);
        return;
    }
    // Each device takes two bytes (ports 1 to 3, then 4 to 6); a shorter
    // entry would leave a device half written.
    for (auto port = values.constBegin(); port != values.constEnd(); ++port) {
        for (auto device = port->constBegin(); device != port->constEnd(); ++device) {
            if (device->size() < 2) {
                qCWarning(lcScreenSend).noquote()
                    << "DeviceDataAdapter: the mirror values of" << port.key() << int(device.key())
                    << "hold" << device->size() << "bytes, two are needed; nothing is written";
                emit signal_writeMirrorEnd(false);
                return;
            }
        }
    }
    // The values are kept as a copy, so the caller's map may go while the walk is still running.
    if (mirrorWriteMap != values)
        mirrorWriteMap = values;
    mirrorWalkPort = 0;
    mirrorWalkDevice = 0;
    m_mirrorWalk = MirrorWalk::Write;
    writeMirrorAtWalkPosition();
}

// Counterpart of the read step: skips ports without devices, sends the values of one device and
// waits for slot_completedCurPortEnd() to go on.
void DeviceDataAdapter::writeMirrorAtWalkPosition()
{
    const QStringList ports = mirrorWriteMap.keys();
    while (mirrorWalkPort < ports.size() && mirrorWalkDevice >= mirrorWriteMap.value(ports.at(mirrorWalkPort)).size()) {
        ++mirrorWalkPort;
        mirrorWalkDevice = 0;
    }
    if (mirrorWalkPort >= ports.size()) {
        finishMirrorWrite(true);
        return;
    }
    if (!sendCardAccessor) {
        finishMirrorWrite(false);
        return;
    }
    const QString port = ports.at(mirrorWalkPort);
    const QMap<quint8, QList<quint8>> devices = mirrorWriteMap.value(port);
    // The position counts along the sorted device numbers, which stay the same during the walk
    // because the map is not changed until the next one starts.
    const quint8 deviceIndex = devices.keys().at(mirrorWalkDevice);
    QList<uchar> values = devices.value(deviceIndex);
    armMirrorWatchdog();
    sendCardAccessor->writeMirrorFlipPort1_3(port, deviceIndex, values);
}

// Success moves on to the next device; a failure ends the walk. Devices written before the failure
// keep their new values, as nothing here takes them back.
void DeviceDataAdapter::slot_completedCurPortEnd(bool ok)
{
    if (m_mirrorWalk != MirrorWalk::Write)
        return;
    if (!ok) {
        finishMirrorWrite(false);
        return;
    }
    ++mirrorWalkDevice;
    writeMirrorAtWalkPosition();
}

void DeviceDataAdapter::finishMirrorWrite(bool ok)
{
    if (m_mirrorWatchdog)
        m_mirrorWatchdog->stop();
    // Cleared before the signal, as in finishMirrorRead(), so that a receiver can start another
    // walk at once.
    m_mirrorWalk = MirrorWalk::None;
    emit signal_writeMirrorEnd(ok);
}

void DeviceDataAdapter::cardOperationFailed(const ResultDataOfDevice& result)
{
    // A failed mirror read or write comes as a failed device read or write
    // of the sending-card accessor, and ends the walk that waits for it. A
    // result carries no tag: a base-information read of a refresh failing
    // while a read walk runs ends the walk too, which is better than a walk
    // that never ends.
    if (m_mirrorWalk == MirrorWalk::None || !result.operationFlags.deviceInfoRead)
        return;
    // The direction must match as well: a failed read during a write walk belongs to something
    // else and must not end it.
    if (m_mirrorWalk == MirrorWalk::Read && !result.isWrite())
        finishMirrorRead(false);
    else if (m_mirrorWalk == MirrorWalk::Write && result.isWrite())
        finishMirrorWrite(false);
}

// ---- gain conversions ---------------------------------------------------------

namespace {

// The chip's configuration when it has a gain to convert, else null.
std::unique_ptr<ChipRegistorConfigBase> gainConfigOf(int chipType)
{
    // The created configuration is owned here, so it is freed on each way out, also when it turns
    // out to have no gain.
    std::unique_ptr<ChipRegistorConfigBase> config(
        GainCaculatorAccessor::CreateRegistorConfig(static_cast<VellEnumDefine::ChipType>(chipType)));
    // A non-null result promises a chipInfo that supports gain, so the callers use
    // config->chipInfo without checking it again.
    if (!config || !config->chipInfo || !config->chipInfo->supportsGain)
        return nullptr;
    return config;
}

} // namespace

bool DeviceDataAdapter::isChipSupportGain(int chipType)
{
    return gainConfigOf(chipType) != nullptr;
}

// Looks up one row of the step table. -1 means the step is not in it, and the caller's current is
// then left as it was. If step 7 holds gain 40 and current 12.5, the call returns 40 and sets
// current to 12.5.
int DeviceDataAdapter::lookupGainStep(int step, const CurrentGainStepInfo& table, float& current)
{
    const auto it = table.steps.constFind(step);
    if (it == table.steps.constEnd())
        return -1;
    current = it->current;
    return it->gain;
}

// Converts starting from the gains, each colour by itself. For a chip without gain the record
// stays as it was, and nothing is returned to say so.
void DeviceDataAdapter::calcCurrentByGain(ChipGainRecord& record)
{
    const std::unique_ptr<ChipRegistorConfigBase> config = gainConfigOf(record.chipType);
    if (!config)
        return;
    config->gainToCurrent(record.blueGain, record.blueStep, record.blueCurrent);
    config->gainToCurrent(record.greenGain, record.greenStep, record.greenCurrent);
    config->gainToCurrent(record.redGain, record.redStep, record.redCurrent);
    record.stepCount = config->chipInfo->stepInfo.stepCount;
}

// Goes the other way, from the steps in the record to gain and current by table lookup. False can
// mean a partial result: with only the blue step missing, green and red are converted, blue keeps
// its old pair, and the call returns false.
bool DeviceDataAdapter::calcGainByCurrent(ChipGainRecord& record)
{
    const std::unique_ptr<ChipRegistorConfigBase> config = gainConfigOf(record.chipType);
    if (!config)
        return false;
    const CurrentGainStepInfo& table = config->chipInfo->stepInfo;
    bool complete = true;
    // A step outside the table keeps the colour's gain and current (a gain
    // of -1 would reach the card as the largest gain).
    auto convert = [&](int step, qint32& gain, float& current) {
        float found = current;
        const int value = lookupGainStep(step, table, found);
        if (value < 0) {
            complete = false;
            return;
        }
        // Both are assigned only after the lookup has succeeded, so gain and current of a colour
        // belong to the same step.
        gain = value;
        current = found;
    };
    convert(record.blueStep, record.blueGain, record.blueCurrent);
    convert(record.greenStep, record.greenGain, record.greenCurrent);
    convert(record.redStep, record.redGain, record.redCurrent);
    return complete;
}

// Puts all three colours on the chip's default step; the steps and currents already in the record
// are not read. On failure the record is left unchanged, because nothing is assigned before the
// lookup has succeeded.
bool DeviceDataAdapter::calcAllGainByCurrent(ChipGainRecord& record)
{
    const std::unique_ptr<ChipRegistorConfigBase> config = gainConfigOf(record.chipType);
    if (!config)
        return false;
    const int step = config->defaultStep();
    float current = 0.0f;
    const int gain = lookupGainStep(step, config->chipInfo->stepInfo, current);
    if (gain < 0) {
        qCWarning(lcScreenSend, "DeviceDataAdapter: chip type %d has no gain for its default step %d; the gains stay",
                  int(record.chipType), step);
        return false;
    }
    record.redStep = record.greenStep = record.blueStep = step;
    record.redGain = record.greenGain = record.blueGain = gain;
    record.redCurrent = record.greenCurrent = record.blueCurrent = current;
    record.stepCount = config->chipInfo->stepInfo.stepCount;
    return true;
}
