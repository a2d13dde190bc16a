// Start-up of the main program's link: the time from initServerLink to the
// device list, with the adapter's real wait bounds and link settings, over
// a program folder of its own that holds a copy of HalvServerProvider and
// the build's default rig. Printed beside the 7.5 s of fixed waits the
// original start-up sits out (3000 + 4000 + 500 ms); the goal is under 1 s.
//
//   bench_startup [--runs N]     (default 7)
//   bench_startup --program [--runs N]   (default 3)
//
// Two series: "cold" with no server running before the start, "warm" with
// the previous run's server still running, so the restart stops it first
// (what the program meets after an earlier session). Per run:
//   init     initServerLink returned true; the device list built right
//            then (from the table the registration brought) is counted;
//   connect  the connect-all the registration asks for has completed and
//            the device list rebuilt from it (what the program shows).
//
// --program: the real program's start beside a plain client of the same
// link, side by side in each run, both on the build's own server (warm:
// started once before the first run and left running, as the program
// leaves it). Per run:
//   client   connect-all completed and the device list read (the link alone);
//   program  from starting the process to both "start window shown" and a
//            "start window lists" line with as many ports as the client
//            lists (category tessmate.shell), the start window drawn
//            offscreen.
// The ratio program / client is the figure; the goal is within 1.25.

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
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int ConnectBoundMs = 20000;
constexpr int SpecFixedWaitsMs = 3000 + 4000 + 500;
constexpr int GoalMs = 1000;
constexpr int ProgramBoundMs = 30000;
constexpr double ProgramGoalRatio = 1.25;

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

struct ProgramRun
{
    qint64 shownMs = -1;
    qint64 listedMs = -1;
    int devices = 0;
    qint64 readyMs() const { return shownMs < 0 || listedMs < 0 ? -1 : qMax(shownMs, listedMs); }
};

// The real program, offscreen, until its start window is shown and lists
// the rig's devices; then ended by SIGTERM (its normal quit).
ProgramRun startProgram(const QString& program, int expectedDevices)
{
    ProgramRun run;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tessmate.shell.info=true"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    static const QRegularExpression lists(QStringLiteral("start window lists (\\d+) sending device"));
    QByteArray pending;
    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    const QDeadlineTimer bound(ProgramBoundMs);
    while (!bound.hasExpired() && process.state() != QProcess::NotRunning && (run.shownMs < 0 || run.listedMs < 0)) {
        process.waitForReadyRead(20);
        pending += process.readAll();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (run.shownMs < 0 && line.contains(QLatin1String("start window shown")))
                run.shownMs = clock.elapsed();
            const QRegularExpressionMatch m = lists.match(line);
            if (m.hasMatch()) {
                run.devices = m.captured(1).toInt();
                if (run.devices >= expectedDevices && expectedDevices > 0)
                    run.listedMs = clock.elapsed();
            }
        }
    }
    if (process.state() != QProcess::NotRunning) {
        ::kill(pid_t(process.processId()), SIGTERM);
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    return run;
}

// The ports with answering devices that the start window lists (one line per port).
int listedPorts(DeviceDataAdapter* adapter)
{
    QList<DeviceBaseInfo*> devices;
    adapter->updateDeviceList(&devices);
    QStringList ports;
    for (const DeviceBaseInfo* device : qAsConst(devices)) {
        if (device->getDevConnectCount() != 0 && !ports.contains(device->getCommPortName()))
            ports.append(device->getCommPortName());
    }
    qDeleteAll(devices);
    return ports.size();
}

double medianOf(QVector<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

int programSeries(int runs, const QMap<int, DeviceCapability*>& capabilities)
{
    const QString serverName = DeviceDataAdapter::serverProgramName();
    const QString serverPath = QStringLiteral(TESSMATE_BIN_DIR "/") + serverName + QLatin1Char('/')
                               + ProcessControl::executableName(serverName);
    const QString program
        = QStringLiteral(TESSMATE_BIN_DIR "/") + ProcessControl::executableName(QStringLiteral("Tessmate"));
    if (!QFileInfo(program).isExecutable() || !QFileInfo(serverPath).isExecutable()) {
        std::fprintf(stderr, "bench_startup: no %s or %s\n", qPrintable(program), qPrintable(serverPath));
        return 1;
    }
    // The server a previous session left running, and the ports it lists.
    startOnce(serverPath, capabilities);
    int expected = 0;
    {
        DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
        adapter->setLinkWaits(DeviceDataAdapter::LinkWaits());
        adapter->setDeviceCapabilityMap(capabilities);
        if (adapter->initServerLink(serverPath)) {
            QObject::connect(adapter, &DeviceDataAdapter::signals_completeConnectAllController, adapter,
                             [&](void*, EventArgs*) { expected = listedPorts(adapter); });
            const QDeadlineTimer bound(ConnectBoundMs);
            while (expected == 0 && !bound.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            adapter->unRegisterServer();
        }
        DeviceDataAdapter::deleteInstance();
    }
    std::printf("bench_startup --program: the program to its start window drawn and listing %d port(s), beside "
                "a plain client's connect and list, warm server, %d runs\n",
                expected, runs);
    QVector<qint64> client;
    QVector<qint64> shown;
    QVector<qint64> ready;
    QVector<double> ratios;
    int failed = 0;
    for (int i = 0; i < runs; ++i) {
        const Run link = startOnce(serverPath, capabilities);
        const ProgramRun start = startProgram(program, expected);
        if (!link.linked || link.connectMs <= 0 || start.readyMs() < 0) {
            ++failed;
            std::printf("  run %d failed: client %lld ms, program shown %lld ms, listed %lld ms (%d)\n", i + 1,
                        static_cast<long long>(link.connectMs), static_cast<long long>(start.shownMs),
                        static_cast<long long>(start.listedMs), start.devices);
            continue;
        }
        client << link.connectMs;
        shown << start.shownMs;
        ready << start.readyMs();
        ratios << double(start.readyMs()) / double(link.connectMs);
        std::printf("  run %d: client %5lld ms (%d devices); program shown %5lld ms, listed %5lld ms -> ratio %.2f\n",
                    i + 1, static_cast<long long>(link.connectMs), link.devicesAtConnect,
                    static_cast<long long>(start.shownMs), static_cast<long long>(start.listedMs), ratios.last());
        std::fflush(stdout);
    }
    std::printf("client   %s\n", qPrintable(figures(client)));
    std::printf("shown    %s\n", qPrintable(figures(shown)));
    std::printf("program  %s\n", qPrintable(figures(ready)));
    QVector<double> sorted = ratios;
    std::sort(sorted.begin(), sorted.end());
    std::printf("ratio    median %.2f  min %.2f  max %.2f   goal: within %.2f   (%d of %d runs failed)\n",
                medianOf(ratios), sorted.value(0, -1), sorted.value(sorted.size() - 1, -1), ProgramGoalRatio, failed,
                runs);
    std::fflush(stdout);
    stopServers(QStringLiteral(TESSMATE_BIN_DIR));
    return failed == runs ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = -1;
    bool programMode = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--program") == 0)
            programMode = true;
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = qMax(1, std::atoi(argv[i + 1]));
    }
    if (runs < 0)
        runs = programMode ? 3 : 7;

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

    if (programMode) {
        const int code = programSeries(runs, capabilities);
        stopServers(programFolder);
        DeviceCapabilityCollection::deleteInstance();
        return code;
    }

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
