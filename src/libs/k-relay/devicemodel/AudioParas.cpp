#include "AudioParas.h"

namespace krelay {

AudioParas::AudioParas() = default;

AudioParas::AudioParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

AudioParas::~AudioParas() = default;

AudioParas& AudioParas::operator=(const AudioParas& other)
{
    if (this == &other)
        return *this;
    m_ucVolume = other.m_ucVolume;
    m_iVoiceMode = other.m_iVoiceMode;
    m_bIsAudioOpen = other.m_bIsAudioOpen;
    m_bIsNeedToSend = other.m_bIsNeedToSend;
    return *this;
}

unsigned char AudioParas::getVolume() const
{
    QReadLocker locker(m_pLock);
    return m_ucVolume;
}

void AudioParas::setVolume(unsigned char value)
{
    QWriteLocker locker(m_pLock);
    m_ucVolume = value;
}

bool AudioParas::isAudioOpen() const
{
    QReadLocker locker(m_pLock);
    return m_bIsAudioOpen;
}

void AudioParas::setAudioOpen(bool value)
{
    QWriteLocker locker(m_pLock);
    m_bIsAudioOpen = value;
}

} // namespace krelay
