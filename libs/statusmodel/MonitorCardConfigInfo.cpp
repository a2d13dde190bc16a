/*
 * Names a new record, copies its settings between records and attaches it to a parent before
 * serialization. It has no child records, so setting its own parent is the whole preparation.
 */
#include "MonitorCardConfigInfo.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

MonitorCardConfigInfo::MonitorCardConfigInfo()
    : QObject(nullptr)
{
    setObjectName(MONITORCARD_CONFIG_NAME);
}

MonitorCardConfigInfo::MonitorCardConfigInfo(const MonitorCardConfigInfo& other)
    : QObject(nullptr)
{
    *this = other;
}

MonitorCardConfigInfo::~MonitorCardConfigInfo()
{
}

MonitorCardConfigInfo& MonitorCardConfigInfo::operator=(const MonitorCardConfigInfo& other)
{
    if (this == &other)
        return *this;
    // Only the settings are copied; parent and object name stay those of the target.
    m_isCollect = other.m_isCollect;
    m_isConnect = other.m_isConnect;
    m_monitorCardCount = other.m_monitorCardCount;
    return *this;
}

void MonitorCardConfigInfo::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
