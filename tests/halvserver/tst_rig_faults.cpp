// Rig faults: every request fault kind with its selectors, nth and count,
// topology faults at run time, timed faults, the server-level records and
// the special packet mode slot.

#include "fixtures/RigTestSupport.h"

using namespace RigTest;

namespace {

// The explicit length fixes the array at four bytes. The bytes are all different and none is zero,
// so a write that landed in reverse order, or never landed in zeroed memory, cannot compare equal
// to it.
const QByteArray Written("\x11\x22\x33\x44", 4);

// Maps a plain name to a complete request, so that data rows can carry a string instead of a
// request object. The tags, client ids and addresses set here are what the selector and refusal
// tables aim at; changing one shifts expected hits in several tests.
RigRequest request(const QString& name)
{
    RigRequest r;
    if (name == QLatin1String("read sender")) {
        r = RigRequest::readData(PortA, 0, 0x02000000, 4);
        r.tag = QStringLiteral("ReadBase");
        r.clientId = 1;
    } else if (name == QLatin1String("write sender")) {
        r = RigRequest::writeData(PortA, 0, 0x02000000, Written);
        r.tag = QStringLiteral("WriteBase");
        r.clientId = 1;
    } else if (name == QLatin1String("read card")) {
        r = RigRequest::readCard(PortA, 0, 0, 2, 0x0A000000, 4);
        r.tag = QStringLiteral("ReadAllStatus");
        r.clientId = 2;
    } else if (name == QLatin1String("write card")) {
        // No tag is assigned in this branch, and the refusal table relies on that: a fault
        // selecting WriteBase must pass over the card write.
        r = RigRequest::writeCard(PortA, 0, 0, 2, 0x0A000000, Written);
        r.clientId = 2;
    } else if (name == QLatin1String("read all cards")) {
        r = RigRequest::readCard(PortA, 0, RigRequest::AllOutputs, RigRequest::AllCards, 0x0A000000, 4);
        r.clientId = 3;
    } else if (name == QLatin1String("read other port")) {
        // Shares tag and client with "read sender" and differs in port and address, so a tag
        // selector has to hit both requests while a port selector tells them apart.
        r = RigRequest::readData(PortB, 0, 0x02200000, 4);
        r.tag = QStringLiteral("ReadBase");
        r.clientId = 1;
    } else {
        // A mistyped name in a data row aborts the run here instead of going on with a default
        // request.
        qFatal("unknown test request %s", qPrintable(name));
    }
    // requestFaults() computes its expected reply times from this value: 3000 for silence and 3000
    // + 20 for the late reply.
    r.timeoutMs = 3000;
    return r;
}

// Gives the memory space a request addresses, so that a test can peek at what a write left there.
// It does not expand AllOutputs or AllCards, so call it for requests that name a single card.
RigTarget targetOf(const RigRequest& r)
{
    // Device type 1 is card space, where output and card index take part in the address; for other
    // types the device type itself picks the space and those two are ignored.
    if (r.deviceType == 1)
        return RigTarget::cardSpace(r.portName, r.desAddr, r.outputPort, r.cardIndex);
    return RigTarget::deviceSpace(r.portName, r.desAddr, r.deviceType);
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data. Each test builds its
// own Rig, so armed faults, clock and log do not carry over from one row to the next.
class TestRigFaults : public QObject
{
    Q_OBJECT

private slots:
    void requestFaults_data();
    void requestFaults();
    void selectors_data();
    void selectors();
    void nthAndCount();
    void refusedFaults_data();
    void refusedFaults();
    void topologyFaultsAtRunTime();
    void timedFaults();
    void serverFaults();
    void serverFaultDueSignal();
    void specialMode();
    void logRecordsEverything();
    void logKeepsTheNewest_data();
    void logKeepsTheNewest();
    void refusalAimedAtOneRequest_data();
    void refusalAimedAtOneRequest();
    void refusalFromTheDescription();
};

// The columns from comm to dataLength describe each single reply, so in rows with 0 replies they
// are never compared. dataSize is the number of bytes really delivered, dataLength the count the
// reply claims. The applied column matters for writes alone.
void TestRigFaults::requestFaults_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("replies");
    QTest::addColumn<int>("comm");
    QTest::addColumn<int>("ack");
    QTest::addColumn<int>("pack");
    QTest::addColumn<int>("dataSize");
    QTest::addColumn<int>("dataLength");
    QTest::addColumn<bool>("applied");

    QTest::newRow("no fault, read") << QByteArray() << "read sender" << 1 << 1 << 0 << 0 << 4 << 4 << false;
    // A successful write is also expected to come back with four bytes of data, the size of
    // Written.
    QTest::newRow("no fault, write") << QByteArray() << "write card" << 1 << 1 << 0 << 0 << 4 << 4 << true;
    QTest::newRow("silence") << QByteArray(R"({"kind":"silence"})") << "read sender" << 0 << 0 << 0 << 0 << 0 << 0 << false;
    QTest::newRow("silenced write never lands") << QByteArray(R"({"kind":"silence"})") << "write sender" << 0 << 0 << 0
                                                << 0 << 0 << 0 << false;
    // A "reply" object takes the place of "kind":"reply", and the text "timeout" must give the
    // same result code as the number 5.
    QTest::newRow("comm by text") << QByteArray(R"({"reply":{"comm":"timeout"}})") << "read sender" << 1 << 5 << 0 << 0
                                  << 0 << 0 << false;
    QTest::newRow("comm by number") << QByteArray(R"({"kind":"reply","comm":2})") << "read card" << 1 << 2 << 0 << 0 << 0
                                    << 0 << false;
    // A non-zero ack leaves the transport result at 1, but the write must not land and the reply
    // loses its data.
    QTest::newRow("refused write") << QByteArray(R"({"kind":"reply","ack":4})") << "write sender" << 1 << 1 << 4 << 0 << 0
                                   << 0 << false;
    QTest::newRow("package failure") << QByteArray(R"({"kind":"reply","pack":"failure"})") << "write card" << 1 << 1 << 0
                                     << 245 << 0 << 0 << false;
    // A reply fault whose codes all mean success changes nothing: the write lands and the data
    // stays. It still counts as fired, which requestFaults() checks.
    QTest::newRow("harmless codes") << QByteArray(R"({"kind":"reply","comm":"ok","ack":0})") << "write card" << 1 << 1
                                    << 0 << 0 << 4 << 4 << true;
    // Without a size, one byte is cut off, 4 to 3. With "size":0 the reply is still a success but
    // empty, and "by":2 on a long reply gives 4 + 2 = 6.
    QTest::newRow("short") << QByteArray(R"({"kind":"short"})") << "read card" << 1 << 1 << 0 << 0 << 3 << 3 << false;
    QTest::newRow("short to empty") << QByteArray(R"({"kind":"short","size":0})") << "read sender" << 1 << 1 << 0 << 0
                                    << 0 << 0 << false;
    QTest::newRow("long") << QByteArray(R"({"kind":"long","by":2})") << "read sender" << 1 << 1 << 0 << 0 << 6 << 6
                          << false;
    // The data stays at four bytes and just the claimed length moves: up by one to 5 by default,
    // down to 3 with "by":-1.
    QTest::newRow("count above data") << QByteArray(R"({"kind":"countMismatch"})") << "read sender" << 1 << 1 << 0 << 0
                                      << 4 << 5 << false;
    QTest::newRow("count below data") << QByteArray(R"({"kind":"countMismatch","by":-1})") << "read card" << 1 << 1 << 0
                                      << 0 << 4 << 3 << false;
    // Both replies must carry the same serial and the same contents, and the fault counts as fired
    // once, not once per reply.
    QTest::newRow("duplicate") << QByteArray(R"({"kind":"duplicate"})") << "write sender" << 2 << 1 << 0 << 0 << 4 << 4
                               << true;
    QTest::newRow("late") << QByteArray(R"({"kind":"late","lateMs":20})") << "write card" << 1 << 1 << 0 << 0 << 4 << 4
                          << true;
}

void TestRigFaults::requestFaults()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, request);
    QFETCH(int, replies);
    QFETCH(int, comm);
    QFETCH(int, ack);
    QFETCH(int, pack);
    QFETCH(int, dataSize);
    QFETCH(int, dataLength);
    QFETCH(bool, applied);

    Rig rig;
    QVERIFY(rig.load(standard()));
    int id = 0;
    // An empty fault leaves id at 0, which is also what armFault() returns on refusal, so a real
    // id is always above 0.
    if (!fault.isEmpty()) {
        QString error;
        id = rig.armFault(json(fault), &error);
        QVERIFY2(id > 0, qPrintable(error));
    }
    // The leading :: is needed because the fetched QString named request hides the function of the
    // same name.
    const RigRequest r = ::request(request);
    // executeAll() is used because execute() returns a single reply and could show neither silence
    // nor a duplicate.
    const QVector<RigReply> got = rig.executeAll(r);
    QCOMPARE(got.size(), replies);
    for (const RigReply& reply : got) {
        QCOMPARE(reply.serial, r.serial);
        QCOMPARE(reply.commResult, comm);
        QCOMPARE(int(reply.ackCode), ack);
        QCOMPARE(reply.packResult, pack);
        QCOMPARE(reply.data.size(), dataSize);
        QCOMPARE(reply.dataLength, dataLength);
    }
    // The comparison result is itself compared with applied, so one line covers both directions: a
    // write that must land and one that must leave no trace.
    if (r.isWrite())
        QCOMPARE(rig.peek(targetOf(r), r.address, 4) == Written, applied);

    // The first entry belongs to the request above, since nothing else has run on this rig yet.
    // The second execute() must stay below these checks, or the fired count of 1 would no longer
    // hold for silence.
    const RigLogEntry entry = rig.log().first();
    QCOMPARE(entry.replies.size(), replies);
    QCOMPARE(entry.faults.isEmpty(), fault.isEmpty());
    if (!fault.isEmpty()) {
        // The log names a fault by its id and kind, as in "#1 silence" for id 1.
        QCOMPARE(entry.faults.first(), QStringLiteral("#%1 %2").arg(id).arg(RigFault::kindName(rig.faults().first().kind)));
        QCOMPARE(rig.faults().first().fired, 1);
    }
    // Both times are rig time, so the expected differences are exact. Rows that fit none of the
    // branches below have no expectation on timing.
    const qint64 due = entry.replyAtMs - entry.atMs;
    if (request == QLatin1String("write card") && fault.contains("late"))
        QCOMPARE(due, qint64(3000 + 20));
    else if (replies == 0)
        QCOMPARE(due, qint64(3000)); // the port is free again after the time-out
    else if (comm == RigReply::CommTimeout)
        QCOMPARE(due, qint64(0)); // fast missing
    // A fault with neither nth nor count stays armed, so the same request meets the silence again.
    // execute() has to return something even then, and reports CommPending.
    if (replies == 0)
        QCOMPARE(rig.execute(r).commResult, int(RigReply::CommPending));
}

// The rows mostly come in pairs, one that must hit and a near miss that must not. Target text is
// split by bars into port, device, output and card, with a star as wildcard; "sender" or "dist" in
// third place names a device space instead of an output.
void TestRigFaults::selectors_data()
{
    QTest::addColumn<QByteArray>("select");
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("hit");

    QTest::newRow("any") << QByteArray("{}") << "read sender" << true;
    QTest::newRow("tag") << QByteArray(R"({"tag":"ReadBase"})") << "read sender" << true;
    QTest::newRow("other tag") << QByteArray(R"({"tag":"Other"})") << "read sender" << false;
    QTest::newRow("tag on two ports") << QByteArray(R"({"tag":"ReadBase"})") << "read other port" << true;
    QTest::newRow("port") << QByteArray(R"({"target":"COM7"})") << "read other port" << true;
    QTest::newRow("other port") << QByteArray(R"({"target":"COM7"})") << "read sender" << false;
    QTest::newRow("device") << QByteArray(R"({"target":"net/10.0.0.2,1|0"})") << "read card" << true;
    QTest::newRow("other device") << QByteArray(R"({"target":"net/10.0.0.2,1|1"})") << "read sender" << false;
    QTest::newRow("sender space") << QByteArray(R"({"target":"*|*|sender"})") << "read sender" << true;
    QTest::newRow("sender space, card request") << QByteArray(R"({"target":"*|*|sender"})") << "read card" << false;
    QTest::newRow("dist space") << QByteArray(R"({"target":"*|*|dist"})") << "read sender" << false;
    QTest::newRow("card") << QByteArray(R"({"target":"net/10.0.0.2,1|0|0|2"})") << "read card" << true;
    QTest::newRow("other card") << QByteArray(R"({"target":"net/10.0.0.2,1|0|0|1"})") << "read card" << false;
    QTest::newRow("chain") << QByteArray(R"({"target":"net/10.0.0.2,1|0|0"})") << "read card" << true;
    QTest::newRow("other chain") << QByteArray(R"({"target":"net/10.0.0.2,1|0|2|*"})") << "read card" << false;
    // The request itself is a wildcard here. Reading all cards of all outputs also covers card 1
    // on output 2, so a fault on that one card must match.
    QTest::newRow("card reached by a wildcard") << QByteArray(R"({"target":"*|0|2|1"})") << "read all cards" << true;
    // A target with four parts means card space even when all four are stars, so a request to the
    // sender space does not match it.
    QTest::newRow("card target, sender request") << QByteArray(R"({"target":"*|*|*|*"})") << "read sender" << false;
    // Matching goes by overlap, not by start address. Four bytes from 0x0A000000 end at
    // 0x0A000003, so that address hits and 0x0A000004 misses.
    QTest::newRow("address inside") << QByteArray(R"({"addr":"0x0A000003"})") << "read card" << true;
    QTest::newRow("address after") << QByteArray(R"({"addr":"0x0A000004"})") << "read card" << false;
    // Both ends of a range are inclusive. Ending at 0x0A000000 touches the first byte read; ending
    // one lower, at 0x09FFFFFF, touches none.
    QTest::newRow("range overlapping") << QByteArray(R"({"addr":["0x09FFFFF0","0x0A000000"]})") << "read card" << true;
    QTest::newRow("range before") << QByteArray(R"({"addr":["0x09FFFFF0","0x09FFFFFF"]})") << "read card" << false;
    QTest::newRow("client") << QByteArray(R"({"client":2})") << "read card" << true;
    QTest::newRow("other client") << QByteArray(R"({"client":2})") << "read sender" << false;
    QTest::newRow("writes, write") << QByteArray(R"({"op":"write"})") << "write sender" << true;
    QTest::newRow("writes, read") << QByteArray(R"({"op":"write"})") << "read sender" << false;
    // Fields of a selector are joined by "and"; this row fills in all five to show that they can
    // hold at once.
    QTest::newRow("all together") << QByteArray(R"({"target":"net/10.0.0.2,1|0|0|2","addr":"0x0A000001","client":2,"tag":"ReadAllStatus","op":"read"})")
                                  << "read card" << true;
}

// Ack 9 serves as a marker: if the reply carries it, the selector matched.
void TestRigFaults::selectors()
{
    QFETCH(QByteArray, select);
    QFETCH(QString, request);
    QFETCH(bool, hit);

    Rig rig;
    QVERIFY(rig.load(standard()));
    QJsonObject fault = json(R"({"kind":"reply","ack":9})");
    fault.insert(QStringLiteral("select"), json(select));
    QString error;
    QVERIFY2(rig.armFault(fault, &error) > 0, qPrintable(error));
    QCOMPARE(rig.execute(::request(request)).ackCode == 9, hit);
    // The matched counter has to stay at 0 for a miss, because nth counts matching requests and
    // would otherwise fire too early.
    QCOMPARE(rig.faults().first().matched, hit ? 1 : 0);
}

void TestRigFaults::nthAndCount()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    // The third status read only (the other request does not count).
    QVERIFY(rig.armFault(json(R"({"select":{"tag":"ReadAllStatus"},"nth":3,"reply":{"comm":"timeout"}})")) > 0);
    QVector<int> comms;
    // The sender reads in between test the counting. Were they counted, the third request would be
    // the second card read and the result 1, 5, 1, 1, 1.
    for (int i = 0; i < 5; ++i) {
        comms << rig.execute(request(QStringLiteral("read card"))).commResult;
        rig.execute(request(QStringLiteral("read sender")));
    }
    // With nth given and no count, the fault fires once; the fourth and fifth status reads are
    // normal again.
    QCOMPARE(comms, (QVector<int>{1, 1, 5, 1, 1}));

    // Twice, then never again; then from the second match on for ever.
    rig.clearFaults();
    QVERIFY(rig.armFault(json(R"({"kind":"silence","count":2,"select":{"client":1}})")) > 0);
    QVector<int> answered;
    for (int i = 0; i < 4; ++i)
        answered << rig.executeAll(request(QStringLiteral("read sender"))).size();
    QCOMPARE(answered, (QVector<int>{0, 0, 1, 1}));
    // A spent fault is not removed. It stays in the list with its count run down to 0 and its
    // fired total kept.
    QCOMPARE(rig.faults().first().count, 0);
    QCOMPARE(rig.faults().first().fired, 2);

    rig.clearFaults();
    // A count of -1 has no limit, so from the second match on each write is answered with ack 1.
    QVERIFY(rig.armFault(json(R"({"kind":"reply","ack":1,"nth":2,"count":-1})")) > 0);
    QVector<quint32> acks;
    for (int i = 0; i < 4; ++i)
        acks << rig.execute(request(QStringLiteral("write card"))).ackCode;
    QCOMPARE(acks, (QVector<quint32>{0, 1, 1, 1}));

    // Disarmed faults stop at once.
    QVERIFY(rig.disarmFault(rig.faults().first().id));
    QCOMPARE(rig.execute(request(QStringLiteral("write card"))).ackCode, 0u);
    QVERIFY(!rig.disarmFault(12345));
}

// The second column is a piece of text the error must contain, so a fault refused for the wrong
// reason fails the row.
void TestRigFaults::refusedFaults_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("unknown kind") << QByteArray(R"({"kind":"gremlin"})") << "gremlin";
    QTest::newRow("reply without codes") << QByteArray(R"({"kind":"reply"})") << "needs comm";
    QTest::newRow("unknown result text") << QByteArray(R"({"reply":{"comm":"sideways"}})") << "comm";
    QTest::newRow("dead without target") << QByteArray(R"({"kind":"dead"})") << "target";
    // Card indexes start at 0 and output 0 has a card 3, as the topology test uses; index 4 lies
    // just past the end.
    QTest::newRow("dead card that is not there") << QByteArray(R"({"kind":"dead","select":{"target":"net/10.0.0.2,1|0|0|4"}})")
                                                 << "no such";
    QTest::newRow("cut without chain") << QByteArray(R"({"kind":"cutAfter","select":{"target":"net/10.0.0.2,1|0"}})")
                                       << "chain";
    QTest::newRow("cut on an output without chain")
        << QByteArray(R"({"kind":"cutAfter","select":{"target":"net/10.0.0.2,1|0|3"}})") << "no such";
    QTest::newRow("backup missing on a chain without backup")
        << QByteArray(R"({"kind":"backupMissing","select":{"target":"net/10.0.0.2,1|0|2"}})") << "no such";
    QTest::newRow("bad target text") << QByteArray(R"({"kind":"silence","select":{"target":"a|b"}})") << "device";
    QTest::newRow("bad time") << QByteArray(R"({"kind":"silence","at":"soon"})") << "at";
}

// A refusal has three visible effects: id 0, an error text for the caller and a warning in the
// message log. It must leave no half-armed fault behind.
void TestRigFaults::refusedFaults()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, mentions);
    Rig rig;
    QVERIFY(rig.load(standard()));
    QString error;
    // This has to come before armFault(), because it registers a message that is still expected.
    // If the warning never arrives, the test fails.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^rig: fault refused")));
    QCOMPARE(rig.armFault(json(fault), &error), 0);
    QVERIFY2(error.contains(mentions), qPrintable(error));
    QVERIFY(rig.faults().isEmpty());
}

// Faults that change the wiring take effect on a loaded rig and are undone by disarming. The steps
// build on each other: the cut comes first, then the loss of the backup, so that each route is
// seen to fail on its own.
void TestRigFaults::topologyFaultsAtRunTime()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    const RigRequest card3 = RigRequest::readCard(PortA, 0, 0, 3, 0, 2);
    QVERIFY(rig.execute(card3).isSuccess());

    // With k at 1 the main route keeps cards 0 and 1; card 3 lies behind the cut and times out.
    const int cut = rig.armFault(json(R"({"kind":"cutAfter","k":1,"select":{"target":"net/10.0.0.2,1|0|0"}})"));
    QVERIFY(cut > 0);
    QCOMPARE(rig.execute(card3).commResult, int(RigReply::CommTimeout));
    // Device 1, output 1 is the other end of this chain, so index 3 still answers from there.
    QVERIFY(rig.execute(RigRequest::readCard(PortA, 1, 1, 3, 0, 2)).isSuccess()); // over the backup route
    const int missing = rig.armFault(json(R"({"kind":"backupMissing","select":{"target":"net/10.0.0.2,1|0|0"}})"));
    QVERIFY(missing > 0);
    // With the backup route gone as well, nothing is reachable through device 1, output 1, while
    // the main route keeps its two cards, as the dump text shows.
    QCOMPARE(rig.execute(RigRequest::readCard(PortA, 1, 1, 3, 0, 2)).commResult, int(RigReply::CommTimeout));
    QVERIFY(rig.topology().reachablePlaces(0, 1, 1).isEmpty());
    QVERIFY(rig.dumpText().contains(QStringLiteral("answering via main [0 1], via backup 1/1 []")));

    // Both faults must go before the chain is whole again: one broke the main route, the other the
    // backup.
    QVERIFY(rig.disarmFault(cut));
    QVERIFY(rig.disarmFault(missing));
    QVERIFY(rig.execute(card3).isSuccess());
    QVERIFY(rig.topology().isCardReachable(PortA, 1, 1, 0));

    // A dead device takes the devices behind it along, and comes back when disarmed.
    const int dead = rig.armFault(json(R"({"kind":"dead","select":{"target":"net/10.0.0.2,1|0|sender"}})"));
    QVERIFY(dead > 0);
    QCOMPARE(rig.execute(RigRequest::readData(PortA, 1, 0, 1)).commResult, int(RigReply::CommTimeout));
    QCOMPARE(rig.topology().liveDeviceCount(0), 0);
    rig.clearFaults();
    QVERIFY(rig.execute(RigRequest::readData(PortA, 1, 0, 1)).isSuccess());
}

// Time is moved by advanceClock(), so a minute of rig time costs no waiting.
void TestRigFaults::timedFaults()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    rig.advanceClock(5000);
    // The check is "at least" because the rig clock also runs on its own between the two calls.
    QVERIFY(rig.clockMs() >= 5000);
    QVERIFY(rig.armFault(json(R"({"kind":"dead","select":{"target":"net/10.0.0.2,1|0|0|0"},"at":"t+60000"})")) > 0);
    // The card fault takes its moment from "at", this reply fault from "from". Until then both are
    // armed but without effect.
    QVERIFY(rig.armFault(json(R"({"kind":"reply","ack":3,"from":"t+60000"})")) > 0);
    const RigRequest r = RigRequest::readCard(PortA, 0, 0, 0, 0, 2);
    QVERIFY(rig.execute(r).isSuccess());
    QVERIFY(rig.topology().cardReachable(0, 0, 0, 0));
    rig.advanceClock(60000);
    QCOMPARE(rig.execute(r).commResult, int(RigReply::CommTimeout));
    // The dead card now times out and can no longer show an ack, so the second fault is read off a
    // request to the sender space.
    QCOMPARE(rig.execute(RigRequest::readData(PortA, 0, 0, 1)).ackCode, 3u);

    // A description's times count from its load.
    QVERIFY(rig.load(standard(QByteArray(), R"([{"kind":"silence","at":1000}])")));
    QCOMPARE(rig.executeAll(r).size(), 1);
    rig.advanceClock(1000);
    QCOMPARE(rig.executeAll(r).size(), 0);
}

// Server-level faults are not applied by the rig itself. The caller fetches them: handshake misses
// through answerHandshake(), the others through takeDueServerFaults().
void TestRigFaults::serverFaults()
{
    Rig rig;
    QVERIFY(rig.load(standard(QByteArray(), R"([
        { "kind": "handshakeMiss", "count": 3 },
        { "kind": "unregister", "select": { "client": 4 } },
        { "kind": "disconnect" },
        { "kind": "registerError" },
        { "kind": "serverRestart", "at": "t+60000" },
        { "kind": "silence", "select": { "tag": "x" } } ])")));
    // Six faults are loaded but five are counted, because silence concerns requests and does not
    // belong in this list.
    QCOMPARE(rig.serverFaults().size(), 5);
    QCOMPARE(rig.handshakeMissesLeft(), 3);
    QVector<bool> answers;
    // Each call uses up one miss, so three go unanswered and the fourth and fifth are answered.
    for (int i = 0; i < 5; ++i)
        answers << rig.answerHandshake();
    QCOMPARE(answers, (QVector<bool>{false, false, false, true, true}));
    QCOMPARE(rig.handshakeMissesLeft(), 0);

    QVector<RigFault> due = rig.takeDueServerFaults();
    // Unregister, disconnect and registerError have no time and are due at once, in the order of
    // the description. The restart is still waiting, and handshake misses do not show up here.
    QCOMPARE(due.size(), 3);
    QCOMPARE(due.at(0).kind, RigFault::Unregister);
    QCOMPARE(due.at(0).select.client, qint64(4));
    QCOMPARE(due.at(1).kind, RigFault::Disconnect);
    QCOMPARE(due.at(2).kind, RigFault::RegisterError);
    QVERIFY(rig.takeDueServerFaults().isEmpty()); // each once

    rig.advanceClock(60000);
    due = rig.takeDueServerFaults();
    QCOMPARE(due.size(), 1);
    QCOMPARE(due.first().kind, RigFault::ServerRestart);
    QVERIFY(rig.takeDueServerFaults().isEmpty());

    // Server faults leave requests alone.
    QVERIFY(rig.execute(RigRequest::readData(PortA, 0, 0, 1)).isSuccess());
    // For ever.
    QVERIFY(rig.armFault(json(R"({"kind":"handshakeMiss","count":-1})")) > 0);
    // An unlimited miss is reported as -1, so callers must not take a negative number for "none
    // left".
    QCOMPARE(rig.handshakeMissesLeft(), -1);
    QVERIFY(!rig.answerHandshake());
    QVERIFY(!rig.answerHandshake());
}

void TestRigFaults::serverFaultDueSignal()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    // Counted on this thread: the signal comes from the rig's thread.
    int due = 0;
    // The receiver lives on the test thread, so the lambda is queued there and due needs no lock.
    // Being declared after due, it is destroyed first, and no late call can reach a dead counter.
    QObject receiver;
    connect(&rig, &Rig::serverFaultsDue, &receiver, [&due] { ++due; });
    // Set before arming, so that the whole delay runs at the fast scale and not in real time.
    rig.setClockScale(0.01); // 1000 rig ms pass in 10 ms
    QVERIFY(rig.armFault(json(R"({"kind":"disconnect","at":"t+1000"})")) > 0);
    // The macro keeps the event loop running, without which the queued signal would never be
    // delivered. "At least" tolerates a signal that comes more than once.
    QTRY_VERIFY_WITH_TIMEOUT(due >= 1, 10000);
    QCOMPARE(rig.takeDueServerFaults().size(), 1);

    // A fault without a time is due as soon as it is armed and has to raise the signal too.
    QVERIFY(rig.armFault(json(R"({"kind":"unregister"})")) > 0);
    QTRY_VERIFY_WITH_TIMEOUT(due >= 2, 10000);
    QCOMPARE(rig.takeDueServerFaults().first().kind, RigFault::Unregister);
}

// There is one slot, held by a client and an id; the calls return 1 for success and 0 for refusal.
void TestRigFaults::specialMode()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    QCOMPARE(rig.startSpecialMode(1, 7, 5), 1);
    QCOMPARE(rig.startSpecialMode(1, 7, 5), 1); // re-opened by its owner
    QCOMPARE(rig.startSpecialMode(2, 6, 1000), 0);
    // Even the owner cannot open a second id while the first is open. The two refused calls must
    // leave id 7 and client 1 in place.
    QCOMPARE(rig.startSpecialMode(1, 6, 1000), 0);
    QCOMPARE(rig.specialMode().id, 7);
    QCOMPARE(rig.specialMode().client, qint64(1));
    QCOMPARE(rig.endSpecialMode(2, 6), 0);
    QVERIFY(rig.specialMode().open);
    // Closing goes by the id alone: client 2 closes the slot that client 1 opened, while the wrong
    // id 6 was turned down above.
    QCOMPARE(rig.endSpecialMode(2, 7), 1);
    QVERIFY(!rig.specialMode().open);
    QCOMPARE(rig.endSpecialMode(2, 7), 1); // nothing open
    QCOMPARE(rig.startSpecialMode(2, 6, 1000), 1);
    QCOMPARE(rig.specialMode().timeout, 1000);
    rig.reset();
    QVERIFY(!rig.specialMode().open);

    int id = 0;
    int timeout = 0;
    // The id sits above the low 16 bits and the timeout within them. 300 & 0xFF is 44, so the
    // parameter is 44 * 65536 + 5 and decodes to 44 and 5.
    RigSpecialMode::decodeParameter(((300 & 0xFF) << 16) + 5, &id, &timeout);
    QCOMPARE(id, 44);
    QCOMPARE(timeout, 5);
}

void TestRigFaults::logRecordsEverything()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    // The length has to be given, because the data begins with a zero byte and would otherwise be
    // taken as an empty string.
    RigRequest w = RigRequest::writeCard(PortA, 0, 2, 1, 0x01000024, QByteArray("\x00\x05", 2));
    w.clientId = 42;
    w.tag = QStringLiteral("AreaOp");
    w.timeoutMs = 10000;
    w.reserved2 = 10;
    w.broadcast = false;
    rig.execute(w);
    const RigLogEntry e = rig.log().last();
    QCOMPARE(e.request.clientId, qint64(42));
    QCOMPARE(e.request.serial, w.serial);
    QCOMPARE(e.request.portName, PortA);
    QCOMPARE(e.request.outputPort, quint8(2));
    QCOMPARE(e.request.cardIndex, quint16(1));
    QCOMPARE(e.request.address, 0x01000024u);
    QCOMPARE(e.request.data, QByteArray("\x00\x05", 2));
    QCOMPARE(e.request.tag, QStringLiteral("AreaOp"));
    QCOMPARE(e.request.reserved2, 10);
    QCOMPARE(e.request.timeoutMs, 10000);
    QCOMPARE(e.replies.size(), 1);
    QVERIFY(e.replies.first().isSuccess());
    QVERIFY(e.toString().contains(QStringLiteral("tag=AreaOp")));
    QVERIFY(e.toString().contains(QStringLiteral("r2=10")));

    // Thirty reads use their loop index as address, so a last address of 29 shows that old entries
    // were dropped and not new ones. The size may be below the limit as well as at it.
    rig.setLogLimit(10);
    for (int i = 0; i < 30; ++i)
        rig.execute(RigRequest::readData(PortA, 0, quint32(i), 1));
    QVERIFY(rig.log().size() <= 10);
    QCOMPARE(rig.log().last().request.address, 29u);
    rig.clearLog();
    QVERIFY(rig.log().isEmpty());
}

// Each row lets one bound decide and sets the other far out of reach.
void TestRigFaults::logKeepsTheNewest_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<int>("payload");
    QTest::addColumn<bool>("untilAged"); // else 200 requests at once

    // 200 writes of 1024 bytes come to 204800 bytes against a bound of 65536, so at most 64 of
    // them can remain.
    QTest::newRow("by what the entries hold") << qint64(64 * 1024) << qint64(3600000) << 1024 << false;
    QTest::newRow("by age") << qint64(64 * 1024 * 1024) << qint64(200) << 16 << true;
    // A single entry of 4096 bytes already exceeds 256, yet the newest entry must survive, so the
    // log holds exactly one.
    QTest::newRow("an entry larger than the bound") << qint64(256) << qint64(3600000) << 4096 << false;
}

void TestRigFaults::logKeepsTheNewest()
{
    QFETCH(qint64, bytes);
    QFETCH(qint64, ageMs);
    QFETCH(int, payload);
    QFETCH(bool, untilAged);

    Rig rig;
    QVERIFY(rig.load(standard()));
    rig.setLogBounds(bytes, ageMs);
    const RigTarget card = RigTarget::cardSpace(PortA, 0, 0, 1);
    // The address is the request number times the payload size, so writes do not overlap and an
    // entry's address tells which request it was.
    const auto write = [&](quint32 n) {
        rig.execute(RigRequest::writeCard(PortA, 0, 0, 1, n * quint32(payload), QByteArray(payload, char(n))));
    };
    quint32 sent = 0;
    if (untilAged) {
        // The first write goes to address 0 and later ones do not, so the oldest entry having
        // another address means the first has been dropped. Each poll adds a write, which keeps
        // the log from being empty.
        write(sent++);
        // Until the first request has aged out of a log that keeps growing.
        QVERIFY(QTest::qWaitFor(
            [&] {
                write(sent++);
                return rig.log().first().request.address != 0;
            },
            10000));
    } else {
        for (; sent < 200; ++sent)
            write(sent);
    }
    // A copy is taken so that all checks see the same state. With 200 sent and 60 kept, entry 0
    // must be request 140 and entry 59 request 199.
    const QVector<RigLogEntry> log = rig.log();
    QVERIFY(!log.isEmpty());
    QVERIFY(log.size() < int(sent));
    // The newest, in order, up to the last one.
    for (int i = 0; i < log.size(); ++i)
        QCOMPARE(log.at(i).request.address, (sent - quint32(log.size() - i)) * quint32(payload));
    qint64 held = 0;
    for (const RigLogEntry& entry : log)
        held += entry.request.data.size();
    // Only request data is added up here, so this is a lower limit on what the log holds. A lone
    // entry is exempt because it may exceed the bound.
    if (!untilAged && log.size() > 1)
        QVERIFY2(held <= bytes, qPrintable(QStringLiteral("%1 bytes of data held").arg(held)));
    if (payload > bytes)
        QCOMPARE(log.size(), 1);
    // The writes themselves all landed.
    QCOMPARE(rig.peek(card, (sent - 1) * quint32(payload), payload), QByteArray(payload, char(sent - 1)));

    rig.clearLog();
    QCOMPARE(rig.logBytes(), qint64(0));
}

void TestRigFaults::refusalAimedAtOneRequest_data()
{
    QTest::addColumn<QByteArray>("fault");
    // In the first row the writes at positions 0, 2 and 4 match, so nth 2 picks position 2 and is
    // spent by position 4. The read and the card write do not count.
    QTest::addColumn<QVector<bool>>("refused"); // per request of the sequence below
    // The sequence: write sender, read sender, write sender, write card, write sender.
    QTest::newRow("second write of one register")
        << QByteArray(R"({"kind":"refuse","select":{"addr":"0x02000000","op":"write","target":"*|*|sender"},"nth":2})")
        << QVector<bool>{false, false, true, false, false};
    QTest::newRow("by tag, every time") << QByteArray(R"({"kind":"refuse","select":{"tag":"WriteBase"}})")
                                        << QVector<bool>{true, false, true, false, true};
    // The range also covers the card write and the later sender writes, but the first two requests
    // use up the count.
    QTest::newRow("address range, twice from the first")
        << QByteArray(R"({"kind":"refuse","select":{"addr":["0x02000000","0x0A000003"]},"count":2})")
        << QVector<bool>{true, true, false, false, false};
    QTest::newRow("a card") << QByteArray(R"({"kind":"refuse","select":{"target":"net/10.0.0.2,1|0|0|2"}})")
                            << QVector<bool>{false, false, false, true, false};
}

// Plays the part of a server that asks refuses() before it executes anything, then checks the log
// and the memory for what refused requests left behind.
void TestRigFaults::refusalAimedAtOneRequest()
{
    QFETCH(QByteArray, fault);
    QFETCH(QVector<bool>, refused);
    Rig rig;
    QVERIFY(rig.load(standard()));
    const int id = rig.armFault(json(fault));
    QVERIFY(id > 0);
    const QStringList names{QStringLiteral("write sender"), QStringLiteral("read sender"),
                            QStringLiteral("write sender"), QStringLiteral("write card"),
                            QStringLiteral("write sender")};
    QVector<bool> got;
    QVector<quint32> refusedSerials;
    for (const QString& name : names) {
        const RigRequest r = request(name);
        // Asked once per request, because the question itself advances the nth and count of the
        // fault and writes the refused entry to the log.
        const bool turnedAway = rig.refuses(r);
        got << turnedAway;
        if (turnedAway)
            refusedSerials << r.serial;
        else
            QVERIFY(rig.execute(r).isSuccess());
    }
    QCOMPARE(got, refused);
    // A refused request reached no device: logged as refused, nothing written.
    int refusedEntries = 0;
    for (const RigLogEntry& e : rig.log()) {
        if (!e.refused)
            continue;
        ++refusedEntries;
        QVERIFY(refusedSerials.contains(e.request.serial));
        QVERIFY(!e.answered());
        QCOMPARE(e.faults, QStringList{QStringLiteral("#%1 refuse").arg(id)});
        QVERIFY(e.toString().contains(QStringLiteral("(refused)")));
    }
    QCOMPARE(refusedEntries, refusedSerials.size());
    // This holds for the row that refuses by tag, where all three sender writes were turned away
    // and the memory must still be zero.
    if (refused.first() && refused.at(2) && refused.at(4))
        QCOMPARE(rig.peek(RigTarget::deviceSpace(PortA, 0), 0x02000000, 4), QByteArray(4, '\0'));
    // Refusals are not reply faults: an executed request never meets one.
    QVERIFY(rig.execute(request(QStringLiteral("write sender"))).isSuccess());

    // The log's JSON form carries every field back.
    const QVector<RigLogEntry> log = rig.log();
    // The log now mixes refused and executed entries, so the round trip through JSON covers both
    // forms.
    for (const RigLogEntry& e : log) {
        const RigLogEntry back = RigLogEntry::fromJson(e.toJson());
        QCOMPARE(back.toString(), e.toString());
        QCOMPARE(back.request.data, e.request.data);
        QCOMPARE(back.request.clientId, e.request.clientId);
    }
}

void TestRigFaults::refusalFromTheDescription()
{
    QJsonObject description = standard();
    description.insert(QStringLiteral("faults"),
                       QJsonArray{json(R"({"kind":"refuse","select":{"tag":"ReadAllStatus"},"nth":2})")});
    Rig rig;
    QString why;
    QVERIFY2(rig.load(description, QString(), &why), qPrintable(why));
    QVector<bool> got;
    // No request is executed here; refuses() alone moves the count, so the second call meets nth 2
    // and the third finds the fault spent.
    for (int i = 0; i < 3; ++i)
        got << rig.refuses(request(QStringLiteral("read card")));
    QCOMPARE(got, (QVector<bool>{false, true, false}));
    QCOMPARE(rig.faults().first().fired, 1);
    // A reset arms the description's faults afresh.
    rig.reset();
    QVERIFY(!rig.refuses(request(QStringLiteral("read card"))));
    QVERIFY(rig.refuses(request(QStringLiteral("read card"))));
}

// Provides an application object without a GUI, which the queued signal in serverFaultDueSignal()
// needs for its event loop. The moc include must follow because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(TestRigFaults)
#include "tst_rig_faults.moc"
