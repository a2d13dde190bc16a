// The device data adapter's update run: what it reads from the rig's
// registers into the device's property data, that each run ends with one
// end signal, that a second start during a run is refused, and that a lone
// coaxial-port read never moves a run on. Over the in-process rig for the
// value table, and once through the server program.

#include "fixtures/AdapterTestSupport.h"

#include "DeviceBaseInfo.h"
#include "ScannerAccessor.h"

#include <QSignalSpy>

using namespace AdapterTest;

namespace {

// Upper limit in milliseconds for each wait. The waits return as soon as their condition holds, so
// a large value costs time only when a test fails.
constexpr int Bound = 30000;
const QString Port = QStringLiteral("COM5");
// Has to equal the model id text in coaxialRig(), since the capability entry is matched to the
// rig's device by this number.
constexpr int CoaxialModel = 0x7302;

// Writes the low byte first: 256 becomes 0x00 at the given offset and 0x01 after it. The block
// must already reach to offset at + 1.
void put16(QByteArray& block, int at, int value)
{
    block[at] = char(value & 0xFF);
    block[at + 1] = char((value >> 8) & 0xFF);
}

// The defaults describe a DVI source; a test changes only the fields it is about. The offsets
// differ from each other so that swapped X and Y would be noticed.
struct BaseInfo
{
    quint8 inputSelect = 0x58;
    quint8 sourceType = 0x5A;
    quint8 audio = 1;
    quint8 portType = 0;
    int offsetX = 16;
    int offsetY = 8;
};

// The sending card's base information block (first 256 bytes of 0x02000000).
QByteArray baseBlock(const BaseInfo& b)
{
    QByteArray block(256, '\0');
    block[0x0B] = char(b.audio);
    block[0x22] = char(b.sourceType);
    block[0x23] = char(b.inputSelect);
    // The offsets take two bytes each, 0x28 to 0x29 and 0x2A to 0x2B, so they sit side by side
    // without overlap.
    put16(block, 0x28, b.offsetX);
    put16(block, 0x2A, b.offsetY);
    block[0x4C] = char(b.portType);
    return block;
}

// An EDID whose first detailed timing has these sizes and 10 kHz clock units.
QByteArray edid(int clock, int hActive, int hBlank, int vActive, int vBlank)
{
    QByteArray e(256, '\0');
    e.replace(0, 8, QByteArray::fromHex("00FFFFFFFFFFFF00"));
    // The detailed timing starts at byte 54 with the pixel clock; 14835 stands for 148.35 MHz.
    put16(e, 54, clock);
    e[56] = char(hActive & 0xFF);
    e[57] = char(hBlank & 0xFF);
    // Active and blanking sizes have 12 bits each: the low eight go into their own bytes, the high
    // four share this one. For 1920 (0x780) and 280 (0x118) the low bytes are 0x80 and 0x18 and
    // the shared byte is 0x71.
    e[58] = char(((hActive >> 8) & 0x0F) << 4 | ((hBlank >> 8) & 0x0F));
    e[59] = char(vActive & 0xFF);
    e[60] = char(vBlank & 0xFF);
    e[61] = char(((vActive >> 8) & 0x0F) << 4 | ((vBlank >> 8) & 0x0F));
    return e;
}

// A receiving card's parameter block with its load size.
QByteArray cardBlock(int width, int height)
{
    // Width occupies bytes 23 and 24, height 25 and 26, so a reader needs at least the first 27
    // bytes.
    QByteArray block(512, '\0');
    put16(block, 23, width);
    put16(block, 25, height);
    return block;
}

// Names a card as port, sender, output and card, with sender fixed to 0: the third card on output
// 0 of COM5 is "COM5|0|0|2".
QString cardTarget(const QString& port, int output, int card)
{
    return QStringLiteral("%1|0|%2|%3").arg(port).arg(output).arg(card);
}

// One sending device of model 0x7302 on COM5 with three receiving cards on
// output 0 (128x128, 256x128, 128x128) and the given registers.
QByteArray coaxialRig(const BaseInfo& base, const QByteArray& edidBytes, quint8 coaxial, quint8 hdMode)
{
    // The rig model has 2 ports while the capability entry in coaxialModels() has 40. The two are
    // set apart, which lets a test see which one the adapter uses.
    const QJsonObject models{
        {QStringLiteral("cx"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x7302")},
                                           {QStringLiteral("ports"), 2}}},
        {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x4101")}}}};
    const QJsonArray chains{QJsonObject{
        {QStringLiteral("out"), 0}, {QStringLiteral("model"), QStringLiteral("rc")}, {QStringLiteral("count"), 3}}};
    const QJsonArray ports{QJsonObject{
        {QStringLiteral("name"), Port},
        {QStringLiteral("devices"),
         QJsonArray{QJsonObject{{QStringLiteral("model"), QStringLiteral("cx")}, {QStringLiteral("chains"), chains}}}}}};
    const QString sender = Port + QStringLiteral("|0");
    // The sender block and the card blocks lie at the same address, 0x02000000; only the target
    // tells them apart. Order matters for the cards: sizes 128, 256 and 128 wide let the run test
    // check counting by first appearance.
    const QJsonArray blobs{blob(sender, 0x02000000, baseBlock(base)),
                           blob(sender, 0x08000000, edidBytes),
                           blob(sender, 0x02200116, QByteArray(1, char(coaxial))),
                           blob(sender, 0x03100109, QByteArray(1, char(hdMode))),
                           blob(cardTarget(Port, 0, 0), 0x02000000, cardBlock(128, 128)),
                           blob(cardTarget(Port, 0, 1), 0x02000000, cardBlock(256, 128)),
                           blob(cardTarget(Port, 0, 2), 0x02000000, cardBlock(128, 128))};
    return QJsonDocument(QJsonObject{{QStringLiteral("clock"), QJsonObject{{QStringLiteral("fastMissing"), true}}},
                                     {QStringLiteral("models"), models},
                                     {QStringLiteral("ports"), ports},
                                     {QStringLiteral("blobs"), blobs}})
        .toJson();
}

QList<CapabilityModel> coaxialModels()
{
    CapabilityModel model;
    model.modelId = CoaxialModel;
    // More than 32 ports, so that the limit on the receiving-card walk takes effect in the run
    // test.
    model.netPorts = 40;
    model.coaxialPorts = 8;
    return {model};
}

// Requests the rig saw at an address of the sending device.
int requestsAt(const Rig* rig, quint32 address)
{
    int n = 0;
    for (const RigLogEntry& e : rig->log()) {
        // The device type has to be checked too, because the receiving cards are read at
        // 0x02000000 as well and would otherwise be counted as sender requests.
        if (e.request.deviceType == 0 && e.request.address == address)
            ++n;
    }
    return n;
}

int cardRequests(const Rig* rig)
{
    int n = 0;
    for (const RigLogEntry& e : rig->log()) {
        if (e.request.isCardRequest())
            ++n;
    }
    return n;
}

// The spies of one run.
struct RunSignals
{
    // Create this before starting a run: a spy records only what is emitted after its
    // construction, and an empty run sends its end signal before updateAllDevice() returns.
    explicit RunSignals(DeviceDataAdapter* adapter)
        : started(adapter, &DeviceDataAdapter::signals_updateDeviceStart),
          completed(adapter, &DeviceDataAdapter::signals_updateDeviceCompleted),
          allCompleted(adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted)
    {
    }
    QSignalSpy started;
    QSignalSpy completed;
    QSignalSpy allCompleted;
};

} // namespace

// The adapter is a singleton, so its state would carry over from test to test; cleanup() removes
// it after each one. The rigs are local to the tests, and the environment and the capability
// folder are shared by all of them.
class TestScreenSendRefresh : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void runFillsPropertyData_data();
    void runFillsPropertyData();
    void failedReadStillEndsTheRunOnce();
    void emptyDeviceListEndsAtOnce();
    void secondStartDuringRunIsRefused();
    void loneCoaxialReadMovesNoRun();
    void runThroughServerProgram();

private:
    DeviceDataAdapter* attachCoaxialRig(InProcessRig& rig, const QByteArray& text);

    Environment m_env;
    // The capability files are written below this folder, which is deleted with the test object.
    QTemporaryDir m_caps;
};

void TestScreenSendRefresh::initTestCase()
{
    QVERIFY(m_env.setUp());
}

// QtTest runs this after every test function and every data row, also after a failed check, so the
// next one starts with a new adapter instance.
void TestScreenSendRefresh::cleanup()
{
    DeviceDataAdapter::deleteInstance();
}

// Loads the rig, connects the adapter to it and fills the device list, in that order, since the
// list comes from the connected rig. The rig belongs to the caller and has to stay alive while the
// adapter is used. Returns null when loading or attaching fails, so callers check the result
// first.
DeviceDataAdapter* TestScreenSendRefresh::attachCoaxialRig(InProcessRig& rig, const QByteArray& text)
{
    QString error;
    if (!rig.load(text, &error)) {
        // Printed here because the caller sees only a null pointer and could not tell a bad rig
        // text from a failed connection.
        qWarning().noquote() << "rig:" << error;
        return nullptr;
    }
    DeviceDataAdapter* adapter =
        rig.attach(loadCapabilities(m_caps.filePath(QStringLiteral("Devices")), coaxialModels()));
    if (adapter)
        adapter->updateDeviceList(nullptr);
    return adapter;
}

// Each row gives the input-select byte, the EDID and the coaxial byte, then the expected source
// code, refresh rate and flags. The two EDIDs lie on either side of 59.5 Hz, so rounding to the
// nearest whole number is checked in both directions.
void TestScreenSendRefresh::runFillsPropertyData_data()
{
    QTest::addColumn<quint8>("inputSelect");
    QTest::addColumn<QByteArray>("edidBytes");
    QTest::addColumn<quint8>("coaxialByte");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("refresh");
    QTest::addColumn<bool>("edidRead");
    QTest::addColumn<bool>("coaxial");

    // 1920x1080 in 2200x1125 at 148.35 MHz is 59.94 Hz; 2000x1250 at 148.5 MHz is 59.4 Hz.
    const QByteArray rate5994 = edid(14835, 1920, 280, 1080, 45);
    const QByteArray rate594 = edid(14850, 1920, 80, 1080, 170);
    QTest::newRow("DVI, 59.94 Hz rounds up, coaxial 0x58")
        << quint8(0x58) << rate5994 << quint8(0x58) << 0x10 << 60 << true << true;
    QTest::newRow("input-select 0x00 is DVI, 59.4 Hz rounds down, coaxial 0x00")
        << quint8(0x00) << rate594 << quint8(0x00) << 0x10 << 59 << true << false;
    // The coaxial register holds 0x58 here as well, yet the flag must stay false, because for SDI
    // the register is not read. The refresh rate stays 0 for the same reason: the EDID in the rig
    // is valid but unused.
    QTest::newRow("SDI reads no EDID and no coaxial state")
        << quint8(0x01) << rate5994 << quint8(0x58) << 0x40 << 0 << false << false;
}

// Follows one complete run and checks the record step by step: base information, source format,
// coaxial state, then the receiving cards.
void TestScreenSendRefresh::runFillsPropertyData()
{
    QFETCH(quint8, inputSelect);
    QFETCH(QByteArray, edidBytes);
    QFETCH(quint8, coaxialByte);
    QFETCH(int, source);
    QFETCH(int, refresh);
    QFETCH(bool, edidRead);
    QFETCH(bool, coaxial);

    BaseInfo base;
    base.inputSelect = inputSelect;
    InProcessRig rig;
    DeviceDataAdapter* adapter = attachCoaxialRig(rig, coaxialRig(base, edidBytes, coaxialByte, 0x78));
    QVERIFY(adapter);
    QCOMPARE(adapter->deviceCount(), 1);
    // The 40 comes from the capability entry, not from the 2 ports of the rig model.
    QCOMPARE(int(adapter->getDevice(0)->getPortCount()), 40);
    // Connecting and listing devices already sent requests; without this the request counts below
    // would include them.
    rig.rig()->clearLog();

    RunSignals run(adapter);
    ResultSink sink(adapter);
    adapter->updateAllDevice();
    // Waiting runs the event loop, which the run needs to make progress. Checking right after the
    // start would find it unfinished.
    QTRY_COMPARE_WITH_TIMEOUT(run.allCompleted.count(), 1, Bound);
    QVERIFY(!adapter->isUpdating());
    QCOMPARE(run.started.count(), 1);
    QCOMPARE(run.completed.count(), 1);
    // The second argument of the start signal is 0 for this single device.
    QCOMPARE(run.started.first().at(1).toInt(), 0);

    DevicePropertyData* record = adapter->findDevicePropertyData(QStringLiteral("COM5-0"));
    QVERIFY(record);
    DevicePropertyData* byIndex = nullptr;
    adapter->getDevicePropertyData(0, byIndex);
    // Looking up by key and by index has to give the same object, not two records with equal
    // content.
    QCOMPARE(byIndex, record);
    QVERIFY(record->isReadOk());
    QCOMPARE(record->getDeviceKey(), QStringLiteral("COM5-0"));

    // Base information.
    const DeviceSourceParam& sourceParam = record->getSourceParam();
    QCOMPARE(sourceParam.getCurrentVideoSource(), source);
    QCOMPARE(sourceParam.getFixedSource(), 1);
    QCOMPARE(sourceParam.getAudioSource(), 1);
    QCOMPARE(int(sourceParam.getDviOffsetX()), 16);
    QCOMPARE(int(sourceParam.getDviOffsetY()), 8);
    QCOMPARE(record->getPortTypeRead(), 0);
    QCOMPARE(record->getPortType(), 0);
    QVERIFY(!record->isStandardDepth()); // HD mode 0x78
    QVERIFY(sourceParam.hasSourceParam(source));

    // Source format and the coaxial state.
    QCOMPARE(requestsAt(rig.rig(), 0x08000000) > 0, edidRead);
    // Both reads depend on the source: the two DVI rows need at least one request, the SDI row
    // none at all. This separates a value that was not read from one that was read and ignored.
    QCOMPARE(requestsAt(rig.rig(), 0x02200116) > 0, edidRead);
    const SourceFormatParam format = sourceParam.getSourceParam(source).getFormat();
    QCOMPARE(format.getRefreshRate(), refresh);
    if (edidRead) {
        QCOMPARE(format.getWidth(), 1920);
        QCOMPARE(format.getHeight(), 1080);
        QCOMPARE(format.getBitDepth(), 0x78); // the entry's own depth is kept
    }
    QCOMPARE(record->isCoaxial(), coaxial);

    // Receiving cards: the walk covers at most 32 of the model's 40 ports.
    QCOMPARE(int(adapter->receivingCardAccessor()->DeviceMsg() & 0xFF), 32);
    // The limit of 32 belongs to the walk only and must not be written back to the device, which
    // still reports 40.
    QCOMPARE(int(adapter->getDevice(0)->getPortCount()), 40);
    // Card keys are output and card number joined by a dash. Only the three cards in the rig get
    // an entry; positions that did not answer leave none.
    QCOMPARE(record->getScanBoardParams().keys(), QStringList({"0-0", "0-1", "0-2"}));
    QCOMPARE(record->getPortCabinetList(0).size(), 3);
    QMap<int, QList<CabinetModelCount>> models;
    QVERIFY(record->getPortCabinetModels(models));
    QCOMPARE(models.keys(), QList<int>{0});
    const QList<CabinetModelCount> sizes = models.value(0);
    QCOMPARE(sizes.size(), 2);
    // The cards arrive as 128x128, 256x128 and 128x128, so the first size is counted twice and the
    // second once.
    QCOMPARE(QList<int>({sizes.at(0).getWidth(), sizes.at(0).getHeight(), sizes.at(0).getCount()}),
             QList<int>({128, 128, 2}));
    QCOMPARE(QList<int>({sizes.at(1).getWidth(), sizes.at(1).getHeight(), sizes.at(1).getCount()}),
             QList<int>({256, 128, 1}));

    // Nothing more comes after the end, once nothing is left in flight.
    QVERIFY(rig.settle());
    QCOMPARE(run.allCompleted.count(), 1);
    QCOMPARE(run.completed.count(), 1);
}

// A run has to end even when a read fails; otherwise whoever waits for the end signal would wait
// forever.
void TestScreenSendRefresh::failedReadStillEndsTheRunOnce()
{
    InProcessRig rig;
    DeviceDataAdapter* adapter =
        attachCoaxialRig(rig, coaxialRig(BaseInfo(), edid(14835, 1920, 280, 1080, 45), 0x58, 0x00));
    QVERIFY(adapter);
    QString error;
    // The fault is armed after attaching, so connecting and listing the device go through
    // undisturbed and only the run meets it. It picks the request by its tag and makes the reply
    // carry ack 1.
    QVERIFY2(rig.rig()->armFault(QJsonDocument::fromJson(R"({"kind":"reply","ack":1,
                                     "select":{"tag":"ControllerBaseInfo"}})")
                                     .object(),
                                 &error),
             qPrintable(error));

    RunSignals run(adapter);
    ResultSink sink(adapter);
    adapter->updateAllDevice();
    QTRY_COMPARE_WITH_TIMEOUT(run.allCompleted.count(), 1, Bound);
    DevicePropertyData* record = adapter->findDevicePropertyData(QStringLiteral("COM5-0"));
    QVERIFY(record);
    // The flag is still false at the end of the run, although the card reads that came after the
    // failure succeeded.
    QVERIFY(!record->isReadOk());
    // The failure was reported, and the run went on to the receiving cards.
    QVERIFY(!sink.results.isEmpty());
    QVERIFY(sink.results.first().type != int(ResultSuccess));
    QCOMPARE(run.completed.count(), 1);
    // All three cards are present, so the failed base information read did not cut the walk short.
    QCOMPARE(record->getPortCabinetList(0).size(), 3);
    QVERIFY(rig.settle());
    QCOMPARE(run.allCompleted.count(), 1);
}

// With no devices there is no reply to wait for. The end signal must still come, so that a caller
// can treat an empty list like any other run.
void TestScreenSendRefresh::emptyDeviceListEndsAtOnce()
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    RunSignals run(adapter);
    adapter->updateAllDevice();
    // Compared without a wait: the signal has to be sent inside updateAllDevice(), before it
    // returns.
    QCOMPARE(run.allCompleted.count(), 1);
    QCOMPARE(run.started.count(), 0);
    QVERIFY(!adapter->isUpdating());
    DevicePropertyData* record = nullptr;
    adapter->getDevicePropertyData(0, record);
    QVERIFY(!record);
}

// Starts a run twice without letting the event loop run in between, so the second call is certain
// to arrive while the first is under way.
void TestScreenSendRefresh::secondStartDuringRunIsRefused()
{
    InProcessRig rig;
    DeviceDataAdapter* adapter =
        attachCoaxialRig(rig, coaxialRig(BaseInfo(), edid(14835, 1920, 280, 1080, 45), 0x58, 0x00));
    QVERIFY(adapter);
    RunSignals run(adapter);
    ResultSink sink(adapter);
    adapter->updateAllDevice();
    QVERIFY(adapter->isUpdating());
    // Kept as an address to compare with after the second start; a start that built new records
    // would give another one.
    DevicePropertyData* during = adapter->findDevicePropertyData(QStringLiteral("COM5-0"));
    adapter->updateAllDevice();
    // The running run keeps its records and steps.
    QCOMPARE(adapter->findDevicePropertyData(QStringLiteral("COM5-0")), during);
    QTRY_COMPARE_WITH_TIMEOUT(run.allCompleted.count(), 1, Bound);
    QVERIFY(rig.settle());
    QCOMPARE(run.allCompleted.count(), 1);
    QCOMPARE(run.started.count(), 1);
    QCOMPARE(run.completed.count(), 1);
    const DevicePropertyData* record = adapter->findDevicePropertyData(QStringLiteral("COM5-0"));
    QVERIFY(record);
    // Three cards, not six: the refused start did not read the cards a second time into the same
    // record.
    QCOMPARE(record->getPortCabinetList(0).size(), 3);
    QVERIFY(record->isCoaxial());

    // After the end a new run starts and ends again.
    adapter->updateAllDevice();
    // The spy keeps counting over both runs, so the second end brings the total to 2. It also
    // shows that the refusal is lifted when a run ends.
    QTRY_COMPARE_WITH_TIMEOUT(run.allCompleted.count(), 2, Bound);
    // Still three, so a new run replaces the card list of the previous one instead of adding to
    // it.
    QCOMPARE(adapter->findDevicePropertyData(QStringLiteral("COM5-0"))->getPortCabinetList(0).size(), 3);
}

// Reading the coaxial state uses the same register as a step of the run, but outside a run its
// reply must not start the next step.
void TestScreenSendRefresh::loneCoaxialReadMovesNoRun()
{
    InProcessRig rig;
    DeviceDataAdapter* adapter =
        attachCoaxialRig(rig, coaxialRig(BaseInfo(), edid(14835, 1920, 280, 1080, 45), 0x58, 0x00));
    QVERIFY(adapter);
    rig.rig()->clearLog();
    RunSignals run(adapter);

    adapter->readCoaxialportState(nullptr); // nothing to read, nothing breaks
    // A local copy of the device; it stays alive until the reply has arrived, since the test waits
    // and settles before it returns.
    DeviceBaseInfo device(*adapter->getDevice(0));
    adapter->readCoaxialportState(&device);
    // No run has created the record yet, so the first wait is for its existence. The second wait
    // uses the pointer and would crash without the first.
    QTRY_VERIFY_WITH_TIMEOUT(adapter->findDevicePropertyData(QStringLiteral("COM5-0")), Bound);
    QTRY_VERIFY_WITH_TIMEOUT(adapter->findDevicePropertyData(QStringLiteral("COM5-0"))->isCoaxial(), Bound);
    QVERIFY(rig.settle());
    // Exactly one request: the call with a null device sent nothing, and the real call read the
    // register once.
    QCOMPARE(requestsAt(rig.rig(), 0x02200116), 1);
    // No receiving-card read and no run signal follow a lone read.
    QCOMPARE(cardRequests(rig.rig()), 0);
    // The three counts are added, so a single signal of any kind makes the sum differ from 0.
    QCOMPARE(run.started.count() + run.completed.count() + run.allCompleted.count(), 0);
    QVERIFY(!adapter->isUpdating());
}

// The same run against the server program in its own process, with the default rig, two devices
// and cards on two outputs.
void TestScreenSendRefresh::runThroughServerProgram()
{
    // The default rig with the base information of COM3's card set.
    BaseInfo base;
    // HDMI here and port type 0xFF further down, which the tests over the in-process rig do not
    // use. The expected source code is 0xA0.
    base.inputSelect = 0x05; // HDMI
    base.sourceType = 0x00;
    base.audio = 0;
    base.portType = 0xFF;
    const QJsonArray blobs{blob(QStringLiteral("COM3|0"), 0x02000000, baseBlock(base)),
                           blob(QStringLiteral("COM3|0"), 0x08000000, edid(14835, 1920, 280, 1080, 45)),
                           blob(QStringLiteral("COM3|0|1|1"), 0x02000000, cardBlock(256, 128))};
    ProgramFolder folder;
    // The blobs are laid over the default rig text before the server starts. They change the size
    // of only one card: the second on output 1 becomes 256x128.
    QVERIFY(folder.create(withBlobs(defaultRigText(), blobs)));
    const QMap<int, DeviceCapability*> capabilities = loadCapabilities(m_caps.filePath(QStringLiteral("Devices")));

    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    // Set up before the adapter starts, or a quick connection could finish unnoticed and the wait
    // below would run out.
    QSignalSpy connected(adapter, &DeviceDataAdapter::signals_completeConnectAllController);
    bool ok = false;
    startAdapter(folder, capabilities, &ok);
    QVERIFY(ok);
    QTRY_VERIFY_WITH_TIMEOUT(connected.count() >= 1, Bound);
    adapter->updateDeviceList(nullptr);
    // One device on COM3 and one reached over the network; both have to be listed before the run
    // starts.
    QCOMPARE(adapter->deviceCount(), 2);

    RunSignals run(adapter);
    ResultSink sink(adapter);
    adapter->updateAllDevice();
    QTRY_COMPARE_WITH_TIMEOUT(run.allCompleted.count(), 1, Bound);
    // One completion for each of the two devices, but a single signal for the end of the whole
    // run.
    QCOMPARE(run.completed.count(), 2);

    DevicePropertyData* record = adapter->findDevicePropertyData(QStringLiteral("COM3-0"));
    QVERIFY(record);
    QVERIFY(record->isReadOk());
    QCOMPARE(record->getSourceParam().getCurrentVideoSource(), 0xA0);
    QCOMPARE(record->getPortTypeRead(), 0xFF);
    // The raw byte stays 0xFF, while the derived port type falls back to 0.
    QCOMPARE(record->getPortType(), 0);
    // The EDID gives 59.94 Hz, which is rounded to 60.
    QCOMPARE(record->getSourceParam().getSourceParam(0xA0).getFormat().getRefreshRate(), 60);

    // The cards as the server's rig holds them: 4 on output 0, 2 on output 1.
    QCOMPARE(record->getPortCabinetList(0).size(), 4);
    QCOMPARE(record->getPortCabinetList(1).size(), 2);
    for (int output = 0; output < 2; ++output) {
        const QList<ReadBackCabinetInfo> cards = record->getPortCabinetList(output);
        for (const ReadBackCabinetInfo& card : cards) {
            // Reads the card's block straight from the server's rig, so the expected size does not
            // come from the adapter under test. The card's own scanner index picks the block; a
            // wrong index in the record would compare against another card. 27 bytes just reach
            // the high byte of the height at offset 26.
            const QByteArray block = peek(folder, RigTarget::cardSpace(QStringLiteral("COM3"), 0, output,
                                                                       card.getScannerIndex()),
                                          0x02000000, 27);
            QCOMPARE(block.size(), 27);
            // Low byte first: 0x00 at 23 and 0x01 at 24 give 0 | 1 << 8 = 256.
            QCOMPARE(card.getWidth(), int(quint8(block.at(23))) | int(quint8(block.at(24))) << 8);
            QCOMPARE(card.getHeight(), int(quint8(block.at(25))) | int(quint8(block.at(26))) << 8);
        }
    }
    // The card changed by the blob, second on output 1. The loop above would also pass if all
    // cards had one size; this shows that a differing size arrives at the right place.
    QCOMPARE(record->getPortCabinetList(1).value(1).getWidth(), 256);
    QVERIFY(adapter->findDevicePropertyData(QStringLiteral("net/192.168.0.10,5200-0")));

    // Lets outstanding traffic finish first, so that a late second end signal would still be
    // counted in the next check.
    QVERIFY(settleLink(adapter));
    QCOMPARE(run.allCompleted.count(), 1);
    stopAdapter(folder);
    // Checked after stopping: the server program must not outlive the test.
    QVERIFY(folder.servers().isEmpty());
}

QTEST_MAIN(TestScreenSendRefresh)
#include "tst_screensend_refresh.moc"
