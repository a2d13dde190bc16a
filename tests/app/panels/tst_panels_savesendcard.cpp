// Saving the sending-card parameters of every online device: one request per
// device in list order, one result, also for no device, for a failure and
// for a refusal; on the in-process rig and through the real server program.

#include "PanelsTestSupport.h"

#include "SaveSendCardParamAccessor.h"

#include "RigTestProxy.h"

#include <QSignalSpy>

namespace {

constexpr quint32 SaveRegister = 0x01000001;
constexpr quint32 ContrastRegister = 0x13050002;

// One logged save write, reduced to what the tests compare: the device address it went to, its tag
// and its payload.
struct SaveRequest
{
    int device = 0;
    QString tag;
    QByteArray data;
};

// Walks the rig's request log and keeps the writes to SaveRegister in log order, so the index in
// the result is the order in which the requests reached the rig. Reads, and writes to other
// addresses such as a contrast, are left out.
QList<SaveRequest> saveRequests(const Rig* rig)
{
    QList<SaveRequest> out;
    for (const RigLogEntry& e : rig->log()) {
        if (e.request.isWrite() && e.request.address == SaveRegister)
            out.append(SaveRequest{int(e.request.desAddr), e.request.tag, e.request.data});
    }
    return out;
}

// The test proxy refusing every write, as an unregistered link does.
class RefusingProxy : public RigTestProxy
{
public:
    // Returns false without calling the base class, so a refused request leaves no entry in this
    // proxy's own rig log.
    bool SendRequestWriteData(PackageRequestWriteData*) override { return false; }
};

} // namespace

// init() starts a fresh rig and device list for every test, while the capability folder and the
// environment are set up once and shared by all of them.
class TestPanelsSaveSendCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savesEveryOnlineDeviceInOrder();
    void noOnlineDeviceSucceedsAtOnce();
    void failureStopsTheRun();
    void refusedFirstRequestEndsAtOnce();
    void throughTheServerProgram();

private:
    QTemporaryDir m_capsDir;
    AdapterTest::Environment m_env;
    PanelsTest::RigFixture m_rig;
    // Owned here: init() creates the records and cleanup() deletes them, so a test may pass them
    // on but must not free them.
    QList<DeviceBaseInfo*> m_devices;
};

void TestPanelsSaveSendCard::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_capsDir.isValid());
}

void TestPanelsSaveSendCard::init()
{
    QVERIFY(m_rig.start(m_capsDir));
    // The middle record is offline (second argument 0) and has the same device number as the last
    // one. A full run over these three must therefore give two saves, for device 0 and device 1.
    m_devices = {PanelsTest::makeDevice(0), PanelsTest::makeDevice(1, 0), PanelsTest::makeDevice(1)};
}

void TestPanelsSaveSendCard::cleanup()
{
    // Work still on its way is dealt with before the rig stops and before the device records are
    // deleted.
    m_rig.settle();
    m_rig.stop();
    qDeleteAll(m_devices);
    m_devices.clear();
}

void TestPanelsSaveSendCard::savesEveryOnlineDeviceInOrder()
{
    // A value in working memory of each card, which the save takes to flash.
    QVERIFY(m_rig.rig()->poke(RigTarget::deviceSpace(PanelsTest::port(), 0), ContrastRegister, "\x21"));
    // The two cards get different values, so a save that reached the wrong card would show in the
    // flash comparison below.
    QVERIFY(m_rig.rig()->poke(RigTarget::deviceSpace(PanelsTest::port(), 1), ContrastRegister, "\x42"));
    SaveSendCardParamAccessor accessor(m_rig.adapter()->serverProxy());
    // The spy has to be connected before setDeviceList(), because the result is emitted while that
    // call runs.
    QSignalSpy result(&accessor, &SaveSendCardParamAccessor::signal_allSetMesReturn);
    accessor.setDeviceList(m_devices);
    // The run has ended when the call returns.
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(0).toBool(), true);
    const QList<SaveRequest> saves = saveRequests(m_rig.rig());
    QCOMPARE(saves.size(), 2);
    QCOMPARE(saves.at(0).device, 0);
    QCOMPARE(saves.at(0).tag, QStringLiteral("saveCmd"));
    QCOMPARE(saves.at(1).device, 1);
    // The last request of a run is expected to carry a different tag from those before it;
    // failureStopsTheRun() shows the second of three still tagged saveCmd.
    QCOMPARE(saves.at(1).tag, QStringLiteral("writeSaveParameters"));
    for (int device = 0; device < 2; ++device) {
        const RigTarget target = RigTarget::deviceSpace(PanelsTest::port(), device);
        QCOMPARE(m_rig.rig()->peek(target, SaveRegister, 1), QByteArray(1, '\0'));
        // Reads the flash image, whereas poke() above set working memory, so finding 0x21 and 0x42
        // here shows that the save copied them.
        QCOMPARE(m_rig.rig()->peek(target, ContrastRegister, 1, RigStore::Flash),
                 QByteArray(1, device == 0 ? '\x21' : '\x42'));
    }
}

void TestPanelsSaveSendCard::noOnlineDeviceSucceedsAtOnce()
{
    SaveSendCardParamAccessor accessor(m_rig.adapter()->serverProxy());
    QSignalSpy result(&accessor, &SaveSendCardParamAccessor::signal_allSetMesReturn);
    // Not part of m_devices, so it is freed here and not by cleanup().
    std::unique_ptr<DeviceBaseInfo> offline(PanelsTest::makeDevice(0, 0));
    accessor.setDeviceList({offline.get()});
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(0).toBool(), true);
    // Lets a request sent late arrive, so that the empty log checked next means nothing was sent
    // at all.
    m_rig.settle();
    QVERIFY(saveRequests(m_rig.rig()).isEmpty());
}

void TestPanelsSaveSendCard::failureStopsTheRun()
{
    // Device 0 once more as a third online entry: if the run went on after the failure, the log
    // would hold a third save.
    std::unique_ptr<DeviceBaseInfo> third(PanelsTest::makeDevice(0));
    // The fault matches the save address on device 1 alone, so device 0 still succeeds first.
    // armFault() gives a positive id when the fault was accepted.
    QVERIFY(m_rig.rig()->armFault(QJsonDocument::fromJson(
                                      R"({"select":{"target":"COM3|1","addr":"0x01000001"},"reply":{"ack":4}})")
                                      .object())
            > 0);
    SaveSendCardParamAccessor accessor(m_rig.adapter()->serverProxy());
    QSignalSpy result(&accessor, &SaveSendCardParamAccessor::signal_allSetMesReturn);
    accessor.setDeviceList({m_devices.at(0), m_devices.at(2), third.get()});
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(0).toBool(), false);
    m_rig.settle();
    const QList<SaveRequest> saves = saveRequests(m_rig.rig());
    QCOMPARE(saves.size(), 2);
    QCOMPARE(saves.at(1).device, 1);
    QCOMPARE(saves.at(1).tag, QStringLiteral("saveCmd"));
}

void TestPanelsSaveSendCard::refusedFirstRequestEndsAtOnce()
{
    // This proxy brings its own rig, separate from m_rig, and the log checked at the end is that
    // one.
    RefusingProxy proxy;
    SaveSendCardParamAccessor accessor(&proxy);
    QSignalSpy result(&accessor, &SaveSendCardParamAccessor::signal_allSetMesReturn);
    accessor.setDeviceList(m_devices);
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(0).toBool(), false);
    QVERIFY(saveRequests(proxy.rig()).isEmpty());
}

void TestPanelsSaveSendCard::throughTheServerProgram()
{
    // startAdapter() sets up the process-wide adapter instance, so the in-process rig gives it up
    // first. cleanup() calls settle() and stop() again afterwards, and both must cope with a rig
    // already stopped.
    m_rig.stop();
    AdapterTest::ProgramFolder folder;
    QVERIFY(folder.create(PanelsTest::rigText()));
    AdapterTest::CapabilityModel model;
    model.setInput = true;
    bool linked = false;
    DeviceDataAdapter* adapter =
        AdapterTest::startAdapter(folder, AdapterTest::loadCapabilities(m_capsDir.path(), {model}), &linked);
    AdapterTest::ResultSink results(adapter);
    // The servers of the folder stop however the test ends.
    const std::unique_ptr<AdapterTest::ProgramFolder, void (*)(AdapterTest::ProgramFolder*)> stopper(
        &folder, [](AdapterTest::ProgramFolder* f) { AdapterTest::stopAdapter(*f); });
    // Checked after the stopper exists: a failing QVERIFY returns from the function, and the
    // servers are still stopped.
    QVERIFY(linked);
    QVERIFY(QTest::qWaitFor(
        [adapter] {
            // updateDeviceList() hands over records that the caller owns, so every poll deletes
            // them again; what counts is the adapter's own deviceCount().
            QList<DeviceBaseInfo*> known;
            adapter->updateDeviceList(&known);
            qDeleteAll(known);
            return adapter->deviceCount() == 2;
        },
        PanelsTest::Bound));

    // A contrast through the adapter, then the save of both devices.
    adapter->setListDeviceBase({m_devices.at(2)}, {}, {});
    // The target is device 1, and 0x33 is the value that must turn up in its contrast register.
    QVERIFY(adapter->setContrast(0x10, 0x33, 0, 0));
    const RigTarget device1 = RigTarget::deviceSpace(PanelsTest::port(), 1);
    // The write travels through the server, so the test waits until the value can be read back
    // before it starts the save.
    QVERIFY(QTest::qWaitFor([&] { return AdapterTest::peek(folder, device1, ContrastRegister, 1) == "\x33"; },
                            PanelsTest::Bound));
    {
        SaveSendCardParamAccessor accessor(adapter->serverProxy());
        QSignalSpy result(&accessor, &SaveSendCardParamAccessor::signal_allSetMesReturn);
        accessor.setDeviceList(m_devices);
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.at(0).at(0).toBool(), true);
    }
    for (int device = 0; device < 2; ++device) {
        const RigTarget target = RigTarget::deviceSpace(PanelsTest::port(), device);
        // peek() gives an empty array when the server cannot be reached, which differs from one
        // zero byte, so a dead server fails here too.
        QCOMPARE(AdapterTest::peek(folder, target, SaveRegister, 1), QByteArray(1, '\0'));
    }
}

QTEST_MAIN(TestPanelsSaveSendCard)
#include "tst_panels_savesendcard.moc"
