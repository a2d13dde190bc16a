// The main program's monitor link (MonitorClientProxy over its socket
// client) against hostile monitor servers on this machine, each for a few
// seconds: an endless frame of the largest length, broken lengths, 4 MiB
// frames of junk, a server that hangs up at once, and 4 MiB valid answers
// of four kinds as fast as the socket takes them.
//
//   bench_monitor_link [--seconds S] [--only NAME]   (default 10 s each)
//
// Per server: the connections made, the bytes the server got out, the
// answers handed on, the most bytes that waited to be handed on, the GUI
// thread's CPU time as a share of one core (the link's work: reading,
// cutting, parsing; the server's thread is not counted), the growth of the
// peak resident size and whether the link was live at the end.

#include "fixtures/HostileMonitorServer.h"
#include "fixtures/PeakResident.h"

#include "MonitorClientProxy.h"
#include "MonitorMsgSocketClient.h"
#include "SocketPackageData.h"
#include "StatusModelController.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

void say(const QString& text)
{
    std::printf("%s\n", qUtf8Printable(text));
    std::fflush(stdout);
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QByteArray answerFrame(enum_socket_cmd_Type command, int bytes)
{
    QByteArray payload("{}");
    payload.insert(1, QByteArray(bytes, ' '));
    return MonitorFrameBuffer::frame(
        SocketPackageData::forPayload(uchar(command), payload).packSendRequest(uchar(command)));
}

struct Case
{
    QString name;
    std::function<void(HostileMonitorServer*)> setUp;
};

void run(const Case& c, int seconds)
{
    HostileMonitorServer server;
    c.setUp(&server);
    server.lifetimeMs = (seconds + 10) * 1000;
    server.setLoose();
    if (!server.listen()) {
        say(QStringLiteral("%1: cannot listen").arg(c.name));
        return;
    }
    resetPeakResident();
    const qint64 before = peakResident();
    int answers = 0;
    qint64 waited = 0;
    bool live = false;
    const double cpuBefore = threadCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    {
        StatusModelController controller;
        MonitorClientProxy proxy;
        proxy.setModelController(&controller);
        QObject::connect(&proxy, &MonitorClientProxy::singal_sendToModel, [&answers] { ++answers; });
        proxy.sendCmd(Cmd_MonitorConfig);
        spin(seconds * 1000);
        waited = proxy.peakQueuedReplyBytes();
        live = proxy.isLinkLive();
    }
    const double cpu = threadCpuSeconds() - cpuBefore;
    const double wall = clock.elapsed() / 1000.0;
    say(QStringLiteral("%1: %2 connections in %3 s, %4 MiB sent, %5 answers handed on, at most %6 MiB waiting, "
                       "GUI thread %7 % of a core, peak +%8 MiB, live at the end: %9")
            .arg(c.name, -26)
            .arg(server.connections())
            .arg(seconds)
            .arg(server.sent() / (1024.0 * 1024.0), 0, 'f', 0)
            .arg(answers)
            .arg(waited / (1024.0 * 1024.0), 0, 'f', 1)
            .arg(100.0 * cpu / wall, 0, 'f', 1)
            .arg((peakResident() - before) / (1024.0 * 1024.0), 0, 'f', 0)
            .arg(live ? QStringLiteral("yes") : QStringLiteral("no")));
}

} // namespace

int main(int argc, char** argv)
{
    // A runtime folder of its own: no monitor server of a running program
    // is reached, and none is disturbed.
    QTemporaryDir runtime;
    if (!runtime.isValid())
        return 1;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("QT_LOGGING_RULES", "tessmate.monitoring.warning=false");
    QCoreApplication app(argc, argv);
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    int seconds = 10;
    QString only;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--seconds"))
            seconds = qMax(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--only"))
            only = args.at(i + 1);
    }
    constexpr int frame = 4 * 1024 * 1024;
    const QList<Case> cases{
        {QStringLiteral("endless 64 MiB frame"),
         [](HostileMonitorServer* s) {
             s->prefix = HostileMonitorServer::lengthField(MonitorFrameBuffer::MaxFrameLength);
             s->repeat = QByteArray(1024 * 1024, 'x');
         }},
        {QStringLiteral("broken lengths"), [](HostileMonitorServer* s) { s->repeat = QByteArray(64 * 1024, '\xff'); }},
        {QStringLiteral("4 MiB frames of junk"),
         [](HostileMonitorServer* s) { s->repeat = MonitorFrameBuffer::frame(QByteArray(frame, 'j')); }},
        {QStringLiteral("hangs up at once"), [](HostileMonitorServer* s) { s->hangUp = true; }},
        {QStringLiteral("4 MiB answers, four kinds"), [](HostileMonitorServer* s) {
             for (enum_socket_cmd_Type command :
                  {Cmd_MonitorData, Cmd_ErrorRateData, Cmd_RefreshResult, Cmd_SenderVersion})
                 s->repeat += answerFrame(command, frame);
         }}};
    say(QStringLiteral("back-off %1 ms doubling to %2 ms; a link stands after %3 ms and a valid answer; "
                       "at most %4 MiB wait to be handed on")
            .arg(MonitorMsgSocketClient::RetryFirstMs)
            .arg(MonitorMsgSocketClient::RetryMostMs)
            .arg(MonitorMsgSocketClient::StableLinkMs)
            .arg(MonitorClientProxy::MaxQueuedReplyBytes / (1024 * 1024)));
    for (const Case& c : cases) {
        if (only.isEmpty() || c.name.contains(only))
            run(c, seconds);
    }
    return 0;
}
