// The colour gamut accessor against the in-process rig: what each run puts
// on the cards, its one report (the AND of all its requests), refusals,
// failure codes and silence, the read chain, and the receiving-card save
// that keeps both records over a power cycle.
#include "CIEValue.h"
#include "CabinetInfo.h"
#include "ColorRestoreInfo.h"
#include "ColourGamutAccessor.h"
#include "ColourGamutHardware.h"
#include "DeviceBaseInfo.h"
#include "InherentRGBCIE.h"
#include "LinkSettings.h"
#include "PortInfo.h"
#include "RGBCIE.h"
#include "Rig.h"
#include "RigTarget.h"
#include "fixtures/RecordingRigProxy.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The rig description and the fault targets spell this same name out, so a change here has to be
// made in those literals too.
const QString Port = QStringLiteral("net/10.0.0.7,2");
// Ten bytes start here: the switch byte, then nine matrix bytes. The tests write or read the
// switch alone as one byte at this address.
constexpr quint32 SwitchRegister = 0x02000130;
constexpr quint32 InfoRegister = 0x12009000;
// Upper limit in milliseconds for one wait, not a delay: a wait ends as soon as its signal
// arrives.
constexpr int Bound = 20000;

QJsonObject rigDescription()
{
    // One sender with three cards on output 0 and two on output 1. A target for a whole output
    // therefore reaches three or two cards, which the tests count on when they check who was
    // written and who was not.
    return QJsonDocument::fromJson(R"({
      "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4 },
                  "rc": { "kind": "receiver", "modelId": "0x4101" } },
      "ports": [ { "name": "net/10.0.0.7,2",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 3 },
                                                            { "out": 1, "model": "rc", "count": 2 } ] } ] } ]
    })")
        .object();
}

// Output and index are the same pair that addCabinet() takes, so card(0, 2) is the register space
// of the card behind addCabinet(0, 2).
RigTarget card(int output, int index)
{
    return RigTarget::cardSpace(Port, 0, output, index);
}

std::unique_ptr<ColorRestoreInfo> sampleInfo()
{
    auto info = std::make_unique<ColorRestoreInfo>();
    *info->getOriganalCIE() = *InherentRGBCIE::createNtscRGBCIE(600, 0.3127, 0.329);
    *info->getTagetCIE() = *InherentRGBCIE::createBt709RGBCIE(600, 0.3127, 0.329);
    info->setTagetType(1);
    // Two of these words do not fit in a byte, 266 (0x010A) and 0xFFF1, so the matrix record shows
    // which part of a word it carries.
    info->setCoefficientWords({176, 70, 8, 0, 4, 266, 0xFFF1, 0, 4, 12, 239, 0, 0, 0, 0, 0});
    return info;
}
} // namespace

// Each test runs on its own rig, proxy and accessor, built in init() and taken down in cleanup().
// Calls on the accessor return before the cards have answered, so a test makes its spy first,
// starts the run, waits for the signal and then compares the verdict, the proxy's log of requests
// and the cards' registers. Where a second signal would be wrong, settled() is called before the
// count is taken.
class TestColourAccessor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void targetsFromDevicesPortsCabinets();
    void sendWritesBothRecordsToEveryTarget();
    void sendReportsTheWholeRun_data();
    void sendReportsTheWholeRun();
    void emptyTargetsReportOnce();
    void saveKeepsRecordsOverPowerCycle();
    void saveFailureThenCleanRun();
    void readChain_data();
    void readChain();
    void readWrongSizesFail();
    void secondReadRefusedWhileOneRuns();
    void runHookHeldUntilEveryEnding();
    void hardwareSendSaveRead();
    void hardwareReadFaults_data();
    void hardwareReadFaults();

private:
    // The proxy owns the rig, so the pointer is good between init() and cleanup() and no longer.
    Rig* rig() const { return m_proxy->rig(); }
    // A result above zero counts as armed. Callers put this in QVERIFY, so a test does not go on
    // without the fault it is about.
    bool armFault(const char* json) { return rig()->armFault(QJsonDocument::fromJson(json).object()) > 0; }
    void addCabinet(int output, int index);
    // The rig has answered everything it was given and the answers were
    // handled, also what that handling sent: a later signal would have come.
    bool settled() const;

    // The order matters when the members are destroyed, last one first: cabinets point at the
    // device and the accessor points at the proxy, so the users go before what they use.
    std::unique_ptr<RecordingRigProxy> m_proxy;
    std::unique_ptr<ColourGamutAccessor> m_accessor;
    std::unique_ptr<DeviceBaseInfo> m_device;
    // Held by pointer so that a cabinet keeps its address when the vector grows; tests hand these
    // addresses to the accessor.
    std::vector<std::unique_ptr<CabinetInfo>> m_cabinets;
};

bool TestColourAccessor::settled() const
{
    // One deadline for all rounds together. Each round waits for what is left of it, so a rig that
    // keeps getting new requests cannot hold the test beyond the bound.
    QDeadlineTimer bound(Bound);
    for (;;) {
        if (!QTest::qWaitFor([this] { return m_proxy->pendingRequestCount() == 0; },
                             int(qMax<qint64>(0, bound.remainingTime()))))
            return false;
        // Taken before the answers are handled. A handler may send a request that is answered at
        // once, which leaves the pending count at zero again; the longer log still shows it and
        // forces another round.
        const int seen = m_proxy->events.size();
        // An answer leaves the pending count before the worker emits it.
        m_proxy->flushWorker();
        // Signals from the worker arrive as posted events in this thread, so they have to be
        // delivered before the two counts mean anything.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (m_proxy->pendingRequestCount() == 0 && m_proxy->events.size() == seen)
            return true;
        if (bound.hasExpired())
            return false;
    }
}

// The rig must hold its description before the proxy is initialised and registered, and the
// accessor takes a plain pointer to the finished proxy. No cabinets exist yet: each test adds the
// ones it needs.
void TestColourAccessor::init()
{
    // A silent card ends a request by timeout alone. Short values keep those tests well under
    // Bound.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RecordingRigProxy>();
    QVERIFY(rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    m_accessor = std::make_unique<ColourGamutAccessor>(m_proxy.get());
    // Model id, port name and the 4 agree with the sender in rigDescription().
    m_device = std::make_unique<DeviceBaseInfo>(0x0101, Port, 0, true, 4);
    m_cabinets.clear();
}

// The hook goes first: destroying an accessor in mid-run calls it, and the hook of
// runHookHeldUntilEveryEnding() refers to locals that are gone by now. The accessor goes before
// the proxy it points to, and the cabinets before their device.
void TestColourAccessor::cleanup()
{
    ColourGamutAccessor::setRunHook({});
    m_accessor.reset();
    m_proxy->Terminate();
    m_proxy.reset();
    m_cabinets.clear();
    m_device.reset();
}

void TestColourAccessor::addCabinet(int output, int index)
{
    auto cabinet = std::make_unique<CabinetInfo>();
    // A plain pointer: the cabinet does not keep the device alive, so init() must have made it and
    // it must outlast the cabinet.
    cabinet->setDeviceinfo(m_device.get());
    cabinet->setUnPortID(static_cast<signed char>(output));
    cabinet->setUnConnectID(static_cast<unsigned short>(index));
    m_cabinets.push_back(std::move(cabinet));
}

void TestColourAccessor::targetsFromDevicesPortsCabinets()
{
    PortInfo port(0x0101, Port, 0, true, 4, 1);
    addCabinet(0, 2);
    // The null entries are dropped without failing the list: five entries give three targets, in
    // the order devices, ports, cabinets.
    m_accessor->setListDeviceBase({m_device.get(), nullptr}, {&port}, {m_cabinets.front().get(), nullptr});
    const QList<DeviceBase> targets = m_accessor->targets();
    QCOMPARE(targets.size(), 3);
    // 0xFF for the output and 0xFFFF for the card mean all of them. A device target leaves both
    // open, a port target just the card, and a cabinet target neither.
    QCOMPARE(int(targets.at(0).portIndex), 0xFF);
    QCOMPARE(int(targets.at(0).scannerIndex), 0xFFFF);
    QCOMPARE(int(targets.at(1).portIndex), 1);
    QCOMPARE(int(targets.at(1).scannerIndex), 0xFFFF);
    QCOMPARE(int(targets.at(2).portIndex), 0);
    QCOMPARE(int(targets.at(2).scannerIndex), 2);
    QCOMPARE(targets.at(2).portName, Port);
    // The low byte comes first in the call: 0x34 and 0x12 make 0x1234.
    QCOMPARE(ColourGamutAccessor::makeWord(0x34, 0x12), ushort(0x1234));
}

void TestColourAccessor::sendWritesBothRecordsToEveryTarget()
{
    addCabinet(0, 0);
    addCabinet(0, 2);
    PortInfo port(0x0101, Port, 0, true, 4, 1);
    // The port target is output 1 as a whole, so three targets reach four cards.
    m_accessor->setListDeviceBase({}, {&port}, {m_cabinets[0].get(), m_cabinets[1].get()});
    const auto info = sampleInfo();
    QSignalSpy done(m_accessor.get(), &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo);
    QVERIFY(m_accessor->sendColorRestore(info.get(), true));
    QVERIFY(done.wait(Bound));
    QCOMPARE(done.size(), 1);
    // The accessor's completion signals carry the verdict as argument 1; those of
    // ColourGamutHardware carry it as argument 0.
    QCOMPARE(done.first().at(1).toBool(), true);
    // Each target gets its matrix write, then its info write. The final info write has a tag of
    // its own, which lets a fault pick out the end of a run.
    QCOMPARE(m_proxy->events,
             (QStringList{"write SetColorRestoreMatrixAndEnable", "write scannerSendColorRestoreInfo",
                          "write SetColorRestoreMatrixAndEnable", "write scannerSendColorRestoreInfo",
                          "write SetColorRestoreMatrixAndEnable", "write scannerSendColorRestoreInfo_complete"}));
    const QByteArray matrix = ColourGamutAccessor::buildMatrixAndEnableRecord(info.get(), true);
    const QByteArray record = ColourGamutAccessor::buildColorRestoreInfoData(info.get());
    // The switch byte 02, then the low bytes of words 0 to 2, 4 to 6 and 8 to 10; words 3 and 7
    // are left out. So 176, 70, 8 become b0 46 08, and 4, 266, 0xFFF1 become 04 0a f1.
    QCOMPARE(matrix, QByteArray::fromHex("02b04608040af1040cef"));
    for (const RigTarget& target : {card(0, 0), card(0, 2), card(1, 0), card(1, 1)}) {
        QCOMPARE(rig()->peek(target, SwitchRegister, 10), matrix);
        QCOMPARE(rig()->peek(target, InfoRegister, 256), record);
    }
    // The card between the two chosen cabinets was no target and still reads zero, so a cabinet
    // write does not spill along the chain.
    QCOMPARE(rig()->peek(card(0, 1), InfoRegister, 4), QByteArray(4, '\0'));
    // Nothing is kept over a power cycle without a save.
    rig()->powerCycle();
    QCOMPARE(rig()->peek(card(0, 0), InfoRegister, 4), QByteArray(4, '\0'));
}

// The failure sits at the start, in the middle or at the end of the run and takes a different form
// each time: a bad acknowledge, silence, a link timeout, or a request the proxy does not accept.
// In the first rows later requests succeed, which must not turn the verdict back to true.
void TestColourAccessor::sendReportsTheWholeRun_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("refuse");
    QTest::newRow("first matrix write fails")
        << QByteArray(R"({ "select": { "tag": "SetColorRestoreMatrixAndEnable", "target": "net/10.0.0.7,2|0|0|0" }, "reply": { "ack": 2 } })")
        << QString();
    QTest::newRow("second info write times out")
        << QByteArray(R"({ "select": { "tag": "scannerSendColorRestoreInfo", "target": "net/10.0.0.7,2|0|0|1" }, "kind": "silence" })")
        << QString();
    QTest::newRow("last info write fails")
        << QByteArray(R"({ "select": { "tag": "scannerSendColorRestoreInfo_complete" }, "reply": { "comm": "timeout" } })")
        << QString();
    QTest::newRow("a refused request") << QByteArray() << QStringLiteral("SetColorRestoreMatrixAndEnable");
}

// Runs one failing send over three cabinets and then a good one on the same accessor, so a verdict
// or a pending count left over from the first run would show in the second.
void TestColourAccessor::sendReportsTheWholeRun()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, refuse);
    for (int i = 0; i < 3; ++i)
        addCabinet(0, i);
    m_accessor->setListDeviceBase({}, {}, {m_cabinets[0].get(), m_cabinets[1].get(), m_cabinets[2].get()});
    if (!fault.isEmpty())
        QVERIFY(armFault(fault.constData()));
    m_proxy->refuseTag = refuse;
    const auto info = sampleInfo();
    QSignalSpy done(m_accessor.get(), &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo);
    // True means that the run was started. Even in the row with refused requests the failure comes
    // by the signal and not by this result.
    QVERIFY(m_accessor->sendColorRestore(info.get(), false));
    QVERIFY(done.wait(Bound));
    QCOMPARE(done.first().at(1).toBool(), false);
    // The signal alone does not prove that it was the last one. Once the rig has settled, the
    // count of one is final.
    QVERIFY(settled());
    QCOMPARE(done.size(), 1);
    QVERIFY(!m_accessor->isBusy());

    // The next run starts clean.
    rig()->clearFaults();
    m_proxy->refuseTag.clear();
    QVERIFY(m_accessor->sendColorRestore(info.get(), false));
    QVERIFY(done.wait(Bound));
    QCOMPARE(done.size(), 2);
    QCOMPARE(done.last().at(1).toBool(), true);
    // Sending with false writes 0xFF as the switch byte, not 0x00. The card checked is the last of
    // the three, so the clean run got to its end.
    QCOMPARE(uchar(rig()->peek(card(0, 2), SwitchRegister, 1).at(0)), uchar(0xFF));
}

// With no targets set, both calls still owe their one signal, with a false verdict and without a
// single request to the proxy. A null record is different: it is refused by the return value, and
// the one sent signal belongs to the call after it.
void TestColourAccessor::emptyTargetsReportOnce()
{
    const auto info = sampleInfo();
    QSignalSpy sent(m_accessor.get(), &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo);
    QSignalSpy saved(m_accessor.get(), &ColourGamutAccessor::signal_completedSaveScanBoardParameters);
    QVERIFY(!m_accessor->sendColorRestore(nullptr, true));
    QVERIFY(m_accessor->sendColorRestore(info.get(), true));
    QVERIFY(!m_accessor->saveScanBoardParameters());
    // Nothing has been emitted inside the calls. A caller has the return value in hand before the
    // report reaches it through the event loop.
    QCOMPARE(sent.size(), 0);
    // Both signals may arrive in the same pass of the event loop, so waiting on one spy after the
    // other could miss the second.
    QVERIFY(QTest::qWaitFor([&] { return sent.size() == 1 && saved.size() == 1; }, Bound));
    QCOMPARE(sent.first().at(1).toBool(), false);
    QCOMPARE(saved.first().at(1).toBool(), false);
    QVERIFY(m_proxy->events.isEmpty());
}

void TestColourAccessor::saveKeepsRecordsOverPowerCycle()
{
    PortInfo port(0x0101, Port, 0, true, 4, 0);
    m_accessor->setListDeviceBase({}, {&port}, {});
    const auto info = sampleInfo();
    QSignalSpy sent(m_accessor.get(), &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo);
    QSignalSpy saved(m_accessor.get(), &ColourGamutAccessor::signal_completedSaveScanBoardParameters);
    QVERIFY(m_accessor->sendColorRestore(info.get(), true));
    QVERIFY(sent.wait(Bound));
    // The save can start because the send has reported; while a run is under way it would be
    // refused.
    QVERIFY(m_accessor->saveScanBoardParameters());
    QVERIFY(saved.wait(Bound));
    QCOMPARE(saved.first().at(1).toBool(), true);
    rig()->powerCycle();
    const QByteArray record = ColourGamutAccessor::buildColorRestoreInfoData(info.get());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rig()->peek(card(0, i), InfoRegister, 256), record);
        QCOMPARE(rig()->peek(card(0, i), SwitchRegister, 1), QByteArray(1, 0x02));
    }
    // The cards of the other output were never addressed.
    QCOMPARE(rig()->peek(card(1, 0), InfoRegister, 4), QByteArray(4, '\0'));

    // And a read returns what was kept.
    addCabinet(0, 1);
    QSignalSpy read(m_accessor.get(), &ColourGamutAccessor::signal_completedReadColorRestoreInfo);
    QVERIFY(m_accessor->readColorRestore(m_cabinets[0].get()));
    QVERIFY(read.wait(Bound));
    QCOMPARE(read.first().at(1).toBool(), true);
    QVERIFY(m_accessor->isColorRestoreEnabled());
    ColorRestoreInfo* back = m_accessor->colorRestoreInfo();
    QVERIFY(back->isDataValid());
    QCOMPARE(back->getTagetType(), 1);
    // Luminances come back to the record's tenth.
    QCOMPARE(ColourGamutAccessor::buildColorRestoreInfoData(back), record);
    QCOMPARE(back->getCoefficientWords(), info->getCoefficientWords());
}

// The fault hits the first of two save requests and the second goes through, so the verdict has to
// remember the earlier failure. The repeat on the same accessor then has to forget it.
void TestColourAccessor::saveFailureThenCleanRun()
{
    addCabinet(0, 0);
    addCabinet(1, 1);
    m_accessor->setListDeviceBase({}, {}, {m_cabinets[0].get(), m_cabinets[1].get()});
    QVERIFY(armFault(R"({ "select": { "tag": "scannerSaveColorRestoreInfo", "target": "net/10.0.0.7,2|0|0|0" }, "reply": { "ack": 1 } })"));
    QSignalSpy saved(m_accessor.get(), &ColourGamutAccessor::signal_completedSaveScanBoardParameters);
    QVERIFY(m_accessor->saveScanBoardParameters());
    QVERIFY(saved.wait(Bound));
    QCOMPARE(saved.first().at(1).toBool(), false);
    rig()->clearFaults();
    QVERIFY(m_accessor->saveScanBoardParameters());
    QVERIFY(saved.wait(Bound));
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved.last().at(1).toBool(), true);
}

// Only 0x02 reads as on. The 0x01 and 0xFF rows rule out a plain test for non-zero; 0xFF is also
// what a send with false writes.
void TestColourAccessor::readChain_data()
{
    QTest::addColumn<int>("switchByte");
    QTest::addColumn<bool>("on");
    QTest::newRow("02 on") << 0x02 << true;
    QTest::newRow("00 off") << 0x00 << false;
    QTest::newRow("01 off") << 0x01 << false;
    QTest::newRow("FF off") << 0xFF << false;
}

void TestColourAccessor::readChain()
{
    QFETCH(int, switchByte);
    QFETCH(bool, on);
    addCabinet(1, 1);
    // poke() puts the bytes straight into the card, past the proxy, so they leave no entry in the
    // event log compared at the end.
    QVERIFY(rig()->poke(card(1, 1), SwitchRegister, QByteArray(1, char(switchByte))));
    const auto info = sampleInfo();
    QVERIFY(rig()->poke(card(1, 1), InfoRegister, ColourGamutAccessor::buildColorRestoreInfoData(info.get())));
    // Set to the opposite first, so the later check can pass only if the read has changed it.
    m_accessor->setColorRestoreEnabled(!on);
    QSignalSpy switchFailed(m_accessor.get(), &ColourGamutAccessor::signal_completedReadColorRestoreSwitch);
    QSignalSpy read(m_accessor.get(), &ColourGamutAccessor::signal_completedReadColorRestoreInfo);
    QVERIFY(m_accessor->readColorRestore(m_cabinets[0].get()));
    // The cabinet may go before the second step: the address was copied.
    m_cabinets.clear();
    QVERIFY(read.wait(Bound));
    QCOMPARE(read.first().at(1).toBool(), true);
    // A good switch read is not announced. This signal reports the failure of the first step, and
    // the information signal ends a chain that got further.
    QCOMPARE(switchFailed.size(), 0);
    QCOMPARE(m_accessor->isColorRestoreEnabled(), on);
    QVERIFY(m_accessor->colorRestoreInfo()->isDataValid());
    QCOMPARE(ColourGamutAccessor::buildColorRestoreInfoData(m_accessor->colorRestoreInfo()),
             ColourGamutAccessor::buildColorRestoreInfoData(info.get()));
    QCOMPARE(m_proxy->events, (QStringList{"read scannerColorRestoreSwitch", "read scannerColorRestoreInfo"}));
}

// Three reads that fail at different points, on one accessor. A failure in the switch step ends
// with the switch signal, a failure in the information step with the information signal, so a
// listener needs both to notice every ending.
void TestColourAccessor::readWrongSizesFail()
{
    addCabinet(0, 0);
    // A mark in the accessor's record: after the failed information read it must still be 2.
    m_accessor->colorRestoreInfo()->setTagetType(2);
    // The switch read fails at once: no information read follows.
    QVERIFY(armFault(R"({ "select": { "tag": "scannerColorRestoreSwitch" }, "reply": { "comm": "timeout" } })"));
    QSignalSpy switchFailed(m_accessor.get(), &ColourGamutAccessor::signal_completedReadColorRestoreSwitch);
    QSignalSpy read(m_accessor.get(), &ColourGamutAccessor::signal_completedReadColorRestoreInfo);
    QVERIFY(m_accessor->readColorRestore(m_cabinets[0].get()));
    QVERIFY(switchFailed.wait(Bound));
    QCOMPARE(switchFailed.first().at(1).toBool(), false);
    QVERIFY(!m_proxy->events.contains(QStringLiteral("read scannerColorRestoreInfo")));

    // The information read fails: the switch is already taken, the record stays.
    rig()->clearFaults();
    QVERIFY(rig()->poke(card(0, 0), SwitchRegister, QByteArray(1, 0x02)));
    QVERIFY(armFault(R"({ "select": { "tag": "scannerColorRestoreInfo" }, "reply": { "ack": 3 } })"));
    QVERIFY(m_accessor->readColorRestore(m_cabinets[0].get()));
    QVERIFY(read.wait(Bound));
    QCOMPARE(read.first().at(1).toBool(), false);
    QVERIFY(m_accessor->isColorRestoreEnabled());
    QCOMPARE(m_accessor->colorRestoreInfo()->getTagetType(), 2);

    // A refused first request still ends with its one signal.
    rig()->clearFaults();
    m_proxy->refuseTag = QStringLiteral("scannerColorRestoreSwitch");
    // False is returned here and the signal comes as well. A caller that handles both would handle
    // the same failure twice.
    QVERIFY(!m_accessor->readColorRestore(m_cabinets[0].get()));
    QVERIFY(switchFailed.wait(Bound));
    QCOMPARE(switchFailed.size(), 2);
    QVERIFY(!m_accessor->isBusy());
}

void TestColourAccessor::secondReadRefusedWhileOneRuns()
{
    addCabinet(0, 0);
    addCabinet(0, 1);
    QVERIFY(!m_accessor->readColorRestore(nullptr));
    QSignalSpy read(m_accessor.get(), &ColourGamutAccessor::signal_completedReadColorRestoreInfo);
    QVERIFY(m_accessor->readColorRestore(m_cabinets[0].get()));
    // Refused by the return value while the first chain is running. The same call is accepted
    // further down, after that chain has ended.
    QVERIFY(!m_accessor->readColorRestore(m_cabinets[1].get()));
    QVERIFY(read.wait(Bound));
    QCOMPARE(read.size(), 1);
    // The refused second read sent nothing: nothing more comes.
    QVERIFY(settled());
    QCOMPARE(read.size(), 1);
    QVERIFY(m_accessor->readColorRestore(m_cabinets[1].get()));
    QVERIFY(read.wait(Bound));
}

void TestColourAccessor::runHookHeldUntilEveryEnding()
{
    int held = 0;
    QList<bool> calls;
    // Counting up and down shows an unpaired call as a value other than 0 or 1, and the list keeps
    // the order of the calls.
    ColourGamutAccessor::setRunHook([&](bool running) {
        held += running ? 1 : -1;
        calls << running;
    });
    addCabinet(0, 0);
    m_accessor->setListDeviceBase({}, {}, {m_cabinets[0].get()});
    const auto info = sampleInfo();
    QSignalSpy sent(m_accessor.get(), &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo);
    QVERIFY(armFault(R"({ "select": { "tag": "scannerSendColorRestoreInfo_complete" }, "kind": "silence" })"));
    QVERIFY(m_accessor->sendColorRestore(info.get(), true));
    // The hook has already been called when the send returns, so there is no moment in which a run
    // is going on without it.
    QCOMPARE(held, 1);
    QVERIFY(!m_accessor->saveScanBoardParameters());
    QVERIFY(sent.wait(Bound));
    QCOMPARE(held, 0);
    // The refused save in between has called the hook neither way; otherwise it would have lifted
    // the hold of the running send.
    QCOMPARE(calls, (QList<bool>{true, false}));
    // A run cut short by the accessor's end lifts it too.
    rig()->clearFaults();
    QVERIFY(armFault(R"({ "select": { "tag": "scannerSaveColorRestoreInfo_complete" }, "kind": "silence" })"));
    QVERIFY(m_accessor->saveScanBoardParameters());
    QCOMPARE(held, 1);
    m_accessor.reset();
    QCOMPARE(held, 0);
}

// The gamut dialog's hardware without the dialog: a send, the save and a
// read each end with one signal, and the rig keeps what was sent.
void TestColourAccessor::hardwareSendSaveRead()
{
    PortInfo port(0x0101, Port, 0, true, 4, 0);
    addCabinet(0, 1);
    ColourGamutHardware hardware(m_proxy.get());
    hardware.setTargets({}, {&port}, {});
    QSignalSpy sent(&hardware, &ColourGamutHardware::sendEnded);
    QSignalSpy saved(&hardware, &ColourGamutHardware::saveEnded);
    QSignalSpy read(&hardware, &ColourGamutHardware::readEnded);
    const auto info = sampleInfo();
    // send() returns nothing, so sendEnded is the one place where its result can be seen.
    hardware.send(*info, true);
    QVERIFY(hardware.isBusy());
    QVERIFY(sent.wait(Bound));
    QCOMPARE(sent.first().at(0).toBool(), true);
    QVERIFY(hardware.save());
    QVERIFY(saved.wait(Bound));
    QCOMPARE(saved.first().at(0).toBool(), true);
    rig()->powerCycle();
    const QByteArray record = ColourGamutAccessor::buildColorRestoreInfoData(info.get());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rig()->peek(card(0, i), InfoRegister, 256), record);

    QVERIFY(hardware.read(m_cabinets[0].get()));
    QVERIFY(read.wait(Bound));
    QVERIFY(settled());
    QCOMPARE(sent.size(), 1);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().at(0).toBool(), true);
    QVERIFY(!hardware.isBusy());
    QVERIFY(hardware.readEnabled());
    QVERIFY(hardware.readRecord());
    QCOMPARE(hardware.readRecord()->getCoefficientWords(), info->getCoefficientWords());
    // The record last sent stays the card's record for the panel.
    QCOMPARE(hardware.lastCardRecord()->getCoefficientWords(), info->getCoefficientWords());
}

// Both rows fail in the switch step, one by a reported link error and one by no answer at all. The
// accessor would use its switch signal here; the hardware class turns either into readEnded.
void TestColourAccessor::hardwareReadFaults_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::newRow("switch read times out")
        << QByteArray(R"({ "select": { "tag": "scannerColorRestoreSwitch" }, "reply": { "comm": "timeout" } })");
    QTest::newRow("switch read silent") << QByteArray(
        R"({ "select": { "tag": "scannerColorRestoreSwitch" }, "kind": "silence" })");
}

void TestColourAccessor::hardwareReadFaults()
{
    QFETCH(QByteArray, fault);
    addCabinet(0, 0);
    ColourGamutHardware hardware(m_proxy.get());
    QSignalSpy read(&hardware, &ColourGamutHardware::readEnded);
    QVERIFY(armFault(fault.constData()));
    QVERIFY(hardware.read(m_cabinets[0].get()));
    QVERIFY(hardware.isReading());
    QVERIFY(read.wait(Bound));
    QVERIFY(settled());
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().at(0).toBool(), false);
    QVERIFY(!hardware.isBusy());
    // A failed read leaves no half-filled record behind: both record pointers are null.
    QVERIFY(!hardware.readRecord());
    QVERIFY(!hardware.lastCardRecord());
    // Without a link nothing starts, and a send still ends once, failed.
    ColourGamutHardware unlinked(nullptr);
    QSignalSpy unsent(&unlinked, &ColourGamutHardware::sendEnded);
    QVERIFY(!unlinked.read(m_cabinets[0].get()));
    QVERIFY(!unlinked.save());
    unlinked.send(*sampleInfo(), true);
    // wait() sees only signals that come after it was called. The size check covers a failure
    // already reported inside send().
    QVERIFY(unsent.wait(Bound) || unsent.size() == 1);
    QCOMPARE(unsent.size(), 1);
    QCOMPARE(unsent.first().at(0).toBool(), false);
}

// Runs with a core application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestColourAccessor)
#include "tst_colour_accessor.moc"
