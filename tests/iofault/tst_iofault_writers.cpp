// Every file the programs write at their start or in a language run, under
// one failing file call each (the fault library preloaded into the real
// program): the old file stays whole or the new one is, the failure is said
// (a box, the run's exit and output, the plug-in's log), nothing else in the
// data folder is lost, and the next start without the fault is a normal one.
#include "MonitorConfig.h"
#include "ProcessControl.h"
#include "SafeFile.h"
#include "fixtures/MainTestSupport.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QSettings>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

namespace {

constexpr int BoundMs = 30000;

enum class Program { MainStart, LanguageRun, PlugIn };

const QString Chinese = QStringLiteral("中文(zh-cn)");
const QString English = QStringLiteral("English(en)");
const QString ConfigFile = QStringLiteral("Tessmate/Datas/config.cfg");
const QString LanguageFile = QStringLiteral("Tessmate/Application/Language.ini");
const QString DeviceFile = QStringLiteral("Tessmate/Application/DeviceUpdate.ini");
const QString CabinetIndex = QStringLiteral("Tessmate/Cabinets/VellManageCabinets.xml");
// Not below the data folder: the shared command file of the runtime folder.
const QString PauseFile = QStringLiteral("MonitorConfig.cfg");
// What the plug-in logs when one of its files could not be written.
const QByteArray PlugInWriteFailed = QStringLiteral("配置文件写入失败").toUtf8();
const QByteArray PlugInCreateFailed = QStringLiteral("创建配置文件失败").toUtf8();

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry below folder with its kind and size (a link not followed).
QMap<QString, QString> listing(const QString& folder)
{
    QMap<QString, QString> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        // The rig stand-in's own state is no file of the user's.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0
            || path.startsWith(folder + QStringLiteral("/HalvServerProvider")))
            continue;
        out.insert(path.mid(folder.size() + 1), S_ISDIR(st.st_mode)
                                                    ? QStringLiteral("folder")
                                                    : QStringLiteral("%1 %2").arg(st.st_mode & S_IFMT).arg(st.st_size));
    }
    return out;
}

QString settingOf(const QString& path, const QString& key)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return settings.value(key).toString();
}

// How many of the run's boxes said that the settings file could not be
// read: in the stored language, or the default one when the settings that
// hold it could not be read.
int unreadSettingsBoxes(const QList<QStringList>& questions)
{
    int boxes = 0;
    for (const QStringList& question : questions) {
        const QString text = question.join(QLatin1Char('|'));
        if (text.contains(QStringLiteral("config.cfg"))
            && (text.contains(QStringLiteral("无法读取")) || text.contains(QStringLiteral("cannot be read"))))
            ++boxes;
    }
    return boxes;
}

bool makePrivate(const QString& folder)
{
    return QDir().mkpath(folder)
           && QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The communication servers of this test's runtime folder.
QSet<qint64> serverPids()
{
    QSet<qint64> pids;
    for (const ProcessEntry& entry : ProcessControl::findByNameUnder(
             ProcessControl::executableName(QStringLiteral("HalvServerProvider")), QStringLiteral(TESSMATE_BIN_DIR)))
        pids.insert(entry.pid);
    return pids;
}

// What a run of a program did: whether it came up (or, a language run,
// ended normally), its exit code, its output and the questions it asked.
struct Outcome
{
    bool up = false;
    int exitCode = -1;
    QByteArray output;
    QList<QStringList> questions;
};

} // namespace

class TestIoFaultWriters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void writerUnderAFault_data();
    void writerUnderAFault();
    void brokenStartFile_data();
    void brokenStartFile();
    void brokenProgramFile_data();
    void brokenProgramFile();

private:
    // mainProgram: the main program laid out elsewhere; its run waits for
    // the editing window as well, which reads the program's own files.
    Outcome run(Program program, const MainTest::Run& folders, const QProcessEnvironment& extra,
                const QString& mainProgram = QString());

    QTemporaryDir m_runtime;
    QTemporaryDir m_app;
};

void TestIoFaultWriters::initTestCase()
{
    QVERIFY(MainTest::setUpProcess(&m_runtime));
    QVERIFY(m_app.isValid());
    // The plug-in laid out as installed, its server beside it, as
    // tst_krelay_startfiles does.
    const QString built = QStringLiteral(TESSMATE_BIN_DIR);
    const QString program = m_app.filePath(QStringLiteral("K-Relay"));
    QVERIFY(QFile::copy(built + QStringLiteral("/K-Relay"), program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
    QVERIFY(QDir().mkpath(m_app.filePath(QStringLiteral("KRelayRC"))));
    for (const char* sub : {"Devices", "Lang"})
        QVERIFY(QFile::link(built + QStringLiteral("/KRelayRC/") + QLatin1String(sub),
                            m_app.filePath(QStringLiteral("KRelayRC/") + QLatin1String(sub))));
    QVERIFY(QFile::link(built + QStringLiteral("/HalvServerProvider"),
                        m_app.filePath(QStringLiteral("KRelayRC/HalvServerProvider"))));
}

void TestIoFaultWriters::cleanupTestCase()
{
    MainTest::quitServer();
    const QString server = QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider");
    for (const ProcessEntry& entry :
         ProcessControl::findByNameUnder(ProcessControl::executableName(QStringLiteral("HalvServerProvider")), server))
        ProcessControl::terminate(entry.pid, 3000);
}

Outcome TestIoFaultWriters::run(Program program, const MainTest::Run& folders, const QProcessEnvironment& extra,
                                const QString& mainProgram)
{
    Outcome outcome;
    QFile::remove(folders.transcriptPath());
    const QSet<qint64> servers = serverPids();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = folders.environment();
    for (const QString& key : extra.keys())
        env.insert(key, extra.value(key));
    process.setProcessEnvironment(env);
    QObject::connect(&process, &QProcess::readyRead, [&] { outcome.output += process.readAll(); });
    switch (program) {
    case Program::LanguageRun:
        process.start(QStringLiteral(TESSMATE_PROGRAM), {QStringLiteral("e")});
        outcome.up = process.waitForFinished(BoundMs) && process.exitStatus() == QProcess::NormalExit;
        outcome.exitCode = process.exitCode();
        break;
    case Program::MainStart: {
        process.start(mainProgram.isEmpty() ? QStringLiteral(TESSMATE_PROGRAM) : mainProgram, QStringList());
        const QByteArray shown = mainProgram.isEmpty() ? QByteArray("start window shown") : "main window built";
        (void)QTest::qWaitFor([&] { return outcome.output.contains(shown) || process.state() == QProcess::NotRunning; },
                              BoundMs);
        outcome.up = outcome.output.contains(shown) && process.state() == QProcess::Running;
        break;
    }
    case Program::PlugIn: {
        process.start(m_app.filePath(QStringLiteral("K-Relay")), QStringList());
        const QByteArray opened = QStringLiteral("语言切换:中文(zh-cn)").toUtf8();
        (void)QTest::qWaitFor(
            [&] { return outcome.output.contains(opened) || process.state() == QProcess::NotRunning; }, BoundMs);
        outcome.up = outcome.output.contains(opened) && process.state() == QProcess::Running;
        // A session's end closes it as usual.
        if (outcome.up) {
            ::kill(pid_t(process.processId()), SIGTERM);
            outcome.up = process.waitForFinished(BoundMs) && process.exitStatus() == QProcess::NormalExit
                         && process.exitCode() == 0;
            outcome.exitCode
                = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1000 - process.exitCode();
        }
        break;
    }
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    outcome.output += process.readAll();
    if (program == Program::MainStart) {
        MainTest::quitServer();
        // Gone, not only its window: it writes its state on the way out, into
        // the run's data folder.
        if (!QTest::qWaitFor([&servers] { return serverPids().subtract(servers).isEmpty(); }, 10000))
            qWarning("the communication server did not end");
    }
    if (program == Program::PlugIn) {
        // Its server would write its state into this run's folders after
        // they are gone.
        QSet<qint64> started = serverPids();
        for (const qint64 pid : started.subtract(servers))
            ProcessControl::terminate(pid, 5000);
    }
    outcome.questions = folders.questions();
    return outcome;
}

void TestIoFaultWriters::writerUnderAFault_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("file"); // below the data folder
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mode");
    const struct
    {
        const char* tag;
        Program program;
        QString file;
    } writers[] = {
        {"config.cfg, main start", Program::MainStart, ConfigFile},
        {"config.cfg, language run", Program::LanguageRun, ConfigFile},
        {"Language.ini, main start", Program::MainStart, LanguageFile},
        {"cabinet library index, main start", Program::MainStart, CabinetIndex},
        {"MonitorConfig.cfg (a monitor pause left behind), main start", Program::MainStart, PauseFile},
        {"Language.ini, plug-in start", Program::PlugIn, LanguageFile},
        {"DeviceUpdate.ini, plug-in start", Program::PlugIn, DeviceFile},
    };
    const struct
    {
        const char* tag;
        const char* call;
        const char* code;
        const char* mode;
    } faults[] = {
        {"EIO on open", "open", "EIO", "fail"},      {"EIO on read", "read", "EIO", "fail"},
        {"EIO on write", "write", "EIO", "fail"},    {"EIO on fsync", "fsync", "EIO", "fail"},
        {"EIO on close", "close", "EIO", "fail"},    {"EIO on rename", "rename", "EIO", "fail"},
        {"ENOSPC", "write", "ENOSPC", "fail"},       {"EFBIG", "write", "EFBIG", "fail"},
        {"short write", "write", "ENOSPC", "short"}, {"SIGXFSZ", "write", "EFBIG", "sigxfsz"},
    };
    for (const auto& writer : writers)
        for (const auto& fault : faults) {
            // The plug-in creates DeviceUpdate.ini empty: no write to fail;
            // the start ends a pause without reading the command file.
            if ((writer.file == DeviceFile && !strcmp(fault.call, "write"))
                || (writer.file == PauseFile && !strcmp(fault.call, "read")))
                continue;
            QTest::addRow("%s, %s", writer.tag, fault.tag)
                << int(writer.program) << writer.file << QString::fromLatin1(fault.call)
                << QString::fromLatin1(fault.code) << QString::fromLatin1(fault.mode);
        }
}

void TestIoFaultWriters::writerUnderAFault()
{
    QFETCH(int, program);
    QFETCH(QString, file);
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    const Program which = Program(program);
    MainTest::Run folders;
    QVERIFY(folders.isValid());
    const QString data = folders.dataFolder();
    const QString target
        = file == PauseFile ? MonitorConfig::getMonitorConfigFilePath() : data + QLatin1Char('/') + file;
    QVERIFY(!target.isEmpty());
    const QString shared = data + QStringLiteral("/Tessmate/Application");
    QVERIFY(makePrivate(shared));

    // The user's files as an earlier session left them. The plug-in writes
    // its files only where there are none: there the old state is "none",
    // but for a read, which meets the file only where one is.
    const bool plugInFresh = which == Program::PlugIn && call != QLatin1String("read");
    if (which != Program::PlugIn) {
        SystemConfigManager::deleteInstance();
        SystemConfigManager* manager = SystemConfigManager::getInstance();
        QVERIFY(manager->loadSystemConfig(AppConstants::ConfigFile, folders.configFolder()));
        manager->getSystemConfig()->setLangType(Chinese);
        manager->getSystemConfig()->addRecentProject(QStringLiteral("/projects/hall.srcx"));
        QVERIFY(manager->writeSystemConfig(AppConstants::ConfigFile, folders.configFolder()));
        SystemConfigManager::deleteInstance();
        // The plug-in's side of the shared folder. The start writes the
        // language it starts in into Language.ini, the file's own where it
        // holds one: a file without one makes that write a change (the
        // stored Chinese), the same one leaves the file as it was.
        QVERIFY(SafeFile::write(data + QLatin1Char('/') + LanguageFile,
                                file == LanguageFile ? QByteArray("[General]\n")
                                                     : QStringLiteral("[General]\nLanguage=中文(zh-cn)\n").toUtf8()));
        QVERIFY(SafeFile::write(data + QLatin1Char('/') + DeviceFile, QByteArray()));
    } else if (!plugInFresh) {
        QVERIFY(SafeFile::write(data + QLatin1Char('/') + LanguageFile, "[General]\nLanguage=中文(zh-cn)\n"));
        QVERIFY(SafeFile::write(data + QLatin1Char('/') + DeviceFile, QByteArray()));
    }
    // The first start makes the cabinet library; a read meets its index
    // only at a later one.
    if (file == CabinetIndex && call == QLatin1String("read"))
        QVERIFY(run(which, folders, QProcessEnvironment()).up && QFileInfo::exists(target));
    // A pause a killed main program left behind, which the start ends.
    if (file == PauseFile)
        QVERIFY(MonitorConfig::writeMonitorConfig(target, QStringLiteral("StopMonitorDataSend")));
    const bool existed = QFileInfo::exists(target);
    const QByteArray before = bytesOf(target);
    const QMap<QString, QString> listedBefore = listing(data);

    const QString log = QFileInfo(folders.transcriptPath()).path() + QStringLiteral("/fault.log");
    QProcessEnvironment fault;
    fault.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TESSMATE_IOFAULT));
    fault.insert(QStringLiteral("IOFAULT_PATH"), target + QLatin1Char('*'));
    fault.insert(QStringLiteral("IOFAULT_CALL"), call);
    fault.insert(QStringLiteral("IOFAULT_ERRNO"), code);
    fault.insert(QStringLiteral("IOFAULT_MODE"), mode);
    fault.insert(QStringLiteral("IOFAULT_LOG"), log);
    const Outcome faulted = run(which, folders, fault);
    const QString said = QString::fromUtf8(faulted.output.right(3000));
    QVERIFY2(faulted.up, qPrintable(QStringLiteral("exit %1: %2").arg(faulted.exitCode).arg(said)));
    const QByteArray played = bytesOf(log);
    QVERIFY2(!played.isEmpty(), qPrintable(QStringLiteral("the fault was not met: ") + said));

    // The old file whole, or the new one, or the old one kept aside and a
    // new one in its place.
    const QByteArray after = bytesOf(target);
    const bool isFile = QFileInfo(target).isFile() && !QFileInfo(target).isSymLink();
    bool oldKept = QFileInfo::exists(target) == existed && after == before;
    const bool keptAside = bytesOf(target + QStringLiteral(".bad")) == before && QFileInfo::exists(target + ".bad");
    bool newWhole = false;
    if (isFile && file == ConfigFile) {
        SystemConfigManager::deleteInstance();
        SystemConfigManager* manager = SystemConfigManager::getInstance();
        QVERIFY(manager->loadSystemConfig(AppConstants::ConfigFile, folders.configFolder()));
        const bool recent
            = manager->getSystemConfig()->recentProjects().contains(QStringLiteral("/projects/hall.srcx"));
        // A file that could not be read is kept aside and the settings
        // start from the defaults; else they are the old ones.
        newWhole
            = keptAside
              || (recent
                  && manager->getSystemConfig()->getLangType() == (which == Program::LanguageRun ? English : Chinese));
        SystemConfigManager::deleteInstance();
    } else if (isFile && file == LanguageFile) {
        newWhole = settingOf(target, QStringLiteral("Language")) == Chinese
                   && (existed ? after != before || keptAside : true);
    } else if (isFile && file == CabinetIndex) {
        QDomDocument index;
        newWhole = index.setContent(after) && index.documentElement().tagName() == QLatin1String("CabinetsManageToFile")
                   && (!existed || keptAside || after == before);
    } else if (isFile && file == PauseFile) {
        newWhole = after == "ResumeMonitorDataSend";
    } else if (isFile && file == DeviceFile) {
        newWhole = after.isEmpty() && (!existed || keptAside);
    }
    QVERIFY2(oldKept || newWhole,
             qPrintable(QStringLiteral("%1 holds %2 bytes (%3 beside it): %4")
                            .arg(file)
                            .arg(after.size())
                            .arg(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::System).join(' '))
                            .arg(QString::fromUtf8(after.left(200)))));

    // Told: a box, the run's failure, the plug-in's log; never silence.
    // A fault on the save's temporary file or its rename that left the file
    // as it was failed the save, even where the new content would have been
    // the old one.
    const bool unchanged = QFileInfo::exists(target) == existed && after == before;
    const bool onTheSave = played.contains(".tmp-") || call == QLatin1String("rename");
    if (!newWhole || (unchanged && onTheSave && !keptAside)) {
        bool told = false;
        const QString name = QFileInfo(file).fileName();
        switch (which) {
        case Program::MainStart:
            for (const QStringList& question : faulted.questions)
                told = told
                       || (question.join(QLatin1Char('|')).contains(QStringLiteral("保存失败"))
                           && question.join(QLatin1Char('|')).contains(name));
            break;
        case Program::LanguageRun:
            told = faulted.exitCode != 0 && faulted.output.contains(name.toUtf8());
            break;
        case Program::PlugIn:
            told = (faulted.output.contains(PlugInWriteFailed) || faulted.output.contains(PlugInCreateFailed))
                   && faulted.output.contains(name.toUtf8());
            break;
        }
        QVERIFY2(told, qPrintable(QStringLiteral("the failure (%1) was not said: %2 | %3")
                                      .arg(QString::fromLocal8Bit(played).trimmed(),
                                           faulted.questions.value(0).join(QLatin1Char('|')), said)));
    }

    // Settings the start could not read are said once, though the file is
    // kept: the recent projects are not shown.
    if (file == ConfigFile && call == QLatin1String("read") && which == Program::MainStart)
        QVERIFY2(unreadSettingsBoxes(faulted.questions) == 1,
                 qPrintable(faulted.questions.value(0).join(QLatin1Char('|'))));

    // Nothing else lost, no temporary file left.
    const QMap<QString, QString> listedAfter = listing(data);
    for (auto it = listedBefore.begin(); it != listedBefore.end(); ++it) {
        if (data + QLatin1Char('/') + it.key() == target)
            continue;
        // Settings started from the defaults write their language there.
        if (file == ConfigFile && keptAside && it.key() == LanguageFile)
            continue;
        // A language run that stored its language stores it there too.
        if (which == Program::LanguageRun && it.key() == LanguageFile
            && settingOf(data + QLatin1Char('/') + LanguageFile, QStringLiteral("Language")) == English)
            continue;
        QVERIFY2(listedAfter.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: %2, was %3").arg(it.key(), listedAfter.value(it.key()), it.value())));
    }
    for (const QString& entry : listedAfter.keys())
        QVERIFY2(!entry.contains(QStringLiteral(".tmp-")), qPrintable(entry));

    // The next start, without the fault, is a normal one.
    const Outcome next = run(which, folders, QProcessEnvironment());
    QVERIFY2(
        next.up,
        qPrintable(QStringLiteral("exit %1: %2").arg(next.exitCode).arg(QString::fromUtf8(next.output.right(3000)))));
    QVERIFY2(next.questions.isEmpty(), qPrintable(next.questions.value(0).join(QLatin1Char('|'))));
    if (which == Program::LanguageRun)
        QCOMPARE(next.exitCode, 0);
    if (which == Program::PlugIn)
        QVERIFY2(!next.output.contains(PlugInWriteFailed) && !next.output.contains(PlugInCreateFailed),
                 next.output.right(3000).constData());
    QVERIFY2(QFileInfo(target).isFile(), qPrintable(target));
}

// The main program's start files in the shapes tst_main_startfiles does not
// lay out (it has the FIFO, the link to a device and the sparse gibibyte;
// the plug-in's are in tst_krelay_startfiles): the start window comes, the
// broken file is kept whole (in place or aside), and the next start is a
// normal one. "Unreadable" is a read error, which root meets as well.
void TestIoFaultWriters::brokenStartFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("unreadable");
    const QByteArray config
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SystemConfig>\n <AutoLine>false</AutoLine>\n";
    const QByteArray index = "<?xml version=\"1.0\"?>\n<CabinetsManageToFile><CabinetData><Factory>Hall";
    static const char raw[] = "\177ELF\002\001\001\n<\377\376\000\001 no root\n\200\201=\202\n";
    const QByteArray garbage(raw, sizeof raw - 1);
    for (const QString& file : {ConfigFile, CabinetIndex}) {
        const QByteArray whole = file == ConfigFile ? config : index;
        const char* name = file == ConfigFile ? "config.cfg" : "cabinet library index";
        QTest::addRow("%s, empty", name) << file << QByteArray() << false;
        QTest::addRow("%s, truncated", name) << file << whole << false;
        QTest::addRow("%s, garbage", name) << file << garbage << false;
        QTest::addRow("%s, unreadable", name) << file << whole << true;
    }
}

void TestIoFaultWriters::brokenStartFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, unreadable);
    MainTest::Run folders;
    QVERIFY(folders.isValid());
    const QString target = folders.dataFolder() + QLatin1Char('/') + file;
    QVERIFY(makePrivate(QFileInfo(target).path()));
    QVERIFY(makePrivate(folders.dataFolder() + QStringLiteral("/Tessmate/Application")));
    {
        QFile out(target);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    }
    QProcessEnvironment fault;
    if (unreadable) {
        fault.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TESSMATE_IOFAULT));
        fault.insert(QStringLiteral("IOFAULT_PATH"), target);
        fault.insert(QStringLiteral("IOFAULT_CALL"), QStringLiteral("read"));
        fault.insert(QStringLiteral("IOFAULT_LOG"), QFileInfo(folders.transcriptPath()).path() + "/fault.log");
    }
    const Outcome first = run(Program::MainStart, folders, fault);
    QVERIFY2(first.up, first.output.right(3000).constData());
    if (unreadable)
        QVERIFY(!bytesOf(QFileInfo(folders.transcriptPath()).path() + "/fault.log").isEmpty());
    // Unreadable settings start from the defaults: the user is told once.
    if (file == ConfigFile && unreadable)
        QCOMPARE(unreadSettingsBoxes(first.questions), 1);
    // What was there is still there, byte for byte: in place or aside.
    const bool kept = (QFileInfo(target).isFile() && bytesOf(target) == bytes)
                      || (QFileInfo(target + ".bad").isFile() && bytesOf(target + ".bad") == bytes);
    QVERIFY2(kept, qPrintable(QDir(QFileInfo(target).path()).entryList(QDir::Files).join(' ')));
    const Outcome next = run(Program::MainStart, folders, QProcessEnvironment());
    QVERIFY2(
        next.up,
        qPrintable(QStringLiteral("exit %1: %2").arg(next.exitCode).arg(QString::fromUtf8(next.output.right(3000)))));
    QVERIFY2(next.questions.isEmpty(), qPrintable(next.questions.value(0).join(QLatin1Char('|'))));
}

// The main program's own files below its folder, in every broken shape: a
// device capability file (Devices/, read at the start). The
// program is laid out as installed in a folder of the test's, its other
// files linked to the built ones. The start window and the editing window
// come, the file is left as it was (the user's data folder is not the place
// for a copy of an installed file), and the reason is logged with the file.
void TestIoFaultWriters::brokenProgramFile_data()
{
    QTest::addColumn<QString>("file"); // below the program's folder
    QTest::addColumn<QString>("shape");
    for (const char* file : {"Devices/SendCard_0101.xml"})
        for (const char* shape :
             {"empty", "truncated", "garbage", "1 GiB sparse", "FIFO", "link to a device", "unreadable"})
            QTest::addRow("%s, %s", file, shape) << QString::fromLatin1(file) << QString::fromLatin1(shape);
}

void TestIoFaultWriters::brokenProgramFile()
{
    QFETCH(QString, file);
    QFETCH(QString, shape);
    MainTest::Run folders;
    QVERIFY(folders.isValid());
    QVERIFY(makePrivate(folders.dataFolder() + QStringLiteral("/Tessmate/Application")));
    QTemporaryDir app;
    QVERIFY(app.isValid());
    const QString built = QStringLiteral(TESSMATE_BIN_DIR);
    const QString program = app.filePath(QFileInfo(QStringLiteral(TESSMATE_PROGRAM)).fileName());
    const QString folder = QFileInfo(file).path();
    for (const QFileInfo& entry : QDir(built).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == QFileInfo(program).fileName())
            continue;
        if (entry.fileName() != folder) {
            QVERIFY(QFile::link(entry.filePath(), app.filePath(entry.fileName())));
            continue;
        }
        QVERIFY(QDir().mkpath(app.filePath(folder)));
        for (const QFileInfo& inner : QDir(entry.filePath()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
            QVERIFY(QFile::link(inner.filePath(), app.filePath(folder + QLatin1Char('/') + inner.fileName())));
    }
    QVERIFY(QFile::copy(QStringLiteral(TESSMATE_PROGRAM), program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));

    const QString target = app.filePath(file);
    const QByteArray whole = bytesOf(built + QLatin1Char('/') + file);
    QVERIFY2(!whole.isEmpty(), qPrintable(file));
    QFile::remove(target);
    QProcessEnvironment fault;
    if (shape == QLatin1String("FIFO")) {
        QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
    } else if (shape == QLatin1String("link to a device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), target));
    } else {
        QFile out(target);
        QVERIFY(out.open(QIODevice::WriteOnly));
        if (shape == QLatin1String("truncated"))
            QVERIFY(out.write(whole.left(whole.size() / 2)) == whole.size() / 2);
        else if (shape == QLatin1String("garbage"))
            QVERIFY(out.write(QByteArray("\177ELF\002\001\001\n<\377\376\000\001 no root\n\200\201=\202\n", 30)) == 30);
        else if (shape == QLatin1String("1 GiB sparse"))
            QVERIFY(out.resize(qint64(1) << 30));
        else if (shape == QLatin1String("unreadable"))
            QVERIFY(out.write(whole) == whole.size());
    }
    if (shape == QLatin1String("unreadable")) {
        fault.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TESSMATE_IOFAULT));
        fault.insert(QStringLiteral("IOFAULT_PATH"), target);
        fault.insert(QStringLiteral("IOFAULT_CALL"), QStringLiteral("read"));
        fault.insert(QStringLiteral("IOFAULT_LOG"), QFileInfo(folders.transcriptPath()).path() + "/fault.log");
    }
    struct stat before;
    QVERIFY(::lstat(QFile::encodeName(target).constData(), &before) == 0);

    const Outcome first = run(Program::MainStart, folders, fault, program);
    QVERIFY2(first.up, first.output.right(3000).constData());
    if (shape == QLatin1String("unreadable"))
        QVERIFY(!bytesOf(QFileInfo(folders.transcriptPath()).path() + "/fault.log").isEmpty());
    // The capability folder's listing takes regular files only: a FIFO or
    // a device there is never opened, and no device is described by it.
    const bool listedOut = folder == QLatin1String("Devices")
                           && (shape == QLatin1String("FIFO") || shape == QLatin1String("link to a device"));
    if (!listedOut)
        QVERIFY2(first.output.contains(QFile::encodeName(target)), first.output.right(3000).constData());
    struct stat after;
    QVERIFY(::lstat(QFile::encodeName(target).constData(), &after) == 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QVERIFY2(QDir(app.filePath(folder)).entryList(QDir::Files | QDir::System | QDir::Hidden).filter(".tmp-").isEmpty(),
             qPrintable(folder));
}

QTEST_MAIN(TestIoFaultWriters)
#include "tst_iofault_writers.moc"
