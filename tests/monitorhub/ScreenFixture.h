#pragma once

// A screen as the monitor link delivers it: cabinets with the values their
// cards read, the screen's monitoring configuration and statistics, and the
// user feature switches, handed to a controller, which copies them.

#include "CabinetInScreenModelData.h"
#include "CabinetMonitorConfig.h"
#include "CableConnectModelData.h"
#include "ConfigureProperty.h"
#include "FanConfigInfo.h"
#include "FansModelData.h"
#include "GateModelData.h"
#include "MonitorCardConfigInfo.h"
#include "MonitorConfigData.h"
#include "MonitorDataModel.h"
#include "MonitorStatisticsModelData.h"
#include "ScreenModelData.h"
#include "ScreenMonitorConfig.h"
#include "ScreenUnitModelData.h"
#include "SmokeModelData.h"
#include "StatusModelController.h"
#include "StatusModelDataSet.h"
#include "TemperatureModelData.h"
#include "TempretureConfigInfo.h"
#include "UserConfigureInfo.h"
#include "VoltageConfigInfo.h"
#include "VoltageExpModelData.h"
#include "VoltageModelData.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <algorithm>

namespace screenfixture {

const QString Screen = QStringLiteral("Lobby");
const QString Comm = QStringLiteral("COM3");

// What the cards of one cabinet read.
struct Cabinet
{
    bool online = true;
    double temperature = 40.0;
    bool temperatureValid = true;
    double voltage = 4.8;
    bool voltageValid = true;
    QList<int> fans{2400, 2400};
    QList<double> supplies{4.9, 4.9};
    int supplyState = 0;
    bool doorOpen = false;
    bool smoke = false;
    bool cableOk = true;
    int monitorCards = 1;
    int pulses = 1;
};

struct Thresholds
{
    int temperatureSource = 1;
    int voltageSource = 1;
    int powerSource = 2;
    double supplyError = 4.6;
    double supplyWarningMin = 4.7;
    double supplyWarningMax = 5.5;
    int fanThreshold = 1000;
    // Door, smoke and fans come from the monitor cards: judged only with them.
    bool monitorCards = true;
};

inline CabinetInScreenModelData* makeCabinet(int index, const Cabinet& c)
{
    auto* cabinet = new CabinetInScreenModelData;
    cabinet->setStrComName(Comm);
    cabinet->setStrScreenName(Screen);
    cabinet->setDeviceID(0);
    cabinet->setNetPortID(static_cast<unsigned char>(index / 4));
    cabinet->setConnnectID(static_cast<unsigned short>(index % 4));
    cabinet->setXPos((index % 4) * 128);
    cabinet->setYPos((index / 4) * 128);
    cabinet->setWidth(128);
    cabinet->setHeight(128);
    cabinet->setIsOnline(c.online);
    StatusModelDataSet set;
    for (MonitorDataModel* card : {set.scannerMonitorData(), set.monitorCardMonitorData()}) {
        card->setIsOnline(c.online);
        card->getTemperatureModelData()->setDTempearature(c.temperature);
        card->getTemperatureModelData()->setIsValid(c.temperatureValid);
        card->getVoltageModelData()->setDVoltage(c.voltage);
        card->getVoltageModelData()->setIsValid(c.voltageValid);
        card->getGateModelData()->setIsValid(true);
        card->getGateModelData()->setStatusGate(c.doorOpen);
        card->getSmokeModelData()->setIsValid(true);
        card->getSmokeModelData()->setStausSmoke(c.smoke);
        QList<FansModelData*> fans;
        for (int i = 0; i < c.fans.size(); ++i) {
            auto* fan = new FansModelData;
            fan->setFanIndex(i);
            fan->setFanVeloty(c.fans.at(i));
            fan->setIsValid(true);
            fans << fan;
        }
        card->setListFanInfo(fans);
        QList<VoltageExpModelData*> supplies;
        for (int i = 0; i < c.supplies.size(); ++i) {
            auto* supply = new VoltageExpModelData;
            supply->setVoltageExtIndex(i);
            supply->setVoltageExtValue(c.supplies.at(i));
            supply->setIsValid(true);
            supply->setVoltExtState(c.supplyState);
            supplies << supply;
        }
        card->setListVoltageExp(supplies);
        QList<CableConnectModelData*> cables;
        auto* cable = new CableConnectModelData;
        cable->setBIsABCDOk(true);
        cable->setBIsCtrlOk(true);
        cable->setBIsDCLKOk(true);
        cable->setBIsLatchOk(true);
        cable->setBIsOEOk(c.cableOk);
        cables << cable;
        card->setListCableConnectModelData(cables);
    }
    cabinet->setMonitorDataModel(&set);
    return cabinet;
}

inline void switchFeatures(StatusModelController* controller, bool on)
{
    QList<ConfigureProperty*> switches;
    for (int id : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1010, 1013, 1014}) {
        auto* property = new ConfigureProperty;
        property->setConfigureType(id);
        property->setIsOpen(on);
        switches << property;
    }
    UserConfigureInfo info;
    info.setListConfigureProperty(switches);
    qDeleteAll(switches);
    controller->setUserConfigureInfo(&info);
}

// The statistics the model would count for these cabinets: the online count
// first, the other items only while a cabinet is online.
inline QList<MonitorStatisticsModelData*> statisticsOf(const QList<Cabinet>& cabinets, bool empty)
{
    QList<MonitorStatisticsModelData*> list;
    if (empty)
        return list;
    int online = 0;
    for (const Cabinet& c : cabinets)
        online += c.online;
    auto* count = new MonitorStatisticsModelData;
    count->setCollectType(1014);
    count->setNoWarningData(online);
    count->setErrorData(cabinets.size() - online);
    list << count;
    if (online == 0)
        return list;
    for (int type : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1010}) {
        auto* record = new MonitorStatisticsModelData;
        record->setCollectType(type);
        record->setWarningData(1);
        record->setNoWarningData(online - 1);
        record->setErrorData(type == 1004 ? 1 : 0);
        list << record;
    }
    return list;
}

// Replaces the screen model, its configuration and the feature switches.
inline void deliver(StatusModelController* controller, const QList<Cabinet>& cabinets,
                    const Thresholds& t = Thresholds(), bool emptyStatistics = false)
{
    ScreenModelData model;
    auto* screen = new ScreenUnitModelData;
    screen->setStrScreenName(Screen);
    QList<CabinetInScreenModelData*> records;
    for (int i = 0; i < cabinets.size(); ++i)
        records << makeCabinet(i, cabinets.at(i));
    screen->setListModelScanCardUnion(records);
    screen->setListMonitorStatisticsModelData(statisticsOf(cabinets, emptyStatistics), false);
    QList<ScreenUnitModelData*> screens{screen};
    model.setListScreenUnitModelData(screens, false);
    controller->setScreenModeData(&model);

    MonitorConfigData config;
    auto* screenConfig = new ScreenMonitorConfig;
    screenConfig->setStrScreenName(Screen);
    screenConfig->setStrKeyName(Screen);
    screenConfig->setIsCollectMonitorCardInfo(t.monitorCards);
    screenConfig->setIsCollectGateStatus(true);
    screenConfig->setIsCollectFogStatus(true);
    screenConfig->setIsCollectCableStatus(true);
    screenConfig->setThresholdPaulsNum(t.fanThreshold);
    screenConfig->getTempretureConfigInfo()->setCollectType(t.temperatureSource);
    screenConfig->getVoltageConfigInfo()->setCollectType(t.voltageSource);
    QList<CabinetMonitorConfig*> cabinetConfigs;
    for (int i = 0; i < cabinets.size(); ++i) {
        auto* cabinetConfig = new CabinetMonitorConfig;
        cabinetConfig->setStrCommPortName(Comm);
        cabinetConfig->setDeviceID(0);
        cabinetConfig->setNetportID(static_cast<unsigned char>(i / 4));
        cabinetConfig->setConnectID(static_cast<unsigned short>(i % 4));
        cabinetConfig->getMonitorCardConfigInfo()->setMonitorCardCount(cabinets.at(i).monitorCards);
        cabinetConfig->getFanConfigInfo()->setFanCount(cabinets.at(i).fans.size());
        cabinetConfig->getFanConfigInfo()->setPaulsNum(cabinets.at(i).pulses);
        VoltageConfigInfo* power = cabinetConfig->getVoltageExConfigInfo();
        power->setCollectType(t.powerSource);
        power->setPowerSupplyCount(cabinets.at(i).supplies.size());
        power->setThresholdErrorValue(t.supplyError);
        power->setThresholdWarningValMin(t.supplyWarningMin);
        power->setThresholdWarningValMax(t.supplyWarningMax);
        cabinetConfigs << cabinetConfig;
    }
    screenConfig->setListCabinetsInScreen(cabinetConfigs, false);
    QList<ScreenMonitorConfig*> screenConfigs{screenConfig};
    config.setLsScreenConfigData(screenConfigs, false);
    controller->setMonitorConfigData(&config);
    switchFeatures(controller, true);
}

// A second screen beside the fixture's, as the model would hold it.
inline void addScreen(StatusModelController& controller, const QString& name)
{
    ScreenModelData model;
    model = *controller.getScreenModeData();
    auto* unit = new ScreenUnitModelData;
    *unit = *model.getListScreenUnitModelData().first();
    unit->setStrScreenName(name);
    QList<ScreenUnitModelData*> units = model.getListScreenUnitModelData();
    units << unit;
    model.setListScreenUnitModelData(units, false);
    controller.setScreenModeData(&model);
}

// The page's own wait timer (its only one) is stopped: no time-out can
// report again.
inline bool waitTimerStopped(const QObject& page)
{
    const QList<QTimer*> timers = page.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    return !timers.isEmpty()
           && std::none_of(timers.cbegin(), timers.cend(), [](const QTimer* timer) { return timer->isActive(); });
}

} // namespace screenfixture
