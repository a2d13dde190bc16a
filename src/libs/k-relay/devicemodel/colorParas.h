/*
 * Defines a colour record whose fields can be reached through typed accessors or, by name, through
 * Qt's property system.
 */
#pragma once

#include "ParasRecordBase.h"

namespace krelay {

// Picture colour.
class KRELAY_EXPORT colorParas : public ParasRecordBase
{
    Q_OBJECT
    Q_PROPERTY(int Hue MEMBER m_iHue)
    Q_PROPERTY(int Contrast MEMBER m_iContrast)
    Q_PROPERTY(int Saturation MEMBER m_iSaturation)
    Q_PROPERTY(int Acutance MEMBER m_iAcutance)
    Q_PROPERTY(int Brightness MEMBER m_iBrightness)
    Q_PROPERTY(bool IsNeedToSend MEMBER m_bIsNeedToSend)

public:
    // Asks the owner device to take the record's colour values.
    void applyColor();
    colorParas();
    explicit colorParas(DeviceSendCardParas* owner);
    ~colorParas() override;
    // Copies the values; owner and lock stay.
    colorParas& operator=(const colorParas& other);

    int getHue() const;
    void setHue(int value);
    int getContrast() const;
    void setContrast(int value);
    int getSaturation() const;
    void setSaturation(int value);
    int getAcutance() const;
    void setAcutance(int value);
    int getBrightness() const;
    void setBrightness(int value);
    bool isNeedToSend() const { return m_bIsNeedToSend; }
    void setNeedToSend(bool need) { m_bIsNeedToSend = need; }

private:

    // A fresh record reads hue 0, contrast 50, saturation 50, acutance 12 and brightness 0, so a
    // default record is not an all-zero one.
    int m_iHue = 0;
    int m_iContrast = 50;
    int m_iSaturation = 50;
    int m_iAcutance = 12;
    int m_iBrightness = 0;
    // The five value setters leave this flag unchanged; setNeedToSend(), the IsNeedToSend property
    // and assignment from another record can change it.
    bool m_bIsNeedToSend = false;
};

} // namespace krelay
