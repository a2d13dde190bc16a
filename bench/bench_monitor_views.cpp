// The screen page of the monitoring window on full screens: ScreenMonitorWidget
// set up for a screen of N cabinets (setScreenName: the canvas and its items)
// and updated (updateData: the statistics, every cabinet's colour and hover
// panel), beside a plain QGraphicsScene of N rectangle items that are
// recoloured and given a tooltip text each, for N = 2,500 and 25,000.
//
//   bench_monitor_views [--runs N] [--cabinets N]   (default 3 runs of 2,500 and 25,000)
//
// setup   widget: a new ScreenMonitorWidget and setScreenName;
//         plain:  a new scene and N QGraphicsRectItem with pen and brush;
// update  widget: updateData, twice (the first call makes the hover panels,
//         the second, also shown alone as "again", is what every later
//         notification costs);
//         plain:  setBrush and setToolTip on every item, twice;
// The page's deletion is shown apart ("deleted"), outside the goals.
// Both sides deliver their posted events inside each phase, as a running
// program would between notifications. Every tenth cabinet is warm, every fiftieth has a stopped fan, every
// hundredth is offline. Figures are medians in ms. Goals: the widget within
// 3x of the plain scene at 2,500 (setup plus update), and the widget at
// 25,000 within 12x of its time at 2,500.

#include "CabinetInScreenModelData.h"
#include "CabinetMonitorConfig.h"
#include "ConfigureProperty.h"
#include "FansModelData.h"
#include "GateModelData.h"
#include "MonitorConfigData.h"
#include "MonitorDataModel.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "ScreenModelData.h"
#include "ScreenMonitorConfig.h"
#include "ScreenMonitorWidget.h"
#include "ScreenUnitModelData.h"
#include "StatusModelController.h"
#include "StatusModelDataSet.h"
#include "TemperatureModelData.h"
#include "UserConfigureInfo.h"
#include "VoltageExpModelData.h"
#include "VoltageModelData.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace monitorhub;

namespace {

const QString Screen = QStringLiteral("Hall");
const QString Comm = QStringLiteral("COM3");
constexpr int Columns = 100;
constexpr int Side = 64;

struct Figures
{
    double setup = 0;
    double update = 0;
    double again = 0; // the second update alone
    double clear = 0; // the page deleted
    double total() const { return setup + update; }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void fill(MonitorDataModel* card, int i)
{
    card->setIsOnline(true);
    card->getTemperatureModelData()->setIsValid(true);
    card->getTemperatureModelData()->setDTempearature(i % 10 == 0 ? 70.0 : 35.0);
    card->getVoltageModelData()->setIsValid(true);
    card->getVoltageModelData()->setDVoltage(5.0);
    card->getGateModelData()->setIsValid(true);
    QList<FansModelData*> fans;
    for (int f = 0; f < 4; ++f) {
        auto* fan = new FansModelData;
        fan->setFanIndex(f);
        fan->setIsValid(true);
        fan->setFanVeloty(i % 50 == 0 && f == 0 ? 0 : 1500);
        fans << fan;
    }
    card->setListFanInfo(fans);
    QList<VoltageExpModelData*> supplies;
    for (int s = 0; s < 3; ++s) {
        auto* supply = new VoltageExpModelData;
        supply->setVoltageExtIndex(s);
        supply->setIsValid(true);
        supply->setVoltageExtValue(5.0);
        supplies << supply;
    }
    card->setListVoltageExp(supplies);
}

// One screen of n cabinets, 100 to a row, keyed apart by device, output and place.
void deliver(StatusModelController& controller, int n)
{
    ScreenModelData model;
    auto* screen = new ScreenUnitModelData;
    screen->setStrScreenName(Screen);
    QList<CabinetInScreenModelData*> cabinets;
    for (int i = 0; i < n; ++i) {
        auto* c = new CabinetInScreenModelData;
        c->setStrComName(Comm);
        c->setStrScreenName(Screen);
        c->setDeviceID(static_cast<unsigned char>(i / 16384));
        c->setNetPortID(static_cast<unsigned char>(i / 1024 % 16));
        c->setConnnectID(static_cast<unsigned short>(i % 1024));
        c->setXPos((i % Columns) * Side);
        c->setYPos((i / Columns) * Side);
        c->setWidth(Side);
        c->setHeight(Side);
        c->setIsOnline(i % 100 != 99);
        StatusModelDataSet set;
        fill(set.scannerMonitorData(), i);
        fill(set.monitorCardMonitorData(), i);
        c->setMonitorDataModel(&set);
        cabinets << c;
    }
    screen->setListModelScanCardUnion(cabinets);
    QList<ScreenUnitModelData*> screens{screen};
    model.setListScreenUnitModelData(screens, false);
    controller.setScreenModeData(&model);
    controller.initMonitorConfigData();
    controller.initMonitorCabinetInfo();
    controller.initMonitorStatisticsModelData();
    for (ScreenMonitorConfig* config : controller.getMonitorConfigData()->getLsScreenConfigData()) {
        config->setIsCollectMonitorCardInfo(true);
        config->setIsCollectGateStatus(true);
    }
    QList<ConfigureProperty*> switches;
    for (int id : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007}) {
        auto* entry = new ConfigureProperty;
        entry->setConfigureType(id);
        entry->setIsOpen(true);
        switches << entry;
    }
    UserConfigureInfo info;
    info.setListConfigureProperty(switches);
    qDeleteAll(switches);
    controller.setUserConfigureInfo(&info);
}

Q_NEVER_INLINE Figures runWidget(StatusModelController& controller, int n)
{
    Figures f;
    QElapsedTimer timer;
    timer.start();
    auto page = std::make_unique<ScreenMonitorWidget>(&controller);
    page->resize(1600, 900);
    page->setScreenName(Screen);
    if (page->canvas()->scene()->cabinetItems().size() != n) {
        std::fprintf(stderr, "the page made %d items for %d cabinets\n", page->canvas()->scene()->cabinetItems().size(), n);
        std::exit(1);
    }
    QCoreApplication::sendPostedEvents();
    f.setup = timer.nsecsElapsed() / 1e6;
    timer.restart();
    page->updateData(Screen);
    QCoreApplication::sendPostedEvents();
    const double first = timer.nsecsElapsed() / 1e6;
    timer.restart();
    page->updateData(Screen);
    QCoreApplication::sendPostedEvents();
    f.again = timer.nsecsElapsed() / 1e6;
    f.update = first + f.again;
    timer.restart();
    page->releaseCabinetWidget();
    page.reset();
    f.clear = timer.nsecsElapsed() / 1e6;
    return f;
}

Q_NEVER_INLINE Figures runPlain(int n)
{
    Figures f;
    QElapsedTimer timer;
    timer.start();
    QGraphicsScene scene;
    std::vector<QGraphicsRectItem*> items;
    items.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        auto* item = new QGraphicsRectItem(0, 0, Side, Side);
        item->setPos((i % Columns) * Side, (i / Columns) * Side);
        item->setPen(QPen(QColor(84, 84, 84)));
        item->setBrush(QColor(153, 153, 153));
        scene.addItem(item);
        items.push_back(item);
    }
    QCoreApplication::sendPostedEvents();
    f.setup = timer.nsecsElapsed() / 1e6;
    timer.restart();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            items[std::size_t(i)]->setBrush(i % 10 == 0 ? QColor(223, 187, 62) : QColor(91, 177, 74));
            items[std::size_t(i)]->setToolTip(i % 10 == 0 ? QStringLiteral("温度: 70°C") : QString());
        }
        QCoreApplication::sendPostedEvents();
    }
    f.update = timer.nsecsElapsed() / 1e6;
    return f;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    int runs = 3;
    std::vector<int> sizes{2500, 25000};
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--cabinets") == 0)
            sizes = {std::max(1, std::atoi(argv[i + 1]))};
    }

    double widget2500 = 0;
    double plain2500 = 0;
    std::printf("%8s  %10s %10s %10s %10s   %10s %10s %10s   %6s\n", "cabinets", "setup", "update", "(again)",
                "widget", "setup", "update", "plain", "ratio");
    for (int n : sizes) {
        StatusModelController controller;
        deliver(controller, n);
        std::vector<double> wSetup, wUpdate, wAgain, wClear, wTotal, pSetup, pUpdate, pTotal;
        for (int r = 0; r < runs; ++r) {
            const Figures w = runWidget(controller, n);
            const Figures p = runPlain(n);
            wSetup.push_back(w.setup);
            wUpdate.push_back(w.update);
            wAgain.push_back(w.again);
            wClear.push_back(w.clear);
            wTotal.push_back(w.total());
            pSetup.push_back(p.setup);
            pUpdate.push_back(p.update);
            pTotal.push_back(p.total());
        }
        const double w = median(wTotal);
        const double p = median(pTotal);
        std::printf("%8d  %10.1f %10.1f %10.1f %10.1f   %10.1f %10.1f %10.1f   %6.2f\n", n, median(wSetup),
                    median(wUpdate), median(wAgain), w, median(pSetup), median(pUpdate), p, w / p);
        std::fflush(stdout);
        std::printf("%8s  the page deleted: %.1f ms\n", "", median(wClear));
        if (n == 2500) {
            widget2500 = w;
            plain2500 = p;
        } else if (widget2500 > 0) {
            std::printf("goal 1: widget/plain at 2,500 = %.2f (goal <= 3)\n", widget2500 / plain2500);
            std::printf("goal 2: widget 25,000 / widget 2,500 = %.2f (goal <= 12)\n", w / widget2500);
        }
    }
    return 0;
}
