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
    // Before the object tree goes: the serializer may have made the set a child.
    m_dataSet.reset();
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
    if (m_dataSetHandedOut || (m_dataSet && m_dataSet.use_count() == 1 && other.m_dataSet
                               && other.m_dataSet != m_dataSet)) {
        // Callers may hold the set or its children: the values go into them.
        // A set of this record's alone takes them too, in its own records:
        // the next reading of the same shape then makes and frees nothing.
        if (other.m_dataSet) {
            *m_dataSet = *other.m_dataSet;
        } else {
            const StatusModelDataSet defaults;
            *m_dataSet = defaults;
        }
    } else if (other.m_dataSetHandedOut) {
        // The source's set may still be written through a pointer it gave out.
        m_dataSet = std::make_shared<StatusModelDataSet>(*other.m_dataSet);
    } else {
        // Shared until either side asks to write; none (defaults) stays unmade.
        m_dataSet = other.m_dataSet;
    }
    return *this;
}

void CabinetInScreenModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    getMonitorDataModel()->prepareForSerializeData(this);
}

void CabinetInScreenModelData::setMonitorDataModel(StatusModelDataSet* set)
{
    if (!set || set == m_dataSet.get())
        return;
    if (m_dataSet && m_dataSet.use_count() == 1)
        *m_dataSet = *set;
    else
        m_dataSet = std::make_shared<StatusModelDataSet>(*set);
}

StatusModelDataSet* CabinetInScreenModelData::getMonitorDataModel() const
{
    if (!m_dataSet)
        m_dataSet = std::make_shared<StatusModelDataSet>();
    else if (m_dataSet.use_count() > 1)
        m_dataSet = std::make_shared<StatusModelDataSet>(*m_dataSet);
    m_dataSetHandedOut = true;
    return m_dataSet.get();
}

const StatusModelDataSet* CabinetInScreenModelData::monitorData() const
{
    if (!m_dataSet)
        m_dataSet = std::make_shared<StatusModelDataSet>();
    return m_dataSet.get();
}

QString CabinetInScreenModelData::getConnectKey() const
{
    return QString::number(m_deviceID) + QLatin1Char('-') + QString::number(m_netPortID);
}
