// The hardware bridge's accessors end to end: HalvServerProvider as a
// process of its own, the client proxy on a thread of its own, faults aimed
// at one request through the server's control window, and what reached the
// cards read back from the server (its request log and its registers).

#include "fixtures/ServerLinkSupport.h"

#include "BackInfo.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "HWDeviceBkDataAccessor.h"
#include "HardwareOperResultEventArgs.h"
#include "PackageEnums.h"
#include "ReduConfigAccessor.h"
#include "Rig.h"
#include "ScannerCardFileAccessor.h"
#include "SoftSpaceOper.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using namespace ServerLink;

namespace {

constexpr int Bound = 20000;
const QString Pairs = PortA;  // two sending cards, the redundancy pairs
const QString Lonely = PortB; // one sending card, no pairs
constexpr quint32 Parameters = 0x02000000;
constexpr quint32 HardwareTable = 0x02300000;
constexpr quint32 BackupArea = 0x05065000;
constexpr quint32 Beacon = 0x0100009B;
// A table of one pair, as a card left it; and the table of none.
const QByteArray StaleTable = QByteArray::fromHex("524544550000120010000000000001000000010000000000000000");
const QByteArray EmptyTable = QByteArray::fromHex("52454455000000000000");

// A pattern of its own per card, so that any write to the area shows.
QString pattern(int seed)
{
    QByteArray bytes(256, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + seed * 31 + 1) & 0xFF);
    return QString::fromLatin1(bytes.toHex());
}

// Port A: two 4-port sending cards (device 0: two cards on output 0, one on
// output 1; device 1: two on output 0), each with parameters of its own.
// Port B: one sending card whose backup area still holds a pair.
QByteArray accessorRigText()
{
    const QString text = QStringLiteral(R"({
      "server": { "version": "2.5.1", "enumerateMs": 20 },
      "models": {
        "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4 },
        "rc": { "kind": "receiver", "modelId": "0x4509" }
      },
      "ports": [
        { "name": "net/10.0.0.2,1", "maxPacket": 1024, "firstSN": "SN-7",
          "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 },
                                                     { "out": 1, "model": "rc", "count": 1 } ] },
                       { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] } ] },
        { "name": "COM7", "maxPacket": 512, "firstSN": "SN-8",
          "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 1 } ] } ] }
      ],
      "blobs": [ { "target": "net/10.0.0.2,1|0", "addr": "0x02000000", "hex": "%1" },
                 { "target": "net/10.0.0.2,1|1", "addr": "0x02000000", "hex": "%2" },
                 { "target": "COM7|0", "addr": "0x05065000", "hex": "%3" } ]
    })")
                             .arg(pattern(0), pattern(1), QString::fromLatin1(StaleTable.toHex()));
    return text.toUtf8();
}

BackInfo* pair(const QString& port, int mDev, int mPort, int sDev, int sPort)
{
    auto* p = new BackInfo;
    p->MSTComName = port;
    p->SLVComName = port;
    p->MSTDevice = qint8(mDev);
    p->MSTPort = qint8(mPort);
    p->SLVDevice = qint8(sDev);
    p->SLVPort = qint8(sPort);
    return p;
}

struct ReduOutcome
{
    int calls = 0;
    bool ok = false;

    static void done(QObject* accessor, QString*, bool ok, void* userData)
    {
        auto* outcome = static_cast<ReduOutcome*>(userData);
        ++outcome->calls;
        outcome->ok = ok;
        accessor->deleteLater();
    }
};

struct ReadReport
{
    int calls = 0;
    HardwareOperResultEventArgs result;

    static void record(void*, HardwareOperResultEventArgs* result, void* context)
    {
        auto* report = static_cast<ReadReport*>(context);
        ++report->calls;
        if (result)
            report->result = *result;
    }
};

// Nothing more can reach a callback once the proxy holds no request and
// whatever its thread was doing when it let go of the last one (the
// completion it posted to us) has been handled here.
bool linkQuiet(PaxServerMessageProxy* proxy)
{
    return QTest::qWaitFor(
        [proxy] {
            if (proxy->pendingRequestCount() != 0)
                return false;
            QMetaObject::invokeMethod(
                proxy, [] {}, Qt::BlockingQueuedConnection);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            return proxy->pendingRequestCount() == 0;
        },
        Bound);
}

QString describe(const RigLogEntry& e)
{
    const RigRequest& r = e.request;
    QString text = QStringLiteral("%1 %2 %3/%4/%5")
                       .arg(r.isWrite() ? QLatin1Char('W') : QLatin1Char('R'))
                       .arg(r.address, 8, 16, QLatin1Char('0'))
                       .arg(r.desAddr)
                       .arg(r.outputPort)
                       .arg(r.cardIndex);
    if (r.isWrite())
        text += QStringLiteral(" [%1]").arg(QString::fromLatin1(r.data.toHex()));
    text += QLatin1Char(' ') + r.tag;
    if (e.refused)
        text += QStringLiteral(" refused");
    return text;
}

} // namespace

class TestEndToEndAccessors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void redundancyFailsOnOneBadMark_data();
    void redundancyFailsOnOneBadMark();
    void allCardBeaconsAreTaggedByWhatTheyDo_data();
    void allCardBeaconsAreTaggedByWhatTheyDo();
    void portWithoutPairsGetsTheEmptyTable();
    void refusedLayoutFlagReadCarriesTheProxysCode();

private:
    // The running server's registers: its state file loaded into a rig of
    // the same description.
    QByteArray peek(const RigTarget& target, quint32 address, int length);
    QVector<RigLogEntry> logAt(quint32 address) const;

    Environment m_env;
    ServerProcess m_server;
    ProxyOnThread m_link;
};

void TestEndToEndAccessors::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_env.writeRig(accessorRigText()));
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    QVERIFY(m_link.start());
    QVERIFY(m_link.proxy()->EquipmentTable().contains(Pairs));
    QVERIFY(m_link.proxy()->EquipmentTable().contains(Lonely));
}

void TestEndToEndAccessors::init()
{
    // Every case starts from the description, with no fault and an empty log.
    QCOMPARE(m_server.control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}}), 1);
    QCOMPARE(m_server.control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearLog")}}), 1);
    if (!m_link.proxy()->isRegisted())
        QVERIFY(m_link.proxy()->Register(QString(), nullptr));
}

void TestEndToEndAccessors::cleanupTestCase()
{
    m_link.stop();
    m_server.kill();
}

QByteArray TestEndToEndAccessors::peek(const RigTarget& target, quint32 address, int length)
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
    return rig.peek(target, address, length);
}

QVector<RigLogEntry> TestEndToEndAccessors::logAt(quint32 address) const
{
    QVector<RigLogEntry> out;
    for (const RigLogEntry& e : m_server.requestLog()) {
        if (e.request.address == address)
            out.append(e);
    }
    return out;
}

// ---- the redundancy send: every master mark counts ----------------------------------

void TestEndToEndAccessors::redundancyFailsOnOneBadMark_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("refused");
    // Two pairs: the first pair's mark goes as "SendMasterFlag", the last as "SendMasterComplete".
    QTest::newRow("the earlier mark refused by the server")
        << QByteArray(R"({"kind":"refuse","select":{"tag":"SendMasterFlag"},"nth":1})") << true;
    QTest::newRow("the earlier mark failed by the card")
        << QByteArray(R"({"kind":"reply","select":{"tag":"SendMasterFlag"},"nth":1,"ack":1})") << false;
    QTest::newRow("the last mark refused by the server")
        << QByteArray(R"({"kind":"refuse","select":{"tag":"SendMasterComplete"},"nth":1})") << true;
}

void TestEndToEndAccessors::redundancyFailsOnOneBadMark()
{
    QFETCH(QByteArray, fault);
    QFETCH(bool, refused);
    const RigTarget backupCard = RigTarget::deviceSpace(Pairs, 1);
    const QByteArray before = peek(backupCard, Parameters, 256);
    QCOMPARE(before.toHex(), pattern(1).toLatin1());
    QVERIFY(m_server.arm(fault) > 0);

    QList<BackInfo*> pairs{pair(Pairs, 0, 2, 1, 2), pair(Pairs, 0, 0, 1, 0)};
    auto freePairs = qScopeGuard([&pairs] { qDeleteAll(pairs); });
    auto* accessor = new ReduConfigAccessor(m_link.proxy());
    QPointer<ReduConfigAccessor> watch(accessor);
    accessor->setComName(Pairs);
    accessor->setPortCount(4);
    ReduOutcome outcome;
    QVERIFY(accessor->sendReduConfig(&pairs, &ReduOutcome::done, &outcome));
    QTRY_VERIFY_WITH_TIMEOUT(outcome.calls > 0, Bound);
    QTRY_VERIFY_WITH_TIMEOUT(watch.isNull(), Bound);
    QVERIFY(linkQuiet(m_link.proxy()));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(!outcome.ok);

    // The server's log: both marks were asked for, the chosen one met its fault.
    QStringList marks;
    for (const RigLogEntry& e : m_server.requestLog()) {
        if (e.request.tag.startsWith(QLatin1String("SendMaster")))
            marks << e.request.tag + (e.refused ? QStringLiteral(" refused")
                                                : e.faults.isEmpty() ? QString() : QStringLiteral(" failed"));
    }
    QCOMPARE(marks.size(), 2);
    QCOMPARE(marks.filter(refused ? QStringLiteral(" refused") : QStringLiteral(" failed")).size(), 1);
    // A send that failed writes no backup image and no hardware table.
    QCOMPARE(peek(backupCard, Parameters, 256).toHex(), before.toHex());
    QCOMPARE(peek(backupCard, HardwareTable, 3), QByteArray(3, '\0'));
    QVERIFY(logAt(HardwareTable).isEmpty());
}

// ---- the all-card beacon's tags -----------------------------------------------------

void TestEndToEndAccessors::allCardBeaconsAreTaggedByWhatTheyDo_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("a locate starts") << true
                                     << QStringList{"W 0100009b 0/255/65535 [05] OpenAllScannerBeacon",
                                                    "W 0100009b 1/255/65535 [05] OpenAllScannerBeacon"};
    QTest::newRow("a locate ends") << false
                                   << QStringList{"W 0100009b 0/255/65535 [00] CloseAllScannerBeacon",
                                                  "W 0100009b 1/255/65535 [00] CloseAllScannerBeacon"};
}

void TestEndToEndAccessors::allCardBeaconsAreTaggedByWhatTheyDo()
{
    QFETCH(bool, flag);
    QFETCH(QStringList, writes);
    DeviceBaseInfo first(0x0101, Pairs, 0, true, 4);
    DeviceBaseInfo second(0x0101, Pairs, 1, true, 4);
    ScannerCardFileAccessor accessor(m_link.proxy());
    int ends = 0;
    bool ok = false;
    connect(&accessor, &ScannerCardFileAccessor::signal_completeWriteAllScannerBeaconStatus, this,
            [&](void*, bool success) {
                ++ends;
                ok = success;
            });
    QVERIFY(accessor.setAllCabinetBeaconStatus({&first, &second}, flag));
    QTRY_VERIFY_WITH_TIMEOUT(ends > 0, Bound);
    QVERIFY(linkQuiet(m_link.proxy()));
    QCOMPARE(ends, 1);
    QVERIFY(ok);
    QStringList seen;
    for (const RigLogEntry& e : logAt(Beacon))
        seen << describe(e);
    QCOMPARE(seen, writes);
}

// ---- the backup send: a port without pairs ------------------------------------------

void TestEndToEndAccessors::portWithoutPairsGetsTheEmptyTable()
{
    QCOMPARE(peek(RigTarget::deviceSpace(Lonely, 0), BackupArea, StaleTable.size()).toHex(), StaleTable.toHex());
    DeviceBaseInfo pairsCard(0x0101, Pairs, 0, true, 4);
    DeviceBaseInfo lonelyCard(0x0101, Lonely, 0, true, 4);
    QMap<QString, DeviceBaseInfo*> devices{{Pairs, &pairsCard}, {Lonely, &lonelyCard}};
    // Only port A has pairs; port B is not in the map at all.
    QList<BackInfo*> list{pair(Pairs, 0, 1, 1, 0)};
    auto freeList = qScopeGuard([&list] { qDeleteAll(list); });
    QMap<QString, QList<BackInfo*>*> backups{{Pairs, &list}};

    HWDeviceBkDataAccessor accessor(m_link.proxy(), devices, &backups);
    int ends = 0;
    bool ok = false;
    QStringList failures;
    connect(&accessor, &HWAccessorResData::notifySendBkResult, this,
            [&](QList<DataSendRes*> results, bool success) {
                ++ends;
                ok = success;
                for (const DataSendRes* r : results)
                    failures << QStringLiteral("%1:%2").arg(r->errorType).arg(r->portName);
            });
    accessor.sendDeviceBkDataToHW();
    QTRY_VERIFY_WITH_TIMEOUT(ends > 0, Bound);
    QTRY_VERIFY_WITH_TIMEOUT(!accessor.isBusy(), Bound);
    QVERIFY(linkQuiet(m_link.proxy()));
    QCOMPARE(ends, 1);
    QVERIFY2(ok, qPrintable(failures.join(QLatin1Char(' '))));
    QVERIFY(failures.isEmpty());
    // Port B's card now holds the empty table: no stale pair stays.
    QCOMPARE(peek(RigTarget::deviceSpace(Lonely, 0), BackupArea, EmptyTable.size()).toHex(), EmptyTable.toHex());
    // Port A's card holds its one pair.
    const QByteArray tableA = peek(RigTarget::deviceSpace(Pairs, 0), BackupArea, 4);
    QCOMPARE(tableA, QByteArray("REDU"));
    bool lonelyWritten = false;
    for (const RigLogEntry& e : logAt(BackupArea))
        lonelyWritten = lonelyWritten || (e.request.portName == Lonely && e.request.isWrite() && e.answered());
    QVERIFY(lonelyWritten);
}

// ---- the software space front: a refused flag read ----------------------------------

void TestEndToEndAccessors::refusedLayoutFlagReadCarriesTheProxysCode()
{
    // The card keeps silent on the hardware configuration's read until the
    // proxy gives it up; meanwhile the server drops this client's
    // registration, so the proxy refuses the layout flag read that follows
    // at its hand-over, as a link that went away does.
    QVERIFY(m_server.arm(R"({"kind":"silence","select":{"tag":"readHardwareScreenConfig"}})") > 0);
    DeviceBaseInfo card(0x0101, Pairs, 0, true, 4);
    SoftSpaceOper front(m_link.proxy());
    front.setDeviceInfo(&card);
    ReadReport report;
    QVERIFY(front.readScreenData(&ReadReport::record, &report));
    QVERIFY(m_server.arm(R"({"kind":"unregister"})") > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_link.proxy()->isRegisted(), Bound);
    QTRY_VERIFY_WITH_TIMEOUT(report.calls > 0, Bound);
    QVERIFY(linkQuiet(m_link.proxy()));
    QCOMPARE(report.calls, 1);
    QVERIFY(!report.result.isSuccess);
    // The proxy's own code for a request it did not send, through the one mapping.
    QCOMPARE(report.result.commResult, int(CommResults::ok));
    QCOMPARE(report.result.packageResult, int(PackageResults::sendError));
    QCOMPARE(report.result.ackCode, 0);
    // The configuration was asked for; the flag read never reached the card.
    QStringList seen;
    for (const RigLogEntry& e : m_server.requestLog())
        seen << e.request.tag;
    QVERIFY(seen.contains(QStringLiteral("readHardwareScreenConfig")));
    QVERIFY(!seen.contains(QStringLiteral("ReadSoftSpaceFlag")));
    QVERIFY(m_link.proxy()->Register(QString(), nullptr));
}

QTEST_MAIN(TestEndToEndAccessors)
#include "tst_e2e_accessors.moc"
