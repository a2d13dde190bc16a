// Figures of the plug-in's link, printed in one run, against a copy of the
// server program with the plug-in's rig (link intervals as shipped):
//  - initServerLink (hosted) to the filled aggregate map, beside the link's
//    own work: a proxy of its own on a thread, Initalize, Register, connect
//    all until the server's completion (goal: within 1.2x);
//  - a four-link EDID write in the mosaic arrangement (18 requests and the
//    device's 6 s rearrangement wait) through SendCardAccessorEDID, beside
//    the same 18 requests sent one after another through a request lane
//    plus the one 6 s wait (goal: within 1.1x).
//
//   bench_krelay_link [--runs N]     (default 3 for the link, 2 for the write)
//
// 2026-12-31, two cores beside other jobs: the link 1.25-1.27x in four runs
// (255 ms against 204 ms): the registration looked the server's process up
// before it queued connect-all, and the command missed its tick. Queued
// first: 1.025, 1.027x (209 ms). The EDID write 1.000-1.008x.

#include "KRelayBenchSupport.h"

#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayEdidCodec.h"
#include "KRelayGlobals.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"
#include "RequestLane.h"
#include "SendCardAccessorEDID.h"
#include "SendCardforKrelayAccessor.h"
#include "TGProtocolParser.h"
#include "inputParas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>

using namespace krelay;

using namespace KRelayTest;

namespace {

using KRelayBench::median;

bool waitFor(const std::function<bool()>& done, int ms)
{
    return KRelayBench::waitFor(done, ms, 500);
}

// initServerLink to the aggregates; ms, or -1.
double pluginLink(const QMap<QPair<double, int>, DeviceCapability*>& capabilities, const ProgramFolder& folder)
{
    QElapsedTimer t;
    t.start();
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setDeviceCapabilityMap(capabilities);
    bool connected = false;
    QObject::connect(adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController,
                     [&connected](void*, EventArgs*) { connected = true; });
    adapter->initServerLink(folder.serverPath(), false);
    if (!waitFor([&] { return connected; }, 20000))
        return -1;
    DeviceDataAdapterForKrelay::ParasMap map;
    adapter->getDeviceSendCardParasMap(map);
    const double ms = t.nsecsElapsed() / 1e6;
    const int ports = map.size();
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : map)
        qDeleteAll(port);
    return ports == 6 ? ms : -1;
}

// The link's own work: proxy on a thread, Initalize, Register, connect all.
double rawLink()
{
    QElapsedTimer t;
    t.start();
    QThread thread;
    auto* proxy = new PaxServerMessageProxy;
    proxy->moveToThread(&thread);
    std::atomic<bool> connected{false};
    QObject::connect(proxy, &IPaxServerBaseProxy::CompleteConnectAllController, proxy,
                     [&connected](void*, EventArgs*) { connected = true; }, Qt::DirectConnection);
    thread.start();
    proxy->Initalize();
    waitFor([proxy] { return proxy->hasLinkWindow(); }, 2000);
    double ms = -1;
    if (proxy->Register(QString(), nullptr) && proxy->ConnectController()
        && waitFor([&] { return connected.load(); }, 20000))
        ms = t.nsecsElapsed() / 1e6;
    proxy->UnRegister();
    QThread::msleep(100);
    proxy->Terminate();
    thread.quit();
    thread.wait();
    delete proxy;
    return ms;
}

void prepareMosaic(DeviceSendCardParas* device)
{
    InputSourceParam* dvi = device->getInputParas()->sourceRecord(0x10);
    dvi->setSplices(InputSourceParam::Mosaic);
    dvi->setDataBits(0x5A);
    for (int i = 0; i < 4; ++i)
        dvi->edidRecord(0x11 + i)->setValWidth(1920 - 100 * i);
}

double accessorWrite(DeviceDataAdapterForKrelay* adapter, DeviceSendCardParas* device)
{
    SendCardAccessorEDID* edid = adapter->getSendCardAccessor()->edidAccessor();
    edid->setDeviceParas(device);
    ST_TargetAddress address;
    address.portName = device->getDeviceBaseInfo().getCommPortName();
    edid->setTargetAddress(address);
    edid->setTagApply(Tag_SetEDID);
    edid->setRollbackType(Rollback_None);
    bool ended = false;
    bool ok = false;
    const auto c = QObject::connect(edid, &SendCardAccessorEDID::sigCompletedWriteSourceEDID, [&](bool success) {
        ended = true;
        ok = success;
    });
    QElapsedTimer t;
    t.start();
    edid->writeSourceEDID(0x10);
    waitFor([&] { return ended; }, 60000);
    const double ms = t.nsecsElapsed() / 1e6;
    QObject::disconnect(c);
    return ok ? ms : -1;
}

// The same 18 requests one after another through a lane, and the wait.
double rawWrite(IPaxServerBaseProxy* proxy, const QString& port, const QByteArray& edid)
{
    QObject owner;
    auto* lane = new RequestLane(proxy, &owner);
    QList<std::function<PackageBase*()>> steps;
    steps << [port] { return TGProtocolParser::writesenderMosaicorMultiSendersType(port, 0, 3000, "m_WriteDviOf4KInfo", true); };
    for (int channel = 0x11; channel <= 0x14; ++channel) {
        const QByteArray code(1, char(channel));
        steps << [port, code] { return TGProtocolParser::writesenderSourceType(port, 0, 3000, "writesenderSourceType", false, code); }
              << [port] { return TGProtocolParser::readSenderEDIDSpace(port, 0, 5000, "readSenderEDIDSpace"); }
              << [port, code] { return TGProtocolParser::writesenderSourceType(port, 0, 3000, "writesenderSourceType", false, code); }
              << [port, edid] { return TGProtocolParser::writeSenderEDIDSpace(port, 0, 5000, "writeSenderEDIDSpace", false, edid); };
    }
    steps << [port] { return TGProtocolParser::writeHDEnable(port, 0, 3000, "m_writeHDEnable", false, QByteArray(1, char(0x5A))); };
    int next = 0;
    bool failed = false;
    bool done = false;
    std::function<void()> sendNext;
    sendNext = [&] {
        if (next == steps.size()) {
            done = true;
            return;
        }
        const int index = next++;
        lane->send(steps.at(index)(), [&, index](const RequestReply& reply) {
            if (!reply.succeeded()) {
                failed = done = true;
                return;
            }
            if (index == 0)
                QTimer::singleShot(SendCardAccessorEDID::SpliceWaitMs, &owner, [&] { sendNext(); });
            else
                sendNext();
        });
    };
    QElapsedTimer t;
    t.start();
    sendNext();
    waitFor([&] { return done; }, 60000);
    const double ms = t.nsecsElapsed() / 1e6;
    return failed ? -1 : ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 3;
    const int at = app.arguments().indexOf(QStringLiteral("--runs"));
    if (at > 0 && at + 1 < app.arguments().size())
        runs = qMax(1, app.arguments().at(at + 1).toInt());

    Environment env;
    if (!env.setUp(1.0)) {
        std::fprintf(stderr, "no environment\n");
        return 1;
    }
    LinkSettings::reset(); // the link as shipped
    Descriptions descriptions;
    const auto capabilities = descriptions.load();
    ProgramFolder folder;
    if (!folder.create(krelayRigText()) || !folder.startServer()) {
        std::fprintf(stderr, "no server\n");
        return 1;
    }
    KRelayGlobals::setOnline(true);

    QVector<double> plugin;
    QVector<double> raw;
    for (int i = 0; i < runs; ++i) {
        raw << rawLink();
        plugin << pluginLink(capabilities, folder);
    }
    const double p = median(plugin);
    const double r = median(raw);
    std::printf("link: initServerLink to the aggregate map %.1f ms, the link's own registration and connect all "
                "%.1f ms, ratio %.3f (goal <= 1.2), runs %d\n",
                p, r, r > 0 ? p / r : 0.0, runs);

    // The EDID write: one adapter for both, over its own link.
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setDeviceCapabilityMap(capabilities);
    bool connected = false;
    QObject::connect(adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController,
                     [&connected](void*, EventArgs*) { connected = true; });
    adapter->initServerLink(folder.serverPath(), false);
    waitFor([&] { return connected; }, 20000);
    DeviceDataAdapterForKrelay::ParasMap map;
    adapter->getDeviceSendCardParasMap(map);
    DeviceSendCardParas* device = map.value(QStringLiteral("COM6")).value(0, nullptr);
    if (!device) {
        std::fprintf(stderr, "no COM6 device\n");
        return 1;
    }
    prepareMosaic(device);
    QByteArray edid(256, '\0');
    KRelayEdidCodec::setChecksums(&edid);
    QVector<double> accessor;
    QVector<double> lane;
    const int writes = at > 0 ? runs : 2;
    for (int i = 0; i < writes; ++i) {
        lane << rawWrite(adapter->getServerProxy(), QStringLiteral("COM6"), edid);
        accessor << accessorWrite(adapter, device);
    }
    const double a = median(accessor);
    const double l = median(lane);
    std::printf("EDID write: four links, mosaic, through SendCardAccessorEDID %.1f ms, the raw round trips plus the "
                "6 s wait %.1f ms, ratio %.3f (goal <= 1.1), runs %d\n",
                a, l, l > 0 ? a / l : 0.0, writes);
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : map)
        qDeleteAll(port);
    folder.killServers();
    return 0;
}
