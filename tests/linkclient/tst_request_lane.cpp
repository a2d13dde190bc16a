// The request lane against a proxy the test drives by hand: which operation
// a package goes out by, what every hand-over ends in (each end reported
// once, never inside send()), runs, the owner going away, idle(), and that
// every request and reply is freed exactly once.

#include "IPaxServerBaseProxy.h"
#include "LinkSettings.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"
#include "RequestLane.h"
#include "fixtures/StubProxy.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace {

using Kind = RequestReply::Kind;

// Packages made by the test and the proxy, and how many of them are gone.
std::atomic<int> g_made{0};
std::atomic<int> g_freed{0};

template <typename Package>
Package* watched(Package* package)
{
    ++g_made;
    QObject::connect(package, &QObject::destroyed, [] { ++g_freed; });
    return package;
}

int alive()
{
    return g_made.load() - g_freed.load();
}

// Takes, refuses or holds requests and completes them when told, as the
// server proxy does: the completion carries a reply of its own, then the
// request is deleted.
class FakeProxy : public StubProxy
{
public:
    enum class Mode { Hold, Refuse, CompleteAtOnce };

    ~FakeProxy() override { qDeleteAll(held); }

    bool SendRequestReadData(PackageRequestReadData* p) override { return take("readData", p); }
    bool SendRequestReadFile(PackageRequestReadFile* p) override { return take("readFile", p); }
    bool SendRequestReadMemData(PackageRequestReadMemData* p) override { return take("readMemData", p); }
    bool SendRequestWriteData(PackageRequestWriteData* p) override { return take("writeData", p); }
    bool SendRequestWriteFile(PackageRequestWriteFile* p) override { return take("writeFile", p); }
    bool SendRequestWriteMemData(PackageRequestWriteMemData* p) override { return take("writeMemData", p); }

    // Completes the oldest held request; `times` 2 is a proxy that completes twice.
    void completeNext(AckResults ack = 0, CommResults comm = CommResults::ok, PackageResults pack = PackageResults::ok,
                      int times = 1)
    {
        PackageBase* request = held.takeFirst();
        for (int i = 0; i < times; ++i) {
            auto* reply = watched(new PackageBase(*request));
            reply->setAckCode(ack);
            reply->setCommResult(comm);
            reply->setPackResult(pack);
            emit request->CompleteRequestEvent(this, reply);
        }
        delete request;
    }

    void completeOnWorker(AckResults ack = 0)
    {
        std::unique_ptr<QThread> worker(QThread::create([this, ack] { completeNext(ack); }));
        worker->start();
        QVERIFY(worker->wait(10000));
    }

    Mode mode = Mode::Hold;
    QStringList operations;
    QList<PackageBase*> held;

private:
    bool take(const char* operation, PackageBase* package)
    {
        operations << QLatin1String(operation);
        if (mode == Mode::Refuse)
            return false;
        held << package;
        if (mode == Mode::CompleteAtOnce)
            completeNext();
        return true;
    }
};

// What one handler call saw.
struct Call
{
    Kind kind = Kind::Completed;
    QString tag;
    int run = 0;
    uint ack = 0;
    int comm = -1;
    int pack = -1;
    bool succeeded = false;
    QString packageTag; // empty: no package
    bool insideSend = false;
};

// The lane's watchdog (its only timer) has run out: every time-out of what
// was sent is past, reported or not.
bool watchdogDone(const RequestLane* lane)
{
    const QTimer* watchdog = lane ? lane->findChild<QTimer*>() : nullptr;
    return watchdog && !watchdog->isActive();
}

PackageRequestReadData* readRequest(const QString& tag)
{
    auto* p = watched(new PackageRequestReadData);
    p->setTag(tag);
    p->setTimeout(10);
    return p;
}

} // namespace

Q_DECLARE_METATYPE(RequestReply::Kind)

class TestRequestLane : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void handOverPicksTheOperation_data();
    void handOverPicksTheOperation();
    void everySendEndsOnce_data();
    void everySendEndsOnce();
    void olderRunIsDropped();
    void ownerGoes_data();
    void ownerGoes();
    void goesWithAnIdleOwner();
    void ownerDeletedByItsHandler_data();
    void ownerDeletedByItsHandler();
    void idleAfterTheLastHandler();

private:
    bool send(PackageBase* package, const QString& tag = QStringLiteral("step"));
    RequestLane::Handler recorder();

    std::unique_ptr<FakeProxy> m_proxy;
    QObject* m_owner = nullptr;
    QPointer<RequestLane> m_lane;
    QList<Call> m_calls;
    bool m_inSend = false;
    std::function<void(const RequestReply&)> m_also;
};

void TestRequestLane::init()
{
    // A silent request is given up after 10 + 10 + 10 ms.
    LinkSettings::setTimeoutFloorMs(10);
    LinkSettings::setTimeoutMarginMs(10);
    g_made = 0;
    g_freed = 0;
    m_calls.clear();
    m_also = nullptr;
    m_proxy = std::make_unique<FakeProxy>();
    m_owner = new QObject;
    m_lane = new RequestLane(m_proxy.get(), m_owner);
    m_lane->setGraceMs(10);
}

void TestRequestLane::cleanup()
{
    delete m_owner;
    m_owner = nullptr;
    m_proxy.reset();
    // The orphaned lane frees itself, and with it everything it held.
    QTRY_VERIFY(m_lane.isNull());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(alive(), 0);
    LinkSettings::reset();
}

RequestLane::Handler TestRequestLane::recorder()
{
    return [this](const RequestReply& reply) {
        Call c;
        c.kind = reply.kind;
        c.tag = reply.tag;
        c.run = reply.run;
        c.ack = reply.ack;
        c.comm = reply.comm;
        c.pack = reply.pack;
        c.succeeded = reply.succeeded();
        c.packageTag = reply.package ? reply.package->getTag() : QString();
        c.insideSend = m_inSend;
        m_calls << c;
        if (m_also)
            m_also(reply);
    };
}

bool TestRequestLane::send(PackageBase* package, const QString& tag)
{
    m_inSend = true;
    const bool taken = m_lane->send(package, recorder(), tag);
    m_inSend = false;
    return taken;
}

void TestRequestLane::handOverPicksTheOperation_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("operation");
    QTest::newRow("read data") << 0 << "readData";
    QTest::newRow("write data") << 1 << "writeData";
    QTest::newRow("read file") << 2 << "readFile";
    QTest::newRow("write file") << 3 << "writeFile";
    QTest::newRow("read memory") << 4 << "readMemData";
    QTest::newRow("write memory") << 5 << "writeMemData";
    QTest::newRow("no request kind: refused") << 6 << QString();
}

void TestRequestLane::handOverPicksTheOperation()
{
    QFETCH(int, type);
    QFETCH(QString, operation);
    PackageBase* package = nullptr;
    switch (type) {
    case 0: package = watched(new PackageRequestReadData); break;
    case 1: package = watched(new PackageRequestWriteData); break;
    case 2: package = watched(new PackageRequestReadFile); break;
    case 3: package = watched(new PackageRequestWriteFile); break;
    case 4: package = watched(new PackageRequestReadMemData); break;
    case 5: package = watched(new PackageRequestWriteMemData); break;
    default: package = watched(new PackageBase); break;
    }
    package->setTag(QStringLiteral("ownTag"));

    // Without a tag of its own the step is named by the package's.
    QCOMPARE(send(package, QString()), !operation.isEmpty());
    QCOMPARE(m_proxy->operations, operation.isEmpty() ? QStringList() : QStringList{operation});
    if (!operation.isEmpty())
        m_proxy->completeNext();
    QTRY_COMPARE(m_calls.size(), 1);
    QCOMPARE(m_calls.first().kind, operation.isEmpty() ? Kind::Refused : Kind::Completed);
    QCOMPARE(m_calls.first().tag, QStringLiteral("ownTag"));
    QCOMPARE(m_calls.first().packageTag, QStringLiteral("ownTag"));
    QCOMPARE(alive(), 0);
}

void TestRequestLane::everySendEndsOnce_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<uint>("replyAck");
    QTest::addColumn<int>("replyComm");
    QTest::addColumn<int>("replyPack");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<uint>("ack");
    QTest::addColumn<int>("comm");
    QTest::addColumn<int>("pack");
    QTest::addColumn<bool>("withPackage");

    const int ok = CommResults::ok;
    const int none = PackageResults::ok;
    const int sendError = PackageResults::sendError;
    // What never went out carries the codes the proxy gives a send it failed.
    QTest::newRow("refused by the proxy") << "refuse" << 0u << ok << none << false << Kind::Refused << 0u << ok
                                          << sendError << true;
    QTest::newRow("no proxy") << "noProxy" << 0u << ok << none << false << Kind::Refused << 0u << ok << sendError
                              << true;
    QTest::newRow("nothing built") << "null" << 0u << ok << none << false << Kind::Unbuilt << 0u << ok
                                   << sendError << false;
    QTest::newRow("answered") << "reply" << 0u << ok << none << true << Kind::Completed << 0u << ok << none << true;
    QTest::newRow("not acknowledged") << "reply" << 3u << ok << none << true << Kind::Completed << 3u << ok << none
                                      << true;
    QTest::newRow("link failure") << "reply" << 0u << int(CommResults::crcErr) << none << true << Kind::Completed << 0u
                                  << int(CommResults::crcErr) << none << true;
    QTest::newRow("package failure") << "reply" << 0u << ok << int(PackageResults::failure) << true << Kind::Completed
                                     << 0u << ok << int(PackageResults::failure) << true;
    QTest::newRow("completed inside the hand-over") << "atOnce" << 0u << ok << none << true << Kind::Completed << 0u
                                                    << ok << none << true;
    QTest::newRow("completed on a worker thread") << "worker" << 4u << ok << none << true << Kind::Completed << 4u
                                                  << ok << none << true;
    QTest::newRow("completed twice") << "twice" << 0u << ok << none << true << Kind::Completed << 0u << ok << none
                                     << true;
    // The lane's own time-out reads as the proxy's: the link timed out, the package is fine.
    QTest::newRow("silent proxy") << "silent" << 0u << ok << none << true << Kind::TimedOut << 0u
                                  << int(CommResults::timeout) << none << false;
    QTest::newRow("reply after the time-out") << "late" << 0u << ok << none << true << Kind::TimedOut << 0u
                                              << int(CommResults::timeout) << none << false;
}

void TestRequestLane::everySendEndsOnce()
{
    QFETCH(QString, action);
    QFETCH(uint, replyAck);
    QFETCH(int, replyComm);
    QFETCH(int, replyPack);
    QFETCH(bool, taken);
    QFETCH(Kind, kind);
    QFETCH(uint, ack);
    QFETCH(int, comm);
    QFETCH(int, pack);
    QFETCH(bool, withPackage);

    if (action == QLatin1String("refuse"))
        m_proxy->mode = FakeProxy::Mode::Refuse;
    else if (action == QLatin1String("atOnce"))
        m_proxy->mode = FakeProxy::Mode::CompleteAtOnce;
    else if (action == QLatin1String("noProxy"))
        m_lane->setProxy(nullptr);
    PackageBase* request = action == QLatin1String("null") ? nullptr : readRequest(QStringLiteral("request"));
    QSignalSpy idle(m_lane.data(), &RequestLane::idle);

    QCOMPARE(send(request), taken);
    QVERIFY(m_calls.isEmpty());
    QCOMPARE(m_lane->pending(), 1);

    const auto reply = [&](int times) {
        m_proxy->completeNext(replyAck, CommResults(replyComm), PackageResults(replyPack), times);
    };
    if (action == QLatin1String("reply"))
        reply(1);
    else if (action == QLatin1String("twice"))
        reply(2);
    else if (action == QLatin1String("worker"))
        m_proxy->completeOnWorker(replyAck);
    QTRY_COMPARE(m_calls.size(), 1);
    if (action == QLatin1String("late")) {
        QCOMPARE(m_proxy->held.size(), 1);
        reply(1);
    }
    // Nothing more comes: not a time-out after a reply (the watchdog is past
    // it), not the second or late completion (posted by now).
    QTRY_VERIFY(watchdogDone(m_lane));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_calls.size(), 1);
    const Call& c = m_calls.first();
    QVERIFY(!c.insideSend);
    QCOMPARE(c.kind, kind);
    QCOMPARE(c.tag, QStringLiteral("step"));
    QCOMPARE(c.run, 1);
    QCOMPARE(c.ack, ack);
    QCOMPARE(c.comm, comm);
    QCOMPARE(c.pack, pack);
    QCOMPARE(c.succeeded, kind == Kind::Completed && ack == 0 && comm == CommResults::ok && pack == PackageResults::ok);
    QCOMPARE(c.packageTag, withPackage ? QStringLiteral("request") : QString());
    QCOMPARE(idle.count(), 1);
    QVERIFY(m_lane->isIdle());
    // Only what the silent proxy still holds is left.
    QCOMPARE(alive(), m_proxy->held.size());
}

void TestRequestLane::olderRunIsDropped()
{
    QSignalSpy idle(m_lane.data(), &RequestLane::idle);
    QVERIFY(send(readRequest(QStringLiteral("old held"))));
    m_proxy->mode = FakeProxy::Mode::Refuse;
    QVERIFY(!send(readRequest(QStringLiteral("old refused"))));
    QVERIFY(!send(nullptr));
    QCOMPARE(m_lane->pending(), 3);

    QCOMPARE(m_lane->newRun(), 2);
    QCOMPARE(m_lane->run(), 2);
    QVERIFY(m_lane->isIdle());
    // The refused request of the old run is freed at once, its report never comes.
    QCOMPARE(alive(), 1);
    m_proxy->mode = FakeProxy::Mode::Hold;
    QVERIFY(send(readRequest(QStringLiteral("new"))));

    // The old run's reply comes first and is only freed.
    m_proxy->completeNext();
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_calls.isEmpty());
    QCOMPARE(alive(), 1);
    QVERIFY(!m_lane->isIdle());

    m_proxy->completeNext(3);
    QTRY_COMPARE(m_calls.size(), 1);
    QCOMPARE(m_calls.first().run, 2);
    QCOMPARE(m_calls.first().packageTag, QStringLiteral("new"));
    QCOMPARE(m_calls.first().ack, 3u);
    QCOMPARE(idle.count(), 1);
    QCOMPARE(alive(), 0);

    // Nor does the old run time out later: the watchdog is past it.
    QTRY_VERIFY(watchdogDone(m_lane));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_calls.size(), 1);
}

void TestRequestLane::ownerGoes_data()
{
    QTest::addColumn<bool>("proxyGoes");
    QTest::newRow("the reply still comes") << false;
    QTest::newRow("the proxy goes without a reply") << true;
}

void TestRequestLane::ownerGoes()
{
    QFETCH(bool, proxyGoes);
    QVERIFY(send(readRequest(QStringLiteral("held"))));
    m_proxy->mode = FakeProxy::Mode::Refuse;
    QVERIFY(!send(readRequest(QStringLiteral("refused"))));
    QVERIFY(!send(nullptr));

    delete m_owner;
    m_owner = nullptr;
    QCoreApplication::sendPostedEvents();
    // The refusal is freed without a report; the lane waits for the proxy.
    QVERIFY(m_calls.isEmpty());
    QCOMPARE(alive(), 1);
    // Past the time-out (the watchdog has run out): still no report.
    QTRY_VERIFY(m_lane.isNull() || watchdogDone(m_lane));
    QVERIFY(m_calls.isEmpty());
    QVERIFY(!m_lane.isNull());

    if (proxyGoes)
        m_proxy.reset();
    else
        m_proxy->completeNext();
    QTRY_VERIFY(m_lane.isNull());
    QVERIFY(m_calls.isEmpty());
    QCOMPARE(alive(), 0);
}

void TestRequestLane::goesWithAnIdleOwner()
{
    QVERIFY(send(readRequest(QStringLiteral("only"))));
    m_proxy->completeNext();
    QTRY_COMPARE(m_calls.size(), 1);
    // Nothing is out: no event loop is needed to free the lane.
    delete m_owner;
    m_owner = nullptr;
    QVERIFY(m_lane.isNull());
    QCOMPARE(alive(), 0);
}

void TestRequestLane::ownerDeletedByItsHandler_data()
{
    QTest::addColumn<bool>("another");
    QTest::newRow("the last request") << false;
    QTest::newRow("another one out") << true;
}

void TestRequestLane::ownerDeletedByItsHandler()
{
    QFETCH(bool, another);
    QVERIFY(send(readRequest(QStringLiteral("first"))));
    if (another)
        QVERIFY(send(readRequest(QStringLiteral("second"))));
    m_also = [this](const RequestReply& reply) {
        // The reply stays valid while the handler runs, also after its owner went.
        delete m_owner;
        m_owner = nullptr;
        QCOMPARE(reply.package->getTag(), QStringLiteral("first"));
    };
    m_proxy->completeNext();
    if (another)
        m_proxy->completeNext();
    QTRY_VERIFY(m_lane.isNull());
    QCOMPARE(m_calls.size(), 1);
    QCOMPARE(alive(), 0);
}

void TestRequestLane::idleAfterTheLastHandler()
{
    QSignalSpy idle(m_lane.data(), &RequestLane::idle);
    QVERIFY(send(readRequest(QStringLiteral("a"))));
    QVERIFY(send(readRequest(QStringLiteral("b"))));
    QList<bool> idleInHandler;
    bool sendMore = true;
    m_also = [&](const RequestReply&) {
        idleInHandler << m_lane->isIdle();
        // A step that sends the next one keeps the lane busy.
        if (m_calls.size() == 2 && sendMore) {
            sendMore = false;
            QVERIFY(m_lane->send(readRequest(QStringLiteral("c")), recorder()));
        }
    };

    m_proxy->completeNext();
    QTRY_COMPARE(m_calls.size(), 1);
    QCOMPARE(idle.count(), 0);
    m_proxy->completeNext();
    QTRY_COMPARE(m_calls.size(), 2);
    QCOMPARE(idle.count(), 0);
    QCOMPARE(m_lane->pending(), 1);
    m_proxy->completeNext();
    QTRY_COMPARE(idle.count(), 1);
    QCOMPARE(idleInHandler, QList<bool>({false, true, true}));
    QCOMPARE(m_calls.size(), 3);

    // A new run says nothing by itself.
    m_lane->newRun();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(idle.count(), 1);
    QCOMPARE(alive(), 0);
}

QTEST_GUILESS_MAIN(TestRequestLane)
#include "tst_request_lane.moc"
