// The in-process test proxy: the rig behind the proxy interface, with
// completions from a thread of its own.

#include "fixtures/RigTestSupport.h"

#include "EquipmentInfo.h"
#include "LinkSettings.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "RigTestProxy.h"

#include <QPointer>

#include <atomic>
#include <memory>

using namespace RigTest;

namespace {

// Upper limit in milliseconds for the QTRY waits. A wait ends as soon as its condition holds, so
// the full 20 s is spent only by a test that fails.
constexpr int Bound = 20000;

// Filled by the two slots that watch() connects: emitter on the proxy's thread, the rest in the
// test's thread. Null pointers and -1 mean "nothing arrived yet", so a completion that never came
// cannot pass for a result.
struct Seen
{
    QThread* emitter = nullptr;  // where the proxy emitted
    QThread* receiver = nullptr; // where a blocking-queued slot ran
    void* token = nullptr;
    int comm = -1;
    int pack = -1;
    QByteArray data;
};

} // namespace

class TestRigTestProxy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void registerReadsTheRigsTable();
    void completionComesFromTheWorker();
    void writeReachesTheRig();
    void unansweredRequestsEnd_data();
    void unansweredRequestsEnd();
    void connectNoticesFromTheWorker();

private:
    // Connects the completion as the plug-in's windows do: blocking queued
    // into this thread, plus a direct probe of the emitting thread.
    void watch(PackageBase* package, Seen* seen);

    std::unique_ptr<RigTestProxy> m_proxy;
    // Receiver object for the lambdas. It lives in the test's thread, so blocking-queued slots run
    // there, and only while that thread serves its events, as the QTRY macros do while waiting.
    QObject m_context;
};

void TestRigTestProxy::init()
{
    // These values are not tied to an object and would outlast the test, so cleanup() puts them
    // back with reset().
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RigTestProxy>();
    // The rig needs its description before Register(): the equipment table and version checked
    // below come from it.
    QVERIFY(m_proxy->rig()->load(standard()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
}

void TestRigTestProxy::cleanup()
{
    // In the "Terminate" row of unansweredRequestsEnd() this is the second call on the same proxy,
    // so Terminate() has to stand being repeated.
    m_proxy->Terminate();
    m_proxy.reset();
    LinkSettings::reset();
}

void TestRigTestProxy::watch(PackageBase* package, Seen* seen)
{
    // A direct connection runs in whichever thread emits, whatever thread m_context lives in. It
    // is connected before the blocking one because Qt calls slots in connection order: once
    // receiver is set, emitter is already filled in.
    connect(package, &PackageBase::CompleteRequestEvent, &m_context,
            [seen](void*, PackageBase*) { seen->emitter = QThread::currentThread(); }, Qt::DirectConnection);
    connect(
        package, &PackageBase::CompleteRequestEvent, &m_context,
        [seen](void*, PackageBase* reply) {
            // The tests wait for receiver although it is set first. That is enough, since they
            // poll from this same thread and cannot look again until the slot has run to its end.
            seen->receiver = QThread::currentThread();
            seen->token = reply->getUserToken();
            seen->comm = reply->getCommResult();
            seen->pack = reply->getPackResult();
            // A write request carries no reply data; the cast then gives null and data stays
            // empty.
            if (auto* read = dynamic_cast<PackageRequestReadData*>(reply))
                seen->data = read->data();
            // Comes last because the package is given up here: whatever a test needs must have
            // been copied into Seen before. The emitter is blocked until the slot returns, so the
            // package is still valid up to this point.
            PackageBase::clear(reply);
        },
        Qt::BlockingQueuedConnection);
}

void TestRigTestProxy::registerReadsTheRigsTable()
{
    QString version;
    // init() has registered once with a null version pointer; a second call must succeed as well
    // and fill in the version.
    QVERIFY(m_proxy->Register(QString(), &version));
    QCOMPARE(version, QStringLiteral("1.0.0"));
    const EquipmentTableMap table = m_proxy->equipmentTable();
    // The comparison covers order and number: PortB comes before PortA, and a third port would
    // fail it.
    QCOMPARE(table.keys(), (QStringList{PortB, PortA}));
    QCOMPARE(table.value(PortA)->equipTypeCount(), 2);
    QCOMPARE(table.value(PortA)->firstSenderSN(), QStringLiteral("SN-1"));
    QCOMPARE(table.value(PortB)->moduleID(), ushort(0x1103));
    QCOMPARE(table.value(PortB)->maxCommuPackageSize(), 1024u);
}

void TestRigTestProxy::completionComesFromTheWorker()
{
    QVERIFY(m_proxy->rig()->poke(RigTarget::cardSpace(PortA, 0, 2, 1), 0x0A000000, QByteArray::fromHex("80AA")));
    // The third, fifth and sixth arguments (0, 2, 1) are the numbers given to cardSpace() above,
    // and 0x0A00 with 0x0000 are the high and low halves of address 0x0A000000.
    auto* read = new PackageRequestReadData(PortA, 0xFE, 0, 1, 2, 1, 0x0A00, 0x0000, 0, 3000, QStringLiteral("T"), 2);
    int token = 0;
    read->setUserToken(&token);
    // Turns null when the object is destroyed, so the end of the package can be checked without
    // touching a dangling pointer.
    QPointer<PackageBase> request(read);
    Seen seen;
    watch(read, &seen);
    QVERIFY(m_proxy->SendRequestReadData(read));

    QTRY_VERIFY_WITH_TIMEOUT(seen.receiver != nullptr, Bound);
    QCOMPARE(seen.emitter, m_proxy->workerThread());
    QVERIFY(seen.emitter != QThread::currentThread());
    QCOMPARE(seen.receiver, QThread::currentThread());
    QCOMPARE(seen.token, static_cast<void*>(&token));
    QCOMPARE(seen.comm, int(CommResults::ok));
    QCOMPARE(seen.data, QByteArray::fromHex("80AA"));
    // Waited for separately, as the package need not be gone yet when the receiving slot has
    // finished.
    QTRY_VERIFY_WITH_TIMEOUT(request.isNull(), Bound);
}

void TestRigTestProxy::writeReachesTheRig()
{
    const QByteArray bytes = QByteArray::fromHex("0A0B0C");
    // Address halves again: 0x0200 and 0x0010 make 0x02000010, where peek() looks for the three
    // bytes on card space 1, 0, 2.
    auto* write = new PackageRequestWriteData(PortA, 0xFE, 1, 1, 0, 2, 0x0200, 0x0010, 0, 3000, QStringLiteral("W"),
                                              false, bytes, bytes.size());
    Seen seen;
    watch(write, &seen);
    QVERIFY(m_proxy->SendRequestWriteData(write));
    QTRY_VERIFY_WITH_TIMEOUT(seen.receiver != nullptr, Bound);
    QCOMPARE(seen.comm, int(CommResults::ok));
    QCOMPARE(m_proxy->rig()->peek(RigTarget::cardSpace(PortA, 1, 0, 2), 0x02000010, 3), bytes);

    // A refuse fault: accepted, then failed as the real proxy fails a request
    // the server would not take, from the worker; the card keeps its bytes.
    QVERIFY(m_proxy->rig()->armFault(json(R"({"kind":"refuse","select":{"tag":"W"}})")) > 0);
    // The bytes differ from those of the first write, otherwise the final peek() could not tell a
    // refused write from one that landed.
    const QByteArray other = QByteArray::fromHex("0D0E0F");
    auto* refused = new PackageRequestWriteData(PortA, 0xFE, 1, 1, 0, 2, 0x0200, 0x0010, 0, 3000, QStringLiteral("W"),
                                                false, other, other.size());
    Seen refusal;
    watch(refused, &refusal);
    QVERIFY(m_proxy->SendRequestWriteData(refused));
    QTRY_VERIFY_WITH_TIMEOUT(refusal.receiver != nullptr, Bound);
    QCOMPARE(refusal.emitter, m_proxy->workerThread());
    // The refusal shows in the pack result alone. The communication result stays ok, so code that
    // looks only at that would take the write for done.
    QCOMPARE(refusal.comm, int(CommResults::ok));
    QCOMPARE(refusal.pack, int(PackageResults::sendError));
    QCOMPARE(m_proxy->rig()->peek(RigTarget::cardSpace(PortA, 1, 0, 2), 0x02000010, 3), bytes);
    QVERIFY(m_proxy->rig()->log().last().refused);
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
}

void TestRigTestProxy::unansweredRequestsEnd_data()
{
    QTest::addColumn<bool>("terminate");
    QTest::addColumn<int>("comm");
    QTest::newRow("time-out") << false << int(CommResults::timeout);
    QTest::newRow("Terminate") << true << int(CommResults::forcedCancel);
}

void TestRigTestProxy::unansweredRequestsEnd()
{
    QFETCH(bool, terminate);
    QFETCH(int, comm);
    QVERIFY(m_proxy->rig()->armFault(json(R"({"kind":"silence","select":{"tag":"Q"}})")) > 0);
    // With 60000 ms the request cannot time out within Bound, so in the "Terminate" row only
    // Terminate() can end it. The other row needs its 100 ms to run out.
    auto* read = new PackageRequestReadData(PortA, 0xFE, 0, 0, 0, 0, 0, 4, 0, terminate ? 60000 : 100,
                                            QStringLiteral("Q"), 2);
    Seen seen;
    watch(read, &seen);
    QVERIFY(m_proxy->SendRequestReadData(read));
    if (terminate) {
        // The completion is blocking-queued into the very thread that calls Terminate().
        // Terminate() must therefore let that call run while it waits, or the two threads would
        // wait for each other.
        m_proxy->Terminate();
        QVERIFY(seen.receiver != nullptr); // delivered before Terminate() returned
        // A refused package stays the caller's.
        PackageRequestReadData late(PortA, 0xFE, 0, 0, 0, 0, 0, 4, 0, 100, QStringLiteral("Late"), 2);
        QVERIFY(!m_proxy->SendRequestReadData(&late));
    }
    QTRY_VERIFY_WITH_TIMEOUT(seen.receiver != nullptr, Bound);
    QCOMPARE(seen.comm, comm);
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
}

void TestRigTestProxy::connectNoticesFromTheWorker()
{
    QStringList seen;
    // Atomic because the direct slot writes it on the worker. The list beside it needs no guard:
    // both slots that append to it run in this thread.
    std::atomic<QThread*> emitter{nullptr};
    connect(m_proxy.get(), &IPaxServerBaseProxy::BeginConnectEquipment, &m_context,
            [&](void*, ConnectEquipmentEventArgs*) { emitter = QThread::currentThread(); }, Qt::DirectConnection);
    // The record lives while the signal is delivered: a blocking-queued
    // receiver may read it.
    connect(m_proxy.get(), &IPaxServerBaseProxy::BeginConnectEquipment, &m_context,
            [&](void*, ConnectEquipmentEventArgs* args) { seen << QStringLiteral("begin ") + args->PortNam(); },
            Qt::BlockingQueuedConnection);
    connect(m_proxy.get(), &IPaxServerBaseProxy::CompleteConnectEquipment, &m_context,
            [&](void*, ConnectEquipmentEventArgs* args) { seen << QStringLiteral("complete ") + args->PortNam(); },
            Qt::BlockingQueuedConnection);
    // An empty port name is turned down at once and must emit nothing, since the count below
    // expects just the two notices of PortA.
    QVERIFY(!m_proxy->ConnectController(QString()));
    QVERIFY(m_proxy->ConnectController(PortA));
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, Bound);
    QCOMPARE(seen, (QStringList{QStringLiteral("begin ") + PortA, QStringLiteral("complete ") + PortA}));
    QCOMPARE(emitter.load(), m_proxy->workerThread());
}

QTEST_GUILESS_MAIN(TestRigTestProxy)
#include "tst_rig_testproxy.moc"
