// Sending a screen of 2,500 cabinets (50 x 50 of the delivered 128 x 128
// type, wired with the first pattern) from the main window to a sending card
// of HalvServerProvider, through the client proxy in normal mode (a send
// tick of LinkSettings::sendTickMs(), 50 ms: one request line per tick),
// beside the link's pacing floor: the number of requests the send made
// times the tick. The send chain keeps one request in flight, so it cannot
// beat the floor; the goal is within 1.1 x of it. Best of --runs.
//
//   bench_send [--cabinets N] [--cards N] [--runs N] [--base-info]
//
// The server is started from the build's program folder with a rig of one
// 4-port sending card whose first output drives --cards receiving cards
// (default 100; model 0x4101; with --base-info model 0x4509, which takes the
// cabinets' base information after the send: one write and one read-back
// per card). The screen is bigger than one card can drive: the overload
// question is answered "continue". The
// requests are counted by the proxy as it accepts them; the time runs from
// the send's start (on_sendToHW) to its result message. Any box but the
// overload question and "屏体信息发送成功!" aborts the run. Each run prints
// its requests by tag; the ratio can come out a little under 1: the send
// tick is a coarse timer, whose 50 ms may come up to 5 % early, and the
// first request leaves on the next tick.
//
// Figures (2026-12-17, this build, --runs 5): 19 requests (6 software-space
// section writes, 13 screen-parameter writes), floor 950 ms; best 924 ms
// (0.973 x), median 946 ms (0.996 x), one run of 1,299 ms (1.367 x).
//
// More than 2,500 cabinets (a screen's most) make as many screens of at
// most 2,500 as they need, each on a sending card of its own (COM3 then
// holds one card a screen, the receiving cards shared out among them): the
// screens the hardware would hold, opened in the window as it opens them
// (openOnlineScreenConfig), each wired on its own card with the first
// pattern, and sent by the same Send. Before each send the link is let
// fall quiet (the refresh the design starts, and its backup read), so that
// only the send's requests are counted.
//
// Figures of --cabinets 25000 (2026-12-30, this build, --runs 3, two cores
// of a shared machine): 190 requests (19 a card), floor 9,500 ms; 8,557 /
// 8,621 / 8,650 ms (0.901 / 0.907 / 0.911 x: the send tick's coarse wait
// comes a little early on every request).

#include "fixtures/SendTestSupport.h"

#include "BenchServer.h"
#include "CountingProxy.h"

#include "CabinetGridBuilder.h"
#include "DeviceCapabilityCollection.h"
#include "ScreenDataInEditZone.h"

#include "MainWindow.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"
#include "PaxServerMessageProxy.h"
#include "ProgramFolder.h"
#include "SystemConfigManager.h"
#include "fixtures/RibbonTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QVector>
#include <QProcess>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace {

struct Run
{
    qint64 ms = -1;
    int requests = 0;
};

constexpr int MaxScreenCabinets = 2500;

// COM3 with `senders` sending cards of the one-card rig, each driving
// `cards` receiving cards on its first output.
QByteArray sendersRig(int senders, int cards, const QString& receiver)
{
    QJsonObject root = QJsonDocument::fromJson(sendtest::rigText(cards, receiver)).object();
    QJsonArray ports = root.value(QStringLiteral("ports")).toArray();
    QJsonObject port = ports.at(0).toObject();
    const QJsonValue sender = port.value(QStringLiteral("devices")).toArray().at(0);
    QJsonArray devices;
    for (int i = 0; i < senders; ++i)
        devices.append(sender);
    port.insert(QStringLiteral("devices"), devices);
    ports.replace(0, port);
    root.insert(QStringLiteral("ports"), ports);
    return QJsonDocument(root).toJson();
}

// The screens of a design of `screens` grids of the wizard's record, screen
// k wired on sending card k, as the hardware would hold them. Empty when a screen got no wired cabinet.
QList<ScreenDataInEditZone*> wiredScreens(const QList<DeviceBaseInfo*>& senders, int screens,
                                          const ScreenCreateParam& param)
{
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    CabinetGridBuilder builder(collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability*>());
    QList<ScreenDataInEditZone*> made;
    for (int k = 0; k < screens && k < senders.size(); ++k) {
        auto* screen = new ScreenDataInEditZone;
        screen->uuid = QUuid::createUuid();
        made << screen;
        bool notEnough = false;
        // The grid's blocks go to the cards by number: block k is this card's.
        if (!builder.buildGridForDevices(param.cabinetList.first(), {senders.at(k)}, 0, param.columnCount,
                                         param.rowCount, param.lineDirection, screen->cabinets, &notEnough,
                                         param.maxLoadWidth, param.maxLoadHeight)
            || std::none_of(screen->cabinets.cbegin(), screen->cabinets.cend(),
                            [](const CabinetInfo* c) { return c->getDeviceInfo() != nullptr; })) {
            std::fprintf(stderr, "bench_send: screen %d not wired: %s\n", k + 1, qPrintable(builder.lastError()));
            for (ScreenDataInEditZone* s : made)
                qDeleteAll(s->cabinets);
            qDeleteAll(made);
            return {};
        }
    }
    return made;
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir runtime;
    QTemporaryDir data;
    if (!runtime.isValid() || !data.isValid())
        return 1;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = app.arguments();
    const auto option = [&](const char* name, int fallback) {
        const int at = args.indexOf(QString::fromLatin1(name));
        return at > 0 && at + 1 < args.size() ? qMax(1, args.at(at + 1).toInt()) : fallback;
    };
    const int cabinets = option("--cabinets", 2500);
    const int runs = option("--runs", 3);
    const bool baseInfo = args.contains(QStringLiteral("--base-info"));
    const int screens = (cabinets + MaxScreenCabinets - 1) / MaxScreenCabinets;
    const int perScreen = (cabinets + screens - 1) / screens;
    const int columns = qMax(1, int(std::lround(std::sqrt(double(perScreen)))));
    const int rows = qMax(1, (perScreen + columns - 1) / columns);
    // The receiving cards the rig simulates: the device refresh before the
    // send reads every card (about 7 requests each in normal mode), so the
    // whole chain of 2,500 would take the refresh a quarter of an hour; the
    // send itself writes the screen to the sending card whatever the chain.
    // Shared out among the screens' cards.
    const int cards = qMax(1, qMin(option("--cards", 100), columns * rows * screens) / screens);

    // Normal mode, the link's own intervals.
    LinkSettings::reset();
    const int tick = LinkSettings::sendTickMs();
    const QString title = QStringLiteral("tessmate-bench-send-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    qputenv("TESSMATE_SERVER_TITLE", title.toUtf8());
    LinkSettings::setServerWindowTitle(title);

    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QTemporaryDir config;
    QTemporaryDir caps;
    QTemporaryDir files;
    if (!ribbon::freshSystemConfig(config) || !sendtest::Bench::deliveredType()) {
        std::fprintf(stderr, "bench_send: no system configuration or no delivered 128 x 128 type\n");
        return 1;
    }
    BenchServer server;
    const QString receiver = baseInfo ? QStringLiteral("0x4509") : QStringLiteral("0x4101");
    if (!server.start("bench_send", files.path(), sendersRig(screens, cards, receiver), title))
        return 1;

    CountingProxy proxy;
    proxy.Initalize();
    if (!proxy.Register(QString(), nullptr)) {
        std::fprintf(stderr, "bench_send: the proxy did not register\n");
        server.stop();
        return 1;
    }
    (void)QTest::qWaitFor([&proxy] { return proxy.EquipmentTable().contains(QStringLiteral("COM3")); }, 10000);
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->setLinkWaits(AdapterTest::shortWaits());
    adapter->setDeviceCapabilityMap(AdapterTest::loadCapabilities(caps.path()));
    adapter->setServerProxyForTest(&proxy);
    QList<DeviceBaseInfo*> known;
    adapter->updateDeviceList(&known);
    qDeleteAll(known);
    bool refreshed = false;
    QObject::connect(adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted, adapter,
                     [&refreshed](void*) { refreshed = true; });
    adapter->updateAllDevice();
    if (!QTest::qWaitFor([&refreshed] { return refreshed; }, 600000)) {
        std::fprintf(stderr, "bench_send: the device refresh did not end\n");
        server.stop();
        return 1;
    }
    ScreenSendJob::setSendStageTimeoutMs(600000);

    std::printf("bench_send: %d cabinets (%d screen%s of %d x %d), %d receiving cards of %s on the rig, send tick %d "
                "ms\n",
                screens * columns * rows, screens, screens > 1 ? "s" : "", columns, rows, cards * screens,
                baseInfo ? "0x4509" : "0x4101", tick);
    Run best;
    QVector<qint64> times;
    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        auto window = std::make_unique<MainWindow>(nullptr);
        window->setServerConnected(true);
        ScreenCreateParam param;
        param.isOnline = true;
        param.columnCount = quint16(columns);
        param.rowCount = quint16(rows);
        param.lineDirection = 0;
        param.hasLineDirection = true;
        param.cabinetList = {sendtest::Bench::deliveredType()};
        bool made = false;
        if (screens == 1) {
            made = window->createNewProject(param, false, true);
        } else {
            QList<DeviceBaseInfo> online;
            QList<DeviceBaseInfo*> senders;
            for (int i = 0; DeviceBaseInfo* device = adapter->getDevice(i); ++i) {
                online << *device;
                senders << device;
            }
            window->takeOnlineDevices(online);
            const QList<ScreenDataInEditZone*> design = wiredScreens(senders, screens, param);
            made = design.size() == screens && window->openOnlineScreenConfig(design, senders)
                   && window->screenCount() == screens;
            for (ScreenDataInEditZone* screen : design)
                qDeleteAll(screen->cabinets);
            qDeleteAll(design);
        }
        if (!made || !QTest::qWaitFor([adapter] { return !adapter->isUpdating(); }, 600000)) {
            std::fprintf(stderr, "bench_send: the design was not made\n");
            ++failures;
            break;
        }
        // The refresh the design starts (the devices, then their backup
        // state) has ended: the link has been quiet for 20 ticks. Its reads
        // would otherwise be counted with the send's.
        QElapsedTimer quiet;
        quiet.start();
        const QDeadlineTimer bound(120000);
        for (int seen = proxy.requests.load(); quiet.elapsed() < 20 * tick && !bound.hasExpired();) {
            QTest::qWait(tick);
            if (proxy.requests.load() != seen || proxy.pendingRequestCount() > 0) {
                seen = proxy.requests.load();
                quiet.restart();
            }
        }
        sendtest::Boxes boxes;
        bool unexpected = false;
        boxes.answer([&unexpected](const QString& text, QDialog*) {
            if (text != QStringLiteral("屏体信息发送成功!") && !text.contains(QStringLiteral("超出")))
                unexpected = true;
            return 1;
        });
        proxy.reset();
        QElapsedTimer timer;
        timer.start();
        window->on_sendToHW();
        const bool ended = sendtest::waitIdle(window.get(), 1800000);
        const qint64 ms = timer.elapsed();
        const int requests = proxy.requests.load();
        const bool ok = ended && !unexpected && boxes.count(QStringLiteral("屏体信息发送成功!")) == 1;
        const double floor = double(requests) * tick;
        std::printf("run %d: %s, %lld ms, %d requests, floor %.0f ms, %.3f x the floor%s%s\n", run + 1,
                    ok ? "sent" : "FAILED", static_cast<long long>(ms), requests, floor,
                    floor > 0 ? double(ms) / floor : 0.0, boxes.texts().isEmpty() ? "" : ", boxes: ",
                    qUtf8Printable(boxes.texts().join(QStringLiteral(" | "))));
        std::printf("  requests: %s\n", qUtf8Printable(proxy.byTag()));
        std::fflush(stdout);
        if (!ok) {
            ++failures;
        } else {
            times << ms;
            if (best.ms < 0 || ms < best.ms) {
                best.ms = ms;
                best.requests = requests;
            }
        }
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (best.ms >= 0) {
        const double floor = double(best.requests) * tick;
        std::sort(times.begin(), times.end());
        const qint64 median = times.at(times.size() / 2);
        std::printf("best: %lld ms for %d requests; floor %.0f ms; ratio %.3f (goal <= 1.05); median %lld ms, %.3f\n",
                    static_cast<long long>(best.ms), best.requests, floor, double(best.ms) / floor,
                    static_cast<long long>(median), double(median) / floor);
    }

    QDeadlineTimer settle(5000);
    while (proxy.pendingRequestCount() > 0 && !settle.hasExpired())
        QTest::qWait(5);
    DeviceDataAdapter::deleteInstance();
    proxy.UnRegister();
    proxy.Terminate();
    server.stop();
    SystemConfigManager::deleteInstance();
    return failures == 0 && best.ms >= 0 ? 0 : 1;
}
