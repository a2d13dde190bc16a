/*
 * Copies one power-supply channel value by value, with the index and state alongside the voltage,
 * and hangs it below a parent for writing. The copy starts without a parent, whatever the source
 * hangs under.
 */
#include "VoltageExpModelData.h"

#include "RecordLists.h"

VoltageExpModelData::VoltageExpModelData()
    : QObject(nullptr)
{
}

VoltageExpModelData::VoltageExpModelData(const VoltageExpModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

VoltageExpModelData::~VoltageExpModelData()
{
}

VoltageExpModelData& VoltageExpModelData::operator=(const VoltageExpModelData& other)
{
    if (this == &other)
        return *this;
    m_collectType = other.m_collectType;
    m_voltageExtValue = other.m_voltageExtValue;
    m_voltageExtIndex = other.m_voltageExtIndex;
    m_isValid = other.m_isValid;
    m_voltExtType = other.m_voltExtType;
    return *this;
}

void VoltageExpModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
