// The port-state run and the role runs over the in-process rig: what the
// cards answer, the requests in the rig's log, what the writes left in the
// registers, and one final signal on every fault.

#include "HotBackupRigSupport.h"
#include "LinkSettings.h"
#include "SenderPortStateAccessor.h"
#include "SingleSenderRedunantAccessor.h"

#include <QLoggingCategory>
#include <QtTest>

using namespace HotBackupTest;

namespace {

// Runs the port-state and role accessors against a bench that init() builds anew for each test
// row. A test pokes registers or arms a fault, then goes through readStates, readRoles or
// writeRoles, which wait for the final signal and then let the rig settle, so a repeated end is
// counted too. The outcome is checked in up to three places: the returned map, the rig's log in
// request order, and the bytes left in the registers. The maps are keyed by DeviceBaseInfo
// pointers that the bench owns, so they mean nothing once cleanup() has dropped the bench.
constexpr int Bound = 15000;
// One byte per card holds the role. Reading gives devMaster for 5a, devSlave for a5 and devNone
// for both 00 and ff; writing devNone stores ff, so 00 marks a register that no run has written.
constexpr quint32 RoleRegister = 0x0200009D;

using PortStates = QMap<DeviceBaseInfo*, QMap<int, LinkBKinfo>>;

// "d:port=link/redundant" for every port of every device read.
QStringList describe(const PortStates& states)
{
    // mid(3) cuts "COM" off the port name, so port 0 of device 0 on COM3, linked and redundant,
    // becomes "30:0=1r".
    QStringList out;
    for (auto it = states.constBegin(); it != states.constEnd(); ++it)
        for (auto p = it.value().constBegin(); p != it.value().constEnd(); ++p)
            out << QStringLiteral("%1%2:%3=%4%5")
                       .arg(it.key()->getCommPortName().mid(3))
                       .arg(int(it.key()->getDeviceID()))
                       .arg(p.key())
                       .arg(int(p.value().Result))
                       .arg(p.value().IsRedundant ? QStringLiteral("r") : QString());
    // The map's order is its pointers': list by device, then port.
    std::stable_sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        // Only the part before the colon is compared. The inner map already lists ports in number
        // order and the stable sort keeps that; comparing whole strings would put "60:10" before
        // "60:2".
        return a.section(QLatin1Char(':'), 0, 0) < b.section(QLatin1Char(':'), 0, 0);
    });
    return out;
}

// Everything the rig was given has come back and been handled: a second end
// of a run could only come from a reply still out.
bool settle(Bench& bench)
{
    // One deadline covers all rounds of the loop, so a run that keeps sending new steps cannot
    // stretch the wait beyond 15 seconds.
    QDeadlineTimer bound(Bound);
    for (;;) {
        if (!QTest::qWaitFor([&] { return bench.proxy.pendingRequestCount() == 0; },
                             int(qMax<qint64>(0, bound.remainingTime()))))
            return false;
        // The log size is noted before the answers are delivered, so that a request sent by one of
        // their handlers shows up as growth below.
        const int seen = bench.proxy.rig()->log().size();
        // An answer leaves the pending count before the worker emits it;
        // its handler runs here from a queued call, and may send the next step.
        bench.proxy.flushWorker();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // A zero pending count alone is not enough: a handler may have sent a request that was
        // already answered in the meantime. Only an unchanged log as well shows that nothing new
        // was started.
        if (bench.proxy.pendingRequestCount() == 0 && bench.proxy.rig()->log().size() == seen)
            return true;
        if (bound.hasExpired())
            return false;
    }
}

// Runs a port-state read and returns the one result; *ends counts them.
PortStates readStates(Bench& bench, const QList<DeviceBaseInfo*>& devices, int* ends)
{
    // Kept until the rig is done, so that a second end would still be heard.
    std::unique_ptr<SenderPortStateAccessor> accessor(new SenderPortStateAccessor(&bench.proxy));
    accessor->setGraceMs(100);
    PortStates result;
    *ends = 0;
    // The accessor is also the context object, so the connection ends with it. A second signal
    // raises *ends to 2, which the callers' comparison with 1 catches.
    QObject::connect(accessor.get(), &SenderPortStateAccessor::signal_allPortMesReturn, accessor.get(),
                     [&](PortStates& states) {
                         // The signal hands over a reference, so the map is copied here to outlive
                         // the accessor.
                         result = states;
                         ++*ends;
                     });
    accessor->setDeviceList(devices);
    accessor->startReadRedundancy();
    (void)QTest::qWaitFor([&] { return *ends > 0; }, Bound);
    (void)settle(bench);
    // After a time-out the map is still empty and *ends is 0. The caller's check of ends reports
    // that, which is why the results of the two waits are dropped.
    return result;
}

// Works like readStates, but for the role byte: one map entry per device, with devUnknown for a
// device that could not be read.
QMap<DeviceBaseInfo*, enumDevMStypeReult> readRoles(Bench& bench, const QList<DeviceBaseInfo*>& devices,
                                                    int* ends)
{
    std::unique_ptr<SingleSenderRedunantAccessor> accessor(new SingleSenderRedunantAccessor(&bench.proxy));
    accessor->setGraceMs(100);
    QMap<DeviceBaseInfo*, enumDevMStypeReult> result;
    *ends = 0;
    QObject::connect(accessor.get(), &SingleSenderRedunantAccessor::signal_allMesReturn, accessor.get(),
                     [&](QMap<DeviceBaseInfo*, enumDevMStypeReult> roles) {
                         result = roles;
                         ++*ends;
                     });
    accessor->setDeviceList(devices);
    accessor->startRead();
    (void)QTest::qWaitFor([&] { return *ends > 0; }, Bound);
    (void)settle(bench);
    return result;
}

// Writes the roles in the key order of the map and returns true or false for each device that was
// tried. A device whose role is devUnknown, or that comes after a failed one, has no entry.
QMap<DeviceBaseInfo*, bool> writeRoles(Bench& bench, const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles,
                                       int* ends, int* failed = nullptr)
{
    std::unique_ptr<SingleSenderRedunantAccessor> accessor(new SingleSenderRedunantAccessor(&bench.proxy));
    accessor->setGraceMs(100);
    QMap<DeviceBaseInfo*, bool> result;
    *ends = 0;
    QObject::connect(accessor.get(), &SingleSenderRedunantAccessor::signal_allSetMesReturn, accessor.get(),
                     [&](QMap<DeviceBaseInfo*, bool> results) {
                         result = results;
                         ++*ends;
                         // The failure count has to be taken here, while the accessor lives; it is
                         // destroyed when this helper returns.
                         if (failed)
                             *failed = accessor->failedRequests();
                     });
    accessor->setDevMStypeMap(roles);
    accessor->startWrite();
    (void)QTest::qWaitFor([&] { return *ends > 0; }, Bound);
    (void)settle(bench);
    return result;
}

} // namespace

// QTest calls init() and cleanup() around each data row, not just around each function, so rows
// cannot see each other's registers, faults or log.
class TestHotBackupAccessors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void portGroupsRead_data();
    void portGroupsRead();
    void portStatesDecoded();
    void portStateFaults_data();
    void portStateFaults();
    void emptyListsStartNothing();

    void rolesRead();
    void roleReadFaultGivesUpOneDevice_data();
    void roleReadFaultGivesUpOneDevice();
    void roleWriteOrder_data();
    void roleWriteOrder();
    void roleWriteFaults_data();
    void roleWriteFaults();
    void unknownRoleIsNotWritten();

private:
    // Owns the proxy and the device objects whose addresses serve as map keys in the tests.
    std::unique_ptr<Bench> m_bench;
};

void TestHotBackupAccessors::initTestCase()
{
    // Fault rows provoke link failures on purpose; the filter keeps this category's warnings out
    // of the test output.
    QLoggingCategory::setFilterRules(QStringLiteral("tessmate.linkclient.warning=false"));
    // A silent card is given up soon after its own time-out.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
}

void TestHotBackupAccessors::init()
{
    m_bench = std::make_unique<Bench>();
    QString error;
    // A failure here makes QTest skip the test body. The text may be empty: only the loading of
    // the rig fills it, not a refused registration.
    QVERIFY2(m_bench->start(&error), qPrintable(error));
}

void TestHotBackupAccessors::cleanup()
{
    // The bench's destructor terminates the proxy before the device objects and the proxy itself
    // are destroyed.
    m_bench.reset();
}

// The device column is an index into Places: 0 is a 4-port card, 3 the 8-port, 4 the 12-port and 5
// the 16-port one.
void TestHotBackupAccessors::portGroupsRead_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<int>("keys");
    // The two spaces before the tag stand around the data field, which is empty for a read. The
    // first request of a run carries the longer time-out, 5000 ms against 3000.
    const QString g1 = QStringLiteral("R 0200001e 2  RedundantStatus1_4 5000");
    const QString g2 = QStringLiteral("R 0200009e 2  RedundantStatus5_8 3000");
    const QString g3 = QStringLiteral("R 02000120 8  RedundantStatus9_16 3000");
    QTest::newRow("4 ports: one group") << 0 << QStringList{g1} << 4;
    QTest::newRow("8 ports: two groups") << 3 << QStringList{g1, g2} << 8;
    QTest::newRow("12 ports: ports 1-8 only") << 4 << QStringList{g1, g2} << 8;
    QTest::newRow("16 ports: three groups") << 5 << QStringList{g1, g2, g3} << 16;
}

void TestHotBackupAccessors::portGroupsRead()
{
    QFETCH(int, device);
    QFETCH(QStringList, requests);
    QFETCH(int, keys);
    int ends = 0;
    const PortStates states = readStates(*m_bench, {m_bench->device(device)}, &ends);
    QCOMPARE(ends, 1);
    QStringList expected;
    for (const QString& r : requests)
        expected << Bench::name(device) + QLatin1Char(' ') + r;
    QCOMPARE(m_bench->requests(), expected);
    QCOMPARE(states.value(m_bench->device(device)).size(), keys);
    // Together with the size this pins the keys down as 0 to keys - 1: eight keys with 7 as the
    // last leave no gap.
    QCOMPARE(states.value(m_bench->device(device)).lastKey(), keys - 1);
}

// Each output has a two-bit field, lowest bits first, and here only the value 2 reads as
// redundant. For outputs 8 to 15 the bytes are 0b and 20: 0b gives 3 for output 8, 2 for output 9
// and 0 for 10 and 11; 20 gives 2 for output 14 and 0 for 12, 13 and 15. So "r" is expected at 9
// and 14 alone.
void TestHotBackupAccessors::portStatesDecoded()
{
    // Redundancy fields as a description states them: output 0 of the
    // 4-port card, outputs 9 and 14 of the 16-port card; 3 is no redundancy.
    m_bench->poke(0, 0x0200001E, QByteArray::fromHex("02"));
    // A 4-port card is not asked for its second group, so these set bits must not show up in the
    // result.
    m_bench->poke(0, 0x0200009E, QByteArray::fromHex("ff"));
    m_bench->poke(5, 0x02000120, QByteArray::fromHex("0b20"));
    int ends = 0;
    const PortStates states = readStates(*m_bench, {m_bench->device(0), m_bench->device(5)}, &ends);
    QCOMPARE(ends, 1);
    // Link follows the chains: outputs 0 and 1 everywhere, 9 and 13 on the 16-port card.
    QCOMPARE(describe(states),
             (QStringList{"30:0=1r", "30:1=1", "30:2=0", "30:3=0",
                          "60:0=1", "60:1=1", "60:2=0", "60:3=0", "60:4=0", "60:5=0", "60:6=0", "60:7=0",
                          "60:8=0", "60:9=1r", "60:10=0", "60:11=0", "60:12=0", "60:13=1", "60:14=0r", "60:15=0"}));
}

void TestHotBackupAccessors::portStateFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("read");
    // COM4 is missing altogether, and the 12-port card on COM5 appears with its first eight ports
    // only.
    const QStringList onlyFirstAndLast{"30:0=1", "30:1=1", "30:2=0", "30:3=0", "50:0=1", "50:1=1", "50:2=0",
                                       "50:3=0", "50:4=0", "50:5=0", "50:6=0", "50:7=0"};
    QTest::newRow("silent")
        << R"({ "kind": "silence", "select": { "target": "COM4|0", "tag": "RedundantStatus5_8" } })"
        << onlyFirstAndLast;
    // Here the first group fails, while the two rows around it fail in the second, after the first
    // group has been read.
    QTest::newRow("failure code")
        << R"({ "select": { "target": "COM4|0", "tag": "RedundantStatus1_4" }, "reply": { "ack": 4 } })"
        << onlyFirstAndLast;
    QTest::newRow("short reply")
        << R"({ "kind": "short", "select": { "target": "COM4|0", "tag": "RedundantStatus5_8" } })"
        << onlyFirstAndLast;
    // An empty fault text stands for an unregistered proxy: every request is refused, so no device
    // is left in the result.
    QTest::newRow("refused") << QString() << QStringList();
}

// A device that fails is given up alone and leaves no entry, not even for
// its groups read before; the run still ends once, and the next run works.
void TestHotBackupAccessors::portStateFaults()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, read);
    if (fault.isEmpty())
        QVERIFY(m_bench->proxy.UnRegister());
    else
        QVERIFY(m_bench->proxy.rig()->armFault(QJsonDocument::fromJson(fault.toUtf8()).object()) > 0);
    int ends = 0;
    // The faulty card, device 3, sits in the middle, so the entry of device 4 shows that the run
    // went on past it.
    const QList<DeviceBaseInfo*> devices{m_bench->device(0), m_bench->device(3), m_bench->device(4)};
    QCOMPARE(describe(readStates(*m_bench, devices, &ends)), read);
    QCOMPARE(ends, 1);

    m_bench->proxy.rig()->clearFaults();
    // In the rows with an armed fault the proxy is still registered, so a repeated registration
    // has to succeed as well.
    QVERIFY(m_bench->proxy.Register(QString(), nullptr));
    QCOMPARE(readStates(*m_bench, devices, &ends).size(), 3);
    QCOMPARE(ends, 1);
}

void TestHotBackupAccessors::emptyListsStartNothing()
{
    int ends = 0;
    SenderPortStateAccessor states(&m_bench->proxy);
    connect(&states, &SenderPortStateAccessor::signal_allPortMesReturn, this, [&] { ++ends; });
    states.startReadRedundancy();
    SingleSenderRedunantAccessor roles(&m_bench->proxy);
    connect(&roles, &SingleSenderRedunantAccessor::signal_allMesReturn, this, [&] { ++ends; });
    roles.startRead();
    // An empty write ends before startWrite returns.
    SingleSenderRedunantAccessor writer(&m_bench->proxy);
    // Starts at -1 so that the 0 expected below can only come from a signal carrying an empty map.
    int written = -1;
    connect(&writer, &SingleSenderRedunantAccessor::signal_allSetMesReturn, this,
            [&](QMap<DeviceBaseInfo*, bool> results) { written = results.size(); });
    writer.startWrite();
    QCOMPARE(written, 0);
    // Nothing went out, and nothing queued is left undelivered.
    QVERIFY(settle(*m_bench));
    // The two reads without a device list must stay silent, unlike the empty write, which does
    // report its end.
    QCOMPARE(ends, 0);
    QVERIFY(m_bench->proxy.rig()->log().isEmpty());
}

void TestHotBackupAccessors::rolesRead()
{
    // Device d gets byte d: 5a for 0, a5 for 1, 00 for 2 and ff for 3.
    const QByteArray bytes = QByteArray::fromHex("5aa500ff");
    for (int d = 0; d < 4; ++d)
        m_bench->poke(d, RoleRegister, bytes.mid(d, 1));
    int ends = 0;
    const QList<DeviceBaseInfo*> devices{m_bench->device(0), m_bench->device(1), m_bench->device(2),
                                         m_bench->device(3)};
    const auto roles = readRoles(*m_bench, devices, &ends);
    QCOMPARE(ends, 1);
    QCOMPARE(roles.value(m_bench->device(0)), devMaster);
    QCOMPARE(roles.value(m_bench->device(1)), devSlave);
    QCOMPARE(roles.value(m_bench->device(2)), devNone);
    QCOMPARE(roles.value(m_bench->device(3)), devNone);
    QCOMPARE(m_bench->requests().first(), QStringLiteral("COM3|0 R 0200009d 1  readSenderBKinfoSpace 5000"));
}

void TestHotBackupAccessors::roleReadFaultGivesUpOneDevice_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("othersRead");
    // The role is a single byte, so a reply of two bytes counts as a failed read rather than being
    // cut to the first one.
    QTest::newRow("two bytes") << R"({ "kind": "long", "select": { "target": "COM3|1" } })" << true;
    QTest::newRow("silent") << R"({ "kind": "silence", "select": { "target": "COM3|1" } })" << true;
    QTest::newRow("failure code") << R"({ "select": { "target": "COM3|1" }, "reply": { "comm": "crcErr" } })" << true;
    QTest::newRow("refused") << QString() << false;
}

// The device that cannot be read is marked unknown; the ones after it are
// still read.
void TestHotBackupAccessors::roleReadFaultGivesUpOneDevice()
{
    QFETCH(QString, fault);
    QFETCH(bool, othersRead);
    // All three cards hold the master byte, so any devUnknown below comes from the fault and not
    // from the register.
    for (int d = 0; d < 3; ++d)
        m_bench->poke(d, RoleRegister, QByteArray(1, char(0x5A)));
    if (fault.isEmpty())
        QVERIFY(m_bench->proxy.UnRegister());
    else
        QVERIFY(m_bench->proxy.rig()->armFault(QJsonDocument::fromJson(fault.toUtf8()).object()) > 0);
    int ends = 0;
    const auto roles = readRoles(*m_bench, {m_bench->device(0), m_bench->device(1), m_bench->device(2)}, &ends);
    QCOMPARE(ends, 1);
    // The failed device keeps an entry here, whereas a port-state run leaves a failed device out.
    QCOMPARE(roles.size(), 3);
    QCOMPARE(roles.value(m_bench->device(1)), devUnknown);
    QCOMPARE(roles.value(m_bench->device(0)), othersRead ? devMaster : devUnknown);
    QCOMPARE(roles.value(m_bench->device(2)), othersRead ? devMaster : devUnknown);
}

void TestHotBackupAccessors::roleWriteOrder_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("role");
    QTest::addColumn<QStringList>("requests");
    // The save comes last in every row, as a one-byte write with its own tag. The bank writes
    // carry an empty tag, hence their two spaces before the time-out.
    const QString save = QStringLiteral("W 01000001 1 00 SaveParameters 3000");
    // A bank holds one byte per port, 80 for a slave and 00 for the other roles: four bytes each
    // for ports 1-4 and 5-8, eight for ports 9-16.
    QTest::newRow("slave, 16 ports") << 5 << int(devSlave)
                                     << QStringList{"W 02000018 4 80808080  3000", "W 02000098 4 80808080  3000",
                                                    "W 02000100 8 8080808080808080  3000",
                                                    "W 0200009d 1 a5 writeSenderBKinfoSpace 3000", save};
    QTest::newRow("master, 4 ports") << 0 << int(devMaster)
                                     << QStringList{"W 02000018 4 00000000  3000",
                                                    "W 0200009d 1 5a writeSenderBKinfoSpace 3000", save};
    QTest::newRow("none, 8 ports") << 3 << int(devNone)
                                   << QStringList{"W 02000018 4 00000000  3000", "W 02000098 4 00000000  3000",
                                                  "W 0200009d 1 ff writeSenderBKinfoSpace 3000", save};
    // The 12-port card gets the full eight-byte bank for ports 9-16, although the port-state run
    // does not read that group from it.
    QTest::newRow("slave, 12 ports") << 4 << int(devSlave)
                                     << QStringList{"W 02000018 4 80808080  3000", "W 02000098 4 80808080  3000",
                                                    "W 02000100 8 8080808080808080  3000",
                                                    "W 0200009d 1 a5 writeSenderBKinfoSpace 3000", save};
}

// Banks, then the backup byte, then the save, each awaited; the registers
// hold what was written.
void TestHotBackupAccessors::roleWriteOrder()
{
    QFETCH(int, device);
    QFETCH(int, role);
    QFETCH(QStringList, requests);
    int ends = 0;
    const auto results = writeRoles(*m_bench, {{m_bench->device(device), enumDevMStypeReult(role)}}, &ends);
    QCOMPARE(ends, 1);
    QCOMPARE(results, (QMap<DeviceBaseInfo*, bool>{{m_bench->device(device), true}}));
    QStringList expected;
    for (const QString& r : requests)
        expected << Bench::name(device) + QLatin1Char(' ') + r;
    QCOMPARE(m_bench->requests(), expected);
    // Only the first bank is read back, since every card has it; the others are covered by the
    // request list.
    const char bank = role == devSlave ? char(0x80) : char(0);
    QCOMPARE(m_bench->peek(device, 0x02000018, 4), QByteArray(4, bank));
    QCOMPARE(m_bench->peek(device, RoleRegister, 1).toHex(),
             QByteArray(role == devSlave ? "a5" : role == devMaster ? "5a" : "ff"));
}

void TestHotBackupAccessors::roleWriteFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("failedAt"); // the device that fails; those after it stay unwritten
    // The rows break the sequence at each of its steps: the role byte here, a bank in the next row
    // and the save in the one after. Each must count as a failure of the whole device.
    QTest::newRow("byte refused by the card")
        << R"({ "select": { "target": "COM3|1", "addr": "0x0200009D" }, "reply": { "ack": 4 } })" << 1;
    QTest::newRow("bank silent")
        << R"({ "kind": "silence", "select": { "target": "COM3|1", "addr": "0x02000018" } })" << 1;
    QTest::newRow("save fails")
        << R"({ "select": { "target": "COM3|1", "tag": "SaveParameters" }, "reply": { "comm": "timeout" } })" << 1;
    // With the link down the very first write is refused, whichever device it belongs to.
    QTest::newRow("refused by the link") << QString() << 0;
}

void TestHotBackupAccessors::roleWriteFaults()
{
    QFETCH(QString, fault);
    QFETCH(int, failedAt);
    if (fault.isEmpty())
        QVERIFY(m_bench->proxy.UnRegister());
    else
        QVERIFY(m_bench->proxy.rig()->armFault(QJsonDocument::fromJson(fault.toUtf8()).object()) > 0);
    // The map's order is its keys': write in the order of the pointers.
    QList<DeviceBaseInfo*> order{m_bench->device(0), m_bench->device(1), m_bench->device(2)};
    std::sort(order.begin(), order.end());
    // Make the device of the fault the second one written.
    if (failedAt == 1 && order.at(1) != m_bench->device(1))
        order.swapItemsAt(order.indexOf(m_bench->device(1)), 1);
    QMap<DeviceBaseInfo*, enumDevMStypeReult> roles;
    for (DeviceBaseInfo* d : order)
        roles.insert(d, devMaster);
    int ends = 0;
    int failed = 0;
    const auto results = writeRoles(*m_bench, roles, &ends, &failed);
    QCOMPARE(ends, 1);
    QCOMPARE(failed, 1);
    // The accessor is given a map, so the position of the failing device is taken from the map's
    // own keys. It depends on addresses and may be 0, 1 or 2.
    const QList<DeviceBaseInfo*> sorted = roles.keys();
    const int failedIndex = failedAt == 0 ? 0 : sorted.indexOf(m_bench->device(1));
    // The devices before the failed one and the failed one itself have entries. With the failure
    // at index 1 that makes two, and the third device has none.
    QCOMPARE(results.size(), failedIndex + 1);
    for (int i = 0; i < failedIndex; ++i)
        QVERIFY(results.value(sorted.at(i)));
    // The default of true makes a missing entry fail the check too, so the device must really be
    // recorded as false.
    QVERIFY(!results.value(sorted.at(failedIndex), true));
    // peek() takes a bench index, so each pointer is first looked up in the bench's device list. A
    // register still at 00 shows that the write never reached that card.
    for (int i = failedIndex + 1; i < sorted.size(); ++i)
        QCOMPARE(m_bench->peek(int(std::find_if(m_bench->devices.begin(), m_bench->devices.end(),
                                                [&](const auto& d) { return d.get() == sorted.at(i); }) -
                                   m_bench->devices.begin()),
                               RoleRegister, 1)
                     .toHex(),
                 QByteArray("00"));

    m_bench->proxy.rig()->clearFaults();
    QVERIFY(m_bench->proxy.Register(QString(), nullptr));
    // With the fault gone the same map gets through to the last device, so the failed run has left
    // nothing behind that blocks a new one.
    QCOMPARE(writeRoles(*m_bench, roles, &ends).size(), 3);
}

void TestHotBackupAccessors::unknownRoleIsNotWritten()
{
    // The register alone could not show a rewrite with the same byte, so the loop below also
    // checks that no request went to device 1.
    m_bench->poke(1, RoleRegister, QByteArray(1, char(0xA5)));
    int ends = 0;
    const auto results =
        writeRoles(*m_bench, {{m_bench->device(0), devSlave}, {m_bench->device(1), devUnknown}}, &ends);
    QCOMPARE(ends, 1);
    QCOMPARE(results, (QMap<DeviceBaseInfo*, bool>{{m_bench->device(0), true}}));
    QCOMPARE(m_bench->peek(1, RoleRegister, 1).toHex(), QByteArray("a5"));
    for (const QString& r : m_bench->requests())
        QVERIFY2(r.startsWith(QLatin1String("COM3|0 ")), qPrintable(r));
}

// The accessors need an event loop for their queued calls but no widgets, so a core application is
// enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestHotBackupAccessors)
#include "tst_hotbackup_accessors.moc"
