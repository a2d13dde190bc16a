#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"

// Receiving-card command registers (a write starts an action), the
// driver-chip configuration register, the front-to-card mapping and the two
// gamma table areas. Tables travel as data or as a file the communication
// server reads or fills.

using namespace CatalogueShapes;

namespace {

constexpr quint32 kRecalculate = 0x01000012;
constexpr quint32 kConfigRegister = 0x01000019;
constexpr int kConfigRegisterSize = 11;
constexpr quint32 kBitErrorClear = 0x01000076;
constexpr quint32 kModuleOperation = 0x01000079; // also the save-to-flash command
constexpr int kModuleOperationSize = 11;
constexpr quint32 kMappingSwitch = 0x01000088;
constexpr quint32 kRedGamma = 0x05000000;
constexpr int kRedGammaSize = 1024;
constexpr quint32 kExtendedGamma = 0x0E000000;
constexpr int kExtendedGammaSize = 8192;
constexpr quint32 kFrontMapping = 0x19000000;

constexpr char kSaveToFlash = 0x05;
constexpr char kMappingOn = 0x05;
constexpr char kMappingOff = 0x01;

bool parseTableFile(PackageRequestReadFile* reply, QString& file, qint64 size)
{
    file.clear();
    if (!reply || localFileSize(reply->fileNameWithPath()) != size)
        return false;
    file = reply->fileNameWithPath();
    return true;
}

} // namespace

PackageRequestWriteData* TGProtocolParser::writeScannerBoardRecalculateCmd(const QString& portName,
                                                                           unsigned char device,
                                                                           unsigned char portIndex,
                                                                           unsigned short cardIndex, int timeout,
                                                                           const QString& tag)
{
    return write(portName, device, kScanBoard, portIndex, cardIndex, kRecalculate, timeout, tag, false,
                 QByteArray(1, '\0'));
}

PackageRequestWriteData* TGProtocolParser::writeScannerMoudleOperCmd(const QString& portName,
                                                                     unsigned char device,
                                                                     unsigned char portIndex,
                                                                     unsigned short cardIndex, int timeout,
                                                                     const QString& tag, bool broadcast,
                                                                     QByteArray data)
{
    return writeFixed(portName, device, kScanBoard, portIndex, cardIndex, kModuleOperation, timeout, tag, broadcast,
                      data, kModuleOperationSize);
}

PackageRequestWriteData* TGProtocolParser::SaveScannerFontLibToFlash(const QString& portName,
                                                                     unsigned char device,
                                                                     unsigned char portIndex,
                                                                     unsigned short cardIndex, int timeout,
                                                                     const QString& tag, bool broadcast)
{
    return write(portName, device, kScanBoard, portIndex, cardIndex, kModuleOperation, timeout, tag, broadcast,
                 QByteArray(1, kSaveToFlash));
}

PackageRequestWriteData* TGProtocolParser::WriteBitErrorRateClearData(const QString& portName,
                                                                      unsigned char device,
                                                                      unsigned char portIndex,
                                                                      unsigned short cardIndex, int timeout,
                                                                      const QString& tag, QByteArray data)
{
    return writeFixed(portName, device, kScanBoard, portIndex, cardIndex, kBitErrorClear, timeout, tag, false,
                      data, 1);
}

PackageRequestWriteData* TGProtocolParser::WriteScanerMapping(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              bool on)
{
    return write(portName, device, kScanBoard, portIndex, cardIndex, kMappingSwitch, timeout, tag, broadcast,
                 QByteArray(1, on ? kMappingOn : kMappingOff));
}

PackageRequestReadData* TGProtocolParser::readConfigRegister(const QString& portName, unsigned char device,
                                                             unsigned char portIndex, unsigned short cardIndex,
                                                             int timeout, const QString& tag)
{
    return read(portName, device, kScanBoard, portIndex, cardIndex, kConfigRegister, kConfigRegisterSize, timeout,
                tag);
}

PackageRequestWriteData* TGProtocolParser::writeConfigRegister(const QString& portName, unsigned char device,
                                                               unsigned char portIndex, unsigned short cardIndex,
                                                               int timeout, const QString& tag, bool broadcast,
                                                               QByteArray data)
{
    return write(portName, device, kScanBoard, portIndex, cardIndex, kConfigRegister, timeout, tag, broadcast, data);
}

PackageRequestWriteData* TGProtocolParser::WriteMappingFrontToScaner(const QString& portName,
                                                                     unsigned char device,
                                                                     unsigned char portIndex,
                                                                     unsigned short cardIndex, int timeout,
                                                                     const QString& tag, bool broadcast,
                                                                     QByteArray data, unsigned short length)
{
    return writeFixed(portName, device, kScanBoard, portIndex, cardIndex, kFrontMapping, timeout, tag, broadcast,
                      data, length);
}

PackageRequestReadFile* TGProtocolParser::readRedGammaTable(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short cardIndex,
                                                            int timeout, const QString& tag,
                                                            const QString& fileName)
{
    return readFile(portName, device, kScanBoard, portIndex, cardIndex, kRedGamma, kRedGammaSize, timeout, tag,
                    fileName);
}

PackageRequestReadData* TGProtocolParser::readRedGammaTable(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short cardIndex,
                                                            int timeout, const QString& tag)
{
    return read(portName, device, kScanBoard, portIndex, cardIndex, kRedGamma, kRedGammaSize, timeout, tag);
}

PackageRequestWriteFile* TGProtocolParser::writeRedGammaTable(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              const QString& fileName, int offset)
{
    return writeFile(portName, device, kScanBoard, portIndex, cardIndex, kRedGamma, timeout, tag, broadcast,
                     fileName, offset);
}

PackageRequestWriteData* TGProtocolParser::writeRedGammaTable(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              QByteArray data)
{
    return write(portName, device, kScanBoard, portIndex, cardIndex, kRedGamma, timeout, tag, broadcast, data);
}

PackageRequestWriteData* TGProtocolParser::writeRedGammaTableData(const QString& portName, unsigned char device,
                                                                  unsigned char portIndex,
                                                                  unsigned short cardIndex, int timeout,
                                                                  const QString& tag, bool broadcast,
                                                                  QByteArray data, int offset)
{
    // Below the table lies another register area.
    if (offset < 0) {
        refuse("writeRedGammaTableData", tag, "negative offset");
        return nullptr;
    }
    return write(portName, device, kScanBoard, portIndex, cardIndex, kRedGamma + static_cast<quint32>(offset),
                 timeout, tag, broadcast, data);
}

PackageRequestReadFile* TGProtocolParser::readSender_RedGammaTable(const QString& portName, unsigned char device,
                                                                   unsigned char portIndex,
                                                                   unsigned short cardIndex, int timeout,
                                                                   const QString& tag, const QString& fileName)
{
    return readFile(portName, device, kScanBoard, portIndex, cardIndex, kExtendedGamma, kExtendedGammaSize, timeout,
                    tag, fileName);
}

PackageRequestWriteFile* TGProtocolParser::writeSender_RedGammaTable(const QString& portName,
                                                                     unsigned char device,
                                                                     unsigned char portIndex,
                                                                     unsigned short cardIndex, int timeout,
                                                                     const QString& tag, bool broadcast,
                                                                     const QString& fileName, int offset)
{
    return writeFile(portName, device, kScanBoard, portIndex, cardIndex, kExtendedGamma, timeout, tag, broadcast,
                     fileName, offset);
}

PackageRequestWriteData* TGProtocolParser::writeSender_RedGammaTableData(const QString& portName,
                                                                         unsigned char device,
                                                                         unsigned char portIndex,
                                                                         unsigned short cardIndex, int timeout,
                                                                         const QString& tag, bool broadcast,
                                                                         QByteArray data, int offset)
{
    if (offset < 0) {
        refuse("writeSender_RedGammaTableData", tag, "negative offset");
        return nullptr;
    }
    return write(portName, device, kScanBoard, portIndex, cardIndex, kExtendedGamma + static_cast<quint32>(offset),
                 timeout, tag, broadcast, data);
}

bool TGProtocolParser::parseConfigRegister(PackageRequestReadData* reply, QByteArray* out)
{
    if (!out || !IsPackageIntegrated(reply, kConfigRegisterSize))
        return false;
    ParseBytes(reply, out);
    return true;
}

bool TGProtocolParser::parseRedGammaTable(PackageRequestReadData* reply)
{
    // The full check: a failed exchange can still carry 1024 stale bytes.
    return IsPackageIntegrated(reply, kRedGammaSize);
}

bool TGProtocolParser::parseRedGammaTable(PackageRequestReadFile* reply, QString& file)
{
    return parseTableFile(reply, file, kRedGammaSize);
}

bool TGProtocolParser::parseSender_RedGammaTable(PackageRequestReadFile* reply, QString& file)
{
    return parseTableFile(reply, file, kExtendedGammaSize);
}
