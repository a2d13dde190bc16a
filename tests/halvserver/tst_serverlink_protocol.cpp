// What HalvServerProvider keeps of the link's contract, seen from client
// windows of the test's own (no proxy): the forms of its notifications,
// package replies and their failures, control codes, several clients,
// server-level notices, cancelling, and its state across a clean exit.

#include "fixtures/ServerLinkSupport.h"

#include "LinkMessageTypes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

#include <memory>

using namespace ServerLink;

namespace {

// Milliseconds allowed for each polling wait below. The QTRY macros return as soon as their
// condition holds, so a generous value costs time only when a test fails.
constexpr int Bound = 20000;

// The rig's table, as the register answer and the connect notices carry it.
const QString Table = QStringLiteral(
    "<Index>0</Index>\n<Kind>sender</Kind>\n<PortName>net#*#10.0.0.2*#*1</PortName>\n<ModuleID>257</ModuleID>\n"
    "<EquipTypeCount>1</EquipTypeCount>\n<FirstSenderSN>SN-7</FirstSenderSN>\n"
    "<MaxCommuPackageSize>1024</MaxCommuPackageSize>,"
    "<Index>1</Index>\n<Kind>videoProcessor</Kind>\n<PortName>COM7</PortName>\n<ModuleID>4355</ModuleID>\n"
    "<EquipTypeCount>1</EquipTypeCount>\n<FirstSenderSN>VP-1</FirstSenderSN>\n"
    "<MaxCommuPackageSize>512</MaxCommuPackageSize>");

// The request object lives just for this call; what stays is its text and, if asked for, its
// serial number, by which the caller finds the reply again.
QString readLine(const QString& port, int deviceType, int card, const QString& tag, int length = 4,
                 int timeout = 3000, int* serial = nullptr)
{
    PackageRequestReadData p(port, 0xFE, 0, uchar(deviceType), 0, ushort(card), 0x0200, 0x0000, 0, timeout, tag,
                             length);
    if (serial)
        *serial = p.getSerialNum();
    return p.makePackageRequest();
}

// The announced length is that of bytes, so the line is consistent as built. A test that needs a
// malformed one edits the finished text, as packageLines_data() does.
QString writeLine(const QString& port, int card, const QByteArray& bytes, int* serial = nullptr)
{
    PackageRequestWriteData p(port, 0xFE, 0, 1, 0, ushort(card), 0x0200, 0x0000, 0, 3000, QStringLiteral("W"), false,
                              bytes, bytes.size());
    if (serial)
        *serial = p.getSerialNum();
    return p.makePackageRequest();
}

// The read-data reply with that serial number, decoded; false when none came.
bool replyWithSerial(const RawClient& client, int serial, PackageRequestReadData* out)
{
    for (const Incoming& in : client.ofType(NotifyTypes::readDataReply)) {
        if (in.text().section(QLatin1Char(','), 0, 0).toInt() == serial) {
            out->unPackageReply(in.text());
            return true;
        }
    }
    return false;
}

} // namespace

// Each test drives a freshly started server process through m_client, a window that collects what
// the server sends back. A request goes out with send(), whose result 1 says merely that the
// server took it; the outcome arrives later as a notification, so the tests poll the collected
// list before they compare. Faults and counts are reached beside the link, through m_server's
// arm(), control() and waiting().
class TestServerLinkProtocol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registerAnswerForm();
    void connectNotices_data();
    void connectNotices();
    void packageLines_data();
    void packageLines();
    void controlCodes_data();
    void controlCodes();
    void specialModeSlot();
    void severalClients();
    void serverNotices_data();
    void serverNotices();
    void cancelAnswersWaitingRequests();
    void stateSurvivesCleanExit_data();
    void stateSurvivesCleanExit();
    void startAfterFailedStart();

private:
    // Asked of m_server at each call and not kept, since a test that restarts the server must
    // reach the new process's window.
    HWND server() const { return m_server.handle(); }
    // The answer is the return value of the synchronous send, so there is nothing to wait for. A 0
    // may be a real answer as well as a send that failed; lastError() tells them apart.
    LRESULT control(int code, qint64 parameter) const
    {
        return SendMessageW(server(), Control, WPARAM(code), LPARAM(parameter));
    }

    Environment m_env;
    ServerProcess m_server;
    std::unique_ptr<RawClient> m_client;
};

void TestServerLinkProtocol::initTestCase()
{
    QVERIFY(m_env.setUp());
}

void TestServerLinkProtocol::init()
{
    // Runs before every data row too. The environment is shared by the whole class and a clean
    // exit saves the rig, so without --reset bytes written by one test could show up in the next.
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    m_client = std::make_unique<RawClient>();
    QVERIFY(m_client->handle() != 0);
}

void TestServerLinkProtocol::cleanup()
{
    m_client.reset();
    m_server.kill();
}

void TestServerLinkProtocol::registerAnswerForm()
{
    QCOMPARE(m_client->send(server(), MessageIDs::registerClient, QString()), LRESULT(1));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->count(), 1, Bound);
    const Incoming in = m_client->received().first();
    QCOMPARE(in.type, int(NotifyTypes::registerReply));
    QCOMPARE(in.dwData, quint64(server()));
    // UTF-8 with exactly one counted terminating zero.
    QVERIFY(in.bytes.endsWith('\0'));
    QCOMPARE(in.bytes.count('\0'), 1);
    // The table itself holds one comma, between its two entries, so the version follows the second
    // comma.
    QCOMPARE(in.text(), Table + QLatin1Char(',') + Version);
}

void TestServerLinkProtocol::connectNotices_data()
{
    QTest::addColumn<int>("messageId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beginType");
    QTest::addColumn<QString>("beginText");
    QTest::addColumn<int>("completeType");
    QTest::addColumn<QString>("completeText");

    // The begin notice repeats the port as it was sent; the complete notice puts the port's
    // PortName and a comma in front of the whole table, not just that port's entry.
    QTest::newRow("one port") << int(MessageIDs::connectController) << PortA
                              << int(NotifyTypes::beginConnectEquipment) << PortA
                              << int(NotifyTypes::completeConnectEquipment)
                              << QStringLiteral("net#*#10.0.0.2*#*1,") + Table;
    QTest::newRow("all ports") << int(MessageIDs::connectAllController) << QString()
                               << int(NotifyTypes::beginConnectAllController) << QString()
                               << int(NotifyTypes::completeConnectAllController) << Table;
}

void TestServerLinkProtocol::connectNotices()
{
    QFETCH(int, messageId);
    QFETCH(QString, text);
    QFETCH(int, beginType);
    QFETCH(QString, beginText);
    QFETCH(int, completeType);
    QFETCH(QString, completeText);

    // No registration goes before this: whoever asks for a connection gets its two notices even
    // so.
    QCOMPARE(m_client->send(server(), messageId, text), LRESULT(1));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->count(), 2, Bound);
    const QVector<Incoming> got = m_client->received();
    QCOMPARE(got.at(0).type, beginType);
    QCOMPARE(got.at(0).text(), beginText);
    QCOMPARE(got.at(1).type, completeType);
    QCOMPARE(got.at(1).text(), completeText);
}

void TestServerLinkProtocol::packageLines_data()
{
    QTest::addColumn<int>("messageId");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("replyType");
    QTest::addColumn<int>("serial");
    QTest::addColumn<int>("packResult");
    QTest::addColumn<QString>("tag");

    int serial = 0;
    const QString good = readLine(PortA, 1, 2, QStringLiteral("屏幕"), 4, 3000, &serial);
    QTest::newRow("read, tag outside Latin-1") << int(MessageIDs::readData) << good << true
                                               << int(NotifyTypes::readDataReply) << serial
                                               << int(PackageResults::ok) << QStringLiteral("屏幕");
    // The serial number can still be read, so the failure is reported to the sender under 4711;
    // the tag was not among the three fields and comes back empty.
    QTest::newRow("too few fields") << int(MessageIDs::readData) << QStringLiteral("4711,COM7,0") << true
                                    << int(NotifyTypes::readDataReply) << 4711 << int(PackageResults::parseFailure)
                                    << QString();
    // Starts from a valid line and spoils one field. The serial number and the tag stay intact, so
    // the parse failure is expected to carry both.
    QStringList fields = writeLine(PortA, 0, QByteArray::fromHex("0102"), &serial).split(QLatin1Char(','));
    fields[17] = QStringLiteral("3"); // announces three bytes, carries two
    QTest::newRow("write, byte count wrong") << int(MessageIDs::writeData) << fields.join(QLatin1Char(',')) << true
                                             << int(NotifyTypes::writeDataReply) << serial
                                             << int(PackageResults::parseFailure) << QStringLiteral("W");
    // Without a serial number there is nothing a client could match a reply to, so none is
    // expected.
    QTest::newRow("no serial number") << int(MessageIDs::readData) << QStringLiteral("garbage") << false << 0 << 0 << 0
                                      << QString();
    QTest::newRow("empty") << int(MessageIDs::writeData) << QString() << false << 0 << 0 << 0 << QString();
}

void TestServerLinkProtocol::packageLines()
{
    QFETCH(int, messageId);
    QFETCH(QString, line);
    QFETCH(bool, answered);
    QFETCH(int, replyType);
    QFETCH(int, serial);
    QFETCH(int, packResult);
    QFETCH(QString, tag);

    QCOMPARE(m_client->send(server(), messageId, line), LRESULT(1));
    // A good request after it: its reply comes last.
    int last = 0;
    // Acts as a marker: once this reply is in, an answer to the line under test would have come
    // too. The unanswered rows can so prove an absence without a fixed delay.
    QCOMPARE(m_client->send(server(), MessageIDs::readData, readLine(PortB, 0, 0, QStringLiteral("Last"), 2, 3000, &last)),
             LRESULT(1));
    PackageRequestReadData lastReply;
    QTRY_VERIFY_WITH_TIMEOUT(replyWithSerial(*m_client, last, &lastReply), Bound);

    const QVector<Incoming> got = m_client->received();
    QCOMPARE(got.size(), answered ? 2 : 1);
    if (!answered)
        return;
    const Incoming in = got.first();
    QCOMPARE(in.type, replyType);
    // Lets the two reply types share the checks below. It points at one of the two locals, so it
    // must not be deleted.
    PackageBase* reply = nullptr;
    PackageRequestReadData read;
    PackageRequestWriteData write;
    if (replyType == NotifyTypes::readDataReply) {
        read.unPackageReply(in.text());
        reply = &read;
    } else {
        QVERIFY(write.unPackageReply(in.text()));
        reply = &write;
    }
    QCOMPARE(reply->getSerialNum(), serial);
    QCOMPARE(int(reply->getPackResult()), packResult);
    QCOMPARE(reply->getTag(), tag);
    // The one row with this result is a read of card 2, so read is filled here. A successful write
    // row would need its own check, as its reply goes into write.
    if (packResult == PackageResults::ok) {
        QCOMPARE(int(reply->getCommResult()), int(CommResults::ok));
        QCOMPARE(read.data(), QByteArray::fromHex("1EFF8040"));
    }
}

void TestServerLinkProtocol::controlCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("parameter");
    QTest::addColumn<qint64>("answer");

    QTest::newRow("handshake") << 2 << qint64(12345) << qint64(1);
    // The parameter packs two values: 12 in the bits from 24 up and 1048576 below them, 202375168
    // in all.
    QTest::newRow("baud rate") << 17 << qint64((12 << 24) + 1048576) << qint64(1);
    QTest::newRow("byte form, supported by this rig") << 18 << qint64(12345) << qint64(5);
    QTest::newRow("option, not supported") << 19 << qint64(12345) << qint64(0);
    QTest::newRow("unknown code") << 99 << qint64(0) << qint64(0);
}

void TestServerLinkProtocol::controlCodes()
{
    QFETCH(int, code);
    QFETCH(qint64, parameter);
    QFETCH(qint64, answer);
    QCOMPARE(qint64(control(code, parameter)), answer);
    QCOMPARE(lastError(), SendError::None);
}

// Code 15 takes the single slot and 16 gives it back; the calls build on each other, so their
// order matters.
void TestServerLinkProtocol::specialModeSlot()
{
    // The id keeps its low 8 bits, placed from bit 16 up, with the timeout added below: (7, 5)
    // gives 458757, and 300 becomes 44, so (300, 5) gives 2883589. A timeout above 65535 would
    // spill into the id.
    const auto parameter = [](int id, int timeout) { return qint64(((id & 0xFF) << 16) + timeout); };
    QCOMPARE(control(15, parameter(7, 5)), LRESULT(1));
    QCOMPARE(control(15, parameter(7, 5)), LRESULT(1));   // re-opened by the same owner
    QCOMPARE(control(15, parameter(300, 5)), LRESULT(0)); // 300 travels as 44: another mode, busy
    // One release is enough after two opens with the same id: opens are not counted, or the next
    // one would be refused.
    QCOMPARE(control(16, parameter(7, 5)), LRESULT(1));
    QCOMPARE(control(15, parameter(300, 5)), LRESULT(1));
    QCOMPARE(control(16, parameter(44, 5)), LRESULT(1));
}

void TestServerLinkProtocol::severalClients()
{
    RawClient other;
    QCOMPARE(m_client->send(server(), MessageIDs::registerClient, QString()), LRESULT(1));
    QCOMPARE(other.send(server(), MessageIDs::registerClient, QString()), LRESULT(1));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->count() + other.count(), 2, Bound);
    QCOMPARE(m_server.control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clients")}}), qint64(2));

    // The same serial number from two clients: each reply goes to its sender.
    PackageRequestReadData mine(PortA, 0xFE, 0, 1, 0, 2, 0x0200, 0, 0, 3000, QStringLiteral("Mine"), 4);
    PackageRequestReadData theirs(PortA, 0xFE, 0, 1, 0, 2, 0x0200, 0, 0, 3000, QStringLiteral("Theirs"), 4);
    // Has to come before makePackageRequest(), which writes the number into the line.
    theirs.setSerialNum(mine.getSerialNum());
    QCOMPARE(m_client->send(server(), MessageIDs::readData, mine.makePackageRequest()), LRESULT(1));
    QCOMPARE(other.send(server(), MessageIDs::readData, theirs.makePackageRequest()), LRESULT(1));
    PackageRequestReadData a;
    PackageRequestReadData b;
    QTRY_VERIFY_WITH_TIMEOUT(replyWithSerial(*m_client, mine.getSerialNum(), &a), Bound);
    QTRY_VERIFY_WITH_TIMEOUT(replyWithSerial(other, mine.getSerialNum(), &b), Bound);
    QCOMPARE(a.getTag(), QStringLiteral("Mine"));
    QCOMPARE(b.getTag(), QStringLiteral("Theirs"));
    QCOMPARE(m_client->ofType(NotifyTypes::readDataReply).size(), 1);
    QCOMPARE(other.ofType(NotifyTypes::readDataReply).size(), 1);

    // A device that stops answering changes the table: every client hears of it.
    QVERIFY(m_server.arm(R"({"kind":"dead","select":{"target":"COM7|0"}})") > 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_client->ofType(NotifyTypes::equipmentChange).size(), 1, Bound);
    QTRY_COMPARE_WITH_TIMEOUT(other.ofType(NotifyTypes::equipmentChange).size(), 1, Bound);
    const QString changed = other.ofType(NotifyTypes::equipmentChange).first().text();
    // COM7 has left the table, so the text is the entry with index 0 alone, with no comma and,
    // unlike the register answer, no version.
    QCOMPARE(changed, Table.section(QLatin1Char(','), 0, 0));
}

void TestServerLinkProtocol::serverNotices_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::newRow("unregister") << "unregister" << int(NotifyTypes::unregistered);
    QTest::newRow("disconnect") << "disconnect" << int(NotifyTypes::disconnected);
    QTest::newRow("register error") << "registerError" << int(NotifyTypes::registerError);
}

void TestServerLinkProtocol::serverNotices()
{
    QFETCH(QString, kind);
    QFETCH(int, type);
    // This client uses the link without registering, to show that the notice goes to registered
    // windows and not to whoever has sent something.
    RawClient unregistered;
    QCOMPARE(unregistered.send(server(), MessageIDs::connectAllController, QString()), LRESULT(1));
    QCOMPARE(m_client->send(server(), MessageIDs::registerClient, QString()), LRESULT(1));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->count(), 1, Bound);
    QTRY_COMPARE_WITH_TIMEOUT(unregistered.count(), 2, Bound);

    // kind goes into the JSON unescaped, so a row must use a plain word without quotes or
    // backslashes.
    const QByteArray fault = QByteArrayLiteral("{\"kind\":\"") + kind.toUtf8() + QByteArrayLiteral("\"}");
    QVERIFY(m_server.arm(fault) > 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_client->ofType(type).size(), 1, Bound);
    // Told once, and no longer registered.
    QCOMPARE(m_server.control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clients")}}), qint64(0));
    QCOMPARE(unregistered.ofType(type).size(), 0);
}

void TestServerLinkProtocol::cancelAnswersWaitingRequests()
{
    // The first request holds port A; two more wait behind it.
    QVERIFY(m_server.arm(R"({"kind":"silence","select":{"tag":"Hold"}})") > 0);
    // The 60000 ms timeout is three times Bound, so this request does not time out during a single
    // wait below. The others may follow only once the rig has taken it up; otherwise the cancel
    // would answer it as well and the final count would be 3.
    QCOMPARE(m_client->send(server(), MessageIDs::readData, readLine(PortA, 1, 0, QStringLiteral("Hold"), 2, 60000)),
             LRESULT(1));
    // The rig's thread takes it up in its own time; until then it waits too.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.waiting(), qint64(0), Bound);
    int w1 = 0;
    int w2 = 0;
    QCOMPARE(m_client->send(server(), MessageIDs::readData, readLine(PortA, 1, 0, QStringLiteral("Wait"), 2, 3000, &w1)),
             LRESULT(1));
    QCOMPARE(m_client->send(server(), MessageIDs::readData, readLine(PortA, 1, 1, QStringLiteral("Wait"), 2, 3000, &w2)),
             LRESULT(1));
    QCOMPARE(m_client->send(server(), MessageIDs::cancelSend, PortA), LRESULT(1));

    PackageRequestReadData first;
    PackageRequestReadData second;
    QTRY_VERIFY_WITH_TIMEOUT(replyWithSerial(*m_client, w1, &first), Bound);
    QTRY_VERIFY_WITH_TIMEOUT(replyWithSerial(*m_client, w2, &second), Bound);
    QCOMPARE(int(first.getCommResult()), int(CommResults::forcedCancel));
    QCOMPARE(int(second.getCommResult()), int(CommResults::forcedCancel));
    // Two and not three: the held request had left the queue, so the cancel gives it no reply.
    QCOMPARE(m_client->ofType(NotifyTypes::readDataReply).size(), 2);
}

void TestServerLinkProtocol::stateSurvivesCleanExit_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("restored") << false << QByteArray::fromHex("A1B2C3");
    QTest::newRow("--reset") << true << QByteArray(3, '\0');
}

void TestServerLinkProtocol::stateSurvivesCleanExit()
{
    QFETCH(bool, reset);
    QFETCH(QByteArray, expected);

    int serial = 0;
    QCOMPARE(m_client->send(server(), MessageIDs::writeData, writeLine(PortA, 1, QByteArray::fromHex("A1B2C3"), &serial)),
             LRESULT(1));
    // The write must be confirmed before the server is told to stop, or the saved state might lack
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(m_client->ofType(NotifyTypes::writeDataReply).size(), 1, Bound);
    // SIGTERM: a clean exit that saves the rig.
    QVERIFY(m_server.terminate());

    // The same environment leads the new process to the state the old one saved. m_client lives on
    // through the restart, so the read goes from the same window to a new server.
    QVERIFY(m_server.start(m_env, reset ? QStringList{QStringLiteral("--reset")} : QStringList()));
    QCOMPARE(m_client->send(server(), MessageIDs::readData,
                            readLine(PortA, 1, 1, QStringLiteral("R"), 3, 3000, &serial)),
             LRESULT(1));
    PackageRequestReadData reply;
    QTRY_VERIFY_WITH_TIMEOUT(replyWithSerial(*m_client, serial, &reply), Bound);
    QCOMPARE(reply.data(), expected);
}

void TestServerLinkProtocol::startAfterFailedStart()
{
    // A program that never tells it is ready (here: waited for with a line it
    // never prints) is not left running to fail the next start as well.
    const QString title = m_env.title() + QStringLiteral("-silent");
    QVERIFY(!m_server.startProgram(QStringLiteral(HALVSERVER_FOREIGN_PEER), {QStringLiteral("--title"), title}, title,
                                   QByteArrayLiteral("never "), 16, 1000));
    // Looked at without waiting: a failed start has to have ended its program by the time it
    // returns.
    QCOMPARE(m_server.process().state(), QProcess::NotRunning);

    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    // A handshake proves more than a start reported as good: the new process answers on the link.
    QCOMPARE(control(2, 1), LRESULT(1));
    QCOMPARE(lastError(), SendError::None);
}

QTEST_GUILESS_MAIN(TestServerLinkProtocol)
#include "tst_serverlink_protocol.moc"
