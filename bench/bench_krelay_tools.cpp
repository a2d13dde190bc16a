// A firmware update of a 4 MiB program image on a device of the rig through
// the plug-in's update driver (loadProgramAcc: the devices handed over, the
// folder started, each progress report turned into the processing dialog's
// record and text, the one end), beside the loader's own run of the same
// package on the same link. The driver adds the progress records (one per
// whole percent) and their texts. Goal: within 1.1x. Best of --runs each.
//
//   bench_krelay_tools [--part BYTES] [--runs N]     (defaults 1024, 5)

#include "FirmwareTestSupport.h"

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

using namespace FirmwareTest;

namespace {

const QString Port = QStringLiteral("COM3");
constexpr int ImageBytes = 4 * 1024 * 1024;

class Link
{
public:
    bool open(const QString& folder, int part)
    {
        const QString rig = QDir(folder).filePath(QStringLiteral("rig.json"));
        const QByteArray text = QStringLiteral(R"({ "server": { "enumerateMs": 20 },
          "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 2 } },
          "ports": [ { "name": "COM3", "maxPacket": %1, "devices": [ { "model": "sc" } ] } ] })")
                                    .arg(part)
                                    .toUtf8();
        if (!writeFile(rig, text))
            return false;
        m_title = QUuid::createUuid().toString(QUuid::WithoutBraces);
        LinkSettings::setServerWindowTitle(m_title);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/HalvServerProvider"),
                       {QStringLiteral("--title"), m_title, QStringLiteral("--rig"), rig, QStringLiteral("--state"),
                        QDir(folder).filePath(QStringLiteral("state.json")), QStringLiteral("--reset")});
        if (!m_server.waitForStarted(10000))
            return false;
        while (!m_server.canReadLine()) {
            if (!m_server.waitForReadyRead(10000))
                return false;
        }
        m_proxy = std::make_unique<PaxServerMessageProxy>();
        m_proxy->Initalize();
        if (!m_proxy->Register(QString(), nullptr))
            return false;
        QElapsedTimer t;
        t.start();
        while (!m_proxy->EquipmentTable().contains(Port) && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return m_proxy->EquipmentTable().contains(Port);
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

private:
    QString m_title;
    QProcess m_server;
    std::unique_ptr<PaxServerMessageProxy> m_proxy;
};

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

    QTemporaryDir runtime;
    QTemporaryDir files;
    if (!runtime.isValid() || !files.isValid())
        return 1;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("TMPDIR", QFile::encodeName(files.path()));

    const QByteArray image =
        withCheck(programImage(ImageBytes - 256 - 2, QByteArray::fromHex("04000002"), "bench tools", 6));
    Package package;
    File fpga{QStringLiteral("FPGA.dat"), QStringLiteral("FPGA_A"), false, false, false, {}};
    fpga.commands = {Command{QStringLiteral("StartSpecialPack"), 0, QString(), 0, 3000, 0, SpecialId},
                     Command{QStringLiteral("SendFileData"), DeviceFpgaArea, QString(), 0, 3000, 0, SpecialId},
                     Command{QStringLiteral("ProgramSave"), SaveRegister, QStringLiteral("0"), 0, 3000, 0, SpecialId,
                             true},
                     Command{QStringLiteral("EndSpecialPack"), 0, QString(), 0, 3000, 0, SpecialId}};
    package.files = {fpga};
    const QString folder = files.filePath(QStringLiteral("package"));
    if (!writePackage(folder, package, {{QStringLiteral("FPGA.dat"), image}}))
        return 1;

    Link link;
    if (!link.open(files.path(), part)) {
        std::fprintf(stderr, "bench_krelay_tools: HalvServerProvider did not start or register\n");
        return 1;
    }
    qint64 bestLoader = -1;
    qint64 bestDriver = -1;
    int records = 0;
    QVector<qint64> loaders;
    QVector<qint64> drivers;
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
