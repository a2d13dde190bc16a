// The monitor server's full refresh (command 2) of a rig of 2 sending cards
// x 4 outputs x N cabinets, from the command leaving a client to answer 2
// at that client, beside the link's pacing floor: the requests the refresh
// made (counted in the communication server's request log) times the send
// interval of the link's normal mode, which the pollers use (one request
// leaves per tick). The rigs and the screens in the cards' software spaces
// are written at run time into a temporary folder, the screens by
// halvrig_screenblob. Link and server periods are the programs' defaults
// unless --tick sets the link's.
//
//   bench_statushost [--cabinets N[,N...]] [--runs R] [--tick MS]   (defaults 5,25  5  50)
//   bench_statushost --rig monitor [--runs R] [--tick MS]
// The second form refreshes the monitoring rig (rigs/monitor.json, the rig
// the monitoring tests use) instead of the grids, and also lists its
// requests by command and tag.
//
// Per size: median, best and worst over R refreshes, the requests of one
// refresh by kind, the floor, the ratio median / floor and the time per
// cabinet. Per refresh: the gaps between requests longer than 1.5 ticks,
// i.e. ticks that went by without a request although one was due (with
// BENCH_STATUSHOST_GAPS set, by the kind of request that came late), and
// the time before the first request and after the last (the frame cut of
// the client connection, the dispatch tick, the answer).

#include "fixtures/StatusHostTestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>

#include <algorithm>
#include <cstdio>

using namespace StatusHostTest;

namespace {

constexpr int Cards = 2;
constexpr int Outputs = 4;
const QString Port = QStringLiteral("COM3");
const QString BlobPrefix = QStringLiteral("screen-");

void say(const QString& text)
{
    std::printf("%s\n", qUtf8Printable(text));
    std::fflush(stdout);
}

// The default rig's models and status values, with the bench's cards on
// one port and their screens in the software spaces.
QByteArray gridRig(const QString& folder, int perOutput)
{
    QJsonObject rig = QJsonDocument::fromJson(rigText()).object();
    QJsonArray devices;
    QJsonArray blobs;
    for (int d = 0; d < Cards; ++d) {
        QJsonArray chains;
        for (int o = 0; o < Outputs; ++o)
            chains.append(QJsonObject{{QStringLiteral("out"), o}, {QStringLiteral("model"), QStringLiteral("rc")},
                                      {QStringLiteral("count"), perOutput}});
        devices.append(QJsonObject{{QStringLiteral("model"), QStringLiteral("sc4")}, {QStringLiteral("chains"), chains}});
        blobs.append(QJsonObject{{QStringLiteral("target"), QStringLiteral("%1|%2").arg(Port).arg(d)},
                                 {QStringLiteral("addr"), QStringLiteral("0x05000000")},
                                 {QStringLiteral("file"), QDir(folder).filePath(BlobPrefix + QString::number(d) + ".bin")}});
    }
    rig.insert(QStringLiteral("ports"),
               QJsonArray{QJsonObject{{QStringLiteral("name"), Port}, {QStringLiteral("maxPacket"), 512},
                                      {QStringLiteral("firstSN"), QStringLiteral("SN-0001")},
                                      {QStringLiteral("devices"), devices}}});
    rig.insert(QStringLiteral("blobs"), blobs);
    return QJsonDocument(rig).toJson();
}

bool writeScreens(const QString& folder, int perOutput)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral(TESSMATE_TOOLS_DIR "/halvrig_screenblob"),
               {QStringLiteral("--grid"), QString::number(Cards), QString::number(Outputs), QString::number(perOutput),
                QDir(folder).filePath(BlobPrefix)});
    const bool ok = tool.waitForFinished(120000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!ok)
        say(QString::fromLocal8Bit(tool.readAll()));
    return ok;
}

// The package requests of a stretch of the request log, by tag.
struct Requests
{
    int total = 0;
    QMap<QString, int> byTag;
    // When each left the client's queue for the server, by the server's clock.
    QList<QDateTime> times;
    QStringList tags;
    // "<message id> <tag> <register address>" of each request, counted.
    QMap<QString, int> byCommand;
};

Requests requestsIn(const QByteArray& log)
{
    Requests out;
    for (const QByteArray& line : log.split('\n')) {
        // "<time> in  <client> <message id> <text>"
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5 || fields.at(1) != "in")
            continue;
        const int id = fields.at(3).toInt();
        if (id < 7 || id > 12)
            continue;
        ++out.total;
        out.times.append(QDateTime::fromString(QString::fromLatin1(fields.at(0)), Qt::ISODateWithMs));
        // The text: serial, port, device type, ... , read/write, time-out, tag, ...
        const QList<QByteArray> parts = line.split(',');
        const QString tag = parts.size() > 12 ? QString::fromUtf8(parts.at(12)) : QStringLiteral("?");
        ++out.byTag[tag];
        out.tags.append(tag);
        // The text's fields before the tag name the target and the register.
        QStringList head;
        for (int f = 1; f < qMin(parts.size(), 12); ++f)
            head << QString::fromUtf8(parts.at(f)).trimmed();
        ++out.byCommand[QStringLiteral("%1 %2 [%3]")
                            .arg(id)
                            .arg(tag.isEmpty() ? QStringLiteral("(no tag)") : tag, head.join(QLatin1Char(',')))];
    }
    return out;
}

struct Size
{
    int cabinets = 0;
    qint64 medianMs = 0;
    qint64 bestMs = 0;
    qint64 worstMs = 0;
    int requests = 0;
    int floorMs = 0;
};

// The monitoring rig as the build lays it out, its blobs named by absolute paths.
QByteArray monitorRig()
{
    const QString folder = QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/rigs/");
    QFile file(folder + QStringLiteral("monitor.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QJsonObject rig = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray blobs;
    for (const QJsonValue& value : rig.value(QStringLiteral("blobs")).toArray()) {
        QJsonObject blob = value.toObject();
        if (blob.contains(QStringLiteral("file")))
            blob.insert(QStringLiteral("file"), folder + blob.value(QStringLiteral("file")).toString());
        blobs.append(blob);
    }
    rig.insert(QStringLiteral("blobs"), blobs);
    return QJsonDocument(rig).toJson();
}

int totalOf(const QList<ScreenSummary>& screens, bool online)
{
    int total = 0;
    for (const ScreenSummary& screen : screens)
        total += online ? screen.online : screen.cabinets;
    return total;
}

// perOutput 0: the monitoring rig.
bool benchSize(int perOutput, int runs, int tickMs, Size* size)
{
    Environment env;
    if (!env.setUp())
        return false;
    // The programs' own periods: the test's short ones would change what is measured.
    for (const char* name : {"TESSMATE_LINK_HANDSHAKE_MS", "TESSMATE_LINK_REGISTER_PASS_MS",
                             "TESSMATE_LINK_TIMEOUT_FLOOR_MS", "TESSMATE_LINK_TIMEOUT_MARGIN_MS",
                             "TESSMATE_DEVREGISTRY_RETRY_MS", "TESSMATE_STATUSHOST_CUT_MS"})
        qunsetenv(name);
    qputenv("TESSMATE_LINK_TICK_MS", QByteArray::number(tickMs));
    const QString folder = env.filePath(QString());
    if (perOutput == 0) {
        const QByteArray rig = monitorRig();
        if (rig.isEmpty() || !env.writeRig(rig))
            return false;
    } else if (!writeScreens(folder, perOutput) || !env.writeRig(gridRig(folder, perOutput))) {
        return false;
    }
    const QString logPath = env.filePath(QStringLiteral("requests.log"));
    ServerLink::ServerProcess server;
    HostFolder host;
    HostProcess process;
    if (!server.start(env, {QStringLiteral("--reset"), QStringLiteral("--log"), logPath}) || !host.create()
        || !process.start(host.hostPath()))
        return false;
    Client client;
    if (!client.connectToHost() || !client.waitFor(Cmd_ScreenData, 1, 600000))
        return false;
    const QList<ScreenSummary> first = screensOf(client.answersOf(Cmd_ScreenData).first());
    // The monitoring rig's screens as its first refresh shows them, all online.
    const int expected = perOutput == 0 ? totalOf(first, false) : Cards * Outputs * perOutput;
    if ((perOutput != 0 && first.size() != 1) || totalOf(first, false) != expected || totalOf(first, true) != expected
        || expected == 0) {
        say(QStringLiteral("the first refresh shows %1 screens, %2 cabinets, %3 online; expected 1, %4, %4")
                .arg(first.size())
                .arg(first.value(0).cabinets)
                .arg(first.value(0).online)
                .arg(expected));
        return false;
    }
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return false;
    QList<qint64> times;
    Requests requests;
    for (int r = 0; r < runs; ++r) {
        QTest::qWait(300);
        log.seek(log.size());
        client.clear();
        QElapsedTimer clock;
        clock.start();
        client.send(Cmd_ScreenData);
        if (!client.waitFor(Cmd_ScreenData, 1, 600000))
            return false;
        times.append(clock.elapsed());
        const Answer answer = client.answersOf(Cmd_ScreenData).first();
        const QList<ScreenSummary> screens = screensOf(answer);
        if (answer.ack != 0 || totalOf(screens, true) != expected) {
            say(QStringLiteral("refresh %1 failed: ack %2, %3 cabinets online")
                    .arg(r)
                    .arg(answer.ack)
                    .arg(totalOf(screens, true)));
            return false;
        }
        const Requests these = requestsIn(log.readAll());
        // Where the time beyond the floor goes: gaps of more than one tick
        // between requests, and the time before the first and after the last.
        if (!these.times.isEmpty()) {
            int late = 0;
            qint64 excess = 0;
            QMap<QString, int> lateBefore;
            for (int i = 1; i < these.times.size(); ++i) {
                const qint64 gap = these.times.at(i - 1).msecsTo(these.times.at(i));
                if (gap > tickMs * 3 / 2) {
                    ++late;
                    excess += gap - tickMs;
                    ++lateBefore[these.tags.at(i)];
                }
            }
            const qint64 span = these.times.first().msecsTo(these.times.last());
            say(QStringLiteral("  refresh %1: %2 ms; requests span %3 ms, %4 gaps over 1.5 ticks (%5 ms beyond a tick); "
                               "%6 ms around them")
                    .arg(r)
                    .arg(times.last())
                    .arg(span)
                    .arg(late)
                    .arg(excess)
                    .arg(times.last() - span));
            if (qEnvironmentVariableIsSet("BENCH_STATUSHOST_GAPS")) {
                QStringList kinds;
                for (auto it = lateBefore.cbegin(); it != lateBefore.cend(); ++it)
                    kinds << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
                say(QStringLiteral("    late before: %1").arg(kinds.join(QStringLiteral(", "))));
            }
        }
        if (r > 0 && these.total != requests.total)
            say(QStringLiteral("  (refresh %1 made %2 requests, the first %3)").arg(r).arg(these.total).arg(requests.total));
        requests = these;
    }
    process.kill();
    server.kill();
    std::sort(times.begin(), times.end());
    size->cabinets = expected;
    size->medianMs = times.at(times.size() / 2);
    size->bestMs = times.first();
    size->worstMs = times.last();
    size->requests = requests.total;
    size->floorMs = requests.total * tickMs;
    QStringList kinds;
    for (auto it = requests.byTag.cbegin(); it != requests.byTag.cend(); ++it)
        kinds << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    say(QStringLiteral("%1 cabinets: requests %2 (%3)").arg(expected).arg(requests.total).arg(kinds.join(QStringLiteral(", "))));
    if (perOutput == 0) {
        for (auto it = requests.byCommand.cbegin(); it != requests.byCommand.cend(); ++it)
            say(QStringLiteral("  %1 x %2").arg(it.value(), 3).arg(it.key()));
    }
    say(QStringLiteral("  refresh median %1 ms (best %2, worst %3 of %4); floor %5 x %6 ms = %7 ms; ratio %8; "
                       "%9 ms per cabinet")
            .arg(size->medianMs)
            .arg(size->bestMs)
            .arg(size->worstMs)
            .arg(runs)
            .arg(requests.total)
            .arg(tickMs)
            .arg(size->floorMs)
            .arg(size->floorMs > 0 ? double(size->medianMs) / size->floorMs : 0.0, 0, 'f', 3)
            .arg(double(size->medianMs) / expected, 0, 'f', 2));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QList<int> perOutput{5, 25};
    int runs = 5;
    int tickMs = 50;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--rig") && args.at(i + 1) == QLatin1String("monitor")) {
            perOutput = {0};
        } else if (args.at(i) == QLatin1String("--cabinets")) {
            perOutput.clear();
            for (const QString& n : args.at(i + 1).split(','))
                perOutput.append(qMax(1, n.toInt()));
        } else if (args.at(i) == QLatin1String("--runs")) {
            runs = qMax(1, args.at(i + 1).toInt());
        } else if (args.at(i) == QLatin1String("--tick")) {
            tickMs = qMax(1, args.at(i + 1).toInt());
        }
    }
    QList<Size> sizes;
    for (int n : qAsConst(perOutput)) {
        Size size;
        if (!benchSize(n, runs, tickMs, &size)) {
            if (n == 0)
                say(QStringLiteral("bench_statushost: the monitoring rig could not be refreshed"));
            else
                say(QStringLiteral("bench_statushost: the rig of %1 x %2 x %3 cabinets could not be refreshed")
                        .arg(Cards)
                        .arg(Outputs)
                        .arg(n));
            return 1;
        }
        sizes.append(size);
    }
    // Linear in cabinets: the added time per added cabinet between sizes.
    for (int i = 1; i < sizes.size(); ++i) {
        const Size& a = sizes.at(i - 1);
        const Size& b = sizes.at(i);
        say(QStringLiteral("%1 -> %2 cabinets: %3 ms per added cabinet (floor %4)")
                .arg(a.cabinets)
                .arg(b.cabinets)
                .arg(double(b.medianMs - a.medianMs) / (b.cabinets - a.cabinets), 0, 'f', 2)
                .arg(double(b.floorMs - a.floorMs) / (b.cabinets - a.cabinets), 0, 'f', 2));
    }
    return 0;
}
