#pragma once

#include "ParasRecordBase.h"

namespace krelay {

// The function assigned to the device's Fn key (a device code).
class KRELAY_EXPORT FnParas : public ParasRecordBase
{
    Q_OBJECT

public:
    // Stores the function and asks the owner device to take it.
    void setFnFunction(int code, ApplyToDevice);
    FnParas();
    explicit FnParas(DeviceSendCardParas* owner);
    ~FnParas() override;

    int getFnFunction() const;
    void setFnFunction(int value);

private:

    int m_iFnFunction = 0;
};

} // namespace krelay
