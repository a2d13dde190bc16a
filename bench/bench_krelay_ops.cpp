// Figures of the video processor's operations against a copy of the server
// program with the plug-in's rig:
//  - a refresh of the 16-port processor (COM6),
//  - a parameter apply (tag 53) of the device-type-1 processor (COM7),
//  - a backup of 2 MiB (COM5, a receiving card with a 2 MiB large area;
//    --backup-kib N for another size, 0 leaves it out),
// each beside the raw round trips of the very requests it sent (read from
// the rig's request log) sent one after another through a request lane.
// The waits that model the device (picture and splice settling, the backup
// being prepared) are switched off; time-outs keep their real length.
// Goal: each within 1.2x.
//
//   bench_krelay_ops [--runs N] [--backup-kib N]     (default 3, 2048)

#include "KRelayBenchSupport.h"

#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "PaxServerMessageProxy.h"
#include "SendCardforKrelayAccessor.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace krelay;

using namespace KRelayTest;
using KRelayBench::median;
using KRelayBench::waitFor;

namespace {

// One operation through the apply worker; ms to its end, or -1.
double operation(DeviceDataAdapterForKrelay* adapter, const ST_AdapterSetting& setting)
{
    return KRelayBench::operation(adapter, [&] { return adapter->queueAdapterSetting(setting); });
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 3;
    const int at = app.arguments().indexOf(QStringLiteral("--runs"));
    if (at > 0 && at + 1 < app.arguments().size())
        runs = qMax(1, app.arguments().at(at + 1).toInt());
    qRegisterMetaType<ST_AdapterSetting>();
    int backupKib = 2048;
    const int kibAt = app.arguments().indexOf(QStringLiteral("--backup-kib"));
    if (kibAt > 0 && kibAt + 1 < app.arguments().size())
        backupKib = qMax(0, app.arguments().at(kibAt + 1).toInt());

    Environment env;
    // Time-outs as shipped; only the modelled device waits go.
    if (!env.setUp(1.0)) {
        std::fprintf(stderr, "no environment\n");
        return 1;
    }
    KRelayTimeScale::setModelledWaits(false);
    LinkSettings::reset(); // the link as shipped
    Descriptions descriptions;
    const auto capabilities = descriptions.load();
    ProgramFolder folder;
    if (!folder.create(KRelayBench::rigWithBackupCard(backupKib))) {
        std::fprintf(stderr, "no server folder\n");
        return 1;
    }
    KRelayGlobals::setOnline(true);
    DeviceDataAdapterForKrelay::ParasMap map;
    DeviceDataAdapterForKrelay* adapter = KRelayBench::connectPlugin(capabilities, folder, map);
    QTemporaryDir files;
    adapter->getSendCardAccessor()->setBackupFilePath(files.filePath(QStringLiteral("bench.pbk")));

    struct Case
    {
        const char* name;
        QString port;
        enum_TagApply tag;
        bool flag;
    };
    const Case cases[] = {{"refresh, 16 ports", QStringLiteral("COM6"), Tag_RefreshDevice, false},
                          {"apply (tag 53), device type 1", QStringLiteral("COM7"), Tag_ApplyConfigFile, false},
                          {"backup", QStringLiteral("COM5"), Tag_OneKeyBackup, true}};
    for (const Case& c : cases) {
        if (c.tag == Tag_OneKeyBackup && backupKib == 0)
            continue;
        DeviceSendCardParas* device = map.value(c.port).value(0, nullptr);
        if (!device) {
            std::fprintf(stderr, "no %s device\n", qPrintable(c.port));
            return 1;
        }
        QVector<double> plugin;
        QVector<double> lane;
        int requests = 0;
        for (int i = 0; i < runs; ++i) {
            ST_AdapterSetting setting;
            setting.m_eTagApply = c.tag;
            setting.m_eRollbackType = Rollback_None;
            setting.m_pDeviceParas = device;
            setting.m_device = device->getDeviceBaseInfo();
            setting.m_bValue = c.flag;
            clearRequestLog();
            double ms = -1;
            if (c.tag == Tag_ApplyConfigFile) {
                bool ended = false;
                auto conn = QObject::connect(adapter->getSettingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter,
                                             [&](const ST_AdapterSetting&, bool success) { ended = true; ms = success ? 0 : -1; });
                QElapsedTimer t;
                t.start();
                adapter->applyDevices({device});
                waitFor([&] { return ended; }, 120000);
                if (ms == 0)
                    ms = t.nsecsElapsed() / 1e6;
                QObject::disconnect(conn);
            } else {
                ms = operation(adapter, setting);
            }
            const QVector<RigLogEntry> log = requestsOf(c.port);
            requests = log.size();
            plugin << ms;
            lane << KRelayBench::replay(adapter->getServerProxy(), log);
        }
        const double p = median(plugin);
        const double l = median(lane);
        std::printf("%s%s: through the plug-in %.1f ms, the raw round trips of its %d requests %.1f ms, ratio %.3f "
                    "(goal <= 1.2), runs %d\n",
                    c.name, c.tag == Tag_OneKeyBackup ? qPrintable(QStringLiteral(" of %1 KiB").arg(backupKib)) : "", p, requests, l, l > 0 ? p / l : 0.0, runs);
        std::fflush(stdout);
    }
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : map)
        qDeleteAll(port);
    folder.killServers();
    return 0;
}
