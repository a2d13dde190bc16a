/*
 * Builds, copies and parents a record of a rule type and its support flag; copying passes through
 * the assignment operator, which must list a field for it to be copied.
 */
#include "ConnectionRuleModelData.h"

#include "RecordLists.h"

ConnectionRuleModelData::ConnectionRuleModelData()
    : QObject(nullptr)
{
}

ConnectionRuleModelData::ConnectionRuleModelData(const ConnectionRuleModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

ConnectionRuleModelData::~ConnectionRuleModelData()
{
}

ConnectionRuleModelData& ConnectionRuleModelData::operator=(const ConnectionRuleModelData& other)
{
    if (this == &other)
        return *this;
    m_support = other.m_support;
    m_collectType = other.m_collectType;
    return *this;
}

void ConnectionRuleModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
