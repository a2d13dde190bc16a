/*
 * Keeps the rows, columns and flash records of a smart module; assignment gives the target its own
 * copies of the flash records.
 */
#include "SmartTopologyModelData.h"

#include "RecordLists.h"

SmartTopologyModelData::SmartTopologyModelData()
    : QObject(nullptr)
{
}

SmartTopologyModelData::SmartTopologyModelData(const SmartTopologyModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

SmartTopologyModelData::~SmartTopologyModelData()
{
    // Runs before the QObject destructor, so records parented by prepareForSerializeData have left
    // the child list and are freed once.
    qDeleteAll(m_flashes);
}

SmartTopologyModelData& SmartTopologyModelData::operator=(const SmartTopologyModelData& other)
{
    if (this == &other)
        return *this;
    m_flashRow = other.m_flashRow;
    m_flashCol = other.m_flashCol;
    RecordLists::assignCopies(m_flashes, other.m_flashes);
    return *this;
}

void SmartTopologyModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    RecordLists::prepareAll(m_flashes, this);
}
