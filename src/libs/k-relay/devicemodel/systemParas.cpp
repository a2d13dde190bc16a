/*
 * Stores the device's system options as plain values. The getters take the read lock and the
 * setters the write lock, so several threads can read at the same time while a write excludes
 * them. The setters here only store; the overloads with ApplyToDevice also ask the device to take
 * the value.
 */
#include "systemParas.h"

namespace krelay {

systemParas::systemParas() = default;

systemParas::systemParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

systemParas::~systemParas() = default;

// QObject cannot be assigned, so the values are copied one by one and the object's parent, signal
// connections, owner and lock stay as they are. A new option needs its own line here, or an
// assignment leaves the old value in the target.
systemParas& systemParas::operator=(const systemParas& other)
{
    if (this == &other)
        return *this;
    m_iChannelEffect = other.m_iChannelEffect;
    m_iLeftFirstThenRightType = other.m_iLeftFirstThenRightType;
    m_iThe3DMode = other.m_iThe3DMode;
    m_bSmartGrey = other.m_bSmartGrey;
    m_bDeInterlace = other.m_bDeInterlace;
    m_bHardwareLCDLock = other.m_bHardwareLCDLock;
    m_bGenLock = other.m_bGenLock;
    m_bIs3DOpen = other.m_bIs3DOpen;
    m_iZeroDelay = other.m_iZeroDelay;
    m_iDenoise = other.m_iDenoise;
    // The flag travels with the options, while the restore file bytes are not copied and the
    // target keeps its own.
    m_bIsNeedToSend = other.m_bIsNeedToSend;
    return *this;
}

int systemParas::getChannelEffect() const
{
    QReadLocker locker(m_pLock);
    // The value is copied out while the locker still holds the lock, which is released when the
    // function returns.
    return m_iChannelEffect;
}

void systemParas::setChannelEffect(int value)
{
    QWriteLocker locker(m_pLock);
    m_iChannelEffect = value;
}

int systemParas::getLeftFirstThenRightType() const
{
    QReadLocker locker(m_pLock);
    return m_iLeftFirstThenRightType;
}

void systemParas::setLeftFirstThenRightType(int value)
{
    QWriteLocker locker(m_pLock);
    m_iLeftFirstThenRightType = value;
}

int systemParas::getThe3DMode() const
{
    QReadLocker locker(m_pLock);
    return m_iThe3DMode;
}

void systemParas::setThe3DMode(int value)
{
    QWriteLocker locker(m_pLock);
    m_iThe3DMode = value;
}

bool systemParas::getSmartGrey() const
{
    QReadLocker locker(m_pLock);
    return m_bSmartGrey;
}

void systemParas::setSmartGrey(bool value)
{
    QWriteLocker locker(m_pLock);
    m_bSmartGrey = value;
}

bool systemParas::getDeInterlace() const
{
    QReadLocker locker(m_pLock);
    return m_bDeInterlace;
}

void systemParas::setDeInterlace(bool value)
{
    QWriteLocker locker(m_pLock);
    m_bDeInterlace = value;
}

bool systemParas::getHardwareLCDLock() const
{
    QReadLocker locker(m_pLock);
    return m_bHardwareLCDLock;
}

void systemParas::setHardwareLCDLock(bool value)
{
    QWriteLocker locker(m_pLock);
    m_bHardwareLCDLock = value;
}

bool systemParas::getGenLock() const
{
    QReadLocker locker(m_pLock);
    return m_bGenLock;
}

void systemParas::setGenLock(bool value)
{
    QWriteLocker locker(m_pLock);
    m_bGenLock = value;
}

bool systemParas::getIs3DOpen() const
{
    QReadLocker locker(m_pLock);
    return m_bIs3DOpen;
}

// Whether 3D is on is kept apart from the 3D mode: setting one leaves the other unchanged.
void systemParas::setIs3DOpen(bool value)
{
    QWriteLocker locker(m_pLock);
    m_bIs3DOpen = value;
}

int systemParas::getZeroDelay() const
{
    QReadLocker locker(m_pLock);
    return m_iZeroDelay;
}

void systemParas::setZeroDelay(int value)
{
    QWriteLocker locker(m_pLock);
    m_iZeroDelay = value;
}

int systemParas::getDenoise() const
{
    QReadLocker locker(m_pLock);
    return m_iDenoise;
}

void systemParas::setDenoise(int value)
{
    QWriteLocker locker(m_pLock);
    m_iDenoise = value;
}

} // namespace krelay
