/*
 * Keeps the smart-module values of a cabinet, with one topology object for the whole life of the
 * record and a list of cable groups. Assignment writes into the existing topology and does not
 * swap the pointer, so a pointer from getSmartTopologyModelData stays valid.
 */
#include "SmartModelData.h"

#include "RecordLists.h"

SmartModelData::SmartModelData()
    : QObject(nullptr)
{
    m_topology = new SmartTopologyModelData;
}

SmartModelData::SmartModelData(const SmartModelData& other)
    : QObject(nullptr)
{
    // Must come before the assignment, which writes through m_topology.
    m_topology = new SmartTopologyModelData;
    *this = other;
}

SmartModelData::~SmartModelData()
{
    // After prepareForSerializeData the children are also parented to this object. Deleting them
    // here takes them off its child list, so the QObject destructor does not free them a second
    // time.
    delete m_topology;
    qDeleteAll(m_cables);
}

SmartModelData& SmartModelData::operator=(const SmartModelData& other)
{
    if (this == &other)
        return *this;
    m_isValid = other.m_isValid;
    *m_topology = *other.m_topology;
    RecordLists::assignCopies(m_cables, other.m_cables);
    return *this;
}

void SmartModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    m_topology->prepareForSerializeData(this);
    RecordLists::prepareAll(m_cables, this);
}

void SmartModelData::setSmartTopologyModelData(SmartTopologyModelData* topology)
{
    if (topology && topology != m_topology)
        *m_topology = *topology;
}

void SmartModelData::setListCableConnectModelData(QList<CableConnectModelData*>& list, bool shallow)
{
    if (shallow)
        RecordLists::storeShared(m_cables, list);
    else
        RecordLists::assignCopies(m_cables, list);
}
