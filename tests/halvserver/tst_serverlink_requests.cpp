// Requests through the real link: the client proxy in this process,
// HalvServerProvider as a process of its own.

#include "fixtures/ServerLinkSupport.h"

#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"

#include <QRegularExpression>

#include <memory>

using namespace ServerLink;

// Each test hands request objects to m_proxy, which carries them to a separate server process;
// m_done records a Completion for each watched request, and the test polls it. Watch a request
// before sending it, and take what is needed from it first, since the object is gone after
// completion. Tests of the program's printed output run a second, short-lived instance with
// runProgram().
class TestServerLinkRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registerGivesVersionAndTable();
    void readCompletesOnProxyThread();
    void writeThenReadBack_data();
    void writeThenReadBack();
    void duplicateReplyCompletesOnce();
    void printedStateAndLogShowTheWrite();
    void rigSetting_data();
    void rigSetting();

private:
    // HalvServerProvider run to its end with these arguments: its standard output and error.
    static QString runProgram(const QStringList& arguments, QString* errors = nullptr,
                              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    QString logPath() const { return m_env.filePath(QStringLiteral("requests.log")); }

    Environment m_env;
    ServerProcess m_server;
    std::unique_ptr<PaxServerMessageProxy> m_proxy;
    std::unique_ptr<Completions> m_done;
    QObject m_context;
};

void TestServerLinkRequests::initTestCase()
{
    QVERIFY(m_env.setUp());
}

void TestServerLinkRequests::init()
{
    // The recorder is replaced here and not dropped in cleanup(), so while a proxy exists the
    // recorder its requests report to exists as well.
    m_done = std::make_unique<Completions>();
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset"), QStringLiteral("--log"), logPath()}));
    m_proxy = std::make_unique<PaxServerMessageProxy>();
    m_proxy->Initalize();
    QString version;
    // Returns once the answer is in, so the proxy is registered before a test sends its first
    // request.
    QVERIFY(m_proxy->Register(QString(), &version));
}

void TestServerLinkRequests::cleanup()
{
    // The proxy is ended while its server still runs. The check allows for there being no proxy.
    if (m_proxy)
        m_proxy->Terminate();
    m_proxy.reset();
    m_server.kill();
}

void TestServerLinkRequests::registerGivesVersionAndTable()
{
    QString version;
    // A second registration, as init() has made one already: it must succeed again and give the
    // full answer.
    QVERIFY(m_proxy->Register(QString(), &version));
    QCOMPARE(version, Version);
    QCOMPARE(m_proxy->ServerVer(), Version);

    const EquipmentTableMap table = m_proxy->equipmentTable();
    // Ordered by port name, not as in the server's table, where PortA's entry comes first.
    // Comparing the keys also guards the dereferences below, because value() gives an empty
    // pointer for a port that is missing.
    QCOMPARE(table.keys(), (QStringList{PortB, PortA}));
    const EquipmentInfo a = *table.value(PortA);
    // The table's text holds these numbers in decimal: 257 is 0x0101 and 4355, for PortB, is
    // 0x1103.
    QCOMPARE(a.moduleID(), ushort(0x0101));
    QCOMPARE(a.equipTypeCount(), 1);
    QCOMPARE(a.firstSenderSN(), QStringLiteral("SN-7"));
    QCOMPARE(a.maxCommuPackageSize(), 1024u);
    const EquipmentInfo b = *table.value(PortB);
    QCOMPARE(b.moduleID(), ushort(0x1103));
    QCOMPARE(b.equipTypeCount(), 1);
    QCOMPARE(b.firstSenderSN(), QStringLiteral("VP-1"));
    QCOMPARE(b.maxCommuPackageSize(), 512u);
}

void TestServerLinkRequests::readCompletesOnProxyThread()
{
    // Receiving card 2 on output 0 of sending card 0; the rig holds 1E FF 80 40 there.
    auto* read = new PackageRequestReadData(PortA, 0xFE, 0, 1, 0, 2, 0x0200, 0x0000, 0, 3000,
                                            QStringLiteral("ReadCard"), 4);
    int token = 0;
    read->setUserToken(&token);
    const int serial = read->getSerialNum();
    // Becomes null when the request is deleted, which lets the end of the test see that without
    // touching read.
    QPointer<PackageBase> request(read);
    m_done->watch(read, &m_context);
    QVERIFY(m_proxy->SendRequestReadData(read));

    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 1, 15000);
    const Completion c = m_done->all().first();
    // Completion handlers run in the thread the proxy lives in, so what they touch must be fit for
    // that.
    QCOMPARE(c.thread, m_proxy->thread());
    QCOMPARE(c.sender, static_cast<void*>(m_proxy.get()));
    QCOMPARE(c.token, static_cast<void*>(&token));
    QCOMPARE(c.serial, serial);
    QCOMPARE(c.tag, QStringLiteral("ReadCard"));
    QVERIFY(c.readData);
    QCOMPARE(c.comm, int(CommResults::ok));
    QCOMPARE(c.pack, int(PackageResults::ok));
    QCOMPARE(c.ack, 0u);
    QCOMPARE(c.data, QByteArray::fromHex("1EFF8040"));
    // By now the request has been deleted, so a sender gives up ownership with the send and must
    // not delete it too.
    QVERIFY(request.isNull());
}

void TestServerLinkRequests::writeThenReadBack_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("card");
    QTest::addColumn<uint>("address");
    QTest::addColumn<QByteArray>("bytes");

    // Runs from 0xFF down to 0x00, so each byte value occurs once: zeros and commas in the data
    // must get through, and a shift by one place shows.
    QByteArray block(256, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(255 - i);
    QTest::newRow("receiving card") << PortA << 1 << 0 << 1 << 0x02000100u << QByteArray::fromHex("0102030405");
    QTest::newRow("sending card") << PortA << 0 << 0 << 0 << 0x0200003Au << QByteArray::fromHex("C0");
    QTest::newRow("video processor, 256 bytes") << PortB << 0 << 0 << 0 << 0x02200100u << block;
}

void TestServerLinkRequests::writeThenReadBack()
{
    QFETCH(QString, port);
    QFETCH(int, deviceType);
    QFETCH(int, output);
    QFETCH(int, card);
    QFETCH(uint, address);
    QFETCH(QByteArray, bytes);

    // The request takes the address in two halves: 0x02200100 becomes high 0x0220 and low 0x0100.
    const auto high = ushort(address >> 16);
    const auto low = ushort(address & 0xFFFF);
    auto* write = new PackageRequestWriteData(port, 0xFE, 0, uchar(deviceType), uchar(output), ushort(card), high,
                                              low, 0, 3000, QStringLiteral("Write"), false, bytes, bytes.size());
    auto* read = new PackageRequestReadData(port, 0xFE, 0, uchar(deviceType), uchar(output), ushort(card), high, low,
                                            0, 3000, QStringLiteral("Read"), bytes.size());
    m_done->watch(write, &m_context);
    m_done->watch(read, &m_context);
    // One port answers in order: the read follows the write.
    QVERIFY(m_proxy->SendRequestWriteData(write));
    QVERIFY(m_proxy->SendRequestReadData(read));

    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 2, 15000);
    const Completion w = m_done->withTag(QStringLiteral("Write")).value(0);
    const Completion r = m_done->withTag(QStringLiteral("Read")).value(0);
    QCOMPARE(w.comm, int(CommResults::ok));
    QCOMPARE(w.pack, int(PackageResults::ok));
    QCOMPARE(r.comm, int(CommResults::ok));
    QCOMPARE(r.data, bytes);
}

void TestServerLinkRequests::duplicateReplyCompletesOnce()
{
    // The fault is chosen by tag, so the request tagged After gets a single reply. It must be
    // armed before Twice is sent.
    QVERIFY(m_server.arm(R"({"kind":"duplicate","select":{"tag":"Twice"}})") > 0);
    auto* twice = new PackageRequestReadData(PortA, 0xFE, 0, 1, 0, 0, 0x0200, 0, 0, 3000, QStringLiteral("Twice"), 2);
    auto* after = new PackageRequestReadData(PortA, 0xFE, 0, 1, 0, 0, 0x0200, 0, 0, 3000, QStringLiteral("After"), 2);
    const int serial = twice->getSerialNum();
    m_done->watch(twice, &m_context);
    m_done->watch(after, &m_context);
    QVERIFY(m_proxy->SendRequestReadData(twice));
    QVERIFY(m_proxy->SendRequestReadData(after));

    // Replies of one client arrive in order: by the time the later request
    // completes, both copies of the first reply have been handled.
    QTRY_COMPARE_WITH_TIMEOUT(m_done->withTag(QStringLiteral("After")).size(), 1, 15000);
    // The first copy completed the request; the second has to be dropped without a further
    // completion.
    QCOMPARE(m_done->withTag(QStringLiteral("Twice")).size(), 1);
    QCOMPARE(m_done->withTag(QStringLiteral("Twice")).first().comm, int(CommResults::ok));

    QFile log(logPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // Matches at the start of each line, hence the multiline option. The comma after the serial
    // number keeps 12 from also matching 123.
    const QRegularExpression sent(QStringLiteral("^\\S+ out \\S+ 11 %1,").arg(serial),
                                  QRegularExpression::MultilineOption);
    // Without this the test would pass just as well if the server had sent one reply.
    QCOMPARE(text.count(sent), 2);
}

// Blocks until the program ends. The exit code is not passed on, so callers judge by the two
// texts; a program that is killed after 15 seconds leaves whatever it had printed.
QString TestServerLinkRequests::runProgram(const QStringList& arguments, QString* errors,
                                          const QProcessEnvironment& environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(ServerProcess::programPath(), arguments);
    if (!program.waitForFinished(15000)) {
        program.kill();
        program.waitForFinished();
    }
    if (errors)
        *errors = QString::fromUtf8(program.readAllStandardError());
    return QString::fromUtf8(program.readAllStandardOutput());
}

void TestServerLinkRequests::printedStateAndLogShowTheWrite()
{
    // The third card's blob is the description's own: not a change.
    const QString untouched = QStringLiteral(R"("target":"net/10.0.0.2,1|0|0|2")");
    // A separate instance prints the state of the server that m_server runs, found by its title.
    // This is done before the write as well, to show that the unchanged blob is left out from the
    // start.
    const QString before = runProgram({QStringLiteral("--print-state"), QStringLiteral("--title"), m_env.title()});
    QVERIFY2(before.startsWith(QStringLiteral("{\"blobs\": [")), qPrintable(before));
    QVERIFY2(!before.contains(untouched), qPrintable(before));

    auto* write = new PackageRequestWriteData(PortA, 0xFE, 0, 1, 0, 1, 0x0200, 0x0100, 0, 3000,
                                              QStringLiteral("Written"), false, QByteArray::fromHex("0102030405"), 5);
    m_done->watch(write, &m_context);
    QVERIFY(m_proxy->SendRequestWriteData(write));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 1, 15000);
    QCOMPARE(m_done->all().first().comm, int(CommResults::ok));

    const QString state = runProgram({QStringLiteral("--print-state"), QStringLiteral("--title"), m_env.title()});
    // Matched as text, so the order of the keys and the lack of spaces count. The address joins
    // the two halves given in the request: 0x0200 and 0x0100 make 0x02000100.
    const QString written = QStringLiteral(R"({"addr":"0x02000100","hex":"0102030405","target":"net/10.0.0.2,1|0|0|1"})");
    const int flash = state.indexOf(QStringLiteral("\"flash\""));
    QVERIFY2(flash > 0, qPrintable(state));
    // In RAM, not yet saved to flash: it shows once, before the flash part.
    QVERIFY2(state.indexOf(written) > 0 && state.indexOf(written) < flash, qPrintable(state));
    QCOMPARE(state.count(written), 1);
    QVERIFY2(!state.contains(untouched), qPrintable(state));

    const QString log = runProgram({QStringLiteral("--print-log"), QStringLiteral("--title"), m_env.title()});
    QVERIFY2(log.contains(QRegularExpression(QStringLiteral("card=1 addr=0x02000100 len=5 write .* tag=Written"))),
             qPrintable(log));

    // No server of that title: a clear error, not an empty state.
    QString errors;
    // The message goes to standard error while standard output stays empty, so a reader of the
    // output can't take it for a state.
    QVERIFY(runProgram({QStringLiteral("--print-state"), QStringLiteral("--title"), QStringLiteral("no-such-title")},
                       &errors)
                .isEmpty());
    QVERIFY2(errors.contains(QStringLiteral("no server with the title no-such-title")), qPrintable(errors));
}

void TestServerLinkRequests::rigSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("rigFile"); // what the dump's first line names
    QTest::addColumn<QString>("warning");

    // The expected file is just the end of a path, since the folder the rigs are delivered in
    // depends on the installation.
    QTest::newRow("a delivered rig by name") << QStringLiteral("krelay") << QStringLiteral("/rigs/krelay.json") << QString();
    QTest::newRow("a file") << m_env.rigPath() << m_env.rigPath() << QString();
    // A setting that can't be resolved does not stop the program: the default rig is loaded and a
    // warning says so.
    QTest::newRow("an unknown name") << QStringLiteral("nosuch") << QStringLiteral("/rigs/default.json")
                                     << QStringLiteral("there is no rig named \"nosuch\"");
    QTest::newRow("a missing file") << QStringLiteral("/nowhere/rig.json") << QStringLiteral("/rigs/default.json")
                                    << QStringLiteral("there is no rig description /nowhere/rig.json");
}

void TestServerLinkRequests::rigSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, rigFile);
    QFETCH(QString, warning);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set in a copy, so just the child program sees it; the test's own environment and m_server
    // are unaffected.
    environment.insert(QStringLiteral("TESSMATE_RIG"), setting);
    QString errors;
    const QString dump = runProgram({QStringLiteral("--dump")}, &errors, environment);
    const QString first = dump.section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(first.startsWith(QStringLiteral("rig ")) && first.section(QLatin1Char(' '), 1, 1).endsWith(rigFile),
             qPrintable(first + errors));
    if (warning.isEmpty()) {
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
    } else {
        QVERIFY2(errors.contains(warning) && errors.contains(QStringLiteral("the default rig is used")),
                 qPrintable(errors));
    }
    // The unknown name's message lists the rigs there are.
    if (setting == QLatin1String("nosuch"))
        QVERIFY2(errors.contains(QStringLiteral("default, krelay")), qPrintable(errors));
}

QTEST_GUILESS_MAIN(TestServerLinkRequests)
#include "tst_serverlink_requests.moc"
