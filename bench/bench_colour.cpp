// The Colour page's targets on large screens: every cabinet of a screen
// selected, the time from the selection to the targets handed to the colour
// panels and the cabinet property pane (the whole-device and whole-port
// reduction included), beside a plain pass that puts Qt's own list of the
// same selection into a QSet; on 2,500 and on 25,000 cabinets. Then a whole-screen commit
// online: the main window on HalvServerProvider (started by the device data
// adapter) with a screen of every card of a 4 x 50 rig, read back, nothing
// selected; one brightness release, the requests that reached the rig
// (the read-back reduces the screen to device targets) and the time until
// the last of them, beside the pacing floor (one request per send tick) and
// the one-request-per-cabinet count without the reduction.
//
//   bench_colour [--runs N]   (default 5)
//
// Goals: the targets within 3 times the plain pass; their growth from 2,500
// to 25,000 within 1.25 times the plain pass's own growth in the same run
// (both rise past the tenfold once the larger screen leaves the caches).

#include "fixtures/AdapterTestSupport.h"
#include "fixtures/ProjectTestSupport.h"

#include "CabinetControl.h"
#include "ColorAdjustFrame.h"
#include "ColourPage.h"
#include "LinkSettings.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "ScreenDataInEditZone.h"
#include "SliderEx.h"
#include "TableWidgetEx.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

struct Figures
{
    double targets = 0;
    double plain = 0;
    int cabinets = 0;
    int requests = 0;
};

bool measure(const char* label, int columns, int rows, int runs, Figures* out)
{
    QTemporaryDir folder;
    MainWindow window(nullptr);
    QString why;
    if (!projecttest::buildProject(&window, folder.path(), QString::fromLatin1(label), columns, rows, &why)) {
        std::fprintf(stderr, "%s: project not built: %s\n", label, qPrintable(why));
        return false;
    }
    window.setOnlineMode(true);
    // The large screen is the first.
    window.widgets().screenTabWidget()->setCurrentIndex(0);
    ScreenScene* scene = window.currentScene();
    ColourPage* page = window.widgets().colourPage();
    {
        // One selection change for the whole screen, as a rubber band makes.
        const QSignalBlocker quiet(scene);
        for (CabinetControl* item : scene->cabinetsInScene())
            item->setSelected(true);
    }
    out->cabinets = scene->getSelectedCabinetInfos().size();
    QList<double> targets;
    QList<double> plain;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        page->on_isScreenAdjust(false, false);
        targets << timer.nsecsElapsed() / 1e6;
        // The reference does no work of the project: Qt's own selection list
        // of the same scene, into a QSet.
        timer.restart();
        const QList<QGraphicsItem*> selected = scene->QGraphicsScene::selectedItems();
        const QSet<QGraphicsItem*> set(selected.cbegin(), selected.cend());
        plain << timer.nsecsElapsed() / 1e6;
        if (set.size() != out->cabinets || page->targetCabinets().size() != out->cabinets) {
            std::fprintf(stderr, "%s: %d targets for %d cabinets\n", label, page->targetCabinets().size(),
                         out->cabinets);
            return false;
        }
        std::printf("%-6s run %d: targets %8.2f ms  plain QSet %8.2f ms\n", label, run + 1, targets.last(),
                    plain.last());
    }
    // The whole screen: what one commit addresses.
    page->on_isScreenAdjust(true, false);
    out->requests = page->targetDevices().size() + page->targetPorts().size() + page->targetCabinets().size();
    out->targets = median(targets);
    out->plain = median(plain);
    return true;
}


// A rig of the build's default models: COM3's sending card with 50
// receiving cards on each of its 4 outputs.
QByteArray wideRig()
{
    QJsonObject root = QJsonDocument::fromJson(AdapterTest::defaultRigText()).object();
    root.remove(QStringLiteral("blobs"));
    QJsonArray ports = root.value(QStringLiteral("ports")).toArray();
    QJsonObject com3 = ports.at(0).toObject();
    QJsonArray devices = com3.value(QStringLiteral("devices")).toArray();
    QJsonObject sender = devices.at(0).toObject();
    QJsonArray chains;
    for (int out = 0; out < 4; ++out)
        chains.append(QJsonObject{{QStringLiteral("out"), out}, {QStringLiteral("model"), QStringLiteral("rc")},
                                  {QStringLiteral("count"), 50}});
    sender.insert(QStringLiteral("chains"), chains);
    devices.replace(0, sender);
    com3.insert(QStringLiteral("devices"), devices);
    ports.replace(0, com3);
    root.insert(QStringLiteral("ports"), ports);
    return QJsonDocument(root).toJson();
}

struct Commit
{
    bool ok = false;
    int cabinets = 0;
    int devices = 0;
    int ports = 0;
    int singles = 0;
    int requests = 0;
    double ms = 0;
};

Commit onlineCommit()
{
    Commit result;
    AdapterTest::ProgramFolder folder;
    QTemporaryDir caps;
    if (!folder.create(wideRig())) {
        std::fprintf(stderr, "online: no program folder\n");
        return result;
    }
    bool linked = false;
    DeviceDataAdapter* adapter = AdapterTest::startAdapter(folder, AdapterTest::loadCapabilities(caps.path()), &linked);
    if (!linked) {
        std::fprintf(stderr, "online: the adapter did not link to HalvServerProvider\n");
        AdapterTest::stopAdapter(folder);
        return result;
    }
    {
        DeviceBaseInfo com3(0x0101, QStringLiteral("COM3"), 0, true, 4);
        com3.setDevOnlineState(1);
        MainWindow window(nullptr);
        auto* screen = new ScreenDataInEditZone;
        auto* device = new DeviceBaseInfo(com3);
        screen->devicePoints.insert(device, QPoint());
        for (int out = 0; out < 4; ++out) {
            for (int card = 0; card < 50; ++card) {
                auto* cabinet = new CabinetInfo(128, 128);
                cabinet->setPositionX(card * 128);
                cabinet->setPositionY(out * 128);
                *cabinet->getDeviceInfo() = com3;
                cabinet->setPortID(static_cast<signed char>(out));
                cabinet->setUnConnectID(static_cast<unsigned short>(card));
                screen->cabinets << cabinet;
            }
        }
        QList<DeviceBaseInfo*> known;
        adapter->updateDeviceList(&known);
        QList<DeviceBaseInfo> values;
        for (const DeviceBaseInfo* d : qAsConst(known))
            values << *d;
        window.takeOnlineDevices(values);
        const bool opened = window.openOnlineScreenConfig({screen}, known);
        qDeleteAll(screen->cabinets);
        delete screen;
        delete device;
        qDeleteAll(known);
        if (!opened || !QTest::qWaitFor([adapter] { return !adapter->isUpdating(); }, 60000)) {
            std::fprintf(stderr, "online: the screen did not open or read back\n");
        } else {
            window.currentScene()->clearSelection();
            ColourPage* page = window.widgets().colourPage();
            result.cabinets = window.currentScene()->getAllCabinetInfos().size();
            result.devices = page->targetDevices().size();
            result.ports = page->targetPorts().size();
            result.singles = page->targetCabinets().size();
            ColorAdjustFrame* frame = page->colorAdjustFrame();
            const int value = frame->brightnessSlider()->value() == 77 ? 78 : 77;
            AdapterTest::clearRequestLog();
            QElapsedTimer timer;
            timer.start();
            frame->brightnessSlider()->setValue(value);
            emit frame->brightnessSlider()->sliderMouseRealse();
            // Every write of the commit has reached the rig once the log stops
            // growing; the time is until the last of them arrived.
            const auto writes = [] {
                QVector<qint64> at;
                for (const RigLogEntry& entry : AdapterTest::requestLog()) {
                    if (entry.request.operation == RigRequest::Write && entry.request.address == 0x02000001)
                        at << entry.atMs;
                }
                return at;
            };
            int seen = -1;
            QElapsedTimer quiet;
            quiet.start();
            QVector<qint64> last;
            qint64 lastSeenMs = 0;
            while (quiet.elapsed() < 1000 && timer.elapsed() < 120000) {
                QTest::qWait(20);
                last = writes();
                if (last.size() != seen) {
                    seen = last.size();
                    lastSeenMs = timer.elapsed();
                    quiet.restart();
                }
            }
            result.requests = last.size();
            result.ms = double(lastSeenMs);
            result.ok = result.requests > 0;
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(folder);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Its own sockets, server title and data folder, before any link exists.
    AdapterTest::Environment environment;
    if (!environment.setUp())
        return 1;
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    int runs = 5;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    if (at > 0 && at + 1 < args.size())
        runs = qMax(1, args.at(at + 1).toInt());
    QTemporaryDir config;
    SystemConfigManager::getInstance()->loadSystemConfig(QStringLiteral("config.cfg"), config.path());

    Figures small;
    Figures big;
    if (!measure("2500", 50, 50, runs, &small) || !measure("25000", 250, 100, runs, &big))
        return 1;
    const double smallRatio = small.targets / qMax(small.plain, 1e-6);
    const double bigRatio = big.targets / qMax(big.plain, 1e-6);
    const double growth = big.targets / qMax(small.targets, 1e-6);
    const double plainGrowth = big.plain / qMax(small.plain, 1e-6);
    std::printf("\n%-22s %12s %12s %10s\n", "median", "targets ms", "QSet ms", "ratio");
    std::printf("%-22s %12.2f %12.2f %10.2f\n", "2,500 cabinets", small.targets, small.plain, smallRatio);
    std::printf("%-22s %12.2f %12.2f %10.2f\n", "25,000 cabinets", big.targets, big.plain, bigRatio);
    std::printf("%-22s %12.2f %12.2f %10.2f\n", "25,000 / 2,500", growth, plainGrowth,
                growth / qMax(plainGrowth, 1e-6));
    // Both passes are linear walks; what a cabinet costs rises once the
    // larger screen's items no longer fit the caches.
    std::printf("%-22s %12.1f %12.1f\n", "ns a cabinet, 2,500", small.targets * 1e6 / qMax(1, small.cabinets),
                small.plain * 1e6 / qMax(1, small.cabinets));
    std::printf("%-22s %12.1f %12.1f\n", "ns a cabinet, 25,000", big.targets * 1e6 / qMax(1, big.cabinets),
                big.plain * 1e6 / qMax(1, big.cabinets));
    std::printf("\noffline whole screen (no read-back): %d targets for %d cabinets, %d targets for %d cabinets\n",
                small.requests, small.cabinets, big.requests, big.cabinets);
    const Commit commit = onlineCommit();
    const int tick = LinkSettings::sendTickMs();
    const int floorMs = commit.requests * tick;
    std::printf("online whole-screen commit (brightness release), %d cabinets read back: targets %d devices, %d ports, "
                "%d cabinets; %d requests reached the rig (one per cabinet would be %d) in %.0f ms; pacing floor "
                "%d ms at %d ms a request%s\n",
                commit.cabinets, commit.devices, commit.ports, commit.singles, commit.requests, commit.cabinets,
                commit.ms, floorMs, tick, commit.ok ? "" : "  FAILED");
    const bool ratioMet = smallRatio <= 3.0 && bigRatio <= 3.0;
    const bool growthMet = growth <= 1.25 * plainGrowth;
    const bool reducedMet = commit.ok && commit.requests <= commit.devices + commit.ports + commit.singles
                            && commit.requests < commit.cabinets;
    std::printf("goal: targets within 3x the plain pass: %s\n", ratioMet ? "met" : "NOT met");
    std::printf("goal: growth within 1.25x the plain's:  %s\n", growthMet ? "met" : "NOT met");
    std::printf("goal: commit by device targets:         %s\n", reducedMet ? "met" : "NOT met");
    return 0;
}
