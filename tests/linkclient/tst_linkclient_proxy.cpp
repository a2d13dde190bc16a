// The road of a request through the server proxy against a stand-in server:
// registration, completion on the proxy's thread, reply matching, and every
// way a request ends without the server's answer.

#include "LinkTestSupport.h"

#include "MessageClient.h"
#include "PaxServerMessageProxy.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace linktest;

class TestLinkClientProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registerGivesVersionAndTable();
    void readCompletesOnProxyThreadWithCallersToken();
    void everyRequestKindCompletesWithItsClass_data();
    void everyRequestKindCompletesWithItsClass();
    void completionMaySendTheNextStep();
    void secondReplyWithSameSerialIsDropped();
    void replyGoesToTheNewestRequestOfItsSerial();
    void registerCancelsPendingAndLateReplyIsDropped();
    void overdueRequestCompletesAsTimedOut();
    void terminateCancelsBeforeReturning();
    void sendWithoutServerCompletesAsSendError();
    void refusedTextIsNotQueued_data();
    void refusedTextIsNotQueued();
    void replyWithWrongLengthIsDeliveredAsParseFailure();
    void broadcastReplyGoesOnlyToBroadcastSignal();
    void highSpeedCarriesABurst();
    void pacedRepliesAreNotifiedOnArrival();
    void normalModeSendsOneCommandPerTick_data();
    void normalModeSendsOneCommandPerTick();
    void proxyOnAThreadOfItsOwn();

private:
    // A proxy registered with a fresh server of a title of its own.
    void startLink();
    void sendReply(int type, const QString& line) { m_server->window()->notify(type, line); }

    QTemporaryDir m_runtime;
    std::unique_ptr<FakeServer> m_server;
    std::unique_ptr<PaxServerMessageProxy> m_proxy;
};

void TestLinkClientProxy::initTestCase()
{
    initProcess(m_runtime);
}

void TestLinkClientProxy::init()
{
    defaultSettings();
    LinkSettings::setServerWindowTitle(uniqueTitle("tst_linkclient_proxy"));
}

void TestLinkClientProxy::cleanup()
{
    if (m_proxy)
        m_proxy->Terminate();
    m_proxy.reset();
    m_server.reset();
}

void TestLinkClientProxy::startLink()
{
    m_server = std::make_unique<FakeServer>(LinkSettings::serverWindowTitle());
    m_proxy = std::make_unique<PaxServerMessageProxy>();
    m_proxy->Initalize();
    QString version;
    QVERIFY(m_proxy->Register(QString(), &version));
}

void TestLinkClientProxy::registerGivesVersionAndTable()
{
    m_server = std::make_unique<FakeServer>(LinkSettings::serverWindowTitle());
    m_server->window()->setRegisterText(tableRecord(QStringLiteral("COM3"), 0x21, 2, QStringLiteral("SN-1"), 512)
                                        + QLatin1Char(',')
                                        + tableRecord(QStringLiteral("COM4"), 7, 1, QString(), 256)
                                        + QStringLiteral(",V2.7.1"));
    m_proxy = std::make_unique<PaxServerMessageProxy>();
    m_proxy->Initalize();

    QString version = QStringLiteral("stale");
    QVERIFY(m_proxy->Register(QStringLiteral("ignored"), &version));
    QCOMPARE(version, QStringLiteral("V2.7.1"));
    QCOMPARE(m_proxy->ServerVer(), QStringLiteral("V2.7.1"));
    QVERIFY(m_proxy->isRegisted());

    const auto table = m_proxy->equipmentTable();
    QCOMPARE(table.keys(), QStringList({QStringLiteral("COM3"), QStringLiteral("COM4")}));
    QCOMPARE(table.value(QStringLiteral("COM3"))->moduleID(), ushort(0x21));
    QCOMPARE(table.value(QStringLiteral("COM3"))->equipTypeCount(), 2);
    QCOMPARE(table.value(QStringLiteral("COM3"))->firstSenderSN(), QStringLiteral("SN-1"));
    QCOMPARE(table.value(QStringLiteral("COM3"))->maxCommuPackageSize(), 512u);

    // The register message: id 0, an empty text that still counts its zero,
    // the client's own window in dwData.
    const ServerCopyData first = m_server->window()->copies().first();
    QCOMPARE(first.id, 0);
    QCOMPARE(first.cbData, 1u);
    QCOMPARE(HWND(first.dwData), m_proxy->messageClient()->OwnWindowHandle());
}

void TestLinkClientProxy::readCompletesOnProxyThreadWithCallersToken()
{
    startLink();
    Completions done;
    int token = 0;
    PackageRequestReadData* request = newRead(3, QStringLiteral("GB"));
    request->setUserToken(&token);
    const int serial = request->getSerialNum();
    done.watch(request);

    QVERIFY(m_proxy->SendRequestReadData(request));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kWaitMs);

    const auto& entry = done.at(0);
    QCOMPARE(entry.thread, m_proxy->thread());
    QCOMPARE(entry.sender, static_cast<void*>(m_proxy.get()));
    QVERIFY(entry.requestAliveInSlot);
    QVERIFY(entry.request.isNull()); // deleted right after the emit
    auto* reply = dynamic_cast<PackageRequestReadData*>(entry.reply);
    QVERIFY(reply);
    QVERIFY(reply != static_cast<PackageBase*>(nullptr));
    QCOMPARE(reply->getSerialNum(), serial);
    QCOMPARE(reply->getUserToken(), static_cast<void*>(&token));
    QCOMPARE(reply->getTag(), QStringLiteral("GB"));
    QVERIFY(reply->isPackageSuccess());
    QCOMPARE(reply->data(), QByteArray("\xA0\xA1\xA2", 3));
    QCOMPARE(m_proxy->pendingRequestCount(), 0);

    // The line the server got is the package's request line, message id 7.
    const ServerCopyData sent = m_server->window()->copies().last();
    QCOMPARE(sent.id, 7);
    QVERIFY(sent.text.startsWith(QString::number(serial) + QStringLiteral(",COM3,1,254,0,1,5,512,1,0,read,3000,GB")));
    QCOMPARE(int(sent.cbData), sent.text.toUtf8().size() + 1);
}

void TestLinkClientProxy::everyRequestKindCompletesWithItsClass_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("messageId");
    QTest::newRow("read file") << 8 << 8;
    QTest::newRow("read memory") << 9 << 9;
    QTest::newRow("write data") << 10 << 10;
    QTest::newRow("write file") << 11 << 11;
    QTest::newRow("write memory") << 12 << 12;
}

void TestLinkClientProxy::everyRequestKindCompletesWithItsClass()
{
    QFETCH(int, kind);
    QFETCH(int, messageId);
    startLink();
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("image.bin"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("0123456789");
    }
    const QString port = QStringLiteral("COM3");
    Completions done;
    PackageBase* request = nullptr;
    bool accepted = false;
    switch (kind) {
    case 8: {
        auto* p = new PackageRequestReadFile(port, 0xFE, 0, 0, 0, 0, 1, 2, 0, 3000, QStringLiteral("T"), 64, file);
        done.watch(p);
        accepted = m_proxy->SendRequestReadFile(p);
        request = p;
        break;
    }
    case 9: {
        auto* p = new PackageRequestReadMemData(port, 0xFE, 0, 0, 0, 0, 1, 2, 0, 3000, QStringLiteral("T"), 64, 128);
        done.watch(p);
        accepted = m_proxy->SendRequestReadMemData(p);
        request = p;
        break;
    }
    case 10: {
        auto* p = newWrite(QByteArray("\x01\x02", 2), QStringLiteral("T"));
        done.watch(p);
        accepted = m_proxy->SendRequestWriteData(p);
        request = p;
        break;
    }
    case 11: {
        auto* p = new PackageRequestWriteFile(port, 0xFE, 0, 0, 0, 0, 1, 2, 0, 3000, QStringLiteral("T"), false, file, 0);
        done.watch(p);
        accepted = m_proxy->SendRequestWriteFile(p);
        request = p;
        break;
    }
    case 12: {
        auto* p = new PackageRequestWriteMemData(port, 0xFE, 0, 0, 0, 0, 1, 2, 0, 3000, QStringLiteral("T"), false, 0, 32);
        done.watch(p);
        accepted = m_proxy->SendRequestWriteMemData(p);
        request = p;
        break;
    }
    }
    QVERIFY(accepted);
    const int serial = request->getSerialNum();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kWaitMs);
    QCOMPARE(m_server->window()->copies().last().id, messageId);
    PackageBase* reply = done.reply(0);
    QCOMPARE(reply->getSerialNum(), serial);
    QVERIFY(reply->isPackageSuccess());
    switch (kind) {
    case 8: QVERIFY(dynamic_cast<PackageRequestReadFile*>(reply)); break;
    case 9: QVERIFY(dynamic_cast<PackageRequestReadMemData*>(reply)); break;
    case 10: QVERIFY(dynamic_cast<PackageRequestWriteData*>(reply)); break;
    case 11: QVERIFY(dynamic_cast<PackageRequestWriteFile*>(reply)); break;
    case 12: QVERIFY(dynamic_cast<PackageRequestWriteMemData*>(reply)); break;
    }
}

void TestLinkClientProxy::completionMaySendTheNextStep()
{
    startLink();
    Completions done;
    QList<QString> tags;
    std::function<void(int)> step = [&](int n) {
        PackageRequestReadData* request = newRead(1, QStringLiteral("step%1").arg(n));
        done.watch(request, [&, n](PackageBase* reply) {
            tags.append(reply->getTag());
            if (n < 3)
                step(n + 1); // from inside the completion, as sequences do
        });
        QVERIFY(m_proxy->SendRequestReadData(request));
    };
    step(1);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, kWaitMs);
    QCOMPARE(tags, QList<QString>({QStringLiteral("step1"), QStringLiteral("step2"), QStringLiteral("step3")}));
}

void TestLinkClientProxy::secondReplyWithSameSerialIsDropped()
{
    startLink();
    m_server->window()->setReplies(FakeServerWindow::Replies::Twice);
    Completions done;
    PackageRequestReadData* first = newRead(1);
    done.watch(first);
    QVERIFY(m_proxy->SendRequestReadData(first));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kWaitMs);

    // Replies are handled in order: once this one is in, the duplicate of
    // the first has been handled too.
    m_server->window()->setReplies(FakeServerWindow::Replies::Answer);
    PackageRequestReadData* marker = newRead(1, QStringLiteral("marker"));
    done.watch(marker);
    QVERIFY(m_proxy->SendRequestReadData(marker));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, kWaitMs);
    QCOMPARE(done.reply(1)->getTag(), QStringLiteral("marker"));
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
}

void TestLinkClientProxy::replyGoesToTheNewestRequestOfItsSerial()
{
    startLink();
    m_server->window()->setReplies(FakeServerWindow::Replies::Silent);
    Completions done;
    PackageRequestReadData* older = newRead(1, QStringLiteral("older"));
    PackageRequestReadData* newer = newRead(1, QStringLiteral("newer"));
    newer->setSerialNum(older->getSerialNum()); // a caller that reuses a number
    done.watch(older);
    done.watch(newer);
    QVERIFY(m_proxy->SendRequestReadData(older));
    QVERIFY(m_proxy->SendRequestReadData(newer));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->window()->copiesOf(7), 2, kWaitMs);

    const QString line = QStringLiteral("%1,COM3,1,254,0,1,5,512,1,0,read,3000,answer,ok,ok,0,1,data,1,9")
                             .arg(older->getSerialNum());
    sendReply(11, line);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kWaitMs);
    QVERIFY(done.at(0).request.isNull());
    QCOMPARE(m_proxy->pendingRequestCount(), 1);
    sendReply(11, line);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, kWaitMs);
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
    QCOMPARE(done.at(0).requestTag, QStringLiteral("newer"));
    QCOMPARE(done.at(1).requestTag, QStringLiteral("older"));
}

void TestLinkClientProxy::registerCancelsPendingAndLateReplyIsDropped()
{
    startLink();
    m_server->window()->setReplies(FakeServerWindow::Replies::Silent);
    Completions done;
    int token = 0;
    PackageRequestReadData* request = newRead(2);
    request->setUserToken(&token);
    const int serial = request->getSerialNum();
    done.watch(request);
    QVERIFY(m_proxy->SendRequestReadData(request));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->window()->copiesOf(7), 1, kWaitMs);

    // The late reply the old registration would have got.
    PackageRequestReadData late(QStringLiteral("COM3"), 0xFE, 0, 1, 1, 5, 0x0200, 0x0001, 0, 3000,
                                QStringLiteral("R"), 2);
    late.setSerialNum(serial);
    late.setData(QByteArray(2, '\x11'));
    const QString lateLine = late.makePackageReply();

    QString version;
    QVERIFY(m_proxy->Register(QString(), &version));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.reply(0)->getSerialNum(), serial);
    QCOMPARE(done.reply(0)->getCommResult(), CommResults::forcedCancel);
    QCOMPARE(done.reply(0)->getUserToken(), static_cast<void*>(&token));
    QVERIFY(!done.reply(0)->isPackageSuccess());
    QVERIFY(done.at(0).request.isNull());

    sendReply(11, lateLine);
    m_server->window()->setReplies(FakeServerWindow::Replies::Answer);
    PackageRequestReadData* marker = newRead(1, QStringLiteral("marker"));
    done.watch(marker);
    QVERIFY(m_proxy->SendRequestReadData(marker));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, kWaitMs);
    QCOMPARE(done.reply(1)->getTag(), QStringLiteral("marker"));
}

void TestLinkClientProxy::overdueRequestCompletesAsTimedOut()
{
    LinkSettings::setTimeoutFloorMs(0);
    LinkSettings::setTimeoutMarginMs(100);
    startLink();
    m_server->window()->setReplies(FakeServerWindow::Replies::Silent);
    Completions done;
    int token = 0;
    PackageRequestReadData* request = newRead(4, QStringLiteral("slow"), 50);
    request->setUserToken(&token);
    const int serial = request->getSerialNum();
    done.watch(request);
    QVERIFY(m_proxy->SendRequestReadData(request));

    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kWaitMs);
    auto* reply = dynamic_cast<PackageRequestReadData*>(done.reply(0));
    QVERIFY(reply);
    QCOMPARE(reply->getSerialNum(), serial);
    QCOMPARE(reply->getCommResult(), CommResults::timeout);
    QCOMPARE(reply->getUserToken(), static_cast<void*>(&token));
    QCOMPARE(reply->getTag(), QStringLiteral("slow"));
    QVERIFY(reply->data().isEmpty());
    QCOMPARE(done.at(0).thread, m_proxy->thread());
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
    QCOMPARE(m_server->window()->copiesOf(7), 1);
}

void TestLinkClientProxy::terminateCancelsBeforeReturning()
{
    startLink();
    m_server->window()->setReplies(FakeServerWindow::Replies::Silent);
    Completions done;
    PackageRequestReadData* sent = newRead(1, QStringLiteral("sent"));
    done.watch(sent);
    QVERIFY(m_proxy->SendRequestReadData(sent));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->window()->copiesOf(7), 1, kWaitMs);
    PackageRequestWriteData* queued = newWrite(QByteArray(1, 'x'), QStringLiteral("queued"));
    done.watch(queued);
    QVERIFY(m_proxy->SendRequestWriteData(queued));

    m_proxy->Terminate();
    QCOMPARE(done.count(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(done.reply(i)->getCommResult(), CommResults::forcedCancel);
        QVERIFY(done.at(i).request.isNull());
    }
    QVERIFY(dynamic_cast<PackageRequestWriteData*>(done.reply(1)));
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
    QVERIFY(m_proxy->equipmentTable().isEmpty());

    // Terminated: nothing is accepted that would never leave, and a second
    // Terminate() has nothing left to do.
    PackageRequestReadData* late = newRead(1);
    QVERIFY(!m_proxy->SendRequestReadData(late));
    delete late;
    m_proxy->Terminate();
    QCOMPARE(done.count(), 2);
}

void TestLinkClientProxy::sendWithoutServerCompletesAsSendError()
{
    m_proxy = std::make_unique<PaxServerMessageProxy>();
    m_proxy->Initalize();
    m_proxy->setBRegisted(true); // as if the server had gone right after registering

    QVERIFY(!m_proxy->messageClient()->SendCopyDataText(4, QString()));

    Completions done;
    int token = 0;
    PackageRequestWriteData* request = newWrite(QByteArray("ab", 2));
    request->setUserToken(&token);
    done.watch(request);
    QVERIFY(m_proxy->SendRequestWriteData(request));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kWaitMs);
    QCOMPARE(done.reply(0)->getPackResult(), PackageResults::sendError);
    QCOMPARE(done.reply(0)->getUserToken(), static_cast<void*>(&token));
    QVERIFY(!done.reply(0)->isPackageSuccess());
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
}

void TestLinkClientProxy::refusedTextIsNotQueued_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("path");
    QTest::newRow("comma in tag") << QStringLiteral("a,b") << QString();
    QTest::newRow("port escape in tag") << QStringLiteral("a*#*b") << QString();
    QTest::newRow("slash escape in tag") << QStringLiteral("#*#") << QString();
    QTest::newRow("comma in path") << QStringLiteral("ok") << QStringLiteral("/tmp/a,b.bin");
    QTest::newRow("escape in path") << QStringLiteral("ok") << QStringLiteral("/tmp/a#*#b.bin");
}

void TestLinkClientProxy::refusedTextIsNotQueued()
{
    QFETCH(QString, tag);
    QFETCH(QString, path);
    startLink();
    const int before = m_server->window()->copies().size();
    std::unique_ptr<PackageBase> package;
    bool accepted;
    if (path.isEmpty()) {
        auto* p = newRead(2, tag);
        package.reset(p);
        accepted = m_proxy->SendRequestReadData(p);
    } else {
        auto* p = new PackageRequestReadFile(QStringLiteral("COM3"), 0xFE, 0, 0, 0, 0, 1, 2, 0, 3000, tag, 16, path);
        package.reset(p);
        accepted = m_proxy->SendRequestReadFile(p);
    }
    QVERIFY(!accepted);
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
    QVERIFY(!m_proxy->MatchRequest(uint(package->getSerialNum()), nullptr));

    // Nothing of it left: the next request is the next line the server sees.
    Completions done;
    PackageRequestReadData* marker = newRead(1, QStringLiteral("marker"));
    done.watch(marker);
    QVERIFY(m_proxy->SendRequestReadData(marker));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kWaitMs);
    QCOMPARE(m_server->window()->copies().size(), before + 1);
    // The refused package is still the caller's (the unique_ptr frees it).
}

void TestLinkClientProxy::replyWithWrongLengthIsDeliveredAsParseFailure()
{
    startLink();
    m_server->window()->setReplies(FakeServerWindow::Replies::Silent);
    Completions done;
    PackageRequestReadData* request = newRead(4);
    const int serial = request->getSerialNum();
    done.watch(request);
    QVERIFY(m_proxy->SendRequestReadData(request));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->window()->copiesOf(7), 1, kWaitMs);

    // Announces 4 bytes, carries 3.
    const QString line = QStringLiteral("%1,COM3,1,254,0,1,5,512,1,0,read,3000,R,ok,ok,0,4,data,4,1/2/3").arg(serial);
    sendReply(11, line);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kWaitMs);
    QCOMPARE(done.reply(0)->getSerialNum(), serial);
    QCOMPARE(done.reply(0)->getPackResult(), PackageResults::parseFailure);
    QVERIFY(!done.reply(0)->isPackageSuccess());
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
}

void TestLinkClientProxy::broadcastReplyGoesOnlyToBroadcastSignal()
{
    startLink();
    m_server->window()->setReplies(FakeServerWindow::Replies::Silent);
    Completions done;
    PackageRequestWriteData* request = newWrite(QByteArray("\x05\x06", 2), QStringLiteral("B"));
    done.watch(request);
    QVERIFY(m_proxy->SendRequestWriteData(request));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->window()->copiesOf(10), 1, kWaitMs);
    const QString line = request->makePackageReply();

    int broadcasts = 0;
    bool wasWriteData = false;
    QByteArray data;
    int serial = 0;
    connect(m_proxy.get(), &IPaxServerBaseProxy::BroadcastRecvedReplyEvent, this,
            [&](void*, CompletePackageRequestEventArgs* args) {
                ++broadcasts;
                auto* reply = dynamic_cast<PackageRequestWriteData*>(args->package());
                wasWriteData = reply != nullptr;
                if (reply) {
                    data = reply->data();
                    serial = reply->getSerialNum();
                }
            });
    sendReply(18, line + QStringLiteral(",14"));
    sendReply(18, QStringLiteral("no type here")); // dropped
    QTRY_COMPARE_WITH_TIMEOUT(broadcasts, 1, kWaitMs);
    QVERIFY(wasWriteData);
    QCOMPARE(data, QByteArray("\x05\x06", 2));
    QCOMPARE(serial, request->getSerialNum());

    // Not matched: the request still waits for its own reply.
    QCOMPARE(done.count(), 0);
    QCOMPARE(m_proxy->pendingRequestCount(), 1);
    sendReply(14, line);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kWaitMs);
    QCOMPARE(broadcasts, 1);
}

void TestLinkClientProxy::highSpeedCarriesABurst()
{
    startLink();
    m_proxy->IsHighSpeed(true);
    Completions done;
    constexpr int kBurst = 60;
    for (int i = 0; i < kBurst; ++i) {
        PackageRequestWriteData* request = newWrite(QByteArray(1, char(i)), QString::number(i));
        done.watch(request);
        QVERIFY(m_proxy->SendRequestWriteData(request));
    }
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), kBurst, kWaitMs);
    for (int i = 0; i < kBurst; ++i)
        QCOMPARE(done.reply(i)->getTag(), QString::number(i)); // in the order sent
    m_proxy->IsHighSpeed(false);

    // Back to paced ticks, the link still works.
    PackageRequestReadData* after = newRead(1);
    done.watch(after);
    QVERIFY(m_proxy->SendRequestReadData(after));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), kBurst + 1, kWaitMs);
}

// In the paced mode a reply is handed on when it arrives, not at the notify
// worker's next tick, while the sends still leave one per send tick. The
// notify tick is made far longer than the wait for the replies, so that
// waiting for it would show.
void TestLinkClientProxy::pacedRepliesAreNotifiedOnArrival()
{
    constexpr int kNotifyTickMs = 10 * kWaitMs;
    constexpr int kSendTickMs = 150;
    constexpr int kRequests = 4;
    LinkSettings::setNotifyTickMs(kNotifyTickMs);
    LinkSettings::setSendTickMs(kSendTickMs);
    startLink();
    Completions done;
    QList<qint64> completedAt;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kRequests; ++i) {
        PackageRequestReadData* request = newRead(1, QString::number(i));
        done.watch(request, [&](PackageBase*) { completedAt.append(clock.elapsed()); });
        QVERIFY(m_proxy->SendRequestReadData(request));
    }
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), kRequests, kWaitMs);
    for (int i = 0; i < kRequests; ++i) {
        QVERIFY(done.reply(i)->isPackageSuccess());
        QCOMPARE(done.reply(i)->getTag(), QString::number(i));
    }
    // One line per send tick: the replies come about a tick apart, never in
    // one burst.
    QStringList times;
    for (qint64 ms : qAsConst(completedAt))
        times << QString::number(ms);
    QVERIFY2(completedAt.last() - completedAt.first() >= (kRequests - 1) * kSendTickMs * 8 / 10,
             qPrintable(times.join(QLatin1Char(','))));
}

void TestLinkClientProxy::normalModeSendsOneCommandPerTick_data()
{
    QTest::addColumn<bool>("chained");
    QTest::addColumn<int>("slowEvery");
    QTest::newRow("each completion sends the next step") << true << 0;
    QTest::newRow("a queue sent at once") << false << 0;
    // The proxy's thread stays in the send while the server takes its time:
    // ticks that came meanwhile must not go out back to back.
    QTest::newRow("a server slow to take some commands") << false << 7;
}

// Measured where the hardware would feel it: the server's own receive
// times. A lower bound on the gaps, which no load can break.
void TestLinkClientProxy::normalModeSendsOneCommandPerTick()
{
    QFETCH(bool, chained);
    QFETCH(int, slowEvery);
    constexpr int kTickMs = 50;
    constexpr int kTimerSlackMs = 1;
    constexpr int kCommands = 36;
    LinkSettings::setSendTickMs(kTickMs);
    startLink();
    const int before = m_server->window()->copies().size();
    m_server->window()->setSlowTake(slowEvery, 3 * kTickMs);

    Completions done;
    std::function<void(int)> send = [&](int i) {
        PackageRequestWriteData* request = newWrite(QByteArray(1, char(i)), QString::number(i));
        done.watch(request, [&, i](PackageBase*) {
            if (chained && i + 1 < kCommands)
                send(i + 1);
        });
        QVERIFY(m_proxy->SendRequestWriteData(request));
    };
    if (chained) {
        send(0);
    } else {
        for (int i = 0; i < kCommands; ++i)
            send(i);
    }
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), kCommands, kWaitMs * 3);

    const QList<ServerCopyData> copies = m_server->window()->copies().mid(before);
    QCOMPARE(copies.size(), kCommands);
    QStringList gaps;
    qint64 least = std::numeric_limits<qint64>::max();
    for (int i = 0; i < kCommands; ++i) {
        QCOMPARE(done.reply(i)->getTag(), QString::number(i));
        if (i == 0)
            continue;
        const qint64 gapUs = (copies.at(i).receivedNs - copies.at(i - 1).receivedNs) / 1000;
        least = qMin(least, gapUs);
        gaps << QString::number(gapUs);
    }
    QVERIFY2(least >= (kTickMs - kTimerSlackMs) * 1000,
             qPrintable(QStringLiteral("gaps in us: ") + gaps.join(QLatin1Char(','))));
}

void TestLinkClientProxy::proxyOnAThreadOfItsOwn()
{
    // As the plug-in runs it: the proxy lives on a thread of its own, the
    // main thread initialises it, registers and sends.
    m_server = std::make_unique<FakeServer>(LinkSettings::serverWindowTitle());
    QThread proxyThread;
    proxyThread.start();
    auto* proxy = new PaxServerMessageProxy;
    proxy->moveToThread(&proxyThread);
    proxy->Initalize();
    QString version;
    QVERIFY(proxy->Register(QString(), &version));
    QCOMPARE(version, QStringLiteral("V1.0"));

    Completions done;
    PackageRequestReadData* answered = newRead(2, QStringLiteral("answered"));
    done.watch(answered, {}, Qt::DirectConnection);
    QVERIFY(proxy->SendRequestReadData(answered));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kWaitMs);
    QCOMPARE(done.at(0).thread, &proxyThread);
    QVERIFY(done.reply(0)->isPackageSuccess());

    // Cancelled from the main thread, completed on the proxy's.
    m_server->window()->setReplies(FakeServerWindow::Replies::Silent);
    PackageRequestReadData* dropped = newRead(2, QStringLiteral("dropped"));
    done.watch(dropped, {}, Qt::DirectConnection);
    QVERIFY(proxy->SendRequestReadData(dropped));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->window()->copiesOf(7), 2, kWaitMs);
    proxy->Terminate();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, kWaitMs);
    QCOMPARE(done.at(1).thread, &proxyThread);
    QCOMPARE(done.reply(1)->getCommResult(), CommResults::forcedCancel);
    QCOMPARE(done.at(1).requestTag, QStringLiteral("dropped"));

    QMetaObject::invokeMethod(proxy, [proxy] { delete proxy; }, Qt::BlockingQueuedConnection);
    proxyThread.quit();
    proxyThread.wait();
}

QTEST_GUILESS_MAIN(TestLinkClientProxy)
#include "tst_linkclient_proxy.moc"
