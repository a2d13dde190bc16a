#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "VersionModelData.h"
#include "HumidityModelData.h"
#include "WorkModelData.h"
#include "VoltageModelData.h"
#include "TemperatureModelData.h"
#include "SmokeModelData.h"
#include "ModelIDModelData.h"
#include "ErrorRateModelData.h"
#include "GateModelData.h"
#include "WorkTimeModelData.h"
#include "FansModelData.h"
#include "VoltageExpModelData.h"
#include "CableConnectModelData.h"

#include <QList>
#include <QObject>

// The values read from one card of a cabinet: ten owned value records and
// the owned lists of fans, power-supply channels and cable groups. A value
// record is made on first use (getter, setter, copy of a made one or the
// serializer's preparation); until then it reads as its defaults.
class STATUSMODEL_EXPORT MonitorDataModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsOnline READ getIsOnline WRITE setIsOnline)

public:
    MonitorDataModel();
    MonitorDataModel(const MonitorDataModel& other);
    ~MonitorDataModel() override;
    MonitorDataModel& operator=(const MonitorDataModel& other);

    bool getIsOnline() const { return m_isOnline; }
    void setIsOnline(bool value) { m_isOnline = value; }

    VersionModelData* getVersionModelData() const;
    // Copies the given record (program entries included) into the owned one.
    void setVersionModelData(VersionModelData* record);
    HumidityModelData* getHumidityModelData() const;
    void setHumidityModelData(HumidityModelData* record);
    WorkModelData* getWorkModelData() const;
    void setWorkModelData(WorkModelData* record);
    VoltageModelData* getVoltageModelData() const;
    void setVoltageModelData(VoltageModelData* record);
    TemperatureModelData* getTemperatureModelData() const;
    void setTemperatureModelData(TemperatureModelData* record);
    SmokeModelData* getSmokeModelData() const;
    void setSmokeModelData(SmokeModelData* record);
    ModelIDModelData* getModelIDModelData() const;
    void setModelIDModelData(ModelIDModelData* record);
    ErrorRateModelData* getErrorRateModelData() const;
    void setErrorRateModelData(ErrorRateModelData* record);
    GateModelData* getGateModelData() const;
    void setGateModelData(GateModelData* record);
    WorkTimeModelData* getWorkTimeModelData() const;
    void setWorkTimeModelData(WorkTimeModelData* record);
    // The records for reading only: an absent one is not made, its default
    // values are read instead. Nothing may be written through these.
    const HumidityModelData* humidity() const;
    const VoltageModelData* voltage() const;
    const TemperatureModelData* temperature() const;
    const SmokeModelData* smoke() const;
    const GateModelData* gate() const;
    QList<FansModelData*> getListFanInfo() const { return m_fans; }
    // Takes the given records over; held ones not among them are deleted.
    void setListFanInfo(QList<FansModelData*>& list);
    QList<VoltageExpModelData*> getListVoltageExp() const { return m_voltageExp; }
    // Takes the given records over; held ones not among them are deleted.
    void setListVoltageExp(QList<VoltageExpModelData*>& list);
    QList<CableConnectModelData*> getListCableConnectModelData() const { return m_cables; }
    // Takes the given records over; held ones not among them are deleted.
    void setListCableConnectModelData(QList<CableConnectModelData*>& list);
    // Nothing to do: the readers re-link the loaded records themselves.
    void deserializeData() {}

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    mutable VersionModelData* m_version = nullptr;
    mutable HumidityModelData* m_humidity = nullptr;
    mutable WorkModelData* m_work = nullptr;
    mutable VoltageModelData* m_voltage = nullptr;
    mutable TemperatureModelData* m_temperature = nullptr;
    mutable SmokeModelData* m_smoke = nullptr;
    mutable ModelIDModelData* m_modelID = nullptr;
    mutable ErrorRateModelData* m_errorRate = nullptr;
    mutable GateModelData* m_gate = nullptr;
    mutable WorkTimeModelData* m_workTime = nullptr;
    QList<FansModelData*> m_fans;
    QList<VoltageExpModelData*> m_voltageExp;
    QList<CableConnectModelData*> m_cables;
    bool m_isOnline = false;
};
