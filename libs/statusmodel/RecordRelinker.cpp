#include "RecordRelinker.h"

#include "MonitorConfigData.h"
#include "RecordLists.h"
#include "ScreenUnitModelData.h"
#include "SendCardModelData.h"
#include "StatusModelNames.h"

namespace {

// Every found object assigned to target in turn: the last one wins.
template <typename T>
void assignEach(const QObject* parent, const QString& key, T* target)
{
    for (T* found : RecordRelinker::find<T>(parent, key)) {
        if (found != target)
            *target = *found;
    }
}

template <typename T>
QList<T*> copiesOf(const QObject* parent, const QString& key)
{
    return RecordLists::copies(RecordRelinker::find<T>(parent, key));
}

} // namespace

void RecordRelinker::valueSet(MonitorDataModel* values, bool takeErrorRate)
{
    for (VersionModelData* version : find<VersionModelData>(values, QStringLiteral("VersionModelData"))) {
        QList<CabinetProgramModelData*> entries =
            find<CabinetProgramModelData>(version, QStringLiteral("CabinetProgramModelData"));
        version->setListProgramInfo(entries);
        values->setVersionModelData(version);
    }
    assignEach(values, QStringLiteral("HumidityModelData"), values->getHumidityModelData());
    assignEach(values, QStringLiteral("WorkModelData"), values->getWorkModelData());
    assignEach(values, QStringLiteral("VoltageModelData"), values->getVoltageModelData());
    assignEach(values, QStringLiteral("TemperatureModelData"), values->getTemperatureModelData());
    assignEach(values, QStringLiteral("SmokeModelData"), values->getSmokeModelData());
    assignEach(values, QStringLiteral("ModelIDModelData"), values->getModelIDModelData());
    if (takeErrorRate)
        assignEach(values, QStringLiteral("ErrorRateModelData"), values->getErrorRateModelData());
    assignEach(values, QStringLiteral("GateModelData"), values->getGateModelData());
    assignEach(values, QStringLiteral("WorkTimeModelData"), values->getWorkTimeModelData());
    QList<FansModelData*> fans = copiesOf<FansModelData>(values, QStringLiteral("FansModelData"));
    values->setListFanInfo(fans);
    QList<VoltageExpModelData*> powers = copiesOf<VoltageExpModelData>(values, QStringLiteral("VoltageExpModelData"));
    values->setListVoltageExp(powers);
    QList<CableConnectModelData*> cables;
    for (CableConnectModelData* cable : find<CableConnectModelData>(values, QStringLiteral("CableConnectModelData"))) {
        QList<OneGroupRGBStatus*> groups = copiesOf<OneGroupRGBStatus>(cable, QStringLiteral("OneGroupRGBStatus"));
        cable->setLsRGBStatus(groups, false);
        auto* copy = new CableConnectModelData;
        *copy = *cable;
        cables.append(copy);
    }
    values->setListCableConnectModelData(cables);
}

void RecordRelinker::cabinetSet(const StatusModelDataSet* loaded, StatusModelDataSet* target, bool scannerErrorRate)
{
    const struct
    {
        QString key;
        MonitorDataModel* slot;
        bool errorRate;
    } cards[] = {
        {SCANNER_DATA_MODEL_NAME, target->scannerMonitorData(), scannerErrorRate},
        {MONITOR_CARD_DATA_MODEL_NAME, target->monitorCardMonitorData(), true},
        {HUB_DATA_MODEL_NAME, target->hubMonitorData(), true},
        {SMART_MODULE_DATA_MODEL_NAME, target->cmartModuleMonitorData(), true},
    };
    for (const auto& card : cards) {
        for (MonitorDataModel* values : find<MonitorDataModel>(loaded, card.key)) {
            if (values == card.slot)
                continue;
            valueSet(values, card.errorRate);
            *card.slot = *values;
        }
    }
}

void RecordRelinker::configuration(MonitorConfigData* config)
{
    for (SignalSourceConfig* signal : find<SignalSourceConfig>(config, SIGNALSOURCE_CONFIG_NAME)) {
        QList<SignalSourceTypeConfig*> entries = find<SignalSourceTypeConfig>(signal, SIGNALSOURCE_TYPE_CONFIG_NAME);
        signal->setListSourceTypeConfig(entries, true);
        config->setSignalSourceConfig(signal);
    }
    QList<ScreenMonitorConfig*> screens;
    for (ScreenMonitorConfig* screen : find<ScreenMonitorConfig>(config, SCREEN_MONITOR_CONFIG_NAME)) {
        QList<CabinetMonitorConfig*> cabinets;
        for (CabinetMonitorConfig* cabinet : find<CabinetMonitorConfig>(screen, CABINET_MONITOR_CONFIG_NAME)) {
            assignEach(cabinet, MONITORCARD_CONFIG_NAME, cabinet->getMonitorCardConfigInfo());
            assignEach(cabinet, FAN_CONFIG_NAME, cabinet->getFanConfigInfo());
            assignEach(cabinet, VOLTAGEEX_CONFIG_NAME, cabinet->getVoltageExConfigInfo());
            cabinets.append(cabinet);
        }
        screen->setListCabinetsInScreen(cabinets, true);
        assignEach(screen, TEMPRETURE_CONFIG_NAME, screen->getTempretureConfigInfo());
        assignEach(screen, HUMIDITY_CONFIG_NAME, screen->getHumidityConfigInfo());
        assignEach(screen, VOLTAGE_CONFIG_NAME, screen->getVoltageConfigInfo());
        screens.append(screen);
    }
    config->setLsScreenConfigData(screens, true);
}

void RecordRelinker::sendCards(const QObject* root, SendCardModelData* target)
{
    QMap<QString, SendCardPortModelData*> ports;
    for (SendCardPortModelData* port : find<SendCardPortModelData>(root, SENDCARD_PORT_DATA_MODEL_NAME)) {
        port->setListModelSendCardRedundancy(copiesOf<BackInfoModelData>(port, BACKINFO_DATA_MODEL_NAME));
        QList<DeviceModelData*> devices;
        for (DeviceModelData* device : find<DeviceModelData>(port, DEVICE_DATA_MODEL_NAME)) {
            assignEach(device, RESULUTION_DATA_MODEL_NAME, device->getResulution());
            assignEach(device, SIGNALSOURCE_DATA_MODEL_NAME, device->getSignalSource());
            QList<NetPortHotBackupStatus*> states =
                copiesOf<NetPortHotBackupStatus>(device, NETPORT_HOTBACKUP_STATUS_NAME);
            device->setLsNetPortRedundancyStatus(states);
            auto* copy = new DeviceModelData;
            *copy = *device;
            devices.append(copy);
        }
        port->setListModelSendCardUnit(devices);
        auto* copy = new SendCardPortModelData;
        *copy = *port;
        delete ports.value(copy->getStrCommPortName());
        ports.insert(copy->getStrCommPortName(), copy);
    }
    target->setMapModelSendCardPort(ports, false);
}
