/*
 * Copies a refresh request field by field and attaches it to the object tree used by the
 * serializer. Each copy builds its QObject base afresh without a parent, since QObject itself
 * cannot be copied.
 */
#include "AppointRefreshModel.h"

#include "RecordLists.h"

AppointRefreshModel::AppointRefreshModel()
    : QObject(nullptr)
{
}

AppointRefreshModel::AppointRefreshModel(const AppointRefreshModel& other)
    : QObject(nullptr)
{
    *this = other;
}

AppointRefreshModel::~AppointRefreshModel()
{
}

AppointRefreshModel& AppointRefreshModel::operator=(const AppointRefreshModel& other)
{
    if (this == &other)
        return *this;
    m_strComName = other.m_strComName;
    m_deviceId = other.m_deviceId;
    m_netIndex = other.m_netIndex;
    m_connectIndex = other.m_connectIndex;
    m_selectIndex = other.m_selectIndex;
    m_screenName = other.m_screenName;
    m_selectType = other.m_selectType;
    m_checkErrorRateNum = other.m_checkErrorRateNum;
    return *this;
}

void AppointRefreshModel::prepareForSerializeData(QObject* parent)
{
    // A non-null parent deletes this record with itself.
    setParent(parent);
}
