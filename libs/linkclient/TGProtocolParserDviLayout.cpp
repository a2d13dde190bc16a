/*
 * Pairs request builders with reply parsers for a fixed set of registers on a sending card. A
 * builder picks an address and a byte count, encodes any values into a small array and leaves the
 * request itself to readSender or writeSender. A reply parser checks the reply against the same
 * byte count with IsPackageIntegrated and then decodes it by fixed offsets, so a size constant and
 * its offsets have to change together. Nothing is remembered between calls: results travel through
 * reference or pointer arguments, and the return value says whether the reply was decoded.
 */
#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

// DVI inputs of the video-processing sending cards: which input feeds the
// picture and each output port, the source rectangles, cascade and mosaic,
// genlock, and the signal state of the inputs.

using namespace CatalogueShapes;

namespace {

constexpr quint32 kDviSignal = 0x02000017;
constexpr quint32 kGenlock = 0x02000020;
constexpr quint32 kModeAndSelect = 0x02000022;
constexpr quint32 kDviGeometry = 0x02000024;
constexpr int kDviGeometrySize = 10;
constexpr quint32 kSourceState = 0x0200004D;
// Same address as kGenlock, because the block starts there; 46 bytes take it up to kSourceState
// (0x20 + 45 = 0x4D). A register's offset in the block is its address minus this one, so
// kModeAndSelect sits at 2 and kDviGeometry at 4.
constexpr quint32 kSourceAndScreen = 0x02000020; // genlock .. source state
constexpr int kSourceAndScreenSize = 46;
constexpr quint32 kMultiSource = 0x02000178;
constexpr int kMultiSourceSize = 44;
constexpr quint32 kCascadeMode = 0x020001A4;
constexpr quint32 kMosaicMode = 0x020001A6;
// Four records of eight bytes end at 0x020001C6, directly below kPortSelection.
constexpr quint32 kFourDvi = 0x020001A7;
constexpr int kDviRecordSize = 8;
constexpr int kDviRecords = 4;
constexpr quint32 kPortSelection = 0x020001C7;
constexpr quint32 kCoaxialState = 0x02200116;

constexpr unsigned char kSelectOn = 0x5A;
constexpr unsigned char kGenlockOn = 0x20;
constexpr unsigned char kMosaicOn = 0xA8;
constexpr int kNoDvi = 255;

// Input codes and the bits of the source signal state byte that stand for
// them.
constexpr unsigned char kInput01 = 0x01;
constexpr unsigned char kInput05 = 0x05;
constexpr unsigned char kInput58 = 0x58;
constexpr unsigned char kInput5F = 0x5F;
constexpr unsigned char kInput61 = 0x61;
constexpr unsigned char kBit01 = 0x01;
constexpr unsigned char kBit05 = 0x02;
constexpr unsigned char kBits61 = 0x3C;
constexpr unsigned char kBit5F = 0x40;

// The cast keeps bytes from 0x80 up positive. Where char is signed, 0x80 would otherwise become
// -128 and its sign bits would flood the upper half of the word in wordAt. The index must lie
// inside the array, which is why the parsers check the reply size first.
unsigned char byteAt(const QByteArray& bytes, int index)
{
    return static_cast<unsigned char>(bytes.at(index));
}

// Low byte first: the bytes 0x80 0x07 give 0x0780, or 1920.
unsigned short wordAt(const QByteArray& bytes, int index)
{
    return static_cast<unsigned short>(byteAt(bytes, index) | (byteAt(bytes, index + 1) << 8));
}

} // namespace

// ---- Builders -------------------------------------------------------------------

PackageRequestReadData* TGProtocolParser::readsenderModeAndSelect(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag)
{
    return readSender(portName, device, kModeAndSelect, 2, timeout, tag);
}

// Switching off writes two zero bytes, so mode counts only when on is true. Switching on writes
// 0x5A and then the low byte of mode, the pair parsereadsenderModeAndSelect decodes.
PackageRequestWriteData* TGProtocolParser::writesenderModeAndSelect(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag, bool on,
                                                                    DviSelectMode mode)
{
    QByteArray bytes(2, '\0');
    if (on) {
        bytes[0] = static_cast<char>(kSelectOn);
        bytes[1] = static_cast<char>(static_cast<int>(mode) & 0xFF);
    }
    return writeSender(portName, device, kModeAndSelect, timeout, tag, kNoBroadcast, bytes);
}

PackageRequestReadData* TGProtocolParser::readsenderDviAllParas(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag)
{
    return readSender(portName, device, kDviGeometry, kDviGeometrySize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderIsHasDVISignal(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag)
{
    return readSender(portName, device, kDviSignal, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderGenlockSycnSignal(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag)
{
    return readSender(portName, device, kGenlock, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writesenderGenlockSycnSignal(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, bool on)
{
    return writeSender(portName, device, kGenlock, timeout, tag, kNoBroadcast, oneByte(on ? kGenlockOn : 0));
}

PackageRequestReadData* TGProtocolParser::readsenderSourceInfoAndScreenInfo(const QString& portName,
                                                                            unsigned char device, int timeout,
                                                                            const QString& tag)
{
    return readSender(portName, device, kSourceAndScreen, kSourceAndScreenSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readSourceSingalState(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag)
{
    return readSender(portName, device, kSourceState, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsendersourcemutiparas(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag)
{
    return readSender(portName, device, kMultiSource, kMultiSourceSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderCascadeModeofDVI(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag)
{
    return readSender(portName, device, kCascadeMode, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writesenderCascadeModeofDVI(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag, CascadeModeofDVI mode)
{
    return writeSender(portName, device, kCascadeMode, timeout, tag, kNoBroadcast, oneByte(static_cast<int>(mode)));
}

PackageRequestReadData* TGProtocolParser::readSenderMosaicorMultiSendersType(const QString& portName,
                                                                             unsigned char device, int timeout,
                                                                             const QString& tag)
{
    return readSender(portName, device, kMosaicMode, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writesenderMosaicorMultiSendersType(const QString& portName,
                                                                               unsigned char device, int timeout,
                                                                               const QString& tag, bool on)
{
    return writeSender(portName, device, kMosaicMode, timeout, tag, kNoBroadcast, oneByte(on ? kMosaicOn : 0));
}

PackageRequestReadData* TGProtocolParser::readsenderFourDvi(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag)
{
    return readSender(portName, device, kFourDvi, kDviRecordSize * kDviRecords, timeout, tag);
}

// Writes one of the four records that readsenderFourDvi reads together. The size goes ahead of the
// position, as parsereadsenderFourDvi expects.
PackageRequestWriteData* TGProtocolParser::writesenderDVISingelSource(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag, unsigned short width,
                                                                      unsigned short height, unsigned short x,
                                                                      unsigned short y, int source)
{
    QByteArray bytes;
    bytes += littleEndian(width, 2);
    bytes += littleEndian(height, 2);
    bytes += littleEndian(x, 2);
    bytes += littleEndian(y, 2);
    // source counts from 0, so source 2 goes to 0x020001A7 + 16 = 0x020001B7. The caller keeps it
    // within 0 to 3: 4 would already give 0x020001C7, the first port selection register.
    const quint32 address = kFourDvi + static_cast<quint32>(kDviRecordSize * source);
    return writeSender(portName, device, address, timeout, tag, kNoBroadcast, bytes);
}

PackageRequestReadData* TGProtocolParser::readsenderPortSelDvi(const QString& portName, unsigned char device,
                                                               int port, int timeout, const QString& tag)
{
    return readSender(portName, device, kPortSelection + static_cast<quint32>(port), 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writesenderPortSelDvi(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag,
                                                                 PortSelDvi value, int port)
{
    return writeSender(portName, device, kPortSelection + static_cast<quint32>(port), timeout, tag, kNoBroadcast,
                       oneByte(static_cast<int>(value)));
}

PackageRequestReadData* TGProtocolParser::Read_coaxialportHWStateData(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag)
{
    return readSender(portName, device, kCoaxialState, 1, timeout, tag);
}

// ---- Parsers --------------------------------------------------------------------

bool TGProtocolParser::parsereadsenderModeAndSelect(PackageRequestReadData* reply, bool& on, DviSelectMode& mode,
                                                    QList<unsigned char>& inputs)
{
    if (!IsPackageIntegrated(reply, 2))
        return false;
    const QByteArray bytes = reply->data();
    // Exactly 0x5A counts as on. mode is set in this branch alone; when the card reports off, it
    // keeps the caller's value.
    if (byteAt(bytes, 0) == kSelectOn) {
        on = true;
        mode = static_cast<DviSelectMode>(byteAt(bytes, 1));
    } else {
        on = false;
        // The four codes go to the end of the caller's list, which is not cleared here; pass an
        // empty list to get just these four.
        inputs << kInput5F << kInput05 << kInput58 << kInput01;
    }
    return true;
}

// The card keeps width and height at 0 and 2 and the position at 4 and 6, while QRect takes the
// position first, hence the crossed offsets. The fifth word, at 8, is returned separately as width
// and does not enter the rectangle.
bool TGProtocolParser::parsereadsenderDviAllParas(PackageRequestReadData* reply, QRect& rect,
                                                  unsigned short& width)
{
    if (!IsPackageIntegrated(reply, kDviGeometrySize))
        return false;
    const QByteArray bytes = reply->data();
    rect = QRect(wordAt(bytes, 4), wordAt(bytes, 6), wordAt(bytes, 0), wordAt(bytes, 2));
    width = wordAt(bytes, 8);
    return true;
}

bool TGProtocolParser::parsereadsenderIsHasDVISignal(PackageRequestReadData* reply, bool& present)
{
    if (!IsPackageIntegrated(reply, 1))
        return false;
    present = byteAt(reply->data(), 0) == 1;
    return true;
}

bool TGProtocolParser::parsereadsenderGenlockSycnSignal(PackageRequestReadData* reply, bool& on)
{
    if (!IsPackageIntegrated(reply, 1))
        return false;
    // A value other than 0x20 and 0 leaves on as it was, and the result is still true, so give on
    // a starting value before the call.
    const unsigned char value = byteAt(reply->data(), 0);
    if (value == kGenlockOn)
        on = true;
    else if (value == 0)
        on = false;
    return true;
}

bool TGProtocolParser::parsesenderSourceInfoAndScreenInfo(PackageRequestReadData* reply, bool& genlock,
                                                          bool& selectOn, DviSelectMode& mode,
                                                          QList<unsigned char>& inputs,
                                                          QMap<unsigned char, bool>& sourceSignals, QRect& screen)
{
    if (!IsPackageIntegrated(reply, kSourceAndScreenSize))
        return false;
    const QByteArray bytes = reply->data();
    // Unlike in parsereadsenderGenlockSycnSignal, any value but 0x20 becomes false here, so
    // genlock is set by each successful parse.
    genlock = byteAt(bytes, 0) == kGenlockOn;
    if (byteAt(bytes, 2) == kSelectOn) {
        selectOn = true;
        mode = static_cast<DviSelectMode>(byteAt(bytes, 3));
    } else {
        selectOn = false;
        inputs.clear();
        inputs << kInput01 << kInput5F << kInput05 << kInput58;
    }
    // Position and height come from 8, 10 and 6, the registers parsereadsenderDviAllParas reads at
    // 4, 6 and 2. The width comes from 12, the word that method returns separately.
    screen = QRect(wordAt(bytes, 8), wordAt(bytes, 10), wordAt(bytes, 12), wordAt(bytes, 6));

    // Every input key is written each time, so an input that lost its
    // signal never keeps an earlier "present". 0x58 has no bit of its own.
    const unsigned char state = byteAt(bytes, kSourceAndScreenSize - 1);
    sourceSignals.insert(kInput01, (state & kBit01) != 0);
    sourceSignals.insert(kInput05, (state & kBit05) != 0);
    // One of the four bits is enough: state 0x04 makes 0x61 present.
    sourceSignals.insert(kInput61, (state & kBits61) != 0);
    sourceSignals.insert(kInput58, false);
    sourceSignals.insert(kInput5F, (state & kBit5F) != 0);
    return true;
}

// Adds four entries to values and four to rects without clearing them. The same index belongs to
// the same record as long as both lists were equally long beforehand.
bool TGProtocolParser::parsereadsendersourcemutiparas(PackageRequestReadData* reply, unsigned short& first,
                                                      unsigned short& second, QList<float>& values,
                                                      QList<QRect>& rects)
{
    constexpr int kRecordsStart = 4;
    constexpr int kRecordSize = 10;
    if (!IsPackageIntegrated(reply, kMultiSourceSize))
        return false;
    const QByteArray bytes = reply->data();
    first = wordAt(bytes, 0);
    second = wordAt(bytes, 2);
    for (int i = 0; i < kDviRecords; ++i) {
        // Record 2 starts at 4 + 10 x 2 = 24. Position precedes size here, the reverse of the
        // records in parsereadsenderFourDvi.
        const int at = kRecordsStart + kRecordSize * i;
        rects.append(QRect(wordAt(bytes, at), wordAt(bytes, at + 2), wordAt(bytes, at + 4), wordAt(bytes, at + 6)));
        // Whole units only: the card's tenths are dropped.
        values.append(static_cast<float>(wordAt(bytes, at + 8) / 10));
    }
    return true;
}

// The keys are the record indexes 0 to 3, the numbers writesenderDVISingelSource takes as source.
// insert replaces an existing key, so a map reused for several replies holds the latest
// rectangles.
bool TGProtocolParser::parsereadsenderFourDvi(PackageRequestReadData* reply, QMap<unsigned char, QRect>& rects)
{
    if (!IsPackageIntegrated(reply, kDviRecordSize * kDviRecords))
        return false;
    const QByteArray bytes = reply->data();
    for (int i = 0; i < kDviRecords; ++i) {
        const int at = kDviRecordSize * i;
        const QRect rect(wordAt(bytes, at + 4), wordAt(bytes, at + 6), wordAt(bytes, at), wordAt(bytes, at + 2));
        rects.insert(static_cast<unsigned char>(i), rect);
    }
    return true;
}

bool TGProtocolParser::parsereadsenderPortSelDvi(PackageRequestReadData* reply, PortSelDvi& value)
{
    if (!IsPackageIntegrated(reply, 1))
        return false;
    const int input = byteAt(reply->data(), 0);
    // Only 1, 2 and 3 pass through; 0, 4 or any other byte becomes 255, so callers meet one value
    // for "none of these" and no arbitrary numbers in the enum.
    value = static_cast<PortSelDvi>(input >= 1 && input <= 3 ? input : kNoDvi);
    return true;
}

bool TGProtocolParser::Parse_coaxialportHWStateData(PackageRequestReadData* reply, QByteArray* out, int* count)
{
    // Cleared ahead of the checks, so a refused reply leaves out empty and not filled with an
    // earlier result. count changes on success alone.
    if (out)
        out->clear();
    if (!out || !count || !IsPackageIntegrated(reply, 1))
        return false;
    ParseBytes(reply, out);
    *count = 1;
    return true;
}

// Wants every bit of the mask: state 0x04 with mask 0x3C gives false, although
// parsesenderSourceInfoAndScreenInfo would report that input as present. A mask of 0 gives true
// for any state.
bool TGProtocolParser::isSourceSignal(unsigned char state, unsigned char mask)
{
    return (state & mask) == mask;
}
