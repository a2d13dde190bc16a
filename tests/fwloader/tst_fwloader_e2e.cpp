// Firmware upgrades through the real link: the client proxy on a thread of
// its own, HalvServerProvider as a process of its own, the sample packages
// made here. What a card holds afterwards is read back through the link as
// a program read-back reads it (header, then the data it announces) and
// from the rig's flash image.

#include "fixtures/ProxySettle.h"

#include "fixtures/FirmwareTestSupport.h"
#include "fixtures/ServerLinkSupport.h"

#include "LoadProgramAccessor.h"
#include "NLoadprogram.h"

#include "PackageRequestReadData.h"
#include "RequestLane.h"
#include "Rig.h"
#include "RigTarget.h"
#include "SpecialPackageRequest.h"

#include <QJsonArray>

#include <atomic>
#include <memory>

using namespace FirmwareTest;
using Kv::Load::NLoadprogram;
using Kv::NCDEFINE::load_DeviceBase;
using Kv::NCDEFINE::ST_DATAPROCESS;

namespace {

// Limit in milliseconds for one wait; a wait ends as soon as its condition holds.
constexpr int Bound = 30000;
// Port and CardCount must agree with the first port and its chain in rigText().
const QString Port = QStringLiteral("COM5");
const int CardCount = 2;

// The address becomes eight hex digits with leading zeros: CardMcuArea is written as "0x09000000".
QJsonObject blob(const QString& target, quint32 address, const QByteArray& bytes)
{
    return QJsonObject{{QStringLiteral("target"), target},
                       {QStringLiteral("addr"), QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'))},
                       {QStringLiteral("hex"), QString::fromLatin1(bytes.toHex())}};
}

// Card 1 gives "COM5|0|0|1"; the sending device itself is addressed by the shorter "COM5|0".
QString cardTarget(int card)
{
    return QStringLiteral("%1|0|0|%2").arg(Port).arg(card);
}

// What the cards hold before the first upgrade.
QByteArray oldCardFpga() { return programImage(900, QByteArray::fromHex("01000001"), "old FPGA", 1); }
// The old images differ in length, version and seed, so a mix-up of areas shows in a comparison.
QByteArray oldCardMcu() { return programImage(400, QByteArray::fromHex("01000002"), "old MCU", 2); }
QByteArray oldDeviceFpga() { return programImage(1500, QByteArray::fromHex("01000003"), "old sender FPGA", 3); }

// Both cards and the sender on COM5 start with old programs, check bytes included. The sender on
// COM6 gets none, but its model reboots silently for 1500 ms on a write to 0x04080000, the
// RestartRegister of devicePackage(). The COM5 model has no such action, so the same package ends
// there without an outage.
QByteArray rigText()
{
    QJsonArray blobs;
    for (int c = 0; c < CardCount; ++c) {
        blobs << blob(cardTarget(c), CardFpgaArea, withCheck(oldCardFpga()));
        blobs << blob(cardTarget(c), CardMcuArea, withCheck(oldCardMcu()));
    }
    blobs << blob(Port + QStringLiteral("|0"), DeviceFpgaArea, withCheck(oldDeviceFpga()));
    QJsonObject root = QJsonDocument::fromJson(R"({
      "server": { "version": "2.5.1", "enumerateMs": 20 },
      "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 2 },
                  "scr": { "kind": "sender", "modelId": "0x0101", "ports": 2,
                           "actions": [ { "addr": "0x04080000", "kind": "reboot", "reply": "silent",
                                          "rebootMs": 1500 } ] },
                  "rc": { "kind": "receiver", "modelId": "0x4509" } },
      "ports": [ { "name": "COM5", "maxPacket": 1024, "firstSN": "SN-5",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] } ] },
                 { "name": "COM6", "maxPacket": 1024, "firstSN": "SN-6",
                   "devices": [ { "model": "scr" } ] } ]
    })")
                           .object();
    root.insert(QStringLiteral("blobs"), blobs);
    return QJsonDocument(root).toJson();
}

// Names only card 0. The files of cardPackage() are marked for broadcast, which is why upgrade()
// expects the new programs in both cards.
load_DeviceBase cardDevice()
{
    load_DeviceBase d;
    d.commPortName = Port;
    d.deviceIndex = 0;
    d.portIndex = 0;
    d.scannerIndex = 0;
    d.modelId = 0x4509;
    return d;
}

load_DeviceBase sendingDevice()
{
    load_DeviceBase d;
    d.commPortName = Port;
    d.deviceIndex = 0;
    d.modelId = 0x0101;
    return d;
}

// What one load reported. The -1 values remain when nothing was received, and results is a list so
// that a missing or repeated result is visible.
struct Outcome
{
    int started = -1;
    QList<bool> results;
    int code = -1;
    QMap<int, int> hundreds; // file index -> progress records at 100
};

} // namespace

class TestFwLoaderE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void upgrade_data();
    void upgrade();
    void failureKeepsTheImage_data();
    void failureKeepsTheImage();
    void handshakeWaitsOutTheRestart_data();
    void handshakeWaitsOutTheRestart();

private:
    Outcome load(const QString& dir, const load_DeviceBase& device, bool fast);
    // The program at address of a card (or the sending device): its header,
    // then the data length the header announces, in 512-byte reads.
    QByteArray readBack(int deviceType, int card, quint32 address);
    QByteArray flashImage(const RigTarget& target, quint32 address, int length,
                          RigStore::Image image = RigStore::Flash);
    // Only makes up a new path per call; writePackage() creates the folder. Separate folders keep
    // the files of one row out of the next.
    QString newFolder()
    {
        static int n = 0;
        return m_env.filePath(QStringLiteral("package%1").arg(++n));
    }

    // Members are destroyed in reverse order: the link first, then the server process, then the
    // environment it was started with.
    ServerLink::Environment m_env;
    ServerLink::ServerProcess m_server;
    ServerLink::ProxyOnThread m_link;
    // What the cards and the sending device hold now.
    QByteArray m_cardFpga = oldCardFpga();
    // upgrade() replaces these after a successful load, and failureKeepsTheImage() compares
    // against whatever is current. It thus works after the upgrades as well as on its own with the
    // old images.
    QByteArray m_cardMcu = oldCardMcu();
    QByteArray m_deviceFpga = oldDeviceFpga();
};

void TestFwLoaderE2e::initTestCase()
{
    QVERIFY(m_env.setUp());
    // The rig description must be written before the server starts with this environment.
    QVERIFY(m_env.writeRig(rigText()));
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    QVERIFY(m_link.start());
    // The equipment table fills some time after the link has started, and requests to COM5 need
    // the port to be there.
    QVERIFY(QTest::qWaitFor([&] { return m_link.proxy()->EquipmentTable().contains(Port); }, Bound));
    // Proves rig, server and link before any upgrade: 256 + 900 = 1156 bytes, fetched in reads of
    // 256, 512 and 388.
    QCOMPARE(readBack(1, 1, CardFpgaArea), m_cardFpga);
}

void TestFwLoaderE2e::cleanupTestCase()
{
    // The client stops first, so it never talks to a killed server.
    m_link.stop();
    m_server.kill();
}

// Runs one update to its end and collects its signals. A return value of 4 from update() is the
// only one after which a result is awaited; with any other value the call goes straight to
// settling the open requests.
Outcome TestFwLoaderE2e::load(const QString& dir, const load_DeviceBase& device, bool fast)
{
    Outcome out;
    // Declared after out, so it is destroyed first and its handlers cannot write to a dead
    // Outcome.
    NLoadprogram loader(m_link.proxy());
    loader.accessor()->setFastPolling(fast);
    connect(&loader, &NLoadprogram::signal_upDataResult, &loader, [&](bool ok) {
        out.results << ok;
        out.code = int(loader.lastResultCode());
    });
    connect(&loader, &NLoadprogram::signal_upDatePercent, &loader, [&](ST_DATAPROCESS p) {
        // Counts only records at exactly 100, which lets upgrade() demand one completion per file.
        if (p.percent == 100.0)
            ++out.hundreds[p.currentFileIndex];
    });
    loader.setUpdataDevList({device});
    out.started = loader.update(dir);
    if (out.started == 4 && !QTest::qWaitFor([&] { return !out.results.isEmpty(); }, Bound))
        qWarning("the load did not end");
    // No second result comes.
    if (!ProxySettle::settle(m_link.proxy(), Bound))
        qWarning("requests are still out");
    return out;
}

// The first read takes the 256-byte header, whose little-endian length sets the total. For 3011
// data bytes the total is 3267: 256, five times 512, then 451. The two check bytes lie beyond the
// total, so the result compares with a programImage() without withCheck(). A failure or timeout
// returns an empty array, which equals no expected image.
QByteArray TestFwLoaderE2e::readBack(int deviceType, int card, quint32 address)
{
    QObject owner;
    auto* lane = new RequestLane(m_link.proxy(), &owner);
    QByteArray image;
    bool failed = false;
    qint64 total = -1;
    while (!failed && (total < 0 || image.size() < total)) {
        const int length = total < 0 ? 256 : int(qMin<qint64>(512, total - image.size()));
        const quint32 at = address + quint32(image.size());
        // The address travels as two 16-bit halves: the second read of CardFpgaArea, at
        // 0x08000100, is sent as 0x0800 and 0x0100.
        auto* read = new PackageRequestReadData(Port, 0xFE, 0, uchar(deviceType), 0, ushort(card), ushort(at >> 16),
                                                ushort(at & 0xFFFF), 0, 3000, QStringLiteral("readBack"), length);
        bool done = false;
        lane->send(read, [&](const RequestReply& reply) {
            done = true;
            auto* data = dynamic_cast<PackageRequestReadData*>(reply.package);
            // A reply of the wrong size ends the read-back, since the next address is derived from
            // the bytes gathered so far.
            if (!reply.succeeded() || !data || data->data().size() != length) {
                failed = true;
                return;
            }
            image += data->data();
        });
        if (!QTest::qWaitFor([&] { return done; }, Bound))
            return QByteArray();
        // Done once, after the first read; the size check above guarantees that the length field
        // is present.
        if (total < 0 && !failed)
            total = 256 + qint64(qFromLittleEndian<quint32>(image.constData()));
    }
    return failed ? QByteArray() : image;
}

// Looks at the rig's stored state instead of asking a card. The server is told to flush, its state
// file is copied, and a second Rig in this process reads the copy, so it never works on the
// server's own file. Any failing step gives an empty array.
QByteArray TestFwLoaderE2e::flashImage(const RigTarget& target, quint32 address, int length, RigStore::Image image)
{
    if (m_server.control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}) != 1)
        return QByteArray();
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("state.json"));
    if (!QFile::copy(m_env.statePath(), copy))
        return QByteArray();
    Rig rig;
    if (!rig.load(m_env.rigPath()) || !rig.attachStateFile(copy))
        return QByteArray();
    return rig.peek(target, address, length, image);
}

void TestFwLoaderE2e::upgrade_data()
{
    QTest::addColumn<bool>("cards");
    QTest::addColumn<bool>("fast");
    QTest::newRow("receiving cards, normal polling") << true << false;
    QTest::newRow("receiving cards, high-speed") << true << true;
    QTest::newRow("sending card, normal polling") << false << false;
    QTest::newRow("sending card, high-speed") << false << true;
}

void TestFwLoaderE2e::upgrade()
{
    QFETCH(bool, cards);
    QFETCH(bool, fast);
    static int seed = 10;
    // Changes length and contents from row to row, so an image left by the previous row cannot
    // pass for the new one. The first row has seed 11 and FPGA data of 3011 bytes.
    ++seed;
    const QString dir = newFolder();
    if (cards) {
        const QByteArray fpga = programImage(3000 + quint32(seed), QByteArray::fromHex("02000001"), "new FPGA", seed);
        const QByteArray mcu = programImage(1100 + quint32(seed), QByteArray::fromHex("02000002"), "new MCU", seed + 50);
        QVERIFY(writePackage(dir, cardPackage(),
                             {{QStringLiteral("FPGA.dat"), withCheck(fpga)}, {QStringLiteral("MCU.dat"), withCheck(mcu)}}));
        const Outcome o = load(dir, cardDevice(), fast);
        QCOMPARE(o.started, 4);
        QCOMPARE(o.results, QList<bool>{true});
        QCOMPARE(o.hundreds, (QMap<int, int>{{0, 1}, {1, 1}}));
        // Updated only once the load has reported success, before the read-backs that check it.
        m_cardFpga = fpga;
        m_cardMcu = mcu;
        for (int c = 0; c < CardCount; ++c) {
            QCOMPARE(readBack(1, c, CardFpgaArea), fpga);
            QCOMPARE(readBack(1, c, CardMcuArea), mcu);
        }
        QCOMPARE(flashImage(RigTarget::cardSpace(Port, 0, 0, 1), CardMcuArea, mcu.size()), mcu);
    } else {
        const QByteArray fpga = programImage(5000 + quint32(seed), QByteArray::fromHex("03000001"), "new sender FPGA", seed);
        QVERIFY(writePackage(dir, devicePackage(), {{QStringLiteral("SenderFPGA.dat"), withCheck(fpga)}}));
        const Outcome o = load(dir, sendingDevice(), fast);
        QCOMPARE(o.started, 4);
        QCOMPARE(o.results, QList<bool>{true});
        QCOMPARE(o.hundreds, (QMap<int, int>{{0, 1}}));
        m_deviceFpga = fpga;
        QCOMPARE(readBack(0, 0, DeviceFpgaArea), fpga);
        QCOMPARE(flashImage(RigTarget::deviceSpace(Port, 0), DeviceFpgaArea, fpga.size()), fpga);
        // The lengths the device was told: all files, before this one, this one.
        QByteArray lengths(16, '\0');
        // With a single file the total and the file's own length are equal, and bytes 4 to 11 stay
        // zero as nothing precedes it. Seed 13 gives 256 + 5013 + 2 = 5271, check bytes included.
        qToLittleEndian<quint32>(quint32(fpga.size() + 2), lengths.data());
        qToLittleEndian<quint32>(quint32(fpga.size() + 2), lengths.data() + 12);
        // Read from the Ram image, not the default flash image.
        QCOMPARE(flashImage(RigTarget::deviceSpace(Port, 0), LengthRegister, 16, RigStore::Ram), lengths);
    }
}

void TestFwLoaderE2e::failureKeepsTheImage_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("started");
    QTest::addColumn<QList<bool>>("results");
    QTest::addColumn<int>("code");

    QTest::newRow("silent card") << "silent" << 4 << QList<bool>{false} << 4;
    QTest::newRow("special packet refused") << "special" << 4 << QList<bool>{false} << 9;
    // update() itself refuses the package, so no result signal follows and the code keeps its
    // initial -1.
    QTest::newRow("corrupt Config.xml") << "corrupt" << 2 << QList<bool>{} << -1;
    QTest::newRow("undecryptable file") << "undecryptable" << 4 << QList<bool>{false} << 3;
    QTest::newRow("file name ../x") << "parent" << 4 << QList<bool>{false} << 3;
}

void TestFwLoaderE2e::failureKeepsTheImage()
{
    QFETCH(QString, fault);
    QFETCH(int, started);
    QFETCH(QList<bool>, results);
    QFETCH(int, code);

    const QString dir = newFolder();
    Package p = cardPackage();
    if (fault == QLatin1String("parent"))
        p.files[0].fileName = QStringLiteral("../x");
    const QByteArray fpga = programImage(4000, QByteArray::fromHex("09000001"), "never", 77);
    QVERIFY(writePackage(dir, p,
                         {{QStringLiteral("FPGA.dat"), withCheck(fpga)}, {QStringLiteral("MCU.dat"), withCheck(fpga)}}));
    // Puts a properly encrypted file where "../x" leads from the package folder. The "parent" row
    // therefore has to fail because of the name, not because the file is absent.
    QVERIFY(writeEncrypted(m_env.filePath(QString()), QStringLiteral("x"), withCheck(fpga)));
    if (fault == QLatin1String("corrupt"))
        QVERIFY(writeFile(dir + QStringLiteral("/Config.xml"), QByteArray("<DataPackage><FileInfo><CommandConfig>")));
    // Only the second file is spoilt, yet the FPGA program must stay as well. The load thus has to
    // notice the bad file before it saves the first one.
    if (fault == QLatin1String("undecryptable"))
        QVERIFY(writeFile(dir + QStringLiteral("/MCU.dat"), QByteArray(100, 'u')));
    // Silences the third data packet once. The image has 256 + 4000 + 2 = 4258 bytes, more than
    // four packets of 1024, so the gap falls inside the first file, ahead of its save.
    if (fault == QLatin1String("silent"))
        QVERIFY(m_server.arm(R"({"kind": "silence", "select": {"tag": "SendFileData_Tag"}, "nth": 3, "count": 1})") > 0);
    // Holds a special packet sequence with id 9 open during the load, so the package's own
    // sequence, id 8, is refused. It is declared outside the condition because the same object
    // must end the sequence afterwards.
    SpecialPackageRequest other(9, 5000);
    if (fault == QLatin1String("special")) {
        int answer = 0;
        QVERIFY(m_link.proxy()->SendStartRequestSpecialPacke(&other, &answer));
    }

    // Swallows one warning of any text and also demands it: Qt Test fails the row if none comes.
    // Each kind of failure must therefore be logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    const Outcome o = load(dir, cardDevice(), true);
    // Ended before the comparisons, because a failing QCOMPARE returns at once and would leave the
    // sequence open for the following rows.
    if (fault == QLatin1String("special")) {
        int answer = 0;
        QVERIFY(m_link.proxy()->SendEndRequestSpecialPacke(&other, &answer));
    }
    QCOMPARE(o.started, started);
    QCOMPARE(o.results, results);
    QCOMPARE(o.code, code);
    // The sequence never reached the save of a whole image: the programs stay.
    for (int c = 0; c < CardCount; ++c) {
        QCOMPARE(readBack(1, c, CardFpgaArea), m_cardFpga);
        QCOMPARE(readBack(1, c, CardMcuArea), m_cardMcu);
    }
}

void TestFwLoaderE2e::handshakeWaitsOutTheRestart_data()
{
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<bool>("ok");

    // The card on COM6 answers nothing for 1.5 s after its restart; its port
    // leaves the equipment table meanwhile.
    QTest::newRow("reconnects until the port is back") << 300 << 15 << true;
    // Two attempts with 20 ms each are over after about 40 ms, far inside the 1500 ms restart,
    // while 15 times 300 ms, or 4500 ms, outlasts it.
    QTest::newRow("gives up while it restarts") << 20 << 2 << false;
}

void TestFwLoaderE2e::handshakeWaitsOutTheRestart()
{
    QFETCH(int, waitMs);
    QFETCH(int, attempts);
    QFETCH(bool, ok);
    const QString restarting = QStringLiteral("COM6");
    // Back from an earlier restart before the next one: connected again,
    // each connect waited for to its end, until the table holds the port.
    std::atomic<int> connected{0};
    // A direct connection runs the handler in the emitting thread, and the proxy has a thread of
    // its own, hence the atomic counter.
    const QMetaObject::Connection counting = connect(
        m_link.proxy(), &IPaxServerBaseProxy::CompleteConnectAllController, this,
        [&connected](void*, EventArgs*) { ++connected; }, Qt::DirectConnection);
    const bool back = QTest::qWaitFor(
        [&] {
            // Taken before the connect call, so a completion that arrives before the call returns
            // still counts.
            const int before = connected;
            return m_link.proxy()->ConnectController() && QTest::qWaitFor([&] { return connected > before; }, Bound)
                   && m_link.proxy()->EquipmentTable().contains(restarting);
        },
        Bound);
    // The handler writes to a local variable, so it must be gone before the function can return,
    // including through the QVERIFY below.
    disconnect(counting);
    QVERIFY(back);

    static int seed = 40;
    ++seed;
    const QString dir = newFolder();
    const QByteArray fpga = programImage(2000 + quint32(seed), QByteArray::fromHex("03000009"), "restarted", seed);
    Package p = devicePackage();
    // The last end command is the handshake; its wait time and number of attempts decide whether
    // it outlasts the restart.
    p.end.last().waitTime = waitMs;
    p.end.last().executeTimes = attempts;
    QVERIFY(writePackage(dir, p, {{QStringLiteral("SenderFPGA.dat"), withCheck(fpga)}}));
    load_DeviceBase device = sendingDevice();
    device.commPortName = restarting;
    if (!ok)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    const Outcome o = load(dir, device, true);
    QCOMPARE(o.started, 4);
    QCOMPARE(o.results, QList<bool>{ok});
    if (!ok)
        QCOMPARE(o.code, int(Kv::NCDEFINE::Load_StepDone));
    // The image was saved before the restart either way.
    QCOMPARE(flashImage(RigTarget::deviceSpace(restarting, 0), DeviceFpgaArea, fpga.size() + 2), withCheck(fpga));
}

// No widgets are used, but the waits need the event loop of a core application.
QTEST_GUILESS_MAIN(TestFwLoaderE2e)
#include "tst_fwloader_e2e.moc"
