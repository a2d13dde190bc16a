/*
 * Translates between device bytes and the records, for the EDID and for the splice block. A read
 * goes through decodeTiming into storeReadEDID, which fills the record. A write patches the
 * record's timing into a copy of the EDID read from the device, so bytes without a field here keep
 * the device's values, and then renews the checksums. buildWriteEDID uses the blankings already in
 * the record, so storeReadEDID with writing set has to run first if the device's are wanted.
 */
#include "KRelayEdidCodec.h"

#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"

#include <cmath>
#include <limits>

namespace krelay {

namespace KRelayEdidCodec {

namespace {

// Start of the first detailed timing descriptor, bytes 54 to 71. Only the clock is addressed
// through it; the other offsets below are absolute.
constexpr int Dtd = 54;

int byteAt(const QByteArray& bytes, int index)
{
    // char may be signed: without the cast 0xF0 would become -16 and spoil the shifts and ORs.
    return quint8(bytes.at(index));
}

quint16 le16(const QByteArray& bytes, int offset)
{
    return quint16(byteAt(bytes, offset) | (byteAt(bytes, offset + 1) << 8));
}

// Keeps the low 16 bits only, so callers bound or mask the value first.
void putLe16(QByteArray* bytes, int offset, int value)
{
    (*bytes)[offset] = char(value & 0xFF);
    (*bytes)[offset + 1] = char((value >> 8) & 0xFF);
}

} // namespace

// On failure *out is untouched.
bool decodeTiming(const QByteArray& edid, DetailedTiming* out)
{
    if (edid.size() < EdidSize || !out)
        return false;
    const auto b = [&edid](int i) { return byteAt(edid, i); };
    DetailedTiming t;
    t.clockWord = b(Dtd) | (b(Dtd + 1) << 8);
    // Low eight bits in one byte, high four in a shared one: 1920 is 0x780, so byte 56 holds 0x80
    // and the upper half of byte 58 holds 7.
    t.width = b(56) | ((b(58) & 0xF0) << 4);
    t.hBlank = b(57) | ((b(58) & 0x0F) << 8);
    t.height = b(59) | ((b(61) & 0xF0) << 4);
    t.vBlank = b(60) | ((b(61) & 0x0F) << 8);
    // Byte 65 holds the top two bits of each of the four porch and sync values; 0x40 there adds
    // 256 to the horizontal front porch.
    t.hFrontPorch = b(62) | ((b(65) & 0xC0) << 2);
    t.hSync = b(63) | ((b(65) & 0x30) << 4);
    t.vFrontPorch = ((b(64) >> 4) & 0x0F) | ((b(65) & 0x0C) << 2);
    t.vSync = (b(64) & 0x0F) | ((b(65) & 0x03) << 4);
    t.digitalSeparateSync = (b(71) & 0x18) == 0x18;
    t.vPolarity = (b(71) & 0x04) != 0;
    t.hPolarity = (b(71) & 0x02) != 0;
    *out = t;
    return true;
}

// With writing set, the record holds what the operator wants to send, so at most the blankings are
// taken from the device, and not even those if they are the operator's own. Otherwise the whole
// timing is replaced.
bool storeReadEDID(const QByteArray& edid, InputSourceEDIDParam* record, bool writing)
{
    DetailedTiming d;
    if (!record || !decodeTiming(edid, &d))
        return false;
    InputSourceEDIDParam::Timing t = record->timing();
    if (!writing || !t.ownBlanking) {
        t.hBlank = d.hBlank;
        t.vBlank = d.vBlank;
    }
    if (!writing) {
        t.ownBlanking = false;
        t.width = d.width;
        t.height = d.height;
        t.hFrontPorch = d.hFrontPorch;
        t.hSync = d.hSync;
        t.vFrontPorch = d.vFrontPorch;
        t.vSync = d.vSync;
        t.hTotal = d.width + d.hBlank;
        t.vTotal = d.height + d.vBlank;
        t.hPolarity = d.hPolarity;
        t.vPolarity = d.vPolarity;
        // The clock word counts 10 kHz: 14850 is 148.5 MHz, and over 2200 x 1125 pixels that gives
        // 60. The rate is rounded to whole hertz, so 14835 (59.94) also reads as 60.
        const float clockHz = 10000.0f * float(d.clockWord);
        const double pixels = double(t.hTotal) * double(t.vTotal);
        t.rate = pixels > 0 ? std::floor(double(clockHz) / pixels + 0.5) : 0.0;
    }
    record->setTiming(t);
    return true;
}

namespace {

// With 12 bits, 4095 fits and 4096 does not.
bool fieldFits(const char* name, int value, int bits, QString* detail)
{
    if (value >= 0 && value < (1 << bits))
        return true;
    if (detail)
        *detail = QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(value);
    return false;
}

int totalOf(int active, int blank)
{
    // Added in 64 bits and clamped, since the sum of two extreme ints would overflow.
    return int(
        qBound<qint64>(std::numeric_limits<int>::min(), qint64(active) + blank, std::numeric_limits<int>::max()));
}

} // namespace

bool timingFitsFields(const InputSourceEDIDParam& record, QString* detail)
{
    const InputSourceEDIDParam::Timing t = record.timing();
    if (!std::isfinite(t.rate) || t.rate < 0) {
        if (detail)
            *detail = QStringLiteral("ValRate=%1").arg(t.rate);
        return false;
    }
    // The bit counts match what decodeTiming puts together. Checking stops at the first misfit, so
    // detail names just that field.
    return fieldFits("ValWidth", t.width, 12, detail) && fieldFits("ValHBlank", t.hBlank, 12, detail)
           && fieldFits("ValHeight", t.height, 12, detail) && fieldFits("ValVBlank", t.vBlank, 12, detail)
           && fieldFits("ValHFrontProch", t.hFrontPorch, 10, detail) && fieldFits("ValHSync", t.hSync, 10, detail)
           && fieldFits("ValVFrontProch", t.vFrontPorch, 6, detail) && fieldFits("ValVSync", t.vSync, 6, detail);
}

// Writes *out only when it returns Built, but the record's totals are already updated when a later
// check fails.
BuildResult buildWriteEDID(const QByteArray& readEdid, InputSourceEDIDParam* record, QByteArray* out,
                           QString* failureDetail)
{
    if (!record || !out || readEdid.size() < EdidSize)
        return BuildResult::NoRecord;
    InputSourceEDIDParam::Timing t = record->timing();
    t.hTotal = totalOf(t.width, t.hBlank);
    t.vTotal = totalOf(t.height, t.vBlank);
    record->setTiming(t);
    // Must come before the clock sum, as converting NaN to an integer is undefined.
    // timingFitsFields is called just for its text; it tests the rate first.
    if (!std::isfinite(t.rate)) {
        timingFitsFields(*record, failureDetail);
        return BuildResult::OutOfField;
    }
    // 2200 x 1125 x 60 / 10000 gives 14850. Doubles keep the product of two large totals from
    // overflowing int.
    const double clock = double(t.hTotal) * double(t.vTotal) * t.rate / 10000.0;
    const qint64 clockWord = qint64(qBound(-1e15, clock, 1e15)); // toward zero, within qint64
    // The field has 16 bits. ZeroClock therefore also stands for a clock that is too high: 4400 x
    // 2250 at 120 gives 118800.
    if (clockWord <= 0 || clockWord > 0xFFFF) {
        if (failureDetail)
            *failureDetail = QStringLiteral("hBlanking=%1,vBlanking=%2,pixl=%3").arg(t.hBlank).arg(t.vBlank).arg(clockWord);
        return BuildResult::ZeroClock;
    }
    // Has to precede the packing, whose masks would silently turn a width of 4096 into 0.
    if (!timingFitsFields(*record, failureDetail))
        return BuildResult::OutOfField;
    QByteArray edid = readEdid.left(EdidSize);
    putLe16(&edid, Dtd, int(clockWord));
    edid[56] = char(t.width & 0xFF);
    edid[57] = char(t.hBlank & 0xFF);
    // Width 1920 gives 0x70 and blanking 280 (0x118) gives 0x01, together 0x71.
    edid[58] = char(((t.width >> 4) & 0xF0) | ((t.hBlank >> 8) & 0x0F));
    edid[59] = char(t.height & 0xFF);
    edid[60] = char(t.vBlank & 0xFF);
    edid[61] = char(((t.height >> 4) & 0xF0) | ((t.vBlank >> 8) & 0x0F));
    edid[62] = char(t.hFrontPorch & 0xFF);
    edid[63] = char(t.hSync & 0xFF);
    edid[64] = char(((t.vFrontPorch << 4) | (t.vSync & 0x0F)) & 0xFF);
    edid[65] = char(((t.hFrontPorch >> 2) & 0xC0) | ((t.hSync >> 4) & 0x30) | ((t.vFrontPorch >> 2) & 0x0C)
                    | ((t.vSync >> 4) & 0x03));
    // The polarity bits have this meaning only with digital separate sync, so any other sync type
    // keeps its byte. Mask 0xE1 keeps the bits that are not sync type or polarity; 0x18 with both
    // polarities positive becomes 0x1E.
    const int sync = byteAt(edid, 71);
    if ((sync & 0x18) == 0x18)
        edid[71] = char((sync & 0xE1) | 0x18 | (t.vPolarity ? 0x04 : 0) | (t.hPolarity ? 0x02 : 0));
    // Comes last, because the sums cover the bytes patched above.
    setChecksums(&edid);
    *out = edid;
    return BuildResult::Built;
}

void setChecksums(QByteArray* edid)
{
    if (!edid)
        return;
    // The last byte of each 128 brings their sum to a multiple of 256: a sum of 0x1F0 needs 0x10,
    // and the outer mask turns 256 into 0. An incomplete block is left alone.
    for (int half = 0; half + 128 <= edid->size() && half < EdidSize; half += 128) {
        int sum = 0;
        for (int i = half; i < half + 127; ++i)
            sum += quint8(edid->at(i));
        (*edid)[half + 127] = char((256 - (sum & 0xFF)) & 0xFF);
    }
}

bool checksumsValid(const QByteArray& edid)
{
    if (edid.size() < EdidSize)
        return false;
    for (int half = 0; half < EdidSize; half += 128) {
        int sum = 0;
        for (int i = half; i < half + 128; ++i)
            sum += quint8(edid.at(i));
        if ((sum & 0xFF) != 0)
            return false;
    }
    return true;
}

// Two leading words are followed by four channels of ten bytes, starting at 4, 14, 24 and 34. A
// block of any other size is refused before the record is touched.
bool decodeSpliceBlock(const QByteArray& block, InputSourceParam* record)
{
    if (!record || block.size() != SpliceBlockSize)
        return false;
    QList<QRect> rects;
    QList<int> values;
    for (int channel = 0; channel < 4; ++channel) {
        const int at = 4 + channel * 10;
        rects.append(QRect(le16(block, at), le16(block, at + 2), le16(block, at + 4), le16(block, at + 6)));
        values.append(le16(block, at + 8));
    }
    record->setSpliceBlock(le16(block, 0), le16(block, 2), rects, values);
    int splices = byteAt(block, SpliceArrangementByte);
    // The mosaic mark wins over whatever the arrangement byte says.
    if (byteAt(block, SpliceMosaicByte) == MosaicMark)
        splices = MosaicMark;
    record->setSplices(splices);
    return true;
}

QByteArray buildSpliceBlock(const InputSourceParam& record, unsigned char selection)
{
    QByteArray block(SpliceBlockSize, '\0');
    putLe16(&block, 0, record.getFirstSpliceValue() & 0xFFFF);
    putLe16(&block, 2, record.getSecondSpliceValue() & 0xFFFF);
    const QList<QRect> rects = record.getChannelRects();
    const QList<int> values = record.getChannelValues();
    for (int channel = 0; channel < 4; ++channel) {
        const int at = 4 + channel * 10;
        // Lists without exactly four entries leave zeros in the block. Assigning an
        // InputSourceParam does not bring its lists along; copyAllFrom does.
        if (rects.size() == 4) {
            const QRect& r = rects.at(channel);
            putLe16(&block, at, r.x() & 0xFFFF);
            putLe16(&block, at + 2, r.y() & 0xFFFF);
            putLe16(&block, at + 4, r.width() & 0xFFFF);
            putLe16(&block, at + 6, r.height() & 0xFFFF);
        }
        if (values.size() == 4)
            putLe16(&block, at + 8, values.at(channel) & 0xFFFF);
    }
    const int splices = record.getSplices();
    block[SpliceArrangementByte] = char(splices & 0xFF);
    block[45] = char(selection);
    // In a mosaic, both this byte and the arrangement byte carry the mark, and decodeSpliceBlock
    // reads it back.
    block[SpliceMosaicByte] = char(splices == MosaicMark ? MosaicMark : 0);
    return block;
}

int dataBitsFromDevice(unsigned char byte)
{
    if (byte == BitDepth12 || byte == BitDepth10)
        return byte;
    // Any unknown byte is taken as 8 bits, so the device's original value is not kept.
    return BitDepth8;
}

unsigned char dataBitsToDevice(int dataBits)
{
    // No check here: the low byte goes out as it is.
    return static_cast<unsigned char>(dataBits & 0xFF);
}

} // namespace KRelayEdidCodec

} // namespace krelay
