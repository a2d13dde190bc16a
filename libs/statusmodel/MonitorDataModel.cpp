/*
 * Manages the lazily made value records and the owned lists of one card's readings. A value record
 * pointer stays null until a getter, a setter, an assignment from a made record or the
 * serialization step needs it. The plain getters therefore create, while the short read-only
 * accessors do not. Single-record setters copy their argument, but list setters take ownership.
 */
#include "MonitorDataModel.h"

#include "RecordLists.h"

MonitorDataModel::MonitorDataModel()
    : QObject(nullptr)
{
}

MonitorDataModel::MonitorDataModel(const MonitorDataModel& other)
    : QObject(nullptr)
{
    *this = other;
}

MonitorDataModel::~MonitorDataModel()
{
    // A pointer may still be null here, and deleting null does nothing. Records that were given
    // this object as parent leave its child list as they are deleted, so the QObject base
    // destructor does not delete them again.
    delete m_version;
    delete m_humidity;
    delete m_work;
    delete m_voltage;
    delete m_temperature;
    delete m_smoke;
    delete m_modelID;
    delete m_errorRate;
    delete m_gate;
    delete m_workTime;
    qDeleteAll(m_fans);
    qDeleteAll(m_voltageExp);
    qDeleteAll(m_cables);
}

MonitorDataModel& MonitorDataModel::operator=(const MonitorDataModel& other)
{
    if (this == &other)
        return *this;
    m_isOnline = other.m_isOnline;
    // The lazy copy takes the pointer itself, not the getter's result: calling the getter on other
    // would create records in the source merely by copying it.
    RecordLists::assignLazy(m_version, other.m_version);
    RecordLists::assignLazy(m_humidity, other.m_humidity);
    RecordLists::assignLazy(m_work, other.m_work);
    RecordLists::assignInPlace(m_fans, other.m_fans);
    RecordLists::assignLazy(m_voltage, other.m_voltage);
    RecordLists::assignInPlace(m_voltageExp, other.m_voltageExp);
    RecordLists::assignLazy(m_temperature, other.m_temperature);
    RecordLists::assignLazy(m_smoke, other.m_smoke);
    RecordLists::assignLazy(m_modelID, other.m_modelID);
    RecordLists::assignLazy(m_errorRate, other.m_errorRate);
    RecordLists::assignLazy(m_gate, other.m_gate);
    RecordLists::assignLazy(m_workTime, other.m_workTime);
    RecordLists::assignInPlace(m_cables, other.m_cables);
    return *this;
}

// These getters are const yet may allocate and store the record, which is why the pointers are
// mutable. The returned record stays owned by this object, so callers must not delete it. Use the
// read-only accessors below where a look at the values should not create anything.
VersionModelData* MonitorDataModel::getVersionModelData() const { return RecordLists::ensure(m_version); }
HumidityModelData* MonitorDataModel::getHumidityModelData() const { return RecordLists::ensure(m_humidity); }
WorkModelData* MonitorDataModel::getWorkModelData() const { return RecordLists::ensure(m_work); }
VoltageModelData* MonitorDataModel::getVoltageModelData() const { return RecordLists::ensure(m_voltage); }
TemperatureModelData* MonitorDataModel::getTemperatureModelData() const { return RecordLists::ensure(m_temperature); }
SmokeModelData* MonitorDataModel::getSmokeModelData() const { return RecordLists::ensure(m_smoke); }
ModelIDModelData* MonitorDataModel::getModelIDModelData() const { return RecordLists::ensure(m_modelID); }
ErrorRateModelData* MonitorDataModel::getErrorRateModelData() const { return RecordLists::ensure(m_errorRate); }
GateModelData* MonitorDataModel::getGateModelData() const { return RecordLists::ensure(m_gate); }
WorkTimeModelData* MonitorDataModel::getWorkTimeModelData() const { return RecordLists::ensure(m_workTime); }

const HumidityModelData* MonitorDataModel::humidity() const { return RecordLists::orDefaults(m_humidity); }
const VoltageModelData* MonitorDataModel::voltage() const { return RecordLists::orDefaults(m_voltage); }
const TemperatureModelData* MonitorDataModel::temperature() const { return RecordLists::orDefaults(m_temperature); }
const SmokeModelData* MonitorDataModel::smoke() const { return RecordLists::orDefaults(m_smoke); }
const GateModelData* MonitorDataModel::gate() const { return RecordLists::orDefaults(m_gate); }

void MonitorDataModel::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    // Every value record is written, those never used with their defaults.
    getVersionModelData()->prepareForSerializeData(this);
    // Records without children need only a parent. The version record and the cable groups hold
    // records of their own and go through their preparation instead, or their children would be
    // missing from the tree. Going through the getters makes absent records first, so this call
    // leaves all the value records allocated.
    getHumidityModelData()->setParent(this);
    getWorkModelData()->setParent(this);
    RecordLists::reparentAll(m_fans, this);
    getVoltageModelData()->setParent(this);
    RecordLists::reparentAll(m_voltageExp, this);
    getTemperatureModelData()->setParent(this);
    getSmokeModelData()->setParent(this);
    getModelIDModelData()->setParent(this);
    getErrorRateModelData()->setParent(this);
    getGateModelData()->setParent(this);
    getWorkTimeModelData()->setParent(this);
    RecordLists::prepareAll(m_cables, this);
}

// Copies the values, so the caller keeps the given record. Null is ignored and leaves the held
// values alone; passing the held record back is a no-op. On a new object m_version is null, so the
// getter makes the record and the assignment then fills it. The other single-record setters follow
// the same pattern.
void MonitorDataModel::setVersionModelData(VersionModelData* record)
{
    if (record && record != m_version)
        *getVersionModelData() = *record;
}

void MonitorDataModel::setHumidityModelData(HumidityModelData* record)
{
    if (record && record != m_humidity)
        *getHumidityModelData() = *record;
}

void MonitorDataModel::setWorkModelData(WorkModelData* record)
{
    if (record && record != m_work)
        *getWorkModelData() = *record;
}

void MonitorDataModel::setVoltageModelData(VoltageModelData* record)
{
    if (record && record != m_voltage)
        *getVoltageModelData() = *record;
}

void MonitorDataModel::setTemperatureModelData(TemperatureModelData* record)
{
    if (record && record != m_temperature)
        *getTemperatureModelData() = *record;
}

void MonitorDataModel::setSmokeModelData(SmokeModelData* record)
{
    if (record && record != m_smoke)
        *getSmokeModelData() = *record;
}

void MonitorDataModel::setModelIDModelData(ModelIDModelData* record)
{
    if (record && record != m_modelID)
        *getModelIDModelData() = *record;
}

void MonitorDataModel::setErrorRateModelData(ErrorRateModelData* record)
{
    if (record && record != m_errorRate)
        *getErrorRateModelData() = *record;
}

void MonitorDataModel::setGateModelData(GateModelData* record)
{
    if (record && record != m_gate)
        *getGateModelData() = *record;
}

void MonitorDataModel::setWorkTimeModelData(WorkTimeModelData* record)
{
    if (record && record != m_workTime)
        *getWorkTimeModelData() = *record;
}

// Unlike the single-record setters, this keeps the given pointers themselves: the caller must not
// delete them afterwards, and pointers to earlier fans may be dangling.
void MonitorDataModel::setListFanInfo(QList<FansModelData*>& list)
{
    RecordLists::takeOver(m_fans, list);
}

void MonitorDataModel::setListVoltageExp(QList<VoltageExpModelData*>& list)
{
    RecordLists::takeOver(m_voltageExp, list);
}

void MonitorDataModel::setListCableConnectModelData(QList<CableConnectModelData*>& list)
{
    RecordLists::takeOver(m_cables, list);
}
