#include "NetPortHotBackupStatus.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

NetPortHotBackupStatus::NetPortHotBackupStatus()
    : QObject(nullptr)
{
    setObjectName(NETPORT_HOTBACKUP_STATUS_NAME);
}

NetPortHotBackupStatus::NetPortHotBackupStatus(const NetPortHotBackupStatus& other)
    : QObject(nullptr)
{
    *this = other;
}

NetPortHotBackupStatus::~NetPortHotBackupStatus()
{
}

NetPortHotBackupStatus& NetPortHotBackupStatus::operator=(const NetPortHotBackupStatus& other)
{
    if (this == &other)
        return *this;
    m_isRedundant = other.m_isRedundant;
    m_result = other.m_result;
    return *this;
}

void NetPortHotBackupStatus::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
