// The monitoring configuration page and its fan dialog on large screens:
//
//   reload  the page's load after screen data with 50 screens of 16 cabinets
//           (the first notification builds the selector; "again" is what
//           every later poll costs);
//   fans    the fan dialog on 1 and on 10 screens of 2,500 cabinets each:
//           build (setScreenNames: the canvas items and their first marks),
//           select all (the panel follows the first selected cabinet) and
//           one count step (every selected cabinet's entry and mark);
//   hash    a QHash of the same cabinet keys built and looked up once per
//           cabinet, the floor of one count step.
//
//   bench_monitor_config [--runs N]   (default 7 runs; medians in ms: a step
//   of about 1.5 ms swings with what else the machine runs)
//
// Goals: one count step within 3x of the hash loop over the same keys; the
// whole fan dialog on 10 screens (10x the cabinets) within 12x of 1 screen.
//
// 2026-12-31, one core beside other jobs: the count step 3.19-3.60x the hash
// loop in three runs of --runs 3 (1.97 ms against 0.51 ms), 2.50-2.67x with
// --runs 7. The badge looked its text's height up in the font cache twice per
// mark (12 % of the step's instructions) and the selection was copied once
// more: 2.38-2.52x after with --runs 7 (1.33-1.56 ms with --runs 3).

#include "CabinetBaseItem.h"
#include "CabinetInScreenModelData.h"
#include "CabinetMonitorConfig.h"
#include "CardConfigDialogs.h"
#include "ConfigureProperty.h"
#include "MonitorCardConfigInfo.h"
#include "MonitorConfigData.h"
#include "MonitorConfigWidget.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "ScreenModelData.h"
#include "ScreenMonitorConfig.h"
#include "ScreenUnitModelData.h"
#include "StatusModelController.h"
#include "UserConfigureInfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace monitorhub;

namespace {

QString screenName(int s) { return QStringLiteral("Screen %1").arg(s + 1); }

void fill(StatusModelController& controller, int screens, int cabinets)
{
    ScreenModelData model;
    MonitorConfigData config;
    QList<ScreenUnitModelData*> units;
    QList<ScreenMonitorConfig*> configs;
    const int columns = 50;
    for (int s = 0; s < screens; ++s) {
        auto* unit = new ScreenUnitModelData;
        unit->setStrScreenName(screenName(s));
        auto* screen = new ScreenMonitorConfig;
        screen->setStrScreenName(screenName(s));
        screen->setIsCollectMonitorCardInfo(true);
        QList<CabinetInScreenModelData*> records;
        QList<CabinetMonitorConfig*> entries;
        for (int i = 0; i < cabinets; ++i) {
            auto* cabinet = new CabinetInScreenModelData;
            cabinet->setStrScreenName(screenName(s));
            cabinet->setStrComName(QStringLiteral("COM%1").arg(s + 1));
            cabinet->setDeviceID(static_cast<unsigned char>(i / 1000));
            cabinet->setNetPortID(static_cast<unsigned char>((i / 100) % 10));
            cabinet->setConnnectID(static_cast<unsigned short>(i % 100));
            cabinet->setXPos((i % columns) * 64);
            cabinet->setYPos((i / columns) * 64);
            cabinet->setWidth(64);
            cabinet->setHeight(64);
            records << cabinet;
            auto* entry = new CabinetMonitorConfig;
            entry->setStrCommPortName(cabinet->getStrComName());
            entry->setDeviceID(cabinet->getDeviceID());
            entry->setNetportID(cabinet->getNetPortID());
            entry->setConnectID(cabinet->getConnnectID());
            entries << entry;
        }
        unit->setListModelScanCardUnion(records);
        screen->setListCabinetsInScreen(entries, false);
        units << unit;
        configs << screen;
    }
    model.setListScreenUnitModelData(units, false);
    config.setLsScreenConfigData(configs, false);
    controller.setScreenModeData(&model);
    controller.setMonitorConfigData(&config);
    QList<ConfigureProperty*> switches;
    for (int id : {1000, 1001, 1003, 1004, 1005, 1006, 1007, 1010, 1013, 1014}) {
        auto* property = new ConfigureProperty;
        property->setConfigureType(id);
        property->setIsOpen(true);
        switches << property;
    }
    UserConfigureInfo info;
    info.setListConfigureProperty(switches);
    qDeleteAll(switches);
    controller.setUserConfigureInfo(&info);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msSince(QElapsedTimer& clock)
{
    const double ms = clock.nsecsElapsed() / 1e6;
    clock.restart();
    return ms;
}

struct FanTimes
{
    double build = 0, select = 0, step = 0;
    double total() const { return build + select + step; }
};

FanTimes fanDialog(int screens, int cabinets)
{
    StatusModelController controller;
    fill(controller, screens, cabinets);
    QList<QString> names;
    for (int s = 0; s < screens; ++s)
        names << screenName(s);
    FanTimes t;
    QElapsedTimer clock;
    clock.start();
    FanConfigDialog dialog(&controller, nullptr);
    dialog.setScreenNames(names);
    QCoreApplication::processEvents();
    t.build = msSince(clock);
    // As a rubber band over the whole screen does: one selection change.
    for (CardConfigPage* page : dialog.pages()) {
        ScreenCanvasScene* scene = page->getScreenCanvasView()->scene();
        QPainterPath all;
        all.addRect(scene->itemsBoundingRect().adjusted(-1, -1, 1, 1));
        scene->setSelectionArea(all);
    }
    QCoreApplication::processEvents();
    t.select = msSince(clock);
    for (CardConfigPage* page : dialog.pages())
        static_cast<FanConfigCenterContentWidget*>(page)->slot_fanNumbervalueChanged(3);
    t.step = msSince(clock);
    return t;
}

double hashLoop(int screens, int cabinets)
{
    StatusModelController controller;
    fill(controller, screens, cabinets);
    QElapsedTimer clock;
    clock.start();
    long found = 0;
    for (ScreenMonitorConfig* screen : controller.getMonitorConfigData()->getLsScreenConfigData()) {
        QHash<CardCabinetKey, CabinetMonitorConfig*> byKey;
        for (CabinetMonitorConfig* entry : screen->getListCabinetsInScreen())
            byKey.insert(CardConfigPage::cabinetKey(entry), entry);
        for (CabinetMonitorConfig* entry : screen->getListCabinetsInScreen())
            found += byKey.contains(CardConfigPage::cabinetKey(entry));
    }
    const double ms = msSince(clock);
    if (found < 0)
        std::printf("-");
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 7;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    }

    std::vector<double> reloadFirst, reloadAgain;
    for (int r = 0; r < runs; ++r) {
        StatusModelController controller;
        fill(controller, 50, 16);
        MonitorConfigWidget page;
        page.setModelController(&controller);
        QElapsedTimer clock;
        clock.start();
        emit controller.signal_realTimeModelNotifyData(true, Cmd_ScreenData);
        reloadFirst.push_back(msSince(clock));
        emit controller.signal_realTimeModelNotifyData(true, Cmd_ScreenData);
        reloadAgain.push_back(msSince(clock));
    }
    std::printf("reload 50 screens: first %.2f ms, again %.2f ms\n", median(reloadFirst), median(reloadAgain));

    const int cabinets = 2500;
    std::vector<double> b1, s1, st1, tot1, b10, s10, st10, tot10, h1, h10;
    for (int r = 0; r < runs; ++r) {
        const FanTimes one = fanDialog(1, cabinets);
        b1.push_back(one.build), s1.push_back(one.select), st1.push_back(one.step), tot1.push_back(one.total());
        const FanTimes ten = fanDialog(10, cabinets);
        b10.push_back(ten.build), s10.push_back(ten.select), st10.push_back(ten.step), tot10.push_back(ten.total());
        h1.push_back(hashLoop(1, cabinets));
        h10.push_back(hashLoop(10, cabinets));
    }
    std::printf("fans  1 x %d: build %.2f, select all %.2f, count step %.2f, total %.2f ms\n", cabinets, median(b1),
                median(s1), median(st1), median(tot1));
    std::printf("fans 10 x %d: build %.2f, select all %.2f, count step %.2f, total %.2f ms\n", cabinets, median(b10),
                median(s10), median(st10), median(tot10));
    std::printf("hash  1 x %d: %.2f ms; 10 x %d: %.2f ms\n", cabinets, median(h1), cabinets, median(h10));
    const double stepRatio = median(st1) / std::max(1e-6, median(h1));
    const double scale = median(tot10) / std::max(1e-6, median(tot1));
    std::printf("goal count step within 3x of the hash loop: %.2fx %s\n", stepRatio, stepRatio <= 3 ? "met" : "NOT met");
    std::printf("goal 10x the cabinets within 12x the time: %.2fx %s\n", scale, scale <= 12 ? "met" : "NOT met");
    return 0;
}
