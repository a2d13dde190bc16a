/*
 * Manages a device record with two child records that exist for its whole life and a list of port
 * records. The children are made in the constructors, filled by assignment, swapped by the setters
 * and deleted in the destructor.
 */
#include "DeviceModelData.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

DeviceModelData::DeviceModelData()
    : QObject(nullptr)
{
    setObjectName(DEVICE_DATA_MODEL_NAME);
    m_signalSource = new SignalSourceModelData;
    m_resulution = new ResulutionModelData;
}

DeviceModelData::DeviceModelData(const DeviceModelData& other)
    : QObject(nullptr)
{
    // Both children must exist before the assignment below, which writes through these pointers.
    m_signalSource = new SignalSourceModelData;
    m_resulution = new ResulutionModelData;
    *this = other;
}

DeviceModelData::~DeviceModelData()
{
    // Deleting a QObject removes it from its parent, so this also holds after
    // prepareForSerializeData has parented the records.
    qDeleteAll(m_netPortStatus);
    delete m_resulution;
    delete m_signalSource;
}

// The two children receive values in the objects already held, so pointers from getResulution and
// getSignalSource stay valid across an assignment.
DeviceModelData& DeviceModelData::operator=(const DeviceModelData& other)
{
    if (this == &other)
        return *this;
    m_workStatus = other.m_workStatus;
    m_modelID = other.m_modelID;
    m_sN = other.m_sN;
    m_commPortName = other.m_commPortName;
    m_deviceID = other.m_deviceID;
    m_netportCount = other.m_netportCount;
    m_deviceType = other.m_deviceType;
    m_deviceStatus = other.m_deviceStatus;
    m_deviceHotBackupType = other.m_deviceHotBackupType;
    m_iSStitchingMode = other.m_iSStitchingMode;
    m_isHighVersion = other.m_isHighVersion;
    *m_resulution = *other.m_resulution;
    *m_signalSource = *other.m_signalSource;
    RecordLists::assignCopies(m_netPortStatus, other.m_netPortStatus);
    return *this;
}

void DeviceModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    // Until this point the children have no parent from this class.
    m_resulution->setParent(this);
    m_signalSource->setParent(this);
    RecordLists::reparentAll(m_netPortStatus, this);
}

void DeviceModelData::setResulution(ResulutionModelData* record)
{
    RecordLists::replaceOwned(m_resulution, record);
}

void DeviceModelData::setignalSource(SignalSourceModelData* record)
{
    RecordLists::replaceOwned(m_signalSource, record);
}

void DeviceModelData::setLsNetPortRedundancyStatus(QList<NetPortHotBackupStatus*>& list)
{
    RecordLists::takeOver(m_netPortStatus, list);
}
