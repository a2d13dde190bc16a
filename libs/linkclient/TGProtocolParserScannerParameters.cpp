// Receiving-card parameters: the 512-byte parameter block at 0x02000000 and
// the read-only information areas beside it, with the one-byte parsers that
// other groups share.

#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

using namespace CatalogueShapes;

namespace {

constexpr quint32 kParameterBlock = 0x02000000;
constexpr int kParameterBlockSize = 512;
constexpr quint32 kGamma = kParameterBlock + 0x000;
constexpr quint32 kGlobalBrightness = kParameterBlock + 0x001;
constexpr quint32 kRedBrightness = kParameterBlock + 0x002;
constexpr quint32 kGreenBrightness = kParameterBlock + 0x003;
constexpr quint32 kBlueBrightness = kParameterBlock + 0x004;
constexpr quint32 kRedGain = kParameterBlock + 0x05D;
constexpr quint32 kGreenGain = kParameterBlock + 0x05E;
constexpr quint32 kBlueGain = kParameterBlock + 0x05F;
constexpr quint32 kSerialNumber = kParameterBlock + 0x08B;
constexpr quint32 kAngle = kParameterBlock + 0x09B;
constexpr quint32 kSmartLedEnable = kParameterBlock + 0x0F3;
constexpr quint32 kColorRestoreSwitch = kParameterBlock + 0x130;
constexpr quint32 kBitErrorRate = kParameterBlock + 0x14B;
constexpr quint32 kEnable18Bit = kParameterBlock + 0x19C;
constexpr quint32 kCrispView = kParameterBlock + 0x19D;

constexpr quint32 kModelId = 0x00000000;
constexpr quint32 kSmartLedNumber = 0x03002000;
constexpr quint32 kFpgaInfo = 0x08000000;
constexpr quint32 kMcuInfo = 0x09000000;
constexpr quint32 kAllStatus = 0x0A000000;
constexpr quint32 kColorRestoreInfo = 0x12009000;
constexpr quint32 kDoubleVoltageStatus = 0x14000420;
constexpr quint32 kSmartLedSerialNumbers = 0x16000000;

// The receiving card reads 0x05 as "on" for its switches.
constexpr char kSwitchOn = 0x05;
constexpr char kSwitchOff = 0x00;

// The out-parameter keeps its value when the reply fails the check.
bool parseOneByte(PackageRequestReadData* reply, int* value)
{
    if (!value || !TGProtocolParser::IsPackageIntegrated(reply, 1))
        return false;
    TGProtocolParser::ParseData(reply, value);
    return true;
}

bool copyReply(PackageRequestReadData* reply, QByteArray* out, int length)
{
    if (!out || !TGProtocolParser::IsPackageIntegrated(reply, length))
        return false;
    TGProtocolParser::ParseBytes(reply, out);
    return true;
}

} // namespace

PackageRequestReadData* TGProtocolParser::readGamma(const QString& portName, unsigned char device,
                                                    unsigned char portIndex, unsigned short card, int timeout,
                                                    const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kGamma, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeGamma(const QString& portName, unsigned char device,
                                                      unsigned char portIndex, unsigned short card, int timeout,
                                                      const QString& tag, bool broadcast, int value)
{
    return writeScannerByte(portName, device, portIndex, card, kGamma, timeout, tag, broadcast, value);
}

PackageRequestReadData* TGProtocolParser::readGlobalBrightness(const QString& portName, unsigned char device,
                                                               unsigned char portIndex, unsigned short card,
                                                               int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kGlobalBrightness, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeGlobalBrightness(const QString& portName, unsigned char device,
                                                                 unsigned char portIndex, unsigned short card,
                                                                 int timeout, const QString& tag, bool broadcast,
                                                                 int value)
{
    return writeScannerByte(portName, device, portIndex, card, kGlobalBrightness, timeout, tag, broadcast, value);
}

PackageRequestReadData* TGProtocolParser::readRedBrightness(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short card,
                                                            int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kRedBrightness, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readGreenBrightness(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short card,
                                                              int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kGreenBrightness, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readBlueBrightness(const QString& portName, unsigned char device,
                                                             unsigned char portIndex, unsigned short card,
                                                             int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kBlueBrightness, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readRgain(const QString& portName, unsigned char device,
                                                    unsigned char portIndex, unsigned short card, int timeout,
                                                    const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kRedGain, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeRgain(const QString& portName, unsigned char device,
                                                      unsigned char portIndex, unsigned short card, int timeout,
                                                      const QString& tag, bool broadcast, int value)
{
    return writeScannerByte(portName, device, portIndex, card, kRedGain, timeout, tag, broadcast, value);
}

PackageRequestReadData* TGProtocolParser::readGgain(const QString& portName, unsigned char device,
                                                    unsigned char portIndex, unsigned short card, int timeout,
                                                    const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kGreenGain, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeGgain(const QString& portName, unsigned char device,
                                                      unsigned char portIndex, unsigned short card, int timeout,
                                                      const QString& tag, bool broadcast, int value)
{
    return writeScannerByte(portName, device, portIndex, card, kGreenGain, timeout, tag, broadcast, value);
}

PackageRequestReadData* TGProtocolParser::readBgain(const QString& portName, unsigned char device,
                                                    unsigned char portIndex, unsigned short card, int timeout,
                                                    const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kBlueGain, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeBgain(const QString& portName, unsigned char device,
                                                      unsigned char portIndex, unsigned short card, int timeout,
                                                      const QString& tag, bool broadcast, int value)
{
    return writeScannerByte(portName, device, portIndex, card, kBlueGain, timeout, tag, broadcast, value);
}

PackageRequestReadData* TGProtocolParser::readScannerBase(const QString& portName, unsigned char device,
                                                          unsigned char portIndex, unsigned short card,
                                                          int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kParameterBlock, kParameterBlockSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeScannerBase(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short card,
                                                            int timeout, const QString& tag, bool broadcast,
                                                            const QByteArray& data)
{
    return write(portName, device, kScanBoard, portIndex, card, kParameterBlock, timeout, tag, broadcast, data);
}

PackageRequestReadData* TGProtocolParser::ReadOnePackageSBParameters(const QString& portName, unsigned char device,
                                                                     int timeout, unsigned char portIndex,
                                                                     unsigned short card, const QString& tag,
                                                                     int length)
{
    return readScanner(portName, device, portIndex, card, kParameterBlock, length, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readScannerModeID(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short card,
                                                            int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kModelId, 2, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readScannerSerialNumber(const QString& portName, unsigned char device,
                                                                  unsigned char portIndex, unsigned short card,
                                                                  int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kSerialNumber, 2, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readColorRestoreInfo(const QString& portName, unsigned char device,
                                                               unsigned char portIndex, unsigned short card,
                                                               int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kColorRestoreInfo, 256, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readColorRestoreSwitch(const QString& portName, unsigned char device,
                                                                 unsigned char portIndex, unsigned short card,
                                                                 int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kColorRestoreSwitch, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readScannerSmartLedEnable(const QString& portName, unsigned char device,
                                                                    unsigned char portIndex, unsigned short card,
                                                                    int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kSmartLedEnable, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readScannerSmartLedNumber(const QString& portName, unsigned char device,
                                                                    unsigned char portIndex, unsigned short card,
                                                                    int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kSmartLedNumber, 5, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readScannerSmartLedSerialNumber(const QString& portName,
                                                                          unsigned char device,
                                                                          unsigned char portIndex,
                                                                          unsigned short card, int length,
                                                                          int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kSmartLedSerialNumbers, length, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readScannerBoardAngle(const QString& portName, unsigned char device,
                                                                unsigned char portIndex, unsigned short card,
                                                                int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kAngle, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeScannerBoardAngle(const QString& portName, unsigned char device,
                                                                  unsigned char portIndex, unsigned short card,
                                                                  int timeout, const QString& tag, bool broadcast,
                                                                  const QByteArray& angle)
{
    return writeFixed(portName, device, kScanBoard, portIndex, card, kAngle, timeout, tag, broadcast, angle, 1);
}

PackageRequestReadData* TGProtocolParser::readScannerMCUinfo(const QString& portName, unsigned char device,
                                                             unsigned char portIndex, unsigned short card,
                                                             int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kMcuInfo, 256, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::readScannerFPGAInfo(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short card,
                                                              int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kFpgaInfo, 256, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeScanner18BitEnable(const QString& portName, unsigned char device,
                                                                   unsigned char portIndex, unsigned short card,
                                                                   int timeout, const QString& tag, bool enabled)
{
    return write(portName, device, kScanBoard, portIndex, card, kEnable18Bit, timeout, tag, false,
                 QByteArray(1, enabled ? kSwitchOn : kSwitchOff));
}

PackageRequestWriteData* TGProtocolParser::setCrispViewInfo(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short card,
                                                            int timeout, const QString& tag, bool enabled,
                                                            int firstLevel, int secondLevel)
{
    // Widened so that the magnitude of INT_MIN is defined.
    const qint64 second = secondLevel;
    const quint8 magnitude = static_cast<quint8>((second < 0 ? -second : second) & 0xFF);
    QByteArray bytes(3, '\0');
    bytes[0] = enabled ? kSwitchOn : kSwitchOff;
    bytes[1] = static_cast<char>(firstLevel & 0xFF);
    bytes[2] = static_cast<char>(second < 0 ? (magnitude | 0x80) : magnitude);
    return write(portName, device, kScanBoard, portIndex, card, kCrispView, timeout, tag, false, bytes);
}

PackageRequestReadData* TGProtocolParser::ReadAllStatus(const QString& portName, unsigned char device, int timeout,
                                                        unsigned char portIndex, unsigned short card,
                                                        const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kAllStatus, 82, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadDoubleVoltageStatus(const QString& portName, unsigned char device,
                                                                  int timeout, unsigned char portIndex,
                                                                  unsigned short card, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kDoubleVoltageStatus, 4, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::ReadBitErrorRateData(const QString& portName, unsigned char device,
                                                               int timeout, unsigned char portIndex,
                                                               unsigned short card, const QString& tag)
{
    return readScanner(portName, device, portIndex, card, kBitErrorRate, 2, timeout, tag);
}

bool TGProtocolParser::parseDviSelect(PackageRequestReadData* reply, int* value)
{
    return parseOneByte(reply, value);
}

bool TGProtocolParser::parseGamma(PackageRequestReadData* reply, int* value)
{
    return parseOneByte(reply, value);
}

bool TGProtocolParser::parseGlobalBrightness(PackageRequestReadData* reply, int* value)
{
    return parseOneByte(reply, value);
}

bool TGProtocolParser::parseRedBrightness(PackageRequestReadData* reply, int* value)
{
    return parseOneByte(reply, value);
}

bool TGProtocolParser::parseGreenBrightness(PackageRequestReadData* reply, int* value)
{
    return parseOneByte(reply, value);
}

bool TGProtocolParser::parseBlueBrightness(PackageRequestReadData* reply, int* value)
{
    return parseOneByte(reply, value);
}

bool TGProtocolParser::parseRgain(PackageRequestReadData* reply, int* value)
{
    return parseOneByte(reply, value);
}

bool TGProtocolParser::parseGgain(PackageRequestReadData* reply, int* value)
{
    return parseOneByte(reply, value);
}

bool TGProtocolParser::parseBgain(PackageRequestReadData* reply, int* value)
{
    return parseOneByte(reply, value);
}

bool TGProtocolParser::parseScannerBase(PackageRequestReadData* reply, QByteArray* out)
{
    return copyReply(reply, out, kParameterBlockSize);
}

bool TGProtocolParser::ParseBitErrorRateData(PackageRequestReadData* reply, QByteArray* out)
{
    return copyReply(reply, out, 2);
}
