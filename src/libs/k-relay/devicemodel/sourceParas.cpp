/*
 * Holds the backup pairs and the backup state, two values that are stored independently of each
 * other under the record's lock.
 */
#include "sourceParas.h"

namespace krelay {

sourceParas::sourceParas() = default;

sourceParas::sourceParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

sourceParas::~sourceParas() = default;

QList<SourceBackup> sourceParas::getBackupSources() const
{
    QReadLocker locker(m_pLock);
    // Returned by value, so the caller's list is not affected by a later setBackupSources().
    return m_listBackup;
}

void sourceParas::setBackupSources(const QList<SourceBackup>& list)
{
    QWriteLocker locker(m_pLock);
    m_listBackup = list;
}

int sourceParas::getBackupState() const
{
    QReadLocker locker(m_pLock);
    return m_iBackupState;
}

void sourceParas::setBackupState(int state)
{
    QWriteLocker locker(m_pLock);
    m_iBackupState = state;
}

} // namespace krelay
