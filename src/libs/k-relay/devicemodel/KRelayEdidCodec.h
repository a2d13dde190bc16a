#pragma once

#include "k-relay_export.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

namespace krelay {

class InputSourceEDIDParam;
class InputSourceParam;

// The byte formats of a video processor's EDID space (256 bytes: base block
// and one extension), splice block (47 bytes) and bit-depth byte, as
// functions over bytes and records. Only the first detailed timing
// descriptor (bytes 54-71) and the checksums (127, 255) are interpreted.
namespace KRelayEdidCodec {

constexpr int EdidSize = 256;
constexpr int SpliceBlockSize = 47;
constexpr int SpliceArrangementByte = 44;
constexpr int SpliceMosaicByte = 46;
constexpr unsigned char MosaicMark = 0xA8;
constexpr int BitDepth8 = 5;
constexpr int BitDepth10 = 0x5A;
constexpr int BitDepth12 = 0x78;

// The fields of the first detailed timing descriptor.
struct DetailedTiming
{
    int clockWord = 0; // units of 10 kHz
    int width = 0;
    int hBlank = 0;
    int height = 0;
    int vBlank = 0;
    int hFrontPorch = 0;
    int hSync = 0;
    int vFrontPorch = 0;
    int vSync = 0;
    bool digitalSeparateSync = false; // bits 4-3 of byte 71 both set
    bool vPolarity = false;
    bool hPolarity = false;
};

// False for fewer than 256 bytes.
KRELAY_EXPORT bool decodeTiming(const QByteArray& edid, DetailedTiming* out);

// After a good EDID read into the channel's record: while a write runs only
// the two blankings are taken (the rest is what the user edited), and not
// even those when the record's are the operator's; otherwise every timing
// member, the totals and the rounded rate (0 when a total is 0), the
// blankings the device's again.
KRELAY_EXPORT bool storeReadEDID(const QByteArray& edid, InputSourceEDIDParam* record, bool writing);

enum class BuildResult { Built, NoRecord, ZeroClock, OutOfField };

// Whether every timing value the descriptor carries fits its field: active
// and blanking 12 bits, horizontal porch and sync 10, vertical porch and
// sync 6 (none negative), and a finite, non-negative rate. Otherwise detail
// names the first that does not ("ValHFrontProch=-1").
KRELAY_EXPORT bool timingFitsFields(const InputSourceEDIDParam& record, QString* detail);

// The EDID to write: the read one with the descriptor and (for digital
// separate sync) the polarities from the record, both checksums set. The
// record's totals are recomputed first. failure gets the report text of a
// zero clock ("读取EDID错误hBlanking=..,vBlanking=..,pixl=..", untranslated head)
// or names the value that does not fit its field (OutOfField): nothing is
// built from a value that would go out cut to its low bits.
KRELAY_EXPORT BuildResult buildWriteEDID(const QByteArray& readEdid, InputSourceEDIDParam* record, QByteArray* out,
                                         QString* failureDetail);

// Bytes 127 and 255 make each 128-byte half sum to 0 modulo 256.
KRELAY_EXPORT void setChecksums(QByteArray* edid);
KRELAY_EXPORT bool checksumsValid(const QByteArray& edid);

// Splice block decoding into the source's record: the two values, the four
// channel rectangles and values (the same unit both ways), the arrangement
// (0xA8 when byte 46 marks the mosaic). False for a block of another size.
KRELAY_EXPORT bool decodeSpliceBlock(const QByteArray& block, InputSourceParam* record);
// The 47-byte block to write. Byte 45 is the device's source selection and
// goes back as last read (previous, 0 when none); byte 46 carries the mosaic
// mark of the arrangement.
KRELAY_EXPORT QByteArray buildSpliceBlock(const InputSourceParam& record, unsigned char selection);

// 0x78 and 0x5A are kept, every other byte reads as 8 bits (5).
KRELAY_EXPORT int dataBitsFromDevice(unsigned char byte);
KRELAY_EXPORT unsigned char dataBitsToDevice(int dataBits);

} // namespace KRelayEdidCodec

} // namespace krelay
