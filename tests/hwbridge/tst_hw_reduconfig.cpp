// The redundancy send of one communication port against the rig: which
// registers it reads and writes, the backup images it builds, the hardware
// backup table, and one outcome whatever goes wrong on the way.

#include "BackupRigSupport.h"

#include "ReduConfigAccessor.h"
#include "SenderConfigImage.h"

#include "BackInfo.h"
#include "LinkSettings.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using namespace BackupRig;

namespace {

// Tests index a card image by the offset from these bases: the mark written to 0x02000018 is byte
// 0x18 of the parameters image.
constexpr quint32 Parameters = 0x02000000;
constexpr quint32 PortLoads = 0x03100000;
constexpr quint32 Positions = 0x03000000;
constexpr quint32 HardwareTable = 0x02300000;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', "").replace('|', ""));
}

// The caller owns the result and puts it into a Pairs. The numbers are narrowed to qint8, so the
// 0xFF of a bad row is stored as -1.
BackInfo* pair(int mDev, int mPort, int sDev, int sPort)
{
    auto* p = new BackInfo;
    p->MSTDevice = qint8(mDev);
    p->MSTPort = qint8(mPort);
    p->SLVDevice = qint8(sDev);
    p->SLVPort = qint8(sPort);
    return p;
}

// Owns the BackInfo objects in its list. Tests declare it ahead of the send, so the pairs outlive
// the accessor that works on them.
struct Pairs
{
    QList<BackInfo*> list;
    ~Pairs() { qDeleteAll(list); }
};

// Counts the reports instead of noting one, so that a second report for the same send shows. Its
// address travels as userData, so it has to outlive the accessor.
struct Outcome
{
    int calls = 0;
    bool ok = false;
    QString name;

    static void done(QObject* accessor, QString* name, bool ok, void* userData)
    {
        auto* outcome = static_cast<Outcome*>(userData);
        ++outcome->calls;
        outcome->ok = ok;
        outcome->name = name ? *name : QString();
        // The report is made from within the accessor's own code, so deletion waits for the event
        // loop; a plain delete would free the object while its method is still on the stack.
        accessor->deleteLater();
    }
};

// A fixed seed yields the same bytes on each run. Different seeds per area and card make a block
// copied from the wrong place show up.
QByteArray noise(int length, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(length, '\0');
    for (char& b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

struct Card
{
    QByteArray parameters;
    QByteArray portLoads;
    QByteArray positions;
};

QJsonObject faultJson(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// Each test gets a new proxy whose rig has two cards on PortA, indices 0 and 1. The usual path is
// seed, run, then a look at the cards through peek and at the traffic through requests.
class TestHwReduConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void crossCardPairCopiesTheMasterPort();
    void requestsFollowThePortCount_data();
    void requestsFollowThePortCount();
    void sameMasterIsReadOnce();
    void pairOntoItselfStopsThePatching();
    void hardwareTable_data();
    void hardwareTable();
    void emptyListReportsAtOnce();
    void emptyListClearsTheHardwareTable();
    void badPairsSendNothing_data();
    void badPairsSendNothing();
    void refusedStepsReportOnce_data();
    void refusedStepsReportOnce();
    void failedRepliesReportOnce_data();
    void failedRepliesReportOnce();
    void earlierFailuresAndTheTableDecide_data();
    void earlierFailuresAndTheTableDecide();
    void destroyedWhileRunning();

private:
    void loadRig(int ports);
    // Fills the three areas of a card with its own bytes.
    Card seed(int device, int ports);
    Card peek(int device, int ports) const;
    // Starts, expects `started`, waits for the one outcome and for quiet.
    void run(QList<BackInfo*>* pairs, int ports, Outcome* outcome, bool started = true);
    QStringList requests() const;

    std::unique_ptr<RefusingProxy> m_proxy;
};

void TestHwReduConfig::init()
{
    // These settings are static and outlive a test, so cleanup resets them. Short values keep the
    // rows that wait for a timeout brief.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(50);
    m_proxy = std::make_unique<RefusingProxy>();
    QVERIFY(m_proxy->rig()->load(rig({{PortA, 2}})));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    // Anything logged while the proxy started is dropped, so requests() lists the traffic of the
    // test itself.
    m_proxy->rig()->clearLog();
}

void TestHwReduConfig::cleanup()
{
    m_proxy->Terminate();
    m_proxy.reset();
    LinkSettings::reset();
}

// Keeps the two cards of init but changes their port count. A failed check leaves this helper
// alone; the calling test goes on.
void TestHwReduConfig::loadRig(int ports)
{
    QVERIFY(m_proxy->rig()->load(rig({{PortA, 2}}, ports)));
    m_proxy->rig()->clearLog();
}

Card TestHwReduConfig::seed(int device, int ports)
{
    const RigTarget target = RigTarget::deviceSpace(PortA, device);
    // Card 0 draws its areas from seeds 1001 to 1003, card 1 from 2001 to 2003, so no two areas
    // share a seed.
    const quint32 base = quint32(device + 1) * 1000;
    // Above 8 ports the parameters grow from 256 to 512 bytes and the port loads from 512 to 768.
    // Positions take 4096 bytes per port, 16384 for four ports. peek uses the same lengths, so
    // both must be given the same port count.
    Card card{noise(ports > 8 ? 512 : 256, base + 1), noise(ports > 8 ? 0x300 : 0x200, base + 2),
              noise(0x1000 * ports, base + 3)};
    m_proxy->rig()->poke(target, Parameters, card.parameters);
    m_proxy->rig()->poke(target, PortLoads, card.portLoads);
    m_proxy->rig()->poke(target, Positions, card.positions);
    return card;
}

Card TestHwReduConfig::peek(int device, int ports) const
{
    const RigTarget target = RigTarget::deviceSpace(PortA, device);
    return {m_proxy->rig()->peek(target, Parameters, ports > 8 ? 512 : 256),
            m_proxy->rig()->peek(target, PortLoads, ports > 8 ? 0x300 : 0x200),
            m_proxy->rig()->peek(target, Positions, 0x1000 * ports)};
}

// Runs one send from start to silence. After a successful start Outcome::done has the accessor
// deleted; after a refused start no report may come and run deletes it here.
void TestHwReduConfig::run(QList<BackInfo*>* pairs, int ports, Outcome* outcome, bool started)
{
    auto* accessor = new ReduConfigAccessor(m_proxy.get());
    QPointer<ReduConfigAccessor> watch(accessor);
    accessor->setComName(PortA);
    accessor->setPortCount(ports);
    QCOMPARE(accessor->sendReduConfig(pairs, &Outcome::done, outcome), started);
    if (!started) {
        delete accessor;
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(outcome->calls > 0, Bound);
    }
    // The first report is not enough to go by: a late reply could cause another. The count is
    // compared once the traffic has settled.
    BACKUP_SETTLE(*m_proxy);
    QCOMPARE(outcome->calls, started ? 1 : 0);
    QVERIFY(watch.isNull());
    if (started)
        QCOMPARE(outcome->name, PortA);
}

QStringList TestHwReduConfig::requests() const
{
    // One line per logged request, in log order: direction, tag, address in eight hex digits, byte
    // count and card. A one-byte mark on card 0 reads "W SendMasterComplete @02000018 1 #0".
    QStringList out;
    for (const RigLogEntry& entry : m_proxy->rig()->log()) {
        const RigRequest& r = entry.request;
        out << QStringLiteral("%1 %2 @%3 %4 #%5")
                   .arg(r.isWrite() ? QLatin1Char('W') : QLatin1Char('R'))
                   .arg(r.tag)
                   .arg(r.address, 8, 16, QLatin1Char('0'))
                   .arg(r.isWrite() ? r.data.size() : r.length)
                   .arg(r.desAddr);
    }
    return out;
}

// ---- Images -------------------------------------------------------------------------

void TestHwReduConfig::crossCardPairCopiesTheMasterPort()
{
    Card master = seed(0, 4);
    const Card backup = seed(1, 4);
    // Offset 0x19 is 0x18 plus master port 1. A known nonzero value there ensures that the later
    // zero comes from the mark and not from the noise.
    m_proxy->rig()->poke(RigTarget::deviceSpace(PortA, 0), Parameters + 0x19, hex("77"));
    master.parameters[0x19] = 0x00; // the master mark comes first

    Pairs pairs;
    pairs.list << pair(0, 1, 1, 3);
    Outcome outcome;
    run(&pairs.list, 4, &outcome);
    QVERIFY(outcome.ok);

    QCOMPARE(peek(0, 4).parameters.toHex(), master.parameters.toHex());
    // The backup card receives the master card's whole image; the places of the backup port are
    // then overwritten from the master port.
    Card expected = master;
    // 0x18 plus backup port 3 gives 0x1B. A backup port is marked with 0x80 where a master port
    // has 0x00.
    expected.parameters[0x1B] = char(0x80);
    // The low nibbles of these bytes are the live link state of the outputs,
    // which the card answers instead of memory; no output of this rig
    // reaches a card.
    for (int linkByte : {0x1F, 0x9F, 0x126, 0x127}) {
        if (linkByte < expected.parameters.size())
            expected.parameters[linkByte] = char(quint8(master.parameters.at(linkByte)) & 0xF0);
    }
    // Each port has nine bytes, starting at 80: port 3 begins at 80 + 27 = 107 and takes what port
    // 1 has at 80 + 9 = 89.
    expected.parameters.replace(107, 9, master.parameters.mid(89, 9));
    // The backup card keeps its own role byte (a slave stays a slave).
    QVERIFY(master.parameters.at(0x9D) != backup.parameters.at(0x9D));
    expected.parameters[0x9D] = backup.parameters.at(0x9D);
    // Port loads hold 32 bytes per port, so port 1's block at 32 lands on port 3's at 96.
    // Positions follow the same pattern in steps of 0x1000.
    expected.portLoads.replace(96, 32, master.portLoads.mid(32, 32));
    expected.positions.replace(0x3000, 0x1000, master.positions.mid(0x1000, 0x1000));
    const Card written = peek(1, 4);
    QVERIFY(written.parameters != backup.parameters);
    QCOMPARE(written.parameters.toHex(), expected.parameters.toHex());
    QCOMPARE(written.portLoads.toHex(), expected.portLoads.toHex());
    QVERIFY(written.positions == expected.positions);

    // A pair across two cards has no record in either card's table.
    for (int device = 0; device < 2; ++device)
        QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, device), HardwareTable, 10).toHex(' '),
                 hex("9A 02 00 09 00 00 09 00 00 00").toHex(' '));
}

void TestHwReduConfig::requestsFollowThePortCount_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<int>("masterPort");
    QTest::addColumn<int>("backupPort");
    QTest::addColumn<QStringList>("expected");
    // Master port 0 is marked at 0x18 and the positions take 2 * 4096 = 8192 bytes. The table has
    // 9 bytes, three in front and three for each of two cards, and goes to #255 instead of to one
    // card.
    QTest::newRow("2 ports") << 2 << 0 << 1
                             << QStringList{"W SendMasterComplete @02000018 1 #0",
                                            "R ReadSenderParameters @02000000 256 #0",
                                            "R ReadSenderLoadedInfo @03100000 512 #0",
                                            "R ReadScannerPositionInfo @03000000 8192 #0",
                                            "R ReadSenderRoleByte @0200009d 1 #1",
                                            "W WriteSenderParameters @02000000 256 #1",
                                            "W WriteScannerPositionInfo @03000000 8192 #1",
                                            "W WriteReduComplete @03100000 512 #1",
                                            "W WriteHardWareBackupFlagComplete @02300000 9 #255"};
    // Port 9 is marked at 0x100 + (9 - 8) = 0x101. The parameters are read in two halves of 256
    // bytes, but the first write carries all 512. Positions take 16 * 4096 = 65536 bytes.
    QTest::newRow("16 ports") << 16 << 9 << 12
                              << QStringList{"W SendMasterComplete @02000101 1 #0",
                                             "R ReadSenderParameters @02000000 256 #0",
                                             "R ReadSender16Parameters @02000100 256 #0",
                                             "R ReadSenderLoadedInfo @03100000 768 #0",
                                             "R ReadScannerPositionInfo @03000000 65536 #0",
                                             "R ReadSenderRoleByte @0200009d 1 #1",
                                             "W WriteSenderParameters @02000000 512 #1",
                                             "W WriteSender16Parameters @02000100 256 #1",
                                             "W WriteScannerPositionInfo @03000000 65536 #1",
                                             "W WriteReduComplete @03100000 768 #1",
                                             "W WriteHardWareBackupFlagComplete @02300000 9 #255"};
}

void TestHwReduConfig::requestsFollowThePortCount()
{
    QFETCH(int, ports);
    QFETCH(int, masterPort);
    QFETCH(int, backupPort);
    QFETCH(QStringList, expected);
    loadRig(ports);
    Card master = seed(0, ports);
    seed(1, ports);
    master.parameters[ports > 8 ? 0x101 : 0x18] = 0x00;

    Pairs pairs;
    pairs.list << pair(0, masterPort, 1, backupPort);
    Outcome outcome;
    run(&pairs.list, ports, &outcome);
    QVERIFY(outcome.ok);
    QCOMPARE(requests(), expected);

    // The second parameter write repeats the tail of the first.
    const QVector<RigLogEntry> log = m_proxy->rig()->log();
    // Entries 6 and 7 are the two parameter writes. The fixed indices hold because the full
    // request list has just been compared.
    if (ports > 8)
        QCOMPARE(log.at(7).request.data, log.at(6).request.data.mid(256));

    const Card written = peek(1, ports);
    if (ports > 8) {
        QCOMPARE(int(quint8(written.parameters.at(0x104))), 0x80);
        // With 16 ports these nine-byte records start at 232 instead of 80: port 9's at 313 is
        // found at 340 for port 12.
        QCOMPARE(written.parameters.mid(232 + 9 * 12, 9), master.parameters.mid(232 + 9 * 9, 9));
        QCOMPARE(written.portLoads.mid(0x100 + 32 * 12, 32), master.portLoads.mid(0x100 + 32 * 9, 32));
        QVERIFY(written.positions.mid(0xC000, 0x1000) == master.positions.mid(0x9000, 0x1000));
    } else {
        QCOMPARE(int(quint8(written.parameters.at(0x19))), 0x80);
        QCOMPARE(written.parameters.mid(89, 9), master.parameters.mid(80, 9));
        QCOMPARE(written.portLoads.mid(32, 32), master.portLoads.mid(0, 32));
    }
}

// Two pairs share card 0 as master and card 1 as backup. Both are patched into one image, so the
// backup card is written once and carries both marks.
void TestHwReduConfig::sameMasterIsReadOnce()
{
    const Card master = seed(0, 4);
    Pairs pairs;
    pairs.list << pair(0, 0, 1, 0) << pair(0, 1, 1, 1);
    Outcome outcome;
    run(&pairs.list, 4, &outcome);
    QVERIFY(outcome.ok);
    int reads = 0;
    for (const QString& r : requests())
        reads += r.startsWith(QLatin1Char('R')) && r.endsWith(QLatin1String("#0"));
    // One read each of parameters, port loads and positions; a read per pair would give six.
    QCOMPARE(reads, 3);
    // The backup card's role byte, then its three images.
    QCOMPARE(requests().filter(QStringLiteral(" #1")).size(), 4);
    const Card written = peek(1, 4);
    QCOMPARE(written.parameters.mid(0x18, 2).toHex(), QByteArray("8080"));
    QCOMPARE(written.parameters.mid(89, 9), master.parameters.mid(89, 9));
}

void TestHwReduConfig::pairOntoItselfStopsThePatching()
{
    Card master = seed(0, 4);
    seed(1, 4);
    Pairs pairs;
    // The middle pair names card 0 port 1 as both master and backup. It ends the patching without
    // failing the send: the first pair's change stays and the third is left out.
    pairs.list << pair(0, 0, 1, 0) << pair(0, 1, 0, 1) << pair(0, 1, 1, 2);
    Outcome outcome;
    run(&pairs.list, 4, &outcome);
    QVERIFY(outcome.ok);
    master.parameters[0x18] = 0x00;
    master.parameters[0x19] = 0x00;
    const Card written = peek(1, 4);
    QCOMPARE(int(quint8(written.parameters.at(0x18))), 0x80);
    // The third pair came after the stop: port 2 keeps the master card's own.
    QCOMPARE(written.parameters.at(0x1A), master.parameters.at(0x1A));
    // Port 2's record starts at 80 + 18 = 98. Had the third pair been applied, port 1's record
    // from 89 would be here.
    QCOMPARE(written.parameters.mid(98, 9), master.parameters.mid(98, 9));
    QVERIFY(written.positions.mid(0x2000, 0x1000) == master.positions.mid(0x2000, 0x1000));
}

// The expected length is three bytes, three more per card and four per pair within one card: 3 + 6
// + 12 = 21 in the first row. There the pair {0, 3, 1, 2} joins two cards and is left out, and
// card 0's two pairs stand in reverse list order.
void TestHwReduConfig::hardwareTable_data()
{
    QTest::addColumn<QList<QList<int>>>("pairs");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QByteArray>("table");
    QTest::newRow("within cards 0 and 1, one across")
        << QList<QList<int>>{{0, 1, 0, 3}, {1, 0, 1, 1}, {0, 3, 1, 2}, {0, 2, 0, 0}} << 2
        << hex("9A 02 00 | 09 00 02 | 11 00 01 | 00 02 00 00 00 01 00 03 | 01 00 01 01");
    QTest::newRow("a card without pairs") << QList<QList<int>>{{2, 0, 2, 1}} << 3
                                          << hex("9A 03 00 | 0C 00 00 | 0C 00 00 | 0C 00 01 | 02 00 02 01");
    QTest::newRow("no pairs") << QList<QList<int>>{} << 1 << hex("9A 01 00 06 00 00");
}

void TestHwReduConfig::hardwareTable()
{
    QFETCH(QList<QList<int>>, pairs);
    QFETCH(int, cards);
    QFETCH(QByteArray, table);
    Pairs list;
    for (const QList<int>& p : pairs)
        list.list << pair(p.at(0), p.at(1), p.at(2), p.at(3));
    QCOMPARE(ReduConfigAccessor::buildHardwareBackupTable(list.list, cards).toHex(' '), table.toHex(' '));
}

void TestHwReduConfig::emptyListReportsAtOnce()
{
    ReduConfigAccessor accessor(m_proxy.get());
    accessor.setComName(PortA);
    Outcome outcome;
    // The accessor lives on the stack here and must not be deleted by its report, so this callback
    // takes the place of Outcome::done with its deleteLater.
    auto done = [](QObject*, QString* name, bool ok, void* userData) {
        auto* o = static_cast<Outcome*>(userData);
        ++o->calls;
        o->ok = ok;
        o->name = *name;
    };
    // No list: nothing known of the port, nothing sent.
    QVERIFY(accessor.sendReduConfig(nullptr, done, &outcome));
    // No event loop has run since the call, so the report came from inside sendReduConfig.
    QCOMPARE(outcome.calls, 1);
    QVERIFY(outcome.ok);
    QCOMPARE(outcome.name, PortA);
    QCOMPARE(m_proxy->accepted.load(), 0);
}

// A port whose pairs were all deleted: only the empty hardware table goes
// out, so an in-card pair written before stops on every card.
void TestHwReduConfig::emptyListClearsTheHardwareTable()
{
    seed(0, 4);
    seed(1, 4);
    Pairs pairs;
    // Master and backup sit on the same card, so this pair gets a record and the table grows from
    // 9 to 13 bytes.
    pairs.list << pair(0, 0, 0, 2);
    Outcome first;
    run(&pairs.list, 4, &first);
    QVERIFY(first.ok);
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 0), HardwareTable, 13).toHex(' '),
             hex("9A 02 00 09 00 01 0D 00 00 00 00 00 02").toHex(' '));
    m_proxy->rig()->clearLog();
    // An empty list differs from a null one: the table is still sent, and it replaces the record
    // written by the first send.
    QList<BackInfo*> none;
    Outcome outcome;
    run(&none, 4, &outcome);
    QVERIFY(outcome.ok);
    QCOMPARE(requests(), QStringList{"W WriteHardWareBackupFlagComplete @02300000 9 #255"});
    for (int device = 0; device < 2; ++device)
        QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, device), HardwareTable, 9).toHex(' '),
                 hex("9A 02 00 09 00 00 09 00 00").toHex(' '));
}

void TestHwReduConfig::badPairsSendNothing_data()
{
    QTest::addColumn<QList<int>>("bad");
    // A row gives master card, master port, backup card and backup port. The count is 4, so ports
    // run from 0 to 3 and 4 is the first one refused.
    QTest::newRow("master port past the count") << QList<int>{0, 4, 1, 0};
    QTest::newRow("backup port past the count") << QList<int>{0, 0, 1, 4};
    QTest::newRow("negative port") << QList<int>{0, -1, 1, 0};
    QTest::newRow("every device") << QList<int>{0xFF, 0, 1, 0};
}

void TestHwReduConfig::badPairsSendNothing()
{
    QFETCH(QList<int>, bad);
    Pairs pairs;
    // The sound pair comes first. Nothing may go out for it either, so the whole list has to be
    // checked before the first mark is sent.
    pairs.list << pair(0, 0, 1, 1) << pair(bad.at(0), bad.at(1), bad.at(2), bad.at(3));
    Outcome outcome;
    run(&pairs.list, 4, &outcome, false);
    QCOMPARE(m_proxy->accepted.load(), 0);
    QVERIFY(m_proxy->rig()->log().isEmpty());
}

void TestHwReduConfig::refusedStepsReportOnce_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("pairCount");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("backupWritten");
    // With one pair its mark is also the last and carries SendMasterComplete. Refusing it leaves
    // nothing under way, so the start itself returns false and no callback follows.
    QTest::newRow("every mark") << QStringLiteral("SendMasterComplete") << 1 << false << false;
    // The first of the two marks was accepted, so the send has started and the failure has to
    // arrive through the callback.
    QTest::newRow("the last mark") << QStringLiteral("SendMasterComplete") << 2 << true << false;
    // The last mark goes through, yet the pair whose mark was refused has no master.
    QTest::newRow("an earlier mark") << QStringLiteral("SendMasterFlag") << 2 << true << false;
    QTest::newRow("parameter read") << QStringLiteral("ReadSenderParameters") << 1 << true << false;
    QTest::newRow("position read") << QStringLiteral("ReadScannerPositionInfo") << 1 << true << false;
    QTest::newRow("backup card's role read") << QStringLiteral("ReadSenderRoleByte") << 1 << true << false;
    QTest::newRow("parameter write") << QStringLiteral("WriteSenderParameters") << 1 << true << false;
    QTest::newRow("last port-load write") << QStringLiteral("WriteReduComplete") << 1 << true << true;
    QTest::newRow("hardware table") << QStringLiteral("WriteHardWareBackupFlagComplete") << 1 << true << true;
}

void TestHwReduConfig::refusedStepsReportOnce()
{
    QFETCH(QString, tag);
    QFETCH(int, pairCount);
    QFETCH(bool, started);
    QFETCH(bool, backupWritten);
    seed(0, 4);
    const Card backup = seed(1, 4);
    m_proxy->refuse = refuseTag(tag);
    Pairs pairs;
    pairs.list << pair(0, 0, 1, 0);
    // The extra pair goes in front, so its mark gets SendMasterFlag and the pair from the one-pair
    // rows keeps the last mark.
    if (pairCount > 1)
        pairs.list.prepend(pair(0, 2, 1, 2));
    Outcome outcome;
    run(&pairs.list, 4, &outcome, started);
    QVERIFY(!outcome.ok);
    QVERIFY(m_proxy->refused.load() >= 1);
    const Card after = peek(1, 4);
    QCOMPARE(after.parameters == backup.parameters, !backupWritten);
    // Rows that must leave the card alone compare the positions too; the parameters by themselves
    // would miss a position write that went out.
    QVERIFY(backupWritten || after.positions == backup.positions);
    // seed does not fill this area, so three zero bytes mean that no hardware table arrived,
    // whichever step was refused.
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(PortA, 1), HardwareTable, 3), QByteArray(3, '\0'));
}

void TestHwReduConfig::failedRepliesReportOnce_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("backupWritten");
    QTest::newRow("last mark not acknowledged")
        << QByteArray(R"({ "kind": "reply", "select": { "tag": "SendMasterComplete" }, "ack": 1 })") << false;
    QTest::newRow("parameter read fails")
        << QByteArray(R"({ "kind": "reply", "select": { "tag": "ReadSenderParameters" }, "ack": 1 })") << false;
    QTest::newRow("port-load read fails, position read follows")
        << QByteArray(R"({ "kind": "reply", "select": { "tag": "ReadSenderLoadedInfo" }, "comm": "timeout" })")
        << false;
    // A reply of the wrong length counts as a failed read, whether short or, as in the next row,
    // long; neither may lead to a write on the backup card.
    QTest::newRow("position read short")
        << QByteArray(R"({ "kind": "short", "select": { "tag": "ReadScannerPositionInfo" }, "by": 1 })") << false;
    QTest::newRow("parameter read long")
        << QByteArray(R"({ "kind": "long", "select": { "tag": "ReadSenderParameters" }, "by": 3 })") << false;
    QTest::newRow("backup card's role read fails")
        << QByteArray(R"({ "kind": "reply", "select": { "tag": "ReadSenderRoleByte" }, "ack": 1 })") << false;
    QTest::newRow("last port-load write fails")
        << QByteArray(R"({ "kind": "reply", "select": { "tag": "WriteReduComplete" }, "ack": 2 })") << true;
}

void TestHwReduConfig::failedRepliesReportOnce()
{
    QFETCH(QByteArray, fault);
    QFETCH(bool, backupWritten);
    seed(0, 4);
    const Card backup = seed(1, 4);
    QString error;
    QVERIFY2(m_proxy->rig()->armFault(faultJson(fault), &error) > 0, qPrintable(error));
    Pairs pairs;
    pairs.list << pair(0, 0, 1, 0);
    Outcome outcome;
    run(&pairs.list, 4, &outcome);
    QVERIFY(!outcome.ok);
    QCOMPARE(peek(1, 4).parameters == backup.parameters, !backupWritten);
    QVERIFY(requests().filter(QStringLiteral("WriteHardWareBackupFlagComplete")).isEmpty());
}

void TestHwReduConfig::earlierFailuresAndTheTableDecide_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("tableSent");
    // Not the last request of its phase: the phase's last reply is fine, yet
    // the send must fail.
    QTest::newRow("earlier mark not acknowledged")
        << QByteArray(R"({ "kind": "reply", "select": { "tag": "SendMasterFlag" }, "ack": 1 })") << false;
    QTest::newRow("earlier write not acknowledged")
        << QByteArray(R"({ "kind": "reply", "select": { "tag": "WriteScannerPositionInfo" }, "ack": 2 })") << false;
    // The hardware table's own reply decides the outcome.
    QTest::newRow("hardware table not acknowledged")
        << QByteArray(R"({ "kind": "reply", "select": { "tag": "WriteHardWareBackupFlagComplete" }, "ack": 1 })")
        << true;
}

void TestHwReduConfig::earlierFailuresAndTheTableDecide()
{
    QFETCH(QByteArray, fault);
    QFETCH(bool, tableSent);
    seed(0, 4);
    seed(1, 4);
    QString error;
    QVERIFY2(m_proxy->rig()->armFault(faultJson(fault), &error) > 0, qPrintable(error));
    Pairs pairs;
    // Two pairs are needed: with one, the single mark would carry SendMasterComplete and the
    // SendMasterFlag row would match nothing.
    pairs.list << pair(0, 0, 1, 0) << pair(0, 1, 1, 1);
    Outcome outcome;
    run(&pairs.list, 4, &outcome);
    QVERIFY(!outcome.ok);
    QCOMPARE(!requests().filter(QStringLiteral("WriteHardWareBackupFlagComplete")).isEmpty(), tableSent);
}

void TestHwReduConfig::destroyedWhileRunning()
{
    Pairs pairs;
    pairs.list << pair(0, 0, 1, 0);
    Outcome outcome;
    auto* accessor = new ReduConfigAccessor(m_proxy.get());
    accessor->setComName(PortA);
    accessor->setPortCount(4);
    QVERIFY(accessor->sendReduConfig(&pairs.list, &Outcome::done, &outcome));
    // The send has started and no report has been handled yet. Replies that still come in must
    // neither touch the accessor nor reach the callback.
    delete accessor;
    BACKUP_SETTLE(*m_proxy);
    QCOMPARE(outcome.calls, 0);
}

// Provides a main with a QCoreApplication, whose event loop the timed waits and deleteLater need.
// The moc output is included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestHwReduConfig)
#include "tst_hw_reduconfig.moc"
