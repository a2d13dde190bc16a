// The screen information publisher over the real server, started from a
// program folder of the test's own: a cycle publishes the rig's devices and
// the screens stored on them (written first by the main build's own send and
// checked on the cards), asks for every device's coaxial-port state, ends
// with exactly one announcement, keeps what it handed out valid while the
// next cycle runs, rebuilds on a changed rig and ends its cycle also when the
// server is gone.

#include "fixtures/ProxySettle.h"

#include "fixtures/AdapterTestSupport.h"

#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "DevicePropertyData.h"
#include "HWScreenDataAccessor.h"
#include "PaxServerMessageProxy.h"
#include "ScreenDataInEditZone.h"
#include "ScreenDataInSoftSpace.h"
#include "ScreenInfPublisher.h"

#include <QSignalSpy>

#include <atomic>
#include <memory>

namespace {

const QString Port = QStringLiteral("COM3");
constexpr int Model = 0x0101;
constexpr int Bound = 30000;
constexpr quint32 CoaxialState = 0x02200116;
constexpr quint8 CoaxialOn = 0x58;

// One port with `devices` 4-port sending cards; card 0 reports its coaxial outputs on.
QByteArray rigText(int devices)
{
    QJsonArray list;
    for (int i = 0; i < devices; ++i)
        list.append(QJsonObject{{"model", "sc4"}});
    const QJsonObject root{
        {"server", QJsonObject{{"version", "1.0.0"}, {"enumerateMs", 20}, {"byteFormQuery", 0}, {"optionQuery", 0}}},
        {"models", QJsonObject{{"sc4", QJsonObject{{"kind", "sender"}, {"modelId", "0x0101"}, {"ports", 4}}}}},
        {"ports", QJsonArray{QJsonObject{{"name", Port}, {"devices", list}}}},
        {"blobs", QJsonArray{AdapterTest::blob(Port + QStringLiteral("|0"), CoaxialState,
                                               QByteArray(1, char(CoaxialOn)))}}};
    return QJsonDocument(root).toJson();
}

ScreenDataInSoftSpace* storedScreen(const QUuid& id, const QString& name, int cabinets, uint y)
{
    auto* screen = new ScreenDataInSoftSpace;
    screen->uuid = id;
    screen->setUUID(id.toString());
    screen->setScrType(ScreenDataInSoftSpace::Complex);
    for (int i = 0; i < cabinets; ++i) {
        auto* c = new CabinetInDevice;
        c->setNetPort(0);
        c->setConnectID(uint(i));
        c->setXPos(uint(i) * 128);
        c->setYPos(y);
        c->setWidth(128);
        c->setHeight(64);
        c->setScreenName(name);
        screen->cabinetInDeviceList << c;
    }
    return screen;
}

// "name: device:port-connect@x,y wxh ..." of every published screen, sorted.
QStringList describe(const QList<ScreenDataInEditZone*>& zones)
{
    QStringList out;
    for (const ScreenDataInEditZone* zone : zones) {
        QStringList cells;
        for (const CabinetInfo* c : zone->cabinets) {
            cells << QStringLiteral("%1:%2-%3@%4,%5 %6x%7")
                         .arg(int(c->getDeviceInfo()->getDeviceID()))
                         .arg(int(c->getUnPortID()))
                         .arg(int(c->getUnConnectID()))
                         .arg(c->getPosX())
                         .arg(c->getPosY())
                         .arg(c->getWidth())
                         .arg(c->getHeight());
        }
        cells.sort();
        const QString name = zone->cabinets.isEmpty() ? QStringLiteral("-") : zone->cabinets.first()->getScreenName();
        out << name + QStringLiteral(": ") + cells.join(QLatin1Char(' '));
    }
    out.sort();
    return out;
}

QStringList describe(const QList<DeviceBaseInfo>& devices)
{
    QStringList out;
    for (const DeviceBaseInfo& d : devices)
        out << QStringLiteral("%1|%2|%3")
                   .arg(d.getCommPortName())
                   .arg(int(d.getDeviceID()))
                   .arg(d.getDevModelID(), 0, 16);
    return out;
}

// One announcement as the spy saw it.
struct Announcement
{
    void* publisher = nullptr;
    void* tag = nullptr;
    bool loaded = false;
    bool reloaded = false;
};

Announcement announcement(const QSignalSpy& spy, int index)
{
    const QList<QVariant> args = spy.at(index);
    return {args.at(0).value<void*>(), args.at(1).value<void*>(), args.at(2).toBool(), args.at(3).toBool()};
}

// The connect notifications of a link, counted on its thread as they come:
// the server begins a connect at once when it takes the command, and
// completes it after its enumeration.
class ConnectCounts
{
public:
    ~ConnectCounts() { detach(); }
    void attach(IPaxServerBaseProxy* link)
    {
        detach();
        m_begun = std::make_shared<std::atomic<int>>(0);
        m_completed = std::make_shared<std::atomic<int>>(0);
        if (!link)
            return;
        const std::shared_ptr<std::atomic<int>> begun = m_begun;
        const std::shared_ptr<std::atomic<int>> completed = m_completed;
        // Without a context: called on the link's thread.
        m_connections << QObject::connect(link, &IPaxServerBaseProxy::BeginConnectAllController,
                                          [begun](void*, EventArgs*) { ++*begun; });
        m_connections << QObject::connect(link, &IPaxServerBaseProxy::CompleteConnectAllController,
                                          [completed](void*, EventArgs*) { ++*completed; });
    }
    void detach()
    {
        for (const QMetaObject::Connection& c : qAsConst(m_connections))
            QObject::disconnect(c);
        m_connections.clear();
    }
    // Every connect begun since attach() has completed (one begun before it
    // may complete after).
    bool allCompleted() const { return m_completed->load() >= m_begun->load(); }

private:
    std::shared_ptr<std::atomic<int>> m_begun = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> m_completed = std::make_shared<std::atomic<int>>(0);
    QList<QMetaObject::Connection> m_connections;
};

// Nothing more can reach a publisher: every request answered and handled
// (a connect command sent before them has reached the server, which begins
// it at once), and every connect begun completed and handed on.
bool quiet(DeviceDataAdapter* adapter, const ConnectCounts& connects)
{
    if (!ProxySettle::settle(adapter->serverProxy(), Bound))
        return false;
    if (!QTest::qWaitFor([&] { return connects.allCompleted(); }, Bound))
        return false;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return ProxySettle::settle(adapter->serverProxy(), Bound);
}

} // namespace

class TestShellPublisher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void cyclePublishesDevicesAndStoredScreens();
    void changedRigRebuildsTheDevices();
    void readThatNeverEndsEndsItsCycle();
    void cycleWithTheServerGoneEndsWithItsSignal();

private:
    void writeStoredScreens();
    // Waits for the count-th announcement, and until a second one of the
    // same cycle would have shown.
    bool awaitAnnouncements(QSignalSpy& spy, int count);

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_files;
    DeviceDataAdapter* m_adapter = nullptr;
    ConnectCounts m_connects;
    QList<DeviceBaseInfo> m_heldDevices; // handed out by an earlier cycle
    const QUuid m_stage = QUuid::createUuid();
    const QUuid m_side = QUuid::createUuid();
};

void TestShellPublisher::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_files.isValid());
    QVERIFY(m_folder.create(rigText(2)));
    const QMap<int, DeviceCapability*> caps = AdapterTest::loadCapabilities(m_files.filePath(QStringLiteral("caps")));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, caps, &linked);
    QVERIFY(linked);
    m_connects.attach(m_adapter->serverProxy());
    // The link's own connect request at registration: its completion must not
    // reach a publisher made by a test.
    QSignalSpy connected(m_adapter, &DeviceDataAdapter::signals_completeConnectAllController);
    QVERIFY(connected.count() > 0 || connected.wait(Bound));
    QVERIFY(quiet(m_adapter, m_connects));
}

void TestShellPublisher::cleanupTestCase()
{
    m_connects.detach();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    DeviceCapabilityCollection::deleteInstance();
}

bool TestShellPublisher::awaitAnnouncements(QSignalSpy& spy, int count)
{
    const bool reached = QTest::qWaitFor([&] { return spy.count() >= count; }, Bound);
    return quiet(m_adapter, m_connects) && reached;
}

void TestShellPublisher::writeStoredScreens()
{
    // "Stage" on card 0, "Side" on card 1, by the main build's own software-space send.
    DeviceBaseInfo card0(Model, Port, 0, true, 4);
    DeviceBaseInfo card1(Model, Port, 1, true, 4);
    HWScreenDataAccessor::DeviceScreenMap toWrite;
    toWrite.insert(&card0, new QList<ScreenDataInSoftSpace*>{storedScreen(m_stage, QStringLiteral("Stage"), 3, 0)});
    toWrite.insert(&card1, new QList<ScreenDataInSoftSpace*>{storedScreen(m_side, QStringLiteral("Side"), 2, 64)});
    bool success = false;
    const int reports = AdapterTest::writeStoredScreens(toWrite, &success, Bound);
    QCOMPARE(reports, 1);
    QVERIFY(success);
    for (int device : {0, 1}) {
        QCOMPARE(AdapterTest::peek(m_folder, RigTarget::deviceSpace(Port, device), 0x05000000, 4),
                 QByteArray("KDSD"));
    }
}

void TestShellPublisher::cyclePublishesDevicesAndStoredScreens()
{
    writeStoredScreens();
    if (QTest::currentTestFailed())
        return;
    ScreenInfPublisher::takeFullSendFlag();

    ScreenInfPublisher publisher;
    QSignalSpy changed(&publisher, &ScreenInfPublisher::signal_DataChanged);
    QSignalSpy reads(&publisher, &ScreenInfPublisher::signal_readScreenData);
    int first = 1;
    int second = 2;

    // A second request before the completion is ignored: its tag never shows.
    publisher.refreshScreenInfo(&first);
    publisher.refreshScreenInfo(&second);
    QVERIFY(awaitAnnouncements(changed, 1));
    QCOMPARE(changed.count(), 1);
    Announcement a = announcement(changed, 0);
    QCOMPARE(a.publisher, static_cast<void*>(&publisher));
    QCOMPARE(a.tag, static_cast<void*>(&first));
    QVERIFY(a.loaded);
    QVERIFY(a.reloaded);
    QVERIFY(!publisher.lastCycleFailed());
    QCOMPARE(reads.count(), 1);
    QCOMPARE(reads.at(0).at(1).value<void*>(), static_cast<void*>(&first));

    QCOMPARE(describe(publisher.getDeviceList()), (QStringList{"COM3|0|101", "COM3|1|101"}));
    const QStringList screens{QStringLiteral("Side: 1:0-0@0,64 128x64 1:0-1@128,64 128x64"),
                              QStringLiteral("Stage: 0:0-0@0,0 128x64 0:0-1@128,0 128x64 0:0-2@256,0 128x64")};
    QCOMPARE(describe(*publisher.getScreenDataList()), screens);
    // The read makes the next send a complete one.
    QVERIFY(ScreenInfPublisher::takeFullSendFlag());

    // Each device's coaxial-port state was asked for: the rig's card 0 says on.
    QTRY_VERIFY_WITH_TIMEOUT(m_adapter->findDevicePropertyData(m_adapter->getDeviceKey(Port, 1)) != nullptr, Bound);
    QTRY_VERIFY_WITH_TIMEOUT(m_adapter->findDevicePropertyData(m_adapter->getDeviceKey(Port, 0)) != nullptr, Bound);
    QVERIFY(m_adapter->findDevicePropertyData(m_adapter->getDeviceKey(Port, 0))->isCoaxial());
    QVERIFY(!m_adapter->findDevicePropertyData(m_adapter->getDeviceKey(Port, 1))->isCoaxial());

    // A completion nobody asked for, devices unchanged: announced with a null
    // tag, nothing read, the screens kept.
    publisher.slot_completeConnectAllController(nullptr, nullptr);
    QCOMPARE(changed.count(), 2);
    a = announcement(changed, 1);
    QCOMPARE(a.tag, nullptr);
    QVERIFY(a.loaded);
    QVERIFY(!a.reloaded);
    QCOMPARE(reads.count(), 1);
    QCOMPARE(describe(*publisher.getScreenDataList()), screens);

    // The next requested cycle: while it reads, what the last one announced
    // is still there, and a request made meanwhile gets a cycle of its own
    // after this one. A completion during the read is dropped.
    m_heldDevices = publisher.getDeviceList();
    int third = 3;
    int fourth = 4;
    QStringList screensDuringRead;
    QStringList devicesDuringRead;
    connect(&publisher, &ScreenInfPublisher::signal_readScreenData, this, [&](void*, void* tag) {
        if (tag != &third)
            return;
        screensDuringRead = describe(*publisher.getScreenDataList());
        devicesDuringRead = describe(publisher.getDeviceList());
        publisher.slot_completeConnectAllController(nullptr, nullptr);
        publisher.refreshScreenInfo(&fourth);
    });
    publisher.refreshScreenInfo(&third);
    QVERIFY(awaitAnnouncements(changed, 4));
    QCOMPARE(changed.count(), 4);
    QCOMPARE(screensDuringRead, screens);
    QCOMPARE(devicesDuringRead, (QStringList{"COM3|0|101", "COM3|1|101"}));
    QCOMPARE(announcement(changed, 2).tag, static_cast<void*>(&third));
    QCOMPARE(announcement(changed, 3).tag, static_cast<void*>(&fourth));
    for (int i : {2, 3}) {
        QVERIFY(announcement(changed, i).loaded);
        QVERIFY(!announcement(changed, i).reloaded);
    }
    QCOMPARE(reads.count(), 3);
    QCOMPARE(describe(*publisher.getScreenDataList()), screens);

    // The adapter rebuilding its own list leaves the handed-out devices alone.
    m_adapter->updateDeviceList(nullptr);
    QCOMPARE(describe(m_heldDevices), (QStringList{"COM3|0|101", "COM3|1|101"}));
}

void TestShellPublisher::changedRigRebuildsTheDevices()
{
    if (m_heldDevices.isEmpty())
        QSKIP("needs the devices handed out by the first cycle");
    ScreenInfPublisher publisher;
    QSignalSpy changed(&publisher, &ScreenInfPublisher::signal_DataChanged);
    int tag = 1;
    publisher.refreshScreenInfo(&tag);
    QVERIFY(awaitAnnouncements(changed, 1));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(publisher.getScreenDataList()->size(), 2);

    // One card left, its software space empty: the server's own completion
    // after the reconnect rebuilds the list, and the screens go.
    QVERIFY(m_folder.writeRig(rigText(1)));
    QVERIFY(m_adapter->reconnectServer(m_folder.serverPath()));
    // The reconnect's link is a new one.
    m_connects.attach(m_adapter->serverProxy());
    QVERIFY(awaitAnnouncements(changed, 2));
    QCOMPARE(changed.count(), 2);
    const Announcement a = announcement(changed, 1);
    QCOMPARE(a.tag, nullptr);
    QVERIFY(a.loaded);
    QVERIFY(a.reloaded);
    QCOMPARE(describe(publisher.getDeviceList()), QStringList{"COM3|0|101"});
    QVERIFY(publisher.getScreenDataList()->isEmpty());

    // What earlier cycles handed out is untouched by the rebuilds.
    QCOMPARE(describe(m_heldDevices), (QStringList{"COM3|0|101", "COM3|1|101"}));
}

void TestShellPublisher::readThatNeverEndsEndsItsCycle()
{
    ScreenInfPublisher publisher;
    ScreenInfPublisher::Waits waits;
    waits.readMs = 300; // well below the reads' own time-outs
    publisher.setWaits(waits);
    QSignalSpy changed(&publisher, &ScreenInfPublisher::signal_DataChanged);
    QSignalSpy reads(&publisher, &ScreenInfPublisher::signal_readScreenData);

    // The card answers no read: the abandoned read announces once, and its
    // requests answered late reach nothing.
    const qint64 fault = AdapterTest::armFault(R"({"kind":"silence"})");
    QVERIFY(fault > 0);
    int tag = 1;
    publisher.refreshScreenInfo(&tag);
    QVERIFY(awaitAnnouncements(changed, 1));
    QCOMPARE(reads.count(), 1);
    QCOMPARE(announcement(changed, 0).tag, static_cast<void*>(&tag));
    QVERIFY(publisher.lastCycleFailed());
    QVERIFY(!publisher.isReading());
    QVERIFY(publisher.getScreenDataList()->isEmpty());
    QCOMPARE(AdapterTest::control(QJsonObject{{"cmd", "disarm"}, {"id", fault}}), qint64(1));
    // The abandoned read's requests have all come back, late or timed out.
    QVERIFY(quiet(m_adapter, m_connects));
    QCOMPARE(changed.count(), 1);

    // The next cycle reads again.
    int next = 2;
    publisher.refreshScreenInfo(&next);
    QVERIFY(awaitAnnouncements(changed, 2));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(reads.count(), 2);
    QVERIFY(!publisher.lastCycleFailed());
}

void TestShellPublisher::cycleWithTheServerGoneEndsWithItsSignal()
{
    ScreenInfPublisher publisher;
    ScreenInfPublisher::Waits waits;
    waits.connectMs = 3000;
    waits.readMs = 10000;
    publisher.setWaits(waits);
    QSignalSpy changed(&publisher, &ScreenInfPublisher::signal_DataChanged);
    int tag = 1;
    publisher.refreshScreenInfo(&tag);
    QVERIFY(awaitAnnouncements(changed, 1));
    QVERIFY(!publisher.lastCycleFailed());
    const QStringList devices = describe(publisher.getDeviceList());
    QVERIFY(!devices.isEmpty());

    m_folder.killServers();
    QTRY_VERIFY_WITH_TIMEOUT(m_folder.servers().isEmpty(), Bound);
    // Twice: a cycle that got no answer leaves no request pending behind it.
    for (int round = 0; round < 2; ++round) {
        int gone = 2 + round;
        publisher.refreshScreenInfo(&gone);
        QVERIFY(awaitAnnouncements(changed, 2 + round));
        QCOMPARE(changed.count(), 2 + round);
        const Announcement a = announcement(changed, 1 + round);
        QCOMPARE(a.tag, static_cast<void*>(&gone));
        QVERIFY(a.loaded);
        QVERIFY(!a.reloaded);
        QVERIFY(publisher.lastCycleFailed());
        QVERIFY(!publisher.isRefreshRequested());
        QCOMPARE(describe(publisher.getDeviceList()), devices);
    }
}

QTEST_MAIN(TestShellPublisher)
#include "tst_shell_publisher.moc"
