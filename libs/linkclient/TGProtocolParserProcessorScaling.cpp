#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "ProcessorBlock.h"

#include <initializer_list>

// Output geometry of the video processors: scaling mode, screen offset,
// input cut, output window, mosaic and the apply-to-all switch.

using namespace ProcessorBlock;
using CatalogueShapes::oneByte;

namespace {

constexpr int kScalingMode = 0x00;
constexpr int kScreenOffsetX = 0x01;
constexpr int kScreenOffsetY = 0x03;
constexpr int kInputCutWidth = 0x05;
constexpr int kInputCutHeight = 0x07;
constexpr int kInputCutOffsetX = 0x09;
constexpr int kInputCutOffsetY = 0x0B;
constexpr int kWindowWidth = 0x0D;
constexpr int kWindowHeight = 0x0F;
constexpr int kWindowOffsetX = 0x11;
constexpr int kWindowOffsetY = 0x13;
constexpr int kMosaicMode = 0x15;
constexpr int kMosaicTotalWidth = 0x16;
constexpr int kMosaicTotalHeight = 0x18;
constexpr int kMosaicAreaWidth = 0x1A;
constexpr int kMosaicAreaHeight = 0x1C;
constexpr int kMosaicAreaOffsetX = 0x1E;
constexpr int kMosaicAreaOffsetY = 0x20;
constexpr int kApplyAll = 0x2A;

constexpr int kHighestMosaicMode = 2;

QByteArray words(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        appendWord(bytes, value);
    return bytes;
}

} // namespace

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoscalingmode(const QString& portName,
                                                                            unsigned char device, int timeout,
                                                                            const QString& tag, ScalingMode mode)
{
    return write(portName, device, kScalingMode, timeout, tag, oneByte(mode));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoscreenoffsetX(const QString& portName,
                                                                              unsigned char device, int timeout,
                                                                              const QString& tag, short x)
{
    return write(portName, device, kScreenOffsetX, timeout, tag, word(x));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoscreenoffsetY(const QString& portName,
                                                                              unsigned char device, int timeout,
                                                                              const QString& tag, short y)
{
    return write(portName, device, kScreenOffsetY, timeout, tag, word(y));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoscreenoffsetX_Y(const QString& portName,
                                                                                unsigned char device, int timeout,
                                                                                const QString& tag, short x, short y)
{
    return write(portName, device, kScreenOffsetX, timeout, tag, words({x, y}));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoinputcutWidth(const QString& portName,
                                                                              unsigned char device, int timeout,
                                                                              const QString& tag,
                                                                              unsigned short width)
{
    return write(portName, device, kInputCutWidth, timeout, tag, word(width));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoinputcutHeight(const QString& portName,
                                                                               unsigned char device, int timeout,
                                                                               const QString& tag,
                                                                               unsigned short height)
{
    return write(portName, device, kInputCutHeight, timeout, tag, word(height));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoinputcutOffsetX(const QString& portName,
                                                                                unsigned char device, int timeout,
                                                                                const QString& tag,
                                                                                unsigned short x)
{
    return write(portName, device, kInputCutOffsetX, timeout, tag, word(x));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoinputcutOffsetY(const QString& portName,
                                                                                unsigned char device, int timeout,
                                                                                const QString& tag,
                                                                                unsigned short y)
{
    return write(portName, device, kInputCutOffsetY, timeout, tag, word(y));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoinputcutRect(const QString& portName,
                                                                             unsigned char device, int timeout,
                                                                             const QString& tag,
                                                                             unsigned short width,
                                                                             unsigned short height, unsigned short x,
                                                                             unsigned short y)
{
    return write(portName, device, kInputCutWidth, timeout, tag, words({width, height, x, y}));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoWindowWidth(const QString& portName,
                                                                            unsigned char device, int timeout,
                                                                            const QString& tag,
                                                                            unsigned short width)
{
    return write(portName, device, kWindowWidth, timeout, tag, word(width));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoWindowHeight(const QString& portName,
                                                                             unsigned char device, int timeout,
                                                                             const QString& tag,
                                                                             unsigned short height)
{
    return write(portName, device, kWindowHeight, timeout, tag, word(height));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoWindowOffsetX(const QString& portName,
                                                                              unsigned char device, int timeout,
                                                                              const QString& tag, short x)
{
    return write(portName, device, kWindowOffsetX, timeout, tag, word(x));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoWindowOffsetY(const QString& portName,
                                                                              unsigned char device, int timeout,
                                                                              const QString& tag, short y)
{
    return write(portName, device, kWindowOffsetY, timeout, tag, word(y));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoWindowRect(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag, unsigned short width,
                                                                           unsigned short height, short x, short y)
{
    return write(portName, device, kWindowWidth, timeout, tag, words({width, height, x, y}));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideosMosaicModel(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag)
{
    return read(portName, device, kMosaicMode, 1, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoMosaicModel(const QString& portName,
                                                                            unsigned char device, int timeout,
                                                                            const QString& tag, MosaicMode mode)
{
    return write(portName, device, kMosaicMode, timeout, tag, oneByte(mode));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoMosaicTotalWidthAndHeight(const QString& portName,
                                                                                        unsigned char device,
                                                                                        int timeout,
                                                                                        const QString& tag)
{
    return read(portName, device, kMosaicTotalWidth, 4, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoMosaicTotalWidthAndHeight(
    const QString& portName, unsigned char device, int timeout, const QString& tag, unsigned short totalWidth,
    unsigned short totalHeight)
{
    return write(portName, device, kMosaicTotalWidth, timeout, tag, words({totalWidth, totalHeight}));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoMosaicTotalWidth(const QString& portName,
                                                                                 unsigned char device, int timeout,
                                                                                 const QString& tag,
                                                                                 unsigned short totalWidth)
{
    return write(portName, device, kMosaicTotalWidth, timeout, tag, word(totalWidth));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoMosaicTotalHeight(const QString& portName,
                                                                                  unsigned char device, int timeout,
                                                                                  const QString& tag,
                                                                                  unsigned short totalHeight)
{
    return write(portName, device, kMosaicTotalHeight, timeout, tag, word(totalHeight));
}

PackageRequestReadData* TGProtocolParser::pryl_readsenderVideoMosaicAreaRect(const QString& portName,
                                                                             unsigned char device, int timeout,
                                                                             const QString& tag)
{
    return read(portName, device, kMosaicAreaWidth, 8, timeout, tag);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoMosaicAreaRect(const QString& portName,
                                                                               unsigned char device, int timeout,
                                                                               const QString& tag,
                                                                               unsigned short width,
                                                                               unsigned short height,
                                                                               unsigned short x, unsigned short y)
{
    return write(portName, device, kMosaicAreaWidth, timeout, tag, words({width, height, x, y}));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoMosaicAreaWidth(const QString& portName,
                                                                                unsigned char device, int timeout,
                                                                                const QString& tag,
                                                                                unsigned short width)
{
    return write(portName, device, kMosaicAreaWidth, timeout, tag, word(width));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoMosaicAreaHeight(const QString& portName,
                                                                                 unsigned char device, int timeout,
                                                                                 const QString& tag,
                                                                                 unsigned short height)
{
    return write(portName, device, kMosaicAreaHeight, timeout, tag, word(height));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoMosaicAreaOffsetX(const QString& portName,
                                                                                  unsigned char device, int timeout,
                                                                                  const QString& tag,
                                                                                  unsigned short x)
{
    return write(portName, device, kMosaicAreaOffsetX, timeout, tag, word(x));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoMosaicAreaOffsetY(const QString& portName,
                                                                                  unsigned char device, int timeout,
                                                                                  const QString& tag,
                                                                                  unsigned short y)
{
    return write(portName, device, kMosaicAreaOffsetY, timeout, tag, word(y));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderVideoMosaicAllParas(
    const QString& portName, unsigned char device, int timeout, const QString& tag, MosaicMode mode,
    unsigned short totalWidth, unsigned short totalHeight, unsigned short areaWidth, unsigned short areaHeight,
    unsigned short areaX, unsigned short areaY)
{
    QByteArray bytes = oneByte(mode);
    bytes += words({totalWidth, totalHeight, areaWidth, areaHeight, areaX, areaY});
    return write(portName, device, kMosaicMode, timeout, tag, bytes);
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderApplyAll(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag, bool on)
{
    return write(portName, device, kApplyAll, timeout, tag, flag(on));
}

PackageRequestWriteData* TGProtocolParser::pryl_writesenderApplytoALL(const QString& portName,
                                                                      unsigned char device, int timeout,
                                                                      const QString& tag)
{
    return write(portName, device, kApplyAll, timeout, tag, oneByte(0));
}

bool TGProtocolParser::pryl_parsereadsenderVideoMosaicModel(PackageRequestReadData* reply, MosaicMode& mode)
{
    return parseEnum(reply, kHighestMosaicMode, mode);
}

bool TGProtocolParser::pryl_parsereadsenderVideoMosaicTotalWidthAndHeight(PackageRequestReadData* reply,
                                                                          unsigned short& totalWidth,
                                                                          unsigned short& totalHeight)
{
    if (!IsPackageIntegrated(reply, 4))
        return false;
    totalWidth = wordAt(reply, 0);
    totalHeight = wordAt(reply, 2);
    return true;
}

bool TGProtocolParser::pryl_parsereadsenderVideoMosaicAreaRect(PackageRequestReadData* reply,
                                                               unsigned short& width, unsigned short& height,
                                                               unsigned short& x, unsigned short& y)
{
    if (!IsPackageIntegrated(reply, 8))
        return false;
    width = wordAt(reply, 0);
    height = wordAt(reply, 2);
    x = wordAt(reply, 4);
    y = wordAt(reply, 6);
    return true;
}
