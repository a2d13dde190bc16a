/*
 * Owns the redundancy links and the devices of one communication port, and copies, parents and
 * deletes the two lists side by side.
 */
#include "SendCardPortModelData.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

SendCardPortModelData::SendCardPortModelData()
    : QObject(nullptr)
{
    setObjectName(SENDCARD_PORT_DATA_MODEL_NAME);
}

SendCardPortModelData::SendCardPortModelData(const SendCardPortModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

SendCardPortModelData::~SendCardPortModelData()
{
    // This also covers records that are still parented: a deleted child leaves its parent's list,
    // so the base destructor finds none of these.
    qDeleteAll(m_links);
    qDeleteAll(m_devices);
}

SendCardPortModelData& SendCardPortModelData::operator=(const SendCardPortModelData& other)
{
    if (this == &other)
        return *this;
    m_commPortName = other.m_commPortName;
    RecordLists::assignCopies(m_links, other.m_links);
    RecordLists::assignCopies(m_devices, other.m_devices);
    return *this;
}

void SendCardPortModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    RecordLists::reparentAll(m_links, this);
    RecordLists::prepareAll(m_devices, this);
}

void SendCardPortModelData::setListModelSendCardRedundancy(QList<BackInfoModelData*> list)
{
    // The list comes by value, so the caller's own list still names the given records after they
    // are deleted; its pointers must not be used again.
    RecordLists::assignCopiesConsuming(m_links, list);
}

void SendCardPortModelData::setListModelSendCardUnit(QList<DeviceModelData*> list)
{
    RecordLists::assignCopiesConsuming(m_devices, list);
}
