// Figures of the server link, printed in one run:
//  - package lines: encode and decode rates of 256-byte packages (lines/s);
//  - round trips per second through the client proxy to HalvServerProvider
//    in high-speed mode, one request in flight, beside a plain local-socket
//    request/response loop between two processes of this machine (the
//    ratio is the figure: what the window-message layer, the text form and
//    the proxy's ticks cost over a bare socket);
//  - 100 requests queued at once in normal mode (50 ms ticks) against the
//    pacing floor of 100 x 50 ms (one command leaves per send tick).
//
//   bench_serverlink [--round-trips N]     (default 2000)
// The program runs a copy of itself with --echo NAME as the socket peer.
//
//   bench_serverlink --soak MINUTES [--every SECONDS] [--normal]
// The server program's memory in a long run instead: 256-byte writes and
// reads of the rig's first receiving card one after another, one in flight,
// in high-speed mode (or the normal mode's paced sends) for MINUTES, the
// server's resident size printed at the start, every SECONDS (default 60)
// and at the end.

#include "fixtures/PeakResident.h"

#include "LinkSettings.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

const QString Port = QStringLiteral("COM3");
constexpr int LineBytes = 256;

QByteArray block()
{
    QByteArray b(LineBytes, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(i * 7);
    return b;
}

double perSecond(qint64 count, qint64 ns)
{
    return ns > 0 ? double(count) * 1e9 / double(ns) : 0.0;
}

void lineRates()
{
    constexpr int n = 20000;
    const QByteArray bytes = block();
    PackageRequestWriteData write(Port, 0xFE, 0, 1, 0, 3, 0x0200, 0x0000, 0, 3000, QStringLiteral("Bench"), false,
                                  bytes, bytes.size());
    QElapsedTimer t;
    qint64 size = 0;
    t.start();
    for (int i = 0; i < n; ++i)
        size += write.makePackageRequest().size();
    const qint64 encodeNs = t.nsecsElapsed();
    const QString line = write.makePackageRequest();
    t.restart();
    int ok = 0;
    for (int i = 0; i < n; ++i) {
        PackageRequestWriteData decoded;
        ok += decoded.unPackageRequest(line) ? 1 : 0;
    }
    const qint64 decodeNs = t.nsecsElapsed();

    PackageRequestReadData read(Port, 0xFE, 0, 1, 0, 3, 0x0200, 0x0000, 0, 3000, QStringLiteral("Bench"), LineBytes);
    read.setData(bytes);
    read.setDataLength(uint(bytes.size()));
    t.restart();
    for (int i = 0; i < n; ++i)
        size += read.makePackageReply().size();
    const qint64 replyEncodeNs = t.nsecsElapsed();
    const QString reply = read.makePackageReply();
    t.restart();
    for (int i = 0; i < n; ++i) {
        PackageRequestReadData decoded;
        ok += decoded.unPackageReply(reply) ? 1 : 0;
    }
    const qint64 replyDecodeNs = t.nsecsElapsed();

    std::printf("package lines, 256 data bytes (%d each, line %d chars, %d decoded, %lld chars written)\n", n,
                int(line.size()), ok, static_cast<long long>(size));
    std::printf("  write-data request  encode %10.0f lines/s   decode %10.0f lines/s\n", perSecond(n, encodeNs),
                perSecond(n, decodeNs));
    std::printf("  read-data reply     encode %10.0f lines/s   decode %10.0f lines/s\n",
                perSecond(n, replyEncodeNs), perSecond(n, replyDecodeNs));
}

// The far end of the plain socket loop: answers each line with a line.
int echoServer(const QString& name)
{
    QLocalServer server;
    QLocalServer::removeServer(name);
    if (!server.listen(name))
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    QObject::connect(&server, &QLocalServer::newConnection, [&server] {
        QLocalSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            while (socket->canReadLine())
                socket->write(socket->readLine());
        });
        QObject::connect(socket, &QLocalSocket::disconnected, qApp, &QCoreApplication::quit);
    });
    return qApp->exec();
}

double socketRoundTrips(int n)
{
    const QString name = QStringLiteral("bench-serverlink-") + QUuid::createUuid().toString(QUuid::Id128);
    QProcess peer;
    peer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--echo"), name});
    if (!peer.waitForStarted(10000) || !peer.waitForReadyRead(10000))
        return 0.0;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(10000))
        return 0.0;
    // A line the size of a 256-byte reply line.
    const QByteArray line = QByteArray(LineBytes * 4, 'x') + '\n';
    QElapsedTimer t;
    t.start();
    int done = 0;
    for (; done < n; ++done) {
        socket.write(line);
        socket.flush();
        while (!socket.canReadLine()) {
            if (!socket.waitForReadyRead(5000))
                break;
        }
        if (socket.readLine().size() != line.size())
            break;
    }
    const qint64 ns = t.nsecsElapsed();
    socket.disconnectFromServer();
    peer.waitForFinished(5000);
    return perSecond(done, ns);
}

// The server program and a registered proxy for the link runs.
class Link
{
public:
    bool open(const QString& folder)
    {
        m_title = QUuid::createUuid().toString(QUuid::WithoutBraces);
        LinkSettings::setServerWindowTitle(m_title);
        const QString program = QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/HalvServerProvider");
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(program, {QStringLiteral("--title"), m_title, QStringLiteral("--state"),
                                 QDir(folder).filePath(QStringLiteral("state.json")), QStringLiteral("--reset")});
        if (!m_server.waitForStarted(10000))
            return false;
        while (!m_server.canReadLine()) {
            if (!m_server.waitForReadyRead(10000))
                return false;
        }
        m_proxy = std::make_unique<PaxServerMessageProxy>();
        m_proxy->Initalize();
        return m_proxy->Register(QString(), nullptr);
    }

    ~Link()
    {
        if (m_proxy)
            m_proxy->Terminate();
        m_proxy.reset();
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
    }

    PaxServerMessageProxy* proxy() const { return m_proxy.get(); }

    qint64 serverPid() const { return m_server.processId(); }

    // A read of the rig's first receiving card; done() is called on completion.
    bool send(const std::function<void(bool)>& done)
    {
        auto* read = new PackageRequestReadData(Port, 0xFE, 0, 1, 0, 0, 0x0200, 0x0000, 0, 3000,
                                                QStringLiteral("Bench"), LineBytes);
        whenDone(read, done);
        if (m_proxy->SendRequestReadData(read))
            return true;
        delete read;
        return false;
    }

    // A write of the same bytes.
    bool sendWrite(const QByteArray& bytes, const std::function<void(bool)>& done)
    {
        auto* write = new PackageRequestWriteData(Port, 0xFE, 0, 1, 0, 0, 0x0200, 0x0000, 0, 3000,
                                                  QStringLiteral("Bench"), false, bytes, bytes.size());
        whenDone(write, done);
        if (m_proxy->SendRequestWriteData(write))
            return true;
        delete write;
        return false;
    }

private:
    void whenDone(PackageBase* request, const std::function<void(bool)>& done)
    {
        QObject::connect(request, &PackageBase::CompleteRequestEvent, m_proxy.get(), [done](void*, PackageBase* reply) {
            const bool ok = reply->isPackageSuccess();
            PackageBase::clear(reply);
            done(ok);
        });
    }

    QString m_title;
    QProcess m_server;
    std::unique_ptr<PaxServerMessageProxy> m_proxy;
};

double linkRoundTrips(Link& link, int n, int* failures)
{
    link.proxy()->IsHighSpeed(true);
    QEventLoop loop;
    int done = 0;
    std::function<void(bool)> next;
    next = [&](bool ok) {
        if (!ok)
            ++*failures;
        if (++done >= n || !link.send(next))
            loop.quit();
    };
    QElapsedTimer t;
    t.start();
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (!link.send(next))
        return 0.0;
    loop.exec();
    const qint64 ns = t.nsecsElapsed();
    link.proxy()->IsHighSpeed(false);
    return perSecond(done, ns);
}

qint64 normalModeMs(Link& link, int n, int* failures)
{
    QEventLoop loop;
    int done = 0;
    const auto one = [&](bool ok) {
        if (!ok)
            ++*failures;
        if (++done >= n)
            loop.quit();
    };
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i) {
        if (!link.send(one))
            return -1;
    }
    loop.exec();
    return done == n ? t.elapsed() : -1;
}

int soak(Link& link, int minutes, int everySeconds, bool normalMode)
{
    link.proxy()->IsHighSpeed(!normalMode);
    const QByteArray bytes = block();
    QElapsedTimer clock;
    clock.start();
    const qint64 endMs = qint64(minutes) * 60000;
    qint64 done = 0;
    int failures = 0;
    const auto report = [&] {
        std::printf("%7.1f min  server RSS %8lld KiB  requests %10lld  failed %d\n", clock.elapsed() / 60000.0,
                    static_cast<long long>(residentSize(link.serverPid()) / 1024), static_cast<long long>(done),
                    failures);
        std::fflush(stdout);
    };
    report();
    QEventLoop loop;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, report);
    ticker.start(everySeconds * 1000);
    std::function<void(bool)> next;
    next = [&](bool ok) {
        if (!ok)
            ++failures;
        ++done;
        if (clock.elapsed() >= endMs) {
            loop.quit();
            return;
        }
        if (!(done % 2 ? link.send(next) : link.sendWrite(bytes, next)))
            loop.quit();
    };
    if (!link.sendWrite(bytes, next))
        return 1;
    loop.exec();
    report();
    return failures == 0 && clock.elapsed() >= endMs ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--echo"))
        return echoServer(args.at(2));
    int roundTrips = 2000;
    const int at = args.indexOf(QStringLiteral("--round-trips"));
    if (at > 0 && at + 1 < args.size())
        roundTrips = qMax(10, args.at(at + 1).toInt());

    // A socket folder of our own, so the run meets no other server.
    QTemporaryDir runtime;
    QTemporaryDir files;
    if (!runtime.isValid() || !files.isValid())
        return 1;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    const int soakAt = args.indexOf(QStringLiteral("--soak"));
    if (soakAt > 0 && soakAt + 1 < args.size()) {
        const int everyAt = args.indexOf(QStringLiteral("--every"));
        const int every = everyAt > 0 && everyAt + 1 < args.size() ? qMax(1, args.at(everyAt + 1).toInt()) : 60;
        Link link;
        if (!link.open(files.path())) {
            std::fprintf(stderr, "bench_serverlink: HalvServerProvider did not start or register\n");
            return 1;
        }
        return soak(link, qMax(1, args.at(soakAt + 1).toInt()), every, args.contains(QStringLiteral("--normal")));
    }

    lineRates();

    const double socketRate = socketRoundTrips(roundTrips);
    Link link;
    if (!link.open(files.path())) {
        std::fprintf(stderr, "bench_serverlink: HalvServerProvider did not start or register\n");
        return 1;
    }
    int failures = 0;
    const double linkRate = linkRoundTrips(link, roundTrips, &failures);
    std::printf("round trips, one request in flight (%d each)\n", roundTrips);
    std::printf("  link, high-speed mode   %10.0f /s\n", linkRate);
    std::printf("  plain local socket      %10.0f /s\n", socketRate);
    std::printf("  link / socket           %10.3f\n", socketRate > 0 ? linkRate / socketRate : 0.0);

    constexpr int queued = 100;
    const int tick = LinkSettings::sendTickMs();
    const qint64 ms = normalModeMs(link, queued, &failures);
    const double floorMs = double(queued) * tick;
    std::printf("normal mode, %d requests queued at once (%d ms ticks)\n", queued, tick);
    std::printf("  time %lld ms, pacing floor %.0f ms, ratio %.3f\n", static_cast<long long>(ms), floorMs,
                ms > 0 ? double(ms) / floorMs : 0.0);
    std::printf("failed requests: %d\n", failures);
    return failures == 0 && ms > 0 ? 0 : 1;
}
