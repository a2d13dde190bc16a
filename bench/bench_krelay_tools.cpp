// Two halves, --runs each, best and medians:
//  - firmware: a 4 MiB program image on a device of the rig through the
//    plug-in's update driver (loadProgramAcc: the devices handed over, the
//    folder started, each progress report turned into the processing
//    dialog's record and text, the one end), beside the loader's own run of
//    the same package on the same link, after one untimed write. The driver
//    adds the progress records (one per whole percent) and their texts.
//    Goal: within 1.1x.
//  - backup: a 2 MiB backup (a receiving card with a 2 MiB large area) taken
//    through the dialogs' operations, saved as the backup dialog saves it and
//    restored whole from the saved file as the restore dialog reads it,
//    beside the raw round trips of the very requests both sent (read from the
//    rig's request log, one after another through a request lane) and a
//    QFile::copy of the file. The waits that model the device are off;
//    time-outs keep their real length. Goal: within 1.2x.
//
//   bench_krelay_tools [--part BYTES] [--runs N] [--half firmware|backup]
//                      (defaults 1024, 5, both)

#include "FirmwareBenchLink.h"
#include "KRelayBenchSupport.h"
#include "fixtures/FirmwareTestSupport.h"

#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "SendCardforKrelayAccessor.h"
#include "ToolDialogApply.h"
#include "systemParas.h"

#include "DeviceBaseInfo.h"
#include "NLoadprogram.h"
#include "ST_OperationRes.h"
#include "ToolDialogRules.h"
#include "loadProgramAcc.h"

#include "LinkSettings.h"
#include "PaxServerMessageProxy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace krelay;

using namespace FirmwareTest;

namespace {

using FirmwareBench::Link;
using FirmwareBench::Port;
using FirmwareBench::ImageBytes;

DeviceBaseInfo device()
{
    return DeviceBaseInfo(0x0101, Port, 0, true, 2);
}

// ms of the loader's own run; -1 when it failed.
qint64 loaderRun(Link& link, const QString& package)
{
    Kv::Load::NLoadprogram loader(link.proxy());
    // The entry the driver hands over for the same device.
    loader.setUpdataDevList({ToolDialogRules::loadEntry(device())});
    QEventLoop loop;
    bool ended = false;
    bool ok = false;
    QObject::connect(&loader, &Kv::Load::NLoadprogram::signal_upDataResult, &loop, [&](bool result) {
        ok = result;
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    if (loader.update(package) != 4)
        return -1;
    if (!ended)
        loop.exec();
    return ok ? t.elapsed() : -1;
}

// ms of the driver's update, from the start to its end; -1 when it failed.
qint64 driverRun(Link& link, const QString& package, int* records)
{
    loadProgramAcc driver(link.proxy());
    driver.setUpdataDevList({device()});
    QEventLoop loop;
    bool ended = false;
    bool ok = false;
    int shown = 0;
    QString last;
    QObject::connect(&driver, &loadProgramAcc::signal_NotifyCompletedApply, &loop,
                     [&](ST_OperationRes result) {
                         ++shown;
                         last = result.m_strMessage; // what the processing dialog would show
                     });
    QObject::connect(&driver, &loadProgramAcc::signal_CompletedUpdate, &loop, [&](bool result) {
        ok = result;
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    driver.update(package);
    if (!ended)
        loop.exec();
    *records = shown;
    return ok && !last.isEmpty() ? t.elapsed() : -1;
}

// ---- backup half ----------------------------------------------------------------------

int backupHalf(int runs)
{
    constexpr int Kib = 2048;
    KRelayTest::Environment env;
    if (!env.setUp(1.0)) {
        std::fprintf(stderr, "bench_krelay_tools: no environment\n");
        return 1;
    }
    KRelayTimeScale::setModelledWaits(false);
    LinkSettings::reset(); // the link as shipped
    KRelayTest::Descriptions descriptions;
    const auto capabilities = descriptions.load();
    KRelayTest::ProgramFolder folder;
    if (!folder.create(KRelayBench::rigWithBackupCard(Kib))) {
        std::fprintf(stderr, "bench_krelay_tools: no server folder\n");
        return 1;
    }
    KRelayGlobals::setOnline(true);
    DeviceDataAdapterForKrelay::ParasMap map;
    DeviceDataAdapterForKrelay* adapter = KRelayBench::connectPlugin(capabilities, folder, map);
    DeviceSendCardParas* device = map.value(QStringLiteral("COM5")).value(0, nullptr);
    QTemporaryDir files;
    const QString temporary = files.filePath(QStringLiteral("model.pbk"));
    const QString saved = files.filePath(QStringLiteral("CorvaPX_1.pbk"));
    const QString copied = files.filePath(QStringLiteral("copy.pbk"));
    adapter->getSendCardAccessor()->setBackupFilePath(temporary);
    const int model = device && device->getDeviceCapability() ? int(device->getDeviceCapability()->ModelID) : -1;
    if (!device || !device->getSystemParas() || model < 0) {
        std::fprintf(stderr, "bench_krelay_tools: no COM5 device\n");
        return 1;
    }
    QVector<double> plugin;
    QVector<double> bare;
    qint64 fileBytes = 0;
    int requests = 0;
    for (int i = 0; i < runs; ++i) {
        KRelayTest::clearRequestLog();
        const double backup = KRelayBench::operation(adapter, [&] { return ToolDialogApply::startOneKeyBackup(device); });
        const QVector<RigLogEntry> backupLog = KRelayTest::requestsOf(QStringLiteral("COM5"));
        QElapsedTimer t;
        t.start();
        QFile::remove(saved);
        QString why;
        const bool savedOk = ToolDialogRules::copyWhole(temporary, saved, &why);
        const double save = t.nsecsElapsed() / 1e6;
        KRelayTest::clearRequestLog();
        t.restart();
        QByteArray bytes;
        const bool readOk = ToolDialogRules::readRestoreFile(saved, model, &bytes) == ToolDialogRules::RestoreFileError::None;
        device->getSystemParas()->setRestoreFileBytes(bytes);
        const double read = t.nsecsElapsed() / 1e6;
        const double restore =
            readOk ? KRelayBench::operation(adapter, [&] { return ToolDialogApply::restoreConfig(device, 0); }) : -1;
        const QVector<RigLogEntry> restoreLog = KRelayTest::requestsOf(QStringLiteral("COM5"));
        if (backup < 0 || !savedOk || restore < 0) {
            std::fprintf(stderr, "bench_krelay_tools: backup run %d failed (backup %.1f, save %s, restore %.1f)\n", i,
                         backup, qPrintable(why), restore);
            return 1;
        }
        fileBytes = QFileInfo(saved).size();
        requests = backupLog.size() + restoreLog.size();
        const double rawBackup = KRelayBench::replay(adapter->getServerProxy(), backupLog);
        QFile::remove(copied);
        t.restart();
        QFile::copy(temporary, copied);
        const double copy = t.nsecsElapsed() / 1e6;
        const double rawRestore = KRelayBench::replay(adapter->getServerProxy(), restoreLog);
        const double through = backup + save + read + restore;
        const double beside = rawBackup + copy + rawRestore;
        plugin << through;
        bare << beside;
        std::printf("run %d: backup %.1f + save %.1f + read %.1f + restore %.1f = %.1f ms; raw %.1f + copy %.1f + raw "
                    "%.1f = %.1f ms\n",
                    i, backup, save, read, restore, through, rawBackup, copy, rawRestore, beside);
        std::fflush(stdout);
    }
    std::sort(plugin.begin(), plugin.end());
    std::sort(bare.begin(), bare.end());
    const double medianPlugin = plugin.at(plugin.size() / 2);
    const double medianBare = bare.at(bare.size() / 2);
    std::printf("backup of %d KiB saved (%lld bytes) and restored whole, %d requests, %d runs\n", Kib,
                static_cast<long long>(fileBytes), requests, runs);
    std::printf("  through the dialogs' operations, median   %10.1f ms\n", medianPlugin);
    std::printf("  raw round trips and QFile::copy, median   %10.1f ms\n", medianBare);
    std::printf("  plug-in / raw, medians (goal <= 1.2)      %10.3f\n", medianBare > 0 ? medianPlugin / medianBare : 0.0);
    std::printf("  plug-in / raw, best                       %10.3f\n", bare.first() > 0 ? plugin.first() / bare.first() : 0.0);
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : map)
        qDeleteAll(port);
    folder.killServers();
    return 0;
}

int firmwareHalf(int part, int runs);

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const char* name, int fallback) {
        const int at = args.indexOf(QString::fromLatin1(name));
        return at > 0 && at + 1 < args.size() ? qMax(1, args.at(at + 1).toInt()) : fallback;
    };
    const int part = qBound(512, option("--part", 1024), 60000);
    const int runs = option("--runs", 5);
    const int halfAt = args.indexOf(QStringLiteral("--half"));
    const QString half = halfAt > 0 && halfAt + 1 < args.size() ? args.at(halfAt + 1) : QString();
    qRegisterMetaType<ST_AdapterSetting>();
    if (half == QLatin1String("firmware"))
        return firmwareHalf(part, runs);
    if (half == QLatin1String("backup"))
        return backupHalf(runs);
    // Each half in a process of its own: the link keeps the socket folder it
    // first opened.
    int failed = 0;
    for (const char* name : {"firmware", "backup"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {QStringLiteral("--half"), QString::fromLatin1(name), QStringLiteral("--part"),
                                                QString::number(part), QStringLiteral("--runs"), QString::number(runs)});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}

namespace {

int firmwareHalf(int part, int runs)
{
    FirmwareBench::Setup setup;
    if (!setup.open("bench_krelay_tools", QByteArray::fromHex("04000002"), "bench tools", 6, part))
        return 1;
    Link& link = setup.link;
    const QString& folder = setup.package;
    qint64 bestLoader = -1;
    qint64 bestDriver = -1;
    int records = 0;
    QVector<qint64> loaders;
    QVector<qint64> drivers;
    // One write untimed first: the simulated rig saves a copy of its whole
    // state, the flash written so far with it, while the writes go on. The
    // first writes of all run while that is still small, up to 2 s faster,
    // and one road's alone would stand as the best.
    if (loaderRun(link, folder) < 0) {
        std::fprintf(stderr, "bench_krelay_tools: the first write failed\n");
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        // Turn about, so that neither side always runs on a warmer link.
        qint64 loader = -1;
        qint64 driver = -1;
        if (i % 2 == 0) {
            loader = loaderRun(link, folder);
            driver = driverRun(link, folder, &records);
        } else {
            driver = driverRun(link, folder, &records);
            loader = loaderRun(link, folder);
        }
        if (loader < 0 || driver < 0) {
            std::fprintf(stderr, "bench_krelay_tools: run %d failed (loader %lld ms, driver %lld ms)\n", i,
                         static_cast<long long>(loader), static_cast<long long>(driver));
            return 1;
        }
        bestLoader = bestLoader < 0 ? loader : std::min(bestLoader, loader);
        bestDriver = bestDriver < 0 ? driver : std::min(bestDriver, driver);
        loaders << loader;
        drivers << driver;
        std::printf("run %d: driver %lld ms (%d progress records), loader %lld ms\n", i,
                    static_cast<long long>(driver), records, static_cast<long long>(loader));
    }
    std::printf("4 MiB image, parts of %d bytes, %d runs\n", part, runs);
    std::printf("  update through the driver        %8lld ms\n", static_cast<long long>(bestDriver));
    std::printf("  the loader's own run             %8lld ms\n", static_cast<long long>(bestLoader));
    std::printf("  driver / loader, best (goal <= 1.1)   %8.3f\n",
                bestLoader > 0 ? double(bestDriver) / double(bestLoader) : 0.0);
    std::sort(loaders.begin(), loaders.end());
    std::sort(drivers.begin(), drivers.end());
    const qint64 medianLoader = loaders.at(loaders.size() / 2);
    std::printf("  driver / loader, medians              %8.3f\n",
                medianLoader > 0 ? double(drivers.at(drivers.size() / 2)) / double(medianLoader) : 0.0);
    return 0;
}

} // namespace
