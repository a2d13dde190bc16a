#include "CabinetInScreenModelData.h"

#include "RecordLists.h"

CabinetInScreenModelData::CabinetInScreenModelData()
    : QObject(nullptr)
{
}

CabinetInScreenModelData::CabinetInScreenModelData(const CabinetInScreenModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

CabinetInScreenModelData::~CabinetInScreenModelData()
{
    delete m_dataSet;
}

CabinetInScreenModelData& CabinetInScreenModelData::operator=(const CabinetInScreenModelData& other)
{
    if (this == &other)
        return *this;
    m_deviceID = other.m_deviceID;
    m_netPortID = other.m_netPortID;
    m_connnectID = other.m_connnectID;
    m_xPos = other.m_xPos;
    m_yPos = other.m_yPos;
    m_width = other.m_width;
    m_height = other.m_height;
    m_rotationCenterX = other.m_rotationCenterX;
    m_rotationCenterY = other.m_rotationCenterY;
    m_rotationAngle = other.m_rotationAngle;
    m_strScreenName = other.m_strScreenName;
    m_strComName = other.m_strComName;
    m_isRedundancyEffect = other.m_isRedundancyEffect;
    m_isOnline = other.m_isOnline;
    m_deviceModelId = other.m_deviceModelId;
    // Values never used are not built: copies of fresh records stay cheap.
    RecordLists::assignLazy(m_dataSet, other.m_dataSet);
    return *this;
}

void CabinetInScreenModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    getMonitorDataModel()->prepareForSerializeData(this);
}

void CabinetInScreenModelData::setMonitorDataModel(StatusModelDataSet* set)
{
    if (set && set != m_dataSet)
        *RecordLists::ensure(m_dataSet) = *set;
}

StatusModelDataSet* CabinetInScreenModelData::getMonitorDataModel() const
{
    return RecordLists::ensure(m_dataSet);
}

QString CabinetInScreenModelData::getConnectKey() const
{
    return QString::number(m_deviceID) + QLatin1Char('-') + QString::number(m_netPortID);
}
