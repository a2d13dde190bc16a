// What the receiving-card accessor makes of bytes: the cabinet base
// information record it writes, the smart-module blocks and layouts, and
// the replies of its reads, taken from a wired card of the rig.

#include "ScannerCardTestSupport.h"

#include "LinkSettings.h"
#include "ScannerAccessor.h"

#include <QtEndian>

using namespace ScannerCardTest;

namespace {

enum class Read { ModelId, SerialNumber, SmartEnable, Angle, Mcu, Fpga };

// Builds a 256-byte program record: a fixed four-byte start, the version at 4, the remark at 8 and
// zeros after it. The version must be four bytes, as the remark overwrites what follows. A remark
// of up to 248 bytes fits (8 + 248 = 256); a longer one would make the record grow.
QByteArray programInfo(const QByteArray& version, const QByteArray& remark)
{
    QByteArray info(256, '\0');
    info.replace(0, 4, QByteArray::fromHex("00100000"));
    info.replace(4, version.size(), version);
    info.replace(8, remark.size(), remark);
    return info;
}

// Reads a value stored as whole units followed by a byte of hundredths. The units take one byte if
// narrow, otherwise two in little-endian order: 0C 00 22 gives 12 + 0.34 = 12.34, and the narrow
// 03 5B gives 3.91.
float decoded(const QByteArray& record, int at, bool narrow)
{
    if (narrow)
        return float(quint8(record.at(at))) + ScannerAccessor::convertInttoFloat(quint8(record.at(at + 1)));
    return float(qFromLittleEndian<quint16>(record.constData() + at))
           + ScannerAccessor::convertInttoFloat(quint8(record.at(at + 2)));
}

} // namespace

// Lets QTest carry Read in a data column. The macro has to stand at global scope, outside the
// unnamed namespace, and ahead of the first use of the type in addColumn and QFETCH.
Q_DECLARE_METATYPE(Read)

class TestScannerCardCodec : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cabinetBaseInfo_data();
    void cabinetBaseInfo();
    void cabinetBaseInfoOfAnEntry();
    void convertFloatToInt_data();
    void convertFloatToInt();
    void moduleBlockCheck_data();
    void moduleBlockCheck();

    void readReplies_data();
    void readReplies();
    void smartModules_data();
    void smartModules();
    void layoutReadAloneStartsNoSerialRead();

private:
    CabinetInfo* wired() { return m_records.cabinet(0, 1, 0); }

    // Rebuilt by init for each data row, so pokes, faults and log entries of one row do not reach
    // the next. m_records lasts for the whole run.
    std::unique_ptr<RigTestProxy> m_proxy;
    Records m_records;
};

// Runs before each data row. The timeouts are shortened before the proxy exists, which keeps the
// row with an unanswered read quick. A failed check here makes QTest skip the row.
void TestScannerCardCodec::init()
{
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RigTestProxy>();
    QVERIFY(m_proxy->rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
}

// The timeouts are static settings shared by the whole process, so they are put back once the
// proxy that ran with them is gone.
void TestScannerCardCodec::cleanup()
{
    m_proxy->Terminate();
    m_proxy.reset();
    LinkSettings::reset();
}

void TestScannerCardCodec::cabinetBaseInfo_data()
{
    QTest::addColumn<float>("weight");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("voltage");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<int>("pixelWidth");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<float>("pitch");
    QTest::addColumn<QByteArray>("record");
    // What a reader of hundredths makes of weight, width, height and pitch.
    QTest::addColumn<QVector<float>>("readBack");

    // Shows the layout: six fixed bytes, weight at 6 (0C00 and 22 for 12.34), power at 10 (2C01 =
    // 300), voltage at 12 (DC00 = 220), width at 14, height at 18, the pixel counts at 22 and 24,
    // and the pitch at 26 with a single byte for its whole units.
    QTest::newRow("cabinet of 12.34 kg") << 12.34f << 300 << 220 << 500.5f << 250.0f << 128 << 64 << 3.91f
                                         << QByteArray::fromHex("4B44434901010C0022002C01DC00F4013200FA00000080004000035B")
                                         << QVector<float>{12.34f, 500.5f, 250.0f, 3.91f};
    // 0.995 and more of a unit round up to the next unit, never to a
    // hundredths byte of 100 (a reader takes that for thousandths).
    QTest::newRow("fractions round into the unit")
        << 2.996f << 0 << 0 << 0.995f << 0.994f << 0 << 0 << 9.999f
        << QByteArray::fromHex("4B4443490101" "03000000" "00000000" "01000000" "00006300" "00000000" "0A00")
        << QVector<float>{3.0f, 1.0f, 0.99f, 10.0f};
    // Values too large for their field are cut to its low bits: 70000 is 0x11170 and leaves
    // 0x1170, written 70 11, while 65536.25 leaves just its .25. The pitch has one byte for whole
    // units, so 300.5 becomes 300 - 256 = 44 and reads back as 44.5.
    QTest::newRow("integers keep their low bits, negatives are 0")
        << -5.5f << 70000 << -1 << 65536.25f << 0.0f << 65537 << -1 << 300.5f
        << QByteArray::fromHex("4B4443490101" "00000000" "7011FFFF" "00001900" "00000000" "0100FFFF" "2C32")
        << QVector<float>{0.0f, 0.25f, 0.0f, 44.5f};
}

void TestScannerCardCodec::cabinetBaseInfo()
{
    QFETCH(float, weight);
    QFETCH(int, power);
    QFETCH(int, voltage);
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(int, pixelWidth);
    QFETCH(int, pixelHeight);
    QFETCH(float, pitch);
    QFETCH(QByteArray, record);
    QFETCH(QVector<float>, readBack);

    const QByteArray bytes = ScannerCardFileAccessor::cabinetBaseInfoBytes(weight, power, voltage, width, height,
                                                                           pixelWidth, pixelHeight, pitch);
    // Compared as spaced hex so that a failure shows which byte differs.
    QCOMPARE(bytes.toHex(' '), record.toHex(' '));
    // And back, as the receiving-card reader decodes the record.
    const QVector<float> back{decoded(bytes, 6, false), decoded(bytes, 14, false), decoded(bytes, 18, false),
                              decoded(bytes, 26, true)};
    // back and readBack share the order weight, width, height, pitch. The tolerance is a hundredth
    // of the smallest step the record can hold, so it absorbs float noise but no wrong digit.
    for (int i = 0; i < back.size(); ++i)
        QVERIFY2(qAbs(back.at(i) - readBack.at(i)) < 0.0001f, qPrintable(QString::number(i)));
}

// Covers the overload that takes its values from a cabinet entry. Cabinetsize and CabinetHsize end
// up as the record's width and height (500 and 250), whereas setWidth and setHeight supply the
// pixel counts (128 and 64). All inputs are whole, so the hundredths bytes are zero.
void TestScannerCardCodec::cabinetBaseInfoOfAnEntry()
{
    CabinetInDevice entry;
    entry.setCabinetweight(12);
    entry.setCabinetpower(300);
    entry.setCabinetVoltage(230);
    entry.setCabinetsize(500);
    entry.setCabinetHsize(250);
    entry.setWidth(128);
    entry.setHeight(64);
    entry.setCabinetPointspace(3);
    QCOMPARE(ScannerCardFileAccessor::cabinetBaseInfoBytes(entry).toHex(' '),
             QByteArray::fromHex("4B4443490101" "0C000000" "2C01E600" "F4010000" "FA000000" "80004000" "0300")
                 .toHex(' '));
}

void TestScannerCardCodec::convertFloatToInt_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("hundredths");
    QTest::newRow("12.34") << 12.34f << 1234;
    QTest::newRow("3.91") << 3.91f << 391;
    QTest::newRow("500.5") << 500.5f << 50050;
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("0.004 rounds down") << 0.004f << 0;
    // This row and 2.996 tell rounding from cutting off: 0.6 has to become 1 and 299.6 has to
    // become 300, where truncation would give 0 and 299.
    QTest::newRow("0.006 rounds up") << 0.006f << 1;
    QTest::newRow("2.996") << 2.996f << 300;
}

void TestScannerCardCodec::convertFloatToInt()
{
    QFETCH(float, value);
    QFETCH(int, hundredths);
    QCOMPARE(ScannerCardFileAccessor::convertFloatToInt(value), hundredths);
}

// The rows trace the block's layout: 240 bytes of text, the check value in bytes 240 and 241 with
// the low byte first, then two marker bytes at 242 and 243.
void TestScannerCardCodec::moduleBlockCheck_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("ok");
    const QByteArray good = moduleBlock("M-0001");
    QByteArray offByOne = good;
    // Changes just the low check byte; the cast lets 255 wrap to 0, so the value is wrong whatever
    // it was before.
    offByOne[240] = char(quint8(offByOne.at(240)) + 1);
    // 240 bytes of 0xFF add up to 61200, more than one byte can hold, so this row brings the high
    // check byte at 241 into play.
    QByteArray highByte = moduleBlock(QByteArray(240, char(0xFF)));
    QTest::newRow("good") << good << true;
    QTest::newRow("sum above one byte") << highByte << true;
    QTest::newRow("empty text") << moduleBlock(QByteArray()) << true;
    QTest::newRow("markers swapped") << moduleBlock("M-0001", 0xA5, 0x5A) << false;
    QTest::newRow("sum off by one") << offByOne << false;
    // 244 bytes are enough, since the markers end at 243; whatever follows them in a block does
    // not count. One byte less cuts off the second marker and the check fails.
    QTest::newRow("cut after the markers") << good.left(244) << true;
    QTest::newRow("cut inside the markers") << good.left(243) << false;
    QTest::newRow("nothing") << QByteArray() << false;
}

void TestScannerCardCodec::moduleBlockCheck()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, ok);
    QCOMPARE(ScannerCardFileAccessor::isCheckOK(block), ok);
    // Recomputes the check value from the text and compares it with the two stored bytes. It is
    // done for good blocks alone, as the empty row has no byte 240 to look at.
    if (ok)
        QCOMPARE(ScannerCardFileAccessor::getCheck(block.left(240)) & 0xFFFF,
                 quint8(block.at(240)) + 256 * quint8(block.at(241)));
}

// Each row stores bytes at a register, may arm a fault there, and names the outcome. The values
// expected after a failure differ by read: -1 for model id and serial number, false for the
// smart-module switch, 0 for the angle and two empty strings for program information.
void TestScannerCardCodec::readReplies_data()
{
    QTest::addColumn<Read>("read");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("fault"); // armed on the register, or empty
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVariantList>("values");

    const QByteArray noFault;
    // Two bytes with the low one first: 34 12 is 0x1234 = 4660.
    QTest::newRow("model id 34 12") << Read::ModelId << 0x00000000u << QByteArray::fromHex("3412") << noFault << true
                                    << QVariantList{4660};
    QTest::newRow("model id, one byte") << Read::ModelId << 0x00000000u << QByteArray::fromHex("3412")
                                        << QByteArray(R"({"kind":"short"})") << false << QVariantList{-1};
    QTest::newRow("serial number") << Read::SerialNumber << 0x0200008Bu << QByteArray::fromHex("3930") << noFault
                                   << true << QVariantList{12345};
    QTest::newRow("serial number, refused") << Read::SerialNumber << 0x0200008Bu << QByteArray::fromHex("3930")
                                            << QByteArray(R"({"reply":{"ack":4}})") << false << QVariantList{-1};
    QTest::newRow("smart modules on: 05") << Read::SmartEnable << 0x020000F3u << QByteArray::fromHex("05") << noFault
                                          << true << QVariantList{true};
    QTest::newRow("smart modules off: 01") << Read::SmartEnable << 0x020000F3u << QByteArray::fromHex("01")
                                           << noFault << true << QVariantList{false};
    // A reply longer than the one byte asked for is refused. The value stays false although the
    // stored 05 means on, so a malformed reply cannot switch the feature on.
    QTest::newRow("smart modules, two bytes") << Read::SmartEnable << 0x020000F3u << QByteArray::fromHex("05")
                                              << QByteArray(R"({"kind":"long"})") << false << QVariantList{false};
    QTest::newRow("angle") << Read::Angle << 0x0200009Bu << QByteArray::fromHex("B4") << noFault << true
                           << QVariantList{180};
    QTest::newRow("angle, timed out") << Read::Angle << 0x0200009Bu << QByteArray::fromHex("B4")
                                      << QByteArray(R"({"reply":{"comm":"timeout"}})") << false << QVariantList{0};
    // Each version byte is printed in lower-case hex without a leading zero, so 0A becomes "a" and
    // 10 stays "10", not 16.
    QTest::newRow("MCU 01 02 0A 10") << Read::Mcu << 0x09000000u
                                     << programInfo(QByteArray::fromHex("01020A10"), "RC main")
                                     << noFault << true << QVariantList{QStringLiteral("V1.2.a.10"), QStringLiteral("RC main")};
    // The remark fills all 248 bytes and has no zero after it, so its end has to come from the
    // size of the area and not from a terminator.
    QTest::newRow("FPGA, remark of the whole area")
        << Read::Fpga << 0x08000000u << programInfo(QByteArray::fromHex("00FF0001"), QByteArray(248, 'x'))
        << noFault << true << QVariantList{QStringLiteral("V0.ff.0.1"), QString(248, QLatin1Char('x'))};
    QTest::newRow("FPGA, 255 bytes") << Read::Fpga << 0x08000000u
                                     << programInfo(QByteArray::fromHex("01020A10"), "RC")
                                     << QByteArray(R"({"kind":"short"})") << false
                                     << QVariantList{QString(), QString()};
}

// Puts the stored bytes on the wired card, starts the read the row names, and compares the one
// signal that comes back as well as the one request the rig logged.
void TestScannerCardCodec::readReplies()
{
    QFETCH(Read, read);
    QFETCH(quint32, address);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, fault);
    QFETCH(bool, ok);
    QFETCH(QVariantList, values);

    Rig* rig = m_proxy->rig();
    QVERIFY(rig->poke(cardAt(0, 1, 0), address, stored));
    if (!fault.isEmpty()) {
        QJsonObject f = json(fault);
        // Ties the fault to the register under test. The cast to qint64 is needed because
        // QJsonValue has no constructor for an unsigned 32-bit number.
        f.insert(QStringLiteral("select"), QJsonObject{{QStringLiteral("addr"), qint64(address)}});
        QVERIFY(rig->armFault(f) > 0);
    }
    ScannerCardFileAccessor accessor(m_proxy.get());
    Recorder recorder(&accessor);
    CabinetInfo* cabinet = wired();
    DeviceBaseInfo* device = m_records.device(0);
    PortInfo* port = m_records.port(0, 1);
    QString name;
    switch (read) {
    case Read::ModelId:
        QVERIFY(accessor.readScannerBoardModelID(device, port, cabinet));
        name = QStringLiteral("modelId");
        break;
    case Read::SerialNumber:
        QVERIFY(accessor.readScannerBoardSerialNumber(cabinet));
        name = QStringLiteral("serial");
        // This signal also carries the cabinet, after the number, so its pointer is appended to
        // the expected values. The program signal carries it in front, hence prepend there. Both
        // are wrapped as void* so that the variants compare by address.
        values << QVariant::fromValue(static_cast<void*>(cabinet));
        break;
    case Read::SmartEnable:
        QVERIFY(accessor.readScannerSmartLedEnable(device, port, cabinet));
        name = QStringLiteral("smartEnabled");
        break;
    case Read::Angle:
        QVERIFY(accessor.readScannerBoardAngle(device, port, cabinet));
        name = QStringLiteral("angle");
        break;
    case Read::Mcu:
    case Read::Fpga:
        QVERIFY(accessor.readScannerBoardProgramInfo(cabinet, read == Read::Mcu
                                                                  ? ScannerCardFileAccessor::ScannerMcuInfo
                                                                  : ScannerCardFileAccessor::ScannerFpgaInfo));
        QCOMPARE(accessor.getType(), read == Read::Mcu ? ScannerCardFileAccessor::ScannerMcuInfo
                                                       : ScannerCardFileAccessor::ScannerFpgaInfo);
        name = QStringLiteral("program");
        values.prepend(QVariant::fromValue(static_cast<void*>(cabinet)));
        break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.all.isEmpty(), Bound);
    // The wait ends at the first signal; settling afterwards lets a second one show up, which the
    // exact list of texts would then reject.
    settle(m_proxy.get());
    QCOMPARE(recorder.texts(), QStringList{name + (ok ? " true" : " false")});
    QCOMPARE(recorder.all.first().values, values);
    // The wired card was asked, by its own port and place.
    const QVector<RigLogEntry> log = rig->log();
    // Holds for the failing rows too: a short, refused or unanswered reply must not lead to a
    // second request.
    QCOMPARE(log.size(), 1);
    QCOMPARE(int(log.first().request.outputPort), 1);
    QCOMPARE(int(log.first().request.cardIndex), 0);
    QCOMPARE(log.first().request.address, address);
}

// Bytes 2 and 3 of the layout are the two counts, and each module takes a 256-byte block: 3 x 4
// gives 12 modules and a read of 12 * 256 = 3072 bytes.
void TestScannerCardCodec::smartModules_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<int>("modules");
    QTest::addColumn<QList<int>>("badBlocks"); // markers swapped
    QTest::addColumn<QByteArray>("fault");      // {"select":...} included
    QTest::addColumn<QStringList>("signals_");
    QTest::addColumn<int>("serialRead");        // bytes asked for, 0 for no read

    const QByteArray none;
    QTest::newRow("3 x 4") << QByteArray::fromHex("0205030400") << 12 << QList<int>{5} << none
                           << QStringList{"layout true", "modules true"} << 3072;
    // The upper limit: 16 * 16 * 256 = 65536 bytes in one read. Marking blocks 0 and 255 as bad
    // checks both ends of the split into modules.
    QTest::newRow("16 x 16, the largest") << QByteArray::fromHex("0205101000") << 256 << QList<int>{0, 255} << none
                                          << QStringList{"layout true", "modules true"} << 65536;
    // 17 x 1 is far fewer modules than 256 and is still refused, so the limit applies to each
    // count and not to the product. No serial read may follow a refused layout.
    QTest::newRow("17 rows") << QByteArray::fromHex("0205110100") << 0 << QList<int>{} << none
                             << QStringList{"layout false", "modules false"} << 0;
    QTest::newRow("no rows") << QByteArray::fromHex("0205000400") << 0 << QList<int>{} << none
                             << QStringList{"layout false", "modules false"} << 0;
    QTest::newRow("no layout marker") << QByteArray::fromHex("0105030400") << 0 << QList<int>{} << none
                                      << QStringList{"layout false", "modules false"} << 0;
    QTest::newRow("layout of 4 bytes") << QByteArray::fromHex("0205030400") << 0 << QList<int>{}
                                       << QByteArray(R"({"kind":"short","select":{"addr":"0x03002000"}})")
                                       << QStringList{"layout false", "modules false"} << 0;
    // The layout was good and the full 3072 bytes were asked for; one missing byte then discards
    // all the modules, unlike a bad block, which costs just its own entry.
    QTest::newRow("serial numbers one byte short")
        << QByteArray::fromHex("0205030400") << 12 << QList<int>{}
        << QByteArray(R"({"kind":"short","select":{"addr":"0x16000000"}})")
        << QStringList{"layout true", "modules false"} << 3072;
    // When the opening command is refused the sequence ends there, so no layout signal appears at
    // all, just the final failure.
    QTest::newRow("module command refused")
        << QByteArray::fromHex("0205030400") << 0 << QList<int>{}
        << QByteArray(R"({"reply":{"ack":4},"select":{"addr":"0x01000079"}})") << QStringList{"modules false"}
        << 0;
}

// Follows the whole chain of one call: write the module command, read the layout, read the blocks
// in the size the layout gives, then report. A refused step ends the chain with "modules false".
void TestScannerCardCodec::smartModules()
{
    QFETCH(QByteArray, layout);
    QFETCH(int, modules);
    QFETCH(QList<int>, badBlocks);
    QFETCH(QByteArray, fault);
    QFETCH(QStringList, signals_);
    QFETCH(int, serialRead);

    Rig* rig = m_proxy->rig();
    const RigTarget card = cardAt(0, 1, 0);
    QVERIFY(rig->poke(card, 0x03002000, layout));
    QByteArray blocks;
    QStringList expected;
    for (int j = 0; j < modules; ++j) {
        const QByteArray text = QByteArray("M-") + QByteArray::number(j);
        blocks += badBlocks.contains(j) ? moduleBlock(text, 0xA5, 0x5A) : moduleBlock(text);
        // A block that fails its check is reported in its place as "----", for instance "5=----",
        // so the entries after it keep their index.
        expected << QStringLiteral("%1=%2").arg(j).arg(badBlocks.contains(j) ? QStringLiteral("----")
                                                                             : QString::fromLatin1(text));
    }
    QVERIFY(rig->poke(card, 0x16000000, blocks));
    // The card's window at 0x16000000 shows the module blocks whole.
    QVERIFY(rig->poke(card, 0x0100009D, QByteArray::fromHex("05")));
    if (!fault.isEmpty())
        QVERIFY(rig->armFault(json(fault)) > 0);

    ScannerCardFileAccessor accessor(m_proxy.get());
    Recorder recorder(&accessor);
    QVERIFY(accessor.readModuleSerialNumber(m_records.device(0), m_records.port(0, 1), wired()));
    // "modules" closes the sequence on success and failure alike, so waiting for it covers any
    // layout signal that came earlier.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("modules")), 1, Bound);
    settle(m_proxy.get());
    QCOMPARE(recorder.texts(), signals_);

    // Three cases: a good layout carries its two counts, a bad one carries -1 and -1, and an empty
    // name means that no layout signal was sent, as after the refused command.
    const Emitted layoutSignal = recorder.last(QStringLiteral("layout"));
    if (layoutSignal.ok)
        QCOMPARE(layoutSignal.values, (QVariantList{quint8(layout.at(2)), quint8(layout.at(3))}));
    else if (!layoutSignal.name.isEmpty())
        QCOMPARE(layoutSignal.values, (QVariantList{-1, -1}));
    const Emitted result = recorder.last(QStringLiteral("modules"));
    QCOMPARE(result.ok ? result.values.size() : 0, result.ok ? modules : 0);
    if (result.ok) {
        QStringList texts;
        for (const QVariant& v : result.values)
            texts << v.toString();
        QCOMPARE(texts, expected);
    } else {
        // A failed read must not hand over modules decoded before the failure.
        QVERIFY(result.values.isEmpty());
    }

    const QStringList log = requests(rig);
    QVERIFY(!log.isEmpty());
    // The command has to reach the card ahead of the reads; 0/1/0 is the wired card.
    QCOMPARE(log.first(), QStringLiteral("W 01000079 0/1/0 11 [0000ffffff000020000001] ScannerModuleOperCmd"));
    // Stays 0 if the blocks were not asked for, which is what the rows with a refused layout or
    // command expect.
    int asked = 0;
    for (const RigLogEntry& e : rig->log()) {
        if (e.request.address == 0x16000000 && !e.request.isWrite())
            asked = e.request.length;
    }
    QCOMPARE(asked, serialRead);
}

// readScannerSmartLedNumber shares the layout read with the module sequence but must stop after
// it. Settling leaves time for a stray serial read to reach the log, which may hold just the
// 5-byte layout read.
void TestScannerCardCodec::layoutReadAloneStartsNoSerialRead()
{
    QVERIFY(m_proxy->rig()->poke(cardAt(0, 1, 0), 0x03002000, QByteArray::fromHex("0205020300")));
    ScannerCardFileAccessor accessor(m_proxy.get());
    Recorder recorder(&accessor);
    QVERIFY(accessor.readScannerSmartLedNumber(m_records.device(0), m_records.port(0, 1), wired()));
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.all.isEmpty(), Bound);
    settle(m_proxy.get());
    QCOMPARE(recorder.texts(), QStringList{"layout true"});
    QCOMPARE(recorder.all.first().values, (QVariantList{2, 3}));
    QCOMPARE(requests(m_proxy->rig(), false), QStringList{"R 03002000 0/1/0 5 ScannerSmartledNumbers"});
}

QTEST_GUILESS_MAIN(TestScannerCardCodec)
#include "tst_scannercard_codec.moc"
