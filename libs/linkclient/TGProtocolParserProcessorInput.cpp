#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "ProcessorBlock.h"

// Input sources of the video processors' two pictures and the
// picture-in-picture window, crop, transparency and layout.

using namespace ProcessorBlock;
using CatalogueShapes::oneByte;

namespace {

constexpr int kMainSource = 0x2D;
constexpr int kPipOn = 0x30;
constexpr int kSourceOfChannelB = 0x31;
constexpr int kPipTransparency = 0x32;
constexpr int kPipWindowWidth = 0x33;
constexpr int kPipWindowHeight = 0x35;
constexpr int kPipWindowOffsetX = 0x37;
constexpr int kPipWindowOffsetY = 0x39;
constexpr int kPipCropOn = 0x3B;
constexpr int kPipCropWidth = 0x3C;
constexpr int kPipCropHeight = 0x3E;
constexpr int kPipCropOffsetX = 0x40;
constexpr int kPipCropOffsetY = 0x42;
constexpr int kPipLayout = 0x44;
constexpr int kWindowSwap = 0xEE;

constexpr int kHighestPipLayout = 7;
constexpr int kHighestSourceKind = 0xB; // USB
constexpr int kHighestInstance = 4;

QByteArray rect(unsigned short width, unsigned short height, unsigned short x, unsigned short y)
{
    QByteArray bytes;
    appendWord(bytes, width);
    appendWord(bytes, height);
    appendWord(bytes, x);
    appendWord(bytes, y);
    return bytes;
}

bool parseSource(PackageRequestReadData* reply, TGProtocolParser::InputVedioSourceType& source)
{
    if (!TGProtocolParser::IsPackageIntegrated(reply, 1))
        return false;
    const unsigned char code = byteAt(reply, 0);
    source = static_cast<TGProtocolParser::InputVedioSourceType>(TGProtocolParser::IsVideoSource(code) ? code
                                                                                                      : kUnknown);
    return true;
}

} // namespace

bool TGProtocolParser::IsVideoSource(unsigned char code)
{
    return (code >> 4) <= kHighestSourceKind && (code & 0x0F) <= kHighestInstance;
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoSource(const QString& portName,
                                                                     unsigned char device, int timeout,
                                                                     const QString& tag)
{
    return read(portName, device, kMainSource, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoSource(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag,
                                                                       InputVedioSourceType source)
{
    return write(portName, device, kMainSource, timeout, tag, oneByte(source));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderPIPOnOff(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag)
{
    return read(portName, device, kPipOn, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderPIPOnOff(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag, bool on)
{
    return write(portName, device, kPipOn, timeout, tag, flag(on));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderInputVedioSourceofCHB(const QString& portName,
                                                                               unsigned char device, int timeout,
                                                                               const QString& tag)
{
    return read(portName, device, kSourceOfChannelB, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderInputVedioSourceofCHB(const QString& portName,
                                                                                 unsigned char device,
                                                                                 int timeout, const QString& tag,
                                                                                 InputVedioSourceType source)
{
    return write(portName, device, kSourceOfChannelB, timeout, tag, oneByte(source));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoPIPTransparency(const QString& portName,
                                                                              unsigned char device, int timeout,
                                                                              const QString& tag)
{
    return read(portName, device, kPipTransparency, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoPIPTransparency(const QString& portName,
                                                                                unsigned char device, int timeout,
                                                                                const QString& tag,
                                                                                unsigned char transparency)
{
    return write(portName, device, kPipTransparency, timeout, tag, oneByte(transparency));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoPIPWindowWidth(const QString& portName,
                                                                             unsigned char device, int timeout,
                                                                             const QString& tag)
{
    return read(portName, device, kPipWindowWidth, 2, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoPIPWindowWidth(const QString& portName,
                                                                               unsigned char device, int timeout,
                                                                               const QString& tag,
                                                                               unsigned short width)
{
    return write(portName, device, kPipWindowWidth, timeout, tag, word(width));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoPIPWindowHeight(const QString& portName,
                                                                              unsigned char device, int timeout,
                                                                              const QString& tag)
{
    return read(portName, device, kPipWindowHeight, 2, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoPIPWindowHeight(const QString& portName,
                                                                                unsigned char device, int timeout,
                                                                                const QString& tag,
                                                                                unsigned short height)
{
    return write(portName, device, kPipWindowHeight, timeout, tag, word(height));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoPIPWindowOffsetX(const QString& portName,
                                                                               unsigned char device, int timeout,
                                                                               const QString& tag)
{
    return read(portName, device, kPipWindowOffsetX, 2, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoPIPWindowOffsetX(const QString& portName,
                                                                                 unsigned char device,
                                                                                 int timeout, const QString& tag,
                                                                                 unsigned short x)
{
    return write(portName, device, kPipWindowOffsetX, timeout, tag, word(x));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoPIPWindowOffsetY(const QString& portName,
                                                                               unsigned char device, int timeout,
                                                                               const QString& tag)
{
    return read(portName, device, kPipWindowOffsetY, 2, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoPIPWindowOffsetY(const QString& portName,
                                                                                 unsigned char device,
                                                                                 int timeout, const QString& tag,
                                                                                 unsigned short y)
{
    return write(portName, device, kPipWindowOffsetY, timeout, tag, word(y));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoPIPWindowRect(const QString& portName,
                                                                              unsigned char device, int timeout,
                                                                              const QString& tag,
                                                                              unsigned short width,
                                                                              unsigned short height,
                                                                              unsigned short x, unsigned short y)
{
    return write(portName, device, kPipWindowWidth, timeout, tag, rect(width, height, x, y));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderPIPCropEnableOrDisable(const QString& portName,
                                                                                unsigned char device, int timeout,
                                                                                const QString& tag)
{
    return read(portName, device, kPipCropOn, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderPIPCropEnableOrDisable(const QString& portName,
                                                                                  unsigned char device,
                                                                                  int timeout,
                                                                                  const QString& tag, bool on)
{
    return write(portName, device, kPipCropOn, timeout, tag, flag(on));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoPIPCropWidth(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag)
{
    return read(portName, device, kPipCropWidth, 2, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoPIPCropWidth(const QString& portName,
                                                                             unsigned char device, int timeout,
                                                                             const QString& tag,
                                                                             unsigned short width)
{
    return write(portName, device, kPipCropWidth, timeout, tag, word(width));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoPIPCropHeight(const QString& portName,
                                                                            unsigned char device, int timeout,
                                                                            const QString& tag)
{
    return read(portName, device, kPipCropHeight, 2, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoPIPCropHeight(const QString& portName,
                                                                              unsigned char device, int timeout,
                                                                              const QString& tag,
                                                                              unsigned short height)
{
    return write(portName, device, kPipCropHeight, timeout, tag, word(height));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoPIPCropOffsetX(const QString& portName,
                                                                             unsigned char device, int timeout,
                                                                             const QString& tag)
{
    return read(portName, device, kPipCropOffsetX, 2, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoPIPCropOffsetX(const QString& portName,
                                                                               unsigned char device, int timeout,
                                                                               const QString& tag,
                                                                               unsigned short x)
{
    return write(portName, device, kPipCropOffsetX, timeout, tag, word(x));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoPIPCropOffsetY(const QString& portName,
                                                                             unsigned char device, int timeout,
                                                                             const QString& tag)
{
    return read(portName, device, kPipCropOffsetY, 2, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoPIPCropOffsetY(const QString& portName,
                                                                               unsigned char device, int timeout,
                                                                               const QString& tag,
                                                                               unsigned short y)
{
    return write(portName, device, kPipCropOffsetY, timeout, tag, word(y));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoPIPCropRect(const QString& portName,
                                                                            unsigned char device, int timeout,
                                                                            const QString& tag, bool on,
                                                                            unsigned short width,
                                                                            unsigned short height, unsigned short x,
                                                                            unsigned short y)
{
    return write(portName, device, kPipCropOn, timeout, tag, flag(on) + rect(width, height, x, y));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoPIPLayout(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag)
{
    return read(portName, device, kPipLayout, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoPIPLayout(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag, PIPLayout layout)
{
    return write(portName, device, kPipLayout, timeout, tag, oneByte(layout));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderWindowSwap(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag)
{
    return write(portName, device, kWindowSwap, timeout, tag, oneByte(0));
}

bool TGProtocolParser::pryl_parsereadsenderVideoSource(PackageRequestReadData* reply,
                                                       InputVedioSourceType& source)
{
    return parseSource(reply, source);
}

bool TGProtocolParser::pryl_parsereadsenderInputVedioSourceofCHB(PackageRequestReadData* reply,
                                                                 InputVedioSourceType& source)
{
    return parseSource(reply, source);
}

bool TGProtocolParser::pryl_parsereadsenderPIPOnOff(PackageRequestReadData* reply, bool& on)
{
    return parseFlag(reply, on);
}

bool TGProtocolParser::pryl_parsereadsenderPIPCropEnableOrDisable(PackageRequestReadData* reply, bool& on)
{
    return parseFlag(reply, on);
}

bool TGProtocolParser::pryl_parsereadsenderVideoPIPTransparency(PackageRequestReadData* reply,
                                                                unsigned char& transparency)
{
    if (!IsPackageIntegrated(reply, 1))
        return false;
    transparency = byteAt(reply, 0);
    return true;
}

bool TGProtocolParser::pryl_parsereadsenderVideoPIPWindowWidth(PackageRequestReadData* reply,
                                                               unsigned short& value)
{
    return parseWord(reply, value);
}

bool TGProtocolParser::pryl_parsereadsenderVideoPIPWindowHeight(PackageRequestReadData* reply,
                                                                unsigned short& value)
{
    return parseWord(reply, value);
}

bool TGProtocolParser::pryl_parsereadsenderVideoPIPWindowOffsetX(PackageRequestReadData* reply,
                                                                 unsigned short& value)
{
    return parseWord(reply, value);
}

bool TGProtocolParser::pryl_parsereadsenderVideoPIPWindowOffsetY(PackageRequestReadData* reply,
                                                                 unsigned short& value)
{
    return parseWord(reply, value);
}

bool TGProtocolParser::pryl_parsereadsenderVideoPIPCropWidth(PackageRequestReadData* reply, unsigned short& value)
{
    return parseWord(reply, value);
}

bool TGProtocolParser::pryl_parsereadsenderVideoPIPCropHeight(PackageRequestReadData* reply,
                                                              unsigned short& value)
{
    return parseWord(reply, value);
}

bool TGProtocolParser::pryl_parsereadsenderVideoPIPCropOffsetX(PackageRequestReadData* reply,
                                                               unsigned short& value)
{
    return parseWord(reply, value);
}

bool TGProtocolParser::pryl_parsereadsenderVideoPIPCropOffsetY(PackageRequestReadData* reply,
                                                               unsigned short& value)
{
    return parseWord(reply, value);
}

bool TGProtocolParser::pryl_parsereadsenderVideoPIPLayout(PackageRequestReadData* reply, PIPLayout& layout)
{
    return parseEnum(reply, kHighestPipLayout, layout);
}
