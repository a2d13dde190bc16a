#pragma once

#include "k-relay_export.h"

#include <QByteArray>
#include <QList>
#include <QPair>

namespace krelay {

// The device backup file ".pbk" of a video processor, over bytes:
//   256-byte header (u16 model id, u32 size = L1 + L2 + 128, u16 check of the
//   sending-card section at 6, u16 check of the receiving-card section at 130),
//   the sending-card section (L1), the receiving-card section (L2: records of
//   u32 address, 2 spare bytes, u32 N, N bytes), then two 64-byte trailers
//   (55 AA CC 33, u32 L1 resp. L2 at 4). Little-endian throughout; a check
//   value is 0x5555 plus the byte sum, modulo 65536.
//
// A file is read only when every part agrees with every other: it drives
// writes to the device's receiving cards, so nothing in it is trusted.
namespace KRelayPbk {

constexpr int HeaderSize = 256;
constexpr int TrailerSize = 64;
constexpr quint32 LargeArea = 0x04000000;
constexpr int LargeAreaPieces = 4096;
// Receiving-card records must lie below this address.
constexpr quint64 AddressLimit = 0x20000000;
// Larger files are refused before anything else is looked at.
constexpr qint64 MaxFileSize = 256LL * 1024 * 1024;

struct Record
{
    quint32 address = 0;
    QByteArray data;
};

struct KRELAY_EXPORT File
{
    QByteArray header;
    QByteArray sendSection;
    QByteArray receiveSection;
    QByteArray trailer1;
    QByteArray trailer2;
    QList<Record> records;
    quint16 modelId() const;
    // The sending-card part the device takes: the section and the first trailer.
    QByteArray sendPart() const { return sendSection + trailer1; }
};

enum class Error {
    None,
    TooLarge,
    TooShort,
    Trailer,        // a trailer without its mark
    Sizes,          // 256 + L1 + L2 + 128 is not the file size, or the header's size disagrees
    SendCheck,
    ReceiveCheck,
    Model,          // another model's file
    Record,         // a record running past its section
    Address,        // a record outside the receiving cards' space
    LargeAreaSize   // the large area in pieces smaller than one byte
};

KRELAY_EXPORT quint16 checkValue(const QByteArray& bytes);
// expectedModel < 0 accepts any model.
KRELAY_EXPORT Error parse(const QByteArray& bytes, int expectedModel, File* out);
// A consistent file of the given parts (the header's other bytes zero).
KRELAY_EXPORT QByteArray build(quint16 modelId, const QByteArray& sendSection, const QList<Record>& records);
KRELAY_EXPORT QByteArray recordBytes(const QList<Record>& records);
// The large area goes in N / 4096-byte pieces at consecutive addresses; the
// remainder that does not make a whole piece goes last.
KRELAY_EXPORT QList<QPair<quint32, QByteArray>> areaPieces(const Record& record);

} // namespace KRelayPbk

} // namespace krelay
