// Every poller against HalvServerProvider as a process of its own: the
// client proxy on a thread of its own, the rig of PollTestSupport.h, values
// changed and faults armed at run time through the server's control window.

#include "PollTestSupport.h"
#include "fixtures/ServerLinkSupport.h"

#include "AppointRefreshModel.h"
#include "DeviceSourceStateControllrt.h"
#include "ErrorRateModelData.h"
#include "FansModelData.h"
#include "FirmwareVersionInfo.h"
#include "HotbackStatusController.h"
#include "MonitorRefreshResultMode.h"
#include "MonitorStatisticsModelData.h"
#include "NetPortHotBackupStatus.h"
#include "ProgramModelData.h"
#include "ScannerAndMonitorCardDataCOntroller.h"
#include "ScannerBoardErrorRate.h"
#include "ScannerBoardVersionController.h"
#include "SenderCardInfoController.h"
#include "SignalSourceModelData.h"
#include "SoftwareSpaceController.h"
#include "TemperatureModelData.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace PollTest;

namespace {

// Builds the control command that changes the values of one target in the running server. The
// target's fields, split by "|", run from port and device to output and card: "COM3|0" is a
// sending device, "COM3|0|0|0" the first card on its output 0. Text that is not valid JSON parses
// to an empty object without an error here, so keep the literals well formed.
QJsonObject status(const QString& target, const QByteArray& values)
{
    return QJsonObject{{QStringLiteral("cmd"), QStringLiteral("status")},
                       {QStringLiteral("target"), target},
                       {QStringLiteral("status"), QJsonDocument::fromJson(values).object()}};
}

// Puts one version entry on one line so that a whole list can be compared as strings: "COM10 0/0/1
// SC-4 0x4101: ..." is port COM10, device 0, output 0, card 1. The model id is padded to four hex
// digits, so 0x101 reads 0101.
QString versionText(const FirmwareVersionInfo* entry)
{
    QStringList programs;
    for (const ProgramModelData* p : entry->getListProgramInfo())
        programs << QStringLiteral("%1 %2 %3").arg(p->getVersionName(), p->getStrFrimware(), p->getStrMark());
    return QStringLiteral("%1 %2/%3/%4 %5 0x%6: %7")
        .arg(entry->getStrPortName())
        .arg(entry->getIDeviceID())
        .arg(entry->getINetPortID())
        .arg(entry->getIConnectID())
        .arg(entry->getDeviceName())
        .arg(entry->getModeID(), 4, 16, QLatin1Char('0'))
        .arg(programs.join(QStringLiteral(", ")));
}

// Looks up the count of one collected item on one screen. The result is null both for an unknown
// screen and for a screen without that item, so callers check it before use. The object stays the
// model's.
const MonitorStatisticsModelData* statistic(StatusModelController* model, const QString& screen, int item)
{
    const ScreenUnitModelData* unit = model->getScreenUnitModelData(screen);
    if (!unit)
        return nullptr;
    for (const MonitorStatisticsModelData* s : unit->getListMonitorStatisticsModelData()) {
        if (s->getCollectType() == item)
            return s;
    }
    return nullptr;
}

} // namespace

// The tests share one server process and one proxy, which are costly to start, while init() gives
// them a freshly reset server and a new model. A test may therefore change values and arm faults
// without undoing them; whatever init() does not restore, such as the capability files, the test
// must put back itself.
class TestPollersE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void cardStatusAsTheRigWasGiven();
    void hotCabinetDeadFanCutChain();
    void silentStatusKeepsTheLastValues();
    void hotBackupRolesAndPorts();
    void inputSignals();
    void deviceStepsNameNoCardOfAnotherDevice();
    void senderAndReceiverVersions();
    void senderWithoutProgramsIsNotListed();
    void errorRatesAlignedPerPass();
    void softwareSpaceScreens();

private:
    // Destruction runs in reverse order of declaration: the model goes first, then the folder, the
    // link, the server and last the environment they were started in.
    ServerLink::Environment m_env;
    ServerLink::ServerProcess m_server;
    ServerLink::ProxyOnThread m_link;
    QTemporaryDir m_caps;
    std::unique_ptr<StatusModelController> m_model;
};

void TestPollersE2e::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(loadCapabilities(m_caps.path()));
    // The default rig is parsed and written out again only to add the "blobs" entry;
    // softwareSpaceScreens() reads what it places on COM3.
    QJsonObject rig = QJsonDocument::fromJson(rigText()).object();
    // The screen the default rig keeps in COM3's software space.
    QJsonArray blobs{QJsonObject{{QStringLiteral("target"), QStringLiteral("COM3|0")},
                                 {QStringLiteral("addr"), QStringLiteral("0x05000000")},
                                 {QStringLiteral("file"), QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/rigs/blobs/default_screen.bin")}}};
    rig.insert(QStringLiteral("blobs"), blobs);
    // The rig must be written before the server starts with this environment, and the server must
    // be up before the proxy is started.
    QVERIFY(m_env.writeRig(QJsonDocument(rig).toJson()));
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    QVERIFY(m_link.start());
    // The proxy works on a thread of its own, so its table fills some time after start() returns.
    // Both sending devices, COM10 and COM3, have to be in it before a poller runs.
    QTRY_COMPARE_WITH_TIMEOUT(m_link.proxy()->EquipmentTable().size(), 2, 10000);
}

void TestPollersE2e::cleanupTestCase()
{
    // Torn down from the user to the used: model, proxy, then the server the proxy talks to.
    m_model.reset();
    m_link.stop();
    m_server.kill();
    DeviceCapabilityCollection::deleteInstance();
}

void TestPollersE2e::init()
{
    // Drops the values and faults of the test before. hotBackupRolesAndPorts(), for one, ends with
    // both devices timing out, and inputSignals() needs both to answer.
    QCOMPARE(m_server.control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}}), 1);
    // Assigning destroys the previous model, so no pointer into it may be kept from one test to
    // the next. The pollers hold it as a plain pointer, but they are locals of their test and are
    // gone by now.
    m_model = std::make_unique<StatusModelController>();
    fillModel(m_model.get());
}

void TestPollersE2e::cardStatusAsTheRigWasGiven()
{
    ScannerAndMonitorCardDataCOntroller poller(m_link.proxy(), en_Factory_ScannerAndMonitorCard);
    poller.modelController = m_model.get();
    QSignalSpy progress(&poller, &HWDataControllerBase::signal_resultProcess);
    bool ok = false;
    // The return value and ok say different things: a pass can run to its end and still report
    // failure through ok, as the last part of hotBackupRolesAndPorts() expects.
    QVERIFY(runPass(&poller, &ok));
    QVERIFY(ok);
    // Six steps for the six cabinets A to F: D counts too, although it does not answer.
    QCOMPARE(progress.size(), 6);

    StatusModelController* model = m_model.get();
    for (const char* online : {"A", "B", "C", "E", "F"})
        QVERIFY2(cabinet(model, online)->getIsOnline(), online);
    QVERIFY(!cabinet(model, "D")->getIsOnline());
    QCOMPARE(card(model, "A")->getTemperatureModelData()->getDTempearature(), 30.0);
    // E answered over the partner's port with its own values.
    QCOMPARE(card(model, "E")->getTemperatureModelData()->getDTempearature(), 42.5);
    QCOMPARE(card(model, "E")->getListVoltageExp().size(), 4);

    MonitorDataModel* a = monitorCard(model, "A");
    QVERIFY(a->getIsOnline());
    QCOMPARE(a->getTemperatureModelData()->getDTempearature(), 35.0);
    QCOMPARE(a->getListFanInfo().size(), 4);
    QCOMPARE(a->getListFanInfo().at(3)->getFanVeloty(), 1500);
    // QCOMPARE allows doubles a relative difference of about 1e-12. A plain 12.0 is off by about
    // 1.5e-8 and would fail, so the long tail belongs to the expected value.
    QCOMPARE(a->getListVoltageExp().at(7)->getVoltageExtValue(), 12.000000178813934);
    QVERIFY(a->getListVoltageExp().at(7)->getIsValid());
    MonitorDataModel* b = monitorCard(model, "B");
    // Cabinet B itself was found online above. Its monitor card has a state of its own, and the
    // readings of an absent one must be marked invalid.
    QVERIFY(!b->getIsOnline());
    QVERIFY(!b->getTemperatureModelData()->getIsValid());
}

void TestPollersE2e::hotCabinetDeadFanCutChain()
{
    ScannerAndMonitorCardDataCOntroller poller(m_link.proxy(), en_Factory_ScannerAndMonitorCard);
    poller.modelController = m_model.get();
    // Card 0 on COM3's output 0 is cabinet C, and card 0 on COM10's output 0 is cabinet A, as the
    // checks after the pass show.
    QCOMPARE(m_server.control(status(QStringLiteral("COM3|0|0|0"), R"({ "temperature": 85 })")), 1);
    QCOMPARE(m_server.control(status(QStringLiteral("COM10|0|0|0"), R"({ "monitorCard": { "fans": [1500, 0, 1500, 1500] } })")), 1);
    // With k at 0 the chain on COM10's output 0 ends behind its first card: A is still read, with
    // its stopped fan, and B is lost.
    QVERIFY(m_server.arm(R"({ "kind": "cutAfter", "k": 0, "select": { "target": "COM10|0|0" } })") > 0);
    bool ok = false;
    QVERIFY(runPass(&poller, &ok));
    QVERIFY(ok);

    StatusModelController* model = m_model.get();
    QCOMPARE(card(model, "C")->getTemperatureModelData()->getDTempearature(), 85.0);
    QCOMPARE(monitorCard(model, "A")->getListFanInfo().at(1)->getFanVeloty(), 0);
    QVERIFY(!cabinet(model, "B")->getIsOnline());

    // The pass only stores readings. These calls turn them into counts per screen, so they come
    // after it, and the statistics come last.
    model->initMonitorConfigData();
    model->initMonitorCabinetInfo();
    model->initMonitorStatisticsModelData();
    const MonitorStatisticsModelData* hot = statistic(model, QStringLiteral("S2"), collectTemperature);
    QVERIFY(hot);
    // The sum accepts either level: the test asks that the 85 degrees of C be counted once on S2,
    // not which limit they passed.
    QCOMPARE(hot->getWarningData() + hot->getErrorData(), 1);
    const MonitorStatisticsModelData* fans = statistic(model, QStringLiteral("S1"), collectFans);
    QVERIFY(fans);
    QCOMPARE(fans->getWarningData() + fans->getErrorData(), 1);
    const MonitorStatisticsModelData* online = statistic(model, QStringLiteral("S1"), collectOnline);
    QVERIFY(online);
    // S1 holds A and B: A answers and is the one without a warning, B behind the cut is the one
    // error.
    QCOMPARE(online->getNoWarningData(), 1);
    QCOMPARE(online->getErrorData(), 1);
}

void TestPollersE2e::silentStatusKeepsTheLastValues()
{
    ScannerAndMonitorCardDataCOntroller poller(m_link.proxy(), en_Factory_ScannerAndMonitorCard);
    poller.modelController = m_model.get();
    bool ok = false;
    // The first pass stores the 30.0 degrees that the silent second pass must leave alone.
    QVERIFY(runPass(&poller, &ok));
    QCOMPARE(m_server.control(status(QStringLiteral("COM10|0|0|0"), R"({ "temperature": 60 })")), 1);
    QVERIFY(m_server.arm(R"({ "kind": "silence", "select": { "target": "COM10|0|0|0", "tag": "ReadAllStatus" } })") > 0);
    QVERIFY(runPass(&poller, &ok));
    QVERIFY(ok);
    StatusModelController* model = m_model.get();
    QVERIFY(!cabinet(model, "A")->getIsOnline());
    // Only A's status is silenced, yet B on the same output counts as offline too. C on the other
    // device shows that the pass went on.
    QVERIFY(!cabinet(model, "B")->getIsOnline());
    // 60 would mean that the new value was read after all, and an empty value that the old one was
    // cleared.
    QCOMPARE(card(model, "A")->getTemperatureModelData()->getDTempearature(), 30.0);
    QVERIFY(cabinet(model, "C")->getIsOnline());
}

void TestPollersE2e::hotBackupRolesAndPorts()
{
    HotbackStatusController poller(m_link.proxy(), en_Factory_HotbackStatus);
    poller.modelController = m_model.get();
    bool ok = false;
    QVERIFY(runPass(&poller, &ok));
    QVERIFY(ok);
    DeviceModelData* com10 = senderDevice(m_model.get(), Com10);
    DeviceModelData* com3 = senderDevice(m_model.get(), Com3);
    QCOMPARE(com10->getDeviceHotBackupType(), 0);
    QCOMPARE(com3->getDeviceHotBackupType(), 1);
    // Writes a port as its result type, with an R behind it if it is redundant: type 1 and
    // redundant gives "1R", type 0 and not redundant gives "0".
    const auto ports = [](const DeviceModelData* d) {
        QStringList out;
        for (const NetPortHotBackupStatus* p : d->getLsNetPortRedundancyStatus())
            out << QStringLiteral("%1%2").arg(p->getResultType()).arg(p->getIsRedundant() ? "R" : "");
        return out;
    };
    // COM10's output 1 carries the partner's backup cable to E and F.
    QCOMPARE(ports(com10), QStringList({"1", "1", "0", "0"}));
    QCOMPARE(ports(com3), QStringList({"1R", "0", "0", "0"}));

    // COM3 stops answering: it keeps its role and ports, COM10 is read.
    QVERIFY(m_server.arm(R"({ "reply": { "comm": "timeout" }, "select": { "target": "COM3|0" } })") > 0);
    // A value the device does not report, so that the 0 expected below can only come from this
    // pass and is not left over from the first.
    com10->setDeviceSHotBackupType(255);
    QVERIFY(runPass(&poller, &ok));
    QVERIFY(ok);
    QCOMPARE(senderDevice(m_model.get(), Com10)->getDeviceHotBackupType(), 0);
    QCOMPARE(senderDevice(m_model.get(), Com3)->getDeviceHotBackupType(), 1);
    QCOMPARE(ports(senderDevice(m_model.get(), Com3)), QStringList({"1R", "0", "0", "0"}));

    // Nobody answers: the pass fails and nothing changes.
    QVERIFY(m_server.arm(R"({ "reply": { "comm": "timeout" }, "select": { "target": "COM10|0" } })") > 0);
    // The fault on COM3 is still armed, so with COM10 timing out as well no device is left to
    // answer. runPass() still returns true; the failure shows in ok alone.
    QVERIFY(runPass(&poller, &ok));
    QVERIFY(!ok);
    QCOMPARE(senderDevice(m_model.get(), Com10)->getDeviceHotBackupType(), 0);
    QCOMPARE(ports(senderDevice(m_model.get(), Com10)), QStringList({"1", "1", "0", "0"}));
}

void TestPollersE2e::inputSignals()
{
    DeviceSourceStateControllrt poller(m_link.proxy(), en_Factory_DeviceSourceState);
    poller.modelController = m_model.get();
    // Set to the opposite of what is expected, so that the check after the pass proves that the
    // pass wrote it.
    senderDevice(m_model.get(), Com10)->setIsHighVersion(false);
    bool ok = false;
    QVERIFY(runPass(&poller, &ok));
    QVERIFY(ok);
    const DeviceModelData* com10 = senderDevice(m_model.get(), Com10);
    const DeviceModelData* com3 = senderDevice(m_model.get(), Com3);
    QVERIFY(com10->getIsHighVersion());
    QCOMPARE(com10->getSignalSource()->getStatusType(), 1);
    QCOMPARE(com10->getSignalSource()->getSignalType(), 144); // no input selected, 0x5F has the signal
    QCOMPARE(com3->getSignalSource()->getSignalType(), 160);  // input 5 selected

    // The dual DVI input is a candidate too.
    QCOMPARE(m_server.control(status(QStringLiteral("COM10|0"), R"({ "signals": [97], "signal": false })")), 1);
    QVERIFY(runPass(&poller, &ok));
    QCOMPARE(senderDevice(m_model.get(), Com10)->getSignalSource()->getSignalType(), 80);
    // Type and state are reported apart: with "signal" false the input is still named, while the
    // state falls from 1 to 0.
    QCOMPARE(senderDevice(m_model.get(), Com10)->getSignalSource()->getStatusType(), 0);
}

// The full refresh's input-signal pass comes after the last cycle's walk
// of the cabinets: its steps of whole devices must not carry the last
// cabinet's output and card, which the other device may not have.
void TestPollersE2e::deviceStepsNameNoCardOfAnotherDevice()
{
    ScannerAndMonitorCardDataCOntroller cabinets(m_link.proxy(), en_Factory_ScannerAndMonitorCard);
    cabinets.modelController = m_model.get();
    bool ok = false;
    QVERIFY(runPass(&cabinets, &ok));
    // The model keeps one result object for both pollers. The pointer taken here is read again in
    // the lambda below, which must copy the values out at once, as the next step overwrites them.
    const MonitorRefreshResultMode* step = m_model->getRefreshResult();
    // The test depends on this leftover: had the walk not ended on an output other than "none",
    // the 255 expected below would prove nothing.
    QCOMPARE(step->netIndex(), 1); // COM3's output 1, cabinet D
    DeviceSourceStateControllrt devices(m_link.proxy(), en_Factory_DeviceSourceState);
    devices.modelController = m_model.get();
    QStringList places;
    connect(&devices, &HWDataControllerBase::signal_resultProcess, this, [&] {
        places << QStringLiteral("%1 %2 %3 %4")
                      .arg(step->strComName())
                      .arg(step->deviceId())
                      .arg(step->netIndex())
                      .arg(step->connectIndex());
    });
    QVERIFY(runPass(&devices, &ok));
    // The order in which the devices are visited is not part of the test. Sorted as text, "COM10"
    // comes before "COM3".
    places.sort();
    QCOMPARE(places, (QStringList{"COM10 0 255 65535", "COM3 0 255 65535"}));
}

void TestPollersE2e::senderAndReceiverVersions()
{
    SenderCardInfoController senders(m_link.proxy(), en_Factory_SenderCardInfo);
    senders.modelController = m_model.get();
    bool ok = false;
    QVERIFY(runPass(&senders, &ok));
    QVERIFY(ok);
    // The second pass adds to the list the first one filled, so the entries of the two senders
    // stay in front of those of the cards.
    ScannerBoardVersionController cards(m_link.proxy(), en_Factory_ScannerBoardVersion);
    cards.modelController = m_model.get();
    QVERIFY(runPass(&cards, &ok));
    QVERIFY(ok);
    QStringList got;
    for (const FirmwareVersionInfo* entry : m_model->getListFirmwareVersionInfo())
        got << versionText(entry);
    const QString sc = QStringLiteral("SC-4 0x0101: MCU V1.2.a.10 MCU, FPGA V2.0.0.1 FPGA");
    const QString rc = QStringLiteral("SC-4 0x4101: FPGA V1.2.a.10 RC, MCU V4.6.1.0 RCM");
    // A sending device's entry leaves net port and card at "none".
    QCOMPARE(got, QStringList({"COM10 0/255/65535 " + sc, "COM3 0/255/65535 " + sc, "COM10 0/0/0 " + rc, "COM10 0/0/1 " + rc,
                               "COM3 0/0/0 " + rc, "COM3 0/0/1 " + rc, "COM3 0/0/2 " + rc}));
}

// A capability file that names no program lists no entry for its cards:
// none without its port and with device 255.
void TestPollersE2e::senderWithoutProgramsIsNotListed()
{
    const QString path = QDir(m_caps.path()).filePath(QStringLiteral("model_0101.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    file.close();
    QByteArray emptied = original;
    emptied.replace("MCU#4000004|FPGA#4100004|BAD#zz", "");
    // replace() does nothing if the text is not found; without this check the test would go on
    // with an unchanged file.
    QVERIFY(emptied != original);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(emptied);
    file.close();
    // The collection has to be dropped and created anew to read the emptied file. createInstance()
    // is called directly, because loadCapabilities() writes the files afresh and would bring the
    // programs back.
    DeviceCapabilityCollection::deleteInstance();
    QVERIFY(DeviceCapabilityCollection::createInstance(m_caps.path()));
    SenderCardInfoController senders(m_link.proxy(), en_Factory_SenderCardInfo);
    senders.modelController = m_model.get();
    bool ok = false;
    // The outcome is kept for later instead of checked here: a failing QVERIFY leaves the function
    // at once, and the tests that follow would run with the emptied capability file.
    const bool ran = runPass(&senders, &ok);
    QStringList got;
    for (const FirmwareVersionInfo* entry : m_model->getListFirmwareVersionInfo())
        got << versionText(entry);
    QVERIFY(loadCapabilities(m_caps.path()));
    QVERIFY(ran);
    QVERIFY(ok);
    QCOMPARE(got, QStringList());
}

void TestPollersE2e::errorRatesAlignedPerPass()
{
    ScannerBoardErrorRate poller(m_link.proxy(), en_Factory_ScannerBoardErrorRate);
    poller.modelController = m_model.get();
    bool ok = false;
    // A pass appends one value to a cabinet's list. Only C's value changes between the passes, so
    // C ends with 5, 7, 9 and A with 5 three times.
    for (const int value : {5, 7, 9}) {
        QCOMPARE(m_server.control(status(QStringLiteral("COM3|0|0|0"), QByteArray("{ \"bitErrors\": ")
                                                                             + QByteArray::number(value) + " }")),
                 1);
        QVERIFY(runPass(&poller, &ok));
        QVERIFY(ok);
    }
    StatusModelController* model = m_model.get();
    // Fetches a fresh copy of the list at the call, so the same lambda also shows the state after
    // the fourth pass below.
    const auto list = [model](const char* name) { return card(model, name)->getErrorRateModelData()->getErrorRateList(); };
    QCOMPARE(list("C"), QList<int>({5, 7, 9}));
    QCOMPARE(list("A"), QList<int>({5, 5, 5}));
    // Behind the cut over their own port: not read, but every pass leaves its mark.
    QCOMPARE(list("E"), QList<int>({-1, -1, -1}));
    // The -1 keeps the lists equally long, so that the same index means the same pass for all
    // cabinets: index 1 is 7 for C and -1 for D.
    QCOMPARE(list("D"), QList<int>({-1, -1, -1}));

    // An appointed refresh of screen S1 reads only its cabinets.
    auto* appoint = new AppointRefreshModel;
    appoint->setSelectTypes(0);
    appoint->setScreenName(QStringLiteral("S1"));
    model->setAppointRefreshList({appoint});
    QVERIFY(runPass(&poller, &ok));
    // A, on S1, gets its fourth value. C was not chosen and gets none, not even a -1, so an
    // appointed pass does leave the lists at different lengths.
    QCOMPARE(list("A").size(), 4);
    QCOMPARE(list("C").size(), 3);
}

void TestPollersE2e::softwareSpaceScreens()
{
    SoftwareSpaceController poller(m_link.proxy(), en_Factory_SoftwareSpace);
    poller.modelController = m_model.get();
    bool ok = false;
    QVERIFY(runPass(&poller, &ok));
    QVERIFY(ok);
    QList<CabinetInScreenModelData*> com3;
    for (ScreenUnitModelData* screen : m_model->getScreenModeData()->getListScreenUnitModelData()) {
        for (CabinetInScreenModelData* c : screen->getListModelScanCardUnion()) {
            if (c->getStrComName() == Com3)
                com3.append(c);
        }
    }
    // This also guards first() at the end, which must not be called on an empty list: QCOMPARE
    // leaves the function on a mismatch.
    QCOMPARE(com3.size(), 6);
    QStringList places;
    for (const CabinetInScreenModelData* c : com3)
        places << QStringLiteral("%1/%2@%3,%4").arg(c->getNetPortID()).arg(c->getConnnectID()).arg(c->getXPos()).arg(c->getYPos());
    places.sort();
    // Written as output/card@x,y. The four cabinets on output 0 form the upper row, 128 apart, and
    // the two on output 1 start the row below at y 128: "1/1@128,128" is the second of them.
    QCOMPARE(places, QStringList({"0/0@0,0", "0/1@128,0", "0/2@256,0", "0/3@384,0", "1/0@0,128", "1/1@128,128"}));
    QCOMPARE(com3.first()->getDeviceModelId(), SenderModel);
}

// A QCoreApplication is enough, as the signals and timed waits need an event loop but no display.
// The moc file is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestPollersE2e)
#include "tst_pollers_e2e.moc"
