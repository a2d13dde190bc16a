/*
 * Holds the EDID timing of one input channel behind a read-write lock. Single getters and setters
 * take the lock for one field, while timing() and setTiming() move the whole set under one lock,
 * and both kinds of copy are built on these two. The lock is not recursive, so code that has taken
 * it for writing through getLock() must not call these methods until it lets go. The source type
 * is outside the lock.
 */
#include "InputSourceEDIDParam.h"

#include <cmath>

namespace krelay {

InputSourceEDIDParam::InputSourceEDIDParam() : m_pLock(new QReadWriteLock)
{
}

// No thread may still hold or wait for the lock when the record dies.
InputSourceEDIDParam::~InputSourceEDIDParam()
{
    delete m_pLock;
}

// Takes the other's totals as they stand but keeps this record's blankings, so total and blanking
// need not agree afterwards. With own hBlank 280 and a source of 1920 + 160, hTotal arrives as
// 2080; buildWriteEDID later makes it 2200.
InputSourceEDIDParam& InputSourceEDIDParam::operator=(const InputSourceEDIDParam& other)
{
    if (this == &other)
        return *this;
    Timing t = other.timing();
    const Timing own = timing();
    t.hBlank = own.hBlank;
    t.vBlank = own.vBlank;
    t.ownBlanking = own.ownBlanking;
    setTiming(t);
    m_iSourceType = other.m_iSourceType;
    return *this;
}

void InputSourceEDIDParam::copyAllFrom(const InputSourceEDIDParam& other)
{
    if (this == &other)
        return;
    // timing() returns a value and frees the other's lock before setTiming takes this one, so two
    // records copied into each other never wait on each other's lock.
    setTiming(other.timing());
    m_iSourceType = other.m_iSourceType;
}

int InputSourceEDIDParam::getValRate() const
{
    QReadLocker locker(m_pLock);
    // 59.94 gives 60; halves go away from zero, so 59.5 also gives 60.
    return int(std::lround(m_dValRate));
}

double InputSourceEDIDParam::getValRateExact() const
{
    QReadLocker locker(m_pLock);
    return m_dValRate;
}

// Stored unchecked: a rate that is not finite is only refused when the EDID is built.
void InputSourceEDIDParam::setValRate(double value)
{
    QWriteLocker locker(m_pLock);
    m_dValRate = value;
}

int InputSourceEDIDParam::getValHBlank() const
{
    QReadLocker locker(m_pLock);
    return m_iValHBlank;
}

// Does not mark the blanking as the operator's; only setTiming can. Without that mark,
// storeReadEDID replaces this value with the device's, even while writing.
void InputSourceEDIDParam::setValHBlank(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValHBlank = value;
}

int InputSourceEDIDParam::getValVBlank() const
{
    QReadLocker locker(m_pLock);
    return m_iValVBlank;
}

void InputSourceEDIDParam::setValVBlank(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValVBlank = value;
}

int InputSourceEDIDParam::getValWidth() const
{
    QReadLocker locker(m_pLock);
    return m_iValWidth;
}

// Leaves hTotal alone; buildWriteEDID works it out again from width and blanking.
void InputSourceEDIDParam::setValWidth(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValWidth = value;
}

int InputSourceEDIDParam::getValHeight() const
{
    QReadLocker locker(m_pLock);
    return m_iValHeight;
}

void InputSourceEDIDParam::setValHeight(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValHeight = value;
}

int InputSourceEDIDParam::getValHFrontProch() const
{
    QReadLocker locker(m_pLock);
    return m_iValHFrontProch;
}

void InputSourceEDIDParam::setValHFrontProch(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValHFrontProch = value;
}

int InputSourceEDIDParam::getValHTotal() const
{
    QReadLocker locker(m_pLock);
    return m_iValHTotal;
}

void InputSourceEDIDParam::setValHTotal(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValHTotal = value;
}

int InputSourceEDIDParam::getValHSync() const
{
    QReadLocker locker(m_pLock);
    return m_iValHSync;
}

void InputSourceEDIDParam::setValHSync(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValHSync = value;
}

bool InputSourceEDIDParam::getHPolarity() const
{
    QReadLocker locker(m_pLock);
    return m_bHPolarity;
}

void InputSourceEDIDParam::setHPolarity(bool value)
{
    QWriteLocker locker(m_pLock);
    m_bHPolarity = value;
}

int InputSourceEDIDParam::getValVFrontProch() const
{
    QReadLocker locker(m_pLock);
    return m_iValVFrontProch;
}

void InputSourceEDIDParam::setValVFrontProch(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValVFrontProch = value;
}

int InputSourceEDIDParam::getValVTotal() const
{
    QReadLocker locker(m_pLock);
    return m_iValVTotal;
}

void InputSourceEDIDParam::setValVTotal(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValVTotal = value;
}

int InputSourceEDIDParam::getValVSync() const
{
    QReadLocker locker(m_pLock);
    return m_iValVSync;
}

void InputSourceEDIDParam::setValVSync(int value)
{
    QWriteLocker locker(m_pLock);
    m_iValVSync = value;
}

bool InputSourceEDIDParam::getVPolarity() const
{
    QReadLocker locker(m_pLock);
    return m_bVPolarity;
}

void InputSourceEDIDParam::setVPolarity(bool value)
{
    QWriteLocker locker(m_pLock);
    m_bVPolarity = value;
}

// One read lock covers the whole set, so a size never comes with the porches of another timing.
InputSourceEDIDParam::Timing InputSourceEDIDParam::timing() const
{
    QReadLocker locker(m_pLock);
    Timing t;
    t.hBlank = m_iValHBlank;
    t.vBlank = m_iValVBlank;
    t.width = m_iValWidth;
    t.height = m_iValHeight;
    t.rate = m_dValRate;
    t.hFrontPorch = m_iValHFrontProch;
    t.hTotal = m_iValHTotal;
    t.hSync = m_iValHSync;
    t.hPolarity = m_bHPolarity;
    t.vFrontPorch = m_iValVFrontProch;
    t.vTotal = m_iValVTotal;
    t.vSync = m_iValVSync;
    t.vPolarity = m_bVPolarity;
    t.ownBlanking = m_bOwnBlanking;
    return t;
}

// Replaces every member, ownBlanking too. To change a few, start from timing(): a fresh Timing
// would put the rest back to its defaults, 1920 x 1080 at 60.
void InputSourceEDIDParam::setTiming(const Timing& t)
{
    QWriteLocker locker(m_pLock);
    m_iValHBlank = t.hBlank;
    m_iValVBlank = t.vBlank;
    m_iValWidth = t.width;
    m_iValHeight = t.height;
    m_dValRate = t.rate;
    m_iValHFrontProch = t.hFrontPorch;
    m_iValHTotal = t.hTotal;
    m_iValHSync = t.hSync;
    m_bHPolarity = t.hPolarity;
    m_iValVFrontProch = t.vFrontPorch;
    m_iValVTotal = t.vTotal;
    m_iValVSync = t.vSync;
    m_bVPolarity = t.vPolarity;
    m_bOwnBlanking = t.ownBlanking;
}

} // namespace krelay
