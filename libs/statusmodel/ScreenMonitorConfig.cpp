/*
 * Manages the monitoring configuration of a screen as plain values plus owned sub-records. The
 * constructors create the three items at once and the setters refuse null, so the other methods
 * use them without checks. Assignment writes into the existing items but replaces the cabinets by
 * copies. For serializing, items and cabinets become QObject children of the record.
 */
#include "ScreenMonitorConfig.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

ScreenMonitorConfig::ScreenMonitorConfig()
    : QObject(nullptr)
{
    setObjectName(SCREEN_MONITOR_CONFIG_NAME);
    m_temperature = new TempretureConfigInfo;
    m_humidity = new HumidityConfigInfo;
    m_voltage = new VoltageConfigInfo;
    m_voltage->setObjectName(VOLTAGE_CONFIG_NAME);
}

ScreenMonitorConfig::ScreenMonitorConfig(const ScreenMonitorConfig& other)
    : QObject(nullptr)
{
    // The items must exist before the assignment below, which writes through these pointers.
    m_temperature = new TempretureConfigInfo;
    m_humidity = new HumidityConfigInfo;
    m_voltage = new VoltageConfigInfo;
    m_voltage->setObjectName(VOLTAGE_CONFIG_NAME);
    *this = other;
}

ScreenMonitorConfig::~ScreenMonitorConfig()
{
    // After a serialization these are QObject children too; deleting them here takes them out of
    // the parent's child list, so none is deleted twice.
    delete m_temperature;
    delete m_humidity;
    delete m_voltage;
    qDeleteAll(m_cabinets);
}

ScreenMonitorConfig& ScreenMonitorConfig::operator=(const ScreenMonitorConfig& other)
{
    if (this == &other)
        return *this;
    // m_keyName is not assigned, so a copy-constructed configuration starts with an empty one.
    m_isDefaultConfig = other.m_isDefaultConfig;
    m_strScreenName = other.m_strScreenName;
    m_isCollectMonitorCardInfo = other.m_isCollectMonitorCardInfo;
    m_isCollectHubCardInfo = other.m_isCollectHubCardInfo;
    m_isCollectSmartModuleInfo = other.m_isCollectSmartModuleInfo;
    m_isCollectVoltage = other.m_isCollectVoltage;
    m_isCollectFan = other.m_isCollectFan;
    m_isCollectPowerSupply = other.m_isCollectPowerSupply;
    m_isCollectGateStatus = other.m_isCollectGateStatus;
    m_isCollectFogStatus = other.m_isCollectFogStatus;
    m_isCollectCableStatus = other.m_isCollectCableStatus;
    m_isCollectErrorRate = other.m_isCollectErrorRate;
    m_thresholdPaulsNum = other.m_thresholdPaulsNum;
    m_thresholdPowerSupply = other.m_thresholdPowerSupply;
    m_thresholdErrorRate = other.m_thresholdErrorRate;
    m_checkErrorRateNum = other.m_checkErrorRateNum;
    *m_temperature = *other.m_temperature;
    *m_humidity = *other.m_humidity;
    *m_voltage = *other.m_voltage;
    RecordLists::assignCopies(m_cabinets, other.m_cabinets);
    return *this;
}

void ScreenMonitorConfig::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    RecordLists::prepareAll(m_cabinets, this);
    m_temperature->setParent(this);
    m_humidity->setParent(this);
    m_voltage->setParent(this);
}

void ScreenMonitorConfig::setTempretureConfigInfo(TempretureConfigInfo* item)
{
    RecordLists::replaceOwned(m_temperature, item);
}

void ScreenMonitorConfig::setHumidityConfigInfo(HumidityConfigInfo* item)
{
    RecordLists::replaceOwned(m_humidity, item);
}

void ScreenMonitorConfig::setVoltageConfigInfo(VoltageConfigInfo* item)
{
    // An item taken over may carry another name, so it gets the one the constructors use; after a
    // refused null the held item is left as it is.
    if (RecordLists::replaceOwned(m_voltage, item))
        m_voltage->setObjectName(VOLTAGE_CONFIG_NAME);
}

void ScreenMonitorConfig::setListCabinetsInScreen(QList<CabinetMonitorConfig*>& list, bool copy)
{
    if (copy)
        RecordLists::assignCopies(m_cabinets, list);
    else
        RecordLists::storeShared(m_cabinets, list);
}
