#pragma once

#include "ParasRecordBase.h"

namespace krelay {

// Self-test pattern of models with the 0x0220 register area. The picture is stored as test type x 100 + the device's picture.
class KRELAY_EXPORT selfTestParas : public ParasRecordBase
{
    Q_OBJECT

public:
    // Asks the owner device to show the record's test pattern.
    void applySelfTest();
    selfTestParas();
    explicit selfTestParas(DeviceSendCardParas* owner);
    ~selfTestParas() override;

    int getBrightness() const;
    void setBrightness(int value);
    int getSpacing() const;
    void setSpacing(int value);
    int getSpeed() const;
    void setSpeed(int value);
    int getTestType() const;
    void setTestType(int value);
    int getTestPicture() const;
    void setTestPicture(int value);
    // The picture as the device numbers it.
    int getDevicePicture() const;

private:

    int m_iBrightness = 0;
    int m_iSpacing = 0;
    int m_iSpeed = 0;
    int m_iTestType = 0;
    int m_iTestPicture = 0;
};

} // namespace krelay
