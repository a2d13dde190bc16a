// SendCardAccessor: video adjustment, source selection, base information and scaling.

#include "SendCardAccessor.h"

#include "LinkClientLog.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"
#include "VellCurrencyCommon.h"

namespace {

constexpr int kWriteTimeoutMs = 3000;
constexpr int kReadTimeoutMs = 5000;
// Time limit for the MCU program and HD-enable reads; the other reads here are given the longer
// one.
constexpr int kShortReadTimeoutMs = 3000;

// The video adjustment block is read from its first register, contrast
// (0x13050002); saturation (0x13050004) and hue (0x13050005-06) follow at
// the distances their write registers have from it.
constexpr int kContrastAt = 0;
constexpr int kSaturationAt = 2;
// Hue takes two bytes, offsets 3 and 4, so a complete adjustment block has at least five.
constexpr int kHueAt = 3;

// Controller base information.
constexpr int kAudioControlAt = 0x0B;
constexpr int kDviModeAt = 0x22;
constexpr int kDviSelectAt = 0x23;
constexpr int kDviOffsetXAt = 0x28;
constexpr int kDviOffsetYAt = 0x2A;
constexpr int kActiveWidthAt = 0x46;
constexpr int kActiveHeightAt = 0x48;
constexpr int kByte4CAt = 0x4C;
// The highest offset used in this block, so the length check in CompletedReadDeviceInfos is made
// against it alone. A field added beyond it needs that check moved along.
constexpr int kEdidSourceTypeAt = 0x4F;

// Reads an unsigned little-endian 16-bit value, result 0 to 65535: bytes 80 07 give 0x0780 = 1920.
// The caller has to make sure that at + 1 lies inside the block.
int get16(const QByteArray& block, int at)
{
    // The quint8 casts matter where char is signed: a low byte of 0x80 would otherwise widen to
    // -128 and its sign bits would swamp the high byte in the OR.
    return int(quint8(block.at(at))) | int(quint8(block.at(at + 1))) << 8;
}

// Counterpart of get16, low byte first: 300 = 0x012C is stored as 2C 01. It overwrites bytes in
// place, so the callers create the array at its full size first.
void put16(QByteArray* block, int at, int value)
{
    (*block)[at] = char(value & 0xFF);
    (*block)[at + 1] = char((value >> 8) & 0xFF);
}

// Width, height, x, y; the low 16 bits of each.
QByteArray rectBytes(int x, int y, int width, int height)
{
    // Example: x 10, y 20, width 1920, height 1080 become 80 07 38 04 0A 00 14 00. Size comes
    // before position, unlike the parameter order, and CompletedDeviceInterceptInfos unpacks cut
    // and window replies by the same layout.
    QByteArray bytes(8, '\0');
    put16(&bytes, 0, width);
    put16(&bytes, 2, height);
    put16(&bytes, 4, x);
    put16(&bytes, 6, y);
    return bytes;
}

} // namespace

void SendCardAccessor::SetContrast()
{
    // Contrast travels as one byte in two's complement: -5 goes out as 0xFB, and the read-back
    // through qint8 turns it into -5 again. Only -128 to 127 survive that round trip.
    send(TGProtocolParser::Set_VideoContrastData(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                 kWriteTimeoutMs, m_tagVideoContrastData, false,
                                                 QByteArray(1, char(m_dataInfo.contrast & 0xFF))),
         m_tagVideoContrastData, &SendCardAccessor::CompletedParameterInfos);
}

void SendCardAccessor::SetHue()
{
    QByteArray data(2, '\0');
    put16(&data, 0, m_dataInfo.hue);
    send(TGProtocolParser::Set_VideoHueData(m_writeDevice.portName, m_writeDevice.senderIndex, kWriteTimeoutMs,
                                            m_tagVideoHueData, false, data),
         m_tagVideoHueData, &SendCardAccessor::CompletedParameterInfos);
}

void SendCardAccessor::SetSaturation()
{
    // One byte in the same signed form as contrast, whereas hue is sent as two.
    send(TGProtocolParser::Set_VideoSaturationData(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                   kWriteTimeoutMs, m_tagVideoSaturationData, false,
                                                   QByteArray(1, char(m_dataInfo.saturation & 0xFF))),
         m_tagVideoSaturationData, &SendCardAccessor::CompletedParameterInfos);
}

// Fetches contrast, saturation and hue in one request. It also serves as the last step of the
// scaling read when adjustColorParam is set, and its reply goes to CompletedReadDeviceInfos, which
// then makes the final report for that chain too.
void SendCardAccessor::ReadAllParameter()
{
    send(TGProtocolParser::Read_VideoAllData(m_writeDevice.portName, m_writeDevice.senderIndex, kReadTimeoutMs,
                                             m_tagReadVideoAllData),
         m_tagReadVideoAllData, &SendCardAccessor::CompletedReadDeviceInfos);
}

// Starts a chain driven by CompletedDeviceInfos: DVI mode, then DVI select, then ReadEDIDOpr. The
// select value is taken from m_dataInfo only when the mode write has been answered, so both fields
// have to be set before the call and left alone until then.
void SendCardAccessor::SetSourceType()
{
    m_isSourceType = true;
    send(TGProtocolParser::writeDviMode(m_writeDevice.portName, m_writeDevice.senderIndex, kWriteTimeoutMs,
                                        m_tagWriteDviMode, false, m_dataInfo.dviMode),
         m_tagWriteDviMode, &SendCardAccessor::CompletedDeviceInfos);
}

// Second step of the source-type chain. Called on its own it still continues with ReadEDIDOpr once
// answered, and a failure is reported as a failed source-type change.
void SendCardAccessor::SetDviSelectMode()
{
    send(TGProtocolParser::writeDviSelect(m_writeDevice.portName, m_writeDevice.senderIndex, kWriteTimeoutMs,
                                          m_tagWriteDviSelect, false, m_dataInfo.dviSelectMode),
         m_tagWriteDviSelect, &SendCardAccessor::CompletedDeviceInfos);
}

void SendCardAccessor::SetAudioControlMode()
{
    send(TGProtocolParser::Set_AudioControl(m_writeDevice.portName, m_writeDevice.senderIndex, kWriteTimeoutMs,
                                            m_tagSetAudioControl, false,
                                            QByteArray(1, char(m_dataInfo.audioControlMode))),
         m_tagSetAudioControl, &SendCardAccessor::CompletedDeviceInfos);
}

// First step of a read chain: base information, then HD-enable mode, then the video screen offset
// if readVideoOffset is set. Success is reported once, by the last step; a failed step reports and
// ends the chain.
void SendCardAccessor::ReadSendBaseInfo()
{
    send(TGProtocolParser::Read_ControllerBaseInfo(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                   kReadTimeoutMs, m_tagControllerBaseInfo),
         m_tagControllerBaseInfo, &SendCardAccessor::CompletedReadDeviceInfos);
}

void SendCardAccessor::ReadSourceInfo()
{
    ReadSendBaseInfo();
}

// After the version is stored the chain goes on with the HD-enable read, so this too may end with
// the video screen offset.
void SendCardAccessor::ReadMcuEdition()
{
    send(TGProtocolParser::ReadSender_McuProgramInfo(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                     kShortReadTimeoutMs, m_tagMcuProgramInfo),
         m_tagMcuProgramInfo, &SendCardAccessor::CompletedReadDeviceInfos);
}

void SendCardAccessor::ReadHDEnableMode()
{
    send(TGProtocolParser::readHDEnable(m_writeDevice.portName, m_writeDevice.senderIndex, kShortReadTimeoutMs,
                                        m_tagReadHDEnable),
         m_tagReadHDEnable, &SendCardAccessor::CompletedReadDeviceInfos);
}

// Overwrites dviOffsetX and dviOffsetY, the same fields the base information fills. As it runs
// after that read in the chain, its values are the ones that remain.
void SendCardAccessor::Read0220DviOffset()
{
    send(TGProtocolParser::readsenderVideoscreenoffset(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                       kReadTimeoutMs, m_tagRead0220DviOffset),
         m_tagRead0220DviOffset, &SendCardAccessor::CompletedReadDeviceInfos);
}

void SendCardAccessor::SetIntercept()
{
    SetEnableIntercept();
}

// Writes the scaling mode first; only when that is answered does CompletedDeviceInterceptInfos
// send the input cut and the window. The outcome of the two is gathered into one report under
// scalingWritten.
void SendCardAccessor::SetEnableIntercept()
{
    // No pair is open while the mode write is under way; the count becomes 2 only when its reply
    // arrives.
    m_interceptPending = 0;
    m_interceptFailed = false;
    send(TGProtocolParser::writesenderVideoscalingmode(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                       kWriteTimeoutMs, m_tagVideoscalingmode, false,
                                                       m_dataInfo.scalingMode),
         m_tagVideoscalingmode, &SendCardAccessor::CompletedDeviceInterceptInfos);
}

// Works as one half of the pair after a mode write or as a write of its own. Which one it is
// depends on m_interceptPending, not on an argument.
void SendCardAccessor::SetInputCut()
{
    sendInterceptWrite(TGProtocolParser::writesenderVideoinputcut(
                           m_writeDevice.portName, m_writeDevice.senderIndex, kWriteTimeoutMs, m_tagVideoinputcut,
                           false, rectBytes(m_dataInfo.inputCutX, m_dataInfo.inputCutY, m_dataInfo.inputCutWidth,
                                            m_dataInfo.inputCutHeight)),
                       m_tagVideoinputcut);
}

void SendCardAccessor::SetWindow()
{
    sendInterceptWrite(TGProtocolParser::writesenderVideowindowrect(
                           m_writeDevice.portName, m_writeDevice.senderIndex, kWriteTimeoutMs, m_tagVideowindowrect,
                           false, rectBytes(m_dataInfo.windowX, m_dataInfo.windowY, m_dataInfo.windowWidth,
                                            m_dataInfo.windowHeight)),
                       m_tagVideowindowrect);
}

// Shared by cut and window, so that a write that cannot be sent is recorded the same way for
// either half of the pair.
void SendCardAccessor::sendInterceptWrite(PackageRequestWriteData* request, const QString& tag)
{
    // A write of the pair that never goes out counts before any reply of
    // the other one; its step then only closes it.
    const bool paired = m_interceptPending > 0;
    // The count is looked at before send() is called, so the decision rests on the state in which
    // the write was started. The recorded codes leave acknowledgement and communication clear and
    // put the failure in the package result alone.
    if (!send(request, tag, &SendCardAccessor::CompletedDeviceInterceptInfos) && paired)
        noteInterceptFailure(0, CommResults::ok, PackageResults::sendError);
}

// Starts the chain scaling mode, input cut, window and, with adjustColorParam set, the video
// adjustment block. Each reply triggers the next read, so only one of these requests is started at
// a time.
void SendCardAccessor::ReadEnableIntercept()
{
    send(TGProtocolParser::readsenderVideoscalingmode(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                      kReadTimeoutMs, m_tagReadVideoscalingmode),
         m_tagReadVideoscalingmode, &SendCardAccessor::CompletedDeviceInterceptInfos);
}

// Also the middle step of the scaling read: called on its own it still goes on to the window, and
// from there possibly to the adjustment block.
void SendCardAccessor::ReadInputCut()
{
    send(TGProtocolParser::readsenderVideoinputcut(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                   kReadTimeoutMs, m_tagReadVideoinputcut),
         m_tagReadVideoinputcut, &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::ReadWindow()
{
    send(TGProtocolParser::readsenderVideowindowrect(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                     kReadTimeoutMs, m_tagReadVideowindowrect),
         m_tagReadVideowindowrect, &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::ReadIntercept()
{
    send(TGProtocolParser::readsenderVideosValue(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                 kReadTimeoutMs, m_tagReadsenderVideosValue),
         m_tagReadsenderVideosValue, &SendCardAccessor::CompletedDeviceInterceptInfos);
}

// Ends the three adjustment writes. They have no follow-up step, so each reply leads straight to
// one report, and the tag picks the flag it is made under.
void SendCardAccessor::CompletedParameterInfos(const RequestReply& reply)
{
    const QString tag = reply.tag;
    const bool ok = answered(reply);
    const EResultType kind = ok ? ResultSuccess : ResultRequestFailed;
    if (tag == m_tagVideoContrastData) {
        report(reply, true, &ResultOperationFlags::contrastSet, kind);
    } else if (tag == m_tagVideoHueData) {
        report(reply, true, &ResultOperationFlags::hueSet, kind);
    } else if (tag == m_tagVideoSaturationData) {
        report(reply, true, &ResultOperationFlags::saturationSet, kind);
    }
}

// Steps the source-type chain forward and reports audio writes. An answered mode or select write
// makes no report here, it only starts the next step.
void SendCardAccessor::CompletedDeviceInfos(const RequestReply& reply)
{
    const QString tag = reply.tag;
    if (answered(reply)) {
        if (tag == m_tagWriteDviMode)
            SetDviSelectMode();
        else if (tag == m_tagWriteDviSelect)
            ReadEDIDOpr();
        else if (tag == m_tagSetAudioControl)
            report(reply, true, &ResultOperationFlags::audioControlSet, ResultSuccess);
    } else {
        // Both steps fail under the same flag. The select write is started only after an answered
        // mode write, so a failed mode write ends the chain with this single report.
        if (tag == m_tagWriteDviMode || tag == m_tagWriteDviSelect)
            report(reply, true, &ResultOperationFlags::sourceTypeSet, ResultRequestFailed);
        else if (tag == m_tagSetAudioControl)
            report(reply, true, &ResultOperationFlags::audioControlSet, ResultRequestFailed);
    }
}

// Handles the replies of the device reads. A branch either reports or starts the next read, never
// both, which keeps a chain to one final report. Values stored by earlier steps stay in m_dataInfo
// when a later step fails.
void SendCardAccessor::CompletedReadDeviceInfos(const RequestReply& reply)
{
    const QString tag = reply.tag;
    const Flag flag = &ResultOperationFlags::deviceInfoRead;
    if (!answered(reply)) {
        report(reply, false, flag, ResultRequestFailed);
        return;
    }
    // Null when the package is not a read request, so each branch tests it before parsing and
    // treats null as a parse failure.
    auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
    QByteArray data;
    if (tag == m_tagReadVideoAllData) {
        // The hue's high byte sits at offset 4, hence at least five bytes; a shorter block is
        // rejected before any field changes.
        if (!read || !TGProtocolParser::Parse_VideoAllData(read, &data) || data.size() < kHueAt + 2) {
            report(reply, false, flag, ResultParseFailed);
        } else {
            // Read as signed, to match the byte form in which SetContrast and SetSaturation send
            // the values.
            m_dataInfo.contrast = qint8(data.at(kContrastAt));
            m_dataInfo.saturation = qint8(data.at(kSaturationAt));
            m_dataInfo.hue = get16(data, kHueAt);
            report(reply, false, flag, ResultSuccess);
        }
    } else if (tag == m_tagControllerBaseInfo) {
        // The last offset used is 0x4F = 79, so 80 bytes are needed; that covers the two-byte
        // fields below it as well.
        if (!read || !TGProtocolParser::Parse_ControllerBaseInfo(read, &data) || data.size() <= kEdidSourceTypeAt) {
            report(reply, false, flag, ResultParseFailed);
        } else {
            m_dataInfo.audioControlMode = quint8(data.at(kAudioControlAt));
            m_dataInfo.dviMode = quint8(data.at(kDviModeAt));
            m_dataInfo.dviSelectMode = quint8(data.at(kDviSelectAt));
            m_dataInfo.dviOffsetX = get16(data, kDviOffsetXAt);
            m_dataInfo.dviOffsetY = get16(data, kDviOffsetYAt);
            m_dataInfo.activeWidth = get16(data, kActiveWidthAt);
            m_dataInfo.activeHeight = get16(data, kActiveHeightAt);
            m_dataInfo.baseInfoByte4C = quint8(data.at(kByte4CAt));
            m_dataInfo.edidSourceType = quint8(data.at(kEdidSourceTypeAt));
            // No report yet: the HD-enable reply or the offset read after it reports for the whole
            // chain.
            ReadHDEnableMode();
        }
    } else if (tag == m_tagMcuProgramInfo) {
        int unused = 0;
        if (!read || !TGProtocolParser::ParseSender_McuProgramInfo(read, &data, &unused) || data.size() < 8) {
            report(reply, false, flag, ResultParseFailed);
        } else {
            // Picks bytes 4 to 7. The size check above is needed for that: with only 6 bytes the
            // same expression would pick bytes 2 to 5.
            m_dataInfo.mcuVersion = VellCurrencyCommon::GetVerInfo(data.left(8).right(4));
            ReadHDEnableMode();
        }
    } else if (tag == m_tagReadHDEnable) {
        if (!read || !TGProtocolParser::parseHDEnable(read, &data) || data.isEmpty()) {
            report(reply, false, flag, ResultParseFailed);
        } else {
            m_dataInfo.hdEnableMode = quint8(data.at(0));
            // The flag is looked at when this reply arrives, not when the chain began.
            if (m_dataInfo.readVideoOffset)
                Read0220DviOffset();
            else
                report(reply, false, flag, ResultSuccess);
        }
    } else if (tag == m_tagRead0220DviOffset) {
        if (!read || !TGProtocolParser::parsereadsenderVideoscreenoffset(read, &data) || data.size() < 4) {
            report(reply, false, flag, ResultParseFailed);
        } else {
            m_dataInfo.dviOffsetX = get16(data, 0);
            m_dataInfo.dviOffsetY = get16(data, 2);
            qCDebug(lcLinkClient) << "~~~~~~~~~~~~~~~DviOffsetX  " << m_dataInfo.dviOffsetX;
            qCDebug(lcLinkClient) << "~~~~~~~~~~~~~~~DviOffsetY  " << m_dataInfo.dviOffsetY;
            report(reply, false, flag, ResultSuccess);
        }
    }
}

// Keeps the codes of the first failure only. If both writes of a pair fail, the second does not
// replace what the first recorded, and the single report carries the first one's codes.
void SendCardAccessor::noteInterceptFailure(AckResults ack, CommResults comm, PackageResults result)
{
    if (m_interceptFailed)
        return;
    m_interceptFailed = true;
    m_interceptAck = ack;
    m_interceptComm = comm;
    m_interceptResult = result;
}

// Counts down the pair. Example: the cut fails, the count goes from 2 to 1 and nothing is
// reported; the window succeeds, the count reaches 0 and one failure is reported with the cut's
// codes. The replies may come in either order.
void SendCardAccessor::interceptWriteDone(const RequestReply& reply)
{
    const bool ok = answered(reply);
    if (m_interceptPending <= 0) {
        // A cut or window write of its own: only its failure is reported.
        if (!ok)
            report(reply, true, &ResultOperationFlags::scalingWritten, ResultRequestFailed);
        return;
    }
    if (!ok) {
        noteInterceptFailure(reply.ack, reply.comm, reply.pack);
    }
    if (--m_interceptPending > 0)
        return;
    // The codes are passed explicitly because the reply at hand may be the successful one while
    // the failure came with the other.
    if (m_interceptFailed)
        reportCodes(true, &ResultOperationFlags::scalingWritten, ResultRequestFailed, m_interceptAck, m_interceptComm,
                    m_interceptResult);
    else
        reportCodes(true, &ResultOperationFlags::scalingWritten, ResultSuccess, 0, CommResults::ok,
                    PackageResults::ok);
}

// Handles the scaling replies: an answered mode write opens the cut and window pair, and the mode,
// cut and window reads follow one another until the last one reports.
void SendCardAccessor::CompletedDeviceInterceptInfos(const RequestReply& reply)
{
    const QString tag = reply.tag;
    const bool ok = answered(reply);
    const bool readTag =
        tag == m_tagReadVideoscalingmode || tag == m_tagReadVideoinputcut || tag == m_tagReadVideowindowrect;
    const Flag readFlag = &ResultOperationFlags::deviceInfoRead;
    auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
    QByteArray data;

    // Must stay ahead of the general failure branch. A failed cut or window write still has to
    // lower the pair's count; reported from that branch instead, it would leave the count above
    // zero and the combined report would not be made.
    if (tag == m_tagVideoinputcut || tag == m_tagVideowindowrect) {
        interceptWriteDone(reply);
    } else if (!ok) {
        if (readTag)
            report(reply, false, readFlag, ResultRequestFailed);
        else
            report(reply, true, &ResultOperationFlags::scalingWritten, ResultRequestFailed);
    } else if (tag == m_tagVideoscalingmode) {
        // Both rectangles go out together; the report waits for the second.
        m_interceptPending = 2;
        m_interceptFailed = false;
        // The count and the failure mark have to be set before these two calls, since
        // sendInterceptWrite reads the count to tell a paired write from a single one.
        SetInputCut();
        SetWindow();
    } else if (tag == m_tagReadVideoscalingmode) {
        if (!read || !TGProtocolParser::parsereadsenderVideoscalingmode(read, &data) || data.isEmpty()) {
            report(reply, false, readFlag, ResultParseFailed);
        } else {
            // Cut and window are read whatever the mode is, so the rectangles are refreshed even
            // when scaling is off.
            m_dataInfo.scalingMode = quint8(data.at(0));
            ReadInputCut();
        }
    } else if (tag == m_tagReadVideoinputcut) {
        if (!read || !TGProtocolParser::parsereadsenderVideoinputcut(read, &data) || data.size() < 8) {
            report(reply, false, readFlag, ResultParseFailed);
        } else {
            // Size first, then position, as rectBytes packs them; each is an unsigned 16-bit
            // value, so the eight bytes checked above are all used.
            m_dataInfo.inputCutWidth = get16(data, 0);
            m_dataInfo.inputCutHeight = get16(data, 2);
            m_dataInfo.inputCutX = get16(data, 4);
            m_dataInfo.inputCutY = get16(data, 6);
            ReadWindow();
        }
    } else if (tag == m_tagReadVideowindowrect) {
        if (!read || !TGProtocolParser::parsereadsenderVideowindowrect(read, &data) || data.size() < 8) {
            report(reply, false, readFlag, ResultParseFailed);
        } else {
            m_dataInfo.windowWidth = get16(data, 0);
            m_dataInfo.windowHeight = get16(data, 2);
            m_dataInfo.windowX = get16(data, 4);
            m_dataInfo.windowY = get16(data, 6);
            // With adjustColorParam set the chain leaves this handler: CompletedReadDeviceInfos
            // receives the adjustment block and makes the report, so none is made here.
            if (m_dataInfo.adjustColorParam)
                ReadAllParameter();
            else
                report(reply, false, readFlag, ResultSuccess);
        }
    }
}
