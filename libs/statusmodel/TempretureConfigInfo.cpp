/*
 * Copies a temperature item's switch, threshold and type, and hangs the record below a parent for
 * writing. Both copy paths run through the assignment operator.
 */
#include "TempretureConfigInfo.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

TempretureConfigInfo::TempretureConfigInfo()
    : QObject(nullptr)
{
    // Set by the default constructor alone; assignment carries values only, so the target keeps
    // the object name it has.
    setObjectName(TEMPRETURE_CONFIG_NAME);
}

TempretureConfigInfo::TempretureConfigInfo(const TempretureConfigInfo& other)
    : QObject(nullptr)
{
    *this = other;
}

TempretureConfigInfo::~TempretureConfigInfo()
{
}

TempretureConfigInfo& TempretureConfigInfo::operator=(const TempretureConfigInfo& other)
{
    if (this == &other)
        return *this;
    m_isCollect = other.m_isCollect;
    m_thresholdVal = other.m_thresholdVal;
    m_collectType = other.m_collectType;
    return *this;
}

void TempretureConfigInfo::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
