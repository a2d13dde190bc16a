// A firmware upgrade of a 4 MiB program image on a sending card of the rig,
// through the client proxy in high-speed mode to HalvServerProvider, beside
// the link's own floor: the same number of write packages, of the same
// sizes, to the same addresses, sent one at a time through the same proxy
// (the loader sends one part in flight, so the floor is the round trips).
// The figure is the ratio of the two times; best of --runs each, after one
// untimed write.
//
//   bench_firmware [--part BYTES] [--runs N]     (defaults 1024, 3)

#include "FirmwareBenchLink.h"
#include "fixtures/FirmwareTestSupport.h"

#include "LoadProgramAccessor.h"
#include "NLoadprogram.h"

#include "LinkSettings.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"
#include "SpecialPackageRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace FirmwareTest;

namespace {

using FirmwareBench::Link;
using FirmwareBench::Port;
using FirmwareBench::ImageBytes;

// ms of one upgrade; -1 when it failed.
qint64 upgrade(Link& link, const QString& package)
{
    Kv::Load::NLoadprogram loader(link.proxy());
    Kv::NCDEFINE::load_DeviceBase device;
    device.commPortName = Port;
    device.deviceIndex = 0;
    device.modelId = 0x0101;
    loader.setUpdataDevList({device});
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&loader, &Kv::Load::NLoadprogram::signal_upDataResult, &loop, [&](bool result) {
        ok = result;
        loop.quit();
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    if (loader.update(package) != 4)
        return -1;
    if (!ok)
        loop.exec();
    return ok ? t.elapsed() : -1;
}

// ms of the same writes sent raw, one in flight, in high-speed mode.
qint64 rawWrites(Link& link, const QByteArray& image, int part)
{
    link.proxy()->IsHighSpeed(true);
    QEventLoop loop;
    int offset = 0;
    bool failed = false;
    std::function<void()> next = [&] {
        if (offset >= image.size()) {
            loop.quit();
            return;
        }
        const QByteArray bytes = image.mid(offset, part);
        const quint32 address = DeviceFpgaArea + quint32(offset);
        offset += bytes.size();
        auto* write = new PackageRequestWriteData(Port, 0xFE, 0, 0, 0xFF, 0xFFFF, ushort(address >> 16),
                                                  ushort(address & 0xFFFF), 0, 3000, QStringLiteral("Floor"), false,
                                                  bytes, bytes.size());
        write->setReserved2(SpecialId);
        QObject::connect(write, &PackageBase::CompleteRequestEvent, link.proxy(), [&](void*, PackageBase* reply) {
            failed = failed || !reply->isPackageSuccess();
            PackageBase::clear(reply);
            next();
        });
        if (!link.proxy()->SendRequestWriteData(write)) {
            delete write;
            failed = true;
            loop.quit();
        }
    };
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    next();
    loop.exec();
    const qint64 ms = t.elapsed();
    link.proxy()->IsHighSpeed(false);
    return failed || offset < image.size() ? -1 : ms;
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
    const int runs = option("--runs", 3);

    FirmwareBench::Setup setup;
    if (!setup.open("bench_firmware", QByteArray::fromHex("04000001"), "bench FPGA", 4, part))
        return 1;
    Link& link = setup.link;
    const QString& folder = setup.package;
    const QByteArray& image = setup.image;
    const int packages = (image.size() + part - 1) / part;
    qint64 bestLoad = -1;
    qint64 bestRaw = -1;
    // One write untimed first: the simulated rig saves a copy of its whole
    // state, the flash written so far with it, while the writes go on. The
    // first writes of all run while that is still small, up to 2 s faster,
    // and one road's alone would stand as the best.
    if (rawWrites(link, image, part) < 0) {
        std::fprintf(stderr, "bench_firmware: the first write failed\n");
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        const qint64 raw = rawWrites(link, image, part);
        const qint64 load = upgrade(link, folder);
        if (raw < 0 || load < 0) {
            std::fprintf(stderr, "bench_firmware: run %d failed (raw %lld ms, upgrade %lld ms)\n", i,
                         static_cast<long long>(raw), static_cast<long long>(load));
            return 1;
        }
        bestRaw = bestRaw < 0 ? raw : std::min(bestRaw, raw);
        bestLoad = bestLoad < 0 ? load : std::min(bestLoad, load);
        std::printf("run %d: upgrade %lld ms, raw writes %lld ms\n", i, static_cast<long long>(load),
                    static_cast<long long>(raw));
    }
    std::printf("4 MiB image, %d packages of %d bytes, high-speed mode, best of %d\n", packages, part, runs);
    std::printf("  upgrade (decrypt, sequence, save)  %8lld ms\n", static_cast<long long>(bestLoad));
    std::printf("  raw round trips (link floor)       %8lld ms\n", static_cast<long long>(bestRaw));
    std::printf("  upgrade / floor                    %8.3f\n", bestRaw > 0 ? double(bestLoad) / double(bestRaw) : 0.0);
    return 0;
}
