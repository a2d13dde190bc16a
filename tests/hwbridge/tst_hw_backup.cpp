// The hot-backup operations over every communication port against the rig:
// send (redundancy settings, then the tables) and read back, the fan-out and
// its one result per operation, and who owns which records.

#include "BackupRigSupport.h"

#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "HWDeviceBkDataAccessor.h"

#include "BackInfo.h"
#include "LinkSettings.h"

#include <QtTest>

#include <memory>

using namespace BackupRig;

namespace {

// The address of the backup table in a card's memory. The tests seed it there before a read and
// inspect it after a write.
constexpr quint32 Area = 0x05065000;
// A table with one pair: the read rows expect it back as "0:1>1:0".
const QByteArray WorkedExample = QByteArray::fromHex("524544550000120010000000000001000000010000000000000000");
// Ten bytes that form a valid table without pairs. That differs from memory holding no table,
// which a read reports as a failure.
const QByteArray EmptyTable = QByteArray::fromHex("52454455000000000000");

using BackupMap = QMap<QString, QList<BackInfo*>*>;

BackInfo* pair(const QString& port, int mDev, int mPort, int sDev, int sPort)
{
    // The caller owns the record. Master and slave get the same port name, because the tests pair
    // ports of cards on one communication port.
    auto* p = new BackInfo;
    p->GUID = QStringLiteral("{guid}");
    p->MSTComName = port;
    p->SLVComName = port;
    p->MSTDevice = qint8(mDev);
    p->MSTPort = qint8(mPort);
    p->SLVDevice = qint8(sDev);
    p->SLVPort = qint8(sPort);
    return p;
}

// "port=d:p>d:p,d:p>d:p" per port; "port=" an empty list, "port=null" no list.
struct Backups
{
    BackupMap map;
    QList<QList<BackInfo*>*> lists;

    // "X=0:1>1:0,0:2>0:3" becomes key X with two records. Tests state their input and their
    // expected result in this one form, and text() is the way back.
    explicit Backups(const QStringList& text = {})
    {
        for (const QString& entry : text) {
            const QString port = entry.section(QLatin1Char('='), 0, 0);
            const QString pairs = entry.section(QLatin1Char('='), 1);
            if (pairs == QLatin1String("null")) {
                // A null list under an existing key is a case of its own, apart from an empty list
                // and from an absent key, and the rows cover all three.
                map.insert(port, nullptr);
                continue;
            }
            auto* list = new QList<BackInfo*>;
            // Skipping empty parts makes "port=" an empty list rather than a list with one broken
            // pair.
            for (const QString& p : pairs.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                // Splitting at both signs turns "0:1>1:0" into 0, 1, 1, 0: master device and port,
                // then slave device and port. The text must supply all four numbers, since at()
                // does not tolerate a missing one.
                const QStringList n = p.split(QRegularExpression(QStringLiteral("[:>]")));
                list->append(pair(port, n.at(0).toInt(), n.at(1).toInt(), n.at(2).toInt(), n.at(3).toInt()));
            }
            map.insert(port, list);
        }
    }
    // Frees whatever the map holds at the end, which includes lists and records a read operation
    // has put there. The accessor must therefore leave them alone when it is destroyed.
    ~Backups()
    {
        for (QList<BackInfo*>* list : map) {
            if (list) {
                qDeleteAll(*list);
                delete list;
            }
        }
    }
    // The same form back; the names and GUIDs of the records checked too.
    QStringList text() const
    {
        QStringList out;
        // The map is walked in key order, so the output may be ordered differently from the text
        // it was built from; tests sort both sides where that matters.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!it.value()) {
                out << it.key() + QLatin1String("=null");
                continue;
            }
            QStringList pairs;
            for (const BackInfo* p : *it.value()) {
                QString one = QStringLiteral("%1:%2>%3:%4").arg(p->MSTDevice).arg(p->MSTPort).arg(p->SLVDevice).arg(
                    p->SLVPort);
                // A wrong name or GUID is appended to the text instead of being asserted here, so
                // the comparison fails and shows which pair is affected.
                if (p->MSTComName != it.key() || p->SLVComName != it.key())
                    one += QLatin1String("(foreign port)");
                // An empty GUID passes because records read back from a card have none.
                if (!p->GUID.isEmpty() && p->GUID != QLatin1String("{guid}"))
                    one += QLatin1String("(guid)");
                pairs << one;
            }
            out << it.key() + QLatin1Char('=') + pairs.join(QLatin1Char(','));
        }
        return out;
    }
};

struct Devices
{
    QMap<QString, DeviceBaseInfo*> map;
    explicit Devices(const QStringList& ports = {})
    {
        // Each port gets one device record with index 0 and four ports. The struct owns these
        // records; the accessor works on copies.
        for (const QString& port : ports)
            map.insert(port, new DeviceBaseInfo(0x0101, port, 0, true, 4));
    }
    ~Devices() { qDeleteAll(map); }
};

// What the one end of an operation carried, read at once as receivers must.
struct Ends
{
    // Counts reports over the whole life of the object, while ok and failures describe the latest
    // one. More than one report for an operation thus stays visible.
    int count = 0;
    bool ok = false;
    QStringList failures;

    void watch(HWDeviceBkDataAccessor* accessor)
    {
        // The accessor is also the context object, so the connection ends with it. The lambda
        // turns the records into text inside the slot and keeps no pointer to them.
        QObject::connect(accessor, &HWAccessorResData::notifySendBkResult, accessor,
                         [this](QList<DataSendRes*> list, bool success) {
                             ++count;
                             ok = success;
                             failures.clear();
                             // A failure reads "type:port". In the rows, 0 stands for the
                             // redundancy step, 1 for writing the table and 2 for reading it.
                             for (const DataSendRes* r : list)
                                 failures << QStringLiteral("%1:%2").arg(r->errorType).arg(r->portName);
                         });
    }
};

} // namespace

class TestHwBackup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sendThenReadBackTwoCards();
    void operationsEndOnce_data();
    void operationsEndOnce();
    void oneOperationAtATime();
    void recordsStayWithTheirOwners();
    void destroyedWhileRunning();

private:
    QByteArray area(const QString& port, int length = 64) const
    {
        // Looks at card 0 of the port, the one whose table the tests seed and compare.
        return m_proxy->rig()->peek(RigTarget::deviceSpace(port, 0), Area, length);
    }

    // Created anew in init for each test and data row, so memory contents, armed faults and
    // refusals do not carry over.
    std::unique_ptr<RefusingProxy> m_proxy;
};

void TestHwBackup::init()
{
    // Short timeouts let the rows with a silent card end quickly. They are global settings, which
    // is why cleanup resets them.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(50);
    m_proxy = std::make_unique<RefusingProxy>();
    // The first port has two cards and the others one each. The first needs the second card for
    // pairs such as 0:1>1:0, whose slave sits on device 1.
    QVERIFY(m_proxy->rig()->load(rig({{PortA, 2}, {PortB, 1}, {PortC, 1}})));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
}

void TestHwBackup::cleanup()
{
    // The proxy is terminated before it is destroyed, the reverse of the order in init.
    m_proxy->Terminate();
    m_proxy.reset();
    LinkSettings::reset();
}

void TestHwBackup::sendThenReadBackTwoCards()
{
    Devices devices({PortA, PortB});
    // One pair crosses to the second card and another stays on card 0, so the redundancy settings
    // have to reach both cards of the first port.
    const QStringList sent{PortB + "=0:0>0:1", PortA + "=0:1>1:0,0:2>0:3"};
    Backups backups(sent);
    HWDeviceBkDataAccessor sender(m_proxy.get(), devices.map, &backups.map);
    Ends ends;
    ends.watch(&sender);
    sender.sendDeviceBkDataToHW();
    // The operation runs through the event loop, which this wait keeps turning. The count is
    // compared with 1 only after BACKUP_SETTLE, so that a second report arriving by then would be
    // noticed.
    QTRY_VERIFY_WITH_TIMEOUT(ends.count > 0, Bound);
    BACKUP_SETTLE(*m_proxy);
    QCOMPARE(ends.count, 1);
    QVERIFY2(ends.ok, qPrintable(ends.failures.join(' ')));
    // Whatever helper objects the operation parented to the accessor must be gone once it has
    // ended.
    QVERIFY(sender.children().isEmpty());

    // The tables, and the redundancy settings before them.
    QCOMPARE(area(PortA, 42).toHex(' '),
             QByteArray::fromHex("5245445500002700 2000 00000000010000000100000000000000 "
                                 "00000000020000000000000003000000")
                 .toHex(' '));
    // One pair is compared over 26 bytes and the two above over 42, so a further pair adds 16
    // bytes.
    QCOMPARE(area(PortB, 26).toHex(' '),
             QByteArray::fromHex("52454455000011001000 00000000000000000000000001000000").toHex(' '));
    // The setting lies on the slave's card at 0x02000018 plus the slave port. Pair 0:1>1:0 sets
    // offset 0 on card 1, 0:2>0:3 gives 0x0200001B on card 0, and 0:0>0:1 gives 0x02000019.
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 1), 0x02000018, 1).toHex(), QByteArray("80"));
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 0), 0x0200001B, 1).toHex(), QByteArray("80"));
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortB, 0), 0x02000019, 1).toHex(), QByteArray("80"));

    // Read back into a map whose lists are stale or missing.
    Backups read({PortA + "=3:3>2:2", PortC + "=1:1>0:0"});
    // The list object is remembered because the read must refill it in place; others may hold its
    // address.
    QList<BackInfo*>* keptList = read.map.value(PortA);
    HWDeviceBkDataAccessor reader(m_proxy.get(), devices.map, &read.map);
    // The same counter serves the second accessor, so it is set back to zero before the new
    // connection is made.
    ends = Ends();
    ends.watch(&reader);
    reader.readDeviceBkDataFromSoftwareSpace();
    QTRY_VERIFY_WITH_TIMEOUT(ends.count > 0, Bound);
    BACKUP_SETTLE(*m_proxy);
    QCOMPARE(ends.count, 1);
    QVERIFY(ends.ok);
    QCOMPARE(reader.getReadBackInfoMap(), &read.map);
    QCOMPARE(read.map.value(PortA), keptList);
    // After the read the first two ports hold what was sent, and the third still has its old pair
    // because no device was asked for it.
    QStringList expected = sent;
    expected << PortC + "=1:1>0:0";
    expected.sort();
    QStringList got = read.text();
    got.sort();
    QCOMPARE(got, expected);
    for (const BackInfo* p : *read.map.value(PortB))
        QVERIFY(p->GUID.isEmpty());
}

void TestHwBackup::operationsEndOnce_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("devicePorts");
    QTest::addColumn<QStringList>("backups");
    QTest::addColumn<QStringList>("areas");     // "port=worked|empty"
    QTest::addColumn<QString>("refuse");        // "tag@port"
    QTest::addColumn<QString>("silent");        // "tag@port"
    QTest::addColumn<QString>("port");          // of the one-port operations
    // What the one-port operations return. False means that the operation never began, and then no
    // report may follow.
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("failures");
    QTest::addColumn<QStringList>("backupsAfter");
    QTest::addColumn<QStringList>("unchanged"); // ports whose area stays

    const QString A = PortA, B = PortB, C = PortC;
    const QStringList none;
    // With no devices there is nothing to wait for, yet the operation must still end with one
    // successful report, or a caller waiting for it would hang.
    QTest::newRow("read, no devices") << "read" << none << none << none << "" << "" << "" << true << true << none
                                      << none << none;
    QTest::newRow("send, no devices") << "sendAll" << none << none << none << "" << "" << "" << true << true << none
                                      << none << none;
    QTest::newRow("write, no devices") << "writeAll" << none << none << none << "" << "" << "" << true << true
                                       << none << none << none;
    // The refused port does not stop the others: the first gets the pair of its table, the third
    // an empty list, and the second keeps its old 2:2>3:3 instead of losing it.
    QTest::newRow("read, second of three refused")
        << "read" << QStringList{A, B, C} << QStringList{B + "=2:2>3:3"}
        << QStringList{A + "=worked", B + "=worked", C + "=empty"} << "readSoftwareSpace_BKHead@" + B << "" << ""
        << true << false << QStringList{"2:" + B} << QStringList{B + "=2:2>3:3", C + "=", A + "=0:1>1:0"} << none;
    // Untouched memory holds no valid table. This counts as a failed read, and the pair already
    // known stays.
    QTest::newRow("read, area without table")
        << "read" << QStringList{A} << QStringList{A + "=1:1>0:0"} << none << "" << "" << "" << true << false
        << QStringList{"2:" + A} << QStringList{A + "=1:1>0:0"} << none;
    // Here the table is valid and empty, so the read succeeds and both stale pairs go. The
    // difference from the row above lies in the card's memory alone.
    QTest::newRow("read, empty table") << "read" << QStringList{A} << QStringList{A + "=1:1>0:0,1:2>0:2"}
                                       << QStringList{A + "=empty"} << "" << "" << "" << true << true << none
                                       << QStringList{A + "="} << none;
    // The card never answers, so the failure comes by timeout. The outcome is the same as for a
    // refused request.
    QTest::newRow("read, silent card")
        << "read" << QStringList{A, B} << QStringList{B + "=1:1>0:0"} << QStringList{A + "=worked", B + "=worked"}
        << "" << "readSoftwareSpace_BKHead@" + B << "" << true << false << QStringList{"2:" + B}
        << QStringList{A + "=0:1>1:0", B + "=1:1>0:0"} << none;
    // An empty list is sent as an empty table, not skipped. The second port has a pair waiting,
    // but its memory must stay as it was.
    QTest::newRow("send one, empty list") << "sendOne" << QStringList{A, B} << QStringList{A + "=", B + "=0:0>0:1"}
                                          << none << "" << "" << A << true << true << none
                                          << QStringList{A + "=", B + "=0:0>0:1"} << QStringList{B};
    // The redundancy step has been accepted, so the call returns true and the refused table write
    // arrives as a report. In a one-port operation that failure has no port name, hence "1:".
    QTest::newRow("send one, table write refused")
        << "sendOne" << QStringList{A} << QStringList{A + "=0:1>1:0"} << QStringList{A + "=empty"}
        << "writeBKDataToSoftSpace@" + A << "" << A << true << false << QStringList{"1:"}
        << QStringList{A + "=0:1>1:0"} << QStringList{A};
    // Without a device for the port the call returns false at once, and neither port's memory
    // changes.
    QTest::newRow("send one, port without device")
        << "sendOne" << QStringList{A} << QStringList{A + "=", C + "="} << none << "" << "" << C << false << false
        << none << QStringList{A + "=", C + "="} << QStringList{A, C};
    // A port without pairs has nothing to make redundant: its cards get the empty table.
    QTest::newRow("send one, port without backups")
        << "sendOne" << QStringList{A, B} << QStringList{A + "="} << none << "" << "" << B << true << true << none
        << QStringList{A + "="} << QStringList{A};
    // The refusal hits the first step, so it shows in the return value and no report follows. The
    // table is not written either.
    QTest::newRow("send one, redundancy refused")
        << "sendOne" << QStringList{A} << QStringList{A + "=0:1>1:0"} << none << "SendMasterComplete@" + A << ""
        << A << false << false << none << QStringList{A + "=0:1>1:0"} << QStringList{A};
    // The second port has no entry in the backup map and still takes part; the check after the
    // operation expects the empty table on it.
    QTest::newRow("send all, a port without list")
        << "sendAll" << QStringList{A, B} << QStringList{A + "=0:1>1:0"} << none << "" << "" << "" << true << true
        << none << QStringList{A + "=0:1>1:0"} << none;
    QTest::newRow("send all, a null list")
        << "sendAll" << QStringList{A, B} << QStringList{A + "=0:1>1:0", B + "=null"} << none << "" << "" << ""
        << true << true << none << QStringList{A + "=0:1>1:0", B + "=null"} << none;
    // Redundancy comes first for all ports, and one failure there stops the tables for all of
    // them. The first port's memory stays unchanged too, although its own step was not refused.
    QTest::newRow("send all, one redundancy step refused")
        << "sendAll" << QStringList{A, B} << QStringList{A + "=0:1>1:0", B + "=0:0>0:1"} << none
        << "SendMasterComplete@" + B << "" << "" << true << false << QStringList{"0:" + B}
        << QStringList{A + "=0:1>1:0", B + "=0:0>0:1"} << QStringList{A, B};
    // This time the failure comes after the redundancy step. The first port's table is missing,
    // and the report names that port.
    QTest::newRow("send all, silent table write")
        << "sendAll" << QStringList{A, B} << QStringList{A + "=0:1>1:0", B + "=0:0>0:1"} << none << ""
        << "writeBKDataToSoftSpace@" + A << "" << true << false << QStringList{"1:" + A}
        << QStringList{A + "=0:1>1:0", B + "=0:0>0:1"} << QStringList{A};
    QTest::newRow("write all, one refused")
        << "writeAll" << QStringList{A, B} << QStringList{A + "=0:1>1:0", B + "=0:0>0:1"} << none
        << "writeBKDataToSoftSpace@" + A << "" << "" << true << false << QStringList{"1:" + A}
        << QStringList{A + "=0:1>1:0", B + "=0:0>0:1"} << QStringList{A};
    // Writing the table is the first step of this operation, so a refusal is returned as false,
    // unlike in the send row above, where the write comes second.
    QTest::newRow("write one, refused") << "writeOne" << QStringList{A} << QStringList{A + "=0:1>1:0"} << none
                                        << "writeBKDataToSoftSpace@" + A << "" << A << false << false << none
                                        << QStringList{A + "=0:1>1:0"} << QStringList{A};
    QTest::newRow("write one") << "writeOne" << QStringList{A, B} << QStringList{A + "=0:1>1:0", B + "=0:0>0:1"}
                               << none << "" << "" << A << true << true << none
                               << QStringList{A + "=0:1>1:0", B + "=0:0>0:1"} << QStringList{B};
}

void TestHwBackup::operationsEndOnce()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, devicePorts);
    QFETCH(QStringList, backups);
    QFETCH(QStringList, areas);
    QFETCH(QString, refuse);
    QFETCH(QString, silent);
    QFETCH(QString, port);
    QFETCH(bool, started);
    QFETCH(bool, ok);
    QFETCH(QStringList, failures);
    QFETCH(QStringList, backupsAfter);
    QFETCH(QStringList, unchanged);

    for (const QString& a : areas) {
        const QString p = a.section(QLatin1Char('='), 0, 0);
        const bool worked = a.endsWith(QLatin1String("=worked"));
        // Seeding goes straight into the rig's memory, so it uses up no request and cannot trigger
        // the refusal or the fault armed below.
        QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(p, 0), Area, worked ? WorkedExample : EmptyTable));
    }
    // "tag@port" limits the refusal to one kind of request on one port, so the other ports carry
    // on normally.
    if (!refuse.isEmpty())
        m_proxy->refuse = refuseTag(refuse.section(QLatin1Char('@'), 0, 0), refuse.section(QLatin1Char('@'), 1));
    if (!silent.isEmpty()) {
        // The target is the port name followed by card index 0. armFault has to return a positive
        // number, otherwise the row would run without its fault and prove nothing.
        QJsonObject select{{"tag", silent.section(QLatin1Char('@'), 0, 0)},
                           {"target", silent.section(QLatin1Char('@'), 1) + QLatin1String("|0")}};
        QString error;
        QVERIFY2(m_proxy->rig()->armFault(QJsonObject{{"kind", "silence"}, {"select", select}}, &error) > 0,
                 qPrintable(error));
    }
    QMap<QString, QByteArray> before;
    // Taken after seeding and before the operation starts, so the later comparison covers what the
    // operation itself did.
    for (const QString& p : unchanged)
        before.insert(p, area(p));

    Devices devices(devicePorts);
    Backups map(backups);
    HWDeviceBkDataAccessor accessor(m_proxy.get(), devices.map, &map.map);
    Ends ends;
    ends.watch(&accessor);
    // The operations for all ports return nothing. They keep this true, which matches their rows,
    // where started is true.
    bool result = true;
    if (operation == QLatin1String("read"))
        accessor.readDeviceBkDataFromSoftwareSpace();
    else if (operation == QLatin1String("sendAll"))
        accessor.sendDeviceBkDataToHW();
    else if (operation == QLatin1String("sendOne"))
        result = accessor.sendDeviceBkDataToHW(port);
    else if (operation == QLatin1String("writeAll"))
        accessor.writeDeviceBkToSoftwareSpace();
    else
        result = accessor.writeDeviceBkToSoftwareSpace(port);
    QCOMPARE(result, started);
    if (started)
        QTRY_VERIFY_WITH_TIMEOUT(ends.count > 0, Bound);
    BACKUP_SETTLE(*m_proxy);

    // A refused start must leave no report behind; a started operation must give one and no more.
    QCOMPARE(ends.count, started ? 1 : 0);
    QVERIFY(!accessor.isBusy());
    QVERIFY(accessor.children().isEmpty());
    if (started) {
        QCOMPARE(ends.ok, ok);
        QCOMPARE(ends.failures, failures);
    }
    // Both sides are sorted because the rows write their ports in free order. Comparing the whole
    // map also shows that sending and writing leave the caller's records alone.
    QStringList after = map.text();
    after.sort();
    backupsAfter.sort();
    QCOMPARE(after, backupsAfter);
    for (const QString& p : unchanged)
        QCOMPARE(area(p).toHex(' '), before.value(p).toHex(' '));
    // Every port sent without pairs now holds the empty table.
    if (operation.startsWith(QLatin1String("send")) && ok) {
        const QStringList sentPorts = operation == QLatin1String("sendOne") ? QStringList{port} : devicePorts;
        for (const QString& p : sentPorts) {
            // An absent key and a null list both give null here, and with the empty list they form
            // the three ways of having no pairs.
            const QList<BackInfo*>* list = map.map.value(p, nullptr);
            // Twelve bytes are compared, the ten of the empty table and two more, which must be
            // zero.
            if (!list || list->isEmpty())
                QCOMPARE(area(p, 12).toHex(' '), (EmptyTable + QByteArray(2, '\0')).toHex(' '));
        }
    }
}

void TestHwBackup::oneOperationAtATime()
{
    Devices devices({PortA});
    Backups backups({PortA + "=0:1>1:0"});
    HWDeviceBkDataAccessor accessor(m_proxy.get(), devices.map, &backups.map);
    Ends ends;
    ends.watch(&accessor);
    accessor.writeDeviceBkToSoftwareSpace();
    // The accessor is busy as soon as the call returns, before the event loop has run. This is
    // what lets the calls below be turned down.
    QVERIFY(accessor.isBusy());
    QVERIFY(!accessor.sendDeviceBkDataToHW(PortA));
    QVERIFY(!accessor.writeDeviceBkToSoftwareSpace(PortA));
    // This call returns nothing, so its refusal shows only indirectly: one report in the end and
    // one request accepted by the proxy.
    accessor.readDeviceBkDataFromSoftwareSpace();
    QTRY_VERIFY_WITH_TIMEOUT(ends.count > 0, Bound);
    BACKUP_SETTLE(*m_proxy);
    QCOMPARE(ends.count, 1);
    QVERIFY(ends.ok);
    QCOMPARE(m_proxy->accepted.load(), 1);

    // Once told, a receiver may start the next operation from its slot.
    QObject::connect(&accessor, &HWAccessorResData::notifySendBkResult, &accessor,
                     [&accessor](QList<DataSendRes*>, bool) {
                         // The read started here ends in this same slot. Without the flag each
                         // report would start another read, and the count would run past 3.
                         static bool again = true;
                         if (again) {
                             again = false;
                             accessor.readDeviceBkDataFromSoftwareSpace();
                         }
                     });
    // The count was 1; this write brings it to 2 and the read started from the slot to 3. For that
    // read to begin, the accessor must no longer be busy when it sends the signal.
    accessor.writeDeviceBkToSoftwareSpace();
    QTRY_VERIFY_WITH_TIMEOUT(ends.count == 3, Bound);
    BACKUP_SETTLE(*m_proxy);
    QCOMPARE(ends.count, 3);
    // The read has refilled the list from the table just written, so equal text shows that the
    // pair survives the way to the card and back.
    QCOMPARE(backups.text(), QStringList{PortA + "=0:1>1:0"});
}

void TestHwBackup::recordsStayWithTheirOwners()
{
    Devices first({PortA});
    Devices second({PortB, PortC});
    Backups backups({PortA + "=0:1>1:0"});
    {
        HWDeviceBkDataAccessor accessor(m_proxy.get(), first.map, &backups.map);
        QCOMPARE(accessor.comDevMap().keys(), QStringList{PortA});
        // Same key, different object: the accessor has copied the device record and may free its
        // copy without touching the caller's.
        QVERIFY(accessor.comDevMap().value(PortA) != first.map.value(PortA));
        // A new map replaces the old one entirely; the first port is gone afterwards.
        accessor.setComDevMap(second.map);
        QCOMPARE(accessor.comDevMap().keys(), (QStringList{PortB, PortC}));
        // An entry without a device is dropped when the map is taken over, so the accessor's own
        // map holds no null from it.
        QMap<QString, DeviceBaseInfo*> withHole{{PortA, nullptr}, {PortB, second.map.value(PortB)}};
        accessor.setComDevMap(withHole);
        QCOMPARE(accessor.comDevMap().keys(), QStringList{PortB});
        QCOMPARE(accessor.comDevMap().value(PortB)->getCommPortName(), PortB);
    }
    // The caller's records and the backup map outlive the accessor.
    QCOMPARE(first.map.value(PortA)->getCommPortName(), PortA);
    QCOMPARE(second.map.value(PortC)->getCommPortName(), PortC);
    QCOMPARE(backups.text(), QStringList{PortA + "=0:1>1:0"});

    // Without arguments there is no device and no backup map, and asking for either is allowed.
    HWDeviceBkDataAccessor idle;
    QVERIFY(idle.comDevMap().isEmpty());
    QVERIFY(!idle.getReadBackInfoMap());
}

void TestHwBackup::destroyedWhileRunning()
{
    Devices devices({PortA, PortB});
    Backups backups({PortA + "=0:1>1:0", PortB + "=0:0>0:1"});
    // Declared before the accessor, so the counter still exists while the accessor is destroyed
    // and could receive a late report.
    Ends ends;
    auto accessor = std::make_unique<HWDeviceBkDataAccessor>(m_proxy.get(), devices.map, &backups.map);
    ends.watch(accessor.get());
    accessor->sendDeviceBkDataToHW();
    // The device map is emptied with requests still on their way. They must not depend on the
    // records that go with the old map.
    accessor->setComDevMap({});
    // The accessor is destroyed before the event loop runs again. Answers that arrive later find
    // no receiver, and the count must stay 0.
    accessor.reset();
    BACKUP_SETTLE(*m_proxy);
    QCOMPARE(ends.count, 0);
}

QTEST_GUILESS_MAIN(TestHwBackup)
#include "tst_hw_backup.moc"
