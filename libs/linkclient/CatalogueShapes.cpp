#include "CatalogueShapes.h"

#include "LinkClientLog.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"

#include <QFileInfo>

namespace CatalogueShapes {

namespace {
unsigned short high(quint32 address) { return static_cast<unsigned short>(address >> 16); }
unsigned short low(quint32 address) { return static_cast<unsigned short>(address & 0xFFFF); }
} // namespace

PackageRequestReadData* read(const QString& port, unsigned char device, unsigned char deviceType,
                             unsigned char portIndex, unsigned short card, quint32 address, int length,
                             int timeout, const QString& tag)
{
    return new PackageRequestReadData(port, kSourceAddress, device, deviceType, portIndex, card, high(address),
                                      low(address), 0, timeout, tag, length);
}

PackageRequestWriteData* write(const QString& port, unsigned char device, unsigned char deviceType,
                               unsigned char portIndex, unsigned short card, quint32 address, int timeout,
                               const QString& tag, bool broadcast, const QByteArray& data)
{
    return new PackageRequestWriteData(port, kSourceAddress, device, deviceType, portIndex, card, high(address),
                                       low(address), 0, timeout, tag, broadcast, data, data.size());
}

PackageRequestWriteData* writeFixed(const QString& port, unsigned char device, unsigned char deviceType,
                                    unsigned char portIndex, unsigned short card, quint32 address,
                                    int timeout, const QString& tag, bool broadcast, const QByteArray& data,
                                    int length)
{
    if (length < 0 || data.size() < length) {
        qCWarning(lcLinkClient).nospace() << "catalogue: refused write of " << length << " bytes at 0x"
                                          << QByteArray::number(address, 16) << " (tag " << tag << "): only "
                                          << data.size() << " bytes given";
        return nullptr;
    }
    return new PackageRequestWriteData(port, kSourceAddress, device, deviceType, portIndex, card, high(address),
                                       low(address), 0, timeout, tag, broadcast, data.left(length), length);
}

PackageRequestReadFile* readFile(const QString& port, unsigned char device, unsigned char deviceType,
                                 unsigned char portIndex, unsigned short card, quint32 address, int length,
                                 int timeout, const QString& tag, const QString& filePath)
{
    return new PackageRequestReadFile(port, kSourceAddress, device, deviceType, portIndex, card, high(address),
                                      low(address), 0, timeout, tag, length, filePath);
}

PackageRequestWriteFile* writeFile(const QString& port, unsigned char device, unsigned char deviceType,
                                   unsigned char portIndex, unsigned short card, quint32 address, int timeout,
                                   const QString& tag, bool broadcast, const QString& filePath, int offset)
{
    return new PackageRequestWriteFile(port, kSourceAddress, device, deviceType, portIndex, card, high(address),
                                       low(address), 0, timeout, tag, broadcast, filePath, offset);
}

PackageRequestReadData* readSender(const QString& port, unsigned char device, quint32 address, int length,
                                   int timeout, const QString& tag)
{
    return read(port, device, kSenderCard, 0, 0, address, length, timeout, tag);
}

PackageRequestWriteData* writeSender(const QString& port, unsigned char device, quint32 address, int timeout,
                                     const QString& tag, bool broadcast, const QByteArray& data)
{
    return write(port, device, kSenderCard, 0, 0, address, timeout, tag, broadcast, data);
}

PackageRequestWriteData* writeSenderFixed(const QString& port, unsigned char device, quint32 address,
                                          int timeout, const QString& tag, bool broadcast, const QByteArray& data,
                                          int length)
{
    return writeFixed(port, device, kSenderCard, 0, 0, address, timeout, tag, broadcast, data, length);
}

PackageRequestReadData* readScanner(const QString& port, unsigned char device, unsigned char portIndex,
                                    unsigned short card, quint32 address, int length, int timeout,
                                    const QString& tag)
{
    return read(port, device, kScanBoard, portIndex, card, address, length, timeout, tag);
}

PackageRequestWriteData* writeScannerByte(const QString& port, unsigned char device, unsigned char portIndex,
                                          unsigned short card, quint32 address, int timeout, const QString& tag,
                                          bool broadcast, int value)
{
    return write(port, device, kScanBoard, portIndex, card, address, timeout, tag, broadcast, oneByte(value));
}

QByteArray oneByte(int value)
{
    return QByteArray(1, static_cast<char>(value & 0xFF));
}

QByteArray littleEndian(qint64 value, int count)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<char>((static_cast<quint64>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

qint64 localFileSize(const QString& path)
{
    const QString local = PackageBase::localFilePath(path);
    if (local.isEmpty())
        return -1;
    const QFileInfo info(local);
    return info.isFile() ? info.size() : -1;
}

void refuse(const char* builder, const QString& tag, const char* reason)
{
    qCWarning(lcLinkClient).nospace() << "catalogue: " << builder << " (tag " << tag << ") refused: " << reason;
}

} // namespace CatalogueShapes
