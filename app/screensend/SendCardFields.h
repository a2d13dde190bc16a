#pragma once

// How the sending card's parameter set and the adapter's cache meet: the
// bytes the card takes and gives, shared by the refresh run that reads them
// and the settings writer that writes them.

#include "DeviceBase.h"
#include "DeviceCapability.h"
#include "DeviceSourceParam.h"
#include "DualDVIInput.h"
#include "SenderDataInfo.h"
#include "SourceFormatParam.h"
#include "inputProperty.h"

#include <QRect>
#include <QString>

#include <cmath>

namespace SendCardFields {

// The source-type byte of a fixed source.
constexpr quint8 FixedSourceTypeByte = 0x5A;

// Scaling-mode byte of the card.
enum ScalingMode : quint8 { ScalingOff = 0, ScalingCropAndWindow = 1, ScalingAutoFullScreen = 2 };

// The address of one sending device (and, when given, one output port and
// one receiving card); every other field stays zero.
inline DeviceBase deviceAddress(const QString& portName, quint8 sender, quint8 port = 0, quint16 card = 0)
{
    DeviceBase address;
    address.portName = portName;
    address.senderIndex = sender;
    address.portIndex = port;
    address.scannerIndex = card;
    return address;
}

// Card rectangles are x, y, width, height; the cache keeps inclusive corners.
inline QRect cornersOf(int x, int y, int width, int height)
{
    return QRect(QPoint(x, y), QPoint(x + width - 1, y + height - 1));
}

inline int roundedRate(double rate)
{
    const double value = rate + 0.5;
    return std::isfinite(value) && std::fabs(value) < 2147483647.0 ? int(value) : 0;
}

inline bool hasSetInput(const DeviceCapability* capability)
{
    return capability && capability->m_inputProperty && capability->m_inputProperty->SetInput;
}

inline int dualLinkInputCount(const DeviceCapability* capability)
{
    return capability && capability->m_dualDviInput ? capability->m_dualDviInput->Number : 0;
}

// The format the accessor's parameter set holds after a source-information
// or EDID read; the bit depth is left to the caller.
inline SourceFormatParam formatOfReadSet(const SenderDataInfo& set)
{
    SourceFormatParam format;
    if (quint8(set.mosaicMode) == SourceFormatParam::SplitModePerInputEdid) {
        format.setSplitMode(SourceFormatParam::SplitModePerInputEdid);
        format.setEdidSizes(set.sourceSizes);
    } else {
        format.setSplitMode(set.layout4K);
    }
    format.setSplitRegions(set.sourceRects);
    format.setWidth(set.eachSourceCanSet ? set.totalWidth4K : set.activeWidth);
    format.setHeight(set.eachSourceCanSet ? set.totalHeight4K : set.activeHeight);
    format.setRefreshRate(roundedRate(set.refreshRate));
    return format;
}

// Files a format read for the source code: a source already known keeps its
// bit depth, a new one starts at 8 bits.
inline void storeReadFormat(DeviceSourceParam& source, int code, SourceFormatParam format)
{
    if (source.hasSourceParam(code)) {
        VideoSourceParam& entry = source.sourceParam(code);
        format.setBitDepth(entry.getFormat().getBitDepth());
        entry.setFormat(format);
    } else {
        format.setBitDepth(SourceFormatParam::BitDepth8);
        source.sourceParam(code).setFormat(format);
    }
}

} // namespace SendCardFields
