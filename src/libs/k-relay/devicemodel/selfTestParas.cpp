/*
 * Holds the settings of a self-test pattern, read and written under the record's lock. The setters
 * only store; getDevicePicture() turns the stored test type and picture into the device's own
 * number.
 */
#include "selfTestParas.h"
#include "KRelaySourceCodes.h"

namespace krelay {

selfTestParas::selfTestParas() = default;

selfTestParas::selfTestParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

selfTestParas::~selfTestParas() = default;

int selfTestParas::getBrightness() const
{
    QReadLocker locker(m_pLock);
    return m_iBrightness;
}

void selfTestParas::setBrightness(int value)
{
    QWriteLocker locker(m_pLock);
    m_iBrightness = value;
}

int selfTestParas::getSpacing() const
{
    QReadLocker locker(m_pLock);
    return m_iSpacing;
}

void selfTestParas::setSpacing(int value)
{
    QWriteLocker locker(m_pLock);
    m_iSpacing = value;
}

int selfTestParas::getSpeed() const
{
    QReadLocker locker(m_pLock);
    return m_iSpeed;
}

void selfTestParas::setSpeed(int value)
{
    QWriteLocker locker(m_pLock);
    m_iSpeed = value;
}

int selfTestParas::getTestType() const
{
    QReadLocker locker(m_pLock);
    return m_iTestType;
}

void selfTestParas::setTestType(int value)
{
    QWriteLocker locker(m_pLock);
    m_iTestType = value;
}

int selfTestParas::getTestPicture() const
{
    QReadLocker locker(m_pLock);
    return m_iTestPicture;
}

// Takes the combined form: test type 2 with the device's picture 3 comes in as 203.
void selfTestParas::setTestPicture(int value)
{
    QWriteLocker locker(m_pLock);
    m_iTestPicture = value;
}

int selfTestParas::getDevicePicture() const
{
    QReadLocker locker(m_pLock);
    // Both fields are read under one lock, so another thread's setter cannot change one between
    // the two reads. setTestType() does not adjust the stored picture, so a caller that changes
    // the type has to set the matching picture as well.
    return selfTestPictureToDevice(m_iTestType, m_iTestPicture);
}

} // namespace krelay
