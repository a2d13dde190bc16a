/*
 * Holds the identity and state of one sending device as plain fields behind setters, and keeps the
 * device name in step with the model id only on one path. The value constructors and setDevModelID
 * look the name up in the loaded DeviceCapabilityCollection; the copies take it over unchanged.
 * operator== compares identity alone, while allDeviceFieldsEqual compares the whole record.
 */
#include "DeviceBaseInfo.h"

#include "DeviceCapabilityCollection.h"

#include "DeviceCapability.h"

// Leaves the member defaults: model id and device index -1, name "NA", no lookup.
DeviceBaseInfo::DeviceBaseInfo() : QObject() {}

DeviceBaseInfo::DeviceBaseInfo(int modelId, QString portName, signed char deviceId, bool hasChildPort,
                               unsigned char portCount)
    : QObject()
{
    // Also replaces the default name "NA"; without a matching capability the name is empty
    // afterwards, not "NA".
    setDevModelID(modelId);
    m_portName = portName;
    m_deviceId = deviceId;
    m_hasChildPort = hasChildPort;
    m_portCount = portCount;
}

DeviceBaseInfo::DeviceBaseInfo(int modelId, QString portName, signed char deviceId, bool hasChildPort,
                               unsigned char portCount, unsigned char connectCount, unsigned char onlineState)
    : DeviceBaseInfo(modelId, portName, deviceId, hasChildPort, portCount)
{
    m_connectCount = connectCount;
    m_onlineState = onlineState;
}

// The name derived from the model id would be replaced by the copied one at
// once, so the copies take every field as it is.
DeviceBaseInfo::DeviceBaseInfo(const DeviceBaseInfo& other) : QObject()
{
    m_modelId = other.m_modelId;
    copyDeviceFields(other);
}

// QObject itself cannot be assigned, so only the record's own fields move; parent, object name and
// signal connections of the target stay.
DeviceBaseInfo& DeviceBaseInfo::operator=(const DeviceBaseInfo& other)
{
    if (this == &other)
        return *this;
    m_modelId = other.m_modelId;
    copyDeviceFields(other);
    return *this;
}

DeviceBaseInfo::~DeviceBaseInfo() = default;

// Identity only: two records for the same port, index and model are equal even when their online
// state or name differs.
bool DeviceBaseInfo::operator==(const DeviceBaseInfo& other) const
{
    return m_modelId == other.m_modelId && m_portName == other.m_portName && m_deviceId == other.m_deviceId;
}

// A field added to the class has to be added here and in allDeviceFieldsEqual, or copies lose it
// and differences go unnoticed. The model id is left to the caller.
void DeviceBaseInfo::copyDeviceFields(const DeviceBaseInfo& other)
{
    m_portName = other.m_portName;
    m_deviceId = other.m_deviceId;
    m_hasChildPort = other.m_hasChildPort;
    m_portCount = other.m_portCount;
    m_deviceName = other.m_deviceName;
    m_connectCount = other.m_connectCount;
    m_onlineState = other.m_onlineState;
    m_enabled8BitLoad = other.m_enabled8BitLoad;
    m_refreshValue = other.m_refreshValue;
    m_lowLatency = other.m_lowLatency;
    m_3dSwitch = other.m_3dSwitch;
    m_widthActive = other.m_widthActive;
    m_heightActive = other.m_heightActive;
}

// The refresh rate is compared exactly, so 60.0 and 59.94 count as different.
bool DeviceBaseInfo::allDeviceFieldsEqual(const DeviceBaseInfo& other) const
{
    return m_modelId == other.m_modelId && m_portName == other.m_portName && m_deviceId == other.m_deviceId
           && m_hasChildPort == other.m_hasChildPort && m_portCount == other.m_portCount
           && m_deviceName == other.m_deviceName && m_connectCount == other.m_connectCount
           && m_onlineState == other.m_onlineState && m_enabled8BitLoad == other.m_enabled8BitLoad
           && m_refreshValue == other.m_refreshValue && m_lowLatency == other.m_lowLatency
           && m_3dSwitch == other.m_3dSwitch && m_widthActive == other.m_widthActive
           && m_heightActive == other.m_heightActive;
}

// Looks at the records' own modelID() in ascending key order and stops at the first match. The
// name is assigned even when nothing matched, so a name left from the previous model never
// survives a change of id.
void DeviceBaseInfo::setDevModelID(int modelId)
{
    m_modelId = modelId;
    QString name;
    // Before the capability folder is loaded there is no collection at all.
    if (const DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance()) {
        const QMap<int, DeviceCapability*> capabilities = collection->getDeviceCapMap();
        for (const DeviceCapability* capability : capabilities) {
            if (capability && capability->modelID() == modelId) {
                name = capability->Name;
                break;
            }
        }
    }
    m_deviceName = name;
}

void DeviceBaseInfo::setCommPortName(QString portName)
{
    m_portName = portName;
}

void DeviceBaseInfo::setDeviceID(signed char deviceId)
{
    m_deviceId = deviceId;
}

void DeviceBaseInfo::setHasChildPort(bool hasChildPort)
{
    m_hasChildPort = hasChildPort;
}

void DeviceBaseInfo::setPortCount(unsigned char portCount)
{
    m_portCount = portCount;
}

// Holds until the next setDevModelID, which overwrites it.
void DeviceBaseInfo::setDeviceName(const QString& name)
{
    m_deviceName = name;
}

void DeviceBaseInfo::setDevConnectCount(const unsigned char& count)
{
    m_connectCount = count;
}

void DeviceBaseInfo::setDevOnlineState(const unsigned char& state)
{
    m_onlineState = state;
}

void DeviceBaseInfo::setIsEnabled8BitLoad(bool enabled)
{
    m_enabled8BitLoad = enabled;
}

void DeviceBaseInfo::setRefreshValue(double value)
{
    m_refreshValue = value;
}

void DeviceBaseInfo::setBIsLowLatency(bool lowLatency)
{
    m_lowLatency = lowLatency;
}

void DeviceBaseInfo::setBIs3DSwitch(bool on)
{
    m_3dSwitch = on;
}

void DeviceBaseInfo::setWidthActive(int width)
{
    m_widthActive = width;
}

void DeviceBaseInfo::setHeightActive(int height)
{
    m_heightActive = height;
}
