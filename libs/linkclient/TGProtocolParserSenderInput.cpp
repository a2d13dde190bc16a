// The video input of a sending card: DVI mode, selection, picture size and
// offsets, the per-channel block of the 4K models, source type, display
// mode, the EDID the card presents and the input EDID of the video-control
// area.

#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

using namespace CatalogueShapes;

namespace {

constexpr quint32 kDviMode = 0x02000022;
constexpr quint32 kDviSelect = 0x02000023;
constexpr quint32 kDviGeometry = 0x02000024; // rounded width, height, offset X, offset Y, width
constexpr quint32 kDviHeight = 0x02000026;
constexpr quint32 kDviOffsetX = 0x02000028;
constexpr quint32 kDviOffsetY = 0x0200002A;
constexpr quint32 kDviWidth = 0x0200002C;
constexpr quint32 kEdidInterlacedFlag = 0x0200004B;
constexpr quint32 kChannelDvi = 0x02000178;
constexpr quint32 kDvi1 = 0x0200017C;
constexpr quint32 kDvi2 = 0x02000186;
constexpr quint32 kSourceType = 0x020001A5;
constexpr quint32 kDviOf4K = 0x02000178; // 0x02000178..0x020001A6: the four rows above
constexpr quint32 kDisplayMode = 0x03100101;
constexpr quint32 kHdEnable = 0x03100109;
constexpr quint32 kEdidSpace = 0x08000000;
constexpr quint32 kInputEdid = 0x13014000;
constexpr quint32 kInputEdidCommand = 0x13014200;

constexpr int kDviGeometrySize = 10;
constexpr int kDviInfoSize = 8;
constexpr int kChannelDviSize = 4;
constexpr int kDviChannelSize = 10;
constexpr int kDviOf4KSize = 47;
constexpr int kEdidSize = 256;
constexpr int kInputBackupSize = 256;

quint16 roundUpTo8(quint16 width)
{
    return (width & 7) == 0 ? width : static_cast<quint16>((width & ~7u) + 8);
}

quint16 word(const QByteArray& bytes, int offset)
{
    return static_cast<quint16>(static_cast<quint8>(bytes.at(offset))
                                | (static_cast<quint8>(bytes.at(offset + 1)) << 8));
}

// The out array keeps its value when the reply fails the check.
bool copyReply(PackageRequestReadData* reply, QByteArray* out, int length)
{
    if (!out || !TGProtocolParser::IsPackageIntegrated(reply, length))
        return false;
    TGProtocolParser::ParseBytes(reply, out);
    return true;
}

// The out array is cleared first, so that a failed reply leaves it empty.
bool clearAndCopyReply(PackageRequestReadData* reply, QByteArray* out, int length)
{
    if (out)
        out->clear();
    return copyReply(reply, out, length);
}

} // namespace

PackageRequestReadData* TGProtocolParser::readDviMode(const QString& portName, unsigned char device, int timeout,
                                                      const QString& tag)
{
    return readSender(portName, device, kDviMode, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeDviMode(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag, bool broadcast, int value)
{
    return writeSender(portName, device, kDviMode, timeout, tag, broadcast, oneByte(value));
}

PackageRequestReadData* TGProtocolParser::readDviSelect(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag)
{
    return readSender(portName, device, kDviSelect, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeDviSelect(const QString& portName, unsigned char device,
                                                          int timeout, const QString& tag, bool broadcast,
                                                          int value)
{
    return writeSender(portName, device, kDviSelect, timeout, tag, broadcast, oneByte(value));
}

PackageRequestReadData* TGProtocolParser::readDVIInfo(const QString& portName, unsigned char device, int timeout,
                                                      const QString& tag)
{
    return readSender(portName, device, kDviHeight, kDviInfoSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeDVIInfo(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag, bool broadcast, unsigned short width,
                                                        unsigned short height, unsigned short offsetX,
                                                        unsigned short offsetY)
{
    // The card scales in units of 8 pixels; the exact width goes to the
    // last field, the register writeDVIWidth also writes.
    QByteArray bytes;
    bytes.reserve(kDviGeometrySize);
    bytes += littleEndian(roundUpTo8(width), 2);
    bytes += littleEndian(height, 2);
    bytes += littleEndian(offsetX, 2);
    bytes += littleEndian(offsetY, 2);
    bytes += littleEndian(width, 2);
    return writeSender(portName, device, kDviGeometry, timeout, tag, broadcast, bytes);
}

PackageRequestWriteData* TGProtocolParser::writeDVIWidth(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag, bool broadcast,
                                                         unsigned short width)
{
    return writeSender(portName, device, kDviWidth, timeout, tag, broadcast, littleEndian(width, 2));
}

PackageRequestWriteData* TGProtocolParser::writeDVIHeight(const QString& portName, unsigned char device,
                                                          int timeout, const QString& tag, bool broadcast,
                                                          unsigned short height)
{
    return writeSender(portName, device, kDviHeight, timeout, tag, broadcast, littleEndian(height, 2));
}

PackageRequestReadData* TGProtocolParser::readDviOffsetX(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag)
{
    return readSender(portName, device, kDviOffsetX, 2, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readDviOffsetY(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag)
{
    return readSender(portName, device, kDviOffsetY, 2, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderEdidinterlacedflag(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag)
{
    return readSender(portName, device, kEdidInterlacedFlag, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderChannelDVI(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag)
{
    return readSender(portName, device, kChannelDvi, kChannelDviSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderDVI1(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag)
{
    return readSender(portName, device, kDvi1, kDviChannelSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderDVI2(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag)
{
    return readSender(portName, device, kDvi2, kDviChannelSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderSourceType(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag)
{
    return readSender(portName, device, kSourceType, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadDviOf4KInfo(const QString& portName, unsigned char device,
                                                          int timeout, const QString& tag)
{
    return readSender(portName, device, kDviOf4K, kDviOf4KSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readDisplayMode(const QString& portName, unsigned char device,
                                                          int timeout, const QString& tag)
{
    return readSender(portName, device, kDisplayMode, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readSenderEDIDSpace(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag)
{
    return readSender(portName, device, kEdidSpace, kEdidSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadSender_InputEDIDInfo(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag)
{
    return readSender(portName, device, kInputEdid, kEdidSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadSender_InputEDIDCmdInfo(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag)
{
    return readSender(portName, device, kInputEdidCommand, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeDviOffsetX(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag, bool broadcast,
                                                           const QByteArray& data)
{
    return writeSenderFixed(portName, device, kDviOffsetX, timeout, tag, broadcast, data, 2);
}

PackageRequestWriteData* TGProtocolParser::writeDviOffsetY(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag, bool broadcast,
                                                           const QByteArray& data)
{
    return writeSenderFixed(portName, device, kDviOffsetY, timeout, tag, broadcast, data, 2);
}

PackageRequestWriteData* TGProtocolParser::writesenderChannelDVI(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag, bool broadcast,
                                                                 const QByteArray& data)
{
    return writeSenderFixed(portName, device, kChannelDvi, timeout, tag, broadcast, data, kChannelDviSize);
}

PackageRequestWriteData* TGProtocolParser::writesenderDVI1(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag, bool broadcast,
                                                           const QByteArray& data)
{
    return writeSenderFixed(portName, device, kDvi1, timeout, tag, broadcast, data, kDviChannelSize);
}

PackageRequestWriteData* TGProtocolParser::writesenderDVI2(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag, bool broadcast,
                                                           const QByteArray& data)
{
    return writeSenderFixed(portName, device, kDvi2, timeout, tag, broadcast, data, kDviChannelSize);
}

PackageRequestWriteData* TGProtocolParser::writesenderSourceType(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag, bool broadcast,
                                                                 const QByteArray& data)
{
    return writeSenderFixed(portName, device, kSourceType, timeout, tag, broadcast, data, 1);
}

PackageRequestWriteData* TGProtocolParser::WriteDviOf4KInfo(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag, bool broadcast,
                                                            const QByteArray& data)
{
    return writeSenderFixed(portName, device, kDviOf4K, timeout, tag, broadcast, data, kDviOf4KSize);
}

PackageRequestWriteData* TGProtocolParser::writeHDEnable(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag, bool broadcast,
                                                         const QByteArray& data)
{
    return writeSenderFixed(portName, device, kHdEnable, timeout, tag, broadcast, data, 1);
}

PackageRequestWriteData* TGProtocolParser::writeSenderEDIDSpace(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag, bool broadcast,
                                                                const QByteArray& edid)
{
    return writeSenderFixed(portName, device, kEdidSpace, timeout, tag, broadcast, edid, kEdidSize);
}

PackageRequestWriteData* TGProtocolParser::SetSender_InputEDIDInfo(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag,
                                                                   const QByteArray& data)
{
    return write(portName, device, kSenderCard, kAllPorts, kAllCards, kInputEdid, timeout, tag, false, data);
}

PackageRequestWriteData* TGProtocolParser::SetSender_InputEDIDCmdInfo(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag, const QByteArray& data)
{
    return write(portName, device, kSenderCard, kAllPorts, kAllCards, kInputEdidCommand, timeout, tag, false,
                 data);
}

bool TGProtocolParser::parseDVIInfo(PackageRequestReadData* reply, unsigned short& width, unsigned short& height,
                                    unsigned short& offsetX, unsigned short& offsetY)
{
    if (!IsPackageIntegrated(reply, kDviInfoSize))
        return false;
    const QByteArray bytes = reply->data();
    height = word(bytes, 0);
    offsetX = word(bytes, 2);
    offsetY = word(bytes, 4);
    width = word(bytes, 6);
    return true;
}

bool TGProtocolParser::parseDviMode(PackageRequestReadData* reply, int* value)
{
    return parseDviSelect(reply, value);
}

bool TGProtocolParser::parseDisplayMode(PackageRequestReadData* reply, int* value)
{
    return parseDviSelect(reply, value);
}

bool TGProtocolParser::parsesenderEdidinterlacedflag(PackageRequestReadData* reply, bool& interlaced)
{
    interlaced = false;
    if (!IsPackageIntegrated(reply, 1))
        return false;
    interlaced = static_cast<quint8>(reply->data().at(0)) == 1;
    return true;
}

bool TGProtocolParser::parseDviOffsetY(PackageRequestReadData* reply, QByteArray* out)
{
    return copyReply(reply, out, 2);
}

bool TGProtocolParser::parseDviOffsetX(PackageRequestReadData* reply, QByteArray* out)
{
    return copyReply(reply, out, 2);
}

bool TGProtocolParser::parsesenderChannelDVI(PackageRequestReadData* reply, QByteArray* out)
{
    return copyReply(reply, out, kChannelDviSize);
}

bool TGProtocolParser::parsesenderDVI2(PackageRequestReadData* reply, QByteArray* out)
{
    return copyReply(reply, out, kDviChannelSize);
}

bool TGProtocolParser::parsesenderDVI1(PackageRequestReadData* reply, QByteArray* out)
{
    return copyReply(reply, out, kDviChannelSize);
}

bool TGProtocolParser::parseDviOf4KInfo(PackageRequestReadData* reply, QByteArray* out)
{
    return copyReply(reply, out, kDviOf4KSize);
}

bool TGProtocolParser::parseSenderEDIDSpace(PackageRequestReadData* reply, QByteArray* out)
{
    return copyReply(reply, out, kEdidSize);
}

bool TGProtocolParser::ParseSender_InputEDIDInfo(PackageRequestReadData* reply, QByteArray* out, int*)
{
    return clearAndCopyReply(reply, out, kEdidSize);
}

bool TGProtocolParser::ParseSender_InputBackupInfo(PackageRequestReadData* reply, QByteArray* out, int*)
{
    return clearAndCopyReply(reply, out, kInputBackupSize);
}

bool TGProtocolParser::ParseSender_InputEDIDCmdInfo(PackageRequestReadData* reply, QByteArray* out, int*)
{
    return clearAndCopyReply(reply, out, 1);
}
