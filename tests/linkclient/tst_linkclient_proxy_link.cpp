// The state of the link: what each notification of the server does, the
// handshake and its misses, and a server window that goes or is replaced.

#include "LinkTestSupport.h"

#include "PaxServerMessageProxy.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace linktest;

namespace {

// What a notification may emit.
enum Signal { None, BeginEquipment, CompleteEquipment, BeginAll, CompleteAll, Change, RegisterErr };

// The spies count the signals, and the two lists keep the text that came with them. Build it after
// startLink() when the signals of the registration itself must not be counted, or before
// Initalize() when the first handshakes matter.
struct SignalSpies
{
    explicit SignalSpies(PaxServerMessageProxy* proxy)
        : beginEquipment(proxy, &IPaxServerBaseProxy::BeginConnectEquipment)
        , completeEquipment(proxy, &IPaxServerBaseProxy::CompleteConnectEquipment)
        , beginAll(proxy, &IPaxServerBaseProxy::BeginConnectAllController)
        , completeAll(proxy, &IPaxServerBaseProxy::CompleteConnectAllController)
        , change(proxy, &IPaxServerBaseProxy::EquipmentChangeEvent)
        , registerErr(proxy, &IPaxServerBaseProxy::NotifyRegisterErrEvent)
    {
        // QSignalSpy stores just the pointer to the arguments, so the port name is copied out here
        // while the signal is being delivered. Begin and complete append to the same list, as a
        // table row expects at most one of them.
        QObject::connect(proxy, &IPaxServerBaseProxy::BeginConnectEquipment, proxy,
                         [this](void*, ConnectEquipmentEventArgs* a) { ports.append(a->PortNam()); });
        QObject::connect(proxy, &IPaxServerBaseProxy::CompleteConnectEquipment, proxy,
                         [this](void*, ConnectEquipmentEventArgs* a) { ports.append(a->PortNam()); });
        QObject::connect(proxy, &IPaxServerBaseProxy::NotifyRegisterErrEvent, proxy,
                         [this](void*, NotifyRegisterErrorEventArgs* a) { errors.append(a->ErrInfo()); });
    }

    // Compared with count() of the expected signal, this shows that no other signal came along
    // with it.
    int total() const
    {
        return beginEquipment.count() + completeEquipment.count() + beginAll.count() + completeAll.count()
            + change.count() + registerErr.count();
    }
    // None gives 0, so a table row without a signal can run through the same comparison as the
    // others.
    int count(Signal s) const
    {
        switch (s) {
        case None: return 0;
        case BeginEquipment: return beginEquipment.count();
        case CompleteEquipment: return completeEquipment.count();
        case BeginAll: return beginAll.count();
        case CompleteAll: return completeAll.count();
        case Change: return change.count();
        case RegisterErr: return registerErr.count();
        }
        // Reached by a number outside the enumeration, which the cast from the int column would
        // let through.
        return 0;
    }

    QSignalSpy beginEquipment, completeEquipment, beginAll, completeAll, change, registerErr;
    QStringList ports;
    QStringList errors;
};

} // namespace

// Each test gets a fake server and a proxy of its own, which find each other by a window title set
// in init(). The proxy works on the test's own thread, so its timers and posted events move on
// only while a test waits or processes events.
class TestLinkClientProxyLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void notificationTable_data();
    void notificationTable();
    void textArrivesAsUtf8AndControlMessagesAsCodes();
    void handshakeMissesDeregisterFromTheThirdOn();
    void goodHandshakesClearTheMisses();
    void replacedServerIsReportedOnceAndFailsWhatItWasSent();
    void sendAfterARestartGoesToTheNewWindow();

private:
    void startLink();

    QTemporaryDir m_runtime;
    std::unique_ptr<FakeServer> m_server;
    std::unique_ptr<PaxServerMessageProxy> m_proxy;
};

void TestLinkClientProxyLink::initTestCase()
{
    initProcess(m_runtime);
}

// LinkSettings is set through static calls, so without this a 20 ms handshake chosen by one test
// would reach the next. The title has to be set before a server or a proxy is built, as both go by
// it.
void TestLinkClientProxyLink::init()
{
    defaultSettings();
    LinkSettings::setServerWindowTitle(uniqueTitle("tst_linkclient_proxy_link"));
}

// Qt Test runs this after a failed test as well, so the proxy may not have been built yet. The
// proxy is ended and destroyed before the server, so it does not see its window vanish while the
// test is being taken down.
void TestLinkClientProxyLink::cleanup()
{
    if (m_proxy)
        m_proxy->Terminate();
    m_proxy.reset();
    m_server.reset();
}

// Leaves a registered proxy whose table holds COM1 and whose server version is V9; the
// expectations of the tests start from that state. A failed check in here returns from this helper
// alone, and the calling test runs on with the failure recorded.
void TestLinkClientProxyLink::startLink()
{
    m_server = std::make_unique<FakeServer>(LinkSettings::serverWindowTitle());
    // The text before the comma is the equipment table and the text after it is the version. It
    // must be in place before Register(), which takes its result from this answer.
    m_server->window()->setRegisterText(tableRecord(QStringLiteral("COM1"), 1, 1, QString(), 256)
                                        + QStringLiteral(",V9"));
    m_proxy = std::make_unique<PaxServerMessageProxy>();
    m_proxy->Initalize();
    QString version;
    QVERIFY(m_proxy->Register(QString(), &version));
    QCOMPARE(version, QStringLiteral("V9"));
}

// The column "posted" marks signals that are not there yet when ReceivedMessage() returns.
// "registered", "table" and "version" are the state expected afterwards, where COM1 and V9 mean
// that the notification left alone what startLink() set up.
void TestLinkClientProxyLink::notificationTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("posted");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QString>("version");

    const QString com5 = tableRecord(QStringLiteral("COM5"), 2, 3, QStringLiteral("S"), 256);
    const QStringList before{QStringLiteral("COM1")};
    const QStringList five{QStringLiteral("COM5")};
    const QString v9 = QStringLiteral("V9");

    // A register answer replaces both parts: COM1 gives way to COM5 and V9 to V3. No signal goes
    // with it.
    QTest::newRow("0 register answer") << 0 << com5 + QStringLiteral(",V3") << true << int(None) << false
                                       << QString() << true << five << QStringLiteral("V3");
    // Without a comma the whole text is the table, and the version becomes empty instead of
    // staying V9.
    QTest::newRow("0 register answer without comma")
        << 0 << com5 << true << int(None) << false << QString() << true << five << QString();
    // Types 1, 2 and 3 all end the registration and empty table and version. They differ in the
    // signal: just type 3 reports an error, and it does so through a posted event.
    QTest::newRow("1 unregistered") << 1 << QString() << true << int(None) << false << QString() << false
                                    << QStringList() << QString();
    QTest::newRow("2 disconnected") << 2 << QString() << true << int(None) << false << QString() << false
                                    << QStringList() << QString();
    QTest::newRow("3 register error") << 3 << QString() << true << int(RegisterErr) << true << QString() << false
                                      << QStringList() << QString();
    QTest::newRow("4 alive") << 4 << QString() << true << int(None) << false << QString() << true << before << v9;
    QTest::newRow("5 begin one port") << 5 << QStringLiteral("COM5") << true << int(BeginEquipment) << false
                                      << QStringLiteral("COM5") << true << before << v9;
    // The text up to the first comma is the port and the rest is the table. "COM5," followed by
    // the record therefore announces COM5 and also replaces COM1 in the table, while the version
    // stays V9.
    QTest::newRow("6 one port connected") << 6 << QStringLiteral("COM5,") + com5 << true << int(CompleteEquipment)
                                          << true << QStringLiteral("COM5") << true << five << v9;
    // An empty port suppresses the signal but not the table, which still changes from COM1 to
    // COM5.
    QTest::newRow("6 leading comma") << 6 << QStringLiteral(",") + com5 << true << int(None) << false << QString()
                                     << true << five << v9;
    QTest::newRow("7 begin all") << 7 << QString() << true << int(BeginAll) << true << QString() << true << before
                                 << v9;
    QTest::newRow("8 all connected") << 8 << com5 << true << int(CompleteAll) << true << QString() << true << five
                                     << v9;
    QTest::newRow("9 equipment change") << 9 << com5 << true << int(Change) << false << QString() << true << five
                                        << v9;
    // An empty text is a valid table without entries: it removes COM1 and is announced, and the
    // registration stays.
    QTest::newRow("9 empty table") << 9 << QString() << true << int(Change) << false << QString() << true
                                   << QStringList() << v9;
    // Types 10 and 17 count as handled although neither state nor signals show any trace of them.
    QTest::newRow("10 queued, discarded") << 10 << QStringLiteral("x") << true << int(None) << false << QString()
                                          << true << before << v9;
    QTest::newRow("17 queued, discarded") << 17 << QStringLiteral("x") << true << int(None) << false << QString()
                                          << true << before << v9;
    // Types 19 and -1 are turned down. The text is a valid table on purpose, so that COM1 still
    // being there proves it was not read.
    QTest::newRow("19 ignored") << 19 << com5 << false << int(None) << false << QString() << true << before << v9;
    QTest::newRow("-1 ignored") << -1 << com5 << false << int(None) << false << QString() << true << before << v9;
}

void TestLinkClientProxyLink::notificationTable()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(bool, handled);
    QFETCH(int, signal);
    QFETCH(bool, posted);
    QFETCH(QString, port);
    QFETCH(bool, registered);
    QFETCH(QStringList, table);
    QFETCH(QString, version);

    startLink();
    SignalSpies spies(m_proxy.get());
    // Calling the proxy directly keeps the event loop out of it, which makes it possible to tell a
    // signal emitted inside the call from one that is posted.
    QCOMPARE(m_proxy->ReceivedMessage(type, text, QByteArray()), handled);
    // Emitted at once, or only once the posted event is delivered.
    QCOMPARE(spies.count(Signal(signal)), signal == None || posted ? 0 : 1);
    // Checked before any event is processed: the state has already changed when the call returns,
    // so a receiver of a posted signal finds the new table.
    QCOMPARE(m_proxy->isRegisted(), registered);
    QCOMPARE(m_proxy->equipmentTable().keys(), table);
    QCOMPARE(m_proxy->ServerVer(), version);

    if (signal != None)
        QTRY_COMPARE_WITH_TIMEOUT(spies.count(Signal(signal)), 1, kWaitMs);
    // Gives a second, unexpected signal the chance to arrive before the total is taken.
    QCoreApplication::processEvents();
    QCOMPARE(spies.total(), signal == None ? 0 : 1);
    if (!port.isEmpty())
        QCOMPARE(spies.ports, QStringList{port});
    // The error text of this notification is its own type number written as a string.
    if (signal == RegisterErr)
        QCOMPARE(spies.errors, QStringList{QStringLiteral("3")});
}

void TestLinkClientProxyLink::textArrivesAsUtf8AndControlMessagesAsCodes()
{
    startLink();
    SignalSpies spies(m_proxy.get());
    const QString port = QStringLiteral("端口-Ä-COM7");
    // The name mixes characters of one, two and three UTF-8 bytes, so a conversion through another
    // encoding would not give it back unchanged.
    m_server->window()->notify(5, port);
    QTRY_COMPARE_WITH_TIMEOUT(spies.ports, QStringList{port}, kWaitMs);

    // The server counts the terminating zero; one sent without it loses its
    // last byte.
    m_server->window()->notifyBytes(5, QByteArray("COM8x"));
    QTRY_COMPARE_WITH_TIMEOUT(spies.ports.size(), 2, kWaitMs);
    QCOMPARE(spies.ports.last(), QStringLiteral("COM8"));

    // A control message from the server is the notification of its code,
    // under either message number.
    m_server->window()->controlToClient(174, 7);
    QTRY_COMPARE_WITH_TIMEOUT(spies.beginAll.count(), 1, kWaitMs);
    m_server->window()->controlToClient(MessageClient::ControlMessage, 7);
    QTRY_COMPARE_WITH_TIMEOUT(spies.beginAll.count(), 2, kWaitMs);

    // Outgoing text is UTF-8 with its zero counted.
    QVERIFY(m_proxy->ConnectController(port));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->window()->copiesOf(3), 1, kWaitMs);
    // The registration has sent a copy of its own before, so the connect command is the last one
    // and not the first.
    const ServerCopyData sent = m_server->window()->copies().last();
    QCOMPARE(sent.text, port);
    // The name has 9 characters but 14 bytes in UTF-8, so the size sent is 15. A size taken from
    // the character count would cut it off.
    QCOMPARE(int(sent.cbData), port.toUtf8().size() + 1);
}

void TestLinkClientProxyLink::handshakeMissesDeregisterFromTheThirdOn()
{
    // Must be set before the proxy starts its link, so that the misses add up within the waiting
    // time.
    LinkSettings::setHandshakeMs(30);
    m_server = std::make_unique<FakeServer>(LinkSettings::serverWindowTitle());
    // A server that never answers a handshake and sends nothing else, so
    // that no message of its own clears the count.
    m_server->window()->setHandshakeAnswers([](int) { return 0; });
    m_proxy = std::make_unique<PaxServerMessageProxy>();
    // Registration is set by hand because a real Register() would make the server send an answer.
    // The table gets one entry so that its emptying can be seen.
    m_proxy->setBRegisted(true);
    QVERIFY(m_proxy->ParseEquipmentTable(tableRecord(QStringLiteral("COM1"), 1, 1, QString(), 256)));
    SignalSpies spies(m_proxy.get());
    QList<int> handshakesAtError;
    QList<bool> registeredAtError;
    QList<int> tableAtError;
    // Connected before Initalize(), and the values are taken inside the slot: by the time the test
    // looks again, further handshakes may have gone out.
    connect(m_proxy.get(), &IPaxServerBaseProxy::NotifyRegisterErrEvent, this, [&](void*, NotifyRegisterErrorEventArgs*) {
        // The proxy's thread is here, so no further handshake is on its way.
        handshakesAtError.append(m_server->window()->handshakes());
        registeredAtError.append(m_proxy->isRegisted());
        tableAtError.append(m_proxy->equipmentTable().size());
    });
    m_proxy->Initalize();

    QTRY_VERIFY_WITH_TIMEOUT(spies.errors.size() >= 2, kWaitMs);
    QCOMPARE(spies.errors.at(0), QStringLiteral("HandShakeServerProviderErr"));
    QCOMPARE(spies.errors.at(1), QStringLiteral("HandShakeServerProviderErr"));
    // Misses one and two pass silently and the third reports. The fourth reports again at once, so
    // reporting does not start the count anew.
    QCOMPARE(handshakesAtError.at(0), 3);
    QCOMPARE(handshakesAtError.at(1), 4);
    // The proxy is already deregistered and its table empty when the signal arrives, so a receiver
    // does not see the old state.
    QCOMPARE(registeredAtError.at(0), false);
    QCOMPARE(tableAtError.at(0), 0);
    QVERIFY(spies.change.count() >= 2); // the emptied table is announced every time
}

void TestLinkClientProxyLink::goodHandshakesClearTheMisses()
{
    LinkSettings::setHandshakeMs(20);
    startLink();
    // Two misses, one good answer, over and over: never three in a row.
    m_server->window()->setHandshakeAnswers([](int n) { return n % 3 == 0 ? 1 : 0; });
    SignalSpies spies(m_proxy.get());
    QTRY_VERIFY_WITH_TIMEOUT(m_server->window()->handshakes() >= 10, kWaitMs);
    // An error of an earlier tick would have been delivered (it is posted
    // with high priority) before the proxy sent the next handshake.
    QCOMPARE(spies.registerErr.count(), 0);
    QVERIFY(m_proxy->isRegisted());
    QCOMPARE(m_proxy->equipmentTable().size(), 1);
}

void TestLinkClientProxyLink::replacedServerIsReportedOnceAndFailsWhatItWasSent()
{
    LinkSettings::setHandshakeMs(20);
    startLink();
    // The request must still be open when the window goes; an answer would complete it normally
    // and leave nothing to fail.
    m_server->window()->setReplies(FakeServerWindow::Replies::Silent);
    Completions done;
    PackageRequestReadData* sent = newRead(2, QStringLiteral("sent"));
    done.watch(sent);
    QVERIFY(m_proxy->SendRequestReadData(sent));
    // Waits until the old window has the request. If it were still queued in the proxy, the
    // restart would meet a request that had not been sent.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->window()->copiesOf(7), 1, kWaitMs);

    SignalSpies spies(m_proxy.get());
    // The server restarts: a new window under the same title, the old one gone.
    auto restarted = std::make_unique<FakeServer>(LinkSettings::serverWindowTitle());
    m_server->stop();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kWaitMs);
    QCOMPARE(done.reply(0)->getTag(), QStringLiteral("sent"));
    // The proxy completes the request itself with a cancel result, since neither the old nor the
    // new window will answer it. The tag shows that it is the same request.
    QCOMPARE(done.reply(0)->getCommResult(), CommResults::forcedCancel);
    QCOMPARE(done.reply(0)->getPackResult(), PackageResults::messageDisconnect);
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
    // Posted, so it may come after the completion.
    QTRY_COMPARE_WITH_TIMEOUT(spies.errors, QStringList{QStringLiteral("ServerProviderChanged")}, kWaitMs);

    // Reported once: the new window is remembered from the next handshake on.
    const int seen = restarted->window()->handshakes();
    QTRY_VERIFY_WITH_TIMEOUT(restarted->window()->handshakes() >= seen + 3, kWaitMs);
    QCOMPARE(spies.errors, QStringList{QStringLiteral("ServerProviderChanged")});
    // Handing the window to the member keeps it alive until cleanup() has ended the proxy; as a
    // local it would go first.
    m_server = std::move(restarted);
}

// A send goes to the remembered window without asking first whether it is
// still there; when it is gone, the line goes to the window now holding the
// title, once, with no handshake in between to remember it.
void TestLinkClientProxyLink::sendAfterARestartGoesToTheNewWindow()
{
    startLink();
    QCOMPARE(m_server->window()->copiesOf(7), 0);
    auto restarted = std::make_unique<FakeServer>(LinkSettings::serverWindowTitle());
    // The proxy still remembers this window from the registration, so the send below starts out
    // with a target that no longer exists.
    m_server->stop();
    Completions done;
    PackageRequestReadData* request = newRead(2, QStringLiteral("after"));
    done.watch(request);
    QVERIFY(m_proxy->SendRequestReadData(request));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kWaitMs);
    // The new server has not been set to silent, so success here means that the answer came from
    // it.
    QVERIFY(done.reply(0)->isPackageSuccess());
    QCOMPARE(done.reply(0)->getTag(), QStringLiteral("after"));
    // Exactly one copy: the failed attempt at the old window does not lead to a second delivery.
    QCOMPARE(restarted->window()->copiesOf(7), 1);
    m_server = std::move(restarted);
}

// Timers and posted events need an application object but no display, hence the main without a
// GUI. The moc include after it is required because the Q_OBJECT class is declared in a source
// file.
QTEST_GUILESS_MAIN(TestLinkClientProxyLink)
#include "tst_linkclient_proxy_link.moc"
