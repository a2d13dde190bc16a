/*
 * Gives the parameter set value copying, which QObject itself does not offer: the copy constructor
 * and the assignment share copyFields for the members and leave the QObject part alone.
 * sourceSizes is kept out of that helper because construction copies it whole while assignment
 * merges it.
 */
#include "SenderDataInfo.h"

SenderDataInfo::SenderDataInfo() : QObject(nullptr)
{
}

// The copy starts without a parent, so its owner has to manage its lifetime.
SenderDataInfo::SenderDataInfo(const SenderDataInfo& other) : QObject(nullptr)
{
    copyFields(other);
    sourceSizes = other.sourceSizes;
}

SenderDataInfo& SenderDataInfo::operator=(const SenderDataInfo& other)
{
    // Also keeps the loop below from inserting into the very map it is iterating over.
    if (this == &other)
        return *this;
    copyFields(other);
    for (auto it = other.sourceSizes.cbegin(); it != other.sourceSizes.cend(); ++it)
        sourceSizes.insert(it.key(), it.value());
    return *this;
}

SenderDataInfo::~SenderDataInfo() = default;

// A new field has to be added here by hand; otherwise copies silently keep its default or previous
// value.
void SenderDataInfo::copyFields(const SenderDataInfo& other)
{
    activeWidth = other.activeWidth;
    activeHeight = other.activeHeight;
    refreshRate = other.refreshRate;
    layout4K = other.layout4K;
    totalWidth4K = other.totalWidth4K;
    totalHeight4K = other.totalHeight4K;
    sourceRects = other.sourceRects;
    edidSourceType = other.edidSourceType;
    multipleSourceLayout = other.multipleSourceLayout;
    eachSourceCanSet = other.eachSourceCanSet;
    hdEnableSupported = other.hdEnableSupported;
    zoom = other.zoom;
    scalingMode = other.scalingMode;
    inputCutX = other.inputCutX;
    inputCutY = other.inputCutY;
    inputCutWidth = other.inputCutWidth;
    inputCutHeight = other.inputCutHeight;
    windowX = other.windowX;
    windowY = other.windowY;
    windowWidth = other.windowWidth;
    windowHeight = other.windowHeight;
    audioControlMode = other.audioControlMode;
    dviSelectMode = other.dviSelectMode;
    hdEnableMode = other.hdEnableMode;
    dviMode = other.dviMode;
    spare0 = other.spare0;
    spare1 = other.spare1;
    spare2 = other.spare2;
    adjustColorParam = other.adjustColorParam;
    hue = other.hue;
    saturation = other.saturation;
    contrast = other.contrast;
    mcuVersion = other.mcuVersion;
    baseInfoByte4C = other.baseInfoByte4C;
    dviOffsetX = other.dviOffsetX;
    dviOffsetY = other.dviOffsetY;
    mosaicMode = other.mosaicMode;
    readVideoOffset = other.readVideoOffset;
}
