// The program on a full disk: the language run ("Tessmate e") that cannot
// store the language says so and ends with a failure, and config.cfg keeps
// every byte it had.
#include "../../fixtures/FullDisk.h"
#include "MainTestSupport.h"

#include <QtTest>

class TestMainFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MainTest::setUpProcess(&m_runtime)); }
    void languageRunKeepsTheConfiguration();

private:
    QTemporaryDir m_runtime;
};

void TestMainFullDisk::languageRunKeepsTheConfiguration()
{
    FullDisk disk;
    QVERIFY(disk.isValid());
    MainTest::Run run;
    QVERIFY(run.isValid());
    const QString configFolder = disk.filePath(QStringLiteral("Tessmate") + AppConstants::DatasFolder);
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    QVERIFY(manager->loadSystemConfig(AppConstants::ConfigFile, configFolder));
    manager->getSystemConfig()->setLangType(AppConstants::LangZhCN);
    manager->getSystemConfig()->addRecentProject(QStringLiteral("/projects/hall.srcx"));
    QVERIFY(manager->writeSystemConfig(AppConstants::ConfigFile, configFolder));
    const QString config = configFolder + QLatin1Char('/') + AppConstants::ConfigFile;
    const QByteArray before = FullDisk::bytesOf(config);

    QProcessEnvironment env = run.environment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), disk.path());
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setProcessEnvironment(env);
    // The program inherits the full disk (or the file size limit).
    disk.fill();
    program.start(QStringLiteral(TESSMATE_PROGRAM), {QStringLiteral("e")});
    const bool ended = program.waitForFinished(MainTest::ProcessBoundMs);
    disk.release();
    QVERIFY(ended);
    const QByteArray output = program.readAll();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() != 0, output.constData());
    QVERIFY2(output.contains("config.cfg"), output.constData());
    QCOMPARE(FullDisk::bytesOf(config), before);
}

QTEST_MAIN(TestMainFullDisk)
#include "tst_main_fulldisk.moc"
