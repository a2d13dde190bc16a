#ifndef PROCESSORBLOCK_H
#define PROCESSORBLOCK_H

#include <QByteArray>
#include <QString>

class PackageRequestReadData;
class PackageRequestWriteData;

// The video processor's parameter block as the sending-card link exposes it:
// one register per byte from 0x02200000, two-byte values little-endian, all
// requests shape S without broadcast. Shared by the processor builders and
// parsers of the command catalogue; internal to the client library.
namespace ProcessorBlock {

constexpr quint32 kBase = 0x02200000;
constexpr unsigned char kUnknown = 255;

PackageRequestReadData* read(const QString& port, unsigned char device, int offset, int length, int timeout,
                             const QString& tag);
PackageRequestWriteData* write(const QString& port, unsigned char device, int offset, int timeout,
                               const QString& tag, const QByteArray& bytes);

QByteArray flag(bool on);
// Appends the low 16 bits of `value`, low byte first.
void appendWord(QByteArray& bytes, int value);
QByteArray word(int value);

// Byte `index` of the reply, 0 where the reply has no such byte.
unsigned char byteAt(const PackageRequestReadData* reply, int index);
// Bytes `index` and `index` + 1 as an unsigned little-endian value; a
// missing byte counts as 0.
unsigned short wordAt(const PackageRequestReadData* reply, int index);

// The one-byte reply as a number of an enumeration whose valid numbers are
// 0 to `highest`; 255 for any other byte. False (and `out` unchanged) when
// the reply fails the check.
bool parseEnumByte(PackageRequestReadData* reply, int highest, int& out);

template <typename Enum>
bool parseEnum(PackageRequestReadData* reply, int highest, Enum& out)
{
    int value = 0;
    if (!parseEnumByte(reply, highest, value))
        return false;
    out = static_cast<Enum>(value);
    return true;
}

// One-byte flags: true for any byte but 0.
bool parseFlag(PackageRequestReadData* reply, bool& on);
bool parseWord(PackageRequestReadData* reply, unsigned short& value);

} // namespace ProcessorBlock

#endif // PROCESSORBLOCK_H
