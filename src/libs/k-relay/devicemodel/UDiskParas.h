#pragma once

#include "ParasRecordBase.h"

namespace krelay {

// Playback from a USB disk.
class KRELAY_EXPORT UDiskParas : public ParasRecordBase
{
    Q_OBJECT

public:
    // Apply operations: each stores the value and asks the owner device to
    // take it (the volume only when it changed).
    void setUDiskVolume(unsigned char volume, ApplyToDevice);
    void setUDiskPort(unsigned char port, ApplyToDevice);
    void setLoopMode(int mode, ApplyToDevice);
    void setSoundSwitch(bool on, ApplyToDevice);
    void setPlayOperation(int operation, ApplyToDevice);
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

} // namespace krelay
