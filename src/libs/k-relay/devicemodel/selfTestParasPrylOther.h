#pragma once

#include "ParasRecordBase.h"

namespace krelay {

// Self-test pattern of the other models: one picture code.
class KRELAY_EXPORT selfTestParasPrylOther : public ParasRecordBase
{
    Q_OBJECT

public:
    // Asks the owner device to take the record's self-test mode.
    void applySelfTest();
    selfTestParasPrylOther();
    explicit selfTestParasPrylOther(DeviceSendCardParas* owner);
    ~selfTestParasPrylOther() override;

    int getTestPicture() const;
    void setTestPicture(int value);

private:

    int m_iTestPicture = 255;
};

} // namespace krelay
