/*
 * Reads and writes the backup file in memory. parse checks the outer sizes first, then the check
 * values and the model, and only then walks the receiving-card records, so each step can rely on
 * the ones before it. build lays out the same format from its parts, and areaPieces cuts up a
 * large-area record for sending. The put helpers expect a buffer that is already long enough,
 * while the reading helpers return 0 outside theirs.
 */
#include "KRelayPbk.h"

namespace krelay {

namespace KRelayPbk {

namespace {

const char Mark[4] = {char(0x55), char(0xAA), char(0xCC), char(0x33)};

quint32 u32(const QByteArray& b, int at)
{
    if (at < 0 || at + 4 > b.size())
        return 0;
    return quint32(quint8(b.at(at))) | (quint32(quint8(b.at(at + 1))) << 8) | (quint32(quint8(b.at(at + 2))) << 16)
           | (quint32(quint8(b.at(at + 3))) << 24);
}

quint16 u16(const QByteArray& b, int at)
{
    if (at < 0 || at + 2 > b.size())
        return 0;
    return quint16(quint8(b.at(at)) | (quint8(b.at(at + 1)) << 8));
}

void put32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

void put16(QByteArray& b, int at, quint16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

QByteArray trailer(quint32 length)
{
    QByteArray t(TrailerSize, '\0');
    t.replace(0, 4, QByteArray(Mark, 4));
    put32(t, 4, length);
    return t;
}

} // namespace

quint16 File::modelId() const
{
    return u16(header, 0);
}

quint16 checkValue(const QByteArray& bytes)
{
    quint32 sum = 0x5555;
    for (char c : bytes)
        sum += quint8(c);
    // The sum may wrap at 32 bits for a very large section; the low 16 bits stay right because
    // 65536 divides 2^32.
    return quint16(sum & 0xFFFF);
}

// Returns the first disagreement found and leaves out untouched unless the whole file passes; out
// may be null for a mere check.
Error parse(const QByteArray& bytes, int expectedModel, File* out)
{
    const qint64 size = bytes.size();
    if (size > MaxFileSize)
        return Error::TooLarge;
    // From here on there are at least 384 bytes, so the header and both trailers can be cut out
    // whole.
    if (size < HeaderSize + 2 * TrailerSize)
        return Error::TooShort;
    const QByteArray t1 = bytes.mid(int(size - 2 * TrailerSize), TrailerSize);
    const QByteArray t2 = bytes.right(TrailerSize);
    if (!t1.startsWith(QByteArray(Mark, 4)) || !t2.startsWith(QByteArray(Mark, 4)))
        return Error::Trailer;
    // Held in 64 bits so that two large lengths cannot wrap into a matching sum. With L1 = 100 and
    // L2 = 30 the file must have 514 bytes and the header must say 258.
    const quint64 l1 = u32(t1, 4);
    const quint64 l2 = u32(t2, 4);
    if (quint64(HeaderSize) + l1 + l2 + 2 * TrailerSize != quint64(size)
        || u32(bytes, 2) != l1 + l2 + 2 * TrailerSize)
        return Error::Sizes;
    File f;
    f.header = bytes.left(HeaderSize);
    f.sendSection = bytes.mid(HeaderSize, int(l1));
    f.receiveSection = bytes.mid(HeaderSize + int(l1), int(l2));
    f.trailer1 = t1;
    f.trailer2 = t2;
    if (checkValue(f.sendSection) != u16(f.header, 6))
        return Error::SendCheck;
    if (checkValue(f.receiveSection) != u16(f.header, 130))
        return Error::ReceiveCheck;
    if (expectedModel >= 0 && f.modelId() != quint16(expectedModel))
        return Error::Model;
    int at = 0;
    const QByteArray& r = f.receiveSection;
    while (at < r.size()) {
        if (at + 10 > r.size())
            return Error::Record;
        const quint32 address = u32(r, at);
        const quint64 n = u32(r, at + 6);
        // The ten head bytes are known to fit, so the subtraction cannot go below zero. It also
        // bounds n by the section size, which makes the later casts to int lossless.
        if (n > quint64(r.size() - at - 10))
            return Error::Record;
        // The end is what counts: a record may end exactly at the limit but not beyond it.
        if (quint64(address) + n > AddressLimit)
            return Error::Address;
        // areaPieces divides by this count, and a shorter record would give pieces of zero bytes.
        if (address == LargeArea && n < quint64(LargeAreaPieces))
            return Error::LargeAreaSize;
        f.records.append({address, r.mid(at + 10, int(n))});
        at += 10 + int(n);
    }
    if (out)
        *out = f;
    return Error::None;
}

// Writes the layout that parse walks: address at 0, bytes 4 and 5 zero, length at 6, data from 10.
QByteArray recordBytes(const QList<Record>& records)
{
    QByteArray out;
    for (const Record& rec : records) {
        QByteArray head(10, '\0');
        put32(head, 0, rec.address);
        put32(head, 6, quint32(rec.data.size()));
        out += head + rec.data;
    }
    return out;
}

QByteArray build(quint16 modelId, const QByteArray& sendSection, const QList<Record>& records)
{
    const QByteArray receive = recordBytes(records);
    QByteArray header(HeaderSize, '\0');
    put16(header, 0, modelId);
    put32(header, 2, quint32(sendSection.size() + receive.size() + 2 * TrailerSize));
    put16(header, 6, checkValue(sendSection));
    put16(header, 130, checkValue(receive));
    return header + sendSection + receive + trailer(quint32(sendSection.size())) + trailer(quint32(receive.size()));
}

// The piece length is rounded down, so there can be more than 4096 pieces: 10001 bytes give 5000
// pieces of 2 and a last one of 1. A record under 4096 bytes gives an empty list.
QList<QPair<quint32, QByteArray>> areaPieces(const Record& record)
{
    QList<QPair<quint32, QByteArray>> pieces;
    const int piece = record.data.size() / LargeAreaPieces;
    if (piece <= 0)
        return pieces;
    int at = 0;
    for (; at + piece <= record.data.size(); at += piece)
        pieces.append({record.address + quint32(at), record.data.mid(at, piece)});
    if (at < record.data.size())
        pieces.append({record.address + quint32(at), record.data.mid(at)});
    return pieces;
}

} // namespace KRelayPbk

} // namespace krelay
