#include "FnParas.h"

namespace krelay {

FnParas::FnParas() = default;

FnParas::FnParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

FnParas::~FnParas() = default;

int FnParas::getFnFunction() const
{
    QReadLocker locker(m_pLock);
    return m_iFnFunction;
}

void FnParas::setFnFunction(int value)
{
    QWriteLocker locker(m_pLock);
    m_iFnFunction = value;
}

} // namespace krelay
