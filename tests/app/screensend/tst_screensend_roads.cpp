// The main program's screen data roads on the in-process rig: reading the
// software space of a list of devices, the backup roads through the main
// build's callbacks, the hardware screen configuration read back into
// editable screens, the conversions and names of the main build, the
// real-time send device by device, the montage control and the forwards to
// the device data adapter. What reached the cards is read back from the rig.

#include "fixtures/AdapterTestSupport.h"

#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "ChangeCabinetManager.h"
#include "CommonFunction.h"
#include "BackInfo.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "CardSaveCommands.h"
#include "DeviceDataAdapter.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "HWAccessorSender.h"
#include "HWDeviceBkDataAccessor.h"
#include "HWScreenDataAccessor.h"
#include "HWScreenTPDOAccessor.h"
#include "OnePortLoadInfo.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInEditZone.h"
#include "ScreenDataInSoftSpace.h"

#include "DeviceCapability.h"
#include "IPaxServerBaseProxy.h"
#include "LinkSettings.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "Rig.h"
#include "RigTestProxy.h"
#include "fixtures/ForwardingProxy.h"
#include "sendProperty.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Upper limit in milliseconds for each wait. It is a ceiling for a slow machine, not a delay,
// because the waits end when their condition holds.
constexpr int Bound = 20000;
// Both names must equal the port names in rigDescription(). The fault selectors repeat the name of
// port A in their own text.
const QString PortA = QStringLiteral("net/10.0.0.2,1");
const QString PortB = QStringLiteral("COM7");
// The two models match the modelId values of the rig description. RotatingModel is also written to
// the support file in decimal: 0x1104 is 4356.
constexpr int PlainModel = 0x0101;
constexpr int RotatingModel = 0x1104;
constexpr quint32 ScreenConfig = 0x02100000;
constexpr quint32 MontageRegister = 0x020000D4;

// Port A: three sending cards; port B: one card of a model that rotates.
QJsonObject rigDescription()
{
    return QJsonDocument::fromJson(R"({
      "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4 },
                  "rot": { "kind": "sender", "modelId": "0x1104", "ports": 4 } },
      "ports": [ { "name": "net/10.0.0.2,1", "devices": [ { "model": "sc" }, { "model": "sc" }, { "model": "sc" } ] },
                 { "name": "COM7", "devices": [ { "model": "rot" } ] } ]
    })")
        .object();
}

// Hands the first `refused` sends back untaken, the others to the rig.
class RefusingProxy : public ForwardingProxy
{
public:
    // The count covers reads and writes together. With refused = 1 the first call raises m_sends
    // to 1 and 1 > 1 fails, while the second raises it to 2 and is passed on.
    RefusingProxy(IPaxServerBaseProxy* inner, int refused) : ForwardingProxy(inner), m_refused(refused) {}
    bool SendRequestReadData(PackageRequestReadData* package) override
    {
        // The comparison stands on the left, so a refused package is not shown to the inner proxy
        // at all and leaves no trace in the rig's log.
        return ++m_sends > m_refused && ForwardingProxy::SendRequestReadData(package);
    }
    bool SendRequestWriteData(PackageRequestWriteData* package) override
    {
        return ++m_sends > m_refused && ForwardingProxy::SendRequestWriteData(package);
    }
    // Counts refused sends too, which lets a test check how many were attempted.
    int sends() const { return m_sends; }

private:
    int m_refused;
    int m_sends = 0;
};

// Allocates a cabinet record of 128 x 64 that the caller has to place in a list which frees it.
CabinetInDevice* storedCabinet(uint port, uint connect, uint x, uint y, const QString& name)
{
    auto* c = new CabinetInDevice;
    c->setNetPort(port);
    c->setConnectID(connect);
    c->setXPos(x);
    c->setYPos(y);
    c->setWidth(128);
    c->setHeight(64);
    c->setScreenName(name);
    return c;
}

ScreenDataInSoftSpace* storedScreen(const QUuid& id, const QString& name, int cabinets)
{
    auto* screen = new ScreenDataInSoftSpace;
    // The id is set twice, as the QUuid member and as its text. The tests later compare the text
    // through getUUID() and the zone's uuid.
    screen->uuid = id;
    screen->setUUID(id.toString());
    screen->setScrType(ScreenDataInSoftSpace::Complex);
    // The cabinets form one row without gaps: three of them start at x = 0, 128 and 256, with
    // connect numbers 0, 1 and 2 on net port 0.
    for (int i = 0; i < cabinets; ++i)
        screen->cabinetInDeviceList << storedCabinet(0, uint(i), uint(i) * 128, 0, name);
    return screen;
}

// "port-connect@x,y" of every cabinet, in order.
QString cabinetsOf(const ScreenDataInSoftSpace* screen)
{
    // Three stored cabinets give "0-0@0,0 0-1@128,0 0-2@256,0", so one string comparison covers
    // number, order and position.
    QStringList cells;
    for (const CabinetInDevice* c : screen->cabinetInDeviceList)
        cells << QStringLiteral("%1-%2@%3,%4").arg(c->getNetPort()).arg(c->getConnectID()).arg(c->getXPos()).arg(
            c->getYPos());
    return cells.join(' ');
}

QString namesOf(const QList<ScreenDataInEditZone*>& zones)
{
    QStringList names;
    // A screen without cabinets has no name to show. The "-" keeps its place in the list, so the
    // positions still match the reading order.
    for (const ScreenDataInEditZone* zone : zones)
        names << (zone->cabinets.isEmpty() ? QStringLiteral("-") : zone->cabinets.first()->getScreenName());
    return names.join('|');
}

void freeZones(QList<ScreenDataInEditZone*>& zones)
{
    // The zone and its cabinets are freed separately here, and the list is emptied so that the
    // caller can use it again.
    for (ScreenDataInEditZone* zone : qAsConst(zones)) {
        qDeleteAll(zone->cabinets);
        delete zone;
    }
    zones.clear();
}

// The result of one accessor operation.
struct Outcome
{
    // Counts every report instead of noting that one came, since an operation that ends twice is
    // as wrong as one that never ends.
    int reports = 0;
    bool success = false;
    // kinds and ports are filled together, one entry for each failure, so equal indexes describe
    // the same failure.
    QList<int> kinds;
    QStringList ports;
};

// One operation of accessor over rig (or a proxy in front of it).
Outcome awaitResult(RigTestProxy* rig, HWAccessorResData* accessor, const std::function<void()>& start)
{
    // out is declared before guard and therefore destroyed after it. Destroying guard cuts the
    // connection, so a late signal cannot write into an Outcome that is gone.
    Outcome out;
    QObject guard;
    // Connected before start() runs, because an operation with nothing to do reports during the
    // call. The handler copies type and port at once and keeps no pointer to the failure objects.
    QObject::connect(accessor, &HWAccessorResData::notifySendBkResult, &guard,
                     [&out](QList<DataSendRes*> failures, bool success) {
                         ++out.reports;
                         out.success = success;
                         for (const DataSendRes* f : failures) {
                             out.kinds << f->errorType;
                             out.ports << f->portName;
                         }
                     });
    start();
    // The callers check the count: exactly one, none after it once nothing
    // is left in flight.
    if (QTest::qWaitFor([&out] { return out.reports > 0; }, Bound) && !AdapterTest::settle(rig, Bound))
        qWarning("awaitResult: the rig did not answer everything in time");
    // Returned after a timeout too, with reports at 0, so the caller's comparison with 1 is what
    // fails the test.
    return out;
}

// Builds the 15 bytes of a screen configuration with its 16-bit values in little-endian order: a
// width of 100 becomes 64 00 at offset 6.
QByteArray configBytes(int rows, int columns, int perPort, int wiring, int width, int height)
{
    // Starts zeroed, so the bytes at offsets 2 to 5, which are not set below, stay 0.
    QByteArray b(15, '\0');
    b[0] = 1;
    b[1] = char(0x55);
    qToLittleEndian<quint16>(quint16(width), b.data() + 6);
    qToLittleEndian<quint16>(quint16(height), b.data() + 8);
    b[10] = char(rows);
    b[11] = char(columns);
    b[12] = char(wiring);
    qToLittleEndian<quint16>(quint16(perPort), b.data() + 13);
    return b;
}

} // namespace

// Each test works on a new rig behind m_proxy, runs one operation through an accessor, converter
// or sender, and compares the reports with what the rig logged and stored. The support
// configuration and the capabilities live for the whole test case, everything on the link for one
// test.
class TestScreenSendRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void readRoadCollectsEveryDevice();
    void readRoadWithoutDevicesEndsAtOnce();
    void readRoadCountsRefusedStarts();
    void processProxyConstructorsReport();
    void backupRoadsReportThroughTheMainCallbacks();
    void backupRoadFailuresEndOnce();
    void hardwareConfigurationBecomesEditableScreen();

    void simplyScreenWalks_data();
    void simplyScreenWalks();
    void simplyScreenBoundsAreChecked();
    void screensAreNamed_data();
    void screensAreNamed();
    void recordsOfOneScreenJoin();
    void cabinetPositionsRound_data();
    void cabinetPositionsRound();
    void cabinetFieldsOfTheMainBuild();

    void realTimeSendDeviceByDevice();
    void realTimeSendEnds_data();
    void realTimeSendEnds();

    void montageControlCountsEveryWrite_data();
    void montageControlCountsEveryWrite();
    void montageControlOfNoDevice();
    void saveFlashForwardsToTheAdapter();
    void saveFlashWithoutTheAdapterIsRefused();

private:
    // Matches writes by their start address only; a longer write that merely covers the address is
    // not found.
    QList<RigLogEntry> writesAt(quint32 address) const;
    DeviceCapability* capability(int model, bool realTime);

    std::unique_ptr<RigTestProxy> m_proxy;
    QTemporaryDir m_dir;
    DeviceSupportConfig m_support;
    // The configuration that was active before this test case. It is kept so that
    // cleanupTestCase() can put it back into the shared DeviceSupportControl.
    DeviceSupportConfig* m_previousSupport = nullptr;
    // Maps keyed by device pointer sort by address, and members declared later lie at higher
    // addresses. The real-time tests rely on this, so the order of these devices must stay.
    DeviceBaseInfo m_a0{PlainModel, PortA, 0, true, 4};
    DeviceBaseInfo m_a1{PlainModel, PortA, 1, true, 4};
    // Card 1 of port A as a model nobody knows; between m_a0 and m_a2 in key order.
    DeviceBaseInfo m_unknown{0x7777, PortA, 1, true, 4};
    DeviceBaseInfo m_a2{PlainModel, PortA, 2, true, 4};
    DeviceBaseInfo m_b0{RotatingModel, PortB, 0, true, 4};
    // Owns the capabilities handed out by capability(). They are freed after the last test, so any
    // accessor of a test can keep using its pointers.
    QList<DeviceCapability*> m_capabilities;
};

void TestScreenSendRoads::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString support = m_dir.filePath(QStringLiteral("deviceSupport.xml"));
    QFile file(support);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The id is decimal, 4356, which is RotatingModel. PlainModel is left out on purpose of the
    // check below that expects it not to rotate.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n"
               "<Devices_Surpport_Rotation><DeviceID>4356</DeviceID></Devices_Surpport_Rotation>\n</Root>\n");
    file.close();
    // Fetched before the file is loaded; afterwards the shared control may already answer with the
    // new configuration.
    m_previousSupport = DeviceSupportControl::getInstance()->getDeviceSupportConfig();
    m_support.loadDeviceSupportFile(support);
    // Both directions are checked, so that neither a list that was not loaded nor one that accepts
    // every model goes unnoticed.
    QVERIFY(CommonFunction::isDeviceSurpportRotation(RotatingModel));
    QVERIFY(!CommonFunction::isDeviceSurpportRotation(PlainModel));
}

void TestScreenSendRoads::cleanupTestCase()
{
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(m_previousSupport);
    qDeleteAll(m_capabilities);
}

void TestScreenSendRoads::init()
{
    // The real-time send writes only what changed since a device's last send.
    ChangeCabinetManager::deleteInstance();
    // Short timeouts keep the failing and silent cases quick. The values are static, and cleanup()
    // resets them for whatever runs next.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RigTestProxy>();
    QVERIFY(m_proxy->rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
}

void TestScreenSendRoads::cleanup()
{
    // getInstance() returns an existing sender whatever proxy it is passed, so a sender left over
    // would carry this test's proxy into the next test.
    HWAccessorSender::deleteInstance();
    m_proxy->Terminate();
    // Delivers pending deleteLater() calls while the proxy still exists, since such objects may
    // still refer to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_proxy.reset();
    LinkSettings::reset();
}

QList<RigLogEntry> TestScreenSendRoads::writesAt(quint32 address) const
{
    QList<RigLogEntry> out;
    for (const RigLogEntry& e : m_proxy->rig()->log()) {
        // Reads are skipped, so reading the same address before or after the send does not disturb
        // the count.
        if (e.request.isWrite() && e.request.address == address)
            out << e;
    }
    return out;
}

DeviceCapability* TestScreenSendRoads::capability(int model, bool realTime)
{
    auto* cap = new DeviceCapability;
    cap->setModelID(model);
    cap->m_sendProperty->RealTime = realTime;
    // The list takes ownership; the returned pointer is for use in a capability map and must not
    // be deleted by the test.
    m_capabilities << cap;
    return cap;
}

// ---- Read road --------------------------------------------------------------------

void TestScreenSendRoads::readRoadCollectsEveryDevice()
{
    // Screens on cards 0 and 2 of port A, written by the main build's own send.
    const QUuid stage = QUuid::createUuid();
    // The keys are the fixture's own devices, so this map is taken apart by hand below instead of
    // being passed to deleteObject().
    HWScreenDataAccessor::DeviceScreenMap toWrite;
    toWrite.insert(&m_a0, new QList<ScreenDataInSoftSpace*>{storedScreen(stage, QStringLiteral("Stage"), 3)});
    toWrite.insert(&m_a2, new QList<ScreenDataInSoftSpace*>{storedScreen(stage, QStringLiteral("Stage"), 2)});
    {
        // The inner block ends the writer before the lists it points to are freed.
        HWScreenDataAccessor writer(m_proxy.get(), &toWrite, {});
        const Outcome written
            = awaitResult(m_proxy.get(), &writer, [&writer] { writer.writeScreenDataToSoftwareSpace(); });
        QCOMPARE(written.reports, 1);
        QVERIFY(written.success);
    }
    for (QList<ScreenDataInSoftSpace*>* list : qAsConst(toWrite)) {
        for (ScreenDataInSoftSpace* s : qAsConst(*list)) {
            s->clearChildLists();
            delete s;
        }
        delete list;
    }

    // Card 1 holds nothing and is read without error: no entry, no failure.
    HWScreenDataAccessor::DeviceScreenMap read;
    {
        // An old entry whose value is null. The read must clear it from the map without touching
        // the device record behind the key.
        auto* stale = new DeviceBaseInfo(m_b0);
        read.insert(stale, nullptr); // the caller's; the read drops the entry, not the record
        HWScreenDataAccessor accessor(m_proxy.get(), &read);
        const Outcome out = awaitResult(m_proxy.get(), &accessor, [&] {
            accessor.readScreenDataFromSoftwareSpace({&m_a0, &m_a1, &m_a2});
        });
        QCOMPARE(out.reports, 1);
        QVERIFY(out.success);
        QVERIFY(!read.contains(stale));
        // Legal only because the read dropped the entry and left the record alone; had it deleted
        // the key, this would be a second delete.
        delete stale;
    }
    // Three devices were read but card 1 holds no screens, so there are two entries.
    QCOMPARE(read.size(), 2);
    QStringList got;
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        QVERIFY(it.key() != &m_a0 && it.key() != &m_a2); // copies
        QCOMPARE(it.value()->size(), 1);
        got << QStringLiteral("%1:%2").arg(int(it.key()->getDeviceID())).arg(cabinetsOf(it.value()->first()));
        QCOMPARE(it.value()->first()->getUUID(), stage.toString());
    }
    // The map is ordered by the addresses of freshly made copies, which differ from run to run.
    // Sorting makes the comparison stable.
    got.sort();
    // Reads as device id, then cabinets: card 0 returns its three cabinets and card 2 its two, at
    // the positions they were written with.
    QCOMPARE(got, (QStringList{"0:0-0@0,0 0-1@128,0 0-2@256,0", "2:0-0@0,0 0-1@128,0"}));
    ScreenDataConvertor::deleteObject(&read);
    // The devices stayed the caller's.
    QCOMPARE(m_a1.getCommPortName(), PortA);

    // The middle card fails its reads: the others are still filed.
    QVERIFY(m_proxy->rig()->armFault(
                QJsonDocument::fromJson(R"({"kind":"reply","ack":5,"select":{"target":"net/10.0.0.2,1|0"}})")
                    .object())
            > 0);
    {
        // The list names card 0 second, so the failing device has one before and one after it. The
        // read has to go on to card 2 after the failure.
        HWScreenDataAccessor accessor(m_proxy.get(), &read);
        const Outcome out = awaitResult(m_proxy.get(), &accessor, [&] {
            accessor.readScreenDataFromSoftwareSpace({&m_a1, &m_a0, &m_a2});
        });
        QCOMPARE(out.reports, 1);
        QVERIFY(!out.success);
        // The failing device yields a single entry in the failure list, and success is false
        // although the other two devices were read.
        QCOMPARE(out.kinds, QList<int>{DataSendRes::SoftSpaceReadFailed});
        QCOMPARE(out.ports, QStringList{PortA});
    }
    // Card 0 failed and card 1 is empty, which leaves card 2 as the only entry.
    QCOMPARE(read.size(), 1);
    QCOMPARE(int(read.firstKey()->getDeviceID()), 2);
    ScreenDataConvertor::deleteObject(&read);
}

void TestScreenSendRoads::readRoadWithoutDevicesEndsAtOnce()
{
    HWScreenDataAccessor::DeviceScreenMap read;
    HWScreenDataAccessor accessor(m_proxy.get(), &read);
    // A plain spy suffices here. The count is checked right after the call with no event loop in
    // between, so the report has to be made synchronously.
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    accessor.readScreenDataFromSoftwareSpace({});
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.first().at(1).toBool());
    QVERIFY(spy.first().at(0).value<QList<DataSendRes*>>().isEmpty());
    QVERIFY(read.isEmpty());
}

void TestScreenSendRoads::readRoadCountsRefusedStarts()
{
    // Every send refused: each device fails once, the operation ends once.
    RefusingProxy refusing(m_proxy.get(), 1000);
    HWScreenDataAccessor::DeviceScreenMap read;
    // The accessor sends through the refusing proxy, whose limit of 1000 lies far above what two
    // devices need, while awaitResult() settles the rig's own proxy behind it.
    HWScreenDataAccessor accessor(&refusing, &read);
    const Outcome out = awaitResult(m_proxy.get(), &accessor, [&] {
        accessor.readScreenDataFromSoftwareSpace({&m_a0, &m_b0});
    });
    QCOMPARE(out.reports, 1);
    QVERIFY(!out.success);
    QCOMPARE(out.kinds, (QList<int>{DataSendRes::SoftSpaceReadFailed, DataSendRes::SoftSpaceReadFailed}));
    // Compared as a set because the order in which the two ports fail is not part of what is
    // promised.
    QCOMPARE(QSet<QString>(out.ports.cbegin(), out.ports.cend()), (QSet<QString>{PortA, PortB}));
    QVERIFY(read.isEmpty());
    // The rig saw no request, which shows that the failures come from the refused hand-over and
    // not from an answer.
    QVERIFY(m_proxy->rig()->log().isEmpty());
}

void TestScreenSendRoads::processProxyConstructorsReport()
{
    // Over the process-wide proxy, which has no link here: the read still ends once.
    HWScreenDataAccessor::DeviceScreenMap read;
    // This constructor takes no proxy. The missing link must end in a normal failure report
    // instead of leaving the caller waiting.
    HWScreenDataAccessor accessor(&read);
    const Outcome out
        = awaitResult(m_proxy.get(), &accessor, [&] { accessor.readScreenDataFromSoftwareSpace({&m_a0}); });
    QCOMPARE(out.reports, 1);
    QVERIFY(!out.success);
    QCOMPARE(out.kinds, QList<int>{DataSendRes::SoftSpaceReadFailed});
    QVERIFY(read.isEmpty());

    // The map is still empty after the failed read, so there is nothing to write, and an operation
    // without work counts as a success.
    HWScreenDataAccessor sender(&read, HWScreenDataAccessor::ScreenParamMap());
    const Outcome none = awaitResult(m_proxy.get(), &sender, [&] { sender.writeScreenDataToSoftwareSpace(); });
    QCOMPARE(none.reports, 1);
    QVERIFY(none.success);
}

// ---- Backup roads: the main build's callbacks ------------------------------------

namespace {

using BackupMap = QMap<QString, QList<BackInfo*>*>;

void freeBackups(BackupMap& map)
{
    // The map owns lists, and the lists own their pairs, so both levels are freed before the map
    // is emptied.
    for (QList<BackInfo*>* list : qAsConst(map)) {
        qDeleteAll(*list);
        delete list;
    }
    map.clear();
}

// "master card:port>backup card:port" of every pair of the port.
QStringList pairsOf(const BackupMap& map, const QString& port)
{
    // Stays empty when the port has no entry, so a missing list and an empty one compare the same.
    QStringList out;
    if (const QList<BackInfo*>* list = map.value(port, nullptr)) {
        for (const BackInfo* p : *list)
            out << QStringLiteral("%1:%2>%3:%4").arg(p->MSTDevice).arg(p->MSTPort).arg(p->SLVDevice).arg(p->SLVPort);
    }
    return out;
}

// Both ends lie on port A; card and port numbers are narrowed to qint8, the type of the fields.
// The caller's map owns the result.
BackInfo* pair(int masterCard, int masterPort, int backupCard, int backupPort)
{
    auto* p = new BackInfo;
    p->MSTComName = PortA;
    p->SLVComName = PortA;
    p->MSTDevice = qint8(masterCard);
    p->MSTPort = qint8(masterPort);
    p->SLVDevice = qint8(backupCard);
    p->SLVPort = qint8(backupPort);
    return p;
}

} // namespace

void TestScreenSendRoads::backupRoadsReportThroughTheMainCallbacks()
{
    // Port 1 of card 0 backs up its port 0: the redundancy settings
    // (onBackupDataWritten), then the table, written and read back
    // (onBackupDataRead).
    const QMap<QString, DeviceBaseInfo*> devices{{PortA, &m_a0}};
    // One pair: port 0 of card 0 is the master and port 1 of the same card its backup, which
    // pairsOf() prints as "0:0>0:1".
    BackupMap sent{{PortA, new QList<BackInfo*>{pair(0, 0, 0, 1)}}};
    {
        HWDeviceBkDataAccessor sender(m_proxy.get(), devices, &sent);
        const Outcome out = awaitResult(m_proxy.get(), &sender, [&sender] { sender.sendDeviceBkDataToHW(); });
        QCOMPARE(out.reports, 1);
        QVERIFY(out.success);
    }
    const RigTarget card = RigTarget::deviceSpace(PortA, 0);
    // The second of these two bytes, at 0x02000019, changes to 80. The failure test below checks
    // the same byte for 00.
    QCOMPARE(m_proxy->rig()->peek(card, 0x02000018, 2).toHex(), QByteArray("0080"));
    QCOMPARE(m_proxy->rig()->peek(card, 0x02300000, 1).toHex(), QByteArray("9a"));

    // A stale list of the port is replaced, not appended to.
    BackupMap read{{PortA, new QList<BackInfo*>{pair(2, 2, 1, 1)}}};
    {
        // The map starts with the pair "2:2>1:1", which was not sent. If the reader appended, the
        // comparison at the end would find two pairs.
        HWDeviceBkDataAccessor reader(m_proxy.get(), devices, &read);
        const Outcome out
            = awaitResult(m_proxy.get(), &reader, [&reader] { reader.readDeviceBkDataFromSoftwareSpace(); });
        QCOMPARE(out.reports, 1);
        QVERIFY(out.success);
        // The table operators went with deferred deletion, after their reports.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Checked after the deferred deletions were delivered: the operators are children of the
        // reader until then and must not pile up in it.
        QVERIFY(reader.children().isEmpty());
    }
    QCOMPARE(pairsOf(read, PortA), QStringList{"0:0>0:1"});
    freeBackups(sent);
    freeBackups(read);
}

void TestScreenSendRoads::backupRoadFailuresEndOnce()
{
    const QMap<QString, DeviceBaseInfo*> devices{{PortA, &m_a0}};
    QVERIFY(m_proxy->rig()->armFault(
                QJsonDocument::fromJson(R"({"kind":"reply","ack":5,"select":{"target":"net/10.0.0.2,1|0"}})").object())
            > 0);
    // The fault set above answers every request to card 0 with an error, so both the send and the
    // later read fail on their first exchange.
    BackupMap pairs{{PortA, new QList<BackInfo*>{pair(0, 0, 0, 1)}}};
    {
        HWDeviceBkDataAccessor sender(m_proxy.get(), devices, &pairs);
        const Outcome out = awaitResult(m_proxy.get(), &sender, [&sender] { sender.sendDeviceBkDataToHW(); });
        QCOMPARE(out.reports, 1);
        QVERIFY(!out.success);
        // The redundancy settings come first and the table after them. The single entry shows that
        // the operation ended there and did not report the table as well.
        QCOMPARE(out.kinds, QList<int>{DataSendRes::RedundancySettingsFailed});
        QCOMPARE(out.ports, QStringList{PortA});
    }
    // Nothing was marked on the card.
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 0), 0x02000019, 1).toHex(), QByteArray("00"));
    BackupMap read;
    {
        HWDeviceBkDataAccessor reader(m_proxy.get(), devices, &read);
        const Outcome out
            = awaitResult(m_proxy.get(), &reader, [&reader] { reader.readDeviceBkDataFromSoftwareSpace(); });
        QCOMPARE(out.reports, 1);
        QVERIFY(!out.success);
        QCOMPARE(out.kinds, QList<int>{DataSendRes::BackupTableReadFailed});
        QCOMPARE(out.ports, QStringList{PortA});
    }
    // A failed read files nothing, so the port does not appear in the map with an empty list.
    QVERIFY(read.isEmpty());
    freeBackups(pairs);
}

void TestScreenSendRoads::hardwareConfigurationBecomesEditableScreen()
{
    // 2 rows of 3 cabinets of 100 x 50, one port of 6 (two rows, wiring 0);
    // port 0 turned by 30 degrees about (150, 20) of the picture, DVI offset X 100.
    const RigTarget card = RigTarget::deviceSpace(PortB, 0);
    // 2 rows, 3 columns, 6 cabinets on a port, wiring 0 and cabinets of 100 x 50. One port
    // therefore carries the whole screen.
    QVERIFY(m_proxy->rig()->poke(card, ScreenConfig, configBytes(2, 3, 6, 0, 100, 50)));
    // Little-endian 64 00 is 100, the horizontal offset that is subtracted from the rotation
    // centre further down.
    QVERIFY(m_proxy->rig()->poke(card, 0x02000028, QByteArray::fromHex("6400")));
    QVERIFY(m_proxy->rig()->poke(card, 0x0200002A, QByteArray::fromHex("0000")));
    // The block is zeroed, so the ports that are not described here carry no rotation of their
    // own.
    QByteArray block(512, '\0');
    block[0] = char(0xA8);
    qToLittleEndian<quint16>(1, block.data() + 1);
    block[16] = char(0xA8);
    // Stored in hundredths of a degree: 3000 comes back as 30.0.
    qToLittleEndian<quint16>(3000, block.data() + 48);
    // Stored in ten-thousandths: 1500000 stands for x = 150, and 200000 in the next field for y =
    // 20.
    qToLittleEndian<quint32>(1500000, block.data() + 50);
    qToLittleEndian<quint32>(200000, block.data() + 54);
    QVERIFY(m_proxy->rig()->poke(card, 0x02700000, block));

    HWScreenDataAccessor::DeviceScreenMap read;
    HWScreenDataAccessor accessor(m_proxy.get(), &read);
    const Outcome out
        = awaitResult(m_proxy.get(), &accessor, [&] { accessor.readScreenDataFromSoftwareSpace({&m_b0}); });
    QCOMPARE(out.reports, 1);
    QVERIFY(out.success);
    QCOMPARE(read.size(), 1);
    ScreenDataInSoftSpace* record = read.first()->first();
    // The read keeps the port records; the conversion walks them.
    QCOMPARE(record->getScrType(), ScreenDataInSoftSpace::Simply);
    QVERIFY(record->cabinetInDeviceList.isEmpty());
    QCOMPARE(record->onePortLoadInfoList.size(), 1);

    QList<ScreenDataInEditZone*> zones;
    // The conversion expands the port record into cabinets and thereby turns the stored record
    // from Simply into Complex.
    QVERIFY(ScreenDataConvertor::getScreenDataInEditZone(&read, &zones));
    QCOMPARE(record->getScrType(), ScreenDataInSoftSpace::Complex);
    QCOMPARE(zones.size(), 1);
    QCOMPARE(zones.first()->uuid, QUuid(record->getUUID()));
    QStringList cells;
    for (const CabinetInfo* c : qAsConst(zones.first()->cabinets)) {
        cells << QStringLiteral("%1-%2@%3,%4").arg(int(c->getUnPortID())).arg(c->getUnConnectID()).arg(c->getPosX()).arg(
            c->getPosY());
        QCOMPARE(c->getScreenName(), QStringLiteral("Screen (S-1)"));
        QCOMPARE(c->getRotationAngle(), 30.0);
        // The centre (150, 20) less the offset (100, 0) gives (50, 20). The screen's origin at
        // (500, 500) then makes it (550, 520).
        QCOMPARE(c->getRotationCenter(), QPointF(550, 520));
        QCOMPARE(c->getDeviceInfo()->getCommPortName(), PortB);
        QCOMPARE(c->getWidth(), 100u);
    }
    // Wiring 0 runs like a snake: the upper row from x = 500 to 700, then the lower row at y = 550
    // back from 700 to 500.
    QCOMPARE(cells.join(' '),
             QStringLiteral("0-0@500,500 0-1@600,500 0-2@700,500 0-3@700,550 0-4@600,550 0-5@500,550"));
    QCOMPARE(zones.first()->devicePoints.size(), 1);
    // The point kept for the device is the screen's origin, the same place as its first cabinet.
    QCOMPARE(zones.first()->devicePoints.first(), QPoint(500, 500));
    freeZones(zones);
    ScreenDataConvertor::deleteObject(&read);
}

// ---- Conversions ------------------------------------------------------------------

void TestScreenSendRoads::simplyScreenWalks_data()
{
    // Row walks take the band as rows, and types 4 to 7 take it as columns. The other direction is
    // covered in full, as the expected cells of a 2 x 3 screen show.
    QTest::addColumn<int>("lineType");
    QTest::addColumn<QString>("band"); // start, end of the outer walk
    QTest::addColumn<QString>("expected"); // row,column of each cabinet
    // Row 0 is walked left to right and row 1 right to left, because the cable goes on from the
    // cabinet where the previous row ended.
    QTest::newRow("0: rows down, from the left") << 0 << "0 1" << "0,0 0,1 0,2 1,2 1,1 1,0";
    QTest::newRow("2: rows down, from the right") << 2 << "0 1" << "0,2 0,1 0,0 1,0 1,1 1,2";
    QTest::newRow("1: rows up, from the left") << 1 << "1 0" << "1,0 1,1 1,2 0,2 0,1 0,0";
    // The band covers row 1 alone, so a single row is walked and there is no turn.
    QTest::newRow("3: rows up, from the right") << 3 << "1 1" << "1,2 1,1 1,0";
    QTest::newRow("4: columns right, from the top") << 4 << "0 1" << "0,0 1,0 1,1 0,1";
    // Columns 1 and 2: the first goes from row 1 up to row 0, the second from row 0 back down to
    // row 1.
    QTest::newRow("5: columns right, from the bottom") << 5 << "1 2" << "1,1 0,1 0,2 1,2";
    QTest::newRow("7: columns left, from the bottom") << 7 << "2 1" << "1,2 0,2 0,1 1,1";
    // Type 0 counts rows upwards, so a start of 1 and an end of 0 cover no row. The parse still
    // succeeds, with an empty result.
    QTest::newRow("start beyond the end") << 0 << "1 0" << "";
    QTest::newRow("unknown line type") << 9 << "0 1" << "";
}

void TestScreenSendRoads::simplyScreenWalks()
{
    QFETCH(int, lineType);
    QFETCH(QString, band);
    QFETCH(QString, expected);
    const QStringList ends = band.split(' ');
    ScreenDataInSoftSpace screen;
    screen.setScrType(ScreenDataInSoftSpace::Simply);
    screen.setDeviceID(2);
    // A grid of 2 rows and 3 columns with cells of 100 x 50. The expected cells and the divisions
    // below depend on these numbers.
    screen.setCabinetRow(2);
    screen.setCabinetCol(3);
    screen.setCabinetWidth(100);
    screen.setCabinetHeight(50);
    auto* port = new OnePortLoadInfo;
    port->setLineType(OnePortLoadInfo::LineConnectType(lineType));
    port->setPort(3);
    // The crossing ends are what the hardware configuration writes; the walk ignores them.
    if (lineType < 4 || lineType > 7) {
        port->setStartCabRow(ends.at(0).toUInt());
        port->setEndCabRow(ends.at(1).toUInt());
    } else {
        port->setStartCabCol(ends.at(0).toUInt());
        port->setEndCabCol(ends.at(1).toUInt());
    }
    // Set on the port so that the first parse, without a device, can show that it leaves the
    // rotation out, and the second that it brings it in.
    port->setRotationAngle(12.5);
    port->setRotationCenterX(650);
    screen.onePortLoadInfoList << port;
    // A leftover cabinet. It must be gone after the parse, also in the rows that expect no
    // cabinets at all.
    screen.cabinetInDeviceList << new CabinetInDevice; // replaced

    QVERIFY(ScreenDataConvertor::parseCabinetsForSimplyScreen(&screen, nullptr));
    QStringList cells;
    for (int i = 0; i < screen.cabinetInDeviceList.size(); ++i) {
        const CabinetInDevice* c = screen.cabinetInDeviceList.at(i);
        // The connect numbers count from 0 in the order of the walk, so position in the list and
        // place on the cable agree.
        QCOMPARE(c->getConnectID(), uint(i));
        QCOMPARE(c->getNetPort(), 3u);
        QCOMPARE(c->getDevID(), 2u);
        QCOMPARE(c->getRotationAngle(), 0.0);
        // Makes sure that the divisions in the next step are exact; a cabinet off the grid would
        // otherwise be rounded into the right cell.
        QVERIFY(c->getXPos() % 100 == 0 && c->getYPos() % 50 == 0);
        // Turns the position back into row and column: x = 200, y = 50 is "1,2".
        cells << QStringLiteral("%1,%2").arg(c->getYPos() / 50).arg(c->getXPos() / 100);
    }
    QCOMPARE(cells.join(' '), expected);
    // Without a device the type stays Simply, which allows the same record to be parsed a second
    // time below.
    QCOMPARE(screen.getScrType(), ScreenDataInSoftSpace::Simply);

    // With a device: the port's rotation, and the screen is one of cabinets.
    QVERIFY(ScreenDataConvertor::parseCabinetsForSimplyScreen(&screen, &m_b0));
    // The type changes only if cabinets came out. A port with an empty band keeps its compact
    // form, so the stored description is not lost.
    QCOMPARE(screen.getScrType(), expected.isEmpty() ? ScreenDataInSoftSpace::Simply : ScreenDataInSoftSpace::Complex);
    if (!expected.isEmpty()) {
        QCOMPARE(screen.cabinetInDeviceList.last()->getRotationAngle(), 12.5);
        QCOMPARE(screen.cabinetInDeviceList.last()->getRotationCenterX(), 650.0);
    }
    // The screen lives on the stack, so its port and cabinet records are cleared explicitly before
    // it goes out of scope.
    screen.clearChildLists();
}

void TestScreenSendRoads::simplyScreenBoundsAreChecked()
{
    // A record that would make millions of cabinets, or positions past 65535, is left as stored.
    for (int fault : {0, 1}) {
        ScreenDataInSoftSpace screen;
        screen.setScrType(ScreenDataInSoftSpace::Simply);
        // Case 0 asks for 4000 x 4000, that is 16 million cabinets. Case 1 has 700 columns of
        // width 100, whose last one would start at 69900, above 65535.
        screen.setCabinetRow(fault == 0 ? 4000 : 2);
        screen.setCabinetCol(fault == 0 ? 4000 : 700);
        screen.setCabinetWidth(100);
        screen.setCabinetHeight(50);
        auto* port = new OnePortLoadInfo;
        port->setLineType(OnePortLoadInfo::LineConnectType(0));
        port->setEndCabRow(fault == 0 ? 3999 : 1);
        screen.onePortLoadInfoList << port;
        auto* kept = new CabinetInDevice;
        screen.cabinetInDeviceList << kept;
        // An expected message that does not come fails the test, so this also checks that the
        // rejection is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left as stored"));
        QVERIFY(!ScreenDataConvertor::parseCabinetsForSimplyScreen(&screen, nullptr));
        // Compares the pointer, not just the size: the cabinet stored before must be the same
        // object, so the list may not be emptied before the bounds are checked.
        QCOMPARE(screen.cabinetInDeviceList, QList<CabinetInDevice*>{kept});
        screen.clearChildLists();
    }
    QVERIFY(!ScreenDataConvertor::parseCabinetsForSimplyScreen(nullptr, nullptr));
}

void TestScreenSendRoads::screensAreNamed_data()
{
    QTest::addColumn<QStringList>("names"); // first-cabinet names of the screens, in reading order; "-": no cabinet
    QTest::addColumn<QString>("expected");
    // One counter serves all screens: the first unnamed screen takes 1, the second "Main" 2 and
    // the last unnamed one 3. The first bearer of a shared name keeps it unchanged.
    QTest::newRow("empty, shared, shared, empty")
        << QStringList{"", "Main", "Main", ""} << "Screen (S-1)|Main|Main(S-2)|Screen (S-3)";
    QTest::newRow("three share a name") << QStringList{"Hall", "Hall", "Hall"} << "Hall|Hall(S-1)|Hall(S-2)";
    // The numbers stay consecutive, 1 and 2, although screens without cabinets lie between the
    // unnamed ones.
    QTest::newRow("screens without cabinets take no number")
        << QStringList{"-", "", "-", ""} << "-|Screen (S-1)|-|Screen (S-2)";
    // The given name stands later in the list, so the names in use have to be collected before the
    // first new one is chosen; number 1 is then skipped.
    QTest::newRow("a new name never repeats a given one")
        << QStringList{"", "Screen (S-1)"} << "Screen (S-2)|Screen (S-1)";
}

void TestScreenSendRoads::screensAreNamed()
{
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    HWScreenDataAccessor::DeviceScreenMap map;
    // A heap copy, because deleteObject() at the end frees the keys of the map along with the
    // lists. A fixture device must not be used as a key here.
    auto* device = new DeviceBaseInfo(m_a0);
    auto* list = new QList<ScreenDataInSoftSpace*>;
    for (const QString& name : qAsConst(names))
        *list << storedScreen(QUuid::createUuid(), name, name == "-" ? 0 : 2);
    map.insert(device, list);
    QList<ScreenDataInEditZone*> zones;
    QVERIFY(ScreenDataConvertor::getScreenDataInEditZone(&map, &zones));
    QCOMPARE(namesOf(zones), expected);
    // Every cabinet of a screen bears its name.
    for (const ScreenDataInEditZone* zone : qAsConst(zones)) {
        // The new name has to reach all cabinets of the screen, not just the first, which is the
        // one namesOf() shows.
        for (const CabinetInfo* c : zone->cabinets)
            QCOMPARE(c->getScreenName(), zone->cabinets.first()->getScreenName());
    }
    freeZones(zones);
    ScreenDataConvertor::deleteObject(&map);
    // Both pointers are required: a missing source or a missing target is answered with false.
    QVERIFY(!ScreenDataConvertor::getScreenDataInEditZone(nullptr, &zones));
    QVERIFY(!ScreenDataConvertor::getScreenDataInEditZone(&map, nullptr));
}

void TestScreenSendRoads::recordsOfOneScreenJoin()
{
    // Two devices hold parts of one screen; the first record that brings cabinets gives the origin.
    const QUuid id = QUuid::createUuid();
    HWScreenDataAccessor::DeviceScreenMap map;
    // The map's key order is the records' address order.
    auto* first = new DeviceBaseInfo(m_a0);
    // Both start as copies of card 0. The device number is set after the swap, so card 1 belongs
    // to the record that is visited second.
    auto* second = new DeviceBaseInfo(m_a0);
    if (second < first)
        std::swap(first, second);
    second->setDeviceID(1);
    ScreenDataInSoftSpace* empty = storedScreen(id, QString(), 0);
    // This record comes first but has no cabinets. If it were allowed to set the origin, the point
    // below would be (7, 0) instead of (100, 0).
    empty->setScrX(7);
    ScreenDataInSoftSpace* left = storedScreen(id, QStringLiteral("Wall"), 2);
    left->setScrX(100);
    ScreenDataInSoftSpace* right = storedScreen(id, QStringLiteral("Wall"), 1);
    // 100 plus two cabinets of 128 is 356, so this part joins the left one without a gap.
    right->setScrX(356);
    // The cabinet names the card it hangs on, and the joined zone must lead back to that card.
    right->cabinetInDeviceList.first()->setDevID(1);
    map.insert(first, new QList<ScreenDataInSoftSpace*>{empty, left});
    map.insert(second, new QList<ScreenDataInSoftSpace*>{right});
    QList<ScreenDataInEditZone*> zones;
    QVERIFY(ScreenDataConvertor::getScreenDataInEditZone(&map, &zones));
    QCOMPARE(zones.size(), 1);
    ScreenDataInEditZone* zone = zones.first();
    QCOMPARE(zone->cabinets.size(), 3);
    QCOMPARE(zone->devicePoints.size(), 1);
    // The origin is filed under the device of the first cabinet, so the key must be the same
    // pointer that the cabinet returns.
    QCOMPARE(zone->devicePoints.firstKey(), zone->cabinets.first()->getDeviceInfo());
    QCOMPARE(zone->devicePoints.first(), QPoint(100, 0));
    QCOMPARE(int(zone->cabinets.last()->getDeviceInfo()->getDeviceID()), 1);
    // The position comes from the screen's own x of 356 plus the cabinet's x of 0, so the second
    // record keeps its place after joining.
    QCOMPARE(zone->cabinets.last()->getPosX(), 356.0);
    QCOMPARE(namesOf(zones), QStringLiteral("Wall"));
    freeZones(zones);
    ScreenDataConvertor::deleteObject(&map);
}

void TestScreenSendRoads::cabinetPositionsRound_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("origin");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<uint>("xPos");
    QTest::newRow("100.5") << 100.5 << 0 << true << 101u;
    QTest::newRow("100.4") << 100.4 << 0 << true << 100u;
    // 99.6 less the origin of 200 is -100.4, rounded to -100. Stored in 16 bits without a sign
    // that is 65436.
    QTest::newRow("-100.4 left of the origin") << 99.6 << 200 << true << uint(quint16(-100));
    // An exact half goes towards the larger number, on the negative side too: -100.5 becomes -100
    // and not -101.
    QTest::newRow("-100.5 halves up") << -100.5 << 0 << true << uint(quint16(-100));
    QTest::newRow("-100.6") << -100.6 << 0 << true << uint(quint16(-101));
    QTest::newRow("65535") << 65535.4 << 0 << true << 65535u;
    // 65535.5 rounds to 65536, one more than 16 bits can hold, while 65535.4 in the row above
    // still fits.
    QTest::newRow("beyond 16 bits") << 65535.5 << 0 << false << 0u;
    // -40000 lies below -32768, the smallest value a signed 16-bit position can take.
    QTest::newRow("far left") << -40000.0 << 0 << false << 0u;
}

void TestScreenSendRoads::cabinetPositionsRound()
{
    QFETCH(double, x);
    QFETCH(int, origin);
    QFETCH(bool, stored);
    QFETCH(uint, xPos);
    CabinetInfo cabinet;
    cabinet.setDeviceinfo(&m_a0);
    cabinet.setPositionX(x);
    // A half again, so the y position must come back as 21 for the rows that are stored.
    cabinet.setPositionY(20.5);
    cabinet.setWidth(128);
    cabinet.setHeight(64);
    CabinetInDevice record;
    // Announced for the rejected rows alone. An unexpected warning in the others is not suppressed
    // and shows up in the test output.
    if (!stored)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("beyond 16 bits"));
    QCOMPARE(ScreenDataConvertor::getCabinet(&cabinet, QPoint(origin, 0), &record), stored);
    if (stored) {
        QCOMPARE(record.getXPos(), xPos);
        QCOMPARE(record.getYPos(), 21u);
    }
}

void TestScreenSendRoads::cabinetFieldsOfTheMainBuild()
{
    // The bit pattern 0xFF in a signed char is -1. The test follows this device number into the
    // stored record and back.
    DeviceBaseInfo all(PlainModel, PortB, static_cast<signed char>(0xFF), true, 4);
    CabinetInfo cabinet;
    cabinet.setDeviceinfo(&all);
    cabinet.setUnPortID(static_cast<signed char>(0xFE));
    // 513 is 0x0201 and needs two bytes, so a record that kept just the low byte would return 1.
    cabinet.setUnConnectID(513);
    cabinet.setCabinetVoltage(110);
    // The value needs more than 16 bits. The record keeps the low 16, so 0x14584 comes back as
    // 0x4584.
    cabinet.setModelId(0x14584);
    cabinet.setOffsetX(-12);
    cabinet.setOffsetY(34);
    cabinet.setScreenName(QStringLiteral("Main"));
    CabinetInDevice record;
    QVERIFY(ScreenDataConvertor::getCabinet(&cabinet, QPoint(0, 0), &record));
    // Both sides are narrowed to qint8, so the comparison holds whether the record widens the
    // number with or without its sign.
    QCOMPARE(qint8(record.getDevID()), qint8(-1));
    QCOMPARE(qint8(record.getNetPort()), qint8(-2));
    QCOMPARE(record.getConnectID(), 513u);
    QCOMPARE(record.getCommPortName(), PortB);
    QCOMPARE(record.getCabinetVoltage(), 110);
    QCOMPARE(record.getDeviceModelId(), 0x4584);
    QCOMPARE(record.getScreenOffsetX(), -12);
    QCOMPARE(record.getScreenOffsetY(), 34);

    // Back into a cabinet: what this build stores comes along.
    CabinetInfo back;
    // The origin is added on the way back: the stored x of 0 becomes 10.
    QPoint origin(10, 0);
    ScreenDataConvertor::getCabinet(&record, &all, &origin, &back);
    QCOMPARE(back.getCabinetVoltage(), 110);
    QCOMPARE(back.getOffsetX(), -12);
    QCOMPARE(back.getScreenName(), QStringLiteral("Main"));
    QCOMPARE(int(back.getDeviceInfo()->getDeviceID()), -1);
    QCOMPARE(back.getPosX(), 10.0);

    // A missing cabinet and a missing record are both refused with false.
    QVERIFY(!ScreenDataConvertor::getCabinet(nullptr, QPoint(), &record));
    QVERIFY(!ScreenDataConvertor::getCabinet(&cabinet, QPoint(), nullptr));
}

// ---- Real-time send ---------------------------------------------------------------

namespace {

// Test data for a send: a map from device to cabinets that the accessor reads, together with the
// ownership of everything in it.
struct CabinetsOfDevices
{
    HWScreenTPDOAccessor::CabinetMap map;
    // Remembers each list apart from the map. One test replaces a map value by null, and the list
    // must still be freed.
    QList<QList<CabinetInfo*>*> lists;

    void add(DeviceBaseInfo* device, int count, int x0)
    {
        auto* list = new QList<CabinetInfo*>;
        for (int i = 0; i < count; ++i) {
            auto* c = new CabinetInfo;
            c->setDeviceinfo(device);
            c->setUnPortID(0);
            c->setUnConnectID(static_cast<unsigned short>(i));
            // Cabinets of one device lie side by side: with x0 = 256 and two cabinets they start
            // at 256 and 384.
            c->setPositionX(double(x0 + i * 128));
            c->setPositionY(0.0);
            c->setWidth(128);
            c->setHeight(64);
            *list << c;
        }
        map.insert(device, list);
        lists << list;
    }
    ~CabinetsOfDevices()
    {
        for (QList<CabinetInfo*>* list : qAsConst(lists)) {
            qDeleteAll(*list);
            delete list;
        }
    }
};

QSet<int> devicesWritten(const QVector<RigLogEntry>& log, const QString& port)
{
    // A set, since a card receives several writes and the question is which cards were reached at
    // all.
    QSet<int> devices;
    for (const RigLogEntry& e : log) {
        if (e.request.isWrite() && e.request.portName == port)
            devices.insert(e.request.desAddr);
    }
    return devices;
}

} // namespace

void TestScreenSendRoads::realTimeSendDeviceByDevice()
{
    QMap<int, DeviceCapability*> caps{{PlainModel, capability(PlainModel, true)}};
    // The accessor gets the capability map at construction. PlainModel is marked as real-time in
    // it, which decides the size checked at the end.
    HWScreenTPDOAccessor accessor(m_proxy.get(), caps);
    QSignalSpy done(&accessor, &HWScreenTPDOAccessor::signal_sendScreenDataComplete);

    // Nothing to send: at once.
    HWScreenTPDOAccessor::CabinetMap empty;
    // An empty map ends with success inside the call, and a null offset map is accepted.
    accessor.sendScreenData(&empty, nullptr);
    QCOMPARE(done.count(), 1);
    // Takes the report out of the spy, so the count for the real send starts again at 0.
    QVERIFY(done.takeFirst().at(1).toBool());

    CabinetsOfDevices data;
    // Added as card 2, 0, 1, which is not the order of the send; that order comes from the keys of
    // the map.
    data.add(&m_a2, 2, 0);
    data.add(&m_a0, 3, 0);
    data.add(&m_a1, 1, 256);
    HWScreenTPDOAccessor::OffsetMap offsets{{&m_a1, QPoint(64, 0)}};
    accessor.sendScreenData(&data.map, &offsets);
    QVERIFY(done.wait(Bound));
    QVERIFY(AdapterTest::settle(m_proxy.get(), Bound));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).value<void*>(), static_cast<void*>(&accessor));
    QVERIFY(done.first().at(1).toBool());
    // The accessor keeps the pointers it was given and makes no copy. Both maps therefore have to
    // stay alive until the send has ended.
    QCOMPARE(accessor.getSendDataMap(), &data.map);
    QCOMPARE(accessor.getSendObject(), &offsets);

    // One device after the other, in key order: every write of a card before the next card's first.
    QList<int> order;
    for (const RigLogEntry& e : m_proxy->rig()->log()) {
        if (e.request.isWrite() && (order.isEmpty() || order.last() != e.request.desAddr))
            order << e.request.desAddr;
    }
    // The list grows whenever the card changes from one write to the next. Going back to an
    // earlier card would add a fourth entry, so a size of 3 proves that no two cards were mixed.
    QCOMPARE(order.size(), 3);
    QCOMPARE(QSet<int>(order.cbegin(), order.cend()), (QSet<int>{0, 1, 2}));
    // Each card holds its picture: for a real-time model the size of its
    // port's load area (3 or 2 cabinets in a row), at least 128 high.
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 0), 0x02000024, 4).toHex(), QByteArray("80018000"));
    // Two little-endian 16-bit values. 00 01 is 256, two cabinets of 128, where card 0 has 80 01
    // for 384, three cabinets. 80 00 is a height of 128, although the cabinets are 64 high.
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 2), 0x02000024, 4).toHex(), QByteArray("00018000"));
}

void TestScreenSendRoads::realTimeSendEnds_data()
{
    QTest::addColumn<QString>("why");
    QTest::addColumn<QList<int>>("written"); // cards of port A that got writes
    // Card 1 gets writes because its failure shows only in the reply. Card 2 comes after it and
    // must not be written.
    QTest::newRow("the second device fails") << "fault" << QList<int>{0, 1};
    // Here card 1 is not written either: the missing capability is found before anything is sent
    // to it. Card 0 was already done by then.
    QTest::newRow("a model missing from the capability map") << "model" << QList<int>{0};
    QTest::newRow("a device without cabinets") << "nolist" << QList<int>{0};
    // A refused hand-over does not reach the rig, so no card shows a write although the accessor
    // tried.
    QTest::newRow("every send refused") << "refused" << QList<int>{};
    QTest::newRow("no proxy") << "noproxy" << QList<int>{};
}

void TestScreenSendRoads::realTimeSendEnds()
{
    QFETCH(QString, why);
    QFETCH(QList<int>, written);
    QMap<int, DeviceCapability*> caps{{PlainModel, capability(PlainModel, true)}};
    RefusingProxy refusing(m_proxy.get(), 1000);
    // A pointer, because the row decides which constructor runs; the case without a proxy uses the
    // one without arguments.
    std::unique_ptr<HWScreenTPDOAccessor> accessor;
    if (why == "noproxy")
        accessor = std::make_unique<HWScreenTPDOAccessor>();
    else
        accessor = std::make_unique<HWScreenTPDOAccessor>(why == "refused" ? static_cast<IPaxServerBaseProxy*>(&refusing)
                                                                           : m_proxy.get(),
                                                          caps);
    QSignalSpy done(accessor.get(), &HWScreenTPDOAccessor::signal_sendScreenDataComplete);

    // The map's key order is the records' address order: m_a0, m_a1 or m_unknown, m_a2.
    CabinetsOfDevices data;
    data.add(&m_a0, 2, 0);
    // Both candidates lie between m_a0 and m_a2 in memory, so the troubled device is the second of
    // three in either case.
    data.add(why == "model" ? &m_unknown : &m_a1, 2, 256);
    data.add(&m_a2, 2, 512);
    // Replaces the list of the middle device by null. The cabinets stay in the ownership list of
    // the helper and are freed there.
    if (why == "nolist")
        data.map.insert(&m_a1, nullptr);
    if (why == "fault") {
        // The selector names card 1 alone, so the first device finishes normally before the send
        // meets the fault.
        QVERIFY(m_proxy->rig()->armFault(
                    QJsonDocument::fromJson(R"({"kind":"reply","ack":5,"select":{"target":"net/10.0.0.2,1|1"}})")
                        .object())
                > 0);
    }
    if (why != "fault" && why != "refused")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("HWScreenTPDOAccessor: the .* the send ends"));
    accessor->sendScreenData(&data.map, nullptr);
    // Waits for a count above 0 instead of exactly 1, since the end can already have come during
    // the call; the exact number is compared once the rig is settled.
    QTRY_VERIFY_WITH_TIMEOUT(done.count() > 0, Bound);
    QVERIFY(AdapterTest::settle(m_proxy.get(), Bound));
    QCOMPARE(done.count(), 1);
    QVERIFY(!done.first().at(1).toBool());
    // A failed end must also free the accessor, otherwise it would go on counting as busy.
    QVERIFY(!accessor->isSending());
    // The values of a set come in no fixed order, so they are sorted before the comparison with
    // the row.
    QList<int> got = devicesWritten(m_proxy->rig()->log(), PortA).values();
    std::sort(got.begin(), got.end());
    QCOMPARE(got, written);
    // The card after the end of the send kept its picture.
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 2), 0x02000024, 4), QByteArray(4, '\0'));
}

// ---- Montage control --------------------------------------------------------------

void TestScreenSendRoads::montageControlCountsEveryWrite_data()
{
    QTest::addColumn<QString>("fault"); // armed on the rig before the writes
    QTest::addColumn<int>("refused");   // first hand-overs refused
    QTest::addColumn<bool>("success");
    QTest::newRow("all succeed") << "" << 0 << true;
    // The last device succeeds after an earlier failure. The total has to remember that failure
    // and must not simply follow the last answer.
    QTest::newRow("the first device fails, the last succeeds")
        << R"({"kind":"reply","ack":5,"select":{"target":"net/10.0.0.2,1|0"}})" << 0 << false;
    // The refused write gets no reply, so it has to be counted at the hand-over, or the total
    // would not be reached and no signal would come.
    QTest::newRow("the first write is refused") << "" << 1 << false;
    // No answer at all: the write must end through its timeout and be counted as a failure.
    QTest::newRow("the first device is silent")
        << R"({"kind":"silence","select":{"target":"net/10.0.0.2,1|0"}})" << 0 << false;
}

void TestScreenSendRoads::montageControlCountsEveryWrite()
{
    QFETCH(QString, fault);
    QFETCH(int, refused);
    QFETCH(bool, success);
    if (!fault.isEmpty())
        QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(fault.toUtf8()).object()) > 0);
    // Differs from the expected block in every byte, so the memory tells clearly whether a write
    // landed.
    const QByteArray before = QByteArray::fromHex("FFFFFFFFFF");
    for (const DeviceBaseInfo* d : {&m_a0, &m_a1, &m_b0})
        QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(d->getCommPortName(), d->getDeviceID()), MontageRegister,
                                     before));
    RefusingProxy refusing(m_proxy.get(), refused);
    HWAccessorSender* sender = HWAccessorSender::getInstance(&refusing);
    // A second call returns the sender that exists already. A null proxy passed then does not
    // replace the first one.
    QCOMPARE(HWAccessorSender::getInstance(nullptr), sender);
    QSignalSpy done(sender, &HWAccessorSender::signal_completedScreenMontageCtrl);
    sender->screenMontageCtrlForAllDevInf({&m_a0, &m_a1, &m_b0});
    // The signal may not come during the call, even if the first write is refused at once.
    QCOMPARE(done.count(), 0);
    // The three writes are handed over without waiting for answers, and the refused one is
    // included in this number.
    QCOMPARE(refusing.sends(), 3); // all at once
    QTRY_VERIFY_WITH_TIMEOUT(done.count() > 0, Bound);
    QVERIFY(AdapterTest::settle(m_proxy.get(), Bound));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).toBool(), success);
    QVERIFY(!sender->isBusy());

    QStringList seen;
    // All logged writes are checked, whichever device they went to: same block, same timeout,
    // addressed to one card and not broadcast.
    for (const RigLogEntry& e : writesAt(MontageRegister)) {
        QCOMPARE(e.request.data, QByteArray::fromHex("0080008000"));
        QCOMPARE(e.request.timeoutMs, 3000);
        QVERIFY(!e.request.broadcast);
        seen << QStringLiteral("%1|%2 %3").arg(e.request.portName).arg(e.request.desAddr).arg(e.request.tag);
    }
    // The last device of the list bears the tag with the ending "Complete", the others the plain
    // one.
    QStringList expected{PortA + "|0 screenMontageCtrl", PortA + "|1 screenMontageCtrl",
                         PortB + "|0 screenMontageCtrlComplete"};
    // Card 0 of port A is first in the list, so it is the one refused and the one absent from the
    // log. Armed faults do not shorten the list, because those writes did reach the rig.
    if (refused)
        expected.removeFirst();
    // The ports' queues run side by side: the log interleaves them.
    seen.sort();
    expected.sort();
    QCOMPARE(seen, expected);
    // On the cards: every answered write landed; a refused one changed nothing.
    for (const DeviceBaseInfo* d : {&m_a1, &m_b0})
        QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(d->getCommPortName(), d->getDeviceID()), MontageRegister, 5)
                     .toHex(),
                 QByteArray("0080008000"));
    // The card still holds the FF bytes set before, which proves that nothing was written past the
    // refusal.
    if (refused)
        QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 0), MontageRegister, 5), before);
}

void TestScreenSendRoads::montageControlOfNoDevice()
{
    HWAccessorSender* sender = HWAccessorSender::getInstance(m_proxy.get());
    QSignalSpy done(sender, &HWAccessorSender::signal_completedScreenMontageCtrl);
    // The spy is read right after the call, so an empty list has to be reported synchronously, as
    // a success and without any request.
    sender->screenMontageCtrlForAllDevInf({});
    QCOMPARE(done.count(), 1);
    QVERIFY(done.first().at(0).toBool());
    QVERIFY(m_proxy->rig()->log().isEmpty());
}

void TestScreenSendRoads::saveFlashForwardsToTheAdapter()
{
    // The process's adapter over a rig of its own.
    AdapterTest::InProcessRig rig;
    // This rig loads text, not an object, so the shared description is turned back into JSON
    // first.
    QVERIFY(rig.load(QJsonDocument(rigDescription()).toJson()));
    QVERIFY(rig.attach({}));
    const RigTarget card = RigTarget::deviceSpace(PortA, 1);
    // Sets bytes that differ from the block to be sent, so the later comparison cannot pass on old
    // contents.
    QVERIFY(rig.rig()->poke(card, MontageRegister, QByteArray::fromHex("0112341234")));
    // False, 0x80 and 0x80 end up on the card as 00 80 00 80 00. A true result just says that the
    // command was taken; its effect is awaited below.
    QVERIFY(HWScreenDataAccessor::sendSyncControlInfo(&m_a1, false, 0x80, 0x80));
    QVERIFY(HWScreenDataAccessor::sendSaveFlashCommand(&m_a1));
    // The sync block, then the save that keeps it over a power cycle.
    QTRY_COMPARE_WITH_TIMEOUT(rig.rig()->peek(card, MontageRegister, 5, RigStore::Flash).toHex(),
                              QByteArray("0080008000"), Bound);
    // Flash was filled last, so once it holds the block the working memory has to hold it too, and
    // no second wait is needed.
    QCOMPARE(rig.rig()->peek(card, MontageRegister, 5).toHex(), QByteArray("0080008000"));
    // Card 0 was not addressed and keeps its zeros.
    QCOMPARE(rig.rig()->peek(RigTarget::deviceSpace(PortA, 0), MontageRegister, 5).toHex(), QByteArray("0000000000"));
    QStringList tags;
    for (const RigLogEntry& e : rig.rig()->log()) {
        if (e.request.isWrite())
            tags << QStringLiteral("%1@%2").arg(e.request.tag).arg(e.request.desAddr);
    }
    // The order is essential: a save that ran before the sync block would keep the old values in
    // flash.
    QCOMPARE(tags, (QStringList{"WriteSyncControlInfo@1", "writeSaveSendCardsParameters@1"}));
    // A null device is refused by both forwards with false, while the adapter is present, so the
    // refusal does not stem from a missing gateway.
    QVERIFY(!HWScreenDataAccessor::sendSaveFlashCommand(nullptr));
    QVERIFY(!HWScreenDataAccessor::sendSyncControlInfo(nullptr, false, 0x80, 0x80));
    rig.detach();
}

void TestScreenSendRoads::saveFlashWithoutTheAdapterIsRefused()
{
    // The accessor reaches the adapter only as the gateway it registered.
    DeviceDataAdapter::deleteInstance();
    // Deleting the adapter must also take back its registration, or the accessor would go on
    // calling a deleted object.
    QVERIFY(!CardSaveCommands::instance());
    // The text is matched exactly, and a message that does not appear fails the test. Each of the
    // two commands has its own wording.
    QTest::ignoreMessage(QtWarningMsg, "HWScreenDataAccessor: no device gateway; the flash save is not sent");
    QVERIFY(!HWScreenDataAccessor::sendSaveFlashCommand(&m_a1));
    QTest::ignoreMessage(QtWarningMsg, "HWScreenDataAccessor: no device gateway; the sync control block is not sent");
    QVERIFY(!HWScreenDataAccessor::sendSyncControlInfo(&m_a1, false, 0x80, 0x80));
    QVERIFY(m_proxy->rig()->log().isEmpty());

    // Creating the adapter registers it again as the gateway; the next comparison checks that both
    // ways lead to the same object.
    CardSaveCommands* gateway = DeviceDataAdapter::getInstance();
    QCOMPARE(CardSaveCommands::instance(), gateway);
    // Leaves no adapter behind, so whatever runs afterwards starts from an unregistered gateway.
    DeviceDataAdapter::deleteInstance();
    QVERIFY(!CardSaveCommands::instance());
}

// Creates the application object before the first test. Signals between threads, the bounded waits
// and deferred deletion all need its event loop.
QTEST_MAIN(TestScreenSendRoads)
#include "tst_screensend_roads.moc"
