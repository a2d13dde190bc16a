/*
 * Owns a list of redundancy links. Assignment and the list setter both go through assignCopies, so
 * links are not shared with another record or with the caller, and the destructor can delete all
 * it holds.
 */
#include "HotBackupModelData.h"

#include "RecordLists.h"

HotBackupModelData::HotBackupModelData()
    : QObject(nullptr)
{
}

HotBackupModelData::HotBackupModelData(const HotBackupModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

HotBackupModelData::~HotBackupModelData()
{
    qDeleteAll(m_links);
}

HotBackupModelData& HotBackupModelData::operator=(const HotBackupModelData& other)
{
    if (this == &other)
        return *this;
    RecordLists::assignCopies(m_links, other.m_links);
    return *this;
}

void HotBackupModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    RecordLists::reparentAll(m_links, this);
}

void HotBackupModelData::setListModelSendCardRedundancy(QList<BackInfoModelData*> list)
{
    RecordLists::assignCopies(m_links, list);
}
