// A save killed half-way: a helper program saves a big project over its
// own archive again and again and is sent SIGKILL; the archive on disk is
// the earlier one, whole and openable, every time.

#include "fixtures/ModalTranscript.h"
#include "fixtures/ProjectTestSupport.h"
#include "fixtures/ShellTestSupport.h"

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

    // The temporary archive the save packs beside the target: its size, -1
    // while there is none.
    const auto packed = [&folder] {
        qint64 bytes = -1;
        const QFileInfoList found
            = QDir(folder.path()).entryInfoList({QStringLiteral(".big.srcx.*")}, QDir::Files | QDir::Hidden);
        for (const QFileInfo& file : found)
            bytes = qMax(bytes, file.size());
        return bytes;
    };
    // Where in a save the kill comes: as it starts (the records are being
    // written), once its temporary archive exists, once that holds half of
    // the archive's bytes.
    const qint64 archiveBytes = QFileInfo(archive).size();
    QVERIFY(archiveBytes > 0);
    for (const qint64 packedBytes : {qint64(-1), qint64(0), archiveBytes / 2}) {
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ModalTranscript::Variable), folder.path() + QStringLiteral("/modal.txt"));
        helper.setProcessEnvironment(environment);
        helper.start(QStringLiteral(SAVE_HELPER), {archive});
        QVERIFY(helper.waitForStarted(10000));
        // Past the open and into the saves, then killed at its point of one.
        QByteArray said;
        (void)QTest::qWaitFor(
            [&] {
                said += helper.readAllStandardOutput();
                return said.count("saving") >= 2 || helper.state() != QProcess::Running;
            },
            60000);
        QVERIFY2(said.count("saving") >= 2, said.constData());
        QVERIFY(QTest::qWaitFor([&] { return packed() >= packedBytes || helper.state() != QProcess::Running; }, 60000));
        ::kill(pid_t(helper.processId()), SIGKILL);
        QVERIFY(helper.waitForFinished(10000));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        // A kill while packing leaves the half-written temporary file beside
        // the archive, never in its place.
        const QStringList leftovers =
            QDir(folder.path()).entryList({QStringLiteral(".big.srcx.*")}, QDir::Files | QDir::Hidden);
        qInfo("killed once the temporary archive held %lld bytes (-1: before there was one); half-written "
              "archives beside the target: %d",
              packedBytes, int(leftovers.size()));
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
