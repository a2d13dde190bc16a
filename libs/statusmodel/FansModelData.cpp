/*
 * Copying a fan record goes through the assignment operator, which transfers the four data fields
 * and leaves the target's QObject parent and object name alone.
 */
#include "FansModelData.h"

#include "RecordLists.h"

FansModelData::FansModelData()
    : QObject(nullptr)
{
}

FansModelData::FansModelData(const FansModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

FansModelData::~FansModelData()
{
}

FansModelData& FansModelData::operator=(const FansModelData& other)
{
    if (this == &other)
        return *this;
    m_collectType = other.m_collectType;
    m_fanVeloty = other.m_fanVeloty;
    m_fanIndex = other.m_fanIndex;
    m_isValid = other.m_isValid;
    return *this;
}

void FansModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
