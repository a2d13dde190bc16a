/*
 * Manages a card's program entries, held by pointer, along with their item type. Assignment
 * updates the list through assignInPlace, while the setter goes through assignCopies.
 */
#include "VersionModelData.h"

#include "RecordLists.h"

VersionModelData::VersionModelData()
    : QObject(nullptr)
{
}

VersionModelData::VersionModelData(const VersionModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

VersionModelData::~VersionModelData()
{
    qDeleteAll(m_listProgramInfo);
}

VersionModelData& VersionModelData::operator=(const VersionModelData& other)
{
    if (this == &other)
        return *this;
    m_collectType = other.m_collectType;
    RecordLists::assignInPlace(m_listProgramInfo, other.m_listProgramInfo);
    return *this;
}

void VersionModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    // The entries become children of this record, which itself now hangs below the parent, giving
    // a tree of parent, record and entries.
    RecordLists::reparentAll(m_listProgramInfo, this);
}

void VersionModelData::setListProgramInfo(QList<CabinetProgramModelData*>& list)
{
    RecordLists::assignCopies(m_listProgramInfo, list);
}
