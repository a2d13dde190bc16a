// The online hot-backup write of 8 sending cards of 16 ports on one
// communication port, from the main window through the client proxy in
// normal mode to HalvServerProvider, beside the link's pacing floor (the
// requests the write made times the send tick, 50 ms). Cards 1, 3, 5 and 7
// back up cards 0, 2, 4 and 6 port by port (64 pairs), master and slave
// roles; the chain writes the roles, the port's table, the montage record and
// the save, and ends with its one message. The time runs from the apply
// (slot_backInfoData) to that message; best and median of the runs.
//
// Figures (2026-12-19, this build, --runs 3): 177 requests (63+1 master
// marks, 4 master reads of 5 and 4 role-byte reads, 4 image writes of 5, the
// hardware table, 8 role writes of 5, the REDU table, montage, save, and the
// read-back's port states), floor 8,850 ms; 8,850 / 8,871 / 8,933 ms
// (1.000 / 1.002 / 1.009 x).

#include "BenchServer.h"
#include "CountingProxy.h"
#include "SendTestSupport.h"
#include "RibbonTestSupport.h"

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

QByteArray rigText()
{
    QJsonArray devices;
    for (int d = 0; d < 8; ++d)
        devices.append(QJsonObject{
            {QStringLiteral("model"), QStringLiteral("sc16")},
            {QStringLiteral("chains"), QJsonArray{QJsonObject{{QStringLiteral("out"), 0},
                                                              {QStringLiteral("model"), QStringLiteral("rc")},
                                                              {QStringLiteral("count"), 1}}}}});
    const QJsonObject root{
        {QStringLiteral("clock"), QJsonObject{{QStringLiteral("fastMissing"), true}}},
        {QStringLiteral("models"),
         QJsonObject{{QStringLiteral("sc16"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                                         {QStringLiteral("modelId"), QStringLiteral("0x6106")},
                                                         {QStringLiteral("ports"), 16}}},
                     {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                                       {QStringLiteral("modelId"), QStringLiteral("0x4101")}}}}},
        {QStringLiteral("ports"),
         QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("COM3")},
                                {QStringLiteral("maxPacket"), 512},
                                {QStringLiteral("firstSN"), QStringLiteral("SN-0001")},
                                {QStringLiteral("devices"), devices}}}}};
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
    (void)QTest::qWaitFor([&proxy] { return proxy.EquipmentTable().contains(QStringLiteral("COM3")); }, 10000);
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

    std::printf("online write: 8 cards x 16 ports on COM3 (64 pairs, master and slave roles), send tick %d ms\n",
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
        QMap<int, DeviceBaseInfo*> byId;
        for (DeviceBaseInfo* d : window->deviceList())
            byId.insert(d->getDeviceID(), d);
        auto* pairs = new QList<BackInfo*>();
        QMap<DeviceBaseInfo*, enumDevMStypeReult> roles;
        for (int m = 0; m < 8; m += 2) {
            roles.insert(byId.value(m), devMaster);
            roles.insert(byId.value(m + 1), devSlave);
            for (int p = 0; p < 16; ++p) {
                auto* b = new BackInfo;
                b->MSTComName = b->SLVComName = QStringLiteral("COM3");
                b->MSTDevice = qint8(m);
                b->SLVDevice = qint8(m + 1);
                b->MSTPort = b->SLVPort = qint8(p);
                pairs->append(b);
            }
        }
        window->slot_hotBackClicked();
        sendtest::Boxes boxes;
        proxy.reset();
        QElapsedTimer timer;
        timer.start();
        window->slot_backInfoData({{QStringLiteral("COM3"), pairs}}, roles);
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
        std::printf("online write: best %.3f x, median %.3f x the floor (goal <= 1.1)\n", ratios.first(),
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
