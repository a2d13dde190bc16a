// The program on a full disk: the language run ("Tessmate e") that cannot
// store the language says so and ends with a failure, and config.cfg keeps
// every byte it had; a start that cannot rewrite "Language.ini" says so in
// the language stored, as every box of that start.
#include "SafeFile.h"
#include "fixtures/FullDisk.h"
#include "fixtures/MainTestSupport.h"

#include <QTranslator>
#include <QtTest>

// Runs the built program as a child process against storage that refuses writes, then checks how
// it ended, what it said and that the files kept their bytes. Each test writes its starting files
// while writing still works, and only then does the limit take hold. The results of a run are held
// in locals until the child has ended and the limit or server is out of the way, because a failing
// check returns from the test at once.
class TestMainFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MainTest::setUpProcess(&m_runtime)); }
    void languageRunKeepsTheConfiguration();
    void startBoxesSpeakTheStoredLanguage();
    void fileSizeLimitFailsTheSaveNotTheProgram();

private:
    // Belongs to the test object, so the folder outlasts every test; QTemporaryDir removes it on
    // destruction.
    QTemporaryDir m_runtime;
};

void TestMainFullDisk::languageRunKeepsTheConfiguration()
{
    FullDisk disk;
    QVERIFY(disk.isValid());
    MainTest::Run run;
    QVERIFY(run.isValid());
    // Has to be the folder the child reaches through XDG_DATA_HOME, which is set to disk.path()
    // below; otherwise the program would never meet this configuration.
    const QString configFolder = disk.filePath(QStringLiteral("Tessmate") + AppConstants::DatasFolder);
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    QVERIFY(manager->loadSystemConfig(AppConstants::ConfigFile, configFolder));
    // Chinese is stored so that the argument "e" asks for a real change. With English stored
    // already, unchanged bytes would prove nothing.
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
    // Comes before the first check on the run: a failing QVERIFY would leave the function with the
    // disk still full.
    disk.release();
    QVERIFY(ended);
    const QByteArray output = program.readAll();
    // Checked before the exit code, which means something only after a normal exit; a crash must
    // not pass as the expected failure.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() != 0, output.constData());
    QVERIFY2(output.contains("config.cfg"), output.constData());
    QCOMPARE(FullDisk::bytesOf(config), before);
}

void TestMainFullDisk::startBoxesSpeakTheStoredLanguage()
{
    FullDisk disk;
    QVERIFY(disk.isValid());
    // The test reads the program's questions back from a file, so it can go on only where filling
    // the disk leaves that file writable.
    if (!disk.isTmpfs())
        QSKIP("the file size limit would also keep the program from recording its questions");
    MainTest::Run run;
    QVERIFY(run.isValid());
    const QString configFolder = disk.filePath(QStringLiteral("Tessmate") + AppConstants::DatasFolder);
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    QVERIFY(manager->loadSystemConfig(AppConstants::ConfigFile, configFolder));
    manager->getSystemConfig()->setLangType(AppConstants::LangEn);
    QVERIFY(manager->writeSystemConfig(AppConstants::ConfigFile, configFolder));
    SystemConfigManager::deleteInstance();
    const QString shared = disk.filePath(QStringLiteral("Tessmate/Application"));
    QVERIFY(QDir().mkpath(shared));
    const QString languageFile = shared + QStringLiteral("/Language.ini");
    // Already names the stored language, so the comparison at the end shows whether the failed
    // rewrite truncated or emptied the file.
    QVERIFY(SafeFile::write(languageFile, QByteArrayLiteral("[General]\nLanguage=English(en)\n")));
    QTranslator english;
    QVERIFY(english.load(QFileInfo(QStringLiteral(TESSMATE_PROGRAM)).absolutePath()
                         + QStringLiteral("/Lang/Tessmate_en.qm")));
    // The text is looked up by its Chinese source and filled with the full path, so the box must
    // name this very file.
    const QString unsaved = english.translate("AppGuider", "语言设置保存失败：%1").arg(languageFile);
    // translate() gives a null string for a text the catalogue lacks, and arg() leaves it empty.
    // Every string contains the empty one, so the search below would then pass on any box.
    QVERIFY(!unsaved.isEmpty());

    QProcessEnvironment env = run.environment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), disk.path());
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setProcessEnvironment(env);
    disk.fill();
    program.start(QStringLiteral(TESSMATE_PROGRAM), QStringList());
    QByteArray output;
    const bool shown = MainTest::waitForLine(&program, "start window shown", &output);
    program.kill();
    program.waitForFinished(5000);
    disk.release();
    MainTest::quitServer();
    // The server outlives the killed program; waiting until it is gone keeps it from being met by
    // the next test.
    QTRY_VERIFY_WITH_TIMEOUT(!MainTest::serverRunning(), 10000);
    QVERIFY2(shown, output.right(4000).constData());

    const QList<QStringList> questions = run.questions();
    bool said = false;
    for (const QStringList& question : questions) {
        const QString texts = question.join(QLatin1Char('|'));
        said = said || texts.contains(unsaved);
        // No box of the English start in the source's Chinese.
        for (const QChar c : texts)
            QVERIFY2(c.unicode() < 0x3000 || c.unicode() > 0x9fff, qPrintable(texts));
    }
    // Also catches a start that asked nothing, for which the loop above checks no text at all.
    QVERIFY2(said, qPrintable(questions.isEmpty() ? QStringLiteral("no question") : questions.first().join('|')));
    QCOMPARE(FullDisk::bytesOf(languageFile), QByteArrayLiteral("[General]\nLanguage=English(en)\n"));
}

// Started under a file size limit ("ulimit -f", as a user's session sets
// it) smaller than its configuration: the start's save of the configuration
// fails and a box says so, the program runs on, and config.cfg keeps every
// byte it had.
void TestMainFullDisk::fileSizeLimitFailsTheSaveNotTheProgram()
{
    MainTest::Run run;
    QVERIFY(run.isValid());
    // An earlier test can leave its manager behind: the first never deletes it, and the second may
    // skip before it does. Its recent projects must not leak into this configuration.
    SystemConfigManager::deleteInstance();
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    QVERIFY(manager->loadSystemConfig(AppConstants::ConfigFile, run.configFolder()));
    manager->getSystemConfig()->setLangType(AppConstants::LangEn);
    // The index makes each path different, so no entry is a repeat of another.
    for (int i = 0; i < 1000; ++i)
        manager->getSystemConfig()->addRecentProject(
            QStringLiteral("/projects/hall %1/a project with a long name to make the file large.srcx").arg(i));
    QVERIFY(manager->writeSystemConfig(AppConstants::ConfigFile, run.configFolder()));
    SystemConfigManager::deleteInstance();
    const QByteArray before = FullDisk::bytesOf(run.configPath());
    // Blocks of 512 bytes (1024 in some shells): far below the file either way.
    constexpr int LimitBlocks = 32;
    // 32 blocks are 16384 or 32768 bytes. The file must exceed 131072, four times the larger
    // limit, so that a save of about the same size is sure to hit it.
    QVERIFY2(before.size() > 4 * LimitBlocks * 1024, QByteArray::number(before.size()).constData());

    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setProcessEnvironment(run.environment());
    // The program's path follows the script and so becomes $0. exec puts the program in the
    // shell's place, so the state, kill and exit code below are its own; && keeps it from starting
    // without the limit.
    program.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("ulimit -f %1 && exec \"$0\"").arg(LimitBlocks),
                   QStringLiteral(TESSMATE_PROGRAM)});
    QByteArray output;
    const bool shown = MainTest::waitForLine(&program, "start window shown", &output);
    // Read before kill(), which would itself make the state a crash. Writing past the limit raises
    // SIGXFSZ, whose default action ends a process; that would show here as "signal".
    const bool alive = program.state() == QProcess::Running;
    const QString ended = alive ? QString()
                                : QStringLiteral("ended (%1 %2)")
                                      .arg(program.exitStatus() == QProcess::CrashExit ? "signal" : "exit")
                                      .arg(program.exitCode());
    program.kill();
    program.waitForFinished(5000);
    MainTest::quitServer();
    QTRY_VERIFY_WITH_TIMEOUT(!MainTest::serverRunning(), 10000);
    QVERIFY2(shown && alive, qPrintable(ended + QLatin1Char(' ') + QString::fromUtf8(output.right(3000))));

    QTranslator english;
    QVERIFY(english.load(QFileInfo(QStringLiteral(TESSMATE_PROGRAM)).absolutePath()
                         + QStringLiteral("/Lang/Tessmate_en.qm")));
    // Keeps only what stands before the placeholder: "配置保存失败：%1" would give "配置保存失败：". The path in
    // the box is therefore not compared.
    const QString unsaved = english.translate("AppGuider", "配置保存失败：%1").section(QStringLiteral("%1"), 0, 0);
    QVERIFY(!unsaved.isEmpty());
    bool said = false;
    for (const QStringList& question : run.questions())
        said = said || question.join(QLatin1Char('|')).contains(unsaved);
    QVERIFY2(said, output.right(3000).constData());
    QCOMPARE(FullDisk::bytesOf(run.configPath()), before);
}

QTEST_MAIN(TestMainFullDisk)
#include "tst_main_fulldisk.moc"
