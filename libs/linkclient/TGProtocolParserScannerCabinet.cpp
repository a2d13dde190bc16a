#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

// Receiving-card modes (lock, kill, self-test), beacon, correction switch and
// coefficient commands, colour temperature and colour restore, and the
// cabinet's own records. Every command addresses one receiving card of one
// output port; the bytes are laid out by the callers, the catalogue fixes
// register and length.

using namespace CatalogueShapes;

namespace {

constexpr quint32 kCoefficientStoreSpi = 0x01000004;
constexpr quint32 kCoefficientReloadSpi = 0x01000006;
constexpr quint32 kCoefficientEraseSpi = 0x01000008;
constexpr quint32 kCoefficientEraseI2c = 0x01000009;
constexpr quint32 kStoreStartingLogo = 0x01000015;
constexpr quint32 kAreaCoefficients = 0x01000024;
constexpr int kAreaCoefficientsSize = 41;
constexpr quint32 kBeacon = 0x0100009B;
constexpr quint32 kCabinetBaseInfoFlag = 0x0100009D;
constexpr quint32 kRedValue = 0x02000002;
constexpr quint32 kGreenValue = 0x02000003;
constexpr quint32 kBlueValue = 0x02000004;
constexpr quint32 kVRedValue = 0x02000005;
constexpr quint32 kCorrection = 0x02000051;
constexpr quint32 kNoSignalDisplay = 0x02000053;
constexpr quint32 kKillMode = 0x02000100;
constexpr quint32 kSelfTestMode = 0x02000101;
constexpr quint32 kLockMode = 0x02000102;
constexpr quint32 kAverMatrix = 0x02000110;
constexpr int kAverMatrixSize = 32;
constexpr quint32 kColorRestoreMatrix = 0x02000130;
constexpr int kColorRestoreMatrixSize = 10;
constexpr quint32 kBrightnessMode = 0x02000171;
constexpr quint32 kCabinetId = 0x03000680;
constexpr int kCabinetIdSize = 57;
constexpr quint32 kCorrectLocationSize = 0x030006E0;
constexpr int kCorrectLocationSizeSize = 20;
constexpr quint32 kColorRestoreInfo = 0x12009000;
constexpr int kColorRestoreInfoSize = 256;
constexpr quint32 kCabinetBaseInfo = 0x16000000;
constexpr int kCabinetBaseInfoSize = 28;

constexpr unsigned char kAnnounceBaseInfoRead = 0xA5;

PackageRequestWriteData* writeScanner(const QString& portName, unsigned char device, unsigned char portIndex,
                                      unsigned short cardIndex, quint32 address, int length, int timeout,
                                      const QString& tag, bool broadcast, const QByteArray& data)
{
    return writeFixed(portName, device, kScanBoard, portIndex, cardIndex, address, timeout, tag, broadcast, data,
                      length);
}

} // namespace

// ---- Modes and beacon -----------------------------------------------------------

PackageRequestWriteData* TGProtocolParser::writeSetLockMode(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short cardIndex,
                                                            int timeout, const QString& tag, bool broadcast,
                                                            const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kLockMode, 1, timeout, tag, broadcast, data);
}

PackageRequestWriteData* TGProtocolParser::writeSetKillMode(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short cardIndex,
                                                            int timeout, const QString& tag, bool broadcast,
                                                            const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kKillMode, 1, timeout, tag, broadcast, data);
}

PackageRequestReadData* TGProtocolParser::readSelfTestMode(const QString& portName, unsigned char device,
                                                           unsigned char portIndex, unsigned short cardIndex,
                                                           int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, cardIndex, kSelfTestMode, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeSelfTestMode(const QString& portName, unsigned char device,
                                                             unsigned char portIndex, unsigned short cardIndex,
                                                             int timeout, const QString& tag, bool broadcast,
                                                             const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kSelfTestMode, 1, timeout, tag, broadcast, data);
}

PackageRequestWriteData* TGProtocolParser::setSelfTestMode(const QString& portName, unsigned char device,
                                                           unsigned char portIndex, unsigned short cardIndex,
                                                           int timeout, const QString& tag, const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kSelfTestMode, 1, timeout, tag, false, data);
}

PackageRequestWriteData* TGProtocolParser::writeBeaconStatus(const QString& portName, unsigned char device,
                                                             unsigned char portIndex, unsigned short cardIndex,
                                                             int timeout, const QString& tag,
                                                             const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kBeacon, 1, timeout, tag, false, data);
}

// ---- Correction and display -----------------------------------------------------

PackageRequestReadData* TGProtocolParser::readCorrectionType(const QString& portName, unsigned char device,
                                                             unsigned char portIndex, unsigned short cardIndex,
                                                             int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, cardIndex, kCorrection, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::setCorrectionOn(const QString& portName, unsigned char device,
                                                           unsigned char portIndex, unsigned short cardIndex,
                                                           int timeout, const QString& tag, const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kCorrection, 1, timeout, tag, false, data);
}

PackageRequestWriteData* TGProtocolParser::writeCorrectionType(const QString& portName, unsigned char device,
                                                               unsigned char portIndex, unsigned short cardIndex,
                                                               int timeout, const QString& tag,
                                                               const QByteArray& data)
{
    return setCorrectionOn(portName, device, portIndex, cardIndex, timeout, tag, data);
}

PackageRequestWriteData* TGProtocolParser::setDisplayModeWhenNoSignal(const QString& portName, unsigned char device,
                                                                      unsigned char portIndex,
                                                                      unsigned short cardIndex, int timeout,
                                                                      const QString& tag, const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kNoSignalDisplay, 1, timeout, tag, false, data);
}

PackageRequestWriteData* TGProtocolParser::setStoreStartingLogoImage(const QString& portName, unsigned char device,
                                                                     unsigned char portIndex,
                                                                     unsigned short cardIndex, int timeout,
                                                                     const QString& tag, const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kStoreStartingLogo, 1, timeout, tag, false, data);
}

// ---- Colour temperature ---------------------------------------------------------

PackageRequestWriteData* TGProtocolParser::writeColorTempRedValue(const QString& portName, unsigned char device,
                                                                  unsigned char portIndex,
                                                                  unsigned short cardIndex, int timeout,
                                                                  const QString& tag, bool broadcast, int value)
{
    return writeScannerByte(portName, device, portIndex, cardIndex, kRedValue, timeout, tag, broadcast, value);
}

PackageRequestWriteData* TGProtocolParser::writeRedBrightness(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              int value)
{
    return writeColorTempRedValue(portName, device, portIndex, cardIndex, timeout, tag, broadcast, value);
}

PackageRequestWriteData* TGProtocolParser::writeColorTempGreenValue(const QString& portName, unsigned char device,
                                                                    unsigned char portIndex,
                                                                    unsigned short cardIndex, int timeout,
                                                                    const QString& tag, bool broadcast, int value)
{
    return writeScannerByte(portName, device, portIndex, cardIndex, kGreenValue, timeout, tag, broadcast, value);
}

PackageRequestWriteData* TGProtocolParser::writeGreenBrightness(const QString& portName, unsigned char device,
                                                                unsigned char portIndex, unsigned short cardIndex,
                                                                int timeout, const QString& tag, bool broadcast,
                                                                int value)
{
    return writeColorTempGreenValue(portName, device, portIndex, cardIndex, timeout, tag, broadcast, value);
}

PackageRequestWriteData* TGProtocolParser::writeColorTempBlueValue(const QString& portName, unsigned char device,
                                                                   unsigned char portIndex,
                                                                   unsigned short cardIndex, int timeout,
                                                                   const QString& tag, bool broadcast, int value)
{
    return writeScannerByte(portName, device, portIndex, cardIndex, kBlueValue, timeout, tag, broadcast, value);
}

PackageRequestWriteData* TGProtocolParser::writeBlueBrightness(const QString& portName, unsigned char device,
                                                               unsigned char portIndex, unsigned short cardIndex,
                                                               int timeout, const QString& tag, bool broadcast,
                                                               int value)
{
    return writeColorTempBlueValue(portName, device, portIndex, cardIndex, timeout, tag, broadcast, value);
}

PackageRequestWriteData* TGProtocolParser::writeColorTempVRedValue(const QString& portName, unsigned char device,
                                                                   unsigned char portIndex,
                                                                   unsigned short cardIndex, int timeout,
                                                                   const QString& tag, bool broadcast, int value)
{
    return writeScannerByte(portName, device, portIndex, cardIndex, kVRedValue, timeout, tag, broadcast, value);
}

// ---- Correction coefficients ----------------------------------------------------

PackageRequestWriteData* TGProtocolParser::setAreaCoefsOperate(const QString& portName, unsigned char device,
                                                               unsigned char portIndex, unsigned short cardIndex,
                                                               int timeout, const QString& tag,
                                                               const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kAreaCoefficients, kAreaCoefficientsSize, timeout,
                        tag, false, data);
}

PackageRequestReadData* TGProtocolParser::readAverMatrix(const QString& portName, unsigned char device,
                                                         unsigned char portIndex, unsigned short cardIndex,
                                                         int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, cardIndex, kAverMatrix, kAverMatrixSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::setCoefficientReloadFromSpiFlash(const QString& portName,
                                                                            unsigned char device,
                                                                            unsigned char portIndex,
                                                                            unsigned short cardIndex, int timeout,
                                                                            const QString& tag,
                                                                            const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kCoefficientReloadSpi, 1, timeout, tag, false,
                        data);
}

PackageRequestWriteData* TGProtocolParser::setCoefficientStore2SpiFlash(const QString& portName,
                                                                        unsigned char device,
                                                                        unsigned char portIndex,
                                                                        unsigned short cardIndex, int timeout,
                                                                        const QString& tag, const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kCoefficientStoreSpi, 1, timeout, tag, false,
                        data);
}

PackageRequestWriteData* TGProtocolParser::saveCoefficientToSpiFlash(const QString& portName, unsigned char device,
                                                                     unsigned char portIndex,
                                                                     unsigned short cardIndex, int timeout,
                                                                     const QString& tag, const QByteArray& data)
{
    return setCoefficientStore2SpiFlash(portName, device, portIndex, cardIndex, timeout, tag, data);
}

PackageRequestWriteData* TGProtocolParser::setCoefficientInSpiFlashErase(const QString& portName,
                                                                         unsigned char device,
                                                                         unsigned char portIndex,
                                                                         unsigned short cardIndex, int timeout,
                                                                         const QString& tag,
                                                                         const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kCoefficientEraseSpi, 1, timeout, tag, false,
                        data);
}

PackageRequestWriteData* TGProtocolParser::SetCoefficientInIIcFlashErase(const QString& portName,
                                                                         unsigned char device,
                                                                         unsigned char portIndex,
                                                                         unsigned short cardIndex, int timeout,
                                                                         const QString& tag,
                                                                         const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kCoefficientEraseI2c, 1, timeout, tag, false,
                        data);
}

// ---- Colour restore -------------------------------------------------------------

PackageRequestWriteData* TGProtocolParser::sendSetColorRestoreMatrixAndEnable(const QString& portName,
                                                                              unsigned char device,
                                                                              unsigned char portIndex,
                                                                              unsigned short cardIndex,
                                                                              int timeout, const QString& tag,
                                                                              const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kColorRestoreMatrix, kColorRestoreMatrixSize,
                        timeout, tag, false, data);
}

PackageRequestWriteData* TGProtocolParser::sendSetColorRestoreInfo(const QString& portName, unsigned char device,
                                                                   unsigned char portIndex,
                                                                   unsigned short cardIndex, int timeout,
                                                                   const QString& tag, const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kColorRestoreInfo, kColorRestoreInfoSize, timeout,
                        tag, false, data);
}

// ---- Cabinet records ------------------------------------------------------------

PackageRequestWriteData* TGProtocolParser::writeCabinetBaseInfoFlagWhileRead(const QString& portName,
                                                                             unsigned char device,
                                                                             unsigned char portIndex,
                                                                             unsigned short cardIndex,
                                                                             int timeout, const QString& tag)
{
    return writeScanner(portName, device, portIndex, cardIndex, kCabinetBaseInfoFlag, 1, timeout, tag, false,
                        QByteArray(1, static_cast<char>(kAnnounceBaseInfoRead)));
}

PackageRequestWriteData* TGProtocolParser::writeCabinetBaseInfoFlag(const QString& portName, unsigned char device,
                                                                    unsigned char portIndex,
                                                                    unsigned short cardIndex, int timeout,
                                                                    const QString& tag, const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kCabinetBaseInfoFlag, 1, timeout, tag, false,
                        data);
}

PackageRequestReadData* TGProtocolParser::readCabinetBaseInfo(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, cardIndex, kCabinetBaseInfo, kCabinetBaseInfoSize, timeout,
                       tag);
}

PackageRequestWriteData* TGProtocolParser::writeCabinetBaseInfo(const QString& portName, unsigned char device,
                                                                unsigned char portIndex, unsigned short cardIndex,
                                                                int timeout, const QString& tag,
                                                                const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kCabinetBaseInfo, kCabinetBaseInfoSize, timeout,
                        tag, false, data);
}

PackageRequestReadData* TGProtocolParser::readScannerCabinetID(const QString& portName, unsigned char device,
                                                               unsigned char portIndex, unsigned short cardIndex,
                                                               int timeout, const QString& tag)
{
    return readScanner(portName, device, portIndex, cardIndex, kCabinetId, kCabinetIdSize, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::setScannerCabinetID(const QString& portName, unsigned char device,
                                                               unsigned char portIndex, unsigned short cardIndex,
                                                               int timeout, const QString& tag,
                                                               const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kCabinetId, kCabinetIdSize, timeout, tag, false,
                        data);
}

PackageRequestReadData* TGProtocolParser::readCabinetCorrectLocationSize(const QString& portName,
                                                                         unsigned char device,
                                                                         unsigned char portIndex,
                                                                         unsigned short cardIndex, int timeout,
                                                                         const QString& tag)
{
    return readScanner(portName, device, portIndex, cardIndex, kCorrectLocationSize, kCorrectLocationSizeSize,
                       timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::setCabinetCorrectLocationSize(const QString& portName,
                                                                         unsigned char device,
                                                                         unsigned char portIndex,
                                                                         unsigned short cardIndex, int timeout,
                                                                         const QString& tag,
                                                                         const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kCorrectLocationSize, kCorrectLocationSizeSize,
                        timeout, tag, false, data);
}

PackageRequestReadData* TGProtocolParser::readBrigntnessModeParameters(const QString& portName,
                                                                       unsigned char device,
                                                                       unsigned char portIndex,
                                                                       unsigned short cardIndex, int timeout,
                                                                       const QString& tag)
{
    return readScanner(portName, device, portIndex, cardIndex, kBrightnessMode, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::writeBrigntnessModeParameters(const QString& portName,
                                                                         unsigned char device,
                                                                         unsigned char portIndex,
                                                                         unsigned short cardIndex, int timeout,
                                                                         const QString& tag, bool broadcast,
                                                                         const QByteArray& data)
{
    return writeScanner(portName, device, portIndex, cardIndex, kBrightnessMode, 1, timeout, tag, broadcast, data);
}
