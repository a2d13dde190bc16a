/*
 * Records the selected sources, their signal flags and the display mode, with the accessors here
 * taking the inherited lock for one field at a time. Storing a value does not contact the owner;
 * the apply operations are separate methods, and the ApplyToDevice argument picks that overload
 * for the display mode.
 */
#include "controlParas.h"

namespace krelay {

controlParas::controlParas() = default;

controlParas::controlParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

controlParas::~controlParas() = default;

int controlParas::getMainScreenSource() const
{
    QReadLocker locker(m_pLock);
    return m_iMainScreenSource;
}

// Leaves the main signal flags alone: after a change from source 3 to source 5 they still hold
// what was stored for 3, until their own setters run.
void controlParas::setMainScreenSource(int value)
{
    QWriteLocker locker(m_pLock);
    m_iMainScreenSource = value;
}

void controlParas::setBackScreenSource(int value)
{
    QWriteLocker locker(m_pLock);
    m_iBackScreenSource = value;
}

bool controlParas::getMainSourceSignal() const
{
    QReadLocker locker(m_pLock);
    return m_bMainSourceSignal;
}

void controlParas::setMainSourceSignal(bool value)
{
    QWriteLocker locker(m_pLock);
    m_bMainSourceSignal = value;
}

bool controlParas::getBackSourceSignal() const
{
    QReadLocker locker(m_pLock);
    return m_bBackSourceSignal;
}

void controlParas::setBackSourceSignal(bool value)
{
    QWriteLocker locker(m_pLock);
    m_bBackSourceSignal = value;
}

bool controlParas::getMainUsbSignal() const
{
    QReadLocker locker(m_pLock);
    return m_bMainUsbSignal;
}

void controlParas::setMainUsbSignal(bool value)
{
    QWriteLocker locker(m_pLock);
    m_bMainUsbSignal = value;
}

bool controlParas::getBackUsbSignal() const
{
    QReadLocker locker(m_pLock);
    return m_bBackUsbSignal;
}

void controlParas::setBackUsbSignal(bool value)
{
    QWriteLocker locker(m_pLock);
    m_bBackUsbSignal = value;
}

int controlParas::getDisplayMode() const
{
    QReadLocker locker(m_pLock);
    return m_iDisplayMode;
}

// Stores the mode unchecked, so a value outside 0 to 2 is kept and returned as it is.
void controlParas::setDisplayMode(int value)
{
    QWriteLocker locker(m_pLock);
    m_iDisplayMode = value;
}

} // namespace krelay
