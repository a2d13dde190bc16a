// SendCardAccessor: EDID, source type and DVI 4K information.

#include "SendCardAccessor.h"

#include "LinkClientLog.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"
#include "VellCurrencyCommon.h"

#include <QSize>

#include <cmath>

namespace {

// Runs the EDID work of the accessor as chains of requests in which a completion handler picks the
// next step from the reply's tag and two member flags. m_isSetEDID decides whether an EDID just
// read is changed and written back or only analysed, and m_isSourceType decides under which
// operation flag a chain reports. The timing helpers translate between the descriptor's packed
// bytes and the parameter set, and both directions share m_edid as the working copy. A write
// therefore starts with a read, so that the blanking and the rest of the block come from the card.
// With mosaic mode on, a read passes through two sources before its one report.
constexpr int kEdidReadTimeoutMs = 5000;
constexpr int kEdidWriteTimeoutMs = 5000;
constexpr int kModeReadTimeoutMs = 5000;
constexpr int kShortTimeoutMs = 3000;

// First detailed timing descriptor of the first EDID block.
constexpr int kPixelClock = 54;
// The size bytes hold the low 8 bits. The byte at 58 or 61 holds the top 4 bits of the active size
// in its upper half and those of the blanking in its lower half.
constexpr int kHActive = 56;
constexpr int kHBlank = 57;
constexpr int kHHigh = 58;
constexpr int kVActive = 59;
constexpr int kVBlank = 60;
constexpr int kVHigh = 61;
constexpr int kEdidBlock = 128;
// The descriptor keeps 12 bits per size and 16 bits of 10 kHz clock units.
constexpr int kMaxActive = 0x0FFF;
constexpr int kMaxPixelClock = 0xFFFF;

// The descriptor's values unpacked: sizes in pixels and lines, pixelClock in units of 10 kHz.
// Active plus blank is the total that the refresh rate is computed from.
struct Timing
{
    int hActive = 0;
    int hBlank = 0;
    int vActive = 0;
    int vBlank = 0;
    int pixelClock = 0;
};

// Bytes past the end read as 0.
Timing timingOf(const QByteArray& edid)
{
    // The quint8 step matters where char is signed: a byte of 0x80 would otherwise turn into -128
    // and spoil the bits it is combined with.
    const auto at = [&edid](int i) { return i < edid.size() ? int(quint8(edid.at(i))) : 0; };
    Timing t;
    // An active width of 1920 is 0x780: the low byte is 0x80 and the upper half of byte 58 is 7,
    // so 0x70 shifted by 4 gives 0x700, and together they make 0x780.
    t.hActive = at(kHActive) | (at(kHHigh) & 0xF0) << 4;
    t.hBlank = at(kHBlank) | (at(kHHigh) & 0x0F) << 8;
    t.vActive = at(kVActive) | (at(kVHigh) & 0xF0) << 4;
    t.vBlank = at(kVBlank) | (at(kVHigh) & 0x0F) << 8;
    // Low byte first: 0x02 and 0x3A give 0x3A02, or 14850, which is 148.5 MHz.
    t.pixelClock = at(kPixelClock) | at(kPixelClock + 1) << 8;
    return t;
}

// Stores the low 16 bits, low byte first. The block must already reach at + 1.
void put16(QByteArray* block, int at, int value)
{
    (*block)[at] = char(value & 0xFF);
    (*block)[at + 1] = char((value >> 8) & 0xFF);
}

// Reads unsigned, so the result lies in 0 to 65535. The caller checks the block's size first,
// because at() does not accept an index past the end.
int get16(const QByteArray& block, int at)
{
    return int(quint8(block.at(at))) | int(quint8(block.at(at + 1))) << 8;
}

// Whole frames per second, toward zero; 0 for what no int holds.
int wholeRate(double rate)
{
    const double t = std::trunc(rate);
    return std::isfinite(t) && std::fabs(t) < 2147483647.0 ? int(t) : 0;
}

} // namespace

// Starts the write chain: with one source the EDID is read at once, with several the source is
// chosen first. CompletedReadEDIDInfos then puts the new timing in and writes the EDID back.
void SendCardAccessor::SetEDID()
{
    m_isSetEDID = true;
    // An EDID write is no source-type chain, whatever ran before it: its
    // failures are the EDID write's.
    m_isSourceType = false;
    if (!m_dataInfo.multipleSourceLayout)
        ReadEDID();
    else
        SetEDIDSourceType(m_dataInfo.edidSourceType);
}

void SendCardAccessor::ReadEDIDInfo()
{
    m_isSourceType = false;
    ReadEDIDOpr();
}

// Leaves m_isSourceType as it stands, so a source-type chain can pass through here and still
// report as one. ReadEDIDInfo clears that flag first for a plain read.
void SendCardAccessor::ReadEDIDOpr()
{
    m_isSetEDID = false;
    // This test comes first: when each source can be set, the mosaic mode has to be known before a
    // source or the 4K block is read, whatever multipleSourceLayout says.
    if (m_dataInfo.eachSourceCanSet)
        Read4KMode();
    else if (!m_dataInfo.multipleSourceLayout)
        ReadEDID();
    else
        SetEDIDSourceType(m_dataInfo.edidSourceType);
}

// Serves both the plain read and the first half of an EDID write; m_isSetEDID tells the handler
// which one it is.
void SendCardAccessor::ReadEDID()
{
    send(TGProtocolParser::readSenderEDIDSpace(m_writeDevice.portName, m_writeDevice.senderIndex,
                                               kEdidReadTimeoutMs, m_tagReadSenderEDIDSpace),
         m_tagReadSenderEDIDSpace, &SendCardAccessor::CompletedReadEDIDInfos);
}

void SendCardAccessor::SetEDIDSourceType(uchar type)
{
    send(TGProtocolParser::writesenderSourceType(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                 kShortTimeoutMs, m_tagWritesenderSourceType, false,
                                                 QByteArray(1, char(type))),
         m_tagWritesenderSourceType, &SendCardAccessor::CompletedSetEDIDSourceTypeInfos);
}

// Sends m_edid as it stands, so ReplaceNewValue must have succeeded before. The chain's report
// comes from this write's completion and does not depend on the HD enable write.
void SendCardAccessor::WriteEDID()
{
    // The HD enable write follows without waiting; it is not sent after an
    // EDID write that never went out.
    if (send(TGProtocolParser::writeSenderEDIDSpace(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                    kEdidWriteTimeoutMs, m_tagWriteSenderEDIDSpace, false,
                                                    m_edid),
             m_tagWriteSenderEDIDSpace, &SendCardAccessor::CompletedSetEDIDSourceTypeInfos))
        SendHDEnableMode();
}

void SendCardAccessor::SendHDEnableMode()
{
    if (!m_dataInfo.hdEnableSupported)
        return;
    PackageRequestWriteData* request = TGProtocolParser::writeHDEnable(
        m_writeDevice.portName, m_writeDevice.senderIndex, kShortTimeoutMs, m_tagWriteHDEnable, false,
        QByteArray(1, char(m_dataInfo.hdEnableMode)));
    // Dropped without a report, because the EDID write makes the one report of this operation.
    if (!request)
        return;
    // Nobody waits for this reply.
    if (!m_lane->send(request, [](const RequestReply&) {}, m_tagWriteHDEnable))
        qCWarning(lcLinkClient, "SendCardAccessor: the HD enable write was not sent");
}

// The answer's first byte decides the branch: MosaicModeOn leads to the EDIDs of two sources,
// another value to the DVI 4K block.
void SendCardAccessor::Read4KMode()
{
    send(TGProtocolParser::readSenderMosaicorMultiSendersType(m_writeDevice.portName, m_writeDevice.senderIndex,
                                                              kModeReadTimeoutMs, m_tagRead4KMode),
         m_tagRead4KMode, &SendCardAccessor::CompletedSetEDIDSourceTypeInfos);
}

void SendCardAccessor::ReadDVI4KInfo()
{
    send(TGProtocolParser::ReadDviOf4KInfo(m_writeDevice.portName, m_writeDevice.senderIndex, kShortTimeoutMs,
                                           m_tagReadDviOf4KInfo),
         m_tagReadDviOf4KInfo, &SendCardAccessor::CompletedSetEDIDSourceTypeInfos);
}

void SendCardAccessor::SendDVI4KInfo()
{
    QByteArray block;
    From4KInfoToBytes(&block);
    // The 47-byte register block ends with the source-type and the mosaic
    // registers: they must keep the source just chosen and the mode, or the
    // EDID work that follows would address another source.
    block.append(char(m_dataInfo.edidSourceType));
    // The source type lands at offset 45 and the mode at offset 46, right behind the 45 built
    // bytes, so this order must stay.
    block.append(char(m_dataInfo.mosaicMode & 0xFF));
    send(TGProtocolParser::WriteDviOf4KInfo(m_writeDevice.portName, m_writeDevice.senderIndex, kShortTimeoutMs,
                                            m_tagWriteDviOf4KInfo, false, block),
         m_tagWriteDviOf4KInfo, &SendCardAccessor::CompletedSetEDIDSourceTypeInfos);
}

bool SendCardAccessor::AnalysisNewValue()
{
    const Timing t = timingOf(m_edid);
    // For 1920 + 280 by 1080 + 45 the total is 2200 * 1125 = 2475000 pixels a frame. An empty EDID
    // reads as zeros and stops at the test below, before the division.
    const qint64 total = qint64(t.vActive + t.vBlank) * (t.hActive + t.hBlank);
    if (total == 0) {
        qCWarning(lcLinkClient,
                  "SendCardAccessor: the EDID's first detailed timing has no total; no refresh rate follows");
        return false;
    }
    m_dataInfo.activeWidth = t.hActive;
    m_dataInfo.activeHeight = t.vActive;
    // With a clock of 14850 this is 148500000 / 2475000 = 60 frames per second.
    m_dataInfo.refreshRate = double(qint64(t.pixelClock) * 10000) / double(total);
    return true;
}

// Recomputes the pixel clock for the wanted size and rate while the blanking stays as the card
// gave it. The range tests come before the first byte is changed, so a refused timing leaves
// m_edid untouched.
bool SendCardAccessor::ReplaceNewValue()
{
    if (m_edid.size() < kEdidBlock) {
        qCWarning(lcLinkClient, "SendCardAccessor: no EDID to put the timing into (%d bytes)", int(m_edid.size()));
        return false;
    }
    const Timing t = timingOf(m_edid);
    const int width = m_dataInfo.activeWidth;
    const int height = m_dataInfo.activeHeight;
    const double rate = m_dataInfo.refreshRate;
    if (width < 1 || width > kMaxActive || height < 1 || height > kMaxActive) {
        qCWarning(lcLinkClient, "SendCardAccessor: %d x %d does not fit the EDID timing (1 to %d each)", width, height,
                  kMaxActive);
        return false;
    }
    // A rate under 0.5 would round to no frames at all. The upper bound keeps the conversion and
    // the product below within 64 bits, and a NaN or infinite rate must not reach the integer
    // cast.
    if (!std::isfinite(rate) || rate + 0.5 < 1.0 || rate > 100000.0) {
        qCWarning(lcLinkClient, "SendCardAccessor: refresh rate %g does not fit the EDID timing", rate);
        return false;
    }
    // Rounds to the nearest whole rate: 59.94 becomes 60, and 2200 * 1125 * 60 / 10000 gives a
    // clock of 14850.
    const qint64 frames = qint64(rate + 0.5);
    const qint64 clock = qint64(width + t.hBlank) * (height + t.vBlank) * frames / 10000;
    if (clock < 1 || clock > kMaxPixelClock) {
        qCWarning(lcLinkClient, "SendCardAccessor: pixel clock %lld x 10 kHz does not fit the EDID timing", clock);
        return false;
    }
    m_edid[kPixelClock] = char(clock & 0xFF);
    m_edid[kPixelClock + 1] = char((clock >> 8) & 0xFF);
    m_edid[kHActive] = char(width & 0xFF);
    // Bytes 58 and 61 are shared with the blanking, so its top bits are put back along with the
    // new size. Width 1920 and blanking 280 (0x118) give 0x71.
    m_edid[kHHigh] = char(((width >> 8) & 0x0F) << 4 | (t.hBlank >> 8));
    m_edid[kVActive] = char(height & 0xFF);
    m_edid[kVHigh] = char(((height >> 8) & 0x0F) << 4 | (t.vBlank >> 8));
    // Has to come after the last changed byte, since the sums cover the new timing.
    return VellCurrencyCommon::CalculateSum(&m_edid);
}

// Builds the 45 bytes: total width and height at 0 and 2, four areas of 10 bytes from offset 4,
// and the layout at 44. It replaces what out held.
void SendCardAccessor::From4KInfoToBytes(QByteArray* out)
{
    if (!out)
        return;
    QByteArray block(DviOf4KBlockSize, '\0');
    put16(&block, 0, m_dataInfo.totalWidth4K);
    put16(&block, 2, m_dataInfo.totalHeight4K);
    const bool fourAreas = m_dataInfo.sourceRects.size() == 4;
    const int refresh = wholeRate(m_dataInfo.refreshRate);
    for (int k = 0; k < 4; ++k) {
        // Area 2, for example, starts at 24: x at 24, y at 26, width at 28, height at 30 and the
        // refresh rate at 32.
        const int at = 4 + 10 * k;
        // With another number of rectangles the area fields stay zero, while the refresh rate
        // still goes into all four areas.
        if (fourAreas) {
            const QRect& r = m_dataInfo.sourceRects.at(k);
            put16(&block, at, r.x());
            put16(&block, at + 2, r.y());
            put16(&block, at + 4, r.width());
            put16(&block, at + 6, r.height());
        }
        put16(&block, at + 8, refresh);
    }
    block[44] = char(m_dataInfo.layout4K);
    *out = block;
    qCDebug(lcLinkClient) << "From4KInfoToBytes, size =" << block.size();
}

// Ends the chain or moves it on after an EDID read. A reply without a usable package fails the
// cast or the parse and is reported under the flag of the running operation.
void SendCardAccessor::CompletedReadEDIDInfos(const RequestReply& reply)
{
    auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
    QByteArray edid;
    if (!read || !TGProtocolParser::parseSenderEDIDSpace(read, &edid)) {
        if (m_isSetEDID)
            report(reply, true, &ResultOperationFlags::edidWritten, ResultParseFailed);
        else if (m_isSourceType)
            report(reply, true, &ResultOperationFlags::sourceTypeSet, ResultParseFailed);
        else
            report(reply, false, &ResultOperationFlags::edidRead, ResultParseFailed);
        return;
    }
    // Stored only after a good parse, so a failed read keeps the previous EDID.
    m_edid = edid;

    if (m_isSetEDID) {
        // A timing the descriptor cannot hold is refused: nothing is written.
        if (ReplaceNewValue())
            WriteEDID();
        else
            report(reply, true, &ResultOperationFlags::edidWritten, ResultParseFailed);
        return;
    }

    const bool isWrite = m_isSourceType;
    const Flag flag = m_isSourceType ? &ResultOperationFlags::sourceTypeSet : &ResultOperationFlags::edidRead;
    if (!AnalysisNewValue()) {
        report(reply, isWrite, flag, ResultParseFailed);
        return;
    }
    // Source 1 stores its size and starts the round again for source 2, through the source-type
    // write and another read. The report below is reached only after source 2, so both sources
    // share one report.
    if (m_dataInfo.eachSourceCanSet && m_dataInfo.mosaicMode == MosaicModeOn) {
        m_dataInfo.sourceSizes.insert(m_curSourceNumber, QSize(m_dataInfo.activeWidth, m_dataInfo.activeHeight));
        if (m_curSourceNumber < m_lastSourceNumber) {
            ++m_curSourceNumber;
            SetEDIDSourceType(uchar((m_dataInfo.edidSourceType + m_curSourceNumber) & 0xFF));
            return;
        }
    }
    report(reply, isWrite, flag, ResultSuccess);
}

// One handler for the steps around the EDID read. The tag says which step ended, and the two flags
// say which operation it belongs to.
void SendCardAccessor::CompletedSetEDIDSourceTypeInfos(const RequestReply& reply)
{
    const QString tag = reply.tag;
    // The mode read belongs to the source-type chain when that chain runs:
    // its failure is the chain's, not an EDID read's.
    const bool sourceTypeTag =
        tag == m_tagWritesenderSourceType || tag == m_tagReadDviOf4KInfo || tag == m_tagRead4KMode;
    if (!answered(reply)) {
        if (m_isSourceType && sourceTypeTag)
            report(reply, true, &ResultOperationFlags::sourceTypeSet, ResultRequestFailed);
        else if (m_isSetEDID)
            report(reply, true, &ResultOperationFlags::edidWritten, ResultRequestFailed);
        else
            report(reply, false, &ResultOperationFlags::edidRead, ResultRequestFailed);
        return;
    }

    if (tag == m_tagWritesenderSourceType) {
        // An EDID write outside mosaic mode sends the 4K block before the EDID is read and
        // changed; in the remaining cases the read follows directly.
        if (m_isSetEDID && m_dataInfo.eachSourceCanSet && m_dataInfo.mosaicMode != MosaicModeOn)
            SendDVI4KInfo();
        else
            ReadEDID();
    } else if (tag == m_tagWriteDviOf4KInfo) {
        ReadEDID();
    } else if (tag == m_tagRead4KMode) {
        auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
        const QByteArray data = read ? read->data() : QByteArray();
        // An answer without data counts as mode 0 and takes the DVI 4K path.
        m_dataInfo.mosaicMode = data.isEmpty() ? 0 : int(quint8(data.at(0)));
        if (m_dataInfo.mosaicMode == MosaicModeOn) {
            // A finished round leaves the counter at 2; without this reset the next one would skip
            // source 1.
            m_curSourceNumber = 1;
            // Sources are addressed relative to edidSourceType: with a value of 4, source 1 is
            // type 5 and source 2 is type 6.
            SetEDIDSourceType(uchar((m_dataInfo.edidSourceType + 1) & 0xFF));
        } else {
            ReadDVI4KInfo();
        }
    } else if (tag == m_tagReadDviOf4KInfo) {
        const bool isWrite = m_isSourceType;
        const Flag flag = m_isSourceType ? &ResultOperationFlags::sourceTypeSet : &ResultOperationFlags::edidRead;
        auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
        QByteArray block;
        // The size test covers the fixed offsets read below, up to byte 44. On failure the 4K
        // values in the parameter set keep their old content.
        if (!read || !TGProtocolParser::parseDviOf4KInfo(read, &block) || block.size() < DviOf4KBlockSize) {
            report(reply, isWrite, flag, ResultParseFailed);
        } else {
            m_dataInfo.totalWidth4K = get16(block, 0);
            m_dataInfo.totalHeight4K = get16(block, 2);
            // Four rectangles come out of a good read, which is the number From4KInfoToBytes needs
            // to write the areas back. The refresh word of each area is not taken over.
            QList<QRect> rects;
            for (int k = 0; k < 4; ++k) {
                const int at = 4 + 10 * k;
                rects.append(QRect(get16(block, at), get16(block, at + 2), get16(block, at + 4),
                                   get16(block, at + 6)));
            }
            m_dataInfo.sourceRects = rects;
            m_dataInfo.layout4K = quint8(block.at(44));
            report(reply, isWrite, flag, ResultSuccess);
        }
    } else if (tag == m_tagWriteSenderEDIDSpace) {
        report(reply, true, &ResultOperationFlags::edidWritten, ResultSuccess);
    }
}
