/*
 * Copies a working time with its flag and item type, and hangs the record below a parent for
 * writing.
 */
#include "WorkTimeModelData.h"

#include "RecordLists.h"

WorkTimeModelData::WorkTimeModelData()
    : QObject(nullptr)
{
}

WorkTimeModelData::WorkTimeModelData(const WorkTimeModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

WorkTimeModelData::~WorkTimeModelData()
{
}

WorkTimeModelData& WorkTimeModelData::operator=(const WorkTimeModelData& other)
{
    if (this == &other)
        return *this;
    m_timeWork = other.m_timeWork;
    m_isValid = other.m_isValid;
    m_collectType = other.m_collectType;
    return *this;
}

void WorkTimeModelData::prepareForSerializeData(QObject* parent)
{
    // Ownership follows the parent from here on, so an owner that keeps the record must detach it
    // before the parent is destroyed.
    setParent(parent);
}
