/*
 * Holds the firmware package path and text as plain strings under the inherited lock.
 */
#include "firmwareParas.h"

namespace krelay {

firmwareParas::firmwareParas() = default;

firmwareParas::firmwareParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

firmwareParas::~firmwareParas() = default;

// Stores the path without checking that it exists; an empty string is accepted too.
void firmwareParas::setProgramPath(const QString& value)
{
    QWriteLocker locker(m_pLock);
    m_strProgramPath = value;
}

QString firmwareParas::getProgramText() const
{
    QReadLocker locker(m_pLock);
    return m_strProgramText;
}

void firmwareParas::setProgramText(const QString& value)
{
    QWriteLocker locker(m_pLock);
    m_strProgramText = value;
}

} // namespace krelay
