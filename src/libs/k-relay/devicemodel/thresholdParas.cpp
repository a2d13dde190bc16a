/*
 * Keeps the upper and lower limits for temperature and voltage, each read and written on its own
 * under the record's lock. Setting a limit only stores it; applyThreshold() is the separate step
 * that asks the device to take the limits.
 */
#include "thresholdParas.h"

namespace krelay {

thresholdParas::thresholdParas() = default;

thresholdParas::thresholdParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

thresholdParas::~thresholdParas() = default;

thresholdParas& thresholdParas::operator=(const thresholdParas& other)
{
    if (this == &other)
        return *this;
    // Copied field by field because QObject has no assignment; a new limit needs a line here too,
    // or the target keeps its old value.
    m_dTemperatureUpperLimit = other.m_dTemperatureUpperLimit;
    m_dTemperatureLowerLimit = other.m_dTemperatureLowerLimit;
    m_dVoltageUpperLimit = other.m_dVoltageUpperLimit;
    m_dVoltageLowerLimit = other.m_dVoltageLowerLimit;
    m_bIsNeedToSend = other.m_bIsNeedToSend;
    return *this;
}

double thresholdParas::getTemperatureUpperLimit() const
{
    QReadLocker locker(m_pLock);
    return m_dTemperatureUpperLimit;
}

void thresholdParas::setTemperatureUpperLimit(double value)
{
    QWriteLocker locker(m_pLock);
    // The limits are independent: changing this one leaves the lower limit as it was.
    m_dTemperatureUpperLimit = value;
}

double thresholdParas::getTemperatureLowerLimit() const
{
    QReadLocker locker(m_pLock);
    return m_dTemperatureLowerLimit;
}

void thresholdParas::setTemperatureLowerLimit(double value)
{
    QWriteLocker locker(m_pLock);
    m_dTemperatureLowerLimit = value;
}

double thresholdParas::getVoltageUpperLimit() const
{
    QReadLocker locker(m_pLock);
    return m_dVoltageUpperLimit;
}

void thresholdParas::setVoltageUpperLimit(double value)
{
    QWriteLocker locker(m_pLock);
    m_dVoltageUpperLimit = value;
}

double thresholdParas::getVoltageLowerLimit() const
{
    QReadLocker locker(m_pLock);
    return m_dVoltageLowerLimit;
}

void thresholdParas::setVoltageLowerLimit(double value)
{
    QWriteLocker locker(m_pLock);
    m_dVoltageLowerLimit = value;
}

} // namespace krelay
