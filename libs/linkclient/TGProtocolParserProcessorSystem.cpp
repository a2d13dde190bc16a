#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "ProcessorBlock.h"

#include <cmath>
#include <limits>

// Picture processing, system settings, network address and front panel of
// the video processors.

using namespace ProcessorBlock;
using CatalogueShapes::oneByte;

namespace {

constexpr int kChannelEffect = 0x29;
constexpr int kLanguage = 0x2C;
constexpr int kDmx = 0x2E;
constexpr int kCommunicationPriority = 0xC0;
constexpr int kIpAddress = 0xC1;
constexpr int kSubnetMask = 0xC5;
constexpr int kGateway = 0xC9;
constexpr int kAddressSize = 4;
constexpr int kTemperatureLimits = 0xE4;
constexpr int kVoltageLimits = 0xE8;
constexpr int kVgaAdjustment = 0xEF;
constexpr int kAdcCalibration = 0xF0;
constexpr int kNoiseReduction = 0xF1;
constexpr int kSmartGrey = 0xF2;
constexpr int kDeInterlace = 0xF3;
constexpr int kVideoSync = 0xF4;
constexpr int kLcdLock = 0xF7;
constexpr int kFactoryReset = 0xF8;

constexpr int kHighestChannelEffect = 7;
constexpr int kHighestLanguage = 1;
constexpr int kHighestCommunicationPriority = 1;
constexpr int kHighestNoiseReduction = 5;

PackageRequestWriteData* writeAddress(const QString& port, unsigned char device, int offset, int timeout,
                                      const QString& tag, const QByteArray& address)
{
    return CatalogueShapes::writeFixed(port, device, CatalogueShapes::kSenderCard, 0, 0, kBase + quint32(offset),
                                       timeout, tag, CatalogueShapes::kNoBroadcast, address, kAddressSize);
}

// Truncation toward zero into [low, high]; false for a value that is not a
// number or lies outside, which no cast could represent.
bool truncated(double value, double low, double high, qint64& out)
{
    const double whole = std::trunc(value);
    if (!std::isfinite(whole) || whole < low || whole > high)
        return false;
    out = static_cast<qint64>(whole);
    return true;
}

} // namespace

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoChannelEffect(const QString& portName,
                                                                            unsigned char device, int timeout,
                                                                            const QString& tag)
{
    return read(portName, device, kChannelEffect, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoChannelEffect(const QString& portName,
                                                                              unsigned char device, int timeout,
                                                                              const QString& tag,
                                                                              ChannelEffect effect)
{
    return write(portName, device, kChannelEffect, timeout, tag, oneByte(effect));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderLanguageCode(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag)
{
    return read(portName, device, kLanguage, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderLanguageCode(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, LanguageCode language)
{
    return write(portName, device, kLanguage, timeout, tag, oneByte(language));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderDMX(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag)
{
    return read(portName, device, kDmx, 2, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderDMX(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag,
                                                               unsigned short value)
{
    return write(portName, device, kDmx, timeout, tag, word(value));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderCommunicationPriority(const QString& portName,
                                                                               unsigned char device, int timeout,
                                                                               const QString& tag)
{
    return read(portName, device, kCommunicationPriority, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderCommunicationPriority(const QString& portName,
                                                                                 unsigned char device,
                                                                                 int timeout, const QString& tag,
                                                                                 CommunicationPriority priority)
{
    return write(portName, device, kCommunicationPriority, timeout, tag, oneByte(priority));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderIpAddress(const QString& portName,
                                                                     unsigned char device, int timeout,
                                                                     const QString& tag, QByteArray address)
{
    return writeAddress(portName, device, kIpAddress, timeout, tag, address);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderSubnet1Mask(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag, QByteArray mask)
{
    return writeAddress(portName, device, kSubnetMask, timeout, tag, mask);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderGateway(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag,
                                                                   QByteArray gateway)
{
    return writeAddress(portName, device, kGateway, timeout, tag, gateway);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderLimitforTemperatureMonitor(const QString& portName,
                                                                                      unsigned char device,
                                                                                      int timeout,
                                                                                      const QString& tag,
                                                                                      double upper, double lower)
{
    qint64 high = 0;
    qint64 low = 0;
    const double min = std::numeric_limits<qint16>::min();
    const double max = std::numeric_limits<qint16>::max();
    if (!truncated(upper, min, max, high) || !truncated(lower, min, max, low)) {
        CatalogueShapes::refuse("pryl_writesenderLimitforTemperatureMonitor", tag,
                                "a limit is not a number or does not fit a signed 16-bit value");
        return nullptr;
    }
    QByteArray bytes;
    appendWord(bytes, int(high));
    appendWord(bytes, int(low));
    return write(portName, device, kTemperatureLimits, timeout, tag, bytes);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderLimitforVoltageMonitor(const QString& portName,
                                                                                  unsigned char device,
                                                                                  int timeout, const QString& tag,
                                                                                  double upper, double lower)
{
    // The register keeps the low 16 bits of the tenths; the bound only keeps
    // the conversion defined.
    qint64 high = 0;
    qint64 low = 0;
    const double min = std::numeric_limits<qint32>::min();
    const double max = std::numeric_limits<qint32>::max();
    if (!truncated(upper * 10 + 0.5, min, max, high) || !truncated(lower * 10 + 0.5, min, max, low)) {
        CatalogueShapes::refuse("pryl_writesenderLimitforVoltageMonitor", tag,
                                "a limit is not a number or lies far beyond any voltage");
        return nullptr;
    }
    QByteArray bytes;
    appendWord(bytes, int(high));
    appendWord(bytes, int(low));
    return write(portName, device, kVoltageLimits, timeout, tag, bytes);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVGAautio(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag)
{
    return write(portName, device, kVgaAdjustment, timeout, tag, oneByte(0));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderADC(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag)
{
    return write(portName, device, kAdcCalibration, timeout, tag, oneByte(0));
}

PackageRequestReadData* TGProtocolParser::pryl_readsender3DSet(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag)
{
    return read(portName, device, kNoiseReduction, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesender3DSet(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag,
                                                                 NoiseReductionSetting setting)
{
    return write(portName, device, kNoiseReduction, timeout, tag, oneByte(setting));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderSmartGrey(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag)
{
    return read(portName, device, kSmartGrey, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderSmartGrey(const QString& portName,
                                                                     unsigned char device, int timeout,
                                                                     const QString& tag, bool on)
{
    return write(portName, device, kSmartGrey, timeout, tag, flag(on));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderDeInterlace(const QString& portName,
                                                                     unsigned char device, int timeout,
                                                                     const QString& tag)
{
    return read(portName, device, kDeInterlace, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderDeInterlace(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag, bool on)
{
    return write(portName, device, kDeInterlace, timeout, tag, flag(on));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVedioSync(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag)
{
    return read(portName, device, kVideoSync, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVedioSync(const QString& portName,
                                                                     unsigned char device, int timeout,
                                                                     const QString& tag, bool on)
{
    return write(portName, device, kVideoSync, timeout, tag, flag(on));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderHardwareLCDLockUnlock(const QString& portName,
                                                                               unsigned char device, int timeout,
                                                                               const QString& tag)
{
    return read(portName, device, kLcdLock, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderHardwareLCDLockUnlock(const QString& portName,
                                                                                 unsigned char device,
                                                                                 int timeout, const QString& tag,
                                                                                 bool locked)
{
    return write(portName, device, kLcdLock, timeout, tag, flag(locked));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderHardwareFactoryReset(const QString& portName,
                                                                                unsigned char device, int timeout,
                                                                                const QString& tag)
{
    return write(portName, device, kFactoryReset, timeout, tag, oneByte(0));
}

bool TGProtocolParser::pryl_parsereadsenderVideoChannelEffect(PackageRequestReadData* reply, ChannelEffect& effect)
{
    return parseEnum(reply, kHighestChannelEffect, effect);
}

bool TGProtocolParser::pryl_parsereadsendeLanguageCode(PackageRequestReadData* reply, LanguageCode& language)
{
    return parseEnum(reply, kHighestLanguage, language);
}

bool TGProtocolParser::pryl_parsereadsenderDMX(PackageRequestReadData* reply, unsigned short& value)
{
    return parseWord(reply, value);
}

bool TGProtocolParser::pryl_parsereadsendeCommunicationPriority(PackageRequestReadData* reply,
                                                                CommunicationPriority& priority)
{
    return parseEnum(reply, kHighestCommunicationPriority, priority);
}

bool TGProtocolParser::pryl_parsereadsende3DSet(PackageRequestReadData* reply, NoiseReductionSetting& setting)
{
    return parseEnum(reply, kHighestNoiseReduction, setting);
}

bool TGProtocolParser::pryl_parsereadsendeSmartGrey(PackageRequestReadData* reply, bool& on)
{
    return parseFlag(reply, on);
}

bool TGProtocolParser::pryl_parsereadsendeDeInterlace(PackageRequestReadData* reply, bool& on)
{
    return parseFlag(reply, on);
}

bool TGProtocolParser::pryl_parsereadsenderVedioSync(PackageRequestReadData* reply, bool& on)
{
    return parseFlag(reply, on);
}

bool TGProtocolParser::pryl_parsereadsendeHardwareLCDLockUnlock(PackageRequestReadData* reply, bool& locked)
{
    if (!IsPackageIntegrated(reply, 1))
        return false;
    locked = byteAt(reply, 0) == 1;
    return true;
}
