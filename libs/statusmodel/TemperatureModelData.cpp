/*
 * Copies a temperature record value by value and hangs it below a parent. The copy constructor
 * starts from the header's defaults and then uses the assignment, which leaves parent and object
 * name out.
 */
#include "TemperatureModelData.h"

#include "RecordLists.h"

TemperatureModelData::TemperatureModelData()
    : QObject(nullptr)
{
}

TemperatureModelData::TemperatureModelData(const TemperatureModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

TemperatureModelData::~TemperatureModelData()
{
}

TemperatureModelData& TemperatureModelData::operator=(const TemperatureModelData& other)
{
    if (this == &other)
        return *this;
    m_tempearature = other.m_tempearature;
    m_isValid = other.m_isValid;
    m_collectType = other.m_collectType;
    return *this;
}

void TemperatureModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
