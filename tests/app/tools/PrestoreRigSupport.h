/*
 * Stands up a simulated rig from a JSON description, runs an in-process proxy over it, and builds
 * matching device, output and backup records for the calling side. Fixture::start() does this in
 * one go and ends with an empty log, so what a test reads later comes from its own requests. A
 * test then hands work to the proxy, calls settle() until the traffic dies down, and looks at the
 * log or at the memory of cards and senders. The description, chains() and the records state the
 * same wiring separately, so a change to one has to be carried into the others. stop() must follow
 * start(), since it frees the records.
 */
#pragma once

// What the pre-stored picture tests share: a rig of two sending cards on
// COM3 with a backup pair (device 0 output 0 backed up by device 1 output 0),
// three wired outputs and an HD-mode byte other than 5, the in-process proxy
// over it that writes down every hand-over, and the records the panel hands
// the road.

#include "fixtures/RecordingRigProxy.h"

#include "BackInfo.h"
#include "DeviceBaseInfo.h"
#include "PortInfo.h"
#include "Rig.h"
#include "RigLogEntry.h"
#include "RigStorePicture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace PrestoreTest {

constexpr quint32 SelfTest = 0x02000101;
// The blobs in rigDescription() spell this same address as text, so both places have to change
// together.
constexpr quint32 HdMode = 0x03100109;
constexpr quint32 HoldTime = 0x02000021;
constexpr quint32 NoSignal = 0x02000053;
constexpr quint32 StorePicture = 0x01000015;
constexpr quint32 SaveSender = 0x01000001;
constexpr quint32 SaveCards = 0x01000011;
// Must equal the hex "02" that rigDescription() stores at HdMode for both devices.
constexpr char InitialHdMode = 0x02;
// Milliseconds for one whole settle() call, not for each wait inside it.
constexpr int Bound = 20000;

inline QString port()
{
    return QStringLiteral("COM3");
}

// Device 0: output 0 with two cards (backup cable from device 1 output 0),
// output 1 with one card; device 1: output 1 with two cards.
inline QJsonObject rigDescription(int pictureStoreMs = 0)
{
    // Both devices use "sc" and all three chains use "rc", so pictureStoreMs applies to all five
    // cards alike.
    const QJsonObject models{
        {QStringLiteral("sc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x0101")},
                                           {QStringLiteral("ports"), 4}}},
        {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x4101")},
                                           {QStringLiteral("pictureStoreMs"), pictureStoreMs}}},
    };
    // Belongs to the chain on device 0 output 0. Device 1 output 0 gets no chain of its own, which
    // is why chains() leaves it out.
    const QJsonObject backup{{QStringLiteral("device"), 1}, {QStringLiteral("out"), 0}};
    const QJsonObject device0{
        {QStringLiteral("model"), QStringLiteral("sc")},
        {QStringLiteral("chains"),
         QJsonArray{QJsonObject{{QStringLiteral("out"), 0}, {QStringLiteral("model"), QStringLiteral("rc")},
                                {QStringLiteral("count"), 2}, {QStringLiteral("backup"), backup}},
                    QJsonObject{{QStringLiteral("out"), 1}, {QStringLiteral("model"), QStringLiteral("rc")},
                                {QStringLiteral("count"), 1}}}}};
    const QJsonObject device1{
        {QStringLiteral("model"), QStringLiteral("sc")},
        {QStringLiteral("chains"),
         QJsonArray{QJsonObject{{QStringLiteral("out"), 1}, {QStringLiteral("model"), QStringLiteral("rc")},
                                {QStringLiteral("count"), 2}}}}};
    // The targets are the port name and the device index joined by a bar. The name is written out
    // here, so it has to follow port().
    const QJsonArray blobs{
        QJsonObject{{QStringLiteral("target"), QStringLiteral("COM3|0")}, {QStringLiteral("addr"), QStringLiteral("0x03100109")},
                    {QStringLiteral("hex"), QStringLiteral("02")}},
        QJsonObject{{QStringLiteral("target"), QStringLiteral("COM3|1")}, {QStringLiteral("addr"), QStringLiteral("0x03100109")},
                    {QStringLiteral("hex"), QStringLiteral("02")}}};
    return QJsonObject{{QStringLiteral("models"), models},
                       {QStringLiteral("blobs"), blobs},
                       {QStringLiteral("ports"), QJsonArray{QJsonObject{{QStringLiteral("name"), port()},
                                                                        {QStringLiteral("devices"),
                                                                         QJsonArray{device0, device1}}}}}};
}

// The cards of the rig as (device, output, count).
struct Chain
{
    int device;
    int output;
    int count;
};
// Repeats the counts of rigDescription() by hand: 2 + 1 + 2, five cards on three outputs.
inline QList<Chain> chains()
{
    return {{0, 0, 2}, {0, 1, 1}, {1, 1, 2}};
}

class Fixture
{
public:
    // Returns false when the description does not load or the registration fails; no records exist
    // then, and stop() can still be called. Starting twice without stop() in between would lose
    // the pointers of the first round.
    bool start(int pictureStoreMs = 0)
    {
        proxy = std::make_unique<RecordingRigProxy>();
        QString error;
        if (!proxy->rig()->load(rigDescription(pictureStoreMs), QString(), &error)) {
            qWarning() << "rig:" << error;
            return false;
        }
        proxy->Initalize();
        if (!proxy->Register(QString(), nullptr))
            return false;
        devices = {new DeviceBaseInfo(0x0101, port(), 0, false, 4, 1, 1),
                   new DeviceBaseInfo(0x0101, port(), 1, false, 4, 1, 1)};
        ports = {new PortInfo(0x0101, port(), 0, false, 4, 0), new PortInfo(0x0101, port(), 0, false, 4, 1),
                 new PortInfo(0x0101, port(), 1, false, 4, 1)};
        // Mirrors the backup object in rigDescription(): the MST fields name the output that is
        // backed up, the SLV fields the one standing in for it.
        auto* pair = new BackInfo;
        pair->MSTComName = port();
        pair->MSTDevice = 0;
        pair->MSTPort = 0;
        pair->SLVComName = port();
        pair->SLVDevice = 1;
        pair->SLVPort = 0;
        backups = {pair};
        // Drops whatever loading and registering left in the log.
        proxy->rig()->clearLog();
        return true;
    }
    void stop()
    {
        // Answers still under way are handled while the proxy and the records exist. With no proxy
        // this returns at once, so stop() may run twice.
        settle();
        if (proxy) {
            proxy->UnRegister();
            proxy->Terminate();
        }
        proxy.reset();
        qDeleteAll(devices);
        qDeleteAll(ports);
        qDeleteAll(backups);
        devices.clear();
        ports.clear();
        backups.clear();
    }
    // Until the rig has answered everything it was given and the answers
    // have been handled, also the later steps that handling sent.
    void settle() const
    {
        if (!proxy)
            return;
        QDeadlineTimer bound(Bound);
        // One pass is not enough, because handling an answer can send the next step. If the log
        // held 4 entries before the handlers ran and holds 5 after them, the loop goes round
        // again.
        for (;;) {
            if (!QTest::qWaitFor([this] { return proxy->pendingRequestCount() == 0; },
                                 int(qMax<qint64>(0, bound.remainingTime())))) {
                qWarning("the rig did not answer everything in time");
                return;
            }
            // Taken before the handlers run; taken later, it would already include the steps they
            // sent and the loop would end too early.
            const int seen = proxy->rig()->log().size();
            // An answer leaves the pending count before the worker emits it;
            // its handler runs here from a queued call.
            proxy->flushWorker();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (proxy->pendingRequestCount() == 0 && proxy->rig()->log().size() == seen)
                return;
            if (bound.hasExpired()) {
                qWarning("the rig did not come to rest in time");
                return;
            }
        }
    }
    Rig* rig() const { return proxy->rig(); }

    // The hand-overs of one kind ("write", "read") in order, by tag.
    QStringList tags() const
    {
        QStringList out;
        for (const RigLogEntry& e : rig()->log())
            out << e.request.tag;
        return out;
    }
    // Returns copies, which stay valid after the log is cleared.
    QList<RigRequest> requestsTo(quint32 address) const
    {
        QList<RigRequest> out;
        for (const RigLogEntry& e : rig()->log()) {
            if (e.request.address == address)
                out.append(e.request);
        }
        return out;
    }
    // Looks at one byte of the RAM image unless told otherwise; a check of the flash image has to
    // pass RigStore::Flash, as generation() does.
    QByteArray card(int device, int output, int place, quint32 address, int length = 1,
                    RigStore::Image image = RigStore::Ram) const
    {
        return rig()->peek(RigTarget::cardSpace(port(), device, output, place), address, length, image);
    }
    QByteArray sender(int device, quint32 address, int length = 1, RigStore::Image image = RigStore::Ram) const
    {
        return rig()->peek(RigTarget::deviceSpace(port(), device), address, length, image);
    }
    quint32 generation(int device, int output, int place) const
    {
        const QByteArray bytes = card(device, output, place, RigStorePicture::GenerationAddress, 4, RigStore::Flash);
        // Read as little-endian: bytes 01 02 00 00 give 513. A peek of any other length gives 0,
        // so 0 does not prove that a counter was stored.
        return bytes.size() == 4 ? qFromLittleEndian<quint32>(bytes.constData()) : 0;
    }

    std::unique_ptr<RecordingRigProxy> proxy;
    // These three lists own their records through plain pointers, and stop() is what deletes them.
    QList<DeviceBaseInfo*> devices;
    QList<PortInfo*> ports;
    QList<BackInfo*> backups;
};

} // namespace PrestoreTest
