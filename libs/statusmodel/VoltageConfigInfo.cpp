/*
 * Copies the six values of a voltage item and hangs the record below a parent for writing. Neither
 * constructor sets an object name, and assignment does not copy one, so naming a copy is a
 * separate step for its holder.
 */
#include "VoltageConfigInfo.h"

#include "RecordLists.h"

VoltageConfigInfo::VoltageConfigInfo()
    : QObject(nullptr)
{
}

VoltageConfigInfo::VoltageConfigInfo(const VoltageConfigInfo& other)
    : QObject(nullptr)
{
    *this = other;
}

VoltageConfigInfo::~VoltageConfigInfo()
{
}

VoltageConfigInfo& VoltageConfigInfo::operator=(const VoltageConfigInfo& other)
{
    if (this == &other)
        return *this;
    m_isCollect = other.m_isCollect;
    m_thresholdWarningValMax = other.m_thresholdWarningValMax;
    m_thresholdWarningValMin = other.m_thresholdWarningValMin;
    m_thresholdErrorValue = other.m_thresholdErrorValue;
    m_collectType = other.m_collectType;
    m_powerSupplyCount = other.m_powerSupplyCount;
    return *this;
}

void VoltageConfigInfo::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
