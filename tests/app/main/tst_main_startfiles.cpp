// The real program started over start files that once hung or aborted it:
// a FIFO, a link to /dev/zero or a 1 GB sparse file as config.cfg,
// Language.ini or the cabinet library index. The start window is shown
// (no hang) and the broken file is still there (in place or kept aside).
// A broken Language.ini is set aside and written afresh without a word to
// the user, an unreadable config.cfg is set aside before the settings are
// written, and a second broken cabinet index keeps the first one's copy.
#include "fixtures/MainTestSupport.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The start window's bound, against a hang on the broken file; a sanitized
// program starts three times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int StartBoundMs = 3 * MainTest::ProcessBoundMs;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int StartBoundMs = 3 * MainTest::ProcessBoundMs;
#else
constexpr int StartBoundMs = MainTest::ProcessBoundMs;
#endif
#else
constexpr int StartBoundMs = MainTest::ProcessBoundMs;
#endif

const QString Chinese = QStringLiteral("中文(zh-cn)");
const QString English = QStringLiteral("English(en)");

// The kind of what lies at path, a link not followed; "" when nothing does.
QString kindOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    return S_ISREG(st.st_mode) ? QStringLiteral("file of %1 bytes").arg(st.st_size) : QStringLiteral("other");
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<missing>");
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A private folder below the data folder (the shared folder must be the
// user's alone).
bool makeFolder(const QString& folder)
{
    return QDir().mkpath(folder)
           && QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Starts the program, waits for its start window and ends it, with the
// server it started; the program's output, or empty when no start window
// came within the bound.
QByteArray startWindow(const MainTest::Run& run, QProcess* program)
{
    program->setProcessChannelMode(QProcess::MergedChannels);
    run.start(program, {});
    QByteArray output;
    const bool shown = MainTest::waitForLine(program, "start window shown", &output, StartBoundMs);
    program->kill();
    program->waitForFinished(5000);
    MainTest::quitServer();
    (void)QTest::qWaitFor([] { return !MainTest::serverRunning(); }, MainTest::ProcessBoundMs);
    if (!shown)
        qWarning("%s", output.right(2000).constData());
    return shown ? output : QByteArray();
}

} // namespace

class TestMainStartFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MainTest::setUpProcess(&m_runtime)); }
    void startsOverABrokenFile_data();
    void startsOverABrokenFile();
    void brokenLanguageFileIsSetAside_data();
    void brokenLanguageFileIsSetAside();
    void unreadableConfigurationIsSetAside_data();
    void unreadableConfigurationIsSetAside();
    void secondBrokenCabinetIndexKeepsTheFirst();

private:
    QTemporaryDir m_runtime;
};

void TestMainStartFiles::startsOverABrokenFile_data()
{
    QTest::addColumn<QString>("relative"); // below the data folder
    QTest::addColumn<QString>("shape");
    const QStringList files{QStringLiteral("Tessmate/Datas/config.cfg"),
                            QStringLiteral("Tessmate/Application/Language.ini"),
                            QStringLiteral("Tessmate/Cabinets/VellManageCabinets.xml")};
    for (const QString& file : files)
        for (const char* shape : {"fifo", "zero", "sparse"})
            QTest::addRow("%s, %s", qPrintable(QFileInfo(file).fileName()), shape) << file << QString::fromLatin1(shape);
}

void TestMainStartFiles::startsOverABrokenFile()
{
    QFETCH(QString, relative);
    QFETCH(QString, shape);
    MainTest::Run run;
    QVERIFY(run.isValid());
    const QString path = run.dataFolder() + QLatin1Char('/') + relative;
    const QString folder = QFileInfo(path).path();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    if (shape == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (shape == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30));
    }

    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    run.start(&program, {});
    QByteArray output;
    const bool shown = MainTest::waitForLine(&program, "start window shown", &output, StartBoundMs);
    const qint64 took = clock.elapsed();
    program.kill();
    program.waitForFinished(5000);
    MainTest::quitServer();
    QTRY_VERIFY_WITH_TIMEOUT(!MainTest::serverRunning(), MainTest::ProcessBoundMs);
    QVERIFY2(shown, output.right(2000).constData());
    qInfo("start window after %lld ms", took);
    const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    const QString name = QFileInfo(path).fileName();
    QVERIFY2(left.contains(name) || left.contains(name + QStringLiteral(".bad")), qPrintable(left.join(' ')));
}

// Every start wrote the language into Language.ini and, when the file was
// broken, asked "语言设置保存失败" and stored nothing, for ever.
void TestMainStartFiles::brokenLanguageFileIsSetAside_data()
{
    QTest::addColumn<QString>("shape");
    for (const char* shape :
         {"truncated", "garbage", "over 4 MiB", "fifo", "link to /dev/zero", "unreadable", "link to no file"})
        QTest::newRow(shape) << QString::fromLatin1(shape);
}

void TestMainStartFiles::brokenLanguageFileIsSetAside()
{
    QFETCH(QString, shape);
    if (!MainTest::UnprivilegedFiles::available())
        QSKIP("root here cannot start a program without its file privileges");
    MainTest::Run run;
    QVERIFY(run.isValid());
    QVERIFY(run.storeLanguage(English));
    const QString folder = run.dataFolder() + QStringLiteral("/Tessmate/Application");
    const QString path = folder + QStringLiteral("/Language.ini");
    // Where a link of no file points: a folder the program has no business in.
    const QString elsewhere = run.dataFolder() + QStringLiteral("/elsewhere");
    QVERIFY(makeFolder(folder) && makeFolder(elsewhere));
    const QByteArray name = QFile::encodeName(path);
    QByteArray bytes;
    if (shape == QLatin1String("truncated") || shape == QLatin1String("garbage") || shape == QLatin1String("unreadable")
        || shape == QLatin1String("over 4 MiB")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (shape == QLatin1String("truncated"))
            file.write("[General]\nLanguage=English(en)\n[Gen");
        else if (shape == QLatin1String("garbage"))
            file.write(QByteArray::fromHex("00ff13fe7f8081c0feff0000efbbbf3c000a") + "no key\n");
        else
            file.write("[General]\nLanguage=English(en)\n");
        if (shape == QLatin1String("over 4 MiB"))
            QVERIFY(file.resize(4 * 1024 * 1024 + 1));
        file.close();
        bytes = bytesOf(path);
        if (shape == QLatin1String("unreadable"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (shape == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (shape == QLatin1String("link to /dev/zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/Language.ini"), path));
    }
    const QString kind = kindOf(path);

    for (int start = 1; start <= 2; ++start) {
        MainTest::UnprivilegedFiles program;
        const QByteArray output = startWindow(run, &program);
        QVERIFY2(!output.isEmpty(), qPrintable(QStringLiteral("start %1: no start window").arg(start)));
        QList<QStringList> questions = run.questions();
        QVERIFY2(questions.isEmpty(), qPrintable(questions.value(0).join('|')));
        // A fresh file with the language, the broken one beside it as it was.
        QSettings settings(path, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        QVERIFY2(kindOf(path).startsWith(QStringLiteral("file of ")), qPrintable(kindOf(path)));
        QCOMPARE(settings.value(QStringLiteral("Language")).toString(), English);
        QCOMPARE(entriesOf(folder), (QStringList{QStringLiteral("Language.ini"), QStringLiteral("Language.ini.bad")}));
        QCOMPARE(kindOf(path + QStringLiteral(".bad")), kind);
        if (!bytes.isEmpty()) {
            QVERIFY(QFile::setPermissions(path + QStringLiteral(".bad"), QFileDevice::ReadOwner));
            QVERIFY(bytesOf(path + QStringLiteral(".bad")) == bytes);
        }
        QCOMPARE(entriesOf(elsewhere), QStringList());
    }
}

// The start could not read config.cfg (no read permission, a read error),
// began with the defaults, and its first save wrote them over the file: the
// recent projects and every setting gone, with no copy.
void TestMainStartFiles::unreadableConfigurationIsSetAside_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("start window") << QStringList();
    QTest::newRow("language run") << QStringList{QStringLiteral("e")};
}

void TestMainStartFiles::unreadableConfigurationIsSetAside()
{
    QFETCH(QStringList, arguments);
    if (!MainTest::UnprivilegedFiles::available())
        QSKIP("root here cannot start a program without its file privileges");
    MainTest::Run run;
    QVERIFY(run.isValid());
    SystemConfigManager::deleteInstance();
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    QVERIFY(manager->loadSystemConfig(AppConstants::ConfigFile, run.configFolder()));
    manager->getSystemConfig()->setLangType(Chinese);
    manager->getSystemConfig()->addRecentProject(QStringLiteral("/projects/hall.srcx"));
    QVERIFY(manager->writeSystemConfig(AppConstants::ConfigFile, run.configFolder()));
    SystemConfigManager::deleteInstance();
    const QByteArray before = run.configBytes();
    QVERIFY(before.contains("hall.srcx"));
    QVERIFY(QFile::setPermissions(run.configPath(), QFileDevice::WriteOwner));

    MainTest::UnprivilegedFiles program;
    if (arguments.isEmpty()) {
        QVERIFY(!startWindow(run, &program).isEmpty());
    } else {
        program.setProcessChannelMode(QProcess::MergedChannels);
        run.start(&program, arguments);
        const bool ended = program.waitForFinished(MainTest::ProcessBoundMs);
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        QVERIFY(ended);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, program.readAll().constData());
        QCOMPARE(run.storedLanguage(), English);
    }
    const QString aside = run.configPath() + QStringLiteral(".bad");
    QVERIFY2(QFileInfo::exists(aside), qPrintable(entriesOf(run.configFolder()).join(' ')));
    QVERIFY(QFile::setPermissions(aside, QFileDevice::ReadOwner));
    QVERIFY(bytesOf(aside) == before);
    QVERIFY(QFileInfo(run.configPath()).isReadable());
}

// The first broken index was kept as ".bad"; the next one deleted it to
// take its name.
void TestMainStartFiles::secondBrokenCabinetIndexKeepsTheFirst()
{
    MainTest::Run run;
    QVERIFY(run.isValid());
    const QString folder = run.dataFolder() + QStringLiteral("/Tessmate/Cabinets");
    const QString index = folder + QStringLiteral("/VellManageCabinets.xml");
    QVERIFY(makeFolder(folder));
    const QByteArray first = "<CabinetsManageToFile><CabinetData><Factory>First";
    const QByteArray second = "<CabinetsManageToFile><CabinetData><Factory>Second";
    {
        QFile file(index + QStringLiteral(".bad"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(first) == first.size());
    }
    {
        QFile file(index);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(second) == second.size());
    }
    QProcess program;
    QVERIFY(!startWindow(run, &program).isEmpty());
    QCOMPARE(bytesOf(index + QStringLiteral(".bad")), first);
    QCOMPARE(bytesOf(index + QStringLiteral(".bad.2")), second);
    QVERIFY(bytesOf(index).startsWith("<?xml"));
}

QTEST_MAIN(TestMainStartFiles)
#include "tst_main_startfiles.moc"
