#pragma once

#include "ParasRecordBase.h"

namespace krelay {

// Audio of the device.
class KRELAY_EXPORT AudioParas : public ParasRecordBase
{
    Q_OBJECT
    Q_PROPERTY(int Volume READ propVolume WRITE setPropVolume)
    Q_PROPERTY(int VoiceMode MEMBER m_iVoiceMode)
    Q_PROPERTY(bool IsAudioOpen MEMBER m_bIsAudioOpen)
    Q_PROPERTY(bool IsNeedToSend MEMBER m_bIsNeedToSend)

public:
    // Apply operations: each stores the value and asks the owner device to
    // take it (the volume only when it changed).
    void setVolume(unsigned char volume, ApplyToDevice);
    void setAudioOpen(bool on, ApplyToDevice);
    void setVoiceMode(int mode, ApplyToDevice);
    AudioParas();
    explicit AudioParas(DeviceSendCardParas* owner);
    ~AudioParas() override;
    // Copies the values; owner and lock stay.
    AudioParas& operator=(const AudioParas& other);

    unsigned char getVolume() const;
    void setVolume(unsigned char value);
    int getVoiceMode() const { return m_iVoiceMode; }
    void setVoiceMode(int value) { m_iVoiceMode = value; }
    bool isAudioOpen() const;
    void setAudioOpen(bool value);
    bool isNeedToSend() const { return m_bIsNeedToSend; }
    void setNeedToSend(bool need) { m_bIsNeedToSend = need; }

private:
    int propVolume() const { return m_ucVolume; }
    void setPropVolume(int value) { m_ucVolume = static_cast<unsigned char>(value & 0xFF); }

    unsigned char m_ucVolume = 10;
    int m_iVoiceMode = 0;
    bool m_bIsAudioOpen = false;
    bool m_bIsNeedToSend = false;
};

} // namespace krelay
