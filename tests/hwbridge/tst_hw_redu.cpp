// The hot-backup table in a sending card's software space: the record byte
// for byte both ways, and the read and write chains against the rig.

#include "BackupRigSupport.h"

#include "DeviceBaseInfo.h"
#include "HardwareOperResultEventArgs.h"
#include "OldSoftspaceOperBackUp.h"

#include "BackInfo.h"
#include "LinkSettings.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using namespace BackupRig;

namespace {

// Drives the hot-backup operator in two ways: building and parsing the record directly in memory,
// and running real read and write chains through a proxy onto a simulated rig. The chain tests
// place or inspect bytes at this address in a card's software space, start an operator through
// run(), and compare the single report and the number of accepted requests. The record has a
// ten-byte head followed by 16 bytes per pair. A read takes the head first and fetches the table
// in a second request when the head is good and its length is not zero.
constexpr quint32 Area = 0x05065000;

// Spaces and bars are dropped before decoding, so a literal can set the head apart from the
// entries with a bar.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', "").replace('|', ""));
}

// The caller owns the result. Values are narrowed to a signed byte, so 200 is stored as -56;
// text() casts back to unsigned to print 200 again.
BackInfo* pair(int mDev, int mPort, int sDev, int sPort)
{
    auto* p = new BackInfo;
    p->MSTDevice = qint8(mDev);
    p->MSTPort = qint8(mPort);
    p->SLVDevice = qint8(sDev);
    p->SLVPort = qint8(sPort);
    return p;
}

// Renders pairs as "master device:port>slave device:port master name slave name [GUID]", so that a
// whole list is compared in one string and a failure shows every field. Empty names leave their
// separating spaces behind, as in "9:9>9:9   []".
QString text(const QList<BackInfo*>& pairs)
{
    QStringList out;
    for (const BackInfo* p : pairs)
        out << QStringLiteral("%1:%2>%3:%4 %5 %6 [%7]")
                   .arg(quint8(p->MSTDevice))
                   .arg(quint8(p->MSTPort))
                   .arg(quint8(p->SLVDevice))
                   .arg(quint8(p->SLVPort))
                   .arg(p->MSTComName, p->SLVComName, p->GUID);
    return out.join(QLatin1String(", "));
}

// Owns the pairs a test builds. The maps handed to the operator hold a pointer to the list itself,
// so this object has to outlive their use.
struct Pairs
{
    QList<BackInfo*> list;
    ~Pairs() { qDeleteAll(list); }
};

// What the operator reported; the operator is released as its requester does.
struct Report
{
    int calls = 0;
    HardwareOperResultEventArgs result;
    QList<BackInfo*> entries;
    // The entries taken from a finished operator belong to the report from then on; nothing else
    // in these tests deletes them.
    ~Report() { qDeleteAll(entries); }

    // Runs inside the operator's own call, hence deleteLater() rather than delete: the object goes
    // when control is back in the event loop. An operator started with this callback must
    // therefore live on the heap. The static_cast holds because the tests pass the callback to no
    // other kind of operator.
    static void done(SoftSpaceBackBase* oper, HardwareOperResultEventArgs result, void* requester)
    {
        auto* report = static_cast<Report*>(requester);
        ++report->calls;
        report->result = result;
        auto* backup = static_cast<OldSoftspaceOperBackUp*>(oper);
        report->entries.append(backup->getBackupList());
        backup->deleteLater();
    }
};

} // namespace

// Each test gets its own proxy and rig from init(), so request counts start from zero and no card
// contents carry over from one test to the next.
class TestHwRedu : public QObject
{
    Q_OBJECT

private slots:
    // Also shortens the link timeouts, so that a card that never answers fails within a test's
    // patience. The rig is loaded with two cards on PortA before the proxy is initialized and
    // registered.
    void init();
    // The link settings outlive the proxy, so they are put back here and the short timeouts do not
    // leak into later code.
    void cleanup();

    void workedExampleIsBuilt();
    void emptyListIsTenBytes();
    void portsWithoutListAreRefused();
    void tableLengthIsBounded();
    void headIsChecked_data();
    void headIsChecked();
    void tableIsChecked_data();
    void tableIsChecked();

    void writeThenReadOnTheCard();
    void readOfTheWorkedExample();
    void emptyTableTakesOneRequest();
    void badAreasReportOneFailure_data();
    void badAreasReportOneFailure();
    void refusedTableReadReportsOnce();
    void refusedStartsDoNotReport();
    void silentCardReportsOnce();

private:
    // Describes one of the cards on PortA; index is the same number that RigTarget::deviceSpace
    // takes, so a test can address a card through the operator and look at it directly.
    DeviceBaseInfo device(int index = 0) const;
    // Starts a read (or write), waits for its one report and for quiet.
    void run(OldSoftspaceOperBackUp* oper, bool write, Report* report);

    // Exists from init() to cleanup(). Its accepted and refused counters and its refuse hook are
    // what the tests use to observe and steer single requests.
    std::unique_ptr<RefusingProxy> m_proxy;
};

void TestHwRedu::init()
{
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(50);
    m_proxy = std::make_unique<RefusingProxy>();
    QVERIFY(m_proxy->rig()->load(rig({{PortA, 2}})));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
}

void TestHwRedu::cleanup()
{
    m_proxy->Terminate();
    m_proxy.reset();
    LinkSettings::reset();
}

DeviceBaseInfo TestHwRedu::device(int index) const
{
    return DeviceBaseInfo(0x0101, PortA, qint8(index), true, 4);
}

// The operator must be on the heap, since the report callback deletes it. A failed check in here
// returns from this helper alone, and the calling test goes on to its own checks.
void TestHwRedu::run(OldSoftspaceOperBackUp* oper, bool write, Report* report)
{
    // Becomes null when the operator is destroyed, which is how the last check proves the deferred
    // delete really happened.
    QPointer<OldSoftspaceOperBackUp> watch(oper);
    QVERIFY(write ? oper->writeBackupData(&Report::done, report) : oper->readBackupData(&Report::done, report));
    QTRY_VERIFY_WITH_TIMEOUT(report->calls > 0, Bound);
    // Waiting for the first report is not enough: a second one could still be on its way. Traffic
    // is left to settle before the count is compared with exactly one.
    BACKUP_SETTLE(*m_proxy);
    QCOMPARE(report->calls, 1);
    QVERIFY(watch.isNull());
}

// ---- The record ---------------------------------------------------------------------

void TestHwRedu::workedExampleIsBuilt()
{
    Pairs pairs;
    pairs.list << pair(0, 1, 1, 0);
    QMap<QString, QList<BackInfo*>*> map{{PortA, &pairs.list}};
    OldSoftspaceOperBackUp oper(m_proxy.get());
    QVERIFY(oper.buildBackupData(PortA, &map));
    // The head is the ASCII magic "REDU", a zero word, the check sum and the table length, each of
    // the last three a little-endian 16-bit value. One pair makes a length of 0x10. The check sum
    // adds the length bytes and the entry bytes: 0x10 + 1 + 1 = 0x12. Each of the pair's four
    // values sits in the first byte of a four-byte slot.
    QCOMPARE(oper.backupRecord().toHex(' '),
             hex("52 45 44 55 00 00 12 00 10 00 | 00 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00").toHex(' '));
}

void TestHwRedu::emptyListIsTenBytes()
{
    QList<BackInfo*> none;
    QMap<QString, QList<BackInfo*>*> map{{PortA, &none}};
    OldSoftspaceOperBackUp oper(m_proxy.get());
    QVERIFY(oper.buildBackupData(PortA, &map));
    // An empty list is a valid table, unlike a missing one: the head stands alone with length and
    // check sum both zero.
    QCOMPARE(oper.backupRecord().toHex(' '), hex("52 45 44 55 00 00 00 00 00 00").toHex(' '));
}

void TestHwRedu::portsWithoutListAreRefused()
{
    Pairs pairs;
    pairs.list << pair(0, 1, 1, 0);
    QMap<QString, QList<BackInfo*>*> map{{PortA, &pairs.list}, {PortB, nullptr}};
    OldSoftspaceOperBackUp oper(m_proxy.get());
    // A good build comes first, so the empty record after the next call shows that a refused build
    // discards the earlier record instead of leaving it to be written for the wrong port.
    QVERIFY(oper.buildBackupData(PortA, &map));
    QVERIFY(!oper.buildBackupData(PortB, &map));
    QVERIFY(oper.backupRecord().isEmpty());
    // Three ways of having no list are covered: a port mapped to null, a port absent from the map,
    // and no map at all.
    QVERIFY(!oper.buildBackupData(PortC, &map));
    QVERIFY(!oper.buildBackupData(PortA, nullptr));

    DeviceBaseInfo card = device();
    oper.setDeviceBaseInfo(&card);
    Report report;
    // The device is set, so the missing record is what stops the write. Nothing reaches the proxy
    // and the callback is not called, which matters because this operator is on the stack.
    QVERIFY(!oper.writeBackupData(&Report::done, &report));
    QCOMPARE(m_proxy->accepted.load(), 0);
}

void TestHwRedu::tableLengthIsBounded()
{
    Pairs pairs;
    // 4095 is the largest count that fits: 4095 * 16 = 65520 = 0xFFF0, stored low byte first as f0
    // ff. With 4096 pairs the length would be 65536, which is 0 in 16 bits.
    for (int i = 0; i < 4095; ++i)
        pairs.list << pair(i % 3, i % 4, 1, 2);
    QMap<QString, QList<BackInfo*>*> map{{PortA, &pairs.list}};
    OldSoftspaceOperBackUp oper(m_proxy.get());
    QVERIFY(oper.buildBackupData(PortA, &map));
    QCOMPARE(oper.backupRecord().size(), 10 + 16 * 4095);
    QCOMPARE(oper.backupRecord().mid(8, 2).toHex(), QByteArray("f0ff"));

    // One more would wrap the 16-bit length to a table of nothing.
    pairs.list << pair(0, 0, 1, 1);
    QVERIFY(!oper.buildBackupData(PortA, &map));
    QVERIFY(oper.backupRecord().isEmpty());
}

// The first row carries 7 in the word after the magic and still passes, so that word is not part
// of the check. In the refused rows the last two columns are fillers that are not compared.
void TestHwRedu::headIsChecked_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("checkSum");
    QTest::addColumn<int>("length");
    QTest::newRow("worked example") << hex("52 45 44 55 07 00 12 00 10 00") << true << 0x12 << 0x10;
    QTest::newRow("no magic") << hex("00 00 00 00 00 00 12 00 10 00") << false << 0 << 0;
    QTest::newRow("lower-case magic") << hex("72 65 64 75 00 00 12 00 10 00") << false << 0 << 0;
    QTest::newRow("short head") << hex("52 45 44 55 00 00 12 00 10") << false << 0 << 0;
}

void TestHwRedu::headIsChecked()
{
    QFETCH(QByteArray, head);
    QFETCH(bool, ok);
    QFETCH(int, checkSum);
    QFETCH(int, length);
    quint16 word = 0, sum = 0, len = 0;
    QString why;
    QCOMPARE(OldSoftspaceOperBackUp::parseBackupHead(head, &word, &sum, &len, &why), ok);
    // The reason text is set exactly when parsing fails.
    QCOMPARE(why.isEmpty(), ok);
    if (ok) {
        QCOMPARE(int(sum), checkSum);
        QCOMPARE(int(len), length);
    }
}

// An empty "pairs" column means the table must be refused. The table bytes start with the length
// field again, so 16 bytes of entries make an 18-byte table, and the length argument is the one
// taken from the head.
void TestHwRedu::tableIsChecked_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("checkSum");
    QTest::addColumn<QString>("pairs");
    const QByteArray worked = hex("10 00 | 00 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00");
    const QString port = PortA;
    QTest::newRow("worked example") << worked << 16 << 0x12 << QStringLiteral("0:1>1:0 %1 %1 []").arg(port);
    QTest::newRow("check sum one above") << worked << 16 << 0x13 << QString();
    QTest::newRow("check sum one below") << worked << 16 << 0x11 << QString();
    QTest::newRow("length beyond the data") << worked << 32 << 0x12 << QString();
    QTest::newRow("more bytes than the length") << worked + QByteArray(16, '\0') << 16 << 0x12 << QString();
    // The check sum is right for these bytes (0x11 + 1 + 1 + 5 = 0x18), so the refusal comes from
    // 17 not being a multiple of 16.
    QTest::newRow("no whole entry")
        << hex("11 00 | 00 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 05") << 17 << 0x18 << QString();
    // Here too the sum matches (0x20 + 1 + 1 = 0x22), which leaves the table's own length of 32
    // against the head's 16 as the sole mismatch.
    QTest::newRow("length field disagrees")
        << hex("20 00 | 00 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00") << 16 << 0x22 << QString();
    // Values above 0x7F would turn negative if read as signed, both in the sum and in the pair.
    // The expected sum is 642, so it also has to be kept wider than one byte.
    QTest::newRow("single bytes stay unsigned")
        << hex("20 00 | 7F 00 00 00 C8 00 00 00 FE 00 00 00 0F 00 00 00 | 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00")
        << 32 << (0x20 + 0x7F + 0xC8 + 0xFE + 0x0F + 2 + 3 + 4 + 5)
        << QStringLiteral("127:200>254:15 %1 %1 [], 2:3>4:5 %1 %1 []").arg(port);
}

void TestHwRedu::tableIsChecked()
{
    QFETCH(QByteArray, table);
    QFETCH(int, length);
    QFETCH(int, checkSum);
    QFETCH(QString, pairs);
    Pairs entries;
    // An entry already in the list shows that parsing appends: a good table is added after it, and
    // a refused one leaves the list exactly as it was, with no partial entries.
    entries.list << pair(9, 9, 9, 9);
    QString why;
    const bool ok = OldSoftspaceOperBackUp::parseBackupTable(table, quint16(length), quint16(checkSum), PortA,
                                                             &entries.list, &why);
    QCOMPARE(ok, !pairs.isEmpty());
    QCOMPARE(why.isEmpty(), ok);
    const QString kept = QStringLiteral("9:9>9:9   []");
    QCOMPARE(text(entries.list), pairs.isEmpty() ? kept : kept + QLatin1String(", ") + pairs);
}

// ---- On the card --------------------------------------------------------------------

void TestHwRedu::writeThenReadOnTheCard()
{
    Pairs pairs;
    // Port 200 takes the signed-byte storage through the whole round trip, and three pairs check
    // that order is kept.
    pairs.list << pair(0, 1, 1, 0) << pair(1, 200, 0, 3) << pair(0, 2, 0, 3);
    QMap<QString, QList<BackInfo*>*> map{{PortA, &pairs.list}};
    DeviceBaseInfo card = device(1);

    auto* writer = new OldSoftspaceOperBackUp(m_proxy.get());
    writer->setDeviceBaseInfo(&card);
    QVERIFY(writer->buildBackupData(PortA, &map));
    // Copied before the run, because the writer has been deleted by the time the card is
    // inspected.
    const QByteArray record = writer->backupRecord();
    Report wrote;
    run(writer, true, &wrote);
    QVERIFY(wrote.result.isSuccess);
    // Head and table, 58 bytes here, go out in a single write request.
    QCOMPARE(m_proxy->accepted.load(), 1);
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 1), Area, record.size()).toHex(' '),
             record.toHex(' '));
    // The other card's area is not touched.
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 0), Area, 4), QByteArray(4, '\0'));

    auto* reader = new OldSoftspaceOperBackUp(m_proxy.get());
    reader->setDeviceBaseInfo(&card);
    Report read;
    run(reader, false, &read);
    QVERIFY(read.result.isSuccess);
    // One write plus two reads, the head and then the table.
    QCOMPARE(m_proxy->accepted.load(), 3);
    QCOMPARE(text(read.entries), QStringLiteral("0:1>1:0 %1 %1 [], 1:200>0:3 %1 %1 [], 0:2>0:3 %1 %1 []").arg(PortA));
}

void TestHwRedu::readOfTheWorkedExample()
{
    // The bytes are put on the card directly, so reading is tested without relying on the writer.
    QVERIFY(m_proxy->rig()->poke(
        RigTarget::deviceSpace(PortA, 0), Area,
        hex("52 45 44 55 00 00 12 00 10 00 | 00 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00")));
    DeviceBaseInfo card = device(0);
    auto* reader = new OldSoftspaceOperBackUp(m_proxy.get());
    reader->setDeviceBaseInfo(&card);
    Report read;
    run(reader, false, &read);
    QVERIFY(read.result.isSuccess);
    QCOMPARE(read.result.commResult, int(CommResults::ok));
    QCOMPARE(text(read.entries), QStringLiteral("0:1>1:0 %1 %1 []").arg(PortA));
}

void TestHwRedu::emptyTableTakesOneRequest()
{
    QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(PortA, 0), Area, hex("52 45 44 55 00 00 00 00 00 00")));
    DeviceBaseInfo card = device(0);
    auto* reader = new OldSoftspaceOperBackUp(m_proxy.get());
    reader->setDeviceBaseInfo(&card);
    Report read;
    run(reader, false, &read);
    QVERIFY(read.result.isSuccess);
    QVERIFY(read.entries.isEmpty());
    // A length of zero in the head ends the read successfully, with no table request.
    QCOMPARE(m_proxy->accepted.load(), 1);
}

// The "requests" column tells where the chain stops: 1 means the head ended it, 2 means the table
// was asked for and then rejected.
void TestHwRedu::badAreasReportOneFailure_data()
{
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QJsonObject>("fault");
    const QByteArray worked = hex("52 45 44 55 00 00 12 00 10 00 | 00 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00");
    QByteArray badSum = worked;
    badSum[6] = 0x13;
    QByteArray notWhole = worked;
    notWhole[8] = 0x11;
    // The length is now 17, so the check sum is raised with it: 0x11 + 1 + 1 = 0x13, with the
    // extra byte beyond the record still zero. That leaves the uneven length as the reason for
    // failure. Two requests are expected, so this is found after the table arrives and not from
    // the head.
    notWhole[6] = 0x13;
    QTest::newRow("cleared area") << QByteArray(26, '\0') << 1 << QJsonObject();
    QTest::newRow("\"0000\" over the magic") << QByteArray("0000") + worked.mid(4) << 1 << QJsonObject();
    QTest::newRow("check sum off by one") << badSum << 2 << QJsonObject();
    QTest::newRow("length not whole entries") << notWhole << 2 << QJsonObject();
    // The last two rows use a good record and let the rig spoil one reply, chosen by the tag of
    // the head or table request.
    QTest::newRow("head read fails")
        << worked << 1
        << QJsonDocument::fromJson(R"({ "kind": "reply", "select": { "tag": "readSoftwareSpace_BKHead" }, "ack": 1 })")
               .object();
    QTest::newRow("table read comes back short")
        << worked << 2
        << QJsonDocument::fromJson(R"({ "kind": "short", "select": { "tag": "readSoftwareSpace_BKData" }, "by": 16 })")
               .object();
}

void TestHwRedu::badAreasReportOneFailure()
{
    QFETCH(QByteArray, area);
    QFETCH(int, requests);
    QFETCH(QJsonObject, fault);
    QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(PortA, 0), Area, area));
    if (!fault.isEmpty()) {
        QString error;
        // The number of faults armed must be above zero; otherwise a selector that matches nothing
        // would let the read run undisturbed.
        QVERIFY2(m_proxy->rig()->armFault(fault, &error) > 0, qPrintable(error));
    }
    DeviceBaseInfo card = device(0);
    auto* reader = new OldSoftspaceOperBackUp(m_proxy.get());
    reader->setDeviceBaseInfo(&card);
    Report read;
    run(reader, false, &read);
    QVERIFY(!read.result.isSuccess);
    QVERIFY(read.entries.isEmpty());
    QCOMPARE(m_proxy->accepted.load(), requests);
}

void TestHwRedu::refusedTableReadReportsOnce()
{
    QVERIFY(m_proxy->rig()->poke(
        RigTarget::deviceSpace(PortA, 0), Area,
        hex("52 45 44 55 00 00 12 00 10 00 | 00 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00")));
    // The head read still goes through, so the refusal hits in the middle of the chain, after the
    // start call has already returned true. The failure can then reach the requester through the
    // callback alone.
    m_proxy->refuse = refuseTag(QStringLiteral("readSoftwareSpace_BKData"));
    DeviceBaseInfo card = device(0);
    auto* reader = new OldSoftspaceOperBackUp(m_proxy.get());
    reader->setDeviceBaseInfo(&card);
    Report read;
    run(reader, false, &read);
    QVERIFY(!read.result.isSuccess);
    QCOMPARE(read.result.packageResult, int(PackageResults::sendError));
    QVERIFY(read.entries.isEmpty());
    // A refused table request is not tried again.
    QCOMPARE(m_proxy->refused.load(), 1);
}

// A start that returns false must leave the callback uncalled, so the caller learns of the failure
// once, from the return value. The stack operator depends on this as well, since Report::done
// would schedule its deletion.
void TestHwRedu::refusedStartsDoNotReport()
{
    m_proxy->refuse = [](const PackageBase*) { return true; };
    DeviceBaseInfo card = device(0);
    Report report;
    OldSoftspaceOperBackUp oper(m_proxy.get());
    // No device has been set yet. The next read has one and is turned down by the proxy's refusal
    // instead.
    QVERIFY(!oper.readBackupData(&Report::done, &report));
    oper.setDeviceBaseInfo(&card);
    QVERIFY(!oper.readBackupData(&Report::done, &report));
    QList<BackInfo*> none;
    QMap<QString, QList<BackInfo*>*> map{{PortA, &none}};
    QVERIFY(oper.buildBackupData(PortA, &map));
    QVERIFY(!oper.writeBackupData(&Report::done, &report));
    // The operator is free again: nothing is in flight.
    m_proxy->refuse = nullptr;
    // Passing no callback keeps Report::done from deleting this stack object. Its success shows
    // that the refused starts left no busy state behind and that the built record survived the
    // refused write.
    QVERIFY(oper.writeBackupData(nullptr, nullptr));
    // The write is still under way when the call returns, so the card is read after the traffic
    // has settled.
    BACKUP_SETTLE(*m_proxy);
    QCOMPARE(report.calls, 0);
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 0), Area, 10), hex("52 45 44 55 00 00 00 00 00 00"));
}

void TestHwRedu::silentCardReportsOnce()
{
    // Taken before the write and compared at the end, to show that the silent card's area was left
    // unchanged and not half written.
    const QByteArray before = m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 0), Area, 16);
    QString error;
    // The fault has to select the same card that device(0) addresses, or the write would simply
    // succeed.
    QVERIFY2(m_proxy->rig()->armFault(QJsonDocument::fromJson(R"({ "kind": "silence", "select": { "target": "net/10.0.0.2,1|0" } })")
                                          .object(),
                                      &error)
                 > 0,
             qPrintable(error));
    Pairs pairs;
    pairs.list << pair(0, 1, 1, 0);
    QMap<QString, QList<BackInfo*>*> map{{PortA, &pairs.list}};
    DeviceBaseInfo card = device(0);
    auto* writer = new OldSoftspaceOperBackUp(m_proxy.get());
    writer->setDeviceBaseInfo(&card);
    QVERIFY(writer->buildBackupData(PortA, &map));
    Report wrote;
    run(writer, true, &wrote);
    QVERIFY(!wrote.result.isSuccess);
    // The failure has to arrive as a timeout, which the short limits set in init() keep quick.
    QCOMPARE(wrote.result.commResult, int(CommResults::timeout));
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 0), Area, 16), before);
}

// Provides an application object with an event loop but no GUI; the waits and deleteLater() depend
// on that loop. The moc include below is needed because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestHwRedu)
#include "tst_hw_redu.moc"
