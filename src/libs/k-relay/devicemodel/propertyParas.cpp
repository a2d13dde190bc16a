/*
 * Answers for a device's identity by asking its owner on each call, so model name, port name and
 * number are not stored here; the version is a stored value. These accessors hold the record's
 * lock while they work.
 */
#include "propertyParas.h"

#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"

namespace krelay {

propertyParas::propertyParas() = default;

propertyParas::propertyParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

propertyParas::~propertyParas() = default;

QString propertyParas::getModelName() const
{
    QReadLocker locker(m_pLock);
    const DeviceCapability* capability = m_pOwner ? m_pOwner->getDeviceCapability() : nullptr;
    return capability ? capability->Name : QString();
}

QString propertyParas::getCommPortName() const
{
    QReadLocker locker(m_pLock);
    return m_pOwner ? m_pOwner->getDeviceBaseInfo().getCommPortName() : QString();
}

int propertyParas::getDeviceNumber() const
{
    QReadLocker locker(m_pLock);
    // Id 0 gives 1 and id 4 gives 5, while 0 stands for a record without an owner.
    return m_pOwner ? m_pOwner->getDeviceBaseInfo().getDeviceID() + 1 : 0;
}

double propertyParas::getVersion() const
{
    QReadLocker locker(m_pLock);
    return m_dVersion;
}

void propertyParas::setVersion(double version)
{
    QWriteLocker locker(m_pLock);
    m_dVersion = version;
}

} // namespace krelay
