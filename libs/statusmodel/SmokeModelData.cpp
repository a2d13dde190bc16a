/*
 * Copies the smoke state, its validity and its collect type between records; parent and object
 * name stay with each object, since QObject itself cannot be copied.
 */
#include "SmokeModelData.h"

#include "RecordLists.h"

SmokeModelData::SmokeModelData()
    : QObject(nullptr)
{
}

SmokeModelData::SmokeModelData(const SmokeModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

SmokeModelData::~SmokeModelData()
{
}

SmokeModelData& SmokeModelData::operator=(const SmokeModelData& other)
{
    if (this == &other)
        return *this;
    m_stausSmoke = other.m_stausSmoke;
    m_isValid = other.m_isValid;
    m_collectType = other.m_collectType;
    return *this;
}

void SmokeModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
