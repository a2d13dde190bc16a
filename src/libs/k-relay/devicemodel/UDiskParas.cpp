/*
 * Stores the USB disk playback values behind the inherited read/write lock: getters can run side
 * by side, while a setter shuts out readers and other writers for one assignment. The lock covers
 * one field per call, so two getters in a row can return values from before and after another
 * thread's update. The setters here just store and make no call to the owner.
 */
#include "UDiskParas.h"

namespace krelay {

UDiskParas::UDiskParas() = default;

UDiskParas::UDiskParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

UDiskParas::~UDiskParas() = default;

int UDiskParas::getPlayStatus() const
{
    QReadLocker locker(m_pLock);
    return m_iPlayStatus;
}

void UDiskParas::setPlayStatus(int value)
{
    QWriteLocker locker(m_pLock);
    m_iPlayStatus = value;
}

bool UDiskParas::getSoundSwitch() const
{
    QReadLocker locker(m_pLock);
    return m_bSoundSwitch;
}

void UDiskParas::setSoundSwitch(bool value)
{
    QWriteLocker locker(m_pLock);
    m_bSoundSwitch = value;
}

unsigned char UDiskParas::getUDiskVolume() const
{
    QReadLocker locker(m_pLock);
    return m_ucUDiskVolume;
}

// The parameter type holds 0 to 255 and nothing is clamped: an int of 300 passed in wraps and is
// stored as 44.
void UDiskParas::setUDiskVolume(unsigned char value)
{
    QWriteLocker locker(m_pLock);
    m_ucUDiskVolume = value;
}

int UDiskParas::getLoopMode() const
{
    QReadLocker locker(m_pLock);
    return m_iLoopMode;
}

void UDiskParas::setLoopMode(int value)
{
    QWriteLocker locker(m_pLock);
    m_iLoopMode = value;
}

unsigned char UDiskParas::getUDiskPort() const
{
    QReadLocker locker(m_pLock);
    return m_ucUDiskPort;
}

void UDiskParas::setUDiskPort(unsigned char value)
{
    QWriteLocker locker(m_pLock);
    m_ucUDiskPort = value;
}

int UDiskParas::getUDiskState() const
{
    QReadLocker locker(m_pLock);
    return m_iUDiskState;
}

void UDiskParas::setUDiskState(int value)
{
    QWriteLocker locker(m_pLock);
    m_iUDiskState = value;
}

int UDiskParas::getPlayOperation() const
{
    QReadLocker locker(m_pLock);
    return m_iPlayOperation;
}

void UDiskParas::setPlayOperation(int value)
{
    QWriteLocker locker(m_pLock);
    m_iPlayOperation = value;
}

} // namespace krelay
