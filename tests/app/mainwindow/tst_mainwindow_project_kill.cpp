// A save killed half-way: a helper program saves a big project over its
// own archive again and again and is sent SIGKILL; the archive on disk is
// the earlier one, whole and openable, every time.

#include "ModalTranscript.h"
#include "ProjectTestSupport.h"
#include "shell/ShellTestSupport.h"

#include <QtTest>

#include <csignal>

using namespace projecttest;

class TestMainWindowProjectKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedSaveLeavesTheEarlierArchive();

private:
    QTemporaryDir m_config;
};

void TestMainWindowProjectKill::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_config.isValid());
    QVERIFY(ribbon::freshSystemConfig(m_config));
    loadFixtureCapabilities();
}

void TestMainWindowProjectKill::cleanupTestCase()
{
    SystemConfigManager::deleteInstance();
    DeviceCapabilityCollection::deleteInstance();
}

void TestMainWindowProjectKill::killedSaveLeavesTheEarlierArchive()
{
    // A big project (10,000 cabinets: a save takes a while), saved once in
    // this process.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString archive = folder.path() + QStringLiteral("/big.srcx");
    {
        MainWindow builder(nullptr);
        shelltest::ModalRecorder answers(1);
        QString why;
        QVERIFY2(buildProject(&builder, folder.path(), QStringLiteral("big"), 100, 100, &why), qPrintable(why));
        QVERIFY(builder.saveProjectFile());
    }
    const QStringList names = entryNames(archive);
    QVERIFY(names.contains(QStringLiteral("SceneInfo_1.xml")));

    for (int delayMs : {100, 400, 900}) {
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ModalTranscript::Variable), folder.path() + QStringLiteral("/modal.txt"));
        helper.setProcessEnvironment(environment);
        helper.start(QStringLiteral(SAVE_HELPER), {archive});
        QVERIFY(helper.waitForStarted(10000));
        // Past the open and into the saves, then killed at some point of one.
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        while (said.count("saving") < 2 && waited.elapsed() < 60000 && helper.state() == QProcess::Running) {
            helper.waitForReadyRead(200);
            said += helper.readAllStandardOutput();
        }
        QVERIFY2(said.count("saving") >= 2, said.constData());
        QTest::qWait(delayMs);
        ::kill(pid_t(helper.processId()), SIGKILL);
        QVERIFY(helper.waitForFinished(10000));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        // A kill while packing leaves the half-written temporary file beside
        // the archive, never in its place.
        const QStringList leftovers =
            QDir(folder.path()).entryList({QStringLiteral(".big.srcx.*")}, QDir::Files | QDir::Hidden);
        qInfo("killed after %d ms; half-written archives beside the target: %d", delayMs, int(leftovers.size()));
        for (const QString& leftover : leftovers)
            QFile::remove(folder.filePath(leftover));

        QCOMPARE(ProjectArchive::verify(archive), ProjectArchive::Error::None);
        QCOMPARE(entryNames(archive), names);
        MainWindow reader(nullptr);
        shelltest::ModalRecorder answers(1);
        QVERIFY2(reader.loadProjectArchive(archive), qPrintable(reader.lastProjectError()));
        QCOMPARE(reader.sceneViews().first()->getScreenScene()->cabinetsInScene().size(), 10000);
    }
}

QTEST_MAIN(TestMainWindowProjectKill)
#include "tst_mainwindow_project_kill.moc"
