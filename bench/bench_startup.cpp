// Start-up of the main program's link: the time from initServerLink to the
// device list, with the adapter's real wait bounds and link settings, over
// a program folder of its own that holds a copy of HalvServerProvider and
// the build's default rig. Printed beside the 7.5 s of fixed waits the
// original start-up sits out (3000 + 4000 + 500 ms); the goal is under 1 s.
//
//   bench_startup [--runs N]     (default 7)
//
// Two series: "cold" with no server running before the start, "warm" with
// the previous run's server still running, so the restart stops it first
// (what the program meets after an earlier session). Per run:
//   init     initServerLink returned true; the device list built right
//            then (from the table the registration brought) is counted;
//   connect  the connect-all the registration asks for has completed and
//            the device list rebuilt from it (what the program shows).

#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceDataAdapter.h"
#include "EventArgs.h"
#include "ProcessControl.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int ConnectBoundMs = 20000;
constexpr int SpecFixedWaitsMs = 3000 + 4000 + 500;
constexpr int GoalMs = 1000;

struct Run
{
    bool linked = false;
    qint64 initMs = -1;
    int devicesAtInit = 0;
    qint64 connectMs = -1;
    int devicesAtConnect = 0;
};

bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    bool any = false;
    while (it.hasNext()) {
        const QString source = it.next();
        const QString dest = QDir(to).filePath(QDir(from).relativeFilePath(source));
        QDir().mkpath(QFileInfo(dest).path());
        if (!QFile::copy(source, dest))
            return false;
        QFile::setPermissions(dest, QFile::permissions(source));
        any = true;
    }
    return any;
}

// The models of the default rig: sending card 0x0101 and video processor
// 0x1103, 4 Ethernet ports each.
QMap<int, DeviceCapability*> loadCapabilities(const QString& folder)
{
    QDir().mkpath(folder);
    const struct { int id; int type; } models[] = {{0x0101, 0}, {0x1103, 1}};
    for (const auto& m : models) {
        const QString xml =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n <Version>4.4</Version>\n"
                           " <Name>model %1</Name>\n <ModelID>%2</ModelID>\n <DeviceType>%3</DeviceType>\n"
                           " <sendProperty>\n  <SupportScreen>true</SupportScreen>\n  <NetPortCount>4</NetPortCount>\n"
                           " </sendProperty>\n</DeviceCapability>\n")
                .arg(m.id, 4, 16, QLatin1Char('0'))
                .arg(m.id)
                .arg(m.type);
        QFile file(QDir(folder).filePath(QStringLiteral("model_%1.xml").arg(m.id, 4, 16, QLatin1Char('0'))));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(xml.toUtf8());
    }
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::createInstance(folder);
    return collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability*>();
}

int deviceCount(DeviceDataAdapter* adapter)
{
    QList<DeviceBaseInfo*> devices;
    adapter->updateDeviceList(&devices);
    const int n = devices.size();
    qDeleteAll(devices);
    return n;
}

void stopServers(const QString& programFolder)
{
    const QString name = ProcessControl::executableName(DeviceDataAdapter::serverProgramName());
    for (const ProcessEntry& e : ProcessControl::findByNameUnder(name, programFolder))
        ProcessControl::terminate(e.pid, 2000);
}

Run startOnce(const QString& serverPath, const QMap<int, DeviceCapability*>& capabilities)
{
    Run run;
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->setLinkWaits(DeviceDataAdapter::LinkWaits());
    adapter->setDeviceCapabilityMap(capabilities);
    QElapsedTimer clock;
    bool connected = false;
    QObject::connect(adapter, &DeviceDataAdapter::signals_completeConnectAllController, adapter,
                     [&](void*, EventArgs*) {
                         if (connected)
                             return;
                         connected = true;
                         run.devicesAtConnect = deviceCount(adapter);
                         run.connectMs = clock.elapsed();
                     });
    clock.start();
    run.linked = adapter->initServerLink(serverPath);
    run.devicesAtInit = deviceCount(adapter);
    run.initMs = clock.elapsed();
    const QDeadlineTimer bound(ConnectBoundMs);
    while (run.linked && !connected && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    adapter->unRegisterServer();
    DeviceDataAdapter::deleteInstance();
    return run;
}

QString figures(QVector<qint64> ms)
{
    ms.erase(std::remove(ms.begin(), ms.end(), qint64(-1)), ms.end());
    if (ms.isEmpty())
        return QStringLiteral("no figures");
    std::sort(ms.begin(), ms.end());
    const int n = ms.size();
    const double median = n % 2 ? double(ms.at(n / 2)) : (ms.at(n / 2 - 1) + ms.at(n / 2)) / 2.0;
    return QStringLiteral("median %1 ms  min %2 ms  max %3 ms")
        .arg(median, 7, 'f', 1)
        .arg(ms.first(), 5)
        .arg(ms.last(), 5);
}

void series(const char* name, bool warm, int runs, const QString& serverPath,
            const QMap<int, DeviceCapability*>& capabilities)
{
    const QString programFolder = DeviceDataAdapter::programFolderOf(serverPath);
    QVector<qint64> init;
    QVector<qint64> connect;
    int failed = 0;
    int devices = -1;
    if (warm) // the server a previous session left running
        startOnce(serverPath, capabilities);
    for (int i = 0; i < runs; ++i) {
        if (!warm)
            stopServers(programFolder);
        const Run run = startOnce(serverPath, capabilities);
        if (!run.linked || run.connectMs < 0) {
            ++failed;
            continue;
        }
        init << run.initMs;
        connect << run.connectMs;
        devices = run.devicesAtConnect;
        std::printf("  %s run %d: init %5lld ms (%d devices), connect %5lld ms (%d devices)\n", name, i + 1,
                    static_cast<long long>(run.initMs), run.devicesAtInit, static_cast<long long>(run.connectMs),
                    run.devicesAtConnect);
    }
    std::printf("%-5s init     %s\n", name, qPrintable(figures(init)));
    std::printf("%-5s connect  %s   (%d devices, %d of %d runs failed)\n", name, qPrintable(figures(connect)),
                devices, failed, runs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = 7;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = qMax(1, std::atoi(argv[i + 1]));
    }

    // A private socket folder, data folder and server title: nothing meets
    // a server or client of another run.
    QTemporaryDir runtime;
    QTemporaryDir data;
    QTemporaryDir files;
    if (!runtime.isValid() || !data.isValid() || !files.isValid()
        || !QFile::setPermissions(runtime.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        std::fprintf(stderr, "bench_startup: no temporary folders\n");
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("TESSMATE_SERVER_TITLE",
            (QStringLiteral("tessmate-bench-startup-") + QUuid::createUuid().toString(QUuid::WithoutBraces)).toUtf8());

    QCoreApplication app(argc, argv);

    const QString programFolder = files.filePath(QStringLiteral("program"));
    const QString serverName = DeviceDataAdapter::serverProgramName();
    if (!copyFolder(QStringLiteral(TESSMATE_BIN_DIR "/") + serverName, QDir(programFolder).filePath(serverName))) {
        std::fprintf(stderr, "bench_startup: cannot copy %s\n", TESSMATE_BIN_DIR "/HalvServerProvider");
        return 1;
    }
    const QString serverPath =
        QDir(programFolder).filePath(serverName + QLatin1Char('/') + ProcessControl::executableName(serverName));
    const QMap<int, DeviceCapability*> capabilities = loadCapabilities(files.filePath(QStringLiteral("Devices")));

    std::printf("bench_startup: initServerLink to the device list, default rig, default wait bounds, %d runs\n",
                runs);
    series("cold", false, runs, serverPath, capabilities);
    series("warm", true, runs, serverPath, capabilities);
    std::printf("fixed waits of the original start-up: %d ms (3000 + 4000 + 500) before the registration; "
                "goal: under %d ms\n",
                SpecFixedWaitsMs, GoalMs);
    stopServers(programFolder);
    DeviceCapabilityCollection::deleteInstance();
    return 0;
}
