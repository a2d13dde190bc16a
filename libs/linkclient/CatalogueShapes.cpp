#include "CatalogueShapes.h"

#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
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
        qWarning().nospace() << "catalogue: refused write of " << length << " bytes at 0x"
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

QByteArray littleEndian(qint64 value, int count)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<char>((static_cast<quint64>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

qint64 localFileSize(const QString& path)
{
    if (path.isEmpty())
        return -1;
    QString local = path;
    if (QDir::isRelativePath(path)) {
        if (!QCoreApplication::instance())
            return -1;
        local = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(path);
    }
    const QFileInfo info(local);
    return info.isFile() ? info.size() : -1;
}

void refuse(const char* builder, const QString& tag, const char* reason)
{
    qWarning().nospace() << "catalogue: " << builder << " (tag " << tag << ") refused: " << reason;
}

} // namespace CatalogueShapes
