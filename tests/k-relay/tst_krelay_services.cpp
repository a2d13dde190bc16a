// The plug-in shell's services: the log writer (cut, levels, the day's
// file, the size limit, the sweep), the shared settings files and their
// watches, the user operation log and the status bar fed by it.

#include "fixtures/FullDisk.h"

#include "ComboBoxEx.h"
#include "ConfigWatcher.h"
#include "GUserDataLogUtils.h"
#include "InitSystemCfgFile.h"
#include "KRelayGlobals.h"
#include "KRelayMainWindow.h"
#include "KRelaySharedFiles.h"
#include "Loger/Loger.h"
#include "MainStatusBar.h"
#include "shell/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

using namespace krelay;

namespace {

// Gives an empty list for a file that cannot be opened as well as for an empty one. SkipEmptyParts
// drops the piece after the final newline, so two ended lines count as 2. Only '\n' splits: a '\r'
// before it stays on the line, as userLogAndStatusBar expects.
QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

LOG_CONFIG_INFO logConfig(const QString& folder, unsigned int level = 0, unsigned int maxMB = 30)
{
    LOG_CONFIG_INFO config;
    config.logDir = folder;
    config.logName = QStringLiteral("k_relay.log");
    config.logLevel = level;
    config.maxSizeMB = maxMB;
    config.printDebug = false;
    config.keepDays = 3;
    return config;
}

// The identity of a file's content as a watch tells it apart: a file
// replaced whole has a new inode, one written in place a new time or size.
QString stampOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    return QStringLiteral("%1:%2:%3.%4:%5")
        .arg(quint64(st.st_dev))
        .arg(quint64(st.st_ino))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec))
        .arg(qint64(st.st_size));
}

} // namespace

// QtTest runs the slots in the order declared, initTestCase first and cleanup after each test. The
// tests share one Loger and the folder m_data, so each log test starts with its own InitLogInfo.
class tst_krelay_services : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void logLines();
    void logLevels();
    void logRollsOverAtMidnightAndSweepsOnlyItsOwn();
    void logStaysWithinItsLimit();
    void logFromTwoThreads();
    void settingsFilesFirstStart();
    void settingsFilesFollowEveryOutsideWrite();
    void languageChoiceIsWrittenOnce();
    void languagePickedOnAFullDiskIsSaid();
    void userLogAndStatusBar();

private:
    QTemporaryDir m_data;
    // The time the log sees. The clock given to the Loger reads this member when it is called, so
    // a test moves the log to another day by assigning to it.
    QDateTime m_now;
};

void tst_krelay_services::initTestCase()
{
    QVERIFY(m_data.isValid());
    // On Linux, Qt's generic data location follows XDG_DATA_HOME. Setting it before any test runs
    // keeps files placed there away from the real user's settings.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    m_now = QDateTime(QDate(2024, 3, 5), QTime(14, 3, 7, 42));
    Loger::GetLoger()->setClock([this] { return m_now; });
}

// Puts back the state of a first start. Without it the Deutsch(de) written by
// languageChoiceIsWrittenOnce would still be there for languagePickedOnAFullDiskIsSaid, which
// expects zh-cn. For a file that does not exist, remove just returns false.
void tst_krelay_services::cleanup()
{
    QFile::remove(KRelaySharedFiles::languageIniPath());
    QFile::remove(KRelaySharedFiles::deviceUpdateIniPath());
}

void tst_krelay_services::logLines()
{
    QTemporaryDir dir;
    Loger* log = Loger::GetLoger();
    QVERIFY(log->InitLogInfo(logConfig(dir.path())));
    QCOMPARE(log->currentLogFilePath(), dir.filePath(QStringLiteral("20240305_k_relay.log")));
    log->WriteLog(__FILE__, "logLines", 7, QStringLiteral("100%s 和 %1"));
    const QString chinese(700, QChar(0x4E2D)); // 2100 bytes of UTF-8
    log->WriteLog(__FILE__, "logLines", 8, chinese);
    log->WriteLog(__FILE__, "logLines", 9, "count %d", 3);
    const QStringList lines = linesOf(log->currentLogFilePath());
    QCOMPARE(lines.size(), 3);
    // 042 is the clock's 42 ms padded to three digits. The path before the file name depends on
    // how the compiler was called, hence the wildcard. The last group is greedy and anchored, so a
    // message holding ']' is still captured whole.
    const QRegularExpression shape(QStringLiteral(
        "^time:\\[14:03:07 042\\] level:\\[0\\] file:\\[.*tst_krelay_services.cpp\\] func:\\[logLines\\] "
        "lineNo:\\[(\\d+)\\] log:\\[(.*)\\]$"));
    QRegularExpressionMatch match = shape.match(lines.at(0));
    QVERIFY2(match.hasMatch(), qPrintable(lines.at(0)));
    // Outside text is never a format.
    QCOMPARE(match.captured(2), QStringLiteral("100%s 和 %1"));
    match = shape.match(lines.at(1));
    // The match shows that only the message is cut: the closing bracket is still written. A 342nd
    // character would end at byte 1026, so the limit lies between 1023 and 1025 bytes.
    QVERIFY(match.hasMatch());
    // Cut at a character boundary: 341 whole characters (1023 bytes).
    QCOMPARE(match.captured(2), chinese.left(341));
    QCOMPARE(shape.match(lines.at(2)).captured(2), QStringLiteral("count 3"));
}

void tst_krelay_services::logLevels()
{
    QTemporaryDir dir;
    Loger* log = Loger::GetLoger();
    QVERIFY(log->InitLogInfo(logConfig(dir.path(), 2)));
    log->WriteLog(1u, __FILE__, "logLevels", 1, QStringLiteral("below"));
    log->WriteLog(2u, __FILE__, "logLevels", 2, QStringLiteral("at"));
    log->WriteLog(4u, __FILE__, "logLevels", 3, QStringLiteral("above"));
    const QStringList lines = linesOf(log->currentLogFilePath());
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).contains(QStringLiteral("level:[2]")));
    // 5 is refused and 4 accepted, so 4 is the highest level. The change stays in the shared Loger
    // until the next test's InitLogInfo sets level 0 again.
    QVERIFY(!log->SetLogLevel(5));
    QCOMPARE(log->lastError(), QStringLiteral("LOG_ERR_LEVEL_RANGE"));
    QVERIFY(log->SetLogLevel(4));
}

void tst_krelay_services::logRollsOverAtMidnightAndSweepsOnlyItsOwn()
{
    QTemporaryDir dir;
    const QStringList planted{"20240301_k_relay.log", "20240302_k_relay.log", "20240301_other.log",
                              "20240301_k_relay.log.1", "notes.log"};
    for (const QString& name : planted) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder with the name of an old log: date and name both fit, so only its being a folder can
    // spare it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("20240101_k_relay.log")));
    Loger* log = Loger::GetLoger();
    // The two writes lie 200 ms apart across midnight with no InitLogInfo between them, so the
    // write itself has to notice the new date.
    m_now = QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59, 900));
    QVERIFY(log->InitLogInfo(logConfig(dir.path())));
    log->WriteLog(__FILE__, "rollover", 1, QStringLiteral("before"));
    m_now = QDateTime(QDate(2024, 3, 6), QTime(0, 0, 0, 100));
    log->WriteLog(__FILE__, "rollover", 2, QStringLiteral("after"));
    QCOMPARE(linesOf(dir.filePath(QStringLiteral("20240305_k_relay.log"))).size(), 1);
    QCOMPARE(linesOf(dir.filePath(QStringLiteral("20240306_k_relay.log"))).size(), 1);
    // Three days kept: the 1st and 2nd March go, nobody else's file, no folder.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("20240301_k_relay.log"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("20240301_k_relay.log.1"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("20240302_k_relay.log"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("20240301_other.log"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("notes.log"))));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("20240101_k_relay.log"))).isDir());
    m_now = QDateTime(QDate(2024, 3, 5), QTime(14, 3, 7, 42));
}

void tst_krelay_services::logStaysWithinItsLimit()
{
    QTemporaryDir dir;
    Loger* log = Loger::GetLoger();
    // The limit is 1 MB. 3000 lines of 1000 characters make over 3,000,000 bytes, so 1,048,576 is
    // passed more than once. Each message is below the cut and is written whole.
    QVERIFY(log->InitLogInfo(logConfig(dir.path(), 0, 1)));
    const QString line(1000, QLatin1Char('x'));
    for (int i = 0; i < 3000; ++i)
        log->WriteLog(__FILE__, "limit", i, line);
    const QString path = dir.filePath(QStringLiteral("20240305_k_relay.log"));
    // The 2048 spare bytes leave room for the line that crosses the limit. A missing file has size
    // 0 and would pass these upper bounds; the lower bound on the ".1" part proves that it exists
    // and was rolled over only once full.
    QVERIFY(QFileInfo(path).size() <= 1024 * 1024 + 2048);
    QVERIFY(QFileInfo(path + QStringLiteral(".1")).size() <= 1024 * 1024 + 2048);
    QVERIFY(QFileInfo(path + QStringLiteral(".1")).size() >= 1024 * 1024);
}

void tst_krelay_services::logFromTwoThreads()
{
    QTemporaryDir dir;
    Loger* log = Loger::GetLoger();
    QVERIFY(log->InitLogInfo(logConfig(dir.path())));
    auto writer = [log](const QString& who) {
        for (int i = 0; i < 1000; ++i)
            log->WriteLog(__FILE__, "thread", i, who + QString::number(i));
    };
    std::unique_ptr<QThread> a(QThread::create(writer, QStringLiteral("a")));
    std::unique_ptr<QThread> b(QThread::create(writer, QStringLiteral("b")));
    a->start();
    b->start();
    // Both threads must have ended before the file is read and before the unique_ptrs go: deleting
    // a running QThread ends the program.
    QVERIFY(a->wait(30000) && b->wait(30000));
    const QStringList lines = linesOf(log->currentLogFilePath());
    QCOMPARE(lines.size(), 2000);
    // The count finds lost lines, this loop finds mixed ones: a line broken into by the other
    // thread would leave a piece without its start or its bracket.
    for (const QString& l : lines)
        QVERIFY(l.startsWith(QStringLiteral("time:[")) && l.endsWith(QLatin1Char(']')));
}

void tst_krelay_services::settingsFilesFirstStart()
{
    InitSystemCfgFile files;
    // The spies have to be connected before LoadIni, as the language is announced during that
    // call: the count is checked with no event loop run in between.
    QSignalSpy language(&files, &InitSystemCfgFile::signalNotifyChangeLanguage);
    QSignalSpy device(&files, &InitSystemCfgFile::signalNotifyDeviceAdd);
    QVERIFY(files.LoadIni());
    QCOMPARE(language.size(), 1);
    QCOMPARE(language.first().first().toString(), QStringLiteral("中文(zh-cn)"));
    QCOMPARE(device.size(), 0);
    QCOMPARE(QFileInfo(files.deviceFilePath()).size(), 0);
    // Both programs share the folder, closed to other users.
    QCOMPARE(QFileInfo(files.languageFilePath()).path(), KRelaySharedFiles::folder());
    // 0x0077 covers Qt's group bits (0x0070) and other bits (0x0007); the owner's bits are higher
    // and not checked.
    QCOMPARE(int(QFile::permissions(KRelaySharedFiles::folder()) & 0x0077), 0);
    QSettings settings(files.languageFilePath(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QCOMPARE(settings.value(QStringLiteral("Language")).toString(), QStringLiteral("中文(zh-cn)"));
    QFile raw(files.languageFilePath());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // QSettings writes keys without a group under [General], so with this header Language can be
    // read by its bare name.
    QVERIFY(raw.readAll().startsWith("[General]"));
    // An existing choice is kept.
    InitSystemCfgFile::WriteIni(QStringLiteral("Language"), QStringLiteral("English(en)"), QString(),
                                files.languageFilePath());
    InitSystemCfgFile again;
    QSignalSpy second(&again, &InitSystemCfgFile::signalNotifyChangeLanguage);
    QVERIFY(again.LoadIni());
    QCOMPARE(second.size(), 1);
    QCOMPARE(second.first().first().toString(), QStringLiteral("English(en)"));
}

void tst_krelay_services::settingsFilesFollowEveryOutsideWrite()
{
    InitSystemCfgFile files;
    QVERIFY(files.LoadIni());
    QSignalSpy device(&files, &InitSystemCfgFile::signalNotifyDeviceAdd);
    // The main program writes through QSettings, which replaces the file whole.
    for (int i = 1; i <= 3; ++i) {
        // Three rounds, because a replaced file is a new inode: a watch tied to the old one would
        // miss the writes after the first. The count is compared with i, so a write announced
        // twice shows as well.
        QSettings settings(files.deviceFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Device"), QStringLiteral("[{\"PortName\":\"COM%1\",\"DeviceID\":0}]").arg(i));
        settings.sync();
        QTRY_COMPARE_WITH_TIMEOUT(device.size(), i, 5000);
        QVERIFY(device.last().first().toString().contains(QStringLiteral("COM%1").arg(i)));
    }
    // An emptied key says nothing: the file's watch has taken the change up.
    ConfigWatcher* watch = nullptr;
    for (ConfigWatcher* w : files.findChildren<ConfigWatcher*>()) {
        if (w->watchedFile() == files.deviceFilePath())
            watch = w;
    }
    QVERIFY(watch);
    // A signal that must not come cannot be waited for. The test waits for the watch's own signal
    // instead and then checks that the device count is still 3.
    QSignalSpy taken(watch, &ConfigWatcher::signal_dataChanged);
    {
        QSettings settings(files.deviceFilePath(), QSettings::IniFormat);
        settings.remove(QStringLiteral("Device"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!taken.isEmpty(), 30000);
    QCOMPARE(device.size(), 3);
}

void tst_krelay_services::languageChoiceIsWrittenOnce()
{
    InitSystemCfgFile files;
    QVERIFY(files.LoadIni());
    // Connected after LoadIni, so the label announced at the start is not counted.
    QSignalSpy language(&files, &InitSystemCfgFile::signalNotifyChangeLanguage);
    files.slot_WriteCurNewLanguage(QStringLiteral("Deutsch(de)"));
    QTRY_COMPARE_WITH_TIMEOUT(language.size(), 1, 5000);
    QCOMPARE(language.first().first().toString(), QStringLiteral("Deutsch(de)"));
    // The same label again writes nothing, so nothing echoes: the watch
    // tells only a file that changed.
    const QString untouched = stampOf(files.languageFilePath());
    QVERIFY(!untouched.isEmpty());
    files.slot_WriteCurNewLanguage(QStringLiteral("Deutsch(de)"));
    QCOMPARE(stampOf(files.languageFilePath()), untouched);
    QCOMPARE(language.size(), 1);
    // On a full disk the shared file keeps the choice before, whole.
    const QByteArray before = FullDisk::bytesOf(files.languageFilePath());
    QVERIFY(FullDisk::whileWritesFail([&] { files.slot_WriteCurNewLanguage(QStringLiteral("English(en)")); }));
    // Whole contents are compared, so a file cut short fails too, not just a changed label.
    QCOMPARE(FullDisk::bytesOf(files.languageFilePath()), before);
}

// A language picked in the plug-in window's menu while every write fails:
// the status bar says the choice was not saved, and Language.ini keeps the
// choice before, whole.
void tst_krelay_services::languagePickedOnAFullDiskIsSaid()
{
    InitSystemCfgFile files;
    QVERIFY(files.LoadIni());
    // The colour is checked at the end, and userLogAndStatusBar shows that an error does not turn
    // the bar red while offline.
    KRelayGlobals::setOnline(true);
    KRelayMainWindow window({}, false, nullptr);
    // As the plug-in's entry joins them.
    connect(&window, &KRelayMainWindow::signal_notifyWriteLanguageIni, &files,
            &InitSystemCfgFile::slot_WriteCurNewLanguage);
    window.createLanguageMenus(KRelayMainWindow::knownLanguages());
    ComboBoxEx* menu = window.languageComboBox();
    QVERIFY(menu);
    int english = -1;
    for (int i = 0; i < menu->count(); ++i) {
        if (menu->getItemText(i) == QLatin1String("English(en)"))
            english = i;
    }
    QVERIFY(english > 0);
    const QByteArray before = FullDisk::bytesOf(files.languageFilePath());
    QVERIFY(before.contains("zh-cn"));
    QVERIFY(FullDisk::whileWritesFail([&] { menu->setCurrentIndex(english); }));
    QCOMPARE(FullDisk::bytesOf(files.languageFilePath()), before);
    MainStatusBar* bar = window.centralWindow()->getStatusBar();
    // In the language just picked, where its translation is installed.
    const QString said = QCoreApplication::translate("krelay::InitSystemCfgFile", "语言设置保存失败：%1");
    // Only the text before %1 is compared, as the rest is filled in at run time. translate returns
    // the source text itself when no translation is installed.
    QVERIFY2(bar->text().startsWith(said.section(QStringLiteral("%1"), 0, 0)), qPrintable(bar->text()));
    QVERIFY2(bar->text().contains(QFileInfo(files.languageFilePath()).fileName()), qPrintable(bar->text()));
    QCOMPARE(bar->textColor(), QStringLiteral("#f04646"));
}

void tst_krelay_services::userLogAndStatusBar()
{
    QTemporaryDir dir;
    GUserDataLogUtilsMangerment::getInstance()->setLogFolder(dir.path());
    QSignalSpy results(GUserDataLogUtils::getInstance(), &GUserDataLogUtils::sigUserDataResultLogOut);
    KRelayGlobals::setOnline(true);
    MainStatusBar bar(-1, -1);
    QCOMPARE(bar.text(), QStringLiteral("设备未就绪"));
    QCOMPARE(bar.textColor(), QStringLiteral("#e6e6e6"));
    QVERIFY(bar.isClearTimerRunning());
    GUserDataLogUtils::writeUserOperationLog(QStringLiteral("设置颜色-成功"), QString(), QString());
    // Nothing here joins the bar to the results, so it listens by itself. Only the third result
    // carries the error flag, so r2 stands in red.
    for (int i = 0; i < 3; ++i)
        GUserDataLogUtils::writeUserResultLog(QStringLiteral("r%1").arg(i), i == 2);
    QCOMPARE(results.size(), 3);
    QCOMPARE(bar.text(), QStringLiteral("r2"));
    QCOMPARE(bar.textColor(), QStringLiteral("#f04646"));
    bar.setStatusBarMsgOperation(QStringLiteral("正在刷新设备"));
    bar.setStatusBarMsgResult(QStringLiteral("刷新设备-成功"), false);
    QCOMPARE(bar.text(), QStringLiteral("正在刷新设备") + QChar(0xFF1A) + QStringLiteral("刷新设备-成功"));
    KRelayGlobals::setOnline(false);
    // Offline, the error flag does not change the colour, and the result stands without an
    // operation before it.
    bar.setStatusBarMsgResult(QStringLiteral("失败"), true);
    QCOMPARE(bar.text(), QStringLiteral("失败"));
    QCOMPARE(bar.textColor(), QStringLiteral("#e6e6e6"));
    const QStringList lines = linesOf(GUserDataLogUtilsMangerment::getInstance()->logFilePath());
    // One line, though three results were written too: results go to the signal and the bar, only
    // the operation goes to the file.
    QCOMPARE(lines.size(), 1);
    // The line ends in \r\n and linesOf splits at \n, so the \r is still there to match. Empty
    // remarks and modular keep their names.
    QVERIFY(QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]operation=设置颜色-成功 remarks= modular=\\r$"))
                .match(lines.first())
                .hasMatch());
    // The log utility outlives this test, so it must let go of dir before the folder is deleted on
    // return.
    GUserDataLogUtilsMangerment::getInstance()->setLogFolder(QString());
}

QTEST_MAIN(tst_krelay_services)
#include "tst_krelay_services.moc"
