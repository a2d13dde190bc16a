// The monitoring rig (rigs/monitor.json) through the real link: every
// live state the monitoring views show is set through the server's control
// window at run time, and the registers the monitor server's pollers read
// give it back through the client proxy, before and after.

#include "fixtures/RigFileSupport.h"
#include "fixtures/ServerLinkSupport.h"

#include "PackageRequestReadData.h"
#include "PaxServerMessageProxy.h"

#include <QJsonArray>

#include <memory>

using namespace ServerLink;

namespace {

// The description as the build lays it out, its blobs named by absolute paths.
QByteArray monitorRigText()
{
    QJsonObject rig;
    // A rig that cannot be read becomes an empty text, which initTestCase() turns into a failure.
    if (!RigFileSupport::readWithBlobPaths(QStringLiteral(HALVRIG_RIGS_DIR "/"), QStringLiteral("monitor.json"), &rig))
        return QByteArray();
    return QJsonDocument(rig).toJson();
}

// Text that does not parse gives an empty object without any error, so a typing slip in a row
// shows up only when the command is sent.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

// What one read gives: the bytes, or empty with the link's result.
struct ReadResult
{
    // Stays -1 when the request was not sent or no completion came in time.
    int comm = -1;
    QByteArray data;
};

// The rig is written once, but the server restarts for every test and every data row, so a state
// set or a fault armed in one row is gone in the next.
class TestServerLinkMonitorRig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tableOfTheRig();
    void liveStateByControl_data();
    void liveStateByControl();

private:
    ReadResult read(const QString& port, int device, int deviceType, int output, int card, quint32 address,
                    int length);

    Environment m_env;
    ServerProcess m_server;
    std::unique_ptr<PaxServerMessageProxy> m_proxy;
    QObject m_context;
};

void TestServerLinkMonitorRig::initTestCase()
{
    QVERIFY(m_env.setUp());
    const QByteArray rig = monitorRigText();
    QVERIFY(!rig.isEmpty());
    // Has to happen before init() starts the first server, which is meant to run with this rig.
    QVERIFY(m_env.writeRig(rig));
}

void TestServerLinkMonitorRig::init()
{
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    m_proxy = std::make_unique<PaxServerMessageProxy>();
    m_proxy->Initalize();
    QString version;
    QVERIFY(m_proxy->Register(QString(), &version));
}

void TestServerLinkMonitorRig::cleanup()
{
    // Empty if init() stopped before creating the proxy. The client ends first, while its server
    // still runs.
    if (m_proxy)
        m_proxy->Terminate();
    m_proxy.reset();
    m_server.kill();
}

// Sends one read and waits for its completion. The address is split into two 16-bit halves:
// 0x0A000020 goes out as 0x0A00 and 0x0020.
ReadResult TestServerLinkMonitorRig::read(const QString& port, int device, int deviceType, int output, int card,
                                          quint32 address, int length)
{
    // Local to the call, so a count of 1 can only mean this request.
    Completions done;
    auto* request = new PackageRequestReadData(port, 0xFE, uchar(device), uchar(deviceType), uchar(output),
                                               ushort(card), ushort(address >> 16), ushort(address & 0xFFFF), 0, 1000,
                                               QStringLiteral("MonitorRig"), length);
    // Watched before it is sent, so the completion cannot be missed.
    done.watch(request, &m_context);
    ReadResult result;
    if (!m_proxy->SendRequestReadData(request))
        return result;
    // The request itself gives up after 1000 ms, well inside this wait; a silent device is thus
    // reported as a timeout completion, which the rows with an empty `after` rely on.
    if (!QTest::qWaitFor([&done] { return done.count() == 1; }, 15000))
        return result;
    const Completion c = done.all().first();
    result.comm = c.comm;
    // Data is kept only from a good read, so a comparison with expected bytes also fails when the
    // link did.
    if (c.comm == int(CommResults::ok))
        result.data = c.data;
    return result;
}

// The equipment table: the 16-port card, the pair and the video processor.
void TestServerLinkMonitorRig::tableOfTheRig()
{
    const EquipmentTableMap table = m_proxy->equipmentTable();
    QCOMPARE(table.keys(), (QStringList{QStringLiteral("COM5"), QStringLiteral("COM6"),
                                        QStringLiteral("net/192.168.0.10,5200")}));
    QCOMPARE(table.value(QStringLiteral("COM5"))->moduleID(), ushort(0x6106));
    QCOMPARE(table.value(QStringLiteral("COM6"))->moduleID(), ushort(0x0101));
    QCOMPARE(table.value(QStringLiteral("COM6"))->equipTypeCount(), 2);
    QCOMPARE(table.value(QStringLiteral("net/192.168.0.10,5200"))->moduleID(), ushort(0x1103));
    // The card pair's roles, the processor's dual-link DVI input and its sub-input signals.
    QCOMPARE(read(QStringLiteral("COM6"), 0, 0, 0, 0, 0x0200009D, 1).data, QByteArray::fromHex("5a"));
    // Same port and register as the line before; only the device number tells the two cards of the
    // pair apart.
    QCOMPARE(read(QStringLiteral("COM6"), 1, 0, 0, 0, 0x0200009D, 1).data, QByteArray::fromHex("a5"));
    QCOMPARE(read(QStringLiteral("net/192.168.0.10,5200"), 0, 0, 0, 0, 0x0220002D, 1).data, QByteArray::fromHex("50"));
    QCOMPARE(read(QStringLiteral("net/192.168.0.10,5200"), 0, 0, 0, 0, 0x0200004D, 1).data, QByteArray::fromHex("14"));
    // The 16-port card's software space: the screen and the port backup table.
    QCOMPARE(read(QStringLiteral("COM5"), 0, 0, 0, 0, 0x05000000, 4).data, QByteArray("KDSD"));
    QCOMPARE(read(QStringLiteral("COM5"), 0, 0, 0, 0, 0x05065000, 4).data, QByteArray("REDU"));
    // Receiving cards with and without a monitor card.
    QCOMPARE(read(QStringLiteral("COM6"), 0, 1, 0, 1, 0x0A000020, 1).data, QByteArray::fromHex("ff"));
    QCOMPARE(read(QStringLiteral("COM6"), 0, 1, 1, 0, 0x0A000020, 1).data, QByteArray::fromHex("00"));
}

// The target text names port, device, output and card, matching the columns; rows for a sending
// device stop after the device and use type 0. Worked values: 70 degrees is 140 half degrees,
// 0x8C; 1500 rpm is 30 steps, 0x1E, and 0x9E with the valid bit; 4.5 V is 45 steps, 0x2D, and 0xAD
// with it.
void TestServerLinkMonitorRig::liveStateByControl_data()
{
    QTest::addColumn<QJsonObject>("command");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("card");
    // Qt Test checks each value against its column's type, hence the u suffix on the addresses
    // below.
    QTest::addColumn<uint>("address");
    // Also sets how many bytes are read: "9e9e9e9e" asks for four.
    QTest::addColumn<QByteArray>("before"); // hex
    QTest::addColumn<QByteArray>("after");  // hex; empty: the read times out

    const QString card16 = QStringLiteral("COM5");
    // Temperature: flags, then half degrees (32.5 described, 70 told).
    QTest::newRow("a cabinet at 70 degrees")
        << object(R"({"cmd":"status","target":"COM5|0|0|0","status":{"temperature":70}})") << card16 << 0 << 1 << 0
        << 0 << 0x0A000000u << QByteArray("8041") << QByteArray("808c");
    // Fans: valid bit and 50 rpm steps.
    QTest::newRow("a stopped fan")
        << object(R"({"cmd":"status","target":"COM5|0|1|0","status":{"monitorCard":{"fans":[0,1500,1500,1500]}}})")
        << card16 << 0 << 1 << 1 << 0 << 0x0A00002Bu << QByteArray("9e9e9e9e") << QByteArray("809e9e9e");
    QTest::newRow("an open door")
        << object(R"({"cmd":"status","target":"COM5|0|2|0","status":{"monitorCard":{"door":true}}})") << card16 << 0
        << 1 << 2 << 0 << 0x0A000041u << QByteArray("00") << QByteArray("01");
    // Supplies: valid bit and 0.1 V steps.
    QTest::newRow("a supply at 4.5 V")
        << object(R"({"cmd":"status","target":"COM5|0|3|0","status":{"monitorCard":{"supplies":[4.5,5,5,5,5,5,5,5]}}})")
        << card16 << 0 << 1 << 3 << 0 << 0x0A000030u << QByteArray("b2b2") << QByteArray("adb2");
    QTest::newRow("an input without signal")
        << object(R"({"cmd":"status","target":"COM5|0","status":{"signal":false}})") << card16 << 0 << 0 << 0 << 0
        << 0x02000017u << QByteArray("01") << QByteArray("00");
    // Two bits per output, 2 = redundant: output 2 in bits 4-5.
    QTest::newRow("a redundant port")
        << object(R"({"cmd":"status","target":"COM5|0","status":{"redundant":[2]}})") << card16 << 0 << 0 << 0 << 0
        << 0x0200001Eu << QByteArray("00") << QByteArray("20");
    // The receiving card still answers here and reports 00, unlike in the next row, where nothing
    // answers at all.
    QTest::newRow("a monitor card gone")
        << object(R"({"cmd":"status","target":"COM5|0|5|0","status":{"monitorCard":false}})") << card16 << 0 << 1
        << 5 << 0 << 0x0A000020u << QByteArray("ff") << QByteArray("00");
    QTest::newRow("a receiving card silent")
        << object(R"({"cmd":"arm","fault":{"kind":"dead","select":{"target":"COM5|0|4|0"}}})") << card16 << 0 << 1
        << 4 << 0 << 0x0A000020u << QByteArray("ff") << QByteArray();
    // Silences the whole second device of the pair, using the role register that tableOfTheRig()
    // reads as well.
    QTest::newRow("a device gone")
        << object(R"({"cmd":"arm","fault":{"kind":"dead","select":{"target":"COM6|1"}}})") << QStringLiteral("COM6")
        << 1 << 0 << 0 << 0 << 0x0200009Du << QByteArray("a5") << QByteArray();
}

void TestServerLinkMonitorRig::liveStateByControl()
{
    QFETCH(QJsonObject, command);
    QFETCH(QString, port);
    QFETCH(int, device);
    QFETCH(int, deviceType);
    QFETCH(int, output);
    QFETCH(int, card);
    QFETCH(uint, address);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const int length = int(QByteArray::fromHex(before).size());

    // This first read shows that the described state is in place, so the later difference can only
    // come from the command.
    ReadResult r = read(port, device, deviceType, output, card, address, length);
    QCOMPARE(r.comm, int(CommResults::ok));
    // toHex() writes lower-case digits, so the columns have to do the same.
    QCOMPARE(r.data.toHex(), before);

    // The second read follows without a pause: the command must be in force once control()
    // returns.
    QVERIFY(m_server.control(command) > 0);
    r = read(port, device, deviceType, output, card, address, length);
    if (after.isEmpty()) {
        // Silence has to end in the link's timeout; any other failure does not count.
        QCOMPARE(r.comm, int(CommResults::timeout));
    } else {
        QCOMPARE(r.comm, int(CommResults::ok));
        QCOMPARE(r.data.toHex(), after);
    }
}

QTEST_MAIN(TestServerLinkMonitorRig)
#include "tst_serverlink_monitorrig.moc"
