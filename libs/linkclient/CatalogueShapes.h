#ifndef CATALOGUESHAPES_H
#define CATALOGUESHAPES_H

#include "TGProtocolParser.h"

#include <QByteArray>
#include <QString>

class PackageRequestReadData;
class PackageRequestReadFile;
class PackageRequestWriteData;
class PackageRequestWriteFile;

// Package construction shared by every builder of the command catalogue:
// source address 0xFE, reserved 0, the 32-bit register split into halves.
// Internal to the client library.
namespace CatalogueShapes {

constexpr unsigned char kSourceAddress = 0xFE;
constexpr unsigned char kAllPorts = 0xFF;
constexpr unsigned short kAllCards = 0xFFFF;

// Device types of the package header.
constexpr unsigned char kSenderCard = TGProtocolParser::DeviceType_SenderCard;
constexpr unsigned char kScanBoard = TGProtocolParser::DeviceType_ScanBoard;

// Broadcast flag of a write, named at the call.
constexpr bool kNoBroadcast = false;

PackageRequestReadData* read(const QString& port, unsigned char device, unsigned char deviceType,
                             unsigned char portIndex, unsigned short card, quint32 address, int length,
                             int timeout, const QString& tag);

// Writes exactly `data` (length = data size).
PackageRequestWriteData* write(const QString& port, unsigned char device, unsigned char deviceType,
                               unsigned char portIndex, unsigned short card, quint32 address, int timeout,
                               const QString& tag, bool broadcast, const QByteArray& data);

// Writes the first `length` bytes of `data`; null (with a warning naming the
// tag) when the array is shorter, so a short array never sends stale memory.
PackageRequestWriteData* writeFixed(const QString& port, unsigned char device, unsigned char deviceType,
                                    unsigned char portIndex, unsigned short card, quint32 address,
                                    int timeout, const QString& tag, bool broadcast, const QByteArray& data,
                                    int length);

PackageRequestReadFile* readFile(const QString& port, unsigned char device, unsigned char deviceType,
                                 unsigned char portIndex, unsigned short card, quint32 address, int length,
                                 int timeout, const QString& tag, const QString& filePath);

PackageRequestWriteFile* writeFile(const QString& port, unsigned char device, unsigned char deviceType,
                                   unsigned char portIndex, unsigned short card, quint32 address, int timeout,
                                   const QString& tag, bool broadcast, const QString& filePath, int offset);

// The sending card itself: port 0, card 0.
PackageRequestReadData* readSender(const QString& port, unsigned char device, quint32 address, int length,
                                   int timeout, const QString& tag);
PackageRequestWriteData* writeSender(const QString& port, unsigned char device, quint32 address, int timeout,
                                     const QString& tag, bool broadcast, const QByteArray& data);
// The first `length` bytes of `data`, null when it is shorter (as writeFixed).
PackageRequestWriteData* writeSenderFixed(const QString& port, unsigned char device, quint32 address,
                                          int timeout, const QString& tag, bool broadcast, const QByteArray& data,
                                          int length);

// A receiving card: the card `card` behind port `portIndex`.
PackageRequestReadData* readScanner(const QString& port, unsigned char device, unsigned char portIndex,
                                    unsigned short card, quint32 address, int length, int timeout,
                                    const QString& tag);
// One byte, the low byte of `value`.
PackageRequestWriteData* writeScannerByte(const QString& port, unsigned char device, unsigned char portIndex,
                                          unsigned short card, quint32 address, int timeout, const QString& tag,
                                          bool broadcast, int value);

// The low byte of `value`.
QByteArray oneByte(int value);

// `count` bytes of `value`, least significant first.
QByteArray littleEndian(qint64 value, int count);

// Size of the local file a file package names (a relative path is taken
// beside the programs, as the communication server takes it); -1 when there
// is no such file.
qint64 localFileSize(const QString& path);

// Logs why a builder returned null.
void refuse(const char* builder, const QString& tag, const char* reason);

} // namespace CatalogueShapes

#endif // CATALOGUESHAPES_H
