/*
 * Copies a status code with its flag and item type, and hangs the record below a parent for
 * writing.
 */
#include "WorkModelData.h"

#include "RecordLists.h"

WorkModelData::WorkModelData()
    : QObject(nullptr)
{
}

WorkModelData::WorkModelData(const WorkModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

WorkModelData::~WorkModelData()
{
}

WorkModelData& WorkModelData::operator=(const WorkModelData& other)
{
    if (this == &other)
        return *this;
    m_status = other.m_status;
    m_isValid = other.m_isValid;
    m_collectType = other.m_collectType;
    return *this;
}

void WorkModelData::prepareForSerializeData(QObject* parent)
{
    // The parent will now delete this record with itself unless the record is detached or deleted
    // first.
    setParent(parent);
}
