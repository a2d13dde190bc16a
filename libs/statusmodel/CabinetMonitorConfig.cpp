/*
 * Keeps a cabinet's address and its three owned monitoring items: monitor card, fans and power
 * supply. The getters that return a writable pointer create an item on first request and hand out
 * the owned object, while the read-only accessors fall back to defaults when there is none.
 * Assignment, serialization and destruction work on the same three pointers, where null stands for
 * an item still at its defaults.
 */
#include "CabinetMonitorConfig.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

namespace {

// The power-supply item of a cabinet reads from its monitor card unless told
// otherwise, and carries its own name for the serializer.
VoltageConfigInfo* newVoltageEx()
{
    auto* item = new VoltageConfigInfo;
    item->setDataSource(sourceMonitorCard);
    item->setObjectName(VOLTAGEEX_CONFIG_NAME);
    return item;
}

const VoltageConfigInfo& voltageExDefaults()
{
    // Built on the first call and shared by later callers, which must only read it. It needs the
    // same data source as newVoltageEx(), or an unused item would read differently once created.
    static const VoltageConfigInfo defaults = [] {
        VoltageConfigInfo item;
        item.setDataSource(sourceMonitorCard);
        return item;
    }();
    return defaults;
}

} // namespace

CabinetMonitorConfig::CabinetMonitorConfig()
    : QObject(nullptr)
{
    setObjectName(CABINET_MONITOR_CONFIG_NAME);
}

CabinetMonitorConfig::CabinetMonitorConfig(const CabinetMonitorConfig& other)
    : QObject(nullptr)
{
    // A copy is written and read back under the same name as the original.
    setObjectName(CABINET_MONITOR_CONFIG_NAME);
    *this = other;
}

CabinetMonitorConfig::~CabinetMonitorConfig()
{
    // Deleting an item also takes it off this object's child list, so the QObject base does not
    // delete it again after prepareForSerializeData() has parented it.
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
    RecordLists::assignLazy(m_monitorCard, other.m_monitorCard);
    RecordLists::assignLazy(m_fan, other.m_fan);
    // Without a source item, an existing one is reset in place rather than deleted, so pointers
    // from getVoltageExConfigInfo() stay valid across the assignment.
    if (other.m_voltageEx)
        *getVoltageExConfigInfo() = *other.m_voltageEx;
    else if (m_voltageEx)
        *m_voltageEx = voltageExDefaults();
    return *this;
}

MonitorCardConfigInfo* CabinetMonitorConfig::getMonitorCardConfigInfo() const
{
    return RecordLists::ensure(m_monitorCard);
}

FanConfigInfo* CabinetMonitorConfig::getFanConfigInfo() const
{
    return RecordLists::ensure(m_fan);
}

VoltageConfigInfo* CabinetMonitorConfig::getVoltageExConfigInfo() const
{
    if (!m_voltageEx)
        m_voltageEx = newVoltageEx();
    return m_voltageEx;
}

const MonitorCardConfigInfo* CabinetMonitorConfig::monitorCard() const
{
    return RecordLists::orDefaults<MonitorCardConfigInfo>(m_monitorCard);
}

const FanConfigInfo* CabinetMonitorConfig::fans() const
{
    return RecordLists::orDefaults<FanConfigInfo>(m_fan);
}

const VoltageConfigInfo* CabinetMonitorConfig::voltageEx() const
{
    return m_voltageEx ? m_voltageEx : &voltageExDefaults();
}

void CabinetMonitorConfig::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    // Every item is written, those never used with their defaults.
    getMonitorCardConfigInfo()->setParent(this);
    getFanConfigInfo()->setParent(this);
    getVoltageExConfigInfo()->setParent(this);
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
    // The name is set again once replaceOwned() returns true, because the item passed in may carry
    // another one.
    if (RecordLists::replaceOwned(m_voltageEx, item))
        m_voltageEx->setObjectName(VOLTAGEEX_CONFIG_NAME);
}
