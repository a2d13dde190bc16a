// The main program's three ways through its start: storing the language of
// the argument (its first letter: z, e, f, d, s or r), meeting a running instance, and the interactive start that
// a later start brings forward.

#include "fixtures/MainTestSupport.h"

#include "AppGuider.h"
#include "CustomMegBox.h"
#include "ModalSeam.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTranslator>

#include <csignal>
#include <sys/syscall.h>

using MainTest::Run;

namespace {

const QString Chinese = QStringLiteral("中文(zh-cn)");
const QString English = QStringLiteral("English(en)");
const QStringList AlreadyRunning{QStringLiteral("dialog"), QStringLiteral("提示"), QStringLiteral("程序已启动。"),
                                 QStringLiteral("确定")};

// A question's texts in any order behind its kind.
bool asked(const QStringList& question, const QStringList& expected)
{
    if (question.isEmpty() || question.first() != expected.first())
        return false;
    for (const QString& text : expected) {
        if (!question.contains(text))
            return false;
    }
    return true;
}

// Whether the program's main thread sleeps in an event loop (in poll): read
// three times in a row, each a pass of this loop apart. Without
// /proc/<pid>/syscall to read, its state in /proc/<pid>/stat: asleep three
// times in a row.
bool sleepsInALoop(QProcess* program)
{
    const QString path = QStringLiteral("/proc/%1/syscall").arg(program->processId());
    if (!QFile(path).open(QIODevice::ReadOnly)) {
        const QString stat = QStringLiteral("/proc/%1/stat").arg(program->processId());
        int asleep = 0;
        (void)QTest::qWaitFor(
            [&] {
                if (program->state() != QProcess::Running)
                    return true;
                QFile file(stat);
                const QByteArray line = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                const int end = line.lastIndexOf(')');
                asleep = end >= 0 && line.mid(end + 2, 1) == "S" ? asleep + 1 : 0;
                return asleep >= 3;
            },
            MainTest::ProcessBoundMs);
        return asleep >= 3 && program->state() == QProcess::Running;
    }
    int polls = 0;
    (void)QTest::qWaitFor(
        [&] {
            if (program->state() != QProcess::Running)
                return true;
            QFile file(path);
            const long number = file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toLong() : -1;
            bool poll = false;
#ifdef SYS_poll
            poll = poll || number == SYS_poll;
#endif
#ifdef SYS_ppoll
            poll = poll || number == SYS_ppoll;
#endif
            polls = poll ? polls + 1 : 0;
            return polls >= 3;
        },
        MainTest::ProcessBoundMs);
    return polls >= 3 && program->state() == QProcess::Running;
}

} // namespace

class TestMainProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void transcriptAnswersQuestions();
    void languageRun_data();
    void languageRun();
    void commandLineEndsAtOnce_data();
    void commandLineEndsAtOnce();
    void secondInstance_data();
    void secondInstance();
    void storedLetterIsTheNextStartsLanguage_data();
    void storedLetterIsTheNextStartsLanguage();
    void interactiveRunIsBroughtForward();
    void shippedProgramAsks();
    void quitSignalEndsTheProgramNormally_data();
    void quitSignalEndsTheProgramNormally();
    void quitSignalEndsTheProgramWhileABoxWaits_data();
    void quitSignalEndsTheProgramWhileABoxWaits();

private:
    QTemporaryDir m_runtime;
};

void TestMainProgram::initTestCase()
{
    QVERIFY(QFileInfo(QStringLiteral(TESSMATE_PROGRAM)).isExecutable());
    QVERIFY(QFileInfo(QStringLiteral(TESSMATE_FIRST_INSTANCE)).isExecutable());
    QVERIFY(MainTest::setUpProcess(&m_runtime));
}

// The transcript, the way the other process is answered: the box is never
// shown, it counts as accepted, its texts are recorded; a file chooser is
// recorded by its caption and cancelled.
void TestMainProgram::transcriptAnswersQuestions()
{
    Run run;
    QVERIFY(run.isValid());
    const ModalSeam::DialogAnswerer dialogs =
        ModalSeam::setDialogAnswerer(ModalTranscript::dialogAnswerer(run.transcriptPath()));
    const ModalSeam::FileAnswerer files = ModalSeam::setFileAnswerer(ModalTranscript::fileAnswerer(run.transcriptPath()));
    const int answer = CustomMegBox::questionMessageBox(nullptr, QStringLiteral("提示"), QStringLiteral("两\t行\n文字"),
                                                        QStringLiteral("是"), QStringLiteral("否"));
    const QString chosen = ModalSeam::getOpenFileName(nullptr, QStringLiteral("打开 工程"));
    ModalSeam::setDialogAnswerer(dialogs);
    ModalSeam::setFileAnswerer(files);
    QCOMPARE(answer, 1);
    QVERIFY(chosen.isEmpty());
    const QList<QStringList> questions = run.questions();
    QCOMPARE(questions.size(), 2);
    QVERIFY2(asked(questions.first(), {"dialog", "提示", "两 行 文字", "是", "否"}),
             qPrintable(questions.first().join('|')));
    QCOMPARE(questions.last(), (QStringList{"file", "打开 工程"}));
}

void TestMainProgram::languageRun_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("stored");
    QTest::newRow("z") << QStringList{"z"} << Chinese;
    QTest::newRow("zh") << QStringList{"zh"} << Chinese;
    QTest::newRow("e") << QStringList{"e"} << English;
    QTest::newRow("en") << QStringList{"en"} << English;
    // The letters of the other shipped languages.
    QTest::newRow("f") << QStringList{"f"} << QString::fromUtf8("français(fr)");
    QTest::newRow("fr") << QStringList{"fr"} << QString::fromUtf8("français(fr)");
    QTest::newRow("d") << QStringList{"d"} << QStringLiteral("Deutsch(de)");
    QTest::newRow("s") << QStringList{"s"} << QString::fromUtf8("español(es)");
    QTest::newRow("r") << QStringList{"r"} << QString::fromUtf8("русский(ru)");
}

// The argument's language lands in config.cfg, over the other one stored
// before; nothing is shown and the start window is never started.
void TestMainProgram::languageRun()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, stored);
    Run run;
    QVERIFY(run.isValid());
    QVERIFY(run.storeLanguage(stored == Chinese ? English : Chinese));

    QByteArray output;
    QCOMPARE(run.run(arguments, &output), 0);
    QCOMPARE(run.storedLanguage(), stored);
    QVERIFY2(run.questions().isEmpty(), output.constData());
    QVERIFY2(!output.contains("start window shown"), output.constData());
    QVERIFY(!MainTest::serverRunning());

    // Without any configuration before, the file is made.
    Run fresh;
    QVERIFY(!QFile::exists(fresh.configPath()));
    QCOMPARE(fresh.run(arguments), 0);
    QCOMPARE(fresh.storedLanguage(), stored);
}

void TestMainProgram::commandLineEndsAtOnce_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("says");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QByteArray("Usage:");
    QTest::newRow("-h") << QStringList{"-h"} << 0 << QByteArray("r (ru)");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QByteArray("tessmate 0.");
    // Not a language: no longer the language of its first letter.
    QTest::newRow("a project file") << QStringList{"some-file.tsproj"} << 2
                                    << QByteArray("\"some-file.tsproj\" is no language argument");
    QTest::newRow("an upper-case letter") << QStringList{"Z"} << 2 << QByteArray("no language argument");
    QTest::newRow("empty") << QStringList{""} << 2 << QByteArray("no language argument");
    QTest::newRow("two languages") << QStringList{"zh", "en"} << 2 << QByteArray("one language argument at most");
    QTest::newRow("an unknown option") << QStringList{"--frob"} << 2 << QByteArray("Unknown option 'frob'");
}

// The help, the version and a mistyped argument are answered on the
// terminal; the stored language stays, no window, no server.
void TestMainProgram::commandLineEndsAtOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, says);
    Run run;
    QVERIFY(run.isValid());
    QVERIFY(run.storeLanguage(QString::fromUtf8("русский(ru)")));
    const QByteArray before = run.configBytes();
    QByteArray output;
    QCOMPARE(run.run(arguments, &output), exitCode);
    QVERIFY2(output.contains(says), output.constData());
    if (exitCode != 0)
        QVERIFY2(output.contains("Usage:"), output.constData());
    QCOMPARE(run.configBytes(), before);
    QVERIFY(run.questions().isEmpty());
    QVERIFY2(!output.contains("start window shown"), output.constData());
    QVERIFY(!MainTest::serverRunning());
}

void TestMainProgram::secondInstance_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no argument") << QStringList();
    QTest::newRow("language argument") << QStringList{"en"};
}

// While another process holds the id, a start asks "程序已启动。" (in the
// stored language), sends "raise_window_noop" and ends with 0, storing no
// language even when it was given one.
void TestMainProgram::secondInstance()
{
    QFETCH(QStringList, arguments);
    Run run;
    QVERIFY(run.isValid());
    QVERIFY(run.storeLanguage(Chinese));
    const QByteArray before = run.configBytes();

    QProcess first;
    QByteArray firstOutput;
    QVERIFY2(run.startFirstInstance(&first, &firstOutput), firstOutput.constData());

    QByteArray output;
    const int code = run.run(arguments, &output);
    const bool delivered = MainTest::waitForLine(&first, "message raise_window_noop", &firstOutput);
    first.kill();
    first.waitForFinished(5000);

    QCOMPARE(code, 0);
    const QList<QStringList> questions = run.questions();
    QCOMPARE(questions.size(), 1);
    QVERIFY2(asked(questions.first(), AlreadyRunning), qPrintable(questions.first().join('|')));
    QVERIFY2(delivered, firstOutput.constData());
    QCOMPARE(firstOutput.count("message "), 1);
    QCOMPARE(run.configBytes(), before);
    QVERIFY2(!output.contains("start window shown"), output.constData());
    QVERIFY(!MainTest::serverRunning());
}

void TestMainProgram::storedLetterIsTheNextStartsLanguage_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("code");
    QTest::newRow("f") << QStringLiteral("f") << QStringLiteral("fr");
    QTest::newRow("d") << QStringLiteral("d") << QStringLiteral("de");
    QTest::newRow("s") << QStringLiteral("s") << QStringLiteral("es");
    QTest::newRow("r") << QStringLiteral("r") << QStringLiteral("ru");
}

// "Tessmate <letter>" and then a start: the box that start shows is the
// language's own translation.
void TestMainProgram::storedLetterIsTheNextStartsLanguage()
{
    QFETCH(QString, letter);
    QFETCH(QString, code);
    QTranslator translation;
    QVERIFY(translation.load(QFileInfo(QStringLiteral(TESSMATE_PROGRAM)).absolutePath()
                             + QStringLiteral("/Lang/Tessmate_%1.qm").arg(code)));
    // The title and the message (a long button caption may be shown cut).
    const QStringList expected{QStringLiteral("dialog"), translation.translate("AppGuider", "提示"),
                               translation.translate("AppGuider", "程序已启动。")};
    QVERIFY(!expected.at(2).isEmpty());
    Run run;
    QVERIFY(run.isValid());
    QCOMPARE(run.run({letter}), 0);

    QProcess first;
    QByteArray firstOutput;
    QVERIFY2(run.startFirstInstance(&first, &firstOutput), firstOutput.constData());
    QByteArray output;
    const int exitCode = run.run({}, &output);
    first.kill();
    first.waitForFinished(5000);
    QCOMPARE(exitCode, 0);
    const QList<QStringList> questions = run.questions();
    QCOMPARE(questions.size(), 1);
    QVERIFY2(asked(questions.first(), expected), qPrintable(questions.first().join('|')));
}

// The real program as the first instance: it makes its crash report folder
// in the user's state folder, owner-only, not in the program folder, shows
// the start window, and a later start reaches it.
void TestMainProgram::interactiveRunIsBroughtForward()
{
    Run run;
    QVERIFY(run.isValid());
    QVERIFY(run.storeLanguage(Chinese));
    const QString reportFolder = run.stateFolder() + QStringLiteral("/tessmate/crash");
    // The folder earlier builds made beside the program; only when empty.
    const QString oldFolder = QFileInfo(QStringLiteral(TESSMATE_PROGRAM)).absolutePath() + QStringLiteral("/log");
    const bool oldFolderStays = !QDir().rmdir(oldFolder) && QFileInfo::exists(oldFolder);

    QProcess first;
    first.setProcessChannelMode(QProcess::MergedChannels);
    run.start(&first, {});
    QByteArray firstOutput;
    const bool shown = MainTest::waitForLine(&first, "start window shown", &firstOutput);
    int code = -1;
    bool reached = false;
    if (shown) {
        const int at = firstOutput.indexOf("start window shown");
        qInfo("%s", firstOutput.mid(at, firstOutput.indexOf('\n', at) - at).constData());
        code = run.run({});
        reached = MainTest::waitForLine(&first, "message from a later start: raise_window_noop", &firstOutput);
    }
    first.kill();
    first.waitForFinished(5000);
    // The server the program started, with this process's title.
    const bool serverStarted = MainTest::quitServer();
    QTRY_VERIFY_WITH_TIMEOUT(!MainTest::serverRunning(), MainTest::ProcessBoundMs);

    QVERIFY2(shown, firstOutput.right(4000).constData());
    QVERIFY(serverStarted);
    QVERIFY(QFileInfo(reportFolder).isDir());
    QCOMPARE(QFileInfo(reportFolder).permissions()
                 & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                    | QFile::ExeOther),
             QFile::Permissions());
    QVERIFY(oldFolderStays || !QFileInfo::exists(oldFolder));
    QCOMPARE(code, 0);
    // Both processes record into the transcript; the later one asked once.
    int alreadyRunning = 0;
    for (const QStringList& question : run.questions())
        alreadyRunning += asked(question, AlreadyRunning) ? 1 : 0;
    QCOMPARE(alreadyRunning, 1);
    QVERIFY2(reached, firstOutput.right(4000).constData());
}

// The program as it ships, the one scripts/run.sh starts, has no test hook:
// with the transcript variable set, its question waits for the user where
// the program under test was answered and ended. Nothing is recorded, and
// the running instance hears nothing.
void TestMainProgram::shippedProgramAsks()
{
    Run run;
    QVERIFY(run.isValid());
    QVERIFY(run.storeLanguage(Chinese));
    QProcess first;
    QByteArray firstOutput;
    QVERIFY2(run.startFirstInstance(&first, &firstOutput), firstOutput.constData());

    const int code = run.run({});
    const bool heard = MainTest::waitForLine(&first, "message raise_window_noop", &firstOutput);
    const int recorded = int(run.questions().size());
    QFile::remove(run.transcriptPath());

    QProcess shipped;
    shipped.setProcessChannelMode(QProcess::MergedChannels);
    run.start(&shipped, {}, QStringLiteral(TESSMATE_SHIPPED_PROGRAM));
    const bool started = shipped.waitForStarted(MainTest::ProcessBoundMs);
    // At its question and waiting there, in the box's event loop, where the
    // program under test went on at once.
    QByteArray shippedOutput;
    const bool stillAsking
        = MainTest::waitForLine(&shipped, "another instance runs", &shippedOutput) && sleepsInALoop(&shipped);
    shippedOutput += shipped.readAll();
    shipped.kill();
    shipped.waitForFinished(5000);
    // Ended in its box, before it could tell the running instance anything;
    // all the instance printed is in once it has ended.
    first.kill();
    first.waitForFinished(5000);
    firstOutput += first.readAll();

    QCOMPARE(code, 0);
    QVERIFY2(heard, firstOutput.constData());
    QCOMPARE(recorded, 1);
    QVERIFY(started);
    QVERIFY2(stillAsking, shippedOutput.constData());
    QVERIFY(run.questions().isEmpty());
    QCOMPARE(firstOutput.count("message "), 1);
}

// SIGTERM and SIGINT end the program through its own quit, with exit code
// 0, instead of killing it on the spot.
void TestMainProgram::quitSignalEndsTheProgramNormally_data()
{
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestMainProgram::quitSignalEndsTheProgramNormally()
{
    QFETCH(int, sig);
    Run run;
    QVERIFY(run.isValid());
    QVERIFY(run.storeLanguage(Chinese));

    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    run.start(&program, {});
    QByteArray output;
    const bool shown = MainTest::waitForLine(&program, "start window shown", &output);
    bool ended = false;
    if (shown) {
        ::kill(pid_t(program.processId()), sig);
        ended = program.waitForFinished(20000);
    }
    output += program.readAll();
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    // The communication server is shared with the monitor server and
    // outlives the program, as after any quit.
    MainTest::quitServer();
    QTRY_VERIFY_WITH_TIMEOUT(!MainTest::serverRunning(), MainTest::ProcessBoundMs);

    QVERIFY2(shown, output.right(4000).constData());
    QVERIFY2(ended, output.right(4000).constData());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(output.contains("quit signal received"), output.right(4000).constData());
}

void TestMainProgram::quitSignalEndsTheProgramWhileABoxWaits_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QByteArray>("boxLine"); // printed right before the box
    QTest::addColumn<int>("sig");
    // The shared Language.ini cannot be written.
    QTest::newRow("start, SIGTERM") << "start" << QByteArray("the language was not saved") << int(SIGTERM);
    QTest::newRow("start, SIGINT") << "start" << QByteArray("the language was not saved") << int(SIGINT);
    // Neither Language.ini nor config.cfg can be written (the data disk
    // full): a second box follows the first and must not wait either.
    QTest::newRow("start, two boxes") << "two boxes" << QByteArray("the language was not saved") << int(SIGTERM);
    // "程序已启动。" of a start while another instance runs.
    QTest::newRow("later start") << "later start" << QByteArray("another instance runs") << int(SIGTERM);
    // The running program cannot store a language the plug-in wrote.
    QTest::newRow("running") << "running" << QByteArray("settings not written") << int(SIGTERM);
}

// A quit signal while a message box waits for the user (the shipped
// program: the box really waits) ends the program within seconds, with
// exit code 0, through its own quit; a box at the start leaves no start
// window behind.
void TestMainProgram::quitSignalEndsTheProgramWhileABoxWaits()
{
    QFETCH(QString, when);
    QFETCH(QByteArray, boxLine);
    QFETCH(int, sig);
    Run run;
    QVERIFY(run.isValid());
    QVERIFY(run.storeLanguage(Chinese));
    const QString languageIni = run.dataFolder() + QStringLiteral("/Tessmate/Application/Language.ini");
    const bool atStart = when == QLatin1String("start") || when == QLatin1String("two boxes");
    if (atStart)
        QVERIFY(QDir().mkpath(languageIni));
    if (when == QLatin1String("two boxes")) {
        QVERIFY(QDir(run.configFolder()).removeRecursively());
        QFile blocker(run.configFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    QProcess first;
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    const auto endAll = [&] {
        for (QProcess* process : {&program, &first}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    };
    // Also when a check fails early.
    const auto stop = qScopeGuard([&] {
        endAll();
        MainTest::quitServer();
    });
    QByteArray firstOutput;
    if (when == QLatin1String("later start"))
        QVERIFY2(run.startFirstInstance(&first, &firstOutput), firstOutput.constData());
    run.start(&program, {}, QStringLiteral(TESSMATE_SHIPPED_PROGRAM));
    QByteArray output;
    if (when == QLatin1String("running")) {
        QVERIFY2(MainTest::waitForLine(&program, "start window shown", &output), output.right(4000).constData());
        QVERIFY(QFile::remove(run.configPath()) && QDir().mkpath(run.configPath()));
        QVERIFY(AppGuider::writeIniValue(languageIni, AppConstants::LanguageKey, English));
    }
    const bool waits = MainTest::waitForLine(&program, boxLine, &output) && sleepsInALoop(&program);
    bool ended = false;
    if (waits) {
        ::kill(pid_t(program.processId()), sig);
        ended = program.waitForFinished(20000);
    }
    output += program.readAll();
    endAll();
    MainTest::quitServer();
    QTRY_VERIFY_WITH_TIMEOUT(!MainTest::serverRunning(), MainTest::ProcessBoundMs);

    QVERIFY2(waits, output.right(4000).constData());
    QVERIFY2(ended, output.right(4000).constData());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(output.contains("quit signal received"), output.right(4000).constData());
    if (atStart)
        QVERIFY2(!output.contains("start window shown"), output.right(4000).constData());
}

QTEST_MAIN(TestMainProgram)
#include "tst_main_program.moc"
