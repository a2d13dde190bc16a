#pragma once

// What the plug-in's operation benches share: the plug-in linked to a server
// copy of the rig, an operation timed to the apply worker's end, and the
// replay of the requests it sent, one after another through a request lane.

#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "DeviceDataAdapterForKrelay.h"
#include "EventArgs.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"
#include "RequestLane.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <functional>

using namespace krelay;

namespace KRelayBench {

inline double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

inline bool waitFor(const std::function<bool()>& done, int ms, unsigned long sleepUs = 200)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(sleepUs);
    }
    return true;
}

// The plug-in on the given server folder, online, its first connect all
// done; the aggregates in map.
inline DeviceDataAdapterForKrelay* connectPlugin(const QMap<QPair<double, int>, DeviceCapability*>& capabilities,
                                                 const KRelayTest::ProgramFolder& folder,
                                                 DeviceDataAdapterForKrelay::ParasMap& map)
{
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setDeviceCapabilityMap(capabilities);
    bool connected = false;
    QObject::connect(adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController,
                     [&connected](void*, EventArgs*) { connected = true; });
    adapter->initServerLink(folder.serverPath(), true);
    waitFor([&] { return connected; }, 20000);
    adapter->getDeviceSendCardParasMap(map);
    return adapter;
}

// Runs queue() and waits for the apply worker's end; ms, or -1 when it failed.
inline double operation(DeviceDataAdapterForKrelay* adapter, const std::function<bool()>& queue)
{
    bool ended = false;
    bool ok = false;
    auto c = QObject::connect(adapter->getSettingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter,
                              [&](const ST_AdapterSetting&, bool success) {
                                  ended = true;
                                  ok = success;
                              });
    QElapsedTimer t;
    t.start();
    if (!queue())
        return -1;
    waitFor([&] { return ended; }, 600000);
    const double ms = t.nsecsElapsed() / 1e6;
    QObject::disconnect(c);
    return ok ? ms : -1;
}

// The same requests, one after another, through a lane, the backup's and the
// restore's transfers in high-speed mode as the plug-in moves them; ms.
inline double replay(IPaxServerBaseProxy* proxy, const QVector<RigLogEntry>& log)
{
    QObject owner;
    auto* lane = new RequestLane(proxy, &owner);
    int next = 0;
    bool done = false;
    std::function<void()> sendNext = [&] {
        if (next == log.size()) {
            done = true;
            return;
        }
        const RigRequest& r = log.at(next++).request;
        const auto high = static_cast<unsigned short>(r.address >> 16);
        const auto low = static_cast<unsigned short>(r.address & 0xFFFF);
        PackageBase* p = nullptr;
        if (r.isWrite())
            p = new PackageRequestWriteData(r.portName, 0xFE, static_cast<unsigned char>(r.desAddr),
                                            static_cast<unsigned char>(r.deviceType), r.outputPort, r.cardIndex, high,
                                            low, static_cast<unsigned char>(r.reserved2), r.timeoutMs, r.tag, false,
                                            r.data, r.data.size());
        else
            p = new PackageRequestReadData(r.portName, 0xFE, static_cast<unsigned char>(r.desAddr),
                                           static_cast<unsigned char>(r.deviceType), r.outputPort, r.cardIndex, high,
                                           low, static_cast<unsigned char>(r.reserved2), r.timeoutMs, r.tag, r.length);
        const bool transferFollows =
            r.tag == QLatin1String("readBackupFileHeader") || r.tag == QLatin1String("readRestoreConfig");
        if (r.tag == QLatin1String("m_writeRestoreFinishFlag"))
            proxy->IsHighSpeed(false);
        lane->send(p, [&, transferFollows](const RequestReply&) {
            if (transferFollows)
                proxy->IsHighSpeed(true);
            sendNext();
        });
    };
    QElapsedTimer t;
    t.start();
    sendNext();
    waitFor([&] { return done; }, 600000);
    const double ms = t.nsecsElapsed() / 1e6;
    proxy->IsHighSpeed(false);
    return ms;
}

// The plug-in's rig with a receiving card behind COM5's processor whose large
// area holds kib KiB (at least 8) in one run. The rig's clock runs at its
// fastest, so that the device's own waits (a backup being prepared, a
// restore settling: 100 ms each) go as the plug-in's modelled waits do.
// Otherwise the restore, its 90 s wait gone, reads the restore state right
// after the finish flag, two link ticks later, while the rig may still be
// settling: whether it answered done was a race with the ticks, lost under load.
inline QByteArray rigWithBackupCard(int kib)
{
    QJsonObject root = QJsonDocument::fromJson(KRelayTest::krelayRigText()).object();
    QJsonObject clock = root.value(QStringLiteral("clock")).toObject();
    clock.insert(QStringLiteral("scale"), 0.001);
    root.insert(QStringLiteral("clock"), clock);
    QJsonArray ports = root.value(QStringLiteral("ports")).toArray();
    for (int i = 0; i < ports.size(); ++i) {
        QJsonObject port = ports.at(i).toObject();
        if (port.value(QStringLiteral("name")).toString() != QLatin1String("COM5"))
            continue;
        QJsonArray devices = port.value(QStringLiteral("devices")).toArray();
        QJsonObject device = devices.at(0).toObject();
        device.insert(QStringLiteral("chains"), QJsonArray{QJsonObject{{"out", 0}, {"model", "receiver"}, {"count", 1}}});
        devices[0] = device;
        port.insert(QStringLiteral("devices"), devices);
        ports[i] = port;
    }
    root.insert(QStringLiteral("ports"), ports);
    QByteArray area(qMax(8, kib) * 1024, '\0');
    for (int i = 0; i < area.size(); ++i)
        area[i] = char(1 + i % 251); // no zero: the area is one run
    return KRelayTest::withBlobs(QJsonDocument(root).toJson(),
                                 {KRelayTest::blob(QStringLiteral("COM5|0|0|0"), 0x04000000, area)});
}

} // namespace KRelayBench
