// The hardware screen configuration of a sending card on the rig: how the
// 15-byte record becomes port loads, which records are refused, the DVI
// offsets and rotation block of rotating models, and the flag write.

#include "HwScreenTestSupport.h"

#include "DeviceBaseInfo.h"
#include "HardwareScreenConfigOper.h"

#include <QSignalSpy>

using namespace HwScreenTest;


namespace {

// Builds the record byte by byte: state at 0, marker at 1, two words at 2 and 4, cabinet width at
// 6 and height at 8, rows at 10, columns at 11, wiring code at 12 and cabinets per port at 13. The
// defaults give a record that is accepted, so a refusal row has to spoil just the one value it is
// about.
QByteArray configBytes(int rows, int columns, int perPort, int wiring, int width = 128, int height = 64,
                       int state = 1, int marker = 0x55)
{
    QByteArray bytes(15, '\0');
    bytes[0] = char(state);
    bytes[1] = char(marker);
    putU16(&bytes, 2, 40);
    putU16(&bytes, 4, 50);
    putU16(&bytes, 6, quint16(width));
    putU16(&bytes, 8, quint16(height));
    bytes[10] = char(rows);
    bytes[11] = char(columns);
    bytes[12] = char(wiring);
    putU16(&bytes, 13, quint16(perPort));
    return bytes;
}

// Writes a port as line type, port number, then first and last cabinet row and column, followed by
// the number of ports across and down. The ranges run in wiring direction, so the start can be
// larger than the end: "r4-3" begins at the bottom row and "c3-0" at the right-hand column.
QString portsOf(const ScreenDataInSoftSpace* screen)
{
    QStringList ports;
    for (const OnePortLoadInfo* p : screen->onePortLoadInfoList)
        ports << QStringLiteral("L%1 p%2 r%3-%4 c%5-%6")
                     .arg(int(p->getLineType()))
                     .arg(p->getPort())
                     .arg(p->getStartCabRow())
                     .arg(p->getEndCabRow())
                     .arg(p->getStartCabCol())
                     .arg(p->getEndCabCol());
    return ports.join("; ") + QStringLiteral(" | %1x%2").arg(screen->getPortCols()).arg(screen->getPortRows());
}

// Writes a port as number:angle@x,y and adds "s" if its spare byte is set. A port without rotation
// reads "0:0@0,0".
QString rotationOf(const ScreenDataInSoftSpace* screen)
{
    QStringList ports;
    for (const OnePortLoadInfo* p : screen->onePortLoadInfoList)
        ports << QStringLiteral("%1:%2@%3,%4%5")
                     .arg(p->getPort())
                     .arg(p->getRotationAngle())
                     .arg(p->getRotationCenterX())
                     .arg(p->getRotationCenterY())
                     .arg(p->getSpareByte() ? "s" : "");
    return ports.join(' ');
}

} // namespace

// Each test pokes memory into the rig, runs an operation against it and checks both the signal and
// the requests in the rig's log. The proxy is renewed by init() for each data row, while the two
// devices are shared and differ in model and port: the plain one needs a single read, the rotating
// one a chain of four.
class TestHwScreenConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lineTypes_data();
    void lineTypes();
    void configurationsBecomePortLoads_data();
    void configurationsBecomePortLoads();
    void configurationsRefused_data();
    void configurationsRefused();
    void rotationOfRotatingModels_data();
    void rotationOfRotatingModels();
    void flagWriteInvalidates();
    void nothingStartsWithoutProxyOrDevice();
    void refusedStepEndsTheChain_data();
    void refusedStepEndsTheChain();

private:
    // Reads the configuration of the device; waits for the one signal.
    HardwareOperResultEventArgs read(HardwareScreenConfigOper* oper, DeviceBaseInfo* device);

    std::unique_ptr<RigTestProxy> m_proxy;
    DeviceBaseInfo m_plain{257, PortA, 0, true, 4};
    DeviceBaseInfo m_rotating{4356, PortB, 0, true, 4};
};

void TestHwScreenConfig::initTestCase()
{
    // The signal spies store the result as a QVariant and the tests take it out by type, which
    // needs the type registered under the name used in the signal.
    qRegisterMetaType<HardwareOperResultEventArgs>("HardwareOperResultEventArgs");
}

void TestHwScreenConfig::init()
{
    m_proxy = startRig();
    QVERIFY(m_proxy);
}

void TestHwScreenConfig::cleanup()
{
    stopRig(m_proxy);
}

// Besides the operation's own failure, this returns an unsuccessful result when the read does not
// start, no signal comes within the bound, more than one comes or a request is left pending. The
// log is cleared first, so afterwards it holds just the requests of this read.
HardwareOperResultEventArgs TestHwScreenConfig::read(HardwareScreenConfigOper* oper, DeviceBaseInfo* device)
{
    m_proxy->rig()->clearLog();
    oper->setDevice(m_proxy.get(), device);
    QSignalSpy spy(oper, &HardwareScreenConfigOper::readScreenConfigComplete);
    if (oper->readHardwareScreenConfig() != 1)
        return HardwareOperResultEventArgs::withoutPackage(false);
    // wait() returns true only for a signal that arrives while it waits. The second test accepts
    // one that was already there.
    if (!spy.wait(Bound) && spy.isEmpty())
        return HardwareOperResultEventArgs::withoutPackage(false);
    // Gives a wrongly repeated signal that is already posted the chance to arrive before the count
    // is checked.
    QCoreApplication::processEvents();
    if (spy.count() != 1 || m_proxy->pendingRequestCount() != 0) {
        qWarning() << "signals:" << spy.count();
        return HardwareOperResultEventArgs::withoutPackage(false);
    }
    return spy.first().at(1).value<HardwareOperResultEventArgs>();
}

void TestHwScreenConfig::lineTypes_data()
{
    QTest::addColumn<int>("wiring");
    QTest::addColumn<int>("lineType");
    // The wiring code has bit 0 for columns, bit 1 for right and bit 2 for bottom, and the line
    // type holds the same three bits in reverse order. Code 3 (011, columns from the top right)
    // becomes 6 (110), and code 4 (100, rows from the bottom left) becomes 1 (001). Codes above 7
    // all give 7.
    const int table[] = {0, 4, 2, 6, 1, 5, 3, 7, 7, 7};
    for (int code = 0; code < 10; ++code)
        QTest::addRow("%d", code) << code << table[code];
    QTest::newRow("255") << 255 << 7;
}

void TestHwScreenConfig::lineTypes()
{
    QFETCH(int, wiring);
    QFETCH(int, lineType);
    QCOMPARE(int(HardwareScreenConfigOper::toLineType(quint8(wiring))), lineType);
}

void TestHwScreenConfig::configurationsBecomePortLoads_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("ports");
    // With row wiring, cabinets per port divided by columns gives the rows per port: 12 / 6 = 2,
    // so 4 rows need 2 ports. The chain turns back at the end of a row, so after two rows it is
    // again at column 0, hence c0-0.
    QTest::newRow("rows of 2 from the top left") << configBytes(4, 6, 12, 0)
                                                 << "L0 p0 r0-1 c0-0; L0 p1 r2-3 c0-0 | 1x2";
    // Five rows at two per port leave a single row for the third port. Its end column is still
    // that of a full port, 0, although one row alone would end on the other side.
    QTest::newRow("rows of 2 from the bottom left") << configBytes(5, 4, 8, 4)
                                                    << "L1 p0 r4-3 c0-0; L1 p1 r2-1 c0-0; L1 p2 r0-0 c0-0 | 1x3";
    // With column wiring the divisor is the number of rows: 8 / 4 = 2 columns per port, so 6
    // columns need 3 ports, now counted across.
    QTest::newRow("columns of 2 from the top left") << configBytes(4, 6, 8, 1)
                                                    << "L4 p0 r0-0 c0-1; L4 p1 r0-0 c2-3; L4 p2 r0-0 c4-5 | 3x1";
    // One row per port is an odd number, so the chain ends on the side opposite its start: c3-0.
    QTest::newRow("single rows from the top right") << configBytes(3, 4, 4, 2)
                                                    << "L2 p0 r0-0 c3-0; L2 p1 r1-1 c3-0; L2 p2 r2-2 c3-0 | 1x3";
    QTest::newRow("rows of 2 from the bottom right") << configBytes(3, 4, 8, 6)
                                                     << "L3 p0 r2-1 c3-3; L3 p1 r0-0 c3-3 | 1x2";
    QTest::newRow("single columns from the top right") << configBytes(2, 3, 2, 3)
                                                       << "L6 p0 r0-1 c2-2; L6 p1 r0-1 c1-1; L6 p2 r0-1 c0-0 | 3x1";
    QTest::newRow("columns of 2 from the bottom right") << configBytes(2, 3, 4, 7)
                                                        << "L7 p0 r1-1 c2-1; L7 p1 r1-1 c0-0 | 2x1";
    // All 6 cabinets fit on one port. Three columns are an odd number, so the chain starts at the
    // bottom row 1 and ends at the top row 0.
    QTest::newRow("one port from the bottom left, by columns") << configBytes(2, 3, 6, 5)
                                                               << "L5 p0 r1-0 c0-2 | 1x1";
    // A code outside the table is laid out like 7, by columns from the bottom right.
    QTest::newRow("wiring code 9") << configBytes(2, 2, 2, 9) << "L7 p0 r1-0 c1-1; L7 p1 r1-0 c0-0 | 2x1";
}

void TestHwScreenConfig::configurationsBecomePortLoads()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, ports);
    QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(PortA, 0), ScreenConfig, config));
    HardwareScreenConfigOper oper;
    const HardwareOperResultEventArgs result = read(&oper, &m_plain);
    QVERIFY(result.isSuccess);
    QCOMPARE(result.commResult, 1);
    QCOMPARE(result.packageResult, 0);
    QCOMPARE(result.ackCode, 0);
    QVERIFY(!result.spareFlag);
    QVERIFY(oper.isScreenConfigValid());
    QVERIFY(!oper.hasPositionOverride());
    QCOMPARE(oper.getOverridePosX(), quint16(0));

    const ScreenDataInSoftSpace* screen = oper.getScreenData();
    QVERIFY(screen);
    QCOMPARE(portsOf(screen), ports);
    QCOMPARE(screen->getScrType(), ScreenDataInSoftSpace::Simply);
    // The position is 500, 500 in each row of the table, not the 40 and 50 that the record carries
    // at offsets 2 and 4.
    QCOMPARE(screen->getScrX(), 500);
    QCOMPARE(screen->getScrY(), 500);
    QCOMPARE(screen->getCabinetWidth(), 128u);
    QCOMPARE(screen->getCabinetHeight(), 64u);
    QCOMPARE(screen->getCabinetRow(), uint(quint8(config.at(10))));
    QCOMPARE(screen->getCabinetCol(), uint(quint8(config.at(11))));
    QVERIFY(screen->cabinetInDeviceList.isEmpty());
    QVERIFY(!screen->uuid.isNull());
    QCOMPARE(screen->getUUID(), screen->uuid.toString());
    // A model that does not rotate needs nothing more than the record.
    QCOMPARE(m_proxy->rig()->log().size(), 1);
    // Every port must have the centre 0,0, so the number of matches equals the number of ports.
    QCOMPARE(rotationOf(screen).count("@0,0"), screen->onePortLoadInfoList.size());
}

void TestHwScreenConfig::configurationsRefused_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("fault");
    // A port must take whole rows, and 10 / 4 is 2.5.
    QTest::newRow("10 per port, rows of 4") << configBytes(4, 4, 10, 0) << QByteArray();
    // Ten would fill exactly two rows of 5, but column wiring divides by the 4 rows, which again
    // gives 2.5.
    QTest::newRow("10 per port, columns of 4") << configBytes(4, 5, 10, 1) << QByteArray();
    // State 0x55 and marker 0 are the two bytes that setHardwareScreenConfigFlag() writes over the
    // start of the record.
    QTest::newRow("after the flag write") << configBytes(4, 6, 12, 0, 128, 64, 0x55, 0) << QByteArray();
    QTest::newRow("wrong marker") << configBytes(4, 6, 12, 0, 128, 64, 1, 0x54) << QByteArray();
    QTest::newRow("width 0") << configBytes(4, 6, 12, 0, 0) << QByteArray();
    QTest::newRow("height 0") << configBytes(4, 6, 12, 0, 128, 0) << QByteArray();
    QTest::newRow("no rows") << configBytes(0, 6, 12, 0) << QByteArray();
    QTest::newRow("no columns") << configBytes(4, 0, 12, 0) << QByteArray();
    QTest::newRow("none per port") << configBytes(4, 6, 0, 0) << QByteArray();
    QTest::newRow("blank") << QByteArray(15, '\0') << QByteArray();
    // The record in this row and the next is valid; the refusal has to come from the reply, cut by
    // one byte here and carrying ack 3 there.
    QTest::newRow("short reply") << configBytes(4, 6, 12, 0)
                                 << QByteArray(R"({"kind":"short","by":1,"select":{"tag":"readHardwareScreenConfig"}})");
    QTest::newRow("refused reply") << configBytes(4, 6, 12, 0)
                                   << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"readHardwareScreenConfig"}})");
}

void TestHwScreenConfig::configurationsRefused()
{
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, fault);

    // A valid configuration first: a refused one afterwards leaves nothing of it.
    QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(PortA, 0), ScreenConfig, configBytes(2, 2, 2, 0)));
    HardwareScreenConfigOper oper;
    QVERIFY(read(&oper, &m_plain).isSuccess);
    QVERIFY(oper.getScreenData());

    QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(PortA, 0), ScreenConfig, config));
    // The fault is armed after the first, valid read, which sends a request with the same tag and
    // would otherwise run into it.
    if (!fault.isEmpty())
        QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);
    const HardwareOperResultEventArgs result = read(&oper, &m_plain);
    QVERIFY(!result.isSuccess);
    // These two codes are the same as for a good read, even for the short and the refused reply,
    // so a caller has to look at isSuccess to notice the refusal.
    QCOMPARE(result.commResult, 1);
    QCOMPARE(result.packageResult, 0);
    QVERIFY(!oper.isScreenConfigValid());
    QVERIFY(!oper.getScreenData());
}

void TestHwScreenConfig::rotationOfRotatingModels_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("dviX");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("rotation"); // per port: angle@centre, "s" for the whole screen

    // Two rows of four 100 x 50 cabinets, one port per row.
    QByteArray none(512, '\0');
    QTest::newRow("no rotation data") << none << QByteArray::fromHex("0000") << QByteArray() << true
                                      << "0:0@0,0 1:0@0,0";

    // Byte 0 marks the block as present and byte 3 marks a rotation of the whole screen. The angle
    // at 32 is in hundredths of a degree, 9050 being 90.5. The centre stored at 34 is not used:
    // the expected one is the middle of the 400 x 100 screen at 500, 500, so 500 + 200 = 700 and
    // 500 + 50 = 550.
    QByteArray whole(512, '\0');
    whole[0] = char(0xA8);
    whole[3] = char(0xA8);
    putU16(&whole, 32, 9050);
    putU32(&whole, 34, 1234567);
    QTest::newRow("whole screen") << whole << QByteArray::fromHex("0000") << QByteArray() << true
                                  << "0:90.5@700,550s 1:90.5@700,550s";

    // Without the whole-screen mark the ports have their own entries: enable bits at 1, validity
    // bytes from 16 on, and entries of 16 bytes from 48 on, with the angle first and then the
    // centre X and Y. A port's entry is taken if the port is both enabled and valid.
    QByteArray ports(512, '\0');
    ports[0] = char(0xA8);
    putU16(&ports, 1, 0x0007); // ports 0, 1 and 2 enabled
    ports[16] = char(0xA8);    // only port 0's entry is valid
    ports[18] = char(0xA8);
    putU16(&ports, 48, 4500);
    putU32(&ports, 50, 1500000);
    putU32(&ports, 54, 250000);
    putU16(&ports, 48 + 16, 1000); // port 1: not valid, not taken
    // The stored centre is in ten-thousandths of a pixel, and the DVI offset is taken off before
    // the screen position is added: 1500000 gives 150 - 100 + 500 = 550, and 250000 gives 25 - 0 +
    // 500 = 525. The offset is sent low byte first, so "6400" is 100.
    QTest::newRow("port 0, DVI offset 100") << ports << QByteArray::fromHex("6400") << QByteArray() << true
                                            << "0:45@550,525 1:0@0,0";
    // A reply that is too short does not end the chain here; the byte that came is used as the
    // offset, 7, giving 150 - 7 + 500 = 643. With both bytes the offset would be 0x0107, or 263.
    QTest::newRow("DVI reply of one byte")
        << ports << QByteArray::fromHex("0701")
        << QByteArray(R"({"kind":"short","size":1,"select":{"tag":"readDviOffsetX"}})") << true
        << "0:45@643,525 1:0@0,0";

    QByteArray noMask = ports;
    // The validity bytes and the entries are kept. Clearing the enable bits alone makes the whole
    // read fail instead of giving unrotated ports.
    putU16(&noMask, 1, 0);
    QTest::newRow("no port enabled") << noMask << QByteArray::fromHex("0000") << QByteArray() << false << "";
    QTest::newRow("rotation read refused")
        << ports << QByteArray::fromHex("0000")
        << QByteArray(R"({"kind":"reply","ack":5,"select":{"tag":"readRotationFlag"}})") << false << "";
}

void TestHwScreenConfig::rotationOfRotatingModels()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, dviX);
    QFETCH(QByteArray, fault);
    QFETCH(bool, success);
    QFETCH(QString, rotation);

    const RigTarget card = RigTarget::deviceSpace(PortB, 0);
    // Four cabinets per port divided by 4 columns is one row per port, which gives the two ports
    // named in the expected text.
    QVERIFY(m_proxy->rig()->poke(card, ScreenConfig, configBytes(2, 4, 4, 0, 100, 50)));
    QVERIFY(m_proxy->rig()->poke(card, 0x02000028, dviX));
    QVERIFY(m_proxy->rig()->poke(card, 0x0200002A, QByteArray::fromHex("0000")));
    QVERIFY(m_proxy->rig()->poke(card, 0x02700000, block));
    if (!fault.isEmpty())
        QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);

    HardwareScreenConfigOper oper;
    const HardwareOperResultEventArgs result = read(&oper, &m_rotating);
    QCOMPARE(result.isSuccess, success);
    QStringList asked;
    for (const RigLogEntry& e : m_proxy->rig()->log())
        asked << QStringLiteral("%1/%2").arg(e.request.address, 8, 16, QLatin1Char('0')).arg(e.request.length);
    // The order is record, DVI offset X, offset Y, rotation block. It holds for the failing rows
    // too, because what makes them fail is the last read.
    QCOMPARE(asked.join(' '), QStringLiteral("02100000/15 02000028/2 0200002a/2 02700000/512"));
    // A failed read is not asked for its screen, as rotationOf() uses the pointer without a check.
    if (success)
        QCOMPARE(rotationOf(oper.getScreenData()), rotation);
}

void TestHwScreenConfig::flagWriteInvalidates()
{
    const RigTarget card = RigTarget::deviceSpace(PortA, 0);
    QVERIFY(m_proxy->rig()->poke(card, ScreenConfig, configBytes(4, 6, 12, 0)));
    HardwareScreenConfigOper oper;
    QVERIFY(read(&oper, &m_plain).isSuccess);

    QSignalSpy written(&oper, &HardwareScreenConfigOper::screenConfigFlagWritten);
    // Drops the read above from the log, so that the single entry expected below is the write.
    m_proxy->rig()->clearLog();
    QCOMPARE(oper.setHardwareScreenConfigFlag(), 1);
    QVERIFY(written.wait(Bound));
    QCoreApplication::processEvents();
    QCOMPARE(written.count(), 1);
    QVERIFY(written.first().at(1).value<HardwareOperResultEventArgs>().isSuccess);
    const QVector<RigLogEntry> log = m_proxy->rig()->log();
    QCOMPARE(log.size(), 1);
    QVERIFY(log.first().request.isWrite());
    QCOMPARE(log.first().request.address, ScreenConfig);
    // Two bytes replace state and marker while the rest of the record stays. The read that follows
    // the write finds marker 0 instead of 0x55 and is refused.
    QCOMPARE(log.first().request.data, QByteArray::fromHex("5500"));
    QCOMPARE(log.first().request.tag, QStringLiteral("setHardwareScreenConfigFlag"));
    QCOMPARE(log.first().request.timeoutMs, 800);
    QVERIFY(!read(&oper, &m_plain).isSuccess);
    QVERIFY(!oper.isScreenConfigValid());

    // A refused flag write reports its codes.
    QVERIFY(m_proxy->rig()->armFault(
                QJsonDocument::fromJson(R"({"kind":"reply","ack":3,"select":{"op":"write"}})").object()) > 0);
    // Without this, first() below would still be the successful write from before.
    written.clear();
    QCOMPARE(oper.setHardwareScreenConfigFlag(), 1);
    QVERIFY(written.wait(Bound));
    const auto refused = written.first().at(1).value<HardwareOperResultEventArgs>();
    QVERIFY(!refused.isSuccess);
    QCOMPARE(refused.ackCode, 3);
}

// A start that is turned down returns 0 and must stay silent: no signal later and no request in
// the rig's log. The three cases are nothing set, a proxy without a device and a device without a
// proxy.
void TestHwScreenConfig::nothingStartsWithoutProxyOrDevice()
{
    HardwareScreenConfigOper oper;
    QSignalSpy spy(&oper, &HardwareScreenConfigOper::readScreenConfigComplete);
    QCOMPARE(oper.readHardwareScreenConfig(), 0);
    QCOMPARE(oper.setHardwareScreenConfigFlag(), 0);
    oper.setDevice(m_proxy.get(), nullptr);
    QCOMPARE(oper.readHardwareScreenConfig(), 0);
    oper.setDevice(nullptr, &m_plain);
    QCOMPARE(oper.readHardwareScreenConfig(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_proxy->rig()->log().isEmpty());

    // One read at a time.
    oper.setDevice(m_proxy.get(), &m_plain);
    QCOMPARE(oper.readHardwareScreenConfig(), 1);
    // No events run between the two calls, so the first read is still open. The second is turned
    // down without disturbing it, and a single signal comes.
    QCOMPARE(oper.readHardwareScreenConfig(), 0);
    QVERIFY(spy.wait(Bound));
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
}

void TestHwScreenConfig::refusedStepEndsTheChain_data()
{
    // Sends are counted from 1 and the record is the first, so 2 to 4 are the later steps of a
    // rotating model.
    QTest::addColumn<int>("refuseAt");
    QTest::newRow("DVI offset X") << 2;
    QTest::newRow("DVI offset Y") << 3;
    QTest::newRow("rotation block") << 4;
}

void TestHwScreenConfig::refusedStepEndsTheChain()
{
    QFETCH(int, refuseAt);
    QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(PortB, 0), ScreenConfig, configBytes(2, 4, 4, 0)));
    // The wrapper is declared before the operation that uses it, so it is destroyed after it. The
    // test calls setDevice() itself because read() would put the rig's own proxy in place.
    RefusingProxy proxy(m_proxy.get(), refuseAt);
    HardwareScreenConfigOper oper;
    oper.setDevice(&proxy, &m_rotating);
    QSignalSpy spy(&oper, &HardwareScreenConfigOper::readScreenConfigComplete);
    // The start still reports 1, since the first request is accepted. The refusal happens later in
    // the chain and can reach the caller only through the signal.
    QCOMPARE(oper.readHardwareScreenConfig(), 1);
    QVERIFY(spy.wait(Bound));
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QVERIFY(!spy.first().at(1).value<HardwareOperResultEventArgs>().isSuccess);
    // The refused send is counted as well, so equality means that no step was tried after it.
    QCOMPARE(proxy.sends(), refuseAt);
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
}

QTEST_GUILESS_MAIN(TestHwScreenConfig)
#include "tst_hwscreen_config.moc"
