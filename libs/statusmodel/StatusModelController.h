#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class AppointRefreshModel;
class CabinetInScreenModelData;
class CabinetMonitorConfig;
class ErrorRateModelData;
class FansModelData;
class FirmwareVersionInfo;
class HotBackupModelData;
class LoadDeviceScanCardXml;
class MonitorConfigData;
class MonitorDataModel;
class MonitorRefreshResultMode;
class ScreenModelData;
class ScreenMonitorConfig;
class ScreenUnitModelData;
class SendCardModelData;
class StatusModelDataSet;
class UserConfigureInfo;
class VoltageExpModelData;

// One whole copy of the monitoring model, on each side of the monitor
// connection: configuration, screens with their cabinets and values, sending
// devices, versions, hot-backup and error-rate records, refresh progress,
// appointed refreshes and the user configuration. It also derives what the
// monitoring window shows: configurations aligned with the screens, the
// input-signal entries, device states and per-screen statistics.
class STATUSMODEL_EXPORT StatusModelController : public QObject
{
    Q_OBJECT

public:
    // No client ever has more refreshes outstanding than this; older ones are
    // dropped first.
    static constexpr int MaxAppointRefreshes = 64;

    explicit StatusModelController(QObject* parent = nullptr);
    StatusModelController(const StatusModelController& other);
    ~StatusModelController() override;
    StatusModelController& operator=(const StatusModelController& other);

    // The setters copy the given record's values; the caller keeps it.
    MonitorConfigData* getMonitorConfigData() const { return m_monitorConfig; }
    // Into the live and the temporary configuration.
    void setMonitorConfigData(MonitorConfigData* config);
    MonitorConfigData* getTempMonitorConfigData() const { return m_tempMonitorConfig; }
    ScreenModelData* getScreenModeData() const { return m_screenModel; }
    void setScreenModeData(ScreenModelData* screens);
    SendCardModelData* getSendCardModelData() const { return m_sendCardModel; }
    void setSendCardModelData(SendCardModelData* sendCards);
    ErrorRateModelData* getErrorRateModelData() const { return m_errorRate; }
    void setErrorRateModelData(ErrorRateModelData* errorRate);
    HotBackupModelData* getHotBackupModelData() const { return m_hotBackup; }
    void setHotBackupModelData(HotBackupModelData* hotBackup);
    MonitorRefreshResultMode* getRefreshResult() const { return m_refreshResult; }
    void setRefreshResult(MonitorRefreshResultMode* result);
    UserConfigureInfo* getUserConfigureInfo() const { return m_userConfigure; }
    void setUserConfigureInfo(UserConfigureInfo* info);
    AppointRefreshModel* getAppointRefreshModel() const { return m_appointRefresh; }
    void setAppointRefreshModel(AppointRefreshModel* appoint);

    // A new deep copy of the screens that the caller owns.
    ScreenModelData* getScreenModeDataForClient() const;

    QList<AppointRefreshModel*> getAppointRefreshList() const { return m_appointRefreshList; }
    // Takes the given entries over (held ones not among them are deleted),
    // keeping the newest MaxAppointRefreshes.
    void setAppointRefreshList(const QList<AppointRefreshModel*>& list);

    QList<FirmwareVersionInfo*> getListFirmwareVersionInfo() const { return m_firmware; }
    // Takes the given entries over; held ones not among them are deleted.
    void setListFirmwareVersionInfo(QList<FirmwareVersionInfo*>& list, bool copy);
    void deleteListFirmwareVersionInfo();

    LoadDeviceScanCardXml* getLoadDeviceScanCard() const { return m_scanCards; }
    // Takes the given catalogue over; the one held before is deleted. Null
    // is refused.
    void setLoadDeviceScanCard(LoadDeviceScanCardXml* catalogue);
    enum_socket_cmd_Type lastRefreshCommand() const { return m_lastRefreshCommand; }

    // Stores the command and asks the monitor client to send it.
    void refreshData(enum_socket_cmd_Type type);

    // The set's card values of a source; null for sourceAverage.
    MonitorDataModel* getMonitorData(StatusModelDataSet* set, enum_collection_data_source source) const;
    // The same for a set read only (a record's monitorData()).
    MonitorDataModel* getMonitorData(const StatusModelDataSet* set, enum_collection_data_source source) const;
    ScreenMonitorConfig* getScreenMonitorConfig(QString screenName) const;
    ScreenUnitModelData* getScreenUnitModelData(QString screenName) const;
    // The configuration with the cabinet's port name, device, net port and
    // connect index (the last such one); null when there is none.
    CabinetMonitorConfig* getCabinetMonitorConfig(CabinetInScreenModelData* cabinet) const;
    bool getIsSupportType(enum_userConfigure_type type) const;
    // The average of the valid temperatures (1000) or humidities (1002) of
    // the cabinet's cards; 0 for other items, and 0 (never NaN) when no card
    // has a valid value, which the statistics count as a warning.
    double getTempAvergeValue(CabinetInScreenModelData* cabinet, enum_collectType type) const;
    FansModelData* getFansModelData(int index, QList<FansModelData*> fans) const;
    VoltageExpModelData* getPowerModelData(int index, QList<VoltageExpModelData*> powers) const;
    // The input type of the capability with that model id whose input has
    // that name; 255 when there is none.
    int getSignalSourceName(int modelId, QString name) const;

    void initMonitorConfigData();
    void initMonitorCabinetInfo();
    // After the server's configuration has replaced the held one: the
    // screens known here get theirs back in the same step.
    void restoreScreenConfigurations();
    void updateMonitorScreenInfo();
    void initSignalSourceModel();
    void initDeviceStatus();
    void initMonitorStatisticsModelData();
    void removeScreenCfg(QList<ScreenUnitModelData*>& screens, QList<ScreenMonitorConfig*>& configs);
    void removeInvalidCab(ScreenUnitModelData* screen, ScreenMonitorConfig* config);
    void removeCab(ScreenUnitModelData* screen, QList<ScreenMonitorConfig*>& configs);
    // True only while a type-2 notification is being delivered, after the
    // derivation steps ran for it: a receiver may skip running them again.
    bool derivedDataCurrent() const { return m_derivedDataCurrent; }

signals:
    void signal_realTimeModelNotifyData(bool res, enum_socket_cmd_Type type);
    void signal_realTimeModelReplyData(bool res);
    void signal_realTimeModelDataProcess(bool res, enum_socket_cmd_Type type, enum_collectType collectType);
    void signal_errorRateModelNotifyData(bool res, enum_socket_cmd_Type type);
    void signal_errorRateModelReplyData(bool res);
    void signal_errorRateModelDataProcess(bool res, enum_socket_cmd_Type type, enum_collectType collectType);
    void signal_versionInfoModelNotifyData(bool res, enum_socket_cmd_Type type);
    void signal_versionInfoModelReplyData(bool res);
    void signal_versionInfoModelDataProcess(bool res, enum_socket_cmd_Type type, enum_collectType collectType);
    void signal_notiftyRefreshCommand(enum_socket_cmd_Type type);
    void signal_notiftyMonitorDataProcess(enum_socket_cmd_Type type);

public slots:
    void slot_receiveMPReplyData(bool res, enum_socket_cmd_Type type) {}
    void slot_receiveMPNotifyData(bool res, enum_socket_cmd_Type type);
    void slot_readMonitorDataProcess(bool res, enum_socket_cmd_Type type, enum_collectType collectType) {}

    // The average over the cards that have a valid value; false when none
    // has, which getTempAvergeValue reports as 0 and a view shows as no value.
    bool cabinetAverage(CabinetInScreenModelData* cabinet, enum_collectType type, double* average) const;

private:
    // A cabinet's identity: its port's name shared, the numbers as numbers
    // (no text is built per cabinet and pass).
    struct CabinetKey
    {
        QString port;
        int device = 0;
        int netPort = 0;
        int connect = 0;
        bool operator==(const CabinetKey& other) const
        {
            return device == other.device && netPort == other.netPort && connect == other.connect && port == other.port;
        }
        friend uint qHash(const CabinetKey& key, uint seed = 0)
        {
            return qHash(key.port, seed) ^ (uint(key.device) * 0x9E3779B1u) ^ (uint(key.netPort) << 20)
                ^ uint(key.connect);
        }
    };
    static bool averageOf(const StatusModelDataSet* set, enum_collectType type, bool hub, bool smart, double* average);
    static CabinetKey keyOf(const CabinetInScreenModelData* cabinet);
    static CabinetKey keyOf(const CabinetMonitorConfig* config);
    // Cabinet configurations of the live configuration by cabinet identity,
    // built once per statistics pass instead of a scan per cabinet.
    class ConfigLookup;
    void cabinetConfigIndex(ConfigLookup& index) const;
    void countScreen(ScreenUnitModelData* screen, ScreenMonitorConfig* config, const ConfigLookup& index);

    MonitorConfigData* m_monitorConfig = nullptr;
    MonitorConfigData* m_tempMonitorConfig = nullptr;
    ErrorRateModelData* m_errorRate = nullptr;
    QList<FirmwareVersionInfo*> m_firmware;
    HotBackupModelData* m_hotBackup = nullptr;
    ScreenModelData* m_screenModel = nullptr;
    SendCardModelData* m_sendCardModel = nullptr;
    MonitorRefreshResultMode* m_refreshResult = nullptr;
    QList<AppointRefreshModel*> m_appointRefreshList;
    AppointRefreshModel* m_appointRefresh = nullptr;
    UserConfigureInfo* m_userConfigure = nullptr;
    enum_socket_cmd_Type m_lastRefreshCommand = Cmd_MonitorData;
    LoadDeviceScanCardXml* m_scanCards = nullptr;
    bool m_derivedDataCurrent = false;
};

Q_DECLARE_METATYPE(enum_socket_cmd_Type)
Q_DECLARE_METATYPE(enum_collectType)
