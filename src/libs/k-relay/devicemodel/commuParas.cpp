/*
 * Guards four ints with the inherited lock, taken for reading in the getters and for writing in
 * the setters, which store the value and do nothing more.
 */
#include "commuParas.h"

namespace krelay {

commuParas::commuParas() = default;

commuParas::commuParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

commuParas::~commuParas() = default;

// The result is copied before the locker leaves scope and releases the lock, so the caller holds a
// value of its own.
int commuParas::getValue1() const
{
    QReadLocker locker(m_pLock);
    return m_iValue1;
}

void commuParas::setValue1(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValue1 = value;
}

int commuParas::getValue2() const
{
    QReadLocker locker(m_pLock);
    return m_iValue2;
}

void commuParas::setValue2(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValue2 = value;
}

int commuParas::getValue3() const
{
    QReadLocker locker(m_pLock);
    return m_iValue3;
}

void commuParas::setValue3(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValue3 = value;
}

int commuParas::getValue4() const
{
    QReadLocker locker(m_pLock);
    return m_iValue4;
}

void commuParas::setValue4(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValue4 = value;
}

} // namespace krelay
