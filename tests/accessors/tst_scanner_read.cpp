// Reading receiving cards through the accessor, against the rig behind the
// in-process test proxy: the walk over every card of every port, the
// decoding of the parameter block and the cabinet information, and the
// ways a chain ends.

#include "ScannerTestSupport.h"

#include "LinkSettings.h"
#include "Rig.h"
#include "RigTestProxy.h"
#include "VellEnumDefine.h"

#include <memory>

using namespace ScannerTest;

namespace {

// Milliseconds that one wait may take. It is far above the link time-outs set in init(), so
// reaching it means that a chain did not end.
constexpr int Bound = 15000;
constexpr int GainChip = VellEnumDefine::Chip_MBI5036;
constexpr int NoGainChip = VellEnumDefine::Chip_MBI5028;

// A parameter block with every field the read decodes set to a telling value.
QByteArray block(int chipType, quint8 lowGrayByte, quint8 colourRestore, const QByteArray& gainBytes)
{
    // Numbers of two bytes are stored low byte first: 0x40 at 25 and 0x01 at 26 make 0x0140, a
    // load height of 320. Bytes 81 and 155 are read as signed, so 0xA6 = 166 stands for 166 - 256
    // = -90.
    QByteArray b(512, '\0');
    b[0] = char(0x1C);   // gamma 2.8
    b[1] = char(0xC8);   // global brightness
    b[2] = char(0x10);
    b[3] = char(0x20);
    b[4] = char(0x30);
    b[12] = char(chipType);
    b[23] = char(0x80);  // load width 640
    b[24] = char(0x02);
    b[25] = char(0x40);  // load height 320
    b[26] = char(0x01);
    b[37] = char(14);    // grey depth
    b[38] = char(3);     // grey realisation
    b[81] = char(0xFF);  // correction -1
    // This takes out 8 bytes and puts in what it is given. An empty gainBytes therefore shortens
    // the array from 512 to 504 bytes and moves what follows, which is why the offsets behind the
    // gains are written only after this line.
    b.replace(141, 8, gainBytes);
    b[155] = char(0xA6); // angle -90
    b[179] = char(lowGrayByte);
    b[304] = char(colourRestore);
    return b;
}

QByteArray cabinetRecord(const QByteArray& magic)
{
    // Values with a fraction take three bytes: a whole number, low byte first, then hundredths. 2c
    // 01 32 is 0x012C = 300 plus 0x32 = 50 hundredths, so 300.5. The magic must be 4 bytes long to
    // keep the record at 28.
    QByteArray r(28, '\0');
    r.replace(0, 4, magic);
    r.replace(6, 3, QByteArray::fromHex("030032"));  // 3.5
    r.replace(10, 2, QByteArray::fromHex("3412"));   // 0x1234
    r.replace(12, 2, QByteArray::fromHex("dc00"));   // 220
    r.replace(14, 3, QByteArray::fromHex("0c0019")); // 12.25
    r.replace(18, 3, QByteArray::fromHex("2c0132")); // 300.5
    r[26] = char(0);
    r[27] = char(100);                               // 0.1
    return r;
}

} // namespace

// Each test gets its own proxy from init(), then calls start() with the memory and faults it
// needs, starts a read and waits for its end before it looks at the recorder. Only nextAddress()
// does without start(), since it needs no link.
class TestScannerRead : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void walkOverTwoPorts();
    void blockFields_data();
    void blockFields();
    void cabinetInformation_data();
    void cabinetInformation();
    void chainEnds_data();
    void chainEnds();
    void silentCardEndsThePort();
    void secondChainIsRefused();
    void nextAddress_data();
    void nextAddress();

private:
    void start(const QJsonArray& blobs, const QJsonArray& faults = {});
    void waitForEnd(const Recorder& recorder);

    std::unique_ptr<RigTestProxy> m_proxy;
    std::unique_ptr<ScannerAccessor> m_accessor;
    std::unique_ptr<Recorder> m_recorder;
};

void TestScannerRead::init()
{
    // Short limits let a card that never answers end its port quickly. The settings are shared by
    // the whole process, so cleanup() puts them back.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RigTestProxy>();
}

void TestScannerRead::cleanup()
{
    // The recorder and the accessor go before the proxy, because the accessor was given a bare
    // pointer to it.
    m_recorder.reset();
    m_accessor.reset();
    m_proxy->Terminate();
    m_proxy.reset();
    LinkSettings::reset();
}

// The order matters: the rig is loaded before the proxy starts, the proxy is registered before the
// accessor uses it, and the recorder is connected before a read can emit anything.
void TestScannerRead::start(const QJsonArray& blobs, const QJsonArray& faults)
{
    QString error;
    QVERIFY2(m_proxy->rig()->load(rig(blobs, faults), QString(), &error), qPrintable(error));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    m_accessor = std::make_unique<ScannerAccessor>(m_proxy.get());
    // Two output ports, matching device 0 of the rig. The walk takes its end from this number and
    // not from the rig, so chainEnds() can override it.
    m_accessor->setDeviceMsg(DeviceInfo(2, 0));
    m_recorder = std::make_unique<Recorder>(m_accessor.get());
}

void TestScannerRead::waitForEnd(const Recorder& recorder)
{
    // The condition is tested before any waiting, so a chain that is already over passes at once.
    // The waiting itself runs the event loop that moves the chain forward.
    QTRY_VERIFY_WITH_TIMEOUT(!m_accessor->isReading(), Bound);
    Q_UNUSED(recorder)
}

void TestScannerRead::walkOverTwoPorts()
{
    const QByteArray words = gainWords(GainChip, 100, 150, 200);
    start({blob(0, 0, 0, 0x02000000, block(GainChip, 0x30, 2, words)),
           blob(0, 0, 1, 0x02000000, block(NoGainChip, 0x10, 1, QByteArray::fromHex("0102030405060708"))),
           blob(0, 1, 0, 0x02000000, block(GainChip, 0x00, 0, words)),
           blob(0, 1, 0, 0x16000000, cabinetRecord("KDCI"))});

    // The address names output 1 and card 5, yet the walk is expected to begin at output 0, card
    // 0: with readAllScanners set, the given output and card do not count.
    m_accessor->ReadCurrentDeviceOfScanner(card(0, 1, 5, true));
    waitForEnd(*m_recorder);
    QCOMPARE(m_recorder->texts(), QStringList({"card 0/0", "card 0/1", "card 1/0", "all"}));

    const auto cards = m_recorder->cards();
    const ScanBoardMsg& first = *cards.at(0);
    QCOMPARE(first.device.portName, Port);
    QVERIFY(first.device.readAllScanners);
    QCOMPARE(first.gammaValue, uint8_t(0x1C));
    QCOMPARE(first.globalBrightness, uint8_t(0xC8));
    QCOMPARE(first.redBrightness, uint8_t(0x10));
    QCOMPARE(first.greenBrightness, uint8_t(0x20));
    QCOMPARE(first.blueBrightness, uint8_t(0x30));
    QCOMPARE(first.chipType, uint32_t(GainChip));
    QCOMPARE(first.loadWidth, 640u);
    QCOMPARE(first.loadHeight, 320u);
    QCOMPARE(first.grayDepth, uint8_t(14));
    QCOMPARE(first.grayRealizeType, 3u);
    QCOMPARE(first.correctionType, -1);
    QCOMPARE(first.angle, -90);
    QCOMPARE(first.lowGrayMode, 2u);
    QVERIFY(first.colorRestoreOn);
    QCOMPARE(first.modelId, 0x4101u);
    // The expected gains come from the chip class and not from the literals 100, 150 and 200. As
    // gainsOf() also returns zeros on failure, the next check keeps the comparison from passing on
    // two empty results.
    const QVector<int> gains = gainsOf(GainChip, words);
    QVERIFY(gains != QVector<int>({0, 0, 0}));
    QCOMPARE(QVector<int>({first.redGain, first.greenGain, first.blueGain}), gains);
    // No cabinet information for this model.
    QCOMPARE(first.basePointSpace, 0.0f);

    // A chip without a settable gain leaves the gains 0.
    const ScanBoardMsg& second = *cards.at(1);
    // The block of this card holds gain bytes 01 to 08, so gains of 0 show that the chip type
    // decided, and not empty memory.
    QCOMPARE(second.chipType, uint32_t(NoGainChip));
    QCOMPARE(QVector<int>({second.redGain, second.greenGain, second.blueGain}), QVector<int>({0, 0, 0}));
    QCOMPARE(second.lowGrayMode, 1u);
    QVERIFY(!second.colorRestoreOn);

    // The card with cabinet information: the flag write opens its window.
    const ScanBoardMsg& third = *cards.at(2);
    QCOMPARE(third.modelId, 0x4509u);
    QCOMPARE(third.lowGrayMode, 0u);
    QCOMPARE(third.basePointSpace, 3.5f);
    QCOMPARE(third.baseWordAt10, 0x1234u);
    QCOMPARE(third.baseWordAt12, 220u);
    QCOMPARE(third.baseWeight, 12.25f);
    QCOMPARE(third.basePower, 300.5f);
    QCOMPARE(third.baseValueAt26, 0.1f);
    // The walk included a flag write for the third card. A write that succeeds inside a read
    // leaves no report.
    QCOMPARE(m_recorder->count(Event::Result), 0);

    // The requests of the third card, in order.
    QStringList tags;
    // Output 1 exists only on device 0 in this rig, so output and card are enough to pick out the
    // third card.
    for (const RigLogEntry& e : m_proxy->rig()->log()) {
        if (e.request.outputPort == 1 && e.request.cardIndex == 0)
            tags << e.request.tag;
    }
    // The model id has to be known before the accessor can tell whether the card has cabinet
    // information, and the flag has to be written before that information is read.
    QCOMPARE(tags, QStringList({"readScannerBase", "ScannerBoardModelId", "WriteCabinetBaseInfoFlag",
                                "ReadCabinetBaseInfo"}));
}

void TestScannerRead::blockFields_data()
{
    QTest::addColumn<int>("lowGrayByte");
    QTest::addColumn<int>("colourRestore");
    QTest::addColumn<int>("lowGrayMode");
    QTest::addColumn<bool>("restoreOn");
    // Bits 4 and 5 of byte 179; the other bits do not count.
    QTest::newRow("0x30") << 0x30 << 2 << 2 << true;
    // Bit 5 gives mode 2 with or without bit 4, and bit 4 alone gives mode 1. So the mode is not
    // simply the two bits read as a number, which would make 0x30 a 3.
    QTest::newRow("0x20") << 0x20 << 2 << 2 << true;
    QTest::newRow("0x10") << 0x10 << 1 << 1 << false;
    QTest::newRow("0x00") << 0x00 << 0 << 0 << false;
    // 0xCF has all bits set except 4 and 5, so the mode stays 0. The restore byte 3 shows that not
    // every non-zero value switches colour restoring on.
    QTest::newRow("0xCF, other bits only") << 0xCF << 3 << 0 << false;
}

void TestScannerRead::blockFields()
{
    QFETCH(int, lowGrayByte);
    QFETCH(int, colourRestore);
    QFETCH(int, lowGrayMode);
    QFETCH(bool, restoreOn);
    start({blob(0, 0, 1, 0x02000000, block(NoGainChip, quint8(lowGrayByte), quint8(colourRestore), {}))});

    // A single card: it ends with its record alone.
    m_accessor->ReadCurrentDeviceOfScanner(card(0, 0, 1));
    waitForEnd(*m_recorder);
    QCOMPARE(m_recorder->texts(), QStringList({"card 0/1"}));
    const ScanBoardMsg& set = *m_recorder->cards().first();
    QCOMPARE(set.lowGrayMode, uint32_t(lowGrayMode));
    QCOMPARE(set.colorRestoreOn, restoreOn);
    QVERIFY(!set.device.readAllScanners);
}

void TestScannerRead::cabinetInformation_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("faultJson");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<float>("pointSpace");
    QTest::addColumn<uint>("word10");
    QTest::addColumn<float>("value26");

    // Byte 8 holds the hundredths of the point spacing: 0x19 = 25 gives 3.25, and 0 leaves 3.0.
    QByteArray code25 = cabinetRecord("KDCI");
    code25[8] = char(0x19);
    QByteArray noFraction = cabinetRecord("KDCI");
    noFraction[8] = char(0);
    QTest::newRow("present") << cabinetRecord("KDCI") << QByteArray() << QStringList({"card 1/0"}) << 3.5f
                             << 0x1234u << 0.1f;
    QTest::newRow("fraction code 25") << code25 << QByteArray() << QStringList({"card 1/0"}) << 3.25f << 0x1234u
                                      << 0.1f;
    QTest::newRow("fraction code 0") << noFraction << QByteArray() << QStringList({"card 1/0"}) << 3.0f << 0x1234u
                                     << 0.1f;
    // One letter in the wrong case is enough to reject the record. The card is still reported,
    // with default values in place of the stored ones.
    QTest::newRow("other text gives the defaults") << cabinetRecord("KDCi") << QByteArray()
                                                   << QStringList({"card 1/0"}) << 5.0f << 10u << 0.01f;
    // A record one byte short is treated differently from one with the wrong text: the card is not
    // reported at all, and the zeros in this row are never compared.
    QTest::newRow("27 bytes end the port")
        << cabinetRecord("KDCI") << QByteArray(R"({"kind":"short","size":27,"select":{"tag":"ReadCabinetBaseInfo"}})")
        << QStringList({"all"}) << 0.0f << 0u << 0.0f;
    QTest::newRow("failed flag write is reported, the port ends")
        << cabinetRecord("KDCI") << QByteArray(R"({"reply":{"ack":3},"select":{"tag":"WriteCabinetBaseInfoFlag"}})")
        << QStringList({"result 1", "all"}) << 0.0f << 0u << 0.0f;
}

void TestScannerRead::cabinetInformation()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, faultJson);
    QFETCH(QStringList, events);
    QFETCH(float, pointSpace);
    QFETCH(uint, word10);
    QFETCH(float, value26);
    QJsonArray faults;
    if (!faultJson.isEmpty())
        faults.append(fault(faultJson));
    // Only the cabinet record is placed in memory. The rig answers the other reads of the card
    // without a blob for them.
    start({blob(0, 1, 0, 0x16000000, record)}, faults);

    m_accessor->ReadCurrentDeviceOfScanner(card(0, 1, 0));
    waitForEnd(*m_recorder);
    QCOMPARE(m_recorder->texts(), events);
    // Rows that end the port have no card, and cards().first() must not be called on an empty
    // list.
    if (events.first().startsWith(QLatin1String("card"))) {
        const ScanBoardMsg& set = *m_recorder->cards().first();
        QCOMPARE(set.basePointSpace, pointSpace);
        QCOMPARE(set.baseWordAt10, word10);
        QCOMPARE(set.baseValueAt26, value26);
        // Only the row with the defaults expects 5.0, so this picks it out. The same literal is
        // compared, so the exact float test holds.
        if (pointSpace == 5.0f) {
            QCOMPARE(set.baseWordAt12, 220u);
            QCOMPARE(set.baseWeight, 500.0f);
            QCOMPARE(set.basePower, 500.0f);
        }
    }
    // Runs only for the row with the failed flag write, where 3 is the acknowledge code that its
    // fault puts into the reply.
    for (const Result& r : m_recorder->results()) {
        QVERIFY(r.isWrite);
        QCOMPARE(r.ack, 3u);
        QCOMPARE(r.flags, QList<int>({ResultOperationFlags::MappingWrittenIndex}));
    }
}

// The kind column matters only where a result is expected, so rows without one carry -1. A read
// that fails ends with "all" even for a single card, unlike one that succeeds.
void TestScannerRead::chainEnds_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<bool>("walk");
    QTest::addColumn<int>("output");
    QTest::addColumn<QByteArray>("faultJson");
    QTest::addColumn<bool>("unregistered");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("kind");

    // Port 0 holds cards 0 and 1; port 1 card 0.
    QTest::newRow("single card, block read times out")
        << 2 << false << 0 << QByteArray(R"({"reply":{"comm":"timeout"},"select":{"tag":"readScannerBase"}})")
        << false << QStringList({"all"}) << -1;
    QTest::newRow("one port: the end of port 0 ends the walk")
        << 1 << true << 0 << QByteArray() << false << QStringList({"card 0/0", "card 0/1", "all"}) << -1;
    // The fault selects by tag alone and so hits both ports: each ends at its first card, and only
    // "all" remains.
    QTest::newRow("model id of the wrong length ends the port")
        << 2 << true << 0 << QByteArray(R"({"kind":"short","by":1,"select":{"tag":"ScannerBoardModelId"}})") << false
        << QStringList({"all"}) << -1;
    // Here the target limits the fault to output 0 of device 0. That port ends at its first card,
    // and the walk goes on with output 1.
    QTest::newRow("a short block ends the port")
        << 2 << true << 0
        << QByteArray(R"({"kind":"short","by":1,"select":{"tag":"readScannerBase","target":"*|0|0|*"}})") << false
        << QStringList({"card 1/0", "all"}) << -1;
    // A refused request ends the whole walk and not just the port: with two ports there is still
    // only one report.
    QTest::newRow("refused by the proxy: reported, then the end")
        << 2 << true << 0 << QByteArray() << true << QStringList({"result 6", "all"}) << 6;
}

void TestScannerRead::chainEnds()
{
    QFETCH(int, ports);
    QFETCH(bool, walk);
    QFETCH(int, output);
    QFETCH(QByteArray, faultJson);
    QFETCH(bool, unregistered);
    QFETCH(QStringList, events);
    QFETCH(int, kind);
    QJsonArray faults;
    if (!faultJson.isEmpty())
        faults.append(fault(faultJson));
    start({}, faults);
    // Replaces the two ports set by start(). The proxy is unregistered only after start() too,
    // since start() registers it.
    m_accessor->setDeviceMsg(DeviceInfo(uint8_t(ports), 0));
    if (unregistered)
        QVERIFY(m_proxy->UnRegister());

    m_accessor->ReadCurrentDeviceOfScanner(card(0, output, 0, walk));
    waitForEnd(*m_recorder);
    QCOMPARE(m_recorder->texts(), events);
    for (const Result& r : m_recorder->results()) {
        QCOMPARE(r.kind, kind);
        QCOMPARE(r.pack, int(PackageResults::sendError));
        QVERIFY(!r.isWrite);
    }
}

void TestScannerRead::silentCardEndsThePort()
{
    // Card 1 of port 0 never answers: the proxy's time-out ends the port.
    start({}, {fault(R"({"kind":"silence","select":{"target":"net/10.0.0.9,2|0|0|1"}})")});
    m_accessor->ReadCurrentDeviceOfScanner(card(0, 0, 0, true));
    waitForEnd(*m_recorder);
    // Card 0 was read before the silence and stays reported. The time-out costs only the rest of
    // output 0.
    QCOMPARE(m_recorder->texts(), QStringList({"card 0/0", "card 1/0", "all"}));
}

void TestScannerRead::secondChainIsRefused()
{
    start({});
    m_accessor->ReadCurrentDeviceOfScanner(card(0, 0, 0, true));
    // The chain is still open because its completions need the event loop, which has not run since
    // the call. That also puts the refusal ahead of the first card below.
    QVERIFY(m_accessor->isReading());
    m_accessor->ReadCurrentDeviceOfScanner(card(0, 1, 0));
    // Refused at once; the first walk goes on undisturbed.
    QCOMPARE(m_recorder->texts(), QStringList({"result 6"}));
    waitForEnd(*m_recorder);
    QCOMPARE(m_recorder->texts(), QStringList({"result 6", "card 0/0", "card 0/1", "card 1/0", "all"}));

    // Once ended, a new chain starts.
    m_accessor->ReadCurrentDeviceOfScanner(card(0, 1, 0));
    waitForEnd(*m_recorder);
    QCOMPARE(m_recorder->texts().last(), QStringLiteral("card 1/0"));
}

// Starting from card 7 tells the cases apart: a move to the next port sets the card to 0, while a
// refused move must leave both port and card as they were.
void TestScannerRead::nextAddress_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("nextPort");
    QTest::addColumn<int>("nextCard");
    QTest::newRow("port 2 of 4") << 4 << 2 << true << 3 << 0;
    QTest::newRow("port 3 of 4") << 4 << 3 << false << 3 << 7;
    // With a count of 0 there is no last port to compare with, and port 0 must not move on.
    QTest::newRow("no ports") << 0 << 0 << false << 0 << 7;
}

void TestScannerRead::nextAddress()
{
    QFETCH(int, ports);
    QFETCH(int, port);
    QFETCH(bool, moved);
    QFETCH(int, nextPort);
    QFETCH(int, nextCard);
    // No proxy is given, as the next address is worked out from the port count alone.
    ScannerAccessor accessor;
    accessor.setDeviceMsg(DeviceInfo(uint8_t(ports), 0));
    DeviceBase device = card(0, port, 7);
    QCOMPARE(accessor.GetReadNextAddr(&device), moved);
    QCOMPARE(int(device.portIndex), nextPort);
    QCOMPARE(int(device.scannerIndex), nextCard);
}

QTEST_GUILESS_MAIN(TestScannerRead)
#include "tst_scanner_read.moc"
