// The main program against hostile monitor servers, and the monitor server
// against stalled peers.
//
// 1. The main window as the program builds it (offscreen), its Monitor tab
//    opened and its hint clicked as a user does, against a monitor server
//    on this machine that answers the start and one full refresh and is then
//    set loose, for S seconds in each of three modes: an endless frame of
//    the largest length, a flood of valid 4 MiB answers of four kinds, and a
//    stall (requests read, nothing answered). Per mode: the connections the
//    program made after the server was set loose (goal: at most 10), the
//    program's CPU time as a share of one core without the server's own
//    thread (goal: under 10 %), and whether the status line ever said
//    "实时监控刷新成功!" meanwhile (goal: never).
// 2. The monitor server (statushost, started from the build's program
//    folder with a runtime folder of its own) under 30 peers that each send
//    the start of a 64 MiB frame and stall: its peak resident size (goal:
//    under 256 MB) and how many of them it dropped before their frames' time
//    ran out.
// 3. The same monitor server under 30 peers that each send a configuration
//    of 400 screens (answer 0 echoes it to every client, about 0.5 MB) and
//    never read: its peak resident size (goal: under 256 MB) and how many
//    of them it dropped for their unread answers.
//
//   bench_monitor_hostile [--seconds S] [--only NAME]   (default 60 s per mode)
//
// A figure that misses its goal is marked MISSED; a last line sums them up.

#include "fixtures/HostileMonitorServer.h"
#include "fixtures/MonitorPeers.h"
#include "fixtures/PeakResident.h"
#include "fixtures/RibbonTestSupport.h"

#include "KvTabWidget.h"
#include "LabelEx.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "MonitorHub.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProcessControl.h"
#include "ProcessInitiation.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "SerializeController.h"
#include "SocketPackageData.h"
#include "StatusModelController.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include <dirent.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace monitorhub;

namespace {

const QString Refreshed = QStringLiteral("实时监控刷新成功!");
constexpr int MostReconnects = 10;
constexpr double MostCpuPercent = 10.0;
constexpr qint64 MostPeakMiB = 256;
constexpr int StalledPeers = 30;

void say(const QString& text)
{
    std::printf("%s\n", qUtf8Printable(text));
    std::fflush(stdout);
}

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool spinUntil(const std::function<bool()>& ready, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.hasExpired(ms))
            return false;
        spin(10);
    }
    return true;
}

double seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The process's CPU time without the hostile server's thread, whose
// sending is not the program's work.
double programCpuSeconds(pthread_t server)
{
    clockid_t serverClock;
    const double theirs = pthread_getcpuclockid(server, &serverClock) == 0 ? seconds(serverClock) : 0.0;
    return seconds(CLOCK_PROCESS_CPUTIME_ID) - theirs;
}

QByteArray answerFrame(enum_socket_cmd_Type command, const QByteArray& payload)
{
    return MonitorFrameBuffer::frame(
        SocketPackageData::forPayload(uchar(command), payload).packSendRequest(uchar(command)));
}

QByteArray screenAnswer()
{
    StatusModelController model;
    auto* screen = new ScreenUnitModelData;
    screen->setStrScreenName(QStringLiteral("hall"));
    QList<ScreenUnitModelData*> screens{screen};
    model.getScreenModeData()->setListScreenUnitModelData(screens, false);
    SerializeController serializer;
    serializer.modelController = &model;
    return answerFrame(Cmd_ScreenData, serializer.serializeServerMonitorData(Cmd_ScreenData));
}

QByteArray bulkAnswer(enum_socket_cmd_Type command, int bytes)
{
    QByteArray payload("{}");
    payload.insert(1, QByteArray(bytes, ' '));
    return answerFrame(command, payload);
}

struct Mode
{
    QString name;
    std::function<void(HostileMonitorServer*)> setUp;
};

// One mode against a fresh main window; true when it met every goal.
bool runMode(const Mode& mode, int secondsEach)
{
    HostileMonitorServer server;
    server.answers.insert(Cmd_ReconnectDevice, answerFrame(Cmd_ReconnectDevice, "{}"));
    server.answers.insert(Cmd_ScreenData, screenAnswer());
    mode.setUp(&server);
    server.lifetimeMs = (secondsEach + 60) * 1000;
    if (!server.listen()) {
        say(QStringLiteral("%1: cannot listen").arg(mode.name));
        return false;
    }
    MainWindow window(nullptr);
    window.resize(1600, 1000);
    window.show();
    bool started = false;
    QObject::connect(&window, &MainWindow::signal_monitorServiceStarted, [&started](bool ok) { started = ok; });
    window.widgets().toolTabWidget()->setCurrentIndex(
        window.widgets().toolTabWidget()->indexOf(window.widgets().monitorWidget()));
    MonitorHub* hub = window.widgets().monitorHub();
    LabelEx* hint = nullptr;
    for (LabelEx* label : hub ? hub->findChildren<LabelEx*>() : QList<LabelEx*>()) {
        if (label->text().contains(QStringLiteral("获取监控数据")))
            hint = label;
    }
    if (!hint || !hub->realTimePage()) {
        say(QStringLiteral("%1: no monitoring hint to click").arg(mode.name));
        return false;
    }
    QTest::mouseClick(hint, Qt::LeftButton);
    if (!spinUntil([&] { return started; }, MonitorServiceController::ServerStartBoundMs + 5000)
        || !spinUntil([&] { return window.statusText() == Refreshed; }, 10000)) {
        say(QStringLiteral("%1: the first refresh did not come (status: %2)").arg(mode.name, window.statusText()));
        return false;
    }
    hub->realTimePage()->setProperty("waitTimeout", 1000);
    PushButtonEx* refresh = nullptr;
    for (PushButtonEx* button : hub->realTimePage()->findChildren<PushButtonEx*>()) {
        if (button->property("class").toString() == QLatin1String("RefreshPushBtnActive"))
            refresh = button;
    }
    const int before = server.connections();
    // The first refresh's status stands until the program sees the fault:
    // only a "refreshed" after another status counts, or one that never went.
    bool left = false;
    bool saidRefreshed = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (window.statusText() != Refreshed)
            left = true;
        else if (left)
            saidRefreshed = true;
    });
    // The user asks again now and then, as the flood goes on.
    QTimer user;
    user.setInterval(10000);
    QObject::connect(&user, &QTimer::timeout, [refresh] {
        if (refresh && refresh->isEnabled())
            refresh->click();
    });
    const double cpuBefore = programCpuSeconds(server.threadHandle());
    QElapsedTimer wall;
    wall.start();
    server.setLoose();
    watch.start();
    user.start();
    QTimer::singleShot(qMin(2000, secondsEach * 500), refresh, [refresh] { refresh->click(); });
    spin(secondsEach * 1000);
    watch.stop();
    user.stop();
    saidRefreshed = saidRefreshed || !left;
    const double cpu = programCpuSeconds(server.threadHandle()) - cpuBefore;
    const double share = 100.0 * cpu / (wall.elapsed() / 1000.0);
    const int reconnects = server.connections() - before;
    const bool ok = reconnects <= MostReconnects && share < MostCpuPercent && !saidRefreshed;
    say(QStringLiteral("%1: %2 connections in %3 s (goal <= %4), %5 MiB sent, CPU %6 % of a core (goal < %7 %), "
                       "status said refreshed: %8 (goal: never)%9")
            .arg(mode.name, -22)
            .arg(reconnects)
            .arg(secondsEach)
            .arg(MostReconnects)
            .arg(server.sent() / (1024.0 * 1024.0), 0, 'f', 0)
            .arg(share, 0, 'f', 1)
            .arg(MostCpuPercent, 0, 'f', 0)
            .arg(saidRefreshed ? QStringLiteral("yes") : QStringLiteral("no"))
            .arg(ok ? QString() : QStringLiteral("  MISSED")));
    return ok;
}

qint64 peakResidentKiB(qint64 pid)
{
    const qint64 bytes = peakResident(pid);
    return bytes < 0 ? -1 : bytes / 1024;
}

// Starts the monitor server from the build's program folder; its socket
// path, empty (and said) when it does not listen.
QString startHost(QProcess* process, const QString& binDir, const QString& figure)
{
    const QString host
        = binDir + QStringLiteral("/zizezizAderod/") + ProcessControl::executableName(QStringLiteral("statushost"));
    process->setProgram(host);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(10000)) {
        say(QStringLiteral("%1: cannot start %2").arg(figure, host));
        return QString();
    }
    const QString path = MonitorSocketName::path();
    if (!spinUntil([&] { return StalledMonitorPeer(path).connected(); }, 15000)) {
        say(QStringLiteral("%1: the monitor server does not listen at %2").arg(figure, path));
        return QString();
    }
    return path;
}

void stopHost(QProcess* process)
{
    process->terminate();
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(5000);
    }
}

// The line of a peak figure; whether it met the goal.
bool sayPeak(const QString& what, qint64 peakKiB, qint64 beforeKiB, int dropped, qint64 ms)
{
    const bool ok = peakKiB >= 0 && peakKiB / 1024 < MostPeakMiB;
    say(QStringLiteral("%1: monitor server peak %2 MiB (was %3 MiB; goal < %4 MB), %5 dropped within %6 s%7")
            .arg(what)
            .arg(peakKiB / 1024)
            .arg(beforeKiB / 1024)
            .arg(MostPeakMiB)
            .arg(dropped)
            .arg(ms / 1000.0, 0, 'f', 1)
            .arg(ok ? QString() : QStringLiteral("  MISSED")));
    return ok;
}

bool runStalledPeers(const QString& binDir)
{
    QProcess process;
    const QString path = startHost(&process, binDir, QStringLiteral("stalled peers"));
    if (path.isEmpty())
        return false;
    const qint64 before = peakResidentKiB(process.processId());
    QByteArray frame = HostileMonitorServer::lengthField(MonitorFrameBuffer::MaxFrameLength);
    frame += QByteArray(int(MonitorFrameBuffer::MaxFrameLength) - 1, 'x');
    std::vector<std::unique_ptr<StalledMonitorPeer>> peers;
    for (int i = 0; i < StalledPeers; ++i)
        peers.push_back(std::make_unique<StalledMonitorPeer>(path));
    // Until every peer has sent all but the frame's last byte or was
    // dropped, and no longer than the frames' own time-out and a margin.
    QElapsedTimer clock;
    clock.start();
    bool pushing = true;
    while (pushing && !clock.hasExpired(20000)) {
        pushing = false;
        for (const auto& peer : peers)
            pushing = peer->push(frame) && !peer->dropped() ? true : pushing;
        spin(5);
    }
    int dropped = 0;
    for (const auto& peer : peers)
        dropped += peer->dropped() ? 1 : 0;
    const qint64 peak = peakResidentKiB(process.processId());
    peers.clear();
    stopHost(&process);
    return sayPeak(QStringLiteral("%1 stalled peers, 64 MiB frames").arg(StalledPeers), peak, before, dropped,
                   clock.elapsed());
}

bool runSilentReaders(const QString& binDir)
{
    const QByteArray request = answerFrame(Cmd_MonitorConfig, manyScreensConfig(400));

    QProcess process;
    const QString path = startHost(&process, binDir, QStringLiteral("silent readers"));
    if (path.isEmpty())
        return false;
    const qint64 before = peakResidentKiB(process.processId());
    std::vector<std::unique_ptr<StalledMonitorPeer>> peers;
    for (int i = 0; i < StalledPeers; ++i)
        peers.push_back(std::make_unique<StalledMonitorPeer>(path));
    // Until every request is out and the server's memory has not grown for
    // three seconds (its answers are all made), at most a minute.
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer still;
    still.start();
    qint64 resident = residentSize(process.processId());
    while (!clock.hasExpired(60000)) {
        bool sending = false;
        for (const auto& peer : peers)
            sending = (peer->push(request) && !peer->done(request)) || sending;
        const qint64 now = residentSize(process.processId());
        if (now > resident || sending)
            still.restart();
        resident = qMax(resident, now);
        if (still.hasExpired(3000))
            break;
        spin(20);
    }
    const qint64 peak = peakResidentKiB(process.processId());
    int dropped = 0;
    for (const auto& peer : peers)
        dropped += peer->closedAfterReading() ? 1 : 0;
    peers.clear();
    stopHost(&process);
    return sayPeak(QStringLiteral("%1 peers that ask and never read, %2 KiB requests")
                       .arg(StalledPeers)
                       .arg(request.size() / 1024),
                   peak, before, dropped, clock.elapsed());
}

} // namespace

int main(int argc, char** argv)
{
    // Folders of its own: no running program's monitor server is reached.
    QTemporaryDir runtime;
    QTemporaryDir data;
    QTemporaryDir config;
    QTemporaryDir folder;
    if (!runtime.isValid() || !data.isValid() || !config.isValid() || !folder.isValid())
        return 1;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "tessmate.*.warning=false");
    QApplication app(argc, argv);
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    int secondsEach = 60;
    QString only;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--seconds"))
            secondsEach = qMax(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--only"))
            only = args.at(i + 1);
    }
    if (!ribbon::freshSystemConfig(config))
        return 1;
    // A monitor server program that ends at once: the service finds the
    // hostile server listening in its place.
    const QString program = folder.filePath(ProcessInitiation::monitorServerPath());
    QDir().mkpath(QFileInfo(program).path());
    if (!QFile::copy(QStringLiteral("/bin/false"), program)
        || !QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner))
        return 1;
    ProgramFolder::setPath(folder.path());

    constexpr int Frame = 4 * 1024 * 1024;
    const QList<Mode> modes{{QStringLiteral("endless 64 MiB frame"),
                             [](HostileMonitorServer* s) {
                                 s->prefix = HostileMonitorServer::lengthField(MonitorFrameBuffer::MaxFrameLength);
                                 s->repeat = QByteArray(1024 * 1024, 'x');
                             }},
                            {QStringLiteral("valid 4 MiB frame flood"),
                             [](HostileMonitorServer* s) {
                                 for (enum_socket_cmd_Type command :
                                      {Cmd_MonitorData, Cmd_ErrorRateData, Cmd_RefreshResult, Cmd_SenderVersion})
                                     s->repeat += bulkAnswer(command, Frame);
                             }},
                            {QStringLiteral("stall"), [](HostileMonitorServer*) {}}};
    bool ok = true;
    for (const Mode& mode : modes) {
        if (only.isEmpty() || mode.name.contains(only))
            ok = runMode(mode, secondsEach) && ok;
    }
    if (only.isEmpty() || QStringLiteral("stalled peers").contains(only))
        ok = runStalledPeers(QStringLiteral(TESSMATE_BIN_DIR)) && ok;
    if (only.isEmpty() || QStringLiteral("silent readers").contains(only))
        ok = runSilentReaders(QStringLiteral(TESSMATE_BIN_DIR)) && ok;
    ProgramFolder::setPath(QString());
    SystemConfigManager::deleteInstance();
    ProcessInitiation::deleteInstance();
    say(ok ? QStringLiteral("every goal met") : QStringLiteral("a goal was MISSED"));
    return 0;
}
