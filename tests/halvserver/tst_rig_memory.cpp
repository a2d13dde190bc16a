// Rig memory: spaces, addressing and wildcards, chain ends and routes, file
// packages, the behaviour hooks and persistence of the memory.

#include "RigBehaviourContext.h"
#include "fixtures/RigTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace RigTest;

namespace {

// Both helpers below build their request with device 0 and let this function fill in the real
// routing, so the values given to the request factory for port and device are overwritten here.
// The request is taken by value, and its address, length and payload pass through unchanged. The
// casts narrow the target's fields to the widths the request uses: 16 bits for device and card, 8
// for the output.
RigRequest withTarget(RigRequest r, const RigTarget& t)
{
    r.portName = t.port;
    r.desAddr = quint16(t.device);
    r.deviceType = t.deviceType;
    r.outputPort = quint8(t.output);
    r.cardIndex = quint16(t.card);
    return r;
}

RigRequest readAt(const RigTarget& t, quint32 address, int length)
{
    return withTarget(RigRequest::readData(t.port, 0, address, length), t);
}

RigRequest writeAt(const RigTarget& t, quint32 address, const QByteArray& data)
{
    return withTarget(RigRequest::writeData(t.port, 0, address, data), t);
}

// A file that cannot be opened yields the marker text instead of an empty array, so a comparison
// can tell a missing file from an empty one.
QByteArray fileContent(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Opening with WriteOnly truncates, so earlier content is replaced. A short write counts as
// failure, and the folder must exist already because QFile does not create it. The file is closed
// when the function returns, so a following reader sees the whole content.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// A derived value and a write action of a test model, to show that one
// class keyed by model kind and range is all a feature needs.
class Counter : public RigBehaviour
{
public:
    // The range includes its last address: behaviourHook() writes the single byte 0x0200014C and
    // expects written() to run.
    Counter() : RigBehaviour(QStringLiteral("counter"), RigModel::Receiver, 1, 0x0200014B, 0x0200014C) {}
    // Changes the bytes of the reply through the reference. The count goes up before the offset is
    // checked, so a read that touches just 0x0200014C is counted too although it has no byte to
    // patch.
    void reading(RigBehaviourContext& context, QByteArray& data) override
    {
        ++reads;
        // The position of the derived byte inside the reply depends on where the read starts: from
        // 0x02000140 it is 0x4B - 0x40 = 11. A read starting at 0x0200014C gives -1 after the
        // cast, which the check below rejects, as it does a read ending too early.
        const int offset = int(0x0200014B - context.request().address);
        if (offset >= 0 && offset < data.size())
            data[offset] = char(reads);
    }
    // Runs once for each card a write reaches, so with a wildcard the delay is requested several
    // times for one reply. behaviourHook() expects the reply to come 7 ms late in that case, not 7
    // ms per card.
    void written(RigBehaviourContext& context) override
    {
        ++writes;
        context.delayReply(7);
    }
    int reads = 0;
    int writes = 0;
};

} // namespace

class TestRigMemory : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: a slot ending in _data fills the table, and the slot
    // without the suffix then runs once per row. Renaming one of a pair without the other cuts the
    // test off from its rows.
    void writeThenRead_data();
    void writeThenRead();
    void spacesKeptApart();
    void wildcardWrites_data();
    void wildcardWrites();
    void wildcardReadAnswersFirstReachable();
    void missingTargets_data();
    void missingTargets();
    void routes_data();
    void routes();
    void backupRouteReachesTheSameCard();
    void filePackages_data();
    void filePackages();
    void memoryKindsFail();
    void saveParameters();
    void saveCardParameters();
    void factoryReset();
    void behaviourHook();
    void peekPokeImages();
    void persistence();
    void persistenceDebouncedWrite();
    void brokenStateFile();
};

// A target is written as port|device|space for a device's own memory, or port|device|output|place
// for a card, so "0|2|1" after the port is the card at place 1 on output 2 of device 0. Places and
// outputs count from 0.
void TestRigMemory::writeThenRead_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("sending card") << PortA + "|0|sender";
    QTest::newRow("second sending card") << PortA + "|1";
    QTest::newRow("port-distribution space") << PortA + "|0|dist";
    QTest::newRow("another device type") << PortA + "|1|type:2";
    QTest::newRow("card") << PortA + "|0|0|3";
    QTest::newRow("card on output 2") << PortA + "|0|2|1";
    QTest::newRow("card of device 1") << PortA + "|1|0|2";
    QTest::newRow("video processor") << PortB + "|0|vp";
    QTest::newRow("card of the video processor") << PortB + "|0|0|0";
}

// Sends each write and read as a full request and checks the echoed serial and lengths as well as
// the data, so the reply's bookkeeping is covered for each kind of space.
void TestRigMemory::writeThenRead()
{
    QFETCH(QString, target);
    RigTarget t;
    QVERIFY(RigTarget::parse(target, &t));
    Rig rig;
    QVERIFY(rig.load(standard()));

    // Sixteen different bytes make a shifted or swapped half visible. From 0x02000FF8 eight of
    // them lie below 0x02001000 and eight above; from 0xFFFFFFF8 eight reach the top of the 32-bit
    // space and the other eight land at 0 to 7.
    const QByteArray bytes = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    // Across a page boundary, and at the very top of the address space (wraps).
    for (const quint32 address : {0x02000FF8u, 0xFFFFFFF8u}) {
        const RigRequest w = writeAt(t, address, bytes);
        const RigReply wr = rig.execute(w);
        QVERIFY(wr.isSuccess());
        QCOMPARE(wr.serial, w.serial);
        QCOMPARE(wr.replyLength, bytes.size());
        const RigReply rr = rig.execute(readAt(t, address, bytes.size()));
        QVERIFY(rr.isSuccess());
        QCOMPARE(rr.data, bytes);
        QCOMPARE(rr.dataLength, bytes.size());
        QCOMPARE(rr.replyLength, bytes.size());
    }
    // The second half of the wrapped write, 8899aabbccddeeff, must sit at address 0. On a card
    // this replaces the model id held there, which is why the zero check below uses an address far
    // from it.
    QCOMPARE(rig.peek(t, 0, 8), bytes.mid(8));
    // Unwritten bytes read 0 (cards hold their model id at 0).
    QCOMPARE(rig.execute(readAt(t, 0x03000000, 4)).data, QByteArray(4, '\0'));
}

// Neighbouring entries differ in little more than device type, device, output, place or port, so a
// store that ignored one of these when choosing the memory would make two targets share it.
void TestRigMemory::spacesKeptApart()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    const QVector<RigTarget> targets{
        RigTarget::deviceSpace(PortA, 0, 0), RigTarget::deviceSpace(PortA, 0, 3), RigTarget::deviceSpace(PortA, 1, 0),
        RigTarget::cardSpace(PortA, 0, 0, 0), RigTarget::cardSpace(PortA, 0, 0, 1), RigTarget::cardSpace(PortA, 0, 2, 0),
        RigTarget::cardSpace(PortA, 1, 0, 0), RigTarget::deviceSpace(PortB, 0, 0)};
    // All writes come before the first read. If two targets shared a memory, the later letter
    // would replace the earlier one and the second loop would see it; reading back directly after
    // each write would hide that.
    for (int i = 0; i < targets.size(); ++i)
        QVERIFY(rig.execute(writeAt(targets.at(i), 0x04000000, QByteArray(1, char('a' + i)))).isSuccess());
    for (int i = 0; i < targets.size(); ++i)
        QCOMPARE(rig.execute(readAt(targets.at(i), 0x04000000, 1)).data, QByteArray(1, char('a' + i)));
}

// The expected lists show the layout of the standard rig on port A: device 0 has four cards on
// output 0 and two on output 2, and device 1 has three on output 0. Entries must stand in the
// order in which the topology lists its targets, because the lists are compared as they are.
void TestRigMemory::wildcardWrites_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("all devices") << 0xFF << 0 << 0 << 0 << false << QStringList{"0|sender", "1|sender"};
    // The flag overrides the device number: the request names device 0, yet device 1 is written
    // too.
    QTest::newRow("broadcast flag") << 0 << 0 << 0 << 0 << true << QStringList{"0|sender", "1|sender"};
    QTest::newRow("all cards of one output") << 0 << 1 << 0 << 0xFFFF << false
                                             << QStringList{"0|0|0", "0|0|1", "0|0|2", "0|0|3"};
    // A fixed place combined with all outputs picks that place on each chain, so output 3, which
    // has no chain, adds nothing and is no error.
    QTest::newRow("one place on every output") << 0 << 1 << 0xFF << 1 << false << QStringList{"0|0|1", "0|2|1"};
    QTest::newRow("all outputs, all cards") << 0 << 1 << 0xFF << 0xFFFF << false
                                            << QStringList{"0|0|0", "0|0|1", "0|0|2", "0|0|3", "0|2|0", "0|2|1"};
    // Device 1 also reaches device 0's first chain over the backup route.
    QTest::newRow("everything") << 0xFF << 1 << 0xFF << 0xFFFF << false
                                << QStringList{"0|0|0", "0|0|1", "0|0|2", "0|0|3", "0|2|0", "0|2|1",
                                               "1|0|0", "1|0|1", "1|0|2"};
    // Output 1 of device 1 feeds the far end of the chain on device 0's output 0. The cards appear
    // under device 0 because their memory is listed by the main route, whichever way the write
    // came in.
    QTest::newRow("backup output of device 1") << 1 << 1 << 1 << 0xFFFF << false
                                               << QStringList{"0|0|0", "0|0|1", "0|0|2", "0|0|3"};
}

// Sends one wildcard write and then looks into the memories directly, so the result does not
// depend on the read path or on how wildcard reads choose who answers.
void TestRigMemory::wildcardWrites()
{
    QFETCH(int, device);
    QFETCH(int, type);
    QFETCH(int, output);
    QFETCH(int, card);
    QFETCH(bool, broadcast);
    QFETCH(QStringList, written);

    Rig rig;
    QVERIFY(rig.load(standard()));
    RigRequest w = RigRequest::writeData(PortA, quint16(device), 0x02000100, QByteArray("\x5A"), type);
    w.outputPort = quint8(output);
    w.cardIndex = quint16(card);
    w.broadcast = broadcast;
    // However many cards are reached, the caller gets a single reply.
    const QVector<RigReply> replies = rig.executeAll(w);
    QCOMPARE(replies.size(), 1);
    QVERIFY(replies.first().isSuccess());

    QStringList seen;
    // The walk goes over memories and not over routes, so a card written through both the main and
    // the backup route is listed once. Type 0 is a sending device's own space and type 1 a card;
    // other spaces and port B stay out of the list.
    for (const RigTarget& t : rig.topology().targets()) {
        if (t.port == PortA && (t.deviceType == 0 || t.deviceType == 1)
            && rig.peek(t, 0x02000100, 1) == QByteArray("\x5A"))
            seen << t.toString().mid(PortA.size() + 1);
    }
    QCOMPARE(seen, written);
}

// Each memory is given the last six characters of its own name, so the reply itself tells who
// answered: "|0|0|0" for a card, "sender" for a sending device.
void TestRigMemory::wildcardReadAnswersFirstReachable()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    for (const RigTarget& t : rig.topology().targets())
        rig.poke(t, 0x10, t.toString().toLatin1().right(6));
    RigRequest r = RigRequest::readCard(PortA, 0, RigRequest::AllOutputs, RigRequest::AllCards, 0x10, 6);
    QCOMPARE(rig.execute(r).data, QByteArray("|0|0|0"));
    r = RigRequest::readData(PortA, RigRequest::AllDevices, 0x10, 6);
    QCOMPARE(rig.execute(r).data, QByteArray("sender"));
    r = RigRequest::readCard(PortA, RigRequest::AllDevices, 0, RigRequest::AllCards, 0x10, 6);
    QCOMPARE(rig.execute(r).data, QByteArray("|0|0|0"));

    // With device 0's first card dead, the first that answers is on output 2.
    QVERIFY(rig.armFault(json(R"({"kind":"dead","select":{"target":"net/10.0.0.2,1|0|0|0"}})")) > 0);
    r = RigRequest::readCard(PortA, 0, RigRequest::AllOutputs, RigRequest::AllCards, 0x10, 6);
    QCOMPARE(rig.execute(r).data, QByteArray("|0|2|0"));
    // Nobody on output 0 answers through the main route any more.
    r = RigRequest::readCard(PortA, 0, 0, RigRequest::AllCards, 0x10, 6);
    QCOMPARE(rig.execute(r).commResult, int(RigReply::CommTimeout));
    // A wildcard write is still acknowledged by the sending card.
    QVERIFY(rig.execute(RigRequest::writeCard(PortA, 0, 0, RigRequest::AllCards, 0x10, "x")).isSuccess());
}

// The limits come from the standard rig: output 0 of device 0 ends at place 3 and output 2 at
// place 1, so places 4 and 2 are the first ones missing. Output 3 exists on the four-port model
// but has no chain, while output 9 does not exist there.
void TestRigMemory::missingTargets_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("comm");

    const int timeout = RigReply::CommTimeout;
    QTest::newRow("card past the chain end") << PortA << 0 << 1 << 0 << 4 << 2 << false << timeout;
    QTest::newRow("write past the chain end") << PortA << 0 << 1 << 2 << 2 << 2 << true << timeout;
    QTest::newRow("output without chain") << PortA << 0 << 1 << 3 << 0 << 2 << false << timeout;
    QTest::newRow("output beyond the model") << PortA << 0 << 1 << 9 << 0 << 2 << false << timeout;
    QTest::newRow("device past the cascade") << PortA << 2 << 0 << 0 << 0 << 2 << false << timeout;
    QTest::newRow("write to missing device") << PortA << 5 << 0 << 0 << 0 << 2 << true << timeout;
    // A wildcard write is acknowledged by the sending card even when no card behind it answers, so
    // a time-out here comes from the device itself being missing.
    QTest::newRow("wildcard cards on missing device") << PortA << 7 << 1 << 0xFF << 0xFFFF << 2 << true << timeout;
    // An unknown port and an empty read have their own error codes, so a caller can tell them from
    // a device that stays silent.
    QTest::newRow("unknown port") << "COM99" << 0 << 0 << 0 << 0 << 2 << false << int(RigReply::CommPortErr);
    QTest::newRow("read of no bytes") << PortA << 0 << 0 << 0 << 0 << 0 << false << int(RigReply::CommLengthErr);
}

void TestRigMemory::missingTargets()
{
    QFETCH(QString, port);
    QFETCH(int, device);
    QFETCH(int, type);
    QFETCH(int, output);
    QFETCH(int, card);
    QFETCH(int, length);
    QFETCH(bool, write);
    QFETCH(int, comm);

    Rig rig;
    QVERIFY(rig.load(standard()));
    // The request is built for a device space or card type first; output and card are set
    // afterwards for each row, also where the type makes them meaningless.
    RigRequest r = write ? RigRequest::writeData(port, quint16(device), 0x02000000, QByteArray(length, 'w'), type)
                         : RigRequest::readData(port, quint16(device), 0x02000000, length, type);
    r.outputPort = quint8(output);
    r.cardIndex = quint16(card);
    r.timeoutMs = 60000; // fast missing: answered at once anyway
    const RigReply reply = rig.execute(r);
    QCOMPARE(reply.commResult, comm);
    QCOMPARE(reply.serial, r.serial);
    QVERIFY(reply.data.isEmpty());
    // Equal times mean the failure cost no waiting, although the request allows 60 s. It also
    // shows that a refused request, such as one for an unknown port, still gets a log entry.
    QCOMPARE(rig.log().last().replyAtMs, rig.log().last().atMs);
}

// chainExtra is spliced into the description of the chain on device 0's output 0, while fault is
// armed after loading. Both ways of breaking the chain are covered. viaMain holds the places that
// output reaches, and viaBackup those reached from the far end through output 1 of device 1.
void TestRigMemory::routes_data()
{
    QTest::addColumn<QByteArray>("chainExtra");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QVector<int>>("viaMain");
    QTest::addColumn<QVector<int>>("viaBackup");

    QTest::newRow("intact") << QByteArray() << QByteArray() << QVector<int>{0, 1, 2, 3} << QVector<int>{0, 1, 2, 3};
    // cutAfter 1 breaks the cable between places 1 and 2, so the main route keeps 0 and 1 and the
    // backup route 2 and 3.
    QTest::newRow("cut after 1 (description)") << QByteArray(R"("cutAfter": 1)") << QByteArray()
                                               << QVector<int>{0, 1} << QVector<int>{2, 3};
    QTest::newRow("cut after 0 (fault)") << QByteArray()
                                         << QByteArray(R"({"kind":"cutAfter","k":0,"select":{"target":"net/10.0.0.2,1|0|0"}})")
                                         << QVector<int>{0} << QVector<int>{1, 2, 3};
    // A dead card also stops what lies behind it: the main route ends at 1 and the backup route,
    // coming from the far end, at 3. Place 2 is lost to both.
    QTest::newRow("dead card 2 (description)") << QByteArray(R"("dead": [2])") << QByteArray()
                                               << QVector<int>{0, 1} << QVector<int>{3};
    QTest::newRow("dead card 0 (fault)") << QByteArray()
                                         << QByteArray(R"({"kind":"dead","select":{"target":"net/10.0.0.2,1|0|0|0"}})")
                                         << QVector<int>{} << QVector<int>{1, 2, 3};
    // Two breaks can strand a working card. The main route stops before the absent card 1, the
    // backup route stops at the cut between 2 and 3, and card 2 in the middle is reached by
    // neither.
    QTest::newRow("cut and dead") << QByteArray(R"("cutAfter": 2)")
                                  << QByteArray(R"({"kind":"absent","select":{"target":"net/10.0.0.2,1|0|0|1"}})")
                                  << QVector<int>{0} << QVector<int>{3};
    QTest::newRow("backup cable missing") << QByteArray()
                                          << QByteArray(R"({"kind":"backupMissing","select":{"target":"net/10.0.0.2,1|0|0"}})")
                                          << QVector<int>{0, 1, 2, 3} << QVector<int>{};
    // The backup route enters through device 1, so when that device is dead the chain is served by
    // the main route alone.
    QTest::newRow("backup device dead") << QByteArray()
                                        << QByteArray(R"({"kind":"dead","select":{"target":"net/10.0.0.2,1|1"}})")
                                        << QVector<int>{0, 1, 2, 3} << QVector<int>{};
}

// Checks the same reach twice, as computed by the topology and as met by real requests, so the two
// cannot drift apart unnoticed.
void TestRigMemory::routes()
{
    QFETCH(QByteArray, chainExtra);
    QFETCH(QByteArray, fault);
    QFETCH(QVector<int>, viaMain);
    QFETCH(QVector<int>, viaBackup);

    Rig rig;
    QVERIFY(rig.load(standard(chainExtra)));
    if (!fault.isEmpty())
        QVERIFY(rig.armFault(json(fault)) > 0);
    // Taken after the fault is armed, because reachablePlaces() has to reflect it.
    const RigTopology t = rig.topology();
    QCOMPARE(t.reachablePlaces(0, 0, 0), viaMain);
    QCOMPARE(t.reachablePlaces(0, 1, 1), viaBackup);
    // The chain has places 0 to 3; place 4 is tried as well and must fail on both routes, since no
    // expected list contains it.
    for (int place = 0; place < 5; ++place) {
        const RigReply main = rig.execute(RigRequest::readCard(PortA, 0, 0, quint16(place), 0, 2));
        const RigReply backup = rig.execute(RigRequest::readCard(PortA, 1, 1, quint16(place), 0, 2));
        QCOMPARE(main.isSuccess(), viaMain.contains(place));
        QCOMPARE(backup.isSuccess(), viaBackup.contains(place));
        if (!main.isSuccess())
            QCOMPARE(main.commResult, int(RigReply::CommTimeout));
    }
    // The other chains are untouched.
    QCOMPARE(t.reachablePlaces(0, 0, 2), (QVector<int>{0, 1}));
}

// With the cable cut after place 0, card 3 is reachable from device 1 alone. The write sent there
// must land in the memory named after device 0, while a read over the main route fails. With the
// intact rig loaded, a byte written over the backup route is read back over the main one.
void TestRigMemory::backupRouteReachesTheSameCard()
{
    Rig rig;
    QVERIFY(rig.load(standard(R"("cutAfter": 0)")));
    QVERIFY(rig.execute(RigRequest::writeCard(PortA, 1, 1, 3, 0x0200009B, "\x2D")).isSuccess());
    QCOMPARE(rig.peek(RigTarget::cardSpace(PortA, 0, 0, 3), 0x0200009B, 1), QByteArray("\x2D"));
    QVERIFY(!rig.execute(RigRequest::readCard(PortA, 0, 0, 3, 0x0200009B, 1)).isSuccess());
    QVERIFY(rig.load(standard()));
    QVERIFY(rig.execute(RigRequest::writeCard(PortA, 1, 1, 3, 0x0200009B, "\x2D")).isSuccess());
    QCOMPARE(rig.execute(RigRequest::readCard(PortA, 0, 0, 3, 0x0200009B, 1)).data, QByteArray("\x2D"));
}

// For the read rows that succeed, stored is also the expected content of the file. The failing
// read rows leave it empty because nothing is compared for them.
void TestRigMemory::filePackages_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("file");   // relative to the test folder; "/dev/full" as is
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("pack");
    QTest::addColumn<QByteArray>("stored"); // device bytes at 0x0E000000 afterwards

    const QByteArray content = QByteArray::fromHex("0102030405060708");
    QTest::newRow("read into a file") << false << "out.bin" << qint64(0) << 0 << QByteArray("\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7", 8);
    QTest::newRow("read over an old file") << false << "old.bin" << qint64(0) << 0 << QByteArray("\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7", 8);
    QTest::newRow("read into a missing folder") << false << "nowhere/out.bin" << qint64(0)
                                                << int(RigReply::PackFileCreatFailure) << QByteArray();
    // On Linux /dev/full opens normally and refuses each write for lack of space, so it separates
    // a write failure from a creation failure.
    QTest::newRow("read into a full device") << false << "/dev/full" << qint64(0)
                                             << int(RigReply::PackFileWriteFailure) << QByteArray();
    QTest::newRow("write from a file") << true << "in.bin" << qint64(0) << 0 << content;
    // From offset 3 the eight-byte file supplies 04 to 08. These five bytes replace A0 to A4, and
    // the device keeps A5 A6 A7 behind them.
    QTest::newRow("write from an offset") << true << "in.bin" << qint64(3) << 0
                                          << content.mid(3) + QByteArray("\xA5\xA6\xA7", 3);
    // An offset equal to the file size is valid and writes nothing; offset 9, one byte past it, is
    // a read failure.
    QTest::newRow("write from the end") << true << "in.bin" << qint64(8) << 0 << QByteArray("\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7", 8);
    QTest::newRow("write from a missing file") << true << "missing.bin" << qint64(0) << int(RigReply::PackFileNoExist)
                                               << QByteArray("\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7", 8);
    // The path exists but cannot be read as a file, so the result is a read failure and not "no
    // such file".
    QTest::newRow("write from a folder") << true << "folder" << qint64(0) << int(RigReply::PackFileReadFailure)
                                         << QByteArray("\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7", 8);
    QTest::newRow("write past the file end") << true << "in.bin" << qint64(9) << int(RigReply::PackFileReadFailure)
                                             << QByteArray("\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7", 8);
}

void TestRigMemory::filePackages()
{
    QFETCH(bool, write);
    QFETCH(QString, file);
    QFETCH(qint64, offset);
    QFETCH(int, pack);
    QFETCH(QByteArray, stored);

    if (file == QLatin1String("/dev/full") && !QFile::exists(file))
        QSKIP("no /dev/full here");
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("in.bin")), QByteArray::fromHex("0102030405060708")));
    // Far longer than the eight bytes read, so a file that was overwritten without being cut to
    // length would show leftover 'o' bytes.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("old.bin")), QByteArray(100, 'o')));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString path = file.startsWith(QLatin1Char('/')) ? file : dir.filePath(file);

    Rig rig;
    QVERIFY(rig.load(standard()));
    const RigTarget card = RigTarget::cardSpace(PortA, 0, 0, 1);
    // A known pattern on the card serves both directions: it is the data for reads, and it shows
    // how much a write has replaced.
    rig.poke(card, 0x0E000000, QByteArray("\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7", 8));

    RigRequest r = write ? RigRequest::writeCard(PortA, 0, 0, 1, 0x0E000000, QByteArray())
                         : RigRequest::readCard(PortA, 0, 0, 1, 0x0E000000, 8);
    // The request starts as an ordinary card access and becomes a file package here. For a write
    // the payload stays empty since the bytes come from the file; for a read the length of 8
    // decides how much goes into it.
    r.kind = RigRequest::File;
    r.filePath = path;
    r.fileOffset = offset;
    const RigReply reply = rig.execute(r);
    // File trouble is reported in packResult while the communication itself still counts as good,
    // so a caller has to look at both.
    QCOMPARE(reply.commResult, int(RigReply::CommOk));
    QCOMPARE(reply.packResult, pack);
    QCOMPARE(reply.filePath, path);
    QVERIFY(reply.data.isEmpty());
    if (!write && pack == 0)
        QCOMPARE(fileContent(path), stored); // exactly the asked length, old content gone
    if (write)
        QCOMPARE(rig.peek(card, 0x0E000000, 8), stored);
}

// Both requests would succeed as ordinary data packages, so the kind alone causes the failure. It
// is reported as a package failure with good communication, and the check at the end shows that
// the "zz" of the write did not reach the memory.
void TestRigMemory::memoryKindsFail()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    for (const bool write : {false, true}) {
        RigRequest r = write ? RigRequest::writeData(PortA, 0, 0x02000000, "zz") : RigRequest::readData(PortA, 0, 0x02000000, 2);
        r.kind = RigRequest::Memory;
        const RigReply reply = rig.execute(r);
        QCOMPARE(reply.commResult, int(RigReply::CommOk));
        QCOMPARE(reply.packResult, int(RigReply::PackFailure));
    }
    QCOMPARE(rig.peek(RigTarget::deviceSpace(PortA, 0), 0x02000000, 2), QByteArray(2, '\0'));
}

// Writes go to RAM; a write to the save register copies the device's RAM to flash, and a power
// cycle loads RAM from flash again. The steps build on each other, so the flash values expected
// later depend on when the save took place.
void TestRigMemory::saveParameters()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    const RigTarget sender = RigTarget::deviceSpace(PortA, 0);
    const RigTarget dist = RigTarget::deviceSpace(PortA, 0, 3);
    QVERIFY(rig.execute(RigRequest::writeData(PortA, 0, 0x02000018, "\x80")).isSuccess());
    QVERIFY(rig.execute(RigRequest::writeData(PortA, 0, 0x04008000, "\x07", 3)).isSuccess());
    QCOMPARE(rig.peek(sender, 0x02000018, 1, RigStore::Flash), QByteArray(1, '\0'));

    // A neighbouring register saves nothing.
    QVERIFY(rig.execute(RigRequest::writeData(PortA, 0, 0x01000000, QByteArray(1, '\0'))).isSuccess());
    QCOMPARE(rig.peek(sender, 0x02000018, 1, RigStore::Flash), QByteArray(1, '\0'));

    QVERIFY(rig.execute(RigRequest::writeData(PortA, 0, 0x01000001, QByteArray(1, '\0'))).isSuccess());
    QCOMPARE(rig.peek(sender, 0x02000018, 1, RigStore::Flash), QByteArray("\x80"));
    // The save was sent to the sender space but also covers the port-distribution space of the
    // same device.
    QCOMPARE(rig.peek(dist, 0x04008000, 1, RigStore::Flash), QByteArray("\x07"));
    // Only the addressed device saved; its factory image is untouched.
    QCOMPARE(rig.peek(sender, 0x02000018, 1, RigStore::Factory), QByteArray(1, '\0'));
    QVERIFY(rig.execute(RigRequest::writeData(PortA, 1, 0x02000018, "\x81")).isSuccess());
    QCOMPARE(rig.peek(RigTarget::deviceSpace(PortA, 1), 0x02000018, 1, RigStore::Flash), QByteArray(1, '\0'));
    // The same register on a card is something else.
    QVERIFY(rig.execute(RigRequest::writeData(PortA, 0, 0x02000018, "\x90")).isSuccess());
    QVERIFY(rig.execute(RigRequest::writeCard(PortA, 0, 0, 0, 0x01000001, QByteArray(1, '\0'))).isSuccess());
    QCOMPARE(rig.peek(sender, 0x02000018, 1, RigStore::Flash), QByteArray("\x80"));

    // A power cycle keeps what each device and card saved and loses the rest.
    const RigTarget card = RigTarget::cardSpace(PortA, 0, 0, 0);
    QVERIFY(rig.execute(RigRequest::writeCard(PortA, 0, 0, 1, 0x02000001, "\x33")).isSuccess());
    rig.powerCycle();
    // The 0x90 written after the save is gone and 0x80 is back. Device 1 and card 1 had not saved,
    // so their values fall back to 0.
    QCOMPARE(rig.peek(sender, 0x02000018, 1, RigStore::Ram), QByteArray("\x80"));
    QCOMPARE(rig.peek(dist, 0x04008000, 1, RigStore::Ram), QByteArray("\x07"));
    QCOMPARE(rig.peek(RigTarget::deviceSpace(PortA, 1), 0x02000018, 1, RigStore::Ram), QByteArray(1, '\0'));
    QCOMPARE(rig.peek(RigTarget::cardSpace(PortA, 0, 0, 1), 0x02000001, 1, RigStore::Ram), QByteArray(1, '\0'));
    QCOMPARE(rig.peek(card, 0x02000001, 1, RigStore::Ram), rig.peek(card, 0x02000001, 1, RigStore::Flash));
}

void TestRigMemory::saveCardParameters()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    const RigTarget first = RigTarget::cardSpace(PortA, 0, 0, 0);
    const RigTarget second = RigTarget::cardSpace(PortA, 0, 0, 1);
    QVERIFY(rig.execute(RigRequest::writeCard(PortA, 0, 0, 0, 0x06000000, "\x5A\xA5")).isSuccess());
    QVERIFY(rig.execute(RigRequest::writeCard(PortA, 0, 0, 1, 0x06000000, "\x11\x22")).isSuccess());
    QCOMPARE(rig.peek(first, 0x06000000, 2, RigStore::Flash), QByteArray(2, '\0'));
    // The card that is told saves; its neighbour keeps its flash.
    QVERIFY(rig.execute(RigRequest::writeCard(PortA, 0, 0, 0, 0x01000011, QByteArray(1, '\0'))).isSuccess());
    QCOMPARE(rig.peek(first, 0x06000000, 2, RigStore::Flash), QByteArray("\x5A\xA5"));
    QCOMPARE(rig.peek(second, 0x06000000, 2, RigStore::Flash), QByteArray(2, '\0'));
    // The sending card's own save register is another one.
    QCOMPARE(rig.peek(RigTarget::deviceSpace(PortA, 0), 0x01000011, 1, RigStore::Flash), QByteArray(1, '\0'));
    // Only 0x00 is the save command: another byte there (the seam window's
    // 0x01) stores nothing, on the card told or any other.
    QVERIFY(rig.execute(RigRequest::writeCard(PortA, 0, 0, 0, 0x06000000, "\x66\x77")).isSuccess());
    for (const char* other : {"\x01", "\xA2", "\xFF"}) {
        QVERIFY(rig.execute(RigRequest::writeCard(PortA, 0, 0, 0, 0x01000011, QByteArray(other, 1))).isSuccess());
        QVERIFY(rig.execute(RigRequest::writeCard(PortA, 0, 0, 1, 0x01000011, QByteArray(other, 1))).isSuccess());
        QCOMPARE(rig.peek(first, 0x06000000, 2, RigStore::Flash), QByteArray("\x5A\xA5"));
        QCOMPARE(rig.peek(second, 0x06000000, 2, RigStore::Flash), QByteArray(2, '\0'));
    }
    rig.powerCycle();
    // The later 66 77 existed in RAM alone, so the power cycle brings back the pair saved before
    // it.
    QCOMPARE(rig.peek(first, 0x06000000, 2, RigStore::Ram), QByteArray("\x5A\xA5"));
    QCOMPARE(rig.peek(second, 0x06000000, 2, RigStore::Ram), QByteArray(2, '\0'));
}

void TestRigMemory::factoryReset()
{
    // The description is changed by text replacement, which does nothing when the pattern does not
    // match exactly. Anyone editing the fixture's text for these two models has to adapt the
    // patterns. The blobs give the factory image values other than zero, so a reset can be told
    // from mere clearing.
    QByteArray text = standardText();
    text.replace(R"("rc": { "kind": "receiver", "modelId": "0x4101" })",
                 R"("rc": { "kind": "receiver", "modelId": "0x4101", "blobs": [ { "addr": "0x02000001", "hex": "FF" } ] })");
    text.replace(R"("sc": { "kind": "sender", "modelId": "0x0101", "ports": 4 })",
                 R"("sc": { "kind": "sender", "modelId": "0x0101", "ports": 4, "factoryResetMs": 1500,
                            "blobs": [ { "addr": "0x0200003A", "hex": "C0" } ] })");
    Rig rig;
    QVERIFY(rig.load(json(text)));
    const QVector<RigTarget> behind{RigTarget::cardSpace(PortA, 0, 0, 0), RigTarget::cardSpace(PortA, 0, 0, 3),
                                    RigTarget::cardSpace(PortA, 0, 2, 1)};
    const RigTarget otherCard = RigTarget::cardSpace(PortA, 1, 0, 0);
    // The first byte differs from the described C0 and the second lies beyond the blob, so the
    // reset must both restore a described value and clear a byte that has none.
    QVERIFY(rig.poke(RigTarget::deviceSpace(PortA, 0), 0x0200003A, QByteArray("\x00\x77", 2)));
    rig.poke(RigTarget::deviceSpace(PortA, 0, 3), 0x04008000, "\x09");
    for (const RigTarget& t : behind + QVector<RigTarget>{otherCard})
        rig.poke(t, 0x02000001, "\x10\x20");

    RigRequest reset = RigRequest::writeData(PortA, 0, 0x01000002, "\x01");
    // The wildcards for output and card extend the reset to the cards behind the sending device;
    // the device number stays 0, so the cards of device 1 keep their bytes.
    reset.outputPort = 0xFF;
    reset.cardIndex = 0xFFFF;
    // Must exceed the model's 1500 ms, otherwise the reset is answered as a time-out, as the end
    // of this test shows.
    reset.timeoutMs = 12000;
    reset.reserved2 = 7;
    QVERIFY(rig.execute(reset).isSuccess());
    // The reply waits for the model's reset time.
    QCOMPARE(rig.log().last().replyAtMs - rig.log().last().atMs, qint64(1500));

    QCOMPARE(rig.peek(RigTarget::deviceSpace(PortA, 0), 0x0200003A, 2), QByteArray("\xC0\x00", 2));
    QCOMPARE(rig.peek(RigTarget::deviceSpace(PortA, 0, 3), 0x04008000, 1), QByteArray(1, '\0'));
    for (const RigTarget& t : behind) {
        QCOMPARE(rig.peek(t, 0x02000001, 2), QByteArray("\xFF\x00", 2));
        // The model id 0x4101 is stored low byte first, hence 01 41, and must be there again after
        // the reset.
        QCOMPARE(rig.peek(t, 0, 2), QByteArray("\x01\x41", 2));
    }
    QCOMPARE(rig.peek(otherCard, 0x02000001, 2), QByteArray("\x10\x20"));

    // A reset slower than the caller's time-out is answered as a time-out (the reset still happened).
    rig.poke(RigTarget::deviceSpace(PortA, 0), 0x0200003A, "\x01");
    reset.timeoutMs = 1000;
    QCOMPARE(rig.execute(reset).commResult, int(RigReply::CommTimeout));
    QCOMPARE(rig.peek(RigTarget::deviceSpace(PortA, 0), 0x0200003A, 1), QByteArray("\xC0"));
}

void TestRigMemory::behaviourHook()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    // The test keeps its own shared pointer so that it can read the counters after handing the
    // object to the rig.
    auto counter = std::make_shared<Counter>();
    rig.addBehaviour(counter);

    // A read over the range gets the derived value; one beside it does not.
    QCOMPARE(rig.execute(RigRequest::readCard(PortA, 0, 0, 1, 0x02000140, 16)).data.at(11), char(1));
    QCOMPARE(rig.execute(RigRequest::readCard(PortA, 0, 0, 1, 0x0200014B, 2)).data, QByteArray("\x02\x00", 2));
    QCOMPARE(rig.execute(RigRequest::readCard(PortA, 0, 0, 1, 0x02000140, 11)).data, QByteArray(11, '\0'));
    // Sending devices are another kind.
    QCOMPARE(rig.execute(RigRequest::readData(PortA, 0, 0x0200014B, 1)).data, QByteArray(1, '\0'));
    QCOMPARE(counter->reads, 2);

    // A wildcard write calls it once per card reached.
    RigRequest w = RigRequest::writeCard(PortA, 0, 2, RigRequest::AllCards, 0x0200014C, QByteArray(1, '\0'));
    QVERIFY(rig.execute(w).isSuccess());
    // Output 2 of device 0 has two cards, so there are two calls. The delay checked next is still
    // 7 ms, since both calls belong to one reply.
    QCOMPARE(counter->writes, 2);
    QCOMPARE(rig.log().last().replyAtMs - rig.log().last().atMs, qint64(7));
}

// The same address holds a different word in RAM, flash and factory image, so a mix-up between
// them shows at once. poke() and peek() use RAM when no image is named, and so does a read
// request.
void TestRigMemory::peekPokeImages()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    const RigTarget card = RigTarget::cardSpace(PortA, 1, 0, 2);
    QVERIFY(rig.poke(card, 0x100, "ram"));
    QVERIFY(rig.poke(card, 0x100, "fla", RigStore::Flash));
    QVERIFY(rig.poke(card, 0x100, "fac", RigStore::Factory));
    QCOMPARE(rig.peek(card, 0x100, 3), QByteArray("ram"));
    QCOMPARE(rig.peek(card, 0x100, 3, RigStore::Flash), QByteArray("fla"));
    QCOMPARE(rig.peek(card, 0x100, 3, RigStore::Factory), QByteArray("fac"));
    QCOMPARE(rig.execute(RigRequest::readCard(PortA, 1, 0, 2, 0x100, 3)).data, QByteArray("ram"));
    // A space of an existing device reads zeros before anybody wrote it.
    QCOMPARE(rig.peek(RigTarget::deviceSpace(PortA, 1, 3), 0x100, 2), QByteArray(2, '\0'));

    // The expected message must be announced before the call that prints it. Each announcement
    // covers one message, so it is repeated for the second call, and Qt Test fails the test if the
    // warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not have")));
    // Device 1 has places 0 to 2 on output 0, so place 3 is the first one missing. poke() reports
    // this with false, peek() with an empty array, which differs from the zeros of an unwritten
    // but existing space.
    QVERIFY(!rig.poke(RigTarget::cardSpace(PortA, 1, 0, 3), 0, "x"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not have")));
    QVERIFY(rig.peek(RigTarget::deviceSpace(PortA, 4), 0, 2).isEmpty());
    QVERIFY(rig.dumpText().contains(QStringLiteral("0x00000100: 72 61 6D")));
}

// Each block is one run of the rig. Its end destroys the rig and writes the state, so the blocks
// must stay separate and in this order: the next one reads what the previous one left behind.
void TestRigMemory::persistence()
{
    QTemporaryDir dir;
    const QString description = dir.filePath(QStringLiteral("rig.json"));
    const QString state = dir.filePath(QStringLiteral("state/rig.state.json"));
    QVERIFY(writeFile(description, standardText()));
    const RigTarget sender = RigTarget::deviceSpace(PortA, 0);
    const RigTarget card = RigTarget::cardSpace(PortA, 0, 2, 1);
    {
        Rig rig;
        QVERIFY(rig.load(description));
        QString why;
        // False means that nothing was restored, not that the file is unusable: it is created at
        // once, together with its missing folder, and is used from then on.
        QVERIFY(!rig.attachStateFile(state, &why));
        QVERIFY2(why.contains(QLatin1String("no rig state")), qPrintable(why));
        QVERIFY(QFile::exists(state));
        QVERIFY(rig.execute(RigRequest::writeData(PortA, 0, 0x02000018, "\x80")).isSuccess());
        QVERIFY(rig.execute(RigRequest::writeData(PortA, 0, 0x01000001, QByteArray(1, '\0'))).isSuccess());
        // Written after the save, so this byte is in RAM but not in flash. The next block expects
        // 80 80 in RAM and 80 00 in flash, which shows that the images are stored separately.
        QVERIFY(rig.execute(RigRequest::writeData(PortA, 0, 0x02000019, "\x80")).isSuccess());
        QVERIFY(rig.execute(RigRequest::writeCard(PortA, 0, 2, 1, 0x05000000, "gamma")).isSuccess());
        QVERIFY(rig.poke(card, 0x10, "f", RigStore::Factory));
        // Destruction writes the state.
    }
    {
        Rig rig;
        QVERIFY(rig.load(description));
        QVERIFY(rig.attachStateFile(state));
        QCOMPARE(rig.peek(sender, 0x02000018, 2), QByteArray("\x80\x80"));
        QCOMPARE(rig.peek(sender, 0x02000018, 2, RigStore::Flash), QByteArray("\x80\x00", 2));
        QCOMPARE(rig.peek(card, 0x05000000, 5), QByteArray("gamma"));
        QCOMPARE(rig.peek(card, 0x10, 1, RigStore::Factory), QByteArray("f"));
        QCOMPARE(rig.peek(card, 0, 2), QByteArray("\x01\x41"));

        // reset() goes back to the description and says so in the state file at once.
        rig.reset();
        QCOMPARE(rig.peek(sender, 0x02000018, 2), QByteArray(2, '\0'));
        QCOMPARE(rig.peek(card, 0x05000000, 5), QByteArray(5, '\0'));
        QVERIFY(rig.execute(RigRequest::writeData(PortA, 0, 0x02000020, "\x20")).isSuccess());
        QVERIFY(rig.flushState());
    }
    {
        Rig rig;
        QVERIFY(rig.load(description));
        QVERIFY(rig.attachStateFile(state));
        // The values from before reset() must not come back from the file, while the byte written
        // after it does.
        QCOMPARE(rig.peek(sender, 0x02000018, 2), QByteArray(2, '\0'));
        QCOMPARE(rig.peek(sender, 0x02000020, 1), QByteArray("\x20"));
    }
    // A changed description starts from the description.
    QByteArray changed = standardText();
    // A changed serial number is enough to make this another description, and the stored state is
    // then refused as a whole.
    changed.replace("\"SN-1\"", "\"SN-2\"");
    QVERIFY(writeFile(description, changed));
    {
        Rig rig;
        QVERIFY(rig.load(description));
        QString why;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("another description")));
        QVERIFY(!rig.attachStateFile(state, &why));
        QVERIFY2(why.contains(QLatin1String("another description")), qPrintable(why));
        QCOMPARE(rig.peek(sender, 0x02000020, 1), QByteArray(1, '\0'));
    }
    // ...and the file now belongs to the new description.
    Rig rig;
    QVERIFY(rig.load(description));
    QVERIFY(rig.attachStateFile(state));
}

void TestRigMemory::persistenceDebouncedWrite()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("rig.state.json"));
    Rig rig;
    QVERIFY(rig.load(standard()));
    // The result is not checked because a first attach without an existing file returns false.
    rig.attachStateFile(state);
    // Makes sure that the text is absent at first, so finding it later proves that the write was
    // saved. The state holds memory bytes as lower-case hex text.
    QVERIFY(!fileContent(state).contains("c0ffee11"));
    QVERIFY(rig.execute(RigRequest::writeCard(PortA, 1, 0, 2, 0x02000000, QByteArray::fromHex("c0ffee11"))).isSuccess());
    // Written shortly after the change, without waiting for the rig to end.
    QTRY_VERIFY_WITH_TIMEOUT(fileContent(state).contains("c0ffee11"), 10000);
    // A state file named by the description is attached by the load itself.
    const QString named = dir.filePath(QStringLiteral("named.json"));
    // The description names the file without a folder, and it is expected next to the description,
    // not in the working directory.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("d.json")),
                      standardText().replace("\"faults\": []", "\"faults\": [], \"stateFile\": \"named.json\"")));
    Rig other;
    QVERIFY(other.load(dir.filePath(QStringLiteral("d.json"))));
    QCOMPARE(other.stateFile(), named);
    QVERIFY(QFile::exists(named));
}

void TestRigMemory::brokenStateFile()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("rig.state.json"));
    // The JSON breaks off after a key, so it cannot be parsed, unlike a complete state that
    // belongs to another description.
    QVERIFY(writeFile(state, "{ \"format\": 1, \"fingerprint\": "));
    Rig rig;
    QVERIFY(rig.load(standard()));
    QString why;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("broken")));
    QVERIFY(!rig.attachStateFile(state, &why));
    QVERIFY2(why.contains(QLatin1String("broken")), qPrintable(why));
    // The rig stays usable after the refusal: the card still has its model id from the
    // description.
    QCOMPARE(rig.peek(RigTarget::cardSpace(PortA, 0, 0, 0), 0, 2), QByteArray("\x01\x41"));
    // Rewritten whole for this description.
    Rig again;
    QVERIFY(again.load(standard()));
    // The first rig is still alive at this point, so the file must have been replaced during its
    // attach and not by its destructor.
    QVERIFY(again.attachStateFile(state));
}

// Runs with a QCoreApplication, which gives the delayed state write its event loop without needing
// a display. The moc include after it is required because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestRigMemory)
#include "tst_rig_memory.moc"
