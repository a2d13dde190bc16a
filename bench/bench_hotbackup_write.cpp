// The online hot-backup write of 8 sending cards of 16 ports on four
// communication ports, from the main window through the client proxy in
// normal mode to HalvServerProvider, beside the link's pacing floor (the
// requests the write made times the send tick, 50 ms). On each port card 1
// backs up card 0 port by port (64 pairs in all), master and slave roles;
// the chain writes the roles, the ports' tables, the montage record and the
// save, and ends with its one message. The time runs from the apply
// (slot_backInfoData) to that message; best and median of the runs.
//
// A port has one master card: the cards take a slave's backup outputs for
// those of the port's master (the rig reads them back so), so four masters
// need four ports. Each master's outputs carry a backup cable from the same
// output of its slave, or the read-back finds them not redundant and the
// write rightly fails.
//
// Figures (2026-12-30, this build, --runs 3, two cores of a shared
// machine): 225 requests in the first run, 235 in the others (60+4 master
// marks, per port the master's reads, the image writes, the hardware table,
// the role writes, the REDU table, montage and save, then the read-back's
// port states; later runs read the REDU table written before and montage
// twice as often), floors 11,250 / 11,750 / 11,750 ms; 1.026 / 1.014 /
// 1.035 x.

#include "BenchServer.h"
#include "CountingProxy.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "BackInfo.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "SystemConfigManager.h"
#include "enumDevMStypeReult.h"

#include <QProcess>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QStringList& portNames()
{
    static const QStringList names{QStringLiteral("COM3"), QStringLiteral("COM4"), QStringLiteral("COM5"),
                                   QStringLiteral("COM6")};
    return names;
}

QByteArray rigText()
{
    // Card 0 of a port drives a receiving card on every output; the backup
    // cable of each comes from the same output of card 1, whose outputs carry
    // the cables' backup ends only.
    QJsonArray chains;
    for (int out = 0; out < 16; ++out)
        chains.append(QJsonObject{
            {QStringLiteral("out"), out},
            {QStringLiteral("model"), QStringLiteral("rc")},
            {QStringLiteral("count"), 1},
            {QStringLiteral("backup"), QJsonObject{{QStringLiteral("device"), 1}, {QStringLiteral("out"), out}}}});
    const QJsonArray devices{
        QJsonObject{{QStringLiteral("model"), QStringLiteral("sc16")}, {QStringLiteral("chains"), chains}},
        QJsonObject{{QStringLiteral("model"), QStringLiteral("sc16")}}};
    QJsonArray ports;
    for (int p = 0; p < portNames().size(); ++p)
        ports.append(QJsonObject{{QStringLiteral("name"), portNames().at(p)},
                                 {QStringLiteral("maxPacket"), 512},
                                 {QStringLiteral("firstSN"), QStringLiteral("SN-%1001").arg(p + 1)},
                                 {QStringLiteral("devices"), devices}});
    const QJsonObject root{
        {QStringLiteral("clock"), QJsonObject{{QStringLiteral("fastMissing"), true}}},
        {QStringLiteral("models"),
         QJsonObject{{QStringLiteral("sc16"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                                          {QStringLiteral("modelId"), QStringLiteral("0x6106")},
                                                          {QStringLiteral("ports"), 16}}},
                     {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                                        {QStringLiteral("modelId"), QStringLiteral("0x4101")}}}}},
        {QStringLiteral("ports"), ports}};
    return QJsonDocument(root).toJson();
}

} // namespace

// Returns 0 when every run ended in the success message.
int runOnlineWrite(int runs)
{
    LinkSettings::reset();
    const int tick = LinkSettings::sendTickMs();
    const QString title = QStringLiteral("tessmate-bench-hotbackup-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    qputenv("TESSMATE_SERVER_TITLE", title.toUtf8());
    LinkSettings::setServerWindowTitle(title);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QTemporaryDir config, caps, files;
    if (!ribbon::freshSystemConfig(config) || !sendtest::Bench::deliveredType()) {
        std::fprintf(stderr, "bench_hotbackup: no system configuration or no delivered type\n");
        return 1;
    }
    SystemConfigManager::getInstance()->getSystemConfig()->setHotBackUpGuiderWidgetVisible(false);
    BenchServer server;
    if (!server.start("bench_hotbackup", files.path(), rigText(), title))
        return 1;
    CountingProxy proxy;
    proxy.Initalize();
    if (!proxy.Register(QString(), nullptr)) {
        std::fprintf(stderr, "bench_hotbackup: the proxy did not register\n");
        server.stop();
        return 1;
    }
    (void)QTest::qWaitFor(
        [&proxy] {
            const auto table = proxy.EquipmentTable();
            return std::all_of(portNames().cbegin(), portNames().cend(),
                               [&table](const QString& name) { return table.contains(name); });
        },
        10000);
    AdapterTest::CapabilityModel sc16;
    sc16.modelId = 0x6106;
    sc16.netPorts = 16;
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->setLinkWaits(AdapterTest::shortWaits());
    adapter->setDeviceCapabilityMap(AdapterTest::loadCapabilities(caps.path(), {sc16}));
    adapter->setServerProxyForTest(&proxy);
    QList<DeviceBaseInfo*> known;
    adapter->updateDeviceList(&known);
    qDeleteAll(known);

    std::printf("online write: 8 cards x 16 ports on COM3 to COM6 (64 pairs, master and slave roles), send tick %d "
                "ms\n",
                tick);
    QVector<double> ratios;
    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        auto window = std::make_unique<MainWindow>(nullptr);
        window->setServerConnected(true);
        ScreenCreateParam param;
        param.isOnline = true;
        param.columnCount = 2;
        param.rowCount = 1;
        param.lineDirection = 0;
        param.hasLineDirection = true;
        param.cabinetList = {sendtest::Bench::deliveredType()};
        param.projectFile = files.filePath(QStringLiteral("write%1.srcx").arg(run));
        if (!window->createNewProject(param, false, true)
            || !QTest::qWaitFor([adapter] { return !adapter->isUpdating(); }, 600000)
            || window->deviceList().size() != 8) {
            std::fprintf(stderr, "bench_hotbackup: the design was not made\n");
            ++failures;
            break;
        }
        QMap<QString, QList<BackInfo*>*> pairs;
        QMap<DeviceBaseInfo*, enumDevMStypeReult> roles;
        for (DeviceBaseInfo* d : window->deviceList())
            roles.insert(d, d->getDeviceID() == 0 ? devMaster : devSlave);
        for (const QString& port : portNames()) {
            auto* list = new QList<BackInfo*>();
            for (int p = 0; p < 16; ++p) {
                auto* b = new BackInfo;
                b->MSTComName = b->SLVComName = port;
                b->MSTDevice = 0;
                b->SLVDevice = 1;
                b->MSTPort = b->SLVPort = qint8(p);
                list->append(b);
            }
            pairs.insert(port, list);
        }
        window->slot_hotBackClicked();
        sendtest::Boxes boxes;
        proxy.reset();
        QElapsedTimer timer;
        timer.start();
        window->slot_backInfoData(pairs, roles);
        const bool ended = QTest::qWaitFor([&boxes] { return !boxes.texts().isEmpty(); }, 600000);
        const qint64 ms = timer.elapsed();
        const int requests = proxy.requests.load();
        const bool ok = ended && boxes.count(QStringLiteral("发送并固化备份信息到硬件成功!")) == 1;
        const double floor = double(requests) * tick;
        std::printf("run %d: %s, %lld ms, %d requests, floor %.0f ms, %.3f x the floor\n", run + 1,
                    ok ? "written" : "FAILED", static_cast<long long>(ms), requests, floor,
                    floor > 0 ? double(ms) / floor : 0.0);
        std::printf("  requests: %s\n", qUtf8Printable(proxy.byTag()));
        if (!ok) {
            std::printf("  boxes: %s\n", qUtf8Printable(boxes.texts().join(QStringLiteral(" | "))));
            ++failures;
        } else {
            ratios << double(ms) / floor;
        }
        std::fflush(stdout);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (!ratios.isEmpty()) {
        std::sort(ratios.begin(), ratios.end());
        std::printf("online write: best %.3f x, median %.3f x the floor (goal <= 1.05)\n", ratios.first(),
                    ratios.at(ratios.size() / 2));
    }
    QDeadlineTimer settle(5000);
    while (proxy.pendingRequestCount() > 0 && !settle.hasExpired())
        QTest::qWait(5);
    DeviceDataAdapter::deleteInstance();
    proxy.UnRegister();
    proxy.Terminate();
    server.stop();
    SystemConfigManager::deleteInstance();
    return failures == 0 && !ratios.isEmpty() ? 0 : 1;
}
