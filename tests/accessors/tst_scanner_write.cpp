// Writing receiving-card parameters through the accessor, against the rig
// behind the in-process test proxy: what lands in the cards, the copies for
// hot-backup partners, the one report per send, and the sends that cannot
// complete.

#include "ScannerTestSupport.h"

#include "LinkSettings.h"
#include "Rig.h"
#include "RigTestProxy.h"
#include "VellCurrencyCommon.h"
#include "VellEnumDefine.h"

#include <memory>

using namespace ScannerTest;
using F = ResultOperationFlags;

namespace {

// Upper limit in milliseconds for waits on asynchronous results. QTRY_COMPARE_WITH_TIMEOUT returns
// as soon as its comparison holds, so a large value costs time only when a test is about to fail.
constexpr int Bound = 15000;
// The chip for the gain round trip. It has to be one whose gain can be written: the "chip without
// gain" row uses another type, and there the send ends in a failure report with no traffic.
constexpr int GainChip = VellEnumDefine::Chip_MBI5036;

// Two digits make one byte, so hex("102030") is the three bytes 10 20 30. The size of the result
// also serves as the length to peek in writesLand().
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Builds one hot-backup entry with master and slave on the same port name. The slave's output port
// is fixed at 1, yet backupCopies() expects the copy on the target's own output port, so SLVPort
// does not steer where a copy goes.
BackInfo pair(int masterDevice, int masterPort, int slaveDevice)
{
    BackInfo b;
    b.MSTComName = Port;
    b.MSTDevice = qint8(masterDevice);
    b.MSTPort = qint8(masterPort);
    b.SLVComName = Port;
    b.SLVDevice = qint8(slaveDevice);
    b.SLVPort = 1;
    return b;
}

} // namespace

// QTest::addColumn and QFETCH carry QList<BackInfo> through QVariant, which needs the element type
// known to the meta-type system. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(BackInfo)

class TestScannerWrite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesLand_data();
    void writesLand();
    void backupCopies_data();
    void backupCopies();
    void failedPartnerWriteIsReported();
    void oneReportAfterAllTargets();
    void crispView_data();
    void crispView();
    void gammaTableAddress_data();
    void gammaTableAddress();
    void gainWrittenReadsBack();
    void sendsThatCannotComplete_data();
    void sendsThatCannotComplete();
    void secondSendInsideTheWaitIsRefused();
    void saveCommandBatch_data();
    void saveCommandBatch();

private:
    void start(const QJsonArray& faults = {});
    QByteArray peek(int device, int output, int card, quint32 address, int length) const;
    QList<RigLogEntry> writesTo(quint32 address) const;

    // Declared in order of dependency: the accessor is built on a raw pointer to the proxy, and
    // the recorder on a raw pointer to the accessor. Implicit destruction runs in reverse order,
    // the same order cleanup() follows by hand.
    std::unique_ptr<RigTestProxy> m_proxy;
    std::unique_ptr<ScannerAccessor> m_accessor;
    std::unique_ptr<Recorder> m_recorder;
};

// Runs before each data row, so each row gets a fresh proxy and rig. The short timeouts keep the
// silent card row quick, since that send has to wait until its reply is given up. The accessor is
// left to start(), because the faults differ from row to row.
void TestScannerWrite::init()
{
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RigTestProxy>();
}

// Takes things down from the outside in: the recorder refers to the accessor and the accessor to
// the proxy, so the proxy may go only when both are gone. The link settings are not held by the
// proxy and would carry over into the next test without the reset.
void TestScannerWrite::cleanup()
{
    m_recorder.reset();
    m_accessor.reset();
    m_proxy->Terminate();
    m_proxy.reset();
    LinkSettings::reset();
}

// Brings up the whole chain for one test. The rig is loaded with its faults before the proxy is
// initialised and registered, and the recorder is attached before the test sends anything, so that
// no report is missed.
void TestScannerWrite::start(const QJsonArray& faults)
{
    QString error;
    QVERIFY2(m_proxy->rig()->load(rig({}, faults), QString(), &error), qPrintable(error));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    m_accessor = std::make_unique<ScannerAccessor>(m_proxy.get());
    m_recorder = std::make_unique<Recorder>(m_accessor.get());
}

// Asks the rig directly instead of reading through the accessor, so a mistake in the accessor's
// read path cannot hide one in its write path.
QByteArray TestScannerWrite::peek(int device, int output, int card, quint32 address, int length) const
{
    return m_proxy->rig()->peek(RigTarget::cardSpace(Port, device, output, card), address, length);
}

// Returns the logged writes in log order, matched on their start address alone. A longer write
// that begins lower and runs across the address is not found, so callers must pass the address at
// which the write begins.
QList<RigLogEntry> TestScannerWrite::writesTo(quint32 address) const
{
    QList<RigLogEntry> out;
    for (const RigLogEntry& e : m_proxy->rig()->log()) {
        if (e.request.isWrite() && e.request.address == address)
            out.append(e);
    }
    return out;
}

void TestScannerWrite::writesLand_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<uint>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("flags");

    QTest::newRow("global brightness") << "global" << 0x02000001u << hex("77")
                                       << QList<int>({F::GlobalBrightnessWrittenIndex});
    QTest::newRow("red, green and blue brightness")
        << "all" << 0x02000002u << hex("102030")
        << QList<int>({F::RedBrightnessWrittenIndex, F::GreenBrightnessWrittenIndex, F::BlueBrightnessWrittenIndex});
    // Red and blue are set to 10 and 30 in the message as well, but their bytes on either side of
    // green must stay 00: a single-colour send touches one byte of the three.
    QTest::newRow("green brightness alone") << "green" << 0x02000002u << hex("002000")
                                            << QList<int>({F::GreenBrightnessWrittenIndex});
    // The fourth byte repeats red: 10 20 30, then 10 again. It has a flag of its own, and that
    // flag is expected directly after the red one, not at the end where its byte lies.
    QTest::newRow("colour temperature, red twice")
        << "colourTemp" << 0x02000002u << hex("10203010")
        << QList<int>({F::ColorTempRedWrittenIndex, F::ColorTempVRedWrittenIndex, F::ColorTempGreenWrittenIndex,
                       F::ColorTempBlueWrittenIndex});
    // The kill value AA comes first and the lock value CC third. The middle byte stays 00 although
    // the message holds BB for the self test, because the flag that would send it is not raised.
    QTest::newRow("lock and kill, no self test") << "selfTest" << 0x02000100u << hex("AA00CC")
                                                 << QList<int>({F::SelfTestWrittenIndex});
    QTest::newRow("mapping on") << "mapping" << 0x01000088u << hex("05") << QList<int>({F::MappingWrittenIndex});
    QTest::newRow("18-bit mode on") << "bitMode" << 0x0200019Cu << hex("05") << QList<int>({F::BitModeWrittenIndex});
}

// One message carries values for all the operations, so each row also shows that its send picks
// just its own fields. Both cards in the target list must hold the bytes, while one report covers
// the pair.
void TestScannerWrite::writesLand()
{
    QFETCH(QString, operation);
    QFETCH(uint, address);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, flags);
    start();
    m_accessor->setWriteDeviceList({card(0, 0, 0), card(0, 0, 1)});

    ScanBoardMsg set;
    set.globalBrightness = 0x77;
    set.redBrightness = 0x10;
    set.greenBrightness = 0x20;
    set.blueBrightness = 0x30;
    set.lockModeValue = 0xCC;
    set.killModeValue = 0xAA;
    set.selfTestModeValue = 0xBB;
    set.sendLockMode = true;
    set.sendKillMode = true;
    set.mappingOn = true;
    set.bitMode18 = true;
    // Flags raised by the caller are cleared by the public sends.
    set.sendSave = true;
    if (operation == QLatin1String("global"))
        m_accessor->SendGlobalBrightness(set);
    else if (operation == QLatin1String("all"))
        m_accessor->SendALLBrightness(set);
    else if (operation == QLatin1String("green"))
        m_accessor->SendGBrightness(set);
    else if (operation == QLatin1String("colourTemp"))
        m_accessor->sendColorTempValue(set);
    else if (operation == QLatin1String("selfTest"))
        m_accessor->SendSelfTestCmd(set);
    else if (operation == QLatin1String("mapping"))
        m_accessor->SendMappingCmd(set);
    else if (operation == QLatin1String("bitMode"))
        m_accessor->SendenableBitCmd(set);

    // The send returns after its report.
    QVERIFY(!m_accessor->isSending());
    const auto results = m_recorder->results();
    // A single report is expected even where the send has several parts, as with three colours on
    // two cards. Its flags name the parts.
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().kind, int(ResultSuccess));
    QVERIFY(results.first().isWrite);
    QCOMPARE(results.first().flags, flags);
    for (int c = 0; c < 2; ++c)
        QCOMPARE(peek(0, 0, c, address, bytes.size()).toHex(), bytes.toHex());
    // This is the address that saveCommandBatch() finds save commands at. No write there shows
    // that the sendSave raised above had no effect.
    QVERIFY(writesTo(0x01000011).isEmpty());
}

// A copy is made when the master device of an entry equals the target's device and the master port
// equals the target's port, or the target's port is 255, which stands for every port.
void TestScannerWrite::backupCopies_data()
{
    QTest::addColumn<int>("targetPort");
    QTest::addColumn<QList<BackInfo>>("pairs");
    QTest::addColumn<bool>("copied");

    QTest::newRow("master port matches") << 0 << QList<BackInfo>({pair(0, 0, 1)}) << true;
    QTest::newRow("target on every port: any master port") << 255 << QList<BackInfo>({pair(0, 1, 1)}) << true;
    QTest::newRow("another master port") << 0 << QList<BackInfo>({pair(0, 1, 1)}) << false;
    // The first entry does not match and must not end the search; the second one yields the copy.
    QTest::newRow("a later entry matches") << 0 << QList<BackInfo>({pair(0, 1, 1), pair(0, 0, 1)}) << true;
    // The target, device 0, is the slave of this entry and not its master. Copies run from master
    // to slave, so nothing is sent to device 1.
    QTest::newRow("another master device") << 0 << QList<BackInfo>({pair(1, 0, 0)}) << false;
}

// Checks the copy twice: in the rig's log, which gives order, tag and addressing, and in the
// memory of the partner's card, which shows whether the value arrived.
void TestScannerWrite::backupCopies()
{
    QFETCH(int, targetPort);
    QFETCH(QList<BackInfo>, pairs);
    QFETCH(bool, copied);
    start();
    m_accessor->setWriteDeviceList({card(0, targetPort, 1)});
    m_accessor->setSysBackupInfoList(pairs);

    ScanBoardMsg set;
    set.globalBrightness = 0x42;
    m_accessor->SendGlobalBrightness(set);

    const auto results = m_recorder->results();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().kind, int(ResultSuccess));
    QCOMPARE(results.first().flags, QList<int>({F::GlobalBrightnessWrittenIndex}));

    QStringList tags;
    // Turns each logged write into one line of text: tag, device, output port, card and data. For
    // port 0 the first line is "writeGlobalBrightness:0/0/1 42". Comparing the whole list also
    // catches extra writes and a copy sent ahead of the original.
    for (const RigLogEntry& e : writesTo(0x02000001))
        tags << QStringLiteral("%1:%2/%3/%4 %5")
                    .arg(e.request.tag)
                    .arg(e.request.desAddr)
                    .arg(e.request.outputPort)
                    .arg(e.request.cardIndex)
                    .arg(QString::fromLatin1(e.request.data.toHex()));
    const QString out = QString::number(targetPort);
    QStringList expected{QStringLiteral("writeGlobalBrightness:0/%1/1 42").arg(out)};
    if (copied)
        expected << QStringLiteral("writeGlobalBrightnessslv:1/%1/1 42").arg(out);
    // The copy carries the tag of the original with "slv" added, goes to device 1, and keeps the
    // target's port and card. With port 255 the copy is addressed to 255 as well.
    QCOMPARE(tags, expected);
    QCOMPARE(peek(0, 0, 1, 0x02000001, 1), hex("42"));
    // Without a copy the partner's byte is still 00, as the freshly loaded rig has it.
    QCOMPARE(peek(1, 0, 1, 0x02000001, 1), copied ? hex("42") : hex("00"));
}

// The fault is selected by tag, so it strikes the partner's red write and leaves the master's red
// write alone.
void TestScannerWrite::failedPartnerWriteIsReported()
{
    start({fault(R"({"reply":{"comm":"crcErr"},"select":{"tag":"writeRedBrightnessslv"}})")});
    m_accessor->setWriteDeviceList({card(0, 0, 0)});
    m_accessor->setSysBackupInfoList({pair(0, 0, 1)});
    ScanBoardMsg set;
    set.redBrightness = 0x11;
    set.greenBrightness = 0x22;
    set.blueBrightness = 0x33;
    m_accessor->SendALLBrightness(set);

    // One report: the partner's red copy failed; everything else landed.
    const auto results = m_recorder->results();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().kind, int(ResultCommFailed));
    QCOMPARE(results.first().comm, int(CommResults::crcErr));
    QVERIFY(results.first().partnerFailed);
    // Three colours were sent, but a failure report names the part that failed and not the whole
    // send.
    QCOMPARE(results.first().flags, QList<int>({F::RedBrightnessWrittenIndex}));
    QCOMPARE(peek(0, 0, 0, 0x02000002, 3), hex("112233"));
    // The partner's red byte keeps its 00 while green and blue arrive as 22 33: a failed copy does
    // not stop the writes that follow it.
    QCOMPARE(peek(1, 0, 0, 0x02000002, 3), hex("002233"));
}

void TestScannerWrite::oneReportAfterAllTargets()
{
    // The first target succeeds at once; the second is refused by its card.
    start({fault(R"({"reply":{"ack":3},"select":{"target":"net/10.0.0.9,2|0|0|1"}})")});
    // The refused card, index 1 on port 0, stands in the middle on purpose. The third target shows
    // that the send goes on after a refusal, and the first that an early success is not reported
    // by itself.
    m_accessor->setWriteDeviceList({card(0, 0, 0), card(0, 0, 1), card(0, 1, 0)});
    ScanBoardMsg set;
    set.globalBrightness = 0x55;
    m_accessor->SendGlobalBrightness(set);

    const auto results = m_recorder->results();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().kind, int(ResultAckFailed));
    QCOMPARE(results.first().ack, 3u);
    QVERIFY(!results.first().partnerFailed);
    QCOMPARE(results.first().flags, QList<int>({F::GlobalBrightnessWrittenIndex}));
    // All three writes reached the rig, the refused one included, since the log also holds
    // requests that were answered with an error.
    QCOMPARE(writesTo(0x02000001).size(), 3);
    QCOMPARE(peek(0, 0, 0, 0x02000001, 1), hex("55"));
    QCOMPARE(peek(0, 1, 0, 0x02000001, 1), hex("55"));
    // The failed state is still readable after the send has returned.
    QVERIFY(m_accessor->isFailed());
}

// The first byte is 05 for on and 00 for off; the other two depend on the level alone. Level 0
// gives 80 00, whereas a level outside the table gives 00 00, so the two must not be confused.
void TestScannerWrite::crispView_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("on, level 3") << true << 3 << hex("05988C");
    QTest::newRow("on, level 7 is outside the table") << true << 7 << hex("050000");
    // Switching off does not blank the level: its two bytes are written all the same.
    QTest::newRow("off, level -6") << false << -6 << hex("003A23");
    QTest::newRow("on, level 0") << true << 0 << hex("058000");
}

// An out-of-range level is no error here. The bytes are still written, and the send reports
// success like the other rows.
void TestScannerWrite::crispView()
{
    QFETCH(bool, on);
    QFETCH(int, level);
    QFETCH(QByteArray, bytes);
    start();
    m_accessor->setWriteDeviceList({card(0, 1, 0)});
    ScanBoardMsg set;
    set.crispViewOn = on;
    set.crispViewLevel = level;
    m_accessor->SendBitCrispViewCmd(set);
    QCOMPARE(peek(0, 1, 0, 0x0200019D, 3).toHex(), bytes.toHex());
    const auto results = m_recorder->results();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().kind, int(ResultSuccess));
    QCOMPARE(results.first().flags, QList<int>({F::CrispViewWrittenIndex}));
}

// Each row names the address that must receive the table and the one that must stay without a
// write, so a table sent to both places fails the test.
void TestScannerWrite::gammaTableAddress_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<uint>("address");
    QTest::addColumn<uint>("untouched");
    QTest::newRow("simple curve: extended table") << true << 0x0E000000u << 0x05000000u;
    QTest::newRow("full curve: gamma table") << false << 0x05000000u << 0x0E000000u;
}

// The target has a backup partner, so the table and the gamma value must both turn up on device 0
// and device 1.
void TestScannerWrite::gammaTableAddress()
{
    QFETCH(bool, simple);
    QFETCH(uint, address);
    QFETCH(uint, untouched);
    start();
    m_accessor->setWriteDeviceList({card(0, 0, 1)});
    m_accessor->setSysBackupInfoList({pair(0, 0, 1)});
    ScanBoardMsg set;
    set.gammaValue = 22; // 2.2
    set.grayDepth = 12;
    set.simpleGammaCurve = simple;
    m_accessor->SendGammaValue(set);

    const auto results = m_recorder->results();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().kind, int(ResultSuccess));
    QCOMPARE(results.first().flags, QList<int>({F::GammaWrittenIndex}));

    const QList<RigLogEntry> tables = writesTo(address);
    QCOMPARE(tables.size(), 2); // the card and its partner
    QCOMPARE(tables.at(0).request.tag, QStringLiteral("writeRedGammaTableData"));
    QCOMPARE(tables.at(1).request.tag, QStringLiteral("writeRedGammaTableDataslv"));
    // 512 bytes are expected for either kind of curve; the exact content is compared for the
    // simple one.
    QCOMPARE(tables.at(0).request.data.size(), 512);
    if (simple)
        QCOMPARE(tables.at(0).request.data, VellCurrencyCommon::GetGammaValue(0, 0, 2.2));
    QVERIFY(writesTo(untouched).isEmpty());
    // The gamma value is stored beside the table in tenths, as in the message: 22 is hex 16.
    QCOMPARE(peek(0, 0, 1, 0x02000000, 1), hex("16"));
    QCOMPARE(peek(1, 0, 1, 0x02000000, 1), hex("16"));

    // The set of the last gamma write, with its target and table.
    const ScanBoardMsg last = m_accessor->getReadData();
    QCOMPARE(last.device.scannerIndex, uint16_t(1));
    QCOMPARE(last.gammaTable, tables.at(0).request.data);
}

// Goes full circle: the gains are written, the raw image is checked in the log, and then the card
// is read through the accessor and the decoded gains are compared.
void TestScannerWrite::gainWrittenReadsBack()
{
    // The image goes to the configuration register and reads back through the block.
    start();
    m_accessor->setWriteDeviceList({card(0, 0, 0)});
    ScanBoardMsg set;
    set.chipType = GainChip;
    set.redGain = 0x140; // only the low byte counts
    set.greenGain = 90;
    set.blueGain = 250;
    m_accessor->SendGainValue(set);
    auto results = m_recorder->results();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().kind, int(ResultSuccess));
    QCOMPARE(results.first().flags, QList<int>({F::GainWrittenIndex}));
    const QList<RigLogEntry> images = writesTo(0x01000019);
    QCOMPARE(images.size(), 1);
    // The gain words fill eight bytes of the image from offset 3. Red 0x140 loses its high byte
    // and is expected as 0x40, that is 64.
    QCOMPARE(images.first().request.data.mid(3, 8), gainWords(GainChip, 0x40, 90, 250));

    m_accessor->setDeviceMsg(DeviceInfo(2, 0));
    m_accessor->ReadCurrentDeviceOfScanner(card(0, 0, 0));
    // Unlike the sends, this read returns before its result is there, so the test has to wait for
    // the card event.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count(Event::Card), 1, Bound);
    const ScanBoardMsg& read = *m_recorder->cards().first();
    QCOMPARE(read.chipType, uint32_t(GainChip));
    // The expected gains are encoded and decoded again instead of being compared with 64, 90 and
    // 250 directly, so whatever the encoding does to a value applies to both sides.
    const QVector<int> gains = gainsOf(GainChip, gainWords(GainChip, 0x40, 90, 250));
    QCOMPARE(QVector<int>({read.redGain, read.greenGain, read.blueGain}), gains);
}

// The rows of kind 6 fail before anything goes out, and the test demands an empty rig log for
// them. The others reach the rig and fail by the reply, or by the lack of one. An empty faultJson
// leaves the rig without faults.
void TestScannerWrite::sendsThatCannotComplete_data()
{
    QTest::addColumn<QString>("why");
    QTest::addColumn<QByteArray>("faultJson");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("comm");
    QTest::addColumn<int>("pack");
    QTest::addColumn<QList<int>>("flags");

    const QByteArray none;
    QTest::newRow("empty target list") << "noTargets" << none << 6 << 1 << 9
                                       << QList<int>({F::GlobalBrightnessWrittenIndex});
    QTest::newRow("refused by the proxy") << "unregistered" << none << 6 << 1 << 9
                                          << QList<int>({F::GlobalBrightnessWrittenIndex});
    // A default message raises neither the lock, the kill nor the self-test flag, so there is
    // nothing to write. That counts as a failure, not as an empty success.
    QTest::newRow("self test without parts") << "noParts" << none << 6 << 1 << 9
                                             << QList<int>({F::SelfTestWrittenIndex});
    QTest::newRow("chip without gain") << "noGain" << none << 6 << 1 << 9 << QList<int>({F::GainWrittenIndex});
    QTest::newRow("save refused by the card")
        << "save" << QByteArray(R"({"reply":{"pack":"failure"},"select":{"tag":"SaveScanBoardParameters"}})") << 3
        << 1 << 245 << QList<int>({F::ScannerParamsSavedIndex});
    QTest::newRow("18-bit write refused by the card")
        << "bitMode" << QByteArray(R"({"reply":{"ack":4},"select":{"addr":"0x0200019C"}})") << 1 << 1 << 0
        << QList<int>({F::BitModeWrittenIndex});
    QTest::newRow("silent card") << "silent"
                                 << QByteArray(R"({"kind":"silence","select":{"target":"net/10.0.0.9,2|0|0|0"}})")
                                 << 2 << 5 << 0 << QList<int>({F::GlobalBrightnessWrittenIndex});
}

void TestScannerWrite::sendsThatCannotComplete()
{
    QFETCH(QString, why);
    QFETCH(QByteArray, faultJson);
    QFETCH(int, kind);
    QFETCH(int, comm);
    QFETCH(int, pack);
    QFETCH(QList<int>, flags);
    QJsonArray faults;
    if (!faultJson.isEmpty())
        faults.append(fault(faultJson));
    start(faults);
    if (why != QLatin1String("noTargets"))
        m_accessor->setWriteDeviceList({card(0, 0, 0)});
    // The proxy is unregistered after start() has registered it, so the accessor itself is
    // complete and only the request is turned down.
    if (why == QLatin1String("unregistered"))
        QVERIFY(m_proxy->UnRegister());

    ScanBoardMsg set;
    // Matters for the noGain row, where this chip type makes SendGainValue() give up. The other
    // sends chosen below are expected to behave the same whatever the chip.
    set.chipType = VellEnumDefine::Chip_MBI5028;
    if (why == QLatin1String("noParts"))
        m_accessor->SendSelfTestCmd(set);
    else if (why == QLatin1String("noGain"))
        m_accessor->SendGainValue(set);
    else if (why == QLatin1String("save"))
        m_accessor->SaveScanBoardParameter();
    else if (why == QLatin1String("bitMode"))
        m_accessor->SendenableBitCmd(set);
    else
        m_accessor->SendGlobalBrightness(set);

    // Returned, with exactly one failure report.
    QVERIFY(!m_accessor->isSending());
    const auto results = m_recorder->results();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().kind, kind);
    QCOMPARE(results.first().comm, comm);
    QCOMPARE(results.first().pack, pack);
    QVERIFY(results.first().isWrite);
    QCOMPARE(results.first().flags, flags);
    if (kind == 6)
        QVERIFY(m_proxy->rig()->log().isEmpty());

    // The accessor takes the next send.
    if (why != QLatin1String("unregistered") && why != QLatin1String("noTargets")) {
        m_proxy->rig()->clearFaults();
        ScanBoardMsg good;
        good.globalBrightness = 9;
        m_accessor->SendGlobalBrightness(good);
        QCOMPARE(m_recorder->results().size(), 2);
        QCOMPARE(m_recorder->results().last().kind, int(ResultSuccess));
    }
}

// A send blocks its caller but keeps events running, so a timer can call back into the accessor
// before the first send returns. The second send must be refused at once and must not disturb the
// first.
void TestScannerWrite::secondSendInsideTheWaitIsRefused()
{
    start();
    // Slow replies, so that a timer fires while the first send waits.
    m_proxy->rig()->setLatency(100, 0);
    m_accessor->setWriteDeviceList({card(0, 0, 0)});
    ScanBoardMsg second;
    second.greenBrightness = 0x66;
    bool fired = false;
    // Queued before the first send starts, the callback can run only inside that send's wait, as
    // the test never returns to an event loop in between. The captured locals outlive it for the
    // same reason.
    QTimer::singleShot(0, m_accessor.get(), [&] {
        fired = true;
        QVERIFY(m_accessor->isSending());
        m_accessor->SendGBrightness(second);
    });
    ScanBoardMsg first;
    first.globalBrightness = 0x44;
    m_accessor->SendGlobalBrightness(first);

    QVERIFY(fired);
    const auto results = m_recorder->results();
    QCOMPARE(results.size(), 2);
    // The refusal is reported first, since it happens while the first send is still waiting for
    // its reply.
    QCOMPARE(results.at(0).kind, int(ResultRequestFailed));
    QCOMPARE(results.at(0).pack, int(PackageResults::sendError));
    QCOMPARE(results.at(0).flags, QList<int>({F::GreenBrightnessWrittenIndex}));
    QCOMPARE(results.at(1).kind, int(ResultSuccess));
    QCOMPARE(results.at(1).flags, QList<int>({F::GlobalBrightnessWrittenIndex}));
    // Global brightness 44 landed. The green byte, last of the three, is still 00, so the refused
    // 66 was neither sent nor kept for later.
    QCOMPARE(peek(0, 0, 0, 0x02000001, 3), hex("440000"));
}

// A successful save gives no report of its own, so the first row expects nothing but the closing
// signal. With a refusal, the result comes before that signal.
void TestScannerWrite::saveCommandBatch_data()
{
    QTest::addColumn<QByteArray>("faultJson");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("all saved") << QByteArray() << QStringList({"saved"});
    QTest::newRow("one card refuses: reported before the signal")
        << QByteArray(R"({"reply":{"ack":2},"select":{"target":"net/10.0.0.9,2|0|0|0"}})")
        << QStringList({"result 1", "saved"});
}

// The last argument marks the end of a batch: the first two commands pass false, the third passes
// true, and one saved event follows for the three together.
void TestScannerWrite::saveCommandBatch()
{
    QFETCH(QByteArray, faultJson);
    QFETCH(QStringList, events);
    QJsonArray faults;
    if (!faultJson.isEmpty())
        faults.append(fault(faultJson));
    start(faults);
    m_accessor->sendScannerSaveCmd(card(0, 0, 0xFFFF), false);
    m_accessor->sendScannerSaveCmd(card(0, 1, 0xFFFF), false);
    m_accessor->sendScannerSaveCmd(card(1, 0, 0xFFFF), true);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count(Event::Saved), 1, Bound);
    QCOMPARE(m_recorder->texts(), events);
    // Holds for the refusal row; in the other row there are no results and the loop does nothing.
    for (const Result& r : m_recorder->results())
        QCOMPARE(r.flags, QList<int>({F::ScannerParamsSavedIndex}));

    const QList<RigLogEntry> saves = writesTo(0x01000011);
    // Three writes are expected in both rows, so a refusal of the first command does not cancel
    // the later ones.
    QCOMPARE(saves.size(), 3);
    for (const RigLogEntry& e : saves) {
        QCOMPARE(e.request.tag, QStringLiteral("SaveScanBoardParameters"));
        QCOMPARE(e.request.data, hex("00"));
        // The commands go out with card index 0xFFFF as given. The fault set on card 0 still
        // answers, so this index reaches that card too.
        QCOMPARE(e.request.cardIndex, quint16(0xFFFF));
    }
}

QTEST_GUILESS_MAIN(TestScannerWrite)
#include "tst_scanner_write.moc"
