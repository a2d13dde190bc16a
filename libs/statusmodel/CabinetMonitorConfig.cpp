#include "CabinetMonitorConfig.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

CabinetMonitorConfig::CabinetMonitorConfig()
    : QObject(nullptr)
{
    setObjectName(CABINET_MONITOR_CONFIG_NAME);
    m_monitorCard = new MonitorCardConfigInfo;
    m_fan = new FanConfigInfo;
    m_voltageEx = new VoltageConfigInfo;
    m_voltageEx->setDataSource(sourceMonitorCard);
    m_voltageEx->setObjectName(VOLTAGEEX_CONFIG_NAME);
}

CabinetMonitorConfig::CabinetMonitorConfig(const CabinetMonitorConfig& other)
    : QObject(nullptr)
{
    m_monitorCard = new MonitorCardConfigInfo;
    m_fan = new FanConfigInfo;
    m_voltageEx = new VoltageConfigInfo;
    m_voltageEx->setDataSource(sourceMonitorCard);
    m_voltageEx->setObjectName(VOLTAGEEX_CONFIG_NAME);
    *this = other;
}

CabinetMonitorConfig::~CabinetMonitorConfig()
{
    delete m_monitorCard;
    delete m_fan;
    delete m_voltageEx;
}

CabinetMonitorConfig& CabinetMonitorConfig::operator=(const CabinetMonitorConfig& other)
{
    if (this == &other)
        return *this;
    m_strCommPortName = other.m_strCommPortName;
    m_deviceID = other.m_deviceID;
    m_netportID = other.m_netportID;
    m_connectID = other.m_connectID;
    *m_monitorCard = *other.m_monitorCard;
    *m_fan = *other.m_fan;
    *m_voltageEx = *other.m_voltageEx;
    return *this;
}

void CabinetMonitorConfig::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    m_monitorCard->setParent(this);
    m_fan->setParent(this);
    m_voltageEx->setParent(this);
}

void CabinetMonitorConfig::setMonitorCardConfigInfo(MonitorCardConfigInfo* item)
{
    RecordLists::replaceOwned(m_monitorCard, item);
}

void CabinetMonitorConfig::setFanConfigInfo(FanConfigInfo* item)
{
    RecordLists::replaceOwned(m_fan, item);
}

void CabinetMonitorConfig::setVoltageExConfigInfo(VoltageConfigInfo* item)
{
    if (RecordLists::replaceOwned(m_voltageEx, item))
        m_voltageEx->setObjectName(VOLTAGEEX_CONFIG_NAME);
}
