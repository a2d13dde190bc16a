/*
 * Declares the system options of a device as a record whose options can be reached by property
 * name as well as by getter and setter. Many options have two setters of the same name: one only
 * stores, the one with the extra ApplyToDevice argument also asks the owner device to take the
 * value. The bytes of a restore file are kept beside the options for the restore operation.
 */
#pragma once

#include "ParasRecordBase.h"

#include <QByteArray>

namespace krelay {

// System options of the device.
class KRELAY_EXPORT systemParas : public ParasRecordBase
{
    Q_OBJECT
    Q_PROPERTY(int ChannelEffect MEMBER m_iChannelEffect)
    Q_PROPERTY(int LeftFirstThenRightType MEMBER m_iLeftFirstThenRightType)
    Q_PROPERTY(int The3DMode MEMBER m_iThe3DMode)
    Q_PROPERTY(bool SmartGrey MEMBER m_bSmartGrey)
    Q_PROPERTY(bool DeInterlace MEMBER m_bDeInterlace)
    Q_PROPERTY(bool HardwareLCDLock MEMBER m_bHardwareLCDLock)
    Q_PROPERTY(bool GenLock MEMBER m_bGenLock)
    Q_PROPERTY(bool Is3DOpen MEMBER m_bIs3DOpen)
    Q_PROPERTY(int ZeroDelay MEMBER m_iZeroDelay)
    Q_PROPERTY(int Denoise MEMBER m_iDenoise)
    Q_PROPERTY(bool IsNeedToSend MEMBER m_bIsNeedToSend)

public:
    // Apply operations: each stores the value (where there is one) and asks
    // the owner device to take it.
    void setChannelEffect(int effect, ApplyToDevice);
    // The unnamed ApplyToDevice argument serves to pick this overload; leaving it out calls the
    // setter that just stores.
    void setLeftFirstThenRightType(int type, ApplyToDevice);
    void setThe3DMode(int mode, ApplyToDevice);
    void setDenoise(int level, ApplyToDevice);
    void setSmartGrey(bool on, ApplyToDevice);
    void setDeInterlace(bool on, ApplyToDevice);
    void setHardwareLCDLock(bool on, ApplyToDevice);
    // Needs no ApplyToDevice argument because the storing setter has another name, setIs3DOpen().
    void set3DOpen(bool on);
    void setZeroDelay(int delay, ApplyToDevice);
    void oneKeyBackup(unsigned char start);
    void restoreSystemConfig(int choice);
    void vgaAutoAdjust();
    void adcCalibration();
    // The ".pbk" file a restore writes to the device, as the restore dialog read it.
    QByteArray restoreFileBytes() const { return m_restoreFile; }
    void setRestoreFileBytes(const QByteArray& bytes) { m_restoreFile = bytes; }
    systemParas();
    explicit systemParas(DeviceSendCardParas* owner);
    ~systemParas() override;
    // Copies the values; owner and lock stay.
    systemParas& operator=(const systemParas& other);

    int getChannelEffect() const;
    void setChannelEffect(int value);
    int getLeftFirstThenRightType() const;
    void setLeftFirstThenRightType(int value);
    int getThe3DMode() const;
    void setThe3DMode(int value);
    bool getSmartGrey() const;
    void setSmartGrey(bool value);
    bool getDeInterlace() const;
    void setDeInterlace(bool value);
    bool getHardwareLCDLock() const;
    void setHardwareLCDLock(bool value);
    bool getGenLock() const;
    void setGenLock(bool value);
    bool getIs3DOpen() const;
    void setIs3DOpen(bool value);
    int getZeroDelay() const;
    void setZeroDelay(int value);
    int getDenoise() const;
    void setDenoise(int value);
    bool isNeedToSend() const { return m_bIsNeedToSend; }
    // Only sets the mark; nothing is sent by this call.
    void setNeedToSend(bool need) { m_bIsNeedToSend = need; }

private:

    int m_iChannelEffect = 0;
    // A fresh record reports 32 here and 8 for the 3D mode, not 0, until a value is set.
    int m_iLeftFirstThenRightType = 32;
    int m_iThe3DMode = 8;
    bool m_bSmartGrey = false;
    bool m_bDeInterlace = false;
    bool m_bHardwareLCDLock = false;
    bool m_bGenLock = false;
    bool m_bIs3DOpen = false;
    int m_iZeroDelay = 0;
    int m_iDenoise = 0;
    bool m_bIsNeedToSend = false;
    // Neither a property nor part of assignment, so access by property name and operator= both
    // leave it alone.
    QByteArray m_restoreFile;
};

} // namespace krelay
