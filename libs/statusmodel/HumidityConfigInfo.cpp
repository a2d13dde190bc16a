/*
 * Sets up and copies the humidity settings of a screen. The default constructor gives the object
 * its fixed name, which QObject lookups such as findChild can match; assignment transfers the
 * three settings only.
 */
#include "HumidityConfigInfo.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

HumidityConfigInfo::HumidityConfigInfo()
    : QObject(nullptr)
{
    setObjectName(HUMIDITY_CONFIG_NAME);
}

HumidityConfigInfo::HumidityConfigInfo(const HumidityConfigInfo& other)
    : QObject(nullptr)
{
    *this = other;
}

HumidityConfigInfo::~HumidityConfigInfo()
{
}

HumidityConfigInfo& HumidityConfigInfo::operator=(const HumidityConfigInfo& other)
{
    if (this == &other)
        return *this;
    m_isCollect = other.m_isCollect;
    m_thresholdVal = other.m_thresholdVal;
    m_collectType = other.m_collectType;
    return *this;
}

void HumidityConfigInfo::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
