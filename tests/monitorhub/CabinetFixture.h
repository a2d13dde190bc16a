#pragma once

// One screen "S1" with one cabinet as the cabinet page reads it: the
// controller's configuration (screen, cabinet, monitor cards, fans, supplies),
// the user's feature switches (all on) and a canvas item that holds its own
// copy of the cabinet's record with the values of its four cards.

#include <CabinetBaseItem.h>
#include <CabinetInScreenModelData.h>
#include <CabinetMonitorConfig.h>
#include <CableConnectModelData.h>
#include <ConfigureProperty.h>
#include <FanConfigInfo.h>
#include <FansModelData.h>
#include <GateModelData.h>
#include <HumidityConfigInfo.h>
#include <HumidityModelData.h>
#include <MonitorCardConfigInfo.h>
#include <MonitorConfigData.h>
#include <MonitorDataModel.h>
#include <OneGroupRGBStatus.h>
#include <ScreenMonitorConfig.h>
#include <SmokeModelData.h>
#include <StatusModelController.h>
#include <StatusModelDataSet.h>
#include <TemperatureModelData.h>
#include <TempretureConfigInfo.h>
#include <UserConfigureInfo.h>
#include <VoltageConfigInfo.h>
#include <VoltageExpModelData.h>
#include <VoltageModelData.h>

#include <QList>
#include <QString>

#include <memory>

namespace cabinetfixture {

inline const QString ScreenName = QStringLiteral("S1");

struct Cabinet
{
    StatusModelController controller;
    std::unique_ptr<CabinetBaseItem> item;

    Cabinet()
    {
        UserConfigureInfo user;
        QList<ConfigureProperty*> switches;
        for (int id : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1010, 1013, 1014}) {
            auto* entry = new ConfigureProperty;
            entry->setConfigureType(id);
            entry->setIsOpen(true);
            switches << entry;
        }
        user.setListConfigureProperty(switches); // copies them
        qDeleteAll(switches);
        controller.setUserConfigureInfo(&user);

        CabinetInScreenModelData record;
        record.setStrComName(QStringLiteral("COM1"));
        record.setDeviceID(0);
        record.setNetPortID(0);
        record.setConnnectID(0);
        record.setWidth(128);
        record.setHeight(128);
        record.setIsOnline(true);
        record.setStrScreenName(ScreenName);
        StatusModelDataSet values;
        record.setMonitorDataModel(&values);

        auto* cabinetConfig = new CabinetMonitorConfig;
        cabinetConfig->setStrCommPortName(QStringLiteral("COM1"));
        cabinetConfig->setDeviceID(0);
        cabinetConfig->setNetportID(0);
        cabinetConfig->setConnectID(0);
        auto* screen = new ScreenMonitorConfig;
        screen->setStrScreenName(ScreenName);
        screen->setStrKeyName(ScreenName);
        screen->setIsCollectMonitorCardInfo(true);
        screen->setIsCollectHubCardInfo(true);
        screen->setIsCollectGateStatus(true);
        screen->setIsCollectFogStatus(true);
        screen->setIsCollectCableStatus(true);
        QList<CabinetMonitorConfig*> cabinets{cabinetConfig};
        screen->setListCabinetsInScreen(cabinets, false);
        MonitorConfigData config;
        QList<ScreenMonitorConfig*> screens{screen};
        config.setLsScreenConfigData(screens, false);
        controller.setMonitorConfigData(&config);

        item = std::make_unique<CabinetBaseItem>(&record);
        // Every card valid and normal to start with.
        for (MonitorDataModel* card : cards()) {
            card->setIsOnline(true);
            setTemperature(card, 40);
            setHumidity(card, 50);
            setVoltage(card, 5.0);
        }
        monitorCard()->getSmokeModelData()->setIsValid(true);
        monitorCard()->getGateModelData()->setIsValid(true);
    }

    CabinetInScreenModelData* record() const { return item->getCabinetInfo(); }
    StatusModelDataSet* values() const { return record()->getMonitorDataModel(); }
    MonitorDataModel* scanner() const { return values()->scannerMonitorData(); }
    MonitorDataModel* monitorCard() const { return values()->monitorCardMonitorData(); }
    MonitorDataModel* hub() const { return values()->hubMonitorData(); }
    MonitorDataModel* smartModule() const { return values()->cmartModuleMonitorData(); }
    QList<MonitorDataModel*> cards() const { return {scanner(), monitorCard(), hub(), smartModule()}; }
    ScreenMonitorConfig* screen() const { return controller.getScreenMonitorConfig(ScreenName); }
    CabinetMonitorConfig* cabinetConfig() const { return controller.getCabinetMonitorConfig(record()); }

    void setSwitch(int id, bool on)
    {
        for (ConfigureProperty* entry : controller.getUserConfigureInfo()->getListConfigureProperty()) {
            if (entry->getConfigureType() == id)
                entry->setIsOpen(on);
        }
    }

    static void setTemperature(MonitorDataModel* card, double value, bool valid = true)
    {
        card->getTemperatureModelData()->setDTempearature(value);
        card->getTemperatureModelData()->setIsValid(valid);
    }
    static void setHumidity(MonitorDataModel* card, double value, bool valid = true)
    {
        card->getHumidityModelData()->setHumidity(value);
        card->getHumidityModelData()->setIsValid(valid);
    }
    static void setVoltage(MonitorDataModel* card, double value, bool valid = true)
    {
        card->getVoltageModelData()->setDVoltage(value);
        card->getVoltageModelData()->setIsValid(valid);
    }

    // Fans of the monitor card: one raw speed per fan, all valid.
    void setFans(const QList<int>& velocities, int pulses)
    {
        QList<FansModelData*> fans;
        for (int i = 0; i < velocities.size(); ++i) {
            auto* fan = new FansModelData;
            fan->setFanIndex(i);
            fan->setFanVeloty(velocities[i]);
            fan->setIsValid(true);
            fans << fan;
        }
        monitorCard()->setListFanInfo(fans);
        cabinetConfig()->getFanConfigInfo()->setFanCount(static_cast<unsigned char>(velocities.size()));
        cabinetConfig()->getFanConfigInfo()->setPaulsNum(pulses);
    }

    // Supplies of a card: one voltage (and receiving-card state) per channel.
    void setSupplies(MonitorDataModel* card, const QList<double>& volts, const QList<int>& states = {})
    {
        QList<VoltageExpModelData*> supplies;
        for (int i = 0; i < volts.size(); ++i) {
            auto* supply = new VoltageExpModelData;
            supply->setVoltageExtIndex(i);
            supply->setVoltageExtValue(volts[i]);
            supply->setVoltExtState(states.value(i));
            supply->setIsValid(true);
            supplies << supply;
        }
        card->setListVoltageExp(supplies);
        cabinetConfig()->getVoltageExConfigInfo()->setPowerSupplyCount(static_cast<unsigned char>(volts.size()));
    }
};

} // namespace cabinetfixture
