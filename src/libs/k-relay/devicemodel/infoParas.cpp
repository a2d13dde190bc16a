/*
 * Holds the latest device readings, with the accessors here taking the inherited lock for one
 * reading at a time. Values go in and come out unconverted, so writer and reader must agree on
 * units. Temperature and voltage fetched by two calls may belong to different updates.
 */
#include "infoParas.h"

namespace krelay {

infoParas::infoParas() = default;

infoParas::infoParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

infoParas::~infoParas() = default;

double infoParas::getFrameRate() const
{
    QReadLocker locker(m_pLock);
    return m_dFrameRate;
}

void infoParas::setFrameRate(double value)
{
    QWriteLocker locker(m_pLock);
    m_dFrameRate = value;
}

QMap<int, QPair<int, bool>> infoParas::getOutputPortStateMap() const
{
    QReadLocker locker(m_pLock);
    return m_mapOutputPortState;
}

// Replaces the whole map rather than merging: if ports 1 and 2 are stored and the new map holds
// just port 2, port 1 is gone.
void infoParas::setOutputPortStateMap(const QMap<int, QPair<int, bool>>& value)
{
    QWriteLocker locker(m_pLock);
    m_mapOutputPortState = value;
}

// Returns a snapshot; Qt's implicit sharing keeps the copy cheap until one side is modified.
QMap<int, int> infoParas::getFibrePortStateMap() const
{
    QReadLocker locker(m_pLock);
    return m_mapFibrePortState;
}

void infoParas::setFibrePortStateMap(const QMap<int, int>& value)
{
    QWriteLocker locker(m_pLock);
    m_mapFibrePortState = value;
}

double infoParas::getTemperature() const
{
    QReadLocker locker(m_pLock);
    return m_dTemperature;
}

void infoParas::setTemperature(double value)
{
    QWriteLocker locker(m_pLock);
    m_dTemperature = value;
}

double infoParas::getVoltage() const
{
    QReadLocker locker(m_pLock);
    return m_dVoltage;
}

void infoParas::setVoltage(double value)
{
    QWriteLocker locker(m_pLock);
    m_dVoltage = value;
}

int infoParas::getBrightness() const
{
    QReadLocker locker(m_pLock);
    return m_iBrightness;
}

void infoParas::setBrightness(int value)
{
    QWriteLocker locker(m_pLock);
    m_iBrightness = value;
}

} // namespace krelay
