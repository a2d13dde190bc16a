/*
 * Owns the signal-source record and the screen records of a configuration and copies them deeply.
 * The signal-source record exists from construction to destruction, which lets the other methods
 * use it without a null check.
 */
#include "MonitorConfigData.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

MonitorConfigData::MonitorConfigData()
    : QObject(nullptr)
{
    setObjectName(MONITOR_CONFIG_DATA_NAME);
    m_signalSource = new SignalSourceConfig;
}

MonitorConfigData::MonitorConfigData(const MonitorConfigData& other)
    : QObject(nullptr)
{
    // Must come before the assignment, which writes through this pointer.
    m_signalSource = new SignalSourceConfig;
    *this = other;
}

MonitorConfigData::~MonitorConfigData()
{
    // After serialization these records are also QObject children of this one. Deleting them here
    // takes them off the child list before the QObject base destructor would delete what is left
    // there.
    delete m_signalSource;
    qDeleteAll(m_screens);
}

MonitorConfigData& MonitorConfigData::operator=(const MonitorConfigData& other)
{
    if (this == &other)
        return *this;
    m_isAutoRefresh = other.m_isAutoRefresh;
    m_refreshCycle = other.m_refreshCycle;
    m_retryTime = other.m_retryTime;
    m_isCollectHotbackupStatus = other.m_isCollectHotbackupStatus;
    *m_signalSource = *other.m_signalSource;
    RecordLists::assignCopies(m_screens, other.m_screens);
    return *this;
}

void MonitorConfigData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    m_signalSource->prepareForSerializeData(this);
    RecordLists::prepareAll(m_screens, this);
}

void MonitorConfigData::setRefreshCycle(const int& value)
{
    // Raises short periods to the minimum: 200 is stored as 1000, while 5000 stays 5000.
    m_refreshCycle = value < MinRefreshCycle ? MinRefreshCycle : value;
}

void MonitorConfigData::setSignalSourceConfig(SignalSourceConfig* config)
{
    if (config && config != m_signalSource)
        *m_signalSource = *config;
}

void MonitorConfigData::setLsScreenConfigData(QList<ScreenMonitorConfig*>& list, bool copy)
{
    if (copy)
        RecordLists::assignCopies(m_screens, list);
    else
        RecordLists::storeShared(m_screens, list);
}
