/*
 * Humidity readings are copied with their validity flag by the assignment operator, which the copy
 * constructor reuses after the base is built without a parent.
 */
#include "HumidityModelData.h"

#include "RecordLists.h"

HumidityModelData::HumidityModelData()
    : QObject(nullptr)
{
}

HumidityModelData::HumidityModelData(const HumidityModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

HumidityModelData::~HumidityModelData()
{
}

HumidityModelData& HumidityModelData::operator=(const HumidityModelData& other)
{
    if (this == &other)
        return *this;
    m_humidity = other.m_humidity;
    m_isValid = other.m_isValid;
    m_collectType = other.m_collectType;
    return *this;
}

void HumidityModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
