#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

// Backup and restore of a whole sending-card configuration: start register,
// finish flags the caller polls, the file header, and the one data register
// through which the file passes part by part.

using namespace CatalogueShapes;

namespace {

constexpr unsigned char kSenderCard = 0;

constexpr quint32 kBackupStart = 0x1A000000;
constexpr quint32 kBackupFinished = 0x1A000001;
constexpr quint32 kRestoreFinished = 0x1A000002;
constexpr quint32 kRestoreWaitFinish = 0x1A000003;
constexpr quint32 kFileHeader = 0x1A000100;
constexpr int kFileHeaderSize = 256;
constexpr quint32 kFileData = 0x1A000101;

PackageRequestReadData* readSender(const QString& portName, unsigned char device, quint32 address, int length,
                                   int timeout, const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, address, length, timeout, tag);
}

PackageRequestWriteData* writeSender(const QString& portName, unsigned char device, quint32 address, int length,
                                     int timeout, const QString& tag, bool broadcast, const QByteArray& data)
{
    return writeFixed(portName, device, kSenderCard, 0, 0, address, timeout, tag, broadcast, data, length);
}

} // namespace

PackageRequestWriteData* TGProtocolParser::writeBackupStartEn(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              const QByteArray& data)
{
    return writeSender(portName, device, kBackupStart, 1, timeout, tag, broadcast, data);
}

PackageRequestReadData* TGProtocolParser::readBackupFinishFlag(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag)
{
    return readSender(portName, device, kBackupFinished, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readRestoreFinishFlag(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag)
{
    return readSender(portName, device, kRestoreFinished, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeRestoreFinishFlag(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag, bool broadcast,
                                                                  const QByteArray& data)
{
    return writeSender(portName, device, kRestoreFinished, 1, timeout, tag, broadcast, data);
}

PackageRequestReadData* TGProtocolParser::readRestoreWaitFinish(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag)
{
    return readSender(portName, device, kRestoreWaitFinish, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readBackupFileHeader(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag)
{
    return readSender(portName, device, kFileHeader, kFileHeaderSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeBackupFileHeader(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag, bool broadcast,
                                                                 const QByteArray& data)
{
    return writeSender(portName, device, kFileHeader, kFileHeaderSize, timeout, tag, broadcast, data);
}

PackageRequestReadData* TGProtocolParser::readBackupFile(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag, int length)
{
    if (length < 0) {
        refuse("readBackupFile", tag, "negative part length");
        return nullptr;
    }
    return readSender(portName, device, kFileData, length, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeBackupFile(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag, bool broadcast,
                                                           const QByteArray& data, int length)
{
    return writeSender(portName, device, kFileData, length, timeout, tag, broadcast, data);
}
