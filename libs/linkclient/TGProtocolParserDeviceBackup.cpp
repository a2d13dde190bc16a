#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

// Backup and restore of a whole sending-card configuration: start register,
// finish flags the caller polls, the file header, and the one data register
// through which the file passes part by part.

using namespace CatalogueShapes;

namespace {

constexpr quint32 kBackupStart = 0x1A000000;
constexpr quint32 kBackupFinished = 0x1A000001;
constexpr quint32 kRestoreFinished = 0x1A000002;
constexpr quint32 kRestoreWaitFinish = 0x1A000003;
constexpr quint32 kFileHeader = 0x1A000100;
constexpr int kFileHeaderSize = 256;
constexpr quint32 kFileData = 0x1A000101;

} // namespace

PackageRequestWriteData* TGProtocolParser::writeBackupStartEn(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              const QByteArray& data)
{
    return writeSenderFixed(portName, device, kBackupStart, timeout, tag, broadcast, data, 1);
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
    return writeSenderFixed(portName, device, kRestoreFinished, timeout, tag, broadcast, data, 1);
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
    return writeSenderFixed(portName, device, kFileHeader, timeout, tag, broadcast, data, kFileHeaderSize);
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
    return writeSenderFixed(portName, device, kFileData, timeout, tag, broadcast, data, length);
}
