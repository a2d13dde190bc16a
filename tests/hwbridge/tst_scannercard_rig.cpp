// The receiving-card accessor against the simulated rig: which cards its
// starts address, the order of the writes of every sequence, its one
// result signal whatever fails on the way, and the card configuration sent
// from blocks (and files) and read back.

#include "ScannerCardTestSupport.h"

#include "ScannerCardFileManager.h"

#include "BackInfo.h"
#include "DeviceInfo.h"
#include "LinkSettings.h"
#include "ScanBoardMsg.h"
#include "ScannerAccessor.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

using namespace ScannerCardTest;

namespace {

using Blocks = QList<std::shared_ptr<HWBinDataBlockInfo>>;

// Borrows the pointers without sharing ownership, so the result may be used only while the source
// list lives. A temporary source such as configuration(3) lasts until the enclosing call returns,
// which is enough because the accessor copies the blocks.
QList<HWBinDataBlockInfo*> raw(const Blocks& blocks)
{
    QList<HWBinDataBlockInfo*> out;
    for (const auto& b : blocks)
        out.append(b.get());
    return out;
}

// Takes over heap blocks that nothing else owns. Every pointer gets a reference count of its own
// here, so passing the same block twice, or one that raw() handed out, would delete it twice.
Blocks own(const QList<HWBinDataBlockInfo*>& blocks)
{
    Blocks out;
    for (HWBinDataBlockInfo* b : blocks)
        out.append(std::shared_ptr<HWBinDataBlockInfo>(b));
    return out;
}

// The standard configuration with random data, consistent as a card keeps
// it: a register listed twice holds one value, and the chip image
// (0x01000019) also shows in the parameter block (chip type at 0x0200000C,
// bytes 3-10 at 0x0200008D).
Blocks configuration(quint32 seed)
{
    // A fixed seed gives the same bytes on every run, so a failing comparison can be repeated.
    Blocks blocks = own(ScannerCardFileManager::standardBlockList());
    QRandomGenerator random(seed);
    for (const auto& b : blocks) {
        // Blocks of no or one byte keep the data the standard list gave them; only longer ones are
        // randomised.
        if (b->RealDataLength < 2)
            continue;
        // Data is brought to the stated length first, because the accessor refuses a block whose
        // data is shorter than RealDataLength.
        b->Data.resize(b->RealDataLength);
        for (char& c : b->Data)
            c = char(random.bounded(256));
    }
    // These copies must come after the random fill, which would otherwise overwrite them. Without
    // them two blocks for one register would send different bytes, the later write would win on
    // the card, and the read-back could not match both.
    HWBinDataBlockInfo* image = blocks.at(13).get();
    blocks.at(14)->Data = image->Data;
    blocks.at(15)->Data = blocks.at(16)->Data;
    blocks.at(3)->Data[0x0C] = image->Data.at(0);
    // Block 4 begins at 0x02000054, so the address 0x0200008D lies at offset 0x8D - 0x54 = 57 of
    // its data. The eight bytes there are replaced by bytes 3 to 10 of the chip image, and the
    // length stays the same.
    blocks.at(4)->Data.replace(0x8D - 0x54, 8, image->Data.mid(3, 8));
    return blocks;
}

// Builds a backup pairing in which the slave output stands in for the master output. Both ends sit
// on the same communication port, and the indexes are narrowed to qint8, so they must stay at 127
// or below.
BackInfo pair(int masterDevice, int masterPort, int slaveDevice, int slavePort)
{
    BackInfo p;
    p.MSTComName = Port;
    p.MSTDevice = qint8(masterDevice);
    p.MSTPort = qint8(masterPort);
    p.SLVComName = Port;
    p.SLVDevice = qint8(slaveDevice);
    p.SLVPort = qint8(slavePort);
    return p;
}

// Describes a fault that leaves one card without an answer, for arm() to install. The target reads
// port|device|output|card; arg() fills the lowest numbered marker first, so the order of the calls
// is the order of the fields.
QString dead(int device, int output, int card)
{
    return QStringLiteral(R"({"kind":"dead","select":{"target":"%1|%2|%3|%4"}})")
        .arg(Port)
        .arg(device)
        .arg(output)
        .arg(card);
}

} // namespace

// Qt Test calls init() before and cleanup() after every test function, and once for each row of
// its _data function. So each row starts with a fresh rig whose log, card memory and faults carry
// nothing over from the row before.
class TestScannerCardRig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAddressWiredCards_data();
    void startsAddressWiredCards();
    void readsAWiredCabinet();

    void angleSequence();
    void angleSequenceFailures_data();
    void angleSequenceFailures();
    void restartedSequenceReportsOnce();
    void beacons_data();
    void beacons();

    void baseInformationReadsBack_data();
    void baseInformationReadsBack();
    void baseInformationFailures_data();
    void baseInformationFailures();

    void correctionRead_data();
    void correctionRead();
    void correctionSwitch();
    void correctionSwitchFailures_data();
    void correctionSwitchFailures();

    void configurationSendAndReadBack();
    void configurationRefused_data();
    void configurationRefused();
    void configurationSendFailures_data();
    void configurationSendFailures();
    void configurationFiles_data();
    void configurationFiles();
    void configurationReadBackFailures_data();
    void configurationReadBackFailures();

private:
    // Installs a fault and checks that the rig took it. A failed check marks the test as failed
    // but returns only from this helper, so the caller runs on.
    void arm(const QString& fault) { QVERIFY(m_proxy->rig()->armFault(json(fault.toUtf8())) > 0); }
    // Waits for the named result and for the end of all traffic.
    void finish(const Recorder& recorder, const QString& name)
    {
        // Waiting for the first signal alone would miss a second one sent later. Settling
        // afterwards lets the callers compare the full list of signals and the full log. On a
        // timeout the macro returns from here only, and the caller's own comparisons still run.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.count(name) > 0, Bound);
        settle(m_proxy.get());
    }
    // Looks straight into the memory of the simulated card, so a check on what was written does
    // not depend on the accessor's own reading.
    QByteArray cardBytes(int device, int output, int card, quint32 address, int length)
    {
        return m_proxy->rig()->peek(cardAt(device, output, card), address, length);
    }

    std::unique_ptr<RigTestProxy> m_proxy;
    std::unique_ptr<Records> m_records;
};

void TestScannerCardRig::init()
{
    // Short limits keep the rows with silent cards quick, since each of those has to wait for a
    // timeout. The settings are static and outlive the test, which is why cleanup() resets them.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RigTestProxy>();
    // The description decides which devices, outputs and cards exist. The tests rely on device 0
    // with two cards on output 0 and one on output 1, and on device 1 with two cards on output 0.
    QVERIFY(m_proxy->rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    m_records = std::make_unique<Records>();
}

void TestScannerCardRig::cleanup()
{
    // The proxy is terminated before it is destroyed, and the records go last. The accessors are
    // locals of the test functions and are gone by now.
    m_proxy->Terminate();
    m_proxy.reset();
    m_records.reset();
    LinkSettings::reset();
}

// ---- Reads ------------------------------------------------------------------------------

void TestScannerCardRig::startsAddressWiredCards_data()
{
    // The negative values are markers for the test: they make it pass a null pointer in place of
    // the record. Only deviceIndex takes -1 as a real value, stored in the record itself.
    QTest::addColumn<int>("device"); // -1: none
    QTest::addColumn<QString>("portName");
    QTest::addColumn<int>("deviceIndex");
    QTest::addColumn<int>("port"); // -1: no port record
    QTest::addColumn<int>("card"); // -1: no cabinet
    QTest::addColumn<bool>("accepted");

    QTest::newRow("output 1, card 0") << 0 << Port << 0 << 1 << 0 << true;
    QTest::newRow("output 0, card 1") << 0 << Port << 0 << 0 << 1 << true;
    // 0xFF and 0xFFFF address all outputs and all cards. The start is accepted like any other, and
    // the request carries 255 and 65535 unchanged.
    QTest::newRow("every port, every card") << 0 << Port << 0 << 0xFF << 0xFFFF << true;
    // The device has two outputs, numbered 0 and 1, so 2 is the first number out of range.
    QTest::newRow("output 2 of two") << 0 << Port << 0 << 2 << 0 << false;
    QTest::newRow("no device") << -1 << Port << 0 << 1 << 0 << false;
    QTest::newRow("no port record") << 0 << Port << 0 << -1 << 0 << false;
    QTest::newRow("no cabinet") << 0 << Port << 0 << 1 << -1 << false;
    QTest::newRow("no communication port") << 0 << QString() << 0 << 1 << 0 << false;
    QTest::newRow("no device index") << 0 << Port << -1 << 1 << 0 << false;
}

void TestScannerCardRig::startsAddressWiredCards()
{
    QFETCH(int, device);
    QFETCH(QString, portName);
    QFETCH(int, deviceIndex);
    QFETCH(int, port);
    QFETCH(int, card);
    QFETCH(bool, accepted);

    // The records are built in every row, also where a null pointer is passed in their place. With
    // port -1 the cast below gives 255, but that record is not used because p is null then.
    DeviceBaseInfo deviceRecord(SenderModel, portName, static_cast<signed char>(deviceIndex), true, 2);
    PortInfo portRecord(SenderModel, portName, static_cast<signed char>(deviceIndex), true, 2,
                        static_cast<unsigned char>(port));
    CabinetInfo* cabinet = card < 0 ? nullptr : m_records->cabinet(0, port, card);
    DeviceBaseInfo* d = device < 0 ? nullptr : &deviceRecord;
    PortInfo* p = port < 0 ? nullptr : &portRecord;

    ScannerCardFileAccessor accessor(m_proxy.get());
    Recorder recorder(&accessor);
    // All five reads start one after another without waiting for replies, so they are under way
    // together. Each must still give its own result signal.
    QCOMPARE(accessor.readScannerBoardModelID(d, p, cabinet), accepted);
    QCOMPARE(accessor.readScannerSmartLedEnable(d, p, cabinet), accepted);
    QCOMPARE(accessor.readScannerBoardAngle(d, p, cabinet), accepted);
    QCOMPARE(accessor.readCorrectionType(d, p, cabinet), accepted);
    QCOMPARE(accessor.readModuleSerialNumber(d, p, cabinet), accepted);
    // The module read is started last, so its signal is the one to wait for; the counts below then
    // check that the other four have arrived as well.
    if (accepted)
        finish(recorder, QStringLiteral("modules"));
    settle(m_proxy.get());

    // A refused start is told by the return value alone: no signal is sent and no request reaches
    // the rig.
    if (!accepted) {
        QVERIFY(recorder.all.isEmpty());
        QVERIFY(m_proxy->rig()->log().isEmpty());
        return;
    }
    for (const char* name : {"modelId", "smartEnabled", "angle", "correction", "modules"})
        QCOMPARE(recorder.count(QString::fromLatin1(name)), 1);
    QCOMPARE(recorder.last(QStringLiteral("modelId")).values, QVariantList{0x4509});
    // Every request went to the cabinet's own port and place.
    const QVector<RigLogEntry> log = m_proxy->rig()->log();
    // Five starts make at least one request each. The exact number is left open, and the loop
    // checks the address of every request there is.
    QVERIFY(log.size() >= 5);
    for (const RigLogEntry& e : log) {
        QCOMPARE(int(e.request.outputPort), port);
        QCOMPARE(int(e.request.cardIndex), card);
        QCOMPARE(int(e.request.desAddr), 0);
    }
}

void TestScannerCardRig::readsAWiredCabinet()
{
    Rig* rig = m_proxy->rig();
    // The wired card and its neighbours hold different values.
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the cabinet under test on output 1; 1 and 2 are the cards 0 and 1 on output
        // 0. Their values differ by the index, so an answer from the wrong card shows up as a
        // wrong number.
        const RigTarget t = i == 0 ? cardAt(0, 1, 0) : cardAt(0, 0, i - 1);
        // The serial number is stored low byte first: for the wired card the bytes 10 27 read as
        // 0x2710.
        QVERIFY(rig->poke(t, 0x0200008B, QByteArray(1, char(0x10 + i)) + char(0x27)));
        QVERIFY(rig->poke(t, 0x0200009B, QByteArray(1, char(0x20 + i))));
        // Gives 1, 3 and 5 for the three cards, so the expected correction value 1 can come only
        // from the wired one.
        QVERIFY(rig->poke(t, 0x02000051, QByteArray(1, char(0x01 + 2 * i))));
        QByteArray info(256, '\0');
        // Bytes 4 to 7 are the version, one number each: 04 06 01 00 becomes V4.6.1.0. The text
        // from byte 8 on ends at the first zero byte, which gives R0 for the wired card.
        info.replace(4, 4, QByteArray::fromHex("04060100"));
        info.replace(8, 2, QByteArray("R") + char('0' + i));
        QVERIFY(rig->poke(t, 0x09000000, info));
    }
    ScannerCardFileAccessor accessor(m_proxy.get());
    Recorder recorder(&accessor);
    CabinetInfo* cabinet = m_records->cabinet(0, 1, 0);
    DeviceBaseInfo* device = m_records->device(0);
    PortInfo* port = m_records->port(0, 1);
    // The reads for model, angle and correction take the device and port records too, while those
    // for the serial number and the program need only the cabinet.
    QVERIFY(accessor.readScannerBoardModelID(device, port, cabinet));
    QVERIFY(accessor.readScannerBoardSerialNumber(cabinet));
    QVERIFY(accessor.readScannerBoardAngle(device, port, cabinet));
    QVERIFY(accessor.readCorrectionType(device, port, cabinet));
    QVERIFY(accessor.readScannerBoardProgramInfo(cabinet, ScannerCardFileAccessor::ScannerMcuInfo));
    // The program read was started last. The signals are compared in order, so the results must
    // also arrive in the order of the starts.
    finish(recorder, QStringLiteral("program"));
    QCOMPARE(recorder.texts(),
             QStringList({"modelId true", "serial true", "angle true", "correction true", "program true"}));
    QCOMPARE(recorder.last(QStringLiteral("modelId")).values, QVariantList{0x4509});
    QCOMPARE(recorder.last(QStringLiteral("serial")).values.first(), QVariant(0x2710));
    QCOMPARE(recorder.last(QStringLiteral("angle")).values, QVariantList{0x20});
    QCOMPARE(recorder.last(QStringLiteral("correction")).values, QVariantList{1});
    // The first value of this signal is left out; the version text and the program text follow it.
    QCOMPARE(recorder.last(QStringLiteral("program")).values.mid(1),
             (QVariantList{QStringLiteral("V4.6.1.0"), QStringLiteral("R0")}));
}

// ---- Angle and beacons ---------------------------------------------------------------------

void TestScannerCardRig::angleSequence()
{
    ScannerCardFileAccessor accessor(m_proxy.get());
    Recorder recorder(&accessor);
    QVERIFY(accessor.sendScannerBoardAgnle({m_records->cabinet(0, 0, 1, 0x5A), m_records->cabinet(0, 1, 0, 0xB4)}));
    finish(recorder, QStringLiteral("angleSent"));
    QCOMPARE(recorder.texts(), QStringList{"angleSent true"});
    // Each card gets its angle and then the recalculate command before the next card is touched.
    // The order is part of what is checked, so writing all angles first would fail here.
    QCOMPARE(requests(m_proxy->rig()), QStringList({"W 0200009b 0/0/1 1 [5a] SendScannerBoardAngle",
                                                     "W 01000012 0/0/1 1 [00] scannerrecalculatecmd",
                                                     "W 0200009b 0/1/0 1 [b4] SendScannerBoardAngle",
                                                     "W 01000012 0/1/0 1 [00] scannerrecalculatecmd"}));
    QCOMPARE(cardBytes(0, 0, 1, 0x0200009B, 1), QByteArray::fromHex("5A"));
    QCOMPARE(cardBytes(0, 1, 0, 0x0200009B, 1), QByteArray::fromHex("B4"));
    // The card next to the first one was not addressed and must keep its initial zero.
    QCOMPARE(cardBytes(0, 0, 0, 0x0200009B, 1), QByteArray::fromHex("00"));
}

void TestScannerCardRig::angleSequenceFailures_data()
{
    // The faultless sequence is angle 1, recalculate 1, angle 2, recalculate 2. refuseAt is the
    // number of the request the proxy declines to pass on, with 0 for none; writes counts those
    // that reached the rig. Refusing request 3 therefore leaves 2 writes, while a card that
    // refuses write 3 leaves 3.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("refuseAt");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("writes");

    QTest::newRow("second angle refused by the card")
        << QStringLiteral(R"({"reply":{"ack":4},"select":{"addr":"0x0200009B"},"nth":2})") << 0 << true << 3;
    QTest::newRow("recalculate timed out")
        << QStringLiteral(R"({"reply":{"comm":"timeout"},"select":{"addr":"0x01000012"}})") << 0 << true << 2;
    QTest::newRow("second card silent") << dead(0, 1, 0) << 0 << true << 3;
    QTest::newRow("recalculate not handed over") << QString() << 2 << true << 1;
    QTest::newRow("second angle not handed over") << QString() << 3 << true << 2;
    // If the very first write is not accepted, the start itself returns false and no signal
    // follows. From the second write on the caller already has true, so the failure must come as a
    // signal.
    QTest::newRow("first angle not handed over") << QString() << 1 << false << 0;
}

void TestScannerCardRig::angleSequenceFailures()
{
    QFETCH(QString, fault);
    QFETCH(int, refuseAt);
    QFETCH(bool, started);
    QFETCH(int, writes);

    // The fault has to be in place before the start, because the first write leaves inside that
    // call.
    if (!fault.isEmpty())
        arm(fault);
    // Wraps the real proxy, so a request it declines never shows in the rig's log, whereas a fault
    // armed in the rig acts only after the request has arrived and been logged.
    RefusingProxy proxy(m_proxy.get(), refuseAt);
    ScannerCardFileAccessor accessor(&proxy);
    Recorder recorder(&accessor);
    QCOMPARE(accessor.sendScannerBoardAgnle({m_records->cabinet(0, 0, 1, 0x5A), m_records->cabinet(0, 1, 0, 0xB4)}),
             started);
    if (started)
        finish(recorder, QStringLiteral("angleSent"));
    settle(m_proxy.get());
    // A failed sequence stops at the first error and reports exactly one false, however many
    // cabinets were still to come.
    QCOMPARE(recorder.texts(), started ? QStringList{"angleSent false"} : QStringList());
    QCOMPARE(writeCount(m_proxy->rig()), writes);
}

void TestScannerCardRig::restartedSequenceReportsOnce()
{
    ScannerCardFileAccessor accessor(m_proxy.get());
    Recorder recorder(&accessor);
    QVERIFY(accessor.sendScannerBoardAgnle({m_records->cabinet(0, 0, 0, 0x11), m_records->cabinet(0, 0, 1, 0x22)}));
    // Before the first reply is in: the new run replaces the old one.
    QVERIFY(accessor.sendScannerBoardAgnle({m_records->cabinet(0, 1, 0, 0x33)}));
    finish(recorder, QStringLiteral("angleSent"));
    QCOMPARE(recorder.texts(), QStringList{"angleSent true"});
    // The first write of the old run was already out and stays in the log. Its reply must not
    // drive the old run on: there is no recalculate for 0/0/0, no write to 0/0/1 and no second
    // signal.
    QCOMPARE(requests(m_proxy->rig()), QStringList({"W 0200009b 0/0/0 1 [11] SendScannerBoardAngle",
                                                     "W 0200009b 0/1/0 1 [33] SendScannerBoardAngle",
                                                     "W 01000012 0/1/0 1 [00] scannerrecalculatecmd"}));
}

void TestScannerCardRig::beacons_data()
{
    QTest::addColumn<bool>("allCards");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("refuseAt");
    // The trailing underscore is needed because Qt defines signals as a macro.
    QTest::addColumn<QStringList>("signals_");
    QTest::addColumn<QStringList>("writes");

    // The complete run for three cabinets; the failure rows take its first two writes as their
    // expectation.
    const QStringList on{"W 0100009b 0/0/0 1 [a1] OpenScannerBeacon", "W 0100009b 0/0/1 1 [a1] OpenScannerBeacon",
                         "W 0100009b 0/1/0 1 [a1] OpenScannerBeacon"};
    QTest::newRow("three cabinets on") << false << true << QString() << 0 << QStringList{"beacon true"} << on;
    QTest::newRow("three cabinets off")
        << false << false << QString() << 0 << QStringList{"beacon true"}
        << QStringList({"W 0100009b 0/0/0 1 [05] CloseScannerBeacon", "W 0100009b 0/0/1 1 [05] CloseScannerBeacon",
                        "W 0100009b 0/1/0 1 [05] CloseScannerBeacon"});
    // The second cabinet's write is logged and answered with a refusal, so two writes are seen and
    // the third cabinet is not tried.
    QTest::newRow("second cabinet refuses")
        << false << true << QStringLiteral(R"({"reply":{"ack":4},"select":{"addr":"0x0100009B"},"nth":2})") << 0
        << QStringList{"beacon false"} << QStringList(on.mid(0, 2));
    QTest::newRow("third not handed over") << false << true << QString() << 3 << QStringList{"beacon false"}
                                           << QStringList(on.mid(0, 2));
    // The same register takes other values for all cards than for a single cabinet: 05 with the
    // flag set and 00 with it clear, against a1 and 05 for a cabinet. So 05 alone does not tell
    // which state was asked for.
    QTest::newRow("all cards, flag set")
        << true << true << QString() << 0 << QStringList{"allBeacon true"}
        << QStringList({"W 0100009b 0/255/65535 1 [05] OpenAllScannerBeacon",
                        "W 0100009b 1/255/65535 1 [05] OpenAllScannerBeacon"});
    QTest::newRow("all cards, flag clear")
        << true << false << QString() << 0 << QStringList{"allBeacon true"}
        << QStringList({"W 0100009b 0/255/65535 1 [00] CloseAllScannerBeacon",
                        "W 0100009b 1/255/65535 1 [00] CloseAllScannerBeacon"});
    // Request 2 is the one for device 1, so only the write to device 0 is in the log and the
    // result is false.
    QTest::newRow("all cards, second not handed over")
        << true << true << QString() << 2 << QStringList{"allBeacon false"}
        << QStringList{"W 0100009b 0/255/65535 1 [05] OpenAllScannerBeacon"};
}

void TestScannerCardRig::beacons()
{
    QFETCH(bool, allCards);
    QFETCH(bool, flag);
    QFETCH(QString, fault);
    QFETCH(int, refuseAt);
    QFETCH(QStringList, signals_);
    QFETCH(QStringList, writes);

    if (!fault.isEmpty())
        arm(fault);
    RefusingProxy proxy(m_proxy.get(), refuseAt);
    ScannerCardFileAccessor accessor(&proxy);
    Recorder recorder(&accessor);
    // The two starts report through different signals, so each branch waits for its own; waiting
    // for the other would run into the timeout.
    if (allCards) {
        QVERIFY(accessor.setAllCabinetBeaconStatus({m_records->device(0), m_records->device(1)}, flag));
        finish(recorder, QStringLiteral("allBeacon"));
    } else {
        QVERIFY(accessor.sendBeaconStatus(
            {m_records->cabinet(0, 0, 0), m_records->cabinet(0, 0, 1), m_records->cabinet(0, 1, 0)}, flag));
        finish(recorder, QStringLiteral("beacon"));
    }
    QCOMPARE(recorder.texts(), signals_);
    QCOMPARE(recorder.all.first().values, QVariantList{true}); // the accessor as sender
    QCOMPARE(requests(m_proxy->rig()), writes);
}

// ---- Cabinet base information ------------------------------------------------------------------

void TestScannerCardRig::baseInformationReadsBack_data()
{
    QTest::addColumn<bool>("throughTheSequence");
    QTest::addColumn<QByteArray>("record"); // poked instead, when not through the sequence
    // weight, power, voltage, width, height, pitch
    QTest::addColumn<QVector<float>>("values");

    // These are the numbers the test sets on the first entry, so a change here needs the same
    // change there.
    QTest::newRow("written by the sequence") << true << QByteArray()
                                             << QVector<float>{12, 300, 230, 500, 250, 3};
    // The arguments 128 and 64 go into the record but are not among the six values compared, so
    // the pitch follows the height directly in the list.
    QTest::newRow("record with hundredths")
        << false << ScannerCardFileAccessor::cabinetBaseInfoBytes(12.34f, 300, 220, 500.5f, 250, 128, 64, 3.91f)
        << QVector<float>{12.34f, 300, 220, 500.5f, 250, 3.91f};
    // Fractions are kept as hundredths: 0.999 rounds to 100 hundredths and must carry into the
    // whole part to read 1.00, and 4.996 must read 5.00. Without the carry the whole parts would
    // stay at 0 and 4.
    QTest::newRow("hundredths that carry")
        << false << ScannerCardFileAccessor::cabinetBaseInfoBytes(0.999f, 1, 2, 7.05f, 0.01f, 1, 1, 4.996f)
        << QVector<float>{1.0f, 1, 2, 7.05f, 0.01f, 5.0f};
}

void TestScannerCardRig::baseInformationReadsBack()
{
    QFETCH(bool, throughTheSequence);
    QFETCH(QByteArray, record);
    QFETCH(QVector<float>, values);

    if (throughTheSequence) {
        CabinetInDevice entry;
        entry.setCommPortName(Port);
        entry.setDevID(0);
        entry.setNetPort(1);
        entry.setConnectID(0);
        entry.setCabinetweight(12);
        entry.setCabinetpower(300);
        entry.setCabinetVoltage(230);
        entry.setCabinetsize(500);
        entry.setCabinetHsize(250);
        entry.setWidth(128);
        entry.setHeight(64);
        entry.setCabinetPointspace(3);
        // Starts as a copy of the first entry and then differs in its address and weight. The
        // different weight makes the two records unequal, so sending the first one twice would be
        // noticed.
        CabinetInDevice other;
        other.copyFrom(entry);
        other.setDevID(1);
        other.setNetPort(0);
        other.setConnectID(1);
        other.setCabinetweight(7);
        ScannerCardFileAccessor accessor(m_proxy.get());
        Recorder recorder(&accessor);
        QVERIFY(accessor.sendCabinetBaseInfo({&entry, &other}));
        finish(recorder, QStringLiteral("baseInfo"));
        QCOMPARE(recorder.texts(), QStringList{"baseInfo true"});
        // The expected bytes come from the same encoder the accessor offers, so this part checks
        // addresses, order and length. Whether the encoding itself is right is tested by the
        // reader further down.
        const QString first = QString::fromLatin1(ScannerCardFileAccessor::cabinetBaseInfoBytes(entry).toHex());
        const QString second = QString::fromLatin1(ScannerCardFileAccessor::cabinetBaseInfoBytes(other).toHex());
        // Each 28-byte record is followed by a one-byte 05 to 0x0100009D on the same card before
        // the next entry begins.
        QCOMPARE(requests(m_proxy->rig()), QStringList({"W 16000000 0/1/0 28 [" + first + "] ",
                                                         "W 0100009d 0/1/0 1 [05] ",
                                                         "W 16000000 1/0/1 28 [" + second + "] ",
                                                         "W 0100009d 1/0/1 1 [05] "}));
        QCOMPARE(cardBytes(1, 0, 1, 0x16000000, 28), ScannerCardFileAccessor::cabinetBaseInfoBytes(other));
    } else {
        // Puts the prepared record where the sequence would have written it, so both kinds of row
        // go through the same reader afterwards.
        QVERIFY(m_proxy->rig()->poke(cardAt(0, 1, 0), 0x16000000, record));
    }

    // The receiving-card reader decodes what was written.
    ScannerAccessor reader(m_proxy.get());
    QList<ScanBoardMsg> cards;
    // The handler copies the set during the signal, so the checks do not depend on how long the
    // pointer stays valid.
    connect(&reader, &ScannerAccessor::CompleteReadScannerEventHandler, this,
            [&cards](void*, ScanBoardMsg* set) { cards.append(*set); });
    reader.setDeviceMsg(DeviceInfo(2, 0));
    DeviceBase card;
    card.portName = Port;
    // Output 1 of device 0 is where the record was written. It carries a single card, so the
    // reader must deliver exactly one set.
    card.portIndex = 1;
    reader.ReadCurrentDeviceOfScanner(card);
    QTRY_VERIFY_WITH_TIMEOUT(!reader.isReading(), Bound);
    QCOMPARE(cards.size(), 1);
    const ScanBoardMsg& set = cards.first();
    // The order must match the column: weight, power, voltage, width, height, pitch. The member
    // names do not follow it, so go by position: basePointSpace is compared with the weight,
    // baseWeight with the width, basePower with the height and baseValueAt26 with the pitch.
    const QVector<float> read{set.basePointSpace, float(set.baseWordAt10), float(set.baseWordAt12),
                              set.baseWeight,     set.basePower,           set.baseValueAt26};
    // The tolerance allows for float rounding but is ten times finer than the hundredth the record
    // stores, so a value off by one step fails.
    for (int i = 0; i < read.size(); ++i)
        QVERIFY2(qAbs(read.at(i) - values.at(i)) < 0.001f,
                 qPrintable(QStringLiteral("field %1: %2").arg(i).arg(double(read.at(i)))));
}

void TestScannerCardRig::baseInformationFailures_data()
{
    // The faultless order is record 1, flag 1, record 2, flag 2. Refusing request 3 therefore
    // leaves two writes, and a refusal of the first flag by the card also gives two, because that
    // write was logged.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("refuseAt");
    QTest::addColumn<bool>("entryHasPort");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("writes");

    QTest::newRow("flag refused by the card")
        << QStringLiteral(R"({"reply":{"ack":4},"select":{"addr":"0x0100009D"}})") << 0 << true << true << 2;
    QTest::newRow("silent card")
        << QStringLiteral(R"({"kind":"silence","select":{"addr":"0x16000000"}})") << 0 << true << true << 1;
    QTest::newRow("flag not handed over") << QString() << 2 << true << true << 1;
    QTest::newRow("second entry not handed over") << QString() << 3 << true << true << 2;
    QTest::newRow("first entry not handed over") << QString() << 1 << true << false << 0;
    // The first entry is sound here and only the second lacks its port. Still nothing is written,
    // so the whole list has to be checked before the first write.
    QTest::newRow("entry without communication port") << QString() << 0 << false << false << 0;
}

void TestScannerCardRig::baseInformationFailures()
{
    QFETCH(QString, fault);
    QFETCH(int, refuseAt);
    QFETCH(bool, entryHasPort);
    QFETCH(bool, started);
    QFETCH(int, writes);

    if (!fault.isEmpty())
        arm(fault);
    CabinetInDevice first;
    first.setCommPortName(Port);
    first.setNetPort(1);
    CabinetInDevice second;
    second.setCommPortName(entryHasPort ? Port : QString());
    second.setConnectID(1);
    RefusingProxy proxy(m_proxy.get(), refuseAt);
    ScannerCardFileAccessor accessor(&proxy);
    Recorder recorder(&accessor);
    QCOMPARE(accessor.sendCabinetBaseInfo({&first, &second}), started);
    if (started)
        finish(recorder, QStringLiteral("baseInfo"));
    settle(m_proxy.get());
    // As with the angles, a start that returns false sends no signal, and a run that has begun
    // reports one false.
    QCOMPARE(recorder.texts(), started ? QStringList{"baseInfo false"} : QStringList());
    QCOMPARE(writeCount(m_proxy->rig()), writes);
}

// ---- Correction type ---------------------------------------------------------------------------

void TestScannerCardRig::correctionRead_data()
{
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<bool>("paired");
    QTest::addColumn<bool>("partnerListed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("reads");

    // The pairing joins output 0 of device 0 to output 1 of device 1. The card index 1 is carried
    // over unchanged, so the partner of 0/0/1 is read at 1/1/1.
    const QString master = QStringLiteral("R 02000051 0/0/1 1 ReadCorrectionOn");
    const QString partner = QStringLiteral("R 02000051 1/1/1 1 ReadCorrectionOnSlv");
    QTest::newRow("the card answers") << QStringList() << true << true << true << 3 << QStringList{master};
    // The partner's byte 0x81 arrives as a signed value: 129 - 256 = -127. As the card itself
    // holds 3, the number shows which of the two answered.
    QTest::newRow("silent card, the partner answers")
        << QStringList{dead(0, 0, 1)} << true << true << true << -127 << QStringList{master, partner};
    QTest::newRow("silent card, no partner") << QStringList{dead(0, 0, 1)} << false << true << false << -1
                                             << QStringList{master};
    // The pairing alone is not enough: the partner is asked only if its device is in the list
    // given to setDeviceList().
    QTest::newRow("silent card, partner not among the devices")
        << QStringList{dead(0, 0, 1)} << true << false << false << -1 << QStringList{master};
    QTest::newRow("silent card and partner")
        << QStringList{dead(0, 0, 1), dead(1, 1, 1)} << true << true << false << -1 << QStringList{master, partner};
    // An answer of the wrong length counts as a failure, but the partner is not asked, although
    // one is paired and listed. Only silence leads to the second read.
    QTest::newRow("two bytes from the card")
        << QStringList{QStringLiteral(R"({"kind":"long","select":{"addr":"0x02000051"}})")} << true << true << false
        << -1 << QStringList{master};
}

void TestScannerCardRig::correctionRead()
{
    QFETCH(QStringList, faults);
    QFETCH(bool, paired);
    QFETCH(bool, partnerListed);
    QFETCH(bool, ok);
    QFETCH(int, value);
    QFETCH(QStringList, reads);

    QVERIFY(m_proxy->rig()->poke(cardAt(0, 0, 1), 0x02000051, QByteArray::fromHex("03")));
    QVERIFY(m_proxy->rig()->poke(cardAt(1, 1, 1), 0x02000051, QByteArray::fromHex("81")));
    for (const QString& f : faults)
        arm(f);

    ScannerCardFileAccessor accessor(m_proxy.get());
    Recorder recorder(&accessor);
    BackInfo backup = pair(0, 0, 1, 1);
    // Both lists are set before the read starts, since they decide whether a silent card has a
    // partner to ask.
    accessor.setSysBackInfoList(paired ? QList<BackInfo*>{&backup} : QList<BackInfo*>());
    accessor.setDeviceList(partnerListed ? QList<DeviceBaseInfo*>{m_records->device(0), m_records->device(1)}
                                         : QList<DeviceBaseInfo*>{m_records->device(0)});
    QVERIFY(accessor.readCorrectionType(m_records->device(0), m_records->port(0, 0), m_records->cabinet(0, 0, 1)));
    finish(recorder, QStringLiteral("correction"));
    QCOMPARE(recorder.texts(), QStringList{ok ? "correction true" : "correction false"});
    // A failed read gives -1 as its value.
    QCOMPARE(recorder.all.first().values, QVariantList{value});
    QCOMPARE(requests(m_proxy->rig()), reads);
}

void TestScannerCardRig::correctionSwitch()
{
    ScannerCardFileAccessor accessor(m_proxy.get());
    Recorder recorder(&accessor);
    // Only output 0 of device 0 has a partner, namely output 0 of device 1, so two targets lead to
    // three writes and not four.
    BackInfo backup = pair(0, 0, 1, 0);
    accessor.setSysBackInfoList({&backup});
    accessor.setDeviceList({m_records->device(0), m_records->device(1)});
    accessor.setListDeviceBase({}, {m_records->port(0, 0), m_records->port(0, 1)}, {});
    // Two bytes are passed but just the first, 03, is written; the log below shows one-byte
    // writes.
    QVERIFY(accessor.changeCorrectionType(QByteArray::fromHex("0341")));
    // Nothing is reported before the replies are in.
    QVERIFY(recorder.all.isEmpty());
    finish(recorder, QStringLiteral("correctionSet"));
    QCOMPARE(recorder.texts(), QStringList{"correctionSet true"});
    QCOMPARE(recorder.all.first().values, QVariantList{true});
    // The partner's write comes after those to all targets, not directly after its master. Card
    // index 65535 addresses every card on the output.
    QCOMPARE(requests(m_proxy->rig()), QStringList({"W 02000051 0/0/65535 1 [03] CorrectionOn",
                                                     "W 02000051 0/1/65535 1 [03] CorrectionOn",
                                                     "W 02000051 1/0/65535 1 [03] CorrectionOnSlv"}));
    // Reading the memory of all five cards proves that the writes to a whole output reached each
    // card, the partner's included.
    for (const RigTarget& t : {cardAt(0, 0, 0), cardAt(0, 0, 1), cardAt(0, 1, 0), cardAt(1, 0, 0), cardAt(1, 0, 1)})
        QCOMPARE(m_proxy->rig()->peek(t, 0x02000051, 1), QByteArray::fromHex("03"));
}

void TestScannerCardRig::correctionSwitchFailures_data()
{
    QTest::addColumn<bool>("targets");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("refuseAt");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("writes");

    QTest::newRow("no target") << false << QString() << 0 << false << 0;
    // The switch stops at the first error: the second target's refusal is write 2, so the
    // partner's write does not go out.
    QTest::newRow("second target refuses")
        << true << QStringLiteral(R"({"reply":{"ack":4},"select":{"addr":"0x02000051"},"nth":2})") << 0 << true << 2;
    // The stars match any output and any card, so this refuses whatever goes to device 1. That is
    // the partner's write, the third one.
    QTest::newRow("partner refuses")
        << true << QStringLiteral(R"({"reply":{"ack":4},"select":{"addr":"0x02000051","target":"%1|1|*|*"}})").arg(Port)
        << 0 << true << 3;
    QTest::newRow("second not handed over") << true << QString() << 2 << true << 1;
    QTest::newRow("first not handed over") << true << QString() << 1 << false << 0;
}

void TestScannerCardRig::correctionSwitchFailures()
{
    QFETCH(bool, targets);
    QFETCH(QString, fault);
    QFETCH(int, refuseAt);
    QFETCH(bool, started);
    QFETCH(int, writes);

    if (!fault.isEmpty())
        arm(fault);
    RefusingProxy proxy(m_proxy.get(), refuseAt);
    ScannerCardFileAccessor accessor(&proxy);
    Recorder recorder(&accessor);
    BackInfo backup = pair(0, 0, 1, 0);
    accessor.setSysBackInfoList({&backup});
    accessor.setDeviceList({m_records->device(0), m_records->device(1)});
    if (targets)
        accessor.setListDeviceBase({}, {m_records->port(0, 0), m_records->port(0, 1)}, {});
    // Unlike the angle and base information sequences, this one signals false even when the start
    // itself returns false, so the texts below are the same for all rows.
    QCOMPARE(accessor.changeCorrectionType(QByteArray::fromHex("01")), started);
    if (started)
        finish(recorder, QStringLiteral("correctionSet"));
    settle(m_proxy.get());
    // A refusal before the first write is reported too.
    QCOMPARE(recorder.texts(), QStringList{"correctionSet false"});
    QCOMPARE(writeCount(m_proxy->rig()), writes);

    // A failure is no verdict on the next switch.
    m_proxy->rig()->clearFaults();
    // With the log and the recorder emptied, the checks that follow see only the second switch.
    // The proxy declines just the one request it was told to, so this switch passes through it.
    m_proxy->rig()->clearLog();
    recorder.all.clear();
    accessor.setListDeviceBase({m_records->device(1)}, {}, {});
    QVERIFY(accessor.changeCorrectionType(QByteArray::fromHex("02")));
    finish(recorder, QStringLiteral("correctionSet"));
    QCOMPARE(recorder.texts(), QStringList{"correctionSet true"});
    // A whole device is addressed as output 255 and card 65535. Device 1 is the slave side of the
    // pairing, not a master, so no partner write follows.
    QCOMPARE(requests(m_proxy->rig()), QStringList{"W 02000051 1/255/65535 1 [02] CorrectionOn"});
}

// ---- Configuration --------------------------------------------------------------------------------

void TestScannerCardRig::configurationSendAndReadBack()
{
    const Blocks blocks = configuration(7);
    ScannerCardFileAccessor accessor(m_proxy.get());
    Recorder recorder(&accessor);
    // The three lists after the blocks are devices, ports and cabinets. The device is written
    // first with a broadcast, then the cabinet on the other device.
    QVERIFY(accessor.sendAllScannerDataPackage(raw(blocks), {m_records->device(1)}, {},
                                               {m_records->cabinet(0, 1, 0)}));
    finish(recorder, QStringLiteral("send"));
    QCOMPARE(recorder.texts(), QStringList{"send true"});
    QStringList expected;
    const QList<QPair<QString, QString>> targets{{"1/255/65535", "BroadCastDevSendData"},
                                                 {"0/1/0", "SingleCabinetSendData"}};
    for (const auto& target : targets) {
        // One target gets all 27 blocks in list order before the next target begins. The register
        // is turned into an unsigned number so that it prints as eight plain hexadecimal digits.
        for (const auto& b : blocks)
            expected << QStringLiteral("W %1 %2 %3 %4")
                            .arg(quint32(b->Register), 8, 16, QLatin1Char('0'))
                            .arg(target.first)
                            .arg(b->RealDataLength)
                            .arg(target.second);
    }
    // Two targets with 27 blocks each make 54 writes.
    QCOMPARE(writeCount(m_proxy->rig()), 54);
    QCOMPARE(requests(m_proxy->rig(), false), expected);

    // Both the cabinet and a card the device write reached read back the same.
    for (CabinetInfo* cabinet : {m_records->cabinet(0, 1, 0), m_records->cabinet(1, 0, 1)}) {
        // The log and the recorder are emptied for each cabinet, so the counts below belong to one
        // read-back.
        m_proxy->rig()->clearLog();
        recorder.all.clear();
        accessor.readScannerBoardCfgFile(cabinet);
        finish(recorder, QStringLiteral("cfgRead"));
        QCOMPARE(recorder.texts(), QStringList{"cfgRead true"});
        QCOMPARE(recorder.blocksRead.size(), 27);
        for (int i = 0; i < blocks.size(); ++i) {
            const HWBinDataBlockInfo* read = recorder.blocksRead.at(i).get();
            QCOMPARE(read->Register, blocks.at(i)->Register);
            // The total of a block is its 32-byte header plus its data.
            QCOMPARE(read->BlockTotal, 32 + blocks.at(i)->RealDataLength);
            QVERIFY2(read->Data == blocks.at(i)->Data, qPrintable(QString::number(i)));
        }
        const QStringList reads = requests(m_proxy->rig(), false);
        // Seventeen reads must fill 27 blocks, so some blocks are filled without a request of
        // their own. This works only for data that agrees wherever it overlaps, as configuration()
        // arranges.
        QCOMPARE(reads.size(), 17);
        for (const QString& r : reads)
            QVERIFY(r.startsWith(QLatin1Char('R')) && r.endsWith(QStringLiteral(" ScannerSmartledCfgFileData")));
    }
}

void TestScannerCardRig::configurationRefused_data()
{
    // The number selects the change in the switch of the test. Every row starts from a sound
    // configuration and a sound device, so exactly one thing is wrong each time.
    QTest::addColumn<int>("change");
    QTest::newRow("a block of Type 0") << 0;
    QTest::newRow("a register of no configuration") << 1;
    QTest::newRow("a configuration register with another length") << 2;
    QTest::newRow("data shorter than stated") << 3;
    QTest::newRow("no block") << 4;
    QTest::newRow("a null block") << 5;
    QTest::newRow("no target") << 6;
    QTest::newRow("a device without communication port") << 7;
}

void TestScannerCardRig::configurationRefused()
{
    QFETCH(int, change);
    Blocks blocks = configuration(11);
    QList<HWBinDataBlockInfo*> list = raw(blocks);
    QList<DeviceBaseInfo*> devices{m_records->device(0)};
    // Has to live as long as the device list, which keeps only its address.
    DeviceBaseInfo portless(SenderModel, QString(), 1, true, 2);
    // Points to a block that the shared list still owns, so a change made through it is seen by
    // the accessor as well.
    HWBinDataBlockInfo* last = blocks.last().get();
    switch (change) {
    case 0:
        last->Type = 0;
        break;
    case 1:
        last->Register = 0x0F800000;
        break;
    case 2:
        // Length and data grow together from 83 to 84, so the block agrees with itself and only
        // the length expected for its register is wrong.
        blocks.at(3)->RealDataLength = 84;
        blocks.at(3)->Data.append('\0');
        break;
    case 3:
        // The opposite case: 83 bytes are stated but only 82 are there.
        blocks.at(3)->Data.chop(1);
        break;
    case 4:
        list.clear();
        break;
    case 5:
        list.append(nullptr);
        // The null comes after 27 sound blocks, so a check made while sending would already have
        // written. The whole list must be looked at first.
        break;
    case 6:
        devices.clear();
        break;
    case 7:
        // The first device is in order, yet it must not receive anything either.
        devices.append(&portless);
        break;
    }
    // The 83 bytes of the block at 0x02000000 stand for the card's state; comparing them
    // afterwards shows that the card was left as it was.
    const QByteArray before = cardBytes(0, 0, 0, 0x02000000, 83);
    ScannerCardFileAccessor accessor(m_proxy.get());
    Recorder recorder(&accessor);
    QVERIFY(!accessor.sendAllScannerDataPackage(list, devices, {}, {}));
    settle(m_proxy.get());
    QVERIFY(recorder.all.isEmpty());
    QCOMPARE(writeCount(m_proxy->rig()), 0);
    QCOMPARE(cardBytes(0, 0, 0, 0x02000000, 83), before);
}

void TestScannerCardRig::configurationSendFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("refuseAt");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("writes");

    // The fifth write is logged before the card refuses it, hence 5; a write the proxy declines is
    // not, so refusing the third leaves 2.
    QTest::newRow("fifth write refused by the card")
        << QStringLiteral(R"({"reply":{"ack":4},"select":{"op":"write"},"nth":5})") << 0 << true << 5;
    // The port on device 1 takes all 27 blocks without trouble. The silent card is the cabinet,
    // the second target, and fails on its first block: 27 + 1 = 28.
    QTest::newRow("first card of the port silent") << dead(0, 1, 0) << 0 << true << 28;
    QTest::newRow("third write not handed over") << QString() << 3 << true << 2;
    QTest::newRow("first write not handed over") << QString() << 1 << false << 0;
}

void TestScannerCardRig::configurationSendFailures()
{
    QFETCH(QString, fault);
    QFETCH(int, refuseAt);
    QFETCH(bool, started);
    QFETCH(int, writes);

    if (!fault.isEmpty())
        arm(fault);
    RefusingProxy proxy(m_proxy.get(), refuseAt);
    ScannerCardFileAccessor accessor(&proxy);
    Recorder recorder(&accessor);
    // Port 0 of device 1 first, then the cabinet on device 0, output 1.
    QCOMPARE(accessor.sendAllScannerDataPackage(raw(configuration(3)), {}, {m_records->port(1, 0)},
                                                {m_records->cabinet(0, 1, 0)}),
             started);
    if (started)
        finish(recorder, QStringLiteral("send"));
    settle(m_proxy.get());
    // A failure on any target ends the whole run with one false, even if an earlier target
    // received everything.
    QCOMPARE(recorder.texts(), started ? QStringList{"send false"} : QStringList());
    QCOMPARE(writeCount(m_proxy->rig()), writes);
}

void TestScannerCardRig::configurationFiles_data()
{
    // Damage 1 leaves the stored check code as it was, so the check itself must catch it. From 2
    // on the code is recalculated, so the file has to be judged by its structure or its contents.
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("sent");
    QTest::newRow("sound file") << 0 << true << true;
    QTest::newRow("a data byte changed") << 1 << false << false;
    QTest::newRow("cut inside a block, check fixed") << 2 << false << false;
    // Here and in the next row the file is well formed and loads. It is the accessor that turns
    // the blocks down before it writes anything.
    QTest::newRow("foreign register, check fixed") << 3 << true << false;
    QTest::newRow("block of Type 0, check fixed") << 4 << true << false;
    QTest::newRow("tag of another file") << 5 << false << false;
}

void TestScannerCardRig::configurationFiles()
{
    QFETCH(int, damage);
    QFETCH(bool, loads);
    QFETCH(bool, sent);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cabinet.bin"));
    const Blocks blocks = configuration(5);
    QVERIFY(ScannerCardFileManager::creatScannerCardFile(path, raw(blocks)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // The first block's header starts at 64.
    switch (damage) {
    case 1:
        // Behind the 64-byte file header and the 32-byte block header lies the first data byte;
        // one flipped bit there must fail the check.
        bytes[64 + 32] = char(bytes.at(64 + 32) ^ 0x01);
        break;
    case 2:
        // Removes the end of the last block's data, so its header states more bytes than the file
        // still has.
        bytes.chop(5);
        break;
    case 3:
        // The register is a little-endian 32-bit number at offset 6 of the block header, that is
        // at 70 in the file.
        qToLittleEndian<qint32>(0x0F800000, bytes.data() + 64 + 6);
        break;
    case 4:
        bytes[64 + 4] = 0;
        break;
    case 5:
        bytes.replace(0, 4, "rccb");
        break;
    }
    // The check code covers everything after the 64-byte file header and is stored as two
    // little-endian bytes at offset 8, outside the covered range. It must be calculated after the
    // damage, since the bytes or the length have changed.
    if (damage >= 2)
        qToLittleEndian<quint16>(ScannerCardFileManager::calculateCheckCode(bytes, 64, bytes.size() - 64),
                                 bytes.data() + 8);
    // Truncating matters for the cut file: it is five bytes shorter, and the old ending would
    // otherwise remain.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();

    const QByteArray before = cardBytes(1, 0, 0, 0x02000000, 83);
    QList<HWBinDataBlockInfo*> loaded;
    QCOMPARE(ScannerCardFileManager::loadScannerCardFile(path, loaded), loads);
    // Takes ownership whatever the result was, so blocks left in the list by a failed load are
    // freed too.
    const Blocks owned = own(loaded);
    ScannerCardFileAccessor accessor(m_proxy.get());
    Recorder recorder(&accessor);
    if (loads) {
        QCOMPARE(accessor.sendAllScannerDataPackage(loaded, {m_records->device(1)}, {}, {}), sent);
        // The accessor keeps copies: the loaded blocks may go at once.
        loaded.clear();
    }
    if (sent)
        finish(recorder, QStringLiteral("send"));
    settle(m_proxy.get());
    QCOMPARE(recorder.texts(), sent ? QStringList{"send true"} : QStringList());
    QCOMPARE(writeCount(m_proxy->rig()), sent ? 27 : 0);
    // Block 3 is the one at 0x02000000. The write went to all of device 1, so its first card must
    // hold that data after sending, and its old bytes after a refusal.
    if (sent)
        QCOMPARE(cardBytes(1, 0, 0, 0x02000000, 83), blocks.at(3)->Data);
    else
        QCOMPARE(cardBytes(1, 0, 0, 0x02000000, 83), before);
}

void TestScannerCardRig::configurationReadBackFailures_data()
{
    // reads counts the requests that reached the rig. blocks is the size of the list that comes
    // with the failure signal: all 27 even if nothing was read, and 0 only without a cabinet.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("refuseAt");
    QTest::addColumn<bool>("cabinet");
    QTest::addColumn<int>("reads");
    QTest::addColumn<int>("blocks"); // in the failure signal

    // The block at 0x02000000 is fourth in the list but is asked for in the second request, hence
    // 2 reads. The card sends 82 of the 83 bytes, and a short answer ends the run.
    QTest::newRow("fourth block 82 bytes")
        << QStringLiteral(R"({"kind":"short","select":{"addr":"0x02000000"}})") << 0 << true << 2 << 27;
    QTest::newRow("card refuses the third read")
        << QStringLiteral(R"({"reply":{"ack":4},"select":{"op":"read"},"nth":3})") << 0 << true << 3 << 27;
    QTest::newRow("silent card") << dead(0, 1, 0) << 0 << true << 1 << 27;
    QTest::newRow("second read not handed over") << QString() << 2 << true << 1 << 27;
    QTest::newRow("first read not handed over") << QString() << 1 << true << 0 << 27;
    QTest::newRow("no cabinet") << QString() << 0 << false << 0 << 0;
}

void TestScannerCardRig::configurationReadBackFailures()
{
    QFETCH(QString, fault);
    QFETCH(int, refuseAt);
    QFETCH(bool, cabinet);
    QFETCH(int, reads);
    QFETCH(int, blocks);

    // A recognisable pattern in the area that the first request reads and that fills the second
    // block of the list.
    const QByteArray first = QByteArray(2048, char(0x3C));
    QVERIFY(m_proxy->rig()->poke(cardAt(0, 1, 0), 0x03000800, first));
    if (!fault.isEmpty())
        arm(fault);
    RefusingProxy proxy(m_proxy.get(), refuseAt);
    ScannerCardFileAccessor accessor(&proxy);
    Recorder recorder(&accessor);
    // The result comes only through the signal. That holds also for a null cabinet and for a first
    // read that was not handed over, so every row waits for it.
    accessor.readScannerBoardCfgFile(cabinet ? m_records->cabinet(0, 1, 0) : nullptr);
    finish(recorder, QStringLiteral("cfgRead"));
    QCOMPARE(recorder.texts(), QStringList{"cfgRead false"});
    QCOMPARE(recorder.blocksRead.size(), blocks);
    QCOMPARE(m_proxy->rig()->log().size(), reads);
    // From two requests on, the first one must have succeeded. Its data has to be in the list
    // although the run as a whole failed.
    if (reads >= 2)
        QCOMPARE(recorder.blocksRead.at(1)->Data, first);
}

// Runs on a QCoreApplication: the timers and signals get their event loop, and no display is
// needed.
QTEST_GUILESS_MAIN(TestScannerCardRig)
#include "tst_scannercard_rig.moc"
