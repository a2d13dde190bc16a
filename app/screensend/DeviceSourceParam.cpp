#include "DeviceSourceParam.h"

DeviceSourceParam::DeviceSourceParam() = default;

DeviceSourceParam::DeviceSourceParam(const DeviceSourceParam& other)
{
    copyFrom(other);
}

DeviceSourceParam& DeviceSourceParam::operator=(const DeviceSourceParam& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

DeviceSourceParam::~DeviceSourceParam() = default;

void DeviceSourceParam::setSourceParams(const QMap<int, VideoSourceParam>& value)
{
    m_sourceParams.clear();
    for (auto it = value.constBegin(); it != value.constEnd(); ++it)
        m_sourceParams.insert(it.key(), VideoSourceParam(it.value()));
}

int DeviceSourceParam::sourceCodeFromInputSelect(quint8 inputSelect)
{
    switch (inputSelect) {
    case 0x58: return VideoSourceDVI;
    case 0x01: return VideoSourceSDI;
    case 0x05: return VideoSourceHDMI;
    case 0x5F: return VideoSourceDP;
    case 0x61: return VideoSourceDualLinkDVI;
    default: return VideoSourceDVI;
    }
}

int DeviceSourceParam::sourceCodeFromSourceByte(quint8 sourceByte)
{
    switch (sourceByte) {
    case 0x10: return VideoSourceDVI;
    case 0x20: return VideoSourceHDMI;
    case 0x30: return VideoSourceDP;
    case 0x40: return VideoSourceSDI;
    case 0x50: return VideoSourceDualLinkDVI;
    default: return VideoSourceDVI;
    }
}

void DeviceSourceParam::copyFrom(const DeviceSourceParam& other)
{
    m_dviOffsetX = other.m_dviOffsetX;
    m_dviOffsetY = other.m_dviOffsetY;
    m_audioSource = other.m_audioSource;
    m_fixedSource = other.m_fixedSource;
    m_currentVideoSource = other.m_currentVideoSource;
    // Entry by entry, so each copy owns fresh objects.
    setSourceParams(other.m_sourceParams);
}
