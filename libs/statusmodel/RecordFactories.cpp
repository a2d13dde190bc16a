#include "RecordFactories.h"

#include "AppointRefreshModel.h"
#include "DeviceScanCardBase.h"
#include "FirmwareVersionInfo.h"
#include "HotBackupModelData.h"
#include "MonitorConfigData.h"
#include "MonitorRefreshResultMode.h"
#include "ScreenModelData.h"
#include "SendCardModelData.h"
#include "StatusModelNames.h"
#include "UserConfigureInfo.h"

void RecordFactories::addCabinetValues(Serializer::ObjectFactory& factory)
{
    factory.insert(QStringLiteral("StatusModelDataSet"), creator<StatusModelDataSet>());
    factory.insert(SCANNER_DATA_MODEL_NAME, creator<MonitorDataModel>());
    factory.insert(MONITOR_CARD_DATA_MODEL_NAME, creator<MonitorDataModel>());
    factory.insert(HUB_DATA_MODEL_NAME, creator<MonitorDataModel>());
    factory.insert(SMART_MODULE_DATA_MODEL_NAME, creator<MonitorDataModel>());
    factory.insert(QStringLiteral("VersionModelData"), creator<VersionModelData>());
    factory.insert(QStringLiteral("CabinetProgramModelData"), creator<CabinetProgramModelData>());
    factory.insert(QStringLiteral("WorkModelData"), creator<WorkModelData>());
    factory.insert(QStringLiteral("HumidityModelData"), creator<HumidityModelData>());
    factory.insert(QStringLiteral("FansModelData"), creator<FansModelData>());
    factory.insert(QStringLiteral("VoltageModelData"), creator<VoltageModelData>());
    factory.insert(QStringLiteral("VoltageExpModelData"), creator<VoltageExpModelData>());
    factory.insert(QStringLiteral("TemperatureModelData"), creator<TemperatureModelData>());
    factory.insert(QStringLiteral("SmokeModelData"), creator<SmokeModelData>());
    factory.insert(QStringLiteral("ModelIDModelData"), creator<ModelIDModelData>());
    factory.insert(QStringLiteral("ErrorRateModelData"), creator<ErrorRateModelData>());
    factory.insert(QStringLiteral("GateModelData"), creator<GateModelData>());
    factory.insert(QStringLiteral("WorkTimeModelData"), creator<WorkTimeModelData>());
    factory.insert(QStringLiteral("CableConnectModelData"), creator<CableConnectModelData>());
    factory.insert(QStringLiteral("OneGroupRGBStatus"), creator<OneGroupRGBStatus>());
}

Serializer::ObjectFactory RecordFactories::screens(const QString& rootKey)
{
    Serializer::ObjectFactory factory;
    factory.insert(rootKey, creator<ScreenModelData>());
    factory.insert(QStringLiteral("ScreenUnitModelData"), creator<ScreenUnitModelData>());
    factory.insert(QStringLiteral("CabinetInScreenModelData"), creator<CabinetInScreenModelData>());
    addCabinetValues(factory);
    return factory;
}

Serializer::ObjectFactory RecordFactories::configuration()
{
    Serializer::ObjectFactory factory;
    factory.insert(MONITOR_CONFIG_DATA_NAME, creator<MonitorConfigData>());
    factory.insert(SIGNALSOURCE_CONFIG_NAME, creator<SignalSourceConfig>());
    factory.insert(SIGNALSOURCE_TYPE_CONFIG_NAME, creator<SignalSourceTypeConfig>());
    factory.insert(SCREEN_MONITOR_CONFIG_NAME, creator<ScreenMonitorConfig>());
    factory.insert(CABINET_MONITOR_CONFIG_NAME, creator<CabinetMonitorConfig>());
    factory.insert(MONITORCARD_CONFIG_NAME, creator<MonitorCardConfigInfo>());
    factory.insert(FAN_CONFIG_NAME, creator<FanConfigInfo>());
    factory.insert(VOLTAGE_CONFIG_NAME, creator<VoltageConfigInfo>());
    factory.insert(VOLTAGEEX_CONFIG_NAME, creator<VoltageConfigInfo>());
    factory.insert(HUMIDITY_CONFIG_NAME, creator<HumidityConfigInfo>());
    factory.insert(TEMPRETURE_CONFIG_NAME, creator<TempretureConfigInfo>());
    return factory;
}

Serializer::ObjectFactory RecordFactories::sendCards()
{
    Serializer::ObjectFactory factory;
    factory.insert(SENDCARD_DATA_MODEL_NAME, creator<SendCardModelData>());
    factory.insert(SENDCARD_PORT_DATA_MODEL_NAME, creator<SendCardPortModelData>());
    factory.insert(BACKINFO_DATA_MODEL_NAME, creator<BackInfoModelData>());
    factory.insert(DEVICE_DATA_MODEL_NAME, creator<DeviceModelData>());
    factory.insert(RESULUTION_DATA_MODEL_NAME, creator<ResulutionModelData>());
    factory.insert(SIGNALSOURCE_DATA_MODEL_NAME, creator<SignalSourceModelData>());
    factory.insert(NETPORT_HOTBACKUP_STATUS_NAME, creator<NetPortHotBackupStatus>());
    factory.insert(PROGRAM_DATA_MODEL_NAME, creator<ProgramModelData>());
    return factory;
}

Serializer::ObjectFactory RecordFactories::firmware()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("FirmwareVersionInfo"), creator<FirmwareVersionInfo>());
    factory.insert(QStringLiteral("ProgramModelData"), creator<ProgramModelData>());
    return factory;
}

Serializer::ObjectFactory RecordFactories::errorRate()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("ErrorRateModelData"), creator<ErrorRateModelData>());
    return factory;
}

Serializer::ObjectFactory RecordFactories::hotBackup()
{
    Serializer::ObjectFactory factory;
    factory.insert(BACKINFO_DATA_MODEL_NAME, creator<BackInfoModelData>());
    return factory;
}

Serializer::ObjectFactory RecordFactories::refreshResult()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("MonitorRefreshResultMode"), creator<MonitorRefreshResultMode>());
    return factory;
}

Serializer::ObjectFactory RecordFactories::appointRefresh()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("AppointRefreshModel"), creator<AppointRefreshModel>());
    return factory;
}

Serializer::ObjectFactory RecordFactories::userConfigure()
{
    Serializer::ObjectFactory factory;
    factory.insert(USER_CONFIGURE_NAME, creator<UserConfigureInfo>());
    factory.insert(CONFIGURE_PROPERTY_NAME, creator<ConfigureProperty>());
    return factory;
}

Serializer::ObjectFactory RecordFactories::scanCards()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("DeviceScanCardBase"), creator<DeviceScanCardBase>());
    factory.insert(QStringLiteral("DeviceScanCardParas"), creator<DeviceScanCardParas>());
    factory.insert(QStringLiteral("CardBasicInformation"), creator<CardBasicInformation>());
    return factory;
}

Serializer::ObjectFactory RecordFactories::cabinetValues()
{
    Serializer::ObjectFactory factory;
    addCabinetValues(factory);
    return factory;
}
