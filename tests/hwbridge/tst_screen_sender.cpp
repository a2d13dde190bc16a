// The screen data sender against the simulated rig: which steps a device
// gets, the registers and bytes of every step, the write zones, the change
// detection, and how every send ends with exactly one report.

#include "CabinetInfo.h"
#include "ChangeCabinetManager.h"
#include "DeviceBaseInfo.h"
#include "HardwareOperResultEventArgs.h"
#include "ScreenDataSender.h"

#include "LinkSettings.h"
#include "Rig.h"
#include "RigTestProxy.h"

#include <QFile>
#include <QJsonDocument>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int Bound = 20000;
const QString Turning = QStringLiteral("net/10.0.0.9,1"); // model 0x1104: turns cabinets
const QString Plain = QStringLiteral("COM3");             // model 0x0101

QJsonObject rigDescription()
{
    return QJsonDocument::fromJson(R"({
      "models": { "turning": { "kind": "sender", "modelId": "0x1104", "ports": 16 },
                  "plain": { "kind": "sender", "modelId": "0x0101", "ports": 16 } },
      "ports": [ { "name": "net/10.0.0.9,1", "maxPacket": 1024, "devices": [ { "model": "turning" } ] },
                 { "name": "COM3", "maxPacket": 1024, "devices": [ { "model": "plain" } ] } ]
    })")
        .object();
}

// Serves two purposes: byNumber() picks the expected labels from it, and sentLabels() uses it to
// tell steps from other writes. A label missing here is invisible to both, so a step under it
// would go unnoticed.
const QStringList AllLabels{ScreenDataSender::LabelDviInfo,          ScreenDataSender::LabelPortData,
                            ScreenDataSender::LabelCardCount,        ScreenDataSender::LabelRotateCmdFlag,
                            ScreenDataSender::LabelPortRotateEnable, ScreenDataSender::LabelZoneCount,
                            ScreenDataSender::LabelDistribute,       ScreenDataSender::LabelScannerBoardRotate,
                            ScreenDataSender::LabelRotateEnable,     ScreenDataSender::LabelRotateCalculate,
                            ScreenDataSender::LabelComplexScreenFlag, ScreenDataSender::LabelScannerBoardLoad,
                            ScreenDataSender::LabelScanBoardSize};

// Step numbers as the steps' labels begin.
QStringList byNumber(const QStringList& numbers)
{
    // The result follows the order of the numbers given, then the order of AllLabels, and is
    // compared with the order of sending. A letter must follow the number, so that "1" does not
    // also pick a label beginning with "10".
    QStringList labels;
    for (const QString& n : numbers) {
        for (const QString& label : AllLabels) {
            if (label.startsWith(n) && label.at(n.size()).isLetter())
                labels << label;
        }
    }
    return labels;
}

struct Outcome
{
    int calls = 0;
    HardwareOperResultEventArgs result;
    void* sender = nullptr;
    ScreenDataSender* toDelete = nullptr; // deleted inside the callback, as its owners do
};

// Counts the report and copies the result before the sender is deleted, so nothing is read from
// the sender's side afterwards. toDelete is cleared as well: a test can see the deletion by it,
// and a second report would not delete again. Deleting here means that the sender may not touch
// its own members once it has called back.
void onResult(void* sender, HardwareOperResultEventArgs* result, void* context)
{
    auto* outcome = static_cast<Outcome*>(context);
    ++outcome->calls;
    outcome->result = *result;
    outcome->sender = sender;
    if (outcome->toDelete == sender) {
        delete outcome->toDelete;
        outcome->toDelete = nullptr;
    }
}

struct Cabinets
{
    std::vector<std::unique_ptr<CabinetInfo>> owned;
    QList<CabinetInfo*> list;

    // Without a centre the middle of the rectangle at (x, y) is used: 100 x 64 at (128, 0) turns
    // about (178, 32). The default is recognised by its negative x alone, so a centre left of 0
    // cannot be asked for.
    CabinetInfo* add(const DeviceBaseInfo& device, int port, int connect, double x, double y, unsigned w,
                     unsigned h, double angle = 0, QPointF centre = QPointF(-1, -1))
    {
        auto cabinet = std::make_unique<CabinetInfo>();
        DeviceBaseInfo copy(device);
        cabinet->setDeviceinfo(&copy);
        cabinet->setUnPortID(static_cast<signed char>(port));
        cabinet->setUnConnectID(static_cast<unsigned short>(connect));
        cabinet->setPositionX(x);
        cabinet->setPositionY(y);
        cabinet->setWidth(w);
        cabinet->setHeight(h);
        cabinet->setRotationAngle(float(angle));
        cabinet->setRotationCenter(centre.x() < 0 ? QPointF(x + w / 2.0, y + h / 2.0) : centre);
        owned.push_back(std::move(cabinet));
        list.append(owned.back().get());
        return owned.back().get();
    }
};

struct Write
{
    QString tag;
    quint32 address = 0;
    int port = 0;
    QByteArray data;
};

// tag | register | output port | bytes, as the fixture files write them.
QList<Write> readFixture(const QString& name)
{
    QFile file(QStringLiteral(TESSMATE_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("fixture %s missing", qPrintable(name));
    QList<Write> writes;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split('|');
        if (fields.size() != 4)
            qFatal("fixture line broken: %s", qPrintable(line));
        Write w;
        w.tag = fields.at(0).trimmed();
        if (w.tag == QStringLiteral("\"\""))
            w.tag.clear();
        w.address = fields.at(1).trimmed().toUInt(nullptr, 16);
        w.port = fields.at(2).trimmed().toInt();
        for (const QString& token : fields.at(3).split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = token.split('*');
            const int repeat = parts.size() == 2 ? parts.at(1).toInt() : 1;
            w.data.append(QByteArray(repeat, char(parts.at(0).toUInt(nullptr, 16))));
        }
        writes.append(w);
    }
    return writes;
}

quint16 u16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

class TestScreenSender : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rotatedTwoPortLayoutMatchesTheFixture();
    void stepsOfADevice_data();
    void stepsOfADevice();
    void loadRowsWrapAt1024();
    void dviWidthRoundedUpInTheInformationOnly();
    void angleFields_data();
    void angleFields();
    void writeZones_data();
    void writeZones();
    void changeDetection_data();
    void changeDetection();
    void refusedSendReportsOnce();
    void failedPackageEndsTheSend_data();
    void failedPackageEndsTheSend();
    void guardsAndRefusals();

private:
    // Sends and waits for the report; the sender is deleted inside it.
    Outcome send(const DeviceBaseInfo& device, Cabinets& cabinets, bool rotation, bool detect, int dviX = 0,
                 int dviY = 0);
    QList<Write> writes() const;
    QStringList sentLabels() const;
    QList<Write> writesAt(quint32 from, quint32 to) const;

    std::unique_ptr<RigTestProxy> m_proxy;
    DeviceBaseInfo m_turning{0x1104, Turning, 0, true, 16};
    DeviceBaseInfo m_plain{0x0101, Plain, 0, true, 16};
};

// The change manager is one shared instance that remembers sent layouts. Without a new one, a row
// could find the reference left by the row before and send fewer steps. QtTest calls this before
// every data row, not once per test function.
void TestScreenSender::init()
{
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    ChangeCabinetManager::deleteInstance();
    m_proxy = std::make_unique<RigTestProxy>();
    QVERIFY(m_proxy->rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
}

void TestScreenSender::cleanup()
{
    m_proxy->Terminate();
    m_proxy.reset();
    LinkSettings::reset();
    ChangeCabinetManager::deleteInstance();
}

// Returns with calls still 0 when the sender refuses the data or the start; no callback comes
// then, so the sender is freed here. After a successful start it is the callback that frees it.
// The address of outcome is the callback context, so this function has to wait until the report
// has arrived.
Outcome TestScreenSender::send(const DeviceBaseInfo& device, Cabinets& cabinets, bool rotation, bool detect,
                               int dviX, int dviY)
{
    Outcome outcome;
    auto* sender = new ScreenDataSender(m_proxy.get());
    DeviceBaseInfo* target = const_cast<DeviceBaseInfo*>(&device);
    if (!sender->setScreenData(target, dviX, dviY, &cabinets.list, rotation, detect)) {
        delete sender;
        return outcome;
    }
    // Set before start(), because start() itself may already report, for example when nothing has
    // changed.
    outcome.toDelete = sender;
    if (!sender->start(onResult, &outcome)) {
        delete sender;
        return outcome;
    }
    // The QTRY macros leave the enclosing function with a plain return, which a function returning
    // Outcome does not allow. Inside a lambda they compile, but a timeout then ends the lambda
    // only: the failure is recorded and the code below still runs.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.calls > 0, Bound); }();
    [&] { QTRY_COMPARE_WITH_TIMEOUT(m_proxy->pendingRequestCount(), 0, Bound); }();
    QCoreApplication::processEvents(); // a second report would arrive here
    return outcome;
}

QList<Write> TestScreenSender::writes() const
{
    QList<Write> out;
    for (const RigLogEntry& e : m_proxy->rig()->log()) {
        if (!e.request.isWrite())
            continue;
        Write w;
        w.tag = e.request.tag;
        w.address = e.request.address;
        w.port = e.request.outputPort;
        w.data = e.request.data;
        out.append(w);
    }
    return out;
}

// Labels are not made unique: one carried by two writes would appear twice and break the
// comparison with the expected steps. Writes under other tags are dropped.
QStringList TestScreenSender::sentLabels() const
{
    QStringList labels;
    for (const Write& w : writes()) {
        if (AllLabels.contains(w.tag))
            labels << w.tag;
    }
    return labels;
}

// Selects by the start address, with to excluded. A block that begins below from and reaches into
// the range is not found, so a test must ask for the register where the write begins.
QList<Write> TestScreenSender::writesAt(quint32 from, quint32 to) const
{
    QList<Write> out;
    for (const Write& w : writes()) {
        if (w.address >= from && w.address < to)
            out.append(w);
    }
    return out;
}

void TestScreenSender::rotatedTwoPortLayoutMatchesTheFixture()
{
    Cabinets cabinets;
    cabinets.add(m_turning, 0, 0, 0, 0, 120, 128);
    // Given by its turned corner (248, 0). Turned back by 90 degrees about (184, 64) it starts at
    // (120, 0), directly right of the first cabinet, which is 120 wide.
    cabinets.add(m_turning, 0, 1, 248, 0, 128, 128, 90, QPointF(184, 64));
    cabinets.add(m_turning, 1, 0, 0, 128, 200, 100);
    const Outcome outcome = send(m_turning, cabinets, true, false, 16, 8);
    QCOMPARE(outcome.calls, 1);
    QVERIFY(outcome.result.isSuccess);
    QCOMPARE(outcome.result.commResult, 1);

    const QList<Write> expected = readFixture(QStringLiteral("rotated_two_port_layout.txt"));
    const QList<Write> got = writes();
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QByteArray where = QStringLiteral("write %1 (%2)").arg(i).arg(expected.at(i).tag).toUtf8();
        QVERIFY2(got.at(i).tag == expected.at(i).tag, where + " tag " + got.at(i).tag.toUtf8());
        QVERIFY2(got.at(i).address == expected.at(i).address,
                 where + " register " + QByteArray::number(got.at(i).address, 16));
        QVERIFY2(got.at(i).port == expected.at(i).port, where + " port");
        QVERIFY2(got.at(i).data == expected.at(i).data, where + " bytes " + got.at(i).data.toHex(' '));
    }
    for (const RigLogEntry& e : m_proxy->rig()->log()) {
        QCOMPARE(e.request.deviceType, 0);
        QCOMPARE(int(e.request.desAddr), 0);
        QCOMPARE(e.request.timeoutMs, 1000);
        QVERIFY(!e.request.broadcast);
    }

    // The reference holds the screen coordinates that were sent, and the DVI start.
    Cabinets same;
    // New objects with the same values: the reference must be found equal by content and not by
    // pointer. The tests expect 5 for such an equal layout, and 0 where no send has succeeded yet.
    same.add(m_turning, 0, 0, 0, 0, 120, 128);
    same.add(m_turning, 0, 1, 248, 0, 128, 128, 90, QPointF(184, 64));
    same.add(m_turning, 1, 0, 0, 128, 200, 100);
    QList<CabinetInfo*> changed;
    QCOMPARE(ChangeCabinetManager::getInstance()->checkCabinetChange(&m_turning, same.list, changed), 5);
    QVERIFY(ChangeCabinetManager::getInstance()->hasRotatedCabinet(&m_turning));
    int x = 0;
    int y = 0;
    QVERIFY(ChangeCabinetManager::getInstance()->getDeviceOffset(&m_turning, &x, &y));
    QCOMPARE(QPoint(x, y), QPoint(16, 8));
}

void TestScreenSender::stepsOfADevice_data()
{
    QTest::addColumn<bool>("turningDevice");
    QTest::addColumn<bool>("turnedCabinet");
    QTest::addColumn<bool>("noCabinets");
    QTest::addColumn<QStringList>("steps");
    // Steps 4, 5, 7 and 9 need both a turning device and a turned cabinet; step 8 needs the
    // turning device alone. Without cabinets steps 2, 3 and 6 fall away and step 1 remains.
    QTest::newRow("unturned on a turning device") << true << false << false << byNumber({"1", "2", "3", "6", "8"});
    QTest::newRow("turned on a turning device")
        << true << true << false << byNumber({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    QTest::newRow("turned on a plain device") << false << true << false << byNumber({"1", "2", "3", "6"});
    QTest::newRow("no cabinets, turning device") << true << false << true << byNumber({"1", "8"});
    QTest::newRow("no cabinets, plain device") << false << false << true << byNumber({"1"});
}

void TestScreenSender::stepsOfADevice()
{
    QFETCH(bool, turningDevice);
    QFETCH(bool, turnedCabinet);
    QFETCH(bool, noCabinets);
    QFETCH(QStringList, steps);
    const DeviceBaseInfo& device = turningDevice ? m_turning : m_plain;
    Cabinets cabinets;
    if (!noCabinets) {
        cabinets.add(device, 0, 0, 0, 0, 128, 64);
        cabinets.add(device, 0, 1, 128, 0, 100, 64, turnedCabinet ? 30 : 0);
        cabinets.add(device, 2, 0, 0, 64, 128, 64);
    }
    const Outcome outcome = send(device, cabinets, turningDevice, false);
    QCOMPARE(outcome.calls, 1);
    QVERIFY(outcome.result.isSuccess);
    QCOMPARE(sentLabels(), steps);
    const QList<Write> all = writes();
    if (steps.contains(ScreenDataSender::LabelRotateEnable)) {
        // The register gets 0xA8 when the calculate step is among the steps and 0 otherwise. The
        // last write is the one to check, as it is the value the card is left with.
        const QByteArray expected(1, steps.contains(ScreenDataSender::LabelRotateCalculate) ? char(0xA8) : char(0));
        QCOMPARE(writesAt(0x02700000, 0x02700001).last().data, expected);
    }
    // The bytes are little-endian 16-bit fields: 8000 is 128, so the turning device gets width
    // 128, height 128, start (0, 0) and again width 128. The plain device gets zeros throughout.
    if (noCabinets) {
        // The picture is the empty screen, or the smallest load of a turning device.
        QCOMPARE(all.at(2).data, turningDevice ? QByteArray::fromHex("80008000000000008000")
                                               : QByteArray::fromHex("00000000000000000000"));
    }
    if (turnedCabinet && !turningDevice) {
        // Port 0 holds a turned cabinet: its cards sit at their load positions.
        const QList<Write> distribute = writesAt(0x03000000, 0x03001000);
        QCOMPARE(distribute.size(), 1);
        QCOMPARE(distribute.first().data, QByteArray::fromHex("0000000080000000"));
    }
}

void TestScreenSender::loadRowsWrapAt1024()
{
    // Three cabinets of 300 fill 900 of the row; a fourth would end at 1200, past 1024, so it
    // starts a second row at (0, 100). The entries are therefore x 0, 300 (2c01) and 600 (5802),
    // then x 0 with y 100 (6400). Turning the last cabinet is enough to put the whole port on load
    // positions.
    Cabinets cabinets;
    for (int i = 0; i < 4; ++i)
        cabinets.add(m_turning, 0, i, 300.0 * i, 0, 300, 100, i == 3 ? 5 : 0);
    QVERIFY(send(m_turning, cabinets, true, false).result.isSuccess);
    const QList<Write> distribute = writesAt(0x03000000, 0x03001000);
    QCOMPARE(distribute.size(), 1);
    QCOMPARE(distribute.first().data, QByteArray::fromHex("00000000" "2c010000" "58020000" "00006400"));
    // Port record and offset table carry the load area 900 x 200; so does the DVI size.
    QCOMPARE(writesAt(0x02000050, 0x02000059).first().data, QByteArray::fromHex("00" "8403" "c800" "0000" "0000"));
    QCOMPARE(writesAt(0x02700130, 0x02700131).first().data.left(4), QByteArray::fromHex("8403c800"));
    QCOMPARE(writesAt(0x0200002C, 0x0200002D).first().data, QByteArray::fromHex("8403"));
    QCOMPARE(writesAt(0x02000026, 0x02000027).first().data, QByteArray::fromHex("c800"));
}

void TestScreenSender::dviWidthRoundedUpInTheInformationOnly()
{
    Cabinets cabinets;
    cabinets.add(m_plain, 0, 0, 0, 0, 1001, 64);
    QVERIFY(send(m_plain, cabinets, false, false, 3, 4).result.isSuccess);
    const QByteArray info = writesAt(0x02000024, 0x02000025).first().data;
    QCOMPARE(info.size(), 10);
    // The first field is 1008 for a cabinet 1001 wide, while the last field and the register
    // 0x0200002C keep 1001. Code that needs the true width must not take it from the first field.
    QCOMPARE(u16(info, 0), quint16(1008));
    QCOMPARE(u16(info, 2), quint16(64));
    QCOMPARE(u16(info, 4), quint16(3));
    QCOMPARE(u16(info, 6), quint16(4));
    QCOMPARE(u16(info, 8), quint16(1001));
    QCOMPARE(u16(writesAt(0x0200002C, 0x0200002D).first().data, 0), quint16(1001));
}

void TestScreenSender::angleFields_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("field");
    // The field is the angle in hundredths of a degree, as a signed 16-bit value, after the angle
    // has been brought into the range above -180 up to 180. So 90.5 gives 9050, which is 0x235A;
    // 350 becomes -10, that is -1000 or 0xFC18; and -180 becomes 180, that is 18000 or 0x4650.
    QTest::newRow("90.5") << 90.5 << 0x235A;
    QTest::newRow("-30") << -30.0 << 0xF448;
    QTest::newRow("350 is -10") << 350.0 << 0xFC18;
    QTest::newRow("-270 is 90") << -270.0 << 0x2328;
    QTest::newRow("180") << 180.0 << 0x4650;
    QTest::newRow("-180 is 180") << -180.0 << 0x4650;
    QTest::newRow("720.25 is 0.25") << 720.25 << 25;
}

void TestScreenSender::angleFields()
{
    QFETCH(double, angle);
    QFETCH(int, field);
    Cabinets cabinets;
    cabinets.add(m_turning, 3, 0, 0, 0, 128, 128, angle);
    QVERIFY(send(m_turning, cabinets, true, false).result.isSuccess);
    // Each port has its own table, 0x2000 bytes apart, which is room for 256 entries of 32 bytes.
    // Using port 3 checks this offset as well as the angle. The value at 0x02700001 has one bit
    // per port: 1 << 3 is 8.
    const QList<Write> rotation = writesAt(0x02701000 + 3 * 0x2000, 0x02701000 + 4 * 0x2000);
    QCOMPARE(rotation.size(), 1);
    QCOMPARE(int(u16(rotation.first().data, 0)), field);
    QCOMPARE(int(u16(writesAt(0x02700001, 0x02700002).first().data, 0)), 1 << 3);
}

void TestScreenSender::writeZones_data()
{
    QTest::addColumn<bool>("turning");
    QTest::newRow("4-byte entries") << false;
    QTest::newRow("32-byte entries too") << true;
}

void TestScreenSender::writeZones()
{
    QFETCH(bool, turning);
    const DeviceBaseInfo& device = turning ? m_turning : m_plain;
    Cabinets cabinets;
    for (int i = 0; i < 80; ++i)
        cabinets.add(device, 0, i, 32.0 * i, 0, 32, 32, turning ? 10 : 0);
    QVERIFY(send(device, cabinets, turning, false).result.isSuccess); // the reference
    m_proxy->rig()->clearLog();

    // Only places 0 and 70 differ from the reference. A zone starts at a changed place and takes
    // in the following ones up to the place that begins 256 bytes further on, so unchanged
    // cabinets are written again with it.
    cabinets.list.at(0)->setPositionY(1.0);
    cabinets.list.at(70)->setPositionY(1.0);
    const Outcome outcome = send(device, cabinets, turning, true);
    QVERIFY(outcome.result.isSuccess);
    QCOMPARE(sentLabels(), turning ? byNumber({"1", "2", "6", "7", "8", "9"}) : byNumber({"1", "2", "6"}));

    // Places 0-64 (64 x 4 = 256 bytes from the start) and 70-79.
    const QList<Write> distribute = writesAt(0x03000000, 0x03001000);
    // With 4-byte entries the first zone is 65 places, 260 bytes. The next changed place, 70, lies
    // outside it and opens a second zone, which is cut short at the last cabinet: 80 - 70 = 10
    // places.
    QCOMPARE(distribute.size(), 2);
    QCOMPARE(distribute.at(0).address, 0x03000000u);
    QCOMPARE(distribute.at(0).data.size(), 65 * 4);
    QCOMPARE(distribute.at(1).address, 0x03000000u + 70 * 4);
    QCOMPARE(distribute.at(1).data.size(), 10 * 4);
    if (!turning) {
        // Positions in the port region: the moved cabinets one below its top.
        QCOMPARE(u16(distribute.at(0).data, 0), quint16(0));
        QCOMPARE(u16(distribute.at(0).data, 2), quint16(1));
        QCOMPARE(u16(distribute.at(0).data, 4 + 2), quint16(0));
        QCOMPARE(u16(distribute.at(1).data, 0), quint16(70 * 32));
        return;
    }
    // Places 0-8 and 70-78 (8 x 32 = 256 bytes from the start).
    const QList<Write> rotation = writesAt(0x02701000, 0x02703000);
    QCOMPARE(rotation.size(), 2);
    QCOMPARE(rotation.at(0).address, 0x02701000u);
    QCOMPARE(rotation.at(0).data.size(), 9 * 32);
    QCOMPARE(rotation.at(1).address, 0x02701000u + 70 * 32);
    QCOMPARE(rotation.at(1).data.size(), 9 * 32);
    QCOMPARE(int(u16(rotation.at(1).data, 32)), 1000); // an unchanged cabinet written again
}

void TestScreenSender::changeDetection_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("steps");
    // -1 leaves out the first send, so the sender finds no reference and prepares the same steps
    // as without detection. In the other rows the kind of change selects them: a move does without
    // step 3, rewiring and resizing need it, and a first turn leaves out 1 and 3 but adds the
    // rotation steps.
    QTest::newRow("no reference yet") << -1 << byNumber({"1", "2", "3", "6", "8"});
    QTest::newRow("unchanged") << 0 << QStringList{};
    QTest::newRow("moved") << 1 << byNumber({"1", "2", "6", "8"});
    QTest::newRow("rewired to another port") << 2 << byNumber({"1", "2", "3", "6", "8"});
    QTest::newRow("resized") << 3 << byNumber({"1", "2", "3", "6", "8"});
    QTest::newRow("turned for the first time") << 4 << byNumber({"2", "4", "5", "6", "7", "8", "9"});
}

void TestScreenSender::changeDetection()
{
    QFETCH(int, change);
    QFETCH(QStringList, steps);
    Cabinets cabinets;
    for (int i = 0; i < 3; ++i)
        cabinets.add(m_turning, 0, i, 128.0 * i, 0, 128, 128);
    cabinets.add(m_turning, 1, 0, 0, 128, 128, 128);
    if (change >= 0) {
        QVERIFY(send(m_turning, cabinets, true, false).result.isSuccess);
        m_proxy->rig()->clearLog();
    }
    CabinetInfo* subject = cabinets.list.at(2);
    switch (change) {
    case 1: subject->setPositionX(300.0); break;
    // Port 1 already holds connect number 0, so the cabinet joins as number 1. It was the last on
    // port 0, whose remaining numbers 0 and 1 stay without a gap.
    case 2: subject->setUnPortID(1); subject->setUnConnectID(1); break;
    case 3: subject->setWidth(64); break;
    case 4: subject->setRotationAngle(45.0f); break;
    default: break;
    }
    Outcome outcome;
    auto* sender = new ScreenDataSender(m_proxy.get());
    QVERIFY(sender->setScreenData(&m_turning, 0, 0, &cabinets.list, true, true));
    // The labels must be read before start(): in the unchanged case the callback has already
    // deleted the sender when start() returns.
    QCOMPARE(sender->preparedStepLabels(), steps);
    outcome.toDelete = sender;
    QVERIFY(sender->start(onResult, &outcome));
    if (steps.isEmpty()) {
        QCOMPARE(outcome.calls, 1); // reported inside start, nothing sent
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, Bound);
    }
    QVERIFY(outcome.result.isSuccess);
    QCOMPARE(sentLabels(), steps);
    if (change == 2) {
        // Both ports hold other cabinets now: their counts are written again.
        const QList<Write> counts = writesAt(0x03100000, 0x03100040);
        QCOMPARE(counts.size(), 2);
        QCOMPARE(u16(counts.at(0).data, 0), quint16(2));
        QCOMPARE(u16(counts.at(1).data, 0), quint16(2));
    }
}

void TestScreenSender::refusedSendReportsOnce()
{
    Cabinets cabinets;
    cabinets.add(m_plain, 0, 0, 0, 0, 128, 128);
    QVERIFY(m_proxy->UnRegister());
    Outcome outcome;
    auto* sender = new ScreenDataSender(m_proxy.get());
    QVERIFY(sender->setScreenData(&m_plain, 0, 0, &cabinets.list, false, false));
    outcome.toDelete = sender;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused package 0 of step .1writeDVIInfo"));
    // The callback deletes the sender while start() is still running, so this static form has to
    // return its result without reading the sender afterwards. It returns true although the send
    // failed: true means that a report was delivered or will be.
    QVERIFY(ScreenDataSender::start(sender, onResult, &outcome));
    QCOMPARE(outcome.calls, 1); // inside start: nothing is in flight
    QVERIFY(!outcome.toDelete);
    QVERIFY(!outcome.result.isSuccess);
    QCOMPARE(outcome.result.packageResult, 9);
    QCOMPARE(outcome.result.commResult, 1);
    QVERIFY(!outcome.result.spareFlag);
    QCoreApplication::processEvents();
    QCOMPARE(outcome.calls, 1);
    QVERIFY(writes().isEmpty());
    QList<CabinetInfo*> changed;
    // A failed send may not leave a reference behind. Otherwise the next send with detection would
    // take the layout as already on the card and send nothing.
    QCOMPARE(ChangeCabinetManager::getInstance()->checkCabinetChange(&m_plain, cabinets.list, changed), 0);
}

void TestScreenSender::failedPackageEndsTheSend_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("comm");
    QTest::addColumn<int>("ack");
    QTest::addColumn<QStringList>("sent");
    // The first of the step's two packages stays silent; the last one succeeds.
    QTest::newRow("silent card, not the last package")
        << QByteArray(R"({"kind":"silence","select":{"tag":"WRITE_PORT_DISTRIBUTE"}})") << 5 << 0
        << byNumber({"1", "2", "3", "6"});
    // A card that answers with a refusal still gives commResult 1, the same value as a successful
    // send; the refusal shows in ackCode, which repeats the 3 of the fault.
    QTest::newRow("refused by the card")
        << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"2writesenderPortData"}})") << 1 << 3
        << byNumber({"1", "2"});
}

void TestScreenSender::failedPackageEndsTheSend()
{
    QFETCH(QByteArray, fault);
    QFETCH(int, comm);
    QFETCH(int, ack);
    QFETCH(QStringList, sent);
    QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);
    Cabinets cabinets;
    cabinets.add(m_turning, 0, 0, 0, 0, 128, 128);
    cabinets.add(m_turning, 1, 0, 128, 0, 128, 128);
    const Outcome outcome = send(m_turning, cabinets, true, false);
    QCOMPARE(outcome.calls, 1);
    QVERIFY(!outcome.result.isSuccess);
    QCOMPARE(outcome.result.commResult, comm);
    QCOMPARE(outcome.result.ackCode, ack);
    QCOMPARE(sentLabels(), sent); // nothing after the failed step
    QList<CabinetInfo*> changed;
    QCOMPARE(ChangeCabinetManager::getInstance()->checkCabinetChange(&m_turning, cabinets.list, changed), 0);
    QVERIFY(!ChangeCabinetManager::getInstance()->getDeviceOffset(&m_turning, nullptr, nullptr));
}

void TestScreenSender::guardsAndRefusals()
{
    Cabinets cabinets;
    cabinets.add(m_plain, 0, 0, 0, 0, 128, 128);
    Outcome outcome;
    // The refusals on idle and unlinked share one outcome, whose calls must still be 0 after them:
    // a start that returns false does not report, so the caller keeps the sender and has to free
    // it.
    ScreenDataSender idle(m_proxy.get());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing to start"));
    QVERIFY(!idle.start(onResult, &outcome));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("needs a device"));
    QVERIFY(!idle.setScreenData(nullptr, 0, 0, &cabinets.list, false, false));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("needs a device"));
    QVERIFY(!idle.setScreenData(&m_plain, 0, 0, nullptr, false, false));
    QVERIFY(!ScreenDataSender::start(nullptr, onResult, &outcome));

    ScreenDataSender unlinked(nullptr);
    QVERIFY(unlinked.setScreenData(&m_plain, 0, 0, &cabinets.list, false, false));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing to start"));
    QVERIFY(!unlinked.start(onResult, &outcome));
    QCOMPARE(outcome.calls, 0);

    // A layout the card cannot hold changes nothing of what was prepared.
    ScreenDataSender sender(m_proxy.get());
    QVERIFY(sender.setScreenData(&m_plain, 0, 0, &cabinets.list, false, false));
    const QStringList prepared = sender.preparedStepLabels();
    QCOMPARE(prepared, byNumber({"1", "2", "3", "6"}));
    Cabinets port16;
    port16.add(m_plain, 16, 0, 0, 0, 128, 128);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("wired to port 16"));
    QVERIFY(!sender.setScreenData(&m_plain, 0, 0, &port16.list, false, false));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DVI start"));
    QVERIFY(!sender.setScreenData(&m_plain, 70000, 0, &cabinets.list, false, false));
    Cabinets far;
    far.add(m_plain, 0, 0, 0, 0, 128, 128);
    far.add(m_plain, 0, 1, 70000, 0, 128, 128);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside 0..65535"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not fit"));
    QVERIFY(!sender.setScreenData(&m_plain, 0, 0, &far.list, false, false));
    // 257 entries of 32 bytes need 8224 bytes and would run into the table of the next port, which
    // starts 8192 bytes on. The cabinets lie in rows of 64, counted by the integer division i /
    // 64.
    Cabinets tooMany; // 257 cards on a turned port: the rotation table holds 256
    for (int i = 0; i < 257; ++i)
        tooMany.add(m_turning, 0, i, 16.0 * (i % 64), 16.0 * (i / 64), 16, 16, 1);
    QVERIFY(!sender.setScreenData(&m_turning, 0, 0, &tooMany.list, true, false));
    QCOMPARE(sender.preparedStepLabels(), prepared);
    // The last refused call named m_turning, but the sender still answers with the device of the
    // accepted call, so a refusal changes neither the steps nor the device.
    QCOMPARE(sender.getDeviceInfo(), &m_plain);

    // What was prepared first can still be sent after the four refusals. This sender lives on the
    // stack, so outcome.toDelete stays null and the callback does not delete it.
    QVERIFY(sender.start(onResult, &outcome));
    QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, Bound);
    QVERIFY(outcome.result.isSuccess);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing to start"));
    QVERIFY(!sender.start(onResult, &outcome)); // one send per sender
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("started already"));
    QVERIFY(!sender.setScreenData(&m_plain, 0, 0, &cabinets.list, false, false));
    QCOMPARE(outcome.calls, 1);
}

QTEST_GUILESS_MAIN(TestScreenSender)
#include "tst_screen_sender.moc"
