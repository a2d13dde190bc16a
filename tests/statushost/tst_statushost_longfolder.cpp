// The monitor server and the communication server under a runtime folder
// of some 150 characters, longer than a local socket's address holds (108
// bytes): both start, the monitor server links to the communication server
// and serves a full model, the limit named in its log.

#include "fixtures/StatusHostTestSupport.h"

#include <memory>

using namespace StatusHostTest;

class TestStatusHostLongFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void linksWorkUnderALongRuntimeFolder();

private:
    QTemporaryDir m_base;
    std::unique_ptr<Programs> m_programs;
};

void TestStatusHostLongFolder::initTestCase()
{
    QVERIFY(m_base.isValid());
    // The fixture's folders (the runtime folder too) are made in TMPDIR.
    QString base = m_base.path();
    while (base.size() < 120)
        base += QStringLiteral("/a-folder-of-a-long-name");
    QVERIFY(QDir().mkpath(base));
    qputenv("TMPDIR", QFile::encodeName(base));
    m_programs = std::make_unique<Programs>();
    const bool started = m_programs->start();
    QVERIFY2(started, m_programs->host.output().constData());
}

void TestStatusHostLongFolder::cleanupTestCase()
{
    if (m_programs)
        m_programs->stop();
}

void TestStatusHostLongFolder::linksWorkUnderALongRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QVERIFY2(runtime.size() > 108, runtime.constData());
    Client client;
    QVERIFY(client.connectToHost());
    client.send(Cmd_ScreenData);
    QVERIFY2(client.waitFor(Cmd_ScreenData, 1, 30000), m_programs->host.output().constData());
    const Answer answer = client.answersOf(Cmd_ScreenData).last();
    QCOMPARE(answer.ack, 0);
    // The rig's six cabinets, read through the communication server.
    const QList<ScreenSummary> screens = screensOf(answer);
    QCOMPARE(screens.size(), 1);
    QCOMPARE(screens.first().online, 6);
    QVERIFY2(m_programs->host.output().contains("too long for a local socket"), m_programs->host.output().constData());
}

QTEST_MAIN(TestStatusHostLongFolder)
#include "tst_statushost_longfolder.moc"
