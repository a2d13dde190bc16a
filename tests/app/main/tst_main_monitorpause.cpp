// A main program killed while the monitor server was paused: the next start
// of the main program resumes it; a later start that only meets the running
// instance leaves that instance's pause alone.

#include "fixtures/MainTestSupport.h"

#include "MonitorConfig.h"

#include <QFileInfo>
#include <QProcess>

// Writes the stop command into the monitor's configuration file, starts the main program and reads
// the file back, once with no other instance and once with one running. The command is read while
// the processes are still as the start left them, and is compared only after they have ended.
class TestMainMonitorPause : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startEndsAPauseLeftBehind_data();
    void startEndsAPauseLeftBehind();

private:
    QTemporaryDir m_runtime;
};

namespace {

// Gives the file's whole content, or an empty array if it cannot be opened, which matches neither
// expected command.
QByteArray pauseCommand()
{
    QFile file(MonitorConfig::getMonitorConfigFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestMainMonitorPause::initTestCase()
{
    QVERIFY(QFileInfo(QStringLiteral(TESSMATE_PROGRAM)).isExecutable());
    QVERIFY(MainTest::setUpProcess(&m_runtime));
}

void TestMainMonitorPause::startEndsAPauseLeftBehind_data()
{
    QTest::addColumn<bool>("anotherInstanceRuns");
    QTest::addColumn<QByteArray>("afterStart");
    QTest::newRow("first instance") << false << QByteArray("ResumeMonitorDataSend");
    QTest::newRow("later start") << true << QByteArray("StopMonitorDataSend");
}

void TestMainMonitorPause::startEndsAPauseLeftBehind()
{
    QFETCH(bool, anotherInstanceRuns);
    QFETCH(QByteArray, afterStart);
    MainTest::Run run;
    QVERIFY(run.isValid());
    QVERIFY(run.storeLanguage(QStringLiteral("中文(zh-cn)")));

    QProcess first;
    QByteArray firstOutput;
    if (anotherInstanceRuns) {
        QVERIFY2(run.startFirstInstance(&first, &firstOutput), firstOutput.constData());
    }
    // Written once the other instance is up and before the start under test, so a change found
    // later comes after that instance's own start.
    QVERIFY(MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(),
                                              QStringLiteral("StopMonitorDataSend")));

    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    bool reached = false;
    // A later start ends by itself, so its exit code 0 is awaited. A first instance stays open and
    // is ready when its start window line appears.
    if (anotherInstanceRuns) {
        reached = run.run({}, &output) == 0;
    } else {
        run.start(&program, {});
        reached = MainTest::waitForLine(&program, "start window shown", &output);
    }
    const QByteArray command = pauseCommand();
    program.kill();
    program.waitForFinished(5000);
    // In the "first instance" row this process was never started, and both calls then do nothing.
    first.kill();
    first.waitForFinished(5000);
    // Only the start that went through to its window leaves a server to end.
    if (!anotherInstanceRuns) {
        QVERIFY(MainTest::quitServer());
        QTRY_VERIFY_WITH_TIMEOUT(!MainTest::serverRunning(), 10000);
    }

    QVERIFY2(reached, output.right(4000).constData());
    QCOMPARE(command, afterStart);
}

QTEST_MAIN(TestMainMonitorPause)
#include "tst_main_monitorpause.moc"
