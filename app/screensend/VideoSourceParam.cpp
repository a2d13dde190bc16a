/*
 * Gives a QObject subclass value semantics: QObject itself can't be copied, so both copy
 * operations leave the base alone and hand the data members to copyFrom.
 */
#include "VideoSourceParam.h"

VideoSourceParam::VideoSourceParam()
    : QObject(nullptr)
{
}

VideoSourceParam::VideoSourceParam(const VideoSourceParam& other)
    : QObject(nullptr)
{
    copyFrom(other);
}

VideoSourceParam& VideoSourceParam::operator=(const VideoSourceParam& other)
{
    // The guard is needed because copyFrom empties the EDID sizes before reading the other's; on
    // self-assignment they would be lost.
    if (this != &other)
        copyFrom(other);
    return *this;
}

VideoSourceParam::~VideoSourceParam() = default;

void VideoSourceParam::copyFrom(const VideoSourceParam& other)
{
    m_scalingOn = other.m_scalingOn;
    m_autoFullScreen = other.m_autoFullScreen;
    m_inputCrop = other.m_inputCrop;
    m_outputWindow = other.m_outputWindow;
    m_contrast = other.m_contrast;
    m_hue = other.m_hue;
    m_saturation = other.m_saturation;
    // A copy is the other's format as it stands, not a merge into ours.
    m_format.setEdidSizes({});
    m_format = other.m_format;
}
