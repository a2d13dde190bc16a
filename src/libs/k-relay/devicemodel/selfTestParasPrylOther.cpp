/*
 * Stores a single self-test picture code behind the record's lock; the code is kept as given, and
 * a new record holds 255.
 */
#include "selfTestParasPrylOther.h"

namespace krelay {

selfTestParasPrylOther::selfTestParasPrylOther() = default;

selfTestParasPrylOther::selfTestParasPrylOther(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

selfTestParasPrylOther::~selfTestParasPrylOther() = default;

int selfTestParasPrylOther::getTestPicture() const
{
    QReadLocker locker(m_pLock);
    return m_iTestPicture;
}

void selfTestParasPrylOther::setTestPicture(int value)
{
    QWriteLocker locker(m_pLock);
    m_iTestPicture = value;
}

} // namespace krelay
