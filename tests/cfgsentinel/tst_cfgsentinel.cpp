// The shared command files: they lie in a folder of the user's own (0700),
// a command is written whole, and a watch keeps reporting while another
// process replaces the file command after command.
#include "ConfigFile.h"
#include "ConfigWatcher.h"
#include "DeviceInfoConfig.h"
#include "DeviceInfoWatcher.h"
#include "KRelayConfig.h"
#include "LogFolder.h"
#include "MonitorConfig.h"
#include "MonitorWatcher.h"
#include "TessmateConfig.h"
#include "TessmateWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int Bound = 10000; // upper bound of every wait, no assertion on speed

unsigned modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFFu;
}

// Runs the writer program; its exit code, -1 when it did not run.
int writeFromAnotherProcess(const QString& path, const QString& text)
{
    QProcess writer;
    writer.start(QStringLiteral(CFGSENTINEL_WRITER), {path, text});
    if (!writer.waitForFinished(Bound) || writer.exitStatus() != QProcess::NormalExit)
        return -1;
    return writer.exitCode();
}

// A runtime folder of the test's own (mode 0700) for as long as it lives.
class Runtime
{
public:
    Runtime() : m_old(qgetenv("XDG_RUNTIME_DIR"))
    {
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
    }
    ~Runtime() { qputenv("XDG_RUNTIME_DIR", m_old); }
    QString path() const { return m_dir.path(); }
    QString configFolder() const { return m_dir.filePath(QStringLiteral("tessmate-config")); }

private:
    QByteArray m_old;
    QTemporaryDir m_dir;
};

} // namespace

class TestCfgSentinel : public QObject
{
    Q_OBJECT

private slots:
    void filesLieInAPrivateFolder();
    void refusedFolders_data();
    void refusedFolders();
    void commandIsWrittenWhole();
    void failedWriteKeepsTheOldCommand();
    void watchSurvivesRewritesFromAnotherProcess();
    void watchTakesUpAFileCreatedLater();
    void watchReportsOnlyNewCommands();
    void stopStates_data();
    void stopStates();
    void logFolder_data();
    void logFolder();
};

void TestCfgSentinel::filesLieInAPrivateFolder()
{
    Runtime runtime;
    const QStringList paths{MonitorConfig::getMonitorConfigFilePath(), KRelayConfig::getKRelayConfigFilePath(),
                            DeviceInfoConfig::getDeviceInfoFilePath(), TessmateConfig::getTessmateConfigFilePath()};
    QCOMPARE(ConfigFile::folder(), runtime.configFolder());
    QCOMPARE(modeOf(runtime.configFolder()), 0700u);
    for (const QString& path : paths)
        QCOMPARE(QFileInfo(path).absolutePath(), runtime.configFolder());
    QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), 4);

    // The folder is made again when it went away while the programs run.
    QVERIFY(QDir(runtime.configFolder()).removeRecursively());
    QVERIFY(MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(),
                                              QStringLiteral("StopMonitorDataSend")));
    QCOMPARE(modeOf(runtime.configFolder()), 0700u);
}

void TestCfgSentinel::refusedFolders_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("open to others") << QStringLiteral("mode 0755");
    QTest::newRow("a link") << QStringLiteral("link");
    QTest::newRow("a file") << QStringLiteral("file");
}

void TestCfgSentinel::refusedFolders()
{
    QFETCH(QString, kind);
    Runtime runtime;
    QTemporaryDir elsewhere;
    if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere.path(), runtime.configFolder()));
    } else if (kind == QLatin1String("file")) {
        QFile file(runtime.configFolder());
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkdir(runtime.configFolder()));
        QVERIFY(QFile::setPermissions(runtime.configFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                  | QFile::ReadGroup | QFile::ExeGroup
                                                                  | QFile::ReadOther | QFile::ExeOther));
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refusing the configuration folder")));
    QVERIFY(MonitorConfig::getMonitorConfigFilePath().isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refusing the configuration folder")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no file to write")));
    QVERIFY(!TessmateConfig::writeTessmateConfig(TessmateConfig::getTessmateConfigFilePath(),
                                                QStringLiteral("KRelaySendFail")));
    // Nothing went through the link.
    QVERIFY(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void TestCfgSentinel::commandIsWrittenWhole()
{
    Runtime runtime;
    const QString path = DeviceInfoConfig::getDeviceInfoFilePath();
    const QString longText = QStringLiteral("[4355,") + QString(4000, QLatin1Char('x')) + QStringLiteral("]");
    QVERIFY(DeviceInfoConfig::writeMonitorConfig(path, longText));
    QCOMPARE(ConfigFile::readText(path), longText);
    // A shorter command replaces the longer one entirely: no rest of it stays behind.
    QVERIFY(DeviceInfoConfig::writeMonitorConfig(path, QStringLiteral("[4355,COM3]")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[4355,COM3]"));
    // No temporary file of the replacement is left in the folder.
    QCOMPARE(QDir(runtime.configFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QFileInfo(path).fileName()});
    // Oversized content is none of ours.
    QVERIFY(ConfigFile::writeText(path, QString(int(ConfigFile::MaxTextBytes) + 1, QLatin1Char('a'))));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("larger than")));
    QCOMPARE(ConfigFile::readText(path), QString());
}

void TestCfgSentinel::failedWriteKeepsTheOldCommand()
{
    Runtime runtime;
    // A folder in the place of the file: refused, and the folder stays as it was.
    const QString blocked = TessmateConfig::getTessmateConfigFilePath();
    QVERIFY(QDir().mkdir(blocked));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write")));
    QVERIFY(!TessmateConfig::writeTessmateConfig(blocked, QStringLiteral("KRelaySendFail")));
    QVERIFY(QFileInfo(blocked).isDir());

    // A folder the writer cannot create files in: the replacement cannot
    // start and the old command stays (permissions do not bind root).
    if (geteuid() == 0)
        return;
    const QString path = KRelayConfig::getKRelayConfigFilePath();
    QVERIFY(KRelayConfig::writeKRelayConfig(path, QStringLiteral("StopKRelayDataSend")));
    QVERIFY(QFile::setPermissions(runtime.configFolder(), QFile::ReadOwner | QFile::ExeOwner));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write")));
    const bool written = KRelayConfig::writeKRelayConfig(path, QStringLiteral("ResumeKRelayDataSend"));
    QFile::setPermissions(runtime.configFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    QCOMPARE(ConfigFile::readText(path), QStringLiteral("StopKRelayDataSend"));
}

void TestCfgSentinel::watchSurvivesRewritesFromAnotherProcess()
{
    Runtime runtime;
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    QVERIFY(MonitorConfig::writeMonitorConfig(path, QStringLiteral("ResumeMonitorDataSend")));
    MonitorWatcher watcher;
    QSignalSpy texts(&watcher, &ConfigWatcher::signal_dataChanged);
    QSignalSpy stops(&watcher, &ConfigWatcher::siganl_stopMonitor);
    QVERIFY(watcher.watcherFile(path));

    // Each write replaces the file by a new one; the same command twice in
    // a row still arrives twice.
    const QStringList commands{QStringLiteral("StopMonitorDataSend"), QStringLiteral("ResumeMonitorDataSend"),
                               QStringLiteral("StopMonitorDataSend"), QStringLiteral("StopMonitorDataSend")};
    for (int i = 0; i < commands.size(); ++i) {
        QCOMPARE(writeFromAnotherProcess(QStringLiteral("--monitor"), commands.at(i)), 0);
        QTRY_COMPARE_WITH_TIMEOUT(texts.count(), i + 1, Bound);
        QCOMPARE(texts.at(i).at(0).toString(), commands.at(i));
        QCOMPARE(stops.count(), i + 1);
        QCOMPARE(stops.at(i).at(0).toBool(), commands.at(i).startsWith(QLatin1String("Stop")));
    }
    // One report per command: whatever else those writes brought would come
    // before the report of a command written after them.
    const QString last = QStringLiteral("ResumeMonitorDataSend");
    QCOMPARE(writeFromAnotherProcess(QStringLiteral("--monitor"), last), 0);
    QTRY_VERIFY_WITH_TIMEOUT(texts.count() > commands.size(), Bound);
    QCOMPARE(texts.count(), commands.size() + 1);
    QCOMPARE(texts.last().at(0).toString(), last);
}

void TestCfgSentinel::watchTakesUpAFileCreatedLater()
{
    Runtime runtime;
    const QString path = DeviceInfoConfig::getDeviceInfoFilePath();
    QVERIFY(!QFile::exists(path));
    DeviceInfoWatcher watcher;
    QSignalSpy texts(&watcher, &ConfigWatcher::signal_dataChanged);
    QSignalSpy stops(&watcher, &ConfigWatcher::siganl_stopMonitor);
    QVERIFY(watcher.watcherFile(path));
    QCOMPARE(writeFromAnotherProcess(path, QStringLiteral("[4355,COM3]")), 0);
    QTRY_COMPARE_WITH_TIMEOUT(texts.count(), 1, Bound);
    QCOMPARE(texts.at(0).at(0).toString(), QStringLiteral("[4355,COM3]"));
    QCOMPARE(stops.count(), 0);
    QCOMPARE(writeFromAnotherProcess(path, QStringLiteral("[")), 0);
    QTRY_COMPARE_WITH_TIMEOUT(texts.count(), 2, Bound);
    QCOMPARE(texts.at(1).at(0).toString(), QStringLiteral("["));
}

void TestCfgSentinel::watchReportsOnlyNewCommands()
{
    Runtime runtime;
    const QString path = TessmateConfig::getTessmateConfigFilePath();
    QVERIFY(TessmateConfig::writeTessmateConfig(path, QStringLiteral("KRelaySendFail")));
    TessmateWatcher watcher;
    QSignalSpy texts(&watcher, &ConfigWatcher::signal_dataChanged);
    QVERIFY(watcher.watcherFile(path));
    // Another file of the folder changes: nothing for this watcher.
    QVERIFY(MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(),
                                              QStringLiteral("StopMonitorDataSend")));
    // The file goes away: no command, once the watch has taken that up (the
    // file's own watch ends with the file, after the folder's news).
    QVERIFY(QFile::remove(path));
    const QFileSystemWatcher* watch = watcher.findChild<QFileSystemWatcher*>();
    QVERIFY(watch && watch->files().contains(path));
    QTRY_VERIFY_WITH_TIMEOUT(!watch->files().contains(path), Bound);
    QCOMPARE(texts.count(), 0);
    QVERIFY(TessmateConfig::writeTessmateConfig(path, QStringLiteral("ResumeTessmateDataSend")));
    QTRY_COMPARE_WITH_TIMEOUT(texts.count(), 1, Bound);
    QCOMPARE(texts.at(0).at(0).toString(), QStringLiteral("ResumeTessmateDataSend"));
    // An empty path watches nothing.
    ConfigWatcher none;
    QVERIFY(!none.watcherFile(QString()));
}

void TestCfgSentinel::stopStates_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("state");
    QTest::newRow("stop monitor") << QStringLiteral("StopMonitorDataSend") << 1;
    QTest::newRow("resume monitor") << QStringLiteral("ResumeMonitorDataSend") << 0;
    QTest::newRow("stop plug-in") << QStringLiteral("StopKRelayDataSend") << 1;
    QTest::newRow("resume plug-in") << QStringLiteral("ResumeKRelayDataSend") << 0;
    QTest::newRow("failure") << QStringLiteral("KRelaySendFail") << -1;
    QTest::newRow("device") << QStringLiteral("[4355,COM3]") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestCfgSentinel::stopStates()
{
    QFETCH(QString, command);
    QFETCH(int, state);
    QCOMPARE(ConfigWatcher::stopStateOf(command), state);
}

QTEST_GUILESS_MAIN(TestCfgSentinel)
void TestCfgSentinel::logFolder_data()
{
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("named") << QByteArray("/srv/state/") << QStringLiteral("/srv/state/tessmate");
    QTest::newRow("unset") << QByteArray() << QStringLiteral("~/.local/state/tessmate");
    // Invalid by the XDG rules: never a folder below the current one.
    QTest::newRow("relative") << QByteArray("state") << QStringLiteral("~/.local/state/tessmate");
}

void TestCfgSentinel::logFolder()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    if (stateHome.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", stateHome);
    const QString folder = LogFolder::path();
    if (wasSet)
        qputenv("XDG_STATE_HOME", saved);
    else
        qunsetenv("XDG_STATE_HOME");
    QCOMPARE(folder, QString(expected).replace(QStringLiteral("~"), QDir::homePath()));
}

#include "tst_cfgsentinel.moc"
