#include "ParasRecordBase.h"

namespace krelay {

ParasRecordBase::ParasRecordBase() = default;

ParasRecordBase::ParasRecordBase(DeviceSendCardParas* owner) : m_pOwner(owner), m_pLock(new QReadWriteLock)
{
}

ParasRecordBase::~ParasRecordBase()
{
    delete m_pLock;
    m_pLock = nullptr;
}

} // namespace krelay
