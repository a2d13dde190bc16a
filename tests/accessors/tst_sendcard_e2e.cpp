// The sending-card accessor through the real link: the client proxy on a
// thread of its own, HalvServerProvider as a process of its own.

#include "SendCardBench.h"
#include "fixtures/ServerLinkSupport.h"

#include <cmath>

using namespace SendCardTest;

// The environment, server, link and accessor are built once and shared by both tests. Qt Test runs
// the slots in declaration order, and that order matters: the first test expects the untouched
// fixture and a first report, and the second overwrites the EDID.
class TestSendCardE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void edidReadThroughTheServer();
    void edidWriteThroughTheServerReadsBack();

private:
    // Compares the total number of reports since the start, not new ones, so later callers add to
    // a count taken beforehand. The wait runs the event loop, without which completions queued
    // into this thread would never be delivered.
    bool waitReports(int n) { return QTest::qWaitFor([&] { return m_reports.count() >= n; }, Bound); }

    ServerLink::Environment m_env;
    ServerLink::ServerProcess m_server;
    ServerLink::ProxyOnThread m_link;
    std::unique_ptr<SendCardAccessor> m_accessor;
    Reports m_reports;
    // Gives the connection below a receiver in the test's thread, so the lambda touches m_reports
    // there.
    QObject m_context;
};

void TestSendCardE2e::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_env.writeRig(rigText(fixturePath())));
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));

    // Write completions are blocking-queued into this thread, so the proxy
    // emits them from its own.
    QVERIFY(m_link.start());
    QVERIFY(m_link.proxy()->EquipmentTable().contains(Port));

    m_accessor = std::make_unique<SendCardAccessor>(m_link.proxy());
    m_accessor->setWriteDevice(device(0));
    connect(m_accessor.get(), &HardwareInteractBase::OnNotifyCompletedEvent, &m_context,
            [this](ResultDataBase* result) { m_reports.take(result); });
}

void TestSendCardE2e::cleanupTestCase()
{
    // The link stops first, so the proxy's thread no longer runs when the accessor is destroyed.
    // The server goes last.
    m_link.stop();
    m_accessor.reset();
    m_server.kill();
}

void TestSendCardE2e::edidReadThroughTheServer()
{
    m_accessor->ReadEDIDInfo();
    QVERIFY(waitReports(1));
    const Report r = m_reports.last();
    QCOMPARE(r.kind, int(ResultSuccess));
    QCOMPARE(r.flags, QList<int>{EdidRead});
    const SenderDataInfo info = m_accessor->SendCardDataInfo();
    QCOMPARE(info.activeWidth, 1920);
    QCOMPARE(info.activeHeight, 1080);
    QCOMPARE(info.refreshRate, 60.0);
    QCOMPARE(m_accessor->storedEDID(), fixtureEdid());
}

void TestSendCardE2e::edidWriteThroughTheServerReadsBack()
{
    const int before = m_reports.count();
    SenderDataInfo info;
    info.activeWidth = 1280;
    info.activeHeight = 720;
    info.refreshRate = 50.0;
    m_accessor->setSendCardDataInfo(info);
    m_accessor->SetEDID();
    QVERIFY(waitReports(before + 1));
    QCOMPARE(m_reports.last().kind, int(ResultSuccess));
    QCOMPARE(m_reports.last().flags, QList<int>{EdidWritten});
    QVERIFY(m_reports.last().isWrite);

    // Clears the values just written, so that what is compared below must come from the read.
    m_accessor->setSendCardDataInfo(SenderDataInfo());
    m_accessor->ReadEDIDInfo();
    QVERIFY(waitReports(before + 2));
    QCOMPARE(m_reports.last().kind, int(ResultSuccess));
    const SenderDataInfo back = m_accessor->SendCardDataInfo();
    QCOMPARE(back.activeWidth, 1280);
    QCOMPARE(back.activeHeight, 720);
    QVERIFY2(std::fabs(back.refreshRate - 50.0) < 0.01, qPrintable(QString::number(back.refreshRate)));
    const QByteArray edid = m_accessor->storedEDID();
    QCOMPARE(edid.mid(54, 8).toHex(), QByteArray("4f17001851d02d20"));
    QCOMPARE(edid.left(54), fixtureEdid().left(54));
    // Bytes 62 to 126 must be unchanged. Byte 127 is left out because it is the checksum of the
    // first EDID block and follows the new timing.
    QCOMPARE(edid.mid(62, 65), fixtureEdid().mid(62, 65));
    QCOMPARE(edid.mid(128), fixtureEdid().mid(128));
    // One report for the write and one for the read, with none left over.
    QCOMPARE(m_reports.count(), before + 2);
}

QTEST_GUILESS_MAIN(TestSendCardE2e)
#include "tst_sendcard_e2e.moc"
