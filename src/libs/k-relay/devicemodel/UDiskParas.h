#pragma once

#include "ParasRecordBase.h"

// Playback from a USB disk.
class KRELAY_EXPORT UDiskParas : public ParasRecordBase
{
    Q_OBJECT

public:
    UDiskParas();
    explicit UDiskParas(DeviceSendCardParas* owner);
    ~UDiskParas() override;

    int getPlayStatus() const;
    void setPlayStatus(int value);
    bool getSoundSwitch() const;
    void setSoundSwitch(bool value);
    unsigned char getUDiskVolume() const;
    void setUDiskVolume(unsigned char value);
    int getLoopMode() const;
    void setLoopMode(int value);
    unsigned char getUDiskPort() const;
    void setUDiskPort(unsigned char value);
    int getUDiskState() const;
    void setUDiskState(int value);
    int getPlayOperation() const;
    void setPlayOperation(int value);

private:

    int m_iPlayStatus = 0;
    int m_iReserved = 0;
    bool m_bSoundSwitch = false;
    unsigned char m_ucUDiskVolume = 0;
    int m_iLoopMode = 0;
    unsigned char m_ucUDiskPort = 0;
    int m_iUDiskState = 0;
    int m_iPlayOperation = 0;
};
