// Faults of the link against the real server program: missed handshakes,
// a restarted server, silence, shutdown with requests in hand, and a
// process of another user posing as the server.

#include "fixtures/ServerLinkSupport.h"

#include "NotifyRegisterErrorEventArgs.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"

#include <memory>
#include <unistd.h>

using namespace ServerLink;

namespace {

constexpr int Bound = 20000;
constexpr uint Nobody = 65534;

} // namespace

class TestServerLinkFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void missedHandshakesReportError();
    void restartedServerEndsPendingRequests();
    void silenceEndsWithTimeout();
    void terminateCancelsPending();
    void otherUserCannotPoseAsServer();
    void refusalAimedAtOneRequest();

private:
    void startProxy();
    PackageRequestReadData* read(const QString& port, const QString& tag, int timeout);
    // A request on the other port, so it does not queue behind a held one;
    // it completes once everything sent before it has reached the server.
    void sendSentinel();

    Environment m_env;
    ServerProcess m_server;
    std::unique_ptr<PaxServerMessageProxy> m_proxy;
    std::unique_ptr<Completions> m_done;
    QStringList m_errors;
    QObject m_context;
};

void TestServerLinkFaults::initTestCase()
{
    QVERIFY(m_env.setUp());
}

void TestServerLinkFaults::init()
{
    m_done = std::make_unique<Completions>();
    m_errors.clear();
    if (QByteArray(QTest::currentTestFunction()) == "otherUserCannotPoseAsServer")
        return;
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    startProxy();
    QVERIFY(m_proxy->Register(QString(), nullptr));
}

void TestServerLinkFaults::cleanup()
{
    if (m_proxy)
        m_proxy->Terminate();
    m_proxy.reset();
    m_server.kill();
    LinkSettings::setRegisterPasses(100);
}

void TestServerLinkFaults::startProxy()
{
    m_proxy = std::make_unique<PaxServerMessageProxy>();
    // The record lives only while the signal is delivered: keep its text.
    connect(m_proxy.get(), &IPaxServerBaseProxy::NotifyRegisterErrEvent, &m_context,
            [this](void*, NotifyRegisterErrorEventArgs* args) { m_errors.append(args->ErrInfo()); });
    m_proxy->Initalize();
}

PackageRequestReadData* TestServerLinkFaults::read(const QString& port, const QString& tag, int timeout)
{
    auto* package = new PackageRequestReadData(port, 0xFE, 0, 0, 0, 0, 0x0000, 0x0004, 0, timeout, tag, 2);
    m_done->watch(package, &m_context);
    return package;
}

void TestServerLinkFaults::sendSentinel()
{
    QVERIFY(m_proxy->SendRequestReadData(read(PortB, QStringLiteral("Sentinel"), 3000)));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->withTag(QStringLiteral("Sentinel")).size(), 1, Bound);
}

void TestServerLinkFaults::missedHandshakesReportError()
{
    QVERIFY(m_errors.isEmpty());
    QVERIFY(m_server.arm(R"({"kind":"handshakeMiss","count":3})") > 0);

    QTRY_VERIFY_WITH_TIMEOUT(m_errors.contains(QStringLiteral("HandShakeServerProviderErr")), Bound);
    QVERIFY(!m_proxy->isRegisted());
    QVERIFY(m_proxy->equipmentTable().isEmpty());
    QVERIFY(m_proxy->ServerVer().isEmpty());
    // The server itself lives on: a new registration succeeds.
    QVERIFY(m_proxy->Register(QString(), nullptr));
}

void TestServerLinkFaults::restartedServerEndsPendingRequests()
{
    QVERIFY(m_server.arm(R"({"kind":"silence","select":{"tag":"Hold"}})") > 0);
    QVERIFY(m_proxy->SendRequestReadData(read(PortA, QStringLiteral("Hold"), 60000)));
    sendSentinel();
    QVERIFY(m_done->withTag(QStringLiteral("Hold")).isEmpty());

    const HWND before = m_server.handle();
    QVERIFY(m_server.arm(R"({"kind":"serverRestart"})") > 0);
    const QByteArray line = m_server.waitForLine("window ");
    QVERIFY(!line.isEmpty());
    const HWND after = line.mid(7).toULongLong(nullptr, 16);
    QVERIFY(after != 0);
    QVERIFY(after != before);
    QCOMPARE(FindWindowW(m_env.title()), after);

    QTRY_VERIFY_WITH_TIMEOUT(m_errors.contains(QStringLiteral("ServerProviderChanged")), Bound);
    QTRY_COMPARE_WITH_TIMEOUT(m_done->withTag(QStringLiteral("Hold")).size(), 1, Bound);
    QCOMPARE(m_done->withTag(QStringLiteral("Hold")).first().comm, int(CommResults::forcedCancel));
    QVERIFY(m_proxy->Register(QString(), nullptr));
}

void TestServerLinkFaults::silenceEndsWithTimeout()
{
    QVERIFY(m_server.arm(R"({"kind":"silence","select":{"tag":"Quiet"}})") > 0);
    QVERIFY(m_proxy->SendRequestReadData(read(PortA, QStringLiteral("Quiet"), 300)));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->withTag(QStringLiteral("Quiet")).size(), 1, Bound);
    const Completion c = m_done->withTag(QStringLiteral("Quiet")).first();
    QCOMPARE(c.comm, int(CommResults::timeout));
    QVERIFY(c.thread == m_proxy->thread());
}

void TestServerLinkFaults::terminateCancelsPending()
{
    QVERIFY(m_server.arm(R"({"kind":"silence","select":{"tag":"Hold"}})") > 0);
    int token = 0;
    PackageRequestReadData* held = read(PortA, QStringLiteral("Hold"), 60000);
    held->setUserToken(&token);
    QVERIFY(m_proxy->SendRequestReadData(held));
    sendSentinel();

    m_proxy->Terminate();
    // Delivered before Terminate() returns, on the proxy's thread.
    const QVector<Completion> held2 = m_done->withTag(QStringLiteral("Hold"));
    QCOMPARE(held2.size(), 1);
    QCOMPARE(held2.first().comm, int(CommResults::forcedCancel));
    QCOMPARE(held2.first().token, static_cast<void*>(&token));
}

void TestServerLinkFaults::otherUserCannotPoseAsServer()
{
#ifndef HALVSERVER_FOREIGN_PEER
    QSKIP("the window-message test peer is not built");
#else
    if (::geteuid() != 0)
        QSKIP("needs root to run a fake server as another user");
    ServerProcess fake;
    QVERIFY(fake.startProgram(QStringLiteral(HALVSERVER_FOREIGN_PEER),
                              {QStringLiteral("--title"), m_env.title(), QStringLiteral("--foreign-uid"),
                               QString::number(Nobody)},
                              m_env.title(), "ready ", 10));

    LinkSettings::setRegisterPasses(10);
    startProxy();
    QVERIFY(!m_proxy->Register(QString(), nullptr));
    QVERIFY(!m_proxy->isRegisted());
    // The fake says "got ..." for every message it receives.
    QVERIFY(fake.terminate() || fake.process().state() == QProcess::NotRunning);
    for (const QByteArray& line : fake.lines())
        QVERIFY2(!line.startsWith("got "), line.constData());

    // The same title from a process of our own user is the server.
    LinkSettings::setRegisterPasses(100);
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    QVERIFY(m_proxy->Register(QString(), nullptr));
#endif
}

void TestServerLinkFaults::refusalAimedAtOneRequest()
{
    // The second write tagged "Mark" only: its message is answered 0, so
    // the proxy fails it as a request it could not send.
    QVERIFY(m_server.arm(R"({"kind":"refuse","select":{"tag":"Mark","op":"write"},"nth":2})") > 0);
    const auto write = [this](char value) {
        const QByteArray bytes(1, value);
        auto* package = new PackageRequestWriteData(PortA, 0xFE, 0, 0, 0, 0, 0x0200, 0x0018, 0, 3000,
                                                    QStringLiteral("Mark"), false, bytes, bytes.size());
        m_done->watch(package, &m_context);
        return m_proxy->SendRequestWriteData(package);
    };
    QVERIFY(write('\x01'));
    QVERIFY(write('\x02'));
    QVERIFY(write('\x03'));
    QVERIFY(m_proxy->SendRequestReadData(read(PortA, QStringLiteral("Mark"), 3000)));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->withTag(QStringLiteral("Mark")).size(), 4, Bound);
    QVector<int> packs;
    for (const Completion& c : m_done->withTag(QStringLiteral("Mark"))) {
        packs << c.pack;
        QCOMPARE(c.comm, int(CommResults::ok));
    }
    std::sort(packs.begin(), packs.end());
    QCOMPARE(packs, (QVector<int>{0, 0, 0, int(PackageResults::sendError)}));

    // Read back from the server: the refused write never reached the card.
    const QVector<RigLogEntry> log = m_server.requestLog(true);
    QStringList seen;
    for (const RigLogEntry& e : log) {
        if (e.request.tag == QLatin1String("Mark"))
            seen << QStringLiteral("%1 %2 %3")
                        .arg(e.request.isWrite() ? QStringLiteral("W") : QStringLiteral("R"))
                        .arg(QString::fromLatin1(e.request.data.toHex()))
                        .arg(e.refused ? QStringLiteral("refused") : QStringLiteral("answered"));
    }
    // A refusal is logged at the hand-over, an answered request when the card
    // takes it: their order in the log follows the timing, so compare as a set.
    seen.sort();
    QCOMPARE(seen, (QStringList{"R  answered", "W 01 answered", "W 02 refused", "W 03 answered"}));
    QVERIFY(m_server.requestLog().isEmpty());

    // The same fault from the rig description of a fresh server.
    m_proxy->Terminate();
    m_server.kill();
    QJsonObject rig = QJsonDocument::fromJson(rigText()).object();
    rig.insert(QStringLiteral("faults"), QJsonArray{QJsonDocument::fromJson(R"({"kind":"refuse","select":{"tag":"Boot"}})").object()});
    QVERIFY(m_env.writeRig(QJsonDocument(rig).toJson()));
    auto restore = qScopeGuard([this] { m_env.writeRig(rigText()); });
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    startProxy();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    QVERIFY(m_proxy->SendRequestReadData(read(PortA, QStringLiteral("Boot"), 3000)));
    sendSentinel();
    QTRY_COMPARE_WITH_TIMEOUT(m_done->withTag(QStringLiteral("Boot")).size(), 1, Bound);
    QCOMPARE(m_done->withTag(QStringLiteral("Boot")).first().pack, int(PackageResults::sendError));
    const QVector<RigLogEntry> fresh = m_server.requestLog();
    QVERIFY(!fresh.isEmpty());
    QCOMPARE(fresh.first().request.tag, QStringLiteral("Boot"));
    QVERIFY(fresh.first().refused);
}

QTEST_GUILESS_MAIN(TestServerLinkFaults)
#include "tst_serverlink_faults.moc"
