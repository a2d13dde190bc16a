// The proxy's public operations: their checks, what they queue or send, the
// special requests and control codes, and the process instance.

#include "LinkTestSupport.h"

#include "InstanceServer.h"
#include "PaxServerMessageProxy.h"
#include "SpecialPackageRequest.h"
#include "WndPackageBase.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace linktest;

// The tests look at both ends: the return value and pending count of the proxy, and the copy data
// and control messages recorded by the fake server. Some tests need no server or build a proxy of
// their own, so both members may stay empty.
class TestLinkClientProxyOps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingIsQueuedUnregistered_data();
    void nothingIsQueuedUnregistered();
    void commandsCarryTheirIdAndText();
    void lengthChecks();
    void writeFileNeedsAFileWithContent_data();
    void writeFileNeedsAFileWithContent();
    void specialModesSendTheirParameter_data();
    void specialModesSendTheirParameter();
    void specialModesWithoutServerAnswerMinusOne();
    void changeBaudRateParameter_data();
    void changeBaudRateParameter();
    void deletcPackageTakesOnlyRequestClasses();
    void unRegisterIsLocal();
    void matchRequestFindsPendingSerials();
    void processInstanceIsOne();
    void settingsComeFromSetterEnvironmentOrDefault();
    void timeScaleShortensTheRequestsTimeouts();

private:
    void startLink();
    // Waits until the server has the command queued after everything before.
    ServerCopyData lastCopy(int count);

    QTemporaryDir m_runtime;
    std::unique_ptr<FakeServer> m_server;
    std::unique_ptr<PaxServerMessageProxy> m_proxy;
};

void TestLinkClientProxyOps::initTestCase()
{
    initProcess(m_runtime);
}

// Settings are static and some tests change them, so each test starts by setting them again. The
// title keeps a server left over from elsewhere from being found.
void TestLinkClientProxyOps::init()
{
    defaultSettings();
    LinkSettings::setServerWindowTitle(uniqueTitle("tst_linkclient_proxy_ops"));
}

// Both pointers may be null here. The proxy is ended first so that it does not react to its server
// going away.
void TestLinkClientProxyOps::cleanup()
{
    if (m_proxy)
        m_proxy->Terminate();
    m_proxy.reset();
    m_server.reset();
}

// The server answers the registration but no requests. Accepted requests therefore stay pending
// and can be counted without racing against their completion.
void TestLinkClientProxyOps::startLink()
{
    m_server = std::make_unique<FakeServer>(LinkSettings::serverWindowTitle());
    m_server->window()->setReplies(FakeServerWindow::Replies::Silent);
    m_proxy = std::make_unique<PaxServerMessageProxy>();
    m_proxy->Initalize();
    QString version;
    QVERIFY(m_proxy->Register(QString(), &version));
}

// The count is the total since the server started, with the copy of the registration included, and
// the result is the copy at that position: 2 gives index 1. On a time-out the id is -1, so the
// caller's comparison fails instead of reading past the list.
ServerCopyData TestLinkClientProxyOps::lastCopy(int count)
{
    if (!QTest::qWaitFor([&] { return m_server->window()->copies().size() >= count; }, kWaitMs))
        return ServerCopyData{-1, QString(), 0, 0, QByteArray()};
    return m_server->window()->copies().at(count - 1);
}

void TestLinkClientProxyOps::nothingIsQueuedUnregistered_data()
{
    QTest::addColumn<int>("operation");
    // The position in this list is the case number in the switch of the test, so a new operation
    // has to be added in both places at the same position.
    const char* names[] = {"ConnectController()", "ConnectController(port)", "CancelServerAllSend",
                           "CancelServerSend", "SendRequestReadData", "SendRequestWriteData",
                           "SendRequestWriteMemData", "SendRequestReadMemData", "SendRequestOrder",
                           "SendStartRequestSpecialPacke", "SendEndRequestSpecialPacke", "SendChangebaudRate"};
    for (int i = 0; i < int(sizeof(names) / sizeof(names[0])); ++i)
        QTest::newRow(names[i]) << i;
}

void TestLinkClientProxyOps::nothingIsQueuedUnregistered()
{
    // Each operation runs on a proxy that has its message window and a server but no registration,
    // so the missing registration is the one thing that can refuse it.
    QFETCH(int, operation);
    m_server = std::make_unique<FakeServer>(LinkSettings::serverWindowTitle());
    m_server->window()->setAnswerRegister(false);
    m_proxy = std::make_unique<PaxServerMessageProxy>();
    m_proxy->Initalize();

    // A refused package stays with the caller, so the test has to delete it. The typed pointer is
    // kept next to it because the send methods take the concrete class.
    std::unique_ptr<PackageBase> package;
    SpecialPackageRequest special(7, 5);
    // A value no answer would give. It must still be there at the end, as a refused special
    // request leaves the result untouched.
    int result = 12345;
    const QString port = QStringLiteral("COM3");
    // Starts as true so that a row without a matching case fails instead of passing unnoticed.
    bool accepted = true;
    switch (operation) {
    case 0: accepted = m_proxy->ConnectController(); break;
    case 1: accepted = m_proxy->ConnectController(port); break;
    case 2: accepted = m_proxy->CancelServerAllSend(); break;
    case 3: accepted = m_proxy->CancelServerSend(port); break;
    case 4: {
        auto* p = newRead(4);
        package.reset(p);
        accepted = m_proxy->SendRequestReadData(p);
        break;
    }
    case 5: {
        auto* p = newWrite(QByteArray(4, 'a'));
        package.reset(p);
        accepted = m_proxy->SendRequestWriteData(p);
        break;
    }
    case 6: {
        auto* p = new PackageRequestWriteMemData(port, 0xFE, 0, 0, 0, 0, 1, 2, 0, 3000, QString(), false, 0, 8);
        package.reset(p);
        accepted = m_proxy->SendRequestWriteMemData(p);
        break;
    }
    case 7: {
        auto* p = new PackageRequestReadMemData(port, 0xFE, 0, 0, 0, 0, 1, 2, 0, 3000, QString(), 8, 0);
        package.reset(p);
        accepted = m_proxy->SendRequestReadMemData(p);
        break;
    }
    case 8: accepted = m_proxy->SendRequestOrder(&special); break;
    case 9: accepted = m_proxy->SendStartRequestSpecialPacke(&special, &result); break;
    case 10: accepted = m_proxy->SendEndRequestSpecialPacke(&special, &result); break;
    case 11: accepted = m_proxy->SendChangebaudRate(port, PaxServerMessageProxy::baudRate1048576); break;
    }
    QVERIFY(!accepted);
    QCOMPARE(result, 12345);
    QCOMPARE(m_proxy->pendingRequestCount(), 0);

    // The only messages the server ever sees: the handshake; no copy data.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->window()->handshakes() >= 1, kWaitMs);
    // A handshake has been seen, so the server is reachable and the missing copies are not due to
    // a lost link. Code 2 is the handshake.
    for (const ServerControl& c : m_server->window()->controls())
        QCOMPARE(c.code, 2);
    QVERIFY(m_server->window()->copies().isEmpty());
}

void TestLinkClientProxyOps::commandsCarryTheirIdAndText()
{
    startLink();
    // The registration already left a copy. Each accepted command raises the number by one; the
    // refused call below does not, so a copy sent for it would shift the ones after it and fail
    // their ids.
    int n = m_server->window()->copies().size();
    QVERIFY(!m_proxy->ConnectController(QString())); // an empty port is refused
    // The same name gives two commands: without a port it is id 4 with an empty text, with a port
    // it is id 3 with the port as text.
    QVERIFY(m_proxy->ConnectController());
    ServerCopyData got = lastCopy(++n);
    QCOMPARE(got.id, 4);
    QVERIFY(got.text.isEmpty());
    QVERIFY(m_proxy->ConnectController(QStringLiteral("COM9")));
    got = lastCopy(++n);
    QCOMPARE(got.id, 3);
    QCOMPARE(got.text, QStringLiteral("COM9"));
    QVERIFY(m_proxy->CancelServerAllSend());
    QCOMPARE(lastCopy(++n).id, 5);
    QVERIFY(m_proxy->CancelServerSend(QString())); // queued even empty
    got = lastCopy(++n);
    QCOMPARE(got.id, 6);
    QVERIFY(got.text.isEmpty());
    SpecialPackageRequest order(7, 5);
    QVERIFY(m_proxy->SendRequestOrder(&order));
    got = lastCopy(++n);
    QCOMPARE(got.id, 14);
    QCOMPARE(got.text, QStringLiteral("7,5,"));
    // "7,5," has four characters, and the terminating zero makes it five bytes.
    QCOMPARE(got.cbData, 5u);
}

// Reads and writes differ at zero: a read of length 0 is refused, a write of 0 bytes is accepted.
// A write is refused when its length is negative.
void TestLinkClientProxyOps::lengthChecks()
{
    startLink();
    std::unique_ptr<PackageRequestReadData> emptyRead(newRead(0));
    QVERIFY(!m_proxy->SendRequestReadData(emptyRead.get()));

    // A write-data package its constructor refused (length beyond the bytes).
    std::unique_ptr<PackageRequestWriteData> refused(new PackageRequestWriteData(
        QStringLiteral("COM3"), 0xFE, 0, 0, 0, 0, 1, 2, 0, 3000, QString(), false, QByteArray(2, 'a'), 5));
    // The package was given 2 bytes and a length of 5. The constructor cannot return an error, so
    // the negative length is how the send method learns of it.
    QVERIFY(refused->getPackageDataLength() < 0);
    QVERIFY(!m_proxy->SendRequestWriteData(refused.get()));
    QCOMPARE(m_proxy->pendingRequestCount(), 0);

    Completions done;
    PackageRequestWriteData* emptyWrite = newWrite(QByteArray());
    // Watching has to start before the send, as the proxy takes over an accepted package.
    done.watch(emptyWrite);
    QVERIFY(m_proxy->SendRequestWriteData(emptyWrite));
    QCOMPARE(m_proxy->pendingRequestCount(), 1);
    // A package is recorded once.
    QVERIFY(!m_proxy->SendRequestWriteData(emptyWrite));
    QCOMPARE(m_proxy->pendingRequestCount(), 1);
    // The package was offered twice, but the server gets it once.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->window()->copiesOf(10), 1, kWaitMs);
}

// A file that does not exist and one without content are refused alike; a single byte is enough to
// be accepted.
void TestLinkClientProxyOps::writeFileNeedsAFileWithContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("missing") << QByteArray() << false << false;
    QTest::newRow("empty") << QByteArray() << true << false;
    QTest::newRow("with content") << QByteArray("x") << true << true;
}

void TestLinkClientProxyOps::writeFileNeedsAFileWithContent()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QFETCH(bool, accepted);
    startLink();
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("firmware.bin"));
    // The file object ends with this block, which closes the file and writes out its buffer. Kept
    // open, the single byte might not be on disk yet when the package looks at the file.
    if (create) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    auto* package = new PackageRequestWriteFile(QStringLiteral("COM3"), 0xFE, 0, 0, 0, 0, 1, 2, 0, 3000,
                                                QStringLiteral("F"), false, path, 0);
    Completions done;
    done.watch(package);
    // The result depends on the file at the time of the call, and a refused package must not leave
    // an entry in the pending list either.
    QCOMPARE(m_proxy->SendRequestWriteFile(package), accepted);
    QCOMPARE(m_proxy->pendingRequestCount(), accepted ? 1 : 0);
    if (!accepted)
        delete package; // refused: still ours
    else
        QTRY_COMPARE_WITH_TIMEOUT(m_server->window()->copiesOf(11), 1, kWaitMs);
}

// The parameter holds the low 8 bits of the id above 16 bits of time-out. For 7 and 5 that is
// 458752 + 5 = 458757.
void TestLinkClientProxyOps::specialModesSendTheirParameter_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("timeOut");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("parameter");
    QTest::newRow("id 7, time-out 5") << 7 << 5 << 1 << ((7 << 16) + 5);
    // 300 is 256 + 44, so 44 is what remains of the id.
    QTest::newRow("only the low 8 bits of the id") << 300 << 5 << 1 << ((44 << 16) + 5);
    // The largest time-out fills the lower 16 bits without carrying into the id: 65536 + 65535 =
    // 131071.
    QTest::newRow("16-bit time-out") << 1 << 65535 << 1 << ((1 << 16) + 65535);
    // An answer of 0 makes the call return false, yet the message has been sent with its usual
    // parameter.
    QTest::newRow("refused by the server") << 2 << 1000 << 0 << ((2 << 16) + 1000);
}

void TestLinkClientProxyOps::specialModesSendTheirParameter()
{
    QFETCH(int, id);
    QFETCH(int, timeOut);
    QFETCH(int, answer);
    QFETCH(int, parameter);
    startLink();
    m_server->window()->setControlAnswer(answer);
    SpecialPackageRequest request(id, ushort(timeOut));
    // Neither of the two answers used is -7, so the comparison below proves that the result was
    // written.
    int result = -7;
    QCOMPARE(m_proxy->SendStartRequestSpecialPacke(&request, &result), answer == 1);
    QCOMPARE(result, answer);
    result = -7;
    QCOMPARE(m_proxy->SendEndRequestSpecialPacke(&request, &result), answer == 1);
    QCOMPARE(result, answer);

    // Handshakes with code 2 may fall between the two calls and are left out. There is no waiting
    // here because both calls return with the server's answer, so their messages are already
    // recorded.
    QList<ServerControl> special;
    for (const ServerControl& c : m_server->window()->controls()) {
        if (c.code != 2)
            special.append(c);
    }
    QCOMPARE(special.size(), 2);
    // Start is code 15 and end is code 16; both carry the same parameter.
    QCOMPARE(special.at(0).code, 15);
    QCOMPARE(special.at(0).parameter, parameter);
    QCOMPARE(special.at(1).code, 16);
    QCOMPARE(special.at(1).parameter, parameter);
}

// With the registration set by hand the calls get past that check and fail at finding the window.
// The result then becomes -1, unlike the refusal without a registration, which does not touch it.
void TestLinkClientProxyOps::specialModesWithoutServerAnswerMinusOne()
{
    m_proxy = std::make_unique<PaxServerMessageProxy>();
    m_proxy->Initalize();
    m_proxy->setBRegisted(true);
    SpecialPackageRequest request(7, 5);
    int result = 0;
    QVERIFY(!m_proxy->SendStartRequestSpecialPacke(&request, &result));
    QCOMPARE(result, -1);
    result = 0;
    QVERIFY(!m_proxy->SendEndRequestSpecialPacke(&request, &result));
    QCOMPARE(result, -1);
    QVERIFY(!m_proxy->SendChangebaudRate(QStringLiteral("COM1"), PaxServerMessageProxy::baudRate115200));
    // An order is queued and dropped when it cannot be sent.
    QVERIFY(m_proxy->SendRequestOrder(&request));
}

// The port number sits in the top byte and the speed below it. COM12 at the fast speed is
// 201326592 + 1048576 = 202375168.
void TestLinkClientProxyOps::changeBaudRateParameter_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("parameter");
    QTest::newRow("COM12 fast") << QStringLiteral("COM12") << 1 << int((12u << 24) + 1048576u);
    QTest::newRow("COM3 slow") << QStringLiteral("COM3") << 0 << int((3u << 24) + 115200u);
    // Type 1 selects 1048576; 7, which is neither of the two types, gives 115200 just as 0 does.
    QTest::newRow("other type is slow") << QStringLiteral("COM3") << 7 << int((3u << 24) + 115200u);
    // The port number comes out as 0 for this name, so the parameter is the speed alone.
    QTest::newRow("no digits") << QStringLiteral("/dev/ttyUSB0") << 1 << 1048576;
    // 200 shifted by 24 bits does not fit a signed int, so the sum is built unsigned and then
    // cast. The expected value is negative, -938475520, with the same 32 bits.
    QTest::newRow("COM200 fills the top byte") << QStringLiteral("COM200") << 1 << int((200u << 24) + 1048576u);
}

void TestLinkClientProxyOps::changeBaudRateParameter()
{
    QFETCH(QString, port);
    QFETCH(int, type);
    QFETCH(int, parameter);
    startLink();
    QVERIFY(m_proxy->SendChangebaudRate(port, PaxServerMessageProxy::ServerComBaudRateType(type)));
    const ServerControl last = m_server->window()->controls().last();
    QCOMPARE(last.code, 17);
    QCOMPARE(last.parameter, parameter);
    // The same call fails once the server answers 0, so the return value comes from the server and
    // not from the sending alone.
    m_server->window()->setControlAnswer(0);
    QVERIFY(!m_proxy->SendChangebaudRate(port, PaxServerMessageProxy::ServerComBaudRateType(type)));
}

void TestLinkClientProxyOps::deletcPackageTakesOnlyRequestClasses()
{
    PaxServerMessageProxy proxy;
    QVERIFY(!proxy.DeletcPackage(nullptr));

    // This object is on the stack, so a delete would be fatal. The base class alone is not
    // accepted, and the guard shows that the object is still there.
    PackageBase plain;
    QPointer<PackageBase> plainGuard(&plain);
    QVERIFY(!proxy.DeletcPackage(&plain));
    QVERIFY(!plainGuard.isNull());

    // The guard becomes null as soon as the object is destroyed. It is checked without running the
    // event loop, so the deletion has to be immediate and not deferred.
    QPointer<PackageBase> read(newRead(1));
    QVERIFY(proxy.DeletcPackage(read.data()));
    QVERIFY(read.isNull());
    QPointer<PackageBase> write(newWrite(QByteArray(1, 'a')));
    QVERIFY(proxy.DeletcPackage(write.data()));
    QVERIFY(write.isNull());
}

void TestLinkClientProxyOps::unRegisterIsLocal()
{
    // This proxy had no Initalize(), so it has no message window. The call then returns false and
    // leaves the registration as it was.
    PaxServerMessageProxy bare;
    bare.setBRegisted(true);
    QVERIFY(!bare.UnRegister()); // registered but no message window
    QVERIFY(bare.isRegisted());

    startLink();
    QVERIFY(m_proxy->ParseEquipmentTable(tableRecord(QStringLiteral("COM1"), 1, 1, QString(), 256)));
    // Compared again at the end: deregistering clears the proxy's own state and sends no copy to
    // the server.
    const int copies = m_server->window()->copies().size();
    QVERIFY(m_proxy->UnRegister());
    QVERIFY(!m_proxy->isRegisted());
    QVERIFY(m_proxy->equipmentTable().isEmpty());
    // A second call succeeds as well, so callers need not check first whether they are still
    // registered.
    QVERIFY(m_proxy->UnRegister());
    QVERIFY(!m_proxy->isRegisted());
    QCOMPARE(m_server->window()->copies().size(), copies);
}

void TestLinkClientProxyOps::matchRequestFindsPendingSerials()
{
    startLink();
    PackageRequestReadData* request = newRead(1);
    // The silent server keeps this request pending, so its serial number can be looked up.
    QVERIFY(m_proxy->SendRequestReadData(request));
    WndPackageBase record;
    QVERIFY(m_proxy->MatchRequest(uint(request->getSerialNum()), &record));
    // 1000 above the one pending serial matches nothing, and a null record is accepted for such a
    // lookup.
    QVERIFY(!m_proxy->MatchRequest(uint(request->getSerialNum()) + 1000, nullptr));
}

// The shared instance is handed out unopened: the caller still has to call Initalize() and
// Register() on it.
void TestLinkClientProxyOps::processInstanceIsOne()
{
    PaxServerMessageProxy* first = InstanceServer::getInstance();
    QVERIFY(first);
    QCOMPARE(InstanceServer::getInstance(), first);
    QVERIFY(!first->isRegisted());
    QVERIFY(!first->messageClient()); // nothing opened until Initalize()
}

// The order is setter, then environment, then default. The steps below build on one another, so
// the reset calls and the changes to the environment have to stay in this sequence.
void TestLinkClientProxyOps::settingsComeFromSetterEnvironmentOrDefault()
{
    LinkSettings::reset();
    // The environment belongs to the whole process, so the title is kept here and put back at the
    // end for the tests that follow.
    const QByteArray savedTitle = qgetenv("TESSMATE_SERVER_TITLE");
    qunsetenv("TESSMATE_SERVER_TITLE");
    qunsetenv("TESSMATE_LINK_HANDSHAKE_MS");

    const QString fixed = LinkSettings::serverWindowTitle();
    QCOMPARE(fixed, LinkSettings::defaultServerWindowTitle());
    // The default title has the form of a lower-case GUID: hexadecimal groups of 8, 4, 4, 4 and
    // 12.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                .match(fixed)
                .hasMatch());
    QCOMPARE(LinkSettings::sendTickMs(), 50);
    QCOMPARE(LinkSettings::notifyTickMs(), 50);
    QCOMPARE(LinkSettings::handshakeMs(), 30000);
    QCOMPARE(LinkSettings::registerPasses(), 100);
    QCOMPARE(LinkSettings::registerPassMs(), 50);
    QCOMPARE(LinkSettings::timeoutMarginMs(), 2000);

    qputenv("TESSMATE_SERVER_TITLE", "from-environment");
    qputenv("TESSMATE_LINK_HANDSHAKE_MS", "250");
    // The variables take effect without a reset, so they are read when asked for and not
    // remembered from an earlier call.
    QCOMPARE(LinkSettings::serverWindowTitle(), QStringLiteral("from-environment"));
    QCOMPARE(LinkSettings::handshakeMs(), 250);
    qputenv("TESSMATE_LINK_HANDSHAKE_MS", "nonsense");
    // A text that is not a number gives the default of 30000, not 0 and not the 250 read before.
    QCOMPARE(LinkSettings::handshakeMs(), 30000);

    LinkSettings::setServerWindowTitle(QStringLiteral("from-setter"));
    LinkSettings::setHandshakeMs(40);
    QCOMPARE(LinkSettings::serverWindowTitle(), QStringLiteral("from-setter"));
    QCOMPARE(LinkSettings::handshakeMs(), 40);
    // Drops the setter's values but not the environment, which therefore shows through again.
    LinkSettings::reset();
    QCOMPARE(LinkSettings::serverWindowTitle(), QStringLiteral("from-environment"));

    qunsetenv("TESSMATE_LINK_HANDSHAKE_MS");
    // qgetenv() gives a null array for a variable that was not set. Putting that back as an empty
    // value would leave the variable defined, so it is removed instead.
    if (savedTitle.isNull())
        qunsetenv("TESSMATE_SERVER_TITLE");
    else
        qputenv("TESSMATE_SERVER_TITLE", savedTitle);
}

void TestLinkClientProxyOps::timeScaleShortensTheRequestsTimeouts()
{
    LinkSettings::reset();
    qunsetenv("TESSMATE_TIME_SCALE");
    // The scale is applied while the package is built, so each call constructs a new one and
    // reports the time-out under the scale of that moment.
    const auto built = [](int timeout) {
        return PackageRequestReadData(QStringLiteral("COM3"), 0xFE, 0, 0, 0, 0, 0x0200, 0, 0, timeout,
                                      QStringLiteral("t"), 4)
            .getTimeout();
    };
    QCOMPARE(LinkSettings::timeScale(), 1.0);
    QCOMPARE(built(3000), 3000);

    qputenv("TESSMATE_TIME_SCALE", "0.25");
    QCOMPARE(built(3000), 750);
    qputenv("TESSMATE_TIME_SCALE", "nonsense");
    // An unreadable scale counts as 1, so the time-out stays at 3000.
    QCOMPARE(built(3000), 3000);
    LinkSettings::setTimeScale(0.1);
    QCOMPARE(built(3000), 300);
    // 5 times 0.1 is 0.5, which is raised to 1. The values 0 and -1 in the next checks pass
    // unscaled.
    QCOMPARE(built(5), 1); // never 0, which would mean "no time-out"
    QCOMPARE(built(0), 0);
    QCOMPARE(built(-1), -1);
    // A package read back from its text keeps the time-out it was sent with.
    PackageRequestReadData sent(QStringLiteral("COM3"), 0xFE, 0, 0, 0, 0, 0x0200, 0, 0, 3000, QStringLiteral("t"), 4);
    PackageRequestReadData decoded;
    // The text carries 300, already scaled from 3000. Scaling again on reading would give 30, and
    // the two ends would wait for different times.
    QVERIFY(decoded.unPackageRequest(sent.makePackageRequest()));
    QCOMPARE(decoded.getTimeout(), 300);
    // A scale of 0 is not applied: 3000 stays 3000 instead of shrinking to the minimum of 1.
    LinkSettings::setTimeScale(0);
    QCOMPARE(built(3000), 3000);
    LinkSettings::reset();
    qunsetenv("TESSMATE_TIME_SCALE");
}

// The tests share one process and run in the order of their declaration, so a change to settings
// or environment that is not undone reaches the later ones.
QTEST_GUILESS_MAIN(TestLinkClientProxyOps)
#include "tst_linkclient_proxy_ops.moc"
