#include "TGProtocolParser.h"
#include "LinkClientLog.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "ProcessorBlock.h"


// What the video processors' output shows (test pattern included), the
// presets, the two front-panel keys and the audio output.

using namespace ProcessorBlock;
using CatalogueShapes::oneByte;

namespace {

constexpr int kDisplayControl = 0x50;
constexpr int kTestPatternType = 0x51;
constexpr int kExactPattern = 0x52;
constexpr int kTestPatternBrightness = 0x53;
constexpr int kTestPatternInterval = 0x54;
constexpr int kTestPatternSpeed = 0x55;
constexpr int kPresetLoad = 0x70;
constexpr int kPresetSave = 0x71;
constexpr int kPresetDelete = 0x72;
constexpr int kPresetLoadState = 0x73;
constexpr int kPresetSaveState = 0x74;
constexpr int kPresetDeleteState = 0x75;
constexpr int kFunctionOfFn1 = 0x80;
constexpr int kFunctionOfFn2 = 0x81;
constexpr int kAudioOn = 0xA0;
constexpr int kVolume = 0xA1;
constexpr int kVoiceMode = 0xA2;

constexpr int kHighestDisplayControl = 3;
constexpr int kHighestFunctionOfFn = 11;
constexpr int kHighestVoiceMode = 1;
constexpr unsigned char kPresetStateFinished = 2;

} // namespace

PackageRequestReadData* TGProtocolParser::pryl_readsenderDisplayControl(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag)
{
    return read(portName, device, kDisplayControl, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderDisplayControl(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag,
                                                                          DisplayControl control)
{
    return write(portName, device, kDisplayControl, timeout, tag, oneByte(control));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderTestPatternType(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag, unsigned char type)
{
    return write(portName, device, kTestPatternType, timeout, tag, oneByte(type));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderTheExactPattern(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag,
                                                                           unsigned char pattern)
{
    return write(portName, device, kExactPattern, timeout, tag, oneByte(pattern));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderBrightnessofTestPattern(const QString& portName,
                                                                                   unsigned char device,
                                                                                   int timeout,
                                                                                   const QString& tag,
                                                                                   unsigned char brightness)
{
    return write(portName, device, kTestPatternBrightness, timeout, tag, oneByte(brightness));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderIntervalofTestPattern(const QString& portName,
                                                                                 unsigned char device,
                                                                                 int timeout, const QString& tag,
                                                                                 unsigned char interval)
{
    return write(portName, device, kTestPatternInterval, timeout, tag, oneByte(interval));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderSpeedofTestPattern(const QString& portName,
                                                                              unsigned char device, int timeout,
                                                                              const QString& tag,
                                                                              unsigned char speed)
{
    return write(portName, device, kTestPatternSpeed, timeout, tag, oneByte(speed));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderTestPatternAllParas(
    const QString& portName, unsigned char device, int timeout, const QString& tag, unsigned char type,
    unsigned char pattern, unsigned char brightness, unsigned char interval, unsigned char speed)
{
    // The display control byte comes first, so the pattern shows at once.
    QByteArray bytes = oneByte(DisplayControl_TestPattern);
    bytes += oneByte(type);
    bytes += oneByte(pattern);
    bytes += oneByte(brightness);
    bytes += oneByte(interval);
    bytes += oneByte(speed);
    return write(portName, device, kDisplayControl, timeout, tag, bytes);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderPresetLoad(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag, unsigned char preset)
{
    return write(portName, device, kPresetLoad, timeout, tag, oneByte(preset));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderPresetSave(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag, unsigned char preset)
{
    return write(portName, device, kPresetSave, timeout, tag, oneByte(preset));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderPresetDelete(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, unsigned char preset)
{
    return write(portName, device, kPresetDelete, timeout, tag, oneByte(preset));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderPresetLoadState(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag)
{
    return read(portName, device, kPresetLoadState, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderPresetSaveState(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag)
{
    return read(portName, device, kPresetSaveState, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderPresetDeleteState(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag)
{
    return read(portName, device, kPresetDeleteState, 1, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderFunctionofFn1(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag)
{
    return read(portName, device, kFunctionOfFn1, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderFunctionofFn1(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag, FunctionofFn function)
{
    return write(portName, device, kFunctionOfFn1, timeout, tag, oneByte(function));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderFunctionofFn2(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag)
{
    return read(portName, device, kFunctionOfFn2, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderFunctionofFn2(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag, FunctionofFn function)
{
    return write(portName, device, kFunctionOfFn2, timeout, tag, oneByte(function));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVoiceEnble(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag)
{
    return read(portName, device, kAudioOn, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVoiceEnble(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag, bool on)
{
    return write(portName, device, kAudioOn, timeout, tag, flag(on));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVolume(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag)
{
    return read(portName, device, kVolume, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVolume(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag,
                                                                  unsigned char volume)
{
    return write(portName, device, kVolume, timeout, tag, oneByte(volume));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVoiceMode(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag)
{
    return read(portName, device, kVoiceMode, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVoiceMode(const QString& portName,
                                                                     unsigned char device, int timeout,
                                                                     const QString& tag, VoiceMode mode)
{
    return write(portName, device, kVoiceMode, timeout, tag, oneByte(mode));
}

bool TGProtocolParser::pryl_parsereadsendeDisplayControl(PackageRequestReadData* reply, DisplayControl& control)
{
    return parseEnum(reply, kHighestDisplayControl, control);
}

bool TGProtocolParser::pryl_parsereadsendePresetState(PackageRequestReadData* reply, PresetOperStatus& status)
{
    if (!IsPackageIntegrated(reply, 1))
        return false;
    status = byteAt(reply, 0) == kPresetStateFinished ? PresetOperStatus_Finished : PresetOperStatus_NotFinished;
    return true;
}

bool TGProtocolParser::pryl_parsereadsendeFunctionofFn1(PackageRequestReadData* reply, FunctionofFn& function)
{
    return parseEnum(reply, kHighestFunctionOfFn, function);
}

bool TGProtocolParser::pryl_parsereadsendeFunctionofFn2(PackageRequestReadData* reply, FunctionofFn& function)
{
    return parseEnum(reply, kHighestFunctionOfFn, function);
}

bool TGProtocolParser::pryl_parsereadsendeVoiceEnble(PackageRequestReadData* reply, bool& on)
{
    return parseFlag(reply, on);
}

bool TGProtocolParser::pryl_parsereadsendeVolume(PackageRequestReadData* reply, unsigned char& volume)
{
    if (!IsPackageIntegrated(reply, 1))
        return false;
    volume = byteAt(reply, 0);
    qCDebug(lcLinkClient) << "volume =" << int(volume);
    return true;
}

bool TGProtocolParser::pryl_parsereadsendeVoiceMode(PackageRequestReadData* reply, VoiceMode& mode)
{
    return parseEnum(reply, kHighestVoiceMode, mode);
}
