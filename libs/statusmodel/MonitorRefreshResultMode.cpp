/*
 * Copies the refresh state field by field and attaches the record to a parent for serialization.
 */
#include "MonitorRefreshResultMode.h"

#include "RecordLists.h"

MonitorRefreshResultMode::MonitorRefreshResultMode()
    : QObject(nullptr)
{
}

MonitorRefreshResultMode::MonitorRefreshResultMode(const MonitorRefreshResultMode& other)
    : QObject(nullptr)
{
    *this = other;
}

MonitorRefreshResultMode::~MonitorRefreshResultMode()
{
}

MonitorRefreshResultMode& MonitorRefreshResultMode::operator=(const MonitorRefreshResultMode& other)
{
    if (this == &other)
        return *this;
    // Types travel as their raw ints, so a value outside the enums survives the copy unchanged.
    // The flags are copied as they stand, so a copy taken during a refresh goes on reading as
    // refreshing when the source has finished.
    m_currentType = other.m_currentType;
    m_readType = other.m_readType;
    m_strComName = other.m_strComName;
    m_deviceId = other.m_deviceId;
    m_netIndex = other.m_netIndex;
    m_connectIndex = other.m_connectIndex;
    m_refreshSuccessfull = other.m_refreshSuccessfull;
    m_refreshing = other.m_refreshing;
    return *this;
}

void MonitorRefreshResultMode::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
