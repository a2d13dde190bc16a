#include "MonitorDataModel.h"

#include "RecordLists.h"

MonitorDataModel::MonitorDataModel()
    : QObject(nullptr)
{
    m_version = new VersionModelData;
    m_humidity = new HumidityModelData;
    m_work = new WorkModelData;
    m_voltage = new VoltageModelData;
    m_temperature = new TemperatureModelData;
    m_smoke = new SmokeModelData;
    m_modelID = new ModelIDModelData;
    m_errorRate = new ErrorRateModelData;
    m_gate = new GateModelData;
    m_workTime = new WorkTimeModelData;
}

MonitorDataModel::MonitorDataModel(const MonitorDataModel& other)
    : QObject(nullptr)
{
    m_version = new VersionModelData;
    m_humidity = new HumidityModelData;
    m_work = new WorkModelData;
    m_voltage = new VoltageModelData;
    m_temperature = new TemperatureModelData;
    m_smoke = new SmokeModelData;
    m_modelID = new ModelIDModelData;
    m_errorRate = new ErrorRateModelData;
    m_gate = new GateModelData;
    m_workTime = new WorkTimeModelData;
    *this = other;
}

MonitorDataModel::~MonitorDataModel()
{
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
    *m_version = *other.m_version;
    *m_humidity = *other.m_humidity;
    *m_work = *other.m_work;
    RecordLists::assignCopies(m_fans, other.m_fans);
    *m_voltage = *other.m_voltage;
    RecordLists::assignCopies(m_voltageExp, other.m_voltageExp);
    *m_temperature = *other.m_temperature;
    *m_smoke = *other.m_smoke;
    *m_modelID = *other.m_modelID;
    *m_errorRate = *other.m_errorRate;
    *m_gate = *other.m_gate;
    *m_workTime = *other.m_workTime;
    RecordLists::assignCopies(m_cables, other.m_cables);
    return *this;
}

void MonitorDataModel::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    m_version->prepareForSerializeData(this);
    m_humidity->setParent(this);
    m_work->setParent(this);
    RecordLists::reparentAll(m_fans, this);
    m_voltage->setParent(this);
    RecordLists::reparentAll(m_voltageExp, this);
    m_temperature->setParent(this);
    m_smoke->setParent(this);
    m_modelID->setParent(this);
    m_errorRate->setParent(this);
    m_gate->setParent(this);
    m_workTime->setParent(this);
    RecordLists::prepareAll(m_cables, this);
}

void MonitorDataModel::setVersionModelData(VersionModelData* record)
{
    if (record && record != m_version)
        *m_version = *record;
}

void MonitorDataModel::setHumidityModelData(HumidityModelData* record)
{
    if (record && record != m_humidity)
        *m_humidity = *record;
}

void MonitorDataModel::setWorkModelData(WorkModelData* record)
{
    if (record && record != m_work)
        *m_work = *record;
}

void MonitorDataModel::setVoltageModelData(VoltageModelData* record)
{
    if (record && record != m_voltage)
        *m_voltage = *record;
}

void MonitorDataModel::setTemperatureModelData(TemperatureModelData* record)
{
    if (record && record != m_temperature)
        *m_temperature = *record;
}

void MonitorDataModel::setSmokeModelData(SmokeModelData* record)
{
    if (record && record != m_smoke)
        *m_smoke = *record;
}

void MonitorDataModel::setModelIDModelData(ModelIDModelData* record)
{
    if (record && record != m_modelID)
        *m_modelID = *record;
}

void MonitorDataModel::setErrorRateModelData(ErrorRateModelData* record)
{
    if (record && record != m_errorRate)
        *m_errorRate = *record;
}

void MonitorDataModel::setGateModelData(GateModelData* record)
{
    if (record && record != m_gate)
        *m_gate = *record;
}

void MonitorDataModel::setWorkTimeModelData(WorkTimeModelData* record)
{
    if (record && record != m_workTime)
        *m_workTime = *record;
}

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
