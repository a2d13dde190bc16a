#include "RGBIndexInfo.h"

#include "RecordLists.h"

RGBIndexInfo::RGBIndexInfo()
    : QObject(nullptr)
{
}

RGBIndexInfo::RGBIndexInfo(const RGBIndexInfo& other)
    : QObject(nullptr)
{
    *this = other;
}

RGBIndexInfo::~RGBIndexInfo()
{
}

RGBIndexInfo& RGBIndexInfo::operator=(const RGBIndexInfo& other)
{
    if (this == &other)
        return *this;
    m_rIndex = other.m_rIndex;
    m_gIndex = other.m_gIndex;
    m_bIndex = other.m_bIndex;
    m_vRIndex = other.m_vRIndex;
    return *this;
}

void RGBIndexInfo::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
