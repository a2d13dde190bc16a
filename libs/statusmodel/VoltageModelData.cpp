/*
 * Copies a voltage reading with its flag and item type, and hangs the record below a parent for
 * writing. A copy is a parentless record that its creator has to delete or hand on.
 */
#include "VoltageModelData.h"

#include "RecordLists.h"

VoltageModelData::VoltageModelData()
    : QObject(nullptr)
{
}

VoltageModelData::VoltageModelData(const VoltageModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

VoltageModelData::~VoltageModelData()
{
}

VoltageModelData& VoltageModelData::operator=(const VoltageModelData& other)
{
    if (this == &other)
        return *this;
    m_voltage = other.m_voltage;
    m_isValid = other.m_isValid;
    m_collectType = other.m_collectType;
    return *this;
}

void VoltageModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
