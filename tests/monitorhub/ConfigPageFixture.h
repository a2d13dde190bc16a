#pragma once

// The configuration page over a controller fed like the monitor link does:
// the fixture's screen (and more of the same), loaded by a type-2
// notification; the live configuration as its serialized JSON.

#include "ScreenFixture.h"

#include "MonitorConfigWidget.h"
#include "SerializeController.h"

#include <QApplication>
#include <QByteArray>
#include <memory>

namespace configfixture {

// Screens named after the fixture's; each one a copy of its cabinets and
// its configuration.
inline void deliverScreens(StatusModelController& controller, const QStringList& names,
                           const QList<screenfixture::Cabinet>& cabinets = {{}, {}, {}, {}})
{
    // The page starts from a screen without monitor-card collection.
    screenfixture::Thresholds thresholds;
    thresholds.monitorCards = false;
    screenfixture::deliver(&controller, cabinets, thresholds);
    ScreenModelData model;
    model = *controller.getScreenModeData();
    MonitorConfigData config;
    config = *controller.getMonitorConfigData();
    ScreenUnitModelData* firstUnit = model.getListScreenUnitModelData().first();
    ScreenMonitorConfig* firstConfig = config.getLsScreenConfigData().first();
    QList<ScreenUnitModelData*> units;
    QList<ScreenMonitorConfig*> configs;
    for (const QString& name : names) {
        auto* unit = new ScreenUnitModelData;
        *unit = *firstUnit;
        unit->setStrScreenName(name);
        QList<CabinetInScreenModelData*> cabinetsOfUnit = unit->getListModelScanCardUnion();
        for (CabinetInScreenModelData* cabinet : cabinetsOfUnit)
            cabinet->setStrScreenName(name);
        units << unit;
        auto* screen = new ScreenMonitorConfig(*firstConfig);
        screen->setStrScreenName(name);
        screen->setStrKeyName(name);
        configs << screen;
    }
    // The lists handed over replace the copies without freeing them.
    const QList<ScreenUnitModelData*> oldUnits = model.getListScreenUnitModelData();
    const QList<ScreenMonitorConfig*> oldConfigs = config.getLsScreenConfigData();
    model.setListScreenUnitModelData(units, false);
    config.setLsScreenConfigData(configs, false);
    qDeleteAll(oldUnits);
    qDeleteAll(oldConfigs);
    controller.setScreenModeData(&model);
    controller.setMonitorConfigData(&config);
}

inline QByteArray configJson(StatusModelController& controller)
{
    SerializeController serializer;
    serializer.modelController = &controller;
    return serializer.serializeConfigData();
}

inline ScreenMonitorConfig* screenConfig(StatusModelController& controller, const QString& name)
{
    for (ScreenMonitorConfig* screen : controller.getMonitorConfigData()->getLsScreenConfigData()) {
        if (screen->getStrScreenName() == name)
            return screen;
    }
    return nullptr;
}

inline void notify(StatusModelController& controller)
{
    emit controller.signal_realTimeModelNotifyData(true, Cmd_ScreenData);
}

} // namespace configfixture
