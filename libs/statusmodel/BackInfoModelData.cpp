/*
 * Copies a redundancy link value by value and parents it for the serializer. Assignment carries
 * over the data fields alone, so the target keeps its own object name and parent.
 */
#include "BackInfoModelData.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

BackInfoModelData::BackInfoModelData()
    : QObject(nullptr)
{
    setObjectName(BACKINFO_DATA_MODEL_NAME);
}

BackInfoModelData::BackInfoModelData(const BackInfoModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

BackInfoModelData::~BackInfoModelData()
{
}

BackInfoModelData& BackInfoModelData::operator=(const BackInfoModelData& other)
{
    if (this == &other)
        return *this;
    m_guid = other.m_guid;
    m_mstComName = other.m_mstComName;
    m_mstDevice = other.m_mstDevice;
    m_mstPort = other.m_mstPort;
    m_slvComName = other.m_slvComName;
    m_slvDevice = other.m_slvDevice;
    m_slvPort = other.m_slvPort;
    return *this;
}

void BackInfoModelData::prepareForSerializeData(QObject* parent)
{
    // A non-null parent takes ownership and deletes the record with itself.
    setParent(parent);
}
