#pragma once

#include "ParasRecordBase.h"

namespace krelay {

// Mirror and flip of the output ports.
class KRELAY_EXPORT MirrorFlipParas : public ParasRecordBase
{
    Q_OBJECT
    Q_PROPERTY(int MirroVal1_3 READ propMirroVal1_3 WRITE setPropMirroVal1_3)
    Q_PROPERTY(int MirroVal4_6 READ propMirroVal4_6 WRITE setPropMirroVal4_6)
    Q_PROPERTY(bool IsNeedToSend MEMBER m_bIsNeedToSend)

public:
    // Asks the owner device to take the record's mirror values.
    void applyMirrorFlip();
    MirrorFlipParas();
    explicit MirrorFlipParas(DeviceSendCardParas* owner);
    ~MirrorFlipParas() override;
    // Copies the values; owner and lock stay.
    MirrorFlipParas& operator=(const MirrorFlipParas& other);

    unsigned char getMirroVal1_3() const;
    void setMirroVal1_3(unsigned char value);
    unsigned char getMirroVal4_6() const;
    void setMirroVal4_6(unsigned char value);
    bool isNeedToSend() const { return m_bIsNeedToSend; }
    void setNeedToSend(bool need) { m_bIsNeedToSend = need; }

private:
    int propMirroVal1_3() const { return m_ucMirroVal1_3; }
    void setPropMirroVal1_3(int value) { m_ucMirroVal1_3 = static_cast<unsigned char>(value & 0xFF); }
    int propMirroVal4_6() const { return m_ucMirroVal4_6; }
    void setPropMirroVal4_6(int value) { m_ucMirroVal4_6 = static_cast<unsigned char>(value & 0xFF); }

    unsigned char m_ucMirroVal1_3 = 192;
    unsigned char m_ucMirroVal4_6 = 192;
    bool m_bIsNeedToSend = false;
};

} // namespace krelay
