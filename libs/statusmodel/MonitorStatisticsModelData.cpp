#include "MonitorStatisticsModelData.h"

#include "RecordLists.h"

MonitorStatisticsModelData::MonitorStatisticsModelData()
    : QObject(nullptr)
{
}

MonitorStatisticsModelData::MonitorStatisticsModelData(const MonitorStatisticsModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

MonitorStatisticsModelData::~MonitorStatisticsModelData()
{
}

MonitorStatisticsModelData& MonitorStatisticsModelData::operator=(const MonitorStatisticsModelData& other)
{
    if (this == &other)
        return *this;
    m_warningData = other.m_warningData;
    m_noWarningData = other.m_noWarningData;
    m_collectType = other.m_collectType;
    m_errorData = other.m_errorData;
    return *this;
}

void MonitorStatisticsModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
