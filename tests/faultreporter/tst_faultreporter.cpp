/*
 * Checks a crash reporter in-process, through its argument parser, translation lookup and dialog,
 * and then as a separate program judged by exit code and error output. initTestCase() writes one
 * report file into a temporary folder, and the dialog and program tests reach it through the
 * shared m_reportPath. Those tests, and the rows of program_data(), therefore rely on
 * initTestCase() having run, which Qt Test does before the first test function. sevenArguments()
 * supplies the valid command line from which the wrong ones are cut or altered.
 */
#include "FaultReportArguments.h"
#include "FaultReportDialog.h"

#include <QtTest>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const char ReporterPath[] = FAULTREPORTER_PATH;

// The order matters: parse() matches entries 0, 2, 3 and 6 to named fields and entry 1 to the
// start time in seconds. Entries 4 and 5 are empty, so a valid line may hold empty values there.
QStringList sevenArguments(const QString& reportPath)
{
    return {reportPath, QStringLiteral("1700000000"), QStringLiteral("Tessmate"), QStringLiteral("0.1"),
            QString(), QString(), QStringLiteral("/opt/tessmate/Tessmate")};
}

} // namespace

class tst_faultreporter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void parse_data();
    void parse();
    void dialogShowsReportAndCloses();
    void translationOfTheChosenLanguage_data();
    void translationOfTheChosenLanguage();
    void program_data();
    void program();

private:
    QTemporaryDir m_dir;
    QString m_reportPath;
};

static const char ReportText[] = "crash report\nsignal: 11 SIGSEGV\nbacktrace:\n./Tessmate(+0x1234)[0x5555]\n";

void tst_faultreporter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_reportPath = m_dir.filePath(QStringLiteral("1700000001-42-0.dmp"));
    QFile report(m_reportPath);
    QVERIFY(report.open(QIODevice::WriteOnly));
    // Writes up to the terminating null, which stays out of the file. The file is closed when
    // report goes out of scope, so later readers find the whole text.
    report.write(ReportText);
}

void tst_faultreporter::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ok");
    const QStringList seven = sevenArguments(QStringLiteral("/p/log/1-2-0.dmp"));
    QTest::newRow("the hook's seven") << seven << true;
    // A row value must have exactly the column's type, hence the explicit QStringList around
    // mid().
    QTest::newRow("six") << QStringList(seven.mid(0, 6)) << false;
    QTest::newRow("eight") << (seven + QStringList{QStringLiteral("x")}) << false;
    QTest::newRow("none") << QStringList() << false;
    QStringList noPath = seven;
    // Clearing keeps the count at seven, so this row fails for the empty value and not for the
    // number of arguments.
    noPath[0].clear();
    QTest::newRow("empty report path") << noPath << false;
    QStringList badTime = seven;
    badTime[1] = QStringLiteral("yesterday");
    QTest::newRow("start time not a number") << badTime << false;
}

void tst_faultreporter::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, ok);
    FaultReportArguments parsed;
    QString error;
    QCOMPARE(parsed.parse(arguments, &error), ok);
    // The message must be empty exactly when parsing succeeds, so a refusal without an explanation
    // fails too.
    QCOMPARE(error.isEmpty(), ok);
    if (ok) {
        QCOMPARE(parsed.reportPath, arguments.at(0));
        QCOMPARE(parsed.startTime.toSecsSinceEpoch(), 1700000000);
        QCOMPARE(parsed.applicationName, arguments.at(2));
        QCOMPARE(parsed.applicationVersion, arguments.at(3));
        QCOMPARE(parsed.executablePath, arguments.at(6));
    }
}

void tst_faultreporter::translationOfTheChosenLanguage_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << QByteArray("[General]\nLanguage=English(en)\n") << "Tessmate_en.qm";
    // The stored code zh-cn has to find a file spelled zh_CN, so the lookup cannot paste the code
    // in unchanged.
    QTest::newRow("Chinese") << QByteArray("[General]\nLanguage=中文(zh-cn)\n") << "Tessmate_zh_CN.qm";
    QTest::newRow("French") << QByteArray("[General]\nLanguage=français(fr)\n") << "Tessmate_fr.qm";
    QTest::newRow("no file delivered") << QByteArray("[General]\nLanguage=Klingon(tlh)\n") << QString();
    QTest::newRow("no language stored") << QByteArray("[General]\n") << QString();
    // A null array, unlike the row above, makes the test write no ini file at all.
    QTest::newRow("no ini") << QByteArray() << QString();
}

void tst_faultreporter::translationOfTheChosenLanguage()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, file);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lang = dir.filePath(QStringLiteral("Lang"));
    QVERIFY(QDir().mkpath(lang));
    for (const char* name : {"Tessmate_en.qm", "Tessmate_zh_CN.qm", "Tessmate_fr.qm"}) {
        QFile qm(lang + QLatin1Char('/') + QLatin1String(name));
        // The files stay empty, as the result is compared by path only.
        QVERIFY(qm.open(QIODevice::WriteOnly));
    }
    const QString iniPath = dir.filePath(QStringLiteral("Language.ini"));
    if (!ini.isNull()) {
        QFile out(iniPath);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(ini);
    }
    const QString found = FaultReportArguments::translationFile(iniPath, lang);
    QCOMPARE(found, file.isEmpty() ? QString() : lang + QLatin1Char('/') + file);
}

void tst_faultreporter::dialogShowsReportAndCloses()
{
    FaultReportArguments arguments;
    // Passing null for the error must be accepted when parsing succeeds.
    QVERIFY(arguments.parse(sevenArguments(m_reportPath), nullptr));
    QString text;
    QVERIFY(FaultReportDialog::readReport(m_reportPath, &text, nullptr));
    QCOMPARE(text, QString::fromUtf8(ReportText));

    FaultReportDialog dialog(arguments, text);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.windowTitle().isEmpty());
    QCOMPARE(dialog.pathLabel()->text(), QDir::toNativeSeparators(m_reportPath));
    QVERIFY(dialog.reportView()->isReadOnly());
    QCOMPARE(dialog.reportView()->toPlainText(), text);
    // A screenshot for eyes (Chinese source texts).
    const QString gallery = QStringLiteral(TESSMATE_BIN_DIR "/../gallery/faultreporter");
    // QPixmap::save() does not create folders, so the path has to exist first.
    QVERIFY(QDir().mkpath(gallery));
    QVERIFY(dialog.grab().save(gallery + QStringLiteral("/FaultReportDialog_zh.png")));
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    QString error;
    QVERIFY(!FaultReportDialog::readReport(m_dir.filePath(QStringLiteral("missing.dmp")), &text, &error));
    QVERIFY(!error.isEmpty());
}

void tst_faultreporter::program_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHas");
    QTest::newRow("report shown") << (QStringList{QStringLiteral("--check")} + sevenArguments(m_reportPath))
                                  << 0 << QString();
    QTest::newRow("report missing")
        << (QStringList{QStringLiteral("--check")} + sevenArguments(m_dir.filePath(QStringLiteral("gone.dmp"))))
        << 1 << QStringLiteral("gone.dmp");
    QTest::newRow("wrong arguments") << QStringList(sevenArguments(m_reportPath).mid(0, 5)) << 2 << QStringLiteral("usage:");
}

void tst_faultreporter::program()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrHas);
    QProcess reporter;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the child process run without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    reporter.setProcessEnvironment(environment);
    reporter.start(QString::fromLocal8Bit(ReporterPath), arguments);
    QVERIFY(reporter.waitForFinished(60000));
    // An exit code means nothing after a crash, so the kind of exit is checked first.
    QCOMPARE(reporter.exitStatus(), QProcess::NormalExit);
    const QString errors = QString::fromLocal8Bit(reporter.readAllStandardError());
    // An empty stderrHas is contained in any text, so the successful row puts no condition on the
    // error output.
    QVERIFY2(errors.contains(stderrHas), qPrintable(errors));
    QCOMPARE(reporter.exitCode(), exitCode);
}

QTEST_MAIN(tst_faultreporter)
#include "tst_faultreporter.moc"
