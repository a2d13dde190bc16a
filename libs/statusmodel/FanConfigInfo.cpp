/*
 * Fan settings whose divisor is kept at 1 or more by its setter, while assignment copies the field
 * directly because the source already keeps that rule.
 */
#include "FanConfigInfo.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

FanConfigInfo::FanConfigInfo()
    : QObject(nullptr)
{
    setObjectName(FAN_CONFIG_NAME);
}

FanConfigInfo::FanConfigInfo(const FanConfigInfo& other)
    : QObject(nullptr)
{
    *this = other;
}

FanConfigInfo::~FanConfigInfo()
{
}

FanConfigInfo& FanConfigInfo::operator=(const FanConfigInfo& other)
{
    if (this == &other)
        return *this;
    m_fanCount = other.m_fanCount;
    m_paulsNum = other.m_paulsNum;
    return *this;
}

void FanConfigInfo::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}

void FanConfigInfo::setPaulsNum(const int& value)
{
    // Zero and negative input become 1: 0 gives 1, -3 gives 1, and 4 stays 4.
    m_paulsNum = value < 1 ? 1 : value;
}
