#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

#include <climits>

// The software space of the sending card, the two save-parameter commands,
// raw register access, the hardware backup block, special packets, the
// video-processing area and the identification registers; and the one-byte
// copy parsers that the status commands of several areas share.

using namespace CatalogueShapes;

namespace {

constexpr quint32 kProtocolVersion = 0x00000004;
constexpr int kProtocolVersionSize = 2;
constexpr quint32 kHardwareVersionFlag = 0x00000044;
constexpr quint32 kSaveSenderParameters = 0x01000001;
constexpr quint32 kSaveScanBoardParameters = 0x01000011;
constexpr quint32 kVideoProcessingArea = 0x02200000;
constexpr quint32 kHardwareBackupInfo = 0x02300000;
constexpr quint32 kSoftwareSpace = 0x05000000;

// The card stores its parameters when this byte is written; the value
// itself carries nothing.
const QByteArray kSaveCommand(1, '\0');

bool copyExact(PackageRequestReadData* reply, QByteArray* out, int length)
{
    if (!out || !TGProtocolParser::IsPackageIntegrated(reply, length))
        return false;
    TGProtocolParser::ParseBytes(reply, out);
    return true;
}

} // namespace

// ---- Software space ---------------------------------------------------------------

PackageRequestReadData* TGProtocolParser::readSoftwareSpace(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag, int offset, int length)
{
    if (length < 0) {
        refuse("readSoftwareSpace", tag, "negative length");
        return nullptr;
    }
    // The offset wraps as a 32-bit sum, as the card's address does.
    const quint32 address = kSoftwareSpace + static_cast<quint32>(offset);
    return read(portName, device, kSenderCard, 0, 0, address, length, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeSoftwareSpace(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              int offset, int length, QByteArray data)
{
    const quint32 address = kSoftwareSpace + static_cast<quint32>(offset);
    return writeFixed(portName, device, kSenderCard, 0, 0, address, timeout, tag, broadcast, data, length);
}

// ---- Saving parameters ------------------------------------------------------------

PackageRequestWriteData* TGProtocolParser::writeSaveSendCardsParameters(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, bool broadcast)
{
    return write(portName, device, kSenderCard, 0, 0, kSaveSenderParameters, timeout, tag, broadcast,
                 kSaveCommand);
}

PackageRequestWriteData* TGProtocolParser::writeSaveScanBoardParameters(const QString& portName,
                                                                        unsigned char device,
                                                                        unsigned char portIndex,
                                                                        unsigned short cardIndex, int timeout,
                                                                        const QString& tag, bool broadcast)
{
    return write(portName, device, kScanBoard, portIndex, cardIndex, kSaveScanBoardParameters, timeout, tag,
                 broadcast, kSaveCommand);
}

// ---- Raw registers ----------------------------------------------------------------

PackageRequestReadData* TGProtocolParser::ReadSenderRegisterAddressData(const QString& portName,
                                                                        unsigned char device,
                                                                        unsigned int address, int timeout,
                                                                        const QString& tag, unsigned int length)
{
    if (length > static_cast<unsigned int>(INT_MAX)) {
        refuse("ReadSenderRegisterAddressData", tag, "length does not fit a package");
        return nullptr;
    }
    return read(portName, device, kSenderCard, 0, 0, address, static_cast<int>(length), timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::WriteSenderRegisterAddressData(const QString& portName,
                                                                          unsigned char device,
                                                                          unsigned int address, int timeout,
                                                                          const QString& tag, QByteArray data)
{
    return write(portName, device, kSenderCard, 0, 0, address, timeout, tag, false, data);
}

PackageRequestWriteData* TGProtocolParser::WriteScannerRegisterAddressData(const QString& portName,
                                                                           unsigned char device, int address,
                                                                           unsigned char portIndex,
                                                                           unsigned short cardIndex, int timeout,
                                                                           const QString& tag, QByteArray data)
{
    // A signed address keeps its bit pattern: the high half is bits 31-16.
    return write(portName, device, kScanBoard, portIndex, cardIndex, static_cast<quint32>(address), timeout, tag,
                 false, data);
}

PackageRequestWriteData* TGProtocolParser::SetSender_HardWareBackupInfos(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag, bool broadcast,
                                                                         QByteArray data)
{
    return write(portName, device, kSenderCard, 0, 0, kHardwareBackupInfo, timeout, tag, broadcast, data);
}

PackageRequestReadData* TGProtocolParser::readsenderReadAllParas(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag, int length)
{
    if (length < 0) {
        refuse("readsenderReadAllParas", tag, "negative length");
        return nullptr;
    }
    return read(portName, device, kSenderCard, 0, 0, kVideoProcessingArea, length, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readThresholdValueCorvaPX(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag,
                                                                    unsigned int address, int length)
{
    if (length < 0) {
        refuse("readThresholdValueCorvaPX", tag, "negative length");
        return nullptr;
    }
    return read(portName, device, kSenderCard, 0, 0, address, length, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readsenderCommunicationProtocol(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kProtocolVersion, kProtocolVersionSize, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readHWVersionFlag(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag)
{
    return read(portName, device, kSenderCard, 0, 0, kHardwareVersionFlag, 1, timeout, tag);
}

// ---- Special packets --------------------------------------------------------------

PackageRequestWriteData* TGProtocolParser::WriteupdateStartspecialpack(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag, bool broadcast,
                                                                       unsigned int address, QByteArray data)
{
    return write(portName, device, kSenderCard, 0, 0, address, timeout, tag, broadcast, data);
}

PackageRequestWriteData* TGProtocolParser::WriteupdateStartspecialpack(const QString& portName,
                                                                       unsigned char device,
                                                                       DeviceTypes deviceType,
                                                                       unsigned char portIndex,
                                                                       unsigned short cardIndex, int timeout,
                                                                       const QString& tag, bool broadcast,
                                                                       unsigned int address, QByteArray data)
{
    return write(portName, device, static_cast<unsigned char>(deviceType), portIndex, cardIndex, address, timeout,
                 tag, broadcast, data);
}

PackageRequestReadData* TGProtocolParser::readspecialpack(const QString& portName, unsigned char device,
                                                          unsigned char portIndex, unsigned short cardIndex,
                                                          DeviceTypes deviceType, int timeout, const QString& tag,
                                                          unsigned int address, int length)
{
    if (length < 0) {
        refuse("readspecialpack", tag, "negative length");
        return nullptr;
    }
    return read(portName, device, static_cast<unsigned char>(deviceType), portIndex, cardIndex, address, length,
                timeout, tag);
}

// ---- Parsers ----------------------------------------------------------------------

bool TGProtocolParser::parseSenderRegisterAddressData(PackageRequestReadData* reply, unsigned int length,
                                                      QByteArray* out)
{
    if (length > static_cast<unsigned int>(INT_MAX))
        return false;
    return copyExact(reply, out, static_cast<int>(length));
}

bool TGProtocolParser::parsereadsenderReadAllParas(PackageRequestReadData* reply, QByteArray* out, int length)
{
    return copyExact(reply, out, length);
}

bool TGProtocolParser::parseThresholdValueCorvaPX(PackageRequestReadData* reply, QByteArray* out, int length)
{
    return copyExact(reply, out, length);
}

bool TGProtocolParser::parsereadsenderCommunicationProtocol(PackageRequestReadData* reply,
                                                            unsigned short& version)
{
    if (!IsPackageIntegrated(reply, kProtocolVersionSize))
        return false;
    const QByteArray bytes = reply->data();
    version = static_cast<unsigned short>(static_cast<quint8>(bytes.at(0))
                                          | (static_cast<quint8>(bytes.at(1)) << 8));
    return true;
}

bool TGProtocolParser::parseSourceState(PackageRequestReadData* reply, QByteArray* out)
{
    return copyExact(reply, out, 1);
}

bool TGProtocolParser::parseMirrorFlip1_3(PackageRequestReadData* reply, QByteArray* out)
{
    return copyExact(reply, out, 1);
}

bool TGProtocolParser::parseMirrorFlip4_6(PackageRequestReadData* reply, QByteArray* out)
{
    return copyExact(reply, out, 1);
}

bool TGProtocolParser::parseOPTPortStatus(PackageRequestReadData* reply, QByteArray* out)
{
    return copyExact(reply, out, 1);
}

bool TGProtocolParser::parseCascadeModeofDVI(PackageRequestReadData* reply, QByteArray* out)
{
    return copyExact(reply, out, 1);
}

bool TGProtocolParser::parseMosaicorMultiSendersType(PackageRequestReadData* reply, QByteArray* out)
{
    return copyExact(reply, out, 1);
}

bool TGProtocolParser::parseSelfTestMode(PackageRequestReadData* reply, QByteArray* out)
{
    return copyExact(reply, out, 1);
}

bool TGProtocolParser::parseSenderBKinfo(PackageRequestReadData* reply, QByteArray* out)
{
    return copyExact(reply, out, 1);
}

bool TGProtocolParser::parsereadsenderVideoscalingmode(PackageRequestReadData* reply, QByteArray* out)
{
    return copyExact(reply, out, 1);
}

bool TGProtocolParser::parseHDEnable(PackageRequestReadData* reply, QByteArray* out)
{
    return copyExact(reply, out, 1);
}

bool TGProtocolParser::parsesenderSourceType(PackageRequestReadData* reply, QByteArray* out)
{
    return copyExact(reply, out, 1);
}

bool TGProtocolParser::parseDviSelect(PackageRequestReadData* reply, QByteArray* out)
{
    return copyExact(reply, out, 1);
}
