#pragma once

#include "ParasRecordBase.h"

namespace krelay {

// Communication parameters; nothing of the system reads or sets them yet.
class KRELAY_EXPORT commuParas : public ParasRecordBase
{
    Q_OBJECT

public:
    commuParas();
    explicit commuParas(DeviceSendCardParas* owner);
    ~commuParas() override;

    int getValue1() const;
    void setValue1(int value);
    int getValue2() const;
    void setValue2(int value);
    int getValue3() const;
    void setValue3(int value);
    int getValue4() const;
    void setValue4(int value);

private:

    int m_iValue1 = 0;
    int m_iValue2 = 0;
    int m_iValue3 = 0;
    int m_iValue4 = 0;
};

} // namespace krelay
