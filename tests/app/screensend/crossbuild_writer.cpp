// Writes screens to the sending cards with the library build of the screen
// roads: the edited screens of a JSON file are cut per device by the
// library's ScreenDataConvertor and sent by its HWScreenDataAccessor (the
// software space of every device, then each device's screen parameters
// through a ScreenDataSender), over the server named by
// TESSMATE_SERVER_TITLE in the socket folder of XDG_RUNTIME_DIR.
//
//   crossbuild_writer <screens.json>
//
// The file: {"port": name, "model": id, "devices": n, "screens": [{"uuid": text,
// "origins": {"<device>": [x, y]}, "cabinets": [{"device", "port", "connect",
// "x", "y", "width", "height", "screen", "name"}]}]}.
// Prints "sent" and exits 0 when the send succeeded; prints the reason and
// exits 1 otherwise.

#include "CabinetInfo.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "HWScreenDataAccessor.h"
#include "ScreenData.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInEditZone.h"

#include "PaxServerMessageProxy.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Upper limit in milliseconds for the whole send, 60 seconds. When it runs out, main leaves the
// event loop with its result still at failure.
constexpr int SendBoundMs = 60000;

// Returns the exit code as well as printing, so main can end any failing path with a single return
// of this call.
int fail(const QString& why)
{
    std::fprintf(stdout, "failed %s\n", qPrintable(why));
    std::fflush(stdout);
    return 1;
}

// The proxy as the main program runs it: on a thread of its own.
class ProxyThread
{
public:
    // The proxy lives on m_thread, so its deletion is queued there. The blocking call holds this
    // thread until the delete has run, which needs m_thread's event loop still turning, hence quit
    // and wait come last. It must not run on m_thread itself, where the blocking call would
    // deadlock. If start was never called, m_proxy is null and only the thread is wound up.
    ~ProxyThread()
    {
        if (m_proxy) {
            m_proxy->Terminate();
            PaxServerMessageProxy* proxy = m_proxy;
            QMetaObject::invokeMethod(proxy, [proxy] { delete proxy; }, Qt::BlockingQueuedConnection);
        }
        m_thread.quit();
        m_thread.wait();
    }

    // Returns whether the registration was taken. On false the proxy and the running thread stay
    // in place, and the destructor clears both.
    bool start()
    {
        m_thread.start();
        m_proxy = new PaxServerMessageProxy;
        // A QObject can only be pushed away from the thread it currently belongs to, so the move
        // is made here by the thread that created the proxy.
        m_proxy->moveToThread(&m_thread);
        m_proxy->Initalize();
        QString version;
        return m_proxy->Register(QString(), &version);
    }

    // Null until start has run. Ownership stays with ProxyThread, so the pointer must not be used
    // after the link is destroyed.
    PaxServerMessageProxy* proxy() const { return m_proxy; }

private:
    QThread m_thread;
    PaxServerMessageProxy* m_proxy = nullptr;
};

// Owns the devices, the zones and the cabinets in each zone. Zones and cabinets refer to the
// devices by plain pointer, so the devices are deleted last.
struct Screens
{
    QList<DeviceBaseInfo*> devices;
    QList<ScreenDataInEditZone*> zones;

    ~Screens()
    {
        for (ScreenDataInEditZone* zone : qAsConst(zones)) {
            qDeleteAll(zone->cabinets);
            delete zone;
        }
        qDeleteAll(devices);
    }
};

// Fills out as it reads, so a false return can leave it partly filled; whatever was added is still
// freed by the Screens destructor. why is written only on failure.
bool readScreens(const QString& path, Screens* out, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    // Text that is not valid JSON yields an empty object here, so it is reported below as having
    // no port or no devices.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QString port = root.value(QStringLiteral("port")).toString();
    const int model = root.value(QStringLiteral("model")).toInt();
    const int count = root.value(QStringLiteral("devices")).toInt();
    if (port.isEmpty() || count <= 0) {
        *why = QStringLiteral("no port or no devices in %1").arg(path);
        return false;
    }
    // A device's place in this list is the number the file uses for it: with "devices": 2, the
    // valid numbers are 0 and 1.
    for (int i = 0; i < count; ++i) {
        auto* device = new DeviceBaseInfo(model, port, static_cast<signed char>(i), true, 4);
        // Marked online by hand, since the objects are built from the file alone and the cut
        // passes over devices that are not online.
        device->setDevOnlineState(1);
        out->devices << device;
    }

    for (const QJsonValue& screenValue : root.value(QStringLiteral("screens")).toArray()) {
        const QJsonObject screen = screenValue.toObject();
        auto* zone = new ScreenDataInEditZone;
        // Handed to out before it is filled, so the early returns below do not leak it.
        out->zones << zone;
        zone->uuid = QUuid(screen.value(QStringLiteral("uuid")).toString());
        const QJsonObject origins = screen.value(QStringLiteral("origins")).toObject();
        for (auto it = origins.constBegin(); it != origins.constEnd(); ++it) {
            const int index = it.key().toInt();
            const QJsonArray at = it.value().toArray();
            // The range check guards the at() lookup below, and the size check rejects a missing
            // or short pair such as [10].
            if (index < 0 || index >= count || at.size() != 2) {
                *why = QStringLiteral("bad origin %1").arg(it.key());
                return false;
            }
            zone->devicePoints.insert(out->devices.at(index), QPoint(at.at(0).toInt(), at.at(1).toInt()));
        }
        for (const QJsonValue& cabinetValue : screen.value(QStringLiteral("cabinets")).toArray()) {
            const QJsonObject c = cabinetValue.toObject();
            // A cabinet with no "device" entry reads as 0 and so goes to the first device; the
            // other absent numbers also become 0.
            const int index = c.value(QStringLiteral("device")).toInt();
            if (index < 0 || index >= count) {
                *why = QStringLiteral("bad device %1").arg(index);
                return false;
            }
            auto* cabinet = new CabinetInfo;
            cabinet->setDeviceinfo(out->devices.at(index));
            cabinet->setUnPortID(static_cast<signed char>(c.value(QStringLiteral("port")).toInt()));
            cabinet->setUnConnectID(static_cast<unsigned short>(c.value(QStringLiteral("connect")).toInt()));
            cabinet->setPositionX(c.value(QStringLiteral("x")).toDouble());
            cabinet->setPositionY(c.value(QStringLiteral("y")).toDouble());
            cabinet->setWidth(uint(c.value(QStringLiteral("width")).toInt()));
            cabinet->setHeight(uint(c.value(QStringLiteral("height")).toInt()));
            cabinet->setScreenName(c.value(QStringLiteral("screen")).toString());
            cabinet->setCabinetName(c.value(QStringLiteral("name")).toString());
            zone->cabinets << cabinet;
        }
    }
    return true;
}

// The screen parameters of each device: its cabinets, relative to the
// device's origin, which is where its picture starts.
void buildParams(const Screens& screens, const ScreenDataConvertor::DeviceMap& cut,
                 HWScreenDataAccessor::ScreenParamMap* params, QList<std::shared_ptr<ScreenData>>* kept,
                 QList<std::shared_ptr<CabinetInfo>>* cabinets)
{
    // Works only through the devices that the cut produced, so a device without an entry there
    // gets no parameters.
    for (DeviceBaseInfo* device : cut.keys()) {
        auto data = std::make_shared<ScreenData>();
        for (ScreenDataInEditZone* zone : screens.zones) {
            for (CabinetInfo* cabinet : zone->cabinets) {
                if (cabinet->getDeviceInfo()->getDeviceID() != device->getDeviceID())
                    continue;
                const QPoint origin =
                    ScreenDataConvertor::GetDevivePoint(&zone->devicePoints, cabinet->getDeviceInfo());
                // The shift is made on a copy, leaving the zone's own cabinet at its position in
                // the edited screen.
                auto copy = std::make_shared<CabinetInfo>(*cabinet);
                // For example, a cabinet at (2048, 128) on a device whose origin is (1920, 0) is
                // sent as (128, 128).
                copy->setPositionX(cabinet->getPosX() - origin.x());
                copy->setPositionY(cabinet->getPosY() - origin.y());
                cabinets->append(copy);
                // The list holds a bare pointer, and the params map does the same with data. The
                // shared pointers in cabinets and kept are what keep both alive, so the caller
                // must hold them for as long as params is used.
                data->cabinetList << copy.get();
            }
        }
        kept->append(data);
        params->insert(device, data.get());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return fail(QStringLiteral("usage: crossbuild_writer <screens.json>"));

    // Declared ahead of cut, params and the link because their device pointers lead into it, so it
    // is destroyed after them.
    Screens screens;
    QString why;
    if (!readScreens(QString::fromLocal8Bit(argv[1]), &screens, &why))
        return fail(why);

    ScreenDataConvertor::DeviceMap cut;
    if (!ScreenDataConvertor::getScreenDataInSoftSpace(&screens.zones, &cut))
        return fail(QStringLiteral("the screens cannot be stored"));

    // Only online devices are cut; a file whose screens land nowhere is a broken test.
    if (cut.isEmpty())
        return fail(QStringLiteral("no device holds a screen"));
    HWScreenDataAccessor::ScreenParamMap params;
    QList<std::shared_ptr<ScreenData>> keptParams;
    QList<std::shared_ptr<CabinetInfo>> keptCabinets;
    buildParams(screens, cut, &params, &keptParams, &keptCabinets);

    // Starts as failure, and only a reported success changes it, so a timeout or an early end of
    // the loop needs no extra handling.
    int result = 1;
    {
        // The inner block ends the accessor first, then the proxy it uses, and both are gone
        // before cut is released below.
        ProxyThread link;
        if (!link.start()) {
            ScreenDataConvertor::deleteObject(&cut);
            return fail(QStringLiteral("the server did not take the registration"));
        }
        HWScreenDataAccessor accessor(link.proxy(), &cut, params);
        bool ended = false;
        QObject::connect(&accessor, &HWAccessorResData::notifySendBkResult, &app,
                         [&](QList<DataSendRes*> failures, bool success) {
                             // Only the first report counts; a later one cannot overwrite the
                             // result or the reason.
                             if (ended)
                                 return;
                             ended = true;
                             if (success) {
                                 result = 0;
                             } else {
                                 QStringList kinds;
                                 for (const DataSendRes* f : failures)
                                     kinds << QStringLiteral("%1@%2").arg(f->errorType).arg(f->portName);
                                 why = QStringLiteral("the send failed: %1").arg(kinds.join(' '));
                             }
                             app.quit();
                         });
        QTimer::singleShot(SendBoundMs, &app, [&] {
            why = QStringLiteral("the send did not end within %1 ms").arg(SendBoundMs);
            app.quit();
        });
        // Queued so that the write begins once exec is running. A quit issued before the loop
        // starts would have no effect, and a result reported that early would leave the program
        // waiting for the timeout.
        QTimer::singleShot(0, &accessor, [&accessor] { accessor.writeScreenDataToSoftwareSpace(); });
        app.exec();
        // Covers a loop that ended with neither a result nor the timeout, so the failure line
        // still carries a reason.
        if (!ended && why.isEmpty())
            why = QStringLiteral("the send did not end");
    }
    // Done only now because the accessor was given the address of cut and may use it until it is
    // destroyed.
    ScreenDataConvertor::deleteObject(&cut);
    if (result != 0)
        return fail(why);
    std::fprintf(stdout, "sent\n");
    std::fflush(stdout);
    return 0;
}
