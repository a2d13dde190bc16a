// Rig timing and order through the asynchronous API: the rig's thread, one
// request in flight per port in arrival order across clients, ports in
// parallel, time-outs from latency and missing targets, late, duplicate and
// silenced replies, cancelling, and shutting down with work in flight.
// Only orders and results are asserted, never durations.

#include "fixtures/RigTestSupport.h"

#include <QDeadlineTimer>
#include <QHash>

#include <atomic>
#include <thread>

using namespace RigTest;

namespace {

constexpr int Long = 20000; // generous bound for QTRY_*

// Reads four bytes from device 0 of the port. The tests tell requests apart by serial and rely on
// each call giving a new one.
RigRequest readA(quint32 address = 0x02000000)
{
    return RigRequest::readData(PortA, 0, address, 4);
}

RigRequest readB(quint32 address = 0x02000000)
{
    return RigRequest::readData(PortB, 0, address, 4);
}

// Log entries of one port must never overlap: each one reaches the rig only
// once the one before it on that port was answered.
bool oneInFlightPerPort(const QVector<RigLogEntry>& log, QString* why)
{
    // Per port, the time at which its latest request was answered. If one entry runs from 0 to 2,
    // a next one at 1 is an overlap, while one at 2 is fine: a port may be taken again in the same
    // millisecond.
    QHash<QString, qint64> freeAt;
    for (const RigLogEntry& e : log) {
        const QString port = e.request.portName;
        if (freeAt.contains(port) && e.atMs < freeAt.value(port)) {
            *why = QStringLiteral("%1 started at %2 before %3").arg(port).arg(e.atMs).arg(freeAt.value(port));
            return false;
        }
        freeAt[port] = e.replyAtMs;
    }
    return true;
}

} // namespace

// Each test builds its own Rig, submits requests whose callbacks run on the rig's thread, and
// waits in the test's thread. Where a Collector is used it is declared before the Rig, so it still
// exists while the rig's destructor finishes its work. Time-outs and log times are in the rig's
// own milliseconds; setClockScale() shortens the real waiting without changing the logged figures.
class TestRigTiming : public QObject
{
    Q_OBJECT

private slots:
    void callbacksOnRigThread_data();
    void callbacksOnRigThread();
    void fifoPerPortAcrossClients();
    void portsInParallel();
    void latencyBeyondTimeout_data();
    void latencyBeyondTimeout();
    void missingTargetAnsweredAtTimeout();
    void lateReplyHoldsThePort();
    void duplicateDeliveredTwice();
    void cancelWaitingRequests();
    void concurrentSubmitters();
    void callbackMaySubmit();
    void shutdownWithRequestsInFlight();
    void shutdownServesBlockedCallback();
};

void TestRigTiming::callbacksOnRigThread_data()
{
    QTest::addColumn<bool>("ownThread");
    QTest::newRow("rig's own thread") << true;
    QTest::newRow("thread given by the owner") << false;
}

void TestRigTiming::callbacksOnRigThread()
{
    QFETCH(bool, ownThread);
    QThread given;
    // Started in both rows, and declared outside the block below so that it outlives the rig that
    // may be working on it.
    given.start();
    Collector c;
    {
        Rig rig(ownThread ? nullptr : &given);
        QVERIFY(rig.load(standard()));
        QVERIFY(rig.workerThread() != QThread::currentThread());
        // Compares two truth values: the rig must use the given thread exactly when one was
        // passed, and a different one when it got null.
        QCOMPARE(rig.workerThread() == &given, !ownThread);
        // Both requests go to PortA, so their replies come in this order and the second one is
        // known to be the write.
        rig.submit(readA(), c.callback());
        rig.submit(RigRequest::writeCard(PortA, 0, 0, 1, 0x10, "abc"), c.callback());
        QTRY_COMPARE_WITH_TIMEOUT(c.count(), 2, Long);
        QCOMPARE(c.threads.at(0), rig.workerThread());
        QCOMPARE(c.threads.at(1), rig.workerThread());
        QVERIFY(c.all().at(1).isSuccess());
        QCOMPARE(rig.peek(RigTarget::cardSpace(PortA, 0, 0, 1), 0x10, 3), QByteArray("abc"));
    }
    // Only after the rig is gone may its thread be stopped. Waiting is needed too, as Qt aborts
    // when a QThread object is destroyed while still running.
    given.quit();
    QVERIFY(given.wait(Long));
}

void TestRigTiming::fifoPerPortAcrossClients()
{
    Collector c;
    Rig rig;
    QVERIFY(rig.load(standard()));
    rig.setLatency(2, 0); // requests overlap, so they queue
    QHash<quint32, QString> portOf;
    QHash<QString, QVector<quint32>> submitted;
    for (int i = 0; i < 60; ++i) {
        // Odd numbers go to port A and even ones to port B, 30 each. The client changes with i %
        // 3, so requests 1, 3 and 5 on port A belong to clients 1, 0 and 2; a queue kept per
        // client instead of per port could break the order checked below.
        RigRequest r = (i % 2) ? readA(quint32(i)) : readB(quint32(i));
        r.clientId = i % 3;
        portOf.insert(r.serial, r.portName);
        submitted[r.portName].append(r.serial);
        rig.submit(r, c.callback());
    }
    QTRY_COMPARE_WITH_TIMEOUT(c.count(), 60, Long);
    // Splits the overall completion order by port. How the two ports interleave is left open; only
    // the order within each one is compared.
    QHash<QString, QVector<quint32>> completed;
    for (const quint32 serial : c.serials())
        completed[portOf.value(serial)].append(serial);
    QCOMPARE(completed.value(PortA), submitted.value(PortA));
    QCOMPARE(completed.value(PortB), submitted.value(PortB));
    QString why;
    QVERIFY2(oneInFlightPerPort(rig.log(), &why), qPrintable(why));
}

void TestRigTiming::portsInParallel()
{
    Collector c;
    Rig rig;
    QVERIFY(rig.load(standard()));
    rig.setClockScale(0.1);
    // The count of 1 uses the fault up on a1, the first request to reach port A, so a2 behind it
    // is answered normally.
    QVERIFY(rig.armFault(json(R"({"kind":"silence","count":1,"select":{"target":"net/10.0.0.2,1"}})")) > 0);
    RigRequest a1 = readA();
    a1.timeoutMs = 30000; // holds port A for 3 s of real time
    const RigRequest a2 = readA();
    const RigRequest b1 = readB();
    rig.submit(a1, c.callback());
    rig.submit(a2, c.callback());
    rig.submit(b1, c.callback());
    QTRY_VERIFY_WITH_TIMEOUT(c.has(b1.serial), Long);
    QVERIFY(!c.has(a2.serial)); // still behind the silenced request
    QTRY_VERIFY_WITH_TIMEOUT(c.has(a2.serial), Long);
    // Port B overtakes although its request was submitted last, which is the proof that the ports
    // do not wait for each other.
    QCOMPARE(c.serials(), (QVector<quint32>{b1.serial, a2.serial})); // a1 is never answered
    QCOMPARE(rig.pendingCount(), 0);
}

void TestRigTiming::latencyBeyondTimeout_data()
{
    QTest::addColumn<double>("baseMs");
    QTest::addColumn<double>("bytesPerMs");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("comm");
    // Expected time from start to answer: base + length / bytesPerMs, cut off at the time-out. A
    // rate of 0 adds no transfer time. In the comm column 1 is a reply with data and 5 a time-out
    // without.
    QTest::addColumn<qint64>("due");

    QTest::newRow("base latency beyond the time-out") << 50.0 << 0.0 << 4 << 10 << 5 << qint64(10);
    QTest::newRow("base latency within") << 50.0 << 0.0 << 4 << 5000 << 1 << qint64(50);
    // 100 bytes at 1 byte per ms would take 100 ms, so the request ends at its time-out of 50.
    QTest::newRow("slow transfer") << 0.0 << 1.0 << 100 << 50 << 5 << qint64(50);
    // 1 ms of base latency and 100 / 10 = 10 ms of transfer give 11, well within 50.
    QTest::newRow("fast transfer") << 1.0 << 10.0 << 100 << 50 << 1 << qint64(11);
    // 100 / 2 = 50 ms meets the time-out exactly and still counts as answered; only a longer time
    // fails.
    QTest::newRow("exactly the time-out") << 0.0 << 2.0 << 100 << 50 << 1 << qint64(50);
}

void TestRigTiming::latencyBeyondTimeout()
{
    QFETCH(double, baseMs);
    QFETCH(double, bytesPerMs);
    QFETCH(int, length);
    QFETCH(int, timeout);
    QFETCH(int, comm);
    QFETCH(qint64, due);

    Collector c;
    Rig rig;
    QVERIFY(rig.load(standard()));
    // Shortens the real wait to a hundredth. The log keeps unscaled times, which is why due can be
    // compared to the millisecond.
    rig.setClockScale(0.01);
    rig.setLatency(baseMs, bytesPerMs);
    RigRequest r = RigRequest::readCard(PortA, 0, 0, 1, 0, length);
    r.timeoutMs = timeout;
    rig.submit(r, c.callback());
    QTRY_COMPARE_WITH_TIMEOUT(c.count(), 1, Long);
    QCOMPARE(c.all().first().commResult, comm);
    // A timed-out read hands back no partial data, even if some bytes could have been transferred
    // in time.
    QCOMPARE(c.all().first().data.size(), comm == 1 ? length : 0);
    QCOMPARE(rig.log().first().replyAtMs - rig.log().first().atMs, due);
}

void TestRigTiming::missingTargetAnsweredAtTimeout()
{
    Collector c;
    Rig rig;
    QVERIFY(rig.load(standard()));
    rig.setClockScale(0.1);
    // Makes a request to something that does not exist last its whole time-out, as it would on a
    // real line, and hold its port meanwhile.
    rig.setFastMissing(false);
    // The standard rig has no card at 9, so there is nothing to answer this read.
    RigRequest missing = RigRequest::readCard(PortA, 0, 0, 9, 0, 2);
    missing.timeoutMs = 20000; // 2 s of real time
    const RigRequest other = readB();
    rig.submit(missing, c.callback());
    rig.submit(other, c.callback());
    QTRY_COMPARE_WITH_TIMEOUT(c.count(), 2, Long);
    QCOMPARE(c.serials(), (QVector<quint32>{other.serial, missing.serial}));
    QCOMPARE(c.all().at(1).commResult, int(RigReply::CommTimeout));
    QCOMPARE(rig.log().first().replyAtMs - rig.log().first().atMs, qint64(20000));

    // Fast missing answers at once.
    rig.setFastMissing(true);
    // Without this, first() would still be the slow entry from above.
    rig.clearLog();
    // The same request goes in again with its old serial, so its reply is picked by position, not
    // by serial.
    rig.submit(missing, c.callback());
    QTRY_COMPARE_WITH_TIMEOUT(c.count(), 3, Long);
    QCOMPARE(c.all().at(2).commResult, int(RigReply::CommTimeout));
    // The result is still a time-out, but it takes no time at all in spite of the 20000 ms the
    // request allows.
    QCOMPARE(rig.log().first().replyAtMs, rig.log().first().atMs);
}

void TestRigTiming::lateReplyHoldsThePort()
{
    Collector c;
    Rig rig;
    QVERIFY(rig.load(standard()));
    rig.setClockScale(0.1);
    // Selected by tag, because a2 goes to the same port and must not be delayed by a fault of its
    // own.
    QVERIFY(rig.armFault(json(R"({"kind":"late","lateMs":100,"select":{"tag":"slow"}})")) > 0);
    RigRequest a1 = RigRequest::writeData(PortA, 0, 0x02000000, "late");
    a1.tag = QStringLiteral("slow");
    a1.timeoutMs = 10000; // answered after 1 s of real time
    const RigRequest a2 = readA();
    const RigRequest b1 = readB();
    rig.submit(a1, c.callback());
    rig.submit(a2, c.callback());
    rig.submit(b1, c.callback());
    QTRY_COMPARE_WITH_TIMEOUT(c.count(), 3, Long);
    // b1 passes on its free port. a2 has to wait for the late answer, even though the time-out of
    // a1 is over by then.
    QCOMPARE(c.serials(), (QVector<quint32>{b1.serial, a1.serial, a2.serial}));
    QVERIFY(c.all().at(1).isSuccess());
    // The late write had landed: the read behind it sees it.
    QCOMPARE(c.all().at(2).data, QByteArray("late"));
}

void TestRigTiming::duplicateDeliveredTwice()
{
    Collector c;
    Rig rig;
    QVERIFY(rig.load(standard()));
    QVERIFY(rig.armFault(json(R"({"kind":"duplicate","count":1})")) > 0);
    const RigRequest r1 = readA();
    const RigRequest r2 = readA();
    rig.submit(r1, c.callback());
    rig.submit(r2, c.callback());
    // Two requests, three callbacks: the second copy of r1's reply also comes before r2's.
    QTRY_COMPARE_WITH_TIMEOUT(c.count(), 3, Long);
    QCOMPARE(c.serials(), (QVector<quint32>{r1.serial, r1.serial, r2.serial}));
}

void TestRigTiming::cancelWaitingRequests()
{
    Collector c;
    Rig rig;
    QVERIFY(rig.load(standard()));
    QVERIFY(rig.armFault(json(R"({"kind":"silence","count":1})")) > 0);
    RigRequest blocker = readA();
    blocker.timeoutMs = 600000; // keeps port A busy for the whole test
    rig.submit(blocker, c.callback());
    // The blocker must have left the queue before the others are cancelled, for cancel() counts
    // waiting requests and not the one in flight.
    QTRY_COMPARE_WITH_TIMEOUT(rig.log().size(), 1, Long);
    QVector<RigRequest> queued;
    for (int i = 0; i < 3; ++i) {
        RigRequest r = RigRequest::writeData(PortA, 0, 0x02000000, "nope");
        // Clients 1, 2, 1: cancelling for client 1 has to skip the middle request.
        r.clientId = (i == 1) ? 2 : 1;
        queued.append(r);
        rig.submit(r, c.callback());
    }
    const RigRequest b = readB();
    rig.submit(b, c.callback());
    // Makes b's reply the first one collected, so that mid(1) below holds cancelled requests only.
    QTRY_VERIFY_WITH_TIMEOUT(c.has(b.serial), Long);

    QCOMPARE(rig.cancel(PortA, 1), 2);
    QTRY_COMPARE_WITH_TIMEOUT(c.count(), 3, Long);
    QCOMPARE(c.serials().mid(1), (QVector<quint32>{queued.at(0).serial, queued.at(2).serial}));
    for (const RigReply& r : c.all().mid(1))
        QCOMPARE(r.commResult, int(RigReply::CommForcedCancel));
    // Port B has nothing waiting, since b was answered already.
    QCOMPARE(rig.cancel(PortB), 0);
    // Without arguments it covers all ports and clients. The request of client 2 is all that still
    // waits; the silenced blocker is in flight and is not counted.
    QCOMPARE(rig.cancel(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(c.count(), 4, Long);
    QCOMPARE(c.all().last().serial, queued.at(1).serial);
    QCOMPARE(c.all().last().commResult, int(RigReply::CommForcedCancel));
    int cancelled = 0;
    for (const RigLogEntry& e : rig.log())
        cancelled += e.cancelled ? 1 : 0;
    // A cancelled request gets a log entry as well: two from the first call and one from the last.
    QCOMPARE(cancelled, 3);
    // Cancelled writes never reached the device.
    QCOMPARE(rig.peek(RigTarget::deviceSpace(PortA, 0), 0x02000000, 4), QByteArray(4, '\0'));
}

void TestRigTiming::concurrentSubmitters()
{
    Collector c;
    Rig rig;
    QVERIFY(rig.load(standard()));
    constexpr int Threads = 4;
    constexpr int PerThread = 100;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // The thread number is captured by value because the loop variable changes while the
        // threads run.
        threads.emplace_back([&rig, &c, t] {
            for (int i = 0; i < PerThread; ++i) {
                // Every fourth request goes to port B: 25 per thread, so 100 there and 300 writes
                // on port A.
                RigRequest r = (i % 4 == 0) ? readB(quint32(i)) : RigRequest::writeCard(PortA, 0, 0, quint16(i % 4), quint32(i), "w");
                r.clientId = t;
                rig.submit(r, c.callback());
            }
        });
    }
    // Joined before the first check that could leave the function: the threads use rig and c by
    // reference, and destroying a std::thread that is still joinable ends the program.
    for (std::thread& t : threads)
        t.join();
    QTRY_COMPARE_WITH_TIMEOUT(c.count(), Threads * PerThread, Long);
    QVector<quint32> serials = c.serials();
    std::sort(serials.begin(), serials.end());
    QVERIFY(std::adjacent_find(serials.begin(), serials.end()) == serials.end()); // each answered once
    // Completion order per port is the order in which the rig took them.
    const QVector<RigLogEntry> log = rig.log();
    QHash<quint32, QString> portOf;
    QHash<QString, QVector<quint32>> taken;
    for (const RigLogEntry& e : log) {
        portOf.insert(e.request.serial, e.request.portName);
        taken[e.request.portName].append(e.request.serial);
    }
    QHash<QString, QVector<quint32>> completed;
    for (const quint32 serial : c.serials())
        completed[portOf.value(serial)].append(serial);
    QCOMPARE(completed, taken);
    QString why;
    QVERIFY2(oneInFlightPerPort(log, &why), qPrintable(why));
}

void TestRigTiming::callbackMaySubmit()
{
    Rig rig;
    QVERIFY(rig.load(standard()));
    // Counted up on the rig's thread and read by the waiting test, hence atomic.
    std::atomic<int> done{0};
    std::function<void(const RigReply&)> next;
    next = [&](const RigReply& reply) {
        if (!reply.isSuccess())
            return;
        // The read brings the count to 1 and each of the nine writes adds one, at addresses 1 to
        // 9. The tenth callback finds 10 and submits nothing more, which ends the chain.
        if (++done < 10)
            rig.submit(RigRequest::writeCard(PortA, 0, 2, 1, quint32(done.load()), "n"), next);
    };
    rig.submit(readA(), next);
    QTRY_COMPARE_WITH_TIMEOUT(done.load(), 10, Long);
}

void TestRigTiming::shutdownWithRequestsInFlight()
{
    Collector c;
    {
        Rig rig;
        QVERIFY(rig.load(standard()));
        QVERIFY(rig.armFault(json(R"({"kind":"silence","count":1})")) > 0);
        RigRequest blocker = readA();
        blocker.timeoutMs = 600000;
        rig.submit(blocker, c.callback());
        for (int i = 0; i < 5; ++i)
            rig.submit(readA(), c.callback());
        QTRY_COMPARE_WITH_TIMEOUT(rig.log().size(), 1, Long);
        // One silenced request in flight plus five waiting behind it; pendingCount() includes both
        // kinds.
        QCOMPARE(rig.pendingCount(), 6);
    }
    // Requests still pending when the rig goes are dropped, not answered.
    QCOMPARE(c.count(), 0);
}

void TestRigTiming::shutdownServesBlockedCallback()
{
    // A test proxy completes through blocking queued calls into its own
    // thread; destroying the rig from that thread must not dead-lock.
    QObject receiver;
    std::atomic<bool> started{false};
    int delivered = 0;
    {
        Rig rig;
        QVERIFY(rig.load(standard()));
        rig.submit(readA(), [&](const RigReply&) {
            started = true;
            // Holds the rig's thread until the test's thread serves its events. The counter can be
            // a plain int, as this inner function runs in the test's thread.
            QMetaObject::invokeMethod(&receiver, [&delivered] { ++delivered; }, Qt::BlockingQueuedConnection);
        });
        // Spins on purpose without serving events. A QTRY macro would deliver the blocked call
        // here, and the destructor below would no longer find the rig's thread stuck in it.
        QDeadlineTimer deadline(Long);
        while (!started && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        QVERIFY(started);
    }
    // The call can only have been delivered while the rig was being destroyed, so a count of 1
    // shows that the destructor served this thread's events.
    QCOMPARE(delivered, 1);
}

QTEST_GUILESS_MAIN(TestRigTiming)
#include "tst_rig_timing.moc"
