/*
 * Keeps five picture values that are read and written one at a time under the inherited lock and
 * copied as a group by assignment. The setters accept any int without a range check. A caller
 * changing several values takes the lock once for each, so a reader in between can see a
 * half-changed set.
 */
#include "colorParas.h"

namespace krelay {

colorParas::colorParas() = default;

colorParas::colorParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

colorParas::~colorParas() = default;

colorParas& colorParas::operator=(const colorParas& other)
{
    if (this == &other)
        return *this;
    m_iHue = other.m_iHue;
    m_iContrast = other.m_iContrast;
    m_iSaturation = other.m_iSaturation;
    m_iAcutance = other.m_iAcutance;
    m_iBrightness = other.m_iBrightness;
    // The flag travels with the values: assigning from a marked record marks this one, and
    // assigning from an unmarked record clears the mark.
    m_bIsNeedToSend = other.m_bIsNeedToSend;
    return *this;
}

int colorParas::getHue() const
{
    QReadLocker locker(m_pLock);
    return m_iHue;
}

void colorParas::setHue(int value)
{
    QWriteLocker locker(m_pLock);
    m_iHue = value;
}

int colorParas::getContrast() const
{
    QReadLocker locker(m_pLock);
    return m_iContrast;
}

void colorParas::setContrast(int value)
{
    QWriteLocker locker(m_pLock);
    m_iContrast = value;
}

int colorParas::getSaturation() const
{
    QReadLocker locker(m_pLock);
    return m_iSaturation;
}

void colorParas::setSaturation(int value)
{
    QWriteLocker locker(m_pLock);
    m_iSaturation = value;
}

int colorParas::getAcutance() const
{
    QReadLocker locker(m_pLock);
    return m_iAcutance;
}

void colorParas::setAcutance(int value)
{
    QWriteLocker locker(m_pLock);
    m_iAcutance = value;
}

int colorParas::getBrightness() const
{
    QReadLocker locker(m_pLock);
    return m_iBrightness;
}

void colorParas::setBrightness(int value)
{
    QWriteLocker locker(m_pLock);
    m_iBrightness = value;
}

} // namespace krelay
