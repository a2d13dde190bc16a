#include "OneGroupRGBStatus.h"

#include "RecordLists.h"

OneGroupRGBStatus::OneGroupRGBStatus()
    : QObject(nullptr)
{
}

OneGroupRGBStatus::OneGroupRGBStatus(const OneGroupRGBStatus& other)
    : QObject(nullptr)
{
    *this = other;
}

OneGroupRGBStatus::~OneGroupRGBStatus()
{
}

OneGroupRGBStatus& OneGroupRGBStatus::operator=(const OneGroupRGBStatus& other)
{
    if (this == &other)
        return *this;
    m_isRedOk = other.m_isRedOk;
    m_isGreenOk = other.m_isGreenOk;
    m_isBlueOk = other.m_isBlueOk;
    m_isVRedOk = other.m_isVRedOk;
    return *this;
}

void OneGroupRGBStatus::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
