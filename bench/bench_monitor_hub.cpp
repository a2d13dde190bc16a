// The monitoring window's pages on big installations.
//
//   bench_monitor_hub [--runs N] [--cards N] [--cabinets N]
//   (default 5 runs; 2,500 and 25,000 cabinets, then 2,500 and 25,000 cards)
//
// Part 1, the real-time page: N cabinets on 10 screens (one tab each) in the
// controller, and the page's answer to a type-2 notification, for N = 2,500
// and 25,000.
// rebuild the first notification: the screens copied and compared, every tab
//         and its canvas and items made, the pane's rows;
// update  a second notification with the same layout and new values: every
//         tab's cabinets recoloured and their hover panels refilled in place;
// Both notifications come as the link delivers them, through the
// controller's slot_receiveMPNotifyData: its derivation steps are part of the
// page's answer.
// plain   10 QGraphicsScenes of as many rectangles (pen, brush, position),
//         built for "rebuild" from the records of the same notification
//         delivered to a controller, recoloured and given a tooltip text
//         each from the second notification's records for "update"; both
//         delivered outside the phases, as for the page, so that both sides
//         start from the same records and the same heap (the records the
//         second delivery drops are freed before either phase).
// shown   the same 10 scenes, the first one in a default QGraphicsView that
//         fills a 1600x900 window shown as the page's is and is fitted to the
//         whole screen, as the page's canvas is: its paint of the view
//         (rebuild) and of the changed items (update) is in the phase, as the
//         page's is. The plain column paints nothing.
// Every side delivers its posted events inside each phase, also the ones
// posted while the phase's events were delivered (a layout asking for a
// paint): one sendPostedEvents() leaves those for the next phase, which then
// paid for the window's first paint after a rebuild.
//
// Part 2, the version page: N receiving cards (two programs each) and 20
// sending devices (three programs each) in the controller's version list,
// for N = 2,500 and 25,000.
// fill    the page's answer to a version notification: the entries copied,
//         the rows made, both tables filled and laid out;
// resize  the page laid out at five widths in turn (1000 to 1800 pixels),
//         each step processed and painted into an image;
// plain   a QTableWidget of the same rows and texts (one item per cell, the
//         lines of a cell joined by newlines, the same row heights), filled
//         the same way and resized the same way.
// Figures are medians in ms. Goals, each part: the page within 3x of its
// plain reference at 2,500, and 10x the size within 12x the time. Part 1's
// reference is the shown scenes ("xs" columns): the page's phases end with
// its tab painted, which the user sees, and the unshown scenes paint nothing
// (their "x" columns are printed as the floor of the work on items alone).

#include "CabinetInScreenModelData.h"
#include "ConfigureProperty.h"
#include "FansModelData.h"
#include "MonitorConfigData.h"
#include "MonitorDataModel.h"
#include "RealTimeMonitor.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "ScreenModelData.h"
#include "ScreenMonitorConfig.h"
#include "ScreenMonitorWidget.h"
#include "ScreenUnitModelData.h"
#include "StatusModelDataSet.h"
#include "TemperatureModelData.h"
#include "UserConfigureInfo.h"
#include "VoltageModelData.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include "CardBasicInformation.h"
#include "CustomTableWidget.h"
#include "DeviceScanCardBase.h"
#include "FirmwareVersionInfo.h"
#include "LoadDeviceScanCardXml.h"
#include "ProgramModelData.h"
#include "StatusModelController.h"
#include "VersionInfo.h"
#include "VersionInfoRows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace monitorhub;

namespace {

constexpr int kSenders = 20;
const int kWidths[] = {1000, 1200, 1400, 1600, 1800};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QList<FirmwareVersionInfo*> makeEntries(int cards)
{
    QList<FirmwareVersionInfo*> entries;
    for (int i = 0; i < kSenders + cards; ++i) {
        auto* info = new FirmwareVersionInfo;
        const bool sender = i < kSenders;
        info->setDeviceType(sender ? 0 : 1);
        info->setDeviceName(QStringLiteral("Sender"));
        info->setStePortName(QStringLiteral("COM3"));
        info->setIDeviceID(sender ? i : (i / 400) % 256);
        info->setINetPortID((i / 100) % 16);
        info->setIConnectID(i % 100);
        info->setModeID(0x45);
        QList<ProgramModelData*> programs;
        programs << new ProgramModelData(QStringLiteral("FPGA"), QStringLiteral("V4.%1").arg(i % 10), QStringLiteral("fpga"));
        programs << new ProgramModelData(QStringLiteral("MCU"), QStringLiteral("V1.%1").arg(i % 7), QString());
        if (sender)
            programs << new ProgramModelData(QStringLiteral("Bootloader"), QStringLiteral("V0.9"), QString());
        info->setListProgramInfo(programs);
        entries << info;
    }
    return entries;
}

void giveCatalogue(StatusModelController* controller)
{
    auto* catalogue = new LoadDeviceScanCardXml;
    auto* base = new DeviceScanCardBase;
    CardBasicInformation basic;
    basic.setName(QStringLiteral("TS-R5"));
    base->setBasicInformation(basic);
    catalogue->setMapDeviceScanCardBase({{0x45, base}});
    controller->setLoadDeviceScanCard(catalogue);
}

void paintInto(QWidget* window)
{
    static QImage image(1800, 900, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    window->render(&painter);
}

double resizeSteps(QWidget* window)
{
    QElapsedTimer timer;
    timer.start();
    for (int width : kWidths) {
        window->resize(width, 900);
        QApplication::processEvents();
        paintInto(window);
    }
    return timer.nsecsElapsed() / 1e6;
}

struct Figures
{
    double fill = 0;
    double resize = 0;
};

Figures runPage(int cards)
{
    StatusModelController controller;
    giveCatalogue(&controller);
    QWidget window;
    window.resize(1400, 900);
    auto* layout = new QVBoxLayout(&window);
    auto* page = new VersionInfo(&controller, &window);
    layout->addWidget(page);
    window.show();
    QApplication::processEvents();

    QList<FirmwareVersionInfo*> entries = makeEntries(cards);
    controller.setListFirmwareVersionInfo(entries, false);
    QElapsedTimer timer;
    timer.start();
    page->slot_refreshVersionInfo();
    page->slot_versionInfoModelNotifyData(true, Cmd_AllVersion);
    QApplication::processEvents();
    paintInto(&window);
    Figures f;
    f.fill = timer.nsecsElapsed() / 1e6;
    if (page->receivingTable()->rowCount() != cards)
        std::fprintf(stderr, "page: %d rows for %d cards\n", page->receivingTable()->rowCount(), cards);
    f.resize = resizeSteps(&window);
    return f;
}

// The same rows as plain items: one per cell, its lines joined.
void fillPlain(QTableWidget* table, const QList<CustomTableRow>& rows)
{
    table->setRowCount(0);
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        int most = 0;
        for (const CustomTableCell& cell : rows.at(r)) {
            QStringList lines;
            for (const CustomTableLine& line : cell.lines)
                lines << line.text;
            auto* item = new QTableWidgetItem(lines.join(QLatin1Char('\n')));
            item->setToolTip(cell.lines.value(0).tooltip);
            table->setItem(r, cell.column, item);
            most = std::max(most, int(cell.lines.size()));
        }
        table->setRowHeight(r, most * 25 + 2);
    }
}

Figures runPlain(int cards)
{
    QWidget window;
    window.resize(1400, 900);
    auto* layout = new QVBoxLayout(&window);
    auto* senders = new QTableWidget(0, 4, &window);
    auto* receivers = new QTableWidget(0, 4, &window);
    for (QTableWidget* table : {senders, receivers}) {
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->verticalHeader()->hide();
        layout->addWidget(table);
    }
    window.show();
    QApplication::processEvents();

    QList<FirmwareVersionInfo*> entries = makeEntries(cards);
    QElapsedTimer timer;
    timer.start();
    // The same work on the data as the page: copies, then rows.
    std::vector<std::unique_ptr<FirmwareVersionInfo>> copies;
    for (FirmwareVersionInfo* entry : entries)
        copies.push_back(std::make_unique<FirmwareVersionInfo>(*entry));
    QList<FirmwareVersionInfo*> all;
    for (const auto& c : copies)
        all << c.get();
    const int longest = VersionInfoRows::longestVersionName(all);
    QList<CustomTableRow> sendingRows;
    QList<CustomTableRow> receivingRows;
    const QMap<int, QString> names{{0x45, QStringLiteral("TS-R5")}};
    for (FirmwareVersionInfo* entry : all) {
        if (entry->getDeviceType() == 0)
            sendingRows << VersionInfoRows::sendingRow(*entry, longest);
        else
            receivingRows << VersionInfoRows::receivingRow(*entry, names);
    }
    fillPlain(senders, sendingRows);
    fillPlain(receivers, receivingRows);
    QApplication::processEvents();
    paintInto(&window);
    Figures f;
    f.fill = timer.nsecsElapsed() / 1e6;
    f.resize = resizeSteps(&window);
    qDeleteAll(entries);
    return f;
}

} // namespace

namespace screens {

// Counts the events delivered while a wave of posted events goes out.
class Deliveries : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent*) override
    {
        ++count;
        return false;
    }
};

// Posted events in waves until a wave delivers nothing (bounded): Qt delivers
// only the events queued before the call, so what they post waits otherwise.
void deliverPosted()
{
    static Deliveries* deliveries = [] {
        auto* d = new Deliveries;
        qApp->installEventFilter(d);
        return d;
    }();
    for (int wave = 0; wave < 16; ++wave) {
        deliveries->count = 0;
        QCoreApplication::sendPostedEvents();
        if (deliveries->count == 0)
            return;
    }
}

constexpr int Screens = 10;
constexpr int Columns = 50;
constexpr int Side = 64;

QString screenName(int s)
{
    return QStringLiteral("Hall %1").arg(s + 1);
}

// Every tenth cabinet warm in round 0, every seventh in round 1; every
// hundredth offline.
bool warm(int i, int round)
{
    return round == 0 ? i % 10 == 0 : i % 7 == 0;
}

void fill(MonitorDataModel* card, int i, int round)
{
    card->setIsOnline(true);
    card->getTemperatureModelData()->setIsValid(true);
    card->getTemperatureModelData()->setDTempearature(warm(i, round) ? 70.0 : 35.0);
    card->getVoltageModelData()->setIsValid(true);
    card->getVoltageModelData()->setDVoltage(5.0);
    QList<FansModelData*> fans;
    for (int f = 0; f < 4; ++f) {
        auto* fan = new FansModelData;
        fan->setFanIndex(f);
        fan->setIsValid(true);
        fan->setFanVeloty(1500);
        fans << fan;
    }
    card->setListFanInfo(fans);
}

// n cabinets over 10 screens, as the link's type-2 answer leaves them in the
// controller; the same layout every round, the values of the round.
void deliver(StatusModelController& controller, int n, int round)
{
    ScreenModelData model;
    QList<ScreenUnitModelData*> units;
    const int perScreen = n / Screens;
    for (int s = 0; s < Screens; ++s) {
        auto* screen = new ScreenUnitModelData;
        screen->setStrScreenName(screenName(s));
        QList<CabinetInScreenModelData*> cabinets;
        for (int k = 0; k < perScreen; ++k) {
            const int i = s * perScreen + k;
            auto* c = new CabinetInScreenModelData;
            c->setStrComName(QStringLiteral("COM%1").arg(3 + s));
            c->setStrScreenName(screenName(s));
            c->setDeviceID(static_cast<unsigned char>(k / 1024));
            c->setNetPortID(static_cast<unsigned char>(k / 64 % 16));
            c->setConnnectID(static_cast<unsigned short>(k % 64));
            c->setXPos((k % Columns) * Side);
            c->setYPos((k / Columns) * Side);
            c->setWidth(Side);
            c->setHeight(Side);
            c->setIsOnline(i % 100 != 99);
            StatusModelDataSet set;
            fill(set.scannerMonitorData(), i, round);
            c->setMonitorDataModel(&set);
            cabinets << c;
        }
        screen->setListModelScanCardUnion(cabinets);
        units << screen;
    }
    model.setListScreenUnitModelData(units, false);
    controller.setScreenModeData(&model);
    if (round > 0)
        return;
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

struct Figures
{
    double rebuild = 0;
    double update = 0;
};

int itemsOf(RealTimeMonitor* page)
{
    int items = 0;
    for (ScreenMonitorWidget* screen : page->screenWidgets())
        items += screen->canvas()->scene()->cabinetItems().size();
    return items;
}

// One notification as the link delivers it, with every event it posts, in
// ms. Apart (never inlined) so that a profiler can take each phase alone.
Q_NEVER_INLINE double notifyPhase(StatusModelController& controller)
{
    QElapsedTimer timer;
    timer.start();
    controller.slot_receiveMPNotifyData(true, Cmd_ScreenData);
    deliverPosted();
    return timer.nsecsElapsed() / 1e6;
}

Q_NEVER_INLINE double rebuildPhase(StatusModelController& controller)
{
    return notifyPhase(controller);
}

Q_NEVER_INLINE double updatePhase(StatusModelController& controller)
{
    return notifyPhase(controller);
}

Q_NEVER_INLINE Figures runPage(int n)
{
    StatusModelController controller;
    deliver(controller, n, 0);
    QWidget window;
    window.resize(1600, 900);
    auto* layout = new QVBoxLayout(&window);
    auto* page = new RealTimeMonitor(&controller, &window);
    layout->addWidget(page);
    window.show();
    QApplication::processEvents();

    Figures f;
    f.rebuild = rebuildPhase(controller);
    if (page->screenWidgets().size() != Screens || itemsOf(page) != n) {
        std::fprintf(stderr, "page: %d tabs and %d items for %d cabinets\n", int(page->screenWidgets().size()),
                     itemsOf(page), n);
        std::exit(1);
    }
    deliver(controller, n, 1);
    const QList<ScreenMonitorWidget*> before = page->screenWidgets();
    f.update = updatePhase(controller);
    if (page->screenWidgets() != before) {
        std::fprintf(stderr, "page: the update rebuilt the tabs\n");
        std::exit(1);
    }
    return f;
}

// A cabinet's look as a plain program reads it from its record: grey when
// offline, warm above 60 degrees; the temperature for the tooltip of a warm one.
QColor lookOf(const CabinetInScreenModelData* cabinet, double* temperature)
{
    const StatusModelDataSet* set = cabinet->monitorData();
    if (!cabinet->getIsOnline())
        return QColor(160, 160, 160);
    *temperature = set && set->scannerData() ? set->scannerData()->temperature()->getDTempearature() : 0;
    return *temperature > 60 ? QColor(223, 187, 62) : QColor(91, 177, 74);
}

// The delivered records' values on the items made for them, in the order
// they were made.
Q_NEVER_INLINE double recolourPhase(const StatusModelController& controller,
                                    const std::vector<QGraphicsRectItem*>& items)
{
    QElapsedTimer timer;
    timer.start();
    std::size_t i = 0;
    for (const ScreenUnitModelData* screen : controller.getScreenModeData()->getListScreenUnitModelData()) {
        for (const CabinetInScreenModelData* cabinet : screen->getListModelScanCardUnion()) {
            double temperature = 0;
            const QColor look = lookOf(cabinet, &temperature);
            QGraphicsRectItem* item = items.at(i++);
            item->setBrush(look);
            item->setToolTip(temperature > 60 ? QStringLiteral("温度: %1°C").arg(temperature) : QString());
        }
    }
    deliverPosted();
    return timer.nsecsElapsed() / 1e6;
}

// The plain side's work on the same notifications, delivered to a
// controller as the page's are (outside the phases, as for the page): the
// items made from the records, then recoloured from the second
// notification's. With a view, the first scene is shown in it, so that each
// phase also pays for that view's paint.
Q_NEVER_INLINE Figures runPlainScenes(int n, QGraphicsView* view)
{
    StatusModelController controller;
    deliver(controller, n, 0);
    Figures f;
    QElapsedTimer timer;
    timer.start();
    std::vector<std::unique_ptr<QGraphicsScene>> scenes;
    std::vector<QGraphicsRectItem*> items;
    items.reserve(std::size_t(n));
    for (const ScreenUnitModelData* screen : controller.getScreenModeData()->getListScreenUnitModelData()) {
        scenes.push_back(std::make_unique<QGraphicsScene>());
        for (const CabinetInScreenModelData* cabinet : screen->getListModelScanCardUnion()) {
            double temperature = 0;
            auto* item = new QGraphicsRectItem(0, 0, cabinet->getWidth(), cabinet->getHeight());
            item->setPos(cabinet->getXPos(), cabinet->getYPos());
            item->setPen(QPen(QColor(84, 84, 84)));
            item->setBrush(lookOf(cabinet, &temperature));
            scenes.back()->addItem(item);
            items.push_back(item);
        }
    }
    if (view) {
        // The whole screen in sight, as the page fits its canvas.
        view->setScene(scenes.front().get());
        view->fitInView(scenes.front()->itemsBoundingRect(), Qt::KeepAspectRatio);
    }
    deliverPosted();
    f.rebuild = timer.nsecsElapsed() / 1e6;
    if (int(items.size()) != n) {
        std::fprintf(stderr, "plain: %d items for %d cabinets\n", int(items.size()), n);
        std::exit(1);
    }
    deliver(controller, n, 1);
    f.update = recolourPhase(controller, items);
    if (view)
        view->setScene(nullptr);
    return f;
}

Figures runPlain(int n)
{
    return runPlainScenes(n, nullptr);
}

// The first scene shown in a default view that fills a window shown as the
// page's is.
Figures runPlainShown(int n)
{
    QWidget window;
    window.resize(1600, 900);
    auto* layout = new QVBoxLayout(&window);
    auto* view = new QGraphicsView(&window);
    layout->addWidget(view);
    window.show();
    QApplication::processEvents();
    return runPlainScenes(n, view);
}

void run(int runs, const std::vector<int>& sizes)
{
    std::printf("real-time page, type-2 notification (part 1): %d screens, medians of %d runs, ms\n", Screens, runs);
    std::printf("%8s %10s %10s %10s %10s %10s %10s %8s %8s %8s %9s %9s %9s\n", "cabinets", "rebuild", "plain",
                "shown", "update", "plain", "shown", "rebuild x", "update x", "both x", "rebuild xs", "update xs",
                "both xs");
    double base[2] = {0, 0};
    for (int n : sizes) {
        std::vector<double> rebuild, plainRebuild, shownRebuild, update, plainUpdate, shownUpdate;
        for (int r = 0; r < runs; ++r) {
            const Figures page = runPage(n);
            const Figures plain = runPlain(n);
            const Figures shown = runPlainShown(n);
            rebuild.push_back(page.rebuild);
            update.push_back(page.update);
            plainRebuild.push_back(plain.rebuild);
            plainUpdate.push_back(plain.update);
            shownRebuild.push_back(shown.rebuild);
            shownUpdate.push_back(shown.update);
        }
        const double rb = median(rebuild), prb = median(plainRebuild), up = median(update), pup = median(plainUpdate);
        const double srb = median(shownRebuild), sup = median(shownUpdate);
        std::printf("%8d %10.1f %10.1f %10.1f %10.1f %10.1f %10.1f %8.2f %8.2f %8.2f %9.2f %9.2f %9.2f\n", n, rb, prb,
                    srb, up, pup, sup, rb / prb, up / pup, (rb + up) / (prb + pup), rb / srb, up / sup,
                    (rb + up) / (srb + sup));
        if (base[0] == 0) {
            base[0] = rb;
            base[1] = up;
            std::printf("goal at %d cabinets, within 3x of the shown scenes: rebuild %.2fx %s, update %.2fx %s\n", n,
                        rb / srb, rb / srb <= 3 ? "met" : "MISSED", up / sup, up / sup <= 3 ? "met" : "MISSED");
        } else {
            std::printf("growth at 10x the cabinets: rebuild %.2fx, update %.2fx (goal within 12x)\n", rb / base[0],
                        up / base[1]);
        }
    }
}

} // namespace screens

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int runs = 5;
    std::vector<int> sizes{2500, 25000};
    std::vector<int> cabinets{2500, 25000};
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs"))
            runs = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--cards"))
            sizes = {std::max(1, std::atoi(argv[i + 1]))};
        if (!std::strcmp(argv[i], "--cabinets"))
            cabinets = {std::max(screens::Screens, std::atoi(argv[i + 1]))};
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    screens::run(runs, cabinets);
    std::printf("\n");

    std::printf("version page (part 2): medians of %d runs, ms\n", runs);
    std::printf("%8s %10s %10s %10s %10s %8s %8s\n", "cards", "fill", "plain", "resize", "plain", "fill x", "resize x");
    double base[2] = {0, 0};
    for (int cards : sizes) {
        std::vector<double> fill, plainFill, resize, plainResize;
        for (int r = 0; r < runs; ++r) {
            const Figures page = runPage(cards);
            const Figures plain = runPlain(cards);
            fill.push_back(page.fill);
            resize.push_back(page.resize);
            plainFill.push_back(plain.fill);
            plainResize.push_back(plain.resize);
        }
        const double f = median(fill), pf = median(plainFill), rs = median(resize), pr = median(plainResize);
        std::printf("%8d %10.1f %10.1f %10.1f %10.1f %8.2f %8.2f\n", cards, f, pf, rs, pr, f / pf, rs / pr);
        if (base[0] == 0) {
            base[0] = f;
            base[1] = rs;
        } else {
            std::printf("growth at 10x the cards: fill %.2fx, resize %.2fx (goal within 12x)\n", f / base[0],
                        rs / base[1]);
        }
    }
    return 0;
}
