#include "ProcessorBlock.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "TGProtocolParser.h"

namespace ProcessorBlock {

PackageRequestReadData* read(const QString& port, unsigned char device, int offset, int length, int timeout,
                             const QString& tag)
{
    return CatalogueShapes::read(port, device, CatalogueShapes::kSenderCard, 0, 0, kBase + quint32(offset), length,
                                 timeout, tag);
}

PackageRequestWriteData* write(const QString& port, unsigned char device, int offset, int timeout,
                               const QString& tag, const QByteArray& bytes)
{
    return CatalogueShapes::write(port, device, CatalogueShapes::kSenderCard, 0, 0, kBase + quint32(offset), timeout,
                                  tag, CatalogueShapes::kNoBroadcast, bytes);
}

QByteArray flag(bool on)
{
    return CatalogueShapes::oneByte(on ? 1 : 0);
}

void appendWord(QByteArray& bytes, int value)
{
    // Two's-complement bits, so a negative offset goes out as it should.
    const unsigned int bits = static_cast<unsigned int>(value);
    bytes.append(static_cast<char>(bits & 0xFF));
    bytes.append(static_cast<char>((bits >> 8) & 0xFF));
}

QByteArray word(int value)
{
    QByteArray bytes;
    appendWord(bytes, value);
    return bytes;
}

unsigned char byteAt(const PackageRequestReadData* reply, int index)
{
    const QByteArray data = reply->data();
    return index >= 0 && index < data.size() ? static_cast<unsigned char>(data.at(index)) : 0;
}

unsigned short wordAt(const PackageRequestReadData* reply, int index)
{
    return static_cast<unsigned short>(byteAt(reply, index) | (byteAt(reply, index + 1) << 8));
}

bool parseEnumByte(PackageRequestReadData* reply, int highest, int& out)
{
    if (!TGProtocolParser::IsPackageIntegrated(reply, 1))
        return false;
    const unsigned char value = byteAt(reply, 0);
    out = value <= highest ? value : kUnknown;
    return true;
}

bool parseFlag(PackageRequestReadData* reply, bool& on)
{
    if (!TGProtocolParser::IsPackageIntegrated(reply, 1))
        return false;
    on = byteAt(reply, 0) != 0;
    return true;
}

bool parseWord(PackageRequestReadData* reply, unsigned short& value)
{
    if (!TGProtocolParser::IsPackageIntegrated(reply, 2))
        return false;
    value = wordAt(reply, 0);
    return true;
}

} // namespace ProcessorBlock
